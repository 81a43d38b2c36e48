// Fashion week in class. A partner who knows exactly what is over, and limps for it, dares to design something to run in.

#include "scenes/common.h"

namespace scenes::sec_fashionista {
namespace {

using namespace qan;

// A scene is a coroutine: its beats are awaited one after another, so they play in source order
// and the function can suspend between them. The context arrives by reference and the coroutine
// frame keeps just that reference, so the context has to outlive the scene. Here the story beats
// up to the pairing belong to the first quest, and everything after showQuestComplete briefs the
// next one.
Task outro_sec_fashionista_1(Context& co) {
  co_await evt(co, "Between two limousines, on the most expensive street in town, someone has parked a chalkboard. It already has a ticket.", "");
  co_await evt(co, "Your class is wedged around the cafe tables beside it, sharing one mineral water.", "");
  co_await dlg(co, "THOMAS", "An audience judges a character before she speaks. It reads her coat. We therefore begin our unit on fashion.");
  // The painful shoes run through the whole story. The shop scene opens on the limp,
  // outro_sec_fashionista_4 follows a trail of "ow", outro_sec_fashionista_7 turns the shoes into
  // pattern weights, and the finale works because the "ow" is gone. Change the footwear here and
  // those beats lose their cause.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} sinks into the chair next to yours, wearing shoes shaped like two letter openers.", "");
  co_await dlg(co, PARTNER, "Am I late? Good. Punctuality's over. It died in the spring.");
  co_await dlgA(co, U, "Are you all right? You're breathing like someone carrying a sofa.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "It's the shoes. Aren't they heaven? I haven't felt my left foot since the bank.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "You will face a series of challenges, ending in a final project that I shall not judge.");
  co_await dlg(co, "THOMAS", "That falls to an old friend of mine, the editor-in-chief of ~Aplomb~.");
  co_await dlgA(co, PARTNER, "Odile Ferrant? Odile Ferrant is going to look at something I ~made~? With her ~eyes~?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "I take it she's not over.");
  // The sigh that can end a trend is planted here. In intro_sec_fashionista_7 it is what the
  // partner fears most, and in outro_sec_fashionista_8 whispered words seem worse because a sigh
  // would not be enough. Both lines fall flat if this one goes.
  co_await dlgA(co, PARTNER, "She decides what over ~is~. She ended the turtleneck by sighing. I went as her for Halloween when I was eight.", ANIMATION_LOVE);
  co_await dlgA(co, "THOMAS", "She is a woman of severe standards. I am thought of as the fun one.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "Now pair off. Choose someone you can bear to be blamed with.");
  co_await evt(co, "Chairs scrape. {CONNECTED_CHARACTER_NAME} scans the class from the ankles up, and stops at you.", "");
  co_await dlg(co, PARTNER, "Over. Over. Never happened. Over... Hm.");
  co_await dlgA(co, PARTNER, "{YOU}, you're about to be very big. Join my team, so I can say I liked you first.", ANIMATION_HAPPY);

  // The invitation above suits any player, but the reply does not: a fashionista could hardly
  // claim to have dressed from the top of a pile. Neither arm sets a property or gives a reward,
  // so nothing about this choice is stored. The finale therefore asks playerIs again instead of
  // looking for a result from here.
  if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlg(co, U, "Two fashionistas on one team? Is that fair to the others?");
    co_await dlgA(co, PARTNER, "Ha! Fair! That man's wearing pants that unzip into shorts. It was never going to be fair.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "Me? I picked this outfit because it was on top of the pile.", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "And it works! People pay fortunes to look that accidental. You have taste. You just sleep through it.", ANIMATION_HAPPY);
  }

  // Completion comes once the pair has teamed up and before the professor sets the next task.
  // Moved to the end of the scene, it would make the player hear the costume brief while the
  // previous quest still looked open.
  co_await showQuestComplete(co);

  co_await dlg(co, "THOMAS", "Your first challenge is a period costume. You will assemble one outfit from the 1990s.");
  co_await dlgA(co, PARTNER, "The nineties are back? I had them down for October!", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "You may shop in any designer store on this street. Here is each team's share of the class budget.");
  // The thin envelope is a plot constraint as well as a joke. One shop branch counts about twelve
  // dollars left for shoes, and outro_sec_fashionista_4 says the envelope is spent, which is why
  // the final dress has to be paid for out of the pair's own pockets.
  co_await evt(co, "He deals out envelopes. Yours is thin enough to read through.", "");
  co_await dlg(co, "THOMAS", "Be exact. I was present for that decade, and I shall know.");
  co_await dlg(co, PARTNER, "Are there pictures, Professor?");
  co_await dlgA(co, "THOMAS", "There were. You have one hour.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Shopping! For a grade! With somebody else's money!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "This way, {YOU}, and do keep up. Ow. Ow. Ow. Ow.", ANIMATION_HAPPY);
}

// Three menus in a row decide the score, and the dialogue corrects each wrong pick on the spot.
// The team therefore leaves with the same flannel, ripped jeans and high-tops on every path; what
// differs is the tally, the coins and the jokes. Later scenes rely on that fixed outfit and need
// not ask what was chosen.
Task inter_shop(Context& co) {
  // The right picks below add to this property, so it has to start from zero before the first
  // menu. Without the reset, points from an earlier run of the scene could carry over: an old 2
  // plus one right pick would make 3. It also means a player who misses everything leaves a real 0
  // behind.
  setQuestProperty("score", 0);

  co_await evt(co, "Even limping, {CONNECTED_CHARACTER_NAME} beats you down the block by half a minute.", "");
  co_await dlgA(co, U, "How are you that fast in those?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "I ran track in high school. We don't discuss it. There were mesh shorts. Ah, here we are!");
  co_await evt(co, "Between two marble boutiques is a dented door. The sign says ~Regrets~.", "");
  co_await dlgA(co, PARTNER, "It's an anti-fashion shop. They won't stock a thing until it's been dead for twenty years.", ANIMATION_HAPPY);
  co_await evt(co, "Inside, decades of bad ideas hang shoulder pad to shoulder pad.", "");
  co_await dlg(co, U, "It smells like a couch in here.");
  co_await dlgA(co, PARTNER, "Lower your voice. I knew some of these trends personally.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "Now, the nineties had several looks, but only one is any use to us. We're doing grunge.");
  co_await dlg(co, U, "Remind me what the rules are?");
  // The three menus are judged by this hint: tired and sad is right, cheerful is wrong. They share
  // one pattern, with grunge first, the eighties second and the seventies third, and the partner's
  // verdicts name or date the decade. A reworded option has to stay in its decade or the verdict
  // will no longer fit.
  co_await dlg(co, PARTNER, "You've slept in a van, it's raining, and your band has broken up. If it looks like it's having fun, put it back.");
  co_await dlg(co, U, "Damp and disappointed. I can do that.");
  co_await dlgA(co, PARTNER, "Then you pick, and I'll pronounce. Start from the top.", ANIMATION_HAPPY);
  co_await evt(co, "You push both arms into the nearest rack and feel around for a shirt.", "");

  // The options are one string split at the bars, and the result is the zero-based position of the
  // pick: 0 is the flannel, 1 the neon top, and the final else takes the blouse at 2. Reordering
  // the text without reordering the branches would reward the wrong garment.
  const int top = co_await showTextMenu(co, "Pick a grunge top.", "A baggy plaid flannel|A neon top with shoulder pads|A frilly peasant blouse", true);
  if (top == 0) {
    addToQuestProperty("score", 1);
    // The coins travel with the line of praise as extra arguments, so score and reward sit in the
    // same arm and are easy to keep in step. Right answers pay 10, 10 and 20, or 40 for a perfect
    // round. Wrong arms pay nothing.
    co_await dlgA(co, PARTNER, "Flannel! Oh, well done. Look at it, it doesn't even want to be here.", ANIMATION_CHEER, REWARD_COINS, 10);
    co_await dlg(co, U, "There's a guitar pick in the pocket. And a parking ticket.");
    co_await dlgA(co, PARTNER, "Unpaid? That's provenance!", ANIMATION_LOVE);
    co_await dlg(co, PARTNER, "Now the legs. Same mood, lower down.");
    co_await dlg(co, U, "I've got three pairs of pants here. How about these?");
  } else if (top == 1) {
    co_await dlgA(co, PARTNER, "Ah! Warn me before you hold that up!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Too cheerful?");
    co_await dlg(co, PARTNER, "That's the eighties. It died in 1989, wedged in a revolving door.");
    // A wrong pick must still put the flannel in the team's hands, so the partner takes one from
    // the rack here and again in the blouse arm. All three arms then finish with the player
    // holding up pants, which leads straight into the next menu.
    co_await evt(co, "Dazzled, {CONNECTED_CHARACTER_NAME} gropes past you and pulls a plaid flannel off the rack.", "");
    co_await dlgA(co, PARTNER, "This is grunge. See how it hangs there, blaming its father?", ANIMATION_HAPPY);
    co_await dlg(co, PARTNER, "Try the bottoms, while my sight comes back.");
    co_await dlg(co, U, "I'm holding up some pants. Open one eye at a time.");
  } else {
    co_await dlgA(co, PARTNER, "Oh, the poor thing. Where did you find her?", ANIMATION_SAD);
    co_await dlg(co, U, "It looked like it had been in a van.");
    co_await dlg(co, PARTNER, "A van with a sunset painted on it. That's the seventies. She passed peacefully, near a candle.");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} folds the blouse's sleeves across its chest and takes a plaid flannel from the rack.", "");
    co_await dlg(co, PARTNER, "Here's our shirt. It has never been to a meadow.");
    co_await dlgA(co, PARTNER, "Chin up. There's a whole lower half to get right.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Then allow me to present some pants.");
  }

  // This menu follows all three shirt arms, so its replies can count on the flannel but not on how
  // it was found. The same holds for the shoes, where nine different routes meet. Text added to
  // these branches should not mention an earlier mistake, since the player may not have made it.
  const int bottoms = co_await showTextMenu(co, "Pick the bottoms.", "Ripped, faded jeans|Hot pink leggings|Corduroy bell-bottoms", false);
  if (bottoms == 0) {
    addToQuestProperty("score", 1);
    co_await dlgA(co, PARTNER, "Yes! There's hardly any jean left! They're perfect!", ANIMATION_CHEER, REWARD_COINS, 10);
    co_await dlg(co, U, "The ones without holes are half the price.");
    co_await dlg(co, PARTNER, "Naturally. Somebody had to fall off a skateboard for these.");
    co_await evt(co, "You drape the jeans over your arm. Your arm goes through the knee.", "");
    co_await dlg(co, U, "That leaves shoes, and about twelve dollars.");
    co_await dlgA(co, PARTNER, "Then find me something that's suffered.", ANIMATION_HAPPY);
  } else if (bottoms == 1) {
    co_await dlgA(co, PARTNER, "Those are from 1984, and they're trying to make me do aerobics.", ANIMATION_ANGRY);
    co_await dlg(co, U, "Grunge people must have exercised sometimes.");
    co_await dlg(co, PARTNER, "They carried an amplifier up some stairs, once.");
    // The wrong arms end on ripped jeans as the right one does. The damage matters as much as the
    // garment, because the professor later recognizes the holes and the player complains of having
    // spent the budget on them.
    co_await evt(co, "The leggings snap back onto the shelf. {CONNECTED_CHARACTER_NAME} tugs a pair of ripped jeans from under a table leg.", "");
    co_await dlgA(co, U, "I think the store was using those.", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "And it's done them a world of good. Shoes next.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, PARTNER, "Flares. Born 1971, died 1979, of an escalator.", ANIMATION_SAD);
    co_await dlg(co, U, "But they're brown. Brown's a sad color.");
    co_await dlg(co, PARTNER, "They're sad from the knee up. Below that, they're going dancing.");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} digs to the bottom of a bin and comes up with jeans, faded white and split at both knees.", "");
    co_await dlg(co, U, "I saw those. I thought they were for dusting.");
    co_await dlgA(co, PARTNER, "That's the feeling! Hold on to it, and go look at shoes.", ANIMATION_HAPPY);
  }

  // High-tops add one point like the other right answers, though they pay double the coins. For
  // example, flannel, pink leggings and high-tops take the score from 0 to 1, leave it at 1, then
  // raise it to 2, and earn 10 + 0 + 20 = 30 coins.
  const int shoes = co_await showTextMenu(co, "Pick the shoes.", "Battered high-top sneakers|Jelly pumps with legwarmers|Fringed suede platforms", false);
  if (shoes == 0) {
    addToQuestProperty("score", 1);
    // Each shoe arm has the partner declare comfort over while plainly longing for the sneakers.
    // The finale quotes that verdict back when the high-tops reappear, so it has to be spoken on
    // all three paths, not just after the right pick.
    co_await dlgA(co, PARTNER, "High-tops! Flawless! I'd never wear them myself, comfort's been over for years, but... oh, they ~bend~.", ANIMATION_LOVE, REWARD_COINS, 20);
    co_await dlg(co, U, "They're your size, too. You can stop stroking them whenever you like.");
  } else if (shoes == 1) {
    co_await dlgA(co, PARTNER, "Legwarmers! The eighties, {YOU}! A whole decade convinced it had cold shins!", ANIMATION_ANGRY);
    co_await dlg(co, U, "I thought they looked sort of slouchy.");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} is staring past you. On the sale rack sits a pair of battered high-tops.", "");
    co_await dlgA(co, PARTNER, "Those. Look at them. All that room for toes.", ANIMATION_LOVE);
    co_await dlg(co, U, "Do you want to try them on?");
    co_await dlgA(co, PARTNER, "Certainly not. Comfort's over. I'll just carry them, close to my chest.", ANIMATION_ANGRY);
  } else {
    co_await dlg(co, PARTNER, "Fringe is the seventies. Nobody in grunge had the energy to make it swish.");
    co_await dlgA(co, U, "Shame. I was enjoying the altitude.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "Wait. On the sale rack, behind the lava lamp. High-tops!", ANIMATION_SURPRISED);
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} presses a thumb into one scuffed sneaker's padding, and lets out a tiny whimper.", "");
    co_await dlg(co, U, "Was that you or the shoe?");
    co_await dlg(co, PARTNER, "The shoe. Comfort is over, and I don't miss it at all.");
  }

  // This summary is true for every combination of answers because the wrong arms swap in the right
  // garment. A new branch that let a bad pick stand would make this line false, and the
  // professor's reaction in the next scene with it.
  co_await dlgA(co, PARTNER, "Flannel, jeans, high-tops. It's the most miserable thing I've ever put together. Let's show the professor!", ANIMATION_CHEER);

  // As the last statement, this is reached only after all three menus have been answered, and it
  // does not depend on the score. A player with 0 points meets the script requirement just as one
  // with 3 does.
  markQuestScriptRequirementFinished();
}

Task outro_sec_fashionista_2(Context& co) {
  // The shop writes the tally without naming a quest, while this read names both the quest and the
  // property. The two meet only if the shop ran under this quest id and both sides spell "score"
  // alike. Renaming either one here alone would cut the verdict below off from the player's picks.
  const Value score = getGameProperty("sec_fashionista_2", "score");

  co_await evt(co, "Back at the cafe, the teams lay out their finds. Hunt dismisses a sailor suit with his teaspoon and arrives at yours.", "");
  co_await dlgA(co, PARTNER, "We call it 'Nobody Came to Our Gig.'", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "That is the 1990s, I concede. I had that shirt. I had those ~holes~.");

  // Two right picks earn the player a share of the credit. An absent score does not.
  if (score > 1) {
    // Reached with a score of 2 or 3. Flannel and high-tops with the wrong pants make 2 and land
    // here, while flannel alone makes 1 and falls to the other arm. Which two picks were right
    // does not matter, so the partner says "most of it" and names no garment.
    co_await dlg(co, "THOMAS", "I can find no error, {CONNECTED_CHARACTER_NAME}, and I had set my heart on one. You pass.");
    co_await dlgA(co, PARTNER, "Don't look at me! {YOU} pulled most of it straight off the rack. I only gasped!", ANIMATION_SURPRISED);
    co_await dlgA(co, "THOMAS", "I doubt that. Though if the task was to look defeated, I suppose there may be a natural gift.", ANIMATION_ANGRY);
  } else {
    // A low score costs the player the credit, not the quest: the outfit was put right in the
    // shop, so the professor can still accept it. Both arms run on to the same showQuestComplete,
    // and no later scene in this story reads the score again.
    co_await dlg(co, "THOMAS", "My congratulations, {CONNECTED_CHARACTER_NAME}. It cannot be easy, working alone.");
    co_await dlgA(co, "THOMAS", "And I see that {YOU} held the bag. A hook would have done it with more understanding.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I... But... It had two handles...", ANIMATION_SAD);
  }

  co_await showQuestComplete(co);

  co_await dlg(co, PARTNER, "He really can't stand you. What did you do, wear brown to his house?");
  co_await dlgA(co, U, "I've gone over and over it. As far as I can tell, I enrolled.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Well, keep it up. Having an enemy is very now.", ANIMATION_HAPPY);
  // The towed chalkboard pays off the ticket it had in the very first beat. It also leaves the
  // class without its outdoor classroom, which gives the professor a reason to move everyone to
  // the design lab, where the next scene opens.
  co_await evt(co, "A tow truck pulls away from the curb with the chalkboard. Hunt watches it go.", "");
  co_await dlgA(co, "THOMAS", "Class will continue in the design lab.", ANIMATION_ANGRY);
}

// The intro scenes set up a task and stop there, with no showQuestComplete of their own. That call
// belongs to the matching outro, so adding one here would announce the quest as finished before
// the garbage bag had been touched.
Task intro_sec_fashionista_3(Context& co) {
  co_await evt(co, "The design lab has four rows of sewing machines and a wall of fabric that runs from floor to skylight.", "");
  co_await dlgA(co, PARTNER, "My happy place. Hello, silk. Hello, cashmere. Velvet, you're over, but I still think about you.", ANIMATION_LOVE);
  // The shutter explains why nobody simply uses the good fabric. It is up again in
  // outro_sec_fashionista_6, when the teams strip the white shelf, and the night scene after that
  // depends on the wall being open.
  co_await evt(co, "Hunt pulls a chain. A steel shutter rattles down over the entire wall.", "");
  co_await dlg(co, "THOMAS", "Cashmere would do the work for you. For your first design challenge, you are allowed one material.");
  co_await dlg(co, "THOMAS", "It is waterproof, it comes in black, and it has accompanied most of your work out of my office.");
  co_await evt(co, "He shakes something open with a crack and holds it high. It's a garbage bag.", "");
  co_await dlg(co, U, "So the material's in the bag?");
  co_await evt(co, "He turns the bag upside down. Nothing falls out. He waits for you to get there.", "");
  co_await dlgA(co, "THOMAS", "One per team. The drawstring is a privilege.", ANIMATION_HAPPY);
}

Task outro_sec_fashionista_3(Context& co) {
  co_await evt(co, "All around you, classmates are cutting head holes and giving up. {CONNECTED_CHARACTER_NAME} rubs your bag between two fingers.", "");
  co_await dlgA(co, PARTNER, "Thirty gallon. Two-ply. Oh, he's spoiling us.", ANIMATION_LOVE);
  co_await dlgA(co, U, "I thought you'd need to lie down.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Please. I showed five collections in this fabric before I was ten. It was all I could reach.");
  co_await dlg(co, U, "Showed them where?");
  co_await dlgA(co, PARTNER, "The driveway. Spring was Tall Kitchen. Fall was Lawn and Leaf, a darker period.", ANIMATION_HAPPY);
  co_await dlg(co, U, "How were the reviews?");
  co_await dlgA(co, PARTNER, "I left my best gown too near the curb, and the city acquired it.", ANIMATION_SAD);
  co_await dlg(co, U, "You sound like you miss it.");
  // The childhood driveway shows the partner designing without asking what was in. One of the two
  // appeals in intro_sec_fashionista_7 speaks directly to "the kid in the driveway", so this
  // exchange has to come first for that argument to make sense.
  co_await dlg(co, PARTNER, "I didn't know what was in yet. I just made anything I liked. Horrifying, when you think about it.");
  co_await dlgA(co, PARTNER, "Anyway! You name it and I'll cut it. What are we making?", ANIMATION_HAPPY);

  // Unlike the shop, this menu has no wrong answer. The index goes into a local variable, adds no
  // score and pays no coins, so the choice is forgotten when the scene ends. It changes the
  // building sequence and nothing after it.
  const int garment = co_await showTextMenu(co, "What will the bag become?", "A superhero cape|A swimsuit|A handbag");
  if (garment == 0) {
    co_await dlgA(co, U, "A cape. For a hero who cleans up this city, every Thursday, before seven.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Capes have been dead since the opera got heating. Let's raise one!", ANIMATION_CHEER);
    co_await evt(co, "You pleat, your partner slashes, and the drawstring becomes a collar. It billows if anyone so much as opens a door.", "");
    co_await dlgA(co, U, "I feel powerful. And faintly lemon scented.", ANIMATION_HAPPY);
    co_await dlg(co, PARTNER, "Just don't sneak up on any criminals. They'll hear you rustling a block away.");
  } else if (garment == 1) {
    co_await dlg(co, U, "A swimsuit. The box says it never leaks.");
    co_await dlgA(co, PARTNER, "Resort wear! You wicked thing. Hold this corner and be brave.", ANIMATION_HAPPY);
    co_await evt(co, "The scissors flash. When they stop, you have a swimsuit, and almost the whole bag left over.", "");
    co_await dlgA(co, U, "Where's the back of it?", ANIMATION_SURPRISED);
    co_await dlg(co, PARTNER, "Backs are over.");
  } else {
    // The handbag is position 2, caught by the else. The other two arms let the player pitch the
    // idea first, but here the partner answers at once, because the joke is the doubt about
    // turning a bag into a bag.
    co_await dlg(co, PARTNER, "You want to take this bag, and make it into... a bag.");
    co_await dlg(co, U, "A smaller one, that holds less and costs more.");
    co_await dlgA(co, PARTNER, "{YOU}, you've just understood the entire industry.", ANIMATION_SURPRISED);
    co_await evt(co, "Together you quilt the plastic, braid a strap and fashion a clasp from the twist tie.", "");
    co_await dlgA(co, PARTNER, "It fits one mint. I'm starting a waiting list.", ANIMATION_LOVE);
  }

  co_await showQuestComplete(co);

  // The arms have met again and the result could be a cape, a swimsuit or a handbag. From here on
  // the text says "your creation" and "piece", and later scenes speak of garbage bags or a trash
  // bag, so no line contradicts the player's choice.
  co_await evt(co, "Hunt lifts your creation on the end of a pencil and turns it in the light.", "");
  co_await dlg(co, "THOMAS", "Witty, and cleanly made. The only piece in this room that I am not tempted to fill. A-minus.");
  co_await dlgA(co, PARTNER, "It was {YOU}'s idea!", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "Naturally. And my films are by the hat stand. It is good of you to include people.");
  co_await dlg(co, "THOMAS", "Leave your work on the tables, all of you. My special guest will wish to see it.");
  co_await dlgA(co, "THOMAS", "Odile Ferrant is on her way up.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "~Now~? She can't see me in this! I've had it on since lunch!", ANIMATION_SURPRISED);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} snatches a spare outfit and hurdles two sewing machines on the way out. The form is excellent.", "");
}

Task outro_sec_fashionista_4(Context& co) {
  co_await evt(co, "A small woman in long gray gloves enters the lab. Without being asked, the air conditioning shuts off.", "");
  co_await dlgA(co, PARTNER, "I'm back. I did my hair in a hand dryer. Is she wearing the gloves? She's wearing the gloves.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "What's special about the gloves?");
  // The glove rule is the measure of success for the rest of the story. Outro_sec_fashionista_8
  // notes that both gloves are on before the show, and outro_sec_fashionista_9 shows one lying on
  // a chair. Without this explanation the bare hand on the hem would mean nothing.
  co_await dlg(co, PARTNER, "She only takes one off if a dress is worth touching. It's happened three times. One of the designers died.");
  co_await evt(co, "Odile Ferrant walks the length of the garbage bags. By the last table, her scowl has pleats.", "");
  co_await dlg(co, "THOMAS", "Ms. Ferrant says that she detests a gimmick. She also says something about me, which I shall let pass.");
  co_await dlgA(co, U, "She didn't open her mouth.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "We have been friends for years. Lights, please.");
  co_await evt(co, "A photograph fills the screen: a woman in a white gown, alone on the steps of a ruined temple.", "");
  co_await dlg(co, "THOMAS", "'Olympus at Dawn.' The most famous shoot ~Aplomb~ ever printed. The magazine is about to stage it again.");
  co_await dlg(co, "THOMAS", "Your final challenge is to dress a Greek goddess. The winning look goes on those steps, and into the issue.");
  co_await dlgA(co, PARTNER, "{YOU}, I'm being very calm. Is somebody boiling a kettle, or is that me?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "You will design it, find your own materials and sew it yourselves. A couture house would ask for three months.");
  co_await dlg(co, "THOMAS", "Ms. Ferrant feels that this encourages dawdling.");
  co_await dlgA(co, "THOMAS", "The runway show is tomorrow.", ANIMATION_HAPPY);

  // Completion falls after the editor's visit and the full brief. The beats that follow deal with
  // the first obstacles, research and money, and send the pair running to the library, where the
  // next scene finds them.
  co_await showQuestComplete(co);

  co_await dlgA(co, PARTNER, "Tomorrow! I take longer than that to choose a belt! We need research. We need the library.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "We'll need money, too. Fabric isn't free, and we blew the envelope on holes.");
  co_await dlg(co, PARTNER, "Then it comes out of our own pockets. As of today, groceries are over.");
  co_await evt(co, "You dash across the quad, following a fast-receding trail of 'ow.'", "");
  co_await dlgA(co, U, "Wait up! Some of us are only wearing regular shoes!", ANIMATION_SURPRISED);
}

Task outro_sec_fashionista_5(Context& co) {
  co_await evt(co, "The library keeps sixty years of ~Aplomb~ in the basement. The whole aisle smells of perfume samples.", "");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} starts a sketch, crumples it, and starts another. Soon you can't see the carpet.", "");
  co_await dlg(co, U, "This one was nice. What was wrong with it?");
  co_await dlgA(co, PARTNER, "It's a curtain. They're all curtains. Can I tell you something shameful? I'm no good at classic.", ANIMATION_SAD);
  co_await dlgA(co, U, "You made couture out of a trash bag.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "That was going somewhere! An elegant gown just stands there being timeless. I don't know what it ~wants~.");
  // The player suggests going back to the goddesses themselves, and that turns the search from old
  // magazines to paintings. The completion below marks this new direction as the result of the
  // research; the runner's picture is found afterwards.
  co_await dlg(co, U, "Then skip the magazines and go to the goddesses. The art books upstairs must be full of paintings.");
  co_await dlgA(co, PARTNER, "Oh, that's good. So far back it's forward. Did you say up ~stairs~?", ANIMATION_HAPPY);
  co_await evt(co, "You take the elevator.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "Goddess after goddess lounges on a cloud. Then you turn a page, and a woman is tearing across it with her skirt hitched up.", "");
  co_await dlgA(co, PARTNER, "Stop. Who's that? Look at her knee drive!", ANIMATION_SURPRISED);
  // In Greek myth Atalanta is the huntress who would marry only a man able to beat her in a
  // footrace. The dress takes its features from that: short, stretchy and flat-heeled. The later
  // "prince gaining on her" and the starting calls at the show depend on the player having heard
  // it here.
  co_await dlg(co, U, "Atalanta, a princess. She'd only marry a man who could outrun her, so she raced every suitor.");
  co_await dlgA(co, PARTNER, "And she's in ~flats~. She looks so happy.", ANIMATION_LOVE);
  co_await dlgA(co, PARTNER, "You'd cut it above the knee. Racer back, one shoulder, something with stretch. A goddess with somewhere to be!", ANIMATION_CHEER);
  co_await evt(co, "The sketch takes twenty seconds. It looks about to run off the paper.", "");
  co_await dlgA(co, U, "That's it. That's our dress!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "No. It's sporty, and sporty's a fad. Odile once wrote that a fad is a rash you pay for.", ANIMATION_SAD);
  co_await dlg(co, U, "But you love it.");
  co_await dlg(co, PARTNER, "I'm not the one with the gloves. She likes long, white and eternal, so that's what she'll get.");
  // The partner asks for the sketch to be thrown out and the scene ends without showing whether it
  // was. That gap is deliberate in the plot: intro_sec_fashionista_7 opens with the player still
  // carrying it, so no line here may say it was destroyed.
  co_await dlgA(co, PARTNER, "Time of death, 3:52. Put it with the curtains, would you? I'd rather not do it myself.", ANIMATION_SAD);
}

Task outro_sec_fashionista_6(Context& co) {
  co_await evt(co, "By evening the design lab is jammed. The shutter is up, and the white shelf has been picked almost bare.", "");
  // Keep the amount and the material in step with the show. These same four yards become the gown
  // worn over the blue dress in outro_sec_fashionista_8, where the partner says they were not
  // going to waste.
  co_await dlg(co, PARTNER, "Four yards of chiffon, stuck behind the radiator. It's just enough, if neither of us sneezes.");
  co_await evt(co, "You pay the lab's cash box, find a corner and put your heads down. Three hours go by in pins.", "");
  co_await evt(co, "The gown falls in perfect folds. Give it a hem, and it could have walked out of the famous photograph.", "");
  co_await dlgA(co, U, "It's beautiful. Isn't it?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Oh, very. There's not a thing wrong with it.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "You can't walk in it, of course. Somebody would have to wheel you to the temple.", ANIMATION_SAD);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} walks all the way around it, and swallows a yawn.", "");
  co_await dlgA(co, PARTNER, "I thought I'd feel more. Maybe that's what timeless is like.", ANIMATION_SAD);

  // The quest ends while the gown still looks like a success. The choir of identical dresses comes
  // after completion, because it is the problem that the next quest has to solve.
  co_await showQuestComplete(co);

  co_await evt(co, "You go for more pins, come back, and start on the hem. A stranger asks what you're doing to her dress.", "");
  co_await dlgA(co, U, "Sorry, I thought this was... {CONNECTED_CHARACTER_NAME}? Stand up a second. Which one is ours?", ANIMATION_SURPRISED);
  // The thirty gowns include the pair's own, which is why the partner can speak of being "one of
  // thirty" in the next scene. If the number changes, change it in both places.
  co_await evt(co, "Thirty mannequins stand in rows, in thirty long white gowns. It looks like a choir.", "");
  co_await dlgA(co, PARTNER, "So that's where all the chiffon went.", ANIMATION_SURPRISED);
}

Task intro_sec_fashionista_7(Context& co) {
  co_await dlg(co, U, "I didn't put Atalanta with the curtains. She's been in my pocket all night.");
  co_await dlgA(co, PARTNER, "You robbed a grave!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "We have until morning. Let's make her.");
  co_await dlgA(co, PARTNER, "If I'm one of thirty, Odile forgets me. I can live with that. I couldn't live with the sigh.", ANIMATION_SAD);
  co_await dlg(co, U, "Put down the pins and listen to me for one minute.");

  // Both answers must end with the partner agreeing to make the runner, since
  // outro_sec_fashionista_7 starts with the fabric already being chosen. The choice is not stored
  // and neither arm pays coins. It decides the reason for the change of heart: a voice of one's
  // own, or the horror of a look that everybody already has.
  const int appeal = co_await showTextMenu(co, "How do you make your case?", "You need a voice of your own.|Give them what nobody expects.");
  if (appeal == 0) {
    co_await dlg(co, U, "You can tell me what Odile thinks of everything. I'd like to hear from the kid in the driveway.");
    co_await dlgA(co, PARTNER, "That kid wore a colander to school.", ANIMATION_SAD);
    co_await dlg(co, U, "And could have told you which dress was theirs.");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} looks down the rows of white gowns, tries to pick one out, and can't.", "");
    co_await dlgA(co, PARTNER, "Give me the sketch. If I'm going to be sighed at, I want it to be personal.", ANIMATION_HAPPY);
  } else {
    // This argument turns the partner's favorite verdict around. A look that everybody has is
    // over, and thirty matching gowns stand in view as proof, so the partner can reach the
    // conclusion without being told.
    co_await dlg(co, U, "Everyone here knows exactly what's coming down that runway, Odile included. Don't you want to see her blink?");
    co_await dlg(co, U, "Besides, what do you call a look once everybody's got it?");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} turns slowly toward the rows of identical gowns, and goes as white as they are.", "");
    co_await dlgA(co, PARTNER, "It's ~over~. I nearly showed her something that's over! Empty your pocket, we're making the runner!", ANIMATION_SURPRISED);
  }
}

Task outro_sec_fashionista_7(Context& co) {
  co_await evt(co, "By midnight the other teams have gone to bed, and you have the fabric wall to yourselves.", "");
  // The choice is narrow because the pair is paying, as agreed after the envelope ran out. Light
  // blue is fixed here and repeated in the backstage, runway and finale scenes, so a new color
  // would have to be changed in all of them.
  co_await dlg(co, U, "We can afford the bottom shelf. Orange fur, bowling-pin print, or this light blue T-shirt stuff.");
  co_await dlgA(co, PARTNER, "Jersey! Pull it. Look, it comes back! And that's the color of the sky at a six a.m. practice.", ANIMATION_LOVE);
  co_await dlg(co, U, "There's leather in the scrap bin, for the straps. Nobody's even dyed it.");
  co_await dlgA(co, PARTNER, "And nobody will. She doesn't have time, there's a prince gaining on her.", ANIMATION_HAPPY);
  co_await evt(co, "You cut while your partner sews. Somewhere around two, the terrible shoes come off and are used as pattern weights.", "");
  co_await dlg(co, U, "You haven't mentioned Odile in an hour.");
  co_await dlgA(co, PARTNER, "She may hate it. I've decided I'm going to love it regardless. Is that allowed? It feels like shoplifting.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Keep sewing. I'll watch the door.", ANIMATION_HAPPY);

  // The quest completes before the dress itself does. The last thread and the missing model come
  // afterwards and give the next scene its reason to bring in a friend at short notice.
  co_await showQuestComplete(co);

  co_await evt(co, "At five in the morning, {CONNECTED_CHARACTER_NAME} bites off the last thread.", "");
  co_await dlgA(co, PARTNER, "Done. Oh, look at her. Wait until you see her move!", ANIMATION_CHEER);
  co_await dlg(co, U, "Can't wait. Who's moving her?");
  co_await dlgA(co, PARTNER, "The model, obviously. The model that we... {YOU}, we don't have a model.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Let's find out which of my friends sleeps with the ringer on.");
}

Task intro_sec_fashionista_8(Context& co) {
  co_await evt(co, "Backstage, dozens of models in white gowns are shuffling about in tiny steps. You steer {QUEST_CHAR_2_NAME} through the drifts.", "");
  co_await dlg(co, Q2, "You said 'emergency,' so I brought jumper cables. Is this a wedding? Is it ~everybody's~ wedding?");
  // Going last is essential to the plan: the audience has to sit through the white gowns first,
  // and the next scene picks out the friend as the final model. The partner's unexplained idea
  // about the entrance, a few lines on, is left open for the same reveal.
  co_await dlg(co, U, "It's a runway, and you're on last. Here's what you're wearing.");
  co_await dlgA(co, Q2, "It's blue. It's ~short~. Did you two get a different assignment?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Keep your voice down and put it on. Then come here. I've had a thought about your entrance.", ANIMATION_HAPPY);
}

Task outro_sec_fashionista_8(Context& co) {
  co_await evt(co, "You slip into the audience. Across the runway, Hunt sits beside Odile Ferrant. Both her gloves are on.", "");
  co_await evt(co, "A white gown inches past. Then another. Hunt checks his program to see whether it's the same one.", "");
  co_await dlgA(co, PARTNER, "She hasn't moved in twenty dresses. Somebody should hold a mirror under her nose.", ANIMATION_SAD);
  co_await dlg(co, U, "How are you holding up?");
  co_await dlg(co, PARTNER, "I may throw up in a gift bag. So I'll say this now: thank you for shoving me.");
  co_await dlgA(co, PARTNER, "Sincerity's been over for ages, so I'm out of practice. But without you I'd be a curtain right now.", ANIMATION_HAPPY);
  co_await evt(co, "The last model steps out. It's {QUEST_CHAR_2_NAME}, in a long white gown.", "");
  // The player is caught out along with the audience. Backstage the partner mentioned just "a
  // thought about your entrance", so this alarm fits what the player has been told. Explaining the
  // trick earlier would spoil both this line and the pin coming out.
  co_await dlgA(co, U, "That's the wrong dress! That's the curtain!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I wasn't going to waste four yards of chiffon. On your mark, {QUEST_CHAR_2_NAME}...", ANIMATION_HAPPY);
  co_await evt(co, "Halfway down the runway, one pin comes out. The gown slides to the floor, and there stands Atalanta, in sky blue.", "");
  co_await dlgA(co, PARTNER, "Get set...", ANIMATION_LOVE);
  co_await evt(co, "{QUEST_CHAR_2_NAME} ~runs~. The jersey streams, the leather flashes, and every program in the front row flips over.", "");
  co_await evt(co, "The dress pulls up an arm's length from Odile Ferrant. The photographers all go off at once.", "");

  // The run down the runway is what finishes this quest, not the judgment. The whispering that
  // follows keeps the result in doubt, and the winners are not named until the last outro.
  co_await showQuestComplete(co);

  co_await evt(co, "When you can see again, she is whispering behind her hand to Hunt. His eyebrow jumps.", "");
  co_await dlgA(co, PARTNER, "She's using ~words~. A sigh wouldn't cover it. She's having me banned from cloth.", ANIMATION_SAD);
  co_await dlg(co, U, "Let her. That's the only dress anyone here will remember, and I'm proud I know who made it.");
  co_await dlgA(co, PARTNER, "It did go, didn't it? Did you see it take the corner?", ANIMATION_HAPPY);
}

Task intro_sec_fashionista_9(Context& co) {
  co_await evt(co, "Hunt climbs onto the runway, steps over your chiffon, and unfolds a small gray card.", "");
  co_await dlg(co, "THOMAS", "My thanks to the class. I now know what it is to be snowed in.");
  co_await dlgA(co, "THOMAS", "Let the record show that this choice is Ms. Ferrant's and in no part mine. I begged her to sleep on it.", ANIMATION_ANGRY);
  // The sentence stops on purpose at its most important word. Outro_sec_fashionista_9 opens with
  // an ellipsis and completes it with the names, so the two lines must be edited as a pair and
  // nothing may be spoken between them.
  co_await dlg(co, "THOMAS", "She does not sleep. The winners, therefore, whose work will appear in ~Aplomb~, are...");
}

Task outro_sec_fashionista_9(Context& co) {
  co_await dlgA(co, "THOMAS", "...{CONNECTED_CHARACTER_NAME} and, whichever way up I hold this card, {YOU}.", ANIMATION_SAD);
  // The bare hand is shown before the partner reacts to it, and it answers the glove rule without
  // the editor saying a word. The caption read out in the epilogue then gives her opinion in full.
  co_await evt(co, "Behind him, Odile Ferrant is rubbing the blue hem between her fingers. A gray glove lies on her chair.", "");
  co_await dlgA(co, PARTNER, "We won! That's her ~hand~! {YOU}, she has a hand, and it's on our dress!", ANIMATION_CHEER);

  // There is deliberately no else. A player who is also a fashionista skips the speech, because
  // giving away all the credit and admitting to learning about jersey at midnight would not suit
  // that character. The partner's cheer leads just as well straight into completion.
  if (!playerIs(CharacterType::FASHIONISTA)) {
    co_await dlgA(co, U, "Your dress. You're the one who looked at a goddess and thought she needed a head start.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I only learned what jersey was at midnight. Go take your bow.", ANIMATION_HAPPY);
  }

  // Completion separates the win from an epilogue set weeks later. What follows gives no coins and
  // sets no properties; it closes the open threads of the magazine shoot, the editor's silence and
  // the shoes.
  co_await showQuestComplete(co);

  co_await evt(co, "Weeks later you're crossing the quad when {CONNECTED_CHARACTER_NAME} appears at your elbow, with no warning at all.", "");
  co_await dlgA(co, PARTNER, "It's out! Page 112! I've bought every copy between here and the airport!", ANIMATION_CHEER);
  co_await dlgA(co, U, "There's the temple, there are the steps... She's taking them three at a time!", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "And Odile wrote the caption herself. Listen. 'All my life I have been shown goddesses who could not leave.'");
  co_await dlgA(co, PARTNER, "'{CONNECTED_CHARACTER_NAME} and {YOU} have let one out. I look forward to keeping up with these two designers.'", ANIMATION_LOVE);
  co_await dlgA(co, U, "She's a lot chattier in print.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I've read it to the whole dining hall. Individually.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Hang on. I didn't hear you coming. I always hear you coming. Where's the 'ow'?");
  co_await dlg(co, PARTNER, "I can't think what you mean.");
  // The sneakers are the pair from the shop, and they reached the team there whether or not the
  // player picked them. That is why the player can recognize them here with no check of the score.
  co_await evt(co, "You look down. Below a flawless pair of tailored cuffs are two battered high-top sneakers.", "");
  co_await dlgA(co, U, "Those are from the grunge shop! You said comfort was over!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "It's back. I brought it back. Apparently anyone can just ~do~ that.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "So how fast are you when it doesn't hurt?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Race you to the newsstand. Go on, I'll spot you a minute. I want to reread this.", ANIMATION_CHEER);
}

}  // namespace

// The scene functions sit in an unnamed namespace and cannot be called by name from another source
// file. This function is the way in: it hands them over for registration first, then checks the
// environment, then calls runOpt.
void load() {
  // The list names all fourteen scenes, in story order. A new scene function needs its own entry,
  // since defining it above does not register it. The macro is given the bare function name, so a
  // rename has to be made here too.
  registerScenes({
      QAN_SCENE(outro_sec_fashionista_1),
      QAN_SCENE(inter_shop),
      QAN_SCENE(outro_sec_fashionista_2),
      QAN_SCENE(intro_sec_fashionista_3),
      QAN_SCENE(outro_sec_fashionista_3),
      QAN_SCENE(outro_sec_fashionista_4),
      QAN_SCENE(outro_sec_fashionista_5),
      QAN_SCENE(outro_sec_fashionista_6),
      QAN_SCENE(intro_sec_fashionista_7),
      QAN_SCENE(outro_sec_fashionista_7),
      QAN_SCENE(intro_sec_fashionista_8),
      QAN_SCENE(outro_sec_fashionista_8),
      QAN_SCENE(intro_sec_fashionista_9),
      QAN_SCENE(outro_sec_fashionista_9),
  });
  // YOU is the name that the dialogue puts in braces wherever somebody addresses or credits the
  // player. The check stands after registration and before runOpt, so keep that order when adding
  // to the list of names.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::sec_fashionista
