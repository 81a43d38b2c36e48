// December 30. ETHAN on bare faces, the tabloids and the Entourage's Makeup Artists.

#include "scenes/common.h"

namespace scenes::daily_2014_12_30 {
namespace {

using namespace qan;

Task outro_daily_2014_12_30_1(Context& co) {
  co_await dlg(co, E, "A star gets the mail without makeup one time, and the tabloids start running tributes.");
  co_await dlg(co, E, "Luckily, your Makeup Artists are among the best. They did my face when I had the flu, and the doctor asked me for advice.");

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2014_12_30_1)});
  runOpt();
}

}  // namespace scenes::daily_2014_12_30
