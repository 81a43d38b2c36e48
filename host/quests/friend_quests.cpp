#include "host/quests.h"

namespace host {

std::vector<QuestLine> friendQuests() {
  // clang-format off
  return {
      {.module = "sec_action_hero", .title = "One Last Job", .lastStep = 8, .partner = "_ACTION_HERO_"},
      {.module = "sec_agent", .title = "Name Your Price", .lastStep = 8, .requirements = {{3, "inter_sec_agent_3"}, {6, "inter_sec_agent_6"}}, .partner = "_AGENT_"},
      {.module = "sec_award_host", .title = "Open in Case of Bat", .lastStep = 8, .requirements = {{2, "inter_sec_award_host_2_video"}, {2, "inter_sec_award_host_2_swag"}, {2, "inter_sec_award_host_2_music"}}, .partner = "_AWARD_HOST_"},
      {.module = "sec_celebutante", .title = "Paid Partnership", .lastStep = 7, .partner = "_CELEBUTANTE_"},
      {.module = "sec_composer", .title = "Headphones Off!", .lastStep = 7, .partner = "_COMPOSER_"},
      {.module = "sec_director", .title = "One Day, One Egg", .lastStep = 7, .partner = "_DIRECTOR_"},
      {.module = "sec_diva", .title = "Severe Weather Warning", .lastStep = 8, .partner = "_DIVA_"},
      {.module = "sec_fairytale", .title = "Stay on the Cake", .lastStep = 7, .requirements = {{4, "inter_entertain"}}, .partner = "_FAIRY_TALE_"},
      {.module = "sec_fashionista", .title = "Comfort Is Over", .lastStep = 9, .requirements = {{2, "inter_shop"}}, .partner = "_FASHIONISTA_"},
      {.module = "sec_harrison", .title = "Mr. Ninety-Seven", .lastStep = 7, .requirements = {{5, "inter_sec_harrison_5_rumor"}, {5, "inter_sec_harrison_5_rescue"}}, .follows = {"premium_0008_harrisonrecruit"}},
      {.module = "sec_magician", .title = "Is This Yours?", .lastStep = 7, .partner = "_MAGICIAN_"},
      {.module = "sec_make_up", .title = "Stay for the Credits", .lastStep = 8, .partner = "_MAKE_UP_"},
      {.module = "sec_mo_cap", .title = "Gorilla Marketing", .lastStep = 7, .partner = "_MO_CAP_"},
      {.module = "sec_model", .title = "Your Good Side", .lastStep = 8, .partner = "_MODEL_"},
      {.module = "sec_movie_star", .title = "Off the Cards", .lastStep = 6, .requirements = {{2, "inter_sec_movie_star_2"}}, .partner = "_MOVIE_STAR_"},
      {.module = "sec_pop_star", .title = "Back Row, Left", .lastStep = 8, .requirements = {{3, "inter_sec_pop_star_3"}}, .partner = "_POP_STAR_"},
      {.module = "sec_reality_tv", .title = "Welcome to Flunk House", .lastStep = 6, .requirements = {{2, "inter_morning"}, {2, "inter_afternoon"}, {2, "inter_night"}}, .partner = "_REALITY_TV_"},
      {.module = "sec_special_fx", .title = "Falling Up", .lastStep = 7, .partner = "_SPECIAL_FX_"},
      {.module = "sec_stunt", .title = "Light for a Boulder", .lastStep = 7, .requirements = {{4, "inter_sec_stunt_4"}}, .partner = "_STUNT_"},
  };
  // clang-format on
}

}  // namespace host
