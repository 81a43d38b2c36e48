// The first-run tutorial: ADDISON welcomes the player, and BIANCA makes getting into Dissolve a matter of honor.
// Each step resets the interface, opens up what its task needs and arms the one trigger that plays the next step.

#include <optional>
#include <string_view>

#include "scenes/common.h"

namespace scenes::tutorial_start {
namespace {

using namespace qan;

// State names for tutorialIsStateInStack: step 10 asks about the profile, steps 15 and 16 about
// the quest log. They are plain strings, so the compiler cannot catch one that differs from the
// name the host uses.
constexpr std::string_view PROFILE_SCREEN = "APP_STATE_CHARACTER_PROFILE_MODAL_DIALOG";
constexpr std::string_view QUEST_LOG_SCREEN = "APP_STATE_QUESTS_QUEST_SELECTION_SCREEN";

// Restrictions and resume points

/// What stays on screen under the standard restrictions.
struct Showing {
  // True leaves the store on screen but disabled, false hides it. Neither lets the player shop;
  // setup_character_store_step does that.
  bool disabledCharacterStore = false;
  // True leaves the button as the full reset left it; nothing here turns it on.
  bool questButton = false;
  bool clothingTabs = false;
};

// Puts the interface into the tutorial's locked state. A step calls this before its own arrows,
// tips and enables, because those are exceptions to the restrictions set here. Calling it later in
// a step would lock again what the step had just opened.
void helper_reset(Showing showing) {
  // Has to come first. helper_reset_unrestricted uses this same call alone to lift the
  // restrictions, so running it after the lines below would undo them.
  tutorialResetEverything();
  tutorialAddArrow(TutorialArrowTypes::BUILDING_COLLECTABLE);

  tutorialDisable(TutorialEnableTypes::BUILDING_STORE);
  tutorialDisable(TutorialEnableTypes::SELL_BUILDING_HUD_BUTTON);
  // The store gets one treatment or the other. Step 4 starts from the hidden store, while step 11
  // starts from the visible but disabled one, and both then open it through
  // setup_character_store_step.
  if (showing.disabledCharacterStore) {
    tutorialDisable(TutorialEnableTypes::CHARACTER_STORE);
  } else {
    tutorialHide(TutorialVisibleTypes::CHARACTER_STORE);
  }
  tutorialHide(TutorialVisibleTypes::CURRENCY_STORE);
  tutorialHide(TutorialVisibleTypes::DECORATION_STORE);

  // Closet and workshop controls are locked one by one so that a step can reopen just the ones it
  // needs: step 4c enables CLOSET_CLOTHING_1, step 16 enables CLOSET_CLOTHING_2, and step 8
  // enables WORKSHOP_ITEM_BUY_BUTTON.
  tutorialDisable(TutorialEnableTypes::CHARACTER_PROFILE_NON_STUDY_BUTTONS);
  tutorialDisable(TutorialEnableTypes::CHARACTER_PROFILE_STUDY_BUTTON_FIRST_CLASSMATE);
  tutorialDisable(TutorialEnableTypes::CHARACTER_PROFILE_STUDY_BUTTON_YOU);
  tutorialDisable(TutorialEnableTypes::CHARACTER_HANGOUT_PLACEMENT_CANCEL_BUTTON);
  tutorialDisable(TutorialEnableTypes::CHARACTER_PROFILE_CLOSET_BUTTON);
  tutorialDisable(TutorialEnableTypes::WORKSHOP_ITEM_BUY_BUTTON);
  tutorialDisable(TutorialEnableTypes::CHARACTER_PROFILE_STUDY_BUTTON);
  tutorialDisable(TutorialEnableTypes::CLOSET_TAB);
  tutorialDisable(TutorialEnableTypes::SHOP_TAB);
  tutorialDisable(TutorialEnableTypes::CLOSET_CLOTHING_1);
  tutorialDisable(TutorialEnableTypes::CLOSET_CLOTHING_2);
  // Starts with every store item disabled. A step that sends the player shopping must mark its
  // item after the reset, as step 6 does with WORKSHOP, or there is nothing to buy.
  tutorialMarkStoreItem(TutorialStoreItemTypes::ALL_DISABLED);

  if (!showing.questButton) {
    tutorialHide(TutorialVisibleTypes::QUEST_BUTTON);
  }
  tutorialHide(TutorialVisibleTypes::SOCIAL_BUTTON);
  tutorialHide(TutorialVisibleTypes::PLOT_INDICATORS);
  if (!showing.clothingTabs) {
    tutorialHide(TutorialVisibleTypes::CHARACTER_CLOTHING_TABS);
  }

  // Step 7 teaches waiting and rushing, which makes sense only while construction takes time.
  tutorialEnableBuildTimes(true);
}

// Strictest form: with all three flags false, the character store, quest button and clothing tabs
// are hidden. Steps 0 to 4 use it.
void helper_reset_starting() {
  helper_reset({});
}

// For steps 4a and 4b, once the player has bought from the character store and knows it.
void helper_reset_show_character_store() {
  helper_reset({.disabledCharacterStore = true});
}

// For steps 5 to 8. The clothing tabs stay, but the character store goes back to being hidden
// while the player closes the profile and works on the Workshop.
void helper_reset_starting_and_clothing() {
  helper_reset({.clothingTabs = true});
}

// For step 4c and steps 9 to 13.
void helper_reset_show_character_store_and_clothing() {
  helper_reset({.disabledCharacterStore = true, .clothingTabs = true});
}

// For steps 14 to 18. It sets all three flags, so the clothing tabs stay as well, which step 16
// needs for its outfit.
void helper_reset_show_character_store_and_quest_button() {
  helper_reset({.disabledCharacterStore = true, .questButton = true, .clothingTabs = true});
}

// For the last step. It skips helper_reset altogether, so none of the restrictions are put back.
void helper_reset_unrestricted() {
  tutorialResetEverything();
}

/// Names the scene that takes the tutorial up after a restart. A step that saves nothing falls back on the last that did.
void helper_save(std::string_view scene) {
  // For example, steps 1 to 3 save nothing, so a restart there goes back to tutorial_start; a
  // restart in step 9 plays step 8 again, and one in step 12 or 13 plays step 11. Save a step once
  // the action before it should not be asked for again.
  tutorialSave(scene);
}

// Pro tips and arrows

void helper_add_building_move_protip(std::string_view title) {
  // Covers a player who picks up a building in the middle of some other task. The tip sequences
  // below add it under their own title, so the box keeps naming the current task.
  tutorialAddProTipWithCondition(title, "Tap on Cancel or Done", TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_BUILDING_MOVE);
}

// The tip without a condition is the general instruction; the others are tied to the state in
// which that instruction would not help, such as having a building selected.
void helper_set_store_protip_sequence_default(std::string_view title) {
  tutorialAddProTip(title, "Tap on the Store Button.", TutorialProTipLocationTypes::TOP_RIGHT);
  tutorialAddProTipWithCondition(title, "Deselect the building by tapping on the grass.", TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_BUILDING_HUD);
  tutorialAddProTipWithCondition(title, "Select where you want to put the building down.", TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::BUILDING_PLACEMENT);
  helper_add_building_move_protip(title);
}

// Takes the texts in the order wait, collection, rush, but uses rushText twice: for the building's
// own HUD and for the rush dialog. All four parameters have the same type, so swapped arguments
// compile and show the wrong tip.
void helper_set_tap_constructed_building_protip_sequence(std::string_view title, std::string_view waitText, std::string_view collectionText, std::string_view rushText) {
  tutorialAddProTip(title, waitText, TutorialProTipLocationTypes::TOP_RIGHT);
  tutorialAddProTipWithCondition(title, rushText, TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_BUILDING_HUD_WAITING_ON_CONSTRUCTION);
  tutorialAddProTipWithCondition(title, collectionText, TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::BUILDING_DONE_CONSTRUCTION);
  tutorialAddProTipWithCondition(title, rushText, TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_RUSH_DIALOG);
  helper_add_building_move_protip(title);
}

// Follows a gig from finding the Workshop to collecting the result. As above, the five texts share
// one type and must be passed in this order.
void helper_set_do_gig_protip_sequence(std::string_view title, std::string_view defaultText, std::string_view deselectText, std::string_view selectYourselfText, std::string_view rushText, std::string_view collectText) {
  tutorialAddProTip(title, defaultText, TutorialProTipLocationTypes::TOP_RIGHT);
  // Applies when the selected building is not a workshop, so the player has to let go of it first.
  tutorialAddProTipWithCondition(title, deselectText, TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_NON_WORKSHOP_BUILDING_HUD);
  // The roster tip is the one tip placed at TOP_LEFT; the others all use TOP_RIGHT.
  tutorialAddProTipWithCondition(title, selectYourselfText, TutorialProTipLocationTypes::TOP_LEFT, TutorialProTipConditionTypes::IN_WORKSHOP_ROSTER);
  tutorialAddProTipWithCondition(title, rushText, TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_WORKSHOP_HUD_RUSHABLE);
  tutorialAddProTipWithCondition(title, collectText, TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::WORKSHOP_COLLECTABLE);
  helper_add_building_move_protip(title);
}

// Opens the building store and points the way from the store button through buying to placing.
// Call it after a reset, which disables that store, and mark the item to buy separately. Passing
// nullopt leaves out the tips but keeps the arrows and the restrictions.
void setup_building_store_step(std::optional<std::string_view> title) {
  if (title) {
    helper_set_store_protip_sequence_default(*title);
  }
  tutorialEnable(TutorialEnableTypes::BUILDING_STORE);
  tutorialAddArrow(TutorialArrowTypes::MAIN_STORE_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::STORE_DETAILS_BUY_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::PLACEMENT_DONE_BUTTON);
  // Once the building is bought, the player can put it down but not cancel, so the task ends in
  // the placement that the caller's trigger waits for.
  tutorialDisable(TutorialEnableTypes::PLACEMENT_CANCEL_BUTTON);
}

// Opens the character store in place of the building store. The caller still has to mark which
// characters can be bought, since the reset disables all the items.
void setup_character_store_step(std::string_view title, std::string_view text, std::string_view deselectText) {
  tutorialAddProTip(title, text, TutorialProTipLocationTypes::TOP_RIGHT);
  tutorialAddProTipWithCondition(title, deselectText, TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_BUILDING_HUD);
  helper_add_building_move_protip(title);
  // Showing and enabling are separate: after helper_reset_starting the store is hidden, after
  // helper_reset_show_character_store_and_clothing it is disabled. Doing both makes this work from
  // either state.
  tutorialShow(TutorialVisibleTypes::CHARACTER_STORE, /*animate=*/false);
  tutorialEnable(TutorialEnableTypes::CHARACTER_STORE);
  // The resets already disable this; repeating it keeps the character store the one open choice
  // whatever the caller did before.
  tutorialDisable(TutorialEnableTypes::BUILDING_STORE);
  tutorialAddArrow(TutorialArrowTypes::MAIN_STORE_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::STORE_DETAILS_BUY_BUTTON);
}

// Guides step 2, where the player's own character is waiting in the Admissions Office. It has no
// rush arrows or waiting tip, unlike the friends' version below, because here the player just taps
// 'Recruit'.
void helper_setup_admit_you() {
  constexpr std::string_view title = "Join the University!";
  tutorialAddProTip(title, "Tap on the Admissions Office!", TutorialProTipLocationTypes::TOP_RIGHT);
  tutorialAddProTipWithCondition(title, "Deselect the building by tapping on the grass.", TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_BUILDING_HUD);
  tutorialAddProTipWithCondition(title, "Tap on 'Recruit'.", TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_ADMISSIONS_HUD);
  helper_add_building_move_protip(title);
  // Index 0 picks the first building of this type, the same one that step 2 pans to.
  tutorialAddBuildingArrow(TutorialBuildingTypes::ADMISSIONS, 0);
  tutorialAddArrow(TutorialArrowTypes::ADMIT_CLASSMATE_BUTTON);
}

// Shared by steps 4a and 12, both played by START_ADMISSION, so a friend is already enrolling when
// the tips appear. They cover waiting or rushing, recruiting, and then choosing a dorm.
void helper_setup_admit_classmate_protips_and_arrows() {
  constexpr std::string_view title = "Recruit your Friend";
  tutorialAddProTip(title, "Tap on the Admissions Office.", TutorialProTipLocationTypes::TOP_RIGHT);
  tutorialAddProTipWithCondition(title, "Tap on 'Recruit'.", TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_ADMISSIONS_HUD);
  tutorialAddProTipWithCondition(title, "Wait for it... or tap on 'Recruit'.", TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_ADMISSIONS_HUD_WAITING_ON_ADMISSION);
  tutorialAddProTipWithCondition(title, "Put your new Friend in the right Dorm!", TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::IN_CHARACTER_PLACEMENT);
  helper_add_building_move_protip(title);
  tutorialAddBuildingArrow(TutorialBuildingTypes::ADMISSIONS, 0);
  tutorialAddArrow(TutorialArrowTypes::ADMIT_CLASSMATE_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::RUSH_BUILDING_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::RUSH_BUTTON);
}

// Points at the quest log and arms step 15. Step 14 calls it, and so does step 15 itself when it
// finds the log closed, which makes that step wait and play again.
void setup_open_quest_log_scene_15() {
  tutorialAddArrow(TutorialArrowTypes::QUEST_BUTTON_ALWAYS);
  tutorialAddProTip("Check out your Quest Log.", "Tap on the Quest Log.", TutorialProTipLocationTypes::TOP_RIGHT);
  tutorialAddScriptTrigger("OpenQuestLog", "tutorial_15_open_quest_log", TutorialTriggerTypes::OPEN_QUEST_LOG, /*showsOtherUi=*/true);
}

// Character creation

void markSignInOfferSeen() {
  // The customization loop tests whether this property exists, not what it holds, so the 1 is just
  // a marker.
  setGameProperty("tutorial", "seen_fb_link_dialog", 1);
}

// Makes the sign-in offer and then pays the promotional reward, if one is running. Quitting while
// the dialog is open leaves the offer unmarked, so it is made again next time.
Task helper_show_link_facebook_dialog_scene(Context& co) {
  emitTutorialCheckpoint("02 Login");
  co_await tutorialShowFacebookDialog("Sign into Facebook to put your real-life friends in your Entourage. You'll get to visit their campuses, and you'll also receive special rewards!\nOh, and we HATE when apps post without permission, so we'll never do that.", co);

  // Before the reward: a player who quits on its box must not be paid again.
  markSignInOfferSeen();

  // Without a configured value this is false, so no reward is given and no box appears.
  if (getBoolConfigVariable("isPromoStartingRewardActive", false)) {
    grantPromoReward();
    const auto message = getStringConfigVariable("promoStartingMessage", "You have a special reward for playing!");
    co_await evt(co, message, "");
  }
}

// Opens the player's customization screen and waits for the host to call back as the player leaves it: true when
// they backed out to choose again.
Answer<Value> waitForCharacterCustomization(Context& co) {
  // Not a coroutine itself: it passes on the host's answer object, and the caller does the waiting
  // with co_await.
  return tutorialGoToStateAndWait(co, TutorialGoToTypes::YOU_CUSTOMIZATION, /*showLink=*/false);
}

// Lets the player choose gender, type and looks, as often as they back out, and leaves step 2
// armed. Step 1 calls it, and step 2 calls it again when the player turns the finished character
// down.
Task helper_customize_character_and_schedule_scene_2(Context& co) {
  // Sent once per call, not once per pass. Checkpoint numbers are a series of their own, not step
  // numbers: this is 03 in step 1, and on a first run it goes out before 02, which the sign-in
  // offer inside the loop sends.
  emitTutorialCheckpoint("03 Girl Boy");

  // True at the start, so that the first pass runs; each pass stores the screen's answer in it. False or no answer ends
  // the loop.
  Value pressedBack = true;
  while (pressedBack.isSet()) {
    // The answer is the position in the list, counted from 0. Girl gives 0 and so FEMALE; anything
    // else gives MALE. Reordering the options means changing the test as well.
    const int girlOrGuy = co_await showTextMenu(co, "Are you a girl or a guy?", "Girl|Guy");
    const std::string_view gender = girlOrGuy == 0 ? Gender::FEMALE : Gender::MALE;
    const std::string_view type = co_await tutorialCharacterSelection(co, gender);
    // Runs on every pass, so choosing again after backing out sets the character up anew with the
    // latest type and gender.
    tutorialAddYouCharacter(type, gender, "");

    // Even with several passes the offer comes up once, since the helper marks it as seen before
    // it returns.
    if (!hasGameProperty("tutorial", "seen_fb_link_dialog")) {
      co_await helper_show_link_facebook_dialog_scene(co);
    }

    // Armed before the screen opens, since closing the screen fires it. An earlier pass may have left it armed.
    tutorialRemoveScriptTrigger("ConfirmAndPrepareAdmission");
    tutorialAddScriptTrigger("ConfirmAndPrepareAdmission", "tutorial_2_confirm_and_prepare_admission", TutorialTriggerTypes::CLOSE_CHARACTER_PERSONALIZATION, /*showsOtherUi=*/true);

    // An example: the player picks Girl, then backs out, so the answer is set and the questions
    // start over; they pick Guy and finish, the answer is unset, the loop ends, and the trigger
    // plays step 2.
    pressedBack = co_await waitForCharacterCustomization(co);
  }
}

// The steps. The first run goes on from the start to step 1 without a trigger.

Task tutorial_0_intro_sequence(Context& co);
// Declared early because step 0 awaits it before its definition.
Task tutorial_1_select_gender_and_character_type(Context& co);

// The scene that opens the tutorial, and the one a restart returns to until step 4 saves. It
// passes straight on to step 0.
Task tutorial_start(Context& co) {
  co_await tutorial_0_intro_sequence(co);
}

Task tutorial_0_intro_sequence(Context& co) {
  helper_reset_starting();
  // Saves the opening scene rather than this one, so a restart during character creation begins
  // again from the top.
  helper_save("tutorial_start");

  co_await tutorialWaitForTap(co);
  tutorialSetTutorialBackdrop("tutorial_backdrop");
  // Awaited directly, so step 0 does not finish until character creation has.
  co_await tutorial_1_select_gender_and_character_type(co);
}

// Resets for itself although step 0 has just done so, because tutorial_warp_1 comes here without
// step 0.
Task tutorial_1_select_gender_and_character_type(Context& co) {
  helper_reset_starting();

  co_await helper_customize_character_and_schedule_scene_2(co);
}

// Asks for a final yes to the character, then introduces Addison and sends the player to the
// Admissions Office.
Task tutorial_2_confirm_and_prepare_admission(Context& co) {
  helper_reset_starting();

  const bool confirmed = co_await tutorialShowConfirmCharacterDialog(co);
  // A refusal goes back to character creation, which arms this same step again. The early return
  // keeps the introduction from playing for a character that is about to be changed.
  if (!confirmed) {
    co_await helper_customize_character_and_schedule_scene_2(co);
    co_return;
  }
  // Comes after the refusal branch, so the backdrop counts as seen once the character is settled.
  tutorialMarkSeenTutorialBackdrop();

  co_await dlgA(co, U, "Velmora University, where the stars get their start. I'm really here! And is that a film crew?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Ooh, brave shirt, terrified socks. You're new! Hi, I'm Addison, and please don't get in that line.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I stood in one like it for three hours on my first day. It was a crowd scene.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You were in a movie before you were even enrolled?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "I flee a volcano, holding my housing form! Come on, let's get you to the real ~Admissions Office~.", ANIMATION_HAPPY);

  emitTutorialCheckpoint("05 Place You");
  helper_setup_admit_you();
  tutorialPlaceFakeYouIntoAdmissionsBuilding();
  co_await tutorialPanToBuilding(co, TutorialBuildingTypes::ADMISSIONS, 0);
  tutorialGotoMapOnScriptExit();
  // Armed last, when the talk and the camera move are over and the player is free to tap. Step 3
  // uses the label "AdmitYou" again for the dorm placement.
  tutorialAddScriptTrigger("AdmitYou", "tutorial_3_finish_admit_you", TutorialTriggerTypes::TAP_ADMIT_CHARACTER_BUTTON, /*showsOtherUi=*/true);
}

// Has the player pick the dorm that matches the type chosen in character creation. It saves
// nothing, so a restart here goes back to tutorial_start.
Task tutorial_3_finish_admit_you(Context& co) {
  helper_reset_starting();
  emitTutorialCheckpoint("06 First Friend");

  co_await dlgA(co, A, "You're a student! Now you need a dorm. I'm a fashionista, so I live in the ~Fashionista Dorm~. What's your field?", ANIMATION_HAPPY);

  // Each known type has its own exchange, and an unknown one is reported as an error. A new
  // character type needs a branch here and in step 11, which makes the same check.
  const auto type = getCharacterType(U);
  if (type == CharacterType::FASHIONISTA) {
    co_await dlgA(co, U, "Fashion, same as you. I've been trying not to ask who did your buttonholes.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "ME! I did! Oh, we'll be neighbors! You can borrow all my scissors but one!", ANIMATION_CHEER);
  } else if (type == CharacterType::DIRECTOR) {
    co_await dlgA(co, U, "Directing. I want to make the kind of movie where nobody gets up during the credits.", ANIMATION_HAPPY);
    co_await dlg(co, A, "Then you want the Director Dorm. It's lovely, only everyone has notes on how you make toast.");
  } else if (type == CharacterType::MOVIE_STAR) {
    co_await dlgA(co, U, "Acting. Someday I want to be the one who saves that crowd from the volcano.", ANIMATION_HAPPY);
    co_await dlg(co, A, "Then you want the Movie Star Dorm. If you hear sobbing, just clap, it's homework.");
  } else {
    error("Type not understood");
  }

  tutorialAddProTip("Join the University!", "Tap the Dorm matching your type!", TutorialProTipLocationTypes::TOP_RIGHT);
  helper_add_building_move_protip("Join the University!");
  // Armed before the placement screen opens on the next line, so that a quick placement is not
  // missed.
  tutorialAddScriptTrigger("AdmitYou", "tutorial_4_finish_place_you", TutorialTriggerTypes::PLACE_CLASSMATE_IN_DORM, /*showsOtherUi=*/true);
  tutorialGoToState(TutorialGoToTypes::CHARACTER_DORM_PLACEMENT, /*showLink=*/false);
}

Task tutorial_4_finish_place_you(Context& co) {
  helper_reset_starting();
  // The first save since tutorial_start: from here on, a restart no longer goes through character
  // creation.
  helper_save("tutorial_4_finish_place_you");
  tutorialSwapFakeYouWithRealYou();

  co_await dlgA(co, U, "I get to ~live~ here? I can see the ocean! And it isn't a painted backdrop, I checked!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Isn't it gorgeous? I still knock on my view some mornings, just to be sure.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Now you need friends, because you can't hold your own spotlight. And I know just who!", ANIMATION_HAPPY);
  co_await evt(co, "Every star has an ~Entourage~: the friends who help you rise to the top. Yours starts today.", "");

  setup_character_store_step("Add a friend to your Entourage!", "Tap on the Store Button", "Deselect the building by tapping on the grass.");
  // The one item made available after the reset disabled them all, so the first friend is a male
  // director whatever type the player chose.
  tutorialMarkStoreItem(TutorialStoreItemTypes::CHARACTER_DIRECTOR_MALE);
  tutorialGotoMapOnScriptExit();
  tutorialAddScriptTrigger("AdmitFirstClassmate", "tutorial_4a_admit_first_classmate", TutorialTriggerTypes::START_ADMISSION, /*showsOtherUi=*/true);
}

// Played once the first friend has begun enrolling. Saving here means that a restart does not send
// the player back to the store to buy that friend.
Task tutorial_4a_admit_first_classmate(Context& co) {
  helper_reset_show_character_store();
  helper_save("tutorial_4a_admit_first_classmate");
  helper_setup_admit_classmate_protips_and_arrows();

  co_await evt(co, "Each member of your Entourage needs a place in a dorm. Once they move in, they earn ~Cash~ for you to collect.", "");
  co_await evt(co, "New members take a little time to enroll. Your friend is at the Admissions Office now, in the correct line.", "");

  // The friend moving into a dorm is what ends this step, whether the player waited or rushed.
  tutorialAddScriptTrigger("CustomizeFirstClassmate", "tutorial_4b_customize_first_classmate", TutorialTriggerTypes::PLACE_CLASSMATE_IN_DORM, /*showsOtherUi=*/true);
}

Task tutorial_4b_customize_first_classmate(Context& co) {
  helper_reset_show_character_store();

  co_await evt(co, "You can link anyone in your Entourage to a real-life friend. Do it to earn special rewards!", "");

  // The trigger waits for the customization screen to close, so it is armed before the next line
  // opens that screen.
  tutorialAddScriptTrigger("DressYourself", "tutorial_4c_dress_yourself", TutorialTriggerTypes::CLOSE_CHARACTER_PERSONALIZATION, /*showsOtherUi=*/true);
  tutorialGoToState(TutorialGoToTypes::CLASSMATE_CUSTOMIZATION, /*showLink=*/true);
}

// Brings the three friends together, then sends the player to the closet for a first change of
// clothes.
Task tutorial_4c_dress_yourself(Context& co) {
  helper_reset_show_character_store_and_clothing();
  helper_save("tutorial_4c_dress_yourself");
  emitTutorialCheckpoint("07 Dress Yourself");

  // The names in braces are placeholders for the characters' names. The speaker in the lines below
  // is a plain identifier, written without braces.
  co_await dlg(co, A, "{FIRST_CLASSMATE_NAME}, this is {YOU}. {YOU}, {FIRST_CLASSMATE_NAME}. Stand closer? Yes, I thought so. You go together.");
  co_await dlgA(co, "FIRST_CLASSMATE", "Hi! Whatever we're doing, I'm in. What are we doing?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "See? Up for anything. We once took a mannequin across town, and 'why' never came up.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Then welcome to the Entourage. The position pays half a granola bar.", ANIMATION_HAPPY);
  co_await dlgA(co, "FIRST_CLASSMATE", "I get ~paid~? That's dinner taken care of!", ANIMATION_HAPPY);
  co_await dlg(co, A, "We're all a little broke. I thought my tuition bill was the school's phone number.");
  co_await dlg(co, U, "There's a bill? I never paid tuition. I just got a card that said 'Settled.'");
  co_await dlgA(co, A, "Somebody paid it ~for~ you? In secret? People here put a plaque on everything!", ANIMATION_SURPRISED);
  co_await dlgA(co, "FIRST_CLASSMATE", "You have a mysterious benefactor! Like an orphan in an old book!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "And you've saved so much that it'd be reckless not to shop. New outfit! Now!", ANIMATION_HAPPY);

  tutorialAddArrow(TutorialArrowTypes::YOU_CHARACTER);
  tutorialAddArrow(TutorialArrowTypes::CLOTHING_BUTTON_AND_ITEMS);
  // Reopens the way into the closet that the reset has just locked. Just CLOSET_CLOTHING_1 is
  // opened; CLOSET_CLOTHING_2 stays locked until step 16 needs it.
  tutorialEnable(TutorialEnableTypes::CHARACTER_PROFILE_CLOSET_BUTTON);
  tutorialEnable(TutorialEnableTypes::CLOSET_CLOTHING_1);
  tutorialEnable(TutorialEnableTypes::CLOSET_TAB);
  tutorialEnable(TutorialEnableTypes::SHOP_TAB);
  tutorialAddProTip("Dress yourself!", "Tap on your character!", TutorialProTipLocationTypes::TOP_RIGHT);
  helper_add_building_move_protip("Dress yourself!");
  co_await tutorialPanToCharacter(co, U);
  // Fires on the change of outfit, with the profile still to be closed. Step 5 takes care of that.
  tutorialAddScriptTrigger("CloseYouProfileScreen", "tutorial_5_close_you_profile_screen", TutorialTriggerTypes::CHANGED_OUTFIT, /*showsOtherUi=*/false);
}

// Its reset locks the closet again, which leaves closing the profile as the thing to do. It saves
// nothing, so a restart goes back to 4c.
Task tutorial_5_close_you_profile_screen(Context&) {
  helper_reset_starting_and_clothing();

  tutorialAddArrow(TutorialArrowTypes::PROFILE_DIALOG_CLOSE_BUTTON);
  tutorialAddScriptTrigger("GigSetup", "tutorial_6_gig_setup", TutorialTriggerTypes::CLOSE_CHARACTER_PROFILE, /*showsOtherUi=*/true);
  // With nothing to await, this is what makes the function a coroutine. The other steps that end
  // this way need it for the same reason.
  co_return;
}

// Sets the goal of fame and has the player buy and place a Workshop.
Task tutorial_6_gig_setup(Context& co) {
  helper_reset_starting_and_clothing();
  helper_save("tutorial_6_gig_setup");

  co_await dlgA(co, A, "Oh, ~there~ you are! That's a person with plans. Even the socks have calmed down.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I do have plans. Big ones. By the time I leave this place, I'm going to be...", ANIMATION_HAPPY);

  // The answer is thrown away: all three choices lead to the same lines.
  co_await showTextMenu(co, "I'm going to be...", "...famous on every continent.|...an artist they teach classes about.|...a TV star, married to a celebrity.");

  co_await dlgA(co, A, "By ~graduation~? That's so much work! I've been here a year and I've mostly achieved a skirt!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "But I love it, so we start today. First you need a ~Workshop~, for taking on gigs.", ANIMATION_HAPPY);

  const auto type = getCharacterType(U);
  const bool male = isMale(U);
  // Movie stars get a different example by gender, so the male case has to be tested before the
  // general one. A type without a branch just gets no line, unlike in steps 3 and 11.
  if (type == CharacterType::MOVIE_STAR && male) {
    co_await dlg(co, A, "They'll be small gigs, but Duke Ferraday started out as two legs under a piano.");
  } else if (type == CharacterType::MOVIE_STAR) {
    co_await dlg(co, A, "They'll be small gigs, but Imogen Sayle started as the 'before' in a cough drop ad.");
  } else if (type == CharacterType::FASHIONISTA) {
    co_await dlg(co, A, "They'll be small gigs, but Paloma Quist's first collection came from a laundromat's lost and found.");
  } else if (type == CharacterType::DIRECTOR) {
    co_await dlg(co, A, "They'll be small gigs, but Anselm Krogh started with a forklift safety film. People wept.");
  }

  co_await dlgA(co, "FIRST_CLASSMATE", "Start small! I'm great at small! Let's go build that Workshop!", ANIMATION_HAPPY);

  emitTutorialCheckpoint("08 Workshop");
  setup_building_store_step("Get a Workshop!");
  // Comes after the reset, which disabled all the store items, and leaves the Workshop as the one
  // to buy.
  tutorialMarkStoreItem(TutorialStoreItemTypes::WORKSHOP);
  tutorialAddScriptTrigger("BuildWorkshop", "tutorial_7_finished_workshop", TutorialTriggerTypes::BUY_AND_PLACE_BUILDING, /*showsOtherUi=*/true);
}

// Waits for the Workshop to be built. The save comes after the purchase, so a restart does not ask
// for a second one.
Task tutorial_7_finished_workshop(Context& co) {
  helper_reset_starting_and_clothing();
  helper_save("tutorial_7_finished_workshop");

  co_await evt(co, "Buildings take time to put up. You can wait, or spend ~Diamonds~ to rush the job.", "");

  // The last argument, the rush text, is shown both on the building and in the rush dialog.
  helper_set_tap_constructed_building_protip_sequence("Get a Workshop!", "Tap on the Workshop.", "Tap on the Workshop to finish construction.", "Tap on the Rush Button.");
  tutorialAddArrow(TutorialArrowTypes::RUSH_BUILDING_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::RUSH_BUTTON);
  // Despite its label, this waits for the Workshop's construction to finish.
  tutorialAddScriptTrigger("FinishAdmissions", "tutorial_8_level_up_you", TutorialTriggerTypes::FINISH_CONSTRUCTION, /*showsOtherUi=*/true);
  tutorialGotoMapOnScriptExit();
}

// Takes the player through a whole gig: open the Workshop, pick themselves from the roster, wait
// or rush, then collect.
Task tutorial_8_level_up_you(Context& co) {
  helper_reset_starting_and_clothing();
  helper_save("tutorial_8_level_up_you");
  // The reset locks this button, and without it no gig could be started.
  tutorialEnable(TutorialEnableTypes::WORKSHOP_ITEM_BUY_BUTTON);

  co_await evt(co, "The Workshop is open! Characters ~level up~ by doing gigs here. Take the first one yourself.", "");

  // The arrows for the whole gig are set up together, because this step does not run again between
  // its stages. COLLECT_WORKSHOP is the next event that moves the tutorial on.
  tutorialAddBuildingArrow(TutorialBuildingTypes::WORKSHOP, 0);
  tutorialAddArrow(TutorialArrowTypes::RUSH_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::WORKSHOP_GIG_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::WORKSHOP_RUSH_GIG_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::WORKSHOP_COLLECT_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::WORKSHOP_ROSTER_YOU);
  tutorialAddArrow(TutorialArrowTypes::PROFILE_DIALOG_CLOSE_BUTTON);
  helper_set_do_gig_protip_sequence("Level up!", "Tap on the Workshop.", "Deselect the building by tapping on the grass", "Select yourself.", "Tap on the Rush Button.", "Tap on the Workshop to collect!");
  tutorialAddScriptTrigger("CollectWorkshopWait", "tutorial_9_collect_workshop_wait", TutorialTriggerTypes::COLLECT_WORKSHOP, /*showsOtherUi=*/false);
}

// A one-second pause between collecting the gig and the next message. Its reset also brings the
// character store back into view, still disabled. A restart here plays step 8 again.
Task tutorial_9_collect_workshop_wait(Context&) {
  helper_reset_show_character_store_and_clothing();

  tutorialAddScriptTrigger("CollectWorkshop", "tutorial_10_collect_workshop", TutorialTriggerTypes::WAIT_ONE_SECOND);
  co_return;
}

Task tutorial_10_collect_workshop(Context& co) {
  helper_reset_show_character_store_and_clothing();
  helper_save("tutorial_10_collect_workshop");

  co_await evt(co, "Nice work. You officially have a career! Keep coming back to the Workshop to level up yourself and your friends.", "");

  tutorialAddArrow(TutorialArrowTypes::PROFILE_DIALOG_CLOSE_BUTTON);
  // A profile that is not open will never close.
  const auto event = tutorialIsStateInStack(PROFILE_SCREEN) ? TutorialTriggerTypes::CLOSE_CHARACTER_PROFILE : TutorialTriggerTypes::WAIT_A_TICK;
  tutorialAddScriptTrigger("CollectWorkshop", "tutorial_11_buy_classmate", event, /*showsOtherUi=*/true);
}

// Brings in Bianca, whose insult gives the group its goal, and then has the player buy a second
// friend.
Task tutorial_11_buy_classmate(Context& co) {
  helper_reset_show_character_store_and_clothing();
  helper_save("tutorial_11_buy_classmate");
  emitTutorialCheckpoint("09 Second Friend");

  co_await dlgA(co, A, "You were so good! One gig, and you're walking like the sidewalk was your idea.", ANIMATION_HAPPY);
  co_await dlgA(co, "FIRST_CLASSMATE", "We have to celebrate! I vote yes. What are the options?", ANIMATION_HAPPY);
  co_await dlg(co, A, "Well, there's this club called Dissolve, and absolutely everybody goes, so maybe tonight we could--");

  co_await evt(co, "Heels click. A young woman in enormous sunglasses arrives, with three people exactly one step behind.", "");
  co_await dlgA(co, B, "Dissolve? Oh, Addison, sweetie, no. They already have someone to take the coats.", ANIMATION_ANGRY);
  co_await dlg(co, "JENNI", "Say it again, Bianca, I had it on selfie. #CoatCheck #RealityCheck");
  co_await dlgA(co, "SHAE", "Can we insult them in the shade, Bianca? Your makeup took me hours, and it's melting.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Yeah! And the coat guy's really good, so you wouldn't even get an interview!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "We weren't bothering you, Bianca. You crossed a whole lawn to say that.", ANIMATION_SAD);
  co_await evt(co, "The sunglasses swivel. Bianca has noticed you staring.", "");
  co_await dlgA(co, B, "And what are ~you~ looking at? Most people have the manners to go through my publicist.", ANIMATION_ANGRY);

  // The choice changes just Bianca's next line, then the scene goes on the same way. The last
  // branch takes the third option, numbered 2.
  const int comeback = co_await showTextMenu(co, "What are you looking at?", "Someone with nowhere better to be.|Nothing. We don't want trouble.|My next date, I hope.");
  if (comeback == 0) {
    co_await dlgA(co, B, "I have FIVE better places to be, and I am keeping them all waiting!", ANIMATION_ANGRY);
  } else if (comeback == 1) {
    co_await dlgA(co, B, "Nothing? You looked directly at me and saw ~nothing~?", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, B, "Your next... Lance, this person is flirting with me! Stop nodding!", ANIMATION_SURPRISED);
  }

  co_await dlgA(co, B, "Let me save you the bus fare. Dissolve is for somebodies, and you three don't add up to one.", ANIMATION_ANGRY);
  co_await dlgA(co, "FIRST_CLASSMATE", "Hey, that's not fair. You haven't even gotten to know us.", ANIMATION_SAD);
  co_await dlgA(co, B, "And I've been so happy. Enjoy your evening! I hear the vending machine has a new row.", ANIMATION_HAPPY);
  co_await evt(co, "They sweep off, laughing. Bianca's boyfriend goes on a little too long and has to be told.", "");
  co_await dlgA(co, U, "Who was that, and who do I see about it?", ANIMATION_ANGRY);
  co_await dlgA(co, A, "Bianca Stone. Her dad, Anders, runs Stonecrown Studios. She's so spoiled, she fired a nanny for winning at checkers.", ANIMATION_SAD);
  co_await dlgA(co, U, "I don't care what he runs. Nobody talks to you like that. We're getting into that club tonight.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "Yes, we are! Through the front! And I'm keeping my coat ON.", ANIMATION_ANGRY);
  co_await dlgA(co, "FIRST_CLASSMATE", "Yeah! I've had an enemy for two minutes and I'm giving it everything I've got!", ANIMATION_ANGRY);
  co_await dlg(co, A, "Only, three people look like they're waiting for a table. We need a bigger Entourage.");

  setup_character_store_step("Add a Friend to your Entourage!", "Tap on the Store Button", "Deselect the building by tapping on the grass.");
  const auto type = getCharacterType(U);
  // Makes friends of other types available, not the player's own. A fashionista, for example, gets
  // NOT_CHARACTER_FASHIONISTA and so chooses among the rest.
  if (type == CharacterType::MOVIE_STAR) {
    tutorialMarkStoreItem(TutorialStoreItemTypes::NOT_CHARACTER_MOVIE_STAR);
  } else if (type == CharacterType::FASHIONISTA) {
    tutorialMarkStoreItem(TutorialStoreItemTypes::NOT_CHARACTER_FASHIONISTA);
  } else if (type == CharacterType::DIRECTOR) {
    tutorialMarkStoreItem(TutorialStoreItemTypes::NOT_CHARACTER_DIRECTOR);
  } else {
    error("Type not understood");
  }
  tutorialGotoMapOnScriptExit();
  tutorialAddScriptTrigger("AdmitClassmate", "tutorial_12_admit_classmate", TutorialTriggerTypes::START_ADMISSION, /*showsOtherUi=*/true);
}

// The second friend's version of 4a, with the same tips and arrows. It does not save, so a restart
// goes back to step 11.
Task tutorial_12_admit_classmate(Context& co) {
  helper_reset_show_character_store_and_clothing();
  helper_setup_admit_classmate_protips_and_arrows();

  co_await evt(co, "Enrolling a new friend takes time, even in an emergency. Check on them at the Admissions Office.", "");

  tutorialAddScriptTrigger("CustomizeClassmate", "tutorial_13_customize_classmate", TutorialTriggerTypes::PLACE_CLASSMATE_IN_DORM, /*showsOtherUi=*/false);
}

// Just waits for the new friend's personalization screen to close. Unlike 4b, it does not open
// that screen itself.
Task tutorial_13_customize_classmate(Context&) {
  helper_reset_show_character_store_and_clothing();

  tutorialAddScriptTrigger("LearnAboutQuest", "tutorial_14_learn_about_quest", TutorialTriggerTypes::CLOSE_CHARACTER_PERSONALIZATION, /*showsOtherUi=*/true);
  co_return;
}

// Brings the quest button into view for the first time and asks the player to open the log.
Task tutorial_14_learn_about_quest(Context& co) {
  helper_reset_show_character_store_and_quest_button();
  helper_save("tutorial_14_learn_about_quest");
  emitTutorialCheckpoint("10 Quest 1");

  co_await dlgA(co, U, "Three friends and a grudge, and I haven't even unpacked. Dissolve, here we come.", ANIMATION_HAPPY);
  co_await evt(co, "~Quests~ are now open! Complete them to earn rewards and find out what happens next in your story.", "");

  setup_open_quest_log_scene_15();
}

// Quest triggers name no quest, so from here on the host must offer the three tutorial quests in turn, and no other.
Task tutorial_15_open_quest_log(Context& co) {
  // Read before the reset, so that nothing the reset does can affect the answer.
  const bool logIsOpen = tutorialIsStateInStack(QUEST_LOG_SCREEN);
  helper_reset_show_character_store_and_quest_button();
  // Explaining a closed log would make no sense, so the step arms itself again and leaves without
  // saving. With tutorial_warp_15, for instance, the log is closed at first: the first run ends
  // here, and opening the log plays the step again to the end.
  if (!logIsOpen) {
    setup_open_quest_log_scene_15();
    co_return;
  }
  helper_save("tutorial_15_open_quest_log");

  co_await evt(co, "This is your Quest Log. Each quest lists its ~requirements~. Meet them all to complete it.", "");

  tutorialAddProTip("Complete the Quest!", "Tap on the Quest Log.", TutorialProTipLocationTypes::TOP_RIGHT);
  helper_add_building_move_protip("Complete the Quest!");
  tutorialAddArrow(TutorialArrowTypes::QUEST_BUTTON_ALWAYS);
  tutorialAddArrow(TutorialArrowTypes::QUEST_START_BUTTON);
  // The label speaks of the second quest, but the event is the completion of the first; step 16
  // then introduces the second.
  tutorialAddScriptTrigger("StartSecondQuest", "tutorial_16_start_second_quest", TutorialTriggerTypes::QUEST_COMPLETE, /*showsOtherUi=*/true);
}

// Guides the player through the second quest, which needs a new outfit.
Task tutorial_16_start_second_quest(Context& co) {
  helper_reset_show_character_store_and_quest_button();
  helper_save("tutorial_16_start_second_quest");
  emitTutorialCheckpoint("11 Quest 2");

  tutorialAddProTip("Check out the Quest Log!", "Tap on the Quest Log.", TutorialProTipLocationTypes::TOP_RIGHT);
  // Takes over once the quest can be collected, with a title that says to complete it rather than
  // look at it.
  tutorialAddProTipWithCondition("Complete the Quest!", "Tap on the Quest Log.", TutorialProTipLocationTypes::TOP_RIGHT, TutorialProTipConditionTypes::QUEST_COLLECTABLE);
  helper_add_building_move_protip("Complete the Quest!");
  tutorialAddArrow(TutorialArrowTypes::QUEST_BUTTON_ALWAYS);
  tutorialAddArrow(TutorialArrowTypes::QUEST_START_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::QUEST_REQUIREMENT_GO_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::CLOTHING_BUTTON_AND_ITEMS);
  // The same four kinds of access as in 4c, but with the second item of clothing, so that this
  // quest's outfit can be bought and worn.
  tutorialEnable(TutorialEnableTypes::CHARACTER_PROFILE_CLOSET_BUTTON);
  tutorialEnable(TutorialEnableTypes::CLOSET_CLOTHING_2);
  tutorialEnable(TutorialEnableTypes::CLOSET_TAB);
  tutorialEnable(TutorialEnableTypes::SHOP_TAB);

  // The player may come here straight from the log, or with it closed, as after a warp. The first
  // text points to a button inside the log, so it is used just when the log is open.
  if (tutorialIsStateInStack(QUEST_LOG_SCREEN)) {
    co_await evt(co, "This quest has a requirement you haven't met yet: an outfit for the club. Tap ~Go~ beside it to head straight there.", "");
  } else {
    co_await evt(co, "A new quest is waiting, and so is Addison. Open your ~Quest Log~ to see what you need for the club.", "");
  }

  tutorialAddScriptTrigger("CompleteSecondQuest", "tutorial_17_complete_second_quest", TutorialTriggerTypes::QUEST_COMPLETE, /*showsOtherUi=*/true);
}

// Explains quests that send friends on a job, and points at the characters who can be picked for
// it.
Task tutorial_17_complete_second_quest(Context& co) {
  helper_reset_show_character_store_and_quest_button();
  helper_save("tutorial_17_complete_second_quest");
  emitTutorialCheckpoint("13 Quest 3");

  co_await evt(co, "Some quests send your friends out on a job. Pick friends who meet the requirement to answer that door.", "");

  tutorialAddProTip("Check out your Quest Log.", "Tap on the Quest Log", TutorialProTipLocationTypes::TOP_RIGHT);
  helper_add_building_move_protip("Check out your Quest Log.");
  tutorialAddArrow(TutorialArrowTypes::QUEST_BUTTON_ALWAYS);
  tutorialAddArrow(TutorialArrowTypes::QUEST_START_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::RUSH_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::QUEST_SELECTABLE_CHARACTERS);
  tutorialAddArrow(TutorialArrowTypes::QUEST_LOG_ACTIVE_REQUIREMENT_ITEMS);
  // Waits for the quest's scene to finish, not for the quest itself. The quest still has time to
  // run, which step 18 covers.
  tutorialAddScriptTrigger("WaitActiveQuest", "tutorial_18_wait_active_quest", TutorialTriggerTypes::QUEST_SCRIPT_FINISHED, /*showsOtherUi=*/true);
}

Task tutorial_18_wait_active_quest(Context& co) {
  helper_reset_show_character_store_and_quest_button();
  helper_save("tutorial_18_wait_active_quest");

  co_await evt(co, "Some quests take time to finish. Check back later, or ~rush~ this one if you can't stand the suspense.", "");

  tutorialAddProTip("Check out your Quest Log.", "Tap on the Quest Log", TutorialProTipLocationTypes::TOP_RIGHT);
  helper_add_building_move_protip("Check out your Quest Log.");
  tutorialAddArrow(TutorialArrowTypes::QUEST_BUTTON_ALWAYS);
  tutorialAddArrow(TutorialArrowTypes::QUEST_START_BUTTON);
  tutorialAddArrow(TutorialArrowTypes::RUSH_BUTTON);
  // Goes straight to step 20. tutorial_warp_19 arms the same trigger, so a change here belongs
  // there too.
  tutorialAddScriptTrigger("FinalQuestComplete", "tutorial_20_end_tutorial", TutorialTriggerTypes::QUEST_COMPLETE, /*showsOtherUi=*/false);
}

// Lifts all the restrictions before stopping, so the player is left with the full interface. It
// shows nothing, and it saves no resume point.
Task tutorial_20_end_tutorial(Context&) {
  helper_reset_unrestricted();
  emitTutorialCheckpoint("14 End");
  tutorialStop();
  co_return;
}

// Developer warps: each prepares a campus with test values and jumps into the tutorial.

struct Campus {
  bool addYou = false;
  // Has an effect only together with addYou.
  bool makeYouVisible = false;
  bool addWorkshop = false;
  // Has an effect only together with addWorkshop: true gives a finished building, false one still
  // under construction.
  bool skipConstruction = false;
  bool addDerpy = false;
  bool addChirpy = false;
};

// Everything the player would have by step 14: a visible character, a finished Workshop and both
// friends. Warps 14, 15, 16 and 19 use it.
constexpr Campus FULL_CAMPUS = {.addYou = true, .makeYouVisible = true, .addWorkshop = true, .skipConstruction = true, .addDerpy = true, .addChirpy = true};

// Builds the state that the skipped steps would have left behind. Money and Addison are added for
// every warp, the rest according to the flags. With no flags set, as in warp 1, there is no player
// character yet.
void helper_warp(Campus campus) {
  debugSetPlayerLevels(/*xpLevel=*/1, /*numCoins=*/6'000'000, /*numStars=*/15'000, /*numHearts=*/500'000);
  debugAddCharacter(CharacterType::FASHIONISTA, Gender::FEMALE, "Addison", A);

  if (campus.addYou) {
    tutorialAddYouCharacter(CharacterType::FASHIONISTA, Gender::MALE, "Clyde");
    if (campus.makeYouVisible) {
      // Warps past step 4 skip its swap, which would otherwise have put the real character on the
      // campus.
      tutorialPlaceInvisibleCharacterOntoMap(U);
    }
    setArgument("YOU", "Winston");
    // Step 2 normally does this, and warps that add the player may skip the part that does.
    tutorialMarkSeenTutorialBackdrop();
  }
  if (campus.addWorkshop) {
    // Warp 7 leaves construction running because step 7 is about waiting for it; warp 11 and later
    // ones have it finished.
    debugAddBuilding(TutorialBuildingTypes::WORKSHOP, /*level=*/0, campus.skipConstruction);
  }
  if (campus.addDerpy) {
    // Takes the place of the friend from step 4, a male director like the one the store offers
    // there.
    debugAddCharacter(CharacterType::DIRECTOR, Gender::MALE, "Derpy", "");
  }
  if (campus.addChirpy) {
    // Takes the place of the friend from step 11. The test player is a fashionista, so a movie
    // star is one that step would have allowed.
    debugAddCharacter(CharacterType::MOVIE_STAR, Gender::FEMALE, "Chirpy", "");
  }
}

Task tutorial_warp_1(Context& co) {
  helper_warp({});
  co_await tutorial_1_select_gender_and_character_type(co);
}

Task tutorial_warp_2(Context& co) {
  helper_warp({.addYou = true});
  markSignInOfferSeen();
  co_await tutorial_2_confirm_and_prepare_admission(co);
}

Task tutorial_warp_4(Context& co) {
  helper_warp({.addYou = true, .makeYouVisible = true});
  co_await tutorial_4_finish_place_you(co);
}

// Has the first friend but no Workshop, since buying one is this step's task.
Task tutorial_warp_6(Context& co) {
  helper_warp({.addYou = true, .makeYouVisible = true, .addDerpy = true});
  co_await tutorial_6_gig_setup(co);
}

Task tutorial_warp_7(Context& co) {
  helper_warp({.addYou = true, .makeYouVisible = true, .addWorkshop = true, .addDerpy = true});
  co_await tutorial_7_finished_workshop(co);
}

// Leaves out the second friend, since buying one is this step's task.
Task tutorial_warp_11(Context& co) {
  helper_warp({.addYou = true, .makeYouVisible = true, .addWorkshop = true, .skipConstruction = true, .addDerpy = true});
  co_await tutorial_11_buy_classmate(co);
}

Task tutorial_warp_14(Context& co) {
  helper_warp(FULL_CAMPUS);
  co_await tutorial_14_learn_about_quest(co);
}

Task tutorial_warp_15(Context& co) {
  helper_warp(FULL_CAMPUS);
  co_await tutorial_15_open_quest_log(co);
}

Task tutorial_warp_16(Context& co) {
  helper_warp(FULL_CAMPUS);
  // Passed before step 16 arms its trigger, which waits for any quest to complete. The other way
  // round, the first quest could set it off in place of the second.
  debugPassQuest("tutorial_1");
  co_await tutorial_16_start_second_quest(co);
}

// There is no step 19: passing the last quest fires the trigger, and the host ends the tutorial as it would for a player.
Task tutorial_warp_19(Context&) {
  helper_warp(FULL_CAMPUS);
  // Replaces the levels and money set by helper_warp with smaller amounts, nearer to the end of a
  // normal tutorial.
  debugSetPlayerLevels(/*xpLevel=*/2, /*numCoins=*/90'000, /*numStars=*/100, /*numHearts=*/100);
  tutorialAddScriptTrigger("FinalQuestComplete", "tutorial_20_end_tutorial", TutorialTriggerTypes::QUEST_COMPLETE, /*showsOtherUi=*/false);
  // Here the trigger has to be armed first, the opposite of warp 16, because this completion is
  // the event meant to fire it.
  debugPassQuest("tutorial_3");
  co_return;
}

}  // namespace

// Registers every step and warp. Triggers and save points refer to steps by strings, so a step
// that is renamed has to be changed in those strings too: the compiler checks the names in this
// list but not the strings.
void load() {
  registerScenes({
      QAN_SCENE(tutorial_start),
      QAN_SCENE(tutorial_0_intro_sequence),
      QAN_SCENE(tutorial_1_select_gender_and_character_type),
      QAN_SCENE(tutorial_2_confirm_and_prepare_admission),
      QAN_SCENE(tutorial_3_finish_admit_you),
      QAN_SCENE(tutorial_4_finish_place_you),
      QAN_SCENE(tutorial_4a_admit_first_classmate),
      QAN_SCENE(tutorial_4b_customize_first_classmate),
      QAN_SCENE(tutorial_4c_dress_yourself),
      QAN_SCENE(tutorial_5_close_you_profile_screen),
      QAN_SCENE(tutorial_6_gig_setup),
      QAN_SCENE(tutorial_7_finished_workshop),
      QAN_SCENE(tutorial_8_level_up_you),
      QAN_SCENE(tutorial_9_collect_workshop_wait),
      QAN_SCENE(tutorial_10_collect_workshop),
      QAN_SCENE(tutorial_11_buy_classmate),
      QAN_SCENE(tutorial_12_admit_classmate),
      QAN_SCENE(tutorial_13_customize_classmate),
      QAN_SCENE(tutorial_14_learn_about_quest),
      QAN_SCENE(tutorial_15_open_quest_log),
      QAN_SCENE(tutorial_16_start_second_quest),
      QAN_SCENE(tutorial_17_complete_second_quest),
      QAN_SCENE(tutorial_18_wait_active_quest),
      QAN_SCENE(tutorial_20_end_tutorial),
      QAN_SCENE(tutorial_warp_1),
      QAN_SCENE(tutorial_warp_2),
      QAN_SCENE(tutorial_warp_4),
      QAN_SCENE(tutorial_warp_6),
      QAN_SCENE(tutorial_warp_7),
      QAN_SCENE(tutorial_warp_11),
      QAN_SCENE(tutorial_warp_14),
      QAN_SCENE(tutorial_warp_15),
      QAN_SCENE(tutorial_warp_16),
      QAN_SCENE(tutorial_warp_19),
  });
  runOpt();
}

}  // namespace scenes::tutorial_start
