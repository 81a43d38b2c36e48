// Plays a scene along its paths: every answer to its menus, its queries and the stored values that it reads.

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/trace/recording_host.h"

namespace story {

/// One way through a scene.
struct Path {
  const std::vector<host::Call>& calls;
  const std::string& decisions;  ///< What was answered on the way, to put in a failure message.
  bool oddPlayerType;            ///< The player was of none of the three types.
};

/// Visits every path, and gives true. Where they are too many, as in a game that loops, it walks the first 600 in order
/// (and no path beyond its 16th fork), then a fixed sample of 600 that includes long winning and losing streaks, and
/// gives false.
bool explore(std::string_view module, std::string_view scene, const std::function<void(const Path&)>& visit);

}  // namespace story
