// What the story's tests need to know of a module before they play it.

#pragma once

#include <string_view>
#include <vector>

#include "host/trace/situation.h"

namespace story {

/// The scenes that the module registers.
std::vector<std::string_view> scenesOf(std::string_view module);

/// The scene with the arguments that a host sets for it, among them the step that the quest data gives it.
host::Situation usualSituation(std::string_view module, std::string_view scene);

}  // namespace story
