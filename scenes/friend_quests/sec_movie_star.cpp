// The movie star's line. It is improvisation week, and the player's partner has never said a word that wasn't first
// written on a card.

#include "scenes/common.h"

namespace scenes::sec_movie_star {
namespace {

using namespace qan;

// All seven menus in this line share this prompt, so a new wording here shows up at once in the
// film-quote warm-up, both hospital takes, the balcony, the bar door, the green-jacket dare and
// the robbery. It points at a string literal, which lives for the whole program, so it stays valid
// while a scene is suspended.
constexpr const char* PROMPT = "What's your line?";

// The doctor's two cures. The second take repeats the first one's, word for word.
Task prescribe(Context& co, bool amputation) {
  // Both callers pass the result of comparing the stored complaint with 0. The paper cut is option
  // 0, so it gives true and the saw; the leeches are option 1, so they give false and the big jar.
  // Keeping both cures in one helper is what makes the two takes match, so a change of wording
  // here reaches both.
  if (amputation) {
    co_await dlgA(co, PARTNER, "Then there is not a moment to lose. Nurse, the saw! We shall take it off at the shoulder.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, PARTNER, "A clear case of too few leeches. Nurse, the big jar! And some small ones, for the leeches.", ANIMATION_HAPPY);
  }
}

// Like the other scenes, this is a coroutine that awaits one line at a time, so the order of
// statements is the order on screen. It holds the context by reference, so the caller's object
// must outlive the scene. Much is planted here for later: the cue cards, the booked bus, the seven
// fans with their two aunts, and the month lived as a mule.
Task intro_sec_movie_star_1(Context& co) {
  co_await evt(co, "Every seat near an exit was gone by eight. You're stuck in the front row, where volunteers come from.", "");
  // The partner scripts both halves of this exchange. The player later gives the whole of it back
  // in the balcony, where the answer is "That's both parts," so the two wordings have to stay in
  // step.
  co_await dlgA(co, PARTNER, "Is this seat taken? You say, 'By destiny, perhaps.' Never mind, we'll get it next time. I'm {CONNECTED_CHARACTER_NAME}.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "One nod from Thomas Hunt, and I'm a star by spring. The {CONNECTED_CHARACTER_NAME}iacs have already booked a bus.", ANIMATION_LOVE);
  co_await dlg(co, U, "The who? And are you reading this off an index card?");
  // The figure of seven is relied on later: one argument in the balcony cites seven people, and
  // the last scene counts the player as the eighth. Change it here and those lines need changing
  // too.
  co_await dlgA(co, PARTNER, "My fan club. Seven strong, and only two are aunts. And yes, I write my day the night before. Doesn't everyone?", ANIMATION_HAPPY);

  // A player who is also a movie star can't claim to be no good at acting, so that case gets its
  // own exchange. Both branches end on the partner's boast about teaching the class, which lets
  // the shared lines below follow either one.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlg(co, U, "I act too, and all Hunt's ever done for me is sigh. Can he really make a career?");
    co_await dlgA(co, PARTNER, "He once held an elevator for someone, and she has a Laurelle. And two actors like us? We could teach this class!", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, U, "You may want a different neighbor. Acting isn't really my strong suit.", ANIMATION_SAD);
    co_await dlg(co, PARTNER, "Fear nothing, I'll carry you. I'm a method actor. I once lived for a month as a mule.");
    co_await dlgA(co, PARTNER, "With my gift and your... nearness, the two of us could teach this class!", ANIMATION_CHEER);
  }

  co_await dlg(co, U, "You're very calm, for someone with cue cards in improv week.");
  co_await dlgA(co, PARTNER, "Oh, 'improv' is short for 'improvement.' I assumed it was aimed at the others.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's short for 'improvisation.' No script. You make it up as you go.");
  co_await dlgA(co, PARTNER, "As I ~go~? Like an ~animal~? Well. If Hunt asks it, I must. I don't seem to have a card for screaming.", ANIMATION_SURPRISED);
}

// The quest-complete call sits in the middle, not at the end. What comes before it closes this
// part, and what follows sets up the next: no intro is registered for part 2, so the stools, the
// rule about film quotes and the volunteering have to be told here.
Task outro_sec_movie_star_1(Context& co) {
  co_await evt(co, "Hunt walks in, notes the crowd around the exits, and locks one.", "");
  co_await dlg(co, "THOMAS", "The chief obstacle to a career in film is that other people will be there.");
  co_await dlg(co, "THOMAS", "You will have to listen to them. Most actors think of listening as a gap in which to look wistful.");
  co_await dlgA(co, PARTNER, "Did you hear where he breathed? I'd have breathed a whole word earlier, like a fool.", ANIMATION_LOVE);
  co_await dlgA(co, PARTNER, "I own a cough drop that he left at a film festival.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Whisper smaller. You're projecting.");
  co_await evt(co, "Hunt's gaze passes over the front row like a buzzard with all afternoon.", "");
  co_await dlg(co, "THOMAS", "This week, therefore, you will improvise. You will have no pages, and nothing to cling to but each other.");
  co_await dlg(co, "THOMAS", "You will work in pairs. Look at the person beside you. That is what comes of sitting carelessly.");

  co_await showQuestComplete(co);

  co_await evt(co, "He drags two stools onto the little stage, slowly, so that they scream.", "");
  co_await dlg(co, "THOMAS", "We begin with a warm-up. Since you have no words of your own, you may borrow some.");
  co_await dlg(co, "THOMAS", "Each pair will hold a conversation made entirely of famous lines from films.");
  co_await dlg(co, "THOMAS", "I need two volunteers.");
  co_await dlgA(co, U, "Don't move. Don't even look like you have arms.", ANIMATION_SAD);
  // This gaze is what gets the pair picked, right after the player's warning not to move. The
  // order to leave the stationery then explains the empty pockets at the start of the next scene.
  co_await evt(co, "Unfortunately, {CONNECTED_CHARACTER_NAME} has never been able to stop gazing at him.", "");
  co_await dlg(co, "THOMAS", "{YOU} and {CONNECTED_CHARACTER_NAME}. How good of you. Leave the stationery.");
}

// This is the one scene here that marks a script requirement as finished. It shows no
// quest-complete message; that is left to the outro that follows.
Task inter_sec_movie_star_2(Context& co) {
  co_await evt(co, "You climb onto the stage. {CONNECTED_CHARACTER_NAME} follows, patting one empty pocket after another.", "");
  co_await dlgA(co, PARTNER, "I don't know what you're going to say. How do people stand it? You could say ~anything~.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "Quotations only. If I hear a word that was not paid for by a studio, you will start again.");
  co_await evt(co, "The class settles in, with the tenderness of people who aren't going first.", "");

  // Options are parted by a vertical bar and the result counts from 0, so the villain's taunt
  // gives 0 and the cartoon song gives 1. An option's own text therefore can't contain a bar. The
  // branch tests the position and not the words, so swapping the options means swapping the
  // branches as well.
  const int opening = co_await showTextMenu(co, PROMPT, "A villain's taunt: 'Do stay for the lava.'|A cartoon song: 'Roll him up and give him a hat!'");
  if (opening == 0) {
    co_await evt(co, "You swivel on your stool, stroking a cat that isn't there.", "");
    co_await dlgA(co, U, "'Leaving so soon, Inspector? Do stay for the lava.'", ANIMATION_ANGRY);
    co_await dlgA(co, PARTNER, "'I can't, Papa. The pony needs me.'", ANIMATION_SAD);
    co_await dlgA(co, U, "Uh. 'That pony knows too much!'", ANIMATION_ANGRY);
    co_await evt(co, "There's a pause, in which you can hear {CONNECTED_CHARACTER_NAME} riffling through a century of cinema.", "");
    co_await dlgA(co, PARTNER, "'Then marry him, you fool, before the submarine leaves.'", ANIMATION_ANGRY);
    co_await dlg(co, U, "'...Check, please.'");
  } else {
    // The snowman route. The partner's lines here only make sense next to the narration: the order
    // to bring a head is about the snowman's, and Reginald is the snowman himself. Moving or
    // dropping one of those events would strand the quote that follows it.
    co_await dlgA(co, U, "'Oh, roll him up and give him a hat! A fellow's a friend when he's frozen and fat!'", ANIMATION_DANCE);
    co_await evt(co, "You start pushing an invisible snowball. {CONNECTED_CHARACTER_NAME} knows this scene, and nearly weeps with relief.", "");
    co_await dlgA(co, PARTNER, "'Bring me his head, and be quick about it!'", ANIMATION_CHEER);
    co_await evt(co, "Together you heave the head into place and add a carrot. {CONNECTED_CHARACTER_NAME} folds the snowman in a long embrace.", "");
    co_await dlgA(co, PARTNER, "'They told me you were cold, Reginald. They never knew you as I did.'", ANIMATION_LOVE);
    co_await dlgA(co, U, "'Nothing personal, pal. You're blocking the driveway.'", ANIMATION_ANGRY);
    co_await evt(co, "You knock Reginald flat with one swing. Someone in the third row cries, 'No!'", "");
  }

  // The branches meet here, and the violins line is kept out of both on purpose of the plot: the
  // next scene asks where it came from, and the plaque in part 4 mentions it again. Moved into one
  // branch, it would leave players of the other with a reference to something they never heard.
  co_await dlgA(co, PARTNER, "'So this is how it ends. I had hoped for more violins.'", ANIMATION_SAD);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} sinks to the boards and expires, in stages. The class bursts into applause.", "");
  co_await dlgA(co, U, "You can get up. They're clapping. No, don't die again.", ANIMATION_HAPPY);

  // Reached after either opening, since neither branch returns early, so the choice of quote can't
  // affect whether the requirement is marked. An early return added above would skip it. It is a
  // plain call, not awaited, and comes last so that the skit has played out first.
  markQuestScriptRequirementFinished();
}

// Hunt's verdict fits both skits because it mentions only a beginning and a corpse, and the death
// was in the shared ending. The player's "down to my last one" likewise suits either route. Any
// new joke here about lava or snowmen would need to know which opening was chosen, and that choice
// isn't stored.
Task outro_sec_movie_star_2(Context& co) {
  co_await dlg(co, "THOMAS", "That had a beginning and a corpse. I have sat through features with less.");
  co_await dlgA(co, PARTNER, "'Features with less'! That's going in the newsletter! That's going on the ~bus~!", ANIMATION_CHEER);
  co_await dlg(co, U, "Where did you get all those lines? I was down to my last one.");
  co_await dlgA(co, PARTNER, "The violins? ~Farewell to Antwerp~. I've seen it a hundred and four times.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Is it that good?", ANIMATION_SURPRISED);
  // This is the reason behind the partner's fear, and part 4 builds on it: scripted people are
  // predictable. The comparison with a library just below is the wrong lesson, which the second
  // hospital take then punishes.
  co_await dlg(co, PARTNER, "It's dreadful. But they say the same thing every time, and nobody ever looks at you funny.");
  co_await dlg(co, U, "So it's all filed away in there, and you just look things up.");
  co_await dlgA(co, PARTNER, "And if that's all improvisation is, I've been frightened of a library! Let him do his worst!", ANIMATION_CHEER);

  // From here on the scene prepares part 3. Hunt's ban on quoting has to come before the hospital,
  // because it takes away the method that has just worked.
  co_await showQuestComplete(co);

  co_await evt(co, "When the last pair has limped offstage, Hunt wheels out a camera.", "");
  co_await dlg(co, "THOMAS", "So much for other people's words. Each pair will now film a short scene.");
  co_await dlgA(co, PARTNER, "Splendid! When do we get the script? I like three weeks, but I can do it in two.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "There is no script. I supply the characters, and you supply everything that happens to them.");
  co_await dlgA(co, PARTNER, "But we may still quote.", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "I have seen every film that you have, and I shall be listening.", ANIMATION_ANGRY);
  co_await dlg(co, U, "You did tell him to do his worst.");
  co_await dlgA(co, PARTNER, "It was rhetoric, {YOU}. My hands have gone cold. Are these even my hands?", ANIMATION_SAD);
  co_await dlg(co, U, "One of them's mine, and I'd like it back when you can spare it.");
}

Task intro_sec_movie_star_3(Context& co) {
  // The second quest character enters here, named in narration through a token and speaking
  // through Q2. The outro of this part uses Q2 again, so both scenes need that role filled. The
  // big battery mentioned below returns when the partner freezes and the camera keeps running.
  co_await evt(co, "Your turn comes much too soon. Onstage there's a cot, and {QUEST_CHAR_2_NAME} is screwing the camera to a tripod.", "");
  co_await dlgA(co, PARTNER, "Take your time with that. Check it thoroughly. Send it back to the factory, if you have doubts.", ANIMATION_SAD);
  co_await dlgA(co, Q2, "All set! And I put in the big battery, so we can go for hours.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "A hospital. {YOU} is a patient in a blind panic.");
  co_await dlg(co, "THOMAS", "{CONNECTED_CHARACTER_NAME} is the doctor, whose training is two hundred years out of date. Action.");
  co_await evt(co, "You fling yourself onto the cot and thrash.", "");
  co_await dlgA(co, U, "Doctor! Thank heavens! It's horrible, and it's getting worse!", ANIMATION_SURPRISED);

  // The order of these options carries meaning beyond this scene: 0 is the paper cut and 1 the
  // leeches, here and in the outro, which tests the stored number against 0. Swap them and both
  // tests must change.
  const int complaint = co_await showTextMenu(co, PROMPT, "I have a paper cut!|I'm covered in leeches!");
  // The outro is a separate coroutine and can't see this local, so the choice is kept as a
  // property. It is stored straight after the menu returns, with no awaited line between. The
  // outro looks it up by the same key, together with this quest's name, so a renamed key has to
  // change in both places.
  setQuestProperty("improvChoice", complaint);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} thinks so hard that you can see the cards being shuffled. Then, amazingly, one comes up.", "");
  // Awaiting the helper holds this scene until the cure has been spoken, so the class doesn't howl
  // before the joke. For example, choosing the leeches gives 1, the comparison is false, and the
  // doctor calls for more leeches.
  co_await prescribe(co, complaint == 0);

  co_await evt(co, "The class howls. {CONNECTED_CHARACTER_NAME} turns toward the laugh like a plant toward a window.", "");
  co_await dlg(co, "THOMAS", "Cut. That was very nearly a joke.");
  co_await dlgA(co, U, "You did it! That came out of your own head!", ANIMATION_CHEER);
  // The boast about memorizing the line sets up the second take, where the same cure comes back.
  // Hunt's rule that each take must be new follows it, so the player knows the rule before it is
  // broken.
  co_await dlgA(co, PARTNER, "It did! And I've memorized it, so I'll never have to go through that again!", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "Anyone may be struck by lightning once. We shall go again.");
  co_await dlg(co, "THOMAS", "And every take is to be new. That line is dead now. Do not let me see it walking about.");
}

// Three takes run in order here: a repeated cure, then a freeze, then the refusal of a fourth try.
// The player's opening cry is the same as in the intro, so that only the complaint is new and the
// repeated answer stands out.
Task outro_sec_movie_star_3(Context& co) {
  // The same test as in the intro, applied to the number saved there, so both takes give the same
  // cure. A saved 0 gives true and the saw again; a saved 1 gives false and the leeches. This
  // menu's own answer must not be used in its place, or the repeat would be lost.
  const bool prescribedAmputation = getGameProperty("sec_movie_star_3", "improvChoice") == 0;

  co_await evt(co, "You straighten the cot and mess up your hair again.", "");
  co_await dlg(co, Q2, "Hospital, take two! Whenever you're sick.");
  co_await dlgA(co, U, "Doctor! Thank heavens! It's horrible, and it's getting worse!", ANIMATION_SURPRISED);

  // The partner isn't listening, so the answer changes nothing.
  co_await showTextMenu(co, PROMPT, "I can't stop hiccuping!|I've swallowed a harmonica!");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} hesitates, and steals a look at the class that laughed so nicely last time.", "");
  // The old cure answers a new disease, whichever was picked: a hiccuping patient may lose an arm.
  // Hunt's complaint that the partner never glanced at the disease, and the excuse about moving a
  // pause, both depend on the wording being unchanged.
  co_await prescribe(co, prescribedAmputation);

  co_await dlgA(co, "THOMAS", "Cut. I have heard that somewhere.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "I moved a pause. And it tested so well, Professor.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Your partner brought you a new disease, and you did not so much as glance at it.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Take three. Say anything at all, provided that it has never been said. Action.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Doctor, help! I've turned completely green! What do you think it is?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I... it's...", ANIMATION_SURPRISED);
  co_await evt(co, "Nothing comes. {CONNECTED_CHARACTER_NAME} stands frozen, one finger raised, while the big battery goes on and on.", "");
  co_await dlg(co, "THOMAS", "The patient has died of old age. Cut.");
  co_await dlgA(co, U, "That was my fault. Green's a hard one. Give us one more.", ANIMATION_SAD);
  // The waiting list introduced here becomes a person in part 6: a student with a seat cushion
  // hovers outside the classroom and goes home once the robbery scene succeeds.
  co_await dlgA(co, "THOMAS", "No. {CONNECTED_CHARACTER_NAME}, there is a waiting list for your seat, and everyone on it can finish a sentence.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Improve by tomorrow, or I shall give your place in this class to one of them.", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "I'll, um. I'll stop filming now. Sorry. I should have done that earlier.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  // After the completion message the mood turns, and this tail explains why part 4 opens with the
  // player searching for the partner. The unused thank-you card shows that success had been
  // scripted, and cancelling the bus picks up the fan club's booking.
  co_await evt(co, "Back in the front row, {CONNECTED_CHARACTER_NAME} goes through the day's cards. The last one says, 'Thank you, Professor, I'd be honored.'", "");
  co_await dlg(co, U, "Hey. He threatens everybody. We've got all night to work on it.");
  co_await dlgA(co, PARTNER, "Please don't be kind. I haven't prepared anything for kind.", ANIMATION_SAD);
  co_await dlgA(co, U, "You don't have to say anything. Just stay.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Somebody should cancel the bus.", ANIMATION_SAD);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} walks out in the middle of class, without even making an exit of it.", "");
}

// The aunt's tip works without an introduction because the first scene mentions two aunts in the
// fan club. The scene stops on the quarrel over one improvised line, and the outro carries
// straight on with the rest of the plaque.
Task intro_sec_movie_star_4(Context& co) {
  co_await evt(co, "One of the aunts tips you off. The old Alcazar Theater is running an all-day marathon of classics.", "");
  co_await evt(co, "Under the gilded ceiling, one figure in the balcony is mouthing every word.", "");
  co_await dlg(co, U, "Is this seat taken? By destiny, perhaps?");
  co_await dlgA(co, PARTNER, "That's both parts. But thank you. Sit, it's ~The Last Ferry but One~.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "This is all I ever wanted. Words that someone bled over for a year, so they'd last forever.");
  co_await dlgA(co, PARTNER, "Here it comes. 'Keep the umbrella, Marguerite. I was always going to get wet.' Now, ~that~ is writing!", ANIMATION_LOVE);
  co_await dlg(co, U, "He made it up. She forgot to hand back the prop. There's a plaque about it in the lobby.");
  co_await dlgA(co, PARTNER, "You take that back. I've ordered that line for my ~headstone~.", ANIMATION_SURPRISED);
}

Task outro_sec_movie_star_4(Context& co) {
  // Both quotes are known to the player on either route. The lava line is printed in the warm-up
  // menu even if the song was chosen, and the violins line is in the shared ending of that skit.
  co_await dlg(co, U, "It's a long plaque. 'Do stay for the lava'? Improvised. 'I had hoped for more violins'? The orchestra was late.");
  co_await dlg(co, U, "Half your favorite lines happened because something went wrong and somebody was listening.");
  co_await dlgA(co, PARTNER, "Then the greats could all do it, and I can't. I'm never going to be a star, am I? I'm a parrot with head shots.", ANIMATION_SAD);
  co_await dlg(co, U, "You've been bad at it for one morning. Let me tell you why you're going back.");

  // Either argument brings the partner back; the choice only decides whether suffering or the fan
  // club does the persuading. Option 0 leads to the stories of hard work, and option 1 falls to
  // the else branch.
  const int argument = co_await showTextMenu(co, PROMPT, "Stars are made by hard work.|The {CONNECTED_CHARACTER_NAME}iacs are counting on you.");
  if (argument == 0) {
    // The check picks stories of actors of the partner's own gender. The two sides needn't be the
    // same length: one has two short tales and the other has one. The partner's reply stands after
    // both, so it is written once and must suit either set.
    if (isMale("_MOVIE_STAR_")) {
      co_await dlg(co, U, "Duke Ferraday couldn't clap in time. He took lessons for three years, and now he makes dance movies.");
      co_await dlg(co, U, "Warren Oakhurst fainted at thirty auditions. He worked until he could do the speech on the way down.");
    } else {
      co_await dlg(co, U, "Dame Verity Thrale was fired from her first play for whispering. She spent two years yelling at the sea.");
    }
    co_await dlgA(co, PARTNER, "You mean I could ~suffer~ for it? Why did nobody say so? Improvisation shall be my next great ordeal!", ANIMATION_CHEER);
  } else {
    co_await dlg(co, U, "Seven people think you're the best actor alive. Your aunt was ironing the banner when I called.");
    co_await dlgA(co, PARTNER, "She does each letter separately. No! I won't have it said that a {CONNECTED_CHARACTER_NAME}iac ironed in vain! I shall not quit!", ANIMATION_CHEER);
  }

  // Both arguments end in a shouted, cheering vow, so the shushing fits whichever was played. If
  // either reply became quiet, this line would lose its cause.
  co_await evt(co, "'SHHH!' says the only other person in the balcony.", "");
  co_await dlgA(co, PARTNER, "Forgive me, madam! He misses the ferry!", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "But how does one learn it, {YOU}? I can hardly rehearse not rehearsing.", ANIMATION_SAD);
  co_await dlgA(co, U, "I have an idea. We need a place where everybody's making themselves up. Get your coat, she's coming over.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  // The place changes from the theater to the bar within one scene. No intro is registered for
  // part 5, so getting past the door is told here, and the part 5 outro can begin with the pair
  // already inside.
  co_await evt(co, "The most crowded bar in town has a two-hour wait. You skip to the front, and two bouncers close like elevator doors.", "");
  co_await dlg(co, U, "The list? No, we wouldn't be on the list. You see, I'm...");

  // The options finish the player's broken-off sentence, which is why each begins with dots. The
  // claim decides the bluff and the partner's reaction, and is not saved, so later scenes can't
  // refer to it.
  const int claim = co_await showTextMenu(co, PROMPT, "...tonight's DJ.|...the one who supplies your drinks.");
  if (claim == 0) {
    co_await dlg(co, U, "But we can go. In two minutes the music stops, and everyone in there hears what they've been talking about.");
    co_await evt(co, "The bouncers picture it. One of them shudders, and they step aside.", "");
    co_await dlgA(co, PARTNER, "You never told me you were a DJ! You're ~not~? But I was about to make a request!", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, U, "And if I stand here one more minute, the good stuff goes back on my truck. I hope your crowd likes warm prune cordial.", ANIMATION_ANGRY);
    co_await evt(co, "The bouncers step aside so fast that one of them apologizes to the rope.", "");
    co_await dlgA(co, PARTNER, "Since you're in the trade, might I ask a favor? The fan club picnic needs ginger ale for eight.", ANIMATION_HAPPY);
  }

  // Both bluffs are false, so this confession holds for either and turns the trick at the door
  // into the lesson. Handing over the turn leads directly to the dare in the next scene.
  co_await dlgA(co, U, "I made it up, {CONNECTED_CHARACTER_NAME}. That was improv, and nobody died. Now it's your turn.", ANIMATION_HAPPY);
}

// The lesson is spelled out before the partner tries it, through the month spent living as a
// character. Taking the cards away first matters too: they are offered back later in the scene and
// turn up curved in the last one, from having been sat on.
Task outro_sec_movie_star_5(Context& co) {
  co_await evt(co, "You squeeze in at a table near the bar, confiscate the index cards, and sit on them.", "");
  co_await dlg(co, U, "See the woman in the green jacket? I dare you to go over there and convince her that you're...");

  // The answer is read only after several shared lines. As a local in a coroutine it survives
  // those waits, so it needs no property: this scene is the only one that uses it.
  const int identity = co_await showTextMenu(co, PROMPT, "...able to talk to dogs.|...an astronaut who's afraid of heights.|...the inventor of the selfie.");
  co_await dlgA(co, PARTNER, "Impossible! I'd need months! I'd need to move in with someone!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "When you live as a character for a month, does the script cover all of it? Breakfast? The bank?");
  co_await dlg(co, PARTNER, "Of course not. I simply asked myself what the character would... oh, don't you dare.");
  co_await dlg(co, U, "That's all it is. Quit hunting for a good line. Become the person, and they'll answer for you.");
  co_await dlgA(co, U, "It's the thing you're already best at, with less notice. Go on, she's nearly done with her olive.", ANIMATION_HAPPY);

  // The narration needs gendered pronouns, so the whole sentence is written twice. An edit to one
  // version has to be made in the other, or the two will tell different events.
  if (isMale("_MOVIE_STAR_")) {
    co_await evt(co, "He goes as if walking the plank. Soon the woman is gasping and gripping him by both arms. He comes back astonished.", "");
  } else {
    co_await evt(co, "She goes as if walking the plank. Soon the woman is gasping and gripping her by both arms. She comes back astonished.", "");
  }

  co_await dlgA(co, PARTNER, "It worked. She believed me! She wanted ~details~, and there were details in me!", ANIMATION_SURPRISED);
  // The partner's report matches the dare: 0 is the dogs, 1 the astronaut, and the remaining
  // value, 2, the selfie. The last branch is a plain else, so a fourth option added to the menu
  // would also get the canyon story until it had a test of its own.
  if (identity == 0) {
    co_await dlgA(co, PARTNER, "I said it's a curse, really, since it's mostly about ham. Also that her beagle forgives her for the raincoat.", ANIMATION_HAPPY);
  } else if (identity == 1) {
    co_await dlgA(co, PARTNER, "I said I did two hundred days in orbit facing the wall. Space was bearable. It was the ladder up to the rocket.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, PARTNER, "I said I was photographing a canyon and held the camera backward. I've never seen a cent, and I never saw the canyon.", ANIMATION_HAPPY);
  }

  co_await dlg(co, U, "And how did it feel?");
  co_await dlgA(co, PARTNER, "Quiet. I've always been so busy with my next line. Did you know that people's faces move while they talk to you?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Mine's doing it now.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, U, "Tomorrow it'll be Hunt instead of a nice lady with an olive. Do you want your cards back?");
  co_await dlg(co, PARTNER, "Desperately. Keep them. I may freeze again, but I'll go on trying until he has me carried out.");
  // The bouncers come back here for both bluffs, so the line doesn't say what they were told. It
  // ends the scene at the bar, and part 6 opens the next morning.
  co_await dlgA(co, U, "Good. Now finish your drink, because the bouncers are talking to the manager.", ANIMATION_SURPRISED);
}

// Hunt closes the hospital before anything can be reused, so neither old cure has a place in the
// final test. The roles he hands out, a hopeless robber and an officer who is too kind, are what
// the jokes in the outro are built on.
Task intro_sec_movie_star_6(Context& co) {
  co_await evt(co, "Next morning, a student from the waiting list is hovering outside the classroom with a seat cushion. You both walk past him.", "");
  co_await dlgA(co, "THOMAS", "{CONNECTED_CHARACTER_NAME}. You came back. I had you down for a long letter and a career in real estate.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Good morning, Professor. I have no idea what I'm going to say next. Pelican. There, you see?");
  co_await dlgA(co, U, "We're ready for the hospital. I've been working on some new symptoms.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "I am sure that you have, and that someone has memorized the cures. The hospital is closed.");
  co_await dlg(co, "THOMAS", "A street outside a bank. {YOU} is a robber of hopeless incompetence. It should not require much research.");
  co_await dlg(co, "THOMAS", "{CONNECTED_CHARACTER_NAME} is a police officer, and far too kind for the work. Action.");
}

Task outro_sec_movie_star_6(Context& co) {
  co_await evt(co, "You burst onto the stage, bent double between two enormous bags.", "");
  co_await dlgA(co, U, "The perfect crime! I even got a receipt! There's just one little problem.", ANIMATION_CHEER);

  // Unlike the menu in the second hospital take, this one changes the partner's answer, which is
  // how the scene shows that the partner now listens. Option 0, the lost car, brings the offer of
  // a ride; option 1, the nickels, brings an offer to carry the bags.
  const int problem = co_await showTextMenu(co, PROMPT, "Where did I park the getaway car?|Why did I ask for it in nickels?");
  co_await evt(co, "For one long second, nothing happens. Then an officer strolls on, with sore feet and a face like a get-well card.", "");
  co_await dlgA(co, PARTNER, "Halt! Police! Oh, I made you jump. I've been told about that.", ANIMATION_SURPRISED);
  if (problem == 0) {
    co_await dlgA(co, PARTNER, "Lost your car, hon? Hop in mine, we'll drive around till you spot it. You can work the siren.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, PARTNER, "You'll throw your back out, fleeing like that. Give those here. I'll carry them as far as the border.", ANIMATION_HAPPY);
  }

  co_await evt(co, "The class roars. {CONNECTED_CHARACTER_NAME} doesn't even turn to look.", "");
  // The earlier success fell apart at exactly this point, on the second take. That is why a second
  // robbery follows, and why its jokes share nothing with the first.
  co_await dlg(co, "THOMAS", "Cut. We reached this point yesterday. Again, and all of it new.");
  // The hat pulled over the eyes drives the rest of the take: the wrong building, the arm across
  // the street, the pen mistaken for the teller. It is still on when the player tells Hunt that
  // his face can't be seen.
  co_await evt(co, "You pull your hat down to your chin, charge back on, and walk into the wall.", "");
  co_await dlgA(co, U, "Nobody move! Is this the bank? I forgot to cut eyeholes!", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "This is the police station, dear. Did you knit that yourself? It'd be a sin to put holes in it.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You'll never take me alive!", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "I'm only taking you across the street. Hold my arm. There's a curb, and then you can start threatening.");
  co_await dlgA(co, U, "Am I pointing this at the teller?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "That's the pen on a chain. Little to the left. There! Big voice, now. I'll be outside with a sandwich for after.", ANIMATION_HAPPY);
  co_await evt(co, "People are sliding out of their seats. At the window, the student from the waiting list applauds, and goes home.", "");
  co_await dlg(co, "THOMAS", "Cut. That is good enough. Any more and I should begin to want the robbery to succeed.");
  co_await dlgA(co, U, "Admit it, Professor. We surprised you.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I can't see your face, so I'm going to assume it's stunned.");

  // Only the pronouns differ between these two speeches. Both must keep the word "audition,"
  // because the partner repeats it in the shared reply just below.
  if (isMale("_MOVIE_STAR_")) {
    co_await dlg(co, "THOMAS", "I am merely relieved. I have known since his audition that there was an actor in him. It took its time coming out.");
  } else {
    co_await dlg(co, "THOMAS", "I am merely relieved. I have known since her audition that there was an actor in her. It took its time coming out.");
  }

  co_await dlgA(co, PARTNER, "Since my ~audition~? I wrote a speech for this moment when I was ten, and all I can think of is WHEEE!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "After class, {CONNECTED_CHARACTER_NAME} is waiting for you on the steps, looking unusually solemn.", "");
  co_await dlg(co, PARTNER, "You came and found me, {YOU}. I've played a lot of friends, but I'd never seen it done properly. Thank you.");
  co_await dlgA(co, U, "Any time. Here, I've still got your cards. They're a little curved.", ANIMATION_HAPPY);
  // The Norway story is an invention, revealed only at "And... scene!" Until then it is played
  // straight, with sad animations on both sides, and nothing before the reveal should hint at the
  // trick.
  co_await dlgA(co, PARTNER, "Keep them, to remember me by. I'm moving to Norway tonight.", ANIMATION_SAD);
  co_await dlgA(co, U, "You're ~what~?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "My godfather's left me his herring theater. It's the only one there is. If I don't go, the herring have no one.", ANIMATION_SAD);
  co_await dlgA(co, U, "But you just got your seat back! I'd gotten used to you! I was going to join the {CONNECTED_CHARACTER_NAME}iacs!", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "And... scene! I had nothing when I started that sentence! I don't even know where Norway came from!", ANIMATION_CHEER);
  co_await dlgA(co, U, "A herring theater. I teared up over a ~herring theater~. I've made a monster.", ANIMATION_ANGRY);
  // Eight is the seven fans from the first scene plus the player, who offered to join while taken
  // in by the herring theater. The count depends on that offer staying in the dialogue above.
  co_await dlgA(co, PARTNER, "You did say you'd join, though. I was listening. That makes eight.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Fine. But I want a window seat on the bus.", ANIMATION_HAPPY);
}

}  // namespace

void load() {
  // The scenes have internal linkage, so this list is how they get out of the file; a new one must
  // be added here as well as written. The helper with the two cures is left out, since it takes an
  // extra argument and is awaited by the hospital scenes directly. Parts 2 and 5 have no intro
  // entry because the outros before them lead in.
  registerScenes({
      QAN_SCENE(intro_sec_movie_star_1),
      QAN_SCENE(outro_sec_movie_star_1),
      QAN_SCENE(inter_sec_movie_star_2),
      QAN_SCENE(outro_sec_movie_star_2),
      QAN_SCENE(intro_sec_movie_star_3),
      QAN_SCENE(outro_sec_movie_star_3),
      QAN_SCENE(intro_sec_movie_star_4),
      QAN_SCENE(outro_sec_movie_star_4),
      QAN_SCENE(outro_sec_movie_star_5),
      QAN_SCENE(intro_sec_movie_star_6),
      QAN_SCENE(outro_sec_movie_star_6),
  });
  // The key is spelled like the {YOU} token used in the dialogue. The check comes after the scenes
  // have been registered, so keep it below the list.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::sec_movie_star
