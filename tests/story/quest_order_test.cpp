// When the quest log offers each line: never before the main story has introduced the characters that it treats as
// known, nor before the lines whose events it presumes; and the chapters open one after another, so that the next is
// always on offer. How late a side line opens is left to the reasons beside the quest data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/modules.h"
#include "host/quests.h"
#include "host/terminal/game.h"
#include "tests/story/explorer.h"

namespace story {
namespace {

using host::QuestLine;
using host::terminal::Game;

constexpr std::string_view FIRST_CHAPTER = "prim_0001_brunch";
/// A line of the main story's family that stands apart from its chapters.
constexpr std::string_view HOMECOMING = "prim_0004_homecoming";
/// Played before the first chapter, whatever the quest log offers.
constexpr std::string_view OPENING[] = {"tutorial_start", "quest_tutorial", "tutorial_bridge", "sec_starting"};

/// Where a line brings in a character of its own, so that it need not wait for the chapter that does.
struct Introduction {
  std::string_view line;
  std::string_view character;
  std::string_view how;
};

// clang-format off
const Introduction INTRODUCTIONS[] = {
    {"premium_0001_aria", "ARIA", "she introduces herself in the preview"},
    {"premium_0018_ariabuyable", "ARIA", "she introduces herself in the preview"},
    {"premium_0004_valentines", "ARIA", "Ethan and Lisa introduce her to a player who has not met her"},
    {"premium_0003_newyears", "VICTORIA", "pointed out as a celebrity boarding the flight"},
    {"premium_0003_newyears", "ZOE", "pointed out as a celebrity boarding the flight"},
    {"premium_0003_newyears", "CHANCE", "pointed out as a celebrity boarding the flight"},
    {"premium_0006_harrison", "CHANCE", "seen from the stands as the rookie"},
    {"premium_0007_awards", "MAY", "she introduces herself on air"},
    {"premium_0013_boutique", "VICTORIA", "a supermodel the player has not met"},
    {"date_0002_pool", "MAY", "met at the pool"},
    {"date_0005_santamonica", "ZOE", "met in a branch for a player who has not met her"},
    {"date_0006_formal", "ARIA", "met in a branch for a player who has not met her"},
    {"date_0007_blind", "VICTORIA", "the blind date"},
    {"tert_0002_addison", "VICTORIA", "met at the shoot"},
    {"sec_diva", "ARIA", "Ethan introduces her to the partner"},
    {"date_0013_auction", "ARIA", "the hostess of her auction greets the bidders"},
    {"daily_2014_12_31", "ARIA", "the hostess of a party, whom chapter 4 points out across the room"},
};

/// A stored value, as the explorer decides it, that tells that a game has met a character: a branch that tests it may
/// let the character speak.
struct Met {
  std::string_view character;
  std::string_view decision;
};

const Met MET[] = {
    {"ARIA", "[ARIA_ADDED ARIA_FLAG: TRUE]"},
};
// clang-format on

/// Where a line of the quest data presumes what another line tells, which no speaker shows.
struct Presumption {
  std::string_view line;
  std::vector<std::string_view> anyOf;  ///< It waits until one of these has ended.
  std::string_view what;
};

// clang-format off
const Presumption PRESUMPTIONS[] = {
    {"seasonal_0001_holiday", {"prim_0003_video"}, "Addison and Lisa are friends, who meet at the beach house"},
    {"sec_diva", {"prim_0012_woods"}, "May's feud with the player"},
    {"sec_award_host", {"prim_0003_video"}, "Lisa works with the player, and can be promised to the show"},
    {"date_0002_pool", {"prim_0004_debut"}, "the player knows that Addison acted, which May presses her about"},
    {"date_0006_formal", {"prim_0004_debut"}, "the first Addison date, which waits for her acting past"},
    {"date_addison", {"prim_0004_debut"}, "the first Addison date, which waits for her acting past"},
    {"date_0010_thailand", {"prim_0007_wild"}, "Lisa has her own money, her own calendar and her own jet"},
    {"date_0010_thailand", {"date_0008_hometown"}, "the Chris dates come in order"},
    {"date_0012_storm", {"date_0010_thailand"}, "the Chris dates come in order"},
    {"date_0015_london", {"date_0012_storm"}, "the Chris dates come in order"},
    {"tert_qan", {"prim_0004_homecoming"}, "the visitors know the player from homecoming"},
    {"date_ethan", {"date_0001_premiere"}, "a date with Ethan after the premiere"},
    {"date_addison", {"date_0002_pool"}, "a date with Addison after the pool party"},
    {"date_chris", {"date_0003_vegas", "date_0004_italy"}, "a date with Chris after a trip with him"},
    {"tert_addison", {"prim_0004_debut"}, "the player knows that Addison acted"},
    {"premium_0003_newyears", {"prim_0012_woods"}, "Bianca knows that Addison's mother is ill"},
    {"premium_0010_aprilfools15", {"prim_0007_wild"}, "Lisa is a student"},
    {"premium_0016_fratflash", {"prim_0012_woods"}, "Crash is a student"},
    {"premium_0017_frat", {"premium_0016_fratflash"}, "the fraternity's first part"},
    {"tert_0004_rare", {"prim_0002_pitch"}, "the player's club"},
    {"sec_stunt", {"prim_0011_landing"}, "the stunt program that Crash wins from Hunt"},
    {"date_0013_auction", {"prim_0004_debut"}, "the club where the player first sees Aria, who greets them by name"},
    {"date_0013_auction", {"date_0011_trapped"}, "the Hunt dates come in order"},
    {"daily_2014_12_31", {"prim_0004_debut"}, "the club where the player first sees Aria, who hosts this party"},
    {"sec_harrison", {"premium_0008_harrisonrecruit"}, "Harrison's oath, which makes the player his sworn best friend"},
    {"premium_0008_harrisonrecruit", {"premium_0006_harrison"}, "Harrison's night out, where he and the player meet"},
    {"premium_0019_ariarecruit", {"premium_0018_ariabuyable"}, "the yacht party, where Aria and the player meet"},
    {"date_0005_santamonica", {"date_0001_premiere"}, "the Ethan dates come in order"},
    {"date_0011_trapped", {"date_0009_masquerade"}, "the masquerade, which the player corners Hunt about"},
    {"date_0014_rio", {"date_0007_blind"}, "the Victoria dates come in order"},
    {"tert_0002_addison", {"tert_addison"}, "the internship's first part, which ends on Bianca joining Addison"},
    {"tert_0003_addison", {"tert_0002_addison"}, "the launch party, where Bianca leaves her work to Lance"},
};
// clang-format on

/// A slot or the player presumes nobody.
bool isCast(const qan::Line& line) {
  static const std::set<std::string_view> slots = {qan::U,           qan::Q1, qan::Q2, qan::Q3, "{CONNECTED_CHARACTER}",
                                                   "FIRST_CLASSMATE"};
  return line.speaker && !slots.contains(*line.speaker);
}

/// Whether the line says anything: "..." does not.
bool hasWords(const qan::Line& line) {
  return std::ranges::any_of(line.text, [](unsigned char c) { return std::isalnum(c) != 0; });
}

/// The characters who say something on the paths of a module's scenes, but for a character on a path where the game
/// has met them. One who is on stage without a word presumes nothing.
const std::set<std::string>& speakersOf(std::string_view module) {
  static std::map<std::string, std::set<std::string>, std::less<>> known;
  if (const auto found = known.find(module); found != known.end()) {
    return found->second;
  }
  std::set<std::string>& speakers = known[std::string(module)];
  for (const std::string_view scene : host::scenesOf(module)) {
    explore(module, scene, [&](const Path& path) {
      for (const host::Call& call : path.calls) {
        const qan::Line* line = call.line();
        const auto metThem = [&](const Met& met) {
          return *line->speaker == met.character && path.decisions.find(met.decision) != std::string::npos;
        };
        if (line && isCast(*line) && hasWords(*line) && std::ranges::none_of(MET, metThem)) {
          speakers.insert(*line->speaker);
        }
      }
    });
  }
  return speakers;
}

/// The characters whom a module introduces to every player: in one of its scenes they say something on every path.
/// A wordless line introduces nobody, nor does a line on a path that only some games take.
const std::set<std::string>& introducedBy(std::string_view module) {
  static std::map<std::string, std::set<std::string>, std::less<>> known;
  if (const auto found = known.find(module); found != known.end()) {
    return found->second;
  }
  std::set<std::string>& introduced = known[std::string(module)];
  for (const std::string_view scene : host::scenesOf(module)) {
    std::optional<std::set<std::string>> onEveryPath;
    explore(module, scene, [&](const Path& path) {
      std::set<std::string> speakers;
      for (const host::Call& call : path.calls) {
        if (const qan::Line* line = call.line(); line && isCast(*line) && hasWords(*line)) {
          speakers.insert(*line->speaker);
        }
      }
      if (onEveryPath) {
        std::erase_if(*onEveryPath, [&](const std::string& speaker) { return !speakers.contains(speaker); });
      } else {
        onEveryPath = std::move(speakers);
      }
    });
    introduced.insert(onEveryPath->begin(), onEveryPath->end());
  }
  return introduced;
}

const QuestLine& lineOf(std::string_view module) {
  const QuestLine* line = host::findQuestLine(module);
  if (!line) {
    throw std::invalid_argument("no quest line " + std::string(module));
  }
  return *line;
}

const std::vector<QuestLine>& mainStory() {
  return host::mainStory().lines;
}

/// The main story's chapters in the order in which they open, each after the one before.
std::vector<std::string_view> chapters() {
  std::vector<std::string_view> chain = {FIRST_CHAPTER};
  for (bool found = true; found && chain.size() <= mainStory().size();) {
    const auto next = std::ranges::find_if(mainStory(), [&](const QuestLine& line) {
      return line.module != HOMECOMING && line.follows == std::vector{chain.back()};
    });
    found = next != mainStory().end();
    if (found) {
      chain.push_back(next->module);
    }
  }
  return chain;
}

/// By character, the chapter that introduces them: empty for the opening.
const std::map<std::string, std::string_view, std::less<>>& firstSpoken() {
  static std::map<std::string, std::string_view, std::less<>> first;
  if (!first.empty()) {
    return first;
  }
  for (const std::string_view module : OPENING) {
    for (const std::string& speaker : introducedBy(module)) {
      first.try_emplace(speaker);
    }
  }
  for (const std::string_view chapter : chapters()) {
    for (const std::string& speaker : introducedBy(chapter)) {
      first.try_emplace(speaker, chapter);
    }
  }
  return first;
}

/// The line and every line that must end before it opens, through the lines that those follow.
std::set<std::string_view> withWhatItFollows(const QuestLine& line) {
  std::set<std::string_view> reached = {line.module};
  std::vector<std::string_view> pending(line.follows.begin(), line.follows.end());
  while (!pending.empty()) {
    const std::string_view module = pending.back();
    pending.pop_back();
    if (!reached.insert(module).second) {
      continue;
    }
    const QuestLine& before = lineOf(module);
    pending.insert(pending.end(), before.follows.begin(), before.follows.end());
  }
  return reached;
}

/// The line among these that introduces the character itself, if one does.
const Introduction* introductionIn(const std::set<std::string_view>& lines, std::string_view character) {
  const auto found = std::ranges::find_if(INTRODUCTIONS, [&](const Introduction& introduction) {
    return lines.contains(introduction.line) && introduction.character == character;
  });
  return found == std::end(INTRODUCTIONS) ? nullptr : found;
}

/// A main-story character who speaks in a line before the story has introduced them.
struct Untold {
  std::string speaker;
  std::string_view chapter;  ///< Where they are first heard.
};

/// Who speaks in the line, first heard in a chapter that is not among the `known` lines, and is introduced by none of
/// those either. The introductions that it leans on are added to `introduced`.
std::vector<Untold> untold(const QuestLine& line, const std::set<std::string_view>& known,
                           std::set<std::pair<std::string_view, std::string>>& introduced) {
  std::vector<Untold> found;
  for (const std::string& speaker : speakersOf(line.module)) {
    const auto chapter = firstSpoken().find(speaker);
    if (chapter == firstSpoken().end() || chapter->second.empty() || known.contains(chapter->second)) {
      continue;
    }
    if (const Introduction* introduction = introductionIn(known, speaker)) {
      introduced.emplace(introduction->line, speaker);
    } else {
      found.push_back({speaker, chapter->second});
    }
  }
  return found;
}

/// Every line but those of the opening.
std::vector<const QuestLine*> questLog() {
  std::vector<const QuestLine*> lines;
  for (const host::Family& family : host::questFamilies()) {
    if (family.name != "Getting started") {
      for (const QuestLine& line : family.lines) {
        lines.push_back(&line);
      }
    }
  }
  return lines;
}

void finishLine(Game& game, std::string_view module) {
  const QuestLine& line = lineOf(module);
  for (const host::Step& step : line.allSteps()) {
    game.finish(line, step);
  }
}

/// A new game whose opening is over.
Game pastTheOpening() {
  Game game;
  game.resumePoint.clear();
  for (const QuestLine& line : host::onboardingQuests()) {
    finishLine(game, line.module);
  }
  return game;
}

TEST(QuestOrder, TheChaptersOpenOneAfterAnother) {
  std::vector<std::string_view> others;
  for (const QuestLine& line : mainStory()) {
    if (line.module != HOMECOMING) {
      others.push_back(line.module);
    }
  }
  EXPECT_EQ(chapters(), others) << "every chapter follows the one before it, and only that";
}

TEST(QuestOrder, NoLineFollowsItself) {
  for (const host::Family& family : host::questFamilies()) {
    for (const QuestLine& line : family.lines) {
      for (const std::string_view before : line.follows) {
        EXPECT_FALSE(withWhatItFollows(lineOf(before)).contains(line.module))
            << line.module << " follows itself through " << before;
      }
    }
  }
}

// Each speaker whom the main story introduces has spoken in it before a line lets them speak, unless the line, or one
// that it follows, introduces them itself.
TEST(QuestOrder, EachLineFollowsTheChaptersThatIntroduceItsCast) {
  std::set<std::pair<std::string_view, std::string>> introduced;
  for (const QuestLine* line : questLog()) {
    for (const Untold& speaker : untold(*line, withWhatItFollows(*line), introduced)) {
      ADD_FAILURE() << line->module << ": " << speaker.speaker << " speaks, who is first heard in " << speaker.chapter
                    << ", which the line does not follow";
    }
  }
  for (const Introduction& introduction : INTRODUCTIONS) {
    EXPECT_TRUE(introduced.contains({introduction.line, std::string(introduction.character)}))
        << introduction.line << " need not introduce " << introduction.character << " (" << introduction.how
        << "): it follows the chapter that does, or they do not speak in it";
  }
}

// Played from a new game with nothing else begun, each chapter leaves the next one open, and the quest log offers no
// line whose speakers the story has yet to introduce, nor a date before the restaurant that chapter 3 announces.
TEST(QuestOrder, AfterEachChapterTheLogOffersTheNextAndNothingThatItPresumes) {
  Game game = pastTheOpening();
  const std::vector<std::string_view> all = chapters();
  std::set<std::string_view> told;
  std::set<std::pair<std::string_view, std::string>> introduced;
  for (std::size_t done = 0; done < all.size(); ++done) {
    const std::string_view chapter = all[done];
    finishLine(game, chapter);
    told.insert(chapter);
    if (done + 1 < all.size()) {
      EXPECT_TRUE(game.isOpen(lineOf(all[done + 1]))) << "after " << chapter << ", " << all[done + 1] << " is closed";
    }
    for (const QuestLine* line : questLog()) {
      if (!game.isOpen(*line)) {
        continue;
      }
      std::set<std::string_view> known = told;
      known.insert(line->module);
      for (const Untold& speaker : untold(*line, known, introduced)) {
        ADD_FAILURE() << "after " << chapter << " the quest log offers " << line->module << ", where "
                      << speaker.speaker << " speaks, who is first heard in " << speaker.chapter;
      }
      EXPECT_TRUE(!line->module.starts_with("date_") || told.contains("prim_0003_video"))
          << "after " << chapter << " the quest log offers " << line->module << " before the restaurant";
    }
  }
}

// From a new game in which every other line on offer has been played to its end, the quest log still keeps back each
// line of the table until one of the lines that tell what it presumes has ended.
TEST(QuestOrder, ALineWaitsForTheEventsThatItPresumes) {
  for (const Presumption& presumption : PRESUMPTIONS) {
    SCOPED_TRACE(presumption.line);
    const QuestLine& line = lineOf(presumption.line);
    Game game = pastTheOpening();
    for (bool played = true; played;) {
      played = false;
      for (const QuestLine* other : questLog()) {
        if (other != &line && std::ranges::find(presumption.anyOf, other->module) == presumption.anyOf.end() &&
            game.isOpen(*other)) {
          finishLine(game, other->module);
          played = true;
        }
      }
    }
    EXPECT_FALSE(game.isOpen(line)) << presumption.line << " opens before " << presumption.what;
  }
}

// Chris's first two dates open together, and either can come first; the one after them waits for both.
TEST(QuestOrder, ALineThatFollowsTwoStaysClosedUntilBothHaveEnded) {
  const QuestLine& hometown = lineOf("date_0008_hometown");
  for (const auto& [first, second] :
       {std::pair{"date_0003_vegas", "date_0004_italy"}, {"date_0004_italy", "date_0003_vegas"}}) {
    SCOPED_TRACE(first);
    Game game = pastTheOpening();
    for (const std::string_view chapter : {"prim_0001_brunch", "prim_0002_pitch", "prim_0003_video"}) {
      finishLine(game, chapter);
    }
    EXPECT_TRUE(game.isOpen(lineOf(first)));
    EXPECT_TRUE(game.isOpen(lineOf(second)));
    EXPECT_FALSE(game.isOpen(hometown));

    finishLine(game, first);
    EXPECT_TRUE(game.isOpen(lineOf(second)));
    EXPECT_FALSE(game.isOpen(hometown)) << "with " << second << " not begun";

    const QuestLine& other = lineOf(second);
    game.finish(other, other.allSteps().front());
    EXPECT_FALSE(game.isOpen(hometown)) << "with " << second << " begun";

    finishLine(game, second);
    EXPECT_TRUE(game.isOpen(hometown));
  }
}

}  // namespace
}  // namespace story
