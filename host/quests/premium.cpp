#include "host/quests.h"

namespace host {

std::vector<QuestLine> premiumQuests() {
  // clang-format off
  return {
  };
  // clang-format on
}

}  // namespace host
