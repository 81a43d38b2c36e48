// The identifiers by which the tutorial names parts of the host's interface.

#pragma once

#include <string_view>

namespace qan {

/// A building is addressed by its type and a whole-number id.
namespace TutorialBuildingTypes {
// Each view points at a string literal, which lives as long as the program, so these constants can
// be copied and kept freely. As inline variables they have one definition however many source
// files include the header.
inline constexpr std::string_view ADMISSIONS = "ADMISSIONS";
// This has the same characters as TutorialStoreItemTypes::WORKSHOP, so the two compare equal.
// Every identifier here is a plain string_view, so the compiler accepts one from the wrong
// namespace; the call site must pick the right one.
inline constexpr std::string_view WORKSHOP = "WORKSHOP";
// The DORM_ part belongs to the text in all three dorm types, while the store restrictions further
// down speak of CHARACTER_DIRECTOR and the like. Neither form can stand in for the other.
inline constexpr std::string_view DORM_DIRECTOR = "DORM_DIRECTOR";
inline constexpr std::string_view DORM_FASHIONISTA = "DORM_FASHIONISTA";
inline constexpr std::string_view DORM_MOVIE_STAR = "DORM_MOVIE_STAR";
}  // namespace TutorialBuildingTypes

/// Screens that `tutorialGoToState` opens.
namespace TutorialGoToTypes {
// In this namespace the text is the constant's name with "GOTO." in front. Text built from the
// name alone, "YOU_CUSTOMIZATION", does not equal this value.
inline constexpr std::string_view YOU_CUSTOMIZATION = "GOTO.YOU_CUSTOMIZATION";
inline constexpr std::string_view CLASSMATE_CUSTOMIZATION = "GOTO.CLASSMATE_CUSTOMIZATION";
inline constexpr std::string_view CHARACTER_DORM_PLACEMENT = "GOTO.CHARACTER_DORM_PLACEMENT";
}  // namespace TutorialGoToTypes

/// What an arrow can point at.
namespace TutorialArrowTypes {
// Arrow texts carry the prefix "ARROW.", which keeps them apart from the bare element names used
// for enabling and hiding. A new arrow has to repeat the prefix in its literal, since nothing adds
// it later in this header.
inline constexpr std::string_view MAIN_STORE_BUTTON = "ARROW.MAIN_STORE_BUTTON";
inline constexpr std::string_view QUEST_BUTTON = "ARROW.QUEST_BUTTON";
// This text begins with the whole of QUEST_BUTTON's text, so the two are told apart only by
// comparing complete strings; a starts-with test for "ARROW.QUEST_BUTTON" matches both.
inline constexpr std::string_view QUEST_BUTTON_ALWAYS = "ARROW.QUEST_BUTTON_ALWAYS";
inline constexpr std::string_view SOCIAL_BUTTON = "ARROW.SOCIAL_BUTTON";
inline constexpr std::string_view PLACEMENT_DONE_BUTTON = "ARROW.PLACEMENT_DONE_BUTTON";
inline constexpr std::string_view STORE_DETAILS_BUY_BUTTON = "ARROW.STORE_DETAILS_BUY_BUTTON";
inline constexpr std::string_view BUILDING_COLLECTABLE = "ARROW.BUILDING_COLLECTABLE";
inline constexpr std::string_view RUSH_BUILDING_BUTTON = "ARROW.RUSH_BUILDING_BUTTON";
inline constexpr std::string_view COLLECT_BUILDING_BUTTON = "ARROW.COLLECT_BUILDING_BUTTON";
// Three rush arrows exist side by side: this general one, RUSH_BUILDING_BUTTON and
// RUSH_HOMEWORK_BUTTON. They are separate texts, and none is an alias of another.
inline constexpr std::string_view RUSH_BUTTON = "ARROW.RUSH_BUTTON";
inline constexpr std::string_view ADMIT_CLASSMATE_BUTTON = "ARROW.ADMIT_CLASSMATE_BUTTON";
// WORKSHOP_GIG_BUTTON below is initialised from this constant, so changing this text changes the
// workshop's arrow too. The same holds for the collect and rush homework buttons that follow.
inline constexpr std::string_view HOMEWORK_BUTTON = "ARROW.HOMEWORK_BUTTON";
inline constexpr std::string_view COLLECT_HOMEWORK_BUTTON = "ARROW.COLLECT_HOMEWORK_BUTTON";
inline constexpr std::string_view RUSH_HOMEWORK_BUTTON = "ARROW.RUSH_HOMEWORK_BUTTON";
inline constexpr std::string_view CHEAPEST_HOMEWORK_ITEM = "ARROW.CHEAPEST_HOMEWORK_ITEM";
inline constexpr std::string_view YOU_CHARACTER = "ARROW.YOU_CHARACTER";
inline constexpr std::string_view FIRST_CLASSMATE_CHARACTER = "ARROW.FIRST_CLASSMATE_CHARACTER";
inline constexpr std::string_view STUDY_CHARACTER_BUTTON = "ARROW.STUDY_CHARACTER_BUTTON";
inline constexpr std::string_view QUEST_SELECTABLE_CHARACTERS = "ARROW.QUEST_SELECTABLE_CHARACTERS";
inline constexpr std::string_view QUEST_START_BUTTON = "ARROW.QUEST_START_BUTTON";
inline constexpr std::string_view QUEST_TABS = "ARROW.QUEST_TABS";
inline constexpr std::string_view QUEST_LOG_CLOSE_BUTTON = "ARROW.QUEST_LOG_CLOSE_BUTTON";
inline constexpr std::string_view QUEST_LOG_ACTIVE_REQUIREMENT_ITEMS = "ARROW.QUEST_LOG_ACTIVE_REQUIREMENT_ITEMS";
inline constexpr std::string_view PROFILE_DIALOG_CLOSE_BUTTON = "ARROW.PROFILE_DIALOG_CLOSE_BUTTON";
inline constexpr std::string_view CLOTHING_BUTTON_AND_ITEMS = "ARROW.CLOTHING_BUTTON_AND_ITEMS";
inline constexpr std::string_view WORKSHOP_ROSTER_YOU = "ARROW.WORKSHOP_ROSTER_YOU";
inline constexpr std::string_view QUEST_REQUIREMENT_GO_BUTTON = "ARROW.QUEST_REQUIREMENT_GO_BUTTON";
// To the host, the workshop's buttons are the classroom's.
inline constexpr std::string_view WORKSHOP_GIG_BUTTON = HOMEWORK_BUTTON;
// The value is "ARROW.RUSH_HOMEWORK_BUTTON"; no text containing WORKSHOP_RUSH_GIG is ever sent
// under this name. The aliases must stay below the homework constants, because their initialisers
// read them.
inline constexpr std::string_view WORKSHOP_RUSH_GIG_BUTTON = RUSH_HOMEWORK_BUTTON;
// Whoever receives this text cannot tell whether the workshop or the homework name was used. It
// differs from COLLECT_BUILDING_BUTTON, which has a text of its own.
inline constexpr std::string_view WORKSHOP_COLLECT_BUTTON = COLLECT_HOMEWORK_BUTTON;
}  // namespace TutorialArrowTypes

/// The corner of a pro tip.
namespace TutorialProTipLocationTypes {
// The vertical side comes first in both corners, so "RIGHT_TOP" would match neither.
inline constexpr std::string_view TOP_RIGHT = "TOP_RIGHT";
inline constexpr std::string_view TOP_LEFT = "TOP_LEFT";
}  // namespace TutorialProTipLocationTypes

/// The situation in which a pro tip shows.
namespace TutorialProTipConditionTypes {
// NONE is itself a four-character text and not an empty view, so a test with empty() does not
// recognise it; compare with this constant instead.
inline constexpr std::string_view NONE = "NONE";
inline constexpr std::string_view BUILDING_DONE_CONSTRUCTION = "BUILDING_DONE_CONSTRUCTION";
inline constexpr std::string_view BUILDING_PLACEMENT = "BUILDING_PLACEMENT";
inline constexpr std::string_view IN_ADMISSIONS_HUD = "IN_ADMISSIONS_HUD";
// The shorter IN_ADMISSIONS_HUD is a prefix of this text, just as IN_BUILDING_HUD is of its
// waiting variant. Compare whole strings, or the general condition also catches the specific one.
inline constexpr std::string_view IN_ADMISSIONS_HUD_WAITING_ON_ADMISSION = "IN_ADMISSIONS_HUD_WAITING_ON_ADMISSION";
inline constexpr std::string_view IN_BUILDING_HUD = "IN_BUILDING_HUD";
inline constexpr std::string_view IN_BUILDING_HUD_WAITING_ON_CONSTRUCTION = "IN_BUILDING_HUD_WAITING_ON_CONSTRUCTION";
inline constexpr std::string_view IN_BUILDING_MOVE = "IN_BUILDING_MOVE";
inline constexpr std::string_view IN_CHARACTER_PLACEMENT = "IN_CHARACTER_PLACEMENT";
// This contains "WORKSHOP" although it names the non-workshop case, so a search for that word
// inside a condition would pick it up wrongly.
inline constexpr std::string_view IN_NON_WORKSHOP_BUILDING_HUD = "IN_NON_WORKSHOP_BUILDING_HUD";
inline constexpr std::string_view IN_RUSH_DIALOG = "IN_RUSH_DIALOG";
inline constexpr std::string_view IN_WORKSHOP_HUD_RUSHABLE = "IN_WORKSHOP_HUD_RUSHABLE";
inline constexpr std::string_view IN_WORKSHOP_ROSTER = "IN_WORKSHOP_ROSTER";
inline constexpr std::string_view QUEST_COLLECTABLE = "QUEST_COLLECTABLE";
inline constexpr std::string_view WORKSHOP_COLLECTABLE = "WORKSHOP_COLLECTABLE";
}  // namespace TutorialProTipConditionTypes

/// Elements that can be disabled.
namespace TutorialEnableTypes {
inline constexpr std::string_view BUILDING_STORE = "BUILDING_STORE";
inline constexpr std::string_view CHARACTER_HANGOUT_PLACEMENT_CANCEL_BUTTON =
    "CHARACTER_HANGOUT_PLACEMENT_CANCEL_BUTTON";
inline constexpr std::string_view CHARACTER_PROFILE_CLOSET_BUTTON = "CHARACTER_PROFILE_CLOSET_BUTTON";
inline constexpr std::string_view CHARACTER_PROFILE_NON_STUDY_BUTTONS = "CHARACTER_PROFILE_NON_STUDY_BUTTONS";
inline constexpr std::string_view CHARACTER_PROFILE_STUDY_BUTTON = "CHARACTER_PROFILE_STUDY_BUTTON";
// Three study-button identifiers share one beginning: the plain one, this one and the one ending
// in _YOU. They are distinct keys, so naming one does not name the others.
inline constexpr std::string_view CHARACTER_PROFILE_STUDY_BUTTON_FIRST_CLASSMATE =
    "CHARACTER_PROFILE_STUDY_BUTTON_FIRST_CLASSMATE";
inline constexpr std::string_view CHARACTER_PROFILE_STUDY_BUTTON_YOU = "CHARACTER_PROFILE_STUDY_BUTTON_YOU";
// TutorialVisibleTypes holds a CHARACTER_STORE with identical text. Whether the element is being
// disabled or hidden therefore depends on the call that receives the text, not on the text.
inline constexpr std::string_view CHARACTER_STORE = "CHARACTER_STORE";
inline constexpr std::string_view CLOSET_CLOTHING_1 = "CLOSET_CLOTHING_1";
inline constexpr std::string_view CLOSET_CLOTHING_2 = "CLOSET_CLOTHING_2";
inline constexpr std::string_view CLOSET_TAB = "CLOSET_TAB";
inline constexpr std::string_view PLACEMENT_CANCEL_BUTTON = "PLACEMENT_CANCEL_BUTTON";
inline constexpr std::string_view SELL_BUILDING_HUD_BUTTON = "SELL_BUILDING_HUD_BUTTON";
inline constexpr std::string_view SHOP_TAB = "SHOP_TAB";
inline constexpr std::string_view WORKSHOP_ITEM_BUY_BUTTON = "WORKSHOP_ITEM_BUY_BUTTON";
}  // namespace TutorialEnableTypes

/// Elements that can be hidden.
namespace TutorialVisibleTypes {
inline constexpr std::string_view CHARACTER_CLOTHING_TABS = "CHARACTER_CLOTHING_TABS";
inline constexpr std::string_view CHARACTER_STORE = "CHARACTER_STORE";
inline constexpr std::string_view CURRENCY_STORE = "CURRENCY_STORE";
inline constexpr std::string_view DECORATION_STORE = "DECORATION_STORE";
inline constexpr std::string_view PLOT_INDICATORS = "PLOT_INDICATORS";
// Here the button has no "ARROW." prefix: "QUEST_BUTTON" is the element to hide, while
// "ARROW.QUEST_BUTTON" is the arrow's target. SOCIAL_BUTTON is split in the same way.
inline constexpr std::string_view QUEST_BUTTON = "QUEST_BUTTON";
inline constexpr std::string_view SOCIAL_BUTTON = "SOCIAL_BUTTON";
}  // namespace TutorialVisibleTypes

/// Host events that fire a script trigger.
namespace TutorialTriggerTypes {
inline constexpr std::string_view BUY_AND_PLACE_BUILDING = "BUY_AND_PLACE_BUILDING";
inline constexpr std::string_view CHANGED_OUTFIT = "CHANGED_OUTFIT";
// This and CLOSE_CHARACTER_PROFILE are different events with similar names; a trigger written for
// one has a text that never equals the other's.
inline constexpr std::string_view CLOSE_CHARACTER_PERSONALIZATION = "CLOSE_CHARACTER_PERSONALIZATION";
inline constexpr std::string_view CLOSE_CHARACTER_PROFILE = "CLOSE_CHARACTER_PROFILE";
inline constexpr std::string_view COLLECT_WORKSHOP = "COLLECT_WORKSHOP";
inline constexpr std::string_view FINISH_CONSTRUCTION = "FINISH_CONSTRUCTION";
inline constexpr std::string_view OPEN_QUEST_LOG = "OPEN_QUEST_LOG";
inline constexpr std::string_view PLACE_CLASSMATE_IN_DORM = "PLACE_CLASSMATE_IN_DORM";
inline constexpr std::string_view QUEST_COMPLETE = "QUEST_COMPLETE";
inline constexpr std::string_view QUEST_SCRIPT_FINISHED = "QUEST_SCRIPT_FINISHED";
inline constexpr std::string_view START_ADMISSION = "START_ADMISSION";
inline constexpr std::string_view TAP_ADMIT_CHARACTER_BUTTON = "TAP_ADMIT_CHARACTER_BUTTON";
inline constexpr std::string_view WAIT_A_TICK = "WAIT_A_TICK";
inline constexpr std::string_view WAIT_ONE_SECOND = "WAIT_ONE_SECOND";
}  // namespace TutorialTriggerTypes

/// What the store is restricted to.
namespace TutorialStoreItemTypes {
inline constexpr std::string_view ALL_DISABLED = "ALL_DISABLED";
inline constexpr std::string_view CHARACTER_DIRECTOR_MALE = "CHARACTER_DIRECTOR_MALE";
// Unlike CHARACTER_DIRECTOR_MALE above, the NOT_ values have no gender suffix, so this is not the
// exact negation of that text. Each restriction is one complete identifier, not an expression to
// be taken apart.
inline constexpr std::string_view NOT_CHARACTER_DIRECTOR = "NOT_CHARACTER_DIRECTOR";
inline constexpr std::string_view NOT_CHARACTER_FASHIONISTA = "NOT_CHARACTER_FASHIONISTA";
inline constexpr std::string_view NOT_CHARACTER_MOVIE_STAR = "NOT_CHARACTER_MOVIE_STAR";
inline constexpr std::string_view WORKSHOP = "WORKSHOP";
}  // namespace TutorialStoreItemTypes

}  // namespace qan
