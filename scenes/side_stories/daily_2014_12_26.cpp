// December 26. ADDISON's riddle about three directors has two answers.

#include "scenes/common.h"

namespace scenes::daily_2014_12_26 {
namespace {

using namespace qan;

Task outro_daily_2014_12_26_1(Context& co) {
  co_await dlgA(co, A, "Ooh, riddle! What do Anselm Krogh, Buck Dunnigan and Thomas Hunt have in common?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "They're great directors! Or three chairs with names on the back. I prefer Hunt as a chair. He's so supportive.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2014_12_26_1)});
  runOpt();
}

}  // namespace scenes::daily_2014_12_26
