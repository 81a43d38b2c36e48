// HARRISON, ranked ninety-seventh most attractive, goes after number one at a pool party and runs into KENDRA instead.

#include "scenes/common.h"

namespace scenes::sec_harrison {
namespace {

using namespace qan;

// The pool scene tests this id twice, once at Victoria's raft and again inside the Chris branch,
// so one shared constant keeps both tests on the same quest. The id is plain text passed to
// tutorialIsQuestFinished: a mistyped one still compiles, and the compiler gives no warning.
constexpr const char* VICTORIA_FIRST_DATE = "date_0007_blind_6";
// Tested once, to choose between the two endings of the chicken fight. The case where both dates
// are finished needs no id of its own, because the Victoria test is nested inside this one.
constexpr const char* CHRIS_FIRST_DATE = "date_0003_vegas_6";

// Runs as a coroutine: each line is awaited, so the statements play strictly in the order written,
// and locals such as a menu answer survive the waits between them. The Context is held by
// reference, so it has to outlive the whole scene. The two menus change a few lines of talk and
// nothing else, since their answers stay in locals.
Task outro_sec_harrison_1(Context& co) {
  co_await evt(co, "You look up from your lecture notes to find that your water bottle has grown a tiny paper umbrella.", "");
  co_await dlg(co, "THOMAS", "The uninvited guest is the cheapest device in drama. He arrives, he is loud, and the plot is ruined.");
  co_await evt(co, "A wedge of pineapple slides onto the rim. Someone has crept into the seat behind you.", "");
  co_await dlgA(co, "HARRISON", "Don't turn around. Act educated.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Harrison? You don't take this class.", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "We shall spend the next two hours on how to get rid of him. Why can I smell coconut?", ANIMATION_ANGRY);
  co_await dlgA(co, "HARRISON", "Today! One pool! The hundred most attractive people alive, as ranked by ~Smolder~ magazine! And you're coming!", ANIMATION_CHEER);
  co_await dlg(co, U, "That was a very loud whisper. You made the list? What number?");
  co_await dlg(co, "HARRISON", "Numbers, numbers. Who can say what they mean? Ninety-seven.");

  // The options are one string split at the vertical bar, and the result is the zero-based
  // position of the pick: "Congratulations!" gives 0 and "Only ninety-seventh?" gives 1. A bar
  // inside an option's wording would therefore read as one more option.
  const int reaction = co_await showTextMenu(co, "Ninety-seventh out of a hundred.", "Congratulations!|Only ninety-seventh?");
  if (reaction == 0) {
    co_await dlgA(co, U, "Out of everyone on the planet? That's wonderful!", ANIMATION_HAPPY);
    // Both branches have to bring up the weatherman one place above Harrison, because the shared
    // line after them says he will "stand next to him" and names nobody. The running joke also
    // continues from here through the pool scene to the last outro.
    co_await dlgA(co, "HARRISON", "It's a snub! Ninety-six is a ~weatherman~, {YOU}. He's only ever been seen from the side!", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, U, "That's an outrage. Did they even see the hair?", ANIMATION_ANGRY);
    co_await dlgA(co, "HARRISON", "THANK you! I mailed them some! And they put me one below a ~weatherman~!", ANIMATION_ANGRY);
  }

  co_await dlg(co, "HARRISON", "But I shall attend, and be gracious, and stand next to him until people see the mistake.");
  co_await dlgA(co, U, "I'm not on the list at all. I doubt they'll let me past the mailbox.", ANIMATION_SAD);
  co_await dlgA(co, "HARRISON", "Did we or did we not swear an oath of friendship? You're my sworn best friend! There were gestures!", ANIMATION_SURPRISED);
  co_await dlg(co, "HARRISON", "Where I go, you go. I told the magazine we're a set, like earrings.");
  co_await dlgA(co, "HARRISON", "Also, I've already had your towel monogrammed.", ANIMATION_HAPPY);

  // Completion is shown partway through, once the player has been talked into the party, and the
  // scene then carries on with the lead-in to the shopping trip. The other outros have the same
  // shape: the call sits outside the branches, so it runs exactly once whatever was picked or
  // already finished.
  co_await showQuestComplete(co);

  co_await dlg(co, "HARRISON", "First, a new swimsuit. I haven't seen your old one, but I have a feeling about it.");

  // Either answer ends with the two of them leaving, 0 during the lecture and 1 after it. The next
  // scene opens outside the shop and does not say which happened, so it follows from both and the
  // answer need not be kept.
  const int departure = co_await showTextMenu(co, "When do you leave?", "Right now. Stay low.|After class.");
  if (departure == 0) {
    co_await dlgA(co, "HARRISON", "Truancy! Oh, they grow up so fast. Follow my flip-flops.", ANIMATION_CHEER);
    co_await evt(co, "You crawl up the aisle while Hunt faces the board. All he'll find is a small umbrella, taking your place.", "");
  } else {
    co_await dlgA(co, "HARRISON", "After? But the ice sculptures are melting ~now~! Mine has a very delicate nose!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "I don't skip class. Not even for your nose.");
    co_await dlg(co, "HARRISON", "A personal code, inconvenient to everyone. I have to respect that.");
    co_await dlgA(co, "HARRISON", "But we go the second he stops talking. I'll be under this desk, inflating something.", ANIMATION_HAPPY);
  }
}

// Plants three things that later scenes collect: the second pair of sunglasses, handed over in the
// sixth outro, and Rule 12 and the single touch of the radio, both turned around in the last one.
// Changing them here means changing them there. Like the other intros, it has no menu and does not
// show the quest as complete.
Task intro_sec_harrison_2(Context& co) {
  co_await evt(co, "You step out of the shop in a brand-new swimsuit. Harrison lowers his sunglasses, revealing smaller sunglasses.", "");
  co_await dlg(co, U, "Be honest. Is it too much?");
  co_await dlgA(co, "HARRISON", "If the judges see you in that, I'm ninety-eight.", ANIMATION_GUYFLIRT);
  co_await evt(co, "He vaults the door of a long white convertible, purring at the curb like a very rich cat.", "");
  co_await dlgA(co, U, "Oh, that's gorgeous. Can I drive?", ANIMATION_LOVE);
  // The rule numbers are fixed once spoken, because later scenes refer back to them. Rule 12
  // returns when he throws over the keys, and Rule 2, first quoted in the fourth outro, returns in
  // the sixth. The numbers in use are 2, 12, 19, 21, 33 and 95, so a new rule needs a different
  // one.
  co_await dlg(co, "HARRISON", "Rule 12! Share your fries, share your fortune, but nobody else drives the car.");
  co_await dlgA(co, U, "What happened to sworn best friend?", ANIMATION_SAD);
  co_await dlgA(co, "HARRISON", "That's why you get to touch the radio. Once. Choose wisely.", ANIMATION_HAPPY);
}

// Shared ending for two of the three answers about romance. It opens with "Anyway" so that it can
// turn away from either lead-in, the condolences or the talk of friends, without mentioning what
// was said. Keep it neutral in that way, or one of the two callers will stop making sense.
Task promiseAnAmazingParty(Context& co) {
  co_await dlgA(co, "HARRISON", "Anyway, this party will be so amazing that you'll still be bragging about it in the retirement home.", ANIMATION_CHEER);
}

// The long drive gives the story its premise: Harrison is bored because he can predict everyone,
// and he picks number one as a target he might miss. Later scenes lean on both halves of that, so
// the talk after the menu is shared and every player hears it.
Task outro_sec_harrison_2(Context& co) {
  co_await evt(co, "The convertible winds up into the hills. The wind goes through your hair and respectfully around his.", "");
  co_await dlg(co, "HARRISON", "A word of warning. With that many cheekbones in one yard, you'll want to look at the ground now and then.");
  co_await dlg(co, U, "I'll pace myself.");
  co_await dlg(co, "HARRISON", "Good. Now, as your ringmaster, I need to know what sort of act I'm introducing.");
  co_await dlgA(co, "HARRISON", "Are we hoping to ~meet~ somebody tonight?", ANIMATION_GUYFLIRT);

  const int intentions = co_await showTextMenu(co, "Are you looking for romance?", "I'm always on the prowl.|I'm already seeing someone.|I just want to make friends.");
  if (intentions == 0) {
    co_await dlgA(co, "HARRISON", "Rule 19! Stay hungry. Name me one song about being full.", ANIMATION_CHEER);
    // This branch skips the shared party line, because its talk of the guest list already does the
    // job of promising a spectacular evening. The other two answers have no such line and call the
    // helper for it.
    co_await dlgA(co, "HARRISON", "And what a guest list! Number forty-four isn't allowed on billboards anymore. There were pileups.", ANIMATION_HAPPY);
  } else if (intentions == 1) {
    co_await dlgA(co, "HARRISON", "My condolences to you both. Rule 33: never settle. It's what old houses do, right before the cracks.", ANIMATION_SAD);
    co_await promiseAnAmazingParty(co);
  } else {
    co_await dlg(co, "HARRISON", "Friends! Well, it can't hurt to have gorgeous ones. They're just like the regular kind, but you get a table.");
    co_await promiseAnAmazingParty(co);
  }

  co_await dlg(co, U, "And what about you?");
  co_await evt(co, "He tosses you his phone. You flick through the contacts until your thumb gets tired. You're still in the A's.", "");
  // The total is used again. 812 here plus Junie Solano's napkin makes the 813 he quotes in the
  // sixth outro, so the two lines must change together. The pair from the red light are already
  // counted in the 812.
  co_await dlgA(co, "HARRISON", "Eight hundred and twelve numbers. I got two of them at that last red light.", ANIMATION_SAD);
  co_await dlg(co, U, "You say it like a diagnosis.");
  co_await dlgA(co, "HARRISON", "It's too ~easy~, {YOU}! I know what I'll say, I know what she'll say. Last month I got one in my sleep.", ANIMATION_SAD);
  co_await dlg(co, "HARRISON", "A great athlete needs a mountain. So, ladies and gentlemen, for one night only, without a net...");
  co_await dlgA(co, "HARRISON", "Number ninety-seven will land a date with number ONE!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Junie Solano? The singer? She sold out a stadium by clearing her throat!", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "She's turned down two princes and an astronaut. He was calling from space.", ANIMATION_LOVE);
  co_await dlgA(co, "HARRISON", "I might actually fail! Feel my palm. It's nearly damp!", ANIMATION_HAPPY);
  co_await evt(co, "You crest the last hill. Below lies a white estate with so many fountains that it has its own rainbow.", "");
  co_await dlgA(co, "HARRISON", "Base camp.", ANIMATION_HAPPY);

  // Completion falls on the arrival, where the drive ends. The valet and the marble steps come
  // afterward to carry the pair to the door, so that the next intro can begin inside the hallway
  // without explaining how they got there.
  co_await showQuestComplete(co);

  co_await evt(co, "A valet reaches for the keys. Harrison shifts into neutral, and the young man is permitted to push.", "");
  co_await dlgA(co, U, "Is this one house? I can see two different kinds of weather on it.", ANIMATION_SURPRISED);
  co_await evt(co, "You climb the marble steps of the mansion. Somewhere far beyond it, there's a splash.", "");
  co_await dlgA(co, "HARRISON", "They've started without us, the poor things. To the pool!", ANIMATION_CHEER);
}

Task intro_sec_harrison_3(Context& co) {
  co_await evt(co, "A butler leads you down a gilded hallway until he tires, and hands you on to a fresh butler.", "");
  co_await dlgA(co, "HARRISON", "Hallowed ground! Duke Ferraday got married on that staircase. And divorced on the landing.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Why is there a rope around that dent?");
  co_await dlg(co, "HARRISON", "Dame Verity Thrale threw a Laurelle at it. She had others.");
  co_await evt(co, "You pass a ballroom, a smaller ballroom for weekdays, and a closet with a brass plaque.", "");
  co_await dlg(co, U, "'Nico Larkspur was lost here for three days.'");
  co_await dlgA(co, "HARRISON", "Came out with that pale, haunted look and never stopped working.", ANIMATION_HAPPY);
  co_await evt(co, "The last butler throws open the doors. Around a vast blue pool, everybody is standing in good light.", "");
  // The count includes Harrison himself: 100 on the list less the absent number fourteen leaves
  // 99. Any further absentee mentioned in these scenes would make this line wrong.
  co_await dlgA(co, "HARRISON", "Ninety-nine of the hundred, in the flesh! Only number fourteen stayed home.", ANIMATION_CHEER);
  co_await dlg(co, U, "Who'd turn this down?");
  co_await dlg(co, "HARRISON", "Your professor. He sends the invitation back every year with the grammar corrected.");
  co_await dlgA(co, U, "~Hunt~ is fourteen? I have to sit in front of that man and know this?", ANIMATION_SURPRISED);
  // The gap is worked out from the two ranks, 97 - 14 = 83. If either rank changes, this figure
  // has to follow.
  co_await dlgA(co, "HARRISON", "Eighty-three places above me, for frowning. Come on, I need to get wet.", ANIMATION_ANGRY);
}

// Harrison's reaction to learning of a romance, used for Victoria or for Chris. The reply says
// only "We've been out" and names nobody, which lets it follow either kiss. The callers are
// arranged so that it plays at most once in a run.
Task shakeThePlayersHand(Context& co) {
  co_await dlgA(co, U, "We've been out. I didn't think it was worth a bulletin.", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "Give me your hand. I want to shake it, and then I want to have a cast made.", ANIMATION_CHEER);
}

// Two finished dates give four versions of this scene. With neither, both encounters stay
// friendly. With Victoria alone, the handshake follows her kiss. With Chris alone, it follows his.
// With both, it comes after Victoria, and the second discovery gets an outburst of its own
// instead. The slides, the opening of the chicken fight and everything from the completion call
// onward are common to all four.
Task outro_sec_harrison_3(Context& co) {
  co_await dlgA(co, "HARRISON", "Beautiful people! You may stop holding your stomachs in! Harrison and {YOU} have ARRIVED!", ANIMATION_CHEER);
  co_await evt(co, "The whole pool cheers. The weatherman waves warmly. He seems really nice.", "");
  co_await dlgA(co, "HARRISON", "Look at him, gloating. I need to beat somebody at something. Water slides, you and me, go!", ANIMATION_ANGRY);
  co_await evt(co, "You shoot down the twin slides and hit the water a full length ahead.", "");
  co_await dlgA(co, U, "Yes! Unranked, and undefeated!", ANIMATION_CHEER);
  co_await dlg(co, "HARRISON", "I slowed down for a photographer. Loser buys the free drinks.");
  co_await evt(co, "You paddle to the floating bar, where Victoria is reclining on a raft, perfectly dry.", "");

  // This asks about quest progress and not about what was said in the car. A player who claimed to
  // want only friends still gets the kiss if this date is finished, and Harrison's complaint about
  // giving tips in the car suits any of the three answers.
  if (tutorialIsQuestFinished(VICTORIA_FIRST_DATE)) {
    co_await dlgA(co, U, "To Victoria. Wherever they ranked you, they can't count.", ANIMATION_HAPPY);
    // Her rank of second and the third place given to Chris below are what make "two and three"
    // and "in order" work when both dates are finished. Junie Solano holds first, so these three
    // ranks belong together.
    co_await dlg(co, "VICTORIA", "Second. But that was nicely put. I drift out of range in five seconds, so hold still.");
    co_await evt(co, "She hooks a finger under your chin and kisses you for six. Harrison's drink pours slowly into the pool.", "");
    co_await dlgA(co, "HARRISON", "You're dating ~Victoria~? I was giving you tips in the car!", ANIMATION_SURPRISED);
    co_await shakeThePlayersHand(co);
  } else {
    co_await dlg(co, "VICTORIA", "I saw that landing, {YOU}. Will you be on next year's list? It could use somebody who splashes.");
    co_await dlgA(co, U, "Only if they go up to five thousand.", ANIMATION_HAPPY);
    co_await dlgA(co, "HARRISON", "It's a matter of time! I've already picked out your spot. There's a weatherman in it.", ANIMATION_HAPPY);
  }

  co_await evt(co, "A chicken fight breaks out in the shallow end, and you're both drafted. Chris Winters is already in the thick of it.", "");

  // The second, independent test. It runs whichever way the Victoria test went, so the lines on
  // both sides must make sense after a kiss at the raft and after plain small talk there.
  if (tutorialIsQuestFinished(CHRIS_FIRST_DATE)) {
    co_await evt(co, "Chris hoists you onto his shoulders. Harrison wades out to meet you, mounted on a soccer star.", "");
    co_await dlgA(co, "HARRISON", "Tremble, sworn friend! The oath says nothing about pool noodles!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Harrison, look! They're doing a recount!", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Tipped him over with one finger! That's my date, everybody. Come on down here a second.", ANIMATION_LOVE);
    co_await evt(co, "You slide into his arms, and he kisses you. Harrison surfaces just in time to see it.", "");

    // Victoria is tested again because Harrison may already have had his surprise. If she was
    // finished, he has shaken hands once, and a repeat would sound as if he had forgotten it, so
    // he loses his temper at the pattern instead. If she was not, this is his first discovery and
    // gets the ordinary reaction.
    if (tutorialIsQuestFinished(VICTORIA_FIRST_DATE)) {
      co_await dlgA(co, "HARRISON", "No. NO. Victoria ~and~ Chris Winters? That's two and three! You're going through them in ~order~!", ANIMATION_ANGRY);
      co_await dlgA(co, U, "I never kiss and tell.", ANIMATION_HAPPY);
      co_await dlgA(co, "HARRISON", "That's Rule 21! That's mine! I've just never had the strength to use it!", ANIMATION_SURPRISED);
      co_await dlg(co, "HARRISON", "That does it. I've been coasting. As of this moment, I am raising my game.");
    } else {
      co_await evt(co, "He hooks you with a pool noodle and reels you in for questioning.", "");
      co_await dlgA(co, "HARRISON", "You're dating Chris Winters? Number ~three~? And you let me talk the whole way here?", ANIMATION_SURPRISED);
      // Reached only with Chris finished and Victoria not, while the other call needs Victoria
      // finished. The two calls therefore exclude each other, as long as the quest's state does
      // not change during the scene.
      co_await shakeThePlayersHand(co);
    }
  } else {
    co_await dlgA(co, C, "Now, hang on, we only went under because you tickled. Back home that'd get you thrown out of the pond.", ANIMATION_SAD);
    co_await dlgA(co, U, "I've seen you fight a helicopter, Chris. Should it have tried your armpit?", ANIMATION_HAPPY);
  }

  // Everything from here on is common to all four versions, so it must not refer to either kiss.
  // Chris asks for a photograph and Harrison boasts of his phone numbers in words that fit a date
  // and a friend equally well.
  co_await showQuestComplete(co);

  co_await dlgA(co, C, "{YOU}, would you get a picture of me and the fellas? My mom likes to see I'm making friends.", ANIMATION_HAPPY);
  co_await evt(co, "The fellas are Duke Ferraday, Nico Larkspur, a quarterback and a crown prince. Your camera can't decide whom to focus on.", "");
  co_await dlgA(co, "HARRISON", "There you are! While you were doing portraits, I took a warm-up lap.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Why is there writing all over your arms?");
  // Ranks must not clash between scenes. Those given to somebody are 1, 2, 3, 14, 25, 38, 44, 61,
  // 70, 96 and 97, with 25 shared by a duo. These arm numbers are also kept out of his running
  // total, which is why the later 813 is quoted as "not counting the arms".
  co_await dlg(co, "HARRISON", "Phone numbers! Sixty-one, thirty-eight, and both halves of twenty-five. They're a folk duo.");
  co_await dlgA(co, "HARRISON", "The left arm's all for you. I described you, and a line formed.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That's thoughtful. Who's this on the elbow, with the little sun?", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "The weatherman. He'd like to take us both sailing. The man is relentless.", ANIMATION_ANGRY);
  co_await dlg(co, "HARRISON", "But enough foothills! Where's my mountain?");
  co_await evt(co, "Across the lawn, a ring of journalists surrounds a ring of bodyguards. In the middle you can just see a hat.", "");
  co_await dlgA(co, "HARRISON", "Junie Solano. Even the hat's out of my league.", ANIMATION_LOVE);
  co_await dlg(co, U, "That's two solid walls of people. How do you get through?");
  // This boast sets up the collision in the next scene and is answered twice later on: he walks
  // back to Kendra "looking carefully where he's going", and he thanks his luck for not having
  // watched his step.
  co_await dlg(co, "HARRISON", "In a straight line, at a stroll, with my eyes fixed on the prize.");
  co_await dlgA(co, "HARRISON", "Looking where you're going is for people with doubts.", ANIMATION_CHEER);
}

Task intro_sec_harrison_4(Context& co) {
  co_await evt(co, "Harrison sets off across the lawn, chin high. You follow with the towels.", "");
  co_await dlgA(co, "HARRISON", "Fifty feet. Shoulders back. Twenty feet. Deploying the smile...", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Harrison, on your left--", ANIMATION_SURPRISED);
  // It has to read as an accident now and still fit the last outro, where Kendra shows that she
  // planned it. The warning "on your left", the plain tap water and her calm about the shoes are
  // the clues, so keep them if the scene is reworded.
  co_await evt(co, "He walks straight into a young woman in a blazer. Her drink goes up, thinks about it, and comes down on her shoes.", "");
  co_await dlgA(co, "HARRISON", "A thousand pardons! Was that expensive?", ANIMATION_SURPRISED);
  co_await dlg(co, "KENDRA", "It was tap water. You can owe me one pardon.");
  co_await dlgA(co, "HARRISON", "Then let me make it up to you with an introduction. You have just been struck by the one, the only--", ANIMATION_GUYFLIRT);
  co_await dlg(co, "KENDRA", "I know your name. Two R's, hosts awards, talks in capital letters. You're Mr. Ninety-Seven.");
  co_await dlgA(co, "HARRISON", "It was a very tight field.", ANIMATION_SAD);
  co_await dlg(co, "KENDRA", "Not down there.");
  // The towel must end up back around his neck. The last outro reveals that she wrote her number
  // on it at this moment, and that would be impossible if she kept it or dropped it.
  co_await evt(co, "She borrows the towel from around his neck, dries her shoes with it, and hangs it back where it was.", "");
  co_await dlg(co, "HARRISON", "I've memorized all hundred faces, and yours isn't one of them. That's the magazine's second mistake.");
  co_await dlgA(co, "HARRISON", "Who ~are~ you?", ANIMATION_SURPRISED);
}

// Kendra has to win this exchange outright, because his being lost for words is what changes his
// goal. It also states her errand, an interview with Junie Solano, which later gives the napkin
// its value as a gift.
Task outro_sec_harrison_4(Context& co) {
  co_await evt(co, "She holds up a press pass and, with the same hand, clicks a pen.", "");
  co_await dlg(co, "KENDRA", "Kendra. I write for the ~Evening Ledger~. It's a newspaper. Ask an older relative.");
  co_await dlg(co, U, "Are you covering the party?");
  co_await dlg(co, "KENDRA", "I flew in for an exclusive with Junie Solano. So far I've had a frank exchange with her bodyguard's back.");
  co_await dlgA(co, "HARRISON", "Then here's your front page. 'Local Man Sees Most Beautiful Woman in World.'", ANIMATION_GUYFLIRT);
  co_await dlg(co, "KENDRA", "She's over there, under the hat. We'd have to run a correction.");
  co_await dlgA(co, "HARRISON", "People tell me I'm impossible to forget.", ANIMATION_GUYFLIRT);
  co_await dlg(co, "KENDRA", "Do they say what they've tried?");
  co_await dlgA(co, "HARRISON", "I... have a convertible.", ANIMATION_SURPRISED);
  co_await dlg(co, "KENDRA", "I'm sorry. I hope they find your roof.");
  co_await dlgA(co, "HARRISON", "Well, you're... That's a... You've got a pen.", ANIMATION_SURPRISED);
  co_await dlgA(co, "KENDRA", "There, one I can verify. Enjoy the pool, Mr. Ninety-Seven.", ANIMATION_HAPPY);
  co_await evt(co, "She walks off, squelching slightly. Harrison stares after her with the smile still half deployed.", "");
  co_await dlgA(co, "HARRISON", "'You've got a pen.'", ANIMATION_SAD);

  // The quest completes on his defeat, and the talk after it prepares the next one. The three
  // shrimp map onto the fifth quest's scenes: Tantalize is the rumor, Optimize is the rescue, and
  // Engage is the walk over with two drinks in the outro.
  co_await showQuestComplete(co);

  co_await dlgA(co, U, "Your mountain's the other way.", ANIMATION_HAPPY);
  co_await dlg(co, "HARRISON", "I know where it is. I'm admiring that birdbath. The one she's standing near.");
  co_await dlgA(co, U, "You're smitten! You've gone pink right through the sunscreen!", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "Slander! Rule 2: never get attached. Ask any balloon how that works out.", ANIMATION_ANGRY);
  co_await evt(co, "He leans casually on a table that is a foot farther away than he thinks.", "");
  // He admits here what he missed in the car: a person he cannot predict. The player quotes this
  // back to him in the next outro, so the admission has to come before the operations begin.
  co_await dlgA(co, "HARRISON", "She may have thrown me off my game. Slightly. I didn't know what she'd say next, {YOU}. Not once.", ANIMATION_SAD);
  co_await dlg(co, U, "So forget Junie and try again with Kendra. I'll be your wingman.");
  co_await dlgA(co, "HARRISON", "You'd do that? I've always been the wing. I've never been the rest of the bird.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "It's in the oath. What do we do?");
  co_await evt(co, "He clears a buffet table with one arm and lays out three shrimp.", "");
  co_await dlgA(co, "HARRISON", "Behold, the system! Three steps, never known to fail. Shrimp one: Tantalize. She hears of me and grows curious.", ANIMATION_CHEER);
  co_await dlg(co, "HARRISON", "Shrimp two: Optimize. She happens to see me at my absolute best.");
  co_await dlgA(co, "HARRISON", "Shrimp three: Engage. I stroll over with two drinks, and history takes its course.", ANIMATION_GUYFLIRT);
  co_await dlg(co, U, "Tantalize, Optimize, Engage. That spells TOE.");
  co_await dlgA(co, "HARRISON", "It's how you get a foot in the door.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You only noticed after you'd named it, didn't you?");
  co_await dlgA(co, "HARRISON", "The mugs had already been printed.", ANIMATION_SAD);
  co_await dlgA(co, "HARRISON", "Now eat the evidence, wingman. We fly in five!", ANIMATION_CHEER);
}

// A scene in the middle of the fifth quest, and the first of the three steps. It ends by marking a
// script requirement where the outros show the quest as complete. The rumor changes who is told
// and what they hear, then the paths rejoin for the one result that counts, Kendra's first check
// mark.
Task inter_sec_harrison_5_rumor(Context& co) {
  co_await dlgA(co, "HARRISON", "Operation Tantalize! Tell me, what's the one thing a reporter can't walk away from?", ANIMATION_HAPPY);
  co_await dlg(co, U, "Going by today, it isn't you.");
  co_await dlg(co, "HARRISON", "An ~error~. It itches them. She'd cross a desert to fix an apostrophe.");
  co_await dlg(co, "HARRISON", "So you drift among the guests and let slip something wild about me.");
  co_await dlgA(co, "HARRISON", "It reaches her, she can't stand it, and she comes running over to debunk me!", ANIMATION_CHEER);
  co_await dlg(co, U, "How wild?");
  co_await dlg(co, "HARRISON", "Wilder than the truth, so you'll have to stretch. What have you got?");

  // 0 is the secret agent, 1 the breakup, and the else takes 2, the twins. Each branch does two
  // jobs, Harrison's approval and the telling, and stops before anyone reacts, because the
  // reaction is written once below for all three.
  const int rumor = co_await showTextMenu(co, "What's the rumor?", "You're a secret agent.|You're heartbroken after a breakup.|You're secretly twins.");
  if (rumor == 0) {
    co_await dlgA(co, "HARRISON", "A spy! Perfect. It finally explains the waterproof tuxedo.", ANIMATION_CHEER);
    co_await evt(co, "You sidle up to some models at the fruit table and check under the grapes for microphones.", "");
    co_await dlg(co, U, "Ever wonder why he opens those award envelopes so slowly? He's reading his orders.");
    co_await dlgA(co, U, "I've said too much. If anyone asks, he was never in Lisbon.", ANIMATION_SURPRISED);
  } else if (rumor == 1) {
    co_await dlgA(co, "HARRISON", "Me, wounded! Nobody will believe it for a second. I'll go gaze at some water.", ANIMATION_HAPPY);
    co_await evt(co, "You lower yourself into a crowded hot tub and sigh until somebody asks.", "");
    co_await dlgA(co, U, "It's Harrison. She left him for a mime. Now he cries whenever it gets quiet.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, "HARRISON", "Two of me! Oh, if only. Say that I'm the handsome one.", ANIMATION_LOVE);
    co_await evt(co, "You join the line for the snow cones and pick the person with the busiest phone.", "");
    co_await dlg(co, U, "You didn't think one man could stay out that late? They work in shifts. Today's is Garrison.");
  }

  // From here the text must suit any rumor, so it speaks of "your own rumor" and of hand gestures
  // without saying what was claimed. Naming a detail such as the twins would be wrong for two of
  // the three paths.
  co_await evt(co, "By the time you get back to Harrison, two different people have told you your own rumor.", "");
  co_await dlgA(co, "HARRISON", "Look, look! Number seventy's whispering to Kendra. He's doing hand gestures!", ANIMATION_SURPRISED);
  // The first of three check marks. Harrison takes it as interest, but the fifth outro shows that
  // she is ticking off a list of his own steps. She should not say anything here that gives this
  // away.
  co_await evt(co, "Kendra listens, glances your way, and makes one small check mark in her notebook.", "");
  co_await dlgA(co, "HARRISON", "She wrote something! I'm ~ink~! Operation Tantalize is accomplished!", ANIMATION_CHEER);

  // A plain call, not awaited. It stands last and outside the branches, so the requirement is
  // marked after the whole scene has played, whichever rumor was chosen.
  markQuestScriptRequirementFinished();
}

// The second step, built differently from the rumor scene: each peril is a complete story with its
// own rescue, reaction and check mark, and the one thing shared at the end is the marking of the
// requirement. A new peril therefore has to bring its own ending.
Task inter_sec_harrison_5_rescue(Context& co) {
  co_await dlgA(co, "HARRISON", "Operation Optimize! And when is a man at his best? When he's saving a life, slightly wet.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Nobody here's in any danger.");
  co_await dlgA(co, "HARRISON", "Not yet, sworn best friend.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Oh, no.", ANIMATION_SAD);
  co_await dlg(co, "HARRISON", "You get into trouble where she can see, and I get you out. Any peril you like! I'm not a monster.");
  co_await dlg(co, U, "I should have had someone look over that oath.");

  // 0 is the diving board, 1 the fire, and the else takes 2, the creepy guest. The same order
  // holds in the branches below, so moving an option in this string without moving its branch
  // would play the wrong rescue.
  const int peril = co_await showTextMenu(co, "Pick your peril.", "I'll fall off the diving board.|My hair could catch fire.|Save me from a creepy guest.");
  if (peril == 0) {
    co_await dlgA(co, "HARRISON", "Altitude! Everyone will have to look up at me. Just wobble a bit, and I'll do the rest.", ANIMATION_CHEER);
    co_await evt(co, "You climb the high dive. It goes on for longer than you expected. Near the top, there's a nest.", "");
    co_await dlg(co, U, "Oh, dear! I am so near the edge! I do hope I don't--");
    co_await evt(co, "Your heel finds a puddle of tanning oil. A moment later you're hanging off the board by eight fingers.", "");
    co_await dlgA(co, U, "Harrison! HARRISON!", ANIMATION_SURPRISED);
    co_await dlgA(co, "HARRISON", "Coming! Terrific scream. Hang on, she's not looking yet.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'm not acting! Five fingers!", ANIMATION_ANGRY);
    // In this branch the staged danger turns real, and he acts without his routine, even
    // forgetting his speech. It is an early glimpse of the unrehearsed man that Kendra finally
    // answers to.
    co_await evt(co, "His face changes. He dives flat along the board, catches your wrists and hauls you up in one heave.", "");
    co_await dlgA(co, "HARRISON", "I've got you. Are you all right? I forgot to do my speech.", ANIMATION_SURPRISED);
    // Each of the three perils must show Kendra making her mark, because there is no shared line
    // after them to do it. Without it the fifth outro, where she ticks the third and last item,
    // would come up one short on that path.
    co_await evt(co, "Cheers float up from far below. A tiny figure in a blazer makes a check mark.", "");
    co_await dlgA(co, "HARRISON", "Optimized! Now let's both lie here until my legs come back.", ANIMATION_CHEER);
  } else if (peril == 1) {
    co_await dlgA(co, "HARRISON", "Fire! The most flattering light there is! I'll only need three or four hairs.", ANIMATION_CHEER);
    co_await dlg(co, U, "Take them from the back. And count me in first.");
    co_await evt(co, "He plucks a candle off a table and strolls behind you, whistling. Something near your collar starts to crackle.", "");
    co_await dlgA(co, U, "That wasn't a count! Am I lit? Harrison, am I ~lit~?", ANIMATION_SURPRISED);
    co_await dlgA(co, "HARRISON", "Stand back, everyone! This beloved student is ABLAZE!", ANIMATION_SURPRISED);
    // The flame has to be out before he jumps. That keeps the rescue pure theater, in contrast to
    // the diving board, and leaves the player with a swallowed lime and a few singed hairs.
    co_await evt(co, "The flame has already gone out by itself. He tackles you into the deep end anyway.", "");
    co_await evt(co, "He rises from the water with you in his arms, doing his own slow motion. The guests burst into applause.", "");
    co_await dlgA(co, U, "My hero. I've swallowed a lime.", ANIMATION_SAD);
    co_await evt(co, "At the pool's edge, Kendra shakes a drop off her notebook and makes a check mark.", "");
    co_await dlgA(co, "HARRISON", "Optimized! And don't worry. From the front, you can't tell.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, "HARRISON", "I was thinking of something safe, like fire. But if you're sure, there's one by the cabanas.");
    co_await evt(co, "A man in a very short bathrobe stands alone, eating a deviled egg. The crowd has left a ten-foot clearing around him.", "");
    co_await dlgA(co, "HARRISON", "~Smolder~'s vice president of something. No one's ever dared ask what. Say hello, and I'll be right behind you.", ANIMATION_SAD);
    co_await dlgA(co, U, "Hi there! Nice party.", ANIMATION_HAPPY);
    co_await evt(co, "He looks at you for a while. 'You have a marvelous skull,' he says. 'Has anyone ever measured it?'", "");
    co_await dlgA(co, U, "Not that I... Oh, you have the tape with you.", ANIMATION_SURPRISED);
    co_await evt(co, "'I make dolls,' he says. All around the clearing, people have stopped chewing.", "");
    co_await dlgA(co, "HARRISON", "{YOU}! Thank heavens! Your helicopter's double-parked!", ANIMATION_SURPRISED);
    co_await dlgA(co, "HARRISON", "Sir, this skull is spoken for. Good day, and please tighten that belt.", ANIMATION_ANGRY);
    co_await evt(co, "He wraps you in a towel and steers you to safety. The guests let out their breath, and someone squeezes your arm.", "");
    co_await dlgA(co, U, "You said ~right~ behind me.", ANIMATION_ANGRY);
    co_await evt(co, "Over his shoulder, you see Kendra make a check mark.", "");
    // "Optimized" closes all three perils and ties them to the name of the operation. The fifth
    // outro speaks only of "the rescue", so it fits whichever one was played.
    co_await dlgA(co, "HARRISON", "I had to work up to it. But we're optimized! If a package ever comes for you, don't open it.", ANIMATION_HAPPY);
  }

  markQuestScriptRequirementFinished();
}

// The third step fails because she already knows the system. The scene relies on the rumor and the
// rescue having happened, but mentions neither the rumor's content nor the kind of peril, so all
// nine combinations of those two menus lead into it correctly.
Task outro_sec_harrison_5(Context& co) {
  co_await dlgA(co, "HARRISON", "Last shrimp, {YOU}. Get behind that topiary and watch a master close.", ANIMATION_HAPPY);
  co_await evt(co, "He collects two cocktails and glides up to Kendra. She doesn't lift her eyes from the notebook.", "");
  co_await dlgA(co, "HARRISON", "Thirsty work, being a hero. And I expect you've heard some shocking things about me.", ANIMATION_GUYFLIRT);
  co_await dlg(co, "KENDRA", "Two drinks, approaching from the left. This must be Engage.");
  co_await dlgA(co, "HARRISON", "This must be what?", ANIMATION_SURPRISED);
  // The three lines correspond to Tantalize, Optimize and Engage. Two were ticked in the earlier
  // scenes and the third is ticked here, which explains the check marks that Harrison had taken
  // for interest.
  co_await evt(co, "She turns the notebook around. Three lines, written hours ago. She puts a check mark beside the third.", "");
  co_await dlg(co, "KENDRA", "The rumor was Operation Tantalize. The rescue was Operation Optimize. I'm being given the TOE.");
  co_await dlgA(co, "HARRISON", "That system is a closely guarded secret!", ANIMATION_ANGRY);
  co_await dlg(co, "KENDRA", "It's episode three of ~Winning with Harrison~. You put it on Gawp yourself. There's a jingle.");
  // The figure is used again in the last outro, where Kendra owns up to 22 of the 30 views. The
  // two lines must agree, and the total has to stay above her share.
  co_await dlgA(co, "HARRISON", "You've seen my videos? Nobody's seen my videos. They have thirty views.", ANIMATION_SURPRISED);
  co_await dlg(co, "KENDRA", "I research. Your friend in the topiary was good, by the way. Very committed.");
  co_await dlgA(co, U, "Thank you.", ANIMATION_HAPPY);
  co_await evt(co, "She tucks her pen behind her ear and relieves him of one cocktail, then the other.", "");
  co_await dlg(co, "KENDRA", "I don't use recycled quotes, Mr. Ninety-Seven. Let me know if you ever say anything new.");
  co_await dlgA(co, "HARRISON", "One of those was for me.", ANIMATION_SAD);
  co_await dlgA(co, "KENDRA", "Episode eight. 'Always leave them wanting something.'", ANIMATION_HAPPY);
  co_await evt(co, "She goes, sipping from each in turn. His hands stay where they were, holding nothing.", "");

  // Completion marks the end of the system, not of the courtship. The talk at the bar then has to
  // send him to Junie Solano for the wrong reason, pride, so that getting her number can
  // disappoint him in the next quest.
  co_await showQuestComplete(co);

  co_await evt(co, "You find him at the bar behind a row of empty coconuts. He has folded all the little umbrellas shut.", "");
  co_await dlgA(co, "HARRISON", "She knew the ~jingle~. It's like being beaten up with your own baby pictures.", ANIMATION_SAD);
  co_await dlg(co, U, "You spent the whole drive wishing for someone you couldn't predict. You wanted a challenge. That's her.");
  co_await dlgA(co, "HARRISON", "I wanted a challenge I'd ~win~. I thought that was understood.", ANIMATION_SAD);
  co_await dlg(co, U, "So go back without a system. Leave the rules here with me.");
  co_await evt(co, "He opens one of the umbrellas and closes it again.", "");
  co_await dlgA(co, "HARRISON", "I ~am~ the rules. Take those away and there's just some man, standing there, hoping people like him.", ANIMATION_SAD);
  co_await dlg(co, U, "I'd like him.");
  co_await dlg(co, "HARRISON", "You're under oath.");
  // Both pairs have to be back on his face here, since he takes them off one after the other in
  // the sixth outro as a sign that he is going without his act.
  co_await evt(co, "He stands, checks his teeth in a spoon, and puts both pairs of sunglasses back on.", "");
  co_await dlgA(co, "HARRISON", "No! I advertised a mountain, and the public shall have one. I'm getting Junie Solano's number!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "The public is me, Harrison. I'd take a refund.", ANIMATION_SAD);
}

Task intro_sec_harrison_6(Context& co) {
  co_await evt(co, "He parts the journalists by murmuring that the buffet is closing. That leaves the bodyguards.", "");
  co_await dlg(co, U, "Harrison, that one's neck is wider than your car.");
  // The guard's paintings do more than clear the way. When he gives the napkin to Kendra, he tells
  // her to say she knows "the man with the barns", so the barns must stay in this scene for that
  // instruction to mean anything.
  co_await dlgA(co, "HARRISON", "Gentlemen! All day on your feet, and has one person asked how ~you~ are? You, sir. You look like you paint.", ANIMATION_HAPPY);
  co_await evt(co, "The largest guard's chin trembles. Within a minute, he's showing Harrison watercolors on his phone.", "");
  co_await dlg(co, "HARRISON", "Such tender barns. Show your colleagues, they deserve to know you. I'll just wait over here.");
  co_await evt(co, "The guards huddle around the phone, and he strolls through the gap.", "");
  co_await dlgA(co, U, "I hate how good he is.", ANIMATION_SURPRISED);
  co_await evt(co, "The hat tilts back. Junie Solano looks up at him, and the sunset seems to have been hired for the purpose.", "");
  co_await dlg(co, "HARRISON", "Ms. Solano, I've come ninety-six places to be here, and it was uphill all the way.");
  // The joke is plain arithmetic on the two ranks: (1 + 97) / 2 = 49. The line before it uses the
  // difference, 97 - 1 = 96 places.
  co_await dlgA(co, "HARRISON", "Have dinner with me. Between us, we'd average forty-nine.", ANIMATION_GUYFLIRT);
}

// He gets what he asked for and finds it worthless. The number has to be real and easily won,
// because the next scene has him give it away, and the gift would mean little if the napkin were a
// brush-off.
Task outro_sec_harrison_6(Context& co) {
  co_await evt(co, "Junie Solano laughs, on key. She borrows an eyeliner, writes on a napkin and tucks it into his hand.", "");
  co_await dlgA(co, U, "Is that it? Is that really her number?", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "The private line. Eight hundred and thirteen, not counting the arms. Ta-da.", ANIMATION_HAPPY);
  co_await evt(co, "He's smiling the way losing nominees do when the camera finds them.", "");
  co_await dlg(co, U, "That was a pretty small ta-da.");
  co_await dlgA(co, "HARRISON", "She laughed right where I knew she would. Let's get the car.", ANIMATION_SAD);
  co_await dlgA(co, U, "You want to ~leave~? While there's still party?", ANIMATION_SURPRISED);
  co_await evt(co, "In the valet line, he keeps looking back. Kendra is sitting on the mansion steps, with a blank page on her knee.", "");
  co_await dlgA(co, "HARRISON", "She never got her interview. She had her questions all sorted, with tabs. Did you see the little tabs?", ANIMATION_SAD);
  co_await dlg(co, U, "You're holding the most wanted napkin in the world, and you're telling me about tabs.");
  // The same Rule 2 that he quoted beside the birdbath, never get attached. It is the obstacle in
  // this scene, and the player argues against it by asking what the rules were for, not by calling
  // them foolish.
  co_await dlg(co, "HARRISON", "I know how it sounds. But Rule 2 is very clear. It's one of the load-bearing ones.");
  co_await dlg(co, U, "What were the rules for, back when they were new?");
  co_await dlg(co, "HARRISON", "My brother and I wrote them so we'd never miss anything awesome.");
  co_await dlg(co, U, "Well, there's something awesome on those steps, and a rule is making you miss it.");
  co_await evt(co, "He opens his mouth. For once, nothing is waiting in it.", "");
  co_await dlgA(co, "HARRISON", "What would I even say? She's seen all my material.", ANIMATION_SAD);
  co_await dlg(co, U, "Try something true. I promise she hasn't seen that.");
  co_await dlgA(co, U, "And hurry. She just called a cab.", ANIMATION_SURPRISED);

  // The quest completes when the player urges him on, before he has agreed. His last excuse, the
  // waiting car, and his change of mind come afterward and lead straight into the next intro,
  // which starts as he reaches the steps.
  co_await showQuestComplete(co);

  co_await evt(co, "The white convertible creeps up the drive, with the valet wheezing behind it.", "");
  co_await dlgA(co, "HARRISON", "There's the car. A man can't keep his car waiting. I'm almost sure that's a rule.", ANIMATION_SAD);
  co_await dlg(co, U, "Harrison. You make the rules. They don't make you.");
  // He takes the player's own sentence and numbers it as a rule, so he can break Rule 2 without
  // giving up on rules altogether. The last outro keeps to this: he insists that Rule 12 still
  // stands even as he breaks it.
  co_await dlgA(co, "HARRISON", "...Oh, that's good. That's annoyingly good. That's Rule 95, and I thought of it.", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "Hold my sunglasses. And my sunglasses.", ANIMATION_HAPPY);
  co_await evt(co, "He turns around and starts back toward the steps, looking carefully where he's going.", "");
}

// The contrast with his earlier approaches is the point, so he has no drinks, no opening line and
// no steps here. The player watches from behind a topiary again, which is what he means later by
// being beaten "from inside a topiary".
Task intro_sec_harrison_7(Context& co) {
  co_await evt(co, "You follow as far as the nearest topiary. Kendra sees him coming and caps her pen.", "");
  co_await dlg(co, "KENDRA", "There's no fourth step, Mr. Ninety-Seven. You'd have to spell TOES.");
  co_await dlg(co, "HARRISON", "No steps. I don't have anything prepared. It's horrible, is this how people talk?");
  co_await evt(co, "He holds out the napkin. She reads it, and then reads it again.", "");
  co_await dlg(co, "HARRISON", "That's Junie Solano. Call before ten, and say you know the man with the barns. You'll get your interview.");
  co_await dlgA(co, "KENDRA", "There are people in that pool who'd trade a kidney for this. Did you keep a copy?", ANIMATION_SURPRISED);
  // That he kept no copy matters. The gift costs him the prize he announced in the car, and it
  // proves to Kendra that this is not another step of the system.
  co_await dlg(co, "HARRISON", "No. I don't have any use for it.");
  co_await dlgA(co, "HARRISON", "I'd only sit there all through dinner wondering what you would have said.", ANIMATION_SAD);
  co_await evt(co, "She waits for the rest of the routine. He just stands there, with his hands hanging down.", "");
  co_await dlg(co, "HARRISON", "That's all. You came a long way, and you made tabs. Sorry about your shoes.");
  co_await evt(co, "'Thank you,' she says, quite softly. He nods and walks back down the steps.", "");
  co_await dlgA(co, U, "That's the best I've ever seen you do.", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "I feel peeled. Keep walking, before I add something.", ANIMATION_SAD);
  co_await evt(co, "Behind you, a cab pulls up, is waved off, and pulls away.", "");
  // The first time she speaks to him by name. Until now she has called him Mr. Ninety-Seven to his
  // face, and the event that follows depends on it, so an earlier "Harrison" from her would spoil
  // the moment.
  co_await dlg(co, "KENDRA", "Harrison. Wait.");
  co_await evt(co, "It's a moment before he turns. He's been answering to a number all day.", "");
}

// Turns the story around: Kendra had an operation of her own, and the pieces laid down earlier now
// come due, namely the collision, the tap water, the video views and the towel. The order runs
// from the date to the plan to her feelings, so he has already said yes before he learns that he
// was set up.
Task outro_sec_harrison_7(Context& co) {
  co_await dlg(co, "KENDRA", "That was new. I'd like to ask some follow-up questions.");
  co_await dlg(co, "KENDRA", "I'm back in town next month. An in-depth interview, say eight o'clock, somewhere with a dessert cart.");
  co_await dlgA(co, "HARRISON", "That sounds suspiciously like dinner.", ANIMATION_SURPRISED);
  co_await dlg(co, "KENDRA", "I can neither confirm nor deny.");
  co_await dlgA(co, "HARRISON", "Yes. On the record, yes! And to think, if I'd only watched where I was walking...", ANIMATION_CHEER);
  co_await dlg(co, "KENDRA", "I'd have had to move farther left. You're harder to get hit by than you'd think.");
  co_await evt(co, "She flips back one page. Under the heading 'Operation Splash' is a map of the lawn, with an X on it.", "");
  co_await dlgA(co, "HARRISON", "You ~staged~ it? The collision? The shoes?", ANIMATION_SURPRISED);
  co_await dlg(co, "KENDRA", "Who orders tap water at an open bar?");
  // Her stated motive, a way past the guards, agrees with the exclusive she was after in the
  // fourth outro and with his success there in the sixth intro. The private motive follows in her
  // next line, once he asks for it off the record.
  co_await dlg(co, "KENDRA", "I needed someone who could get past those guards. That's what I told my editor.");
  co_await dlg(co, "HARRISON", "And off the record?");
  // Leaves 30 - 22 = 8 views from everybody else.
  co_await dlgA(co, "KENDRA", "Thirty views, Harrison. Twenty-two are me.", ANIMATION_LOVE);
  co_await dlgA(co, "HARRISON", "I've been operated on. By a genius. You have ~rules~, don't you? Are they numbered?", ANIMATION_LOVE);
  co_await dlg(co, "KENDRA", "Guidelines. They're in pencil.");
  co_await dlgA(co, "KENDRA", "My number's on your towel, by the way. It has been since I dried my shoes.", ANIMATION_HAPPY);

  // Completes once the towel has been explained, the last of her secrets. The drive home after it
  // closes the thread between the two friends and not the romance.
  co_await showQuestComplete(co);

  co_await evt(co, "Harrison floats back to the car, wearing the towel like a sash. He tips the valet the entire contents of his wallet.", "");
  co_await dlgA(co, "HARRISON", "What a night! What a species! I'm going to go sailing with that weatherman!", ANIMATION_CHEER);
  co_await dlg(co, "HARRISON", "And you. I brought you here to watch and learn, and you out-Harrisoned me from inside a topiary.");
  co_await dlgA(co, "HARRISON", "The apprentice has become the master. Catch.", ANIMATION_HAPPY);
  co_await evt(co, "Something glitters through the air and lands in your palm. He's already climbing into the passenger seat.", "");
  // Closes the thread begun at the curb, where he refused the player the wheel. The rule has to be
  // named again, because his answer turns on its still being in force: breaking it means something
  // only if it stands.
  co_await dlgA(co, U, "The keys? Did you repeal Rule 12?", ANIMATION_SURPRISED);
  co_await dlgA(co, "HARRISON", "Never! It stands! That's what makes this so much fun. Who knew they were good for breaking, too?", ANIMATION_HAPPY);
  // His own terms from the first drive, one touch of the radio, handed back to him now that the
  // seats are swapped.
  co_await dlgA(co, U, "Buckle up. You may touch the radio once.", ANIMATION_HAPPY);
  co_await dlgA(co, "HARRISON", "So this is the right-hand side! Awesome! To the pier! Watch the fountain. {YOU}, the ~other~ fountain!", ANIMATION_SURPRISED);
}

}  // namespace

// The one function here with external linkage. The scenes sit in an unnamed namespace, so other
// source files cannot call them by name and they become reachable by being handed over below. This
// is an ordinary function, not a coroutine: it plays no scene itself.
void load() {
  // A new scene has to be added to this list as well as written above, since defining it does not
  // register it. All fourteen scenes are listed in story order. The two shared helpers are left
  // out on purpose, because they are fragments awaited by other scenes and would make no sense
  // played alone.
  registerScenes({
      QAN_SCENE(outro_sec_harrison_1),
      QAN_SCENE(intro_sec_harrison_2),
      QAN_SCENE(outro_sec_harrison_2),
      QAN_SCENE(intro_sec_harrison_3),
      QAN_SCENE(outro_sec_harrison_3),
      QAN_SCENE(intro_sec_harrison_4),
      QAN_SCENE(outro_sec_harrison_4),
      QAN_SCENE(inter_sec_harrison_5_rumor),
      QAN_SCENE(inter_sec_harrison_5_rescue),
      QAN_SCENE(outro_sec_harrison_5),
      QAN_SCENE(intro_sec_harrison_6),
      QAN_SCENE(outro_sec_harrison_6),
      QAN_SCENE(intro_sec_harrison_7),
      QAN_SCENE(outro_sec_harrison_7),
  });
  // Called after registerScenes has returned, so it runs with this file's scenes already handed
  // over. Keep that order when adding to this function.
  runOpt();
}

}  // namespace scenes::sec_harrison
