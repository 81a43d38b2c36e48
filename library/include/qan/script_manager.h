// The bridge to the game: everything that the library asks of its host. docs/embedding.md shows it in use.

#pragma once

#include <qan/callback.h>
#include <qan/value.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qan {

/// One dialogue line or narration box, made by `ScriptManager::dialog` and filled in by the library.
class DialogRequest {
 public:
  virtual ~DialogRequest() = default;

  /// A narration box: it has no speaker, position or animation.
  virtual void setAsEvent() = 0;
  /// The speaker is a reference name ("ETHAN") or a slot id in braces ("{QUEST_CHAR_1}"), which the host resolves.
  virtual void setCharacterId(std::string_view speaker, int position, int animation) = 0;
  /// The text as `format` gave it. Words between tildes are to be emphasized.
  virtual void setText(std::string text) = 0;
  /// Show the reward on the line and grant it. Called only with a real type and an amount above 0.
  virtual void setReward(int type, int amount) = 0;
  /// Offer to open this address.
  virtual void setUrl(std::string_view link) = 0;
};

/// One menu, made by `ScriptManager::textMenu` or `imageMenu` and filled in by the library.
class MenuRequest {
 public:
  virtual ~MenuRequest() = default;

  /// The title as the scene wrote it: the library fills no placeholders in a menu.
  virtual void setTitle(std::string_view title) = 0;
  /// `choices` and an image menu's `frames` are lists parted by '|'. The host resolves placeholders in the entries, and
  /// shows them shuffled if `randomize`. A premium menu has its step's id as `choiceName`; an entry of it that begins
  /// with "[rings:N]" costs N diamonds, which the host shows and charges.
  virtual void setChoices(std::string_view choices, std::optional<std::string_view> frames, bool randomize,
                          bool showShadows, bool femaleShadow, const Value& choiceName) = 0;
  /// A note to show with an image menu. It may be empty text; text menus never have one.
  virtual void setNote(std::string_view note) = 0;
  /// Answer -1 when this many seconds pass without a choice.
  virtual void setDuration(int seconds) = 0;
};

/// The host's scripting bridge.
///
/// Every operation is called on the host's one thread, from inside `Environment::load` or a callback. Views are valid
/// only during the call. An operation that takes a `Callback` returns at once; the host calls the callback later, once,
/// when the player is done. A parameter of type `Value` is passed on from an invocation argument and is absent when the
/// host did not set that argument. An exception thrown into a scene ends that scene and is reported through `error`.
class ScriptManager {
 public:
  virtual ~ScriptManager() = default;

  // ---- The run

  /// An invocation argument of the current run; absent when it was never set. Scenes read arguments until they end.
  virtual Value getArgument(std::string_view name) = 0;
  /// Sets an argument for the rest of the run.
  virtual void setArgument(std::string_view name, const Value& value) = 0;
  /// True before a scene's first step, false after its last, also when it failed. Each run sends its own pair.
  virtual void setRunningScript(bool running) = 0;
  /// Shows or logs a report, and returns.
  virtual void error(std::string_view message) = 0;

  // ---- Presentation

  /// The text with each placeholder, a name in braces such as {YOU}, replaced by its value.
  virtual std::string format(std::string_view text) = 0;
  /// A new, empty request; it comes back through `showDialogState`.
  virtual std::unique_ptr<DialogRequest> dialog() = 0;
  /// A new, empty request; it comes back through `showMenuState`.
  virtual std::unique_ptr<MenuRequest> textMenu() = 0;
  /// The same for a menu with a picture for each entry.
  virtual std::unique_ptr<MenuRequest> imageMenu() = 0;
  /// Shows the line; calls back, with no value, when the player taps on.
  virtual void showDialogState(std::unique_ptr<DialogRequest> request, Callback done) = 0;
  /// Shows the menu; calls back with the chosen entry's index in the written order, from 0, or -1 on a time-out.
  virtual void showMenuState(std::unique_ptr<MenuRequest> request, Callback done) = 0;
  /// Shows the step's quest-complete screen; calls back when it closes.
  virtual void showQuestComplete(const Value& questId, Callback done, bool timeBonus) = 0;
  /// Asks the player to rate the game; calls back when the prompt closes.
  virtual void showRateGame(Callback done) = 0;
  /// Shows the image, or nothing for empty text; calls back on a tap.
  virtual void showFullscreenImage(std::string_view image, Callback done) = 0;
  /// Starts the diamond collection effect. The scene does not wait for it.
  virtual void showRingEffect() = 0;

  // ---- The education challenge

