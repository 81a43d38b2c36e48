#include "host/quests.h"

namespace host {

std::vector<QuestLine> premiumQuests() {
  // Beside each line, what it presumes of the story: it follows the chapters that tell it, or the default, chapter 1.
  // clang-format off
  return {
      {.module = "premium_0001_aria", .title = "Friends to the Fin", .lastStep = 7, .stem = "aria", .requirements = {{1, "preview_aria_1", "Preview!"}}, .excludes = "premium_0018_ariabuyable"},  // Lisa's invitation to the yacht, ch. 1; Aria introduces herself
      {.module = "premium_0002_wonderland", .title = "Winters Wonderland", .lastStep = 6, .stem = "wonderland", .requirements = {{1, "preview_wonderland", "Preview!"}}, .follows = {"prim_0002_pitch"}},  // Crash, ch. 2
      {.module = "premium_0003_newyears", .title = "Busted at the Ball Drop", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}, {5, "inter_dance", "Dance onstage"}}, .follows = {"prim_0012_woods"}},  // The video, ch. 4; Bianca knows Addison's mother is ill, ch. 12; the stars on the flight are pointed out
      {.module = "premium_0004_valentines", .title = "Your Anonymous Admirer", .lastStep = 5, .requirements = {{1, "inter_preview", "Preview!"}, {5, "inter_roof", "Meet your admirer on the roof"}}, .follows = {"prim_0002_pitch"}},  // Crash, ch. 2; Aria is introduced to a player who has not met her
      {.module = "premium_0005_fashionweek", .title = "Hunt Couture", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}}},  // Hunt and Addison only
      {.module = "premium_0006_harrison", .title = "Harrison's Rules", .lastStep = 6, .requirements = {{4, "inter_flirt", "Flirt with a bartender"}}},  // Introduces Harrison; Chance is only seen from the stands
      {.module = "premium_0007_awards", .title = "The Envelope, Please", .lastStep = 6, .requirements = {{.step = 1, .scene = "inter_preview", .words = "Preview!", .button = true}}, .follows = {"prim_0008_crash"}},  // Anders, ch. 8; May introduces herself on air
      {.module = "premium_0008_harrisonrecruit", .title = "Oath of Friendship", .follows = {"premium_0006_harrison"}},  // After Harrison's own line
      {.module = "premium_0009_flings", .title = "Vouchers for Two", .lastStep = 6, .requirements = {{.step = 1, .scene = "inter_preview", .words = "Preview!", .button = true}}},  // Addison, Ethan and Chris only
      // Step 4's third friend does the reporter's make-up for the fake news.
      {.module = "premium_0010_aprilfools15", .title = "April Fools: Spill the Tea", .lastStep = 8, .requirements = {{.step = 1, .scene = "inter_premium_0010_aprilfools15_1", .words = "Preview!", .button = true}}, .follows = {"prim_0007_wild"}, .slotKinds = {{.step = 4, .slot = 3, .role = {.type = "MAKE_UP"}}}},  // Lisa a student, ch. 7
      {.module = "premium_0013_boutique", .title = "A Cut Above", .requirements = {{1, "inter_preview", "Preview!"}}},  // The cast of the opening; Victoria is met here
      {.module = "premium_0016_fratflash", .title = "Going Greek, Part 1: Cannonball!", .follows = {"prim_0012_woods"}},  // Crash a student, ch. 12, as in Part 2, which it offers at once
      {.module = "premium_0017_frat", .title = "Going Greek, Part 2: House Rules", .firstStep = 2, .lastStep = 8, .follows = {"premium_0016_fratflash"}},  // Ch. 12 through Part 1
      {.module = "premium_0018_ariabuyable", .title = "Just a Teeny Yacht Party", .lastStep = 6, .stem = "ariabuyable", .requirements = {{1, "preview_ariabuyable_1", "Preview!"}}, .excludes = "premium_0001_aria"},  // Lisa's invitation to the yacht, ch. 1; Aria introduces herself
      {.module = "premium_0019_ariarecruit", .title = "Aria Comes Ashore", .stem = "ariarecruit", .follows = {"premium_0018_ariabuyable"}},  // After the yacht party
  };
  // clang-format on
}

}  // namespace host
