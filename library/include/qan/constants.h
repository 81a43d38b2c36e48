// What scenes pass to the presentation calls and compare the character queries with.

#pragma once

#include <string_view>

namespace qan {

// A position, an animation and a reward type are each of their own type, so that none can be passed for another. The
// host receives their numbers.

/// Where a character's line stands.
enum class Position : int {};
/// How the speaker moves while the line stands.
enum class Animation : int {};
/// What a line pays.
enum class RewardType : int {};

inline constexpr Position DIALOG_DEFAULT{0};
inline constexpr Position DIALOG_LEFT{1};
inline constexpr Position DIALOG_RIGHT{2};
inline constexpr Position DIALOG_CENTER{3};

inline constexpr Animation ANIMATION_DEFAULT{0};
inline constexpr Animation ANIMATION_HAPPY{1};
inline constexpr Animation ANIMATION_SAD{2};
inline constexpr Animation ANIMATION_ANGRY{3};
inline constexpr Animation ANIMATION_SURPRISED{4};
inline constexpr Animation ANIMATION_CHEER{5};
inline constexpr Animation ANIMATION_GIRLFLIRT{6};
inline constexpr Animation ANIMATION_GUYFLIRT{7};
inline constexpr Animation ANIMATION_DANCE{8};
inline constexpr Animation ANIMATION_LOVE{9};
inline constexpr Animation ANIMATION_YAWN{11};  // The game has no animation 10.

inline constexpr RewardType NO_REWARD{0};
inline constexpr RewardType REWARD_COINS{1};  // Cash, to the player.
inline constexpr RewardType REWARD_RINGS{2};  // Diamonds, to the player.
inline constexpr RewardType REWARD_BOOKS{3};

/// The number that the host receives for a constant, to compare with what it receives and as a `case` label:
/// `case qan::toInt(qan::ANIMATION_YAWN):`.
constexpr int toInt(Position position) {
  return static_cast<int>(position);
}
constexpr int toInt(Animation animation) {
  return static_cast<int>(animation);
}
constexpr int toInt(RewardType rewardType) {
  return static_cast<int>(rewardType);
}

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
