// How calls that take no context find their environment.

#pragma once

#include <qan/environment.h>

#include <stdexcept>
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

 private:
  static inline thread_local Environment* current_ = nullptr;
  Environment* outer_;
};

inline ScriptManager& host() {
  return Active::environment().host();
}

}  // namespace qan
