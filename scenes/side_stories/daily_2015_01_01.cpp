// January 1. ADDISON counts on Action Heroes and Fairy Tale Characters for whatever the year brings.

#include "scenes/common.h"

namespace scenes::daily_2015_01_01 {
namespace {

using namespace qan;

Task outro_daily_2015_01_01_1(Context& co) {
  co_await dlgA(co, A, "A brand-new year with the tags still on, and it's going to be full of challenges we've never even tried!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Get Action Heroes and Fairy Tale Characters in your Entourage and you're ready for anything. What can't be defused can be kissed!", ANIMATION_HAPPY);

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2015_01_01_1)});
  runOpt();
}

}  // namespace scenes::daily_2015_01_01
