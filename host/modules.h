#pragma once

#include <string_view>
#include <vector>

namespace host {

/// The scenes that a module registers, found in the library's test mode, which runs none of them.
/// Throws std::invalid_argument for an unknown module.
std::vector<std::string_view> scenesOf(std::string_view module);

bool hasScene(std::string_view module, std::string_view scene);

}  // namespace host
