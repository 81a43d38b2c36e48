// December 31. ARIA has ordered the balloons. She speaks whether or not she has joined the Entourage.

#include "scenes/common.h"

namespace scenes::daily_2014_12_31 {
namespace {

using namespace qan;

Task outro_daily_2014_12_31_1(Context& co) {
  co_await dlgA(co, "ARIA", "The New Year's Eve balloons came! I tied a teeny bunch to the gazebo, and it should be back down by midnight!", ANIMATION_CHEER);
  co_await dlgA(co, "ARIA", "That was the pre-party! Now for the real one! Everybody dance, only not where the gazebo was!", ANIMATION_DANCE);

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2014_12_31_1)});
  runOpt();
}

}  // namespace scenes::daily_2014_12_31
