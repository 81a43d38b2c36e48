// The player follows the school online, and the benefactor notices at once. The host credits the Diamonds.

#include "scenes/common.h"
#include "scenes/links.h"

namespace scenes::message_0002_fblike {
namespace {

using namespace qan;

// In the story the player follows the pages before the real link is offered. The invitation comes
// after showQuestComplete, so completing the quest does not wait on a visit, and the scene never
// tests whether a page was opened.
Task outro_message_0002_fblike_1(Context& co) {
  co_await evt(co, "You and Ethan are in your dorm room when Addison walks in, eyes on her phone, and says hi to the floor lamp.", "");
  co_await dlgA(co, A, "When did Velmora get half a million followers? It used to have twelve, and one was the fountain!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "The administration finally got serious about social media. They've stopped signing every post 'Yours faithfully.'");
  co_await dlg(co, E, "I follow the school on Natterly and Gawp myself. Strictly for the latest news.");
  // The fourteen hearts are quoted again in the Diamonds line, and the blazer returns twice in
  // between, so a change of number or garment has to be made in all of those lines.
  co_await dlgA(co, A, "And the pictures of the new outfits! You left fourteen hearts under a blazer.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "People can ~see~ those? Fine, yes, and the outfits. That lapel was a major story.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I'm liking this page too. I want to see how things go with you and the blazer.", ANIMATION_HAPPY);
  // One tap on each of two pages makes the "two taps" that are later set against fourteen hearts.
  co_await evt(co, "You visit both of the school's pages and tap ~Follow~ on each. It is, in fairness, an excellent blazer.", "");
  co_await evt(co, "Your thumb has barely left the screen when a silver-sealed envelope slides under the door.", "");
  co_await dlgA(co, U, "Another letter from my benefactor! The wax is still warm.", ANIMATION_HAPPY);
  co_await dlg(co, A, "I'm going to worry about that later. What does it say?");
  co_await dlg(co, U, "'Thank you for helping our school to grow. I, too, follow with interest.' Wait, something's rattling in here...");
  co_await dlgA(co, U, "Diamonds! For two taps! Ethan, what did you get for fourteen hearts?", ANIMATION_SURPRISED);

  co_await showQuestComplete(co);

  co_await evt(co, "Thank you for your support! Spend your bonus Diamonds on rushing quests, going on dates or adding friends to your Entourage.", "");
  co_await evt(co, "Not following Velmora U online yet?", "");
  // The address comes from a constant in scenes/links.h, while the text beside it names the site.
  // Pointing the constant at another site would leave this wording behind.
  co_await evt(co, "Tap the link to visit our Facebook page and join the Velmora U club!", links::GAME_SOCIAL_PAGE);
  co_await evt(co, "Thanks for playing. See you around campus!", "");
}

}  // namespace

void load() {
  registerScenes({QAN_SCENE(outro_message_0002_fblike_1)});
  runOpt();
}

}  // namespace scenes::message_0002_fblike
