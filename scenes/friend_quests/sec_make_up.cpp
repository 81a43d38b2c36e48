// The makeup artist's line. The class shoots three shorts, the player is sent to carry the brushes, and somebody
// finally stays for the credits.

#include "scenes/common.h"

namespace scenes::sec_make_up {
namespace {

using namespace qan;

// Both callers, the outros of quests 2 and 6, read the tracker afresh, so the answer is the one
// that holds when that scene runs and isn't carried over from the earlier one. The test is for
// exactly 1: with the 0 passed as third argument, or with a 2, it is false and the scene plays
// Shae as still working for Bianca.
bool shaeHasLeftBianca() {
  return trackerOr("FAME_TRACKER", "SHAE_LEFT", 0) == 1;
}

// A straight run of lines, as the intros here all are: no menu, no branch and no
// showQuestComplete, which belongs to the outros. The co_await on each call keeps the order,
// because the next line isn't started until the awaited one has finished.
Task intro_sec_make_up_1(Context& co) {
  co_await evt(co, "You're hurrying to Hunt's lecture with the seam of your pillow still printed on your cheek.", "");
  // "Look up. Blink. Blot." is a catchphrase that later scenes lean on. Outro 3 repeats it, Lance
  // quotes it word for word to mock it in outro 4, and outro 8 takes it apart into its three
  // steps. Reword it here and those lines lose what they refer to.
  co_await dlg(co, PARTNER, "Keep walking, I can do this on the move. Look up. Blink. Blot. There, you slept beautifully.");
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}! How long have you been next to me?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Since the fountain. People tell me things in the chair, and I hear Hunt's putting the whole class on one project.");
  co_await dlgA(co, U, "All of us? We couldn't agree on a door during the fire drill.", ANIMATION_SAD);
}

// Hunt has two names in these scenes. The narration and the other characters call him Hunt, while
// his lines carry the speaker key "THOMAS". The key is a plain string, so the compiler won't catch
// a misspelled one.
Task outro_sec_make_up_1(Context& co) {
  co_await evt(co, "Professor Hunt waits for silence, gets it, and waits a little longer to see who cracks.", "");
  co_await dlg(co, "THOMAS", "Separately, you have each disappointed me. This week I should like to see what you can do together.");
  co_await dlg(co, "THOMAS", "You will make three short films, in three genres, as one crew.");
  co_await dlgA(co, "THOMAS", "On Friday I screen them for some friends in the industry. I have few friends. Do not cost me any.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "A room full of people who hire people! This is your week, {CONNECTED_CHARACTER_NAME}. Make them look at you.", ANIMATION_CHEER);

  // The outros all call this once, and in each of them the scene goes on afterward. What comes
  // before it closes the current quest, and what follows leads into the next one. Here the job
  // list goes out after the call, since quest 2 opens with that list already being read.
  co_await showQuestComplete(co);

  co_await dlg(co, "THOMAS", "Your jobs have just gone out by email. Appeals may be addressed to the wastebasket.");
  co_await evt(co, "Sixty phones buzz. Everyone starts at the top of the list, and slows down as hope runs out.", "");
}

// Quest 2 has an outro alone, so this scene starts in the middle of the action, scrolling through
// the email from the end of outro 1. It has to carry two things: Bianca's gloating, which differs
// with Shae's situation, and the apology that makes the two makeup artists a team.
Task outro_sec_make_up_2(Context& co) {
  co_await evt(co, "You scroll past the stars and the directors. You scroll past someone in charge of tape.", "");
  co_await dlgA(co, PARTNER, "Found us! Very bottom, makeup department. I've never had a second person. It's always been me and a stool.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Makeup? That has to be a typo. I wanted one of the jobs that matter!", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Oh. Sure. Those are farther up.", ANIMATION_SAD);
  co_await evt(co, "A wall of perfume arrives, with Bianca behind it.", "");
  // Bianca's title does work later on. Outro 3 blames "the associate producer" for the casting,
  // and outros 4 and 7 bring her on by that title before she speaks. Those lines make sense
  // because the player has heard here who holds the job.
  co_await dlgA(co, B, "I'm associate producer! I don't even have to know what it is. And what did you get, {YOU}?", ANIMATION_HAPPY);
  co_await dlg(co, U, "You know what I got. You've taken a screenshot.");
  co_await dlgA(co, B, "Makeup! How sweet. Someone has to dust the important people. At home we'd give you a little room behind the laundry.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Keep talking. I'm about to be issued tweezers.", ANIMATION_ANGRY);

  // Shae's loyalty changes this exchange and nothing after it. Both branches have to end with
  // Bianca out of the hall, since the lines that follow belong to Hunt and the class: in the first
  // she shoves past Shae through the doorway, in the second she sweeps out with Shae behind her.
  if (shaeHasLeftBianca()) {
    co_await dlg(co, B, "Ask Shae for tips, now that she runs with your crowd. She was just my servant. I barely miss the eyebrows.");
    co_await evt(co, "Shae is standing in the doorway. It's a wide doorway, and Bianca has to go out of her way to shove past her.", "");
    // A line of "..." gives a character a silent turn: dlgA still gets an animation to go with it,
    // so the two can glare at each other without a word. Dropping these as empty dialogue would
    // lose the standoff.
    co_await dlgA(co, B, "...", ANIMATION_ANGRY);
    co_await dlgA(co, "SHAE", "...", ANIMATION_ANGRY);
  } else {
    co_await evt(co, "Behind her, under the weight of three cosmetics cases, Shae has gone very still.", "");
    co_await dlgA(co, B, "It's only coloring in. Shae does mine, and I've never seen her have to think.", ANIMATION_HAPPY);
    co_await dlgA(co, "SHAE", "I think the whole time. Mostly about how close the pencil is to your eye.", ANIMATION_ANGRY);
    co_await dlgA(co, B, "What was that? Never mind. Come along, I can feel myself getting shiny.", ANIMATION_ANGRY);
    co_await dlgA(co, "SHAE", "That's the venom. It seeps.", ANIMATION_ANGRY);
    co_await evt(co, "Bianca sweeps out. Shae shuts her eyes for a count of five, hoists the cases and follows.", "");
  }

  co_await showQuestComplete(co);

  co_await evt(co, "The grumbling spreads along the rows until Hunt closes his book with a crack.", "");
  co_await dlgA(co, "THOMAS", "Some of you believe that you have been given small jobs. Every line of that list is a craft.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "I once saw a masterpiece ruined by a squeaking shoe. The person in charge of the shoe also felt overlooked.");
  co_await dlgA(co, "JENNI", "Okay, but some crafts are more, like, arts and crafts. #NoOffense #GlueStick", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "If the crew stayed home, Jenni, you would be a noise in a dark room. Reflect on how little would change.", ANIMATION_ANGRY);
  // The hall has to be empty before the apology. The partner's offer to cover for an absence, and
  // the player's admission about "the jobs that matter" from the start of this scene, are both
  // said in private.
  co_await evt(co, "The hall empties. {CONNECTED_CHARACTER_NAME} stays behind, sorting brushes that are already sorted.", "");
  co_await dlgA(co, PARTNER, "You don't have to come, you know. I'll tell him you were there. I'm good at covering things.", ANIMATION_SAD);
  co_await dlgA(co, U, "That bit about the jobs that matter. I said that right at you, didn't I?", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "You're blushing. I carry that shade. It's called Open Mouth, Insert Peach.");
  co_await dlg(co, U, "I earned it. I don't know a thing about what you do, and I'd like to fix that. Will you teach me?");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} inspects your face for a lie, from quite close, and then hands you a sponge.", "");
  // "Dab, never drag" and the sponge both come back. Outro 3 describes the player's work with the
  // same words, Shae uses "Sponge" as a nickname in outro 6, and in outro 8 the sponge is held out
  // to blot the partner's tears.
  co_await dlgA(co, PARTNER, "That's yours now. Dab, never drag.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'll make the stool proud.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Then come meet the first short's actors. I like to see a face before it knows I'm coming.", ANIMATION_CHEER);
}

// {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} are parts to be filled quest by quest, not fixed
// people. Here the first is the cop and the second the thief. In quest 4 the first is the
// director, and in quest 5 the second is the monster, so don't let a line in one quest assume a
// role from another.
Task intro_sec_make_up_3(Context& co) {
  co_await evt(co, "On the first set, {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} are handcuffed together and looking for the key.", "");
  co_await dlgA(co, Q2, "Makeup! Welcome to ~You Have the Right to Remain Single~. It's a romantic comedy. I'm a jewel thief.", ANIMATION_HAPPY);
  co_await dlg(co, Q1, "And I'm the cop who's chased this menace for ten years and can't admit why.");
  co_await dlg(co, U, "You both look like you've come about a study group.");
  co_await dlgA(co, Q2, "We know. At rehearsal the director kept forgetting who was arresting who.", ANIMATION_SAD);
  co_await dlgA(co, Q1, "I read myself my rights, and then I asked for a lawyer.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "Ten years, you said? I can do ten years in a dozen strokes.");
  co_await dlgA(co, U, "I thought we just stopped them from shining.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Stand at my elbow, {YOU}. I'm going to tell you this cop's whole life, and I won't use a word of the script.", ANIMATION_HAPPY);
}

Task outro_sec_make_up_3(Context& co) {
  co_await evt(co, "The brushes flicker. Bit by bit, {QUEST_CHAR_1_NAME} turns into someone who eats dinner in a parked car.", "");
  co_await dlg(co, PARTNER, "Gray under the eyes, for the stakeouts. One sunburned ear, from the driver's window. Look up. Blink. Blot.");
  // The lonely fish is invented by the partner's makeup, not by the short's script. Outro 8
  // recalls it as "gave a cop a fish" when the player lists what went unnoticed, so cutting this
  // exchange would leave that line without a source.
  co_await dlgA(co, Q1, "I look so lonely. Do I have a fish? I feel like I have one fish.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "It used to be two. See, {YOU}? The face tells you who someone is before they've said a line.");
  co_await dlgA(co, U, "I'm actually upset about the other fish.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Now you do {QUEST_CHAR_2_NAME}. Works nights, keeps secrets, lives in the shadows. What does our thief get?");

  // The options are one string split at the "|" signs, and the result is the position counted from
  // 0: dark eye shadow is 0, red lips 1, clown makeup 2. Reordering the string without changing
  // the tests below would attach the wrong reply to a choice.
  const int thiefLook = co_await showTextMenu(co, "What says 'jewel thief'?", "Dark eye shadow.|Bright red lips.|Full clown makeup.", true);
  if (thiefLook == 0) {
    // The coins travel as the last two arguments of a dialogue line, after the animation. This is
    // one of two paying lines in these scenes, the other being the 40 in outro 4, so a playthrough
    // earns 0, 20, 40 or 60 coins depending on the two choices.
    co_await dlgA(co, PARTNER, "A burglar's mask that you can't take off. I had it in my hand already! It's called Midnight Alibi.", ANIMATION_HAPPY, REWARD_COINS, 20);
  } else {
    // A wrong answer costs the 20 coins and nothing else. Red lips and the clown each get their
    // own joke, then share the two lines below that steer the player to Midnight Alibi. Whatever
    // was picked, the thief wears the dark eye by the time the mirror is handed over.
    if (thiefLook == 1) {
      co_await dlgA(co, PARTNER, "Red lips? For someone who's trying not to be seen from the street?", ANIMATION_SURPRISED);
      co_await dlgA(co, U, "It's so the police... stop. Like at a light. I'd like to withdraw that.", ANIMATION_SAD);
    } else {
      co_await dlgA(co, PARTNER, "A clown. Help me out. Is there a page of the script I haven't seen?", ANIMATION_SURPRISED);
      co_await dlgA(co, U, "Well, you could fit the whole gang in one getaway car, and... no. I heard it.", ANIMATION_SAD);
    }
    co_await dlg(co, PARTNER, "It's brave. Let's put it somewhere safe and try a dark, smoky eye.");
    co_await dlgA(co, PARTNER, "This one's called Midnight Alibi. Smudge it outward, as if it left in a hurry.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You dab, you don't drag, and you hand over the mirror.", "");
  co_await dlgA(co, Q2, "Oh, I'm ~trouble~. I wouldn't leave me alone with my own wallet.", ANIMATION_HAPPY);
  co_await evt(co, "The camera rolls. The weary cop corners the thief on a plywood rooftop, and the whole crew leans in.", "");
  co_await dlgA(co, Q1, "Ten years, Valentine. I've missed every one of my birthdays, and I've never missed yours.", ANIMATION_SAD);
  co_await dlgA(co, Q2, "Why do you think I always rob somewhere with cake?", ANIMATION_LOVE);
  co_await dlgA(co, U, "Those are the same two people! You changed how they ~stand~, and you only touched their heads.", ANIMATION_SURPRISED);

  // An extra exchange with no else branch, because "gallant young woman" fits one case only. The
  // line before it and the line after it have to follow on directly from each other, since
  // otherwise the scene goes straight from one to the other.
  if (isFemale(U)) {
    co_await dlg(co, PARTNER, "It can't all be news to you. Who does yours in the mornings?");
    co_await dlg(co, U, "I do. On the stairs, usually. Why, what story does it tell?");
    co_await dlgA(co, PARTNER, "A gallant young woman, and a landing she didn't see coming.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "The left eye is a sequel. They're never as good.", ANIMATION_HAPPY);
  }

  co_await dlg(co, U, "Listen to that. Everyone's telling the actors how real they seem. Has anybody said a word to you?");
  co_await dlg(co, PARTNER, "The director said 'excuse me.' Quite warmly.");
  co_await dlgA(co, U, "Well, by Friday they're going to know who did this. I promise. If I have to, I'll point.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "That's kind. Please stop squeezing the sponge.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  // From here on the scene sets up quest 4. Hunt names the next film, and Lance and Jenni are
  // shown to be both badly cast and rude about makeup, which gives the player a motive for the
  // choice in outro 4.
  co_await evt(co, "Hunt crosses the set, stepping over cables without looking down.", "");
  co_await dlg(co, "THOMAS", "That will do for love. Tomorrow is the fantasy, ~The Elves of Evendew~: two beings of ageless wisdom.");
  co_await dlgA(co, "THOMAS", "The associate producer did the casting. I want that remembered.", ANIMATION_ANGRY);
  co_await evt(co, "Two figures push through the crew. One of them is already wearing a cape.", "");
  co_await dlgA(co, "LANCE", "Guess who's wise! Hey, it's {YOU}. Bianca says you're our face janitor.", ANIMATION_HAPPY);
  co_await dlgA(co, "JENNI", "Wash your hands first, okay? This skin has sponsors. #Starring #YoureNot", ANIMATION_HAPPY);
  co_await dlg(co, U, "I'll be gentle. I'll try to remember which glue is the one that comes off.");
  co_await dlgA(co, "LANCE", "Ha! You'd better, face janitor. Wait, what's the other one?", ANIMATION_SURPRISED);
}

Task intro_sec_make_up_4(Context& co) {
  co_await evt(co, "Next morning, Lance and Jenni report to the makeup chairs. They have brought their own bathrobes.", "");
  co_await dlg(co, "JENNI", "I'll start with the hot stones, and can we get some whale sounds in here? #SpaDay");
  co_await dlgA(co, "LANCE", "I carry a lot of stress in my feet. Whoever's free.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "We mainly do ears. Hold still, please, this one took me all night to sculpt.");
  co_await evt(co, "Two hours pass. {CONNECTED_CHARACTER_NAME} blends four pointed ears so finely that you can't find the seams.", "");
  co_await dlgA(co, "LANCE", "These cucumber slices are really small. Can I get more, with ranch?", ANIMATION_SAD);
  co_await dlgA(co, "JENNI", "And my ears don't fit in my selfie. Two stars. #WouldNotRelaxAgain", ANIMATION_ANGRY);
  co_await evt(co, "{QUEST_CHAR_1_NAME}, today's director, leans in at the door with a toadstool under each arm.", "");
  co_await dlgA(co, Q1, "Where are my elves? The enchanted mist is rented by the hour!", ANIMATION_ANGRY);
  // First mention of the setting spray, here just an errand. Quest 5 turns on its theft and quest
  // 6 on its replacement, so the player should already know that it is the last step of a finished
  // face.
  co_await dlg(co, PARTNER, "Nearly there. They just need rouge and setting spray, and I've left the spray in the other room.");
  co_await dlgA(co, Q1, "Then run! It's drifting into the cafeteria!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "You're not leaving me alone with them?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "It's only the rouge. The pink pot, First Kiss in a Meadow. I trust you.", ANIMATION_HAPPY);
}

Task outro_sec_make_up_4(Context& co) {
  co_await evt(co, "The door has barely shut when Jenni lifts a cucumber slice.", "");
  co_await dlgA(co, "JENNI", "Imagine paying tuition to learn blush. Does your little friend even have a name? #BrushPerson", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "'Look up. Blink. Blot.' That's the whole personality! I've got more than that, and I've been tested.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It's {CONNECTED_CHARACTER_NAME}. Who stayed up all night making your ears.", ANIMATION_ANGRY);
  // Both pots are shown before the menu appears, so that its two options refer to things the
  // player has seen. The wart tin also returns in the better ending, where the partner finds a
  // thumbprint on it.
  co_await evt(co, "They yawn. Fuming, you turn to the supply bag. Right next to the pink pot is a tin marked WARTS, ASSORTED.", "");
  co_await dlg(co, U, "Keep those eyes closed, you two. I'm just choosing a shade.");

  // The answer is needed twice: right below for what happens on the set, and again after
  // showQuestComplete for the talk that night. It is a local of the coroutine, so it survives the
  // waits in between, but it ends with this scene. Nothing later in the story looks at it.
  const int treatment = co_await showTextMenu(co, "Your hand hovers over the bag.", "Apply the rouge.|Make them look ugly.");
  // Both branches have to end in the same state. Bianca has left angry, with a grudge against both
  // makeup artists and a threat hanging over the last short: a "puddle" here, a prank "ready for
  // you both tomorrow" below. The theft in outro 5 carries out either one.
  if (treatment == 0) {
    co_await evt(co, "You think of someone saying 'I trust you,' and pick up the pink pot. It's the hardest thing you've ever dabbed.", "");
    co_await evt(co, "One mist of setting spray later, the elves step onto the set. They look as if dawn were their idea.", "");
    co_await dlgA(co, Q1, "Oh, they're gorgeous. Quick, roll, before they say anything.", ANIMATION_SURPRISED);
    co_await dlgA(co, "LANCE", "Jenni? Have you always had a face?", ANIMATION_LOVE);
    co_await dlgA(co, "JENNI", "Lance, that's not your line. But go on. #Glowing", ANIMATION_HAPPY);
    co_await dlgA(co, "LANCE", "I want to live in a tree with you. I want to do the tree's dishes.", ANIMATION_LOVE);
    co_await dlgA(co, Q1, "That's better than the script! Who's breathing like that? It's getting on the microphone.", ANIMATION_HAPPY);
    co_await evt(co, "The mist parts. The associate producer has been standing in it the whole time.", "");
    co_await dlgA(co, "LANCE", "Bianca! Look how pretty Jenni is! It's way more than you!", ANIMATION_HAPPY);
    co_await dlgA(co, B, "Get in the car, Lance. And you two, with the brushes. You did this to her to humiliate me.", ANIMATION_ANGRY);
    co_await dlgA(co, B, "Enjoy it. Your last short is going to be a ~puddle~.", ANIMATION_ANGRY);
    co_await evt(co, "She tows him away by one ear. It's so well attached that it works.", "");
  } else {
    co_await evt(co, "You start with a green called Pond Regret. Then you open the tin, and find that you have a gift for placement.", "");
    co_await dlgA(co, U, "All done! No time for mirrors. Hoods up, and go be magical.", ANIMATION_HAPPY);
    co_await evt(co, "They glide into the enchanted glade and throw back their hoods. A boom operator screams.", "");
    co_await dlgA(co, Q1, "Cut! I asked for the fairest of the forest! These two look like they were found under it!", ANIMATION_SURPRISED);
    co_await dlgA(co, "LANCE", "Aah! Jenni, don't move! Something ate you and it's wearing your cape!", ANIMATION_SURPRISED);
    co_await evt(co, "Jenni raises her phone to check. It declines to unlock.", "");
    co_await dlgA(co, "JENNI", "It doesn't know me. My own baby doesn't know me! #Orphaned", ANIMATION_SAD);
    // The partner has to come back after the elves have been seen and not before. That is why the
    // director can blame the head of makeup on the spot, and why the green on the player's thumb
    // is noticed too late to stop the prank.
    co_await evt(co, "You're enjoying yourself enormously, right up until {CONNECTED_CHARACTER_NAME} jogs in with the spray.", "");
    co_await dlgA(co, Q1, "You! You're head of makeup. Is this your idea of an elf?", ANIMATION_ANGRY);
    co_await dlgA(co, PARTNER, "I don't... they weren't like that when I...", ANIMATION_SURPRISED);
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} notices the green on your thumb, and looks quickly at the floor.", "");
    co_await dlgA(co, PARTNER, "It's my department. I'm sorry. I'll redo them.", ANIMATION_SAD);
    co_await dlgA(co, Q1, "There goes the mist. I should have asked for somebody good.", ANIMATION_ANGRY);
    co_await dlgA(co, B, "Who did this to my boyfriend? I have to be ~seen~ with that!", ANIMATION_ANGRY);
    co_await dlgA(co, B, "So the brush people like pranks. Lovely. I'll have one ready for you both tomorrow.", ANIMATION_ANGRY);
    co_await evt(co, "She storms off. In the hush, a wart drops from Lance's chin and rolls away.", "");
  }

  co_await showQuestComplete(co);

  // The two texts differ in one word, "his" or "her," so any other edit has to be made in both.
  // Elsewhere the lines get by without a pronoun for this character, using the name, "your friend"
  // or "that one" instead. Follow that in new lines, or branch as here.
  if (isMale("_MAKE_UP_")) {
    co_await evt(co, "That night, in the empty studio, you help {CONNECTED_CHARACTER_NAME} pack the pots and brushes into his bag.", "");
  } else {
    co_await evt(co, "That night, in the empty studio, you help {CONNECTED_CHARACTER_NAME} pack the pots and brushes into her bag.", "");
  }

  // Second use of the choice made at the supply bag. The branches have opposite tones, gratitude
  // in one and an overdue confession in the other, but both must leave the friends on good terms,
  // because the lines after them are shared.
  if (treatment == 0) {
    // ANIMATION_DEFAULT is written out because the reward arguments come after the animation, so
    // that place has to be filled. The 40 coins are paid here, after the quest is complete, and
    // not at the menu, so the player gets no hint while choosing that one option pays.
    co_await dlgA(co, PARTNER, "There's a thumbprint on my wart tin, and every wart's still in it. Thank you for holding out.", ANIMATION_DEFAULT, REWARD_COINS, 40);
    co_await dlg(co, U, "You should have heard them. Why make people like that beautiful?");
    co_await dlg(co, PARTNER, "Everybody gets my best. If I saved it for nice people, I'd be out of practice.");
    co_await dlgA(co, U, "They didn't even thank you. Nobody ever does, and I hate it.", ANIMATION_SAD);
    co_await dlg(co, PARTNER, "Lance left a tip. It was a cucumber slice, but he did fold it.");
  } else {
    co_await dlgA(co, PARTNER, "The camera crew were calling me Swamp at dinner. They all think I botched it.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "Two hundred faces I've done at this school, and this is the one they asked about.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "They were really good ears, {YOU}.", ANIMATION_SAD);
    co_await dlgA(co, U, "They were perfect. Those two were laughing at you, and I thought I was sticking up for you.", ANIMATION_SAD);
    co_await dlgA(co, U, "Then I stood there and let you take the blame. I'm so sorry.", ANIMATION_SAD);
    co_await dlg(co, U, "I'll tell the whole crew it was me. I'll wear the warts while I do it.");
    co_await dlg(co, PARTNER, "Just the small one. And blend it properly this time.");
  }

  // "Anyway" joins on to either conversation, the cucumber tip or the small wart. The line also
  // states the belief that the remaining quests test: that good makeup goes unnoticed. The monster
  // film is offered as the answer to it.
  co_await dlg(co, PARTNER, "Anyway, if I do it right, nobody knows I came. The best makeup goes unnoticed.");
  co_await dlgA(co, U, "Then you haven't seen tomorrow's call sheet. The last short is a monster movie.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "A monster? With... would it need a forehead built?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "As much forehead as you want. Let's see them not notice ~that~.", ANIMATION_CHEER);
}

// The times have to agree. The chair is taken at five in the morning and the work is put at seven
// hours, which gives twelve o'clock: the oak is done "by noon," and the actor later complains of
// seven hours in the chair. Change one figure and the others must follow.
Task intro_sec_make_up_5(Context& co) {
  co_await evt(co, "At five the next morning, {QUEST_CHAR_2_NAME} drops into the makeup chair and grips both armrests.", "");
  co_await dlg(co, Q2, "I'm the title role in ~It Came Up the Driveway~. I have no lines, so the face is my entire career.");
  co_await dlgA(co, Q2, "I want the best you've got. I want people to see me and check on their children.", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "It could take seven hours, and you'd have lunch through a straw.");
  co_await dlgA(co, Q2, "I brought the straw.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Careful. I've never seen {CONNECTED_CHARACTER_NAME} unzip that part of the bag.", ANIMATION_SURPRISED);
}

Task outro_sec_make_up_5(Context& co) {
  co_await dlg(co, PARTNER, "One snag. The script never says what It is. It just says 'It (yikes).'");
  co_await dlgA(co, Q2, "I've been playing It as misunderstood, with a bad knee.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "So you pick, {YOU}. Everyone should get to make one monster.", ANIMATION_HAPPY);
  co_await dlg(co, U, "All right. What would I least like to find in a driveway?");

  // Results 0, 1 and 2 are tested by number and the last branch takes what remains, which with
  // these four options is Bianca at 3. A fifth option added to the string would also land in that
  // last branch unless it gets a test of its own.
  const int monster = co_await showTextMenu(co, "Choose your monster.", "A werewolf.|A gargoyle.|A tree.|Bianca.");
  if (monster == 0) {
    co_await dlgA(co, PARTNER, "At last! I've been saving hair for this. Don't ask, everybody signed something.", ANIMATION_HAPPY);
    co_await evt(co, "It goes on a pinch at a time, brow to knuckles. You're in charge of the glue, and soon you have furry elbows.", "");
    co_await evt(co, "Last comes a foam snout, painted so wetly that you want to offer it a tissue.", "");
    co_await dlgA(co, Q2, "I'm magnificent! Was that the mail truck? Why do I care so much?", ANIMATION_CHEER);
    co_await dlg(co, U, "Stay. You're still drying. ~Stay.~");
  } else if (monster == 1) {
    co_await dlgA(co, PARTNER, "Seven centuries on a roof, in all weathers, judging people. I know just the gray. It's called Widowed Cathedral.", ANIMATION_HAPPY);
    co_await evt(co, "Together you sponge on body paint, crack by crack. Then in go two gold contact lenses, and the stone wakes up.", "");
    co_await dlgA(co, Q2, "I went outside for one minute and a pigeon sat on me!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Our first review.", ANIMATION_CHEER);
  } else if (monster == 2) {
    co_await dlgA(co, PARTNER, "A tree. Are you frightened of trees?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "I would be if it was closer than yesterday.");
    co_await dlgA(co, PARTNER, "Oh, that's horrible. But I can't do bark. Bark doesn't bend, and actors will keep moving their faces.", ANIMATION_SAD);
    co_await dlg(co, U, "That's okay. If it's beyond you, it's beyond you.");
    co_await dlgA(co, PARTNER, "I know what you're doing. Get me the latex and every cornflake in the cafeteria.", ANIMATION_ANGRY);
    co_await evt(co, "By noon, an evil old oak is sitting in the chair. It has moss on its north side.", "");
    co_await dlgA(co, Q2, "I can snarl and everything! And I smell like breakfast!", ANIMATION_CHEER);
    co_await dlgA(co, U, "If anyone calls your acting wooden, tell them who to thank.", ANIMATION_HAPPY);
  } else {
    // Picking Bianca doesn't put Bianca on screen. The partner refuses to copy a real person, and
    // the talk turns the idea into a vampire with a familiar lip gloss. So all four choices end in
    // a creature, which the shared lines after the branches rely on.
    co_await dlg(co, PARTNER, "We can't do a real person. What is it about her that you'd want to keep?");
    co_await dlg(co, U, "Cold hands. Old money. Five minutes with her and you feel about a pint lighter.");
    co_await dlgA(co, PARTNER, "That's a vampire. I can do a vampire.", ANIMATION_HAPPY);
    co_await evt(co, "On go the marble skin, the hollow cheeks and the fangs. Without a word, {CONNECTED_CHARACTER_NAME} adds a familiar lip gloss.", "");
    co_await dlgA(co, Q2, "I hunger! And I'd like to speak to whoever runs this village!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "It's softer than the original, but it works.", ANIMATION_HAPPY);
  }

  // The choice of monster isn't used beyond this point. From here on the scenes say "the monster,"
  // "It" or "that thing," which suits fur, stone, bark and fangs alike. A new line that mentions a
  // snout or a branch would be wrong for three of the four choices.
  co_await dlgA(co, U, "Step back and look at that, {CONNECTED_CHARACTER_NAME}. This morning it was a person with a meal plan.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Nobody's going to think it woke up that way. This time they'll have to ask who did it.", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  // The trouble starts after the quest is marked complete, so the finished monster counts as a
  // success and the missing spray belongs to quest 6. "It lives in this pocket" tells the player
  // that the can was taken and not mislaid.
  co_await dlgA(co, PARTNER, "Maybe they will. One coat of setting spray, and... that's funny. It lives in this pocket.", ANIMATION_SURPRISED);
  co_await evt(co, "You try the other pockets. Then you shake out the whole bag, and it rains noses.", "");
  co_await dlg(co, U, "How much do we need it?");
  co_await dlgA(co, PARTNER, "It's a hundred and ten degrees under those lights. Without spray, all this melts in one take.", ANIMATION_SAD);
  co_await dlgA(co, Q2, "Melts? I've been in this chair for seven hours! I ate a burrito through a straw!", ANIMATION_SURPRISED);
  co_await evt(co, "Bianca strolls by with Jenni and Lance. Something in her purse goes clink.", "");
  // The five extra lamps make the heat worse now and turn on Bianca later. At the end of quest 6
  // the monster gets through sixteen takes under them, and hers is the face that has run.
  co_await dlgA(co, B, "Lost something? What a shame. And I've just ordered five extra lamps.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Open the purse, Bianca.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "You can't prove we took your setting spray!", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Walk, Lance. Good luck, you two! I'll have someone stand by with a mop.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "I don't want to alarm anyone, but my eyebrow is lower than it was.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Don't talk. Don't frown. Think about winter.", ANIMATION_SAD);
}

// Quest 6 has an outro alone, so the first line sums up the search that has already failed and
// sets the clock at five minutes. Shae throws the can before any branching, which means the crew
// has it in hand however the talk with her goes.
Task outro_sec_make_up_6(Context& co) {
  co_await evt(co, "Five minutes to shooting. You've searched the whole building, and the monster is being fanned with a script.", "");
  co_await dlgA(co, PARTNER, "It's the best thing I ever made. I'd have liked to get a picture before it slid.", ANIMATION_SAD);
  co_await dlg(co, "SHAE", "Hey. Sponge. Catch.");
  co_await evt(co, "Something silver tumbles out of the shadows, and you trap it against your chest.", "");
  co_await dlgA(co, U, "Setting spray? ~Shae?~", ANIMATION_SURPRISED);
  co_await evt(co, "She's leaning on the door frame, studying the monster's hairline with grudging interest.", "");
  co_await dlgA(co, PARTNER, "That's Til Death, in the big can. You can get married under a waterfall with this. Thank you!", ANIMATION_HAPPY);

  // The same test as in outro 2, so the two scenes agree if the tracker hasn't changed in between.
  // If Shae has left Bianca, her help needs no defending and there is no menu. If she hasn't, the
  // player is asked whether to trust her.
  if (shaeHasLeftBianca()) {
    co_await dlg(co, U, "How did you even know?");
    co_await dlg(co, "SHAE", "I'm still in Bianca's group chat. Removing people used to be my job.");
    co_await dlg(co, "SHAE", "She posted a picture of herself stealing it. Then a retake, in better light.");
    co_await dlgA(co, "SHAE", "So here, have mine. I've got plenty, now that I'm not holding that face together.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Your own can. It has your initials on it, in eyeliner. Oh, Shae.", ANIMATION_LOVE);
  } else {
    co_await evt(co, "You weigh the can in your hand. An hour ago, its owner was carrying Bianca's coat.", "");

    // A choice of tone, not of outcome. It pays no coins and isn't remembered, and both answers
    // end with the can kept and with Shae denying that they are friends.
    const int reply = co_await showTextMenu(co, "Do you trust her?", "Thanks, Shae.|We don't need your help.");
    if (reply == 0) {
      co_await dlgA(co, U, "Thanks, Shae. If Bianca finds out, she'll be awful to you.", ANIMATION_HAPPY);
      co_await dlg(co, "SHAE", "How would I tell? And stop looking at me with your whole heart.");
      co_await dlg(co, "SHAE", "This is one makeup artist lending another a can of spray. It's mine, and I've marked the level.");
      co_await dlgA(co, "SHAE", "We aren't friends now. If you wave at me in the cafeteria, I'll look behind me.", ANIMATION_ANGRY);
    } else {
      // Refusing the can would leave the monster to melt and the rest of the story with no film to
      // show, so the partner overrules the player as head of the department. Shae's last two lines
      // are the same as in the other reply, word for word, and should be edited together.
      co_await dlgA(co, U, "We don't need anything from Bianca's side. For all I know, this is oven cleaner.", ANIMATION_ANGRY);
      co_await dlg(co, "SHAE", "Fine. Give it back. I love a monster you can pour.");
      co_await dlgA(co, PARTNER, "{YOU}, I'm head of this department, and this is my first order ever. Hush. We're keeping it.", ANIMATION_ANGRY);
      co_await dlg(co, "SHAE", "This is one makeup artist lending another a can of spray. It's mine, and I've marked the level.");
      co_await dlgA(co, "SHAE", "We aren't friends now. If you wave at me in the cafeteria, I'll look behind me.", ANIMATION_ANGRY);
    }
  }

  // Shared by three paths: Shae free of Bianca, thanked, or turned down. The reply echoes her "one
  // makeup artist lending another" from the last two, and also stands by itself after the first,
  // where she doesn't say it.
  co_await dlgA(co, PARTNER, "One makeup artist to another. I'd do the same for you.", ANIMATION_HAPPY);
  co_await dlg(co, "SHAE", "Makeup looks out for makeup. Nobody else is up that early. Nice edges, by the way.");

  co_await showQuestComplete(co);

  co_await evt(co, "The monster comes up the driveway sixteen times, under Bianca's extra lamps. At the wrap, the only face that has run is hers.", "");
  co_await dlgA(co, U, "We did it! Now go to bed. The screening's tomorrow, and you've got stakeout eyes.", ANIMATION_CHEER);
  co_await dlg(co, PARTNER, "In a minute. I only have to wash ninety brushes.");
  co_await dlgA(co, U, "I'll wash them. You rest. You're going to have a lot of hands to shake.", ANIMATION_HAPPY);
}

// The films are shown in the order they were shot: romance from quest 3, elves from quest 4,
// monster from quest 5. Each gets a reaction to the makeup before the crowd gets up, so that the
// player has good reason to expect praise.
Task outro_sec_make_up_7(Context& co) {
  co_await evt(co, "Friday night. The front of the theater is all expensive haircuts. Makeup is in the last row, by the mop closet.", "");
  co_await dlg(co, "THOMAS", "Colleagues, thank you for coming. Several of you owed me a favor, and after tonight you will not.");
  co_await dlg(co, "THOMAS", "Three short films, made entirely by my students. The exits are lit.");
  co_await evt(co, "The romance goes first. At the cop's first close-up, before a word is spoken, a studio executive says, 'Oh, you poor thing.'", "");
  co_await dlgA(co, U, "That was you! She said that to your eye bags!", ANIMATION_HAPPY);
  co_await evt(co, "Next come the elves. Lance has trouble with the word 'realm,' but his ears are heartbreaking.", "");
  co_await dlgA(co, PARTNER, "I can see a seam. No, it's a hair on the projector. I can breathe again.", ANIMATION_SURPRISED);
  co_await evt(co, "Then It comes up the driveway. The porch light clicks on, and a man who runs a network throws his popcorn over three rows.", "");
  co_await dlgA(co, U, "I helped make that thing, and I nearly left.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "It held. Look at it, {YOU}. It didn't even shine.", ANIMATION_HAPPY);
  co_await evt(co, "The screen goes black, and the credits begin to roll.", "");
  co_await evt(co, "The applause starts at the front, among the haircuts, and comes all the way back to you.", "");
  // The quest is marked complete while the crowd still seems to be heading for the last row. The
  // letdown comes after the call, so the success of the screening and the snub that follows don't
  // run together.
  co_await dlgA(co, U, "They're getting up. They're coming this way! Get a hand free!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "They get as far as the stars. An agent raves about Jenni's natural bone structure. You watched it being painted on.", "");
  co_await evt(co, "The directors are swept up next. Then a ring of executives closes around the associate producer.", "");
  co_await dlgA(co, B, "All three were my vision, really. The monster just came to me. I said, 'What if it were scary?'", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Excuse me! Sir? The makeup artist is right here. Look, I'm pointing!", ANIMATION_ANGRY);
  co_await evt(co, "The man smiles, puts his empty cup in your pointing hand, and follows the crowd out to the lobby.", "");
  co_await dlgA(co, U, "She tried to ~melt~ it! She tried to melt it, and they're taking her to dinner!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Everything they loved tonight came out of your bag. Doesn't that make you want to scream?", ANIMATION_ANGRY);
  // The silence is left unexplained on purpose of suspense: the player takes it for hurt, and the
  // scene ends with no answer. Intro 8 gives the real reason, that the partner was watching the
  // credits, so no line here should give it away.
  co_await dlg(co, PARTNER, "...");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} hasn't left the seat, or even turned around.", "");
  co_await dlgA(co, U, "I promised you. I'm sorry. Please say something.", ANIMATION_SAD);
  co_await evt(co, "No answer. Your friend's eyes are fixed on the screen.", "");
}

// Follows outro 7 without a break: the same seats, the same credits still rolling. Staying is the
// turning point, and the stranger's cup being put down is the one that was pushed into the
// player's hand in the lobby rush.
Task intro_sec_make_up_8(Context& co) {
  co_await evt(co, "The doors swing shut on the party. Over the empty seats, the names are still going by.", "");
  co_await dlg(co, PARTNER, "Sorry, were you shouting? I like to watch the credits. You go ahead, if you want.");
  co_await dlg(co, U, "No. Move your bag.");
  co_await evt(co, "You put down a stranger's cup and take the next seat.", "");
}

// The credits run from big names down to small type, and makeup has to stay near the end. The talk
// about who stays for whom needs that time, and the partner's habit of zipping the bag early is
// what the player interrupts when the names come up.
Task outro_sec_make_up_8(Context& co) {
  co_await evt(co, "The big names are long gone. These come in small type, two columns at a time.", "");
  co_await dlg(co, PARTNER, "There's the focus puller. She can tell how far away you are to the inch, just by looking.");
  co_await dlg(co, PARTNER, "He did the monster's footsteps. He tried thirty cabbages before he found the one.");
  co_await dlgA(co, U, "I never thought about the footsteps.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "No. He'd be thrilled to hear it.", ANIMATION_HAPPY);
  co_await evt(co, "An usher comes through with a broom. You both lift your feet.", "");
  co_await dlg(co, PARTNER, "Every one of them is the best at something, and it goes by while people hunt for their keys.");
  co_await dlg(co, PARTNER, "So I stay. I have since I was little. I thought somebody should be there when their turn came.");
  co_await dlg(co, U, "Who stays for you?");
  co_await dlgA(co, PARTNER, "Oh, I'm very near the end. I usually start zipping my bag about now.", ANIMATION_SAD);
  co_await evt(co, "Catering goes by, and the person in charge of tape. Then a small white line rises from the bottom of the screen.", "");
  // The two credits are narration lines with name tokens in them, so they show whatever names this
  // playthrough uses. The assistant's comes first, which gives the player a moment to say "Look
  // up" before the lead's name appears.
  co_await evt(co, "~Assistant Makeup Artist: {YOU}~", "");
  co_await dlg(co, U, "Leave the zipper. Look up.");
  co_await evt(co, "~Lead Makeup Artist: {CONNECTED_CHARACTER_NAME}~", "");
  co_await dlgA(co, U, "That one gave a cop a fish, and stayed up all night on ears. I noticed. I noticed every bit of it.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Oh, no. I'm not wearing anything waterproof.", ANIMATION_SAD);
  // Here the catchphrase from intro 1 is turned around: "Look up" was said a few lines earlier,
  // the blink is waited for, and the player offers the sponge for the blot. The order of the three
  // has to hold for the echo to work.
  co_await evt(co, "The name climbs all the way to the top. You wait for the blink, and then you hold out your sponge.", "");
  co_await dlgA(co, PARTNER, "Blot. Yes. Thank you.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  // The narration keeps back who the man is, so the player's mistake is an honest one. "THOMAS"
  // must not appear as a speaker until the valet line has been said and the eyebrow has twitched,
  // or the joke is spoiled.
  co_await evt(co, "Outside, the limousines have gone. A man in a dark jacket stands alone at the curb, holding a set of keys.", "");
  co_await dlg(co, U, "No car for us, thanks, we're walking. But great job tonight. I bet nobody ever tells the valet.");
  co_await evt(co, "The valet turns around. His left eyebrow is twitching.", "");
  co_await dlgA(co, "THOMAS", "How gratifying. If the teaching does not work out, I shall ask you for a reference.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Professor! It's dark, and you have such a helpful silhouette.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I have been standing here since the applause. I gather that you read all of the credits.");
  co_await evt(co, "He draws a business card from his breast pocket.", "");
  co_await dlg(co, "THOMAS", "My former producing partner was in the second row. She has no use for actors. She spent the evening looking at an ear.");
  // The card is for "the lead makeup artist," the same title as on the screen a moment ago. That
  // is how the partner, ready to pass it along, comes to see who is meant.
  co_await dlg(co, "THOMAS", "She starts a picture in the spring, and asked me to give this to the lead makeup artist.");
  co_await dlgA(co, PARTNER, "I can pass it along to... oh.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "She wanted to know which professional I had smuggled in. I told her that the work was merely adequate.");
  co_await dlg(co, "THOMAS", "Telephone her before ten, {CONNECTED_CHARACTER_NAME}. And speak up.");
  co_await evt(co, "He folds himself into a long gray car and drives off. He'd have made an excellent valet.", "");
  co_await dlgA(co, U, "He said adequate! He said your ~name~! Well? What have you got to say?", ANIMATION_CHEER);
  // The same "..." as at the end of outro 7, this time with a happy animation. There the silence
  // worried the player, and here it is the answer.
  co_await dlgA(co, PARTNER, "...", ANIMATION_HAPPY);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} holds the card by its very edges, beaming, and turns slowly pink from the collar up.", "");
  co_await evt(co, "You've read the label on every pot in that bag. There isn't a name for this shade.", "");
}

}  // namespace

// The scene functions sit in an unnamed namespace and can't be named from another source file, so
// this is where they are handed over. A new scene has to be added to the list as well as written.
void load() {
  // Thirteen entries: quests 1, 3, 4, 5 and 8 have an intro and an outro, which makes ten, and
  // quests 2, 6 and 7 add one outro each. They are listed in story order, which makes a gap easy
  // to spot.
  registerScenes({
      QAN_SCENE(intro_sec_make_up_1),
      QAN_SCENE(outro_sec_make_up_1),
      QAN_SCENE(outro_sec_make_up_2),
      QAN_SCENE(intro_sec_make_up_3),
      QAN_SCENE(outro_sec_make_up_3),
      QAN_SCENE(intro_sec_make_up_4),
      QAN_SCENE(outro_sec_make_up_4),
      QAN_SCENE(intro_sec_make_up_5),
      QAN_SCENE(outro_sec_make_up_5),
      QAN_SCENE(outro_sec_make_up_6),
      QAN_SCENE(outro_sec_make_up_7),
      QAN_SCENE(intro_sec_make_up_8),
      QAN_SCENE(outro_sec_make_up_8),
  });
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::sec_make_up
