#include "host/quests.h"

namespace host {

std::vector<QuestLine> dateQuests() {
  // clang-format off
  return {
      {.module = "date_0001_premiere", .title = "Ethan Makes an Offer", .lastStep = 6, .stem = "date_0001", .requirements = {{1, "preview_date_0001_1"}}},
      {.module = "date_0002_pool", .title = "The Deep End with Addison", .lastStep = 5, .stem = "date_0002", .requirements = {{1, "preview_date_0002_1"}}},
      {.module = "date_0003_vegas", .title = "A Winning Hand", .lastStep = 6, .requirements = {{1, "inter_preview"}, {3, "inter_roulette"}, {3, "inter_craps"}, {5, "inter_escape_paparazzi"}}},
      {.module = "date_0004_italy", .title = "Italy, Take Two", .lastStep = 6, .requirements = {{1, "inter_preview"}, {4, "inter_gondola"}, {6, "inter_carnevale"}}},
      {.module = "date_0005_santamonica", .title = "Pier Pressure", .lastStep = 7, .stem = "date_0005", .requirements = {{1, "preview_date_0005_1"}}, .follows = {"date_0001_premiere"}},
      {.module = "date_0006_formal", .title = "Head over Heel", .lastStep = 6, .requirements = {{1, "preview_date_0006_1"}}, .follows = {"date_0002_pool"}},
      {.module = "date_0007_blind", .title = "Don't Bore Victoria", .lastStep = 6, .requirements = {{1, "preview_date_0007_1"}, {5, "inter_clothes"}}},
      {.module = "date_0008_hometown", .title = "They Call Him Presto", .lastStep = 5, .requirements = {{1, "inter_preview"}, {4, "inter_tour"}}, .follows = {"date_0003_vegas", "date_0004_italy"}},
      {.module = "date_0009_masquerade", .title = "The Masked Hunt", .lastStep = 5, .requirements = {{1, "inter_preview"}, {4, "inter_hunt"}}},
      {.module = "date_0010_thailand", .title = "Too Hot in Thailand", .lastStep = 6, .requirements = {{1, "inter_preview"}, {4, "inter_spicy"}}, .follows = {"date_0008_hometown"}},
      {.module = "date_0011_trapped", .title = "This Is Not a Date", .lastStep = 5, .requirements = {{1, "inter_preview"}, {3, "inter_climb"}}, .follows = {"date_0009_masquerade"}},
      {.module = "date_0012_storm", .title = "Red Carpet, Black Clouds", .lastStep = 6, .requirements = {{1, "inter_preview"}}, .follows = {"date_0010_thailand"}},
      {.module = "date_0013_auction", .title = "Yours Until Midnight", .lastStep = 6, .requirements = {{1, "inter_preview"}, {2, "inter_picture"}, {6, "inter_thomas"}}, .follows = {"date_0011_trapped"}},
      {.module = "date_0014_rio", .title = "Last Stop, Rio", .lastStep = 6, .requirements = {{1, "inter_preview"}, {5, "inter_fight"}}, .follows = {"date_0007_blind"}},
      {.module = "date_0015_london", .title = "An Umbrella in London", .lastStep = 6, .requirements = {{1, "inter_preview"}, {3, "inter_buckingham_palace"}, {3, "inter_london_eye"}}, .follows = {"date_0012_storm"}},
      {.module = "date_addison", .title = "Dressed Up with Addison", .stem = "addison"},
      {.module = "date_chris", .title = "A Stroll with Chris", .stem = "chris"},
      {.module = "date_ethan", .title = "Ethan Clears His Calendar", .stem = "ethan"},
      {.module = "date_may", .title = "An Exclusive with May", .stem = "may"},
  };
  // clang-format on
}

}  // namespace host