  /// Asks one question; calls back with the points won.
  virtual void showChallenge(const Value& map, const Value& node, int score, std::string_view topCharacterName,
                             std::string_view topText, int topAnimationType, std::string_view bottomText,
                             std::string_view correctChoice, std::string_view wrongChoice1,
                             std::string_view wrongChoice2, std::string_view wrongChoice3, Callback done) = 0;
  /// Puts up the score bar of a challenge that is starting.
  virtual void showScoreBar(const Value& map, const Value& node) = 0;
  /// Ends the challenge with its final score.
  virtual void endChallenge(const Value& map, const Value& node, int score) = 0;
  /// The best score so far at that node.
  virtual Value getHighScore(const Value& map, const Value& node) = 0;

  // ---- Game-state properties: one value, a whole number or a text, under each exact prefix and name

  /// Takes effect at once and lasts across runs and restarts.
  virtual void setGameStateProperty(const Value& prefix, std::string_view name, const Value& value) = 0;
  /// Absent when never written. Text that spells a whole number must come back as that number: `Value::asStored`.
  virtual Value getGameStateProperty(const Value& prefix, std::string_view name) = 0;
  /// True exactly when the key has been written.
  virtual bool hasGameStateProperty(const Value& prefix, std::string_view name) = 0;

  // ---- Characters: a reference name may also be a slot id or a type reference name ("_AGENT_")

  /// "MALE" or "FEMALE".
  virtual std::string getCharacterGender(std::string_view referenceName) = 0;
  /// The type's identifier; the player's is a `CharacterType`.
  virtual std::string getCharacterType(std::string_view referenceName) = 0;
  /// The same for a host character id, such as the argument QUEST_CHAR_1 holds.
  virtual std::string getCharacterTypeById(const Value& id) = 0;
  /// Empty for a character without a reference name.
  virtual std::string getCharacterReferenceNameById(const Value& id) = 0;
  /// Empty for a character without a partner.
  virtual std::string getDatingPartnerReferenceName(std::string_view referenceName) = 0;
  /// The same for a host character id.
  virtual std::string getDatingPartnerReferenceNameById(const Value& id) = 0;
  /// Whether the character has joined the player's entourage.
  virtual bool isCharacterAdmitted(std::string_view referenceName) = 0;
  /// From now on the character answers to the new name, or to none if that is empty.
  virtual void changeCharacterReferenceName(std::string_view currentName, std::string_view newName) = 0;

  // ---- Configuration, quests and telemetry

  /// The configured value, or the default when there is none.
  virtual bool getBoolConfigVariable(std::string_view name, bool defaultValue) = 0;
  /// The configured text, or the default when there is none.
  virtual std::string getStringConfigVariable(std::string_view name, std::string_view defaultValue) = 0;
  /// Pays the promotional starting reward. No scene looks at the answer.
  virtual Value grantPromoReward() = 0;
  /// Whether that quest step is open to the player.
  virtual bool isQuestAvailable(std::string_view questId) = 0;
  /// Whether the player has finished that quest step; false for an id that the host does not know.
  virtual bool isQuestFinished(std::string_view questId) = 0;
  /// The step's requirement that this scene stands for is met. It may be reported more than once.
  virtual void markQuestScriptRequirementFinished(const Value& questId, const Value& scene) = 0;
  /// Records a named event.
  virtual void notifyTelemetryEvent(std::string_view event) = 0;
  /// Records that this tutorial scene was run.
  virtual void notifyTutorialTelemetryScript(const Value& scene) = 0;
  /// Records a value under a category and key; the tutorial's checkpoints come this way.
  virtual void emitGenericTelemetryEvent(std::string_view category, std::string_view key, std::string_view value) = 0;

  // ---- The tutorial's progress

  /// Remember this scene of `tutorial_start`, and play it to take the tutorial up after a restart.
  virtual void saveTutorial(std::string_view sceneToRun) = 0;
  /// The tutorial is over for good.
  virtual void stopTutorial() = 0;
  /// When the event (`TutorialTriggerTypes`) happens, play that scene of `tutorial_start` as a new run. The trigger
  /// stays until it is removed.
  virtual void addScriptTrigger(std::string_view alias, std::string_view sceneName, std::string_view trigger,
                                std::optional<bool> showsOtherUi) = 0;
  /// Removes the trigger registered under that alias, if there is one.
  virtual void removeScriptTrigger(std::string_view alias) = 0;
  virtual void removeAllScriptTriggers() = 0;

  // ---- The tutorial's hints and restrictions (vocabularies.h): each stays in force, across runs, until it is undone

