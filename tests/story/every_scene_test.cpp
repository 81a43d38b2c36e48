// The rules that all scenes obey, held on every path of every module in the catalogue.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "host/characters.h"
#include "host/modules.h"
#include "host/placeholders.h"
#include "host/quests.h"
#include "scenes/catalogue.h"
#include "tests/story/explorer.h"

namespace story {
namespace {

// What fits a box and a button on a phone.
constexpr std::size_t LONGEST_LINE = 160;
// Applies to the text after its placeholders are filled, and counts bytes, so a character outside
// ASCII takes up more than one of the 70.
constexpr std::size_t LONGEST_ENTRY = 70;
constexpr int SHORTEST_TIME_LIMIT = 2;  // In seconds.

/// By module, the scenes with more paths than the explorer walks: it samples them.
const std::map<std::string, std::vector<std::string>, std::less<>> SAMPLED = {
    {"date_0005_santamonica", {"outro_date_0005_3"}},
    {"premium_0017_frat", {"outro_premium_0017_frat_8"}},
    {"prim_0004_debut", {"outro_prim_0004_7"}},
    {"prim_0021_agent", {"inter_wake"}},
    {"sec_director", {"outro_sec_director_6"}},
    {"sec_starting", {"outro_sec_starting_3"}},
    {"tutorial_start",
     {"tutorial_start", "tutorial_0_intro_sequence", "tutorial_1_select_gender_and_character_type",
      "tutorial_2_confirm_and_prepare_admission", "tutorial_warp_1", "tutorial_warp_2"}},
};

/// A table of docs/embedding.md, between "<!-- name:" and "<!-- end of name -->": the cells of each row after the
/// heading, with the code marks taken off.
std::vector<std::vector<std::string>> guideTable(std::string_view name) {
  // Reads the whole guide at once. A file that does not open gives an empty text, in which neither
  // marker is found.
  std::ifstream file(std::string(VELMORA_SOURCE_DIR) + "/docs/embedding.md");
  const std::string text(std::istreambuf_iterator<char>(file), {});
  const std::size_t start = text.find("<!-- " + std::string(name) + ":");
  const std::size_t end = text.find("<!-- end of " + std::string(name) + " -->");
  // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The function
  // therefore goes on after a failure, and without the start marker substr throws
  // std::out_of_range, which ends the calling test.
  EXPECT_TRUE(start != std::string::npos && end != std::string::npos) << name;
  std::vector<std::vector<std::string>> rows;
  std::istringstream table(text.substr(start, end - start));
  for (std::string row; std::getline(table, row);) {
    // Only rows whose first cell opens with a code mark count, which passes over the heading, the
    // rule beneath it and any prose between the markers.
    if (!row.starts_with("| `")) {
      continue;
    }
    std::vector<std::string> cells;
    // Dropping the leading "| " avoids an empty first cell. The row "| `a` | B | male |" gives a,
    // B and male; nothing follows the last bar, so no fourth cell arises.
    std::istringstream split(row.substr(2));
    for (std::string cell; std::getline(split, cell, '|');) {
      std::erase(cell, '`');
      const std::size_t first = cell.find_first_not_of(' ');
      // The length runs from the first to the last character that is not a space: " ab " has them
      // at 1 and 2, so two are kept. A cell of spaces alone makes substr throw, so a row needs
      // text in every cell.
      cells.push_back(cell.substr(first, cell.find_last_not_of(' ') + 1 - first));
    }
    rows.push_back(cells);
  }
  return rows;
}

/// The placeholders and the cast that the guide gives a game, which has no host/ to look them up in.
struct Guide {
  // Kept with their braces, as Inspector cuts them out of a text. The transparent comparison lets
  // it look them up by string_view without building a string.
  std::set<std::string, std::less<>> placeholders;
  std::set<std::string, std::less<>> cast;

  static const Guide& get() {
    // The guide is read once, on first use, and then shared by all inspectors. A table that fails
    // to load is reported in whichever test asked first.
    static const Guide guide = [] {
      Guide read;
      for (const auto& row : guideTable("placeholders")) {
        read.placeholders.insert(row.at(0));
      }
      for (const auto& row : guideTable("cast")) {
        read.cast.insert(row.at(0));
      }
      return read;
    }();
    return guide;
  }
};

TEST(Guide, GivesAGameThePlaceholdersAndTheCastAsTheStandInHasThem) {
  std::set<std::string> placeholders;
  for (const auto& row : guideTable("placeholders")) {
    placeholders.insert(row.at(0).substr(1, row.at(0).size() - 2));
  }
  std::set<std::string> filled;
  for (const auto& [name, value] : host::defaultPlaceholders()) {
    filled.emplace(name);
  }
  // Comparing whole sets catches both a placeholder missing from the guide and one that only the
  // guide has.
  EXPECT_EQ(placeholders, filled);

  // Every speaker of the story is in the guide's cast, as the scenes' inspection holds, and each one there is as the
  // stand-in shows them.
  const auto cast = guideTable("cast");
  // Without this an empty table would pass, as the loop would have nothing to check.
  EXPECT_FALSE(cast.empty());
  for (const auto& row : cast) {
    const host::CastMember* member = host::findCastMember(row.at(0));
    ASSERT_NE(member, nullptr) << row.at(0);
    EXPECT_EQ(row.at(1), member->name) << row.at(0);
    EXPECT_EQ(row.at(2), member->gender == qan::Gender::MALE ? "male" : "female") << row.at(0);
  }
}

/// Collects what one scene does wrong: each fault once, with the first path that showed it.
class Inspector {
 public:
  // The quest line is null for a module that the quest data does not know. The scene is held as a
  // view, so its text must outlive the inspector.
  Inspector(std::string_view module, std::string_view scene) : quest_(host::findQuestLine(module)), scene_(scene) {}

