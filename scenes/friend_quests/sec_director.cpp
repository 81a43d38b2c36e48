// The director's line. THOMAS gives the class one day to make a film, and the player's partner brings a bullhorn,
// no script and exactly one explosion.

#include "scenes/common.h"

namespace scenes::sec_director {
namespace {

using namespace qan;

// The greeting depends on the player's type, then the branches rejoin and the rest is shared.
// Context comes in by reference, and a coroutine frame keeps only that reference, so the object
// must outlive the whole scene. Each step is co_awaited, which keeps the lines in order; a step
// without it would not hold back the one after it.
Task outro_sec_director_1(Context& co) {
  co_await evt(co, "Next morning, {CONNECTED_CHARACTER_NAME} greets you outside class, at arm's length, through a bullhorn.", "");
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlgA(co, PARTNER, "THERE'S MY STAR! What a face! I can't wait to see it with soot on it!", ANIMATION_CHEER);
    co_await dlgA(co, PARTNER, "We'll be like Buck Dunnigan and Duke Ferraday! Eight pictures together, and one working eardrum!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'm flattered. At least, I think that's what the ringing is.", ANIMATION_HAPPY);
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlgA(co, PARTNER, "TWO DIRECTORS! One team! We can yell in shifts!", ANIMATION_CHEER);
  } else {
    // This last branch takes every type other than movie star and director, and its lines assume
    // someone who makes clothes. outro_sec_director_3 splits the types differently: there the
    // fashionista is tested by name and the director falls into the else. A new character type
    // would therefore get wardrobe jokes here and camera-rig lines there, unless both chains are
    // extended.
    co_await dlgA(co, PARTNER, "WARDROBE'S HERE! Your clothes, my camera! We'll have the best-dressed wreckage in the business!", ANIMATION_CHEER);
    co_await dlgA(co, PARTNER, "Can you do a tux that goes through a windshield? I use real crashes. The fake ones look safe.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Sure. I'll do the fitting from behind the camera. Behind a wall, behind the camera.");
  }
  co_await dlg(co, PARTNER, "I've got three heroes. Buck Dunnigan, early Buck Dunnigan, and me.");
  co_await dlgA(co, PARTNER, "And Hunt's got a project for us! I hope it's flammable!", ANIMATION_HAPPY);

  // Each outro calls this once, and the intros do not call it. It sits between the end of one
  // story beat and the lead-in to the next, so the lines below still play in the same scene and
  // set up the coming assignment.
  co_await showQuestComplete(co);

