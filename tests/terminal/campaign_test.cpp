// The real stand-in, played from a new game.

#include "host/terminal/campaign.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <span>

#include <nlohmann/json.hpp>

#include <qan/qan.h>

#include <type_traits>

#include "host/modules.h"
#include "host/terminal/save_file.h"
#include "tests/terminal/games.h"
#include "tests/terminal/player.h"

namespace host::terminal {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Plays from a new game to the end of the story or of the step `goal`. At each key and after each save the program
/// is killed with the given chance, and started again from what it saved. `watch` sees every save.
Game playThrough(
    Player& player, unsigned seed, double killChance, std::string_view goal = {},
    const std::function<void(const Game&)>& watch = [](const Game&) {}) {
  std::mt19937 random(seed);
  const auto maybeKill = [&] {
    if (std::bernoulli_distribution(killChance)(random)) {
      throw Quit{};
    }
  };
  Game saved;
  const auto save = [&](const Game& game) {
    saved = game;
    watch(game);
    if (game.finishedSteps.contains(goal)) {
      throw Quit{};
    }
    maybeKill();
  };
  player.beforeEachKey = maybeKill;

  while (!saved.finishedSteps.contains(goal)) {
    try {
      Campaign(deserialize(serialize(saved)), save, player.screen, player, static_cast<std::uint32_t>(random())).play();
      break;
    } catch (const Quit&) {
    }
  }
  player.beforeEachKey = [] {};
  return saved;
}

TEST(Campaign, AKillLosesOnlyTheSceneInHand) {
  constexpr std::string_view END_OF_CHAPTER_1 = "prim_0001_brunch_8";
  Player steady;
  const Game expected = playThrough(steady, 0, 0, END_OF_CHAPTER_1);
  EXPECT_EQ(expected.player.name, "Alex");
  EXPECT_EQ(expected.resumePoint, "");
  EXPECT_GT(expected.cash, 0);
  EXPECT_EQ(expected.finishedSteps.size(), 3 + 4 + 3 + 8);
  EXPECT_THAT(steady.shown.str(), HasSubstr("\nPro tip: Get a Workshop!\n  Tap on the Store Button.\n"));

  for (unsigned seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    Player interrupted;
    const Game game = playThrough(interrupted, seed, 0.03, END_OF_CHAPTER_1);
    EXPECT_EQ(game.cash, expected.cash);
    EXPECT_EQ(game.friends.size(), expected.friends.size());
    EXPECT_EQ(game.finishedSteps, expected.finishedSteps);
    EXPECT_EQ(game.properties.all(), expected.properties.all());
  }
}

TEST(Campaign, EveryQuestLineCanBeFinishedByEveryKindOfPlayer) {
  std::set<std::string> unseen(std::begin(GENDERS), std::end(GENDERS));
  for (const std::string_view type : PLAYER_TYPES) {
    unseen.emplace(type);
  }
  for (const Family& family : questFamilies()) {
    for (const QuestLine& line : family.lines) {
      for (const Step& step : line.allSteps()) {
        unseen.insert(step.id);
      }
    }
  }

  // Each line begins only once the lines that it presumes have ended; Chris's first two dates come in either order.
  std::set<std::string_view> firstChrisDates;
  const auto checkOrder = [&](std::set<std::string_view>& begun, const Game& game) {
    for (const Family& family : questFamilies()) {
      for (const QuestLine& line : family.lines) {
        if (!game.hasBegun(line) || !begun.insert(line.module).second) {
          continue;
        }
        for (const std::string_view before : line.follows) {
          EXPECT_FALSE(game.nextStep(*findQuestLine(before))) << line.module << " began before " << before;
        }
        if ((line.module == "date_0003_vegas" || line.module == "date_0004_italy") &&
            !(begun.contains("date_0003_vegas") && begun.contains("date_0004_italy"))) {
          firstChrisDates.insert(line.module);
        }
      }
    }
  };

  for (unsigned seed = 1; seed <= 30 && (!unseen.empty() || firstChrisDates.size() < 2); ++seed) {
    SCOPED_TRACE(seed);
    Player player;
    player.choose = [random = std::mt19937(seed)](const Player::Entries& entries, bool timed) mutable {
      const bool dithers = timed && random() % 10 == 0;
      return dithers ? std::nullopt : std::optional<std::size_t>(random() % entries.size());
    };
    std::set<std::string_view> begun;
    const Game game = playThrough(player, seed, 0.001, {}, [&](const Game& saved) { checkOrder(begun, saved); });

    EXPECT_TRUE(player.shown.view().ends_with("You have finished every quest at Velmora U.\n"));
    EXPECT_EQ(player.shown.view().find_first_of("{}"), std::string_view::npos);
    EXPECT_THAT(player.shown.str(), AllOf(HasSubstr(". Preview!\n"), HasSubstr(". Meet with Ethan!\n"),
                                          HasSubstr("Homecoming: Go, Wombats! (0/10), back in your high-school days")));
    EXPECT_EQ(game.properties.get("FAME_TRACKER", "SHAE_LEFT"), 1);
    EXPECT_EQ(game.properties.get("FAME_TRACKER", "ZOE_DATING_CHANCE"), 0);
    EXPECT_NE(game.hasBegun(*findQuestLine("premium_0001_aria")),
              game.hasBegun(*findQuestLine("premium_0018_ariabuyable")));
    unseen.erase(game.player.traits.gender);
    unseen.erase(game.player.traits.type);
    std::erase_if(unseen, [&](const std::string& step) { return game.finishedSteps.contains(step); });
  }
  EXPECT_THAT(unseen, IsEmpty());
  EXPECT_THAT(firstChrisDates, testing::ElementsAre("date_0003_vegas", "date_0004_italy"));
}

// In every step whose quest data asks something of a slot, the friend in it is of that kind, and new where the lines
// say so, however often the game is started again on the way. No friend holds two of a step's slots, nor a slot and
// the partner's place.
TEST(Campaign, EverySlotThatTheStoryGivesAKindIsPlayedByAFriendOfThatKind) {
  std::map<std::string, std::pair<const QuestLine*, Step>, std::less<>> steps;
  std::set<std::string> unseen;  // The steps that ask something of a slot, until they are played.
  for (const Family& family : questFamilies()) {
    for (const QuestLine& line : family.lines) {
      for (const Step& step : line.allSteps()) {
        steps.try_emplace(step.id, &line, step);
        if (std::ranges::any_of(step.roles, &Role::asksAnything)) {
          unseen.insert(step.id);
        }
      }
    }
  }
  std::set<std::string> cast;
  std::size_t friendsBefore = 0;
  const auto check = [&](const Game& saved) {
    for (const auto& [id, holders] : saved.slotHolders) {
      const auto& [line, step] = steps.at(id);
      ASSERT_EQ(holders.size(), QUEST_SLOTS) << id;
      EXPECT_EQ(std::set(holders.begin(), holders.end()).size(), QUEST_SLOTS) << id;
      const bool first = cast.insert(id).second;
      for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
        const Character& holder = saved.friends.at(holders[slot]);
        const Role& role = step.roles[slot];
        EXPECT_TRUE(role.type.empty() || typeOf(holder) == role.type) << id << " " << slot + 1;
        EXPECT_TRUE(role.gender.empty() || holder.traits.gender == role.gender) << id << " " << slot + 1;
        EXPECT_TRUE(role.notThe.empty() || holder.referenceName != role.notThe) << id << " " << slot + 1;
        EXPECT_TRUE(!role.joins || !first || holders[slot] >= friendsBefore) << id << " " << slot + 1;
        EXPECT_TRUE(line->partner.empty() || holder.referenceName != line->partner) << id << " " << slot + 1;
        for (const Step& earlier : line->allSteps()) {
          const auto kept = saved.slotHolders.find(earlier.id);
          if (!first || kept == saved.slotHolders.end()) {
            continue;
          }
          EXPECT_FALSE(role.notInStepBefore && earlier.number == step.number - 1 &&
                       std::ranges::count(kept->second, holders[slot]) > 0)
              << id << " " << slot + 1 << " was cast in " << earlier.id;
          EXPECT_TRUE(role.sameAs.step != earlier.number ||
                      kept->second.at(static_cast<std::size_t>(role.sameAs.slot - 1)) == holders[slot])
              << id << " " << slot + 1;
        }
      }
      unseen.erase(id);
    }
    friendsBefore = saved.friends.size();
  };
  for (unsigned seed = 1; seed <= 30 && !unseen.empty(); ++seed) {
    SCOPED_TRACE(seed);
    Player player;
    player.choose = [random = std::mt19937(seed)](const Player::Entries& entries, bool) mutable {
      return std::optional<std::size_t>(random() % entries.size());
    };
    friendsBefore = 0;
    playThrough(player, seed, 0.01, {}, check);
  }
  EXPECT_THAT(unseen, IsEmpty());
}

