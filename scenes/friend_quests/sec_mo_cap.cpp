// The motion-capture performer's line. Hunt's commercial needs creatures, and the player learns to be a dragon and a
// gorilla from a friend who can do everybody's walk but their own.

#include "scenes/common.h"

namespace scenes::sec_mo_cap {
namespace {

using namespace qan;

// Heard in the film, tried out by the player, and at last let slip by the man who recorded it.
constexpr const char* KINGS_PRAISE = "Rise, young knights. Against all precedent, you have exceeded my expectations.";

// Each co_await holds the coroutine until the awaited call is done, so the order of the lines is
// the order in which the player meets them. The Context is taken by reference and used again after
// every pause, so it has to outlive the whole scene, not just the call that starts it.
Task outro_sec_mo_cap_1(Context& co) {
  co_await evt(co, "The back row is trying not to laugh, and the front row is watching the door. Someone is doing Professor Hunt's walk.", "");
  // dlgA is dlg with an animation after the text, and each call carries one animation for one
  // speaker. A character whose mood turns halfway through a speech therefore needs two calls in a
  // row, as PARTNER has further down with ANIMATION_CHEER and then ANIMATION_HAPPY.
  co_await dlgA(co, PARTNER, "Spine like a closed umbrella! Heels first! And he looks at the desk as if it's late.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}, that's uncanny. I just felt my grade drop.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Now here he is angry! Hmm. No. I've got the neck, but something's missing.", ANIMATION_ANGRY);
  // The eyebrow is a plant, so keep its details. Two twitches are how the player knows in the
  // fourth part that Hunt is displeased, and they come back while he is being groomed on camera.
  // This line is also why PARTNER later says the player can see what people lead with.
  co_await dlg(co, U, "It starts in the left eyebrow. Two little twitches, and then the rest of him finds out.");
  // Tildes go in pairs round the words that are stressed here, and elsewhere round titles, a song
  // and a quoted speech. Keep both ends when editing such a line, and keep them in the same
  // string.
  co_await dlgA(co, PARTNER, "He leads with the ~eyebrow~! Months I've wasted on his shoulders! Like this?", ANIMATION_CHEER);
  co_await dlgA(co, U, "More like that. Behind you.", ANIMATION_SAD);
  co_await evt(co, "For a moment there are two Professor Hunts at the lectern. One of them melts into a seat.", "");
  // Hunt's speaker id is a string literal, unlike PARTNER, U and Q2, which are identifiers. The
  // compiler would catch a slip in those but not in this one, so copy it exactly when adding lines
  // for him.
  co_await dlgA(co, "THOMAS", "If I am quite finished, I shall begin.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "The university wants a commercial for its visual effects programs. It has noticed that you work for free.");
  co_await dlg(co, "THOMAS", "There will be computer-generated creatures, played by motion-capture performers.");
  co_await dlg(co, "THOMAS", "Every student will contribute. Those with no skills may hold something.");
  co_await evt(co, "Beside you, a hand shoots up. Its fingers have already curled into claws.", "");
  co_await dlgA(co, PARTNER, "Monster! I call the monster! I've been a yeti, a squid and the back half of an avalanche!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "Anybody want to fight me for it? You, edging away? No? Oh, I'm so happy I could molt!", ANIMATION_HAPPY);

  // The quest is marked complete in the middle of the scene, not at its end. What comes before
  // pays off the current quest, and what follows is a lead-in to the next one. The seven outros
  // each make this call once and the intros never do, so a new beat belongs on whichever side fits
  // its purpose.
  co_await showQuestComplete(co);

  co_await evt(co, "Next day, the set is all ladders and green cloth. Someone in a bodysuit covered with little white balls is pacing it.", "");
  // Narration names the partner through a placeholder and avoids he and she, so the sentence reads
  // right for either gender. Keep to that when adding lines, or split the text with isMale as the
  // dragon lesson does. The hen matters too: it is cited in the last part as a place where the
  // partner's own habits showed.
  co_await evt(co, "It's {CONNECTED_CHARACTER_NAME}, fretting like a hen. The neck is perfect.", "");
  co_await dlgA(co, PARTNER, "{YOU}! Are you busy? Your knees don't look busy.", ANIMATION_SAD);

  // The free-time excuse depends on the player's career, and the last branch takes everyone who is
  // neither a movie star nor a director. Each version ends with "What's up?", because PARTNER's
  // next line answers that question and is shared by the three.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlg(co, U, "I've said 'Wow, pixels!' from three angles, so I'm done for the day. What's up?");
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlg(co, U, "I just finished filming the student testimonials. Only two of them cried. What's up?");
  } else {
    co_await dlg(co, U, "I'm free, unless another actor splits his skinny jeans mid-lunge again. What's up?");
  }

  co_await dlg(co, PARTNER, "First things first. Do you know how motion capture works?");

  // The options are one string split by bars, and the result is the position of the pick, counted
  // from zero: "Of course." gives 0 and "Not a clue." gives 1. Reordering the string without
  // changing the test below would swap the answers.
  const int knowsHow = co_await showTextMenu(co, "Do you?", "Of course.|Not a clue.");
  if (knowsHow == 0) {
    // Both answers have to explain the same two things, markers and the digital skeleton, before
    // the paths join. Here the player does the explaining, and in the other branch PARTNER does.
    // The line about having only one skeleton makes no sense to someone who has heard neither.
    co_await dlg(co, U, "A live actor does the moving, and a computer hands the moves to a digital character.");
    co_await dlg(co, U, "The cameras track those markers on your suit and join them up into a skeleton.");
    co_await dlgA(co, PARTNER, "Yes! And you said 'markers'! Most people ask if I lost a fight with a ping-pong table.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, PARTNER, "See these markers? Cameras follow them and connect the dots, and that makes a digital skeleton.");
    co_await dlgA(co, PARTNER, "Hang any creature you like on it, and whatever I do, it does! I wiggle, it wiggles!", ANIMATION_HAPPY);
    co_await dlg(co, U, "So it's a puppet show where the hand wears pajamas.");
  }

  co_await dlgA(co, PARTNER, "Here's my trouble. Tomorrow's shot has two creatures in it, and I only have the one skeleton.", ANIMATION_SAD);
  co_await dlg(co, U, "I can ask around. Who's got a spare?");
  co_await dlgA(co, PARTNER, "You do! You're standing in it!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Me? I've never played anything with more than two legs.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "You spotted the eyebrow. Everyone leads with something, {YOU}, and hardly anyone can see what.");
  co_await dlg(co, U, "Oh, no. What do I lead with? Don't be kind about it.");
  // The chin is another plant. It is what Mortimer takes as a challenge in the enclosure, and
  // tucking it in is part of what saves the player who chooses to submit. Changing the trait here
  // means changing those lines as well.
  co_await dlgA(co, PARTNER, "Your chin. You walk like you're on your way to return something.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I resent how fast that came. Fine. What would we be?");
  co_await dlgA(co, PARTNER, "Dragons! Fire-breathing ones! So tonight we watch every dragon movie ever made.", ANIMATION_CHEER);
  co_await dlgA(co, U, "Finally, a part I can prepare for lying down.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Lying down! Ha! Bring kneepads.", ANIMATION_HAPPY);
}

// The intro gets the pair from the dorm to the door and stops there, and the outro opens in the
// studio. It has no menu, like the other intros, so it plays the same way for every player. Its
// real work is to let the player meet the king's walk and voice before anyone can name their
// owner.
Task intro_sec_mo_cap_2(Context& co) {
  co_await evt(co, "Four movies in, the dorm smells of burnt popcorn. {CONNECTED_CHARACTER_NAME} has watched them all from the top of the dresser.", "");
  co_await dlgA(co, PARTNER, "Boo! That dragon forgot his tail! You can see he's thinking about lunch from the hips down!", ANIMATION_ANGRY);
  co_await dlg(co, U, "They're all starting to look like one long lizard. What's left?");
  co_await dlgA(co, PARTNER, "The best one. ~The Squires of Cinderpeak~. Sit up, he can tell.", ANIMATION_HAPPY);
  // The walk is described as heels first, the same words PARTNER uses when imitating Hunt in the
  // first scene. Hunt leaves his office and the final set in that manner too. The repeated phrase
  // is the clue to who played the king, so keep the wording the same in each place.
  co_await evt(co, "It's a cartoon. An old silver dragon paces the length of his throne room, heels first, and you find that you have sat up.", "");
  co_await dlgA(co, U, "Who is ~that~? All he did was cross a room, and I want to apologize to him.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "King Pyrramond. The most famous motion capture ever done! There are whole conferences about that walk.", ANIMATION_LOVE);
  co_await evt(co, "The king lowers his great head over two scorched young heroes, and speaks.", "");
  // The speech is written out here, inside quotes and tildes, and does not come from KINGS_PRAISE.
  // Any change to the constant has to be made here by hand, or the player and Hunt will later
  // repeat a line that was never heard in the film. It is narrated, not given to a speaker,
  // because naming one would spoil the ending.
  co_await evt(co, "~'Rise, young knights. Against all precedent, you have exceeded my expectations.'~", "");
  co_await dlg(co, U, "I know that voice. Why does it make me feel like I haven't done the reading?");
  // The name in the credits is solved in the very last lines, where Hunt's briefcase initials have
  // a C in the middle. The two have to agree: a different screen name here would need a different
  // initial there.
  co_await dlg(co, PARTNER, "Nobody knows who played him. The credits just say 'Cuthbert.' One perfect dragon, and he vanished.");
  co_await dlgA(co, U, "Play it again. I want to see how he does the stairs.", ANIMATION_HAPPY);
  co_await evt(co, "By the time you look at a clock, it's well past midnight.", "");
  co_await dlgA(co, PARTNER, "Your shoulder blades are twitching. That's wings! Quick, to the studio, before it wears off!", ANIMATION_CHEER);
  co_await dlg(co, U, "It might be a cramp, but I'll get my shoes.");
}

Task outro_sec_mo_cap_2(Context& co) {
  co_await evt(co, "The studio is dark and empty. You squeak out to the middle of it in a borrowed bodysuit.", "");
  co_await dlgA(co, U, "I look like a diagram of a rash.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Only on the outside. Arms out, and... look at the monitor!", ANIMATION_HAPPY);
  co_await evt(co, "On the screen stands a thirty-foot crimson dragon. It looks embarrassed about its outfit.", "");
  co_await evt(co, "You wave. It waves. You tug at the seat of your suit, and so does the terror of the skies.", "");
  co_await dlgA(co, U, "It does ~anything~ I do? Oh, I shouldn't have this power.", ANIMATION_CHEER);

  // Three gags with no reward and no lasting effect. The answer is a local variable, so nothing
  // after this block can refer to it, and PARTNER's "Okay, now for real" has to follow equally
  // well from tap-dancing, nose-picking and twerking. The last of these is the plain else.
  const int trick = co_await showTextMenu(co, "Make the dragon...", "Tap-dance.|Pick its nose.|Twerk.");
  if (trick == 0) {
    co_await evt(co, "Twelve tons of reptile shuffles off to the left, with jazz claws.", "");
    co_await dlgA(co, U, "~Oh, I toasted a knight on a Saturday night, and I ate him right out of the can!~", ANIMATION_DANCE);
    co_await dlgA(co, PARTNER, "And you haven't even practiced your scales!", ANIMATION_CHEER);
  } else if (trick == 1) {
    co_await evt(co, "With ancient majesty, the dragon raises one talon and inserts it to the second knuckle.", "");
    co_await dlgA(co, PARTNER, "So that's where they get all the gold!", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "The dragon plants its claws on its knees and backs it up. The tail takes out a digital village.", "");
    co_await dlgA(co, PARTNER, "Yes! Lower! There's still a windmill standing!", ANIMATION_CHEER);
  }

  co_await dlg(co, PARTNER, "Okay, now for real. Someone's in your cave. Go!");
  // The player has to fail first. Paws and "Rawr" are the general idea of a dragon, and PARTNER's
  // questions about weight and heartburn replace it with a body that has a history. The
  // piano-heavy head from that lesson returns when the player becomes a dragon on the shoot, and
  // again when Hunt bows his head at the end.
  co_await evt(co, "You put your hands up like paws and stomp in a circle.", "");
  co_await dlgA(co, U, "Rawr. Who goes there? Rawr, I say.", ANIMATION_ANGRY);
  co_await evt(co, "On the monitor, the dragon seems to be carrying two hot plates through a restaurant.", "");
  co_await dlgA(co, PARTNER, "Oh, that hurt. I felt that in my tail.", ANIMATION_SAD);
  co_await dlg(co, U, "I was acting like a dragon!");
  co_await dlg(co, PARTNER, "I know! I could see you in there, doing it! How much does your head weigh?");
  co_await dlg(co, U, "I don't know. I've never had to think about it.");
  co_await dlgA(co, PARTNER, "As much as a piano! And it's on the end of a neck! And you've had heartburn for eight hundred years!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "No wonder they live alone.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Other actors get to pretend. The dots catch you pretending. We have to actually change species.");
  co_await dlg(co, U, "I can barely change majors. Show me.");
  co_await dlgA(co, PARTNER, "Scoot over. And if I bite, don't pull away. It makes it worse.", ANIMATION_HAPPY);

  // This narration can't avoid pronouns, so it is written twice, once with he and once with she.
  // The branches carry the same two beats in the same order, and an edit to one has to be repeated
  // in the other. Only the narration differs, so the spoken lines stay outside the test.
  if (isMale("_MO_CAP_")) {
    co_await evt(co, "He takes your place before the camera and sinks to all fours. His neck seems to lengthen. He stops blinking.", "");
    co_await evt(co, "On the monitor, the dragon peels back its lips and snarls. You know it's only him. You get behind a chair anyway.", "");
  } else {
    co_await evt(co, "She takes your place before the camera and sinks to all fours. Her neck seems to lengthen. She stops blinking.", "");
    co_await evt(co, "On the monitor, the dragon peels back its lips and snarls. You know it's only her. You get behind a chair anyway.", "");
  }

  co_await dlgA(co, PARTNER, "Hhhhssssss. I ssmell popcorn on you, little morssel.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Okay! Point made! Piano head. Heartburn. Let me try.", ANIMATION_SURPRISED);
  co_await evt(co, "You get down and crawl, hauling eight centuries behind you. Slowly, you swing your enormous head around.", "");
  // The player quotes the film through the shared constant, so Hunt's use of it in the last scene
  // matches word for word. The crawl and the slow turn of the head just before it show the lesson
  // has been learned, which is what PARTNER reacts to.
  co_await dlg(co, U, KINGS_PRAISE);
  // PARTNER's praise is for vanishing into the part, and the story later turns this round. Hunt
  // complains of coats with nobody in them, and the player finally tells PARTNER to leave some of
  // themselves in. Keep the praise in these terms, or that reversal has nothing to push against.
  co_await dlgA(co, PARTNER, "There! You weren't in there at all! I've never been so happy to lose someone!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "You may want to sleep on your loose change for a few nights. That's normal.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "As the sun comes up, both your phones chime. It's an email from Professor Hunt.", "");
  // The email is read out by the player, hence the inner quotes and the U speaker: Hunt isn't in
  // the room. It also moves the calendar. The shot was due the day after the first talk, which is
  // the morning now breaking, and the extra day makes room for the zoo before the next part opens
  // on shooting day.
  co_await dlg(co, U, "'The board finds dragons elitist. The creatures are now gorillas. You have one extra day. Do not reply.'");
  co_await dlgA(co, U, "Gorillas? I just grew a tail!", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "But this is wonderful! Do you know what gorillas have that dragons don't?", ANIMATION_CHEER);
  co_await dlg(co, U, "The board's support.");
  co_await dlgA(co, PARTNER, "An address! We can go study real ones! The zoo opens in three hours!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Good. I can spend two of them getting out of this suit.");
  co_await dlg(co, PARTNER, "Keep the kneepads on.");
}

// The visit runs from imitating through the glass to going inside, and ends at the keeper's door
// so that the outro can open with it closing behind them. The flamingo at the start is not a
// throwaway: the player names it later, with the hen, as proof that PARTNER has a manner of their
// own.
Task intro_sec_mo_cap_3(Context& co) {
  co_await evt(co, "The zoo takes a while, because {CONNECTED_CHARACTER_NAME} catches each animal in passing, like a cold.", "");
  co_await dlg(co, U, "You're still a flamingo.");
  co_await dlgA(co, PARTNER, "Sorry. There, both feet. Oh, look! Look at the ~forearms~ on them!", ANIMATION_LOVE);
  co_await evt(co, "Beyond the glass, a family of gorillas lounges in the grass. On the highest rock sits something like a furious sofa.", "");
  co_await dlg(co, PARTNER, "That's Mortimer, the silverback. He decides when they eat, where they sleep and what's funny.");
  // The facts about rank are given before any danger, so that the choice in the enclosure is a
  // fair one. Keeping low and not meeting his eye is exactly what "Act submissive!" does. If this
  // line goes, the player has only PARTNER's hurried reminder inside to go on.
  co_await dlg(co, PARTNER, "Then come the females, then the youngsters. See how they all keep lower than he is? Nobody looks him in the eye.");
  co_await dlg(co, U, "So it's office hours.");
  co_await dlgA(co, PARTNER, "Try one! Weight on your knuckles. Your arms are legs that got promoted.", ANIMATION_HAPPY);
  co_await evt(co, "You lope along the railing and scratch your ribs. A kindergarten class turns away from the gorillas to watch.", "");
  co_await dlgA(co, U, "Hoo. Hoo-hoo. How's that? A child just threw me a raisin.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "It's a one-raisin gorilla. The glass is the problem. You can't feel how they breathe.", ANIMATION_SAD);
  co_await dlg(co, U, "I like the glass. I think the glass is doing a great job.");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} is gazing at a small door marked KEEPERS ONLY.", "");
  co_await dlgA(co, PARTNER, "The keeper's a fan. I was the squid at her wedding. She'd give us half an hour.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Half an hour of what? Why are you taking off your watch?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "We're going in!", ANIMATION_CHEER);
  co_await dlgA(co, U, "I should have asked what the kneepads were for.", ANIMATION_SAD);
}

Task outro_sec_mo_cap_3(Context& co) {
  co_await evt(co, "The door clangs behind you. It's warm in here, and it smells like a gym full of celery.", "");
  co_await dlg(co, PARTNER, "There's only one rule. Mortimer is the boss, and we're delighted about it.");
  co_await dlg(co, U, "What if he doesn't believe we're delighted?");
  // This is the whole answer to the menu that follows, spoken in advance: small and eyes down is
  // right, while challenging and running are both ruled out. The player quotes it back when Hunt's
  // eyebrow twitches during the gorilla shoot, so keep "small" and "ground" in it.
  co_await dlg(co, PARTNER, "Get small and look at the ground. Don't challenge him, and don't ever run.");
  co_await dlg(co, U, "Small. Ground. I can do that. Is he looking at us?");
  co_await dlgA(co, PARTNER, "Just at you. Um. {YOU}, you're leading with your chin.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "That's just where I keep it!", ANIMATION_SURPRISED);
  co_await evt(co, "Mortimer rises, and goes on rising. He drums his chest, and you feel it in your fillings.", "");
  co_await dlgA(co, PARTNER, "Oh, he cups his hands! I always thought it was fists!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Take notes ~later~!", ANIMATION_ANGRY);
  co_await evt(co, "Four hundred pounds of management comes down off the rock, straight at you.", "");
  co_await dlgA(co, PARTNER, "The rule! Remember the rule!", ANIMATION_SURPRISED);

  // Unlike the other menus, this one has two further arguments, and it can end without a pick.
  // Beating the chest is 0 and submitting is 1. Running is the else, which also takes the player
  // who dithers, so keep it as a catch-all and don't narrow it to a test for 2.
  const int reaction = co_await showTextMenu(co, "He's charging!", "Beat your chest!|Act submissive!|Run away!", false, 4);
  if (reaction == 0) {
    co_await evt(co, "You draw yourself up and thump your chest. It sounds like someone patting a coat for keys.", "");
    co_await dlgA(co, U, "HOO! There's a new gorilla in town!", ANIMATION_ANGRY);
    co_await evt(co, "Mortimer considers your application, and speeds up.", "");
    co_await dlgA(co, U, "The new gorilla is leaving town!", ANIMATION_SURPRISED);
    co_await evt(co, "You flee across the enclosure and dive through a tire swing, as far as the hips.", "");
    // In both wrong answers it is PARTNER who applies the rule, by cowering in Mortimer's path.
    // That gets the player out alive whatever was picked, so the quest can't be lost here. A wrong
    // answer costs the coins and earns a scolding or some teasing, nothing more.
    co_await dlg(co, PARTNER, "Over here, sir. Don't mind that one, sir.");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} drops into his path and cowers, eyes down, the humblest heap you ever saw.", "");
    co_await evt(co, "Mortimer skids to a halt. He huffs, accepts the apology, and sits down with a stalk of celery.", "");
    co_await dlgA(co, U, "Is it over? I only get to see when the tire comes around.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "Do you know what you said to him? You said you'd come for his rock and his wives!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I thought he'd respect it.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "He can fold a bicycle! There was ~one rule~! I was really scared, {YOU}!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I'm sorry. Tell him I'm not ready for wives.", ANIMATION_SAD);
    // The player is stuck in the tire up to this point. The shared ending puts a baby gorilla in
    // the player's lap, so this branch has to get them down first. Each branch also has to leave
    // Mortimer settled: with celery here, on his rock after the grovel, or on his haunches after
    // the chase.
    co_await dlg(co, PARTNER, "Climb out of there and stay lower than the celery.");
    co_await dlg(co, PARTNER, "And leave the tire how you found it. It's his.");
  } else if (reaction == 1) {
    co_await evt(co, "You fold up in the dirt beside {CONNECTED_CHARACTER_NAME}, tuck in your chin, and take a deep interest in an ant.", "");
    co_await dlgA(co, U, "Lovely rock, sir. Wouldn't want it myself.", ANIMATION_SAD);
    co_await evt(co, "The thunder stops an inch away. Hot breath parts your hair. Then a huge leathery hand pats you twice on the head.", "");
    co_await evt(co, "Mortimer ambles back to his rock and lies down, the meeting concluded.", "");
    // The reward rides on a line of dialogue: the two arguments after the animation give 100 coins
    // along with PARTNER's praise. Submitting is the one answer of the three that pays, since it
    // is the one that follows the rule.
    co_await dlgA(co, PARTNER, "That was the most beautiful grovel I've ever seen! Even your ears gave up!", ANIMATION_CHEER, REWARD_COINS, 100);
    co_await dlgA(co, U, "He patted me. I think I'm an inch shorter.", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "It means you're hired.", ANIMATION_HAPPY);
  } else {
    // Running, or taking too long to decide.
    co_await evt(co, "Your legs leave without consulting you. You make two laps of the enclosure, with Mortimer gaining.", "");
    co_await dlgA(co, U, "Keeper! KEEPER! I'd like to see the gift shop!", ANIMATION_SURPRISED);
    co_await evt(co, "On the third lap, {CONNECTED_CHARACTER_NAME} sinks into his path and cowers, face turned meekly away.", "");
    co_await evt(co, "Mortimer pulls up, pleased that someone has manners, and settles on his haunches.", "");
    co_await dlgA(co, PARTNER, "He does twenty-five miles an hour. Why would you try to outrun a gorilla?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I wasn't in the room when that was decided.", ANIMATION_SAD);
    co_await dlg(co, PARTNER, "It's a round enclosure, too. Where were you hoping to come out?");
    co_await dlgA(co, PARTNER, "Gorgeous gazelle, though. I'm going to borrow that.", ANIMATION_HAPPY);
  }

  // The three reactions join here. The text can mention being out of breath, which suits a chase
  // or a bad fright, but not the tire, the pat on the head or the laps, because a given player has
  // seen just one of them.
  co_await evt(co, "You're still catching your breath when something tugs your shoelace. It's a baby gorilla, with a friend.", "");
  co_await dlgA(co, U, "Oh, no. Oh, they have tiny fingernails. What's the rule for this?", ANIMATION_LOVE);
  co_await dlg(co, PARTNER, "Be furniture.");
  co_await evt(co, "One climbs into your lap. The other climbs up your face and sits on top.", "");
  co_await evt(co, "A shadow falls over you. Their mother looks you up and down, sighs, and starts going through your hair.", "");
  co_await dlgA(co, PARTNER, "She's grooming you! They only do that for family!", ANIMATION_SURPRISED);
  // The popcorn was burnt in the dorm on movie night, and the dragon smelled it on the player too.
  // The gesture is reused on the shoot: a player who picks grooming shows Hunt an imaginary flea
  // in the same reproachful way and then eats it.
  co_await evt(co, "She finds last night's popcorn, shows it to you reproachfully, and eats it.", "");
  co_await dlgA(co, U, "I know, ma'am. I've been very busy with school.", ANIMATION_SAD);
  // Four means the player, the two babies and their mother. PARTNER is watching and isn't counted,
  // which is why the next line is a remark from outside. If an animal is added to or taken from
  // the pile, the number changes too.
  co_await evt(co, "The sun is warm. After a while, you notice that all four of you are breathing in time.", "");
  co_await dlgA(co, PARTNER, "That's it. That's what the glass keeps out. How do you feel?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Hoo.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "At closing time, the keeper peels the babies off you, and you head back to the car.", "");
  co_await dlgA(co, PARTNER, "We've got every move! The sit, the scratch, the thing with the lip!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Hunt won't be able to tell us from the real thing. Do you think she'll remember me?", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "She kept your sock.");
  co_await dlg(co, U, "Then I'm ready. Why is everyone at the gate staring?");
  co_await dlgA(co, PARTNER, "You're on your knuckles. I didn't want to wake you.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "I'll drive. Try not to pull anything off the car.");
}

// The take fails because it is an exact copy. The narration says "exactly" twice and repeats the
// thing with the lip from the zoo, and PARTNER asks for nothing to be added. This short scene
// stops at the cut, and the outro opens with Hunt's verdict, so neither should explain the fault
// before he does.
Task intro_sec_mo_cap_4(Context& co) {
  co_await evt(co, "Shooting day. Professor Hunt sits behind the monitor with his fingertips together.", "");
  co_await dlg(co, "THOMAS", "Gorillas, take one. Astonish me, or at any rate be brief.");
  co_await dlg(co, PARTNER, "Just like the zoo. Don't add a thing.");
  co_await evt(co, "You sit exactly as they sat. You scratch exactly where they scratched. You do the thing with the lip.", "");
  co_await dlg(co, U, "Hoo. Hoo.");
  co_await dlg(co, PARTNER, "Hrrmph.");
  // What twitches twice above the monitor is Hunt's eyebrow. It isn't named here, so a player who
  // remembers the first scene gets there before the player character says it aloud at the end.
  co_await evt(co, "On the monitor, two flawless gorillas gaze at nothing. Above the monitor, something twitches twice.", "");
  co_await dlgA(co, "THOMAS", "Cut. Stop. Whichever of those words you still understand.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Already? He must have gotten all he needs!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I saw the eyebrow. Get small and look at the ground.", ANIMATION_SAD);
}

Task outro_sec_mo_cap_4(Context& co) {
  co_await dlgA(co, "THOMAS", "What, precisely, was that?", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Gorillas! Down to the toes! We checked it against the originals!", ANIMATION_SURPRISED);
  // Hunt states the problem as a question, and the rest of the story answers it. "Wax banana"
  // becomes the pair's shorthand for copying without a character, and the player uses it to stop
  // PARTNER on the boulevard. The phrase has to survive any rewrite of this speech.
  co_await dlg(co, "THOMAS", "It was a perfect imitation. So is a wax banana. Who is your gorilla? What does it want?");
  co_await dlgA(co, PARTNER, "...Celery?", ANIMATION_SAD);
  co_await dlgA(co, U, "Professor, we went ~inside~ the enclosure. I was nearly killed by a Mortimer.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "Then Mortimer has a character, and I wish he had enrolled. I saw two coats with nobody in them.");
  co_await dlgA(co, U, "That's not fair! {CONNECTED_CHARACTER_NAME} is the best performer in this school!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "The best photocopier, certainly. You have until tomorrow to bring me something alive.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Otherwise you are both out of the commercial, and I shall animate a pair of rocks.", ANIMATION_ANGRY);
  co_await evt(co, "He presses a key. The two gorillas vanish in mid-scratch.", "");

  // The quest counts as complete although the pair have just been threatened with dismissal.
  // Completion marks the end of the part, not a success, and the gloomy talk on the loading dock
  // comes after it to set up the visit to Hunt's office.
  co_await showQuestComplete(co);

  co_await evt(co, "You sit on the loading dock in your suits. A marker drops off {CONNECTED_CHARACTER_NAME}'s elbow and bounces away unchased.", "");
  co_await dlgA(co, PARTNER, "Photocopier. The awful part is, I can feel exactly how one would move.", ANIMATION_SAD);
  co_await dlgA(co, U, "I don't get it. We did everything the gorillas did. What else is there?", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "I don't know. Copying is all I've ever had.", ANIMATION_SAD);
  co_await dlg(co, U, "Well, he knows. And he's technically a teacher. We could ask him for help.");
  co_await dlgA(co, PARTNER, "In his ~office~? Where he lives?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "We've been in one enclosure this week already.");
}

// Hunt must not say a word in this scene. His three lines are bare dots, and the narration between
// them gives him a gesture each time: the pen, the cuff, the door. The menu in the outro asks why
// he was silent, and one spoken word here would spoil both answers.
Task intro_sec_mo_cap_5(Context& co) {
  co_await evt(co, "Hunt is grading papers. He lets you stand there until he has finished wounding the one on top.", "");
  co_await dlg(co, U, "Professor, we'd like to fix it, but we don't know what's missing. Could you tell us?");
  co_await dlgA(co, "THOMAS", "...", ANIMATION_ANGRY);
  co_await evt(co, "He caps his pen. It takes four seconds, and every one of them is about you.", "");
  co_await dlgA(co, PARTNER, "Is it the hips? I can do other hips! I've got dozens!", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "...");
  co_await evt(co, "He leans back, crosses one leg, and picks a speck from his cuff. He examines the speck. He seems to prefer it.", "");
  co_await dlg(co, U, "One hint. A noun. We'd settle for the first letter.");
  co_await dlgA(co, PARTNER, "Please. This is the only thing I'm good at, and I thought I was good at it.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "...", ANIMATION_ANGRY);
  co_await evt(co, "He rises, stalks to the door heels first, and opens it with one finger. His eyebrow points the way.", "");
  co_await dlgA(co, U, "Fine! Enjoy your rocks!", ANIMATION_ANGRY);
  co_await evt(co, "You storm out. {CONNECTED_CHARACTER_NAME} storms out behind you, in your walk.", "");
  // PARTNER reports insults that Hunt never spoke, and the player adds one more, crediting the
  // cuff. That is the discovery, made before either of them notices: they read a whole personality
  // from movement. The player's "Wait" depends on both outbursts, so it has to stay after them.
  co_await dlgA(co, PARTNER, "Not one word! He called us lazy, and dull, and a waste of his afternoon, and he couldn't spare one word!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "And that crack about how he expected better! With the cuff!", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "The cuff was uncalled for!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Wait. Stop storming a second. Oh, I see what that was.", ANIMATION_SURPRISED);
}

Task outro_sec_mo_cap_5(Context& co) {
  co_await dlgA(co, PARTNER, "What? What was it? Your whole spine just lit up.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "That man has never passed up a chance to talk. I know why he didn't say anything.");

  // Both answers lead to the same insight, by different roads. The first gets there at once and
  // pays 100 coins. The second begins as plain abuse, and PARTNER finds the point in it. Neither
  // is a dead end, because the burst into Hunt's office needs them to have understood.
  const int theory = co_await showTextMenu(co, "Why the silence?", "He was teaching us.|He's a jerk.");
  if (theory == 0) {
    // ANIMATION_DEFAULT fills the animation's place because the reward arguments come after it and
    // can't be given without it. The coins go with the answer that sees the lesson straight away;
    // the other branch pays nothing.
    co_await dlgA(co, U, "That was the lesson! Every move he made had his whole personality in it. He never needed a word.", ANIMATION_DEFAULT, REWARD_COINS, 100);
    co_await dlgA(co, PARTNER, "Anyone can open a door. Only he could make it an insult!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "And we gave him gorillas in general. We never picked which gorilla.");
    // Each branch has to end with the word "filling", here and in PARTNER's speech about crust.
    // The player uses it in the last part to tell PARTNER what they already have, and it would
    // puzzle anyone who came by a path that left it out.
    co_await dlgA(co, PARTNER, "You're right! I've been doing the outsides of things! There's a ~filling~!", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, U, "Because he's a jerk! He's such a jerk that he doesn't even need his mouth for it!", ANIMATION_ANGRY);
    co_await dlg(co, PARTNER, "Is that the whole discovery?");
    co_await dlgA(co, U, "He caps a pen like a jerk. He crosses his legs like a jerk. Every inch of him despises us individually!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "You could put him in dots and make him a jellyfish, and you'd still know it was him!", ANIMATION_ANGRY);
    co_await dlgA(co, PARTNER, "You would. {YOU}, you ~would~! He was showing us! It's personality! It gets into every move!", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "Our gorillas were all crust! They've got to be somebody inside! They need a ~filling~!", ANIMATION_CHEER);
    co_await dlg(co, U, "That was going to be my next point. I'd like to keep the jerk part too.");
  }

  co_await evt(co, "Before you can grab an elbow, {CONNECTED_CHARACTER_NAME} gallops back down the hall and bursts through the office door.", "");
  co_await dlgA(co, PARTNER, "Professor! We got it! It's personality! You're horrible all the way to your fingertips, and it's ~beautiful~!", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "I preferred our previous conversation. Get out.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Yes, sir! Oh, look at him point, {YOU}. Even the finger's disappointed!", ANIMATION_LOVE);

  co_await showQuestComplete(co);

  co_await dlg(co, U, "So we need personalities by morning. Where do people practice that?");
  co_await dlgA(co, PARTNER, "I know someone who does it for tips. How do you feel about other people's sweat?", ANIMATION_HAPPY);
}

// This sets the terms of the street show: no face, no lines and an audience that kicks. Q2 joins
// here and will do the talking in the show. The scene ends with the suitcases still shut, so that
// the outro can reveal the costumes and offer the choice.
Task intro_sec_mo_cap_6(Context& co) {
  co_await evt(co, "The boulevard is jammed with costumed performers. Two wizards are fighting over a corner, with their fists.", "");
  co_await dlgA(co, PARTNER, "The toughest stage there is. No face, no lines, and the audience is already walking away.", ANIMATION_HAPPY);
  co_await dlg(co, U, "That statue just asked me for five dollars.");
  co_await evt(co, "A straw hat bobs toward you through the crowd. Under it is {QUEST_CHAR_2_NAME}, dragging two suitcases.", "");
  co_await dlgA(co, Q2, "Are you my replacements? Bless you. I've been in and out of both of these since breakfast, and I've started to forget which one I am.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Replacements? We came here to learn from you, not to take your job.");
  co_await dlg(co, Q2, "I promote ~Clunk and Duchess~. It's a cartoon for kids. He's a robot, she's a cat, they share a tugboat.");
  co_await dlgA(co, PARTNER, "And neither one can talk! If the children can't tell who you are from how you move, they let you know.", ANIMATION_CHEER);
  co_await dlgA(co, U, "They're children. How rough can their notes be?", ANIMATION_SURPRISED);
  co_await dlg(co, Q2, "At about shin height.");
  co_await evt(co, "The suitcases hit the sidewalk in front of you. One clanks. A tail is hanging out of the other.", "");
  co_await dlgA(co, PARTNER, "Instant notes! You can't buy training like this!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Every day this week, the kneepads make a little more sense.");
}

Task outro_sec_mo_cap_6(Context& co) {
  co_await evt(co, "The first case holds a dented silver robot with enormous feet. The second holds a white cat in a tiara.", "");
  co_await dlgA(co, PARTNER, "Easy! Robots move one joint at a time, and cats walk on their toes, so all I have to--", ANIMATION_HAPPY);
  // Two words are enough because Hunt's remark is still fresh. They stop PARTNER from starting
  // with joints and toes, and the order that follows, personality first, is what the show then
  // proves. Q2's one-line descriptions of the two characters are what both versions of the act are
  // built on.
  co_await dlg(co, U, "Wax banana.");
  co_await dlgA(co, PARTNER, "Right. Sorry. Personality first, joints after. Who ~are~ they?", ANIMATION_SAD);
  co_await dlg(co, Q2, "Clunk loves everybody and breaks everything. Duchess loves Duchess.");
  co_await dlg(co, U, "So he can't believe his luck, and she can't believe the service.");
  co_await dlgA(co, PARTNER, "Ooh. That went straight to my shoulders.", ANIMATION_SURPRISED);
  co_await evt(co, "Children are already gathering, and limbering up their kicking legs.", "");
  co_await dlg(co, Q2, "I narrate, you keep up. Who wants which?");

  // The choice swaps the roles, not just a few lines. With the robot, the player is Clunk and
  // PARTNER is Duchess; with the cat it is the other way round. He and she in the narration follow
  // the costume and not the person inside, so no isMale test is needed.
  const int costume = co_await showTextMenu(co, "Pick a suitcase.", "I'll be the robot.|I'll be the cat.");
  if (costume == 0) {
    co_await dlgA(co, U, "Hand me the feet. Meaning well and causing damage? I've been training for this since I enrolled.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Then I'm Duchess, and I've never had to carry anything. Heads on!", ANIMATION_HAPPY);
    co_await dlgA(co, Q2, "Boys and girls! Straight from the tugboat, it's Clunk and Duchess!", ANIMATION_CHEER);
    co_await evt(co, "You clank out, waving at every child separately. You wave at a fire hydrant, in case it feels left out.", "");
    co_await dlg(co, Q2, "Tonight is the Harbor Ball. But oh, dear. Nobody has asked Clunk to dance.");
    // From "Heads on!" until the heads come off behind the souvenir stand, the two performers
    // speak only in dots or a lone exclamation mark, and the animation carries the meaning. Q2
    // tells the story aloud. A worded line for either of them in this stretch would break the rule
    // that the characters can't talk.
    co_await dlgA(co, U, "...", ANIMATION_SAD);
    co_await evt(co, "You wipe your big tin hand on your big tin leg, and hold it out to the cat. She leaves it there a good while.", "");
    co_await dlgA(co, Q2, "Will she? She's checking for better offers... She will!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "...", ANIMATION_DANCE);
    co_await dlgA(co, PARTNER, "...", ANIMATION_DANCE);
    co_await evt(co, "You're so happy that you try a twirl. One enormous foot comes down on one small white paw.", "");
    co_await dlgA(co, PARTNER, "!", ANIMATION_ANGRY);
    co_await dlgA(co, Q2, "Uh-oh! That was Duchess's favorite foot!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "!", ANIMATION_ANGRY);
    // The robot's story turns on him punishing himself, which comes from "loves everybody and
    // breaks everything". The cat's forgiveness then has to cost her something, so she hesitates
    // and the children decide it. This act ends warmly and the other ends with nothing learned,
    // each true to the character being played.
    co_await evt(co, "You scold your foot and bonk yourself on the head. Then you trudge to the curb and climb into the recycling.", "");
    co_await dlgA(co, Q2, "He's throwing himself away! Clunk, no! They don't collect until Thursday!", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "!", ANIMATION_SURPRISED);
    co_await evt(co, "The cat looks at her paw. She looks at the bin. Her tail has a long argument with itself.", "");
    co_await dlg(co, Q2, "What do you think, everybody? Should she forgive him?");
    co_await evt(co, "Thirty children scream yes. She limps over, helps you out, and steps up onto your feet, where it's safe.", "");
    co_await dlgA(co, PARTNER, "...", ANIMATION_HAPPY);
    co_await evt(co, "You waltz her around the sidewalk as if she might spill.", "");
    co_await dlgA(co, Q2, "And that's how they danced till the tide went out!", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, U, "Give me the tiara. I've been around Bianca long enough to have done the research.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Then I'm Clunk, and I think you hung the moon. Heads on!", ANIMATION_HAPPY);
    co_await dlgA(co, Q2, "Gather round for Clunk and Duchess! Duchess has asked that you not look directly at her!", ANIMATION_CHEER);
    co_await evt(co, "You pour yourself along the sidewalk, catch sight of your reflection in a shop window, and blow it a kiss.", "");
    co_await dlgA(co, U, "...", ANIMATION_HAPPY);
    co_await dlg(co, Q2, "Today she'll perform her famous solo, 'Me, in Four Movements.'");
    co_await dlgA(co, U, "...", ANIMATION_DANCE);
    co_await evt(co, "Behind a lamppost much thinner than he is, the robot clasps his hands. One big foot has started tapping.", "");
    co_await dlgA(co, PARTNER, "...", ANIMATION_HAPPY);
    co_await dlgA(co, Q2, "Now, Clunk, we talked about what 'solo' means. Clunk? Oh, there he goes.", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "...", ANIMATION_DANCE);
    co_await evt(co, "He dances with every part he has, and two of them come off. The children roar. You take a bow, and realize that it isn't for you.", "");
    // Two calls with the same text are not a duplicate. The first plays surprise and the second
    // anger, so the cat is seen to grasp that the applause isn't hers before she resents it.
    co_await dlgA(co, U, "!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "!", ANIMATION_ANGRY);
    co_await dlgA(co, Q2, "He's standing in her spotlight! Nobody's done that and kept their paint!", ANIMATION_SURPRISED);
    co_await evt(co, "He holds out his arms. You stare at him, slowly push his oil can off the curb, and turn your back.", "");
    co_await dlgA(co, PARTNER, "...", ANIMATION_SAD);
    co_await evt(co, "The robot droops, bolt by bolt. A little girl hisses at you. You've never felt more beautiful.", "");
    co_await dlgA(co, U, "...", ANIMATION_DANCE);
    co_await dlgA(co, Q2, "And Duchess learned nothing! Tune in weekdays, when she'll learn nothing again!", ANIMATION_CHEER);
  }

  // Both shows end in applause, and the text from here on has to fit either. It speaks of heads,
  // coins and wanting things, and never says who was the robot. Q2's remark about the ending works
  // for the waltz and for the snub alike.
  co_await evt(co, "The sidewalk erupts. Coins rain into the straw hat, and even the statue claps.", "");
  co_await dlgA(co, U, "...", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "...", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Thank you, everybody! You've been a wonderful crowd, and hardly any of you kicked!", ANIMATION_CHEER);
  co_await evt(co, "Behind a souvenir stand, you pull off your heads and stand there steaming.", "");
  co_await dlgA(co, Q2, "And thank you two. I was the one telling it, and I still couldn't wait to find out how it ended.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "I didn't think about my joints once. I just wanted things, and my legs went and got them!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Are you crying, or is that from the head?");
  co_await dlgA(co, PARTNER, "Both. I've never felt so close to anyone I've been.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Save some for the gorilla.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  // The gorillas now have a life behind them, which answers Hunt's question about what they want.
  // The divorce is picked up on the shoot, where the player's gorilla is said to have been through
  // a lot lately. That line also calls her she, so the two should be changed together.
  co_await evt(co, "Next morning you arrive on set with one gorilla each, fully thought out. Yours is going through a divorce.", "");
  co_await evt(co, "Hunt is wearing a better suit than usual, and a trace of powder.", "");
  co_await dlg(co, "THOMAS", "The board wants a famous face in the last shot. I shall therefore appear with you, and I shall be smiling.");
  co_await dlgA(co, U, "Is that safe?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "The board has also been having ideas. Here is the new script.");
  co_await evt(co, "It's still warm. {CONNECTED_CHARACTER_NAME} turns a page, and then another, faster.", "");
  co_await dlgA(co, PARTNER, "The dragons are back. And there are monsters. And ~then~ gorillas. Who's playing all these?", ANIMATION_SURPRISED);
  // Two performers with three characters each make six: two dragons, two monsters and two
  // gorillas. Hunt gives the same total after the shoot, and the outro has one shot for each pair.
  // Adding or dropping a kind of creature changes both speeches.
  co_await dlg(co, "THOMAS", "I see two people in dots. That is three characters apiece, and I expect to be able to tell them apart.");
  co_await dlg(co, U, "Three each, and all of them different? Professor, how long do we get?");
  co_await evt(co, "Hunt taps his watch once, and walks away.", "");
  co_await dlgA(co, U, "I think that meant ten minutes. {CONNECTED_CHARACTER_NAME}? Why are you getting shorter?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "It's a turtle. It happens when I panic.", ANIMATION_SAD);
}

// The turtle at the end of the last scene is still going on, so this one opens with PARTNER pulled
// in under the table. The player then uses earlier scenes as evidence, the hen, the flamingo and
// the boulevard. The comfort works because those things were shown, so check them here if they are
// ever changed.
Task intro_sec_mo_cap_7(Context& co) {
  co_await evt(co, "You find {CONNECTED_CHARACTER_NAME} under the snack table, with everything pulled in.", "");
  co_await dlgA(co, PARTNER, "Three personalities! It took me all night to get one! I've got no spares, {YOU}. I don't even have my own walk.", ANIMATION_SAD);
  co_await dlg(co, U, "Yes, you do. You bounce on the left foot, and your head tips over when you're about to love something.");
  co_await dlgA(co, PARTNER, "It does?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "The hen did it. So did the flamingo. You did it on the boulevard, and that's when the kids went quiet.");
  co_await dlg(co, U, "You're the filling. Leave yourself in, and every creature you play will be real.");
  co_await dlgA(co, PARTNER, "I thought I was the only one watching. What do I lead with?", ANIMATION_SAD);
  co_await dlgA(co, U, "It's just left of the breastbone. You've got a marker on it.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Oh. Oh! Lift the tablecloth. I'm coming out, and I'm bringing everybody!", ANIMATION_CHEER);
}

// Three menus follow one another, with 2, 2 and 3 choices, which makes 12 ways through the shoot.
// They never test one another's result. The shared lines between them change the costumes and the
// set, so each shot starts from the same place whatever was picked before.
Task outro_sec_mo_cap_7(Context& co) {
  co_await evt(co, "The cameras wink red. On the big monitor, two dragons land on the roof of the Velmora library.", "");
  co_await dlgA(co, PARTNER, "You start. Whoever you are, I'll be who they're stuck with.", ANIMATION_HAPPY);
  co_await evt(co, "The clapper snaps. Your head grows as heavy as a piano.", "");
  co_await dlg(co, U, "Okay, I know what a dragon is. Which dragon am I?");

  const int dragon = co_await showTextMenu(co, "Your dragon is...", "Bashful.|Grumpy.");
  if (dragon == 0) {
    co_await evt(co, "You try to hide thirty feet of yourself behind a chimney. A puff of flame slips out, and you cover your mouth.", "");
    co_await dlgA(co, U, "Eep.", ANIMATION_SURPRISED);
    co_await evt(co, "{CONNECTED_CHARACTER_NAME}'s dragon stamps out the fire, grumbling, like someone who has done this at every party for centuries.", "");
    co_await dlgA(co, PARTNER, "Grrmble. Hmf.", ANIMATION_ANGRY);
  } else {
    co_await evt(co, "You test the roof, find it shoddy, and lower yourself onto it with a groan. You scorch a cloud for loitering.", "");
    co_await dlgA(co, U, "Harrumph.", ANIMATION_ANGRY);
    co_await evt(co, "{CONNECTED_CHARACTER_NAME}'s dragon bounds up to make friends, discovers an itch, and blissfully scratches it on your horns.", "");
    co_await dlgA(co, PARTNER, "Prrrrrrr!", ANIMATION_LOVE);
  }

  co_await evt(co, "A technician taps a key. Your wings fall off, and you sprout purple fur and a spare eye.", "");
  co_await dlgA(co, PARTNER, "Monsters next, on the quad! Shake out the dragon! Who've you got?", ANIMATION_CHEER);

  const int monster = co_await showTextMenu(co, "Your monster is...", "Scary.|Dopey.");
  // The pairing works as it did for the dragons: a scary monster gets a gentle partner, and a
  // dopey one gets a fierce defender. In the gentle version PARTNER's monster tips its head, the
  // habit the player pointed out under the snack table.
  if (monster == 0) {
    co_await evt(co, "You think of every form you've ever had to fill out twice. The extras scatter, and some of them keep going.", "");
    co_await dlgA(co, U, "GRAAAAAAH!", ANIMATION_ANGRY);
    co_await evt(co, "You look around for backup. {CONNECTED_CHARACTER_NAME}'s monster is lying on its stomach, head tipped over, sniffing a daisy.", "");
    co_await dlgA(co, PARTNER, "Oooooh.", ANIMATION_LOVE);
  } else {
    co_await evt(co, "You amble up to a tree, salt it, and try to fit it in your mouth. When that fails, you try from the other side.", "");
    co_await dlgA(co, U, "Nom?", ANIMATION_HAPPY);
    co_await evt(co, "{CONNECTED_CHARACTER_NAME}'s monster hears an extra laugh at you, and charges the whole lot of them into the fountain.", "");
    co_await dlgA(co, PARTNER, "RRROOOAAAR!", ANIMATION_ANGRY);
  }

  co_await evt(co, "One shot to go. The purple fur turns black, and your knuckles find the floor like old friends.", "");
  co_await evt(co, "Hunt takes his mark between you and straightens his cuffs.", "");
  // Hunt's promise is what makes the next menu possible. He has one take and has said he won't
  // break, so he must put up with whatever the gorilla does. Without this line his smile in the
  // three outcomes would have no reason.
  co_await dlg(co, "THOMAS", "We have one take. Whatever happens, I shall not break, so do as your animal sees fit.");
  co_await dlgA(co, PARTNER, "Did he just say ~whatever~ happens?", ANIMATION_SURPRISED);
  co_await evt(co, "The clapper snaps, and a warm, twinkling smile appears on the professor's face. It's deeply upsetting.", "");
  co_await dlgA(co, "THOMAS", "Hello there! At Velmora University, we believe that anything you can imagine belongs on the screen.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "So come and study visual effects. You'll be amazed at the friends you ~make~!", ANIMATION_HAPPY);
  co_await evt(co, "Your gorilla gazes at him. She has been through a lot lately, and she's done holding back.", "");
  co_await evt(co, "You knuckle across the floor until you can smell his powder.", "");
  co_await dlgA(co, U, "Hoo. Hoo, hoo.", ANIMATION_HAPPY);
  co_await evt(co, "You rear up to your full height. The smile holds, but the eyes slide toward you.", "");

  // This menu uses the premium call, and the kiss carries a [rings:10] tag inside its own option
  // text. The scene handles no payment itself and looks only at the position returned: 0 grooms, 1
  // climbs, and the kiss falls to the else. The tag has to stay with its option if the list is
  // reordered.
  const int liberty = co_await showPremiumTextMenu(co, "He can't break character.", "Groom his hair.|Climb on his back.|[rings:10] Kiss him on the cheek.");
  if (liberty == 0) {
    co_await evt(co, "You part the most respected hair in cinema, pinch out an imaginary flea, and show it to him reproachfully.", "");
    co_await dlg(co, U, "Tsk.");
    co_await evt(co, "You eat it. His left eyebrow twitches twice, and a little powder drifts down. The smile never slips.", "");
    // In each outcome Hunt turns the indignity into a line for the advertisement, and he is still
    // performing when the branch ends. The shared cut comes next and switches his smile off, so a
    // branch where he lost his temper on camera would clash with it.
    co_await dlgA(co, "THOMAS", "Yes, every student gets individual attention. As this one shortly will.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Hoo-hoo-hoo-hoo!", ANIMATION_CHEER);
  } else if (liberty == 1) {
    co_await evt(co, "You take hold of his lapels, find a foothold in his pocket, and clamber aboard.", "");
    co_await dlgA(co, U, "Ook!", ANIMATION_CHEER);
    co_await evt(co, "You rest your chin on top of his head. His knees tremble.", "");
    co_await dlgA(co, "THOMAS", "Ha. Ha, ha. Here at Velmora, the faculty carries you all the way to graduation.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "You cradle his face in two huge, tender hands, do the thing with the lip, and plant it on his cheek.", "");
    co_await dlgA(co, U, "MMMWAH.", ANIMATION_LOVE);
    // The kiss is the one outcome where he loses his line, trailing off before he recovers with a
    // real laugh. That sets it apart from the other two, where only an eyebrow or his knees give
    // him away.
    co_await dlgA(co, "THOMAS", "I... that is... applications close in...", ANIMATION_SURPRISED);
    co_await evt(co, "Thomas Hunt has forgotten a line. He laughs for the camera, and there's a small, unplanned snort in it.", "");
    co_await dlgA(co, "THOMAS", "Velmora! Where even the special effects have feelings. Come here, you dreadful ape.", ANIMATION_HAPPY);
    co_await evt(co, "He ruffles your hair. All around the set, people are quietly saving copies.", "");
  }

  co_await evt(co, "Someone calls the cut. The smile goes out like a refrigerator light.", "");
  // The scolding says "that" without naming the act, so it suits grooming, climbing or kissing.
  // The player's reply blames the gorilla, who has been she since the start of the shot.
  co_await dlgA(co, "THOMAS", "You will never do that again, {YOU}. In any species.", ANIMATION_ANGRY);
  co_await dlg(co, U, "I'll pass that along to her, sir.");

  co_await showQuestComplete(co);

  co_await evt(co, "As the crew coils cables, you and {CONNECTED_CHARACTER_NAME} slump on the floor, picking markers off each other like family.", "");
  co_await dlgA(co, PARTNER, "I watched the playback. All three of them tip their heads. Thank you for finding me in there, {YOU}.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You were hard to miss. Uh-oh, I know those footsteps.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I have reviewed the footage. I counted six creatures, and I would know any of them at a party.");
  // The detail about the knee is a slip: it is something a person learns by wearing the suit. The
  // player asks, Hunt dodges, and the question stays open until the speech. These lines have to
  // come before it, as they are the last hint that he did this work himself.
  co_await dlg(co, "THOMAS", "The performance was adequate. It is hot, thankless work, and the suit chafes behind the knee.");
  co_await dlg(co, U, "It does. How do you know where it chafes?");
  co_await dlg(co, "THOMAS", "One reads. Now, you cannot stay on my floor all day.");
  co_await evt(co, "He lowers his head over the two of you, slowly, as though it weighed as much as a piano.", "");
  // The reveal rests on the words being the same as the player's, which sharing the constant
  // ensures. The praise also lands as Hunt's own, since both knights have just exceeded his
  // expectations. The heavy head before it and the room left for a tail after it tie the speaker
  // to the dragon.
  co_await dlg(co, "THOMAS", KINGS_PRAISE);
  co_await evt(co, "He paces regally away down the studio, heels first. At the door he pauses, leaving room for a tail.", "");
  co_await dlgA(co, U, "That ~voice~. And look at his briefcase. T. ~C.~ H. He's Cuthbert!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "King Pyrramond! That's King ~Pyrramond~! I did his walk ~at~ him!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Well, he said to rise. I'd rise.", ANIMATION_HAPPY);
}

}  // namespace

// The scenes sit in an unnamed namespace, so other source files can't call them by name. This
// function is outside it and hands them over through the table. A scene that is written but not
// listed here would be passed to neither call below.
void load() {
  // There are 13 entries: the first outro, then an intro and an outro for each of parts two to
  // seven. They are listed in story order, with each intro directly before its own outro. Keep new
  // scenes in that order, since the dialogue assumes that earlier parts have been seen.
  const SceneTable table = {
      QAN_SCENE(outro_sec_mo_cap_1),
      QAN_SCENE(intro_sec_mo_cap_2),
      QAN_SCENE(outro_sec_mo_cap_2),
      QAN_SCENE(intro_sec_mo_cap_3),
      QAN_SCENE(outro_sec_mo_cap_3),
      QAN_SCENE(intro_sec_mo_cap_4),
      QAN_SCENE(outro_sec_mo_cap_4),
      QAN_SCENE(intro_sec_mo_cap_5),
      QAN_SCENE(outro_sec_mo_cap_5),
      QAN_SCENE(intro_sec_mo_cap_6),
      QAN_SCENE(outro_sec_mo_cap_6),
      QAN_SCENE(intro_sec_mo_cap_7),
      QAN_SCENE(outro_sec_mo_cap_7),
  };
  // The scenes are registered before anything is run, and both calls get the same table, so what
  // is run is also what has been registered. Keep this order when adding steps here.
  registerScenes(table);
  runScene(table);
}

}  // namespace scenes::sec_mo_cap
