// Homecoming at Wrenfield High, in the player's school days: AUTUMN's transfer rides on the game against Stroud Prep.
// The chapter stands apart from the university story and neither reads nor stores anything.

#include "scenes/common.h"

namespace scenes::prim_0004_homecoming {
namespace {

using namespace qan;

// The scene is a coroutine: each co_await has to finish before the next statement starts, so the
// order of the statements is the order in which the player meets the lines. The coroutine holds
// the context by reference only, so that object must outlive the returned Task. The other scenes
// below work the same way.
Task outro_homecoming_1(Context& co) {
  co_await dlgA(co, "AUTUMN", "{YOU}! Julian! That building wasn't there yesterday. I had to add a page to my drawing.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Wrenfield High grows fast. Stand still long enough and we'll put lockers on you.", ANIMATION_HAPPY);
  co_await dlgA(co, "JULIAN", "Autumn? You can't be here in a Stroud Prep blazer! It's homecoming week!", ANIMATION_SURPRISED);
  co_await dlgA(co, "AUTUMN", "I might not need it much longer. I asked my dad about transferring again.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Did he do the thing where he slowly raises the newspaper?");
  co_await dlgA(co, "AUTUMN", "He lowered it. I saw his whole face. He says he'll come and look at the school.", ANIMATION_HAPPY);
  co_await dlgA(co, "JULIAN", "So you'd be here? Every day? That's... I mean, it's a free hallway.", ANIMATION_HAPPY);
  co_await dlgA(co, "AUTUMN", "Your ears are red. It's a good red. I don't have a pencil for it.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "When's he coming? We'll mop something.", ANIMATION_HAPPY);
  // Friday is fixed here and later scenes lean on it: the playbook is due by Friday, Julian
  // repeats the deadline in the quarrel at the float, and the pep talk calls the stolen video
  // "from Monday". Moving the game to another day means changing those lines too.
  co_await dlg(co, "AUTUMN", "Friday, for the homecoming game. He's going to judge the whole school by how it goes.");
  co_await dlgA(co, U, "By one football game? Against the school you already go to?", ANIMATION_SURPRISED);
  co_await dlg(co, "AUTUMN", "He inspects bridges. He says you don't know a thing until you've seen it carry a load.");
  co_await dlgA(co, "JULIAN", "Then tell him to bring his clipboard. The Wombats can carry anything!", ANIMATION_HAPPY);
  co_await dlgA(co, "AUTUMN", "He always brings it. He gave my last birthday a 'structurally sound.'", ANIMATION_HAPPY);
  co_await dlgA(co, U, "We'll give him a packed house and a win. Start thinking about which locker you want.", ANIMATION_HAPPY);

  // The lines above close the finished quest and the lines below set up the next one, so this call
  // marks the seam between them. Most outros here share that two-part shape, and text moved across
  // the call would change which quest it seems to belong to.
  co_await showQuestComplete(co);

  co_await evt(co, "Later that day, you find Payton face down at the dance ticket table, one hand around a peppermint latte.", "");
  // The joke depends on its sum: 1500 balloons over 3 tickets gives 500 each. Change any one of
  // the three figures and the other two need checking.
  co_await dlgA(co, "PAYTON", "Three tickets, {YOU}! I ordered fifteen hundred balloons! That's five hundred balloons each!", ANIMATION_SAD);
  co_await dlg(co, U, "But everybody's been talking about the homecoming dance for weeks.");
  co_await dlgA(co, "PAYTON", "Nobody wants to go alone! And nobody will ask anybody! They just walk past each other, sweating!", ANIMATION_SAD);
  co_await dlg(co, U, "So what this dance needs isn't more balloons. It's couples.");
  co_await dlg(co, "PAYTON", "They'd buy two at a time! You know everyone! Go couple them up!");
  co_await dlg(co, U, "I'll see who's been staring at who. Is there anyone I should nudge your way?");
  // Payton's slip about Julian starts a thread that runs to the last scene, where he brings her a
  // drink. Her lines in between keep hinting at it without saying it, so an earlier confession
  // would spoil the ending.
  co_await dlg(co, "PAYTON", "Me? No! Why, did Julian say something? I don't know why I said Julian! Go!");
}

// This opens with the result of the matchmaking requested at the end of the previous outro, so it
// makes sense only after that scene. Its second half turns to the warning note, which leads to the
// watch in the hedge.
Task outro_homecoming_2(Context& co) {
  co_await dlgA(co, "PAYTON", "{YOU}, you magnificent matchmaker! Thank you! The ticket line goes past the gym!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Mostly I said 'they like you too' and got out of the way.");
  co_await dlgA(co, "PAYTON", "Sales are up so much that I have to sit on the cash box to close it!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Careful. At this rate we'll be short on balloons.");

  co_await showQuestComplete(co);

  co_await dlgA(co, "JULIAN", "{YOU}! This was in my helmet! 'Someone is going to record your practice and steal your plays.'", ANIMATION_SURPRISED);
  // The drawing is the clue to the sender. A later line adds that the note smelled of paint, and
  // Autumn owns up only after the game, when she says she is tired of drawing worried wombats.
  // Until then no line may name her.
  co_await dlgA(co, "JULIAN", "No name, just a really good drawing of a worried wombat. If Stroud gets our plays, we're sunk.", ANIMATION_SAD);
  co_await dlg(co, "JULIAN", "I need you to keep watch from behind the hedges. Also, I need you to get us some hedges.");
}

// This is the first scene whose course depends on the player. The quest is marked complete before
// the menu appears, so the choice changes only the story lines that follow and not whether that
// call is reached.
Task outro_homecoming_3(Context& co) {
  co_await dlgA(co, U, "An hour in this hedge, and I've been looking the wrong way. Julian, above you! It's a drone!", ANIMATION_ANGRY);
  co_await dlgA(co, "JULIAN", "That? It's been following me all practice. I thought it was a fan. It's got four fans on it!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "It's a flying camera. It's taping every play you run.");
  co_await dlgA(co, "JULIAN", "I don't get it. How small is the guy inside?", ANIMATION_SAD);
  co_await dlg(co, U, "There's no guy inside. Please stop waving at it.");

  co_await showQuestComplete(co);

  co_await dlgA(co, "JULIAN", "I don't care how it works, it's coming down! Give me something I can throw!", ANIMATION_ANGRY);
  co_await evt(co, "You dive for the sideline to toss the captain of the football team...", "");

  // The options are split at each "|" and the result is compared as a zero-based position: 0 is
  // the cooler, 1 the football, 2 the flag. Reordering the text without changing the tests below
  // would play the wrong outcome. The menus that pass a fifth argument are also the ones with a
  // branch for running out of time.
  const int missile = co_await showTextMenu(co, "Quick! Toss him...", "The cooler!|A football!|The referee's flag!", false, 4);
  // The football is tested first because it alone brings the drone down. The other three outcomes
  // differ only in their opening lines and then share one ending, so they are nested together
  // under the else.
  if (missile == 1) {
    co_await evt(co, "A perfect spiral swats the drone out of the sky. A boy in a Stroud jersey strolls over and picks it up.", "");
    co_await dlg(co, "MAX", "Nice arm, Julian. Shame I already got the footage. You're welcome to the propeller.");
    co_await dlgA(co, "JULIAN", "Max! I should've smelled the hair gel. Give me that!", ANIMATION_ANGRY);
    co_await evt(co, "Julian grabs the drone, stomps it flat and searches the wreckage for the film.", "");
    // The footage has to be gone even when the throw succeeds, because the story continues with a
    // stolen playbook on both paths. The live stream is what makes smashing the drone useless.
    co_await dlg(co, "MAX", "It's been streaming to my team the whole time, genius. They made popcorn.");
    co_await evt(co, "Max strides off, going well out of his way to step on your hedge.", "");
    co_await dlgA(co, U, "They saw everything. If only I'd looked up sooner.", ANIMATION_SAD);
    co_await dlgA(co, "JULIAN", "You sat in a bush for me, {YOU}. Thanks. Later we'll go find this stream and dam it.", ANIMATION_SAD);
  } else {
    if (missile == 0) {
      // Each failed throw gets one event and one reply, and must leave the drone in the air, since
      // the shared text after these branches has it fly over the fence to Max.
      co_await evt(co, "The cooler is far too heavy. It flies about a foot and empties its ice over Julian's shoes.", "");
      co_await dlgA(co, "JULIAN", "COLD! You're supposed to do that after we ~win~!", ANIMATION_ANGRY);
    } else if (missile == 2) {
      co_await evt(co, "Julian hurls the little yellow flag with all his might. It bounces softly off the drone.", "");
      co_await dlgA(co, "JULIAN", "Great! Now it's got a five-yard penalty!", ANIMATION_ANGRY);
    } else {  // Time ran out.
      // With 0, 1 and 2 already handled, any other result lands here. The text therefore speaks of
      // nothing being thrown, and must not mention any of the three objects as if it had been
      // picked.
      co_await evt(co, "You reach for everything at once and come up with nothing. Julian is still holding out his hand.", "");
      co_await dlgA(co, U, "Sorry. I froze. I think I was a hedge for too long.", ANIMATION_SAD);
    }

    // Cooler, flag and hesitation all meet here. For example, a result of 2 plays the flag's two
    // lines and then continues with this event, while a result of 1 never reaches it.
    co_await evt(co, "The drone zips over the fence and settles into the hands of a boy in a Stroud jersey.", "");
    co_await dlgA(co, "JULIAN", "Max! You sneaking, spying, blazer-wearing cheat!", ANIMATION_ANGRY);
    co_await dlgA(co, "MAX", "Spying? I'm bird-watching. Is it my fault your team keeps standing under the birds?", ANIMATION_HAPPY);
    co_await dlgA(co, "MAX", "Now, if you'll excuse me, my coach and I have a lot of bird footage to review.", ANIMATION_HAPPY);
    co_await evt(co, "Julian yells that birds could nest in that hair gel. Max storms off, patting his head.", "");
  }

  // Both paths join again for these two lines, so they may only rely on what is true in each: Max
  // has the plays and the sender is still unknown. Whether the drone survived differs between the
  // paths and is left unsaid.
  co_await dlg(co, "JULIAN", "Whoever drew that wombat was telling the truth. I wish I knew who sent it. It smelled like paint.");
  co_await dlg(co, "JULIAN", "Now we have to rewrite the whole playbook. Know anybody who likes charts and diagrams? For fun?");
}

// Quest 4 has an intro as well as an outro, unlike the three before it. The intro plays the
// quarrel between the two partners, and the outro shows them proud of the same playbook, so the
// two scenes should be edited as a pair.
Task intro_homecoming_4(Context& co) {
  // The scene's text contains both of these placeholders, so they are checked before the first
  // line is spoken rather than partway through the quarrel. The check is an ordinary call and is
  // not awaited.
  checkEnvironment({"QUEST_CHAR_1_NAME", "QUEST_CHAR_2_NAME"});

  co_await dlg(co, "JULIAN", "Okay, we need a new playbook by Friday. One of you knows football, and one of you owns a ruler.");
  co_await dlg(co, Q1, "No offense, but you can't learn a blitz in the library.");
  // The two complaints cross over: this one names QUEST_CHAR_2_NAME and the reply names
  // QUEST_CHAR_1_NAME. Keep them crossed when rewording, or the quarrel stops making sense.
  co_await dlg(co, Q1, "What's {QUEST_CHAR_2_NAME} going to do, correct Stroud's spelling?");
  co_await dlgA(co, Q2, "I've found eight holes in your defense, but why bother? {QUEST_CHAR_1_NAME} would never listen.", ANIMATION_ANGRY);
  co_await dlgA(co, "JULIAN", "Hey! You two are going to help each other, or you're both running laps!", ANIMATION_ANGRY);
  co_await dlgA(co, "AUTUMN", "Please. I've watched Stroud practice. They're really strong, and you'll only beat them together.", ANIMATION_SAD);
  // Julian repeats Autumn's previous line almost word for word, and the next three replies all
  // depend on that echo. If her line is reworded, this one has to follow it.
  co_await dlg(co, "JULIAN", "Wait, I just thought of something. Stroud's really strong. We'll only beat them ~together~.");
  co_await dlgA(co, "AUTUMN", "I just said that. You were looking right at me. You nodded.", ANIMATION_SAD);
  co_await dlg(co, Q1, "Wow. When Julian puts it that way, I guess I can try. Did you say eight holes?");
  co_await dlg(co, Q2, "Nine, with the one you stand in. Sit down and I'll try too. You can hold the ruler.");
}

// Each scene is a separate coroutine with its own check, so this outro names the two values again
// instead of relying on the intro having done so.
Task outro_homecoming_4(Context& co) {
  checkEnvironment({"QUEST_CHAR_1_NAME", "QUEST_CHAR_2_NAME"});

  co_await dlg(co, Q1, "This is the best playbook we've ever had. When I cut across the field, that's a hypotenuse! I'm doing math!");
  // The backward throw is planted here because it decides the final play. The last scene refers to
  // it twice, as "the last page" and as the Reverse Wombat, and neither would mean anything
  // without this line and the reply to it.
  co_await dlgA(co, Q2, "It's a masterpiece! On the last page we score by throwing backward. Real wombats fight rear first.", ANIMATION_HAPPY);
  co_await dlgA(co, "JULIAN", "The Reverse Wombat! It's beautiful. And it's on paper, so nobody can fly it anywhere.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlgA(co, "JULIAN", "I can't wait to beat Stroud. I want Max's grandkids to be born embarrassed!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Easy. Autumn's dad will be watching, and I doubt there's a box on that clipboard for revenge.", ANIMATION_SAD);
  // Payton's entrance switches the story from the playbook to the parade. The exchange up to the
  // end of the scene must establish that riders are needed, because the next outro opens with them
  // already climbing aboard.
  co_await dlg(co, "PAYTON", "{YOU}! Emergency! Float emergency! Hi, Julian! Nice... shoulders! Pads!");
  co_await dlg(co, U, "Since when do we have floats?");
  co_await dlg(co, "PAYTON", "Since the ticket money came in! I'm putting on a halftime show! And a whole float parade!");
  co_await dlg(co, U, "How many peppermint lattes went into that decision?");
  co_await dlg(co, "PAYTON", "Four! But nobody's riding the floats! Without people waving, a parade is just slow traffic!");
  co_await dlg(co, U, "I can round up riders. Tell me what they need, so I don't bring the chess club.");
  co_await dlg(co, "PAYTON", "One working elbow each! Hurry, the test run's this afternoon!");
}

// The friendly half before the completion call builds up the float's details, and the half after
// it destroys them. Several return later: the volcano that shoots only confetti, the salad-bowl
// eyes, and the football lodged in the face.
Task outro_homecoming_5(Context& co) {
  co_await dlg(co, "PAYTON", "Thank you for coming, everybody! Climb aboard! If it's sticky, it's load-bearing!");
  co_await dlg(co, U, "Payton, these floats are incredible. Does that volcano work?");
  co_await dlg(co, "PAYTON", "Only confetti! The principal was very firm! And here's the one you're riding! Meet Big Doreen!");
  co_await dlg(co, U, "That is a fifteen-foot wombat in a tiara.");
  co_await dlg(co, "PAYTON", "Twelve thousand tissue-paper flowers! I fluffed every one! I've worn off my thumbprints!");
  co_await dlg(co, U, "She's gorgeous. She has such kind eyes.");
  co_await dlg(co, "PAYTON", "Salad bowls! Okay, one lap around the football field! Elbows up!");

  co_await showQuestComplete(co);

  // The accident comes after the quest is marked complete, so the ride itself counts as done even
  // though the parade is then called off.
  co_await evt(co, "Halfway around, something whistles past your ear and crashes straight through Big Doreen's face.", "");
  co_await dlgA(co, U, "What was that? Is everyone okay? Why am I wearing a salad bowl?", ANIMATION_SURPRISED);
  co_await dlgA(co, "PAYTON", "There's a football in her. It says 'Property of Julian.'", ANIMATION_SAD);
  co_await dlgA(co, "PAYTON", "I spent every cent we had. There's nothing left to fix her with.", ANIMATION_SAD);
  co_await dlgA(co, "JULIAN", "Who parked a giant hamster in my end zone? My receiver was wide open!", ANIMATION_ANGRY);
  co_await dlgA(co, "PAYTON", "She is a WOMBAT! She's on your SHIRT! And we are practicing here!", ANIMATION_ANGRY);
  co_await dlgA(co, "JULIAN", "Practicing what? Waving? I've got a whole new playbook to teach by Friday!", ANIMATION_ANGRY);
  co_await dlgA(co, "PAYTON", "I reserved this field! I sent you a calendar invite!", ANIMATION_ANGRY);
  co_await dlgA(co, "JULIAN", "Is that what that noise was? I put my phone in the garage!", ANIMATION_ANGRY);
  co_await dlgA(co, "PAYTON", "My parade matters just as much as your game, Julian!", ANIMATION_ANGRY);
  // The nachos insult is picked up three times: Payton repeats it when she gets the money, Julian
  // apologises for it, and at halftime she points out that the nacho stand is empty. Changing the
  // food here means changing it there as well.
  co_await dlgA(co, "JULIAN", "Nobody comes for the parade! It's when people go get nachos!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Should I get off the float? I feel like I should get off the float.", ANIMATION_SAD);
  co_await dlgA(co, "PAYTON", "Yes. Everybody can get off. There isn't going to be a parade.", ANIMATION_SAD);
  co_await dlgA(co, "PAYTON", "I put your number on her tiara, you know. It's on the side you hit.", ANIMATION_SAD);
  co_await evt(co, "Payton storms off toward the gym, shedding bits of tissue paper.", "");
  co_await dlgA(co, "JULIAN", "Well, how was I supposed to... Fine! Practice is over! Everybody go home and be ready anyway!", ANIMATION_ANGRY);
  co_await evt(co, "Julian storms off the other way. There's only a fence over there, but he's committed, so he climbs it.", "");
  co_await dlgA(co, U, "No parade and no practice, Doreen. That bridge inspector is going to condemn us.", ANIMATION_SAD);
  // Two needs are set up at once, and the next two outros answer one each: first the money for
  // Payton, then the practice ground for Julian. The reconciliation scene after them relies on
  // both having been met.
  co_await dlgA(co, U, "Payton needs money for repairs, and Julian needs his own space to practice. I'd better find both.", ANIMATION_SAD);
}

// This settles the money half of the problem. Payton's promise to talk to Julian, given after the
// completion call, is one of the two promises that the reconciliation needs.
Task outro_homecoming_6(Context& co) {
  co_await dlg(co, U, "Payton? I brought you a peppermint latte. And this envelope, which goes well with it.");
  co_await dlgA(co, "PAYTON", "If it's a sympathy card, put it with the others. The chess club sent a wreath.", ANIMATION_SAD);
  // The money left over for eyelashes is what lets the float blink. Payton says so in her next
  // line, and the halftime show then has Big Doreen do it.
  co_await dlg(co, U, "It's money. Enough to fix the float, with some left over for eyelashes.");
  co_await dlgA(co, "PAYTON", "You raised all this? For Doreen? {YOU}! She's going to blink!", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, U, "There's one more repair I'd like. Could you try to get along with Julian?");
  co_await dlgA(co, "PAYTON", "He said nachos, {YOU}. From anybody else it wouldn't even have hurt.", ANIMATION_SAD);
  co_await dlgA(co, "PAYTON", "But okay. I'll talk to him. I've already had the conversation a few times in the mirror.", ANIMATION_SAD);
}

// This mirrors the previous outro for the other side of the quarrel: a practical problem is solved
// first, and only after the completion call is Julian persuaded to make peace.
Task outro_homecoming_7(Context& co) {
  co_await dlg(co, U, "Julian, look at this. A brand-new plot of land. You can practice here while Payton uses the field.");
  co_await dlg(co, "JULIAN", "All this is for the team? What's the catch? What can I break?");
  co_await dlg(co, U, "Nothing. I checked. You could throw all day and only hurt a dandelion.");

  co_await showQuestComplete(co);

  co_await dlg(co, "JULIAN", "I still don't see why we're the ones who have to move. It's called a ~football~ field.");
  co_await dlg(co, U, "Payton's been here at dawn all week. Who do you think is filling your stands?");
  co_await dlg(co, U, "And when your band played the bake sale, she clapped. Alone. For the entire drum solo.");
  co_await dlgA(co, "JULIAN", "That was her? I thought we had an echo. Aw, man. Okay, I'll talk to her.", ANIMATION_SAD);
}

// Both have already agreed to talk by the time this plays, so the apologies come straight away.
// The quest is complete once they decide to work together, and the rest prepares the halftime
// routine.
Task outro_homecoming_8(Context& co) {
  co_await dlg(co, "JULIAN", "Payton, I'm sorry about your wombat. And what I said. I don't even like nachos. They're a hassle.");
  co_await dlg(co, "PAYTON", "I'm sorry too! I knew you had new plays to learn, and I drove a volcano through them!");
  co_await dlg(co, "JULIAN", "I just keep thinking, if we lose, Autumn's stuck at Stroud and it's my fault.");
  co_await dlg(co, "PAYTON", "I keep thinking that about the parade! I had a dream her dad inspected my glue!");
  co_await dlg(co, U, "So you're both losing sleep over the same Friday. Could you maybe work on it together?");
  co_await dlg(co, "JULIAN", "I've got a whole offensive line that can push floats. You in?");
  co_await dlg(co, "PAYTON", "I'm in! I'll send you a calendar... I'll write it on your arm!");

  co_await showQuestComplete(co);

  // The ball returned here is the one that went through the float, which is why it carries
  // glitter. The final play describes a ball that sparkles and is called a glittery thing, so the
  // detail has to stay.
  co_await dlg(co, "PAYTON", "Oh, and here's your football back! We had to go in through the nose!");
  co_await dlg(co, "JULIAN", "Thanks. It's never had this much glitter on it. Hang on, I've got something for you too.");
  co_await evt(co, "From behind the bleachers he hauls out a helmet full of lumpy tissue-paper flowers.", "");
  co_await dlg(co, "PAYTON", "You brought me flowers?");
  // Twelve thousand is the number of flowers Payton gave when she showed off the float. The two
  // figures have to agree.
  co_await dlg(co, "JULIAN", "For the float. I was up until two. How did you do twelve thousand? I can't hold a fork.");
  co_await evt(co, "Payton hugs him so hard that he gives up two yards.", "");
  co_await dlgA(co, "JULIAN", "Oof! Whoa. Have you ever thought about playing defense?", ANIMATION_SURPRISED);
  co_await dlg(co, "PAYTON", "That was from Doreen! She can't reach! Anyway! New subject! Can I borrow a football player?");
  co_await dlg(co, "JULIAN", "What for? I need them all back by kickoff.");
  co_await dlg(co, "PAYTON", "The cheerleaders' routine at the parade! They need somebody who can throw a person!");
  co_await dlg(co, "JULIAN", "Deal. {YOU}, pick out somebody with good hands.");
  co_await dlg(co, U, "I'll look for one who can catch a person, too.");
}

// The intro is built on a misunderstanding: one performer knows the routine and the other was told
// something else. The explanation lets the outro start directly with the cheer.
Task intro_homecoming_9(Context& co) {
  checkEnvironment({"QUEST_CHAR_1_NAME", "QUEST_CHAR_2_NAME"});

  co_await dlgA(co, Q2, "Listen to that crowd! Wait till they see this routine. We're going to knock them out of the stands!", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "Routine? Julian said I'd be helping somebody move! What am I supposed to do?", ANIMATION_SURPRISED);
  co_await dlg(co, "PAYTON", "Easy! You ride the float, right between Doreen's ears, while the squad does flips all around you!");
  // The warning about spiking returns in the outro, when it is recited back just before the lift.
  // Rewording one calls for a matching change in the other.
  co_await dlg(co, Q2, "Then come the tosses. I go up, I come down, you're there. Whatever you do, don't spike me.");
  co_await dlgA(co, "PAYTON", "And the game starts right after the performance, so you'll be all warmed up! Places!", ANIMATION_HAPPY);
}

Task outro_homecoming_9(Context& co) {
  checkEnvironment({"QUEST_CHAR_1_NAME", "QUEST_CHAR_2_NAME"});

  co_await dlgA(co, Q1, "Hello, Wrenfield! We're short! We're stout! We dig in and we don't come out!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "We're low! We're round! We're running Stroud into the ground!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "They love us! Okay, lift me! Higher than the tiara!", ANIMATION_HAPPY);
  co_await dlg(co, Q1, "Knees bent. Eyes up. Don't spike the cheerleader. Ready!");
  // Both placeholders occur in this one sentence, in the order lifter and then person lifted. That
  // matches the speakers just above, where one asks to be lifted and the other gets ready.
  co_await evt(co, "{QUEST_CHAR_1_NAME} sweeps {QUEST_CHAR_2_NAME} overhead and into a twirl, pom-poms blurring against the lights.", "");
  // Three earlier promises come true in one event: the squad's flips, the confetti volcano and the
  // blinking eyes paid for with the leftover money.
  co_await evt(co, "The squad flips into a pyramid. The volcano erupts. Slowly, magnificently, Big Doreen blinks.", "");
  co_await dlgA(co, Q2, "Go, Wombats! I can see the whole Stroud section from up here, and nobody's smiling!", ANIMATION_CHEER);
  co_await dlgA(co, "PAYTON", "Look at the nacho stand! There's NOBODY THERE!", ANIMATION_CHEER);
  co_await dlgA(co, Q1, "That was so much fun! A whole crowd yelling, and nobody knocked me down after!", ANIMATION_HAPPY);
  co_await dlg(co, "PAYTON", "{QUEST_CHAR_1_NAME}, you're a natural! You even pointed your toes! In cleats!");

  co_await showQuestComplete(co);

  co_await dlg(co, "JULIAN", "I've never seen the fans this fired up. They're stomping so hard my teeth are buzzing.");
  co_await dlgA(co, "PAYTON", "Autumn's dad crawled under the bleachers to see how they're taking it! He came out smiling!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Then Payton's done her half. All that's left is the football.");
  co_await dlg(co, "JULIAN", "Yeah. Just that. Stroud got off the bus and the bus went up about a foot.");
  // Asking for experienced starters leads to the final quest. The bus joke just before it carries
  // over too, since the next intro opens by saying that the starters did look at the bus.
  co_await dlg(co, "JULIAN", "Get me our most experienced starters, {YOU}. I need people who won't look at the bus.");
}

// The last quest's intro has two menus in a row, and neither stores its result beyond this
// function. Whichever options are picked, the scene reaches the same kickoff, and the outro cannot
// tell which speech was given.
Task intro_homecoming_10(Context& co) {
  // This quest works with the second and third names. The first is used in neither of its two
  // scenes, so it is left out of the check in both.
  checkEnvironment({"QUEST_CHAR_2_NAME", "QUEST_CHAR_3_NAME"});

  co_await dlg(co, U, "Your starters are suited up, Julian. They're awfully quiet. I think they looked at the bus.");
  co_await dlg(co, "JULIAN", "They need a pep talk, and all mine turn into yelling about Max. Will you give it?");
  co_await dlgA(co, U, "Me? My whole football career was spent in a hedge!", ANIMATION_SURPRISED);
  co_await dlgA(co, "JULIAN", "Everybody here looks up to you. You got half of them their dates.", ANIMATION_HAPPY);
  co_await dlg(co, U, "All right. Find me something to stand on.");
  co_await evt(co, "You climb onto the cooler. The locker room smells of grass, tape and dread.", "");
  co_await dlgA(co, "JULIAN", "Wombats! Take a knee and listen up! {YOU} is going to say something amazing!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Stroud Prep has bigger players. They have a nicer bus. They have video of us.");
  co_await dlg(co, U, "But that video's from Monday, and they've never met the team you've turned into since.");
  // The sentence is left open on purpose: the menu title repeats its last words, and each option
  // begins with dots so that the chosen line completes it.
  co_await dlg(co, U, "So when you run out there tonight, I want you to remember that football is...");

  // Results 0, 1 and 2 follow the order of the options, and the branches below repeat the chosen
  // words before adding to them. Picking the stream, for instance, returns 1 and plays the line
  // about the rock turning to sand. An edited option needs its spoken line edited as well.
  const int metaphor = co_await showTextMenu(co, "Football is...", "...a battle!|...a gentle stream.|...a test of willpower!", false, 10);
  if (metaphor == 0) {
    co_await dlg(co, U, "...a battle! This is our burrow, and they'll pay for every inch of it in grass stains!");
  } else if (metaphor == 1) {
    co_await dlg(co, U, "...a gentle stream. It meets a big, dumb rock, goes around it, and in time that rock is sand.");
  } else if (metaphor == 2) {
    co_await dlg(co, U, "...a test of willpower! However many times they knock you down, get up until they're sick of it!");
  } else {  // Time ran out.
    // Here the open sentence gets no ending, and the silence is turned into a speech about a blank
    // slate. The team still comes out inspired, which the shared lines below require.
    co_await dlg(co, U, "...");
    co_await dlg(co, "JULIAN", "Football is what? What do you mean? Is it something bad?");
    co_await dlgA(co, "JULIAN", "Ohh. It's ~blank~. It's a blank slate, you guys! We get to fill it in ourselves!", ANIMATION_HAPPY);
    co_await dlg(co, U, "Yes. I was hoping one of you would get there.");
  }

  // All four outcomes continue here, so "that" must fit a battle, a stream, a test of willpower or
  // a blank slate. Naming one of them would break the other three.
  co_await dlgA(co, "JULIAN", "I've got chills! I'm putting that in a song!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Hands in, everybody! Loud enough for Stroud to hear! One, two, three...", ANIMATION_HAPPY);

  // No fifth argument is passed this time, and accordingly there is no branch for running out of
  // time. The options again count from 0.
  const int chant = co_await showTextMenu(co, "Start the chant!", "Wombat combat!|Fight loud, flatten Stroud!|Everyone's a winner!", false);
  if (chant == 0) {
    // The first two chants follow one pattern: a plain call, a louder echo with an addition, and
    // Julian's remark. The repeated words have to match the option text.
    co_await dlgA(co, Q2, "Wombat combat!", ANIMATION_CHEER);
    co_await dlgA(co, Q3, "WOMBAT COMBAT! I'm going to bite something!", ANIMATION_CHEER);
    co_await dlgA(co, "JULIAN", "Wombat combat! That rhymes! Has it always rhymed?", ANIMATION_HAPPY);
  } else if (chant == 1) {
    co_await dlgA(co, Q2, "Fight loud, flatten Stroud!", ANIMATION_CHEER);
    co_await dlgA(co, Q3, "FIGHT LOUD, FLATTEN STROUD! And their bus!", ANIMATION_CHEER);
    co_await dlgA(co, "JULIAN", "Fight loud, flatten Stroud! Finally, a plan that uses my yelling!", ANIMATION_HAPPY);
  } else {
    // The plain else takes option 2 and anything else that is not 0 or 1. It is longer than its
    // siblings because Julian has to be won over before the chant is taken up.
    co_await dlgA(co, "JULIAN", "Everyone's a winner? Everyone? Even Max?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Everyone who showed up and tried. Whatever the scoreboard says, you can be proud tonight.");
    co_await dlgA(co, Q2, "Everyone's a winner. Huh! My stomach just stopped hurting.", ANIMATION_HAPPY);
    co_await dlg(co, "JULIAN", "It is kind of nice. And it'll confuse the heck out of them at the line.");
    co_await dlgA(co, Q3, "EVERYONE'S A WINNER! WHETHER THEY LIKE IT OR NOT!", ANIMATION_CHEER);
  }

  co_await dlg(co, U, "You hear that, Stroud Prep? Come and get us! Bring your camera!");
  co_await evt(co, "The teams thunder onto the field. High in the stands, a man with a clipboard clicks his pen.", "");
  co_await dlgA(co, "MAX", "Why are you lining up like that? That isn't in your playbook. I memorized your playbook!", ANIMATION_ANGRY);
  // The hypotenuse comes from the playbook scene, where cutting across the field was described as
  // one. Max's confusion in the previous line also depends on the plays having been rewritten
  // after the theft.
  co_await dlgA(co, "JULIAN", "We wrote a new one, Max. You're about to get hit with a ~hypotenuse~.", ANIMATION_ANGRY);
}

// The game is told up to the winning score, then the quest is marked complete, and the dance and
// the transfer follow as an epilogue. No further quest is set up at the end, unlike in the earlier
// outros.
Task outro_homecoming_10(Context& co) {
  checkEnvironment({"QUEST_CHAR_2_NAME", "QUEST_CHAR_3_NAME"});

  co_await evt(co, "Fourth quarter. Wrenfield has the ball at midfield, and the clock has time for one more play.", "");
  // The margin of four is chosen with care: a field goal is worth three and would still lose by
  // one, so only a touchdown can win, as Autumn explains next.
  co_await dlgA(co, "PAYTON", "We're down by four! With two seconds left! I've chewed the lid off my latte!", ANIMATION_SURPRISED);
  co_await dlgA(co, "AUTUMN", "A field goal's only three. They have to go the whole way. My dad's putting the cap on his pen!", ANIMATION_SURPRISED);
  // The roles are handed out here and must hold through the whole play: QUEST_CHAR_3_NAME throws,
  // QUEST_CHAR_2_NAME catches, and then the ball goes back to QUEST_CHAR_3_NAME. Swapping the
  // placeholders in one event would put the ball in the wrong hands.
  co_await dlg(co, "JULIAN", "Huddle up. They'll all come after me, so I won't have the ball. {QUEST_CHAR_3_NAME}, you're throwing.");
  co_await dlg(co, "JULIAN", "{QUEST_CHAR_2_NAME}, go long. And if it all goes wrong, remember the last page.");
  co_await dlgA(co, "MAX", "Give it up, Julian! Autumn's staying at Stroud, and you're going home to your garage band!", ANIMATION_ANGRY);
  co_await dlgA(co, "JULIAN", "We practice in a BASEMENT! Hike!", ANIMATION_ANGRY);
  co_await evt(co, "Half of Stroud lands on Julian, who is cradling nothing at all. {QUEST_CHAR_3_NAME} winds up and throws.", "");
  co_await dlg(co, Q3, "Fly, you glittery thing. I'm right behind you.");
  co_await evt(co, "The ball sparkles down through the lights, and {QUEST_CHAR_2_NAME} hauls it in ten yards from the end zone.", "");
  co_await dlg(co, Q2, "I caught it! And there's nobody near me! Except for those footsteps!");
  // A play already under way continues after the clock reaches zero, so the score that follows
  // still counts. The receiver must be toppling here and not yet down.
  co_await evt(co, "Max dives and tackles {QUEST_CHAR_2_NAME} around the waist. The clock hits zero as they start to topple.", "");
  co_await dlg(co, Q2, "Last page, last page... Rear first! REVERSE WOMBAT!");
  // The height matters: once the tackled carrier was down, the play would be dead and the pass
  // worthless. The throw must also go backward, since a second forward pass in the same play would
  // be illegal.
  co_await evt(co, "An inch above the grass, {QUEST_CHAR_2_NAME} tosses the ball backward, right into the arms of {QUEST_CHAR_3_NAME}.", "");
  co_await dlg(co, Q3, "It's exactly where the diagram said it would be!");
  // A touchdown is worth six, so being four behind becomes a win by two. No extra point is needed,
  // and the text can go straight to the celebration.
  co_await evt(co, "{QUEST_CHAR_3_NAME} hurdles Max, wobbles along the sideline and runs it in. Touchdown!", "");
  co_await dlg(co, Q2, "Did it work? Somebody tell me. All I can see is lawn.");
  co_await dlg(co, Q3, "It worked! I'm going to start paying attention in geometry!");
  co_await dlgA(co, "JULIAN", "WE WON! Wombats win! Get off me, all of you, I need to jump around!", ANIMATION_CHEER);
  co_await dlgA(co, "MAX", "No. No! You threw it the wrong way! I can't believe this. I demand to see a replay!", ANIMATION_ANGRY);
  co_await dlgA(co, "JULIAN", "Gee, Max. If only somebody had been filming.", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await dlg(co, U, "Julian, you let half of Stroud sit on you so somebody else could score. That's a captain.");
  co_await dlg(co, "JULIAN", "I was running on your speech. And Payton's crowd. I could hear them from the bottom of the pile.");
  co_await dlg(co, "PAYTON", "You were both wonderful! I only did the tickets, the floats, the show and the seating!");
  co_await dlg(co, "AUTUMN", "I cheered for you, Julian. From the middle of the Stroud stands. It got very roomy around me.");
  co_await dlgA(co, "JULIAN", "You yelled? For me? I'd get flattened all over again to hear that.", ANIMATION_GUYFLIRT);
  // This is the confession that the unsigned note has been waiting for. Payton works it out in the
  // next line, and that in turn earns Autumn her invitation to the dance.
  co_await dlg(co, "AUTUMN", "Well, I was tired of drawing worried wombats. Have fun at the dance. I know it's Wrenfield only.");
  co_await dlg(co, "PAYTON", "That note was ~you~? Then you're coming! I run the door, and you've got a balloon waiting!");
  co_await dlgA(co, "AUTUMN", "Really? I should warn you, I only know this one move.", ANIMATION_DANCE);
  co_await evt(co, "An hour later the gym is thumping. A whole ceiling of balloons bobs over the couples you introduced.", "");
  co_await dlg(co, "PAYTON", "Everyone came. Everyone's dancing. There's nothing left on my list. Is this what sitting is?");
  co_await dlg(co, "JULIAN", "Stay there. I ran across town and got you something. It's behind my back.");
  co_await dlg(co, "PAYTON", "You ran? After that game? For me?");
  // Julian's hint points back to the drinks Payton has had since the first scene, so the player
  // can work out the answer. Any change to her favourite drink has to be carried through all the
  // earlier mentions.
  co_await dlg(co, "JULIAN", "It's what you always have after a celebration. And before. And you've had one going all week.");
  co_await dlg(co, "PAYTON", "I didn't think you noticed what I have!");
  co_await dlg(co, "JULIAN", "I notice stuff. Hurry up and guess, somebody, it's getting on my wrist.");
  co_await dlg(co, U, "Oh, I know this one. It has to be...");

  // The peppermint latte sits in the middle as option 1, while the branches test 0 and 2 first and
  // leave the right answer to the else. Moving it in the list would therefore need new tests as
  // well.
  const int treat = co_await showTextMenu(co, "What did Julian bring Payton?", "A cupcake.|A peppermint latte.|A lamb kebab.", false);
  if (treat == 0) {
    // A wrong guess changes only the conversation. Julian corrects it within the branch, because
    // the text afterwards has Payton taking a hot cup whichever option was chosen.
    co_await dlgA(co, "PAYTON", "I do like cupcakes. But you can't run a school event on one. It's not really my ~thing~.", ANIMATION_SAD);
    co_await dlg(co, "JULIAN", "Good, because it's a peppermint latte. I tried to order it on my phone and set an alarm.");
    co_await dlgA(co, "PAYTON", "That IS my thing! You know my thing!", ANIMATION_HAPPY);
  } else if (treat == 2) {
    // As with the cupcake, the mistaken guess ends with the real gift being named and Payton
    // pleased. Both must happen before this branch ends, or the moment with the cup would not
    // follow.
    co_await dlgA(co, "PAYTON", "A LAMB? I would never eat a lamb! They have little knees!", ANIMATION_ANGRY);
    co_await dlgA(co, "JULIAN", "You thought I carried hot meat on a stick into a dance? That's a weird guess, {YOU}.", ANIMATION_SAD);
    co_await dlg(co, "JULIAN", "It's a peppermint latte. Nothing in it ever frolicked.");
    co_await dlgA(co, "PAYTON", "Phew! And you got the candy cane stirrer!", ANIMATION_HAPPY);
  } else {  // The latte, the right guess.
    // Result 1 arrives here, and so would any value other than 0 and 2. The gift is confirmed at
    // once, with no correction needed.
    co_await dlg(co, "JULIAN", "One peppermint latte, extra peppermint. I said it was for Payton and they already had it made.");
    co_await dlgA(co, "PAYTON", "It's perfect! I'm going to keep the cup forever! For recycling reasons!", ANIMATION_HAPPY);
  }

  co_await evt(co, "As she takes the cup, their hands touch. It's a very hot cup, and neither of them lets go.", "");
  co_await dlg(co, "PAYTON", "You were really brave tonight, Julian.");
  // The double dash cuts Julian off before he finishes, and Autumn's apology in the next line
  // answers that interruption. The two lines should stay next to each other.
  co_await dlg(co, "JULIAN", "I just fell down. You made all this out of paper. You're kind of amazing, Payton, and I was--");
  co_await dlg(co, "AUTUMN", "Sorry. My dad just found me. He tore a page off the clipboard. He's never torn off a page.");
  co_await dlg(co, U, "A whole page? Either we passed, or he found something under those bleachers.");
  co_await dlg(co, "AUTUMN", "'Holds under pressure. Approved for daughter.' He's letting me transfer.");
  // Julian's joy at the transfer is what hurts Payton, so this event must come after the approval
  // is read out. It keeps the feelings among the three unresolved, even though the game and the
  // transfer are settled.
  co_await evt(co, "Julian sweeps Autumn up in a hug. Payton looks sadly away and straightens a balloon that was already straight.", "");
  co_await dlgA(co, "JULIAN", "Whoa, I picked you up. Sorry! Congratulations! I can't believe it, you're a Wombat!", ANIMATION_SURPRISED);
  co_await dlgA(co, "AUTUMN", "I'm a Wombat! Payton, he gave the parade a star. That was you.", ANIMATION_HAPPY);
  co_await dlgA(co, "PAYTON", "A star? Oh, come here! I'm glad you're coming, I really am! I've put you on five committees!", ANIMATION_HAPPY);
  co_await dlg(co, U, "There's a locker free next to mine. When do you start?");
  co_await dlg(co, "AUTUMN", "I'm enrolling the minute the office opens. The blazer's already been demoted to paint rag.");
  co_await dlg(co, "AUTUMN", "It's just... I've drawn every building here, and I never found one with easels in the window.");
  co_await dlg(co, "AUTUMN", "{YOU}, does this school have a place for artists like me?");

  // The rating request is awaited last, after Autumn's closing question, so it does not interrupt
  // the dance or the news of the transfer.
  co_await showRateGame(co);
}

}  // namespace

// The scene functions sit in an unnamed namespace and cannot be called by name from other source
// files. This function lies outside it and is the way in: it hands the scenes over for
// registration.
void load() {
  // A new scene has to be added to this list as well as defined above, since the definition alone
  // registers nothing. The entries follow story order, with each intro placed before its outro.
  registerScenes({
      QAN_SCENE(outro_homecoming_1),
      QAN_SCENE(outro_homecoming_2),
      QAN_SCENE(outro_homecoming_3),
      QAN_SCENE(intro_homecoming_4),
      QAN_SCENE(outro_homecoming_4),
      QAN_SCENE(outro_homecoming_5),
      QAN_SCENE(outro_homecoming_6),
      QAN_SCENE(outro_homecoming_7),
      QAN_SCENE(outro_homecoming_8),
      QAN_SCENE(intro_homecoming_9),
      QAN_SCENE(outro_homecoming_9),
      QAN_SCENE(intro_homecoming_10),
      QAN_SCENE(outro_homecoming_10),
  });
  // The player's name appears in scenes throughout the chapter, so it is checked once here, and
  // the checks inside the scenes list only quest characters. The call comes after registration and
  // before runOpt, so both steps are done by the time that starts.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0004_homecoming