// In chapter 2's seventh step the player asks a friend of the type that they chose for a favor. The only friends of
// that type went on in slots that ask for nobody in particular, and one of them may also be in another line's cast:
// one of them does the favor, and nobody joins for it.
TEST(Campaign, AFriendOfTheKindInASlotThatAsksForNobodyPlaysATypedSlotBeforeAnyoneJoins) {
  const QuestLine& pitch = *findQuestLine("prim_0002_pitch");
  const QuestLine& agent = *findQuestLine("sec_agent");
  const std::string girl(qan::Gender::FEMALE);
  const std::string guy(qan::Gender::MALE);
  struct Case {
    std::string_view choice;
    std::vector<Traits> friends;
    std::vector<std::size_t> keptCast;  ///< Of steps 4 to 6.
    std::vector<std::size_t> players;   ///< Who may play the favor.
    bool agentLineOpen;                 ///< With the only director in its fourth step's cast.
  };
  const Case cases[] = {
      {"FASHIONISTA",
       {{guy, "DIRECTOR"}, {girl, "FASHIONISTA"}, {girl, "FASHIONISTA"}, {girl, "MODEL"}},
       {3, 1, 2},
       {1, 2},
       false},
      {"DIRECTOR",
       {{guy, "DIRECTOR"}, {girl, "MOVIE_STAR"}, {girl, "FASHIONISTA"}, {guy, "CELEBUTANTE"}, {guy, "MODEL"}},
       {4, 0, 1},
       {0},
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.choice);
    Game game;
    game.resumePoint.clear();
    for (const Traits& traits : test.friends) {
      game.recruit({}, traits);
    }
    for (const Family& family : questFamilies()) {
      for (const QuestLine& line : family.lines) {
        if (&line != &pitch && (&line != &agent || !test.agentLineOpen)) {
          for (const Step& step : line.allSteps()) {
            game.finish(line, step);
          }
        }
      }
    }
    for (int number = 1; number <= 6; ++number) {
      const Step step = pitch.step(number, game.properties);
      game.slotHolders[step.id] = number < 4 ? std::vector<std::size_t>{0, 1, 2} : test.keptCast;
      game.finish(pitch, step);
    }
    if (test.agentLineOpen) {
      game.recruit(agent.partner, {girl, "AGENT"});
      for (int number = 1; number <= 3; ++number) {
        game.finish(agent, agent.step(number, game.properties));
      }
      const Step busy = agent.step(4, game.properties);
      game.slotHolders[busy.id] = {1, 0, 2};
      game.finish(busy, busy.intro);
    }
    game.properties.set("PRIM_0002_PITCH_6", "TYPE_CHOICE", std::string(test.choice));
    const Step favor = pitch.step(7, game.properties);
    const std::size_t friends = game.friends.size();

    Player player;
    player.choose = [&](const Player::Entries& entries, bool) {
      const auto crew = std::ranges::find_if(entries, [&](const std::string& entry) {
        return entry.starts_with(pitch.title) || entry.starts_with(std::string(mainStory().name) + ": ");
      });
      return std::optional<std::size_t>(crew == entries.end() ? 0 : crew - entries.begin());
    };
    Game saved;
    const auto save = [&](const Game& kept) {
      saved = kept;
      if (kept.hasFinished(favor, favor.intro) || kept.finishedSteps.contains(favor.id)) {
        throw Quit{};
      }
    };
    EXPECT_THROW(Campaign(game, save, player.screen, player, 1).play(), Quit);
    const std::string shown = player.shown.str();
    const std::size_t heading = shown.find("=== Crew Wanted, step 7 of 9 ===");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_THAT(shown.substr(heading), Not(HasSubstr("joins your Entourage")));
    EXPECT_EQ(saved.friends.size(), friends);
    ASSERT_TRUE(saved.slotHolders.contains(favor.id));
    const std::vector<std::size_t> cast = saved.slotHolders.at(favor.id);
    EXPECT_THAT(test.players, testing::Contains(cast[0]));
    EXPECT_EQ(std::set(cast.begin(), cast.end()).size(), QUEST_SLOTS);
    if (test.agentLineOpen) {
      EXPECT_EQ(saved.slotHolders.at(agent.step(4, game.properties).id), (std::vector<std::size_t>{1, 0, 2}));
    }
  }
}

TEST(Campaign, HarrisonsFriendLineWaitsForHisOathButAnOpenedOneGoesOn) {
  Game game;
  game.resumePoint.clear();
  // Chapter 13, which the line presumes too, and every line before it.
  for (const QuestLine* line = findQuestLine("prim_0013_sundance"); line;
       line = line->follows.empty() ? nullptr : findQuestLine(line->follows.front())) {
    for (const Step& step : line->allSteps()) {
      game.finish(*line, step);
    }
  }
  const QuestLine& harrison = *findQuestLine("sec_harrison");
  const QuestLine& oath = *findQuestLine("premium_0008_harrisonrecruit");
  EXPECT_FALSE(game.isOpen(harrison));

  // A game saved while the line opened after chapter 1 keeps it.
  Game older = game;
  older.finish(harrison, harrison.allSteps().front());
  EXPECT_TRUE(older.isOpen(harrison));

  game.finish(oath, oath.allSteps().front());
  EXPECT_TRUE(game.isOpen(harrison));
}

// How the last night ends: the outro of a step whose bonus is won, and of one whose bonus is missed.
constexpr std::string_view WON = "silence the alarm on its first beep";
constexpr std::string_view MISSED = "I slept through the alarm!";

/// Sets the local time zone while it lives.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) {
      before_ = before;
    }
    setenv("TZ", zone, 1);
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;
  ~TimeZone() {
    before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> before_;
};

