#include "tests/story/scenes.h"

#include <qan/environment.h>

#include <algorithm>
#include <sstream>

#include "host/placeholders.h"
#include "host/quests.h"
#include "host/trace/recording_host.h"
#include "scenes/catalogue.h"

namespace story {
namespace {

std::string stepOf(std::string_view module, std::string_view scene) {
  if (const host::QuestLine* line = host::findQuestLine(module)) {
    for (const host::Step& step : line->allSteps()) {
      if (scene == step.intro || scene == step.outro || std::ranges::count(step.requirements, scene) > 0) {
        return step.id;
      }
    }
  }
  return {};
}

}  // namespace

std::vector<std::string_view> scenesOf(std::string_view module) {
  host::RecordingHost host({.args = {{"test", "any"}}});
  std::ostringstream console;
  qan::Environment environment(host, console);
  scenes::load(environment, module);
  return environment.sceneNames();
}

host::Situation usualSituation(std::string_view module, std::string_view scene) {
  host::Situation situation{.module = std::string(module), .scene = scene};
  for (const auto& [name, value] : host::defaultPlaceholders()) {
    situation.args[name] = value;
  }
  for (const char* slot : {"QUEST_CHAR_1", "QUEST_CHAR_2", "QUEST_CHAR_3"}) {
    situation.args[slot] = slot;  // An id of its own, and no reference name that a scene knows.
  }
  situation.args["PLATFORM"] = qan::PLATFORM_IOS;
  if (const std::string step = stepOf(module, scene); !step.empty()) {
    situation.args["QUEST_ID"] = step;
  }
  return situation;
}

}  // namespace story
