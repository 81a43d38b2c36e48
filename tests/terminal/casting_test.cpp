// Who plays which quest slot, and what a kept cast must be for a step to play it again.

#include "host/terminal/casting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <qan/constants.h>

#include <set>
#include <stdexcept>
#include <tuple>

#include "host/terminal/campaign.h"
#include "host/terminal/save_file.h"
#include "tests/terminal/player.h"

namespace host::terminal {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string GIRL(qan::Gender::FEMALE);
const std::string GUY(qan::Gender::MALE);

/// A game past the tutorial with every step finished but those of `line` from step `from` on.
Game finishedBefore(const QuestLine& open, int from) {
  Game game;
  game.resumePoint.clear();
  for (const Family& family : questFamilies()) {
    for (const QuestLine& line : family.lines) {
      for (const Step& step : line.allSteps()) {
        if (&line != &open || step.number < from) {
          game.finish(line, step);
        }
      }
    }
  }
  return game;
}

class QuestSlots : public testing::Test {
 protected:
  Game game;
  std::vector<Newcomer> joined;
  /// Friends who join are of the type and gender asked for, and otherwise a girl movie star.
  Casting casting{game, [this](const Newcomer& newcomer) {
                    Traits traits;
                    traits.type = newcomer.type.empty() ? traits.type : newcomer.type;
                    traits.gender = newcomer.gender.empty() ? traits.gender : newcomer.gender;
                    game.recruit(newcomer.partner, traits);
                    joined.push_back(newcomer);
                    return game.friends.size() - 1;
                  }};

  void recruit(std::initializer_list<const char*> types, const std::string& gender = GIRL) {
    for (const char* type : types) {
      game.recruit({}, {gender, type});
    }
  }

  /// The friends in the slots of a scene of the line.
  Cast castOf(std::string_view module, std::string_view scene) {
    const QuestLine& line = *findQuestLine(module);
    return casting.cast(line, line.stepOf(scene));
  }

  /// The friends in the step's slots.
  std::array<std::size_t, QUEST_SLOTS> castOf(const QuestLine& line, int number) {
    return casting.cast(line, line.step(number, game.properties)).slots;
  }

