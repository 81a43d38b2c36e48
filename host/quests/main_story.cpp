#include "host/quests.h"

namespace host {

std::vector<QuestLine> mainStoryQuests() {
  using namespace std::chrono_literals;
  // The time bonuses are those that the intros announce, with the window within which to collect. Chapter 19's
  // names none: two minutes is one that a player can miss on purpose.
  // clang-format off
  return {
      {.module = "prim_0001_brunch", .title = "The Power Brunch", .lastStep = 8, .stem = "prim_0001", .requirements = {{3, "inter_meeting", "Face the board"}, {7, "inter_power_brunch", "Go to the power brunch"}}, .follows = {"tutorial_bridge"}},
      // The model met at the party joins in step 4 ("One model, officially in the Entourage!"). Step 7 recruits the kind
      // of friend that the player chose in step 6: a designer, a filmmaker or an actor.
      {.module = "prim_0002_pitch", .title = "Crew Wanted", .lastStep = 9, .stem = "prim_0002", .variants = {{.step = 7, .word = "FASHION", .when = {"PRIM_0002_PITCH_6", "TYPE_CHOICE", "FASHIONISTA"}}, {.step = 7, .word = "DIRECTOR", .when = {"PRIM_0002_PITCH_6", "TYPE_CHOICE", "DIRECTOR"}}, {.step = 7, .word = "ACTOR", .when = {"PRIM_0002_PITCH_6", "TYPE_CHOICE", "MOVIE_STAR"}}}, .timeBonuses = {{5, 15min}}, .slotKinds = {{.step = 4, .slot = 1, .role = {.type = "MODEL", .joins = true}}, {.step = 7, .variant = "FASHION", .slot = 1, .role = {.type = "FASHIONISTA"}}, {.step = 7, .variant = "DIRECTOR", .slot = 1, .role = {.type = "DIRECTOR"}}, {.step = 7, .variant = "ACTOR", .slot = 1, .role = {.type = "MOVIE_STAR"}}}},
      {.module = "prim_0003_video", .title = "Flip the Table", .lastStep = 8, .stem = "prim_0003", .requirements = {{3, "inter_seal_deal", "Seal the deal with Lisa"}}, .follows = {"prim_0002_pitch"}, .timeBonuses = {{7, 2h}}},
      {.module = "prim_0004_debut", .title = "Party on Dry Land", .lastStep = 8, .stem = "prim_0004", .follows = {"prim_0003_video"}, .timeBonuses = {{6, 2h}}},
      // Step 10's second friend is one of the starters who play the last down, not step 9's cheerleader.
      {.module = "prim_0004_homecoming", .title = "Homecoming: Go, Wombats!", .lastStep = 10, .stem = "homecoming", .follows = {"prim_0003_video"}, .slotKinds = {{.step = 10, .slot = 2, .role = {.notInStepBefore = true}}}, .setting = "back in your high-school days"},  // Coupling up for the dance, after the restaurant, ch. 3
      // The benefactor's list: step 2's friend is a make-up artist met on a zombie set, and step 4's a model whom Ethan
      // knows and the player meets at a photo shoot. Both are strangers who join.
      {.module = "prim_0005_strings", .title = "Strings Attached", .lastStep = 5, .stem = "prim_0005", .follows = {"prim_0004_debut"}, .slotKinds = {{.step = 2, .slot = 1, .role = {.type = "MAKE_UP", .joins = true}}, {.step = 4, .slot = 1, .role = {.type = "MODEL", .joins = true}}}},
      // Step 2's friend reads LISA's contract with ETHAN, as an agent.
      {.module = "prim_0006_valentine", .title = "The Barnacle Clause", .lastStep = 6, .stem = "prim_0006", .requirements = {{.step = 4, .scene = "inter_PAY", .words = "Buy back the contract", .variant = "PAY"}}, .variants = {{.step = 4, .word = "PAY", .when = {"PRIM_0006_VALENTINE_3", "DECISION", "PAY"}}, {.step = 4, .word = "ADDISON", .when = {"PRIM_0006_VALENTINE_3", "DECISION", "ADDISON"}}}, .follows = {"prim_0005_strings"}, .slotKinds = {{.step = 2, .slot = 1, .role = {.type = "AGENT"}}}},
      // The player credits the make-up of step 5's first friend.
      {.module = "prim_0007_wild", .title = "Things We Don't Do", .lastStep = 9, .stem = "prim_0007", .follows = {"prim_0006_valentine"}, .slotKinds = {{.step = 5, .slot = 1, .role = {.type = "MAKE_UP"}}}},
      // Step 3's second friend negotiates with ANDERS for the player: an agent, as ETHAN is.
      {.module = "prim_0008_crash", .title = "Tanks for Nothing", .lastStep = 7, .follows = {"prim_0007_wild"}, .slotKinds = {{.step = 3, .slot = 2, .role = {.type = "AGENT"}}}},
      {.module = "prim_0009_enemy", .title = "Daddy's Little Lead", .lastStep = 6, .follows = {"prim_0008_crash"}},
      // Step 4's two friends come out of Bianca's trailer, having made her up as a robot: Holly asked who would.
      {.module = "prim_0010_steel", .title = "Nerves of Steel", .lastStep = 7, .requirements = {{6, "inter_provoke", "Provoke Bianca on camera"}}, .follows = {"prim_0009_enemy"}, .slotKinds = {{.step = 4, .slot = 1, .role = {.type = "MAKE_UP"}}, {.step = 4, .slot = 2, .role = {.type = "MAKE_UP"}}}},
      {.module = "prim_0011_landing", .title = "Stick the Landing", .lastStep = 6, .stem = "prim_0011", .follows = {"prim_0010_steel"}},
      {.module = "prim_0012_woods", .title = "No Signal", .lastStep = 7, .follows = {"prim_0011_landing"}},
      // The player brings friends for make-up and wardrobe in step 2; step 5 brings a second agent to face Anders.
      {.module = "prim_0013_sundance", .title = "Big Night at Timberlight", .lastStep = 6, .follows = {"prim_0012_woods"}, .slotKinds = {{.step = 2, .slot = 2, .role = {.type = "MAKE_UP"}}, {.step = 2, .slot = 3, .role = {.type = "WARDROBE"}}, {.step = 5, .slot = 2, .role = {.type = "AGENT"}}}},
      // Step 3's friends are the wardrobe designer with the tape measure and the make-up of the shoot.
      {.module = "prim_0014_love", .title = "Love and Paintball", .lastStep = 7, .requirements = {{7, "inter_run", "Get Chance away from the press"}}, .follows = {"prim_0013_sundance"}, .slotKinds = {{.step = 3, .slot = 2, .role = {.type = "WARDROBE"}}, {.step = 3, .slot = 3, .role = {.type = "MAKE_UP"}}}},
      // Step 3's second friend hides the groom's scratch with concealer.
      {.module = "prim_0015_wedding", .title = "Cue the Trumpets", .lastStep = 8, .requirements = {{7, "inter_speech", "Give the speech"}}, .follows = {"prim_0014_love"}, .storesAtEnd = {{"FAME_TRACKER", "ZOE_DATING_CHANCE", "0"}}, .slotKinds = {{.step = 3, .slot = 2, .role = {.type = "MAKE_UP"}}}},
      // Ethan brings "one more agent" to the hearing: step 3's third friend is the second advocate.
      {.module = "prim_0016_hearing", .title = "One Witness Short", .lastStep = 8, .requirements = {{2, "inter_chris", "Ask Chris to vouch for you"}, {2, "inter_brian", "Ask Brian to vouch for you"}, {2, "inter_bianca", "Ask Bianca to vouch for you"}}, .follows = {"prim_0015_wedding"}, .slotKinds = {{.step = 3, .slot = 3, .role = {.type = "AGENT"}}}},
      {.module = "prim_0017_silver", .title = "By Invitation Only", .lastStep = 7, .requirements = {{2, "inter_first", "Solve the first riddle"}, {2, "inter_second", "Solve the second riddle"}, {2, "inter_third", "Solve the third riddle"}}, .follows = {"prim_0016_hearing"}},
      {.module = "prim_0018_plot", .title = "The Fatal Flaw", .lastStep = 7, .follows = {"prim_0017_silver"}},
      {.module = "prim_0019_initiation", .title = "Trial by Fire", .lastStep = 6, .requirements = {{2, "inter_firewalk", "Walk the coals"}, {5, "inter_cleanup", "Clean up the ballroom"}}, .follows = {"prim_0018_plot"}, .storesAtEnd = {{"FAME_TRACKER", "SHAE_LEFT", 1}}, .timeBonuses = {{6, 2min}}},
      // Step 1's second friend will add the storm's effects afterwards.
      {.module = "prim_0020_guests", .title = "The Stone Cut", .lastStep = 6, .follows = {"prim_0019_initiation"}, .slotKinds = {{.step = 1, .slot = 2, .role = {.type = "SPECIAL_FX"}}}},
      // Step 4's third friend makes the gang's costumes, and wants a budget for the fabric.
      {.module = "prim_0021_agent", .title = "Under New Management", .lastStep = 6, .requirements = {{5, "inter_wake", "Get up at dawn"}}, .follows = {"prim_0020_guests"}, .slotKinds = {{.step = 4, .slot = 3, .role = {.type = "WARDROBE"}}}},
      {.module = "prim_0022_brother", .title = "The Other Winters", .lastStep = 5, .requirements = {{3, "inter_dean", "Visit Dean in the editing room"}, {3, "inter_crash", "Visit Crash at the stunt rig"}, {3, "inter_lisa", "Visit Lisa in the studio"}}, .follows = {"prim_0021_agent"}},
      {.module = "prim_0023_revisions", .title = "Hidden Costs", .lastStep = 6, .follows = {"prim_0022_brother"}},
      {.module = "prim_0024_broken", .title = "Breaking the Circle", .lastStep = 6, .follows = {"prim_0023_revisions"}},
      // Steps 2 and 3: the second and third friends are the stunt crew, the bodyguards who are shot.
      {.module = "prim_0025_blaze", .title = "Once Upon a Showdown", .lastStep = 6, .requirements = {{4, "inter_action", "Film the showdown"}}, .follows = {"prim_0024_broken"}, .slotKinds = {{.step = 2, .slot = 2, .role = {.type = "STUNT"}}, {.step = 2, .slot = 3, .role = {.type = "STUNT"}}, {.step = 3, .slot = 2, .role = {.type = "STUNT"}}, {.step = 3, .slot = 3, .role = {.type = "STUNT"}}}},
  };
  // clang-format on
}

}  // namespace host
