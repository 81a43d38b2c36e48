// April Fools. The player, ETHAN, LISA and BIANCA fake an earthquake to rattle THOMAS, who has never been pranked.

#include "scenes/common.h"

namespace scenes::premium_0010_aprilfools15 {
namespace {

using namespace qan;

Task biancaGivesHerReason(Context& co) {
  co_await dlgA(co, "LISA", "You want to ~help~? You can't stand us!", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "You people are a rash. That man is a migraine. I'm treating the worse thing first.", ANIMATION_ANGRY);
}

// Plays twice in a row across a quest boundary, as the last line of quest 7's outro and the first
// line of quest 8's intro. The repeat picks the cliffhanger up exactly where it stopped, and
// having one task means the two copies of the line can't drift apart.
Task crashCallsIn(Context& co) {
  co_await dlgA(co, CR, "{YOU}? Lisa? Come in! We came to rescue you, and you're not here!", ANIMATION_SURPRISED);
}

// Closes quest 8's intro and is played again near the start of its outro. The first time it
// follows the fall through the skylight, the second time an event line that has the player already
// in midair, so the words must fit both the start of the fall and its middle.
Task thePlunge(Context& co) {
  co_await dlgA(co, U, "AAAAAAAAAAAAAAH!", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "{YOU}! ~NO!~", ANIMATION_SURPRISED);
}

// Plants what later quests cash in. Pressure is the lesson Hunt names in quest 7, the brimming
// teacup is how the prank is judged in quest 8, and the dreaded tail performance is why Lisa has
// the tape taken off the dial in quest 4. Changing one of these here leaves the later line without
// a source.
Task inter_premium_0010_aprilfools15_1(Context& co) {
  co_await evt(co, "It's the last afternoon of March. Professor Hunt is lecturing, as ever, with a cup of tea filled to the brim.", "");
  co_await dlgA(co, "THOMAS", "One day a set will catch fire around you, and you will look about for me. I shall be at home, reading.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "You must learn to bear pressure alone. At present you bear it like meringue.", ANIMATION_ANGRY);
  // dlg takes a speaker and a line, while dlgA also takes an animation. The shorter call is used
  // where no particular emotion is wanted, so switching a line from one to the other means adding
  // or dropping the last argument.
  co_await dlg(co, "THOMAS", "This week, therefore, you will each have a project a day. Fail any one, and you fail the course.");
  co_await dlgA(co, U, "One a ~day~? When do we sleep?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "You have always managed during my lectures.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "I can't be under pressure this week. I'm having a peel!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Ms. Bellandi is rolling her eyes. She will go first, with a solo performance in the dining hall at noon.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "The theme from her television program, all four verses. I have located the tail. Dismissed.", ANIMATION_ANGRY);
  co_await evt(co, "He packs his briefcase one-handed. The tea doesn't so much as ripple.", "");
  co_await dlgA(co, "LISA", "He ~located~ the ~tail~. I want that man taken down a peg. I want the peg taken out and sold.", ANIMATION_ANGRY);
  co_await dlg(co, E, "You've picked the right week. Every April Fools' Day, Hunt's class tries to prank him. It's a tradition.");
  co_await dlg(co, U, "And how does that usually go?");
  co_await dlg(co, E, "One class put his car on the library roof. He'd sold it to the ringleader's mother that morning.");
  // Sets the measure of success for the whole story: one spilled drop. Scenes that jolt Hunt
  // therefore account for the cup. It stays level in quest 3, is shut in the wall pantry in quest
  // 5 and is still full in quest 7. It must not spill before the sound of breaking china in quest
  // 8.
  co_await dlgA(co, E, "The man can't be flustered. See that tea? In all these years, he has never spilled a drop.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Not one drop?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "He's carried it through three fake ghosts and a real bull.");
  co_await dlgA(co, "LISA", "Then we'll be the first! You, you and me. That tea is hitting the floor!", ANIMATION_CHEER);
  co_await evt(co, "Behind you, a compact snaps shut.", "");
  co_await dlgA(co, B, "I'm sorry, did I just hear you three plotting to prank ~Professor Hunt~?", ANIMATION_SURPRISED);

  // The options are one string split by "|", and the result counts from 0 in that order: "Deny
  // it." gives 0 and "Confess everything." gives 1. The third option has no test of its own and
  // lands in the final else, as would any other number. Reordering the string without reordering
  // the branches would play the wrong reply.
  const int answer = co_await showTextMenu(co, "Bianca heard everything.", "Deny it.|Confess everything.|Threaten her.");
  // The answer stays in this local and isn't stored, so later scenes can't tell which one was
  // picked. All three branches must therefore end in the same state, with Bianca in on the plot,
  // because Ethan's next line already counts on her acting.
  if (answer == 0) {
    co_await dlgA(co, U, "Three? No. I'm just sitting near these two.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "It was all Ethan and Lisa. I was about to tell them how disappointed I am.");
    co_await dlgA(co, E, "So this is the underside of a bus. Roomier than I pictured.", ANIMATION_SAD);
    co_await dlg(co, B, "Oh, stop. I come from a family of liars, and that was painful to watch.");
    co_await dlgA(co, B, "Whatever you're doing to him, I want in.", ANIMATION_HAPPY);
    co_await biancaGivesHerReason(co);
  } else if (answer == 1) {
    co_await dlgA(co, U, "Yes. It's true. We want to make him spill his tea, and I was enjoying the thought.", ANIMATION_SAD);
    co_await dlgA(co, U, "Please don't tell him. I'm begging you, and you know what that costs me.", ANIMATION_SAD);
    // The truthful answer is the short route. "There isn't time" stands in for the explanation
    // that the other two branches fetch from biancaGivesHerReason.
    co_await dlgA(co, B, "I'd love to hear more begging, {YOU}, but there isn't time. I want in.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "Lovely white coat, Bianca. Funny how often snitches end up next to the spaghetti.", ANIMATION_ANGRY);
    co_await dlgA(co, B, "Excuse me! I have never snitched in my life!", ANIMATION_ANGRY);
    co_await dlg(co, U, "You reported a squirrel to campus security.");
    co_await dlg(co, B, "It knew what it did. Anyway, this time I don't want to tell. I want in.");
    co_await biancaGivesHerReason(co);
  }

  co_await dlg(co, E, "It could work. We may need a poker face, and I've seen you act.");
  co_await dlgA(co, B, "And we'll need someone to take the blame. Do try for more than ten percent.", ANIMATION_HAPPY);
  co_await dlg(co, E, "What do you say, {YOU}? Everyone who's tried this has failed horribly. Up for it?");
  co_await dlgA(co, U, "It's a terrible idea. I keep picturing his face, though, and it keeps getting better.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Please say yes. The tail doesn't have a zipper. They have to ~butter~ me into it.", ANIMATION_SAD);

  // Sits after the branches have joined, so it is reached whichever answer was given. It is a
  // plain call, not awaited like the dialogue around it. An early co_return added higher up would
  // skip it.
  markQuestScriptRequirementFinished();
}

Task outro_premium_0010_aprilfools15_1(Context& co) {
  co_await evt(co, "Three faces wait for your answer. Bianca's is pretending to wait for something else.", "");
  co_await dlgA(co, U, "Let's spill some tea.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Yes! We'll be legends! Possibly at a different school!", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "I'm in a conspiracy! I've never been on the inside of one before!", ANIMATION_CHEER);

  // The completion step comes in the middle of the scene, and because it is awaited, the slime gag
  // starts when it has finished. All eight outros have this shape: the lines before it settle the
  // quest, and the lines after it lead toward the next one or, in quest 8, close the story.
  co_await showQuestComplete(co);

  co_await evt(co, "The class files out. At the door, Hunt stops short, considers the ceiling and steps aside.", "");
  co_await dlg(co, "THOMAS", "Lance. After you. I insist.");
  co_await dlgA(co, "LANCE", "For me? You're holding the door for ~me~?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I can think of no student better suited to what lies ahead.");
  co_await dlgA(co, "LANCE", "Wow. I'm going to remember this moment my whole life.", ANIMATION_LOVE);
  co_await evt(co, "He steps through. Something goes ~twang~, and twenty gallons of green slime land on his head.", "");
  co_await dlgA(co, "LANCE", "It's so ~warm~!", ANIMATION_SURPRISED);
  // Hunt takes the trap apart aloud to show why an ordinary prank can't work on him. Bianca cites
  // the fishing line in the next scene as the reason to doubt Ethan's plan.
  co_await dlg(co, "THOMAS", "Fishing line, a mousetrap release and a counterweighted tub. I saw it done better in a silent film.");
  co_await evt(co, "Three sophomores burst out of a supply closet and run for their lives.", "");
  co_await dlgA(co, "THOMAS", "Run all you like, gentlemen! You signed the tub out under your own names!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "He didn't even get any on his saucer.", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "Lance, do not come near me. Drip over there. We'll talk when you've set.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "That's clear line, and he spotted it from across the room. He saw it coming before they did.", ANIMATION_SAD);
  co_await dlg(co, U, "So buckets are out. Anything that fits over a door, he'll find.");
  // Turns the failed slime trap into a requirement: the prank has to surround Hunt before he can
  // inspect it. The earthquake in the next quest is the answer to this line.
  co_await dlgA(co, U, "We have to go big. So big he's standing in it before he thinks to look.", ANIMATION_HAPPY);
}

Task intro_premium_0010_aprilfools15_2(Context& co) {
  co_await evt(co, "That night there's a secret knock at your door. You never agreed on one, so it goes on for some time.", "");
  co_await dlgA(co, "LISA", "I wore my crime beret! Is this your whole room? Where's the part you live in?", ANIMATION_HAPPY);
  co_await dlg(co, B, "If anyone saw me come in, I'm doing charity work.");
  co_await dlg(co, U, "Sit anywhere Bianca hasn't put a napkin. Who's got an idea?");
  co_await dlgA(co, "LISA", "We hire actors to play his long-lost triplets. They move in. He learns to love them. Then, April Fools!", ANIMATION_CHEER);
  co_await dlgA(co, U, "That takes years, and it's the saddest thing I ever heard.", ANIMATION_SAD);
  // More than a throwaway joke: Bianca brings the idea up again during the quarrel in quest 6, so
  // it has to stay in this scene for that complaint to make sense.
  co_await dlgA(co, B, "We have him declared legally dead. Daddy has a man. Then we all just... don't see him.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And when do we yell 'April Fools'?", ANIMATION_SURPRISED);
  co_await dlg(co, B, "When do we what?");
  co_await evt(co, "The door swings open. Ethan sweeps everything off your desk and unrolls a set of blueprints.", "");
  co_await dlgA(co, E, "Relax, amateurs. People have said I make the earth move, and tomorrow I'm getting it in writing.", ANIMATION_GUYFLIRT);
  co_await dlgA(co, "LISA", "That's the film library. Why are there wiggly lines under it?", ANIMATION_SURPRISED);
  // The next scenes carry out this plan in the same order: down to the basement in quest 2's
  // outro, the shaking in quest 3's intro, the pretense of being trapped in quest 3's outro. It
  // stops being under control in quest 5, when the generator is pushed past its limit.
  co_await dlgA(co, E, "Earthquake. All special effects. We get Hunt down to the basement, shake it, and we're trapped underground with him.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "He noticed a ~fishing line~. You'll never convince him the planet's broken.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "This school sank Atlantis last month for a B-minus. There's enough movie magic here to wobble one room.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "That, {YOU}, is why you're my favorite client. Now, who do we know that likes it when buildings move?", ANIMATION_CHEER);
}

Task outro_premium_0010_aprilfools15_2(Context& co) {
  co_await evt(co, "April first. Hunt leads the four of you through the film library, teacup in hand. He is humming. It's horrible.", "");
  // Asking for this film is what gives the group away. Hunt plays along here and says in quest 7
  // that nobody wants to see it. The yelling answer in quest 5 uses the title as well, so it has
  // to match in all three places.
  co_await dlgA(co, "THOMAS", "I confess I was touched. No student has ever ~asked~ to see ~The Turnip Harvest~.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "We couldn't stand to wait for it to come to theaters, sir.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "And the uncut print, too. All five hours. The short version loses so much of the second turnip.", ANIMATION_HAPPY);
  co_await evt(co, "He strolls ahead between the shelves. The rest of you drop back and whisper.", "");
  co_await dlgA(co, B, "If this doesn't work and I have to watch that, I'm suing everyone.", ANIMATION_ANGRY);
  co_await dlg(co, "LISA", "Did you get the key? Tell me you got the key.");
  // Starts the trail of the key. The player locks the door with it in quest 3, finds it missing in
  // quest 5 and sees it in Hunt's fingers in quest 7. The player has to be the one carrying it,
  // because Hunt takes it from that pocket while knocking the player clear of the falling shelf.
  co_await dlg(co, U, "One duplicate, right here in my pocket. Once we're in the screening room, I lock it behind us.");
  // The earpieces let Crash speak in scenes set in the basement and on the quad while he is
  // somewhere else. Quest 8 depends on them too, since the player talks aloud to Crash in front of
  // Hunt, who can't hear the replies.
  co_await dlg(co, E, "Earpieces in, everybody. Check on our man in the visual-effects lab.");
  co_await evt(co, "You scratch your ear in a natural manner.", "");
  co_await dlg(co, U, "Crash, come in. How are the effects?");
  co_await dlgA(co, CR, "Ready, buddy! The quake generator's under the floor, and I've got the dial! We tested it on me!", ANIMATION_CHEER);
  co_await dlgA(co, CR, "Operation Fake Earthquake is a go!", ANIMATION_HAPPY);
  co_await dlg(co, U, "We talked about this. The code name's supposed to hide what it is.");
  co_await dlgA(co, CR, "Right! Operation Real Earthquake is a go!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await dlg(co, B, "You, in my ear. This machine is safe, isn't it?");
  co_await dlgA(co, CR, "It's orange!", ANIMATION_HAPPY);
  co_await dlgA(co, B, "That isn't what I asked!", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "We borrowed it from a real movie set! They didn't need it, because they don't have a set anymore!", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Why don't they have a set anymore? Crash? ~Why don't they have a set?~", ANIMATION_SURPRISED);
  co_await evt(co, "At the end of the aisle, Hunt is holding the elevator with one polished toe.", "");
  // Hunt has noticed Bianca arguing with her earpiece and passes it off as an earring. It fits his
  // later claim that he knew from the start.
  co_await dlg(co, "THOMAS", "Are you coming, or has Ms. Stone not finished quarreling with her earring?");
  co_await dlgA(co, U, "Coming, Professor! We're shaking already.", ANIMATION_HAPPY);
}

Task intro_premium_0010_aprilfools15_3(Context& co) {
  // Introduces the skylights well before they matter. Quest 5 breaks one, quest 6 makes it the way
  // out, and quest 8 sends the player back down through it. They open on the quad, which is why
  // the climbers come out onto grass.
  co_await evt(co, "The basement screening room is all velvet seats and towering shelves. Far overhead, skylights open on the quad.", "");
  co_await dlgA(co, "THOMAS", "My favorite place on campus. Hardly anyone knows it exists. I come here after reading your essays.", ANIMATION_HAPPY);
  co_await dlg(co, E, "So if a person were to scream down here...");
  co_await dlg(co, "THOMAS", "Nobody hears a thing. As I said, after reading your essays.");
  co_await dlgA(co, "LISA", "Ooh, Professor, what's that big white thing?", ANIMATION_SURPRISED);
  // The material and size are given here so that the screen can later be believed as a safety net.
  // In quest 8 the player stresses "sailcloth" to tell Crash what to pull down, and that screen
  // then breaks the fall.
  co_await dlgA(co, "THOMAS", "That is the screen, Ms. Bellandi. Thirty feet of sailcloth. You have appeared on smaller ones.", ANIMATION_ANGRY);
  // It has to be the room's only door. With it locked and the key gone, quest 6 can rule out every
  // exit but the skylight.
  co_await evt(co, "While his back is turned, you lock the room's only door and slip the key into your pocket.", "");
  // Crash acts on the word "go" and not on the code phrase. The confusion returns in quest 5,
  // where he wonders whether the order to shut the machine off is code as well and loses a moment
  // asking.
  co_await dlg(co, U, "Crash, the turnip is in the cellar. Go.");
  co_await dlgA(co, CR, "I don't know what that means, but I heard 'go'! Hit it, guys!", ANIMATION_CHEER);
  co_await evt(co, "Up in the lab, Crash's team throws a switch. Somewhere beneath your feet, something huge clears its throat.", "");
  co_await evt(co, "The seats begin to tremble. Film cans chatter on the shelves.", "");
  co_await dlgA(co, E, "Gosh. Does anybody else feel something unscheduled?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "That is anticipation. Sit down.");
  // The crib on Bianca's palm explains her stiff delivery in the next line, and Lisa throws it
  // back at her in quest 6.
  co_await evt(co, "The floor gives a tremendous heave. Bianca checks the writing on her palm.", "");
  co_await dlgA(co, B, "Oh, no! It is an EARTHQUAKE! Scream! I mean, AAAAAH!", ANIMATION_SURPRISED);
}

Task outro_premium_0010_aprilfools15_3(Context& co) {
  co_await evt(co, "The whole room bucks like a bad-tempered horse. Hunt rides it with bent knees, and his tea stays perfectly level.", "");
  co_await dlgA(co, "LISA", "We're all going to die! I never even rode a bus!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "I'm too young! I've got deals in escrow!", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "Take the others! They have less to live for!", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Ms. Stone, calm yourself! The earth is not taking requests!", ANIMATION_ANGRY);
  co_await evt(co, "Lisa lurches over and hisses in your ear.", "");
  co_await dlgA(co, "LISA", "He's not buying it, {YOU}! You're just standing there like you're waiting for toast!", ANIMATION_ANGRY);
  co_await dlg(co, "LISA", "Sell it! Lose your balance! Lose it ~at~ him!");
  co_await evt(co, "You fling out your arms and stagger toward Hunt.", "");

  // Works like the opening menu: 0 is the trip, 1 is the tackle, and the final else takes 2, the
  // fall into his arms. The choice isn't stored, so it colors this moment and nothing later refers
  // to it.
  const int stumble = co_await showTextMenu(co, "How do you lose your balance?", "Trip over my own feet.|Knock Hunt over.|Fall into his arms.");
  // Whatever the branch, Hunt must come out of it with his tea intact, since he balances the cup
  // on his chest later in the scene. The trip never touches him, the tackle has the cup land full
  // on its saucer, and the dip has him hold the tea out to the side.
  if (stumble == 0) {
    co_await evt(co, "You hook one ankle behind the other. It works far better than you intended.", "");
    co_await dlgA(co, U, "Whoa! Ow! Seat! Ow! ~Stairs!~", ANIMATION_SURPRISED);
    co_await evt(co, "You arrive at Hunt's shoes chin first.", "");
    co_await dlgA(co, "THOMAS", "Do stay there. You have found your level, and it would be a pity to lose it.", ANIMATION_ANGRY);
  } else if (stumble == 1) {
    co_await dlgA(co, U, "Look out, Professor! The ground is throwing me specifically at you!", ANIMATION_SURPRISED);
    co_await evt(co, "You both crash to the floor. His saucer lands on your back, and the cup lands on the saucer, full.", "");
    co_await dlgA(co, "THOMAS", "Such grace. It is like being asked to dance by a vending machine.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, U, "Oh! My legs! They've stopped!", ANIMATION_SURPRISED);
    co_await evt(co, "You topple backward. Hunt catches you in one arm and dips you, holding the tea out to the side.", "");
    co_await dlgA(co, U, "Oh. You smell like cedar and red ink.", ANIMATION_LOVE);
    co_await dlgA(co, "THOMAS", "And you are a pillar of strength in a crisis. How safe I feel.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "So do I, Professor. So do I.", ANIMATION_HAPPY);
  }

  // The three stumbles meet here, and the lines from now on name none of them. Ethan blames a
  // buckled frame because the group must hide that the door was locked on purpose.
  co_await evt(co, "The shaking dies away. Everyone scrambles to their marks for part two, and Ethan throws himself at the door.", "");
  co_await dlgA(co, E, "It's stuck! The frame must have buckled! We're trapped, underground, indefinitely!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "And there's no signal! Look at me holding my phone up, and still nothing!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "We're doomed! They'll find our skeletons, and they won't know which one was famous!", ANIMATION_SAD);
  co_await dlgA(co, B, "Doomed. Doomed. Whatever shall we do.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Silence.", ANIMATION_ANGRY);
  co_await evt(co, "He doesn't raise his voice. Even the dust settles faster.", "");
  // Hunt's calm is made to rest on rescue being certain. Ethan and Lisa work that out after he
  // falls asleep, and it gives them the next step: make him believe nobody is coming. The four
  // tuitions are the player, Ethan, Lisa and Bianca.
  co_await dlg(co, "THOMAS", "Help will come. Four tuitions are in this room, and the university will dig for them with its hands.");
  co_await dlgA(co, "THOMAS", "{YOU}, stay off that phone and save the battery. You look like a monument to poor reception.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Mr. Dresner, leave the door alone. It has heard your offer.", ANIMATION_ANGRY);
  // The one worry Hunt admits to. Lisa remembers it in quest 4 as the reason to try a stronger
  // aftershock, and in quest 5 the glass comes down just as he says here.
  co_await dlgA(co, "THOMAS", "Ms. Stone, keep away from the skylights. One good aftershock could bring down all that glass.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "But that's where the flattering light is!", ANIMATION_SAD);
  co_await dlgA(co, E, "Sir, aren't you a ~little~ upset? Some people might be trembling. In the wrist area.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I have survived a typhoon, a volcano and a musical with children in it.");
  co_await dlg(co, "THOMAS", "As disasters go, this one wants another draft.");

  co_await showQuestComplete(co);

  co_await evt(co, "Hunt reclines a seat in the back row and balances the teacup on his chest.", "");
  co_await dlg(co, "THOMAS", "I am going to have a nap. Wake me if we are rescued, or if one of you has an idea. Either would be news.");
  co_await evt(co, "In a minute he's asleep. The four of you huddle behind the projector.", "");
  co_await dlgA(co, E, "We buried the man alive and it ~relaxed~ him.", ANIMATION_SAD);
  co_await dlgA(co, B, "I gave the performance of my life out there.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I know you did. That's one of the problems.", ANIMATION_SAD);
  co_await dlgA(co, E, "If we unlock the door now, we could call it a soft opening and never speak of it.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "No! I am not getting buttered! Think. Why is he so calm?", ANIMATION_ANGRY);
  co_await dlg(co, E, "He thinks help is on the way.");
  co_await dlgA(co, "LISA", "So we take away the help! We make him believe nobody's coming!", ANIMATION_CHEER);
  co_await dlg(co, B, "How? He doesn't believe us when we say 'present.'");
  // The television is noticed now so that the fake bulletin in quest 4 has something to play on.
  // "More movie magic" at the end of the scene stays vague on purpose, and the next intro says
  // what it is.
  co_await evt(co, "Your eye falls on a dusty television in the corner.", "");
  co_await dlgA(co, U, "He won't hear it from us. Sit tight. I'm ordering more movie magic.", ANIMATION_HAPPY);
}

Task intro_premium_0010_aprilfools15_4(Context& co) {
  // Three roles are filled through name placeholders, and their jobs must agree between this scene
  // and the outro. The character who offers to shoot the bulletin here is the second one, who sets
  // up the camera there, while the third paints the bruises and the first plays the injured
  // reporter. Swapping the numbers in one scene would break the match.
  co_await evt(co, "At your request, Crash rounds up {QUEST_CHAR_1_NAME}, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME}, and wheels them into the lab on a cart.", "");
  co_await dlg(co, U, "I need your help pranking Hunt. It's risky, so if anyone has no grudge against him, leave now.");
  co_await dlg(co, Q1, "He returned my midterm with a sympathy card. It was addressed to the paper.");
  co_await dlgA(co, Q2, "He asked me to sit farther back! I was in the last row! He'd had a chair put in the ~hall~!", ANIMATION_ANGRY);
  co_await dlgA(co, Q3, "Nobody's leaving, {YOU}. What do you need?", ANIMATION_HAPPY);
  co_await dlg(co, U, "I need our earthquake on the news. And I need the news to be really, really bad.");
  co_await dlgA(co, Q2, "One fake bulletin, coming up. I'll shoot it myself. Let's see how he likes it in the hall.", ANIMATION_CHEER);
}

Task outro_premium_0010_aprilfools15_4(Context& co) {
  co_await evt(co, "On a soundstage heaped with foam rubble, {QUEST_CHAR_2_NAME} sets up the camera while {QUEST_CHAR_3_NAME} paints bruises on {QUEST_CHAR_1_NAME}.", "");
  co_await dlg(co, Q1, "How do I look? Brave, but available for anchor work?");
  co_await dlgA(co, Q3, "Like a post office fell on you. Hold still, I'm adding a stamp.", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "Why does my head wound smell like raspberries?", ANIMATION_SURPRISED);
  co_await dlgA(co, Q3, "Because we have no budget. Stop licking it.", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "Feed's patched through to the basement! Look hopeless, and... action!", ANIMATION_CHEER);
  // The setting changes here from the soundstage to the basement. From this line on, the reporter
  // is heard through the television, so the conspirators can react aloud without the reporter
  // answering them.
  co_await evt(co, "Down in the screening room, you thump the old television until it flickers on.", "");
  co_await dlgA(co, U, "Professor, wake up! I got the TV working, and by sheer luck it's the news!", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "I was dreaming that I had no students. This had better be catastrophic.", ANIMATION_ANGRY);
  co_await dlgA(co, Q1, "I'm standing in what used to be downtown, after the worst earthquake this reporter has ever been under.", ANIMATION_SAD);
  co_await dlgA(co, Q1, "The freeways are in knots. The hills are now the valley. The pier was last seen heading out to sea.", ANIMATION_SAD);
  co_await dlg(co, Q1, "Officials have a message for anyone trapped underground, in, say, a screening room.");
  // The number of days isn't free to change, because Hunt's sum over the protein bars a few lines
  // later depends on it.
  co_await dlgA(co, Q1, "Don't expect rescue for four days. Back to you, Linda, if you're alive.", ANIMATION_SAD);
  co_await dlgA(co, B, "Four days! With no food! And one outfit!", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "We'll starve! We'll have to eat Ethan, and he's all teeth!", ANIMATION_SAD);
  // The wall pantry ruins the threat of hunger now and is needed again afterward. Hunt shuts his
  // cup in it during the real danger of quest 5, and the player comes back eating one of his bars
  // in quest 8.
  co_await evt(co, "Everyone turns to watch the teacup. Hunt rises, walks to the wall and presses a panel. It springs open.", "");
  co_await dlgA(co, U, "What is that?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "Protein bars and dried fruit. I laid them in for the next faculty retreat, which I plan to spend here.");
  co_await dlgA(co, E, "You have a ~pantry~ in the ~wall~?", ANIMATION_SURPRISED);
  // The sum has to come out even: five people at three meals a day eat 15 bars, and 60 bars
  // divided by 15 last 4 days, exactly the wait given in the bulletin. Changing the bars, the
  // people, the meals or the days means changing another of them as well.
  co_await dlg(co, "THOMAS", "Sixty bars, five mouths, three meals a day. How long did that sticky person say?");
  co_await dlgA(co, U, "Four days.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Why, it comes out exactly. There will even be prunes.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "But the city's gone! Everything you've ever known is rubble!", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "I have often said it needed cutting.");
  co_await evt(co, "He drops a dried apricot into your hand and returns to his seat.", "");
  co_await dlg(co, "THOMAS", "That is lunch. Do turn off the apocalypse when you have finished with it.");

  co_await showQuestComplete(co);

  co_await evt(co, "Back behind the projector, four conspirators chew in gloom.", "");
  co_await dlgA(co, U, "We ended the world and he served a snack. Let's give up while we're still enrolled.", ANIMATION_SAD);
  // Links back to Hunt's warning in quest 3. Without that link the group would have no reason to
  // go on after the bulletin fails, or to think that more shaking could work.
  co_await dlgA(co, "LISA", "Wait. The skylights! He warned Bianca about aftershocks. It's the only thing he's been worried about all day!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "So we give him one. A big one. I want his fillings to hum.", ANIMATION_ANGRY);
  co_await dlg(co, U, "One last try. Crash, can you do that again, but stronger?");
  co_await dlgA(co, CR, "That's my favorite question! Yes!", ANIMATION_CHEER);
  // Six is the limit that the rest of the story counts from. Crash reads out seven and eight in
  // the next scene, and Ethan defends himself in quest 6 by saying that his blueprints stopped at
  // six.
  co_await dlg(co, CR, "Only, the generator's not supposed to go past six. After six the dial just has a drawing of a little ghost.");
  co_await dlgA(co, E, "I like six. Six is a number I can insure.", ANIMATION_SAD);
  co_await dlg(co, "LISA", "What's after the ghost?");
  co_await dlg(co, CR, "Tape. You're really not meant to go past the limit, Lisa. And that's ~me~ saying it.");
  // It has to be Lisa who gives this order. In quest 5 she blames herself for Hunt's injury by
  // quoting it.
  co_await dlgA(co, "LISA", "Four verses, Crash. In the dining hall. Take off the tape.", ANIMATION_ANGRY);
}

Task intro_premium_0010_aprilfools15_5(Context& co) {
  // The count opens at seven, the first step past the limit of six, and then reaches the ghost
  // drawn on the dial. The danger in this scene is thus real to the characters, unlike the first
  // quake.
  co_await dlg(co, CR, "Okay. Seven... eight... hi, little ghost...");
  co_await evt(co, "The generator howls. The floor leaps up and hits you in the feet.", "");
  co_await dlgA(co, "LISA", "Yes! Now ~that's~ an earthquake!", ANIMATION_CHEER);
  co_await evt(co, "A row of seats rips loose and walks across the room.", "");
  co_await dlgA(co, "LISA", "Okay, that's a lot of earthquake.", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "I don't like this! I'm not acting! Can anyone tell? I'm ~not acting~!", ANIMATION_SURPRISED);
  // Hunt puts the cup away before he shouts his warning and before the glass falls. The order
  // keeps the tea out of the wreck, so it can turn up full at the end of quest 7.
  co_await evt(co, "Hunt is on his feet. He sets his teacup in the wall pantry and shuts the panel on it.", "");
  co_await dlgA(co, "THOMAS", "Away from the center of the room! Cover your heads! Now!", ANIMATION_ANGRY);
  co_await evt(co, "High above, a skylight cracks from corner to corner and bursts. Glass comes down like hail.", "");
  co_await dlgA(co, E, "That wasn't in the blueprints!", ANIMATION_SURPRISED);
  co_await evt(co, "You back away from the glass, and into the foot of the tallest shelf. It groans, and starts to lean.", "");
  co_await dlgA(co, U, "Why did it just get darker?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "{YOU}! Behind you!", ANIMATION_SURPRISED);
  // This push does two jobs. It saves the player from the shelf, and Hunt says in quest 7 that he
  // used it to pick the player's pocket. The text here mentions only the push, so the missing key
  // comes as a surprise.
  co_await evt(co, "He hits you at a dead run. You fly clear, and the shelf slams down where you stood.", "");
  co_await evt(co, "Film cans roll away in every direction. Among them, Hunt lies on his side. He doesn't move.", "");
  co_await dlgA(co, E, "{YOU}! Are you all right? Say something!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I'm okay. He pushed me. Ethan, he pushed me out of the way.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Professor? You can get up and be horrible now.", ANIMATION_SAD);
  co_await dlgA(co, U, "Crash, shut it off!", ANIMATION_ANGRY);
  co_await dlg(co, CR, "Is that code? Like with the turnip?");
  co_await dlgA(co, U, "He's hurt! Stop the machine! ~Now!~", ANIMATION_ANGRY);
}

Task outro_premium_0010_aprilfools15_5(Context& co) {
  co_await evt(co, "The room shudders and goes still. So does the last rolling film can. Hunt hasn't stirred.", "");
  co_await dlgA(co, "LISA", "I killed him. I said 'take off the tape,' and I killed him!", ANIMATION_SAD);
  co_await dlgA(co, B, "I can't go to prison! I was never here! Somebody wipe my fingerprints off the apricots!", ANIMATION_SURPRISED);
  co_await evt(co, "You kneel and put your ear to his vest.", "");
  // Must come before the menu. It tells everyone that Hunt is breathing, and Ethan's outburst in
  // the mouth-to-mouth branch depends on the player having just said so.
  co_await dlg(co, U, "He's breathing. Slowly, and sort of disapprovingly.");
  co_await dlgA(co, E, "Try to wake him, {YOU}. You've always been able to get a reaction out of him.", ANIMATION_SAD);

  // Numbered like the other menus: yelling is 0, slapping is 1 and mouth-to-mouth is 2. Unlike the
  // other two results, this one outlives its scene, so changing the order of the options also
  // affects the branches in quest 7's outro.
  const int wake = co_await showTextMenu(co, "How do you try to wake Hunt?", "Yell in his ear.|Slap him.|Give him mouth-to-mouth.");
  if (wake == 0) {
    co_await evt(co, "You cup your hands around his ear.", "");
    co_await dlgA(co, U, "PROFESSOR! WAKE UP! SOMEBODY'S TEXTING DURING A MOVIE!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "THEY'RE REMAKING ~THE TURNIP HARVEST~! THE TURNIP RAPS!", ANIMATION_SURPRISED);
    // Krogh and his glasses come up in this branch alone. Quest 7 returns to them in its matching
    // branch, where Hunt wants words about Krogh and the player insists on having seen him scratch
    // his eye through the frames.
    co_await dlgA(co, U, "ANSELM KROGH IS A HACK, AND THERE ARE NO LENSES IN HIS GLASSES!", ANIMATION_ANGRY);
    co_await evt(co, "Nothing. Not even the eyebrow.", "");
    co_await dlgA(co, E, "He let the Krogh thing go. He's out cold.", ANIMATION_SAD);
  } else if (wake == 1) {
    co_await dlgA(co, U, "I'm so sorry, Professor. I've dreamed of this, but never like this.", ANIMATION_SAD);
    co_await evt(co, "The slap echoes up to the skylight. His head rolls to one side and stays there.", "");
    co_await dlgA(co, E, "You hit Thomas Hunt and you're still a student. He's out cold.", ANIMATION_SAD);
  } else {
    co_await dlg(co, U, "Stand back. I've seen this on a poster.");
    co_await evt(co, "You tilt his chin, seal your mouth over his and breathe. Then again. You're very thorough.", "");
    co_await dlgA(co, E, "{YOU}! Off! That's for people who ~aren't~ breathing! You just told us he was!", ANIMATION_SURPRISED);
    co_await dlgA(co, B, "Is that what it takes for you to get a kiss? Falling furniture?", ANIMATION_HAPPY);
    co_await dlg(co, U, "I don't discuss my patients.");
    // The better color hints that Hunt is awake. The branch still closes on "out cold", as the
    // other two do, so that Lisa's remorse after the join fits all three.
    co_await evt(co, "Hunt lies as still as ever, though his color has improved remarkably.", "");
    co_await dlgA(co, E, "Well, if he slept through that, he's out cold.", ANIMATION_SAD);
  }

  co_await dlgA(co, "LISA", "I only wanted him to spill his drink. I'd sing all four verses right now if he'd sit up and hate it.", ANIMATION_SAD);

  // Saves the choice under the name "wake" for quest 7's outro, which looks it up with the id of
  // quest 5. A player who slapped Hunt has 1 stored here and gets the slap exchange there.
  // Renaming the property here means renaming it there, and the call comes before the awaited
  // completion step, so the value is recorded before the scene pauses.
  setQuestProperty("wake", wake);
  co_await showQuestComplete(co);

  co_await dlg(co, U, "The prank's over. We get him to a doctor, and we tell them everything.");
  co_await dlg(co, E, "Agreed. No spin. I'll take his shoulders.");
  co_await dlgA(co, "LISA", "Unlock the door, {YOU}! Quick!", ANIMATION_SURPRISED);
  // Nobody guesses at the cause yet. The loss turns a staged trap into what looks like a real one,
  // and the explanation waits for Hunt in quest 7.
  co_await evt(co, "You reach into your pocket. Then the other pocket. Then the first one again, deeper.", "");
  co_await dlgA(co, U, "The key's gone.", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "You had one job! It was having a pocket!", ANIMATION_ANGRY);
  co_await evt(co, "Bianca hauls on the door handle with one designer heel braced against the wall.", "");
  co_await dlgA(co, B, "Open! Do you know who my father is? ~Open!~", ANIMATION_ANGRY);
  co_await dlg(co, "LISA", "Um. Did we order smoke?");
  // The smoke comes from below because the generator is under the floor, which lets Crash blame an
  // overheated machine. Hunt later says it was a fog machine that he had placed next to it.
  co_await evt(co, "Thick gray coils are pouring up out of the floor vents.", "");
  co_await dlgA(co, E, "We did not order smoke.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Crash, there's smoke coming out of the floor! What's going on?", ANIMATION_SURPRISED);
  co_await dlg(co, CR, "Good news! Uh... hang on. I'm looking for some.");
  co_await dlgA(co, CR, "We ran the machine really hard, buddy. I think maybe it overheated.", ANIMATION_SAD);
  co_await dlgA(co, U, "The machine that's right underneath us?", ANIMATION_SURPRISED);
  // Quest 6 has no intro in the scene table, so the end of this scene does that job by leaving the
  // group with smoke and an order to get out. The next outro opens on the same smoke, only higher.
  co_await dlgA(co, CR, "You guys have to get out of there. This isn't awesome. Get out ~now~.", ANIMATION_SAD);
}

Task outro_premium_0010_aprilfools15_6(Context& co) {
  co_await evt(co, "The smoke climbs past your knees, then your belt. The front row disappears.", "");
  co_await dlgA(co, U, "Crash, we're locked in! We need someone to break down the door!", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "We're coming! The whole team's running! But the lab's way across campus!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "How long?");
  // The delay has two uses. Twelve minutes is too long to wait, so the group must find its own way
  // out, and yet it brings Crash's team to the basement in time to catch the player in quest 8.
  co_await dlgA(co, CR, "Fifteen minutes! Twelve if I go through things!", ANIMATION_SAD);
  co_await dlgA(co, E, "We don't have twelve. This is it. I'm going to die in a library, and people will think I was studying.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "You and your stupid blueprints!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "My blueprints stopped at six! Who drove past the ghost?", ANIMATION_ANGRY);
  co_await dlgA(co, B, "If we'd had him declared dead like I wanted, nobody would have gotten hurt!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Nobody invited you! You read 'scream' off your ~hand~!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "At least I have legs in all my work!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "Ladies, please, I'm trying to see my life flash by, and you're talking over it!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "QUIET! ALL OF YOU!", ANIMATION_ANGRY);
  co_await evt(co, "Three mouths snap shut. You sounded alarmingly like Hunt.", "");
  co_await dlgA(co, U, "That man took a shelf for me. He is not going to die listening to this.", ANIMATION_ANGRY);
  // The player reasons from the direction of the smoke: if it all drifts one way, it must be
  // leaving somewhere. That leads to the broken skylight and settles the quest just before its
  // completion step.
  co_await dlg(co, U, "Watch the smoke. It's all going one way. It's found an exit.");
  co_await evt(co, "You point. Two stories up, the smoke is streaming out through a jagged square of blue sky.", "");
  co_await dlg(co, U, "The broken skylight. It's the only way out, so it's the way we're going.");

  co_await showQuestComplete(co);

  co_await dlgA(co, "LISA", "Up ~there~? When I go that high, there's usually a wire and a man named Lyle.", ANIMATION_SURPRISED);
  // The height comes back in quest 8, where "about twenty feet low" tells Crash where to stand.
  // The two figures need to agree.
  co_await dlgA(co, E, "It's twenty feet, {YOU}. I've climbed a lot in this business, but only socially.", ANIMATION_SAD);
  co_await dlg(co, U, "The quake knocked down every shelf in here. We stack them into a tower and go up it like stairs.");
  co_await dlg(co, U, "Bianca, you're in charge of Hunt. Keep him out of the smoke.");
  co_await dlgA(co, B, "You want me to ~touch~ a ~teacher~?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Ethan, lose the jacket and start hauling. Lisa, clear the shelves so we can lift them.");
  co_await dlg(co, "LISA", "Just throw everything on the floor? Like at a hotel?");
  co_await dlgA(co, U, "Exactly like at a hotel.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Stand back. I have trained for this.", ANIMATION_CHEER);
}

Task intro_premium_0010_aprilfools15_7(Context& co) {
  co_await evt(co, "Coughing and half blind, you heave shelf onto shelf. The tower sways, but it grows.", "");
  co_await dlgA(co, E, "Last one! What's this awful feeling in my arms? Is this ~work~?", ANIMATION_SURPRISED);
  // Leaves Hunt beside the room's one door. He already has the key by then, so once the students
  // have climbed out he can let himself out, as quest 7 reveals. It is also the dragging that
  // Bianca complains about there.
  co_await evt(co, "A vent belches right beside Hunt's head. Bianca takes him by the ankles and drags him over to the door.", "");
  co_await dlgA(co, B, "Don't you dare die, you awful man. I broke a nail for you.", ANIMATION_SAD);
  co_await dlg(co, U, "Lisa, go! Ethan, right behind her! Find a rope so we can lift him!");
  co_await evt(co, "Lisa swarms up the tower and out into the light. Ethan follows, one loafer at a time.", "");
  co_await dlgA(co, "LISA", "We're out! There's air up here! Come on!", ANIMATION_CHEER);
  co_await dlgA(co, B, "I can't. It has nothing to do with how high it is. It's these shoes. They get dizzy.", ANIMATION_SAD);
  co_await dlg(co, U, "Then don't look down. Look at me and think of something cruel about my hair.");
  co_await dlgA(co, B, "It's... it's like something a bird gave up on.", ANIMATION_SAD);
  co_await dlgA(co, U, "Good! That's one shelf! Keep going!", ANIMATION_CHEER);
  co_await evt(co, "Seven insults later, you're both at the top. Below you, something cracks.", "");
  // Bianca has to be through before the tower falls, so that everyone but Hunt is out when the way
  // back is cut off. That makes the player's wish to return for him costly, and Hunt gives credit
  // for it in the next scene.
  co_await evt(co, "You shove Bianca through the skylight just as the tower drops out from under you.", "");
  co_await dlgA(co, E, "Got your wrist! I am ~not~ losing a client!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "I've got the other one! Pull!", ANIMATION_ANGRY);
  co_await evt(co, "They haul you over the edge, and all four of you sprawl on the grass of the quad.", "");
  co_await dlgA(co, U, "Hunt's still down there. I'm going back for him.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "On what? The tower's gone!", ANIMATION_SAD);
  co_await dlgA(co, U, "Then lower me by the ankles! I'm not leaving him!", ANIMATION_ANGRY);
  co_await evt(co, "~Clap.~", "");
  co_await evt(co, "~Clap. Clap.~", "");
  // The cup is full and Hunt is unhurt, so the reader learns that he was never trapped before
  // anyone says how. The explanations are held for the outro.
  co_await evt(co, "You turn around. Professor Hunt finishes applauding and picks his teacup up off a bench. It is full to the brim.", "");
  co_await dlgA(co, "THOMAS", "Please, go on. I should like to see how the ankles turn out.", ANIMATION_HAPPY);
}

Task outro_premium_0010_aprilfools15_7(Context& co) {
  // Reads the choice saved in quest 5. The id has to be spelled out because this scene belongs to
  // quest 7, and both strings must match what was stored.
  const Value wake = getGameProperty("premium_0010_aprilfools15_5", "wake");

  co_await dlgA(co, "LISA", "You're alive! You're ~outside~! How are you outside?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I used the front door. It lacks the romance of your method, but there is an elevator.");
  co_await dlgA(co, U, "But the room was locked, and I lost the...", ANIMATION_SURPRISED);
  co_await evt(co, "He holds up your key between two fingers.", "");
  co_await dlgA(co, "THOMAS", "A tackle is an excellent occasion to pick a pocket. You also have a receipt in there, and some lint.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "You knew. How long have you known?", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "From the start. Nobody wants to see ~The Turnip Harvest~. Its director left at the intermission.");
  co_await dlg(co, "THOMAS", "I promised you a week of real pressure. It was good of you to build it yourselves.");
  co_await dlgA(co, B, "This was ~homework~? I dragged you by the socks!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Over every step in the room, yes. As a class you wept, squabbled and proposed eating Mr. Dresner.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "Only {YOU} showed any leadership. The tower was adequate. So was the wish to go back.");
  co_await dlgA(co, U, "I'll enjoy that later. Professor, the library's on fire! All those films!", ANIMATION_SURPRISED);
  // Hunt takes the danger apart piece by piece here: the films were moved out beforehand, the
  // generator is cool, and the smoke is fog on a timer. The fog is still in the room in quest 8,
  // where it hides the catch.
  co_await dlg(co, "THOMAS", "I had everything of value removed at dawn. You have been destroying the works of Buck Dunnigan.");
  co_await dlgA(co, "LISA", "But the smoke! The generator overheated!", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "Your generator is as cool as I am. I put a fog machine next to it, on a timer. Quite harmless.");
  co_await evt(co, "You sniff your sleeve.", "");
  co_await dlgA(co, U, "Is that vanilla? We ran for our lives from ~vanilla~?", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "They were out of Brimstone.", ANIMATION_HAPPY);

  // Tests 1 for the slap and 2 for mouth-to-mouth, and leaves yelling, stored as 0, to the else.
  // Quest 5 tests 0 and 1 and leaves 2 to its else, so the branches stand in a different order in
  // the two scenes. A value that matches neither 1 nor 2 also gets the yelling exchange.
  if (wake == 1) {
    co_await dlgA(co, E, "Hang on. That means you were awake when {YOU} slapped you.", ANIMATION_SURPRISED);
    co_await dlgA(co, "THOMAS", "It is called acting. And the two of us will be having a talk about first-aid protocol, once I can chew.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I stand by it. And look at you now, up and walking.", ANIMATION_HAPPY);
  } else if (wake == 2) {
    co_await dlgA(co, E, "Wait. So you were awake the whole time {YOU} was kissing you. Resuscitating! Resuscitating you.", ANIMATION_SURPRISED);
    co_await dlgA(co, "THOMAS", "I... That was not... One does not break character merely because...", ANIMATION_SURPRISED);
    co_await dlgA(co, "THOMAS", "It is called acting. We shall be reviewing first-aid protocol. In a public place, with a dummy.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "No regrets. I've never lost a patient.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, E, "So when {YOU} was screaming in your ear, you were awake? And you just lay there?", ANIMATION_SURPRISED);
    co_await dlgA(co, "THOMAS", "It is called acting, and it was the hardest of my career. We shall have words about Anselm Krogh.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I stand by it. I saw him scratch his eye through the frames.", ANIMATION_HAPPY);
  }

  // The three callbacks meet again here, and nothing after this depends on how Hunt was woken.
  co_await dlgA(co, "LISA", "He pranked our prank. We were inside a bigger prank the whole time, like a turducken.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "You have had two lessons today. The first is that under pressure, one solves the problem, and quickly.");
  co_await dlgA(co, "THOMAS", "The second is that I have never been pranked, and I never shall be.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, "THOMAS", "Noon tomorrow, Ms. Bellandi. I shall bring the butter.");
  co_await evt(co, "He takes a small, victorious sip and strolls off across the quad.", "");
  co_await dlgA(co, "LISA", "A whole earthquake, {YOU}, and not one drop. Now it's a year until April Fools'.", ANIMATION_SAD);
  // Keeps the story open after Hunt has won. It is still April first, so a prank still counts, and
  // his victory has lowered his guard.
  co_await dlg(co, U, "It's April first until midnight. And he's just stopped expecting anything. We may get our chance soon.");
  co_await evt(co, "Your earpiece crackles.", "");
  co_await crashCallsIn(co);
}

Task intro_premium_0010_aprilfools15_8(Context& co) {
  co_await crashCallsIn(co);
  // The door is unlocked because Hunt left through it with the player's key. Crash's team broke it
  // down for nothing, but it puts them directly under the skylight.
  co_await evt(co, "Down through the skylight, you see Crash's team in the fog, holding the remains of the door. It was unlocked.", "");
  co_await dlg(co, "LISA", "Should I tell him it's over? Hunt's turning around.");
  co_await dlg(co, U, "Not yet. Hunt can't hear the earpiece. Just look miserable and let me talk.");
  // A conversation with two audiences. Hunt hears only a sulking student, while the stressed words
  // give Crash his orders one at a time: stand under the skylight, use the sailcloth screen,
  // stretch it tight, hold it by the corners. Crash's answers come over the earpiece, so each one
  // shows the reader that the last order was understood.
  co_await dlgA(co, U, "Oh, Professor! I feel so low. About twenty feet low. Right under this skylight.", ANIMATION_SAD);
  co_await dlgA(co, CR, "Hey, that's where I am! Hi!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'll never make it onto the ~big screen~ now. The big, strong, ~sailcloth~ screen.", ANIMATION_SAD);
  co_await dlgA(co, CR, "Don't say that, buddy! There's one right here! We'll pull it down for you!", ANIMATION_SAD);
  co_await dlgA(co, U, "I'm just ~stretched so tight~. If only my friends would each ~take a corner~.", ANIMATION_SAD);
  co_await dlg(co, CR, "Like a tarp? But the only reason to hold it under the skylight like a tarp is if you were going to...");
  co_await dlgA(co, CR, "Ohhh. Oh, ~awesome~. Pull it tight, guys! Land on your back, buddy!", ANIMATION_CHEER);
  co_await evt(co, "Hunt has marched all the way back, drawn by the bad dialogue.", "");
  co_await dlgA(co, "THOMAS", "What is this dreadful soliloquy? You lost. Accept defeat with dignity, and go home.", ANIMATION_ANGRY);
  co_await dlg(co, U, "You're right, Professor. No hard feelings. Let me just come around and shake your hand.");
  co_await dlgA(co, "THOMAS", "Mind the edge. I said, mind the--", ANIMATION_ANGRY);
  // "Nothing at all" tells the reader that the fall is deliberate. It must come after Crash has
  // the screen pulled tight and while Hunt is near enough to see it.
  co_await evt(co, "You catch your toe on nothing at all, windmill twice and pitch backward through the skylight.", "");
  co_await thePlunge(co);
}

Task outro_premium_0010_aprilfools15_8(Context& co) {
  // The fog hides the screen from above, so all Hunt sees is the player vanishing into it.
  co_await evt(co, "You're falling. The square of sky shrinks above you, with one horrified face in it, and the fog swallows you whole.", "");
  co_await thePlunge(co);
  // The sandbag supplies the noise of a landing, and Ethan uses that thud as proof a few lines
  // later. The player is then taken out by the door, which leaves time to walk in through the
  // front of the library while Hunt grieves.
  co_await evt(co, "~Whump.~ The screen catches you like a hammock. Crash drops a sandbag for the thud, and his team whisks you out the door.", "");
  // The long-awaited spill, given only as a sound. What happened to the cup and the tea is shown
  // after the player returns, when Hunt is left holding the handle.
  co_await evt(co, "Up in the quad, there is a small, bright sound of breaking china.", "");
  co_await dlgA(co, "THOMAS", "The stairs. Where are the stairs? Somebody call an ambulance! Get out of my way!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "It's too late, sir. We all heard the thud. There's no counteroffer to that.", ANIMATION_SAD);
  // Uses the name placeholder twice where a pronoun would be usual, so the line reads correctly
  // for any player.
  co_await dlgA(co, "LISA", "Don't go down there. Remember {YOU} the way {YOU} was. Upright.", ANIMATION_SAD);
  // Refers to Hunt's verdict on the tower in quest 7. The word "adequate" has to remain there for
  // this regret to land.
  co_await dlgA(co, "THOMAS", "This is my doing. I said 'adequate.' I had the chance, and I said ~adequate~.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "In all my years of teaching, there has been only one student whom I... whom I truly...", ANIMATION_SAD);
  co_await evt(co, "The library's front door opens. You stroll out with Crash's team, eating one of Hunt's protein bars.", "");
  co_await dlgA(co, U, "Whom you truly what, Professor? You were right about the elevator, by the way.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "You... But I heard... You were...", ANIMATION_SURPRISED);
  co_await evt(co, "He's holding a handle with no cup on it. Tea is soaking into both of his beautiful shoes.", "");
  co_await dlgA(co, E, "Let the record show the time, the date and the puddle. {YOU} has pranked Professor Hunt!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await dlgA(co, "LISA", "Every drop! He spilled ~every drop~! Bring on the tail, I'll do an encore!", ANIMATION_CHEER);
  co_await dlgA(co, E, "I've never been so proud of a client. And you did your own stunts.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I was not pranked. I had finished with that cup.", ANIMATION_ANGRY);
  // Hands two of Hunt's own lines back to him: the advice on accepting defeat from this quest's
  // intro, and the sentence he left unfinished when he thought the player was dead.
  co_await dlgA(co, U, "Accept defeat with dignity, Professor. I say that as the only student whom you truly...", ANIMATION_HAPPY);
  co_await evt(co, "The eyebrow twitches. He looks you up and down, and you realize he's checking that nothing is broken.", "");
  co_await dlgA(co, "THOMAS", "Very well. Enjoy your afternoon. Never do that to me again.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "And bear in mind that I always have the last word. It goes on your transcript.", ANIMATION_ANGRY);
}

}  // namespace

// The scene functions sit in an unnamed namespace, so other source files can't call them by name.
// This function is outside it and makes them available by way of the table.
void load() {
  // Lists the 15 scenes in story order. Quest 1 opens with an inter_ scene in place of an intro_,
  // and quest 6 has an outro_ alone. The three small tasks at the top aren't listed because scenes
  // await them directly. A new scene has to be added here as well as written above, or it won't be
  // in the table that gets registered and run.
  const SceneTable table = {
      QAN_SCENE(inter_premium_0010_aprilfools15_1),
      QAN_SCENE(outro_premium_0010_aprilfools15_1),
      QAN_SCENE(intro_premium_0010_aprilfools15_2),
      QAN_SCENE(outro_premium_0010_aprilfools15_2),
      QAN_SCENE(intro_premium_0010_aprilfools15_3),
      QAN_SCENE(outro_premium_0010_aprilfools15_3),
      QAN_SCENE(intro_premium_0010_aprilfools15_4),
      QAN_SCENE(outro_premium_0010_aprilfools15_4),
      QAN_SCENE(intro_premium_0010_aprilfools15_5),
      QAN_SCENE(outro_premium_0010_aprilfools15_5),
      QAN_SCENE(outro_premium_0010_aprilfools15_6),
      QAN_SCENE(intro_premium_0010_aprilfools15_7),
      QAN_SCENE(outro_premium_0010_aprilfools15_7),
      QAN_SCENE(intro_premium_0010_aprilfools15_8),
      QAN_SCENE(outro_premium_0010_aprilfools15_8),
  };
  // The same table goes to both calls, with registration first, so the scenes are registered by
  // the time runScene is given them.
  registerScenes(table);
  runScene(table);
}

}  // namespace scenes::premium_0010_aprilfools15
