/*
 * Answers who a reference name stands for and what a friend type is called, by exact,
 * case-sensitive search of two constant tables. `wordFor` also decides which types are known:
 * `typeNamedBy` strips the outer underscores from a name and accepts the rest if it has a word.
 */
#include "host/characters.h"

#include <algorithm>

namespace host {
namespace {

using qan::Gender::FEMALE;
using qan::Gender::MALE;

// Searched from the front, so rows can stand in any order, but of two with the same reference name
// the first would win.
constexpr CastMember CAST[] = {
    {"ADDISON", "Addison", FEMALE},
    {"ANDERS", "Anders", MALE},
    {"ARIA", "Aria", FEMALE},
    {"AUTUMN", "Autumn", FEMALE},
    {"BIANCA", "Bianca", FEMALE},
    {"BRIAN", "Brian", MALE},
    {"CARLOTTA", "Carlotta", FEMALE},
    {"CHANCE", "Chance", MALE},
    {"CHRIS", "Chris", MALE},
    {"CRASH", "Crash", MALE},
    {"DEAN", "Dean", MALE},
    {"DESIREE", "Desiree", FEMALE},
    {"DIEGO", "Diego", MALE},
    {"ETHAN", "Ethan", MALE},
    {"HARRISON", "Harrison", MALE},
    {"HOLLY", "Holly", FEMALE},
    {"ILYRIA", "Ilyria", FEMALE},
    {"JEN", "Jen", FEMALE},
    {"JENNI", "Jenni", FEMALE},
    {"JULIAN", "Julian", MALE},
    {"KEEGAN", "Keegan", MALE},
    {"KENDRA", "Kendra", FEMALE},
    {"KIP", "Kip", MALE},
    {"LANCE", "Lance", MALE},
    {"LISA", "Lisa", FEMALE},
    {"LUKE", "Luke", MALE},
    {"MAX", "Max", MALE},
    {"MAXWELL", "Maxwell", MALE},
    {"MAY", "May", FEMALE},
    {"MEGAN", "Megan", FEMALE},
    {"OFFICER", "Officer", MALE},
    {"PAYTON", "Payton", FEMALE},
    {"PRIYA", "Professor Singh", FEMALE},
    {"RICHARD", "Richard", MALE},
    {"ROK", "Rok", MALE},
    {"SAMANTHA", "Samantha", FEMALE},
    {"SHAE", "Shae", FEMALE},
    {"SONG", "Song", FEMALE},
    {"THOMAS", "Professor Hunt", MALE},
    {"TYLER", "Tyler", MALE},
    {"VICTORIA", "Victoria", FEMALE},
    {"ZOE", "Zoe", FEMALE},
};

/// A type of friend, and what the Entourage calls it. The player's three types come first.
struct FriendType {
  std::string_view type;  ///< As `getCharacterType` answers it, and as a type reference name holds it.
  std::string_view word;
};

// A type of each friend line's partner, besides the player's own, and the rare types that only a side story's slots
// take.
constexpr FriendType FRIEND_TYPES[] = {
    {qan::CharacterType::MOVIE_STAR, "movie star"},
    {qan::CharacterType::FASHIONISTA, "fashionista"},
    {qan::CharacterType::DIRECTOR, "director"},
    {"ACTION_HERO", "action hero"},
    {"AGENT", "agent"},
    {"AWARD_HOST", "award-show host"},
    {"CELEBUTANTE", "celebutante"},
    {"COMPOSER", "composer"},
    {"DIVA", "diva"},
    {"FAIRY_TALE", "fairy-tale star"},
    {"MAGICIAN", "magician"},
    {"MAKE_UP", "make-up artist"},
    {"MO_CAP", "motion-capture actor"},
    {"MODEL", "model"},
    {"POP_STAR", "pop star"},
    {"REALITY_TV", "reality star"},
    {"SPECIAL_FX", "effects artist"},
    {"STUNT", "stunt performer"},
    {"WARDROBE", "wardrobe designer"},
};

}  // namespace

std::string_view wordFor(std::string_view type) {
  const auto* found = std::ranges::find(FRIEND_TYPES, type, &FriendType::type);
  // An empty word means unknown, so a row without a word would make `typeNamedBy` refuse its type.
  return found == std::end(FRIEND_TYPES) ? std::string_view{} : found->word;
}

std::string_view typeNamedBy(std::string_view referenceName) {
  // Room for two underscores and at least one letter: a lone "_" would pass the other two tests
  // with the same character.
  if (referenceName.size() < 3 || !referenceName.starts_with('_') || !referenceName.ends_with('_')) {
    return {};
  }
  // "_MAKE_UP_" has 9 characters, so this takes 7 from index 1: "MAKE_UP", with its inner
  // underscore kept.
  const std::string_view type = referenceName.substr(1, referenceName.size() - 2);
  // The view is into the caller's text, not the table, so it lasts only as long as that text.
  return wordFor(type).empty() ? std::string_view{} : type;
}

// Matches the reference name, not the displayed one: "PRIYA" finds Professor Singh, "Professor
// Singh" finds nobody. The pointer is into the constant table, so it stays valid and is not the
// caller's to free.
const CastMember* findCastMember(std::string_view referenceName) {
  const auto* found = std::ranges::find(CAST, referenceName, &CastMember::referenceName);
  return found == std::end(CAST) ? nullptr : found;
}

}  // namespace host
