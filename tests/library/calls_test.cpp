/*
 * Plays small scenes against a recording host and compares what reached it with written-out
 * expectations. A scene calls the library, the library calls the host, and the host writes an
 * entry or keeps the Line or Menu that it was given. Values that only the scene sees join the same
 * log through note, so their order is checked too. Tests that need the structures make a Host
 * themselves and read calls(), where entry 0 is the start of the run. Compile-time assertions
 * settle which argument types the calls accept.
 */
#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>

#include "tests/library/fixture.h"

namespace library {
namespace {

using namespace qan;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

/// Puts a result that only the scene sees into the host's log.
void note(const Value& result) {
  notifyTelemetryEvent(result.toString());
}

// Gives the entry that note leaves, so that an expectation names the result alone: noted("2") is
// "notifyTelemetryEvent 2".
std::string noted(const std::string& result) {
  return "notifyTelemetryEvent " + result;
}

TEST(Lines, CarryOnlyWhatIsGiven) {
  Host host;
  play(host, [](Context& co) -> Task {
    co_await dlgA(co, Q1, "{YOU}", ANIMATION_SURPRISED);
    co_await dlg(co, E, "placed", DIALOG_RIGHT, false, ANIMATION_YAWN, REWARD_RINGS, 5);
    co_await evt(co, "box", "https://example.com/", REWARD_COINS, 1);
    co_await dlgA(co, E, "no amount", ANIMATION_HAPPY, REWARD_COINS, 0);
    co_await dlgA(co, E, "no type", ANIMATION_HAPPY, NO_REWARD, 50);
    co_await dlgA(co, E, "unknown type", ANIMATION_HAPPY, static_cast<RewardType>(9), 50);
  });
  // Lines begin at entry 1, after the start of the run. line() is null for other entries, so the
  // index has to name a line.
  const auto line = [&](std::size_t index) { return *host.calls().at(index).line(); };
  // The text "{YOU}" arrives formatted as "Sam". FieldsAre compares the members of Line in
  // declared order, so adding or moving a member breaks these expectations.
  EXPECT_THAT(line(1), FieldsAre("{QUEST_CHAR_1}", DIALOG_DEFAULT, ANIMATION_SURPRISED, "Sam", NO_REWARD, 0, ""));
  EXPECT_THAT(line(2), FieldsAre("ETHAN", DIALOG_RIGHT, ANIMATION_YAWN, "placed", REWARD_RINGS, 5, ""));
  EXPECT_THAT(line(3), FieldsAre(std::nullopt, DIALOG_DEFAULT, ANIMATION_DEFAULT, "box", REWARD_COINS, 1,
                                 "https://example.com/"));
  // An amount of 0, an amount without a type and a type outside the enumeration end alike: the
  // host gets NO_REWARD and 0, not half of a reward.
  for (const std::size_t unpaid : {4U, 5U, 6U}) {
    EXPECT_THAT(line(unpaid), FieldsAre("ETHAN", DIALOG_DEFAULT, ANIMATION_HAPPY, testing::_, NO_REWARD, 0, ""));
  }
}

// The game's own numbers, written out: a host compares what it receives with these.
constexpr std::pair<Animation, int> ANIMATION_NUMBERS[] = {
    {ANIMATION_DEFAULT, 0},   {ANIMATION_HAPPY, 1}, {ANIMATION_SAD, 2},       {ANIMATION_ANGRY, 3},
    {ANIMATION_SURPRISED, 4}, {ANIMATION_CHEER, 5}, {ANIMATION_GIRLFLIRT, 6}, {ANIMATION_GUYFLIRT, 7},
    {ANIMATION_DANCE, 8},     {ANIMATION_LOVE, 9},  {ANIMATION_YAWN, 11}};
constexpr std::pair<Position, int> POSITION_NUMBERS[] = {
    {DIALOG_DEFAULT, 0}, {DIALOG_LEFT, 1}, {DIALOG_RIGHT, 2}, {DIALOG_CENTER, 3}};
constexpr std::pair<RewardType, int> REWARD_NUMBERS[] = {{REWARD_COINS, 1}, {REWARD_RINGS, 2}, {REWARD_BOOKS, 3}};

TEST(Lines, GiveTheHostTheGamesOwnNumbers) {
  Host host;
  play(host, [](Context& co) -> Task {
    for (const auto& [animation, number] : ANIMATION_NUMBERS) {
      co_await dlgA(co, E, "", animation);
    }
    for (const auto& [position, number] : POSITION_NUMBERS) {
      co_await dlg(co, E, "", position);
    }
    for (const auto& [type, number] : REWARD_NUMBERS) {
      // The amount must not be 0, for such a reward arrives as NO_REWARD and the number under test
      // would be lost.
      co_await dlgA(co, E, "", ANIMATION_DEFAULT, type, 1);
    }
  });
  std::vector<int> received;
  for (const Call& call : host.calls()) {
    if (const Line* line = call.line()) {
      received.push_back(static_cast<int>(line->animation));
      received.push_back(static_cast<int>(line->position));
      received.push_back(static_cast<int>(line->rewardType));
    }
  }
  // Three numbers for a line, with the tables in the order in which the scene walks them:
  // ANIMATION_YAWN gives 11, 0, 0 and DIALOG_RIGHT gives 0, 2, 0.
  std::vector<int> expected;
  for (const auto& [animation, number] : ANIMATION_NUMBERS) {
    expected.insert(expected.end(), {number, 0, 0});
  }
  for (const auto& [position, number] : POSITION_NUMBERS) {
    expected.insert(expected.end(), {0, number, 0});
  }
  for (const auto& [type, number] : REWARD_NUMBERS) {
    expected.insert(expected.end(), {0, 0, number});
  }
  EXPECT_EQ(received, expected);
}

// What a host that receives the numbers writes.
static_assert([](int received) {
  // A case label has to be a constant expression, so this compiles only while toInt can run at
  // compile time. With 11 the first case also checks the other two enumerations.
  switch (received) {
    case toInt(ANIMATION_YAWN):
      return received == 11 && toInt(DIALOG_CENTER) == 3 && toInt(REWARD_RINGS) == 2;
    default:
      return false;
  }
}(11));

// Title and choices arrive with their markup untouched, unlike the text of a line. An absent
// answer becomes -1, the same number that the host gives for the timed menu, so a scene cannot
// tell the two apart.
TEST(Menus, ReachTheHostUnformattedAndGiveItsAnswer) {
  Host host({.args = {{"QUEST_ID", "step_1"}}, .answers = {2, -1, {}}});
  const Log log = play(host, [](Context& co) -> Task {
    const int premium = co_await showPremiumTextMenu(co, "{YOU}", "a|b|[rings:10] c");
    const int timedOut = co_await showTextMenu(co, "timed", "a|b", true, 3);
    const int unanswered = co_await showImageMenu(co, "pictures", "a|b", "a.png|b.png", "");
    note(premium);
    note(timedOut);
    note(unanswered);
  });
  EXPECT_EQ(log, (Log{"{YOU}", "timed", "pictures", noted("2"), noted("-1"), noted("-1")}));

  const auto menu = [&](std::size_t index) { return *host.calls().at(index).menu(); };
  const auto none = std::nullopt;
  EXPECT_THAT(menu(1), FieldsAre("{YOU}", "a|b|[rings:10] c", none, false, false, false, Value("step_1"), none, none));
  EXPECT_THAT(menu(2), FieldsAre("timed", "a|b", none, true, false, false, Value(), none, 3));
  EXPECT_THAT(menu(3), FieldsAre("pictures", "a|b", "a.png|b.png", false, false, false, Value(), "", none));
  // The choices are cut at the bars and a leading ring price comes off the text: "[rings:10] c"
  // becomes "c" at 10, and a choice without a price gets 0.
  EXPECT_THAT(menu(1).entries(), ElementsAre(FieldsAre("a", 0), FieldsAre("b", 0), FieldsAre("c", 10)));

  Menu lastEmpty;
  lastEmpty.choices = "a|";
  EXPECT_THAT(lastEmpty.entries(), ElementsAre(FieldsAre("a", 0), FieldsAre("", 0)));
}

// Mistakes that must not compile.
template <class... Trailing>
concept SaysALine = requires(Context& co, Trailing... trailing) {
  dlg(co, E, "line", trailing...);
};
template <class... Trailing>
concept SaysAnAnimatedLine = requires(Context& co, Trailing... trailing) {
  dlgA(co, E, "line", trailing...);
};
static_assert(SaysALine<Position> && !SaysALine<Animation> && !SaysALine<RewardType> && !SaysALine<int>);
static_assert(SaysAnAnimatedLine<Animation, RewardType, int> && !SaysAnAnimatedLine<RewardType> &&
              !SaysAnAnimatedLine<Animation, Animation, int> && !SaysAnAnimatedLine<Position>);
static_assert(std::is_constructible_v<Value, const char*> && std::is_constructible_v<Value, bool> &&
              std::is_constructible_v<Value, std::int64_t>);
// Pointers convert to bool and characters to integers by the language's own rules, so without
// these exclusions such an argument could become true or a number unnoticed.
static_assert(!std::is_constructible_v<Value, int*> && !std::is_constructible_v<Value, const void*> &&
              !std::is_constructible_v<Value, void (*)()> && !std::is_constructible_v<Value, std::nullptr_t> &&
              !std::is_constructible_v<Value, char> && !std::is_constructible_v<Value, char8_t>);
// Holds when a Value can be ordered against Bound from either side; support for one operand order
// alone is not enough.
template <class Bound>
concept Orders = requires(const Value& value, Bound bound) {
  value < bound;
  value >= bound;
  bound <= value;
  bound > value;
};
template <class Other>
concept Equates = requires(const Value& value, Other other) {
  value == other;
  other != value;
};
static_assert(Orders<int> && Orders<std::int64_t> && Orders<short> && !Orders<bool> && !Orders<char> &&
              !Orders<char8_t> && !Orders<char32_t> && !Orders<wchar_t>);
static_assert(Equates<int> && Equates<bool> && Equates<const char*> && !Equates<char> && !Equates<char16_t>);
template <class Held>
concept HasText = requires(Held&& held) {
  std::forward<Held>(held).text();
};
// std::forward keeps the value category: text() works on an lvalue and is refused on a temporary,
// so a caller has to hold the Value first.
static_assert(HasText<const Value&> && !HasText<Value> && !HasText<const Value>);
// Holds when outside code can start a scene, register one, or reach both randomInt and console.
// Private members do not count, since access is part of the check.
template <class Runner>
concept GoesRoundTheLoad = requires(Runner& runner, NamedScene scene) {
  runner.start(scene);
}
|| requires(Runner& runner, NamedScene scene) {
  runner.registerScene(scene);
}
|| requires(Runner& runner) {
  runner.randomInt(1, 2);
  runner.console();
};
static_assert(!GoesRoundTheLoad<Environment>);

// The text "1" is not the number 1 and gives no bonus, nor does an absent argument.
TEST(Screens, OnlyTheNumberOneIsATimeBonus) {
  for (const auto& [achieved, bonus] : {std::pair<Value, std::string>{1, "true"}, {"1", "false"}, {{}, "false"}}) {
    const Log log = play({.args = {{"QUEST_ID", "step_1"}, {"QUEST_TIME_BONUS_ACHIEVED", achieved}}},
                         [](Context& co) -> Task { co_await showVmuDateComplete(co); });
    EXPECT_EQ(log, Log{"showQuestComplete step_1 " + bonus});
  }
}

Task challenge(Context& co) {
  startChallenge();
  const int score = co_await showChallenge(co, 3, E, "{YOU}", ANIMATION_HAPPY, A, "{YOU}", "right", "w1", "w2", "w3");
  endChallenge(score);
  note(isHighScore(score));
  note(isHighScore(score + 1));
}

// 3 points before and an answer of 2 make 5. A high score of 5 is not beaten by 5, but it is by 6.
TEST(Challenge, AddsThePointsAndNeedsMoreThanTheHighScore) {
  const Log log = play({.args = {{"EDUCATION_MAP_NAME", "map"},
                                 {"EDUCATION_NODE_INDEX", 0},
                                 {"EDUCATION_HIGH_SCORE", 5},
                                 {"scene", "s"}},
                        .answers = {2}},
                       challenge);
  EXPECT_EQ(log, (Log{"showScoreBar map 0", "showChallenge map 0 3 ETHAN Sam 1 Sam right w1 w2 w3",
                      "endChallenge map 0 5", noted("false"), noted("true")}));
}

// Absent arguments are reported, yet the challenge is still shown. The answer "many" is not a
// number, so the scene fails inside showChallenge, and neither endChallenge nor the notes leave an
// entry.
TEST(Challenge, GoesOnWithoutItsArgumentsButNotWithoutPoints) {
  const Log log = play({.scene = "s", .answers = {"many"}}, challenge);
  EXPECT_THAT(log, ElementsAre("showScoreBar (absent) (absent)", "error Missing property", "error Missing property",
                               HasSubstr("showChallenge"), HasSubstr("cannot be added to the score")));

  // A sum that no int holds fails the scene, and so do points that no int holds.
  for (const auto& [score, points] : {std::pair<int, Value>{std::numeric_limits<int>::max(), 1},
                                      {std::numeric_limits<int>::min(), -1},
                                      {0, std::int64_t{1} << 40}}) {
    // The scene's lambda captures nothing, so the score of the case travels to it as an argument.
    const Log overflowing =
        play({.args = {{"test", 1}, {"score", score}}, .answers = {points}}, [](Context& co) -> Task {
          const int before = static_cast<int>(*getArgument("score").number());
          note(co_await showChallenge(co, before, E, "", ANIMATION_HAPPY, A, "", "right", "w1", "w2", "w3"));
        });
    // Two sums go one past either end of int. The points 1 << 40, or 1099511627776, fit the host's
    // 64-bit value but not an int.
    EXPECT_THAT(overflowing, ElementsAre(HasSubstr("showChallenge"), HasSubstr("cannot be added to the score")))
        << score << " + " << points.toString();
  }
}

// The prefix is the QUEST_ID argument, so getGameProperty finds under "step_1" what the quest
// calls wrote. A stored 0 counts as present, and the checkpoint leaves no entry.
TEST(Properties, QuestPropertiesLiveUnderTheRunningStep) {
  const Log log = play({.scene = "inter_x", .args = {{"QUEST_ID", "step_1"}}}, [](Context&) -> Task {
    note(hasQuestProperty("score"));
    setQuestProperty("score", 0);
    note(hasQuestProperty("score"));
    addToQuestProperty("score", 2);
    note(getGameProperty("step_1", "score"));
    markQuestScriptRequirementFinished();
    emitPrimaryCheckpoint("unsent");
    // The body awaits nothing, and without a co_ keyword it would be a plain function that returns
    // no Task.
    co_return;
  });
  EXPECT_EQ(log, (Log{noted("false"), "setGameStateProperty step_1 score 0", noted("true"),
                      "setGameStateProperty step_1 score 2", noted("2"),
                      "markQuestScriptRequirementFinished step_1 inter_x"}));
}

// Each call leaves one entry: the stored sum or the error. Text that reads as a whole number
// counts, so "4" and -5 give -1. A sum may reach the 64-bit limit but not pass it, and text too
// large for 64 bits is refused as not a number.
TEST(Properties, AddingStoresASumOrReportsWhyNot) {
  using Limits = std::numeric_limits<std::int64_t>;
  const struct {
    Value held;
    int delta;
    const char* outcome;
  } cases[] = {
      {"4", -5, "setGameStateProperty P n -1"},
      {Limits::max() - 1, 1, "setGameStateProperty P n 9223372036854775807"},
      {{}, 1, "error Do not have game property"},
      {"TRUE", 1, "error Cannot add to property P/n: it is not a number"},
      {"99999999999999999999", 1, "error Cannot add to property P/n: it is not a number"},
      {Limits::max(), 1, "error Cannot add to property P/n: the sum is out of range"},
      {Limits::min(), -1, "error Cannot add to property P/n: the sum is out of range"},
  };
  for (const auto& [held, delta, outcome] : cases) {
    Situation situation{.args = {{"delta", delta}}};
    // An absent value must not be stored, or the host would say that it has the property and the
    // case of a missing one would go untested.
    if (!held.isAbsent()) {
      situation.properties = {{"P", "n", held}};
    }
    const Log log = play(situation, [](Context&) -> Task {
      addToGameProperty("P", "n", *getArgument("delta").number());
      co_return;
    });
    EXPECT_EQ(log, Log{outcome});
  }

  const Log log = play({.args = {{"QUEST_ID", "step_1"}}}, [](Context&) -> Task {
    addToQuestProperty("score", 1);
    co_return;
  });
  EXPECT_EQ(log, Log{"error Do not have property"});
}

TEST(Platform, IsTheArgumentSpelledExactly) {
  for (const auto& [platform, answers] : {std::pair<Value, std::string>{"IOS", "true false false"},
                                          {"GOOGLE", "false true false"},
                                          {"AMAZON", "false false true"},
                                          {"google", "false false false"},
                                          {{}, "false false false"}}) {
    const Log log = play({.args = {{"PLATFORM", platform}}}, [](Context&) -> Task {
      note(Value(isPlatformIOS()).toString() + " " + Value(isPlatformGoogle()).toString() + " " +
           Value(isPlatformAmazon()).toString());
      co_return;
    });
    EXPECT_EQ(log, Log{noted(answers)}) << platform.toString();
  }
}

// Text "1", true and an absent value are neither equal to a number nor on either side of 0. So a
// false value >= 0 does not mean that value < 0 is true, and a condition cannot be turned round
// that way.
TEST(Values, CompareOnlyWithinTheirKind) {
  EXPECT_TRUE(Value(4) >= 4 && Value(4) > 0 && Value(4) == 4 && Value("TRUE") == "TRUE");
  for (const Value& other : {Value(), Value("1"), Value(true)}) {
    EXPECT_FALSE(other == 1 || other == 0 || other >= 0 || other < 0 || other == "") << other.toString();
  }
}

// The log is compared in order: stopTutorial has to come after the eight calls that clear or
// restore things.
TEST(Tutorial, StopLiftsEverythingFirst) {
  const Log log = play({}, [](Context&) -> Task {
    tutorialStop();
    co_return;
  });
  EXPECT_EQ(log, (Log{"removeAllBuildingArrows", "clearMarkedStoreItem", "removeAllTutorialArrows", "clearProTips",
                      "showAllTutorialElements", "removeAllScriptTriggers", "enableAllTutorialElements",
                      "enableTutorialBuildTimes false", "stopTutorial"}));
}

TEST(Tutorial, TipsTapsAndCheckpointsCarryTheirFixedWords) {
  const Log log = play({}, [](Context& co) -> Task {
    tutorialAddProTip("Title", "Text", TutorialProTipLocationTypes::TOP_RIGHT);
    emitTutorialCheckpoint("01 Start");
    co_await tutorialWaitForTap(co);
  });
  EXPECT_EQ(
      log, (Log{"addProTip Title Text TOP_RIGHT NONE",
                "emitGenericTelemetryEvent checkpoint_tutorial tutorial_checkpoint 01 Start", "showFullscreenImage "}));
}

// Uses start rather than play, to read the log while the scene is suspended. The change of screen
// has no callback and the scene goes straight on to the pan; the trigger may appear only once
// settle has run the pan's callback.
TEST(Tutorial, WaitsForAPanButNotForAScreen) {
  Host host;
  Environment environment(host);
  start(environment, [](Context& co) -> Task {
    tutorialGoToState(TutorialGoToTypes::YOU_CUSTOMIZATION, false);
    co_await tutorialPanToCharacter(co, U);
    tutorialAddScriptTrigger("Alias", "next", TutorialTriggerTypes::WAIT_A_TICK);
  });
  EXPECT_EQ(host.log(), (Log{STARTED, "goToState GOTO.YOU_CUSTOMIZATION false", "panToCharacter YOU"}));
  host.settle();
  EXPECT_EQ(host.log().at(3), "addScriptTrigger Alias next WAIT_A_TICK (absent)");
}

// Answers 0 and 1 pick the first two types, and -1, the number of a menu without a choice, gives
// DIRECTOR. Only FEMALE brings the female pictures and shadow.
TEST(Tutorial, TheTypeMenuFollowsTheGenderAndFallsBackOnDirector) {
  const struct {
    const char* gender;
    int answer;
    const char* type;
    bool female;
  } cases[] = {{"FEMALE", 0, "MOVIE_STAR", true}, {"MALE", 1, "FASHIONISTA", false}, {"", -1, "DIRECTOR", false}};
  for (const auto& [gender, answer, type, female] : cases) {
    Host host({.args = {{"gender", gender}}, .answers = {answer}});
    const Log log = play(host, [](Context& co) -> Task {
      const std::string genderChoice = getArgument("gender").toString();
      const std::string_view chosen = co_await tutorialCharacterSelection(co, genderChoice);
      note(chosen);
    });
    EXPECT_EQ(log, (Log{"What do you want to be?", noted(type)}));
    const Menu& menu = *host.calls().at(1).menu();
    EXPECT_THAT(*menu.frames, testing::EndsWith(female ? "DIRECTOR_FEMALE.png" : "DIRECTOR_MALE.png"));
    EXPECT_EQ(menu.femaleShadow, female);
  }
}

Task bothQuestions(Context& co) {
  const bool keep = co_await tutorialShowConfirmCharacterDialog(co);
  const bool signedIn = co_await tutorialShowFacebookDialog("offer", co);
  note(keep);
  note(signedIn);
}

// The defaults differ: an absent answer means yes to keeping the character and no to the sign-in.
// The second run answers the opposite of both.
TEST(Tutorial, WithoutAValueTheCharacterIsKeptAndNobodySignsIn) {
  EXPECT_THAT(play({.answers = {{}, {}}}, bothQuestions),
              ElementsAre(testing::_, testing::_, noted("true"), noted("false")));
  EXPECT_THAT(play({.answers = {false, true}}, bothQuestions),
              ElementsAre(testing::_, testing::_, noted("false"), noted("true")));
}

TEST(Tutorial, ASignInAnsweredAtOnceDoesNotWait) {
  struct SignedIn : Host {
    SignedIn() : Host({.answers = {false}}) {}
    // Returning true says that the player is signed in already. The callback is dropped uncalled,
    // so a scene that waited for it would not reach its end. Nothing is recorded here, hence no
    // entry in the log.
    bool showFacebookDialog(std::string_view, Callback) override { return true; }
  } host;
  EXPECT_EQ(play(host, bothQuestions), (Log{"showConfirmCharacterDialog", noted("false"), noted("true")}));
}

}  // namespace
}  // namespace library
