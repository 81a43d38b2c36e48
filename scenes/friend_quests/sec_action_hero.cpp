// The action hero's line. THOMAS handcuffs a secret script to the player, half the city gives chase, and the partner
// spends the whole day trying to think of one good one-liner.

#include "scenes/common.h"

namespace scenes::sec_action_hero {
namespace {

using namespace qan;

// Chooses the pronouns in the partner's narration. The test asks about the fixed key
// "_ACTION_HERO_", while the lines name the partner through PARTNER and
// {CONNECTED_CHARACTER_NAME}, so all three have to mean the same character, or a line would pair a
// man's name with "she". It only tells male from not male: the callers' else branches say "she"
// and "her" for everybody else.
bool partnerIsMale() {
  return isMale("_ACTION_HERO_");
}

// Tells whether Shae is out of the group that hunts the script. Only the exact value 1 counts as
// having left. The fallback of 0 is not 1, so a tracker that was never written reads as Shae still
// being there, and the scenes then stage three cheerleaders instead of two.
bool shaeLeftClique() {
  return trackerOr("FAME_TRACKER", "SHAE_LEFT", 0) == 1;
}

// Tells how the helicopter fight ended, from the value outro_sec_action_hero_7 stores: 2 for
// pulling Bianca out, 1 for grabbing the briefcase. The step is spelled out because step 8 asks
// the same question after step 7 is over. Step, property name and the 2 have to match what that
// scene writes; a mismatch would not fail to compile, it would just play the pool ending every
// time.
bool tookHelicopter() {
  return getGameProperty("sec_action_hero_7", "helicopterMove") == 2;
}

// Step 1, the dawn run. Like the other outros here it passes showQuestComplete exactly once,
// outside any branch, so no answer or character setup can skip it. The intros never call it. There
// are outros for all eight steps but intros only for 2, 3, 5 and 7, so this scene also has to
// introduce the partner.
Task outro_sec_action_hero_1(Context& co) {
  co_await evt(co, "Mile four. The streets are empty, the sun is barely up, and your left lung has given notice.", "");
  co_await evt(co, "Ahead of you, {CONNECTED_CHARACTER_NAME} rolls across the hood of a parked car. There was plenty of sidewalk.", "");
  co_await dlgA(co, U, "When Hunt paired us up... for the week... I pictured a library.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "Too quiet. In my kind of movie, the only reason to enter a library is through the skylight.");
  co_await dlgA(co, U, "Does your kind of movie... ever sit down?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Keep up, rookie. We're only halfway through the montage.");
  co_await dlg(co, U, "Why are we doing this at dawn?");
  co_await dlg(co, PARTNER, "Heroes always train at dawn. Orange light, long shadows. Sweat at noon and you're only damp.");
  co_await dlg(co, U, "We've been running straight at the sun for a mile. Can you even see?");
  co_await dlgA(co, PARTNER, "Not a thing. That's how you get the squint.", ANIMATION_SAD);
  co_await evt(co, "You round a corner. A flight of stone steps climbs the hillside and disappears into the haze.", "");
  co_await dlgA(co, U, "No. Whatever you're squinting at, no.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Race you to the top, {YOU}. If I fall, leave me.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  // The two versions differ only in the pronoun. This is the pattern for the partner's narration
  // throughout the file: a whole sentence per branch, so a change to one has to be copied to the
  // other.
  if (partnerIsMale()) {
    co_await evt(co, "You reach the top one step behind {CONNECTED_CHARACTER_NAME}. He is already gazing grimly over the city.", "");
  } else {
    co_await evt(co, "You reach the top one step behind {CONNECTED_CHARACTER_NAME}. She is already gazing grimly over the city.", "");
  }

  co_await evt(co, "You gaze grimly at a handrail, and then hang over it.", "");
  co_await dlgA(co, PARTNER, "Not bad. My last partner quit at the second landing. What keeps you going?", ANIMATION_HAPPY);

  // The reason depends on the player's career. Movie star and director are tested by name, and the
  // last branch takes every other type, so its fitness line is what any further career would say
  // as well.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    // This asks about U, not about the partner as partnerIsMale() does. It only swaps the admired
    // star, Warren Oakhurst or Dame Verity Thrale; the director and fitness answers hold no
    // gendered words and need no such split.
    if (isMale(U)) {
      co_await dlgA(co, U, "Range. A movie star has to cry on Monday and outrun a fireball on Friday.", ANIMATION_HAPPY);
      co_await dlgA(co, U, "Warren Oakhurst won a Laurelle, and the same summer he punched an avalanche.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, U, "Range. A movie star needs a deathbed scene and a decent flying kick.", ANIMATION_HAPPY);
      co_await dlgA(co, U, "Dame Verity Thrale has a shelf of Laurelles, and she once headbutted a train.", ANIMATION_HAPPY);
    }
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlgA(co, U, "A director should never put an actor through anything without trying it first.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "So now I can ask for these stairs. Thirty takes, with a clear conscience.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "Research. Around mile two I started designing a fitness line.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Breathable, sleek, and padded wherever you land when you lie down in the road.", ANIMATION_HAPPY);
  }

  // One reply serves all four answers above, so it must not mention a career or a star. "The scene
  // where all seems lost" also prepares the factory talk in step 4.
  co_await dlg(co, PARTNER, "Good a reason as any. Save it for the scene where all seems lost.");
  co_await evt(co, "A phone buzzes. {CONNECTED_CHARACTER_NAME} reads the text, and a scowl rolls in like bad weather.", "");
  co_await dlgA(co, PARTNER, "Hunt. His office, both of us. I knew he'd find me someday. I'm in his class.", ANIMATION_ANGRY);
}

// Step 2 opens in Hunt's office and sets the facts that later scenes lean on: a single copy of the
// script, delivery to Highwater Studios by six, the handcuff whose key is at the studio, and the
// cape promised to the partner. Changing any of them here means changing the scenes that quote it,
// up to the final choice in step 8.
Task intro_sec_action_hero_2(Context& co) {
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} kicks open Professor Hunt's door, which was ajar.", "");
  co_await dlgA(co, PARTNER, "No more jobs, Hunt. I'm out. I've got a quiet life now. I've got a fern.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "You also have a place at this university. Remind me who wrote your letter of recommendation.");
  co_await dlgA(co, PARTNER, "That was a long time ago.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "I called you 'punctual.' I have never gone so far for anyone.");
  co_await dlgA(co, U, "Sorry, what jobs? Should I wait outside?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "Stay, {YOU}. I shall be needing one of your arms.");
  co_await evt(co, "He lays a steel briefcase on the desk and thumbs the locks. Inside is a script as thick as a cinder block.", "");
  co_await dlgA(co, PARTNER, "~The Mighty Everybody~. I heard it was a myth.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "Thirty-one superheroes in a single picture. The producers lent it to me for notes.");
  co_await dlg(co, "THOMAS", "This is the only copy on earth.");

  const int reaction = co_await showTextMenu(co, "The most secret script in the business is right there.", "Please let me read it. One page!|Who cares about people in capes?");
  // Options count from 0 in the order they are written, split by "|". Asking to read a page gives
  // 0 and gets "Nobody should read it"; the question about people in capes lands in the else
  // branch and gets "Everyone who has ever bought a ticket". Both routes say that the film is bad
  // and being shot anyway, which Hunt's motive in step 8 depends on. The answer is not stored.
  if (reaction == 0) {
    co_await dlgA(co, "THOMAS", "Nobody should read it. I did, and I could not taste food for two days.", ANIMATION_ANGRY);
    co_await dlg(co, "THOMAS", "The villain is a cloud. In the third act we meet the cloud's father.");
    co_await dlgA(co, "THOMAS", "The producers know it is a disaster. They begin filming on Monday.", ANIMATION_ANGRY);
  } else {
    co_await dlg(co, "THOMAS", "Everyone who has ever bought a ticket. It will earn billions.");
    co_await dlgA(co, "THOMAS", "It is also drivel. Thirty-one heroes spend three hours punching a cloud.", ANIMATION_ANGRY);
    co_await dlgA(co, "THOMAS", "I told the producers so. They thanked me warmly and are filming every word.", ANIMATION_ANGRY);
  }

  co_await evt(co, "He shuts the briefcase and spins the dials.", "");
  co_await dlg(co, "THOMAS", "It is due at Highwater Studios, across town, by six this evening. Stop for no one.");
  co_await dlg(co, "THOMAS", "There are superfans who would tunnel through a hospital for one page of it.");
  co_await dlgA(co, PARTNER, "Find yourself another mule.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "A pity. They have yet to cast the thirty-first hero, and I might have mentioned a newcomer.");
  co_await dlg(co, PARTNER, "...Is there a cape?");
  co_await dlg(co, "THOMAS", "Floor-length.");
  // "His hand" is Hunt's, not the partner's, so this line needs no male and female version. Other
  // shared lines avoid the question by leaving the partner's pronoun out, as with "one sleeve" in
  // step 4.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} stares out through the blinds, sighs, and shakes his hand.", "");
  co_await dlgA(co, PARTNER, "One last job. Somebody water the fern.", ANIMATION_SAD);
  // The cuff keeps the case with the player through the chase, the explosion and the restaurant,
  // and it is why the cheerleaders need a hairpin to take it in step 5.
  co_await evt(co, "Click. You look down. The briefcase is handcuffed to your wrist.", "");
  co_await dlgA(co, U, "Hey! I use that hand!", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "To little effect. Deliver it and I shall mention you as well. The studio has the key.");
}

// The freeway chase. The quest completes in the middle of it, and the scene then runs on through
// the ice cream truck, the lost brakes and the explosion, which leaves the pair on foot for
// intro_sec_action_hero_3.
Task outro_sec_action_hero_2(Context& co) {
  co_await evt(co, "A few minutes later...", "");
  if (partnerIsMale()) {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} guns his souped-up old sports car down the freeway. You ride with the briefcase on your knees.", "");
  } else {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} guns her souped-up old sports car down the freeway. You ride with the briefcase on your knees.", "");
  }

  co_await dlg(co, U, "So what are you to Hunt? His teaching assistant?");
  co_await dlg(co, PARTNER, "He has problems. I clean them up. Leave it there, {YOU}.");
  co_await dlg(co, U, "You've shifted seven times since the ramp. How many gears does this car have?");
  co_await dlg(co, PARTNER, "As many as she needs.");
  // The account name is a clue and has to be kept letter for letter. MuttonHash and THOMAS HUNT
  // both use A, H, H, M, N, O, S, T, T, U, and so does the partner's wrong guess in step 8, "Mouth
  // Shant". Respelling the handle here would spoil the solution there.
  co_await evt(co, "Your phone chirps. Jenni has shared a Natterly post from an account called MuttonHash.", "");
  co_await dlgA(co, U, "'The ~Mighty Everybody~ script is in an orange coupe, eastbound on the freeway, middle lane.'", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Could be anyone.");
  co_await dlgA(co, U, "'The driver is squinting.'", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "We've been made.", ANIMATION_ANGRY);
  co_await evt(co, "SPLAT. The rear window turns bright purple.", "");
  co_await evt(co, "Three minivans are closing fast. Caped figures lean out of the sliding doors with paintball guns.", "");
  co_await dlgA(co, U, "Superfans! That one's dressed as Captain Gravel!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Get down. They've been waiting since grade school, and they've got nothing else going on.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  if (partnerIsMale()) {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} weaves across four lanes and back. He signals every time.", "");
  } else {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} weaves across four lanes and back. She signals every time.", "");
  }

  co_await dlg(co, PARTNER, "Quiet. You hear music?");
  co_await evt(co, "An ice cream truck swerves in ahead of you, tinkling sweetly.", "");
  co_await dlgA(co, U, "Finally, a civilian.", ANIMATION_HAPPY);
  co_await evt(co, "Its back doors swing open. Two Lady Voltages open fire from behind the freezer.", "");
  co_await dlgA(co, PARTNER, "Boxed in. We'll have to ditch the car.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "We're doing eighty!", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Then we'll be out of it in no time. Hug the luggage.");
  // The ping is the brakes giving out. It has to come before the foot that hits the floor and the
  // "No brakes" joke below, which otherwise would have no cause.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} stamps on the brakes. Something under the floor goes ~ping~.", "");
  co_await evt(co, "The minivans shoot past and pile into the truck. Dazed heroes climb out into a gentle rain of sprinkles.", "");
  // Starts the running gag of the unfinished one-liner. The partner is still working on it in step
  // 4, mumbles "cone voyage" when knocked out in step 5, and finds the line, "some rocky road", at
  // the very end of step 8. Those later lines make no sense without this one.
  co_await dlg(co, PARTNER, "Looks like those guys just got... uh. Ice cream. Something with ice cream.");
  co_await dlg(co, U, "Are you trying to do a one-liner?");
  co_await dlgA(co, PARTNER, "It'll come to me. Don't help.", ANIMATION_ANGRY);

  if (partnerIsMale()) {
    co_await evt(co, "The car skids clean under a semi and into the exit lane. {CONNECTED_CHARACTER_NAME} pumps the brake, and his foot hits the floor.", "");
  } else {
    co_await evt(co, "The car skids clean under a semi and into the exit lane. {CONNECTED_CHARACTER_NAME} pumps the brake, and her foot hits the floor.", "");
  }
  co_await dlg(co, PARTNER, "Huh. You want the good news or the bad news?");

  const int news = co_await showTextMenu(co, "The exit ramp slopes steeply downhill.", "The good news.|The bad news.");
  // Both answers have to reveal that the brakes are gone, since the ramp follows directly. The
  // good news branch gets there in its third line, the other in its first. Only the first also
  // says that the fans have been shaken off.
  if (news == 0) {
    co_await dlgA(co, PARTNER, "We lost the fans.", ANIMATION_HAPPY);
    co_await dlg(co, U, "And the bad news?");
    co_await dlg(co, PARTNER, "They've got our brakes with them.");
  } else {
    co_await dlg(co, PARTNER, "No brakes.");
    co_await dlgA(co, U, "What could the good news possibly be?", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "So far it hasn't come up.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, U, "The ramp turns left! Are we turning left?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "In spirit.");
  co_await evt(co, "The car sails off the ramp, rolls over lazily and lands on its roof in a vacant lot.", "");
  co_await dlgA(co, U, "We're alive. I'm upside down and sitting on a screenplay, but we're alive.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Unbuckle. She's going to blow.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Cars don't really do that.");
  co_await dlgA(co, PARTNER, "Mine do.", ANIMATION_SAD);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} drags you out through the window and into a run. Behind you, the world turns orange.", "");
  co_await dlgA(co, PARTNER, "JUMP!", ANIMATION_ANGRY);

  const int reflex = co_await showTextMenu(co, "The car explodes!", "Jump!|Fall!", false, 4);
  // Only result 0 earns the jump and its 300 coins. The choice lives in this local variable alone,
  // so later scenes cannot refer to how the player landed.
  if (reflex == 0) {
    co_await evt(co, "You dive side by side ahead of the fireball. You land unhurt in a hedge. {CONNECTED_CHARACTER_NAME} lands in a pose.", "");
    co_await dlgA(co, U, "I outjumped an explosion! I'm wearing most of a shrub, but I did it!", ANIMATION_CHEER, REWARD_COINS, 300);
    co_await dlgA(co, PARTNER, "Good air, rookie. Shame about the soot. I never seem to get any.", ANIMATION_HAPPY);
  } else {
    // Hesitating is falling.
    co_await evt(co, "You trip over the briefcase. The fireball rolls across your back and crisps you like a marshmallow.", "");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} touches down nearby, lightly tousled.", "");
    co_await dlgA(co, U, "Something smells like burnt toast, and I think I'm wearing it.", ANIMATION_SAD);
    co_await dlg(co, PARTNER, "Your collar's lit. Me, I found it kind of refreshing.");
  }
  co_await dlgA(co, U, "How are you spotless? We were exactly the same distance from the blast!", ANIMATION_ANGRY);

  co_await dlg(co, PARTNER, "You looked back at it. They can tell.");
  co_await dlgA(co, U, "That is not how fire works.", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "I don't make the physics.");
  co_await evt(co, "A pillar of black smoke climbs over the city. A lone hubcap rolls by.", "");
  co_await dlgA(co, U, "Well, at least we're hard to spot without the orange car.", ANIMATION_HAPPY);
  // Gives the next chase its cause. The smoke shows the superfans where to look, and "the warm-up"
  // points back to the training run in step 1.
  co_await dlgA(co, PARTNER, "Every superfan for ten miles just saw that smoke. Hope you enjoyed the warm-up this morning.", ANIMATION_ANGRY);
}

// Step 3 starts on foot. This intro builds the mystery that step 8 solves, then brings on the mob
// that chases the pair into the restaurant at the start of the outro.
Task intro_sec_action_hero_3(Context& co) {
  co_await evt(co, "You pound down a palm-lined boulevard, the briefcase whacking your knee at every other step.", "");
  co_await dlg(co, U, "I'm calling Hunt. He can send a car. He can send a ~stamp~.");
  co_await dlgA(co, PARTNER, "No calls. Think. Who knew about this job?", ANIMATION_ANGRY);
  co_await dlg(co, U, "You, me and Hunt.");
  // The count matters later. The player names three people who knew, and the partner adds the
  // writer of the post as a fourth. In step 8 the player takes that back: there were only ever
  // three, so the writer must be one of them, and that leaves Hunt.
  co_await dlg(co, PARTNER, "Plus whoever wrote that post. That's four. They had our car and our route before we left the lot.");
  co_await dlgA(co, U, "So it came from campus. Someone at Velmora set us up!", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Could go all the way to the top. Could go as high as the registrar.");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} stops and grips you by both shoulders.", "");
  co_await dlgA(co, PARTNER, "From here on I trust you, {YOU}, and you trust me. That's the whole list.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Deal. Is the sidewalk supposed to be shaking?");
  co_await evt(co, "A masked mob pours around the corner, two hundred strong, waving foam hammers and chanting 'SPOI-LERS! SPOI-LERS!'", "");
  co_await dlgA(co, U, "Some of them brought their kids!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "The small ones bite. Run.", ANIMATION_ANGRY);
}

Task outro_sec_action_hero_3(Context& co) {
  co_await evt(co, "You burst into a seafood restaurant where the napkins are folded like sailboats.", "");
  co_await dlg(co, PARTNER, "Two for the kitchen. We won't need menus.");
  co_await evt(co, "You hurdle a dessert cart. Behind you, a large man dressed as Doctor Moth comes through the door sideways.", "");
  co_await dlgA(co, PARTNER, "He's gaining! Those wings aren't just for show!", ANIMATION_SURPRISED);
  co_await evt(co, "A felt antenna brushes the back of your neck.", "");
  co_await dlgA(co, PARTNER, "Slow them down, {YOU}! Knock something over! It's what restaurants are for!", ANIMATION_ANGRY);
  co_await evt(co, "You fling out your free hand.", "");

  const int toppled = co_await showTextMenu(co, "Topple something!", "The lobster tank!|A tray of appetizers!", false, 4);
  // Only result 0 topples the tank and pays 300 coins; anything else sends the quiches to the
  // floor. The free hand flung out just before is the one without the briefcase.
  if (toppled == 0) {
    co_await evt(co, "The tank shatters. Two dozen lobsters hit the carpet, and they remember who was pointing at them.", "");
    co_await evt(co, "The diners stampede for the front door and wedge the whole mob in it, moth and all.", "");
    co_await dlgA(co, PARTNER, "You armed the prisoners. That's beautiful work.", ANIMATION_CHEER, REWARD_COINS, 300);
  } else {
    co_await evt(co, "Five tiny quiches patter to the floor. Doctor Moth hops over them.", "");
    co_await dlgA(co, PARTNER, "I said slow him down. You catered.", ANIMATION_ANGRY);
    // The tank branch stops the mob at the front door, so this one needs its own barrier. Without
    // the shelf of stockpots the pursuers would still be right behind the pair when both routes
    // join at the back exit.
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} hauls you into the kitchen and heaves a shelf of stockpots across the door.", "");
  }
  co_await dlg(co, PARTNER, "Back exit, past the angry chef. There's always an angry chef.");

  co_await showQuestComplete(co);

  co_await evt(co, "You tumble into an alley, followed by a ladle.", "");
  co_await dlg(co, PARTNER, "We need to lie low. Someplace safe, where nothing ever happens to people like us.");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} points across the railroad tracks at a huge, dark factory. A crow leaves it in a hurry.", "");
  co_await dlgA(co, U, "There's a yarn store right next to it.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "First place they'd look.");
}

// Step 4, the hideout. There is no menu and nothing is stored here; the only branch is for the
// partner's pronouns. The scene has to end with the two still hidden behind the crate, because
// intro_sec_action_hero_5 carries on the same conversation.
Task outro_sec_action_hero_4(Context& co) {
  co_await evt(co, "The factory door is rusted shut. On the count of three you hit it together, briefcase first, and it falls flat.", "");
  // The player hits on a one-liner at once, and the partner's envy in the reply keeps the ice
  // cream gag from step 2 alive.
  co_await dlgA(co, U, "Finally, this script opens big.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "You just ~had~ that? Right when it happened? I'm still working on the ice cream.", ANIMATION_SAD);
  co_await evt(co, "You prop the door back up. Chains dangle over a conveyor belt, and something in the corner gives off sparks.", "");
  co_await dlg(co, U, "What did they even make here?");
  co_await dlgA(co, PARTNER, "Steam, mostly. Look at those catwalks. Loose pipes, just staff length. Not a railing in the place.", ANIMATION_LOVE);
  co_await dlgA(co, PARTNER, "You could shoot the greatest martial arts fight of all time in here.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Let's shoot a quiet scene about two people behind a crate.");
  co_await evt(co, "You duck out of sight. Outside, hundreds of rubber boots squeak past and fade away.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "{CONNECTED_CHARACTER_NAME} slides down the side of the crate and picks a sprinkle off one sleeve.", "");
  co_await dlgA(co, PARTNER, "'This shall be the last time, I assure you.' He does it with the eyebrow and everything.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "This is my fourteenth last job.", ANIMATION_SAD);

  if (partnerIsMale()) {
    co_await evt(co, "He shakes his head. For once, he forgets to squint.", "");
  } else {
    co_await evt(co, "She shakes her head. For once, she forgets to squint.", "");
  }

  co_await dlgA(co, PARTNER, "I really liked that car.", ANIMATION_SAD);
  co_await dlg(co, U, "I know. I'm sorry. {CONNECTED_CHARACTER_NAME}, what exactly did you clean up for him?");
  co_await dlg(co, PARTNER, "I don't talk about my past.");
  co_await dlg(co, U, "You've brought it up all day.");
  co_await dlg(co, PARTNER, "Fair. Pull up a barrel. We're hiding and the light's good, so I guess this is the heart-to-heart.");
}

// The partner's confession, then the ambush. It explains the hold that Hunt has: the partner was
// made an unwitting witness to blackmail and got the letter of recommendation in return. Step 8
// relies on this when the partner says "It's the lighthouse all over again" and when the debt is
// called paid.
Task intro_sec_action_hero_5(Context& co) {
  if (partnerIsMale()) {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} looks out over the factory floor. He shifts until the shadow of a fan is turning across his face.", "");
  } else {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} looks out over the factory floor. She shifts until the shadow of a fan is turning across her face.", "");
  }

  co_await dlg(co, PARTNER, "My first picture. Hunt was directing. I played Guard Who Hears Something.");
  co_await dlg(co, PARTNER, "He wanted to shoot the ending at a real lighthouse. The producer said to use a tall lamp.");
  co_await dlg(co, U, "I can't see that going over well.");
  co_await dlg(co, PARTNER, "That night he asks me to tail one of the cast. An acting exercise, he says.");
  co_await dlg(co, PARTNER, "She leads me right to the producer's house. The married producer. And she stays for breakfast.");
  co_await dlgA(co, U, "Oh, no. And you told Hunt.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I thought I was getting a grade. Next day he tells the producer, 'I have a witness,' and points at me.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "I waved, rookie. I didn't know, and I waved.", ANIMATION_SAD);
  co_await dlgA(co, U, "That's blackmail! He used you for a ~location~?", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "He got his lighthouse. I got my letter. Maybe it's the only reason Velmora took me.", ANIMATION_SAD);
  co_await dlg(co, U, "I saw you drive under a truck. You'd have gotten in. Probably through a wall.");
  // The door was knocked flat and only propped up again in step 4, which is why it can simply fall
  // in here.
  co_await evt(co, "BANG. The door you propped up crashes down again.", "");

  // Only the number of attackers depends on Shae. Jenni and Lance appear in both versions, so the
  // two lines after the branch can be shared.
  if (shaeLeftClique()) {
    co_await evt(co, "Two figures somersault out of the glare and land on either side of you, cutting off both ways out.", "");
  } else {
    co_await evt(co, "Three figures somersault out of the glare and land in a perfect triangle, with you in the middle.", "");
  }

  co_await dlgA(co, "JENNI", "Aw, were you two having a moment? #Interrupted #StuckTheLanding", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "Eight years of cheer camp! Prepare to be, um, aggressive!", ANIMATION_CHEER);
}

Task outro_sec_action_hero_5(Context& co) {
  // Read once and kept, because the scene stages its cast at two separate places with many awaited
  // lines between them. A single value keeps the cheerleaders who circle the player the same as
  // those who take the briefcase.
  const bool shaeLeft = shaeLeftClique();
  if (shaeLeft) {
    co_await evt(co, "Jenni and Lance circle you slowly. Lance goes the wrong way and has to be turned around.", "");
  } else {
    co_await evt(co, "Jenni, Lance and Shae circle you slowly. Shae manages it with her arms crossed.", "");
  }

  // Explains how the cheerleaders found the factory: they followed the player's phone. That is
  // separate from the Natterly post that set the superfans on the car, which step 8 traces to
  // Hunt.
  co_await dlgA(co, "JENNI", "Cute hideout, {YOU}. Next time, turn off your phone's location.", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "You were a little blue dot! I was rooting for you on the freeway.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "What do you want? You don't even like superheroes.", ANIMATION_ANGRY);
  // Lance's slip is the first half of a clue. Jenni's remark about sixty floors and wind, the last
  // line of the scene, is the other half. The partner puts them together as a helicopter in step
  // 6, so both lines must stay where the player can hear them.
  co_await dlg(co, "LANCE", "Bianca wants the script. We're taking it to her at the place where you have to duck.");
  co_await dlgA(co, "JENNI", "Lance! Less talking. Somebody count me in. Five, six, seven, eight!", ANIMATION_ANGRY);

  if (partnerIsMale()) {
    co_await evt(co, "Jenni whirls into a high kick that catches {CONNECTED_CHARACTER_NAME} on the jaw and spins him halfway around.", "");
  } else {
    co_await evt(co, "Jenni whirls into a high kick that catches {CONNECTED_CHARACTER_NAME} on the jaw and spins her halfway around.", "");
  }
  co_await dlgA(co, PARTNER, "Wedge heel. Haven't tasted one of those in years.", ANIMATION_SURPRISED);

  if (partnerIsMale()) {
    co_await evt(co, "He spits a little blood on the concrete. He looks happier than he has all day.", "");
  } else {
    co_await evt(co, "She spits a little blood on the concrete. She looks happier than she has all day.", "");
  }
  co_await dlgA(co, PARTNER, "Stand back, rookie. We're going to get to use the factory.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "Chains swing. Steam hisses. Somebody's elbow hits a switch, and the conveyor belt clanks to life.", "");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} drops under a second kick and sweeps Jenni's legs out from beneath her.", "");
  co_await dlgA(co, "JENNI", "Ow! You made me take a picture of the ~ceiling~!", ANIMATION_ANGRY);

  // Somebody has to pick the handcuff in either cast. Jenni does it when Shae is gone; otherwise
  // Shae does, in the one line she speaks in this file. Both versions must leave the player on the
  // moving belt without the briefcase, since the belt later drops the player into a bin and the
  // case is gone in step 6.
  if (shaeLeft) {
    co_await evt(co, "Jenni bounces up, grabs your ankle and drags you onto the moving belt.", "");
    co_await dlgA(co, U, "You can't have it! It's attached to me!", ANIMATION_ANGRY);
    co_await evt(co, "She slides a pin out of her hair and jiggles it in the handcuff. The briefcase drops into her arms.", "");
    co_await dlgA(co, "JENNI", "I watched a tutorial on the way over. #LifeHack #Mine", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "You're still cheering when Shae hits you at waist height. You both land on the moving belt.", "");
    co_await dlgA(co, U, "Give it up, Shae! These cuffs are solid steel!", ANIMATION_ANGRY);
    co_await evt(co, "She takes a hairpin from between her teeth. One twist, and she's holding the briefcase.", "");
    co_await dlgA(co, "SHAE", "Please. I get Bianca out of her eyelashes every night.", ANIMATION_HAPPY);
  }

  co_await evt(co, "Across the floor, {CONNECTED_CHARACTER_NAME} throws punch after punch at Lance, who keeps bending down to look at things.", "");
  co_await dlgA(co, PARTNER, "Hold... still! Who ~trained~ you?", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Bianca throws a lot of shoes. Ooh, a penny!", ANIMATION_HAPPY);

  if (partnerIsMale()) {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} stops to catch his breath. Jenni winds up with the briefcase and flattens him with all five hundred pages.", "");
  } else {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} stops to catch her breath. Jenni winds up with the briefcase and flattens her with all five hundred pages.", "");
  }

  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}! Stay with me!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Sorry, rookie. Let you down. Wait, the ice cream... 'cone voyage'... no, that's nothing...", ANIMATION_SAD);
  co_await evt(co, "Your partner is out cold. The belt delivers you gently into a bin.", "");
  co_await dlgA(co, "JENNI", "Tie them up, Lance, and hurry. It's sixty floors up, and the wind's going to murder my bangs.", ANIMATION_HAPPY);
}

// Step 6, the escape. It turns the defeat around: the pair get loose, work out from the two slips
// where the briefcase went, and set off for Stonecrown Tower, where the next intro finds them.
Task outro_sec_action_hero_6(Context& co) {
  co_await evt(co, "You sit on the cold floor, tied back to back with {CONNECTED_CHARACTER_NAME}. Lance has finished the knot with a bow.", "");
  co_await dlg(co, PARTNER, "Ugh. How long was I out? What year is it?");
  // First stop on the clock that the finale runs by. Ten to five here, half an hour to the roof
  // makes about 5:20, the partner's watch says 5:35 after the fight, and twenty minutes of travel
  // gives 5:55, which is Hunt's "five minutes early". The menu then comes at one minute to six.
  // Moving one of these times means moving the rest.
  co_await dlg(co, U, "It's ten to five.");
  co_await dlgA(co, PARTNER, "So much has changed. The script?", ANIMATION_SAD);
  co_await dlgA(co, U, "Gone. I've tried yelling, but you picked a really good hideout. Nobody will find us for hours.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "Then there's one way out. You squeamish?");
  co_await dlgA(co, U, "Why? What's that you're doing? Why is your back changing shape?", ANIMATION_SURPRISED);

  if (partnerIsMale()) {
    // The shoulder comes out here and goes back in against the wall after the quest completes.
    // "It's come out easy ever since" prepares the second pop under the helicopter in step 7.
    co_await evt(co, "POP. {CONNECTED_CHARACTER_NAME} dislocates his own shoulder, and the cords slither down around him.", "");
  } else {
    co_await evt(co, "POP. {CONNECTED_CHARACTER_NAME} dislocates her own shoulder, and the cords slither down around her.", "");
  }

  co_await dlgA(co, U, "I felt that in my ~teeth~! Doesn't it hurt?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Oh, so much. Wow. Yes.", ANIMATION_SAD);
  co_await dlg(co, U, "It's a terrible script. You don't owe Hunt an arm.");
  co_await dlg(co, PARTNER, "Forget Hunt. I said I'd get it there. A hero finishes the job, whatever falls off along the way.");
  co_await dlgA(co, PARTNER, "And they put you in a bin. I'm taking that personally.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  if (partnerIsMale()) {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} strolls along the wall, rapping on it like he's choosing a melon.", "");
    co_await evt(co, "Then he hurls himself at it. His shoulder goes back in with a crunch.", "");
  } else {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} strolls along the wall, rapping on it like she's choosing a melon.", "");
    co_await evt(co, "Then she hurls herself at it. Her shoulder goes back in with a crunch.", "");
  }
  co_await dlgA(co, PARTNER, "Hnnngh. There. That's a good wall.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Okay, I have to say something about what I just saw.", ANIMATION_SURPRISED);

  const int verdict = co_await showTextMenu(co, "About that shoulder...", "That was incredible!|That was horrifying!");
  // Praise pays 100 coins and brings out the badminton story; scolding pays nothing. The scolding
  // refers to the bow that Lance tied at the start of the scene. Both routes end with the pair
  // free and talking, so the deduction below follows either.
  if (verdict == 0) {
    co_await dlgA(co, U, "That's the toughest thing I've ever seen anyone do!", ANIMATION_CHEER, REWARD_COINS, 100);
    co_await dlg(co, PARTNER, "Old injury. State finals, junior year. It's come out easy ever since.");
    co_await dlg(co, U, "Football?");
    co_await dlgA(co, PARTNER, "Badminton. Eight of us got on that bus.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, U, "You could have wrecked that arm for life! It was a ~bow~! We could have pulled the end!", ANIMATION_ANGRY);
    co_await dlg(co, PARTNER, "We're untied, aren't we? Let's not dwell on who could have pulled what.");
  }

  co_await dlg(co, PARTNER, "Now think. Did those punks let anything slip?");
  co_await dlg(co, U, "Lance said Bianca's at 'the place where you have to duck.' Jenni said sixty floors, and windy.");
  co_await dlgA(co, PARTNER, "High up. Windy. Keep your head down... Rotor blades. They're meeting a helicopter.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Stonecrown Tower! Her father has a helipad on the roof!", ANIMATION_CHEER);
  // The phone is needed for the partner's trick in step 7, where the tower's address has been
  // posted to call in the superfans.
  co_await dlgA(co, PARTNER, "I'll need your phone on the way. And stretch, rookie. We're taking the stairs.", ANIMATION_HAPPY);
}

// The roof. It begins without the player, so that Bianca's plan to blackmail the producers is
// heard first, and brings the pair in when the door flies off. It ends with them hanging from the
// skid, which is exactly where the outro picks up.
Task intro_sec_action_hero_7(Context& co) {
  co_await evt(co, "Half an hour later...", "");

  // Kept for the whole scene, as in step 5: it decides both who crosses the helipad here and who
  // is swept away by the superfans further down.
  const bool shaeLeft = shaeLeftClique();
  if (shaeLeft) {
    co_await evt(co, "Jenni and Lance lug the briefcase across the helipad to Bianca's waiting helicopter. Lance has been ducking since the lobby.", "");
  } else {
    co_await evt(co, "Jenni, Lance and Shae cross the helipad to Bianca's waiting helicopter. Shae has been given the briefcase to carry.", "");
  }

  co_await dlgA(co, B, "Finally! Do you know how long I've been sitting here not looking at the edge?", ANIMATION_ANGRY);
  co_await dlgA(co, "JENNI", "One secret script, slightly dented. #Delivered", ANIMATION_HAPPY);
  co_await evt(co, "Bianca pulls the briefcase onto her lap and pets it.", "");
  co_await dlgA(co, B, "I'll read it tonight. Then the producers give me a part, or the whole world hears the ending.", ANIMATION_HAPPY);
  co_await dlg(co, "JENNI", "Isn't that blackmail?");
  co_await dlgA(co, B, "Daddy calls it 'auditioning from strength.'", ANIMATION_HAPPY);
  co_await evt(co, "The stairwell door flies off its hinges.", "");
  co_await evt(co, "You and {CONNECTED_CHARACTER_NAME} stride out of the dust, sixty floors up and barely winded. The montage worked.", "");
  co_await dlgA(co, U, "Going somewhere, Bianca?", ANIMATION_ANGRY);
  co_await dlgA(co, B, "You! They told me you were in a bin!", ANIMATION_SURPRISED);

  const int entrance = co_await showTextMenu(co, "Make your entrance count.", "Put on sunglasses.|Strike a pose.", false, 8);
  // The sunglasses always come with a pun and a "HOO-WAAAH!", here and in both sign-offs of the
  // outro, while the pose gets a dry line. Neither entrance pays coins or is remembered.
  if (entrance == 0) {
    co_await evt(co, "You unfold a pair of sunglasses and slide them on, taking all the time in the world.", "");
    co_await dlgA(co, U, "You should know by now. I don't stay in the trash. I take it out. HOO-WAAAH!", ANIMATION_CHEER);
  } else {
    co_await evt(co, "You plant your feet, fold your arms and let the rotors do the rest.", "");
    co_await dlgA(co, U, "You should know by now. I don't stay in the trash. I take it out.", ANIMATION_ANGRY);
  }

  co_await dlgA(co, B, "How scary. There are two of you, and one of you has a wobbly arm.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "I called for backup. Posted this address on Natterly, Gawp and every other network there is.");
  co_await dlgA(co, PARTNER, "Told them the one in the chopper has the script. And that she thinks comics are for babies.", ANIMATION_HAPPY);

  if (shaeLeft) {
    co_await evt(co, "Hundreds of superfans boil out of the stairwell. Jenni and Lance vanish under a wave of homemade capes.", "");
  } else {
    co_await evt(co, "Hundreds of superfans flood the roof and sweep away Jenni, Lance and Shae, who goes under criticizing their face paint.", "");
  }

  // Lance can speak here in both versions, because he is among those swept away whether or not
  // Shae is with them.
  co_await dlgA(co, "LANCE", "Bianca, help! They're explaining the timeline to me!", ANIMATION_SAD);
  co_await dlgA(co, B, "I'll never forget you, Lance! Pilot, go! Go, go, but ~low~!", ANIMATION_SURPRISED);
  co_await evt(co, "The helicopter lurches off the pad and drifts toward the edge of the roof.", "");
  co_await dlg(co, PARTNER, "Remember what I yelled when the car blew, rookie?");
  co_await dlgA(co, PARTNER, "Same again, but farther!", ANIMATION_CHEER);
  co_await evt(co, "You sprint until you run out of building. Your fingers close around a cold metal skid.", "");
}

// The fight under the helicopter, and the only scene in this file that stores a choice. What is
// saved here steers the second half of this scene and the arrival in step 8.
Task outro_sec_action_hero_7(Context& co) {
  co_await evt(co, "The helicopter sinks toward the backyards of the hills, with the two of you swinging underneath like laundry.", "");
  co_await dlgA(co, B, "Let go! This is a private flight!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Not without that briefcase! Also not in general!", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "I can hang here all day, princess. As long as nothing jolts this shoulder.");
  // The partner has just said that nothing must jolt the shoulder. With it out, the player has to
  // hold the partner by the wrist, which sets up the question of which hand is free for the
  // briefcase.
  co_await evt(co, "The helicopter hits an air pocket. POP.", "");

  if (partnerIsMale()) {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} drops. You shoot out one hand and catch him by the wrist before he can say 'leave me.'", "");
  } else {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} drops. You shoot out one hand and catch her by the wrist before she can say 'leave me.'", "");
  }

  co_await dlgA(co, U, "Don't you dare. I've been lifting that script with this arm all day!", ANIMATION_ANGRY);
  co_await evt(co, "Bianca braces herself in the open doorway, eyes screwed shut. The briefcase dangles from her hand, just above you.", "");
  co_await dlgA(co, B, "Did they fall? Somebody look for me! I'm not looking!", ANIMATION_SAD);

  const int move = co_await showPremiumTextMenu(co, "A swimming pool glints below.", "Grab the briefcase!|[rings:20]Pull Bianca out of the helicopter!");
  // Result 0 is the plain grab; anything else goes to the option marked [rings:20]. Both branches
  // leave the player holding the briefcase, which every later line takes for granted. What differs
  // is who gets wet: the pair in the first, Bianca in the second.
  if (move == 0) {
    // The stored numbers are not the menu results. The first option is tested as 0 but saved as 1,
    // and pulling Bianca out is saved as 2, the value tookHelicopter() compares with. Saving the
    // raw result would make that check fail for both choices.
    setQuestProperty("helicopterMove", 1);
    co_await dlgA(co, U, "I'll take that!", ANIMATION_CHEER);
    co_await evt(co, "You snatch the briefcase. You now have a partner in one hand and a script in the other.", "");
    co_await dlgA(co, B, "Hey! Wait. What are you holding on with?", ANIMATION_SURPRISED);
    co_await evt(co, "It's a fair question.", "");
    co_await dlgA(co, PARTNER, "Point your toes, {YOU}!", ANIMATION_SURPRISED);
    co_await evt(co, "You plunge together into somebody's deep end, bursting an inflatable flamingo.", "");
  } else {
    setQuestProperty("helicopterMove", 2);
    co_await evt(co, "With a roar, you swing {CONNECTED_CHARACTER_NAME} up onto the strut. Then you reach in and take hold of Bianca's belt.", "");
    co_await dlgA(co, U, "This is your stop. I'll hold your bag.", ANIMATION_HAPPY);
    co_await evt(co, "One tug. The briefcase stays with you, and Bianca goes by.", "");
    co_await dlgA(co, B, "This is dry-clean ONLYYYYY!", ANIMATION_SURPRISED);
    co_await evt(co, "She drops into the middle of the pool and comes up wearing an inflatable flamingo.", "");
    co_await dlgA(co, PARTNER, "{YOU}, I'm not crying. It's the rotor wash.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  // Asks the stored property, not the local result, so this scene and step 8 share one test. It
  // depends on each branch above having saved its value before this point. The first half plays in
  // the cabin with Bianca in the pool, the second by the pool with Bianca overhead.
  if (tookHelicopter()) {
    co_await dlgA(co, PARTNER, "You saw that pool coming. Worked out the height and the wind so she'd land safe.", ANIMATION_HAPPY);
    co_await dlg(co, U, "I was fairly sure it wasn't a tennis court.");
    co_await evt(co, "You climb into the cabin, where the pilot seems relieved. Far below, a tiny wet Bianca shakes her fist.", "");
    co_await dlg(co, PARTNER, "This calls for a line. I've got nothing, and I'm backed up as it is.");
    co_await dlgA(co, U, "Allow me.", ANIMATION_HAPPY);

    const int signOff = co_await showTextMenu(co, "Finish it in style.", "Put on sunglasses.|Strike a pose.", false, 4);
    // The puns belong to the ending they sit in. "The talent pool" needs Bianca in the water, and
    // "make a splash" needs the pair to have fallen in, so the two menus ask the same question but
    // cannot share their answers.
    if (signOff == 0) {
      co_await dlgA(co, U, "She wanted a part. Well, now she's in... the talent pool. HOO-WAAAH!", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, U, "Sorry, Bianca. You've been dropped from the picture.", ANIMATION_ANGRY);
    }
  } else {
    co_await dlgA(co, PARTNER, "You waited until we were right over the water. That's timing you can't teach.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Yes. That's what happened.");
    co_await evt(co, "You slosh up the pool steps with the briefcase. Overhead the helicopter circles, leaking shrieks.", "");
    co_await dlg(co, PARTNER, "Somebody should say something cool. My ears are full of water.");
    co_await dlgA(co, U, "I've got this one.", ANIMATION_HAPPY);

    const int signOff = co_await showTextMenu(co, "Finish it in style.", "Put on sunglasses.|Strike a pose.", false, 4);
    if (signOff == 0) {
      co_await dlgA(co, U, "They did say this movie would... make a splash. HOO-WAAAH!", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, U, "Fly home, Bianca. This case is closed.", ANIMATION_ANGRY);
    }
  }

  // The shoulder popped out at the air pocket before the choice, so it has to be put back on both
  // routes, and this follows the split. It also brings in the time, 5:35, that the next scene
  // counts from.
  if (partnerIsMale()) {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} thumps his shoulder back in, which brings his watch around to where he can read it.", "");
  } else {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} thumps her shoulder back in, which brings her watch around to where she can read it.", "");
  }
  co_await dlgA(co, PARTNER, "Five thirty-five. We can still make it. If we dawdle, we can make it with seconds to spare.", ANIMATION_CHEER);
}

// The delivery. It unmasks MuttonHash, lets the player decide who gets the script, and closes the
// threads of the debt, the cape, the fern and the ice cream line. The decision is not stored; it
// only selects the dialogue up to the shared walk into the sunset.
Task outro_sec_action_hero_8(Context& co) {
  // Step 7's choice still counts here. The helicopter brings the pair in dry with macarons, the
  // pool ending in a pickup with feathers stuck to wet clothes. Each version takes twenty minutes,
  // so the time Hunt gives below is right for both.
  if (tookHelicopter()) {
    co_await evt(co, "Twenty minutes later, a helicopter settles across five reserved spaces at Highwater Studios.", "");
    co_await evt(co, "You hop down, finishing the last of Bianca's macarons.", "");
  } else {
    co_await evt(co, "Twenty minutes later, an old pickup stacked with chicken cages wheezes into the lot at Highwater Studios.", "");
    co_await evt(co, "You hop off the back. You were wet when you got on, so the feathers have stuck.", "");
  }
  // Neither arrival names its driver, which lets "Wanda" be the helicopter pilot in one and the
  // owner of the pickup in the other.
  co_await dlg(co, PARTNER, "Thanks for the lift, Wanda. If anyone asks, you never saw us.");

  co_await evt(co, "You're ten steps from the gate when a man in a beautiful suit emerges from behind the guard booth.", "");
  co_await dlg(co, "THOMAS", "Five minutes early, and only partly destroyed. My congratulations to you both.");
  co_await dlgA(co, U, "Professor? If you were coming here anyway, why did we have to bring it?", ANIMATION_SURPRISED);
  // Hunt asks whether any pages got loose because a leak is what he hoped for. The player reads
  // his disappointment from this, so the question has to come before the briefcase is pulled back.
  co_await dlg(co, "THOMAS", "It is called education. I gather it never came open? Not a page got loose?");
  co_await dlgA(co, PARTNER, "Not a comma.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "How very thorough. I shall take it from here. The briefcase, please.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await dlg(co, PARTNER, "All yours. And that makes us square.");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} holds out the briefcase. Hunt's fingers are on the handle when you snatch it back.", "");
  co_await dlgA(co, U, "No. He looks disappointed.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "That is my face.");
  co_await dlg(co, U, "Three people knew our route. We kept looking for a fourth, and there isn't one.");
  co_await dlgA(co, PARTNER, "There's MuttonHash.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "I had a lot of time to think about that name while I was tied to you. It's an anagram.");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} squints harder than ever before.", "");
  co_await dlg(co, PARTNER, "'Mouth Shant.'");
  co_await dlgA(co, U, "THOMAS HUNT.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "That's better. But why hire us and then sell us out?", ANIMATION_SURPRISED);
  // The reasoning behind the reveal: a public leak would make the fans riot and force a rewrite.
  // It rests on step 2, where Hunt says that the producers ignored his objections. He never denies
  // it, but he never confesses either.
  co_await dlg(co, U, "We were supposed to lose it. If the script leaks, the fans riot, and the producers have to fix it.");
  co_await dlg(co, "THOMAS", "A tidy theory. Whoever he is, he sounds like a true friend of the cinema.");
  co_await dlgA(co, "THOMAS", "Have you any evidence, {YOU}, beyond a talent for word games?", ANIMATION_ANGRY);
  co_await dlg(co, U, "You haven't said I'm wrong.");
  co_await dlg(co, "THOMAS", "No. I have been quite careful not to.");
  co_await dlgA(co, PARTNER, "You picked me because you figured I'd blow it. It's the lighthouse all over again.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "If so, I figured incorrectly. It is a novel sensation.");
  co_await dlgA(co, PARTNER, "I'm done taking his orders. You're the one I trust, {YOU}. Who gets the case?", ANIMATION_ANGRY);

  const int decision = co_await showTextMenu(co, "It's one minute to six.", "Give the script to Hunt.|Deliver it to the studio.");
  // Both endings keep the earlier promises: Hunt mentions the pair for key positions either way.
  // Giving him the script also clears the partner's debt in so many words and leads to a rewrite,
  // while delivering it meets the six o'clock deadline and leaves the film as bad as it was.
  if (decision == 0) {
    co_await dlg(co, U, "I hate how he did it. But they're going to make millions of people watch a fight with a cloud.");
    co_await dlg(co, PARTNER, "Doctor Moth sewed those wings himself. He deserves a better movie.");
    co_await evt(co, "You hand over the briefcase together.", "");
    co_await dlg(co, "THOMAS", "I fear I am about to leave this on a bus, outside a comic book store.");
    co_await dlg(co, "THOMAS", "Once it is rewritten, I shall mention you both for key positions. And your debt is paid, {CONNECTED_CHARACTER_NAME}.");
    co_await dlgA(co, PARTNER, "I'll want that in a letter.", ANIMATION_HAPPY);
    co_await evt(co, "Hunt inclines his head and carries the script away, holding it well clear of his suit.", "");
  } else {
    co_await dlg(co, U, "We said we'd get it to the studio by six. Somebody keeps popping a shoulder for that.");
    co_await dlgA(co, PARTNER, "Finish the job. You were listening.", ANIMATION_HAPPY);
    co_await evt(co, "You slide the briefcase through the guard's window as the clock over the gate strikes six.", "");
    co_await dlgA(co, "THOMAS", "You have kept your word. How tiresome. Now I am obliged to keep mine.", ANIMATION_ANGRY);
    co_await dlg(co, "THOMAS", "I shall mention you both for key positions on the worst film of the decade.");
    co_await dlgA(co, "THOMAS", "When the cloud weeps, and it does, remember that you chose this.", ANIMATION_ANGRY);
    co_await dlg(co, PARTNER, "Still floor-length, the cape?");
    co_await dlgA(co, "THOMAS", "I hope you trip on it.", ANIMATION_ANGRY);
    co_await evt(co, "He storms off across the lot. A parking barrier sees him coming and goes up.", "");
  }

  // Shared by both endings, so from here on nobody may say who has the script.
  co_await evt(co, "The two of you limp off into the sunset. Campus is the other way, but {CONNECTED_CHARACTER_NAME} insists.", "");
  co_await dlg(co, U, "So that's your last job. Back to the fern?");
  co_await dlgA(co, PARTNER, "Fern can wait. I'm thinking sequel, partner. Same two leads, bigger briefcase.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm in, if we start after ten. Why have you stopped walking?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "The ice cream. I've got it. 'Looks like those guys hit... some rocky road.'", ANIMATION_CHEER);
  co_await dlg(co, U, "That was eight hours ago.");
  co_await dlgA(co, PARTNER, "We'll fix it in editing.", ANIMATION_HAPPY);
}

}  // namespace

// Builds the table once because two calls need it: registerScenes() first, then runScene() with
// the same entries. A scene written above but not listed here would be in neither call, and since
// the scenes sit in an unnamed namespace, no other source file could reach it by name. The entries
// follow the order of the story, intro before outro within a step.
void load() {
  const SceneTable scenes = {
      QAN_SCENE(outro_sec_action_hero_1),
      QAN_SCENE(intro_sec_action_hero_2),
      QAN_SCENE(outro_sec_action_hero_2),
      QAN_SCENE(intro_sec_action_hero_3),
      QAN_SCENE(outro_sec_action_hero_3),
      QAN_SCENE(outro_sec_action_hero_4),
      QAN_SCENE(intro_sec_action_hero_5),
      QAN_SCENE(outro_sec_action_hero_5),
      QAN_SCENE(outro_sec_action_hero_6),
      QAN_SCENE(intro_sec_action_hero_7),
      QAN_SCENE(outro_sec_action_hero_7),
      QAN_SCENE(outro_sec_action_hero_8),
  };
  registerScenes(scenes);
  runScene(scenes);
}

}  // namespace scenes::sec_action_hero
