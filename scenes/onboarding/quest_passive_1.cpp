// Placeholder outros for two passive quests. Each names itself before and after the quest-complete screen.

#include "scenes/common.h"

namespace scenes::quest_passive_1 {
namespace {

using namespace qan;

Task passive_1_outro(Context& co) {
  co_await dlg(co, "JEN", "passive_1_outro start");

  co_await showQuestComplete(co);

  co_await dlg(co, "JEN", "passive_1_outro done");
}

Task passive_2_outro(Context& co) {
  co_await dlg(co, "JEN", "passive_2_outro start");

  co_await showQuestComplete(co);

  co_await dlg(co, "JEN", "passive_2_outro done");
}

}  // namespace

void load() {
  registerScenes({
      QAN_SCENE(passive_1_outro),
      QAN_SCENE(passive_2_outro),
  });
  runOpt();
}

}  // namespace scenes::quest_passive_1
