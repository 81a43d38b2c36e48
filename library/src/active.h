// How calls that take no context find their environment.

#pragma once

#include <qan/environment.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace qan {

/// Marks the environment whose module is loading or whose scene is running. Marks nest.
class Active {
 public:
  explicit Active(Environment& environment) : outer_(std::exchange(current_, &environment)) {}
  Active(const Active&) = delete;
  Active& operator=(const Active&) = delete;
  ~Active() { current_ = outer_; }

  static Environment& environment() {
    if (!current_) {
      throw std::logic_error("qan was called outside a module's load or a scene");
    }
    return *current_;
  }

  // The environment's own steps, which only the runner takes.
  static void registerScene(NamedScene scene) { environment().registerScene(scene); }
  static std::optional<NamedScene> findScene(std::string_view name) { return environment().findScene(name); }
  static void start(NamedScene scene) { environment().start(scene); }
  static int randomInt(int lowest, int highest) { return environment().randomInt(lowest, highest); }
  static std::ostream& console() { return environment().console(); }

 private:
  static inline thread_local Environment* current_ = nullptr;
  Environment* outer_;
};

inline ScriptManager& host() {
  return Active::environment().host();
}

}  // namespace qan
