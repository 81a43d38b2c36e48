// What the story layer costs a game, over every scene of the story. Read `line` against `floor`, and `first_line`
// against `line`.

#include <benchmark/benchmark.h>
#include <qan/basic_host.h>
#include <qan/environment.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "bench/heap.h"
#include "scenes/catalogue.h"

namespace bench {
namespace {

struct QuestComplete {};
using Request = std::variant<qan::Line, qan::Menu, QuestComplete>;

/// Shows nothing, and picks the first entry of every menu.
class AnsweringHost final : public qan::BasicHost {
 public:
  void showLine(qan::Line line, qan::Callback done) override {
    ++linesShown;
    receive(line, done);
  }
  void showMenu(qan::Menu menu, qan::Callback done) override { receive(menu, done); }
  void showQuestComplete(const qan::Value&, qan::Callback done, bool) override { receive(QuestComplete{}, done); }
  void error(std::string_view) override {}

  /// False when no scene is waiting.
  bool answer() {
    const qan::Callback done = std::exchange(waiting_, {});
    done(0);
    return static_cast<bool>(done);
  }

  /// Gives the number of answers that it took.
  int answerAll() {
    int answers = 0;
    while (answer()) {
      ++answers;
    }
    return answers;
  }

  std::int64_t linesShown = 0;
  std::vector<Request>* transcript = nullptr;

 private:
  void receive(const auto& request, qan::Callback& done) {
    if (transcript) {
      transcript->emplace_back(request);
    }
    waiting_ = std::move(done);
  }

  qan::Callback waiting_;
};

/// A game that has had every module loaded.
class Story {
 public:
  struct Scene {
    std::string_view module;
    std::string_view name;
  };

  Story() {
    host.setArgument("test", true);
    for (const scenes::Module& module : scenes::modules()) {
      qan::Environment alone(host, silence_);
      alone.load(module.load);
      for (const std::string_view name : alone.sceneNames()) {
        all.push_back({module.name, name});
      }
      environment_.load(module.load);
    }
    host.clearArguments();
    for (const char* name : {"YOU", "QUEST_ID", "QUEST_CHAR_1_NAME", "QUEST_CHAR_2_NAME", "QUEST_CHAR_3_NAME"}) {
      host.setArgument(name, "Sam");
    }
    reseed();
  }

  void reseed() { environment_.seed(1); }

  void start(const Scene& scene) {
    host.setArgument("scene", scene.name);
    scenes::load(environment_, scene.module);
  }

  void playAll() {
    for (const Scene& scene : all) {
      start(scene);
      host.answerAll();
    }
  }

  AnsweringHost host;
  std::vector<Scene> all;

 private:
  std::ostream silence_{nullptr};
  qan::Environment environment_{host, silence_};
};

template <class Work>
double secondsFor(Work work) {
  const auto before = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
}

/// From a tap to the next line, with its share of the scenes' menus and queries. A scene's start and end are left out.
void line(benchmark::State& state) {
  Story story;
  std::vector<int> requests;
  story.reseed();
  for (const Story::Scene& scene : story.all) {
    story.start(scene);
    requests.push_back(story.host.answerAll());
  }

  std::int64_t lines = 0;
  for (auto _ : state) {
    double seconds = 0;
    story.reseed();
    for (std::size_t index = 0; index < story.all.size(); ++index) {
      story.start(story.all[index]);
      story.host.linesShown = 0;
      seconds += secondsFor([&] {
        for (int left = requests[index]; left > 1; --left) {
          story.host.answer();
        }
      });
      lines += story.host.linesShown;
      story.host.answerAll();
    }
    state.SetIterationTime(seconds);
  }
  state.SetItemsProcessed(lines);
}
BENCHMARK(line)->UseManualTime();

void send(qan::ScriptManager& bridge, const qan::Line& line) {
  auto request = bridge.dialog();
  if (line.speaker) {
    request->setCharacterId(*line.speaker, static_cast<int>(line.position), static_cast<int>(line.animation));
  } else {
    request->setAsEvent();
  }
  request->setText(bridge.format(line.text));
  bridge.showDialogState(std::move(request), {});
}

void send(qan::ScriptManager& bridge, const qan::Menu& menu) {
  auto request = bridge.textMenu();
  request->setTitle(menu.title);
  request->setChoices(menu.choices, {}, menu.randomize, false, false, menu.choiceName);
  bridge.showMenuState(std::move(request), {});
}

void send(qan::ScriptManager& bridge, QuestComplete) {
  bridge.showQuestComplete(bridge.getArgument("QUEST_ID"), {}, bridge.getArgument("QUEST_TIME_BONUS_ACHIEVED") == 1);
}

/// The same lines, menus and screens from a plain loop, with no scene.
void floor(benchmark::State& state) {
  Story story;
  AnsweringHost& host = story.host;
  std::vector<Request> requests;
  host.transcript = &requests;
  story.playAll();
  host.transcript = nullptr;
  host.linesShown = 0;

  qan::ScriptManager* bridge = &host;
  benchmark::DoNotOptimize(bridge);
  for (auto _ : state) {
    for (const Request& request : requests) {
      std::visit([&](const auto& shown) { send(*bridge, shown); }, request);
      host.answer();
    }
  }
  state.SetItemsProcessed(host.linesShown);
}
BENCHMARK(floor);

/// From loading a module to its scene's first request.
void first_line(benchmark::State& state) {
  Story story;
  std::size_t next = 0;
  for (auto _ : state) {
    const Story::Scene& scene = story.all[next++ % story.all.size()];
    state.SetIterationTime(secondsFor([&] { story.start(scene); }));
    story.host.answerAll();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(first_line)->UseManualTime();

/// The most heap that any scene holds while it waits, and what 100,000 runs leave behind.
void heap(benchmark::State& state) {
  constexpr std::size_t RUNS = 100'000;
  const HeapMeter meter;
  Story story;
  story.playAll();
  const std::int64_t idle = meter.bytes();
  std::int64_t largest = 0;
  for (auto _ : state) {
    for (std::size_t run = 0; run < RUNS; ++run) {
      story.start(story.all[run % story.all.size()]);
      do {
        largest = std::max(largest, meter.bytes() - idle);
      } while (story.host.answer());
    }
  }
  story.playAll();  // Leaves the host with the arguments that it had when idle.
  const std::int64_t growth = meter.bytes() - idle;
  state.counters["largest_bytes"] = static_cast<double>(largest);
  state.counters["growth_bytes"] = static_cast<double>(growth);
}
BENCHMARK(heap)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
