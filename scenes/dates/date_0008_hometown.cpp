// CHRIS takes the player home to Tupper's Ford, where everyone calls him Presto and he would rather not say why.

#include "scenes/common.h"

namespace scenes::date_0008_hometown {
namespace {

using namespace qan;

// Runs start to finish with one menu. The answer is kept and read twice, so Chris's first reaction
// and the player's final yes match. The scene ends by marking a script requirement. Each line is
// awaited, so statement order is playing order.
Task inter_preview(Context& co) {
  co_await evt(co, "On Friday afternoon your phone rings. Behind the caller, something large is exploding.", "");
  co_await dlgA(co, U, "Chris! Is this the gap between pictures? It sounds noisy for a gap.", ANIMATION_HAPPY);
  co_await dlg(co, C, "That was the last helicopter. I'm off until they find some more.");
  co_await dlg(co, C, "So I wondered if you'd spend the weekend with me. In Missouri. Pretty far into it.");
  co_await dlg(co, C, "There's no gondolas. It's mostly fields, with some smaller fields in between.");

  // The choices travel in one string split by bars, and the result is compared with a zero-based
  // position: "Yes, please!" gives 0 and the wild beasts give 1. Only 0 is tested, so a third
  // choice added here would quietly play the beasts branch. The value lives at function scope
  // because a second test further down needs it.
  const int outlook = co_await showTextMenu(co, "A weekend in the country?", "Fresh air and dirt roads? Yes, please!|Aren't there wild beasts out there?");
  if (outlook == 0) {
    co_await dlgA(co, C, "You mean it? And I haven't even gotten to the pie.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I want to lean on a fence, Chris. I want to squint at a cloud and predict things.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Oh, they're going to love you. I've got just the fence.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, C, "There's a turkey with a bad attitude. But we know where he lives.");
    co_await dlg(co, U, "I'm an indoor animal. I need hot water, and noodles that come to the door.");
    co_await evt(co, "He laughs until somebody on the set asks whether he needs the medic.", "");
    co_await dlgA(co, C, "We've had hot water for ages. I'll see you get the good pillow, too.", ANIMATION_HAPPY);
    // The turkey has to come up in Chris's first reply, since this question and the answer to it
    // lean on that. The branch must also end in a yes, because the plans that follow assume the
    // player is coming.
    co_await dlg(co, U, "And if the turkey comes for me?");
    co_await dlg(co, C, "He'll have to go through me. He has before, but it slows him down.");
    co_await dlgA(co, U, "All right. On those terms, I'll give nature a try.", ANIMATION_HAPPY);
  }

  // Both answers meet again here. These two lines work as the programme for the weekend: the lake,
  // the ride, the shooting stars, the town and the farm each turn up in a later scene, so dropping
  // one there leaves a promise open here.
  co_await dlgA(co, C, "I thought we'd swim in the lake, and ride out across the country. There's shooting stars due, too.", ANIMATION_HAPPY);
  co_await dlg(co, C, "But mainly I want you to see my town, and the family farm.");
  co_await dlg(co, C, "In Italy you had to find me out. This time I'd like to just show you.");

  // Second use of the same answer. Someone who picked 0 is already keen and talks about plaid.
  // Anyone else has just been won over, so that reply opens with "Then yes". Swapping the two
  // would make the player contradict the earlier branch.
  if (outlook == 0) {
    co_await dlgA(co, U, "Yes to all of it. I'm already looking for something plaid!", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "Then yes. I've always wondered what kind of soil produces you.", ANIMATION_HAPPY);
  }

  // A plain call, not awaited, placed after the branches have joined so that both answers reach
  // it. A return added higher up would skip it. The two inter_ scenes finish this way, while the
  // outro_ scenes await showQuestComplete instead.
  markQuestScriptRequirementFinished();
}

// Two things vary in this scene: a menu about the player's childhood, and a question picked from
// the character type without asking. Both rejoin the common dialogue before the quest is
// completed, and the lines after that point steer the truck towards the lake.
Task outro_date_0008_hometown_1(Context& co) {
  co_await evt(co, "The jet sets down on a strip beside a cornfield. An old pickup is waiting with the keys in it, and Chris points it at the plains.", "");
  co_await dlgA(co, U, "The sky goes all the way down! On every side!", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "That's what I miss most. In the city, my eyes keep bumping into things.", ANIMATION_HAPPY);
  // The two-finger wave is planted here and explained as "a good long talk" in the next line. The
  // final scene closes on the same gesture and the same words, so the two places need to change
  // together.
  co_await evt(co, "A tractor passes. Chris lifts two fingers from the wheel, and the farmer lifts two back.", "");
  co_await dlg(co, C, "That was a good long talk, for Earl. How about you? What sort of place did you grow up in?");

  // Position 0 is the small town, 1 the suburbs and 2 the big city. The tests run 0, then 2, then
  // everything else, so "The suburbs." matches neither comparison and lands in the last branch.
  // Reordering the choices means reordering the tests too.
  const int upbringing = co_await showTextMenu(co, "Where did you grow up?", "A small town.|The suburbs.|The big city.");
  if (upbringing == 0) {
    co_await dlg(co, U, "Small enough that if you did something stupid, the news beat you home.");
    co_await dlgA(co, C, "I knew it! And you couldn't wait to leave, and now you check its weather.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Only every day. Light rain, since you ask.", ANIMATION_HAPPY);
  } else if (upbringing == 2) {
    co_await dlg(co, U, "Right in the thick of it. I still can't fall asleep without a siren.");
    co_await dlg(co, C, "All those people, and you'd have to wave at every one. How'd you get anywhere?");
    co_await dlgA(co, U, "We show affection by pretending not to see each other.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "Every house on the street was the same. I once got halfway through the wrong dinner.");
    co_await dlgA(co, C, "I used to envy you folks. All that grass, and nobody has to eat it.", ANIMATION_HAPPY);
    co_await dlg(co, U, "It was very peaceful. I spent years planning my escape.");
  }

  // Has to follow any of the three childhoods, so it says "from there" and names no kind of place.
  co_await dlgA(co, C, "And from there you got yourself clear to Velmora U. That's no short haul.", ANIMATION_HAPPY);

  // No menu here: the player's character type picks the wording. MOVIE_STAR gets acting,
  // FASHIONISTA gets fashion, and any other type is asked about directing, so a new type would
  // need its own branch to avoid that question.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlg(co, C, "Was acting always the dream? Were you the kid doing death scenes on the stairs?");
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlg(co, C, "Did you always want to study fashion? Was any curtain safe?");
  } else {
    co_await dlg(co, C, "Did you always want to direct? I bet you made the other kids take hide-and-seek from the top.");
  }

  // One reply serves all three questions above. It works because each of them asks whether this
  // was "always" the dream, and a reworded question must still take "Always." as an answer.
  co_await dlgA(co, U, "Always. And now I wake up and get to do it. Some days I can't believe it came true.", ANIMATION_HAPPY);
  // The braces around YOU are part of the text passed on, and nothing in this function fills them
  // in. The same marker appears in the last two scenes, so keep its spelling exact when editing.
  co_await dlgA(co, C, "It didn't just come, {YOU}. You went out and roped it. I admire that more than I can say.", ANIMATION_HAPPY);
  // The hand-holding has to be seen from the road. Chris's joke about the county depends on it,
  // and so do the neighbors who turn up at the steakhouse having heard about it.
  co_await evt(co, "He reaches across the seat and takes your hand. A feed truck goes by, and he has no fingers free.", "");
  co_await dlgA(co, C, "Well, that'll be all over the county by noon.", ANIMATION_HAPPY);

  // Completion is awaited in the middle of the scene, not at its end. The story of this stop must
  // be settled before this line, and what follows is a short bridge to the next stop. The other
  // outro_ scenes have the same shape.
  co_await showQuestComplete(co);

  co_await evt(co, "He swings onto a dirt road with grass growing down the middle. The glove box falls open in your lap.", "");
  co_await dlgA(co, C, "First stop's a local favorite. It's our spa, our gym and where we get baptized.", ANIMATION_HAPPY);
  // Earl is the farmer who waved from the tractor, so the joke needs that earlier moment. The
  // swimsuit prepares the change of clothes that opens the lake scene.
  co_await dlg(co, C, "I hope you packed a swimsuit. It's not strictly required, but Earl fishes there.");
}

// A straight run with no menu and no completion call. It stops in the middle of a countdown, and
// outro_date_0008_hometown_2 supplies the missing number, so the last line here and the first line
// there are two halves of one beat.
Task intro_date_0008_hometown_2(Context& co) {
  co_await evt(co, "You change on opposite sides of the truck, then follow Chris barefoot up a grassy hill.", "");
  co_await dlg(co, U, "If this turns out to be a cattle trough, I'm going to be very polite about it.");
  co_await evt(co, "Over the top lies a lake, ringed with sycamores and so clear that the fish seem to be hovering.", "");
  // Tildes come in pairs around a stressed word. Elsewhere in the file they also wrap a film
  // title, a shout and a phrase in Italian, the places where print would use italics. Keep both
  // marks when rewording.
  co_await dlgA(co, U, "Chris! You said fields! You never mentioned ~this~!", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "We don't tell people. I spent every summer of my life right here. I didn't dry out till September.", ANIMATION_HAPPY);
  co_await dlg(co, U, "With the brother who took you to the movies?");
  // Fixes the order of the brothers for the whole date: Wade oldest, Chris in the middle, Tyler
  // youngest. Wade's ideas, Tyler's stitches and the grudge over the chores all rest on it.
  co_await dlg(co, C, "That's Wade, the oldest. Then me, then Tyler, tagging behind with a jar of something.");
  co_await dlg(co, U, "So you're the middle child. That explains the apologizing.");
  co_await dlgA(co, C, "Wade had the ideas and Tyler had the stitches. I was in charge of telling Mom.", ANIMATION_HAPPY);
  co_await evt(co, "You wade in along a shelf of rock, gazing happily about you. Then the news arrives from your ankles.", "");
  co_await dlgA(co, U, "It's freezing! How is it still a liquid?", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "It's spring-fed. You get used to it, once the feeling goes.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I'll go an inch at a time. Come back for me on Sunday.");
  co_await dlg(co, C, "That only drags it out. It drops off deep right here, so we'll jump together. On three.");
  co_await dlg(co, U, "If you let go and stay up here, I'm selling the pickle story to Blabberazzi.");
  // The joined hands matter past the end of this scene. The player surfaces after the jump "still
  // holding his hand", which keeps the promise Chris makes in the next line.
  co_await evt(co, "He laces his fingers through yours, all the way down.", "");
  co_await dlgA(co, C, "I'm not letting go. One...", ANIMATION_HAPPY);
  co_await dlg(co, C, "Two...");
}

// Shared ending for the two jumps that earn a prize, awaited from inside
// outro_date_0008_hometown_2. It is a helper and not a scene of its own, which is why load() does
// not list it. It stops once the kiss has been granted, and the caller plays the kiss itself after
// its branches rejoin.
Task claimThePrize(Context& co) {
  // The praise never says which jump it is for, because the same words follow both the somersault
  // and the cannonball. Details of one jump belong in the caller's branch, before this helper is
  // awaited.
  co_await dlgA(co, C, "Ten! Ten out of ten! All the years that swing's been up, it's never seen the like!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "A perfect score comes with a prize. I'll be taking a kiss from the judge.", ANIMATION_HAPPY);
  co_await dlg(co, C, "It's usually a bottle of root beer. But I'll allow it.");
}

// Picks up the countdown, then builds towards one menu at the top of the rope swing. Its three
// outcomes differ in how the player lands, but each must end with a kiss owed, because the line
// after the branches pays it.
Task outro_date_0008_hometown_2(Context& co) {
  co_await dlgA(co, C, "Three!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Wait, I've thought of a--");
  co_await evt(co, "The lake closes over your head and rings you like a bell. You come up still holding his hand.", "");
  co_await dlg(co, U, "I c-can feel my skeleton. I can c-count it.");
  co_await dlg(co, C, "Come here. I run warm. The barn cats used to fight over me.");
  co_await evt(co, "He wraps both arms around you and rubs your back until your teeth slow down.", "");
  co_await dlg(co, C, "Better?");
  co_await dlgA(co, U, "Mostly. My lips are still cold.", ANIMATION_HAPPY);
  co_await evt(co, "He sees to that. While his eyes are shut, you quietly draw back one arm and load it with lake.", "");
  co_await dlgA(co, C, "Pfah! During a ~kiss~? Even Wade had rules!", ANIMATION_HAPPY);
  co_await evt(co, "The war is brief and total. A heron leaves in disgust.", "");
  co_await dlgA(co, U, "Truce! Truce! What's that hanging from the big tree?", ANIMATION_HAPPY);
  // The swing needs its history and Chris's own jump before the player's turn. Those lines show
  // what letting go looks like, so the menu that follows makes sense without further explanation.
  co_await dlgA(co, C, "Well, I'll be. It's still up. Wade and I built that swing when I was ten.", ANIMATION_HAPPY);
  co_await dlg(co, C, "He climbed out and tied it. I spent the rest of that summer working up the nerve.");
  co_await evt(co, "He scrambles up the bank, swings out over the water and lets go into a long, lazy backflip.", "");
  co_await dlgA(co, U, "That was a lot more than fourteen inches!", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Don't tell the studio. They think I'm fragile. Your turn!", ANIMATION_HAPPY);
  co_await dlg(co, C, "Grab above the knot, and decide what you're doing before you get to the top.");
  // Stops at the top of the arc on purpose: the menu title finishes the thought with "Let go
  // and...". A line placed between the two would break the sentence.
  co_await evt(co, "You grab, you run, and the bank drops away. Here comes the top.", "");

  // The other menus in this file pass only a title and choices, while this one passes two more
  // arguments. Somersault is 0 and cannonball is 1. "Nope, nope, nope!" is 2, and it shares the
  // last branch with every other result, so that branch must stay a plain else and not become a
  // test for 2.
  const int jump = co_await showTextMenu(co, "Let go and...", "Double somersault!|Cannonball!|Nope, nope, nope!", false, 5);
  if (jump == 0) {
    co_await evt(co, "Sky, lake, sky, lake. You open out of the second turn and slip into the water like a letter into a slot.", "");
    // The landing is told in this branch and the reward comes from the helper. Awaiting it here
    // makes its lines finish before the shared kiss begins.
    co_await claimThePrize(co);
  } else if (jump == 1) {
    co_await evt(co, "You hug your knees and land like a dropped safe. For several seconds it rains on the truck.", "");
    co_await claimThePrize(co);
  } else {
    // Backing out and running out of time end in the same flop.
    co_await evt(co, "You hang on. The rope swings back, then out again, a little less each time.", "");
    // The flop does not use the helper, since a perfect ten would make no sense after it. It
    // brings its own joke and its own consolation, and still arrives at the same prize.
    co_await dlgA(co, U, "I've changed my mind! I live here now! Oh, no, it's slippery!", ANIMATION_SURPRISED);
    co_await evt(co, "You meet the lake sideways, in a seated position. Chris laughs so hard that he goes under.", "");
    co_await dlgA(co, C, "I'm sorry. I've just never seen anybody fall off a thing that had stopped.", ANIMATION_HAPPY);
    co_await evt(co, "You wait until his mouth is wide open, and splash him with great precision.", "");
    co_await dlg(co, U, "I suppose there's no prize for that.");
    co_await dlgA(co, C, "There's a kiss for taking part. Between us, it's the same as first place.", ANIMATION_HAPPY);
  }

  // Settles the debt from all three branches: the judge's kiss for a good jump, or the one "for
  // taking part". The heron is the one that left during the water fight, so that earlier line has
  // to stay.
  co_await evt(co, "He gathers you in, chest-deep in the bright water. The kiss goes on so long that the heron comes back.", "");

  co_await showQuestComplete(co);

  // The shared towel is still wet in town, where the player threatens to snap it at Dutch. The
  // talk that follows, about dry clothes and Main Street, moves the story from the lake to the
  // next scene.
  co_await evt(co, "You dry off on a warm rock and amble back to the truck, sharing the one towel he remembered.", "");
  co_await dlg(co, C, "Sorry it's not much, after Venice. It's only a hole with water in it.");
  co_await dlgA(co, U, "So is Venice.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "I'm going to tell that to the chamber of commerce. She'll be thrilled.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I mean it. You laugh differently here. I want to see every place that does that to you.");
  co_await dlg(co, C, "Every one? Some of them are just ditches.");
  co_await dlgA(co, U, "Start with the best ditch and work down.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Then I know right where to go. Dry clothes first, though.", ANIMATION_HAPPY);
  co_await dlg(co, C, "If I bring you down Main Street dripping, they'll have us engaged by the stop sign.");
}

// Another scene that ends on a cliffhanger: a stranger lifts Chris off the ground, and
// outro_date_0008_hometown_3 opens on the player's reaction. Nothing is chosen or completed here.
Task intro_date_0008_hometown_3(Context& co) {
  co_await evt(co, "A sign welcomes you to Tupper's Ford. You bend to tie your shoe, and Chris parks.", "");
  co_await dlg(co, U, "Are we close to downtown?");
  co_await dlgA(co, C, "You missed it. I can back up.", ANIMATION_HAPPY);
  co_await evt(co, "Main Street has a bank, a hardware store and a steakhouse. A dog is asleep on the center line.", "");
  co_await dlg(co, C, "At the parade we go down it twice, so it'll last.");
  co_await dlgA(co, U, "I love it. Why are you staring at the sidewalk?", ANIMATION_HAPPY);
  // "My only crime" is a claim the player holds him to later, when the stolen apples come up near
  // the orchard. Softening it here would take the point out of that exchange.
  co_await dlg(co, C, "It's right about... here. Scene of my only crime.");
  // The name is cut short on purpose and must not be corrected. Chris was caught before he could
  // finish it, as he explains two lines on, and the player then calls him "Chris Winte" to tease
  // him. The full surname is Winters.
  co_await evt(co, "Two small handprints are sunk in the concrete, inside a lopsided star. Under them, someone has scratched 'CHRIS WINTE.'", "");
  co_await dlgA(co, U, "What happened to the rest of you?", ANIMATION_HAPPY);
  co_await dlg(co, C, "The sheriff came out of the bank. I was thirteen, and they'd just poured it.");
  co_await dlg(co, C, "I'd seen that sidewalk where all the greats have a star. I thought I'd get in some practice.");
  co_await evt(co, "You crouch and fit your hands over the prints. They're warm from the sun.", "");
  co_await dlg(co, U, "You still don't have a real one, do you?");
  co_await dlg(co, C, "Those are for serious actors. I mostly run away from fire.");
  co_await dlgA(co, U, "You'll get your star, Chris Winte. And I'll be there to watch for the sheriff.", ANIMATION_HAPPY);
  // The double dash marks a line that is cut off, and the next narration is what cuts it off. The
  // same pairing returns when the player grabs the photo from the lunch box.
  co_await dlgA(co, C, "You know, when you say it, I almost-- Hey! Oof!", ANIMATION_SURPRISED);
  co_await evt(co, "A huge man has come up from behind and seized him around the middle. Chris's boots leave the ground.", "");
}

// Here the nickname is first heard and the player's question about it goes unanswered. The scene
// sets it aside for the crowd in the steakhouse, then returns to it after completion, where Chris
// openly declines to explain.
Task outro_date_0008_hometown_3(Context& co) {
  co_await dlgA(co, U, "Put him down! I've got a wet towel, and I know how to snap it!", ANIMATION_SURPRISED);
  // Dutch has no dialogue calls of his own. What he shouts is quoted inside the narration, and
  // Becky Lynn's words are reported the same way, so the spoken lines stay between the two on the
  // date.
  co_await evt(co, "~'PRESTO! Little Presto Winters, home at last and thin as a rake!'~", "");
  co_await dlgA(co, C, "Hi, Dutch. Dutch, my ribs. They're insured, but I still use them.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "You know this man? And who's Presto?", ANIMATION_SURPRISED);
  // The three years of tips and the fare to the city are the facts behind the penciled menu in the
  // time capsule. They have to be known by then for the sums to mean anything.
  co_await dlgA(co, C, "Dutch owns the steakhouse. I bused his tables for three years, saving up my fare to the city.", ANIMATION_HAPPY);
  co_await dlg(co, U, "That answers one of my questions.");
  co_await evt(co, "Dutch sweeps you both indoors to the best table in the house, the one under the good elk.", "");
  co_await evt(co, "Two steaks arrive, overhanging their plates. Without noticing, Chris clears the next table and wipes it down.", "");
  co_await dlg(co, U, "Chris. You don't work here.");
  co_await dlgA(co, C, "Oh, for Pete's sake. I've refilled their water, too.", ANIMATION_SURPRISED);
  co_await evt(co, "The door jingles. It's the neighbors from across the creek, who heard that Presto had been holding hands in a truck.", "");
  co_await evt(co, "Then his school bus driver. Then half his graduating class, one at a time, with babies for him to admire.", "");
  co_await dlgA(co, C, "And this is Becky Lynn. We got married in second grade. I believe I disclosed that.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You did. No hard feelings, Becky Lynn.", ANIMATION_HAPPY);
  // First mention of the glue stick. It turns up at the bottom of the lunch box and goes back to
  // its owner on the way home, so the joke runs in that order: owed here, found there, returned
  // last.
  co_await evt(co, "Becky Lynn says that you're welcome to him, and that he still has her glue stick.", "");
  co_await dlgA(co, U, "That's thirty people, and not one has asked for an autograph!", ANIMATION_SURPRISED);
  co_await dlg(co, C, "What for? They've all seen my handwriting.");
  co_await evt(co, "You notice the wall behind the register. Every review he ever got is pinned there, with the bad parts inked out.", "");
  co_await dlg(co, U, "That one just says 'Chris Winters... appears.' They're so proud of you they could burst.");
  co_await dlg(co, C, "When my first picture opened, they took the school bus to go see it. I was on for four seconds.");
  co_await dlg(co, C, "They stayed for the second show, in case they'd missed some.");
  co_await dlgA(co, C, "Magazines call me self-made. I had eight hundred people pushing. All I did was steer.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Make it eight hundred and one. Eat your steak, Dutch is watching.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Chris tries to pay. Dutch tucks the money back in his shirt, then hugs the two of you in a single load.", "");
  // Dutch refusing the money is more than a joke about lunch. It shows the habit that later
  // explains the two hundred dollars left by "some trucker".
  co_await dlg(co, C, "I hid a fifty under the ketchup. He'll mail it back by Thursday.");
  co_await dlgA(co, U, "What a lovely man. What a lovely lunch. Wasn't it a lovely lunch, ~Presto~?", ANIMATION_HAPPY);
  co_await dlg(co, C, "I was hoping you hadn't caught that.");
  co_await dlg(co, U, "A baby called you it. Is it because you were a fast busboy?");
  co_await dlg(co, C, "Nope.");
  // A wrong guess, built from the stitches Chris mentioned at the lake. The real story waits for
  // the photo in the last scene, so nothing before then should confirm or correct this.
  co_await dlgA(co, U, "You sawed Tyler in half. That's what the stitches were.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "I'm telling you up front that there's a story, and I'm not telling it. I think that's within the rules.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Barely. I could just ask the dog.");
  co_await dlg(co, C, "He's loyal. Now, how would you like to spend the afternoon touring the Winters farm?");
  co_await dlgA(co, U, "That's a shameless distraction. Will I get to see your old room?", ANIMATION_HAPPY);
  // The question about the old room is left hanging deliberately. The next scene answers it
  // upstairs, where the room turns out to be gone.
  co_await evt(co, "He opens the truck door for you, and doesn't seem to have heard.", "");
}

// No menus and no branches: the tour plays the same for everybody. It moves from pride in the
// rebuilt house to what the rebuilding cost him, then turns hopeful and sends the two of them off
// on horseback.
Task inter_tour(Context& co) {
  co_await evt(co, "At the end of a long lane stands a big white farmhouse, with a wraparound porch and not one crooked board.", "");
  co_await dlgA(co, U, "This is the humble farm? It has a balcony!", ANIMATION_HAPPY);
  co_await dlg(co, C, "It used to be humbler. When it rained, we each had a pot to look after.");
  // The generous rebuild is also what erased his room. Telling it proudly here gives the hallway
  // its weight, so the gift must come first and the loss second.
  co_await dlgA(co, C, "So when I got my first real paycheck, I had it rebuilt for Mom and Dad. Cellar to roof.", ANIMATION_HAPPY);
  co_await dlg(co, U, "The whole check? What did you get for yourself?");
  co_await dlg(co, C, "A sandwich. It was a good one.");
  co_await dlgA(co, U, "Are they home? I should warn you, I smell like a lake.", ANIMATION_HAPPY);
  // Explains the empty house, and plants two things for later: the pie comes out of the picnic
  // basket under the stars, and the player reports on the list of questions at the end.
  co_await dlg(co, C, "Everybody's at the stock sale till tomorrow. Mom left a pie, and a list of questions for you.");
  co_await evt(co, "He leads you across the yard to the stables, all new cedar and brass. A row of long faces swings out to look.", "");
  co_await dlg(co, C, "I redid these, too. The old ones were mostly held up by the horses.");
  co_await dlg(co, U, "Can you really ride? Or is it a sawhorse and a fan?");
  co_await dlgA(co, C, "Since before I could walk. Horses were the one thing I never thought to be scared of.", ANIMATION_HAPPY);
  co_await evt(co, "On a shelf in the tack room, a gilt cowboy is being used to hold rubber bands.", "");
  co_await dlgA(co, U, "'County Junior Rodeo, First Place.' You won a ~rodeo~?", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Barrel racing. It's the only trophy I've got that nobody voted on.", ANIMATION_HAPPY);
  co_await dlg(co, U, "And the three saddles? One's a lot shinier than the others.");
  co_await dlg(co, C, "That's mine. Wade and Tyler use theirs. They love this life, right down to the mud.");
  // The mood drops here. From this line until the player's talk of "the one from before the bus",
  // each line with an animation uses ANIMATION_SAD, for both speakers. No other scene in the file
  // uses it.
  co_await dlgA(co, C, "I kept waiting to love it like they did. I thought there was something the matter with me.", ANIMATION_SAD);
  co_await dlg(co, U, "How did they take it when you left?");
  co_await dlgA(co, C, "Wade drove me to the bus, and sent my truck along once it ran. Tyler wouldn't come down from the hayloft.", ANIMATION_SAD);
  co_await dlgA(co, C, "He was just a kid, and he got all my chores. He's never forgiven me for going.", ANIMATION_SAD);
  co_await dlgA(co, U, "Did he say that?", ANIMATION_SAD);
  co_await dlgA(co, C, "He says, 'How's the weather out there?' And I say, 'Sunny.' That's been about it.", ANIMATION_SAD);
  co_await evt(co, "He takes you through the house and up the stairs, and stops in a wide, bright stretch of hallway.", "");
  co_await dlg(co, C, "Well, you asked to see my room. You're standing in the bed.");
  co_await dlg(co, U, "This is a linen closet and part of a hall.");
  co_await dlgA(co, C, "The builder called to ask if I wanted it kept. I was in makeup. I said, 'Whatever's easiest.'", ANIMATION_SAD);
  // The lunch box exists to answer this sentence. After going through it, the player tells Chris
  // he is "all over the place", so the two lines should keep echoing each other.
  co_await dlgA(co, C, "I fixed this place up so well, there's no sign I ever lived here.", ANIMATION_SAD);
  co_await evt(co, "He rests his hand on the wall, about where a light switch would be if you were small. You put yours over it.", "");
  co_await dlg(co, U, "It's a beautiful house. But I already know the man who paid for it.");
  co_await dlg(co, U, "I came to meet the one from before the bus. He must have left something somewhere.");
  // Chris changes his mind in mid-sentence, and the animation changes from sad to happy with him.
  // The line after next says that they must ride, which is where outro_date_0008_hometown_4
  // begins.
  co_await dlgA(co, C, "No, it all went in the... hang on. He did. He sure did, if the squirrels haven't got it.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Squirrels? Where did you keep your childhood?", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Where no builder would find it. It's the real me, I promise. But we'll have to ride there.", ANIMATION_HAPPY);

  // Comes after the last line of dialogue, and with no branches above it, every run that gets
  // through the scene reaches it. It closes the tour the way the phone call was closed.
  markQuestScriptRequirementFinished();
}

// Covers the ride out and the walk to the oak. The single menu decides only how the player gets
// into the saddle, and completion falls between reaching the lookout and visiting the hidden
// clearing.
Task outro_date_0008_hometown_4(Context& co) {
  co_await evt(co, "Chris saddles two horses in the time it takes you to decide which end is safer to stand at.", "");
  co_await dlgA(co, U, "You did that buckle one-handed, without looking. Do another.", ANIMATION_HAPPY);
  co_await dlg(co, C, "I'm out of horses. This is Marmalade. She's yours, and she's never hurried in her life.");
  co_await evt(co, "Marmalade looks you over, walks to the trough, and takes a long, noisy drink.", "");
  // The Italian means "My horse is thirsty", which is why Marmalade has to drink in the narration
  // just before. The pretzels in Chris's answer are salty, and that is how he arranged it.
  co_await dlg(co, U, "Chris. Chris, it's happening. ~Il mio cavallo ha sete~, and it's actually true!");
  co_await dlgA(co, C, "I may have given her some pretzels. I've been planning this since Venice.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I have never felt so understood. Now, how do I get on top of her?", ANIMATION_HAPPY);
  co_await dlg(co, C, "Left foot in the stirrup. It's a long way up, so here's a hand if you want it.");

  // Position 0 climbs up alone, and anything else takes the hand. Unlike the answer to the phone
  // call, this one is read once and then forgotten, so later lines must suit either choice.
  const int mount = co_await showTextMenu(co, "Marmalade is very tall.", "Stand back. I've got this.|Take his hand.");
  if (mount == 0) {
    co_await evt(co, "You grab the horn, bounce twice and swing. To everyone's surprise, you end up facing the ears.", "");
    co_await dlgA(co, C, "Well, look at you! I know movie cowboys who need a ladder for that.", ANIMATION_HAPPY);
    co_await dlg(co, U, "It's all in the hips. And in not knowing what can go wrong.");
    // Chris offered his hand before the menu opened, so he still has it out when it is not taken.
    // The offer has to stay ahead of the choice for both branches to work.
    co_await dlg(co, C, "You're a natural. I'm just left here with this hand out.");
    co_await dlgA(co, U, "Save it. I'll need it to get down.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "One hand takes yours, the other finds your waist, and you float up into the saddle.", "");
    co_await dlg(co, C, "There. Steady? I can let go whenever you say.");
    co_await dlgA(co, U, "I'll be sure to mention it.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You ride out knee to knee through the tall grass. By the time you reach the lookout, the sun is low and red.", "");
  co_await dlgA(co, U, "Even our shadows look good. Mine's fifty feet long and can clearly ride.", ANIMATION_HAPPY);
  co_await dlg(co, C, "We'll leave the horses here and walk the last bit. Let me just get my things.");
  // Both blankets get used: one is spread under the oak in this scene, the other goes around them
  // for the stars. The basket stays shut until the pie and hot chocolate in the last scene.
  co_await evt(co, "From behind his saddle he unpacks two blankets, and then an entire picnic basket.", "");
  co_await dlgA(co, C, "That's for later. No peeking, or Mom will know.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The trail runs past an old orchard. Chris drops his voice and walks a little faster.", "");
  // The apples do double duty. They catch Chris out on his "only crime", and they are the
  // "criminal past in produce" in one of the wishes.
  co_await dlg(co, C, "Those are Mrs. Ostrander's. My brothers and I used to steal her apples by the shirtful.");
  co_await dlgA(co, U, "You told me the sidewalk was your only crime!", ANIMATION_HAPPY);
  co_await dlg(co, C, "I was just the lookout. And I'd go back after and leave a quarter on the fence.");
  co_await dlgA(co, U, "That's called shopping, Chris.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Don't tell Wade. He thinks we were a gang.", ANIMATION_HAPPY);
  co_await evt(co, "He turns down a path so overgrown that only his feet remember it, holding the brambles aside for you.", "");
  co_await evt(co, "It ends in a clearing with one great oak. Beyond the edge, the plains run gold to the end of the world.", "");
  co_await dlg(co, U, "Oh.");
  co_await dlg(co, C, "I came up here most every night after chores. The movies are that way. I'd lie here and aim.");
  co_await dlgA(co, C, "I accepted a lot of awards from that stump. The cows thought I ran long.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Who else knows about this place?");
  co_await dlg(co, C, "Counting you? You.");
  // Chris must be up the tree when this scene stops, because intro_date_0008_hometown_5 starts
  // with him out of sight among the branches and the player calling up from the blanket.
  co_await evt(co, "He spreads a blanket and settles you on it. Then he spits on his palms, jumps, and catches the oak's lowest branch.", "");
  co_await dlg(co, U, "You can't say a thing like that and then go up a tree!");
  co_await dlgA(co, C, "Honestly, it's when I most want to. Back in a minute!", ANIMATION_HAPPY);
}

// A short link between the climb and the lunch box, with no choices. It explains what was hidden
// and when, so the next scene can open the box without stopping to say what it is.
Task intro_date_0008_hometown_5(Context& co) {
  co_await evt(co, "High overhead, the oak thrashes and mutters. Bits of bark patter down on the blanket.", "");
  co_await dlg(co, C, "It was the third fork up, on the left. Somebody's moved the forks.");
  co_await dlg(co, U, "It's called growing. What are we looking for?");
  co_await dlg(co, C, "A time capsule. I hid it the night before I left for the city.");
  // "Turned out all right" is the test he set himself. The player gives the verdict in nearly the
  // same words once the box is empty, so keep the phrase in both places.
  co_await dlg(co, C, "I was going to come get it once I'd turned out all right. I kept putting it off.");
  co_await dlgA(co, U, "You turned out fine! Come down before that changes!", ANIMATION_HAPPY);
  co_await dlg(co, C, "Here's a hollow. That's acorns. That's more acorns. That's... pardon me, ma'am.");
  co_await evt(co, "A squirrel storms out along a branch. There's a scrape, and a hollow clank.", "");
  co_await dlgA(co, C, "Got it! {YOU}, it's still here!", ANIMATION_HAPPY);
}

// The longest scene, in three parts: the box, the stars with the wish menu, and the journey home.
// Completion falls after the first part. The kiss and the farewell come later, so they are not
// what completes it.
Task outro_date_0008_hometown_5(Context& co) {
  co_await evt(co, "Chris drops onto the blanket with leaves in his hair and a rusty lunch box under his arm.", "");
  co_await dlg(co, U, "'Property of C. Winters. Keep out, Tyler.' Are you sure you want me to see?");
  co_await dlg(co, C, "I'm sure. Only let me go through it first, because right on top there might be a--");
  // The objects come out in a fixed order: photo, menu, ticket stub, small change. The photo
  // explains the name, the menu shows who helped him leave, and the stub goes back to where the
  // dream began. The glue stick comes last as a relief.
  co_await evt(co, "You already have the photo. A tiny, stricken wizard stands on a stage in a pointed hat and a cotton-ball beard.", "");
  co_await dlgA(co, U, "That's you! You've got a ~wand~! This is where the name comes from, isn't it?", ANIMATION_HAPPY);
  co_await dlg(co, C, "Fourth-grade play. I had eighteen lines, and I knew them cold.");
  co_await dlg(co, C, "Opening night, I walked out and saw the whole town sitting there. And I got out one word.");
  co_await dlg(co, U, "'Presto.'");
  co_await dlg(co, C, "Then I stood there till they closed the curtain. The frog never did get turned back.");
  co_await dlg(co, U, "And they've teased you with it ever since? I liked those people!");
  co_await dlg(co, C, "Hold on. There was a second night. Mom had to carry me in like a rolled-up rug.");
  co_await dlg(co, C, "I walk out, and every last one of them has come back. And I freeze again.");
  co_await dlg(co, C, "And Dutch stands up in the back row and hollers, 'Presto!' Like it's the best line he ever heard.");
  co_await dlgA(co, C, "Then they all did. Stamping their feet. They kept it up until I could breathe.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Did you get the rest out?");
  // Gives the nickname its meaning, a push to go on when he freezes. The player uses it in exactly
  // that way under the stars, so that moment only works after this line.
  co_await dlgA(co, C, "Nope. Said it again, and got a standing ovation. So when they call me that, it sort of means 'go on.'", ANIMATION_HAPPY);
  co_await evt(co, "You need a moment, so you unfold the next thing: a steakhouse delivery menu, gray with penciled sums.", "");
  co_await dlg(co, C, "That's my bus fare. I added up my tips on there every night. See where it drops? Tyler's birthday.");
  co_await dlg(co, U, "And here at the end it jumps by two hundred dollars.");
  co_await dlg(co, C, "Some trucker left that on a cup of coffee. Dutch said I'd just missed him.");
  co_await dlg(co, U, "Chris.");
  // He works it out as he speaks: there was no trucker, and the money came from Dutch. Nobody
  // states it outright, so the jump in the sums and the mention of Dutch just before are what
  // carry it to the player.
  co_await dlgA(co, C, "What? He was passing through, and he... oh. Oh, that old ~liar~.", ANIMATION_HAPPY);
  co_await evt(co, "He looks at the horizon for a while. You find a ticket stub, worn as soft as cloth, and hold it until he's ready.", "");
  co_await dlg(co, C, "~Inferno Express~. One child, matinee. That's the one I watched from inside Wade's coat.");
  co_await dlgA(co, U, "The burning building! Where the hero swallows!", ANIMATION_HAPPY);
  co_await dlgA(co, C, "I came out and told Wade I was going to be in action pictures. He said, 'Okay, but zip up.'", ANIMATION_HAPPY);
  co_await evt(co, "The rest is small change: a marble, a horseshoe nail, a knob from a dresser. At the bottom lies a glue stick.", "");
  co_await dlg(co, C, "We'll say no more about that. Hey, now. Are you crying?");
  co_await dlg(co, U, "It's the rust. You thought there was no sign of you here, and you're all over the place.");
  co_await dlg(co, C, "Well, that's him. That's the kid from before the bus. What do you think?");
  co_await dlgA(co, U, "I think he turned out all right. And I'd have been up on my chair, yelling with Dutch.", ANIMATION_HAPPY);
  co_await evt(co, "Chris slips the photo into your pocket and pats it flat.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "The last red drains out of the west. The basket turns out to hold a pie and a jug of hot chocolate.", "");
  co_await dlg(co, C, "Get under the other blanket. Now shut your eyes for a count of twenty, and then look up.");
  co_await evt(co, "You look up. There are so many stars that the dark has to squeeze in between them.", "");
  co_await dlgA(co, U, "Have those been there the whole time?", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Every night. No agents or anything.", ANIMATION_HAPPY);
  co_await dlg(co, U, "How did you ever get on that bus? Don't you wish you'd stayed?");
  co_await dlg(co, C, "No. I've checked, now and then, like you'd check a gate. But I love what I do.");
  co_await dlg(co, C, "If I'd stayed, I'd be up here every night, looking west and being short with the cows.");
  co_await dlg(co, C, "And it came along anyhow. I open my mouth out there, and Tupper's Ford falls out.");
  co_await dlgA(co, U, "I've noticed. It's my favorite thing about you, after the buckles.", ANIMATION_HAPPY);
  co_await evt(co, "He sets his cup down in the grass, and takes some care getting it level.", "");
  co_await dlg(co, C, "{YOU}, I've got two lives, and I'm the only one who's in both. It gets lonesome, going back and forth.");
  // The sentence breaks off after "that it... that you...". When the player prompts him, he starts
  // again with "That sharing this with you", completing the same sentence. Edit the two halves
  // together or the grammar falls apart.
  co_await dlg(co, C, "And today you were just there, in the truck. Like you'd always been. And I wanted to say that it... that you...");
  co_await evt(co, "He has stuck fast. All that's missing is the cotton-ball beard.", "");
  co_await dlg(co, U, "Presto.");
  co_await dlgA(co, C, "That sharing this with you means more to me than anything I left to go and get.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "There. Every word. Come here, wizard.", ANIMATION_HAPPY);
  // The kiss has to be interrupted here. The wish menu depends on the falling star, and its last
  // choice asks for "that kiss back".
  co_await evt(co, "Your noses have just touched when a streak of white fire tears across the sky.", "");
  co_await dlg(co, U, "Whoa! Was that a photographer?");
  co_await dlgA(co, C, "Shooting star. Even out here, we get interrupted.", ANIMATION_HAPPY);
  co_await dlg(co, C, "Go on and make a wish, quick. In this county you're allowed to tell.");

  // Four choices, numbered 0 to 3. Fame, contentment and love are tested by number, and the long
  // kiss, 3, takes the final else together with any other result. A new wish should get its own
  // test ahead of that else.
  const int wish = co_await showTextMenu(co, "What do you wish for?", "Fame and fortune.|To be happy with what I have.|To find love.|One long, uninterrupted kiss.");
  if (wish == 0) {
    co_await dlgA(co, U, "I want to be so rich and famous that they ask you to hold the camera.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "I wished that same thing on this same spot. So the equipment works.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Any advice for when it hits?");
    co_await evt(co, "He puts an arm around you and tucks the blanket in behind.", "");
    // Answers the question about fame with his own regret: it points back to the builder's call
    // and the room he failed to keep.
    co_await dlgA(co, C, "When the builder calls, tell him to keep your room.", ANIMATION_HAPPY);
  } else if (wish == 1) {
    co_await dlgA(co, U, "I wish I could always feel like this. Like there's nowhere else I'm supposed to be.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "That's a tall order for one little rock. Let me help it out.", ANIMATION_HAPPY);
    co_await evt(co, "One arm goes around your shoulders. The other passes you the pie.", "");
    co_await dlgA(co, U, "Yes, that's done it.", ANIMATION_HAPPY);
  } else if (wish == 2) {
    co_await dlgA(co, U, "I wish to find love. Someone tall, ideally, with a criminal past in produce.", ANIMATION_HAPPY);
    co_await dlg(co, C, "That could take some searching. How far were you willing to go?");
    co_await dlgA(co, U, "About four inches.", ANIMATION_HAPPY);
    // Each of the four wishes finds its own way to put Chris's arm around the player. The kiss
    // after the branches starts from there, so a new wish should end just as close.
    co_await evt(co, "He slides an arm around you and pulls you across all four.", "");
    co_await dlgA(co, C, "I'd have come the whole way, you know.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "I wish for that kiss back. A long one, with no astronomy in the middle.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Now, that's the first spell I ever felt sure I could do.", ANIMATION_HAPPY);
    co_await evt(co, "He wraps an arm around you and draws the blanket up over both your shoulders.", "");
  }

  // Shared by all the wishes. The shooting stars go on overhead and are ignored this time, which
  // turns the earlier interruption around.
  co_await evt(co, "He kisses you, and goes on kissing you. Star after star shoots by overhead, and they all go to waste.", "");
  // Skips to the next day within a single line, with no break in the scene. From here on the two
  // are at the gates of Velmora U, and the farm and the stars are behind them.
  co_await evt(co, "The next day, after one quick stop to return a glue stick, you fly home. Chris drives you right up to the gates of Velmora U.", "");
  co_await dlgA(co, U, "I filled out your mom's questions. I put 'yes' for 'Is he eating?' and a much bigger 'yes' for the last one.", ANIMATION_HAPPY);
  co_await dlg(co, C, "What was the last... never mind, she'll call. Listen, my next picture starts soon, and it's a long way off.");
  // "The gap" is the break between pictures from the phone call that started the weekend. The
  // invitation to the set looks ahead to another visit and leaves this date closed.
  co_await dlg(co, C, "I don't think I can last till the gap. Would you come visit me on the set?");
  co_await dlgA(co, U, "And watch you run away from fire? Save me a chair, Presto.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "You know, it's a whole different name when you say it.", ANIMATION_HAPPY);
  co_await evt(co, "As he pulls away, he lifts two fingers from the wheel. You lift two back. It's a good long talk.", "");
}

}  // namespace

// The scenes above sit in an unnamed namespace and cannot be named from other source files, so
// this list is how they are handed out. A new scene must be added here as well as written. The
// entries follow the order of the story, and registration comes before runOpt.
void load() {
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_date_0008_hometown_1),
      QAN_SCENE(intro_date_0008_hometown_2),
      QAN_SCENE(outro_date_0008_hometown_2),
      QAN_SCENE(intro_date_0008_hometown_3),
      QAN_SCENE(outro_date_0008_hometown_3),
      QAN_SCENE(inter_tour),
      QAN_SCENE(outro_date_0008_hometown_4),
      QAN_SCENE(intro_date_0008_hometown_5),
      QAN_SCENE(outro_date_0008_hometown_5),
  });
  runOpt();
}

}  // namespace scenes::date_0008_hometown