  co_await evt(co, "Professor Hunt walks in, looks at the bullhorn until it is put away, and sets a stopwatch on the lectern.", "");
  // The speaker is the literal "THOMAS", while narration and dialogue call the same man Professor
  // Hunt. Changing the name in the text does not change the speaker, and the literal has to be
  // spelled alike in every call.
  co_await dlg(co, "THOMAS", "On a film set, the sun is always leaving, the money has left, and the star is in a tree.");
  co_await dlg(co, "THOMAS", "Anyone can direct when things go well. I learn who you are when they go wrong, so I have arranged for that.");
  // The twenty-four hours set here are the deadline the team misses in outro_sec_director_5, and
  // that lateness costs them the award in outro_sec_director_7. Changing the length means checking
  // the dusk, midnight and sunrise beats in between.
  co_await dlg(co, "THOMAS", "Each team will make a short film, from nothing, in twenty-four hours.");
  co_await evt(co, "A moan travels through the class. Someone in the front row quietly calls home.", "");
  co_await dlgA(co, PARTNER, "'One day. Two students. No naps.' That's the poster! I've got chills!", ANIMATION_CHEER);
  co_await dlgA(co, U, "One day? It takes me longer than that to pick a font for the title.", ANIMATION_SAD);
  // The boast is a setup. When the egg is lost in outro_sec_director_5, the partner asks where to
  // put their hands, and that line only lands if this one has been heard.
  co_await dlgA(co, PARTNER, "Relax! I've never panicked in my life. I wouldn't know where to put my hands.", ANIMATION_HAPPY);
}

Task intro_sec_director_2(Context& co) {
  co_await evt(co, "The professor moves down the rows, dealing sealed envelopes like subpoenas.", "");
  co_await dlg(co, "THOMAS", "Inside you will find a genre and a prop. You may not trade, and I have heard all the arguments.");
  // This rule drives the later plot: a film without its prop is out. It is why the broken egg
  // means disqualification, and why both ways of saving the finale still put an egg, or something
  // passing for one, on screen.
  co_await dlg(co, "THOMAS", "The prop must appear in your film. If it does not, you have merely stayed up late.");
  co_await dlgA(co, PARTNER, "Please don't be a period drama. Please don't be two sisters and a letter.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "We screen tomorrow night at the campus theater. I shall name one winner, and remember all the rest.");
  co_await evt(co, "He shoots his cuff and studies his watch. Thirty thumbs slide under thirty flaps.", "");
  // The countdown stops at "One..." on purpose, since outro_sec_director_2 opens with "Begin." The
  // two scenes share one beat across the break, so an edit to either end must keep the other in
  // step.
  co_await dlg(co, "THOMAS", "Three. Two. I saw that, in the back. One...");
}

Task outro_sec_director_2(Context& co) {
  co_await dlg(co, "THOMAS", "Begin. You are already behind.");
  co_await evt(co, "The room erupts in ripping paper. You fish out a single card.", "");
  co_await dlg(co, U, "'Genre: high fantasy. Prop: one dragon egg.'");
  // The single explosion starts here and is tracked through the later scenes. The player makes the
  // partner hold it back, the partner asks for it after the ride and again after the kiss, it goes
  // off at midnight in outro_sec_director_5, and it fills the screen in outro_sec_director_6.
  // Setting it off any earlier would break that chain.
  co_await dlgA(co, PARTNER, "DRAGONS! That's a flamethrower with a face! And I've got one explosion left over from midterms!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Fantasy takes years. People spend a month just on the map. We have a day!", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "You heard the man. Pressure shows who you are.");
  co_await dlgA(co, PARTNER, "And I'm dynamite, chief. Squeeze me and see!", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "You open a notebook on the run and write 'Act One' at the top.", "");
  co_await dlg(co, U, "Give me twenty minutes for an outline. Who's the hero? What do they want?");
  co_await dlgA(co, PARTNER, "To go left! Fast! Later on, maybe right!", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "Scripts are for people who want to know what happens. I find out on the day, like the audience.");
  co_await dlg(co, U, "Then promise me one thing. If we've only got one explosion, it waits till I say.");
  co_await dlgA(co, PARTNER, "Fine. It'll be in my backpack. Don't slap me on the back.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Now get me a location and two stars! The story can catch up!", ANIMATION_CHEER);
}

// Only a movie star expects to be the one on the horse.
Task draftedToRide(Context& co) {
  // These two lines are shared by the fashionista and the final branch of outro_sec_director_3.
  // The caller co_awaits this helper with its own Context, so the exchange ends before the
  // quest-complete step. It is not a scene in its own right, which is why load() does not register
  // it.
  co_await dlgA(co, U, "Me? I thought he came with a rider!", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "He did, but they had a falling-out. It's you or me, and I belong behind the camera. It's stationary.");
}

Task outro_sec_director_3(Context& co) {
  co_await dlgA(co, PARTNER, "Look at this field! Miles of it! Crop out the outlet mall and it's the dawn of time!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "Great find, {YOU}. Dumpling's going to love it.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Who's Dumpling?");
  co_await evt(co, "A trailer backs up, rocking. Down the ramp comes a ton of coal-black stallion. He looks at a fence, and it leans away.", "");
  co_await dlgA(co, PARTNER, "Who's my little guy? He's been fired from four westerns.", ANIMATION_LOVE);
  co_await dlg(co, PARTNER, "Opening shot. An empty plain. A cloaked rider tears across it, for reasons we'll dub in.");
  co_await dlg(co, PARTNER, "Only question is how we shoot it. Don't think! Thinking's how you get two sisters and a letter.");
  co_await dlg(co, U, "Okay. My gut says...");

  // The options are one string split at each "|", and the result is the zero-based position: 0 for
  // quick cuts, 1 for the tracking shot, 2 for slow motion. Reordering the labels would change the
  // meaning of the stored number, and of the tests on it both here and in outro_sec_director_6.
  const int shotType = co_await showTextMenu(co, "How do you shoot the ride?", "Quick, rapid cuts.|One long tracking shot.|Slow motion.");
  // The choice is saved under this key so that the screening scene can ask for it as "shotType" of
  // "sec_director_3". The local copy lives only as long as this scene, and it serves both the
  // reaction just below and the playback remark after the ride.
  setQuestProperty("shotType", shotType);
  if (shotType == 0) {
    co_await dlgA(co, PARTNER, "Hoof! Eye! Hoof! Nostril! If they can tell it's a horse, we've failed!", ANIMATION_CHEER);
  } else if (shotType == 1) {
    co_await dlgA(co, PARTNER, "No cuts, no mercy! I'll hang out of the truck by my belt!", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, PARTNER, "Beautiful! Ten seconds of work, three minutes of movie!", ANIMATION_CHEER);
  }

  // All three branches must end with the player cloaked and on the horse, because the ride below
  // has no variants by type. The cloak returns too: in outro_sec_director_4 the co-star may seize
  // it, and the screening shows it. The movie star skips draftedToRide, whose surprise would not
  // suit someone who expects the part.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlgA(co, PARTNER, "All right, star, cloak on and climb aboard. Don't let him see you're an actor.", ANIMATION_HAPPY);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await evt(co, "In a quarter of an hour, you turn a blackout curtain into a rider's cloak with a truly sinister hood.", "");
    co_await dlgA(co, PARTNER, "That's gorgeous! And just your size! Put it on and get on the horse.", ANIMATION_HAPPY);
    co_await draftedToRide(co);
  } else {
    co_await evt(co, "The two of you bolt a camera rig together and argue happily about lenses.", "");
    co_await dlgA(co, PARTNER, "Rig's set! Now throw on this cloak and direct from on top of Dumpling.", ANIMATION_HAPPY);
    co_await draftedToRide(co);
  }

  co_await showQuestComplete(co);

  co_await dlgA(co, PARTNER, "Now, he's fine as long as there are no loud noises. AAAND ACTION!", ANIMATION_CHEER);
  co_await evt(co, "Dumpling leaves. You go with him, mostly, hanging on by the mane as the field turns into a green smear.", "");
  co_await dlgA(co, U, "WHOA! STOP! CUT! WHICH ONE DOES HE KNOW?", ANIMATION_SURPRISED);
  // This is the same local value tested before the ride, so the playback always matches the style
  // just picked. With 1, for example, the player first hears about hanging out of the truck and
  // then about two miles in one take.
  if (shotType == 0) {
    co_await dlgA(co, PARTNER, "Sixty angles! He looks faster than light, and we can cut around the part where you're underneath!", ANIMATION_HAPPY);
  } else if (shotType == 1) {
    co_await dlgA(co, PARTNER, "Two miles in one take! Relentless! It's like you ~couldn't~ stop!", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, PARTNER, "Look at this playback. So grand! Slowed down, your scream's a kind of battle hymn.", ANIMATION_HAPPY);
  }
  co_await dlg(co, PARTNER, "Explosion now? No? Okay, I see the look. Then we need the other thing every real movie has.");
  co_await dlgA(co, PARTNER, "A kiss! It's the explosion of the mouth!", ANIMATION_CHEER);
  co_await dlg(co, U, "Please keep that off the poster.");
  co_await dlg(co, PARTNER, "I need two stars, and I need them gorgeous. We've got no money for lighting.");
  co_await dlgA(co, PARTNER, "You're nodding! You've got people in mind! Or is that still from the horse?", ANIMATION_HAPPY);
}

Task intro_sec_director_4(Context& co) {
  // The two stars are set against each other: the first slot is at ease and the second is a bundle
  // of nerves. outro_sec_director_4 relies on this, since the player's one note goes to the second
  // slot, and the mints and the worry about noses both come back there.
  co_await dlgA(co, Q1, "A kiss scene? Easy. I've had so much practice, I warm up with scales.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "I've never done one on camera. I've had a whole tin of mints, and it hurts to inhale.", ANIMATION_SAD);
  co_await dlgA(co, Q2, "Wait, where do the noses go? Has anyone worked out the noses?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I'm losing the sun, and my elf is losing their nerve! The HORSE didn't ask about noses!", ANIMATION_ANGRY);
  co_await dlg(co, U, "Go point that thing at a cloud. I'll get {QUEST_CHAR_2_NAME} steady.");
}

Task outro_sec_director_4(Context& co) {
  // This is 1 when the player fills the first star's slot and 0 when someone else does. It is kept
  // as a number because it is saved as a quest property below and compared with 1 again at the
  // screening.
  const int castYou = slotHolds("QUEST_CHAR_1", U) ? 1 : 0;

  co_await evt(co, "{QUEST_CHAR_2_NAME} stands on the mark, twisting one rubber elf ear around and around.", "");
  co_await dlgA(co, Q2, "I want to do it, I really do. But my whole script is a napkin that says 'SMOOCH.' How do I play that?", ANIMATION_SAD);
  co_await dlg(co, U, "I've got just one note for you.");

  const int kissType = co_await showTextMenu(co, "Give your direction.", "Be passionate.|Be nervous.");
  // The order of the tests matters. The first needs both a passionate note and the player in the
  // kiss, so the next one can test kissType alone and still be sure that castYou is 0. With
  // kissType 0 and castYou 0, the first test fails, the second passes, and the narration can name
  // both stars.
  if (kissType == 0 && castYou == 1) {
    co_await dlgA(co, U, "Forget the camera. It's only me, and I ride to my doom at dawn. Give me a reason to be late.", ANIMATION_LOVE);
    co_await dlgA(co, Q2, "Oh. When you look at me like that, it's not very hard. Thanks, {YOU}.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Lips to their marks! ACTION!", ANIMATION_CHEER);
    co_await evt(co, "{QUEST_CHAR_2_NAME} seizes your cloak and kisses you until the field tilts. It's extremely minty.", "");
  } else if (kissType == 0) {
    co_await dlg(co, U, "You've loved {QUEST_CHAR_1_NAME} for five hundred years and never found the right moment. Spend it all.");
    co_await dlgA(co, Q2, "Five hundred years. All those birthdays. Thank you, I've got it now!", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Clear the blast area! ACTION!", ANIMATION_CHEER);
    // The flying rubber ear belongs to this combination only, passionate with the player not cast.
    // The matching line in outro_sec_director_6 gives the ear an extra cheer, so the two must
    // change together.
    co_await evt(co, "{QUEST_CHAR_2_NAME} dips {QUEST_CHAR_1_NAME} nearly to the grass, in a kiss that sends a rubber ear flying.", "");
    co_await dlgA(co, PARTNER, "Now that's ACTING! I felt the shock wave from here!", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, Q2, "Is this a trick? Am I supposed to get so confused that I relax?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "No trick. Keep the shaky hands. Keep the nose problem.");
    co_await dlgA(co, U, "No one in that audience has met a dragon, but they've all been this scared of a kiss.", ANIMATION_HAPPY);
    co_await dlgA(co, Q2, "So I've been in character since lunch. Thanks. That helps a lot.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "NOBODY FEEL ANY PRESSURE! ACTION!", ANIMATION_CHEER);
    // The nervous direction shares its dialogue and splits only for the kiss. When the player
    // holds the first slot, the narration has to say "you", since {QUEST_CHAR_1_NAME} would speak
    // of the player as a third person.
    if (castYou == 1) {
      co_await evt(co, "{QUEST_CHAR_2_NAME} goes left as you go left, apologizes, and lands a tiny, trembling kiss on most of your mouth.", "");
    } else {
      co_await evt(co, "{QUEST_CHAR_2_NAME} bumps foreheads with {QUEST_CHAR_1_NAME}, whispers 'hello,' and gets there on the second try.", "");
    }
    co_await dlgA(co, PARTNER, "Cut. Aw. That was sweet. Nothing even broke, and I still liked it.", ANIMATION_LOVE);
  }

  // Both values are written once the kiss has played and before the quest-complete step. They are
  // saved separately, so the screening can rebuild all four outcomes: cast or not, passionate or
  // nervous.
  setQuestProperty("castYou", castYou);
  setQuestProperty("kissType", kissType);
  co_await showQuestComplete(co);

  co_await dlgA(co, PARTNER, "Action, done! Romance, done! Explosion now?", ANIMATION_HAPPY);
  co_await dlg(co, U, "Not yet. We still need a finale, and it has to have a dragon egg in it.");
  co_await dlgA(co, PARTNER, "Already on its way! The egg's the easy part. It can't fall off a horse.", ANIMATION_HAPPY);
}

Task intro_sec_director_5(Context& co) {
  co_await evt(co, "At dusk, a van bumps across the field and leaves a box marked FRAGILE in three languages.", "");
  co_await dlgA(co, PARTNER, "'From the dawn of time. From the depths of legend. From Marv's Exotic Meats.'", ANIMATION_CHEER);
  co_await evt(co, "Out of the straw comes a huge, speckled ostrich egg. In the red light, you could swear it's about to hatch.", "");
  co_await dlgA(co, U, "It's perfect. Maybe use both hands?", ANIMATION_HAPPY);
  // Two facts here close the easy way out: this was the last egg, and the shop is shut.
  // outro_sec_director_5 leans on them when a replacement is suggested and the answer is that Marv
  // opens at ten.
  co_await dlgA(co, PARTNER, "Last one in the shop, and Marv locked up right after! Hang on, I want to announce it.", ANIMATION_HAPPY);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} reaches for the bullhorn. The egg rolls off the other hand. There is a long, wet crunch.", "");
  // The intro stops at the crunch and leaves the damage unsaid. outro_sec_director_5 opens on the
  // egg spreading over the camera case, so the accident must stay the last event here.
  co_await dlgA(co, U, "Tell me that was my ankle. Please let that be my ankle.", ANIMATION_SURPRISED);
}

Task outro_sec_director_5(Context& co) {
  co_await evt(co, "Your finale spreads slowly across the lid of the camera case. {CONNECTED_CHARACTER_NAME} speaks in a tiny voice you've never heard.", "");
  co_await dlgA(co, PARTNER, "No prop, no film. We're disqualified. Where do I put my hands?", ANIMATION_SAD);
  co_await dlg(co, U, "We'll get another one.");
  co_await dlgA(co, PARTNER, "Marv opens at ten. I could go find an ostrich, but I can't ~rush~ her.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Hunt was right. Something went wrong, and this is who I am. I'm just a noise, {YOU}.", ANIMATION_SAD);
  co_await dlgA(co, U, "You're a filmmaker, and filmmakers find a way. You said you like not knowing what happens next.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "I liked it when it was happening to you.", ANIMATION_SAD);
  co_await dlg(co, U, "On your feet. Here's what we're going to do...");

  // 0 builds the fake egg and 1 cooks the omelet. Both keep the prop in the film, one as a
  // football in shadow and the other as breakfast, so the story can rejoin below without another
  // test.
  const int eggChoice = co_await showTextMenu(co, "Save the finale!", "Build a fake egg.|Make an omelet.");
  if (eggChoice == 0) {
    co_await evt(co, "You plaster a football in papier-mache made from your unused notebook, then film it half sunk in shadow.", "");
    co_await dlgA(co, PARTNER, "I can hardly see it, and it's ~scarier~. You can ~not show~ things? Who else knows about this?", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, PARTNER, "I appreciate it, but I'm too sad to eat.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "It's for the movie! Our hero's so tough, dragon eggs are ~breakfast~. The prop stays in.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "'Evil never sleeps. But it's good with chives.' You thought of that just NOW? Somebody find a pan!", ANIMATION_CHEER);
  }

  // From here on the lines are common to both egg choices and must fit either one. The nod and
  // "Now" settle the promise from outro_sec_director_2 that the explosion waits for the player's
  // word.
  co_await evt(co, "You get the last shot at midnight. Then you nod at the backpack and say, 'Now.' The boom sets off the sprinklers at the outlet mall.", "");
  co_await dlgA(co, PARTNER, "Thanks. I needed that. And I'm sorry I fell apart back there. Some partner.", ANIMATION_SAD);
  co_await dlgA(co, U, "I'd pick you again. I'd hold the egg, but I'd pick you.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Aw, chief. That one got me right in the fuse. Let's go cut this thing.", ANIMATION_HAPPY);
  co_await evt(co, "Hours slide by in the editing room. Little by little, the footage begins to look as if you meant it.", "");
  co_await dlg(co, PARTNER, "Love those birds you put on the soundtrack. Very realistic. They keep going when I hit pause.");
  co_await dlgA(co, PARTNER, "...That's MORNING! We've got three minutes! Export! EXPORT!", ANIMATION_SURPRISED);

  // Unlike shotType, this choice is saved long after its menu, at the end of the editing night.
  // Nothing in between reads the property, but it has to be stored before outro_sec_director_6
  // asks for it.
  setQuestProperty("eggChoice", eggChoice);
  co_await showQuestComplete(co);

  co_await evt(co, "You sprint across campus into the sunrise, passing the flash drive back and forth like a baton.", "");
  co_await dlgA(co, U, "Professor! Film! Here! Air!", ANIMATION_SURPRISED);
  co_await evt(co, "Professor Hunt leaves your hand hanging there while he consults his watch.", "");
  co_await dlgA(co, "THOMAS", "You are late.", ANIMATION_ANGRY);
  // Eight seconds is the figure to keep consistent: the professor repeats it when he explains the
  // lost award, and the player quotes it at the afterparty. His "thirteen" just adds the five
  // seconds spent arguing.
  co_await dlgA(co, PARTNER, "By eight seconds! In a movie, that's when you ~start~ defusing it!", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Thirteen, now that you have explained.", ANIMATION_ANGRY);
  co_await evt(co, "He accepts the flash drive in a handkerchief. It is slightly sticky.", "");
  co_await dlgA(co, "THOMAS", "The screening is at seven. Bathe. You smell like a stable that has burned down during brunch.", ANIMATION_ANGRY);
}

Task outro_sec_director_6(Context& co) {
  // The four choices made during the shoot are fetched here by quest name and key. Each pair has
  // to match the place where it was written: the shot from the third quest, the cast and the kiss
  // from the fourth, the egg from the fifth. Renaming a key on one side only would cut the
  // screening off from what the player chose.
  const Value shotType = getGameProperty("sec_director_3", "shotType");
  const Value castYou = getGameProperty("sec_director_4", "castYou");
  const Value kissType = getGameProperty("sec_director_4", "kissType");
  const Value eggChoice = getGameProperty("sec_director_5", "eggChoice");

  co_await evt(co, "That night the campus theater looks like an airport in a blizzard. One team is asleep in a heap, still dressed as pirates.", "");
  co_await evt(co, "You sit through a western about a stapler and a musical about a rake. Then your own names fill the screen.", "");
  co_await dlgA(co, PARTNER, "There it is. ~Yolk of Destiny~. What if it bombs? The bad kind, with no fireball?", ANIMATION_SAD);
  co_await dlg(co, U, "You're crushing my hand, and it's the only part of me the horse missed.");

  // The film is replayed in pieces: ride, then egg, then kiss, each picked on its own. That gives
  // 3 x 2 x 4 = 24 possible screenings, so no line in one block may assume what another block
  // showed.
  if (shotType == 0) {
    co_await evt(co, "Hoof, cloak, eye, hoof! The rapid cuts of you on the black stallion pin the audience to its seats.", "");
  } else if (shotType == 1) {
    co_await evt(co, "You and the black stallion cross the plain in one endless shot. All down the row, popcorn hangs halfway to mouths.", "");
  } else {
    co_await evt(co, "You float by on the black stallion in slow motion, cloak rippling. The audience sighs. Your terror reads as nobility.", "");
  }

  if (eggChoice == 0) {
    co_await evt(co, "The dragon egg broods in the shadows, black and terrible. 'That must have cost a fortune,' someone whispers about the football.", "");
  } else {
    co_await evt(co, "The hero storms the lair, lifts the last dragon egg on earth, and folds it over some cheese. The laugh wakes the pirates.", "");
  }

  // Here castYou is tested ahead of the kiss type, so the second test needs only castYou and means
  // a nervous kiss. With castYou 0 and kissType 1, the first three tests fail and the last branch
  // shows the two leads bumping and blushing.
  if (castYou == 1 && kissType == 0) {
    co_await evt(co, "Then you're twenty feet tall and being kissed senseless. The audience applauds, and you slide down in your seat.", "");
  } else if (castYou == 1) {
    co_await evt(co, "Then you and your co-star fumble your way to that little kiss, and the whole theater says 'Awww' at you.", "");
  } else if (kissType == 0) {
    co_await evt(co, "Your two leads kiss with five centuries of passion. The audience applauds, with an extra cheer for the ear.", "");
  } else {
    co_await evt(co, "Your two leads bump, blush and finally kiss. All over the theater, charmed people lean a little closer to each other.", "");
  }

  co_await dlgA(co, PARTNER, "We've got them. Feel that? They're all soft and unsuspecting.", ANIMATION_HAPPY);
  // The meadow blows up in every version, because the midnight shot in outro_sec_director_5 does
  // not depend on a choice. It comes after the kiss so that the partner's remark about a soft,
  // unsuspecting audience pays off.
  co_await evt(co, "The lovers gaze out over a peaceful meadow. The meadow explodes. Fire fills the screen from edge to edge.", "");
  co_await dlg(co, U, "I still don't know what that means for the story.");
  co_await dlgA(co, PARTNER, "It means it's over. I told you it had to stay in.", ANIMATION_LOVE);
  co_await evt(co, "The class leaps to its feet. No other film tonight gets half the applause, not even the rake.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "The lights come up. Professor Hunt walks to the front, carrying a scorecard with most of it crossed out.", "");
  co_await dlgA(co, PARTNER, "Awards time! Do I look humble? Tell me when I hit it.", ANIMATION_CHEER);
  // This points to the real winners. The period drama with the letter is the film by the two
  // classmates who lean over in the next scene, so the loss is prepared before the envelope joke
  // is forgotten.
  co_await dlg(co, PARTNER, "Only one team scares me. The period drama. Not one explosion, and the letter scene still made me ~weep~.");
}

Task intro_sec_director_7(Context& co) {
  co_await evt(co, "As the professor taps the microphone, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} lean over from the row behind.", "");
  // The second and third slots are the rival team here, whereas in the kiss scenes the second slot
  // is the nervous co-star. Lines written for one quest's slots should not be moved to another
  // without checking who is meant.
  co_await dlgA(co, Q2, "Congratulations, you two! All we had was a letter. You blew up a ~meadow~.", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "It's yours for sure. I've already started practicing my brave smile.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Oh, well. I don't know what to say...");

  // The answer picks one reaction and is not saved. Both replies lead to the same speech, and
  // outro_sec_director_7 does not refer back to it.
  const int reply = co_await showTextMenu(co, "Take the compliment.", "Every team made a good film.|You're right. Ours was the best.");
  if (reply == 0) {
    co_await dlgA(co, Q3, "Thanks, that's kind. You're even going to win at being gracious.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, Q2, "Wow. Usually people hand a little of the compliment back.", ANIMATION_SURPRISED);
  }

  co_await dlg(co, "THOMAS", "I have now seen all of your films, and none of them disgraced its makers.");
  co_await dlg(co, "THOMAS", "The class therefore survives another day. I shall have to cancel the movers.");
  co_await dlg(co, "THOMAS", "It is customary to draw these things out. I should like to go home.");
  co_await dlgA(co, PARTNER, "Get your speech ready. Thank Dumpling first, he holds a grudge.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "The award for best film goes to...");
}

Task outro_sec_director_7(Context& co) {
  // The intro breaks off at "goes to...", and this line restarts the sentence as if interrupted.
  // It lets the result open the outro while still making sense after the break.
  co_await dlg(co, "THOMAS", "As I was saying before someone started down the aisle, the award for best film goes to...");
  co_await dlg(co, "THOMAS", "{QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME}, for ~Two Sisters and a Letter~.");
  co_await dlgA(co, PARTNER, "WHAT? They didn't even leave the PARLOR!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Oh. I didn't know how much I wanted it until just now.", ANIMATION_SAD);
  co_await dlgA(co, Q2, "Us? We won? I have to go wake up the sisters!", ANIMATION_CHEER);
  co_await dlgA(co, Q3, "Afterparty in my dorm! Everybody's invited! Bring your own pillow!", ANIMATION_CHEER);
  co_await evt(co, "As the theater empties, {CONNECTED_CHARACTER_NAME} vaults three rows and traps the professor against the fire exit.", "");
  co_await dlgA(co, PARTNER, "They stood up for us! What did we do wrong? It was the egg, wasn't it?", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "I dropped it. Me. So flunk me, and give {YOU} the prize.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "A team stands or falls as one. I do not sell them by the slice.", ANIMATION_ANGRY);
  // The wording stays at "what you did about that prop" so that it suits both the football and the
  // omelet. That is why this scene has no need to read eggChoice.
  co_await dlgA(co, "THOMAS", "As it happens, what you did about that prop was the one inventive thing I saw tonight. It impressed me.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "It impressed me eight seconds late. I make no exceptions, and I resent being made to want to.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "The afterparty in {QUEST_CHAR_3_NAME}'s dorm is mostly unconscious by ten. You find your partner on the floor by the snacks.", "");
  co_await dlgA(co, PARTNER, "I timed it. I spent twenty minutes lying next to that egg.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "If I'd just used two hands, you'd be holding a trophy instead of a deviled... oh, take it away.", ANIMATION_SAD);
  co_await dlg(co, U, "You want to know what I think?");

  // This choice is also local. It decides only how the two get over the loss, calmly or with a
  // grudge, and the talk about loud and quiet that follows has to work after either.
  const int comfort = co_await showTextMenu(co, "About that award...", "It doesn't matter.|We deserved to win anyway.");
  if (comfort == 0) {
    co_await dlg(co, U, "It stung for a minute. But yesterday there was no movie, and tonight there is one.");
    co_await dlgA(co, U, "Win or lose, I was going to get up tomorrow and make another.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Yeah! Who needs a prize from a guy who'd mark a sunrise tardy?", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "We had the best film. He wanted an excuse to disqualify us, and we delivered it at a sprint.", ANIMATION_ANGRY);
    co_await dlgA(co, PARTNER, "He does get a special eyebrow just for you. Is it a grudge? Did you sink his boat in a prequel?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "No idea. But he'll need more than eight seconds to stop me.");
    co_await dlgA(co, PARTNER, "Or me! 'They were late. Now they're back. Slightly earlier.'", ANIMATION_CHEER);
  }

  co_await dlg(co, PARTNER, "Can I say something at a regular volume? I always figured the loudest one on set was in charge.");
  co_await dlg(co, PARTNER, "Then it all went wrong, and you got ~quieter~. That's what saved the picture.");
  co_await dlgA(co, U, "We're a team. I'd still be outlining Act One if you hadn't put me on a horse.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Still. Next time, I want to be more like you. Here, take the batteries out of my bullhorn.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "...Leave me one.", ANIMATION_SAD);
}

}  // namespace

// The scenes sit in an unnamed namespace and cannot be named from another source file, so this
// function is their way out. It lists each scene coroutine above, leaving out only the
// draftedToRide helper. Quests 1, 3 and 6 have an outro and no intro. A new scene also needs its
// own entry in this list.
void load() {
  registerScenes({
      QAN_SCENE(outro_sec_director_1),
      QAN_SCENE(intro_sec_director_2),
      QAN_SCENE(outro_sec_director_2),
      QAN_SCENE(outro_sec_director_3),
      QAN_SCENE(intro_sec_director_4),
      QAN_SCENE(outro_sec_director_4),
      QAN_SCENE(intro_sec_director_5),
      QAN_SCENE(outro_sec_director_5),
      QAN_SCENE(outro_sec_director_6),
      QAN_SCENE(intro_sec_director_7),
      QAN_SCENE(outro_sec_director_7),
  });
  // YOU is the token that several lines use to address the player by name, as in the partner's
  // "Great find, {YOU}." The check comes after the scenes have been registered.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::sec_director
