// The free first step of the fraternity line. LUKE wants CRASH as a pledge, and has no use for CRASH's friends.

#include "scenes/common.h"
#include "scenes/premium/fraternity.h"

namespace scenes::premium_0016_fratflash {
namespace {

using namespace qan;

/// At this step of the auction date, LUKE bothers the player in a bar and THOMAS knocks him down.
bool hasMetLuke() {
  // The step is looked up by its id string, so the compiler can't catch a misspelling. The answer
  // isn't stored: the scene below asks once on each side of showQuestComplete. Until that step is
  // finished, LUKE counts as a stranger.
  return tutorialIsQuestFinished("date_0013_auction_5");
}

// Tells one story for two kinds of player, those who have met LUKE and those who haven't. The
// scene splits on that twice and joins up again each time, so the lines in between have to make
// sense to both. CRASH's dive, LUKE's offer and the idea of a new fraternity are shared. The old
// grudge belongs inside the branches.
Task outro_premium_0016_fratflash_1(Context& co) {
  co_await evt(co, "You're heading to the student union for lunch with Addison, Ethan and Lisa when you hear the chanting.", "");
  co_await evt(co, "A dozen fraternity brothers in neon tank tops are stomping around the fountain, pointing at the sky.", "");
  co_await dlgA(co, A, "Oh, those poor shirts. Somebody took their sleeves and made them watch.", ANIMATION_SAD);
  co_await dlg(co, U, "What are they all looking at? Is there someone on top of Roast Production?");
  co_await dlgA(co, CR, "CANNONBAAAAALL!", ANIMATION_CHEER);
  co_await evt(co, "Crash sails off the coffee shop's roof and empties half the fountain onto the crowd. The tank tops go wild.", "");
  co_await dlgA(co, CR, "Guys! Over here! Good news, it's way shallower than it looks! And I found a quarter!", ANIMATION_HAPPY);
  co_await evt(co, "Before you can reach him, the tallest of the brothers hooks an arm around his neck.", "");
  co_await dlgA(co, "LUKE", "Sick jump, bro. Luke, Epsilon Gamma Omicron. My family paid for that fountain, and that's the best use it's had.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "Thanks! I was aiming for the hedge!", ANIMATION_HAPPY);
  co_await evt(co, "Luke looks your group over like a man pricing used furniture.", "");
  co_await dlgA(co, "LUKE", "Ten seconds out of the water, and you've already got chicks lining up. Respect.", ANIMATION_HAPPY);
  co_await dlg(co, "LUKE", "You're a true Epsilon brother, man. You just haven't been paddled yet.");

  if (hasMetLuke()) {
    co_await dlgA(co, U, "I remember you. I almost didn't, with you standing up.", ANIMATION_ANGRY);
    co_await evt(co, "Luke squints. You watch it come back to him. Captain Platter's. Your date with Hunt. Your date's fist.", "");
    // Picks the pronoun for the player, 'him' or 'her'. CRASH's reply repeats {YOU} instead of
    // using a pronoun, so one version of it serves both cases.
    if (isMale(U)) {
      co_await dlgA(co, "LUKE", "Bro. Tell me you're not actually friends with ~him~.", ANIMATION_ANGRY);
    } else {
      co_await dlgA(co, "LUKE", "Bro. Tell me you're not actually friends with ~her~.", ANIMATION_ANGRY);
    }
    co_await dlgA(co, CR, "{YOU}? {YOU} is the coolest! The hospital calls {YOU} before they call my mom!", ANIMATION_CHEER);
    co_await dlgA(co, "LUKE", "Your friend is the worst. I had to drink my steaks for a month.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "How is the jaw? Does it still click when you say something stupid? That must be noisy.", ANIMATION_ANGRY);
    co_await dlgA(co, "LUKE", "A canoe fell on me. That's all that happened, and we're done talking about it.", ANIMATION_ANGRY);
    co_await evt(co, "He glares at you and turns back to Crash. There is a faint click.", "");
  } else {
    co_await dlgA(co, A, "We're his friends, actually! I'm Addison, and this is--", ANIMATION_HAPPY);
    co_await dlg(co, "LUKE", "That's great, sweetheart. Hang on to that thought while I talk to Crash, okay? Use both hands.");
    co_await dlgA(co, U, "Charming.", ANIMATION_ANGRY);
  }

  co_await dlg(co, "LUKE", "Here's the deal. Half the guys on campus beg to pledge us every year. You've actually got what it takes.");
  co_await dlgA(co, "LUKE", "Fall break, we go cave diving. Winter, we climb a mountain. Spring, we skydive onto the same mountain.", ANIMATION_GUYFLIRT);
  co_await dlgA(co, CR, "That's under, up and down. That's all my favorite directions.", ANIMATION_LOVE);
  co_await dlg(co, "LUKE", "So, are you in or out?");

  // Falls between LUKE's question and CRASH's answer. His refusal, and the idea of starting a
  // fraternity, come afterwards, so the lines that lead into the next quest are all in the second
  // half.
  co_await showQuestComplete(co);

  co_await dlg(co, "LUKE", "Clock's ticking, bro. I've never had to wait for anything, and I don't like it so far.");

  // Asks the same question as the earlier split, so that CRASH worries about ice packs only if the
  // grudge has been aired. Both branches must end with him proposing that everyone join, because
  // LUKE's '~Them?~' answers that.
  if (hasMetLuke()) {
    co_await evt(co, "The brothers close in, thumping their chests. 'CRASH! CRASH! CRASH!'", "");
    co_await dlgA(co, CR, "I don't know. You and {YOU} have a history, and it sounds like the kind with ice packs.", ANIMATION_SAD);
    co_await dlgA(co, CR, "But it's everything I ever wanted to do. I wrote that exact list on my last cast.", ANIMATION_SAD);
    co_await evt(co, "He turns to the four of you, dripping. Slowly, an idea lights up his face.", "");
    co_await dlgA(co, CR, "What if we ~all~ join? Nobody can stay mad in a cave!", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "The brothers start chanting Crash's name. A passing cyclist takes it as advice.", "");
    co_await dlgA(co, CR, "Guys, did you hear? We're going skydiving! Come on, let's all join!", ANIMATION_CHEER);
  }

  co_await evt(co, "There's a pause. Luke laughs, and once the brothers have checked, so do they.", "");
  co_await dlgA(co, "LUKE", "~Them?~ In Epsilon? Oh, man. You did hit the bottom of that fountain.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "What's that supposed to mean?", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Go ahead, say it. Nice and loud. I've been wanting to throw this smoothie since I bought it.", ANIMATION_ANGRY);

  // The count of men depends on the player. CRASH has four friends here: Addison, Ethan, Lisa and
  // the player. With a male player that makes two dudes, and otherwise it's ETHAN alone. 'But
  // girls?' further down follows from either version.
  if (isMale(U)) {
    co_await dlg(co, "LUKE", "Look, the two dudes might scrape in. If they gave their whole lives to it, and started lifting yesterday.");
  } else {
    co_await dlg(co, "LUKE", "Look, the one dude, with the haircut, might scrape in. If he gave his whole life to it.");
  }

  co_await dlg(co, E, "My whole life, and I get a shirt with no sides? Let me run that past my people.");
  co_await dlg(co, "LUKE", "But girls? They can come to the parties and stand by the wall. It's a big wall. It needs something.");
  co_await dlgA(co, CR, "Hey. Don't say that. Those are my friends.", ANIMATION_ANGRY);
  co_await dlg(co, "LUKE", "Nobody's ~friends~ with girls, bro. Girls are trophies. You win one, you show the guys, you put it on a shelf.");
  co_await dlgA(co, "LUKE", "Forget these people. Epsilon's your family now.", ANIMATION_HAPPY);
  co_await dlg(co, CR, "Addison sews my pants back on. Lisa sang to me for a whole X-ray.");
  co_await dlg(co, CR, "I've already got a family. They're right there. They were going to have lunch.");
  co_await evt(co, "He ducks out from under Luke's arm and squelches over to stand beside you.", "");
  co_await dlgA(co, "LUKE", "Don't be an idiot. You jumped off a building for ~free~. You belong in a fraternity!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "He's got a point, Crash. You should start your own.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "You can ~do~ that? Then I want one we can all be in!", ANIMATION_CHEER);
  co_await dlgA(co, A, "With no chauvinists! And sleeves for anyone who wants them!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "But we keep the part where you party all day and all night. That part didn't do anything wrong.", ANIMATION_HAPPY);
  // The same exchange opens step 2 in the premium_0017_frat scenes. Ending on it here and starting
  // with it there lets the story resume at the very moment it stopped, so a change to it shows in
  // both places.
  co_await fraternity::ethanCatchesUp(co);
  co_await evt(co, "~The story continues in Part 2! Find it in your Quest Log.~", "");
  // The hour and the 50% are just words in this string. Nothing in the scene starts a clock or
  // works out a refund, so the text has to be edited whenever the offer changes.
  co_await evt(co, "~Limited-time offer: unlock this premium quest within the next hour and get 50% of your Diamonds back!~", "");
}

}  // namespace

void load() {
  // One entry, because the scene above is the whole of this quest. hasMetLuke stays out of the
  // table: it's an ordinary function that returns a bool, not a Task to be played.
  const SceneTable table = {
      QAN_SCENE(outro_premium_0016_fratflash_1),
  };
  registerScenes(table);
  runScene(table);
}

}  // namespace scenes::premium_0016_fratflash