TEST(Campaign, ATimeBonusIsWonOrMissedByWhenTheOutroStarts) {
  // The intro ended at 1000, and chapter 19's window is two minutes: the bonus runs out at 00:18:40 on the system
  // clock, which is named in local time.
  const TimeZone twoHoursAhead("XYZ-2");
  const std::string deadline = "02:18:40";
  const std::string late = "Collected too late: the time bonus ran out at " + deadline + ".";
  struct Case {
    std::int64_t inLog;     ///< Waited in the quest log, after turning away from the first offer to collect.
    std::int64_t atPrompt;  ///< Waited at the second offer, before collecting.
    std::int64_t ahead;     ///< How much further off the saved deadline is than the window: the clock went back.
    std::string_view shown;
    std::string told;  ///< On collecting.
    std::string_view screen;
    std::string_view scene;
  };
  for (const Case& row : {
           Case{0, 0, 0, "time bonus 2:00 left", "Collected in time for the time bonus.", "Time bonus won!", WON},
           Case{120, 0, 0, "time bonus 0:00 left", "Collected in time for the time bonus.", "Time bonus won!", WON},
           Case{121, 0, 0, "time bonus missed", late, "Time bonus missed.", MISSED},
           Case{0, 121, 0, "time bonus 2:00 left", late, "Time bonus missed.", MISSED},
           Case{60, 0, 86400, "time bonus 1:00 left", "Collected in time for the time bonus.", "Time bonus won!", WON},
           Case{121, 0, 86400, "time bonus missed", late, "Time bonus missed.", MISSED},
       }) {
    SCOPED_TRACE(testing::Message() << row.inLog << " " << row.atPrompt << " " << row.ahead);
    AtTheLastNightOfChapter19 night;
    night.game.bonusDeadlines[night.lastStep.id] += row.ahead;
    std::int64_t now = 1000;
    bool collected = false;  // From then on every reading of the clock finds it a second later.
    Player player;
    bool left = false;
    player.choose = [&](const Player::Entries& entries, bool) -> std::optional<std::size_t> {
      if (entries[0] == "Collect" && !left) {
        left = true;
        now += row.inLog;
        return 1;
      }
      if (entries[0] == "Collect") {
        now += row.atPrompt;
        collected = true;
      }
      return 0;
    };
    Game saved;
    Campaign(
        night.game, [&](const Game& game) { saved = game; }, player.screen, player, 1,
        [&] { return collected ? now++ : now; })
        .play();

    const std::string text = player.shown.str();
    EXPECT_THAT(text, HasSubstr("Collect this step, time bonus 2:00 left (until " + deadline + ")."));
    EXPECT_THAT(text, HasSubstr(std::string(night.line.title) + " (5/6), " + std::string(row.shown)));
    if (row.inLog > 120) {
      EXPECT_THAT(text, HasSubstr("Collect this step, time bonus missed."));
    }
    // Said however long ago the bonus ran out.
    EXPECT_THAT(text, HasSubstr(row.told));
    EXPECT_THAT(text, AllOf(HasSubstr(row.screen), HasSubstr(row.scene)));
    EXPECT_TRUE(saved.finishedSteps.contains(night.lastStep.id));
    EXPECT_THAT(saved.bonusDeadlines, IsEmpty());
  }
}

TEST(Campaign, ATimeBonusCountsFromTheEndOfItsIntroAndAnOlderSaveWithoutADeadlineWinsIt) {
  // Chapter 19 from its step 5, which has no time bonus, with every key taking a minute. The save holds a deadline for
  // step 5 all the same, as a save from quest data that gave it a bonus would.
  AtTheLastNightOfChapter19 night;
  const std::string step5 = night.line.allSteps()[4].id;
  night.game.finishedSteps.erase(step5);
  night.game.finishedScenes.clear();
  night.game.bonusDeadlines = {{step5, std::int64_t{9'000'000'000'000'000'000}}};
  night.game = deserialize(serialize(night.game));
  std::int64_t now = 1000;
  Player player;
  player.beforeEachKey = [&] { now += 60; };
  std::string beforeStep6;
  std::int64_t introStarted = 0;
  player.choose = [&](const Player::Entries& entries, bool) {
    if (entries[0] == "Go on") {
      beforeStep6 = player.shown.str();
      introStarted = now;
    }
    return 0;
  };
  std::optional<std::int64_t> introEnded;
  std::optional<std::int64_t> deadline;
  const auto save = [&](const Game& game) {
    if (!introEnded && game.hasFinished(night.lastStep, night.lastStep.intro)) {
      introEnded = now;
      deadline = game.bonusDeadlines.at(night.lastStep.id);
    }
  };
  Campaign(night.game, save, player.screen, player, 1, [&] { return now; }).play();

  ASSERT_THAT(beforeStep6, HasSubstr("=== Step 5 of 6 complete! ==="));
  EXPECT_THAT(beforeStep6, AllOf(Not(HasSubstr("ime bonus")), Not(HasSubstr("Collect"))));
  ASSERT_TRUE(introEnded);
  EXPECT_GT(*introEnded - introStarted, 120);  // Longer than the window.
  EXPECT_EQ(deadline, *introEnded + 120);
  EXPECT_THAT(player.shown.str().substr(beforeStep6.size()),
              AllOf(HasSubstr("=== " + std::string(night.line.title) + ", step 6 of 6 ===\n"),
                    HasSubstr("Collected in time"), HasSubstr("=== Step 6 of 6 complete! ===\nTime bonus won!")));

  AtTheLastNightOfChapter19 older;
  older.game.bonusDeadlines.clear();
  Player later;
  const auto keep = [](const Game&) {};
  Campaign(older.game, keep, later.screen, later, 1, [] { return 1'000'000; }).play();
  EXPECT_THAT(later.shown.str(), AllOf(Not(HasSubstr("Collect")), HasSubstr("Time bonus won!"), HasSubstr(WON)));
}

TEST(Campaign, AGameThatCannotBeSavedIsKeptUntilItIsOrThePlayerQuits) {
  for (const bool retry : {true, false}) {
    SCOPED_TRACE(retry);
    AtTheLastNightOfChapter19 night;
    Player player;
    player.choose = [&](const Player::Entries& entries, bool) { return entries[0] == "Try again" && !retry ? 1 : 0; };
    int failures = 0;
    std::vector<Game> saves;
    const auto save = [&](const Game& game) {
      // The saves before the outro, of the collection and of the friends who join for it, go through.
      if (!game.finishedSteps.contains(night.lastStep.id)) {
        return;
      }
      if (failures++ < 2) {
        player.typedAhead = {retry ? 1U : 0U};  // A key pressed during the scene that means the other answer.
        throw std::runtime_error("Cannot write the saved game /ro/save.json: Permission denied.");
      }
      saves.push_back(game);
    };
    Campaign campaign(night.game, save, player.screen, player, 1, [] { return 1000; });
    if (retry) {
      campaign.play();
      ASSERT_EQ(saves.size(), 1U);
      EXPECT_TRUE(saves[0].finishedSteps.contains(night.lastStep.id));
      EXPECT_FALSE(campaign.unsaved());
    } else {
      EXPECT_THROW(campaign.play(), Quit);
      EXPECT_THAT(saves, IsEmpty());
      EXPECT_TRUE(campaign.unsaved());
    }
    const std::string shown = player.shown.str();
    EXPECT_THAT(shown, AllOf(HasSubstr("Permission denied."), HasSubstr("it is not saved"),
                             HasSubstr("Your game is not saved.\n  1. Try again\n  2. Quit without saving")));
    EXPECT_LT(shown.find(WON), shown.find("Permission denied."));
  }
}

/// Every step done but those of chapter 19 from its fire walk on, whose intro has been played.
Game atTheFireWalk() {
  Game game;
  game.resumePoint.clear();
  const QuestLine& chapter19 = *findQuestLine("prim_0019_initiation");
  for (const Family& family : questFamilies()) {
    for (const QuestLine& line : family.lines) {
      if (&line != &chapter19) {
        for (const Step& step : line.allSteps()) {
          game.finish(line, step);
        }
      }
    }
  }
  const std::vector<Step> steps = chapter19.allSteps();
  game.finish(chapter19, steps[0]);
  game.finish(steps[1], steps[1].intro);
  return game;
}

