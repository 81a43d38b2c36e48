// The player produces a comeback for a pop star who spent five years singing the echoes in a manufactured group.
// A stadium ignores them; a room over a tire shop sings back.

#include "scenes/common.h"

namespace scenes::sec_pop_star {
namespace {

using namespace qan;

// Plays eight linked quests as coroutine scenes, each a run of awaited dialogue and narration in
// which a few menus branch and then rejoin. The scene functions sit in an unnamed namespace, so
// load() has to hand them to registerScenes before other code can reach them. A menu result lives
// and ends inside its own scene, except the outfit index, which intro_sec_pop_star_4 stores as a
// quest property and outro_sec_pop_star_4 reads back. Each outro calls showQuestComplete part way
// through and then plays an aftermath. Story facts and counts are repeated as plain text, so
// changing one means changing its echoes.
Task intro_sec_pop_star_1(Context& co) {
  co_await evt(co, "A lyric sheet has slid out under the door of a practice room. Every word on it is in parentheses. You look inside.", "");
  // Parentheses mark a sung echo, here and in later lines such as "(Trousers!)" and "(Fifty
  // thousand!)". intro_sec_pop_star_7 depends on the habit when the player notices that the new
  // lyrics have no parenthesis in them.
  co_await dlgA(co, PARTNER, "(Ooh, baby!) ... (All night!) ...", ANIMATION_DANCE);
  co_await dlgA(co, PARTNER, "... (So true!) ... (Yeah, yeah, the weekend!)", ANIMATION_DANCE);
  co_await dlg(co, U, "{CONNECTED_CHARACTER_NAME}? I think somebody's stolen most of your song.");
  co_await dlgA(co, PARTNER, "That's the whole chorus, {YOU}. I wrote it myself! The gaps are where the other four would go.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Hunt has us managing a musical act this week, so I'm shopping for one. What other four?");
  // The other four and this singer make the five people who are fired in outro_sec_pop_star_6.
  // "Back row, left" also starts here. It becomes the title of the new song in
  // intro_sec_pop_star_7 and returns in the closing line of outro_sec_pop_star_8, so the phrase
  // has to stay recognizable.
  co_await dlgA(co, PARTNER, "Glitter Curfew? Three platinum albums? We had a cereal! I was the Shy One. Back row, left.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Somebody up front sang 'I love you,' and I sang 'love you.' Five years, and I never started a sentence.");
  co_await dlg(co, U, "Three platinum albums and a cereal, and now you're rehearsing the gaps by yourself?");
  co_await dlgA(co, PARTNER, "We're pursuing exciting individual projects and remain the best of friends!", ANIMATION_CHEER);
  // Sixty-two is a running count. The next line offers to be the sixty-third, outro_sec_pop_star_1
  // quotes the figure again, and outro_sec_pop_star_8 meets one of the sixty-two buyers. A new
  // figure here has to reach all of those lines.
  co_await dlgA(co, PARTNER, "Sorry. That comes out by itself. We got dropped, I went solo, and my album sold sixty-two copies.", ANIMATION_SAD);
  co_await dlgA(co, U, "Well, I need an act and you need a sixty-third. Let me produce your comeback.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "(Comeback!)", ANIMATION_CHEER);
  co_await dlg(co, U, "I'll take that as a yes. I'd love it in a sentence you start yourself, though.");
  co_await dlgA(co, PARTNER, "It's a yes, boss. Get to class and save me a seat. Back row, left.", ANIMATION_HAPPY);
}

// Two halves meet at showQuestComplete: the lecture that sets the assignment, then the first
// meeting, which holds the one menu of the scene. The meeting shows the star handing every choice
// to the player, and the later quests undo that habit step by step.
Task outro_sec_pop_star_1(Context& co) {
  co_await evt(co, "Professor Hunt projects a photo of a shrieking concert crowd and regards it like an X-ray with a shadow on it.", "");
  // The professor speaks through the literal id "THOMAS", while the narration calls him Hunt. Both
  // names belong to one person, so a search for his lines needs the id and a search for mentions
  // of him needs the surname.
  co_await dlg(co, "THOMAS", "The fan. From 'fanatic,' a word we shortened so that it would fit on a tote bag.");
  co_await dlg(co, "THOMAS", "This person slept on a sidewalk to stand half a mile from a stranger. She calls it the best night of her life.");
  co_await dlg(co, "THOMAS", "Without her, a singer is merely someone making noise in expensive trousers.");
  co_await dlgA(co, PARTNER, "(Trousers!)", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "This hall did not have an echo yesterday, {CONNECTED_CHARACTER_NAME}. It will not have one tomorrow.", ANIMATION_ANGRY);
  // The verb "reach" carries the ending. In intro_sec_pop_star_8 the player solves the assignment
  // by recalling that Hunt said reach and never said count. With another verb here, that answer
  // and his remark below about choosing his verb would have nothing to point to.
  co_await dlg(co, "THOMAS", "You will form teams. Each will develop and manage a new musical act, and reach as many fans as it can.");
  co_await dlg(co, U, "How many do we need to pass?");
  co_await dlg(co, "THOMAS", "I chose my verb with care, {YOU}. I see that I might have saved myself the trouble.");
  co_await dlg(co, "THOMAS", "You have one week. Anyone who rhymes 'fire' with 'desire' has four days.");

  // The call is awaited, so the meeting below does not begin until it has finished. The scene
  // itself goes on: lines added after this point play once the completion step is over, and lines
  // that belong to the assignment have to stay above it.
  co_await showQuestComplete(co);

  co_await evt(co, "You hold your first meeting at Roast Production. Across the room, a student gasps and drops her scone.", "");
  co_await dlgA(co, PARTNER, "Don't look. We've been spotted. Oh, I've missed this.", ANIMATION_HAPPY);
  co_await evt(co, "She hurries over, phone trembling. {CONNECTED_CHARACTER_NAME} already has the cap off a silver marker.", "");
  co_await dlgA(co, PARTNER, "Hi, sweetheart! Yes, it's really me. Who should I make it out--", ANIMATION_CHEER);
  co_await evt(co, "She squeezes straight past. She saw you on Blabberazzi, she says, and could she please, please have a selfie?", "");

  // The options are separated by bars and the result is the zero-based position of the pick, so
  // "Sure, squeeze in!" gives 0 and "Not now. Go away." gives 1. Swapping the two texts without
  // swapping the branches would answer each pick with the wrong reaction. The result is used here
  // and not stored.
  const int selfie = co_await showTextMenu(co, "The fan holds up her phone.", "Sure, squeeze in!|Not now. Go away.");
  if (selfie == 0) {
    co_await evt(co, "Her arm is too short to get you both in. She asks {CONNECTED_CHARACTER_NAME} to take the picture.", "");
    co_await dlgA(co, PARTNER, "She had a Glitter Curfew key chain. I'm ~on~ it. I'm behind the hole.", ANIMATION_SAD);
    co_await dlgA(co, U, "I'm sorry. Maybe it's the lighting in here.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "It found you okay.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, U, "You just climbed over a platinum recording artist to ask me that. No.", ANIMATION_ANGRY);
    co_await evt(co, "The fan looks all around for the recording artist, then slinks back to her scone.", "");
    co_await dlgA(co, U, "Unbelievable. She put her purse down on you.", ANIMATION_ANGRY);
    co_await dlgA(co, PARTNER, "You tell her, boss! I'd have done it myself, but my contract never allowed angry.", ANIMATION_ANGRY);
  }

  // Both branches meet here. In one the star is asked to hold the camera, in the other the fan
  // looks around and sees no recording artist, so "That can never happen again" follows either
  // way. The million named here is the target that the sums in quests 3 and 4 are built on.
  co_await dlg(co, PARTNER, "Okay. That can never happen again. I want a million fans by Friday.");
  co_await dlg(co, U, "We could start with a hundred who really like you.");
  co_await dlgA(co, PARTNER, "A hundred? We used to lose that many to fainting.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "All right, a lot. What kind of music do you want to make?");
  co_await dlgA(co, PARTNER, "Whatever a million people want to hear.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Okay, clothes, then. What would you put on if nobody was looking?");
  co_await dlgA(co, PARTNER, "Nobody? Then who would I be getting dressed for?", ANIMATION_HAPPY);
  co_await dlg(co, U, "Let's try an easy one. Favorite color.");
  co_await dlgA(co, PARTNER, "Teal, because it reminds me of the ocean and my amazing fans!", ANIMATION_CHEER);
  // The question about a card exposes the teal answer as a rehearsed one. It also prepares the
  // apology in outro_sec_pop_star_6, where the star says that it is not from a card.
  co_await dlg(co, U, "Did somebody give you that on a card?");
  co_await dlg(co, PARTNER, "Blue was taken. Look, you're the producer. You decide things, and I turn out to love them.");
  co_await dlgA(co, U, "~All~ the things? This is your career we're talking about.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "I was in charge of it once. Sixty-two copies, {YOU}.");
  co_await dlgA(co, PARTNER, "So just point me at a stage. I'm very easy to point.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Then I'm getting help. You'll have the best team on this campus by tonight.");
  co_await dlgA(co, PARTNER, "Perfect! Before you go, do I want a latte?", ANIMATION_HAPPY);
  co_await dlg(co, U, "Oat milk, extra foam. You'll love it. Next time, you order, and I'm putting that in your contract.");
}

Task intro_sec_pop_star_2(Context& co) {
  // The narration avoids "he" and "she" for the star and uses the name, "your client", "your star"
  // or "the figure" instead. The star can be either, as the isMale test in intro_sec_pop_star_4
  // shows, so new narration has to keep to the same wording.
  co_await evt(co, "That night you summon your two best friends to a bar, where your client is waiting to be told where to sit.", "");
  // The lamp is a small running joke. The star uses it to greet the audience in
  // intro_sec_pop_star_7 with "Some of you had me behind a lamp", which makes sense because of
  // this line.
  co_await dlgA(co, A, "Oh my gosh, you're {CONNECTED_CHARACTER_NAME}! I had the poster! You were mostly behind my lamp.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "That's where they designed me to go! It's so nice to meet someone who moved the lamp.", ANIMATION_HAPPY);
  co_await dlg(co, U, "We're staging a comeback. Ethan, I need everyone you know in music.");
  co_await dlgA(co, E, "Two club owners, a producer, and a drummer who owes me a couch. They're yours, {YOU}.", ANIMATION_HAPPY);

  // This branch tests the type of the player's character and not a menu pick. One line differs: a
  // fashionista shares the design work, and any other type leaves it to Addison. Her reply below
  // starts with "Good, because", so it has to fit both versions.
  if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlgA(co, U, "Addison, you and I are building a whole new look. Bring your good scissors and I'll bring mine.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "Addison, the look is all yours. I'll nod and hold the pins.", ANIMATION_HAPPY);
  }

  co_await dlg(co, A, "Good, because that teal jacket has been smiling for five years straight and it needs to lie down.");
  co_await dlgA(co, A, "A real pop star, and I get to use sequins in the ~daytime~. I'm in, I'm so in!", ANIMATION_LOVE);
}

// The star turns the helpers into a group here, first Ethan and Addison, then the player. After
// the completion step both friends say they cannot sing, and the answer, somewhere dark two floors
// underground, leads to the karaoke bar at the bottom of two flights in inter_sec_pop_star_3.
Task outro_sec_pop_star_2(Context& co) {
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} gets up to toast the team, and keeps glancing at the empty floor on either side.", "");
  co_await dlgA(co, PARTNER, "It's so drafty, being one person. I need backup singers. Ones who dance.", ANIMATION_SAD);
  co_await dlg(co, E, "I can have professionals here by morning, if you're flexible about paying them.");
  co_await dlgA(co, PARTNER, "Wait. Do that again, with the eyebrows. Oh, wow. You're the Brooding One.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "I'm the Invoicing One.");
  co_await dlgA(co, PARTNER, "So guarded! You have a motorcycle and a secret sorrow. And Addison's the Sweet One, obviously.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Aw, thank you! Wait, the sweet one of what?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Of the group. You love baby ducks, and if anyone asks, you've never had a boyfriend or a cold.");
  co_await dlg(co, U, "This from someone who couldn't decide on a latte.");
  co_await dlg(co, PARTNER, "There's no deciding in it. It's like blood types. Everybody's a One.");
  co_await dlgA(co, U, "Well, I'm the producer, so I'll be the Offstage One.", ANIMATION_HAPPY);
  // Three counts the star, Ethan and Addison. The player makes it four, which is the number that
  // tumbles into the stairwell in outro_sec_pop_star_7.
  co_await dlg(co, PARTNER, "Three's a lopsided poster, {YOU}. You're in.");
  co_await dlgA(co, PARTNER, "You can even pick your own personality. None of us got to!", ANIMATION_HAPPY);

  // Results 0 and 1 have tests of their own and "The Funny One", result 2, takes the else. A
  // fourth option would return 3 and play the Funny One's lines until it had its own test. The
  // pick colors the next few lines and is not stored, so later scenes cannot refer to it.
  const int persona = co_await showTextMenu(co, "Which One are you?", "The Gorgeous One.|The Wild One.|The Funny One.");
  if (persona == 0) {
    co_await dlgA(co, PARTNER, "Great choice. You'll stand nearest the wind machine.", ANIMATION_HAPPY);
    co_await dlg(co, PARTNER, "Your microphone won't be plugged in, but you'll be on all the pillowcases.");
  } else if (persona == 1) {
    co_await dlgA(co, PARTNER, "Ooh, dangerous! You get one backward hat, and every spring you apologize to a hotel.", ANIMATION_CHEER);
  } else {
    co_await dlg(co, PARTNER, "Brave. Ours had to fall in a pool in every video.");
    co_await dlg(co, U, "I was thinking more of dry remarks.");
    co_await dlgA(co, PARTNER, "So was he.", ANIMATION_SAD);
  }

  co_await showQuestComplete(co);

  co_await dlgA(co, E, "Small amendment. I don't sing, and what I do instead of dancing is hold people's coats.", ANIMATION_SAD);
  co_await dlgA(co, A, "And I only sing at the sewing machine, and it's a really loud machine, that's why I bought it.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "None of us could sing either! You just need somewhere dark to be terrible in.", ANIMATION_HAPPY);
  co_await dlg(co, E, "How dark? I have a reputation.");
  co_await dlgA(co, PARTNER, "Two floors underground, no cell service. Bring your sorrow.", ANIMATION_CHEER);
}

// Shared ending for the two ways of missing the lyric, a wrong word and running out of time. It is
// a coroutine like the scenes, so the caller has to co_await it; otherwise the scene would not
// wait for this line. It is a helper and does not appear in the list in load().
Task scoldForTheLyric(Context& co) {
  co_await dlgA(co, PARTNER, "It's right there on the screen, {YOU}! Twelve writers worked on that word!", ANIMATION_SURPRISED);
}

// A karaoke game with three menus. No answer ends or repeats the song, because the branches of
// each menu rejoin at the next line. The best pick in each menu passes a reward of 5 coins, so a
// perfect run passes 5 + 5 + 5 = 15, and a run without a best pick passes none.
Task inter_sec_pop_star_3(Context& co) {
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} leads you through a parking garage and down two flights to a karaoke bar called Low Notes.", "");
  co_await dlgA(co, PARTNER, "I come here when I'm sad. They've got our whole catalog, filed under 'Novelty.'", ANIMATION_HAPPY);
  co_await dlg(co, E, "I'll find us a table and supervise from behind it.");
  co_await dlgA(co, PARTNER, "I signed you up from the stairs. All three of you, go, go!", ANIMATION_CHEER);
  co_await evt(co, "You're herded onto a sticky little stage with Ethan and Addison. Somebody hands out warm microphones.", "");
  co_await dlgA(co, PARTNER, "This is 'Grounded 4 U.' Sixteen weeks at number one. It's still playing in some elevators.", ANIMATION_HAPPY);
  co_await evt(co, "A drum machine kicks in. On the screen, two models run along a beach for no reason.", "");
  co_await dlg(co, PARTNER, "Brooding One takes the first half, {YOU} finishes. Read it exactly as written!");
  // The full lyric is shown before the first menu, so the player has seen the answer. Ethan sings
  // up to "twenty-eight", the player's line breaks off just before "wait", and the menu supplies
  // that word. The lyric, both sung halves and the first option have to change together.
  co_await evt(co, "The words light up: ~'I'm stuck in my room till I'm twenty-eight, but baby, oh baby, you're worth the wait.'~", "");
  co_await dlgA(co, E, "I'm stuck in my room till I'm twenty-eight...", ANIMATION_SAD);
  co_await evt(co, "He delivers it like a hostage, and passes the line to you.", "");
  co_await dlgA(co, U, "But baby, oh baby, you're worth the...", ANIMATION_DANCE);

  // The tests below rely on the written order: 0 is the right word and 1 to 3 are the near misses.
  // This menu and the harmony menu pass two extra arguments, and they are also the two menus with
  // a branch for running out of time.
  const int lyric = co_await showTextMenu(co, "Finish the line!", "Wait!|Wart!|Bait!|Wail!", true, 5);
  if (lyric == 0) {
    // The reward travels as two extra arguments on the spoken line, so there is no separate call
    // to keep in step with the branch. Replacing this line with one that lacks them would drop the
    // coins.
    co_await dlgA(co, PARTNER, "(Worth the wait!) Yes! You even did the little hiccup!", ANIMATION_CHEER, REWARD_COINS, 5);
  } else if (lyric == 1 || lyric == 2 || lyric == 3) {
    // The wrong picks are tested by number so that the else is left for the time-out. "Bait!"
    // returns 2 and lands here. A fifth option would return 4, miss this test and be treated as if
    // the player had not answered.
    co_await dlgA(co, PARTNER, "Worth the ~what~? I can't echo that! People got married to this song!", ANIMATION_SURPRISED);
    co_await scoldForTheLyric(co);
  } else {  // Time ran out.
    // The player's character says only dots, which gives the star's complaint about acting out the
    // word "wait" something to answer. The opening differs from the wrong-word branch, but the
    // scolding afterward is the same.
    co_await dlgA(co, U, "...", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "What are you doing? You ~sing~ 'wait.' You don't act it out!", ANIMATION_SURPRISED);
    co_await scoldForTheLyric(co);
  }

  co_await evt(co, "It hardly matters. Nobody in the bar is listening, and one man has turned his chair to face the wall.", "");
  co_await dlg(co, PARTNER, "We're losing them! {YOU}, harmonize with Ethan on the next line!");
  co_await evt(co, "Ethan shuts his eyes, finds a note, and clings to it.", "");

  // The right answer is the second option this time, so 1 is tested first and earns the coins.
  // Result 0 is the mistake of singing the same note, which gives unison and no harmony. Both real
  // picks are named, which again leaves the else for a player who ran out of time.
  const int harmony = co_await showTextMenu(co, "Harmonize!", "Sing Ethan's note.|Sing a different note.", false, 4);
  if (harmony == 1) {
    co_await evt(co, "You come in a fifth above him. The two notes lock together, and the glasses hum on their shelf.", "");
    co_await dlgA(co, E, "Was that ~us~? Something's happening to my hips. Nobody look at it.", ANIMATION_DANCE, REWARD_COINS, 5);
  } else if (harmony == 0) {
    co_await evt(co, "You match him exactly. Together you sound like one larger, sadder Ethan.", "");
    co_await dlgA(co, PARTNER, "That's unison! Harmony takes two notes! That one's his, get your own!", ANIMATION_SURPRISED);
  } else {  // Time ran out.
    co_await dlgA(co, U, "...", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "It's only stage fright! Sing through it! He can't hold that much longer, he's turning teal!", ANIMATION_SURPRISED);
  }

  co_await evt(co, "Addison throws in a twirl. Heads begin to lift. The man facing the wall scoots a quarter turn.", "");
  co_await dlgA(co, PARTNER, "Here comes the key change! Big finish, {YOU}! Give them everything!", ANIMATION_CHEER);

  // This menu has no time-out branch: 0 is the high note and the else takes the scream. Each
  // branch has to end with the room applauding, because outro_sec_pop_star_3 opens with the bar
  // still clapping. On the scream path the star earns that applause by singing the finale alone.
  const int finale = co_await showTextMenu(co, "The last line is yours.", "Go for the high note.|Scream into the mic.");
  if (finale == 0) {
    co_await dlgA(co, U, "They can take my phone, but they can't take YOOOOOU!", ANIMATION_DANCE, REWARD_COINS, 5);
    co_await evt(co, "The note goes up and, to your astonishment, stays there. Applause breaks out at every table.", "");
    co_await dlgA(co, PARTNER, "You hit it! We always had a lady behind the curtain for that!", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, U, "GROUNDED! GROUNDED! AAAAAARGH!", ANIMATION_ANGRY);
    co_await evt(co, "Two floors up, several car alarms answer you.", "");
    co_await dlgA(co, A, "Okay, honey, I'm going to take the microphone now, and you're going to let go one finger at a time.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "I was told to give them everything.");
    co_await evt(co, "She tosses it to {CONNECTED_CHARACTER_NAME}, who's too startled to wait for a lead and sings the finale alone. The room claps.", "");
  }

  // This stands after the last branches have rejoined, so right, wrong and unanswered runs all
  // reach it. Inside a branch it would tie the requirement to one answer, and above a menu it
  // would mark the requirement finished before the song is over. Unlike showQuestComplete, it is
  // called without co_await.
  markQuestScriptRequirementFinished();
}

// Continues from the applause and the man facing the wall in inter_sec_pop_star_3. Ethan and
// Addison both agree to perform here, which the stadium and tire shop scenes take for granted. The
// lines after the completion step hand out the work of quest 4: a producer, a sound and a look.
Task outro_sec_pop_star_3(Context& co) {
  co_await evt(co, "The bar is still clapping as you climb down. The man who was facing the wall sends over a basket of fries.", "");
  co_await dlgA(co, A, "My knees have gone all wobbly and I want to do it again! Is that normal? Put me down for backup!", ANIMATION_CHEER);
  co_await dlg(co, E, "I'll do it too. For the assignment only, and I want it noted that I brooded under protest.");
  co_await dlgA(co, PARTNER, "(Under protest!) Oh, you guys. I've got people on both sides of me again.", ANIMATION_LOVE);
  // The remainder is worked out from the million wanted in outro_sec_pop_star_1: 1,000,000 - 18 =
  // 999,982. If the target or the eighteen changes, this figure has to be worked out again.
  co_await dlgA(co, PARTNER, "And that's eighteen fans! Only 999,982 to go.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, PARTNER, "So what do I do next, {YOU}?");
  co_await dlg(co, U, "You get a song of your own. Ethan, call that producer and find {CONNECTED_CHARACTER_NAME} a sound.");
  co_await dlg(co, U, "Addison, start sketching. Anything but teal.");
  co_await dlgA(co, E, "I'll have a studio by noon. People return your calls when you sound this hoarse.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "I can't wait to find out what I'm like!", ANIMATION_CHEER);
}

// Settles the song, the outfit and the venue in that order. The song menu is steered to one
// result, the outfit menu is stored for the outro, and the venue is argued out without a menu. The
// scene ends with Ethan sent to find a stadium, which outro_sec_pop_star_4 delivers.
Task intro_sec_pop_star_4(Context& co) {
  co_await evt(co, "At the campus recording studio, a pair of headphones swivels around to greet you. There's a person under them.", "");
  co_await dlgA(co, E, "Meet {QUEST_CHAR_2_NAME}, the hottest producer available on three hours' notice.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "I've cued up some samples. Stop me when you feel something.");
  co_await evt(co, "Thumping bass. A slow, silky piano. A banjo with ambitions. {CONNECTED_CHARACTER_NAME} smiles identically at all three.", "");
  co_await dlg(co, U, "Well? Which one's you? Blink twice for the banjo.");
  co_await dlgA(co, PARTNER, "Which did I like, {YOU}?", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "I'd take a tantrum over that. A tantrum, I can mix.");
  co_await dlgA(co, PARTNER, "I'm sorry! There was always a man for this. He picked my songs and my sandwiches.", ANIMATION_SAD);
  co_await dlg(co, U, "Forget the million people. You're alone, doing the dishes. What are you humming?");
  // This description is the clue for the sound menu: slow, smooth and sweet points to the R&B love
  // song, option 1. The player quotes the syrup again in outro_sec_pop_star_6 as the one real
  // thing the star had said, so the image is needed in both places.
  co_await dlg(co, PARTNER, "Something... slow, I guess. Smooth and kind of sweet. Like syrup, if syrup missed somebody.");
  co_await dlgA(co, U, "That was an opinion! Did it hurt?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "I feel a little sick. Please don't count it. You choose.", ANIMATION_SURPRISED);

  // The act ends up with the love song, whichever is picked.
  const int sound = co_await showTextMenu(co, "What's the new sound?", "An electronic dance party track.|An R&B love song.|A country pop anthem.");
  if (sound == 1) {
    // The player picked what the star had described, so the persuasion in the other branch is
    // skipped. The pick is not stored and does not need to be: both paths end on the love song,
    // and the later scenes can mention a slow piano to every player.
    co_await dlgA(co, U, "The love song. Slow piano, extra syrup.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Really? I said a thing, and now it's ~happening~? Is that how it works for everybody?", ANIMATION_LOVE);
  } else {
    // Only the first reply depends on which other sound was picked: 0 is the dance track, and 2,
    // the country anthem, takes the else. The lines below serve both, so they speak of "this
    // sound" and of the love song without naming the rejected pick.
    if (sound == 0) {
      co_await dlg(co, U, "The dance track. I want bass that moves the furniture.");
    } else {
      co_await dlg(co, U, "The country anthem. Let's give that banjo its shot.");
    }
    co_await dlgA(co, PARTNER, "This sound has always been a huge part of who I am!", ANIMATION_CHEER);
    co_await dlg(co, Q2, "That's a ballad voice, {YOU}. I'd be burying it alive. Do the love song.");
    co_await dlg(co, E, "Agreed. Our star has made one request in five years. I'd honor it, as a collector's item.");
    co_await dlg(co, U, "You're right. I asked, and then I didn't listen. Love song it is.");
    co_await dlgA(co, PARTNER, "Oh, what a relief. I mean, also great!", ANIMATION_HAPPY);
  }

  co_await dlgA(co, A, "My turn! Clear the mixing board, we haven't slept and we're very proud!", ANIMATION_CHEER);
  co_await evt(co, "She and {QUEST_CHAR_1_NAME} heave a look book onto the console. It sheds glitter into the faders.", "");
  co_await dlg(co, Q1, "We drew sixty looks and fought our way down to three. The backup will match whichever wins.");
  co_await dlg(co, U, "{CONNECTED_CHARACTER_NAME}, you're on a roll. Any feelings?");
  co_await dlgA(co, PARTNER, "Whichever's sexiest. Sexy sells, and I spent my whole career in a sweater vest.", ANIMATION_HAPPY);
  co_await dlg(co, U, "So that's me again. Hand it over.");

  // Each position means the same kind of outfit in both lists.
  const char* outfits = isMale("_POP_STAR_") ? "A classic tuxedo.|Jeans, no shirt.|Black leather." : "A classic ball gown.|A daring swimsuit.|Black leather.";
  // Either list holds three options, so the result runs from 0 to 2 whichever was shown. The
  // pointer refers to a string literal, which lasts for the whole program, so it stays valid while
  // the scene is suspended. Text built in a temporary buffer would not give that guarantee.
  const int outfit = co_await showTextMenu(co, "Pick the stage outfit.", outfits);
  if (outfit == 0) {
    co_await dlg(co, U, "Go formal. Nothing's sexier than looking like you have somewhere better to be.");
    co_await dlgA(co, PARTNER, "I'll look like I'm about to win something!", ANIMATION_HAPPY);
  } else if (outfit == 1) {
    co_await dlg(co, U, "This one. What there is of it.");
    co_await dlgA(co, PARTNER, "The public has never seen my shoulders! There were rumors I didn't have any!", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, PARTNER, "Leather? Am I allowed? I had to get a note to stand near the Bad One.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I'll write you a note.", ANIMATION_HAPPY);
  }
  // The local index ends with this scene, so it is stored for outro_sec_pop_star_4. One call after
  // the branches covers every pick; black leather, for example, stores 2. The key and the meaning
  // of each number are shared with the outro, so reordering the options means changing its tests
  // too, and values already stored would keep their old meaning.
  setQuestProperty("outfit", outfit);

  // The room's size is a figure the ending needs. Two hundred is the audience that Ethan reports
  // in outro_sec_pop_star_7 and the base of the comparison with Bianca's followers in
  // intro_sec_pop_star_8.
  co_await dlgA(co, E, "And I've got your debut. The Spare Room, over the tire shop. Holds two hundred.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "Two hundred thousand is a nice start.");
  co_await dlg(co, E, "I finished the number.");
  co_await dlgA(co, PARTNER, "Two hundred ~people~? They'd be so close! They'd have faces!", ANIMATION_SURPRISED);
  co_await dlg(co, A, "It's supposed to be really cozy, though, and you stop smelling the rubber after a while.");
  co_await dlgA(co, PARTNER, "If I play a room that size, it's official. I'm somebody who plays rooms that size.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Please, Ethan. Get me something with a blimp over it.", ANIMATION_SAD);
  co_await dlg(co, E, "Cancel a sure thing and find a stadium by Friday. Fine. I'll try. I may have to golf.");
}

Task outro_sec_pop_star_4(Context& co) {
  co_await evt(co, "You and {QUEST_CHAR_2_NAME} are on the twentieth mix of 'Everybody's Baby' when Ethan walks in, sunburned.", "");
  // Ethan says seats, not people, and the star hears a crowd. He owns up to that wording in
  // outro_sec_pop_star_5, so "seats" has to stay here. The ten minutes are also counted down
  // there.
  co_await dlgA(co, E, "Halftime. College football, Friday night, ten minutes. Fifty thousand seats.", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "(Fifty thousand!) Oh, that's a real number. That's got a comma!", ANIMATION_LOVE);
  co_await dlg(co, U, "Why was a halftime show still free this week?");
  co_await dlg(co, E, "The dog who catches things pulled a hamstring. And the home team is having a reflective season.");
  // The sum meets the target exactly: 50,000 people telling 20 friends each makes 1,000,000.
  // Changing the seats or the friends breaks it.
  co_await dlgA(co, PARTNER, "Who cares? If they each tell twenty friends, {YOU}, we're done!", ANIMATION_CHEER);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} hugs Ethan right on the sunburn.", "");
  co_await dlgA(co, PARTNER, "Look at him, he's tearing up. The sorrow's really coming along.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  // Reads the index that intro_sec_pop_star_4 stored. The quest id is spelled out here, while the
  // storing call passes just the key, so renaming the quest or the key has to include this line.
  // Only 0 and 2 are tested below, so any other value plays the last branch.
  const Value outfit = getGameProperty("sec_pop_star_4", "outfit");
  co_await evt(co, "Friday. In a locker room under the stands, the star and the dancers wriggle into their matching outfits.", "");
  if (outfit == 0) {
    co_await dlgA(co, E, "Black tie on a football field. We look like the team died and left us something.", ANIMATION_HAPPY);
  } else if (outfit == 2) {
    co_await dlg(co, E, "I creak when I breathe. I've become the back seat of my own car, and I don't hate it.");
  } else {  // The revealing outfit, or none stored.
    // Result 1 stood for a swimsuit or for jeans without a shirt, and this scene does not ask
    // again which list was shown. The lines therefore mention skin and a small share of an outfit
    // without naming a garment.
    co_await dlgA(co, A, "Okay, it's a lot more skin than it was on paper, but I did come in way under budget.", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "I've finally found out what ten percent of an outfit looks like.", ANIMATION_SAD);
  }

  co_await dlg(co, PARTNER, "Funny. You can usually hear the crowd from down here. They must have great insulation.");
  co_await evt(co, "The loudspeakers boom. 'Folks, in place of Zippy the Wonder Dog, please welcome... {CONNECTED_CHARACTER_NAME}!'", "");
  co_await dlgA(co, PARTNER, "That's me. Just me, by name. Smiles on, everybody!", ANIMATION_CHEER);
}

// The bad news arrives in stages. Fog hides the stands at first, then the dancers see them, then
// the player warns that the star's eyes must stay shut, and only then do they open. The warning
// works only while it stands between the dancers' discovery and that moment.
Task intro_sec_pop_star_5(Context& co) {
  co_await evt(co, "Fog rolls over the fifty-yard line. {QUEST_CHAR_1_NAME}, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} cartwheel out of it.", "");
  co_await dlgA(co, Q1, "Everybody on your feet!", ANIMATION_DANCE);
  co_await dlgA(co, Q2, "Left side, make some noise!", ANIMATION_DANCE);
  co_await dlgA(co, Q3, "Right side, make... any noise!", ANIMATION_DANCE);
  co_await evt(co, "The piano begins. {CONNECTED_CHARACTER_NAME} rises through the stage, eyes closed, arms wide.", "");
  co_await dlgA(co, PARTNER, "I'm everybody's baby, I'm whatever's on your mind...", ANIMATION_DANCE);
  co_await dlgA(co, PARTNER, "If you've got a type, then darling, I'm exactly that kind...", ANIMATION_DANCE);
  co_await evt(co, "The fog clears. The home team is losing by fifty-six, and the stands are row upon row of bare aluminum.", "");
  co_await dlgA(co, Q1, "Where is everyone? Is there another side to this stadium?", ANIMATION_SURPRISED);
  // The count falls while it is being spoken, because a couple leaves: 90 - 2 = 88. Against the
  // fifty thousand seats, that is less than one in five hundred filled.
  co_await dlg(co, Q2, "I count ninety. Eighty-eight. That couple was just looking for their keys.");
  co_await dlg(co, U, "Keep dancing. As long as those eyes stay shut, we're fine.");
  co_await dlgA(co, PARTNER, "Now let me see all fifty thousand of those beautiful--", ANIMATION_CHEER);
  co_await evt(co, "The eyes open. Alone in the upper deck, a man is giving his whole attention to some nachos.", "");
  co_await dlgA(co, PARTNER, "...hands.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Second verse! You know this! Look at me and sing!");
  co_await dlgA(co, PARTNER, "I'm everybody's... I'm, um. Everybody's...", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Somebody else starts this part. Doesn't somebody else start?", ANIMATION_SAD);
  // The star retreats to the old place at the back and left. intro_sec_pop_star_7 reverses the
  // move when the star starts for the back corner, stops, and walks to the microphone in the
  // middle.
  co_await evt(co, "The track sails on without a singer. Step by step, your star drifts to the back of the stage and off to the left.", "");
  co_await dlgA(co, PARTNER, "They didn't come, {YOU}.", ANIMATION_SAD);
}

Task outro_sec_pop_star_5(Context& co) {
  co_await evt(co, "The giant screen finds {CONNECTED_CHARACTER_NAME}'s face and shows it, three stories high, to all those seats.", "");
  co_await dlgA(co, PARTNER, "Turn it off. I can't breathe. Why is it so ~big~ in here?", ANIMATION_SURPRISED);
  // Eight of the ten minutes booked in outro_sec_pop_star_4 remain, so the verse and the breakdown
  // have used two. A different slot length there changes this figure.
  co_await dlg(co, U, "Eight more minutes. We'll get through them together.");
  // This is the press phrase that, in intro_sec_pop_star_1, the star says comes out by itself. It
  // reads as panic because the wording matches that earlier line.
  co_await dlgA(co, PARTNER, "I'm pursuing exciting individual projects! I'm sorry!", ANIMATION_SAD);
  co_await evt(co, "The microphone hits the stage with a boom. Your star sprints sixty yards, the longest run the home side has seen all year.", "");
  co_await dlgA(co, Q1, "Do we keep going? I'm in the middle of a lunge!", ANIMATION_SURPRISED);
  co_await evt(co, "The spectators have waited all night for something they can beat. A hot dog lands at your feet, then a hail of pretzels.", "");
  co_await dlgA(co, Q2, "They're chanting for the dog!", ANIMATION_SAD);
  co_await dlgA(co, E, "That was nacho cheese. From the upper deck! Why isn't ~he~ the quarterback?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Show's over! Heads down, follow me, and nobody bow!", ANIMATION_ANGRY);

  // Neither this scene nor its intro contains a branch, so every player gets here after the same
  // failed show, and the quest completes all the same. The tunnel lines that follow also serve as
  // the lead-in to quest 6, for which no intro is registered.
  co_await showQuestComplete(co);

  co_await evt(co, "You regroup in the tunnel, dripping mustard. Far down it, a figure sits hunched against the wall.", "");
  co_await dlg(co, Q3, "Well, they got on their feet.");
  co_await dlgA(co, Q2, "The first verse was lovely, too. That's what kills me.", ANIMATION_SAD);
  co_await dlg(co, U, "{CONNECTED_CHARACTER_NAME}? There's a loading dock back here. We can all slip out together.");
  co_await dlgA(co, PARTNER, "Go home, all of you. I want to be by myself. There, {YOU}, I decided something.", ANIMATION_SAD);
  co_await evt(co, "The figure gets up and disappears around the bend.", "");
  co_await dlgA(co, E, "I said fifty thousand ~seats~. I was so pleased with myself for saying seats.", ANIMATION_SAD);
  co_await dlgA(co, A, "Somebody should go, and it shouldn't be me, because I'll cry first and make it a competition.", ANIMATION_SAD);
  co_await dlg(co, U, "I'll go. I'm overruling one more decision.");
}

// Quest 6 registers this outro alone, so it has to pick up straight from the end of
// outro_sec_pop_star_5, where the star vanishes down the tunnel and the player offers to follow.
// The talk comes before the completion step, and the apology and new plan come after it.
Task outro_sec_pop_star_6(Context& co) {
  co_await evt(co, "You find {CONNECTED_CHARACTER_NAME} at the dark end of the tunnel, sitting on a tackling dummy. You take the next one.", "");
  co_await dlgA(co, PARTNER, "Do you know how Glitter Curfew met, {YOU}?", ANIMATION_SAD);
  co_await dlg(co, U, "At summer camp. It was on the cereal box.");
  co_await dlg(co, PARTNER, "In a conference room. They showed photos to kids at a mall, and the kids turned a dial.");
  co_await dlgA(co, PARTNER, "Four percent wanted somebody to feel sorry for. So they ordered me.", ANIMATION_SAD);
  co_await dlg(co, U, "Are you even shy?");
  co_await dlg(co, PARTNER, "I wasn't when I got there.");
  co_await dlgA(co, U, "So how did it end? The cereal box never said.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Sales dipped three percent. We came back from lunch and our key cards didn't work.", ANIMATION_SAD);
  co_await dlgA(co, U, "Three percent? They fired five people over a rounding error?", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Twenty million fans, and I never got one letter asking where I went. So I thought, next time, get more.", ANIMATION_SAD);
  co_await dlg(co, U, "They couldn't miss you. They never met you.");
  co_await dlg(co, U, "I met you once, for about a sentence. Syrup that misses somebody. I've thought about it all week.");
  co_await dlgA(co, PARTNER, "That would've tested horribly.", ANIMATION_SAD);
  co_await dlg(co, U, "Probably. But whoever likes it will be liking ~you~, and they'll still be there after lunch.");
  co_await dlg(co, PARTNER, "What if I look, and there's nobody in here? Just teal all the way down?");
  co_await dlg(co, U, "Let's check. Favorite color. I can wait.");
  // The question from outro_sec_pop_star_1 is asked again, and brown replaces the rehearsed teal.
  // The answer leads to Addison's brown velvet at the end of this scene and to the toast-colored
  // outfit in intro_sec_pop_star_7, so the color has to agree in all three places.
  co_await dlgA(co, PARTNER, "...Brown. Oh, no. It's ~brown~. Like toast. I love it so much.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Toast! I'd never have guessed toast. What else is down there?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "I hate the ocean! I like slow songs and long receipts! I'm {CONNECTED_CHARACTER_NAME}, and I am actually pretty loud!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Hear that? For once the tunnel's doing the echo.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Back at the tunnel mouth, Addison is sponging Ethan with club soda. They both stand up.", "");
  co_await dlgA(co, PARTNER, "I left you out there to get hit with food. I'm sorry. That's not from a card.", ANIMATION_SAD);
  co_await dlgA(co, A, "Oh, come here, it's fine, careful, I'm mostly relish.", ANIMATION_LOVE);
  co_await dlg(co, PARTNER, "I want to try again. I want to earn some fans, one at a time, by hand.");
  co_await dlg(co, PARTNER, "You don't have to be in it, Ethan. You're released from brooding.");
  co_await evt(co, "Ethan picks a jalapeno out of his ear and considers it.", "");
  co_await dlg(co, E, "I learned a box step for you. I'm not writing that off after one performance.");
  // Ethan was told to give up this booking in intro_sec_pop_star_4, so it has to be won back
  // before quest 7 can take place there. His next line accounts for that.
  co_await dlgA(co, PARTNER, "Then get me back the room over the tire shop. I'd like to see some faces.", ANIMATION_HAPPY);
  co_await dlg(co, E, "I told the owner we'd outgrown him. This will be some of my finest groveling.");
  co_await dlgA(co, U, "What about your producer? I came ready to overrule somebody.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "A pencil. And Addison, how do you feel about brown?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I have twelve yards of brown velvet under my bed, and everybody said it would never find anyone!", ANIMATION_CHEER);
}

// Ends right before the first note, and outro_sec_pop_star_7 begins as the piano comes in. Lines
// added at the end would fall between the star's promise to go first and the song that keeps it.
Task intro_sec_pop_star_7(Context& co) {
  co_await evt(co, "Backstage at the Spare Room is a stairwell full of snow tires. {CONNECTED_CHARACTER_NAME}, in toast-colored velvet, hands out pages.", "");
  co_await dlg(co, PARTNER, "Same tune, new words. I was up all night. It's called 'Back Row, Left.'");
  co_await dlgA(co, A, "We're on in two minutes, and you want us to learn a whole... oh. Oh, the second line. Oh, my mascara.", ANIMATION_SAD);
  co_await dlg(co, U, "There isn't a single parenthesis on here.");
  // The gaps left after each line are what the audience fills in outro_sec_pop_star_7. The friends
  // are told to hum here so that the player can tell them not to once the room takes over. Without
  // this line the sing-along would have no space prepared for it.
  co_await dlg(co, PARTNER, "I left a little room after each line. Habit. Just hum through it.");
  co_await dlgA(co, PARTNER, "If they hate this one, they hate me personally. Isn't that exciting? I might throw up.", ANIMATION_SURPRISED);
  co_await evt(co, "You file onstage to the kind of applause people give while holding drinks.", "");
  co_await evt(co, "Your star starts toward the back corner, stops, and walks up to the microphone in the middle.", "");
  co_await dlg(co, PARTNER, "Hi. I'm {CONNECTED_CHARACTER_NAME}. Some of you had me behind a lamp.");
  co_await dlgA(co, PARTNER, "I wrote this, it's all true, and I'm going to go first.", ANIMATION_HAPPY);
}

Task outro_sec_pop_star_7(Context& co) {
  co_await evt(co, "The piano comes in, slow and sweet, under the clatter of the bar.", "");
  co_await dlgA(co, PARTNER, "I was the end of somebody's sentence, I was the last two words they said...", ANIMATION_DANCE);
  co_await dlgA(co, PARTNER, "I had a whole lot more to tell you. I sang 'ooh, baby' instead...", ANIMATION_DANCE);
  co_await evt(co, "One table stops talking, then the next. The bartender switches off the blender in the middle of a daiquiri.", "");
  co_await dlgA(co, A, "They're putting their phones ~down~. Is that good? I've never seen it before.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "So if you've ever stood there smiling, in the back row, on the left, I saved you a place...", ANIMATION_DANCE);
  co_await evt(co, "In the little gap after the line, a woman by the door sings it back: 'Saved you a place.' By the next chorus, they all do.", "");
  co_await dlgA(co, U, "Don't hum, you two. They've got it.", ANIMATION_HAPPY);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} finishes in tears, with a whole room for an echo. The cheer sets the tires swinging downstairs.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "The four of you tumble into the stairwell, hugging whoever's nearest.", "");
  co_await dlgA(co, PARTNER, "They did my part! Did you hear? They came in a little flat and it was ~beautiful~!", ANIMATION_CHEER);
  co_await dlgA(co, A, "And Ethan swayed! I saw it, he went left and then he came back!", ANIMATION_CHEER);
  co_await dlg(co, E, "The stage is uneven.");
  co_await evt(co, "Every phone buzzes at once. It's the class leaderboard: Bianca's act has just passed 800,000 followers on Gawp.", "");
  co_await dlgA(co, A, "But she hasn't even got a song! It's eight seconds of her getting out of a pool!", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "How many did we have tonight?");
  // The two hundred in the room and the man at the back make 201. He is kept apart because he
  // turns out to be Hunt a few lines later, and the player adds him to the fans at the end of
  // outro_sec_pop_star_8 with "Make that two hundred and one."
  co_await dlgA(co, E, "Two hundred. Two hundred and one, but there's a man at the back I'd hesitate to call a fan.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "So we're last. You bet your grade on me, and I went and found myself the night before it was due.", ANIMATION_SAD);
  co_await dlg(co, U, "I'd place the same bet tomorrow.");
  co_await dlgA(co, PARTNER, "I'm still sorry. The job was to reach people, and I hardly reached anybody.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "That is incorrect, and I did not climb over a tire display to listen to errors.");
  co_await evt(co, "The man at the back steps into the light. There's a smiley face stamped on his hand.", "");
}

// Starts where outro_sec_pop_star_7 stops, with Hunt in the stairwell and a stamp on his hand; the
// question about a cover charge rests on that stamp. Hunt then leads the star and the player to
// the meaning of the assignment by questions, so the order of the answers matters.
Task intro_sec_pop_star_8(Context& co) {
  co_await evt(co, "Professor Hunt inspects a stack of tires for somewhere to sit, and remains standing.", "");
  co_await dlgA(co, U, "Professor! You paid a cover charge?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I attend every act, {YOU}. I was also at the stadium. I have sent you the dry-cleaning bill.");
  // The ratio comes from the two audiences: 800,000 followers divided by 200 listeners is 4,000
  // for each one. It has to be worked out again if either number changes in outro_sec_pop_star_7.
  co_await dlgA(co, PARTNER, "Then you know the score. Bianca's got four thousand people for every one of mine.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "Ms. Stone has 800,000 thumbs. They twitched once, on the way to something else. Name me one of their owners.");
  co_await dlg(co, PARTNER, "I couldn't.");
  co_await dlg(co, "THOMAS", "Nor could she. Now tell me who sang first tonight.");
  co_await dlg(co, PARTNER, "The woman by the door, in the nurse's shoes. She'd been holding her coat like she might leave.");
  co_await dlgA(co, PARTNER, "And then she put it down.", ANIMATION_HAPPY);
  co_await evt(co, "Hunt turns to you and waits, as one waits for a very old elevator.", "");
  co_await dlgA(co, U, "You said ~reach~. You never said count.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "One verb, and it took you only a week. A turnstile can count people, and I have never given one a degree.");
  co_await dlg(co, "THOMAS", "That woman knows something true about you now, and you about her. She will be at your concerts when she is eighty.");
  co_await dlg(co, PARTNER, "So the song was...?");
  co_await dlg(co, "THOMAS", "Adequate.");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} trembles with the effort of not singing it back to him.", "");
  // The obstructed alley is the first sign of the waiting crowd, and Addison's look through the
  // stage door explains it. Hunt's line has to come before the door opens for that to work.
  co_await dlg(co, "THOMAS", "Wise. I shall leave by the front, since your alley is obstructed. Good night.");
  co_await evt(co, "He goes. Puzzled, Addison cracks open the stage door, and a roar comes in.", "");
  co_await dlgA(co, A, "Um. You know the audience? They didn't go home. They've just sort of moved outside, and they're asking for you.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "This is where they used to put a blanket over us and run for the van.", ANIMATION_SURPRISED);
  // The decision is offered to the player, who looks away, and the star decides in the next line.
  // No menu is shown at this point; one would hand the choice back to the player just when the
  // star first takes it.
  co_await evt(co, "Everyone looks at you for a decision. You study the ceiling.", "");
  co_await dlgA(co, PARTNER, "Right. I want to meet them. All of them, with names. Where's my marker?", ANIMATION_CHEER);
}

Task outro_sec_pop_star_8(Context& co) {
  co_await evt(co, "The alley swallows {CONNECTED_CHARACTER_NAME} whole. An hour later, the silver marker is running dry.", "");
  co_await dlgA(co, PARTNER, "{YOU}, the nurse is named Noreen, and she bought my solo album! I've found one of the sixty-two!", ANIMATION_CHEER);
  co_await evt(co, "Fans who can't get near the star have started on the backup singers.", "");
  co_await dlgA(co, A, "Somebody asked where I got this outfit, and I got to say 'my floor, at four in the morning'!", ANIMATION_LOVE);
  co_await dlgA(co, U, "Ethan, you appear to have a line.", ANIMATION_HAPPY);
  co_await dlg(co, E, "They want to heal my sorrow. I've told them it'll take several albums.");

  // The last completion step in the list, since load() registers no ninth quest. What follows does
  // not lead into another scene and has to close the story by itself.
  co_await showQuestComplete(co);

  co_await evt(co, "As the last fans drift off, you notice a figure under the streetlight. He hasn't gotten very far.", "");
  co_await dlg(co, U, "Still here, Professor? If it's an autograph you want, the line's gone down.");
  co_await dlg(co, "THOMAS", "I was observing. Lest anyone become giddy, two hundred fans is a minuscule number.");
  co_await dlg(co, "THOMAS", "I have been disliked by more people than that in a single restaurant.");
  co_await dlgA(co, A, "You just told us numbers don't matter!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "They don't, until the rent's due.");
  co_await dlg(co, "THOMAS", "Quite. You must do tonight again, in another dreadful room, and then some hundreds of times more.");
  co_await dlgA(co, PARTNER, "Hundreds? You promise?", ANIMATION_HAPPY);
  co_await evt(co, "Hunt's left eyebrow, braced for a complaint, has nowhere to go.", "");
  co_await dlg(co, "THOMAS", "It is a long road, {CONNECTED_CHARACTER_NAME}, and you have only just found the end of the driveway.");
  co_await dlg(co, "THOMAS", "It is, however, your own driveway. Good night.");
  co_await evt(co, "He walks off between the parked cars, taking care not to smudge the smiley face on his hand.", "");
  co_await dlgA(co, U, "Make that two hundred and one. So, where are we going next? You pick.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "I already have, {YOU}. One dreadful room at a time, all the way to the top.", ANIMATION_CHEER);
  co_await dlgA(co, U, "Then save me a place. Back row, on the left. I'll see you at the top.", ANIMATION_DANCE);
}

}  // namespace

// Registers fifteen scenes: eight outros, six intros and one inter. They do not form regular
// pairs, because quest 3 has an inter in place of an intro and quest 6 has an outro alone. A new
// scene function has to be added to this list, as its unnamed namespace keeps other source files
// from naming it.
void load() {
  registerScenes({
      QAN_SCENE(intro_sec_pop_star_1),
      QAN_SCENE(outro_sec_pop_star_1),
      QAN_SCENE(intro_sec_pop_star_2),
      QAN_SCENE(outro_sec_pop_star_2),
      QAN_SCENE(inter_sec_pop_star_3),
      QAN_SCENE(outro_sec_pop_star_3),
      QAN_SCENE(intro_sec_pop_star_4),
      QAN_SCENE(outro_sec_pop_star_4),
      QAN_SCENE(intro_sec_pop_star_5),
      QAN_SCENE(outro_sec_pop_star_5),
      QAN_SCENE(outro_sec_pop_star_6),
      QAN_SCENE(intro_sec_pop_star_7),
      QAN_SCENE(outro_sec_pop_star_7),
      QAN_SCENE(intro_sec_pop_star_8),
      QAN_SCENE(outro_sec_pop_star_8),
  });
  runOpt();
}

}  // namespace scenes::sec_pop_star
