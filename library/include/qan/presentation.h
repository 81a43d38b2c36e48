// What a scene shows the player. A call that takes the context is awaited, and returns when the player is done.

#pragma once

#include <qan/constants.h>
#include <qan/context.h>
#include <qan/value.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace qan {

class MenuRequest;

// ---- Lines. The host fills their placeholders. A reward needs a type and an amount above 0; an empty link is none.

Wait showDialog(Context& co, std::string_view characterName, std::string_view text, Position position = DIALOG_DEFAULT,
                bool eventDialog = false, Animation animation = ANIMATION_DEFAULT, RewardType rewardType = NO_REWARD,
                int rewardAmount = 0, std::string_view url = {});
Wait showEventDialog(Context& co, std::string_view text, std::string_view url = {}, RewardType rewardType = NO_REWARD,
                     int rewardAmount = 0);

/// A character's line.
Wait dlg(Context& co, std::string_view characterName, std::string_view text, Position position = DIALOG_DEFAULT,
         bool eventDialog = false, Animation animation = ANIMATION_DEFAULT, RewardType rewardType = NO_REWARD,
         int rewardAmount = 0);

/// A character's line with an animation.
Wait dlgA(Context& co, std::string_view characterName, std::string_view text, Animation animation = ANIMATION_DEFAULT,
          RewardType rewardType = NO_REWARD, int rewardAmount = 0);

/// A narration box.
Wait evt(Context& co, std::string_view text, std::string_view url = {}, RewardType rewardType = NO_REWARD,
         int rewardAmount = 0);

// The same three for literals. GCC keeps every string_view argument in the coroutine's frame, which would double the
// code of each of the story's lines and make its frames ten times the size.
namespace detail {
Wait speak(Context& co, std::string_view characterName, std::string_view text, Animation animation);
Wait narrate(Context& co, std::string_view text, std::string_view url);

/// Inlined, this measures a literal at compile time, even in code that is built for size.
[[gnu::always_inline]] inline std::string_view measured(const char* text) {
  return {text, std::strlen(text)};
}
}  // namespace detail

[[gnu::always_inline]] inline Wait dlgA(Context& co, const char* characterName, const char* text, Animation animation) {
  return detail::speak(co, detail::measured(characterName), detail::measured(text), animation);
}
[[gnu::always_inline]] inline Wait dlg(Context& co, const char* characterName, const char* text) {
  return dlgA(co, characterName, text, ANIMATION_DEFAULT);
}
[[gnu::always_inline]] inline Wait evt(Context& co, const char* text, const char* url) {
  return detail::narrate(co, detail::measured(text), detail::measured(url));
}

// ---- Menus. Entries are parted by '|'. The answer is an index from 0 in the written order, or -1 on a time-out.

Answer<int> showTextMenu(Context& co, std::string_view title, std::string_view choices, bool randomize = false,
                         std::optional<int> menuDuration = {});

/// An entry that begins with "[rings:N]" costs N diamonds, which the host charges.
Answer<int> showPremiumTextMenu(Context& co, std::string_view title, std::string_view choices, bool randomize = false);

Answer<int> showImageMenu(Context& co, std::string_view title, std::string_view choices,
                          std::optional<std::string_view> choiceSpriteFrames, std::optional<std::string_view> note = {},
                          bool randomize = false, std::optional<int> menuDuration = {}, bool showShadows = false,
                          bool femaleShadow = false);

/// Fills in a request that the host made, and hands it over.
Answer<int> showMenu(Context& co, std::unique_ptr<MenuRequest> menu, std::string_view title, std::string_view choices,
                     std::optional<std::string_view> choiceSpriteFrames, std::optional<std::string_view> note,
                     bool randomize, std::optional<int> menuDuration, bool showShadows, bool femaleShadow,
                     const Value& choiceName);

// ---- Screens

/// The quest-complete screen of the running step.
Wait showQuestComplete(Context& co);
/// The same screen, as the one-step dates call it.
Wait showVmuDateComplete(Context& co);
Wait showRateGame(Context& co);
Wait showFullscreenImage(std::string_view image, Context& co);
/// Starts the diamond collection effect without waiting for it.
void showRingEffect();

// ---- The education challenge, at the arguments EDUCATION_MAP_NAME and EDUCATION_NODE_INDEX

/// Awaited, gives the score plus the points that the host reports.
struct [[nodiscard]] ChallengeScore : std::suspend_always {
  ChallengeScore(const Context& context, int before) : co(context), score(before) {}
  int await_resume() const;

  const Context& co;
  int score;
};

ChallengeScore showChallenge(Context& co, int score, std::string_view topCharacterName, std::string_view topText,
                             Animation topAnimationType, std::string_view bottomCharacterName,
                             std::string_view bottomText, std::string_view bottomCorrectChoice,
                             std::string_view bottomWrongChoice1, std::string_view bottomWrongChoice2,
                             std::string_view bottomWrongChoice3);
void startChallenge();
void endChallenge(int score);
Value getHighScore();
/// Whether the value beats the argument EDUCATION_HIGH_SCORE; false when that is missing.
bool isHighScore(int value);

}  // namespace qan
