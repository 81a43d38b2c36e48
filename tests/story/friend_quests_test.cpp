#include "tests/story/rows.h"

namespace story {
namespace {

// clang-format off
const std::vector<Row> ROWS = {
    {.module = "sec_celebutante", .scene = "intro_sec_celebutante_1", .answers = {0}, .coins = 100},
    {.module = "sec_celebutante", .scene = "outro_sec_celebutante_2", .answers = {2}, .stores = {{"sec_celebutante_2", "brand", 2}}},
    {.module = "sec_celebutante", .scene = "outro_sec_celebutante_3", .given = {{"sec_celebutante_2", "brand", 1}}, .answers = {0, 0, 1}, .coins = 100},
    {.module = "sec_celebutante", .scene = "outro_sec_celebutante_3", .answers = {0, 0, 0}, .coins = 0},
    {.module = "sec_celebutante", .scene = "outro_sec_celebutante_7", .answers = {0}, .link = links::PROFESSOR_SOCIAL_PAGE},
    {.module = "sec_composer", .scene = "outro_sec_composer_4", .answers = {-1}, .lines = 25},
    {.module = "sec_composer", .scene = "outro_sec_composer_4", .answers = {2}, .lines = 27},
    {.module = "sec_director", .scene = "outro_sec_director_3", .player = {"MALE", "FASHIONISTA"}, .answers = {1}, .stores = {{"sec_director_3", "shotType", 1}}, .lines = 22},
    {.module = "sec_director", .scene = "outro_sec_director_4", .arguments = {{"QUEST_CHAR_1", "YOU"}}, .answers = {0}, .stores = {{"sec_director_4", "castYou", 1}, {"sec_director_4", "kissType", 0}}, .lines = 10},
    {.module = "sec_director", .scene = "outro_sec_director_4", .answers = {1}, .stores = {{"sec_director_4", "castYou", 0}, {"sec_director_4", "kissType", 1}}, .lines = 13},
    {.module = "sec_director", .scene = "outro_sec_director_5", .answers = {1}, .stores = {{"sec_director_5", "eggChoice", 1}}},
    {.module = "sec_diva", .scene = "outro_sec_diva_2", .answers = {1}, .stores = {{"sec_diva_2", "firstShow", 1}}},
    {.module = "sec_diva", .scene = "intro_sec_diva_3", .given = {{"sec_diva_2", "firstShow", 0}}, .lines = 14},
    {.module = "sec_diva", .scene = "outro_sec_diva_6", .finished = {"premium_0001_aria_6"}, .coins = 0, .diamonds = 0, .lines = 34},
    {.module = "sec_diva", .scene = "outro_sec_diva_7", .answers = {2}, .stores = {{"sec_diva_7", "secondShow", 2}}},
    {.module = "sec_action_hero", .scene = "outro_sec_action_hero_2", .answers = {0, 0}, .coins = 300},
    {.module = "sec_action_hero", .scene = "outro_sec_action_hero_3", .answers = {-1}},
    {.module = "sec_action_hero", .scene = "outro_sec_action_hero_6", .answers = {0}, .coins = 100},
    {.module = "sec_action_hero", .scene = "outro_sec_action_hero_7", .answers = {1, -1}, .stores = {{"sec_action_hero_7", "helicopterMove", 2}}},
    {.module = "sec_agent", .scene = "inter_sec_agent_3", .answers = {2, 1, 1}, .stores = {{"sec_agent_3", "speedDate", 3}}, .coins = 15, .reports = true},
    {.module = "sec_agent", .scene = "outro_sec_agent_3", .given = {{"sec_agent_3", "speedDate", 2}}, .lines = 11},
    {.module = "sec_agent", .scene = "outro_sec_agent_5", .given = {{"DATES_CHRIS", "NUM_DATES", "1"}}, .lines = 23},
    {.module = "sec_agent", .scene = "inter_sec_agent_6", .answers = {0}, .stores = {{"sec_agent_6", "won", 0}}, .reports = true},
    {.module = "sec_agent", .scene = "inter_sec_agent_6", .answers = {1}, .stores = {{"sec_agent_6", "won", 1}}, .coins = 250, .reports = true},
    {.module = "sec_award_host", .scene = "inter_sec_award_host_2_music", .answers = {1}, .stores = {{"sec_award_host_2", "movie", 1}}, .reports = true},
    {.module = "sec_award_host", .scene = "outro_sec_award_host_3", .arguments = {{"QUEST_CHAR_2", "CRASH"}}, .lines = 15},
    {.module = "sec_award_host", .scene = "outro_sec_award_host_5", .answers = {0}, .coins = 50},
    {.module = "sec_award_host", .scene = "intro_sec_award_host_6", .given = {{"sec_award_host_2", "movie", 1}}, .lines = 24},
    {.module = "sec_make_up", .scene = "outro_sec_make_up_3", .player = {"FEMALE", "DIRECTOR"}, .answers = {0}, .coins = 20, .lines = 29},
    {.module = "sec_make_up", .scene = "outro_sec_make_up_4", .answers = {0}, .coins = 40, .lines = 28},
    {.module = "sec_make_up", .scene = "outro_sec_make_up_6", .given = {{"FAME_TRACKER", "SHAE_LEFT", 1}}, .lines = 18},
    {.module = "sec_make_up", .scene = "outro_sec_make_up_6", .answers = {1}, .lines = 19},
    {.module = "sec_mo_cap", .scene = "outro_sec_mo_cap_3", .answers = {1}, .coins = 100},
    {.module = "sec_mo_cap", .scene = "outro_sec_mo_cap_3", .answers = {-1}, .lines = 38},
    {.module = "sec_mo_cap", .scene = "outro_sec_mo_cap_5", .answers = {0}, .coins = 100},
    {.module = "sec_model", .scene = "outro_sec_model_2", .answers = {1, 1, 0}, .coins = 10},
    {.module = "sec_model", .scene = "outro_sec_model_2", .answers = {1, 0, 0}},
    {.module = "sec_model", .scene = "outro_sec_model_3", .answers = {1, 1}, .coins = 20, .lines = 18},
    {.module = "sec_model", .scene = "outro_sec_model_6", .answers = {2, -1}, .coins = 15},
    {.module = "sec_movie_star", .scene = "inter_sec_movie_star_2", .answers = {1}, .reports = true},
    {.module = "sec_movie_star", .scene = "intro_sec_movie_star_3", .answers = {1}, .stores = {{"sec_movie_star_3", "improvChoice", 1}}},
    {.module = "sec_pop_star", .scene = "inter_sec_pop_star_3", .answers = {0, 1, 0}, .coins = 15, .reports = true},
    {.module = "sec_pop_star", .scene = "inter_sec_pop_star_3", .answers = {-1, -1, 1}, .reports = true, .lines = 27},
    {.module = "sec_pop_star", .scene = "intro_sec_pop_star_4", .answers = {0, 2}, .stores = {{"sec_pop_star_4", "outfit", 2}}},
    {.module = "sec_pop_star", .scene = "outro_sec_pop_star_4", .given = {{"sec_pop_star_4", "outfit", 2}}, .lines = 13},
    {.module = "sec_pop_star", .scene = "outro_sec_pop_star_4", .lines = 14},
    {.module = "sec_reality_tv", .scene = "outro_sec_reality_tv_3", .answers = {-1}, .lines = 38},
    {.module = "sec_reality_tv", .scene = "outro_sec_reality_tv_6", .answers = {0}, .coins = 2500, .lines = 33},
    {.module = "sec_reality_tv", .scene = "outro_sec_reality_tv_6", .answers = {1}, .coins = 5000, .lines = 40},
    {.module = "sec_special_fx", .scene = "outro_sec_special_fx_2", .arguments = {{"QUEST_CHAR_1", "YOU"}}, .answers = {1}, .lines = 21},
    {.module = "sec_special_fx", .scene = "outro_sec_special_fx_2", .arguments = {{"QUEST_CHAR_1", {}}}, .answers = {1}, .lines = 22},
    {.module = "sec_stunt", .scene = "inter_sec_stunt_4", .answers = {0, 0, 0}, .coins = 15, .reports = true},
    {.module = "sec_stunt", .scene = "inter_sec_stunt_4", .answers = {-1, -1, -1}, .reports = true, .lines = 28},
    {.module = "sec_stunt", .scene = "intro_sec_stunt_7", .answers = {1, 0}, .coins = 10},
    {.module = "sec_stunt", .scene = "intro_sec_stunt_7", .answers = {0, -1}, .lines = 20},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FriendQuests, Branch, testing::ValuesIn(ROWS), rowName);

}  // namespace
}  // namespace story
