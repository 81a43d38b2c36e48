// The stand-in's ScriptManager: plays one scene at a time on a game, with a screen and a keyboard.

#pragma once

#include <qan/basic_host.h>
#include <qan/environment.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "host/placeholders.h"
#include "host/terminal/casting.h"
#include "host/terminal/game.h"
#include "host/terminal/keyboard.h"
#include "host/terminal/screen.h"

namespace host::terminal {

/// What the tutorial has set up in the interface. It is not saved: the resume point's scene sets it up again.
struct Guidance {
  struct Trigger {
    std::string scene;
    std::string event;
  };

  struct ProTip {
    std::string title;
    std::string text;
  };

  std::map<std::string, Trigger, std::less<>> triggers;  ///< By alias.
  ProTip proTip;
  std::string storeMark;
  bool questLogOpen = false;
};

class Stage final : private qan::BasicHost {
 public:
  /// The clock gives seconds, as `systemSeconds` does.
  Stage(Game& game, Screen& screen, Keyboard& keyboard, std::uint32_t seed,
        std::function<std::int64_t()> clock = systemSeconds)
      : game_(game),
        screen_(screen),
        keyboard_(keyboard),
        random_(seed),
        clock_(std::move(clock)),
        casting_(game, [this](const Newcomer& newcomer) { return addFriend(newcomer); }) {}

  /// Plays the scene to its end, as part of its quest step if it has one, and tells whether it reported a requirement
  /// met. Throws Quit, or std::runtime_error if the scene reported an error; either leaves the game half-played.
  /// A `load`, if given, takes the place of the catalogue's module of that name.
  bool play(std::string_view module, std::string_view scene, qan::Module load = nullptr);

  /// Shows a numbered menu; gives the index of the chosen entry, or nothing if the time ran out.
  std::optional<std::size_t> choose(std::string_view title, const std::vector<std::string>& entries,
                                    std::optional<int> seconds = {});

  /// Adds a friend, and says so.
  void recruit(std::string_view referenceName, Traits traits);

  Traits randomTraits();

  std::int64_t now() const { return clock_(); }

  Guidance guidance;

  /// Called when the tutorial has moved on to a step that records where a restart takes it up, before anything of the
  /// step is shown.
  std::function<void()> resumePointMoved;

  /// Casts the scene's quest line, so that a friend who joins for the scene joins now, before it is played. Tells
  /// whether anyone joined. `play` casts the scene itself too; casting again keeps the cast.
  bool setUp(std::string_view module, std::string_view scene);

 private:
  void bindArguments(std::string_view module, std::string_view scene);
  /// Adds a friend for a quest line, of the type and gender asked for where given, and says so.
  std::size_t addFriend(const Newcomer& newcomer);
  void bind(const std::string& slot, std::size_t index);
  const Character* characterById(const qan::Value& id) const;
  const Character* characterNamed(std::string_view referenceName);
  Traits traitsOf(std::string_view referenceName);
  std::string heading(const qan::Line& line);
  void present(const qan::Line& line);
  int present(const qan::Menu& menu);
  bool confirm(std::string_view question);
  void askName();

  /// Has `play` do this once the scene has suspended, so that Quit is never thrown through a scene. Interactions that
  /// a scene asks for before it suspends come in the order that it asked for them.
  void afterSuspending(std::function<void()> interaction) { pending_.push_back(std::move(interaction)); }

  void error(std::string_view message) override;
  void setArgument(std::string_view name, const qan::Value& value) override;
  std::string format(std::string_view text) override;
  void showLine(qan::Line line, qan::Callback done) override;
  void showMenu(qan::Menu menu, qan::Callback done) override;
  void showQuestComplete(const qan::Value& questId, qan::Callback done, bool timeBonus) override;
  void showRateGame(qan::Callback done) override;
  void showFullscreenImage(std::string_view image, qan::Callback done) override;
  void setGameStateProperty(const qan::Value& prefix, std::string_view name, const qan::Value& value) override;
  qan::Value getGameStateProperty(const qan::Value& prefix, std::string_view name) override;
  bool hasGameStateProperty(const qan::Value& prefix, std::string_view name) override;
  std::string getCharacterGender(std::string_view referenceName) override;
  std::string getCharacterType(std::string_view referenceName) override;
  std::string getCharacterReferenceNameById(const qan::Value& id) override;
  void changeCharacterReferenceName(std::string_view currentName, std::string_view newName) override;
  bool isQuestFinished(std::string_view questId) override;
  void markQuestScriptRequirementFinished(const qan::Value& questId, const qan::Value& scene) override;
  void saveTutorial(std::string_view sceneToRun) override;
  void stopTutorial() override;
  void addScriptTrigger(std::string_view alias, std::string_view sceneName, std::string_view trigger,
                        std::optional<bool> showsOtherUi) override;
  void removeScriptTrigger(std::string_view alias) override;
  void removeAllScriptTriggers() override;
  void addProTip(std::string_view title, std::string_view text, std::string_view location,
                 std::string_view condition) override;
  void clearProTips() override;
  void markStoreItem(std::string_view storeItemType) override;
  void addYouCharacter(std::string_view type, std::string_view gender, std::string_view name) override;
  void goToState(std::string_view stateName, bool showLink, qan::Callback left) override;
  bool isStateInStack(std::string_view stateName) override;
  void showConfirmCharacterDialog(qan::Callback done) override;
  bool showFacebookDialog(std::string_view text, qan::Callback done) override;
  qan::Value passQuest(std::string_view questId) override;

  Game& game_;
  Screen& screen_;
  Keyboard& keyboard_;
  std::mt19937 random_;
  std::function<std::int64_t()> clock_;

  // The scene in hand.
  Placeholders placeholders_;
  std::deque<std::function<void()>> pending_;
  std::string errors_;
  bool reported_ = false;
  bool hasTimeBonus_ = false;
  std::string completeHeading_;

  Casting casting_;
};

/// Such as "Sam (girl, director)".
std::string describe(const Character& character);

/// Such as "3 of 8": the step's place among its line's steps, as the quest log counts them.
std::string stepOfSteps(const QuestLine& line, const Step& step);

}  // namespace host::terminal
