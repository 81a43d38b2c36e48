// Spring break in Hawaii. The player and ADDISON use CHRIS's hotel vouchers to send pairs of friends on dates.

#include "scenes/common.h"

namespace scenes::premium_0009_flings {
namespace {

using namespace qan;

/// The pair in slots 1 and 2. The player can take slot 1, and the date is then narrated in the second person.
struct Couple {
  // Read once, when a Couple is built, and then kept, so a scene holds to one version from start
  // to finish. The key is the bare QUEST_CHAR_1, while the script text uses the braced
  // {QUEST_CHAR_1_NAME}; renaming the slot means changing both.
  bool withPlayer = slotHolds("QUEST_CHAR_1", U);
  // Speaker for slot 1's lines: U when the player holds the slot, Q1 otherwise. Members are
  // initialized in the order they are declared, so this has to stay below withPlayer, or it would
  // test a bool that has no value yet.
  const char* lead = withPlayer ? U : Q1;

  // Returns one of its arguments as it stands, with no copy and with any tokens still in braces.
  // With the player in slot 1, text("You reach the crater.", "They reach the crater.") gives the
  // first. Both parameters have the same type, so swapped arguments compile and narrate the wrong
  // version. The scenes pass string literals, which last for the whole program, so the pointer
  // stays valid across a co_await.
  const char* text(const char* playerVersion, const char* friendsVersion) const {
    return withPlayer ? playerVersion : friendsVersion;
  }
};

// Sets up the story without a Couple, since nobody has been matched yet and the player speaks as U
// throughout. It closes with markQuestScriptRequirementFinished(), where the outros call
// showQuestComplete().
Task inter_preview(Context& co) {
  co_await evt(co, "It's the first day of spring break. Chris's private jet tips a wing, and Hawaii slides into your window.", "");
  co_await dlgA(co, U, "Look at that water! I thought they did that color in post!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "I'm so relaxed already. I've been wrinkling this linen for an hour and I just keep letting it happen.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And no homework. There's an entire ocean between me and Professor Hunt's red pen.", ANIMATION_HAPPY);
  co_await evt(co, "The jet touches down. The door opens on air that smells like flowers and warm rain.", "");
  co_await dlg(co, E, "Thanks for bringing us, Chris. I've never flown without a stranger asleep on me.");
  co_await dlg(co, C, "Shoot, thank you. Promoting a movie's a lot more fun with friends along. Come on, there's a car waiting.");
  co_await evt(co, "At the hotel, smiling greeters drape each of you in a lei of fresh plumeria.", "");
  co_await dlgA(co, U, "Thank you! Oh, this is much better than how I'm usually greeted.", ANIMATION_HAPPY);
  co_await evt(co, "Chris comes back from the concierge desk with a fat envelope, and presses it into your hands.", "");
  // Chris's week indoors explains why the vouchers change hands, and later jokes lean on it: the
  // eighty-three interviews at the luau, the cake for the man who "saw none of it" and the
  // "indoors" note on the postcard.
  co_await dlg(co, C, "Activity vouchers. You take them. I'm booked all week in a room with no windows, saying I loved the script.");
  co_await dlgA(co, E, "Even his leftovers are a vacation. I don't know why everyone doesn't travel with a movie star.", ANIMATION_GUYFLIRT);
  // Two vouchers for each activity is the rule the plot runs on, because it turns an outing into a
  // date. It also sets up Addison's later puzzle over the luau, which is open to everybody and
  // still has two.
  co_await dlg(co, U, "Windsurfing, a volcano park, snorkeling, a luau... Hang on. There are only two vouchers for each.");
  co_await evt(co, "Addison goes very still. Her sunglasses slide slowly down her nose.", "");
  co_await dlgA(co, A, "Two. As in a pair. As in two people, alone, somewhere gorgeous, slightly damp.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "{YOU}, we can set our friends up on ~dates~! I've been matching them in my head since orientation!", ANIMATION_HAPPY);
  co_await dlg(co, U, "That's meddling on an enormous scale.");
  co_await dlgA(co, U, "I'm in. Find us a table.", ANIMATION_HAPPY);

  // These two lines step out of the story to announce dating as a feature still to come. The
  // closing line of outro_premium_0009_flings_6 says so too, so the two scenes have to be updated
  // together.
  co_await evt(co, "~Dating is on its way!~ We're building a new feature that will let you send members of your Entourage on dates.", "");
  co_await evt(co, "Until it arrives, this quest lets you play matchmaker early. You can even go on the dates yourself!", "");

  // Reached after the last line has been awaited, so a scene that is cut short does not mark the
  // requirement. It is a plain call, without co_await or the Context.
  markQuestScriptRequirementFinished();
}

// No date takes place here, so no Couple is built. The part after showQuestComplete hands over to
// the next date: the voucher is read out and the pair is hinted at but not named, because nothing
// here looks at the slots. The mainland clause quoted near the top returns in the last scene and
// has to match it.
Task outro_premium_0009_flings_1(Context& co) {
  co_await evt(co, "You and Addison spread the vouchers across a patio table like two generals with a very small war.", "");
  co_await dlgA(co, U, "The fine print says 'Not valid on the mainland.' So we've got one week to make romantic history.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Those poor, sweet people. They think they came here to nap.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, U, "What's first?");
  // The small print foretells the trouble. "Items lost at sea", with the swimsuits in the reply,
  // prepares for the suit that the wave takes in outro_premium_0009_flings_2.
  co_await dlg(co, A, "Two windsurfing rentals at the beach! 'Hotel is not responsible for items lost at sea.' Who do we send?");
  co_await dlgA(co, U, "I know exactly who. And what could anybody lose? They'll only be wearing swimsuits.", ANIMATION_HAPPY);
}

// Shows the pattern of the date scenes: build a Couple, pass date.lead as the speaker for slot 1,
// and wrap narration in date.text where the versions differ. It stops as the wave arrives and the
// outro resumes at that moment, so the end of one has to fit the start of the other.
Task intro_premium_0009_flings_2(Context& co) {
  // A const object without an initializer compiles here because both data members of Couple have
  // default values; a new member without one would break this line. As a local of the coroutine it
  // lives in the coroutine's frame and keeps its values across the co_awaits below.
  const Couple date;

  // Verb and pronouns change along with the name: "You meet" and "yours" against
  // "{QUEST_CHAR_1_NAME} meets" and "theirs". That is why whole sentences are swapped and not just
  // the name.
  co_await evt(co, date.text("You meet {QUEST_CHAR_2_NAME} on the beach so early that yours are the only footprints.", "{QUEST_CHAR_1_NAME} meets {QUEST_CHAR_2_NAME} on the beach so early that theirs are the only footprints."), "");
  co_await dlgA(co, date.lead, "Feel this sand. It's like walking on a powdered doughnut.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "And the water's so clear! I just made eye contact with a crab from here.", ANIMATION_HAPPY);
  co_await evt(co, date.text("You leave your towels in the shade of a palm and race each other into the surf.", "They leave their towels in the shade of a palm and race each other into the surf."), "");
  co_await dlgA(co, date.lead, "Cold! Why is it cold? The brochure was so ~warm~!", ANIMATION_SURPRISED);
  co_await dlg(co, Q2, "You have to jump in all at once. It's the only way.");
  // Starts a joke that runs on into the outro. The inch-a-minute system is held against Q2 during
  // the search, and the goodnight kiss is first promised at that speed and then given "all at
  // once", the advice from one line above. Reword these lines together.
  co_await dlg(co, date.lead, "I have my own system. One inch a minute. Come back at lunch.");
  // The versions differ in action as well as grammar: the player is thrown in, while a friend is
  // carried in by the jump. Either way slot 1 ends up in the sea, which the next line depends on.
  co_await evt(co, date.text("{QUEST_CHAR_2_NAME} nods respectfully, picks you up and throws you in.", "{QUEST_CHAR_2_NAME} nods respectfully, picks {QUEST_CHAR_1_NAME} up and jumps in for the both of them."), "");
  co_await evt(co, date.text("You rise from the sea slowly, wearing some of it, with vengeance in your heart.", "{QUEST_CHAR_1_NAME} rises from the sea slowly, wearing some of it, bent on vengeance."), "");
  co_await evt(co, date.text("The splash battle is brief and terrible. You use both arms and, at one point, a paddleboard.", "The splash battle is brief and terrible. {QUEST_CHAR_1_NAME} uses both arms and, at one point, a paddleboard."), "");
  co_await dlgA(co, Q2, "I surrender! You win! Leave some in there for the windsurfing!", ANIMATION_SURPRISED);
  co_await evt(co, date.text("You fall off your boards in every available direction. Then the breeze catches both sails, and you're flying.", "They fall off their boards in every available direction. Then the breeze catches both sails, and they're flying."), "");
  co_await dlgA(co, date.lead, "Woo-hoo! I'm a ~boat~!", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "We're naturals! Let's never stop! I don't know how to anyway!", ANIMATION_HAPPY);
  // The shadow is taken for a cloud and then for a hill, and the scene ends without the word
  // "wave". Using it here would spoil the first line of the outro.
  co_await evt(co, date.text("A cool shadow falls over you. You look back for the cloud.", "A cool shadow falls over them. {QUEST_CHAR_1_NAME} looks back for the cloud."), "");
  co_await dlgA(co, date.lead, "Was that hill there before? The blue one? That's gaining on us?", ANIMATION_SURPRISED);
  co_await dlgA(co, Q2, "~AAAAAAAAH!~", ANIMATION_SURPRISED);
}

// Slot 1 changes speaker inside this scene: date.lead for the first shout, Q1 during the search,
// and date.lead again at the hotel room door. The narration keeps to date.text all the while, so a
// player in the slot is still "you" between those Q1 lines.
Task outro_premium_0009_flings_2(Context& co) {
  // The slot is read again when this scene starts; nothing is carried over from the intro's
  // Couple.
  const Couple date;

  // Mentions slot 2 and nobody else, so one sentence serves both versions and date.text is not
  // needed.
  co_await evt(co, "The wave plucks {QUEST_CHAR_2_NAME} off the board, runs a full rinse cycle and rolls on toward shore.", "");
  co_await dlgA(co, date.lead, "{QUEST_CHAR_2_NAME}! Are you okay? Wave something!", ANIMATION_SURPRISED);
  co_await evt(co, "{QUEST_CHAR_2_NAME} bobs up unhurt, and stays in the water exactly as far as the chin.", "");
  // Until they reach the hotel, slot 1 speaks as a slot even when it holds the player.
  co_await dlg(co, Q1, "There you are! Grab my hand, I'll pull you up.");
  co_await dlg(co, Q2, "No, thank you. I like it here. I'm thinking of staying until dark.");
  co_await dlgA(co, Q2, "The wave took my swimsuit.", ANIMATION_SAD);
  co_await dlgA(co, Q1, "Oh, dear. And you were just saying how ~clear~ the water is.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Eyes on the horizon! Will you please help me look for it?", ANIMATION_SURPRISED);
  co_await dlg(co, Q1, "Hmm. On one hand, you're in distress. On the other, I recall somebody rushing my system.");
  co_await dlg(co, Q2, "It was a good system. I see that now.");
  co_await dlgA(co, Q1, "That's all I needed. Hold this seaweed. I'll search to the left.", ANIMATION_HAPPY);
  co_await evt(co, date.text("You comb the waves together, back to back. You rescue a visor and annoy a jellyfish.", "They comb the waves together, back to back. {QUEST_CHAR_1_NAME} rescues a visor and annoys a jellyfish."), "");
  co_await dlgA(co, Q1, "Found it! It's on that buoy. Honestly, the buoy's pulling it off.", ANIMATION_CHEER);
  // Dialogue needs date.text too when slot 1 is called by name: {YOU} for the player,
  // {QUEST_CHAR_1_NAME} for a friend. The speaker argument cannot do this, because it sets who
  // talks and not who is spoken to.
  co_await dlgA(co, Q2, date.text("{YOU}, you're my hero. Keep your eyes shut. Okay, I'm decent. No, keep them shut.", "{QUEST_CHAR_1_NAME}, you're my hero. Keep your eyes shut. Okay, I'm decent. No, keep them shut."), ANIMATION_HAPPY);
  co_await dlg(co, Q1, "Why? What else did you lose?");
  co_await evt(co, date.text("{QUEST_CHAR_2_NAME} thanks you with a long, salty kiss. Both boards drift off to give you some privacy.", "{QUEST_CHAR_2_NAME} thanks {QUEST_CHAR_1_NAME} with a long, salty kiss. Both boards drift off to give them some privacy."), "");
  co_await dlgA(co, Q2, "That was the finder's fee. I've tied a triple knot, so the rest will have to be for no reason.", ANIMATION_LOVE);
  co_await evt(co, date.text("You sail along the coast for hours. Every time one of you falls in, there's another kiss. You both get much worse.", "They sail along the coast for hours. Every time one of them falls in, there's another kiss. They both get much worse."), "");
  // The door has to be slot 1's in both versions, because date.lead thanks Q2 for the walk back in
  // the next line.
  co_await evt(co, date.text("The torches are lit by the time you reach your hotel room door, barefoot and crunchy with salt.", "The torches are lit by the time they reach {QUEST_CHAR_1_NAME}'s hotel room door, barefoot and crunchy with salt."), "");
  co_await dlgA(co, date.lead, "Thanks for walking me back. I've been working up to a goodnight kiss. About an inch a minute.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "You know how I feel about that system.", ANIMATION_LOVE);
  co_await evt(co, date.text("You get your goodnight kiss all at once. It really is the only way.", "{QUEST_CHAR_1_NAME} gets the goodnight kiss all at once. It really is the only way."), "");

  // Closes the date before the story moves to the hotel bar. The lines below don't use the Couple:
  // U and Addison plan the next outing whether or not the player went on this one, and Addison
  // praises a swimsuit without saying whose it was.
  co_await showQuestComplete(co);

  co_await evt(co, "You meet Addison at the hotel bar, where a man with a ukulele is singing something slow about the moon.", "");
  co_await dlg(co, A, "Date one is a success! I saw that swimsuit come home inside out, and I have never seen a happier garment.");
  co_await dlg(co, U, "Next voucher. 'Hike for two, active volcano. Guests are asked not to catch fire.'");
  co_await dlgA(co, A, "Ooh, that's exciting, and a little bit scary, and scared people ~grab~ each other!", ANIMATION_HAPPY);
  co_await dlg(co, U, "So who do we like enough to send up a volcano?");
}

Task intro_premium_0009_flings_3(Context& co) {
  const Couple date;

  // Both versions have to bring the guidebook in, because date.lead reads facts from it on the
  // trail, hands it over at the crater and cites a chapter of it.
  co_await evt(co, date.text("The next morning, you and {QUEST_CHAR_2_NAME} start up a trail through dripping ferns. You've brought the guidebook.", "The next morning, {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} start up a trail through dripping ferns, armed with a guidebook."), "");
  co_await dlg(co, date.lead, "It says this is the most continuously active volcano in the world. It never takes a day off.");
  co_await dlg(co, date.lead, "So the ground we'll be walking on is younger than we are. Some of it's younger than my milk.");
  co_await dlgA(co, Q2, "A baby mountain! Walk faster, I want to see it while it's still cute!", ANIMATION_HAPPY);
  co_await evt(co, date.text("The forest thins and quits. Ahead of you, black rock lies in glossy folds, like a mile of burnt brownie batter.", "The forest thins and quits. Ahead of them, black rock lies in glossy folds, like a mile of burnt brownie batter."), "");
  co_await dlgA(co, date.lead, "We must be near the top! My shoes are getting nice and soft.", ANIMATION_HAPPY);
  // The scene ends on the smoke as an open question, and the outro answers it with the cracked
  // crater floor in its first line.
  co_await dlgA(co, Q2, "Is that ~smoke~? Does the book say if the baby's supposed to smoke?", ANIMATION_SURPRISED);
}

// Goes from the crater to a shared shave ice, completes the quest and then moves to Addison's
// cabana. Slot 1 speaks through date.lead for the whole date, so a player in the slot talks as U
// from the first line, with no stretch on Q1 as in the windsurfing outro.
Task outro_premium_0009_flings_3(Context& co) {
  const Couple date;

  co_await evt(co, date.text("You reach the crater. Its floor is a web of cracks, and every crack is smoking.", "They reach the crater. Its floor is a web of cracks, and every crack is smoking."), "");
  co_await dlgA(co, date.lead, "The trail goes ~across~ that? I've played this game. I played it on the couch. You don't touch the floor.", ANIMATION_SURPRISED);
  co_await dlgA(co, Q2, "Two hours of volcano facts, and it turns out I'm dating a coward.", ANIMATION_HAPPY);
  co_await dlg(co, date.lead, "The facts are what made me one! Oh, fine. Hold my book.");
  // "The other foot follows" replaces "You add the other foot" so that the friends version needs
  // no pronoun for slot 1. Different characters can fill the slots, and the narration in these
  // scenes doesn't call a slot character he or she; new lines should keep to that.
  co_await evt(co, date.text("You put one foot on the lava rock. It crunches, and holds. You add the other foot and a small bow.", "{QUEST_CHAR_1_NAME} puts one foot on the lava rock. It crunches, and holds. The other foot follows, then a small bow."), "");
  co_await dlgA(co, Q2, "I take it back. I also didn't think you'd do it, and now I have to, and my legs have said no.", ANIMATION_SURPRISED);
  // A bluff, exposed at the foot of the trail when Q2 reports that chapter twelve is about ferns.
  // The chapter number has to agree in both lines.
  co_await dlg(co, date.lead, "Give me your hand. Chapter twelve recommends it.");
  co_await evt(co, date.text("Hand in hand, you pick your way to the middle of the crater.", "Hand in hand, they pick their way to the middle of the crater."), "");
  co_await evt(co, date.text("Beside you the wall glows a deep, slow orange. You can hear it ticking. For a while, neither of you has a joke.", "Beside them the wall glows a deep, slow orange. They can hear it ticking. For a while, neither of them has a joke."), "");
  co_await dlgA(co, Q2, "That's brand-new world. We're the first to see it... Quick, cup your hands. Left. Lower. Look casual.", ANIMATION_HAPPY);
  co_await evt(co, date.text("{QUEST_CHAR_2_NAME} crouches to get the angle. In the photo, you appear to be offering someone a handful of lava.", "{QUEST_CHAR_2_NAME} crouches to get the angle. In the photo, {QUEST_CHAR_1_NAME} appears to be offering someone a handful of lava."), "");
  co_await dlg(co, date.lead, "It's good, but it's missing something. Come here.");
  co_await evt(co, date.text("You pull {QUEST_CHAR_2_NAME} in close, cheek to cheek, and take one of you both.", "{QUEST_CHAR_1_NAME} pulls {QUEST_CHAR_2_NAME} in close, cheek to cheek, and takes one of them both."), "");
  // The lava, at two thousand degrees, comes third because the two people in the picture take
  // first and second place. The joke needs the photo one line above to show them both.
  co_await dlgA(co, date.lead, "Wow, we look hot. Two thousand degrees back there, and it's only the third hottest thing in the picture.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "You've been saving that since the trailhead.");
  co_await evt(co, date.text("At the foot of the trail you share a rainbow shave ice, tunneling in from opposite sides.", "At the foot of the trail they share a rainbow shave ice, tunneling in from opposite sides."), "");
  co_await dlg(co, Q2, "I looked, by the way. Chapter twelve is about ferns.");
  co_await dlgA(co, date.lead, "It's more of a subtext.", ANIMATION_HAPPY);
  // The versions say different things: the player hears about the hand-holding, a friend about
  // going places together. Both end on "Crater optional", which the reply answers with "Anywhere
  // you like", so keep that ending in each.
  co_await dlgA(co, Q2, date.text("Well, it's the most romantic hand-holding I've ever had. Let's do this again. Crater optional.", "Well, I like going places with you. Let's do this again. Crater optional."), ANIMATION_LOVE);
  co_await dlgA(co, date.lead, "Yes. Anywhere you like. I'll read up on it.", ANIMATION_LOVE);
  // Cherry and blue mix to the purple in Q2's next line, so the flavors can't be changed on their
  // own. The tunnels were begun from opposite sides a few lines earlier, and here they meet.
  co_await evt(co, date.text("The two tunnels meet, and you kiss {QUEST_CHAR_2_NAME}. Your side was cherry and the other was blue.", "The two tunnels meet, and {QUEST_CHAR_1_NAME} kisses {QUEST_CHAR_2_NAME}. One side was cherry and the other was blue."), "");
  co_await dlgA(co, Q2, "We're both going back to the hotel purple, aren't we? Good.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Addison meets you in a beach cabana, which she has started referring to as 'the office.'", "");
  // The tally follows the order of the quests: "Date one" after windsurfing, two here after the
  // volcano, and "Three for three" after the cove. Adding, dropping or moving a date means
  // correcting these counts.
  co_await dlgA(co, U, "Two dates, two successes, and no guests caught fire. What's next?", ANIMATION_HAPPY);
  co_await dlg(co, A, "Let's see, that's a drink coupon, that's my boarding pass, that's a leaf...");
  co_await dlgA(co, A, "Snorkeling! In a secret cove! 'Guests should breathe at regular intervals.'", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I know just the pair, and I make no promises about their breathing.", ANIMATION_HAPPY);
}

// Plants clues that the outro turns around: the question about the nostril, the twisted strap and
// the "surprisingly good form" of the dive. They pass for a beginner's troubles here, and later Q2
// admits to being a strong swimmer who twisted the strap on purpose. Cutting one of them leaves
// its payoff without a setup.
Task intro_premium_0009_flings_4(Context& co) {
  const Couple date;

  co_await evt(co, date.text("A little boat carries you and {QUEST_CHAR_2_NAME} to a cove hidden between green cliffs. The captain goes straight to sleep.", "A little boat carries {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} to a cove hidden between green cliffs. The captain goes straight to sleep."), "");
  co_await dlg(co, Q2, "Small confession. I've never used a snorkel. Which nostril?");
  co_await dlg(co, date.lead, "Mouth. You bite this end, and the other end stays in the sky.");
  co_await dlgA(co, Q2, "And when I go deeper, the sky just... follows?", ANIMATION_SURPRISED);
  co_await dlgA(co, date.lead, "Stay near me, beginner. Hold still, your strap's twisted.", ANIMATION_HAPPY);
  co_await evt(co, date.text("You fix the strap, taking longer than a strap takes. Then you count to three and jump in together.", "{QUEST_CHAR_1_NAME} fixes the strap, taking longer than a strap takes. Then they count to three and jump in together."), "");
  co_await evt(co, date.text("The reef opens beneath you like a city at rush hour, with everyone dressed for a parade.", "The reef opens beneath them like a city at rush hour, with everyone dressed for a parade."), "");
  co_await dlgA(co, date.lead, "Down there, in the anemone! A clownfish! He looks furious about his job.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Never mind him, there's a ~turtle~! It looked at me! I think it wants to show me something!", ANIMATION_CHEER);
  co_await evt(co, "{QUEST_CHAR_2_NAME} flips over and dives after it, with surprisingly good form.", "");
  co_await dlg(co, date.lead, "Wait! What happened to staying near me? We haven't covered turtles!");
  co_await evt(co, date.text("You follow through coral arches and clouds of yellow fish, right up to the last sip of air.", "{QUEST_CHAR_1_NAME} follows through coral arches and clouds of yellow fish, right up to the last sip of air."), "");
  // Three calls in a row go to date.lead, with no reply from Q2 between them. The unanswered name
  // is what tells the reader that slot 2 is gone, so a line put in between would weaken the
  // ending.
  co_await dlgA(co, date.lead, "~Pwah!~ Air! Okay! That was amazing, did you see the eel?", ANIMATION_SURPRISED);
  co_await dlg(co, date.lead, "The eel with the underbite? {QUEST_CHAR_2_NAME}?");
  co_await dlgA(co, date.lead, "...{QUEST_CHAR_2_NAME}? Where did you go?", ANIMATION_SURPRISED);
}

// Follows the search, the cave, the breath-holding bet and the second kiss, then completes the
// quest and moves to the snack bar. Unlike the other date scenes, it also branches on
// date.withPlayer directly.
Task outro_premium_0009_flings_4(Context& co) {
  const Couple date;

  co_await evt(co, date.text("You thrash around in a circle. There's the boat, the cliffs and far too much empty water.", "{QUEST_CHAR_1_NAME} thrashes around in a circle. There's the boat, the cliffs and far too much empty water."), "");
  co_await dlgA(co, date.lead, "No, no, no. Captain! Wake up! I've lost my date to a ~turtle~!", ANIMATION_SURPRISED);
  co_await evt(co, "Something flaps at the foot of the cliff. It's {QUEST_CHAR_2_NAME}, waving from the mouth of a sea cave.", "");
  co_await dlgA(co, Q2, date.text("{YOU}! Over here! I told you it wanted to show me something!", "{QUEST_CHAR_1_NAME}! Over here! I told you it wanted to show me something!"), ANIMATION_HAPPY);
  co_await dlgA(co, date.lead, "I thought you'd drowned! I'm coming over there to yell at you!", ANIMATION_ANGRY);
  co_await evt(co, date.text("You snorkel in together. Sunlight falls through cracks in the roof and turns the whole cave a trembling blue.", "They snorkel in together. Sunlight falls through cracks in the roof and turns the whole cave a trembling blue."), "");
  co_await dlgA(co, date.lead, "Oh. Look at that light. It's like being inside a sapphire... I'll yell later.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "It's even better at the bottom. Leave the tube, it's only slowing us down.");
  co_await evt(co, date.text("{QUEST_CHAR_2_NAME} hangs the snorkel on a rock and shoots down like an otter. You chase the bubbles.", "{QUEST_CHAR_2_NAME} hangs the snorkel on a rock and shoots down like an otter. {QUEST_CHAR_1_NAME} chases the bubbles."), "");
  co_await evt(co, date.text("You both surface at the back of the cave, where the water is still and there isn't much room.", "They both surface at the back of the cave, where the water is still and there isn't much room."), "");
  co_await dlg(co, date.lead, "You swim beautifully. Suspiciously beautifully, for someone who asked which nostril.");
  co_await dlgA(co, Q2, "I never said I couldn't swim. I've just never needed a tube. I'm extremely strong.", ANIMATION_HAPPY);
  co_await dlgA(co, date.lead, "I noticed the shoulders. Purely as your instructor.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "You've got strong hands yourself. I'm so glad I twisted that strap.", ANIMATION_LOVE);
  co_await evt(co, date.text("You think back over the whole boat ride, and have to admire the workmanship.", "{QUEST_CHAR_1_NAME} thinks back over the whole boat ride, and has to admire the workmanship."), "");
  co_await dlg(co, date.lead, "All right, hustler. I bet I can hold my breath longer than you.");
  co_await dlgA(co, Q2, "You're on. Any rules? No? Wonderful.", ANIMATION_HAPPY);
  // date.text picks one string for one call, and here the number of calls differs: one line for
  // the player, two for a pair of friends. Testing withPlayer lets each branch hold its own count.
  if (date.withPlayer) {
    co_await evt(co, "You sink together, cheeks puffed. Ten seconds in, {QUEST_CHAR_2_NAME} kisses you, and you both come up in a blast of bubbles.", "");
  } else {
    co_await evt(co, "{QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} sink together, cheeks puffed, glaring like gunfighters.", "");
    co_await evt(co, "Ten seconds in, {QUEST_CHAR_2_NAME} kisses {QUEST_CHAR_1_NAME}, and they both come up in a blast of bubbles.", "");
  }
  // Both branches run on into this line, so they have to leave the same facts behind: Q2 broke up
  // the contest with a kiss and the two surfaced together. "Interference" and the stolen air in
  // the reply refer to that.
  co_await dlgA(co, date.lead, "Interference! And I still won. Your nose came up first.", ANIMATION_SURPRISED);
  co_await dlg(co, Q2, "You ran out of air first. I was there. I have most of it.");
  co_await dlgA(co, date.lead, "Funny, I don't feel like somebody who lost.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Me neither. Two winners, then. We'd better go to a tiebreaker.", ANIMATION_LOVE);
  co_await evt(co, date.text("You kiss in the blue glow, above water this time. The turtle looks in, sees that its work is done, and leaves.", "They kiss in the blue glow, above water this time. The turtle looks in, sees that its work is done, and leaves."), "");

  co_await showQuestComplete(co);

  co_await evt(co, "You meet Addison at the beach snack bar, for a staff meeting over mango ice pops.", "");
  co_await dlgA(co, U, "Three for three, with an assist from the wildlife. What's next?", ANIMATION_HAPPY);
  // Answers the puzzle of the paired vouchers. Everybody attends the luau, so the two vouchers
  // choose whom to crown, and that gives the last outing a couple like the others.
  co_await dlg(co, A, "Last one's the luau, but everybody gets to go to that. So why two vouchers? Oh. Oh, the fine print!");
  co_await dlgA(co, A, "'Bearers may choose two guests to be crowned the royal couple.' {YOU}, we can appoint a ~monarchy~!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I know just who to pick. I always suspected I'd be good with absolute power.", ANIMATION_HAPPY);
}

// Builds no Couple, because the winners stay secret until the outro. No slot token or slot speaker
// appears, and Addison admits to knowing the result without giving a name. The scene breaks off at
// "our feast belongs to...", and the outro's first line completes the sentence with the pair.
Task intro_premium_0009_flings_5(Context& co) {
  co_await evt(co, "At sunset you all follow a line of torches down to the sand, where the hotel staff have been setting up since noon.", "");
  co_await dlg(co, U, "I've been looking forward to this all day. I let my belt out at breakfast, so it could adjust.");
  co_await evt(co, "Sparks climb from a fire pit. A whole pig is roasting in banana leaves, and the smell makes Ethan take off his sunglasses.", "");
  co_await evt(co, "Dancers weave between the tables, handing out drinks in coconuts.", "");
  co_await dlgA(co, A, "Mine has an orchid ~and~ an umbrella. It's ready for a wedding in any weather, and it's delicious.", ANIMATION_HAPPY);
  co_await dlg(co, C, "There y'all are. Eighty-three interviews, and I hear there's been an ocean here the whole time. How's the trip?");
  co_await dlgA(co, U, "Chris, you got out! It's perfect, now that you've come. Sit down and have some outdoors.", ANIMATION_HAPPY);
  co_await dlg(co, A, "Thank you for the vouchers. You have no idea what you've done. Some of it may be permanent.");
  co_await dlg(co, C, "I'm just glad somebody used them. I can't sleep if a coupon expires.");
  co_await dlg(co, E, "Places, everyone. I got us the table downwind of the pig, and I can't hold it forever.");
  co_await evt(co, "A dancer steps into the firelight and sounds a conch shell. Even the waves pipe down.", "");
  co_await dlgA(co, A, "This is it, they're naming the royal couple! I know who it is and I'm ~still~ nervous!", ANIMATION_CHEER);
  co_await evt(co, "Two crowns of woven flowers are carried out. 'Tonight,' calls the dancer, 'our feast belongs to...'", "");
}

// The player is at the feast in both versions. With the player in slot 1, U and date.lead are the
// same speaker, up on the platform; with two friends crowned, they are two speakers and U watches
// from the crowd. Lines for the couple therefore use date.lead or Q2, and the player's own remarks
// use U.
Task outro_premium_0009_flings_5(Context& co) {
  const Couple date;

  co_await evt(co, date.text("It's you and {QUEST_CHAR_2_NAME}! The crowns settle on your heads, and slide over one eye each.", "It's {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME}! The crowns settle on their heads, and slide over one eye each."), "");
  co_await dlgA(co, A, "Long may they reign! It was completely rigged and they deserve it so much!", ANIMATION_CHEER);
  co_await evt(co, date.text("The dancers lead you both to a raised platform for dinner and a chocolate lava cake. It erupts on the second spoon.", "The dancers lead them to a raised platform for dinner and a chocolate lava cake. It erupts on the second spoon."), "");
  co_await evt(co, "Then the drums double their pace. Fire dancers leap out of the dark, spinning blades that burn at both ends.", "");
  // The speaker stays U and the seat changes: "from the throne" for a crowned player, "from back
  // here" for one in the crowd. Passing date.lead would give this remark to a friend whenever two
  // friends are crowned.
  co_await dlgA(co, U, date.text("Whoa! He caught that with his ~feet~! I can feel it from the throne!", "Whoa! He caught that with his ~feet~! I can feel it from back here!"), ANIMATION_SURPRISED);
  co_await dlgA(co, E, "That's what the film business is missing. People who get it right in one take, because they have to.", ANIMATION_GUYFLIRT);
  co_await evt(co, "The last flame goes out with a hiss. Everyone applauds until their leis start shedding.", "");
  co_await dlg(co, C, "I think we ought to hear a few words from the royal couple. Anybody's words but mine, this week.");
  co_await evt(co, date.text("You and {QUEST_CHAR_2_NAME} stand, steady your crowns and raise your coconut cups.", "{QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} stand, steady their crowns and raise their coconut cups."), "");
  co_await dlgA(co, Q2, "Thank you to all our friends. You're the finest subjects we've ever had, and there will be no taxes.", ANIMATION_HAPPY);
  co_await dlgA(co, date.lead, "And to Chris, who made it all possible and saw none of it. We hereby grant you the rest of the cake.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, date.text("But I've saved the best thanks for {YOU}, my partner in royalty. They can have the crown back. I'm keeping you.", "But I've saved the best thanks for {QUEST_CHAR_1_NAME}, my partner in royalty. They can have the crown back. I'm keeping you."), ANIMATION_LOVE);
  co_await evt(co, date.text("{QUEST_CHAR_2_NAME} kisses you, and the whole beach cheers. Your crowns tangle. Nobody hurries to fix it.", "{QUEST_CHAR_2_NAME} kisses {QUEST_CHAR_1_NAME}, and the whole beach cheers. The crowns tangle. Nobody hurries to fix it."), "");

  // The Couple is not used below this point. The talk under the stars belongs to the whole group
  // and reads the same whoever wore the crowns.
  co_await showQuestComplete(co);

  co_await evt(co, "When the torches have burned down, you all lie on the cool sand, too full to move, looking up at the stars.", "");
  co_await dlg(co, A, "It's so peaceful. I can hear my own hair drying.");
  co_await dlg(co, E, "No traffic, no phones. All those stars, and not one of them needs me to call anybody.");
  // Begins the thread that leads to the last scene: no keepsake, no time to shop, then Chris's
  // promise of a stop. The next outro opens at the shop and relies on that promise for its reason.
  co_await dlg(co, U, "I wish I had something to remember this by. The sunburn's only going to last a week.");
  co_await dlg(co, C, "Didn't you buy any souvenirs?");
  co_await dlg(co, U, "When? I've been up to my neck in vouchers. Love is mostly scheduling.");
  co_await dlg(co, C, "Then we'll stop at a shop before we leave, I promise. The plane's pretty good about waiting for me.");
  co_await dlgA(co, U, "Yes, please. Something tasteful, or else the exact opposite.", ANIMATION_HAPPY);
}

// Ends the story with its one choice by the player. The shop talk leads to a menu, one of four
// branches runs, and then the drive, the quest completion and the farewell are shared. The choice
// lives in a local variable and is not stored anywhere here, so the shared lines have to hold true
// for any souvenir.
Task outro_premium_0009_flings_6(Context& co) {
  co_await evt(co, "On the way to the airport, you pull over at a souvenir shop so full that the door only opens halfway.", "");
  co_await dlgA(co, U, "How am I supposed to choose? That clock is a pineapple! That pineapple is a ~clock~!", ANIMATION_SURPRISED);
  // From here four speakers present one souvenir each, so the player has heard of all the options
  // before the menu opens. A new option would need a line of its own among these.
  co_await dlgA(co, A, "This Hawaiian shirt! It's orange, it's screaming, it has never had a sad thought in its life!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Chocolate-covered macadamias. I've closed deals with these. I've been forgiven with these.", ANIMATION_GUYFLIRT);
  co_await dlg(co, C, "I collect postcards, myself. It's how I find out what the places I went to look like.");
  co_await dlgA(co, U, "Then again, here's a calendar of swimsuit models. And I do need to be more organized.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Okay, I've decided. I'm going home with...", ANIMATION_HAPPY);

  // One string carries the options, divided by bars, and the branches below count them from zero:
  // 0 macadamias, 1 shirt, 2 postcard, 3 calendar. That is not the order of the talk above, where
  // the shirt comes first. An option inserted before the calendar would push it to 4 and leave 3
  // pointing at the calendar scene, so change the string and the tests together.
  const int souvenir = co_await showTextMenu(co, "Which souvenir do you pick?", "The chocolate macadamias.|The Hawaiian shirt.|A postcard of the beach.|The swimsuit calendar.");
  if (souvenir == 0) {
    co_await evt(co, "You have the box open before the receipt has finished printing. You try one, just to be sure of them.", "");
    co_await dlg(co, A, "{YOU}, a souvenir is supposed to last! Those will be gone in a day, and I'm rounding up!");
    co_await dlgA(co, U, "They're delicious. Oh, the memories. Here comes another memory.", ANIMATION_HAPPY);
  } else if (souvenir == 1) {
    co_await evt(co, "You button it on and take a runway turn past the key chains. A parrot by the register shields its eyes.", "");
    co_await dlgA(co, U, "Well? Opinions? Speak up, I can't hear you over the shirt.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "I ~knew~ that color would suit you! You look like a sunset that just got great news!", ANIMATION_HAPPY);
  } else if (souvenir == 3) {
    co_await dlgA(co, A, "Are you serious? A whole island of beautiful things, and I showed you a ~shirt~!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "These are very gifted models. And look, in August they're wearing Hawaiian shirts! Near them, anyway.", ANIMATION_HAPPY);
    co_await dlg(co, A, "That is not what I meant, and August knows it.");
    // Plays on the dates in a calendar and the dates Addison arranged, so the line suits this
    // branch alone.
    co_await dlgA(co, U, "I still like this better. You're the one who got me interested in dates.", ANIMATION_HAPPY);
    co_await evt(co, "You wink at Addison and carry it to the register, where you learn that it's last year's. You buy it anyway.", "");
  } else {
    // The postcard is index 2, but it has no test of its own: any result other than 0, 1 or 3
    // lands here. The scene therefore goes on with a souvenir whatever the menu returns, and a
    // fifth option without a branch would be narrated as a postcard.
    co_await evt(co, "You turn the squeaky rack until you find it: the sun going down over the waves, from almost exactly your spot.", "");
    co_await dlg(co, C, "Good pick, {YOU}. Write on the back who all was here. That's the side you'll end up looking at.");
    co_await dlgA(co, U, "Thanks, Chris. It's the perfect keepsake. I'll put you down as 'indoors.'", ANIMATION_HAPPY);
  }

  co_await evt(co, "Everyone piles into Chris's car, along with a fair amount of the beach, and you head for the airport.", "");

  // Comes after the menu and the drive, so the quest is not completed until a souvenir has been
  // picked.
  co_await showQuestComplete(co);

  co_await dlgA(co, U, "I don't want to leave. Look at this sad little voucher stub. 'Not valid on the mainland.'", ANIMATION_SAD);
  co_await dlg(co, A, "That doesn't cover the romance, does it? I really hope that part follows us back to campus.");
  co_await dlgA(co, U, "Addison, nobody has obeyed the fine print all week. I think this was only the beginning.", ANIMATION_HAPPY);
  co_await evt(co, "Thanks for playing this romantic island adventure! We hope you enjoyed sending your Entourage on dates. Dating comes to campus soon!", "");
}

}  // namespace

// Stands outside the unnamed namespace so that other files can link to it, while the scenes above
// stay private to this one. The enclosing named namespace keeps it apart from the load() of the
// Harrison quest.
void load() {
  // Listed in story order: the preview, then each step by number, with the intro ahead of the
  // outro where a step has both. A coroutine that is defined above but not entered here is not
  // registered by this call.
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_premium_0009_flings_1),
      QAN_SCENE(intro_premium_0009_flings_2),
      QAN_SCENE(outro_premium_0009_flings_2),
      QAN_SCENE(intro_premium_0009_flings_3),
      QAN_SCENE(outro_premium_0009_flings_3),
      QAN_SCENE(intro_premium_0009_flings_4),
      QAN_SCENE(outro_premium_0009_flings_4),
      QAN_SCENE(intro_premium_0009_flings_5),
      QAN_SCENE(outro_premium_0009_flings_5),
      QAN_SCENE(outro_premium_0009_flings_6),
  });
  runOpt();
}

}  // namespace scenes::premium_0009_flings
