// All that the stand-in remembers of one player's game.

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/characters.h"
#include "host/properties.h"
#include "host/quests.h"

namespace host::terminal {

inline constexpr std::string_view TUTORIAL_MODULE = "tutorial_start";

/// The player or a friend.
struct Character {
  std::string name;
  std::string referenceName;
  Traits traits;

  friend bool operator==(const Character&, const Character&) = default;
};

/// What kind of friend a character is: the type that their type reference name names, or else their own.
std::string_view typeOf(const Character& character);

struct Game {
  Character player{"Sam", qan::U, {}};
  std::vector<Character> friends;  ///< In order of recruitment: the tutorial's two classmates come first.
  std::int64_t cash = 0;
  std::int64_t diamonds = 500;  ///< Enough for every priced choice in the story.
  PropertyStore properties;

  std::string resumePoint = "tutorial_start";  ///< Empty once the tutorial is over.
  std::string unheardEvent;                    ///< It has happened, and the tutorial has yet to react to it.

  std::set<std::string, std::less<>> finishedSteps;
  std::set<std::string, std::less<>> finishedScenes;                ///< Of steps under way, as "<step id>/<scene>".
  std::map<std::string, std::int64_t, std::less<>> bonusDeadlines;  ///< By step id, in seconds of the system clock.
  /// By step id, of the steps of lines under way: the friends in its slots, so that its outro has the cast of its
  /// intro, and the line's later steps go on with them.
  std::map<std::string, std::vector<std::size_t>, std::less<>> slotHolders;
  /// By step id, of steps collected whose outro has yet to end: whether the player collected the step in time.
  std::map<std::string, bool, std::less<>> collectedInTime;

  /// Whether nothing has been played or chosen yet: the game is as a new game is.
  bool isNew() const { return *this == Game(); }

  /// The player or a friend; null if neither has that reference name.
  Character* find(std::string_view referenceName);

  /// Adds a friend under a name that neither the player nor another friend has.
  const Character& recruit(std::string_view referenceName, Traits traits);
  /// Whether a friend is called so, in any case.
  bool isFriendsName(std::string_view name) const;
  /// Whether the player or a friend is called so, in any case.
  bool isNameTaken(std::string_view name) const;
  /// Gives a free name to each friend who has the player's name or an earlier friend's, as older games can.
  void settleNames();
  /// The name that the next friend gets: one that nobody has yet.
  std::string freeName() const;

  int stepsDone(const QuestLine& line) const;
  /// Nothing once the line is finished.
  std::optional<Step> nextStep(const QuestLine& line) const;
  bool hasBegun(const QuestLine& line) const;
  /// Whether the quest log offers the line.
  bool isOpen(const QuestLine& line) const;

  /// Starts the step's time bonus, if it has one that has not started.
  void startTimeBonus(const Step& step, std::int64_t now);
  /// Whether the step's time bonus is under way: the quest data gives it one, its intro has been played, its deadline
  /// is kept, and it is not finished. Whatever else a save holds of a bonus decides nothing.
  bool bonusIsUnderWay(const Step& step) const;
  /// The seconds left of the step's time bonus, negative once it has run out; nothing if it has none under way. Never
  /// more than its window: a deadline further off (the clock went back, or the game was saved on a machine whose clock
  /// ran ahead) is brought in to the window from now, and counts down from there.
  std::optional<std::int64_t> bonusLeft(const Step& step, std::int64_t now);
  /// Decides, from this one reading of the clock, whether the player collected the step in time, and keeps that for
  /// its outro.
  bool collect(const Step& step, std::int64_t now);
  bool hasCollected(const Step& step) const { return collectedInTime.contains(step.id); }
  /// Whether the step's outro wins its time bonus: as decided when it was collected, or else by an outro started now.
  /// A bonus that never started (an intro saved by an older stand-in) is won.
  bool winsTimeBonus(const Step& step, std::int64_t now);

  bool hasFinished(const Step& step, std::string_view scene) const;
  void finish(const Step& step, std::string_view scene);
  void finish(const QuestLine& line, const Step& step);

  friend bool operator==(const Game&, const Game&) = default;
};

/// The system clock in seconds, which time bonuses are counted in: a restart of the program goes on counting.
std::int64_t systemSeconds();

/// Whether the text can be a name: valid UTF-8 without control characters, and short enough for a line of dialogue.
bool isValidName(std::string_view name);

}  // namespace host::terminal
