#include "host/quests.h"

namespace host {

std::vector<QuestLine> sideStoryQuests() {
  // clang-format off
  return {
      {.module = "tert_addison", .title = "Dressed to Go Extinct", .lastStep = 8},
      {.module = "tert_0002_addison", .title = "The Great Bustier Caper", .lastStep = 7, .requirements = {{5, "inter_stall"}}, .follows = "tert_addison"},
      {.module = "tert_0003_addison", .title = "Just Add Water", .lastStep = 7, .follows = "tert_0002_addison"},
  };
  // clang-format on
}

}  // namespace host
