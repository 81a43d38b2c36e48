// The composer's line. THOMAS hears nothing but other people's music in the score of the player's short, so the
// headphones come off and the composer goes out to listen.

#include "scenes/common.h"

namespace scenes::sec_composer {
namespace {

using namespace qan;

// Every step is awaited, so the lines play strictly one after another, and the scene stays
// suspended at each call until it finishes. The context is taken by reference and the coroutine
// keeps only that reference, so the context has to outlive the whole scene. The seven outros share
// one shape: story beats, a single showQuestComplete, then an epilogue. This one closes on a call
// for lights, which the second intro answers by opening with the short already on the screen.
Task outro_sec_composer_1(Context& co) {
  co_await evt(co, "At ten at night, you get a text from {CONNECTED_CHARACTER_NAME}. It has a return address.", "");
  co_await evt(co, "'Dear {YOU}: The score for the short you are entering in the festival is complete. Kindly come at once. Yours faithfully.'", "");
  co_await evt(co, "In the campus mixing studio, a figure in enormous headphones is conducting the wall.", "");
  co_await dlg(co, U, "{CONNECTED_CHARACTER_NAME}? I got your letter.");
  co_await dlgA(co, PARTNER, "Pom, pom, pa-POM... and ~now~, horns, you cowards...", ANIMATION_DANCE);
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}! HELLO!", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Ah! Good evening. You came in a little sharp.", ANIMATION_SURPRISED);
  // The narration gives the partner no "he" or "she", here or in the later scenes, because the
  // name is filled in through a placeholder. Wordings such as "this person" or "a thumb finds the
  // dial" keep the text valid for whoever is connected. The unseen ears are a setup: they appear
  // when the headphones come off at the end of the second quest.
  co_await evt(co, "The volume goes down by one notch. The headphones stay on. You have never seen this person's ears.", "");
  co_await dlgA(co, PARTNER, "Forgive me, I was being proud. That is Track 88, the end credits of ~The Admiral's Return~.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You have a track for being proud?");
  co_await dlg(co, PARTNER, "I play it whenever I accomplish something. Otherwise I might not notice.");
  co_await dlgA(co, PARTNER, "But you will be wild to hear your score. Are you wild?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I ran here in slippers. Play it!", ANIMATION_CHEER);

  // The quest is marked complete before Hunt arrives, so the menu and his entrance below belong to
  // the epilogue. No choice made down there can affect whether this call is reached.
  co_await showQuestComplete(co);

