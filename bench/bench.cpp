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
#include <vector>

#include "bench/heap.h"
#include "scenes/catalogue.h"

namespace bench {
namespace {

/// Shows nothing, and picks the first entry of every menu.
class AnsweringHost final : public qan::BasicHost {
 public:
  void showLine(qan::Line line, qan::Callback done) override {
    ++linesShown;
    if (transcript) {
      transcript->push_back(std::move(line));
    }
    waiting_ = std::move(done);
  }
  void showMenu(qan::Menu, qan::Callback done) override { waiting_ = std::move(done); }
  void error(std::string_view) override {}

  /// False when no scene is waiting.
  bool answer() {
    const qan::Callback done = std::exchange(waiting_, {});
    done(0);
    return static_cast<bool>(done);
  }

  void answerAll() {
    while (answer()) {
    }
  }

  std::int64_t linesShown = 0;
  std::vector<qan::Line>* transcript = nullptr;

 private:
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
    environment_.seed(1);
  }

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

/// A line through the real scenes, with its share of their loading, menus and queries.
void line(benchmark::State& state) {
  Story story;
  for (auto _ : state) {
    story.playAll();
  }
  state.SetItemsProcessed(story.host.linesShown);
}
BENCHMARK(line);

/// The same bridge calls with the same texts, and no scene.
void floor(benchmark::State& state) {
  Story story;
  std::vector<qan::Line> lines;
  story.host.transcript = &lines;
  story.playAll();

  AnsweringHost host;
  qan::ScriptManager* bridge = &host;
  benchmark::DoNotOptimize(bridge);
  for (auto _ : state) {
    for (const qan::Line& shown : lines) {
      auto request = bridge->dialog();
      if (shown.speaker) {
        request->setCharacterId(*shown.speaker, shown.position, shown.animation);
      } else {
        request->setAsEvent();
      }
      request->setText(bridge->format(shown.text));
      bridge->showDialogState(std::move(request), {});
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
    const auto before = std::chrono::steady_clock::now();
    story.start(story.all[next++ % story.all.size()]);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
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
