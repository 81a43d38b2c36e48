#include "host/quests.h"

namespace host {

std::vector<QuestLine> onboardingQuests() {
  // clang-format off
  return {
      {.module = "quest_tutorial", .title = "A Knock at the Door", .lastStep = 3, .stem = "tutorial", .idStem = "tutorial", .follows = {}},
      {.module = "tutorial_bridge", .title = "Not on the List", .lastStep = 4, .requirements = {{4, "inter_agent", "Pitch yourself to Ethan"}}, .follows = {"quest_tutorial"}},
      {.module = "sec_starting", .title = "Seed Money", .lastStep = 3, .follows = {"quest_tutorial"}},
  };
  // clang-format on
}

}  // namespace host