  co_await dlg(co, PARTNER, "Presently. We await one more guest. I have taken the liberty of inviting Professor Hunt.");
  co_await dlgA(co, U, "Voluntarily?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "If he approves, I shall know that I am a composer. At present I have only the diplomas.");
  co_await evt(co, "A thumb finds the dial. Out of the headphones creep low, sawing cellos.", "");
  co_await dlgA(co, PARTNER, "Track 13, 'Something Is in the Cellar.' You know him better than I. How do you find him?", ANIMATION_SAD);
  co_await dlg(co, U, "Hunt? I'd say he's...");

  // The options are one string split at the bars, and the result is the zero-based position:
  // "Demanding." gives 0, "Full of himself." gives 1, and "Dreamy." falls to the else. The prompt
  // finishes the sentence the player has just broken off, and each branch opens by repeating the
  // chosen words, so an option and the first line of its branch have to change together. The
  // answer lives in a local and is not kept for later scenes.
  const int opinion = co_await showTextMenu(co, "Professor Hunt is...", "Demanding.|Full of himself.|Dreamy.");
  if (opinion == 0) {
    co_await dlg(co, U, "Demanding. He pushes because he thinks there's something better in there.");
    co_await dlgA(co, PARTNER, "Thank you. That is a most grown-up way to feel about being stepped on.", ANIMATION_HAPPY);
    // Each of the three branches has to end with the partner quoting one of Hunt's cruel verdicts:
    // the oboist here, the harp and the tenor in the others. Hunt has been listening behind the
    // door, and his shared entrance line about truth that hurts replies to that quote.
    co_await dlgA(co, PARTNER, "Yet his verdicts are so cruel. He told one oboist that the duck had suffered enough.", ANIMATION_SAD);
  } else if (opinion == 1) {
    co_await dlgA(co, U, "Full of himself. If he could, he'd put 'A Thomas Hunt Film' on the sunrise.", ANIMATION_ANGRY);
    co_await dlgA(co, PARTNER, "{YOU}! The man is a visionary. He had a Laurelle before he had a sofa!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Then why is your knee shaking?");
    co_await dlgA(co, PARTNER, "Because he is also cruel. He advised one student to keep her harp for slicing eggs.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, U, "Dreamy. When he's disappointed in me, his jaw does this wonderful thing.", ANIMATION_LOVE);
    co_await dlg(co, PARTNER, "I grant you the jaw. One could tune a piano by it.");
    co_await dlgA(co, PARTNER, "But such cruel things come out. He told a tenor that the high note had been right to flee.", ANIMATION_SAD);
  }

  // This creak is the seed of the final score. The same three syllables return when Hunt walks
  // out, when the studio door opens in the fifth outro, and when he hums at the festival. Spell it
  // the same way in all of these places, or the last reveal loses its clue.
  co_await evt(co, "~Eee-aww-eee~, goes the studio door. You get the feeling that someone has been standing behind it for a while.", "");
  co_await dlg(co, "THOMAS", "The truth often hurts. I merely decline to hand out lollipops afterward.");
  co_await dlg(co, "THOMAS", "A score must tell me what the actors cannot, which in a student film is nearly everything.");
  co_await dlg(co, "THOMAS", "It should make me feel something I did not bring with me. Does yours?");
  co_await dlgA(co, PARTNER, "I... do hope so, Professor.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "Hope. Well, let us find out. Lights.");
}

// Follows directly on the first outro, in the same room and on the same evening. It has no
// showQuestComplete, like the other intros here; its work is to leave the partner crushed, which
// is the state the second outro starts from.
Task intro_sec_composer_2(Context& co) {
  co_await evt(co, "Your short flickers onto the screen. Strings swell. Your heroine has never waited for a bus so magnificently.", "");
  co_await dlgA(co, PARTNER, "I played every part myself. I am trained in seventeen instruments, and the viola.", ANIMATION_HAPPY);
  // The player's compliment names the film whose end credits were introduced as Track 88 in the
  // first scene. Hunt's next line takes it literally, so the praise itself gives the copying away.
  // Renaming the film means changing all of these mentions.
  co_await dlgA(co, U, "It's gorgeous! It's just like that part in ~The Admiral's Return~ where they sight land!", ANIMATION_CHEER);
  co_await evt(co, "The last chord fades. The professor has not moved.", "");
  co_await dlg(co, "THOMAS", "It is that part. The great Ottokar wrote it. You take it slightly faster, as one does a stolen car.");
  co_await dlg(co, "THOMAS", "The love theme is Ilse's, from ~Snow on the Orchard~. The rest is Ottokar again, in a false beard.");
  co_await dlgA(co, PARTNER, "Sir, I protest! Every note came out of my own head!", ANIMATION_ANGRY);
  // Proof of the copying, and it depends on the track number: 88 is the one the partner played for
  // being proud. The headphones are still on at this point, which the next outro needs, since
  // taking them off is its turning point.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} plays it again, then thumbs the headphones to Track 88. They match, note for note.", "");
  co_await dlgA(co, PARTNER, "Oh. They did come out of my head. I never asked how they got in.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "You are quite right. I have even copied the place where the trumpeter coughs.", ANIMATION_SAD);
  co_await dlg(co, U, "Hey. Everybody starts out sounding like someone they love. And it was a beautiful cough.");
  co_await dlg(co, "THOMAS", "The world has an Ottokar. He is eighty-three, and the position is not yet vacant.");
  co_await dlgA(co, "THOMAS", "I am interested in new voices. Recycling is collected behind the cafeteria.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "Voices that might inspire the world, {YOU}. One does come across them. It is why I keep looking.");
  co_await evt(co, "He says this last from the doorway, his eyes on you. Then he pulls the door shut behind him. ~Eee-aww-eee.~", "");
  co_await dlgA(co, U, "Somebody should really oil that. Or him.", ANIMATION_ANGRY);
}

// Opens moments after Hunt has shut the door. Track 204 is introduced here and mentioned again
// after the haunted house, where the player offers it as comfort, so the number has to match in
// both scenes.
Task outro_sec_composer_2(Context& co) {
  co_await evt(co, "Click. A lone violin begins to sob inside the headphones.", "");
  co_await dlgA(co, PARTNER, "Track 204. 'Nobody Meets the Train.'", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "One knows Ottokar in two notes. One knows Ilse in one. I am a jukebox with good posture.", ANIMATION_SAD);
  co_await dlg(co, U, "You just had the worst night of your life, and you looked up what it should sound like.");
  co_await dlg(co, U, "It's those headphones. Every feeling you've ever had, somebody else scored it first.");
  co_await dlg(co, U, "Take them off.");
  co_await dlgA(co, PARTNER, "In front of you? I should feel quite undressed!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I wear them to sleep. I have a bag for them in the shower. Music is my life!", ANIMATION_ANGRY);
  co_await dlg(co, U, "Then let your life be your music. It's been out here knocking for years.");
  co_await dlgA(co, PARTNER, "I have no track for that remark. Very well. Please look away.", ANIMATION_SAD);

  // The card comes once the partner has agreed to take the headphones off, and the removal itself
  // is the first beat of the epilogue. From there on the partner hears the world directly, and the
  // later scenes rely on it: the ticking car, the gravel, the spoon.
  co_await showQuestComplete(co);

  co_await evt(co, "The headphones come off with a soft pop, like a jar. Underneath are two perfectly good ears.", "");
  co_await dlg(co, PARTNER, "The lights are humming a B-flat. The clock ticks. And between the ticks there is... nothing whatever.");
  co_await dlgA(co, PARTNER, "Is this what you people have been listening to? All this time?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "It picks up outdoors. We're going to get you some living. Romance first, then thrills.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Will there be a rehearsal?", ANIMATION_SAD);
  co_await dlg(co, U, "No. I'm texting two friends who've never rehearsed anything.");
}

// First scene with the two friends the player promised to text. They speak or are named in the
// scenes of the third and fourth quests only, so those scenes need both quest characters filled
// in, while the rest need just the partner.
Task intro_sec_composer_3(Context& co) {
  co_await evt(co, "Next day you drive to a country club above the sea. {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} wait by the hedge, dressed to the teeth.", "");
  co_await dlgA(co, PARTNER, "Did you know that a car goes 'tick, tock' before it turns? I was riveted.", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "You wanted romance? Wedding of the season. Four hundred guests and a swan.", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "We do all the big society weddings. I go for the outfits.", ANIMATION_HAPPY);
  // The count is a running joke with a sum behind it: four times since April here, then five
  // during the ceremony in the outro. Change one number and the other has to follow, always one
  // higher.
  co_await dlgA(co, Q1, "I go for true love. I've seen it four times since April.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Well, thanks for bringing us as your guests.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "'Guests' is a strong word.");
  co_await dlg(co, U, "{QUEST_CHAR_2_NAME}, why are we meeting at a hedge?");
  // The gap in the hedge is used again and again: it is the truthful answer in the cover menu, the
  // way out after the dancing, and the partner's boast in the fifth outro about what Ottokar has
  // never done.
  co_await dlg(co, Q1, "It's got a gap in it. We've never been what you'd call invited.");
  co_await dlgA(co, PARTNER, "We are to ~crash~? Like a cymbal?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I have never entered anywhere without a cue! I have not even brought them a gravy boat!", ANIMATION_ANGRY);
  co_await dlg(co, Q2, "We sign the card on the biggest present. They've always loved it.");
  co_await dlg(co, U, "Duck your head, maestro. Life's through here.");
}

Task outro_sec_composer_3(Context& co) {
  co_await evt(co, "The four of you tiptoe through the pro shop and cross the terrace behind a moving cart of napkins.", "");
  // The partner reaches for a dial that is no longer there, which shows the habit outlasting the
  // headphones. The gravel and the racing heart named just after are the first sounds gathered
  // without them, and both return in the list of collected sounds in the fifth outro.
  co_await dlgA(co, PARTNER, "This calls for Track 61, 'The Microfilm.' Bongos, muted trumpet. I keep reaching for the dial.", ANIMATION_SAD);
  co_await dlg(co, U, "No dial. Listen to what's around you. Then listen to what your heart's doing about it.");
  co_await dlg(co, PARTNER, "Gravel. A flag. And my heart is rushing, like a student drummer.");
  co_await evt(co, "You slip into the last row just as the procession starts. Four hundred people stand up in one long rustle.", "");
  co_await dlgA(co, Q2, "Look at that train. It's still coming out of the building.", ANIMATION_LOVE);
  co_await evt(co, "The groom gets as far as 'I promise' and his voice cracks down the middle. The bride whispers the rest for him.", "");
  co_await dlgA(co, PARTNER, "He missed the note entirely. Why was it better?", ANIMATION_SURPRISED);
  co_await dlgA(co, Q1, "Five times since April.", ANIMATION_LOVE);
  co_await evt(co, "At the reception, an elderly lady in pearls corners you by the crab puffs and asks how you know the couple.", "");
  co_await dlgA(co, U, "How do I know them. What a good question.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Your solo, I believe.", ANIMATION_SAD);

  // Here the chosen option counts as spoken aloud. No branch repeats it, and each starts with the
  // lady's reaction or with the next thing the player says. Picking the first gives 0, and she
  // waves over a real Thaddeus. The hedge answer is reached through the else, where "No, really"
  // makes sense only because the confession was in the menu text.
  const int cover = co_await showTextMenu(co, "She's waiting.", "I'm an old friend of... Thaddeus.|How dare you address me!|We don't. We came through the hedge.");
  if (cover == 0) {
    co_await evt(co, "She lights up and waves her cane at a tall young man across the tent. He starts toward you.", "");
    co_await dlgA(co, PARTNER, "{YOU}, I have read the place cards. That is Thaddeus. There is really a Thaddeus.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "After what he did? I can't face him!", ANIMATION_SURPRISED);
    // However the lady is dealt with, the branch has to leave the group at the reception and not
    // thrown out, because the toast that follows is shared by all three. Here the conga line does
    // that job; in the others she scurries off or moves the player to a better table.
    co_await evt(co, "You dive into a passing conga line. Behind you, the lady begins demanding to know what Thaddeus did.", "");
  } else if (cover == 1) {
    co_await dlgA(co, U, "Madam, I am ~holding~ a ~crab puff~. Is nothing sacred?", ANIMATION_ANGRY);
    co_await evt(co, "She clutches her pearls and scurries off in horror to warn the other tables about you.", "");
    co_await dlgA(co, Q2, "Brilliant act! Only family would be that rude.", ANIMATION_CHEER);
    co_await dlg(co, U, "What act? It was getting cold.");
  } else {
    co_await evt(co, "She stares. Then she whoops with laughter and smacks you with her program.", "");
    co_await dlg(co, U, "No, really. I don't know their names. There's a twig down my collar.");
    co_await evt(co, "Wiping her eyes, she calls you a scream and has you moved up to table two.", "");
    co_await dlgA(co, U, "Ma'am, I am committing a crime!", ANIMATION_SURPRISED);
  }

  // The band has to stop before the toast. The partner later asks who wrote its music, and the
  // player's answer that the band was on a break holds only because of this line. The ringing
  // spoon returns twice, among the collected sounds and as the opening of the finished score.
  co_await evt(co, "A spoon rings on a glass. The band stops, and the bride's father stands up with a toast on a stack of index cards.", "");
  co_await evt(co, "He looks at his daughter and puts the cards away. 'You used to stand on my shoes,' he says. It's all he can manage.", "");
  co_await dlgA(co, Q1, "Those two are going to last forever. I can't breathe.", ANIMATION_SAD);
  co_await dlgA(co, Q2, "And the bridesmaids could really wear those dresses ~again~. You never see that.", ANIMATION_SAD);
  co_await dlg(co, U, "What do you think, {CONNECTED_CHARACTER_NAME}? Oh. Here, take my napkin.");
  // The silence is deliberate content: the partner, who has had a remark for everything, has none
  // here. It marks the change the quest was meant to bring, so the completion card comes straight
  // after it.
  co_await dlgA(co, PARTNER, "...", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await evt(co, "After four hours of dancing, you leave by the hedge, carrying your shoes and a centerpiece.", "");
  co_await dlgA(co, PARTNER, "I must find out who wrote the music for that toast. It was the finest I ever heard.", ANIMATION_LOVE);
  co_await dlg(co, U, "There wasn't any. The band was on a break.");
  co_await dlgA(co, PARTNER, "But the spoon, and the chairs creaking, and that long rest where he could not go on...", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "It was simply ~happening~? With nobody in charge?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "All day, everywhere. And romance is only one part of it.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Next we get your blood pumping. Wear something you can run in.");
}

// Sets up the whole prank before anyone goes inside. One friend does the monster makeup, the house
// is closed with no cast in it, and the player concludes that whatever moves must be one of the
// group. Those three facts make the reveal in the outro fair.
Task intro_sec_composer_4(Context& co) {
  co_await evt(co, "Midnight. The cemetery gate groans shut behind you.", "");
  co_await dlg(co, PARTNER, "F-sharp. {YOU}, everyone here appears to have ~finished~ living.");
  co_await evt(co, "Past the last grave slumps a haunted house with half a roof. {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} are waiting beside it.", "");
  co_await dlgA(co, Q1, "Welcome to Gristle Manor! I do the cast's makeup. If it oozes, it's mine.", ANIMATION_HAPPY);
  // The bet is settled in boastAndDenial, where the winner lets the loser keep the twenty. The
  // amount appears in both places, and the ending that skips that helper leaves the bet
  // unmentioned.
  co_await dlg(co, Q1, "And I've got twenty bucks that says {QUEST_CHAR_2_NAME} is too scared to go in.");
  co_await dlgA(co, Q2, "Easiest money I ever made. I'm only holding this railing to check it.", ANIMATION_ANGRY);
  co_await evt(co, "A sign hangs from the chain across the porch: CLOSED.", "");
  co_await dlgA(co, PARTNER, "What a pity. Do you ever attend things that are expecting you?", ANIMATION_SAD);
  co_await dlg(co, Q1, "It's better after hours. No music to warn you. No cast, either.");
  co_await dlg(co, U, "Good. Then anything that moves in there is one of us.");
  co_await dlgA(co, Q1, "Or something nobody hired. After you!", ANIMATION_HAPPY);
}

// How the prank ends unless the monster has been punched.
Task boastAndDenial(Context& co) {
  // Shared tail for three of the four endings: running, begging and freezing. The first speaker is
  // the friend in the monster costume, so a caller has to reveal who that is before awaiting this.
  // The helper is awaited directly by the fourth outro and is not registered as a scene of its
  // own.
  co_await dlgA(co, Q1, "Best scare of my career! Keep the twenty, {QUEST_CHAR_2_NAME}. That shriek was worth fifty.", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "I wasn't scared. I was giving our composer a note to work with.", ANIMATION_ANGRY);
}

Task outro_sec_composer_4(Context& co) {
  // The loop is fixed here as one wail and two groans so that the player can count. A few lines
  // later the pattern comes as one wail and three groans: two belong to the speaker, and the third
  // came from the closet. Altering either line breaks the partner's "that was three".
  co_await evt(co, "You creep down the hall in single file. Somewhere a forgotten speaker plays the same wail and two groans, over and over.", "");
  co_await dlg(co, PARTNER, "The second groan is late every time. It is the only thing keeping me calm.");
  co_await dlgA(co, Q2, "This is so boring. I'm so bored I might throw up.", ANIMATION_SAD);
  co_await evt(co, "A shadow flits across the end of the corridor.", "");
  co_await dlgA(co, U, "Tell me that's a special effect, {QUEST_CHAR_1_NAME}.", ANIMATION_SURPRISED);
  // From here until the reveal the vanished friend must have no dialogue, or the speaker's name
  // would give the prank away. In every ending the first line this friend speaks comes after the
  // narration or the partner has named who the monster is.
  co_await evt(co, "You turn. Where {QUEST_CHAR_1_NAME} was, a flashlight is rolling slowly across the floor.", "");
  co_await dlgA(co, Q2, "That's fine. We had more people than we needed.", ANIMATION_SURPRISED);
  co_await evt(co, "Wail. Groan. Groan. Groan.", "");
  co_await dlgA(co, PARTNER, "I do not wish to be pedantic, but that was three.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "It came from that closet. Nobody touch the--");
  co_await evt(co, "Too late. Out leaps a thing with half its face slid down to its collar!", "");
  // The scream comes before the menu so that it happens whatever the player picks. Later lines
  // count on it: the boast about the shriek, the partner's delight at a high C, the reply "You're
  // welcome", and the question in the festival lobby about who played it.
  co_await dlgA(co, Q2, "AAAAAAAAAAAAAAH!", ANIMATION_SURPRISED);

  // The one menu here with extra arguments, and the one with four outcomes for three options. The
  // results 0, 1 and 2 are each tested by name, and the else is kept for no choice having been
  // made in time. Turning the punch into a plain else, as the other menus do with their last
  // option, would make a player who hesitates throw the punch.
  const int reflex = co_await showTextMenu(co, "Quick!", "Run!|Beg!|Punch it!", false, 3);
  if (reflex == 0) {
    co_await evt(co, "You are down the hall and through a rubber skeleton before you remember that you came with people.", "");
    co_await dlgA(co, PARTNER, "{YOU}! Come back, you scoundrel! One does not leave before intermission!", ANIMATION_ANGRY);
    co_await evt(co, "The thing staggers after you, wheezing with laughter, and wipes off its face with a sleeve. It's {QUEST_CHAR_1_NAME}.", "");
    co_await dlg(co, U, "I was going for help. In another state.");
    co_await boastAndDenial(co);
  } else if (reflex == 1) {
    co_await evt(co, "Your knees hit the floorboards.", "");
    co_await dlgA(co, U, "Mercy! I have a film due Friday! Eat me Saturday!", ANIMATION_SAD);
    co_await dlgA(co, Q2, "Spare me too! I'm stringy! I'll bring you other, better people!", ANIMATION_SAD);
    co_await evt(co, "The thing snorts. It giggles until its nose drops off, and under it is the nose of {QUEST_CHAR_1_NAME}.", "");
    co_await boastAndDenial(co);
  } else if (reflex == 2) {
    co_await evt(co, "Your fist goes off by itself and catches the thing square on the jaw.", "");
    co_await dlgA(co, PARTNER, "Oh, what a ~sound~! Like a very ripe timpani!", ANIMATION_SURPRISED);
    co_await evt(co, "The face stays on your knuckles. The rest of the monster, blinking up from the floor, is {QUEST_CHAR_1_NAME}.", "");
    // The punched friend answers with a dazed line instead of the victory speech, which is why
    // this branch does not await boastAndDenial. It also has to explain the prank itself, since
    // the helper's lines are not heard here.
    co_await dlgA(co, Q1, "Boo. I only wanted to scare {QUEST_CHAR_2_NAME}. When did you all get twins?", ANIMATION_SAD);
    co_await dlgA(co, U, "I'm so sorry! Are you okay?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Did everyone see how fast that was, though? Like lightning.", ANIMATION_HAPPY);
    co_await dlg(co, Q2, "I missed it. I was inspecting the inside of this curtain.");
    co_await dlgA(co, Q1, "We've got a real action hero here. Could the action hero find me some ice?", ANIMATION_HAPPY);
  } else {
    // Out of time: the player freezes.
    co_await evt(co, "You freeze so solidly that you could be left here as part of the decor.", "");
    // The freezing player squeals too, but this does not replace the friend's scream above, which
    // is still the one praised among the headstones. In this branch the partner recognises the
    // laugh and says the name, and that serves as the reveal the helper needs.
    co_await dlgA(co, U, "eeeeeeEEEEEEEEE!", ANIMATION_SURPRISED);
    co_await evt(co, "The thing stretches out one dripping claw, honks your nose, and falls apart laughing.", "");
    co_await dlgA(co, PARTNER, "I know that laugh! Three snorts, descending. That is {QUEST_CHAR_1_NAME}!", ANIMATION_SURPRISED);
    co_await boastAndDenial(co);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "Out among the headstones, {CONNECTED_CHARACTER_NAME} is vibrating like a plucked string.", "");
  co_await dlg(co, U, "Was that too much? Do you need Track 204?");
  // The four hearts are the player, the partner and both friends, so all four must be together
  // again when the branches join. Thinking of no track at all is the answer to the offer of Track
  // 204 one line earlier.
  co_await dlgA(co, PARTNER, "I did not think of a single track! I heard us breathing. I heard four hearts, and not one of them kept time!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "And that scream! A high C, with real cowardice in it! No one has ever written that down!", ANIMATION_LOVE);
  co_await dlg(co, Q2, "You're welcome.");
  co_await dlgA(co, PARTNER, "There are tunes in my head, {YOU}, and I do not know who they are by. I think it may be me.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "To the studio, before they escape! Call on me tomorrow!", ANIMATION_CHEER);
}

// Picks up the morning after the haunted house, as the partner asked in the closing line of the
// fourth outro. The studio door creaks again here, ahead of the moment when a microphone is taped
// to it.
Task outro_sec_composer_5(Context& co) {
  co_await evt(co, "~Eee-aww-eee.~ You shoulder open the studio door next morning with a coffee in each hand.", "");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} is asleep on the sound board. Each snore nudges up the bass.", "");
  co_await dlg(co, U, "Morning. You have 'REVERB' printed on your cheek.");
  co_await dlg(co, PARTNER, "It is no more than I deserve. I have been at it all night, and I have failed.");
  // Each item was heard in an earlier scene: the spoon before the toast, the gravel on the way in,
  // the heartbeats and the scream at the manor. Anything added to this list should have been heard
  // by the partner first.
  co_await dlg(co, PARTNER, "I collected everything. The spoon, the gravel, the heartbeats, the scream. One of them had to be my true sound.");
  co_await dlgA(co, PARTNER, "I could not choose, so I combined them. Here is the one sound that defines me.", ANIMATION_SAD);
  co_await evt(co, "It is the noise of a dishwasher falling down a well.", "");
  co_await dlgA(co, PARTNER, "I had hoped to be more of a clarinet.", ANIMATION_SAD);
  co_await dlg(co, U, "Who said you only get one? You couldn't even fit yesterday into one sound.");
  co_await dlg(co, U, "Four hundred people heard that spoon. You're the only one who thought it was music.");
  co_await dlgA(co, U, "If it gets you in the heart and you write it down, that's your sound. All of it is.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Then I may use anything? There is no limit? Seventeen instruments, and also ~all other objects~?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I shall! I am ready to score your film. I need only four or five years.", ANIMATION_CHEER);
  // The clock starts here and is paid off in the sixth outro. Twenty-three hours from this morning
  // runs to early the next one, which fits recording and mixing until the windows turn gray and
  // saving with twelve minutes left.
  co_await dlg(co, U, "The festival deadline's in twenty-three hours.");
  co_await dlg(co, PARTNER, "Then I shall need both of those coffees.");

  co_await showQuestComplete(co);

  // Taping the microphone to the door is the quiet clue to where the three-note theme comes from.
  // Nobody remarks on it until the player works it out in the last scene.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} flies around the room plugging in amplifiers, then stops to tape a microphone to the door.", "");
  co_await dlgA(co, PARTNER, "Whatever moves me goes in! The wedding, the closet, even that horrid evening with the professor!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "Ottokar has never been through a hedge. At last I know something that he does not!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Great. I'll sit over here and stay out of the way.");
  co_await dlgA(co, PARTNER, "You will do no such thing. I have run out of arms.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Take an instrument. Anything that is not load-bearing.", ANIMATION_HAPPY);
}

// Carries on from the fifth outro, whose last lines told the player to take an instrument. Both
// answers to the first menu lead to the player making music, since the raid on the back closet
// that follows assumes two performers.
Task intro_sec_composer_6(Context& co) {
  co_await dlg(co, PARTNER, "I ought to have asked before I promoted you to orchestra. Do you play anything?");

  const int plays = co_await showTextMenu(co, "Do you play an instrument?", "Yes, actually!|Not a note.");
  if (plays == 0) {
    co_await dlgA(co, PARTNER, "I knew it! You climb stairs in perfect waltz time.", ANIMATION_CHEER);
    co_await dlgA(co, PARTNER, "Come here by me, and forget everything your teacher begged of you.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "I was once asked to mime the triangle. I don't think I'll be much help.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "Unspoiled! Lend me your hands, and I shall steer. There. You are a cellist.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You raid the music department's back closet. Together you coax a melody from a hurdy-gurdy with a cold.", "");
  co_await evt(co, "You bow a saw. You stroke a rack of wet glass bowls until they sing about their childhood.", "");
  co_await dlg(co, PARTNER, "It is very nearly right. But there is a hole in it, and I cannot make out the shape.");
  co_await evt(co, "You look around at the last few dust sheets, and point across the studio.", "");
  co_await dlgA(co, U, "Is it shaped like that?", ANIMATION_HAPPY);

  // The choice changes only the lines inside its branch. It is not stored, and the sixth and
  // seventh outros name none of the three instruments, so the ending fits any pick. A later line
  // that mentioned the flute, the organ or the cowbell would be wrong for players who chose
  // another.
  const int instrument = co_await showTextMenu(co, "What does the score need?", "The towering bass flute.|The organ that runs on fire.|The cowbell.");
  if (instrument == 0) {
    co_await evt(co, "You climb a stepladder and blow. At first you hear nothing. Then all the pencils roll off the desk.", "");
    co_await dlgA(co, PARTNER, "So deep! I feel as though I have left the stove on. It shall go under every tense scene!", ANIMATION_CHEER);
  } else if (instrument == 1) {
    co_await evt(co, "You press one key. A jet of flame shoots up a glass pipe with a roar like a lovesick furnace.", "");
    co_await dlg(co, PARTNER, "The pyrophone! Each note is a small explosion. The last owner left it to us quite suddenly.");
    co_await dlgA(co, PARTNER, "I must have it for the action scenes. Play on, and I shall watch your sleeves.", ANIMATION_CHEER);
  } else {
    // Reached for any result other than 0 or 1, which in this menu means the cowbell. Unlike the
    // other two, the partner starts out refusing, so this branch needs the extra beats of
    // persuasion before it can join the shared closing line.
    co_await dlg(co, PARTNER, "{YOU}, I have standards. That is a device for locating livestock.");
    co_await dlgA(co, U, "Give it a chance! It's outstanding in its field!", ANIMATION_DANCE);
    co_await evt(co, "You muffle it with your palm and tap. Tok. Tok. Tok. {CONNECTED_CHARACTER_NAME}'s wince slowly comes undone.", "");
    co_await dlgA(co, PARTNER, "It is a countdown. Your heroine has ten seconds to make her great choice, and ~those are the seconds~!", ANIMATION_SURPRISED);
  }

  co_await dlgA(co, PARTNER, "Again, from the top! We have a whole film to fill, and I have not yet begun on the radiator!", ANIMATION_CHEER);
}

Task outro_sec_composer_6(Context& co) {
  co_await evt(co, "You record until your fingers buzz, then mix until the windows turn gray.", "");
  co_await evt(co, "With twelve minutes to spare, {CONNECTED_CHARACTER_NAME} presses ~Save~ and takes a small bow.", "");
  co_await dlg(co, U, "Hunt's an early riser. Do you want to run it past him before we send it?");
  // Closes the thread opened in the first scene, where the partner said Hunt's approval would
  // prove there was a composer. Declining to ask him now also prepares his complaint at the
  // festival that he was not consulted.
  co_await dlgA(co, PARTNER, "Do you know, I had forgotten about him. No, thank you.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "I wanted him to tell me it was good because I could not tell. I had no voice of my own to ask.");
  co_await dlgA(co, PARTNER, "I have asked it now. It says we are marvelous, and it would like an egg.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  // The epilogue jumps ahead by days, past the festival deadline, to the night of the debut. The
  // wish for something that rustles is answered by the velvet and taffeta in the next outro.
  co_await evt(co, "Days later, someone knocks on your dorm room door, tries a different panel, and knocks again.", "");
  co_await dlgA(co, PARTNER, "What a fine door! Make haste. The festival closes tonight, with the debut of your short!", ANIMATION_CHEER);
  co_await dlgA(co, U, "I know. I've been lying on the floor about it since noon.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "So I see from the lint. We cannot be applauded looking like this.");
  co_await dlgA(co, PARTNER, "First we dress. I want something that rustles.", ANIMATION_HAPPY);
}

Task outro_sec_composer_7(Context& co) {
  co_await evt(co, "You arrive at the festival by the front door, with tickets. It feels like cheating.", "");
  co_await dlgA(co, U, "Look at you! Is that velvet?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "With a taffeta lining. And you look splendid. Your shoes squeak in harmony.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Something's missing, though. Your head's narrower.");
  co_await dlg(co, PARTNER, "I left the headphones at the studio. I should hate to miss anything.");
  // The score opens with the spoon, a heartbeat and three notes, in that order. The three notes
  // match the three syllables of the creaking door, and Hunt's remark about a three-note theme
  // depends on that number.
  co_await evt(co, "The lights dim. A spoon rings on a glass, a heartbeat answers it, and three aching notes rise to fill the theater.", "");
  co_await evt(co, "When the screen goes dark, there is one long rest. Then the applause comes down like hail on a tin roof.", "");
  co_await evt(co, "In the lobby you're both mobbed. People keep saying they've never heard anything like it. One asks who played the scream.", "");
  co_await dlgA(co, U, "You accomplished something. No end credits?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "I find I do not want it to be the end.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "You believed there was someone under those headphones, {YOU}, on no evidence at all. Thank you.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Thank ~you~. I thought I'd made a film about a bus stop.", ANIMATION_HAPPY);

  // Completion is tied to the audience's applause and the partner's thanks, before Hunt appears.
  // His verdict is therefore an epilogue, in keeping with a story where his approval is no longer
  // needed.
  co_await showQuestComplete(co);

  co_await evt(co, "The crowd parts, the way it does for ambulances and Professor Hunt.", "");
  co_await dlg(co, "THOMAS", "You rewrote the score. I do not recall being consulted.");
  co_await dlgA(co, PARTNER, "No, Professor. I hope you have had a pleasant evening.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "This is the point at which you ask me, trembling, what I thought.");
  co_await dlgA(co, PARTNER, "You are welcome to tell me, if it would be a relief to you.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "No groveling. Good. Nothing worth hearing was ever composed at ankle height.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "That three-note theme. I have heard it somewhere, yet I cannot find anyone you stole it from.");
  co_await dlg(co, "THOMAS", "I am forced to conclude that it sounded different. In places, inspired.");
  // Hunt hums the sound his own exit made in the second intro, without knowing it. The order
  // matters: his puzzled remark about the theme, then the humming, then the player naming the
  // door.
  co_await evt(co, "He meets your eyes for a moment, gives a quarter of a nod, and strolls away. He is humming. ~Eee-aww-eee.~", "");
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}. The theme. Is that the studio door? From when he walked out on you?", ANIMATION_SURPRISED);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} raises one finger for silence, and conducts the professor all the way to his car.", "");
}

}  // namespace

// The scenes above sit in an unnamed namespace and cannot be named from other source files, so
// this function is what makes them reachable. A new scene has to be added to the list as well as
// written. Eleven are registered: an outro for each of the seven quests, and intros for the
// second, third, fourth and sixth.
void load() {
  registerScenes({
      QAN_SCENE(outro_sec_composer_1),
      QAN_SCENE(intro_sec_composer_2),
      QAN_SCENE(outro_sec_composer_2),
      QAN_SCENE(intro_sec_composer_3),
      QAN_SCENE(outro_sec_composer_3),
      QAN_SCENE(intro_sec_composer_4),
      QAN_SCENE(outro_sec_composer_4),
      QAN_SCENE(outro_sec_composer_5),
      QAN_SCENE(intro_sec_composer_6),
      QAN_SCENE(outro_sec_composer_6),
      QAN_SCENE(outro_sec_composer_7),
  });
  runOpt();
}

}  // namespace scenes::sec_composer
