// A one-step date with MAY.

#include "scenes/common.h"

namespace scenes::date_may {
namespace {

using namespace qan;

Task outro_may_1(Context& co) {
  co_await evt(co, "A date with May! She says good night off the record.", "");

  co_await showVmuDateComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_may_1)});
  runOpt();
}

}  // namespace scenes::date_may
