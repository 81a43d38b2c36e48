// Fashion Week. ADDISON and the player go to New York as THOMAS's assistants, and dress him for the show of the season.

#include "scenes/common.h"

namespace scenes::premium_0005_fashionweek {
namespace {

using namespace qan;

// The drawing of names that starts the story. The one menu changes only Addison's next lines:
// whatever the player picks, both names come out of the hat, so the pick is not stored. Like the
// other scenes here it is a coroutine taking the Context by reference. Its frame holds that
// reference and not a copy, so the Context must outlive the scene.
Task inter_preview(Context& co) {
  // The awaits keep the script in order, because the next call is not made until the awaited one
  // hands control back. Narration goes through evt, which names no speaker, while dlg and dlgA
  // name one and dlgA also takes an animation.
  co_await evt(co, "You and Addison are packing up after class when Professor Hunt upends a gray felt hat on the lectern.", "");
  co_await dlg(co, "THOMAS", "Fashion Week is about to descend on New York. I have been invited, naturally, and I am going.");
  co_await dlgA(co, "THOMAS", "The university insists that I bring students. I offered to bring a head cold instead.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Those who wish to come may put their names in my hat. I shall draw two assistants at random.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "I did consider choosing on merit, but you are in a perfect tie at zero.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "Fashion Week! I used to play Fashion Week in the bathtub! I had a seating chart for the ducks!", ANIMATION_CHEER);
  co_await dlgA(co, A, "You have to enter too. I can't hyperventilate in a strange city all by myself.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Let me get this straight. If he pulls my name, I get to...");

  // The bars separate the options, and the result is tested as a position counted from zero: the
  // city is 0, the trends 1, the week with Hunt 2 and the massage 3. If the options are reordered,
  // the tests below must be renumbered, or Addison will answer something the player did not
  // choose.
  const int attraction = co_await showTextMenu(co, "You get to...", "Go to New York City!|See the newest trends up close!|Spend a week with Professor Hunt?|Give Professor Hunt a massage?");
  if (attraction == 0) {
    co_await dlgA(co, A, "Yes! They have shops there that only sell buttons! They have a whole ~street~ for ribbon!", ANIMATION_CHEER);
    co_await dlgA(co, A, "And we'll see the Statue of Liberty! One dress since 1886, and she's still making it work.", ANIMATION_HAPPY);
  } else if (attraction == 2) {
    co_await dlgA(co, A, "Right at his elbow, all week, and that elbow has been introduced to ~everybody~.", ANIMATION_HAPPY);
    co_await dlg(co, A, "Think how much you'd learn one on one. All those insults, made to measure.");
  } else if (attraction == 3) {
    co_await dlgA(co, A, "{YOU}! It's not that kind of assistant! You'd be next to him all week, but with your hands in your ~pockets~!", ANIMATION_SURPRISED);
  } else {
    // The trends option, 1, has no test of its own and lands here, as would any value other than
    // 0, 2 or 3. The reply about being six months early only makes sense after that option.
    co_await dlgA(co, A, "Six months before anyone else! And if we loiter really well, a street-style blog might take our picture!", ANIMATION_CHEER);
  }

  // The branches meet again here. The ducks come from Addison's bathtub speech before the menu, so
  // this line follows on from whichever reply was shown.
  co_await dlgA(co, U, "I'm in. Those ducks would want it.", ANIMATION_HAPPY);
  co_await evt(co, "You tear a corner off your notes, sign it and drop it in the hat.", "");
  co_await dlgA(co, "THOMAS", "Ah, {YOU}. How brave of those who know nothing about clothing to keep on wearing it.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'm an overachiever, Professor. I want to disappoint you on both coasts.", ANIMATION_HAPPY);
  co_await evt(co, "He reaches into the hat as if it were a clogged drain, and comes up with two slips.", "");
  co_await dlgA(co, "THOMAS", "I have the results. The losers may celebrate quietly.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "First, on a slip that somebody has taken the trouble to hem, Addison Tolliver.");
  co_await dlgA(co, A, "That's me! I'm her! I'm going to New York!", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "And second... I have been betrayed by my own hat. {YOU}.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Both of us? Could you read it again? I like how much it hurts you.", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "I am told that the week has only seven days. I expect to feel each one separately.", ANIMATION_ANGRY);
  co_await evt(co, "Runway shows, famous designers and seven whole days with Professor Hunt! Will you go to ~Fashion Week~?", "");

  // A plain call, not awaited. It stands after the last line so that the requirement is marked
  // only once the whole scene has played; a scene abandoned at an earlier await never gets here.
  // The closing question has no menu, so no answer is waited for first.
  markQuestScriptRequirementFinished();
}

// Two scenes in one coroutine, split by showQuestComplete: the end of class, then the airport
// curb. It closes on Hunt's order to change, and the next outro opens with the player changing in
// a restroom, so the two must stay in step.
Task outro_premium_0005_fashionweek_1(Context& co) {
  co_await dlgA(co, "THOMAS", "Embarrass me in New York, either of you, and I shall leave you there. People do it with alligators.", ANIMATION_ANGRY);
  co_await evt(co, "As the class files out, Addison clamps onto your arm like a blood-pressure cuff.", "");
  co_await dlgA(co, A, "{YOU}, we're going. We're really going! Pinch me, but not on the silk.", ANIMATION_CHEER);
  // Three outfits a day for seven days makes the twenty-one. The seven also appears in the
  // preview, in Hunt's complaint and in the narrator's invitation, so a change to the length of
  // the trip touches all of these lines.
  co_await dlgA(co, A, "We have to pack! Seven days, so that's twenty-one outfits, plus something to pack in!", ANIMATION_HAPPY);

  // Awaited like a line of dialogue, so the dawn scene below does not begin until it returns. What
  // stands above it closes the current quest, and what stands below sets up the next one. The
  // other outros follow the same pattern, with one call each.
  co_await showQuestComplete(co);

  co_await evt(co, "At dawn on the big day, your taxi pulls up at the airport. Hunt waits on the curb with one small, flawless suitcase.", "");
  co_await dlgA(co, A, "Good morning, Professor! Next stop, Fashion Week!", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "Stop. Come no closer. People will think we are together.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "What's wrong? Is it the five suitcases? Two of them are mostly hats.", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "{YOU}, you appear to have rolled out of bed and brought some of it with you. Change.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "It's five in the morning! I'm dressed to be unconscious in a middle seat!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "We board in twelve minutes. That sweatshirt will not be joining us.", ANIMATION_ANGRY);
}

// Carries the story from the airport to a cab in Manhattan without a menu or stored state. It
// plants things that later scenes rely on: the phone number, the contact name, Tusk's show and
// party, and the meeting with Paloma Quist.
Task outro_premium_0005_fashionweek_2(Context& co) {
  co_await evt(co, "You change in an airport restroom stall, hopping, while the automatic toilet flushes its encouragement.", "");
  co_await dlg(co, U, "Better? I suffered for this.");
  co_await dlgA(co, "THOMAS", "You could now be mistaken for someone who owns a mirror. It will have to do.", ANIMATION_ANGRY);
  co_await evt(co, "Six hours later the clouds part, the wheels bump, and you're in New York.", "");
  co_await dlgA(co, A, "We're here! Look at all the black coats! It's like the whole city's a gorgeous widow!", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "This is baggage claim, Ms. Tolliver. Claim some, and quickly.", ANIMATION_ANGRY);
  // Hunt's text messages in the later scenes depend on this exchange. Without it, he would have no
  // shown way to reach the player in the coffee shop or at the register.
  co_await dlgA(co, "THOMAS", "And you. Give me your telephone number. I must be able to reach you at any hour.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Professor! Are you asking for my number? We've only just landed.", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "I also have the number of my exterminator. Do not pick out china.", ANIMATION_ANGRY);
  // The contact name is used twice more: the player promises on the word of his luggage at the end
  // of this scene, and Hunt deletes the entry in the last one. All three must use the same word.
  co_await evt(co, "You type it into his phone. He has already filled in the name. It says 'Luggage.'", "");
  co_await dlgA(co, "THOMAS", "You slow me down, and I am not allowed to leave you unattended. Come along.", ANIMATION_ANGRY);
  co_await evt(co, "Outside, he lifts one finger. A cab crosses four lanes and stops at his shoe.", "");
  co_await dlgA(co, "THOMAS", "In.", ANIMATION_ANGRY);
  co_await evt(co, "You pile into the back, under Addison and most of her hats. Manhattan slides by in the gaps.", "");
  co_await dlgA(co, A, "That's Central Park! Oh, look at that horse, he's wearing a feather and he's so ~right~ to!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "We should take a walk there later. You can tell him in person.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "There is no 'later.' We are going directly to Winnie Corliss, who wishes to warn me about denim.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "Tonight we attend Florian Tusk's runway show, and afterward his party.");
  co_await dlgA(co, A, "Florian... ~Tusk~?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Yes. Kindly breathe in again. I signed for you.", ANIMATION_ANGRY);
  co_await dlg(co, U, "I'm going to be the one who asks. Who's Florian Tusk?");
  co_await dlgA(co, A, "He's brand new! His debut's the hottest ticket of the week. An editor traded her apartment for a seat!", ANIMATION_CHEER);
  co_await dlgA(co, A, "They're already calling him the next Paloma Quist, and so far he's only leaked a ~cuff~.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And we get to just walk in? And keep our dorms?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "You are the two luckiest people in this city. I can only assume that it came out of my share.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  // The meeting is placed after the quest's completion because it is the stake for what follows.
  // Hunt threatens it over a wrong coffee, cancels it in the hotel room and restores it at the
  // party.
  co_await dlg(co, "THOMAS", "There is more. At the university's request, I have arranged for you to meet Paloma Quist tomorrow morning.");
  co_await dlgA(co, A, "The ~current~ Paloma Quist?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Even I know that one! She started in a laundromat, and now she dresses queens!", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "She will answer your questions and tell you what the world will be wearing next year.");
  co_await dlgA(co, "THOMAS", "Provided that you are no disgrace to Velmora, and mildly competent. I say 'mildly.' I am a realist.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "We'll be so competent! You won't even know it's us!", ANIMATION_CHEER);
  co_await dlgA(co, U, "You have the word of your luggage.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "You had better keep it, beginning with Ms. Corliss. She can hear a disgrace through a wall.", ANIMATION_ANGRY);
}

// An intro has no showQuestComplete; it only sets up the task. This one gives the player the
// coffee order and ends as the two assistants leave, and the matching outro picks up in the shop.
Task intro_premium_0005_fashionweek_3(Context& co) {
  co_await evt(co, "The cab pulls up at Lincoln Center. White tents cover the plaza, and racks of gowns fly between them.", "");
  co_await dlgA(co, A, "Look at them all! That woman's steaming a dress while another woman steams ~her~!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "There's a man over there whose whole job seems to be one shoe.", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Walk. Winnie Corliss waits for no one. She left her own wedding when it ran long.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Sorry, Professor. Walking.");
  co_await evt(co, "You chase his coattails backstage, through a fog of hairspray.", "");
  co_await dlgA(co, A, "She's ready-to-wear royalty. My mom has a yellow cardigan of hers that she saves for bad days.", ANIMATION_HAPPY);
  co_await dlg(co, A, "It's missing a button, she's worn it so much. If I could show my sketches to the person who made that...");
  co_await evt(co, "Hunt greets a tiny woman in enormous jeans. They kiss the air on both sides. Somebody hangs a belt on you.", "");
  co_await dlg(co, U, "Ahem. A-~hem~.");
  co_await dlgA(co, "THOMAS", "Ah, good, you have made a noise. It reminds me that I want coffee. Go and get it.", ANIMATION_ANGRY);
  // The count is exact: two words each for the roast, the creams and the sugar make six, or three
  // for each assistant. Addison later says she dropped her three words, and Hunt mentions the six
  // again after a wrong order, so rewording the order means recounting.
  co_await dlgA(co, "THOMAS", "Medium roast. Two creams. No sugar. It is six words, so you may take three each.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "Now? But I've got my sketchbook right here, it's already open to the good page...", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Then you have something to carry the cup on.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Fine. One coffee. We only flew across a continent for it.", ANIMATION_SAD);
  co_await evt(co, "He has already turned back to the designer.", "");
  co_await dlg(co, "THOMAS", "Forgive them, Winnie. They came out of a hat. You were saying about the pockets?");
  co_await dlgA(co, U, "Come on, Addison. Before I tell him where he can keep that hat.", ANIMATION_ANGRY);
}

// The coffee run, told in two halves. The order is chosen in the shop before showQuestComplete and
// judged by Hunt after it, so the result has to be carried across that call. One earlier exchange
// varies with the player's character type.
Task outro_premium_0005_fashionweek_3(Context& co) {
  co_await evt(co, "The coffee shop around the corner is as narrow as a closet. Everyone in line is somebody's assistant.", "");
  co_await dlgA(co, U, "She was ~right there~! You could have hit her with the sketchbook! And we're on a coffee run!", ANIMATION_ANGRY);
  co_await dlg(co, A, "Everybody pays their dues. Winnie spent three years picking up pins with a magnet tied to her foot.");
  co_await dlgA(co, A, "And opportunity knocks on Hunt's door all day long. If we stick close, we'll be the ones he makes answer it.", ANIMATION_HAPPY);
  co_await dlg(co, U, "All right. I'll put up with him. But I'm thinking things.");
  co_await dlg(co, A, "Can I tell you something? I picked out my tent. The little one, by the generator.");
  co_await dlgA(co, A, "Someday they'll ask me back, and it'll be my clothes in there, and I'll be in the wings with a mouthful of pins.", ANIMATION_LOVE);

  // A fashionista dreams of a collection of their own, and other characters cheer for Addison's.
  // The lines go in pairs: 'Neighbors' answers only the tent next door, and the thanks answer only
  // the praise. Both pairs end on being Hunt's assistants, so the scene can go on the same way.
  if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlgA(co, U, "I picked the one next door. I want my own collection here so badly my teeth hurt.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Neighbors! And being his assistants got us within a block of it, so really we're almost there.", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, U, "Your collection's going to show here, Addison. And you'll need the big tent.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Oh, {YOU}, thank you. Don't make me cry in suede. We have to survive a week as his assistants first.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You reach the counter. The barista looks through you, marker hovering over a cup.", "");
  co_await dlgA(co, A, "Oh, no. What did he want? I was supposed to hold three words and I dropped them!", ANIMATION_SURPRISED);

  // Only the middle option, position 1, agrees with what Hunt asked for in the intro. The caramel
  // at 0 and the black coffee at 2 are both wrong, and from here on they are treated alike.
  const int order = co_await showTextMenu(co, "What do you order?", "A caramel macchiato, extra caramel sauce.|A medium roast with two creams.|Plain coffee, black as his soul.");
  // Reduces the choice to a yes or no that is read twice, here at the counter and again when Hunt
  // drinks. As a local of a coroutine it lives in the frame and keeps its value across the awaits
  // in between, so nothing needs to be stored.
  const bool rightOrder = order == 1;
  if (rightOrder) {
    co_await dlgA(co, A, "And no sugar! I remember now, because I thought, well, that explains a lot.", ANIMATION_HAPPY);
  } else {
    // Addison's doubt is a hint and not a second chance, since no new menu follows and the order
    // stands. Neither drink is named, which lets the same lines serve both wrong choices.
    co_await dlg(co, A, "Are you sure? I feel like there was a number in it.");
    co_await dlgA(co, U, "Addison, I'm in college. I can remember one coffee order.", ANIMATION_HAPPY);
    co_await dlg(co, A, "Okay. You said it with such good posture.");
  }

  co_await evt(co, "As the lid goes on, your phone buzzes. Even the buzz sounds disappointed.", "");
  co_await dlg(co, U, "It's Hunt. He texts with a salutation.");
  co_await evt(co, "'Dear {YOU}: WHERE IS MY COFFEE? Are you growing it? Sincerely, Professor Hunt.'", "");
  co_await dlgA(co, A, "He found the capitals! Run, but run level!", ANIMATION_SURPRISED);

  // The text message and the run close the shop half. Hunt's verdict waits until this returns, so
  // the player finishes the quest before learning whether the order was right.
  co_await showQuestComplete(co);

  co_await evt(co, "You catch up with Hunt between two tents, where he is frowning at a poncho.", "");
  co_await dlg(co, U, "Your coffee, Professor. I shielded it from a bike messenger with my body.");
  co_await evt(co, "He takes a long, long sip. Addison stops breathing.", "");

  // The second use of the result from the counter. A right order earns a grudging silence, and a
  // wrong one costs the poncho and brings a warning. Both paths then go on to the party theme.
  if (rightOrder) {
    co_await dlg(co, "THOMAS", "...");
    co_await dlgA(co, "THOMAS", "Do you mean to watch me swallow all day? There will be no curtain call.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "No, sir. I'm just enjoying the sound of you finding nothing wrong.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "He sprays it all over the poncho. A passing editor stops to photograph the result.", "");
    co_await dlgA(co, "THOMAS", "I gave you six words. This is none of them.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "In my defense, it's in a cup, and--", ANIMATION_SAD);
    // The threat lives in the dialogue alone. The wrong order is not saved, and in the hotel room
    // Hunt cancels the meeting whichever coffee he was given.
    co_await dlgA(co, "THOMAS", "I shall overlook it once. Get one more thing wrong, and your meeting with Paloma Quist is canceled.", ANIMATION_ANGRY);
  }

  co_await dlg(co, "THOMAS", "Now. I have just learned that Mr. Tusk expects us all to dress on theme for his party.");
  // The theme decides what the later scenes can say: it is what the suits are judged by, it
  // explains Addison's petals and the guests' costumes, and it gives Tusk his reason to praise
  // Hunt. Changing it means rewriting those jokes too.
  co_await dlgA(co, "THOMAS", "The theme, and I take no pleasure in this, is 'The First Flowers of Spring Push Up Through the Winter Snow.'", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Nothing in my suitcase pushes up through anything. You will go and buy me an outfit.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You're trusting ~me~ with your suit? This morning I was wearing a bed.", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "I have better things to do, {YOU}. Ms. Tolliver will go along and see that I am not made ridiculous.", ANIMATION_ANGRY);
  co_await dlg(co, A, "Yes, Professor. What a burden. We'll manage.");
  co_await evt(co, "He hands over his credit card, glares at you both and strides off. Addison turns around with a terrifying grin.", "");
  co_await dlgA(co, A, "Did you hear that, {YOU}? That was the knock! This is what we've been waiting for!", ANIMATION_CHEER);
}

// Opens with a reply to the last line of the previous outro, where Addison calls the errand a
// knock. It holds two menus of different weight: the suit is stored for a later quest, while the
// text message affects only the lines that follow it.
Task outro_premium_0005_fashionweek_4(Context& co) {
  co_await dlg(co, U, "What knock? All I heard was another errand.");
  co_await dlgA(co, A, "We get to pick what he wears to the biggest show of the week! In the ~front row~!", ANIMATION_CHEER);
  co_await dlgA(co, A, "Every great name in fashion will be looking at our taste. He's basically a billboard that hates us!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Then we're buying the greatest suit that was ever put on a grouch.", ANIMATION_CHEER);
  co_await evt(co, "One subway ride later, you climb up into the glitter of Fifth Avenue.", "");
  co_await dlgA(co, U, "It's like the boutique strip back home, except these people are walking ~to~ somewhere.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "We're going to Van Alder's. Eight floors! They keep a nurse on duty in Cashmere.", ANIMATION_HAPPY);
  co_await evt(co, "She plunges into the crowd, and you follow the top of her hat.", "");
  co_await dlgA(co, U, "Hey, that's the Empire State Building! It just keeps going!", ANIMATION_SURPRISED);
  co_await evt(co, "A man in a long coat walks into you at full speed, calls you a lamppost and carries on.", "");
  co_await dlg(co, U, "Sorry! My fault for being somewhere!");
  co_await dlgA(co, A, "Congratulations, {YOU}, you're a local. Now keep up!", ANIMATION_HAPPY);
  co_await evt(co, "A revolving door spins you into Van Alder's. Menswear stretches to the horizon.", "");
  co_await dlgA(co, A, "There must be five thousand suits in here. I want to give them all a home.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "It's like a faculty meeting with the heads taken off. Where do we even start?", ANIMATION_SURPRISED);
  // This sentence is finished two lines later, after the player breaks in with the daffodils. The
  // dots at the end of one half and the start of the other must survive any edit between them.
  co_await dlg(co, A, "Okay, focus. It has to say 'first flowers of spring'...");
  co_await dlgA(co, U, "Done! Daffodils, collar to ankle. Look, the buttons are bees!", ANIMATION_CHEER);
  co_await dlg(co, A, "...and Hunt has to be willing to get into it.");
  co_await dlgA(co, U, "Goodbye, bees. You were too good for him.", ANIMATION_SAD);
  co_await dlgA(co, A, "We want something that only ~hints~ at a flower. Give me ninety seconds.", ANIMATION_HAPPY);
  co_await evt(co, "She dives into the racks and surfaces with a suit in each hand and a third hooked over her chin.", "");
  co_await dlg(co, A, "I love them all equally, so it has to be you, {YOU}. Which one?");

  // Positions again count from zero: gray 0, blue 1, white 2. The branches below save the same
  // numbers, so picking the white tuxedo returns 2, stores 2 and brings up the lines about the
  // tails at the party.
  const int suit = co_await showTextMenu(co, "Which suit will Hunt wear?", "The dark gray two-button by Harrowgate.|The blue pinstripe by Pellucci.|The white tuxedo with tails.");
  if (suit == 1) {
    co_await dlgA(co, U, "The blue. It's the first little bluebells of spring, if they'd gone into banking.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "And the pinstripes are the ~stems~! {YOU}, that's so good I'm a little annoyed!", ANIMATION_CHEER);
    // The last outro reads this back with the key 'suit' under premium_0005_fashionweek_4. The key
    // and the meaning of the number must match on both sides, since nothing ties them together
    // except the spelling.
    setQuestProperty("suit", 1);
  } else if (suit == 2) {
    co_await dlgA(co, U, "The white. He's the snow. He's a lot of snow. They're closing the schools.", ANIMATION_HAPPY);
    co_await dlg(co, A, "Even with the tails? I only grabbed it because it caught on my earring.");
    co_await dlgA(co, U, "I love the tails. Think how they'll flap when he storms off.", ANIMATION_CHEER);
    co_await dlgA(co, A, "He does storm off a lot. It'd be nice for him to get something out of it. Okay!", ANIMATION_HAPPY);
    setQuestProperty("suit", 2);
  } else {
    // Gray is the fallback. Option 0 comes here, and so would any value other than 1 or 2, and a
    // literal 0 is stored in place of the menu result. After this menu the property therefore
    // holds 0, 1 or 2 and nothing else.
    co_await dlgA(co, U, "The gray. It's the long, dark winter, when you think nothing nice will ever happen again. It's so him.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "And it's a Harrowgate! Feel that shoulder. Men get buried in these and people are jealous.", ANIMATION_LOVE);
    setQuestProperty("suit", 0);
  }

  co_await evt(co, "At the register, the cashier writes the price on a card and slides it over face down.", "");
  co_await evt(co, "~Bzzzt.~", "");
  co_await dlg(co, U, "Another letter from the professor.");
  // The letter form matters: it opens with 'Dear' and closes with a signature, like the one in the
  // coffee shop. The jokes that follow depend on the player having seen this pattern before Hunt
  // begins to drop parts of it.
  co_await evt(co, "'Dear {YOU}: WHAT IS TAKING SO LONG? I must dress for the show, and I cannot do it in suspense. Sincerely, Professor Hunt.'", "");

  // The first option, at 0, has no test and falls to the last branch; 1 is the defiant reply and 2
  // the flirting one. The choice is not stored, and Addison's call to hurry joins the three paths
  // again.
  const int reply = co_await showTextMenu(co, "What do you text back?", "On my way right now!|Relax. I'll get there when I get there.|Miss me already? ;)");
  if (reply == 1) {
    co_await dlgA(co, A, "You told him to ~relax~? {YOU}, that's the boldest thing I've seen today, and I saw the bees.", ANIMATION_SURPRISED);
    co_await evt(co, "~BZZZZZT.~", "");
    co_await dlg(co, U, "He wrote back. My phone's warm.");
    // This message opens with the name alone, which is the missing 'Dear' that Hunt points out.
    // Adding a greeting here would spoil the line.
    co_await evt(co, "'{YOU}: I HAVE NOT RELAXED SINCE BIRTH. You are here by the luck of a hat. The hotel, ten minutes. You will note the absence of Dear.'", "");
  } else if (reply == 2) {
    co_await dlgA(co, A, "{YOU}! You put a ~face~ in it!", ANIMATION_SURPRISED);
    co_await evt(co, "There is a long pause. Then: ~bzzzt.~", "");
    co_await dlg(co, U, "He answered. He started typing three separate times.");
    // The misplaced semicolon is the one in the winking face of the third menu option, so this
    // reply fits only that branch. If the option's text loses its face, both this line and
    // Addison's reaction need changing.
    co_await evt(co, "'{YOU}: You are on very thin ice. Stop fooling and be at the hotel in ten minutes. Also, your semicolon is misplaced.'", "");
  } else {
    co_await evt(co, "You pay with your eyes shut while Addison gathers up the garment bag like a sleeping child.", "");
    co_await evt(co, "~Bzzzt. Bzzzt.~", "");
    co_await dlg(co, U, "Him again. It's only two words, but I have to scroll.");
    co_await evt(co, "'I'm waaaaaaaaaaaaaaaaaiting.'", "");
  }

  co_await dlgA(co, A, "Hurry! You take the shoulders, I'll take the legs!", ANIMATION_SURPRISED);

  // The shopping ends on the way out of the store. The jog to the hotel and the winking message
  // come after completion, where they lead into the next quest.
  co_await showQuestComplete(co);

  co_await evt(co, "You jog across Manhattan with the bag slung between you. The hotel doorman has seen worse and asks nothing.", "");
  co_await evt(co, "~Bzzzt.~", "");
  co_await evt(co, "'Dear {YOU}: Bring the suit up to my room. We have no time to waste ;)'", "");
  co_await dlgA(co, U, "Addison, he winked. Why did he wink? Can he even do that, with the eyebrow?", ANIMATION_SURPRISED);
  co_await evt(co, "~Bzzzt! Bzzzt! Bzzzt!~", "");
  // Left without a greeting or a signature on purpose for the scene that follows: the next intro
  // opens with the player remarking that Hunt did not sign it.
  co_await evt(co, "'Disregard the face. I typed a semicolon, and the autocorrect took a liberty. The telephone will be punished.'", "");
}

// Gets Addison out of the way so that the player meets Hunt alone. It leans on the end of the
// previous outro for its first line and finishes with the knock that Hunt answers at the start of
// the next one.
Task intro_premium_0005_fashionweek_5(Context& co) {
  co_await dlg(co, U, "He's getting impatient. He didn't even sign that one.");
  co_await dlgA(co, A, "Oh, no, is that the time? I've still got to get ready, and I'm going as an entire crocus!", ANIMATION_SURPRISED);
  co_await dlg(co, A, "Can you take the suit up by yourself? The petals alone are half an hour.");
  co_await dlgA(co, U, "By myself. To Hunt. In his hotel room.", ANIMATION_SURPRISED);

  // The choice sets only the tone of the goodbye. Grumbling is 1, the sudden heat is 2, and the
  // confident answer at 0 shares the last branch with any other value. Nothing is saved, and Hunt
  // behaves the same way upstairs.
  const int nerves = co_await showTextMenu(co, "Addison holds out the hanger.", "Sure. No big deal.|Do I have to? He'll be mean.|Is it suddenly really hot in here?");
  if (nerves == 1) {
    co_await dlgA(co, U, "I try not to talk to him more than I have to. I always come away with a new flaw.", ANIMATION_SAD);
    co_await dlg(co, A, "He's not so bad. He's like wool. You stop noticing once you've gone numb.");
    co_await dlg(co, U, "Easy for you to say, you get a 'Ms.' Go on, go get ready.");
  } else if (nerves == 2) {
    co_await dlg(co, A, "Feels normal to me. There's an ice sculpture right there, and it's doing fine.");
    co_await dlgA(co, U, "Well, it's being very brave, because it's ~boiling~!", ANIMATION_SURPRISED);
    co_await dlgA(co, A, "Relax, {YOU}, he only wants his suit. So why did your collar just go all hopeful?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "That's fear! Pounding heart, weak knees, can't stop picturing his face. Ordinary fear!", ANIMATION_SURPRISED);
    co_await dlgA(co, A, "Mm-hm. We're having a long talk about your fear afterward, before you faint on somebody.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Thank you. Bring a fan.");
  } else {
    co_await dlgA(co, U, "Go bloom. I can handle one professor and a coat hanger.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, A, "Meet me in the lobby in an hour! And memorize his face when he sees it!", ANIMATION_CHEER);
  co_await evt(co, "You ride the elevator up thirty-two floors with your arm around the suit, and knock on his door.", "");
}

// The suit is never described here by color, cut or maker, and the stored choice is not read, so
// one text serves all three. A line that named a detail would be false for two of the choices
// unless this scene also looked up the property.
Task outro_premium_0005_fashionweek_5(Context& co) {
  co_await dlgA(co, "THOMAS", "Enter. You knock like an apology.", ANIMATION_ANGRY);
  co_await evt(co, "The room is immaculate. His shoes stand in order of severity. The pillow mint has been squared to the pillow.", "");
  co_await dlg(co, U, "Did housekeeping just leave, or do they come here to study?");
  co_await dlgA(co, "THOMAS", "I did not catch that. I am giving you the chance to keep it so.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I said, here's your outfit!", ANIMATION_HAPPY);
  co_await evt(co, "You unzip the garment bag slowly, for the drama.", "");
  co_await dlgA(co, U, "Out of five thousand suits, this one fit the theme best. You have to sort of feel the flowers.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "And you expect me to wear ~that~. On my body. Where I live.", ANIMATION_ANGRY);

  // A firm answer is 0, a flirting one 2, and the mild question at 1 takes the last branch. None
  // of them sways Hunt: the paths join at his refusal, and he sends both assistants home in each
  // case.
  const int retort = co_await showTextMenu(co, "His left eyebrow has started to twitch.", "Of course I do.|Is something wrong with it?|I could find you something more... comfortable.");
  if (retort == 0) {
    co_await dlgA(co, U, "You've got nothing else to wear tonight. It's this or the hotel bathrobe.", ANIMATION_ANGRY);
  } else if (retort == 2) {
    co_await dlgA(co, U, "Suits can be so restricting, Professor. All those buttons, working so hard.", ANIMATION_LOVE);
  } else {
    co_await dlgA(co, U, "Addison and I really thought you'd like it. She sang to it on the escalator.", ANIMATION_SAD);
  }

  // The low point that the party later reverses. His complaint is about the suit alone, so it
  // holds after a right or a wrong coffee and after any of the three retorts.
  co_await dlgA(co, "THOMAS", "You are wasting my time, {YOU}. This suit is wholly inappropriate, and you both fly home first thing tomorrow.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Tomorrow? But the meeting! Addison has her questions on index cards!", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Paloma Quist does not meet with failures. She has a person who waves at them.", ANIMATION_ANGRY);
  co_await evt(co, "He snatches the suit out of your hands.", "");
  co_await dlgA(co, "THOMAS", "I knew I should have had a backup plan. Even the curtains would have been something.", ANIMATION_ANGRY);
  co_await evt(co, "He gets three buttons down his shirt before he remembers you. The glare could press trousers.", "");
  co_await dlgA(co, "THOMAS", "This is not one of the shows, {YOU}. Go and get ready.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'm sorry, Professor. We really did try.", ANIMATION_SAD);
  co_await evt(co, "The door seems much farther away than when you came in.", "");
  co_await dlgA(co, "THOMAS", "Count yourself fortunate that I am still letting you see the runway.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Yes, sir.", ANIMATION_SAD);

  // Completion comes while the loss still stands. The lobby scene below then passes the bad news
  // to Addison and gives the two a reason to attend the show anyway, which is where the last outro
  // begins.
  co_await showQuestComplete(co);

  co_await evt(co, "An hour later, Addison is waiting in the lobby in layers of purple petals, bouncing.", "");
  co_await dlgA(co, A, "Well, {YOU}? Did he love it? Do the face!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "He hated it. He's sending us home in the morning.", ANIMATION_SAD);
  co_await dlgA(co, A, "But after Paloma. He means after Paloma, right?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "There's no Paloma. I'm so sorry.", ANIMATION_SAD);
  co_await dlgA(co, A, "Oh. I already told my mom.", ANIMATION_SAD);
  co_await dlgA(co, U, "I'd go back up and beg, but he's too angry. It'd only get us an earlier flight.", ANIMATION_SAD);
  co_await dlg(co, A, "Then we've got twelve hours of New York left, and I'm not spending them wilting. Fix my stamen.");
  co_await dlgA(co, U, "There. If we're getting thrown out of Fashion Week, we're seeing the best show in it first.", ANIMATION_HAPPY);
}

// The show, the party and the reversal. The stored suit alters just the two lines in which the
// player reports Tusk's praise; the rest is shared, so it must stay true of gray, blue and white
// alike.
Task outro_premium_0005_fashionweek_6(Context& co) {
  // Read by quest name because the value was set during the fourth quest and this is the sixth. It
  // is fetched before the first await and kept in the coroutine frame, so the choice used at the
  // party is the one found when the scene started.
  const Value suit = getGameProperty("premium_0005_fashionweek_4", "suit");

  co_await evt(co, "That night the hall is white from floor to rafters. Paper snow sifts down over a runway of frosted glass.", "");
  co_await dlgA(co, A, "He went all out on the snow! The ushers have mittens! I can see my ~breath~!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "There's Hunt in the front row. He's trying to sit so the suit doesn't touch him.");
  co_await dlgA(co, A, "It fits him so well, too. I really thought he'd like it.", ANIMATION_SAD);
  co_await dlgA(co, U, "So did I. One real chance, and we blew it on his credit card.", ANIMATION_SAD);
  co_await dlgA(co, A, "Still. This is a real Fashion Week show, and we're at it, and nobody here is a duck.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You're right. He can have tomorrow. He's not getting tonight.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "The lights! It's starting! Hold my hand, or my leaf, whatever you can reach!", ANIMATION_CHEER);
  co_await evt(co, "The supermodel Sunniva opens in a vast white cloak. Halfway down the runway, it melts into a gown of violets.", "");
  co_await dlgA(co, A, "Look at her walk. It's like the floor asked her for a favor.", ANIMATION_LOVE);
  co_await evt(co, "Model follows model, each a little further into spring. Frost gives way to green, and green to a riot.", "");
  co_await evt(co, "At last Florian Tusk shuffles out to wave, a pincushion still on his wrist. The whole hall stands.", "");
  co_await dlgA(co, U, "That's him? He's so young! I thought he'd come out to sweep!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "He's inviting everybody to the after-party! Everybody, that's us, we're in that!", ANIMATION_CHEER);
  co_await evt(co, "The party fills the next tent. All the guests have dressed on theme, and two snowdrifts are arguing over the last olive.", "");
  co_await dlgA(co, "THOMAS", "There you are.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Gah! Professor! Were you behind that tulip the whole time?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "That tulip edits a magazine. Did you enjoy the show?");
  co_await dlgA(co, A, "Oh, it was the most beautiful thing I ever--", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "How nice. I found it difficult to enjoy from inside this suit.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You asked for the theme and you got the theme. It's not our fault you're against spring.", ANIMATION_ANGRY);
  co_await evt(co, "Hunt draws breath to end you. Someone taps his shoulder. It's Florian Tusk.", "");
  co_await dlgA(co, "THOMAS", "Mr. Tusk! A remarkable debut. These two students were just leaving. It is their best subject.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "That's our cue. It was nice almost meeting you.", ANIMATION_SAD);
  co_await evt(co, "You've barely turned away when you hear the designer gasp. He has taken Hunt by the lapel, and he's calling it wonderful.", "");
  co_await dlgA(co, U, "Addison. Did you hear that?", ANIMATION_SURPRISED);
  co_await dlg(co, A, "Hear what? I've got a petal in each ear.");
  co_await dlgA(co, U, "Florian Tusk is talking about the suit. ~Our~ suit! Back up slowly and act like a plant.", ANIMATION_SURPRISED);

  // Tusk's praise has to echo the idea from the shop: the stems for the blue pinstripe at 1, the
  // tails for the white tuxedo at 2. The numbers are those saved at the register scene, not
  // positions in a menu of this scene.
  if (suit == 1) {
    co_await dlgA(co, U, "He says the blue pinstripes are the hit of the party! It's his theme exactly! He spotted the ~stems~!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I knew Pellucci was the way to go. I've felt that way ever since I heard of them at three o'clock.", ANIMATION_HAPPY);
  } else if (suit == 2) {
    co_await dlgA(co, U, "He loves the tails! He says it's the boldest take on his theme he's seen from anyone but himself!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Nothing says snow like six feet of cold man in a white tuxedo.", ANIMATION_HAPPY);
  } else {
    // The gray suit is stored as 0 but not tested for, so a value equal to neither 1 nor 2 also
    // gets these lines. The winter here repeats the player's reason for choosing it.
    co_await dlgA(co, U, "He loves how simple the gray is! An elegant twist on his theme: Hunt's the winter, and the flower is ~inside~!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You can't go wrong with a classic Harrowgate. Not even on a man who's against spring.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, A, "After all that fuss! The designer himself is petting his sleeve, and he has to stand there and take it!", ANIMATION_CHEER);
  co_await dlg(co, U, "Do you think he's had other compliments? Do you think he's been getting them all ~night~?");
  co_await dlgA(co, A, "One way to find out. He looks thirsty, and we're still his assistants until morning.", ANIMATION_HAPPY);
  co_await evt(co, "You bring Hunt a glass of champagne. There's a line to photograph him, so it takes a while.", "");
  co_await dlgA(co, A, "Your suit seems to be a big hit, Professor.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "So it seems. The tulip wants it for her cover.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Would you say, then, that you were... what's the word? Starts with a W, but you can't hear it.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "Not one more syllable. Out of my sight, both of you. Leave the champagne.", ANIMATION_ANGRY);

  // Hunt's defeat over the suit closes the quest, but the trip home is still threatened at this
  // point. The meeting is given back only afterward, once word of who dressed him has gone round.
  co_await showQuestComplete(co);

  co_await evt(co, "Word gets around about who dressed Hunt. For the rest of the party, designers and models wait their turn for ~you~.", "");
  co_await dlgA(co, A, "I told Winnie about the cardigan, and she bit a button off her own cuff for it. My mom's going to wear it on ~good~ days.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Then that's worth the whole trip. What a great night this turned out to be.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "Ms. Tolliver. {YOU}.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I had to go and say it.", ANIMATION_SAD);
  co_await dlg(co, A, "Yes, Professor? We're mostly packed. It's just the hats.");
  // This undoes the dismissal from the hotel room. Hunt names only a time and a place, which the
  // player takes as an apology and he then denies, so the wording should stay free of any regret.
  co_await dlg(co, "THOMAS", "I hope you are enjoying your evening. The lobby, tomorrow, 6:00 sharp. One is not late for Paloma Quist.");
  co_await dlgA(co, U, "Paloma? So you're not sending us home?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "I should have thought that was perfectly clear. She does not hold meetings at the airport.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Apology accepted.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I did not apologize. I stated a time and a place. There was no apology anywhere in it!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "It was beautiful. Good night, Professor.", ANIMATION_HAPPY);
  // Closes the thread begun at baggage claim, where he had saved the player's number as 'Luggage'.
  // His parting remark about spelling tells the player what the new entry says, so the two lines
  // belong together.
  co_await evt(co, "He collects himself by frowning at his phone. You're just close enough to see him delete 'Luggage' and type something new.", "");
  co_await dlg(co, "THOMAS", "Until tomorrow, {YOU}. I trust I have spelled that correctly.");
  co_await evt(co, "Thanks for joining us at ~Fashion Week~! More seasonal adventures are on their way.", "");
}

}  // namespace

// The way into this group of scenes from outside. The coroutines sit in an unnamed namespace and
// cannot be named from another source file, while load is outside it and can be. The enclosing
// namespace keeps it apart from a load belonging to another set of scenes.
void load() {
  // A new scene has to be added to this list as well as written above, since defining the
  // coroutine does not register it. The entries follow the story, from the preview through the
  // sixth quest; some quests have an outro alone, and the third and fifth have an intro too.
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_premium_0005_fashionweek_1),
      QAN_SCENE(outro_premium_0005_fashionweek_2),
      QAN_SCENE(intro_premium_0005_fashionweek_3),
      QAN_SCENE(outro_premium_0005_fashionweek_3),
      QAN_SCENE(outro_premium_0005_fashionweek_4),
      QAN_SCENE(intro_premium_0005_fashionweek_5),
      QAN_SCENE(outro_premium_0005_fashionweek_5),
      QAN_SCENE(outro_premium_0005_fashionweek_6),
  });
  // Called after registerScenes has returned, so the list has already been handed over by then.
  runOpt();
}

}  // namespace scenes::premium_0005_fashionweek
