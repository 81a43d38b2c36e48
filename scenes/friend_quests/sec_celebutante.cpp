// The celebutante's line. THOMAS wants fifty thousand followers by Friday, and the player's coach is a socialite who
// has never said a kind word without being paid for it.

#include "scenes/common.h"
#include "scenes/links.h"

namespace scenes::sec_celebutante {
namespace {

using namespace qan;

// Plays the lecture scene as a coroutine: each co_await hands one line or menu to the helpers and
// resumes here when it is done, so the order of statements is the order the player sees. The
// parameter is a reference, which the coroutine frame keeps as it is without copying the Context,
// so the object must outlive the whole scene. The partner is named through a placeholder, and the
// narration avoids he and she for that character; new lines should do the same.
Task intro_sec_celebutante_1(Context& co) {
  co_await evt(co, "~Ka-chick.~ A camera shutter goes off in the hush of the lecture hall. It comes from under the desk next to yours.", "");
  co_await dlg(co, "THOMAS", "...and so the close-up must be earned. Most faces, I regret to say, never earn it.");
  co_await dlgA(co, U, "Psst! {CONNECTED_CHARACTER_NAME}! Put the phone away before he makes you eat it.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Can't, precious, I'm working. I live-post all his lectures.");
  co_await dlgA(co, PARTNER, "My seven million adore him. He sighed once, and someone had it tattooed.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "{YOU}. I hear mumbling. Either enunciate or see a doctor.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Well, Professor, the thing is...");

  // One string holds the menu entries, split by a bar, and the result is the zero-based place of
  // the one picked. The apology gives 0, the insult 1 and the blame 2. The last case is taken by a
  // plain else, so a fourth entry would silently play the blame branch until it got a test of its
  // own. Reordering the entries means reordering the branches.
  const int reply = co_await showTextMenu(co, "The whole class turns around.", "I'm sorry. That was disrespectful.|You're being really boring.|It was {CONNECTED_CHARACTER_NAME}'s fault!");
  if (reply == 0) {
    co_await dlgA(co, "THOMAS", "And? I assume there is a second half, with a barb in it.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "No, that's all of it. Please go on.");
    // The two extra arguments attach a reward of 100 coins to this line of dialogue. The apology
    // is the one reply that pays; the insult and the blame earn only their jokes.
    co_await dlgA(co, "THOMAS", "Maturity, in this room. I shall try not to startle it.", ANIMATION_HAPPY, REWARD_COINS, 100);
    co_await dlgA(co, PARTNER, "Ugh. I'd already typed 'BLOODBATH.' Now I have to backspace like a peasant.", ANIMATION_SAD);
    co_await dlg(co, U, "Why would you expect a bloodbath?");
    co_await dlg(co, PARTNER, "You're the one student who talks back to him. I pick my seat for the view.");
  } else if (reply == 1) {
    co_await dlgA(co, PARTNER, "'{YOU} just called Hunt BORING. Such a young life, too.' And post.", ANIMATION_CHEER);
    co_await dlgA(co, "THOMAS", "Boring. How remiss of me to have let you get comfortable.", ANIMATION_ANGRY);
    co_await dlg(co, "THOMAS", "By Friday you will look back on boredom as one does a seaside vacation.");
    co_await dlgA(co, U, "I think I just made a mistake.", ANIMATION_SAD);
    // Like the other two branches, this one has to bring up the player's name for talking back,
    // because the shared lines after the menu answer that claim.
    co_await dlgA(co, PARTNER, "A gorgeous one! They told me you always bite back, and you're even better live.", ANIMATION_HAPPY);
  } else {
    // Blaming the neighbor takes the most lines, since it must first settle the betrayal: the hurt
    // post turns out to be for show, so the partner can still be friendly in the shared part that
    // follows.
    co_await dlgA(co, U, "There's a whole news bureau under that desk! I was only trying to shut it down.", ANIMATION_ANGRY);
    co_await dlgA(co, "THOMAS", "An informant. Cinema has a long tradition of those.", ANIMATION_ANGRY);
    co_await dlg(co, "THOMAS", "They are generally found in the harbor by the second act. Lower your finger.");
    co_await dlgA(co, PARTNER, "'Betrayed by someone I have sat near. Please respect my privacy and share this widely.'", ANIMATION_SAD);
    co_await dlgA(co, U, "Oh, no. I'm sorry, I panicked.", ANIMATION_SAD);
    co_await dlgA(co, PARTNER, "Hm? Oh, I'm fine. That's for the followers. They get restless if nobody wrongs me.", ANIMATION_HAPPY);
    co_await dlg(co, PARTNER, "Though I did hope you'd go for ~his~ throat.");
    co_await dlgA(co, U, "Why would I do that?", ANIMATION_SURPRISED);
    co_await dlg(co, PARTNER, "It's what you're known for! This was like meeting a volcano on its day off.");
  }

  // The three branches meet here. This protest makes sense only because each branch has just had
  // the partner say it: the one student who talks back, the one who always bites back, the volcano
  // on its day off. A rewritten branch must keep some form of that remark or the denial answers
  // nothing.
  co_await dlgA(co, U, "I do not ~always~ talk back! ...That one doesn't count.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Hush, everybody loves it. You two are the best couple on Natterly, and you can't stand each other.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "So the back row has a larger audience than the lecture. Very well. Close your books.");
  // The assignment is named here without a figure or a penalty. Both come in the outro of this
  // quest, so nothing said before then should mention the fifty thousand.
  co_await dlg(co, "THOMAS", "This week you will learn to build a fan base on social media. I shall be washing my hands frequently.");
  co_await dlgA(co, PARTNER, "'Breaking: I am on the syllabus.'", ANIMATION_CHEER);
}

// Sets the figures that later scenes count from: a goal of 50,000, a start of 38, seven million
// for the partner and twenty million for the professor. The player's count then goes 38, 400,
// 8,500, 12,000, 21,000, 28,000, 34,000 and at last 206,000. It is written into the dialogue by
// hand and no variable holds it, so a change to one figure has to be checked against its
// neighbors.
Task outro_sec_celebutante_1(Context& co) {
  co_await dlg(co, "THOMAS", "There was a time when a studio asked whether you could act.");
  co_await dlg(co, "THOMAS", "Now it asks how many strangers watch you eat lunch, and casts the highest number.");
  co_await dlg(co, U, "What would he know about it? He probably posts by quill.");
  co_await dlgA(co, PARTNER, "Bite your tongue. He has twenty million followers, and he follows no one.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Twenty million? What does he post?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Hardly anything. In March he wrote 'Hats. Why?' Have you seen a hat since?", ANIMATION_LOVE);
  co_await dlg(co, "THOMAS", "By the end of the week, each of you will have fifty thousand followers.");
  co_await dlg(co, "THOMAS", "Those who fall short will fail in the manner they have chosen: unobserved.");
  // The carpet store among the thirty-eight is a planted detail: it comes back in the next outro
  // to leave a heart on the first branded post.
  co_await dlgA(co, U, "Fifty ~thousand~? I have thirty-eight, and one is a carpet store!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I remember fifty thousand. Sweet little number. My elbow has a fan page about that big.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Then teach me. Please. Or put me in touch with the elbow.", ANIMATION_SAD);
  co_await dlg(co, U, "I can't pay, but I take direction and I'm very frightened.");
  co_await dlg(co, PARTNER, "I do love a renovation. Fine, I'll coach you. But I don't do anything for free.");
  // The price of the coaching is one open favor. The finale counts on it: the player speaks there
  // of owing two, this one and the promotion, and the partner calls in the first. Dropping the
  // promise here would leave that sum wrong.
  co_await dlgA(co, PARTNER, "You'll owe me one favor, any size, whenever I say. Promise? Too late, you nodded.", ANIMATION_HAPPY);

  // Completion is shown in the middle of the scene, once the professor's terms are set and the
  // coach is hired. The outros share this shape: the quest's own business comes first, then
  // showQuestComplete once, then a tail that leads on to the next quest. Whatever must be settled
  // before completion belongs above this call.
  co_await showQuestComplete(co);

  co_await dlg(co, U, "Couldn't you just tell your seven million to follow me? We'd be done by lunch.");
  // The wording matters, because the partner's text at the end of the sixth quest repeats it
  // nearly word for word before adding the real invitation. Change one and the echo is lost unless
  // the other changes too.
  co_await dlg(co, PARTNER, "I'm spoken for. Aloof, the new nightclub, opening Friday. You probably can't come. Paid partnership.");
  co_await dlg(co, U, "What was that last part?");
  co_await dlg(co, PARTNER, "I have to say it whenever I'm nice about something. Otherwise people would worry.");
  // This rule closes the easy way out, in which seven million fans are simply told to follow the
  // player, and it sets the cost of the ending. When the partner does promote the player in the
  // last scene, the contract is void and the fee has to go back.
  co_await dlg(co, PARTNER, "And it's exclusive. If I promote anything else, I lose every cent. I couldn't wish my own grandmother luck.");
  co_await dlgA(co, U, "So I get famous the hard way. Remind me what you're famous for?", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Being {CONNECTED_CHARACTER_NAME}. It took three years and a focus group.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "A celebutante is a persona, marketed daily. We'll have to get you one.");
  co_await dlg(co, U, "I have a personality.");
  co_await dlgA(co, PARTNER, "And you can keep it, for around the house.", ANIMATION_HAPPY);
  // The second quest's outro opens inside the tea shop with no lines about getting there, so this
  // invitation is what carries the player from the campus to that table.
  co_await dlgA(co, PARTNER, "Come along. A bubble tea shop opened eight minutes ago, and I'm afraid it's peaking.", ANIMATION_CHEER);
}

Task outro_sec_celebutante_2(Context& co) {
  co_await evt(co, "The tea shop is so new that a man is still screwing in the door handle. Every table is empty.", "");
  co_await dlg(co, U, "There's no one here.");
  co_await dlgA(co, PARTNER, "Isn't it heaven? I'm first at everything. By the time there's a line, I'm over it.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It's good, too. I'll post that. 'Having a nice tea.'", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Drop the phone! Hands where I can see them!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "What? What did I do?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "You nearly went out in public without a brand.");
  co_await dlg(co, PARTNER, "A brand is a promise to your fans. Whatever else happens today, you'll be the same as yesterday.");
  co_await dlg(co, U, "What do you promise?");
  co_await dlgA(co, PARTNER, "That if you wear something, I will hurt you. Last night I called a gown 'a cry for curtains.'", ANIMATION_HAPPY);
  co_await dlg(co, U, "Don't you ever just like an outfit?");
  co_await dlg(co, PARTNER, "Constantly. I lie down until it passes.");
  co_await dlg(co, PARTNER, "Now, you. What's your best quality? Only one, please. It's a small screen.");

  // The chosen number outlives this scene, so the order of entries is a contract: 0 is sass, 1 is
  // class, 2 is the behind. The tag in front of the third entry is part of the same string and
  // does not shift the count. The breakup menu of the next quest has to list its entries in the
  // same order, and a brand added or moved here must be added or moved there.
  const int brand = co_await showPremiumTextMenu(co, "Pick your brand.", "My sass.|My class.|[rings:15]My behind.");
  // Each branch follows one pattern: the player claims the brand, the partner approves, a photo is
  // taken, and a caption goes up that ends in 'Posted.' The shared lines below rely on that post,
  // since the first new followers arrive because of it.
  if (brand == 0) {
    co_await dlg(co, U, "Sass. I'd explain, but I can see you've had a long day of sitting.");
    co_await dlgA(co, PARTNER, "Ow! Yes! That's the mouth that makes Hunt's eyebrow twitch.", ANIMATION_CHEER);
    co_await evt(co, "You bite the straw and look at the lens as if it has asked you for a ride to the airport. ~Ka-chick.~", "");
    co_await dlgA(co, U, "'Ordered it unsweetened, so we'd have something in common.' Posted.", ANIMATION_HAPPY);
  } else if (brand == 1) {
    co_await dlg(co, U, "Class, I hope. Though it's hardly for me to say.");
    co_await dlgA(co, PARTNER, "Manners! On the internet! You'll have the whole field to yourself.", ANIMATION_CHEER);
    co_await evt(co, "You find a saucer for your plastic cup and gaze out the window, as at an estate. ~Ka-chick.~", "");
    co_await dlgA(co, U, "'One should never be seen in the afternoon without pearls.' Posted.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "My behind. It goes in every picture. Sunsets, birthdays, jury duty.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Turn around. Oh, my. And you've just been ~sitting~ on this?", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "It needs no translation. You'll be enormous overseas.", ANIMATION_CHEER);
    co_await evt(co, "You face the wall and peer over one shoulder. A little of the tea makes it into the frame. ~Ka-chick.~", "");
    co_await dlgA(co, U, "'Supporting local business. I'm behind them all the way.' Posted.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, PARTNER, "Congratulations, you're branded! The stinging wears off in a day or two.", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "This morning you were a whole complicated person. And look at you now.", ANIMATION_LOVE);

  // Stores the menu number, not the text, so that the third quest's outro can compare it. The key
  // is short here, while the reader asks for it under the quest name 'sec_celebutante_2' together
  // with 'brand', so renaming either means editing both places. It runs before completion is
  // shown, so the choice is already recorded by then. A player who picks class leaves a 1.
  setQuestProperty("brand", brand);
  co_await showQuestComplete(co);

  // The count goes from thirty-eight to four hundred whichever brand was picked. The brand is
  // rewarded later, by the comparison in the club, and not by this figure.
  co_await dlgA(co, U, "Four hundred followers! And the carpet store left a heart!", ANIMATION_CHEER);
  co_await dlg(co, PARTNER, "Don't get attached. Next, you have to be seen.");
  co_await dlg(co, U, "People see me all day.");
  co_await dlg(co, PARTNER, "That's just light bouncing off you. I mean downtown, tonight, at the Velvet Ladder.");
  co_await dlgA(co, U, "A whole night out? I have reading to do.", ANIMATION_SURPRISED);
  // The twenty minutes are a running joke with a clock: the club scene closes with the partner
  // announcing nineteen and hurrying everyone out before they become customers. The two numbers
  // have to stay one apart.
  co_await dlg(co, PARTNER, "It's a cameo. Twenty minutes. Any longer and you're a customer.");
  co_await dlg(co, U, "Then I'll text a friend for a ride.");
  // Sets up the second character of the next quest. The partner says 'date' while the player has
  // asked for a ride, and that gap is why both the player and the friend can be startled when the
  // kiss is proposed.
  co_await dlg(co, PARTNER, "Make it an attractive one. They'll be your date.");
  co_await dlg(co, U, "I was going to go by who has a car.");
  co_await dlgA(co, PARTNER, "Cheekbones first, precious. If it comes to that, we can push.", ANIMATION_HAPPY);
}

// A straight run of lines with no menu, so the outro can rely on one state: the friend has driven,
// all three are past the line, and a 'big scene' has been hinted at but not explained. The friend
// appears by placeholder and, like the partner, without he or she in the narration.
Task intro_sec_celebutante_3(Context& co) {
  co_await evt(co, "{QUEST_CHAR_2_NAME} drives you downtown. {CONNECTED_CHARACTER_NAME} rides in back, lit from below by a private lamp.", "");
  co_await dlgA(co, Q2, "Happy to give you a lift. Why did I have to send a headshot?", ANIMATION_HAPPY);
  co_await evt(co, "The line for the Velvet Ladder wraps around the block and meets itself.", "");
  co_await dlgA(co, U, "We'll be out here till sunrise.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "Oh, is that what those people are doing? I always thought they came with the building.");
  co_await evt(co, "You're swept past all of them to a door marked VIP. The owner flings it open, kisses the air, and thanks {CONNECTED_CHARACTER_NAME} for existing.", "");
  co_await dlgA(co, Q2, "He just curtsied. Should I curtsy?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Save your strength. You have a big scene coming up.");
}

// Three menus drive this scene, and the first two change only the dialogue around them. The third
// is weighed against the brand saved in the second quest, and it alone decides whether coins are
// paid.
Task outro_sec_celebutante_3(Context& co) {
  // Reads what the second quest's outro stored, naming the quest as well as the key because the
  // value belongs to another quest. It is kept in a local, which lives in the coroutine frame and
  // so survives the pauses between here and the comparison near the breakup.
  const Value brand = getGameProperty("sec_celebutante_2", "brand");

  co_await evt(co, "Inside, everyone is photographing themselves having a wonderful time.", "");
  co_await dlg(co, PARTNER, "All those cameras, pointing the wrong way. Let's turn them around.");
  co_await dlg(co, U, "How? Pull the fire alarm?");
  co_await dlgA(co, PARTNER, "Done to death. You two are going to the middle of that dance floor to kiss.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "We're going to ~what~?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I only asked {QUEST_CHAR_2_NAME} for a ride!", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Nobody can look away from young love. It's like a waiter with too many plates.");
  co_await dlgA(co, Q2, "I mean, I'm not against it. I'd just have ordered a different lunch.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "The date's on board. {YOU}? You're making a face I can't use.");
  co_await dlg(co, U, "Honestly? I think it sounds...");

  // The answer is used once, just below, and is not stored. Neither reply can stop the plan: 'Hot'
  // pleases the date, 'Fake' is told that the kiss is already scheduled, and both players are then
  // shoved onto the floor.
  const int opinion = co_await showTextMenu(co, "A kiss for the cameras sounds...", "Hot.|Fake.");
  if (opinion == 0) {
    co_await dlgA(co, Q2, "It does? Forget what I said about gas money!", ANIMATION_CHEER);
    co_await dlgA(co, U, "Well, it's for school. We should be thorough.", ANIMATION_LOVE);
  } else {
    co_await dlgA(co, U, "Completely fake. Shouldn't people follow me for something that really happened?", ANIMATION_ANGRY);
    co_await dlg(co, PARTNER, "It will really happen. I've scheduled it.");
  }

  // The shove is worded to fit a willing player and a scornful one alike, since both answers
  // arrive here. It also names both dancers by placeholder or as 'you', so it reads properly for
  // any pairing.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} gives one manicured shove. You and {QUEST_CHAR_2_NAME} skid to a stop under the mirror ball.", "");

  const int embrace = co_await showTextMenu(co, "Your move.", "Go in for the kiss.|Offer a polite hug.");
  // Kiss and hug must both end in the same order, to dump the date in the trademark style, because
  // the breakup menu follows at once and its result is judged by that trademark. After the kiss
  // the partner had planned the breakup; after the hug it finishes off a rejection that has
  // already happened.
  if (embrace == 0) {
    co_await evt(co, "You lean in. {QUEST_CHAR_2_NAME} meets you well past halfway.", "");
    co_await evt(co, "When you come up for air, every phone in the room has swung toward you like a field of sunflowers.", "");
    co_await dlgA(co, Q2, "Wow. So, um, are you doing anything after this?", ANIMATION_LOVE);
    co_await dlgA(co, PARTNER, "Beautiful! They're all rooting for you. Now dump {QUEST_CHAR_2_NAME}.", ANIMATION_CHEER);
    co_await dlg(co, PARTNER, "And do it in your trademark style. It's no use breaking a heart generically.");
    co_await dlgA(co, Q2, "Oh, come ~on~. I paid for parking.", ANIMATION_SAD);
  } else {
    co_await evt(co, "{QUEST_CHAR_2_NAME} puckers. You swerve, and deliver a hug with two brisk pats. The whole bar gasps.", "");
    co_await dlgA(co, Q2, "I just kissed your collar.", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "The ~pats~! A public rejection! That's so much juicier than my idea.", ANIMATION_CHEER);
    co_await dlgA(co, U, "I was trying to be respectful!", ANIMATION_SURPRISED);
    co_await dlg(co, PARTNER, "It was savage. Now finish it. Dump {QUEST_CHAR_2_NAME}, and remember your trademark.");
    co_await dlgA(co, Q2, "Ugh. I'm getting the breakup without the relationship?", ANIMATION_SAD);
  }

  // The entries are in the order of the brands, so the one that fits has the brand's number.
  const int breakup = co_await showTextMenu(co, "How do you end it?", "Snap my fingers in {QUEST_CHAR_2_NAME}'s face.|Shake {QUEST_CHAR_2_NAME}'s hand goodbye.|Bump {QUEST_CHAR_2_NAME} away with my behind.");
  // The partner's praise in these branches fits the move just made and takes no account of the
  // saved brand. A player branded with class who snaps fingers still hears 'The sass!' here, and
  // learns of the mismatch in the check that follows.
  if (breakup == 0) {
    co_await evt(co, "You snap your fingers an inch from {QUEST_CHAR_2_NAME}'s nose. It echoes.", "");
    co_await dlgA(co, U, "And you're awake! It was all a dream. You never had a chance.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "The sass! A woman by the speakers just had to sit down.", ANIMATION_CHEER);
  } else if (breakup == 1) {
    co_await evt(co, "You take {QUEST_CHAR_2_NAME}'s hand and give it one firm, sorrowful shake.", "");
    co_await dlg(co, U, "I shall always treasure our minute. Do write, if you need a reference.");
    co_await dlgA(co, PARTNER, "The class! It's like watching an ocean liner leave someone.", ANIMATION_CHEER);
  } else {
    co_await evt(co, "You turn, wait for the beat, and swing. {QUEST_CHAR_2_NAME} sails backward into a beanbag.", "");
    co_await dlgA(co, U, "Sorry, baby! This is the end!", ANIMATION_DANCE);
    co_await dlgA(co, Q2, "I can't even be mad. The follow-through was incredible.", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "#BumpedAndDumped will be trending by midnight. There'll be a dance by breakfast.", ANIMATION_CHEER);
  }

  // Works because both menus number their entries alike. A stored 1 for class matches the
  // handshake, also 1, and pays 100 coins; a stored 1 with the bump, which is 2, gets the milder
  // line and no coins. Nothing else depends on the result, so the quest completes and the follower
  // count is the same either way.
  if (brand == breakup) {
    co_await dlgA(co, PARTNER, "And dead on brand! I could tell that was your breakup with the sound off.", ANIMATION_HAPPY, REWARD_COINS, 100);
  } else {
    co_await dlg(co, PARTNER, "It isn't the brand we agreed on. But the whole bar's posting it, so I'll bruise quietly.");
  }

  co_await showQuestComplete(co);

  co_await evt(co, "The three of you regroup at the bar. Your phone is buzzing so hard that it walks off its coaster.", "");
  // The friend must end up ahead of the player, ten thousand against eight and a half, since the
  // next line explains that the dumpee does better, and the thankful post that alarms the partner
  // grows out of that gift.
  co_await dlgA(co, U, "Eight thousand followers! Eight and a half!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "I've got ten! Thousand! They're calling me brave!", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "The dumpee always does better. I thought you could use the boost, so I gave you the good light.");
  co_await dlgA(co, Q2, "You planned that for me? Hang on.", ANIMATION_HAPPY);
  co_await evt(co, "A new post from {QUEST_CHAR_2_NAME}: 'Thanks for all the help, {CONNECTED_CHARACTER_NAME}! Secretly a total sweetheart!'", "");
  // The panic over one kind post tells the player what the partner stands to lose by being seen as
  // nice. It gives weight to the public praise in the last scene, so the cut from thanks to
  // 'Delete it' should stay abrupt.
  co_await dlgA(co, PARTNER, "Delete it.", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "But it's a compli--", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "It's ~libel~! Delete it, or I will review your shoes!", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "It's gone! It's gone! They're my only pair!", ANIMATION_SAD);
  co_await dlg(co, U, "What's so terrible about people knowing you helped?");
  co_await dlgA(co, PARTNER, "I built an empire on never helping anyone. I have a fragrance called No.", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "They come to me for poison. One whiff of sweetheart and they'll go find a fresher snake.");
  co_await dlg(co, U, "That sounds exhausting.");
  co_await dlgA(co, PARTNER, "That's nineteen minutes. Drink up, before we turn into customers.", ANIMATION_SAD);
  // Moves the story to the next day and gives the place and the hour, so the fourth quest can open
  // on the beach with the partner already in a chair.
  co_await evt(co, "Next morning, a text from {CONNECTED_CHARACTER_NAME} wakes you: 'Beach. Noon. Dress like you didn't try. Try very hard.'", "");
  co_await dlg(co, U, "I used to be able to do that without trying.");
}

Task intro_sec_celebutante_4(Context& co) {
  co_await evt(co, "You find {CONNECTED_CHARACTER_NAME} on a lounge chair, facing away from the ocean.", "");
  co_await dlg(co, U, "You know the view's behind you.");
  co_await dlg(co, PARTNER, "That's where it goes in the picture. Welcome to the office.");
  co_await dlgA(co, PARTNER, "One can do this job anywhere. I once ended a designer's career from inside a mud wrap.", ANIMATION_HAPPY);
  // Twelve thousand is the first count after the club's eight and a half, and 'out of people to
  // dump' points back to that breakup. The figure also has to stay below the twenty-one thousand
  // that the tag brings in.
  co_await dlgA(co, U, "Good, because I'm stuck at twelve thousand, and I'm out of people to dump.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "Then it's time you got strangers to do the work for you.");
  co_await dlgA(co, PARTNER, "Stretch your thumbs! Today you start a trending tag!", ANIMATION_CHEER);
}

Task outro_sec_celebutante_4(Context& co) {
  co_await dlg(co, PARTNER, "Most tags die at birth. Somewhere a man is still checking on #GregsBigWeekend.");
  co_await dlgA(co, U, "Poor Greg.", ANIMATION_SAD);
  // Sets the scale for two later moments. The player's tag trends locally, the middle step, in
  // this same scene; the worldwide step, which even the partner has never reached, is kept for
  // #MossClub in the sixth quest.
  co_await dlg(co, PARTNER, "A few trend locally, which is respectable. Worldwide is lightning. Even I've never done it.");
  co_await dlg(co, PARTNER, "You want a game anyone can play, where everyone thinks they're the funny one.");
  co_await dlgA(co, U, "Okay, I've got one. How about...", ANIMATION_HAPPY);

  // The result is used twice, first for the launch and the replies and again after completion for
  // Jenni's attack, so it has to stay in scope for the whole scene. The hashtags are typed out
  // again in each branch; if an entry is reworded, its posts and Jenni's line must be changed to
  // match. The tag is not stored, and later scenes do not name it.
  const int tag = co_await showTextMenu(co, "Launch your tag.", "#NoBudgetBlockbusters|#HuntReviewsMyLunch|#HonestAcceptanceSpeech");
  co_await evt(co, "You blow the sand off your screen, type with great care, and hit ~Post~.", "");
  // Each branch has the player's opening post, a remark from the partner, a beat in which replies
  // begin, and two sample replies carrying the same tag. The samples show strangers joining in,
  // which the shared line about trending then reports as a success.
  if (tag == 0) {
    co_await dlgA(co, U, "'A meteor is headed for Earth. It's just offscreen. It's so big, you guys. #NoBudgetBlockbusters'", ANIMATION_HAPPY);
    co_await dlg(co, PARTNER, "Jokes about having no money! I've heard those are very relatable.");
    co_await evt(co, "For a minute there's only the surf. Then every broke film student in town wakes up at once.", "");
    co_await evt(co, "'Twelve master thieves. One actor. Twelve mustaches. #NoBudgetBlockbusters'", "");
    co_await evt(co, "'The submarine must surface by seven, because my roommate needs the tub. #NoBudgetBlockbusters'", "");
  } else if (tag == 1) {
    co_await dlgA(co, U, "'This sandwich has a beginning and an end, but I looked in vain for a middle. #HuntReviewsMyLunch'", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Oh, he'll have you killed. Can I have the exclusive?", ANIMATION_CHEER);
    co_await evt(co, "Replies pour in from years of his former students, most under assumed names.", "");
    co_await evt(co, "'Leftovers. I did not care for the original, and I see no call for a sequel. #HuntReviewsMyLunch'", "");
    co_await evt(co, "'The onion has made you cry. Do not mistake that for depth. #HuntReviewsMyLunch'", "");
  } else {
    co_await dlgA(co, U, "'I didn't prepare anything, apart from every shower since second grade. #HonestAcceptanceSpeech'", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Honesty. Edgy. I wouldn't touch it myself.", ANIMATION_SURPRISED);
    co_await evt(co, "One reply trickles in, then thirty. Half the waiters in the city have a speech ready.", "");
    co_await evt(co, "'I share this with my fellow nominees, in the sense that they may look at it. #HonestAcceptanceSpeech'", "");
    co_await evt(co, "'Thanks to my wife, Karen. Sharon. Please start the music. #HonestAcceptanceSpeech'", "");
  }
  co_await dlgA(co, PARTNER, "Look, you're trending locally! You just passed a freeway closure!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "The notifications come so fast that they blur into one long note. A gull answers it.", "");
  co_await dlgA(co, PARTNER, "Welcome to the big leagues. You'll never finish a meal again.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Twenty-one thousand! And everyone's so nice! Why do people complain about the internet?", ANIMATION_CHEER);
  co_await dlg(co, PARTNER, "Three... two...");
  co_await dlgA(co, U, "Oh, hey, there's one from Jenni.", ANIMATION_HAPPY);

  // Picks the insult by the tag chosen before completion. With tag 1, for instance, the player
  // launched #HuntReviewsMyLunch and Jenni's line must use that one and no other, because the
  // player's next words complain that she used 'my own tag'.
  if (tag == 0) {
    co_await dlgA(co, "JENNI", "The {YOU} Story. Couldn't afford a star, so they used {YOU}. #NoBudgetBlockbusters #NoAudience", ANIMATION_ANGRY);
  } else if (tag == 1) {
    co_await dlgA(co, "JENNI", "Bland, lukewarm, and somebody else paid for it. Oops, that's {YOU}. #HuntReviewsMyLunch #SendItBack", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "JENNI", "I'd like to thank {YOU} for parking my car tonight. #HonestAcceptanceSpeech #KeepTheChange", ANIMATION_ANGRY);
  }

  co_await dlgA(co, U, "She used my own tag! That's like being run over by your own bike!", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Your first enemy! Oh, and I didn't get you anything.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Why are you happy?", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "It's a feud! Her people come to hate you, yours go to hate her, and it all counts as following.");
  // Ends on an open question, with no menu to answer it. The fifth quest's outro takes it up on
  // the same beach and lets the player choose the reply.
  co_await dlgA(co, PARTNER, "So? The whole beach is refreshing. What are you going to say?", ANIMATION_HAPPY);
}

Task outro_sec_celebutante_5(Context& co) {
  co_await dlg(co, PARTNER, "A fan base needs a good feud now and then. It keeps their coats shiny.");
  co_await dlg(co, U, "Shouldn't I take the high road?");
  co_await dlg(co, PARTNER, "There's no reception up there.");
  co_await dlgA(co, PARTNER, "Hit her now, while she's still rereading her own joke.", ANIMATION_ANGRY);
  co_await evt(co, "You type something, delete it on legal grounds, and type again.", "");

  // Each reaction below picks up a detail of its own entry: Bianca's permission for 0, the size of
  // the audience for 1, the selfie stick for 2. Rewording an entry therefore means checking the
  // partner's answer to it. The choice is used only in this scene.
  const int retort = co_await showTextMenu(co, "Reply to Jenni:", "Cute! Did Bianca say you could have an opinion?|I'd block you, but I hate to halve your audience.|Big talk from a selfie stick with a student ID.");
  // This line stands between the menu and the branches because it fits every reply. What differs
  // is the partner's reading of the result, which should come after the sending.
  co_await dlgA(co, U, "And... send. My thumb feels dirty.", ANIMATION_HAPPY);
  if (retort == 0) {
    co_await dlgA(co, PARTNER, "She's typing. She's stopped. Oh, bliss, I think she's gone to ask.", ANIMATION_CHEER);
  } else if (retort == 1) {
    co_await dlgA(co, PARTNER, "Right in the numbers! That's where we keep our organs.", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, PARTNER, "Someone's already given the stick its own account. It's outdrawing her!", ANIMATION_CHEER);
  }
  co_await dlgA(co, U, "Twenty-six thousand. Twenty-eight! This is a terrible thing to learn about people.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I can't just watch you eat. Move over, I want a bite of her.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "{CONNECTED_CHARACTER_NAME} composes with one finger, eyes closed, like a concert pianist.", "");
  // The partner's own attack comes after completion and is the same whatever the player wrote. It
  // has to be the partner's, since it draws the yearbook photos in return, and those are aimed at
  // the partner and not at the player.
  co_await dlgA(co, PARTNER, "'So sweet of Jenni to wear Bianca's old outfits. They deserve somewhere quiet to die.'", ANIMATION_HAPPY);
  co_await dlg(co, U, "Aren't you worried she'll hit back?");
  co_await dlg(co, PARTNER, "With what? There isn't a bad picture of me in existence. I've paid to be sure.");
  // Four photos is a number to keep: when the player tries shaking as a cure in the sixth quest,
  // the shout is 'It's four pictures!' The scene stops before describing them, so that the next
  // intro can begin with the player looking.
  co_await evt(co, "Jenni's reply has no caption, and not one hashtag. Just four photos from an old school yearbook.", "");
  co_await dlgA(co, PARTNER, "No. No, no, no. I bought every copy. I bought the ~school's~ copy.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "{YOU}, if you have ever cared for me, throw your phone in the sea.", ANIMATION_SAD);
}

// Picks up at the very moment the fifth outro stopped, with the player's eyes on the photos. The
// cape, the jar named Ambrose and the club founded here are needed later: the sixth outro turns on
// them, and the last scene brings back the cape, the attendance and the chairs.
Task intro_sec_celebutante_6(Context& co) {
  co_await evt(co, "You look. A ten-year-old in orthodontic headgear and a felt cape beams at you over a jar of green fuzz.", "");
  co_await dlgA(co, U, "'{CONNECTED_CHARACTER_NAME}, President, Moss Club.' There was a Moss Club?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "The next one's the club photo.", ANIMATION_SAD);
  co_await dlg(co, U, "It's just you again. With the jar.");
  co_await dlgA(co, PARTNER, "That's Ambrose. He was treasurer.", ANIMATION_SAD);
  // The player laughs before apologizing, and this order is needed. The partner's 'how everyone
  // laughed then, too' has to wound, or there is nothing for the outro to mend.
  co_await evt(co, "You hold it in for almost two seconds. While you're howling, the pictures pass ninety thousand shares.", "");
  co_await dlgA(co, U, "I'm sorry! It's the necktie! You made the moss a little necktie!", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Yes. That's how everyone laughed then, too.", ANIMATION_SAD);
  co_await dlgA(co, U, "Oh. Hey. I didn't mean it like that.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "I tell people what to wear, and there I am in felt. The brand is dead.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "I'm a fraud, {YOU}. I've been waiting for years for someone to notice.", ANIMATION_SAD);
}

// Brings the partner from digging a grave for the phone to reposting the photos. The phone goes
// into the sand early on, so the request to dig it up must stay ahead of the repost.
Task outro_sec_celebutante_6(Context& co) {
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} drops to the sand and starts digging a phone-shaped grave.", "");
  co_await dlgA(co, PARTNER, "I'll move somewhere with no signal. I'll learn a trade. What are the trades? Is 'yacht' one?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "{CONNECTED_CHARACTER_NAME}. Look at me. Stop digging for a second.");
  co_await evt(co, "The hole is getting big enough for two phones, or one celebutante.", "");

  // All three cures end with the digging stopped and the partner ready to talk, which the chair
  // story below needs. The choice is not stored, so even after the kiss the finale speaks of
  // friendship, in words that suit each of the three paths.
  const int remedy = co_await showTextMenu(co, "Talking isn't working.", "Shake {CONNECTED_CHARACTER_NAME}.|Slap {CONNECTED_CHARACTER_NAME}.|Kiss {CONNECTED_CHARACTER_NAME}.");
  if (remedy == 0) {
    co_await evt(co, "You take hold of both shoulders and shake. Three pairs of sunglasses fall out.", "");
    co_await dlgA(co, U, "Snap out of it! It's four pictures!", ANIMATION_ANGRY);
    co_await dlgA(co, PARTNER, "All right! Stop! I'm blurry!", ANIMATION_SURPRISED);
  } else if (remedy == 1) {
    co_await evt(co, "You deliver a small, crisp slap. Thanks to all the sunscreen, most of it slides off.", "");
    co_await dlgA(co, PARTNER, "That was my ~good side~!", ANIMATION_ANGRY);
    co_await dlg(co, U, "Sorry. But there you are. Now talk to me.");
  } else {
    co_await evt(co, "You kneel and lean close. {CONNECTED_CHARACTER_NAME} goes still, then closes the last inch. The digging stops.", "");
    co_await dlgA(co, PARTNER, "But nobody was filming. What was it ~for~?", ANIMATION_LOVE);
    co_await dlgA(co, U, "You. Now tell me about the kid in the cape.", ANIMATION_HAPPY);
  }

  // Follows from any of the three branches without naming the cure. The chairs set out here return
  // as the test of a friend, as the partner's joy at the worldwide trend, as the player's offer in
  // the club and in the closing line of the story.
  co_await dlgA(co, PARTNER, "I put up posters for that club. I set out twelve chairs, every week, for two years.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Then I'd wait a bit, in case people were running late. Then I'd put the chairs back.", ANIMATION_SAD);
  co_await dlgA(co, U, "That's a lot of chairs for a kid to carry.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "So I went online and made up somebody perfect. Somebody who'd never have come to Moss Club.");
  co_await dlgA(co, PARTNER, "And seven million people showed up. What was I supposed to conclude?", ANIMATION_SAD);
  co_await dlg(co, U, "Those are followers. How many of them would help you put the chairs back?");
  co_await dlg(co, PARTNER, "I could run a poll.");
  co_await dlg(co, U, "A friend is someone who's seen the cape and still wants to have lunch. I've seen the cape.");
  co_await dlgA(co, PARTNER, "And?", ANIMATION_SAD);
  co_await dlgA(co, U, "And I'm starving. I like that kid. I think other people would, too.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Repost the pictures yourself. Jenni can't leak what you're bragging about.");
  co_await dlgA(co, PARTNER, "With no filter? Not even on the ~headgear~?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "...Help me dig up my phone.");

  // The quest completes when the partner agrees to repost, not when the post succeeds. The
  // silence, the flood of old photos and the worldwide trend form the tail, which also moves the
  // story on to Friday.
  co_await showQuestComplete(co);

  co_await evt(co, "It takes {CONNECTED_CHARACTER_NAME} half an hour to write three sentences.", "");
  co_await dlg(co, PARTNER, "'This is me. I still have Ambrose, and he's thriving. Meetings are open to all. #MossClub'");
  co_await dlgA(co, PARTNER, "Nothing. Five whole seconds. Put me back in the hole.", ANIMATION_SAD);
  co_await dlgA(co, U, "Wait, here's one! A senator's old school photo, with a ventriloquist's dummy. 'Sorry I'm late. #MossClub'", ANIMATION_SURPRISED);
  co_await evt(co, "Then comes a quarterback with a perm. A judge dressed as a wizard. Bowl cuts, by the thousand.", "");
  co_await dlgA(co, PARTNER, "They're hideous. Every one of them. Oh, look at their little ~teeth~.", ANIMATION_LOVE);
  co_await dlg(co, U, "Here's mine. I'm a turnip in the school play. The play didn't call for a turnip.");
  co_await dlgA(co, PARTNER, "I have eight devastating things to say, and I don't want to say any of them.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Check the trends. You're number one. {CONNECTED_CHARACTER_NAME}, that's the ~worldwide~ list!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "I'm going to need more chairs.", ANIMATION_HAPPY);
  co_await evt(co, "Friday comes, the last day of the assignment. You check your own count before you've even sat up.", "");
  // The trend is the partner's success and does little for the player, who has even lost a few.
  // The sum has to hold: a goal of 50,000 less 34,000 leaves the sixteen thousand named in the
  // next line. That shortfall is what the finale needs.
  co_await dlgA(co, U, "Thirty-four thousand. The turnip actually lost me a few.", ANIMATION_SAD);
  co_await dlg(co, U, "Sixteen thousand people by midnight. Maybe if I went door to door.");
  co_await evt(co, "A text arrives from {CONNECTED_CHARACTER_NAME}.", "");
  co_await dlgA(co, PARTNER, "'Aloof opens tonight. You probably can't come. Paid partnership.'", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "'(You can come. You're my plus-one. I've never used it before, so I hope it works.)'", ANIMATION_HAPPY);
  co_await dlg(co, U, "Well, if I'm going to fail, I might as well do it near a chocolate fountain.");
}

// Ties up the promises of the line: the goal, the exclusive contract, the open favor and the
// professor's power to finish a thing with a word. The player has no menu until the very end, so
// the count and the pass come out the same for everyone who reaches this scene.
Task outro_sec_celebutante_7(Context& co) {
  co_await evt(co, "Aloof has no sign, and a doorman who won't admit to being one. Inside, the VIP night is roaring.", "");
  co_await evt(co, "You find {CONNECTED_CHARACTER_NAME} on the dance floor, in couture and a very small felt cape.", "");
  co_await dlgA(co, U, "THIS PLACE IS REALLY LOUD!", ANIMATION_DANCE);
  co_await dlgA(co, PARTNER, "I'M REALLY PROUD, TOO!", ANIMATION_DANCE);
  co_await evt(co, "Three songs later, you stagger to the bar. The man on the next stool is regarding the decor like a bad diagnosis.", "");
  co_await dlgA(co, U, "Professor Hunt? You go to nightclubs?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I am invited to everything. Now and then I attend, so that the fear stays fresh.");
  co_await dlg(co, "THOMAS", "It is five minutes to midnight, {YOU}. Have you learned anything about influence?");
  // The player has not looked at the phone since the morning, which is what lets the old figure of
  // thirty-four thousand stand until the professor asks for the exact one. If the player had
  // checked earlier, the surprise would be gone.
  co_await dlgA(co, U, "That I don't have enough. I came up short, Professor. I haven't even looked since this morning.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "I require the exact figure. I like to savor these things.");
  co_await evt(co, "You take out your phone. It's as hot as a baked potato.", "");
  // From 34,000 to 206,000 is a gain of 172,000, far beyond the 50,000 required, with five minutes
  // left before the deadline. The next two lines must give the single cause, or the jump would
  // seem to come from nowhere.
  co_await dlgA(co, U, "Thirty-four thou... no. Two hundred and six thousand? That's somebody else's phone.", ANIMATION_SURPRISED);
  co_await evt(co, "Every new follower has come from the same post. It went up an hour ago, on {CONNECTED_CHARACTER_NAME}'s page.", "");
  // 'Unpaid partnership' turns around the phrase the partner has had to add to every kind remark
  // about the club. It shows that this praise was not bought, and it is also the breach that voids
  // the contract a few lines on.
  co_await evt(co, "'All of you, go follow {YOU} this instant. Funny, loyal, wonderful turnip. Unpaid partnership.'", "");
  co_await dlgA(co, U, "You promoted me. What about your contract?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Void. They've asked for the money back, and I believe I'm being charged for this olive.");
  co_await dlgA(co, U, "That was a fortune! Why would you do that?", ANIMATION_SAD);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} lays the phone on the bar, face down. You didn't know it came off the hand.", "");
  co_await dlgA(co, PARTNER, "Because you're my friend. Did I pronounce that right?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Perfectly. That's two favors I owe you.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "I'm calling in the first. Monday at four, my place. Ambrose will take attendance.");
  co_await dlgA(co, U, "I'll come early and do the chairs.", ANIMATION_HAPPY);
  co_await evt(co, "The hug nearly knocks you off your stool. The lighting is terrible, and neither of you moves.", "");
  co_await evt(co, "Beside you, someone slides his coaster out of the splash zone.", "");
  co_await dlgA(co, "THOMAS", "I ask for a cynical exercise in self-promotion, and you bring me this.", ANIMATION_ANGRY);
  co_await dlg(co, U, "But I pass?");
  co_await dlg(co, "THOMAS", "The number is adequate. Kindly finish having your feelings downwind.");

  // Completion waits for the professor's verdict just above, as the assignment is his to pass. The
  // fall of the club comes afterwards, as an epilogue that changes nothing about the result.
  co_await showQuestComplete(co);

  co_await evt(co, "The bartender sets down the professor's martini. It is blue, and there is a gummy worm in it.", "");
  co_await evt(co, "He takes one sip. His left eyebrow twitches.", "");
  co_await dlgA(co, PARTNER, "He's reaching for his phone. {YOU}, hold my hand. I've never seen it happen in the wild.", ANIMATION_SURPRISED);
  co_await evt(co, "He types for about two seconds, then buttons his coat.", "");
  co_await dlg(co, "THOMAS", "Good night. I would not start a tab.");
  co_await evt(co, "As the door closes behind him, every pocket in the room chimes at once.", "");
  co_await dlgA(co, U, "What does it say?", ANIMATION_SURPRISED);
  // The two words do their work because the first outro told how a short post of his about hats
  // made them vanish. The empty dance floor and the closing club depend on the player remembering
  // that.
  co_await dlg(co, PARTNER, "'Aloof. Hm.'");
  co_await dlg(co, U, "That's it? That doesn't seem so bad.");
  co_await evt(co, "The dance floor empties. The DJ is already on the phone, asking about his old job.", "");
  co_await dlgA(co, PARTNER, "They'll be shut by morning. There won't even be anyone left to sue me!", ANIMATION_CHEER);
  co_await dlgA(co, U, "You don't think he did that for...? No. It must have been the worm.", ANIMATION_SURPRISED);
  co_await evt(co, "You carry the chocolate fountain out between you, still running. No one is there to object.", "");
  co_await evt(co, "What will Professor Hunt disapprove of next? Follow him, and be the first to know!", "");

  const int follow = co_await showTextMenu(co, "Follow Professor Hunt?", "Yes, show me his page!|Not now.");
  // There is no else: a player who answers 'Not now' goes straight on to the farewell, and one who
  // says yes sees one more event first. The last line is outside the test, so both get the same
  // ending.
  if (follow == 0) {
    // This is the one event in these scenes that is given a link from the links header. It is
    // reached only after a yes, and its text says that going on leaves the game, so the player
    // agrees once in the menu and again by tapping.
    co_await evt(co, "Tap ~Go~ to leave the game and visit Professor Hunt's page.", links::PROFESSOR_SOCIAL_PAGE);
  }
  co_await evt(co, "Thanks for playing! Moss Club meets on Mondays, and there's a chair out for you.", "");
}

}  // namespace

// The way in from outside. The scene functions sit in an unnamed namespace, so other source files
// cannot name them, and they become reachable through the list handed over here. A new scene
// therefore needs its own entry, or it will compile and never be played. The registration comes
// first and runOpt is called after it has returned, an order to keep when adding to this function.
void load() {
  registerScenes({
      QAN_SCENE(intro_sec_celebutante_1),
      QAN_SCENE(outro_sec_celebutante_1),
      QAN_SCENE(outro_sec_celebutante_2),
      QAN_SCENE(intro_sec_celebutante_3),
      QAN_SCENE(outro_sec_celebutante_3),
      QAN_SCENE(intro_sec_celebutante_4),
      QAN_SCENE(outro_sec_celebutante_4),
      QAN_SCENE(outro_sec_celebutante_5),
      QAN_SCENE(intro_sec_celebutante_6),
      QAN_SCENE(outro_sec_celebutante_6),
      QAN_SCENE(outro_sec_celebutante_7),
  });
  runOpt();
}

}  // namespace scenes::sec_celebutante
