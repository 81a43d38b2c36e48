/*
 * Checks how an Environment loads modules, picks a scene by name, and runs it as a coroutine that
 * stops at host requests and goes on through their callbacks. A load returns when its scene first
 * suspends; after that the test drives the run, by settle or by calling the kept callbacks itself.
 * The cases cover overlapping runs, failing scenes and hosts, callbacks called twice, early or too
 * late, and seeded random numbers.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "tests/library/fixture.h"

namespace library {
namespace {

using namespace qan;

Task twoLines(Context& co) {
  co_await dlg(co, U, "one");
  co_await dlg(co, U, "two");
}

Task silent(Context&) {
  co_return;
}

// Registration comes first because runOpt looks up the "scene" argument among the registered
// names.
void loadModule() {
  registerScenes({QAN_SCENE(twoLines), QAN_SCENE(silent)});
  checkEnvironment({"YOU", "QUEST_ID"});
  runOpt();
}

TEST(Runner, LoadsAModuleUnderEachKindOfArguments) {
  // False and a missing argument both count as missing, while 0 and empty text count as set.
  // Missing arguments are reported before the start but do not prevent it. In test mode the lookup
  // result is written to an argument and no scene runs, so there is no start entry.
  const struct {
    const char* what;
    Situation::Arguments args;
    Log log;
    const char* console;
  } cases[] = {
      {"the load returns at the first suspension",
       {{"scene", "twoLines"}, {"YOU", "Sam"}, {"QUEST_ID", "q"}},
       {STARTED, "one"},
       ""},
      {"0 and empty text are set", {{"scene", "silent"}, {"YOU", ""}, {"QUEST_ID", 0}}, {STARTED, STOPPED}, ""},
      {"missing arguments stop nothing",
       {{"scene", "silent"}, {"YOU", false}},
       {"error Missing property", "error Missing property", STARTED, STOPPED},
       "Missing\tYOU\nMissing\tQUEST_ID\n"},
      {"an unknown scene",
       {{"scene", "nope"}, {"YOU", "Sam"}, {"QUEST_ID", "q"}},
       {"error Unknown scene"},
       "UNKNOWN SCENE\tnope\n"},
      {"no scene",
       {{"YOU", "Sam"}, {"QUEST_ID", "q"}},
       {"error Missing 'scene' property", "error Unknown scene"},
       "UNKNOWN SCENE\t(absent)\n"},
      {"test mode finds a scene", {{"test", "twoLines"}}, {"setArgument test_result 1"}, ""},
      {"test mode misses one",
       {{"test", "nope"}, {"test_file", "module"}},
       {"setArgument test 0"},
       "UNKNOWN TEST SCENE\tnope\tmodule\n"},
  };
  for (const auto& [what, args, log, console] : cases) {
    SCOPED_TRACE(what);
    Host host({.args = args});
    std::ostringstream printed;
    Environment environment(host, printed);
    environment.load(loadModule);
    EXPECT_EQ(host.log(), log);
    EXPECT_EQ(printed.str(), console);
  }
}

// The second load binds the name to silent and then runs a table that still pairs it with the
// two-line scene. The log holds no line, so the registration won over the table.
TEST(Runner, RunsTheLastRegistrationOfANameWhateverTheTableSays) {
  Host host({.scene = "twoLines", .args = {{"test", 1}}});
  Environment environment(host);
  environment.load([] { registerScenes({QAN_SCENE(twoLines)}); });
  environment.load([] {
    registerScenes({{"twoLines", silent}});
    runScene({QAN_SCENE(twoLines)});
  });
  EXPECT_EQ(host.log(), (Log{STARTED, STOPPED}));
}

TEST(Runner, SendsTheTelemetryNoticeOnlyForASceneThatItFound) {
  for (const auto& [scene, log] : {std::pair{"twoLines", Log{STARTED, "one", "notifyTutorialTelemetryScript twoLines"}},
                                   std::pair{"nope", Log{"error Unknown scene"}}}) {
    Host host({.scene = scene});
    std::ostringstream console;
    Environment environment(host, console);
    environment.load([] {
      registerScenes({QAN_SCENE(twoLines)});
      runSceneWithTelemetryEvent();
    });
    EXPECT_EQ(host.log(), log);
  }
}

// check reports its message when the value holds, not when it fails: false and absent stay quiet,
// and 0 is reported.
TEST(Runner, ReportsNeverStopAScene) {
  const Log log = play({}, [](Context&) -> Task {
    check(false, "false");
    check({}, "absent");
    check(0, "zero holds");
    setCharacterDialogPos(E, DIALOG_LEFT);
    co_return;
  });
  EXPECT_EQ(log, (Log{"error zero holds", "setArgument dlg.pos.ETHAN 1"}));
}

Task aroundTwoLines(Context& co) {
  co_await silent(co);
  co_await twoLines(co);
  co_await dlg(co, U, "after");
}

TEST(Sequence, OverlappingRunsEachResumeInsideTheirOwnHelpers) {
  Host host;
  Environment environment(host);
  start(environment, aroundTwoLines);
  start(environment, twoLines, "later");
  // co() gives the run started last, not the one that waits longest.
  EXPECT_EQ(environment.co()->sceneName(), "later");

  for (const std::size_t line : {0U, 2U, 3U, 1U, 4U}) {
    // Calls a copy, because the resumed scene may add to host.lines and move the callback while it
    // is running.
    Callback(host.lines.at(line))();
  }
  EXPECT_EQ(host.log(), (Log{STARTED, "one", STARTED, "one", "two", "after", STOPPED, "two", STOPPED}));
  EXPECT_EQ(environment.co(), nullptr);
}

Task failAfterALine(Context& co) {
  co_await dlg(co, U, "one");
  throw std::runtime_error("the set fell over");
}

TEST(Sequence, AFailureIsReportedAndTheRunStillStops) {
  const Log nested = play({}, [](Context& co) -> Task {
    co_await failAfterALine(co);
    co_await dlg(co, U, "never");
  });
  EXPECT_EQ(nested, (Log{"one", "error Scene scene_under_test failed: the set fell over"}));

  // Without a co_ keyword this lambda is a plain function, so it throws before any Task exists.
  // That has to be reported like a failure inside a coroutine, and 7 carries no message.
  const Log atOnce = play({}, [](Context&) -> Task { throw 7; });
  EXPECT_EQ(atOnce, Log{"error Scene scene_under_test failed: unknown exception"});
}

// A line between a screen's request and the wait for it makes the screen's callback lapse: nothing can resume the wait.
TEST(Sequence, AWaitWithNoRequestOpenFailsTheSceneInsteadOfHanging) {
  const Scene misuses[] = {
      [](Context& co) -> Task {
        const Callback left = co.callback();
        tutorialGoToState("SCREEN", false, left);
        co_await dlg(co, U, "meanwhile");
        co_await co.suspend();
        co_await dlg(co, U, "never");
      },
      [](Context& co) -> Task {
        auto left = tutorialGoToStateAndWait(co, "SCREEN", false);
        co_await dlg(co, U, "meanwhile");
        co_await left;
        co_await dlg(co, U, "never");
      },
  };
  for (const Scene misuse : misuses) {
    // The answer goes to the screen's lapsed callback and has no effect. The line's callback then
    // resumes the scene, which fails at its wait.
    const Log log = play({.answers = {false}}, misuse);
    EXPECT_THAT(log, testing::ElementsAre("goToState SCREEN false", "meanwhile",
                                          testing::StartsWith("error Scene scene_under_test failed: it waits")));
  }

  // The same wait with its request still open goes on once the player leaves the screen.
  const Log kept = play({.answers = {false}}, [](Context& co) -> Task {
    co_await dlg(co, U, "before");
    const Value backedOut = co_await tutorialGoToStateAndWait(co, "SCREEN", false);
    co_await dlg(co, U, backedOut == false ? "left" : "backed out");
  });
  EXPECT_EQ(kept, (Log{"before", "goToState SCREEN false", "left"}));
}

// The formatter throws before a line is shown, and reporting that throws as well. Neither may
// escape to the caller, and the run must still be stopped, or play would complain.
TEST(Sequence, AHostThatThrowsGetsNothingThrownBack) {
  struct : Host {
    std::string format(std::string_view) override { throw std::runtime_error("no formatter"); }
    void error(std::string_view) override { throw std::runtime_error("no log either"); }
  } host;
  EXPECT_EQ(play(host, twoLines), Log{});
}

TEST(Callbacks, ASecondCallDoesNothing) {
  Host host;
  Environment environment(host);
  start(environment, twoLines);
  const Callback first = host.lines.at(0);
  first();
  first();
  EXPECT_EQ(host.log(), (Log{STARTED, "one", "two"}));

  const Callback last = host.lines.at(1);
  last();
  last();
  EXPECT_EQ(host.log(), (Log{STARTED, "one", "two", STOPPED}));
}

// The host answers while showMenu is still running. The first answer counts and the second is
// ignored, and the scene may go on only after showMenu has returned, which wentOn checks through
// inside.
TEST(Callbacks, AnEarlyCallTakesEffectOnceItsRequestHasReturned) {
  struct : Host {
    void showMenu(Menu, Callback done) override {
      inside = true;
      done(2);
      done(1);
      inside = false;
    }
    void notifyTelemetryEvent(std::string_view) override { wentOn += inside ? 0 : 1; }
    bool inside = false;
    int wentOn = 0;
  } host;
  // Far more rounds than the stack could hold, were each resumed from inside the last.
  play(host, [](Context& co) -> Task {
    for (int round = 0; round < 100'000; ++round) {
      const int answer = co_await showTextMenu(co, "", "a|b|c");
      co_await silent(co);
      if (answer == 2) {
        notifyTelemetryEvent("");
      }
    }
  });
  EXPECT_EQ(host.wentOn, 100'000);
}

// Watches the object without owning it, so it expires when the frame of the suspended helper is
// freed.
std::weak_ptr<int> heldByScene;

Task holdSomething(Context& co) {
  const auto held = std::make_shared<int>();
  heldByScene = held;
  co_await twoLines(co);
}

TEST(Callbacks, MayOutliveTheEnvironmentWhichFreesItsSuspendedScenes) {
  Host host;
  std::optional<Environment> environment(std::in_place, host);
  start(*environment, [](Context& co) -> Task { co_await holdSomething(co); });
  EXPECT_FALSE(heldByScene.expired());

  environment.reset();
  EXPECT_TRUE(heldByScene.expired());
  // The callback of "one" is still queued although its environment is gone. Calling it must do
  // nothing, so neither "two" nor a stop appears.
  host.settle();
  EXPECT_EQ(host.log(), (Log{STARTED, "one"}));
}

// The modules are lambdas without captures, so they hand over their numbers through this global;
// its size sets how many are drawn.
std::vector<int> drawn(60);

TEST(Random, CoversItsRangeAndRepeatsForASeed) {
  const auto draw = [](std::uint32_t seed, void (*module)()) {
    Host host;
    Environment environment(host);
    // The seed has to be set before the load, since the module draws its numbers during it.
    environment.seed(seed);
    environment.load(module);
    return drawn;
  };
  const auto fromOneToThree = [] { std::ranges::generate(drawn, [] { return randomInt(1, 3); }); };
  const auto draws = draw(1, fromOneToThree);
  EXPECT_EQ(std::set(draws.begin(), draws.end()), (std::set{1, 2, 3}));
  EXPECT_EQ(draws, draw(1, fromOneToThree));
  EXPECT_NE(draws, draw(2, fromOneToThree));

  const auto fromSevenToSeven = [] { std::ranges::generate(drawn, [] { return randomInt(7, 7); }); };
  EXPECT_EQ(draw(3, fromSevenToSeven), std::vector<int>(60, 7));
}

}  // namespace
}  // namespace library
