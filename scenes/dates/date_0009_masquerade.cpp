// First date with THOMAS. The player follows him to a charity masquerade, where he falls for a stranger in a mask
// and then makes the mistake of untying it.

#include "scenes/common.h"

namespace scenes::date_0009_masquerade {
namespace {

using namespace qan;

// Plays the classroom prologue. Its first two menus only swap a few lines before the branches
// rejoin, while the third decides whether the requirement call at the end is reached. A coroutine
// keeps a reference parameter as a reference, so the Context behind co has to outlive each
// suspension of the scene.
Task inter_preview(Context& co) {
  co_await evt(co, "Professor Hunt freezes the projector on two beautiful people kissing in an airport.", "");
  // The speaker id stays THOMAS even while the narration and the other characters call him Hunt or
  // Professor. Keep the id as it is when editing how he is addressed, because the two are
  // independent. The obstacle he asks for in this speech pays off on the balcony and in the
  // quarrel, so the word has to survive edits here.
  co_await dlgA(co, "THOMAS", "The romantic comedy. It used to concern two intelligent adults with an excellent reason to stay apart.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Now it concerns two haircuts. Where is the ~obstacle~? These people have overcome a gate change.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Psst. Addison. Do you think anyone could actually date him?");
  co_await dlg(co, A, "And live?");
  co_await dlg(co, U, "He has a lot of opinions about kissing. He must have gotten them somewhere.");
  co_await dlg(co, A, "I don't know, that tie eats dinner over the sink. It's a gorgeous tie, but it's so alone.");
  co_await evt(co, "Down front, Hunt turns back his cuffs to erase the board. You lose your place in your notes.", "");
  co_await dlg(co, U, "Everybody has a type, though.");
  co_await dlg(co, A, "Ooh, okay, who? Who walks through that door and makes Hunt drop his chalk?");

  const int hisType = co_await showTextMenu(co, "What's Hunt's type?", "Someone fictional, with subtitles.|Someone a lot like me, I hope.");
  if (hisType == 0) {
    co_await dlg(co, A, "Yes! In black and white, staring at a lake. They'd be so happy, and you'd never be able to tell.");
  } else {
    co_await dlgA(co, A, "You ~hope~? {YOU}! You have a thing for ~Hunt~?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "A small thing. It flares up when he does the cuffs.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "He can't stand you! He wrote 'Why?' on your last paper, next to your name!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "So he's curious about me.");
    co_await dlg(co, A, "Oh, honey. Let me show you what dating him would be like, while there's still time to save you.");
  }

  // Both answers to the menu meet here, so this line has to follow from Addison's lake joke as
  // well as from her offer to show what dating him would be like. The choice is held in a local
  // and is not consulted again.
  co_await dlg(co, A, "Here, this is Hunt on his anniversary. Wait, I need the eyebrow.");
  co_await evt(co, "She hoists one eyebrow with a fingertip and drops her voice an octave.", "");
  co_await dlg(co, A, "'I have received your kiss, darling. It started late and sagged in the middle. C-minus. Resubmit.'");
  co_await evt(co, "You laugh. It's a big one, and the lecture hall was designed to carry sound.", "");
  co_await dlgA(co, "THOMAS", "{YOU}. I have just said the words 'the death of an art form.'", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Do share the joke. I have waited all term for you to contribute something.", ANIMATION_ANGRY);
  // The cough excuse is a running thread: Thomas complains about it to the masked stranger, and it
  // is the first thing mentioned once the mask is off. Changing the excuse here means changing it
  // in the third and fifth outros too.
  co_await dlgA(co, U, "Sorry, Professor! It was a cough! It went the wrong way!", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Then kindly perish more quietly.", ANIMATION_ANGRY);
  co_await evt(co, "He spends the rest of the hour dismantling the airport. At last, the bell rings.", "");
  co_await dlgA(co, "THOMAS", "Class dismissed. The cough will remain.", ANIMATION_ANGRY);
  co_await dlg(co, A, "Good luck! If you don't come out, I'll make you something beautiful to be buried in.");
  co_await evt(co, "You stand at his desk. He goes on grading, to let you ripen.", "");
  // The ticket has to be seen before the menu about the ball, since that question makes no sense
  // without it. Thomas also cites it in the fifth outro as proof that the meeting was planned.
  co_await evt(co, "A gilt-edged ticket pokes out from under the essays: ~Masquerade Ball, for the Film Rescue Fund. Admit one.~", "");
  co_await dlg(co, U, "You're going to a masquerade tonight?");

  // Either remark earns a different retort, and then both paths continue with the plus-one
  // question. The pen and the glare are placed ahead of the branch because they fit both answers.
  const int remark = co_await showTextMenu(co, "What do you say about the ball?", "That sounds like fun.|That sounds romantic.");
  co_await evt(co, "The red pen stops. His glare comes up slowly, like a periscope.", "");
  if (remark == 0) {
    co_await dlgA(co, "THOMAS", "It is an obligation with shrimp. The whole industry attends, and there is not a conversation in it.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "THOMAS", "Only the deluded would look for love in a room where everyone has agreed to hide.", ANIMATION_ANGRY);
  }

  co_await dlg(co, U, "So who's the lucky plus-one?");
  // These times govern the second outro: arrival at seven and a car at seven-thirty. The countdown
  // at the bar and the joke about the circling car are worked out from them, so the figures have
  // to move together.
  co_await dlg(co, "THOMAS", "My checkbook. We arrive at seven, we make our donation, and my car collects us at seven-thirty.");
  co_await dlg(co, U, "Half an hour? What if you meet somebody?");
  co_await dlgA(co, "THOMAS", "I have met people. Now, if you ever disrupt my class again, you will finish the term from the shrubbery.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Yes, Professor. It won't happen again.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "It will. Get out.", ANIMATION_ANGRY);
  co_await evt(co, "Out in the hall, you look up the ball on your phone. Purely as a supporter of film rescue.", "");
  co_await dlgA(co, U, "There are still tickets! 'Masks to be worn at all times.'", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Half an hour with him, and he wouldn't know he's supposed to be annoyed...");

  // Position 0 is the ticket and position 1 is staying home. Staying home plays one line and lets
  // the coroutine run off its end, without returning to the menu and without marking the
  // requirement.
  const int decision = co_await showTextMenu(co, "Go to the masquerade?", "Buy a ticket.|Stay home.");
  if (decision == 0) {
    // This is a plain call with no co_await, so the scene does not suspend on it. It sits inside
    // the accepting branch on purpose: moved below the if, it would also count a refusal as
    // finished.
    markQuestScriptRequirementFinished();
  } else {
    co_await dlg(co, U, "No. I can get glared at by that man for free, three mornings a week.");
  }
}

// Follows on from buying the ticket, which is why it opens with the purchase already made. The
// quest-complete step is awaited between two lines of dialogue, so the closing question about
// clothes plays after it and points ahead to the arrival at the mansion.
Task outro_date_0009_masquerade_1(Context& co) {
  co_await dlgA(co, U, "One ticket, bought! And it's for charity, so now it would be selfish ~not~ to go.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, U, "Now, what to wear? Perfect won't do. He'd have notes on perfect.");
}

// Sets up the disguise and the clue used later. Only the arrival text depends on the player's sex;
// from the mirror onward the wording suits both, so one copy serves.
Task intro_date_0009_masquerade_2(Context& co) {
  // Each version has to deliver the same three facts: the mansion, the hour of seven and a black
  // mask tied on by the player. Later scenes rely on all of them, down to the knot that Thomas
  // unties.
  if (isMale(U)) {
    co_await evt(co, "You reach the seaside mansion at seven, in a suit sharp enough to open mail. A footman hands you a black mask, and you knot the strings.", "");
  } else {
    co_await evt(co, "You reach the seaside mansion at seven, and the last of your gown a moment later. A footman hands you a black mask, and you knot the ribbons.", "");
  }

  co_await evt(co, "In the foyer you step aside for a stunning stranger, who steps aside too. It's a mirror.", "");
  co_await dlgA(co, U, "Well, hello. ~You've~ never been kept after class.", ANIMATION_HAPPY);
  co_await evt(co, "The ballroom doors open on chandeliers, violins and an acre of polished floor.", "");
  co_await evt(co, "Famous chins drift by on every side. You've seen some of them twenty feet tall.", "");
  co_await dlg(co, U, "Now, if I hated all this, where would I stand?");
  // The silver trim is the answer to the puzzle in inter_hunt, where a second navy mask has gold
  // trim. This is where it is first shown, so a change of colour has to be repeated in that menu,
  // in the wrong-guess path and in the officer's mask.
  co_await evt(co, "At the bar, next to the exit. Hunt checks his watch, sighs, and puts on a navy mask trimmed in ~silver~.", "");
}

// Carries the conversation at the bar from rebuff to invitation. Three choices are made on the
// way, one by menu and two from the player's character, and each rejoins the shared text. Facts
// that later scenes quote back are kept in that shared text, so they hold whichever path was
// played.
Task outro_date_0009_masquerade_2(Context& co) {
  co_await evt(co, "There are a dozen empty stools at the bar. You take the one beside him and lower your voice a little.", "");
  co_await dlg(co, U, "Is this seat taken?");
  co_await dlgA(co, "THOMAS", "It was serving as a moat.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Lovely party, isn't it?", ANIMATION_HAPPY);
  // Nineteen minutes before the seven-thirty car puts this exchange at 7:11. The line near the end
  // that announces seven-thirty closes the same countdown, so the talk in between stands for those
  // nineteen minutes.
  co_await dlgA(co, "THOMAS", "No. My car comes in nineteen minutes, and I do not wish to spend them with you.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Most people would just pretend to see a friend.");
  // His preference for honesty is stated before the menu so that both paths hear it. The third
  // outro teases him with it, and the choice to hold off the kiss in the fifth intro depends on
  // it.
  co_await dlgA(co, "THOMAS", "I prefer honesty. It is quicker, and I am not obliged to produce the friend.", ANIMATION_ANGRY);

  // The two branches differ in tone but both end with Thomas asking what the stranger is after.
  // The next shared line answers that question, so a rewritten branch still has to finish on it.
  const int verdict = co_await showTextMenu(co, "What do you make of his honesty?", "Good. I like knowing where I stand.|Funny how it always comes out cruel.");
  if (verdict == 0) {
    co_await dlg(co, "THOMAS", "Do you? How unusual. The truth is the one delicacy this party does not serve.");
    co_await dlg(co, U, "Three people called me a genius on the way in. One of them was taking coats.");
    co_await dlg(co, "THOMAS", "He has a screenplay. Do not make eye contact when you leave.");
    co_await dlgA(co, U, "Careful. That was almost friendly advice.", ANIMATION_HAPPY);
    co_await dlg(co, "THOMAS", "It will not recur. I suppose you are here to get ahead, like the rest of them?");
  } else {
    co_await dlgA(co, "THOMAS", "Cruelty is telling someone 'wonderful' and letting them waste ten years on the strength of it.", ANIMATION_ANGRY);
    co_await dlgA(co, "THOMAS", "I ruin one afternoon. They get the decade back.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "So you lie awake worrying about other people's decades. You're a softie.", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "I am a ~what~?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Right in the center. Like an expensive chocolate.", ANIMATION_HAPPY);
    co_await dlg(co, "THOMAS", "I have had critics removed from festivals for less. What is it you are after?");
  }

  co_await dlg(co, U, "Honestly? I want to be a household name. Every household. I'm not skipping any.");
  // The tests run in order and the first match wins. A movie star gets the popcorn line, a
  // fashionista the designer line, and any other character type falls through to the director
  // line, so a newly added type would speak as a director until it gets its own test.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlgA(co, U, "I'm going to be a movie star. The kind where people forget they're holding popcorn.", ANIMATION_HAPPY);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlgA(co, U, "I'm going to be a famous designer. Five years from now, this whole room will be wearing me.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "I'm going to be a famous director. People will know it's my film from one shot of a doorknob.", ANIMATION_HAPPY);
  }

  co_await dlg(co, "THOMAS", "So said everyone now carrying a tray. Most will not make it, and some of them are very good.");
  co_await dlgA(co, U, "Then I'll carry a tray until I do. I'm extremely hard to get rid of.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I sounded like that once. And I got all of it, you know. I simply never asked what it would...", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Never mind. This drink is stronger than it was represented to be.", ANIMATION_ANGRY);
  // He offers his first name here, and the masked player does not use it before this point.
  // Calling him Thomas any earlier would show that the stranger already knows him.
  co_await dlg(co, "THOMAS", "Thomas. Since you appear to be staying. And you are?");

  // Both versions refuse to give a name, which the reply "Keep it, then" needs. Revealing one here
  // would undo the guessing game that follows and the unmasking at the end.
  if (isMale(U)) {
    co_await dlgA(co, U, "A man in a mask, Thomas. It would be rude to the mask to say more.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "A woman of mystery, Thomas. I only started at seven, and I'm not quitting now.", ANIMATION_HAPPY);
  }

  co_await dlg(co, "THOMAS", "Keep it, then. No mask has ever fooled me. People hide their faces and leave the rest in plain view.");
  co_await dlg(co, U, "Prove it. The flamingo, by the stairs.");
  // This guess and the one about the wolf are the two people the player throws back at him in the
  // quarrel, where the text says he named two. Dame Verity is also mentioned in the bolder reply
  // on the dance floor.
  co_await dlg(co, "THOMAS", "Dame Verity Thrale. She has just been handed a canape and begun thanking people.");
  co_await dlg(co, U, "The wolf?");
  co_await dlg(co, "THOMAS", "Buck Dunnigan. They lit the dessert behind him, and he walked away slowly without looking back.");
  co_await dlgA(co, U, "That's uncanny! All right, I dare you. Who am I?", ANIMATION_SURPRISED);
  // The chin is a clue he voices without solving it. The fifth outro turns it into the accusation
  // that he knew and chose not to know, so it stays outside any branch.
  co_await dlg(co, "THOMAS", "You lift your chin when you expect to lose an argument. You then have the argument anyway.");
  co_await dlg(co, "THOMAS", "I know that chin. I associate it with a headache.");
  co_await dlg(co, U, "Does the headache have a name?");
  co_await dlg(co, "THOMAS", "It will not come. You are maddening, and I would place you at once if you were less distracting to look at.");
  co_await dlgA(co, U, "What a shame. It's seven-thirty, and you have a car.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "The car can circle. I have never walked out before an ending.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "I am now ~staying~ at a ~party~. I hope you are proud of yourself.", ANIMATION_ANGRY);

  // Awaited once he has agreed to stay, and before the invitation to dance. What follows is a
  // bridge that ends with them heading for the floor, where the next intro picks up.
  co_await showQuestComplete(co);

  co_await evt(co, "The violins ease into something slow. All over the room, glasses are being set down.", "");
  co_await dlgA(co, U, "Dance with me.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "Certainly not.");
  co_await dlg(co, U, "You don't know how? That's all right. Lots of people are only good at sitting.");
  co_await dlgA(co, "THOMAS", "I waltz superbly. That is why I do not do it with just anyone.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Then just anyone will be going. You'll think of my name eventually. Some night around four, I expect.");
  co_await dlgA(co, "THOMAS", "You would not.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Or you won't, and you'll just wonder. Good night, Thomas.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "Stop. This is extortion, and it is very well constructed.", ANIMATION_ANGRY);
  co_await evt(co, "He rises, buttons his jacket and offers you his arm.", "");
  co_await dlg(co, "THOMAS", "One dance. I lead.");
  co_await dlgA(co, U, "You can certainly start out that way.", ANIMATION_HAPPY);
}

// Opens on the dance floor, where the previous outro left off, and stops on an outstretched hand.
// The next outro begins by catching that hand, so the last line here and the first one there have
// to be edited as a pair.
Task intro_date_0009_masquerade_3(Context& co) {
  co_await evt(co, "He walks you to the exact center of the floor. Naturally, he has found the best light.", "");
  co_await evt(co, "His hand settles on your waist. You've never seen it without a red pen, and it's much warmer than you expected.", "");
  co_await dlg(co, "THOMAS", "You are nervous. Do stop. It travels down to the feet, and mine are underneath.");
  co_await dlgA(co, U, "Nervous? Me?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I have your wrist. It is like holding a hummingbird.");
  co_await dlgA(co, U, "That's my resting pulse. I am ~not~ nervous.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "And yet one could wheel a piano between us.");
  co_await dlgA(co, "THOMAS", "I do not take dialogue as evidence. Put your hands wherever a confident person would, and ~show~ me.", ANIMATION_ANGRY);

  // This menu uses the premium call, but its result is read by position like the others. The
  // bracketed tag belongs to the text of the second option and does not shift the numbering:
  // closer is 0, the tagged option is 1.
  const int proof = co_await showPremiumTextMenu(co, "Show him.", "Pull him closer.|[rings:15]Grab his backside.");
  // The premium reply is the one tested for, so a result other than 1 lands on the ordinary path.
  // Both paths must leave the couple in a dancing hold, because the shared text goes straight into
  // the waltz.
  if (proof == 1) {
    co_await evt(co, "You hold his gaze, slide both hands down the back of his jacket, and keep going. Then you squeeze.", "");
    co_await dlgA(co, "THOMAS", "That is-- You have-- ~Good lord.~", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "You did say wherever. Was that a sentence fragment, Thomas?", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "Your point is made. Kindly move your hands. We are in public, and Dame Verity has put on her glasses.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Oh, all right. They were so happy there.", ANIMATION_SAD);
    co_await dlg(co, "THOMAS", "My objection, you will notice, was to the venue.");
    // The hands have to come to rest somewhere proper before the branch ends. The waltz that
    // follows is written once for both paths and assumes an ordinary hold.
    co_await evt(co, "Your hands retreat as far as the small of his back. Beside the navy mask, his ears have gone scarlet.", "");
    co_await dlg(co, "THOMAS", "They may stay there. Now, how does one count a waltz? I knew a moment ago.");
  } else {
    co_await evt(co, "You take hold of his lapel and pull until you can feel his shirt studs.", "");
    co_await dlgA(co, U, "There goes your piano. Does this look nervous to you?", ANIMATION_ANGRY);
    co_await evt(co, "His arm tightens around you. Somebody's heart is pounding, and you're fairly sure it's on his side.", "");
    co_await dlg(co, "THOMAS", "I withdraw the note.");
  }

  co_await evt(co, "He steps, and you're waltzing. It's infuriating: he really is superb.", "");
  co_await dlg(co, "THOMAS", "Stop checking the floor. It will be there. Look at me.");
  co_await evt(co, "You look at him. The chandeliers smear into one long ribbon of gold.", "");
  co_await evt(co, "One by one, the other couples drift to the edges and turn to watch.", "");
  co_await dlg(co, U, "Everyone's staring at you.");
  co_await dlg(co, "THOMAS", "I know an eyeline when I see one. They are staring at you, and they are correct. You are mesmerizing.");
  // The slip only works while he does not recognise her or him: the word belongs to the classroom,
  // and his question shows that he noticed. The flustered answer and the faster music then close
  // the subject without an unmasking.
  co_await dlgA(co, U, "Wow. That's a long way up from 'adequate.'", ANIMATION_HAPPY);
  co_await evt(co, "His eyes narrow.", "");
  co_await dlg(co, "THOMAS", "What made you choose that word?");
  co_await dlgA(co, U, "No reason! You have the mouth for it! It's a very 'adequate'-shaped mouth!", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "You have been giving my mouth some thought.");
  co_await evt(co, "The orchestra saves you by doubling its tempo.", "");
  co_await dlg(co, "THOMAS", "Ah. Now it becomes difficult. Do you trust me?");
  co_await dlgA(co, U, "Is there time to discuss it?", ANIMATION_SURPRISED);
  co_await evt(co, "He spins you out across the marble and lets go. The whole ballroom wheels past in a blur.", "");
  co_await evt(co, "At the end of the last turn, just at the edge of your reach, he's holding out his hand.", "");
}

// Lets the masked player hear what Thomas thinks of the student, then separates the pair. The
// order matters: he admits to teaching, is asked about his students, and only then names one, so
// the stranger learns it all from him.
Task outro_date_0009_masquerade_3(Context& co) {
  co_await evt(co, "You catch it by the fingertips. He reels you in, and you land against his chest exactly on the beat.", "");
  co_await dlg(co, "THOMAS", "Full marks.");
  co_await dlgA(co, U, "Do you grade everyone you dance with? You must be a teacher.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "Does it show? Yes, at a university. I had hoped the tuxedo would cover it.", ANIMATION_SURPRISED);
  co_await evt(co, "You should leave it there. Any sensible person would leave it there.", "");
  co_await dlg(co, U, "What are your students like?");
  // From here until he changes the subject, the student is called by the {YOU} token or by neutral
  // words such as "that student". No pronoun gives a sex, which is why this stretch needs no
  // isMale branch.
  co_await dlg(co, "THOMAS", "Fog, for the most part. It rolls in each fall and burns off by June. And then there is {YOU}.");
  co_await dlgA(co, U, "Your favorite?", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "The worst I have ever had. {YOU} argues. {YOU} ~laughs~. I compose rebuttals in the shower.", ANIMATION_ANGRY);
  co_await evt(co, "You step on his foot. It could easily have been an accident.", "");
  co_await dlgA(co, "THOMAS", "This very morning I was heckled by a cough.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Oh, come on. This poor person must have ~one~ redeeming quality.", ANIMATION_ANGRY);

  // Three options give 0 for talent, 1 for passion and 2 for good looks. The code tests 1 and 2
  // and leaves talent to the else, so the branches stand in a different order from the menu. A
  // fourth option would give 3 and play the talent lines unless it had its own test.
  const int quality = co_await showTextMenu(co, "Put in a word for yourself.", "Talent, maybe?|Passion, at least?|Good looks, surely?");
  if (quality == 1) {
    co_await dlgA(co, "THOMAS", "Passion! By the truckload, and delivered to the wrong address.", ANIMATION_ANGRY);
    co_await dlg(co, "THOMAS", "But yes. When I run a great film, I sometimes watch that one face instead. It is like seeing the thing new.");
  } else if (quality == 2) {
    co_await dlg(co, "THOMAS", "Looks are nothing beside talent. These days one can have them installed.");
    co_await dlgA(co, U, "That's a dodge. I thought you preferred honesty.", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "Very well. Attractive. Inconveniently so. I have taken to lecturing to the other side of the room.", ANIMATION_ANGRY);
  } else {
    co_await dlg(co, "THOMAS", "There is talent. It turns up in the work without warning, like a deer on a highway.");
    co_await dlg(co, "THOMAS", "With discipline, it could be a real career. Repeat that, and I shall say you were drunk.");
  }

  // All three answers end in reluctant praise, and this line then drops the student as a subject.
  // It has to read as a retreat from talent, passion and looks alike.
  co_await dlg(co, "THOMAS", "But I have given that student enough of my evenings. I would far rather think about you.");
  co_await dlgA(co, U, "Go ahead. I don't think the student would mind a bit.", ANIMATION_HAPPY);

  // Comes after the private talk is settled and before the group dance breaks it up. The loss of
  // Thomas therefore plays after the quest-complete step and leads directly into the search.
  co_await showQuestComplete(co);

  co_await evt(co, "The conductor raps his stand. With a cheer, the whole party floods the floor and forms two rings.", "");
  co_await dlgA(co, "THOMAS", "Oh, no. It is a ~group~ dance. There will be clapping.", ANIMATION_ANGRY);
  co_await dlg(co, U, "How bad can it be?");
  co_await dlg(co, "THOMAS", "They make one change partners. Whatever happens, do not let go of my--");
  // The swan is mentioned again when a wrong guess brings Thomas back with a promise about her
  // memoir, and the fourth outro jokes about a countess's grip. Both depend on who takes him away
  // here.
  co_await evt(co, "A countess in a swan mask hooks him by the elbow and bears him off.", "");
  co_await dlgA(co, U, "Thomas!", ANIMATION_SURPRISED);
  co_await evt(co, "You're passed to a lion, then a harlequin, then someone very damp inside a pineapple.", "");
  co_await evt(co, "Far across the floor you glimpse Hunt, being clapped at.", "");
  co_await evt(co, "The rings turn again. When the music stops, he's gone.", "");
  co_await dlgA(co, U, "No, no, no. If he gets near a door, he'll remember he has a car.", ANIMATION_SAD);
}

// Bridges the separation and the balcony with a small memory puzzle. A wrong answer costs a detour
// and not the evening: both branches end with Thomas found, and the requirement is marked after
// they rejoin.
Task inter_hunt(Context& co) {
  co_await dlg(co, U, "I need a wide shot. Where are the stairs?");
  co_await evt(co, "From the gallery, you search the crowd. There, by the ice sculpture: a navy mask!", "");
  co_await evt(co, "You race down and find two tall men in navy masks, one on each side of the ice. Both have their arms folded.", "");
  co_await dlg(co, U, "Same mask, different trim. Think. I watched him put it on.");

  // Silver is 0 and correct, as shown when he put the mask on in the second intro. Gold is 1 and
  // leads to the officer. Swapping the two options without changing the test below would reward
  // the wrong mask.
  const int trim = co_await showTextMenu(co, "Which one is Hunt?", "The mask trimmed in silver.|The mask trimmed in gold.");
  if (trim == 0) {
    co_await evt(co, "You slip your arm through his. He turns to say something withering, and it dies on his lips.", "");
    co_await dlgA(co, "THOMAS", "There you are! I have searched three rooms. I spoke to ~people~. How did you find me?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Your method. I skipped the face and looked for a man disappointed in an ice sculpture.", ANIMATION_HAPPY);
    co_await dlg(co, "THOMAS", "One demonstration, and you have it. I wish I had a single student like you.");
  } else {
    co_await evt(co, "You slip your arm through his and murmur that you missed him. He takes off his mask. It's the wrong face entirely.", "");
    co_await dlgA(co, "OFFICER", "You did? Gosh! I'm only here on security. The last person who missed me was throwing a bottle.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "You're not Thomas!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I'm so sorry, Officer. Here's your arm back.", ANIMATION_SAD);

    // Only the officer's compliment varies, and both versions keep him muddled about his own
    // memory. The outer branch goes on afterwards, since Thomas still has to turn up before this
    // path can end.
    if (isMale(U)) {
      co_await dlgA(co, "OFFICER", "No harm done, sir, and wow, what a build! I knew a fireman with those shoulders. Or was he a florist?", ANIMATION_SURPRISED);
    } else {
      co_await dlgA(co, "OFFICER", "No harm done, miss, and wow, what a figure! You remind me of a statue I guarded once. In April. No, May.", ANIMATION_SURPRISED);
    }

    // Brings the wrong guess back to the same state as the right one. The silver trim identifies
    // him before he speaks, which also tells the player what the answer was.
    co_await evt(co, "You turn to flee and walk straight into a shirtfront. Above it is a mask trimmed in silver.", "");
    co_await dlg(co, "THOMAS", "At last. I had to promise the swan I would read her memoir.");
    co_await evt(co, "He looks over your shoulder. The officer is still gazing after you, hat over his heart.", "");
    co_await dlgA(co, "THOMAS", "Who is that, and why is he looking at you as though you were a sunrise?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Him? No idea! Routine inspection. I passed.", ANIMATION_SURPRISED);
  }

  // Placed outside the if so that both guesses finish the requirement. Inside the silver branch it
  // would leave a player who met the officer with the scene played and nothing marked.
  markQuestScriptRequirementFinished();
}

// Moves the pair to the balcony straight after he has been found, by either route. It ends as he
// leans in, and the next intro starts from that pose.
Task outro_date_0009_masquerade_4(Context& co) {
  co_await evt(co, "He takes your hand, in a grip no countess could break, and leads you behind a velvet curtain.", "");
  co_await dlg(co, "THOMAS", "This way. I know everywhere in this house that the party isn't.");
  co_await evt(co, "It's a balcony just big enough for two. Below you, the sun is melting into the ocean.", "");
  co_await dlgA(co, U, "Oh, ~look~ at that. Go on, tell me what's wrong with it.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "It is overlit, and they did the same thing yesterday. I find I don't care.");
  // He takes off only his own mask, and it has to stay on the rail: the last scene finds it there
  // after he has gone. The player's mask stays on, since the reveal depends on it.
  co_await evt(co, "He pulls off his mask and drops it on the rail. The wind gets into his hair, and he lets it.", "");
  co_await evt(co, "You've spent whole lectures studying that face. You had no idea it could rest.", "");
  co_await dlg(co, U, "So, Thomas. Is the ball living up to your expectations?");
  co_await dlg(co, "THOMAS", "Do you see those headlights on the coast road? That is my car, on its fourteenth lap.");
  co_await dlg(co, U, "You could wave it down.");
  co_await dlg(co, "THOMAS", "I could. But you have so thoroughly exceeded my expectations that I hope it runs out of gas.");

  co_await showQuestComplete(co);

  co_await evt(co, "He turns his back on the sunset to look at you instead, and takes both your hands in his.", "");
  co_await dlg(co, "THOMAS", "I told a roomful of people this morning that it never happens like this. I had slides.");
  co_await dlg(co, "THOMAS", "Yet I feel as if we had been in the middle of a conversation for months, and I had only now begun to listen.");
  // Answers his complaint in the lecture about couples with no obstacle. The player already knows
  // what the obstacle is, which is why the next line turns to dread, and the quarrel names it
  // outright.
  co_await dlg(co, "THOMAS", "I keep looking for the obstacle. There doesn't seem to be one.");
  co_await evt(co, "Your stomach drops. He leans in.", "");
}

// Offers the kiss and then removes the mask on both paths. Only one of them contains a kiss, so
// later text cannot mention one as a fact.
Task intro_date_0009_masquerade_5(Context& co) {
  co_await evt(co, "He tips up your chin with one knuckle and stops, a breath short of a kiss, leaving the rest to you.", "");

  // Kissing him is 0 and holding him off is 1. The code tests for 1 first, so the refusal appears
  // above the kiss even though the menu lists it second.
  const int response = co_await showTextMenu(co, "He's waiting.", "Kiss him.|Hold him off.");
  if (response == 1) {
    co_await dlgA(co, U, "Wait. Thomas, wait.", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "Have I misread the scene?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "No. I want to, so much. But you told me you prefer honesty.", ANIMATION_SAD);
    co_await dlg(co, "THOMAS", "I say that to make people go away.");
    // Asking him to take off the mask gives this path its own reason for the shared line below.
    // The kiss path gets there through his question about who she or he is, so each branch has to
    // end with permission to untie it.
    co_await dlg(co, U, "Take off my mask first. If you still want to after that, I'll be right here.");
    co_await dlg(co, "THOMAS", "How grave you are. There is no face you could have that would change my mind.");
  } else {
    co_await evt(co, "You close the gap. He kisses the way he waltzes, until you kiss him back and he loses count altogether.", "");
    co_await evt(co, "Fireworks burst over the beach below. He'd fail any script that tried it. He doesn't even look up.", "");
    co_await dlg(co, "THOMAS", "I give up. Who ~are~ you? Please. I am told that is the word.");
    co_await dlgA(co, U, "See for yourself. Just remember how you feel right now.", ANIMATION_SAD);
  }

  // This is the single point where the disguise ends, shared by both paths. The mask finishes in
  // his hand, where the next scene shows it trembling, and it leaves with him at the end.
  co_await evt(co, "He reaches behind your head and gently works the knot loose. The mask comes away in his hand.", "");
}

// Plays the recognition, the quarrel and a parting that settles nothing. It has no menu, and its
// callbacks draw on shared lines from earlier scenes, so they hold for any set of choices that led
// here.
Task outro_date_0009_masquerade_5(Context& co) {
  co_await evt(co, "For one second, he's still smiling. Then his left eyebrow begins to twitch.", "");
  co_await dlgA(co, "THOMAS", "~{YOU}?~", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Hi. The cough's better.");
  co_await dlgA(co, "THOMAS", "You read the ticket on my desk. You came here in disguise and let me make a perfect fool of myself.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "It's a masquerade! They hand you the disguise at the door!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "You asked me what I thought of ~you~. You solicited a ~review~.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Okay, that was low. But everything I said tonight was true.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "It was a deception. Is Addison under the balcony, working on her impression of me?", ANIMATION_ANGRY);
  co_await evt(co, "His voice is perfectly level. The mask is trembling in his hand.", "");
  co_await dlgA(co, U, "Nobody knows I'm here. I came because I like you, and heaven knows you don't make it easy.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You named two people from across a ballroom. You had me in your ~arms~, and you couldn't guess?", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Be very careful.", ANIMATION_ANGRY);
  // Rests on the chin remark at the bar, which both verdict paths include. It turns his boast
  // about seeing through masks against him, and his silence in the next line serves as the
  // admission.
  co_await dlgA(co, U, "You knew my chin, Thomas. You wanted it to be me, and you made sure you never had to know.", ANIMATION_ANGRY);
  co_await evt(co, "You wait for the comeback. Three waves break on the beach, and it still hasn't come.", "");
  co_await dlgA(co, "THOMAS", "What I wanted is immaterial. You are my student. I cannot be involved with a student.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Well, there's your obstacle. Congratulations. It's a classic.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Do not quote my lectures at me. I had no idea you were listening.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'm always listening. Good night, Professor.", ANIMATION_ANGRY);
  co_await evt(co, "You get one hand on the curtain before he catches your arm. It's the lightest touch. You stop anyway.", "");
  co_await dlg(co, "THOMAS", "{YOU}. Wait.");
  // "Again" refers to the lean at the end of the fourth outro, not to a kiss. That keeps it true
  // for a player who held him off.
  co_await evt(co, "He looks at your whole face, with nothing in the way. And he leans in again.", "");

  // The step is awaited at the height of the second near-kiss, so the retreat plays only after it.
  // Moved to the end of the scene, it would follow the curtain and lose that pause.
  co_await showQuestComplete(co);

  co_await evt(co, "You close your eyes. You feel his breath on your lips, and then you feel the sea air.", "");
  co_await dlg(co, U, "Thomas?");
  co_await evt(co, "He has stepped back as far as the balcony allows. He smooths his hair into its weekday position.", "");
  // He corrects the first name he gave at the bar back to his title, which marks the return to the
  // classroom. The stage names in the following lines change nothing about the speaker id.
  co_await dlgA(co, "THOMAS", "Professor Hunt. Nothing has changed. On Monday I shall stand at the front, and you will sit in the fifth row.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "That's ~it~? You're just going to call roll?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "I am your teacher and you are my student. I shall call it alphabetically.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Then say it. You're the honest one. Look at me and say tonight meant nothing.", ANIMATION_ANGRY);
  co_await evt(co, "He stops with the curtain half drawn. Down on the drive, a car is finally pulling up.", "");
  co_await dlg(co, "THOMAS", "I said that nothing had changed. I did not say that it meant nothing.");
  co_await dlg(co, "THOMAS", "You might listen more closely, {YOU}.");
  // The two masks end in different places: his on the rail since the fourth outro, the player's
  // gone with him after he untied it. The last line depends on that contrast.
  co_await evt(co, "The curtain falls behind him. His mask is still lying on the rail, and you look around for your own.", "");
  co_await dlgA(co, U, "...He took it with him.", ANIMATION_HAPPY);
}

}  // namespace

// The scenes above have internal linkage, so this function is what makes them reachable from
// outside. It plays nothing itself and only hands them over.
void load() {
  // A newly written scene has to be added to this list as well, because defining it above does not
  // register it. The entries follow the order of the story, with inter_hunt between the third and
  // fourth outros.
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_date_0009_masquerade_1),
      QAN_SCENE(intro_date_0009_masquerade_2),
      QAN_SCENE(outro_date_0009_masquerade_2),
      QAN_SCENE(intro_date_0009_masquerade_3),
      QAN_SCENE(outro_date_0009_masquerade_3),
      QAN_SCENE(inter_hunt),
      QAN_SCENE(outro_date_0009_masquerade_4),
      QAN_SCENE(intro_date_0009_masquerade_5),
      QAN_SCENE(outro_date_0009_masquerade_5),
  });
  // Called after registerScenes has returned, so the full list has been handed over by the time it
  // runs. Keep it last if more registration is added.
  runOpt();
}

}  // namespace scenes::date_0009_masquerade
