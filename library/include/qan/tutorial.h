// How the tutorial steers the host's interface. Identifiers come from vocabularies.h, and script_manager.h says what
// each operation does. A call that takes the context is awaited; the others return at once.

#pragma once

#include <qan/context.h>
#include <qan/value.h>

#include <optional>
#include <string_view>

namespace qan {

// ---- Progress

/// Lifts every arrow, pro tip, restriction and trigger, and switches the tutorial's build times off.
void tutorialResetEverything();
/// Resets everything and ends the tutorial.
void tutorialStop();
/// Names the scene that takes the tutorial up after a restart.
void tutorialSave(std::string_view sceneToRun);
void tutorialAddScriptTrigger(std::string_view alias, std::string_view sceneName, std::string_view trigger,
                              std::optional<bool> showsOtherUi = {});
void tutorialRemoveScriptTrigger(std::string_view alias);
void tutorialRemoveAllScriptTriggers();

// ---- Hints

void tutorialAddBuildingArrow(std::string_view buildingType, int buildingId);
void tutorialRemoveBuildingArrow(std::string_view buildingType, int buildingId);
void tutorialRemoveAllBuildingArrows();
void tutorialAddArrow(std::string_view arrowType);
void tutorialRemoveArrow(std::string_view arrowType);
void tutorialRemoveAllArrows();
/// The tip of its title that shows while no conditional one does.
void tutorialAddProTip(std::string_view proTipTitle, std::string_view proTipText, std::string_view location);
void tutorialAddProTipWithCondition(std::string_view proTipTitle, std::string_view proTipText,
                                    std::string_view location, std::string_view conditionType);
void tutorialClearProTips();

// ---- Restrictions

void tutorialHide(std::string_view visibleType);
void tutorialShow(std::string_view visibleType, bool animate);
void tutorialShowAll();
void tutorialDisable(std::string_view enableType);
void tutorialEnable(std::string_view enableType);
void tutorialEnableAll();
void tutorialMarkStoreItem(std::string_view storeItemType);
void tutorialClearMarkedStoreItem();
void tutorialEnableBuildTimes(bool enable);

// ---- Staging

void tutorialPlaceInvisibleCharacterOntoMap(std::string_view referenceName);
void tutorialPlaceFakeYouIntoAdmissionsBuilding();
void tutorialSwapFakeYouWithRealYou();
void tutorialQueueCollectOnAdmissionsBuilding();
Wait tutorialPanToCharacter(Context& co, std::string_view referenceName);
void tutorialFinishPanToCharacter(std::string_view referenceName);
Wait tutorialPanToBuilding(Context& co, std::string_view buildingType, int buildingId);
Wait tutorialWaitForDuration(Context& co, double durationInSeconds);
Wait tutorialWaitForTap(Context& co);
/// Opens a screen without waiting. The host calls the callback, if there is one, when the player leaves the screen.
void tutorialGoToState(std::string_view stateName, bool showLink, Callback callback = {});
/// Opens a screen and waits until the player leaves it; gives what the host reports, true if they backed out. The
/// callback is made and awaited in one call, so no other request can come between them and cancel it.
Answer<Value> tutorialGoToStateAndWait(Context& co, std::string_view stateName, bool showLink);
void tutorialGotoMapOnScriptExit();
bool tutorialIsStateInStack(std::string_view stateName);
void tutorialSetTutorialBackdrop(std::string_view image);
void tutorialMarkSeenTutorialBackdrop();

// ---- Character creation

/// The picture menu of the player's three types; gives a `CharacterType`.
Answer<std::string_view> tutorialCharacterSelection(Context& co, std::string_view genderChoice);
void tutorialAddYouCharacter(std::string_view characterType, std::string_view genderType, std::string_view name);
/// Whether to keep the character. Only a plain no is false.
Answer<bool> tutorialShowConfirmCharacterDialog(Context& co);
/// The sign-in offer; gives whether the gender of the player's profile is to be used.
Answer<bool> tutorialShowFacebookDialog(std::string_view text, Context& co);
Value tutorialGetFacebookGender();

// ---- Set-up for the developer warps

Value debugSetPlayerLevels(int xpLevel, int numCoins, int numStars, int numHearts);
Value debugAddBuilding(std::string_view type, int level, bool skipConstruction);
Value debugAddCharacter(std::string_view type, std::string_view gender, std::string_view name,
                        std::string_view referenceName);
Value debugAddEnrolledCharacter(std::string_view type, std::string_view gender, std::string_view name,
                                std::string_view referenceName);
Value debugPassQuest(std::string_view questId);
Value debugMeetQuestRequirements(std::string_view questId);

}  // namespace qan
