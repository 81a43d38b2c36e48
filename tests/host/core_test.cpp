/*
 * Exercises the host that stands in for the game: stored properties, placeholder text, quest
 * tables, the module catalogue and the traces of played scenes. Small cases are built by hand,
 * while the checks on names and requirements walk the real quest tables, so a bad table entry
 * fails them as surely as a bad function. Scenes are judged by the calls they make, either read
 * from a RecordingHost or parsed from the JSON that traceSituations writes, one array for each
 * situation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <qan/environment.h>
#include <qan/qan.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "host/characters.h"
#include "host/modules.h"
#include "host/placeholders.h"
#include "host/properties.h"
#include "host/quests.h"
#include "host/trace/recording_host.h"
#include "host/trace/trace.h"
#include "scenes/catalogue.h"

namespace host {
namespace {

using nlohmann::json;
using qan::Value;
using Log = std::vector<std::string>;

// Text comes back as a number only if all of it is a whole number that fits. "-4" does; "1.5",
// "4x" and " 4" stay text, and so does 9223372036854775808, one more than a signed 64-bit integer
// can hold.
TEST(PropertyStore, ReadsDigitTextBackAsItsNumberAndNothingElse) {
  const std::pair<Value, Value> cases[] = {
      {"0", 0},     {"11", 11},     {"-4", -4},   {7, 7},     {"", ""},
      {"4x", "4x"}, {"1.5", "1.5"}, {" 4", " 4"}, {"-", "-"}, {"9223372036854775808", "9223372036854775808"},
  };
  PropertyStore store;
  for (const auto& [written, read] : cases) {
    store.set("step_1", "name", written);
    EXPECT_TRUE(store.has("step_1", "name"));
    EXPECT_EQ(store.get("step_1", "name"), read) << written.toString();
  }
  EXPECT_FALSE(store.has("STEP_1", "name"));
  // Joined together, both pairs of keys spell "step_1name". A store that merely glued its keys
  // would find the last value here instead of nothing.
  EXPECT_TRUE(store.get("step_1n", "ame").isAbsent());
}

// A value that looks like a placeholder is left alone: {YOU} becomes {FRIEND} and does not go on
// to become Kit. In {{FRIEND}} only the inner pair is replaced, which gives {Kit}. An unknown name
// and an unclosed brace stay as written.
TEST(Placeholders, AreFilledInOnePass) {
  const Placeholders values = {{"YOU", "{FRIEND}"}, {"FRIEND", "Kit"}};
  EXPECT_EQ(fillPlaceholders("{YOU} & {{FRIEND}}, {NOBODY} {", values), "{FRIEND} & {Kit}, {NOBODY} {");
}

TEST(QuestLine, PicksAVariantFromTheStoredKey) {
  const QuestLine line{.module = "prim_0099_test",
                       .title = "Test",
                       .lastStep = 2,
                       .stem = "prim_0099",
                       .requirements = {{.step = 2, .scene = "inter_PAY", .words = "Pay", .variant = "PAY"}},
                       .variants = {{2, "PAY", {"P", "CHOICE", "PAY"}}, {2, "BEG", {"P", "CHOICE", "BEG"}}},
                       .timeBonuses = {{2, std::chrono::seconds(90)}},
                       .slotKinds = {{.step = 2, .variant = "PAY", .slot = 3, .role = {.type = "AGENT"}},
                                     {.step = 1, .slot = 1, .role = {.type = "MODEL"}},
                                     {.step = 1, .slot = 2, .role = {.gender = "MALE", .joins = true}}}};
  PropertyStore store;
  // With nothing stored, the first variant listed for the step, PAY, is taken. The id is built on
  // the module name and the scene names on the stem. The roles are left open here and checked
  // further down.
  EXPECT_THAT(line.step(2, store),
              testing::FieldsAre("prim_0099_test_PAY", 2, "intro_prim_0099_PAY", testing::ElementsAre("inter_PAY"),
                                 "outro_prim_0099_PAY", std::optional(std::chrono::seconds(90)), testing::_));
  // BEG loses the requirement, which is tied to PAY, but keeps the 90 seconds, which are tied to
  // the step alone. Step 1 has no variants, so its id ends in its number.
  store.set("P", "CHOICE", "BEG");
  EXPECT_EQ(line.step(2, store).id, "prim_0099_test_BEG");
  EXPECT_THAT(line.step(2, store).requirements, testing::IsEmpty());
  EXPECT_EQ(line.step(2, store).bonusWindow, std::chrono::seconds(90));
  EXPECT_EQ(line.step(1, store).id, "prim_0099_test_1");
  EXPECT_EQ(line.step(1, store).bonusWindow, std::nullopt);
  const auto role = [](const Role& asked) { return std::tuple(asked.type, asked.gender, asked.joins); };
  using Asked = std::tuple<std::string_view, std::string_view, bool>;
  store.set("P", "CHOICE", "PAY");
  // Slots count from 1, so slot 3 is the last of the three roles. Its AGENT belongs to PAY and
  // disappears under BEG, while the kinds of step 1 name no variant and hold under both.
  EXPECT_THAT(line.step(2, store).roles, testing::ElementsAre(testing::ResultOf(role, Asked{"", "", false}),
                                                              testing::ResultOf(role, Asked{"", "", false}),
                                                              testing::ResultOf(role, Asked{"AGENT", "", false})));
  store.set("P", "CHOICE", "BEG");
  EXPECT_THAT(line.step(2, store).roles, testing::Each(testing::ResultOf(role, Asked{"", "", false})));
  EXPECT_THAT(line.step(1, store).roles, testing::ElementsAre(testing::ResultOf(role, Asked{"MODEL", "", false}),
                                                              testing::ResultOf(role, Asked{"", "MALE", true}),
                                                              testing::ResultOf(role, Asked{"", "", false})));
}

TEST(QuestLine, NamesAreUniqueAndReferToKnownLines) {
  // One set for modules and titles across all families, so a title may not repeat another line's
  // module name either.
  std::set<std::string_view> names;
  for (const Family& family : questFamilies()) {
    for (const QuestLine& line : family.lines) {
      SCOPED_TRACE(line.module);
      EXPECT_TRUE(names.insert(line.module).second);
      EXPECT_TRUE(names.insert(line.title).second) << line.title;
      for (const std::string_view before : line.follows) {
        EXPECT_TRUE(findQuestLine(before)) << before;
      }
      EXPECT_TRUE(line.excludes.empty() || findQuestLine(line.excludes));
      // A time bonus starts when the intro that announces it ends.
      for (const TimeBonus& bonus : line.timeBonuses) {
        // The empty store makes step() choose its default variant, so that is the intro looked up.
        EXPECT_TRUE(hasScene(line.module, line.step(bonus.step, {}).intro)) << bonus.step;
        EXPECT_GT(bonus.window.count(), 0);
      }
      // A slot's type is a friend's and its gender a character's, in a step and a variant that the line has.
      for (const SlotKind& kind : line.slotKinds) {
        const Role& asked = kind.role;
        EXPECT_TRUE(asked.type.empty() || !wordFor(asked.type).empty()) << asked.type;
        EXPECT_TRUE(asked.gender.empty() || std::ranges::count(GENDERS, asked.gender) == 1) << asked.gender;
        EXPECT_TRUE(asked.asksAnything()) << kind.step << " " << kind.slot;
        // The friend of a slot of an earlier step of the line.
        EXPECT_TRUE(asked.sameAs.step == 0 ||
                    (asked.sameAs.step >= line.firstStep && asked.sameAs.step < kind.step && asked.sameAs.slot >= 1 &&
                     asked.sameAs.slot <= static_cast<int>(QUEST_SLOTS)))
            << kind.step << " " << kind.slot;
        // An assertion that stops the test, because the slot less one is used as an index below,
        // and slot 0 would wrap around to a huge number.
        ASSERT_TRUE(kind.slot >= 1 && kind.slot <= static_cast<int>(QUEST_SLOTS)) << kind.slot;
        const auto steps = line.allSteps();
        const auto slot = static_cast<std::size_t>(kind.slot - 1);
        // Variants of a step share its number, so it is enough that one of them carries the role.
        EXPECT_TRUE(std::ranges::any_of(
            steps, [&](const Step& step) { return step.number == kind.step && step.roles[slot] == asked; }))
            << kind.step << " " << kind.slot;
      }
    }
  }
}

// Every requirement is named in words of its own, different from the others of its step, and every preview alike, as
// the quest log's button for one reads.
TEST(QuestLine, NamesEveryRequirementAndEveryPreviewAlike) {
  for (const Family& family : questFamilies()) {
    for (const QuestLine& line : family.lines) {
      for (const Step& step : line.allSteps()) {
        // Made afresh for each step, so two steps may use the same words.
        std::set<std::string> names;
        for (const std::string_view scene : step.requirements) {
          const std::string name = line.requirementName(scene);
          EXPECT_NE(name, "A scene to play") << scene;
          EXPECT_TRUE(names.insert(name).second) << step.id << ": " << name;
          const bool preview = scene.find("preview") != std::string_view::npos || line.buttonOf(scene) == "Preview!";
          // Works both ways: a preview must read "Preview!" and nothing else may. As names are
          // unique within a step, a step can hold one preview at most.
          EXPECT_EQ(preview, name == "Preview!") << line.module << " " << scene << ": " << name;
        }
      }
    }
  }
}

// Takes one situation per line and returns one parsed trace per line. The flag is the result
// expected of traceSituations, true when every situation was played. A mismatch is reported but
// the traces are still returned, so the caller's own checks run too.
std::vector<json> traces(const std::string& situations, bool allPlayed) {
  std::istringstream in(situations);
  std::stringstream out;
  EXPECT_EQ(traceSituations(in, out), allPlayed);
  std::vector<json> lines;
  for (std::string line; std::getline(out, line);) {
    lines.push_back(json::parse(line));
  }
  return lines;
}

TEST(Catalogue, ReportsAnUnknownModuleAndRunsNothing) {
  RecordingHost host({.scene = "inter_meeting"});
  qan::Environment environment(host);
  EXPECT_FALSE(scenes::load(environment, "prim_0001"));
  ASSERT_EQ(host.calls().size(), 1U);
  EXPECT_EQ(host.calls()[0].operation, "error");
  EXPECT_EQ(host.calls()[0].value(0), "Unknown module: prim_0001");
}

TEST(Catalogue, NamesTheNearestModulesToAnUnknownOneAndATitleForEach) {
  // Names that merely take few edits to reach, being short, are left out, and so is a nearest that holds little of what
  // was typed.
  using Modules = std::vector<std::string_view>;
  // Asks for up to three names but may get fewer: "hometwn" has two near enough, and "zzz" none.
  for (const auto& [typed, near] : {
           std::pair<std::string_view, Modules>{"vegas", {"date_0003_vegas"}},
           {"vegass", {"date_0003_vegas"}},
           {"prim_brunch", {"prim_0001_brunch"}},
           {"hometwn", {"date_0008_hometown", "prim_0004_homecoming"}},
           {"zzz", {}},
           {"nosuch", {}},
           {"nosuchmodule", {}},
       }) {
    EXPECT_EQ(nearestModules(typed, 3), near) << typed;
  }
  // Only the nearest name is fixed; the second may be any module.
  EXPECT_THAT(nearestModules("prim_0001brunch", 2), testing::ElementsAre("prim_0001_brunch", testing::_));
  EXPECT_THAT([] { scenesOf("nosuch"); },
              testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Unknown module: nosuch.")));
  EXPECT_THAT([] { scenesOf("prim_0001brunch"); },
              testing::ThrowsMessage<std::invalid_argument>(testing::AllOf(
                  testing::StartsWith("Unknown module: prim_0001brunch. Did you mean prim_0001_brunch, "),
                  testing::EndsWith("?"))));
  for (const scenes::Module& module : scenes::modules()) {
    EXPECT_FALSE(moduleTitle(module.name).empty()) << module.name;
  }
}

TEST(Trace, RecordsRequestsAndStopsWhereTheAnswersRunOut) {
  const std::string situation = R"({"module": "prim_0001_brunch", "scene": "inter_power_brunch", )"
                                R"("args": {"YOU": "Sam", "QUEST_ID": "step_7"}, "answers": )";
  // The same scene twice, once with an answer for its menu and once with none.
  const auto lines = traces(situation + "[0]}\n" + situation + "[]}\n", true);
  ASSERT_EQ(lines.size(), 2U);

  json played = lines[0];
  // Drops the wording, so that the comparison rests on the order of the calls and their settings.
  // A line that held nothing but text is left as an empty object.
  for (json& call : played) {
    for (const char* words : {"text", "title", "choices"}) {
      if (call[1].is_object()) {
        call[1].erase(words);
      }
    }
  }
  EXPECT_EQ(json(played.end() - 6, played.end()), json::parse(R"([
      ["showMenuState", {"randomize": false, "duration": 3}],
      ["showDialogState", {"speaker": "YOU", "position": 0, "animation": 1, "reward": [1, 20]}],
      ["showDialogState", {}],
      ["showDialogState", {"speaker": "LISA", "position": 0, "animation": 2}],
      ["markQuestScriptRequirementFinished", "step_7", "inter_power_brunch"],
      ["setRunningScript", false]])"));
  // With no answer to give, the menu is the last call recorded.
  EXPECT_EQ(lines[1].back()[0], "showMenuState");
}

// A question takes the next answer even when the scene went on past it, and with none left the trace ends at it.
TEST(Trace, EndsAtAQuestionThatTheSceneDidNotWaitOn) {
  // Without an answer only "on" is spoken, and that line is the last call. With one, both lines
  // are spoken and the scene closes normally.
  for (const auto& [answers, spoken] : {std::pair{std::vector<Value>{}, Log{"on"}}, {{false}, {"on", "and on"}}}) {
    RecordingHost host({.answers = answers});
    qan::Environment environment(host);
    environment.load([] {
      qan::runSequence({"goes_on", [](qan::Context& co) -> qan::Task {
                          // Hands over a callback without awaiting it, so the scene moves on to
                          // its first line while the question is still open.
                          qan::tutorialGoToState("SCREEN", false, co.callback());
                          co_await qan::dlg(co, qan::U, "on");
                          co_await qan::dlg(co, qan::U, "and on");
                        }});
    });
    host.settle();
    Log lines;
    for (const Call& call : host.calls()) {
      if (call.line()) {
        lines.push_back(call.line()->text);
      }
    }
    EXPECT_EQ(lines, spoken);
    EXPECT_EQ(host.calls().back().operation, answers.empty() ? "showDialogState" : "setRunningScript");
  }
}

TEST(Trace, RejectsWhatIsNoSituationAndGoesOn) {
  const std::string known = R"({"module": "prim_0001_brunch")";
  // Each entry fails in its own way: broken JSON, JSON of the wrong shape, an unknown module, or a
  // field with a bad value. 18446744073709551615 is too large for a signed 64-bit integer, and the
  // last entry nests 100,000 brackets deep.
  const std::vector<std::string> bad = {
      "",
      "not json \xff",
      "[1]",
      "{}",
      R"({"module": "nope"})",
      known + R"(, "answers": [1.5]})",
      known + R"(, "answers": [18446744073709551615]})",
      known + R"(, "properties": [["too", "short"]]})",
      known + R"(, "characters": {"YOU": 3}})",
      known + R"(, "args": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
  };
  for (const std::string& line : bad) {
    // A good situation follows each bad one, so two traces must come back: the rejection, then a
    // normal answer showing that the bad line did not stop the run.
    const auto lines = traces(line + "\n" + known + R"(, "args": {"test": "inter_meeting"}})", false);
    ASSERT_EQ(lines.size(), 2U) << line;
    EXPECT_EQ(lines[0][0][0], "rejected") << line;
    EXPECT_EQ(lines[1], json::parse(R"([["setArgument", "test_result", 1]])"));
  }
}

}  // namespace
}  // namespace host
