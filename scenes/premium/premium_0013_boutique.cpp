// ETHAN talks the player into a jewelry line. BIANCA comes to watch the Diamond Boutique fail, and leaves in its earrings.

#include "scenes/common.h"

namespace scenes::premium_0013_boutique {
namespace {

using namespace qan;

// Plays the sales pitch that comes before the purchase. Each line is awaited, so the next starts
// only when the last has finished. The jeweler's lens is in ETHAN's eye from the first line to his
// last, because the grand opening picks it up again: he stands there with a red ring around one
// eye.
Task inter_preview(Context& co) {
  co_await evt(co, "Ethan is waiting outside your morning lecture with a jeweler's lens screwed into one eye.", "");
  co_await dlgA(co, E, "{YOU}! You look enormous. As your agent, I've found you the most lucrative opportunity of your life.", ANIMATION_HAPPY);
  co_await dlg(co, U, "If this ends with me in a costume handing out smoothie samples, I'm walking.");
  co_await dlgA(co, E, "Nobody's dressing as fruit. Put the thought away. One word: ~diamonds~.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Every celebrity has a fashion line or a fragrance. Duke Ferraday sells a cologne that smells like his own gym bag.");
  co_await dlg(co, E, "And what can the public buy of yours? Nothing. You need a jewelry line.");
  co_await dlgA(co, U, "Me? My best piece of jewelry is the key to my bike lock!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "'Urban. Minimal. Secure.' There's your spring collection.");
  co_await dlgA(co, U, "Oh, no. I'd buy that. Okay, I love it, but where would I even begin?", ANIMATION_HAPPY);
  co_await dlgA(co, E, "It so happens that a diamond boutique just came up for sale. I've inspected every stone personally.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "We should get over there. The owner may also know how to get this thing out of my eye.", ANIMATION_HAPPY);

  // These three notices speak to the player outside the story, so each is wrapped whole in tildes,
  // where the dialogue marks just a stressed word. The daily visit and the thirty days are plain
  // text. Nothing in this scene counts days, so a change to the boutique's terms means rewording
  // them by hand.
  co_await evt(co, "~Go to the currency store to add a Diamond Boutique to your school!~", "");
  co_await evt(co, "~Visit your boutique every day to collect Diamonds.~", "");
  co_await evt(co, "~After thirty days the boutique sells out, but you can always restock it!~", "");

  // A plain call with no co_await, reached only once the last notice has been awaited. A pitch
  // abandoned halfway leaves the requirement unmarked. Moved higher up, it would count the pitch
  // as done before the player had been told where to buy the boutique.
  markQuestScriptRequirementFinished();
}

Task outro_premium_0013_boutique_1(Context& co) {
  co_await evt(co, "At the grand opening, celebrities fog up the display cases. You sip champagne with Ethan, who has a red ring around one eye.", "");
  co_await dlgA(co, U, "There's a line around the block! A man just offered me two grand for my bike key!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "I love diamonds. Gorgeous, great under pressure, and they never call me at midnight about a haircut.", ANIMATION_HAPPY);
  co_await dlg(co, U, "One week of this and I'll be calling you about haircuts too. Don't stare, but look who just walked in.");
  co_await evt(co, "A statuesque woman bends over the center case. Ethan stares. The diamonds seem to be trying harder.", "");
  co_await dlgA(co, "VICTORIA", "Oh. I was expecting to be bored. One of everything, please. You have until my car turns around.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "When a supermodel ~pays~ to wear something, your store has made it. I'd better go help her carry her receipt.", ANIMATION_GUYFLIRT);

  // The opening has proved itself by this point, since VICTORIA has just ordered one of
  // everything. BIANCA's visit is awaited after it and works as an epilogue: she has come to see
  // the shop fail, which is only funny once it's plainly a success.
  co_await showQuestComplete(co);

  co_await evt(co, "The shop bell gives a frightened tinkle. Bianca storms in with Jenni at her heels, both in black, as if for a funeral.", "");
  co_await dlgA(co, E, "Brace yourself. I insured us against fire and flood, but they wouldn't cover her.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Whatever you're here to spill, Bianca, do it outside.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Oh, we're not staying. We only came to watch your sweet little shop go under. I brought a wreath.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Jenni, get a picture of how empty it is.", ANIMATION_HAPPY);
  co_await dlgA(co, "JENNI", "I'm trying, but all the customers are in the way. It looks kind of... popular? #DontBeMad", ANIMATION_SAD);
  co_await dlgA(co, B, "Then crop them! Honestly, what kind of pathetic, tasteless nitwit would buy anything in...", ANIMATION_ANGRY);
  co_await evt(co, "She stops. Lance is edging toward the exit on tiptoe, his hands cupped together as if he's caught a frog.", "");
  co_await dlgA(co, B, "LANCE. You said you were at your grandmother's.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "I, um, came early. To make fun of {YOU}'s jewelry line. I had to wait two hours, 'cause it's so good.", ANIMATION_SAD);
  co_await dlgA(co, B, "Open your hands.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "They're diamond earrings. I was sneering at them really close up, and then I was at the register.", ANIMATION_SAD);
  co_await dlgA(co, "LANCE", "They're for you. They're all cold and pointy and I can't stop looking at them, so I thought of you.", ANIMATION_HAPPY);
  // The lens changes hands here. The narration has it stuck in BIANCA's eye when she leaves, and
  // ETHAN then boasts that he gave an eye for the place. Both jokes need this request to stay
  // ahead of them.
  co_await dlgA(co, B, "For me? It isn't even my... Ethan, give me that lens. There's going to be a flaw.", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "...They're exquisite. For gravel. They're the most beautiful gravel I've ever seen, and I hate it here.", ANIMATION_SAD);
  co_await dlgA(co, B, "Jenni! Lance! Out, now, before anyone sees us!", ANIMATION_ANGRY);
  co_await dlg(co, "LANCE", "Should I return them first? I kept the little box.");
  co_await dlgA(co, B, "Return them and Daddy will have you towed! I'm confiscating them. With my ears.", ANIMATION_ANGRY);
  co_await evt(co, "They storm out, Bianca's ears glittering. The lens is stuck in her eye, and she needs two tries to find the door.", "");
  co_await dlgA(co, U, "Her face! She liked something of mine, and it ~hurt~. I want that face on our shopping bags.", ANIMATION_CHEER);
  co_await dlgA(co, E, "And who found you this place? Who gave an eye for it? Take your time. It starts with 'my brilliant agent.'", ANIMATION_HAPPY);
  // Closes the player's threat from the preview to walk out if there were smoothie samples and a
  // costume. The two scenes share no variables, only wording, so rewording one end of the joke
  // won't raise any error at the other.
  co_await dlgA(co, U, "Fine. I owe it all to my brilliant agent. And I never had to dress as a smoothie.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "About that. A juice bar called while you were gloating. You'd be mango.", ANIMATION_HAPPY);
  co_await evt(co, "Congratulations on opening your very own ~Diamond Boutique~!", "");
  co_await evt(co, "Remember to check on it every day to collect your Diamonds.", "");
}

}  // namespace

// Both scenes sit in an unnamed namespace, so code elsewhere can't call them by name. This table
// is how they get out, and a new scene has to be added to it as well as written.
void load() {
  const SceneTable scenes = {
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_premium_0013_boutique_1),
  };
  // Registers first, then runs, with the same table both times. runScene is handed the whole
  // table, so the choice between the pitch and the opening isn't made in this function.
  registerScenes(scenes);
  runScene(scenes);
}

}  // namespace scenes::premium_0013_boutique
