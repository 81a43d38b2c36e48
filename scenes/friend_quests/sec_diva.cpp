// The diva's line. THOMAS tells the class to get attention, and the player stages two concerts for a singer who has
// moods the way the sky has weather.

#include "scenes/common.h"

namespace scenes::sec_diva {
namespace {

using namespace qan;

// Scenes here are coroutines. Each co_await holds the function until that beat has finished, so
// the beats play in the order written, and a call left unawaited would no longer hold back the
// next one. The intro stops on a cliffhanger, the lightning, and outro_sec_diva_1 opens on the
// same sparks. Changing how one ends means checking how the other begins.
Task intro_sec_diva_1(Context& co) {
  co_await evt(co, "Something in the lecture hall is humming. It's low and steady, and it's walking your pencil across the desk.", "");
  // The partner's name is filled in from {CONNECTED_CHARACTER_NAME}, so the narration can't count
  // on who it will be. Nowhere in this file is the partner called he or she. Lines repeat the
  // name, or say "your partner" or "the star", and new ones need to do the same.
  co_await evt(co, "It's ten past nine, and there's no Professor Hunt. You take the seat by {CONNECTED_CHARACTER_NAME}, who is sketching with closed eyes.", "");
  co_await dlg(co, U, "What are you drawing?");
  co_await dlgA(co, PARTNER, "The wind. It won't hold still, so I'm doing it from memory.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's a good likeness. Any idea where Hunt is? He's never late.");
  co_await dlg(co, PARTNER, "He's gathering. Can't you feel it? High pressure, moving in from below.");
  co_await dlg(co, U, "Is that a poem, or should I be doing something?");
  co_await evt(co, "The lights die. The hum climbs to a shriek, and blue electricity goes crackling across the stage.", "");
  co_await dlgA(co, U, "Gah! Why is there lightning ~indoors~?", ANIMATION_SURPRISED);
}

// Each outro in this file is built in two halves around one showQuestComplete call. The first half
// settles what the quest was about, and the second is an epilogue. Intros never make that call, so
// a quest's completion is always announced from its outro.
Task outro_sec_diva_1(Context& co) {
  co_await evt(co, "The sparks whirl together into a blazing sphere, ten feet across.", "");
  co_await evt(co, "Up through the middle of it, arms folded, without a hair out of place, rises Professor Hunt.", "");
  // Hunt is addressed by a literal id, while the narration calls him Professor Hunt. The id is an
  // ordinary string, so a misspelling would still compile. Aria's lines in the later scenes work
  // the same way.
  co_await dlg(co, "THOMAS", "Good morning.");
  co_await evt(co, "Most of the class is under the desks. One person is clapping, slowly, with tears running down.", "");
  co_await dlgA(co, PARTNER, "Oh, he's ~severe~.", ANIMATION_LOVE);
  co_await dlg(co, "THOMAS", "The apparatus is on loan from Buck Dunnigan's crew, who use it for the quiet scenes.");
  co_await dlg(co, "THOMAS", "Yesterday I was brilliant, and you watched a moth. Today you will remember 'Good morning' until you die.");
  co_await dlg(co, "THOMAS", "That is spectacle. Talent without showmanship is a lighthouse with the bulb out.");
  co_await dlg(co, "THOMAS", "It may be beautifully built. People will only learn of it by accident.");
  co_await dlgA(co, PARTNER, "I'm misting up. Patchy at first, then widespread.", ANIMATION_SAD);
  co_await dlg(co, U, "I don't know. I think my pen melted.");
  co_await dlg(co, "THOMAS", "You will pair off again. This week's assignment has one requirement: get attention.");
  co_await dlg(co, "THOMAS", "The means are up to you. If I have to ask whether you succeeded, you did not.");

  // The assignment has to be handed out before this point, since hearing it is what the quest
  // builds to. Everything after it, the pairing, the car wash video and the concert plan, sets up
  // the fashion lab in intro_sec_diva_2.
  co_await showQuestComplete(co);

  co_await dlg(co, U, "Looks like it's you and me. Anything you want attention for?");
  co_await dlgA(co, PARTNER, "I'd love a few more Puddles.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I could spill something.");
  co_await dlgA(co, PARTNER, "My fans, {YOU}. I call them Puddles, because they're what's left after I've happened.", ANIMATION_HAPPY);
  // This number is carried through the story. Twenty-six fans here become twenty-seven when the
  // player joins a few lines down. outro_sec_diva_3 adds the arena's eighteen thousand seats to
  // get eighteen thousand and twenty-seven, and outro_sec_diva_6 goes back to "twenty-seven of
  // us". Change it here and all of those must change too.
  co_await dlg(co, PARTNER, "There are twenty-six. They formed after the video with the car wash.");
  co_await dlgA(co, U, "Wait. The one that went around school? Somebody walks through a car wash dressed as a cloud, singing backward?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "That's Inclement. We share a body. I get it on weekdays.");
  co_await dlgA(co, U, "~You're~ Inclement? I watched that five times! I didn't understand it, and then I called everyone I love.", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "Twenty-seven.", ANIMATION_LOVE);
  co_await dlg(co, U, "Then that's our project. You've got a pop career that needs noticing.");
  co_await dlgA(co, U, "We put on concerts, with staging so outlandish that people can't look away.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "I had the same thought on Sunday. I wondered where it had blown off to.", ANIMATION_HAPPY);
  co_await dlg(co, U, "We'll need more people. At least one of them should own a hammer.");
}

// This scene needs three quest characters besides the partner, because it fills in three names and
// gives each of them a line. They take the jobs of makeup, costumes and stage, and the theme
// branches in outro_sec_diva_2 keep each speaker to the same job.
Task intro_sec_diva_2(Context& co) {
  co_await evt(co, "You lead {CONNECTED_CHARACTER_NAME} to the fashion design lab, where {QUEST_CHAR_1_NAME}, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} are waiting.", "");
  co_await dlgA(co, PARTNER, "What lovely people. And those silent ones, with no heads. So brave.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Those are dress forms. Hi! I'm makeup. How attached are you to having eyebrows?", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "Costumes. Between us, we'll give you a look they can see from passing aircraft.", ANIMATION_HAPPY);
  co_await dlg(co, Q1, "And I'm building the stage. Whatever you want on it, I can get.");
  co_await dlg(co, Q1, "Trapdoor, waterfall, church. Just don't ask where it's from, or keep it past Monday.");
  co_await dlg(co, U, "They're the best there is. All they need is your vision.");
  co_await dlg(co, U, "So tell us, in a sentence or two. Where did Inclement come from?");
  // The one-sentence answer goes back four billion years, and that sets up the jump of three hours
  // at the start of the outro. The two ice ages and the trilobites there are the rest of this same
  // story.
  co_await dlgA(co, PARTNER, "Oh, that's simple. Four billion years ago, it rained.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "And in one warm little pool, there was a cell. I'll do the voices.");
  co_await dlgA(co, U, "Everybody find a chair.", ANIMATION_SAD);
}

// The outro finds the show's theme, lets the player choose it, stores the choice, and only then
// moves on to the arena booking. The choice matters again in intro_sec_diva_3, which stages the
// matching concert.
Task outro_sec_diva_2(Context& co) {
  co_await evt(co, "Three hours later, you have been through two ice ages. {QUEST_CHAR_3_NAME} took the trilobites hard.", "");
  // The walking fish comes back twice. In outro_sec_diva_4 the partner turns against it, and in
  // intro_sec_diva_7 it becomes the reason for the anthem. Both later mentions rely on the player
  // having heard about it here.
  co_await dlg(co, PARTNER, "...and all the other fish said, 'Legs? How embarrassing.' But that fish kept walking.");
  co_await dlgA(co, PARTNER, "Everything wonderful started out as something wrong with somebody! Pop should be ~strange~!", ANIMATION_CHEER);
  co_await dlg(co, Q2, "Beautiful. How do we get that into a concert? People have sitters.");
  co_await dlg(co, U, "We boil it down to one big theme. Something like...");

  // The bars split the string into options, and the result counts from zero in the order written:
  // butterflies 0, chicken and egg 1, zombies 2. The same numbers are tested below and again in
  // intro_sec_diva_3. Reordering the options or putting a new one in front would therefore change
  // which show is played in both places.
  const int firstShow = co_await showTextMenu(co, "Pick the show's theme.", "Butterflies.|The chicken and the egg.|Zombies.");
  // Only 0 and 1 are tested, so the final else takes zombies along with any other value. A fourth
  // theme would need a test of its own ahead of that else, or it would play as zombies. The same
  // goes for the matching chain in intro_sec_diva_3.
  if (firstShow == 0) {
    co_await dlgA(co, PARTNER, "Yes. You lie in the dark, you turn to goo, you come out fabulous. That's how I write songs.", ANIMATION_HAPPY);
    co_await dlg(co, U, "So you start in a cocoon, and emerge on the chorus.");
    co_await dlgA(co, Q3, "Wings for everyone! Twelve-foot span. We'll go through doors sideways.", ANIMATION_CHEER);
    co_await dlgA(co, Q2, "And insect eyes! I'll paint fifty little ones on each lid.", ANIMATION_HAPPY);
    co_await dlg(co, Q1, "I can get real butterflies. Do you want them by the pound or by the truck?");
  } else if (firstShow == 1) {
    co_await dlgA(co, PARTNER, "Which came first? Oh, I lost a whole summer to that one.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "So we ask the audience, and we refuse to let them off the hook.");
    co_await dlg(co, Q1, "I'll build a giant egg, and you break out of it.");
    co_await dlgA(co, Q2, "Made up as a chicken! Beak, wattle, smoky eye. So the egg came first.", ANIMATION_HAPPY);
    co_await dlgA(co, Q3, "Until the chicken suit rips off. And underneath, you're dressed as... an ~egg~.", ANIMATION_CHEER);
    co_await dlgA(co, Q2, "I have to go lie down.", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, PARTNER, "Like my songs! You think they're over, and then they come back and get in your brain.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Right. The dead rise, and they've been rehearsing.");
    co_await dlgA(co, Q2, "Gray skin, sunken eyes. I'll just go to the library and take notes.", ANIMATION_HAPPY);
    co_await dlgA(co, Q3, "And every costume hints at who they were. A bride. A referee. Half a magician's assistant.", ANIMATION_HAPPY);
    co_await dlg(co, Q1, "You'll enter from a grave. I know where there's one nobody's using.");
  }

  // All three themes meet again here, so these lines have to make sense after any of them. They
  // speak of a star and a show and never say which show it is.
  co_await dlgA(co, PARTNER, "It's as if you all climbed into my head and weren't frightened.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Glue guns out, everybody! We've got a star and a show. I'll call someone about an audience.", ANIMATION_CHEER);

  // Until now the choice has lived only in a local variable, which is gone when the coroutine
  // ends. intro_sec_diva_3 reads it back under the name "firstShow" with the quest id sec_diva_2.
  // The names are matched as plain strings, so renaming one side means renaming the other.
  setQuestProperty("firstShow", firstShow);
  co_await showQuestComplete(co);

  // The epilogue jumps a day to explain how a student act gets into an arena. The booking comes
  // with two facts that later scenes lean on: the crowd is Marvella's, and the partner adores her.
  co_await evt(co, "Next day, Ethan summons you both to Roast Production and announces that he's buying.", "");
  co_await dlg(co, PARTNER, "Just an empty cup for me. It stands for everything that hasn't happened yet.");
  co_await dlgA(co, E, "Four dollars. They charged me for a large.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Well, hold it steady, because something's happened. I got you a gig.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Already? Where, the bus station?");
  // The seat count is quoted again in both halves of quest three, where it is also used to work
  // out the new number of fans. Treat it as one value written out in several places.
  co_await dlg(co, E, "Near it. The arena. Eighteen thousand seats, and you're the opening act.");
  co_await dlgA(co, PARTNER, "But the arena's taken. That's the week of... oh. Oh, the pressure's dropping.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Marvella's thirtieth anniversary tour. Her opener for this stop has laryngitis.", ANIMATION_HAPPY);
  co_await dlg(co, E, "It came on suddenly, right after I sent him a week at a spa.");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} climbs across the table, takes Ethan by the ears, and kisses him on the forehead.", "");
  co_await dlgA(co, PARTNER, "Marvella is why I sing! I've had her poster so long, it's faded to just the eyelashes!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Eighteen thousand people. Somebody get me dancers!", ANIMATION_CHEER);
}

// However Inclement comes on, the first show starts with the same words.
Task greetingAndVerse(Context& co) {
  co_await dlgA(co, PARTNER, "Good evening, Puddles! I am Inclement, and your picnic is canceled!", ANIMATION_CHEER);
  // Because this verse sits in the shared helper, each version of the concert includes it. That is
  // why outro_sec_diva_6 can mention "the fog song" without looking up which show the player
  // picked.
  co_await dlgA(co, PARTNER, "~I left my bones in your coat check, baby, I'm coming back as fog...~", ANIMATION_DANCE);
}

// The concert is played as a shared opening, one of three stagings, and a shared ending. Only the
// middle depends on the choice made in the previous quest. The scene stops on the crowd's silence,
// and the outro breaks it.
Task intro_sec_diva_3(Context& co) {
  // The read names sec_diva_2 because the value belongs to that quest and not to this one. It is
  // the number the menu returned, so 1 here means the chicken and the egg.
  const Value firstShow = getGameProperty("sec_diva_2", "firstShow");

  co_await evt(co, "Two days later you're backstage at the arena. Eighteen thousand people are chanting a name, and it's Marvella's.", "");
  co_await dlgA(co, PARTNER, "Those are ~her~ people. What if they don't want me? I've got hail in my stomach, {YOU}.", ANIMATION_SAD);
  co_await dlg(co, U, "They didn't know they wanted her, once. Go out there and happen.");
  // Two of the quest characters are put among the dancers here, before the branches. The zombie
  // staging relies on it, since the same two haul the singer out of the grave, and so does the
  // outro, where both complain about having been on stage.
  co_await evt(co, "'Please welcome,' booms the announcer, 'is this right? Inclement!' The dancers rush on, {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} among them.", "");
  co_await dlgA(co, Q1, "Big smiles, everybody! And don't stomp on the left, that side's only glued!", ANIMATION_DANCE);
  co_await dlgA(co, Q2, "I only came out here to powder somebody!", ANIMATION_DANCE);

  // The order of the tests follows the menu. Each staging brings in a plaster prop, a cocoon, an
  // egg or a tombstone, and the outro has the company leave the stage "trailing plaster" without
  // checking the choice. A new staging would need plaster as well, or that line would stop making
  // sense.
  if (firstShow == 0) {
    co_await evt(co, "A trapdoor opens. Up rises a huge plaster cocoon, with muffled singing coming from inside.", "");
    // The greeting comes before the singer gets out, so in this version it is sung from inside the
    // cocoon. In the other two, the singer has already broken into view by the time the helper
    // runs.
    co_await greetingAndVerse(co);
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} wriggles out, a little at a time, and unfurls two shimmering wings as wide as the drum riser.", "");
  } else if (firstShow == 1) {
    co_await evt(co, "An eight-foot plaster egg rises out of the floor. It wobbles. It clucks.", "");
    co_await evt(co, "A crack runs down the shell, and {CONNECTED_CHARACTER_NAME} pecks through it with a rhinestone beak, on the beat.", "");
    // The helper has to come between the pecking and the key change. The singer needs to be out of
    // the shell to greet the crowd, and still in the chicken suit for it to fly off afterward.
    co_await greetingAndVerse(co);
    co_await evt(co, "At the key change, the chicken suit flies off. Beneath it is an egg. A man in the front row grips his own head.", "");
  } else {
    co_await evt(co, "The dancers shuffle in a ring around a plaster tombstone. It reads BACK IN FIVE MINUTES.", "");
    co_await evt(co, "A hand with a microphone bursts from the dirt. {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} haul out the rest of {CONNECTED_CHARACTER_NAME}.", "");
    co_await greetingAndVerse(co);
    co_await evt(co, "The whole gray-faced company lurches, lurches, and breaks into soaring leaps, shedding the odd finger.", "");
  }

  // The stagings join up again on this line. outro_sec_diva_6 jokes that neither critic can rhyme
  // "cement", which works after any of the three because the rhyme is kept out of the branches.
  co_await dlgA(co, PARTNER, "~So write my name in wet cement! I'm permanent! I'm Inclement!~", ANIMATION_CHEER);
  co_await evt(co, "The last note rings out. {CONNECTED_CHARACTER_NAME} stands with arms flung wide, beaming.", "");
  co_await evt(co, "Eighteen thousand people make no sound at all. High in the upper deck, you hear a straw squeak.", "");
  co_await dlgA(co, U, "Oh, no. Come on, somebody. Anybody with two hands.", ANIMATION_SAD);
}

// The silence from the intro ends in polite applause, which the partner takes for a triumph. The
// outro doesn't read the stored theme, so its jokes use only what the three stagings have in
// common.
Task outro_sec_diva_3(Context& co) {
  co_await evt(co, "At last, one person claps. It spreads, in a careful sort of way, until it could fairly be called applause.", "");
  co_await dlgA(co, U, "There it is. I can have my lungs back.", ANIMATION_HAPPY);
  co_await evt(co, "The company tumbles into the wings, trailing plaster.", "");
  co_await dlgA(co, Q1, "That was the longest silence of my life. I was planning a route to the border.", ANIMATION_SURPRISED);
  co_await dlgA(co, Q2, "I held that pose so long, I started to believe in it.", ANIMATION_SAD);
  // The rule given here, lightning, then a count, then thunder, is used again at the climax of
  // outro_sec_diva_8. There the narration repeats the first words and counts to twelve before the
  // applause.
  co_await dlg(co, PARTNER, "Sillies. First the lightning, then you count, ~then~ the thunder. They were just a long way off.");
  co_await dlgA(co, PARTNER, "And now they're all Puddles. Eighteen thousand and twenty-seven. I'm practically a lake.", ANIMATION_LOVE);

  co_await showQuestComplete(co);

  co_await evt(co, "You wake next morning with glitter in your teeth and a feeling of a job well done.", "");
  co_await evt(co, "There's one new email. It's from Professor Hunt, and it's all in the subject line.", "");
  co_await evt(co, "'My office. Now. Bring the precipitation.'", "");
  co_await dlg(co, U, "What could he want? Maybe he likes to give his A's in person.");
}

// This short scene holds back what the magazine says. It ends on the order to read, and
// outro_sec_diva_4 begins with the pages being turned, so the review itself must not be quoted
// yet.
Task intro_sec_diva_4(Context& co) {
  co_await evt(co, "Professor Hunt sits behind his desk, reading ~Blabberazzi~ at arm's length. He doesn't look up.", "");
  co_await dlgA(co, PARTNER, "What a beautiful office, Professor. It feels like just before a tornado.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "Your instincts are improving. Do not sit.", ANIMATION_ANGRY);
  co_await evt(co, "The magazine comes flapping across the room and hits you in the chest.", "");
  co_await dlg(co, U, "I didn't know you subscribed.");
  co_await dlgA(co, "THOMAS", "I had to buy it. From a ~rack~. I was seen. Read.", ANIMATION_ANGRY);
}

// Both excuses that blame the reporter run into the same question.
Task huntDoubtsTheTheory(Context& co) {
  // The question promises something still to come, so whichever branch calls this helper has to
  // run straight on to the monitor. Both callers make it the last line of their branch for that
  // reason.
  co_await dlgA(co, "THOMAS", "A convenient theory. Does it also account for what I am about to show you?", ANIMATION_ANGRY);
}

// The scene has the player hear the review, make an excuse, and then see the public's posts. The
// excuse changes only the few lines right after it. It is kept in a local variable and never
// stored, so later scenes can't depend on it.
Task outro_sec_diva_4(Context& co) {
  co_await evt(co, "You leaf past a celebrity divorce and a quiz about it.", "");
  co_await dlgA(co, "THOMAS", "Page thirty-two. Between the horoscopes and the advertisement for foot cream.", ANIMATION_ANGRY);
  co_await evt(co, "It's a review by May Gordon. The photo catches {CONNECTED_CHARACTER_NAME} in the middle of a vowel.", "");
  co_await dlg(co, U, "'I have never seen anything like Inclement...'");
  co_await dlgA(co, PARTNER, "Oh, how kind! Go on.", ANIMATION_HAPPY);
  // The phrase "unnatural disaster" is reused word for word. In intro_sec_diva_7 the partner takes
  // it as a song title, and it ends the final chorus in outro_sec_diva_8. Rewording the review
  // would break both.
  co_await dlgA(co, U, "'...and I once saw a bus hit a piano. This act is an unnatural disaster. Residents are urged to flee.'", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "But they clapped. I heard them.", ANIMATION_SURPRISED);
  // Hunt asks this before the menu opens, so it is heard whichever excuse is picked. In
  // outro_sec_diva_8 he points out that the player could have answered yes, and that depends on
  // the word "acceptable" being here.
  co_await dlgA(co, "THOMAS", "I asked you for attention. Do you suppose this is the kind I meant? Do you find it acceptable?", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "You staged it, {YOU}. Let me hear your excuse.", ANIMATION_ANGRY);

  // There are four options, numbered 0 to 3 from left to right. The code tests 0, 1 and 2 and
  // leaves the last, "Any press is good press", to the else. Picking "May has a vendetta against
  // me", for example, gives 2 and shares Hunt's reply with option 0.
  const int excuse = co_await showTextMenu(co, "What's your excuse?", "Only a fool could miss what we were doing.|There's no excuse.|May has a vendetta against me.|Any press is good press.", true);
  if (excuse == 0) {
    co_await dlgA(co, U, "May Gordon thinks a metaphor is a kind of space rock. Of course she didn't get it!", ANIMATION_ANGRY);
    co_await huntDoubtsTheTheory(co);
  } else if (excuse == 1) {
    // The honest answer gets a reply of its own, because Hunt's line about a convenient theory
    // only suits someone who has blamed the reporter.
    co_await dlgA(co, U, "Most people will never see the show. They'll see this, and think they did.", ANIMATION_SAD);
    co_await dlgA(co, U, "I should have thought of that. I'm sorry I disappointed you.", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "You have disappointed thousands. I am merely the one with an office.", ANIMATION_ANGRY);
  } else if (excuse == 2) {
    co_await dlgA(co, U, "She's a troll with a press pass! She'd pan a sunset if I was standing near it!", ANIMATION_ANGRY);
    co_await huntDoubtsTheTheory(co);
  } else {
    co_await dlgA(co, U, "You said get attention. That's a full page! It all counts!", ANIMATION_ANGRY);
    co_await dlgA(co, "THOMAS", "That is the motto of every man who has fallen into a fountain.", ANIMATION_ANGRY);
    // This branch can't use the shared question either, as the player has offered no theory. It
    // closes with "There is more" so that it still leads into the monitor.
    co_await dlgA(co, "THOMAS", "But if it all counts, you are richer than you know. There is more.", ANIMATION_ANGRY);
  }

  // All four excuses come together here. The posts follow no matter what was said, so an answer
  // can change the tone of the argument but not its result.
  co_await evt(co, "He swivels his monitor toward you. It's Natterly, and the posts are coming too fast to finish.", "");
  co_await evt(co, "'Inclement made my kid ask what death is.' 'I've heard better from a car alarm.' 'Who told this freak they were special?'", "");
  co_await dlgA(co, PARTNER, "That one has a Marvella shirt on. I have the same shirt.", ANIMATION_SAD);
  co_await dlgA(co, U, "Turn it off! You've made your point!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "It goes on whether I turn it off or not. That is the audience, and a performer must be able to look at it.", ANIMATION_ANGRY);
  // This is left as a riddle on purpose within the scene: the partner takes it as advice to fit
  // in, quotes it that way in outro_sec_diva_6, and hears what Hunt meant only at the end of
  // outro_sec_diva_8.
  co_await dlgA(co, "THOMAS", "There is something to be learned from this screen. I suggest you work out what.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "But what can we do?", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "You can close the door from the other side.", ANIMATION_ANGRY);

  // Hunt's part is finished, and the epilogue turns to what the review has done to the partner. It
  // has to end with the decision to go mainstream, because intro_sec_diva_5 opens with the partner
  // already in disguise.
  co_await showQuestComplete(co);

  co_await evt(co, "You march out into the sunshine, fuming.", "");
  co_await dlgA(co, U, "He enjoyed that. He had the page marked! With a ~ribbon~!", ANIMATION_ANGRY);
  co_await dlg(co, U, "Never mind. For the next show, I'm thinking... {CONNECTED_CHARACTER_NAME}?");
  co_await evt(co, "Your partner is ten yards back, lying face up on the grass. A sprinkler passes over, and gets no reaction.", "");
  co_await dlgA(co, PARTNER, "I always thought people stared because they were about to understand.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "All my life, {YOU}. They were just staring.", ANIMATION_SAD);
  co_await dlgA(co, U, "Some of them. What about the fish with the legs?", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "I expect it was very lonely, and it should have stayed in the water.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "I'm going to fit in. I'll take Inclement mainstream. Songs about things, in order.");
  co_await dlg(co, U, "Are you sure? What's the forecast in there?");
  co_await dlg(co, PARTNER, "Mild.");
}

// The narration calls the partner a stranger until the player recognizes the voice, so the first
// lines must not use the name. The beige cardigan seen here returns in the next two outros as the
// sign of the partner hiding.
Task intro_sec_diva_5(Context& co) {
  co_await evt(co, "The next evening, you search backstage at an expensive bar with a lot of ferns. There's only a stranger in a beige cardigan.", "");
  co_await dlg(co, U, "Excuse me, have you seen a singer? Probably damp, possibly hanging from something?");
  co_await dlgA(co, PARTNER, "Hi, {YOU}! How about that traffic?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}? Your shoes match! They match ~each other~!", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "I watched family television all night. I'm dressed as the neighbor who has no problems.");
  co_await dlgA(co, PARTNER, "And I've written a hit. I took the top ten songs and kept the words they had in common.", ANIMATION_HAPPY);
}

// The joke runs backward from the arena. A plain act gets instant approval, and the player is the
// one who is let down. The partner's success has to sound real for the talk in outro_sec_diva_6 to
// carry any weight.
Task outro_sec_diva_5(Context& co) {
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} walks on with an acoustic guitar and sits on a stool. The stool does nothing.", "");
  // Two habits are cut off halfway: "Pud..." was going to be Puddles, and "Incl..." was going to
  // be Inclement. The partner then gives the real name, so the placeholder turns up inside the
  // partner's own speech.
  co_await dlgA(co, PARTNER, "Good evening, Pud... people. I am Incl... ined to sing a song. My name's {CONNECTED_CHARACTER_NAME}.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "This is called 'Nice Day With You.' It's about that.");
  co_await evt(co, "Three warm chords go by, and then go by again. All over the bar, heads begin to nod.", "");
  co_await dlgA(co, PARTNER, "~Baby, you're sweet, and the sky is blue. I like the things that you like, too...~", ANIMATION_DANCE);
  co_await dlg(co, U, "Here it comes. Any second now, bees come out of the guitar.");
  co_await dlgA(co, PARTNER, "~It's a nice, nice day, and it's nice with you! Ooh, ooh! And also, ooh!~", ANIMATION_DANCE);
  co_await dlgA(co, U, "There are no bees.", ANIMATION_SAD);
  co_await evt(co, "By the second chorus, the whole room is singing along. Some of them get to the rhymes first.", "");
  co_await dlgA(co, U, "They love it. And it could be anybody up there.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await evt(co, "{CONNECTED_CHARACTER_NAME} comes off to prompt, pleasant applause, already scrolling.", "");
  co_await dlgA(co, PARTNER, "Not one mean post! Not one post of any kind! Isn't it wonderful?", ANIMATION_CHEER);
  co_await dlgA(co, U, "It was very... in tune.", ANIMATION_SAD);
  // The offer of a drink is the lead-in to quest six, which is registered with an outro and no
  // intro. outro_sec_diva_6 starts with the two already finding seats at the same bar.
  co_await dlg(co, U, "Let me buy you a drink. I need to say something, and you should be holding a glass.");
}

// The drink shows where the partner's mood stands. The odd order is taken back for club soda, the
// argument follows, and the same order is made again at the end. The boot the player offers early
// on must stay in, since the last order counts on it.
Task outro_sec_diva_6(Context& co) {
  co_await evt(co, "You find two seats at the end of the bar, under a fern.", "");
  co_await dlgA(co, PARTNER, "A Small Craft Warning, please. That's plum juice and pickle brine, with a lit sparkler, served in a boot.", ANIMATION_HAPPY);
  co_await evt(co, "The bartender stares. The couple on the next stools turn to look, and the cardigan seems to tighten.", "");
  co_await dlg(co, U, "I've got a boot, if that's the holdup.");
  co_await dlgA(co, PARTNER, "No. Sorry. That was a joke, like people make.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "A club soda. Room temperature. Whatever the room prefers.");
  co_await evt(co, "It arrives. You both watch a bubble give up.", "");
  co_await dlg(co, U, "Hum me the song you just sang.");
  co_await dlgA(co, PARTNER, "Of course. It goes... it's got an 'ooh.'", ANIMATION_SURPRISED);
  co_await dlg(co, U, "One walk to the bar, and it's gone. I've had the fog song in my head since the arena. That one had you in it.");
  co_await dlgA(co, PARTNER, "And they hated it. Marvella's own fans. If there was anywhere I belonged, it was that room.", ANIMATION_SAD);
  co_await dlgA(co, U, "Marvella? You want to talk about Marvella? What happened at her first concert?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Come on, you've got the poster!", ANIMATION_ANGRY);
  // The clock and the thrown chairs are told here so that they can be used later. In
  // outro_sec_diva_7 the partner quotes what Marvella said from the clock, which would mean
  // nothing without this line.
  co_await dlg(co, PARTNER, "She sang from inside a grandfather clock. They threw chairs. She came out on the hour, anyway.");
  co_await dlgA(co, U, "And now everyone on the radio sounds like that clock! Music only moves when somebody shoves it!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Those fans would have thrown the chairs, too. They just showed up thirty years late and bought a shirt!", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "It hurt so much, though. And the professor said to learn from it.", ANIMATION_SAD);
  co_await dlg(co, U, "I know it hurt. But forget May, and forget Hunt. Neither of them can rhyme 'cement.'");
  co_await dlg(co, U, "If the cardigan makes you happy, I'll carry your guitar to every fern in town.");
  co_await dlgA(co, U, "But twenty-seven of us found something we couldn't get anywhere else. I miss it. Please be you.", ANIMATION_SAD);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} is quiet for a while. Then, one at a time, the beige buttons come undone.", "");
  co_await dlg(co, PARTNER, "Winds picking up. Darkening from the west. Bring in your lawn furniture.");
  co_await dlgA(co, PARTNER, "Bartender! Take away this ~water~! I ordered a Small Craft Warning, and my friend has a boot!", ANIMATION_CHEER);

  // The partner's change of heart finishes the quest. The dorm room scene that follows brings in
  // Aria and her party, and gives the two songwriters of intro_sec_diva_7 a reason to be there.
  co_await showQuestComplete(co);

  co_await evt(co, "That night Ethan calls you both to his dorm room. You squelch in to find his one good chair occupied.", "");
  co_await dlgA(co, E, "Inclement, meet Aria Sheridan. You may have slept in some of her buildings.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "I was at the arena! I was so confused that I cried for two days! It was the best thing EVER!", ANIMATION_CHEER);
  co_await dlgA(co, "ARIA", "Please, please play my party? It's a teeny thing I do every year for the town's five hundred top trendsetters.", ANIMATION_HAPPY);

  // These two lines play only for someone who has finished that other quest, where Aria would
  // already be a friend. Everybody else goes straight on to her warning. The lines on either side
  // are written to fit both cases, as Ethan introduces her to Inclement and not to the player.
  if (tutorialIsQuestFinished("premium_0001_aria_6")) {
    co_await dlgA(co, U, "Aria, you set this up? Thank you. You have no idea how good your timing is.", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "You're my friend, {YOU}! Anybody you love, I love too. It saves so much time!", ANIMATION_LOVE);
  }

  co_await dlg(co, "ARIA", "Only, whatever these people decide is sort of final. Last year they yawned at a band, and now it's a moving company.");
  co_await dlgA(co, PARTNER, "Gulp. Sorry. I say it when my throat's too tight to do it.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Then we don't tone it down an inch. We go bigger than the arena.");
  co_await dlgA(co, PARTNER, "I'll need a new song. A bolder one. Something you'd board up windows for.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I'll get you the top songwriters on campus. I'll tell them the windows part once they've signed.", ANIMATION_HAPPY);
}

// The review that did the damage is now song material, and this is where the mood turns. Two quest
// characters are needed in this scene, and the outro names the same two when the demo is played.
Task intro_sec_diva_7(Context& co) {
  co_await evt(co, "{QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} meet you at the campus recording studio. May's review is taped to the microphone.", "");
  co_await dlg(co, PARTNER, "I've read it sixty times now. It's stopped stinging, and I've noticed that it scans.");
  co_await dlgA(co, PARTNER, "'Un-NAT-ural di-SAS-ter.' That woman wrote my title for me, and she's not getting a cent.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "I want an anthem. For every fish that ever got stared at and kept walking!", ANIMATION_CHEER);
  // The two sirens asked for here open the winged horse and shark shows in outro_sec_diva_8. The
  // alien show starts with a drone in their place.
  co_await dlgA(co, Q1, "What if the intro's a storm siren, and then a second siren comes in on harmony?", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "I'll produce. These dials have a red part I've always wanted to visit.");
}

// This outro picks the second show, saves it, and then covers the nerves before the party. It
// leaves the partner heading for makeup, and outro_sec_diva_8 follows on directly as the lights go
// down.
Task outro_sec_diva_7(Context& co) {
  co_await evt(co, "At dawn, {CONNECTED_CHARACTER_NAME}, {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} play you the demo. A ceiling tile comes down during the bridge.", "");
  co_await dlgA(co, U, "I feel like I've been through a car wash.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Oh, thank you. But will the trendsetters like it? Is it too much?", ANIMATION_SAD);
  co_await dlg(co, U, "Does it sound the way it did in your head? Then it's done. You're the only one who gets a vote.");
  co_await dlgA(co, U, "And while you were writing, I designed the new stage show. Picture this...", ANIMATION_HAPPY);

  // The results run from 0 for aliens to 2 for sharks, and the tag in front of the sharks belongs
  // to that option and doesn't count as an entry. outro_sec_diva_8 tests the same numbers, so the
  // order must stay as it is.
  const int secondShow = co_await showPremiumTextMenu(co, "What's in the new show?", "Aliens.|A winged horse.|[rings:25]Very silly dancing sharks.");
  // No branch follows the menu, so these replies have to suit all three shows. The player talks of
  // a dream and the partner studies a sketch, and what is in it stays unsaid until the
  // performance.
  co_await dlgA(co, U, "It'll be like the wildest dream they ever had, except that everyone else saw it too.", ANIMATION_CHEER);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} studies your sketch from every side, including the back, and then takes both your hands.", "");
  co_await dlgA(co, PARTNER, "People usually try to get me to come indoors. You came out and stood in it with me.", ANIMATION_LOVE);
  co_await dlgA(co, PARTNER, "I'd have blown clean away without you to steer by. Thank you, {YOU}.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Best soaking I ever got. But hang on to that speech.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's easy to be brave in a soundproof room. The real test has five hundred people in it.");

  // Saved under the current quest, this is read in the next one with the id sec_diva_7. It has the
  // same arrangement as firstShow but its own name, so the two choices can be looked up
  // separately.
  setQuestProperty("secondShow", secondShow);
  co_await showQuestComplete(co);

  co_await evt(co, "The next night, searchlights sweep the front of the Sheridan Halcyon. Aria's teeny party takes up three floors.", "");
  co_await evt(co, "You edge through the ballroom, saying 'excuse me' to faces you've only seen on magazine covers.", "");
  co_await dlgA(co, U, "That's Junie Solano. And I just stepped on Paloma Quist.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "They're all so dry, {YOU}. They've never been rained on in their lives.", ANIMATION_SAD);
  co_await dlg(co, U, "You've gone a little gray. Talk to me.");
  co_await dlgA(co, PARTNER, "What if they don't want me either? The cardigan's in the car. I could be beige in four minutes.", ANIMATION_SAD);
  co_await dlg(co, U, "What would Marvella say to that?");
  co_await dlg(co, PARTNER, "What she said from the clock. 'Throw another one, darlings. I'm building a dining set.'");
  co_await dlgA(co, U, "So, do you want the car keys?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "No. I want two hours in makeup and a bucket of silver paint.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Tell them to take cover! Inclement is moving in!", ANIMATION_CHEER);
}

// The finale has the same shape as the first concert, with a shared opening, one of three shows,
// and a shared ending. After the applause comes a long epilogue that answers what Hunt asked in
// quest four.
Task outro_sec_diva_8(Context& co) {
  const Value secondShow = getGameProperty("sec_diva_7", "secondShow");

  co_await evt(co, "The chandeliers dim. Five hundred perfect profiles turn toward the stage.", "");
  co_await dlgA(co, "ARIA", "Hi, everybody! You're all my favorite! If you're in the first three rows, there's a poncho under your seat!", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "Here's the most amazing thing that has ever happened to me... Inclement!", ANIMATION_CHEER);

  // The tests here start at 1, unlike the first concert. The winged horse is 1, the sharks are 2,
  // and the else plays aliens for 0 and for any other value. The alien show is therefore the
  // fallback, though it comes first in the menu.
  if (secondShow == 1) {
    co_await evt(co, "Two sirens wail in harmony. Dancers stalk out of the smoke in torn leather and ancient bronze armor.", "");
    co_await evt(co, "Through their ranks rides {CONNECTED_CHARACTER_NAME}, on a white horse whose mechanical wings open feather by feather.", "");
    co_await dlgA(co, PARTNER, "The war is over, and I have won! I'm sorry you weren't told there was one!", ANIMATION_CHEER);
    co_await evt(co, "The horse rears. Around its hooves, the warriors rise onto their toes and clank into a ballet.", "");
    co_await evt(co, "The crowd gasps. A famous critic ducks behind her date.", "");
    co_await dlgA(co, PARTNER, "~You built a fence, so I grew wings! I hope you tied down all your things!~", ANIMATION_DANCE);
    // Each of the three shows must leave the star hanging in the air for the last chorus, here by
    // ropes, elsewhere by a wire or a beam. The shared ending has someone revolving high above the
    // crowd and then needs two ladders to get the star down.
    co_await evt(co, "Ropes draw tight. Horse and rider sail up among the chandeliers for the last chorus, the horse still chewing.", "");
  } else if (secondShow == 2) {
    co_await evt(co, "Two sirens wail in harmony. Twenty plush sharks pirouette across a rippling blue backdrop, googly eyes spinning.", "");
    co_await evt(co, "One shark stands perfectly still, thinking about its life. Its jaws creak open, and inside is the face of {CONNECTED_CHARACTER_NAME}.", "");
    co_await dlgA(co, PARTNER, "~They said, 'Swim straight and stay in school.' I ate the rules and drained the pool!~", ANIMATION_DANCE);
    co_await evt(co, "The other sharks smell individuality. They give chase, twice around the buffet, in a kick line.", "");
    co_await evt(co, "They pounce. The star vanishes under a heap of wiggling felt tails.", "");
    co_await dlgA(co, PARTNER, "~So take a bite! There's lots of me! Ow, Kevin, that's my actual knee!~", ANIMATION_SURPRISED);
    co_await evt(co, "A wire snaps taut and plucks {CONNECTED_CHARACTER_NAME} from the pile for the last chorus, with one small shark still attached.", "");
  } else {
    co_await evt(co, "A ring of saucer lights begins to spin overhead. An unearthly drone sets every fork in the ballroom buzzing.", "");
    co_await evt(co, "Down from the rafters drifts {CONNECTED_CHARACTER_NAME}, in a robe that shimmers like oil on a wet street.", "");
    co_await dlgA(co, PARTNER, "People of Earth! I have crossed a billion miles to see you! Is this ~it~?", ANIMATION_SURPRISED);
    co_await evt(co, "Fog pours off the stage. There are pairs of glowing goggles in it.", "");
    co_await evt(co, "The dancers crawl out among the tables, tenderly taking samples of the guests' desserts.", "");
    co_await dlgA(co, PARTNER, "~I tried your world, I wore your beige. I'm going through a cosmic stage!~", ANIMATION_DANCE);
    co_await evt(co, "A giant spotlight slams down, and {CONNECTED_CHARACTER_NAME} rises through the beam, abducted just in time for the last chorus.", "");
  }

  // The last chorus is sung after the branches so that the review's phrase is heard in every
  // version. Each show announces a last chorus in its closing narration, and this line is that
  // chorus.
  co_await dlgA(co, PARTNER, "~So run, my dears, but I am faster! I'm your unnatural disaster!~", ANIMATION_DANCE);
  co_await evt(co, "The music stops. Five hundred trendsetters stand with their mouths open, each waiting to see what the others think.", "");
  co_await evt(co, "First the lightning, then you count. You get as far as twelve.", "");
  // Aria breaks the silence because the guests are all waiting for someone else to react first.
  // She had told the partner that this crowd's verdict is final, so the pause before her shout is
  // where the tension sits.
  co_await dlgA(co, "ARIA", "WOOOOOO! I'M A PUDDLE!", ANIMATION_CHEER);
  co_await evt(co, "And here comes the thunder. It rattles the windows on all three floors. High above it, revolving slowly, someone grins.", "");
  co_await dlgA(co, PARTNER, "...", ANIMATION_HAPPY);

  // The quest is complete once the crowd has been won over. Hunt's visit comes afterward as the
  // close of the whole story, and so this epilogue, unlike the earlier ones, sets up no further
  // scene.
  co_await showQuestComplete(co);

  co_await evt(co, "It takes two ladders to get the star down for the reception.", "");
  // The poncho is the clue. Aria said they were under the seats in the first three rows, so a
  // guest wearing one must have sat there, and the player's next line works that out aloud.
  co_await evt(co, "You're picking silver paint off the canapes when you notice a guest in a flawless suit and a poncho.", "");
  co_await dlgA(co, U, "Professor Hunt! You were in the first three rows?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Before you say anything, the whole thing was my idea.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "The entire world told you to stop. You appear to have responded by hiring a crane.");
  co_await dlgA(co, PARTNER, "I did stop. It was like being a waiting room. {YOU} reminded me that I'm supposed to be me.", ANIMATION_HAPPY);
  co_await dlg(co, U, "And I'd do it again.");
  co_await dlg(co, "THOMAS", "Stirring. And did it work? The reviews will be up by now. Do look.");
  co_await evt(co, "May Gordon has been quick. 'INCLEMENT WORSENS,' says the headline. 'No relief in sight.'", "");
  co_await evt(co, "Under it, the posts are piling up, as vicious as before. Some of them have learned to spell 'abomination.'", "");
  co_await dlg(co, "THOMAS", "So. The same scorn, in greater volume. Was it worth it?");
  co_await evt(co, "You look at {CONNECTED_CHARACTER_NAME}. {CONNECTED_CHARACTER_NAME} reads one more, all the way through, and looks back at you.", "");
  co_await dlgA(co, PARTNER, "Yes. Clear skies, Professor. I can see for miles.", ANIMATION_HAPPY);
  // The count runs from the visit to Hunt's office, through the bar on the next evening and the
  // demo at dawn, to the party on the following night. Shifting any of those time markers would
  // put this line out of step.
  co_await dlgA(co, "THOMAS", "Good. That is the correct answer, and it took you only four days.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "What? You threw a magazine at me!", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I asked whether you found such a review acceptable. You were at liberty to say yes.");
  co_await dlg(co, "THOMAS", "When I was twenty-four, a critic called ~The Quiet Arithmetic~ 'two hours of a man not finding his keys.'");
  co_await dlg(co, "THOMAS", "It is now taught in thirty countries. He wrote the foreword to the anniversary edition.");
  co_await dlg(co, "THOMAS", "Anything bold will be loathed by someone. If no one is complaining, check that the microphone is on.");
  co_await dlg(co, "THOMAS", "So remain whatever it is you are, and pay no attention to criticism.");
  co_await dlg(co, "THOMAS", "Except mine. The second verse was flat. Good evening.");
  co_await evt(co, "He crinkles away through the crowd with immense dignity.", "");
  co_await dlg(co, U, "You can put the phone down now. You don't have to read them all.");
  co_await dlgA(co, PARTNER, "I know. But {YOU}, look. Between 'make it stop' and 'arrest them.' Look who it's from.", ANIMATION_SURPRISED);
  co_await evt(co, "The phone is shaking so hard that you have to hold it too. It's one small post, from Marvella.", "");
  // Marvella signs herself with the name the partner gives to fans, so the singer's idol has
  // become a fan in turn. The line needs no reply, and the story ends on it.
  co_await evt(co, "'Darlings, go and hear Inclement at once, and leave your umbrellas at home. Signed, a Puddle.'", "");
}

}  // namespace

// This is the one function here with a name that other files can use. The scenes sit in an unnamed
// namespace, which keeps their names from clashing with those in other files but also means they
// can be reached only through what is registered here.
void load() {
  // A scene added above also needs an entry in this list, since no other file can name it. Quests
  // six and eight have an outro alone, because the epilogue before each of them already does the
  // work of an intro.
  registerScenes({
      QAN_SCENE(intro_sec_diva_1),
      QAN_SCENE(outro_sec_diva_1),
      QAN_SCENE(intro_sec_diva_2),
      QAN_SCENE(outro_sec_diva_2),
      QAN_SCENE(intro_sec_diva_3),
      QAN_SCENE(outro_sec_diva_3),
      QAN_SCENE(intro_sec_diva_4),
      QAN_SCENE(outro_sec_diva_4),
      QAN_SCENE(intro_sec_diva_5),
      QAN_SCENE(outro_sec_diva_5),
      QAN_SCENE(outro_sec_diva_6),
      QAN_SCENE(intro_sec_diva_7),
      QAN_SCENE(outro_sec_diva_7),
      QAN_SCENE(outro_sec_diva_8),
  });
  runOpt();
}

}  // namespace scenes::sec_diva
