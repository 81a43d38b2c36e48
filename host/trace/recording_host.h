// A host that shows nothing and writes down what it is asked. velmora-trace and the tests play scenes on it.

#pragma once

#include <qan/basic_host.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/properties.h"
#include "host/trace/situation.h"

namespace host {

/// One operation that the host received, without its callback. Queries are not recorded.
struct Call {
  using Argument = std::variant<qan::Value, double, qan::Line, qan::Menu>;

  // Throws std::out_of_range past the last argument, and std::bad_variant_access if the argument
  // is a number held as double, a line or a menu.
  const qan::Value& value(std::size_t index) const { return std::get<qan::Value>(arguments.at(index)); }
  /// The request of a `showDialogState` or a `showMenuState`; null for any other call.
  const qan::Line* line() const { return arguments.empty() ? nullptr : std::get_if<qan::Line>(&arguments[0]); }
  // Only the first argument is looked at, as that is where the request is recorded. The test for
  // none keeps calls such as `stopTutorial` from being indexed.
  const qan::Menu* menu() const { return arguments.empty() ? nullptr : std::get_if<qan::Menu>(&arguments[0]); }

  // A view and not a copy, so the name must outlive the record. The string literals used below do.
  std::string_view operation;
  // In the order in which `record` was given them, callbacks left out.
  std::vector<Argument> arguments;
};

// Requests come in two kinds. Those that only have to finish use `wait` and go on without an
// answer; those whose callback carries a value, such as a menu's choice, use `ask` and take one.
// Neither calls back within the request, so the scene is resumed only from `settle`.
class RecordingHost : public qan::BasicHost {
 public:
  // The situation is taken by value and kept, so the caller's own need not live on.
  explicit RecordingHost(Situation situation = {});

  /// Plays the situation's scene in a fresh environment, as far as the answers reach. False for an unknown module.
  bool play(std::uint32_t seed = 0);

  /// Calls the waiting callbacks, oldest first, until none is left or one needs an answer that there is not.
  void settle();

  // The reference follows later calls, but references to single elements can break when the vector
  // grows.
  const std::vector<Call>& calls() const { return calls_; }
  // Holds the situation's properties with the scene's writes on top.
  const PropertyStore& properties() const { return properties_; }

  // Answered from the situation.
  std::string getCharacterGender(std::string_view referenceName) override;
  std::string getCharacterType(std::string_view referenceName) override;
  // Goes through the two virtual queries for the name and the type, so overriding either changes
  // this one too.
  std::string getCharacterTypeById(const qan::Value& id) override;
  std::string getCharacterReferenceNameById(const qan::Value& id) override;
  bool isCharacterAdmitted(std::string_view referenceName) override;
  // Fixed by the situation: `passQuest` is recorded but does not make the quest finished here.
  bool isQuestFinished(std::string_view questId) override;
  // Likewise fixed: a recorded `goToState` puts no screen on the stack.
  bool isStateInStack(std::string_view stateName) override;
  bool getBoolConfigVariable(std::string_view name, bool defaultValue) override;
  std::string getStringConfigVariable(std::string_view name, std::string_view defaultValue) override;
  // Sees what the scene has set earlier in the same play, unlike the queries that read only the
  // situation.
  qan::Value getGameStateProperty(const qan::Value& prefix, std::string_view name) override;
  bool hasGameStateProperty(const qan::Value& prefix, std::string_view name) override;

