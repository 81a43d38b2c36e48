#include "host/characters.h"

#include <algorithm>

namespace host {
namespace {

using qan::Gender::FEMALE;
using qan::Gender::MALE;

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

}  // namespace

const CastMember* findCastMember(std::string_view referenceName) {
  const auto* found = std::ranges::find(CAST, referenceName, &CastMember::referenceName);
  return found == std::end(CAST) ? nullptr : found;
}

std::span<const CastMember> castMembers() {
  return CAST;
}

}  // namespace host
