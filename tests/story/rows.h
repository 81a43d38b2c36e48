// A branch test is a row: a situation, the player's answers, and what must happen.

#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/trace/situation.h"
#include "scenes/links.h"

namespace story {

namespace links = scenes::links;

struct Row {
  std::string_view module;
  std::string_view scene;  ///< Runs under the step that the quest data gives it.
  std::vector<host::Property> given = {};
  host::Traits player = {};
  std::vector<std::string> finished = {};
  std::vector<std::pair<std::string, qan::Value>> arguments = {};  ///< Over the usual ones; {} unsets one.
  std::vector<qan::Value> answers = {};  ///< One for every menu on the way; -1 for a time-out.
  std::vector<bool> shuffled = {};       ///< Where given, each menu's shuffle flag, in order.

  std::vector<host::Property> stores = {};  ///< All that the run writes, each key with its last value.
  int coins = 0;
  int diamonds = 0;
  bool reports = false;
  std::optional<int> lines = {};        ///< Lines and boxes shown: tells arms apart without depending on their words.
  std::optional<int> playerLines = {};  ///< Those that the player speaks, for arms of equal length.
  std::string_view link = {};
  bool asksForRating = false;
};

class Branch : public testing::TestWithParam<Row> {};

std::string rowName(const testing::TestParamInfo<Row>& info);
void PrintTo(const Row& row, std::ostream* out);

}  // namespace story
