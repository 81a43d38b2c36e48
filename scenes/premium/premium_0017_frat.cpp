// The fraternity line from step 2 on. Five friends win a co-ed charter from THOMAS, in spite of LUKE and a tray of cookies.

#include "scenes/common.h"
#include "scenes/premium/fraternity.h"

namespace scenes::premium_0017_frat {
namespace {

using namespace qan;

// Holds one sentence that the story uses twice. In step 2 it's CRASH's easy answer to ADDISON's
// thanks, and in step 8 he says it holding her hand, with everything about to be lost. The echo
// works only if the words match exactly, so both scenes call this rather than keep a copy. The
// animation is what differs, ANIMATION_DEFAULT and then ANIMATION_SAD. It's taken by value, so the
// coroutine has its own copy while suspended.
Task crashStatesHisRule(Context& co, Animation animation) {
  co_await dlgA(co, CR, "If my friends can't be in it, I don't want to be in it.", animation);
}

// Shared by the barbecue in step 3 and the lawn in step 8, so that the last toast repeats the
// first word for word. It takes no animation because both toasts cheer. In step 8 it also has to
// work as the reply to ADDISON's 'To family?'.
Task toastToFamily(Context& co) {
  co_await dlgA(co, U, "To family. The kind you get to pick.", ANIMATION_CHEER);
}

// Carries straight on from the end of the fratflash scene, with LUKE and his brothers still at the
// fountain. That's why there is no line to set the place, and why LUKE can be spoken to at once.
Task outro_premium_0017_frat_2(Context& co) {
  // The player's 'We really are.' just below replies to this shared exchange, which also closes
  // the fratflash scene. If its ending is reworded, check that the reply still follows from it.
  co_await fraternity::ethanCatchesUp(co);
  co_await evt(co, "Everyone looks at everyone else, waiting for somebody to be sensible. Nobody volunteers.", "");
  co_await dlgA(co, U, "We really are.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "YES! I call treasurer! I've already got a quarter!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "Hear that, Luke? You just lost a recruit to the wall decorations.", ANIMATION_HAPPY);
  co_await dlgA(co, "LUKE", "Cute. I'll cry about it on one of our boats.", ANIMATION_ANGRY);
  co_await dlgA(co, "LUKE", "Last chance, Crash. We're the most elite fraternity in this city. We've had two senators and most of a third.", ANIMATION_ANGRY);
  co_await dlgA(co, "LUKE", "Nobody turns down Epsilon. ~Nobody.~ We don't even have a form for it.", ANIMATION_ANGRY);
  co_await dlg(co, CR, "Wow. When you put it like that, I'd better really think. Hmm. Hmmmm. Boats...");
  co_await dlgA(co, CR, "Nope! I wasn't even thinking! That was just the face!", ANIMATION_CHEER);

  // CRASH has turned LUKE down by now, so the recruiting is settled before this call. What follows
  // is the walk-off, then the talk of paperwork that leads into step 3.
  co_await showQuestComplete(co);

  co_await dlgA(co, "LUKE", "That is the lamest choice I ever heard of. Brothers, we're leaving. Somebody go ahead and open things.", ANIMATION_ANGRY);
  co_await evt(co, "They storm off, as far as that can be done in flip-flops.", "");
  co_await dlgA(co, CR, "Bye! Thanks for the chanting!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Crash, you really wanted that cave. Thank you for sticking up for us.", ANIMATION_SAD);
  co_await crashStatesHisRule(co, ANIMATION_DEFAULT);
  co_await dlg(co, CR, "Besides, those guys were the opposite of awesome. They were... awenone.");
  // A joke that turns into a rule. In step 7 the player tells LUKE that not wanting to be like him
  // is 'in our constitution', and this is the line being quoted.
  co_await dlgA(co, U, "Then that's our whole constitution. Whatever Epsilon would do, we do the other thing.", ANIMATION_HAPPY);
  co_await dlg(co, E, "That'll keep us busy. They're as old as the university, and their views on women came with the building.");
  co_await dlg(co, E, "Every spring they wreck a hotel, and then they bill it for the appearance.");
  co_await dlgA(co, E, "So, yes. This campus could use something on the other end of the seesaw.", ANIMATION_HAPPY);
  co_await dlg(co, U, "How do you start a fraternity, though? Is there a kit?");
  co_await dlgA(co, E, "There'll be paperwork. Acres of it, in tiny print. Oh, let me. Please let me.", ANIMATION_CHEER);
}

Task outro_premium_0017_frat_3(Context& co) {
  co_await evt(co, "That evening, Ethan texts: 'Founders' meeting. Wear something wipeable.' The four of you find him at a barbecue joint.", "");
  co_await dlgA(co, E, "One charter, ready to file. Nobody touch it. Crash, you already have sauce on you, and we haven't ordered.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "You wrote a whole charter since lunch?", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "I once negotiated merchandising rights in twelve countries at the same time. I did this at a red light.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "There's a blank at the top. Is that where my picture goes?");
  co_await dlg(co, E, "That's our name. Three Greek letters, and for branding, they should spell something.");
  co_await dlgA(co, A, "Like Epsilon Gamma Omicron spells... oh. Oh, do they ~know~?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Never tell them. As for us, how about...");

  // The options are divided by '|', and the result is the position of the one picked, counted from
  // 0. O.M.G. is 0, L.O.L. is 1, P.I.E. is 2 and M.E.H. is 3. The number is what gets stored, not
  // the name, so reordering the options would change the meaning of choices already saved.
  const int letters = co_await showTextMenu(co, "Name your fraternity.", "O.M.G.|L.O.L.|P.I.E.|M.E.H.");
  if (letters == 0) {
    co_await dlg(co, E, "Omega Mu Gamma. Big opening, strong finish, small cow in the middle.");
    co_await dlgA(co, U, "It's what everyone's going to say when we walk in. We might as well get the credit.", ANIMATION_HAPPY);
  } else if (letters == 1) {
    co_await dlg(co, E, "Lambda Omicron Lambda. It even works in a rearview mirror.");
    co_await dlgA(co, U, "And every angry letter the provost sends us has to start 'Dear LOL.' It'll never stop being funny.", ANIMATION_HAPPY);
  } else if (letters == 2) {
    co_await dlg(co, E, "Pi Iota Epsilon. I see, a play on the infinite nature of friendship.");
    co_await dlgA(co, U, "Sure. Also, one just went by on a tray, and I've been thinking about it ever since.", ANIMATION_HAPPY);
  } else {
    // Reached by 3, and by any other result that isn't 0, 1 or 2. Take care when adding a name. A
    // fifth option would come back as 4 and be greeted here as M.E.H., while the last scene, whose
    // else stands for 0, would bolt O.M.G. to the house.
    co_await dlg(co, E, "Mu Epsilon Eta. It'll be the first battle cry you can do lying down.");
    co_await dlgA(co, U, "We're so laid back that everything's whatever. If people don't like it, see name.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, "LISA", "Seconded! I've always wanted to second something. Usually I'm the thing they're voting on.", ANIMATION_CHEER);
  co_await dlgA(co, A, "The first co-ed fraternity in Velmora's history. Us! Someday there'll be a plaque of this booth!", ANIMATION_HAPPY);
  co_await dlg(co, E, "About Article One. It's supposed to state our purpose, and I had some very good boilerplate.");
  // This sentence carries the rest of the line. HUNT threatens to shred it first in step 4, the
  // player appeals to it in step 8 when ADDISON offers to take the blame, and HUNT signs because
  // the five have lived up to it.
  co_await dlg(co, E, "But I kept hearing what you all told Luke. So it just says, 'The undersigned are a family.'");
  co_await dlgA(co, E, "That's what you are to me. No commission. Somebody talk, I've got hickory in my eye.", ANIMATION_SAD);
  co_await toastToFamily(co);
  co_await evt(co, "Five sticky glasses clink over the ribs. It takes a moment to get them apart again.", "");

  // Keeps the choice for the last scene, which reads it back as 'letters' under
  // premium_0017_frat_3. The key must match there. No quest is named in this call, so it belongs
  // in this step's own scene. The local variable is gone once the coroutine ends, and a scene cut
  // off before this line saves nothing.
  setQuestProperty("letters", letters);
  co_await showQuestComplete(co);

  co_await dlg(co, E, "One tiny formality. The charter has to be approved by the faculty adviser for student societies.");
  co_await dlgA(co, U, "Easy. Who could read Article One and say no? You'd need a heart like a frozen pea.", ANIMATION_HAPPY);
  // HUNT's name is held back until the player has called approval easy. It comes after
  // showQuestComplete, so the founding is celebrated first and the bad news serves as the way into
  // step 4.
  co_await dlgA(co, E, "It's Professor Hunt.", ANIMATION_SAD);
  co_await dlgA(co, U, "Well, it was a beautiful fraternity. I'm glad we had the ribs.", ANIMATION_SAD);
}

// Ends on the refusal, and the outro of this step opens with LISA protesting in the same office.
// The two read as one conversation, so the outro doesn't set the place again, and neither can be
// moved without the other.
Task intro_premium_0017_frat_4(Context& co) {
  co_await evt(co, "The founders sit in a silent row in Hunt's office. He reads the charter with the face of a man finding hairs in it.", "");
  co_await dlgA(co, E, "If I could just walk you through the vision, sir, what we're really--", ANIMATION_HAPPY);
  co_await evt(co, "Hunt raises one finger. Ethan's mouth goes on for a moment with the sound off.", "");
  co_await evt(co, "Hunt reads to the last page, taps the edges even and hands it back.", "");
  co_await dlgA(co, "THOMAS", "No.", ANIMATION_ANGRY);
  // The two letters are the word 'No.', and the three are the name chosen in step 3. It fits
  // whichever name was picked, because all four have three letters. A new name would have to keep
  // to that.
  co_await dlgA(co, U, "That's it? Thirty pages, and we get two letters? We have ~three~!", ANIMATION_ANGRY);
}

Task outro_premium_0017_frat_4(Context& co) {
  co_await dlgA(co, "LISA", "You can't just say no! We already seconded it!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "A fraternity is a cesspool of debauchery with a porch. You are proposing a cesspool with a ladies' room.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Now get out of my office. Take the damp one with you.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Professor, please. Sign it for the sake of...", ANIMATION_SAD);

  // Unlike the name and the rooms, this choice isn't saved. It changes only the exchange in the
  // branches below, and HUNT is unmoved by either plea. Nothing later may refer to which one was
  // made.
  const int plea = co_await showTextMenu(co, "For the sake of...", "The university.|Me.");
  if (plea == 0) {
    co_await dlg(co, "THOMAS", "The university. Do tell me how it has limped along without you five in togas.");
    co_await dlg(co, U, "It's an ivory tower, and it always has been. If your name isn't on a building, you feel it every day.");
    co_await dlg(co, U, "There should be one door here that opens for anybody. This place could stand to learn some humanity.");
    co_await dlgA(co, "THOMAS", "A fine sentiment. I doubt that it has ever been delivered through a funnel.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, U, "Come on, Thomas. It's me. Put your doubts aside, just this once.", ANIMATION_LOVE);
    co_await dlgA(co, "THOMAS", "You are the source of nearly all my doubts. Before you enrolled I had two, and they were about religion.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Ow. Okay. Back to 'Professor.'", ANIMATION_SAD);
    co_await dlgA(co, CR, "Stop, drop and roll, buddy. I've been on fire a lot, and that's a bad one.", ANIMATION_SAD);
  }

  // The branches meet here. The private plea ends with the player going back to 'Professor', so
  // the formal tone from this point on suits both. ETHAN's by-law, not the plea, is what gets HUNT
  // to name his terms.
  co_await dlg(co, E, "I hoped we could do this as friends, sir. The fact is, you have to approve us.");
  co_await dlgA(co, E, "By-law 212, subsection F, clause 3. 'No qualifying society shall be refused.' It's right after duels.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I should have expected you to come armed, Mr. Dresner. I had been hiding that book behind the radiator.", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "Boom! Us, one! Professor, zero! And the crowd goes--", ANIMATION_CHEER);
  co_await evt(co, "Hunt looks at him. On the windowsill, a fern drops a leaf.", "");
  co_await dlgA(co, CR, "Home. The crowd goes home.", ANIMATION_SAD);
  // HUNT's three conditions lay out the steps to come: the house is found in step 5, CRASH's
  // grades are saved in step 6, and the clothing drive of step 7 is the service to the community.
  // The warning about a smudge, a few lines down, is what puts the charter at risk when the drive
  // goes wrong.
  co_await dlg(co, "THOMAS", "The word was 'qualifying.' First, you must own a house, off campus, large enough to contain you.");
  co_await dlg(co, "THOMAS", "Second, every founder must reach the minimum grade average. Every founder. Even those now licking a quarter.");
  co_await dlg(co, "THOMAS", "Third, you must demonstrate your value to the community. I confess I am curious.");
  co_await dlgA(co, U, "House, grades, good deed. Keep your pen handy, Professor.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "One thing more. You will notice, beside my desk, a shredder. It is Swiss.");
  co_await dlgA(co, "THOMAS", "Put the smallest smudge on this university's good name. One complaint. One trouser on one statue.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "I shall feed it your charter myself, a page at a time, and I shall start with Article One.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "He herds you into the corridor with a rolled-up syllabus and shuts the door on Ethan's heel.", "");
  co_await dlgA(co, CR, "We did it! We went from 'no' to 'probably no'!", ANIMATION_CHEER);
  co_await dlgA(co, U, "For Hunt, that went like butter. Nobody even cried.", ANIMATION_HAPPY);
  // The twenty-five cents are the quarter that CRASH fished out of the fountain and brought along
  // as treasurer. It has to stay unspent, because the last scene sets it in the wood above the
  // doorknob.
  co_await dlg(co, U, "First we need a house we can afford. And the treasury is twenty-five cents.");
  co_await dlg(co, "LISA", "Is that not enough? I'll chip in the rest. I have the best real estate agent alive. She once found me a spare canyon.");
  co_await dlgA(co, "LISA", "I'll tell her to try 'cheap.' Come on, {YOU}, we're going house hunting!", ANIMATION_CHEER);
}

Task intro_premium_0017_frat_5(Context& co) {
  co_await evt(co, "You drive Lisa across town. She rides in the back out of habit.", "");
  co_await dlgA(co, "LISA", "My agent says it has 'great bones.' It should be right behind this horrible thing.", ANIMATION_HAPPY);
  co_await evt(co, "The horrible thing is three stories high, with grimy windows and paint coming off like a sunburn. You check the address.", "");
  co_await dlg(co, U, "Lisa, I think those are the bones.");
  co_await dlgA(co, "LISA", "~This~ is cheap? People just let this happen? She's fired. I'm going to rehire her so I can do it twice.", ANIMATION_ANGRY);
  co_await dlg(co, U, "It's huge, at least. Let's look inside before you ruin anybody.");
  // The knob travels a long way from here. The player hands it to LISA at the end of this scene,
  // she mentions it when she orders the crew, and it's on the finished front door in step 8.
  co_await evt(co, "The doorknob comes off in your hand. Inside, everything has been torn out down to the beams.", "");
  co_await dlgA(co, "LISA", "They've been robbed! Somebody took the ~rooms~!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Someone quit halfway through a remodel. It's a blank canvas. We can put anything anywhere.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "Anything? I've lived in seven houses, and I never got to pick so much as a doorknob.");
  co_await dlgA(co, "LISA", "We could make our dream house! From scratch! With ~my~ dreams in it!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Here's your first doorknob. Let's explore, and decide what goes around it.", ANIMATION_HAPPY);
}

// Climbs the house from the living room to the roof, with one choice on each level. Each choice is
// saved as soon as it's made, under its own key. The last scene reads all three and walks the same
// route downwards.
Task outro_premium_0017_frat_5(Context& co) {
  co_await evt(co, "You wander the empty halls, trailing footprints in the plaster dust, until you come to a vast room with a fireplace.", "");
  co_await dlg(co, "LISA", "This must have been the living room. I never understood those. Where else would you be doing it?");
  co_await dlg(co, U, "We can beat two couches and a lamp. It should be something exciting that everybody uses.");
  co_await dlgA(co, "LISA", "Ooh, you've got a look. What goes here?", ANIMATION_HAPPY);

  const int firstFloor = co_await showTextMenu(co, "What goes on the first floor?", "A state-of-the-art kitchen.|A game room for beer pong.");
  // Saved under premium_0017_frat_5 for the epilogue, with 0 for the kitchen and 1 for the game
  // room. The key is a string typed out again where it's read, so a misspelling on either side
  // compiles and the choice is lost.
  setQuestProperty("firstFloor", firstFloor);
  if (firstFloor == 0) {
    co_await dlgA(co, U, "Eight burners and one long table. Everybody cooks, everybody eats, and Crash is in charge of cold things.", ANIMATION_HAPPY);
    co_await dlgA(co, "LISA", "And grilled cheese at three in the morning! With nobody writing down that I had it!", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, U, "Regulation tables, bleachers, a scoreboard. We'll have tournaments people tell their grandchildren about.", ANIMATION_CHEER);
    co_await dlgA(co, "LISA", "The whole campus will come! I'll train on cider, and the day I turn twenty-one, I will ~rule~ this room.", ANIMATION_CHEER);
  }

  // The hole is mentioned in passing, but it has a payoff. In step 8 CRASH is sorry that it was
  // filled in, since it was such a fast way down.
  co_await evt(co, "You climb the stairs, skipping the missing ones, and edge around a large hole in the floor to reach the master bedroom.", "");
  co_await dlg(co, "LISA", "Who gets this one? I don't want to fight about it, because I'd win and feel bad.");
  // Explains why neither option below is a bedroom: the founders go on living in their dorms. If
  // they ever moved in, this line and the menu after it would both need changing.
  co_await dlg(co, U, "Nobody. We'll all still be living in the dorms. So it might as well be...");

  const int secondFloor = co_await showTextMenu(co, "What goes on the second floor?", "A secret lounge.|A gigantic walk-in closet.");
  setQuestProperty("secondFloor", secondFloor);
  // 0 is the lounge behind the bookshelf, and the else takes the closet, which is 1. HUNT's
  // by-laws turn out to be the right book in step 8, so the way in has to remain a book that's
  // pulled.
  if (secondFloor == 0) {
    co_await dlgA(co, U, "We wall it off behind a bookshelf. Pull the right book, and the whole thing swings open.", ANIMATION_HAPPY);
    co_await dlgA(co, "LISA", "And inside it's all deep couches and soft music, and those lamps that don't really work!", ANIMATION_CHEER);
    co_await dlgA(co, "LISA", "It'll be the best kissing room in the city. And you'll have to touch a book to get in, so it's educational.", ANIMATION_LOVE);
  } else {
    co_await dlgA(co, "LISA", "The ~whole~ bedroom? You could land a helicopter in here!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Five people's party outfits. Then the shoes. I'm worried we'll have to put the socks in the hall.", ANIMATION_HAPPY);
    co_await dlgA(co, "LISA", "You're right. I was thinking small. We'll need a bench halfway, for people to rest.", ANIMATION_HAPPY);
  }

  co_await evt(co, "A last ladder brings you out on a broad, flat roof. The sun has set, and the city is switching itself on, street by street.", "");
  co_await dlgA(co, "LISA", "Oh. Okay. She's unfired.", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Every party we ever throw is going to end up here. I can feel it in my shoes.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Then let's give them something to climb for.");

  const int roof = co_await showTextMenu(co, "What goes on the roof?", "A rooftop hot tub.|A DJ booth.");
  setQuestProperty("roof", roof);
  // The airport is mentioned only in this branch, and the jet that rumbles overhead in step 8
  // appears only with the hot tub. The DJ booth has its own lines in both scenes, and a jet there
  // would come from nowhere.
  if (roof == 0) {
    co_await dlgA(co, U, "A giant one, with underwater lights that change color. We'll lie back and soak under the stars.", ANIMATION_HAPPY);
    co_await dlg(co, "LISA", "Both of them! That's all this city gets. Oh, wait, that one's landing.");
    co_await dlgA(co, "LISA", "We're right by the airport! We'll have jets above ~and~ below!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Works for me. Make a wish on the 8:15 from Denver.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "LISA", "With a dance floor! Edge to edge! And a railing, because I just thought about Crash.", ANIMATION_CHEER);
    co_await dlgA(co, U, "We'll dance all night with this view, and the sun can come up when we tell it to.", ANIMATION_DANCE);
    co_await dlgA(co, "LISA", "Sold. Stop talking, or I'll buy the one next door too.", ANIMATION_HAPPY);
  }

  // LISA buys the house after all three choices, whatever they were. Her call mentions no room,
  // which is what lets one version follow eight possible houses, two options on each of three
  // levels.
  co_await evt(co, "Lisa already has her phone to her ear.", "");
  co_await dlgA(co, "LISA", "It's me. Ignore my last four messages. We'll take it!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "And send me your very best remodeling crew. They only need to bring the house. I have a doorknob.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "You're picking your way back downstairs when Ethan calls.", "");
  co_await dlgA(co, U, "We've got a house! Parts of one! How are the grades?", ANIMATION_HAPPY);
  // There are five founders and four are fine, so the grade condition comes down to CRASH alone.
  // The 3.0 given here is what his 3.01 is measured against in step 6. Move one and the other must
  // move too.
  co_await dlg(co, E, "Every founder needs a 3.0 or better. Four of us are fine. For the fifth, I've brought in a tutor.");
  co_await dlg(co, E, "The tutor is having a difficult day. Here, I'll hold up the phone.");
  co_await dlgA(co, "DEAN", "Please just look at the flash card. One card. You don't have to read it, just face it.", ANIMATION_SAD);
  co_await dlgA(co, CR, "I can't sit here one more second! My legs are forgetting stuff! What year is it?", ANIMATION_SAD);
  co_await dlgA(co, "DEAN", "It's been five minutes!", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "Tell my motorcycle I said to move on.", ANIMATION_SAD);
  co_await dlgA(co, E, "Help. He's started looking at the window in that way he has.", ANIMATION_SAD);
  co_await dlg(co, U, "I'm on my way. Put something heavy on him.");
}

Task intro_premium_0017_frat_6(Context& co) {
  co_await evt(co, "You find Crash in the library, face down among the textbooks, with an atlas on his back.", "");
  co_await dlgA(co, CR, "{YOU}? Is that you? Save me. There's no pictures, and when there's pictures, they're of guys with beards.", ANIMATION_SAD);
  co_await dlg(co, U, "Hang in there. Dean, it's good of you to do this.");
  co_await dlgA(co, "DEAN", "Oh, I'm glad to. I've never been this close to a fraternity without being thrown in something.", ANIMATION_HAPPY);
  co_await dlg(co, "DEAN", "People don't tend to find me cool. You'd think the explosions would help, but I explain them.");
  co_await dlg(co, U, "He's trying, Dean. I know he is. How bad is it?");
  co_await dlg(co, "DEAN", "He's acing all his stunt courses. In Advanced Stairs, he's on the syllabus.");
  co_await dlgA(co, "DEAN", "But then there's History of Early Cinematography. On the last quiz he drew a shark.", ANIMATION_SAD);
  co_await dlg(co, E, "He has one exam left before Hunt's deadline, and it has to be an A.");
  co_await evt(co, "A cloud of body spray rounds the shelves. Luke and two of his brothers are inside it.", "");
  co_await dlgA(co, "LUKE", "Aw, look. It's like that movie with the big boat and the iceberg. Everyone knows the ending but the passengers.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Luke. In a library. Did someone tell you it was a tanning salon?", ANIMATION_ANGRY);
  co_await dlg(co, "LUKE", "I come by to flirt with the receptionist. She's crazy about me. She keeps asking me to lower my voice.");
  co_await dlgA(co, "LUKE", "So how's the little club? Guys and girls together. You know what else has that? A waiting room.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Thriving, thanks. Once we've met a few requirements, Professor Hunt is signing our charter.", ANIMATION_HAPPY);
  co_await dlgA(co, "LUKE", "Hunt? ~Hunt~ is signing? I heard that guy won't even sign a get-well card!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "We're down to choosing the ink. I'd bet my car on it.");
  co_await dlgA(co, "LUKE", "There's one fraternity that matters on this campus. You people have no idea who you're dealing with.", ANIMATION_ANGRY);
  co_await dlg(co, "LUKE", "Crash, when this sinks, you know where to find me. Big house, columns, couch on fire.");
  co_await evt(co, "He leaves, shooting finger guns at the receptionist. She lowers a small shutter.", "");
  // Tells the player how to read ETHAN's boast a few lines up: he bets the car only when he has
  // nothing. Without it, HUNT's signature would seem certain and the exam would lose its weight.
  co_await dlg(co, U, "You bet the car, Ethan. You only bet the car when you've got nothing.");
  co_await dlgA(co, E, "Pure bluff. Unless Crash aces that exam, we're five people who own a ruin.", ANIMATION_SAD);
  co_await dlgA(co, CR, "It's ~tomorrow~! I looked at every page, and it all just slid off! I can't learn a whole history by then!", ANIMATION_SAD);
  co_await dlgA(co, CR, "You guys wrote that I'm family. And I'm going to be the reason we don't get to be.", ANIMATION_SAD);
  co_await dlgA(co, "DEAN", "I'm out of flash cards. He ate the mnemonic. {YOU}, do you have any ideas?", ANIMATION_SAD);
  // The question is a test. CRASH has been down that fire escape once, in a fall, yet he knows it
  // has fifty-three steps and a loose one at the top. The player has seen how his memory works,
  // and the next scene explains it.
  co_await dlg(co, U, "Crash, you looked at every page? And how many steps are there on the library fire escape?");
  co_await dlg(co, CR, "Fifty-three, and the top one's loose. I fell down it once. Why?");
  co_await dlgA(co, U, "Get your helmet. I don't think you need to learn a thing.", ANIMATION_HAPPY);
}

// Proves the idea in three moves. CRASH learns the stunt course at a glance, the player works out
// that adrenaline unlocks his memory, and ETHAN's film question confirms it in midair. The
// explanation has to come before the question, or the right answer would look like luck.
Task outro_premium_0017_frat_6(Context& co) {
  co_await evt(co, "You lead Crash, Ethan and Dean to a soundstage rigged as a downtown street, all of it ready to blow.", "");
  co_await dlg(co, "DEAN", "This is the action movie I'm working on. Please don't lean on the mailbox. Or the dog.");
  co_await dlgA(co, U, "Recess, Crash. Taxi, awning, fire escape, traffic light. Run the whole set.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "Really? I love studying!", ANIMATION_CHEER);
  co_await evt(co, "He gives the street one glance and takes off. He slides over the taxi just as it erupts.", "");
  co_await dlg(co, E, "It's a lovely last meal for him. How does it help?");
  co_await dlg(co, U, "He looked at that course for one second, and he knows every inch. His memory's practically photographic.");
  co_await dlgA(co, U, "The whole textbook's in there. He just can't get at it without adrenaline. Ask him something!", ANIMATION_HAPPY);
  co_await evt(co, "Crash bounces off the awning, swings from the fire escape and lands on the traffic light. He crouches for a backflip.", "");
  co_await dlg(co, E, "Crash! In ~The Widow's Banquet~, how was deep focus achieved, and to what dramatic end?");
  co_await dlgA(co, CR, "Wide lens! Tiny aperture! Hup! Tons of light!", ANIMATION_CHEER);
  co_await dlgA(co, CR, "So the butler way in back... whoo!... is as sharp as the widow! Making the viewer... complicit in the theft of the spoons!", ANIMATION_CHEER);
  co_await dlgA(co, "DEAN", "That's right. That's page 214. He even got the footnote about the spoons.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "He said 'complicit.' Upside down.", ANIMATION_SURPRISED);
  co_await evt(co, "Crash sticks the landing. Behind him, the mailbox goes off.", "");
  co_await dlgA(co, CR, "Why's everybody staring? What'd I do? Is something sticking out of me?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "An education. Tomorrow, just make sure you're terrified on the way to class.", ANIMATION_HAPPY);

  // Comes before the exam, not after it. The problem of this step was how to get the book out of
  // CRASH's head, and the soundstage has solved that. The grade arrives the next afternoon, in the
  // half that leads to step 7.
  co_await showQuestComplete(co);

  co_await evt(co, "The next afternoon, you and Addison find Ethan pacing outside Hunt's office.", "");
  co_await dlgA(co, E, "{YOU}, Addison. He called you in too? Nobody gathers the family for good news.", ANIMATION_SAD);
  co_await dlgA(co, A, "I've been listening for the shredder, but it's Swiss, so how would we know?", ANIMATION_SAD);
  co_await evt(co, "Crash somersaults out of the office and slaps an exam down on the bench. It says 97%.", "");
  co_await dlgA(co, CR, "I thought it was my temperature! It's my ~grade~!", ANIMATION_CHEER);
  // The 97% brings his average to 3.01, just one hundredth over the 3.0 that every founder needs.
  // With the house found in step 5, that leaves one condition, which HUNT names shortly
  // afterwards.
  co_await dlgA(co, "THOMAS", "It lifts his average to 3.01. I have graded it three times, once in a different chair.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Crash, you genius! How did you get scared enough?", ANIMATION_CHEER);
  co_await dlgA(co, CR, "I climbed the outside of the lecture hall with no rope! Around the fifth floor, I got to my mind palace!", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "It's a bouncy one!", ANIMATION_CHEER);
  co_await dlg(co, "THOMAS", "That explains why he handed it in through the window. There remains your service to the community.");
  co_await dlgA(co, A, "Tomorrow! We're holding a clothing drive for the homeless. Warm things, good things, things people would pick.", ANIMATION_HAPPY);
  // Puts the cookies on the table for a good reason before they do any harm. Thirty dozen is 360,
  // enough for the crowd in step 7 and for the whole faculty, whom HUNT is about to invite.
  co_await dlgA(co, A, "And I baked thirty dozen cookies for the donors, because people are so much kinder when they can smell butter.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Lisa's already given us her old wardrobe. It came in its own truck.");
  co_await dlg(co, "THOMAS", "That is... suitable. I was hoping for a car wash, so that I could refuse.");
  co_await dlg(co, "THOMAS", "I shall invite the entire faculty to observe.");
  co_await dlgA(co, A, "The entire... all of them? With their eyes?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Remember, one smudge on this university's name. I have had the shredder serviced.", ANIMATION_ANGRY);
  co_await evt(co, "He shuts his door. From behind it comes a short, expensive purr.", "");
  co_await dlg(co, E, "I'll scout a venue. Somewhere central, with good light and plenty of exits.");
  co_await dlgA(co, U, "And I'll spread the word. By tomorrow, nobody at this school will own a spare sweater.", ANIMATION_CHEER);
  co_await dlgA(co, CR, "It's clothes and cookies! They're the two softest things there are! What could go wrong?", ANIMATION_HAPPY);
}

Task intro_premium_0017_frat_7(Context& co) {
  co_await evt(co, "The drive opens at the student union, and the line of donors runs twice around the fountain.", "");
  co_await dlgA(co, Q2, "This coat was on a TV modeling contest! They sent the models home one by one, but the coat made the finale.", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "Fifty hand-stitched Prussian cavalry jackets, from a movie that got canceled. Very warm! Mind the medals!", ANIMATION_HAPPY);

  // ARIA appears only if the tracker lookup gives exactly the string "TRUE". The 0 passed as its
  // last argument doesn't equal that, so it doesn't bring her in. Everything to do with her is
  // inside this block, and no later line mentions her, so the scene reads whole without it.
  if (trackerOr("ARIA_ADDED", "ARIA_FLAG", 0) == "TRUE") {
    co_await evt(co, "The crowd parts for Aria and two hotel security guards, each pushing a cart piled high with designer clothes.", "");
    co_await dlgA(co, "ARIA", "{YOU}, you're doing ~charity~! You're a total saint! I cried so hard the driver put the wipers on!", ANIMATION_LOVE);
    // The amount handed to the reward is what onceOnly returns, not the bare 5. It's worked out
    // just before the line that uses it and kept in a constant, so pass gift along and don't write
    // the number into the dialogue call.
    const int gift = onceOnly(5);
    co_await dlgA(co, "ARIA", "It's just a teeny donation, only everything I wore last season. Keep whatever's in the pockets!", ANIMATION_HAPPY, REWARD_RINGS, gift);
    co_await dlgA(co, U, "Aria, thank you! This raincoat comes with a security detail!", ANIMATION_SURPRISED);
  }

  co_await evt(co, "The faculty have gathered around the refreshments. Hunt stands among them like an icicle in a fruit bowl.", "");
  co_await dlg(co, "LISA", "This has to impress him. Look, he blinked. Was that an impressed blink?");
  co_await dlgA(co, CR, "It's the cookies! Nobody can be mad near these!", ANIMATION_HAPPY);
  // CRASH eats a cookie before LUKE shows himself, so he falls ill with the donors. Later lines
  // count on it: his stomach does barrel rolls, he is still faintly green in step 8, and HUNT
  // remarks on it after signing.
  co_await evt(co, "He tosses one in the air and swallows it whole.", "");
  co_await dlgA(co, A, "Crash! Those are for donors only!", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "Oh! Here's my jacket. It's only been on fire on the outside.", ANIMATION_HAPPY);
  // Ninety percent is as far as the drive gets before the cookies take effect. Donors are still
  // handing things in for a while, which leaves room for ETHAN's 'one coat short' in step 8.
  co_await dlgA(co, E, "Two hours in, and we're at ninety percent of our goal. Leave the last ten to me. It's my specialty.", ANIMATION_CHEER);
  co_await evt(co, "Luke and his brothers stroll out from behind the cookie table and dump ripe gym clothes all over your baskets.", "");
  co_await dlgA(co, "LUKE", "Didn't bother washing them. They're for the homeless, right? Who's going to notice?", ANIMATION_HAPPY);
  co_await evt(co, "You catch Lisa by the back of the belt. Her feet keep going for several steps.", "");
  co_await dlg(co, U, "Faculty, Lisa. Shredder. Be a hostess.");
  co_await dlgA(co, "LISA", "Thank you. For your. Donation. Would you like. A cookie.", ANIMATION_ANGRY);
  // LUKE gives himself away here. He came out from behind the cookie table, refuses a cookie
  // because it might make him sick, and soon counts down to the moment when it does. The player
  // can work it out before he confesses in the next scene.
  co_await dlgA(co, "LUKE", "Pass. They look like they'd make me sick.", ANIMATION_HAPPY);
  co_await evt(co, "The brothers snicker. One has to bite his tank top.", "");
  co_await dlgA(co, U, "Go on, share it. I'd love to hear what's funny about keeping people warm.", ANIMATION_ANGRY);
  co_await dlgA(co, "LUKE", "You are. You bought a house and picked some letters, and you really think you can be like us.", ANIMATION_HAPPY);
  co_await dlg(co, U, "We don't want to be like you. It's in our constitution.");
  co_await dlgA(co, "LUKE", "My great-great-grandfather founded Epsilon. There's an oil painting of him kicking a waiter.", ANIMATION_ANGRY);
  co_await dlgA(co, "LUKE", "You people came from nowhere. No name, no history. You've got nothing.", ANIMATION_ANGRY);
  co_await dlg(co, U, "We've got each other. How many of those guys would be standing there if you lost the boats?");
  co_await dlgA(co, "LISA", "And in a few hours we'll be a fraternity, same as you, but with soap.", ANIMATION_HAPPY);
  co_await dlgA(co, "LUKE", "Want to bet? Three... two...", ANIMATION_HAPPY);
  co_await evt(co, "The head of the music department makes a noise like a tuba in a bath. All over the plaza, people double up and retch.", "");
  co_await dlgA(co, Q3, "Oh, no. I need a bathroom. I need it to be much closer than it is.", ANIMATION_SAD);
  co_await dlgA(co, Q2, "Move! Move! I'm about to make a second donation!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "What's happening? Why is everybody turning the same green? Nobody can wear that green!", ANIMATION_SURPRISED);
  co_await evt(co, "Luke's brothers high-five all down the line.", "");
  co_await dlgA(co, "LISA", "Let go of my belt, {YOU}.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Luke, you overgrown highlighter, ~what did you do~?", ANIMATION_ANGRY);
}

Task outro_premium_0017_frat_7(Context& co) {
  co_await evt(co, "Everyone stampedes for the exits. Fresh donors come around the corner, take one look and carry their sweaters home.", "");
  co_await dlgA(co, "THOMAS", "The provost has just been ill in a Prussian jacket. I will have an explanation, the moment I find dry ground.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "No, no, no. We were so close. We were ~good~ at this.", ANIMATION_SAD);
  co_await dlgA(co, CR, "My stomach's doing barrel rolls. And it didn't bring a helmet.", ANIMATION_SAD);
  co_await dlgA(co, A, "Was it my cookies? But I checked the eggs. I checked every egg.", ANIMATION_SAD);
  // LUKE's confession clears ADDISON in front of her friends but not in front of HUNT, who has
  // gone to look for dry ground. The next step needs that gap: the five know the truth, and HUNT
  // has yet to ask for a name.
  co_await dlgA(co, "LUKE", "Relax, sweetheart, your baking's fine. My boys just added a little something to the trays.", ANIMATION_HAPPY);
  co_await dlgA(co, "LUKE", "We call it Boomerang Sauce. We do it to each other all the time. Wears off in an hour.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You poisoned a ~clothing drive~?", ANIMATION_ANGRY);
  co_await dlg(co, "LUKE", "You wanted to go Greek. Think of it as your initiation.");
  co_await dlgA(co, "LUKE", "Too bad nobody's ever going to approve a frat that did this. Later, waiting room.", ANIMATION_HAPPY);
  co_await evt(co, "He saunters off with his brothers, stepping over a professor of screenwriting.", "");

  co_await showQuestComplete(co);

  // HUNT is already on his way when the step ends. The next intro has a sick registrar hold him up
  // for about a minute, which makes room for the friends to talk before he arrives.
  co_await evt(co, "Across the plaza, Hunt starts toward you. His face has passed through red and is exploring what lies beyond.", "");
  co_await dlgA(co, "THOMAS", "...", ANIMATION_ANGRY);
  co_await dlgA(co, E, "He's out of words. I didn't know that could happen. Brace yourselves.", ANIMATION_SAD);
  co_await dlgA(co, CR, "Good news. I'm about to find out what I had for lunch.", ANIMATION_SAD);
}

// Offers two ways out and turns both down. LISA would name Epsilon, and ADDISON would take the
// blame alone and be barred for good. Choosing neither is what gives the answer 'We all are' its
// price in the outro.
Task intro_premium_0017_frat_8(Context& co) {
  co_await evt(co, "Hunt is waylaid by a stricken registrar. It buys you about a minute.", "");
  co_await dlgA(co, "LISA", "So we tell him it was Epsilon! It's even true! I hardly ever get to use a true one!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Luke warned us, and we still left those trays unguarded. It's our drive. That makes it our fault.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Shut down before we opened. That has to be a record. Even my perfume got a weekend.", ANIMATION_SAD);
  co_await dlgA(co, A, "They were my cookies. I'll say I did it on my own, and none of you knew.", ANIMATION_SAD);
  co_await dlgA(co, A, "Then it's only one student's mistake. He can't hold that against the fraternity.", ANIMATION_SAD);
  co_await dlgA(co, E, "It would work. But he'd bar you for good, Addison. You could never be a member.", ANIMATION_SAD);
  co_await dlgA(co, A, "I know. It's fine. I could still do the curtains.", ANIMATION_SAD);
  co_await evt(co, "Crash, still faintly green, reaches over and takes her hand.", "");
  // The same words as in step 2, now with ANIMATION_SAD. Then it cost CRASH a place with Epsilon,
  // and here it may cost all five the charter he climbed a building for.
  co_await crashStatesHisRule(co, ANIMATION_SAD);
  co_await dlgA(co, A, "But you climbed a building. You got a ~97~.", ANIMATION_SAD);
  co_await dlgA(co, U, "Article One, Addison. If we go down, it's all five of us.", ANIMATION_SAD);
  co_await dlgA(co, E, "It's the worst deal I've ever been offered. Where do I sign?", ANIMATION_SAD);
  co_await evt(co, "One by one, you link hands in front of the ruined table.", "");
  co_await dlgA(co, "LISA", "Here he comes. I really liked being in this, you guys.", ANIMATION_SAD);
}

// Two scenes in one. Up to showQuestComplete, HUNT asks for a single name, gets five, and signs.
// After it, two weeks have passed and the house is shown as the player furnished it in step 5,
// under the name picked in step 3. The first part is the same for everyone. The second depends on
// four saved choices.
Task outro_premium_0017_frat_8(Context& co) {
  co_await dlgA(co, "THOMAS", "You have poisoned half the faculty. It was not even the half I would have chosen.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "I want one name. Who is responsible?", ANIMATION_ANGRY);
  co_await evt(co, "Nobody breathes. Addison opens her mouth, and Crash squeezes her hand until she shuts it.", "");
  co_await dlg(co, U, "We all are.");
  co_await dlg(co, "LISA", "All of us. Spell mine right.");
  co_await dlg(co, E, "All five, sir. Equal shares, and it's not negotiable.");
  co_await dlg(co, "THOMAS", "I have offered you a way out at the price of one member. Do you understand what this answer means?");
  co_await dlgA(co, CR, "It means the Swiss thing eats our charter.", ANIMATION_SAD);
  co_await dlgA(co, U, "No charter, no fraternity. We understand. And we're sorry, Professor. We wanted this to do some good.", ANIMATION_SAD);
  co_await evt(co, "Hunt draws the charter from his breast pocket. He looks at the first page for some time.", "");
  co_await dlg(co, "THOMAS", "I have put that question to a great many students. As a rule, I am trampled in the rush to answer.");
  co_await dlg(co, "THOMAS", "I took Article One for advertising. I am mildly impressed to find that it is a documentary.");
  co_await dlg(co, "THOMAS", "It may be that not ~every~ fraternity is a cesspool of debauchery.");
  // Nobody tells HUNT about LUKE. He sees a dozen tank tops in good health among so many sick
  // people and draws his own conclusion. That keeps the five's answer honest, and it leads to the
  // cleaning bill and to LUKE picking up litter until June.
  co_await evt(co, "His gaze drifts to a dozen departing tank tops, all in suspiciously good health.", "");
  co_await dlg(co, "THOMAS", "And I believe I know where to send the cleaning bill. Mr. Dresner, turn around. I require a desk.");
  co_await evt(co, "He flattens the charter against Ethan's back and signs it.", "");
  co_await dlgA(co, A, "You signed it! He signed it! We're a ~fraternity~!", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "Do not hug me. One of you is still green. How near did you come to your goal?", ANIMATION_ANGRY);
  // One coat short, and HUNT gives his own jacket, so the drive reaches its goal and the third
  // condition is met in full. The gym clothes don't count. He has already signed by then, so the
  // jacket is a gift and not a term of the deal.
  co_await dlgA(co, E, "Not counting the gym shorts? One coat short, sir.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "I cannot abide unfinished work.");
  co_await evt(co, "He takes off his own jacket, folds it in thirds and lays it in your arms. It's still warm.", "");
  co_await dlgA(co, U, "Professor, this is cashmere.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "It is going to be a cold night. See that someone gets it.");

  co_await showQuestComplete(co);

  // Each value is read with the id of the step that saved it: the three rooms from
  // premium_0017_frat_5, the name from premium_0017_frat_3. They come back as Value, while the
  // menus gave an int. The meaning is still the option's position, so letters equal to 2 is
  // P.I.E., the third name in the menu.
  const Value roof = getGameProperty("premium_0017_frat_5", "roof");
  const Value secondFloor = getGameProperty("premium_0017_frat_5", "secondFloor");
  const Value firstFloor = getGameProperty("premium_0017_frat_5", "firstFloor");
  const Value letters = getGameProperty("premium_0017_frat_3", "letters");

  co_await evt(co, "Two weeks later, the five of you stand on the roof, sunburned from a long, hot day of helping the construction crew.", "");
  co_await dlgA(co, U, "That's the last nail. It's finished. It has rooms and everything.", ANIMATION_CHEER);
  co_await dlgA(co, A, "There's lemonade on the lawn! I made it myself, and I've been guarding it since the lemons.", ANIMATION_HAPPY);
  // The tour starts on the roof and ends outside, so the blocks below go roof, second floor, first
  // floor, gable. That's the reverse of the order in step 5. Each opens by leading on from the one
  // before, so they can't be shuffled.
  co_await evt(co, "You take the long way down, just to look at it all.", "");

  // Tests for 1, the DJ booth, where step 5 tested for 0, the hot tub. The else is therefore the
  // tub here and the booth there. A third option, numbered 2, would play the booth's lines in step
  // 5 and then show a hot tub at the end unless both scenes got a branch for it.
  if (roof == 1) {
    co_await evt(co, "You pass the DJ booth, all chrome and blue light, like something that has just landed.", "");
    co_await dlgA(co, A, "I can already hear my song! It isn't plugged in, but I can hear it!", ANIMATION_DANCE);
  } else {
    co_await evt(co, "You pass the hot tub, bubbling away from pink to gold as a jet rumbles overhead.", "");
    co_await dlgA(co, E, "Don't go anywhere, beautiful. I'll be back, and I'm bringing my waterproof phone.", ANIMATION_GUYFLIRT);
  }

  // 1 is the closet. Anything else, 0 included, gets the lounge. ~University By-laws~ is the book
  // to pull because it was a by-law that forced HUNT to name his terms.
  if (secondFloor == 1) {
    co_await evt(co, "Down the stairs, the walk-in closets run off into the distance. The shoes have their own street signs.", "");
    co_await dlgA(co, A, "I want to live in there! Forward my mail to Knitwear!", ANIMATION_CHEER);
  } else {
    co_await evt(co, "Down the stairs stands a vintage bookcase. You tug on ~University By-laws~, and it slides aside to reveal the lounge.", "");
    co_await dlgA(co, CR, "There's a ~room~ there? I'd never have found that! It was behind reading!", ANIMATION_SURPRISED);
  }

  if (firstFloor == 1) {
    co_await evt(co, "You cut through the game room, where pyramids of red cups wait under the scoreboard.", "");
    co_await dlgA(co, CR, "A whole room for my favorite game! It's the only sport where the ball gets a little pool!", ANIMATION_CHEER);
  } else {
    co_await evt(co, "You cut through the kitchen, which gleams with so much steel that there seem to be thirty of you.", "");
    co_await dlgA(co, E, "I can't wait for the cooking to start. I see myself in more of a tasting role.", ANIMATION_HAPPY);
  }

  // Goes by the numbers of the menu in step 3: 1 is L.O.L., 2 is P.I.E. and 3 is M.E.H. O.M.G. is
  // 0 and has no test of its own. It sits in the else, so it's also what appears for a value that
  // matches none of the others.
  if (letters == 1) {
    co_await evt(co, "Outside, you sink into lawn chairs while the crew bolts three huge Greek letters to the gable. L.O.L. has the last laugh.", "");
  } else if (letters == 2) {
    co_await evt(co, "Outside, you sink into lawn chairs as three huge Greek letters go up on the gable: P.I.E. A jogger stops to ask your hours.", "");
  } else if (letters == 3) {
    co_await evt(co, "Outside, you flop into lawn chairs while the crew hoists three huge Greek letters onto the gable. M.E.H. has never looked so proud.", "");
  } else {
    co_await evt(co, "Outside, you settle into lawn chairs as the crew fixes three huge Greek letters to the gable. 'O.M.G.,' says a passing neighbor.", "");
  }

  // Lines from here on are the same for every house, so they mention only things that every player
  // has seen: the doorknob, the quarter and the hole in the floor. A remark about a particular
  // room belongs in the branches above.
  co_await dlgA(co, E, "Look at those finishing touches. Lisa's doorknob, and right above it, our entire treasury set in the wood.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "It's a good home for a quarter. I just wish we hadn't filled in the hole in the floor.", ANIMATION_SAD);
  co_await dlgA(co, CR, "It was such a fast way to get downstairs. Sometimes you didn't even know you wanted to.", ANIMATION_SAD);
  co_await evt(co, "Addison pours five glasses of lemonade and lifts hers.", "");
  // ADDISON asks and the shared toast answers, so the two have to stay next to each other.
  co_await dlgA(co, A, "To family?", ANIMATION_HAPPY);
  co_await toastToFamily(co);
  co_await evt(co, "Before you can drink, a muscle car snarls up to the curb in a cloud of black smoke. The window rolls down.", "");
  co_await dlgA(co, "LUKE", "Nice dump. It's good you losers have somewhere to be ugly together.", ANIMATION_ANGRY);
  co_await dlgA(co, "LUKE", "Hunt's got us picking up litter until ~June~. You want to be a fraternity? Fine. This is a fraternity ~war~!", ANIMATION_ANGRY);
  co_await evt(co, "He floors it and screams away into traffic, where he sits, twenty feet from you, until the light changes.", "");
  co_await dlgA(co, "LISA", "Good! I never got to throw that smoothie!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "They're the most powerful fraternity in the region. We have five members, and one of them is me.", ANIMATION_SAD);
  // Turns LUKE's insult around. He said in the fratflash scene that girls could stand by the wall,
  // and now the people he left there are the ones to recruit.
  co_await dlg(co, U, "Then we recruit. Everyone Epsilon ever turned away or stood against a wall.");
  co_await dlg(co, A, "That's practically the whole school! How do we get them all to come here?");
  co_await dlgA(co, "LISA", "Oh, Addison. Finally, a question I studied for. We ~party~.", ANIMATION_CHEER);
  co_await evt(co, "~Will your first fraternity party be a smash? Or will Luke and his brothers smash it first?~", "");
  co_await evt(co, "~Find out in the next fraternity quest!~", "");
}

}  // namespace

// Hands over the scenes for steps 2 to 8. Like the scenes, the table exists only inside this
// namespace, so the other quests can each have a load of their own without a clash.
void load() {
  // Twelve entries: an outro each for steps 2 and 3, then an intro and an outro for each of steps
  // 4 to 8. Step 1 is the fratflash quest, with its own table. crashStatesHisRule and
  // toastToFamily are left out because they are pieces of scenes, awaited from inside them, and
  // not scenes to be started.
  const SceneTable table = {
      QAN_SCENE(outro_premium_0017_frat_2),
      QAN_SCENE(outro_premium_0017_frat_3),
      QAN_SCENE(intro_premium_0017_frat_4),
      QAN_SCENE(outro_premium_0017_frat_4),
      QAN_SCENE(intro_premium_0017_frat_5),
      QAN_SCENE(outro_premium_0017_frat_5),
      QAN_SCENE(intro_premium_0017_frat_6),
      QAN_SCENE(outro_premium_0017_frat_6),
      QAN_SCENE(intro_premium_0017_frat_7),
      QAN_SCENE(outro_premium_0017_frat_7),
      QAN_SCENE(intro_premium_0017_frat_8),
      QAN_SCENE(outro_premium_0017_frat_8),
  };
  // The table is complete before it's registered, and it's registered before it's run. A scene
  // added above needs its entry in the list too, since these two calls see nothing else.
  registerScenes(table);
  runScene(table);
}

}  // namespace scenes::premium_0017_frat
