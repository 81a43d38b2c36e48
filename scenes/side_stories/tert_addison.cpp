// ADDISON applies for an internship at Aplomb, by way of a tar pit, BIANCA's shredder and a caterer's lunch cart.

#include "scenes/common.h"

namespace scenes::tert_addison {
namespace {

using namespace qan;

// Plays the lecture where Addison is nominated, one awaited call at a time, so the order of the
// lines is the order in which they play. The Context is taken by reference and used after each
// suspension, so it has to outlive the returned Task. Narration goes through evt and speech
// through dlg or dlgA, the latter taking an animation as its last argument. The other scenes here
// are built the same way.
Task outro_tert_addison_1(Context& co) {
  co_await evt(co, "You and Addison slide into Professor Hunt's lecture with seconds to spare. He checks his watch, disappointed.", "");
  co_await dlgA(co, A, "I heard there's a special announcement, and look at him! That pocket square knows something.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "If it's about me, I'm leaving by the window. He's picked on me since my first day.", ANIMATION_SAD);
  co_await dlg(co, A, "Oh, he hasn't... no, he has. You're the only one on the seating chart in red.");
  co_await dlg(co, U, "I once lost points for the way I agreed with him.");
  // The speaker id "THOMAS" belongs to the man the narration calls Hunt, so a search for one name
  // won't find everything he says and does.
  co_await dlgA(co, "THOMAS", "Silence. If you have forgotten how it is done, observe the row that is asleep.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "My friend Odile Ferrant, editor-in-chief of ~Aplomb~, requires an intern.");
  co_await dlg(co, "THOMAS", "She asked me to nominate a promising student of fashion. I reminded her where I work. She insisted.");
  co_await evt(co, "Whispers race around the hall. Everywhere you look, someone is quietly retying a scarf.", "");

  // These two lines play just for a fashionista, because "one of us" needs a player who could be
  // nominated too. Other players go straight from the whispers to "It's you, Addison", so the
  // lines on both sides of the block must also read well without it.
  if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlgA(co, A, "{YOU}, what if it's one of us? I'd scream either way. I've got the same scream ready for both.", ANIMATION_HAPPY);
    co_await dlg(co, U, "He can't stand me. He wouldn't nominate me to hold a door.");
  }

  co_await dlgA(co, U, "It's you, Addison. You're the best in the whole fashion program, and he hates being wrong.", ANIMATION_HAPPY);
  co_await dlg(co, A, "That's so sweet, {YOU}, but there's a girl in my draping class who raises her own sheep.");
  co_await dlg(co, U, "And who does she come to when the sleeves go funny?");
  co_await dlgA(co, "THOMAS", "I hesitate to interrupt the guessing with anything so dull as the answer.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "Addison Tolliver. Come to the front, please.");

  // Each outro awaits this call once, at the point where the part's goal is met, and no intro
  // does. Here that is the moment Addison's name is read out. What follows is a tail that leads to
  // the next part, in this case the need for a model from the movie star dorm.
  co_await showQuestComplete(co);

  co_await dlgA(co, A, "Me? That Addison? Okay. Hold my bag. No, I need something to hold, give it back.", ANIMATION_SURPRISED);
  co_await evt(co, "She wobbles down the steps. Hunt holds out a sealed envelope so thick and creamy it could be dessert.", "");
  co_await dlg(co, "THOMAS", "Your application guidelines. You will be competing against prodigies from every corner of the world.");
  co_await dlg(co, "THOMAS", "The candidate from Milan had a retrospective at fifteen.");
  co_await dlgA(co, A, "Thank you, Professor! It means so much that you believe in me.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "I was asked for the tallest blade of grass, Ms. Tolliver. Do not go about calling yourself a tree.");
  co_await evt(co, "The class claps politely, through its teeth. Addison sinks back into her seat and slits the envelope.", "");
  co_await dlgA(co, U, "Congratulations! He called you grass! I'm still working my way up to dirt.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "But it's Odile Ferrant. She once frowned at a beret, and now that company makes pot holders.", ANIMATION_SAD);
  co_await dlg(co, U, "So no berets. What does she want instead?");
  // The spread has to "say something", which is why the shoot in outro_tert_addison_3 is built on
  // a theme, fashion going extinct, and not just on a pretty location.
  co_await dlg(co, A, "A sample magazine spread. I style it, I shoot it, and it has to 'say something.' That's underlined.");
  co_await dlg(co, U, "Then you need a model. Where do we find someone who'll be stared at all day for free?");
  co_await dlgA(co, A, "The movie star dorm, right after class. Say 'camera' softly, or we'll be trampled.", ANIMATION_HAPPY);
}

// Shows the clique eating the cookies and stops on Addison's accusation. Shae's "It came here" in
// outro_tert_addison_2 answers that last line, so the end of this scene and the start of that one
// have to be edited together.
Task intro_tert_addison_2(Context& co) {
  co_await evt(co, "In the movie star dorm, Bianca and her clique are blocking the hallway, passing around a dented tin of cookies.", "");
  co_await dlgA(co, B, "Addison! Visiting the place where you used to have a future? And you brought your little sidekick.", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "Ha! Because she flopped at acting! I'm clapping, babe, it's just quiet because of the cookies.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It's a hallway, Bianca. Pick a wall and stand against it.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "But we're doing charity work. Somebody has to eat these. Does your mother always bake with sand, Addison?", ANIMATION_HAPPY);
  // The bent point identifies the cookies as her mother's, through the cutter Addison stepped on.
  // It comes back twice: in one of the replies during the drive, and when the last star is shared
  // at the end.
  co_await evt(co, "She holds one up. It's a lemon star, with one bent point.", "");
  co_await dlgA(co, A, "That's our cutter. I stepped on it when I was four.", ANIMATION_SURPRISED);
  // Tildes come in pairs, around a stressed word as here or around a title such as the magazine's
  // name.
  co_await dlgA(co, A, "That's a care package from my ~mom~! You opened my mail!", ANIMATION_ANGRY);
}

Task outro_tert_addison_2(Context& co) {
  // The wrong dorm on the parcel is the first hint that Addison's mother hasn't heard about the
  // change of major. The player works this out aloud only in outro_tert_addison_6, so nobody here
  // should say it plainly.
  co_await dlg(co, "SHAE", "It came here. 'Addison Tolliver, Movie Star Dorm.' Odd, when you live with the fashionistas.");
  // Jenni's lines each end in at least one hashtag, which is part of her voice.
  co_await dlgA(co, "JENNI", "So odd! She even drew a little spotlight on it. #WrongAddress #WrongDaughter", ANIMATION_HAPPY);
  co_await dlg(co, B, "One would almost think there was something Mommy hadn't been told.");
  co_await dlgA(co, A, "You don't get to talk about her. You don't get to ~chew~ about her!", ANIMATION_ANGRY);
  co_await dlgA(co, A, "Just leave me alone, Bianca. Please.", ANIMATION_SAD);
  // The count matters: two stars are left and Bianca takes one, so one remains for Addison to
  // rescue. That single star rides along to the magazine and is eaten in the last scene.
  co_await evt(co, "Bianca's fingers stroll around the tin. There are two stars left, and she takes the bigger one.", "");
  co_await dlgA(co, B, "Mm. You can really taste the misplaced pride.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Hey. Bianca. Those were baked for somebody, and she's standing right here.", ANIMATION_ANGRY);

  // The options are one string split by a bar, and the result is compared with 0 for the first of
  // them. Swapping the two texts without swapping the branches would play the wrong replies.
  const int approach = co_await showTextMenu(co, "She lifts the cookie for another bite.", "Appeal to her better nature.|Knock it out of her hand.");
  if (approach == 0) {
    co_await dlgA(co, U, "Give them back. You don't even like them, and they mean a lot to her.", ANIMATION_SAD);
    co_await dlgA(co, B, "Yes, that's the joke. I'm so glad it's coming across.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "It's cruel, and it's beneath you. You're mugging somebody's mom for a snack.", ANIMATION_ANGRY);
    co_await dlgA(co, B, "Everything is beneath me. That's the point of me. Oh, take the stupid tin.", ANIMATION_ANGRY);
  } else {
    // The player has no line for knocking the cookie away, since the menu text already says what
    // was done. Bianca's cry is therefore the first thing heard in this branch. It takes any
    // result other than 0.
    co_await dlgA(co, B, "Ah! My eating hand! There's lemon in my ~bracelet~!", ANIMATION_ANGRY);
    co_await dlgA(co, "LANCE", "Bad move, {YOU}. I touched one of her fries once, and I still can't make a fist.", ANIMATION_ANGRY);
    // Bianca has to give up the tin here just as she does at the end of the other branch, because
    // the shared lines below have Addison picking it up.
    co_await dlg(co, B, "Drop it, Lance, and the tin too. They were revolting, all twelve that I had.");
  }

  co_await showQuestComplete(co);

  // The envelope from the lecture is how Bianca finds out about the application. From here on she
  // is a rival for the same internship and no longer just a bully.
  co_await evt(co, "Addison rescues the tin and its one last star. Bianca's eye falls on the creamy envelope under her arm.", "");
  co_await dlg(co, B, "~Aplomb~? Oh, sweetie, save the stamp. I'm applying, and Odile is a family friend. She's been on all our boats.");
  co_await dlgA(co, "JENNI", "She held Bianca as a baby! Briefly! #BasicallyHired", ANIMATION_HAPPY);
  co_await evt(co, "The clique sweeps off down the hall, shedding crumbs.", "");
  co_await dlgA(co, A, "So that's my competition. I was just getting used to Milan.", ANIMATION_SAD);
  co_await dlgA(co, U, "Her father must have bought her that shot. Hunt ~picked~ you, and he doesn't like anything.", ANIMATION_ANGRY);
  // This promise is kept in outro_tert_addison_8, where the star comes out of the tin once the
  // internship is won. No variable records it, so the cookie must stay uneaten in the scenes
  // between.
  co_await dlg(co, A, "That's true. He corrected the spelling on his own birthday cake. Okay. I'm saving this cookie for when I've earned it.");
  co_await dlg(co, U, "Then let's find you some help before it goes stale. You take the doors on the left.");
}

// Recruits the model and then the makeup artist. Both are named through {QUEST_CHAR_n_NAME}
// tokens, and the text never calls such a character he or she, so new lines should avoid those
// pronouns too.
Task intro_tert_addison_3(Context& co) {
  co_await evt(co, "You work your way down the dorm. Three residents are napping in character, and one refers you to her lawyer.", "");
  co_await dlg(co, U, "Last door. {QUEST_CHAR_1_NAME}! Got a minute?");
  co_await dlg(co, Q1, "That depends. Is it a minute, or the kind of minute that ends with me carrying a couch?");
  co_await dlg(co, A, "I'm shooting a spread for ~Aplomb~, and I need a model, and you've got the best neck on this floor.");
  co_await dlgA(co, Q1, "I've been waiting for someone to notice! I'm in. Who's doing my face?", ANIMATION_HAPPY);
  co_await dlg(co, U, "We were hoping it came like that.");
  co_await evt(co, "{QUEST_CHAR_1_NAME} darts away and returns towing {QUEST_CHAR_2_NAME}, who is towing a makeup case.", "");
  co_await dlgA(co, Q2, "{YOU}? Addison? I was told there was a fire!", ANIMATION_SURPRISED);
  co_await dlg(co, A, "It's a photo shoot, and my entire future, and I can only pay in hemming.");
  co_await dlg(co, Q2, "Well, I've got the brushes out now. Where is it? Someplace with nice clean air, I hope.");
  co_await dlgA(co, A, "The tar pits! You know, the park where the ground burps!", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "The ~tar~ pits? I'm wearing white!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Enjoy it on the ride over.");
}

// Covers the shoot itself up to the last pose, then jumps to campus after the quest is complete.
// The fall into the tar is never narrated as it happens; the running shower and the talk about the
// photos tell it afterwards.
Task outro_tert_addison_3(Context& co) {
  co_await evt(co, "Black ponds bubble in the sun. A family of concrete mastodons looks on as the father sinks, as he has for decades.", "");
  co_await dlg(co, U, "Reflector's up. I hung the spare outfits on a tusk.");
  co_await dlgA(co, Q2, "This is so gross. It smells like a road threw up.", ANIMATION_SAD);
  co_await dlgA(co, Q1, "No, I get it! Fashion goes extinct! One day you rule the earth, and the next you're cargo shorts.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Yes! And if you put somebody gorgeous in front of something hideous, they get twice as gorgeous!", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "Oh. Then I'll go dark. Black lips, hollow eyes. A face that knows we all end up as fuel.");
  co_await dlg(co, Q2, "Everyone we love, really. The sun, too, eventually.");
  co_await dlgA(co, U, "Great! Maybe start with the eyeliner and see how you feel!", ANIMATION_HAPPY);
  co_await evt(co, "Half an hour later, {QUEST_CHAR_1_NAME} stands at the brink in ash-gray ruffles, a magnificently doomed duchess of the Ice Age.", "");
  co_await dlg(co, A, "Okay, you're the last of your kind, and you've just seen yourself on a clearance rack.");
  co_await dlgA(co, Q1, "Seventy percent off... and still nobody stops...", ANIMATION_SAD);
  co_await dlg(co, A, "Beautiful! Now look up. There's the comet, and it's wearing the same thing as you.");
  co_await dlgA(co, Q1, "And it looks ~better~ in it?", ANIMATION_SURPRISED);
  // "One tiny step back" is what sends the model into the tar. The picture of that fall becomes
  // Addison's favorite and is later the last print Bianca shreds, so this direction can't be cut
  // alone.
  co_await dlg(co, A, "Last one! It's the final party on earth, so give me everything. And take one tiny step back.");
  co_await dlgA(co, Q1, "Watch me go, mastodons! How tiny? This tiny? Ooh, the floor's warm here!", ANIMATION_DANCE);

  co_await showQuestComplete(co);

  co_await evt(co, "Back on campus, you and Addison click through the photos. Down the hall, a shower has been running for two hours.", "");
  co_await dlgA(co, U, "These are amazing. I'd buy this magazine, and I was there for the smell.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Even the one where {QUEST_CHAR_1_NAME} falls in! Look at the ruffles fanning out! Is it awful that it's my favorite?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "The ranger asked for a copy. It's going on a sign.");
  // The upload is what saves the plot later: when the prints are shredded, the files are still
  // online and can be ordered again.
  co_await dlgA(co, A, "I'm uploading them all and ordering prints. Huge, glossy ones. I want Odile to check her cuffs for tar.", ANIMATION_HAPPY);
}

// Follows straight on from the order placed at the end of outro_tert_addison_3, then lets the
// player overhear one side of a phone call.
Task outro_tert_addison_4(Context& co) {
  co_await dlgA(co, A, "Ordered! We pick them up, I hand them in at ~Aplomb~ in person, and then I faint somewhere tasteful.", ANIMATION_HAPPY);
  co_await evt(co, "Her phone rings. She sees the name, and her smile slips and has to be put back on.", "");
  co_await dlg(co, A, "Sorry, {YOU}, I have to take this. Two minutes.");
  co_await evt(co, "She steps into the hall and closes the door. In this dorm, that's mostly a gesture.", "");
  // Only Addison's half of the call is given, so her answers have to imply the questions.
  // "Everybody had some" is true in the worst way, as it was the clique who ate the cookies, and
  // the "audition" is really the tar pit shoot.
  co_await dlgA(co, A, "Mom! Yes, they came, they were perfect, everybody had some! You shouldn't have been on your feet that long.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Today? I, um... I had an audition. Outdoors. Yeah. I think they liked me.", ANIMATION_SAD);
  // The parentheses mark this as the player's thought and not speech. Addison must not seem to
  // have heard it, because a moment later she still pretends that nothing is wrong.
  co_await dlgA(co, U, "(An audition? But Addison gave up the movie star track. She gave up the whole building.)", ANIMATION_SURPRISED);

  co_await showQuestComplete(co);

  co_await dlg(co, A, "So! Should I get one in black and white? Or is that silly, when it's mostly tar?");
  co_await dlg(co, U, "Addison, your eyes are all red. Is everything all right?");
  co_await dlgA(co, A, "Of course! Hallways make my eyes water. Come to the print shop with me, and we'll deliver them together.", ANIMATION_HAPPY);
}

// Ends with Bianca holding the last print over the shredder. The outro begins "She lets go", and
// that "she" is clear only because Bianca speaks last here.
Task intro_tert_addison_5(Context& co) {
  co_await evt(co, "The print shop is warm and smells of toner. Somewhere in the back, a machine is chewing steadily.", "");
  co_await dlgA(co, A, "I've never seen anything I made that big. What if I hug them? Don't let me, they smudge.", ANIMATION_HAPPY);
  // The clock starts here. The deadline is five, so it is about three now; reprinting takes an
  // hour, which leaves less than an hour for the drive, and the car arrives at one minute to five.
  // Changing any of these times means checking the others.
  co_await dlgA(co, U, "The internship's in the bag, and we've got two whole hours until the deadline.", ANIMATION_HAPPY);
  co_await dlg(co, A, "That's funny. The clerk says my sister already picked them up.");
  co_await dlgA(co, U, "What sister? Oh, no. Over there, by the shredder.", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "Sis! We started without you. Did you know it's only ten cents a page?", ANIMATION_HAPPY);
  co_await evt(co, "Shae passes a print to Jenni. Jenni passes it to Lance. A mastodon goes into the slot and comes out as noodles.", "");
  co_await evt(co, "Bianca holds up the last one by a corner: the great fall, ruffles and all.", "");
  co_await dlgA(co, A, "Bianca, I need those. They're due today. Please, not that one. I was proud of that one.", ANIMATION_SAD);
  // The sum follows from Bianca's price: at ten cents a page, three dollars is about thirty pages.
  co_await dlgA(co, U, "Put it down. You've had your fun, and about three dollars' worth.", ANIMATION_ANGRY);
  co_await dlg(co, B, "But I adore the theme. Some big, slow, trusting creature wanders in where it doesn't belong...");
  co_await dlgA(co, B, "And now its career is extinct! It's so brave of you to do a self-portrait.", ANIMATION_HAPPY);
}

Task outro_tert_addison_5(Context& co) {
  co_await evt(co, "She lets go. The photo sinks into the shredder feet first, much as it happened in life.", "");
  co_await dlgA(co, "LANCE", "Woo! Confetti! Whose birthday is it?", ANIMATION_CHEER);
  co_await dlgA(co, B, "One day you'll thank me, Addison. Imagine the embarrassment if someone had ~seen~ them.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Don't you walk away. I'm not done.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Oh, it has something to add. Go on, {YOU}. I dare you.", ANIMATION_ANGRY);

  // Both questions are put to Bianca as the player's own words, so each branch starts with a
  // follow-up and does not repeat the chosen line. The choice is a local constant, and no later
  // scene can read it.
  const int comeback = co_await showTextMenu(co, "Bianca folds her arms.", "Are you that scared of losing to her?|You're going in that shredder next.");
  if (comeback == 0) {
    co_await dlgA(co, U, "You saw how good they were. All Daddy's money couldn't beat them, so you cheated for ten cents.", ANIMATION_ANGRY);
    co_await dlgA(co, "JENNI", "Bianca isn't scared of anyone! She cheats because she ~enjoys~ it! #Passion", ANIMATION_ANGRY);
    co_await dlgA(co, "LANCE", "Yeah, be nice. She looked at those pictures for ages, and then she had to go sit in the car.", ANIMATION_SAD);
  } else {
    // Bianca is reacting to the menu text itself, so this line must change if the second option is
    // reworded.
    co_await dlgA(co, B, "~Excuse~ me? Did you just threaten me with office equipment?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "It says it handles thin plastic. You'll be fine.", ANIMATION_ANGRY);
    co_await dlgA(co, "SHAE", "Wow. I've thought some things, but I never picked a machine.", ANIMATION_SURPRISED);
    co_await dlgA(co, "LANCE", "That's sick, {YOU}! She'd never fit! Not because you're big, babe!", ANIMATION_SURPRISED);
  }

  // "Both of you" has to fit either branch. After the first it means Jenni and Lance, after the
  // second Shae and Lance, so each branch needs two of the clique speaking just before this line.
  co_await dlgA(co, B, "Quiet, both of you! I turned this whole university against you once, {YOU}, and I wasn't even rested.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "The door jingles shut behind them. Addison kneels by the bin and lets the shreds run through her fingers.", "");
  co_await dlgA(co, A, "I think this piece was the neck. It's no use. Even with new ones, we'd never get across town by five.", ANIMATION_SAD);
  // Turns the loss into a delay: what was destroyed was paper, and the uploaded photos can be
  // printed again. That leaves time as the problem, which is why the player goes to find a driver.
  co_await dlgA(co, U, "She shredded ~paper~, Addison. The photos are still uploaded. Get up and order every one again!", ANIMATION_ANGRY);
  co_await dlgA(co, A, "That'll take an hour, and then there's the traffic, and the bus stops at every single stop...", ANIMATION_SAD);
  co_await dlg(co, U, "You print. I'll get us a driver, the fastest one who still has a license.");
}

// Gets the car moving. The driver stays in character as a film's getaway driver until Addison
// recognizes the speech, which explains the wait at the curb.
Task intro_tert_addison_6(Context& co) {
  co_await evt(co, "You text {QUEST_CHAR_1_NAME}. As the last print slides out, a car screeches up to the curb and slightly onto it.", "");
  co_await dlgA(co, U, "We're in, we're buckled! ~Aplomb~, downtown! Why aren't we moving?", ANIMATION_SURPRISED);
  co_await dlgA(co, Q1, "I was born in a passing lane. I had a name once, but it slowed me down.", ANIMATION_ANGRY);
  co_await dlgA(co, Q1, "There are two kinds of people in this city. The kind in my mirror, and the kind who are about to be.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "That's the getaway driver's speech from ~Cold Engine~, and it's eight minutes long! ~Drive~!", ANIMATION_ANGRY);
  co_await dlgA(co, Q1, "Oh! Right! Remind me to do the part about my father on the way back!", ANIMATION_SURPRISED);
  co_await evt(co, "The car leaps away from the curb, turn signal blinking responsibly.", "");
}

// Holds the slow, honest talk in the traffic jam and then the race for the door. Nearly all the
// speech up to the menu uses the sad animation, with the driver's cheerful line as the exception.
Task outro_tert_addison_6(Context& co) {
  co_await evt(co, "Two thrilling miles later, you hit traffic. Addison stares at the portfolio on her knees, the cookie tin on top.", "");
  co_await dlgA(co, A, "Maybe they aren't even that good.", ANIMATION_SAD);
  co_await dlgA(co, U, "They're great. You've been quiet since that phone call. What's wrong?", ANIMATION_SAD);
  co_await dlgA(co, A, "Nothing. I'm just worried we won't get there in time.", ANIMATION_SAD);
  co_await dlgA(co, Q1, "With ~me~ driving? I'm insulted! I just got us through a car wash dry!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I'm sorry, {QUEST_CHAR_1_NAME}. You're doing great. It's not the clock I'm upset about.", ANIMATION_SAD);
  co_await dlgA(co, A, "My mom doesn't know I switched majors. She thinks I'm still acting.", ANIMATION_SAD);
  // Joins the hint on the parcel's address with Addison's confession one line earlier, so it has
  // to come after she admits to switching majors.
  co_await dlgA(co, U, "That's why the cookies went to the wrong dorm.", ANIMATION_SAD);
  co_await dlgA(co, A, "She was going to be a movie star. She had headshots and a bus ticket. Then she had a family instead.", ANIMATION_SAD);
  co_await dlgA(co, A, "She never complained. She just came to every play I was in, and mouthed all my lines.", ANIMATION_SAD);
  co_await dlgA(co, U, "She sounds really proud of you.", ANIMATION_SAD);
  co_await dlgA(co, A, "She is. And then she got sick. She tells the nurses to remember my name.", ANIMATION_SAD);
  co_await evt(co, "Up front, {QUEST_CHAR_1_NAME} turns off the radio.", "");
  co_await dlgA(co, A, "Those cookies would have taken her all day. She has to sit down between trays.", ANIMATION_SAD);
  co_await dlgA(co, A, "I can't take it away from her until I've made it in fashion. I need something to give her in its place.", ANIMATION_SAD);
  co_await dlgA(co, A, "Is that wrong?", ANIMATION_SAD);
  co_await dlg(co, U, "Honestly? I think...");

  const int advice = co_await showTextMenu(co, "Addison waits.", "You should tell her when you're ready.|Lying to your mom isn't good for either of you.");
  // Both answers reach the same view, that her mother would respect the choice, but the first lets
  // Addison pick the day and the second urges honesty. In neither does she agree to tell her
  // mother now, so the common ending needs no test of which was picked.
  if (advice == 0) {
    co_await dlg(co, U, "It's your news. You get to pick the day.");
    co_await dlgA(co, A, "What if I pick it and she's disappointed?", ANIMATION_SAD);
    co_await dlg(co, U, "She changed her whole plan for something she loved more. She'll understand. I bet she'll respect it.");
    co_await dlg(co, U, "And she kept the cutter you stepped on. I don't think she's fussy about the shape.");
    co_await dlgA(co, A, "Thank you, {YOU}. Hold the prints, I'm about to drip.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, U, "You're selling her short. She made a hard choice once. She'd respect you for making yours.", ANIMATION_SAD);
    co_await dlgA(co, U, "You shot something wonderful, and she didn't get to hear about it.", ANIMATION_SAD);
    co_await dlgA(co, A, "I know. She'd have loved the mastodons.", ANIMATION_SAD);
    co_await dlgA(co, A, "You're right. I'm just not ready for you to be right yet.", ANIMATION_SAD);
  }

  // The quest completes when the talk is over and not on arrival. Reaching the lobby and missing
  // the cart belong to the tail, which sets up the break-in.
  co_await showQuestComplete(co);

  co_await evt(co, "A gap opens, and the car dives through it. A mile on, it stops so hard that the glove box empties.", "");
  co_await dlgA(co, Q1, "~Aplomb~! It's one minute to five! Go, go! You never saw me!", ANIMATION_CHEER);
  co_await dlg(co, U, "Thank you! Addison, bring the portfolio!");
  co_await dlgA(co, A, "How's my face? No, don't tell me, there's no time to get another one.", ANIMATION_SURPRISED);
  co_await evt(co, "The lobby is an acre of white marble with one chair in it, and the chair is art.", "");
  co_await evt(co, "At the far end, an intern is wheeling away a cart of portfolios. Its sign reads ~Internship Submissions~.", "");
  co_await dlgA(co, A, "Wait! Excuse me! One more! I love your belt!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "He's got earbuds in. Run!", ANIMATION_SURPRISED);
  co_await evt(co, "You skid across the marble. The cart rolls through a steel door, which locks behind it with a sniff.", "");
  co_await dlgA(co, A, "Ten feet. I missed my whole life by ten feet.", ANIMATION_SAD);
  // This is the reasoning behind the whole next part: the deadline that counts is the moment the
  // editor looks at the cart. It also explains why the gang puts something in and takes nothing
  // out.
  co_await dlg(co, U, "The editor hasn't seen that cart yet. If you're on it when she does, you were on time.");
  co_await dlgA(co, A, "But it says staff only, and the receptionist has already looked at my shoes.", ANIMATION_SAD);
  co_await dlgA(co, U, "We did not lose to Bianca and a ~door~. We're getting creative.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Wait outside and look innocent. I'm putting a crew together.");
}

// Brings in three helpers, more than any earlier part, and names them all at once. The name the
// first one gives the gang is what the player's closing joke about the van refers to.
Task intro_tert_addison_7(Context& co) {
  co_await evt(co, "An unmarked van pulls up near ~Aplomb~. Out climb {QUEST_CHAR_1_NAME}, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME}, in homemade slow motion.", "");
  co_await dlg(co, Q1, "One vault, one shot, and we leave ~more~ stuff than we came for. It's a heist movie on rewind.");
  co_await dlgA(co, Q1, "From here on, we're the {QUEST_CHAR_1_NAME} Gang. No, there won't be a vote! I got the van!", ANIMATION_ANGRY);
}

// Runs the heist in a fixed chain: disguise, distraction, stolen cart, hidden Addison, unlocked
// door, office, delivery. Each step depends on the one before, so none can be moved without
// changing its neighbors.
Task outro_tert_addison_7(Context& co) {
  co_await evt(co, "Behind the van, {QUEST_CHAR_2_NAME} ties you into an apron that was recently a curtain.", "");
  co_await dlg(co, Q2, "Hairnet, bow tie, dab of mustard on the cuff. {YOU}, you've been in catering for years.");
  co_await dlg(co, U, "It's uncanny. My feet hurt already.");
  co_await dlg(co, Q1, "Eyes up. Real caterer at the door, with a lunch cart. They eat lunch at five here, if at all.");
  // Both hands must be busy, or the caterer would still be holding the cart. That is why the fake
  // autograph asks for one hand on the napkin and then the other.
  co_await dlg(co, Q1, "{QUEST_CHAR_3_NAME}, you're on charm. Get both his hands off that handle.");
  co_await evt(co, "{QUEST_CHAR_3_NAME} puts on sunglasses and crosses the sidewalk as if it had been laid for the purpose.", "");
  co_await dlgA(co, Q3, "Oh, dear, you've recognized me. Yes, the famous model. From the billboard, with the wet horse.", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "Of course you can have an autograph! Hold this napkin flat for me. Other hand too, it's a long name.", ANIMATION_HAPPY);
  co_await evt(co, "You stroll past, and the cart strolls off with you. Around the corner, you slide open its bottom compartment.", "");
  co_await dlg(co, U, "Your table's ready.");
  co_await dlgA(co, A, "I always dreamed of my first trip down those halls. In the dream, I walked.", ANIMATION_SAD);
  co_await evt(co, "She folds herself in around the portfolio. You wheel her across the marble and up to the front desk.", "");
  // Thirty is repeated when the player tells Addison to put her work on top of the pile, so the
  // two numbers have to stay equal.
  co_await dlg(co, U, "Lunch for editorial. Thirty salads, hold the salad.");
  // The sneeze is Addison's, from inside the cart. The player sniffs to take the blame, and the
  // staffer's card then opens the same steel door that locked them out in the previous part.
  co_await evt(co, "The cart sneezes. You sniff and rub your nose. A staffer sighs, swipes a card and unlocks the steel door.", "");
  co_await dlg(co, U, "We're in. There's a mile of hallway, and it's all the same white.");
  // The vinaigrette is no throwaway joke: Odile's letter says the portfolio smelled of it.
  co_await dlg(co, A, "Psst! Office 318! It was on the letterhead. And corner gently, I'm under the vinaigrette.");
  co_await dlgA(co, U, "Here it is! The door's open, and she's out! Coast is clear!", ANIMATION_SURPRISED);
  co_await evt(co, "Addison unfolds, one limb at a time. The submissions cart is parked beside a vast glass desk.", "");
  co_await dlg(co, A, "There's Milan. It's bound in velvet. Should I slip mine in underneath?");
  co_await dlg(co, U, "You came here under thirty salads. You go on top.");
  co_await evt(co, "She lays her application on top of the pile, squares the corners and picks off a crouton.", "");

  // The goal is met once the application lies on the pile. Getting the cart back to its owner
  // comes afterwards, as the tail.
  co_await showQuestComplete(co);

  co_await evt(co, "Outside, the caterer is holding seven signed napkins. {QUEST_CHAR_3_NAME} is running out of career.", "");
  co_await dlg(co, Q3, "...and that's when I gave up elbows and went into ankles. Would you like to hear about the horse again?");
  // The player is still in the caterer's outfit, which is what lets the supervisor act work.
  // Blaming the caterer for leaving the cart explains its absence before he can ask.
  co_await dlgA(co, U, "You! Is this your cart? I found it ~indoors~, unattended, while you stood here collecting napkins!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "As your regional supervisor, I'm letting it go this once. Nice work otherwise. Take tomorrow off.", ANIMATION_ANGRY);
  co_await evt(co, "He thanks you and hurries away. You all pile into the van.", "");
  co_await dlgA(co, U, "{QUEST_CHAR_2_NAME}, this disguise is a masterpiece. Someone in there asked me about gluten.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "It's the mustard. I'm just glad Addison made her deadline!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Thank you, all of you. You're the sweetest criminals, and I'm hemming everything you own.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Odile decides fast, so I should hear any day. I might even be able to turn my head by then!", ANIMATION_HAPPY);
}

// Builds up to opening the email and stops before a word of it is read. The result is kept for the
// outro.
Task intro_tert_addison_8(Context& co) {
  co_await evt(co, "Days later, Addison calls you to her dorm. Her laptop is on the desk, and she's as far from it as the room allows.", "");
  co_await dlg(co, U, "Is there a spider on it?");
  co_await dlgA(co, A, "It's Odile! She wrote back three hours ago, and I couldn't open it without you, and I've changed twice!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "As long as I don't click, I'm a person who might work at ~Aplomb~. I like her. I could be her for years.", ANIMATION_SAD);
  co_await dlgA(co, U, "Those photos are great whatever it says. Go on. I'm right here.", ANIMATION_HAPPY);
  // Settles who reads: Addison clicks and hides her face, so it is the player who speaks the
  // letter aloud in the next scene.
  co_await dlg(co, A, "Okay. I'll do the clicking, and you do the looking.");
  co_await evt(co, "She covers her face with one hand and opens the email with the other.", "");
}

Task outro_tert_addison_8(Context& co) {
  co_await evt(co, "You lean over the screen. The message is very short, in a very thin font.", "");
  // Single quotes inside a line mark text being read out, here Odile's letter and later Bianca's
  // message. Words outside them are the reader's own, such as the shout that ends the next line.
  co_await dlg(co, U, "'Ms. Tolliver. Your portfolio smelled of vinaigrette. Nevertheless, I looked at it twice.'");
  co_await dlgA(co, U, "'On Professor Hunt's recommendation, I have chosen you for the internship.' Addison! You got it!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Twice! She looked ~twice~! I work at ~Aplomb~! I'm going to go in standing up!", ANIMATION_CHEER);
  // The last star from the rescued tin is finally used, as Addison promised after the hallway
  // quarrel. She hands over the half with the bent point, so the cutter story has to stay in the
  // earlier scenes for this to make sense.
  co_await evt(co, "She pries open the dented tin, takes out the last lemon star and snaps it in two. It takes a couple of tries.", "");
  co_await dlgA(co, A, "You stuck by me the whole way, {YOU}. You get the bent point. It's the best part.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "You're both still working on the cookie when her phone buzzes.", "");
  co_await dlgA(co, A, "It's Bianca. How does she know already?", ANIMATION_SURPRISED);
  // The message is split in two so that its kind opening can worry Addison before the sting
  // arrives. The player's "Scroll down" has to stay between the halves.
  co_await dlgA(co, A, "'Congratulations, sweetie, so deserved.' Oh, no. That's nice. Why is it nice?", ANIMATION_SAD);
  co_await dlg(co, U, "Scroll down. She keeps the stinger at the back.");
  co_await dlgA(co, A, "'Odile took me too! We're going to be coworkers. I've asked for the desk by the shredder.'", ANIMATION_SURPRISED);
  co_await dlg(co, U, "I'll tell the gang to hang on to the van.");
  co_await dlgA(co, A, "Five days a week. I should have saved the cookie.", ANIMATION_SAD);
  // The story closes on an open rivalry, since both girls got the internship. The last line steps
  // outside the scene and speaks to the player directly.
  co_await evt(co, "Addison has her foot in the door at ~Aplomb~, and Bianca is leaning on it.", "");
  co_await evt(co, "Can one magazine hold them both? Keep playing to see Addison on the job!", "");
}

}  // namespace

// The scenes sit in an unnamed namespace, so no other source file can call them by name. This
// function is outside it, and it hands them over.
void load() {
  // The fourteen entries match the fourteen scenes above and follow the story, with an intro ahead
  // of the outro of the same part. A new scene needs its own entry here as well as its function.
  registerScenes({
      QAN_SCENE(outro_tert_addison_1),
      QAN_SCENE(intro_tert_addison_2),
      QAN_SCENE(outro_tert_addison_2),
      QAN_SCENE(intro_tert_addison_3),
      QAN_SCENE(outro_tert_addison_3),
      QAN_SCENE(outro_tert_addison_4),
      QAN_SCENE(intro_tert_addison_5),
      QAN_SCENE(outro_tert_addison_5),
      QAN_SCENE(intro_tert_addison_6),
      QAN_SCENE(outro_tert_addison_6),
      QAN_SCENE(intro_tert_addison_7),
      QAN_SCENE(outro_tert_addison_7),
      QAN_SCENE(intro_tert_addison_8),
      QAN_SCENE(outro_tert_addison_8),
  });
  // The name is the one used inside the {YOU} token, which appears in dialogue throughout these
  // scenes.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::tert_addison
