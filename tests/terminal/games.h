// Games part played, for tests to go on with.

#pragma once

#include <cstdint>

#include "host/terminal/game.h"

namespace host::terminal {

/// A game with every step done but the last of chapter 19, whose intro has been played at the time `introEnded`.
struct AtTheLastNightOfChapter19 {
  Game game;
  const QuestLine& line = *findQuestLine("prim_0019_initiation");
  Step lastStep = line.allSteps().back();

  explicit AtTheLastNightOfChapter19(std::int64_t introEnded = 1000) {
    game.resumePoint.clear();
    for (const Family& family : questFamilies()) {
      for (const QuestLine& other : family.lines) {
        for (const Step& step : other.allSteps()) {
          if (step.id != lastStep.id) {
            game.finish(other, step);
          }
        }
      }
    }
    game.finish(lastStep, lastStep.intro);
    game.startTimeBonus(lastStep, introEnded);
  }
};

}  // namespace host::terminal
