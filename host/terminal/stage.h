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
      : game_(game), screen_(screen), keyboard_(keyboard), random_(seed), clock_(std::move(clock)) {}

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

  /// Sets the scene up to be played next: its arguments, and the friends in its slots, who may join for it now. Tells
  /// whether anyone joined. `play` sets its scene up itself, unless this has just set up the same one.
  bool setUp(std::string_view module, std::string_view scene);

 private:
  void bindArguments(std::string_view module, std::string_view scene);
  /// The partner of a friend line, the slots' friends after them.
  void bindFriends(const QuestLine& line, const std::optional<Step>& step);
  /// The id of a friend line's partner, who joins the first time the line plays, and is told of.
  std::size_t castPartner(const QuestLine& line);
  /// Works out the friends in a step's slots, none of them one of `taken`, and keeps them in the game for the step's
  /// other scenes and for the line's later steps. Each slot goes on with its friend of the line's step before if they
  /// fit what this step asks of them; a slot that asks for a kind of friend takes one, whatever other lines' casts
  /// hold them, if need be from a slot of the step that asks for nobody in particular. One joins only if none of the
  /// kind can play it, or in any case where the lines speak of a new friend.
  std::vector<std::size_t> castSlots(const QuestLine& line, const std::optional<Step>& step,
                                     std::vector<std::size_t> taken);
  /// Whether a kept cast can play the line's step: each friend fits their slot, none holds two, and none is one of
  /// `taken`. A slot that must not hold a friend of the step before holds none of its kept cast, and one that names an
  /// earlier slot's friend holds them, where the game still knows who that was.
  bool canPlay(const std::vector<std::size_t>& cast, const QuestLine& line, const Step& step,
               const std::vector<std::size_t>& taken) const;
  /// A friend of the role's type and gender, where given, who is not one of `taken`; one joins if there is none, or if
  /// the role asks for a new friend.
  std::size_t friendFor(const Role& role, const std::vector<std::size_t>& taken);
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
  std::string setUp_;  ///< The scene that `setUp` set up, as "<module>/<scene>", until it plays.
};

/// Such as "Sam (girl, director)".
std::string describe(const Character& character);

/// Such as "3 of 8": the step's place among its line's steps, as the quest log counts them.
std::string stepOfSteps(const QuestLine& line, const Step& step);

}  // namespace host::terminal
