// December 30. ETHAN on bare faces, the tabloids and the Entourage's Makeup Artists.

#include "scenes/common.h"

namespace scenes::daily_2014_12_30 {
namespace {

using namespace qan;

Task outro_daily_2014_12_30_1(Context& co) {
  co_await dlg(co, E, "A star takes out the trash with no makeup on, and the tabloids give her a week to live.");
  co_await dlg(co, E, "Luckily, your Makeup Artists are top-tier. They did my face when I had the flu, and I was sent home for faking.");

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2014_12_30_1)});
  runOpt();
}

}  // namespace scenes::daily_2014_12_30
