/*
 * Holds the date modules to their expected behaviour in two ways. A table names a module, one of
 * its scenes, the answers to give and the results to expect, and each row becomes a case of the
 * Branch suite, named through rowName. GoogleTest needs those names to be distinct, though many
 * rows share both module and scene. The two tests at the end play no scene: they look up quest
 * lines by module name and check which dates must come before which, and what a one-step date
 * consists of.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "host/quests.h"
#include "tests/story/rows.h"

namespace story {
namespace {

// clang-format off
const std::vector<Row> ROWS = {
    {.module = "date_0001_premiere", .scene = "preview_date_0001_1", .answers = {1}, .lines = 3},
    {.module = "date_0001_premiere", .scene = "preview_date_0001_1", .answers = {0, 1}, .reports = true},
    {.module = "date_0001_premiere", .scene = "outro_date_0001_1", .coins = 500},
    {.module = "date_0001_premiere", .scene = "outro_date_0001_6", .answers = {0, 0}, .stores = {{"DATES_ETHAN", "NUM_DATES", "1"}, {"date_0001_premiere_6", "rateTheGameEthan", 1}}, .asksForRating = true},
    {.module = "date_0001_premiere", .scene = "outro_date_0001_6", .given = {{"date_0002_pool_5", "rateTheGameAddison", 1}}, .answers = {1, 2}, .stores = {{"DATES_ETHAN", "NUM_DATES", "1"}}},
    {.module = "date_0002_pool", .scene = "preview_date_0002_1", .answers = {1}, .lines = 2},
    {.module = "date_0002_pool", .scene = "outro_date_0002_3", .answers = {0}, .coins = 50, .lines = 12},
    {.module = "date_0002_pool", .scene = "outro_date_0002_3", .answers = {1, 0, 0, 0, 1}, .coins = 50, .lines = 26},
    {.module = "date_0002_pool", .scene = "outro_date_0002_3", .answers = {1, 0, 0, 0, 0}, .lines = 29},
    {.module = "date_0002_pool", .scene = "outro_date_0002_5", .answers = {0}, .stores = {{"DATES_ADDISON", "NUM_DATES", "1"}, {"date_0002_pool_5", "rateTheGameAddison", 1}}, .asksForRating = true},
    {.module = "date_0002_pool", .scene = "outro_date_0002_5", .given = {{"date_0001_premiere_6", "rateTheGameEthan", 1}}, .answers = {1}, .stores = {{"DATES_ADDISON", "NUM_DATES", "1"}}},
    {.module = "date_0003_vegas", .scene = "inter_preview", .answers = {1}, .lines = 5},
    {.module = "date_0003_vegas", .scene = "inter_roulette", .answers = {1}, .coins = 250, .reports = true},
    {.module = "date_0003_vegas", .scene = "inter_roulette", .answers = {2}, .reports = true},
    {.module = "date_0003_vegas", .scene = "inter_craps", .answers = {0}, .coins = 500, .reports = true},
    {.module = "date_0003_vegas", .scene = "inter_craps", .answers = {1}, .coins = 100, .reports = true},
    {.module = "date_0003_vegas", .scene = "inter_escape_paparazzi", .answers = {-1, -1, -1}, .reports = true, .lines = 23},
    {.module = "date_0003_vegas", .scene = "outro_date_0003_vegas_6", .stores = {{"DATES_CHRIS", "NUM_DATES", "1"}}},
    {.module = "date_0004_italy", .scene = "inter_preview", .answers = {1}, .lines = 6},
    {.module = "date_0004_italy", .scene = "outro_date_0004_italy_4", .given = {{"date_0004_italy_4", "mask", 2}}, .answers = {1}, .stores = {{"date_0004_italy_4", "mask", 1}}},
    {.module = "date_0004_italy", .scene = "outro_date_0004_italy_5", .answers = {0}, .lines = 29},
    {.module = "date_0004_italy", .scene = "outro_date_0004_italy_5", .given = {{"date_0004_italy_4", "mask", 0}}, .answers = {3}, .lines = 30},
    {.module = "date_0004_italy", .scene = "outro_date_0004_italy_6", .answers = {2}, .stores = {{"DATES_CHRIS", "NUM_DATES", "1"}}},
    {.module = "date_0005_santamonica", .scene = "outro_date_0005_3", .answers = {0, 0, 0, 0, 0, 0, 0, 0, 1}, .coins = 8, .lines = 23},
    {.module = "date_0005_santamonica", .scene = "outro_date_0005_3", .answers = {1, -1, 3}},
    {.module = "date_0005_santamonica", .scene = "outro_date_0005_3", .answers = {2, 0, 0, 0, -1, 0, 0, 0, 0, 0, 2}, .coins = 8},
    {.module = "date_0005_santamonica", .scene = "outro_date_0005_3", .answers = {2, 0, 0, 0, -1, 0, 0, 0, 0, 1}, .coins = 7},
    {.module = "date_0005_santamonica", .scene = "intro_date_0005_5", .answers = {0}, .lines = 14},
    {.module = "date_0005_santamonica", .scene = "intro_date_0005_5", .given = {{"FAME_TRACKER", "ZOE_DATING_CHANCE", "0"}}, .answers = {0}, .lines = 10},
    {.module = "date_0006_formal", .scene = "outro_date_0006_formal_3", .given = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}}, .answers = {0}, .stores = {{"date_0006_formal_3", "reward0", 1}}, .diamonds = 5},
    {.module = "date_0006_formal", .scene = "outro_date_0006_formal_3", .given = {{"ARIA_ADDED", "ARIA_FLAG", "TRUE"}, {"date_0006_formal_3", "reward0", 1}}, .answers = {2}},
    {.module = "date_0006_formal", .scene = "outro_date_0006_formal_3", .given = {{"ARIA_STARTED", "ARIA_FLAG", "TRUE"}}, .answers = {-1}, .lines = 24},
    {.module = "date_0006_formal", .scene = "outro_date_0006_formal_3", .given = {{"ARIA_STARTED", "ARIA_FLAG", "TRUE"}}, .answers = {1}, .shuffled = {true}, .lines = 23},
    {.module = "date_0006_formal", .scene = "outro_date_0006_formal_4", .answers = {0, 0, -1, 0}, .stores = {{"date_0006_formal_4", "score", 2}}, .lines = 37},
    {.module = "date_0006_formal", .scene = "outro_date_0006_formal_4", .given = {{"date_0006_formal_4", "score", 3}}, .answers = {0, 1, 0, -1}, .stores = {{"date_0006_formal_4", "score", 1}}, .lines = 38},
    {.module = "date_0007_blind", .scene = "preview_date_0007_1", .answers = {1}, .lines = 9},
    {.module = "date_0007_blind", .scene = "outro_date_0007_blind_4", .answers = {-1}, .lines = 43},
    {.module = "date_0007_blind", .scene = "inter_clothes", .answers = {0}, .reports = true, .lines = 16},
    {.module = "date_0008_hometown", .scene = "inter_preview", .answers = {1}, .reports = true, .lines = 16},
    {.module = "date_0008_hometown", .scene = "outro_date_0008_hometown_2", .answers = {-1}, .lines = 36},
    {.module = "date_0009_masquerade", .scene = "inter_preview", .answers = {1, 1, 0}, .reports = true, .lines = 40},
    {.module = "date_0009_masquerade", .scene = "inter_preview", .answers = {0, 0, 1}, .lines = 37},
    {.module = "date_0009_masquerade", .scene = "inter_hunt", .answers = {1}, .reports = true, .lines = 14},
    {.module = "date_0010_thailand", .scene = "inter_spicy", .answers = {0}, .reports = true, .lines = 20},
    {.module = "date_0010_thailand", .scene = "inter_spicy", .answers = {2}, .reports = true, .lines = 28},
    {.module = "date_0010_thailand", .scene = "intro_date_0010_thailand_6", .answers = {1}, .lines = 21},
    {.module = "date_0011_trapped", .scene = "inter_climb", .answers = {2}, .reports = true, .lines = 34},
    {.module = "date_0011_trapped", .scene = "outro_date_0011_trapped_5", .answers = {0}, .lines = 35},
    {.module = "date_0011_trapped", .scene = "outro_date_0011_trapped_5", .answers = {1}, .lines = 30},
    {.module = "date_0012_storm", .scene = "outro_date_0012_storm_5", .answers = {1}, .lines = 56},
    {.module = "date_0012_storm", .scene = "outro_date_0012_storm_5", .answers = {2}, .lines = 57},
    {.module = "date_0013_auction", .scene = "inter_preview", .answers = {0}, .reports = true, .lines = 41},
    {.module = "date_0013_auction", .scene = "inter_preview", .answers = {1}, .lines = 51},
    {.module = "date_0013_auction", .scene = "outro_date_0013_auction_4", .answers = {-1}, .lines = 12},
    {.module = "date_0013_auction", .scene = "intro_date_0013_auction_5", .lines = 40},
    {.module = "date_0013_auction", .scene = "intro_date_0013_auction_5", .finished = {"premium_0016_fratflash_1"}, .lines = 41},
    {.module = "date_0014_rio", .scene = "inter_preview", .answers = {1}, .lines = 12},
    {.module = "date_0014_rio", .scene = "inter_fight", .answers = {0, 1}, .coins = 10, .reports = true},
    {.module = "date_0014_rio", .scene = "inter_fight", .answers = {-1, 0}, .reports = true, .lines = 31},
    {.module = "date_0014_rio", .scene = "outro_date_0014_rio_5", .answers = {0}, .coins = 10},
    {.module = "date_0014_rio", .scene = "outro_date_0014_rio_5", .answers = {-1}, .lines = 21},
    {.module = "date_0014_rio", .scene = "outro_date_0014_rio_6", .answers = {1, 0}, .lines = 35},
    {.module = "date_0015_london", .scene = "inter_preview", .answers = {0}, .reports = true, .lines = 22},
    {.module = "date_0015_london", .scene = "outro_date_0015_london_5", .answers = {1}, .lines = 39},
    {.module = "date_chris", .scene = "outro_chris_1", .lines = 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Dates, Branch, testing::ValuesIn(ROWS), rowName);

// A partner's dates open one after another, in the order of their numbers, each after the chapters that it presumes
// too; Chris's first two in either order.
TEST(DateQuests, OpenInTurnForEachPartner) {
  using Follows = std::vector<std::string_view>;
  // The nesting is partner, then stage, then the modules that share a stage. The third partner,
  // for instance, has five stages, the first with two modules, so six dates in all. The fifteen
  // numbered date modules of ROWS each stand here exactly once; a date that is not entered here
  // goes unchecked by this test, so a new one needs its place in the list.
  const std::vector<std::vector<Follows>> byPartner = {
      {{"date_0001_premiere"}, {"date_0005_santamonica"}},
      {{"date_0002_pool"}, {"date_0006_formal"}},
      {{"date_0003_vegas", "date_0004_italy"},
       {"date_0008_hometown"},
       {"date_0010_thailand"},
       {"date_0012_storm"},
       {"date_0015_london"}},
      {{"date_0007_blind"}, {"date_0014_rio"}},
      {{"date_0009_masquerade"}, {"date_0011_trapped"}, {"date_0013_auction"}},
  };
  // A stage is compared only with the one before it in the same list, so a date that also waited
  // for another partner's date would fail here.
  for (const auto& stages : byPartner) {
    for (std::size_t i = 0; i < stages.size(); ++i) {
      // Modules in one stage must have the same predecessors: date_0003_vegas and date_0004_italy
      // both expect none, so neither may name the other.
      for (const std::string_view module : stages[i]) {
        const host::QuestLine* line = host::findQuestLine(module);
        // The line is dereferenced below, so an unknown module has to end the test here. The
        // modules after it then go unchecked until the name is put right.
        ASSERT_NE(line, nullptr) << module;
        // Starts empty for each module, because back_inserter only appends and would otherwise
        // carry over the dates of the module before.
        Follows dates;
        // Only dates are compared. Whatever else the line follows, such as a chapter, is dropped
        // by its prefix, so chapters can be added to a line without touching this test. The copy
        // keeps the order in which the line lists them.
        std::ranges::copy_if(line->follows, std::back_inserter(dates),
                             [](auto before) { return before.starts_with("date_"); });
        // The first stage must follow no date, and the case also keeps i - 1 from wrapping around,
        // as i is unsigned. Later stages must name the whole stage before and nothing older:
        // date_0010_thailand lists date_0008_hometown but not the two before that. Vectors compare
        // in order, so date_0008_hometown has to list date_0003_vegas ahead of date_0004_italy.
        EXPECT_EQ(dates, i == 0 ? Follows{} : stages[i - 1]) << module;
      }
    }
  }
}

// A one-step date is a line of its own, whose only step is named after its module.
TEST(DateQuests, RunOneStepDatesAsTheirFirstStep) {
  // Each name serves twice, with the date_ prefix for the module and the step, and without it for
  // the outro. For "chris" the module is date_chris, its step date_chris_1 and its scene
  // outro_chris_1, the same scene that the last row of ROWS plays.
  for (const std::string_view partner : {"addison", "chris", "ethan", "may"}) {
    const std::string module = "date_" + std::string(partner);
    const host::QuestLine* line = host::findQuestLine(module);
    // Ends the test before the null line is used; the partners after this one are then not looked
    // at.
    ASSERT_NE(line, nullptr) << module;
    const auto steps = line->allSteps();
    // An ASSERT, since steps[0] is read right after and would be out of range in an empty list. A
    // second step fails as well, because the line would no longer be a one-step date.
    ASSERT_EQ(steps.size(), 1U) << module;
    EXPECT_EQ(steps[0].id, module + "_1");
    // The outro leaves out the date_ prefix, so it cannot be built from the module name as the
    // step's id is.
    EXPECT_EQ(steps[0].outro, "outro_" + std::string(partner) + "_1");
    // With no requirement scenes, nothing has to be reported finished between the start of the
    // step and its outro.
    EXPECT_THAT(steps[0].requirements, testing::IsEmpty()) << module;
  }
}

}  // namespace
}  // namespace story
