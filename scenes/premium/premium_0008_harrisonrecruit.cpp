// The player swears HARRISON's oath of friendship, and he joins the Entourage.

#include "scenes/common.h"

namespace scenes::premium_0008_harrisonrecruit {
namespace {

using namespace qan;

// Runs as a coroutine: co_await finishes one line before the next call is made, so source order is
// story order. The oath comes first, then showQuestComplete, then talk that treats HARRISON as a
// member already. His name is passed as quoted text, so the compiler does not catch a misspelling.
Task outro_premium_0008_harrisonrecruit_1(Context& co) {
  co_await dlg(co, "HARRISON", "{YOU}! I've slept on it, for nearly twenty minutes, and I'm convinced. Raise your right hand.");
  co_await dlgA(co, U, "What for? And why am I putting my left on a damp coaster?", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "For the Oath of Friendship! Once it's sworn, I join your Entourage, with all my jackets.", ANIMATION_CHEER);
  co_await dlg(co, "HARRISON", "That is, if you'll have me. I'm told I'm a lot.");
  co_await dlgA(co, U, "You're exactly the right amount. Swear me in.", ANIMATION_HAPPY);
  // The oath is three pairs, a prompt from HARRISON and a reply from U. The first two replies
  // contain the prompt word for word and the third swerves at the hair for the joke, so reword a
  // pair together.
  co_await dlg(co, "HARRISON", "After me. 'Let the moon, the pub cat and the Sleepless Octopus bear witness.'");
  co_await dlg(co, U, "Let the moon, the pub cat and the Sleepless Octopus bear witness. It's noon, but go on.");
  co_await dlg(co, "HARRISON", "'I shall leave no night unfinished, and no friend without a wingman.'");
  co_await dlg(co, U, "I shall leave no night unfinished, and no friend without a wingman.");
  co_await dlg(co, "HARRISON", "'And I shall always follow Harrison's rules, for he is wise and has wonderful hair.'");
  co_await dlgA(co, U, "And I shall always follow Harrison's rules, for he is wise, and it's drying nicely!", ANIMATION_HAPPY);

  // Placed after the last vow and before the first welcome, so the quest is not completed with the
  // oath half spoken.
  co_await showQuestComplete(co);

  co_await dlg(co, E, "Welcome aboard, Harrison. I've moved my bedtime to 'by arrangement.'");
  co_await dlgA(co, A, "'Most Gorgeous Girl in This Bar.' Who knew a line that corny would land you in {YOU}'s Entourage?", ANIMATION_HAPPY);
  co_await dlg(co, "HARRISON", "Corny? Madam, that result was audited.");
  co_await dlgA(co, A, "Well, it was an awesome night. There was a starfish in my sequins this morning, and honestly? It worked.", ANIMATION_HAPPY);
  co_await dlg(co, U, "And we've got years of parties like it ahead of us. I'm buying a waterproof wallet.");
  co_await dlgA(co, "HARRISON", "{YOU}, I foresee an epic friendship. Somebody get us a fresh stack of coasters!", ANIMATION_HAPPY);
  co_await evt(co, "Harrison has officially joined your Entourage! He'll give you special rewards and take part in future quests.", "");
}

}  // namespace

void load() {
  // Defining the coroutine does not register it; a further scene needs its own entry here.
  registerScenes({
      QAN_SCENE(outro_premium_0008_harrisonrecruit_1),
  });
  runOpt();
}

}  // namespace scenes::premium_0008_harrisonrecruit
