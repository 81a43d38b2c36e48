// The program itself, run as the player runs it.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/terminal/save_file.h"
#include "tests/terminal/games.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct Ran {
  std::string shown;  // Both outputs, as a terminal would show them.
  int status = -1;
};

/// Where the program keeps its default game in these tests, so that none is made where the player's is.
const fs::path DATA = fs::path(testing::TempDir()) / ("velmora-program-data-" + std::to_string(getpid()));

struct Child {
  pid_t pid = -1;
  int output = -1;  // Both outputs.
};

/// Starts the program by the name in `arguments[0]`, with `input` as its input.
Child start(std::vector<std::string> arguments, int input) {
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) {
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    setenv("XDG_DATA_HOME", DATA.c_str(), 1);
    dup2(input, STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    execv(VELMORA_PROGRAM, argv.data());
    _exit(127);
  }
  close(output[1]);
  return {child, output[0]};
}

/// Reads the output into `shown` until it shows `awaited`, or to its end if that is empty; false if that takes more
/// than 30 seconds, or the output ends first.
bool readUntil(const Child& child, std::string& shown, std::string_view awaited = {}) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (char buffer[4096]; awaited.empty() || shown.find(awaited) == std::string::npos;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{child.output, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1) {
      return false;
    }
    const ssize_t got = read(child.output, buffer, sizeof buffer);
    if (got <= 0) {
      return awaited.empty();
    }
    shown.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

/// The rest of its output, once it has ended; it is killed if it has not ended within 30 seconds.
Ran finish(const Child& child, std::string shown = {}) {
  Ran ran{std::move(shown)};
  if (!readUntil(child, ran.shown)) {
    ADD_FAILURE() << "The program did not end in time.";
    kill(child.pid, SIGKILL);
  }
  close(child.output);
  waitpid(child.pid, &ran.status, 0);
  return ran;
}

/// Runs the program with no input, by the name in `arguments[0]`.
Ran run(std::vector<std::string> arguments) {
  const int nothing = open("/dev/null", O_RDONLY);
  const Child child = start(std::move(arguments), nothing);
  close(nothing);
  return finish(child);
}

/// Runs the program with `input` piped in, by the name in `arguments[0]`.
Ran runWith(std::vector<std::string> arguments, std::string_view input) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || write(ends[1], input.data(), input.size()) != std::ssize(input)) {
    ADD_FAILURE() << "The input could not be piped.";
    return {};
  }
  close(ends[1]);
  const Child child = start(std::move(arguments), ends[0]);
  close(ends[0]);
  return finish(child);
}

bool succeeded(const Ran& ran) {
  return WIFEXITED(ran.status) && WEXITSTATUS(ran.status) == 0;
}

