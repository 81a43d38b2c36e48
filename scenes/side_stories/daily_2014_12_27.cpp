// December 27. The Entourage has outgrown ADDISON's way of remembering people.

#include "scenes/common.h"

namespace scenes::daily_2014_12_27 {
namespace {

using namespace qan;

Task outro_daily_2014_12_27_1(Context& co) {
  co_await dlg(co, A, "Your Entourage is growing so fast I can't keep up with the names. I just introduced Green Cardigan to Nice Boots.");
  co_await dlg(co, A, "It's one more reason to work on myself, and quickly, because tomorrow they're all going to change clothes.");

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2014_12_27_1)});
  runOpt();
}

}  // namespace scenes::daily_2014_12_27
