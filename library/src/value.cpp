/*
 * Converts a Value to the form in which it is stored and to readable text.
 */
#include <qan/value.h>

#include <charconv>

namespace qan {

Value Value::asStored() const {
  if (const auto digits = text()) {
    const char* const end = digits->data() + digits->size();
    std::int64_t number = 0;
    const auto [stop, failure] = std::from_chars(digits->data(), end, number);
    // The number must use up the whole text: "12" becomes 12, while "12a", an empty text and a
    // number too large for 64 bits stay text.
    if (failure == std::errc{} && stop == end) {
      return number;
    }
  }
  return *this;
}

std::string Value::toString() const {
  if (const auto held = text()) {
    return std::string(*held);
  }
  if (const auto held = number()) {
    return std::to_string(*held);
  }
  if (const auto held = truth()) {
    return *held ? "true" : "false";
  }
  return "(absent)";
}

}  // namespace qan
