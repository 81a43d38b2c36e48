// What each of the five special recruits says on joining the Entourage.

#include "scenes/common.h"

namespace scenes::game_maker_admit {
namespace {

using namespace qan;

// The second line asks a question and the third answers as if the player had said yes. No menu
// sits between them, so the two lines have to stay together and in this order.
Task admit_aria(Context& co) {
  co_await dlgA(co, "ARIA", "I'm in the Entourage! This is the best day of my entire life, and yesterday was ~so~ good!", ANIMATION_CHEER);
  co_await dlgA(co, "ARIA", "We have to have a party right now. Would it be weird if I'd brought a teeny orchestra?", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "Yay, because they've been in your hedge since breakfast! Hit it, everybody!", ANIMATION_DANCE);
}

// The speaker is given as a string literal here, as in the other admission scenes. The last line
// greets the player through the {YOU} token, which must keep its braces and capitals.
Task admit_harrison(Context& co) {
  co_await dlgA(co, "HARRISON", "Ladies, gentlemen, Admissions staff! Your quiet evenings are over!", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "Stick with me and I'll teach you all my personal rules of life. Some of them contradict. Those are the fun nights.", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "We begin with Rule 52: always save the headliner for last. Hello, {YOU}!", ANIMATION_HAPPY);
}

// The animations run cheer, surprised, happy, angry. The sweet third line sets up the threat in
// the fourth, which also picks up the bracelet from the second, so neither can be moved alone.
Task admit_song(Context& co) {
  co_await dlgA(co, "SONG", "Hi, hi! I'm Song! I brought friendship bracelets for the whole Entourage!", ANIMATION_CHEER);
  co_await dlgA(co, "SONG", "Oh! Yours already has a name on it? That's Gregory's. He won't be needing it.", ANIMATION_SURPRISED);
  co_await dlgA(co, "SONG", "We are going to get along so well. I'm really the easiest person to be friends with.", ANIMATION_HAPPY);
  co_await dlgA(co, "SONG", "Just never cross me. I always get the bracelet back.", ANIMATION_ANGRY);
}

// One love animation opens the scene and the other three lines use the happy one, so her mistakes
// about the city play as sincere delight.
Task admit_ilyria(Context& co) {
  co_await dlgA(co, "ILYRIA", "Oh, it has come true! I wished upon a star to leave my tower, and the star has waived the application fee!", ANIMATION_LOVE);
  co_await dlgA(co, "ILYRIA", "I am the Princess Ilyria. Pray do not kneel. At home they all do, and I know everyone by their hats.", ANIMATION_HAPPY);
  co_await dlgA(co, "ILYRIA", "Already I have ridden in your long public carriage. It sighs at every stop, the poor romantic thing.", ANIMATION_HAPPY);
  co_await dlgA(co, "ILYRIA", "Now show me the whole city! I hear there is a Duke of Used Cars, and I really ought to pay my respects.", ANIMATION_HAPPY);
}

// Two boasts with the angry animation build up to the lanyard, where the mood changes to happy.
// Rok speaks of himself by name after the first line, and new lines should keep to that.
Task admit_rok(Context& co) {
  co_await dlgA(co, "ROK", "Tremble! I am Rok, who throttled the Serpent of the Ash Marsh with a second, longer serpent!", ANIMATION_ANGRY);
  co_await dlgA(co, "ROK", "Rok has toppled seven fortresses! Rok has stood in the line at Financial Aid, and come out with the right form!", ANIMATION_ANGRY);
  co_await dlgA(co, "ROK", "Now Rok is a freshman. Rok has a lanyard.", ANIMATION_HAPPY);
  co_await dlgA(co, "ROK", "Let the bards sing it and the mountains shake! Rok... is... UNDECLARED!", ANIMATION_CHEER);
}

}  // namespace

// Registration comes before runOpt. These scenes contain no menus, rewards or property writes, so
// the order of the list carries no story meaning.
void load() {
  registerScenes({
      QAN_SCENE(admit_aria),
      QAN_SCENE(admit_harrison),
      QAN_SCENE(admit_song),
      QAN_SCENE(admit_ilyria),
      QAN_SCENE(admit_rok),
  });
  runOpt();
}

}  // namespace scenes::game_maker_admit