  // Called once for each path of the scene. What is local here starts afresh with each path, while
  // the faults, the texts seen and the reported flag build up over all of them.
  void inspect(const Path& path) {
    // Borrowed for the length of this call: require copies from it when a rule breaks, so it must
    // be set before the first check.
    decisions_ = &path.decisions;
    std::vector<qan::Value> running;
    int screens = 0;
    bool spoken = false;
    for (const host::Call& call : path.calls) {
      if (const qan::Line* line = call.line()) {
        spoken = true;
        inspect(*line);
      } else if (const qan::Menu* menu = call.menu()) {
        inspect(*menu);
      } else if (call.operation == "setRunningScript") {
        running.push_back(call.value(0));
      } else if (call.operation == "showQuestComplete") {
        ++screens;
        require(spoken, "the quest-complete screen comes before any line");
      } else if (call.operation == "markQuestScriptRequirementFinished") {
        reported_ = true;
      } else if (call.operation == "setGameStateProperty") {
        require(call.value(0).text() && (call.value(2).text() || call.value(2).number()),
                "a property needs a prefix, and a number or a text", call.value(1).toString());
      } else if (call.operation == "error") {
        // The scene may report an error only when the explorer gave the player a type outside the
        // known three.
        require(path.oddPlayerType && call.value(0) == "Type not understood", "an error", call.value(0).toString());
      }
    }
    // The comparison of running comes first for a reason: it holds only if there were calls, so
    // front and back are never taken from an empty list.
    require(running == std::vector<qan::Value>{true, false} && path.calls.front().operation == "setRunningScript" &&
                path.calls.back().operation == "setRunningScript",
            "the scene does not run from start to end");
    const bool outro = scene_.starts_with("outro_") || scene_.ends_with("_outro");
    require(screens == (outro ? 1 : 0), "only an outro shows the quest-complete screen, and exactly once");
  }

  bool reported() const { return reported_; }
  const std::map<std::string, std::string>& faults() const { return faults_; }

 private:
  void inspect(const qan::Line& line) {
    require(!line.speaker || knows(*line.speaker), "an unknown speaker", line.speaker.value_or(""));
    // The game has faces 6 and 11 too, but the story never shows them.
    const int face = static_cast<int>(line.animation);
    require(face >= 0 && face <= 9 && face != 6, "a face that no scene shows", std::to_string(face) + ": " + line.text);
    inspect(line.text, LONGEST_LINE);
  }

  void inspect(const qan::Menu& menu) {
    const auto entries = menu.entries();
    const bool priced = std::ranges::any_of(entries, [](const auto& entry) { return entry.price > 0; });
    // A choice name is what makes a menu premium. Such a menu may hold free entries too, but a
    // price needs one.
    const bool premium = !menu.choiceName.isAbsent();
    require(premium || !priced, "a price outside a premium menu", menu.choices);
    require(!premium || !menu.randomize, "a shuffled premium menu", menu.choices);
    require(menu.title.find('{') == std::string::npos, "a placeholder in a title, which nobody fills", menu.title);
    // Zero is a time limit too: a menu without one leaves the argument off.
    require(!menu.duration || *menu.duration >= SHORTEST_TIME_LIMIT, "a time limit too short to read the entries",
            menu.choices);
    // A menu may go without a title, but the text check below refuses an empty string.
    if (!menu.title.empty()) {
      inspect(menu.title, LONGEST_LINE);
    }
    for (const auto& entry : entries) {
      require(!entry.text.starts_with('['), "a broken price tag", entry.text);
      inspect(entry.text, LONGEST_ENTRY);
    }
  }

  void inspect(const std::string& text, std::size_t longest) {
    // Paths of a scene share most of their texts, so each is checked once. Later paths could add
    // nothing, as a fault keeps its first path anyway.
    if (!seen_.emplace(text).second) {
      return;
    }
    for (std::size_t open = 0; (open = text.find('{', open)) != std::string::npos; ++open) {
      // In "Hi {A}!" the braces are at 3 and 5, so three characters are cut, "{A}". With no
      // closing brace, npos + 1 is 0 and the length wraps to a huge number; substr then takes the
      // rest of the text, which the guide does not list.
      const std::string_view placeholder = std::string_view(text).substr(open, text.find('}', open) + 1 - open);
      require(Guide::get().placeholders.contains(placeholder), "a placeholder that the guide does not list",
              placeholder);
    }
    const std::string shown = host::fillPlaceholders(text, host::defaultPlaceholders());
    require(shown.find_first_of("{}") == std::string::npos, "an unknown placeholder", text);
    require(hasPartner() || text.find("{CONNECTED_") == std::string::npos, "a partner outside a friend line", text);
    // The mark both opens and closes an emphasis, so an odd count leaves one open.
    require(std::ranges::count(shown, '~') % 2 == 0, "an emphasis is not closed", text);
    require(!shown.empty() && shown.size() <= longest, "empty, or too long for a phone", text);
  }

