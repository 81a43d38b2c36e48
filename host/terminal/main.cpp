#include <sys/ioctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>

#include "host/modules.h"
#include "host/terminal/campaign.h"
#include "host/terminal/save_file.h"
#include "scenes/catalogue.h"

namespace host::terminal {
namespace {

struct Options {
  std::string module;
  std::string scene;
  std::string save;
  std::uint32_t seed = std::random_device()();
  bool list = false;
};

constexpr std::string_view HELP_FOOTER =
    R"(Keys: Enter or Space goes on, a number chooses, q or Ctrl-C quits. Piped input gives one line for each.
A key that neither goes on nor chooses is told what to press, once for a run of the same key; a piped
line that chooses nothing gets the prompt again, once for a run of the same line.
Some choices have a time limit: in a terminal their prompt counts the seconds down, as in
"Choose 1-3 [3s]"; with piped input it names the limit, as in "Choose 1-4 within 3 seconds:". When it
runs out the scene goes on without your answer.
Time bonuses: a few quest steps announce one after their intro. It is won if you collect the step (its
outro starts) within the time that the Quest Log shows as left, and missed after; the offer to collect
names the time of day that it runs out at, and collecting says whether it was won. The time goes on
while the game is closed, and is never more than the step's window, even if the clock goes back.
The game is saved after every scene. If it cannot be, you can try again or quit; keys typed ahead on a
terminal are thrown away before that question, even when the output goes to a pipe. A restart in the
tutorial begins its step again, and says so. Only
one copy of the game at a time plays a saved game. NO_COLOR turns the colors off.

Examples:
  velmora                                   play, or go on playing
  velmora --list                            list the modules, with their titles
  velmora prim_0001_brunch                  list the scenes of chapter 1
  velmora prim_0001_brunch inter_meeting    play one of them
  velmora tutorial_start tutorial_warp_11   jump into the tutorial
A module is a file in a folder of scenes/.)";

std::size_t screenWidth() {
  constexpr std::size_t USUAL = 80;
  constexpr std::size_t WIDEST = 100;  // Longer rows are hard to read.
  winsize window{};
  const bool known = ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_col > 0;
  return std::min(known ? window.ws_col : USUAL, WIDEST);
}

std::string_view environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void play(const Options& options) {
  const bool scratch = !options.module.empty();
  Game game;
  Campaign::Save save = [](const Game&) {};
  std::filesystem::path path;
  std::optional<SaveLock> lock;  // Held until the game ends.
  if (!scratch) {
    path = options.save.empty() ? defaultSavePath() : std::filesystem::path(options.save);
    lock.emplace(path);
    game = loadGame(path);
    save = [&path](const Game& played) { saveGame(played, path); };
    save(game);  // If that cannot be done, now is the time to hear of it.
  }

  const bool terminal = isatty(STDOUT_FILENO) && environmentVariable("TERM") != "dumb";
  const bool singleKeys = terminal && isatty(STDIN_FILENO);
  Screen screen(std::cout, screenWidth, terminal && environmentVariable("NO_COLOR").empty());
  const auto keyboard = singleKeys ? terminalKeyboard(STDIN_FILENO, std::cout) : lineKeyboard(STDIN_FILENO, std::cout);
  screen.print("=== Velmora U ===", Style::HEADING);
  screen.print("Enter goes on, a number chooses, q quits. A choice with a time limit says how long you have.",
               Style::NOTICE);

  Campaign campaign(std::move(game), save, screen, *keyboard, options.seed);
  try {
    scratch ? campaign.playScene(options.module, options.scene) : campaign.play();
  } catch (const Quit&) {
    if (scratch) {
      return;
    }
    screen.blankLine();
    if (campaign.unsaved()) {
      screen.print(
          "Your game is not saved since its last save that worked; " + literal(path.string()) + " holds it as of then.",
          Style::NOTICE);
    } else {
      screen.print("Your game is saved up to the last finished scene, in " + literal(path.string()), Style::NOTICE);
    }
  }
}

void run(const Options& options) {
  if (options.list) {
    for (const scenes::Module& module : scenes::modules()) {
      std::cout << module.name << "  " << moduleTitle(module.name) << '\n';
    }
  } else if (!options.module.empty() && options.scene.empty()) {
    for (const std::string_view scene : scenesOf(options.module)) {
      std::cout << scene << '\n';
    }
  } else if (!options.module.empty() && !hasScene(options.module, options.scene)) {
    throw std::invalid_argument("Unknown scene: " + options.scene + ". 'velmora " + options.module + "' lists them.");
  } else {
    play(options);
  }
}

}  // namespace
}  // namespace host::terminal

int main(int argc, char** argv) {
  host::terminal::Options options;
  CLI::App app("Plays the story of Velmora U in a terminal.", "velmora");
  app.add_option("MODULE", options.module, "List this module's scenes");
  app.add_option("SCENE", options.scene, "Play this scene of it on a scratch game, leaving the saved game alone");
  app.add_option("--save", options.save, "The saved game (default: $XDG_DATA_HOME/velmora/save.json)")
      ->type_name("FILE");
  app.add_option("--seed", options.seed, "Fix the random source")->type_name("N");
  app.add_flag("--list", options.list, "List the modules, with their titles");
  app.footer(std::string(host::terminal::HELP_FOOTER));
  CLI11_PARSE(app, argc, argv);

  try {
    host::terminal::run(options);
  } catch (const std::exception& failure) {
    std::cout.flush();
    std::cerr << "velmora: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
