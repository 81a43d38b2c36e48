// Chapter 11. The film keeps its money but loses its stuntman, until the player dares THOMAS to watch CRASH's last stunt.

#include "scenes/common.h"

namespace scenes::prim_0011_landing {
namespace {

using namespace qan;

// Plays a quest's closing scene as a coroutine: each narration or dialogue call is awaited, so the
// next line starts only when the current one has finished, and control may leave the function at
// every co_await. The other eight scenes here are built the same way and pass the story along in
// numeric order, an intro before its outro. The Context is taken by reference and the coroutine
// frame stores only that reference, so the caller must keep it alive until the Task ends. This
// scene also branches once on a player choice, and both paths rejoin before the quest completes.
Task outro_prim_0011_1(Context& co) {
  co_await evt(co, "You stand outside Bianca's trailer with Ethan and Addison. A shoe is sticking out through the wall.", "");
  // dlgA differs from dlg in taking an animation constant as its last argument. Lines meant to be
  // spoken without a chosen expression use dlg, as the next one does, so changing a line's mood
  // can mean switching the function as well as the constant.
  co_await dlgA(co, U, "One call to her father and the money's gone. What if we finish the movie very fast, before she finds her phone?", ANIMATION_SAD);
  co_await dlg(co, A, "I've sat through a lot of these. She doesn't wind down, she ferments. You have to go in and face her.");
  co_await evt(co, "There's a scream, then a crash. The whole trailer rocks on its springs.", "");
  co_await dlgA(co, E, "That was the mini-fridge, so she's out of heavy things. Good luck. I'll be with you in spirit, from the car.", ANIMATION_SAD);
  co_await evt(co, "Inside, it's snowing pillow. Bianca sits in the wreckage with her phone in her fist and silver behind her ears.", "");
  co_await dlgA(co, B, "Get out! Whatever it is, I'm not listening. Or should I say it again for the shrubbery?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Pull the money and everybody loses! The crew, Lisa, you! It's the best work you've ever done!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "It wasn't WORK! And Daddy will have you ground up and used to fill a pothole!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Are you sure? He's got a fortune in this film. If it's you or the fortune, whose side is he on?", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Mine! Obviously mine! What a disgusting question!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Call him yourself, if you're so clever. Go on. I ~dare~ you.", ANIMATION_ANGRY);

  // Options are separated by the pipe character and the result is the position of the chosen one,
  // counting from zero: begging gives 0, taking the dare gives 1. The [rings:10] prefix travels
  // inside the second option's string, and this scene does no charging itself; it only branches on
  // the index. Reordering the options without changing the test below would play the wrong branch,
  // and a pipe typed inside an option's wording would split it in two.
  const int approach = co_await showPremiumTextMenu(co, "Bianca holds out the phone.", "Beg her to leave her father out of it.|[rings:10]Take the dare. Call Anders.");
  // Only index 0 is tested, so the else branch takes every other result. With the two options
  // above that means index 1, but a third option added to the string would silently play the phone
  // call until it got a test of its own.
  if (approach == 0) {
    co_await evt(co, "You clear a space among the broken compacts and get down on your knees.", "");
    co_await dlgA(co, U, "Please, Bianca. Don't bring him into this. I'm begging you.", ANIMATION_SAD);
    co_await dlgA(co, B, "Oh! You're so much nicer at that height. Go on.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'm sorry I filmed you in secret. That was yours, and I took it. It was a rotten thing to do.", ANIMATION_SAD);
    co_await dlgA(co, B, "Yes, it... Well. Yes. Don't be sincere, it's spoiling this. Do compliments.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "You're a very striking actress.", ANIMATION_SAD);
    co_await dlgA(co, B, "'Striking' is for clocks.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You're the voice of a generation. Your pauses keep me up at night.", ANIMATION_SAD);
    co_await dlgA(co, B, "And the Ashleys?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Better than what was written. I think about them all the time. I hope they're well.", ANIMATION_SAD);
    // The threat to call must stay open here, because this branch ends with Bianca choosing not to
    // phone. Anders neither speaks nor appears on this path, so nothing after the branches may
    // assume that the player has met him.
    co_await dlgA(co, B, "Mm. That covers me. But we haven't discussed ~you~, and look, my thumb's wandering toward Daddy.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Wait! I'm... not perfect?", ANIMATION_SURPRISED);
    co_await dlgA(co, B, "There goes the area code.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'm a nobody. Okay? I'm a pathetic nobody.", ANIMATION_SAD);
    co_await dlgA(co, B, "Once more, with feeling. Isn't that what you people say?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I am a pathetic nobody, and I'm kneeling in your lip gloss.", ANIMATION_SAD);
    // This line settles the stakes for the begging path: no call is made and the secret footage
    // stays in the film. The other path reaches the same two results through Anders, which is what
    // lets one shared ending follow both.
    co_await dlgA(co, B, "There, I believed that. Fine, I won't call. Keep your scene. I suppose it's a shame to waste me.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Thank you. Really.");
    co_await dlgA(co, B, "Now get out. And send someone to clean up, it looks like a maniac lives here.", ANIMATION_ANGRY);
  } else {
    co_await evt(co, "You take the phone out of her hand and press the first name on the list.", "");
    co_await dlg(co, U, "Mr. Stone? It's {YOU}. Your star would like to throw away your investment. Can you spare a minute?");
    co_await dlgA(co, B, "You weren't supposed to ~do~ it! He picked up? On the first ring?", ANIMATION_SURPRISED);
    co_await evt(co, "He was on the lot, counting things. The door crashes open, and Anders fills it.", "");
    // The speaker is given as a string literal, as with THOMAS and DEAN further down, where the
    // regular cast uses short constants. The compiler can't catch a misspelled literal, so the
    // spelling has to match from line to line. The dialogue calls the same man Mr. Stone and
    // Daddy, so searching for the name shown in the text won't find all his lines.
    co_await dlgA(co, "ANDERS", "I have seen that footage, Bianca. It is the first return I've had on you in twenty years, and you want it ~burned~?", ANIMATION_ANGRY);
    co_await dlgA(co, B, "But Daddy, they tricked me! Those were my real feelings!", ANIMATION_SAD);
    co_await dlgA(co, "ANDERS", "Then have more of them! Your sister cries on cue, from either eye, and she has never once dented a trailer!", ANIMATION_ANGRY);
    co_await dlgA(co, B, "You said I was good in it, though. Just now. Sort of.", ANIMATION_SAD);
    co_await dlgA(co, "ANDERS", "I said you were usable. Desiree has a Laurelle. You have a scene, and somebody had to steal it from you.", ANIMATION_ANGRY);
    co_await dlgA(co, "ANDERS", "The footage stays. You will finish this picture, and you will give {YOU} no further trouble. Is that clear?", ANIMATION_ANGRY);
    co_await dlgA(co, B, "Yes, Daddy.", ANIMATION_SAD);
    co_await evt(co, "He storms out. You've won completely. A feather settles on Bianca's head, and she lets it.", "");
    co_await dlgA(co, U, "Bianca, I didn't know he'd be so...", ANIMATION_SAD);
    co_await dlgA(co, B, "Shut up, {YOU}. He's just tired. Shut ~up~.", ANIMATION_ANGRY);
  }

  // Both branches arrive here, so completion is written once and can't be skipped by either
  // choice. Each of the six outro scenes makes this call exactly once and the three intros don't
  // make it at all. It sits before the end on purpose of order: what follows is an epilogue that
  // leads into the next quest.
  co_await showQuestComplete(co);

  // From here on the text has to be true for both choices. It says only that the film is still
  // funded, and the choice itself is held in a local variable that disappears with the coroutine,
  // so later scenes can't ask which path was taken.
  co_await evt(co, "You walk back onto the set, picking feathers off your sleeves, with the film still funded.", "");
  co_await dlgA(co, E, "You're alive! Dean's still perfecting the explosions for the last shot. He says they lack closure.", ANIMATION_HAPPY);
  co_await dlg(co, U, "That leaves one little stunt we can do today. A tree falls, and a mutant rolls out of the way.");
  co_await dlgA(co, E, "Crash could do that in his sleep. I believe it's how he gets out of bed.", ANIMATION_HAPPY);
}

// There is no matching intro for this quest, so the opening lines have to set the place and the
// problem themselves. The scene falls into two halves around the completion call: the accident on
// set, then the talk with Crash that gives the next quest its goal.
Task outro_prim_0011_2(Context& co) {
  co_await evt(co, "The crew winches a thirty-foot fake oak into place. An empty mutant suit waits on a chair.", "");
  co_await dlg(co, A, "That's a lot of tree. And isn't Crash usually here by now? I keep checking the sky.");
  co_await evt(co, "Your phone buzzes. 'Hi buddy. I am done doing stunts. Sorry. Best regards, Crash.'", "");
  co_await dlgA(co, U, "He quit. He quit ~stunts~. There isn't one exclamation point in this.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "'Best regards'? Oh, no. Somebody's gotten to him.", ANIMATION_SAD);
  co_await dlg(co, U, "I'll find him after this shot. For now, call the stunt program and borrow a student.");
  // The missing stunt program is planted here as a passing remark, along with the two departments
  // of mime. The player throws the same count back when Crash tells of his rejection, and the
  // program becomes the demand in the next two scenes, so these facts need to stay in agreement.
  co_await dlg(co, A, "There isn't one. Velmora has two departments of mime, but it doesn't teach stunts.");
  co_await dlgA(co, B, "Excuse me. I've been bolted into this face since seven, and I was promised a mutant to push.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "We don't have a stuntman, Bianca.", ANIMATION_SAD);
  co_await dlgA(co, B, "Then get one! I came back to this film, and I am not doing this scene on some other, ~second~ day!", ANIMATION_ANGRY);
  co_await dlg(co, A, "I'll do it. It's one roll, and the fire queen's off until Thursday.");
  co_await dlgA(co, U, "Addison, no. It's a fake tree, but it's really heavy fake.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "I took tumbling as a kid, and I want this movie finished. Zip me up.", ANIMATION_HAPPY);
  // This sets the timing that the accident is measured against: a shove on two leaves one beat to
  // be clear by three. In the lines that follow, Bianca freezes at two and shoves a second late,
  // which uses up exactly that beat, so the tree catches an arm. Changing the count here means
  // changing the narration and Bianca's later excuse about counting too.
  co_await dlg(co, U, "Okay. Bianca, you shove her on 'two,' so she's clear by 'three.' It has to be on 'two.'");
  co_await dlg(co, B, "I've been pushing Addison around for years. I think I can manage.");
  co_await evt(co, "The cameras roll. One. The rope lets go. Two. Bianca looks up at all that tree, and freezes.", "");
  co_await dlgA(co, A, "Bianca? That's two. Bianca, that was ~two~!", ANIMATION_SURPRISED);
  co_await evt(co, "Bianca shoves. Addison hits the ground a second late and rolls as hard as she can.", "");
  co_await evt(co, "The oak comes down on her arm.", "");
  co_await dlgA(co, U, "ADDISON! Get it off her! Everybody, lift!", ANIMATION_SURPRISED);
  co_await evt(co, "It takes the whole crew. When you peel off the mutant mask, Addison is trying very hard to smile.", "");
  co_await dlgA(co, A, "I'm fine. It's only the arm. Please don't cut the sleeve, it's a rental.", ANIMATION_SAD);
  co_await dlgA(co, B, "I didn't mean... It was so tall. Is she... Somebody should have counted louder!", ANIMATION_SAD);
  co_await dlgA(co, U, "Somebody should have said no, and it was me. Lean on me, Addison. We're going to the nurse.", ANIMATION_SAD);

  // The quest is finished while Addison's injury is still unresolved. The nurse's verdict is
  // therefore the first line of the epilogue, and the player can then use the injury as an
  // argument with Crash and, one scene later, with the professor.
  co_await showQuestComplete(co);

  co_await evt(co, "The nurse says it's a bad sprain. You leave Addison redesigning her sling and go looking for Crash.", "");
  co_await evt(co, "You spot him running across the library roof. He hops to the gym, then the chapel, in the gloomiest way possible.", "");
  co_await dlgA(co, U, "Crash! I thought you were done with stunts!", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "This is just a walk. I'm clearing my head.", ANIMATION_SAD);
  co_await evt(co, "He slides down a drainpipe and lands beside you without so much as a 'whee.'", "");
  co_await dlgA(co, U, "Addison took your fall today, and she hurt her arm. What's going on?", ANIMATION_SAD);
  co_await dlgA(co, CR, "Aw, no. See? I wreck stuff now even when I stay home.", ANIMATION_SAD);
  co_await dlgA(co, CR, "That thinking thing won't turn off. You guys all ~are~ something. I'm just a guy who does dumb things.", ANIMATION_SAD);
  co_await dlgA(co, U, "Dumb? I just saw what happens when anybody else tries it! Who told you that?", ANIMATION_ANGRY);
  co_await dlg(co, CR, "Nobody. I applied here once, you know. I wrote an essay. I delivered it through the skylight.");
  co_await dlgA(co, U, "You ~applied~? You never said! What happened?", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "Professor Hunt said there's no room at Velmora for a stunt program. He said falling isn't a subject.", ANIMATION_SAD);
  co_await dlgA(co, U, "No room? There are TWO departments of mime! They don't even use the furniture!", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "It's okay. I just sort of kept hanging around. You can hear most of the lectures from the roof.", ANIMATION_SAD);
  co_await dlgA(co, U, "That's why you're always up there? You've been going to ~class~?", ANIMATION_ANGRY);
  co_await dlg(co, CR, "I've got perfect attendance.");
  co_await dlgA(co, U, "Right. That does it. I'm going to fix this, Crash. You're getting a chair, indoors, like everybody else.", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "Buddy, don't! You're on your last chance! He'll do the eyebrow!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Let him. He's only got two.", ANIMATION_ANGRY);
  // The promise of backup is what brings two extra characters into the next scene, which opens
  // with them already marching behind the player.
  co_await dlgA(co, U, "And I'm bringing backup.", ANIMATION_ANGRY);
}

// Intro half of a pair: it stops as the three step through the door, and the outro of the same
// number picks up inside the office. The two companions appear in the narration as
// {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME}, so their names aren't fixed in the script. The text
// avoids he or she for them, and new lines should do the same to suit whichever names are filled
// in.
Task intro_prim_0011_3(Context& co) {
  co_await evt(co, "You march across the quad with {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} in a column behind you. It's a short column.", "");
  co_await dlgA(co, U, "What do we want?", ANIMATION_ANGRY);
  co_await dlgA(co, Q1, "A stunt program!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Why do we want it?", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "For Crash! And for everyone who ever went through a window so somebody famous didn't have to!", ANIMATION_CHEER);
  co_await dlgA(co, U, "And HOW are we going to get it?", ANIMATION_ANGRY);
  co_await evt(co, "The column marches several steps in silence.", "");
  co_await dlg(co, Q1, "We were sort of hoping you'd shout that one.");
  co_await dlgA(co, U, "By going in there and not leaving! It worked for the tank!", ANIMATION_ANGRY);
  co_await evt(co, "You halt at Professor Hunt's door. The card on it says OFFICE HOURS, and under that, WHY?", "");
  co_await dlgA(co, Q2, "Is it colder here? I think the cold is coming from under the door.", ANIMATION_SAD);
  co_await dlgA(co, U, "Listen to me. He's going to use long words. He may bring up your midterms. Some of us will cry.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "But Crash would jump off a building for any of us. He's done it for less! This is war!", ANIMATION_ANGRY);
  co_await dlgA(co, Q1, "War! Do we knock?", ANIMATION_CHEER);
  co_await dlgA(co, U, "Of course we knock, I'm on probation!", ANIMATION_ANGRY);
  co_await evt(co, "You knock, ferociously, and the three of you step inside.", "");
}

// The argument runs in three steps: a refusal, a menu for the parting shot, and a shared
// acceptance. Everything that later scenes rely on, namely the dare, the train fall and the name
// Gus, is said before the menu, so that each of the three choices leaves the same facts
// established.
Task outro_prim_0011_3(Context& co) {
  co_await evt(co, "Professor Hunt hears your demand without looking up from the essay he's wounding.", "");
  // The speaker id is THOMAS while narration and dialogue call him Hunt or Professor Hunt. Both
  // forms mean one character, so renaming him would touch the ids and the text separately.
  co_await dlgA(co, "THOMAS", "No. You are on probation, {YOU}. You may not found a department. You may barely use the library.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "A student got hurt today because nobody here is taught how to fall!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "A student was hurt because you dropped a tree on her. Leave my office, and take the chorus.", ANIMATION_ANGRY);
  co_await dlgA(co, Q1, "We're not going anywhere. I brought a sandwich.", ANIMATION_ANGRY);
  // The joke about legs giving out is paid off after completion, when the other two carry
  // {QUEST_CHAR_2_NAME} outside. The sandwich in the line before returns as well, in Hunt's order
  // to leave.
  co_await dlgA(co, Q2, "And my legs have stopped working, so I'm staying too!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "This is a school of the arts. Your friend's discipline is practiced equally well by a dropped piano.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You won your Laurelle for ~The Quiet Arithmetic~. You fall off a train in it. Was that you?", ANIMATION_ANGRY);
  // Gus has to be named here, ahead of the menu. Only the third choice mentions him again in this
  // scene, yet the final outro has Hunt admit to taking a prize for another man's fall and go off
  // to write to Gus. A player who picks either of the other choices knows the name from this line
  // alone.
  co_await dlgA(co, "THOMAS", "That was a man named Gus.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "And I fail to see what he has to do with it.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Then come and see! We film our last scene tomorrow. Watch Crash work, and tell me it isn't art. I dare you.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "You ~dare~ me. How bracing. Have you finished?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "No. There's one more thing.", ANIMATION_ANGRY);

  // A plain menu, with none of its options carrying a bracketed prefix. The result counts from
  // zero in the order written: the polite farewell is 0, the insult is 1 and the compliment is 2.
  // The first two are tested by number and the last is reached through else, so a fourth option
  // would land in the compliment branch unless it were given a test.
  const int partingWords = co_await showTextMenu(co, "Your parting words:", "Have a lovely afternoon.|You're a terrible teacher.|You're cute when you're angry.");
  if (partingWords == 0) {
    co_await dlgA(co, "THOMAS", "That is your closer? You storm my office, you raise an army, and you end on ~the afternoon~?", ANIMATION_ANGRY);
    co_await dlg(co, U, "I can think you're wrong and still hope it goes well. It's called manners. That's a nice tie.");
    co_await evt(co, "Hunt opens his mouth and finds nothing loaded. He sits there, stunned, with one hand on the tie.", "");
  } else if (partingWords == 1) {
    co_await dlgA(co, U, "You shut out stunt people because they get their clothes dirty. And you've never been fair to me!", ANIMATION_ANGRY);
    co_await dlgA(co, "THOMAS", "I have been scrupulously fair to you. I have the invoice for the house.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "And Crash? Did you even read his essay?", ANIMATION_ANGRY);
    // Each branch needs to leave Hunt off balance, because his surrender after the branches begins
    // with "Very well" and gives no reason. Here he half admits to discrimination; in the polite
    // branch he is lost for words, and in the compliment branch he concedes a small point.
    co_await dlgA(co, "THOMAS", "It had glass in it. It is... conceivable that I have discriminated against stunt people.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "THOMAS", "Flattery, from a child's first book of tactics. Did you suppose I would blush and hand you a building?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "It wasn't a tactic! It just fell out! I was going to say something about justice!", ANIMATION_SURPRISED);
    co_await dlgA(co, "THOMAS", "Then I suggest we both proceed as though you had.", ANIMATION_ANGRY);
    co_await dlg(co, U, "Gladly. So, about justice. Did anyone thank Gus?");
    co_await dlgA(co, "THOMAS", "The orchestra was playing me off. You have a point. It is a small one, and I resent it.", ANIMATION_ANGRY);
  }

  // The branches meet again here. Nothing records the chosen words, so his terms, and all that
  // follows in the later scenes, refer only to the stunt and the dare.
  co_await dlgA(co, "THOMAS", "Very well. I will attend your stunt.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You will?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "I expect to be astonished. I was last astonished at the age of twelve, so pace yourselves.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "If I am merely entertained, you will never raise the subject again.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Now get out, all of you, before that sandwich is unwrapped.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "You and {QUEST_CHAR_1_NAME} make it to the front steps, carrying {QUEST_CHAR_2_NAME} between you.", "");
  co_await dlgA(co, Q1, "We did it! We yelled at Professor Hunt and we still go here!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "He called us a chorus! He noticed there were two of us!", ANIMATION_CHEER);
  co_await dlgA(co, U, "You were magnificent. I've never seen anyone tremble so firmly.", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "Crash must be so excited about tomorrow. What did he say when you asked him?", ANIMATION_HAPPY);
  co_await dlg(co, U, "Hm.");
  co_await dlgA(co, Q2, "{YOU}. You did ask him. He did un-quit.", ANIMATION_SURPRISED);
  // This admission supplies the goal of the next quest: Hunt has agreed to come, but Crash has not
  // been asked. It explains why the following intro can open with the player looking for Ethan.
  co_await dlgA(co, U, "I've been doing things in order of how angry I was. Making sure he shows up is next.", ANIMATION_SAD);
  co_await dlg(co, Q1, "So you've bet everything on a stuntman who's sworn off stunts.");
  co_await dlg(co, U, "Yes. I need a professional. Has anybody seen Ethan?");
}

Task intro_prim_0011_4(Context& co) {
  // The gas lamp on the roof is more than scenery. It must be there when the building blows up,
  // since Dean remarks that it is still lit, and the player later gives it to Crash as a roommate.
  // Dropping it here would leave both later lines without a source.
  co_await evt(co, "You find Ethan admiring the last set: five stories of bombed-out office block, with the gas lamp perched on top.", "");
  co_await dlgA(co, E, "Look at her. Every bullet hole drilled by hand. It took two weeks to make something this destroyed.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's beautiful. Ethan, about tomorrow...");
  co_await dlgA(co, E, "Tomorrow we ~wrap~! One stunt, and I can stop sleeping with a calculator. I've ordered a cake.", ANIMATION_CHEER);
  co_await dlgA(co, U, "Can you freeze a cake? Crash has cold feet.", ANIMATION_SAD);
  co_await dlgA(co, E, "Crash? His feet are usually on fire. How cold?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "He's quit for life. Also, I dared Hunt to come and watch him.", ANIMATION_SAD);
  co_await dlg(co, E, "You sold a performance you don't have, to a buyer who hates you.");
  co_await dlgA(co, U, "I know. I'm sorry.", ANIMATION_SAD);
  co_await dlgA(co, E, "Sorry? I've never been so proud. Come on, I'll help you close.", ANIMATION_HAPPY);
}

// Ethan's offer at the end of the intro leads straight into this scene, so he is present without
// an entrance. The sales pitch has to fail first: billing and a bigger ramp get nowhere, and the
// player's talk about fear of letting friends down is what turns Crash around.
Task outro_prim_0011_4(Context& co) {
  co_await evt(co, "Crash is in his trailer, hanging from the ceiling by his knees. He has a necktie on. It's covering his face.", "");
  co_await dlg(co, CR, "Welcome to Crash. Please hold. I'm retired, so I'm practicing for a safe job in an office.");
  co_await dlg(co, E, "Doing what?");
  co_await dlgA(co, CR, "Stapling, I think. And saying it's almost Friday. You can't lose a house stapling.", ANIMATION_SAD);
  co_await dlgA(co, U, "Crash, Hunt's coming to judge the last stunt. If he's impressed, there could be a real stunt program!", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "That's real nice, buddy. I hope they find somebody. I can staple the flyers.", ANIMATION_SAD);
  co_await dlgA(co, E, "I can get you top billing. I can get you a bigger ramp. {YOU}, he isn't even swinging. I've got nothing.", ANIMATION_SAD);
  co_await dlg(co, U, "You aren't scared of that roof, are you? You've never been scared of a roof in your life.");
  co_await dlg(co, U, "You're scared of letting us down. You think you'll climb out of the wreck and see tank faces.");
  co_await dlgA(co, CR, "I see them whenever I close my eyes. You looked so small, buddy. You were holding a doorknob.", ANIMATION_SAD);
  co_await dlg(co, U, "And I got over it. Miss the jump, and I'll still be glad you came. Only quitting lets me down.");
  // Crash works the choice through like a sum: trying might let his friends down, while stapling
  // does so for certain at this moment. His return follows from that comparison, so the player's
  // previous line, which says only quitting lets them down, must come before it.
  co_await dlgA(co, CR, "Wait. So if I try, I ~might~ let you down. But if I staple, I'm doing it right now?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Right now. In a tie.");
  co_await evt(co, "Crash hangs very still. Then he lets go, flips twice in a space that barely allows for once, and lands on his feet.", "");
  co_await dlgA(co, CR, "Nobody lets my friends down! Not even me! Cancel my meetings and get me a MOTORCYCLE!", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "Back on set, Dean is waiting for you with a clipboard and an apologetic look.", "");
  // This shopping list is the prop list for the next outro: the fuse is lit there, eight swords
  // swing on chains, and Crash ends up hanging from the rope ladder. The items and the number
  // eight have to be kept the same in both scenes.
  co_await dlg(co, "DEAN", "We're a little short for tomorrow. I need a mile of fuse, eight giant swords and a rope ladder.");
  co_await dlgA(co, U, "Didn't we already buy a mile of fuse?", ANIMATION_SURPRISED);
  co_await dlg(co, "DEAN", "I had to make sure it worked. It did. Could I have some more money from the budget?");
  // The brakes ordered here matter in the stunt, where Crash touches them to wait for the late
  // helicopter. His five checks in the next line show the new caution that Hunt later praises as a
  // pause.
  co_await dlg(co, U, "I'll find it. And add new brakes for the motorcycle. Get two sets.");
  co_await dlgA(co, "DEAN", "Crash already asked. He's checked them five times. He made me watch.", ANIMATION_HAPPY);
}

// Again a quest without an intro, so the first line places the scene: last day, sunset, five
// stories up, matching the height given when the set was introduced. Dean's countdown is woven
// between narration lines, and the order of those awaited calls is what makes the timing readable.
Task outro_prim_0011_5(Context& co) {
  co_await evt(co, "Sunset, on the last day. Five stories up, Crash sits on a motorcycle, with his necktie knotted around his helmet.", "");
  co_await dlg(co, U, "We only have the one building, so it's one take. The cameras are ON. I checked. Ready, Crash?");
  co_await dlgA(co, CR, "I thought about it first, buddy! And I still want to!", ANIMATION_CHEER);
  co_await evt(co, "The engine howls. He tears across the roof as eight huge swords come swinging down on chains.", "");
  co_await dlg(co, "DEAN", "Fuse is lit. Ten seconds. It's a fairly firm ten.");
  // The eight swords are all accounted for: he ducks one and slips between two, which makes three,
  // and goes under the remaining five. The last of those trims the necktie that the opening line
  // put around his helmet. A different number of swords would need this line reworked.
  co_await evt(co, "He ducks one blade, slips between two more, and lays the bike flat under the rest. The last one trims the tie.", "");
  co_await dlg(co, "DEAN", "Five. Four.");
  // Dean has just said four, and his next number is two. The missing three falls within this one
  // second of waiting, so the narration stands in for part of the count. Adding a spoken "three"
  // would either lengthen the pause or contradict it.
  co_await evt(co, "The helicopter is late. Crash sees it, touches the brakes, and waits one whole, horrible second.", "");
  co_await dlgA(co, "DEAN", "Two. I'd go now, personally. One.", ANIMATION_SURPRISED);
  co_await evt(co, "He opens the throttle, stands up on the seat, and leaps off the edge into nothing at all.", "");
  co_await evt(co, "The roof explodes behind him in a vast rose of orange and purple. It is, unmistakably, wistful.", "");
  co_await dlgA(co, U, "I can't see him. Dean, I can't see him!", ANIMATION_SURPRISED);
  co_await evt(co, "The helicopter climbs out of the smoke. From the last rung of its rope ladder, by one hand, hangs Crash.", "");
  co_await dlgA(co, CR, "GOOD NEWS! IT'S JUST REGULAR GOOD NEWS!", ANIMATION_CHEER);
  co_await dlgA(co, "DEAN", "Huh. I put a dozen charges right under that lamp, and it's still lit.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "He did it! He DID it! That's a wrap on ~Clash at Sunset~!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "In the middle of the hugging, someone taps you on the shoulder, exactly once.", "");
  // The tap and request come after completion and serve as the lead-in to the last quest, whose
  // intro begins with Hunt taking the player aside.
  co_await dlg(co, "THOMAS", "When you have finished being embraced, I would like a word. Alone.");
}

// Ends in the middle of Hunt's sentence on purpose of staging: his answer trails off here, and the
// outro of the same number resumes it with a line that begins with an ellipsis. The two halves
// form one sentence across two scenes, so neither can be reworded alone.
Task intro_prim_0011_6(Context& co) {
  co_await evt(co, "Hunt leads you behind what's left of the building. Ash drifts down on his shoulders, and he doesn't brush it off.", "");
  co_await dlgA(co, "THOMAS", "That was the loudest, least necessary thing I have ever witnessed. Why were there swords?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Don't you hide behind the swords! I saw you when he jumped. You grabbed the script supervisor!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "She appeared to be unsteady.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You're always telling us to risk everything for the work. He's the only one here who does! Yes or no, Professor?", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Since you insist on having it shouted over a fire, {YOU}, my answer is...", ANIMATION_ANGRY);
}

Task outro_prim_0011_6(Context& co) {
  co_await evt(co, "The eyebrow climbs, trembles at the summit, and slowly comes back down.", "");
  co_await dlg(co, "THOMAS", "...that I accepted a prize for another man's fall, and then declared that falling was not a subject.");
  co_await dlgA(co, "THOMAS", "You pointed out a hypocrisy. I have spent a night looking for a better word, and there isn't one.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "Velmora will have a stunt program. You will be responsible for it, down to the last bandage.");
  co_await dlgA(co, U, "Yes! Thank you! So you ~were~ astonished.", ANIMATION_CHEER);
  co_await dlg(co, "THOMAS", "The riding was skill, and the leap was courage. But he waited for the helicopter, with a fuse burning under him.");
  co_await dlg(co, "THOMAS", "I have tried for years to teach actors a pause like that. You may tell him it was adequate.");
  co_await dlgA(co, U, "I'll make sure he's sitting down. Would you like some cake?", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "I would not. I have a letter to write to a man named Gus.");

  // Writes the fame value as the fixed string "11" rather than adding to what was there, so
  // running this scene again gives 11 again and not 12. It is a plain call with no co_await,
  // placed ahead of the completion call so that the new value is already set when completion is
  // shown. This is the only game property the chapter writes itself.
  setGameProperty("FAME_TRACKER", "NUM_FAME", "11");
  co_await showQuestComplete(co);

  co_await evt(co, "That night you climb to the library roof, with the gas lamp under one arm. Crash is in his usual spot by the skylight.", "");
  co_await dlgA(co, CR, "Hi, buddy. You don't have to say it. It was still a really good jump.", ANIMATION_HAPPY);
  co_await dlg(co, U, "He said you were adequate.");
  // The "A-WORD" is "adequate", which Hunt allowed the player to pass on before the completion
  // call. The joke needs that exact word in Hunt's line, in the player's report and in this
  // reply's initial.
  co_await dlgA(co, CR, "He said the A-WORD? About ME?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "There's going to be a stunt program, Crash. And it needs a first student, if you want to join.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "I'd go in the room? With the chairs? I've only ever seen the tops of everybody.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You could raise your hand, and someone would see it.");
  co_await dlgA(co, CR, "I've had a question since last spring. Oh, no. My eyes are doing a stunt.", ANIMATION_SAD);
  co_await dlgA(co, U, "Here, have the lamp. A tank and an explosion, and it still won't quit. You two should be roommates.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "I love him! But where will we live? The dorms all have a picture of me with a line through it.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Leave that to me. I'm going to build you something special.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "Can the front door be on the third floor?", ANIMATION_CHEER);
  co_await dlgA(co, U, "Where else would it be?", ANIMATION_HAPPY);
  // These last two narration lines only tell the player what comes next. They are text like any
  // other line, and the scene makes no call here to add Crash or to start the building.
  co_await evt(co, "Congratulations! Crash will soon be able to join your Entourage.", "");
  co_await evt(co, "First he needs a place to land. Build a ~Stunt Dorm~ for the next quest!", "");
}

}  // namespace

// The one function outside the unnamed namespace, and so the only name here that other source
// files can link to. The scenes themselves have internal linkage and are reached through the list
// registered below. A new scene must be added to that list as well as written, since nothing else
// in this file refers to it.
void load() {
  registerScenes({
      QAN_SCENE(outro_prim_0011_1),
      QAN_SCENE(outro_prim_0011_2),
      QAN_SCENE(intro_prim_0011_3),
      QAN_SCENE(outro_prim_0011_3),
      QAN_SCENE(intro_prim_0011_4),
      QAN_SCENE(outro_prim_0011_4),
      QAN_SCENE(outro_prim_0011_5),
      QAN_SCENE(intro_prim_0011_6),
      QAN_SCENE(outro_prim_0011_6),
  });
  // Names YOU, the same token that the dialogue writes in braces as {YOU}, so the two spellings
  // need to stay alike. It comes after the registration and before runOpt, and that order should
  // be kept when either call is changed.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0011_landing
