/*
 * Exercises the saving of a game to a file as JSON: the free functions that write and read it, and
 * the object that holds a save for one running copy. A SavedGame takes its hold and loads when it
 * is built, writes on save, and gives the hold up when it is destroyed, so the tests use inner
 * blocks and temporaries to decide when a second one may open the same file. The fixture gives
 * each test an empty folder, and most checks compare what that folder holds afterwards. Some tests
 * change process limits, signals or child processes, where the order of the steps matters.
 */
#include "host/terminal/save_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace host::terminal {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// GoogleTest builds a new fixture for each test, so a test starts with an empty folder and the
// destructor clears it even after a failed ASSERT. The process id in the name keeps test programs
// that run at the same time apart.
class SaveFile : public testing::Test {
 protected:
  SaveFile() { fs::create_directories(folder); }
  ~SaveFile() override { fs::remove_all(folder); }

  // Free of links, as the paths of the saves are.
  const fs::path folder = fs::weakly_canonical(fs::path(testing::TempDir()) / ("velmora-" + std::to_string(getpid())));
  // Built from folder, so it must stay declared after it: members are initialized in the order of
  // their declaration.
  const fs::path path = folder / "save.json";
};

// Lists one level only, hidden files and links included. A set makes the comparison independent of
// the order in which the directory is read, which is unspecified.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

/// A game with this many steps finished: 1000 take far more than a file of 4 KiB.
Game played(int steps) {
  Game game;
  game.cash = 70;
  for (int index = 0; index < steps; ++index) {
    // The index keeps the names distinct. The fixed part is 25 characters, so 1000 steps give
    // 25,000 characters plus 2,890 digits, while 3 steps stay far below 4 KiB.
    game.finishedSteps.insert("a step with a long name, " + std::to_string(index));
  }
  return game;
}

const auto refused = ThrowsMessage<std::runtime_error>(HasSubstr("Another copy of the game is playing the saved game"));

TEST_F(SaveFile, AFirstRunMakesTheFolderOfItsGame) {
  const fs::path target = folder / "new/folder/game.json";
  Game game;
  {
    // The block ends the hold of this object. Without it, opening the same target again below
    // would be refused.
    const SavedGame saved(target);
    EXPECT_EQ(saved.path(), target);
    game = saved.loaded();
    game.cash = 70;
    game.properties.set("FAME_TRACKER", "NUM_FAME", "3");
    saved.save(game);
  }
  EXPECT_EQ(serialize(SavedGame(target).loaded()), serialize(game));
  // The lock file stays beside the save after its holder is gone, so its mere presence does not
  // mean that the game is held. The exact set also shows that no draft remains.
  EXPECT_EQ(namesIn(target.parent_path()), (std::set<std::string>{"game.json", "game.json.lock"}));
}

