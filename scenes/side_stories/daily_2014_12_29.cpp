// December 29. ADDISON explains what a velvet rope is really for.

#include "scenes/common.h"

namespace scenes::daily_2014_12_29 {
namespace {

using namespace qan;

Task outro_daily_2014_12_29_1(Context& co) {
  co_await dlg(co, A, "Any Celebutante will tell you the velvet rope is there to keep the party ~in~.");
  co_await dlg(co, A, "Somebody left one unhooked last summer, and a conga line got out. You can still hear it in the hills at night.");

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2014_12_29_1)});
  runOpt();
}

}  // namespace scenes::daily_2014_12_29
