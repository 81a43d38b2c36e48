#include "host/modules.h"

#include <qan/basic_host.h>
#include <qan/environment.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "scenes/catalogue.h"

namespace host {
namespace {

struct Probe final : qan::BasicHost {
  void showLine(qan::Line, qan::Callback) override {}
  void showMenu(qan::Menu, qan::Callback) override {}
  void error(std::string_view message) override { report = message; }

  std::string report;
};

}  // namespace

std::vector<std::string_view> scenesOf(std::string_view module) {
  Probe probe;
  probe.setArgument("test", true);
  std::ostringstream console;
  qan::Environment environment(probe, console);
  if (!scenes::load(environment, module)) {
    throw std::invalid_argument(probe.report);
  }
  return environment.sceneNames();
}

bool hasScene(std::string_view module, std::string_view scene) {
  return std::ranges::count(scenesOf(module), scene) > 0;
}

}  // namespace host