TEST_F(SaveFile, TheGameIsTheFileThatItsLinksLeadToWhenTheRunStarts) {
  fs::create_directories(folder / "games");
  saveGame({}, folder / "games/kept.json");
  fs::create_symlink(folder / "games/kept.json", folder / "kept.json");
  // Relative links, the last leading to a file that is not there yet, in a folder that is not there either.
  fs::create_symlink("new/game.json", folder / "games/later.json");
  fs::create_symlink("games/later.json", folder / "later.json");
  fs::create_directory_symlink("games", folder / "shelf");
  fs::create_directory(folder / "other");

  struct Case {
    fs::path typed, file;
    fs::path retargeted;  // A link changed while the game runs.
  };
  // The third case goes through shelf to games, then through games/later.json to new/game.json,
  // read relative to games, and so ends at games/new/game.json. It needs games/later.json
  // untouched by the second case, which retargets only the link of the same name in the outer
  // folder.
  for (const Case& each :
       {Case{"kept.json", "games/kept.json", "kept.json"}, Case{"later.json", "games/new/game.json", "later.json"},
        Case{"shelf/later.json", "games/new/game.json", "shelf"}}) {
    const auto& [typed, file, retargeted] = each;
    const fs::path save = folder / file;  // Not every compiler lets a lambda take a structured binding.
    SCOPED_TRACE(typed);
    {
      const SavedGame saved(folder / typed);
      EXPECT_EQ(saved.path(), save);
      // symlink_status does not follow a last link, so this holds only if the resolved path is
      // itself a plain file. It exists before any call to save.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save)));
      EXPECT_TRUE(fs::exists(save.string() + ".lock"));
      EXPECT_THAT([&] { SavedGame second(save); }, refused);

      // Must be asked before the link is removed, as it follows the link to tell which kind to
      // make again. The remove takes away the link and not what it leads to.
      const bool toAFolder = fs::is_directory(folder / retargeted);
      fs::remove(folder / retargeted);
      toAFolder ? fs::create_directory_symlink("other", folder / retargeted)
                : fs::create_symlink("other/game.json", folder / retargeted);
      // The links now lead into other. A save that resolved the typed path again would land there,
      // and the check that other is empty would fail.
      saved.save(played(2));
    }
    EXPECT_EQ(loadGame(save).finishedSteps.size(), 2U);
    EXPECT_THAT(namesIn(folder / "other"), testing::IsEmpty());
    // The lock belongs beside the resolved file, never beside the link that was typed.
    EXPECT_THAT(namesIn(folder), testing::Not(testing::Contains(testing::EndsWith(".lock"))));
  }
  EXPECT_TRUE(fs::is_symlink(folder / "games/later.json"));
}

TEST_F(SaveFile, AFolderIsRefusedBeforeAnythingIsMade) {
  fs::create_directory(folder / "games");
  fs::create_directory_symlink("games", folder / "shelf");
  fs::create_symlink("games/", folder / "dangling");
  std::ofstream(folder / "kept.json") << serialize({});
  const std::string folderSaid = "is a folder; name a file in it, as in --save ";
  const std::string slashSaid =
      "names no file: a path that ends in '/' is a folder's. Name the file without it, as in ";
  struct Case {
    std::string typed, said;
  };
  // An existing folder gets the folder message with or without a slash, while a path with a slash
  // that is no folder gets the other one, whether nothing is there (new/) or a plain file is
  // (kept.json/). The suggested name drops every trailing slash, so kept.json// becomes kept.json.
  for (const Case& each :
       std::vector<Case>{{"games", folderSaid + (folder / "games/save.json").string()},
                         {"games/", folderSaid},
                         {"shelf", folderSaid},
                         {"shelf/", folderSaid},
                         {".", folderSaid},
                         {"games/..", folderSaid},
                         {"dangling", folderSaid},
                         {"new/", slashSaid + "--save " + (folder / "new").string() + "."},
                         {"new/folder/", slashSaid},
                         {"kept.json/", slashSaid + "--save " + (folder / "kept.json").string() + "."},
                         {"kept.json//", slashSaid + "--save " + (folder / "kept.json").string() + "."}}) {
    EXPECT_THAT([&] { SavedGame saved(folder / each.typed); }, ThrowsMessage<std::runtime_error>(HasSubstr(each.said)))
        << each.typed;
  }
  // Neither new nor any lock file may appear, so the refusal has to come before folders are
  // created and before the lock is taken.
  EXPECT_EQ(namesIn(folder), (std::set<std::string>{"games", "shelf", "dangling", "kept.json"}));
  EXPECT_THAT(namesIn(folder / "games"), testing::IsEmpty());
}

