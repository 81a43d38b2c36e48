// The player and CRASH do a thesis film's stunts with a partner who is twenty and talks like a grizzled veteran.
// The partner feuds with DEAN over computer effects until a real boulder settles it.

#include "scenes/common.h"

namespace scenes::sec_stunt {
namespace {

using namespace qan;

// Plays straight through with no menu, so every player sees the same lines. Each call is awaited,
// which keeps the beats in order: the next one doesn't start until the one before it is done. The
// Context comes in by reference, and the coroutine holds that reference across its waits, so the
// caller must keep the Context alive until the scene ends.
Task intro_sec_stunt_1(Context& co) {
  co_await evt(co, "You and Crash reach Professor Hunt's office as he hands back an accident report. He has corrected it in red and given it a D.", "");
  // The partner is named by a {CONNECTED_CHARACTER_NAME} token, and the narration in these scenes
  // gives the partner no "he" or "she". New lines should do the same, or they'll read wrong for
  // some partners.
  co_await dlg(co, "THOMAS", "Under 'Cause of fall,' {CONNECTED_CHARACTER_NAME}, you have written 'The stairs knew what they did.'");
  co_await dlg(co, PARTNER, "That's how we settled things in my day, Professor. You get to be my age, you don't explain a staircase.");
  co_await dlg(co, U, "Aren't you twenty? You're in my study group.");
  co_await dlgA(co, PARTNER, "It's the mileage, kid. I joined the stunt major the day it opened. Ten falls a day since. I've seen... Sweet mother of gravel. That's ~Crash~.", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "Where? Oh! Hi!", ANIMATION_HAPPY);
  // The Ferris wheel and the blanket both come back. In outro_sec_stunt_3 Crash admits the jump
  // was over a picnic table, with the wheel put in later, and in outro_sec_stunt_7 the partner
  // wants the finale on a blanket. Change the stunt here and those lines have nothing to answer.
  co_await dlgA(co, PARTNER, "You jumped a motorcycle through a moving Ferris wheel! I have it on a blanket! Oh my gosh, oh my ~gosh~!", ANIMATION_LOVE);
  // This is where the player learns about the toothpick, a prop that has to be tracked. It goes
  // behind an ear before the punch, returns after the window, gets snapped at the hospital, and is
  // replaced by the one from Dean's sandwich in outro_sec_stunt_5.
  co_await dlgA(co, CR, "Awesome! Your voice got way higher! Also, your toothpick fell out.", ANIMATION_CHEER);
  co_await dlg(co, PARTNER, "Ahem. Trail dust. It's an honor, sir.");
  co_await dlgA(co, "THOMAS", "If the shrine is complete, I did summon you for a reason.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "From today, stunt students will work on the university's productions. You have fallen off things privately for long enough.");
}

// Holds two scenes in two places with the quest-complete call between them. The office finishes
// this quest, then Soundstage Four brings in Dean and starts the feud. The other outros share this
// shape, with one showQuestComplete each; the last one uses its second half as an epilogue.
Task outro_sec_stunt_1(Context& co) {
  co_await dlg(co, "THOMAS", "A graduate thesis film is shooting this week. It is called ~Hard Shoulder~, and you three will perform its stunts.");
  co_await dlgA(co, U, "Three? I only came to show Crash where the door was.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "And see where kindness gets you. The board will be watching, because the board has a question.");
  co_await dlg(co, "THOMAS", "We have an excellent program in computer effects. Why, it asks, should we also pay for one that bleeds?");
  co_await dlgA(co, PARTNER, "Computers. Pah. Show me one that's been dragged behind a horse.", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "I did that to a laptop once! Not for a movie. It was in my backpack.", ANIMATION_HAPPY);
  // This threat is why the partner takes risks. It's the reason given for wanting a real punch in
  // the next quest ("a parking space"), and the partner's "We keep the pit!" at the very end
  // answers it.
  co_await dlg(co, "THOMAS", "Fail to answer it, and the stunt major will be closed. The foam pit will become a parking space.");
  co_await dlgA(co, PARTNER, "Over my dead body, and I play a good one. We'll show that board some real falling. Right, Crash?", ANIMATION_ANGRY);
  co_await evt(co, "They bump chests. It sounds like two boxcars coupling, and a diploma slides off the wall.", "");
  co_await dlgA(co, CR, "Now I'm all fired up! Professor, can I do a flip off your desk?", ANIMATION_CHEER);
  co_await dlg(co, "THOMAS", "Please do. I dare you. I have so often wondered what I am capable of.");
  co_await dlgA(co, CR, "...Whoa. So that's what fear is.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "Soundstage Four. Leave by the door.");

  // The professor's "Leave by the door" closes the office first. The narration right after this
  // call names the new place, because no spoken line covers the walk to the soundstage.
  co_await showQuestComplete(co);

  co_await evt(co, "On Soundstage Four, a young man looks up from three monitors. On all of them, a gas station is quietly exploding.", "");
  co_await dlgA(co, "DEAN", "{YOU}, hi! And you must be our stunt major. I'm Dean, visual effects. Ignore that, it's just rendering.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "Dean! Buddy! Is that fire hot?", ANIMATION_CHEER);
  co_await dlg(co, "DEAN", "The laptop is, a little. So, you three do the action, and I blend my effects in around you.");
  co_await dlg(co, U, "That sounds almost survivable.");
  co_await dlg(co, PARTNER, "Let's see your hands, son. Mm-hm. Soft as a dinner roll. Ever been hurt in the line of duty?");
  co_await dlg(co, "DEAN", "I have a special pad for my wrist. Also, I think I'm older than you.");
  // The nickname has a job to do. The partner calls him Mousepad or "son" to his face until
  // outro_sec_stunt_6, where "It's you, Dean" marks the end of the feud. Using his name to his
  // face any sooner would spoil that.
  co_await dlgA(co, PARTNER, "A computer boy. Well, you click your little clicker, Mousepad, and stay clear of the grown-ups.", ANIMATION_ANGRY);
  co_await dlg(co, U, "{CONNECTED_CHARACTER_NAME}, we've been here one minute.");
  co_await dlgA(co, CR, "And he's already got a nickname! This is going great!", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "I've seen his kind come and go, kid. Mostly this week. It's been a long week.");
}

// Lays out the plan that the next scene breaks: a chase down the hall, a punch that misses by a
// foot, and a fall through the window on the left. The player needs to hear all three, since the
// menu in outro_sec_stunt_2 asks whether to stick to the punch, and its narration counts on left
// and right being known.
Task intro_sec_stunt_2(Context& co) {
  // The director gets role and name together here and again at the start of outro_sec_stunt_2.
  // From outro_sec_stunt_3 on, the director is talked about but has no lines, so plain "the
  // director" is enough there.
  co_await evt(co, "The director, {QUEST_CHAR_1_NAME}, is pacing a hotel hallway set with a thesis deadline and no fingernails left.", "");
  co_await dlgA(co, Q1, "Doubles! Wonderful! Turn around, please. I only need you from the back.", ANIMATION_HAPPY);
  co_await dlg(co, "DEAN", "{YOU} matches our hero. Crash can be the sidekick, and {CONNECTED_CHARACTER_NAME} has the villain's neck.");
  co_await dlg(co, PARTNER, "I've been told that.");
  co_await dlg(co, Q1, "So, first action scene. You two chase the villain down this hall. It's a metaphor for my student loans.");
  co_await dlgA(co, CR, "Do I get to hit that room service cart?", ANIMATION_HAPPY);
  co_await dlg(co, Q1, "It's there for you. Then at the far end, {YOU} punches the villain out the window.");
  co_await dlgA(co, U, "I've never punched anyone out a window. I've barely opened one.", ANIMATION_SURPRISED);
  co_await dlg(co, "DEAN", "It's a stage punch. You miss by a foot. And the window on the left is just a hole with a mattress behind it.");
  co_await dlgA(co, PARTNER, "A hole. Where's my glass?", ANIMATION_ANGRY);
  // The shards and the snowstorm turn into Dean's extra work once real glass breaks. That work is
  // also how he comes to know the shot so well that he spots the frightened hand in
  // outro_sec_stunt_5.
  co_await dlgA(co, "DEAN", "I add it afterward. Twelve thousand shards, and a snowstorm outside. No two flakes alike. I checked.", ANIMATION_HAPPY);
  // Left is the padded hole and right is real glass. Both outcomes of the punch send the partner
  // to the right, so swapping the sides here means changing both of those lines as well.
  co_await dlg(co, U, "Which leaves the window on the right. {CONNECTED_CHARACTER_NAME}'s already eyeing it.");
  co_await dlg(co, "DEAN", "That one's real. It belongs to the building. So, left.");
  co_await dlg(co, Q1, "Everybody got that? Left! Places in five!");
  co_await dlg(co, PARTNER, "Pretend punch, pretend window. Might as well stay home and pretend I came.");
}

// Films the hallway shot around one choice. The branches split at the punch, meet at the broken
// window, split again over the playback, and meet once more for Dean's exit. The shared lines in
// between have to be true for a punch that landed and for one that missed.
Task outro_sec_stunt_2(Context& co) {
  co_await evt(co, "The director, {QUEST_CHAR_1_NAME}, is down to chewing the shot list. {CONNECTED_CHARACTER_NAME} takes you for a mosey, out of Dean's hearing.", "");
  co_await dlg(co, PARTNER, "Listen close, kid. When we get to the end of that hall, you hit me. For keeps.");
  co_await dlgA(co, U, "In the face? You use that!", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "The board's going to see this. They need to know what a real jaw brings to a picture.");
  co_await dlg(co, U, "Dean said to miss by a foot.");
  co_await dlgA(co, PARTNER, "Dean's major isn't about to be a parking space.", ANIMATION_SAD);
  co_await dlg(co, Q1, "Quiet, everyone! This is my whole degree!");
  co_await dlgA(co, Q1, "And... action!", ANIMATION_CHEER);
  co_await evt(co, "You tear down the hallway. Doors fly past. Beside you, Crash meets the room service cart like an old friend.", "");
  co_await dlgA(co, CR, "Go on without me! I found waffles!", ANIMATION_CHEER);
  co_await evt(co, "At the end of the hall, the villain skids around, tucks the toothpick behind one ear, and offers you a chin.", "");
  co_await dlgA(co, PARTNER, "Make me proud.", ANIMATION_ANGRY);

  // Options are separated by "|", and the result is the zero-based place of the one picked, so the
  // first gives 0 and the second gives 1. Order matters as much as wording: swap the two, and a
  // player who asked for a stage punch would land a real one.
  const int punch = co_await showTextMenu(co, "You pull back your fist.", "Really punch {CONNECTED_CHARACTER_NAME}.|Throw a stage punch at {CONNECTED_CHARACTER_NAME}.");
  // Kept in a local because the answer is needed twice, here and again after the quest completes.
  // A coroutine's locals keep their values across waits, so it's still there. For example, the
  // second option makes punch 1 and forReal false, which plays the clean miss now and "The kid
  // went soft on me" later.
  const bool forReal = punch == 0;
  if (forReal) {
    co_await dlgA(co, U, "You asked for this! I mean that literally!", ANIMATION_ANGRY);
    co_await evt(co, "Your knuckles connect with a crack that makes the sound mixer tear off her headphones.", "");
    co_await dlgA(co, PARTNER, "Mommy! I mean, ~blast~!", ANIMATION_SURPRISED);
    // Even with a real hit, the drift to the right hints that the partner is steering. The other
    // branch shows it more openly, with a quick look over the shoulder before the leap.
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} flies backward off both feet, drifting noticeably to the right.", "");
  } else {
    co_await dlg(co, U, "Sorry. I like your face where it is.");
    co_await evt(co, "You swing through a foot of clean air. {CONNECTED_CHARACTER_NAME}'s head snaps back as if you'd used a shovel.", "");
    co_await dlgA(co, PARTNER, "Aaargh! Got to do everything myself!", ANIMATION_ANGRY);
    co_await evt(co, "The villain staggers, takes one quick look over a shoulder, and springs backward. To the right.", "");
  }

  // Both branches arrive here with the partner in the air and heading right. Neither has mentioned
  // breaking glass, so the window breaks once, in this shared line.
  co_await evt(co, "The building's own window goes out in a tremendous crash, and {CONNECTED_CHARACTER_NAME} goes with it.", "");
  co_await dlgA(co, U, "That's the real one! That's the ~real one~!", ANIMATION_SURPRISED);
  co_await dlgA(co, Q1, "Cut! Cut! Did we get it? I mean, is anyone dead?", ANIMATION_SURPRISED);

  // The quest completes whichever punch was thrown; the choice changes what people say, not the
  // progress. The call comes before anyone looks over the sill, so the partner's condition stays
  // open until afterward.
  co_await showQuestComplete(co);

  co_await evt(co, "Everyone rushes to the sill. Below it, a pair of boots sticks out of a hedge.", "");
  co_await dlgA(co, CR, "Good news! The hedge caught most of you!", ANIMATION_HAPPY);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} climbs back in, tinkling, and returns the toothpick to its post.", "");
  co_await dlg(co, PARTNER, "Well, shoot. Must have picked the wrong window. These old eyes.");
  co_await dlg(co, U, "You have perfect vision. You read my quiz answers from two rows back.");
  co_await dlgA(co, "DEAN", "You could have opened an artery! I put an arrow on the floor! It had a smiley face!", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "Never did learn to read arrows.");
  co_await dlgA(co, Q1, "Everyone, hush, and look at this playback. It's ~magnificent~. I'm going to graduate!", ANIMATION_CHEER);

  // Second use of forReal, for the reactions to the playback. The director loves the shot in both
  // cases, and Dean explains why in the first: the camera was behind the player's head, so a miss
  // would have looked the same. Neither answer pays coins.
  if (forReal) {
    co_await dlgA(co, Q1, "And that punch, {YOU}! You can see it travel all the way to the ear!", ANIMATION_LOVE);
    co_await dlgA(co, PARTNER, "Hundred percent genuine. The kid's with me. Knows there's no substitute.", ANIMATION_HAPPY);
    co_await dlgA(co, "DEAN", "The camera was behind your head. It would have looked the same, and you'd still be able to chew.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, Q1, "The impact! My whole thesis committee is going to flinch!", ANIMATION_LOVE);
    co_await dlg(co, PARTNER, "Would've been better with a fist in it. The kid went soft on me.");
    co_await dlg(co, "DEAN", "{YOU} did it right. It's nice that one thing in this shot went where it was supposed to.");
  }

  // True for both punches, since the real window broke each time and Dean's digital glass is no
  // longer needed.
  co_await dlgA(co, PARTNER, "Cheer up, Mousepad. I just saved you twelve thousand shards.", ANIMATION_HAPPY);
  co_await dlgA(co, "DEAN", "Now I have to put the snowstorm ~behind~ real glass. Piece by piece, by hand. That's my week. Excuse me.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Then go find some real snow! In my day we waited for winter!", ANIMATION_ANGRY);
  co_await evt(co, "Dean picks up his laptop and his wrist pad, and walks off the set. He closes the door very gently.", "");
  co_await dlg(co, PARTNER, "No stomach for the trade.");
  co_await dlg(co, U, "He was scared for you. So was I.");
  co_await dlg(co, PARTNER, "Civilians. It takes a professional to understand.");
  co_await dlgA(co, PARTNER, "Tell them, Crash. Real beats fake, every time. Go on.", ANIMATION_HAPPY);
  // Crash dodges the question he was just asked. The next scene opens with the partner's reply to
  // this very offer, so the two lines have to be edited together.
  co_await dlgA(co, CR, "Um. So. Does anybody want a floor waffle?", ANIMATION_SAD);
}

// Carries on the same argument on the same day. Crash takes Dean's side, gives his reasons, and
// leaves the player to choose. The choice sets the mood the partner leaves in, while the plot goes
// the same way after either answer.
Task outro_sec_stunt_3(Context& co) {
  co_await dlg(co, PARTNER, "I don't want a waffle, Crash. I want you to say I was right.");
  co_await dlgA(co, CR, "I can't, buddy. Dean was right. That window was not awesome.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Not awesome? From the man who jumped through a Ferris wheel?", ANIMATION_SURPRISED);
  co_await dlg(co, CR, "I jumped over a picnic table. It was painted green. Some really nice people put the wheel in later.");
  co_await dlgA(co, PARTNER, "But the sparks. The lady who drops her cotton candy.", ANIMATION_SAD);
  co_await dlg(co, CR, "She's math.");
  co_await dlgA(co, U, "Crash, I once watched you ride a shopping cart off the library.", ANIMATION_SURPRISED);
  // Crash's rule about sticking to the plan starts with this story. The partner ignores it by
  // getting the rockslide changed, remembers Lou at the hospital, and finally repeats the rule as
  // "How we planned it, and no improvements" in outro_sec_stunt_6.
  co_await dlgA(co, CR, "That's my own time. On a set, there's other people. I changed a jump once and didn't tell. My friend Lou was under it.", ANIMATION_SAD);
  co_await dlgA(co, CR, "He walks pretty good now. But I do it how we planned, and if a computer can take the bad part, I let it.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "I picked my ~major~ because of that jump. I brought the blanket to college.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "And all this time you were one of them. A picnic table.", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "What about you, {YOU}? Whose side of the fence are you falling off?");

  // The result is used right here and isn't kept for later scenes. 0 backs the partner. The else
  // takes anything other than 0, which for these two options means 1, Crash.
  const int side = co_await showTextMenu(co, "Who has it right?", "{CONNECTED_CHARACTER_NAME} does.|Crash does.");
  if (side == 0) {
    co_await dlg(co, U, "That shot works because it really happened. Some things are worth a risk. Sorry, Crash.");
    co_await dlgA(co, PARTNER, "There's hope for your generation yet.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "I'm going to have a word with the director. By tomorrow, that board will be able to ~smell~ the stunts.", ANIMATION_CHEER);
  } else {
    co_await dlg(co, U, "Crash does. No shot is worth picking you out of a hedge.");
    co_await dlgA(co, PARTNER, "Huh. Went through a window today, and that's the first thing that's stung.", ANIMATION_SAD);
    co_await dlg(co, U, "I'd just like you to reach the age you think you are.");
    co_await dlgA(co, PARTNER, "Save it. I've ridden alone before. All through orientation.", ANIMATION_SAD);
    // This branch gets to the director through hurt feelings, and the other through triumph, but
    // both must end with the partner going there. After the quest completes, Dean reports that
    // talk as something that happened.
    co_await dlgA(co, PARTNER, "I had the board to convince, and now I've got you, too. Fine. One good stunt ought to cover it.", ANIMATION_ANGRY);
    co_await dlgA(co, PARTNER, "Where's that director? I've got some notes on tomorrow.", ANIMATION_ANGRY);
  }

  co_await showQuestComplete(co);

  // The rain is needed later. It makes the mud that traps the player's leg in outro_sec_stunt_4,
  // and it soaks into the last boulder, which is how a prop called "fairly light" ends up cracking
  // four ribs.
  co_await evt(co, "The next day you report to the hills. It has rained all night, and Dean is waiting at the foot of a long brown slope.", "");
  co_await dlg(co, "DEAN", "Morning. This is the rockslide scene. I'd made some lovely digital boulders. One of them had lichen.");
  co_await dlg(co, U, "Why are you using the past tense?");
  co_await dlgA(co, "DEAN", "{CONNECTED_CHARACTER_NAME} talked to the director, and the director's still in love with that window.", ANIMATION_SAD);
  co_await evt(co, "He points. Along the ridge, a crane is lining up two dozen enormous gray shapes.", "");
  co_await dlg(co, "DEAN", "You three run down the hill, and we drop those on you. They're artificial, so they're fairly light.");
  co_await dlgA(co, U, "'Fairly' is carrying a lot of weight in that sentence. Beach-ball light, I hope?", ANIMATION_SURPRISED);
  co_await dlg(co, "DEAN", "Light for a boulder.");
  co_await dlgA(co, "DEAN", "Please be careful, {YOU}. All of you. I can't undo anything out here. I keep reaching for the keys.", ANIMATION_SAD);
}

// Runs the rockslide as three choices in a row: a boulder, a blocked path and a branch. Option 0
// is the right move each time and pays 5 coins, so a perfect run earns 15 and one mistake leaves
// 10. A mistake can't end the run, because Crash or the partner gets the player moving again and
// the paths rejoin.
Task inter_sec_stunt_4(Context& co) {
  co_await evt(co, "The three of you take your marks on the ridge. The mud is already trying to keep your shoes.", "");
  co_await dlgA(co, PARTNER, "Smell that? Real hill. You can't download that.", ANIMATION_HAPPY);
  co_await dlg(co, CR, "Stay by me, {YOU}. I've been under lots of stuff.");
  co_await dlg(co, "DEAN", "They're timed to land just behind you. So whatever happens, keep up your speed.");
  // This is the hint for all three menus. "No stopping" rules out "Stop short!", "no detours"
  // rules out "Go around it!", and "nothing slow" rules out "Crawl!". If an option changes, its
  // warning has to change with it.
  co_await dlg(co, "DEAN", "No stopping, no detours, nothing slow. Okay. Releasing the geology.");
  co_await evt(co, "A horn sounds. You plunge down the slope, and the ground starts to drum.", "");
  co_await dlgA(co, CR, "Here they come! Aw, they bounce!", ANIMATION_CHEER);
  co_await evt(co, "One boulder clips a stump, swerves, and comes bounding straight at you.", "");

  // Unlike the menus before it, this one passes two extra arguments and can run out of time. That
  // leaves three outcomes for two options: 0, 1, and no choice made, which ends up in the last
  // else.
  const int atTheBoulder = co_await showTextMenu(co, "Boulder incoming!", "Keep running!|Stop short!", true, 4);
  if (atTheBoulder == 0) {
    co_await evt(co, "You put your head down and sprint. It slams into the spot where you were, and sprays your back with mud.", "");
    // The reward is part of the dialogue call, with its kind and amount after the animation. It
    // belongs on the success line; on a line that the branches share, it would pay for mistakes
    // too.
    co_await dlgA(co, PARTNER, "That's the way, kid! Never let a rock see you think!", ANIMATION_HAPPY, REWARD_COINS, 5);
  } else {
    // Nested because stopping and freezing differ by just one line of narration and then share the
    // rescue. The shared lines work for both, since the player is standing still in the boulder's
    // way in each case.
    if (atTheBoulder == 1) {
      co_await evt(co, "You dig in your heels and come to a neat halt, exactly where the boulder is going.", "");
    } else {  // Time ran out.
      co_await evt(co, "You give both options a fair hearing, standing perfectly still.", "");
    }
    co_await dlgA(co, U, "I'm going to be killed by a prop.", ANIMATION_SAD);
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} hooks your collar and yanks. The boulder takes a button off your sleeve.", "");
    co_await dlgA(co, PARTNER, "Stared it right down! That's hardcore, kid. I'd have moved.", ANIMATION_CHEER);
    co_await dlgA(co, CR, "And your panic face looked so real! You're still doing it!", ANIMATION_HAPPY);
  }

  co_await evt(co, "On you go, skidding through the bends, with half a quarry at your heels.", "");
  co_await dlgA(co, CR, "Hey, one's passing us! Go, little guy!", ANIMATION_CHEER);
  co_await evt(co, "The little guy lands ahead and sticks fast, waist high, right across the path.", "");

  // Split three ways this time, since each mistake needs its own rescue. "Go around it!" gives 1
  // and sends the player sliding toward the ravine until Crash grabs the belt. Running out of time
  // drapes the player over the boulder, and both friends have to lift.
  const int atTheBlock = co_await showTextMenu(co, "The path is blocked!", "Vault over it!|Go around it!", true, 4);
  if (atTheBlock == 0) {
    co_await evt(co, "You slap your palms on top and swing your legs through without dropping a step.", "");
    co_await dlgA(co, CR, "Awesome! And you landed on the feet end!", ANIMATION_CHEER, REWARD_COINS, 5);
  } else if (atTheBlock == 1) {
    co_await evt(co, "You step off the path. There turns out to be a reason the path is where it is.", "");
    co_await dlgA(co, U, "Why am I going faster? I'm sitting down!", ANIMATION_SURPRISED);
    co_await evt(co, "You toboggan through the mud toward a ravine, until Crash leans out and reels you in by the belt.", "");
    co_await dlgA(co, CR, "Gotcha! That way's fun, but only once.", ANIMATION_HAPPY);
  } else {  // Time ran out.
    co_await evt(co, "You're still deciding when you get there. You fold over the boulder with a loud 'oof.'", "");
    co_await dlgA(co, PARTNER, "No time to hug it, kid! Crash, take a leg!", ANIMATION_SURPRISED);
    co_await evt(co, "They heave you over the top like a rolled-up carpet.", "");
    co_await dlgA(co, CR, "Special delivery! Start your legs before you land!", ANIMATION_CHEER);
  }

  // Whatever happened at the block, the player is back on the trail by now. The second load of
  // boulders keeps the chase going, so there's still a reason not to slow down for the branch.
  co_await evt(co, "Up on the ridge, the crane lets go of a second helping. The rumble doubles.", "");
  co_await dlgA(co, CR, "Tree! I know that kind! It's the hard kind!", ANIMATION_SURPRISED);
  co_await evt(co, "A thick branch hangs low over the trail, coming up fast.", "");

  // Both moves get under the branch, but sliding keeps up the speed and crawling loses it. The two
  // failures finish with the player pulled upright, because the next scene starts with everyone
  // still running.
  const int atTheBranch = co_await showTextMenu(co, "Low branch!", "Slide!|Crawl!", true, 4);
  if (atTheBranch == 0) {
    co_await evt(co, "You drop onto one hip, shoot underneath, and pop up at full speed with a leaf in your teeth.", "");
    co_await dlgA(co, PARTNER, "Prettiest slide I ever saw, kid! You even brought back a leaf!", ANIMATION_CHEER, REWARD_COINS, 5);
  } else if (atTheBranch == 1) {
    co_await evt(co, "You get down on all fours and proceed through the mud at the pace of a thoughtful baby.", "");
    co_await dlgA(co, CR, "Great crawling, buddy! Could you do it a lot more like running?", ANIMATION_SURPRISED);
    co_await evt(co, "He and {CONNECTED_CHARACTER_NAME} take an elbow each and pull you upright with a loud slurp.", "");
    co_await dlgA(co, U, "I swallowed some hill.", ANIMATION_SAD);
  } else {  // Time ran out.
    co_await evt(co, "Your face stops at the branch. Your feet go on a little farther, and then you're looking at the sky.", "");
    co_await dlgA(co, U, "Who's calling, please?", ANIMATION_SURPRISED);
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} hauls you up, eyes shining with respect.", "");
    co_await dlgA(co, PARTNER, "Didn't even put your hands up! That's the most reckless thing I ever saw. Beautiful.", ANIMATION_LOVE);
    co_await dlg(co, U, "Thanks. I felt the character would.");
  }

  // Comes after all three choices have rejoined, so each of the 27 combinations of outcomes gets
  // here. Inside a success branch, it would be skipped for a player who crawled, and the
  // requirement would stay unmarked. This scene doesn't show the quest as complete;
  // outro_sec_stunt_4 does that.
  markQuestScriptRequirementFinished();
}

// Turns the joke into a real accident, then moves to the hospital. The results of the three
// hillside menus were locals of the scene before and aren't passed along, so nothing here may
// mention how well the player ran.
Task outro_sec_stunt_4(Context& co) {
  co_await evt(co, "The slope flattens out. You can see the cameras, and Dean behind them with his hands on his head.", "");
  co_await dlgA(co, U, "Twenty more yards! I think I'm starting to enjoy this!", ANIMATION_CHEER);
  co_await evt(co, "Your next step goes into the mud up to the thigh, and stays there.", "");
  co_await dlgA(co, U, "I'm stuck. Hey! I'm really stuck!", ANIMATION_SURPRISED);
  co_await evt(co, "A shadow slides over you. They saved the biggest for last, and it's been soaking up rain all night.", "");
  co_await dlgA(co, "DEAN", "That one's too heavy! Cut! Stop it! Somebody stop it!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "{YOU}! Pull! Oh no, oh please, I can't get there!", ANIMATION_SURPRISED);
  // Crash has to be safe already, so that running back is his own choice. The player thanks him
  // for exactly that in outro_sec_stunt_5.
  co_await evt(co, "Crash is already safe at the bottom. He turns around and runs back up.", "");
  co_await dlgA(co, CR, "Trade you!", ANIMATION_CHEER);
  co_await evt(co, "His shoulder hits you so hard that you leave a boot behind. You land in the grass, clear.", "");
  co_await evt(co, "Behind you there's a thud. You wait for him to shout the good news. He doesn't.", "");
  co_await dlgA(co, U, "Crash?", ANIMATION_SAD);

  // The quest completes on an unanswered "Crash?". His injuries aren't known until Dean returns
  // from the nurses' station in the second half.
  co_await showQuestComplete(co);

  co_await evt(co, "The mud dries on you in a hospital waiting room. {CONNECTED_CHARACTER_NAME} has snapped the toothpick into very small pieces.", "");
  co_await dlgA(co, U, "It's been three hours. He's usually out by now. They keep a mug for him.", ANIMATION_SAD);
  co_await evt(co, "Dean comes back from the nurses' station.", "");
  co_await dlgA(co, "DEAN", "Four cracked ribs and a twisted ankle. It'll all heal. He woke up and asked if the boulder was okay.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "You had fake ones all ready. I'm the one who said they had to be real.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "He ~told~ me. He told me about Lou, and I went right out and changed the plan.", ANIMATION_SAD);
  co_await dlgA(co, U, "You didn't know about the rain.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "I don't know about anything. I'm twenty. I've never even met a horse.", ANIMATION_SAD);
  // The partner now argues the board's side. The next quest depends on that low point, because
  // Dean's clip is his answer to "Who needs us?"
  co_await dlgA(co, PARTNER, "The board's right. A computer can do it all, and nobody ends up in here. Who needs us?", ANIMATION_SAD);
  co_await dlg(co, "DEAN", "Get your coat. There's something I haven't shown anyone, because it's embarrassing.");
}

// Dean shows the same clip twice. The first viewing is about how good it looks, and the second is
// about what the player is thinking meanwhile, which is how its real trouble comes out. There's no
// choice to make here.
Task intro_sec_stunt_5(Context& co) {
  co_await evt(co, "Dean unlocks the university's editing bay and clears a week of noodle cups off two chairs.", "");
  // Two leads, not three: the player and the partner take these places on the real truck, while
  // Crash is on crutches.
  co_await dlg(co, "DEAN", "This is the finale. Our two leads jump off a speeding truck. I made it last month, with no people at all.");
  co_await evt(co, "A truck thunders through a golden dusk. Two figures spring from the trailer in a flawless arc, every hair rippling.", "");
  co_await dlgA(co, PARTNER, "It's perfect. Thanks. Did you want to kick me, too, while I'm sitting down?", ANIMATION_SAD);
  co_await dlg(co, "DEAN", "Watch it again. {YOU}, tell me what you're thinking about.");
  co_await evt(co, "The figures jump again, just as flawlessly.", "");
  // Laundry becomes the measure of the finale. In outro_sec_stunt_7 Dean asks about it again after
  // the finished shot, and the player's sweaty palms show that this time it worked.
  co_await dlg(co, U, "Honestly? Whether I left my laundry in the machine.");
  co_await dlgA(co, "DEAN", "Everybody says something like that. My mother made a phone call during it.", ANIMATION_SAD);
  co_await dlg(co, U, "It looks great. It's just that there's nobody home. They might as well be luggage.");
  co_await dlg(co, "DEAN", "Four hundred hours. I gave them pores. I thought maybe it was the pores.");
  // In the opening scene the professor says that stunt students will work on productions, but not
  // who asked for them. He has to stay quiet about it there for this to come as a surprise.
  co_await dlg(co, "DEAN", "So I went to Professor Hunt, and I asked him to send me the stunt students.");
  co_await dlgA(co, PARTNER, "~You~ asked for us? I called you a dinner roll!", ANIMATION_SURPRISED);
  co_await dlg(co, "DEAN", "Just my hands. I thought it was going pretty well, at that point.");
}

// Settles the feud in three steps: Dean shows what the partner gave the film, the player says how
// the two can share the work, and a sandwich toothpick seals it. The second half moves to the
// highway and brings Crash back.
Task outro_sec_stunt_5(Context& co) {
  // One frame before the window works for either punch, because both branches of the hallway scene
  // go out through the same real glass.
  co_await evt(co, "Dean pulls up the hallway scene and freezes it, one frame before the window.", "");
  co_await dlg(co, "DEAN", "I've been living in this shot, thanks to the snow. See your left hand? It's grabbing for something that isn't there.");
  co_await dlgA(co, PARTNER, "I was scared out of my mind. Can you paint that out?", ANIMATION_SAD);
  co_await dlg(co, "DEAN", "It's the best thing in the movie. My stomach drops every time.");
  co_await dlg(co, "DEAN", "I can make nearly anything. Fire, oceans, lichen. I can't make somebody who doesn't want to fall, and goes anyway.");
  co_await dlg(co, U, "So you can make it safe, and {CONNECTED_CHARACTER_NAME} can make us care.");
  co_await dlgA(co, U, "Together you'd get a shot that neither of you could get alone. And we'd all keep our ribs.", ANIMATION_HAPPY);
  co_await dlgA(co, "DEAN", "I'd like that. Here, this came with my sandwich. It has a frill on it, sorry.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Heh. A toothpick's a toothpick. All right, son. Where do you keep this truck?", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The last day of shooting dawns on an empty desert highway. Someone is coming up it on crutches, much too fast.", "");
  co_await dlgA(co, CR, "Good news! They gave me extra legs! And my X-ray's going in a textbook!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Crash, you were safe, and you came back for me. I don't know how to thank you.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "Easy! Don't hug me. I've got loads of ribs, buddy. There's only one of you.", ANIMATION_HAPPY);
  // The apology takes back "A picnic table", which the partner threw at Crash as an insult in
  // outro_sec_stunt_3.
  co_await dlgA(co, PARTNER, "It was my fault, sir. All of it. And that was a fine picnic table.", ANIMATION_SAD);
  co_await dlgA(co, CR, "It was pretty long! We're good. Sign my bandage.", ANIMATION_LOVE);
  co_await evt(co, "Dean hurries over from the director's tent with a handful of pink pages.", "");
  co_await dlg(co, "DEAN", "So, the director couldn't sleep, and there's been a rewrite.");
  co_await dlg(co, PARTNER, "With the cameras already loaded? How much of one?");
  co_await dlg(co, "DEAN", "It's only one sentence. It does have the word 'fireball' in it twice.");
}

// Checks whether the partner has really changed by offering a real explosion and having it turned
// down. The second half then gives the rules for the jump, which the player needs in the next
// scene.
Task outro_sec_stunt_6(Context& co) {
  co_await evt(co, "You all huddle over the pink pages. The new sentence is written in ketchup.", "");
  co_await dlg(co, "DEAN", "You two still jump off the truck. But now, one second later, it crashes into that old factory.");
  co_await dlg(co, U, "And the factory makes pillows?");
  co_await dlg(co, "DEAN", "Fireworks. It explodes. The director says we can blow it up for real, if our stunt expert insists.");
  co_await dlgA(co, CR, "Ooh. That's a lot of awesome. That might be too much to live through.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "A whole factory. I'd feel it on the back of my neck. They'd talk about it for fifty years.", ANIMATION_LOVE);
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}, Crash is standing right there on crutches.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "Let an old-timer dream a second, kid. Okay. I'm done.");
  // This is the bargain the rest of the story keeps: a real jump into a net, and an explosion made
  // by computer. It explains why no fire appears in outro_sec_stunt_7 until the midnight
  // screening.
  co_await dlg(co, PARTNER, "We do the jump for real, with a net, checked twice. The bang goes to the best powder man I know.");
  co_await dlg(co, "DEAN", "Oh. Sure. Do you have his number?");
  co_await dlgA(co, PARTNER, "It's you, Dean.", ANIMATION_HAPPY);
  co_await dlgA(co, "DEAN", "You know my name! I'd gotten sort of attached to Mousepad.", ANIMATION_SURPRISED);
  co_await evt(co, "They shake on it. {CONNECTED_CHARACTER_NAME} winces.", "");
  co_await dlgA(co, PARTNER, "Hopping hubcaps. What have you got in that finger?", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "That's from the clicking! Aw, I'm so happy. It hurts so much to be this happy.", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "Dean lays out the plan on the hood of a car, using a stapler as the truck.", "");
  co_await dlg(co, "DEAN", "I drive by remote control. You two stand on the trailer, up front, and you'll pass three markers.");
  co_await dlg(co, "DEAN", "First one, stay put. Middle one, stay put. You'll really want to go at the middle one.");
  // These instructions answer both menus in intro_sec_stunt_7. Staying put at the middle marker
  // and jumping at the end are worth 5 coins each. The net is in one place, which is why going
  // early would be a disaster.
  co_await dlg(co, "DEAN", "At the ~last~ marker, run to the back and jump. That's where the net is. Everywhere else is cactus.");
  co_await dlg(co, PARTNER, "Last marker. How we planned it, and no improvements. What about your fireball?");
  // The flash has to happen during the jump, because it puts light on the jumpers that the later
  // fireball will seem to cast.
  co_await dlgA(co, "DEAN", "Those light rigs flash when the truck hits, so you glow in the right places. I add the explosion after.", ANIMATION_HAPPY);
  co_await dlg(co, "DEAN", "And don't worry about my driving. That's the first time the stapler's gone off the edge.");
}

// Two choices on the moving truck, worth up to 10 coins together. The markers pass in the order
// Dean gave: first, middle, last. A wrong answer costs coins but not the stunt, since the partner
// steps in and the scene ends in midair either way.
Task intro_sec_stunt_7(Context& co) {
  co_await evt(co, "You stand on the roof of the trailer beside {CONNECTED_CHARACTER_NAME}. Below you, the empty cab starts itself.", "");
  co_await dlg(co, "DEAN", "Radio check. Cameras are rolling. Going from 'tortoise' to 'rabbit' now.");
  co_await dlgA(co, U, "This isn't so bad. It's like waiting for a bus, on the bus.", ANIMATION_HAPPY);
  co_await evt(co, "The truck finds another gear, and then several more. The first marker whips by.", "");
  co_await dlgA(co, U, "I take it back! My cheeks are touching my ears! Aren't you scared?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Petrified! Let it show, kid! It's what we're here for!", ANIMATION_CHEER);
  co_await evt(co, "The factory, which was a speck a moment ago, now has individual bricks.", "");
  co_await evt(co, "The middle marker flashes past.", "");
  co_await dlgA(co, U, "That wall's getting awfully detailed!", ANIMATION_SURPRISED);

  // The right answer is second this time, so 1 is the result that pays, where on the hill it was
  // 0. The time-limit arguments are left out, so the else stands for "Run for it now!"
  const int nerve = co_await showTextMenu(co, "You've passed the middle marker.", "Run for it now!|Stay put.");
  if (nerve == 1) {
    // The reward arguments come after the animation, so one has to be given even though this line
    // calls for no special mood. That's what ANIMATION_DEFAULT is doing here.
    co_await dlgA(co, U, "Not yet. One more marker. Knees, we've talked about this.", ANIMATION_DEFAULT, REWARD_COINS, 5);
    co_await dlgA(co, PARTNER, "Nearly there. Steady as a fence post, kid.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "You turn to bolt. {CONNECTED_CHARACTER_NAME} gets a rodeo grip on your jacket.", "");
    co_await dlgA(co, PARTNER, "Dean said the ~last~ marker! There's no net here! Listen to me, following directions!", ANIMATION_SURPRISED);
  }

  // Both answers rejoin with the two of you still on the trailer. They have to, because the last
  // marker and the run to the back edge are still to come.
  co_await evt(co, "The engine howls. The factory's shadow swallows the hood.", "");
  co_await evt(co, "And there's the last marker, with a smiley face painted on it.", "");
  co_await dlgA(co, PARTNER, "NOW! Go, go, go!", ANIMATION_CHEER);
  co_await evt(co, "You spin around and pound down the length of the trailer, the roof booming under your boots.", "");
  co_await evt(co, "The back edge rushes up. After that, there's only air.", "");

  // Timed again, now with three options. 0 is the clean jump and pays 5 coins. "Trip!" gives 1 and
  // "Stumble!" gives 2, and both share the else with running out of time, so its text can't say
  // which one happened.
  const int leap = co_await showTextMenu(co, "You're out of truck!", "Jump!|Trip!|Stumble!", true, 4);
  if (leap == 0) {
    co_await evt(co, "You hit the edge in the same stride, at the last possible second, and launch yourselves at the sky.", "");
    co_await dlgA(co, U, "I'M DOING MY OWN STUUUUUNT!", ANIMATION_SURPRISED, REWARD_COINS, 5);
  } else {  // Either slip, or no move in time.
    co_await evt(co, "One step from the edge, your toe finds the only rivet on the roof.", "");
    co_await dlgA(co, U, "Go! Jump without me!", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "Nobody else gets hurt on my picture!", ANIMATION_ANGRY);
    // The partner carries the player off the edge so that this branch also ends with both in the
    // air. The next scene has the net catch two people.
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} scoops you up around the middle and, with no truck to spare, leaps for both of you.", "");
  }
}

// Starts in midair, which fits every ending of the jump, as that result isn't passed on. From
// there it goes to the net, the midnight screening and, once the quest is complete, the
// professor's office on Monday.
Task outro_sec_stunt_7(Context& co) {
  co_await evt(co, "The truck plows into the factory. The light rigs blaze white, and for one long moment you hang in the glare.", "");
  co_await evt(co, "Then the net catches you both, bounces you twice, and rolls you into the middle.", "");
  co_await dlgA(co, U, "Am I alive? Count my legs.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Four, between us. Not a scratch. What do you know, it feels just as good.", ANIMATION_HAPPY);
  co_await dlgA(co, "DEAN", "That was lovely, thank you. Give me until midnight, and I'll nearly kill you.", ANIMATION_HAPPY);
  co_await evt(co, "At midnight you all squeeze into the editing bay and watch a progress bar creep to the end.", "");
  co_await dlg(co, "DEAN", "Okay. It's just a modest one. You may want to sit farther back.");
  // The opposite of Dean's first version, where two figures made a flawless arc. These two are
  // terrified and grabbing at each other, which is the very thing he said he couldn't make.
  co_await evt(co, "The factory erupts in a mountain of fire and rockets. Out of it tumble two tiny, terrified people, grabbing for each other.", "");
  co_await dlgA(co, CR, "NO! My friends! Oh, wait, you're here. Play it again!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I know how it ends, and my palms are soaked.", ANIMATION_SURPRISED);
  co_await dlg(co, "DEAN", "Any thoughts about laundry?");
  co_await dlgA(co, U, "Only that I'll need to do some.", ANIMATION_HAPPY);
  // The gruff act slips just as it did on meeting Crash, with the same "Oh my gosh", and the next
  // line covers it with the same "Ahem". The blanket joke needs both.
  co_await dlgA(co, PARTNER, "Oh my gosh. Oh my ~gosh~, Dean, it's so pretty, the little green ones go all ~twirly~!", ANIMATION_LOVE);
  co_await dlg(co, PARTNER, "Ahem. It'll do. Can you get that printed on a blanket?");

  co_await showQuestComplete(co);

  co_await evt(co, "On Monday you're back in Professor Hunt's office. The week's accident reports come up to his chin.", "");
  co_await dlg(co, "THOMAS", "One window, one hedge, four ribs and a hillside. My congratulations. I have known wars to do less.");
  co_await dlg(co, PARTNER, "Give it to us straight, Professor. I've buried majors before.");
  co_await dlg(co, "THOMAS", "You have not. The board saw ~Hard Shoulder~ this morning. It is a very stupid film.");
  // This answers the board's question from outro_sec_stunt_1 about why it should pay for stunts as
  // well as computer effects. The jump moved the one man who was hardest to move.
  co_await dlg(co, "THOMAS", "During the final jump, however, the treasurer screamed 'Look out' and threw himself across the provost.");
  co_await dlg(co, "THOMAS", "He has never before been moved by anything that was not a decimal. The stunt program stays.");
  // Pairs with the first scene, where the partner blamed the stairs under "Cause of fall" and got
  // a D. Taking the blame gets an A, so the two reports should stay alike in form.
  co_await dlg(co, "THOMAS", "I have also read your report on the hill. Under 'Cause,' you have written 'Me.'");
  co_await dlg(co, "THOMAS", "Concise, and accurate. I have given it an A.");
  co_await dlgA(co, "THOMAS", "Now kindly go outside and tell Crash that I can see him, and that he is to come down off my ledge.", ANIMATION_ANGRY);
  // A delayed reaction: "The stunt program stays" came several lines earlier, and the professor
  // has moved on since. "Back up a piece" is there to bridge that gap.
  co_await dlgA(co, PARTNER, "Hold on, back up a piece. The program ~stays~? Yee-haw! You hear that, kid? We keep the pit!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Celebrate on the stairs. When Crash hears, he'll come down off that ledge the fun way!", ANIMATION_HAPPY);
}

}  // namespace

// The way into these scenes from outside. The scene functions sit in an unnamed namespace, so
// other files can't call them by name, while load is declared outside it and can be reached.
void load() {
  // Each scene defined above is listed once, in story order. A new scene needs an entry here as
  // well as its function; without one, nothing hands it over and it can't be played.
  registerScenes({
      QAN_SCENE(intro_sec_stunt_1),
      QAN_SCENE(outro_sec_stunt_1),
      QAN_SCENE(intro_sec_stunt_2),
      QAN_SCENE(outro_sec_stunt_2),
      QAN_SCENE(outro_sec_stunt_3),
      QAN_SCENE(inter_sec_stunt_4),
      QAN_SCENE(outro_sec_stunt_4),
      QAN_SCENE(intro_sec_stunt_5),
      QAN_SCENE(outro_sec_stunt_5),
      QAN_SCENE(outro_sec_stunt_6),
      QAN_SCENE(intro_sec_stunt_7),
      QAN_SCENE(outro_sec_stunt_7),
  });
  // Runs after registerScenes has returned, so the whole list has been handed over by then. Keep
  // it last.
  runOpt();
}

}  // namespace scenes::sec_stunt
