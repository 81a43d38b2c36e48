// A host of the library's own, which writes down what it is asked: the library is tested without the story.

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <qan/basic_host.h>
#include <qan/environment.h>
#include <qan/qan.h>

#include <deque>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace library {

using Log = std::vector<std::string>;

/// The game in which a scene plays, and what the player answers.
struct Situation {
  struct Stored {
    std::string prefix;
    std::string name;
    qan::Value value;
  };
  using Arguments = std::map<std::string, qan::Value, std::less<>>;

  // Set as the "scene" argument after args, so it wins over an entry of that name there. Absent
  // leaves the argument as it is.
  qan::Value scene = {};
  Arguments args = {};
  std::vector<Stored> properties = {};
  std::vector<qan::Value> answers = {};  ///< In order, for the callbacks that carry a value.
};

/// One operation that the host received: "operation argument ...", or a line's text or a menu's title.
struct Call {
  // Null unless the entry is a line. The pointer leads into this Call, which may move when the
  // host records another one, so it must not be kept across further calls.
  const qan::Line* line() const { return shownLine ? &*shownLine : nullptr; }
  const qan::Menu* menu() const { return shownMenu ? &*shownMenu : nullptr; }

  std::string entry;
  std::optional<qan::Line> shownLine;
  std::optional<qan::Menu> shownMenu;
};

/// Records every operation that sends something, answers queries from the situation, and keeps the callbacks until
/// the test calls them or `settle`s. Its formatter fills only {YOU}, with "Sam", to show where it was used.
class Host : public qan::BasicHost {
 public:
  explicit Host(const Situation& situation = {}) : answers_(situation.answers.begin(), situation.answers.end()) {
    for (const auto& [name, value] : situation.args) {
      // Calls the base class directly: the override would also record the argument, and the log
      // would no longer begin with the start of the run.
      BasicHost::setArgument(name, value);
    }
    if (!situation.scene.isAbsent()) {
      BasicHost::setArgument("scene", situation.scene);
    }
    for (const auto& [prefix, name, value] : situation.properties) {
      // Of two entries with the same prefix and name, the later one stays.
      properties_.insert_or_assign({prefix, name}, value);
    }
  }

  /// Calls the waiting callbacks, oldest first, until none is left or one needs an answer that there is not.
  void settle() {
    while (!waiting_.empty()) {
      const auto [done, carriesValue] = std::move(waiting_.front());
      if (carriesValue && answers_.empty()) {
        return;
      }
      // The entry leaves the queue before its callback runs, because that callback resumes the
      // scene, which may queue more. The loop goes on until those have been called too.
      waiting_.pop_front();
      if (!carriesValue) {
        done();
        continue;
      }
      const qan::Value answer = std::move(answers_.front());
      answers_.pop_front();
      done(answer);
    }
  }

  const std::vector<Call>& calls() const { return calls_; }

  Log log() const {
    Log entries;
    for (const Call& call : calls_) {
      entries.push_back(call.entry);
    }
    return entries;
  }

  /// The callbacks of the lines, in order.
  std::vector<qan::Callback> lines;

  // Only a text that is "{YOU}" and nothing else is filled; "Hi {YOU}" comes back unchanged.
  std::string format(std::string_view text) override { return text == "{YOU}" ? "Sam" : std::string(text); }
  void showLine(qan::Line line, qan::Callback done) override {
    // The callback is kept twice: here, where a test can call it in an order of its own, and in
    // the queue for settle. Whichever comes second finds its request already answered.
    lines.push_back(done);
    calls_.push_back({line.text, line, {}});
    wait(std::move(done));
  }
  void showMenu(qan::Menu menu, qan::Callback done) override {
    calls_.push_back({menu.title, {}, menu});
    ask(std::move(done));
  }

