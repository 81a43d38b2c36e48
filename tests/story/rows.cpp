/*
 * Plays one scene per Row and checks what it did. The row fills a Situation, a RecordingHost runs
 * the scene to its end, and a single pass over the recorded calls gathers totals, stored
 * properties and menu flags. Only then are these compared with the row, so the expectations
 * describe the whole run, not the order of its calls.
 */
#include "tests/story/rows.h"

#include <gmock/gmock.h>

#include "host/trace/recording_host.h"
#include "tests/story/scenes.h"

namespace host {

void PrintTo(const Property& property, std::ostream* out) {
  const char* const quote = property.value.text() ? "\"" : "";
  *out << property.prefix << '/' << property.name << " = " << quote << property.value.toString() << quote;
}

}  // namespace host

namespace story {

std::string rowName(const testing::TestParamInfo<Row>& info) {
  // The index keeps names unique, which gtest requires: several rows may share a module and scene
  // and differ only in player or answers.
  return std::string(info.param.module) + "_" + std::string(info.param.scene) + "_" + std::to_string(info.index);
}

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.module << ' ' << row.scene;
}

TEST_P(Branch, DoesWhatItsRowSays) {
  const Row& row = GetParam();
  host::Situation situation = usualSituation(row.module, row.scene);
  situation.properties = row.given;
  situation.characters["YOU"] = row.player;
  situation.finished = row.finished;
  situation.answers = row.answers;
  for (const auto& [name, value] : row.arguments) {
    situation.args[name] = value;
  }
  host::RecordingHost host(situation);
  ASSERT_TRUE(host.play());

  host::PropertyStore stored;
  int coins = 0, diamonds = 0, lines = 0, playerLines = 0;
  std::size_t menus = 0;
  std::vector<bool> shuffled;
  bool reports = false, asksForRating = false;
  std::string link;
  for (const host::Call& call : host.calls()) {
    if (const qan::Line* line = call.line()) {
      ++lines;
      playerLines += line->speaker == qan::U ? 1 : 0;
      coins += line->rewardType == qan::REWARD_COINS ? line->rewardAmount : 0;
      diamonds += line->rewardType == qan::REWARD_RINGS ? line->rewardAmount : 0;
      link += line->url;
    } else if (call.operation == "setGameStateProperty") {
      stored.set(host::prefixOf(call.value(0)), call.value(1).toString(), call.value(2));
    }
    if (const qan::Menu* menu = call.menu()) {
      // The bounds check matters because a scene may open more menus than the row answers; the
      // count is compared only after the loop.
      const bool timedOut = menus < row.answers.size() && row.answers[menus] == -1;
      EXPECT_TRUE(!timedOut || menu->duration) << "only a timed menu can run out: " << menu->title;
      shuffled.push_back(menu->randomize);
      ++menus;
    }
    reports |= call.operation == "markQuestScriptRequirementFinished";
    asksForRating |= call.operation == "showRateGame";
    EXPECT_NE(call.operation, "error") << call.value(0).toString();
  }

  // Fatal, since totals from a run with missing or spare answers would only add misleading
  // failures.
  ASSERT_EQ(menus, row.answers.size()) << "every menu needs one answer";
  if (!row.shuffled.empty()) {
    EXPECT_EQ(shuffled, row.shuffled);
  }
  EXPECT_THAT(stored.all(), testing::UnorderedElementsAreArray(row.stores));
  EXPECT_EQ(coins, row.coins);
  EXPECT_EQ(diamonds, row.diamonds);
  EXPECT_EQ(reports, row.reports);
  // Without an expected count, value_or compares the total with itself and passes; with .lines =
  // 29 it must be 29.
  EXPECT_EQ(lines, row.lines.value_or(lines));
  EXPECT_EQ(playerLines, row.playerLines.value_or(playerLines));
  EXPECT_EQ(link, row.link);
  EXPECT_EQ(asksForRating, row.asksForRating);
}

}  // namespace story
