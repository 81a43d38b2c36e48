#include "scenes/catalogue.h"

#include <algorithm>
#include <string>

namespace scenes {

// modules.inc, which CMake writes from the file names, holds one MODULE(name) for each module.

#define MODULE(name) \
  namespace name {   \
  void load();       \
  }
#include "modules.inc"
#undef MODULE

namespace {

constexpr Module MODULES[] = {
#define MODULE(name) {#name, name::load},
#include "modules.inc"
#undef MODULE
};

static_assert(std::ranges::is_sorted(MODULES, {}, &Module::name));

}  // namespace

std::span<const Module> modules() {
  return MODULES;
}

bool load(qan::Environment& environment, std::string_view name) {
  const auto* found = std::ranges::lower_bound(MODULES, name, {}, &Module::name);
  if (found == std::end(MODULES) || found->name != name) {
    environment.host().error("Unknown module: " + std::string(name));
    return false;
  }
  environment.load(found->load);
  return true;
}

}  // namespace scenes
