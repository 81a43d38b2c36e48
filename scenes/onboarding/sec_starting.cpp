// The benefactor pays for a better-looking campus, and the player is late for THOMAS's first lecture.

#include <string_view>

#include "scenes/common.h"

namespace scenes::sec_starting {
namespace {

using namespace qan;

// The cash is found before the complete screen and the letter is read after it. "The enclosed" in
// the letter refers back to that cash, so the two halves depend on each other.
Task outro_sec_starting_1(Context& co) {
  co_await evt(co, "You and {FIRST_CLASSMATE_NAME} follow the benefactor's map off campus. The X marks some weeds.", "");
  co_await dlgA(co, "FIRST_CLASSMATE", "It's even emptier than I'd hoped! Do we dig? I brought a spoon.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Hold the spoon. There's something shining over there.");
  co_await evt(co, "Another silver-sealed envelope lies in the wet grass, perfectly dry. You tear it open.", "");
  // The reward travels with this line of dialogue as its last two arguments. The spoken "five
  // hundred" and the 500 are separate values, and changing one means changing the other.
  co_await dlgA(co, U, "It's five hundred in cash! And I think somebody ~ironed~ it!", ANIMATION_HAPPY, REWARD_COINS, 500);
  co_await dlgA(co, "FIRST_CLASSMATE", "I wish I had a benefactor. Hello? Anybody in the bushes? I'm also very promising!", ANIMATION_SAD);

  co_await showQuestComplete(co);

  // Single quotes inside the string mark text read aloud from the letter. The player's own
  // remarks, which start again below, have none.
  co_await dlg(co, U, "'Dear {YOU}. A great university ought to look like one. Spend the enclosed on the grounds.'");
  co_await dlg(co, U, "'Velmora's fortunes and your own are now tied together. I tied them myself. Your Benefactor.'");
  co_await dlgA(co, "FIRST_CLASSMATE", "Aw, that's sweet! Or a threat. Read it again in a higher voice.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Either way, they have a point. The only shade on this campus comes from Bianca.");
  co_await dlgA(co, U, "If this place is my future, I want it landscaped. Let's decorate. First, a tree.", ANIMATION_HAPPY);
  co_await dlgA(co, "FIRST_CLASSMATE", "A tree needs a hole! I ~knew~ I was right to bring the spoon!", ANIMATION_CHEER);
  // The rule about land is stated here as text, so it has to be reworded if the way decorations
  // unlock changes.
  co_await evt(co, "~Decorations~ are unlocked! Buy them in the Store. Each plot of land you buy unlocks more of them.", "");
}

// The scene picks up the tree and the spoon from the previous outro. After the complete screen it
// turns from gardening to the forgotten class, which is where the next intro begins.
Task outro_sec_starting_2(Context& co) {
  co_await dlgA(co, U, "What a difference one tree makes. There's already someone under it with a guitar.", ANIMATION_HAPPY);
  co_await dlgA(co, "FIRST_CLASSMATE", "We did that! You, me and what's left of the spoon!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "It still bothers me. A year's tuition, cash in a field, and all they want is gardening?", ANIMATION_SAD);
  co_await dlg(co, "FIRST_CLASSMATE", "Maybe they're just generous. And shy. And always know where you are.");
  co_await dlg(co, U, "Nobody's that generous. There's going to be a bill, and it won't be for money.");
  co_await dlgA(co, "FIRST_CLASSMATE", "Well, stay on their good side and go to class. Don't you have one today?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Classes! This place has ~classes~!", ANIMATION_SURPRISED);
  co_await dlgA(co, "FIRST_CLASSMATE", "Run! I'll stay with the tree!", ANIMATION_CHEER);
}

// This ends before the pair leave the room. The run across campus belongs to outro_sec_starting_3,
// so the two scenes join without repeating it.
Task intro_sec_starting_3(Context& co) {
  co_await evt(co, "Addison jingles impatiently in your doorway while you hunt for anything resembling a pen.", "");
  co_await dlgA(co, A, "Take my eyebrow pencil, it does notes. It's your first class, and we're already late!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I keep forgetting it's a university. I passed a car chase on the way to the laundry room.", ANIMATION_HAPPY);
  co_await dlg(co, A, "Oh, you'll remember. There's one teacher who's very good at reminding people.");
}

// Both openings of outro_sec_starting_3 await this shared part. It is a Task, so a caller must
// co_await it for the lines to play in place. It mentions neither an earlier meeting nor the
// player's name, which lets it suit a first encounter as well as a second.
Task caughtComingInLate(Context& co) {
  co_await dlg(co, "THOMAS", "This is Foundations of the Industry. I am Professor Hunt. For some of you, this hour will be a turning point.");
  co_await evt(co, "The door shuts behind you with a long, musical creak. His left eyebrow twitches.", "");
  co_await dlgA(co, "THOMAS", "For two of you, it is the point at which you turn around. Get out.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "Us? But it's only four minutes, Professor, and we ran, and these are not running boots!", ANIMATION_SURPRISED);
  // The sum is real: 4 minutes times 90 people is 360 minutes, or 6 hours. Changing the delay or
  // the class size means working it out again.
  co_await dlgA(co, "THOMAS", "Four minutes, taken from each of ninety punctual people. Between you, you have stolen six hours.", ANIMATION_ANGRY);
}

/// The friends' quest lines address the tutorial's two classmates by type from now on.
void nameClassmatesByType() {
  // The type is read when this runs, so the name follows whichever friend the player actually has.
  // A director or a movie star gets the matching name, and every other type falls back to the
  // fashionista one.
  const auto firstType = getCharacterType("FIRST_CLASSMATE");
  // The view points at string literals, which live for the whole program, so reassigning it in the
  // branches below leaves nothing dangling.
  std::string_view first = "_FASHIONISTA_";
  if (firstType == CharacterType::DIRECTOR) {
    first = "_DIRECTOR_";
  } else if (firstType == CharacterType::MOVIE_STAR) {
    first = "_MOVIE_STAR_";
  }
  changeCharacterReferenceName("FIRST_CLASSMATE", first);

  // The second classmate is worked out after the first because the director case looks at the name
  // already chosen. That comparison is between string contents, not addresses. The fallback here
  // is the movie star name, so a second classmate who is a fashionista needs a branch of her own.
  const auto secondType = getCharacterType("SECOND_CLASSMATE");
  std::string_view second = "_MOVIE_STAR_";
  if (secondType == CharacterType::DIRECTOR) {
    // The tutorial's first friend is a director and keeps the name. An empty name clears the second's.
    second = first == "_DIRECTOR_" ? "" : "_DIRECTOR_";
  } else if (secondType == CharacterType::FASHIONISTA) {
    second = "_FASHIONISTA_";
  }
  changeCharacterReferenceName("SECOND_CLASSMATE", second);
}

Task outro_sec_starting_3(Context& co) {
  // Chapter 1's hearing may come before or after this lecture.
  const bool metAtHearing = getGameProperty("prim_0001_brunch_3", "hasMetProf") == 1;

  // The flag above is read once, before anything is shown, and kept in a local constant. Both
  // later tests therefore agree, even though this scene writes a property of the same name further
  // down.
  co_await evt(co, "You and Addison sprint across the quad and burst into the campus theater. It is extremely quiet.", "");

  // Exactly 1 counts as having met him. Any other value takes the path where Hunt is a stranger.
  if (metAtHearing) {
    co_await evt(co, "The lecture has begun, and you know that voice. It put you on probation.", "");
    co_await caughtComingInLate(co);
    // This line follows the shared part because it adds to the accusation, and it makes sense only
    // to a player who has been through the hearing.
    co_await dlgA(co, "THOMAS", "And {YOU}. I had wondered whether probation would change you. How restful to know so soon.", ANIMATION_ANGRY);
  } else {
    co_await evt(co, "The lecture has begun. Onstage, a man in a dark suit speaks softly, and nobody dares cough.", "");
    co_await caughtComingInLate(co);
  }

  // The options are separated by a vertical bar and the result counts from zero, so "Apologize and
  // leave." is 0. Reordering the text without changing the test below would swap the two outcomes.
  const int response = co_await showTextMenu(co, "He points at the door.", "Apologize and leave.|Sit down anyway.");
  if (response == 0) {
    co_await dlgA(co, U, "You're right, Professor. I'm sorry. It won't happen again.", ANIMATION_SAD);
    co_await evt(co, "You turn and ease the door open. It starts creaking all over again.", "");
    co_await dlg(co, "THOMAS", "Stop. On a real set you would be fired at one minute past, and replaced at two.");
    co_await dlgA(co, "THOMAS", "But I cannot hear that hinge again. Sit, both of you, and do not so much as digest.", ANIMATION_ANGRY);
  } else {
    // Every result other than 0 lands here. Both answers end with the pair allowed to stay, so the
    // lecture below can go on without knowing which was picked, and the choice is not stored.
    co_await dlgA(co, A, "{YOU}? The door's the other way. {YOU}, nobody sits in the ~front row~!", ANIMATION_SURPRISED);
    co_await evt(co, "You walk the whole aisle and take the center seat, holding his stare.", "");
    co_await dlg(co, U, "I was late, and that's my fault. But I came to learn, and I don't give up.");
    co_await dlg(co, "THOMAS", "A spine. Good. On a real set you would still be fired, but with excellent posture.");
    co_await dlgA(co, "THOMAS", "You may both stay. That was your interruption for the year.", ANIMATION_ANGRY);
  }

  // The renaming and the property are done after the branches meet again, so they happen whatever
  // the player answered. Both come before the complete screen is awaited, and so do not depend on
  // the scene being resumed after it.
  nameClassmatesByType();
  setQuestProperty("hasMetProf", 1);
  co_await showQuestComplete(co);

  co_await dlg(co, "THOMAS", "Here you will explore one another's crafts. Actors, designers and directors will collaborate, or fail.");
  co_await dlg(co, "THOMAS", "You have all been told that you have what it takes. You do not, as yet.");
  co_await evt(co, "All over the theater, pens stop moving. You underline 'as yet' in eyebrow pencil.", "");
  co_await dlg(co, "THOMAS", "Your homework is to find a partner who can bear you. The first assignment is tomorrow morning.");
  co_await dlgA(co, "THOMAS", "It begins at eight, {YOU}. That is the number shaped like a snowman. Do not be late.", ANIMATION_ANGRY);
  co_await evt(co, "He leaves, and the door doesn't dare creak. As the class pairs off, you whisper to Addison.", "");

  // The same flag picks the closing talk. A player who knows Hunt from the hearing hears about
  // winning him over, while the other path has to introduce his full name, his prize and his
  // influence first.
  if (metAtHearing) {
    co_await dlgA(co, U, "First probation, now this. I've met that man twice and been sentenced both times.", ANIMATION_SAD);
    co_await dlg(co, A, "So win him over with the assignments! He can't help noticing good work, it makes him furious.");
    co_await dlgA(co, A, "And with Hunt on your side, not even Bianca could touch you.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "Is he always that warm, or did we catch him on his birthday?");
    co_await dlg(co, A, "That's Thomas Hunt, the toughest teacher here. And he's brilliant, so you can't even ignore it.");
    co_await dlgA(co, A, "He writes, he directs, he ~stars~! He's the youngest person ever to win the Laurelle for Best Director.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Then why is he here, teaching me to tell time?", ANIMATION_SURPRISED);
    co_await dlg(co, A, "Nobody knows. But he can open every door in the industry, {YOU}. You have to impress him.");
  }

  // Both talks lead to this question, which takes up the homework of finding a partner. Each
  // branch must therefore end with a reason to impress Hunt.
  co_await dlgA(co, A, "So let's get you a partner before the good ones go. Who's first?", ANIMATION_HAPPY);
}

}  // namespace

// Four scenes are registered. The shared lecture part and the renaming function are left out
// because outro_sec_starting_3 calls them directly.
void load() {
  registerScenes({
      QAN_SCENE(outro_sec_starting_1),
      QAN_SCENE(outro_sec_starting_2),
      QAN_SCENE(intro_sec_starting_3),
      QAN_SCENE(outro_sec_starting_3),
  });
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::sec_starting
