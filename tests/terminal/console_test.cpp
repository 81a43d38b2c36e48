#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <future>
#include <sstream>
#include <thread>

#include "host/terminal/keyboard.h"
#include "host/terminal/screen.h"

namespace host::terminal {
namespace {

std::string printed(std::string_view text, std::size_t width, bool color) {
  std::ostringstream out;
  Screen(
      out, [=] { return width; }, color)
      .print(text, Style::PLAIN, "> ");
  return out.str();
}

TEST(Screen, WrapsWordsUnderTheLead) {
  EXPECT_EQ(printed("één twee drie\nvier onafbreekbaar", 10, false), "> één twee\n  drie\n  vier\n  onafbreekbaar\n");
  EXPECT_EQ(printed("a b", 0, false), "> a\n  b\n");
}

TEST(Screen, EmphasisCarriesOverARowAndNeedsNoColor) {
  EXPECT_EQ(printed("~so long~", 6, false), "> *so\n  long*\n");
  EXPECT_THAT(printed("~so long~", 6, true), testing::HasSubstr("\x1b[1;4mlong\x1b[0m"));
}

TEST(LineKeyboard, AsksAgainUntilAnAnswerATimeOutOrTheEnd) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const auto type = [&](std::string_view text) { ASSERT_EQ(write(ends[1], text.data(), text.size()), ssize(text)); };
  std::ostringstream prompts;
  const auto keyboard = lineKeyboard(ends[0], prompts);

  type("\n0\n13\n2x\n-1\n99999999999999999999999\n 12\r\n");
  EXPECT_EQ(keyboard->pick(12, {}), 11u);
  EXPECT_EQ(keyboard->pick(2, 0), std::nullopt);

  type("q\nq\n2");
  close(ends[1]);
  EXPECT_THROW(keyboard->readLine(), Quit);  // A name question too: nobody is called q.
  EXPECT_THROW(keyboard->pause(), Quit);
  EXPECT_EQ(keyboard->pick(2, 5), 1u);
  EXPECT_THROW(keyboard->pause(), Quit);
  close(ends[0]);
}

/// Whether `wait` throws Quit within a second, on a thread of its own. One that goes on waiting is ended by `release`,
/// so that the test fails rather than hangs.
bool quitsAtOnce(const std::function<void()>& wait, const std::function<void()>& release) {
  auto waiting = std::async(std::launch::async, [&] {
    try {
      wait();
    } catch (const Quit&) {
      return true;
    }
    return false;
  });
  const bool endedInTime = waiting.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
  release();
  return endedInTime && waiting.get();
}

TEST(LineKeyboard, ARunOfTheSameWrongAnswerIsGivenThePromptAgainOnce) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::ostringstream prompts;
  const auto keyboard = lineKeyboard(ends[0], prompts);
  const auto answer = [&](std::string_view lines) {
    prompts.str("");
    EXPECT_EQ(write(ends[1], lines.data(), lines.size()), ssize(lines));
    return keyboard->pick(2, {});
  };

  // An empty line held down, then x twice and empty lines again.
  EXPECT_EQ(answer("\n\n\n\n\nx\nx\n\n\n2\n"), 1U);
  EXPECT_EQ(prompts.str(), "Choose 1-2:\nChoose 1-2:\nChoose 1-2:\nChoose 1-2:\n");
  // Each menu tells its own first wrong answer.
  EXPECT_EQ(answer("\n1\n"), 0U);
  EXPECT_EQ(prompts.str(), "Choose 1-2:\nChoose 1-2:\n");
  EXPECT_EQ(answer("1\n"), 0U);
  EXPECT_EQ(prompts.str(), "Choose 1-2:\n");
  close(ends[0]);
  close(ends[1]);
}

TEST(LineKeyboard, APromptGivenAgainNamesTheTimeThatIsLeft) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::ostringstream prompts;
  const auto keyboard = lineKeyboard(ends[0], prompts);
  std::thread typist([input = ends[1]] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(write(input, "x\n1\n", 4), 4);
  });
  EXPECT_EQ(keyboard->pick(2, 10), 0U);
  typist.join();
  EXPECT_THAT(prompts.str(),
              testing::MatchesRegex("Choose 1-2 within 10 seconds:\nChoose 1-2 within [1-9] seconds?:\n"));
  close(ends[0]);
  close(ends[1]);
}

