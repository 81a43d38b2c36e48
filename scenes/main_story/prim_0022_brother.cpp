// Chapter 22. TYLER tries every job in film but the one he already does each night.
// HOLLY loses her houseboat, and PRIYA hires her to teach.

#include "scenes/common.h"

namespace scenes::prim_0022_brother {
namespace {

using namespace qan;

// Plays Tyler's arrival and hiring as a straight run of awaited beats. Each co_await has to finish
// before the next line starts, so moving a statement moves it in the story. The quest-complete
// step falls in the middle, right after the hiring, and what follows is an epilogue with one
// choice. Both answers lead back to the same waiter offer, which the two dinner scenes depend on.
Task outro_prim_0022_brother_1(Context& co) {
  co_await evt(co, "On the mansion's front steps, Samantha's thumb comes down on the stopwatch.", "");
  // Starts the five-minute clock that Samantha reads out again as "Ten seconds" just before the
  // hiring. If either figure changes, the talk between them still has to fit the gap.
  co_await dlgA(co, "SAMANTHA", "Five minutes, {YOU}. At five-oh-one I call upstairs and tell them you're running a day care.", ANIMATION_ANGRY);
  co_await dlg(co, U, "It's a hello. How long can it take?");
  co_await evt(co, "The passenger door opens, and a tower of flannel comes up the drive with its arms out.", "");
  co_await dlg(co, C, "Ty, this is {YOU}, who's in charge here. Maybe start with a handshake.");
  co_await dlgA(co, "TYLER", "I've heard so much about you! Come here!", ANIMATION_CHEER);
  co_await evt(co, "Your feet leave the porch. Something in your back that has hurt since the morning run goes ~pop~ and stops.", "");
  co_await dlgA(co, U, "Nice... to meet... you.", ANIMATION_SURPRISED);
  co_await dlgA(co, "TYLER", "Would you look at this place! All those lights! You could raise tomatoes in that hall year round!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "How long are you visiting?");
  co_await dlgA(co, "TYLER", "Oh, for good. I've quit agriculture. I'm going into the movies!", ANIMATION_HAPPY);
  // The ocean excuse pays off in inter_crash, where Tyler sees the water from the roof and shouts
  // that he wasn't even lying. Keep the two lines in step.
  co_await dlgA(co, C, "You're ~what~? In the car you said you wanted to see the ocean.", ANIMATION_SURPRISED);
  co_await dlg(co, "TYLER", "You were merging. It didn't seem like the time.");
  // Later scenes build on this schooling: the progress bar he recognises in inter_dean, "most of a
  // degree" on the dock, and the major he leaves blank at the end because he declared too early
  // last time.
  co_await dlgA(co, C, "Four years of agricultural science, Ty. Top of your class. There's a soybean named after you.", ANIMATION_SAD);
  co_await dlgA(co, "TYLER", "And I was out there measuring it, and I thought, I already know how this ends. It's beans.", ANIMATION_SAD);
  co_await dlg(co, C, "You're too smart for this business. I stand on a piece of tape for a living.");
  co_await dlg(co, "TYLER", "You went two thousand miles for that tape. I figured I'd come see what was so good about it.");
  co_await dlgA(co, C, "I guess I had that coming. {YOU}, could he help out on set? He can lift a calf.", ANIMATION_SAD);
  co_await dlgA(co, "SAMANTHA", "There is no calf in this picture. Ten seconds.", ANIMATION_ANGRY);
  co_await dlg(co, U, "He just fixed my spine, Samantha. That's a skilled trade.");
  co_await dlgA(co, U, "Welcome to ~Permanent Wound~, Tyler. You're hired.", ANIMATION_HAPPY);

  // Awaited after the hiring line and before the epilogue, so the player has seen the goal reached
  // before the completion step runs. The lines below resume once it is done, so the scene must not
  // be treated as over here.
  co_await showQuestComplete(co);

  co_await dlgA(co, "TYLER", "I'm in the movies! I've been here since ~lunch~! Why does everybody say it's hard?", ANIMATION_CHEER);
  co_await dlg(co, U, "You don't even know what the job is yet.");
  co_await dlgA(co, "TYLER", "I love it! I want to do it till I die! What's this thing? Can I coil it?", ANIMATION_CHEER);

  // Labels are split on the bar, and the result is tested as a zero-based index: "That's the
  // spirit!" gives 0 and takes the if branch, while "Easy there. Calm down." falls into the else.
  // Swapping the labels without swapping the branches would pair each label with the wrong reply.
  const int answer = co_await showTextMenu(co, "Tyler is already coiling it.", "That's the spirit!|Easy there. Calm down.");
  if (answer == 0) {
    co_await dlgA(co, U, "Hang on to that. I showed up just like you, only with less flannel and no idea where to stand.", ANIMATION_HAPPY);
    co_await dlgA(co, "TYLER", "You? But you've got a porch with columns!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Your brother was kind to me when I was nobody. He won't let me pay him back, so you're getting it.", ANIMATION_HAPPY);
    // Both branches have to end on the player having an idea, because the waiter offer after the
    // if block is that idea and is written once for both.
    co_await dlgA(co, U, "In fact, put down the cable. I've had an idea.", ANIMATION_HAPPY);
  } else {
    // The colder answer still lets Tyler accept any job, so the shared lines below make sense. No
    // property is set in either branch, so this choice changes dialogue and nothing else in the
    // code.
    co_await dlg(co, U, "Everybody starts at the bottom here. It's long days and dirty work, and no one learns your name.");
    co_await dlg(co, "TYLER", "I spent last summer up to the shoulder in a dairy herd. Is the bottom lower than that?");
    co_await dlg(co, "TYLER", "I mean it. Any job you've got, I'll take.");
    co_await dlg(co, U, "Any job. Turn sideways a second? Huh. That gives me an idea.");
  }

  // The exact wording matters later. "Your lobster, Mr. Black" is the four words the player counts
  // two lines down, it uses the name Chris's character has in the film, and both ruined takes are
  // small changes to it.
  co_await dlg(co, U, "The dinner scene is short a Second Waiter. He has one line: 'Your lobster, Mr. Black.'");
  co_await dlgA(co, "TYLER", "On camera? With Chris? What happened to the First Waiter, is he all right?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "He's bread. You're seafood. Can you remember four words?");
  co_await dlgA(co, "TYLER", "I know the Latin for every weed in Missouri! Second Waiter! Wait till Mom hears!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Go find a jacket that closes. I'll break it to Samantha.", ANIMATION_HAPPY);
}

// Sets the table for the dinner shoot and stops on the call to roll cameras, because
// outro_prim_0022_brother_2 opens with the take already running. There is no choice, no property
// write and no completion step here, so it only prepares the ground for that scene.
Task intro_prim_0022_brother_2(Context& co) {
  co_await evt(co, "Samantha corners you outside the dining room, holding the cast list by one edge.", "");
  co_await dlgA(co, "SAMANTHA", "You gave it a ~line~. I thought it was going to carry things.", ANIMATION_ANGRY);
  co_await dlg(co, U, "He is carrying something. He just mentions it on the way.");
  co_await dlgA(co, "SAMANTHA", "You. Farm. This room costs fifty dollars a second. Say it right, and say it once.", ANIMATION_ANGRY);
  co_await dlgA(co, "TYLER", "Yes, ma'am. I wasn't nervous before, but I can see now that was an oversight.", ANIMATION_SAD);
  co_await evt(co, "The doors open on candles, crystal and a roast with little paper hats on. The actors take their seats.", "");
  // The seating is fixed here because the next scene has both friends speaking in character beside
  // Chris. They are called "two of your friends" rather than named, which keeps the sentence true
  // whoever they are.
  co_await evt(co, "On either side of Chris sit two of your friends, in pinstripes you could see from the street.", "");
  co_await dlgA(co, Q2, "I'm the boss's adviser. I lean in and murmur, and somebody's warehouse burns down.", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "And I'm chief henchman, so I'm who burns it. I asked for a scar and they gave me ~two~.", ANIMATION_CHEER);
  co_await dlg(co, Q2, "That's a nice dinner roll you have there. I'd hate to see it get buttered.");
  co_await dlgA(co, Q3, "Say the word, and it's croutons.", ANIMATION_ANGRY);
  co_await dlgA(co, "SAMANTHA", "That exchange cost more than your suits. Be menacing in silence.", ANIMATION_ANGRY);
  co_await dlgA(co, Q3, "She's so much better at it than we are.", ANIMATION_SAD);
  // Worrying over the B in "lobster" plants the slip in the next scene, where the word comes out
  // as "mobster".
  co_await dlg(co, "TYLER", "Lobster. Lobster. Lob... ster. Has it always had a B in it?");
  co_await dlg(co, U, "Don't think about it, Tyler. Whatever you do, don't think about it.");
  co_await dlgA(co, U, "Quiet, everyone! Roll cameras!", ANIMATION_CHEER);
}

// Runs two spoiled takes, Tyler's retirement from acting and then the plan to try other jobs. The
// completion step comes after he quits, so the quest ends on a failure he accepts, and the
// catering-table talk afterward sets up the three visits that follow.
Task outro_prim_0022_brother_2(Context& co) {
  // The brace tokens stand where the two friends' names belong, so the names are not written into
  // the text. Keep the spelling of the tokens exact, and note that "her" refers to Zoe in both
  // sentences.
  co_await evt(co, "Zoe faces Chris down the candlelit table. {QUEST_CHAR_2_NAME} watches her hands. {QUEST_CHAR_3_NAME} watches her knife.", "");
  // Single quotes inside the string mark words spoken as part of the film. Speech without them is
  // the cast and crew talking as themselves, so the quotes carry meaning and should be kept when a
  // line is edited.
  co_await dlg(co, C, "'Eight months you've driven my car, Maria, and you've never once asked where we're going.'");
  co_await dlg(co, "ZOE", "'I know where you're going, Mr. Black. I just want to be the one who takes you.'");
  co_await dlg(co, Q2, "'She checks her mirrors like a cop, boss. It's only an observation.'");
  co_await dlgA(co, Q3, "'I could ask her about it. Out back. After the salad.'", ANIMATION_ANGRY);
  co_await evt(co, "The tension is exquisite. Into it, with a silver platter rattling, walks the Second Waiter.", "");
  // First miss: "lobster" becomes "mobster", a change of one letter, l to m. Samantha's shellfish
  // remark and the player's "One letter!" both rest on that count.
  co_await dlgA(co, "TYLER", "'Your mobster, Mr. Black.'", ANIMATION_HAPPY);
  co_await dlgA(co, "SAMANTHA", "Cut! He has mobsters. He ordered shellfish.", ANIMATION_ANGRY);
  co_await dlg(co, U, "So close, Tyler! One letter! Back to the door and go again.");
  co_await evt(co, "Take two. Tyler glides in, lowers the platter perfectly and looks his brother dead in the eye.", "");
  // Second miss: "Your lobster" becomes "You're a lobster", which sounds nearly the same but turns
  // the line into an insult. That is why the player can claim he had all the right sounds.
  co_await dlg(co, "TYLER", "'You're a lobster, Mr. Black.'");
  // Still in single quotes because Chris answers in character. Zoe's next line drops them, which
  // is how the reader knows that she has stepped out of the scene.
  co_await dlgA(co, C, "'...I've been called worse.'", ANIMATION_SURPRISED);
  co_await dlg(co, "ZOE", "Keep it. Good insult. Never saw it coming.");
  co_await dlgA(co, "SAMANTHA", "CUT! I want him off this set, {YOU}. I want him out of this area code.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "One more take. He had all the right sounds that time.", ANIMATION_SAD);
  co_await dlgA(co, "TYLER", "No, she's right. That lens looks at me and I go over like a fainting goat.", ANIMATION_SAD);
  co_await dlgA(co, "TYLER", "I'm retiring from acting, folks. Thank you for a wonderful eighteen minutes.", ANIMATION_SAD);

  // Placed between the shoot and its aftermath. The narration right after it jumps ahead in time,
  // so the break also covers the change of place to the catering table.
  co_await showQuestComplete(co);

  co_await evt(co, "The First Waiter gets promoted and nails it. Afterward, you and Chris find Tyler at the catering table, jotting something down.", "");
  co_await dlgA(co, U, "I'm sorry, Tyler. I threw you in the deep end.", ANIMATION_SAD);
  co_await dlgA(co, "TYLER", "Don't be! I hated every second. It's a real clean result. You hardly ever get those.", ANIMATION_HAPPY);
  co_await dlg(co, C, "You're not upset?");
  co_await dlg(co, "TYLER", "You can keep the acting. You're scary good, you know. I forgot you ever wet a sleeping bag.");
  co_await dlgA(co, C, "Well, now {YOU} can remember it for both of us.", ANIMATION_SAD);
  co_await dlg(co, C, "So I'll have the jet gassed up. You could be home for morning chores.");
  co_await dlgA(co, "TYLER", "Home? That was one test plot! You don't sell the farm because the rhubarb failed.", ANIMATION_SURPRISED);
  // The held breath is the clue to Tyler's real calling. In outro_prim_0022_brother_3 the "a
  // writer!" answer quotes it back to him, so this line has to survive any trimming.
  co_await dlg(co, "TYLER", "Right before I came in, that whole room was holding its breath over something made up.");
  co_await dlg(co, "TYLER", "I want to be part of whatever did that. I just don't know which part it was.");
  // Names the three fields in the order the visits appear in the scene table: editing is
  // inter_dean, stunts is inter_crash and music is inter_lisa. Adding or dropping a visit means
  // changing this promise too.
  co_await dlg(co, U, "Then let's try some more plots. I've got friends in editing, stunts and music. We'll catch them at work.");
  co_await dlgA(co, "TYLER", "Crop rotation! I'll get my coat! I'll give this one back first!", ANIMATION_CHEER);
  // Fixes Tyler's age. He was twelve when Chris left and has kept the journal for ten years since,
  // which makes him about twenty-two and agrees with the twenty-first birthday he mentions in
  // inter_dean.
  co_await dlg(co, C, "Thanks, {YOU}. He was twelve when I left. I missed most of the looking out for him.");
  // "One piece" comes back in the last scene, when Chris says he got a little extra. The stunt he
  // worries about in the next line is the zipline in inter_crash.
  co_await dlgA(co, U, "I'll bring him back in one piece.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "I'd feel better if you hadn't said 'stunts.'", ANIMATION_SAD);
}

// First visits Dean and Shae, then lets the player steer their romance through a three-way choice,
// and rejoins a common ending about Tyler and effects work. This is the one scene in the document
// that writes a game property, and each of its three branches does so.
Task inter_dean(Context& co) {
  co_await evt(co, "In the editing room, Dean is cutting the dinner scene. Shae leans over his shoulder, and he hasn't breathed in some time.", "");
  co_await dlg(co, "DEAN", "So if I trim two f-frames here, she looks more, um. You smell like oranges.");
  co_await dlg(co, "SHAE", "It's brush cleaner. It's toxic.");
  co_await dlgA(co, "DEAN", "All my favorite things are.", ANIMATION_HAPPY);
  co_await evt(co, "Shae very nearly smiles. Then she sees you and Tyler in the doorway, and stands up so fast that the chair spins.", "");
  // The keyboard taken by mistake gives Shae a reason to return. Tyler points it out before the
  // menu, Shae mentions it on the phone, and it comes back under the door at the end of the call
  // branch.
  co_await evt(co, "She collects her bag, her jacket and, by mistake, Dean's keyboard.", "");
  co_await dlgA(co, "SHAE", "I was checking the makeup. It's on. Goodbye.", ANIMATION_SURPRISED);
  co_await dlgA(co, "TYLER", "Sorry! We didn't mean to run off your girlfriend.", ANIMATION_SAD);
  co_await dlgA(co, "DEAN", "My what? No. She's Shae. She has cheekbones. I'm on my third set of eyebrows.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "How often does she come by to check the makeup?");
  co_await dlg(co, "DEAN", "Only daily. Yesterday it was a shot of a parked car. She's very thorough.");
  co_await dlgA(co, "TYLER", "Mister, I've seen prairie chickens be subtler, and they inflate. She likes you.", ANIMATION_HAPPY);
  co_await dlgA(co, "DEAN", "She's out of my league. I'm not sure it's the same sport.", ANIMATION_SAD);
  co_await dlg(co, "TYLER", "She's got to come back. She has your keyboard.");
  co_await dlg(co, "DEAN", "You know her, {YOU}. What do you think? Go ahead, I'm used to loud noises.");

  // Uses the premium menu because the third label carries a "[rings:25]" prefix. The prefix is
  // part of the label and does not shift the numbering: the three answers are 0, 1 and 2, and 2 is
  // handled by the plain else.
  const int advice = co_await showPremiumTextMenu(co, "What do you tell Dean about Shae?", "She's out of your league.|You two would be cute together.|[rings:25]Call her. Right now.");
  if (advice == 0) {
    // Written before the branch's first awaited line, so the flag is already set if the scene
    // stops partway through the talk. The values are the strings "TRUE" and "FALSE", not booleans,
    // and code that reads them has to compare text.
    setGameProperty("SHAE_DATE", "DATE_FLAG", "FALSE");
    co_await dlgA(co, "DEAN", "No, that's what I got too. It's good to have someone check your math.", ANIMATION_SAD);
    co_await dlg(co, U, "I just don't want you to get hurt. Can you let it go?");
    co_await dlgA(co, "DEAN", "Sure. It's like a lit fuse. You only have to go back in time and not light it.", ANIMATION_SAD);
    co_await dlg(co, U, "Have you thought about online dating?");
    co_await dlgA(co, "DEAN", "I tried. I listed my interests, and two men came from the government.", ANIMATION_SAD);
    co_await dlg(co, U, "Try again, and put 'chemistry.' What are you looking for in a person?");
    co_await dlgA(co, "DEAN", "I'm flexible. Sour, has cheekbones, smells of brush cleaner.", ANIMATION_SAD);
    co_await dlgA(co, U, "We may need to widen the search.", ANIMATION_SAD);
  } else if (advice == 1) {
    // Still "FALSE" although the player encourages Dean, because here he only promises to ask her
    // out. The flag follows whether a date has been agreed, not how hopeful the advice was.
    setGameProperty("SHAE_DATE", "DATE_FLAG", "FALSE");
    co_await dlgA(co, "DEAN", "Cute? Together? Like in the same frame?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "She glares at everybody, Dean. At you she just sort of looks.", ANIMATION_HAPPY);
    co_await dlg(co, "DEAN", "She did draw my eyebrows back on last week. She took an hour. It's a five-minute job.");
    co_await dlg(co, U, "So ask her out.");
    co_await dlgA(co, "DEAN", "I will. The very next time I see her. I'll stand well back and just set it off.", ANIMATION_CHEER);
    co_await dlgA(co, U, "Maybe leave the goggles here.", ANIMATION_HAPPY);
  } else {
    // The one branch that stores "TRUE". It is set before the call is played, while Shae's yes
    // comes many lines later, so any edit to the call has to keep her acceptance or the flag and
    // the story will disagree.
    setGameProperty("SHAE_DATE", "DATE_FLAG", "TRUE");
    co_await dlgA(co, "DEAN", "Now? I'd need a permit. I'd need sandbags.", ANIMATION_SURPRISED);
    co_await evt(co, "You pick his phone up off the desk. Shae is saved under 'Shae (DO NOT, YOU'LL ONLY SAY SOMETHING).'", "");
    co_await dlgA(co, U, "It's on speaker. Three, two, one.", ANIMATION_HAPPY);
    // The ring from the hall tells the player that Shae is within earshot. The slide down the wall
    // and the keyboard coming through the door both need her to be that close.
    co_await evt(co, "It rings once. So does something just around the corner, out in the hall.", "");
    // Shae is not in the room, so her side of the call goes through evt as quoted text between
    // tildes instead of through dlg under her name. Her later replies in this branch follow the
    // same pattern.
    co_await evt(co, "~'What. I know about the keyboard.'~", "");
    co_await dlgA(co, "DEAN", "Hi. It's D-Dean. From the room.", ANIMATION_SURPRISED);
    co_await evt(co, "~'I remember.'~", "");
    co_await dlg(co, "DEAN", "I was wondering if you, um. Do you eat? At night, ever?");
    co_await evt(co, "~'It's been known to happen.'~", "");
    // Dean tries to hang up after she admits to eating at night, which is not yet an invitation.
    // Moving the phone keeps the call going until he says who the evening is for.
    co_await evt(co, "Dean gives you a thumbs-up and reaches over to end the call. You move the phone.", "");
    co_await dlgA(co, U, "Keep going. Get yourself into the sentence.", ANIMATION_HAPPY);
    co_await dlg(co, "DEAN", "They're knocking down a parking garage on Friday. There's a hill you can see it from. I'd bring sandwiches.");
    co_await evt(co, "~'Who else is coming? Am I doing somebody's face?'~", "");
    co_await dlg(co, "DEAN", "No one. It's only you I w-wanted. You wouldn't have to do anything. You'd just be who it was for.");
    co_await evt(co, "The line goes quiet. From the hall comes the sound of someone sliding slowly down a wall.", "");
    co_await dlgA(co, "DEAN", "It's a dud. That's okay. You wait thirty minutes and pour water on it.", ANIMATION_SAD);
    co_await evt(co, "~'Yes, you idiot. I've checked the makeup on a parked car for you. Yes.'~", "");
    co_await dlgA(co, "DEAN", "Yes as in a d-date?", ANIMATION_SURPRISED);
    co_await evt(co, "~'It's a date. No mustard. And I'm not smiling, so don't picture it.'~", "");
    // Only this branch returns the keyboard. The ending shared by all three answers never mentions
    // it, so those lines hold true whether or not it came back.
    co_await evt(co, "Click. A moment later the keyboard slides in through the door, with a lipstick print on the space bar.", "");
    co_await dlgA(co, "DEAN", "Thank you, {YOU}. My ears are ringing, and nothing even blew up.", ANIMATION_LOVE);
    co_await dlgA(co, U, "That was all you. I only pushed the plunger.", ANIMATION_HAPPY);
  }

  // All three answers meet here. From this point the text can speak of Dean and Shae only in
  // general terms, as Tyler does when he says he liked that part better, because one path ended in
  // a date and another in giving up.
  co_await dlg(co, U, "Anyway, this is Chris's brother, Tyler. He's curious about special effects.");
  co_await dlgA(co, "DEAN", "Oh, it's thrilling. See this smoke? I change one number, and by morning we find out if it's wispier.", ANIMATION_HAPPY);
  co_await dlgA(co, "TYLER", "And if it isn't, you change the number back and run it again?", ANIMATION_SAD);
  co_await dlgA(co, "DEAN", "You've done this before!", ANIMATION_SURPRISED);
  co_await dlgA(co, "TYLER", "It's a crop simulation. That's the same progress bar. I spent my twenty-first birthday with that bar.", ANIMATION_SAD);
  co_await dlg(co, "DEAN", "Sometimes it goes backward.");
  co_await dlgA(co, "TYLER", "I know it does. I'm sorry, I liked the part about you and Shae a lot better.", ANIMATION_SAD);
  co_await dlg(co, U, "Come away from the screen, Tyler. I promise we'll find you something that fits.");

  // Reached after the last line has been awaited, so the requirement counts only when the whole
  // visit has played. It is a plain call with no co_await, and an early return added above would
  // skip it.
  markQuestScriptRequirementFinished();
}

// Tries Tyler on stunts and rules them out, with Chris along as the worried brother. It runs
// straight through without a choice and finishes by marking its requirement. It refers to neither
// of the other two visits, so the text does not depend on which of them was seen first.
Task inter_crash(Context& co) {
  co_await evt(co, "Eight stories up, a steel cable runs from the edge of the roof to a very small mattress across the street.", "");
  co_await dlgA(co, "TYLER", "I can see the ocean! Chris, I wasn't even lying!", ANIMATION_CHEER);
  co_await dlg(co, C, "That's great, Ty. See it from back here. I only came along to hold your belt.");
  co_await evt(co, "A helmet rises over the ledge. Crash is in it.", "");
  co_await dlg(co, U, "Crash, meet Tyler. He's thinking about stunts. What are you rigging?");
  co_await dlgA(co, CR, "Zipline for the police raid! It's going great! The last watermelon almost made it!", ANIMATION_CHEER);
  co_await dlgA(co, C, "Is that what that is? On the bank?", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "Melons don't hold on, buddy. They've got nothing to live for. Tyler, do you have hands?", ANIMATION_HAPPY);
  co_await dlg(co, "TYLER", "Both of them! It looks about like the hay trolley back home.");
  co_await dlgA(co, C, "You broke your collarbone on the hay trolley. I'm saying no, Ty. As your brother, I absolutely--", ANIMATION_ANGRY);
  // The jump is never described. Chris is cut off mid-sentence, and the belt he came to hold, now
  // with nobody in it, shows that Tyler has gone. The belt has to be mentioned before this, and he
  // hands it back in the final line.
  co_await evt(co, "Chris is holding a belt.", "");
  co_await dlgA(co, "TYLER", "OH, THIS IS MUCH WORSE THAN THE HAY TROLLEEEEY!", ANIMATION_SURPRISED);
  co_await evt(co, "He sails over four lanes of traffic and hits the mattress dead center. It takes him a while to climb back up the stairs.", "");
  co_await dlgA(co, CR, "AWESOME! You beat every melon! Now we just do that thirty more times, and then once on fire!", ANIMATION_CHEER);
  co_await dlgA(co, "TYLER", "No, thank you. My whole life went by, and it was mostly soybeans.", ANIMATION_SAD);
  // A step toward the journal: his thought in mid-air was how he would describe it. In
  // outro_prim_0022_brother_3 he wants to write the watermelons down while they are fresh.
  co_await dlg(co, "TYLER", "Halfway over, all I could think was how I'd describe it afterward. I don't believe I'm a stuntman.");
  co_await dlgA(co, CR, "That's okay! Somebody has to stay on the ground, or who would we wave at?", ANIMATION_HAPPY);
  // Moves Chris and the player out of Tyler's hearing. Without it, Chris would be admitting in
  // front of his brother that he hopes he gives up, and that he hid his lonely Christmases from
  // home.
  co_await evt(co, "While Crash peels Tyler's fingers off the handle, Chris draws you behind a water tank.", "");
  co_await dlgA(co, C, "Is it rotten that I'm hoping he gives up? This town's hard on folks who like everybody.", ANIMATION_SAD);
  co_await dlg(co, U, "You came through it all right.");
  co_await dlgA(co, C, "I ate Christmas dinner at a gas station three years running. I never told them that at home.", ANIMATION_SAD);
  co_await dlgA(co, "TYLER", "I can feel my legs again! I'd like to keep looking, if that's okay!", ANIMATION_HAPPY);
  co_await dlg(co, U, "We'll find your job, Tyler, I promise. Something closer to sea level.");
  co_await dlg(co, C, "Here's your belt.");

  // Marks this visit as done in the same way as inter_dean, after the closing line. The call takes
  // no argument, so nothing here says which visit is meant.
  markQuestScriptRequirementFinished();
}

// Covers the music attempt, and also delivers the flier that the second half of the chapter turns
// on. It has no choice and writes no property, but outro_prim_0022_brother_4 assumes the player
// has been through it.
Task inter_lisa(Context& co) {
  co_await evt(co, "In the campus studio, Lisa closes her eyes and leans into the theme from ~Permanent Wound~.", "");
  co_await dlgA(co, "LISA", "~Don't you stitch me, don't you save me, let me keep the hurt you gave me...~", ANIMATION_SAD);
  co_await evt(co, "Next door, a jackhammer takes the second verse.", "");
  co_await dlgA(co, "LISA", "That's take SIXTEEN! {YOU}, why are they making a building ~outside~? Don't those come finished?", ANIMATION_ANGRY);
  co_await dlg(co, U, "What are they putting up?");
  co_await dlg(co, "LISA", "I went out to scream at them, and they gave me this. I signed it, but they didn't want it back.");
  // Plants three facts used later: the new Screenwriter Dorm, the search for junior professors,
  // and Priya Singh as the person to ask. The first becomes Holly's home, and the other two lead
  // to the interview in her office.
  co_await evt(co, "The flier says: ~Coming soon, the Screenwriter Dorm! Junior professors wanted. Apply to Professor Priya Singh.~", "");
  co_await dlgA(co, "LISA", "All that noise, for people who ~type~. Wait. Who's the tall one?", ANIMATION_SURPRISED);
  co_await dlgA(co, "TYLER", "Tyler Winters, miss. That was a beautiful song, up until the pavement.", ANIMATION_HAPPY);
  co_await dlg(co, U, "He's trying out careers. Do you sing, Tyler?");
  // "Measurable effect" is left without a direction on purpose. The joke lands after he sings,
  // when the player asks which way the milk went and he answers that it went down.
  co_await dlg(co, "TYLER", "I used to sing to the herd. It had a measurable effect on the milk.");
  co_await dlgA(co, "LISA", "That's more than my last single did. Get in the booth!", ANIMATION_CHEER);
  co_await dlgA(co, "TYLER", "~DOOON'T you STIIITCH meee, DOOON'T you SAAAVE meee...~", ANIMATION_CHEER);
  co_await evt(co, "The jackhammer stops. A man in a hard hat taps on the window to ask if someone's trapped.", "");
  co_await dlgA(co, U, "Which way did the milk go, Tyler?", ANIMATION_SURPRISED);
  co_await dlgA(co, "TYLER", "Down. Quite a bit.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "That was horrible, and you did it with your whole heart. Give me your phone.", ANIMATION_HAPPY);
  co_await evt(co, "She taps in her number, adds a row of stars and tucks the phone back into his shirt pocket.", "");
  co_await dlgA(co, "TYLER", "Is that for lessons?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "No, you're hopeless. It's for dinner. I've never met a person who knows where food comes from.", ANIMATION_LOVE);
  co_await dlgA(co, "TYLER", "Well, it's, uh. It's mostly the ground.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Stop it. The ~ground~?", ANIMATION_LOVE);
  co_await dlgA(co, "TYLER", "I could show you a potato sometime.", ANIMATION_GUYFLIRT);
  co_await dlg(co, U, "Career first, you two. Come on, Tyler. There's a job out there for you, and it's a quiet one.");

  markQuestScriptRequirementFinished();
}

// Brings Tyler to his lowest point, then lets the journal show what he is good at. The choice
// changes the tone but not the result, since both answers arrive at screenwriting before the
// completion step.
Task outro_prim_0022_brother_3(Context& co) {
  co_await evt(co, "That evening at Roast Production, Tyler stares into a coffee he's too polite to ask the price of.", "");
  // The count is the waiter job plus the visits to Dean, Crash and Lisa: one and three make four.
  // It also means that this scene has to come after all three visits.
  co_await dlgA(co, "TYLER", "Four plots, and nothing came up. At some point you have to quit blaming the soil.", ANIMATION_SAD);
  co_await dlg(co, U, "I've got more friends. There's wardrobe. There's makeup. I know a bouncer.");
  co_await dlgA(co, "TYLER", "That's kind of you. But maybe Chris is the one who goes places, and I'm the one who hears about it.", ANIMATION_SAD);
  co_await dlg(co, U, "You've been here one day.");
  co_await dlg(co, "TYLER", "It's been a good one, too. Do you mind? I want to get the watermelons down while they're fresh.");
  co_await evt(co, "He opens his backpack and hauls out a journal held shut with baling twine. The table tilts.", "");
  co_await dlgA(co, U, "What is ~that~?", ANIMATION_SURPRISED);
  // The start date matters twice. It gives the ten years the player works out a few lines later,
  // and it explains the first page Chris reads at the end, about the chair still being pushed out.
  co_await dlg(co, "TYLER", "Just a page a day. I started the night Chris left, so I could catch him up. It got away from me.");
  co_await dlg(co, U, "May I? 'Samantha has a voice like the first frost. You can hear the tomatoes giving up.'");
  co_await dlgA(co, "TYLER", "It's only notes. When nothing happens, I put down what should have.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And you've done this every night for ten years. Tyler, do you know what you are?", ANIMATION_SURPRISED);

  // The labels finish the sentence begun in the prompt, hence the leading dots. Index 0 is the
  // writer answer and the else is the flirt. Neither stores anything, so the flirt has no lasting
  // effect in this code.
  const int verdict = co_await showTextMenu(co, "Tyler, you're...", "...a writer!|...exactly my type.");
  if (verdict == 0) {
    co_await dlgA(co, "TYLER", "Me? I do have some movie ideas in the back. There's a murder at a seed bank I'm fond of.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "That thing that made the whole room hold its breath? Somebody typed it. Try screenwriting!", ANIMATION_CHEER);
  } else {
    // The flirt has to close itself off, so Tyler turns the player down kindly and the talk moves
    // to screenwriting. Without that last turn, the trip to meet Holly after the if block would
    // have no cause on this path.
    co_await dlgA(co, U, "Tall, kind and secretly deep. Is there anyone waiting for you back in Missouri?", ANIMATION_HAPPY);
    co_await dlgA(co, "TYLER", "Oh! Gosh. No. But I thought you were seeing somebody.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Where did you get that?");
    co_await dlg(co, "TYLER", "You keep taking out that granola bar and sighing at it.");
    co_await dlgA(co, U, "That's about my agent. It's a different kind of heartbreak.", ANIMATION_SAD);
    co_await dlg(co, "TYLER", "Well, I'm awful flattered. But I only just got transplanted. I'd better put down roots before I date.");
    co_await dlgA(co, U, "Fair enough. Just be kind to me in the journal.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Because I have a feeling people are going to read you. Have you ever thought about screenwriting?");
  }

  // Comes once both branches have named screenwriting, so a single completion step serves either
  // answer. Putting it inside a branch would leave the other path without one.
  co_await showQuestComplete(co);

  // The journal has to come along because Tyler hands it to Chris in the final scene. This also
  // names Holly, ready for the marina.
  co_await dlgA(co, U, "Bring the journal. You're going to meet Holly Straker, the best screenwriter I know.", ANIMATION_HAPPY);
  co_await dlgA(co, "TYLER", "She wrote 'Your lobster, Mr. Black'! Oh, no. Is she the forgiving type?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "No. But she lives on a houseboat, and it's very peaceful. You'll see what writing can get you.");
  co_await dlgA(co, "TYLER", "A house ~and~ a boat!", ANIMATION_CHEER);
}

// A short arrival that ends on the missing boat and leaves the cause open. The next scene begins
// at the same spot with the cut rope, so the two read as one conversation with a break in it.
Task intro_prim_0022_brother_4(Context& co) {
  // The clouds prepare the storm that breaks at the end of the next scene and drives Holly to
  // Professor Singh's office.
  co_await evt(co, "Clouds are stacking up over the marina as you lead Tyler down the dock.", "");
  co_await dlgA(co, "TYLER", "Which one's hers? Is it the one with the slide?", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's the ~Shallow Draft~, right at the end. It's small and brown and it's... usually right there.");
  co_await evt(co, "The last slip holds a rectangle of water, slightly cleaner than the rest.", "");
  // The spider plant needs to be seen here. It marks the repossession, serves as Holly's excuse
  // for going to the interview, and is carried through to the closing lines.
  co_await evt(co, "Holly sits at the edge of it with her feet dangling, beside a laptop and one spider plant.", "");
  co_await dlgA(co, H, "Come in. Wipe your feet.", ANIMATION_SAD);
  co_await dlgA(co, U, "Holly, where's your ~house~? Last time it left, it took you with it.", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "Gone. See that speck by the breakwater? I left the kettle on.", ANIMATION_SAD);
}

// Explains the lost boat, then turns the loss into a job prospect. The completion step divides the
// two: the first half finds out what happened, and the second talks Holly into asking for work.
Task outro_prim_0022_brother_4(Context& co) {
  co_await evt(co, "You sit down next to her. A mooring rope trails in the water, neatly cut.", "");
  co_await dlgA(co, U, "Somebody stole your boat?", ANIMATION_SURPRISED);
  // Tyler's farm background lets him name the bank before Holly does, which also explains why a
  // plant was left beside her.
  co_await dlgA(co, "TYLER", "No, that's a bank. I saw it happen to the neighbors' combine. They always leave you a plant.", ANIMATION_SAD);
  co_await dlgA(co, H, "'Repossessed.' It's a good word. It sounds as if the boat got its demon back.", ANIMATION_SAD);
  co_await dlg(co, U, "But we paid you for the script!");
  // Answers the obvious objection that she was paid for the script: the money went straight to
  // back taxes. Keep this, or the repossession would contradict the payment.
  co_await dlg(co, H, "You paid me, and I paid my back taxes. I was solvent from the mailbox to the corner.");
  co_await dlgA(co, U, "Why didn't you tell me?", ANIMATION_SAD);
  co_await dlgA(co, H, "You were finally shooting my movie. I was happy. I didn't want to cut away.", ANIMATION_SAD);
  co_await dlg(co, H, "Who's the silo?");
  co_await dlg(co, U, "Chris's brother, Tyler. I brought him to hear about the, um, rewards of a writing career.");
  co_await dlgA(co, H, "Gladly. Work hard, Tyler. Never compromise. Write the best script of your generation.", ANIMATION_ANGRY);
  co_await dlgA(co, H, "And someday all of this plant could be yours.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await dlgA(co, H, "Now go away. I own a bench on your campus, and I need to see if it sleeps one.", ANIMATION_SAD);
  // Relies on the flier read out in inter_lisa. The room on campus offered two lines later is what
  // makes the job solve the housing problem as well as the money.
  co_await dlgA(co, U, "Wait. Lisa's flier! Velmora's hiring junior professors for the screenwriting program.", ANIMATION_SURPRISED);
  co_await dlg(co, H, "How sad for someone.");
  co_await dlg(co, U, "It pays every month, Holly. And it comes with a room on campus that can't be towed.");
  co_await dlgA(co, H, "I can't teach. I hate beginners. They're so pleased with their adjectives.", ANIMATION_ANGRY);
  co_await dlgA(co, "TYLER", "I'd take your class, ma'am. I'd be really, truly honored.", ANIMATION_HAPPY);
  co_await dlg(co, H, "Cut 'really.' Cut 'truly.' If you're honored, the adverbs only make me suspicious.");
  co_await dlgA(co, "TYLER", "'I'd be honored.' Oh, that's ~stronger~. It's like thinning carrots!", ANIMATION_SURPRISED);
  co_await dlg(co, H, "It's exactly like thinning... Stop that. Stop learning.");
  co_await dlgA(co, U, "That took you four seconds, and you enjoyed it. All you have to do is ask Professor Singh.", ANIMATION_HAPPY);
  // The slide and the "cautionary tale" are the reason Holly resists, and the next scene opens and
  // closes its interview on that same slide.
  co_await dlgA(co, H, "~Singh?~ No. Priya Singh once called me a cautionary tale. In a lecture. There was a slide.", ANIMATION_ANGRY);
  co_await dlg(co, U, "She tried to expel me, and now we nod in hallways.");
  co_await dlgA(co, H, "She said I'd end up brilliant, alone and sitting on a curb. I can't walk in there and be the proof.", ANIMATION_SAD);
  co_await dlg(co, "TYLER", "It's a dock, though. And there's three of us on it.");
  co_await dlg(co, H, "...That's a decent note.");
  co_await evt(co, "Thunder rolls in off the water. One fat drop lands on the laptop, and Holly stuffs it under her sweater.", "");
  co_await dlgA(co, H, "A storm. At the low point. Who is ~writing~ this?", ANIMATION_ANGRY);
  co_await dlg(co, "TYLER", "That's an inch an hour coming, with hail behind it. I do have most of a degree.");
  co_await dlg(co, U, "Professor Singh's office has a roof.");
  co_await dlgA(co, H, "Fine. I'm doing it for the plant.", ANIMATION_ANGRY);
}

// Holds the interview in the office, then moves outside to settle Tyler, Chris and Holly's new
// address. The completion step comes once the job is granted, and everything after it ties off
// threads from earlier scenes.
Task outro_prim_0022_brother_5(Context& co) {
  co_await evt(co, "Professor Singh looks up from her desk. You and Holly stand before it, draining onto the carpet.", "");
  co_await dlg(co, "PRIYA", "{YOU}. And the person with a document, now with foliage. Have you come to update my slide?");
  co_await dlg(co, U, "She's here about the junior professorship.");
  co_await dlgA(co, "PRIYA", "Ha. Forgive me. That was a laugh.", ANIMATION_HAPPY);
  co_await dlgA(co, H, "This was fun. I'll be under the pier.", ANIMATION_ANGRY);
  co_await dlg(co, "PRIYA", "The record shows four studios insulted and one producer bitten. It shows no teaching whatever.");
  co_await dlgA(co, U, "Does it show ~Permanent Wound~? Have you even read it?", ANIMATION_ANGRY);
  co_await evt(co, "She opens a drawer and takes out the revised script. There isn't a red mark on it. The last page has been cried on.", "");
  co_await dlg(co, "PRIYA", "It is exceptional. The new ending in particular. I was extremely annoyed.");
  co_await dlgA(co, H, "Could you say that again, near a notary?", ANIMATION_SURPRISED);
  // The question is a test in two steps. Holly's method comes first, finding the lie near page
  // ten, and then the follow-up about six years of refusal makes her describe herself and the
  // friend who kept visiting.
  co_await dlg(co, "PRIYA", "One question. A student comes to you in tears. His third act is dead. How does he save it?");
  co_await dlg(co, H, "He leaves it alone. Third acts only get found dead. They're murdered in the first.");
  co_await dlg(co, H, "Somewhere around page ten, he lied about what his hero wants. We go back and find the lie.");
  co_await dlg(co, "PRIYA", "And if he refuses to change a word? For, let us say, six years?");
  co_await dlgA(co, H, "Then I hope he has a friend stubborn enough to keep showing up with coffee.", ANIMATION_SAD);
  co_await evt(co, "Holly doesn't look at you. Professor Singh does, briefly, and uncaps her pen.", "");
  co_await dlg(co, "PRIYA", "That answer is correct. Introduction to Screenwriting, eight in the morning. One term, on trial.");
  co_await dlgA(co, H, "There's an eight in the ~morning~?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "She means thank you.", ANIMATION_HAPPY);
  co_await dlg(co, H, "I'd have gotten there. What about the slide?");
  // The first use of "Professor Straker" confirms the hiring, and the closing narration picks the
  // title up again. The biting remark answers the record read out earlier.
  co_await dlg(co, "PRIYA", "I shall move it to a different lecture. Bite no one, Professor Straker.");

  co_await showQuestComplete(co);

  // Tyler and Chris were kept out of the office, so Tyler can ask how it went and hear the result
  // along with the reader. The towels are needed a few lines later, when Chris reads the journal.
  co_await evt(co, "Outside, the rain has quit. Tyler is waiting on the steps with a course catalog, and Chris with an armload of towels.", "");
  co_await dlgA(co, "TYLER", "Well? Did she get it? I couldn't hear any screaming.", ANIMATION_SURPRISED);
  co_await dlg(co, H, "I have a salary and a parking space. I feel like a tagged bear.");
  co_await dlgA(co, "TYLER", "Then you've got a student! I'm enrolling first thing tomorrow!", ANIMATION_CHEER);
  co_await dlg(co, C, "Enrolling in what, Ty?");
  co_await dlg(co, "TYLER", "I'm leaving the major blank. I declared too early last time. I'd like to see what comes up.");
  co_await dlgA(co, C, "Listen, if this is about me leaving you with the farm... I know you've been sore. You've got a right.", ANIMATION_SAD);
  // "Lobster" recalls the second ruined take, where Tyler called his brother one on camera. It
  // turns that insult into affection, so it depends on the earlier wording.
  co_await dlgA(co, "TYLER", "Sore? I ~missed~ you, you big lobster. Here. I've been meaning to catch you up.", ANIMATION_SURPRISED);
  co_await evt(co, "He hands over the journal. Chris reads the first page and finds a use for one of the towels.", "");
  co_await dlgA(co, C, "'Day one. Nothing to report. Your chair is still pushed out.'", ANIMATION_SAD);
  co_await dlg(co, H, "No adverbs. He can sit in front.");
  co_await dlgA(co, C, "You stay as long as you like, Ty. Study anything. I'll square it with Mom.", ANIMATION_HAPPY);
  co_await dlg(co, "TYLER", "Would you? And ask her to quit calling the vet.");
  co_await dlgA(co, C, "Thanks, {YOU}. You said one piece, and I think I got back a little extra.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "He did the hard part. All I did was drop him off a building.", ANIMATION_HAPPY);
  co_await dlg(co, H, "I hate to interrupt a scene that's working, but where do I live?");
  // Points back to the building noise in inter_lisa. The dorm is still unfinished, which is why
  // the closing narration can promise more about moving Holly in.
  co_await dlg(co, U, "The new Screenwriter Dorm. Follow the jackhammer. It's almost finished.");
  co_await dlgA(co, H, "Define 'almost.'", ANIMATION_ANGRY);
  co_await dlg(co, U, "It has most of its sides.");
  co_await dlg(co, H, "So did the boat. Tyler, bring the plant.");
  // Ends on a question and not a fact: nothing in this scene adds Holly to the Entourage or sets a
  // property for it. The text should stay a teaser unless code is added to do so.
  co_await evt(co, "Holly Straker is coming to campus! Could the town's prickliest writer be about to join your Entourage?", "");
  co_await evt(co, "Keep playing to help Professor Straker move in!", "");
}

}  // namespace

// The one function here that other files can call, since the scenes sit in an unnamed namespace.
// It gathers them in a table, registers that table and then runs it.
void load() {
  // Entries follow the order of the story, with the three visits between the dinner and the coffee
  // shop. A new scene has to be listed here as well as written above, because the table is the
  // only place that refers to these functions.
  const SceneTable table = {
      QAN_SCENE(outro_prim_0022_brother_1),
      QAN_SCENE(intro_prim_0022_brother_2),
      QAN_SCENE(outro_prim_0022_brother_2),
      QAN_SCENE(inter_dean),
      QAN_SCENE(inter_crash),
      QAN_SCENE(inter_lisa),
      QAN_SCENE(outro_prim_0022_brother_3),
      QAN_SCENE(intro_prim_0022_brother_4),
      QAN_SCENE(outro_prim_0022_brother_4),
      QAN_SCENE(outro_prim_0022_brother_5),
  };
  // Registration comes before the run, and both calls get the same table, so what is run is what
  // was registered. The table is a local, and its own lifetime ends when load returns.
  registerScenes(table);
  runScene(table);
}

}  // namespace scenes::prim_0022_brother
