#include "host/quests.h"

namespace host {

std::vector<QuestLine> sideStoryQuests() {
  // Beside each line, what it presumes of the story: it follows the chapters that tell it, or the default, chapter 1.
  // clang-format off
  return {
      // Step 3's first friend is the model found in the movie-star dorm, whom the shoot's narration calls a duchess;
      // the second brings the make-up case and does her face.
      {.module = "tert_addison", .title = "Dressed to Go Extinct", .lastStep = 8, .follows = {"prim_0004_debut"}, .slotKinds = {{.step = 3, .slot = 1, .role = {.type = "MOVIE_STAR", .gender = "FEMALE"}}, {.step = 3, .slot = 2, .role = {.type = "MAKE_UP"}}}},  // Addison's acting past, ch. 4
      // Step 4's models wear the men's and the women's pieces; step 6's friend does Victoria's hair and make-up.
      {.module = "tert_0002_addison", .title = "The Great Bustier Caper", .lastStep = 7, .requirements = {{5, "inter_stall", "Stall Victoria"}}, .follows = {"tert_addison"}, .slotKinds = {{.step = 4, .slot = 1, .role = {.gender = "MALE"}}, {.step = 4, .slot = 2, .role = {.gender = "FEMALE"}}, {.step = 6, .slot = 1, .role = {.type = "MAKE_UP"}}}},  // The second internship step; Victoria is met here
      // Step 4's friend does the player's make-up for the shoot.
      {.module = "tert_0003_addison", .title = "Just Add Water", .lastStep = 7, .follows = {"tert_0002_addison"}, .slotKinds = {{.step = 4, .slot = 1, .role = {.type = "MAKE_UP"}}}},  // The last internship step
      // Each rare friend is the type that the outro before sends the player to find, and joins as new: a female agent in
      // step 2, a male reality star in step 3, a female wardrobe designer with a male make-up artist in step 5, and an
      // action hero in step 9. Steps 3, 5 and 9 speak of them as just found, and the next step casts them. Step 8's two
      // are guests of the party, not step 6's artists, who stayed behind.
      {.module = "tert_0004_rare", .title = "Rare Company", .lastStep = 10, .requirements = {{.step = 1, .scene = "inter_meeting", .words = "Meet with Ethan!", .button = true}}, .follows = {"prim_0002_pitch"}, .slotKinds = {{.step = 2, .slot = 2, .role = {.type = "AGENT", .gender = "FEMALE", .joins = true}}, {.step = 3, .slot = 2, .role = {.type = "REALITY_TV", .gender = "MALE", .joins = true}}, {.step = 4, .slot = 2, .role = {.type = "REALITY_TV", .gender = "MALE"}}, {.step = 5, .slot = 1, .role = {.type = "WARDROBE", .gender = "FEMALE", .joins = true}}, {.step = 5, .slot = 2, .role = {.type = "MAKE_UP", .gender = "MALE", .joins = true}}, {.step = 6, .slot = 1, .role = {.type = "WARDROBE", .gender = "FEMALE"}}, {.step = 6, .slot = 2, .role = {.type = "MAKE_UP", .gender = "MALE"}}, {.step = 8, .slot = 1, .role = {.notInStepBefore = true}}, {.step = 8, .slot = 2, .role = {.notInStepBefore = true}}, {.step = 9, .slot = 2, .role = {.type = "ACTION_HERO", .joins = true}}, {.step = 10, .slot = 2, .role = {.type = "ACTION_HERO"}}}},  // The player's club, ch. 2
      {.module = "tert_qan", .title = "Three In, Three Out", .lastStep = 3, .requirements = {{1, "inter_orientation", "Meet the visitors"}, {2, "inter_dinner", "Take the visitors to dinner"}, {3, "inter_find", "Find the visitors"}}, .follows = {"prim_0004_homecoming"}},  // The visitors know the player from homecoming, which follows ch. 3
      {.module = "seasonal_0001_holiday", .title = "A Perfectly Normal Christmas", .lastStep = 7, .stem = "seasonal_0001", .requirements = {{1, "inter_preview", "Preview!"}, {5, "inter_tree", "Race for the tree"}}, .follows = {"prim_0003_video"}},  // Addison and Lisa as friends, who meet at the beach house, ch. 3
      {.module = "daily_2014_12_23", .title = "In Development"},  // The cast of the opening
      {.module = "daily_2014_12_24", .title = "The Coat Will See You Now"},  // The cast of the opening
      {.module = "daily_2014_12_25", .title = "Earning Your Stripes"},  // The cast of the opening
      {.module = "daily_2014_12_26", .title = "Addison's Riddle"},  // The cast of the opening
      {.module = "daily_2014_12_27", .title = "Hello, Green Cardigan"},  // The cast of the opening
      {.module = "daily_2014_12_28", .title = "Not a Model Citizen"},  // The cast of the opening
      {.module = "daily_2014_12_29", .title = "Know the Ropes"},  // The cast of the opening
      {.module = "daily_2014_12_30", .title = "Saving Face"},  // The cast of the opening
      {.module = "daily_2014_12_31", .title = "Up Goes the Old Year", .follows = {"prim_0004_debut"}},  // Aria, ch. 4
      {.module = "daily_2015_01_01", .title = "Tags Still On"},  // The cast of the opening
      {.module = "message_0001_launchbonus", .title = "Here from the Start"},  // The cast of the opening
      {.module = "message_0002_fblike", .title = "Fourteen Hearts for a Blazer"},  // The cast of the opening
  };
  // clang-format on
}

}  // namespace host
