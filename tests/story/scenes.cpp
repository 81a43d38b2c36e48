#include "tests/story/scenes.h"

#include "host/placeholders.h"
#include "host/quests.h"

namespace story {

host::Situation usualSituation(std::string_view module, std::string_view scene) {
  host::Situation situation{.module = std::string(module), .scene = scene};
  for (const auto& [name, value] : host::defaultPlaceholders()) {
    situation.args[name] = value;
  }
  for (const char* slot : {"QUEST_CHAR_1", "QUEST_CHAR_2", "QUEST_CHAR_3"}) {
    situation.args[slot] = slot;  // An id of its own, and no reference name that a scene knows.
  }
  situation.args["PLATFORM"] = qan::PLATFORM_IOS;
  if (const host::QuestLine* line = host::findQuestLine(module)) {
    const std::optional<host::Step> step = line->stepOf(scene);
    situation.args["QUEST_ID"] = step ? step->id : "";
  }
  return situation;
}

}  // namespace story
