// A starting point for a ScriptManager, so that a game can be connected one operation at a time.

#pragma once

#include <qan/constants.h>
#include <qan/script_manager.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qan {

/// A dialogue request as plain data.
struct Line {
  std::optional<std::string> speaker;  ///< None for a narration box.
  Position position = DIALOG_DEFAULT;
  Animation animation = ANIMATION_DEFAULT;
  std::string text;
  // Tells whether the line pays at all; with NO_REWARD the amount below carries no information.
  RewardType rewardType = NO_REWARD;
  int rewardAmount = 0;
  // Empty when the line has no URL, so test it with `empty()` rather than looking for an optional.
  std::string url;
};

/// A menu request as plain data.
struct Menu {
  struct Entry {
    std::string text;  ///< Without its price tag; its placeholders are still to be filled.
    int price = 0;     ///< In diamonds.
  };

  /// `choices`, taken apart, in the written order.
  std::vector<Entry> entries() const;

  std::string title;
  std::string choices;
  // The tracer reports the two shadow flags below only when this is set.
  std::optional<std::string> frames;
  bool randomize = false;
  bool showShadows = false;
  bool femaleShadow = false;
  // Needs no std::optional, because a Value has an absent state of its own; ask `isAbsent()`.
  Value choiceName;
  std::optional<std::string> note;
  // None and 0 differ: a duration of 0 was given explicitly, and the tracer writes it out.
  std::optional<int> duration;
};

/// Keeps the invocation arguments and hands lines and menus over as plain data. Every other operation does the least
/// that lets a scene go on: nothing is shown or stored, nothing is known, and callbacks are called at once.
class BasicHost : public ScriptManager {
 public:
  /// Forgets the last run's arguments.
  void clearArguments() { arguments_.clear(); }

  // The scene stays suspended until `done` is called, so an override must call it or keep a copy
  // for later. Calling it before returning is allowed: the scene then resumes once the request has
  // returned.
  virtual void showLine(Line line, Callback done) = 0;
  // Here `done` has to carry the player's answer, since the scene goes on with the value it
  // receives.
  virtual void showMenu(Menu menu, Callback done) = 0;
  // Declared pure again, so a derived host cannot be instantiated until it decides where messages
  // go.
  void error(std::string_view message) override = 0;

  Value getArgument(std::string_view name) override;
  void setArgument(std::string_view name, const Value& value) override;
  // The request made here comes back through `showDialogState`, which is final as well, so the two
  // always agree on its concrete type. A derived host changes how lines look in `showLine`.
  std::unique_ptr<DialogRequest> dialog() final;
  // Both kinds of menu come back through `showMenuState` and reach the derived host in the same
  // `showMenu`.
  std::unique_ptr<MenuRequest> textMenu() final;
  std::unique_ptr<MenuRequest> imageMenu() final;
  void showDialogState(std::unique_ptr<DialogRequest> request, Callback done) final;
  void showMenuState(std::unique_ptr<MenuRequest> request, Callback done) final;

