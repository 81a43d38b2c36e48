// Notices that the host plays when partying or dating opens, after the first date, and for the diamond generator.

#include "scenes/common.h"

namespace scenes::building_trigger_scripts {
namespace {

using namespace qan;

// The four notices play strictly in turn, because each co_await has to resume before the next
// statement runs. The suggested guests are the same pair that scene_help_throw_party asks for, so
// a change to one text needs the same change in the other.
Task trigger_party_building(Context& co) {
  co_await evt(co, "Partying is unlocked! You can now throw parties on campus.", "");
  co_await evt(co, "Send two different friends to a party to recruit a new friend who combines their types.", "");
  co_await evt(co, "Different pairs of types bring different results, so mix up your guest list.", "");
  co_await evt(co, "For your first party, try a ~Movie Star~ and a ~Fashionista~.", "");
}

Task trigger_dating_building(Context& co) {
  co_await evt(co, "Dating is unlocked! Tap the ~Dating Building~ to see who's available for a date.", "");
}

Task trigger_first_date_completion(Context& co) {
  co_await evt(co, "After their first date, a couple starts flirting. Send them on more dates to raise their relationship level.", "");
  co_await evt(co, "Higher-level dates give bigger rewards. If you break a couple up, they go back to having no relationship.", "");
}

Task trigger_first_ring_generator(Context& co) {
  // Amounts stay as brace tokens in the string and are passed on unexpanded, so the generator's
  // numbers are not repeated in C++. The token names must survive any rewording.
  co_await evt(co, "Your ~Diamond Generator~ gives you {ring.generator.number} Diamonds a day for {ring.generator.days} days.", "");
  co_await evt(co, "Collect each day's Diamonds by midnight. Any that you leave behind are lost.", "");
}

Task trigger_ring_generator_collection(Context& co) {
  // This is a plain call without co_await, so the scene goes straight on to the dialogue.
  showRingEffect();
  co_await dlgA(co, A, "You got {num.collected} Diamonds, and they go with everything! There are {ring.generator.days} days left, so come collect every day.", ANIMATION_HAPPY);
}

// The text uses one token for both today's and tomorrow's Diamonds, so it holds only while the
// daily amount stays constant.
Task trigger_ring_generator_collection_penultimate_day(Context& co) {
  showRingEffect();
  co_await dlgA(co, A, "That's {num.collected} Diamonds collected! The next {num.collected} arrive at midnight, fashionably late.", ANIMATION_HAPPY);
}

Task trigger_ring_generator_collection_last_day(Context& co) {
  showRingEffect();
  co_await dlgA(co, A, "Another {num.collected} Diamonds! Look at you, your pockets are twinkling!", ANIMATION_HAPPY);
  // The restock offer reads max_days, the length of a full run, where the ordinary collection
  // scene reads days for what is left.
  co_await dlgA(co, A, "Aw, the generator's empty. I even shook it. A restock gets you {ring.generator.max_days} more days of {num.collected} Diamonds a day.", ANIMATION_SAD);
}

}  // namespace

// The scene functions have internal linkage, so this list is their way out of the file. A new
// scene must be added here too.
void load() {
  registerScenes({
      QAN_SCENE(trigger_party_building),
      QAN_SCENE(trigger_dating_building),
      QAN_SCENE(trigger_first_date_completion),
      QAN_SCENE(trigger_first_ring_generator),
      QAN_SCENE(trigger_ring_generator_collection),
      QAN_SCENE(trigger_ring_generator_collection_penultimate_day),
      QAN_SCENE(trigger_ring_generator_collection_last_day),
  });
  runOpt();
}

}  // namespace scenes::building_trigger_scripts
