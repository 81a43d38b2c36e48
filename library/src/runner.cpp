/*
 * Registers scenes, picks the one named by the "scene" argument and starts it, and wraps the
 * host's arguments and errors for other code. If no scene has that name, the "test" argument
 * decides whether this is an error or a lookup test.
 */
#include <qan/runner.h>

#include <ostream>
#include <string>

#include "active.h"

namespace qan {
namespace {

template <class... Values>
void printLine(std::string_view words, const Values&... values) {
  std::ostream& console = Active::console() << words;
  ((console << '\t' << Value(values).toString()), ...);
  console << '\n';
}

std::optional<NamedScene> findScene(const Value& name) {
  const auto text = name.text();
  return text ? Active::findScene(*text) : std::nullopt;
}

}  // namespace

void registerScenes(SceneTable scenes) {
  for (const NamedScene& scene : scenes) {
    Active::registerScene(scene);
  }
}

void checkEnvironment(std::initializer_list<std::string_view> names) {
  if (getArgument("test").isSet()) {
    return;
  }
  check(!getArgument("scene").isSet(), "Missing 'scene' property");
  for (const std::string_view name : names) {
    if (!getArgument(name).isSet()) {
      printLine("Missing", name);
      error("Missing property");
    }
  }
}

// True means that the scene was found and started, not that it has ended: starting returns at the
// scene's first unanswered wait.
bool runOpt() {
  const Value name = getArgument("scene");
  const auto scene = findScene(name);
  if (scene) {
    runSequence(*scene);
  } else {
    testTestSceneParam(name);
  }
  return scene.has_value();
}

void runScene(SceneTable) {
  // The table is ignored; the scene is looked up among those already registered.
  runOpt();
}

void runSceneWithTelemetryEvent() {
  if (runOpt()) {
    host().notifyTutorialTelemetryScript(getArgument("scene"));
  }
}

void runSequence(NamedScene sequence) {
  Active::start(sequence);
}

// In a test, finding the scene is enough: it is recorded in test_result and not run.
void testTestSceneParam(const Value& scene) {
  const Value test = getArgument("test");
  if (!test.isSet()) {
    printLine("UNKNOWN SCENE", scene);
    error("Unknown scene");
  } else if (findScene(test)) {
    setArgument("test_result", 1);
  } else {
    setArgument("test", 0);
    printLine("UNKNOWN TEST SCENE", test, getArgument("test_file"));
  }
}

Value getArgument(std::string_view varName) {
  return host().getArgument(varName);
}

void setArgument(std::string_view key, const Value& value) {
  host().setArgument(key, value);
}

void setCharacterDialogPos(std::string_view characterName, Position position) {
  setArgument("dlg.pos." + std::string(characterName), toInt(position));
}

void error(std::string_view msg) {
  host().error(msg);
}

// Reports when the condition is set, the reverse of an assertion, so callers pass the failure
// case.
void check(const Value& condition, std::string_view msg) {
  if (condition.isSet()) {
    error(msg);
  }
}

int randomInt(int lowest, int highest) {
  return Active::randomInt(lowest, highest);
}

}  // namespace qan
