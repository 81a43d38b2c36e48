#include "host/quests.h"

namespace host {

std::vector<QuestLine> sideStoryQuests() {
  // clang-format off
  return {
  };
  // clang-format on
}

}  // namespace host
