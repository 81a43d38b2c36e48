/*
 * Keeps the scenes that modules register and the runs started from them. Loading marks this
 * environment as active so that context-free calls reach it, and a run stays in the list until it
 * calls forget.
 */
#include <qan/environment.h>

#include <iostream>

#include "active.h"

namespace qan {

Environment::Environment(ScriptManager& host) : Environment(host, std::cerr) {}

Environment::Environment(ScriptManager& host, std::ostream& console)
    : host_(host), console_(console), random_(std::random_device{}()) {}

void Environment::load(Module module) {
  const Active active(*this);
  module();
}

void Environment::registerScene(NamedScene scene) {
  // Registering a name again replaces its scene but keeps its original place in names_.
  if (scenes_.insert_or_assign(scene.name, scene.scene).second) {
    names_.push_back(scene.name);
  }
}

std::optional<NamedScene> Environment::findScene(std::string_view name) const {
  const auto found = scenes_.find(name);
  if (found == scenes_.end()) {
    return std::nullopt;
  }
  return NamedScene{found->first, found->second};
}

void Environment::start(NamedScene scene) {
  // This local owner keeps the context alive if the scene finishes, and is forgotten, inside
  // run().
  const auto run = std::make_shared<Context>(*this, scene);
  runs_.push_back(run);
  // Set before run(), so that a scene finishing at once can clear it.
  co_ = run.get();
  run->run();
}

int Environment::randomInt(int lowest, int highest) {
  if (lowest > highest) {
    throw std::invalid_argument("randomInt was given an empty range");
  }
  return std::uniform_int_distribution<int>(lowest, highest)(random_);
}

void Environment::forget(const Context& finished) noexcept {
  if (co_ == &finished) {
    co_ = nullptr;
  }
  std::erase_if(runs_, [&](const auto& run) { return run.get() == &finished; });
}

}  // namespace qan
