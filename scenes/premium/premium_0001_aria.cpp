// LISA won't sing at ARIA's birthday party until a storm hits the yacht. In this form, ARIA joins at the end of the quest.

#include "scenes/common.h"
#include "scenes/premium/aria_story.h"

namespace scenes::premium_0001_aria {
namespace {

using namespace qan;

// Strings the shared aria_story steps into the scenes of this quest, so a scene here is mostly an
// order of steps, with a few event lines of its own around them. Each scene is a coroutine that
// awaits its steps in turn, so the order of the statements is the order the player sees. No scene
// hands a value to another through this code. load() lists the scenes by function, and a new scene
// has to be added there to be registered with the others.
Task preview_aria_1(Context& co) {
  co_await aria_story::meetAtTheMarina(co);

  co_await evt(co, "Some ~VIP Quests~ introduce special characters, who bring you bonus rewards and extra story options.", "");
  co_await evt(co, "Play this VIP Quest to unlock ~Aria~ and add her to your Entourage!", "");

  markQuestScriptRequirementFinished();
}

Task outro_aria_1(Context& co) {
  co_await aria_story::boardTheYacht(co);
}

Task intro_aria_2(Context& co) {
  co_await aria_story::findLisaBelowDeck(co);
}

Task outro_aria_2(Context& co) {
  co_await aria_story::lisaRefusesToSing(co);
}

Task outro_aria_3(Context& co) {
  co_await aria_story::comfortAriaAtTheBuffet(co);
}

Task intro_aria_4(Context& co) {
  co_await aria_story::findEthanInTheLounge(co);
}

Task outro_aria_4(Context& co) {
  co_await aria_story::danceUntilTheStorm(co);
}

Task intro_aria_5(Context& co) {
  co_await aria_story::shelterInTheMainHall(co);
}

Task outro_aria_5(Context& co) {
  co_await aria_story::singThroughTheStorm(co);
}

Task outro_aria_6(Context& co) {
  co_await evt(co, "One twelve-nozzle shower later, you find Aria, Lisa and Ethan by the hot tub. The storm has left most of the cake in it.", "");
  co_await aria_story::askForATalk(co);

  co_await showQuestComplete(co);

  co_await evt(co, "Aria tiptoes you to a quiet stretch of the rail, shushing a seagull on the way.", "");
  co_await aria_story::decideOnCollege(co);
  co_await evt(co, "You've unlocked ~Aria~! Recruit her to your Entourage for bonus rewards and extra story options.", "");
}

Task outro_aria_7(Context& co) {
  // Set ahead of the first co_await, so the property is in place before the farewell shows its
  // first line and does not depend on the player reaching the last one.
  setGameProperty("ARIA_ADDED", "ARIA_FLAG", "TRUE");

  co_await evt(co, "The yacht glides into the harbor with a pufferfish sticking out of its side. Aria bids each damp guest goodbye.", "");
  co_await aria_story::countEthansNumbers(co);
  co_await dlgA(co, "ARIA", "Wait, don't get off yet! There's one more thing. Act natural!", ANIMATION_SURPRISED);
  co_await aria_story::handOverTheBag(co);
  co_await aria_story::receiveTheGift(co, aria_story::GIFT_DIAMONDS);

  co_await showQuestComplete(co);

  co_await aria_story::sayGoodbye(co);
  co_await evt(co, "Thanks for playing this ~VIP Quest~! More are on the way.", "");
}

}  // namespace

void load() {
  // Quests 1, 3, 6 and 7 have an outro but no intro, so the gaps in this list match the functions
  // above. A renamed scene must be renamed here too.
  registerScenes({
      QAN_SCENE(preview_aria_1),
      QAN_SCENE(outro_aria_1),
      QAN_SCENE(intro_aria_2),
      QAN_SCENE(outro_aria_2),
      QAN_SCENE(outro_aria_3),
      QAN_SCENE(intro_aria_4),
      QAN_SCENE(outro_aria_4),
      QAN_SCENE(intro_aria_5),
      QAN_SCENE(outro_aria_5),
      QAN_SCENE(outro_aria_6),
      QAN_SCENE(outro_aria_7),
  });
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::premium_0001_aria
