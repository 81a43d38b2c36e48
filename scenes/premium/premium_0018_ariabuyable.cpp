// The store form of ARIA's birthday party. It stops short of her joining: that is bought, and told by her recruit quest.

#include "scenes/common.h"
#include "scenes/premium/aria_story.h"

namespace scenes::premium_0018_ariabuyable {
namespace {

using namespace qan;

// Plays the party as a chain of short coroutine scenes, numbered by quest step, with most of the
// story told by shared beats in aria_story. Each scene awaits its beats one after another, so the
// order of the lines is the order the player sees. The scenes have internal linkage, so load() is
// what makes them reachable, by registering them before it calls runOpt().
Task preview_ariabuyable_1(Context& co) {
  co_await evt(co, "~In this VIP Quest you'll meet Aria, a special character who brings you bonus Diamonds and extra story options!~", "");
  co_await evt(co, "~To add Aria to your Entourage, buy her from the store.~", "");

  co_await aria_story::meetAtTheMarina(co);

  // Comes after the awaited meeting, so the requirement is marked only once that beat has run to
  // its end.
  markQuestScriptRequirementFinished();
}

Task outro_ariabuyable_1(Context& co) {
  co_await aria_story::boardTheYacht(co);
}

Task intro_ariabuyable_2(Context& co) {
  co_await aria_story::findLisaBelowDeck(co);
}

Task outro_ariabuyable_2(Context& co) {
  co_await aria_story::lisaRefusesToSing(co);
}

Task outro_ariabuyable_3(Context& co) {
  co_await aria_story::comfortAriaAtTheBuffet(co);
}

Task intro_ariabuyable_4(Context& co) {
  co_await aria_story::findEthanInTheLounge(co);
}

Task outro_ariabuyable_4(Context& co) {
  co_await aria_story::danceUntilTheStorm(co);
}

Task intro_ariabuyable_5(Context& co) {
  co_await aria_story::shelterInTheMainHall(co);
}

Task outro_ariabuyable_5(Context& co) {
  co_await aria_story::singThroughTheStorm(co);
}

Task outro_ariabuyable_6(Context& co) {
  co_await evt(co, "You come up from the shower in a borrowed bathrobe. The yacht is pulling into the harbor, still corked with a pufferfish.", "");
  co_await aria_story::countEthansNumbers(co);
  co_await aria_story::askForATalk(co);

  // Splits the finale: the talk is asked for before the completion display, and the college
  // decision and store pitch follow it.
  co_await showQuestComplete(co);

  co_await evt(co, "As the guests squelch down the gangway, Aria pulls you behind a lifeboat with its own chandelier.", "");
  co_await aria_story::decideOnCollege(co);
  co_await dlgA(co, "ARIA", "Do you have room for me in your Entourage? I hardly take up any! I can leave the horses at home!", ANIMATION_HAPPY);
  // These closing lines only advertise. This scene sets no ARIA_ADDED property; the recruit quest
  // does that.
  co_await evt(co, "~Aria~ wants to join your Entourage! Recruit her for bonus Diamonds and extra story options.", "");
  co_await evt(co, "To add Aria, buy her from the store, then play ~Aria Comes Ashore~ from your Quest Log. It's available for a limited time only!", "");
}

}  // namespace

void load() {
  // A new scene must be listed here as well as defined. Steps 3 and 6 have an outro but no intro.
  registerScenes({
      QAN_SCENE(preview_ariabuyable_1),
      QAN_SCENE(outro_ariabuyable_1),
      QAN_SCENE(intro_ariabuyable_2),
      QAN_SCENE(outro_ariabuyable_2),
      QAN_SCENE(outro_ariabuyable_3),
      QAN_SCENE(intro_ariabuyable_4),
      QAN_SCENE(outro_ariabuyable_4),
      QAN_SCENE(intro_ariabuyable_5),
      QAN_SCENE(outro_ariabuyable_5),
      QAN_SCENE(outro_ariabuyable_6),
  });
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::premium_0018_ariabuyable
