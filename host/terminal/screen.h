#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace host::terminal {

enum class Style { PLAIN, NARRATION, SPEAKER, PLAYER, HEADING, NOTICE, REWARD };

/// Sets text: wrapped to the width, with the words between tildes emphasized.
class Screen {
 public:
  /// The width is asked for each text, since a window can be resized.
  Screen(std::ostream& out, std::function<std::size_t()> width, bool color)
      : out_(out), width_(std::move(width)), color_(color) {}

  /// `lead` stands before the first row, and the further rows are indented as far.
  void print(std::string_view text, Style style = Style::PLAIN, std::string_view lead = {});

  void blankLine();

 private:
  std::ostream& out_;
  std::function<std::size_t()> width_;
  bool color_;
};

/// The text in a form that `Screen::print` shows as it is, tildes included.
std::string literal(std::string text);

/// The lead that numbers an entry of a menu, right-aligned.
std::string numberLead(std::size_t index, std::size_t count);

/// How wide UTF-8 text is, taking every character for one column.
std::size_t columnsOf(std::string_view text);

/// Whether a reader would take the names for one, written in capitals or small letters as they are, in the alphabets
/// whose case the stand-in knows: Latin, Greek and Cyrillic, and the full-width Latin letters. A letter with an accent
/// that is a character of its own differs from one put together from a letter and an accent.
bool isSameName(std::string_view one, std::string_view other);

}  // namespace host::terminal
