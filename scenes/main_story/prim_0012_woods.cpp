// Chapter 12. BIANCA insults her own cast to the press, so CRASH strands them all in the mountains until they get along.
// DEAN finishes the film.

#include "scenes/common.h"

namespace scenes::prim_0012_woods {
namespace {

using namespace qan;

// Each call is co_awaited, so one line resolves before the next starts, and statement order is
// playing order. Without its co_await, the scene would no longer wait for that line. The Context
// is taken by reference and the coroutine frame stores just that reference, so the object must
// outlive the scene across each suspension. The scene has no explicit co_return and ends by
// running off the closing brace.
Task outro_prim_0012_woods_1(Context& co) {
  // The gas lamp needs to be in Crash's hands here, because outro_prim_0012_woods_7 gives it a
  // screen credit that the whole row stands up for.
  co_await evt(co, "You lead Crash across campus with your hands over his eyes. He's carrying the gas lamp, and he keeps trying to run.", "");
  co_await dlg(co, U, "Stop here. And... look. The Velmora U Stunt Dorm.");
  co_await dlgA(co, CR, "The front door's on the THIRD FLOOR! You remembered! Lamp, look, we're home!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "The lawn's a mattress, and the windows are sugar. There's a closet full of spares.", ANIMATION_HAPPY);
  co_await dlg(co, E, "There are also stairs. The insurance people asked me to mention them.");
  co_await dlgA(co, CR, "I've been thrown out of so many buildings. I never had one that wanted me back after.", ANIMATION_SAD);
  co_await dlgA(co, CR, "Okay! Make me a student! Who do I have to jump over?", ANIMATION_CHEER);

  // Splits the scene in two. The lines above wrap up the quest just played, and the lines below
  // set up the next one, here through the gold envelope. The outro scenes in this file each make
  // this call once and the intro scenes make none, so moving a line across it turns a wrap-up into
  // a lead-in or the reverse.
  co_await showQuestComplete(co);

  co_await evt(co, "Bianca is blocking the steps of the Admissions Office, holding a gold envelope by one corner.", "");
  co_await dlgA(co, B, "Daddy is throwing a wrap party for ~Clash at Sunset~. I've been told to say that I'd love you to come.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Go ahead, then.");
  // The plastic comes back as money: in outro_prim_0013_sundance_5 it is one of the party costs
  // charged against the film, so the two lines should stay in step.
  co_await dlgA(co, B, "I would. Love you. To come. Bring your little friends. We're putting down plastic.", ANIMATION_ANGRY);
  co_await evt(co, "You take the envelope. It's a while before she lets go of her end.", "");
  co_await dlgA(co, CR, "Awesome! I've always wanted to see your house from under the roof!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "We'll be there. Since it means so much to you.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "You were supposed to be ~busy~! Any decent person would have been busy!", ANIMATION_ANGRY);
  co_await evt(co, "She stalks away. You steer Crash inside to enroll, past a very tempting banister.", "");
}

Task outro_prim_0012_woods_2(Context& co) {
  // Plants the ID card and its blurred picture. The driver teases Crash about the card in
  // intro_prim_0012_woods_4, it lies among the emptied pockets in outro_prim_0012_woods_4, it
  // flips trout in outro_prim_0012_woods_6, and the blur is matched to his film shot in
  // outro_prim_0012_woods_7. Cutting this line leaves those without a source.
  co_await dlgA(co, CR, "I got a student ID! I fell off the stool during the picture, so that blur is me!", ANIMATION_CHEER);
  co_await dlgA(co, CR, "Thanks, {YOU}. I'm gonna use this card every single day. For everything.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Welcome to Velmora, Crash. Your first assignment is the wrap party.", ANIMATION_HAPPY);
  co_await dlg(co, E, "At Anders's mansion, wall to wall with big names. Anyone you land on could end our careers.");
  co_await dlg(co, CR, "Got it. Aim for the gaps.");

  co_await showQuestComplete(co);

  co_await evt(co, "That evening the cast and crew gather at the curb in two clumps, a bus length apart.", "");
  // This speaker is passed as a string literal. A misspelled literal still compiles and goes to
  // dlgA as written, while a misspelled speaker constant stops the build, so check literals by eye
  // when adding lines.
  co_await dlgA(co, "JENNI", "Love the sling, Addison. Is that what they mean by a supporting role? #WrapParty", ANIMATION_ANGRY);
  // The fallen tree explains the sling, and the injury has to hold through the chapter. Addison
  // picks at the sling in outro_prim_0012_woods_3, hikes with one good arm in
  // outro_prim_0012_woods_4, and offers her good hand at the cliff in outro_prim_0012_woods_6.
  co_await dlgA(co, B, "Be nice, Jenni. That tree is the only thing that's fallen for her in years.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "At least the tree knew when to come in, Bianca. And it was less wooden.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Focus! For three hours, we are people who enjoyed making a movie together.", ANIMATION_ANGRY);
  co_await dlg(co, "LISA", "Can we fight in the car? I've been standing on a ~sidewalk~ this whole time.");
  // Takes Dean out of the party and the trip. He has no line again until the end of
  // outro_prim_0012_woods_6, when the work he stays behind for here is finished, and his absence
  // keeps the passenger count in intro_prim_0012_woods_4 right.
  co_await dlg(co, "DEAN", "You all go ahead. I've got eighty explosions to finish, and one of them looks sarcastic.");
  co_await dlgA(co, "SHAE", "You're not coming? Great. I did both eyes for nothing.", ANIMATION_SAD);
  co_await dlgA(co, "DEAN", "They're, um. They're both very... You got them on really even.", ANIMATION_SURPRISED);
  co_await dlgA(co, "SHAE", "Ugh. And that's going to be the high point of my night.", ANIMATION_SAD);
}

// The damage builds in a fixed order. May's questions draw insults from Bianca about Addison, then
// the player, then Lisa, and Anders steps in only once all three have been said to a reporter. The
// trip he orders after the quest break is his answer to that, so the insults have to come first.
Task outro_prim_0012_woods_3(Context& co) {
  co_await evt(co, "Anders's beach mansion has three pools, all with a view of the ocean he doesn't use.", "");
  co_await dlgA(co, A, "Half these people stopped returning my calls on the same afternoon. They look so well.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "The other half keep telling me how big I've gotten.", ANIMATION_SAD);
  co_await dlgA(co, B, "Overwhelmed? Poor things. Go stand by the caterers until you feel at home.", ANIMATION_HAPPY);
  co_await dlgA(co, "JENNI", "Somebody already handed Addison a coat. #CareerMove", ANIMATION_HAPPY);
  co_await evt(co, "A hedge parts. Out comes a microphone, followed by the woman holding it.", "");
  co_await dlgA(co, "MAY", "May Gordon, Blabberazzi! Bianca, what's it like working with disgraced former actress Addison Tolliver?", ANIMATION_HAPPY);
  co_await dlg(co, E, "'No comment,' Bianca. Two words. You've memorized almost that many before.");
  co_await dlgA(co, "MAY", "So you're afraid of her? Can I put 'upstaged'?", ANIMATION_HAPPY);
  // Addison quotes the words 'washed-up charity case' in outro_prim_0012_woods_5 as what her
  // mother will read over breakfast. Change the wording in both places or the quotation stops
  // matching.
  co_await dlgA(co, B, "By ~Addison~? She's a washed-up charity case. We only keep her around to hem things.", ANIMATION_ANGRY);
  co_await evt(co, "Addison finds a loose thread on her sling and gives it her whole attention.", "");
  co_await dlgA(co, U, "That's enough. Take it back.", ANIMATION_ANGRY);
  // The bath insult is recalled twice, by Bianca in the hand-holding branch of
  // outro_prim_0012_woods_6 and by May in intro_prim_0013_sundance_2. It can be, because no menu
  // stands in front of this line, so it is spoken on each run of the scene.
  co_await dlgA(co, B, "And this one's a fraud on probation who couldn't run a bath, let alone a set!", ANIMATION_ANGRY);
  co_await dlgA(co, "MAY", "Gorgeous. Anything for Lisa? I have room at the bottom.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "She peaked as seafood.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Somebody hold my earrings! Somebody whose job that is!", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "Ms. Gordon. I don't recall inviting you, and I pay two very large men to share my recollections.", ANIMATION_ANGRY);
  co_await evt(co, "The two men carry May off by the elbows. She types the whole way.", "");
  co_await dlgA(co, "ANDERS", "I mean to show this picture at Timberlight. Festivals do not invite food fights.", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "One scandal, and I own the most expensive home movie ever made.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "But Daddy, she asked me a question!", ANIMATION_SAD);
  co_await dlgA(co, "ANDERS", "Your sister has been asked ten thousand questions. She has yet to answer one.", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "I keep waiting to see a little of her in you, Bianca. It has been a costly wait.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await dlgA(co, "ANDERS", "You will all leave town tomorrow, together, and you will come back fond of each other.", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "Ooh! I'll plan it! I know a place that's really hard to leave!", ANIMATION_CHEER);
  co_await dlgA(co, "ANDERS", "The one in the helmet is in charge. Now excuse me. A nine-hundred-dollar cognac is getting warm.", ANIMATION_ANGRY);
  co_await evt(co, "He turns his back and is absorbed by the party.", "");
  co_await dlgA(co, B, "I am not going on vacation with the ~staff~!", ANIMATION_ANGRY);
  co_await dlg(co, U, "Then go tell him so. We'll wait.");
  co_await dlgA(co, CR, "She's not moving! That's a yes! {YOU}, find us a driver with a really big car.", ANIMATION_HAPPY);
}

// Strands the group one loss at a time: the car, then the luggage, then the phone signal. The
// order carries the joke and the plot, since Crash sends the driver away with a promise to call,
// and only after the car is gone does Shae ask what they would call with.
Task intro_prim_0012_woods_4(Context& co) {
  // Eight is the group without Crash and the driver: the player, Ethan, Addison, Bianca, Lisa,
  // Jenni, Lance and Shae. Adding or dropping a traveler means changing this number and the jump
  // order in outro_prim_0012_woods_6. The driver appears as a token, so the sentence must read
  // well with whatever name is put in.
  co_await evt(co, "The next day, {QUEST_CHAR_1_NAME} hauls Crash and eight sulking passengers up a mountain. The pines get thicker and the road gets thinner.", "");
  co_await dlg(co, Q1, "Three hours without a word back there. I've never had such well-behaved enemies.");
  co_await dlg(co, B, "Wake me at the spa.");
  co_await dlgA(co, CR, "Stop the car! This is it! Everybody out!", ANIMATION_CHEER);
  co_await dlgA(co, Q1, "Here? Crash, the map's just showing green.", ANIMATION_SURPRISED);
  co_await evt(co, "You all climb out. There's a tree. Behind it, there are the rest of them.", "");
  co_await dlg(co, "LISA", "Is the hotel underground? I've heard about those.");
  co_await dlgA(co, CR, "Go on home, {QUEST_CHAR_1_NAME}! I'll call when we need picking up.", ANIMATION_HAPPY);
  co_await dlg(co, Q1, "Well, you're the one with the student ID. Have fun bonding!");
  co_await evt(co, "The car rounds a bend and is gone. So, it dawns on you, is the luggage.", "");
  co_await dlg(co, "SHAE", "Quick question. Call with what? There's no signal.");
  co_await dlgA(co, "JENNI", "That's not funny, Shae. Shae? Where are my bars? #Hello #HELLO", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Crash, did you know there was no signal up here?");
  co_await dlgA(co, CR, "Know it? It took me all night to find a spot this good!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I'm wearing suede.", ANIMATION_SAD);
  co_await dlgA(co, CR, "Not for long! Start hiking, everybody!", ANIMATION_CHEER);
}

Task outro_prim_0012_woods_4(Context& co) {
  co_await dlgA(co, B, "This is kidnapping! Daddy will have this entire forest fired!", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Yeah! And it's Saturday! Saturday is ~arms~!", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "Relax! The nearest signal's only a day's walk. Two, if it's the other way.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Two days of hiking, with this group. That sounds...");

  // The choices are one string divided by the bar character, and the returned index counts from 0
  // in that order, so reordering the text means changing the test below. The prompt repeats the
  // sentence left hanging one line earlier, and both choices open with dots to finish it. For
  // example, '...kind of fun, actually!' gives 0 and leads to the spiderwebs, while the slow death
  // gives 1 and falls to the else.
  const int outlook = co_await showTextMenu(co, "Two days of hiking sounds...", "...kind of fun, actually!|...like a slow death with scenery.");
  if (outlook == 0) {
    co_await dlgA(co, CR, "That's the spirit! You get to go in front and find the spiderwebs!", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, CR, "Aw, where's everybody's sense of adventure? Was it in the luggage?", ANIMATION_SAD);
  }

  // Both answers rejoin here. The index sits in a local that nothing further down reads, so the
  // rest of the scene has to suit a cheerful reply and a gloomy one alike.
  co_await dlgA(co, A, "Crash, I have one good arm, and these are sitting shoes. They've never even met a hill.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Something just bit me! It didn't even ask for a picture first!", ANIMATION_ANGRY);
  co_await evt(co, "Thunder cracks over the ridge. The rain comes down all at once, as if it had been waiting for the car to leave.", "");
  co_await dlgA(co, "LISA", "No! I had it in writing that I'd never be this wet again!", ANIMATION_SURPRISED);
  co_await dlgA(co, "SHAE", "Bianca, look down! Look ~down~! That face took me two hours!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LANCE", "My hair's getting shorter!", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "Now we're roughing it! Listen to us, all screaming about the same thing!", ANIMATION_CHEER);
  co_await dlgA(co, B, "When the bears come, I am going to point at you.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  // The storm has to be over with some sun left, because the fire is lit by focusing sunlight with
  // Lance's compact. Ending this scene at night would leave outro_prim_0012_woods_5 with no way to
  // start it.
  co_await evt(co, "The storm rolls off and leaves you in a clearing, dripping, with one hour of sun to spare.", "");
  co_await dlg(co, CR, "We need a fire. Everybody turn out your pockets!");
  // The haul must contain the compact and nothing dry. The first supplies the flame, and the
  // second is the gap that the envelope fills a few lines later.
  co_await evt(co, "The haul comes to five lip glosses, a wad of wet business cards, a student ID and a silver compact.", "");
  co_await dlgA(co, "LANCE", "Careful, that's mine! It's the magnifying kind. I check on my pores.", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "Lance, you genius! We can aim the sun with this! Now we just need something dry.", ANIMATION_CHEER);
  co_await dlg(co, "SHAE", "There's nothing dry for ten miles. I can hear my socks.");
  // The tight wax seal is why these bills are still dry after a downpour that soaked everything
  // else. outro_prim_0012_woods_5 burns the stack and calls it the last envelope, so the story
  // can't fall back on this money afterwards.
  co_await evt(co, "You feel something in your inside pocket: a thick envelope of Cash, sealed tight with silver wax.", "");
  co_await dlgA(co, E, "{YOU}, no. Look at me. Hypothermia is temporary.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Lisa's turning blue, Ethan. Here. Start with the small bills.", ANIMATION_SAD);
  // Sets the agent's rate. It returns in outro_prim_0013_sundance_5, where ten percent of a
  // one-dollar check makes the ten cents he is owed.
  co_await dlgA(co, E, "At least let me hold my ten percent while it goes.", ANIMATION_SAD);
}

Task outro_prim_0012_woods_5(Context& co) {
  co_await evt(co, "A dot of sunlight trembles on a twenty. It browns, it smokes, and up goes the whole stack.", "");
  co_await dlgA(co, CR, "Money to burn! I always wondered what that was for!", ANIMATION_CHEER);
  co_await dlg(co, U, "That was the last envelope, too. My benefactor hasn't written in a while.");
  co_await dlg(co, "LISA", "Isn't that good? Those letters are creepy.");
  co_await dlgA(co, U, "It's like a spider. I was happier when I could see it.", ANIMATION_SAD);
  co_await dlgA(co, CR, "Shelter time! Ethan, Lance, you're on branches. Everybody else, feed the fire.", ANIMATION_HAPPY);
  co_await dlg(co, E, "I see myself as more the person who introduces the branches to each other.");
  // Sends Ethan and Lance out of earshot before the talk about parents. Neither speaks again until
  // after the quest break, when the lean-to they were gathering branches for is standing, so a
  // line for either of them in between would contradict this event.
  co_await evt(co, "Lance picks him up and takes him along. The rest of you huddle in, poking sticks at the flames as the light goes.", "");
  co_await dlg(co, B, "Well, there's one nice thing about dying here. Daddy can't watch me do it wrong.");
  co_await dlg(co, U, "He's really that bad?");
  co_await dlgA(co, B, "He gets a report every morning. What I wore, what I ate, who I stood next to.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "He sent notes on my fifth birthday party. You can't imagine having a parent ~there~ all the time.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "I imagine it a lot.", ANIMATION_SAD);
  co_await dlg(co, B, "What's that supposed to mean?");
  co_await dlgA(co, A, "I'd love it if my parents could be around. My mom's sick, Bianca. She doesn't get out of bed much now.", ANIMATION_SAD);
  co_await dlgA(co, A, "She thinks my career's going great. Since I told her about the movie, she checks for news every morning.", ANIMATION_SAD);
  co_await dlgA(co, A, "So when May's story goes up, she'll get 'washed-up charity case' with her breakfast.", ANIMATION_SAD);
  co_await evt(co, "A log settles. Jenni turns her dead phone face down on her knee.", "");
  co_await dlgA(co, B, "Your mom? But she was fine. She used to cut my sandwiches into stars.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "She still asks about you.", ANIMATION_SAD);
  // The word is cut at 'sor' so that it can end in two ways. One more syllable would make it
  // 'sorry', as the next line points out, but Bianca turns it into 'sore' instead. Cutting it
  // earlier or later would break both replies.
  co_await dlgA(co, B, "I didn't know. If I'd known, I wouldn't have... Addison, I'm sor...", ANIMATION_SAD);
  co_await dlg(co, U, "Keep going. There's only one more syllable.");
  co_await dlgA(co, B, "Sore. I'm ~sore~. From the hiking. And people should announce these things!", ANIMATION_ANGRY);
  co_await dlg(co, A, "Yeah. I'm sore too.");
  // Bianca never finishes her apology aloud, and moving over to give up the smokeless side takes
  // its place. Keep this event if the dialogue above is shortened.
  co_await evt(co, "Bianca glares at the fire. A minute later, still glaring, she shifts over so Addison can have the side without the smoke.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "By dark there's a lean-to under the pines. It mostly leans.", "");
  co_await dlgA(co, E, "I built that. With these. Is this a blister? Is this what they look like?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LANCE", "I sewed the ferns together so we'd have a ceiling! It's a blanket stitch.", ANIMATION_HAPPY);
  co_await dlgA(co, "SHAE", "I'm taking the end. Anyone who cuddles me wakes up with no eyebrows.", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "Night, everybody! If something licks you, hold still and let it finish!", ANIMATION_HAPPY);
}

// Gets the group from the camp to the road by way of the cliff. Before the menu, the cast jumps
// one after another until just the people needed for Bianca's choice are left; after it, both
// branches end in the pool, and the walk up to the road is shared.
Task outro_prim_0012_woods_6(Context& co) {
  co_await evt(co, "You wake to birdsong and sizzling. Crash is crouched over a hot rock, flipping trout with his student ID.", "");
  co_await dlgA(co, CR, "Breakfast! I fell in the creek, and these were in my shirt!", ANIMATION_HAPPY);
  co_await dlg(co, E, "I don't eat anywhere that doesn't take reservations. I'll have one bite, as a courtesy.");
  co_await dlgA(co, E, "Oh, no. It's magnificent. And look at that sunrise. Who owns all this? Are they happy with their agent?", ANIMATION_LOVE);
  co_await evt(co, "You follow the creek all morning, until it walks off a cliff.", "");
  co_await evt(co, "Far below, the waterfall pounds into a deep green pool. Just past it, through the trees, runs a strip of asphalt.", "");
  co_await dlgA(co, "JENNI", "A road! Roads have signal! #IWantToLive", ANIMATION_CHEER);
  co_await dlg(co, U, "How do we get down?");
  co_await dlgA(co, CR, "It's seven hours around, or two seconds straight ahead!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You want us to ~jump~?", ANIMATION_SURPRISED);
  co_await dlg(co, CR, "It's super deep. I tested it five times when I picked the spot. I'd never guess with you guys.");
  co_await dlgA(co, CR, "Feet first, arms in, and yell something you believe in! WATERFAAALLS!", ANIMATION_CHEER);
  co_await evt(co, "There's a long silence, a small splash, and a tiny, distant 'Awesome!'", "");
  co_await dlgA(co, "LANCE", "That was amazing! Me next! CONDITIONERRR!", ANIMATION_CHEER);
  co_await dlg(co, "SHAE", "Seven more hours with you people, or a cliff. Bye.");
  co_await evt(co, "Shae steps off with her arms folded. Jenni follows, holding her phone overhead in case there's a bar on the way down.", "");
  co_await dlgA(co, E, "Well, the suede's already dead. RESIDUAAALS!", ANIMATION_CHEER);
  // Keeps the head count straight. Crash, Lance, Shae, Jenni and Ethan have gone over, which is
  // five of nine, and the four named here remain. Both branches below move exactly these four, so
  // nobody else may be left at the top.
  co_await evt(co, "That leaves you, Lisa and Addison at the edge, and Bianca a good way back from it, holding a tree.", "");
  co_await dlg(co, "LISA", "Come on, Bianca. It's only water. You just hold your breath and resent it.");
  co_await dlg(co, B, "You go ahead. I've decided to live here.");
  // Addison works out the fear from two old habits, the bottom bunk and the skipped Ferris wheel.
  // This comes before the confession, so Bianca is found out and does not volunteer it.
  co_await dlgA(co, A, "Wait. You always took the bottom bunk. And you sat out the Ferris wheel because it was 'tacky.'", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "I'm afraid of heights, all right? Go on, laugh! I get dizzy in ~platforms~!", ANIMATION_ANGRY);
  co_await dlg(co, U, "Nobody's laughing.");
  co_await dlgA(co, B, "Daddy took us to the high dive once. My sister did a swan. I had to be carried down the ladder.", ANIMATION_SAD);
  co_await dlgA(co, B, "He didn't talk to me the whole way home.", ANIMATION_SAD);
  co_await dlg(co, A, "He's not here, Bianca. It's just us, and we already think the worst of you.");
  co_await dlgA(co, B, "That does help. I'll come as far as the edge. Only to look.", ANIMATION_SAD);
  co_await evt(co, "She shuffles up to the brink and freezes, knees knocking. You step toward her.", "");

  // Index 0 is the offered hand, and anything else runs the shove. The branches differ in how
  // Bianca feels about it but not in where people end up: either way she, Addison, Lisa and the
  // player are off the cliff and in the water, which the shared lines about steaming on the road
  // depend on.
  const int approach = co_await showTextMenu(co, "Bianca can't move.", "Offer your hand and jump together.|Give her a shove.");
  if (approach == 0) {
    co_await dlg(co, U, "Take my hand. We all go, or we all walk around.");
    co_await dlgA(co, B, "You'd walk? For me? After I said you couldn't run a bath?", ANIMATION_SURPRISED);
    co_await evt(co, "She grabs on hard enough to rearrange your knuckles. Addison gives Bianca her good hand, and Lisa takes your spare.", "");
    co_await dlgA(co, "LISA", "One!", ANIMATION_CHEER);
    co_await dlgA(co, A, "Two!", ANIMATION_CHEER);
    co_await dlgA(co, U, "Three!", ANIMATION_CHEER);
    co_await evt(co, "Four of you leave the cliff. One of you can be heard in the next county. Then everything is cold and green.", "");
    co_await dlgA(co, B, "I'm alive. I'm ~alive~! Did you see me? I was practically a swan!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "You were certainly as loud as one.", ANIMATION_HAPPY);
    co_await dlgA(co, B, "Thank you, {YOU}.", ANIMATION_HAPPY);
    co_await dlg(co, B, "That expires when I'm dry.");
  } else {
    co_await dlgA(co, U, "Bianca, look! Is that a photographer down there?", ANIMATION_SURPRISED);
    co_await evt(co, "She leans out to give him her good side. It only takes one finger.", "");
    co_await evt(co, "You, Lisa and Addison leap after her and follow the shriek all the way down.", "");
    co_await dlgA(co, B, "You ~pushed~ me! Off a ~mountain~! There wasn't even a photographer!", ANIMATION_ANGRY);
    co_await dlg(co, U, "And where are you now?");
    co_await dlg(co, B, "In the water. Which I'd never have managed on my own. Fine. It was an efficient assault.");
  }

  // Undoes the lost signal from intro_prim_0012_woods_4. One bar is enough for Crash to keep his
  // promise to call the driver, and without it the group would have no ride back to campus.
  co_await evt(co, "Up on the road, Crash shakes a minnow out of his phone, finds one bar and calls your driver. You all steam in the sun.", "");
  co_await dlgA(co, A, "I'm wearing a fern and I've never been so tired, and I think I sort of had a nice time?", ANIMATION_HAPPY);
  co_await dlg(co, B, "I've had worse weekends on yachts. If you repeat that, I was concussed.");
  co_await dlgA(co, CR, "Ride's here! Aw, look. You're all standing in one clump!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "You squelch back onto campus at dusk. Dean is wandering the quad with a flashlight.", "");
  co_await dlgA(co, "DEAN", "There you are. I've been looking since yesterday. I was about to send up something large.", ANIMATION_SURPRISED);
  co_await dlg(co, "SHAE", "Don't look at me. I have moss.");
  co_await dlgA(co, "DEAN", "It, um, brings out your... I finished the movie. That's what I came to say. The final cut.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It's done? ~Done~ done?", ANIMATION_SURPRISED);
}

// Picks up at the moment outro_prim_0012_woods_6 stops, with the group back on campus and the film
// finished. It has to talk tired people into a screening, because outro_prim_0012_woods_7 opens
// with them already filing into the theater.
Task intro_prim_0012_woods_7(Context& co) {
  co_await evt(co, "Dean reaches into his shirt pocket and holds up a flash drive shaped like a stick of dynamite.", "");
  co_await dlg(co, "DEAN", "~Clash at Sunset~, all of it. At least, I'm fairly sure this is the flash drive.");
  co_await dlgA(co, "LISA", "Yay. Can we be thrilled tomorrow? I miss beds.", ANIMATION_SAD);
  co_await dlg(co, E, "Seconded. I believe something is nesting in my cuff.");
  co_await dlgA(co, U, "Bring it along, it can have a seat. We made a movie, and we're watching it right now!", ANIMATION_CHEER);
}

Task outro_prim_0012_woods_7(Context& co) {
  co_await evt(co, "You file into the campus theater and fill a single row, trailing pine needles.", "");
  co_await dlg(co, "DEAN", "Here we go. If you smell smoke, it's probably just very good editing.");
  // From here, lines from the film and lines from the audience share the same speaker names.
  // Lisa's next line and Addison's after the drums belong to their roles, and only the events in
  // front of them show that. Keep each event directly ahead of its film line.
  co_await evt(co, "The screen blazes. A red sun sinks over a wrecked city, and Lisa climbs out of the rubble.", "");
  co_await dlgA(co, "LISA", "They took the water and they took the lights, Vesper. They don't get to take you.", ANIMATION_ANGRY);
  co_await evt(co, "Drums. A wall of flame parts, and Addison strides through it in a crown of spark plugs.", "");
  co_await dlgA(co, A, "Kneel, little travelers! All who enter my city must be warmly received!", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "There's me! That blur! It's just like my ID!", ANIMATION_CHEER);
  co_await dlgA(co, U, "It's good. I was so busy keeping it alive, I never noticed it getting good.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Every one of you is wonderful in this. And I say that as someone who can smell you.", ANIMATION_HAPPY);

  // Picks one line of praise to suit the player's character type. A movie star sees her own face
  // on the screen, a fashionista hears about the costumes, and the else takes any other type with
  // a line about directing. A new CharacterType would therefore be praised as a director until it
  // gets a branch of its own.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await evt(co, "A steel door crashes open, and there's your own face, twenty feet high and streaked with soot.", "");
    co_await dlgA(co, U, "The sun goes down in an hour. Tell your mutants they're going down first!", ANIMATION_ANGRY);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await evt(co, "The camera pushes in on the mutant horde, every rag and rivet just where you put it.", "");
    co_await dlgA(co, A, "Oh, {YOU}, your costumes! He has three arms and every sleeve hangs perfectly!", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, E, "They're wonderful because somebody told them where to stand. That's directing, client.", ANIMATION_HAPPY);
  }

  co_await evt(co, "Then comes Bianca's android, alone above a ruined black ocean, the last light sliding over her steel cheek.", "");
  co_await dlgA(co, B, "Oh. I look like I'm ~thinking~ something. Dean, can I get that as a poster?", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The credits roll. The row cheers every name, and stands up for 'Gas Lamp, as Itself.'", "");
  co_await dlgA(co, A, "That's my name! Under ~Cast~! Somebody take a picture for my mom!", ANIMATION_CHEER);
  co_await dlgA(co, E, "Project two is in the can, and it's going to earn. Next campfire, we burn hundreds.", ANIMATION_HAPPY);
  co_await evt(co, "From the dark at the back of the theater comes one slow clap. In its own time, another.", "");
  co_await dlgA(co, B, "Daddy! How long have you been there? I wasn't sitting with them. They're sitting with me.", ANIMATION_SURPRISED);
  co_await dlgA(co, "ANDERS", "Well done, {YOU}. I paid for a toy for my daughter, and you have gone and delivered an asset.", ANIMATION_HAPPY);
  // Pays off the warning in outro_prim_0012_woods_3, where Anders feared that a scandal would cost
  // him this festival. The acceptance is what carries the cast into the next chapter.
  co_await dlg(co, "ANDERS", "I took the liberty of sending it to some friends. ~Clash at Sunset~ has been accepted at Timberlight.");
  co_await dlgA(co, U, "The film festival? ~The~ Timberlight?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ANDERS", "Pack warmly. I do hope you all like mountains.", ANIMATION_HAPPY);
  co_await evt(co, "Eight people groan in perfect harmony. Against all odds, your cast and crew are getting along.", "");
  co_await evt(co, "Keep playing to take ~Clash at Sunset~ to the Timberlight Film Festival!", "");
}

}  // namespace

// Hands the nine scenes to registerScenes. The coroutines sit in an unnamed namespace and so have
// internal linkage, which means other source files can't name them and this list is their way out.
// A new scene has to be added here as well as written above. load itself is outside the unnamed
// namespace, and the chapter's own namespace keeps it apart from the load in the next chapter.
void load() {
  registerScenes({
      QAN_SCENE(outro_prim_0012_woods_1),
      QAN_SCENE(outro_prim_0012_woods_2),
      QAN_SCENE(outro_prim_0012_woods_3),
      QAN_SCENE(intro_prim_0012_woods_4),
      QAN_SCENE(outro_prim_0012_woods_4),
      QAN_SCENE(outro_prim_0012_woods_5),
      QAN_SCENE(outro_prim_0012_woods_6),
      QAN_SCENE(intro_prim_0012_woods_7),
      QAN_SCENE(outro_prim_0012_woods_7),
  });
  // Runs after registerScenes has returned, so whatever it does happens with this chapter's list
  // already handed over.
  runOpt();
}

}  // namespace scenes::prim_0012_woods
