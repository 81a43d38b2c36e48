/*
 * Keeps properties in a map ordered by prefix, then name. Values are stored as written and
 * converted only when `get` reads them, so `all` can return the originals.
 */
#include "host/properties.h"

namespace host {

void PropertyStore::set(std::string_view prefix, std::string_view name, const qan::Value& value) {
  values_.insert_or_assign(Key(prefix, name), value);
}

qan::Value PropertyStore::get(std::string_view prefix, std::string_view name) const {
  const auto found = values_.find(Key(prefix, name));
  return found == values_.end() ? qan::Value{} : found->second.asStored();
}

bool PropertyStore::has(std::string_view prefix, std::string_view name) const {
  return values_.contains(Key(prefix, name));
}

std::vector<Property> PropertyStore::all() const {
  std::vector<Property> properties;
  for (const auto& [key, value] : values_) {
    properties.push_back({key.first, key.second, value});
  }
  return properties;
}

std::string_view prefixOf(const qan::Value& prefix) {
  // An absent prefix, or one that is not text, becomes the empty prefix.
  return prefix.text().value_or("");
}

}  // namespace host
