#include "host/quests.h"

namespace host {

std::vector<QuestLine> premiumQuests() {
  // clang-format off
  return {
      {.module = "premium_0001_aria", .title = "Friends to the Fin", .lastStep = 7, .stem = "aria", .requirements = {{1, "preview_aria_1"}}, .excludes = "premium_0018_ariabuyable"},
      {.module = "premium_0002_wonderland", .title = "Winters Wonderland", .lastStep = 6, .stem = "wonderland", .requirements = {{1, "preview_wonderland"}}},
      {.module = "premium_0003_newyears", .title = "Busted at the Ball Drop", .lastStep = 6, .requirements = {{1, "inter_preview"}, {5, "inter_dance"}}},
      {.module = "premium_0004_valentines", .title = "Your Anonymous Admirer", .lastStep = 5, .requirements = {{1, "inter_preview"}, {5, "inter_roof"}}},
      {.module = "premium_0005_fashionweek", .title = "Hunt Couture", .lastStep = 6, .requirements = {{1, "inter_preview"}}},
      {.module = "premium_0006_harrison", .title = "Harrison's Rules", .lastStep = 6, .requirements = {{4, "inter_flirt"}}},
      {.module = "premium_0007_awards", .title = "The Envelope, Please", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}}},
      {.module = "premium_0008_harrisonrecruit", .title = "Oath of Friendship", .follows = {"premium_0006_harrison"}},
      {.module = "premium_0009_flings", .title = "Vouchers for Two", .lastStep = 6, .requirements = {{1, "inter_preview", "Preview!"}}},
      {.module = "premium_0010_aprilfools15", .title = "April Fools: Spill the Tea", .lastStep = 8, .requirements = {{1, "inter_premium_0010_aprilfools15_1", "Preview!"}}},
      {.module = "premium_0013_boutique", .title = "A Cut Above", .requirements = {{1, "inter_preview"}}},
      {.module = "premium_0016_fratflash", .title = "Going Greek, Part 1: Cannonball!"},
      {.module = "premium_0017_frat", .title = "Going Greek, Part 2: House Rules", .firstStep = 2, .lastStep = 8, .follows = {"premium_0016_fratflash"}},
      {.module = "premium_0018_ariabuyable", .title = "Just a Teeny Yacht Party", .lastStep = 6, .stem = "ariabuyable", .requirements = {{1, "preview_ariabuyable_1"}}, .excludes = "premium_0001_aria"},
      {.module = "premium_0019_ariarecruit", .title = "Aria Comes Ashore", .stem = "ariarecruit", .follows = {"premium_0018_ariabuyable"}},
  };
  // clang-format on
}

}  // namespace host