  // Recorded.
  void setArgument(std::string_view name, const qan::Value& value) override;
  void setGameStateProperty(const qan::Value& prefix, std::string_view name, const qan::Value& value) override;
  void showLine(qan::Line line, qan::Callback done) override;
  void showMenu(qan::Menu menu, qan::Callback done) override;
  bool showFacebookDialog(std::string_view text, qan::Callback done) override;
  void goToState(std::string_view stateName, bool showLink, qan::Callback left) override;
  void setRunningScript(bool running) override { record("setRunningScript", running); }
  // An error is one more entry among the calls and does not stop the scene.
  void error(std::string_view message) override { record("error", message); }
  void showQuestComplete(const qan::Value& questId, qan::Callback done, bool timeBonus) override {
    // The callback stands between these two in the signature but is not recorded, so the bonus is
    // argument 1.
    record("showQuestComplete", questId, timeBonus);
    wait(std::move(done));
  }
  void showRateGame(qan::Callback done) override {
    record("showRateGame");
    wait(std::move(done));
  }
  void showFullscreenImage(std::string_view image, qan::Callback done) override {
    record("showFullscreenImage", image);
    wait(std::move(done));
  }
  void showRingEffect() override { record("showRingEffect"); }
  void showChallenge(const qan::Value& map, const qan::Value& node, int score, std::string_view topCharacterName,
                     std::string_view topText, int topAnimationType, std::string_view bottomText,
                     std::string_view correctChoice, std::string_view wrongChoice1, std::string_view wrongChoice2,
                     std::string_view wrongChoice3, qan::Callback done) override {
    // The correct choice is argument 7 and the wrong ones are 8 to 10, counting from 0. They are
    // recorded in this fixed order, with no shuffling.
    record("showChallenge", map, node, score, topCharacterName, topText, topAnimationType, bottomText, correctChoice,
           wrongChoice1, wrongChoice2, wrongChoice3);
    // How the challenge went is read from the situation's answers, as for a menu.
    ask(std::move(done));
  }
  void showScoreBar(const qan::Value& map, const qan::Value& node) override { record("showScoreBar", map, node); }
  void endChallenge(const qan::Value& map, const qan::Value& node, int score) override {
    record("endChallenge", map, node, score);
  }
  void changeCharacterReferenceName(std::string_view currentName, std::string_view newName) override {
    // The characters keep their keys, so traits are still found under the names that the situation
    // gave.
    record("changeCharacterReferenceName", currentName, newName);
  }
  qan::Value grantPromoReward() override {
    record("grantPromoReward");
    // The result is an empty value, returned at once: it takes nothing from the answers, and the
    // same goes for the other operations below that return a value.
    return {};
  }
  void markQuestScriptRequirementFinished(const qan::Value& questId, const qan::Value& scene) override {
    record("markQuestScriptRequirementFinished", questId, scene);
  }
  void notifyTelemetryEvent(std::string_view event) override { record("notifyTelemetryEvent", event); }
  void notifyTutorialTelemetryScript(const qan::Value& scene) override {
    record("notifyTutorialTelemetryScript", scene);
  }
  void emitGenericTelemetryEvent(std::string_view category, std::string_view key, std::string_view value) override {
    record("emitGenericTelemetryEvent", category, key, value);
  }
  void saveTutorial(std::string_view sceneToRun) override { record("saveTutorial", sceneToRun); }
  void stopTutorial() override { record("stopTutorial"); }
  void addScriptTrigger(std::string_view alias, std::string_view sceneName, std::string_view trigger,
                        std::optional<bool> showsOtherUi) override {
    // An unset flag is recorded as an empty value, so the call has four arguments either way and
    // "not given" stays distinct from false.
    record("addScriptTrigger", alias, sceneName, trigger, showsOtherUi ? qan::Value(*showsOtherUi) : qan::Value());
  }
  void removeScriptTrigger(std::string_view alias) override { record("removeScriptTrigger", alias); }
  void removeAllScriptTriggers() override { record("removeAllScriptTriggers"); }
  void addBuildingArrow(std::string_view buildingType, int buildingId) override {
    record("addBuildingArrow", buildingType, buildingId);
  }
  void removeBuildingArrow(std::string_view buildingType, int buildingId) override {
    record("removeBuildingArrow", buildingType, buildingId);
  }
  void removeAllBuildingArrows() override { record("removeAllBuildingArrows"); }
  void addTutorialArrow(std::string_view arrowType) override { record("addTutorialArrow", arrowType); }
  void removeTutorialArrow(std::string_view arrowType) override { record("removeTutorialArrow", arrowType); }
  void removeAllTutorialArrows() override { record("removeAllTutorialArrows"); }
  void addProTip(std::string_view title, std::string_view text, std::string_view location,
                 std::string_view condition) override {
    record("addProTip", title, text, location, condition);
  }
  void clearProTips() override { record("clearProTips"); }
  void hideTutorialElement(std::string_view visibleType) override { record("hideTutorialElement", visibleType); }
  void showTutorialElement(std::string_view visibleType, bool animate) override {
    record("showTutorialElement", visibleType, animate);
  }
  void showAllTutorialElements() override { record("showAllTutorialElements"); }
  void setEnabledTutorialElement(std::string_view enableType, bool enabled) override {
    record("setEnabledTutorialElement", enableType, enabled);
  }
  void enableAllTutorialElements() override { record("enableAllTutorialElements"); }
  void markStoreItem(std::string_view storeItemType) override { record("markStoreItem", storeItemType); }
  void clearMarkedStoreItem() override { record("clearMarkedStoreItem"); }
  void enableTutorialBuildTimes(bool enable) override { record("enableTutorialBuildTimes", enable); }
  void addYouCharacter(std::string_view type, std::string_view gender, std::string_view name) override {
    record("addYouCharacter", type, gender, name);
  }
  void placeInvisibleCharacterOntoMap(std::string_view referenceName) override {
    record("placeInvisibleCharacterOntoMap", referenceName);
  }
  void placeFakeYouIntoAdmissionsBuilding() override { record("placeFakeYouIntoAdmissionsBuilding"); }
  void swapFakeYouWithRealYou() override { record("swapFakeYouWithRealYou"); }
  void queueCollectOnAdmissionsBuilding() override { record("queueCollectOnAdmissionsBuilding"); }
  void panToCharacter(std::string_view referenceName, qan::Callback done) override {
    // Nothing moves, so the callback is ready as soon as its turn comes.
    record("panToCharacter", referenceName);
    wait(std::move(done));
  }
  void panToBuilding(std::string_view buildingType, int buildingId, qan::Callback done) override {
    record("panToBuilding", buildingType, buildingId);
    wait(std::move(done));
  }
  void finishPanToCharacter(std::string_view referenceName) override { record("finishPanToCharacter", referenceName); }
  void waitForDuration(double seconds, qan::Callback done) override {
    // No time passes. The seconds are stored as a double, which `value` cannot read; they have to
    // be taken from the variant as a double.
    record("waitForDuration", seconds);
    wait(std::move(done));
  }
  void gotoMapOnScriptExit() override { record("gotoMapOnScriptExit"); }
  void setTutorialBackdrop(std::string_view image) override { record("setTutorialBackdrop", image); }
  void markSeenTutorialBackdrop() override { record("markSeenTutorialBackdrop"); }
  void showConfirmCharacterDialog(qan::Callback done) override {
    record("showConfirmCharacterDialog");
    // The player's yes or no is the next answer.
    ask(std::move(done));
  }
  qan::Value setPlayerLevels(int xpLevel, int numCoins, int numStars, int numHearts) override {
    record("setPlayerLevels", xpLevel, numCoins, numStars, numHearts);
    return {};
  }
  qan::Value addBuilding(std::string_view type, int level, bool skipConstruction) override {
    record("addBuilding", type, level, skipConstruction);
    return {};
  }
  qan::Value addCharacter(std::string_view type, std::string_view gender, std::string_view name,
                          std::string_view referenceName) override {
    // The character does not join the situation, so asking for its gender or type still gives an
    // empty string unless the situation lists that reference name.
    record("addCharacter", type, gender, name, referenceName);
    return {};
  }
  qan::Value addEnrolledCharacter(std::string_view type, std::string_view gender, std::string_view name,
                                  std::string_view referenceName) override {
    record("addEnrolledCharacter", type, gender, name, referenceName);
    return {};
  }
  qan::Value passQuest(std::string_view questId) override {
    record("passQuest", questId);
    return {};
  }
  qan::Value meetQuestRequirements(std::string_view questId) override {
    record("meetQuestRequirements", questId);
    return {};
  }