TEST(LineKeyboard, CtrlCPressedWhileTheGameIsBusyQuitsAtTheNextWaitWhetherOrNotALineIsWaiting) {
  for (const std::string_view typed : {"1\n", ""}) {
    SCOPED_TRACE(typed);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::ostringstream prompts;
    const auto keyboard = lineKeyboard(ends[0], prompts);
    ASSERT_EQ(write(ends[1], typed.data(), typed.size()), ssize(typed));
    std::raise(SIGINT);  // Handled at once: nothing waits for the player yet.
    EXPECT_TRUE(quitsAtOnce([&] { keyboard->pick(2, {}); }, [&] { close(ends[1]); }));
    close(ends[0]);
  }
}

TEST(LineKeyboard, CtrlCJustBeforeAWaitOnAnEmptyPipeEndsItAtOnce) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::ostringstream prompts;
  const auto keyboard = lineKeyboard(ends[0], prompts);
  EXPECT_TRUE(quitsAtOnce(
      [&] {
        // Held back until the wait begins, as if it came between the look at the flag and the wait.
        sigset_t interrupt;
        sigemptyset(&interrupt);
        sigaddset(&interrupt, SIGINT);
        pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
        std::raise(SIGINT);
        keyboard->pick(2, {});
      },
      [&] { close(ends[1]); }));
  close(ends[0]);
}

TEST(LineKeyboard, CtrlCSendsNothingOfAHalfTypedLine) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::ostringstream prompts;
  const auto keyboard = lineKeyboard(ends[0], prompts);
  ASSERT_EQ(write(ends[1], "2", 1), 1);
  const pthread_t waiting = pthread_self();
  // Ctrl-C once the keyboard has taken the "2" out of the pipe, and so holds it as half a line.
  std::thread presser([waiting, input = ends[0]] {
    for (int unread = 1; ioctl(input, FIONREAD, &unread) == 0 && unread > 0;) {
      std::this_thread::yield();
    }
    pthread_kill(waiting, SIGINT);
  });
  EXPECT_THROW(keyboard->pick(2, {}), Quit);
  presser.join();
  close(ends[0]);
  close(ends[1]);
}

/// A terminal that the test types into, as a player would.
class PseudoTerminal : public testing::Test {
 protected:
  void SetUp() override {
    main_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(main_, 0);
    ASSERT_EQ(grantpt(main_), 0);
    ASSERT_EQ(unlockpt(main_), 0);
    side_ = open(ptsname(main_), O_RDWR | O_NOCTTY);
    ASSERT_GE(side_, 0);
  }

  void TearDown() override {
    close(side_);
    close(main_);
  }

  void type(std::string_view keys) const { ASSERT_EQ(write(main_, keys.data(), keys.size()), ssize(keys)); }

  /// What the terminal holds for the program to read: in whole lines while it reads lines.
  int unread() const {
    int count = 0;
    return ioctl(side_, FIONREAD, &count) == 0 ? count : -1;
  }

  bool readsLines() const {
    termios mode{};
    tcgetattr(side_, &mode);
    return (mode.c_lflag & ICANON) != 0;
  }

  int main_ = -1;
  int side_ = -1;
  std::ostringstream shown;
};

bool untilWithinASecond(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) {
      return false;
    }
    std::this_thread::yield();
  }
  return true;
}

std::size_t timesIn(std::string_view text, std::string_view part) {
  std::size_t times = 0;
  for (std::size_t at = 0; (at = text.find(part, at)) != std::string_view::npos; at += part.size()) {
    ++times;
  }
  return times;
}

TEST_F(PseudoTerminal, AStrayKeyAtAPauseIsToldWhatGoesOnOnceForARunOfIt) {
  constexpr std::string_view TOLD = "  Enter or Space goes on, q quits.\n";
  const auto keyboard = terminalKeyboard(side_, shown);
  type("xx2x ");
  keyboard->pause();
  EXPECT_EQ(timesIn(shown.str(), TOLD), 3U);
  type("\n");
  keyboard->pause();
  EXPECT_EQ(timesIn(shown.str(), TOLD), 3U);
  type("x\r");
  keyboard->pause();
  EXPECT_EQ(timesIn(shown.str(), TOLD), 4U);
}

TEST_F(PseudoTerminal, AKeyThatNamesNoEntryIsToldWhatToPressOnceForARunOfIt) {
  const auto keyboard = terminalKeyboard(side_, shown);
  type("x\n31");
  EXPECT_EQ(keyboard->pick(2, {}), 0U);
  EXPECT_EQ(timesIn(shown.str(), "  Choose 1-2.\n"), 3U);

  // Enter typed ahead seven times, then x twice and Enter again.
  type("\n\n\n\n\n\n\nxx\n2");
  EXPECT_EQ(keyboard->pick(3, {}), 1U);
  EXPECT_EQ(timesIn(shown.str(), "  Choose 1-3.\n"), 3U);

  type("20\n\n\n12\n");
  EXPECT_EQ(keyboard->pick(12, {}), 11U);
  EXPECT_EQ(timesIn(shown.str(), "  Choose 1-12, then Enter.\n"), 1U);
}

