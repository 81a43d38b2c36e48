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
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(MainStory, Branch, testing::ValuesIn(ROWS), rowName);

}  // namespace
}  // namespace story
