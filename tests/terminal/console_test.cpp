#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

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
  EXPECT_EQ(keyboard->readLine(), "q");
  EXPECT_THROW(keyboard->pause(), Quit);
  EXPECT_EQ(keyboard->pick(2, 5), 1u);
  EXPECT_THROW(keyboard->pause(), Quit);
  close(ends[0]);
}

}  // namespace
}  // namespace host::terminal
