#include "tests/story/rows.h"

namespace story {
namespace {

// clang-format off
const std::vector<Row> ROWS = {
    {.module = "premium_0001_aria", .scene = "outro_aria_1", .stores = {{"ARIA_STARTED", "ARIA_FLAG", "TRUE"}}},
    {.module = "premium_0001_aria", .scene = "outro_aria_3", .answers = {1, 3}, .lines = 35},
    {.module = "premium_0001_aria", .scene = "outro_aria_7", .given = {{"premium_0001_aria_7", "reward0", 1}}, .stores = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .diamonds = 5},
    {.module = "premium_0018_ariabuyable", .scene = "outro_ariabuyable_1", .stores = {{"ARIA_STARTED", "ARIA_FLAG", "TRUE"}}},
    {.module = "premium_0018_ariabuyable", .scene = "outro_ariabuyable_6", .stores = {}, .diamonds = 0, .lines = 14},
    {.module = "premium_0019_ariarecruit", .scene = "outro_ariarecruit_1", .stores = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}, {"premium_0019_ariarecruit_1", "reward0", 1}}, .diamonds = 5},
    {.module = "premium_0019_ariarecruit", .scene = "outro_ariarecruit_1", .given = {{"premium_0019_ariarecruit_1", "reward0", 1}}, .stores = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .lines = 13},
    {.module = "premium_0019_ariarecruit", .scene = "outro_ariarecruit_1", .arguments = {{"QUEST_ID", {}}}, .stores = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .lines = 13},
    {.module = "premium_0013_boutique", .scene = "inter_preview", .reports = true, .lines = 14},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Premium, Branch, testing::ValuesIn(ROWS), rowName);

}  // namespace
}  // namespace story
