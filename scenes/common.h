// What a scene module includes: the library, and the few patterns that the whole story repeats.

#pragma once

#include <qan/qan.h>

#include <string_view>

namespace scenes {

/// The speaker who partners the player in a friend's quest line; texts say {CONNECTED_CHARACTER_NAME}.
inline constexpr const char* PARTNER = "{CONNECTED_CHARACTER}";

inline bool isMale(std::string_view referenceName) {
  return qan::getCharacterGender(referenceName) == qan::Gender::MALE;
}

inline bool isFemale(std::string_view referenceName) {
  return qan::getCharacterGender(referenceName) == qan::Gender::FEMALE;
}

/// Whether the player is of this `CharacterType`.
inline bool playerIs(std::string_view type) {
  return qan::getCharacterType(qan::U) == type;
}

/// Whether the character in a quest slot ("QUEST_CHAR_1" to "QUEST_CHAR_3") has this reference name.
inline bool slotHolds(std::string_view slot, std::string_view referenceName) {
  return qan::getCharacterReferenceNameByProperty(slot) == referenceName;
}

/// A tracker that other quest lines keep, or `fallback` while none of them has written it.
inline qan::Value trackerOr(std::string_view prefix, std::string_view property, int fallback) {
  return qan::hasGameProperty(prefix, property) ? qan::getGameProperty(prefix, property) : fallback;
}

/// The amount of a reward that a step pays once: `amount` the first time, 0 after that or outside a step.
inline int onceOnly(int amount, std::string_view guard = "reward0") {
  if (!qan::getArgument("QUEST_ID").isSet() || !qan::getQuestProperty(guard).isAbsent()) {
    return 0;
  }
  qan::setQuestProperty(guard, 1);
  return amount;
}

}  // namespace scenes
