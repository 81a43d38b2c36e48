// What scenes pass to the presentation calls and compare the character queries with.

#pragma once

#include <string_view>

namespace qan {

inline constexpr int DIALOG_DEFAULT = 0;
inline constexpr int DIALOG_LEFT = 1;
inline constexpr int DIALOG_RIGHT = 2;
inline constexpr int DIALOG_CENTER = 3;

inline constexpr int ANIMATION_DEFAULT = 0;
inline constexpr int ANIMATION_HAPPY = 1;
inline constexpr int ANIMATION_SAD = 2;
inline constexpr int ANIMATION_ANGRY = 3;
inline constexpr int ANIMATION_SURPRISED = 4;
inline constexpr int ANIMATION_CHEER = 5;
inline constexpr int ANIMATION_GIRLFLIRT = 6;
inline constexpr int ANIMATION_GUYFLIRT = 7;
inline constexpr int ANIMATION_DANCE = 8;
inline constexpr int ANIMATION_LOVE = 9;
inline constexpr int ANIMATION_YAWN = 11;  // The game has no animation 10.

inline constexpr int NO_REWARD = 0;
inline constexpr int REWARD_COINS = 1;  // Cash, to the player.
inline constexpr int REWARD_RINGS = 2;  // Diamonds, to the player.
inline constexpr int REWARD_BOOKS = 3;

inline constexpr std::string_view PLATFORM_IOS = "IOS";
inline constexpr std::string_view PLATFORM_GOOGLE = "GOOGLE";
inline constexpr std::string_view PLATFORM_AMAZON = "AMAZON";

// The main cast, by reference name.
inline constexpr const char* A = "ADDISON";
inline constexpr const char* B = "BIANCA";
inline constexpr const char* BR = "BRIAN";
inline constexpr const char* C = "CHRIS";
inline constexpr const char* CA = "CARLOTTA";
inline constexpr const char* CR = "CRASH";
inline constexpr const char* D = "DIEGO";
inline constexpr const char* E = "ETHAN";
inline constexpr const char* H = "HOLLY";
inline constexpr const char* N = "NORTH";
inline constexpr const char* U = "YOU";

// Whoever fills a slot of the running quest step or date; the host resolves these.
inline constexpr const char* Q1 = "{QUEST_CHAR_1}";
inline constexpr const char* Q2 = "{QUEST_CHAR_2}";
inline constexpr const char* Q3 = "{QUEST_CHAR_3}";
inline constexpr const char* D1 = "{DATE_CHAR_1}";
inline constexpr const char* D2 = "{DATE_CHAR_2}";

/// What `getCharacterGender` answers.
namespace Gender {
inline constexpr std::string_view MALE = "MALE";
inline constexpr std::string_view FEMALE = "FEMALE";
}  // namespace Gender

/// What `getCharacterType` answers for the player's three types.
namespace CharacterType {
inline constexpr std::string_view MOVIE_STAR = "MOVIE_STAR";
inline constexpr std::string_view FASHIONISTA = "FASHIONISTA";
inline constexpr std::string_view DIRECTOR = "DIRECTOR";
}  // namespace CharacterType

}  // namespace qan
