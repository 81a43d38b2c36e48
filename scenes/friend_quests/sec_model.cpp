// The model's line. A fragrance, a car and a runway, with a partner who will be whatever the client wants until the
// concealer runs out.

#include "scenes/common.h"

namespace scenes::sec_model {
namespace {

using namespace qan;

// Every line is awaited, so the next starts only after the coroutine resumes from the one before,
// and statement order is story order. The coroutine holds co as a reference across those pauses,
// not as a copy, so the Context must outlive the whole scene. Both points hold for the other
// scenes here too.
Task outro_sec_model_1(Context& co) {
  co_await evt(co, "Modeling week opens in a heat wave, with the whole class stuck to its chairs. One person isn't even damp.", "");
  co_await dlgA(co, PARTNER, "{YOU}! I'm {CONNECTED_CHARACTER_NAME}. I'd love to work together. Unless you wouldn't, in which case, me neither.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I'd love to. How are you not sweating?");
  co_await dlgA(co, PARTNER, "A client asked me not to once. Would you prefer it? I can start.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "No, save it. I'm doing enough for two. I'm way out of my depth this week.", ANIMATION_SAD);

  // The else line has to suit every character type except the fashionista, so it says that
  // modeling is new and names no profession. Both versions end on being out of place in front of a
  // camera, because "Then let me help!" has to answer either one.
  if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlg(co, U, "I've worked with plenty of models, but I've always been on the blunt end of the pins.");
  } else {
    co_await dlg(co, U, "I've hardly done any modeling. There's my student ID, and they asked if I'd been in an accident.");
  }

  // The promise to stay blank prepares outro_sec_model_7, where the partner explains that clients
  // want a blank. The two passages need to be reworded together.
  co_await dlgA(co, PARTNER, "Then let me help! I can be a stern mentor or a fun one. I'll stay blank until you've decided.", ANIMATION_HAPPY);

  // Each outro scene awaits this once, partway through, and no intro scene does. Lines before it
  // finish the current chapter, and lines after it lead into the next one or, in the last chapter,
  // give the epilogue. In every outro that pays coins, the paying lines come before it.
  co_await showQuestComplete(co);

  co_await evt(co, "Professor Hunt enters in a wool suit, sipping hot tea.", "");
  co_await dlg(co, "THOMAS", "You believe that modeling is standing still while attractive. A lamp can do that.");
  co_await dlg(co, "THOMAS", "Modeling is adaptation. A client has a dream, usually a stupid one, and you have a sixtieth of a second to be it.");
  co_await dlgA(co, PARTNER, "That's exactly what I think. I've thought so ever since he said it.", ANIMATION_HAPPY);
  // The count of three shapes the rest of the story: chapter 2 is the fragrance, 3 and 4 are the
  // car, and 5 to 8 are the runway show. Hunt keeps count later with "Your second job" and "Your
  // last test", so adding or dropping a job means changing those lines as well.
  co_await dlg(co, "THOMAS", "You will do three real jobs this week. The first is for a fragrance company.");
  co_await dlgA(co, U, "How do you pose for a smell?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "To judge by this room, {YOU}, it comes to you all quite naturally.");
  co_await dlg(co, "THOMAS", "Peel yourselves off my furniture and go and meet your photographers.");
}

// A practice round with one timed menu. The answer changes only the few lines after it and whether
// coins are paid. It lives in a local variable and never reaches outro_sec_model_2, which is why
// that scene opens with "my face is warmed up", a line that works after any of the four results.
Task intro_sec_model_2(Context& co) {
  co_await evt(co, "The photo studio is white, bare and blessedly cold. {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} are waiting behind two cameras.", "");
  co_await dlg(co, Q1, "We'll do some test shots first. I like to know what I'm up against.");
  co_await dlgA(co, Q2, "Just be natural, {YOU}! Then we'll know what to fix.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Of course. I have four naturals. Stop me when you see one you like.", ANIMATION_HAPPY);

  // The two versions differ only in their pronouns, so an edit to one belongs in the other too.
  // The rest of the narration avoids a pronoun for the partner by repeating the name or by
  // speaking of "a hand" or "that face". New narration can do the same and needs no second branch
  // like this one.
  if (isMale("_MODEL_")) {
    co_await evt(co, "He turns to {QUEST_CHAR_1_NAME}'s lens. His mouth doesn't move, but his eyes light up as if you'd come home from the sea.", "");
  } else {
    co_await evt(co, "She turns to {QUEST_CHAR_1_NAME}'s lens. Her mouth doesn't move, but her eyes light up as if you'd come home from the sea.", "");
  }

  co_await dlgA(co, U, "What was that, {CONNECTED_CHARACTER_NAME}? I nearly bought something.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "You smile with your eyes. The mouth stays out of it. Mouths make creases.");
  co_await dlg(co, U, "My eyes do two things: open and shut.");
  // This is the hint for the menu below. The runway scene repeats its details, the lower lids
  // lifted a hair and the approaching food, when the same smile is chosen there, so the wording
  // should stay matched.
  co_await dlgA(co, PARTNER, "Lift the lower lids a hair, and imagine you can see your food coming across a restaurant.", ANIMATION_HAPPY);
  co_await evt(co, "You step in front of {QUEST_CHAR_2_NAME}'s camera. The flash whines as it charges.", "");

  // The result is the position of the answer in the "|" list, counted from 0: Eyes 0, Mouth 1,
  // Nostrils 2. The final 4 sets the time limit. A timeout gives none of those three values, so
  // Nostrils needs its own test and can't share the plain else. Reordering the answers means
  // reordering the tests.
  const int smile = co_await showTextMenu(co, "Smile with your...", "Eyes!|Mouth!|Nostrils!", true, 4);
  if (smile == 0) {
    co_await dlgA(co, U, "...", ANIMATION_HAPPY);
    // The reward travels with the spoken line as two extra arguments, the kind and the amount.
    // Only the branch for the right answer has them, so the other three results simply pay
    // nothing, with no separate step to skip.
    co_await dlgA(co, PARTNER, "Oh, that's lovely! I'd have said so regardless, but it's such a treat when it's true.", ANIMATION_CHEER, REWARD_COINS, 10);
  } else if (smile == 1) {
    co_await dlgA(co, U, "...", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Wait, I can feel air on my teeth. That's just a regular smile, isn't it?", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "It's a classic! Someone would be so pleased to find that in a wallet.", ANIMATION_HAPPY);
  } else if (smile == 2) {
    co_await evt(co, "You send all the joy you have to the middle of your face. Your nostrils open like a pair of garages.", "");
    co_await dlg(co, U, "...");
    co_await dlgA(co, PARTNER, "Goodness! I could see what you were thinking!", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "But it's a perfume job. It's nice for them to know you have the equipment.", ANIMATION_HAPPY);
  } else {
    // The time ran out.
    co_await evt(co, "You freeze, trying to locate your lower lids. The flash goes off and catches both eyes firmly closed.", "");
    // "Shut" picks up the earlier claim that these eyes do two things, open and shut. Without that
    // line the joke has nothing to refer to.
    co_await dlgA(co, U, "I panicked and went with shut.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "And so peacefully! There's a lot of work in mattresses.", ANIMATION_HAPPY);
  }

  // All four results meet again here. "That's only one face" is true of a good smile, a bad one
  // and closed eyes alike, and any new line at this point has to pass the same test.
  co_await dlg(co, PARTNER, "Anyway, that's only one face. The right one depends on the campaign. Yogurt wants a different person from tires.");
  co_await dlgA(co, PARTNER, "Today's a fragrance, so we'll have a sniff and find out who we are.", ANIMATION_HAPPY);
}

// Two menus work as a pair: the first picks a scent, the second a look, and coins depend on
// whether they agree. No scent is right or wrong in itself, so each of the three can still lead to
// the reward.
Task outro_sec_model_2(Context& co) {
  co_await dlg(co, U, "All right, my face is warmed up. What are we selling?");
  co_await dlg(co, Q1, "They've sent three new scents. This one's Shouldn't, for forbidden romance. That's Dossier, for the well-dressed spy.");
  co_await dlgA(co, Q2, "And the one in the cage is called YELL. We're not supposed to store it near the others. Take your pick!", ANIMATION_HAPPY);
  co_await dlg(co, U, "I'd ask {CONNECTED_CHARACTER_NAME} for a favorite, but it'll be whichever one I pick.");

  // There is no time limit here, so the last scent can sit in a plain else. The value is needed
  // again after the second menu, so it has to stay declared at the level of the function and not
  // inside a branch.
  const int fragrance = co_await showTextMenu(co, "Choose a fragrance.", "Shouldn't: a forbidden romance.|Dossier: classy, with a false passport.|YELL: intense and in your face.");
  if (fragrance == 0) {
    co_await evt(co, "{QUEST_CHAR_1_NAME} mists you with Shouldn't. It's all night jasmine and somebody else's balcony.", "");
    co_await dlgA(co, U, "Oh, my. I feel like our families are feuding.", ANIMATION_SURPRISED);
  } else if (fragrance == 1) {
    co_await evt(co, "{QUEST_CHAR_1_NAME} sprays you with Dossier, out of a fountain pen. You smell of cold gin and a narrow escape.", "");
    co_await dlgA(co, U, "Why do I suddenly know where all the exits are?", ANIMATION_SURPRISED);
  } else {
    co_await evt(co, "{QUEST_CHAR_2_NAME} puts on goggles and lets you have it with YELL. The top notes are pepper and being tackled.", "");
    co_await dlgA(co, U, "I CAN TASTE IT WITH MY EARS!", ANIMATION_SURPRISED);
  }

  co_await dlgA(co, PARTNER, "Now adapt! Be whoever would smell like that. You lead, and I'll match you.", ANIMATION_HAPPY);
  co_await evt(co, "The wind machine starts up. Both photographers crouch.", "");

  // Each look stands at the index of the fragrance that it suits.
  const int look = co_await showTextMenu(co, "Which look suits the scent?", "Seductive.|Daring.|Wild-eyed.", true);
  // These branches only describe the pose that was chosen and don't judge it. Wild-eyed, for
  // example, brings the same lunge at the lens whether the scent was YELL or Shouldn't. The
  // verdict comes from the comparison further down.
  if (look == 0) {
    co_await evt(co, "You swoon against a pillar with your lips parted. {CONNECTED_CHARACTER_NAME} yearns at you from the other side of it.", "");
  } else if (look == 1) {
    co_await evt(co, "You stand back to back with {CONNECTED_CHARACTER_NAME}, adjusting your cuffs, as though the building behind you had just exploded.", "");
  } else {
    co_await evt(co, "You lunge at the lens with your eyes bulging. {CONNECTED_CHARACTER_NAME} instantly goes feral and bites the backdrop.", "");
  }

  // Comparing the two positions replaces a table of pairs. Dossier is 1 and Daring is 1, so they
  // match and pay 10 coins. YELL is 2 and Seductive is 0, so they don't. Three of the nine pairs
  // win. Reordering one list without the other would reward the wrong looks and raise no error.
  if (look == fragrance) {
    co_await dlgA(co, Q1, "That's it! I can smell it through the viewfinder!", ANIMATION_CHEER, REWARD_COINS, 10);
    co_await dlgA(co, Q2, "That's going on the side of a bus. People are going to miss their stops.", ANIMATION_CHEER);
    co_await dlgA(co, PARTNER, "You vanished completely, {YOU}! I'm so proud of whoever that was.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, Q1, "Hmm. My nose is at one movie and my eyes are at another.", ANIMATION_SAD);
    co_await dlgA(co, Q2, "It's a great look for some other bottle. Maybe we can crop you down to a wrist.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "They're disappointed. Oh, I hate this. It's like a stone in my whole body's shoe.", ANIMATION_SAD);
    co_await dlgA(co, U, "It's my fault. I picked a face that didn't go with the smell.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "It's your first day! And it's a very promising wrist.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  // From here the scene is the same for a winning photo and a failed one, because neither menu
  // result is read again. Hunt therefore praises only focus and holding still, which fits both.
  co_await evt(co, "Back in class, Hunt goes through the photos on the big screen. He stops at yours.", "");
  co_await dlg(co, "THOMAS", "{YOU} is in focus. I congratulate the photographer, and I suppose you must have held still.");
  co_await dlgA(co, U, "Careful, Professor. People will talk.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "And {CONNECTED_CHARACTER_NAME}. Polished. Symmetrical. There is nothing whatever wrong with it.");
  // The hundred faces come back in outro_sec_model_7 as the argument for going out without
  // concealer: a face that can't be told from the others is what the birthmark cures. His "in
  // focus" above returns as well, in the glare on the runway.
  co_await dlg(co, "THOMAS", "I passed a hundred such faces on my drive to work, and I could not pick one of them out of a lineup.");
  co_await evt(co, "Something flickers behind {CONNECTED_CHARACTER_NAME}'s smile, and is put away.", "");
  // The tildes come in pairs, around a title here and around stressed words elsewhere, so both
  // marks have to survive an edit. The praise for the empty chair is flattery that the partner
  // takes back in the last chapter, after the billboard is won.
  co_await dlgA(co, PARTNER, "What a useful note, Professor. Only the man who made ~The Quiet Arithmetic~ could have seen it.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "That shot of the empty chair! I have it over my bed.", ANIMATION_LOVE);
  co_await dlgA(co, "THOMAS", "Few people notice the chair. Well. There is a certain intelligence about the jaw.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "Your second job. Marchetti-Vane, who make cars for people with other cars, are casting a television campaign.");
  co_await dlg(co, "THOMAS", "You will pitch yourselves as its stars. Try to look as though you had been inside one.");

  // Neither answer pays coins or is remembered. Both replies depend on the chair having just been
  // praised, and both lead into "That's the job", which sums up the partner's method after either
  // one.
  const int whisper = co_await showTextMenu(co, "You lean over and whisper...", "He's really gushing today.|You were buttering him up!");
  if (whisper == 0) {
    co_await dlgA(co, U, "I held still and you have a clever jaw. Somebody stop him before he adopts us.", ANIMATION_HAPPY);
    co_await dlg(co, PARTNER, "It wasn't clever a minute ago. He only needed someone to mention his chair.");
  } else {
    co_await dlgA(co, PARTNER, "Buttering is such a greasy word. I think of it as moisturizing.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Do you even ~like~ that movie? Don't look at me to find out.");
  }

  co_await dlg(co, PARTNER, "That's the job, {YOU}. You work out what people want, and then you're it.");
  // The age matters later: in outro_sec_model_7 the answer to the story of the first casting is
  // "You were twelve." Change one and the other stops making sense.
  co_await dlgA(co, PARTNER, "Amateurs stop when the camera does. I haven't been off since I was twelve.", ANIMATION_HAPPY);
}

// A straight scene with no menu and no branch. It gives the warning that lunch itself is the
// audition, which makes the food order in outro_sec_model_3 a test, and it plants two details that
// are resolved much later.
Task intro_sec_model_3(Context& co) {
  co_await evt(co, "Hunt has arranged a lunch with the board of Marchetti-Vane. You walk there on the shady side of the street.", "");
  co_await dlgA(co, U, "At least there's no posing today. We just eat and answer questions.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Oh, how sweet. No. The interview is the gig. It's a two-hour photo shoot where they let you hold a fork.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "How you sit, what you order, it's all the audition. I once lost a jeans campaign to a bread roll.");
  // The light touch on the cheek is the first sign of the birthmark, which intro_sec_model_4
  // reveals. It comes back as "something they check in shop windows" in the comforting speech of
  // chapter 7.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} stops at a shop window and touches one cheek, very lightly, the way you'd check a pocket.", "");
  // This question goes unanswered on purpose within the story, since the partner has no preference
  // to give. The last scene asks it again in nearly the same words and gets an answer, so the
  // phrase "when it's up to you" should match in both places.
  co_await dlg(co, U, "You look fine. What do you like to eat, anyway? When it's up to you?");
  co_await dlgA(co, PARTNER, "When it's what?", ANIMATION_SURPRISED);
  co_await evt(co, "A second reflection appears in the window, looking at its watch.", "");
  co_await dlg(co, "THOMAS", "I have told these people that you are civilized. It is the only fiction I have written this year.");
  co_await dlgA(co, PARTNER, "And so beautifully structured, Professor.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "Save it for the chairwoman. Follow me, and use the silverware from the outside in.");
}

// The meal is chosen in the first menu and judged twice: at once by the executives, and again
// after the job is announced. Two kinds of meal and two replies to Hunt make four endings. The job
// is won in all of them, so the order changes the tone and the coins but not the plot.
Task outro_sec_model_3(Context& co) {
  co_await evt(co, "Five executives in five shades of gray sit along one side of the table. The chairwoman says a few words, very quietly.", "");
  // These two speeches hold the clue to the menu. "Slobs" rules out the bucket of wings,
  // "show-off" rules out the burning snails, and what remains, accessible and effortless, is the
  // spaghetti.
  co_await dlg(co, "THOMAS", "What the board wants is sophistication. It must be accessible, and above all it must look effortless.");
  co_await dlg(co, "THOMAS", "They have no use for slobs, and they have recently been hurt by a show-off.");
  co_await evt(co, "A waiter materializes. Out of the whole table, he picks you to go first.", "");
  co_await dlgA(co, U, "Me? Sure. I'll just glance at this effortlessly.", ANIMATION_SURPRISED);
  co_await evt(co, "Five gray pens click.", "");

  const int order = co_await showTextMenu(co, "What will you have?", "Chili cheese fries and wings.|Spaghetti with tomato and basil.|Escargots, set ablaze at the table.", true);
  // The position is turned into a named yes or no because the second menu asks about it again.
  // Spaghetti is 1, so only 1 gives true, and wings at 0 and snails at 2 both give false. If the
  // dishes are reordered, this comparison has to follow, along with the test for 0 below it.
  const bool orderedWell = order == 1;
  if (order == 0) {
    co_await evt(co, "The waiter has to send out to the bar. It comes in a bucket, with a bib.", "");
    co_await dlgA(co, U, "Dig in, everybody! What's more accessible than a bucket?", ANIMATION_HAPPY);
    co_await evt(co, "The executives frown at your orange fingers. You can see them picturing the cream leather seats.", "");
    co_await dlgA(co, PARTNER, "{YOU} is researching a role. It's a very sad one.", ANIMATION_SAD);
    co_await dlgA(co, U, "Could I get a wet wipe? Could I get enough to hide behind?", ANIMATION_SAD);
  } else if (orderedWell) {
    co_await evt(co, "The chairwoman closes her menu and orders the same. Approval travels down the table, one nod at a time.", "");
    co_await dlgA(co, PARTNER, "Simple, classic, and nothing to prove. Why, it's practically your new sedan.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "And watch how it handles on the fork.", ANIMATION_HAPPY, REWARD_COINS, 20);
  } else {
    co_await evt(co, "You order in what you hope is French. A cart arrives, with a gong.", "");
    co_await evt(co, "A pillar of flame goes up from twelve snails. The executives exchange the look of people who have been here before.", "");
    co_await dlgA(co, PARTNER, "Psst. It's coming across a tiny bit pretentious. Have you used the tongs before?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Constantly. One summers with them.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Only you're holding them backward, and if you squeeze--", ANIMATION_SURPRISED);
    co_await evt(co, "The snail crosses the table faster than any of its family has ever traveled, and lands in the chairwoman's water.", "");
    co_await dlgA(co, U, "Zero to sixty. You could use that in the ad.", ANIMATION_SAD);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "You wait on the sidewalk while Hunt and the board murmur over coffee. At last he comes out, putting on his sunglasses.", "");
  // This has to follow all three meals, including the snail in the chairwoman's water, so Hunt
  // gives no reason beyond what the board was drinking. The reasons come only after the next menu.
  co_await dlg(co, "THOMAS", "You have the job. Both of you. I have checked what they were drinking.");
  co_await dlgA(co, U, "We got it? We're going to be on television?", ANIMATION_SURPRISED);

  const int reaction = co_await showTextMenu(co, "Hunt waits.", "Thank you, Professor.|Ha! And you doubted me!");
  // The reply picks the outer branch and the saved meal picks the inner one. Wings followed by
  // "Ha!" gives reaction 1 and orderedWell false, so Hunt reports the vote of three to two.
  // Spaghetti with the same reply gets the scolding about wiggling instead.
  if (reaction == 0) {
    if (orderedWell) {
      // Hunt can name the dish because orderedWell is true for the spaghetti alone. The lines for
      // a bad order speak only of "your plate" and "your meal", since they are reached after both
      // the wings and the snails.
      co_await dlg(co, "THOMAS", "Thank the spaghetti. You listened to a client and then acted on what you heard. I have had stars who never did.");
      co_await dlgA(co, "THOMAS", "Congratulations. I believe that is the word.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, "THOMAS", "Do not thank me. Thank {CONNECTED_CHARACTER_NAME}, who talked for an hour so that nobody would look at your plate.", ANIMATION_ANGRY);
      co_await dlgA(co, "THOMAS", "They hired one model. You are being thrown in, like the floor mats.", ANIMATION_ANGRY);
      co_await dlgA(co, U, "People do appreciate a good floor mat.", ANIMATION_SAD);
    }
  } else {
    co_await dlgA(co, U, "Who's sophisticated? I'm sophisticated! Look at it go!", ANIMATION_DANCE);
    if (orderedWell) {
      co_await dlgA(co, "THOMAS", "You behaved impeccably for an entire lunch. I see now that it was building up.", ANIMATION_ANGRY);
      co_await dlgA(co, "THOMAS", "Congratulations. Do stop wiggling before they come out for their cars.", ANIMATION_ANGRY);
    } else {
      co_await dlgA(co, "THOMAS", "The vote was three to two, and the two were seated nearest your meal.", ANIMATION_ANGRY);
      co_await dlgA(co, "THOMAS", "You very nearly cost {CONNECTED_CHARACTER_NAME} a national campaign. Do go on dancing.", ANIMATION_ANGRY);
      co_await dlgA(co, U, "No, I think that's the end of the song.", ANIMATION_SAD);
    }
  }

  co_await evt(co, "He strides off. {CONNECTED_CHARACTER_NAME}, who has been speaking in the chairwoman's accent since the salad, shakes it loose.", "");
  co_await dlg(co, U, "You told them you grew up sailing. Then you told the other end of the table you're afraid of water.");
  co_await dlgA(co, PARTNER, "And I meant both! Transformation is everything. Get some sleep. For the commercial, we have to have been born rich.", ANIMATION_HAPPY);
}

// This scene reveals the birthmark and warns that the concealer is running low, which
// outro_sec_model_7 needs for its crisis. The quest characters change jobs between chapters: the
// first, a photographer in chapter 2, does the makeup here, and the second directs the commercial.
Task intro_sec_model_4(Context& co) {
  co_await evt(co, "Dawn, in a makeup trailer on the coast road. {QUEST_CHAR_1_NAME} finishes with you and moves to the next chair.", "");
  co_await dlg(co, Q1, "This heat's eating your concealer, {CONNECTED_CHARACTER_NAME}. Want another layer on the birthmark?");
  co_await dlgA(co, U, "You have a birthmark?", ANIMATION_SURPRISED);
  co_await evt(co, "A hand flies up to cover one cheek. All week that face has done as it's told, and now it's blushing without permission.", "");
  co_await dlgA(co, PARTNER, "No. Barely. It's more of a printing error. Two layers, please, and could we talk about something you like?", ANIMATION_SAD);
  co_await dlgA(co, Q1, "Sorry, I thought everyone knew. There, all gone. You're getting low on this shade, by the way.", ANIMATION_SAD);
  co_await evt(co, "The trailer rocks. {QUEST_CHAR_2_NAME}, the director, has been up since three and is down to one volume.", "");
  co_await dlgA(co, Q2, "THE SUN IS PERFECT AND IT WON'T LISTEN TO ME! EVERYBODY ON SET! RUN BEAUTIFULLY!", ANIMATION_ANGRY);
}

Task outro_sec_model_4(Context& co) {
  co_await evt(co, "The car waits at the edge of a cliff, long and silver. It looks as if it has its own lawyer.", "");
  // The two lines are handed out here, before the ride, so the timed menu later tests memory. The
  // wording in this speech, in the menu and in the branches has to stay the same, or the right
  // answer no longer looks like the one that was given.
  co_await dlg(co, Q2, "Two lines, one each. {YOU}, you're driving. You say, 'Freedom has no speed limit.'");
  co_await dlg(co, Q2, "Then {CONNECTED_CHARACTER_NAME} does the tagline: 'Marchetti-Vane. You have arrived.'");
  co_await dlg(co, U, "Freedom, then arrived. How fast do I get to go?");
  co_await dlg(co, Q2, "Fifteen miles an hour. It's insured for more than the cliff.");
  co_await evt(co, "You pull out behind the camera truck. The ocean slides by. The seat begins, very gently, to rub your back.", "");
  co_await evt(co, "It's so lovely that every thought leaves your head. The lens glides up to your window.", "");
  co_await dlgA(co, Q2, "AND... LINE!", ANIMATION_CHEER);

  // The limit comes after the true-or-false argument, and C++ can't skip an argument in the
  // middle, so false is written out to reach the 4. The right answer is second in this list, at
  // position 1, unlike the smile and the turn on the runway, where it is 0.
  const int delivery = co_await showTextMenu(co, "Your line!", "Marchetti-Vane. You have arrived.|Freedom has no speed limit.", false, 4);
  if (delivery == 1) {
    co_await dlgA(co, U, "Freedom... has no speed limit.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Marchetti-Vane. You have arrived.", ANIMATION_HAPPY, REWARD_COINS, 20);
    co_await dlgA(co, Q2, "CUT! ONE TAKE! I DON'T KNOW WHAT TO DO WITH THE REST OF MY ANGER!", ANIMATION_CHEER);
    co_await dlgA(co, U, "I believed it, too. And we were being passed by a jogger.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "You looked as if you'd never seen a price tag. I could cry, but it would lift the concealer.", ANIMATION_HAPPY);
  } else {
    // Saying the wrong line and saying nothing are nested in one else because they share the
    // retake that follows. A flat chain of three branches would need those closing lines twice.
    // Position 0 is the partner's tagline, and whatever else arrives here is the timeout.
    if (delivery == 0) {
      co_await dlgA(co, U, "Marchetti-Vane. You have arrived.", ANIMATION_HAPPY);
      co_await dlgA(co, PARTNER, "Marchetti-Vane. You have... also arrived?", ANIMATION_SURPRISED);
      co_await dlgA(co, Q2, "CUT! EVERYONE'S ARRIVING AND NOBODY'S FREE!", ANIMATION_ANGRY);
    } else {
      // The time ran out.
      co_await evt(co, "You turn to the camera, open your mouth, and find nothing in there but upholstery.", "");
      co_await dlgA(co, U, "...Car.", ANIMATION_SURPRISED);
      co_await dlgA(co, Q2, "CUT! THEY KNOW IT'S A CAR!", ANIMATION_ANGRY);
    }
    co_await evt(co, "You reverse up the coast and try again. On take fourteen, freedom finally has no speed limit.", "");
    // The count belongs to the script: "Freedom has no speed limit" is five words. A new slogan
    // for the car would need a new number here.
    co_await dlgA(co, U, "Five words. I'm so sorry. You must want to push me off this cliff.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "Not at all! Unless you'd find it helpful.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "That afternoon, Hunt marches the whole class downtown without saying why.", "");
  co_await dlg(co, "THOMAS", "Your last test is a runway show, tomorrow night. The judges are from Swallowtail, the formalwear house.");
  co_await dlg(co, "THOMAS", "One of you will win their new billboard. It is eight stories tall, and I shall have to drive past it.");
  co_await dlgA(co, PARTNER, "The one over the freeway? I've wanted that since... I mean, if they'd like me to.", ANIMATION_SURPRISED);
  co_await evt(co, "The march ends at a salon. A row of stylists looks the class over, and one of them sends for more scissors.", "");
  // The slogan is the key to the pose menu in outro_sec_model_6: poses that bring a party to the
  // runway pay, and serious ones don't. The judges there even check the pose against it, so a new
  // slogan would call for new poses.
  co_await dlg(co, "THOMAS", "Their slogan is 'Be the Reason There's a Party.' At present you are the reason there is a dress code. Go in.");
  co_await dlgA(co, PARTNER, "Help me pick a hairstyle, {YOU}? It has to say party. They always ask what I'd like, and it's so awkward.", ANIMATION_SAD);
  co_await dlgA(co, U, "Hand me the style book. I'll turn the pages, and we'll stop when your face slips.", ANIMATION_HAPPY);
}

// No choices here, so the scene always plays the same way. The quest is completed when the
// haircuts pass Hunt, and the remaining lines jump ahead to the night of the show so that
// intro_sec_model_6 can begin with the music already playing.
Task outro_sec_model_5(Context& co) {
  co_await evt(co, "Three hours later, two chairs spin around. You and {CONNECTED_CHARACTER_NAME} look like the last people to leave a wonderful wedding.", "");
  co_await dlgA(co, PARTNER, "Oh, I love it. Do I? Yes, you're nodding. I love it!", ANIMATION_CHEER);
  co_await dlgA(co, U, "I keep wanting to ask the mirror if it knows the host.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "I have walked around you twice, looking for an objection. You may pass. I expect it will come to me in the night.");
  co_await dlgA(co, PARTNER, "He went around ~twice~! Sleep sitting up, {YOU}. We can't lose this.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The night of the show is the hottest yet. Backstage, the air is two parts hair spray.", "");
  co_await evt(co, "Half-dressed classmates stampede between the racks. Somebody is weeping into a cummerbund.", "");
  co_await dlgA(co, PARTNER, "There you are! Yours is the midnight blue. You've got three minutes and it has nineteen buttons. Go, go!", ANIMATION_SURPRISED);
}

Task intro_sec_model_6(Context& co) {
  co_await evt(co, "The bass kicks in, and the first model disappears into the glare. You hear a gasp, and can't tell which kind.", "");
  co_await dlgA(co, PARTNER, "You'll be wonderful. It's only walking. You walked here, and I thought it was very convincing.", ANIMATION_HAPPY);

  // Chapter 1 singles out the fashionista, and this scene singles out the movie star. The else
  // line is heard by every other type, the fashionista included, so it claims only work behind the
  // scenes.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlgA(co, U, "When I fall over at work, somebody yells 'cut' and I get as many more tries as I like!", ANIMATION_SAD);
  } else {
    co_await dlgA(co, U, "I usually work behind the scenes. I'm the one back here hissing 'go' at people!", ANIMATION_SAD);
  }

  co_await dlg(co, PARTNER, "Just relax. Drop your shoulders, and pretend you've been invited somewhere better afterward.");
  co_await evt(co, "The stage manager consults a clipboard, points at you, and hisses, 'Go.'", "");
  co_await dlgA(co, PARTNER, "That's you, {YOU}! Unlock your knees. The other one, too.", ANIMATION_CHEER);
}

// Two menus that don't affect each other: the pose, then the turn. Each can pay 15 coins, so the
// scene is worth 0, 15 or 30. A poor pose followed by the correct turn still earns 15.
Task outro_sec_model_6(Context& co) {
  co_await evt(co, "You have one foot on the steps when {CONNECTED_CHARACTER_NAME} catches your sleeve.", "");
  // Both instructions are tested in this order further on. "Left" is the answer to the timed turn,
  // and "Party, then left" is repeated by the player here and handed back to the partner in
  // intro_sec_model_8.
  co_await dlg(co, PARTNER, "At the end, hit a pose. Something with a party in it! Then turn ~left~, or you'll meet the next model.");
  co_await dlg(co, U, "Party, then left. Party, then left.");
  co_await evt(co, "You step through the curtain. The runway is longer than it was at rehearsal, by about a mile.", "");
  co_await dlgA(co, U, "What do arms do? I've had them for years. Why did I never pay attention?", ANIMATION_SAD);
  co_await evt(co, "Then your feet find the beat. Halfway down, you pass Hunt in the front row, following you with his eyes alone.", "");
  co_await dlg(co, "THOMAS", "Upright so far. I have lost a small wager.");
  co_await dlgA(co, U, "Hang on. I think I'm ~good~ at this.", ANIMATION_HAPPY);
  co_await evt(co, "The runway ends. Three judges look up, glazed from an hour of beautiful people being serious.", "");
  co_await dlg(co, U, "Okay, Swallowtail. Here's your reason.");

  // Positions 1 and 2, the twerk and the wink, pay 15 each, while 0 and 3 pay nothing. The smile
  // with the eyes earned coins in the photo studio but fails here, because the judges want a party
  // and have just seen twenty like it. With no time limit, the plain else can only mean the glare.
  const int pose = co_await showTextMenu(co, "Strike a pose!", "Smile with your eyes.|Twerk.|Wink at Professor Hunt.|Glare at Professor Hunt.");
  if (pose == 0) {
    co_await evt(co, "You lift your lower lids a hair, and think about approaching food.", "");
    co_await dlgA(co, U, "...", ANIMATION_HAPPY);
    co_await evt(co, "It's perfectly done. So were the last twenty. One judge starts peeling an orange.", "");
    co_await dlgA(co, U, "Right. Nobody ever threw a party for an eyelid.", ANIMATION_SAD);
  } else if (pose == 1) {
    co_await evt(co, "You turn your back, brace your hands on eight thousand dollars of tailoring, and test the seams.", "");
    co_await dlgA(co, U, "Somebody said there'd be a party!", ANIMATION_DANCE, REWARD_COINS, 15);
    co_await evt(co, "The judges shout with laughter and applaud. The eldest one writes 'MOVES WELL' and underlines it.", "");
    co_await dlgA(co, "THOMAS", "I was offered a post at a quiet college in the mountains. I think of it often.", ANIMATION_SAD);
  } else if (pose == 2) {
    co_await evt(co, "You look back over your shoulder, find the professor, and drop one slow, shameless wink on him.", "");
    // The conditional picks the flirting animation to suit the player's character, and everything
    // else in the call is shared. Writing it inside the argument list keeps the reward in one
    // place, so both versions pay the same 15 coins.
    co_await dlgA(co, U, "...", isMale(U) ? ANIMATION_GUYFLIRT : ANIMATION_LOVE, REWARD_COINS, 15);
    co_await dlgA(co, "THOMAS", "That was not... I do not know this person. It is extremely warm in here.", ANIMATION_SURPRISED);
    co_await evt(co, "He fans himself with his program. All three judges write 'confidence,' and one adds 'possibly a death wish.'", "");
  } else {
    co_await evt(co, "You plant your feet and give Hunt the look you've been saving since your first day.", "");
    co_await dlgA(co, U, "'In focus.' I'll show you in focus.", ANIMATION_ANGRY);
    co_await evt(co, "The judges check the slogan, then you, then the slogan. One wonders if it's a search party.", "");
    co_await dlgA(co, "THOMAS", "Do not try that on me. I invented it.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Ow. He didn't even have to stand up.", ANIMATION_SAD);
  }

  // All four poses meet here. The line nudges the memory toward "then left" without giving the
  // answer away just before the clock starts.
  co_await dlg(co, U, "That's the pose done. Now there was a second thing.");
  co_await evt(co, "You break and shift your weight to turn. Footsteps are coming up fast behind you.", "");

  // At 3, this is the shortest limit of the timed menus. Left is 0. Right is 1, and it shares the
  // else with a timeout because hesitating ends in the same collision. The text there says only
  // that you step into the next model, which fits both.
  const int turn = co_await showTextMenu(co, "Which way?", "Left!|Right!", true, 3);
  if (turn == 0) {
    co_await evt(co, "You swing left as the next model sweeps by on the right, close enough to share a button. Applause follows you to the curtain.", "");
    // This is the last line in the story that pays. Choosing well throughout earns 10 for the
    // smile, 10 for the matching look, 20 for the meal, 20 for the car line, 15 for the pose and
    // 15 here, or 90 coins in all.
    co_await dlgA(co, U, "There and back! I may walk everywhere from now on!", ANIMATION_CHEER, REWARD_COINS, 15);
  } else {
    // The wrong way, or too late.
    co_await evt(co, "You step squarely into the next model, who is wearing an acre of tulle. Everything goes pink.", "");
    co_await dlgA(co, U, "Sorry! Is this your arm? Which way is out?", ANIMATION_SURPRISED);
    co_await evt(co, "You surface at last and make the long walk back, wearing one of her earrings.", "");
    co_await dlgA(co, U, "Left. It was ~left~. It's one of only two.", ANIMATION_SAD);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "You tumble into the dressing room with your heart pounding.", "");
  co_await dlgA(co, U, "I lived! Did you see? {CONNECTED_CHARACTER_NAME}, you're on soon, why aren't you in line?", ANIMATION_HAPPY);
  co_await evt(co, "Every drawer in the room is hanging open. {CONNECTED_CHARACTER_NAME} is digging through the last one, face to the wall.", "");
  co_await dlgA(co, PARTNER, "There's a spare. There's always a spare, I buy them by the dozen, there has to be... Don't come any closer!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "You're sweating. Okay, now I'm scared.", ANIMATION_SURPRISED);
}

// The crisis prepared by the makeup trailer. One menu changes how the comfort is given, but the
// partner's decision doesn't depend on it, so both answers lead to the same ending.
Task outro_sec_model_7(Context& co) {
  co_await dlg(co, U, "{CONNECTED_CHARACTER_NAME}, whatever it is, turn around and we'll fix it.");
  co_await dlgA(co, PARTNER, "My concealer's run out. The heat went through it, and nobody else's matches. Go ahead and look.", ANIMATION_SAD);
  co_await dlgA(co, U, "That's it? It's like a splash of wine, right up the cheekbone. I really like it.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Then I like it t-- no. I can't. Not even for you.", ANIMATION_SAD);
  co_await dlg(co, U, "Who told you it was bad?");
  co_await dlgA(co, PARTNER, "A lady at my first casting. 'What a shame,' she said. Clients want a blank, so I have to be one.", ANIMATION_SAD);
  co_await dlgA(co, U, "You were twelve. That lady should be made to model bear traps.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "You wouldn't understand, {YOU}. You just go around being yourself, all day, in public. You're perfect.", ANIMATION_SAD);

  const int comfort = co_await showTextMenu(co, "What do you say?", "Everyone's insecure about something.|Well, that's true. I am perfect.");
  if (comfort == 0) {
    co_await dlg(co, U, "Every morning I expect someone to tap me on the shoulder and say they let in the wrong student.");
    co_await dlg(co, U, "Everybody out there has something they check in shop windows. Yours just happens to be pretty.");
  } else {
    // This is the first time the partner openly contradicts the player, and the reply points it
    // out. Making the partner argue in an earlier scene would spoil the moment.
    co_await dlgA(co, PARTNER, "Oh, ~shut up~! That's a rotten thing to say to a person!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Relax, I'm a mess. But you just disagreed with me! Hello! Nice to meet you.", ANIMATION_HAPPY);
  }

  // Both kinds of comfort join here. The argument rests on Hunt's remark in outro_sec_model_2,
  // which is heard whatever was chosen there, so it can be recalled without checking anything.
  co_await dlg(co, U, "Remember Hunt's hundred faces, all alike? The judges have been staring at them all night.");
  co_await dlgA(co, U, "You've got the one thing nobody else brought. Go out there and stand out.", ANIMATION_CHEER);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} risks a glance at the mirror, and then a slightly longer one.", "");
  co_await dlgA(co, PARTNER, "But if they don't like the other faces, I can get new ones. If they don't like this one, it's me.", ANIMATION_SAD);

  // The quest is completed before the concealer comes off, so the decision itself belongs to the
  // lead-in for the last chapter. There is deliberately no menu after this in the story's logic:
  // the player refuses to choose, and a menu would undo that refusal.
  co_await showQuestComplete(co);

  co_await dlg(co, PARTNER, "Tell me what to do. I'll do whichever you want.");
  co_await dlg(co, U, "I know you would. So I'm going to stand here with no expression.");
  co_await evt(co, "A whole song goes by. Then {CONNECTED_CHARACTER_NAME} takes a tissue and wipes off what's left of the concealer, right to the ear.", "");
  co_await dlgA(co, PARTNER, "Huh. It goes with the outfit.", ANIMATION_SURPRISED);
  co_await evt(co, "The stage manager leans in to call the last model of the night, stares a moment, and holds the door wide.", "");
}

// A short bridge that stops at the curtain, so the audience's reaction is kept for
// outro_sec_model_8. The hand leaving the cheek ends the gesture that began at the shop window.
Task intro_sec_model_8(Context& co) {
  co_await evt(co, "At the top of the steps, {CONNECTED_CHARACTER_NAME} stops dead, one inch short of the light.", "");
  co_await dlgA(co, PARTNER, "I don't know which walk to do, {YOU}. None of mine were made for this face.", ANIMATION_SAD);
  co_await dlgA(co, U, "Use the one you'd take to the fridge at night. I'll be right here. Party, then left.", ANIMATION_HAPPY);
  co_await evt(co, "The hand comes down from the cheek. The curtain parts, and {CONNECTED_CHARACTER_NAME} steps out.", "");
}

// The ending has no menus, since it settles things that earlier scenes set up whatever was chosen
// in them. Each callback relies on text that is shown on every path, so none needs a stored flag.
Task outro_sec_model_8(Context& co) {
  co_await evt(co, "A murmur runs along the front row. Under the lights, the birthmark is as bold as a flag.", "");
  co_await dlgA(co, PARTNER, "They're staring. They're all staring, and I can't tell what they want.", ANIMATION_SAD);
  co_await evt(co, "One step, then another. The walk loosens. It turns out to have a bit of a swagger.", "");
  co_await dlgA(co, PARTNER, "I can't tell what they want! Oh, it's so ~restful~!", ANIMATION_SURPRISED);
  // Smiling "mouth and all" with creases reverses the rule from the photo studio, where the mouth
  // stayed out of it because mouths make creases.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} turns that cheek to the cameras and smiles, mouth and all. There are creases everywhere.", "");
  co_await evt(co, "The crowd comes up out of its chairs. All three judges have dropped their pens.", "");
  co_await dlgA(co, U, "That's my friend! And you can tell which one I mean!", ANIMATION_CHEER);
  co_await evt(co, "The class lines up for the result. Hunt takes the microphone and opens the judges' envelope.", "");
  co_await dlg(co, "THOMAS", "Swallowtail saw thirty models tonight. They tell me that they can remember one.");
  co_await dlg(co, "THOMAS", "For a look that they call fearless and entirely unique, the billboard goes to {CONNECTED_CHARACTER_NAME}.");
  co_await dlgA(co, PARTNER, "Me? ~This~ me?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I would know you anywhere. It was adequate, and I cannot think why you kept it from us.");
  co_await dlgA(co, PARTNER, "Thank you, Professor. And I'm sorry, but the shot of the chair goes on much too long.", ANIMATION_HAPPY);
  co_await evt(co, "The eyebrow leaps. Luckily, that's when the confetti comes down.", "");
  co_await dlgA(co, U, "Maybe ease into the opinions.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I don't want to! Ooh, there's another one!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "A week later, the heat has broken. {CONNECTED_CHARACTER_NAME} drives you up the freeway with the windows down and terrible music on.", "");
  co_await dlgA(co, PARTNER, "It's polka. I ~love~ it! I also hate cucumber water, and I've had a swimming pool of it.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I miss when you agreed with me. Why are we pulling over?");
  co_await evt(co, "There's the billboard: eight stories of {CONNECTED_CHARACTER_NAME}, laughing down at the traffic. The birthmark alone is two floors high.", "");
  co_await dlgA(co, U, "They didn't touch it up at all.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "I told them not to. Yesterday a little boy stopped me in the street. He has one on his neck, and he wanted to compare.");
  co_await dlgA(co, PARTNER, "Thank you, {YOU}. You asked what I liked, and then you waited.", ANIMATION_LOVE);
  // This repeats the question from the walk to lunch in chapter 3. The reply matters less for the
  // food than for the offer to let the player sit in the car, the first plan the partner makes
  // without asking for approval.
  co_await dlgA(co, U, "I'm still waiting on lunch. So? What do you eat when it's up to you?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Gas station taquitos. And if you'd rather not, you can sit in the car.", ANIMATION_CHEER);
}

}  // namespace

// The scenes sit in an unnamed namespace and can't be named from another source file, so this
// function is the way in. A new scene has to be added to the list here as well as written above.
void load() {
  // The list holds all thirteen scenes in story order. Chapters 1, 5 and 7 have only an outro
  // entry, so the numbers can't be used to assume that scenes come in pairs.
  registerScenes({
      QAN_SCENE(outro_sec_model_1),
      QAN_SCENE(intro_sec_model_2),
      QAN_SCENE(outro_sec_model_2),
      QAN_SCENE(intro_sec_model_3),
      QAN_SCENE(outro_sec_model_3),
      QAN_SCENE(intro_sec_model_4),
      QAN_SCENE(outro_sec_model_4),
      QAN_SCENE(outro_sec_model_5),
      QAN_SCENE(intro_sec_model_6),
      QAN_SCENE(outro_sec_model_6),
      QAN_SCENE(outro_sec_model_7),
      QAN_SCENE(intro_sec_model_8),
      QAN_SCENE(outro_sec_model_8),
  });
  // By this point registerScenes has returned, so the whole list has been handed over before the
  // check and the call after it. The name is given here without the braces that surround it in the
  // dialogue.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::sec_model
