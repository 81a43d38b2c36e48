// Settings: the addresses that narration boxes link to. Replace them with the real ones before shipping.

#pragma once

#include <string_view>

namespace scenes::links {

inline constexpr std::string_view GAME_SOCIAL_PAGE = "https://example.com/social/velmora-u";
inline constexpr std::string_view PROFESSOR_SOCIAL_PAGE = "https://example.com/social/professor-hunt";

inline constexpr std::string_view SISTER_GAME_IOS_STORE = "https://example.com/ios/lockers-and-legends";
inline constexpr std::string_view SISTER_GAME_GOOGLE_STORE = "https://example.com/google/lockers-and-legends";
inline constexpr std::string_view SISTER_GAME_AMAZON_STORE = "https://example.com/amazon/lockers-and-legends";

}  // namespace scenes::links
