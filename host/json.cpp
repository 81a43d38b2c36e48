/*
 * Converts values and properties to and from JSON. The JSON library finds these functions by the
 * namespace of the type they convert, so each pair must stay in its type's namespace; the property
 * pair hands its third element to the value pair.
 */
#include "host/json.h"

#include <stdexcept>
#include <utility>

namespace qan {

void to_json(nlohmann::json& json, const Value& value) {
  if (const auto text = value.text()) {
    json = *text;
  } else if (const auto number = value.number()) {
    json = *number;
  } else if (const auto truth = value.truth()) {
    json = *truth;
  } else {
    json = nullptr;
  }
}

void from_json(const nlohmann::json& json, Value& value) {
  // An unsigned number also counts as an integer below, where 9223372036854775808, one above the
  // signed maximum, would not keep its value. It is refused instead, as is a fraction.
  const bool tooLarge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
  if (json.is_string()) {
    value = json.get<std::string>();
  } else if (json.is_number_integer() && !tooLarge) {
    value = json.get<std::int64_t>();
  } else if (json.is_boolean()) {
    value = json.get<bool>();
  } else if (json.is_null()) {
    value = {};
  } else {
    throw std::invalid_argument("a value must be null, true, false, a whole number or a text");
  }
}

}  // namespace qan

namespace host {

void to_json(nlohmann::json& json, const Property& property) {
  json = nlohmann::json::array({property.prefix, property.name, property.value});
}

void from_json(const nlohmann::json& json, Property& property) {
  // Its value is whatever the host was given to store, so any value that `to_json` writes.
  if (!json.is_array() || json.size() != 3 || !json[0].is_string() || !json[1].is_string()) {
    throw std::invalid_argument("a property must be [prefix, name, value]");
  }
  json[0].get_to(property.prefix);
  json[1].get_to(property.name);
  // This can still throw, by which time the prefix and name are already overwritten.
  json[2].get_to(property.value);
}

}  // namespace host
