// December 24. ETHAN recommends a wardrobe friend, on the strength of one overcoat.

#include "scenes/common.h"

namespace scenes::daily_2014_12_24 {
namespace {

using namespace qan;

Task outro_daily_2014_12_24_1(Context& co) {
  co_await dlgA(co, E, "Image is everything! I once left a really good overcoat on a chair, and they made it vice president.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "A Wardrobe friend in your Entourage will keep you that stunning. Then the coat might return our calls.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_daily_2014_12_24_1)});
  runOpt();
}

}  // namespace scenes::daily_2014_12_24