  // Recorded and then really stored, so that the scene reads the new value afterwards.
  void setArgument(std::string_view name, const qan::Value& value) override {
    record("setArgument", name, value);
    BasicHost::setArgument(name, value);
  }
  void setRunningScript(bool running) override { record("setRunningScript", running); }
  void error(std::string_view message) override { record("error", message); }

  qan::Value getGameStateProperty(const qan::Value& prefix, std::string_view name) override {
    const auto found = properties_.find(key(prefix, name));
    return found == properties_.end() ? qan::Value{} : found->second.asStored();
  }
  // Asks whether the key exists, not what it holds, so a stored 0 or false counts.
  bool hasGameStateProperty(const qan::Value& prefix, std::string_view name) override {
    return properties_.contains(key(prefix, name));
  }
  void setGameStateProperty(const qan::Value& prefix, std::string_view name, const qan::Value& value) override {
    record("setGameStateProperty", prefix, name, value);
    properties_.insert_or_assign(key(prefix, name), value);
  }

  void showQuestComplete(const qan::Value& questId, qan::Callback done, bool timeBonus) override {
    record("showQuestComplete", questId, timeBonus);
    wait(std::move(done));
  }
  void showFullscreenImage(std::string_view image, qan::Callback done) override {
    record("showFullscreenImage", image);
    wait(std::move(done));
  }
  void showChallenge(const qan::Value& map, const qan::Value& node, int score, std::string_view topCharacterName,
                     std::string_view topText, int topAnimationType, std::string_view bottomText,
                     std::string_view correctChoice, std::string_view wrongChoice1, std::string_view wrongChoice2,
                     std::string_view wrongChoice3, qan::Callback done) override {
    record("showChallenge", map, node, score, topCharacterName, topText, topAnimationType, bottomText, correctChoice,
           wrongChoice1, wrongChoice2, wrongChoice3);
    ask(std::move(done));
  }
  void showScoreBar(const qan::Value& map, const qan::Value& node) override { record("showScoreBar", map, node); }
  void endChallenge(const qan::Value& map, const qan::Value& node, int score) override {
    record("endChallenge", map, node, score);
  }

  void markQuestScriptRequirementFinished(const qan::Value& questId, const qan::Value& scene) override {
    record("markQuestScriptRequirementFinished", questId, scene);
  }
  void notifyTelemetryEvent(std::string_view event) override { record("notifyTelemetryEvent", event); }
  void notifyTutorialTelemetryScript(const qan::Value& scene) override {
    record("notifyTutorialTelemetryScript", scene);
  }
  void emitGenericTelemetryEvent(std::string_view category, std::string_view key, std::string_view value) override {
    record("emitGenericTelemetryEvent", category, key, value);
  }

  void stopTutorial() override { record("stopTutorial"); }
  void addScriptTrigger(std::string_view alias, std::string_view sceneName, std::string_view trigger,
                        std::optional<bool> showsOtherUi) override {
    // The flag has three states, and an unset one is written with the same word as an absent
    // Value.
    const std::string_view shows = !showsOtherUi ? "(absent)" : *showsOtherUi ? "true" : "false";
    record("addScriptTrigger", alias, sceneName, trigger, shows);
  }
  void removeAllScriptTriggers() override { record("removeAllScriptTriggers"); }
  void removeAllBuildingArrows() override { record("removeAllBuildingArrows"); }
  void removeAllTutorialArrows() override { record("removeAllTutorialArrows"); }
  void addProTip(std::string_view title, std::string_view text, std::string_view location,
                 std::string_view condition) override {
    record("addProTip", title, text, location, condition);
  }
  void clearProTips() override { record("clearProTips"); }
  void showAllTutorialElements() override { record("showAllTutorialElements"); }
  void enableAllTutorialElements() override { record("enableAllTutorialElements"); }
  void clearMarkedStoreItem() override { record("clearMarkedStoreItem"); }
  void enableTutorialBuildTimes(bool enable) override { record("enableTutorialBuildTimes", enable); }
  void panToCharacter(std::string_view referenceName, qan::Callback done) override {
    record("panToCharacter", referenceName);
    wait(std::move(done));
  }
  void goToState(std::string_view stateName, bool showLink, qan::Callback left) override {
    record("goToState", stateName, showLink);
    // Without a callback the scene does not wait for the screen. Queuing an empty one would make
    // settle use up an answer meant for a later request and call nothing.
    if (left) {
      ask(std::move(left));
    }
  }
  void showConfirmCharacterDialog(qan::Callback done) override {
    record("showConfirmCharacterDialog");
    ask(std::move(done));
  }
  bool showFacebookDialog(std::string_view text, qan::Callback done) override {
    record("showFacebookDialog", text);
    ask(std::move(done));
    // False says that the answer will come later through the callback; true would tell the scene
    // that the player is signed in already.
    return false;
  }

