#include "host/quests.h"

namespace host {

std::vector<QuestLine> sideStoryQuests() {
  // clang-format off
  return {
      {.module = "tert_addison", .title = "Dressed to Go Extinct", .lastStep = 8},
      {.module = "tert_0002_addison", .title = "The Great Bustier Caper", .lastStep = 7, .requirements = {{5, "inter_stall"}}, .follows = "tert_addison"},
      {.module = "tert_0003_addison", .title = "Just Add Water", .lastStep = 7, .follows = "tert_0002_addison"},
      {.module = "tert_0004_rare", .title = "Rare Company", .lastStep = 10, .requirements = {{1, "inter_meeting"}}},
      {.module = "tert_qan", .title = "Three In, Three Out", .lastStep = 3, .requirements = {{1, "inter_orientation"}, {2, "inter_dinner"}, {3, "inter_find"}}},
      {.module = "seasonal_0001_holiday", .title = "A Perfectly Normal Christmas", .lastStep = 7, .stem = "seasonal_0001", .requirements = {{1, "inter_preview"}, {5, "inter_tree"}}},
  };
  // clang-format on
}

}  // namespace host
