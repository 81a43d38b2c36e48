// A one-step date with CHRIS.

#include "scenes/common.h"

namespace scenes::date_chris {
namespace {

using namespace qan;

Task outro_chris_1(Context& co) {
  co_await evt(co, "A date with Chris! Saying good night takes him most of an hour.", "");

  co_await showVmuDateComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_chris_1)});
  runOpt();
}

}  // namespace scenes::date_chris
