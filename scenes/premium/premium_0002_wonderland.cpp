// A winter special. CHRIS throws his holiday party at the lodge: reindeer, a snowmobile race, presents, and a quiet
// moment in the snow.

#include "scenes/common.h"

namespace scenes::premium_0002_wonderland {
namespace {

using namespace qan;

// Plays a holiday story in six numbered parts, as coroutine scenes that await dialogue and
// narration line by line. Where the player chooses, showTextMenu returns the position of the
// picked option, an if chain plays the matching lines, and the branches then meet again. A choice
// lives in a local of one scene and is not stored here, so later scenes are worded to fit whatever
// was picked. Three helpers hold passages that several branches share; scenes await them, and
// load() does not register them. Coins are paid through extra arguments on a line of dialogue.
Task preview_wonderland(Context& co) {
  co_await evt(co, "It's December, and eighty degrees. In your dorm, you, Ethan and Addison are hanging tinsel on a desk fan.", "");
  co_await dlgA(co, A, "If you squint, and you've never seen a tree, it's honestly kind of magical.", ANIMATION_HAPPY);
  co_await evt(co, "Someone knocks. Chris Winters is in the hall, wiping his boots on a mat you don't have.", "");
  co_await dlgA(co, C, "Special delivery for {YOU}. I'd have mailed it, but I like seeing people's faces.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Is that a wax seal? Did you do this yourself?");
  // The two hundred comes back in outro_wonderland_5, as the two hundred professionals in the
  // photo and the two hundred presents. Change the number in all three places or in none.
  co_await dlg(co, C, "I've got some feeling back in the thumb. Can't stay, there's two hundred more in the truck. Nice tree.");
  co_await evt(co, "He ambles off down the hall. You crack the seal, and out slides a card that smells of pine.", "");
  // The real socks return twice: as the socks that dry out by the burning snowmobile in
  // outro_wonderland_3, and in the closing message of outro_wonderland_6. Both lose their point if
  // this line goes.
  co_await dlgA(co, U, "'You're invited to the Winters Wonderland holiday party. Come hungry. Wear real socks.'", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "~The~ Wonderland? Everybody famous goes! People have come out of retirement just to get asked!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Last year a whole trilogy got signed in the line for the coats.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "There's a hot chocolate station, {YOU}. I heard it has a deep end.", ANIMATION_CHEER);
  co_await dlg(co, E, "And real reindeer. Working professionals, and not one of them has representation.");
  co_await dlg(co, U, "There's more on the back. 'Bring a few friends.' Huh. I'll have to think of some.");
  co_await dlgA(co, E, "I hope you'll consider me. I've been a friend for some time now, and I can supply references.", ANIMATION_GUYFLIRT);
  co_await dlgA(co, U, "Your references say you own a car. You're in.", ANIMATION_HAPPY);

  // Comes after the last awaited line, so the requirement is marked once the player has been
  // through the whole preview. It is a plain call, not an awaited one. Lines added to the preview
  // belong above it, or they would play with the requirement already marked.
  markQuestScriptRequirementFinished();
}

// The present is chosen in the car but unwrapped near the end, on the far side of
// showQuestComplete. Both halves sit in one coroutine because gift is a local: it lives in the
// coroutine's frame and keeps its value over every co_await between the two. Moving the unwrapping
// to another scene would mean storing the choice somewhere first.
Task outro_wonderland_1(Context& co) {
  co_await evt(co, "On the morning of the party, you, Addison, Ethan and a couple more friends set off in a car that's mostly parka.", "");
  co_await dlg(co, E, "Next stop, Chris's mountain lodge. I've had my business cards embossed, so people can feel them through mittens.");
  co_await dlgA(co, A, "There's going to be snow! Real snow, that fell, and nobody has to return it to the prop house!", ANIMATION_CHEER);
  co_await dlg(co, U, "I just hope he likes his present. It's hard to shop for a man with a jet.");
  co_await dlg(co, U, "So I went with something he can't buy...");

  // The options are one string split at the bars, and the result counts them from 0: cookies 0,
  // sweater 1, voucher 2. Picking the sweater returns 1, so the middle branch plays here and again
  // at the unwrapping. The order of the string is therefore tied to two if chains, and a reordered
  // or added option has to be carried into both. The voucher has no test of its own and takes
  // whatever the first two leave over.
  const int gift = co_await showTextMenu(co, "What are you giving Chris?", "A box of home-baked cookies.|A hideous sweater I knitted myself.|A voucher for one back rub.");
  if (gift == 0) {
    co_await dlgA(co, E, "That's the smell? I've been suffering since the on-ramp. Tell me there are extras.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Keep your hands on the wheel and you'll get your own batch of {YOU}'s Famous Gingersnaps.");
    co_await dlgA(co, E, "A hundred percent of something. So this is how the talent feels.", ANIMATION_HAPPY);
  } else if (gift == 1) {
    co_await dlgA(co, U, "Behold. Those are snowmen. I ran out of white, so they came out purple.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "They look like they're holding their breath.", ANIMATION_SURPRISED);
    co_await dlgA(co, A, "That sweater's been through something, and it isn't ready to talk about it.", ANIMATION_SAD);
    co_await dlgA(co, E, "Chris adopts things like that. It's perfect.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "So perfect! He'll wear it until it falls apart, so, about nine-thirty.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, E, "A ~back rub~? Is that an exclusive, or is it going into wide release?", ANIMATION_SURPRISED);
    co_await dlgA(co, A, "Yes, {YOU}, is Chris the only one? Because some of us hunch over a sewing machine all day.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "The vouchers came in a pack of three. That's all I'm prepared to say.", ANIMATION_HAPPY);
  }

  // The three branches meet here. From this line until Chris opens the present, the text must not
  // say what it is, since the same lines play for cookies, sweater and voucher.
  co_await evt(co, "Hours later, you round the last bend. A giant lodge blazes with thousands of lights. The local owls have given up.", "");
  co_await dlgA(co, A, "That's Marvella on the sled! And Dame Verity Thrale is making a snow angel, and it's so good I might cry!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "That giant snowball is Duke Ferraday's. Buck Dunnigan's directing it.");
  co_await dlgA(co, U, "The explosions guy? Park farther away. That snowball won't see the third act.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Is there anybody here who ~isn't~ famous?", ANIMATION_SAD);
  co_await dlg(co, U, "We've just pulled up, so yes.");
  co_await dlgA(co, E, "The term is 'rising stars,' {YOU}. We've gained a mile of altitude since breakfast.", ANIMATION_HAPPY);
  co_await dlg(co, A, "Wait, there are whole families over there. With kids! In mittens that have actually been used!");
  co_await dlg(co, E, "He flies in all his old friends from home. The man in the earflaps drove his school bus.");
  co_await dlgA(co, U, "Dame Verity just asked him for a picture.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Oh, I love it here. Everybody out, and nobody's allowed to stop having fun until their scarf freezes stiff!", ANIMATION_CHEER);

  // Splits the scene without ending it: the arrival comes before, the party indoors after. The
  // coroutine carries on from here with gift still set, and the unwrapping below relies on that.
  co_await showQuestComplete(co);

  co_await evt(co, "Inside, you wander from room to room, trying to keep count of the decorations.", "");
  co_await dlgA(co, A, "Eighty wreaths, twenty-three trees, and somebody's put a little bow on the thermostat.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Twenty-four. I just gave a card to one. It had a very commanding presence.");
  co_await evt(co, "You find your host at a food table, quietly moving his mother's casserole in front of the caviar.", "");
  co_await dlgA(co, C, "{YOU}! You made it! I've been checking the driveway so much, the valets offered me a vest.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You've got hundreds of guests. I wasn't sure you'd spot us.");
  co_await dlg(co, C, "Most of them call me 'buddy' and look over my shoulder. I'd trade a dozen for one thoughtful friend.");
  co_await dlgA(co, C, "Say, what's that behind your back? You didn't go and get me something?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "It isn't much. I'd have hidden it under a tree, but you'd never have found the right one.");
  co_await dlgA(co, C, "That makes two presents this year. A studio sent a ham, but it had a script in it.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Go on, open it before I lose my nerve.", ANIMATION_HAPPY);
  co_await evt(co, "He peels back the tape one strip at a time, so he can save the paper.", "");

  // Second use of the choice made in the car, with the same numbering as the first chain: 0
  // cookies, 1 sweater, anything else the voucher. If the two chains drifted apart, the player
  // could pack a sweater and see Chris unwrap cookies.
  if (gift == 0) {
    co_await dlgA(co, C, "Homemade! Mmf. Oh, these beat my mom's. If she asks, I said 'tied.'", ANIMATION_HAPPY);
  } else if (gift == 1) {
    co_await dlgA(co, C, "That's the ugliest thing I ever saw, and I've delivered calves. Hold my cider, it's going on!", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, C, "'Good for one back rub.' From you? I'll be, uh... I'll be cashing that in real soon.", ANIMATION_SURPRISED);
  }

  // Follows all three reactions, so it asks whether he likes it without naming the thing.
  co_await dlg(co, U, "So you like it? You can tell me. I've seen you act.");
  co_await dlgA(co, C, "I'm not this good. It's perfect.", ANIMATION_HAPPY);
  co_await dlg(co, C, "Now it's my turn. This party's got a few treasures that most folks walk right past.");
  co_await dlgA(co, C, "Round up your friends and I'll show you. Tell them to roll up their sleeves.", ANIMATION_HAPPY);
}

// The two companions are slots, not fixed characters: Q2 and Q3 speak, and the narration names
// them through the QUEST_CHAR placeholders. Their lines have to suit whoever fills the slot, so
// they avoid personal details, unlike the lines of Addison and Ethan in the other scenes. The
// number in the placeholder must match the speaker, 2 with Q2 and 3 with Q3.
Task intro_wonderland_2(Context& co) {
  co_await evt(co, "You, {QUEST_CHAR_3_NAME} and {QUEST_CHAR_2_NAME} follow a warm, sweet smell into the living room.", "");
  co_await dlgA(co, Q2, "Why does he have a hot tub indoors? And why is it brown?", ANIMATION_SURPRISED);
  co_await evt(co, "It's a copper cauldron, chest high and full of bubbling chocolate. A marshmallow drifts by like an iceberg.", "");
  co_await dlgA(co, Q3, "They're stirring it with an oar. I'm going to ask if I can lick the oar.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "There's a life preserver on the wall! What ~happened~ here?", ANIMATION_SURPRISED);
  co_await dlg(co, Q3, "Somebody lived the dream. If I go in, count to fifty before you throw it.");
  co_await evt(co, "Chris ladles out three brimming mugs and leads you through the back door into the snow.", "");
  co_await dlg(co, Q2, "You're taking us away from the chocolate. I hope you have a very good reason.");
  // The four new friends are the reindeer that Chris introduces by name at the start of
  // outro_wonderland_2: Juniper, Biscuit, Loretta and Windshield. Adding or dropping a name there
  // changes the count here.
  co_await dlgA(co, C, "I've got four. Who's ready to make some new friends?", ANIMATION_HAPPY);
}

// Shared opening of the two nude statue branches in outro_wonderland_2. It says somebody and not
// he or she, so it fits both; the lines that depend on the statue follow in the branch that
// awaited it.
Task admireTheNude(Context& co) {
  co_await dlgA(co, U, "There! It isn't a party until somebody's naked!", ANIMATION_CHEER);
}

Task outro_wonderland_2(Context& co) {
  co_await evt(co, "Chris crunches ahead to a fenced pen. Something inside snorts, and jingles.", "");
  co_await dlgA(co, Q2, "Reindeer! They're real! I thought they were just a thing on sweaters!", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "That's Juniper, that's Biscuit, that's Loretta, and the big fella's Windshield.", ANIMATION_HAPPY);
  co_await dlg(co, Q3, "I don't remember the verse about Windshield.");
  // Sets up a joke that runs to the end of the story. Windshield eating paper explains the lost
  // business cards in outro_wonderland_4, the reindeer-proof card case in outro_wonderland_5 and
  // the guest list he chews in outro_wonderland_6. The first of these plays in one branch only,
  // while the other two play for everybody, so they lean on this line and not on the fight at the
  // pen.
  co_await dlg(co, C, "It's how we met. He was fine. Everybody take an apple, and guard your pockets. He eats paper.");
  co_await evt(co, "Windshield takes your apple in one crunch. Then he licks your hand from wrist to fingertip, never breaking eye contact.", "");
  co_await dlgA(co, U, "I think we're engaged.", ANIMATION_HAPPY);
  co_await dlg(co, C, "Don't get your hopes up, he did that to the mailman. Come on, you haven't seen the ice sculptures.");
  co_await dlgA(co, U, "There's ~more~? Chris, what does all this cost? Half of it's going to melt!", ANIMATION_SURPRISED);
  co_await dlg(co, C, "Money's all right, but I never knew it to drive four hours to see me. I'd sooner have the people.");
  co_await evt(co, "Beside a block of ice stands an enormous man with a chainsaw. He has no coat on, and the cold is keeping its distance.", "");
  co_await dlg(co, C, "This is Torvald. He's been doing swans since noon, and it's getting to him.");
  co_await dlgA(co, C, "Last block's yours, {YOU}. What should he carve?", ANIMATION_HAPPY);
  co_await dlg(co, U, "Torvald, I'd like you to look deep into that ice and find...");

  // Four options, counted from 0: the player, Santa, the woman, the man. A pick of the third
  // returns 2 and leads to the marble goddess line; a pick of the fourth returns 3 and falls
  // through to the final else. The last two branches start with the same helper, so swapping those
  // two options would still look right for one line and then give the wrong statue.
  const int statue = co_await showTextMenu(co, "What should Torvald carve?", "Me!|Santa Claus.|A nude woman.|A nude man.");
  // Placed between the menu and the test, so the carving is told once for all four statues and the
  // reveal is left to the branches. It must not hint at the result.
  co_await evt(co, "Torvald shrugs. The chainsaw howls, a private blizzard swallows him, and a minute later he steps back.", "");

  if (statue == 0) {
    co_await dlgA(co, U, "That's me! He even got the reindeer spit on my sleeve!", ANIMATION_SURPRISED);
    co_await dlgA(co, C, "It's real good. I still like the one that talks.", ANIMATION_GUYFLIRT);
    co_await dlgA(co, U, "Thank you. Say that any closer to it and we'll both be puddles.", ANIMATION_HAPPY);
  } else if (statue == 1) {
    co_await dlgA(co, U, "Santa! Look at that beard! And look at the reindeer, all pretending to be busy!", ANIMATION_CHEER);
    co_await dlgA(co, C, "Good pick, {YOU}. Never hurts to put up a statue of the man right before he finalizes the list.", ANIMATION_HAPPY);
  } else if (statue == 2) {
    co_await admireTheNude(co);
    co_await dlgA(co, C, "She's just like that marble goddess in Paris. Only Torvald throws in the arms for free.", ANIMATION_HAPPY);
  } else {
    co_await admireTheNude(co);
    co_await dlg(co, C, "He's the spitting image of that marble fella in Florence. Real dignified.");
    co_await dlgA(co, U, "And let's nobody judge him. It's very, very cold out.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Hey, now! My old Sunday school teacher's here! Somebody lend that man a wreath!", ANIMATION_SURPRISED);
  }

  // Reached from all four statues. The choice is not used again after this point, here or in later
  // scenes, which speak of Torvald or of an ice sculpture without saying what was carved.
  co_await showQuestComplete(co);

  co_await evt(co, "A motor rumbles somewhere in the pines. Rings spread across your cocoa.", "");
  co_await dlg(co, C, "Sounds like somebody found the snowmobiles. And I hid those keys pretty well.");
  co_await evt(co, "A pack of riders comes sailing over the woodshed. Their leader is facing backward.", "");
  co_await dlgA(co, U, "That's Crash! And he's brought his stuntman friends! There are ~more~ of him!", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "Good news, the shed has a skylight now! We're racing around the lake! You in? Say you're in!", ANIMATION_CHEER);
  // Explains why the next two scenes have a single companion, Q2, where the reindeer scenes had
  // two. A line for Q3 in the race would put a third rider on a two-seater.
  co_await dlg(co, C, "They're two-seaters, {YOU}, so everybody needs a partner. One to steer and one to tell the story after.");
  co_await dlg(co, U, "So who do I like enough to ask, but not so much that I'd feel bad?");
}

// Settles who steers, then ends. The driver local is gone with the scene and outro_wonderland_3
// cannot ask for it, so the race is told without saying who holds the handlebars: they slam over
// by themselves, and both riders lean. Keep to that when editing the race, or half of the players
// will read something that contradicts their pick here.
Task intro_wonderland_3(Context& co) {
  co_await evt(co, "You and {QUEST_CHAR_2_NAME} walk up to a cherry-red snowmobile. It doesn't have a scratch on it.", "");
  co_await dlgA(co, Q2, "Thanks for picking me, {YOU}! I'm flattered, and I've texted my loved ones. Who's driving?", ANIMATION_HAPPY);

  const int driver = co_await showTextMenu(co, "Who takes the handlebars?", "I'll drive.|You drive.");
  // Position 0 is the player driving, and the other branch puts Q2 in front. The branches mirror
  // each other, with the person behind doing the holding, so a line moved from one to the other
  // also changes who is being held.
  if (driver == 0) {
    co_await evt(co, "You swing into the front seat, and {QUEST_CHAR_2_NAME} slides on behind you.", "");
    co_await dlg(co, Q2, "I don't see a handle back here. I suppose I'll have to hold on to you. What a shame.");
    co_await dlgA(co, U, "There are two handles. You're sitting on one.", ANIMATION_HAPPY);
    co_await dlgA(co, Q2, "I've looked into it, and you're warmer.", ANIMATION_LOVE);
    co_await dlgA(co, U, "Then hold on tight, {QUEST_CHAR_2_NAME}. I'm about to find out what this lever does.", ANIMATION_CHEER);
  } else {
    co_await evt(co, "You climb on behind {QUEST_CHAR_2_NAME} and wrap both arms around your driver.", "");
    co_await dlgA(co, Q2, "You know we aren't moving yet.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I like to rehearse. Any notes?", ANIMATION_LOVE);
    co_await dlgA(co, CR, "Whoa, save it for later, you two! You're melting the starting line!", ANIMATION_SURPRISED);
    co_await dlgA(co, Q2, "One note, {YOU}. Tighter. And if I scream on the corners, you scream louder.", ANIMATION_CHEER);
  }
}

// Tells the end of a ride that has already left the course for the lake; the caller has to narrate
// that turn first, because the opening line reacts to it. Two branches of outro_wonderland_3 lead
// here, the wrong lean and no lean at all. By the last line both riders are in the snow and the
// snowmobile is under water, which is the state walkBackWithChris expects, so both callers await
// that next.
Task sinkInTheLake(Context& co) {
  co_await dlgA(co, U, "Why is that field so flat? Why does it have a ~dock~?", ANIMATION_SURPRISED);
  co_await evt(co, "You grab {QUEST_CHAR_2_NAME} and dive into the last snowbank before the shore.", "");
  co_await dlgA(co, Q2, "AAAAAH! It's down my neck! All of winter is down my neck!", ANIMATION_SURPRISED);
  co_await evt(co, "The snowmobile glides on alone, does one graceful twirl and drops through the ice. Its headlight sinks slowly out of view.", "");
  // Counts on the player having met Torvald and his ice blocks in outro_wonderland_2.
  co_await dlgA(co, U, "That was close. Two more seconds and we'd have been part of Torvald's next block.", ANIMATION_SURPRISED);
}

// Common end of the three losing rides. It needs the snowmobile to be gone and both riders to have
// jumped clear, because Chris mentions the jump and the crowd stares at the place where the
// machine used to be. How it was lost is left open, since two callers arrive from the lake and one
// from the tree. It has no place in the winning branch, where the snowmobile comes back whole.
Task walkBackWithChris(Context& co) {
  co_await evt(co, "Minutes later you're trudging back to the lodge beside Chris. Behind you, a small crowd stares at where his snowmobile used to be.", "");
  co_await dlgA(co, U, "I'm so sorry about your snowmobile. I'll pay you back, I swear. Do you take installments? Small ones? For decades?", ANIMATION_SAD);
  // The bell is the brass one Chris rings to start the race in outro_wonderland_3, so it makes
  // sense for each of the three callers.
  co_await dlg(co, C, "Ten fingers? Both ears? Then I'm happy. I about swallowed that bell, watching you jump.");
  co_await dlgA(co, C, "I can have another snowmobile here by morning, {YOU}. I wouldn't know who to call for another you.", ANIMATION_HAPPY);
}

// Runs the race as two quick menus, the second reached only through the right answer to the first.
// Leaning left, or not choosing, ends in the lake. Leaning right brings up the tree: swerving wins
// the race and 50 coins, while going straight or not choosing costs the snowmobile. All of the
// endings meet again at showQuestComplete, so losing the race still finishes the quest and the
// player misses just the coins.
Task outro_wonderland_3(Context& co) {
  co_await evt(co, "A row of engines snarls at the starting line. Crash stands up on his seat to give the safety talk.", "");
  // This is the hint for the first menu, given before the clock starts. The ride later veers left,
  // so by Crash's rule the right answer is to lean right, which is option 1. Changing the
  // direction of the slide means changing the narration, the menu title and the branches together.
  co_await dlgA(co, CR, "Okay! If your ride veers one way, lean the OTHER way! And don't hit the trees! They always win!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Lean the opposite way, miss the trees. That's the ~whole~ talk?", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "It used to be shorter! You're gonna be awesome, {YOU}!", ANIMATION_HAPPY);
  co_await evt(co, "Chris hoists a brass dinner bell over his head and rings it for all he's worth.", "");
  co_await dlgA(co, C, "Go! And bring back what you can!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "My eyelashes just froze together! Tell me if anything happens!", ANIMATION_SURPRISED);
  co_await evt(co, "You tear into the first bend. The skis hit a slick patch, and the snowmobile veers hard to the ~left~!", "");

  // Unlike the menus in the other scenes, this one and the tree menu pass two more arguments and
  // can run out of time. The result can then be something other than 0 or 1, so both options are
  // tested by number and the final else is kept for no answer. Turning the second test into a
  // plain else would reward a player who did nothing with the right lean.
  const int lean = co_await showTextMenu(co, "You're veering left!", "Lean left!|Lean right!", false, 3);
  if (lean == 0) {
    co_await evt(co, "You lean left. Encouraged, the snowmobile leaves the course entirely and makes for the frozen lake.", "");
    // The lake passage comes first and the walk back second: Chris speaks of a jump that the first
    // helper tells.
    co_await sinkInTheLake(co);
    co_await walkBackWithChris(co);
  } else if (lean == 1) {
    // The right answer earns no coins yet; it opens the second menu. The tree lines that follow
    // build up to it, and the player's sentence breaks off at the point where the menu appears.
    co_await evt(co, "You throw your weight to the right. The skis bite, and you snap back on course in a fan of powder.", "");
    co_await dlgA(co, Q2, "Great lean, {YOU}! We're neck and neck with people who do this for a living!", ANIMATION_CHEER);
    co_await dlgA(co, U, "Nothing can stop us now! Name one thing!", ANIMATION_CHEER);
    co_await dlgA(co, Q2, "Tree!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Well, sure, a tr-- {QUEST_CHAR_2_NAME}, quick--", ANIMATION_SURPRISED);

    // Only the swerve is tested, because here too slow and straight on lead to the same crash.
    // With result 0 the player wins; with 1, or when time runs out, the else branch plays. Its
    // narration therefore has the tree standing still and the riders bailing out, and does not
    // claim that the player chose to go straight.
    const int dodge = co_await showTextMenu(co, "Tree!", "Swerve!|Keep going straight!", false, 3);
    if (dodge == 0) {
      co_await evt(co, "The handlebars slam over at the last second, and you both throw your weight into the turn. The pine takes the pom-pom off your hat.", "");
      co_await dlgA(co, U, "That was close! I saw a squirrel's whole apartment!", ANIMATION_SURPRISED);
      co_await dlgA(co, Q2, "We cut the corner! Look behind us, we're ahead of the entire pack!", ANIMATION_CHEER);
      co_await evt(co, "You burst through the garland at the finish line in first place. Crash crosses second, followed by his snowmobile.", "");
      co_await dlgA(co, C, "Congratulations, {YOU}! First place, and you brought back the whole snowmobile!", ANIMATION_CHEER);
      // The reward rides on this line of dialogue through its last two arguments, so deleting or
      // moving the line deletes or moves the payment. This is the only place in the race that
      // pays, which makes the coins depend on two right answers: lean right, then swerve.
      co_await dlgA(co, U, "Champions! Somebody hand me the prize money, and then somebody help me unclench!", ANIMATION_CHEER, REWARD_COINS, 50);
    } else {
      // Straight on, or too slow to decide.
      co_await evt(co, "The tree declines to move. You and {QUEST_CHAR_2_NAME} bail out on either side with a heartbeat to spare.", "");
      co_await dlgA(co, Q2, "AAAAAH! I named the thing! You asked, and I ~named~ it!", ANIMATION_SURPRISED);
      // The clapping is a payoff for the arrival in outro_wonderland_1, where Buck Dunnigan is
      // introduced as the explosions guy.
      co_await evt(co, "The snowmobile hits the trunk and goes up in a fireball. From the lodge, faintly, comes the sound of Buck Dunnigan clapping.", "");
      co_await dlgA(co, U, "That was close. On the bright side, my socks are dry now.", ANIMATION_SURPRISED);
      co_await walkBackWithChris(co);
    }
  } else {
    // Time ran out.
    co_await evt(co, "You both panic and sit perfectly still. Left in charge, the snowmobile decides to visit the frozen lake.", "");
    // Has its own narration above, in which both riders freeze up, and then shares the two helpers
    // with the wrong lean. From here on the two endings read the same.
    co_await sinkInTheLake(co);
    co_await walkBackWithChris(co);
  }

  // Winner and losers come together here, after the walk back where there was one. What follows
  // has the player cold and dripping and leaves the race out, so it fits a first place as well as
  // a sunken snowmobile.
  co_await showQuestComplete(co);

  co_await evt(co, "Back inside with Chris and your friends, you stand dripping on the hearth rug.", "");
  co_await dlgA(co, U, "I c-can't stop sh-shivering. I think my b-blood has slush in it.", ANIMATION_SAD);
  co_await dlgA(co, C, "I played a doctor once. One drink, an hour of dancing, and call me if anything snaps off.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Then let's p-party. I'm already doing most of a dance.", ANIMATION_CHEER);
}

// The party scene belongs to Addison and Ethan, who are addressed by name, so no companion slots
// are used. The choice of drink decides how long the scene gets: the first two drinks are a short
// exchange that leads back to the dance floor, while the strong one jumps ahead an hour and goes
// through a whole misadventure before it rejoins the others.
Task outro_wonderland_4(Context& co) {
  co_await evt(co, "Three world-famous DJs share a booth in the great hall. One of them is here just to do sleigh bells.", "");
  co_await dlgA(co, U, "My toes are back! Welcome home, all of you!", ANIMATION_DANCE);
  co_await dlgA(co, A, "Don't stop dancing, just drift, because that is an open bar and I'd like to be near it!", ANIMATION_DANCE);
  // The last dozen cards are the twelve that Windshield has eaten by the end of the strong drink
  // branch. The two numbers have to agree.
  co_await dlgA(co, E, "Free cocktails. My favorite kind. And I've earned one, I'm down to my last dozen cards.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You two hold our spot. I'll get this round, since it's in my price range.");
  co_await evt(co, "The bar has a wall of bottles, a bucket of candy canes and no bartender. Chris is there, rinsing glasses.", "");
  co_await dlg(co, C, "It's self-serve. I did hire a fella, but he'd never been sledding, so I gave him the night off.");
  co_await dlgA(co, U, "Then I'm the bartender! I've got a towel on my shoulder. That's most of it, right?", ANIMATION_HAPPY);
  co_await dlg(co, U, "Now, what's the specialty of the house?");

  // Counted from 0: cider, cocktail, strong mix. A pick of the cocktail returns 1 and plays the
  // Sleigh Driver lines; the strong mix returns 2 and is handled by the final else.
  const int drink = co_await showTextMenu(co, "What do you mix?", "Something without alcohol.|One festive cocktail.|All the strong stuff, together.");
  if (drink == 0) {
    co_await dlg(co, U, "Nobody needs alcohol at this altitude. I got dizzy on the stairs.");
    co_await evt(co, "You ladle out hot apple cider, add cloves and a curl of orange, and carry it across the floor without losing a drop.", "");
    co_await dlgA(co, A, "Oh! It's like drinking a cardigan! Why do I suddenly want to call everyone I love?", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "Warm, sweet and a little spicy. They do say all art is a self-portrait, {YOU}.", ANIMATION_GUYFLIRT);
    co_await dlgA(co, A, "Ethan, you're flirting through a cinnamon stick.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Mugs down, elbows out! The sleigh bell guy is taking a solo!", ANIMATION_DANCE);
  } else if (drink == 1) {
    co_await dlg(co, U, "One drink each, and I'll make it count. Cranberry, ginger, a polite amount of rum.");
    co_await evt(co, "You hook a candy cane over each glass and hand them around. You're calling it the Sleigh Driver.", "");
    co_await dlgA(co, A, "This is delicious! It tastes the way velvet looks!", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "I feel jolly, and I can still explain a residual. That's the ideal networking strength.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "The bar is closed! I'm retiring undefeated. Back to the floor!", ANIMATION_DANCE);
  } else {
    co_await evt(co, "You pour something clear, something brown, and something with a wolf on the label. The candy cane dissolves.", "");
    co_await dlgA(co, E, "{YOU}, I haven't tasted it yet and my contacts just shrank.", ANIMATION_SURPRISED);
    co_await dlgA(co, A, "It's taking off my nail polish, {YOU}! ~Through the glass~!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "That's the holiday spirit. It's several holiday spirits. One toast, come on!", ANIMATION_CHEER);
    co_await dlg(co, A, "Okay, one. But only because I'm a person who can handle herself with dignity.");
    // Skips an hour inside this branch alone. The lines below take place outdoors, at the pen and
    // the sculptures, so they rely on places and names from outro_wonderland_2.
    co_await evt(co, "One hour later, outside.", "");
    co_await dlgA(co, E, "Come outta that pen and fight, Windshield! You ate my last twelve cards! They were ~embossed~!", ANIMATION_ANGRY);
    co_await dlgA(co, E, "Oh, you've got antlers? Well, I've got a ~lawyer~! Cough up her number!", ANIMATION_ANGRY);
    co_await dlgA(co, A, "{YOU}, look, this ice sculpture's so shiny. I bet it's mint. I'm just gonna check if it's mint.", ANIMATION_HAPPY);
    // The th spellings are meant to be read as they stand: her tongue is stuck to the ice. Her
    // speech is back to normal once the narration has freed her, so the lisp must stay between
    // those two points.
    co_await dlgA(co, A, "It'th not mint! I'm thtuck! Thomebody get Torvald! No, wait, DON'T get Torvald!", ANIMATION_SURPRISED);
    co_await evt(co, "You free Addison with warm cocoa, persuade Ethan to settle out of court, and make them each drink a pitcher of water.", "");
    // Makes clear that the party is still going on, which the shared ending needs: there the music
    // stops and Chris makes his announcement, whichever drink was poured.
    co_await dlgA(co, E, "How am I hung over already? It's still the same party.", ANIMATION_SAD);
    co_await dlgA(co, A, "The snow is so loud. Who ordered such loud snow?", ANIMATION_SAD);
    co_await dlgA(co, E, "New clause. You never tend bar again, in any territory, in perpetuity.", ANIMATION_SAD);
    co_await dlgA(co, A, "Never. I wouldn't let you pour me cereal.", ANIMATION_SAD);
    co_await dlgA(co, U, "Really? I had a wonderful time. Wait until you see the pictures.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  // The single jingle refers to the DJ who plays nothing but sleigh bells, named in the first line
  // of the scene and not in a branch, so the joke works after each drink.
  co_await evt(co, "The music stops, all but one last jingle. Chris climbs onto a footstool and taps a mug with a spoon.", "");
  co_await dlgA(co, C, "Folks, one more thing and I'll let you go. There's a present for each of you to pick out in the dining room.", ANIMATION_HAPPY);
  co_await dlg(co, C, "But it'll cost you a group picture. Holiday best, everybody. This one goes on my mom's fridge.");
  co_await dlgA(co, U, "The ~fridge~? Nobody told me there'd be that kind of exposure. How's my hair?", ANIMATION_SURPRISED);
}

// Gives out the presents. The three boxes differ in what is inside and in who comments on it, but
// each pays the same 100 coins, so the choice is a matter of taste and cannot cost the player
// anything. The second half turns to Chris slipping away, which leads into intro_wonderland_6.
Task outro_wonderland_5(Context& co) {
  co_await evt(co, "The guests file into the dining room for the photo. Two hundred professionals quietly fight to show their good side.", "");
  co_await dlgA(co, A, "Look at the table! I mean, I assume there's a table, something has to be holding them up!", ANIMATION_SURPRISED);
  co_await evt(co, "Wrapped boxes are heaped all the way to the chandelier. Every tag is in the same careful handwriting.", "");
  co_await dlgA(co, U, "He did all those ~himself~? When does he make movies?", ANIMATION_SURPRISED);
  co_await evt(co, "Chris sets the timer on his camera, sprints, and slides into the front row on his knees. Snap!", "");
  co_await dlgA(co, C, "Half of you blinked and there's a reindeer in the window. Best one we ever took.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "All right, grab a gift, everybody! Pull from the top, we had a slide last year.", ANIMATION_CHEER);
  co_await dlgA(co, U, "Any one I want? Oh, no. This is going to reveal my character.", ANIMATION_SURPRISED);

  // Counted from 0: the biggest box holds the bear, the small one the watch, the plain one the
  // cash. The options describe the wrapping alone, and the contents are first named in the
  // branches.
  const int box = co_await showTextMenu(co, "Which box do you take?", "The biggest one in the room.|The very, very small one.|The one in plain brown paper.");
  // Played before the test for all three boxes. It looks back to outro_wonderland_1, where Chris
  // peels the tape off his own present to save the paper.
  co_await evt(co, "You mean to save the paper, the way Chris does. That lasts about a second.", "");

  if (box == 0) {
    // The coins are paid by the line that reveals the present, as in the other two branches. A new
    // box needs its own reward arguments on one of its lines, and exactly one, or its payout will
    // differ from the 100 of the others. Together with a won race, a run through the scenes pays
    // 150 coins, otherwise 100.
    co_await dlgA(co, U, "A teddy bear! He's taller than I am, and he's the softest thing I've ever met!", ANIMATION_HAPPY, REWARD_COINS, 100);
    co_await dlgA(co, A, "That's cashmere, {YOU}. All the way through. That bear is better dressed than us, and he's naked.", ANIMATION_HAPPY);
    co_await dlg(co, E, "It's the most expensive teddy bear on the market. People put them in their wills.");
    co_await dlgA(co, U, "You made that up. How could you possibly know that?", ANIMATION_SURPRISED);
    co_await dlg(co, E, "It's on the internet. 'Ten Bears Doing Better Than You.' He's number one.");
  } else if (box == 1) {
    co_await dlgA(co, U, "A watch! It's got so many diamonds on it, I can't find the time!", ANIMATION_HAPPY, REWARD_COINS, 100);
    co_await dlg(co, E, "Wearing that, you don't need to. It's whatever time you say it is.");
    co_await dlgA(co, E, "Ten percent of it's mine, of course. I'm not greedy. I'll take the little hand.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "It's cash! I thought this was the packing material, and it's ~all cash~!", ANIMATION_SURPRISED, REWARD_COINS, 100);
    co_await dlgA(co, C, "Sometimes it's better to pick out your own. Grandma always did that, only it was two dollars.", ANIMATION_HAPPY);
  }

  // Shared by the bear, the watch and the cash, so the present is just called this. The later
  // request to Ethan to watch it is kept open in the same way.
  co_await dlgA(co, U, "It's perfect. My character has been revealed, and it's keeping this.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Chris drifts through the flying ribbon with his hands in his pockets, watching everybody open things.", "");
  co_await dlgA(co, E, "A silver case for my business cards! The tag says 'reindeer-proof.'", ANIMATION_HAPPY);
  // The desk fan is the one hung with tinsel in the opening of preview_wonderland, which closes
  // the joke about a warm December.
  co_await dlgA(co, A, "I got a snow machine! It's going next to the desk fan! We're going to have ~weather~!", ANIMATION_DANCE);
  co_await dlg(co, E, "Two hundred presents, and I haven't heard one person thank Chris. Somebody should.");
  co_await evt(co, "Across the room, a side door opens. Chris slips through it and eases it shut so it won't click.", "");
  co_await dlg(co, U, "Watch my present for me. I'll catch up with you later.");
}

// Picks up from the side door at the end of outro_wonderland_5 and brings the player to Chris,
// stopping right after he asks for company. The next scene begins with the player sitting down, so
// nothing here may have them sit or leave.
Task intro_wonderland_6(Context& co) {
  co_await evt(co, "One line of footprints leads away from the lodge. At the end of it, Chris sits in the snow, gazing into the distance.", "");
  co_await dlg(co, U, "You slipped out before anybody could thank you. So, was it everything you hoped for?");
  co_await dlg(co, C, "And then some. I always sneak off to look at the city lights. From here, you can't tell who's famous.");
  co_await dlgA(co, U, "Oh, this is your alone time, and I tracked you like a moose. Sorry! I'll go.", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "No, stay. Please. I've got this bit of snow about warmed up.", ANIMATION_HAPPY);
}

// The quiet talk, built around one menu whose options range from a kiss to a snowball. The scene
// keeps no record of a romance: after the branch, the shared lines have to sound right whether the
// two have kissed, hugged or fought. They do so by speaking of a friend and of things that cost
// nothing.
Task outro_wonderland_6(Context& co) {
  co_await evt(co, "You sit. Far off down the valley lies the whole town, small enough to cover with a mitten.", "");
  co_await dlg(co, C, "I come out here by myself and go over what I'm thankful for. Back home, we did it while we walked the fence.");
  co_await dlgA(co, C, "I'm kind of a loner, truth be told. I love a full house, but I love it best from the yard.", ANIMATION_SAD);
  co_await dlg(co, C, "Only tonight I got out here and didn't want to be alone. I left real clear footprints.");
  co_await dlgA(co, C, "It's easy, sitting with you. I don't have to think about what my face is doing.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Good. Leave it right there, because I have one more thing to give you.");
  // He mentions the first present without saying what it was, because the gift chosen in
  // outro_wonderland_1 is not known in this scene.
  co_await dlgA(co, C, "You already got me a present! I can't take two, I wasn't raised that way!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You've been looking after everybody else all night. What you need, Chris Winters, is...");

  // The question finishes the sentence that the player has just broken off, so each option has to
  // read on from what Chris needs is. Counted from 0: hug, kiss, punch, snowball. A pick of the
  // punch returns 2 and leads to the bruise; the snowball returns 3 and is taken by the final
  // else.
  const int need = co_await showTextMenu(co, "What does Chris need?", "A hug.|A kiss.|A friendly punch in the arm.|A snowball in the face.");
  if (need == 0) {
    co_await evt(co, "You wrap your arms around him. He gives your back two polite pats, then gives up and holds on.", "");
    co_await dlg(co, U, "That's from everyone inside. This next part's just from me.");
    co_await dlgA(co, C, "Thank you, {YOU}. That's going on the list. Pretty near the top.", ANIMATION_HAPPY);
  } else if (need == 1) {
    co_await evt(co, "You take him by the scarf and kiss him softly. His nose is freezing. Nothing else is.", "");
    co_await dlgA(co, C, "Oh. Well, that's, uh... I didn't see any mistletoe.", ANIMATION_LOVE);
    co_await dlgA(co, U, "You hung ten thousand lights, and you're still the only thing up here I want to look at.", ANIMATION_LOVE);
    co_await dlgA(co, C, "{YOU}, I've had lines like that cut from movies. You could put that one on a cracker.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I know. I meant every cheesy word.", ANIMATION_LOVE);
    co_await dlgA(co, C, "Then I'd like to go again. I think I can do better, now that I know the scene.", ANIMATION_LOVE);
    co_await evt(co, "He kisses you, slowly, while the snow settles on you both. He was right.", "");
  } else if (need == 2) {
    co_await evt(co, "You sock him in the arm. It's like punching a mailbox in a coat.", "");
    co_await dlgA(co, C, "Ow! What was that for?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "You were getting gloomy. One more minute and you'd have pulled out a harmonica.");
    co_await dlgA(co, C, "I wasn't... I mean, I only... It's a real small harmonica.", ANIMATION_SAD);
    co_await dlgA(co, C, "Thanks, {YOU}. Anybody else would've told me I was being deep. Takes a true friend to keep me in line.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Best friend. I hurt my hand, I want the promotion.", ANIMATION_HAPPY);
    co_await dlg(co, C, "It's yours. You start right away.");
    co_await dlgA(co, C, "How about that? All this fuss, and the best present I got is going to leave a bruise.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "Holding his gaze tenderly, you scoop up a fistful of snow and begin to pack it.", "");
    co_await dlgA(co, C, "Now, hold on. I just opened my heart to you. This face is insured!", ANIMATION_SURPRISED);
    co_await evt(co, "WHUMP. The most bankable jaw in the business vanishes under half a pound of powder.", "");
    co_await dlgA(co, C, "Oh, {YOU}. You poor soul. I grew up with two brothers. SNOWBALL FIGHT!", ANIMATION_SURPRISED);
    co_await evt(co, "Twenty minutes, two forts and one broken truce later, you're both flat on your backs, wheezing with laughter.", "");
    co_await dlgA(co, C, "That's the most fun I've had all night. And I rented a cauldron.", ANIMATION_CHEER);
  }

  // All four branches end here. The line holds for each of them because a hug, a kiss, a punch and
  // a snowball are equally free, so an option that costs money would not fit.
  co_await dlg(co, U, "The best things in life are free. Which is lucky, because that was my budget.");
  co_await dlgA(co, C, "Thanks for reminding me. Just don't tell Torvald. I'm paying him by the swan.", ANIMATION_HAPPY);

  // Ends the time with Chris. What comes after is the drive home, with the farewell messages to
  // the player last.
  co_await showQuestComplete(co);

  co_await evt(co, "You wave goodbye to Chris and retrace your footprints to the car, where your friends are waiting.", "");
  co_await dlgA(co, E, "You were gone an hour, and there's snow in your ear. Anything your agent should know?", ANIMATION_GUYFLIRT);
  // A deliberately vague answer in the story: it is true after any of the four choices, and
  // Ethan's reply plays on how little it gives away.
  co_await dlgA(co, U, "I was spending time with a friend.", ANIMATION_HAPPY);
  co_await dlg(co, E, "A flawless statement. No further questions.");
  co_await dlgA(co, E, "Buckle up. It's four hours home, I have five hours of carols, and I'm prepared to circle the block.", ANIMATION_HAPPY);
  co_await evt(co, "You wind down the mountain, singing in several keys. Windshield watches you go, thoughtfully chewing the guest list.", "");
  co_await evt(co, "From all of us who make Velmora U: thank you for spending part of your holiday season with us!", "");
  co_await evt(co, "Keep your real socks handy. More holiday specials are coming in the new year!", "");
}

}  // namespace

// Registers the scenes first, then checks the environment and calls runOpt(), the same order as in
// the other quest module. admireTheNude, sinkInTheLake and walkBackWithChris are left out because
// they are fragments that start in the middle of a situation set up by their callers.
void load() {
  // Parts 1, 4 and 5 have no intro of their own, and part 1 is led in by the preview. The macro
  // takes the function by name, so a scene that is renamed or removed above must be changed here
  // as well.
  registerScenes({
      QAN_SCENE(preview_wonderland),
      QAN_SCENE(outro_wonderland_1),
      QAN_SCENE(intro_wonderland_2),
      QAN_SCENE(outro_wonderland_2),
      QAN_SCENE(intro_wonderland_3),
      QAN_SCENE(outro_wonderland_3),
      QAN_SCENE(outro_wonderland_4),
      QAN_SCENE(outro_wonderland_5),
      QAN_SCENE(intro_wonderland_6),
      QAN_SCENE(outro_wonderland_6),
  });
  // YOU is the placeholder for the player's name that many of the lines above contain.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::premium_0002_wonderland
