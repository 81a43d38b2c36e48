// Scenes as resumable sequences: the task that a scene returns, the context that runs it, and what it awaits.

#pragma once

#include <qan/callback.h>
#include <qan/value.h>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

namespace qan {

class Environment;

/// What a scene returns, and any helper that suspends. Awaiting it runs the helper to its end.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    Context* context = nullptr;
    std::coroutine_handle<promise_type> caller;
    std::exception_ptr failure;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Task& operator=(Task&&) = delete;
  ~Task();

  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle caller) const noexcept;
  void await_resume() const;

 private:
  friend class Context;
  explicit Task(Handle frame) : frame_(frame) {}

  Handle frame_;
};

using Scene = Task (*)(Context& co);

/// A scene under its name. The name is not copied: it must outlive the environment, as a literal does.
struct NamedScene {
  std::string_view name;
  Scene scene;
};

/// A request that has been handed to the host; awaiting it suspends the scene until the callback comes.
///
/// It is empty because the context already knows where to resume. A scene has hundreds of these in its frame.
struct [[nodiscard]] Wait : std::suspend_always {};

/// One run of a scene. The scene passes it to every call that suspends, so overlapping runs never mix.
class Context : public std::enable_shared_from_this<Context> {
 public:
  /// A request whose callback carries a value, which `read` turns into the result of the `co_await`.
  template <class Result>
  struct [[nodiscard]] Answer : std::suspend_always {
    Answer(const Context& context, Result (*reader)(const Value&)) : co(context), read(reader) {}
    Result await_resume() const { return read(co.answer()); }

    const Context& co;
    Result (*read)(const Value&);
  };

  Context(Environment& environment, NamedScene scene);

  /// Opens the run's next request and gives the callback that completes it. Earlier callbacks lapse.
  Callback callback() {
    ready_ = false;
    outstanding_ = true;
    return {*this, weak_from_this(), ++request_};
  }

  /// Waits for that callback and gives what it carried. A run that waits with no callback outstanding fails, since
  /// nothing could ever resume it.
  Answer<Value> suspend() const;

  /// What the last callback carried.
  const Value& answer() const { return answer_; }

  std::string_view sceneName() const { return name_; }

 private:
  friend class Callback;
  friend class Environment;
  friend class Task;

  static Task perform(Context& co, Scene scene);
  void complete(std::uint64_t request, Value&& answer) noexcept;
  void enter(Task::Handle frame) noexcept;
  void run() noexcept;
  void finish(std::string_view stalled = {}) noexcept;

  Environment& environment_;
  std::string_view name_;
  Task task_;
  Task::Handle innermost_;
  Value answer_;
  std::uint64_t request_ = 0;
  bool ready_ = false;        ///< The innermost frame has nothing to wait for.
  bool outstanding_ = false;  ///< The last callback given out has not been called.
  bool running_ = false;      ///< `run` is on the stack.
};

template <class Result>
using Answer = Context::Answer<Result>;

}  // namespace qan
