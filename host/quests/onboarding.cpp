#include "host/quests.h"

namespace host {

std::vector<QuestLine> onboardingQuests() {
  // clang-format off
  return {
      // In step 3 the first classmate speaks as themselves beside the friend in slot 2, who is someone else.
      {.module = "quest_tutorial", .title = "A Knock at the Door", .lastStep = 3, .stem = "tutorial", .idStem = "tutorial", .follows = {}, .slotKinds = {{.step = 3, .slot = 2, .role = {.notThe = "FIRST_CLASSMATE"}}}},
      // Only one friend comes to the club, in step 1's third slot, and slides down the pole in step 2.
      {.module = "tutorial_bridge", .title = "Not on the List", .lastStep = 4, .requirements = {{4, "inter_agent", "Pitch yourself to Ethan"}}, .follows = {"quest_tutorial"}, .slotKinds = {{.step = 2, .slot = 1, .role = {.sameAs = {.step = 1, .slot = 3}}}}},
      {.module = "sec_starting", .title = "Seed Money", .lastStep = 3, .follows = {"quest_tutorial"}},
  };
  // clang-format on
}

}  // namespace host
