#include "host/modules.h"

#include <qan/basic_host.h>
#include <qan/environment.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>

#include "host/quests.h"
#include "scenes/catalogue.h"

namespace host {
namespace {

struct Probe final : qan::BasicHost {
  void showLine(qan::Line, qan::Callback) override {}
  void showMenu(qan::Menu, qan::Callback) override {}
  void error(std::string_view message) override { report = message; }

  std::string report;
};

/// Levenshtein's distance: the fewest insertions, deletions and replacements that turn one into the other.
std::size_t editDistance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : from) {
    std::size_t diagonal = row[0]++;
    for (std::size_t index = 1; index <= to.size(); ++index) {
      const std::size_t replaced = diagonal + (letter == to[index - 1] ? 0 : 1);
      diagonal = row[index];
      row[index] = std::min({replaced, row[index] + 1, row[index - 1] + 1});
    }
  }
  return row.back();
}

/// The length of the longest stretch of one that the other holds too.
std::size_t longestShared(std::string_view one, std::string_view other) {
  std::vector<std::size_t> row(other.size() + 1);  // By end in `other`: the stretch ending there and at the letter.
  std::size_t longest = 0;
  for (const char letter : one) {
    for (std::size_t index = other.size(); index > 0; --index) {
      row[index] = letter == other[index - 1] ? row[index - 1] + 1 : 0;
      longest = std::max(longest, row[index]);
    }
  }
  return longest;
}

}  // namespace

std::vector<std::string_view> scenesOf(std::string_view module) {
  Probe probe;
  probe.setArgument("test", true);
  std::ostringstream console;
  qan::Environment environment(probe, console);
  if (!scenes::load(environment, module)) {
    const auto near = nearestModules(module, 3);
    std::string message = probe.report + ".";
    for (std::size_t index = 0; index < near.size(); ++index) {
      message.append(index == 0 ? " Did you mean " : index + 1 == near.size() ? " or " : ", ").append(near[index]);
    }
    throw std::invalid_argument(near.empty() ? message : message + "?");
  }
  return environment.sceneNames();
}

std::vector<std::string_view> nearestModules(std::string_view name, std::size_t count) {
  struct Rank {
    std::size_t unshared;  ///< Letters of the name outside the longest stretch that the module holds.
    std::size_t edits;
    std::string_view module;
    auto operator<=>(const Rank&) const = default;
  };
  std::vector<Rank> ranked;
  for (const scenes::Module& module : scenes::modules()) {
    ranked.push_back({name.size() - longestShared(name, module.name), editDistance(name, module.name), module.name});
  }
  count = std::min(count, ranked.size());
  std::ranges::partial_sort(ranked, ranked.begin() + static_cast<std::ptrdiff_t>(count));
  // Only those that hold most of the name, or all of it if the nearest does: a name that is merely short takes few
  // edits to reach, and means nothing, and a guess at what holds little of the name misleads.
  const auto near = [&](const Rank& rank) {
    return rank.unshared == 0 || (ranked[0].unshared > 0 && 2 * rank.unshared < name.size());
  };
  std::vector<std::string_view> nearest;
  for (std::size_t index = 0; index < count && near(ranked[index]); ++index) {
    nearest.push_back(ranked[index].module);
  }
  return nearest;
}

std::string_view moduleTitle(std::string_view module) {
  static const std::map<std::string_view, std::string_view> others = {
      {"building_trigger_scripts", "Notices for new buildings, the first date and the Diamond generator"},
      {"game_maker_admit", "What the special recruits say on joining"},
      {"help_strings", "The Quest Log's help for each requirement"},
      {"quest_passive_1", "Two passive quests"},
      {"tutorial_start", "The first-run tutorial"},
  };
  if (const QuestLine* line = findQuestLine(module)) {
    return line->title;
  }
  const auto other = others.find(module);
  return other == others.end() ? "" : other->second;
}

bool hasScene(std::string_view module, std::string_view scene) {
  return std::ranges::count(scenesOf(module), scene) > 0;
}

}  // namespace host
