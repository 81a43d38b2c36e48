// A one-step date with ADDISON.

#include "scenes/common.h"

namespace scenes::date_addison {
namespace {

using namespace qan;

Task outro_addison_1(Context& co) {
  co_await evt(co, "A date with Addison! By dessert, she says, even your jacket looks smitten.", "");

  co_await showVmuDateComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_addison_1)});
  runOpt();
}

}  // namespace scenes::date_addison