TEST(Campaign, AFailedRequirementAsksAgainWithoutTakingAKeyTypedDuringTheScene) {
  const Game game = atTheFireWalk();
  const Step walk = findQuestLine("prim_0019_initiation")->allSteps()[1];

  Player player;
  int walks = 0;
  int asked = 0;
  player.choose = [&](const Player::Entries& entries, bool) -> std::size_t {
    const auto walkOn = std::ranges::find(entries, "Keep walking.");
    walks += walkOn != entries.end();
    asked += entries[0] == "Try again";
    if (walks == 1 && entries[0] == "Keep walking.") {
      // The first walk stands still, and a key pressed meanwhile would give up on the step.
      player.typedAhead = {1U};
      return 1;
    }
    return static_cast<std::size_t>(walkOn - entries.begin()) % entries.size();
  };
  const auto save = [&](const Game& saved) {
    if (saved.finishedSteps.contains(walk.id)) {
      throw Quit{};
    }
  };
  EXPECT_THROW(Campaign(game, save, player.screen, player, 1).play(), Quit);
  EXPECT_EQ(walks, 4);  // The failed walk's one menu, and the three of the walk that gets across.
  EXPECT_EQ(asked, 1);
  EXPECT_THAT(player.shown.str(), HasSubstr("This step is still open.\n  1. Try again\n  2. Back to the Quest Log"));
}

TEST(Campaign, AStepTakenUpAgainFromTheQuestLogShowsItsHeadingAgain) {
  const QuestLine& chapter19 = *findQuestLine("prim_0019_initiation");
  const Step walk = chapter19.allSteps()[1];
  const std::string heading = "=== " + std::string(chapter19.title) + ", step 2 of ";
  Player player;
  int walks = 0;
  player.choose = [&](const Player::Entries& entries, bool) -> std::size_t {
    if (entries[0] == "Try again") {
      return 1;  // Back to the Quest Log, and from there to the same line.
    }
    const auto walkOn = std::ranges::find(entries, "Keep walking.");
    if (walkOn != entries.end() && ++walks == 1) {
      return 1;  // The first walk stands still.
    }
    return walkOn == entries.end() ? 0 : static_cast<std::size_t>(walkOn - entries.begin());
  };
  const auto save = [&](const Game& saved) {
    if (saved.finishedSteps.contains(walk.id)) {
      throw Quit{};
    }
  };
  EXPECT_THROW(Campaign(atTheFireWalk(), save, player.screen, player, 1).play(), Quit);
  const std::string shown = player.shown.str();
  const std::size_t first = shown.find(heading);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(shown.find(heading, shown.find("=== Quest Log ===", first)), std::string::npos) << shown;
}

TEST(Campaign, TheFirstScreenSaysWhatEnterDoesAndARestartedStepSaysItStartsAgain) {
  constexpr std::string_view AGAIN = "Starting this step again from its beginning.";
  Player fresh;
  std::string firstScreen;
  fresh.beforeEachKey = [&] {
    if (firstScreen.empty()) {
      firstScreen = fresh.shown.str();
    }
  };
  std::vector<Game> saves;
  const auto saveIntoStep4 = [&](const Game& game) {
    saves.push_back(game);
    if (game.resumePoint != Game().resumePoint) {
      throw Quit{};
    }
  };
  EXPECT_THROW(Campaign({}, saveIntoStep4, fresh.screen, fresh, 1).play(), Quit);
  EXPECT_THAT(firstScreen, testing::EndsWith("\nPress Enter to go on.\n"));
  EXPECT_THAT(fresh.shown.str(), Not(HasSubstr(AGAIN)));

  // The first save is still in the first step, now that the player has chosen who they are.
  ASSERT_GE(saves.size(), 2U);
  EXPECT_EQ(saves.front().resumePoint, Game().resumePoint);
  const auto quitOnSaving = [](const Game&) { throw Quit{}; };
  for (const Game& saved : {saves.front(), saves.back()}) {
    SCOPED_TRACE(saved.resumePoint);
    Player restarted;
    EXPECT_THROW(Campaign(saved, quitOnSaving, restarted.screen, restarted, 1).play(), Quit);
    EXPECT_TRUE(restarted.shown.view().starts_with("\n" + std::string(AGAIN) + "\n"));
  }
}

/// A game past the tutorial with every step finished but those that `isOpen` picks.
Game finishedBut(const std::function<bool(const QuestLine&, const Step&)>& isOpen) {
  Game game;
  game.resumePoint.clear();
  for (const Family& family : questFamilies()) {
    for (const QuestLine& line : family.lines) {
      for (const Step& step : line.allSteps()) {
        if (!isOpen(line, step)) {
          game.finish(line, step);
        }
      }
    }
  }
  return game;
}

/// The first Quest Log that the game shows: its entries, and the lines of each of them, opened in turn.
std::pair<Player::Entries, Player::Entries> questLogOf(const Game& game) {
  Player player;
  Player::Entries families;
  Player::Entries lines;
  std::size_t opened = 0;
  player.choose = [&](const Player::Entries& entries, bool) -> std::optional<std::size_t> {
    if (entries.back() == "Back to the Quest Log") {
      lines.insert(lines.end(), entries.begin(), entries.end() - 1);
      return entries.size() - 1;
    }
    if (families.empty()) {
      families = entries;
    }
    if (opened == families.size()) {
      throw Quit{};
    }
    return opened++;
  };
  const auto keep = [](const Game&) {};
  EXPECT_THROW(Campaign(game, keep, player.screen, player, 1).play(), Quit);
  return {families, lines};
}

// A save made with older quest data, or edited by hand, may hold a cast that its step cannot play: a director in the
// agent's slot, one friend in every slot, the line's partner, someone other than the earlier friend whom a slot names,
// or a friend of the step before where the lines want someone else. The step is cast again; a cast that fits is kept.
TEST(Campaign, ASavedCastThatDoesNotFitItsStepIsCastAgain) {
  struct Case {
    std::string_view module;
    int step;
    std::map<int, std::vector<std::size_t>> before;  ///< The casts kept of earlier steps, by step number.
    std::vector<std::size_t> saved;
    bool kept;
  };
  // Friends 0 to 2 are directors, 3 an agent, 4 a director and 5 the director line's partner.
  const Case cases[] = {
      {"prim_0006_valentine", 2, {}, {0, 0, 0}, false},
      {"prim_0006_valentine", 2, {}, {0, 1, 2}, false},
      {"prim_0006_valentine", 2, {}, {3, 3, 3}, false},  // The agent fits every slot, but holds only one.
      {"prim_0006_valentine", 2, {}, {3, 1, 2}, true},
      {"tutorial_bridge", 2, {{1, {0, 1, 2}}}, {1, 0, 3}, false},  // Step 1's third friend, not another.
      {"tutorial_bridge", 2, {{1, {0, 1, 2}}}, {2, 0, 3}, true},
      {"sec_director", 6, {{5, {0, 1, 2}}}, {5, 0, 1}, false},  // The partner plays beside the slots.
      // The step before is the latest kept, step 7, and not step 6.
      {"tert_0004_rare", 8, {{6, {3, 4, 5}}, {7, {0, 1, 2}}}, {0, 1, 2}, false},
      {"tert_0004_rare", 8, {{6, {3, 4, 5}}, {7, {0, 1, 2}}}, {3, 4, 0}, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.module << " " << row.step << " " << testing::PrintToString(row.saved));
    const QuestLine& line = *findQuestLine(row.module);
    Game game = finishedBut(
        [&](const QuestLine& other, const Step& step) { return &other == &line && step.number >= row.step; });
    for (int directors = 0; directors < 3; ++directors) {
      game.recruit({}, {std::string(qan::Gender::MALE), std::string(qan::CharacterType::DIRECTOR)});
    }
    game.recruit({}, {std::string(qan::Gender::FEMALE), "AGENT"});
    game.recruit({}, {std::string(qan::Gender::FEMALE), std::string(qan::CharacterType::DIRECTOR)});
    game.recruit("_DIRECTOR_", {std::string(qan::Gender::MALE), std::string(qan::CharacterType::DIRECTOR)});
    const Step step = line.step(row.step, game.properties);
    game.finish(step, step.intro);
    nlohmann::json file = nlohmann::json::parse(serialize(game));
    file["slotHolders"] = {{step.id, row.saved}};
    for (const auto& [number, cast] : row.before) {
      file["slotHolders"][line.step(number, game.properties).id] = cast;
    }

    Player player;
    Game played;
    const auto save = [&](const Game& now) {
      played = now;
      if (now.finishedSteps.contains(step.id)) {
        throw Quit{};
      }
    };
    EXPECT_THROW(Campaign(deserialize(file.dump()), save, player.screen, player, 1).play(), Quit);
    ASSERT_TRUE(played.finishedSteps.contains(step.id));
    const std::vector<std::size_t> cast = played.slotHolders.at(step.id);  // Kept for the next step.
    EXPECT_EQ(cast == row.saved, row.kept);
    EXPECT_EQ(std::set(cast.begin(), cast.end()).size(), QUEST_SLOTS);
    EXPECT_EQ(played.friends.size(), game.friends.size());
    for (std::size_t slot = 0; slot < QUEST_SLOTS; ++slot) {
      const Role& role = step.roles[slot];
      const Character& holder = played.friends.at(cast[slot]);
      if (!line.partner.empty()) {
        EXPECT_NE(holder.referenceName, line.partner) << slot;
      }
      if (!role.type.empty()) {
        EXPECT_EQ(typeOf(holder), role.type) << slot;
      }
      if (role.sameAs.step > 0) {
        EXPECT_EQ(cast[slot], row.before.at(role.sameAs.step).at(static_cast<std::size_t>(role.sameAs.slot - 1)))
            << slot;
      }
      if (role.notInStepBefore) {
        EXPECT_THAT(row.before.rbegin()->second, Not(testing::Contains(cast[slot]))) << slot;
      }
    }
  }
}

