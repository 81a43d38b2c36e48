// Decides which scene comes next: the tutorial's triggers first, and then the player in the quest log.

#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/terminal/stage.h"

namespace host::terminal {

/// Both ways of playing throw what `Stage::play` throws.
class Campaign {
 public:
  /// Called after every finished scene, after a step is collected, as a tutorial step with a new resume point begins,
  /// and before a scene that a friend joins for. A std::runtime_error that it throws is shown to the player, who can
  /// have it called again or quit; anything else goes through.
  using Save = std::function<void(const Game&)>;

  Campaign(Game game, Save save, Screen& screen, Keyboard& keyboard, std::uint32_t seed,
           std::function<std::int64_t()> clock = systemSeconds)
      : game_(std::move(game)),
        save_(std::move(save)),
        screen_(screen),
        keyboard_(keyboard),
        stage_(game_, screen, keyboard, seed, std::move(clock)) {
    // A step that has begun is where a restart goes on, and not the step before it, which would show again what led
    // here. The event that led here is spent.
    stage_.resumePointMoved = [this] {
      game_.unheardEvent.clear();
      this->save();
    };
  }
  // The stage plays on this campaign's own game.
  Campaign(const Campaign&) = delete;
  Campaign& operator=(const Campaign&) = delete;

  /// Goes on with the game until no quest line is left.
  void play();

  /// Plays one scene of a new game with a player drawn at random; a warp goes on to the end of the tutorial.
  void playScene(std::string_view module, std::string_view scene);

  /// Whether the last save failed: the player quit with what they played since the save before it unsaved.
  bool unsaved() const { return unsaved_; }

 private:
  /// An entry of the quest log: a family's open lines.
  struct LogEntry {
    std::string_view family;
    std::vector<const QuestLine*> lines;
  };

  /// Plays the scene, as every scene of the game is played.
  bool perform(std::string_view module, std::string_view scene);
  void save();
  void followTriggers();
  void doTask(std::string_view event);
  void recruitClassmate();

  std::vector<LogEntry> logEntries() const;
  const QuestLine* chooseFromLog(const std::vector<LogEntry>& entries);
  void playLine(const QuestLine& line);
  /// Shown before the first scene that a step plays in this run, so that the end of one step is not read as the end of
  /// its line.
  void showHeading(const QuestLine& line, const Step& step);
  bool introIsDue(const QuestLine& line, const Step& step) const;
  /// `event` is the tutorial's, if the scene is one that the tutorial waits for.
  void playIntro(const QuestLine& line, const Step& step, std::string_view event = {});
  void hear(std::string_view event);
  bool playRequirements(const QuestLine& line, const Step& step);
  void playOutro(const QuestLine& line, const Step& step, std::string_view event = {});
  bool collects(const Step& step);
  bool goesOn(std::string_view question, std::string_view yes);
  std::string label(const QuestLine& line);
  std::string openRequirements(const QuestLine& line, const Step& step) const;

  Game game_;
  Save save_;
  Screen& screen_;
  Keyboard& keyboard_;
  Stage stage_;
  bool unsaved_ = false;
  std::set<std::string> headed_;  ///< The steps whose heading has been shown.
};

}  // namespace host::terminal
