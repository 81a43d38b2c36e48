// Announces the early players' bonus at level 6. The host credits it; the scene pays nothing.

#include "scenes/common.h"

namespace scenes::message_0001_launchbonus {
namespace {

using namespace qan;

// Completion sits in the middle: the level and bonus news come before showQuestComplete, the
// shopping tips after it.
Task outro_message_0001_launchbonus_1(Context& co) {
  co_await dlgA(co, A, "You unpacked your last suitcase, {YOU}! You ~like~ it here! Oh, I'm so glad, I can stop hiding the bus schedule.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Most newcomers burn out under the spotlight by now. You seem to be getting a tan.");
  co_await dlgA(co, E, "Mark my words, this town will never forget the name {YOU}. I call every morning and remind it.", ANIMATION_HAPPY);

  co_await evt(co, "Congratulations on reaching level 6! You're a rising star at Velmora U.", "");
  // These amounts are plain text. Nothing here computes or passes them, so a change to the real
  // bonus needs the same change in this sentence.
  co_await evt(co, "As a bonus for being one of our very first fans, you get 5,750 Cash and 100 Diamonds, ~free~!", "");

  co_await showQuestComplete(co);

  co_await evt(co, "Use Diamonds to rush quests, dates and buildings, or to buy new friends, outfits, decorations and special VIP Quests.", "");
  co_await evt(co, "Having fun? Tell your friends about Velmora U. Every star needs an Entourage!", "");
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_message_0001_launchbonus_1)});
  // {YOU} is the one placeholder in this scene's text, used in two lines, and it is named here
  // without its braces.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::message_0001_launchbonus
