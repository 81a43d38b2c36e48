// Chapter 23. SAMANTHA wrecks a scene, HOLLY rewrites it, and ADDISON shows the player what has become of ETHAN.
// The player goes to have it out with the Circle.

#include "scenes/common.h"

namespace scenes::prim_0023_revisions {
namespace {

using namespace qan;

// Each scene is a coroutine returning Task, and co_await holds back the next statement until the
// awaited step has finished, so source order is playing order. A call made without co_await would
// not be waited for. The Context comes in by reference and a coroutine frame keeps only that
// reference, so the caller must keep the Context alive until the Task is done. dlg takes a speaker
// and a text, dlgA adds an animation constant, and evt carries narration.
Task outro_prim_0023_revisions_1(Context& co) {
  co_await evt(co, "The Screenwriter Dorm smells of fresh paint. You carry in everything Holly owns, and still have a hand free for the door.", "");
  co_await dlgA(co, U, "Welcome home, Professor! Look at that. Four walls, and the floor stays where you left it.", ANIMATION_HAPPY);
  co_await dlg(co, H, "It's unnatural. I keep leaning into turns that never come.");
  co_await evt(co, "Her room has a window seat, a reading lamp and a bed like a cloud. She presses the mattress with one finger.", "");
  co_await dlgA(co, H, "Who could suffer on this? Give it a month and I'll be writing about a dog who plays golf.", ANIMATION_ANGRY);
  co_await dlg(co, U, "There's central heating.");
  co_await dlgA(co, H, "I wrote Maria's diagnosis in mittens. You can ~hear~ the mittens.", ANIMATION_ANGRY);
  // Tildes in the text come in pairs, here around one stressed word. Elsewhere in the chapter a
  // pair wraps a complete line, for a phone message or a voice without a visible speaker. Keep the
  // pairs balanced when editing.
  co_await dlg(co, U, "And a bathtub.");
  co_await dlg(co, H, "Water on the inside. I've spent years preventing that. No, I'm leaving, and... What's that hiss?");
  co_await evt(co, "She follows it to the kitchen. Tyler is on his back under three feet of gleaming copper, tightening a valve.", "");
  co_await dlgA(co, "TYLER", "Morning, Professor! Chris sent an espresso machine. It's just a milking rig that runs backward.", ANIMATION_HAPPY);
  co_await dlgA(co, "TYLER", "Triple ristretto, half oat, half almond, pump and a half of cardamom. Did I get it right?", ANIMATION_HAPPY);
  co_await dlg(co, H, "Where's the cinnamon?");
  co_await dlg(co, "TYLER", "Under the foam. You wouldn't leave seed on top of the ground.");
  co_await evt(co, "Holly sips. She lays her cheek against the warm copper and closes her eyes.", "");
  co_await dlgA(co, U, "So, should I carry the plant back to the dock?", ANIMATION_HAPPY);
  co_await dlgA(co, H, "The dog could be a very interesting golfer.", ANIMATION_LOVE);

  // Quest completion sits inside the scene, not at its end. What comes before closes the finished
  // errand, and what follows leads into the next one. Each of the six outros awaits this exactly
  // once, and the three intros do not call it, so a new early exit or branch must still pass
  // through it once.
  co_await showQuestComplete(co);

  co_await evt(co, "Three cups later you've moved to the lounge, where Tyler is halfway through his textbook. Classes haven't started.", "");
  co_await dlgA(co, "TYLER", "I learned a trick! Say you've got two people explaining things, and it's dull as dirt. Duller. Dirt's alive.", ANIMATION_CHEER);
  co_await dlg(co, U, "Like us, right now.");
  // The loose bull is planted here for later use: during the garden shoot Holly points at Samantha
  // and calls her the bull in the room. Change the animal here and that later line loses its
  // sense.
  co_await dlg(co, "TYLER", "Right! So you put something dangerous in the room, and don't change a word. Like a loose bull.");
  co_await dlg(co, U, "And that makes people listen?");
  co_await dlgA(co, "TYLER", "Try it. I'll explain crop insurance, and you bear in mind I had a valve left over from that machine.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You had a ~what~? Which valve? Is it supposed to be ticking?", ANIMATION_SURPRISED);
  co_await dlgA(co, "TYLER", "There's no valve! But look how far forward you're sitting!", ANIMATION_CHEER);
  co_await dlg(co, H, "Very good. Threaten my machine again and you fail. How many pages have you written?");
  co_await dlgA(co, "TYLER", "I thought I'd finish all the books about it first.", ANIMATION_SAD);
  co_await dlg(co, H, "That's how people come to write the books about it. Go and make something bad. Today.");
  // The punctuation theme sets up the costumes of the next scene, where guests come as
  // parentheses, an ellipsis and a period. Those descriptions are not explained again there, so
  // the theme has to be stated before this scene ends.
  co_await dlgA(co, U, "Tomorrow. Tonight we're throwing you a dorm-warming. Writing theme! Come as your favorite punctuation!", ANIMATION_CHEER);
  co_await dlgA(co, "TYLER", "Dibs on exclamation point!", ANIMATION_CHEER);
  co_await dlg(co, H, "Nobody was going to fight you. And I'm not coming. It's a long way from this chair.");
  // The one hour is a running count. The next scene opens at ten with the hour already over, and
  // Holly answers that she has extended the deadline. Alter the length here and both of those
  // lines need another look.
  co_await dlgA(co, H, "...One hour. And only because somebody's bound to misuse a semicolon.", ANIMATION_ANGRY);
}

// The scene has two confrontations with quest completion between them: first Addison, then
// Samantha. Addison's part is linear, while Samantha's has a menu whose two branches rejoin before
// the closing lines. Nothing is stored on the way out, so later scenes cannot tell which answer
// was picked.
Task outro_prim_0023_revisions_2(Context& co) {
  co_await evt(co, "By ten the lounge is packed. Two parentheses are slow dancing, and Holly is standing on a table with a red pen.", "");
  co_await dlgA(co, H, "{YOU}! People are lining up to have their tattoos corrected! Is this what parties are?", ANIMATION_CHEER);
  co_await dlgA(co, U, "Your hour was up a while ago.", ANIMATION_HAPPY);
  co_await dlgA(co, H, "I've extended the deadline. You, sir! 'No Regrets' doesn't take an apostrophe! Hold still!", ANIMATION_HAPPY);
  co_await evt(co, "Someone touches your sleeve. It's Addison, in a plain black dress with three white buttons in a row.", "");
  // The costume carries the whole quarrel. Three buttons in a row make the ellipsis, which she
  // defines as somebody breaking off in the middle, and her exit line has her waiting for the
  // sentence to be finished. The three passages must agree, or the ending of the quarrel stops
  // making sense.
  co_await dlg(co, A, "I'm a dot-dot-dot. It's for when somebody stops talking to you in the middle. Can we go somewhere?");
  co_await dlgA(co, A, "Somewhere with a door. I've been rehearsing this for days, and there's a part where I might slam one.", ANIMATION_SAD);
  co_await dlg(co, U, "Sure. This room's empty, nobody's moved in yet.");
  co_await evt(co, "You switch on the light. On the bed, among everybody's coats, two people spring apart.", "");
  co_await dlgA(co, "DEAN", "We were l-looking for my jacket.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "You're wearing it. You're also wearing Shae's lipstick.", ANIMATION_SURPRISED);
  co_await dlgA(co, "SHAE", "It's his shade. He's my boyfriend. Light off, door shut.", ANIMATION_ANGRY);
  co_await dlgA(co, "DEAN", "I ~am~?", ANIMATION_LOVE);
  co_await evt(co, "You back out into the hallway. For a second you're both giggling, just like before. Then Addison remembers, and stops.", "");
  co_await dlgA(co, U, "Dean and Shae! Wait till Ethan hears, he bet me it'd take till...", ANIMATION_HAPPY);
  co_await dlg(co, A, "Go ahead. Call him. I'll wait.");
  co_await dlgA(co, U, "It's late.", ANIMATION_SAD);
  co_await dlgA(co, A, "When did you last talk to him? And don't round it off, I know what your collar does when you round things off.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Not since I changed agents. It's complicated.", ANIMATION_SAD);
  co_await dlgA(co, A, "He asks about you. He asks if you're ~eating~. And I have to say I don't know, because I don't!", ANIMATION_ANGRY);
  co_await dlg(co, U, "You see me every day.");
  co_await dlgA(co, A, "I see you on the call sheet. You live in a mansion you can't explain, with a woman who times my bathroom breaks.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "You found Tyler a whole life in one day, and Holly a home, and I love that. You're great with ~new~ people.", ANIMATION_SAD);
  co_await dlgA(co, A, "Some of us are just the old friends. We were here when you had one shoe.", ANIMATION_SAD);
  co_await dlgA(co, U, "Addison, if I could tell you, I would.", ANIMATION_SAD);
  co_await dlgA(co, A, "I told you the worst thing that ever happened to me.", ANIMATION_SAD);
  co_await dlgA(co, U, "I know.", ANIMATION_SAD);
  co_await dlgA(co, A, "Okay. Well. It's a nice party.", ANIMATION_SAD);
  // She leaves her coat because it lies on the bed in the room where Dean and Shae were found,
  // among everybody's coats. That earlier narration is what makes this detail follow.
  co_await evt(co, "She waits a moment longer, in case you're going to finish the sentence. Then she goes home without her coat.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "Something clicks behind you. Samantha is standing by the fire door. She has come as a period, or else just as herself.", "");
  co_await dlgA(co, "SAMANTHA", "Three minutes, and nothing was decided. Walk with me. I'm going to tell you about Walter.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'm really not in the mood.", ANIMATION_SAD);
  co_await dlgA(co, "SAMANTHA", "Walter was a basset hound. We ran together every morning. I was doing ten-minute miles, and he loved it.", ANIMATION_ANGRY);
  // The ears are mentioned before the menu on purpose of order: both branches have then heard
  // about them. At the shoot Samantha notices the large ears of the child she has scolded, and
  // that line works for either choice only because this one is outside the if.
  co_await dlgA(co, "SAMANTHA", "Then I got down to eight. He tried. He stepped on his own ears, trying.", ANIMATION_ANGRY);
  co_await dlg(co, U, "So you slowed down.");
  co_await dlgA(co, "SAMANTHA", "One day at mile two, he sat down on somebody's lawn. They had children. I kept going.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You ~kept going~?", ANIMATION_SURPRISED);
  co_await dlgA(co, "SAMANTHA", "I run a five now. Your friends have sat down, {YOU}. Find them a nice lawn.", ANIMATION_ANGRY);

  // The options are one string split by a vertical bar, and the result is compared as a zero-based
  // position. Picking the first text gives 0 and enters the if, and picking the second gives 1 and
  // falls to the else. Reordering the texts without swapping the branches would pair a choice with
  // the wrong reply. A literal bar inside an option would read as a further option.
  const int reply = co_await showTextMenu(co, "What do you say to Samantha?", "I don't leave my friends behind.|You abandoned your DOG?");
  if (reply == 0) {
    co_await dlgA(co, U, "Ethan and Addison carried me the first ten miles. If they sit down, I'm sitting down with them.", ANIMATION_ANGRY);
    co_await dlgA(co, "SAMANTHA", "And be passed by everyone you've ever beaten?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "We'll wave.", ANIMATION_ANGRY);
    co_await dlgA(co, "SAMANTHA", "That's admirable. I mean that. I don't see it often.", ANIMATION_ANGRY);
    co_await dlgA(co, "SAMANTHA", "It's also stupid, which is why I don't see it twice.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, U, "That's the worst story I've ever heard! He stepped on his ~ears~ for you!", ANIMATION_ANGRY);
    // The yard, the name Pickles and the yellow house are heard only in this branch. Later text
    // must not rely on them, since a player who took the other answer has never met them.
    co_await dlgA(co, "SAMANTHA", "He has a yard. He's gotten stout. They call him Pickles.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "How would you know? Wait. The yellow house, where you always retie your shoe. Every single morning, you--", ANIMATION_ANGRY);
    co_await dlgA(co, "SAMANTHA", "It's a bad lace. This conversation is over.", ANIMATION_ANGRY);
  }

  // Both answers come together here, so these lines refer to neither. They also set up the next
  // morning: one day for the speech is the limit that makes the spoiled takes matter.
  co_await dlgA(co, "SAMANTHA", "Tomorrow is Chris's big speech. It's the clip they'll show at the Laurelles, and we get one day.", ANIMATION_ANGRY);
  co_await dlgA(co, "SAMANTHA", "Bed. If you must lie awake feeling terrible, be done by midnight.", ANIMATION_ANGRY);
}

// This intro only sets the stage and ends on the call for places, with no menu and no quest
// completion. It puts in place what the outro uses up: the pool beside the stage, the cabinet, the
// fox, the children and the long trick. The camera does not roll until the outro begins.
Task intro_prim_0023_revisions_3(Context& co) {
  co_await evt(co, "Next morning, the mansion's garden is knee-deep in balloons. A little velvet stage has gone up beside the pool.", "");
  co_await dlg(co, U, "This is the most cheerful thing we've ever built. Are we in the right movie?");
  co_await dlg(co, H, "It's John Black's son's birthday. While a magician works, Black tells Maria about his own childhood.");
  co_await dlg(co, U, "Which was nice?");
  co_await dlg(co, H, "Which will make the audience need to lie down. I've brought my class to watch it be perfect.");
  co_await dlgA(co, "TYLER", "Sad speech, happy place! It's like salt on a watermelon, Professor!", ANIMATION_CHEER);
  // The dozen is kept through the day: twelve mouths close, twelve cannonballs go off and twelve
  // sleepers leave on the bus. A different head count means changing all four narration lines, in
  // this scene and in the outro of the following part.
  co_await evt(co, "A bus pulls up, and a dozen child actors pour out in party hats. Several are on the phone with their managers.", "");
  co_await dlgA(co, "TYLER", "Look at the little fellas! That one gave me his headshot.", ANIMATION_HAPPY);
  // The magician's name is a placeholder in braces, so the narration is worded to fit different
  // names. It also avoids he and she for this character, here and in the later scenes that use the
  // same placeholder. Keep to that when adding narration, and leave the token spelled exactly as
  // it is.
  co_await evt(co, "There's a puff of purple smoke. When it clears, {QUEST_CHAR_2_NAME} is standing a few feet to the left of it, in a cape.", "");
  co_await dlgA(co, Q2, "Behold the Astounding Fandango! I'm in Holly's class ~and~ her movie. I've been up all night with the trick.", ANIMATION_CHEER);
  co_await dlgA(co, Q3, "And I'm the assistant. I'm a fox. I go in the cabinet, and I vanish.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Isn't it usually a rabbit?");
  co_await dlg(co, Q3, "I've decided there used to be a rabbit. It's informing my whole performance.");
  // Two facts here become the reasons for the rewrite. The trick is long, so repeated takes eat
  // the day, and the children do not know its ending, which stops being true once the takes pile
  // up. The magician later says that they all know about the trapdoor.
  co_await dlgA(co, Q2, "The trick only takes a quarter of an hour. And the kids don't know how it ends, so we'll get real gasps!", ANIMATION_HAPPY);
  co_await dlg(co, U, "If we can hear them. They've found the cake.");
  co_await dlgA(co, "SAMANTHA", "CHILDREN. Eyes here. Which of you would like to have a career at ten?", ANIMATION_ANGRY);
  co_await dlgA(co, "SAMANTHA", "I know all your agents. I know the tooth fairy's agent. One more sound, and she stops coming.", ANIMATION_ANGRY);
  co_await evt(co, "Twelve mouths close. A party blower slowly rolls itself back up.", "");
  co_await dlgA(co, U, "Samantha, they're seven.", ANIMATION_SURPRISED);
  co_await dlgA(co, "SAMANTHA", "At seven I was negotiating Kipperton's allowance. Downward.", ANIMATION_ANGRY);
  co_await dlgA(co, H, "There's your bull in the room, Tyler. Take notes.", ANIMATION_SAD);
  co_await dlgA(co, "SAMANTHA", "Places! And look delighted!", ANIMATION_ANGRY);
}

// The failed shoot is told by compression. The first take is played nearly in full, the second
// breaks off early, and one narration line then jumps through takes five and twelve to twenty.
// Single quotes inside the text mark words spoken on camera, which separates the roles from the
// people playing them.
Task outro_prim_0023_revisions_3(Context& co) {
  co_await evt(co, "The camera rolls. {QUEST_CHAR_2_NAME} flings open the cabinet before two rows of rigid, grinning children.", "");
  co_await dlgA(co, Q2, "'Watch closely, boys and girls! In goes the fox!'", ANIMATION_CHEER);
  co_await dlgA(co, Q3, "'Farewell, children! Don't ask about the rabbit!'", ANIMATION_HAPPY);
  co_await evt(co, "At the back of the garden, Chris watches the stage with no expression at all. Zoe stands at his shoulder.", "");
  // This line is spoken again word for word in the pool version, where Holly insists on the same
  // words. The two literals are separate copies, so an edit to one has to be made in the other as
  // well.
  co_await dlg(co, C, "'My father could make things disappear too, Maria. The rent. The dog. One winter, my mother.'");
  co_await dlg(co, "ZOE", "'You never found out how he did it?'");
  // The story stops before its end, and the player never gets the rest. When the speech is finally
  // completed, narration reports that he reaches the end without giving the words. Finishing the
  // sentence here would spoil that.
  co_await dlg(co, C, "'Oh, I found out. I was eight years old, and I went down to the...'");
  co_await dlgA(co, "SAMANTHA", "CUT! Second row, pigtails. You scratched.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I say 'cut,' Samantha. And he was wonderful!", ANIMATION_ANGRY);
  co_await evt(co, "Take two. In goes the fox.", "");
  co_await dlg(co, C, "'My father could make things disappear too, Ma--'");
  co_await dlgA(co, "SAMANTHA", "CUT! Who hiccuped? Was that a choice?", ANIMATION_ANGRY);
  co_await evt(co, "Take five dies of a loose tooth. Take twelve, of blinking. By take twenty the ice cream has reached the lawn.", "");
  co_await dlgA(co, Q3, "'Farewell, children.' Could somebody drill a hole in this cabinet?", ANIMATION_SAD);
  // Each attempt gets shorter: the first runs to the edge of its ending, the second stops inside
  // the name Maria, and this one stops inside the second word. The shrinking text shows the wear
  // of twenty takes without playing them all.
  co_await dlgA(co, C, "'My fa--'", ANIMATION_SAD);
  co_await dlgA(co, "SAMANTHA", "CUT! You, the small one. You're clapping behind everybody else. Every take!", ANIMATION_ANGRY);
  co_await dlgA(co, "SAMANTHA", "They're all managing it! Why can't you ~keep up~? Do you want to be left here?", ANIMATION_ANGRY);
  co_await evt(co, "The small one says that he's going as fast as he can. Then his face crumples, and it spreads down the row.", "");
  co_await dlgA(co, U, "That's enough! You can throw water on me all you like. You don't talk to them that way!", ANIMATION_ANGRY);
  co_await dlgA(co, C, "Come here, partner. I clap slow too. It lasts longer that way.", ANIMATION_SAD);
  // Until this line Samantha has had ANIMATION_ANGRY on each of her lines in the chapter, even
  // when she was paying a compliment. The change to ANIMATION_SAD is therefore the visible sign
  // that she has connected the child with Walter. An earlier sad line for her would weaken it.
  co_await dlgA(co, "SAMANTHA", "He has very large ears. I hadn't noticed.", ANIMATION_SAD);
  co_await dlgA(co, "SAMANTHA", "I went too far. The take was fine. The first one was fine.", ANIMATION_SAD);
  co_await dlg(co, U, "Don't tell me. Tell them.");
  co_await dlgA(co, "SAMANTHA", "Children, the tooth fairy is not represented. I'm going for a run.", ANIMATION_SAD);
  co_await evt(co, "She sets off down the drive in her suit and heels. She has forgotten to start the stopwatch.", "");

  co_await showQuestComplete(co);

  co_await dlgA(co, Q3, "I can't get back in that box. And the ones who've stopped crying have started on my tail.", ANIMATION_SAD);
  co_await dlgA(co, Q2, "They'll never sit through it again. They all know about the trapdoor. One of them gave me notes.", ANIMATION_SAD);
  co_await dlgA(co, U, "We lose the kids at four, and we don't have one whole take of the best speech in the movie.", ANIMATION_SAD);
  co_await dlg(co, H, "Then I'll rewrite it. Give me twenty minutes and an outlet.");
  co_await dlg(co, H, "Yes, I said that voluntarily. Close your mouth. Class is in session.");
}

// A short intro without a menu that lets the student writers work out the fix. They agree to keep
// every word and move the speech, but the new place is only hinted at. The closing riddle stays
// unanswered so that the pool party can be announced in the outro.
Task intro_prim_0023_revisions_4(Context& co) {
  co_await evt(co, "Holly opens her laptop on top of the magic cabinet. Tyler and {QUEST_CHAR_2_NAME} crowd in on either side.", "");
  co_await dlg(co, H, "Pop quiz. The scene's on fire, and you can carry out one thing. What do you save?");
  co_await dlgA(co, Q2, "My trick! No. Oh, this hurts. It's the speech, isn't it? Nobody's going to be looking at the party.", ANIMATION_SAD);
  co_await dlg(co, "TYLER", "The party's only the pot it's growing in. All he needs is to watch his boy be happy.");
  co_await dlgA(co, Q2, "So we keep every word, and we just move it! Someplace where kids don't have to sit still!", ANIMATION_SURPRISED);
  co_await dlg(co, H, "Two A's. Now turn around slowly, and tell me what's been behind you all day, full of water.");
}

// The order here is the rewritten take, Holly's question, a two-way menu, a shared talk about what
// the Circle costs, quest completion, and then the message that starts the next part. Completion
// comes after the branches have rejoined, so either answer reaches it once.
Task outro_prim_0023_revisions_4(Context& co) {
  co_await evt(co, "Eighteen minutes later, {QUEST_CHAR_2_NAME} climbs onto the little stage and unfastens the cape.", "");
  co_await dlgA(co, Q2, "For my final illusion, I've made my own part vanish. The magic show is cut. It's a pool party!", ANIMATION_CHEER);
  co_await dlgA(co, "TYLER", "Kids, your direction is 'run around and holler.' There's no wrong way!", ANIMATION_CHEER);
  co_await evt(co, "Twelve cannonballs go off at once. You roll the camera on Chris, alone in a dark suit at the edge of all that joy.", "");
  co_await dlg(co, H, "Same words, Chris. Say them while the boy's underwater, and don't breathe until he comes up.");
  co_await dlg(co, C, "'My father could make things disappear too, Maria. The rent. The dog. One winter, my mother.'");
  // The late clap pays off two earlier lines: Samantha's complaint that the small one claps behind
  // the others, and Chris's remark that he claps slow too. What ruined a take before is now part
  // of the one that works.
  co_await evt(co, "He gets all the way to the end. The boom operator is weeping. In the shallow end, the small one claps, late.", "");
  co_await dlgA(co, U, "Cut. Holly, that's better than what we had.", ANIMATION_HAPPY);
  co_await dlg(co, H, "I know. Don't let it confuse you. Sometimes a car crash fixes the radio.");
  co_await dlgA(co, H, "She'll be back tomorrow, and I haven't got a swimming pool for every scene.", ANIMATION_ANGRY);
  co_await dlgA(co, H, "How much of our movie are you planning to let that woman ruin?", ANIMATION_ANGRY);

  // The answer lives in a local that is read once, so it changes the next few lines and nothing
  // further. For example, choosing that she has to go returns 1 and plays the else, yet in the
  // next part the player demands her removal after either answer. That demand has to stand on
  // Ethan's losses, not on this choice.
  const int stand = co_await showTextMenu(co, "What about Samantha?", "She's a necessary evil.|She has to go.");
  if (stand == 0) {
    co_await dlgA(co, U, "I didn't pick her. She came with the cameras and the house. If I want the Circle, I get Samantha.", ANIMATION_SAD);
    co_await dlg(co, H, "'Necessary evil.' People always lean so hard on the first word.");
    co_await dlgA(co, U, "You wanted me to join! You picked the lock!", ANIMATION_ANGRY);
    co_await dlgA(co, H, "I did. I wanted my script filmed, so I held the door and shoved you through it. That part's my fault.", ANIMATION_SAD);
    co_await dlgA(co, H, "Six years I told powerful people no. Then I found a way to have somebody else say yes for me.", ANIMATION_SAD);
    co_await dlg(co, U, "Saying no cost you a boat.");
    co_await dlg(co, H, "That's how I knew it was a principle. The free ones are just opinions. Stand up for one sometime.");
  } else {
    co_await dlgA(co, U, "None of it. I'll go to the Circle and tell them to take her back.", ANIMATION_ANGRY);
    co_await dlg(co, H, "And they'll send another. This one at least went off to feel bad. They'll have fixed that in the new model.");
    co_await dlgA(co, U, "There's someone ~worse~? Of course there is. She must have had a mentor.", ANIMATION_SAD);
  }

  // Shared text starts again here and says they without naming anyone. It works because each
  // branch has just named the Circle in its opening line. Drop the name from either one and this
  // reference hangs loose for that path.
  co_await dlg(co, H, "Look at what they've given you. A mansion. A ship. Their presents are always easy to see.");
  co_await dlg(co, U, "And they've never sent a bill.");
  co_await dlg(co, H, "Haven't they? Who used to stand there, eating a tenth of your lunch?");
  co_await dlgA(co, U, "That's low.", ANIMATION_SAD);
  co_await dlg(co, H, "It's accurate. They bill you in whatever you've got. I'm short on friends, so with me it's the work.");
  co_await dlgA(co, H, "First my ending, now my magician. Both times I said, 'Well, it's better.' One day it won't be, and I'll say it anyway.", ANIMATION_SAD);
  co_await dlgA(co, U, "You do have friends, you know. But I'll add up my side.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await evt(co, "The bus leaves with twelve damp, sleeping professionals. You walk down the drive with the writers.", "");
  co_await dlgA(co, "TYLER", "Thanks for today, Professor. Something I thought of got ~filmed~. I'm going to need two pages tonight.", ANIMATION_HAPPY);
  co_await dlg(co, H, "You earned it. If you hug me, I'll change the grade. Whose pocket is buzzing?");
  // The message is narration, so its signature has to be part of the text. The reply that follows
  // remarks that it has no hearts in it, which holds only while this literal contains none. The
  // plea about having liked her connects back to the quarrel in the hallway.
  co_await evt(co, "~EMERGENCY. 418 Culvert Street, behind the tire place. Come right now. If you ever liked me at all. Addison~", "");
  co_await dlgA(co, U, "It's Addison, and there's not one heart in it. She puts hearts on her ~grocery lists~.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "If Samantha asks, I'm off the schedule!", ANIMATION_ANGRY);
  co_await evt(co, "You run. It's maddening how good you've gotten at it.", "");
}

// This part is linear, with quest completion as the hinge. Before it the player learns what Ethan
// has lost, and after it the secret is told and the decision to face the Circle is made. The order
// matters, since the confession answers the accusation Addison makes in the first half.
Task outro_prim_0023_revisions_5(Context& co) {
  co_await evt(co, "The address is a rented garage. Inside, an unshaven man in sweatpants lies on the concrete, squeaking a rubber pork chop.", "");
  co_await dlgA(co, U, "Excuse me, sir, I'm looking for my friend. Upset, very well dressed... ~Ethan?~", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "{YOU}! You can't be here! I mean, what a treat. You've caught me between meetings.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Meet Pumpernickel. Huge upside. We're updating his headshots.", ANIMATION_HAPPY);
  co_await evt(co, "A corgi puppy in a bow tie sits on a bedsheet. Ethan raises the camera, and the puppy turns to face the wall.", "");
  co_await dlgA(co, E, "Three hours. I have eight hundred pictures of that end.", ANIMATION_SAD);
  co_await dlgA(co, U, "Addison said there was an emergency.", ANIMATION_SURPRISED);
  co_await evt(co, "Addison steps out from behind the bedsheet, holding a reflector made of a pizza box.", "");
  co_await dlgA(co, A, "He's wearing ~drawstrings~, {YOU}. In the daytime. I'd have called an ambulance if I thought they'd understand.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "It's a slow quarter.", ANIMATION_SAD);
  // One phone call per client is the clue that Kip explains in the last scene, when he boasts of
  // twenty calls. Here the cause is still unknown to all three, so nobody should name him yet.
  co_await dlgA(co, A, "He's lost every client with thumbs, except me and Lisa. They each got one phone call, and they dropped him.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "All of them? How could anyone do that to him?", ANIMATION_ANGRY);
  co_await dlgA(co, A, "I don't know. You went first.", ANIMATION_SAD);
  co_await dlgA(co, E, "Leave it, Addison. It wasn't like that.", ANIMATION_SAD);
  co_await dlgA(co, U, "Ethan, I didn't see your car outside.", ANIMATION_SAD);
  co_await dlgA(co, E, "She's with a nice family. I have an interview Monday, actually. The firm's very big in outdoor seating.", ANIMATION_SAD);
  co_await dlgA(co, U, "Not patio furniture.", ANIMATION_SURPRISED);
  co_await evt(co, "He shrugs, and tries for the old smile. It gets about ten percent of the way.", "");
  co_await dlgA(co, E, "I hear the dailies are terrific. So it was a good deal. I keep going over it, and it was a good deal.", ANIMATION_SAD);
  co_await dlgA(co, E, "Are you eating?", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await dlgA(co, E, "You should go. If Samantha hears you were here, it'll come out of your movie.", ANIMATION_SAD);
  co_await dlgA(co, U, "Let it. They showed me a shortcut, and I never asked whose yard it went through.", ANIMATION_SAD);
  co_await dlg(co, U, "Addison, sit down. There's a secret society called the Silver Circle, and I'm in it.");
  co_await dlgA(co, E, "We took an oath! They'll... Oh, what are they going to do, take the dog? Start with the riddles.", ANIMATION_SAD);
  co_await evt(co, "You tell her all of it: the coals, the mansion, the two low stools. Pumpernickel falls asleep on her foot.", "");
  co_await dlgA(co, A, "So you didn't stop liking us. You just joined a ~cult~. That's such a relief!", ANIMATION_CHEER);
  co_await dlgA(co, U, "I should have told you the first night. I'm so sorry.", ANIMATION_SAD);
  co_await dlgA(co, A, "You should have, and I'm going to be furious for a week, and I'm going to do it right next to you.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm going over there tonight. They give Ethan back his clients and get rid of Samantha, or I quit.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "People don't quit, {YOU}. Remember Dashiell Frome? Three hit movies in a row?", ANIMATION_SAD);
  co_await dlg(co, U, "No.");
  co_await dlgA(co, E, "He quit. Your calls stop going through. Your credits get misspelled. As your former agent, I'm begging you not to.", ANIMATION_SAD);
  // The cut is the agent's tenth, which Holly has already described as a tenth of the player's
  // lunch, and Ethan's smile gets ten percent of the way. The bar stays unopened at the end of
  // this chapter, so later lines here must not show it eaten.
  co_await dlg(co, U, "See this granola bar? I've been carrying it since you left. I'm not opening it until you can take your cut.");
  co_await dlgA(co, U, "And I'm getting really hungry.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "Go get them. Wait, your collar. There. ~Now~ go get them.", ANIMATION_CHEER);
}

// The intro brings the player as far as the argument in the hall and stops before anyone touches
// anyone. It mentions the tapestries and the guarded door early, because the outro needs one for
// Kip to fall through and the other for the final voice to come from.
Task intro_prim_0023_revisions_6(Context& co) {
  co_await evt(co, "At the Circle's headquarters, light shows under a door at the end of a long hall. Kip steps out from between two tapestries.", "");
  co_await dlgA(co, "KIP", "Not another step. The leadership is in session, and you are covered in ~dog~.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Good, they're all in one place. Move, Kip.", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "One does not drop in on the leadership. I have guarded that door for a decade and never seen the other side of it!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'll tell you what it's like.", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "You will turn around and go home to the bed we lent you, or I shall become unpleasant.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I walked over fire to get in here. I can walk over you.", ANIMATION_ANGRY);
}

// All three answers to the flick on the nose lead to the same completion and the same closing
// reveal. The opening lines must come first, because the calm answer repeats Kip's umbrella stand,
// his boop and his twenty calls, and also has him put back the glove he takes off here.
Task outro_prim_0023_revisions_6(Context& co) {
  co_await evt(co, "Kip strolls up until you can smell the conditioner. He removes one glove, a finger at a time.", "");
  co_await dlgA(co, "KIP", "You seem confused about what a mentor is. I acquired you. You are practically mine, like the umbrella stand.", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "I made twenty telephone calls, and your Mr. Dresner ceased to exist. Imagine twenty-one. Boop.", ANIMATION_HAPPY);
  co_await evt(co, "He flicks you on the nose.", "");

  // Three options give positions 0, 1 and 2. The first two are tested by name, and the slap is the
  // final else, so a fourth option would also land there unless it got its own test. The bracketed
  // prefix belongs to the third option's text. This function neither checks nor deducts anything
  // for it and looks only at the returned position.
  const int answer = co_await showPremiumTextMenu(co, "Kip just flicked your nose.", "Keep your composure.|Insult him.|[rings:15]Slap him.");
  if (answer == 0) {
    co_await dlg(co, U, "Umbrella stand. Boop. Twenty calls. I want to be sure I have it all.");
    co_await dlg(co, U, "I've saved every insult since the day we met, Kip. Members aren't allowed to give them back.");
    co_await dlgA(co, U, "So you'd better hope I stay a member.", ANIMATION_HAPPY);
    co_await evt(co, "You smile pleasantly. Kip puts his glove back on, and gets two fingers in the same hole.", "");
  } else if (answer == 1) {
    co_await dlg(co, U, "Huh. I've never been this close. It's clever, how you comb it over the thin spot.");
    co_await dlgA(co, "KIP", "There is no thin spot. This hair has been in my family for generations.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "That explains the wear. Don't worry, it only shows from above. And behind. Is Samantha taller than you?", ANIMATION_HAPPY);
    co_await dlgA(co, "KIP", "A transparent ploy. I shall not give it a moment's thought. Which side?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "It sort of moves around.");
    co_await evt(co, "Kip backs up to a suit of armor and revolves slowly, trying to see the top of his own head in the breastplate.", "");
  } else {
    co_await evt(co, "~SMACK.~ The echo goes all the way down the hall and comes back for another look.", "");
    co_await dlgA(co, "KIP", "You ~struck~ me! On the ~face~! I ~use~ that!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "That's for Ethan. Addison's is still in the other hand.", ANIMATION_ANGRY);
    co_await dlgA(co, "KIP", "I warn you, I boxed at school! I had a boy who did it for me, and I ~watched closely~!", ANIMATION_ANGRY);
    co_await evt(co, "He winds up and swings. After all those mornings with Samantha, you have time to step aside and check your laces.", "");
    // The fall through the tapestry happens only on this path. That is why the shared ending
    // describes just the color of Kip's face: he may be standing with a glove half on, turning
    // before a breastplate, or stuck in the cloth.
    co_await evt(co, "Kip spins twice, grabs at the wall and goes through the family tapestry with a long, expensive ~rrrrip~.", "");
    co_await dlgA(co, "KIP", "Five centuries! The moths didn't dare! Oh, Great-Grandmama, I've gone through your horse!", ANIMATION_SAD);
    co_await evt(co, "His head is sticking out of the hole, just where the horse's tail used to be.", "");
    co_await dlgA(co, U, "Hold that. Chin up a little. This is going on Gawp.", ANIMATION_HAPPY);
    co_await evt(co, "~Click.~ It's the best shot you've ever composed.", "");
    co_await dlgA(co, "KIP", "At least tell me how my hair looks!", ANIMATION_SAD);
  }

  co_await showQuestComplete(co);

  // The unseen speaker is written as narration between tildes, not as dialogue, which keeps the
  // player from being given a name before the Benefactor names himself. Moving these lines to dlg
  // would require a speaker and give that away.
  co_await evt(co, "~That will do.~", "");
  co_await evt(co, "The voice comes from the end of the hall. It isn't loud, and has never needed to be. Kip turns the color of candle wax.", "");
  co_await dlgA(co, U, "Who's there? Do I know you?", ANIMATION_SURPRISED);
  co_await evt(co, "~No. But I know you, {YOU}. I have followed your education with great interest. I have, after all, been paying for it.~", "");
  co_await dlgA(co, U, "The letters. The silver wax. You ~run~ this place?", ANIMATION_SURPRISED);
  co_await evt(co, "~Do come in, and close the door behind you. It is high time you met your Benefactor.~", "");
  // The last two lines leave the story and address the player as a teaser. They close the final
  // scene of the chapter, so further story lines belong above them.
  co_await evt(co, "Who chose you, and what does he want in return? The mystery that began with your very first letter is about to be unsealed!", "");
  co_await evt(co, "Keep playing to open the door!", "");
}

}  // namespace

// The scene functions sit in an unnamed namespace and cannot be called by name from other source
// files. load is the one function here with external linkage, and it hands them out through the
// table. It is an ordinary function, not a coroutine, and awaits nothing itself.
void load() {
  // The entries follow story order. Parts 1, 2 and 5 have an outro alone, while 3, 4 and 6 have an
  // intro followed by an outro, which makes nine. A new scene function needs its own entry, since
  // nothing else in this namespace refers to them.
  const SceneTable table = {
      QAN_SCENE(outro_prim_0023_revisions_1),
      QAN_SCENE(outro_prim_0023_revisions_2),
      QAN_SCENE(intro_prim_0023_revisions_3),
      QAN_SCENE(outro_prim_0023_revisions_3),
      QAN_SCENE(intro_prim_0023_revisions_4),
      QAN_SCENE(outro_prim_0023_revisions_4),
      QAN_SCENE(outro_prim_0023_revisions_5),
      QAN_SCENE(intro_prim_0023_revisions_6),
      QAN_SCENE(outro_prim_0023_revisions_6),
  };
  // Registration comes before the run, and both calls receive the same table, so the set that is
  // run is the set that was registered.
  registerScenes(table);
  // The whole table is passed, not a single scene, so load itself does not decide which of the
  // nine entries plays.
  runScene(table);
}

}  // namespace scenes::prim_0023_revisions
