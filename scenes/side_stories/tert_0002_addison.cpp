// ADDISON runs VICTORIA's launch party. BIANCA ruins the centerpiece, and the player stalls while LANCE helps sew a copy.

#include "scenes/common.h"

namespace scenes::tert_0002_addison {
namespace {

using namespace qan;

// Passed as the last argument of the three timed menus in inter_stall. The other menus in these
// scenes pass no limit, so the player can think as long as they like there. A menu that runs out
// doesn't end the scene. It plays a branch of its own, and the stalling goes on.
constexpr int STALL_SECONDS = 5;
// The amount attached to each line that rewards good stalling. Three such lines sit in inter_stall
// and one in outro_tert_0002_addison_5, so a flawless run meets 50 four times, 200 in all. The
// fourth depends on the stored result of the stall, not on a menu in its own scene.
constexpr int STALL_COINS = 50;

// Every beat is awaited before the next begins, so the written order is the playing order. The
// context comes in by reference and is used again after each wait, so it has to outlive the whole
// scene. The same holds for the other scenes and for the two small helpers.
Task intro_tert_0002_addison_1(Context& co) {
  co_await evt(co, "At a cafe near ~Aplomb~, a tower of cardboard trays stands at the counter. It's wearing Addison's shoes.", "");
  co_await dlg(co, U, "Addison? Are you in there? How's the internship?");
  co_await dlgA(co, A, "{YOU}! It's a dream! I'm getting twenty iced lattes for the office, and no two have the same milk.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Isn't there another intern who could take ten?");
  co_await dlgA(co, B, "I'm carrying one. It's mine, and it's a large.", ANIMATION_HAPPY);
  co_await dlg(co, A, "Bianca, you're supposed to be steaming the spring samples.");
  co_await dlg(co, B, "And they're being steamed. Lance does my work. He even files, if you let him sing the alphabet.");
  // The one phone call pays off in the first outro, where it turns out to have cost the party its
  // singer. That gap is the reason there's an act to choose at all, so keep the two lines in step.
  co_await dlgA(co, A, "And that's exactly why Odile put ~me~ in charge of tomorrow's party, and you in charge of one phone call!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Enjoy it, sweetie. It's so much easier to see who's to blame when she's holding a clipboard.", ANIMATION_ANGRY);
  co_await evt(co, "Bianca leaves, taking the last straw from the dispenser.", "");
  co_await dlg(co, U, "Hold on. You're running a party tomorrow, and I find out mid-feud?");
  co_await dlgA(co, A, "I didn't tell you? It's my biggest assignment yet! Victoria's launching her new lingerie line, and we're hosting!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Victoria the supermodel? The one who's twelve stories tall on the side of the bank?", ANIMATION_SURPRISED);
  // The napkins come back in the last scene, on the hotel steps, as the proof that the night went
  // well. The two hundred guests return too, when Victoria mentions two hundred experts in the
  // intro to quest 6.
  co_await dlgA(co, A, "Tomorrow night! And I've got two hundred guests and no napkins, and I keep waking up saying 'coat check.'", ANIMATION_SAD);
  co_await dlg(co, U, "Breathe. Your top tray's starting to rattle.");
  co_await dlg(co, A, "Would you be my assistant? Just for the night? It pays real money, I've seen it in a drawer.");
  co_await dlgA(co, U, "I'd have done it for the latte. You're on, boss.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "You're hired, you're wonderful! First job: tell me when I'm near the door.", ANIMATION_HAPPY);
}

// Two halves with a quest completion between them. The first explains the launch and who matters
// at it. The second opens the problem of the missing entertainment and stops on Addison's question
// to Lance, which he answers in the first spoken line of outro_tert_0002_addison_2.
Task outro_tert_0002_addison_1(Context& co) {
  co_await evt(co, "That evening, Addison is waiting at your dorm with a clipboard. Behind her, Lance is trying not to touch anything.", "");
  co_await dlgA(co, "LANCE", "I'm here as Bianca, so, ew. You ~live~ in this? It's like a closet for a smaller closet.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "All the dorms are the same, Lance. You live in this exact room.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "No way. Mine's huge, and there's a really handsome guy at the other end.", ANIMATION_SURPRISED);
  co_await dlg(co, A, "That's your mirror, honey. Sit. Lance and I are organizing this together, and he's honestly been a help.");
  co_await dlg(co, U, "Brief me, then. All I know about launches is that somebody breaks a bottle over a boat.");
  co_await dlg(co, A, "We fill a hotel with editors and buyers, and feed them tiny things, and then Victoria unveils the line.");
  co_await dlgA(co, A, "And it has to be perfect, because Odile is impossible to impress. She saw an eclipse and said, 'Again?'", ANIMATION_SAD);
  co_await dlg(co, U, "And Victoria? I'm picturing someone who sends back the ice.");
  // The hair that moves a second late is a running gag. Victoria's exit in
  // outro_tert_0002_addison_3 repeats it almost word for word, so a change here needs one there.
  co_await dlgA(co, "LANCE", "Victoria is the best person who ever happened. Have you seen her hair? It moves a second after she does.", ANIMATION_LOVE);
  co_await dlgA(co, "LANCE", "I've tried sixty conditioners, and I can't get close. When I meet her, I'm not even going to sniff.", ANIMATION_HAPPY);
  // Sets up the meeting in outro_tert_0002_addison_3, where Lance asks about mousse and animals
  // first and gets to his practiced 'hello' last.
  co_await dlg(co, A, "We've been practicing. He's up to 'hello.'");

  // Outros in this story call this once, partway through. What comes before it settles the errand
  // just done, and what comes after leads into the next one. A line moved across the call changes
  // which side of the completion the player reads it on.
  co_await showQuestComplete(co);

  co_await dlg(co, U, "There's a blank on your clipboard next to 'entertainment.' It has tearstains.");
  co_await dlgA(co, A, "That was Bianca's one phone call. She booked a singer, then stayed on the line to give him notes. He quit.", ANIMATION_SAD);
  co_await dlgA(co, U, "And the party's tomorrow! Anyone good was booked months ago. Anyone free is free for a reason.", ANIMATION_SURPRISED);
  co_await dlgA(co, "LANCE", "Relax, I've got connections! I know tons of people nobody's hiring!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "You watched me beg a birthday clown for two hours! ~Who~, Lance?", ANIMATION_ANGRY);
}

// Holds the one choice that changes a later quest's scenery. The pick is stored as a number, and
// outro_tert_0002_addison_3 reads it back to decide who is performing at the hotel.
Task outro_tert_0002_addison_2(Context& co) {
  co_await evt(co, "Lance takes over your computer and types with one finger, from a great height.", "");
  co_await dlg(co, "LANCE", "Okay, I know a DJ, a string quartet and some magicians. They all go to my tanning place.");
  co_await dlgA(co, A, "I've made so many decisions today that I picked a font for the ice. {YOU}, you choose.", ANIMATION_SAD);
  co_await dlg(co, U, "Scoot over. For a room full of very serious people looking at underwear, I'd book...");

  // The result is the position of the picked option, counted from 0 in the order of the text
  // between the bars. 'The string quartet.' is second, so picking it gives 1. Reordering the text
  // without reordering the branches would book the wrong act.
  const int act = co_await showTextMenu(co, "Choose the entertainment.", "The DJ.|The string quartet.|The magicians.");
  if (act == 0) {
    // The stored numbers are an agreement with outro_tert_0002_addison_3: 0 is the DJ, 1 the
    // quartet, and the magicians are what's left. Both the property name and the numbers have to
    // match over there.
    setQuestProperty("entertainment", 0);
    co_await dlgA(co, U, "DJ Cracked Plaster. His website says he's 'been felt in three counties.'", ANIMATION_HAPPY);
    co_await dlg(co, "LANCE", "It's true. I stood by his speaker once, and my hiccups never came back.");
    co_await dlgA(co, A, "Nobody can complain if nobody can hear! Book him, {YOU}!", ANIMATION_HAPPY);
  } else if (act == 1) {
    setQuestProperty("entertainment", 1);
    co_await dlg(co, U, "Let's go classical. Put a cello next to anything and it's elegant.");
    co_await dlg(co, A, "That's true. With a cello, it's 'intimate apparel.' Without one, it's laundry.");
    co_await dlgA(co, A, "And they come already wearing black! Oh, I love them. Yes.", ANIMATION_HAPPY);
  } else {
    // This branch is a plain else, so it takes option 2 and anything else that isn't 0 or 1.
    // That's enough while the menu has three options and no time limit. A fourth option would land
    // here until it got a branch of its own.
    setQuestProperty("entertainment", 2);
    co_await dlgA(co, U, "I love a magic act! Capes, trapdoors, somebody's watch in a grapefruit!", ANIMATION_HAPPY);
    co_await dlgA(co, "LANCE", "These guys are the real thing. They made my wallet disappear, and that was two years ago!", ANIMATION_HAPPY);
    // The birds are paid off at the party, where the magicians turn handkerchiefs into doves
    // faster than the staff can catch them.
    co_await dlgA(co, A, "Live birds and white carpet. Sure. I did ask you to choose.", ANIMATION_SAD);
  }

  co_await showQuestComplete(co);

  // Shared by all three acts, so it says only that something is booked. The same goes for the rest
  // of the scene from the completion on.
  co_await dlg(co, U, "Booked. The next thing on your list is 'sleep,' and I see you've crossed it out.");
  co_await dlg(co, A, "Fine, I'll pencil it back in. Meet us at the hotel tomorrow night, and wear shoes you can panic in.");
}

// The party up to Victoria's verdict, then the idea that leads to quest 4. Two things branch here:
// the act, which was settled in an earlier quest, and the greeting, which is asked on the spot and
// kept nowhere.
Task outro_tert_0002_addison_3(Context& co) {
  // The quest is named in full because the choice belongs to quest 2, while this scene closes
  // quest 3. Both strings must match what outro_tert_0002_addison_2 stored, since a typo in either
  // is still valid C++ and the compiler won't catch it.
  const Value entertainment = getGameProperty("tert_0002_addison_2", "entertainment");

  co_await evt(co, "The next evening, the three of you step into a hotel lobby hung from top to bottom with blue silk banners.", "");
  co_await dlgA(co, "LANCE", "Whoa. It's like being inside a really rich blueberry.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "It looks like my drawing! People came, and they're standing right where I drew the little people!", ANIMATION_SURPRISED);

  // Only this one line of scenery depends on the act. For example, a stored 1 skips the DJ and
  // puts the quartet in the corner. A value that's neither 0 nor 1 brings on the magicians,
  // mirroring the else in the menu that stored it.
  if (entertainment == 0) {
    co_await evt(co, "On a raised stage, the DJ looms through fog and colored lights. The bass is walking the glasses off a table.", "");
  } else if (entertainment == 1) {
    co_await evt(co, "In the corner, a deeply tanned string quartet glides through a minuet. Everyone's posture has improved.", "");
  } else {
    co_await evt(co, "On a raised stage, three magicians are turning silk handkerchiefs into doves faster than the staff can catch them.", "");
  }

  co_await evt(co, "The crowd parts around a tall woman who is merely standing there. Lance sets off toward her in a straight line.", "");
  co_await dlgA(co, A, "That's her. Lance, wait! Remember what we practiced!", ANIMATION_SURPRISED);
  co_await dlg(co, "VICTORIA", "Good evening. You're standing quite close.");
  co_await dlgA(co, "LANCE", "What do you put in it?", ANIMATION_LOVE);
  co_await dlg(co, "VICTORIA", "In what?");
  co_await dlgA(co, "LANCE", "Your hair. Is it a mousse? Is it from an animal? I can get the animal. Hello.", ANIMATION_LOVE);
  co_await evt(co, "A manicured hand moves Lance aside like a curtain.", "");
  co_await dlgA(co, B, "Victoria! Bianca Stone, of ~Aplomb~ and the Stones. I hope you like my little party. I'm simply worn out.", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "You hide it well.");
  // Brackets around a whole line mark an aside that Victoria isn't meant to hear. The lacing scene
  // in quest 5 uses them the same way.
  co_await dlgA(co, A, "(Lance hung every one of those banners! She only shows up when there's credit being passed around!)", ANIMATION_ANGRY);
  co_await dlg(co, U, "(Smile. The supermodel is looking at you.)");
  co_await dlg(co, "VICTORIA", "You're Addison. You sent me a schedule with a drawing of me enjoying it. And who's this?");
  co_await dlgA(co, A, "Oh! This is my friend {YOU}, who arranged the entertainment!", ANIMATION_SURPRISED);
  // The praise never names the act, because it has to fit a DJ, a quartet or three magicians. The
  // reply about the tanning place fits as well, since Lance said he knows all of them from there.
  co_await dlgA(co, "VICTORIA", "An inspired choice. I've been to five of these this month, and this one made me look up.", ANIMATION_HAPPY);
  co_await dlg(co, U, "We searched far and wide. Well, as far as Lance's tanning place.");
  co_await dlg(co, "VICTORIA", "I have twenty seconds before a department store kisses my hand. They're yours.");
  co_await evt(co, "She gives you her full attention. It's like standing in front of a lighthouse.", "");

  // The answer is held in a local and picks only the next few lines. It isn't stored, so Victoria
  // treats the player the same in later scenes even after the rude third option.
  const int greeting = co_await showTextMenu(co, "What do you say to Victoria?", "I'm a huge fan of your work.|Need a private audience for that lingerie?|It takes more than a pretty face to impress me.");
  if (greeting == 0) {
    co_await dlgA(co, "VICTORIA", "A fan who says 'work.' You may stay. And you're all so well dressed. Who did the outfits?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Thank you! Addison did mine. She did some of it in the elevator.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Thank you so much. Please don't look at the back.", ANIMATION_HAPPY);
    co_await dlg(co, "VICTORIA", "I already have. Odile chose well.");
  } else if (greeting == 1) {
    co_await dlgA(co, "VICTORIA", "Oh, dear. I've had that one in eight languages, and it limps in all of them.", ANIMATION_SAD);
    co_await dlgA(co, U, "It did seem to be favoring one leg.", ANIMATION_SAD);
    co_await dlgA(co, "VICTORIA", "Let's give it a quiet burial and not visit.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, "VICTORIA", "I don't recall entering the contest.", ANIMATION_ANGRY);
    co_await dlgA(co, A, "{YOU}! Assistants ~assist~!", ANIMATION_ANGRY);
    co_await dlg(co, U, "Everyone here is treating her like royalty because of her cheekbones. I'm not going to bow.");
    co_await dlgA(co, "VICTORIA", "They saw my face and made up their minds. So did you. You're wading in the same shallow end.", ANIMATION_ANGRY);
    co_await dlg(co, U, "Then I'll hold off until I know you better.");
    co_await dlgA(co, "VICTORIA", "Take all the time you like. I won't be checking for the results.", ANIMATION_ANGRY);
  }

  // All three greetings meet again here. 'In any case' lets the line follow a compliment, a bad
  // flirt or a quarrel equally well, and it turns the talk from the player to Addison.
  co_await dlg(co, "VICTORIA", "In any case, it's a lovely party. I'll be telling Odile how impressed I am with her new intern.");
  co_await dlgA(co, B, "Oh, you mustn't! It's Stone with an S.", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "I meant Addison.");
  co_await dlgA(co, B, "But I've been on my feet all night!", ANIMATION_SURPRISED);
  co_await dlg(co, "VICTORIA", "Yes, at the bar. Four cocktails, and you gave your number to both bartenders. I notice things.");
  co_await dlgA(co, "VICTORIA", "Keep this up, Addison, and I see a full-time job in your future. One with a chair.", ANIMATION_HAPPY);
  co_await evt(co, "She turns and goes. A second later, so does her hair.", "");
  co_await evt(co, "Bianca bites an olive off its toothpick, and a little of the toothpick.", "");
  // Announces the sabotage. It has to come after Victoria's praise of Addison, which gives Bianca
  // her reason, and before the wine in outro_tert_0002_addison_4.
  co_await dlgA(co, B, "Don't pick out the chair just yet. The night isn't over, and I've suddenly got the urge to pitch in.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await dlgA(co, A, "A chair! No, I can't think about it, the appetizers are out! Everybody grab a tray!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "They'll go fast. Everyone's watching the kitchen door. Nobody's even looked at the mannequins.");
  co_await dlg(co, A, "Of course they are, mannequins don't have shrimp. Wait. What if they did?");
  co_await dlgA(co, A, "We get classmates to serve, and they model the line while they do it! You can't eat without seeing it!", ANIMATION_CHEER);
  // Asks for exactly two people because the next intro brings in two, one with mushroom puffs and
  // one with crab cakes.
  co_await dlg(co, A, "{YOU}, can you find me two models? Right now?");
  co_await dlgA(co, U, "Who do I know who'd cross town to hand out snacks in their underwear? Hmm. Narrowing it down will be hard.", ANIMATION_HAPPY);
}

Task intro_tert_0002_addison_4(Context& co) {
  // The names are placeholders in the text, so nothing in the scene may assume who was picked. The
  // spoken lines stick to clothes and trays for that reason, and the same pair returns in the
  // outro of this quest.
  co_await evt(co, "{QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} arrive in record time, duck behind a screen and come out in much less.", "");
  co_await dlgA(co, Q1, "These briefs are incredible! I feel like I could get a bank loan in them!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "This satin bra doesn't dig in anywhere. I didn't know that was allowed.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "You both look so expensive! And those are just the warm-up. Wait until you see the centerpiece.", ANIMATION_HAPPY);
  // The crab cakes matter. One of them nearly reaches a guest with a seafood allergy in the outro,
  // and that's what pulls Addison away from the bustier. The last of the mushroom puffs turn up
  // again on the hotel steps.
  co_await dlg(co, U, "Mushroom puffs for you, crab cakes for you. They're hot, so carry them well out in front.");
  co_await dlgA(co, Q1, "Give me one lap of that room, {YOU}, and these briefs will be the talk of the internet.", ANIMATION_GUYFLIRT);
  co_await dlgA(co, U, "I'm holding you to that. I want them to have their own account by dessert.", ANIMATION_HAPPY);
}

// Before the completion, the allergic guest draws Addison off and leaves the bustier with Lance.
// After it, the damage is found and the copy begun. The scene ends as the player leaves to stall,
// which is where inter_stall picks up.
Task outro_tert_0002_addison_4(Context& co) {
  co_await evt(co, "An hour later, you steal a break behind a pillar with Lance and Addison, who has allowed herself a glass of red wine.", "");
  co_await dlg(co, U, "So what's this centerpiece? It arrived in its own limo.");
  // Each detail is used later. The silk that matches the banners makes a copy possible, and the
  // bones and lining are the parts Addison saves from the original. Change the color or cloth here
  // and the banners in outro_tert_0002_addison_3 have to change with it.
  co_await dlgA(co, A, "A bustier. Blue silk, same as the banners, lined in cotton, with sixteen tiny bones. Victoria made it herself.", ANIMATION_LOVE);
  co_await dlg(co, A, "There's only one in the world. I should go steam it and tell it it's going to do great.");
  co_await evt(co, "Your two models come skidding around the pillar.", "");
  co_await dlgA(co, Q1, "Addison, {YOU}, we need you. First of all, everyone's alive.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Nobody says 'everyone's alive' unless somebody nearly wasn't. Who?", ANIMATION_SAD);
  co_await dlgA(co, Q2, "We almost served a crab cake to a man with a seafood allergy. It got as far as his mustache.", ANIMATION_SAD);
  co_await dlgA(co, Q1, "He asked what was in it, and I said 'confidence.'", ANIMATION_SAD);
  co_await dlg(co, Q2, "Now he wants the manager. He wants one with pants on.");
  co_await dlgA(co, A, "That's me! But the bustier...", ANIMATION_SURPRISED);
  co_await dlgA(co, "LANCE", "I'll get it ready! Meet me in the dressing room. I'm great with steam, it's how I do my pores.", ANIMATION_HAPPY);
  // The glass has to be left behind here. Addison misses it a few lines on, and Bianca then uses
  // it on the bustier, which lets her pin the blame on the only intern seen drinking red.
  co_await evt(co, "Addison abandons her glass on a ledge. You find the guest by following the sound of the word 'outrageous.'", "");
  co_await dlgA(co, U, "Sir, we're terribly sorry. That should never have happened. The crab has been escorted out.", ANIMATION_SAD);
  co_await dlgA(co, A, "It's my party and my mistake. Please take this champagne. The whole bottle. It's never been near the sea.", ANIMATION_SAD);
  co_await evt(co, "He reads the label, reads it again, and decides to pull through.", "");
  co_await dlg(co, A, "Okay. Every party gets one disaster, and that was ours. Huh, where'd my wine go?");

  co_await showQuestComplete(co);

  co_await evt(co, "In the dressing room, Lance is bent over the sink, scrubbing. The bustier is soaked down the front with red wine.", "");
  co_await dlgA(co, B, "There you are! I found your glass, Addison. I'm afraid I tripped. It took me three tries.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You just confessed. We all heard you.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "But only one intern was drinking red tonight, and everybody saw her. Who do you suppose Odile will blame?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "If you want to ruin me, ruin me. But somebody ~made~ that, Bianca. By hand.", ANIMATION_SAD);
  co_await dlg(co, B, "Come, Lance. We need to be seen somewhere else.");
  co_await dlgA(co, "LANCE", "No, thank you, babe. I said I'd get it ready. I'm going to stay and fix it.", ANIMATION_SAD);
  co_await dlgA(co, B, "'No, thank you'? Fine! Go down with the underwear!", ANIMATION_ANGRY);
  co_await evt(co, "The door slams. Lance holds up the bustier. The scrubbing has made the stain larger and more purple.", "");
  co_await dlgA(co, U, "That's never coming out. It'd be quicker to start from scratch.", ANIMATION_SAD);
  co_await dlgA(co, A, "From scratch... The banners! It's the same silk! I can save the bones and the lining, and make the whole thing again!", ANIMATION_SURPRISED);
  co_await dlg(co, "LANCE", "There's a spare banner under the couch. Do you want it cut on the bias?");
  co_await dlgA(co, A, "Yes. What? Yes! We'll come back to that!", ANIMATION_SURPRISED);
  co_await evt(co, "Scissors flash, and the sewing machine roars. They're well past halfway when you hear heels, far down the hall.", "");
  co_await dlgA(co, "LANCE", "That's Victoria. I'd know that walk anywhere. I fall asleep to it.", ANIMATION_SURPRISED);
  // Gives the stall its purpose and its measure of success. The copy is still unfinished when
  // Victoria arrives, so how long the player holds her decides whether Addison has time to press
  // it or barely ties off the thread.
  co_await dlgA(co, A, "I need five more minutes. {YOU}, you have to distract her.", ANIMATION_SAD);
  co_await dlg(co, U, "Why me? Lance has been wanting to talk to her all night.");
  co_await dlgA(co, A, "He'd take one look at her hair and tell her everything, including his PIN.", ANIMATION_SAD);
  co_await dlgA(co, U, "Good point. Keep sewing. I'm about to be the most time-consuming person she's ever met.", ANIMATION_HAPPY);
}

// The shared ending for two failed last resorts, holding the door and leaning in for a kiss. The
// fall doesn't use it because the player opens the door themselves, and a time-out doesn't because
// Victoria simply walks around.
Task victoriaPushesPast(Context& co) {
  co_await evt(co, "With one finger and no visible effort, Victoria pushes you aside and opens the door.", "");
}

// Three timed questions in a row. The first two change only the talk and the coins, and their
// branches join up again before the next menu. The third can also store a result for
// outro_tert_0002_addison_5. No answer ends the scene early, so a player who lets all three run
// out still gets to the end.
Task inter_stall(Context& co) {
  co_await evt(co, "You slip into the hall, pull the door shut and plant yourself in the path of the most famous walk alive.", "");
  co_await dlgA(co, U, "Victoria! ~Aplomb~ needs an interview. Right here. It's for our, uh, hallway issue.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "Now? Well, I've never been interviewed beside an ice machine. You have two minutes.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Wonderful. Take your time with them.");
  co_await dlg(co, "VICTORIA", "But where's Addison? She's meant to be helping me with the finest piece in the line.");
  co_await dlg(co, U, "Addison? Addison is...");

  // The three options come back as 0, 1 and 2, and any other result is handled as running out of
  // time. That's why the third option is tested by number here, unlike in the untimed menus. A
  // fourth option without its own branch would play the time-out lines.
  const int excuse = co_await showTextMenu(co, "Where's Addison?", "Around here somewhere.|Replacing the ruined bustier!|Who needs her? You're perfect!", true, STALL_SECONDS);
  if (excuse == 0) {
    co_await dlg(co, U, "She's all over the place tonight. I'll help you look, the second we're done.");
    co_await dlgA(co, "VICTORIA", "Thank you, {YOU}. People usually just point.", ANIMATION_SURPRISED);
    // The reward goes only with the answer that keeps Victoria calm without giving anything away.
    // The other two and the time-out cost the player these 50 coins and nothing more, and all four
    // end by announcing a question, which the next menu supplies.
    co_await dlgA(co, U, "All part of the service. Now, question one!", ANIMATION_HAPPY, REWARD_COINS, STALL_COINS);
  } else if (excuse == 1) {
    co_await dlgA(co, "VICTORIA", "The ruined what?", ANIMATION_SAD);
    co_await dlgA(co, U, "You misheard! Bruin Boustier, the architect! She's re-placing him. At a better table.", ANIMATION_SURPRISED);
    co_await dlgA(co, "VICTORIA", "I see. I don't believe I know his buildings.", ANIMATION_SAD);
    co_await dlgA(co, U, "They're very supportive. Sorry. I'm new to interviews, and my mouth gets ahead of me.", ANIMATION_SAD);
    co_await dlgA(co, U, "Which brings us to my first question!", ANIMATION_SURPRISED);
  } else if (excuse == 2) {
    co_await dlgA(co, "VICTORIA", "I need her. It has two dozen eyelets, and they're all behind me.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Of course. Sorry. She's essential, I don't know why I said that.", ANIMATION_SAD);
    co_await dlgA(co, U, "Oh, look, it's time for a question!", ANIMATION_SURPRISED);
  } else {  // Out of time.
    co_await dlgA(co, "VICTORIA", "Addison. Small, worried, has a clipboard. Where is she?", ANIMATION_SAD);
    co_await dlgA(co, U, "Sorry! I zoned out. That ice machine has a real rhythm to it.", ANIMATION_SURPRISED);
    co_await dlgA(co, "VICTORIA", "Perhaps we could get on with it while we're both still young.", ANIMATION_SAD);
    co_await dlgA(co, U, "Yes! The interview! Here it comes!", ANIMATION_SURPRISED);
  }

  // Asked whatever the first answer was, with a fresh limit of its own. The first answer isn't
  // carried over, so a player who blurted out the ruined bustier can still earn the coins here.
  const int question = co_await showTextMenu(co, "Ask her something!", "What are you passionate about?|Bianca ruined it! Get her fired!|Know what a great kisser I am?", true, STALL_SECONDS);
  if (question == 0) {
    co_await dlgA(co, "VICTORIA", "Oh. They generally ask what I eat. My work, I suppose. I like making something that fits.", ANIMATION_SURPRISED);
    co_await dlg(co, "VICTORIA", "And ballet, once. I had lessons over a bakery. I've never been so happy or so badly dressed.");
    co_await dlg(co, U, "'Once'? Don't tell me the bakery closed.");
    co_await dlg(co, "VICTORIA", "I grew. The boys couldn't lift me without a run-up, so I quit.");
    // The second chance at 50 coins. It's attached to the encouragement at the end of the ballet
    // story, so the player reads the whole exchange before reaching it.
    co_await dlgA(co, U, "You should take it up again! Nobody has to lift you. Just go be tall and happy over a bakery.", ANIMATION_HAPPY, REWARD_COINS, STALL_COINS);
    co_await dlgA(co, "VICTORIA", "Don't be absurd. I haven't the time. I'm not even sure which closet the shoes are in. The third.", ANIMATION_HAPPY);
    co_await dlg(co, "VICTORIA", "You've made me run over. Now, where ~is~ Addison?");
  } else if (question == 1) {
    co_await dlgA(co, "VICTORIA", "'Ruined.' That's a word I'd like to hear more about.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "It's an intern joke! One of us says 'ruined,' and the other one gets fired!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "It's funnier when you haven't slept.", ANIMATION_SAD);
    co_await dlgA(co, "VICTORIA", "I'm going to find Addison. Immediately.", ANIMATION_ANGRY);
  } else if (question == 2) {
    co_await dlgA(co, "VICTORIA", "No. And I'm content to die wondering.", ANIMATION_SAD);
    co_await dlgA(co, U, "Understood. The rest of my questions are much more professional.", ANIMATION_SAD);
    co_await dlgA(co, "VICTORIA", "There are ~more~? I really must find Addison this minute.", ANIMATION_SURPRISED);
  } else {  // Out of time.
    co_await dlgA(co, "VICTORIA", "Do you intend to ask me anything, or is this a portrait?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I'm thinking! It's going to be a really good one!", ANIMATION_SURPRISED);
    co_await dlgA(co, "VICTORIA", "Write some down and come back. They're the sentences with the little hook at the end.", ANIMATION_ANGRY);
  }

  // Each answer to the second menu has to leave Victoria ready to move, because this line sends
  // her to the door. Even the good one does: she says she has run over and asks for Addison again.
  co_await evt(co, "She heads for the dressing room, where Addison is still sewing. Three more steps and she's in. Do something!", "");

  const int lastResort = co_await showTextMenu(co, "Stop her!", "Fake a fall.|Hold the door shut.|Lean in for a kiss.", true, STALL_SECONDS);
  // Only the fall and the door say how it went. The kiss and a time-out store nothing, and an earlier run's value stands.
  if (lastResort == 0) {
    // Marks the stall as a success for outro_tert_0002_addison_5, which checks for exactly 1. It's
    // stored ahead of the branch's first awaited line, so the result is in place before any of the
    // fall plays.
    setQuestProperty("delayed", 1);
    co_await evt(co, "You trip over a pattern in the carpet and go down across the doorway, much harder than you meant to.", "");
    co_await dlgA(co, U, "Ohhh. My leg. Or possibly my other leg.", ANIMATION_SAD);
    co_await dlgA(co, "VICTORIA", "Good heavens. Lie still. I've seen girls come off a runway more gently than that.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I'm just clumsy. Could you hold up some fingers? Slowly? Do all ten.", ANIMATION_SAD);
    co_await evt(co, "She's on the eighth when the door opens a crack. Addison's thumb comes out, pointing up. The bustier is finished!", "");
    // Must follow the thumb in the doorway. Until Addison signals, the player still needs Victoria
    // on the eighth finger and not in the dressing room.
    co_await dlgA(co, U, "Why, the blow has jogged my memory! I bet Addison's right in here!", ANIMATION_SURPRISED, REWARD_COINS, STALL_COINS);
    co_await evt(co, "You spring up, cured, and open the door for her.", "");
  } else if (lastResort == 1) {
    // Writing 0 does real work on a replay. If an earlier run stored 1 with the fall, this
    // replaces it, and outro_tert_0002_addison_5 plays the version where Addison barely finished.
    setQuestProperty("delayed", 0);
    co_await evt(co, "You fling yourself against the door and spread out like a starfish.", "");
    co_await dlgA(co, "VICTORIA", "That's my dressing room. You're covering my name.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I can't move! I'm load-bearing!", ANIMATION_SURPRISED);
    co_await dlg(co, "VICTORIA", "Let's find out.");
    co_await victoriaPushesPast(co);
  } else if (lastResort == 2) {
    co_await evt(co, "You close your eyes, pucker up and lean in. You keep leaning. There's a lot more air than you expected.", "");
    co_await dlgA(co, "VICTORIA", "Absolutely not. Put that away.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Sorry. I misread the hallway.", ANIMATION_SAD);
    co_await dlgA(co, "VICTORIA", "From end to end.", ANIMATION_ANGRY);
    co_await victoriaPushesPast(co);
  } else {  // Out of time.
    // As in the other three branches, Victoria ends up at an open door. outro_tert_0002_addison_5
    // begins with her walking in, so a new branch has to get her there too.
    co_await evt(co, "Your feet take root in the carpet. Victoria steps around you and opens the door.", "");
    co_await dlgA(co, U, "'Stop'! That's the word! Why didn't I say 'stop'?", ANIMATION_SURPRISED);
  }

  // Sits after the last branch so that it runs for every combination of answers, time-outs
  // included. Moving it into a branch, or returning before it, would leave some players without
  // the requirement marked.
  markQuestScriptRequirementFinished();
}

// Used by the two replies where the player does the lacing. The last line is a cue: in the
// 'honored' branch Victoria answers it with 'I gave it up years ago,' which is about breathing and
// makes no sense without it. In the third reply Addison laces instead, so this isn't called.
Task laceVictoriaUp(Context& co) {
  co_await evt(co, "You work your way up the eyelets while Addison circles, checking the fit and forgetting to blink.", "");
  co_await dlg(co, U, "And a bow on top. Let me know if you need to breathe at any point.");
}

// Follows on from the dressing room door in inter_stall. It shows first how the stalling paid off,
// then asks for a reply that affects only this scene, and after the completion it sets up the need
// for a stylist in quest 6.
Task outro_tert_0002_addison_5(Context& co) {
  // Only a stored 1 counts as delayed, so a stored 0 plays the rushed version. The flag is the
  // last value written, which the kiss and the time-out leave alone, so it doesn't always describe
  // the most recent stall.
  const bool delayed = getGameProperty("tert_0002_addison_5", "delayed") == 1;

  co_await evt(co, "Victoria walks in on Lance and Addison, holding up a spotless blue bustier between them like a prize fish.", "");
  co_await dlgA(co, "LANCE", "Wow, it came out great! Of the box! Where it's been!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Victoria! Look at the time! Let's get you straight into it, no need to stand under the light!", ANIMATION_SURPRISED);
  co_await evt(co, "Victoria considers the bustier for a moment, then takes it behind the screen.", "");

  // The two versions differ in these whispered lines and the coins. The copy is ready either way,
  // so everything after this can treat the bustier as finished. The 50 coins here come on top of
  // those given in the hallway.
  if (delayed) {
    co_await dlgA(co, A, "(That was beautiful stalling, {YOU}. We felt the thud in here. I even had time to press it.)", ANIMATION_HAPPY);
    co_await dlgA(co, U, "(I only fell over. You sewed ~that~! It looks exactly like the real one!)", ANIMATION_HAPPY, REWARD_COINS, STALL_COINS);
  } else {
    co_await dlgA(co, A, "(We barely finished, {YOU}. I bit off the last thread while the knob was turning. I think I swallowed it.)", ANIMATION_SAD);
    co_await dlgA(co, U, "(Sorry. She's hard to be in the way of. If it helps, I can't tell it from the real one.)", ANIMATION_SAD);
  }

  co_await evt(co, "Addison's phone buzzes. She reads it and quietly bends her clipboard.", "");
  // The stuck team does two jobs. It leaves Victoria without anyone to lace her, which brings on
  // the menu below, and after the completion it's the reason she needs a classmate to do her hair
  // and makeup.
  co_await dlgA(co, A, "Your hair and makeup team is stuck in traffic. They say they can see the hotel, and it looks lovely.", ANIMATION_SAD);
  co_await dlg(co, "VICTORIA", "Then I'm short of hands. {YOU}, come and lace me up.");
  co_await dlgA(co, U, "Me? Lace ~you~? My own shoes come undone twice a day.", ANIMATION_SURPRISED);
  co_await dlg(co, "VICTORIA", "It's the same principle, with more insurance.");
  co_await evt(co, "She steps out, turns her back and offers you two ribbons over her shoulder.", "");

  // No time limit here, so the plain else is the third option and not a time-out. The reply isn't
  // stored. Every branch must end with Victoria laced and thanking someone, because she wears the
  // bustier from here on.
  const int reply = co_await showTextMenu(co, "Victoria is waiting.", "I'd be honored.|I could help take it off later, too.|I'm not your chambermaid.");
  if (reply == 0) {
    co_await dlgA(co, "VICTORIA", "Honored? It's string. Be honored quickly, there's a draft.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Right. Left over right, and forget she's on the side of a bank.");
    co_await laceVictoriaUp(co);
    co_await dlgA(co, "VICTORIA", "I gave it up years ago. Thank you, {YOU}. That's very neat.", ANIMATION_HAPPY);
  } else if (reply == 1) {
    co_await dlgA(co, "VICTORIA", "I'm at work, {YOU}, and so are you. Be quick, and be quiet.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "That was out of line. Lacing.", ANIMATION_SAD);
    co_await laceVictoriaUp(co);
    co_await dlgA(co, "VICTORIA", "Thank you. That will be all.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "VICTORIA", "What a pity. I'd thought of it as one person helping another.", ANIMATION_ANGRY);
    // Addison takes over so that a refusal can't block the story. Victoria's thanks go to her by
    // name in this branch, where the other two thank the player.
    co_await dlgA(co, A, "I'll do it! I'd love to. I've still got feeling in some of these fingers.", ANIMATION_SAD);
    co_await dlgA(co, U, "Well, I'm sorry, but I was hired to carry shrimp.", ANIMATION_ANGRY);
    co_await evt(co, "Addison threads the ribbons at top speed, glaring at you through every eyelet.", "");
    co_await dlg(co, A, "There. It fits like it was made for you. Which it was. Ages ago.");
    co_await dlgA(co, "VICTORIA", "Thank you, ~Addison~. How nice to meet someone who isn't too grand for a knot.", ANIMATION_ANGRY);
  }

  co_await showQuestComplete(co);

  co_await dlgA(co, A, "Your team's not going to make it. They've turned off the engine and started curling each other's hair.", ANIMATION_SAD);
  co_await dlg(co, "VICTORIA", "I can't go on like this. I've been wearing this face since lunch.");
  co_await dlgA(co, U, "Wait, I go to school with people who do hair and makeup! Brilliant ones! With bicycles!", ANIMATION_SURPRISED);
  co_await dlgA(co, "VICTORIA", "Do you keep a spare of everything? {YOU}, you're a lifesaver.", ANIMATION_SURPRISED);
}

// The {QUEST_CHAR_1_NAME} placeholder is a stylist here, though in quest 4 it was one of the two
// serving models. Don't carry lines between the two quests on the assumption that it's the same
// person.
Task intro_tert_0002_addison_6(Context& co) {
  co_await evt(co, "{QUEST_CHAR_1_NAME} pins one last curl, sweeps on one last shimmer and backs away with both hands raised.", "");
  co_await dlgA(co, "LANCE", "It's like if a sunrise had a forehead. Can I keep the brush? Just what's on the brush?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "I'm so sorry about him. We usually have him outside by now.", ANIMATION_SAD);
  co_await dlgA(co, "VICTORIA", "Thank you, {QUEST_CHAR_1_NAME}. My own team takes two hours and has a feud in the middle.", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "Velmora seems to be full of gifted young people. I must remember to be nice to you all.");
  co_await dlgA(co, Q1, "You like it? I kept waiting for someone to come in and stop me!", ANIMATION_SURPRISED);
  co_await dlgA(co, Q1, "I did Victoria's eyelids. Both of them! I'm going to be unbearable about this!", ANIMATION_HAPPY);
  // The robe hides the bustier until the unveiling in outro_tert_0002_addison_6, where it drops.
  co_await evt(co, "Victoria slips into a long white robe and knots the sash.", "");
  co_await dlg(co, "VICTORIA", "Now, let's see how this holds up under two hundred experts.");
}

Task outro_tert_0002_addison_6(Context& co) {
  co_await evt(co, "Victoria appears at the top of the stairs, and the party falls silent. Even the ice stops clinking.", "");
  co_await dlg(co, "VICTORIA", "My thanks to you for coming, to ~Aplomb~ for having us, and to Odile Ferrant for very nearly smiling.");
  co_await dlg(co, "VICTORIA", "Every collection has a centerpiece. I couldn't bear to lend this one out, so I'm modeling it myself.");
  // The models are called 'your two models' and not named, which keeps them apart from the stylist
  // who holds the first name placeholder in this quest's intro.
  co_await evt(co, "The robe drops. Blue silk blazes in the flashbulbs, and she beckons your two models to her side, trays and all.", "");
  co_await dlgA(co, "VICTORIA", "Thank you, everyone. You can't imagine how much work went into it.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Under cover of the applause, Addison slides down a pillar until she's sitting on the floor.", "");
  co_await dlgA(co, A, "She didn't notice. She's up there wearing a party decoration, and she didn't notice.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You copied a masterpiece in less time than I take to find a needle. You're a genius!", ANIMATION_SURPRISED);
  // Lance's half has to be the left one. Victoria later knows the copy by a seam on the left that
  // should be crooked, and Lance admits he straightened it.
  co_await dlgA(co, A, "Half of it was Lance! He did the whole left side! Lance, those were the tiniest stitches I've ever seen!", ANIMATION_SURPRISED);
  co_await dlg(co, "LANCE", "Well, shirts don't get this tight by themselves. I can do lots of stuff. Sewing, taxes, landing small planes.");
  co_await dlgA(co, "LANCE", "But you have to pick one thing and focus, and I went with sexy.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I... you... no. I've got nothing.", ANIMATION_SAD);
}

// Undoes the relief at the end of the last scene, where Addison was sure that Victoria hadn't
// noticed. It stops on Victoria's question, and the first line of the outro is the reply, so the
// two have to be edited as one conversation.
Task intro_tert_0002_addison_7(Context& co) {
  co_await evt(co, "The three of you are tidying the dressing room, mostly by stuffing blue scraps into your pockets, when the door opens.", "");
  co_await dlgA(co, "LANCE", "Victoria's here! In the room! With the evidence!", ANIMATION_SURPRISED);
  co_await dlg(co, A, "Hi! Can I get you anything? Water? A car? A different room?");
  co_await dlg(co, "VICTORIA", "Just an answer. What happened to my bustier?");
}

// Confession and pardon come before the completion. After it comes the farewell on the hotel
// steps, which closes the story and leaves Bianca's next move open.
Task outro_tert_0002_addison_7(Context& co) {
  co_await dlg(co, U, "You're wearing it. It's the blue thing, in the middle.");
  co_await dlg(co, "VICTORIA", "I know my own work. Mine has a crooked seam on the left, where I sneezed.");
  co_await dlg(co, "VICTORIA", "This is very nearly a perfect copy. But nobody sneezed.");
  // Addison says there was wine but not who spilled it. Lance thanks her for exactly that on the
  // steps, so Bianca's name has to stay out of this exchange.
  co_await dlgA(co, A, "There was wine, and it wouldn't come out, and I should have told you. I'm so sorry.", ANIMATION_SAD);
  co_await dlgA(co, "LANCE", "I'm sorry too. I straightened that seam. I thought I was helping.", ANIMATION_SAD);
  co_await dlgA(co, "VICTORIA", "You had a catastrophe, and you put it right before it reached me. I pay people who can't do that. You're forgiven.", ANIMATION_HAPPY);
  co_await evt(co, "She lays one finger against her lips.", "");
  co_await dlg(co, "VICTORIA", "Odile won't hear of it from me. I so seldom get to know something before she does.");
  co_await dlgA(co, A, "Really? Thank you! Oh, thank you. I'd hug you, but I know what's holding that together.", ANIMATION_SURPRISED);
  // Answers the question Lance put to Victoria when they met. It's also why he stops to ask the
  // doorman about soap on his way home.
  co_await evt(co, "On her way back to the party, Victoria pauses beside Lance, points to her hair and murmurs, 'Bar soap.'", "");

  co_await showQuestComplete(co);

  co_await evt(co, "It's past midnight when you get outside. The three of you sit on the hotel steps with the last of the mushroom puffs.", "");
  co_await dlgA(co, U, "Lance, you said three whole sentences to Victoria, and you didn't gush once.", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "I did? I was so busy feeling bad, I forgot she was pretty.", ANIMATION_SURPRISED);
  co_await dlgA(co, "LANCE", "Hey, thanks for not telling her who spilled it. You could have.", ANIMATION_SAD);
  co_await dlg(co, A, "Oh, I was tempted. But she'd only have taken it out on you.");
  co_await dlgA(co, A, "Lance, you did her job all week, and she left you at a sink. You don't have to stay with her.", ANIMATION_SAD);
  co_await dlgA(co, U, "Dump her. You told her no tonight, and you're still alive. Do it again, bigger.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Leave Bianca? But who'd do everything for her?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Bianca, eventually.");
  // Lance has to go back to Bianca here. Addison's promise to get him out someday and the closing
  // teaser about the interns both rely on the pair still being together.
  co_await dlg(co, "LANCE", "Nah. She's different when nobody's around. She's quieter. Sometimes she lets me have the crusts.");
  co_await evt(co, "His phone begins to shriek. He gets up and brushes the blue threads off his knees.", "");
  co_await dlgA(co, "LANCE", "That's her. This was fun! If I'm mean to you on Monday, it isn't personal.", ANIMATION_HAPPY);
  co_await evt(co, "He jogs off into the night, stopping once to ask the doorman where they sell soap.", "");
  co_await dlg(co, A, "I'm going to get him out of there someday. Those hands are wasted on holding her purse.");
  co_await dlg(co, U, "One rescue a night. So, boss, how did we do?");
  co_await dlg(co, A, "We nearly poisoned a man, and we committed forgery, and we got caught.");
  co_await dlgA(co, U, "But there were plenty of napkins.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "There were ~so~ many napkins. I'm calling it a success. Come on, I'm buying my assistant a drink.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Anything but red wine.");
  co_await dlgA(co, A, "Something clear. With a lid.", ANIMATION_HAPPY);
  // The last two lines sum up and point ahead without mentioning the act, the greeting, the stall
  // or the lacing, so they hold for every path the player took.
  co_await evt(co, "Addison has won a powerful friend, and Bianca has been shown up in front of a supermodel.", "");
  co_await evt(co, "What will she try now that sabotage has failed? Keep playing to follow the battle of the interns!", "");
}

}  // namespace

// The one function here outside the unnamed namespace, so it's the only way in from other source
// files. The scenes can't be called by name from elsewhere and are reached through the list
// registered below.
void load() {
  // Lists the twelve scenes in story order. victoriaPushesPast and laceVictoriaUp are left out on
  // purpose, since other scenes await them as fragments and they don't stand alone. A new scene
  // needs an entry here, as nothing else in this code refers to the scenes by name.
  registerScenes({
      QAN_SCENE(intro_tert_0002_addison_1),
      QAN_SCENE(outro_tert_0002_addison_1),
      QAN_SCENE(outro_tert_0002_addison_2),
      QAN_SCENE(outro_tert_0002_addison_3),
      QAN_SCENE(intro_tert_0002_addison_4),
      QAN_SCENE(outro_tert_0002_addison_4),
      QAN_SCENE(inter_stall),
      QAN_SCENE(outro_tert_0002_addison_5),
      QAN_SCENE(intro_tert_0002_addison_6),
      QAN_SCENE(outro_tert_0002_addison_6),
      QAN_SCENE(intro_tert_0002_addison_7),
      QAN_SCENE(outro_tert_0002_addison_7),
  });
  // The name matches the {YOU} placeholder that the dialogue uses from the first scene to the
  // last.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::tert_0002_addison
