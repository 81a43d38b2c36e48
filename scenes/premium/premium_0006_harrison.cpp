// HARRISON adopts the player, ETHAN and ADDISON for one night out by his rules: pub, club, courtside, tacos, ocean.

#include "scenes/common.h"

namespace scenes::premium_0006_harrison {
namespace {

using namespace qan;

// Plays the quest's opening and stops on Addison's question, with no completion call, so the story
// hangs until outro 1 answers who this man is. Every beat is awaited before the next one is
// reached, which keeps the written order as the played order. A new line needs its own co_await
// like the rest.
Task intro_premium_0006_harrison_1(Context& co) {
  // Tildes come in pairs around the words to stress; here the pair wraps the whole message. The
  // store condition given in these two messages returns at the very end of outro 6, so a change to
  // how Harrison is obtained has to be made in both places.
  co_await evt(co, "~In this VIP Quest you'll meet Harrison, a special character who brings you bonus Diamonds and extra story options!~", "");
  co_await evt(co, "~To add Harrison to your Entourage, buy him from the store.~", "");

  co_await evt(co, "You slide into a booth beside Ethan and Addison at the Prompter's Arms, a downtown pub with five tables and a cat.", "");
  // dlgA takes an ANIMATION_ value after the text and dlg takes none. Swapping one call for the
  // other therefore means adding or removing that last argument as well.
  co_await dlgA(co, U, "Seats! How did you find this place? Every other bar has a line to get into the line.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Awards season. Half the town's celebrating and half says it's an honor just to be drinking.");
  co_await dlg(co, E, "So, one quiet round, and I'm in bed by ten. I'd like that treated as binding.");
  co_await dlgA(co, A, "One round, and I'm fetching it, because these boots haven't been seen by anyone yet. What'll you have?", ANIMATION_HAPPY);
  co_await dlg(co, U, "You pick. Anything that isn't on fire.");
  co_await evt(co, "She's halfway to the bar when a hand in a velvet cuff swings down in front of her like a crossing gate.", "");
  // The speaker is a plain string literal repeated on each of his lines. The compiler can't catch
  // a misspelling such as one missing letter, so copy it exactly when adding dialogue.
  co_await dlgA(co, "HARRISON", "No. It can't be. Is it you? Is it really ~you~?", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "Of all the nights! Don't move an inch, the committee has been looking everywhere!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "It's... probably me? What committee? Is this about where I parked?", ANIMATION_SURPRISED);
}

Task outro_premium_0006_harrison_1(Context& co) {
  // The awards quest opens with HARRISON reading the nominations on television.
  const bool seenOnTelevision = tutorialIsQuestFinished("premium_0007_awards_1");
  co_await dlgA(co, E, "{YOU}. Turn your head slowly, like you're admiring the cat. Do you know who that is?", ANIMATION_SURPRISED);
  // The player names Harrison only if the awards quest has been finished; otherwise the player
  // takes him for a stranger and Ethan has to explain. Both paths must leave the name and the
  // Laurelles job spoken aloud, because the rest of the scene relies on them.
  if (seenOnTelevision) {
    co_await dlgA(co, U, "That's Harrison, this year's host of the Laurelles! So he's that loud ~without~ the microphone.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "Some random stranger in a velvet jacket? Should I be picking up a stool?", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "That's Harrison! He's this year's host of the Laurelles. If you hit him, please miss the face.", ANIMATION_HAPPY);
  }

  co_await evt(co, "Harrison steps onto a chair and rings a spoon against the ceiling lamp. The whole pub turns around.", "");
  co_await dlgA(co, "HARRISON", "Ladies! Gentlemen! Cat! We come to our final category, Most Gorgeous Girl in This Bar!", ANIMATION_HAPPY);
  co_await dlg(co, "HARRISON", "I have the result right here on this old coaster, which is blank. Miss, what's your name?");
  co_await dlgA(co, A, "Addison?", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "And the winner is... oh, what are the odds... ~Addison~!", ANIMATION_CHEER);
  // The blank coaster going into his jacket is a plant. Outro 6 reveals it was meant for the next
  // rule, and his last rule is finally written on it. Cutting this beat would leave that
  // confession with nothing to point back to.
  co_await evt(co, "The pub roars. He tucks the coaster carefully into his jacket and presents her trophy, which is pink and has a straw.", "");
  co_await dlgA(co, A, "A grapefruit fizz with rosemary? That's my favorite! That's what I was walking over here to ~order~!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Oh, I don't have a speech. I'd like to thank my boots.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Cold open to standing ovation in half a minute. I thought I was smooth. I'm gravel.");

  // Completion comes in the middle of the scene, not at its end: the pub goal is met once Addison
  // has her trophy, and the lines after it lead into the next outing. Each outro here makes this
  // call exactly once, outside any branch, so no menu choice can skip it or repeat it.
  co_await showQuestComplete(co);

  co_await evt(co, "Harrison escorts the winner back, deals out a round of drinks and sits down as though you've been saving his seat.", "");
  co_await dlgA(co, "HARRISON", "Harrison! Host, entertainer, and the reason you'll be tired tomorrow.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I'm {YOU}, and...");

  // The options are one string split by bars, and the result is a zero-based index into it:
  // 'You're kind of a creep.' is third and comes back as 2. Reordering the string without
  // reordering the tests below would pair replies with the wrong greeting. The choice lives in a
  // local and is not stored, so it colors only this scene.
  const int greeting = co_await showTextMenu(co, "How do you greet Harrison?", "It's a pleasure to meet you.|You're pretty gorgeous yourself.|You're kind of a creep.|Don't hit on Addison again.");
  if (greeting == 0) {
    co_await dlgA(co, E, "And I'm Ethan Dresner, agent. Don't get up. My card's already in your pocket.", ANIMATION_HAPPY);
    co_await dlgA(co, "HARRISON", "Manners ~and~ sleight of hand! What a table. I have just one question for it.", ANIMATION_HAPPY);
  } else if (greeting == 1) {
    co_await dlgA(co, "HARRISON", "What an eye! And in this lighting! You have magnificent taste.", ANIMATION_GUYFLIRT);
    co_await dlgA(co, U, "I do. You should see what I turn down.", ANIMATION_HAPPY);
    co_await dlgA(co, "HARRISON", "I'll be remembering that. Probably at two in the morning, with a hand on my heart.", ANIMATION_GUYFLIRT);
    co_await dlg(co, "HARRISON", "But business before blushing. I have one question.");
  } else if (greeting == 2) {
    co_await dlgA(co, "HARRISON", "Friendly! The word is friendly! Yesterday I gave that cat a lifetime achievement award.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "The cat can look after itself. I'll be keeping an eye on you.");
    co_await dlgA(co, "HARRISON", "An audience! Then I'll behave beautifully. Now, one question.", ANIMATION_HAPPY);
  } else {
    // The last branch takes index 3 by elimination, and its reply is written for the warning about
    // Addison. A fifth option would land here too unless it got a test of its own. Like the other
    // three branches, it must end with Harrison announcing one question, because the line after
    // the branches asks it.
    co_await dlgA(co, "HARRISON", "You two are together? A thousand apologies! I'd have made it Best Couple.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "No harm done. She gets to keep the trophy.");
    co_await dlg(co, "HARRISON", "Gracious in victory. Permit me one question, addressed respectfully to the entire booth.");
  }

  co_await dlgA(co, "HARRISON", "Where are we going next?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Next? Home, I thought. To sleep. I have pajamas warming on the radiator.", ANIMATION_SURPRISED);
  co_await dlg(co, "HARRISON", "Sleep! The night's barely out of hair and makeup!");
  // Rule numbers are fixed facts of the story. Rule 1 is quoted again on the pier, where he says
  // it starts the night and Rule 6 lands it, so renumbering here would break that speech.
  co_await dlgA(co, "HARRISON", "Rule 1: all the best nights start at the Prompter's Arms. You've started one. It's too late.", ANIMATION_CHEER);
  // Ethan's bedtime is a running count that has to keep rising: ten in the intro, ten-thirty here,
  // ten-forty-five outside the club, then ten to five in the morning over tacos. A new scene in
  // between must fit its hour into that order.
  co_await dlg(co, E, "I could go as high as ten-thirty.");
  co_await dlgA(co, A, "Well, I did just win a major award. It'd be rude to skip the after-party.", ANIMATION_HAPPY);
  co_await dlg(co, "HARRISON", "Then hear my terms. Whoever comes with me comes all the way. No yawning, no 'I'll catch up.'");
  co_await dlgA(co, "HARRISON", "Now go and change! Dress for the photo they'll use at your funeral!", ANIMATION_CHEER);
}

// Quest 2 has no intro scene, so this one has to cover the time jump and the change of clothes
// itself. It answers Harrison's order to dress up, then moves the group from the parking lot to
// the club, with completion falling between the two places.
Task outro_premium_0006_harrison_2(Context& co) {
  co_await evt(co, "An hour later, the three of you stand in the empty lot of a shuttered supermarket, dressed to cause traffic accidents.", "");
  co_await dlgA(co, A, "Where is he? I'm wearing my emergency sequins for a shopping cart!", ANIMATION_SURPRISED);
  co_await evt(co, "A red sports car purrs around the corner, and keeps coming around it. It's a limousine. Harrison waves you into the fourth door.", "");
  co_await evt(co, "As you sink into the seats, the floor hums open and a bucket of champagne rises out of it, smoking with cold.", "");
  co_await dlgA(co, E, "It has a ~cellar~. Nobody tell my car I was here.", ANIMATION_SURPRISED);
  // Addison's emergency sequins and this limousine both come back later: the sequins on the dance
  // floor and at the taco stand, the limousine as the ride to the arena. Keep them if the scene is
  // trimmed.
  co_await dlgA(co, "HARRISON", "Rule 27! When a limo stops being awesome, get a more expensive limo. This is my fifth.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Twenty-seven? That's a lot of rules for a man who stands on furniture.");
  // Ninety-three is the total that later lines count from. In outro 6 the brothers have
  // ninety-three coasters, one rule to each, and the new rule is numbered 93 + 1 = 94. Changing
  // the total means changing all of these together.
  co_await dlgA(co, "HARRISON", "There are ninety-three, my friend. Obey them and you get an awesome night, every night. Guaranteed.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Nobody can guarantee a night. I've read the back of a lot of tickets.");
  // This sets the stakes for the whole night: proof by sunrise, or Ethan wins the bucket. Ethan
  // concedes in the pier intro by telling Harrison to keep it, so the bet must be made before
  // completion and can't depend on a choice.
  co_await dlg(co, "HARRISON", "A skeptic! Marvelous. I'll prove it by sunrise, or the champagne bucket is yours.");
  co_await dlgA(co, "HARRISON", "Driver, to the club! Let us know when the front half gets there!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "The limo pulls up along most of a block. Bass is leaking from a black door and rippling the puddles.", "");
  co_await dlgA(co, "HARRISON", "Single file, chins up, follow the velvet!", ANIMATION_HAPPY);
  co_await evt(co, "Inside, the dance floor is so crowded that one man has lifted both feet and is simply being taken places.", "");
  co_await evt(co, "Violet lights sweep through waist-deep fog. You hope that what you just stepped on was a purse.", "");
  co_await dlg(co, "HARRISON", "Cozy! Who's thirsty?");
  co_await dlgA(co, A, "Nobody can get to that bar! That girl's been waiting so long, her jacket's come back in style!", ANIMATION_SURPRISED);
  // The wager must be accepted here, by the player and by Ethan, because outro 3 opens with
  // Harrison already carrying it out. The stake is his drink, which is why the player pays for the
  // birdcage there.
  co_await dlg(co, "HARRISON", "A wager, then. I put us at the front in one minute, and you buy my drink.");
  co_await dlgA(co, U, "Through that? You couldn't do it with a snowplow. Deal.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I'm in too. It's the first risk-free investment I've ever been offered.", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "Watch and learn, children. No flash photography.", ANIMATION_GUYFLIRT);
}

Task outro_premium_0006_harrison_3(Context& co) {
  co_await evt(co, "Harrison strolls up to the wall of backs around the bar, presses a finger to one ear and turns pale.", "");
  // The invented celebrity is pinned on Ethan, as the crowd's compliments show. Harrison keeps the
  // joke going when he calls for Miss Sayle on the dance floor, so the name has to stay the same
  // in both scenes.
  co_await dlgA(co, "HARRISON", "Make a hole! Imogen Sayle is with us and she needs a drink! Don't look at her, she's in disguise!", ANIMATION_SURPRISED);
  co_await evt(co, "The crowd parts down the middle. Several people, trying hard not to look, tell Ethan they love his work.", "");
  co_await dlgA(co, E, "Twelve seconds. That's the finest lie I've ever been part of, and apparently I'm radiant.", ANIMATION_SURPRISED);
  // The birdcage drink settles the bet from outro 2 and then stays in the story as a prop. Ethan
  // is left holding it during the dance in outro 4.
  co_await dlgA(co, "HARRISON", "A bet's a bet, {YOU}, and I can't ask Miss Sayle to pay. I'll have the one that comes in a birdcage.", ANIMATION_HAPPY);
  co_await evt(co, "You pay, birdcage deposit included. Harrison unhooks a gold rope and settles you all at the best table in the VIP area.", "");
  co_await dlgA(co, A, "Are we allowed to sit here? This couch feels like it knows we aren't.", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "Rule 8: to be a VIP, act like one. Look faintly disappointed by something. There! You own the building.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, "HARRISON", "Now, I've been talking since about noon. Tell me about yourselves! Who have I kidnapped?");
  co_await dlgA(co, "HARRISON", "{YOU}, you're up. Your whole soul in one word, before the song changes.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "One? I need more than that to order a sandwich. I guess I'm...", ANIMATION_SURPRISED);

  // All four answers lead to the same dare, the bartender's number, and differ only in how
  // Harrison talks the player into it. Each branch must state that dare, since inter_flirt opens
  // with his advice on how to do it. The word itself is not saved and gives no head start: the
  // flirt begins from zero whichever one is picked.
  const int word = co_await showTextMenu(co, "Describe yourself in one word.", "Cool.|Hot.|Shy.|Brave.");
  if (word == 0) {
    co_await dlgA(co, "HARRISON", "Yes! And said with a straight face!", ANIMATION_CHEER);
    co_await dlg(co, "HARRISON", "Keep believing it. Cool is a rumor you start about yourself.");
    co_await dlg(co, U, "Noted. I'd write that down, but I'm too cool.");
    co_await dlgA(co, "HARRISON", "So cool, {YOU}, that you'll have no trouble at all getting the bartender's number.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "The bartender's... now? It's a very new rumor. It hasn't reached the bar.", ANIMATION_SURPRISED);
  } else if (word == 1) {
    co_await dlgA(co, "HARRISON", "Don't mumble it into your straw! Own it!", ANIMATION_CHEER);
    co_await dlgA(co, U, "I'm hot. This club didn't have fog until I walked in.", ANIMATION_HAPPY);
    co_await dlgA(co, "HARRISON", "Looks ~and~ confidence! Take them both over there and win me the bartender's number.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Wait, I have to use it on somebody? I thought I'd just be hot here, sitting down.", ANIMATION_SURPRISED);
  } else if (word == 2) {
    // The shy path runs longer because the player needs a reason to try at all. Harrison mishears,
    // the song stops, and the shouted answer becomes the first step he can praise before setting
    // the dare.
    co_await dlgA(co, "HARRISON", "What? You're a ~spy~? It's this music! Again, from the diaphragm!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I said I'm ~SHY~! ...What a time for the song to end.", ANIMATION_SURPRISED);
    co_await dlgA(co, "HARRISON", "And you've just told an entire nightclub. That's the first crack! Tonight the whole shell comes off.", ANIMATION_HAPPY);
    co_await dlg(co, "HARRISON", "I challenge you to go and get the bartender's number.");
    co_await dlgA(co, U, "I can't do that! I once ate a stranger's lunch order to avoid a conversation!", ANIMATION_SURPRISED);
    co_await dlgA(co, "HARRISON", "Then it's high time you asked for what you want. Up! That number won't get itself!", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, "HARRISON", "A fearless adventurer! I knew it when you sat in that booth without checking for gum.", ANIMATION_CHEER);
    co_await dlg(co, "HARRISON", "Anyone so brave should have no trouble getting the bartender's number.");
    co_await dlgA(co, U, "One number? I'll bring you two.", ANIMATION_HAPPY);
    co_await dlgA(co, "HARRISON", "~Two~? You ~doubled~ my dare! Go, while I still have goose bumps!", ANIMATION_SURPRISED);
  }
}

// Each of HARRISON's three tips is worth a point, and two points win the number.
Task inter_flirt(Context& co) {
  co_await dlg(co, "HARRISON", "Know your quarry, {YOU}. A bartender gets asked fifty times a night, and says yes only to the right person.");
  co_await dlgA(co, "HARRISON", "Historically, me.", ANIMATION_GUYFLIRT);
  co_await dlg(co, U, "Any advice for those of us who aren't you?");
  // The three tips are the answer key, in the order the menus appear. Ordering fast means 'Order a
  // drink.', the fresh topic is the remark about Ellery's name, and the charming close is the
  // dinner offer. If a scoring option changes, its tip has to change with it, or the advice will
  // mislead the player.
  co_await dlgA(co, "HARRISON", "First, order fast. Then raise a topic nobody else has. And close with something charming. Fly!", ANIMATION_HAPPY);
  co_await evt(co, "You edge up to the bar. Two bartenders are working it, a man and a woman, both unfairly good-looking.", "");

  // This choice changes only how the bartender is described. Both have the same name, so the menus
  // and most of the narration below can be shared, and neither pick is worth a point.
  const int bartender = co_await showTextMenu(co, "Which bartender do you approach?", "The man juggling limes.|The woman setting fire to an orange peel.");
  // Remembered as a flag because the scene needs it again several times after the stool. Any new
  // beat that says 'he' or 'she' must branch on it too; text that just says 'Ellery' can stay
  // outside the branches.
  const bool choseHim = bartender == 0;
  if (choseHim) {
    co_await evt(co, "You take the stool in front of him. Between limes, you make out his name tag: Ellery.", "");
  } else {
    co_await evt(co, "You take the stool in front of her. By the light of the peel, you make out her name tag: Ellery.", "");
  }

  co_await dlgA(co, U, "Hi there! I practiced that the whole way from the couch.", ANIMATION_HAPPY);
  co_await evt(co, "Ellery glances up. It's a glance with about four seconds on the meter.", "");

  // The score must be zeroed before the first menu, because the points are added to whatever is
  // stored. If a 2 were still there from an earlier attempt, the player would pass the final check
  // without one right answer.
  setQuestProperty("score", 0);
  // The two extra arguments make this a timed menu with a limit of 4, matching the four seconds on
  // the meter in the line just before it. Change the number and that line should change as well.
  // The other two scoring menus have no limit.
  const int firstMove = co_await showTextMenu(co, "Quick, your first move!", "Order a drink.|Try a pickup line.", true, 4);
  // Only index 0 is tested, so the good option has to stay first in the string. The failed path
  // still ends with water being ordered, because a drink and a tab must arrive later whichever way
  // this goes.
  if (firstMove == 0) {
    addToQuestProperty("score", 1);
    co_await evt(co, "You order in three words, one of them 'please.' Ellery smiles like someone sighting land, and reaches for a glass.", "");
  } else {  // Dithering until time runs out ends the same way.
    co_await dlgA(co, U, "I'll have, uh... your number. Straight up, with a twist of area code.", ANIMATION_HAPPY);
    co_await evt(co, "Ellery scowls and turns away to polish something that was already clean.", "");
    co_await dlgA(co, U, "Joke! That was a joke! Water, please. With ice, if I still qualify.", ANIMATION_SURPRISED);
    co_await evt(co, "Ellery pours a water and, after some thought, adds one cube.", "");
  }

  co_await dlg(co, U, "So. Busy night.");
  co_await dlg(co, U, "Lots of people in it. Real... busyness.");
  co_await evt(co, "Ellery shrugs and nods, having been told about the busyness before.", "");
  co_await dlg(co, U, "Okay, scratch that. I'm now going to say something you have never heard across this bar.");

  // The point sits on the middle option, index 1. The other two get separate brush-offs but score
  // the same nothing, so they differ in tone and not in result. All three replies leave Ellery
  // still listening, which the next line needs.
  const int opener = co_await showTextMenu(co, "What has Ellery never heard?", "You have incredible eyes.|Ellery is my favorite name.|I lost my number. Can I have yours?");
  if (opener == 0) {
    co_await evt(co, "The incredible eyes roll. Ellery turns away and adds a stroke to a chalkboard headed 'EYES.'", "");
    co_await dlgA(co, U, "Thirty-eight? Just tonight? So you have heard it.", ANIMATION_SURPRISED);
    co_await evt(co, "Ellery nods, stone-faced, and keeps hold of the chalk.", "");
  } else if (opener == 1) {
    addToQuestProperty("score", 1);
    co_await evt(co, "One eyebrow goes up. Most people call Ellery 'Hey' or 'Two More.'", "");
    co_await dlgA(co, U, "It's cute, and it fits. It sounds like someone who solves murders on a train.", ANIMATION_HAPPY);
    co_await evt(co, "A smile gets out before Ellery can put a lid on it.", "");
  } else {
    co_await evt(co, "Ellery glares, thumps the lost-and-found box down in front of you and turns away.", "");
    co_await dlgA(co, U, "Too strong. I came on too strong. I felt it leaving my mouth.", ANIMATION_SURPRISED);
    co_await evt(co, "You get one stony nod. The box is taken back.", "");
  }

  // This guess is scripted to fail for everyone and never touches the score. It is here to raise
  // the subject of a true passion, which the dinner option in the last menu picks up and the
  // winning napkin answers.
  co_await dlg(co, U, "I have a gift, you know. One look at anybody and I can tell you their true passion.");

  if (choseHim) {
    co_await evt(co, "He sets down the shaker and cocks his eyebrow. Go on, then.", "");
  } else {
    co_await evt(co, "She blows out a match and arches her eyebrow. This had better be good.", "");
  }
  co_await dlgA(co, U, "It's coming to me... You live to meet attractive strangers who flirt with no shame whatsoever.", ANIMATION_HAPPY);
  if (choseHim) {
    co_await evt(co, "He laughs so suddenly that a lime gets away, but he shakes his head.", "");
  } else {
    co_await evt(co, "She giggles into the back of her wrist, but she shakes her head.", "");
  }

  co_await dlgA(co, U, "No? Bad guess. I must have been picking up my own reflection.", ANIMATION_SAD);
  co_await evt(co, "Your drink slides to a stop in front of you. The tab arrives right behind it.", "");
  // Asking for the number outright has to come before the last menu, which offers the reason and
  // not the request. It also plays on the tab that has just arrived, so the two beats belong
  // together.
  co_await dlg(co, U, "That's a nice number, but I was hoping for a longer one. Could I have yours?");

  if (choseHim) {
    co_await evt(co, "He leans across the bar on his elbows, smirking, and waits to hear why.", "");
  } else {
    co_await evt(co, "She plants her hands on her hips, smirking, and waits to hear why.", "");
  }

  co_await dlg(co, U, "I know, you get asked that all night long. But I have a really good reason...");

  // None of the three answers gets a reply of its own. The scene goes straight on to the verdict,
  // so the shared line that follows has to make sense after any of them.
  const int closer = co_await showTextMenu(co, "Why do you want Ellery's number?", "My friend over there wants it.|I need it for science.|I'd like to learn your real passion over dinner.");
  // The dinner offer is the third option, index 2, and the only one that scores. It falls back on
  // the wrong guess about Ellery's passion, turning that miss into a reason to meet.
  if (closer == 2) {
    addToQuestProperty("score", 1);
  }

  co_await dlg(co, U, "So, Ellery. What do you say? Go easy on me. My friends are watching.");

  // Three points are possible and any two are enough, so one mistake is forgiven. A failed pickup
  // line, then the name, then dinner gives 0 + 1 + 1 = 2 and wins. Ordering a drink, praising the
  // eyes and asking for a friend gives 1 + 0 + 0 = 1 and loses. The winning text must suit every
  // pair, which the beekeeping note does, because everyone has heard the passion guess.
  if (getQuestProperty("score") >= 2) {
    // This flag carries the result out of the scene. Outro 4 reads the same key under the quest's
    // id and compares it with 1, so the key and the value have to match on both sides.
    setQuestProperty("success", 1);
    co_await evt(co, "Ellery writes ten digits on a napkin, adds 'It's beekeeping,' and waves your money away with a wink.", "");
    // The reward travels with the dialogue call as a type and an amount, here 5 coins. It sits
    // only on the winning path, where the drink is free as well; the losing path pays the tab and
    // gets nothing back.
    co_await dlgA(co, U, "The number ~and~ the drink? Thank you! I'll read up on bees!", ANIMATION_HAPPY, REWARD_COINS, 5);
    co_await evt(co, "You stuff the tip jar and walk back to your friends at a dignified pace, for nearly three steps.", "");
  } else {
    co_await evt(co, "Ellery frowns and taps the tab. It's the only number on offer.", "");
    co_await dlgA(co, U, "Understood. Sorry to bother you at work. You have a lovely... counter.", ANIMATION_SAD);
    co_await evt(co, "You pay, tip like someone settling a lawsuit, and trudge back through the fog.", "");
  }

  // Reached on both paths, so a failed flirt still meets the requirement and only the tone of the
  // next scene changes. Moving this into the winning branch would leave a player who lost without
  // it. It stays last so that the whole scene has played before the step counts as done.
  markQuestScriptRequirementFinished();
}

Task outro_premium_0006_harrison_4(Context& co) {
  co_await evt(co, "Harrison greets you with a slap on the back that moves you most of the way into your seat.", "");

  // The lookup names the quest explicitly, whereas inter_flirt sets the flag without an id.
  // Renaming the quest means changing this string by hand, since the compiler sees only text.
  // Anything other than 1 gets the consolation lines.
  if (getGameProperty("premium_0006_harrison_4", "success") == 1) {
    co_await dlgA(co, "HARRISON", "The number and a free drink! On your debut! I want that napkin in a museum!", ANIMATION_CHEER);
    co_await dlgA(co, U, "That was fun. My knees are still back at the bar, but it was fun.", ANIMATION_HAPPY);
    co_await dlgA(co, "HARRISON", "Rule 4, my friend. Nobody ever got a number they didn't ask for. Except at the deli.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, "HARRISON", "No napkin, I see. But an honorable attempt! I'd have thrown roses if I had any.");
    co_await dlgA(co, U, "I failed, Harrison. I failed with a line of people waiting behind me.", ANIMATION_SAD);
    // Rule 4 is quoted on both paths, as a boast after a win and as comfort after a loss. Keep the
    // two versions in step, so that every player learns the same rule.
    co_await dlg(co, "HARRISON", "Rule 4: nobody gets the numbers they never ask for. You asked. Those cowards only got drinks.");
    co_await dlgA(co, "HARRISON", "You'll have better luck next time. My first bartender had me paged to move a car I don't own.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, "HARRISON", "Hush. Hear that bass line? It's asking for me by name. We're dancing.", ANIMATION_SURPRISED);
  co_await evt(co, "He hurdles the VIP rope, which he could have unhooked, and lands in the middle of the floor on one knee.", "");
  // From here on the flirt's result no longer matters and both paths share one script. The lines
  // must therefore avoid mentioning the napkin or the number.
  co_await dlgA(co, "HARRISON", "Crew! To me! Bring Miss Sayle!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Out there? He's cleared a ~circle~! Everybody's going to be watching us!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Then hurry, before he comes back and carries us. It's what the sequins would want.");
  co_await evt(co, "You line up behind him as he launches into a routine. Ethan takes the position of man holding the birdcage.", "");

  co_await dlgA(co, "HARRISON", "Left, two, three! Now Hail the Cab! Cab's Not Stopping! Chase the Cab!", ANIMATION_HAPPY);
  co_await evt(co, "All around you, people have stopped dancing to stare. Somebody's gum falls out.", "");
  co_await dlgA(co, A, "Why does this feel so ~good~? Where did you learn it?", ANIMATION_DANCE);
  co_await dlgA(co, "HARRISON", "Learn it? I'm finding out the same time you are!", ANIMATION_DANCE);
  co_await evt(co, "Without missing a step, he waves the crowd on with both arms. The crowd studies its shoes.", "");
  // The couch move is what wins the crowd over: first no one joins, then one couple, then the
  // whole floor. Outro 6 leans on it twice, when the player reminds Harrison of the couch and he
  // asks whose idea it was. It has to remain his move.
  co_await dlgA(co, "HARRISON", "Everybody, Carry the Couch! Lift with your legs! Now It Won't Fit Through the Door!", ANIMATION_DANCE);
  co_await evt(co, "One couple shyly picks up an invisible couch. Two more come over to help.", "");
  co_await dlgA(co, "HARRISON", "Beautiful! Now Wave at a Friend! It's Not Your Friend! Fix Your Hair Instead!", ANIMATION_DANCE);
  co_await evt(co, "That one everybody knows. The floor fills from wall to wall, and even the bouncers are fixing their hair.", "");
  co_await dlgA(co, "HARRISON", "Big finish! Walk Through the Spiderweb! ~Where's the Spider?~", ANIMATION_DANCE);

  co_await evt(co, "The song ends on the whole club slapping its own neck in unison. The cheer blows a hole in the fog.", "");
  // The shared name is spoken aloud here, so a player who met only one of the bartenders learns
  // about the other. The joke works for either pick in inter_flirt.
  co_await dlgA(co, "HARRISON", "Good night, you gorgeous city! Tip your bartenders! They're both named Ellery!", ANIMATION_HAPPY);
  co_await evt(co, "You spill out onto the sidewalk, steaming gently in the cold.", "");
  co_await dlgA(co, A, "I loved that! I lost an earring and I hope it's happy there!", ANIMATION_HAPPY);
  co_await dlg(co, U, "They all followed you. Every one. A man in a neck brace Chased the Cab.");
  co_await dlgA(co, "HARRISON", "Naturally! No one has ever resisted my dancing. It's been studied.", ANIMATION_GUYFLIRT);
  co_await dlg(co, "HARRISON", "Rule 87, {YOU}: lead, and people follow. They were all dying to look silly. Someone has to go first.");

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "All right, leader. Where to now?", ANIMATION_HAPPY);
  co_await dlg(co, "HARRISON", "Wherever the night's going. I just try to stay on its bumper.");
  co_await dlgA(co, E, "There's no plan? I extended to ten-forty-five on the understanding that there was a plan.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "It's called being spontaneous, Ethan! Undo a button!", ANIMATION_HAPPY);
  co_await dlg(co, "HARRISON", "We stand here looking available, and we wait for a chance to say yes. Any moment. Any... moment...");
  co_await evt(co, "A moth goes by. Then Harrison's pocket plays a tiny fanfare, and he reads the text.", "");
  // Four seats cover Harrison and the three friends, and outro 5 opens on four chairs. Changing
  // the size of the group means changing both.
  co_await dlgA(co, "HARRISON", "Well, well! The Headliners have a late game tonight. Could anyone use four seats, courtside?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "~YES! ME! I COULD! YES!~", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That set off a car alarm. I mean, sure. If we're passing.", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "I'm accepting the first answer. Wish granted! Everybody into the nearest part of the limo!", ANIMATION_HAPPY);
}

// Plays in two halves around Harrison's absence. While he is gone the friends can praise him
// freely and say they'd like him in the Entourage, and he uses the time to arrange the halftime
// shot. The shot then decides a reward, but not where the story goes.
Task outro_premium_0006_harrison_5(Context& co) {
  co_await evt(co, "An usher leads you down, and down, past all the good seats, to four chairs standing on the actual floor.", "");
  co_await dlgA(co, U, "If I cross my legs, I'm in the game!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Don't look, but I'm sharing an armrest with Nico Larkspur. The vampire! He's eating garlic fries!", ANIMATION_HAPPY);
  co_await dlg(co, E, "A millionaire just sweated on me. I'm never having this suit cleaned.");
  co_await evt(co, "The Headliners go up by ten, then by twenty. The visiting coach has started looking at job listings.", "");
  // He needs a reason to leave before halftime and be back by the buzzer. The pretzel excuse is
  // paid off when he returns without one and with a microphone, so these beats depend on each
  // other.
  co_await dlg(co, "HARRISON", "I'm off to get a pretzel. An ordinary pretzel, for no reason. Addison, can I bring you one?");
  co_await dlgA(co, A, "No, thank you! I can't chew in front of Nico.", ANIMATION_HAPPY);
  co_await evt(co, "Harrison saunters off, directly away from the pretzels.", "");
  co_await dlg(co, U, "I hate to use his word, but that man is awesome.");
  co_await dlgA(co, A, "{YOU}, this is the most fun I've had in my whole life, and I was once locked in a fabric store overnight.", ANIMATION_HAPPY);
  co_await dlg(co, E, "I wish he'd join our Entourage. I wouldn't even take a percentage. Forget I said that second part.");
  co_await evt(co, "The Headliners' star rookie soars past your faces and dunks, then hangs from the rim until he's found the camera.", "");
  co_await dlgA(co, "CHANCE", "That one's for you, Section 112! Section 113, you're next! There's enough Chance for everybody!", ANIMATION_CHEER);
  co_await evt(co, "The halftime buzzer sounds. Harrison drops back into his chair, empty-handed and much too innocent.", "");
  co_await dlg(co, U, "A whole quarter, and no pretzel? Did you have to go and bake it?");
  co_await dlgA(co, "HARRISON", "They were out. So I got you a surprise instead!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Why are you wearing a microphone?", ANIMATION_SURPRISED);
  co_await evt(co, "Every light in the arena goes out. Drums thunder, and cheerleaders come cartwheeling out of the dark.", "");
  co_await evt(co, "A spotlight roams the stands, swings down and stops on you. Harrison hauls you to your feet.", "");
  co_await dlgA(co, "HARRISON", "Good evening, eighteen thousand of my closest friends! Look what I brought you!", ANIMATION_HAPPY);
  co_await evt(co, "The crowd goes wild. Your face appears on the big screen, three stories tall and visibly thinking about exits.", "");
  co_await evt(co, "'One fan!' booms the announcer. 'One ball! One shot from half-court, for a Cash prize!'", "");
  co_await dlgA(co, "HARRISON", "Ready, {YOU}?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I miss the laundry basket! From ~above~!", ANIMATION_SURPRISED);
  // This is the hint for the timed menu, and it has to come first because the menu leaves little
  // time to think. It names the winning option almost word for word, so reword the two together.
  co_await dlgA(co, "HARRISON", "If the nerves hit, {YOU}, take one deep breath. It's all I've ever done, and I do live television.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It can't be that easy. I've been breathing for years, and no team has called.");
  co_await evt(co, "The cheerleaders close ranks around you. When the pom-poms clear, you're at center court.", "");
  co_await dlgA(co, A, "You can do it! Nico believes in you! I'm making him!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Go, {YOU}! Sink this and I'll have you a sneaker deal by breakfast!", ANIMATION_HAPPY);
  co_await evt(co, "The referee hands you the ball. You dribble it once. The hoop appears to be in another county.", "");

  // Another timed menu with a limit of 4. Only the deep breath at index 0 scores; 'Panic!' and
  // 'Freak out!' share the miss, so they offer two ways to fail and no extra scene. The result
  // isn't stored, and later scenes therefore can't refer to the shot as made or missed.
  const int nerves = co_await showTextMenu(co, "Here come the nerves!", "Take a deep breath.|Panic!|Freak out!", true, 4);
  if (nerves == 0) {
    co_await evt(co, "In. Out. You let fly. The ball climbs past the banners, thinks it over, and drops through without touching the rim.", "");
    co_await dlgA(co, "HARRISON", "It went ~in~! It's never gone in! I've done this to so many people!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I breathed! Did everybody see me breathe?", ANIMATION_HAPPY);
    co_await evt(co, "You high-five the entire bench and vanish into a hug made of your friends, the mascot and one vampire.", "");
    // The 200 coins hang on the last line of the successful path, after the celebration. A miss
    // pays no coins and gets Harrison's applause instead.
    co_await dlgA(co, U, "I'm turning pro. Also retiring. I want to go out at a hundred percent.", ANIMATION_HAPPY, REWARD_COINS, 200);
  } else {  // Freezing until time runs out misses too.
    co_await evt(co, "Your arms fire without you. The ball lands well short and rolls away down a tunnel. The whole arena groans.", "");
    co_await dlgA(co, "HARRISON", "Ah, my friend. It was a lovely shot. They just built the hoop in the wrong place.", ANIMATION_SAD);
    co_await dlg(co, "HARRISON", "Eighteen thousand people in here, and ~one~ stood up and tried. I say that gets a hand!");
    // The miss has to end in applause that fills the arena, because the next shared line says the
    // crowd is still roaring. Without this recovery, that line would be true only for a player who
    // sank the shot.
    co_await evt(co, "He claps, alone, for an awfully long five seconds. Then the front row joins in, and it rolls up to the rafters.", "");
  }

  co_await evt(co, "The crowd is still roaring as you wobble back to your chair. They have your name slightly wrong, and you don't care.", "");

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "I can't believe this night. I went out for one drink. I have laundry in the machine!", ANIMATION_HAPPY);
  // The skeptic is Ethan, and the foam finger marks him again in the water on the slap and kiss
  // paths, where he is recognized by it alone.
  co_await dlgA(co, "HARRISON", "I promised awesome, and I'd like it noted that the skeptic is wearing a foam finger.", ANIMATION_HAPPY);
  co_await dlg(co, A, "It can't get any better than this, though. Can it? There's nowhere left to put it.");
  co_await dlg(co, "HARRISON", "Tacos. On the pier.");
  co_await dlgA(co, U, "Oh, no. It got better.", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "It does that! To the sea!", ANIMATION_HAPPY);
}

// Brings everyone to the end of the pier and settles the open bet, so that outro 6 can start
// straight on the confession. The seating matters: they sit in a row with their legs over the
// water, which makes each of the later pushes possible.
Task intro_premium_0006_harrison_6(Context& co) {
  co_await evt(co, "One bulb is still burning on the pier, over a stand called El Pulpo Insomne. You order some of everything.", "");
  co_await dlgA(co, A, "It means 'The Sleepless Octopus'! Look at him on the sign, with his eight little coffees!", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "Rule 6: tacos are awesome. We were very tired when we wrote that one, but it's held up.", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "Rule 1 starts the night at the pub, and Rule 6 lands it here. Now eat! Tilt the head, never the taco!", ANIMATION_HAPPY);
  co_await evt(co, "You sit in a row at the very end of the pier, legs dangling over the black water.", "");
  co_await dlg(co, U, "Oh, wow. I owe an apology to everything else I've called food.");
  co_await dlgA(co, A, "There's salsa on my emergency sequins and I just keep thinking, lucky sequins.", ANIMATION_HAPPY);
  co_await dlg(co, E, "It's ten to five and I'd like to represent this pork. You win, Harrison. Keep the bucket.");
  co_await dlgA(co, "HARRISON", "Best in the world, aren't they? And I've checked.", ANIMATION_HAPPY);
  co_await evt(co, "He looks down the row at the three of you, and his smile spreads wider than the one he uses for work.", "");
  co_await dlgA(co, "HARRISON", "This night's going on my greatest hits. Side one, track one.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Over courtside seats? That must be some taco.");
  co_await dlg(co, "HARRISON", "It is. And so are my new friends.");
  co_await dlgA(co, A, "Oh, ~Harrison~. I'm welling up, and it's only partly the salsa.", ANIMATION_HAPPY);
  // The promise of a confession is the bridge to outro 6, which starts with Harrison already
  // talking. Nothing in this scene marks completion; that waits until everyone has jumped.
  co_await dlg(co, "HARRISON", "Keep the napkin handy. I have a confession, and I've never done one without a band.");
}

// Shared ending for the slap and the kiss, awaited from both branches with the caller's context.
// It starts with Harrison dry and the player still on the pier, so it can't follow the push, where
// he is already in the sea. It leaves completion to the caller, and it is called directly, so it
// has no entry in the scene table.
Task harrisonShovesBack(Context& co) {
  co_await dlgA(co, U, "Well? Startled yet? Be honest. I can always do it again.", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "Good! Very good! Not quite as spontaneous as ~this~.", ANIMATION_HAPPY);
  co_await evt(co, "He lifts the taco out of your hand, sets it somewhere safe and shoves you off the pier. The ocean is ~freezing~.", "");
  co_await dlgA(co, U, "~HARRISON!~", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "That's my cue! Look out below!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "This is dry-clean only and I've never felt so ~alive~!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Wait for me! I go where the client goes!", ANIMATION_HAPPY);
  // Three splashes are right because the player is in the water already: Harrison jumps first,
  // then Addison, then Ethan, in the order of their lines above. The foam finger on the last one
  // is Ethan's from the game.
  co_await evt(co, "Three splashes go up around you. The last one is holding its nose with a foam finger.", "");
}

Task outro_premium_0006_harrison_6(Context& co) {
  co_await dlg(co, "HARRISON", "Tonight was incredible. Even for me. I know I guaranteed it, but I'd stopped expecting it.");
  co_await dlgA(co, "HARRISON", "I haven't had one like it since my brother turned serious. He took over Dad's business. Gutters.", ANIMATION_SAD);
  co_await dlgA(co, "HARRISON", "He's good at it. He's happy. He goes to bed at nine-thirty, and I can't even be mad.", ANIMATION_SAD);
  // The booth is the one where the night began, which explains Rule 1 and why he sat down there as
  // if it were his. One rule to a coaster is also what gives the blank one its meaning.
  co_await dlg(co, "HARRISON", "We made up the rules together, in your booth. One to a coaster. Ninety-three coasters.");
  // Five years is repeated after the jump, when he says how long he has waited to guess wrong. The
  // two figures should stay equal.
  co_await dlgA(co, "HARRISON", "That blank one in my jacket was going to be next. I've been carrying it for five years.", ANIMATION_SAD);
  co_await dlgA(co, U, "And nobody's kept up with you since?", ANIMATION_SAD);
  co_await dlg(co, "HARRISON", "People don't go out for memories anymore. They get the photo, they post it, they get their coats.");
  co_await dlgA(co, "HARRISON", "Not one of them can be spontaneous without doing it again for the camera.", ANIMATION_SAD);
  co_await dlgA(co, U, "Hey. We Carried the Couch for you.", ANIMATION_ANGRY);
  co_await dlgA(co, "HARRISON", "And you're fun! You're tremendous fun! But whose idea was the couch?", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "To write a rule you have to be unpredictable. I haven't been properly startled in years.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I can be spontaneous.");
  co_await dlgA(co, "HARRISON", "And thank you for the advance notice.", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "Go on, then. Prove it. Here I sit, on the edge of a pier, ready for anything.", ANIMATION_HAPPY);

  // Three ways to startle him, and all of them must finish with the four friends in the sea,
  // because the lines after the branches take place there. The slap and the kiss reach that point
  // through the shared helper, the push through lines of its own. The kiss isn't recorded
  // anywhere, so nothing later may assume it.
  const int surprise = co_await showTextMenu(co, "Be spontaneous!", "Slap him.|Kiss him.|Push him off the pier.");
  if (surprise == 0) {
    co_await evt(co, "You slap him. It makes a bright, clean sound, and every gull on the railing leaves.", "");
    co_await dlgA(co, "HARRISON", "Ow! In the ~moneymaker~! I never saw it coming!", ANIMATION_SURPRISED);
    co_await harrisonShovesBack(co);
  } else if (surprise == 1) {
    co_await evt(co, "You grab two fistfuls of velvet and kiss him hard on the mouth. He tastes of lime, and he kisses right back.", "");
    co_await dlgA(co, "HARRISON", "I... you... ladies and gentle... huh.", ANIMATION_SURPRISED);
    co_await harrisonShovesBack(co);
  } else {
    // Here the order is reversed: Harrison falls first, the player dives in after him, and Addison
    // and Ethan follow. Harrison isn't given the shove back, since the player has already beaten
    // him to it.
    co_await evt(co, "You put a comforting hand on his shoulder, and then you straighten your arm.", "");
    co_await dlgA(co, "HARRISON", "Not ready for thaaaaat!", ANIMATION_SURPRISED);
    co_await evt(co, "There's a tremendous splash. One arm rises from the sea, holding a perfectly dry taco.", "");
    co_await dlgA(co, "HARRISON", "{YOU}, you're crazy! I was baring my ~soul~! That was wonderful!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "And there's more where that came from. Scoot over!", ANIMATION_HAPPY);
    co_await evt(co, "You dive in after him. Addison follows, shrieking, and then Ethan, once he has folded his jacket.", "");
  }

  // First line shared by all three endings. It fits each of them because he was caught off guard
  // every time, whether by a hand, a kiss or a push.
  co_await dlgA(co, "HARRISON", "Rule 5! Keep them guessing! Five years I've waited to guess wrong!", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, "HARRISON", "Sun coming up, good company, kelp in my shirt. This is how every night should end.");
  co_await dlgA(co, U, "That sounded an awful lot like a new rule.", ANIMATION_HAPPY);
  // Rule 94 follows from the ninety-three that exist, and it goes on the coaster he has carried
  // blank since the pub. This closes the thread, so it has to come after the jump that inspires
  // it.
  co_await dlg(co, "HARRISON", "...It did, didn't it? Rule 94: end every night by jumping off the pier. Somebody wring out my coaster.");
  co_await dlgA(co, A, "Does it say only once? Because there's a ladder right there, and I've thought of a better pose!", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "Again! And again! The night can't be over as long as we keep ending it!", ANIMATION_HAPPY);

  co_await evt(co, "Your Entourage has made an awesome new friend. Only one thing could top tonight: Harrison joining for good!", "");
  // The order given to the player matters: buy him first, then take the oath from the Quest Log.
  // The opening messages mention only the store, so this is the one place where the second step is
  // explained.
  co_await evt(co, "To add Harrison, buy him from the store, then take the ~Oath of Friendship~ in your Quest Log. It's there for a limited time only!", "");
  co_await evt(co, "With Harrison in your Entourage, you'll unlock special rewards and bonus story options.", "");
}

}  // namespace

// The single way into this file: the scenes sit in an unnamed namespace, so other source files
// can't call them by name, and this function hands them over in a table.
void load() {
  // A new scene has to be added to this list as well as written, or nothing here will pass it on.
  // Only quests 1 and 6 have an intro, while all six have an outro, and inter_flirt stands just
  // before the outro that reads its result. The shove helper is left out on purpose, because outro
  // 6 awaits it directly.
  registerScenes({
      QAN_SCENE(intro_premium_0006_harrison_1),
      QAN_SCENE(outro_premium_0006_harrison_1),
      QAN_SCENE(outro_premium_0006_harrison_2),
      QAN_SCENE(outro_premium_0006_harrison_3),
      QAN_SCENE(inter_flirt),
      QAN_SCENE(outro_premium_0006_harrison_4),
      QAN_SCENE(outro_premium_0006_harrison_5),
      QAN_SCENE(intro_premium_0006_harrison_6),
      QAN_SCENE(outro_premium_0006_harrison_6),
  });
  runOpt();
}

}  // namespace scenes::premium_0006_harrison
