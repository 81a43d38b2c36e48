// Values and properties in JSON, as situations, traces and saved games hold them.

#pragma once

#include <qan/value.h>

#include <nlohmann/json.hpp>

#include "host/properties.h"

namespace qan {

void to_json(nlohmann::json& json, const Value& value);

/// Throws std::invalid_argument for anything but null, a truth value, a whole number in range or a text.
void from_json(const nlohmann::json& json, Value& value);

}  // namespace qan

namespace host {

/// A property is [prefix, name, value]; its value is of any kind that a `Value` holds, as the host stores it.
void to_json(nlohmann::json& json, const Property& property);
void from_json(const nlohmann::json& json, Property& property);

}  // namespace host
