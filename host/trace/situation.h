#pragma once

#include <qan/value.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/characters.h"
#include "host/properties.h"

namespace host {

/// A scene, the state of the game in which it plays, and what the player answers.
struct Situation {
  template <class Mapped>
  using ByName = std::map<std::string, Mapped, std::less<>>;

  std::string module = {};
  qan::Value scene = {};
  ByName<qan::Value> args = {};
  std::vector<Property> properties = {};
  ByName<Traits> characters = {};  ///< A character's id is its reference name.
  std::vector<std::string> finished = {};
  std::vector<std::string> admitted = {};
  std::vector<std::string> screens = {};
  ByName<qan::Value> config = {};
  std::vector<qan::Value> answers = {};  ///< In order, for the callbacks that carry a value.
};

}  // namespace host
