// A one-step date with ETHAN.

#include "scenes/common.h"

namespace scenes::date_ethan {
namespace {

using namespace qan;

Task outro_ethan_1(Context& co) {
  co_await evt(co, "A date with Ethan! His phone rings all evening, and he lets it.", "");

  co_await showVmuDateComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_ethan_1)});
  runOpt();
}

}  // namespace scenes::date_ethan
