#include "host/quests.h"

namespace host {

std::vector<QuestLine> mainStoryQuests() {
  // clang-format off
  return {
      {.module = "prim_0001_brunch", .title = "The Power Brunch", .lastStep = 8, .stem = "prim_0001", .requirements = {{3, "inter_meeting"}, {7, "inter_power_brunch"}}, .follows = "tutorial_bridge"},
  };
  // clang-format on
}

}  // namespace host
