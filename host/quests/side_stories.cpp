#include "host/quests.h"

namespace host {

std::vector<QuestLine> sideStoryQuests() {
  // clang-format off
  return {
      {.module = "tert_addison", .title = "Dressed to Go Extinct", .lastStep = 8},
      {.module = "tert_0002_addison", .title = "The Great Bustier Caper", .lastStep = 7, .requirements = {{5, "inter_stall"}}, .follows = {"tert_addison"}},
      {.module = "tert_0003_addison", .title = "Just Add Water", .lastStep = 7, .follows = {"tert_0002_addison"}},
      {.module = "tert_0004_rare", .title = "Rare Company", .lastStep = 10, .requirements = {{1, "inter_meeting", "Meet with Ethan!"}}},
      {.module = "tert_qan", .title = "Three In, Three Out", .lastStep = 3, .requirements = {{1, "inter_orientation"}, {2, "inter_dinner"}, {3, "inter_find"}}},
      {.module = "seasonal_0001_holiday", .title = "A Perfectly Normal Christmas", .lastStep = 7, .stem = "seasonal_0001", .requirements = {{1, "inter_preview"}, {5, "inter_tree"}}},
      {.module = "daily_2014_12_23", .title = "In Development"},
      {.module = "daily_2014_12_24", .title = "The Coat Will See You Now"},
      {.module = "daily_2014_12_25", .title = "Earning Your Stripes"},
      {.module = "daily_2014_12_26", .title = "Addison's Riddle"},
      {.module = "daily_2014_12_27", .title = "Hello, Green Cardigan"},
      {.module = "daily_2014_12_28", .title = "Not a Model Citizen"},
      {.module = "daily_2014_12_29", .title = "Know the Ropes"},
      {.module = "daily_2014_12_30", .title = "Saving Face"},
      {.module = "daily_2014_12_31", .title = "Up Goes the Old Year"},
      {.module = "daily_2015_01_01", .title = "Tags Still On"},
      {.module = "message_0001_launchbonus", .title = "Here from the Start"},
      {.module = "message_0002_fblike", .title = "Fourteen Hearts for a Blazer"},
  };
  // clang-format on
}

}  // namespace host
