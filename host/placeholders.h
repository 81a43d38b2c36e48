#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace host {

/// Values by placeholder name, without the braces.
using Placeholders = std::map<std::string, std::string, std::less<>>;

/// Every placeholder that the story may use, each with a value to show until a game has a better one.
const Placeholders& defaultPlaceholders();

/// Replaces each name in braces by its value, in one pass: a value is never searched for placeholders itself. A name
/// without a value stays as it is.
std::string fillPlaceholders(std::string_view text, const Placeholders& values);

}  // namespace host
