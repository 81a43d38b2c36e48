#pragma once

#include <qan/constants.h>

#include <string>
#include <string_view>

namespace host {

inline constexpr std::string_view GENDERS[] = {qan::Gender::FEMALE, qan::Gender::MALE};
inline constexpr std::string_view PLAYER_TYPES[] = {qan::CharacterType::MOVIE_STAR, qan::CharacterType::FASHIONISTA,
                                                    qan::CharacterType::DIRECTOR};

/// What scenes can ask about a character.
struct Traits {
  std::string gender{qan::Gender::FEMALE};
  std::string type{qan::CharacterType::MOVIE_STAR};

  friend bool operator==(const Traits&, const Traits&) = default;
};

/// The word for a friend type, such as "make-up artist"; empty for a type that is not known.
std::string_view wordFor(std::string_view type);

/// The type that a type reference name names ("_MAKE_UP_" names MAKE_UP); empty for any other name.
std::string_view typeNamedBy(std::string_view referenceName);

/// A character of the story, who is the same in every game.
struct CastMember {
  std::string_view referenceName;
  std::string_view name;
  std::string_view gender;
};

/// Null for anyone else: the player, the classmates and whoever fills a slot.
const CastMember* findCastMember(std::string_view referenceName);

}  // namespace host
