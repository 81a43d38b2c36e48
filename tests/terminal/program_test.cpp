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
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Ran {
  std::string shown;  // Both outputs, as a terminal would show them.
  int status = -1;
};

/// Runs the program with no input, by the name in `arguments[0]`, for 30 seconds at most.
Ran run(std::vector<std::string> arguments) {
  int output[2];
  if (pipe(output) != 0) {
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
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
  Ran ran;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (char buffer[4096];;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{output[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1) {
      ADD_FAILURE() << "The program did not end in time.";
      kill(child, SIGKILL);
      break;
    }
    const ssize_t got = read(output[0], buffer, sizeof buffer);
    if (got <= 0) {
      break;
    }
    ran.shown.append(buffer, static_cast<std::size_t>(got));
  }
  close(output[0]);
  waitpid(child, &ran.status, 0);
  return ran;
}

TEST(Program, NamesTheCommandThatWasRun) {
  const std::string help = run({"./play", "--help"}).shown;
  EXPECT_THAT(help, HasSubstr("Usage: ./play"));
  EXPECT_THAT(help, HasSubstr("\n  ./play --list                            list the modules"));
  EXPECT_THAT(help, HasSubstr("\n  ./play tutorial_start tutorial_warp_11   jump into the tutorial"));
  EXPECT_THAT(help, testing::Not(HasSubstr("velmora ")));

  EXPECT_THAT(run({"./play", "prim_0001_brunch", "no_such_scene"}).shown,
              HasSubstr("./play: Unknown scene: no_such_scene. './play prim_0001_brunch' lists them."));
  EXPECT_THAT(run({"./play", "prim_0001"}).shown, testing::EndsWith("? './play --list' lists them all.\n"));
  EXPECT_THAT(run({"/opt/games/velmora", "--help"}).shown, HasSubstr("\n  /opt/games/velmora --list   "));
}

TEST(Program, StartsAGameInANewFolderAndRefusesAFolder) {
  const fs::path folder = fs::path(testing::TempDir()) / ("velmora-program-" + std::to_string(getpid()));
  const Ran first = run({"velmora", "--save", (folder / "new/save.json").string()});
  EXPECT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0) << first.shown;
  EXPECT_TRUE(fs::is_regular_file(folder / "new/save.json"));

  const Ran refused = run({"velmora", "--save", (folder / "other/").string()});
  EXPECT_THAT(refused.shown, HasSubstr("names no file"));
  EXPECT_FALSE(WIFEXITED(refused.status) && WEXITSTATUS(refused.status) == 0);
  EXPECT_FALSE(fs::exists(folder / "other"));
  fs::remove_all(folder);
}

}  // namespace
