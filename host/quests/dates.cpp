#include "host/quests.h"

namespace host {

std::vector<QuestLine> dateQuests() {
  // clang-format off
  return {
  };
  // clang-format on
}

}  // namespace host
