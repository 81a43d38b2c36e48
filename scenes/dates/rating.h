// The premiere and the pool party share one rate-the-game prompt: the finale that is played first shows it.

#pragma once

#include <string_view>

#include "scenes/common.h"

namespace scenes::rating {

/// What a finale stores under its own step when it shows the prompt.
struct Flag {
  std::string_view step;
  std::string_view name;
};

inline constexpr Flag PREMIERE = {"date_0001_premiere_6", "rateTheGameEthan"};
inline constexpr Flag POOL_PARTY = {"date_0002_pool_5", "rateTheGameAddison"};

/// Shows the prompt and stores `own`, unless the `other` finale has shown it.
inline qan::Task askIfFirst(qan::Context& co, Flag own, Flag other) {
  if (qan::getGameProperty(other.step, other.name).isAbsent()) {
    qan::setQuestProperty(own.name, 1);
    co_await qan::showRateGame(co);
  }
}

}  // namespace scenes::rating
