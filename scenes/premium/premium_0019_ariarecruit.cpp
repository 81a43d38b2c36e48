// ARIA, bought from the store, joins the Entourage and slips the player a bag of Diamonds.

#include "scenes/common.h"
#include "scenes/premium/aria_story.h"

namespace scenes::premium_0019_ariarecruit {
namespace {

using namespace qan;

// Plays the recruit quest's single scene, which records that Aria has joined, then runs the
// farewell, the gift and the goodbye in order. load() registers it before calling runOpt().
Task outro_ariarecruit_1(Context& co) {
  // Set before the first co_await, so the property is already in place when the opening line
  // shows.
  setGameProperty("ARIA_ADDED", "ARIA_FLAG", "TRUE");

  co_await evt(co, "The sun sets over the marina as the last guests drip toward their limos. Aria hits you with a running hug.", "");
  co_await dlgA(co, "ARIA", "I'm going to Velmora, {YOU}! We'll have a party every night, and a teeny one at breakfast!", ANIMATION_CHEER);
  co_await dlg(co, U, "There's also some studying. People sit in a room together and stay very quiet.");
  co_await dlgA(co, "ARIA", "That's just the first half of a surprise party! I'll be great at it. Oh! That reminds me!", ANIMATION_HAPPY);
  co_await aria_story::handOverTheBag(co);

  // Pass this result on, not GIFT_DIAMONDS itself, or the gift beat would bypass onceOnly.
  const int diamonds = onceOnly(aria_story::GIFT_DIAMONDS);
  co_await aria_story::receiveTheGift(co, diamonds);

  co_await showQuestComplete(co);

  co_await aria_story::sayGoodbye(co);
  co_await evt(co, "Thanks for playing this ~VIP Quest~, and for adding Aria to your Entourage!", "");
}

}  // namespace

void load() {
  registerScenes({
      QAN_SCENE(outro_ariarecruit_1),
  });
  // The name checked here is the one the dialogue uses as {YOU}.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::premium_0019_ariarecruit