  const Character& holder(std::size_t id) const { return game.friends.at(id); }
};

TEST_F(QuestSlots, APartnerJoinsAsTheLinesTypeAndTakesNoQuestSlot) {
  recruit({"DIRECTOR", "DIRECTOR"});
  const Cast cast = castOf("sec_agent", "inter_sec_agent_3");
  EXPECT_EQ(game.find("_AGENT_"), &game.friends[2]);
  EXPECT_EQ(game.friends[2].traits.type, "AGENT");
  EXPECT_EQ(cast.partner, 2U);
  EXPECT_THAT(cast.slots, Not(Contains(2U)));
  EXPECT_EQ(std::set(cast.slots.begin(), cast.slots.end()).size(), QUEST_SLOTS);

  // A partner of one of the player's types is of that type.
  castOf("sec_director", "intro_sec_director_1");
  EXPECT_EQ(game.find("_DIRECTOR_")->traits.type, qan::CharacterType::DIRECTOR);
}

// A game saved before partners had types holds a partner of a player's type; a friend of the partner's type may join
// after them. Neither changes who the partner is, and the partner is of the type that their reference name names:
// another line's agent may be them, and nobody joins for it.
TEST_F(QuestSlots, ThePartnerIsTheFriendWhoJoinedAsThePartnerAndOfTheLinesType) {
  recruit({"DIRECTOR"});
  game.recruit("_AGENT_", {GUY, std::string(qan::CharacterType::DIRECTOR)});
  recruit({"AGENT", "DIRECTOR"});
  const Cast cast = castOf("sec_agent", "intro_sec_agent_2");
  EXPECT_EQ(cast.partner, 1U);
  EXPECT_THAT(cast.slots, Not(Contains(1U)));
  EXPECT_THAT(joined, IsEmpty());

  Game alone;
  alone.recruit({}, {GIRL, "DIRECTOR"});
  alone.recruit("_AGENT_", {GUY, std::string(qan::CharacterType::DIRECTOR)});
  alone.recruit({}, {GIRL, "MODEL"});
  game = alone;
  const QuestLine& valentine = *findQuestLine("prim_0006_valentine");
  EXPECT_EQ(castOf(valentine, 2)[0], 1U);
  EXPECT_THAT(joined, IsEmpty());
}

// Rare Company has the player find a woman wardrobe designer and a woman agent: a man of the type will not do, nor a
// woman of another. The designer, once found, is the one at hand; the agent joins as new.
TEST_F(QuestSlots, ASlotThatNamesATypeAndAGenderGetsBoth) {
  game.recruit({}, {GUY, "AGENT"});
  game.recruit({}, {GUY, "WARDROBE"});
  recruit({"DIRECTOR", "WARDROBE"});
  const QuestLine& rare = *findQuestLine("tert_0004_rare");
  EXPECT_EQ(castOf(rare, 6)[0], 3U);

  game.slotHolders.clear();
  const std::size_t friends = game.friends.size();
  joined.clear();
  const std::size_t agent = castOf(rare, 2)[1];
  ASSERT_EQ(agent, friends);
  EXPECT_EQ(typeOf(holder(agent)), "AGENT");
  EXPECT_EQ(holder(agent).traits.gender, qan::Gender::FEMALE);
  ASSERT_EQ(joined.size(), 1U);
  EXPECT_EQ(joined[0].type, "AGENT");
  EXPECT_EQ(joined[0].gender, qan::Gender::FEMALE);
}

// Chapter 13's make-up artist and wardrobe designer of step 2 stay in their slots through the steps that name nobody,
// and step 5 gives its second slot to an agent; a restart in between changes nothing.
TEST_F(QuestSlots, ASlotKeepsItsFriendAcrossTheStepsOfALineUntilAStepAsksForAnother) {
  recruit({"DIRECTOR", "MAKE_UP", "WARDROBE", "MOVIE_STAR", "MODEL", "AGENT", "DIRECTOR"});
  const QuestLine& sundance = *findQuestLine("prim_0013_sundance");
  game.finish(sundance, sundance.step(1, game.properties));
  const Step second = sundance.step(2, game.properties);
  const auto first = castOf(sundance, 2);
  EXPECT_EQ(typeOf(holder(first[1])), "MAKE_UP");
  EXPECT_EQ(typeOf(holder(first[2])), "WARDROBE");
  game.finish(sundance, second);

  for (const int number : {3, 4}) {
    // Other quests end and friends join meanwhile, which moves the turns of the Entourage on.
    game.finishedSteps.insert("prim_0008_crash_" + std::to_string(number));
    game.recruit({}, {});
    game = deserialize(serialize(game));
    EXPECT_EQ(castOf(sundance, number), first) << number;
    EXPECT_EQ(castOf(sundance, number), first) << number;
    game.finish(sundance, sundance.step(number, game.properties));
  }
  const auto fifth = castOf(sundance, 5);
  EXPECT_EQ(fifth[0], first[0]);
  EXPECT_EQ(fifth[2], first[2]);
  EXPECT_EQ(typeOf(holder(fifth[1])), "AGENT");
  // Step 6 goes on from step 5, its step before, and not from step 2, the first that the line keeps.
  game.finish(sundance, sundance.step(5, game.properties));
  EXPECT_EQ(castOf(sundance, 6), fifth);

  // Once the line has ended, it keeps no cast.
  for (int number = 5; number <= sundance.lastStep; ++number) {
    game.finish(sundance, sundance.step(number, game.properties));
  }
  EXPECT_THAT(game.slotHolders, IsEmpty());
}

// Beyond a kind, the lines can make a slot's friend someone new although one of the kind is at hand, even one who held
// the slot in the step before; someone whom the line's step before did not have; or the friend of another slot of an
// earlier step. A friend who speaks beside the slots as themselves holds none of them.
TEST_F(QuestSlots, ASlotCanAskForANewFriendAnotherFriendOrAnEarlierSlotsFriend) {
  game.recruit("FIRST_CLASSMATE", {GUY, std::string(qan::CharacterType::DIRECTOR)});
  recruit({"MODEL", "MAKE_UP", "DIRECTOR", "MOVIE_STAR", "FASHIONISTA"});

  // The model whom Ethan knows meets the player as a stranger in chapter 5, though step 3 had a model in the slot.
  const QuestLine& strings = *findQuestLine("prim_0005_strings");
  game.slotHolders[strings.step(3, game.properties).id] = {1, 2, 3};
  const std::size_t before = game.friends.size();
  const std::size_t model = castOf(strings, 4)[0];
  EXPECT_EQ(model, before);
  EXPECT_EQ(typeOf(holder(model)), "MODEL");
  game.slotHolders.clear();

  // The winners of the director line's last step made another film than the pair's cast of step 4.
  const QuestLine& director = *findQuestLine("sec_director");
  for (int number = 1; number <= 6; ++number) {
    castOf(director, number);
    game.finish(director, director.step(number, game.properties));
  }
  const auto leads = game.slotHolders.at(director.step(4, game.properties).id);
  const auto winners = castOf(director, 7);
  for (const std::size_t slot : {1U, 2U}) {
    EXPECT_THAT(leads, Not(Contains(winners[slot]))) << slot;
  }

  // The one friend who comes to the club in the third slot of the tutorial's first step slides down the pole in the
  // first slot of its second.
  const QuestLine& club = *findQuestLine("tutorial_bridge");
  const auto arrival = castOf(club, 1);
  game.finish(club, club.step(1, game.properties));
  EXPECT_EQ(castOf(club, 2)[0], arrival[2]);

  // The first classmate speaks as themselves beside the second slot at the door in the tutorial's third quest.
  const QuestLine& tutorial = *findQuestLine("quest_tutorial");
  for (unsigned turn = 0; turn < 6; ++turn) {
    game.finishedSteps.insert("turn " + std::to_string(turn));  // Each try starts elsewhere in the Entourage.
    game.slotHolders.clear();
    EXPECT_NE(castOf(tutorial, 3)[1], 0U) << turn;
  }
}

TEST_F(QuestSlots, ARareFriendJoinsWhenTheStorySaysSoAndTheNextStepCastsThem) {
  recruit({"DIRECTOR", "DIRECTOR", "DIRECTOR"});
  const QuestLine& rare = *findQuestLine("tert_0004_rare");
  for (const auto& [found, cast, slots] : {std::tuple{3, 4, std::vector<std::size_t>{1}}, {5, 6, {0, 1}}}) {
    const std::size_t before = game.friends.size();
    const auto joinedFor = castOf(rare, found);
    EXPECT_EQ(game.friends.size(), before + slots.size()) << found;
    game.finish(rare, rare.step(found, game.properties));
    const auto played = castOf(rare, cast);
    EXPECT_EQ(game.friends.size(), before + slots.size()) << cast;
    for (const std::size_t slot : slots) {
      EXPECT_EQ(played[slot], joinedFor[slot]) << cast << " " << slot;
    }
  }
}

TEST_F(QuestSlots, SlotsTakeTurnsOverTheEntourageAndAStepKeepsItsCast) {
  for (int friends = 0; friends < 7; ++friends) {
    game.recruit({}, {});
  }
  const QuestLine& lunch = *findQuestLine("prim_0009_enemy");
  const Step fourth = lunch.step(4, game.properties);
  const auto first = castOf(lunch.module, fourth.intro).slots;

  // Another step, begun once a step has ended, starts further along the Entourage.
  game.finishedSteps.insert("prim_0009_enemy_3");
  const auto next = castOf("prim_0008_crash", "intro_prim_0008_crash_6").slots;
  EXPECT_NE(next[0], first[0]);
  EXPECT_THAT(std::set({first[0], first[1], first[2], next[0], next[1], next[2]}), testing::SizeIs(6));

  // Whoever joins and whatever ends meanwhile, the outro has the intro's cast.
  game.recruit({}, {});
  game.finishedSteps.insert("prim_0008_crash_5");
  EXPECT_EQ(castOf(lunch.module, fourth.outro).slots, first);
  for (int number = lunch.firstStep; number <= lunch.lastStep; ++number) {
    game.finish(lunch, lunch.step(number, game.properties));
  }
  EXPECT_NE(castOf(lunch.module, fourth.outro).slots, first);
}

// Each scene of a step is cast as it is set up and again as it plays: a cast just made can play its step, so the
// second casting keeps it and nobody joins twice, in every step of every line. A friend joins and a step of another
// line ends in between, which would give the slots that take turns other friends if the step were cast anew.
TEST_F(QuestSlots, CastingAStepAgainKeepsItsCast) {
  recruit({"DIRECTOR", "FASHIONISTA", "MOVIE_STAR"});
  for (const Family& family : questFamilies()) {
    for (const QuestLine& line : family.lines) {
      for (const Step& step : line.allSteps()) {
        const Cast first = casting.cast(line, step);
        game.recruit({}, {});
        game.finishedSteps.insert("elsewhere_" + step.id);
        const std::size_t friends = game.friends.size();
        const Cast again = casting.cast(line, step);
        EXPECT_EQ(again.slots, first.slots) << step.id;
        EXPECT_EQ(again.partner, first.partner) << step.id;
        EXPECT_EQ(game.friends.size(), friends) << step.id;
        game.finish(line, step);
      }
    }
  }
}

// A kept cast of an earlier step that does not have a friend for every slot (a save written by hand, or with other
// quest data) says nothing of who goes on: the step goes on from the last whole one.
TEST_F(QuestSlots, AnEmptyOrShortCastOfAnEarlierStepIsPassedOver) {
  recruit({"DIRECTOR", "DIRECTOR", "DIRECTOR", "MODEL", "MODEL", "MODEL"});
  const QuestLine& lunch = *findQuestLine("prim_0009_enemy");
  for (const auto& shortCast : {nlohmann::json::array(), nlohmann::json{1}, nlohmann::json{1, 2}}) {
    SCOPED_TRACE(shortCast.dump());
    Game saved;
    saved.friends = game.friends;
    for (int number = 1; number <= 3; ++number) {
      saved.finish(lunch, lunch.step(number, saved.properties));
    }
    nlohmann::json file = nlohmann::json::parse(serialize(saved));
    file["slotHolders"] = {{lunch.step(2, saved.properties).id, {3, 4, 5}},
                           {lunch.step(3, saved.properties).id, shortCast}};
    game = deserialize(file.dump());
    EXPECT_EQ(castOf(lunch, 4), (std::array<std::size_t, QUEST_SLOTS>{3, 4, 5}));
  }
}

// A game saved just before the scene that a friend joins for holds them, and the cast that they joined for. Whatever
// became of that cast (one friend in two slots, a friend of the wrong kind), or of the step before's (which has them
// as if they were not new), they play the slot, and nobody else joins for it. A game saved with older quest data, where
// nobody joined for the slot, has one join.
TEST(SavedCast, AFriendWhoJoinedForASlotPlaysItHoweverTheCastWasDamaged) {
  const QuestLine& strings = *findQuestLine("prim_0005_strings");
  Game game = finishedBefore(strings, 2);
  for (const char* type : {"DIRECTOR", "FASHIONISTA", "MOVIE_STAR", "MODEL"}) {
    game.recruit({}, {GIRL, type});
  }
  game.slotHolders[strings.step(1, game.properties).id] = {3, 0, 1};
  const Step step = strings.step(2, game.properties);

  Player first;
  first.beforeEachKey = [&first] {
    if (first.shown.view().find(" joins your Entourage.") != std::string_view::npos) {
      throw Quit{};
    }
  };
  Game saved;
  EXPECT_THROW(Campaign(
                   game, [&](const Game& kept) { saved = kept; }, first.screen, first, 1)
                   .play(),
               Quit);
  ASSERT_EQ(saved.friends.size(), 5U);
  ASSERT_EQ(saved.slotHolders.at(step.id), (std::vector<std::size_t>{4, 0, 1}));

  const nlohmann::json file = nlohmann::json::parse(serialize(saved));
  nlohmann::json older = file;
  older["friends"].erase(4);
  const struct {
    nlohmann::json save;
    std::vector<std::size_t> cast;
    std::vector<std::size_t> before = {3, 0, 1};
  } rows[] = {{file, {4, 0, 1}},
              {file, {4, 4, 1}},
              {file, {0, 2, 1}},
              {older, {0, 2, 1}},
              {file, {4, 0, 1}, {4, 0, 1}},
              {file, {4, 4, 1}, {3, 4, 1}},
              {file, {0, 2, 1}, {4, 0, 1}}};
  for (const auto& [save, cast, before] : rows) {
    SCOPED_TRACE(testing::Message() << save["friends"].size() << " " << testing::PrintToString(cast) << " after "
                                    << testing::PrintToString(before));
    nlohmann::json edited = save;
    edited["slotHolders"][step.id] = cast;
    edited["slotHolders"][strings.step(1, game.properties).id] = before;
    Player again;
    Game played;
    const auto keep = [&](const Game& kept) {
      played = kept;
      if (kept.hasFinished(step, step.intro)) {
        throw Quit{};
      }
    };
    EXPECT_THROW(Campaign(deserialize(edited.dump()), keep, again.screen, again, 2).play(), Quit);
    ASSERT_EQ(played.friends.size(), 5U);
    const std::vector<std::size_t> holders = played.slotHolders.at(step.id);
    EXPECT_EQ(holders[0], 4U);
    EXPECT_EQ(typeOf(played.friends[4]), "MAKE_UP");
    EXPECT_EQ(std::set(holders.begin(), holders.end()).size(), QUEST_SLOTS);
    EXPECT_EQ(again.shown.str().find("joins your Entourage") != std::string::npos, save["friends"].size() == 4);
  }
}

// The stage tells of each friend who joins for a line as they join.
TEST(Stage, SaysWhoJoinsForAQuestLine) {
  Game game;
  Player player;
  Stage stage(game, player.screen, player, 1);
  for (int friends = 0; friends < 3; ++friends) {
    game.recruit({}, {});
  }
  stage.setUp("sec_agent", "inter_sec_agent_3");
  ASSERT_EQ(game.friends.size(), 4U);
  EXPECT_THAT(player.shown.str(),
              HasSubstr("\n" + describe(game.friends[3]) + " joins your Entourage as your partner in this quest.\n"));
  EXPECT_THAT(player.shown.str(), HasSubstr(", agent) joins your Entourage as your partner in this quest."));

  stage.setUp("sec_director", "intro_sec_director_1");
  EXPECT_THAT(player.shown.str(), HasSubstr(", director) joins your Entourage as your partner in this quest."));

  const QuestLine& rare = *findQuestLine("tert_0004_rare");
  stage.setUp(rare.module, rare.step(2, game.properties).intro);
  EXPECT_THAT(player.shown.str(), HasSubstr("\n" + describe(game.friends.back()) + " joins your Entourage.\n"));
  EXPECT_THAT(player.shown.str(), HasSubstr("(girl, agent) joins your Entourage.\n"));
}

}  // namespace
}  // namespace host::terminal
