// One night in Las Vegas with CHRIS, planned in ballpoint on the palm of his hand.
// It may be played before or after Italy, so neither trip mentions the other.

#include "scenes/common.h"

namespace scenes::date_0003_vegas {
namespace {

using namespace qan;

// Plays one evening out as a set of coroutine scenes, each a run of awaited narration and dialogue
// lines, some of them split by text menus. The inter scenes finish by marking a quest script
// requirement, the outro scenes await showQuestComplete partway through, and the two intro scenes
// do neither. A menu answer lives in a local variable and is not handed to another scene, so its
// branches must rejoin the shared text without contradicting it. What the scenes do share is story
// detail, above all the numbered plan on the hand. load() registers the twelve top-level scenes;
// three helpers are awaited from the escape scene.
Task inter_preview(Context& co) {
  co_await evt(co, "Late on Saturday afternoon, your phone rings once and stops. A minute later it tries again.", "");
  // The abandoned first call comes back in the last scene, where the kiss is offered to "the one
  // who hung up on me". Keep the two in step.
  co_await dlg(co, C, "Hi, it's Chris. That first one was me too. I hung up to get a run at it.");
  co_await dlgA(co, U, "Chris! Well, you've cleared 'hi.' What's on the other side?", ANIMATION_HAPPY);
  co_await dlg(co, C, "I keep thinking of things to tell you, and you're never there. So, uh... could I take you out?");

  // The options are separated by '|', and the result is the zero-based position of the one picked:
  // here 0 accepts and 1 declines. The other menus are read the same way, so reordering an option
  // string means changing the tests beneath it.
  const int reply = co_await showTextMenu(co, "Chris is asking you out.", "I'm definitely interested.|Sorry, Chris. You're not my type.");
  // Only the refusal is tested, so a result other than 1 carries on into the acceptance. The
  // co_return below ends the scene early, which means a refusal does not reach
  // markQuestScriptRequirementFinished() and leaves the requirement unmarked by this run.
  if (reply == 1) {
    co_await dlg(co, C, "Fair enough, and thanks for saying it plain. I'll see you around.");
    co_return;
  }

  co_await dlg(co, C, "You are? Well, hot dog. How's tonight? I don't think my nerve will keep.");
  co_await dlgA(co, U, "I had plans with a load of laundry, but it'll understand.", ANIMATION_HAPPY);
  co_await dlg(co, C, "Then there's a car downstairs, whenever you're ready. It'll run you to the airport.");
  // The noodles return at the start of outro_date_0003_vegas_4, where a side of them arrives with
  // dinner and earns "You remembered." Without this exchange, that reply has nothing to refer to.
  co_await dlgA(co, U, "The ~airport~? I was picturing noodles!", ANIMATION_SURPRISED);
  co_await dlg(co, C, "I expect they've got noodles in Las Vegas. Bring a jacket.");

  markQuestScriptRequirementFinished();
}

// Runs from the airfield to the first sight of the Strip. The one menu answer is used twice:
// before showQuestComplete it picks among three replies, and after it between two ways of spending
// the flight. No route may contain a kiss, because inter_escape_paparazzi has Chris complain that
// he has been trying for one since the airfield.
Task outro_date_0003_vegas_1(Context& co) {
  co_await evt(co, "The car glides onto a private airfield and stops beside a silver jet. At the foot of the steps stands a rosebush in boots.", "");
  co_await dlg(co, C, "I'm in here somewhere. The florist asked how many, and I panicked.");
  co_await dlgA(co, U, "They're beautiful. Why is there writing all over your hand?", ANIMATION_HAPPY);
  // Opens the list that paces the evening: one is roses, two the ballet, three the casino, four
  // dinner, five the fountain and six the words under the watch. The last scene adds seven.
  // Several scenes quote these numbers, so inserting or moving an item means editing all of them.
  co_await dlg(co, C, "That's the plan for tonight. It's how I used to keep track of chores. 'One, roses.'");
  // Six has to stay covered until outro_date_0003_vegas_6, where the watch comes off and the words
  // are read. The lobby scene asks about it in between and gets a dodge, which works only while
  // the player hasn't seen it.
  co_await evt(co, "You sink into a white leather seat. He checks off number one and tugs his watchband down over number six.", "");
  co_await dlg(co, U, "I saw that. So why Las Vegas?");
  co_await dlg(co, C, "I sat down with a map and looked for someplace that reminded me of you.");
  co_await dlg(co, U, "Careful, Winters. Las Vegas is a lot of things. Which of them am I?");

  // Thrilling is 0, fake is 1, and the party answer falls to the else. The variable is kept in the
  // coroutine's frame, so it survives every co_await in between and can still choose the second
  // half of the flight.
  const int likeness = co_await showTextMenu(co, "You must be...", "Thrilling and romantic?|Showy and fake?|Up for a wild party!");
  if (likeness == 0) {
    co_await dlgA(co, C, "Both. Also bright enough to spot from a long way off, and you've been costing me sleep.", ANIMATION_GUYFLIRT);
    co_await dlgA(co, U, "Oh. That one wasn't even on your hand.", ANIMATION_LOVE);
  } else if (likeness == 1) {
    co_await evt(co, "Chris laughs so hard that he sheds petals.", "");
    co_await dlgA(co, C, "Fake? I can read your face from across a runway. You're the realest person I know.", ANIMATION_GUYFLIRT);
    co_await dlg(co, C, "I meant that when you care about a thing, every light comes on at once.");
  } else {
    co_await dlgA(co, U, "Loud, open all night and a terrible influence! I accept!", ANIMATION_CHEER);
    co_await dlg(co, C, "Then it's lucky the plane came with champagne. Hold my shrubbery.");
    co_await evt(co, "The cork ricochets twice around the cabin and drops into his shirt pocket.", "");
    co_await dlg(co, C, "I'd be obliged if you'd believe I meant to do that.");
    co_await dlgA(co, U, "Never doubted it! Pour!", ANIMATION_CHEER);
  }

  // All three replies meet here. The old ink matters later: sweat blurs item two on the way into
  // the ballet, and by the time they leave the casino item five is called too smudged to read.
  co_await dlg(co, C, "I can't wait to show you the rest, {YOU}. I haven't washed this hand since breakfast.");
  co_await dlgA(co, U, "Then tell the pilot to hurry. That ink has to last all night.", ANIMATION_HAPPY);

  // This isn't the end of the scene. The rest of the flight plays once the await resumes, and the
  // other outro scenes also carry on with dialogue after this call.
  co_await showQuestComplete(co);

  // Now 0 and 1 share a path, and only the party answer gets its own. With likeness at 1, for
  // example, the player sees Chris laugh off his petals above and then gets the sunset
  // conversation from the else.
  if (likeness == 2) {
    co_await dlg(co, U, "This party's missing something. Does your airplane play music?");
    co_await dlg(co, C, "One of these buttons does. Another one makes the couch a bed, so stand clear.");
    co_await evt(co, "He guesses right. The bass sets every rose in the cabin nodding.", "");
    co_await dlgA(co, U, "Up, Winters! The seat belt sign is off!", ANIMATION_DANCE);
    co_await dlgA(co, C, "Fair warning, I learned at barn dances. I may swing you without notice.", ANIMATION_DANCE);
    co_await evt(co, "The jet banks, and you slide down the aisle into his arms. It levels out. You both ignore that.", "");
    co_await dlgA(co, U, "Whatever you pay that pilot, double it!", ANIMATION_DANCE);
  } else {
    co_await dlgA(co, U, "Chris, come look out my side. Quick, before it changes.", ANIMATION_HAPPY);
    co_await evt(co, "The sun is sinking into the clouds, and the whole cabin has turned the color of peaches.", "");
    co_await dlg(co, C, "Huh. All the times I've flown this thing, and I've mostly had the shade down.");
    co_await dlg(co, U, "You own a jet and you don't look out the window?");
    co_await dlg(co, C, "It's how I get to work. I sit there learning how to say 'Get down!' with feeling.");
    co_await dlg(co, U, "On white leather. It must be terrible for you.");
    co_await dlg(co, C, "I'm scared to eat in here. Give me a porch and a plate on my knee.");
    co_await dlg(co, U, "Says the simple country boy, seven miles up. When did you last rough it?");
    co_await dlg(co, C, "My last picture shot in the mountains. They rented me a villa, and I slept in a tent.");
    co_await dlgA(co, U, "In a tent? With a villa right there? I'd have lasted one night.", ANIMATION_SURPRISED);
    co_await dlgA(co, C, "Seven weeks. Best sleep I've had in years. Once security quit running me off.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I take it all back. But leave the shade up from now on. Look what you're missing.", ANIMATION_HAPPY);
    // The sunset has to be over before this branch ends, since the shared lines that follow show
    // the Strip against a black desert. Leaning close is as far as it may go, with the first kiss
    // held back for the last scene.
    co_await evt(co, "He leans across you to see better. The sunset ends, and he forgets to lean back.", "");
    co_await dlgA(co, C, "Yep. I've been sitting on the wrong side of this plane.", ANIMATION_HAPPY);
  }

  co_await evt(co, "Far below, in the middle of the black desert, the Strip sparkles like a lit fuse.", "");
  co_await dlgA(co, C, "There she is. All this so far was just giving you a lift. Ready for the date?", ANIMATION_HAPPY);
}

// A straight run with no menu. It stops as the house lights dim with both of them seated, which is
// exactly where outro_date_0003_vegas_2 takes over with dancers coming onto the stage.
Task intro_date_0003_vegas_2(Context& co) {
  co_await evt(co, "A limousine whisks you from the airport to the newest hotel on the Strip. The doormen still look freshly unwrapped.", "");
  co_await dlgA(co, C, "Now, when we get inside, look up. I'll steer.", ANIMATION_HAPPY);
  co_await evt(co, "The chandeliers are made of glass butterflies, thousands of them, all trembling in the air conditioning.", "");
  co_await dlgA(co, U, "Oh, Chris. They look like they just landed.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "We get the same thing on our porch light, only it's moths.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Is this number two? 'Show date the ceiling'?", ANIMATION_HAPPY);
  // "Aerial bullet" is "aerial ballet" after the sweat has got to it, and the next line corrects
  // it aloud. That reply is what tells the player what item two really is.
  co_await dlg(co, C, "The ceiling's a bonus. Two says... 'aerial bullet.' No. I've been sweating some.");
  co_await dlgA(co, U, "Ballet? The one where they dance in midair, with all the lights? That's sold out until spring!", ANIMATION_HAPPY);
  co_await dlgA(co, C, "I stayed on hold a good while. Got us the front row.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You could have just told them your name.");
  co_await dlgA(co, C, "I did. The lady said, 'Sure you are,' and put me back on hold.", ANIMATION_HAPPY);
  // The armrest is set up here for the next scene, where a player who refuses the acrobat claims
  // to have stayed behind to guard it.
  co_await evt(co, "Your seats have one armrest between them. You each leave it politely for the other.", "");
  co_await evt(co, "Then the house lights dim, and you both go for it at once.", "");
}

// Plays the show, offers a dare, then gets the pair out of the theater. Whichever way the dare
// goes, one of them is lifted into the act and put back in the right seat, so the talk afterward
// can begin with both of them sitting down. Neither choice carries a reward.
Task outro_date_0003_vegas_2(Context& co) {
  co_await evt(co, "Dancers pour onto the stage in costumes stitched with light. One by one, they stop bothering with the floor.", "");
  co_await dlgA(co, U, "She's hanging from that silk by one ankle!", ANIMATION_SURPRISED);
  co_await evt(co, "The dancer lets go, unrolls through three stories of scarlet, and stops with her hair brushing the boards.", "");
  co_await dlg(co, C, "It's all right, she's fine. You can keep squeezing, though. I've got another arm.");
  co_await evt(co, "A wire gleams overhead. Two acrobats stroll out on it from opposite ends, and neither plans to give way.", "");
  co_await dlgA(co, U, "He went ~over~ her. There's no net, Chris! Where do they keep the net?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "I did something like that once. Between two skyscrapers, carrying a senator.");
  co_await dlg(co, U, "I saw that movie. How high up were you really?");
  co_await dlg(co, C, "It's hard to put a number on it.");
  co_await dlg(co, U, "Go on. I'll take it in floors.");
  // The fourteen inches are quoted back just before the menu, and the "My hero" that answers this
  // line is thrown back at the end of the else branch. Reword either one and its echo has to
  // follow.
  co_await dlg(co, C, "Fourteen inches. But they had a fan going.");
  co_await dlg(co, U, "My hero. Did the senator pull through?");
  co_await dlg(co, C, "He was a sack of rice, and he never even sent a card.");
  co_await evt(co, "You're still shaking with laughter when the music stops. A spotlight swings down into your eyes.", "");
  co_await evt(co, "An acrobat drops out of the dark, lands at your feet without a sound, and holds out his hand.", "");
  co_await dlgA(co, U, "Me? No, no. I'm with the audience.", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "Up to you. I hear it's more than fourteen inches.", ANIMATION_HAPPY);

  const int dare = co_await showTextMenu(co, "The acrobat is waiting.", "Take his hand.|Stay right where I am.");
  // Answer 0 sends the player up, and the else sends Chris. The first branch reveals that he
  // bribed the troupe with a pie and gave them the player's seat number. That is also why, in the
  // second, he protests that he's "the other seat" when the acrobat takes the next wrist along.
  if (dare == 0) {
    co_await dlg(co, U, "Watch closely, Winters. All stunts performed by {YOU}.");
    co_await evt(co, "One tug and you're center stage. Five acrobats leap over you in a row, ruffling your collar.", "");
    co_await dlg(co, U, "Was that it? That wasn't so bad. Why is everyone holding my legs?");
    co_await evt(co, "They toss you straight up. For one long second you hang among the lights, weighing nothing.", "");
    co_await evt(co, "A dozen arms catch you and deliver you to your seat, upright and buzzing.", "");
    co_await dlg(co, U, "I flew! Out of this whole theater, what are the odds he'd pick me?");
    co_await dlg(co, C, "Pretty fair, if somebody sent a pie backstage with your seat number on it.");
    co_await dlg(co, U, "You had me ~thrown~?");
    co_await dlg(co, C, "Caught, too. I was real clear about that part.");
  } else {
    co_await evt(co, "You sit on your hands. The acrobat shrugs, pivots, and takes hold of the next wrist along.", "");
    co_await dlgA(co, C, "Oh, no, sir, there's been a mix-up, I'm the other seat--", ANIMATION_SURPRISED);
    co_await evt(co, "Chris leaves by way of the ceiling. He crosses the stage by one boot, holding his shirt down for decency.", "");
    co_await dlg(co, U, "Wave to the balcony, Chris!");
    co_await evt(co, "They lower him back into his seat to a huge ovation. There is glitter in his eyebrows.", "");
    co_await dlg(co, C, "'My hero,' you said. And then you fed me to the circus.");
    co_await dlg(co, U, "Somebody had to guard the armrest.");
    co_await dlg(co, C, "That was brave of you. I'll tell folks you hardly trembled.");
  }

  co_await showQuestComplete(co);

  co_await evt(co, "The house lights come up, and a whisper runs along the rows. Programs and pens begin drifting your way.", "");
  co_await dlg(co, C, "Evening, folks. Sure, I can do a couple. Is that Barb with one B? Well, two, I guess.");
  co_await evt(co, "He signs a few, shakes every hand in reach, and backs you both gently out a side door.", "");
  co_await dlg(co, U, "You signed somebody's cast. Does it ever let up?");
  // Plants the answer to the "Imogen who?" menu in the chase: Sayle is the one more famous than
  // Chris. It comes after the dare branches have rejoined, so the clue is heard whichever answer
  // was given.
  co_await dlg(co, C, "When Imogen Sayle's in town. She's twice as famous as me. I once bought socks in total peace.");
  co_await dlg(co, U, "Well, the show was breathtaking. Which part did you like best?");
  // The favorite moment has to suit both outcomes of the dare, so it is about the finale and the
  // player's face, and leaves out who was thrown in the air.
  co_await dlg(co, C, "When the blue lights came on and your mouth fell open. That about knocked the wind out of me.");
  co_await dlg(co, U, "That was the finale. There were twenty people in the air, and you were looking at me?");
  co_await dlg(co, C, "I'm sure they were good too.");
  co_await dlg(co, U, "Read your hand, Chris. Quickly. I'm about to blush in public.");
  // Item three moves the story to the high-rollers room, where inter_roulette opens without
  // explaining how they got there.
  co_await dlg(co, C, "'Three, get lucky.' At the casino! The high-rollers room! I, uh... I should've written that one out.");
}

// A single spin whose result is fixed: the ball lands on black 26 in all three branches, and no
// random number is drawn. The menu therefore decides whether the player wins, not where the ball
// stops. Chris's remark about three reds in a row is what gives "on a roll" and "overdue" their
// sense.
Task inter_roulette(Context& co) {
  co_await evt(co, "In the high-rollers room, even the roulette wheel keeps its voice down. Chris studies it like the weather.", "");
  co_await dlg(co, C, "That's red three times running. I don't trust myself. You pick, and we'll split what comes.");

  const int bet = co_await showTextMenu(co, "Where do the chips go?", "Red. It's on a roll.|Black. It's overdue.|Double zero. Go big!");
  if (bet == 0) {
    co_await evt(co, "You slide the stack onto red. The ball circles, dips and flirts with every red pocket it passes.", "");
    // On a standard wheel 26 is a black number, so color and number have to be changed together,
    // and in all three branches, if the result is to stay the same for every bet.
    co_await evt(co, "Then it settles down with black 26.", "");
    co_await dlgA(co, U, "That streak was perfectly healthy until I touched it.", ANIMATION_SAD);
    co_await dlg(co, C, "We lost a whole bean crop to hail once. This was quicker, and I liked the company.");
    co_await dlgA(co, U, "Then I'll gladly ruin you again sometime.", ANIMATION_HAPPY);
  } else if (bet == 1) {
    co_await evt(co, "You slide the stack onto black. The ball rattles around while Chris peeks through his fingers.", "");
    co_await evt(co, "One hop, another hop... black 26!", "");
    // The scene's one payout, passed as extra arguments on the dialogue line itself: 250 coins for
    // betting on black. The red and double zero branches pass no reward, and no code here takes
    // coins away for a losing bet.
    co_await dlgA(co, U, "Yes! Is dancing allowed in here? Too late!", ANIMATION_DANCE, REWARD_COINS, 250);
    co_await dlgA(co, C, "Look at that! What's your system?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I felt sorry for it. It hadn't been picked in ages.", ANIMATION_HAPPY);
  } else {
    // One double zero is right for an American wheel, which has it alongside the single zero, and
    // thirty-five to one in the next line is the usual payout on a single number.
    co_await dlgA(co, C, "Double zero? There's only one of those on the whole wheel!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "It pays thirty-five to one. And I like a long shot.");
    co_await dlg(co, C, "Seeing as that's how I got this date, I can't argue.");
    co_await evt(co, "The ball slows. It wobbles on the very lip of double zero, and you both lean to help.", "");
    co_await evt(co, "It bounces clear across the wheel into black 26.", "");
    co_await dlgA(co, U, "It was ~in~. It looked around and left.", ANIMATION_SAD);
    co_await dlg(co, C, "We had a good two seconds, though. I'd already bought us a boat.");
    co_await dlg(co, U, "I'll miss that boat.");
  }

  // Placed after the branches rejoin, so a losing bet completes the requirement just as the
  // winning one does.
  markQuestScriptRequirementFinished();
}

// The throws are scripted, like the spin at the roulette table: a long winning streak, a seven,
// then Chris's two fours. The stake changes the line describing the bet and the size of the
// payout, while the rolls and the crowd stay the same for both answers.
Task inter_craps(Context& co) {
  co_await evt(co, "At the craps table, Chris divides his chips in two and nudges the taller pile in front of you.", "");
  co_await dlg(co, C, "Those are yours. I don't know all the rules, but it's mostly hollering. How much are you in for?");

  const int stake = co_await showTextMenu(co, "How do you bet?", "Big. Every chip.|Small. Just a few.");
  // The first of two readings of stake. In the else, three chips go down and one comes back,
  // leaving the two that "My two little chips" counts later on.
  if (stake == 0) {
    co_await evt(co, "You bulldoze the whole pile onto the felt. Across the table, a rancher takes off his hat.", "");
  } else {
    co_await evt(co, "You set down three chips, reconsider, and take one back.", "");
  }

  co_await dlgA(co, U, "So I just throw them at that wall? I've been training for this since I was two.", ANIMATION_HAPPY);
  co_await evt(co, "The dice tumble and stop. The whole table cheers.", "");
  co_await dlgA(co, C, "That's a winner, {YOU}! Whatever you did, don't learn anything!", ANIMATION_HAPPY);
  co_await evt(co, "You win again, and again. People drift over from other tables to stand near your elbow.", "");
  co_await dlgA(co, U, "A lady just rubbed her purse on me.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "A fellow asked me to move so he could see you. It was wonderful.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Stick with me, kid. I'll get you into all the best places.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "That's twelve in a row! Go on, make it a baker's dozen!", ANIMATION_HAPPY);
  // Four and three make seven, the number that ends a shooter's turn in craps once a point has
  // been set. Losing the dice here is what lets them pass to Chris for his own throw.
  co_await evt(co, "A four and a three. Seven ends your roll, and the crowd sighs like a punctured tire.", "");
  co_await dlg(co, U, "And that's show business. What do I have left?");

  // Both stakes win, 500 coins for the big bet and 100 for the small one. Taken with the roulette
  // scene, the two tables give from 100 coins (red or double zero, then small) up to 750 (black,
  // then big).
  if (stake == 0) {
    co_await dlgA(co, U, "All of ~that~? I'm so glad I bet big. I'll need a bucket!", ANIMATION_HAPPY, REWARD_COINS, 500);
  } else {
    co_await dlgA(co, U, "My two little chips had a family!", ANIMATION_HAPPY, REWARD_COINS, 100);
  }

  // A hard eight is a pair of fours, so a five and a three wouldn't count. Chris wins it on both
  // routes, and the chase needs him to: his wallet is later "fat with winnings", and the bills are
  // thrown as "Compliments of the hard eight". Make this win conditional and that branch loses its
  // money.
  co_await evt(co, "The dice pass to Chris. He pushes every chip he has onto the hard eight.", "");
  co_await dlg(co, C, "I need two fours, which nobody gets. Would you blow on these for me?");
  co_await dlg(co, U, "Does that do anything, or do you just want me holding your hand?");
  co_await evt(co, "You cup his hand in yours and blow. He throws without so much as a glance at the table.", "");
  co_await dlg(co, C, "It does to me. Why's everybody yelling? Is that... that's two fours!");
  co_await evt(co, "He hugs you clean off the carpet, and holds on well after the dealer has finished counting.", "");

  markQuestScriptRequirementFinished();
}

// Leans on the craps scene for the purse and the dice, both of which happen at either stake. It
// doesn't mention how the roulette bet went, because that differs from player to player and isn't
// passed on.
Task outro_date_0003_vegas_3(Context& co) {
  co_await evt(co, "You come out under the glass butterflies of the lobby, clinking faintly with every step.", "");
  co_await dlg(co, U, "So that's gambling. I don't see why people find it so difficult.");
  co_await dlg(co, C, "I've been here five times, and all I ever came away with was the little shampoo. It's you.");
  co_await dlg(co, U, "Me? The last person who decided that rubbed her purse on me.");
  co_await dlg(co, C, "I thought so when you picked up the phone. The dice were a second opinion.");

  co_await showQuestComplete(co);

  co_await dlg(co, C, "That's three checked off. We've got a reservation down the Strip for number four.");
  // Two items are held back in different ways. Five is merely too smudged for the player, so Chris
  // can still read it out at the fountain, while six is hidden on purpose and he changes the
  // subject.
  co_await dlg(co, U, "Five's too smudged to read. What's six? Your watch keeps getting in the way.");
  co_await dlg(co, C, "Does it? It's a loose watch. Boy, I'm hungry.");
}

Task intro_date_0003_vegas_4(Context& co) {
  co_await evt(co, "Sixty floors up, the elevator opens on a dining room of velvet and candles. The Strip glitters under your table.", "");
  co_await dlg(co, U, "There's a helicopter out there, and we're looking at the top of it.");
  co_await evt(co, "A waiter materializes and asks about drinks, working very hard at not recognizing anyone.", "");

  const int drink = co_await showTextMenu(co, "What will you have?", "Champagne.|A pot of tea.|Scotch.|Shots!");
  // Four options but three tests: champagne is 0, tea 1, Scotch 2, and shots take the else. A
  // fifth option added at the end would play the shots lines until it had a test of its own. Each
  // branch serves the drinks and stops there, since the farm talk below is common to all four.
  if (drink == 0) {
    co_await dlgA(co, C, "Same for me, please. Whichever one's easiest to pronounce.", ANIMATION_HAPPY);
    co_await evt(co, "Two flutes arrive, fizzing pink and gold in the neon from below.", "");
    // The toast recalls Chris saying that Las Vegas reminded him of the player. He says so before
    // the menu on the jet, so the line holds whatever was answered there.
    co_await dlgA(co, U, "To Las Vegas. I'm told we're very alike.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "To Las Vegas. I like it better every minute.", ANIMATION_HAPPY);
  } else if (drink == 1) {
    co_await dlg(co, C, "Let's have the rare one, that only grows on the one cliff. Somebody went to a lot of trouble.");
    co_await evt(co, "The waiter drops a gray pellet into a glass pot. It slowly opens into a flower.", "");
    co_await dlg(co, U, "Even the tea here does an act.");
  } else if (drink == 2) {
    co_await dlg(co, C, "Make it two. I drink it in all my movies, but there it's apple juice.");
    co_await evt(co, "The Scotches are older than you are. Chris sips his with a steely squint, then coughs until he cries.", "");
    co_await dlg(co, U, "Beautiful. Want to go again for the close-up?");
  } else {
    co_await dlg(co, U, "Two shots, please, of whatever would most upset the chef.");
    co_await dlg(co, C, "I was worried I'd have to be elegant the whole meal.");
    co_await evt(co, "They come on a silver tray, bright blue. You link arms and knock them back.", "");
    co_await dlgA(co, U, "Whoo! I can taste the sign outside!", ANIMATION_CHEER);
  }

  co_await evt(co, "Chris lines up his five forks and gazes down at the lights.", "");
  co_await dlg(co, C, "I still can't get over being let in places like this. The tallest thing I knew used to be our silo.");
  co_await dlgA(co, U, "You had a ~silo~? How much farm are we talking about?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "A square mile of Missouri. I was up at five every day until I was eighteen.");
  co_await dlg(co, C, "I still wake up then. I just lie there, not milking anything.");
  co_await dlg(co, U, "So how does a person get from there to the sixtieth floor?");
  co_await dlg(co, C, "There's the one I tell on talk shows. Or there's the true one, if you've got all supper.");
}

// A scene without choices in two halves. Before showQuestComplete comes the story over dinner,
// broken up by diners wanting autographs, and after it the fountain and the interrupted kiss. It
// stops with the paparazzi closing in, and inter_escape_paparazzi opens with Chris shouting at
// them.
Task outro_date_0003_vegas_4(Context& co) {
  co_await evt(co, "Dinner arrives. Chris has quietly arranged for yours to come with a side of noodles.", "");
  co_await dlg(co, U, "You remembered. All right, I want the true one.");
  co_await dlg(co, C, "Well, I was a scared kid. Thunder, the cellar, the rooster. Being called on in school.");
  co_await dlg(co, C, "My big brother never teased me about it. He just started taking me to the movies on Saturdays.");
  co_await dlg(co, C, "Half an hour each way in the feed truck. And he only ever picked action pictures.");
  co_await dlg(co, U, "For a boy who was afraid of a rooster?");
  co_await dlg(co, C, "I watched the first one from inside his coat.");
  // From here on, a swallow means being scared and going ahead anyway. The player calls him on it
  // at the fountain, and he does it once more just before the kiss in the last scene. Both moments
  // depend on this story.
  co_await dlg(co, C, "But there's always this bit, right before the hero goes in the burning building. He sort of swallows.");
  co_await dlg(co, C, "And I thought, why, he's scared too. He's just going in anyhow.");
  co_await dlg(co, C, "That night I went down to the cellar for the pickles. All by myself.");
  co_await dlg(co, U, "You do that swallow. In every one of your movies.");
  co_await dlg(co, C, "They keep trying to cut it. But I figure there's some kid out there, inside a coat.");
  co_await dlg(co, C, "It's the whole reason I took up acting. You're the first one who ever noticed.");
  co_await evt(co, "You reach across the table. A pen gets there first: the waiter has cracked, and would like his apron signed.", "");
  co_await dlg(co, C, "Oh. Sure thing. Could we keep it sort of quiet, though?");
  co_await evt(co, "All over the dining room, chairs scrape back. The diners close in, napkins out.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "A stack of napkins later, you're strolling the Strip. Chris stops at a railing by a dark pool and checks his palm.", "");
  co_await dlg(co, C, "'Five, fountain.' Should be right about... now.");
  co_await evt(co, "Violins swell, and a hundred jets of water rise and begin to waltz. Mist settles on your faces.", "");
  co_await dlg(co, U, "You just swallowed. Is there a burning building around here?");
  // The scream keeps the kiss from happening yet. In outro_date_0003_vegas_6 Chris checks the door
  // first, and "Nobody screams" is the answer to this line.
  co_await evt(co, "He brushes a drop from your cheek and leans in. You close your eyes. Somebody screams his name.", "");
  co_await dlgA(co, C, "Oh, no. It's a bachelorette party. They've got sashes.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "One more inch! They couldn't have screamed one inch later?");
  co_await evt(co, "A flash goes off, then twenty. The shrieking has fetched the paparazzi, and they swarm in from every side.", "");
}

// First obstacle of the chase. All three routes shake off the crowd but leave one wiry
// photographer still following, because the caller goes straight on to a line addressed to a
// single "Mister". Any new route has to end with him too.
Task blockTheSidewalk(Context& co) {
  const int bait = co_await showTextMenu(co, "Find some money!", "Grab Chris's wallet!|Pull a slot machine!", false, 3);
  // There are two options and three branches: 0 grabs the wallet, 1 pulls the slot machine, and
  // any other result reaches the else, where the idea slips away and they simply run. The chase
  // can go on even if neither option comes back.
  if (bait == 0) {
    co_await dlg(co, C, "Whoa! That's my back pocket!");
    co_await evt(co, "The wallet is so fat with winnings that it won't fold.", "");
    co_await dlg(co, U, "How attached are you to this?");
    co_await dlg(co, C, "I've only known it an hour. Leave me the library card.");
    co_await dlg(co, U, "Free money! Compliments of the hard eight!");
    co_await evt(co, "You fling the bills into the air. The whole sidewalk dives, and the photographers hit a wall of tourists.", "");
    co_await dlg(co, C, "I've seen that at feeding time, but never in sandals.");
    co_await dlg(co, U, "I'll pay you back. How do you feel about a dollar a week?");
    co_await dlg(co, C, "In person? That'd take years. Sounds fine.");
    co_await evt(co, "Behind you, one wiry photographer crawls out between the legs with a twenty in his teeth.", "");
  } else if (bait == 1) {
    co_await evt(co, "You skid up to a slot machine in a casino doorway, feed it a coin and haul on the handle.", "");
    co_await dlg(co, C, "We're stopping to ~gamble~?");
    co_await dlg(co, U, "Jackpot, coins everywhere, instant stampede. I'm lucky, remember?");
    co_await evt(co, "Lemon. Bell. A different lemon.", "");
    co_await dlg(co, C, "That's all right. Two lemons is nearly a pie.");
    // The machine itself pays nothing, in the story or in coins. What draws the crowd is a
    // stranger recognizing Chris, so this route still gets the stampede the player was counting
    // on.
    co_await evt(co, "The woman at the next machine looks up, drops her cup, and bellows, 'IT'S THE HAYMAKER!'", "");
    co_await evt(co, "People pour in from all directions, and the photographers vanish behind them.", "");
    co_await dlg(co, U, "There's my stampede! Just as I planned!");
    co_await dlg(co, C, "Did you plan which way it'd be headed?");
    co_await evt(co, "You sprint two blocks, until the last fan gives up and buys a pretzel.", "");
    co_await evt(co, "One set of footsteps keeps coming. A wiry photographer has worn running shoes.", "");
  } else {
    co_await dlgA(co, U, "Money, money... I had an idea, and it fell out!", ANIMATION_SURPRISED);
    co_await dlgA(co, C, "I'm sorry about this. I'm afraid it'll have to be legs.", ANIMATION_SAD);
    co_await evt(co, "You simply run, through a wedding and around a man painted silver. The pack thins out, wheezing.", "");
    co_await evt(co, "All but one. A wiry photographer pulls alongside, hardly out of breath.", "");
  }
}

// Of the three Imogens, only Sayle is a bigger star than Chris.
Task distractThePhotographer(Context& co) {
  // Platt is 0, Rusk is 1, Sayle is 2, and the else covers no name at all. A wrong or missing name
  // costs nothing but pride: Chris supplies "Sayle" himself, and each route ends with the pair
  // bolting around the corner. The caller needs that ending for its line about having ten seconds.
  const int surname = co_await showTextMenu(co, "Imogen who?", "Platt!|Rusk!|Sayle!", false, 3);
  if (surname == 0 || surname == 1) {
    co_await evt(co, "The photographer doesn't so much as twitch. He adjusts his focus.", "");
    // Both wrong names share the failed attempt and the rescue, and differ only in the player's
    // indignant retort. These tests follow the option order above, so swapping Platt and Rusk in
    // the menu would have the player defend the wrong actress.
    if (surname == 0) {
      co_await dlgA(co, U, "Imogen Platt did nine seasons as a coroner! Show some respect!", ANIMATION_ANGRY);
    } else {
      co_await dlgA(co, U, "Imogen Rusk is a giant of the stage! Don't you people go to plays?", ANIMATION_ANGRY);
    }
    co_await dlg(co, C, "She's awfully good. But I believe you're mistaken, because that's...");
    co_await dlgA(co, C, "Imogen ~Sayle~! And she's cut her own bangs!", ANIMATION_SURPRISED);
    co_await evt(co, "The photographer whips around, and the two of you bolt around the corner.", "");
    co_await dlgA(co, U, "I liked my Imogen better.", ANIMATION_SAD);
  } else if (surname == 2) {
    co_await evt(co, "The photographer spins so fast that his lens cap flies off. You bolt around the corner.", "");
    co_await dlg(co, C, "Quick thinking, {YOU}! He dropped me like a hot rock!");
    co_await dlg(co, U, "His loss. I'm keeping you.");
  } else {
    co_await dlgA(co, U, "Imogen... with the hair. She was in that thing.", ANIMATION_SAD);
    co_await dlgA(co, C, "Sayle! Gosh, it's Imogen Sayle! Is that a wedding dress?", ANIMATION_SURPRISED);
    co_await evt(co, "The photographer turns with a whimper of joy, and you bolt around the corner.", "");
  }
}

// Last step of the chase. However the menu is answered, the pair must finish inside the dive bar,
// because outro_date_0003_vegas_5 opens on its stools without asking which door they took.
Task findAHidingPlace(Context& co) {
  const int hideout = co_await showTextMenu(co, "Hide!", "The dive bar!|The famous movie restaurant!", false, 3);
  // The tests run in the opposite order to the options: 1 is the movie restaurant and 0 the dive
  // bar. Choosing the restaurant is a detour, with the cardboard Chris left behind as a decoy
  // while the real one crosses the street. Any other result has Chris pick the bar.
  if (hideout == 1) {
    co_await evt(co, "You burst into the Big Picture Grill and run smack into a life-size cardboard Chris.", "");
    co_await dlg(co, U, "Sorry! Oh. He's recommending the onion rings.");
    co_await dlg(co, C, "I forgot about him. He's got better posture than I do.");
    co_await evt(co, "A hundred movie fans look from one Chris to the other. Then they start screaming for photos.", "");
    co_await dlg(co, U, "I may have hidden you in your own gift shop.");
    co_await dlg(co, C, "Folks, my associate here will be glad to pose with every one of you.");
    co_await evt(co, "He hands them the cutout, takes your arm and hustles you across the street to the dive bar.", "");
    co_await dlg(co, C, "Poor fellow. He never even flinched.");
  } else if (hideout == 0) {
    co_await evt(co, "You tumble through a door under a sign that has burned down to the word 'AR.'", "");
    co_await evt(co, "Cheek to cheek at the grimy window, you watch the photographer gallop past and into the night.", "");
    co_await dlg(co, C, "Good call, {YOU}. I don't think even the health inspector has found this place.");
  } else {
    co_await evt(co, "You look left. You look right. Your feet wait for a ruling.", "");
    co_await dlg(co, C, "The dive bar. It's got a pickup parked out front, and I trust that. In you go.");
  }
}

// Strings together three helper scenes with one menu each, and puts a hint before every menu:
// loose money, a bigger star, a choice of two doors. Their order is fixed by the story, as the
// first cuts the crowd down to one photographer, the second makes him look away, and the third
// gets them indoors. The requirement is marked after the last helper returns, whatever was picked.
Task inter_escape_paparazzi(Context& co) {
  co_await dlgA(co, C, "Hey! Shoot me all you want, but get that thing out of my date's face!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Where did they all come from? One of them was in the fountain!", ANIMATION_SURPRISED);
  co_await evt(co, "You seize his hand and plunge into the crowd, towing an action hero like a kite.", "");
  co_await dlg(co, C, "Excuse us. Pardon me, ma'am. Nice hat.");
  co_await dlg(co, U, "Stop being polite! It's slowing us down!");
  co_await dlg(co, C, "They're gaining. This is where I'd usually blow up a bridge.");
  co_await dlg(co, U, "We'll make a roadblock out of tourists. What would stop this whole crowd dead?");
  co_await dlg(co, U, "Money. Loose money, and lots of it!");

  co_await blockTheSidewalk(co);

  co_await dlgA(co, C, "Mister, I have been trying to kiss this person since the airfield!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Since the ~airfield~? You had a whole plane ride!", ANIMATION_SURPRISED);
  co_await evt(co, "The photographer raises his camera. Only a bigger star could pull him away now, so you point across the street.", "");
  co_await dlgA(co, U, "Look, over there! Isn't that Imogen--", ANIMATION_SURPRISED);

  co_await distractThePhotographer(co);

  co_await dlg(co, C, "That buys us about ten seconds. We've got to get indoors.");
  co_await dlg(co, U, "I see two doors. One's sticky and one has searchlights.");

  co_await findAHidingPlace(co);

  markQuestScriptRequirementFinished();
}

// Slows the night down after the chase. It sets up the game of trading questions, still going two
// hours later in outro_date_0003_vegas_6, where "My turn again" is how the player gets to ask
// about number six. The rooster refers back to the story told at dinner.
Task outro_date_0003_vegas_5(Context& co) {
  co_await evt(co, "You collapse onto two duct-taped stools. The only other customer is asleep, and the bartender is doing a word search.", "");
  co_await dlg(co, C, "No fans, no cameras. He just called me 'Chief.' He has no idea.");
  co_await dlg(co, C, "I spent two weeks planning tonight, and the best spot in town has a jar of eggs.");

  co_await showQuestComplete(co);

  co_await dlg(co, U, "House rule. As long as we're on these stools, we talk about nothing but you and me.");
  co_await dlg(co, C, "I'm about out of me. You got the rooster and everything.");
  co_await dlg(co, U, "Then we'll trade. A question each, until the eggs hatch.");
  co_await dlgA(co, C, "Scoot closer, then. I've got a lot of questions, and that man's trying to sleep.", ANIMATION_GUYFLIRT);
}

// Settles what earlier scenes left open: the hidden sixth item, the call that was hung up, the
// swallow and the interrupted kiss. Afterward it gives the list a seventh item, so the evening
// closes on the same hand it was planned on.
Task outro_date_0003_vegas_6(Context& co) {
  co_await evt(co, "Two hours and one bowl of pretzels later, he knows things about you that you'd forgotten yourself.", "");
  // The next line has to explain who the Haymaker is. The name was shouted earlier only on the
  // slot machine route, so a player who chose the wallet, or neither, is meeting it here for the
  // first time.
  co_await dlg(co, C, "Favorite role? The Haymaker. Only not the cape half. I like Wendell Dibbs.");
  co_await dlg(co, U, "The secret identity? He works in a feed store and apologizes to doors.");
  co_await dlg(co, C, "He's a Midwest kid who can lift a grain elevator, and he's still sure nobody'd like him without it.");
  co_await dlg(co, C, "I never had to prepare much for Wendell.");
  co_await dlgA(co, C, "People go out with me expecting the cape, so I do the voice. Most dates are just acting, with dinner.", ANIMATION_SAD);
  co_await dlg(co, U, "My turn again. What's number six?");
  // Six turns out to be older than tonight's plan, a reminder he has written there for years. It
  // also answers his remark just above that most of his dates are "just acting", so that line
  // should stay ahead of this one.
  co_await evt(co, "He unbuckles his watch and lays his wrist on the bar. Two small words, gone over several times: ~Don't act.~", "");
  co_await dlg(co, C, "I've been writing that there for years. With you, I never have to look.");
  co_await dlg(co, U, "Good. I came out with the one who hung up on me. I'd like to kiss him, if he's around.");
  co_await dlg(co, C, "He's, uh... yes. Present.");
  co_await evt(co, "Chris glances at the door. Nobody screams. He swallows.", "");
  co_await evt(co, "Then he leans across and kisses you, slow and certain, for as long as it takes the jukebox to finish one song and find another.", "");

  setGameProperty("DATES_CHRIS", "NUM_DATES", "1");

  co_await showQuestComplete(co);

  co_await evt(co, "When you open your eyes, the bartender has tactfully moved his word search to the far end.", "");
  co_await dlgA(co, C, "Well. I believe somebody's supposed to talk now.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You could try 'When can I see you again?'", ANIMATION_HAPPY);
  co_await dlgA(co, C, "That's good. I was going to go with 'golly.' When can I?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Soon. It doesn't have to involve an airport, you know.", ANIMATION_HAPPY);
  co_await dlg(co, C, "Oh. Only I'd already thought of three or four more places I want to watch you look at.");
  co_await dlgA(co, U, "I suppose I can put up with it. Give me your hand.", ANIMATION_HAPPY);
  co_await evt(co, "You borrow the bartender's pen, find a clear patch by his thumb, and write.", "");
  co_await dlgA(co, C, "'Seven, call {YOU}.' You bore down pretty hard. That may never come off.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Then you'll have to keep doing it.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Come on, the jet's waiting. I can get you a window seat for the sunrise.", ANIMATION_HAPPY);
  // Fresh ink pressed palm to palm leaves a mirror image, hence "backward". It relies on the
  // writing a few lines earlier and on the two of them holding hands.
  co_await evt(co, "You walk out holding hands. By the airfield, the whole evening is printed backward on your palm.", "");
}

}  // namespace

// The one function outside the unnamed namespace, and so the way in for the rest of the program. A
// new top-level scene needs an entry in this list. blockTheSidewalk, distractThePhotographer and
// findAHidingPlace have none because inter_escape_paparazzi awaits them directly.
void load() {
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_date_0003_vegas_1),
      QAN_SCENE(intro_date_0003_vegas_2),
      QAN_SCENE(outro_date_0003_vegas_2),
      QAN_SCENE(inter_roulette),
      QAN_SCENE(inter_craps),
      QAN_SCENE(outro_date_0003_vegas_3),
      QAN_SCENE(intro_date_0003_vegas_4),
      QAN_SCENE(outro_date_0003_vegas_4),
      QAN_SCENE(inter_escape_paparazzi),
      QAN_SCENE(outro_date_0003_vegas_5),
      QAN_SCENE(outro_date_0003_vegas_6),
  });
  // YOU is the one name that appears in braces in the dialogue, as in "That's a winner, {YOU}!",
  // and it has to be spelled the same in both places.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::date_0003_vegas
