#include "host/terminal/screen.h"

#include <algorithm>
#include <ostream>

namespace host::terminal {
namespace {

constexpr char MARK = '~';
constexpr char LITERAL_TILDE = '\x01';  // No name or line holds a control character.

constexpr std::string_view RESET = "\x1b[0m";
constexpr std::string_view EMPHASIS = "\x1b[1;4m";

std::string_view colorOf(Style style) {
  switch (style) {
    case Style::NARRATION:
      return "\x1b[3m";
    case Style::SPEAKER:
      return "\x1b[1;36m";
    case Style::PLAYER:
      return "\x1b[1;32m";
    case Style::HEADING:
      return "\x1b[1;35m";
    case Style::NOTICE:
      return "\x1b[2m";
    case Style::REWARD:
      return "\x1b[33m";
    case Style::PLAIN:
      break;
  }
  return {};
}

/// Takes from the text as many words as fit before a line break, and always one.
std::string_view takeRow(std::string_view& text, std::size_t room) {
  const auto wordEnd = [&](std::size_t from) { return std::min(text.find_first_of(" \n", from), text.size()); };
  std::size_t end = wordEnd(0);
  while (end < text.size() && text[end] != '\n' && columnsOf(text.substr(0, wordEnd(end + 1))) <= room) {
    end = wordEnd(end + 1);
  }
  const std::string_view row = text.substr(0, end);
  text.remove_prefix(std::min(end + 1, text.size()));
  return row;
}

}  // namespace

void Screen::print(std::string_view text, Style style, std::string_view lead) {
  const std::size_t indent = columnsOf(lead);
  const std::size_t room = std::max(width_(), indent + 1) - indent;
  bool emphasized = false;
  const auto paint = [&] { out_ << RESET << colorOf(style) << (emphasized ? EMPHASIS : ""); };

  out_ << lead;
  do {
    if (color_) {
      paint();
    }
    for (const char byte : takeRow(text, room)) {
      if (byte != MARK) {
        out_ << (byte == LITERAL_TILDE ? MARK : byte);
      } else if (color_) {
        emphasized = !emphasized;
        paint();
      } else {
        out_ << '*';
      }
    }
    out_ << (color_ ? RESET : "") << '\n' << std::string(text.empty() ? 0 : indent, ' ');
  } while (!text.empty());
}

void Screen::blankLine() {
  out_ << '\n';
}

std::string literal(std::string text) {
  std::ranges::replace(text, MARK, LITERAL_TILDE);
  return text;
}

std::string numberLead(std::size_t index, std::size_t count) {
  const std::string number = std::to_string(index + 1);
  return std::string(2 + std::to_string(count).size() - number.size(), ' ') + number + ". ";
}

std::size_t columnsOf(std::string_view text) {
  const auto beginsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
  return static_cast<std::size_t>(std::ranges::count_if(text, beginsCharacter));
}

}  // namespace host::terminal
