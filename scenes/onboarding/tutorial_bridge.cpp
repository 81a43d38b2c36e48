// The night at Dissolve. The player meets CHRIS, spills BIANCA's champagne, loses a shoe and gains ETHAN as an agent.

#include "scenes/common.h"

namespace scenes::tutorial_bridge {
namespace {

using namespace qan;

// The scene ends outside the club, with a text message on its way. Its outro opens minutes later
// with the answer to that message, so the group must not get past the rope here.
Task intro_tutorial_bridge_1(Context& co) {
  co_await evt(co, "You pool your money for all the limousine you can afford. It picks you up one block from ~Dissolve~.", "");
  co_await dlgA(co, A, "Best minute of my life. Everybody climb out slowly, we paid for the climbing out.", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "That's the ~line~? It ends back where the limo picked us up!", ANIMATION_ANGRY);
  co_await evt(co, "An hour later you reach a velvet rope, a bouncer and, presumably behind him, the club.", "");
  co_await dlg(co, "DIEGO", "Not tonight. Wrap party for ~Too Hot to Rescue~. Cast, crew and friends of the studio only.");
  co_await dlgA(co, U, "You couldn't have told us that an hour ago?", ANIMATION_ANGRY);
  co_await dlg(co, "DIEGO", "I am a writer. I was building suspense.");
  co_await evt(co, "A much longer limousine glides up. Bianca emerges in white silk, and her friends are unloaded.", "");
  co_await dlgA(co, B, "You came to see the outside! It's so important to have goals you can reach.", ANIMATION_HAPPY);
  // The token sits directly against the hashtag with no space, so that the player's name becomes
  // part of the tag.
  co_await dlgA(co, "JENNI", "And we're live! Wave, you're being turned away in front of ninety thousand people. #NoRoomFor{YOU}", ANIMATION_HAPPY);
  co_await dlg(co, "SHAE", "All that getting ready, for a sidewalk.");
  co_await dlgA(co, "LANCE", "Yeah! Have fun out here, with the fresh air and being able to hear each other!", ANIMATION_HAPPY);
  // The four are Bianca, Jenni, Shae and Lance, each of whom has just spoken. Adding or removing a
  // companion above changes this count.
  co_await evt(co, "The rope lifts for the four of them. Addison watches it drop back into place.", "");
  co_await dlgA(co, A, "That used to be me. I was in her entourage. I walked on the left.", ANIMATION_SAD);
  co_await dlgA(co, A, "I laughed, too, when she did that to people. I never looked to see what they did after.", ANIMATION_SAD);
  co_await dlgA(co, Q3, "I think they went home. And I think they had the right idea.", ANIMATION_SAD);

  // Three options give results 0, 1 and 2, and the last is handled by the else. The answer changes
  // only the reply and is not stored.
  const int plan = co_await showTextMenu(co, "The rope stays down.", "Bianca doesn't get to win this.|Well, we tried.|Let's burn the place down.");
  if (plan == 0) {
    co_await dlgA(co, A, "I was hoping you'd say that! I have an ace up my sleeve, and he answers texts.", ANIMATION_HAPPY);
  } else if (plan == 1) {
    co_await dlgA(co, A, "No! I'm done going home early over that girl. I'm texting the ace up my sleeve.", ANIMATION_ANGRY);
  } else {
    // The joke option needs extra lines to turn the idea down, but it arrives at the same "ace up
    // my sleeve" as the others. All three replies have to mention the text message, because the
    // next scene depends on it.
    co_await dlgA(co, A, "{YOU}! We've known each other for ~one day~!", ANIMATION_SURPRISED);
    co_await dlg(co, A, "We only burn ~bridges~ here, and even then somebody gets a permit.");
    co_await dlgA(co, A, "Besides, I have an ace up my sleeve. Don't light anything while I text him.", ANIMATION_HAPPY);
  }
}

// Ethan gets the group in by talking about the bouncer's screenplay, which the intro prepares when
// Diego calls himself a writer. Removing that earlier line would leave the trick without a cause.
Task outro_tutorial_bridge_1(Context& co) {
  co_await evt(co, "Minutes later, a young man in a sharp suit strolls past the line as if it were a hedge.", "");
  co_await dlgA(co, A, "Ethan! You came! We're not on the list. We're not even near the list.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "A list is just an opening offer. Diego! I haven't slept since the jury selection.", ANIMATION_HAPPY);
  co_await dlgA(co, "DIEGO", "You read my SCREENPLAY? You read ~Bite Court~?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "When the shark fires his lawyer and decides to represent himself? I had to go for a walk.");
  co_await dlgA(co, "DIEGO", "Everyone asks if he ate the surfer. Nobody asks if he can get a fair trial on land.", ANIMATION_SAD);
  co_await dlgA(co, E, "The producers in there need to hear that. Sadly, I can't leave my associates.", ANIMATION_SAD);
  co_await evt(co, "Diego gazes at the night sky, mastering his emotions. Then he unhooks the rope.", "");
  co_await dlg(co, "DIEGO", "Go. Tell them it could be a trilogy. There is an appeal.");
  co_await evt(co, "You follow the suit down a hallway that thumps like a heart.", "");
  co_await dlgA(co, U, "We stood there for an hour, and you got us in with a shark.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "The trick is, I really read it. Ethan Dresner. And you're {YOU}, new today, already feuding.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "How do you know my name? It isn't even on my mailbox yet.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "I'm an agent. I know everyone. Your label comes Friday, and they've spelled it wrong.", ANIMATION_HAPPY);

  // Getting inside and meeting Ethan completes the quest. What follows the screen belongs to the
  // next one: it shows Bianca's stunt and sets the challenge of beating it.
  co_await showQuestComplete(co);

  co_await dlgA(co, A, "He's ~my~ agent! He goes to Velmora too, he just dresses like he's come to buy it.", ANIMATION_HAPPY);
  co_await evt(co, "For the wrap party, Dissolve is done up as the film's blazing firehouse. The champagne comes from a hose.", "");
  co_await dlgA(co, U, "Is that a real fire pole? It goes up two stories!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Real pole, real flame jets. The studio's lawyer is that man lying down by the coats.");
  co_await dlgA(co, B, "Up here, everyone! Jenni, are they watching? I don't happen to feel like looking down.", ANIMATION_ANGRY);
  co_await evt(co, "High above, Bianca shuts her eyes and spirals down the pole between roaring columns of fire.", "");
  co_await dlgA(co, B, "The floor! I mean, thank you! Oh, stop, it was nothing! I didn't say stop!", ANIMATION_CHEER);
  co_await dlgA(co, A, "Ugh, the silk ~rippled~. She'll brag forever, unless somebody does it better.", ANIMATION_ANGRY);
  co_await dlg(co, U, "How do you top falling through fire? There's no bigger fire in the building.");
  co_await dlg(co, E, "She did it right side up. I see room for improvement.");
  // The question covers both a friend and the player, since either may take the part. The
  // following scenes therefore name the performer by token and do not assume who it is.
  co_await dlgA(co, E, "So, {YOU}, who in your Entourage gets the part? Or are you going up yourself?", ANIMATION_HAPPY);
}

// This stops with the performer on the platform. The slide itself is told at the start of the
// outro, after the quest has been played.
Task intro_tutorial_bridge_2(Context& co) {
  co_await evt(co, "{QUEST_CHAR_1_NAME} climbs past the lights and the smoke machines to a very small platform.", "");
  co_await dlgA(co, Q1, "It's so much higher from here! I can see the ~top~ of the disco ball! It's filthy!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "You've got this, {QUEST_CHAR_1_NAME}! It's the only job in town where you start at the top!", ANIMATION_CHEER);
}

Task outro_tutorial_bridge_2(Context& co) {
  // The performer goes upside down because Ethan remarked earlier that Bianca did it right side
  // up. The two lines should be changed together.
  co_await evt(co, "{QUEST_CHAR_1_NAME} takes the pole upside down, shoots through the flames, flips, and lands on both feet.", "");
  // Any character may speak this line, so it avoids personal details and names nobody.
  co_await dlgA(co, Q1, "YES! I meant to do nearly all of that!", ANIMATION_CHEER);
  co_await dlgA(co, E, "Listen to that room! Even Jenni filmed it, and she's going to be in so much trouble.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "I want Bianca's face on a tote bag! Come on, {YOU}, this is our song!", ANIMATION_DANCE);
  co_await dlgA(co, U, "I've never heard it in my life, and I love it! Ethan, get out here!", ANIMATION_DANCE);
  co_await dlg(co, E, "I'm in more of an advisory role. I'll hold everyone's things.");
  co_await evt(co, "Five songs later, you're thirsty enough to try the hose. You head for the bar.", "");

  // The dancing closes the pole quest, and thirst gives the player a reason to walk to the bar.
  // The meeting with Chris comes entirely after the screen.
  co_await showQuestComplete(co);

  co_await evt(co, "The bartender serves the person on your left, then the person on your right. Then he polishes a lemon.", "");
  co_await dlg(co, U, "Excuse me? Hi. Hello? I have money. I'm holding it up.");
  // He is only "a man in a baseball cap" until the flame lights his face. Text before that moment,
  // the drink replies included, must not use his name.
  co_await evt(co, "He looks right through you. Beside you, a man in a baseball cap lifts one finger.", "");
  co_await evt(co, "A drink lands in front of him before the finger is back down.", "");
  co_await dlgA(co, U, "How did you do that? Is it a special finger?", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "It's just how we wave from a tractor. Doesn't seem right, though. You were here first.", ANIMATION_HAPPY);
  co_await dlg(co, C, "Quick, while I've got his attention. What'll you have?");

  // Four options give results 0 to 3. The first three have their own tests and water falls to the
  // else. Nothing is stored or rewarded, so later lines can mention "a drink" but not which one it
  // was.
  const int drink = co_await showTextMenu(co, "What'll you have?", "A Strawberry Shortcake Fizz.|A Kiss Me Already.|Bourbon. Top shelf.|Just water.");
  if (drink == 0) {
    co_await dlgA(co, C, "Good for you. I always want the one with whipped cream, and I lose my nerve.", ANIMATION_HAPPY);
  } else if (drink == 1) {
    // He takes the name of the drink for a remark aimed at him. The player's next line clears that
    // up, so the misunderstanding must come first.
    co_await dlgA(co, C, "Well, now. I've met some flirts, but most of them said hello first.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "That's the name of the drink! It's on the chalkboard. I'm only in it for the grapefruit.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "So it is. And now I have to say it to the bartender.", ANIMATION_HAPPY);
  } else if (drink == 2) {
    co_await dlgA(co, C, "He'll need the ladder. After how he treated you, I'd like to see him climb.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, C, "All that waving, for water? You may be the one healthy person here.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "The room is partly on fire. It seemed like the thing to hold.");
    co_await dlgA(co, C, "Can't argue. You'll feel better tomorrow than anybody here.", ANIMATION_HAPPY);
  }

  // All four drinks rejoin here. The player recognizes him from the screen, which lets the
  // dialogue give his full name for the first time.
  co_await evt(co, "A flame jet lights up the face under the cap. You've seen it before, three stories tall.", "");
  co_await dlgA(co, U, "You're Chris Winters! The movie star! I watched you punch a tornado in ~The Haymaker~!", ANIMATION_SURPRISED);
  co_await dlg(co, C, "It was a tennis ball on a stick. Nice fella holding it, though. Here's to getting served.");
  co_await evt(co, "You clink glasses. Off to the side, a camera flashes just as you turn your head.", "");
  co_await dlgA(co, C, "Let me guess. This is your first day in town.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Is it that obvious? I was trying so hard to look bored.", ANIMATION_SAD);
  co_await dlg(co, C, "You said 'excuse me.' And you haven't once checked who else is here.");
  // The player pays for his drink because he got the bartender's attention. The next scene opens
  // with his thanks for it, and the friendly answer there calls it "only a drink".
  co_await dlgA(co, U, "Give me a week. I'm {YOU}, and I'm paying for your drink.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Oh, you don't have to. They don't really charge me for things. I've tried.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You did me a favor, so it's my round. Let him ignore this money if he dares.");
  co_await dlgA(co, C, "Huh. Ten years out here, and that's the first one anybody's bought me.", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "Well, {YOU}, I'm going to drink it real slow.", ANIMATION_HAPPY);
}

// Unlike the two outros before it, this one has a choice that is saved. The complete screen waits
// until the quarrel with Bianca is over.
Task outro_tutorial_bridge_3(Context& co) {
  co_await dlgA(co, C, "That's my publicist waving. Thanks for the drink, {YOU}. Best one I've had out here.", ANIMATION_HAPPY);
  co_await dlg(co, C, "It's a big town, but it's the same two hundred people. Think I'll see you again?");

  // Chapter 1 ends with a romantic visit from Chris only if the player asks him out here.
  const int parting = co_await showTextMenu(co, "Will you see Chris again?", "On a set, I hope.|I'd love to. Call it a date.|As friends, sure. I only date women.");
  // Results 0 and 2 save intoChris as 0, and result 1 saves it as 1. Every branch writes a value,
  // so the property is set whatever the player picks, and each write comes before the branch's
  // first line.
  if (parting == 0) {
    setQuestProperty("intoChris", 0);
    co_await dlgA(co, C, "I'd like that. If you can handle that bartender, you can handle a studio.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Could be we'll share a poster someday. You can have the big head. I've had a turn.", ANIMATION_HAPPY);
    // The flag is 0 here too, yet the hint leaves dating Chris open. A 0 therefore means that no
    // date was agreed, not that the player turned him down.
    co_await evt(co, "Get to know Chris better, and you may be able to ~date~ him. If he's not your type, there are plenty of others to meet.", "");
  } else if (parting == 1) {
    // This is the one place in the scene that saves a 1. The warmer farewell and the hint below
    // belong with it.
    setQuestProperty("intoChris", 1);
    co_await dlgA(co, C, "A date. Well, that's, uh... I was working up to that. Could I get your number?", ANIMATION_HAPPY);
    co_await evt(co, "You type it into his phone, just ahead of somebody called 'Vet (Cows).'", "");
    co_await dlgA(co, C, "Good night, {YOU}. I'm going to walk off now. Please don't watch me hit anything.", ANIMATION_GUYFLIRT);
    co_await evt(co, "Sparks are flying! Keep spending time with Chris in quests, and you'll be able to ~date~ him.", "");
  } else {
    // The value matches the career answer, so code that reads the flag cannot tell "as friends"
    // from "on a set". Separating them would take another value or another property.
    setQuestProperty("intoChris", 0);
    co_await dlg(co, U, "Just so we're in the same movie: that drink was only a drink.");
    co_await dlgA(co, C, "Suits me fine. Truth is, a friend's what I was hoping for.", ANIMATION_HAPPY);
    co_await dlg(co, C, "I get proposed to at the car wash. But try finding somebody to go bowling with.");
    co_await dlgA(co, U, "Friends it is. I'll book the lane, and you wave at the snack bar.", ANIMATION_HAPPY);
    // The closing hint points to other people, women included, because the player has just said
    // that she or he dates only women. The hints in the other two branches are about Chris.
    co_await evt(co, "You'll meet many other people you can ~date~, women included. Keep playing quests to get to know them.", "");
  }

  // The three answers meet again here. Chris has left in each of them, so none of the lines below
  // can address him.
  co_await evt(co, "Chris is barely gone when the crowd closes in. What did he say? What does he smell like?", "");
  // The shoes are half a size too big, and outro_tutorial_2 warned against going backward in them.
  // That is why the push ends in a stumble.
  co_await dlgA(co, U, "I barely know him! Please stop pushing, I can't go backward in these shoes!", ANIMATION_SURPRISED);
  co_await evt(co, "The crowd surges. You stumble back into an arm with a full glass on the end of it.", "");
  co_await evt(co, "The arm is Bianca's. Pink champagne runs all the way down her white silk dress.", "");
  co_await dlgA(co, B, "My DRESS! You! You did this to me! You ~aimed~!", ANIMATION_SURPRISED);

  // The result is dropped on purpose of the flow: Bianca is equally furious after either answer,
  // and the scene goes on the same way. Giving the answers different replies would mean keeping
  // the returned number.
  co_await showTextMenu(co, "Bianca is dripping.", "It was an accident!|It's a drink. Deal with it.");

  co_await dlgA(co, B, "Don't you speak to me. Daddy's had people run out of town for parking near him.", ANIMATION_ANGRY);
  co_await dlgA(co, "SHAE", "I matched her whole face to that dress. Sleep lightly.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "I hope you liked your first day at Velmora. I'll be up all night making it your last.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Security! Over here! Somebody spilled on Bianca!", ANIMATION_SURPRISED);
  co_await evt(co, "Two guards take an elbow each and haul you the length of the club, backward.", "");

  // The quest is complete once the player has been thrown out. The talk on the sidewalk after the
  // screen leads to the meeting with Ethan.
  co_await showQuestComplete(co);

  co_await dlgA(co, A, "{YOU}! There you are! Are you hurt? Why are you standing on a slant?", ANIMATION_SURPRISED);
  // The lost shoe is used again in the interview, where Ethan remarks on the player's "one shoe".
  // Both scenes need it to stay lost.
  co_await dlgA(co, U, "I lost my dignity by the bar and a shoe on the dance floor.", ANIMATION_SAD);
  co_await dlgA(co, U, "But I'll be back. It'll be my party, and Bianca can wait in line.", ANIMATION_ANGRY);
  co_await dlg(co, E, "One foot in a puddle, and already planning the guest list. Now that's ambition.");
  co_await dlgA(co, A, "Psst. Ethan straightened his tie. He only does that when he smells a client.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "I'm not really dressed for a meeting.");
  co_await dlgA(co, A, "Bianca's coming for you, and you need a talker. Go make him your agent! Hop!", ANIMATION_HAPPY);
}

// The interview is two menus in a row, and each path through a menu pays 10 coins once. Three
// answers followed by three answers make nine routes, and all of them come to 20 coins. The scene
// awaits no complete screen, and ends by marking its requirement as finished.
Task inter_agent(Context& co) {
  co_await dlg(co, E, "Here's the deal. I eat when my clients eat, and ten percent of a nice try is a breath mint.");
  co_await dlg(co, E, "So if I sign you, I'm betting my rent. What have you got?");
  co_await dlg(co, U, "That's easy. I've got...");

  // The options begin with dots because they finish the sentence in the prompt, and the player's
  // line just before breaks off at the same words. All three have to be kept in step.
  const int asset = co_await showTextMenu(co, "I've got...", "...talent.|...heart.|...this face.");
  if (asset == 0) {
    // The coins come with Ethan's first approving line. Each branch has just one such line, so
    // splitting it in two must not copy the reward as well.
    co_await dlgA(co, E, "And you didn't put 'raw' in front. Good. I never have time to cook it.", ANIMATION_HAPPY, REWARD_COINS, 10);
    co_await dlg(co, E, "But the valet has talent. That's him doing a monologue in the blue sedan. What else?");
  } else if (asset == 1) {
    co_await dlgA(co, U, "Heart. I'll care more than anyone else you could sign.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "I had a singer who was all heart. He lost a talent show to a man folding towels.", ANIMATION_ANGRY);
    // In this branch the payment waits for the second half of his answer. The line before it is
    // still a refusal, with an angry animation, and carries no coins.
    co_await dlgA(co, E, "He does still call on my birthday. Fine. It's worth something.", ANIMATION_HAPPY, REWARD_COINS, 10);
  } else {
    co_await dlgA(co, U, "Look at me in that limo window. Just thrown out of a club, and I'd still hire me.", ANIMATION_HAPPY);
    co_await dlg(co, E, "Should I give you two a minute? There's a man in there trying to eat a sandwich.");
    co_await dlgA(co, U, "And he hasn't looked away once.", ANIMATION_HAPPY);
    // The reward arguments come after the animation, so an animation has to be named even for a
    // neutral delivery.
    co_await dlgA(co, E, "He hasn't, has he? All right. It would survive a billboard.", ANIMATION_DEFAULT, REWARD_COINS, 10);
  }

  // This follows all three answers, so "other talents" has to make sense after talent, heart and a
  // face alike.
  co_await dlgA(co, U, "That's only the trailer. I have other talents.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Name one. And don't say horses and accents. Everybody says horses and accents.");

  const int edge = co_await showTextMenu(co, "I'm not afraid...", "...to play dirty.|...to flirt.|...of anything.");
  if (edge == 0) {
    // The threat works because Ethan used Diego's screenplay to get past the rope. It refers to
    // the trilogy that Diego promised there.
    co_await dlg(co, U, "I play dirty. Turn me down, and I tell Diego you're free to hear the sequels.");
    co_await dlgA(co, E, "You're blackmailing me in the ~interview~? Most clients wait years to open up like that.", ANIMATION_SURPRISED, REWARD_COINS, 10);
  } else if (edge == 1) {
    co_await dlgA(co, U, "I can flirt. Though it's hard to concentrate next to that suit.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "I know exactly how that's done, and it still worked. Use it on producers. Mostly.", ANIMATION_GUYFLIRT, REWARD_COINS, 10);
  } else {
    // The list of virtues sounds like boasting until Ethan recognizes the factions of a novel. He
    // must not name the book before the player has added the last one.
    co_await dlg(co, U, "Nothing scares me. I am Valiant. I am Steadfast. I am Thrifty.");
    co_await dlg(co, E, "Good, good. Thrifty's a little unusual.");
    co_await dlgA(co, U, "I am also Punctual, and I will not be made to choose.", ANIMATION_ANGRY);
    co_await dlgA(co, E, "Hold on. Those are the factions in ~The Gray Semester~. You're pitching me a teen novel!", ANIMATION_SURPRISED);
    // The 10 coins are attached to the final line of this longer branch, which keeps its total
    // equal to that of the two shorter ones.
    co_await dlgA(co, E, "With a straight face, in one shoe. That ~is~ fearless. I took the quiz, by the way. Thrifty.", ANIMATION_HAPPY, REWARD_COINS, 10);
  }

  // This stands after both menus and outside their branches, so every route reaches it once. Moved
  // into a branch, it would leave the requirement unmarked for players who answered differently.
  markQuestScriptRequirementFinished();
}

// The scene opens with the deal already made, so it relies on the interview having been played. It
// then raises the question of where Ethan will live, which the notices at the end turn into the
// next task.
Task outro_tutorial_bridge_4(Context& co) {
  co_await dlgA(co, E, "All right, {YOU}, you've got an agent. Terms are on my card. The gray stripe's the fine print.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm sure they're fine. Shake on it, and welcome to the Entourage.", ANIMATION_HAPPY);
  co_await dlg(co, A, "Wait, can he join? He doesn't live on campus. He sleeps on that awful office couch.");
  co_await dlg(co, E, "True. But you charmed a star and soaked an heiress in one night. I can't commute to that.");
  co_await dlgA(co, U, "You're moving onto campus? For me?", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "I like to live near my money. I'm off to Admissions for housing papers. Sleep fast, client.", ANIMATION_HAPPY);

  // Ethan's exit toward Admissions comes before the screen. The notices after it speak to the
  // player about rules and are shown as events without a speaker.
  co_await showQuestComplete(co);

  co_await evt(co, "Ethan is joining your Entourage! Like all your friends, he'll move into a dorm once he's recruited.", "");
  // His two dorm choices follow from the two halves of his type. The same pair appears in
  // scene_help_admit_ethan.
  co_await evt(co, "Ethan is an ~Agent~, a combination type: part Movie Star, part Director. He can live in a Movie Star Dorm or a Director Dorm.", "");
  co_await evt(co, "Each dorm only has so many beds. The more friends you make, the more room you'll need.", "");
  // The notice asks for the dorm that scene_help_buy_dorm explains how to buy. A Director Dorm
  // would house him too, but the help text gives steps for this one.
  co_await evt(co, "Build another ~Movie Star Dorm~ to make space for him and his suits.", "");
}

}  // namespace

// The list follows the order of the night, with the interview between the third and fourth outros.
// Scenes do not call one another, so each must be registered to be played.
void load() {
  registerScenes({
      QAN_SCENE(intro_tutorial_bridge_1),
      QAN_SCENE(outro_tutorial_bridge_1),
      QAN_SCENE(intro_tutorial_bridge_2),
      QAN_SCENE(outro_tutorial_bridge_2),
      QAN_SCENE(outro_tutorial_bridge_3),
      QAN_SCENE(inter_agent),
      QAN_SCENE(outro_tutorial_bridge_4),
  });
  // The scenes above address the player through {YOU} many times, and that is the name passed to
  // this check. It is made before runOpt.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::tutorial_bridge
