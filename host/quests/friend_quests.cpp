#include "host/quests.h"

namespace host {

std::vector<QuestLine> friendQuests() {
  // clang-format off
  return {
      {.module = "sec_celebutante", .title = "Paid Partnership", .lastStep = 7, .partner = "_CELEBUTANTE_"},
      {.module = "sec_composer", .title = "Headphones Off!", .lastStep = 7, .partner = "_COMPOSER_"},
      {.module = "sec_director", .title = "One Day, One Egg", .lastStep = 7, .partner = "_DIRECTOR_"},
      {.module = "sec_diva", .title = "Severe Weather Warning", .lastStep = 8, .partner = "_DIVA_"},
  };
  // clang-format on
}

}  // namespace host
