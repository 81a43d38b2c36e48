#include "host/terminal/keyboard.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace host::terminal {
namespace {

using Clock = std::chrono::steady_clock;
using Deadline = std::optional<Clock::time_point>;
using std::chrono::ceil;

Deadline deadlineIn(std::optional<int> seconds) {
  return seconds ? Deadline(Clock::now() + std::chrono::seconds(*seconds)) : std::nullopt;
}

// Set by Ctrl-C, which quits as q does once the program waits for the player.
volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
  interrupted = 1;
}

void quitOnInterrupt() {
  interrupted = 0;
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

/// Waits for the input as poll does, and throws Quit on Ctrl-C. Ctrl-C is held back from the look at the flag until the
/// wait lets it in, so that one pressed between the two still ends the wait.
int waitFor(int input, Deadline deadline) {
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigset_t outside;
  pthread_sigmask(SIG_BLOCK, &interrupt, &outside);
  sigset_t during = outside;
  sigdelset(&during, SIGINT);
  timespec left{};
  if (deadline) {
    const auto wait = std::max(*deadline - Clock::now(), Clock::duration::zero());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(wait);
    left = {static_cast<std::time_t>(seconds.count()),
            static_cast<long>(std::chrono::nanoseconds(wait - seconds).count())};
  }
  pollfd watched{input, POLLIN, 0};
  const int ready = interrupted ? -1 : ppoll(&watched, 1, deadline ? &left : nullptr, &during);
  const int cause = errno;
  pthread_sigmask(SIG_SETMASK, &outside, nullptr);
  if (interrupted) {
    throw Quit{};
  }
  errno = cause;
  return ready;
}

/// Nothing if the deadline passes first. Throws Quit at the end of the input or on Ctrl-C.
std::optional<char> readByte(int input, Deadline deadline) {
  for (;;) {
    const int ready = waitFor(input, deadline);
    if (ready == 0) {
      return std::nullopt;
    }
    char byte = 0;
    const ssize_t count = ready < 0 ? -1 : read(input, &byte, 1);
    if (count == 1) {
      return byte;
    }
    if (count == 0 || errno != EINTR) {
      throw Quit{};
    }
  }
}

std::string trimmed(std::string text) {
  constexpr std::string_view BLANKS = " \t\r";
  text.erase(text.find_last_not_of(BLANKS) + 1);
  return text.erase(0, text.find_first_not_of(BLANKS));
}

/// Nothing if the deadline passes first. The input's last line needs no line break.
std::optional<std::string> readLineFrom(int input, Deadline deadline) {
  std::string line;
  try {
    for (std::optional<char> byte; (byte = readByte(input, deadline)) != '\n'; line += *byte) {
      if (!byte) {
        return std::nullopt;
      }
    }
  } catch (const Quit&) {
    // The end of the input ends its last line, but Ctrl-C sends nothing of what was typed.
    if (line.empty() || interrupted) {
      throw;
    }
  }
  return trimmed(line);
}

bool isQuit(std::string_view line) {
  return line == "q" || line == "Q";
}

std::optional<std::size_t> entryIndex(std::string_view answer, std::size_t count) {
  std::size_t number = 0;
  const auto [stop, failure] = std::from_chars(answer.data(), answer.data() + answer.size(), number);
  const bool valid = failure == std::errc{} && stop == answer.data() + answer.size() && number >= 1 && number <= count;
  return valid ? std::optional(number - 1) : std::nullopt;
}

std::string choicePrompt(std::size_t count) {
  return count == 1 ? "Choose 1" : "Choose 1-" + std::to_string(count);
}

class LineKeyboard final : public Keyboard {
 public:
  LineKeyboard(int input, std::ostream& out) : input_(input), terminal_(isatty(input) == 1), out_(out) {
    quitOnInterrupt();
  }

  void pause() override { command({}); }

  std::optional<std::size_t> pick(std::size_t count, std::optional<int> seconds) override {
    const Deadline deadline = deadlineIn(seconds);
    out_ << prompt(count, deadline);
    // A run of the same wrong answer, such as a stream of empty lines, is told the prompt again once.
    std::optional<std::string> last;
    for (;;) {
      const auto answer = command(deadline);
      if (!answer) {
        return std::nullopt;
      }
      if (const auto index = entryIndex(*answer, count)) {
        return index;
      }
      if (answer != std::exchange(last, answer)) {
        out_ << prompt(count, deadline);
      }
    }
  }

  std::string readLine() override {
    dropTypedAhead();
    return *command({});
  }

  // What is piped in was written for the questions in their order, but lines typed on a terminal were typed ahead,
  // even when the game's output goes elsewhere.
  void dropTypedAhead() override {
    if (terminal_) {
      tcflush(input_, TCIFLUSH);
    }
  }

 private:
  /// Names the time that is left, in whole seconds rounded up, as in "Choose 1-4 within 3 seconds:".
  static std::string prompt(std::size_t count, Deadline deadline) {
    std::string text = choicePrompt(count);
    if (deadline) {
      const auto left = std::max<std::int64_t>(1, ceil<std::chrono::seconds>(*deadline - Clock::now()).count());
      text += " within " + std::to_string(left) + (left == 1 ? " second" : " seconds");
    }
    return text + ":\n";
  }

  std::optional<std::string> command(Deadline deadline) {
    out_.flush();
    auto line = readLineFrom(input_, deadline);
    if (isQuit(line.value_or(""))) {
      throw Quit{};
    }
    return line;
  }

  int input_;
  bool terminal_;
  std::ostream& out_;
};

// Where a signal handler can reach them.
int terminalInput = STDIN_FILENO;
termios originalMode;
termios keyMode;

void setMode(const termios& mode, int when = TCSANOW) {
  tcsetattr(terminalInput, when, &mode);
}

/// Lets the signal take its usual course with the terminal as it was. Only a suspended program gets past that.
void onSignal(int number) {
  termios current;
  tcgetattr(terminalInput, &current);
  setMode(originalMode);
  std::signal(number, SIG_DFL);
  sigset_t self;
  sigemptyset(&self);
  sigaddset(&self, number);
  sigprocmask(SIG_UNBLOCK, &self, nullptr);
  std::raise(number);
  std::signal(number, onSignal);
  setMode(current);
}

class TerminalKeyboard final : public Keyboard {
 public:
  TerminalKeyboard(int input, std::ostream& out) : out_(out) {
    terminalInput = input;
    tcgetattr(terminalInput, &originalMode);
    keyMode = originalMode;
    keyMode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    keyMode.c_cc[VMIN] = 1;
    keyMode.c_cc[VTIME] = 0;
    for (const int number : {SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
      std::signal(number, onSignal);
    }
    quitOnInterrupt();
    setMode(keyMode);
  }

  ~TerminalKeyboard() override { setMode(originalMode); }

  void pause() override {
    // A stray key is told what goes on, once for a run of it, as a menu tells what to press.
    for (char last = 0;;) {
      const char key = *readKey("  >", {});
      if (goesOn(key)) {
        return;
      }
      if (key != std::exchange(last, key)) {
        out_ << "  Enter or Space goes on, q quits.\n";
      }
    }
  }

  std::optional<std::size_t> pick(std::size_t count, std::optional<int> seconds) override {
    const Deadline deadline = deadlineIn(seconds);
    const bool oneKey = count <= 9;
    std::string typed;
    // Enter held down, or typed ahead, is told what to press once, and not once for every key.
    char last = 0;  // The key before this one; none is 0.
    for (;;) {
      std::string prompt = choicePrompt(count) + (oneKey ? "" : ", then Enter");
      Deadline nextTick;
      if (deadline) {
        const auto left = ceil<std::chrono::seconds>(*deadline - Clock::now());
        if (left.count() <= 0) {
          return std::nullopt;
        }
        prompt += " [" + std::to_string(left.count()) + "s]";
        nextTick = *deadline - left + std::chrono::seconds(1);
      }
      const std::optional<char> key = readKey(prompt + ": " + typed, nextTick);
      if (!key) {
        continue;  // The countdown ticks.
      }
      if (*key >= '0' && *key <= '9' && typed.size() < 3) {
        typed += *key;
      } else if ((*key == '\b' || *key == '\x7f') && !typed.empty()) {
        typed.pop_back();
      }
      const bool repeated = *key == std::exchange(last, *key);
      if (oneKey || goesOn(*key)) {
        if (const auto index = entryIndex(typed, count)) {
          return index;
        }
        typed.clear();
        if (!repeated) {
          out_ << "  " << choicePrompt(count) << (oneKey ? "." : ", then Enter.") << '\n';
        }
      }
    }
  }

  std::string readLine() override {
    // What was typed before the question appeared was meant for something else.
    dropTypedAhead();
    setMode(originalMode);
    out_ << "  > " << std::flush;
    std::string line = *readLineFrom(terminalInput, {});
    setMode(keyMode);
    if (isQuit(line)) {
      throw Quit{};
    }
    return line;
  }

  void dropTypedAhead() override { tcflush(terminalInput, TCIFLUSH); }

 private:
  static bool goesOn(char key) { return key == '\n' || key == '\r' || key == ' '; }

  /// Shows the prompt only while it waits.
  std::optional<char> readKey(const std::string& prompt, Deadline deadline) {
    out_ << prompt << std::flush;
    std::optional<char> key;
    try {
      key = readByte(terminalInput, deadline);
    } catch (const Quit&) {
      out_ << "\r\x1b[K";
      throw;
    }
    out_ << "\r\x1b[K";
    if (key == 'q' || key == 'Q' || key == static_cast<char>(originalMode.c_cc[VEOF])) {
      throw Quit{};
    }
    // A function key arrives as an escape and more, which may hold digits.
    while (key == '\x1b' && readByte(terminalInput, Clock::now())) {
    }
    return key;
  }

  std::ostream& out_;
};

}  // namespace

std::unique_ptr<Keyboard> terminalKeyboard(int input, std::ostream& out) {
  return std::make_unique<TerminalKeyboard>(input, out);
}

std::unique_ptr<Keyboard> lineKeyboard(int input, std::ostream& out) {
  return std::make_unique<LineKeyboard>(input, out);
}

}  // namespace host::terminal