 protected:
  /// What the callback of that request carries: the situation's next answer, or none when they have run out.
  virtual std::optional<qan::Value> answer(const Call& request);

 private:
  // One callback that the scene is held up on. An index is kept instead of a pointer to the call,
  // because the vector of calls may move its elements as it grows.
  struct Waiting {
    qan::Callback done;
    std::optional<std::size_t> question;  ///< The call that it answers, if it carries a value.
  };

  // Forwards each argument into the variant in the order given, so lines and menus passed as
  // rvalues are moved and not copied.
  template <class... Arguments>
  void record(std::string_view operation, Arguments&&... arguments) {
    // The reference stays good while the arguments are added, since only that call's own vector
    // grows meanwhile.
    Call& call = calls_.emplace_back(Call{operation, {}});
    (call.arguments.emplace_back(std::forward<Arguments>(arguments)), ...);
  }

  // Both hold the callback of the call recorded last.
  void wait(qan::Callback done) { waiting_.push_back({std::move(done), std::nullopt}); }
  // `record` must come first: after the third call the index is 3 - 1 = 2. With no call recorded
  // the subtraction would wrap round.
  void ask(qan::Callback done) { waiting_.push_back({std::move(done), calls_.size() - 1}); }

  Traits traits(std::string_view referenceName) const;
  // An empty value stands for a variable that the situation does not set, which lets the callers
  // use their defaults.
  qan::Value configured(std::string_view name) const;

  Situation situation_;
  // Kept apart from the situation, so the scene's writes do not alter what was given.
  PropertyStore properties_;
  std::vector<Call> calls_;
  // May still hold callbacks after `play`, when the answers ran out before the scene did.
  std::deque<Waiting> waiting_;
  // How many answers have been used, and so the index of the next: after two it points to
  // answers[2].
  std::size_t answered_ = 0;
};

}  // namespace host
