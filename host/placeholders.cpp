/*
 * Holds the stand-by values for the story's placeholders and fills them into text, copying it from
 * left to right and cutting off the front of the view as it goes.
 */
#include "host/placeholders.h"

namespace host {

const Placeholders& defaultPlaceholders() {
  static const Placeholders values = {
      {"YOU", "Sam"},
      {"FIRST_CLASSMATE_NAME", "Jules"},
      {"SECOND_CLASSMATE_NAME", "Remy"},
      {"CONNECTED_CHARACTER_NAME", "Robin"},
      {"QUEST_CHAR_1_NAME", "Kit"},
      {"QUEST_CHAR_2_NAME", "Noor"},
      {"QUEST_CHAR_3_NAME", "Sasha"},
      {"num.collected", "5"},
      {"ring.generator.number", "5"},
      {"ring.generator.days", "12"},
      {"ring.generator.max_days", "30"},
  };
  return values;
}

std::string fillPlaceholders(std::string_view text, const Placeholders& values) {
  std::string filled;
  for (std::size_t open = 0; (open = text.find('{')) != std::string_view::npos;) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) {
      // No later brace can close either, so the rest is appended as it is.
      break;
    }
    const auto value = values.find(text.substr(open + 1, close - open - 1));
    if (value == values.end()) {
      // Passes only the brace, not the whole unknown name, so a placeholder further in is still
      // found: "{x {YOU}" becomes "{x Sam".
      filled += text.substr(0, open + 1);
      text.remove_prefix(open + 1);
    } else {
      filled.append(text.substr(0, open)).append(value->second);
      text.remove_prefix(close + 1);
    }
  }
  return filled.append(text);
}

}  // namespace host