// A line that starts at a later step counts its steps from its first.
TEST(Campaign, AStepIsCountedAmongItsLinesStepsFromTheFirst) {
  const QuestLine& frat = *findQuestLine("premium_0017_frat");
  const std::string first = frat.step(frat.firstStep, {}).id;
  Game game = finishedBut([&](const QuestLine& line, const Step&) { return &line == &frat; });
  Player player;
  const auto save = [&](const Game& now) {
    if (now.finishedSteps.contains(first)) {
      throw Quit{};
    }
  };
  EXPECT_THROW(Campaign(game, save, player.screen, player, 1).play(), Quit);
  EXPECT_THAT(player.shown.str(), AllOf(HasSubstr(" 1. Going Greek, Part 2: House Rules (0/7)\n"),
                                        HasSubstr("\n=== Going Greek, Part 2: House Rules, step 1 of 7 ===\n"),
                                        HasSubstr("\n=== Step 1 of 7 complete! ===\n")));
}

/// The lines of every entry of the first Quest Log.
Player::Entries firstQuestLog(const Game& game) {
  return questLogOf(game).second;
}

TEST(Campaign, TheQuestLogOpensEveryFamilyTheSameWayHoweverManyLinesItHasOpen) {
  const auto unfolded = std::ranges::find_if(questFamilies(), [](const Family& family) {
    return std::ranges::count_if(family.lines, [](const QuestLine& line) { return line.excludes.empty(); }) >= 4;
  });
  ASSERT_NE(unfolded, questFamilies().end());
  std::vector<const QuestLine*> lines;
  for (const QuestLine& line : unfolded->lines) {
    if (line.excludes.empty() && lines.size() < 4) {
      lines.push_back(&line);
    }
  }

  for (const std::size_t open : {1U, 4U}) {
    SCOPED_TRACE(open);
    // Every other line has ended, and these are open; all but the first are begun, which keeps them open whatever they
    // follow.
    Game game = finishedBut([&](const QuestLine& line, const Step&) {
      return std::ranges::count(std::span(lines).first(open), &line) > 0;
    });
    for (std::size_t index = 1; index < open; ++index) {
      const Step first = lines[index]->step(lines[index]->firstStep, game.properties);
      game.finish(first, first.intro);
    }
    const auto [families, shown] = questLogOf(game);
    EXPECT_THAT(families, testing::ElementsAre(std::string(unfolded->name) + ": " +
                                               (open == 1 ? "1 quest, none begun" : "4 quests, 3 begun")));
    ASSERT_EQ(shown.size(), open);
    for (std::size_t index = 0; index < open; ++index) {
      EXPECT_THAT(shown[index], testing::StartsWith(std::string(lines[index]->title) + " (0/"));
    }
  }
}

TEST(Campaign, ALineEndsInASentenceOfItsOwnAndTheMainStoryIsSaidToEndSoFar) {
  const QuestLine& homecoming = *findQuestLine("prim_0004_homecoming");
  const QuestLine& last = mainStory().lines.back();
  const QuestLine& magician = *findQuestLine("sec_magician");
  ASSERT_TRUE(homecoming.title.ends_with('!') && magician.title.ends_with('?'));
  // The last steps of the three: homecoming first in the log, and the magician's line, of another family, last.
  const Game game = finishedBut([&](const QuestLine& line, const Step& step) {
    return (&line == &homecoming || &line == &last || &line == &magician) && step.number == line.lastStep;
  });
  Player player;
  Campaign(
      game, [](const Game&) {}, player.screen, player, 1)
      .play();

  const std::string shown = player.shown.str();
  const std::string endOfStory = "\nThat is the end of the main story so far: you have played every chapter.\n";
  const std::size_t homecomingEnds = shown.find("\nYou have finished *" + std::string(homecoming.title) + "*\n");
  const std::size_t lastEnds = shown.find("\nYou have finished *" + std::string(last.title) + "*.\n");
  ASSERT_NE(homecomingEnds, std::string::npos);
  ASSERT_NE(lastEnds, std::string::npos);
  EXPECT_THAT(shown, HasSubstr("\nYou have finished *" + std::string(magician.title) + "*\n"));
  EXPECT_LT(homecomingEnds, lastEnds);
  EXPECT_EQ(shown.find(endOfStory), lastEnds + shown.substr(lastEnds + 1).find('\n') + 1);
  EXPECT_EQ(shown.find(endOfStory), shown.rfind(endOfStory));
}

TEST(Campaign, TheQuestLogNamesTheRequirementsThatAnOpenStepHasLeft) {
  // A variant's own requirement (Pay), the one left of two (Craps) and a button's label (Preview!).
  const QuestLine& vegas = *findQuestLine("date_0003_vegas");
  const QuestLine& awards = *findQuestLine("premium_0007_awards");
  const QuestLine& valentine = *findQuestLine("prim_0006_valentine");
  const QuestLine& hearing = *findQuestLine("prim_0016_hearing");
  Game game = finishedBut([&](const QuestLine& line, const Step& step) {
    return (&line == &vegas && step.number >= 3) || &line == &awards || (&line == &valentine && step.number >= 4) ||
           (&line == &hearing && step.number >= 2);
  });
  game.properties.set("PRIM_0006_VALENTINE_3", "DECISION", "PAY");  // Its step 4 in the form that has a requirement.
  const Step casino = vegas.step(3, game.properties);
  game.finish(casino, "inter_roulette");
  game.finish(hearing.step(2, game.properties), "inter_brian");
  const Step preview = awards.step(1, game.properties);
  game.finish(preview, preview.intro);

  // Each as the quest data words it.
  const auto entry = [](const QuestLine& line, std::string_view done, std::string_view open,
                        const std::vector<std::string_view>& scenes) {
    std::string text = std::string(line.title) + " (" + std::string(done) + "), " + std::string(open) + ": ";
    for (const std::string_view scene : scenes) {
      text += line.requirementName(scene) + (scene == scenes.back() ? "" : ", ");
    }
    return text;
  };
  EXPECT_THAT(firstQuestLog(game),
              testing::ElementsAre(entry(valentine, "3/6", "requirement", {"inter_PAY"}),
                                   entry(hearing, "1/8", "requirements", {"inter_chris", "inter_bianca"}),
                                   entry(vegas, "2/6", "requirement", {"inter_craps"}),
                                   entry(awards, "0/6", "requirement", {"inter_preview"})));
}

