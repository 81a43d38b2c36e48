#pragma once

#include <qan/value.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

struct Property {
  std::string prefix;
  std::string name;
  qan::Value value;

  friend bool operator==(const Property&, const Property&) = default;
};

/// The game-state properties: one value under each exact prefix and name.
class PropertyStore {
 public:
  void set(std::string_view prefix, std::string_view name, const qan::Value& value);

  /// Absent when never written; digit text comes back as its number.
  qan::Value get(std::string_view prefix, std::string_view name) const;

  bool has(std::string_view prefix, std::string_view name) const;

  /// Every value as it was written, in the order of the keys.
  std::vector<Property> all() const;

  friend bool operator==(const PropertyStore&, const PropertyStore&) = default;

 private:
  using Key = std::pair<std::string, std::string>;
  std::map<Key, qan::Value> values_;
};

/// The prefix that the library passes. Quest properties written outside any step share the empty one.
std::string_view prefixOf(const qan::Value& prefix);

}  // namespace host
