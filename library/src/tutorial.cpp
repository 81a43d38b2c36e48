/*
 * Gives scripts free functions for steering a tutorial, and holds no state of its own: arrows,
 * tips, triggers and hidden elements are kept behind host(). A call that takes a Context starts
 * something, hands over that Context's callback or passes the Context on, and returns a Wait or an
 * Answer for the script to wait on. Where the raw Value is not what a script needs, the Answer
 * carries a function that converts it. tutorialResetEverything gathers the single clearing calls,
 * and tutorialStop builds on it.
 */
#include <qan/constants.h>
#include <qan/presentation.h>
#include <qan/tutorial.h>
#include <qan/vocabularies.h>

#include <utility>

#include "active.h"

namespace qan {
namespace {

// Turns the place of the chosen picture into a CharacterType: 0 gives MOVIE_STAR and 1 gives
// FASHIONISTA. The order must stay that of the labels and pictures in tutorialCharacterSelection.
std::string_view chosenType(const Value& answer) {
  if (answer == 0) {
    return CharacterType::MOVIE_STAR;
  }
  // DIRECTOR is also the fallback, so 2 lands here and so does any answer that is neither 0 nor 1.
  return answer == 1 ? CharacterType::FASHIONISTA : CharacterType::DIRECTOR;
}

}  // namespace

// Goes through the functions below instead of the host, so a change to one of them also reaches
// the reset. The backdrop, the saved scene and the characters placed by the tutorial are not
// touched; a script that set those has to deal with them itself.
void tutorialResetEverything() {
  tutorialRemoveAllBuildingArrows();
  tutorialClearMarkedStoreItem();
  tutorialRemoveAllArrows();
  tutorialClearProTips();
  tutorialShowAll();
  tutorialRemoveAllScriptTriggers();
  tutorialEnableAll();
  // The reset state for build times is off, although the calls above show and enable things.
  tutorialEnableBuildTimes(false);
}

void tutorialStop() {
  // The clean-up comes first, so nothing is left on display when the host is told to stop.
  tutorialResetEverything();
  host().stopTutorial();
}

void tutorialSave(std::string_view sceneToRun) {
  host().saveTutorial(sceneToRun);
}

// The alias is the handle for taking the trigger away again, as tutorialRemoveScriptTrigger is
// given nothing else. An empty showsOtherUi is passed on empty, which keeps "not said" apart from
// false.
void tutorialAddScriptTrigger(std::string_view alias, std::string_view sceneName, std::string_view trigger,
                              std::optional<bool> showsOtherUi) {
  host().addScriptTrigger(alias, sceneName, trigger, showsOtherUi);
}

void tutorialRemoveScriptTrigger(std::string_view alias) {
  host().removeScriptTrigger(alias);
}

void tutorialRemoveAllScriptTriggers() {
  host().removeAllScriptTriggers();
}

void tutorialAddBuildingArrow(std::string_view buildingType, int buildingId) {
  host().addBuildingArrow(buildingType, buildingId);
}

void tutorialRemoveBuildingArrow(std::string_view buildingType, int buildingId) {
  host().removeBuildingArrow(buildingType, buildingId);
}

void tutorialRemoveAllBuildingArrows() {
  host().removeAllBuildingArrows();
}

void tutorialAddArrow(std::string_view arrowType) {
  host().addTutorialArrow(arrowType);
}

void tutorialRemoveArrow(std::string_view arrowType) {
  host().removeTutorialArrow(arrowType);
}

void tutorialRemoveAllArrows() {
  host().removeAllTutorialArrows();
}

void tutorialAddProTip(std::string_view proTipTitle, std::string_view proTipText, std::string_view location) {
  tutorialAddProTipWithCondition(proTipTitle, proTipText, location, TutorialProTipConditionTypes::NONE);
}

void tutorialAddProTipWithCondition(std::string_view proTipTitle, std::string_view proTipText,
                                    std::string_view location, std::string_view conditionType) {
  host().addProTip(proTipTitle, proTipText, location, conditionType);
}

void tutorialClearProTips() {
  host().clearProTips();
}

void tutorialHide(std::string_view visibleType) {
  host().hideTutorialElement(visibleType);
}

void tutorialShow(std::string_view visibleType, bool animate) {
  host().showTutorialElement(visibleType, animate);
}

void tutorialShowAll() {
  host().showAllTutorialElements();
}

// Shares one host call with tutorialEnable, and only the flag differs. Hiding and showing go
// through separate host calls.
void tutorialDisable(std::string_view enableType) {
  host().setEnabledTutorialElement(enableType, false);
}

void tutorialEnable(std::string_view enableType) {
  host().setEnabledTutorialElement(enableType, true);
}

void tutorialEnableAll() {
  host().enableAllTutorialElements();
}

void tutorialMarkStoreItem(std::string_view storeItemType) {
  host().markStoreItem(storeItemType);
}

void tutorialClearMarkedStoreItem() {
  host().clearMarkedStoreItem();
}

void tutorialEnableBuildTimes(bool enable) {
  host().enableTutorialBuildTimes(enable);
}

void tutorialPlaceInvisibleCharacterOntoMap(std::string_view referenceName) {
  host().placeInvisibleCharacterOntoMap(referenceName);
}

void tutorialPlaceFakeYouIntoAdmissionsBuilding() {
  host().placeFakeYouIntoAdmissionsBuilding();
}

void tutorialSwapFakeYouWithRealYou() {
  host().swapFakeYouWithRealYou();
}

void tutorialQueueCollectOnAdmissionsBuilding() {
  host().queueCollectOnAdmissionsBuilding();
}

// The empty Wait has no result to give; the end of the pan is reported through the callback handed
// to the host.
Wait tutorialPanToCharacter(Context& co, std::string_view referenceName) {
  host().panToCharacter(referenceName, co.callback());
  return {};
}

void tutorialFinishPanToCharacter(std::string_view referenceName) {
  host().finishPanToCharacter(referenceName);
}

Wait tutorialPanToBuilding(Context& co, std::string_view buildingType, int buildingId) {
  host().panToBuilding(buildingType, buildingId, co.callback());
  return {};
}

Wait tutorialWaitForDuration(Context& co, double durationInSeconds) {
  host().waitForDuration(durationInSeconds, co.callback());
  return {};
}

Wait tutorialWaitForTap(Context& co) {
  return showFullscreenImage("", co);
}

void tutorialGoToState(std::string_view stateName, bool showLink, Callback callback) {
  host().goToState(stateName, showLink, std::move(callback));
}

// The callback is handed over before the suspension is set up, and its value reaches the script
// unconverted.
Answer<Value> tutorialGoToStateAndWait(Context& co, std::string_view stateName, bool showLink) {
  tutorialGoToState(stateName, showLink, co.callback());
  return co.suspend();
}

void tutorialGotoMapOnScriptExit() {
  host().gotoMapOnScriptExit();
}

bool tutorialIsStateInStack(std::string_view stateName) {
  return host().isStateInStack(stateName);
}

void tutorialSetTutorialBackdrop(std::string_view image) {
  host().setTutorialBackdrop(image);
}

void tutorialMarkSeenTutorialBackdrop() {
  host().markSeenTutorialBackdrop();
}

Answer<std::string_view> tutorialCharacterSelection(Context& co, std::string_view genderChoice) {
  // Anything but FEMALE selects the male pictures, an unknown or empty choice included.
  const bool female = genderChoice == Gender::FEMALE;
  // Three lists have to agree by position: these pictures, the labels in the menu below and the
  // cases in chosenType. Moving the director to the front here alone would show a director and
  // return MOVIE_STAR.
  const std::string_view pictures =
      female ? "TUTORIAL_MOVIE_STAR_FEMALE.png|TUTORIAL_FASHIONISTA_FEMALE.png|TUTORIAL_DIRECTOR_FEMALE.png"
             : "TUTORIAL_MOVIE_STAR_MALE.png|TUTORIAL_FASHIONISTA_MALE.png|TUTORIAL_DIRECTOR_MALE.png";
  auto menu = showImageMenu(co, "What do you want to be?", "Movie Star|Fashionista|Director", pictures, "", false, {},
                            true, female);
  return {menu.co, chosenType};
}

void tutorialAddYouCharacter(std::string_view characterType, std::string_view genderType, std::string_view name) {
  host().addYouCharacter(characterType, genderType, name);
}

Answer<bool> tutorialShowConfirmCharacterDialog(Context& co) {
  host().showConfirmCharacterDialog(co.callback());
  // Only an answer equal to false is a no. The dialog below tests the other way round, so an
  // answer equal to neither true nor false is a yes here and a no there.
  return {co, [](const Value& answer) { return answer != false; }};
}

Answer<bool> tutorialShowFacebookDialog(std::string_view text, Context& co) {
  const Callback answered = co.callback();
  // When the host returns true, the answer is given at once from here; otherwise it has to come
  // through the callback passed in.
  if (host().showFacebookDialog(text, answered)) {
    answered(true);
  }
  return {co, [](const Value& answer) { return answer == true; }};
}

Value tutorialGetFacebookGender() {
  return host().getFacebookGender();
}

// Four ints in a row: the compiler cannot notice two of them swapped, so keep to level, coins,
// stars, hearts.
Value debugSetPlayerLevels(int xpLevel, int numCoins, int numStars, int numHearts) {
  return host().setPlayerLevels(xpLevel, numCoins, numStars, numHearts);
}

Value debugAddBuilding(std::string_view type, int level, bool skipConstruction) {
  return host().addBuilding(type, level, skipConstruction);
}

Value debugAddCharacter(std::string_view type, std::string_view gender, std::string_view name,
                        std::string_view referenceName) {
  return host().addCharacter(type, gender, name, referenceName);
}

Value debugAddEnrolledCharacter(std::string_view type, std::string_view gender, std::string_view name,
                                std::string_view referenceName) {
  return host().addEnrolledCharacter(type, gender, name, referenceName);
}

Value debugPassQuest(std::string_view questId) {
  return host().passQuest(questId);
}

Value debugMeetQuestRequirements(std::string_view questId) {
  return host().meetQuestRequirements(questId);
}

}  // namespace qan