TEST(Program, NamesTheCommandThatWasRun) {
  const std::string help = run({"./play", "--help"}).shown;
  EXPECT_THAT(help, HasSubstr("Usage: ./play"));
  EXPECT_THAT(help, HasSubstr("\n  ./play --list                            list the modules"));
  EXPECT_THAT(help, HasSubstr("\n  ./play tutorial_start tutorial_warp_11   jump into the tutorial"));
  EXPECT_THAT(help, testing::Not(HasSubstr("velmora ")));
  // Every moment that the game is saved at, as the README names them.
  EXPECT_THAT(help,
              HasSubstr("saved after every scene, as you collect a step, as a step of the tutorial begins, and as\na "
                        "friend joins"));

  EXPECT_THAT(run({"./play", "prim_0001_brunch", "no_such_scene"}).shown,
              HasSubstr("./play: Unknown scene: no_such_scene. './play prim_0001_brunch' lists them."));
  EXPECT_THAT(run({"./play", "prim_0001"}).shown, testing::EndsWith("? './play --list' lists them all.\n"));
  EXPECT_THAT(run({"/opt/games/velmora", "--help"}).shown, HasSubstr("\n  /opt/games/velmora --list   "));

  // The parser's own refusals too, which fail as the program's own errors do.
  for (const auto& [arguments, message] :
       {std::pair{std::vector<std::string>{"--bogus"}, "./play: The following argument was not expected: --bogus\n"},
        std::pair{std::vector<std::string>{"--save"}, "./play: --save: 1 required FILE missing\n"},
        std::pair{std::vector<std::string>{"--seed", "abc"}, "./play: Could not convert: --seed = abc\n"}}) {
    std::vector<std::string> command = {"./play"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const Ran refused = run(command);
    EXPECT_THAT(refused.shown, testing::StartsWith(message));
    EXPECT_TRUE(WIFEXITED(refused.status) && WEXITSTATUS(refused.status) == EXIT_FAILURE) << message;
  }
  EXPECT_TRUE(succeeded(run({"./play", "--help"})));
}

TEST(Program, StartsAGameInANewFolderAndRefusesAFolder) {
  const fs::path folder = fs::path(testing::TempDir()) / ("velmora-program-" + std::to_string(getpid()));
  const Ran first = run({"velmora", "--save", (folder / "new/save.json").string()});
  EXPECT_TRUE(succeeded(first)) << first.shown;
  // It quits at the first key, before any scene has ended.
  EXPECT_THAT(first.shown, HasSubstr("\nNo scene is finished yet, so your game starts from the beginning next time."));
  EXPECT_THAT(first.shown, Not(HasSubstr("saved up to the last finished scene")));
  EXPECT_TRUE(fs::is_regular_file(folder / "new/save.json"));

  const Ran refused = run({"velmora", "--save", (folder / "other/").string()});
  EXPECT_THAT(refused.shown, HasSubstr("names no file"));
  EXPECT_FALSE(succeeded(refused));
  EXPECT_FALSE(fs::exists(folder / "other"));
  fs::remove_all(folder);

  // An empty name is not the default game.
  const Ran empty = run({"velmora", "--save", ""});
  EXPECT_THAT(empty.shown, HasSubstr("velmora: An empty --save names no file: name one, as in --save save.json.\n"));
  EXPECT_FALSE(succeeded(empty));
  EXPECT_FALSE(fs::exists(DATA));
  fs::remove_all(DATA);
}

TEST(Program, RefusesAtStartWhatCanHoldNoSavedGameAndAListingOfAModule) {
  const fs::path folder = fs::path(testing::TempDir()) / ("velmora-refused-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::create_symlink("nowhere", folder / "dangling");
  fs::create_symlink("gone/away/../../round", folder / "round");  // Through a folder that is not there.
  fs::create_symlink("missing/../loop", folder / "loop");
  fs::create_symlink("there", folder / "back");
  fs::create_symlink("back", folder / "there");
  fs::create_directories(folder / "real/inner");
  fs::create_directory_symlink("real/inner", folder / "inward");  // Its ".." is real, not the folder above it.
  const std::string links = "Too many levels of symbolic links.";
  const std::string nothing = ", a link to nothing (";
  for (const auto& [arguments, said] : std::initializer_list<std::pair<std::vector<std::string>, std::string>>{
           {{"--save", (folder / "new/.").string()},
            "names a folder; name a file in it, as in --save " + (folder / "new/save.json").string() + ".\n"},
           {{"--save", (folder / "inward/..").string()},
            "is a folder; name a file in it, as in --save " + (folder / "inward/../save.json").string() + ".\n"},
           // Named by its "..", though no folder of it is there: the file in it is not the one after the "..".
           {{"--save", (folder / "missing/x/..").string()},
            "names a folder; name a file in it, as in --save " + (folder / "missing/save.json").string() + ".\n"},
           {{"--save", (folder / "missing/x/..").string() + "/"},
            "names a folder; name a file in it, as in --save " + (folder / "missing/save.json").string() + ".\n"},
           {{"--save", (folder / "dangling/save.json").string()},
            "would be in " + (folder / "dangling").string() + nothing + "nowhere). Make the folder"},
           {{"--save", (folder / "dangling/.").string()}, (folder / "dangling").string() + nothing + "nowhere)"},
           {{"--save", (folder / "round/save.json").string()}, (folder / "round").string() + nothing},
           {{"--save", (folder / "loop").string()}, links},
           {{"--save", (folder / "back").string()}, links},
           {{"--save", (folder / "back/save.json").string()}, links},
           {{"--list", "prim_0001_brunch"},
            "velmora: --list lists the modules and takes none: 'velmora prim_0001_brunch' lists the scenes of "
            "prim_0001_brunch.\n"},
           {{"--list", "prim_0001_brunch", "outro_prim_0001_1"},
            "velmora: --list lists the modules and takes no module or scene: 'velmora prim_0001_brunch' lists the "
            "scenes of prim_0001_brunch.\n"},
           {{"--list", "nosuch"},
            "velmora: --list lists the modules and takes none, and nosuch is not a module: 'velmora --list' lists them "
            "all.\n"}}) {
    std::vector<std::string> command = {"velmora"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const Ran refused = run(command);
    EXPECT_THAT(refused.shown, HasSubstr(said)) << arguments.back();
    EXPECT_TRUE(WIFEXITED(refused.status) && WEXITSTATUS(refused.status) == EXIT_FAILURE) << arguments.back();
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 7);
  fs::remove_all(folder);
}

// A game played in an earlier sitting is saved however soon this one is quit, before any of its scenes has ended.
TEST(Program, QuittingAPlayedGameAtOnceSaysThatItIsSaved) {
  using namespace host::terminal;
  const fs::path save = fs::path(testing::TempDir()) / ("velmora-played-" + std::to_string(getpid())) / "save.json";
  fs::create_directories(save.parent_path());
  saveGame(AtTheLastNightOfChapter19().game, save);
  const Ran quit = run({"velmora", "--save", save.string()});
  EXPECT_TRUE(succeeded(quit)) << quit.shown;
  EXPECT_THAT(quit.shown, HasSubstr("\nYour game is saved up to the last finished scene, in"));
  EXPECT_THAT(quit.shown, Not(HasSubstr("starts from the beginning")));
  fs::remove_all(save.parent_path());
}

TEST(Program, ASecondCopyIsRefusedWhileTheFirstPlays) {
  const fs::path save = fs::path(testing::TempDir()) / ("velmora-copies-" + std::to_string(getpid())) / "save.json";
  int input[2];
  ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
  const Child first = start({"velmora", "--save", save.string()}, input[0]);
  close(input[0]);
  // It pauses once it has loaded the game, and waits there while its input stays open.
  std::string shown;
  const bool playing = readUntil(first, shown, "Press Enter to go on.");
  // By its own name, and by a hard link to it made while it plays.
  const fs::path link = save.parent_path() / "link.json";
  fs::create_hard_link(save, link);
  for (const fs::path& name : {save, link}) {
    if (playing) {
      const Ran second = run({"velmora", "--save", name.string()});
      EXPECT_THAT(second.shown, HasSubstr("velmora: Another copy of the game is playing the saved game " +
                                          name.string() + ". Go on there, or quit it first"));
      EXPECT_FALSE(succeeded(second));
    }
  }
  close(input[1]);
  const Ran ended = finish(first, shown);
  EXPECT_TRUE(playing) << ended.shown;
  EXPECT_TRUE(succeeded(ended)) << ended.shown;
  fs::remove_all(save.parent_path());
}

/// Ones to go on through the rest of a game, for its every line and question.
std::string ones() {
  std::string text;
  for (int line = 0; line < 100; ++line) {
    text += "1\n";
  }
  return text;
}

TEST(Program, ABonusCollectedInTimeOutlastsAQuitDuringTheOutroAndSoDoesAFriendWhoJoinsForIt) {
  using namespace host;
  using namespace host::terminal;
  const fs::path save = fs::path(testing::TempDir()) / ("velmora-bonus-" + std::to_string(getpid())) / "save.json";
  // Nobody is in the Entourage to fill the outro's slots, so that a friend joins for it, and its save comes after the
  // collection; or the slots are filled, and the collection's own save is all that keeps it.
  for (const bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "slots filled" : "a friend joins");
    // Its intro has just ended.
    AtTheLastNightOfChapter19 night(systemSeconds());
    if (filled) {
      for (const std::string_view type : PLAYER_TYPES) {
        night.game.recruit({}, {std::string(qan::Gender::FEMALE), std::string(type)});
      }
    }
    const Step& last = night.lastStep;
    fs::remove_all(save.parent_path());
    fs::create_directories(save.parent_path());
    saveGame(night.game, save);

    // The quest, collected, and a quit at the outro's first line or soon after.
    const Ran first = runWith({"velmora", "--save", save.string()}, "1\n1\n1\nq\n");
    EXPECT_THAT(first.shown, HasSubstr("Collected in time for the time bonus."));
    EXPECT_THAT(first.shown, HasSubstr("\nYour game is saved up to the last finished scene,"));
    const testing::Matcher<std::string> joins = HasSubstr(" joins your Entourage.");
    EXPECT_THAT(first.shown, filled ? Not(joins) : joins);
    EXPECT_THAT(first.shown, Not(HasSubstr("=== Step 6 of 6 complete! ===")));

    // Gone on with after the bonus has run out.
    Game quit = loadGame(save);
    EXPECT_FALSE(quit.friends.empty());
    quit.bonusDeadlines.at(last.id) = systemSeconds() - 60;
    saveGame(quit, save);
    const Ran second = runWith({"velmora", "--save", save.string()}, ones());
    EXPECT_THAT(second.shown, HasSubstr(std::string(night.line.title) + " (5/6), time bonus won\n"));
    EXPECT_THAT(second.shown, Not(HasSubstr("Collect")));
    EXPECT_THAT(second.shown, Not(HasSubstr(" joins your Entourage.")));
    EXPECT_THAT(second.shown, HasSubstr("silence the alarm on its first beep"));
    EXPECT_THAT(second.shown, HasSubstr("=== Step 6 of 6 complete! ===\nTime bonus won!\n"));
    EXPECT_TRUE(loadGame(save).finishedSteps.contains(last.id));
  }
  fs::remove_all(save.parent_path());
}

TEST(Program, ACollectionSavedForAStepWhoseBonusIsNotUnderWayDecidesNothingAndIsDropped) {
  using namespace host;
  using namespace host::terminal;
  const fs::path save = fs::path(testing::TempDir()) / ("velmora-stray-" + std::to_string(getpid())) / "save.json";
  // The last step of chapter 19 is next, its intro not played though its deadline is kept, yet the save says that it
  // was collected too late; and that a finished step and one that the quest data does not know were collected.
  AtTheLastNightOfChapter19 night(systemSeconds());
  const Step& last = night.lastStep;
  night.game.finishedScenes.clear();
  ASSERT_TRUE(night.game.bonusDeadlines.contains(last.id));
  night.game.collectedInTime = {{last.id, false}, {night.line.allSteps()[3].id, false}, {"nonsense_1", true}};
  fs::create_directories(save.parent_path());
  saveGame(night.game, save);

  const Ran played = runWith({"velmora", "--save", save.string()}, ones());
  EXPECT_THAT(played.shown, HasSubstr(std::string(night.line.title) + " (5/6)\n"));
  EXPECT_THAT(played.shown, HasSubstr("Collect this step, time bonus "));
  EXPECT_THAT(played.shown, HasSubstr("Collected in time for the time bonus."));
  EXPECT_THAT(played.shown, HasSubstr("=== Step 6 of 6 complete! ===\nTime bonus won!\n"));
  EXPECT_TRUE(loadGame(save).finishedSteps.contains(last.id));
  std::ifstream file(save);
  EXPECT_EQ(nlohmann::json::parse(file).at("collectedInTime"), nlohmann::json::object());
  fs::remove_all(save.parent_path());
}

}  // namespace
