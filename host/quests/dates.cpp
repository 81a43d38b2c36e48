#include "host/quests.h"

namespace host {

std::vector<QuestLine> dateQuests() {
  // Beside each line, what it presumes of the story: it follows the chapters that tell it, or the default, chapter 1.
  // clang-format off
  return {
      {.module = "date_0001_premiere", .title = "Ethan Makes an Offer", .lastStep = 6, .stem = "date_0001", .requirements = {{1, "preview_date_0001_1", "Preview!"}}, .follows = {"prim_0003_video"}},  // The restaurant, ch. 3
      {.module = "date_0002_pool", .title = "The Deep End with Addison", .lastStep = 5, .stem = "date_0002", .requirements = {{1, "preview_date_0002_1", "Preview!"}}, .follows = {"prim_0004_debut"}},  // Addison's acting past, ch. 4, which May presses her about; May is met here
      {.module = "date_0003_vegas", .title = "A Winning Hand", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}, {3, "inter_roulette", "Play roulette"}, {3, "inter_craps", "Play craps"}, {5, "inter_escape_paparazzi", "Lose the photographers"}}, .follows = {"prim_0003_video"}},  // The restaurant, ch. 3
      {.module = "date_0004_italy", .title = "Italy, Take Two", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}, {4, "inter_gondola", "Ride a gondola"}, {6, "inter_carnevale", "Go to the masked ball"}}, .follows = {"prim_0003_video"}},  // The restaurant, ch. 3
      {.module = "date_0005_santamonica", .title = "Pier Pressure", .lastStep = 7, .stem = "date_0005", .requirements = {{1, "preview_date_0005_1", "Preview!"}}, .follows = {"date_0001_premiere"}},  // The second Ethan date; Zoe is met here if she has not been
      {.module = "date_0006_formal", .title = "Head over Heel", .lastStep = 6, .requirements = {{1, "preview_date_0006_1", "Preview!"}}, .follows = {"date_0002_pool"}},  // The second Addison date; Aria is met here if she has not been
      {.module = "date_0007_blind", .title = "Don't Bore Victoria", .lastStep = 6, .requirements = {{1, "preview_date_0007_1", "Preview!"}, {5, "inter_clothes", "Buy something dry to wear"}}, .follows = {"prim_0003_video"}},  // The restaurant, ch. 3; Victoria is met here
      {.module = "date_0008_hometown", .title = "They Call Him Presto", .lastStep = 5, .requirements = {{1, "inter_preview", "Preview!"}, {4, "inter_tour", "Tour the farm"}}, .follows = {"date_0003_vegas", "date_0004_italy"}},  // After both Chris trips
      {.module = "date_0009_masquerade", .title = "The Masked Hunt", .lastStep = 5, .requirements = {{1, "inter_preview", "Preview!"}, {4, "inter_hunt", "Find Hunt in the crowd"}}, .follows = {"prim_0003_video"}},  // The restaurant, ch. 3
      {.module = "date_0010_thailand", .title = "Too Hot in Thailand", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}, {4, "inter_spicy", "Order dinner with Megan"}}, .follows = {"date_0008_hometown", "prim_0007_wild"}},  // The third Chris date; Lisa lives on her own and flies her own jet, ch. 7
      {.module = "date_0011_trapped", .title = "This Is Not a Date", .lastStep = 5, .requirements = {{1, "inter_preview", "Preview!"}, {3, "inter_climb", "Climb into the office"}}, .follows = {"date_0009_masquerade"}},  // The second Hunt date
      {.module = "date_0012_storm", .title = "Red Carpet, Black Clouds", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}}, .follows = {"date_0010_thailand"}},  // The fourth Chris date
      {.module = "date_0013_auction", .title = "Yours Until Midnight", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}, {2, "inter_picture", "Pose for the photo"}, {6, "inter_thomas", "Patch Hunt up"}}, .follows = {"prim_0004_debut", "date_0011_trapped"}},  // Aria greets the player, ch. 4; the third Hunt date
      {.module = "date_0014_rio", .title = "Last Stop, Rio", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}, {5, "inter_fight", "Get through the bar fight"}}, .follows = {"date_0007_blind"}},  // The second Victoria date
      {.module = "date_0015_london", .title = "An Umbrella in London", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}, {3, "inter_buckingham_palace", "Look for Chris at the palace"}, {3, "inter_london_eye", "Queue for the London Eye"}}, .follows = {"date_0012_storm"}},  // The last Chris date
      {.module = "date_addison", .title = "Dressed Up with Addison", .stem = "addison", .follows = {"date_0002_pool"}},  // Another date with Addison, once the first has ended
      {.module = "date_chris", .title = "A Stroll with Chris", .stem = "chris", .follows = {"date_0003_vegas", "date_0004_italy"}},  // Another date with Chris once a trip has ended. Either would do, but a line waits for all that it follows: both
      {.module = "date_ethan", .title = "Ethan Clears His Calendar", .stem = "ethan", .follows = {"date_0001_premiere"}},  // Another date with Ethan, once the premiere has ended
      {.module = "date_may", .title = "An Exclusive with May", .stem = "may", .follows = {"prim_0012_woods"}},  // May, ch. 12
  };
  // clang-format on
}

}  // namespace host
