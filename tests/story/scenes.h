// What the story's tests need to know of a module before they play it.

#pragma once

#include <string_view>

#include "host/trace/situation.h"

namespace story {

/// The scene with the arguments that a host sets for it, among them the step that the quest data gives it.
host::Situation usualSituation(std::string_view module, std::string_view scene);

}  // namespace story