  void setRunningScript(bool) override {}
  // Placeholders are not resolved: "{QUEST_CHAR_1}" comes back as those same characters. A host
  // that shows names to a player has to override this.
  std::string format(std::string_view text) override { return std::string(text); }
  // Calling `done` inside the operation does not run the scene on top of this call; the callback
  // holds the resumption back until the request has returned.
  void showQuestComplete(const Value&, Callback done, bool) override { done(); }
  void showRateGame(Callback done) override { done(); }
  void showFullscreenImage(std::string_view, Callback done) override { done(); }
  void showRingEffect() override {}
  void showChallenge(const Value&, const Value&, int, std::string_view, std::string_view, int, std::string_view,
                     std::string_view, std::string_view, std::string_view, std::string_view, Callback done) override {
    // Answers with the number 0, where a bare `done()` would carry an absent value that a scene
    // could not use as a number.
    done(0);
  }
  void showScoreBar(const Value&, const Value&) override {}
  void endChallenge(const Value&, const Value&, int) override {}
  Value getHighScore(const Value&, const Value&) override { return {}; }
  // This and the two queries below belong together. A scene that writes 5 here reads back an
  // absent value and is told that the property does not exist, so adding to a property finds
  // nothing to add to. Override all three at once, over the same storage, or they will contradict
  // each other.
  void setGameStateProperty(const Value&, std::string_view, const Value&) override {}
  Value getGameStateProperty(const Value&, std::string_view) override { return {}; }
  bool hasGameStateProperty(const Value&, std::string_view) override { return false; }
  // Answers one of the two Gender constants, as an empty string would match neither side of a
  // scene's comparison. Every character, the player included, is therefore FEMALE until this is
  // overridden.
  std::string getCharacterGender(std::string_view) override { return std::string(Gender::FEMALE); }
  // The empty string equals none of the CharacterType constants, so a scene that branches on the
  // type takes whichever path it keeps for no match.
  std::string getCharacterType(std::string_view) override { return {}; }
  std::string getCharacterTypeById(const Value&) override { return {}; }
  std::string getCharacterReferenceNameById(const Value&) override { return {}; }
  std::string getDatingPartnerReferenceName(std::string_view) override { return {}; }
  std::string getDatingPartnerReferenceNameById(const Value&) override { return {}; }
  bool isCharacterAdmitted(std::string_view) override { return false; }
  void changeCharacterReferenceName(std::string_view, std::string_view) override {}
  // Handing back the caller's default makes a scene behave as if the variable had never been
  // configured.
  bool getBoolConfigVariable(std::string_view, bool defaultValue) override { return defaultValue; }
  std::string getStringConfigVariable(std::string_view, std::string_view defaultValue) override {
    return std::string(defaultValue);
  }
  Value grantPromoReward() override { return {}; }
  bool isQuestAvailable(std::string_view) override { return false; }
  bool isQuestFinished(std::string_view) override { return false; }
  void markQuestScriptRequirementFinished(const Value&, const Value&) override {}
  void notifyTelemetryEvent(std::string_view) override {}
  void notifyTutorialTelemetryScript(const Value&) override {}
  void emitGenericTelemetryEvent(std::string_view, std::string_view, std::string_view) override {}
  void saveTutorial(std::string_view) override {}
  void stopTutorial() override {}
  // The optional keeps a flag that was not given apart from an explicit false.
  void addScriptTrigger(std::string_view, std::string_view, std::string_view, std::optional<bool>) override {}
  void removeScriptTrigger(std::string_view) override {}
  void removeAllScriptTriggers() override {}
  void addBuildingArrow(std::string_view, int) override {}
  void removeBuildingArrow(std::string_view, int) override {}
  void removeAllBuildingArrows() override {}
  void addTutorialArrow(std::string_view) override {}
  void removeTutorialArrow(std::string_view) override {}
  void removeAllTutorialArrows() override {}
  void addProTip(std::string_view, std::string_view, std::string_view, std::string_view) override {}
  void clearProTips() override {}
  void hideTutorialElement(std::string_view) override {}
  void showTutorialElement(std::string_view, bool) override {}
  void showAllTutorialElements() override {}
  void setEnabledTutorialElement(std::string_view, bool) override {}
  void enableAllTutorialElements() override {}
  void markStoreItem(std::string_view) override {}
  void clearMarkedStoreItem() override {}
  void enableTutorialBuildTimes(bool) override {}
  void addYouCharacter(std::string_view, std::string_view, std::string_view) override {}
  void placeInvisibleCharacterOntoMap(std::string_view) override {}
  void placeFakeYouIntoAdmissionsBuilding() override {}
  void swapFakeYouWithRealYou() override {}
  void queueCollectOnAdmissionsBuilding() override {}
  void panToCharacter(std::string_view, Callback done) override { done(); }
  void panToBuilding(std::string_view, int, Callback done) override { done(); }
  void finishPanToCharacter(std::string_view) override {}
  // The duration is ignored, so a wait of 30 ends as soon as a wait of 0. To pace a scene, an
  // override keeps `done` and calls it when the time is over.
  void waitForDuration(double, Callback done) override { done(); }
  // Completes at once with an explicit false, and `isStateInStack` below answers false as well,
  // since this host keeps no states.
  void goToState(std::string_view, bool, Callback left) override { left(false); }
  void gotoMapOnScriptExit() override {}
  bool isStateInStack(std::string_view) override { return false; }
  void setTutorialBackdrop(std::string_view) override {}
  void markSeenTutorialBackdrop() override {}
  // Answers true, so the scene continues as if the player had confirmed.
  void showConfirmCharacterDialog(Callback done) override { done(true); }
  bool showFacebookDialog(std::string_view, Callback) override { return true; }
  Value getFacebookGender() override { return {}; }
  Value setPlayerLevels(int, int, int, int) override { return {}; }
  // Nothing is built and the result is absent; the calls below that add characters answer
  // likewise.
  Value addBuilding(std::string_view, int, bool) override { return {}; }
  Value addCharacter(std::string_view, std::string_view, std::string_view, std::string_view) override { return {}; }
  Value addEnrolledCharacter(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return {};
  }
  Value passQuest(std::string_view) override { return {}; }
  Value meetQuestRequirements(std::string_view) override { return {}; }

 private:
  // One set for the whole host, shared by all the scenes it serves. Entries stay until
  // `clearArguments`, so without that call a new run still sees the previous run's values, and
  // calling it while a scene is suspended takes that scene's arguments away. `std::less<>` allows
  // lookup by string_view without building a std::string.
  std::map<std::string, Value, std::less<>> arguments_;
};

}  // namespace qan
