#include "host/quests.h"

namespace host {

std::vector<QuestLine> friendQuests() {
  // clang-format off
  return {
  };
  // clang-format on
}

}  // namespace host
