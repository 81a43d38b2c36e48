#include "host/quests.h"

namespace host {

std::vector<QuestLine> onboardingQuests() {
  // clang-format off
  return {
  };
  // clang-format on
}

}  // namespace host
