// Chapter 24. The player defies the Benefactor and leaves the Circle, and ZOE follows.
// That costs the mansion and the tuition, until RICHARD sits down to poker with ANDERS.

#include "scenes/common.h"

namespace scenes::prim_0024_broken {
namespace {

using namespace qan;

// Plays the audience up to the point where the Benefactor takes over the player's half of the
// talk. Each co_await suspends this coroutine until the awaited line has finished, so source order
// is playing order. A coroutine frame keeps only the reference for a reference parameter, not a
// copy of the object, so the Context must outlive the running task. The same holds for the other
// Task functions here.
Task intro_prim_0024_broken_1(Context& co) {
  co_await evt(co, "The door at the end of the hall has a plain silver ring for a handle. You pull, and it opens without a sound.", "");
  co_await evt(co, "One lamp burns on a very long table. At the far end, past where the light gives out, you can see a pair of folded hands.", "");
  co_await dlgA(co, U, "Hello? I always pictured you with more... face.", ANIMATION_SURPRISED);
  // The Benefactor's speech goes through evt as narration wrapped in tildes, while named speakers
  // such as KIP go through dlg or dlgA with a tag. He stays a pair of hands in the dark for the
  // whole audience, so his lines carry no speaker. Tildes also mark stressed words and film titles
  // further down, so they do not by themselves mean that he is talking.
  co_await evt(co, "~People do. Stanton, a chair for {YOU}.~", "");
  co_await evt(co, "What you took for a wardrobe steps away from the wall. A chair meets the backs of your knees, and you're sitting.", "");
  co_await evt(co, "~There. I chose you out of twelve thousand applicants, and I have so enjoyed being right.~", "");
  co_await evt(co, "Beside the hands lie a stick of silver wax and a stack of cream envelopes. The top one is already addressed to you.", "");
  // The sentence breaks off on purpose at "because--", and the next line answers it. The offer to
  // do "both halves of the conversation" is picked up again when the player quits in the outro, so
  // the two passages have to be edited together.
  co_await dlg(co, U, "And I'm grateful. I've wanted to say that since the first letter. But I came here tonight because--");
  co_await evt(co, "~I know why you came. I knew before you did. You will find it saves time if I do both halves of the conversation.~", "");
}

// Runs from the demand to the refusal, then through the exit, which the player chooses. The demand
// has to cover both Ethan and Addison: Zoe later says that the player walked out "for two
// friends", and the next scene has both of them standing in the mansion.
Task outro_prim_0024_broken_1(Context& co) {
  co_await evt(co, "~You wish me to restore Mr. Dresner. He was entrusted with something of mine, and he dropped it on television.~", "");
  co_await dlgA(co, U, "He made one mistake, and you took everything he had!", ANIMATION_ANGRY);
  // The dog is planted here. It returns as the squeak of a rubber pork chop just before Ethan
  // speaks in the mansion, then as the corgi under his arm, and later as the one who gets his
  // sandwich.
  co_await evt(co, "~I pruned him. It is how one keeps a garden. And I believe I left him a dog.~", "");
  co_await evt(co, "~Miss Tolliver is the graver matter. She now knows our secret, and I am told that she does not pause for breath.~", "");
  co_await dlgA(co, U, "How do you know I told her? You leave Addison alone.", ANIMATION_ANGRY);
  co_await evt(co, "~That is precisely what I am asking of you. Leave her alone. Leave them both. Do not call, and in time they will stop expecting it.~", "");
  co_await dlgA(co, U, "They're the reason I'm any good!", ANIMATION_ANGRY);
  co_await evt(co, "~They were the reason. You will have five Laurelles, {YOU}. I have picked out the years. You will hardly remember their names.~", "");
  co_await dlgA(co, U, "And when I win, who do I look for in the audience? Stanton?", ANIMATION_ANGRY);
  co_await evt(co, "~I have been courteous, so you may have mistaken this for advice. Cut them off, or be put out of the Circle tonight.~", "");
  co_await dlgA(co, U, "You sent me letters. Addison and Ethan ~showed up~.", ANIMATION_ANGRY);
  co_await evt(co, "~Everything you have, I gave you. Think very carefully about your next word.~", "");
  co_await dlgA(co, U, "No.", ANIMATION_ANGRY);
  co_await evt(co, "~I beg your pardon?~", "");
  co_await dlgA(co, U, "Sorry, I'll do both halves. 'Are you quitting, {YOU}?' Yes. I quit.", ANIMATION_ANGRY);

  // Each outro awaits showQuestComplete exactly once, and never inside a branch, so the call is
  // reached whatever the player picks. Here it falls between the decision to quit and its
  // consequences; the menu below comes afterwards and cannot affect it.
  co_await showQuestComplete(co);

  co_await evt(co, "~You UNGRATEFUL little investment! I wrote to you by HAND!~", "");
  co_await evt(co, "~Get out. Get out of my house, and see how far you travel on affection.~", "");
  co_await evt(co, "You stand and glare into the dark, at about the height where eyes would be. Stanton looks you over for a good place to lift.", "");
  co_await evt(co, "At the edge of the lamplight, the Benefactor's fingers begin to drum.", "");
  co_await evt(co, "The door is five steps behind you. His face is ten steps ahead, and you'll never be this close again.", "");

  // The labels are one string split by a bar, and the result is compared as a zero-based index:
  // "Walk out." is 0 and "Get a look at him!" is 1. Reordering the labels without swapping the
  // branches would play the wrong scene. This is the only menu here that passes the two arguments
  // after the labels.
  const int move = co_await showTextMenu(co, "Quick! What do you do?", "Walk out.|Get a look at him!", false, 3);
  if (move == 0) {
    co_await dlgA(co, U, "Keep your face. I've wondered about it since the first letter, and I've just stopped. This meeting's over.", ANIMATION_ANGRY);
    co_await evt(co, "~Stanton, have our guest taken back to my mansion to pack. Count the spoons.~", "");
    co_await evt(co, "A hand like a catcher's mitt settles on your shoulder. You shake it off.", "");
    co_await dlgA(co, U, "I can find a door by myself. I'm going to have to get used to it.", ANIMATION_ANGRY);
    co_await evt(co, "Your knees hold all the way out to the hall, where Samantha and Kip are waiting with the car keys.", "");
  } else {  // Also when the time runs out.
    // The wording has to fit a player who chose to run as well as one who chose nothing, which is
    // why the legs do the deciding. Whichever way it goes, the face stays unseen and the player
    // ends up in the hall with Samantha and Kip, because the next scene opens in the car with
    // those two.
    co_await evt(co, "Your legs decide for you. You sprint down the side of the table. There's a cuff, a sleeve, the very edge of a collar...", "");
    co_await evt(co, "~Stanton.~", "");
    co_await evt(co, "You're still running, but the floor is no longer involved. Stanton has you by the back of the shirt, and you haven't seen a thing.", "");
    co_await evt(co, "~Better people than you have died curious. Put that outside, please.~", "");
    co_await evt(co, "Stanton steers you through the door and sets you down in the hall, facing Samantha and Kip. They've heard every word.", "");
  }
}

// Takes the mansion and the equipment away, then lets Ethan save the footage. Three results must
// survive any edit: the footage stays with the production, the cameras go, and Zoe is still a
// member at the end. The next intro starts from exactly that position.
Task outro_prim_0024_broken_2(Context& co) {
  co_await evt(co, "The sun is coming up as the black car climbs toward the mansion. Kip drives. Samantha hasn't looked at you once.", "");
  co_await dlgA(co, "KIP", "He ~shouted~. No one living has heard him shout. A piece of the ceiling came down.", ANIMATION_ANGRY);
  co_await dlg(co, U, "It's just a room with a lamp, by the way. You haven't been missing much.");
  co_await dlgA(co, "SAMANTHA", "I had you down to a nine-minute mile. What a waste of mornings.", ANIMATION_ANGRY);
  co_await evt(co, "In the front hall the lights are hung, the cables are taped, and the whole company is waiting. They all came in early.", "");
  co_await dlgA(co, CR, "Surprise! We're ready for the whole day, and I've only fallen down the stairs for practice!", ANIMATION_CHEER);
  co_await dlgA(co, A, "That's yesterday's shirt, and it's been through something. {YOU}, what did they say?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "They said to choose, so I did. Everybody, I'm sorry. The people who lent us this house are taking it back.", ANIMATION_SAD);
  co_await dlg(co, H, "Good for you. I feel sick, but good for you. We'll finish in a broom closet.");
  // The deadline is counted down in the dialogue alone. Samantha gives ten minutes here and says
  // "Nine minutes" a few lines later, so about one minute passes between the two. Changing one
  // number means changing the other.
  co_await dlgA(co, "SAMANTHA", "With what? The cameras are ours. So is everything that went through them. I want the footage in the car in ten minutes.", ANIMATION_ANGRY);
  co_await dlgA(co, "ZOE", "I broke two ribs for that footage. One was mine.", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "It will be placed in a vault, under some other things. ~Permanent Wound~ will never be finished, or seen, or mentioned.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'm the one who quit! Take it out on me. These people didn't do anything!", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "We are taking it out on you. This is what it looks like.", ANIMATION_ANGRY);
  co_await evt(co, "Holly sits down on the stairs. For once, she has no correction to make.", "");
  co_await dlgA(co, U, "Samantha, you said it would be here in a hundred years. You know how good it is.", ANIMATION_SAD);
  co_await dlgA(co, "SAMANTHA", "I know exactly how good it is. Nine minutes. Kipperton, start with the drives.", ANIMATION_ANGRY);
  co_await evt(co, "Kip reaches for the nearest case. From somewhere behind the crowd comes the squeak of a rubber pork chop.", "");
  co_await dlgA(co, E, "I wouldn't, Kip. You can't touch one frame of it.", ANIMATION_HAPPY);
  // Ethan is heard before he is described. His two lines close the quest, and the narration after
  // showQuestComplete brings him into view, so that description should not move ahead of the call.
  co_await dlg(co, E, "And from here on, anything you have to say to my client goes through me.");

  co_await showQuestComplete(co);

  co_await evt(co, "The crew parts. Ethan has shaved. He's wearing his best suit, with a folder under one arm and a corgi puppy under the other.", "");
  co_await dlgA(co, U, "ETHAN!", ANIMATION_CHEER);
  co_await dlgA(co, "SAMANTHA", "This is a closed set. Who let him in? Why is that dog looking at me?", ANIMATION_ANGRY);
  co_await dlgA(co, A, "I invited him! And I pressed the suit, and I burned the sweatpants, it's been a huge night.", ANIMATION_HAPPY);
  // The order of signing is what makes the paper hold: the player and Holly signed it before
  // Samantha and Kip turned up, and it covers every frame. Dean's backups then deal with the other
  // danger, that the drives are simply carried off or buried.
  co_await dlg(co, E, "Some light reading. {YOU} and Holly signed it the night of the hearing, before you turned up. It covers every frame.");
  co_await dlgA(co, E, "Now show me yours. Oh, that's right. A secret society can't put anything in writing. Legally, you're a rumor.", ANIMATION_HAPPY);
  co_await dlg(co, "DEAN", "Also, I back everything up. There are copies in three places, and I wouldn't, um, dig near any of them.");
  co_await evt(co, "While Samantha reads, you unwrap a very old granola bar. Ethan takes exactly one bite, and has to look at the ceiling.", "");
  co_await dlgA(co, E, "It's terrible. It's the best deal I ever closed.", ANIMATION_HAPPY);
  // Two-thirds of the film is now secure, and the missing third depends on Zoe. That split carries
  // the rest of the chapter: the next scene is about winning her back, and the scenes after it are
  // about paying for what is still to be shot.
  co_await dlg(co, "SAMANTHA", "This is airtight, Dresner. I'd have been proud of clause four. Keep the footage. It's two-thirds of a film.");
  co_await dlg(co, "SAMANTHA", "The other third needs your star, and your star is still one of ours. Members don't work with people who leave.");
  co_await dlgA(co, U, "Zoe? Ten years in a robe you told me you didn't even like?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "She's right. I'm still in. Swore an oath. Never broken one.", ANIMATION_SAD);
}

// Builds the pressure on Zoe and stops before she answers; the choice itself sits in the outro.
// Her oath from the previous scene is still in force here, so none of her lines may suggest that
// she has already decided.
Task intro_prim_0024_broken_3(Context& co) {
  co_await evt(co, "Every head in the hall turns to Zoe. She checks the exits, out of habit.", "");
  co_await dlg(co, "SAMANTHA", "Get your jacket, Zoe. You start ~Maximum Recoil 7~ on Monday.");
  co_await dlgA(co, "ZOE", "Don't like being surrounded by people I can't hit.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I can lose the house and the cameras. I can't lose Maria. There's no movie without you.", ANIMATION_SAD);
  co_await dlgA(co, H, "I heard her voice in my head for years. Now when I try, I get yours. You've ruined her for anyone else.", ANIMATION_SAD);
  // The thirty seconds exist only in the story. The menu in the outro is called without the extra
  // arguments used for the timed one, and the countdown ends when Samantha says "Time." in the
  // shared ending, however long the player took to choose.
  co_await dlg(co, "SAMANTHA", "Touching. Are you going to walk out on the Silver Circle for somebody's ~homework~? Thirty seconds.");
  co_await evt(co, "The stopwatch clicks. Nobody has ever given Zoe a countdown that wasn't attached to a bomb.", "");
}

/// How either appeal ends: SAMANTHA says the one thing that ZOE cannot let stand.
Task samanthaOverreaches(Context& co) {
  // This helper is awaited from both branches of the appeal and is not in the scene table. It has
  // to be defined ahead of its caller, since there is no forward declaration. Its lines must make
  // sense after either argument, so they mention neither the audition nor Maria. The stopwatch
  // that Zoe hands back is the one clicked at the end of the intro.
  co_await dlgA(co, "SAMANTHA", "Time. This was never a decision, Zoe. We paid for that career. We ~own~ you.", ANIMATION_ANGRY);
  co_await dlg(co, "ZOE", "Say that again.");
  co_await dlgA(co, "SAMANTHA", "I may have phrased it too efficiently.", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "Nobody owns me. Here's your stopwatch. You'll want to keep the pieces together.", ANIMATION_ANGRY);
}

// Wins Zoe over, then carries the player from the mansion to the old dorm and on to the
// administration office. It ends on an unpaid bill, and the next outro opens with the checkbook
// already out, so the debt has to be stated before this task returns.
Task outro_prim_0024_broken_3(Context& co) {
  co_await evt(co, "Zoe looks at the door, where the car is waiting. She looks at the stairs, where everybody else is.", "");
  co_await dlg(co, U, "I won't ask you to do it for me, Zoe. Just think about one thing.");

  // Both answers succeed, and the choice changes only the argument that reaches her. Index 0 goes
  // by way of her old audition and index 1 by way of the character she plays. Each branch then
  // awaits the same ending, so the lines after the if can rely on Samantha having claimed to own
  // her.
  const int appeal = co_await showTextMenu(co, "How do you win Zoe over?", "These people are jerks!|What would Maria do?");
  if (appeal == 0) {
    co_await dlg(co, "ZOE", "Known that for years. But I owe them. I was falling off horses for sixty bucks a day. They made one call.");
    co_await dlg(co, U, "And who did the audition?");
    co_await dlg(co, "ZOE", "Me. Went in through the window. Wasn't open.");
    co_await dlgA(co, U, "You were always coming through that window. They just stood next to it and took a bow.", ANIMATION_HAPPY);
    co_await dlgA(co, "ZOE", "Huh. Wasn't them picking glass out of their hair.", ANIMATION_SURPRISED);
    co_await samanthaOverreaches(co);
  } else {
    co_await dlg(co, U, "Some rich man in a dark room says he'll decide who she works with. Does Maria Lopez go and get her jacket?");
    co_await dlg(co, "ZOE", "Gets her jacket. Because the gun's in it.");
    co_await dlg(co, U, "You've been playing someone who takes down a crooked secret club. I never thought it was a stretch.");
    co_await dlgA(co, "ZOE", "It isn't. I pick my parts. I pick my fights. Me.", ANIMATION_ANGRY);
    co_await samanthaOverreaches(co);
  }

  // Her favor settles the debt that kept her in. The first branch speaks of owing the Circle and
  // the second does not, so this line states the favor in full and works after both.
  co_await dlgA(co, "ZOE", "{YOU} walked out for two friends. Right call. Circle owes me one favor, any size. Here it is: I quit.", ANIMATION_HAPPY);
  co_await dlgA(co, "KIP", "Then I wish you a long, long career, Miss Tarrick, and may every review contain the word 'serviceable.'", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "Clearing out takes until noon. In the last box, someone has left a stack of waffles and a note: 'Eat. Two minutes.'", "");
  // Saying that the dorm cannot be taken sets up the notice in the very next line, and Ethan's
  // "You had to say it" answers it directly. Nothing should be put between them that would
  // separate the boast from the result.
  co_await dlgA(co, U, "My old dorm! My thin little walls! Whatever else happens, they can't take this.", ANIMATION_HAPPY);
  co_await evt(co, "There's an orange notice taped to your door.", "");
  co_await dlgA(co, E, "You had to say it. 'Eviction. Vacate by sundown. Tuition unpaid.'", ANIMATION_SAD);
  co_await dlgA(co, A, "But that's silly, your tuition's always paid, it's paid by your... oh. Oh, that petty old ~pen pal~.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "He stopped the checks. I never even saw a bill. How bad can it be?", ANIMATION_SAD);
  co_await evt(co, "At the administration office, Professor Singh already has your file open. For once, she doesn't seem to be enjoying it.", "");
  // The sponsor withdrew at one in the morning, which falls between the night audience and the
  // sunrise drive to the mansion. The hundred thousand dollars is used again in the money talk in
  // the next outro, where it is counted as part of what has been spent.
  co_await dlg(co, "PRIYA", "Your sponsor withdrew at one this morning, retroactively. The balance is one hundred thousand dollars.");
  co_await dlgA(co, U, "A hundred ~thousand~? I built half this campus!", ANIMATION_SURPRISED);
  co_await dlg(co, "PRIYA", "And it has become a very desirable school. We have had to raise the fees.");
  co_await dlgA(co, E, "So we're being outbid by our own landscaping.", ANIMATION_SAD);
}

// Pays the tuition, offers an optional scene, and then states what the film still costs. The money
// comes out of the production's checkbook, which is why the player gives up the car chase and why
// Ethan later counts tuition and shoot together.
Task outro_prim_0024_broken_4(Context& co) {
  co_await evt(co, "You take out the production's checkbook. The zeros barely fit in the box.", "");
  co_await dlgA(co, U, "There goes the car chase. And the rain machine. And lunch.", ANIMATION_SAD);
  co_await dlg(co, E, "Let go of it, {YOU}. She's pulling, and it's going to tear.");
  co_await dlg(co, "PRIYA", "Paid in full. The notice will be removed by tonight. The record will show that you are now here at your own expense.");
  co_await dlgA(co, U, "That actually feels pretty good. Is it supposed to make my legs numb?", ANIMATION_HAPPY);
  co_await evt(co, "As you turn to go, Professor Hunt comes in for his mail. He is humming. He stops as though he'd been caught shoplifting.", "");
  co_await dlg(co, "THOMAS", "Professor Singh. I had understood that you took lunch at this hour.");
  co_await dlg(co, "PRIYA", "Professor Hunt. I had understood that you knew I did not.");
  co_await evt(co, "Neither of them moves. On your way out, you pass a dark side corridor with excellent acoustics.", "");

  // The price is written into the second label as a [rings:15] prefix. This function neither
  // checks nor deducts rings itself; it only acts on the returned index. Changing the figure here
  // changes the label string and nothing else in this task.
  const int plan = co_await showPremiumTextMenu(co, "Something's going on with those two.", "Head back to the dorm.|[rings:15]Stay and eavesdrop.");
  // Index 0 is the short, free route. Its speculation has to stay vague, because the player has
  // not heard the talk between Priya and Thomas. Ethan guesses at a deal that fell through, and
  // nobody mentions that Thomas has met someone.
  if (plan == 0) {
    co_await evt(co, "You keep walking. Your friends follow, mostly backward.", "");
    co_await dlgA(co, E, "I've seen divorces with less subtext. Those two have had a deal, and it fell through.", ANIMATION_SURPRISED);
    co_await dlgA(co, A, "She touched her scarf! That's a gift scarf, Ethan, she'd never buy herself a color!", ANIMATION_LOVE);
    co_await dlg(co, U, "I was nearly homeless four minutes ago. Could we gossip about that?");
  } else {
    // The longer route adds knowledge but no consequence that later lines depend on. The friends
    // agree that they "never heard any of it", and nothing after the if refers to the ferry, the
    // pear or the new partner. A later line that did would confuse a player who went straight back
    // to the dorm.
    co_await evt(co, "You grab two sleeves and duck into the corridor, behind a retired photocopier.", "");
    co_await dlgA(co, E, "This is beneath us. Move over, I can't hear.", ANIMATION_HAPPY);
    co_await dlg(co, A, "Shh! She's taking off her glasses, she never takes off her glasses, I thought they were structural.");
    co_await dlg(co, U, "Both of you, breathe quieter.");
    co_await dlg(co, "PRIYA", "That is a new cologne.");
    co_await dlg(co, "THOMAS", "It is a free country.");
    co_await dlgA(co, "PRIYA", "You wore the old one for twelve years. You said that changing it would be pandering.", ANIMATION_SAD);
    co_await evt(co, "There's a silence. Hunt squares the edges of his mail.", "");
    co_await dlgA(co, "THOMAS", "I have met someone, Priya. I did not want you to learn it from a smell.", ANIMATION_SAD);
    co_await dlgA(co, "PRIYA", "I see. And is this person adequate?", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "I have been looking for the word. I am afraid it may be a better one.", ANIMATION_SAD);
    co_await evt(co, "Addison has stuffed the end of Ethan's tie in her mouth.", "");
    co_await dlgA(co, "THOMAS", "You might close the file yourself, you know. Somewhere there is a person who would love to be corrected by you.", ANIMATION_SAD);
    co_await dlgA(co, "PRIYA", "I have tried. I keep rereading one page. The day we missed the ferry.", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "Five hours on a bench, with one pear. It is the only time I have ever been late for anything.", ANIMATION_SAD);
    co_await dlgA(co, "PRIYA", "I had read the timetable. I knew perfectly well when it left.", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "So did I.", ANIMATION_SAD);
    co_await evt(co, "He lifts a hand toward her shoulder. She moves a stapler half an inch, and he puts the hand in his pocket.", "");
    co_await dlgA(co, "PRIYA", "I am glad for you. That may go in the record. Now I would like to be alone, please.", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "Good afternoon, Professor Singh.", ANIMATION_SAD);
    co_await evt(co, "His footsteps pass your hiding place and fade. After a while, the little sign on her desk turns to ~Closed~.", "");
    co_await evt(co, "The three of you tiptoe out into the sunshine.", "");
    co_await dlgA(co, A, "They both ~knew~ about the ~ferry~! I'm never going to be able to eat a pear again!", ANIMATION_SAD);
    co_await dlgA(co, E, "But who is it? Who's dating ~Hunt~? Who goes into that negotiation voluntarily?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "We never heard any of it. And I'm going to be nicer to her.", ANIMATION_SAD);
    co_await dlg(co, E, "Agreed. Addison, you can keep the tie.");
  }

  // Both routes meet here, so the quest completes with or without the eavesdropping. The narration
  // that follows jumps to nightfall in the dorm room, which covers the difference in length
  // between the two.
  co_await showQuestComplete(co);

  co_await evt(co, "By nightfall there's nothing on your door but four corners of tape. You all sit on the floor, among the boxes.", "");
  co_await dlgA(co, U, "No mansion, no cameras, no benefactor. Why do I feel like I've put down a piano?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Because you've got us! And I'm still furious, so scoot over, I need to lean on you.", ANIMATION_HAPPY);
  // The sums fit together. A million came in and half is gone, which leaves 500,000. With 100,000
  // of the spent half going on tuition, the shoot took 400,000. Changing the tuition figure shifts
  // that split but still has to leave half a million for Ethan's next line.
  co_await dlg(co, E, "I hate to bring arithmetic to a reunion. Zoe and Chance's wedding paid us a million. The shoot and your tuition ate half of it.");
  // Five million is needed and half a million is left, and 500,000 / 5,000,000 is 10 percent, the
  // share Ethan calls his commission. The same five million is quoted to Aria and is later the
  // size of the poker pot, so the three mentions must agree.
  co_await dlgA(co, E, "To finish the movie Holly wrote, we need five million. So we've raised exactly my commission.", ANIMATION_SAD);
  co_await dlg(co, U, "Then we fake the expensive parts. Dean's got a green screen. He can put a mansion behind anybody.");
  co_await dlg(co, E, "I once talked you into daytime television, so I'm in no position to object.");
  co_await dlgA(co, U, "Call everyone. We shoot tomorrow, Circle or no Circle. And nobody's getting up before eight.", ANIMATION_CHEER);
}

// Shows that the cheap plan fails. The test is bad because the good computer left with the Circle
// and a phone was used, which follows from the loss of the equipment two scenes earlier. Without
// this failure there would be no reason to look for another backer.
Task intro_prim_0024_broken_5(Context& co) {
  co_await evt(co, "Next morning, the lounge of the Screenwriter Dorm has been hung with green bedsheets. Chris is holding up one corner.", "");
  co_await dlg(co, C, "Those Circle folks sent me a riddle once, {YOU}. I figured anybody who wanted to be friends would just say so.");
  co_await dlgA(co, U, "Where were you when I was taking my shoes off for the hot coals?", ANIMATION_SAD);
  co_await dlg(co, H, "I have fourteen scenes that begin 'Interior, mansion.' How do we shoot them in 'Interior, laundry'?");
  co_await dlg(co, "DEAN", "I did a test. The good computer went back to the Circle, so this was made on, um, Tyler's phone.");
  co_await evt(co, "He presses play. John Black hovers a foot above a smear that may be a staircase. His edges sizzle.", "");
  // The joke rests on how chroma keying works: whatever is green gets replaced by the background,
  // so the fountain shows through the tie. The same rule makes Holly vanish from the monitor when
  // she pulls the green sheet over herself in the outro.
  co_await dlgA(co, C, "Shouldn't have worn the green tie. You can see a fountain through me.", ANIMATION_SURPRISED);
  co_await evt(co, "On the screen he turns to deliver a threat. The mansion turns with him.", "");
  co_await dlgA(co, "DEAN", "It's better if you've just been near a flash.", ANIMATION_SAD);
  co_await dlgA(co, H, "My villain, the face of human evil, is doing the ~weather~.", ANIMATION_ANGRY);
}

// Moves from the failed test to a possible rescuer and then to the player's doubts about him.
// Holly has to be on the floor under the sheet before Aria arrives, since Aria asks why the floor
// is sighing.
Task outro_prim_0024_broken_5(Context& co) {
  co_await evt(co, "Holly lies down on the floor and pulls a green sheet over herself. On the monitor, she disappears.", "");
  co_await dlg(co, U, "We'll get better at it. We could say the whole last act is a fever.");
  co_await dlgA(co, H, "I could see it, {YOU}. For six years, every night. It had ~corners~. People's feet touched things.", ANIMATION_SAD);
  co_await dlgA(co, H, "I'm not blaming you. You did the right thing. I just wish it had a higher resolution.", ANIMATION_SAD);
  co_await evt(co, "Lisa sweeps in, arm in arm with Aria Sheridan, who is beaming behind sunglasses worth more than the building.", "");
  co_await dlgA(co, "ARIA", "Is this it? Is this a real movie? It's the most beautiful thing I've ever seen! What are the sheets for?", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "{YOU}, I promised Aria a big glamorous film shoot. Where's the mansion? Did you leave it somewhere?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "We've had a parting with our backers. We're in an exciting, lean new phase.");
  co_await dlg(co, "ARIA", "Ooh, can I see? Why is the floor sighing?");
  co_await dlg(co, U, "That's the writer. Here. This is last week, and this is today.");
  // The comparison needs both clips: last week's footage, which the production kept thanks to
  // Ethan's paper, and today's test. Aria's tears at the first come back at the poker table, where
  // she tells her father that she cried at the part with no words.
  co_await evt(co, "You play Maria at dawn in the warehouse, and Aria bursts into tears. You play the test, and she stops.", "");
  co_await dlgA(co, "ARIA", "Lisa, look! It's just like ~Splashleigh~! Remember when your tail was green, and for a whole season you were just a top half?", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "We agreed never to discuss season three.", ANIMATION_ANGRY);
  co_await dlgA(co, "ARIA", "And Mr. Gulps was an oven mitt, and you cried when they replaced the oven mitt!", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "He was a very giving actor.", ANIMATION_SAD);
  co_await dlg(co, "ARIA", "I do like the first one better, though. Why don't you just make it all like that?");
  co_await dlg(co, U, "We're a little short. About five million dollars.");
  co_await dlgA(co, "ARIA", "Oh, thank goodness, I thought it was something serious! Just get another teeny producer.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I've been through every producer I've got. Half of them owe the Circle, and the other half owe Anders Stone.", ANIMATION_SAD);
  co_await dlg(co, H, "We need someone rich, fearless and completely out of the loop. It isn't a character I could make believable.");
  co_await dlgA(co, "LISA", "Aria, who's that man who's always at your house? With the puns?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ARIA", "My dad! Oh my gosh, use my dad! He does movies when he's tired of hotels!", ANIMATION_CHEER);

  // The quest ends once a candidate has been named, not once he has agreed. The talk behind the
  // bedsheet still has to bring the player round before anybody gets into the car.
  co_await showQuestComplete(co);

  co_await evt(co, "Ethan drops his sandwich. Pumpernickel takes ninety percent.", "");
  co_await dlgA(co, E, "Richard Sheridan. The one man who can match Anders check for check. I didn't think he had a ~phone~!", ANIMATION_SURPRISED);
  co_await dlgA(co, "ARIA", "He has a man who has one!", ANIMATION_HAPPY);
  co_await evt(co, "Ethan smiles at her with all his teeth and nudges you behind a bedsheet.", "");
  co_await dlg(co, E, "This is it. This is the cavalry. Why do you have that face on?");
  co_await dlgA(co, U, "Because I've had two billionaires. One stole my movie, and the other one tried to confiscate you.", ANIMATION_SAD);
  co_await dlgA(co, U, "They always start out nice, Ethan. I've been free for one day. I don't want a new leash.", ANIMATION_SAD);
  co_await dlgA(co, H, "It's a sheet. We can all hear you. Take the money.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Two days ago you gave me a speech about hidden costs!", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "That was before I saw the alternative hover. You've proved you can walk out. Now walk ~in~.", ANIMATION_ANGRY);
  // Aria's answer settles the doubt raised just before. The player's fear is of a backer who
  // decides who their friends are, as the Benefactor did, and she says that her father has never
  // done that. Cutting her reply would leave the trip to the club without a reason.
  co_await dlg(co, U, "Aria, be honest. When your dad gives somebody something, what does he want back?");
  co_await dlg(co, "ARIA", "He likes it if you laugh at his jokes. It's a lot to ask. Some people have returned the money.");
  co_await dlgA(co, "ARIA", "But he's never once told me who to be friends with. And I've brought home some really loud people.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Okay. That's the right answer. Where do we find him?");
  co_await dlgA(co, "ARIA", "At the country club, playing cards! I'll take you! I've hardly ever hit anything we didn't own!", ANIMATION_CHEER);
  // The passenger list matters. Ethan speaks throughout the card room scene, and Holly has to be
  // there because the wrong answer at the table hands the explanation to her. She has no line in
  // that scene outside that branch.
  co_await evt(co, "You pile into Aria's car with Ethan and Holly. It's a twenty-minute trip, and you're there in seven.", "");
}

Task outro_prim_0024_broken_6(Context& co) {
  // Only two players are left in the hand, so the showdown lies between Anders and Richard alone
  // and nobody else's cards need explaining.
  co_await evt(co, "The card room of the country club is all green felt and famous chins. Every player but two has folded.", "");
  co_await dlgA(co, E, "That's Duke Ferraday. That's Warren Oakhurst. Dame Verity Thrale has lost her shoes. Act like we belong.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Ethan, I know the back of that head. It's usually on its way out through a side door.", ANIMATION_SURPRISED);
  co_await evt(co, "Anders Stone turns around, behind a wall of chips.", "");
  co_await dlgA(co, "ANDERS", "Who let in the caddies? I heard you'd been disowned, {YOU}. I opened a ten-thousand-dollar cognac.", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "This is a private club. Leave now, with your dog walker, or you'll both be found in the duck pond.", ANIMATION_ANGRY);
  co_await dlgA(co, "RICHARD", "Now, Anders. If they came with my daughter, they're my guests. Don't be such a ~club~ sandwich.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "Hi, Dad! This is {YOU}, who's making the best movie ever, and I'm desperate!", ANIMATION_CHEER);
  co_await dlgA(co, "RICHARD", "Hello, Desperate. I'm Richard.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "HA! Ha ha! Oh, that's marvelous, sir.", ANIMATION_CHEER);
  co_await dlg(co, "RICHARD", "Easy, son, it's a long afternoon. What's the trouble with this movie?");
  co_await dlg(co, U, "Our backer told me to drop my friends, so I dropped him. And we open against Mr. Stone.");
  co_await dlgA(co, "ANDERS", "They don't open at all. ~Sisterhoods~ will have that weekend to itself. Are we playing cards or holding a telethon?", ANIMATION_ANGRY);
  co_await dlg(co, "RICHARD", "Against Anders, you say. Is it good, pumpkin?");
  co_await dlgA(co, "ARIA", "I cried at the part with no words.", ANIMATION_SAD);
  co_await dlgA(co, "RICHARD", "That's all the research I need. She cried at a motel once, and now it's the Halcyon.", ANIMATION_HAPPY);
  co_await evt(co, "Anders looks at his cards and shoves the entire wall of chips into the middle of the table.", "");
  co_await dlgA(co, "ANDERS", "All in. That should end the chitchat.", ANIMATION_ANGRY);
  // Sets the terms before the choice: the winnings go to the film, and the pot is named as five
  // million two lines later, the sum the production lacks. Richard keeps the final call for
  // himself, which lets him overrule a wrong answer.
  co_await dlg(co, "RICHARD", "You know his lies better than I do, {YOU}. Tell me if he's bluffing, and the winnings go to your picture.");
  co_await dlgA(co, U, "Me? How much is that pile?", ANIMATION_SURPRISED);
  co_await dlgA(co, "RICHARD", "Five million dollars. I thought I'd ~chip~ in.", ANIMATION_HAPPY);
  co_await evt(co, "This time, Ethan can't make any sound at all.", "");

  co_await showQuestComplete(co);

  // This line holds the clue to the question below. Anders sneered and swirled his glass while he
  // was at ease, and now he sits rigid. The player's remark about how he behaves when he is
  // winning points the same way, so "He's bluffing" can be worked out rather than guessed.
  co_await evt(co, "You study Anders. A minute ago he was sneering and swirling his glass. Now he's so rigid that he's forgotten to blink.", "");
  co_await dlgA(co, "ANDERS", "Stare all you like. I am entirely relaxed.", ANIMATION_ANGRY);
  co_await dlg(co, "RICHARD", "He's a hard read. Thirty years I've played him, and he's never once admitted losing a hand. What's the verdict?");
  co_await dlgA(co, "ANDERS", "Yes, do tell us. Quickly. It's warm in here.", ANIMATION_ANGRY);
  co_await dlg(co, U, "I've seen him win, and I know what he's like when he's winning. Mr. Sheridan...");

  // Index 0 is the correct reading. Both branches turn over the same cards, a pair of twos against
  // three queens and two eights, and a full house beats a pair, so Richard wins either way. The
  // answer decides who gets the credit and whether coins are paid.
  const int read = co_await showTextMenu(co, "Is Anders bluffing?", "He's bluffing. His hand is weak.|He isn't bluffing.");
  if (read == 0) {
    co_await dlg(co, "RICHARD", "Then I'm all in. I should probably have asked why before I did that.");
    // The reward travels on the dialogue line itself through the two extra arguments. It is the
    // only line here that has them, and it sits inside the correct branch, so a player who reads
    // Anders wrongly gets no coins.
    co_await dlgA(co, U, "Don't worry. If he had anything, he'd have told us what it cost.", ANIMATION_HAPPY, REWARD_COINS, 10);
    co_await dlgA(co, "ANDERS", "You're taking advice from a ~freshman~? Richard, as a friend, I'll let you take that back.", ANIMATION_ANGRY);
    co_await dlg(co, "RICHARD", "Turn them over, Anders.");
    co_await evt(co, "It takes him a while to let go. He has a pair of twos.", "");
    co_await evt(co, "Richard fans out three queens and two eights.", "");
    co_await dlgA(co, "RICHARD", "Full house! In my business, we call that No Vacancy.", ANIMATION_CHEER);
  } else {
    // Here the hand must still be won after bad advice. The player takes the stillness for a
    // missing tell, Holly explains that it is the tell, and Richard goes all in regardless. His
    // closing pun on "two" needs the pair of twos turned over in the line before it.
    co_await dlgA(co, "RICHARD", "Really? You're sure? Have another look. Take the good light.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "He hasn't twitched once. There's no tell at all.", ANIMATION_SAD);
    co_await dlgA(co, H, "Oh, for the love of subtext. That ~is~ the tell! Have you learned nothing from me?", ANIMATION_ANGRY);
    co_await dlg(co, H, "Anyone with good cards gloats. That one's carrying his face like a full bowl. He's got nothing.");
    co_await dlgA(co, "ANDERS", "No coaching! Who is this person? She's not even wearing a collar!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Can I change my answer?", ANIMATION_SURPRISED);
    co_await dlgA(co, "RICHARD", "No need. I always get expert advice, and it's a great comfort to ignore it. All in!", ANIMATION_HAPPY);
    co_await evt(co, "The cards go over. Anders has a pair of twos. Richard has three queens and two eights: a full house.", "");
    co_await dlgA(co, "RICHARD", "Well, well. It seems you were ~two~ confident.", ANIMATION_CHEER);
  }

  co_await evt(co, "The room erupts. Dame Verity Thrale whistles through her fingers.", "");
  // Three steps depend on each other: Anders writes a check to Richard, Richard tears it up, and a
  // new one is made out to the player. The money therefore comes from the rival himself and not
  // from a new backer, which is also why he later gets a credit.
  co_await dlgA(co, "ANDERS", "I did not lose. I have elected to stop. Here's your check, Sheridan. Go and waste it on your little orphans.", ANIMATION_ANGRY);
  co_await dlg(co, "RICHARD", "You know, I've been thinking. I don't believe I'll finance this picture after all.");
  co_await evt(co, "He tears the check neatly in half.", "");
  co_await dlgA(co, E, "Is this one of the jokes? Somebody tell me if I should be laughing.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Mr. Sheridan, you said--", ANIMATION_SAD);
  co_await dlgA(co, "RICHARD", "I think ~Anders~ should. Write another, old friend, and make it out to {YOU}. Nice and legible.", ANIMATION_HAPPY);
  co_await dlgA(co, "ANDERS", "Pay for my own competition? I'd sooner eat the table!", ANIMATION_ANGRY);
  // The threat works by letter count: take the S from "Stone" and "Tone" is left. The name and the
  // pun have to change together.
  co_await dlg(co, "RICHARD", "Or your name goes on the lobby board, under Bad Debts. We're low on S's, so you'd be Anders Tone.");
  co_await evt(co, "Anders writes. The pen goes through the paper twice. He holds the check out to you without turning his head.", "");
  co_await dlgA(co, U, "Thank you. You'll get a Special Thanks in our credits. We don't cut people's names.", ANIMATION_HAPPY);
  // Anders says outright that he wants the film finished, just after being made to pay for it, and
  // then promises to crush it on opening weekend. The closing lines name the two films as rivals,
  // so the threat has to stay ahead of them.
  co_await dlgA(co, "ANDERS", "Enjoy it. Finish your film. I want it finished. Where is my coat? ~That's~ my coat.", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "On opening weekend I am going to crush you so flat, {YOU}, that they'll be able to project things on you.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "Five million, and it came with an exit line. Hold me up, I want to look at the zeros.", ANIMATION_CHEER);
  co_await evt(co, "It's ~Permanent Wound~ against ~Sisterhoods~, and Anders has a head start! Can you finish your film in time?", "");
  co_await evt(co, "Keep playing to shoot the grand finale!", "");
}

}  // namespace

// The one function outside the unnamed namespace. The scene functions have internal linkage, so
// code in other source files cannot name them and reaches them through the table that is built
// here.
void load() {
  // The entries follow story order: parts 1, 3 and 5 have an intro and an outro, while 2, 4 and 6
  // have an outro only. A new scene function has to be added here as well as defined above. The
  // shared ending for Samantha is left out because it runs only as part of the third outro.
  const SceneTable table = {
      QAN_SCENE(intro_prim_0024_broken_1),
      QAN_SCENE(outro_prim_0024_broken_1),
      QAN_SCENE(outro_prim_0024_broken_2),
      QAN_SCENE(intro_prim_0024_broken_3),
      QAN_SCENE(outro_prim_0024_broken_3),
      QAN_SCENE(outro_prim_0024_broken_4),
      QAN_SCENE(intro_prim_0024_broken_5),
      QAN_SCENE(outro_prim_0024_broken_5),
      QAN_SCENE(outro_prim_0024_broken_6),
  };
  // Registration comes before the run, and both calls receive the same table, so what is run is
  // exactly what has been registered.
  registerScenes(table);
  runScene(table);
}

}  // namespace scenes::prim_0024_broken
