// January 1. ADDISON counts on Action Heroes and Fairy Tale Characters for whatever the year brings.

#include "scenes/common.h"

namespace scenes::daily_2015_01_01 {
namespace {

using namespace qan;

Task outro_daily_2015_01_01_1(Context& co) {
  co_await dlgA(co, A, "A brand-new year with the tags still on, and a whole rack of new challenges to go with it!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "With Action Heroes and Fairy Tale Characters in your Entourage, you're ready for anything. Bombs ~and~ curses!", ANIMATION_HAPPY);

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2015_01_01_1)});
  runOpt();
}

}  // namespace scenes::daily_2015_01_01