  /// An arrow over a building on the map.
  virtual void addBuildingArrow(std::string_view buildingType, int buildingId) = 0;
  /// Lifts that building's arrow, or every building's.
  virtual void removeBuildingArrow(std::string_view buildingType, int buildingId) = 0;
  virtual void removeAllBuildingArrows() = 0;
  /// An arrow at an element of the interface.
  virtual void addTutorialArrow(std::string_view arrowType) = 0;
  /// Lifts that element's arrow, or every element's. Some identifiers name two members of `TutorialArrowTypes`.
  virtual void removeTutorialArrow(std::string_view arrowType) = 0;
  virtual void removeAllTutorialArrows() = 0;
  /// A tip shown while its condition holds. Of the tips under one title, the one with NONE is the default.
  virtual void addProTip(std::string_view title, std::string_view text, std::string_view location,
                         std::string_view condition) = 0;
  /// Removes every tip, of every title.
  virtual void clearProTips() = 0;
  /// A hidden element is gone from the screen.
  virtual void hideTutorialElement(std::string_view visibleType) = 0;
  /// Brings a hidden element back, animated if `animate`; `showAllTutorialElements` brings back every one.
  virtual void showTutorialElement(std::string_view visibleType, bool animate) = 0;
  virtual void showAllTutorialElements() = 0;
  /// A disabled element stays visible and does nothing.
  virtual void setEnabledTutorialElement(std::string_view enableType, bool enabled) = 0;
  /// Every disabled element works again.
  virtual void enableAllTutorialElements() = 0;
  /// Restricts the store to what the mark allows, in place of any earlier mark.
  virtual void markStoreItem(std::string_view storeItemType) = 0;
  /// The whole store is open again.
  virtual void clearMarkedStoreItem() = 0;
  /// Switches the tutorial's own build durations on or off.
  virtual void enableTutorialBuildTimes(bool enable) = 0;

  // ---- The tutorial's staging

  /// Creates the player's character, "YOU". A second call replaces the first one's type and gender.
  virtual void addYouCharacter(std::string_view type, std::string_view gender, std::string_view name) = 0;
  /// Puts a character that has not been shown so far onto the map and into its dorm.
  virtual void placeInvisibleCharacterOntoMap(std::string_view referenceName) = 0;
  /// A stand-in figure of the player waits in the admissions building.
  virtual void placeFakeYouIntoAdmissionsBuilding() = 0;
  /// That figure becomes the player's character. It may be asked again after a restart.
  virtual void swapFakeYouWithRealYou() = 0;
  /// Queues a collection on the admissions building.
  virtual void queueCollectOnAdmissionsBuilding() = 0;
  /// Pans the map camera; calls back when the pan ends.
  virtual void panToCharacter(std::string_view referenceName, Callback done) = 0;
  /// The same for a building (`TutorialBuildingTypes`) and its id.
  virtual void panToBuilding(std::string_view buildingType, int buildingId, Callback done) = 0;
  /// Ends a pan to that character at once.
  virtual void finishPanToCharacter(std::string_view referenceName) = 0;
  /// Calls back after that long.
  virtual void waitForDuration(double seconds, Callback done) = 0;
  /// Opens a screen (`TutorialGoToTypes`). Unless the callback is absent, calls it when the player leaves the screen:
  /// with true if they backed out, which must not fire CLOSE_CHARACTER_PERSONALIZATION.
  virtual void goToState(std::string_view stateName, bool showLink, Callback left) = 0;
  /// Return to the campus map when this run ends.
  virtual void gotoMapOnScriptExit() = 0;
  /// Whether the named screen state is on the host's screen stack.
  virtual bool isStateInStack(std::string_view stateName) = 0;
  /// Shows this layout behind the tutorial until it is marked seen.
  virtual void setTutorialBackdrop(std::string_view image) = 0;
  /// The backdrop counts as seen from now on.
  virtual void markSeenTutorialBackdrop() = 0;
  /// Asks whether to keep the character; calls back with true or false.
  virtual void showConfirmCharacterDialog(Callback done) = 0;
  /// Offers the sign-in. Either returns true and never calls back, or returns false and later calls back with whether
  /// the gender of the player's profile is to be used.
  virtual bool showFacebookDialog(std::string_view text, Callback done) = 0;
  /// The gender of the player's profile; absent when it is not known.
  virtual Value getFacebookGender() = 0;

  // ---- Set-up for the developer warps. No scene looks at the answers.

  /// Sets the player's experience level and their coins, stars and hearts to these amounts.
  virtual Value setPlayerLevels(int xpLevel, int numCoins, int numStars, int numHearts) = 0;
  /// The building is finished at once if `skipConstruction`.
  virtual Value addBuilding(std::string_view type, int level, bool skipConstruction) = 0;
  /// An empty reference name means none.
  virtual Value addCharacter(std::string_view type, std::string_view gender, std::string_view name,
                             std::string_view referenceName) = 0;
  /// The same for a character who is enrolled at once.
  virtual Value addEnrolledCharacter(std::string_view type, std::string_view gender, std::string_view name,
                                     std::string_view referenceName) = 0;
  /// The step counts as finished, and triggers that wait for its completion fire.
  virtual Value passQuest(std::string_view questId) = 0;
  /// The step's requirements count as met.
  virtual Value meetQuestRequirements(std::string_view questId) = 0;
};

}  // namespace qan
