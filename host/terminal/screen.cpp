#include "host/terminal/screen.h"

#include <algorithm>
#include <ostream>
#include <string>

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

/// Whether the letter lies in a run of capitals and small letters in pairs, each capital even or each odd as asked.
bool inPairs(char32_t letter, char32_t first, char32_t last, bool capitalIsOdd = false) {
  return letter >= first && letter <= last && (letter % 2 == 1) == capitalIsOdd;
}

/// The small letter of a capital of the Latin, Greek and Cyrillic alphabets: ASCII, Latin-1, Latin Extended-A, the
/// letters of Latin Extended-B that names use, the Greek letters (final sigma taken for sigma), Cyrillic and its
/// supplement, Latin Extended Additional (the letters of Vietnamese among them, "ẞ" taken for "ß") and the full-width
/// Latin letters. Anything else is its own: letters of other blocks (Armenian, Georgian and more) keep their case, and
/// "ß" is no "SS".
char32_t smallLetter(char32_t letter) {
  if ((letter >= U'A' && letter <= U'Z') || (letter >= 0xC0 && letter <= 0xDE && letter != 0xD7) ||
      (letter >= 0x391 && letter <= 0x3AB && letter != 0x3A2) || (letter >= 0x410 && letter <= 0x42F) ||
      (letter >= 0xFF21 && letter <= 0xFF3A)) {
    return letter + 0x20;
  }
  if (letter >= 0x100 && letter <= 0x17F) {
    // Capitals and small letters in pairs, the capital first, save for a few letters of their own.
    if (letter == 0x130 || letter == 0x178) {
      return letter == 0x130 ? U'i' : 0xFF;  // "İ" and "Ÿ"
    }
    if (letter == 0x131 || letter == 0x138 || letter == 0x149 || letter == 0x17F) {
      return letter;  // "ı", "ĸ", "ŉ" and "ſ"
    }
    const bool capitalIsOdd = (letter >= 0x139 && letter <= 0x148) || (letter >= 0x179 && letter <= 0x17E);
    return (letter % 2 == 1) == capitalIsOdd ? letter + 1 : letter;
  }
  if (letter == 0x386 || letter == 0x38C) {
    return letter + (letter == 0x386 ? 0x26 : 0x40);  // "Ά" and "Ό"
  }
  if (letter >= 0x388 && letter <= 0x38A) {
    return letter + 0x25;
  }
  if (letter >= 0x38E && letter <= 0x38F) {
    return letter + 0x3F;
  }
  if (letter == 0x3C2) {
    return 0x3C3;
  }
  if (letter >= 0x400 && letter <= 0x40F) {
    return letter + 0x50;
  }
  if (letter == 0x4C0 || letter == 0x1E9E) {
    return letter == 0x4C0 ? 0x4CF : 0xDF;  // "Ӏ" and "ẞ"
  }
  if (letter == 0x18F || letter == 0x1AF) {
    return letter == 0x18F ? 0x259 : 0x1B0;  // "Ə" and "Ư"
  }
  // The letters of Latin Extended-B that names are written in: "Ơ" of Vietnamese, the tone marks of Pinyin ("Ǎ"), "Ș"
  // and "Ț" of Romanian, and their neighbours in pairs.
  if (inPairs(letter, 0x1A0, 0x1A5) || inPairs(letter, 0x1DE, 0x1EF) || inPairs(letter, 0x1F4, 0x1F5) ||
      inPairs(letter, 0x1F8, 0x21F) || inPairs(letter, 0x222, 0x233) || inPairs(letter, 0x1CD, 0x1DC, true)) {
    return letter + 1;
  }
  // Cyrillic letters beyond the basic ones ("Ґ" and "ґ" among them) and the Latin letters with more accents, in pairs,
  // save for the few small letters of their own at U+1E96 to U+1E9D and U+1E9F.
  if (inPairs(letter, 0x460, 0x481) || inPairs(letter, 0x48A, 0x4BF) || inPairs(letter, 0x4C1, 0x4CE, true) ||
      inPairs(letter, 0x4D0, 0x52F) || inPairs(letter, 0x1E00, 0x1E95) || inPairs(letter, 0x1EA0, 0x1EFF)) {
    return letter + 1;
  }
  return letter;
}

/// The characters of UTF-8 text in small letters, as `smallLetter` has them. A byte that begins no character stands
/// for itself, beyond the characters, so that it is the same only as the same byte.
std::u32string inSmallLetters(std::string_view text) {
  std::u32string letters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    const auto isFollower = [&](std::size_t index) {
      return at + index < text.size() && (static_cast<unsigned char>(text[at + index]) & 0xC0) == 0x80;
    };
    bool whole = length > 0;
    for (std::size_t index = 1; whole && index < length; ++index) {
      whole = isFollower(index);
    }
    if (!whole) {
      letters += static_cast<char32_t>(0x110000 + lead);
      ++at;
      continue;
    }
    char32_t letter = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index) {
      letter = (letter << 6) | (static_cast<unsigned char>(text[at + index]) & 0x3F);
    }
    letters += smallLetter(letter);
    at += length;
  }
  return letters;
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

bool isSameName(std::string_view one, std::string_view other) {
  return inSmallLetters(one) == inSmallLetters(other);
}

}  // namespace host::terminal
