#include "tests/story/rows.h"

namespace story {
namespace {

// clang-format off
const std::vector<Row> ROWS = {
    {.module = "premium_0001_aria", .scene = "outro_aria_1", .stores = {{"ARIA_STARTED", "ARIA_FLAG", "TRUE"}}},
    {.module = "premium_0001_aria", .scene = "outro_aria_3", .answers = {1, 3}, .lines = 35},
    {.module = "premium_0001_aria", .scene = "outro_aria_7", .given = {{"premium_0001_aria_7", "reward0", 1}}, .stores = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .diamonds = 5},
    {.module = "premium_0002_wonderland", .scene = "outro_wonderland_3", .answers = {1, 0}, .coins = 50, .lines = 23},
    {.module = "premium_0002_wonderland", .scene = "outro_wonderland_3", .answers = {1, -1}, .lines = 25},
    {.module = "premium_0002_wonderland", .scene = "outro_wonderland_3", .answers = {-1}, .lines = 22},
    {.module = "premium_0002_wonderland", .scene = "outro_wonderland_5", .answers = {2}, .coins = 100},
    {.module = "premium_0003_newyears", .scene = "inter_dance", .answers = {0, 0}, .coins = 100, .reports = true},
    {.module = "premium_0003_newyears", .scene = "inter_dance", .answers = {-1, 1}, .reports = true, .lines = 23},
    {.module = "premium_0004_valentines", .scene = "outro_premium_0004_valentines_1", .given = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .stores = {{"premium_0004_valentines_1", "reward0", 1}}, .diamonds = 5},
    {.module = "premium_0004_valentines", .scene = "outro_premium_0004_valentines_1", .given = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}, {"premium_0004_valentines_1", "reward0", 1}}, .lines = 16},
    {.module = "premium_0004_valentines", .scene = "outro_premium_0004_valentines_1", .given = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .arguments = {{"QUEST_ID", {}}}, .lines = 16},
    {.module = "premium_0004_valentines", .scene = "outro_premium_0004_valentines_1", .given = {{"ARIA_STARTED", "ARIA_FLAG", "TRUE"}}, .lines = 17},
    {.module = "premium_0004_valentines", .scene = "inter_roof", .answers = {1, 2, 1}, .stores = {{"premium_0004_valentines_5", "admirer", 6}}, .reports = true, .lines = 15},
    {.module = "premium_0004_valentines", .scene = "inter_roof", .answers = {1, 3, 0}, .stores = {{"premium_0004_valentines_5", "admirer", 5}}, .lines = 32},
    {.module = "premium_0004_valentines", .scene = "outro_premium_0004_valentines_5", .given = {{"premium_0004_valentines_5", "admirer", 5}}, .lines = 12},
    {.module = "premium_0005_fashionweek", .scene = "outro_premium_0005_fashionweek_3", .answers = {1}, .lines = 30},
    {.module = "premium_0005_fashionweek", .scene = "outro_premium_0005_fashionweek_3", .answers = {2}, .lines = 33},
    {.module = "premium_0005_fashionweek", .scene = "outro_premium_0005_fashionweek_4", .given = {{"premium_0005_fashionweek_4", "suit", 1}}, .answers = {2, 0}, .stores = {{"premium_0005_fashionweek_4", "suit", 2}}},
    {.module = "premium_0006_harrison", .scene = "outro_premium_0006_harrison_1", .finished = {"premium_0007_awards_1"}, .answers = {0}, .lines = 24},
    {.module = "premium_0006_harrison", .scene = "inter_flirt", .answers = {1, -1, 1, 2}, .stores = {{"premium_0006_harrison_4", "score", 2}, {"premium_0006_harrison_4", "success", 1}}, .coins = 5, .reports = true},
    {.module = "premium_0006_harrison", .scene = "inter_flirt", .given = {{"premium_0006_harrison_4", "score", 3}, {"premium_0006_harrison_4", "success", 1}}, .answers = {0, 0, 0, 1}, .stores = {{"premium_0006_harrison_4", "score", 1}}, .reports = true},
    {.module = "premium_0006_harrison", .scene = "outro_premium_0006_harrison_4", .given = {{"premium_0006_harrison_4", "success", 1}}, .lines = 37},
    {.module = "premium_0006_harrison", .scene = "outro_premium_0006_harrison_5", .answers = {0}, .coins = 200},
    {.module = "premium_0006_harrison", .scene = "outro_premium_0006_harrison_5", .answers = {-1}, .lines = 41},
    {.module = "premium_0007_awards", .scene = "inter_preview", .answers = {0}, .stores = {{"premium_0007_awards_1", "awardDate", 1}}, .reports = true},
    {.module = "premium_0007_awards", .scene = "inter_preview", .answers = {1}, .stores = {{"premium_0007_awards_1", "awardDate", 2}}, .reports = true},
    {.module = "premium_0007_awards", .scene = "outro_premium_0007_awards_4", .answers = {0, 0, 0, 0}, .lines = 51},
    {.module = "premium_0007_awards", .scene = "outro_premium_0007_awards_6", .given = {{"premium_0007_awards_1", "awardDate", 1}}, .lines = 54},
    {.module = "premium_0009_flings", .scene = "outro_premium_0009_flings_4", .arguments = {{"QUEST_CHAR_1", "YOU"}}, .lines = 28},
    {.module = "premium_0009_flings", .scene = "outro_premium_0009_flings_4", .arguments = {{"QUEST_CHAR_1", {}}}, .lines = 29},
    {.module = "premium_0010_aprilfools15", .scene = "outro_premium_0010_aprilfools15_5", .answers = {2}, .stores = {{"premium_0010_aprilfools15_5", "wake", 2}}},
    {.module = "premium_0010_aprilfools15", .scene = "outro_premium_0010_aprilfools15_7", .given = {{"premium_0010_aprilfools15_5", "wake", 2}}, .lines = 31},
    {.module = "premium_0010_aprilfools15", .scene = "outro_premium_0010_aprilfools15_7", .lines = 30},
    {.module = "premium_0013_boutique", .scene = "inter_preview", .reports = true, .lines = 14},
    {.module = "premium_0016_fratflash", .scene = "outro_premium_0016_fratflash_1", .finished = {"date_0013_auction_5"}, .lines = 52},
    {.module = "premium_0016_fratflash", .scene = "outro_premium_0016_fratflash_1", .lines = 44},
    {.module = "premium_0017_frat", .scene = "outro_premium_0017_frat_3", .answers = {3}, .stores = {{"premium_0017_frat_3", "letters", 3}}},
    {.module = "premium_0017_frat", .scene = "outro_premium_0017_frat_5", .answers = {1, 0, 1}, .stores = {{"premium_0017_frat_5", "firstFloor", 1}, {"premium_0017_frat_5", "secondFloor", 0}, {"premium_0017_frat_5", "roof", 1}}},
    {.module = "premium_0017_frat", .scene = "intro_premium_0017_frat_7", .given = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .stores = {{"premium_0017_frat_7", "reward0", 1}}, .diamonds = 5, .lines = 36},
    {.module = "premium_0017_frat", .scene = "intro_premium_0017_frat_7", .given = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}, {"premium_0017_frat_7", "reward0", 1}}, .lines = 36},
    {.module = "premium_0017_frat", .scene = "intro_premium_0017_frat_7", .given = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .arguments = {{"QUEST_ID", {}}}, .lines = 36},
    {.module = "premium_0017_frat", .scene = "intro_premium_0017_frat_7", .given = {{"ARIA_ADDED", "ARIA_FLAG", "FALSE"}}, .lines = 32},
    {.module = "premium_0018_ariabuyable", .scene = "outro_ariabuyable_1", .stores = {{"ARIA_STARTED", "ARIA_FLAG", "TRUE"}}},
    {.module = "premium_0018_ariabuyable", .scene = "outro_ariabuyable_6", .stores = {}, .diamonds = 0, .lines = 14},
    {.module = "premium_0019_ariarecruit", .scene = "outro_ariarecruit_1", .stores = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}, {"premium_0019_ariarecruit_1", "reward0", 1}}, .diamonds = 5},
    {.module = "premium_0019_ariarecruit", .scene = "outro_ariarecruit_1", .given = {{"premium_0019_ariarecruit_1", "reward0", 1}}, .stores = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .lines = 13},
    {.module = "premium_0019_ariarecruit", .scene = "outro_ariarecruit_1", .arguments = {{"QUEST_ID", {}}}, .stores = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .lines = 13},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Premium, Branch, testing::ValuesIn(ROWS), rowName);

}  // namespace
}  // namespace story
