#pragma once

#include <qan/value.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace qan {

class Context;

/// Tells a scene that the player has finished with one request, and resumes it.
///
/// The host calls it once, on its one thread, with the value that the request produces. The scene then runs on the
/// caller's stack until its next request or its end; the call never throws. It may be copied freely, and misuse is
/// harmless: a second call, or one after the environment is gone, does nothing, and a call made before the request has
/// returned takes effect as soon as it has.
class Callback {
 public:
  /// An absent callback: calling it does nothing.
  Callback() = default;

  void operator()(Value answer = {}) const noexcept;

  /// False for an absent callback.
  explicit operator bool() const { return request_ != 0; }

 private:
  friend class Context;
  Callback(Context& run, std::weak_ptr<Context> alive, std::uint64_t request)
      : run_(&run), alive_(std::move(alive)), request_(request) {}

  Context* run_ = nullptr;
  std::weak_ptr<Context> alive_;  // Only asked whether it has expired: locking it for every line is slow.
  std::uint64_t request_ = 0;
};

}  // namespace qan