TEST_F(PseudoTerminal, ATimedMenuCountsDownAndRunsOutWithoutTakingATickForAKey) {
  const auto keyboard = terminalKeyboard(side_, shown);
  const auto start = std::chrono::steady_clock::now();
  auto answer = std::async(std::launch::async, [&] { return keyboard->pick(3, 2); });
  const bool ranOut = answer.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
  if (!ranOut) {
    type("1");  // Ends a wait that the time limit did not.
  }
  EXPECT_TRUE(ranOut);
  EXPECT_EQ(answer.get(), std::nullopt);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
  const std::string text = shown.str();
  EXPECT_LT(text.find("Choose 1-3 [2s]: "), text.find("Choose 1-3 [1s]: "));
  EXPECT_EQ(text.find("[1s]"), text.rfind("[1s]"));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("Choose 1-3.")));

  type("2");
  EXPECT_EQ(keyboard->pick(3, 5), 1U);
}

TEST_F(PseudoTerminal, ACountdownTickIsNoKeyBetweenTwoOfTheSameStrayKeys) {
  const auto keyboard = terminalKeyboard(side_, shown);
  std::thread typist([this] {
    type("x");
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));  // The countdown goes from 5s to 4s.
    type("x1");
  });
  EXPECT_EQ(keyboard->pick(3, 5), 0U);
  typist.join();
  EXPECT_EQ(timesIn(shown.str(), "  Choose 1-3.\n"), 1U);
  EXPECT_THAT(shown.str(), testing::HasSubstr("Choose 1-3 [4s]: "));
}

TEST_F(PseudoTerminal, AnUnexpectedQuestionThrowsAwayWhatWasTypedAhead) {
  const auto keyboard = terminalKeyboard(side_, shown);
  type("2");
  // Dropped only once the terminal has it.
  for (int unread = 0; ioctl(side_, FIONREAD, &unread) == 0 && unread == 0;) {
    std::this_thread::yield();
  }
  keyboard->dropTypedAhead();
  type("1");
  EXPECT_EQ(keyboard->pick(2, {}), 0U);
}

TEST_F(PseudoTerminal, LinesTypedAheadAreThrownAwayWhenTheOutputIsNotTheTerminal) {
  const auto keyboard = lineKeyboard(side_, shown);
  type("2\n");
  ASSERT_TRUE(untilWithinASecond([&] { return unread() > 0; }));
  keyboard->dropTypedAhead();
  type("1\n");
  EXPECT_EQ(keyboard->pick(2, {}), 0U);

  type("Sam\n");
  ASSERT_TRUE(untilWithinASecond([&] { return unread() > 0; }));
  auto name = std::async(std::launch::async, [&] { return keyboard->readLine(); });
  // The question is asked once what was typed ahead is gone.
  EXPECT_TRUE(untilWithinASecond([&] { return unread() == 0; }));
  type("Robin\n");
  EXPECT_EQ(name.get(), "Robin");
  EXPECT_TRUE(readsLines());
}

TEST_F(PseudoTerminal, ATextQuestionThrowsAwayWhatWasTypedAhead) {
  const auto keyboard = terminalKeyboard(side_, shown);
  type("12");
  EXPECT_EQ(keyboard->pick(2, {}), 0U);
  auto name = std::async(std::launch::async, [&] { return keyboard->readLine(); });
  // The question is asked once the terminal reads whole lines again.
  while (!readsLines()) {
    std::this_thread::yield();
  }
  type("Robin\n");
  EXPECT_EQ(name.get(), "Robin");
  EXPECT_FALSE(readsLines());
}

// A player cannot be called "q": q quits at the name question as at every other.
TEST_F(PseudoTerminal, QAtATextQuestionQuits) {
  const auto keyboard = terminalKeyboard(side_, shown);
  auto name = std::async(std::launch::async, [&] { return keyboard->readLine(); });
  ASSERT_TRUE(untilWithinASecond([&] { return readsLines(); }));
  type("q\n");
  EXPECT_THROW(name.get(), Quit);
  EXPECT_FALSE(readsLines());
}

}  // namespace
}  // namespace host::terminal
