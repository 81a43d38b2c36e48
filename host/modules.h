#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace host {

/// The scenes that a module registers, found in the library's test mode, which runs none of them.
/// Throws std::invalid_argument for an unknown module, naming the modules nearest to it.
std::vector<std::string_view> scenesOf(std::string_view module);

/// At most `count` modules whose names are near `name`, the nearest first: those that hold the longest stretch of it,
/// and of those the ones that take the fewest edits to reach. Only those that hold all of the name, or, when none does,
/// more than half of it: none at all for a name that is near nothing.
std::vector<std::string_view> nearestModules(std::string_view name, std::size_t count);

/// What the quest log calls the module, or what it is for if it is no quest line.
std::string_view moduleTitle(std::string_view module);

bool hasScene(std::string_view module, std::string_view scene);

}  // namespace host
