// The three tutorial quests. The player dresses for Dissolve, and a knock at the door brings the benefactor's first letter.

#include "scenes/common.h"

namespace scenes::quest_tutorial {
namespace {

using namespace qan;

// The complete screen is the last step, so the question about tonight's outfit is left hanging.
// The next outro opens with the player already dressed and asking for a verdict.
Task outro_tutorial_1(Context& co) {
  co_await dlg(co, A, "Okay, so ~Dissolve~ is serious glamour. They once turned away their own plumber over his belt.");
  co_await dlg(co, A, "And I adore that outfit, but it wants to be in bed by ten. What are you wearing tonight?");

  co_await showQuestComplete(co);
}

Task outro_tutorial_2(Context& co) {
  co_await dlgA(co, U, "Well? The shoes are half a size big, but they were the last pair.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "You look like somebody I'd pretend to know! The shoes are fine, just never go backward.", ANIMATION_HAPPY);

  // The screen divides the scene in two. The dressing quest is settled above it, and the knock
  // below it is the lead-in to the next quest, so lines should not drift across.
  co_await showQuestComplete(co);

  co_await evt(co, "BAM. BAM. BAM. Something hits your door hard enough to set the hangers swinging.", "");
  co_await dlgA(co, A, "Who is ~that~? Did you order a battering ram?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "No idea! Everyone I like is already in this room!", ANIMATION_SURPRISED);
  co_await evt(co, "You start for the door. Addison catches you by the sleeve, careful of the fabric.", "");
  co_await dlgA(co, A, "Bianca does pranks. The last girl who crossed her is still finding glitter. Take somebody with you.", ANIMATION_SAD);
}

// The arrow is removed by a plain call ahead of the first co_await, so the request is made before
// the scene has shown a line.
Task intro_tutorial_3(Context& co) {
  // The tutorial pointed at the start button, and it has just been pressed.
  tutorialRemoveArrow(TutorialArrowTypes::QUEST_START_BUTTON);

  // The friend at the door is named by token because the slot can be filled by different
  // characters. Wording here must suit any of them.
  co_await evt(co, "Armed with a coat hanger, {QUEST_CHAR_2_NAME} opens the door one inch and puts an eye to the gap.", "");
  co_await dlgA(co, Q2, "Oh. Oh, that's ~weird~.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "What is? Who's out there? You can't say that and then just keep looking!", ANIMATION_SURPRISED);
}

Task outro_tutorial_3(Context& co) {
  co_await dlgA(co, Q2, "There's nobody! Just this envelope on the mat, sealed with actual wax.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "That has to be the prank. Hold it level. Does it sound like glitter?", ANIMATION_SURPRISED);
  co_await dlgA(co, "FIRST_CLASSMATE", "Open it, {YOU}! Worst case, we all go to the club sparkly!", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The wax is silver, stamped with a plain ring. It breaks with a click, like a key turning.", "");
  co_await dlg(co, U, "'Dear {YOU}. I am your benefactor. It was my pleasure to pay for your first year.'");

  // Whoever fills the slot opened the letter's envelope at the door. If that is the same character
  // who comments on the old-fashioned style, one combined line is used. Otherwise the slot's
  // friend reacts first and the comment follows as a second line. Without the test, one character
  // would speak twice in a row and appear to answer herself.
  if (slotHolds("QUEST_CHAR_2", A)) {
    co_await dlgA(co, A, "No name, so mysterious, and is that a ~quill~? Who's this old-fashioned and still alive?", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, Q2, "No name? No stamp? That's a real live mystery, and I touched it!", ANIMATION_SURPRISED);
    co_await dlg(co, A, "Such an old-fashioned one, too. Feel that paper. I could make a blazer out of it.");
  }

  // Both reactions rejoin here in the middle of the letter, so neither branch may quote or give
  // away what the rest of it says.
  co_await dlg(co, U, "'I have invested heavily in your future, and in Velmora's. Kindly help me raise its prestige.'");
  co_await dlg(co, U, "'You will wonder who I am. Trust me instead. It takes so much less time. Your Benefactor.'");
  co_await dlgA(co, Q2, "Raise its prestige? You just got here! What does this person want you to ~do~?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "There's a map on the back. It leads to an empty plot just off campus.");
  co_await dlgA(co, "FIRST_CLASSMATE", "A stranger wants us to come stand in a field! I'll get my jacket!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Now? What about Dissolve? I did not put {YOU} in those shoes for ~dirt~!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "So we do both. I owe my benefactor a favor, and I owe Bianca a terrible evening.");
  // This tells the player that the story now splits into quests that can overlap, so later scenes
  // cannot assume a single fixed order.
  co_await evt(co, "~Several quests are now open!~ They can run at the same time, so start with whichever you like.", "");
}

}  // namespace

// Intros and outros are registered as separate scenes. The outros await showQuestComplete
// themselves, and the intro does not.
void load() {
  registerScenes({
      QAN_SCENE(outro_tutorial_1),
      QAN_SCENE(outro_tutorial_2),
      QAN_SCENE(intro_tutorial_3),
      QAN_SCENE(outro_tutorial_3),
  });
  runOpt();
}

}  // namespace scenes::quest_tutorial
