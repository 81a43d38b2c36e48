// December 23. ETHAN shows what an Agent can make of a nap.

#include "scenes/common.h"

namespace scenes::daily_2014_12_23 {
namespace {

using namespace qan;

Task outro_daily_2014_12_23_1(Context& co) {
  co_await dlg(co, E, "Success is all in how you're represented. You, for instance, slept until noon.");
  co_await dlgA(co, E, "I told the studios you were 'not taking meetings.' Two have made offers. This is why stars have Agents.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2014_12_23_1)});
  runOpt();
}

}  // namespace scenes::daily_2014_12_23
