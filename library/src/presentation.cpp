/*
 * Turns a scene's calls for dialogs, menus and challenges into host requests. Each waiting
 * function hands the host a callback from the scene's context and returns an object that the scene
 * awaits; the host's answer resumes the scene, and the awaited object converts it where a result
 * is due. A later request makes an earlier callback lapse, so each should be awaited before the
 * next is opened. The shorter dialog and menu functions only fix some parameters of showDialog and
 * showMenu.
 */
#include <qan/game_state.h>
#include <qan/presentation.h>
#include <qan/runner.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "active.h"

namespace qan {
namespace {

constexpr int NO_ANSWER = -1;
constexpr std::string_view MAP_NAME = "EDUCATION_MAP_NAME";
constexpr std::string_view NODE_INDEX = "EDUCATION_NODE_INDEX";

// Runs when the scene resumes and turns the host's answer into an index. An answer that is no
// number, or does not fit an int, becomes -1 instead of being cut down to a wrong but plausible
// choice.
int menuAnswer(const Value& answer) {
  const auto index = answer.number();
  return index && std::in_range<int>(*index) ? static_cast<int>(*index) : NO_ANSWER;
}

}  // namespace

Wait showDialog(Context& co, std::string_view characterName, std::string_view text, Position position, bool eventDialog,
                Animation animation, RewardType rewardType, int rewardAmount, std::string_view url) {
  ScriptManager& bridge = host();
  auto request = bridge.dialog();
  // An event takes no speaker, so characterName, position and animation are ignored in that case.
  if (eventDialog) {
    request->setAsEvent();
  } else {
    request->setCharacterId(characterName, toInt(position), toInt(animation));
  }
  request->setText(bridge.format(text));
  // A reward is passed on only if its type lies between coins and books and its amount is
  // positive; otherwise the request keeps its own default. The test relies on the order of the
  // RewardType values.
  if (rewardType >= REWARD_COINS && rewardType <= REWARD_BOOKS && rewardAmount > 0) {
    request->setReward(toInt(rewardType), rewardAmount);
  }
  if (!url.empty()) {
    request->setUrl(url);
  }
  // The request must be complete by now, as ownership moves to the host. The host may also answer
  // during this call; the context records that and the scene carries on once it awaits.
  bridge.showDialogState(std::move(request), co.callback());
  return {};
}

Wait showEventDialog(Context& co, std::string_view text, std::string_view url, RewardType rewardType,
                     int rewardAmount) {
  // The empty name, position and animation only fill parameters here, because the true flag makes
  // showDialog skip them.
  return showDialog(co, "", text, DIALOG_CENTER, true, ANIMATION_DEFAULT, rewardType, rewardAmount, url);
}

Wait dlg(Context& co, std::string_view characterName, std::string_view text, Position position, bool eventDialog,
         Animation animation, RewardType rewardType, int rewardAmount) {
  return showDialog(co, characterName, text, position, eventDialog, animation, rewardType, rewardAmount);
}

// Nearly every line comes through here or `narrate`; flattened, they shed the tests that their constants decide.
[[gnu::flatten]] Wait detail::speak(Context& co, std::string_view characterName, std::string_view text,
                                    Animation animation) {
  return showDialog(co, characterName, text, DIALOG_DEFAULT, false, animation);
}

Wait dlgA(Context& co, std::string_view characterName, std::string_view text, Animation animation,
          RewardType rewardType, int rewardAmount) {
  return showDialog(co, characterName, text, DIALOG_DEFAULT, false, animation, rewardType, rewardAmount);
}

[[gnu::flatten]] Wait detail::narrate(Context& co, std::string_view text, std::string_view url) {
  return showEventDialog(co, text, url);
}

Wait evt(Context& co, std::string_view text, std::string_view url, RewardType rewardType, int rewardAmount) {
  return showEventDialog(co, text, url, rewardType, rewardAmount);
}

Answer<int> showTextMenu(Context& co, std::string_view title, std::string_view choices, bool randomize,
                         std::optional<int> menuDuration) {
  return showMenu(co, host().textMenu(), title, choices, {}, {}, randomize, menuDuration, false, false, {});
}

Answer<int> showPremiumTextMenu(Context& co, std::string_view title, std::string_view choices, bool randomize) {
  // Differs from showTextMenu in passing the quest's id as choiceName and in offering no duration.
  return showMenu(co, host().textMenu(), title, choices, {}, {}, randomize, {}, false, false, getArgument("QUEST_ID"));
}

Answer<int> showImageMenu(Context& co, std::string_view title, std::string_view choices,
                          std::optional<std::string_view> choiceSpriteFrames, std::optional<std::string_view> note,
                          bool randomize, std::optional<int> menuDuration, bool showShadows, bool femaleShadow) {
  return showMenu(co, host().imageMenu(), title, choices, choiceSpriteFrames, note, randomize, menuDuration,
                  showShadows, femaleShadow, {});
}

// The common end of all menu functions; the caller chooses text or image by the request it passes
// in. Choices travel as one string, so the resulting index refers to positions in it.
Answer<int> showMenu(Context& co, std::unique_ptr<MenuRequest> menu, std::string_view title, std::string_view choices,
                     std::optional<std::string_view> choiceSpriteFrames, std::optional<std::string_view> note,
                     bool randomize, std::optional<int> menuDuration, bool showShadows, bool femaleShadow,
                     const Value& choiceName) {
  menu->setTitle(title);
  menu->setChoices(choices, choiceSpriteFrames, randomize, showShadows, femaleShadow, choiceName);
  // Note and duration are set only when given, so an absent one stays distinct from an empty note
  // or a duration of 0.
  if (note) {
    menu->setNote(*note);
  }
  if (menuDuration) {
    menu->setDuration(*menuDuration);
  }
  host().showMenuState(std::move(menu), co.callback());
  // The conversion is handed over as a function because the answer may not exist yet.
  return {co, menuAnswer};
}

Wait showQuestComplete(Context& co) {
  host().showQuestComplete(getArgument("QUEST_ID"), co.callback(), isQuestTimeBonusPassed());
  return {};
}

Wait showVmuDateComplete(Context& co) {
  return showQuestComplete(co);
}

Wait showRateGame(Context& co) {
  host().showRateGame(co.callback());
  return {};
}

Wait showFullscreenImage(std::string_view image, Context& co) {
  host().showFullscreenImage(image, co.callback());
  return {};
}

void showRingEffect() {
  host().showRingEffect();
}

// Adds the host's points to the score held since the challenge was shown: 40 and 15 give 55. An
// exception thrown here surfaces in the scene at its co_await, and ends the run with an error if
// the scene does not catch it.
int ChallengeScore::await_resume() const {
  const auto points = co.answer().number();
  // The points are checked first, so that the 64-bit sum cannot overflow. A score of 10 with
  // 2147483640 points passes that check but fails the next, as 2147483650 exceeds a 32-bit int.
  if (!points || !std::in_range<int>(*points) || !std::in_range<int>(score + *points)) {
    throw std::range_error("the challenge's points, " + co.answer().toString() + ", cannot be added to the score");
  }
  return static_cast<int>(score + *points);
}

ChallengeScore showChallenge(Context& co, int score, std::string_view topCharacterName, std::string_view topText,
                             Animation topAnimationType, std::string_view /*bottomCharacterName*/,
                             std::string_view bottomText, std::string_view bottomCorrectChoice,
                             std::string_view bottomWrongChoice1, std::string_view bottomWrongChoice2,
                             std::string_view bottomWrongChoice3) {
  // Reports missing map arguments before they are read; with "test" set the check is skipped.
  checkEnvironment({MAP_NAME, NODE_INDEX});
  const Value map = getArgument(MAP_NAME);
  const Value node = getArgument(NODE_INDEX);
  // The formatted texts are held in locals so that they outlive the host call.
  const std::string top = host().format(topText);
  const std::string bottom = host().format(bottomText);
  host().showChallenge(map, node, score, topCharacterName, top, toInt(topAnimationType), bottom, bottomCorrectChoice,
                       bottomWrongChoice1, bottomWrongChoice2, bottomWrongChoice3, co.callback());
  return {co, score};
}

void startChallenge() {
  host().showScoreBar(getArgument(MAP_NAME), getArgument(NODE_INDEX));
}

void endChallenge(int score) {
  checkEnvironment({MAP_NAME, NODE_INDEX});
  host().endChallenge(getArgument(MAP_NAME), getArgument(NODE_INDEX), score);
}

Value getHighScore() {
  checkEnvironment({MAP_NAME, NODE_INDEX});
  return host().getHighScore(getArgument(MAP_NAME), getArgument(NODE_INDEX));
}

bool isHighScore(int value) {
  checkEnvironment({"EDUCATION_HIGH_SCORE"});
  // Strictly less: with a stored high score of 50, a value of 50 does not count and 51 does.
  return getArgument("EDUCATION_HIGH_SCORE") < value;
}

}  // namespace qan
