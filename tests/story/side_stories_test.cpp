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
    {.module = "tert_0002_addison", .scene = "inter_stall", .given = {{"tert_0002_addison_5", "delayed", 1}}, .answers = {1, 2, 2}, .stores = {{"tert_0002_addison_5", "delayed", 0}}, .reports = true},
    {.module = "tert_0002_addison", .scene = "inter_stall", .given = {{"tert_0002_addison_5", "delayed", 1}}, .answers = {-1, -1, -1}, .stores = {{"tert_0002_addison_5", "delayed", 0}}, .reports = true},
    {.module = "tert_0002_addison", .scene = "outro_tert_0002_addison_5", .given = {{"tert_0002_addison_5", "delayed", 1}}, .answers = {0}, .coins = 50},
    {.module = "tert_0002_addison", .scene = "outro_tert_0002_addison_5", .given = {{"tert_0002_addison_5", "delayed", 0}}, .answers = {0}, .coins = 0},
    {.module = "tert_0003_addison", .scene = "outro_tert_0003_addison_4", .answers = {1, 1, 1}, .lines = 29},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(SideStories, Branch, testing::ValuesIn(ROWS), rowName);

}  // namespace
}  // namespace story
