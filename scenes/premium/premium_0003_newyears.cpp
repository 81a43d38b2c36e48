// A New Year's special. LISA's dancers miss the flight to Times Square, so the friends fill in, by way of a police car.

#include "scenes/common.h"

namespace scenes::premium_0003_newyears {
namespace {

using namespace qan;

// A straight run with no menu that plants what later scenes pay off: Lisa has no dancers, the
// friends agree to fill in, and the other celebrities turn up at the airport. The Context arrives
// by reference, and a coroutine keeps just that reference while it is suspended, so the object has
// to outlive the running scene. Each story call is awaited, so the scene moves on to the next line
// only after the current one completes.
Task inter_preview(Context& co) {
  co_await evt(co, "It's the day before New Year's Eve. You and your friends see Lisa off at the airport, each hauling one of her suitcases.", "");
  co_await dlgA(co, "LISA", "Times Square! On New Year's Eve! A million people, and they physically can't leave!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "It's my biggest show ever, and they booked me because of the video you guys made. So this is your fault.", ANIMATION_HAPPY);
  // Ethan's wish for a T-shirt comes true at the start of inter_dance, where the three are pushed
  // onstage in shirts that say LISA and the narration points out that he got his.
  co_await dlgA(co, E, "No need to thank us. But if you pass a souvenir stand, we all take T-shirts. I'm a tailored medium.", ANIMATION_GUYFLIRT);
  co_await dlgA(co, "LISA", "Wait, where are my backup dancers? They're always right behind me. It's the whole job!", ANIMATION_SURPRISED);
  co_await evt(co, "Her phone buzzes. She reads the message, then shakes the phone to see if it'll say something else.", "");
  co_await dlgA(co, "LISA", "They're going to miss the flight. They all overslept. At exactly the same time.", ANIMATION_SAD);
  co_await dlgA(co, U, "Oh, Lisa. I'm sorry. They really are well rehearsed.", ANIMATION_SAD);
  // Lisa recruits the whole group here by counting legs. The fifth outro leans on this: the player
  // asks Crash and Holly where they were, since their legs were counted too. Narrow the invitation
  // to three people and that question makes no sense.
  co_await dlg(co, "LISA", "Hang on. Two, four, six, eight... lots! Lots of legs! You're my dancers! All of you!");
  co_await dlgA(co, U, "On live television? We're parked in the fifteen-minute zone!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "I'll buy the zone, {YOU}! It's just walking, with opinions. You can do it!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "New York, where people wear coats for ~reasons~? I'm in, I'm so in, I'm already cold!", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "They drop a giant ball off a building and everybody cheers! Those are my people!", ANIMATION_CHEER);
  co_await dlg(co, H, "I'll go. This year ran long, and I want to watch it get cut.");
  co_await dlgA(co, "LISA", "And look who's boarding my flight! Victoria, the supermodel! There, under the poster of Victoria!", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "...");
  co_await dlgA(co, CR, "That's ZOE TARRICK! From ~Maximum Recoil~! The metal detector just apologized to her!", ANIMATION_SURPRISED);
  co_await dlg(co, "ZOE", "...");
  co_await dlg(co, E, "And Chance Dellaway, star rookie of the Headliners. He's waving to the departures board.");
  co_await dlg(co, "CHANCE", "...");
  co_await dlg(co, E, "I hear Chris Winters will be in New York too. If we stay home, we'll have to network with each other.");
  co_await dlgA(co, "LISA", "Please, {YOU}. Don't make me fly alone. I'll think about the million people the entire way.", ANIMATION_SAD);
  co_await dlg(co, U, "All right. As long as we get time to practice.");
  co_await dlgA(co, U, "Grab her bags, everybody. We're going to New York!", ANIMATION_CHEER);

  // Placed after the last awaited line, so the requirement is marked only when the scene has run
  // to its end. Both inter_ scenes finish this way. The six outro_ scenes call showQuestComplete
  // instead, and the two intro_ scenes call neither.
  markQuestScriptRequirementFinished();
}

// Moves the group from the public gate to the VIP lounge and then onto the plane. There is no
// choice here, so the next scene can count on a single state: everyone is aboard, in first class,
// about to pick seats.
Task outro_premium_0003_newyears_1(Context& co) {
  co_await evt(co, "Lisa buys a ticket for each of her porters, the way other people buy gum. At the gate, you sit on the carpet by the only outlet.", "");
  co_await dlgA(co, "LISA", "Thank you, thank you, {YOU}! You saved my whole life! Why are we on the floor?", ANIMATION_CHEER);
  co_await dlg(co, U, "This is where you wait for a plane.");
  co_await dlg(co, "LISA", "People ~wait~ here? I thought this was a hallway that made everyone sad. Follow me.");
  co_await evt(co, "She waves a black card at a blank wall. It slides open on the VIP lounge, where a harpist is playing the gate changes.", "");
  co_await dlgA(co, E, "Hot towels. Free slippers. I always knew there was a better airport inside the airport.", ANIMATION_HAPPY);
  co_await evt(co, "Lisa finds the coffee bar and throws back two shots of espresso, one from each hand.", "");
  co_await dlgA(co, "LISA", "WOOO! Why are these so tiny? Why is everyone talking so slow?", ANIMATION_CHEER);
  co_await dlgA(co, CR, "WOOO! I didn't have any! I just like where this is going!", ANIMATION_CHEER);
  co_await dlgA(co, CR, "Whoa! Lisa! Your necklace is buzzing!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "You two do know it's a five-hour flight? In a tube? With us?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "And I'm staying awake all the way to Manhattan! I may never blink again!", ANIMATION_DANCE);

  // Splits the scene in two. The lounge story is finished before this call, and the lines after it
  // lead into the next part. Each outro has exactly one such call, outside any branch, so every
  // path through a scene reaches it once.
  co_await showQuestComplete(co);

  co_await evt(co, "The gate opens. You board the plane and, against every instinct you have, turn left into first class.", "");
  // Three seats to a row means the player plus two others, which is why the following scene works
  // with two cast slots, QUEST_CHAR_2 and QUEST_CHAR_3. The question hands over to that casting.
  co_await dlg(co, U, "Three seats to a row, and five hours to go. Whose shoulder do I want to drool on?");
}

// ARIA and LISA are too young for champagne.
bool aSeatmateIsUnderage() {
  // Both slots are tested against both names, since either friend may sit in either seat. With
  // LISA in slot 2 and Ethan in slot 3, the first test fails, the second succeeds and the rest are
  // skipped, giving true. With Ethan and Crash, all four fail and the result is false. Another
  // character who may not drink needs two more tests here, one for each slot.
  return slotHolds("QUEST_CHAR_2", "ARIA") || slotHolds("QUEST_CHAR_2", "LISA") || slotHolds("QUEST_CHAR_3", "ARIA") || slotHolds("QUEST_CHAR_3", "LISA");
}

// The seatmates vary, so their lines are written to suit whoever fills the slots, and the
// narration uses the name placeholders. Anything added for them should avoid personal details that
// fit one friend only. The scene must run after both slots are filled, because the text and the
// age test below both depend on them.
Task intro_premium_0003_newyears_2(Context& co) {
  co_await evt(co, "You, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} strap into seats that sigh when you sit on them.", "");
  co_await dlgA(co, Q2, "My legs are all the way out! I can't even ~reach~ anybody to kick!", ANIMATION_CHEER);
  co_await dlgA(co, Q3, "I pressed a button and a man brought me a warm cashew. I'm scared to press it twice.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "This seat's nicer than my room. It may be nicer than my future.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "It says the champagne's free. Shall I wave some over for you?");

  // The labels are separated by '|' and the result is the zero-based position of the chosen one: 0
  // for champagne, 1 for cider. Reordering the labels without reordering the branches would serve
  // the wrong drink.
  const int drink = co_await showTextMenu(co, "Champagne?", "Yes! Wave with both arms!|I'll stick to sparkling apple cider.");
  if (drink == 0) {
    // Asked only once champagne has been chosen, since the cider branch pours nothing that depends
    // on age. The test changes just the narration about who pours what; the three toasts after it
    // are shared, so they mention no drink by name.
    if (aSeatmateIsUnderage()) {
      co_await evt(co, "A flight attendant pours champagne and sparkling apple cider, and knows exactly who gets which. You all clink glasses.", "");
    } else {
      // Slot 2 handles the bottle and everyone drinks from it, so this line is fit only for a row
      // in which the age test came back false for both seats.
      co_await evt(co, "A flight attendant brings a bottle of champagne. {QUEST_CHAR_2_NAME} pops the cork clear into coach, and you all clink glasses.", "");
    }
    co_await dlgA(co, Q2, "To flying like royalty! May they never check who we are!", ANIMATION_CHEER);
    co_await dlgA(co, Q3, "To not spending New Year's in the dorms, counting down with the microwave!", ANIMATION_CHEER);
    co_await dlgA(co, U, "And to another great year at Velmora. May it have this much legroom!", ANIMATION_CHEER);
  } else {
    // The cider branch brings its own toast-free exchange, so nothing after the menu may refer to
    // a toast or to champagne. From here both branches meet again in the nap and the in-flight
    // movie.
    co_await evt(co, "A flight attendant brings your sparkling apple cider in a crystal flute, with an apple slice carved into a tiny plane.", "");
    co_await dlgA(co, Q2, "It comes with a ~plane~? Excuse me! I want what {YOU}'s having!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "It's a classic. I've been ordering it since the kids' table.", ANIMATION_HAPPY);
  }

  co_await evt(co, "Somewhere over the middle of the country, everyone dozes. Lisa, between snores, insists that she's blinking.", "");
  // The film matters later. Chris stars in it, the second outro calls him the lumberjack who
  // lived, and the closing scene has the player dream of the ax, Clementine and the mill. Changing
  // the title or these quotes means changing those lines too.
  co_await evt(co, "On the screens, the lumberjack drama ~A Man Called Spruce~ is ending. Chris stands in the rain in about an acre of flannel.", "");
  co_await dlgA(co, C, "'You can take my land, Mr. Crowder! You can take my Sunday suspenders! But you will never take my AX!'", ANIMATION_ANGRY);
  co_await dlgA(co, C, "'Thirty years I've been yelling timber, Clementine. And all along... the one falling was me.'", ANIMATION_SAD);
  co_await dlgA(co, Q3, "He was the tree. The whole time, he was the ~tree~. Don't look at me.", ANIMATION_SAD);
  co_await evt(co, "The next movie begins. A goose in sunglasses rides a skateboard through a bank.", "");
  co_await dlgA(co, Q2, "~Honk if You're Guilty 4~? Who wanted this? Who had questions left after three?", ANIMATION_ANGRY);
  co_await dlg(co, U, "I'm taking a nap. If he gets away with it, I don't want to know.");
}

// Carries the story from landing to the start of the concert. It still uses the two cast slots
// from the flight, so the same seatmates speak in the limousine and in the crowd, next to
// characters with fixed lines.
Task outro_premium_0003_newyears_2(Context& co) {
  // The lost day keeps the calendar straight. The trip began the day before New Year's Eve and the
  // flight was said to take five hours, so without the detour they would land too early for the
  // party.
  co_await evt(co, "You sleep through a blizzard and a day's detour. The wheels thump down on the last night of the year, and New York has every light on.", "");
  co_await dlgA(co, Q2, "Wake up, {YOU}, we're here! You've got a cashew stuck to your cheek.", ANIMATION_HAPPY);
  co_await dlg(co, Q3, "Bring it along. There's a limousine waiting for us.");
  co_await dlgA(co, U, "That's all one car? I thought it was the terminal!", ANIMATION_SURPRISED);
  co_await evt(co, "You pile in. Where most limousines keep the ice bucket, this one has a tower of hot New York pizzas.", "");
  co_await dlgA(co, CR, "PIZ-ZA CAR! PIZ-ZA CAR! I drew this in first grade, and they said it couldn't be done!", ANIMATION_CHEER);
  co_await dlgA(co, Q3, "It ~folds~! Oh, it's so good! What have they been serving us at home?", ANIMATION_SURPRISED);
  co_await evt(co, "You cross the river and crawl toward Times Square through eight slices' worth of traffic.", "");
  co_await evt(co, "The door opens on a roar. The crowd runs from wall to glowing wall, and a few of the faces look familiar.", "");

  // The arrival is the end of this part. Meeting the stars, finding Chris and Lisa's entrance come
  // afterwards and set up the concert, which the third outro opens with her already singing.
  co_await showQuestComplete(co);

  co_await evt(co, "Victoria, Zoe and Chance are out in the thick of it, each at the center of a small riot.", "");
  co_await dlgA(co, Q2, "It's like the billboards climbed down to stretch their legs!", ANIMATION_SURPRISED);
  // Starts the evening's clock: two hours left puts this at about ten. In the next outro the
  // player expects to be onstage in an hour, and the fifth outro opens at one minute to midnight.
  // Times added in between have to fit that run.
  co_await dlgA(co, "VICTORIA", "This year has two hours left to impress me. Dance, New York. Help it out.", ANIMATION_DANCE);
  co_await dlgA(co, "ZOE", "You call that cheering? I've been booed louder by one guy! Again!", ANIMATION_CHEER);
  co_await dlgA(co, "CHANCE", "Times Square! If anybody needs a kiss at the buzzer, I am wide open!", ANIMATION_GUYFLIRT);
  co_await dlgA(co, Q2, "Don't look now, but the lumberjack's coming over. He ~lived~!", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "{YOU}! I've said 'excuse me' to more folks tonight than live in my county. What brings you to New York?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Chris! Well, I went to the airport to carry a suitcase, and--", ANIMATION_SURPRISED);
  co_await evt(co, "Cannons of silver sparks go off. Lisa rises through the stage floor, magnificently well rested.", "");
  co_await dlgA(co, "LISA", "HELLO, TIMES SQUARE! Who's ready to break up with this year?", ANIMATION_CHEER);
  // The answer to Chris's question had to wait for Lisa's entrance, so the three lines after "What
  // brings you to New York?" belong in this order. Move her entrance and "That" points at nothing.
  co_await dlg(co, U, "That. That brings me. I'm one of her dancers.");
  co_await dlgA(co, C, "I didn't know you danced. Oh. Neither did you. Well, this is going to be a night to remember.", ANIMATION_HAPPY);
}

// The shared ending of all three quarrel branches in the third outro. Each caller must first have
// the player handcuffed and then have Jenni accuse the other two, because the line says that Ethan
// and Addison are cuffed "too".
Task takeAllThreeAway(Context& co) {
  co_await evt(co, "Ethan and Addison are cuffed too, and you're all folded into the back of a police car. Bianca waves with just her fingers.", "");
}

// The quarrel with Bianca. The menu offers three ways to answer her, yet all of them end with the
// same three people in the police car, so the later scenes never need to know which was picked.
// Only the route to the arrest differs.
Task outro_premium_0003_newyears_3(Context& co) {
  co_await evt(co, "Lisa tears into her new single. A million people jump at once, and a subway somewhere runs early.", "");
  co_await dlgA(co, "LISA", "'Old year, it's over, go pack up your days! You can have all the Marches, I'm keeping the Mays!'", ANIMATION_DANCE);
  co_await dlgA(co, "LISA", "'Don't call me, don't write me, don't come by again! I've met someone new, and we're counting from ten!'", ANIMATION_DANCE);
  co_await dlgA(co, A, "That's our Lisa! I held that girl's gum!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Shouldn't we be up there by now? I'm warmed up, and I don't know how long it lasts.", ANIMATION_SURPRISED);
  // Ethan's promise that there is plenty of time is what lets the three wander off while Lisa
  // sings, and it keeps their absence from the stage plausible until she comes looking for them.
  co_await dlg(co, E, "Way down the set list. We have ages. All we have to do is stay out of trouble.");
  co_await dlg(co, A, "Then let's get drinks, I've screamed myself dry. Crash, Holly, are you coming?");
  // Crash and Holly both have to stay behind here. That leaves exactly three people to arrest, and
  // in the fifth outro Holly explains their absence with the same news ticker, by then corrected.
  co_await dlgA(co, CR, "Can't! My legs started without me!", ANIMATION_DANCE);
  co_await dlgA(co, H, "That news ticker just used the wrong 'its.' In letters taller than I am. I'm staying until it comes around again.", ANIMATION_SURPRISED);
  co_await evt(co, "Drinks in hand, you, Addison and Ethan squeeze past the roped-off VIP area. It has heat lamps, and voices you know.", "");
  co_await dlg(co, "VICTORIA", "And you are somebody's daughter. Yes, you mentioned.");
  co_await dlgA(co, "CHANCE", "Give it up for Brenda, everybody!", ANIMATION_CHEER);
  co_await dlg(co, "ZOE", "She's been holding my arm since the first song. I'm going to need it.");
  co_await dlgA(co, B, "It's ~Bianca~. Oh, you're all so funny. This is why we're so close.", ANIMATION_HAPPY);
  co_await dlgA(co, "JENNI", "Can I get a selfie with all three of you? Bianca, could you take it? #Squad", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "Jenni! We do not ask celebrities for pictures. We stand near them until one happens.", ANIMATION_ANGRY);
  co_await dlg(co, "SHAE", "Don't turn around, but campus is here.");
  // Takes the three celebrities out of the scene before the quarrel turns ugly, so no branch below
  // has to account for them as witnesses.
  co_await evt(co, "Bianca turns around. The three stars seize their chance and vanish.", "");
  co_await dlgA(co, B, "You followed me across the ~country~? How sweet. Did you all have to share a bus seat?", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Great. Now my new year's ruined, and I hadn't even opened it yet.", ANIMATION_ANGRY);
  co_await dlgA(co, "JENNI", "Aw, {YOU} and friends got a spot by the portable toilets. #CheapSeats #NoActualSeats", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Lisa invited us. Personally. She begged, in an airport.", ANIMATION_ANGRY);
  // The rope and the father's phone call are used again and again: the back-seat complaint that he
  // had them arrested, the resolution to own the rope one day, and the player's parting shout to
  // Bianca after midnight.
  co_await dlgA(co, B, "Invitations are for people who can't buy things. Daddy got me this rope with one phone call.", ANIMATION_HAPPY);
  co_await dlg(co, B, "He paid for the heat lamps, too. You're standing in some of my warm.");
  co_await dlgA(co, "JENNI", "Give it back. #HeatThief", ANIMATION_HAPPY);
  // The boast comes true twice over. In inter_dance the player's face fills the screens around the
  // square, and in Chris's kiss scene the picture is again ten stories high, with a reminder of
  // Bianca's view.
  co_await dlgA(co, U, "Keep it. In an hour we'll be up on every screen in this square with Lisa, ten stories high.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You'll have a lovely view. You'll be about level with my shoe.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Is that supposed to bother me? I'm not bothered. This vein is always here.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "You're on ~that~ side of the rope. What could you possibly do to upset me?", ANIMATION_ANGRY);

  // The three labels give 0, 1 and 2 in order, so "Kiss her boyfriend." arrives as 1. The last one
  // is not tested for but falls to the plain else; a fourth label added at the end would land
  // there too unless it gets its own test first.
  const int comeback = co_await showTextMenu(co, "Well, she did ask.", "Empty my drink into her handbag.|Kiss her boyfriend.|Walk away. She isn't worth the time.");
  if (comeback == 0) {
    co_await evt(co, "You reach over the rope and pour your whole glass into her purse. You shake out the last drop and add the lime.", "");
    co_await dlgA(co, U, "It looked thirsty. I figured it gets that from you.", ANIMATION_ANGRY);
    co_await dlgA(co, B, "There's a three-year waiting list for this bag! It has a ~godmother~!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "And now it's been baptized.", ANIMATION_ANGRY);
    co_await dlgA(co, B, "SECURITY! My things are ruined! My phone is drowning! My other phone is trying to save it!", ANIMATION_ANGRY);
    co_await evt(co, "An officer working security bends down, listens to the purse gurgle, and handcuffs you.", "");
    co_await dlgA(co, U, "Ow. Those pinch. I'd like it noted that the lime was a gift.", ANIMATION_SAD);
    // Jenni's accusation is what brings the other two into it, since only the player poured the
    // drink. Every branch has its own version of this line, matched to what the player has just
    // done, directly before the shared arrest.
    co_await dlgA(co, "JENNI", "Officer, those two were in on it! They helped {YOU} pick the drink! #Accessories", ANIMATION_SURPRISED);
    co_await takeAllThreeAway(co);
  } else if (comeback == 1) {
    co_await evt(co, "You crook a finger at Lance. He leans over the rope with interest, and you pull him into a long, showy kiss.", "");
    co_await dlgA(co, "LANCE", "{YOU}! Whoa! Is it midnight?", ANIMATION_SURPRISED);
    co_await dlgA(co, "LANCE", "I take it back. This year's going great.", ANIMATION_HAPPY);
    co_await evt(co, "Bianca shoves you off, winds up, and slaps Lance so hard that his party horn toots.", "");
    co_await dlgA(co, "LANCE", "Ow. I mean, yuck. I was getting to the yuck.", ANIMATION_SAD);
    // Bianca blames the player for the mark her own slap left, and the next lines depend on that:
    // the officer examines the cheek, and the player objects that the handprint is hers. The slap
    // therefore has to come before this complaint.
    co_await dlgA(co, B, "SECURITY! This person attacked my boyfriend! Look at his cheek, it's bright red!", ANIMATION_ANGRY);
    co_await evt(co, "An officer studies the cheek, nods gravely, and snaps a pair of handcuffs on you.", "");
    co_await dlgA(co, U, "But that's ~her~ handprint. You can count the rings.", ANIMATION_SAD);
    co_await dlgA(co, "JENNI", "Those two helped {YOU} plan it, Officer! I saw one of them pass a mint! #Premeditated", ANIMATION_SURPRISED);
    co_await takeAllThreeAway(co);
  } else {
    // Walking away is no escape from the arrest. Bianca turns on Addison's sick mother, the player
    // comes back to the rope, and the threat that follows gives her a reason to call security.
    // Without that turn, this branch would have no cause for the handcuffs and would break the
    // scenes that follow.
    co_await evt(co, "You shrug and turn to go. It feels wonderful for three whole steps.", "");
    co_await dlgA(co, B, "That's right, {YOU}, run along. And Addison! I almost didn't see you. People must say that a lot now.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Leave us alone, Bianca. You've got your rope. Go enjoy it.", ANIMATION_ANGRY);
    co_await dlg(co, B, "I'm just surprised you'd come so far from home, with your mother doing so poorly.");
    co_await dlgA(co, B, "I'd want to spend New Year's with mine. If I didn't know how many she had left.", ANIMATION_HAPPY);
    co_await evt(co, "Addison doesn't make a sound. You're back at the rope before you know you've turned around.", "");
    // The building is the one the New Year's ball comes down from, mentioned by Crash in the
    // preview. The threat of a fall is also what Bianca's next line answers, with its stress on
    // height.
    co_await dlgA(co, U, "Mention her mother again and you'll be the next thing they drop off that building.", ANIMATION_ANGRY);
    co_await dlgA(co, B, "SECURITY! I've been threatened! With a ~height~!", ANIMATION_ANGRY);
    co_await evt(co, "An officer pulls your hands behind your back. The cuffs are freezing.", "");
    co_await dlgA(co, U, "You heard that part. Of course that's the part you heard.", ANIMATION_SAD);
    co_await dlgA(co, "JENNI", "Get the other two! They were standing behind {YOU} in a supportive way! #GangActivity", ANIMATION_SURPRISED);
    co_await takeAllThreeAway(co);
  }

  // Reached by all three branches once everyone is in the car. What follows must hold for each of
  // them, so the talk in the back seat names the arrest and Bianca's father but never the drink,
  // the kiss or the threat.
  co_await showQuestComplete(co);

  co_await evt(co, "The back seat is hard plastic and built for two. You have the middle, and somebody's elbow.", "");
  co_await dlgA(co, U, "When I pictured tonight, there were flashing lights and a driver. I should have been more specific.", ANIMATION_SAD);
  co_await dlgA(co, E, "You can see the ball through this window. Best seats I ever got a client, and they lock from the outside.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "They didn't even ask for our side! She said her rich father's name and they practically curtsied!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'm sorry, you two. All you did was stand next to me.", ANIMATION_SAD);
  co_await dlgA(co, U, "But that's the last time she sics Daddy on us. I swear it. Pretend I'm raising my hand.", ANIMATION_ANGRY);
}

// A short bridge in the police car that brings up the idea of resolutions. The player asks for
// time to think, which leaves the answer open for the menu in the fourth outro, after Ethan and
// Addison have given theirs.
Task intro_premium_0003_newyears_4(Context& co) {
  co_await evt(co, "The biggest party on earth carries on without you. Addison wipes the fog off the window with her forehead.", "");
  co_await dlgA(co, U, "So are we under arrest? Nobody's read me anything.", ANIMATION_SAD);
  co_await dlgA(co, E, "We're in development. Nobody says yes, nobody says no, and we sit here until they lose interest.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "You know, maybe it's a sign! Maybe next year we should each pick something about our lives and change it!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Addison, you've just invented New Year's resolutions.");
  co_await dlgA(co, A, "Then they're overdue for a comeback. Everybody say theirs! Nobody's leaving until they do. Or after.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Give me a minute. I'd like to aim higher than 'get out of this car.'");
}

// Everyone names a resolution, the player last and by menu, and then Lisa gets them out. The
// choice is held in a local variable and no other scene reads it, so later text has to suit all
// four answers.
Task outro_premium_0003_newyears_4(Context& co) {
  co_await dlg(co, A, "Ethan, you first. You look like you have a statement prepared.");
  co_await dlgA(co, E, "I resolve to keep my car polished. Every week, two coats. Sitting in this one has been a wake-up call.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You do that now. You do it with a little song.");
  co_await dlgA(co, A, "A real one, Ethan. We're in handcuffs.", ANIMATION_ANGRY);
  // Ethan's habit of filing friends under "meeting" comes back in his midnight kiss, where the
  // player warns him not to mark it as one. The bowling is picked up sooner, in his reply to the
  // first resolution below, and is safe to use there because this part plays before the menu.
  co_await dlg(co, E, "Fine. I went through my calendar, and every time I saw you two this year, it's marked 'meeting.'");
  co_await dlgA(co, E, "Addison's birthday was a meeting. It had action items.", ANIMATION_SAD);
  co_await dlg(co, E, "So I'd like to spend more time with you as friends. No clients, no angle. I understand people go bowling.");
  co_await dlgA(co, U, "Ethan! I'm hugging you right now. You'll have to take my word for it.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Received with thanks. Somebody else go, quickly.");
  co_await dlgA(co, A, "I'm going to take design seriously. Like, stop calling it 'just something I threw together' when it took a month.", ANIMATION_HAPPY);
  co_await dlg(co, A, "Maybe even start my own line. With labels! Little itchy ones, that people cut out!");
  co_await dlgA(co, E, "I'd wear it. I'm saying that as a friend. See, I've started.", ANIMATION_HAPPY);
  // Addison's mother is ill in the story, and one quarrel branch has Bianca use that against her.
  // Players who took another branch meet the illness here first, so these lines explain themselves
  // without pointing back to the insult.
  co_await dlgA(co, A, "And I'm going to tell my mom I switched majors. She still asks what parts I'm up for.", ANIMATION_SAD);
  co_await dlgA(co, A, "I keep waiting until she's stronger. I don't think I should wait for that anymore.", ANIMATION_SAD);
  co_await dlgA(co, U, "Oh, Addison. Whenever you do it, I'll be right outside the door.", ANIMATION_SAD);
  co_await dlg(co, A, "I know you will. Thanks. Could I borrow a shoulder? I can't reach my own eyes.");
  co_await dlgA(co, A, "Okay. Better. Sorry about your coat. Your turn, what's your resolution?", ANIMATION_HAPPY);

  // Four labels give 0 to 3. The first three are tested by number and the fourth, "Nothing", takes
  // the else. Each branch is closed in itself and ends on a joke, so that Lisa's knock on the
  // window can follow any of them.
  const int resolution = co_await showTextMenu(co, "Next year, I resolve...", "To make it big.|To find some romance.|To watch every single show on my streaming service.|Nothing. You can't improve on perfection.");
  if (resolution == 0) {
    co_await dlgA(co, U, "The minute that door opens, I'm doing things my way. By next New Year's, it'll be my rope.", ANIMATION_CHEER);
    co_await dlgA(co, A, "Yes! And every legend needs a mug shot, so you're actually ahead!", ANIMATION_CHEER);
    co_await dlgA(co, E, "You supply the big, I'll handle the making it. Usual terms, plus bowling.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Deal. I'd shake on it, but the best I can do is jingle.", ANIMATION_HAPPY);
  } else if (resolution == 1) {
    co_await dlgA(co, U, "Fame's nice, but love's the real thing. I want someone who'd come down to the station in slippers.", ANIMATION_LOVE);
    co_await dlgA(co, A, "{YOU}! Under all that sensible outerwear, you're a slippers-at-midnight romantic!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Prison changes a person.", ANIMATION_HAPPY);
  } else if (resolution == 2) {
    // Unlike the first two branches, this one opens with Addison repeating the choice in
    // disbelief. The menu label itself serves as the player's line, and her "All of them?" relies
    // on the label saying "every single show".
    co_await dlgA(co, A, "~All~ of them? Even the one that's twelve seasons of a man choosing tile?", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "They add a dozen a day. You'd be trying to drink the ocean while it rains.", ANIMATION_SAD);
    co_await dlg(co, U, "Everybody quits by February. I want to prove one person can set a goal and lie there until it's done.");
    co_await dlg(co, E, "That's the worst use of real grit I've ever heard of. I respect it. Take my password.");
  } else {
    co_await dlgA(co, A, "{YOU}, you're ridiculous. You are saying that from the back of a police car.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "And am I not doing it perfectly?", ANIMATION_HAPPY);
    co_await dlg(co, E, "Maybe start with the vanity. If there's any year left over, we'll revisit.");
  }

  // Ends the part while the three are still locked in. The rescue is played afterwards, because it
  // leads directly into the performance in inter_dance.
  co_await showQuestComplete(co);

  co_await evt(co, "Tap, tap, tap. Someone is knocking on the window with a rhinestone microphone.", "");
  co_await dlgA(co, "LISA", "Excuse me! Those are MY backup dancers! You can't just take people because they're lying around!", ANIMATION_ANGRY);
  co_await evt(co, "Two officers try to explain. One of them gets as far as opening his notebook.", "");
  co_await dlgA(co, "LISA", "A 'disturbance'? They were hyping the crowd! I ~pay~ them to be disturbing!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "We were? We were! Did you hear that girl scream? She was so hyped!", ANIMATION_SURPRISED);
  // The officers stay suspicious, which gives the dance its stakes: Lisa says they expect to know
  // real dancers when they see them. That is why inter_dance keeps showing them in the wings, and
  // why the notebook opened here ends up being signed in the fifth outro.
  co_await evt(co, "The officers trade a long look and unlock the cuffs. Then they follow you to the stage and fold their arms.", "");
  co_await dlgA(co, "LISA", "Okay, so they didn't totally buy it. They said they'd know real dancers when they saw them.", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Which is perfect, because you're on! Time to dance!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Now? We haven't practiced! I had ~one~ condition!", ANIMATION_SURPRISED);
}

// Brings the player back in step after a miss on the first move. All three wrong outcomes,
// including running out of time, end with it, so the line names no mistake and describes only the
// move that Lisa is showing.
Task catchUpLow(Context& co) {
  co_await evt(co, "Everyone else has dropped low and is rolling back up. You scramble to follow. In the wings, an officer writes something down.", "");
}

// The same kind of recovery for the second move, used after the water break and after the time
// runs out. The wrong sway has its own recovery text instead, so this line has two callers rather
// than three.
Task catchUpInPlace(Context& co) {
  co_await evt(co, "Everyone else is swiveling on the spot. You hurry to join in, half a beat behind and smiling like a hostage.", "");
}

// The performance, built as two rounds of the same pattern: Lisa shows a move, a timed menu asks
// for it, and each outcome leads back to her next line. A wrong answer costs the coins but never
// stops the show, so the scene always reaches the mark at its end.
Task inter_dance(Context& co) {
  co_await evt(co, "You, Ethan and Addison are shoved onstage in sweatpants and shirts that say LISA. Ethan got his T-shirt after all.", "");
  co_await dlgA(co, U, "Could we practice just once? Just a little? Just the standing?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "This is the practice, {YOU}! Watch me and do exactly what I do!", ANIMATION_HAPPY);
  co_await evt(co, "The spotlights find you. Your own terrified face looks down from every building in sight.", "");
  co_await dlgA(co, "LISA", "Sorry about the wait, Times Square! My dancers were tied up!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "Here's an old favorite. You all know the tune and nobody knows the words, so sing along with mine!", ANIMATION_HAPPY);
  co_await evt(co, "The band kicks into the old New Year's song, at triple speed and with far more bass than its ancestors intended.", "");
  co_await dlgA(co, "LISA", "'If all my friends should miss their flight, and leave me here to whine...'", ANIMATION_DANCE);
  co_await dlgA(co, "LISA", "'I'll bail some better ones out tonight, and we'll all be doing fine!'", ANIMATION_DANCE);
  // This line holds the answer to the menu below. The stressed words "drops low" match "Get low!",
  // so a change to the move here has to be carried into the labels, the success text and
  // catchUpLow.
  co_await evt(co, "The beat picks up. Lisa ~drops low~ and rolls her body slowly upward, and you...", "");

  // The two added arguments are passed only by the two dance menus, and they are the ones that can
  // run out. A timeout yields none of 0, 1 or 2 and so reaches the last else. Here all three
  // labels are tested by number; a fourth label without a test of its own would play as a timeout.
  const int firstMove = co_await showTextMenu(co, "Follow Lisa!", "Get low!|Bounce up and down!|Stop, drop and roll!", true, 4);
  if (firstMove == 0) {
    co_await evt(co, "You sink to your heels and ripple back up right on the beat. Your spine has been keeping secrets.", "");
    // The coins are attached to this line and appear only in the branch for the right move. The
    // second round does the same, so a full score is 50 + 50 = 100, one right move gives 50, and
    // two misses give nothing.
    co_await dlgA(co, U, "On your feet, New York! I know you've been on them since noon! Get on them more!", ANIMATION_DANCE, REWARD_COINS, 50);
    co_await dlgA(co, E, "Those are real moves, {YOU}! Keep it up, nobody's looking at me!", ANIMATION_DANCE);
  } else if (firstMove == 1) {
    co_await evt(co, "You spring into the air, over and over, like toast.", "");
    co_await dlgA(co, U, "Woo! This is easy! Where did everybody go?", ANIMATION_CHEER);
    co_await dlgA(co, E, "Down here, {YOU}! Wrong move! It's the exact opposite move!", ANIMATION_SURPRISED);
    co_await catchUpLow(co);
  } else if (firstMove == 2) {
    co_await evt(co, "You hit the floor and roll briskly back and forth, as though your sweatpants were ablaze.", "");
    co_await dlgA(co, U, "I dropped! I'm rolling! What more do they want?", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "{YOU}, what are you doing? There's a man coming with an extinguisher.", ANIMATION_SAD);
    co_await catchUpLow(co);
  } else {
    // Time ran out.
    co_await evt(co, "You stand there with your hands in your pockets, like someone waiting for a bus on national television.", "");
    co_await dlgA(co, U, "Which part of me goes first?", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "At least try, {YOU}! I'm doing it, and I've been dodging this since prom!", ANIMATION_DANCE);
    co_await catchUpLow(co);
  }
  // All four outcomes of the first round meet here. By now the player is back in step, either by
  // getting it right or through catchUpLow, so Lisa can go on without a word about how it went.
  co_await dlgA(co, "LISA", "Hold on to your novelty glasses, New York! This beat's about to DROP!", ANIMATION_DANCE);

  co_await evt(co, "The DJ lets fall a beat so heavy that manhole covers hop. Half of Midtown turns into a mosh pit.", "");
  co_await dlgA(co, "LISA", "'For old time's sake, come on and shake! For old time's sake, you're mine!'", ANIMATION_DANCE);
  // The second clue. The stress on "in place" separates the first label, swaying on the spot, from
  // the second, swaying across the stage, which differs from it only in that respect.
  co_await evt(co, "Lisa plants her feet and swings her hips ~in place~, and you...", "");

  // As in the first round, the right move is label 0, the wrong ones are 1 and 2, and the else
  // belongs to the timeout. Addison does the reacting this time where Ethan did before.
  const int secondMove = co_await showTextMenu(co, "Keep up!", "Sway on the spot!|Sway across the stage!|Water break!", true, 4);
  if (secondMove == 0) {
    co_await evt(co, "You plant your feet and match her, swing for swing. In the wings, one of the officers starts tapping his boot.", "");
    co_await dlgA(co, U, "Go ahead, lock me up! These hips will be out by morning!", ANIMATION_DANCE, REWARD_COINS, 50);
    co_await dlgA(co, A, "{YOU}, you're amazing! You're making those sweatpants look like a decision!", ANIMATION_DANCE);
  } else if (secondMove == 1) {
    co_await evt(co, "You set off across the stage, hips first. One of them catches Addison and launches her into the confetti bin.", "");
    co_await dlgA(co, A, "{YOU}! Watch where you point those things!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Sorry! I didn't know they were loaded!", ANIMATION_SURPRISED);
    // Written out here rather than taken from catchUpInPlace, because that one says everyone else
    // is swiveling. Addison has just been knocked into the confetti bin, so this line names only
    // Ethan and Lisa.
    co_await evt(co, "Ethan and Lisa, you notice, are swiveling without going anywhere. You hustle back to your mark and do likewise.", "");
  } else if (secondMove == 2) {
    co_await evt(co, "You stop dead, unscrew a water bottle and take a long drink. Every screen in the square cuts to it.", "");
    co_await dlgA(co, U, "Ahh. You know, they don't give you anything in that car.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "~Now~, {YOU}? The song's three minutes long. You'd have lived.", ANIMATION_SAD);
    co_await catchUpInPlace(co);
  } else {
    // Time ran out.
    co_await evt(co, "Your hands find your pockets and hide there. You stand in the lasers like a fire hydrant.", "");
    co_await dlgA(co, U, "Hips. I know I brought them.", ANIMATION_SURPRISED);
    co_await dlgA(co, A, "Why aren't you dancing, {YOU}? The police are ~watching~! Wiggle for your freedom!", ANIMATION_DANCE);
    co_await catchUpInPlace(co);
  }
  // Joins the four outcomes of the second round and moves the clock on to just before midnight,
  // where the fifth outro begins.
  co_await dlgA(co, "LISA", "Grab somebody, everybody! It's almost midnight!", ANIMATION_DANCE);

  // Outside both menus, so the requirement is met however the dancing went. Moving it into a
  // branch would leave players who missed a move stuck without it.
  markQuestScriptRequirementFinished();
}

// The countdown and the triumph over Bianca. It has no menu and does not know how the player
// danced, so the cheers and the officer's request for a signature are worded to follow both a
// perfect show and a clumsy one.
Task outro_premium_0003_newyears_5(Context& co) {
  co_await evt(co, "One minute to midnight. You, Ethan and Addison whirl to center stage, where the button that drops the ball is waiting.", "");
  // The count is handed around one number at a time: Lisa five, Ethan four, Addison three, the
  // player two, and Lisa again for one. Adding or cutting a speaker means dealing the numbers out
  // again.
  co_await dlgA(co, "LISA", "Hands on mine, you three! Here we go! FIVE!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "FOUR! And that's my final offer!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "THREE! Hi, Mom!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "TWO!", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "ONE!", ANIMATION_CHEER);
  co_await evt(co, "Lisa slaps the button with all your hands piled on hers. High above, six tons of crystal shiver and start down.", "");
  co_await dlgA(co, "LISA", "HAPPY NEW YEAR, NEW YORK! It's brand new! Nobody's done anything stupid in it yet!", ANIMATION_CHEER);
  co_await evt(co, "The ball sinks, the square erupts, and the four of you walk off to cheers. One officer asks you to sign his notebook.", "");

  // The ball has dropped and the arrest is settled, so the part ends here. The reunion, Bianca's
  // reaction and Lisa's cry about a midnight kiss come after it and lead into the last scene.
  co_await showQuestComplete(co);

  co_await evt(co, "At the foot of the stage, you, Ethan and Addison collide with Crash and Holly in one big, hopping hug.", "");
  // Closes the matter of the legs counted in the preview. Holly's answer also settles the wrong
  // "its" on the news ticker, the reason she gave for staying behind in the third outro.
  co_await dlgA(co, U, "Hang on. Lisa counted your legs too. Where were you two?", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "Us? We didn't want to cramp your style! You guys had that whole prison-gang chemistry!", ANIMATION_SURPRISED);
  co_await dlg(co, H, "Also, he was holding my ankles. The ticker's been corrected.");
  co_await evt(co, "Fireworks burst overhead, and the crowd hoists you all onto its shoulders. Behind a rope, four faces tilt up to watch.", "");
  co_await dlgA(co, B, "They pressed a ~button~. I press buttons all day! People tell me so!", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "But theirs made it a different ~year~. That's so powerful.", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "Lance! Whose heat lamp are you standing under?", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Yours. Sorry. I liked the old year better.", ANIMATION_SAD);
  co_await dlgA(co, "JENNI", "Natterly's nothing but Lisa and her dancers. Everybody loves them. #JailhouseThree is trending.", ANIMATION_SAD);
  co_await dlgA(co, "JENNI", "And it's my picture of the arrest. I ~launched~ them. #WhatHaveIDone", ANIMATION_SAD);
  co_await dlg(co, "SHAE", "I've had this year one minute and I want to return it.");
  co_await dlgA(co, U, "Happy New Year, Bianca! Love the rope!", ANIMATION_CHEER);
  co_await dlgA(co, A, "We're moving! Does anybody know how to steer these people?", ANIMATION_HAPPY);
  co_await dlgA(co, E, "They're carrying us clear across the square, and I've swallowed a pound of confetti. Best cab I ever took.", ANIMATION_HAPPY);
  // Hands over to the last scene, which starts with the crowd setting the player down and asks at
  // once who gets the kiss.
  co_await dlgA(co, "LISA", "Wait! Stop! Put us down! It's midnight, we all have to find somebody to KISS!", ANIMATION_SURPRISED);
}

// One of six kiss scenes called from the last outro. Like the others it contains no menu and
// finishes no quest; it simply returns to its caller, which does that for all of them. The joke
// runs on Ethan's percentage: a ten percent kiss, then an offer of twenty-five, a bid of sixty and
// a close at a hundred.
Task kissEthan(Context& co) {
  co_await evt(co, "You turn to look for Ethan. He's right there, straightening the collar that his T-shirt doesn't have.", "");
  co_await dlgA(co, E, "I understand you've come into a midnight kiss. I'm here for my ten percent.", ANIMATION_GUYFLIRT);
  co_await dlgA(co, U, "Well, a contract's a contract.", ANIMATION_LOVE);
  co_await evt(co, "He tips up your chin and kisses you. Just as your knees get the news, he stops.", "");
  co_await dlgA(co, U, "That's ~it~? I've had longer handshakes from you.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "That was ten. I see now that I've been badly undercharging. I want twenty-five.");
  co_await dlgA(co, U, "Sixty.", ANIMATION_LOVE);
  co_await dlgA(co, E, "You're supposed to go lower. Have I taught you nothing? A hundred, and I can't budge.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Sold. Don't you dare mark this as a meeting.", ANIMATION_LOVE);
  co_await evt(co, "He collects in full, with fireworks blooming overhead. His phone rings twice, and he lets it.", "");
}

// Chris was last seen in the crowd in the second outro, before the arrest, so the player has to
// tell him about being a criminal. His excuse-me manners from that meeting are also how he is
// recognized here before he is named.
Task kissChris(Context& co) {
  co_await evt(co, "Someone is working his way toward you through the crush, one 'pardon me' at a time.", "");
  co_await dlgA(co, C, "{YOU}! I started over here at a quarter till. Am I too late?", ANIMATION_HAPPY);
  co_await dlg(co, U, "That depends. Are you all right being seen with a criminal?");
  co_await dlgA(co, C, "Mom did warn me about who I'd meet in the big city. She never said they'd be so, uh...", ANIMATION_GUYFLIRT);
  co_await dlgA(co, U, "Take your time. We've got all year.", ANIMATION_LOVE);
  co_await evt(co, "He gives up on the sentence and kisses you. It's so good that you could swear you hear a million people whoop.", "");
  // The big screen explains the whoop in the line before, which at first sounds like a figure of
  // speech. The order matters: the cheer comes first, then the reason for it.
  co_await evt(co, "You open one eye. The kiss is on the big screen, ten stories high, inside a throbbing pink heart.", "");
  co_await dlgA(co, C, "Oh, boy. They get this channel in Tupper's Ford!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "My nose has its own floor! Should we stop?", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "Well, they've already started watching. Seems rude not to show them how it ends.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Bianca's got a great view, too. Come here.", ANIMATION_LOVE);
  co_await evt(co, "He dips you low and kisses you under the fireworks. Far away in Missouri, a phone tree springs to life.", "");
}

// The crowd lifted the whole group in the fifth outro and set the player down at the start of the
// last one. Crash is still up there, so the player has to be raised again before the two can meet,
// and the rest plays lying on people's hands.
Task kissCrash(Context& co) {
  co_await evt(co, "Crash never got put down. He's surfing toward you on a sea of hands, doing the backstroke.", "");
  co_await dlgA(co, CR, "{YOU}! Come on up! The people are fine!", ANIMATION_CHEER);
  co_await dlg(co, U, "I was hoping you'd come down. I need you for something.");
  co_await dlgA(co, CR, "I don't know how! Hey, everybody! One more!", ANIMATION_CHEER);
  co_await evt(co, "Twenty strangers lift you off your feet and float you up alongside him.", "");
  co_await dlgA(co, CR, "Hi! So what's the something? Is it dangerous?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "A little. Hold still, if you know how.", ANIMATION_LOVE);
  co_await evt(co, "You paddle closer, hook him by the collar and kiss him. He goes completely quiet. It's eerie.", "");
  co_await dlgA(co, CR, "{YOU}! My stomach did the falling thing, and I'm not even falling!", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "It's kind of public, though. We're lying on, like, a whole family from Ohio.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "We can stop. Ohio didn't sign up for this.");
  co_await dlgA(co, CR, "No way! I always do a second take! Sorry, Ohio!", ANIMATION_LOVE);
  co_await evt(co, "You make out under the fireworks, drifting gently downtown. Ohio is very supportive.", "");
}

// The shortest of the six kisses along with Lisa's, and the only one where the player's reason
// reaches back to the first day at school. The kiss is told in a single line, with no interruption
// and second try as with Ethan, Chris, Crash and Holly.
Task kissAddison(Context& co) {
  co_await evt(co, "Addison is already beside you, picking confetti off your shoulder one piece at a time. She ran out a while ago.", "");
  co_await dlgA(co, A, "Remember your first day, {YOU}? You were so lost, and I thought, I'll just help for five minutes.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I've known my way around for ages. I just didn't want the five minutes to end.", ANIMATION_LOVE);
  co_await dlgA(co, A, "Oh. Did you? Because I'm about to start talking and not stop, unless somebody does something.", ANIMATION_LOVE);
  co_await evt(co, "Somebody does. The kiss is sweet and unhurried, and it outlasts the red fireworks, the gold ones and the finale.", "");
}

// The player volunteers, since Lisa is the one searching the crowd for somebody. The LISA shirt in
// the closing line is the stage costume from inter_dance, which the player still wears.
Task kissLisa(Context& co) {
  co_await evt(co, "Lisa stands on tiptoe, scanning a million faces. You tap her on the shoulder and volunteer.", "");
  co_await dlgA(co, "LISA", "You? Oh, yay! I finally have someone to kiss! Usually I just hug the sound guy.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Wait, I'm nervous! I just sang to the entire planet! Why am I nervous ~now~?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Then we can be nervous together. Mine started the second you said 'yay.'", ANIMATION_LOVE);
  co_await evt(co, "She laughs and pulls you in by your LISA shirt, and the kiss goes on under the fireworks with her name squashed between you.", "");
}

// Holly is correcting a misprinted napkin, just as she was held up by the ticker earlier. The two
// kisses are framed by it: the first lets the waiter escape, and the second ends with the napkin
// flying off uncorrected.
Task kissHolly(Context& co) {
  co_await evt(co, "You find Holly with a glass in one hand and a cocktail napkin in the other. She has a waiter cornered.", "");
  co_await dlgA(co, H, "'Happy New Years.' Plural. How many are you expecting? Take it back and bring me a true napkin.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Holly, it's midnight. May I interrupt?");
  co_await evt(co, "She looks at you, then at your mouth, and nods. You kiss her. Her glass slips and shatters, and the waiter runs for it.", "");
  co_await dlgA(co, H, "{YOU}! I was winning that! And I wasn't finished with the drink!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I'll get you another glass. I'll go right now.", ANIMATION_HAPPY);
  co_await dlg(co, H, "You will not. That was a strong opening, and it ended too early.");
  co_await dlgA(co, H, "I've never said this to anyone. Make it longer.", ANIMATION_LOVE);
  co_await evt(co, "She hauls you in by the T-shirt and kisses you again. The napkin flutters away uncorrected.", "");
}

// Picks the midnight kiss through two levels of menus, then brings every path together for the
// flight home. The choice stays in local variables, so the shared ending mentions no kiss and
// works just as well for a player who kissed nobody.
Task outro_premium_0003_newyears_6(Context& co) {
  co_await evt(co, "The crowd sets you down in the very center of the square. All around you, people are pairing off.", "");
  co_await dlgA(co, U, "The midnight kiss! It's supposed to set the tone for the whole year, and I'm in borrowed sweatpants!", ANIMATION_SURPRISED);

  // The first answer only decides which second menu is shown. For example, 1 here and then 2 in
  // the next menu leads to Holly. The third label skips the second menu altogether and plays its
  // own scene in the else.
  const int wish = co_await showTextMenu(co, "Who gets your midnight kiss?", "There's a guy I have in mind.|There's a girl I have in mind.|Nobody. I'm happy as I am.");
  if (wish == 0) {
    // Ethan is 0 and Chris is 1, while Crash takes the else. All three are offered without any
    // condition, so each kiss scene has to make sense whatever the player chose earlier in the
    // story.
    const int guy = co_await showTextMenu(co, "Which guy?", "Ethan.|Chris.|Crash.");
    if (guy == 0) {
      co_await kissEthan(co);
    } else if (guy == 1) {
      co_await kissChris(co);
    } else {
      co_await kissCrash(co);
    }
  } else if (wish == 1) {
    // Numbered from 0 again, independent of the menu for the guys. Adding a name takes a label, a
    // test before the else and a kiss scene of its own; with the label alone, the new choice would
    // play Holly's scene.
    const int girl = co_await showTextMenu(co, "Which girl?", "Addison.|Lisa.|Holly.");
    if (girl == 0) {
      co_await kissAddison(co);
    } else if (girl == 1) {
      co_await kissLisa(co);
    } else {
      co_await kissHolly(co);
    }
  } else {
    // The path without a kiss is written in place, as nothing else uses it. Lisa keeps the player
    // company instead, and the line about lying to the police refers to her story at the police
    // car that they had been hyping the crowd.
    co_await dlgA(co, "LISA", "{YOU}, aren't you going to find somebody? There's a million right here! I can have some brought over!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "I'd rather watch the fireworks. Everybody else has their eyes shut, so these are all mine.");
    co_await dlg(co, "LISA", "Huh. I've never seen any. They're always going off behind me. Scoot over.");
    co_await evt(co, "You sit on the curb, shoulder to shoulder, while the sky turns gold. Lisa says 'ooh' at every single one.", "");
    co_await dlgA(co, "LISA", "Happy New Year, {YOU}. Thanks for getting on the plane.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Happy New Year, Lisa. Thanks for lying to the police.", ANIMATION_HAPPY);
  }

  // Comes after the menus have joined again, so a kiss and a quiet seat on the curb complete the
  // part alike. Everything below is the epilogue on the plane.
  co_await showQuestComplete(co);

  co_await evt(co, "On the flight home, everyone is still shedding confetti. The movie, once again, is ~A Man Called Spruce~.", "");
  co_await dlgA(co, U, "Not this again. I'm just going to rest my eyes until the part with the suspenders...", ANIMATION_SAD);
  // The start of a dream, told as though it were real; only Holly's "Wake up" two lines later
  // gives it away. The rain, flannel and beard put the player in Chris's role from the film seen
  // on the way out.
  co_await evt(co, "The engines hum. You smell rain, and flannel. You have a magnificent beard.", "");
  co_await dlgA(co, U, "YOU WILL NEVER TAKE MY AX!", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "{YOU}! Wake up! Of all the sentences to shout on an airplane!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Where's Clementine? Did we save the mill?", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Somebody partied too hard. You should pace yourself, {YOU}, like I do.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Lisa, thank you for the concert. I'm going to be telling people about it until they move away.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "And for getting us out of that police car! You had no leverage at all! I took notes!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Thank ~you~ for dancing. My real dancers stand behind me, but you guys, like, ~stood behind~ me.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Any time. Now I'm going to sleep until the West Coast, and possibly through February.");
  co_await dlgA(co, "LISA", "Me too. I just had two espressos, so it should be any second.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Timber.", ANIMATION_HAPPY);
}

}  // namespace

// The one function here outside the unnamed namespace, and so the only one that other source files
// can call by name. The scenes above have internal linkage and can be reached from elsewhere only
// through what is registered here.
void load() {
  // Ten scenes are listed, in story order, with inter_dance between the fourth and fifth outros
  // where it belongs in the plot. The arrest, catch-up and kiss helpers are left out on purpose of
  // structure: they are awaited by their scenes and do not stand alone. A new scene has to be
  // added to this list as well as defined above.
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_premium_0003_newyears_1),
      QAN_SCENE(intro_premium_0003_newyears_2),
      QAN_SCENE(outro_premium_0003_newyears_2),
      QAN_SCENE(outro_premium_0003_newyears_3),
      QAN_SCENE(intro_premium_0003_newyears_4),
      QAN_SCENE(outro_premium_0003_newyears_4),
      QAN_SCENE(inter_dance),
      QAN_SCENE(outro_premium_0003_newyears_5),
      QAN_SCENE(outro_premium_0003_newyears_6),
  });
  // Called last, after the whole list has been handed to registerScenes.
  runOpt();
}

}  // namespace scenes::premium_0003_newyears