TEST(Campaign, TheTutorialQuestsComeInTheOrderThatItsStepsWaitFor) {
  // The quest triggers name no quest, so each step takes the next quest event for its own.
  const std::pair<std::string_view, std::string_view> questScenes[] = {{"tutorial_1", "outro_tutorial_1"},
                                                                       {"tutorial_2", "outro_tutorial_2"},
                                                                       {"tutorial_3", "intro_tutorial_3"},
                                                                       {"tutorial_3", "outro_tutorial_3"}};
  std::vector<std::string> played;  ///< Each quest scene, after the step that was waiting for it.
  std::set<std::string> seen;
  std::map<std::string, Game> atStep;  ///< The game when a resume point was first saved.
  Player steady;
  std::size_t shownBefore = 0;
  Game lastSaved;
  const auto save = [&](const Game& game) {
    // A save before a scene, for a friend who joined it, leaves what is shown to the scene's own save.
    const bool beforeScene = game.friends.size() > lastSaved.friends.size() &&
                             game.finishedScenes == lastSaved.finishedScenes &&
                             game.finishedSteps == lastSaved.finishedSteps && game.resumePoint == lastSaved.resumePoint;
    lastSaved = game;
    if (beforeScene) {
      return;
    }
    // What the screen showed since the save before, for the scene that this save follows.
    const std::string_view scenePlayed = steady.shown.view().substr(shownBefore);
    shownBefore = steady.shown.view().size();
    for (const auto& [step, scene] : questScenes) {
      const std::string key = std::string(step) + "/" + std::string(scene);
      const bool done =
          scene.starts_with("outro_") ? game.finishedSteps.contains(step) : game.finishedScenes.contains(key);
      if (done && seen.insert(key).second) {
        played.push_back(game.resumePoint + " " + key);
        const std::string number(1, step.back());
        // Once, before the step's first scene: step 3's outro follows its own intro.
        const std::string heading = "\n=== A Knock at the Door, step " + number + " of 3 ===\n";
        EXPECT_EQ(scenePlayed.find(heading) != std::string_view::npos, key != "tutorial_3/outro_tutorial_3") << key;
        if (scene.starts_with("outro_")) {
          EXPECT_THAT(scenePlayed, HasSubstr("\n=== Step " + number + " of 3 complete! ===\n")) << key;
        }
      }
    }
    atStep.try_emplace(game.resumePoint, game);
    if (game.resumePoint.empty()) {
      throw Quit{};
    }
  };
  EXPECT_THROW(Campaign({}, save, steady.screen, steady, 1).play(), Quit);

  EXPECT_THAT(played, testing::ElementsAre("tutorial_15_open_quest_log tutorial_1/outro_tutorial_1",
                                           "tutorial_16_start_second_quest tutorial_2/outro_tutorial_2",
                                           "tutorial_17_complete_second_quest tutorial_3/intro_tutorial_3",
                                           "tutorial_18_wait_active_quest tutorial_3/outro_tutorial_3"));

  // A restart is a new run, and shows where it is again.
  Player restarted;
  const auto untilTheEnd = [](const Game& game) {
    if (game.resumePoint.empty()) {
      throw Quit{};
    }
  };
  ASSERT_TRUE(atStep.contains("tutorial_18_wait_active_quest"));
  EXPECT_THROW(Campaign(atStep["tutorial_18_wait_active_quest"], untilTheEnd, restarted.screen, restarted, 1).play(),
               Quit);
  EXPECT_THAT(restarted.shown.str(), HasSubstr("\n=== A Knock at the Door, step 3 of 3 ===\n"));

  // The first classmate speaks from step 4c on; the second is bought in step 11.
  ASSERT_TRUE(atStep.contains("tutorial_4c_dress_yourself") && atStep.contains("tutorial_14_learn_about_quest"));
  Game& dressing = atStep["tutorial_4c_dress_yourself"];
  ASSERT_NE(dressing.find("FIRST_CLASSMATE"), nullptr);
  EXPECT_EQ(dressing.find("FIRST_CLASSMATE")->traits.gender, qan::Gender::MALE);
  EXPECT_EQ(dressing.find("FIRST_CLASSMATE")->traits.type, qan::CharacterType::DIRECTOR);
  Game& questing = atStep["tutorial_14_learn_about_quest"];
  ASSERT_NE(questing.find("SECOND_CLASSMATE"), nullptr);
  EXPECT_NE(questing.find("SECOND_CLASSMATE")->traits.type, questing.player.traits.type);

  // A game may resume at the purchase with the classmate already bought and saved.
  Game resumed = questing;
  resumed.resumePoint = "tutorial_11_buy_classmate";
  std::vector<Game> saves;
  const auto saveTwice = [&](const Game& game) {
    saves.push_back(game);
    if (saves.size() == 2) {
      throw Quit{};
    }
  };
  EXPECT_THROW(Campaign(resumed, saveTwice, steady.screen, steady, 1).play(), Quit);
  ASSERT_EQ(saves.size(), 2U);
  EXPECT_EQ(std::ranges::count(saves.back().friends, "SECOND_CLASSMATE", &Character::referenceName), 1);
}

