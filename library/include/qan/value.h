#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace qan {

/// An argument, a property or the host's answer: absent, a truth value, a whole number or a text.
///
/// It compares the way scenes read: `value == 1`, `value == "TRUE"`, `value >= 4`. Values of different kinds are never
/// equal, and only a number is above or below a number.
class Value {
 public:
  Value() = default;
  Value(bool truth) : held_(truth) {}
  Value(int number) : held_(std::int64_t{number}) {}
  Value(std::int64_t number) : held_(number) {}
  Value(std::string text) : held_(std::move(text)) {}
  Value(std::string_view text) : held_(std::string(text)) {}
  Value(const char* text) : held_(std::string(text)) {}

  /// Any other pointer would be taken for true, and a character for its code.
  template <class Pointer>
  requires(std::is_pointer_v<Pointer> || std::is_member_pointer_v<Pointer>) &&
      (!std::is_convertible_v<Pointer, const char*>)Value(Pointer) = delete;
  Value(std::nullptr_t) = delete;
  Value(char) = delete;
  Value(wchar_t) = delete;
  Value(char8_t) = delete;
  Value(char16_t) = delete;
  Value(char32_t) = delete;

  /// What a stored value reads back as: text that spells a decimal whole number is that number, unless it is too long
  /// for one. Anything else is unchanged.
  Value asStored() const;

  bool isAbsent() const { return std::holds_alternative<std::monostate>(held_); }

  /// Anything but absent or false; 0 and empty text are set.
  bool isSet() const { return !isAbsent() && truth() != false; }

  std::optional<bool> truth() const { return get<bool, bool>(); }
  std::optional<std::int64_t> number() const { return get<std::int64_t, std::int64_t>(); }
  /// A view into the value, so it cannot be taken from a temporary one.
  std::optional<std::string_view> text() const& { return get<std::string, std::string_view>(); }
  std::optional<std::string_view> text() const&& = delete;

  /// The value as a console line shows it; an absent one is "(absent)".
  std::string toString() const;

  friend bool operator==(const Value&, const Value&) = default;

  friend std::partial_ordering operator<=>(const Value& value, std::int64_t bound) {
    const auto number = value.number();
    return number ? *number <=> bound : std::partial_ordering::unordered;
  }
  /// A bound that is a character would be its code, and one that is a truth value 0 or 1: `value >= '4'` is a mistake.
  template <class Bound>
  requires std::same_as<Bound, bool> || std::same_as<Bound, char> || std::same_as<Bound, wchar_t> ||
      std::same_as<Bound, char8_t> || std::same_as<Bound, char16_t> || std::same_as<Bound, char32_t>
  friend std::partial_ordering operator<=>(const Value&, Bound) = delete;

 private:
  template <class Held, class Result>
  std::optional<Result> get() const {
    const Held* held = std::get_if<Held>(&held_);
    return held ? std::optional<Result>(*held) : std::nullopt;
  }

  std::variant<std::monostate, bool, std::int64_t, std::string> held_;
};

}  // namespace qan
