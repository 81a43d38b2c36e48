#pragma once

#include <qan/context.h>
#include <qan/script_manager.h>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qan {

/// A scene module's `load`: it registers the module's scenes and calls the runner.
using Module = void (*)();

/// The script environment: the bridge, the registered scenes, the suspended runs and the random source.
///
/// Making one is loading the library, and calls nothing of the host. Destroying it frees the scenes still suspended,
/// without a word to the host; it must not be destroyed from inside one of the host's own operations.
class Environment {
 public:
  /// The host must outlive the environment. Console lines go to standard error.
  explicit Environment(ScriptManager& host);
  Environment(ScriptManager& host, std::ostream& console);
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  /// Loads a module, which runs the scene that the argument `scene` names. Returns when that scene first suspends or
  /// ends. It may be called at any time, also from a host operation or while other scenes are suspended.
  void load(Module module);

  /// Makes the random source repeatable. Without this it differs from one environment to the next.
  void seed(std::uint32_t seed) { random_.seed(seed); }

  /// The names registered so far, in order of first registration.
  const std::vector<std::string_view>& sceneNames() const { return names_; }

  /// The context of the scene started last; null once that scene has ended.
  const Context* co() const { return co_; }

  ScriptManager& host() const { return host_; }

 private:
  friend class Active;
  friend class Context;

  // What the runner's calls (runner.h) are made of. A host goes through `load`.
  void registerScene(NamedScene scene);
  std::optional<NamedScene> findScene(std::string_view name) const;
  void start(NamedScene scene);
  int randomInt(int lowest, int highest);
  std::ostream& console() const { return console_; }
  void forget(const Context& finished) noexcept;

  ScriptManager& host_;
  std::ostream& console_;
  std::unordered_map<std::string_view, Scene> scenes_;
  std::vector<std::string_view> names_;
  std::mt19937 random_;
  std::vector<std::shared_ptr<Context>> runs_;
  const Context* co_ = nullptr;
};

}  // namespace qan
