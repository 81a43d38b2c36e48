// Chapter 17. Three riddles lead the player and HOLLY to the Silver Circle, whose entry test is stealing Professor Hunt's Laurelle.

#include "scenes/common.h"

namespace scenes::prim_0017_silver {
namespace {

using namespace qan;

// Runs as a coroutine: each co_await suspends the scene until the awaited line or screen is done,
// so the script plays strictly from top to bottom. Dropping a co_await would discard the returned
// object and let the next line start without waiting. The Context is taken by reference, so it
// must outlive the suspended task.
Task outro_prim_0017_silver_1(Context& co) {
  co_await evt(co, "The letter lies beside the unopened package. Holly has shut the blinds and put your phone in a sock.", "");
  co_await dlg(co, U, "You've checked the closet twice. Now tell me what I've been invited to.");
  co_await dlg(co, H, "The Silver Circle. A secret society. Stars, directors, the people who own the studio owners.");
  co_await dlg(co, U, "If it's so secret, how do you know about it?");
  co_await dlg(co, H, "Writers get seated by the kitchen. For a century, whatever the Circle wants made gets made.");
  // dlgA differs from dlg in taking an ANIMATION_ constant after the text, and the choice is made
  // line by line. Tildes come in pairs around titles and stressed words, so an edit has to keep
  // both ends.
  co_await dlgA(co, U, "Whatever it wants. Even something with a dying cop and no money?", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "They could get ~Permanent Wound~ filmed by clearing their throats. And they've sent you a present.", ANIMATION_HAPPY);

  // The scene doesn't end at the completion screen. The lines after it open the box and introduce
  // the three riddles, so the inter_ scenes would lack their setup if this call were moved to the
  // end or the tail were cut.
  co_await showQuestComplete(co);

  co_await dlg(co, U, "I don't know. This person's presents come with a leash in the box.");
  co_await dlg(co, H, "Members work for each other as a courtesy. Crews, composers, stars, all for next to nothing.");
  co_await dlgA(co, U, "So our million would actually cover it?", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "With enough left to feed the writer. Ethan's fruit basket is down to the basket.", ANIMATION_SAD);
  co_await evt(co, "You untie the ribbon. In the box, on a velvet cushion, lie four folded papers.", "");
  co_await dlg(co, U, "I was picturing a key. Or at least a cloak.");
  co_await evt(co, "Three are numbered and covered in verse. The fourth is an answer sheet with three tiny blanks.", "");
  // States the rule the riddles share: one letter from each answer. Three papers therefore give
  // three letters, which is what the three blanks on the answer sheet and the later R, D, H depend
  // on.
  co_await dlgA(co, H, "Three riddles, and we take one letter from each answer. Oh, they're ~daring~ us.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I just got off probation, and the most powerful people in town sent me homework.", ANIMATION_SAD);
  co_await dlg(co, H, "You solve, I'll fill in the sheet. We're not sleeping until all three are done.");
  co_await dlg(co, U, "That's a red pen, Holly.");
  co_await dlg(co, H, "I've glanced at the poetry. I'm going to need it.");
}

// In each riddle the right answer is written first, and the host shuffles the entries.
Task inter_first(Context& co) {
  // The three riddle scenes have the same shape: read the verse, show a menu, branch on the pick,
  // then mark the requirement. A wrong pick costs nothing but a scolding, because its branch also
  // ends with the right answer and its letter.
  co_await evt(co, "You unfold the first paper. Under the heading A TELEVISION SERIES are two lines of silver ink.", "");
  co_await dlg(co, U, "'My first is what the dead will do, although they're up and stalking.'");
  co_await dlg(co, U, "'My second is the patch of map their deputy is walking.'");
  co_await dlg(co, H, "Two words. Something corpses do, then someplace a deputy works. What's the show?");

  // Bars separate the entries, so a label can't contain one, while the comma in the third label is
  // harmless. The result counts from 0 in the order written here, not the order on screen: picking
  // Rot County gives 0 even if it is displayed last. Reordering the string means reordering the
  // branches.
  const int series = co_await showTextMenu(co, "Which series is it?", "Rot County|Stiff Sentence|Drop Dead, Denise!", true);
  if (series == 0) {
    // The solution in full: the dead rot, a deputy's patch of the map is a county, and together
    // they make Rot County. The first letter, R, is what the next outro uses.
    co_await dlgA(co, U, "The dead rot, and deputies patrol a county. ~Rot County~! I was Corpse in Mailbox!", ANIMATION_HAPPY);
    co_await dlgA(co, H, "Correct, and not a word wasted. I could get fond of you. That's an R.", ANIMATION_HAPPY);
  } else if (series == 1) {
    // This wrong answer satisfies half the verse: the dead do get stiff, but a sentence is no
    // place on a map. The rebuttal also leans on the words about being up and stalking, so a
    // change to the verse has to be checked against this branch.
    co_await dlg(co, U, "~Stiff Sentence~, the crime drama. The dead get stiff, and it's full of police.");
    co_await dlgA(co, H, "And where on a map would I find a sentence?", ANIMATION_ANGRY);
    co_await dlg(co, U, "Down at the bottom, by the little ruler?");
    co_await dlgA(co, H, "The bodies on that show lie still. These are ~up and stalking~.", ANIMATION_ANGRY);
    co_await dlgA(co, H, "Zombies rot. Deputies work for a county. It's ~Rot County~, and it gives us an R.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "All right, yours fits better. Mine was a good half of an answer.", ANIMATION_SAD);
  } else {
    // The final else takes index 2 and any other value that isn't 0 or 1. This title also fits
    // only the first clue, since the dead may drop but Denise is no territory for a deputy.
    co_await dlgA(co, H, "The teen sitcom. About the cheerleader with two prom dates.", ANIMATION_ANGRY);
    co_await dlg(co, U, "The dead drop, don't they? And it has 'dead' right there in the title.");
    co_await dlgA(co, H, "So a deputy sheriff spends his days patrolling Denise.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I hadn't gotten to the second line yet.", ANIMATION_SAD);
    co_await dlgA(co, H, "There are only two! The dead ~rot~. A deputy has a ~county~. ~Rot County~, with the zombies. R.", ANIMATION_ANGRY);
    co_await dlg(co, U, "Fine, it's ~Rot County~. But you knew an awful lot about those prom dates.");
  }

  // Called once after the branches rejoin, so the right answer and both wrong ones finish the
  // requirement alike. A co_return inside a branch would skip it. Unlike the dialogue calls it
  // isn't awaited.
  markQuestScriptRequirementFinished();
}

// Builds its riddle from two separate halves, film clues first and then a pun on the name. The pun
// alone settles the answer, so the player can solve it without having heard of the films.
Task inter_second(Context& co) {
  co_await evt(co, "The second paper is engraved with a very large arm. Holly reads it like a ransom note.", "");
  co_await dlg(co, H, "'For laughs, I have bench-pressed a bride and a nun. I've tangoed in prison and tapped on the run.'");
  co_await dlgA(co, U, "That's four movies or one terrible weekend. Is there more?", ANIMATION_SURPRISED);
  co_await dlg(co, H, "'My first is a noble. My last, you might say, is crossing the river on one boat a day.' We want an actor's name.");

  // Each wrong name is a near miss: all three begin with a title of nobility, but only the first
  // continues with a boat that crosses once a day. Index 0 must stay with Duke Ferraday, because
  // the branch for 0 explains that name.
  const int actor = co_await showTextMenu(co, "Who is the actor?", "Duke Ferraday|Earl Bridgewater|Dame Verity Thrale", true);
  if (actor == 0) {
    co_await dlg(co, H, "That was fast. Show your work.");
    // The name worked through: a duke is the noble, and one boat a day is a ferry a day, which
    // sounds like Ferraday. The letter comes from Duke, not Ferraday, so it is D and not F.
    co_await dlgA(co, U, "A duke's a noble, and one boat a day is a ferry a day. Duke Ferraday, with the muscles.", ANIMATION_HAPPY);
    co_await dlg(co, U, "The bride and the nun are his comedies, ~Here Lifts the Bride~ and ~Heavy Habit~.");
    co_await dlgA(co, U, "He tangos in ~Two to a Cell~ and taps in ~Shuffle Off Parole~. It's beautiful.", ANIMATION_HAPPY);
    co_await dlg(co, H, "D for Duke. And since you have my life's work, I'll forget you said 'beautiful.'");
  } else if (actor == 1) {
    // The earl passes the noble test and a bridge does cross a river, so the rejection rests on
    // the word boat in the verse. Without that word this answer would be as good as the right one.
    co_await dlgA(co, H, "Earl Bridgewater can't dance. He has to be turned around by the crew.", ANIMATION_ANGRY);
    co_await dlg(co, U, "But an earl's a noble, and a bridge crosses a river.");
    co_await dlgA(co, H, "On a ~boat~, it says. One ferry a day. Duke Ferraday.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Ferry-a-day. Oh, that's awful. I had the wrong slab of nobility.", ANIMATION_SAD);
    co_await dlg(co, H, "I'm writing down D, and next to the pun I'm writing 'See me.'");
  } else {
    // Reached for index 2. The banter runs longer than in the other branches, but it still has to
    // end on the name and the letter D, as the scene that follows takes both as known.
    co_await dlgA(co, H, "Dame Verity Thrale is eighty-one, and weighs about as much as her brooch.", ANIMATION_ANGRY);
    co_await dlg(co, U, "'Dame' is sort of noble. And she's very versatile.");
    co_await dlgA(co, H, "Name the film in which she bench-presses a nun.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I haven't seen all of them! You're the one who said we couldn't sleep!", ANIMATION_ANGRY);
    co_await dlgA(co, H, "I assumed you'd stay awake!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "If you've known the whole time, why are you making me guess?", ANIMATION_ANGRY);
    co_await dlgA(co, H, "Because then you'd know I've seen them. A duke, a ferry a day. Duke Ferraday. D.", ANIMATION_SAD);
    co_await dlgA(co, U, "All four? Holly, even the tap-dancing one?", ANIMATION_HAPPY);
  }

  // Nothing here records which actor was picked. Later scenes can't tell a right answer from a
  // wrong one, so their lines have to suit either.
  markQuestScriptRequirementFinished();
}

Task inter_third(Context& co) {
  co_await evt(co, "The third paper asks for a film. You read around Holly's corrections.", "");
  // The word thereby in this verse is picked up again in the chapter's last note. It is read out
  // before the menu, so that later joke works whichever film the player chooses.
  co_await dlg(co, U, "'Young Oakhurst played me, slow of wit, and rose to fame thereby. My first is never known to boast, and eaten as a pie.'");
  co_await dlg(co, U, "'My second is a poet's sigh: an ~O~, and then a ~tis~. Now set the two words side by side, and tell me who it is.'");

  // The verse asks for two words set side by side. Pie gives Humble, and O followed by tis gives
  // Otis, so index 0 is Humble Otis. The other two titles only touch on pie: a cobbler is nearly
  // one, and Sweetie Pie merely contains the word.
  const int film = co_await showTextMenu(co, "Which Warren Oakhurst film is it?", "Humble Otis|The Cobbler's Alibi|Sweetie Pie and the Windups", true);
  if (film == 0) {
    co_await dlgA(co, U, "Humble pie, and O plus 'tis. ~Humble Otis~! That lighthouse keeper made Warren Oakhurst a star.", ANIMATION_HAPPY);
    co_await dlgA(co, H, "H it is. Well done. You didn't even flinch at 'thereby.'", ANIMATION_HAPPY);
  } else if (film == 1) {
    co_await dlgA(co, H, "That's the mystery thriller. He'd been famous for decades, and he played a genius.", ANIMATION_ANGRY);
    co_await dlg(co, U, "But a cobbler is practically a pie.");
    // Refutes the cobbler, then spells out both halves of the solution, so a player who guessed
    // wrong still learns why the answer holds. The {YOU} token stands inside the sentence and
    // needs to stay between its commas.
    co_await dlgA(co, H, "He made ~shoes~. It's the pie that doesn't boast, {YOU}. Humble. Then O, tis. ~Humble Otis~, his big break.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "The one with the lighthouse keeper. I guess I'll be having a slice of that, then.", ANIMATION_SAD);
    co_await dlg(co, H, "Chew thoroughly. Our letter is H.");
  } else {
    // Two clues rule out the cartoon: it came out last year, long after the actor rose to fame,
    // and its pie isn't the humble one. The branch still closes on the title and the letter H.
    co_await dlgA(co, H, "That's a cartoon. He voiced a spinning top last year, to pay for a pool.", ANIMATION_ANGRY);
    co_await dlg(co, U, "It has a pie in it. And the top wasn't very bright.");
    co_await dlgA(co, H, "~Humble~ pie. ~O-tis~. ~Humble Otis~, the film that made him. Put down H.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "You're right. I just never got over the scene where he stops spinning.", ANIMATION_SAD);
  }

  markQuestScriptRequirementFinished();
}

Task outro_prim_0017_silver_2(Context& co) {
  co_await evt(co, "By dawn all three riddles are solved, and so heavily corrected that they look stabbed.", "");
  // Lists the three right answers as fixed text, with no check on what was picked. That works
  // because each branch of each riddle names the answer and its letter. Changing an answer there
  // means changing this line and the initials below.
  co_await dlg(co, U, "~Rot County~, Duke Ferraday, ~Humble Otis~. First letters R, D, H. That doesn't spell anything.");
  co_await dlg(co, H, "It could be initials. Who do we know who's old, grand and full of film people?");
  // R, D, H is read as initials rather than a word: Rosalind Dace Hall. The letters have to stay
  // in the order of the riddles, because the building's name depends on it.
  co_await dlgA(co, U, "It's on my class schedule! R.D.H., room 204. Rosalind Dace Hall, the film building!", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "The most exclusive club on earth, right under the freshmen. Get your shoes.", ANIMATION_HAPPY);
  co_await evt(co, "The lobby of Dace Hall is deserted. After frisking the founder's statue, you try the notice board.", "");
  co_await dlg(co, U, "Roommate wanted. Actors wanted, must bring own blood. Wait, this thumbtack is solid silver.");
  co_await evt(co, "The card beneath it is in silver handwriting. Holly uncaps her pen.", "");
  // The fourth riddle plays on two meanings of story. As floors, the one the others rest on that
  // has never seen the day is the basement. It has no menu, so it is solved in dialogue.
  co_await dlg(co, H, "'This house has many stories, and it keeps them on display.'");
  co_await dlg(co, H, "'But one, on which the others rest, has never seen the day.'");
  co_await dlg(co, U, "A story that's never seen the day. Could it be your script?");
  co_await dlgA(co, H, "That was uncalled for and well constructed. Try the other kind of story.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Floors! The one the others rest on, with no windows. It's the basement!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  // The lumps under dust sheets are planted here, after the completion screen, because the next
  // scene's riddle is solved by looking under them. Trimming this tail would make the projector
  // appear from nowhere.
  co_await evt(co, "You race downstairs and find stacked chairs, paint cans and a few lumps under dust sheets.", "");
  co_await dlgA(co, U, "It's a storage room. I stayed up all night to find the extra chairs.", ANIMATION_SAD);
  co_await dlgA(co, H, "And there's no card. I never thought I'd miss that poet.", ANIMATION_SAD);
}

// Continues in the same basement without resetting the scene. The clues come in a fixed order: the
// second switch reveals the verse, the verse leads to the dust sheets, and the projector beneath
// them shows the door.
Task outro_prim_0017_silver_3(Context& co) {
  co_await evt(co, "You knock on walls for an hour. Holly tips each chair in case it's a lever.", "");
  co_await dlg(co, U, "Holly, how many lights do you count in here?");
  co_await dlg(co, H, "One bulb, and it's dying. I've been identifying with it.");
  co_await dlgA(co, U, "Then why are there two switches? This one has a tiny silver ring, like the seal.", ANIMATION_SURPRISED);
  co_await evt(co, "You flip it. A black light hums on, and two lines of verse blaze across the ceiling.", "");
  co_await dlgA(co, H, "Invisible ink! And out of reach of my pen. They're learning.", ANIMATION_SURPRISED);
  // The fifth and last riddle. Film is shot, cut and canned, and still runs through a projector;
  // being asleep under covers points to the dust sheets; the wall is where the picture must be
  // aimed.
  co_await dlg(co, U, "'They shoot me, they cut me, they can me, and still I will run for them all.'");
  co_await dlg(co, U, "'I'm sleeping down here, under covers. Come wake me, and show me the wall.'");
  co_await dlg(co, H, "Shot, cut, canned and still running. It's either a screenwriter or a reel of film.");
  co_await dlgA(co, U, "And it's under covers. The dust sheets!", ANIMATION_HAPPY);
  co_await evt(co, "The first sheet hides more chairs. The second hides an iron projector, already threaded.", "");
  co_await dlg(co, H, "Hand-cranked. That's a hundred years old. Turn it gently, and aim for the bare brick.");
  co_await evt(co, "You turn the crank. The shutter clatters, and a flickering gray picture climbs the wall.", "");
  co_await evt(co, "It's an old arched door, life-size. The film shows nothing else.", "");
  co_await dlg(co, U, "One shot of a door. Hunt would make us write an essay on this.");

  // Placed between finding the filmed door and seeing it open. The picture has to be on the wall
  // before this call, and the handle turns only after it.
  co_await showQuestComplete(co);

  co_await evt(co, "In the film, the handle turns. Something clunks, and the real wall swings open.", "");
  co_await dlgA(co, U, "I take it back. Five stars. There's a passage! Come on!", ANIMATION_SURPRISED);
  // The inscription is what splits the pair. From here the player goes on alone, and Holly stays
  // away until the return to the basement near the end of the next outro, so the lines in between
  // can't give her a part.
  co_await evt(co, "Holly stops at the threshold. Silver letters in the floor say BY INVITATION ONLY.", "");
  co_await dlgA(co, H, "Three words, no rhyme. The first good thing they've written, and it's about me.", ANIMATION_SAD);
  co_await dlgA(co, U, "You did half the work. I'll tell them you're with me.", ANIMATION_ANGRY);
  co_await dlg(co, H, "And they'll shut the wall on us both. Go. See that the author gets my notes.");
  co_await dlgA(co, U, "I don't know how long I'll be.", ANIMATION_SAD);
  co_await dlgA(co, H, "I'll be right here, I promise. It's not as if there's nowhere to sit.", ANIMATION_HAPPY);
}

// An intro has neither a completion screen nor a requirement call; it only plays its lines and
// ends. This one stops as the door begins to open, and the matching outro starts with the figure
// standing in it.
Task intro_prim_0017_silver_4(Context& co) {
  co_await evt(co, "The wall grinds shut. You feel your way downhill in the dark, one hand on the stones.", "");
  co_await evt(co, "The stones give way to portraits. You can't see them, but you feel them deciding against you.", "");
  co_await dlgA(co, U, "A stranger mailed me poems, so I walked into a wall. And my phone's in a sock.", ANIMATION_SAD);
  co_await evt(co, "At last you reach an iron-bound oak door. Its knocker is a plain silver ring.", "");
  co_await evt(co, "You knock. The echo goes a long way down, and slow footsteps come back up.", "");
  co_await dlgA(co, U, "Please don't have a hood on. Please don't be holding anything curved.", ANIMATION_SAD);
  co_await evt(co, "A bolt slides back, then another. With a long, low groan, the door begins to open.", "");
}

Task outro_prim_0017_silver_4(Context& co) {
  co_await evt(co, "A figure stands against the firelight in a floor-length silver robe. It shoots its cuffs.", "");
  co_await dlgA(co, E, "Hail, seeker. The Silver Circle greets its newest candidate. You made good time!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "ETHAN?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "There's a second verse with a candle, but I can see I've lost the room.");
  co_await dlgA(co, U, "You're in a secret society? Last night you had frosting on your ear!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "It's the only thing I've ever been in and not mentioned. It's been agony.", ANIMATION_SAD);
  co_await dlg(co, U, "So you know who my benefactor is.");
  co_await dlg(co, E, "No, and I'd tell you. I'm very junior. I only found out when they handed me the candle.");
  // Pays off Holly's request at the threshold that the author get her notes. It also explains how
  // the riddler can answer them at the end of the chapter, so the handover must stay ahead of that
  // note.
  co_await evt(co, "You give him Holly's marked-up riddles. He winces, and drops them in a slot labeled CORRESPONDENCE.", "");
  co_await dlg(co, E, "They've wanted you for a while. But they had to see how the hearing came out.");
  co_await dlgA(co, U, "These people can do anything, and they just watched me nearly get expelled?", ANIMATION_ANGRY);
  co_await dlg(co, E, "They never buy before the inspection. Now stop being angry and look over my shoulder.");
  co_await evt(co, "Through an archway you glimpse the most famous faces alive. Several are in slippers.", "");
  co_await dlgA(co, U, "That's Imogen Sayle. That's Anselm Krogh! Is Warren Oakhurst doing a jigsaw puzzle?", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "With Marvella. That's seventy Laurelles in one room, and they all return calls.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Okay. I've forgiven everybody. Where do I get my slippers?", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Ah. Toes behind the rug, please. I did say 'candidate.'", ANIMATION_SAD);
  // The count is three papers, plus the card on the notice board, plus the verse on the ceiling: 3
  // + 1 + 1 = 5. Adding or cutting a riddle changes this number.
  co_await dlgA(co, U, "I'm not in? I solved five riddles!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "That got you the meeting, {YOU}. If we admitted people for cleverness, we'd be overrun with writers.");

  co_await showQuestComplete(co);

  // The theft is assigned only after the completion screen. The whole next part of the chapter
  // rests on this tail: the target, the reason to accept and Holly's offer to pick the lock.
  co_await dlg(co, E, "There's a loyalty test. Please remember that I didn't pick it, and that I bruise.");
  co_await dlg(co, U, "Just read me the card.");
  co_await dlgA(co, E, "'Bring us the Laurelle for Best Director that stands in the office of Thomas Hunt.'", ANIMATION_SAD);
  co_await dlgA(co, U, "Steal from Hunt? He saved my neck ~yesterday~! He told a whole auditorium I had character!", ANIMATION_ANGRY);
  co_await dlg(co, E, "That's why they picked it. It's only a loan. It'll be back before he knows it's gone.");
  co_await dlgA(co, U, "And if I say no, there's no movie.", ANIMATION_SAD);
  co_await dlgA(co, E, "If you say no, there's no door. You come back tomorrow and it's bricks.", ANIMATION_SAD);
  co_await evt(co, "Back in the basement, Holly has built herself a sort of chaise out of five chairs.", "");
  co_await dlg(co, U, "They want me to steal Hunt's Laurelle out of his locked office. Also, Ethan's a member.");
  co_await dlgA(co, H, "Of course he is. He has that robe-owning look. Did you say 'locked'?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I can't ask you to do this.", ANIMATION_SAD);
  co_await evt(co, "Holly is already bending a hairpin against her teeth.", "");
  co_await dlgA(co, H, "Good, it saves time. I'm in. We go tonight.", ANIMATION_HAPPY);
  co_await dlg(co, H, "Get me two lookouts who can stand in a hallway without performing. Good luck, at this school.");
}

Task intro_prim_0017_silver_5(Context& co) {
  // The names in braces are tokens, so the writing can't assume who the lookouts are. The lines
  // about them use they or their and avoid he and she; new lines should do the same.
  co_await evt(co, "That night, {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} take up their posts outside Professor Hunt's office.", "");
  co_await dlgA(co, Q1, "I've got the stairs. If anyone asks, I'm reading this fire safety poster. Slowly.", ANIMATION_HAPPY);
  // Fixes the code the next scene relies on. Matinee means Hunt alone and double feature means he
  // has company, so the text MATINEE, NO, DOUBLE FEATURE reads as a correction once a second
  // person is seen.
  co_await dlg(co, Q2, "I've got the elevator. We'll text a warning. 'Matinee' means Hunt. 'Double feature' means he has company.");
  co_await dlgA(co, U, "Thanks, {QUEST_CHAR_1_NAME}. Thanks, {QUEST_CHAR_2_NAME}. And thanks for not asking why.", ANIMATION_HAPPY);
  co_await dlg(co, H, "Or you could text 'Hunt.' No? Fine. Somebody hold my flashlight.");
}

Task outro_prim_0017_silver_5(Context& co) {
  co_await evt(co, "Holly kneels at the lock. It holds out about as long as a sneeze.", "");
  co_await dlgA(co, U, "Where did you learn to do that?", ANIMATION_SURPRISED);
  co_await dlg(co, H, "Research for a heist script. Then I fell behind at the marina, and it's how I got home.");
  // The keys are mentioned here so that lifting the statuette later carries a risk of noise. They
  // come off the wreath first, then the Laurelle is taken, and the promise to return her names the
  // keys again.
  co_await evt(co, "The Laurelle stands on the desk, a golden woman with a wreath. Hunt keeps his spare keys on her.", "");
  co_await dlg(co, U, "'Best Director, ~The Quiet Arithmetic~.' Sorry, Professor. I'll have her home by morning.");
  co_await evt(co, "Your phone lights up with a text from the lookouts: 'MATINEE. NO, DOUBLE FEATURE. SHE HAS FOLDERS. HIDE.'", "");
  co_await dlgA(co, H, "Hunt and Singh. Closet. Now.", ANIMATION_SURPRISED);
  co_await evt(co, "You pile in among a dozen identical jackets just as the lights come on.", "");
  // This speaker is given as a string literal, as are Thomas and Zoe, where other lines pass a
  // named constant. Keep the spelling the same from line to line.
  co_await dlgA(co, "PRIYA", "You left your office unlocked. You are going soft, Professor Hunt.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "I made two people cry before lunch, and one was a guest speaker.");
  co_await dlgA(co, "PRIYA", "You granted an extension in October. You gave that stuntman a program. And then there is {YOU}.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "I wondered how long we would take to arrive there.");
  co_await dlgA(co, "PRIYA", "You overturned my hearing for a walking incident report. You will look a fool within the week.", ANIMATION_ANGRY);
  // The remark about trust comes before the menu on purpose of order: the shared ending quotes it
  // back, and a player who leaves at once must have heard it too.
  co_await dlgA(co, "THOMAS", "That student belongs here. I trust {YOU} to be, at this very moment, doing something worthwhile.", ANIMATION_ANGRY);
  co_await evt(co, "In the dark, with a coat hanger in your ear, you feel about two inches tall.", "");
  co_await dlg(co, "THOMAS", "Look at the quad. Those editing rooms were dark before that Entourage arrived.");
  co_await evt(co, "The professors move to the window, backs to the room. Holly puts her lips to your ear.", "");
  co_await dlg(co, H, "Feel terrible later. Go.");
  co_await evt(co, "You cross the carpet on your elbows and ease the keys off the golden wreath.", "");
  co_await dlg(co, "PRIYA", "You always liked this view. You called it the only honest shot on campus.");
  co_await dlg(co, "THOMAS", "I said many things. You wrote most of them down.");
  co_await evt(co, "The Laurelle tips into your arms. She weighs as much as a toddler.", "");
  co_await dlgA(co, "PRIYA", "It was a good speech yesterday. I had not known you would stand up for someone.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Priya.", ANIMATION_SAD);
  co_await dlgA(co, "PRIYA", "I merely note that there was once another room, and you stayed in your seat.", ANIMATION_SAD);
  co_await dlgA(co, U, "(Priya? He calls her ~Priya~?)", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "(The door's clear. We can go right now. Although that was a very good line.)", ANIMATION_SURPRISED);
  co_await evt(co, "You crouch behind the desk, hugging the statuette. The door is near. The professors are nearer.", "");

  // The second entry carries a [rings:25] tag in front of its label. The tag belongs to that entry
  // and doesn't shift the numbering: sneaking out returns 0 and staying returns 1, which falls to
  // the else.
  const int plan = co_await showPremiumTextMenu(co, "They still haven't turned around.", "Sneak out now.|[rings:25]Stay and eavesdrop.");
  if (plan == 0) {
    // The short route refers only to what was said before the menu, such as the other room.
    // Nothing here may hint at what the longer branch reveals, since this player hasn't heard it.
    co_await dlg(co, U, "(I've taken enough of his for one night. Come on.)");
    co_await evt(co, "You crawl out with the Laurelle. Holly follows, and shuts the door without a click.", "");
    co_await dlgA(co, H, "That was decent of you. I'll wonder about that other room until I die.", ANIMATION_SAD);
  } else {
    co_await evt(co, "You sink lower. The dark window shows both their faces, each carefully looking elsewhere.", "");
    co_await dlgA(co, "PRIYA", "Three years, Thomas. I had a drawer in your apartment. Do you never wonder what we might have been?", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "Punctual. Well read. Each waiting for the other to concede a point.", ANIMATION_SAD);
    co_await dlgA(co, "PRIYA", "I might concede one now. I have reviewed the record, and in places I was... unclear.", ANIMATION_SAD);
    co_await evt(co, "She brushes a speck from his collar, and leaves her hand against his cheek.", "");
    co_await evt(co, "He takes her by the wrist and gives the hand back to her.", "");
    co_await dlgA(co, "THOMAS", "Don't. It took me two winters to stop expecting that.", ANIMATION_ANGRY);
    co_await dlgA(co, "PRIYA", "There is someone else. You have met someone.", ANIMATION_ANGRY);
    co_await dlgA(co, "THOMAS", "I don't know. Possibly. I am not accustomed to not knowing.", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "Go home, Professor Singh. Please. We will both be excellent at pretending tomorrow.", ANIMATION_ANGRY);
    // Singh leaves, but Hunt has to stay at the window with his back turned, so that the pair can
    // still creep out behind him with the statuette.
    co_await evt(co, "She squares her folders and leaves. Hunt stays, with his forehead against the glass.", "");
    co_await dlgA(co, U, "(They were a ~couple~. Oh, look at his poor shoulders.)", ANIMATION_SAD);
    co_await dlgA(co, H, "(I was all set to hate her for life. Now she has a drawer. Let's go.)", ANIMATION_SAD);
    co_await evt(co, "You both creep out. You could take the desk too, and he wouldn't turn around.", "");
    co_await dlg(co, H, "We never heard that. I won't even put it in anything, and I put in my own mother.");
  }

  // Both branches meet here with the same facts: the pair are out of the office, the Laurelle is
  // with them and they haven't been caught. The ending must not mention the overheard talk,
  // because only one branch contains it.
  co_await showQuestComplete(co);

  co_await evt(co, "{QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} are down the hall, both hiding behind the same water cooler.", "");
  // The same speaker took the stairs in the intro, which is why the professors passed this post.
  // The line has to fit both branches, so it says nothing of when or how they left.
  co_await dlgA(co, Q1, "You're alive! They walked right by me. Singh stopped and quizzed me on the fire exits!", ANIMATION_SURPRISED);
  co_await dlgA(co, Q2, "Is that a real Laurelle? Can I hold it? I only want to thank a few people.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's going under my jacket, and you never saw it. Thanks. That text saved us.");
  co_await dlg(co, H, "'She has folders' was clear, urgent and original. I withdraw my note.");
  co_await dlgA(co, U, "He said he trusted me, Holly. I was in his closet.", ANIMATION_SAD);
  co_await dlgA(co, H, "I know. So make it buy something. I'll leave you here, since that floor has views about me.", ANIMATION_SAD);
  co_await dlg(co, H, "Go get our film a budget, {YOU}. And support her head.");
}

// Returns to the iron-bound door for the handover. The completion screen comes once the player is
// told to go to the bar, and the tail then seats Zoe there, ready for the following intro.
Task outro_prim_0017_silver_6(Context& co) {
  co_await evt(co, "One dark passage later, you unzip your jacket at the iron-bound door.", "");
  co_await dlgA(co, E, "You got it! I've never seen one that wasn't behind glass or an actor.", ANIMATION_CHEER);
  co_await dlg(co, U, "She goes back tonight, Ethan. Corner of the desk, keys on the wreath.");
  co_await dlg(co, E, "You have my word. We have a guy whose whole job is putting things back.");
  co_await dlgA(co, U, "Your agent word or your real one?", ANIMATION_SAD);
  co_await dlg(co, E, "The real one. It's hardly been used. Step on the rug, {YOU}. You passed.");
  co_await dlgA(co, E, "Now go through to the bar. Somebody's been waiting all evening to talk business.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The Circle's bar is all mahogany and murmurs.", "");
  co_await evt(co, "One customer sits where she can see every exit, cracking walnuts in her fist.", "");
  co_await dlg(co, "ZOE", "One burglary, fifty minutes. Slow. Sit.");
  co_await dlgA(co, U, "Zoe? You too? Does anybody I know just go home at night?", ANIMATION_SURPRISED);
}

Task intro_prim_0017_silver_7(Context& co) {
  co_await evt(co, "Zoe hooks out a stool for you with her boot. A silver ring hangs inside her collar.", "");
  co_await dlg(co, "ZOE", "Member ten years. Don't love the robe. Anybody could grab it. Now, your movie. I'm in.");
  // The eight million is the figure the deal turns on. It is repeated when the favor is weighed
  // against it, so both lines need the same amount.
  co_await dlgA(co, U, "Last night you cost eight million dollars. I haven't found any of it.", ANIMATION_SURPRISED);
  co_await dlg(co, "ZOE", "Last night you were a civilian. Cheap for civilians looks weak. Cheap for the Circle, nobody blinks.");
  co_await dlg(co, U, "And what do you get out of it?");
  co_await dlgA(co, "ZOE", "Maria Lopez. And the Circle owes me a favor. One, any size, whenever I say.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "A favor from these people is worth more than eight million?", ANIMATION_SURPRISED);
  co_await dlg(co, "ZOE", "Money's a club. A favor's a knife in your boot. Remember that when they do you one.");
}

// Closes the deal and then the chapter. The note is left before the completion screen but read
// after it, so the question of who wrote it carries across that screen.
Task outro_prim_0017_silver_7(Context& co) {
  co_await dlg(co, U, "You must want something from me. A trailer? Top billing? Somebody to throw?");
  co_await dlg(co, "ZOE", "Pay for my drink. That's the fee. And say hi to Kip. I would, but then I'd be near him.");
  co_await dlgA(co, U, "I signed the world's biggest action star for one club soda. Wait, say hi to who?", ANIMATION_CHEER);
  co_await evt(co, "Zoe is already gone. She has left a folded note among the walnut shells.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "It smells of expensive conditioner. The handwriting is the riddler's, pressed much harder.", "");
  co_await dlg(co, U, "'Congratulations, recruit, on passing your first test. We were all so surprised. I shall be taking you in hand. Kip.'");
  // The P.S. answers Holly's marks on the third riddle and proves that the note's writer has seen
  // them. It rests on the verse itself and not on her quip about the word, which is heard only
  // after a right answer.
  co_await dlgA(co, U, "'P.S. Inform your writer that ~thereby~ is a perfectly good word.' Uh-oh. Wait, my FIRST test?", ANIMATION_SURPRISED);
  co_await evt(co, "Zoe is your leading lady, and ~Permanent Wound~ is almost ready to start filming!", "");
  co_await evt(co, "But who is Kip, and how well does he take criticism? Keep playing to find out!", "");
}

}  // namespace

// The one function here outside the unnamed namespace, and so the one that code elsewhere can call
// by name. The scenes have internal linkage and are reached through the list it registers.
void load() {
  // The list holds all thirteen scenes in story order, with the three riddles between the first
  // and second outros. Intros exist only for parts 4, 5 and 7, so the gaps in the numbering are
  // expected. A new scene needs its own entry here as well as a definition above.
  registerScenes({
      QAN_SCENE(outro_prim_0017_silver_1),
      QAN_SCENE(inter_first),
      QAN_SCENE(inter_second),
      QAN_SCENE(inter_third),
      QAN_SCENE(outro_prim_0017_silver_2),
      QAN_SCENE(outro_prim_0017_silver_3),
      QAN_SCENE(intro_prim_0017_silver_4),
      QAN_SCENE(outro_prim_0017_silver_4),
      QAN_SCENE(intro_prim_0017_silver_5),
      QAN_SCENE(outro_prim_0017_silver_5),
      QAN_SCENE(outro_prim_0017_silver_6),
      QAN_SCENE(intro_prim_0017_silver_7),
      QAN_SCENE(outro_prim_0017_silver_7),
  });
  // Runs after registerScenes has returned, so the chapter's scenes have already been handed over
  // by the time it starts. Keep it last.
  runOpt();
}

}  // namespace scenes::prim_0017_silver
