#include "tests/story/rows.h"

namespace story {
namespace {

// clang-format off
const std::vector<Row> ROWS = {
    {.module = "prim_0001_brunch", .scene = "outro_prim_0001_2", .given = {{"FAME_TRACKER", "NUM_FAME", "5"}}, .stores = {{"FAME_TRACKER", "NUM_FAME", "0"}, {"DATES_ETHAN", "NUM_DATES", "0"}, {"DATES_ADDISON", "NUM_DATES", "0"}, {"DATES_CHRIS", "NUM_DATES", "0"}, {"ARIA_ADDED", "ARIA_FLAG", "FALSE"}, {"ARIA_STARTED", "ARIA_FLAG", "FALSE"}}},
    {.module = "prim_0001_brunch", .scene = "inter_meeting", .given = {{"sec_starting_3", "hasMetProf", 1}}, .answers = {1}, .coins = 20, .reports = true, .lines = 14},
    {.module = "prim_0001_brunch", .scene = "outro_prim_0001_3", .stores = {{"prim_0001_brunch_3", "hasMetProf", 1}}},
    {.module = "prim_0001_brunch", .scene = "outro_prim_0001_4", .answers = {0}, .stores = {{"prim_0001_brunch_4", "onTime", 0}}},
    {.module = "prim_0001_brunch", .scene = "outro_prim_0001_6", .given = {{"prim_0001_brunch_4", "onTime", 0}}, .answers = {1}, .coins = 20, .lines = 14},
    {.module = "prim_0001_brunch", .scene = "inter_power_brunch", .answers = {-1}, .reports = true},
    {.module = "prim_0001_brunch", .scene = "outro_prim_0001_8", .given = {{"tutorial_bridge_3", "intoChris", 1}}, .answers = {2}, .stores = {{"FAME_TRACKER", "NUM_FAME", "1"}}},
    {.module = "prim_0002_pitch", .scene = "outro_prim_0002_6", .player = {"MALE", "DIRECTOR"}, .answers = {1}, .stores = {{"PRIM_0002_PITCH_6", "TYPE_CHOICE", "MOVIE_STAR"}}, .lines = 14},
    {.module = "prim_0002_pitch", .scene = "outro_prim_0002_6", .player = {"FEMALE", "FASHIONISTA"}, .answers = {0}, .stores = {{"PRIM_0002_PITCH_6", "TYPE_CHOICE", "DIRECTOR"}}, .lines = 14},
    {.module = "prim_0002_pitch", .scene = "outro_prim_0002_6", .player = {"FEMALE", "MOVIE_STAR"}, .answers = {0}, .stores = {{"PRIM_0002_PITCH_6", "TYPE_CHOICE", "FASHIONISTA"}}, .lines = 15},
    {.module = "prim_0002_pitch", .scene = "outro_prim_0002_FASHION", .answers = {0}, .stores = {{"PRIM_0002_PITCH_7", "TYPE_COMPLETE_FLAG", "COMPLETE"}}, .coins = 20},
    {.module = "prim_0002_pitch", .scene = "intro_prim_0002_9", .answers = {2}, .stores = {{"prim_0002_pitch_9", "vehicle", 2}}},
    {.module = "prim_0002_pitch", .scene = "outro_prim_0002_9", .given = {{"prim_0002_pitch_9", "vehicle", 0}}, .stores = {{"FAME_TRACKER", "NUM_FAME", "2"}}, .lines = 31},
    {.module = "prim_0003_video", .scene = "outro_prim_0003_3", .coins = 100},
    {.module = "prim_0003_video", .scene = "outro_prim_0003_6", .answers = {1}, .stores = {{"prim_0003_video_6", "stunt", 1}}},
    {.module = "prim_0003_video", .scene = "outro_prim_0003_7", .given = {{"prim_0003_video_6", "stunt", 1}}, .answers = {0}, .lines = 29},
    {.module = "prim_0003_video", .scene = "outro_prim_0003_8", .answers = {0}, .stores = {{"prim_0003_video_8", "sticktoscript", 0}, {"FAME_TRACKER", "NUM_FAME", "3"}}},
    {.module = "prim_0004_debut", .scene = "outro_prim_0004_4", .answers = {1}, .coins = 20},
    {.module = "prim_0004_debut", .scene = "outro_prim_0004_6", .given = {{"prim_0003_video_8", "sticktoscript", 0}}, .lines = 31},
    {.module = "prim_0004_debut", .scene = "outro_prim_0004_7", .given = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .answers = {2, 2, 0}, .coins = 60, .lines = 52},
    {.module = "prim_0004_debut", .scene = "outro_prim_0004_7", .given = {{"ARIA_ADDED", "ARIA_FLAG", "FALSE"}}, .answers = {-1, -1, -1}, .lines = 50},
    {.module = "prim_0004_debut", .scene = "outro_prim_0004_8", .answers = {1}, .stores = {{"FAME_TRACKER", "NUM_FAME", "4"}}},
    {.module = "prim_0008_crash", .scene = "intro_prim_0008_crash_3", .answers = {0}, .lines = 23},
    {.module = "prim_0008_crash", .scene = "intro_prim_0008_crash_3", .answers = {1}, .coins = 250, .lines = 21},
    {.module = "prim_0008_crash", .scene = "outro_prim_0008_crash_1", .player = {"MALE", "DIRECTOR"}, .lines = 35},
    {.module = "prim_0009_enemy", .scene = "outro_prim_0009_enemy_1", .answers = {1}, .lines = 21},
    {.module = "prim_0010_steel", .scene = "inter_provoke", .answers = {1, 0, 0, 0}, .reports = true},
    {.module = "prim_0010_steel", .scene = "inter_provoke", .answers = {0, 1, 0, 0}},
    {.module = "prim_0010_steel", .scene = "inter_provoke", .answers = {0, 0, 1, 0}},
    {.module = "prim_0010_steel", .scene = "inter_provoke", .answers = {0, 0, 0, 1}},
    {.module = "prim_0010_steel", .scene = "outro_prim_0010_steel_7", .stores = {{"FAME_TRACKER", "NUM_FAME", "8"}}},
    {.module = "prim_0011_landing", .scene = "outro_prim_0011_1", .answers = {1}, .lines = 30},
    {.module = "prim_0011_landing", .scene = "outro_prim_0011_6", .given = {{"FAME_TRACKER", "NUM_FAME", "8"}}, .stores = {{"FAME_TRACKER", "NUM_FAME", "11"}}},
    {.module = "prim_0012_woods", .scene = "outro_prim_0012_woods_7", .player = {"FEMALE", "DIRECTOR"}, .lines = 23},
    {.module = "prim_0013_sundance", .scene = "outro_prim_0013_sundance_3", .answers = {0}, .stores = {{"FAME_TRACKER", "ZOE_DATING_CHANCE", "1"}}},
    {.module = "prim_0013_sundance", .scene = "intro_prim_0013_sundance_5", .coins = 1},
    {.module = "prim_0014_love", .scene = "outro_prim_0014_love_2", .answers = {1}, .coins = 1000},
    {.module = "prim_0014_love", .scene = "outro_prim_0014_love_5", .answers = {1, -1}, .lines = 47},
    {.module = "prim_0014_love", .scene = "outro_prim_0014_love_6", .answers = {1}, .coins = 100},
    {.module = "prim_0014_love", .scene = "outro_prim_0014_love_6", .answers = {-1}, .lines = 47},
    {.module = "prim_0014_love", .scene = "inter_run", .answers = {-1}, .reports = true, .lines = 20},
    {.module = "prim_0015_wedding", .scene = "outro_prim_0015_wedding_2", .answers = {-1}, .lines = 38},
    {.module = "prim_0015_wedding", .scene = "inter_speech", .answers = {1, 1, 1}, .reports = true, .lines = 17},
    {.module = "prim_0019_initiation", .scene = "inter_firewalk", .answers = {2, 0, 2, 2}, .reports = true},
    {.module = "prim_0019_initiation", .scene = "inter_firewalk", .answers = {0, 0, 2, -1}},
    {.module = "prim_0019_initiation", .scene = "outro_prim_0019_initiation_2", .answers = {3}, .stores = {{"prim_0019_initiation_2", "pledgename", 3}}},
    {.module = "prim_0019_initiation", .scene = "outro_prim_0019_initiation_5", .given = {{"prim_0019_initiation_2", "pledgename", 3}}, .lines = 23},
    {.module = "prim_0019_initiation", .scene = "outro_prim_0019_initiation_6", .arguments = {{"QUEST_TIME_BONUS_ACHIEVED", 1}}, .lines = 23},
    {.module = "prim_0021_agent", .scene = "inter_wake", .answers = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, .coins = 10, .reports = true},
    {.module = "prim_0021_agent", .scene = "inter_wake", .answers = {-1, 0, -1, -1, -1, -1, 0, -1, -1, -1}, .coins = 2, .reports = true},
    {.module = "prim_0004_homecoming", .scene = "outro_homecoming_10", .answers = {1}, .asksForRating = true},
    {.module = "prim_0005_strings", .scene = "outro_prim_0005_5", .answers = {0}, .stores = {{"FAME_TRACKER", "NUM_FAME", "5"}}},
    {.module = "prim_0006_valentine", .scene = "outro_prim_0006_3", .answers = {0, 0}, .stores = {{"PRIM_0006_VALENTINE_3", "DECISION", "ADDISON"}}},
    {.module = "prim_0006_valentine", .scene = "outro_prim_0006_3", .given = {{"PRIM_0006_VALENTINE_3", "DECISION", "ADDISON"}}, .answers = {2, 1}, .stores = {{"PRIM_0006_VALENTINE_3", "DECISION", "PAY"}}},
    {.module = "prim_0006_valentine", .scene = "outro_prim_0006_PAY", .answers = {1}, .stores = {{"PRIM_0006_VALENTINE_4", "BRANCH_COMPLETE", "TRUE"}}},
    {.module = "prim_0006_valentine", .scene = "outro_prim_0006_ADDISON", .answers = {2}, .stores = {{"PRIM_0006_VALENTINE_4", "BRANCH_COMPLETE", "TRUE"}}},
    {.module = "prim_0007_wild", .scene = "outro_prim_0007_3", .given = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .stores = {{"prim_0007_wild_3", "reward0", 1}}, .diamonds = 5},
    {.module = "prim_0007_wild", .scene = "outro_prim_0007_3", .given = {{"ARIA_ADDED", "ARIA_FLAG", "FALSE"}}, .lines = 14},
    {.module = "prim_0007_wild", .scene = "intro_prim_0007_4", .given = {{"PRIM_0006_VALENTINE_3", "DECISION", "ADDISON"}}, .answers = {1}, .lines = 25},
    {.module = "prim_0007_wild", .scene = "outro_prim_0007_9", .given = {{"prim_0007_wild_3", "reward0", 1}}, .stores = {{"prim_0007_wild_9", "reward0", 1}, {"prim_0007_wild_9", "reward1", 1}, {"FAME_TRACKER", "NUM_FAME", "7"}}, .coins = 1000, .diamonds = 5},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(MainStory, Branch, testing::ValuesIn(ROWS), rowName);

}  // namespace
}  // namespace story
