// What no single scene shows: how the tutorial's steps hand over to each other, and the names its classmates end up
// with.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/trace/recording_host.h"
#include "tests/story/scenes.h"

namespace story {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::string>;

// Put into game.screens to have the scenes find these screens open.
constexpr char PROFILE[] = "APP_STATE_CHARACTER_PROFILE_MODAL_DIALOG";
constexpr char QUEST_LOG[] = "APP_STATE_QUESTS_QUEST_SELECTION_SCREEN";

/// Argument `index` of every call of that operation, in order; an empty text where the call has no arguments.
Texts sent(const host::RecordingHost& host, std::string_view operation, std::size_t index = 0) {
  Texts texts;
  for (const host::Call& call : host.calls()) {
    if (call.operation == operation) {
      texts.push_back(call.arguments.empty() ? "" : call.value(index).toString());
    }
  }
  return texts;
}

Texts checkpoints(const host::RecordingHost& host) {
  // Argument 2 of the telemetry call carries the checkpoint's label, such as "05 Place You".
  return sent(host, "emitGenericTelemetryEvent", 2);
}

// The three arguments of addScriptTrigger in their order. The alias serves only to remove the
// trigger again; the event is what it waits for, and the scene is what runs next.
struct Trigger {
  std::string alias;
  std::string scene;
  std::string event;
};

/// Plays tutorial scenes one after another, keeping what a game keeps between runs.
class tutorial_start : public testing::Test {
 protected:
  // Runs one scene on the shared situation, then folds its effects back into the fixture. Stored
  // properties, triggers and the resume point carry over to the next call; changes that a scene
  // makes to characters do not, so a test sets those itself.
  host::RecordingHost play(const std::string& scene, std::vector<qan::Value> answers = {}) {
    game.scene = scene;
    game.answers = std::move(answers);
    host::RecordingHost host(game);
    EXPECT_TRUE(host.play());
    game.properties = host.properties().all();

    // Calls are replayed in the order they were made, so a removal touches only triggers added
    // before it. A scene that adds A, clears all and adds B leaves just B.
    for (const host::Call& call : host.calls()) {
      if (call.operation == "addScriptTrigger") {
        triggers.push_back({call.value(0).toString(), call.value(1).toString(), call.value(2).toString()});
      } else if (call.operation == "removeScriptTrigger") {
        // Removes each trigger with this alias; an alias that matches none changes nothing.
        std::erase_if(triggers, [&](const Trigger& trigger) { return call.value(0) == trigger.alias; });
      } else if (call.operation == "removeAllScriptTriggers") {
        triggers.clear();
      } else if (call.operation == "saveTutorial") {
        // The last save wins, and a scene that saves nothing leaves the earlier point standing.
        resumePoint = call.value(0).toString();
      }
    }
    return host;
  }

  /// Each trigger still registered, as "EVENT scene".
  Texts armed() const {
    Texts texts;
    for (const Trigger& trigger : triggers) {
      texts.push_back(trigger.event + " " + trigger.scene);
    }
    return texts;
  }