TEST(Campaign, ATutorialQuitAtAnyLineOrAtAFailedSaveGoesOnInOrderWhenStartedAgain) {
  // Each tutorial quest scene, with the resume point of the save that first holds it played: the step that waits for
  // the scene's end. A restart that took the scene's end as heard would play it under a later step.
  /// Whether the game holds a quest scene, such as "tutorial_3/intro_tutorial_3", as played.
  const auto isDone = [](const Game& game, std::string_view key) {
    const std::string_view step = key.substr(0, key.find('/'));
    return key.substr(step.size() + 1).starts_with("outro_") ? game.finishedSteps.contains(step)
                                                             : game.finishedScenes.contains(std::string(key));
  };
  const auto playedIn = [&](std::vector<std::string>& played, const Game& game) {
    constexpr std::pair<std::string_view, std::string_view> QUEST_SCENES[] = {{"tutorial_1", "outro_tutorial_1"},
                                                                              {"tutorial_2", "outro_tutorial_2"},
                                                                              {"tutorial_3", "intro_tutorial_3"},
                                                                              {"tutorial_3", "outro_tutorial_3"}};
    for (const auto& [step, scene] : QUEST_SCENES) {
      const std::string key = std::string(step) + "/" + std::string(scene);
      const bool done = isDone(game, key);
      const bool seen = std::ranges::any_of(played, [&](const std::string& entry) { return entry.ends_with(key); });
      if (done && !seen) {
        played.push_back(game.resumePoint + " " + key);
      }
    }
  };
  // A line of each tutorial scene that a restart may play again, found by the scene that the chain saves as its resume
  // point or by its quest scene.
  constexpr std::pair<std::string_view, std::string_view> MARKS[] = {
      {"tutorial_15_open_quest_log", "This is your Quest Log."},
      {"tutorial_16_start_second_quest", "A new quest is waiting"},
      {"tutorial_16_start_second_quest", "This quest has a requirement you haven't met yet"},
      {"tutorial_17_complete_second_quest", "Some quests send your friends out on a job."},
      {"tutorial_18_wait_active_quest", "Some quests take time to finish."},
      {"tutorial_1/outro_tutorial_1", "They once turned away their own plumber"},
      {"tutorial_2/outro_tutorial_2", "The shoes are half a size big"},
      {"tutorial_3/intro_tutorial_3", "opens the door one inch"},
      {"tutorial_3/outro_tutorial_3", "Just this envelope on the mat"}};
  const auto timesShown = [](std::string_view text, std::string_view line) {
    int times = 0;
    for (auto at = text.find(line); at != std::string_view::npos; at = text.find(line, at + 1)) {
      ++times;
    }
    return times;
  };
  struct Played {
    std::vector<std::string> scenes;  ///< Each quest scene, with the resume point of the save that first holds it.
    std::string shown;
    std::string shownSinceTheSave;  ///< What the first run showed after the save that the second starts from.
    Game restartedFrom;
  };
  /// A save that fails, the player quitting without saving at the question that follows: the save `save` of the run
  /// `run`, both counted from 1. None if 0.
  struct Failure {
    int run = 0;
    int save = 0;
  };
  /// Plays the tutorial from a new game, quitting at the key `quitAt` (none if 0) or at the failure, and going on from
  /// the last save that worked.
  const auto playTutorial = [&](int quitAt, Failure failure, int& keys, std::vector<int>& saves) {
    Played played;
    Game saved;
    Player player;
    player.choose = [](const Player::Entries& entries, bool) {
      return std::optional<std::size_t>(entries.size() == 2 && entries[1] == "Quit without saving" ? 1 : 0);
    };
    std::size_t shownAtSave = 0;
    const auto save = [&](const Game& game) {
      if (++saves.back() == failure.save && std::ssize(saves) == failure.run) {
        throw std::runtime_error("Cannot write the saved game save.json: No space left on device.");
      }
      saved = game;
      shownAtSave = player.shown.view().size();
      playedIn(played.scenes, game);
      if (game.resumePoint.empty()) {
        throw Quit{};
      }
    };
    keys = 0;
    player.beforeEachKey = [&] {
      if (++keys == quitAt) {
        throw Quit{};
      }
    };
    saves.clear();
    for (int run = 0; run < 3 && (run == 0 || !saved.resumePoint.empty()); ++run) {
      if (run > 0) {
        played.restartedFrom = saved;
        played.shownSinceTheSave = player.shown.view().substr(shownAtSave);
      }
      saves.push_back(0);
      EXPECT_THROW(Campaign(deserialize(serialize(saved)), save, player.screen, player, 1).play(), Quit);
    }
    EXPECT_EQ(saved.resumePoint, "") << quitAt;
    played.shown = player.shown.str();
    return played;
  };

  int keys = 0;
  std::vector<int> saves;
  const Played steady = playTutorial(0, {}, keys, saves);
  ASSERT_EQ(steady.scenes.size(), 4U);
  const int steadySaves = saves.front();
  for (int quitAt = 1, ignored = 0; quitAt <= keys; ++quitAt) {
    const Played played = playTutorial(quitAt, {}, ignored, saves);
    EXPECT_EQ(played.scenes, steady.scenes) << "quit at key " << quitAt;
    // A scene is played again only if it was broken off after the save, or if it is the step that the save goes on
    // from and the quest scene that the step waits for is still to be played. A step whose quest scene is saved as
    // played would tell the player to do what is done.
    const Game& from = played.restartedFrom;
    for (const auto& [scene, line] : MARKS) {
      const bool brokenOff = timesShown(played.shownSinceTheSave, line) > 0;
      const auto waitsFor = std::ranges::find_if(steady.scenes, [&, scene = scene](const std::string& entry) {
        return entry.starts_with(std::string(scene) + " ");
      });
      const bool stillWaiting = from.resumePoint == scene && (waitsFor == steady.scenes.end() ||
                                                              !isDone(from, waitsFor->substr(waitsFor->find(' ') + 1)));
      EXPECT_LE(timesShown(played.shown, line), timesShown(steady.shown, line) + int{brokenOff} + int{stillWaiting})
          << "quit at key " << quitAt << ", restarted at " << from.resumePoint << ": " << line;
    }
  }

  // A save that fails, as a step begins or after a scene, and a quit without saving: the restart begins again the step
  // of the last save that worked, and collects each quest under the step that leads to it, once. So does a restart
  // whose first save fails in turn, the save of the step that it has begun again.
  std::vector<std::pair<int, Failure>> failures;
  for (int save = 1; save <= steadySaves; ++save) {
    failures.push_back({0, {1, save}});
  }
  for (int quitAt = 1; quitAt <= keys; ++quitAt) {
    failures.push_back({quitAt, {2, 1}});
  }
  for (const auto& [quitAt, failure] : failures) {
    SCOPED_TRACE(testing::Message() << "quit at key " << quitAt << ", save " << failure.save << " of run "
                                    << failure.run << " failed");
    int ignored = 0;
    const Played played = playTutorial(quitAt, failure, ignored, saves);
    EXPECT_THAT(played.shown, HasSubstr("Your game is not saved."));
    EXPECT_EQ(played.scenes, steady.scenes);
    for (const auto& [scene, line] : MARKS) {
      if (scene.find('/') != std::string_view::npos) {
        EXPECT_LE(timesShown(played.shown, line), timesShown(steady.shown, line) + 1) << line;
      }
    }
  }
}

TEST(Campaign, StoresWhatALineEndsWithOnlyAtItsEnd) {
  const QuestLine& line = *findQuestLine("prim_0019_initiation");
  Game game;
  for (const Step& step : line.allSteps()) {
    EXPECT_FALSE(game.properties.has("FAME_TRACKER", "SHAE_LEFT")) << step.id;
    game.finish(line, step);
  }
  EXPECT_EQ(game.properties.get("FAME_TRACKER", "SHAE_LEFT"), 1);
}

static_assert(!std::is_copy_constructible_v<Campaign> && !std::is_copy_assignable_v<Campaign>,
              "a copy's stage would play on the original's game");

TEST(Campaign, AWarpGoesOnToTheEndOfTheTutorial) {
  for (const std::string_view scene : scenesOf(TUTORIAL_MODULE)) {
    if (scene.starts_with("tutorial_warp_")) {
      Player player;
      std::string resumePoint = "never saved";
      const auto save = [&](const Game& game) { resumePoint = game.resumePoint; };
      Campaign({}, save, player.screen, player, 1).playScene(TUTORIAL_MODULE, scene);
      EXPECT_EQ(resumePoint, "") << scene;
      EXPECT_TRUE(player.shown.view().ends_with("=== The end of " + std::string(scene) + " ===\n")) << scene;
    }
  }
}

TEST(Campaign, AFriendWhoJoinsForASceneIsKeptByARestartDuringIt) {
  const struct {
    std::string_view module;
    int stepsDone;
    std::string_view joins;
  } cases[] = {{"sec_magician", 0, " joins your Entourage as your partner in this quest."},  // A friend line's partner.
               {"tert_0004_rare", 1, " joins your Entourage."}};  // The agent of a slot that takes one.
  for (const auto& [module, stepsDone, joins] : cases) {
    SCOPED_TRACE(module);
    // Every other line is finished, so that the quest log offers this one alone. The friends at hand fill the slots
    // that take anyone.
    Game game;
    game.resumePoint.clear();
    for (int friends = 0; friends < 3; ++friends) {
      game.recruit({}, {std::string(qan::Gender::MALE), std::string(qan::CharacterType::DIRECTOR)});
    }
    for (const Family& family : questFamilies()) {
      for (const QuestLine& line : family.lines) {
        for (const Step& step : line.allSteps()) {
          if (line.module != module || step.number <= stepsDone) {
            game.finish(line, step);
          }
        }
      }
    }

    // The program is killed at the scene's first line.
    Player first;
    first.beforeEachKey = [&first, shown = joins] {
      if (first.shown.view().find(shown) != std::string_view::npos) {
        throw Quit{};
      }
    };
    Game saved = game;
    EXPECT_THROW(Campaign(
                     game, [&](const Game& kept) { saved = kept; }, first.screen, first, 1)
                     .play(),
                 Quit);
    ASSERT_GT(saved.friends.size(), game.friends.size());
    for (std::size_t id = game.friends.size(); id < saved.friends.size(); ++id) {
      EXPECT_THAT(first.shown.str(), HasSubstr("\n" + describe(saved.friends[id]) + std::string(joins) + "\n"));
    }

    // Started again, the scene has the same friends, and nobody joins.
    Player again;
    Game replayed;
    const auto quit = [&](const Game& kept) {
      replayed = kept;
      throw Quit{};
    };
    EXPECT_THROW(Campaign(saved, quit, again.screen, again, 2).play(), Quit);
    EXPECT_THAT(again.shown.str(), Not(HasSubstr(joins)));
    if (const Character* partner = saved.find(findQuestLine(module)->partner)) {
      EXPECT_THAT(again.shown.str(), HasSubstr("Your partner in this quest: " + describe(*partner) + ".\n"));
    }
    const auto entourage = [](const Game& kept) {
      std::vector<std::string> friends;
      for (const Character& friendOf : kept.friends) {
        friends.push_back(describe(friendOf) + " " + friendOf.referenceName);
      }
      return friends;
    };
    EXPECT_EQ(entourage(replayed), entourage(saved));
  }
}

