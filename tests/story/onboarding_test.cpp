#include "tests/story/rows.h"

namespace story {
namespace {

// clang-format off
const std::vector<Row> ROWS = {
    {.module = "tutorial_bridge", .scene = "outro_tutorial_bridge_3", .answers = {0, 0}, .stores = {{"tutorial_bridge_3", "intoChris", 0}}},
    {.module = "tutorial_bridge", .scene = "outro_tutorial_bridge_3", .answers = {1, 1}, .stores = {{"tutorial_bridge_3", "intoChris", 1}}},
    {.module = "tutorial_bridge", .scene = "outro_tutorial_bridge_3", .given = {{"tutorial_bridge_3", "intoChris", 1}}, .answers = {2, 0}, .stores = {{"tutorial_bridge_3", "intoChris", 0}}},
    {.module = "tutorial_bridge", .scene = "inter_agent", .answers = {2, 2}, .coins = 20, .reports = true},
    {.module = "sec_starting", .scene = "outro_sec_starting_1", .coins = 500},
    {.module = "sec_starting", .scene = "outro_sec_starting_3", .answers = {0}, .stores = {{"sec_starting_3", "hasMetProf", 1}}, .lines = 23},
    {.module = "sec_starting", .scene = "outro_sec_starting_3", .given = {{"prim_0001_brunch_3", "hasMetProf", 1}}, .answers = {0}, .stores = {{"sec_starting_3", "hasMetProf", 1}}, .lines = 22},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Onboarding, Branch, testing::ValuesIn(ROWS), rowName);

}  // namespace
}  // namespace story