  // gtest builds a new fixture for each test, so no properties, triggers or resume point leak from
  // one test into another.
  host::Situation game = {.module = "tutorial_start"};
  std::vector<Trigger> triggers;
  std::string resumePoint;
};

TEST_F(tutorial_start, OneTriggerAtATimeLeadsFromTheFirstTapToTheEnd) {
  struct Step {
    std::string scene;
    std::string waitsFor;
    bool resumesHere = false;  ///< Otherwise a restart goes back to the last step that does.
    Texts checkpoints = {};
    std::vector<qan::Value> answers = {};
  };
  // Each row's event must lead to the scene of the row below it. Where resumesHere is false the
  // resume point must stay put: after tutorial_3_finish_admit_you it is still "tutorial_start", as
  // neither that step nor the one before it saves.
  const std::vector<Step> steps = {
      {"tutorial_start", "CLOSE_CHARACTER_PERSONALIZATION", true, {"03 Girl Boy", "02 Login"}, {0, 0, false, false}},
      {"tutorial_2_confirm_and_prepare_admission", "TAP_ADMIT_CHARACTER_BUTTON", false, {"05 Place You"}, {true}},
      {"tutorial_3_finish_admit_you", "PLACE_CLASSMATE_IN_DORM", false, {"06 First Friend"}},
      {"tutorial_4_finish_place_you", "START_ADMISSION", true},
      {"tutorial_4a_admit_first_classmate", "PLACE_CLASSMATE_IN_DORM", true},
      {"tutorial_4b_customize_first_classmate", "CLOSE_CHARACTER_PERSONALIZATION", false},
      {"tutorial_4c_dress_yourself", "CHANGED_OUTFIT", true, {"07 Dress Yourself"}},
      {"tutorial_5_close_you_profile_screen", "CLOSE_CHARACTER_PROFILE", false},
      {"tutorial_6_gig_setup", "BUY_AND_PLACE_BUILDING", true, {"08 Workshop"}, {0}},
      {"tutorial_7_finished_workshop", "FINISH_CONSTRUCTION", true},
      {"tutorial_8_level_up_you", "COLLECT_WORKSHOP", true},
      {"tutorial_9_collect_workshop_wait", "WAIT_ONE_SECOND", false},
      {"tutorial_10_collect_workshop", "CLOSE_CHARACTER_PROFILE", true},
      {"tutorial_11_buy_classmate", "START_ADMISSION", true, {"09 Second Friend"}, {0}},
      {"tutorial_12_admit_classmate", "PLACE_CLASSMATE_IN_DORM", false},
      {"tutorial_13_customize_classmate", "CLOSE_CHARACTER_PERSONALIZATION", false},
      {"tutorial_14_learn_about_quest", "OPEN_QUEST_LOG", true, {"10 Quest 1"}},
      {"tutorial_15_open_quest_log", "QUEST_COMPLETE", true},
      {"tutorial_16_start_second_quest", "QUEST_COMPLETE", true, {"11 Quest 2"}},
      {"tutorial_17_complete_second_quest", "QUEST_SCRIPT_FINISHED", true, {"13 Quest 3"}},
      {"tutorial_18_wait_active_quest", "QUEST_COMPLETE", true},
  };
  // Steps 10 and 15 move on only while their screen is open; the next test shows what they do
  // otherwise.
  game.screens = {PROFILE, QUEST_LOG};

  std::string next = "tutorial_start";
  for (const Step& step : steps) {
    SCOPED_TRACE(step.scene);
    // The scene to play comes from the trigger that the last step armed, not from the table. A
    // mismatch ends the test, as the remaining rows would be checked against the wrong scenes.
    ASSERT_EQ(next, step.scene);
    // Copied before play(), which may overwrite resumePoint.
    const std::string earlierResumePoint = resumePoint;

    const auto run = play(next, step.answers);

    EXPECT_THAT(sent(run, "error"), IsEmpty());
    EXPECT_EQ(checkpoints(run), step.checkpoints);
    EXPECT_EQ(resumePoint, step.resumesHere ? step.scene : earlierResumePoint);
    // play() never drops the trigger that led here, so a single one left means that the scene
    // removed its predecessor's. The assertion also guards the access to triggers[0] below.
    ASSERT_THAT(armed(), SizeIs(1));
    EXPECT_EQ(triggers[0].event, step.waitsFor);
    next = triggers[0].scene;
  }

  ASSERT_EQ(next, "tutorial_20_end_tutorial");
  const auto end = play(next);
  EXPECT_THAT(checkpoints(end), ElementsAre("14 End"));
  EXPECT_THAT(sent(end, "stopTutorial"), SizeIs(1));
  EXPECT_THAT(sent(end, "hideTutorialElement"), IsEmpty());
  EXPECT_THAT(armed(), IsEmpty());
}

TEST_F(tutorial_start, NoStepCountsOnAScreenThatIsClosed) {
  // With no screens open, step 10 arms a short wait instead of waiting for the profile to close.
  play("tutorial_10_collect_workshop");
  EXPECT_THAT(armed(), ElementsAre("WAIT_A_TICK tutorial_11_buy_classmate"));

  play("tutorial_15_open_quest_log");
  // Step 15 arms itself again until the quest log opens, and the resume point below shows that it
  // does not save while it waits.
  EXPECT_THAT(armed(), ElementsAre("OPEN_QUEST_LOG tutorial_15_open_quest_log"));
  EXPECT_EQ(resumePoint, "tutorial_10_collect_workshop");
}

TEST_F(tutorial_start, BackingOutOrSayingNoChoosesAgainWithoutASecondOffer) {
  // Gender, type, the offer (once), backed out? The last pass closes the screen without a value.
  const auto first = play("tutorial_start", {0, 0, false, true, 1, 1, true, 1, 2, qan::Value{}});
  // One player is added per pass: answers 0, 0 give a FEMALE MOVIE_STAR, 1, 1 a MALE FASHIONISTA
  // and 1, 2 a MALE DIRECTOR.
  EXPECT_THAT(sent(first, "addYouCharacter", 0), ElementsAre("MOVIE_STAR", "FASHIONISTA", "DIRECTOR"));
  EXPECT_THAT(sent(first, "addYouCharacter", 1), ElementsAre("FEMALE", "MALE", "MALE"));
  // Three passes, yet each checkpoint is sent once.
  EXPECT_THAT(checkpoints(first), ElementsAre("03 Girl Boy", "02 Login"));
  EXPECT_THAT(sent(first, "grantPromoReward"), IsEmpty());
  EXPECT_THAT(sent(first, "setRunningScript"), SizeIs(2)) << "the scene has ended";
  const Texts confirmation = {"CLOSE_CHARACTER_PERSONALIZATION tutorial_2_confirm_and_prepare_admission"};
  EXPECT_EQ(armed(), confirmation);

  // No to the confirmation, then gender 0, type 1 and not backed out. There is no answer for the
  // offer, because the first run has already made it.
  const auto refused = play("tutorial_2_confirm_and_prepare_admission", {false, 0, 1, false});
  EXPECT_THAT(sent(refused, "addYouCharacter"), ElementsAre("FASHIONISTA"));
  EXPECT_THAT(checkpoints(refused), ElementsAre("03 Girl Boy"));
  EXPECT_THAT(sent(refused, "markSeenTutorialBackdrop"), IsEmpty());
  // After a refusal the same confirmation waits again, so the new choice must be confirmed too.
  EXPECT_EQ(armed(), confirmation);
}

TEST_F(tutorial_start, QuittingOnThePromotionsBoxDoesNotPayItAgain) {
  struct NeverDismisses : host::RecordingHost {
    using RecordingHost::RecordingHost;
    // Dropping the callback keeps the scene from going past its first line, like a player who
    // quits while the box is up.
    void showLine(qan::Line line, qan::Callback) override { shown = std::move(line.text); }
    std::string shown;
  };
  game.config["isPromoStartingRewardActive"] = true;
  game.scene = "tutorial_start";
  game.answers = {0, 0, false};

  NeverDismisses quitter(game);
  ASSERT_TRUE(quitter.play());
  // The reward is already granted while the box is still showing, which is why a restart could pay
  // it twice.
  EXPECT_THAT(sent(quitter, "grantPromoReward"), SizeIs(1));
  EXPECT_EQ(quitter.shown, "You have a special reward for playing!");

  // The quitter ran outside play(), so its properties are copied by hand; they are all that the
  // restart knows of the first run.
  game.properties = quitter.properties().all();
  // The same three answers read differently here: the offer does not return, so the last false now
  // means that the player did not back out.
  const auto restart = play("tutorial_start", {0, 0, false});
  EXPECT_THAT(sent(restart, "showFacebookDialog"), IsEmpty());
  EXPECT_THAT(sent(restart, "grantPromoReward"), IsEmpty());
  EXPECT_THAT(armed(), SizeIs(1));
}

TEST_F(tutorial_start, TheSecondFriendIsNeverOfThePlayersType) {
  for (const std::string type : {"MOVIE_STAR", "FASHIONISTA", "DIRECTOR"}) {
    game.characters["YOU"].type = type;
    // The order counts: ALL_DISABLED comes first, then the mark built from the player's own type,
    // such as NOT_CHARACTER_DIRECTOR.
    EXPECT_THAT(sent(play("tutorial_11_buy_classmate", {0}), "markStoreItem"),
                ElementsAre("ALL_DISABLED", "NOT_CHARACTER_" + type));
  }
}

TEST_F(tutorial_start, AnUnknownTypeIsReportedAndTheStepGoesOn) {
  game.characters["YOU"].type = "AGENT";
  for (const char* scene : {"tutorial_3_finish_admit_you", "tutorial_11_buy_classmate"}) {
    EXPECT_THAT(sent(play(scene, {0}), "error"), ElementsAre("Type not understood")) << scene;
    // The error must not break the chain: each scene still arms its next step, and the second
    // scene also clears the trigger left by the first.
    EXPECT_THAT(armed(), SizeIs(1)) << scene;
  }
}

TEST_F(tutorial_start, WarpsPrepareTheCampusAndJoinTheChain) {
  // workshopFinished holds one entry per addBuilding call: {} expects no building, {false} one
  // that is unfinished and {true} one that is finished.
  struct Warp {
    int step;
    std::string leadsTo;
    Texts friends;
    std::vector<bool> workshopFinished = {};
    Texts passed = {};
    std::vector<qan::Value> answers = {};
  };
  const Texts everyone = {"Addison", "Derpy", "Chirpy"};
  // A warp ends where the step of its number would: warp 7 arms tutorial_8_level_up_you, just as
  // step 7 does in the chain, and warps 1, 2, 6 and 11 take the same answers as those steps.
  const std::vector<Warp> warps = {
      {1, "tutorial_2_confirm_and_prepare_admission", {"Addison"}, {}, {}, {0, 0, false, false}},
      {2, "tutorial_3_finish_admit_you", {"Addison"}, {}, {}, {true}},
      {4, "tutorial_4a_admit_first_classmate", {"Addison"}},
      {6, "tutorial_7_finished_workshop", {"Addison", "Derpy"}, {}, {}, {0}},
      {7, "tutorial_8_level_up_you", {"Addison", "Derpy"}, {false}},
      {11, "tutorial_12_admit_classmate", {"Addison", "Derpy"}, {true}, {}, {0}},
      {14, "tutorial_15_open_quest_log", everyone, {true}},
      {15, "tutorial_16_start_second_quest", everyone, {true}},
      {16, "tutorial_17_complete_second_quest", everyone, {true}, {"tutorial_1"}},
      {19, "tutorial_20_end_tutorial", everyone, {true}, {"tutorial_3"}},
  };
  game.screens = {QUEST_LOG};

  for (const Warp& warp : warps) {
    SCOPED_TRACE(warp.step);
    // Each warp starts from nothing. Kept properties would carry seen_fb_link_dialog from warp 2
    // into warp 4, where it must be absent, and kept triggers could spoil the count of one.
    game.properties.clear();
    triggers.clear();

    const auto run = play("tutorial_warp_" + std::to_string(warp.step), warp.answers);

    std::vector<bool> workshopFinished;
    for (const host::Call& call : run.calls()) {
      if (call.operation == "addBuilding") {
        // The third argument counts as finished when it is set, whatever its value.
        workshopFinished.push_back(call.value(2).isSet());
      }
    }
    EXPECT_EQ(workshopFinished, warp.workshopFinished);
    EXPECT_THAT(sent(run, "addYouCharacter"), SizeIs(1));
    EXPECT_THAT(sent(run, "placeInvisibleCharacterOntoMap"), SizeIs(warp.step >= 4 ? 1 : 0));
    EXPECT_EQ(run.properties().has("tutorial", "seen_fb_link_dialog"), warp.step <= 2);
    EXPECT_EQ(sent(run, "addCharacter", 2), warp.friends);
    EXPECT_EQ(sent(run, "passQuest"), warp.passed);
    ASSERT_THAT(armed(), SizeIs(1));
    EXPECT_EQ(triggers[0].scene, warp.leadsTo);
  }
}

TEST(sec_starting, TheLectureNamesBothClassmatesByType) {
  struct Case {
    std::string first;
    std::string second;
    Texts names;
  };
  // Names depend on the pair, not on each type alone. An unknown type such as AGENT falls back by
  // position: the first classmate becomes _FASHIONISTA_, the second _MOVIE_STAR_.
  const std::vector<Case> cases = {
      {"DIRECTOR", "DIRECTOR", {"_DIRECTOR_", ""}},
      {"DIRECTOR", "MOVIE_STAR", {"_DIRECTOR_", "_MOVIE_STAR_"}},
      {"DIRECTOR", "FASHIONISTA", {"_DIRECTOR_", "_FASHIONISTA_"}},
      {"FASHIONISTA", "DIRECTOR", {"_FASHIONISTA_", "_DIRECTOR_"}},
      {"MOVIE_STAR", "MOVIE_STAR", {"_MOVIE_STAR_", "_MOVIE_STAR_"}},
      {"AGENT", "AGENT", {"_FASHIONISTA_", "_MOVIE_STAR_"}},
  };

  for (const Case& types : cases) {
    SCOPED_TRACE(types.first + " and " + types.second);
    host::Situation situation = usualSituation("sec_starting", "outro_sec_starting_3");
    situation.characters["FIRST_CLASSMATE"].type = types.first;
    situation.characters["SECOND_CLASSMATE"].type = types.second;
    situation.answers = {1};
    host::RecordingHost host(situation);
    ASSERT_TRUE(host.play());

    // Both classmates are renamed once, the first before the second, so the names checked next
    // line up with them.
    EXPECT_THAT(sent(host, "changeCharacterReferenceName", 0), ElementsAre("FIRST_CLASSMATE", "SECOND_CLASSMATE"));
    EXPECT_EQ(sent(host, "changeCharacterReferenceName", 1), types.names);
  }
}

}  // namespace
}  // namespace story