  bool hasPartner() const { return quest_ && !quest_->partner.empty(); }

  bool knows(std::string_view speaker) const {
    // The slots stand for characters that a quest assigns, so they count as speakers only in a
    // module with a quest line.
    const bool slot = speaker == qan::Q1 || speaker == qan::Q2 || speaker == qan::Q3;
    return Guide::get().cast.contains(speaker) || speaker == qan::U || speaker == "FIRST_CLASSMATE" ||
           (slot && quest_) || (speaker == "{CONNECTED_CHARACTER}" && hasPartner());
  }

  void require(bool holds, std::string_view fault, std::string_view detail = {}) {
    if (!holds) {
      // try_emplace leaves an existing entry alone, which keeps the first path for each pair of
      // fault and detail. The decisions are copied, as the path is gone once it has been
      // inspected.
      faults_.try_emplace(std::string(fault) + ": " + std::string(detail), *decisions_);
    }
  }

  const host::QuestLine* quest_;
  std::string_view scene_;
  const std::string* decisions_ = nullptr;
  std::set<std::string> seen_;
  std::map<std::string, std::string> faults_;
  bool reported_ = false;
};

std::vector<host::Step> stepsOf(std::string_view module) {
  const host::QuestLine* line = host::findQuestLine(module);
  return line ? line->allSteps() : std::vector<host::Step>{};
}

class EveryModule : public testing::TestWithParam<std::string> {};

TEST_P(EveryModule, KeepsTheRulesOnEveryPath) {
  std::set<std::string_view> requirements;
  for (const host::Step& step : stepsOf(GetParam())) {
    requirements.insert(step.requirements.begin(), step.requirements.end());
  }
  std::vector<std::string> sampled;
  for (const std::string_view scene : host::scenesOf(GetParam())) {
    Inspector inspector(GetParam(), scene);
    // False means that some path was sampled and not walked in order, so the scene must be in
    // SAMPLED.
    if (!explore(GetParam(), scene, [&](const Path& path) { inspector.inspect(path); })) {
      sampled.emplace_back(scene);
    }
    for (const auto& [fault, decisions] : inspector.faults()) {
      ADD_FAILURE() << scene << ": " << fault << "\n  after " << decisions;
    }
    // One path that reports is enough for a requirement scene; for any other scene a single report
    // on any path fails.
    EXPECT_EQ(inspector.reported(), requirements.contains(scene))
        << scene << ": a requirement scene, and no other, can report itself finished";
  }
  // The match is exact and in the order of scenesOf. A scene that grows too large has to be added
  // to SAMPLED, and one that can be walked in full again has to be taken out.
  const auto known = SAMPLED.find(GetParam());
  EXPECT_EQ(sampled, known == SAMPLED.end() ? std::vector<std::string>{} : known->second)
      << "the scenes whose paths are too many to walk, and are sampled";
}

TEST_P(EveryModule, HasTheScenesThatTheQuestDataNames) {
  // The tutorial's triggers and the game's events start these; the quest log does not.
  const std::set<std::string> outsideTheQuestLog = {"tutorial_start", "building_trigger_scripts", "game_maker_admit",
                                                    "help_strings", "quest_passive_1"};
  const auto registered = host::scenesOf(GetParam());
  ASSERT_FALSE(registered.empty());
  if (outsideTheQuestLog.contains(GetParam())) {
    return;
  }
  std::vector<std::string> named;
  for (const host::Step& step : stepsOf(GetParam())) {
    // An intro is optional, so it counts only when the module has it. Requirements and outros are
    // added regardless, and a missing one fails the comparison below.
    if (std::ranges::count(registered, step.intro) > 0) {
      named.push_back(step.intro);
    }
    named.insert(named.end(), step.requirements.begin(), step.requirements.end());
    named.push_back(step.outro);
  }
  // Fails in both directions: for a scene that no step names, and for a name without a scene. A
  // scene named twice fails too, since the elements are matched one to one.
  EXPECT_THAT(named, testing::UnorderedElementsAreArray(registered));
}

std::vector<std::string> moduleNames() {
  std::vector<std::string> names;
  for (const scenes::Module& module : scenes::modules()) {
    // These also become the test names, so a module name must be unique and made of letters,
    // digits and underscores.
    names.emplace_back(module.name);
  }
  return names;
}

INSTANTIATE_TEST_SUITE_P(Story, EveryModule, testing::ValuesIn(moduleNames()),
                         [](const auto& module) { return module.param; });

}  // namespace
}  // namespace story