class Scene : public testing::Test {
 protected:
  Game game;
  Player player;
  Stage stage{game, player.screen, player, 1};
};

TEST_F(Scene, APriceIsChargedOrTheEntryRefused) {
  int offers = 0;
  player.choose = [&](const Player::Entries& entries, bool) {
    return entries[1].ends_with(" [25 Diamonds]") && ++offers <= 3 ? 1 : 0;
  };
  game.diamonds = 50;

  // The second purchase takes exactly what is left.
  for (const std::int64_t left : {25, 0}) {
    stage.play("prim_0006_valentine", "outro_prim_0006_3");
    EXPECT_EQ(game.diamonds, left);
    EXPECT_EQ(game.properties.get("PRIM_0006_VALENTINE_3", "DECISION"), "PAY");
  }

  stage.play("prim_0006_valentine", "outro_prim_0006_3");
  EXPECT_EQ(game.diamonds, 0);
  EXPECT_EQ(game.properties.get("PRIM_0006_VALENTINE_3", "DECISION"), "ADDISON");
  EXPECT_EQ(offers, 4);
}

TEST_F(Scene, NoFriendTakesThePlayersNameOrAnotherFriends) {
  game.player.name = "jules";
  for (int friends = 0; friends < 30; ++friends) {
    game.recruit({}, {});
  }
  std::set<std::string> names = {"Jules"};
  for (const Character& friendly : game.friends) {
    EXPECT_TRUE(isValidName(friendly.name)) << friendly.name;
    // Not "Jules 2": a name of their own, not the player's or another friend's with a number.
    EXPECT_EQ(friendly.name.find_first_of("0123456789"), std::string::npos) << friendly.name;
    names.insert(friendly.name);
  }
  EXPECT_EQ(names.size(), 31U);

  // Past the end of the list, which a game played through more than once reaches, the names are still their own.
  Game many;
  many.player.name = "Remy-Kit";
  for (int friends = 0; friends < 250; ++friends) {
    many.recruit({}, {});
  }
  std::set<std::string> longNames;
  for (const Character& friendly : many.friends) {
    EXPECT_TRUE(isValidName(friendly.name)) << friendly.name;
    EXPECT_EQ(friendly.name.find_first_of("0123456789"), std::string::npos) << friendly.name;
    EXPECT_NE(friendly.name, many.player.name);
    std::string asReferenceName = friendly.name;
    std::ranges::transform(asReferenceName, asReferenceName.begin(), [](char letter) { return std::toupper(letter); });
    EXPECT_EQ(findCastMember(asReferenceName), nullptr) << friendly.name;
    longNames.insert(friendly.name);
  }
  EXPECT_EQ(longNames.size(), many.friends.size());

  // The player cannot take a friend's name, in any case, and may keep their own, in another case too. Enter ends the
  // question if their own is refused.
  player.namesFirst = {"REMY", "JULES"};
  player.name = "";
  const auto askName = [] {
    qan::registerScenes({{"name_yourself", [](qan::Context& co) -> qan::Task {
                            qan::tutorialGoToState(qan::TutorialGoToTypes::YOU_CUSTOMIZATION, false);
                            co_await qan::dlg(co, qan::U, "That's me.");
                          }}});
    qan::runOpt();
  };
  stage.play("", "name_yourself", askName);
  EXPECT_EQ(game.player.name, "JULES");
  EXPECT_THAT(player.shown.str(), HasSubstr("A friend of yours already goes by REMY. Try another name.\n"));
  EXPECT_THAT(player.shown.str(), testing::Not(HasSubstr("already goes by JULES")));

  // A scene that names the player moves a friend of that name to another.
  EXPECT_EQ(std::ranges::count(game.friends, "Robin", &Character::name), 1);
  stage.play("", "named_by_the_story", [] {
    qan::registerScenes({{"named_by_the_story", [](qan::Context&) -> qan::Task {
                            qan::tutorialAddYouCharacter(qan::CharacterType::FASHIONISTA, qan::Gender::MALE, "Robin");
                            co_return;
                          }}});
    qan::runOpt();
  });
  EXPECT_EQ(game.player.name, "Robin");
  EXPECT_EQ(std::ranges::count(game.friends, "Robin", &Character::name), 0);
}

TEST_F(Scene, InteractionsAskedForBeforeASuspensionComeInOrder) {
  player.name = "Robin";
  stage.play("", "two_at_once", [] {
    qan::registerScenes({{"two_at_once", [](qan::Context& co) -> qan::Task {
                            qan::tutorialGoToState(qan::TutorialGoToTypes::YOU_CUSTOMIZATION, false);
                            co_await qan::dlg(co, qan::U, "And now you know my name.");
                          }}});
    qan::runOpt();
  });
  EXPECT_EQ(game.player.name, "Robin");
  EXPECT_THAT(player.shown.str(),
              testing::ContainsRegex("What's your name\\?(.|\n)*Robin\n  And now you know my name\\."));
}

TEST_F(Scene, AShuffledMenuAnswersInTheWrittenOrder) {
  std::set<Player::Entries> orders;
  player.choose = [&](const Player::Entries& entries, bool) {
    orders.insert(entries);
    return static_cast<std::size_t>(std::ranges::min_element(entries) - entries.begin());
  };
  stage.play("sec_fashionista", "inter_shop");
  const std::size_t menus = orders.size();
  const qan::Value score = game.properties.get("sec_fashionista_2", "score");
  ASSERT_TRUE(score.number());

  for (int run = 0; run < 10; ++run) {
    stage.play("sec_fashionista", "inter_shop");
    EXPECT_EQ(game.properties.get("sec_fashionista_2", "score"), score);
  }
  EXPECT_GT(orders.size(), menus);
}

TEST_F(Scene, ANameIsNeverMarkup) {
  game.player.name = "~{YOU}|{num.collected}";
  std::size_t longestMenu = 0;
  player.choose = [&](const Player::Entries& entries, bool) {
    longestMenu = std::max(longestMenu, entries.size());
    return 0;
  };
  stage.play("prim_0019_initiation", "outro_prim_0019_initiation_2");
  EXPECT_THAT(player.shown.str(), HasSubstr("3. Li'l ~{YOU}|{num.collected}.\n"));
  EXPECT_EQ(longestMenu, 4);

  for (const char* name : {"", "a\x1b[2J", "tab\t", "\xc2\x9b", "broken \xc3", "much too long for a student card"}) {
    EXPECT_FALSE(isValidName(name)) << testing::PrintToString(name);
  }
  EXPECT_TRUE(isValidName("Zoë O'Neill"));
}

TEST_F(Scene, AnErrorIsNotTakenForAFinishedScene) {
  // A new game has no first classmate yet.
  EXPECT_THAT([&] { stage.play(TUTORIAL_MODULE, "tutorial_4c_dress_yourself"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("Unknown speaker: FIRST_CLASSMATE")));
}

}  // namespace
}  // namespace host::terminal
