// Chapter 1. BIANCA's complaint puts the player on probation, and ETHAN turns one line of gossip into brunch with LISA.

#include "scenes/common.h"

namespace scenes::prim_0001_brunch {
namespace {

using namespace qan;

// Plays the first chapter as a chain of coroutine scenes: each awaits its lines in order, some
// stop at a menu for the player's answer, and load() registers the whole set. The scenes share no
// variables, so anything one must tell another travels through named properties; onTime, for
// instance, is stored by the fourth outro and read by the fifth and sixth. Outros await
// showQuestComplete partway through and then carry on with dialogue that leads into the next
// quest, while the two inter scenes end by calling markQuestScriptRequirementFinished.
Task outro_prim_0001_1(Context& co) {
  co_await dlgA(co, E, "You found room for me! And walls so thin I can negotiate straight through them.", ANIMATION_HAPPY);
  co_await evt(co, "Everyone in your Entourage needs somewhere to sleep. Keep building dorms to make room for new members.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "Once you've recruited Ethan, place him in a ~Movie Star Dorm~ or a ~Director Dorm~.", "");
}

// The trackers are written before the first awaited line, so they hold their starting values
// however far the dialogue gets. The writes are unconditional: running this scene again would put
// fame and the date counts back to 0, including the fame that outro_prim_0001_8 sets to 1.
Task outro_prim_0001_2(Context& co) {
  // The trackers that later chapters, the dates and the VIP quests advance and read.
  setGameProperty("FAME_TRACKER", "NUM_FAME", "0");
  setGameProperty("DATES_ETHAN", "NUM_DATES", "0");
  setGameProperty("DATES_ADDISON", "NUM_DATES", "0");
  setGameProperty("DATES_CHRIS", "NUM_DATES", "0");
  // Both flags use the field name ARIA_FLAG and are told apart only by their group name. They
  // start as the text FALSE rather than the 0 used by the counters, so whatever reads them has to
  // expect that spelling.
  setGameProperty("ARIA_ADDED", "ARIA_FLAG", "FALSE");
  setGameProperty("ARIA_STARTED", "ARIA_FLAG", "FALSE");

  co_await evt(co, "The morning after Dissolve, Ethan barges in and lobs a paper bag onto your bed.", "");
  co_await dlgA(co, E, "Rise and shine, client! I've landed you a bagel.", ANIMATION_HAPPY);
  co_await dlg(co, U, "There's a bite out of it.");
  co_await dlgA(co, E, "Your agent's ten percent. You really should read things before you shake on them.", ANIMATION_HAPPY);

  // Awaiting this holds back the gossip and the news of the hearing until it returns. The quest is
  // complete here but the scene is not: what follows sets up the hearing that inter_meeting plays.
  co_await showQuestComplete(co);

  co_await dlg(co, E, "Now, I have good news and other news. Chew, and look at this.");
  co_await evt(co, "It's Blabberazzi, the gossip site. There's Chris Winters, laughing beside most of your head.", "");
  co_await dlgA(co, U, "'Chris Winters shares a drink with campus nobody {YOU}.' They called me a nobody!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "By ~name~! Some people are nobodies for years without getting it in print.", ANIMATION_CHEER);
  co_await dlg(co, U, "If that's the good news, I'm a little scared of the other news.");
  co_await dlg(co, E, "Think of it as a callback. Very exclusive room, and they asked for you personally.");
  co_await dlg(co, U, "Ethan. Who did?");
  co_await dlgA(co, E, "The university board. Bianca filed a complaint at two this morning. The dress is in evidence.", ANIMATION_SAD);
  co_await dlgA(co, U, "Over one glass of champagne? I haven't even found the library yet!", ANIMATION_ANGRY);
  co_await dlg(co, E, "It's lovely. With luck you'll be enrolled long enough to see it.");
  co_await dlgA(co, U, "They can ~expel~ me for this?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "The hearing's in an hour. Wear something innocent and, if possible, two shoes.");
}

// Only the opening and one answer vary. Both openings lead to the same accusation, and both
// answers lead to the same three witnesses and the same verdict, so later scenes can count on the
// probation terms having been spoken.
Task inter_meeting(Context& co) {
  // This flag belongs to another quest, sec_starting_3. With 1, the narration names Hunt at once
  // and he refers back to his lecture; with any other value the player has to ask who he is, so
  // Ethan introduces him. Dialogue after the branch may therefore use his name freely.
  if (getGameProperty("sec_starting_3", "hasMetProf") == 1) {
    co_await evt(co, "Professor Hunt presides over the board. Nearby, flanked by her friends, Bianca dabs at a dry eye.", "");
    co_await dlgA(co, "THOMAS", "{YOU}. First my lecture, and now this. I wish I could remember what surprise felt like.", ANIMATION_ANGRY);
  } else {
    co_await evt(co, "The board sits at a long table. Nearby, flanked by her friends, Bianca dabs at a dry eye.", "");
    co_await evt(co, "Most of the professors are reading the complaint. The one in the middle is reading you.", "");
    co_await dlgA(co, "THOMAS", "...", ANIMATION_ANGRY);
    co_await dlg(co, U, "Ethan, who's that? And why is his eyebrow twitching?");
    co_await dlg(co, E, "Thomas Hunt. Wrote, directed and starred his way to every prize there is, then quit to teach.");
    co_await dlgA(co, E, "He once failed a student for how she opened a door. She still uses the window.", ANIMATION_SAD);
    co_await dlgA(co, U, "So I shouldn't count on getting by on charm.", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "If the accused has finished whispering, the rest of us have lives to return to.", ANIMATION_ANGRY);
  }

  co_await dlg(co, "THOMAS", "Ms. Stone alleges that last night, in a nightclub, you threw a drink at her.");
  co_await dlgA(co, U, "~Threw~ it? It was her drink! She was holding it!", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "I just don't feel safe anymore. This morning someone opened a seltzer, and I screamed.", ANIMATION_SAD);

  // Options are split by the bar character and the result is the zero-based position of the chosen
  // one. Picking "That isn't how it happened." gives 1 and reaches the else branch. Reordering the
  // text without reordering the tests would swap the replies. The answer is kept only in this
  // local, so no later scene can react to it.
  const int defense = co_await showTextMenu(co, "The board turns to you.", "Bianca's a liar!|That isn't how it happened.");
  if (defense == 0) {
    co_await dlgA(co, "THOMAS", "Then she is a liar with three witnesses, and you are a shouter with none.", ANIMATION_ANGRY);
  } else {
    co_await dlg(co, U, "The crowd shoved me and I bumped her arm. I admit that, but it was an accident.");
    // The coins are paid through this line, so only the calm answer earns them. The reward
    // arguments come after the animation, which is why ANIMATION_DEFAULT has to be spelled out
    // here.
    co_await dlgA(co, "THOMAS", "An admission, freely given. I did not know this room had the acoustics for one.", ANIMATION_DEFAULT, REWARD_COINS, 20);
    co_await dlg(co, "THOMAS", "Unfortunately, three witnesses describe your accident as 'a lunge.'");
  }

  co_await dlgA(co, "JENNI", "I saw the whole thing through my phone. #Traumatized #PrayForTheDress", ANIMATION_SAD);
  co_await dlg(co, "SHAE", "It was vicious. It was unprovoked. It was whatever else is on this index card.");
  co_await dlgA(co, "LANCE", "I was so scared for Bianca! 'Pause. Look sadly at the professors.'", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Enough. Wretched as that was, it is testimony. {YOU}, this board places you on probation.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "You have one month to complete three high-profile projects and find three industry professionals to vouch for you.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Fall short by one, and you will be expelled. I would not trouble to finish unpacking.", ANIMATION_ANGRY);

  // Comes last, after the awaited verdict, so the requirement is not marked as met until the
  // player has heard the terms. Unlike showQuestComplete it is a plain call with no co_await.
  markQuestScriptRequirementFinished();
}

// Takes the player from the hearing to the decision to fight back. The letter is spoken in the
// player's voice, with single quotes inside the text marking the words that are the Benefactor's.
Task outro_prim_0001_3(Context& co) {
  co_await evt(co, "You stalk back across campus so fast that Ethan has to jog.", "");
  co_await dlgA(co, U, "Three projects in a month! Lance read out his stage directions, and ~I'm~ on probation?", ANIMATION_ANGRY);
  co_await dlg(co, E, "Bianca's father runs Stonecrown Studios. Half that board has a script sitting on his desk.");
  co_await dlgA(co, U, "And the other half?", ANIMATION_SAD);
  co_await dlg(co, E, "Still on the second draft. Careful, you're about to step on your mail.");
  co_await evt(co, "A thick envelope lies outside your dorm. You know that silver seal.", "");
  co_await evt(co, "The hearing has only just ended. The wax is still warm.", "");
  co_await dlg(co, U, "'Dear {YOU}. I was sorry to learn of your difficulty. I chose you, and I so dislike being wrong.'");
  co_await dlgA(co, U, "'See that you remain enrolled. There will be no second letter on this subject. Your Benefactor.'", ANIMATION_SAD);

  // Set without a condition, because by now the hearing has brought the player face to face with
  // Hunt whichever opening was shown. It goes through setQuestProperty, whereas the hearing itself
  // looked the flag up under sec_starting_3.
  setQuestProperty("hasMetProf", 1);
  co_await showQuestComplete(co);

  co_await dlgA(co, E, "Beautiful stationery, for a threat. Any chance there's a check in there?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Nothing. We're on our own. Good. I want Bianca to know exactly who beat her.");
  co_await dlg(co, E, "Three projects, three backers, thirty days. I've seen worse contracts. I've written one.");
  co_await dlg(co, U, "You're smiling. Why are you smiling?");
  co_await dlgA(co, E, "I sent two dozen emails under the table during your sentencing. Somebody just wrote back.", ANIMATION_HAPPY);
}

// Ends in two separate branches that never rejoin, so each one awaits showQuestComplete for
// itself. Any new branch needs its own call, and adding one after the if would complete the quest
// twice.
Task outro_prim_0001_4(Context& co) {
  co_await dlgA(co, E, "It's confirmed! As a close personal friend of Chris Winters, you're invited to brunch.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I talked to him for one drink.");
  co_await dlgA(co, E, "And in the photo you're very close. I sent it to Lisa Bellandi. She wants to meet you.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Lisa Bellandi, the singer? Why do I feel like I've seen her underwater?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "~Splashleigh of the Sea~. Six years as a singing mermaid. She was a toothpaste flavor.");
  co_await dlgA(co, U, "With the pufferfish! Mr. Gulps! I cried when he got stuck in that tuba.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Get it all out now. She's nineteen, she wants to be taken seriously, and she ~hates~ that show.");
  co_await dlg(co, U, "How much does she hate it?");
  co_await dlgA(co, E, "A waiter hummed the theme song at her once. That restaurant sells mattresses now.", ANIMATION_SAD);
  co_await dlg(co, U, "No mermaids. Got it. That gives me a few days to practice.");
  co_await dlgA(co, E, "It gives you ten minutes.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Ten ~minutes~? I'm dressed for a disciplinary hearing!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Change in the car, or take your time and be late. I can sell punctual or gorgeous.");

  const int onTime = co_await showTextMenu(co, "Brunch is in ten minutes.", "Let's go. I'll change on the way.|I'm taking the time to look my best.");
  // The stored number is the menu position, so it reads backwards from its name: 0 means the
  // player left at once and is on time, 1 means they stayed to dress and will be late. It is saved
  // before the branch, so both choices are recorded by the same line.
  setQuestProperty("onTime", onTime);
  if (onTime == 0) {
    co_await dlgA(co, E, "Punctual it is! Grab anything with sleeves and run.", ANIMATION_HAPPY);

    co_await showQuestComplete(co);

    // On this path the car and the question of how Ethan pays for it come up now. The late path is
    // still in the dorm at this point and gets its own version of that talk in outro_prim_0001_5.
    co_await evt(co, "Moments later you're tearing down the boulevard in Ethan's sports car, with a shirt over your head.", "");
    co_await dlgA(co, U, "Is this real leather? How does a student afford this thing?", ANIMATION_SURPRISED);
    co_await dlg(co, E, "Nobody hires an agent who came by bus. Watch the zipper on her seats.");
    co_await dlg(co, U, "That wasn't an answer.");
    co_await dlgA(co, E, "Ninety-six easy payments. Why did you think I was eating your bagel?", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "I get one first impression, and I'm not getting dressed for it at a red light.");
    co_await dlgA(co, E, "I only offered gorgeous to be polite! Pop stars don't wait, {YOU}. They have people for that.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Then it'll be a new experience for her. Hand me that hanger.", ANIMATION_HAPPY);

    co_await showQuestComplete(co);

    // The parade excuse is carried forward: the late branches of the next two outros joke about
    // its floats and elephants, and Lisa complains that there was no parade. Changing the excuse
    // here means changing those lines as well.
    co_await dlgA(co, E, "Fine. I'm texting her that we're stuck behind a parade. How long a parade?", ANIMATION_SAD);
    co_await dlg(co, U, "Long. Give it elephants.");
  }
}

// Brings two different journeys to the same parking lot. The punctual player is already in the car
// and only finishes dressing, while the late one still has to dress, leave and see the car for the
// first time.
Task outro_prim_0001_5(Context& co) {
  // Reads the choice saved by outro_prim_0001_4, addressed by the full quest name. Both names are
  // plain strings, so a misspelling would still compile. A value of 0 takes the punctual path and
  // anything else takes the late one.
  if (getGameProperty("prim_0001_brunch_4", "onTime") == 0) {
    co_await dlgA(co, U, "Done! A whole outfit in four blocks, and I never unbuckled.", ANIMATION_CHEER);
    co_await dlg(co, E, "Not bad. The collar's a little surprised, but it reads as a choice.");
    co_await dlg(co, U, "If anyone finds a sock on the boulevard, it died for my career.");
  } else {
    co_await evt(co, "You try on everything you own, some of it twice. In the hall, Ethan adds floats to the parade.", "");
    co_await dlgA(co, U, "Well? Was I worth the wait?", ANIMATION_HAPPY);
    // Only the star the player is compared to depends on gender. The lines around it speak to the
    // player as "you", so they serve both cases and sit outside this test.
    if (isMale(U)) {
      co_await dlgA(co, E, "I hate to reward this, but you could be Nico Larkspur's kid brother. The one who gets some sun.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, E, "I hate to reward this, but you could be Imogen Sayle's little sister. The one she worries about.", ANIMATION_HAPPY);
    }

    co_await dlg(co, E, "Now move. We were due twenty minutes ago, and I've already used up the elephants.");
    co_await evt(co, "He hustles you into a gleaming sports car and pulls out hard enough to part your hair.", "");
    co_await dlgA(co, U, "This is ~yours~? You live in a dorm!", ANIMATION_SURPRISED);
    co_await dlg(co, E, "Clients never see where I sleep. Everybody sees what I drive.");
    co_await dlg(co, U, "So it's paid for?");
    co_await dlgA(co, E, "The steering wheel is. In the spring I start on the doors.", ANIMATION_HAPPY);
  }

  // Here the branches have already joined, so a single call covers both paths, unlike the previous
  // outro. The lines after it must suit an early and a late arrival alike.
  co_await showQuestComplete(co);

  co_await evt(co, "The bistro's lot is solid luxury. One convertible appears to have its own smaller convertible.", "");
  co_await dlgA(co, E, "Not one space. Don't look at those other cars, baby. You're just as pretty.", ANIMATION_SAD);
  co_await dlg(co, U, "There's a valet right there.");
  co_await dlgA(co, E, "There's a ~thirty-dollar~ valet right there. We circle.", ANIMATION_ANGRY);
}

// Picks up from the circling that ends the previous outro and stops just before the player reaches
// the booth, where outro_prim_0001_6 begins. It neither completes a quest nor marks a requirement,
// and it stores nothing. It also plants the fish tank that Ethan blocks in the next scene.
Task intro_prim_0001_6(Context& co) {
  co_await evt(co, "On your third lap, a producer storms out shouting into two phones. Ethan takes his space.", "");
  co_await evt(co, "The bistro is all ferns and sunglasses. Every table is making a deal over untouched food.", "");
  co_await dlgA(co, U, "Is that Duke Ferraday? He's sending back a single blueberry.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Eyes front. Look a little bored, like you own a horse.");
  co_await evt(co, "In the corner booth, a young woman in a new leather jacket is glaring at the fish tank.", "");
  co_await dlgA(co, E, "There's Lisa. Oh, no. Who seated her ~there~?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Don't say mermaid. Don't say mermaid. Okay, I'm ready.");
}

// Greets the player according to their punctuality, completes the quest, then lets them finish a
// sentence about Lisa. The menu comes after completion, so a poor answer costs the coins but not
// the quest.
Task outro_prim_0001_6(Context& co) {
  // Turns the stored menu position into a flag that means what it says. Choosing to change in the
  // car saved 0, so this is true; choosing to dress first saved 1, so it is false. Testing the raw
  // property as a boolean would give the opposite result.
  const bool onTime = getGameProperty("prim_0001_brunch_4", "onTime") == 0;

  co_await evt(co, "Ethan slides into the booth and blocks most of the fish.", "");
  co_await dlgA(co, E, "Lisa! Look at that jacket. I almost handed you my wallet.", ANIMATION_HAPPY);

  if (onTime) {
    co_await dlgA(co, "LISA", "You're on time! People always make me wait, so they'll look important. You must be {YOU}.", ANIMATION_HAPPY);
    co_await dlg(co, U, "That's me. How do you two know each other?");
    co_await dlgA(co, "LISA", "I got stuck in a parking garage once, running away. Ethan explained the little ticket.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "LISA", "Half an hour, Ethan! I had to sit here with my thoughts! And there's no parade!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I was the parade. I'm sorry. I wanted to look right for this.", ANIMATION_SAD);
    co_await dlg(co, E, "Lisa, meet {YOU}, my newest and most honest client. We're working on it.");
    co_await dlgA(co, "LISA", "Wait, you picked that out ~yourself~? Without a meeting? Ugh, it's great. Fine. Sit.", ANIMATION_SURPRISED);
    co_await dlgA(co, "LISA", "I owe Ethan anyway. I got stuck in a parking garage once, and he explained the little ticket.", ANIMATION_HAPPY);
  }

  // This joke about validation and Lisa's reply about a stamp both rest on the parking garage
  // story, which is why each branch above tells it in its own words before they join. Dropping it
  // from one would leave that path without the setup.
  co_await dlgA(co, E, "All she needed was a little validation.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "No, I needed a stamp. You were ~there~.");

  co_await showQuestComplete(co);

  co_await dlg(co, "LISA", "So, {YOU}. I've read a whole caption about you. What have you heard about me?");
  co_await dlgA(co, E, "Only recent things, I'm sure. Very, very recent.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Are you kidding? Everybody knows you. You're the...");

  // There are two options but three outcomes below, so the result cannot be treated as a simple
  // yes or no. The last branch takes any value other than 0 or 1 and has the player fumble the
  // sentence without saying either option.
  const int compliment = co_await showTextMenu(co, "You're the...", "...mermaid from TV!|...next big star!", false, 3);
  // The second option is tested first, but the numbers still follow the order of the menu text:
  // "...next big star!" is 1 and "...mermaid from TV!" is 0. Here the rewarded answer is 1, while
  // in inter_power_brunch it is 0.
  if (compliment == 1) {
    co_await dlgA(co, U, "...next big star in pop. I wanted to meet you while you still fit in a booth.", ANIMATION_HAPPY);
    co_await dlgA(co, "LISA", "That's it? That's the whole sentence? You didn't even do the flipper hands!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Flippers? I have no idea what you mean.", ANIMATION_DEFAULT, REWARD_COINS, 20);
  } else if (compliment == 0) {
    co_await dlgA(co, U, "...mermaid! Splashleigh! 'Friends to the fin!'", ANIMATION_CHEER);
    co_await dlgA(co, "LISA", "I have LEGS! I have had legs this ENTIRE TIME!", ANIMATION_ANGRY);
    co_await evt(co, "The bistro goes silent. Ethan gives you a look that could void a warranty.", "");
    co_await dlgA(co, U, "...is what shallow people would say. People who haven't heard you sing lately.", ANIMATION_SURPRISED);
    co_await dlg(co, "LISA", "They're the worst. Your impression of them is really upsetting.");
  } else {
    co_await dlgA(co, U, "The... um. The... with the... face.", ANIMATION_SURPRISED);
    co_await dlg(co, "LISA", "Is your client buffering?");
    co_await dlgA(co, E, "My client is ~starstruck~, and is going to drink some water and recover ~immediately~.", ANIMATION_ANGRY);
    co_await dlg(co, "LISA", "Huh. 'The one with the face.' At least you didn't say 'tail.'");
  }

  co_await dlgA(co, "LISA", "Anyway! I have a project, it's hugely important, and Ethan says it has to be you.", ANIMATION_HAPPY);
}

// Moves from Lisa's pitch to a promise the player cannot get out of. The player's type changes one
// offer and the menu changes how the promise is received, but each route ends with the whole video
// agreed, which the next outro takes for granted.
Task inter_power_brunch(Context& co) {
  co_await dlgA(co, "LISA", "I made an album! My first since the show. It's called ~Dry Land~. Zero bubble noises.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "Now the single needs a video. With edge. I want to kick something over and leave it there.");
  co_await dlgA(co, "LISA", "But every big director has known me since I was twelve. One pitched me a ~splash park~.", ANIMATION_ANGRY);
  co_await dlg(co, "LISA", "So I want Velmora people. New, hungry people who haven't pinched my cheek.");

  // The first matching type supplies one line of offer. There is no final else, so a player who
  // matches none of the three says nothing here and the scene goes straight on to Lisa's answer. A
  // further character type would need its own branch to get an offer.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlgA(co, U, "Need a co-star? I can brood, I can smolder, and I was recently accused of lunging.", ANIMATION_HAPPY);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlgA(co, U, "Let me do the fashions. Black, buckles, boots, and not one sequin shaped like a scale.", ANIMATION_HAPPY);
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlgA(co, U, "Let me direct. You'll get smoke, hard light and plenty to kick.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, "LISA", "Yes! That! I can't wait to meet the rest of your crew.", ANIMATION_CHEER);
  co_await dlgA(co, U, "The rest of my...", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Your crew! Ethan promised you'd make the whole video. Script, cast, stunts, everything.", ANIMATION_HAPPY);
  co_await evt(co, "Ethan glares over his menu. Under the table, an expensive shoe settles on your foot.", "");

  // Called with the same extra arguments as the compliment menu, and again followed by a branch
  // for a result that is neither option. Accepting gives 0 and earns 20 coins, protesting gives 1,
  // and any other value has the player stall until Ethan answers for them.
  const int reply = co_await showTextMenu(co, "Lisa is waiting.", "We'll make your video!|Ethan promised WHAT?", false, 3);
  if (reply == 0) {
    co_await dlgA(co, U, "Start to finish. My crew has never missed a deadline.", ANIMATION_HAPPY, REWARD_COINS, 20);
    co_await evt(co, "The shoe withdraws. Ethan winks, proud as a parent at a recital.", "");
  } else if (reply == 1) {
    co_await dlgA(co, "LISA", "Ethan! Did you make up a crew? You said they had matching jackets!", ANIMATION_ANGRY);
    co_await dlgA(co, E, "{YOU} is only upset that I promised them so cheaply. They're in huge demand. Aren't they?", ANIMATION_HAPPY);
    co_await dlg(co, U, "Ow. Yes. I can hardly get hold of them myself.");
  } else {
    // The player commits to nothing in this branch, so Ethan has to say yes aloud. Without that
    // line Lisa's "Good" after the join would have no agreement to respond to.
    co_await dlgA(co, U, "Well, 'crew' is such a big word...", ANIMATION_SAD);
    co_await dlg(co, "LISA", "It's four letters. Can you make my video or not?");
    co_await dlgA(co, E, "{YOU} prefers 'family.' Gets choked up just thinking about them.", ANIMATION_HAPPY);
    co_await dlgA(co, "LISA", "Oh. My family takes fifteen percent. Is yours like that?", ANIMATION_SURPRISED);
    co_await dlg(co, E, "Much more reasonable. And the answer is yes.");
  }

  co_await dlgA(co, "LISA", "Good. Because if this video flops, I'll be signing lunch boxes at boat shows until I die.", ANIMATION_SAD);

  // Reached from all three replies, since none of them returns early. It follows the last awaited
  // line, so the requirement is marked once the conversation has played through.
  markQuestScriptRequirementFinished();
}

// Ties Lisa's video to the terms set at the hearing: it can count as one of the three projects,
// and she as one of the three professionals. That link lives in the dialogue alone, as no property
// is written here.
Task outro_prim_0001_7(Context& co) {
  co_await dlg(co, "LISA", "Bring me a pitch tomorrow morning. And bios for the whole crew, with pictures.");
  co_await dlgA(co, U, "Tomorrow as in the day after this one?", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "Is that not how long things take? I usually just say stuff and then it's there.");
  co_await dlgA(co, E, "Tomorrow's perfect. We'd only have gotten bored.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Oh, and come to Aria Sheridan's birthday! She's my best friend. It's on her yacht.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "The hotel Sheridans? I've spent two years trying to reach that boat. I once rented a kayak.", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "She says it'll be teeny, so wear something you can be helicoptered in. Bye!");
  co_await evt(co, "Lisa sweeps out past the waiter and his little leather folder. She has no idea what it's for.", "");
  co_await dlgA(co, U, "You promised a pop star an entire music video.", ANIMATION_ANGRY);
  co_await dlg(co, E, "I promised her a high-profile project. Ring any bells? Try it in a cold, disappointed voice.");
  co_await dlgA(co, U, "'Three high-profile projects.' This counts toward my probation!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "And if she loves it, there's your first professional, vouching at the top of her lungs.", ANIMATION_HAPPY);
  co_await dlg(co, U, "That's annoyingly brilliant.");
  co_await dlgA(co, E, "Hold on to that feeling while we split this check.", ANIMATION_HAPPY);

  // Completion falls between the end of the brunch and the search for a crew. The lines after it
  // bring Chris to the table, and his request to join is what outro_prim_0001_8 opens with.
  co_await showQuestComplete(co);

  co_await dlgA(co, U, "I have one day to find a crew, and everyone I know fits on this napkin.", ANIMATION_SAD);
  co_await dlg(co, E, "Write big, it's good for morale. Who's the most impressive person on there?");
  co_await dlg(co, U, "Technically Chris Winters, but he won't even remember me.");
  co_await evt(co, "A hush rolls across the bistro. Sunglasses slide down noses, table by table, in your direction.", "");
  co_await dlgA(co, C, "{YOU}, right? From the bar? I thought that was you.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Quick. Write down somebody else. Write down a billionaire.", ANIMATION_SURPRISED);
  co_await dlg(co, C, "I don't mean to butt in on your napkin, but would you mind some company?");
}

// Gives Chris one of two entrances, then joins for the offer of his beach house. Both entrances
// must raise fame before they join, because the shared part does not.
Task outro_prim_0001_8(Context& co) {
  co_await dlg(co, C, "Is this seat taken? They gave me a table for twelve, and I keep wanting to say grace.");
  co_await dlgA(co, E, "Ethan Dresner, {YOU}'s agent. That seat has been waiting for you its whole life.", ANIMATION_HAPPY);

  // The flag comes from the quest tutorial_bridge_3. Only a value of 1 brings the lost shoe and
  // its flirtatious exchange; any other value gives the friendlier coffee scene, which has no
  // menu.
  if (getGameProperty("tutorial_bridge_3", "intoChris") == 1) {
    co_await evt(co, "Chris turns a little pink and slides a box across the table. It's mostly tape.", "");
    co_await dlg(co, C, "I did the corners myself. It's nothing big. Actually, it's about half of something.");
    co_await evt(co, "You fight your way in. Nested in tissue paper, freshly polished, is the shoe you lost at Dissolve.", "");
    co_await dlgA(co, U, "My shoe! I'd already told the other one to start seeing other people.", ANIMATION_SURPRISED);
    co_await dlg(co, C, "I tripped on it on my way out. All those feet in that club, and I fall for yours.");
    co_await dlgA(co, C, "Over. Fall ~over~ yours. Anyhow, where I'm from, we'd call that fate.", ANIMATION_HAPPY);

    // Writes a fixed value instead of adding one, so fame goes from the "0" set in
    // outro_prim_0001_2 to "1" and stays there if the line runs again. It relies on nothing having
    // raised fame in between. Because it comes before the menu, the answer given to Chris has no
    // bearing on it.
    setGameProperty("FAME_TRACKER", "NUM_FAME", "1");

    co_await dlg(co, U, "Did fate also tell you where I was having brunch?");
    co_await dlgA(co, C, "Some fan posted a picture of Lisa. You're in the back, getting your foot stepped on.", ANIMATION_HAPPY);
    co_await dlg(co, U, "So you searched the kingdom for me with my lost shoe. Doesn't that make you...");

    const int role = co_await showTextMenu(co, "Doesn't that make you...", "...my fairy-tale prince?|...my fairy godmother?|...a little bit creepy?");
    // The prince and the godmother, positions 0 and 1, share a reply that works for either role.
    // Position 2 falls to the else, so an option added at the end of the menu would also get the
    // "creepy" reply unless it had a test of its own.
    if (role == 0 || role == 1) {
      co_await dlgA(co, C, "I'll take the part. Fair warning, I've hauled a lot of pumpkins and not one turned into anything.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, C, "Oh, gosh. I tracked you down and brought your footwear in a box. It sounded different in the truck.", ANIMATION_SURPRISED);
    }
  } else {
    co_await evt(co, "Chris sits and asks for a plain coffee. The waiter has to go check if they can do that.", "");
    co_await dlgA(co, C, "Good taste, {YOU}. This is the only place in town that leaves the yolk in an egg.", ANIMATION_HAPPY);
    co_await dlg(co, U, "We didn't get as far as food. Lisa Bellandi wants me to pitch her music video.");
    co_await dlgA(co, C, "Already? Yesterday you couldn't get a bartender to look at you! How'd that happen?", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "Visionary representation. I don't like to talk about it, but I have a card that does.", ANIMATION_HAPPY);
    co_await dlg(co, C, "Huh. It's even got your picture on it. Both sides.");

    // The same write as in the shoe branch, so the player's fame ends at 1 whichever way Chris
    // arrived. If the amount changes, both places have to change together.
    setGameProperty("FAME_TRACKER", "NUM_FAME", "1");
  }

  // Waits until after the join, so the fame value is already in place on either path when the
  // quest is shown as complete.
  co_await showQuestComplete(co);

  co_await dlg(co, C, "Say, if you and Lisa need somewhere to shoot, take my beach house. I just use the kitchen.");
  co_await dlgA(co, U, "You'd lend me your house? She's planning to kick things.", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "I grew up with goats. Here's my own number, the one I actually pick up.", ANIMATION_HAPPY);
  co_await evt(co, "He's barely written it on your napkin when the window turns white with flashes.", "");
  co_await dlgA(co, C, "And that's the paparazzi. I'd better lead them off before they trample somebody's ferns.", ANIMATION_SAD);
  co_await evt(co, "He ducks out through the kitchen, thanking each cook. The photographers stampede after him.", "");
  co_await dlgA(co, E, "A pop star and a beach house before noon! Now round up a crew. Nobody's holding the camera.", ANIMATION_CHEER);
  co_await dlg(co, U, "Right, my famous crew. Does that mean we have to skip the yacht party?");
  co_await dlgA(co, E, "Skip it? Half the industry will be trapped on that boat. I'll get you aboard.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Just promise me there's no kayak.");
  // This line tells the player about the quest but writes no property of its own. It follows from
  // Lisa's yacht invitation in the previous outro.
  co_await evt(co, "A ~VIP Quest~ is now open! Party with Lisa and meet a celebrity who can join your Entourage.", "");
}

}  // namespace

// The single entry point to the chapter. The scenes sit in an unnamed namespace and cannot be
// named from another source file, so this function is what hands them over.
void load() {
  // A scene missing from this list still compiles but is not registered, so each new one has to be
  // added by hand. The entries follow the order of the story, which makes a gap easier to spot.
  registerScenes({
      QAN_SCENE(outro_prim_0001_1),
      QAN_SCENE(outro_prim_0001_2),
      QAN_SCENE(inter_meeting),
      QAN_SCENE(outro_prim_0001_3),
      QAN_SCENE(outro_prim_0001_4),
      QAN_SCENE(outro_prim_0001_5),
      QAN_SCENE(intro_prim_0001_6),
      QAN_SCENE(outro_prim_0001_6),
      QAN_SCENE(inter_power_brunch),
      QAN_SCENE(outro_prim_0001_7),
      QAN_SCENE(outro_prim_0001_8),
  });
  // YOU is the same name that the dialogue carries in braces wherever the player is addressed, as
  // in "Dear {YOU}". It is checked after the scenes are registered and before runOpt is called.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0001_brunch
