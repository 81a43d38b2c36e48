// December 25. ADDISON's holiday present has grown with the school and the player.

#include "scenes/common.h"

namespace scenes::daily_2014_12_25 {
namespace {

using namespace qan;

Task outro_daily_2014_12_25_1(Context& co) {
  co_await dlg(co, A, "I knitted you a scarf, {YOU}! I added a stripe every time you or this school got better.");
  co_await dlg(co, A, "Neither of you would stop, so it's sixteen feet long. Happy holidays! Take that end, we're sharing.");

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2014_12_25_1)});
  runOpt();
}

}  // namespace scenes::daily_2014_12_25
