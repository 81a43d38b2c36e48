/*
 * Plays one scene again and again, each time with other decisions, and hands every run to the
 * visitor. A Walker lives through all runs of a scene and picks the options; a fresh ExploringHost
 * for each run turns those picks into facts and answers and writes them down in order. Paths are
 * first counted through in order; a scene with too many or too long paths is sampled as well,
 * which explore reports by returning false.
 */
#include "tests/story/explorer.h"

#include <map>
#include <optional>
#include <random>

#include "tests/story/scenes.h"

namespace story {
namespace {

using qan::Value;
using Options = std::vector<Value>;

constexpr unsigned MOST_PATHS_IN_ORDER = 600;
constexpr unsigned SAMPLED_PATHS = 600;
constexpr std::size_t DEEPEST_IN_ORDER = 16;
// Picks in one run after which questions get no answer, so that a scene that loops on its menus
// still ends.
constexpr std::size_t ENDLESS = 500;

constexpr std::string_view ODD_TYPE = "AGENT";
const Options YES_OR_NO = {false, true};
const Options GENDERS = {qan::Gender::FEMALE, qan::Gender::MALE};
const Options TYPES = {qan::CharacterType::MOVIE_STAR, qan::CharacterType::FASHIONISTA, qan::CharacterType::DIRECTOR,
                       ODD_TYPE};
const Options SLOT_HOLDERS = {"", qan::U, qan::A, qan::CR, "ARIA", "LISA"};
const Options PLATFORMS = {qan::PLATFORM_IOS, qan::PLATFORM_GOOGLE, qan::PLATFORM_AMAZON};
const Options STORED = {{}, 0, 1, 2, 3, 4, 5, 6, "TRUE", "ADDISON"};

/// Picks the option at each fork of a path. It counts through the paths like an odometer, then falls back on sampling.
class Walker {
 public:
  // The count must not be zero, as it serves as a divisor.
  std::size_t pick(std::size_t options) {
    const std::size_t depth = depth_++;
    if (path_ >= MOST_PATHS_IN_ORDER || depth >= DEEPEST_IN_ORDER) {
      sampled_ = true;
      // Leaning toward one option for a whole path reaches the scores that uniform draws all but never do.
      const bool lean = random_() % 4 < path_ % 4;
      // Path 600 never leans, 601 leans on a quarter of its picks, 602 on half and 603 on three
      // quarters, all toward option 0; the next four lean toward option 1. The generator has its
      // default seed, so a failure comes back on the next run.
      return (lean ? path_ / 4 % 3 : random_()) % options;
    }
    if (depth == forks_.size()) {
      forks_.push_back({0, options});
    }
    return forks_[depth].taken % options;
  }

  /// Moves on to the next path; false when there is none.
  bool next() {
    depth_ = 0;
    if (++path_ >= MOST_PATHS_IN_ORDER) {
      return path_ < MOST_PATHS_IN_ORDER + SAMPLED_PATHS;
    }
    // The deepest fork turns first. With forks of 2 and 3 options the paths go 0-0, 0-1, 0-2; then
    // the second fork is used up and removed, the first moves to 1, and the second starts again at
    // 0.
    while (!forks_.empty() && ++forks_.back().taken == forks_.back().options) {
      forks_.pop_back();
    }
    return !forks_.empty();
  }

  bool endless() const { return depth_ >= ENDLESS; }
  /// Whether some path was not walked in order.
  bool sampled() const { return sampled_ || path_ >= MOST_PATHS_IN_ORDER; }
  unsigned path() const { return path_; }

 private:
  struct Fork {
    std::size_t taken;
    std::size_t options;
  };

  std::vector<Fork> forks_;
  std::size_t depth_ = 0;
  unsigned path_ = 0;
  bool sampled_ = false;
  std::minstd_rand random_;
};

/// Decides each fact of the game when the scene first asks about it, and holds to it for the run.
class ExploringHost : public host::RecordingHost {
 public:
  ExploringHost(const host::Situation& situation, Walker& walker) : RecordingHost(situation), walker_(walker) {}

  Path path() const {
    // The key must match what getCharacterType and fact put together.
    const auto type = facts_.find("type of YOU");
    return {calls(), decisions_, type != facts_.end() && type->second == ODD_TYPE};
  }

  Value getArgument(std::string_view name) override {
    if (name == "PLATFORM") {
      return fact("argument", name, PLATFORMS);
    }
    return name == "QUEST_TIME_BONUS_ACHIEVED" ? fact("argument", name, {0, 1}) : RecordingHost::getArgument(name);
  }
  Value getGameStateProperty(const Value& prefix, std::string_view name) override {
    // Values already held win over invented ones. The base class is named outright because the
    // override below calls this function, and the two would recurse without end.
    if (RecordingHost::hasGameStateProperty(prefix, name)) {
      return RecordingHost::getGameStateProperty(prefix, name);
    }
    return fact(prefix.toString(), name, STORED);
  }
  bool hasGameStateProperty(const Value& prefix, std::string_view name) override {
    return !getGameStateProperty(prefix, name).isAbsent();
  }
  std::string getCharacterGender(std::string_view who) override { return fact("gender of", who, GENDERS).toString(); }
  std::string getCharacterType(std::string_view who) override { return fact("type of", who, TYPES).toString(); }
  std::string getCharacterReferenceNameById(const Value& id) override {
    return fact("holder of", id.toString(), SLOT_HOLDERS).toString();
  }
  bool isCharacterAdmitted(std::string_view who) override { return holds("admitted", who); }
  bool isQuestFinished(std::string_view step) override { return holds("finished", step); }
  bool isStateInStack(std::string_view screen) override { return holds("showing", screen); }
  bool getBoolConfigVariable(std::string_view name, bool) override { return holds("configured", name); }

 private:
  std::optional<Value> answer(const host::Call& request) override {
    if (walker_.endless()) {
      return std::nullopt;
    }
    const qan::Menu* menu = request.menu();
    if (!menu) {
      return decide(std::string(request.operation), YES_OR_NO);
    }
    Options answers;
    for (int entry = 0, entries = static_cast<int>(menu->entries().size()); entry < entries; ++entry) {
      answers.emplace_back(entry);
    }
    // Only a menu with a time limit can run out, so three entries give 0, 1, 2 and then -1.
    if (menu->duration) {
      answers.emplace_back(-1);
    }
    return decide("menu", answers);
  }

  Value decide(const std::string& question, const Options& options) {
    const Value& decision = options[walker_.pick(options.size())];
    decisions_ += "[" + question + ": " + decision.toString() + "]";
    return decision;
  }

  Value fact(std::string_view kind, std::string_view subject, const Options& options) {
    // Only the first question uses up a pick; later ones get the same value, so a run never
    // contradicts itself.
    const auto [known, isNew] = facts_.try_emplace(std::string(kind) + " " + std::string(subject));
    if (isNew) {
      known->second = decide(known->first, options);
    }
    return known->second;
  }

  bool holds(std::string_view kind, std::string_view subject) { return fact(kind, subject, YES_OR_NO).isSet(); }

  Walker& walker_;
  std::map<std::string, Value> facts_;
  std::string decisions_;
};

}  // namespace

bool explore(std::string_view module, std::string_view scene, const std::function<void(const Path&)>& visit) {
  const host::Situation situation = usualSituation(module, scene);
  Walker walker;
  // The body runs before the first test, so a scene without any forks is still visited once.
  do {
    ExploringHost host(situation, walker);
    host.play(walker.path());
    visit(host.path());
  } while (walker.next());
  return !walker.sampled();
}

}  // namespace story
