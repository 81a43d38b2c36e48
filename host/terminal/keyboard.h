#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace host::terminal {

/// Thrown out of any wait for the player when they quit or their input ends.
struct Quit {};

/// The player's side of the game.
class Keyboard {
 public:
  virtual ~Keyboard() = default;

  /// Waits until the player goes on.
  virtual void pause() = 0;

  /// Asks until the player names one of `count` entries, and gives its index from 0; nothing if the time runs out.
  virtual std::optional<std::size_t> pick(std::size_t count, std::optional<int> seconds) = 0;

  /// A line of text, such as a name. A line of q alone quits, as q does everywhere, so that nobody is called so.
  virtual std::string readLine() = 0;

  /// Throws away what was typed before now, ahead of a question that the player did not see coming.
  virtual void dropTypedAhead() = 0;
};

/// Reads single keys from the terminal on the file descriptor, and puts it back as it was when the program ends, even
/// by a signal. There is one at a time. Prompts go to `out`, and a key that neither goes on at a pause nor names an
/// entry is told what to press, once for a run of the same key. A question for a line of text throws away what was
/// typed before it.
std::unique_ptr<Keyboard> terminalKeyboard(int input, std::ostream& out);

/// Reads a line from the file descriptor for each pause and each answer; a line that names no entry is given the prompt
/// again, once for a run of the same line. What is piped in was written for the questions in their order, so none of
/// it is thrown away; what is typed on a terminal is, as by terminalKeyboard.
std::unique_ptr<Keyboard> lineKeyboard(int input, std::ostream& out);

// Both quit on Ctrl-C as on q: the next wait for the player throws Quit.

}  // namespace host::terminal
