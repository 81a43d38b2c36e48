// December 28. ETHAN learns where charm ends and modeling begins.

#include "scenes/common.h"

namespace scenes::daily_2014_12_28 {
namespace {

using namespace qan;

// The order of the three jokes matters: the smolder that puts a car back comes first, and the last
// line fails with the same look, hence the impound lot.
Task outro_daily_2014_12_28_1(Context& co) {
  co_await dlg(co, E, "Full disclosure: despite all this charm, I am not a male model.");
  co_await dlgA(co, E, "Those guys are gorgeous! I saw one smolder at a tow truck, and it put his car back.", ANIMATION_HAPPY);
  co_await dlg(co, E, "I tried the same look. Anyway, I need a ride to the impound lot.");

  co_await showQuestComplete(co);
}

}  // namespace

// The scene has internal linkage, so other files can reach it only through load().
void load() {
  registerScenes({QAN_SCENE(outro_daily_2014_12_28_1)});
  runOpt();
}

}  // namespace scenes::daily_2014_12_28