 private:
  // A callback that waits for settle. carriesValue decides whether it takes the next answer, so a
  // wrong flag would shift the answers of the requests behind it.
  struct Waiting {
    qan::Callback done;
    bool carriesValue;
  };

  // Only text works as a prefix. A number or an absent value falls back to empty text, so such
  // prefixes share their names.
  static std::pair<std::string, std::string> key(const qan::Value& prefix, std::string_view name) {
    return {std::string(prefix.text().value_or("")), std::string(name)};
  }

  // Appends the arguments from left to right, each after a space and in the form that Value
  // prints. A map "map", node 0 and score 5 give "endChallenge map 0 5", the form that tests
  // expect.
  template <class... Arguments>
  void record(std::string_view operation, const Arguments&... arguments) {
    std::string entry(operation);
    ((entry += " " + qan::Value(arguments).toString()), ...);
    calls_.push_back({entry, {}, {}});
  }

  // For requests whose callback only says that they are over, such as a line or a pan. ask is for
  // those that bring back a value.
  void wait(qan::Callback done) { waiting_.push_back({std::move(done), false}); }
  void ask(qan::Callback done) { waiting_.push_back({std::move(done), true}); }

  std::deque<qan::Value> answers_;
  std::map<std::pair<std::string, std::string>, qan::Value> properties_;
  std::vector<Call> calls_;
  std::deque<Waiting> waiting_;
};

inline const std::string STARTED = "setRunningScript true";
inline const std::string STOPPED = "setRunningScript false";

/// Starts a scene as a module's load does, under the name "scene_under_test" unless another is given.
inline void start(qan::Environment& environment, qan::Scene scene, std::string_view name = "scene_under_test") {
  // A static needs no capture, so the lambda for load can stay without one. The next start
  // overwrites it, which does no harm to a run under way, as load has run the lambda by the time
  // it returns.
  static qan::NamedScene chosen;
  chosen = {name, scene};
  environment.load([] { qan::runSequence(chosen); });
}

/// Plays a scene to its end, and gives what the host heard between its start and its stop.
inline Log play(Host& host, qan::Scene scene) {
  std::ostringstream console;
  qan::Environment environment(host, console);
  start(environment, scene);
  host.settle();
  const Log log = host.log();
  // Fewer than two entries cannot hold both a start and a stop, and the cut below would leave the
  // log. A scene still waiting for an answer also fails here, since its stop is missing.
  if (log.size() < 2 || log.front() != STARTED || log.back() != STOPPED) {
    ADD_FAILURE() << "the scene did not run from its start to its end: " << testing::PrintToString(log);
    // ADD_FAILURE does not end the test, so the whole log goes back and the caller's comparison
    // shows it.
    return log;
  }
  // Drops the first and last entry: a start, "one" and a stop become just "one".
  return Log(log.begin() + 1, log.end() - 1);
}

// The host is gone once this returns. A test that wants its lines or menus makes a Host and uses
// the other overload.
inline Log play(const Situation& situation, qan::Scene scene) {
  Host host(situation);
  return play(host, scene);
}

}  // namespace library
