// The story's modules by name: how a host loads one.

#pragma once

#include <qan/environment.h>

#include <span>
#include <string_view>

namespace scenes {

struct Module {
  std::string_view name;
  qan::Module load;
};

/// Every module, sorted by name.
std::span<const Module> modules();

/// Loads the module of that name. For an unknown name, runs nothing, reports it to the host's `error` and gives false.
bool load(qan::Environment& environment, std::string_view name);

}  // namespace scenes
