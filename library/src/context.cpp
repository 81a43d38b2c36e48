#include <qan/context.h>

#include <string>

#include "active.h"

namespace qan {
namespace {

std::string describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& cause) {
    return cause.what();
  } catch (...) {
    return "unknown exception";
  }
}

/// For a run's last words: if the host throws at these too, there is nobody left to tell.
template <class Operation>
void ignoringFailure(Operation operation) noexcept {
  try {
    operation();
  } catch (...) {
  }
}

}  // namespace

void Task::promise_type::unhandled_exception() noexcept {
  failure = std::current_exception();
}

Task::~Task() {
  if (frame_) {
    frame_.destroy();
  }
}

void Task::await_suspend(Handle caller) const noexcept {
  frame_.promise().caller = caller;
  caller.promise().context->enter(frame_);
}

void Task::await_resume() const {
  if (frame_.promise().failure) {
    std::rethrow_exception(frame_.promise().failure);
  }
}

void Callback::operator()(Value answer) const noexcept {
  if (!alive_.expired()) {
    run_->complete(request_, std::move(answer));
  }
}

Context::Context(Environment& environment, NamedScene scene)
    : environment_(environment), name_(scene.name), task_(perform(*this, scene.scene)) {
  enter(task_.frame_);
}

Task Context::perform(Context& co, Scene scene) {
  host().setRunningScript(true);
  co_await scene(co);
}

Answer<Value> Context::suspend() const {
  return {*this, [](const Value& answer) { return answer; }};
}

void Context::complete(std::uint64_t request, Value&& answer) noexcept {
  if (request != request_) {
    return;
  }
  ++request_;
  answer_ = std::move(answer);
  ready_ = true;
  outstanding_ = false;
  if (!running_) {
    run();
  }
}

void Context::enter(Task::Handle frame) noexcept {
  frame.promise().context = this;
  innermost_ = frame;
  ready_ = true;
}

// Every frame is resumed from this one loop, so neither nested helpers nor early answers deepen the stack.
void Context::run() noexcept {
  const Active active(environment_);
  running_ = true;
  while (std::exchange(ready_, false)) {
    const Task::Handle frame = innermost_;
    frame.resume();
    if (frame.done()) {
      if (!frame.promise().caller) {
        finish();
        return;
      }
      enter(frame.promise().caller);
    } else if (!ready_ && !outstanding_) {
      // Its callback lapsed (another request came after it) or was never made: it would wait forever, silently.
      finish("it waits, but no request of its own is open to resume it");
      return;
    }
  }
  running_ = false;
}

// The context is freed as this returns, so its callers must touch nothing afterwards.
void Context::finish(std::string_view stalled) noexcept {
  const auto self = shared_from_this();
  ScriptManager& bridge = host();
  environment_.forget(*this);
  const std::exception_ptr& failure = task_.frame_.promise().failure;
  if (failure || !stalled.empty()) {
    ignoringFailure([&] {
      bridge.error("Scene " + std::string(name_) + " failed: " + (failure ? describe(failure) : std::string(stalled)));
    });
  }
  ignoringFailure([&] { bridge.setRunningScript(false); });
}

}  // namespace qan