TEST_F(SaveFile, KeepsEveryKindOfEntryAndOfValue) {
  Game game;
  game.player = {"Zoë", qan::U, {std::string(qan::Gender::MALE), std::string(qan::CharacterType::DIRECTOR)}};
  game.recruit("FIRST_CLASSMATE", {std::string(qan::Gender::MALE), std::string(qan::CharacterType::FASHIONISTA)});
  game.recruit({}, {std::string(qan::Gender::FEMALE), "MAKE_UP"});
  // The largest amount tried that must load; the damage test below expects one more than this,
  // given as diamonds, to be refused.
  game.cash = 1'000'000'000'000;
  game.diamonds = 0;
  game.resumePoint = "tutorial_14_learn_about_quest";
  game.unheardEvent = "QUEST_COMPLETE";
  game.finishedSteps = {"tutorial_1", "tutorial_2"};
  // Two steps collected, each with its bonus under way.
  game.finishedScenes = {"tutorial_3/intro_tutorial_3", "prim_0002_pitch_5/intro_prim_0002_5",
                         "prim_0003_video_7/intro_prim_0003_7"};
  game.bonusDeadlines = {{"prim_0002_pitch_5", 1'700'000'000}, {"prim_0003_video_7", 0}};
  // The numbers refer to the two friends recruited above, counted from 0, and may repeat. The
  // damage test refuses 0 when there are no friends and 1 when there is one.
  game.slotHolders = {{"prim_0002_pitch_9", {1, 0, 1}}};
  game.collectedInTime = {{"prim_0002_pitch_5", true}, {"prim_0003_video_7", false}};
  // A host stores whatever it is given, not only what the story writes.
  const std::vector<qan::Value> values = {
      true, false, {}, 0, -7, std::numeric_limits<std::int64_t>::min(), "", "12", "TRUE", "~Zoë~ \"quoted\""};
  for (std::size_t index = 0; index < values.size(); ++index) {
    // Stores n0 to n9. The strings "12" and "TRUE" must come back as strings and not as a number
    // or a truth value, which the comparison of all properties checks.
    game.properties.set("P", "n" + std::to_string(index), values[index]);
  }
  game.properties.set("", "outside a step", 1);

  saveGame(game, path);
  const Game loaded = loadGame(path);
  EXPECT_EQ(loaded.properties.all(), game.properties.all());
  // Equal text alone would miss a field that serialize leaves out on both sides, so the fields
  // that matter are also compared directly below.
  EXPECT_EQ(serialize(loaded), serialize(game));
  EXPECT_EQ(loaded.friends.size(), 2U);
  EXPECT_EQ(loaded.player.traits.gender, qan::Gender::MALE);
  EXPECT_EQ(loaded.finishedScenes, game.finishedScenes);
  EXPECT_EQ(loaded.bonusDeadlines, game.bonusDeadlines);
  EXPECT_EQ(loaded.slotHolders, game.slotHolders);
  EXPECT_EQ(loaded.collectedInTime, game.collectedInTime);

  // A game saved before time bonuses were counted has none under way.
  auto older = nlohmann::json::parse(serialize(game));
  older.erase("bonusDeadlines");
  older.erase("slotHolders");
  older.erase("collectedInTime");
  EXPECT_EQ(deserialize(older.dump()).finishedSteps, game.finishedSteps);
  EXPECT_THAT(deserialize(older.dump()).bonusDeadlines, testing::IsEmpty());
  EXPECT_THAT(deserialize(older.dump()).slotHolders, testing::IsEmpty());
  EXPECT_THAT(deserialize(older.dump()).collectedInTime, testing::IsEmpty());
}

TEST_F(SaveFile, AGameWhoseNamesDifferOnlyInCaseLoadsWithEveryNameItsOwn) {
  struct Case {
    std::string player;
    std::vector<std::string> friends;
    std::vector<bool> kept;  ///< Whether each friend keeps their name; the player always does.
  };
  // For Robin, the friend robin clashes with the player and JULES with the earlier Jules, so those
  // two lose their names while Jules and Remy keep theirs. Accents count: Elodie does not clash
  // with élodie. The Greek pair ends in a final sigma, which has its own small letter.
  for (const Case& each : std::vector<Case>{
           {"Robin", {"Jules", "robin", "JULES", "Remy"}, {true, false, false, true}},
           {"élodie", {"ÉLODIE", "Zoë", "ZOË", "Elodie"}, {false, true, false, true}},
           {"Sam",
            {"ŁUKASZ", "łukasz", "ΟΔΥΣΣΕΥΣ", "οδυσσευς", "ДАША", "даша", "ЁЖИК", "ёжик"},
            {true, false, true, false, true, false, true, false}},
           // Cyrillic beyond the Russian letters, Vietnamese and full-width letters.
           {"Sam",
            {"ҐАННА", "ґанна", "Ӂета", "ӂета", "NGUYỄN", "Nguyễn", "ＫＩＭ", "ｋｉｍ"},
            {true, false, true, false, true, false, true, false}},
           // Latin Extended-B: Vietnamese, Romanian, Pinyin and Azerbaijani.
           {"Sam",
            {"TRƯƠNG", "trương", "ȘTEFAN", "ștefan", "LǙ", "lǚ", "Əli", "əli"},
            {true, false, true, false, true, false, true, false}},
       }) {
    SCOPED_TRACE(each.player);
    // The names are put straight into the JSON of an empty game, so that the clashes reach the
    // loader as they stand.
    auto saved = nlohmann::json::parse(serialize({}));
    saved["player"]["name"] = each.player;
    for (const std::string& name : each.friends) {
      saved["friends"].push_back({{"name", name}, {"referenceName", ""}, {"gender", "MALE"}, {"type", "DIRECTOR"}});
    }
    std::ofstream(path) << saved.dump();

    const Game loaded = loadGame(path);
    EXPECT_EQ(loaded.player.name, each.player);
    // An ASSERT, because the loop below indexes loaded.friends by the length of the expected list.
    // It also shows that a friend whose name clashes is renamed and not dropped.
    ASSERT_EQ(loaded.friends.size(), each.friends.size());
    for (std::size_t index = 0; index < each.friends.size(); ++index) {
      EXPECT_EQ(loaded.friends[index].name == each.friends[index], each.kept[index]) << loaded.friends[index].name;
    }
  }
}

/// Past 4 KiB a write fails with EFBIG if the signal SIGXFSZ is ignored; otherwise the signal ends the program.
rlimit limitFileSize() {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit limited = before;
  // Lowers only the soft limit, so the caller can put the returned one back without privileges.
  // The limit holds for the whole process.
  limited.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &limited);
  return before;
}

TEST_F(SaveFile, AFailedSaveLeavesTheOldGameAndNoDraft) {
  const Game game = played(3);
  saveGame(game, path);

  // Ignored before the limit is lowered and restored after it is lifted, so the signal cannot end
  // the test program in between. The checks between are EXPECTs, which do not return early and
  // skip the restoring.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit before = limitFileSize();
  EXPECT_THAT([&] { saveGame(played(1000), path); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(serialize(loadGame(path)), serialize(game));
  // Counts the entries: save.json and nothing else. Unlike SavedGame, saveGame by itself leaves no
  // lock file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(SaveFile, ASaveClearsTheDraftsThatAKillLeftBehindAndNothingElse) {
  // A save killed halfway leaves its draft.
  EXPECT_EXIT(
      {
        const rlimit noCore{};
        setrlimit(RLIMIT_CORE, &noCore);
        limitFileSize();
        saveGame(played(1000), path);
      },
      testing::KilledBySignal(SIGXFSZ), "");
  ASSERT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

  // The player's own files, some as long as a draft's name and made like one.
  const std::vector<std::string> kept = {"save.json.draft-backup",
                                         "save.json.backup",
                                         ".save.json.velmora-draft-my-own-copy-0001",
                                         ".save.json.velmora-draft-0123456789ABCDEF",
                                         ".save.json.velmora-draft-0123456789abcde",
                                         ".other.json.velmora-draft-0123456789abcdef",
                                         ".game.json.velmora-draft-0123456789abcdef"};
  // A draft's name ends in 16 lowercase hexadecimal digits. These come close: my-own-copy-0001 has
  // 16 characters but not such digits, one has capitals, one has 15 digits, and the last two
  // belong to other saves.
  for (const std::string& name : kept) {
    std::ofstream(folder / name) << serialize({});
  }
  // This one fits the pattern for save.json exactly, so the next save must remove it together with
  // the draft of the killed child.
  std::ofstream(folder / ".save.json.velmora-draft-0123456789abcdef");

  saveGame({}, path);
  std::set<std::string> expected(kept.begin(), kept.end());
  expected.insert("save.json");
  EXPECT_EQ(namesIn(folder), expected);
}

TEST_F(SaveFile, ASecondCopyOfTheGameIsRefusedUntilTheFirstHasEndedHoweverItEnded) {
  const fs::path link = folder / "link.json";
  {
    SavedGame held(path);
    EXPECT_THAT([&] { SavedGame second(path); }, refused);
    EXPECT_NO_THROW(SavedGame{folder / "other.json"});
    // A hard link is the same game by another name, even to a save that has since replaced the first one.
    fs::create_hard_link(path, link);
    EXPECT_THAT([&] { SavedGame second(link); }, refused);
    held.save(played(1));
    // The save put a new file at path, so the old link still names the replaced one. It is made
    // again to test that the hold covers the new file too.
    fs::remove(link);
    fs::create_hard_link(path, link);
    EXPECT_THAT([&] { SavedGame second(link); }, refused);
  }
  EXPECT_NO_THROW(SavedGame{path});
  EXPECT_NO_THROW(SavedGame{link});

  // A copy that is killed holding it holds it no longer.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    close(ready[0]);
    // The child must never return into the test, or it would run the fixture's destructor and
    // delete the folder under its parent. Hence everything is caught, and _exit ends it without
    // cleanup.
    try {
      const SavedGame held(path);
      (void)!write(ready[1], "!", 1);
      pause();
    } catch (...) {
    }
    _exit(1);
  }
  close(ready[1]);  // So that the read ends if the holder ends without the game.
  pollfd told{ready[0], POLLIN, 0};
  char sent = 0;
  // Waits ten seconds at most. If the child ends without writing, poll still reports the closed
  // pipe but read returns 0, so holds is false.
  const bool holds = poll(&told, 1, 10'000) == 1 && read(ready[0], &sent, 1) == 1;
  if (holds) {
    EXPECT_THAT([&] { SavedGame second(path); }, refused);
  }
  kill(holder, SIGKILL);
  // kill returns before the process is gone; waiting for it ensures that its hold has ended before
  // the game is opened again. The ASSERT on holds comes after this, so a failure leaves no child
  // behind.
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  ASSERT_TRUE(holds) << "the other copy could not take the game";
  EXPECT_NO_THROW(SavedGame{path});
}

TEST_F(SaveFile, ASecondCopyReadsAndWritesNothing) {
  // What it would read first, and what it would make.
  std::ofstream(path) << "damaged";
  const fs::path unmade = folder / "unmade.json";
  for (const fs::path& held : {path, unmade}) {
    // SaveLock takes the hold without loading or creating the save. The second copy must then fail
    // with the refusal and not with a complaint about the damaged file, which shows that the lock
    // comes before the read.
    const SaveLock first(held);
    EXPECT_THAT([&] { SavedGame second(held); }, refused);
  }
  EXPECT_FALSE(fs::exists(unmade));
}

TEST(WriteAll, GoesOnAfterASignalAndAShortWriteAndStopsAtAFault) {
  // Static, because lambdas without captures can still reach such variables and keep count between
  // calls.
  static std::string written;
  static int calls = 0;
  // Each call is first interrupted, and then takes three bytes at most.
  const WriteCall interrupted = [](int, const void* data, std::size_t size) -> ssize_t {
    if (++calls % 2 == 1) {
      errno = EINTR;
      return -1;
    }
    const std::size_t taken = std::min<std::size_t>(size, 3);
    written.append(static_cast<const char*>(data), taken);
    return static_cast<ssize_t>(taken);
  };
  // The 12 characters go out in four pieces of three, each after one interrupted call, so eight
  // calls in all.
  EXPECT_EQ(writeAll(-1, "a saved game", interrupted), std::error_code());
  EXPECT_EQ(written, "a saved game");

  const WriteCall full = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  // Comparing two error codes compares their categories too, so writeAll has to report in the
  // generic category and not only with the right number.
  EXPECT_EQ(writeAll(-1, "a saved game", full), std::make_error_code(std::errc::no_space_on_device));

  // A write that takes nothing, and would take nothing forever.
  static int nothings = 0;
  const WriteCall stuck = [](int, const void*, std::size_t) -> ssize_t {
    // A loop that kept retrying would end here after 100 calls with a different error, so the test
    // fails instead of hanging.
    if (++nothings > 100) {
      errno = ENOSPC;
      return -1;
    }
    return 0;
  };
  EXPECT_EQ(writeAll(-1, "a saved game", stuck), std::make_error_code(std::errc::io_error));
}

TEST_F(SaveFile, DamageIsAnErrorAndNeverANewGame) {
  const std::string sound = serialize({});
  // An empty file, JSON that is not an object, a file cut off halfway, and nesting deep enough to
  // exhaust the stack of a parser that recurses.
  std::vector<std::string> texts = {"", "[]", sound.substr(0, sound.size() / 2), std::string(100'000, '[')};
  for (const char* patch : {
           R"({"format": 2})",
           R"({"format": 1.0})",
           R"({"cash": null})",
           R"({"cash": 1.5})",
           R"({"cash": 1e300})",
           R"({"diamonds": -1})",
           R"({"diamonds": 1000000000001})",
           R"({"diamonds": 9223372036854775807})",
           R"({"diamonds": 18446744073709551615})",
           R"({"player": {"name": "\u001b[2J"}})",
           R"({"player": {"type": "AGENT"}})",
           R"({"player": {"gender": "OTHER"}})",
           R"({"friends": [7]})",
           R"({"friends": [{"name": "Kit", "referenceName": "", "gender": "MALE", "type": "WIZARD"}]})",
           R"({"slotHolders": {"prim_0002_pitch_9": [0]}})",
           R"({"slotHolders": {"prim_0002_pitch_9": [-1]}})",
           R"({"friends": [{"name": "Kit", "referenceName": "", "gender": "MALE", "type": "DIRECTOR"}],
               "slotHolders": {"prim_0002_pitch_9": [1, 1, 1]}})",
           R"({"properties": [["a", "b"]]})",
           R"({"resumePoint": "tutorial_19"})",
           R"({"finishedSteps": "tutorial_1"})",
           R"({"bonusDeadlines": {"prim_0002_pitch_5": "soon"}})",
           R"({"bonusDeadlines": {"prim_0002_pitch_5": -9223372036854775808}})",
           R"({"bonusDeadlines": {"prim_0002_pitch_5": 18446744073709551615}})",
           R"({"bonusDeadlines": {"prim_0002_pitch_5": 1798526281.5}})",
           R"({"bonusDeadlines": {"prim_0002_pitch_5": 1e300}})",
           R"({"bonusDeadlines": [1798526281]})",
           R"({"collectedInTime": {"prim_0002_pitch_5": 1}})",
           R"({"collectedInTime": [true]})",
       }) {
    auto saved = nlohmann::json::parse(sound);
    // A merge patch replaces single keys inside objects, replaces arrays whole and removes a key
    // whose value is null, so {"cash": null} tests a save without cash. Each text thus differs
    // from a sound save only in what its patch names.
    saved.merge_patch(nlohmann::json::parse(patch));
    texts.push_back(saved.dump());
  }
  for (const std::string& text : texts) {
    std::ofstream(path) << text;
    EXPECT_THAT([&] { loadGame(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("is damaged")))
        << text.substr(0, 400);
  }
}

TEST_F(SaveFile, APathThatCannotHoldAGameIsAnError) {
  std::ofstream(path) << "a file, not a folder";
  EXPECT_THAT([&] { saveGame({}, path / "save.json"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
  // A folder must be reported as unreadable, not as a damaged game.
  EXPECT_THAT([&] { loadGame(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot read")));
}

}  // namespace
}  // namespace host::terminal
