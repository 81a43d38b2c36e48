#include "host/quests.h"

namespace host {

std::vector<QuestLine> friendQuests() {
  // Beside each line, what it presumes of the story: it follows the chapters that tell it, or the default, chapter 1.
  // clang-format off
  return {
      {.module = "sec_action_hero", .title = "One Last Job", .lastStep = 8, .partner = "_ACTION_HERO_"},  // The cast of the opening
      // At step 4's party, the news comes from the friend in the player's own field: the first is cast in the film that
      // falls through, the second was to shoot it, and the third was designing a fashion show.
      {.module = "sec_agent", .title = "Name Your Price", .lastStep = 8, .requirements = {{3, "inter_sec_agent_3", "Charm some strangers"}, {6, "inter_sec_agent_6", "Play cards with Chris"}}, .partner = "_AGENT_", .slotKinds = {{.step = 4, .slot = 1, .role = {.type = "MOVIE_STAR"}}, {.step = 4, .slot = 2, .role = {.type = "DIRECTOR"}}, {.step = 4, .slot = 3, .role = {.type = "FASHIONISTA"}}}},  // The cast of the opening
      {.module = "sec_award_host", .title = "Open in Case of Bat", .lastStep = 8, .requirements = {{2, "inter_sec_award_host_2_video", "Shoot the opening video"}, {2, "inter_sec_award_host_2_swag", "Fill the gift baskets"}, {2, "inter_sec_award_host_2_music", "Plan the musical number"}}, .follows = {"prim_0003_video"}, .partner = "_AWARD_HOST_"},  // Crash, ch. 2; Lisa, whom the player promises to the show, works with the player from ch. 3
      {.module = "sec_celebutante", .title = "Paid Partnership", .lastStep = 7, .partner = "_CELEBUTANTE_"},  // The cast of the opening
      // Step 4's first friend does the make-up of the haunted house's cast.
      {.module = "sec_composer", .title = "Headphones Off!", .lastStep = 7, .partner = "_COMPOSER_", .slotKinds = {{.step = 4, .slot = 1, .role = {.type = "MAKE_UP"}}}},  // Hunt only
      // Step 7's winners made the rival film, so they are not the pair's cast of step 4, whom steps 5 and 6 keep.
      {.module = "sec_director", .title = "One Day, One Egg", .lastStep = 7, .partner = "_DIRECTOR_", .slotKinds = {{.step = 7, .slot = 2, .role = {.notInStepBefore = true}}, {.step = 7, .slot = 3, .role = {.notInStepBefore = true}}}},  // Hunt only
      // Step 2's second and third friends do the show's make-up and costumes; step 7's two are the songwriters whom Ethan
      // brings in, one for the intro and one to produce.
      {.module = "sec_diva", .title = "Severe Weather Warning", .lastStep = 8, .follows = {"prim_0012_woods"}, .partner = "_DIVA_", .slotKinds = {{.step = 2, .slot = 2, .role = {.type = "MAKE_UP"}}, {.step = 2, .slot = 3, .role = {.type = "WARDROBE"}}, {.step = 7, .slot = 1, .role = {.type = "COMPOSER"}}, {.step = 7, .slot = 2, .role = {.type = "COMPOSER"}}}},  // May's feud with the player, ch. 12
      // Step 5's second friend is the parade's make-up artist, and its third mends the burst costumes.
      {.module = "sec_fairytale", .title = "Stay on the Cake", .lastStep = 7, .requirements = {{4, "inter_entertain", "Entertain the children"}}, .partner = "_FAIRY_TALE_", .slotKinds = {{.step = 5, .slot = 2, .role = {.type = "MAKE_UP"}}, {.step = 5, .slot = 3, .role = {.type = "WARDROBE"}}}},  // Hunt only
      // Step 8's second friend walks the dress on the runway.
      {.module = "sec_fashionista", .title = "Comfort Is Over", .lastStep = 9, .requirements = {{2, "inter_shop", "Go shopping"}}, .partner = "_FASHIONISTA_", .slotKinds = {{.step = 8, .slot = 2, .role = {.type = "MODEL"}}}},  // Hunt only
      {.module = "sec_harrison", .title = "Mr. Ninety-Seven", .lastStep = 7, .requirements = {{5, "inter_sec_harrison_5_rumor", "Spread a rumor"}, {5, "inter_sec_harrison_5_rescue", "Stage a rescue"}}, .follows = {"prim_0013_sundance", "premium_0008_harrisonrecruit"}},  // Victoria, ch. 13; Harrison's oath
      {.module = "sec_magician", .title = "Is This Yours?", .lastStep = 7, .partner = "_MAGICIAN_"},  // Hunt and the clique
      // Step 4's first friend directs the fantasy short.
      {.module = "sec_make_up", .title = "Stay for the Credits", .lastStep = 8, .partner = "_MAKE_UP_", .slotKinds = {{.step = 4, .slot = 1, .role = {.type = "DIRECTOR"}}}},  // Hunt and the clique
      {.module = "sec_mo_cap", .title = "Gorilla Marketing", .lastStep = 7, .partner = "_MO_CAP_"},  // Hunt only
      // Step 4 is set in a make-up trailer: its first friend is the make-up artist, its second the director.
      {.module = "sec_model", .title = "Your Good Side", .lastStep = 8, .partner = "_MODEL_", .slotKinds = {{.step = 4, .slot = 1, .role = {.type = "MAKE_UP"}}, {.step = 4, .slot = 2, .role = {.type = "DIRECTOR"}}}},  // Hunt only
      {.module = "sec_movie_star", .title = "Off the Cards", .lastStep = 6, .requirements = {{2, "inter_sec_movie_star_2", "Improvise in quotations"}}, .partner = "_MOVIE_STAR_"},  // Hunt only
      // Step 4's first friend designs the looks; its second is the producer whom Ethan has just found, met as a stranger,
      // who makes music: a composer, as in the diva's line. The producer dances in step 5 with the others.
      {.module = "sec_pop_star", .title = "Back Row, Left", .lastStep = 8, .requirements = {{3, "inter_sec_pop_star_3", "Sing karaoke"}}, .partner = "_POP_STAR_", .slotKinds = {{.step = 4, .slot = 1, .role = {.type = "FASHIONISTA"}}, {.step = 4, .slot = 2, .role = {.type = "COMPOSER", .joins = true}}}},  // Blabberazzi, ch. 1
      {.module = "sec_reality_tv", .title = "Welcome to Flunk House", .lastStep = 6, .requirements = {{2, "inter_morning", "Survive the morning"}, {2, "inter_afternoon", "Survive the afternoon"}, {2, "inter_night", "Survive the night"}}, .partner = "_REALITY_TV_"},  // Hunt, the clique and Addison, from the opening; it tells of no chapter
      {.module = "sec_special_fx", .title = "Falling Up", .lastStep = 7, .partner = "_SPECIAL_FX_"},  // Hunt and Bianca
      // Step 2's friend directs the thesis film that the stunts are for.
      {.module = "sec_stunt", .title = "Light for a Boulder", .lastStep = 7, .requirements = {{4, "inter_sec_stunt_4", "Outrun the boulders"}}, .follows = {"prim_0011_landing"}, .partner = "_STUNT_", .slotKinds = {{.step = 2, .slot = 1, .role = {.type = "DIRECTOR"}}}},  // Crash, ch. 2; Dean, ch. 8; the stunt program, ch. 11
  };
  // clang-format on
}

}  // namespace host
