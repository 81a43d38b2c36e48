/*
 * Turns the command line into one of three things: a list of modules, a list of a module's scenes,
 * or a game. main fills the Options, run refuses combinations that make no sense and chooses, and
 * play joins the save file, screen, keyboard and campaign for as long as the game lasts. Mistakes
 * travel as exceptions whose text main prints after the command's name before it exits with a
 * failure. Quitting is no mistake: play catches it and says what has been saved, and the program
 * ends in success.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <utility>

#include "host/modules.h"
#include "host/terminal/campaign.h"
#include "host/terminal/save_file.h"
#include "scenes/catalogue.h"

namespace host::terminal {
namespace {

struct Options {
  std::string command;  // As the player ran it, for the messages that show them a command.
  std::string module;
  std::string scene;
  std::optional<std::string> save;  // Nothing if --save is not given, as opposed to given empty.
  // Drawn as the Options are made, so it stands unless --seed replaces it.
  std::uint32_t seed = std::random_device()();
  bool list = false;
};

// The two prompts quoted here are those that the keyboards build, so a change to either wording
// has to be made here too.
constexpr std::string_view HELP_FOOTER =
    R"(Keys: Enter or Space goes on, a number chooses, q or Ctrl-C quits. Piped input or output gives a line for each.
A key that neither goes on nor chooses is told what to press, once for a run of the same key; a piped
line that chooses nothing gets the prompt again, once for a run of the same line.
Some choices have a time limit: in a terminal their prompt counts the seconds down, as in
"Choose 1-3 [3s]"; with piped input it names the limit, as in "Choose 1-4 within 3 seconds:", and what
is left of it when it is given again. When it runs out the scene goes on without your answer.
Time bonuses: a few quest steps announce one after their intro. It is won if you collect the step (its
outro starts) within the time that the Quest Log shows as left, and missed after; the offer to collect
names the time of day that it runs out at, and collecting says whether it was won. The time goes on
while the game is closed, and is never more than the step's window, even if the clock goes back.
The game is saved after every scene, as you collect a step, as a step of the tutorial begins, and as
a friend joins, so that a restart keeps them. If it cannot be, you can try again or quit; keys typed
ahead on a terminal are thrown away before that question, even when the output goes to a pipe. A
restart in the tutorial begins its step again, and says so. Only one copy of the game at a time plays a saved game.
--save names a file, not a folder; links to it are followed as the game starts, to a file not made yet
too, and changing them later changes nothing. NO_COLOR turns the colors off.)";

/// The help's end, with examples in the command's name as the player ran it.
std::string helpFooter(const std::string& command) {
  constexpr std::pair<std::string_view, std::string_view> EXAMPLES[] = {
      {"", "play, or go on playing"},
      {" --list", "list the modules, with their titles"},
      {" prim_0001_brunch", "list the scenes of chapter 1"},
      {" prim_0001_brunch inter_meeting", "play one of them"},
      {" tutorial_start tutorial_warp_11", "jump into the tutorial"}};
  std::size_t longest = 0;
  for (const auto& example : EXAMPLES) {
    longest = std::max(longest, example.first.size());
  }
  // An indent of 2, the longest call and a gap of 3. For the command "velmora" the longest
  // arguments take 32 characters, so the gists start after 2 + 7 + 32 + 3 = 44. No call is longer
  // than the column less 3, so the padding below cannot wrap around.
  const std::size_t column = 2 + command.size() + longest + 3;
  std::string footer = std::string(HELP_FOOTER) + "\n\nExamples:\n";
  for (const auto& [arguments, gist] : EXAMPLES) {
    std::string call = "  " + command + std::string(arguments);
    footer += call + std::string(column - call.size(), ' ') + std::string(gist) + '\n';
  }
  return footer + "A module is a file in a folder of scenes/.";
}

std::size_t screenWidth() {
  constexpr std::size_t USUAL = 80;
  constexpr std::size_t WIDEST = 100;  // Longer rows are hard to read.
  winsize window{};
  // The call fails when the output is no terminal, and some terminals report 0 columns; both get
  // the usual width. A window of 120 columns gives 100, one of 60 gives 60.
  const bool known = ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_col > 0;
  return std::min(known ? window.ws_col : USUAL, WIDEST);
}

// Unset and empty look the same to the callers, so an empty NO_COLOR leaves the colors on. The
// view points into the environment and holds until the variable is changed.
std::string_view environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void play(const Options& options) {
  // Naming a module makes it a scratch game: no save file is opened or locked, and saving does
  // nothing.
  const bool scratch = !options.module.empty();
  Game game;
  Campaign::Save save = [](const Game&) {};
  std::optional<SavedGame> saved;  // Locked until the game ends.
  bool started = false;            // Whether the file holds more than a new game.
  if (!scratch) {
    saved.emplace(options.save ? std::filesystem::path(*options.save) : defaultSavePath());
    game = saved->loaded();
    // Asked before the game is moved into the campaign, after which it can no longer be read here.
    started = !game.isNew();
    // Captures saved and started by reference, so both are declared ahead of the campaign and
    // outlive it. The flag is raised only after the save has returned, and is never lowered again,
    // so it speaks of what the file holds and not of what has been played.
    save = [&saved, &started](const Game& played) {
      saved->save(played);
      started = started || !played.isNew();
    };
  }

  const bool terminal = isatty(STDOUT_FILENO) && environmentVariable("TERM") != "dumb";
  // Single keys need a terminal at both ends: the keys are read from one, and the prompts are
  // wiped with escape codes on the other. Otherwise whole lines are read.
  const bool singleKeys = terminal && isatty(STDIN_FILENO);
  Screen screen(std::cout, screenWidth, terminal && environmentVariable("NO_COLOR").empty());
  // Owned here, so that an exception on its way to main first destroys the keyboard, which puts
  // the terminal back as it was before the message is printed.
  const auto keyboard = singleKeys ? terminalKeyboard(STDIN_FILENO, std::cout) : lineKeyboard(STDIN_FILENO, std::cout);
  screen.print("=== Velmora U ===", Style::HEADING);
  screen.print("Enter goes on, a number chooses, q quits. A choice with a time limit says how long you have.",
               Style::NOTICE);

  Campaign campaign(std::move(game), save, screen, *keyboard, options.seed);
  try {
    scratch ? campaign.playScene(options.module, options.scene) : campaign.play();
  } catch (const Quit&) {
    // Has to come before the messages below, which read the path from saved: a scratch game has
    // none.
    if (scratch) {
      return;
    }
    screen.blankLine();
    // Asked first, because a game can have been saved earlier and then fail to save; the promise
    // of the next branch would then be untrue.
    if (campaign.unsaved()) {
      screen.print("Your game is not saved since its last save that worked; " + literal(saved->path().string()) +
                       " holds it as of then.",
                   Style::NOTICE);
    } else if (started) {
      screen.print("Your game is saved up to the last finished scene, in " + literal(saved->path().string()),
                   Style::NOTICE);
    } else {
      screen.print("No scene is finished yet, so your game starts from the beginning next time. It is kept in " +
                       literal(saved->path().string()),
                   Style::NOTICE);
    }
  }
}

/// The scenes of the module, or a message that says how to list the modules.
std::vector<std::string_view> scenesOfModule(const Options& options) {
  try {
    return scenesOf(options.module);
  } catch (const std::invalid_argument& unknown) {
    // Only an unknown module's message gets the hint, as it cannot know the name that the program
    // was run by.
    throw std::invalid_argument(std::string(unknown.what()) + " '" + options.command + " --list' lists them all.");
  }
}

void run(const Options& options) {
  if (options.save && options.save->empty()) {
    throw std::invalid_argument("An empty --save names no file: name one, as in --save save.json.");
  }
  if (options.list && !options.module.empty()) {
    // Decides only the advice: a real module is answered with the command that lists its scenes,
    // any other word with the one that lists the modules.
    const bool known = std::ranges::any_of(scenes::modules(),
                                           [&](const scenes::Module& module) { return module.name == options.module; });
    throw std::invalid_argument(
        "--list lists the modules and takes " + std::string(options.scene.empty() ? "none" : "no module or scene") +
        (known ? ": '" + options.command + " " + options.module + "' lists the scenes of " + options.module + "."
               : ", and " + options.module + " is not a module: '" + options.command + " --list' lists them all."));
  }
  if (options.list) {
    for (const scenes::Module& module : scenes::modules()) {
      std::cout << module.name << "  " << moduleTitle(module.name) << '\n';
    }
  } else if (!options.module.empty() && options.scene.empty()) {
    // The scenes go out one to a line with nothing around them, so that a script can read them.
    for (const std::string_view scene : scenesOfModule(options)) {
      std::cout << scene << '\n';
    }
  } else if (!options.module.empty() && std::ranges::count(scenesOfModule(options), options.scene) == 0) {
    throw std::invalid_argument("Unknown scene: " + options.scene + ". '" + options.command + " " + options.module +
                                "' lists them.");
  } else {
    play(options);
  }
}

}  // namespace
}  // namespace host::terminal

int main(int argc, char** argv) {
  host::terminal::Options options;
  // ./play runs the program by the name that it was run by itself.
  options.command = argc > 0 && argv[0][0] != '\0' ? argv[0] : "velmora";
  CLI::App app("Plays the story of Velmora U in a terminal.", options.command);
  // Positional arguments are filled in the order in which they are added, so MODULE has to stay
  // ahead of SCENE.
  app.add_option("MODULE", options.module, "List this module's scenes");
  app.add_option("SCENE", options.scene, "Play this scene of it on a scratch game, leaving the saved game alone");
  app.add_option("--save", options.save, "The saved game (default: $XDG_DATA_HOME/velmora/save.json)")
      ->type_name("FILE");
  app.add_option("--seed", options.seed, "Fix the random source")->type_name("N");
  app.add_flag("--list", options.list, "List the modules, with their titles");
  app.footer(host::terminal::helpFooter(options.command));
  // Named as the program's other messages are, so that a script's log says which command was refused.
  app.failure_message([&options](const CLI::App* parsed, const CLI::Error& error) {
    return options.command + ": " + CLI::FailureMessage::simple(parsed, error);
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help is a success; every mistake on the command line fails as the program's own errors do.
    return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  try {
    host::terminal::run(options);
  } catch (const std::exception& failure) {
    // Brings out what was printed so far ahead of the error when both streams go to the same
    // place.
    std::cout.flush();
    std::cerr << options.command << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
