// The player leads an effects film with a partner who can spot any fake and finds real life unconvincing.
// The money runs out before the climax, and that is the one fake the partner misses.

#include "scenes/common.h"

namespace scenes::sec_special_fx {
namespace {

using namespace qan;

// Each scene is a coroutine that awaits one line before starting the next, so source order is
// playing order. The speaker key "THOMAS" belongs to the man the narration calls Professor Hunt,
// so a change of name has to reach both. The scene takes its context by reference, and a coroutine
// frame doesn't copy what a reference points to, so the context has to outlive the scene.
Task intro_sec_special_fx_1(Context& co) {
  // The 5 and the zeros have to be separate marks, because Hunt later walks up to this same number
  // and erases just the 5. What remains is a row of zeros, which is his way of saying the budget
  // is nothing.
  co_await evt(co, "Professor Hunt chalks a 5 on the board and starts adding zeros. When he runs out of board, he continues on the wall.", "");
  co_await dlg(co, "THOMAS", "That is the university's surplus. It must be spent by Friday, or someone may lower your tuition.");
  co_await dlg(co, "THOMAS", "We turn, therefore, to the fastest known method of destroying money: special effects.");
  co_await evt(co, "Thunder rolls. In the next seat, {CONNECTED_CHARACTER_NAME} squints at the storm outside and sighs.", "");
  // The partner reviews real rain as if it were a poor effect. The habit returns with the rainbow,
  // real volcanoes, a bruise, a drooling classmate and real butter. It has to be planted early,
  // because the later certainty that Hunt's gray face is real carries weight only from someone
  // this hard to convince.
  co_await dlg(co, PARTNER, "Look at that rain. No backlight, and the thunder's out of sync. I don't buy it for a second.");
  co_await dlg(co, "THOMAS", "Five students will lead the rest of you in making five films, each as expensive as possible.");
  co_await dlg(co, "THOMAS", "You will elect them by ballot. I am told that this builds character, though it has not worked on nations.");
  co_await evt(co, "Slips of paper come down the rows. Bianca's arrive already filled in.", "");
  co_await dlg(co, "THOMAS", "Choose people of vision. Anyone can buy an explosion. It takes imagination to know what ought to be in it.");
  // The whale is what wins the election: the notebook goes down the rows, and in the next scene
  // several ballots say just 'the whale.' If the doodle changes here, Hunt's line about the
  // ballots has to change with it.
  co_await dlgA(co, PARTNER, "Psst. That's you. I sit next to your doodles. Last week you drew a whale with a staircase in it.", ANIMATION_HAPPY);
  co_await dlg(co, U, "That was me not listening. I don't think it counts as leadership.");
  // Tildes come in pairs around stressed words and film titles. Keep both when editing a line.
  co_await dlgA(co, PARTNER, "I lay awake working out how to build that whale. Where do the stairs ~go~, {YOU}?", ANIMATION_LOVE);
  co_await dlgA(co, PARTNER, "I can spot a fake anything at fifty feet, and you're the real thing. I'm telling the whole row.", ANIMATION_CHEER);
  co_await evt(co, "A whisper travels along the desks, followed by your notebook.", "");
  co_await dlg(co, "THOMAS", "Pencils down. I shall now count your mistakes.");
}

// The completion call divides this scene. The vote and the hiring of the effects lead come before
// it, and the walk that gives the film its title and story comes after.
Task outro_sec_special_fx_1(Context& co) {
  co_await evt(co, "Hunt sorts the ballots into piles, touching them as little as he can.", "");
  co_await dlg(co, "THOMAS", "Your first leader, with a number of votes that smell of the same perfume, is Bianca Stone.");
  co_await dlgA(co, B, "Little me? And I hardly campaigned! Your gift baskets are in the hall.", ANIMATION_CHEER);
  // The count has to reach five: Bianca is first, three unnamed leaders follow, and the player is
  // fifth, so 1 + 3 + 1 matches the five films Hunt announced. Naming another leader here means
  // taking one out of this line.
  co_await evt(co, "He reads a second name, a third and a fourth. You start putting your pen away.", "");
  co_await dlgA(co, PARTNER, "Wait for it. This is the quiet part before the building falls down.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "And fifth... {YOU}. That cannot be right. Several of these just say 'the whale.'", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Ka-BOOOM! Pshhh! Tinkle, tinkle!", ANIMATION_CHEER);
  co_await dlg(co, "THOMAS", "I would demand a recount, but I should have to be the one who did it. The result stands.");
  co_await dlgA(co, U, "I have a crew? What do I do with a crew?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "Appoint your department heads, so that there is someone to blame. Dismissed.");
  co_await dlg(co, PARTNER, "So. Visual effects. Big job. Got anybody in mind to lead that?");
  co_await dlg(co, PARTNER, "You'd want someone with their own fog. Someone who has some on them right now.");
  // The smoldering backpack answers the hint just before it, about someone who has some fog on
  // them right now. The two lines have to stay in this order for the hiring to work as a joke.
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}, your backpack is smoldering, and the job is yours.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Yes! Oh, I'm tearing up. Don't look, they're real ones.", ANIMATION_LOVE);
  co_await dlg(co, PARTNER, "Glycerin has a much nicer roll.");

  // The quest is marked complete once the job is filled. The lines below still belong to the same
  // coroutine and play after this await returns, and they supply the film idea that the next quest
  // starts from.
  co_await showQuestComplete(co);

  co_await evt(co, "You walk back across the quad. The storm has left a rainbow, which your effects lead dismisses as 'a bit much.'", "");
  // The year, the wind-up camera and the cardboard oceans are all set up for the player to use
  // later. When the money is gone, the player asks what the budget was in 1900 and what the oceans
  // were made of, so these details have to agree with that scene.
  co_await dlg(co, PARTNER, "You know who had it right? The people in 1900. One camera, and you wound it like a toy.");
  co_await dlgA(co, PARTNER, "They'd stop cranking, swap a lady for a skeleton, and crank again. Whole theaters fainted!", ANIMATION_HAPPY);
  co_await dlg(co, U, "A pause and a skeleton? People must have fainted a lot easier back then.");
  co_await dlgA(co, PARTNER, "Cardboard oceans. Cardboard dragons. If the edges showed, foomp, more smoke. They went anywhere they wanted.", ANIMATION_LOVE);
  co_await dlg(co, PARTNER, "And we've got all those zeros. So where are we going?");
  co_await dlg(co, U, "Okay. Two people in love, but they keep missing each other. By centuries. Sometimes by planets.");
  co_await dlgA(co, PARTNER, "Go on. Is anyone chasing them?", ANIMATION_SURPRISED);
  // The premise is broad enough to cover whatever the player picks later. Missing each other by
  // centuries fits the time vortex, by planets fits the alien clouds, and alternate realities fit
  // the video game. The title is seen again on the theater screen.
  co_await dlgA(co, U, "Constantly. Through every universe there is. It's called ~Meet Me Everywhere~.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Time, space ~and~ alternate realities! What do we shoot first? A supernova?", ANIMATION_CHEER);
  co_await dlg(co, U, "The two stars kiss.");
  co_await dlg(co, PARTNER, "Oh, the ~people~ stars. Sure. I can work around them.");
}

// The quest can be cast in two ways, and only the opening differs. From the rope entrance on, both
// castings share the same lines, so those lines use just the player, the partner and the second
// quest character, who is a lover in either case.
Task intro_sec_special_fx_2(Context& co) {
  // When the player holds the first slot, the text must not use that slot's name or voice, or the
  // player would be introduced as a stranger and answer their own lines. That is why this branch
  // mentions only the second character, as the co-star.
  if (slotHolds("QUEST_CHAR_1", U)) {
    co_await evt(co, "Cast and crew pour onto the soundstage. Your co-star, {QUEST_CHAR_2_NAME}, arrives in a cloud of breath spray.", "");
    co_await dlgA(co, Q2, "How close is this close-up, {YOU}? We'd better rehearse. I've set aside the afternoon.", ANIMATION_LOVE);
    co_await dlgA(co, U, "There's still a lot to plan. I haven't even decided what we're standing on.", ANIMATION_SURPRISED);
  } else {
    co_await evt(co, "Cast and crew pour onto the soundstage, led by your star-crossed lovers, {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME}.", "");
    co_await dlgA(co, Q1, "Which side is my close-up on? I've been puckering for an hour, and it's starting to set.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Let's start the rehearsal and find out. Scripts open, lips off.");
  }

  // The credit card is shown here so that it can be recognized later. In the last scene Hunt pays
  // for the evening with it, and the player works out the truth from the fact that it is accepted.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} drops from the rafters on a rope, holding the university's credit card.", "");
  co_await dlgA(co, PARTNER, "Remember, {YOU}, we can afford any setting there is. Any effect. I can make the earth move.", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "That's usually my job.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "Really? What do you use? I get a good twenty minutes out of hydraulics.");
  co_await dlgA(co, Q2, "Mostly eye contact. But I'd love to see your equipment.", ANIMATION_LOVE);
  co_await dlg(co, U, "You two are having different conversations, and I need both of them to stop.");
}

// The lovers' lines in each setting. `lead` is the player or the friend who was cast instead.

Task loversInTheVolcano(Context& co, const char* lead) {
  // The exchange is written once and works for both castings: the player opens it when cast as a
  // lover, otherwise the first quest character does, and the second character answers. The
  // coroutine keeps the pointer and not a copy of the text, so whatever is passed as `lead` has to
  // stay valid until the task ends.
  co_await dlgA(co, lead, "I crossed ten thousand years to find you, and we have one minute before it blows.", ANIMATION_SAD);
  co_await dlg(co, Q2, "Then why are you spending it on arithmetic?");
}

// Only the spoken lines live here. The caller narrates the approach before them and the kiss after
// them, because that narration differs between the two castings while the words don't.
Task loversInTheClouds(Context& co, const char* lead) {
  co_await dlgA(co, lead, "It's you! But how? There isn't even any ground on this planet!", ANIMATION_SURPRISED);
  co_await dlgA(co, Q2, "I know, darling. I've been falling for you since breakfast.", ANIMATION_LOVE);
}

// The reply depends on the opening line. Each lover has one life left, so "together" is the joke,
// and changing one line means changing the other.
Task loversInTheGame(Context& co, const char* lead) {
  co_await dlgA(co, lead, "Don't come any closer. I'm down to my last life.", ANIMATION_SAD);
  co_await dlgA(co, Q2, "So am I. Let's spend them together.", ANIMATION_LOVE);
}

// The effect is built in front of both castings, and only then does the scene split. The player
// can speak as director in the shared part even when cast as a lover, because leading the film and
// acting in it don't exclude each other.
Task kissInTheVolcano(Context& co) {
  co_await dlgA(co, U, "They meet inside a volcano. While it's erupting.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Yes, please. Real ones are so disappointing. All that gray.", ANIMATION_LOVE);
  co_await evt(co, "One phone call later, three tanker trucks back in and begin pumping out something orange that glows and heaves.", "");
  co_await dlg(co, PARTNER, "Foam plasma! It's a prototype. Looks like lava, crawls like lava, feels like a warm bath. Blorp.");
  co_await dlg(co, U, "Do I want to know what it costs?");
  co_await dlg(co, PARTNER, "That blob on your shoe is a semester.");
  // The flamethrowers have to be called candles before the split. The friend branch opens its take
  // with "Light the candles", which makes no sense without the partner's answer here.
  co_await dlgA(co, U, "And the man with the flamethrowers? Is he lost?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "It's a love scene. I thought, candles.", ANIMATION_HAPPY);

  // Each kiss scene asks about the slot itself, so no caller has to pass the casting down. With
  // the player on the rock, nobody calls "action", since the director is in the shot. With a
  // friend cast, the player stays behind the camera and calls it. The clouds and the game follow
  // the same pattern.
  if (slotHolds("QUEST_CHAR_1", U)) {
    co_await evt(co, "You wade out to a rock in the middle of the crater and help {QUEST_CHAR_2_NAME} up beside you.", "");
    // The helper has to be awaited. Otherwise nothing would hold back the kiss narration below
    // until both lovers had spoken.
    co_await loversInTheVolcano(co, U);
    co_await evt(co, "You kiss. The lava leaps thirty feet, and you honestly couldn't say which heat is the flamethrowers.", "");
    co_await dlgA(co, PARTNER, "Gorgeous! {YOU}, you even went red! How did you rig that?", ANIMATION_CHEER);
  } else {
    co_await evt(co, "{QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} balance on the last rock in the crater.", "");
    co_await dlgA(co, U, "Light the candles, and... action!", ANIMATION_HAPPY);
    co_await loversInTheVolcano(co, Q1);
    co_await evt(co, "{QUEST_CHAR_1_NAME} kisses {QUEST_CHAR_2_NAME} as a wave of fire curls over them and breaks in sparks.", "");
    co_await dlgA(co, PARTNER, "Now ~that's~ a volcano! I hope the real ones are taking notes!", ANIMATION_CHEER);
  }
}

Task kissInTheClouds(Context& co) {
  co_await dlgA(co, U, "High in the clouds of an alien planet. Violet ones, with snow going sideways.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Finally, a chance to fix weather. Give me an hour, I know a colonel.", ANIMATION_CHEER);
  co_await evt(co, "A convoy of olive-green trucks delivers a machine with eight turbines. Two soldiers have to turn their keys at once.", "");
  co_await dlg(co, PARTNER, "Military weather simulator. The ultimate snow machine. It goes from 'Flurry' up to 'Surrender.'");
  co_await dlg(co, U, "Is there a setting for 'Romantic'?");
  co_await dlgA(co, PARTNER, "That's 'Low Visibility.' Hold on to something. Fwooooosh!", ANIMATION_HAPPY);

  // The snow machine is already running when the casts split, so both versions can start in the
  // air on wires. Each branch brings in its own moons: one as part of the kiss, the other as the
  // director's cue.
  if (slotHolds("QUEST_CHAR_1", U)) {
    co_await evt(co, "Wires hoist you into a violet thunderhead. {QUEST_CHAR_2_NAME} drifts toward you out of the snow.", "");
    co_await loversInTheClouds(co, U);
    co_await evt(co, "You kiss, turning slowly under three moons, with snowflakes melting on your eyelashes.", "");
    co_await dlgA(co, PARTNER, "Perfect! We've got it! You can stop now! Or, okay, I'll just keep it snowing.", ANIMATION_CHEER);
  } else {
    co_await evt(co, "{QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} rise on wires into a sky that wasn't there at lunch.", "");
    co_await dlgA(co, U, "Cue the moons! Action!", ANIMATION_HAPPY);
    co_await loversInTheClouds(co, Q1);
    co_await evt(co, "The wind spins {QUEST_CHAR_1_NAME} into {QUEST_CHAR_2_NAME}'s arms. They kiss, and green lightning forks behind them.", "");
    // This answers the complaint in the first scene that the real thunder was out of sync. It
    // plays only when a friend is cast, so later scenes can't rely on the player having heard it.
    co_await dlgA(co, PARTNER, "Hear that thunder? Right on the flash! Was that so hard, ~sky~?", ANIMATION_CHEER);
  }
}

Task kissInTheGame(Context& co) {
  co_await dlgA(co, U, "In this universe, they're characters in a video game.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "Which kind? Castles? Race cars? The kind where you just deliver mail?");
  co_await dlg(co, U, "All of them. Leaking into each other.");
  co_await dlgA(co, PARTNER, "I need to sit down. No, I need sixty mirrors.", ANIMATION_LOVE);
  co_await evt(co, "By evening a racetrack loops through a dungeon, under a painted sky full of floating fruit.", "");
  co_await dlg(co, PARTNER, "The mirrors make the maze go on forever. The castle's a matte painting, and the pit's green screen.");
  co_await dlg(co, PARTNER, "The swords are foam, and the slime is a sophomore in a costume. Hi, Norbert.");
  // The player notices the blocky hand before anyone mentions a filter, so the next line can
  // explain it. The twelve-pixel kiss, the row of blocky hearts and the square stars further down
  // all depend on that explanation.
  co_await dlgA(co, U, "It's amazing. Why does my hand have corners on the monitor?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Prototype filter! It turns everything into pixels, live. Bloop! There's only one on Earth.", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "It cost more than the building, and it makes the picture so much worse. I love it.", ANIMATION_LOVE);

  if (slotHolds("QUEST_CHAR_1", U)) {
    co_await evt(co, "You hop across three floating platforms to where {QUEST_CHAR_2_NAME} waits, bobbing gently in place.", "");
    co_await loversInTheGame(co, U);
    co_await evt(co, "You kiss. A row of blocky hearts fills up over your heads, and the dungeon bursts into fireworks.", "");
    co_await dlgA(co, PARTNER, "Ding-ding-ding! That kiss was only twelve pixels, {YOU}, and I felt every one!", ANIMATION_CHEER);
  } else {
    co_await evt(co, "{QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} clank to opposite ends of a crumbling drawbridge.", "");
    co_await dlgA(co, U, "Players ready? Action!", ANIMATION_HAPPY);
    co_await loversInTheGame(co, Q1);
    co_await evt(co, "{QUEST_CHAR_1_NAME} leaps the gap and kisses {QUEST_CHAR_2_NAME}. Square little stars shower down on them both.", "");
    co_await dlgA(co, PARTNER, "High score! Look, even the slime's crying!", ANIMATION_CHEER);
  }
}

// The choice of setting is the body of this scene. The opening lines mention no particular place,
// because the menu hasn't been shown yet, and the lines after the branches have to suit all three
// outcomes.
Task outro_sec_special_fx_2(Context& co) {
  co_await evt(co, "The cast and crew gather in the middle of the bare stage. Thirty pencils hover over thirty clipboards.", "");
  co_await dlg(co, U, "All right, everyone. I know where this kiss happens, and I apologize in advance to the janitor.");

  // The labels are separated by bars, and the result counts from zero, so "Inside a volcano."
  // gives 0 and "In the clouds of an alien planet." gives 1. The tests below go by position, so
  // reordering the labels without reordering the branches would play the wrong kiss.
  const int setting = co_await showTextMenu(co, "Where do the lovers kiss?", "Inside a volcano.|In the clouds of an alien planet.|Inside a video game.");
  if (setting == 0) {
    co_await kissInTheVolcano(co);
  } else if (setting == 1) {
    co_await kissInTheClouds(co);
  } else {
    co_await kissInTheGame(co);
  }

  // Completion sits after the branches come back together, so each of the three settings reaches
  // it exactly once. The kiss functions don't call it themselves.
  co_await showQuestComplete(co);

  // From here on the text is shared by all three settings, so it speaks of footage and a
  // reflection and never of lava, snow or pixels. The choice is held in a local variable that ends
  // with this scene, and the later scenes keep to the same neutral wording.
  co_await evt(co, "That night, {CONNECTED_CHARACTER_NAME} plays you the day's footage with a first pass of computer effects on top.", "");
  co_await dlg(co, PARTNER, "It's rough. Squint. I've only had three hours, and I spent one on a reflection.");
  co_await dlgA(co, U, "That's what was in my head. That's ~better~ than what was in my head. How did you get in there?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "You left the door open. But I only saw the front hall, and I think there's an upstairs.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "I finished that and still had both eyebrows. Dream bigger, {YOU}. Scare me.");
  // The crossed-out idea is what the player turns to in the next quest, where the notebook opens
  // at the page with all the crossing-out and the fight menu follows.
  co_await dlg(co, U, "Well... I did have an idea for the action scene. I crossed it out. It breaks most of physics.");
  co_await dlgA(co, PARTNER, "Uncross it!", ANIMATION_LOVE);
  co_await dlgA(co, PARTNER, "And get me some actors who bounce. Tell them to stretch for the greatest fight ever filmed.", ANIMATION_CHEER);
}

// The player asks all three quest characters for help, so this text works only when none of them
// is the player. Unlike the love scene, it has no casting test and no second version.
Task intro_sec_special_fx_3(Context& co) {
  co_await evt(co, "At the campus gym, {QUEST_CHAR_1_NAME} is flipping {QUEST_CHAR_2_NAME} onto a mat while {QUEST_CHAR_3_NAME} waits for a turn.", "");
  co_await dlgA(co, Q2, "Oof. Hi, {YOU}. You look nice upside down.", ANIMATION_HAPPY);
  co_await dlg(co, Q1, "If you want the mat, we've got it till somebody cries.");
  co_await dlg(co, U, "I want the three of you. My second act ends in a showdown, and I need people to do the stunts.");
  co_await dlg(co, Q3, "Is it dangerous?");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} is already circling them with a tape measure, and pauses over a bruise on {QUEST_CHAR_3_NAME}'s arm.", "");
  // The partner takes a real bruise for bad makeup. Because of that, the question about danger
  // goes unanswered at first, and the complaint two lines down refers back to it.
  co_await dlg(co, PARTNER, "Who did this one? The purple's all wrong, and they haven't blended the edge.");
  co_await dlgA(co, Q3, "A dumbbell did it. Ow! You didn't answer my question!", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "It's perfectly safe. You'll just look much more convincingly hurt than this. You're all hired!", ANIMATION_CHEER);
}

Task outro_sec_special_fx_3(Context& co) {
  co_await evt(co, "Your stunt team reports to the soundstage, limber and freshly insured.", "");
  // The roles are handed out before the menu because all three fights rely on them: the first
  // character is the hero, and the second and third are the henchmen. Swapping them here would
  // contradict every branch below.
  co_await dlg(co, U, "{QUEST_CHAR_1_NAME}, you're the hero. You're cornered, outnumbered, and guarding the last door out of this century.");
  co_await dlg(co, U, "{QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME}, you're evil henchmen. No names, no faces.");
  co_await dlgA(co, Q2, "No face! I won't have to remember what to do with it!", ANIMATION_CHEER);
  co_await dlg(co, Q1, "Sure, but what's the scene ~about~? What's at its heart?");
  co_await evt(co, "You open your notebook to the page with all the crossing-out.", "");

  // This menu follows the same rule as the kiss menu: 0 is laser swords, 1 is the time vortex, and
  // the final else takes the zero-gravity fight along with any other value. All three branches
  // have to end with both henchmen beaten, because the player's "Cut!" afterwards is shared.
  const int fight = co_await showTextMenu(co, "At its heart, it's about...", "Laser swords and cyborg ninjas.|A shootout through a time vortex.|Mixed martial arts in zero gravity.");
  if (fight == 0) {
    co_await evt(co, "A bank of 3D printers hums all morning. The crew snaps both henchmen into chrome armor, still warm.", "");
    co_await dlgA(co, Q3, "This fits better than anything I own. Can I graduate in it?", ANIMATION_LOVE);
    co_await dlgA(co, PARTNER, "Laser swords for the ninjas, laser bow for the hero. Hold the end that isn't going 'vzzzz.'", ANIMATION_HAPPY);
    co_await dlg(co, Q1, "They get a sword each, and I get one arrow?");
    // The odds are two swords against a single arrow, and the mark on the ceiling explains how one
    // shot can be enough. The bolt bounces off five walls and goes through both henchmen, so the
    // hero needs no second arrow.
    co_await dlg(co, PARTNER, "It's a very good arrow. Aim for the little X on the ceiling.");
    co_await evt(co, "The cameras roll. The ninjas advance, blades whirling ribbons of light through the smoke.", "");
    co_await dlgA(co, Q2, "Surrender, meat! We have been fully updated!", ANIMATION_ANGRY);
    co_await evt(co, "{QUEST_CHAR_1_NAME} fires. The bolt ricochets off five walls and threads both henchmen, who topple in a fountain of sparks.", "");
    co_await dlgA(co, Q1, "Have you tried turning yourselves back on?", ANIMATION_HAPPY);
  } else if (fight == 1) {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} whisks away a tarp to reveal... a dining room. It has a nice hutch.", "");
    co_await dlg(co, Q3, "This is the time vortex? I was promised swirling. This has a doily.");
    co_await dlgA(co, PARTNER, "Time's moving so fast in here that everything's ten thousand years old. Go on, have a seat.", ANIMATION_HAPPY);
    // The chair has to crumble at a touch before the shooting starts. It proves that the furniture
    // is only pressed powder, so throwing someone through the table reads as a stunt and not as an
    // injury.
    co_await evt(co, "{QUEST_CHAR_3_NAME} touches a chair. It sighs into a heap of dust.", "");
    co_await dlgA(co, PARTNER, "Pfffft. Pressed powder, every stick of it! I carved the hutch holding my breath.", ANIMATION_CHEER);
    co_await dlgA(co, Q1, "So whatever I shoot, or bump, or throw somebody at... Oh, roll it. Roll it now.", ANIMATION_LOVE);
    co_await dlg(co, PARTNER, "Pistols up, vortex on! Nobody sneeze!");
    co_await evt(co, "Shots bloom through the room. {QUEST_CHAR_1_NAME} hurls {QUEST_CHAR_2_NAME} through the table, then spins and floors {QUEST_CHAR_3_NAME}.", "");
    co_await dlgA(co, Q3, "Curse you! I'll get you for this... yesterday!", ANIMATION_ANGRY);
    co_await dlgA(co, Q1, "You tried. It went about the same.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "By noon, a spaceship corridor hangs in the middle of the stage, inside two enormous steel hoops.", "");
    co_await dlgA(co, PARTNER, "I couldn't get gravity switched off. I did call. So the ship turns instead, the full three-sixty.", ANIMATION_HAPPY);
    co_await dlgA(co, Q3, "It's a clothes dryer. You've built a clothes dryer for people.", ANIMATION_SURPRISED);
    // The camera turns at the same rate as the corridor, so the walls look still on film. When the
    // set has rolled a quarter turn, so has the camera, and an actor who has kept running along
    // the lowest side seems to drift around a motionless ship.
    co_await dlg(co, PARTNER, "And the camera turns with it, so you'll look weightless. Just run on whatever's the floor. Whum, whum, whum.");
    co_await dlgA(co, U, "Set it to delicates, and... action!", ANIMATION_CHEER);
    co_await evt(co, "The corridor rolls. {QUEST_CHAR_2_NAME} charges along one wall and {QUEST_CHAR_3_NAME} along the other.", "");
    co_await dlgA(co, Q2, "Nowhere to run, hero! We have you surrounded, top and bottom!", ANIMATION_ANGRY);
    co_await evt(co, "Both launch flying kicks. {QUEST_CHAR_1_NAME} tucks into a slow somersault and sails out from between them.", "");
    co_await evt(co, "The henchmen meet in midair, and go around twice more in a knot.", "");
    co_await dlgA(co, Q1, "I'll give you two some space.", ANIMATION_HAPPY);
    co_await dlgA(co, Q3, "How have I lost one sock?", ANIMATION_SAD);
  }

  // All three fights meet here. The line has to suit toppled armor, a dusty dining room and a knot
  // of people in a rolling corridor, so it names no weapon or set.
  co_await dlgA(co, U, "Cut! That's the one! Somebody sweep up my henchmen and buy them lunch!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "In the editing room, you make {CONNECTED_CHARACTER_NAME} run the fight five times in a row.", "");
  co_await dlgA(co, U, "I was standing right there. I know how it's done, and I still ducked.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "You ducked! Oh, that's the only review I care about.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Admit it. You're a genius, and you've been hiding it under all that smoke.", ANIMATION_HAPPY);
  // The partner credits the player with every idea and claims only the handiwork. This doubt comes
  // back harder after the money is gone, when the partner says that anybody is a genius with a
  // credit card.
  co_await dlg(co, PARTNER, "I'm a pair of hands. Left to myself, I'd blow up a very realistic nothing. You think of the ~what~.");
  co_await dlgA(co, PARTNER, "And tomorrow we plan the climax! Go to bed. Eat some cheese first, I want you having weird dreams.", ANIMATION_CHEER);
}

// The backyard story comes before completion and the finished storyboards after it, so the
// partner's request for a huge ending is already made when the drawings go up.
Task outro_sec_special_fx_4(Context& co) {
  co_await evt(co, "The crew has gone home. On the dark soundstage, {CONNECTED_CHARACTER_NAME} is gluing the head back on a half-melted action figure.", "");
  co_await dlg(co, U, "That poor little guy looks like he's been through a war. Which one?");
  // The number of pictures matters, along with the four-dollar camera further down. The player
  // later repeats both, eighty pictures on four dollars, to show that the talent was there before
  // the budget.
  co_await dlgA(co, PARTNER, "Everything. This is Major Doug. He starred in my first eighty pictures.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "I grew up in Taupe Meadows. Four hundred copies of one house. I thought somebody had run out of budget.");
  co_await dlg(co, U, "Let me guess what passed for excitement. Recycling day?");
  // The wait for something huge to come around the corner is picked up three times: in the request
  // for a big ending, at the finished storyboards, and when the volunteers arrive at dawn.
  co_await dlgA(co, PARTNER, "Edged their lawns. I used to stare at the end of our street, waiting for something huge to come around it.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "Then I got a four-dollar camera at a yard sale. Move Doug a hair, click. Move him a hair, click.");
  co_await dlgA(co, PARTNER, "A whole summer for one minute. Then I'd tape him to a bottle rocket, and for a second our yard was ~somewhere~.", ANIMATION_LOVE);
  co_await dlg(co, U, "I'd have come to that premiere.");
  co_await dlg(co, PARTNER, "The fire department came to most of them. Listen, {YOU}. I may never have this much to play with again.");
  co_await dlg(co, PARTNER, "So don't go easy on the ending. Give me the thing that comes around the corner.");
  co_await dlgA(co, U, "I won't hold back. I swear on what's left of Doug.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Five hours and two pizzas later, you pin up the last storyboard and step away from the wall.", "");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} walks the length of it without making a single sound effect.", "");
  // The ocean has to survive this offer to cut it. The player's speech to the volunteers promises
  // that every river and ocean will fall into the sky.
  co_await dlg(co, U, "Too much? I could lose the ocean.");
  co_await dlgA(co, PARTNER, "Don't you touch that ocean. This is the most expensive scene anybody has ever drawn.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "And it's worth every cent. Doug, look. It came around the corner.", ANIMATION_LOVE);
  co_await evt(co, "A message from Professor Hunt lights up your phone: 'Lecture hall. At once. There is news.'", "");
  co_await dlg(co, U, "He doesn't say what kind.");
  co_await dlgA(co, PARTNER, "Maybe they found more zeros!", ANIMATION_CHEER);
}

Task intro_sec_special_fx_5(Context& co) {
  // Erasing one digit turns the whole number into zeros. If it began 5000, it would now read 0000,
  // so the wall shows the loss before Hunt explains it.
  co_await evt(co, "The long number is still on the lecture hall wall. Professor Hunt, pale and unshaven, walks to the front of it and erases the 5.", "");
  co_await dlgA(co, "THOMAS", "That is what remains. Between them, the five teams have spent everything.", ANIMATION_SAD);
  // The partner lists what makes Hunt convincing: the gray skin and the shaking hand. He later
  // accounts for these signs one by one, so the list here and his explanation have to agree.
  co_await dlgA(co, PARTNER, "He's gray. His hand's shaking. {YOU}, I know fake, and that's real.", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "Well, don't look at me. I only bought the one island.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "The rented equipment goes back tonight. Your deadline, being free, is unaffected.");
  co_await dlgA(co, B, "How awful for everyone else. I'll just have Daddy send over a bag of money.", ANIMATION_HAPPY);
  // This rule closes the easy way out. Without it Bianca's father could pay for everyone, and
  // there would be no reason to shoot the ending with borrowed rope and volunteers.
  co_await dlg(co, "THOMAS", "These are university films, Ms. Stone, and only university funds may be spent on them. Not one coin of his.");
  co_await dlgA(co, B, "Then how am I supposed to have ideas?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Professor, we haven't shot our ending. Is there anything left at all?");
  co_await dlg(co, "THOMAS", "You may have this chalk.");
  co_await evt(co, "Through the window, you watch a line of trucks pull away from your soundstage.", "");
  co_await dlgA(co, PARTNER, "My cranes. My beautiful pumps. How do we shoot the biggest climax in history with ~chalk~?", ANIMATION_SAD);
}

// The scene moves from giving up to a plan. The player's reminders about 1900 and the backyard
// films bring back the partner's confidence, and the falling head then supplies the method.
// Completion comes only once the partner has asked for the chalk.
Task outro_sec_special_fx_5(Context& co) {
  co_await evt(co, "They've even taken the chairs. {CONNECTED_CHARACTER_NAME} lies on the soundstage floor, under your storyboards.", "");
  // Two-thirds follows from the quests so far: the kiss and the showdown that closes the second
  // act are shot, and the climax is the third part. The thirty people match the thirty clipboards
  // at the kiss meeting.
  co_await dlgA(co, PARTNER, "I told you to dream bigger. I made you swear. Now thirty people have made two-thirds of a movie.", ANIMATION_SAD);
  co_await dlg(co, U, "I can rewrite it. They meet in a diner and talk about how strange it's been.");
  co_await dlgA(co, PARTNER, "No! You drew a masterpiece. You're not shrinking it to fit ~me~.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Then we shoot it as drawn.");
  co_await dlgA(co, PARTNER, "With what? It was the money, {YOU}. Anybody's a genius with a credit card. I just signed for things.", ANIMATION_SAD);
  co_await dlg(co, U, "What was the budget in 1900? Remind me what the oceans were made of.");
  co_await dlgA(co, PARTNER, "...Cardboard. But those people were legends.", ANIMATION_SAD);
  co_await dlg(co, U, "I heard about another one. Made eighty pictures in a backyard, on four dollars.");
  co_await dlg(co, U, "That kid didn't have a single truck. That kid looked at a lawn and saw somewhere else.");
  co_await dlg(co, U, "That's who I hired. The imagination's the only equipment I need, and nobody's come to collect it.");
  // The partner has to be lying on the floor for this to work. Seen upside down, a head that drops
  // toward the floor seems to rise, and that is the whole trick behind the climax: turn the viewer
  // over, and falling becomes flying.
  co_await evt(co, "You hold out Major Doug. {CONNECTED_CHARACTER_NAME} looks at him upside down, just as the glue gives and his head drops off.", "");
  co_await dlgA(co, PARTNER, "Wait. Do that again. His head fell ~up~.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "It fell down. You're the wrong way up.");
  co_await dlgA(co, PARTNER, "But the audience doesn't know that! Oh! Ka-BLAM! That was my brain! Give me that chalk!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "At dawn you find the whole loading dock covered in diagrams, and your effects lead white to the elbows.", "");
  // Everything on this list is used in the next shoot. The house set is rolled onto its roof, the
  // volunteers pull the rope, and the harnesses hold the three actors. The paid equipment went
  // back, so the climax can't call for anything bigger.
  co_await dlgA(co, PARTNER, "We use what we've got. One old house set, some rope, and the harnesses from the climbing club.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's a crowd scene. We can't pay a crowd.");
  co_await dlg(co, PARTNER, "That's the main thing we've got. I slid your storyboard under every door on campus.");
  co_await dlgA(co, PARTNER, "All I wrote was, 'Want to be in this?' Turns out people believe in you. Look what's coming around the corner.", ANIMATION_HAPPY);
  // After mocking the weather since the first scene, the partner finally lets a real sky pass. The
  // change belongs here, after the player's trust has been repaid by a crowd.
  co_await dlgA(co, PARTNER, "And with the sun coming up behind them, too. Huh. Okay, sky. That one's not bad.", ANIMATION_LOVE);
}

Task intro_sec_special_fx_6(Context& co) {
  co_await evt(co, "Classmates stream in by the dozen, some still in pajamas. {QUEST_CHAR_1_NAME}, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} lead the way.", "");
  co_await dlgA(co, Q1, "Extras, reporting for duty! We brought our own lunches!", ANIMATION_CHEER);
  co_await dlg(co, Q2, "I loved the drawing. I couldn't tell which way up it went.");
  // The paint can stands in for a ladder because the rented equipment has been returned. Props in
  // this quest have to be things the school or the volunteers already have.
  co_await evt(co, "You climb onto a paint can, since the ladder was rented.", "");
  co_await dlg(co, U, "That's the idea. The lovers finally land in the same universe, and it's so shocked that gravity reverses.");
  co_await dlgA(co, U, "Everything falls into the sky. People, pianos, every river and ocean on Earth. It rains ~up~.", ANIMATION_CHEER);
  co_await dlgA(co, Q3, "I've got chills. I'm also barefoot, but I think it's the story.", ANIMATION_SURPRISED);
  co_await dlg(co, Q2, "Sorry, but didn't you run out of money? How do you drop a planet for free?");
  co_await dlgA(co, PARTNER, "That would be my department.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Everybody grab a rope. And hands up if you've had a big breakfast.", ANIMATION_CHEER);
}

// The order of the stunt is fixed: roll the set, turn the camera, hang the actors, release the
// props, then lower the actors. The monitor is described before and after, so the player sees an
// ordinary room first and the reversal second.
Task outro_sec_special_fx_6(Context& co) {
  co_await evt(co, "A hundred volunteers heave. With a long groan, an entire living room rolls over onto its roof.", "");
  co_await dlgA(co, Q1, "The carpet's on top. Is the carpet supposed to be on top?", ANIMATION_SURPRISED);
  // Two half turns cancel out. The room is turned 180 degrees and the camera 180 degrees, which
  // makes 360, so the picture looks upright. Only gravity hasn't turned, which is why everything
  // on the real ceiling side is about to behave strangely on screen.
  co_await dlgA(co, PARTNER, "Sofa, lamps and fish tank, all hooked up there with it. Now watch. I turn the camera over too...", ANIMATION_HAPPY);
  co_await evt(co, "On the monitor stands a perfectly ordinary living room, right side up.", "");
  co_await dlgA(co, U, "Two wrongs. You've made a right out of two wrongs.", ANIMATION_SURPRISED);
  co_await evt(co, "{QUEST_CHAR_1_NAME}, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} are strapped into wire rigs and winched up to sit on the sofa like bats.", "");
  co_await dlg(co, Q2, "I can hear my pulse in my hair.");
  co_await dlg(co, PARTNER, "We only own one of everything, so it's one take. Whenever you like, {YOU}.");
  co_await dlg(co, U, "It's a quiet evening at home. Try to look less purple. And... action!");
  co_await dlg(co, Q1, "What a normal day it's been. Say, is your tea leaving?");
  co_await dlgA(co, U, "Now! Pull the pins!", ANIMATION_CHEER);
  co_await evt(co, "Every hook lets go. Tables, books and fifty gallons of water come crashing down onto the plaster.", "");
  // The actors are let down on the ropes, away from the carpet that hangs above them. In the
  // upside-down picture the carpet is the floor, so being lowered looks like floating up.
  co_await evt(co, "The volunteers ease off the ropes, and the three actors drift away from the carpet and float.", "");
  co_await dlgA(co, Q3, "The sky! We're falling into the sky! And I just had the gutters done!", ANIMATION_SURPRISED);
  co_await dlgA(co, Q1, "Take my hand! If we're going, we're all going!", ANIMATION_SURPRISED);
  // The same fall is told twice, first as water crashing onto the plaster and now as a rope of
  // water soaring. The tiny melted major is the action figure whose head seemed to fall up, so he
  // ends up inside the effect he inspired.
  co_await evt(co, "On the monitor, gravity has simply changed its mind. The water soars up in one shining rope, and a tiny melted major goes with it.", "");
  co_await dlgA(co, U, "Cut. {CONNECTED_CHARACTER_NAME}... can you see the trick? Anywhere?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "No. I built it, and I can't. I buy it, {YOU}. I completely buy it.", ANIMATION_LOVE);

  co_await showQuestComplete(co);

  co_await evt(co, "Next morning the other teams lie draped over their desks. Bianca has a sock puppet on one hand and no memory of why.", "");
  co_await dlg(co, PARTNER, "Look at the hang on that drool. You can't get that out of a bottle.");
  // The number still has to be five, one film for each leader elected at the start. Hunt's remark
  // that he had prepared for two already hints that he was watching what the teams would do.
  co_await dlg(co, "THOMAS", "Five films were due, and five have arrived. I congratulate you. I had prepared for two.");
  co_await dlg(co, "THOMAS", "They will be screened tonight at eight, at the Palladian downtown.");
  co_await dlgA(co, U, "The Palladian? Where even the ushers wear white gloves?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "The same. You will therefore come properly dressed.");
  co_await dlg(co, "THOMAS", "For the effects department, I define that as clothing that has never been on fire.");
}

Task outro_sec_special_fx_7(Context& co) {
  co_await evt(co, "Your cast and crew sweep into the Palladian, scrubbed and shining. There's a string quartet, and a swan carved out of butter.", "");
  co_await dlgA(co, PARTNER, "That's real butter. You can tell, it's got no presence.", ANIMATION_SURPRISED);
  // The two days add up: the chairs were gone the evening before the volunteers came, the shoot
  // took the next day, and the screening is on the day after that. The open bar is the first sign
  // that the shortage wasn't real, and the dimming lights stop the player from following the
  // thought.
  co_await dlg(co, U, "And the bar's open. Two days ago this school couldn't afford chairs.");
  co_await evt(co, "Before you can finish the thought, the chandeliers dim. ~Meet Me Everywhere~ fills a screen four stories high.", "");
  // The partner isn't looking, so the player has to describe the audience. That is also why the
  // cheering is heard as an unknown noise first and explained only after the narration shows the
  // crowd on its feet.
  co_await dlgA(co, PARTNER, "It's so big. They'll see every seam. I can't watch. Tell me what their heads are doing.", ANIMATION_SAD);
  co_await dlgA(co, U, "Tilting, for the kiss. Now they're ducking. Here comes the living room.", ANIMATION_HAPPY);
  co_await evt(co, "The world falls into the sky, and a full house grabs its armrests to keep from going with it.", "");
  co_await dlg(co, PARTNER, "What's that noise? Is it the speakers? It's sort of a 'hrrraaaah.'");
  co_await evt(co, "The whole theater is on its feet, cheering.", "");
  co_await dlgA(co, U, "Open your eyes. That one's real, and I think you'll like it anyway.", ANIMATION_CHEER);

  // Completion follows the applause, so the quest is finished before Hunt's trick comes out.
  // Everything below is an epilogue within the same scene.
  co_await showQuestComplete(co);

  co_await evt(co, "At the afterparty, Professor Hunt finds you by what's left of the swan. He looks remarkably rested.", "");
  co_await dlg(co, "THOMAS", "Your first two acts were a receipt. Your climax, {CONNECTED_CHARACTER_NAME}, was a motion picture.");
  co_await dlg(co, "THOMAS", "I was obliged to take hold of my hat, and I was not wearing one.");
  co_await dlgA(co, PARTNER, "It was all {YOU}, Professor. The idea, and scraping me off the floor. I only turned a room over.", ANIMATION_HAPPY);
  // The proof comes before the accusation. The card has to be seen working first, because that is
  // the only evidence the player has that the money never ran out.
  co_await evt(co, "A waiter brings Hunt the bill for the evening. He signs it without looking, and pays with a very familiar credit card.", "");
  co_await dlgA(co, U, "That's the university's card. It ~works~.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "It is a sturdy little thing.");
  co_await dlgA(co, U, "The money never ran out. You made it up, to see what we'd do!", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "No. No, I checked him! He was gray! He had ~stubble~!", ANIMATION_SURPRISED);
  // Each sign gets its cause: chalk dust for the gray face, coffee grounds for the stubble and
  // acting for the shaking hand. The partner had trusted all three.
  co_await dlg(co, "THOMAS", "Chalk dust and coffee grounds. The tremor was acting.");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} gazes at him as one might at a cathedral.", "");
  co_await dlgA(co, PARTNER, "I was in the second row. That's the finest work I've ever seen. But ~why~?", ANIMATION_LOVE);
  co_await dlg(co, "THOMAS", "Consider ~Under the Barley~. The young Anselm Krogh sank his whole budget into a giant mechanical mole.");
  co_await dlg(co, PARTNER, "But you never see the mole. Just the crops, rippling. I didn't eat cereal for a year.");
  // The mole that would only wave prepares the ending. Hunt asks whether he is a broken mole and
  // then waves from the door without turning around, which answers the question without words, so
  // the detail can't be cut from this line.
  co_await dlg(co, "THOMAS", "You never see it because it broke on the first morning. It would only wave.");
  co_await dlg(co, "THOMAS", "So he hid it, dragged a rope through a field, and made a classic. Had it worked, he would be selling boats.");
  co_await dlg(co, PARTNER, "And if we'd kept the cranes, I'd never have been lying on that floor.");
  co_await dlg(co, "THOMAS", "Imagination is a lazy animal. It will not jump until something is put in its way.");
  co_await dlgA(co, U, "Is that how you see yourself, Professor? As the thing in our way?", ANIMATION_HAPPY);
  co_await evt(co, "For a moment, something almost fond crosses his face.", "");
  co_await dlg(co, "THOMAS", "Are you asking whether I am a broken mole, {YOU}?");
  co_await dlg(co, "THOMAS", "I believe I hear my car.");
  co_await evt(co, "He strolls off through the crowd. At the door, without turning around, he lifts one hand and waves.", "");
  co_await dlgA(co, PARTNER, "That look he had just then. I honestly can't tell if it was fake.", ANIMATION_SURPRISED);
  // The player borrows the partner's own phrase for something that can't be checked. Whether
  // Hunt's fondness was real is left open, so no later line should settle it.
  co_await dlgA(co, U, "I buy it. Good night, Professor.", ANIMATION_HAPPY);
}

}  // namespace

// This is the only function here outside the unnamed namespace, so other code reaches the scenes
// through it. The scene functions themselves can't be named from another source file.
void load() {
  // The list is kept by hand and has to match the definitions above: a new scene that isn't added
  // here doesn't get registered by this call. The kiss and lovers functions are left out because
  // the second outro awaits them itself, and the lovers functions also need a `lead` argument.
  registerScenes({
      QAN_SCENE(intro_sec_special_fx_1),
      QAN_SCENE(outro_sec_special_fx_1),
      QAN_SCENE(intro_sec_special_fx_2),
      QAN_SCENE(outro_sec_special_fx_2),
      QAN_SCENE(intro_sec_special_fx_3),
      QAN_SCENE(outro_sec_special_fx_3),
      QAN_SCENE(outro_sec_special_fx_4),
      QAN_SCENE(intro_sec_special_fx_5),
      QAN_SCENE(outro_sec_special_fx_5),
      QAN_SCENE(intro_sec_special_fx_6),
      QAN_SCENE(outro_sec_special_fx_6),
      QAN_SCENE(outro_sec_special_fx_7),
  });
  // This runs after the whole list has been handed over, so new scenes belong in the list above
  // and not after this call.
  runOpt();
}

}  // namespace scenes::sec_special_fx
