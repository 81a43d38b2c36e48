#include "tests/story/rows.h"

namespace story {
namespace {

// clang-format off
const std::vector<Row> ROWS = {
    {.module = "tert_addison", .scene = "outro_tert_addison_1", .player = {"MALE", "FASHIONISTA"}, .lines = 29},
    {.module = "tert_addison", .scene = "outro_tert_addison_1", .player = {"FEMALE", "DIRECTOR"}, .lines = 27},
    {.module = "tert_0002_addison", .scene = "outro_tert_0002_addison_2", .answers = {1}, .stores = {{"tert_0002_addison_2", "entertainment", 1}}},
    {.module = "tert_0002_addison", .scene = "inter_stall", .answers = {0, 0, 0}, .stores = {{"tert_0002_addison_5", "delayed", 1}}, .coins = 150, .reports = true},
    {.module = "tert_0002_addison", .scene = "inter_stall", .answers = {0, 0, 1}, .stores = {{"tert_0002_addison_5", "delayed", 0}}, .coins = 100, .reports = true},
    {.module = "tert_0002_addison", .scene = "inter_stall", .given = {{"tert_0002_addison_5", "delayed", 1}}, .answers = {1, 2, 2}, .reports = true},  // Writes nothing: the earlier success stands
    {.module = "tert_0002_addison", .scene = "inter_stall", .given = {{"tert_0002_addison_5", "delayed", 1}}, .answers = {-1, -1, -1}, .reports = true},  // Writes nothing: the earlier success stands
    {.module = "tert_0002_addison", .scene = "outro_tert_0002_addison_5", .given = {{"tert_0002_addison_5", "delayed", 1}}, .answers = {0}, .coins = 50},
    {.module = "tert_0002_addison", .scene = "outro_tert_0002_addison_5", .given = {{"tert_0002_addison_5", "delayed", 0}}, .answers = {0}, .coins = 0},
    {.module = "tert_0003_addison", .scene = "outro_tert_0003_addison_4", .answers = {1, 1, 1}, .lines = 29},
    {.module = "tert_0004_rare", .scene = "intro_tert_0004_rare_6", .player = {"MALE", "DIRECTOR"}, .answers = {0}, .stores = {{"tert_0004_rare_6", "ohSoPretty", 1}}, .lines = 17},
    {.module = "tert_0004_rare", .scene = "intro_tert_0004_rare_6", .player = {"FEMALE", "DIRECTOR"}, .answers = {1}, .stores = {{"tert_0004_rare_6", "ohSoPretty", 2}}, .lines = 13},
    {.module = "tert_0004_rare", .scene = "intro_tert_0004_rare_6", .given = {{"tert_0004_rare_6", "ohSoPretty", 1}}, .answers = {2}, .stores = {{"tert_0004_rare_6", "ohSoPretty", 3}}},
    {.module = "tert_0004_rare", .scene = "outro_tert_0004_rare_6", .given = {{"tert_0004_rare_6", "ohSoPretty", 1}}, .lines = 8},
    {.module = "tert_qan", .scene = "outro_tert_qan_3", .arguments = {{"PLATFORM", "IOS"}}, .link = links::SISTER_GAME_IOS_STORE},
    {.module = "tert_qan", .scene = "outro_tert_qan_3", .arguments = {{"PLATFORM", "GOOGLE"}}, .link = links::SISTER_GAME_GOOGLE_STORE},
    {.module = "tert_qan", .scene = "outro_tert_qan_3", .arguments = {{"PLATFORM", {}}}, .link = links::SISTER_GAME_AMAZON_STORE},
    {.module = "seasonal_0001_holiday", .scene = "inter_tree", .answers = {-1, -1, 0}, .stores = {{"seasonal_0001_holiday_5", "tree", 0}}, .reports = true},
    {.module = "seasonal_0001_holiday", .scene = "inter_tree", .given = {{"seasonal_0001_holiday_5", "tree", 0}}, .answers = {2, 0, -1}, .stores = {{"seasonal_0001_holiday_5", "tree", 1}}, .reports = true},
    {.module = "message_0001_launchbonus", .scene = "outro_message_0001_launchbonus_1", .coins = 0, .diamonds = 0, .lines = 7},
    {.module = "message_0002_fblike", .scene = "outro_message_0002_fblike_1", .diamonds = 0, .lines = 17, .link = links::GAME_SOCIAL_PAGE},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(SideStories, Branch, testing::ValuesIn(ROWS), rowName);

}  // namespace
}  // namespace story
