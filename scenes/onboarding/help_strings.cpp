// The Quest Log's help: for each requirement, where to go and what to tap.

#include "scenes/common.h"

namespace scenes::help_strings {
namespace {

using namespace qan;

// The steps follow the order of the taps: store, menu, purchase, gift box. The dorm limit comes
// last because it concerns only players whose purchase is blocked.
Task scene_help_buy_dorm(Context& co) {
  co_await evt(co, "To build a dorm, close the Quest Log and tap the Store button.", "");
  co_await evt(co, "Open the Buildings menu, buy a ~Movie Star Dorm~ and choose a spot for it.", "");
  co_await evt(co, "A gift box appears when the dorm is built. Tap the box to open your new dorm.", "");
  co_await evt(co, "If you already have the maximum number of dorms, sell one first.", "");
}

// Two dorm types are named because Ethan's type combines Movie Star and Director, as
// outro_tutorial_bridge_4 explains. If his type changes, both texts have to follow.
Task scene_help_admit_ethan(Context& co) {
  co_await evt(co, "Ethan is waiting in the ~Admissions Office~. Close the Quest Log and tap the office to find him.", "");
  co_await evt(co, "Collect Ethan, then place him in a ~Director Dorm~ or a ~Movie Star Dorm~.", "");
}

// This covers the player's own character, and the next scene covers friends. Both describe one
// cycle of select, wait or rush, then collect, so a change to how the Workshop works affects both.
Task scene_help_level_you(Context& co) {
  co_await evt(co, "To level yourself up, close the Quest Log, tap the ~Workshop~ and select your own character.", "");
  co_await evt(co, "Your training takes a little time. You can wait, or rush it with Diamonds.", "");
  co_await evt(co, "Once you're done, tap the ~Workshop~ again to collect your new level.", "");
}

// The closing step matters as much as the training: the text tells the player to tap the building
// again, since the level still has to be collected after the timer ends.
Task scene_help_level_classmate(Context& co) {
  co_await evt(co, "Friends gain levels in the ~Workshop~. Close the Quest Log, tap the building and pick the friend you want to train.", "");
  co_await evt(co, "Wait for your friend to finish, or spend Diamonds to rush the timer.", "");
  co_await evt(co, "When your friend is ready, tap the ~Workshop~ to collect their level.", "");
}

// Buying is only the first of three steps. The land must then be cleared, and the finished plot
// collected, before it joins the campus.
Task scene_help_add_plot(Context& co) {
  co_await evt(co, "Need more land? Close the Quest Log and tap a ~For Sale~ sign at the edge of your campus.", "");
  co_await evt(co, "Buy the land, then wait for it to be cleared or rush the work with Diamonds.", "");
  co_await evt(co, "Tap the finished plot to collect it and add it to your campus.", "");
}

// This helps with owning the building, while scene_help_throw_party assumes that it already stands
// on campus.
Task scene_help_add_party(Context& co) {
  co_await evt(co, "Parties need a building of their own. Close the Quest Log and go to the Store.", "");
  co_await evt(co, "Buy the ~Party Building~ from the Buildings menu and place it on campus.", "");
  co_await evt(co, "When construction ends, tap the gift box, and you're ready for guests.", "");
}

// The guests are one Fashionista and one Movie Star, the pair suggested when partying unlocks. The
// new friend is collected after the timer ends, so starting the party is not the last step.
Task scene_help_throw_party(Context& co) {
  co_await evt(co, "To throw a party, close the Quest Log and tap the ~Party Building~.", "");
  co_await evt(co, "Choose one ~Fashionista~ and one ~Movie Star~ to get it started.", "");
  co_await evt(co, "The party is over when the timer ends. Come back then to collect your new friend.", "");
}

// A Model may live in a Fashionista Dorm or a Movie Star Dorm, which are the two types that
// scene_help_throw_party sends to the party.
Task scene_help_admit_model(Context& co) {
  co_await evt(co, "Your new ~Model~ has arrived! Close the Quest Log, and you'll find her waiting in the ~Admissions Office~.", "");
  co_await evt(co, "Tap the office to collect her, and give her a room in a ~Fashionista Dorm~ or a ~Movie Star Dorm~.", "");
}

// Decorations sit under Decor, unlike the dorms and the party and dating buildings, which the
// other scenes place under Buildings.
Task scene_help_have_bench(Context& co) {
  co_await evt(co, "Benches are sold in the Store. Close the Quest Log and tap the Store button.", "");
  co_await evt(co, "In the Decor menu, buy a ~Bench~ and set it down wherever your friends could use a seat.", "");
}

Task scene_help_have_palm(Context& co) {
  co_await evt(co, "To plant a palm tree, close the Quest Log and open the Store's Decor menu.", "");
  co_await evt(co, "Buy a ~Palm Tree~, then pick an empty patch of grass for it.", "");
}

Task scene_help_add_rope(Context& co) {
  co_await evt(co, "A velvet rope is a decoration. Close the Quest Log and look under Decor in the Store.", "");
  co_await evt(co, "Select the ~Velvet Rope~, buy it and put it up in any open space.", "");
}

// The requirement is met by buying a building, so the text explains dating first and then names
// what to look for in the Store.
Task scene_help_have_amour(Context& co) {
  co_await evt(co, "Before anyone can date, they need a place to meet. Close the Quest Log and visit the Store.", "");
  co_await evt(co, "You'll find the ~Dating Building~ in the Buildings menu. Buy it and add it to your campus.", "");
}

// Whichever friend the player likes will do here. The next scene uses the same menu but insists on
// a Movie Star.
Task scene_help_buy_friend(Context& co) {
  co_await evt(co, "To grow your Entourage, close the Quest Log and head to the Store.", "");
  co_await evt(co, "Open the Friends menu and recruit whichever friend you like.", "");
}

Task scene_help_buy_star(Context& co) {
  co_await evt(co, "This quest calls for a ~Movie Star~. Close the Quest Log and open the Store to find one.", "");
  co_await evt(co, "Go to the Friends menu, select the ~Movie Star~ type and recruit your new star.", "");
}

// Harrison and Aria are found under A-List, not in the Friends menu that the two scenes above
// describe.
Task scene_help_add_harrison(Context& co) {
  co_await evt(co, "Looking for Harrison? Close the Quest Log and open the Store's ~A-List~ menu.", "");
  co_await evt(co, "Select Harrison and recruit him into your Entourage.", "");
}

Task scene_help_add_aria(Context& co) {
  co_await evt(co, "Want Aria in your Entourage? Close the Quest Log, then tap the Store button.", "");
  co_await evt(co, "Find Aria in the ~A-List~ menu and recruit her from there.", "");
}

}  // namespace

// Each help scene stands alone and calls no other, so the player can open them in whatever order
// the quests need. A new one has to be listed here as well as written above.
void load() {
  registerScenes({
      QAN_SCENE(scene_help_buy_dorm),
      QAN_SCENE(scene_help_admit_ethan),
      QAN_SCENE(scene_help_level_you),
      QAN_SCENE(scene_help_level_classmate),
      QAN_SCENE(scene_help_add_plot),
      QAN_SCENE(scene_help_add_party),
      QAN_SCENE(scene_help_throw_party),
      QAN_SCENE(scene_help_admit_model),
      QAN_SCENE(scene_help_have_bench),
      QAN_SCENE(scene_help_have_palm),
      QAN_SCENE(scene_help_add_rope),
      QAN_SCENE(scene_help_have_amour),
      QAN_SCENE(scene_help_buy_friend),
      QAN_SCENE(scene_help_buy_star),
      QAN_SCENE(scene_help_add_harrison),
      QAN_SCENE(scene_help_add_aria),
  });
  // The environment check is made after the scenes are registered and before runOpt. Keep it
  // between the two.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::help_strings
