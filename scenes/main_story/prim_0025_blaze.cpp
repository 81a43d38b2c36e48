// Chapter 25, the last. The finale of Permanent Wound is shot at Fablemere, in spite of ANDERS and of CHANCE.
// At the wrap party DESIREE brings word that the race isn't over.

#include "scenes/common.h"

namespace scenes::prim_0025_blaze {
namespace {

using namespace qan;

// Each scene is a coroutine whose order on screen is the order of its statements, because an
// awaited call must finish before the next one starts. The Context comes in by reference and is
// used again after each suspension, so it has to stay alive until the whole Task has run, not just
// until the first line is shown. The same holds for the other scenes and the shared helpers.
Task outro_prim_0025_blaze_1(Context& co) {
  co_await evt(co, "You walk out of the country club hugging five million dollars to your chest, in case of wind.", "");
  co_await dlg(co, E, "Now, Mr. Sheridan, terms. You'll want a share of the profits. I'll say ten, you'll say sixty, I'll clutch my chest.");
  // dlgA takes the same speaker and text as dlg, plus an animation as its last argument, so giving
  // a line a mood or taking one away means changing the function name and the argument together.
  // evt has no speaker at all and carries narration.
  co_await dlgA(co, "RICHARD", "No terms, son. I won it, and I'm giving it away. It's a gift.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I'm not familiar with that structure.", ANIMATION_SURPRISED);
  co_await dlgA(co, "ARIA", "It's where somebody gives you something, and then that's the end!", ANIMATION_HAPPY);
  co_await dlg(co, U, "You don't want to change the script? You don't have a daughter you'd like to see in the lead?");
  co_await dlgA(co, "ARIA", "Oh, no, thank you. I'd laugh.", ANIMATION_HAPPY);
  co_await dlg(co, "RICHARD", "Well, there is one condition.");
  co_await dlgA(co, U, "Here it comes. The last man who backed us made fourteen million on our film and paid us a dollar.", ANIMATION_SAD);
  co_await dlgA(co, "RICHARD", "Beat him. I've had thirty years of that man's cognac prices. I want to leave no Stone un-trounced.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Ha! Oh, no. I actually laughed. Mr. Sheridan, I was going to do that for free.", ANIMATION_HAPPY);
  // Tildes come in pairs inside one string and mark a stressed word, a sound or a title, as with
  // ~something~ here and ~Sisterhoods~ later on. Keep both marks when editing the words between
  // them.
  co_await dlgA(co, E, "Could we please have ~something~ in writing? I can't sleep on a gift.", ANIMATION_SAD);
  co_await dlgA(co, "RICHARD", "You kids write up whatever you like, and I'll sign it. Put in that I'm funny. I'd like it to be binding.", ANIMATION_HAPPY);

  // The completion step falls between two places: the deal outside the country club is settled
  // before it, and the return to campus is an epilogue after it. Because it is awaited, the campus
  // lines don't begin until it is done. The other outros follow the same pattern of payoff,
  // completion, then aftermath.
  co_await showQuestComplete(co);

  co_await evt(co, "Back on campus, your friends are folding green bedsheets. Aria gets through the door first.", "");
  co_await dlgA(co, "ARIA", "We got the teeny five million! And a mean man had to write it himself!", ANIMATION_CHEER);
  co_await dlgA(co, U, "It's enough to finish. Real cameras, real walls, and nobody owns us.", ANIMATION_CHEER);
  co_await dlgA(co, CR, "AWESOME! Do you know how many tanks that is?", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "Wait, that little paper is the money? You can just ~write~ it? Why doesn't everybody?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "It's no tanks, Crash. And I'm holding the check until Lisa's had that explained.");
  co_await dlgA(co, "DEAN", "So I can delete the hovering? Thanks. I'd started seeing it when I shut my eyes.", ANIMATION_HAPPY);
  // From here the scene turns from the money to the location. The park has to be named and booked
  // before the scene ends, because the next one opens at its gates with a contract already signed.
  co_await dlg(co, H, "Before anyone gets attached to being rich, remember where I moved the ending.");
  co_await dlgA(co, U, "'Exterior, Fablemere.' The ~whole~ theme park. I miss the penthouse.", ANIMATION_SURPRISED);
  co_await dlg(co, "DEAN", "Could it be a miniature golf course? They have castles. I could shoot from low down.");
  co_await dlgA(co, H, "A dying woman hunts a monster through the land of happy endings. She does not do it past a ~windmill~.", ANIMATION_ANGRY);
  co_await dlgA(co, H, "I gave up my first ending and I gave up my magician. This one I keep.", ANIMATION_ANGRY);
  // The booking is for a single day, and the rest of the chapter keeps to it. The stunts want the
  // light before noon, Chance is told to come at three, the cameras are lost at sundown and the
  // party is that night. Moving one of these times means checking the others.
  co_await dlgA(co, E, "Which is why I booked it while Anders's signature was still wet. It's ours all day tomorrow.", ANIMATION_HAPPY);
  co_await dlg(co, U, "We've been rich for one afternoon. How much of the five million have you spent?");
  co_await dlg(co, E, "Let's just say everyone should bring a sandwich.");
  co_await dlgA(co, H, "You booked it before I asked. Don't anybody look at me.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "One day, so no wrong turns. I'll round up some location scouts, and one of them had better know that park by heart.", ANIMATION_CHEER);
}

Task intro_prim_0025_blaze_2(Context& co) {
  // The scene stops at the locked gates and stays outside them. The crew doesn't get in until the
  // second half of the matching outro, so nothing here may be staged inside the park.
  co_await evt(co, "Morning at Fablemere. Beyond the gates, a pink castle rises out of the mist, and the whole street smells of warm sugar.", "");
  co_await dlgA(co, Q3, "Look at those rooftops! I could fall off any one of them!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "And there's cover everywhere. That's a bulletproof-looking toadstool if I ever saw one.", ANIMATION_HAPPY);
  // These two details are used again. The henchman counts ninety-six steps during the bell tower
  // chase, and the player climbs ninety-six to reach Zoe, so the number has to change in all three
  // scenes at once.
  co_await dlgA(co, Q1, "Osgood Penhallow drew every inch himself. The bell tower has ninety-six steps, and the third gnome is a door.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You counted the steps? How many times have you been here?");
  co_await dlg(co, Q1, "First time. I read his maps until the gnomes looked familiar.");
  co_await dlgA(co, "ARIA", "It's so pretty with nobody in it! It's just like on my birthdays!", ANIMATION_LOVE);
  co_await dlgA(co, U, "Okay, let's get those gates open. Why is there a chain on them?", ANIMATION_SURPRISED);
  co_await evt(co, "A carriage shaped like a swan glides up on the other side of the bars. Anders is reclining in it.", "");
  // {YOU} is a placeholder inside the text, standing where the player's name belongs. It has to be
  // spelled exactly like this, braces included, and sentences around it must read properly with
  // any name.
  co_await dlgA(co, "ANDERS", "I'm afraid the kingdom is closed, {YOU}. Private function.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Yes. Ours. I have a contract.", ANIMATION_ANGRY);
  // This starts a price ladder that the outro climbs. Anders pays double to break the first
  // contract, Richard pays triple to break his, and the player then taunts Anders with quadruple.
  // The joke and the logic both need the steps in that order.
  co_await dlgA(co, "ANDERS", "You did. I paid the park double to tear it up. I believe it's being used in the parade.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "But you don't even need it! Nobody in that suit has ever been on a ride!", ANIMATION_ANGRY);
  // The news that the rival film has finished shooting looks like an excuse for the party, but the
  // last scene depends on it: a film already shot can be edited early and have its opening moved
  // ahead.
  co_await dlg(co, "ANDERS", "I'm celebrating. ~Sisterhoods~ has finished shooting, and I thought my people deserved a treat.");
  co_await dlgA(co, U, "Then we'll come back tomorrow.", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "Do. I expect to be celebrating until about the day after you were meant to open.", ANIMATION_HAPPY);
  // The offer to buy him out has to fail here. It shows that the crew's money can't open the
  // gates, which is why the rescue must come from someone richer.
  co_await dlg(co, U, "Ethan, whatever's left of the five million, offer him all of it. Please.");
  co_await dlgA(co, E, "With everything we've got, plus my watch, we could get the parking lot. Row G.", ANIMATION_SAD);
  co_await dlgA(co, A, "I have thirty dollars and a really good belt.", ANIMATION_SAD);
  co_await dlgA(co, "ARIA", "He's being mean in ~Fablemere~. You're not allowed! It's on the sign!", ANIMATION_SAD);
  // Aria has to leave before the scene ends. The messages she types behind the ticket booth are
  // what bring her father to the gates in the outro, so cutting this exit would leave his arrival
  // unexplained.
  co_await dlgA(co, "ARIA", "Nobody go anywhere. I'm going to get help. I just need to find someplace with good light to cry in.", ANIMATION_ANGRY);
  co_await evt(co, "She marches off behind a gingerbread ticket booth, typing with both thumbs.", "");
}

/// The player's last word after any of the priced jibes.
Task gloat(Context& co) {
  // Shared by the three priced answers, so their closing beat is written once. The free answer
  // doesn't call it, since there the player loses the exchange. The wording must suit an insult
  // about age, deathly looks or a stiff face alike, so it can't mention which one was used.
  co_await dlgA(co, U, "Oh, that one went all the way in. I'll be warming my hands on it all winter.", ANIMATION_CHEER);
}

Task outro_prim_0025_blaze_2(Context& co) {
  // The chain comes off for Bianca's group alone. The player must still be shut out when this
  // scene begins, as the whole quarrel is played through the bars and the gates don't open until
  // after the completion step.
  co_await evt(co, "The chain comes off just long enough to admit Bianca and her clique, in matching souvenir crowns.", "");
  co_await dlgA(co, "LANCE", "Hi, everybody! Are you coming in too? There's a ride that's a ~teapot~!", ANIMATION_CHEER);
  co_await dlgA(co, B, "They can't, Lance. But it's so sweet of them to come and look through the bars. It's like a zoo, with us winning.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Daddy, you'll go on the carousel with me, won't you? You said maybe.", ANIMATION_HAPPY);
  co_await dlg(co, "ANDERS", "Not now, Bianca. I'm on the ride I came for.");
  // Anders leaves the swan and comes up to the bars so that the insults can be about his face at
  // close range. One answer still has the swan in view as a prop, so it stays nearby.
  co_await evt(co, "He steps down from the swan, strolls over to the gate and smirks at you through the bars, the way he smirks at a bill he has no plans to pay.", "");
  co_await dlgA(co, "ANDERS", "Nothing to say? You were so chatty when you had my check.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You know what, Anders?", ANIMATION_ANGRY);

  // The options are one string split at the bars, and the result is the position of the chosen
  // one, counted from zero. The plain jerk line gives 0, dinosaurs 1, Death 2 and the lifelike
  // face 3. Only the first lacks a [rings:5] tag, so there is one answer without a price.
  // Reordering the text without reordering the branches would pair an insult with the wrong reply,
  // and an option can't contain a bar of its own.
  const int retort = co_await showPremiumTextMenu(co, "Let him have it!", "You're a big jerk.|[rings:5]Was it nice, back when this was all dinosaurs?|[rings:5]You look like Death on his day off.|[rings:5]That's the park's least lifelike face.");
  if (retort == 0) {
    // The free choice still moves the story on, but Anders wins the round. He repeats the insult
    // back, so this reply has to change if the option's wording does.
    co_await dlgA(co, "ANDERS", "Ha! A big jerk! I've been cursed by three poets laureate and a nun.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Well, you are one.", ANIMATION_ANGRY);
    co_await dlg(co, "ANDERS", "And you're a student who was handed five million dollars and couldn't get into a playground with it.");
    co_await dlgA(co, U, "That... shouldn't have hurt as much as it did.", ANIMATION_SAD);
  } else if (retort == 1) {
    // Answer 1, the dinosaur line, is about age. The options are not echoed as dialogue, so
    // Anders's protest about being fifty-one is the first spoken line after the menu and must make
    // sense straight after the option text.
    co_await dlgA(co, "ANDERS", "I am fifty-one!", ANIMATION_ANGRY);
    co_await dlg(co, U, "In which calendar? I know you've been through a few.");
    co_await dlgA(co, "ANDERS", "It's been printed in magazines! I own the magazines, but it's been printed!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "It must be strange for you, this place. Seeing what they did with all your friends' stories.", ANIMATION_HAPPY);
    co_await dlgA(co, "ANDERS", "My doctor says I have the knees of a much younger man!", ANIMATION_ANGRY);
    co_await dlg(co, U, "Did he say whose?");
    co_await dlgA(co, "ANDERS", "You insolent whippersn... You young... I don't say 'whippersnapper'! I have never said it!", ANIMATION_ANGRY);
    co_await gloat(co);
  } else if (retort == 2) {
    // Answer 2, the Death line. The player speaks first here, turning the insult into a casting
    // offer, and the later jokes about portraits, curses and framing hands all grow from that
    // idea.
    co_await dlgA(co, U, "I mean it professionally. Have you ever thought about horror? We'd only have to buy the scythe.", ANIMATION_HAPPY);
    co_await dlgA(co, "ANDERS", "This is a tan! I have just come from a ~spa~!", ANIMATION_ANGRY);
    co_await dlg(co, U, "~It Came from the Spa.~ That's good. Or you could be the thing at the bottom of a well.");
    co_await dlgA(co, "ANDERS", "I run a studio. I do not audition.", ANIMATION_ANGRY);
    co_await dlg(co, U, "You wouldn't need to. A family moves into an old house, they take the sheet off a portrait, and it's just you. Like that.");
    co_await dlgA(co, "ANDERS", "I was named one of this town's most vital men!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Oh, do the trembling finger again. That's the poster.", ANIMATION_SURPRISED);
    co_await dlgA(co, "ANDERS", "You will rue this, do you hear me? You and all who come after you!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "And he writes his own curses! Could you try it once more, rising out of the swan?", ANIMATION_HAPPY);
    co_await dlgA(co, "ANDERS", "Stop framing me with your hands! I am ALIVE! I have it in writing!", ANIMATION_ANGRY);
    co_await gloat(co);
  } else {
    // This branch is the plain else, so it takes answer 3 and would also take any value other than
    // 0, 1 or 2. A fifth option added to the menu would land here unless it were given a test of
    // its own.
    co_await dlgA(co, "ANDERS", "I have never had a thing done. I drink a lot of water.", ANIMATION_ANGRY);
    co_await dlg(co, U, "Does it stay in?");
    co_await dlgA(co, "ANDERS", "These are my own cheekbones!", ANIMATION_ANGRY);
    co_await dlg(co, U, "I'm sure they're paid off. I only meant that the mechanical badger behind you has more expressions.");
    co_await dlgA(co, "ANDERS", "It has ~three~!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Go on, then. Do surprised.", ANIMATION_HAPPY);
    co_await dlgA(co, "ANDERS", "There.", ANIMATION_ANGRY);
    co_await dlg(co, U, "Whenever you're ready.");
    co_await dlgA(co, "ANDERS", "I am DOING it! Dr. Lindqvist says it takes a year to come back! And he is my ~accountant~!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Careful. When you shout, your sock goes up.", ANIMATION_HAPPY);
    // The badger is introduced a few lines earlier as standing behind Anders and having three
    // expressions. It belongs to this branch only, so the shared lines after the menu can't refer
    // to it.
    co_await evt(co, "Anders whirls around and kicks the badger. It bounces the whole length of the street, singing about sharing.", "");
    co_await dlgA(co, "ANDERS", "Put it on my bill! And tell it to stop ~smiling~ like that's easy!", ANIMATION_ANGRY);
    co_await dlg(co, U, "Was that angry? I'm only going by the badger.");
    co_await gloat(co);
  }

  // All four answers meet again here. From this point on nothing says which insult was used or who
  // came out ahead, and it has to stay that way, because the player may have arrived from any of
  // them.
  co_await dlg(co, U, "You can't sit in there forever, Anders.");
  co_await dlgA(co, "ANDERS", "I can sit wherever I please. Every turret and toadstool is mine, and there's not a soul in town who can say otherwise.", ANIMATION_ANGRY);
  co_await dlgA(co, "RICHARD", "Otherwise!", ANIMATION_CHEER);
  co_await dlgA(co, "ANDERS", "Sheridan. Where did you come from? Is that your helicopter on the bumper boats?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ARIA", "I sent him a couple of teeny messages.", ANIMATION_HAPPY);
  // This pays off Aria's exit in the intro. Her couple of teeny messages and his count of
  // sixty-two describe the same thing, so the two lines work only as a pair.
  co_await dlgA(co, "RICHARD", "Sixty-two, with pictures. One was just a wet eyelash. I walked out of a merger.", ANIMATION_SAD);
  co_await dlgA(co, "ANDERS", "Then walk back. I paid double.", ANIMATION_ANGRY);
  co_await dlgA(co, "RICHARD", "So they told me, when I paid triple. Your contract's been canceled. The manager's gone to lie down on the money.", ANIMATION_HAPPY);
  co_await dlgA(co, "ANDERS", "This is about the lighthouse picture. Twenty years, and you still can't bear that I outbid you.", ANIMATION_ANGRY);
  co_await dlg(co, "RICHARD", "Anders, I never read it. I kept raising my hand because you kept turning colors. How did it do?");
  co_await dlgA(co, "ANDERS", "It has a following in ~Belgium~!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You could always go to quadruple.", ANIMATION_HAPPY);
  co_await dlgA(co, "ANDERS", "I could. Easily. I happen to have had an expensive week at cards.", ANIMATION_ANGRY);
  co_await dlgA(co, "RICHARD", "Then take your party and get out of my park. You made my daughter cry, and I haven't got a joke for that.", ANIMATION_ANGRY);

  // The quarrel is decided before this step, with Anders told to leave. The gates opening, the
  // guests filing out and the crew going in are held back as the reward that follows it.
  co_await showQuestComplete(co);

  co_await evt(co, "The gates swing wide. A man dressed as a hedgehog escorts the ~Sisterhoods~ party out, collecting crowns.", "");
  co_await dlgA(co, B, "We didn't go on ~one thing~. I only wanted the carousel, Daddy. It's the one that stays near the ground.", ANIMATION_SAD);
  co_await dlgA(co, B, "And I am not sulking. This is how my face rests when it's been robbed.", ANIMATION_ANGRY);
  // Anders's parting threat about a star having a bad afternoon sets up the next trap: he sends
  // Chance to upset Zoe in the middle of a take. It also repeats that triple the price bought one
  // day, not more.
  co_await dlgA(co, "ANDERS", "Get in the car. As for you, enjoy the rental. Triple buys you a day, but it only takes one star having a bad afternoon.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I don't know how to thank you, Mr. Sheridan. That was a fortune.", ANIMATION_HAPPY);
  co_await dlgA(co, "RICHARD", "Oh, it was a ~fair~ price. Fair! Because it's a... I'll leave you with that. I've got half a merger going cold.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "Bye, Dad! You're the best! Mind the gnomes!", ANIMATION_CHEER);
  co_await evt(co, "The helicopter lifts off in a blizzard of cotton candy. The kingdom is yours.", "");
  co_await dlgA(co, Q1, "We've lost an hour! The sun's on the castle till noon, and I know a shortcut through the whale!", ANIMATION_SURPRISED);
  co_await dlgA(co, Q3, "Stunt crew, grab the net! Both ends this time!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "Move, move! I'm supposed to be dead by ten thirty!", ANIMATION_CHEER);
  co_await dlgA(co, U, "You heard them! Everybody into the whale!", ANIMATION_CHEER);
}

Task intro_prim_0025_blaze_3(Context& co) {
  // The two hundred charges are counted here and all go off together in the outro. That is also
  // why the scene can be shot only once, as the player says next.
  co_await evt(co, "Cast and crew gather in the castle square. Dean has wired it with two hundred tiny charges, and is asking people not to sneeze.", "");
  co_await dlg(co, U, "This is the big one. John Black takes his son for a day out, and Maria's waiting. We can afford to do it once.");
  co_await dlgA(co, "ZOE", "A hundred pages of coughing and feelings. Finally. I get to jump out of a pumpkin.", ANIMATION_HAPPY);
  co_await dlg(co, H, "It isn't meant to be fun. She's opening fire in front of a child. This is where she becomes what she's hunting.");
  co_await dlg(co, "ZOE", "Got it. Sad jump.");
  co_await dlgA(co, H, "It's a moral descent! Every bullet takes a piece of her soul!", ANIMATION_ANGRY);
  co_await dlg(co, "ZOE", "I know, Holly. Read the new pages in my truck. Bent the wheel.");
  // The role numbers and the speaker numbers don't line up. The First Bodyguard is spoken by Q2,
  // the Second by Q3, and the last henchman by Q1. The outro keeps this casting, so follow the
  // speaker constants there, not the words first and second.
  co_await dlgA(co, Q2, "First Bodyguard, padded and ready. I go backward into the wishing well.", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "Second Bodyguard. I take out the candy apple cart. I've been practicing on my own furniture.", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "And I'm the last henchman standing! I know every 'No Entry' sign in this park by heart.", ANIMATION_CHEER);
  // Going in through an exit is planted as his idea of evil, and the outro's narration repeats it
  // when he follows Maria into the tower. Without this line that phrase would look like a slip.
  co_await dlgA(co, Q1, "Today I'm going to be ~evil~ here. I'm going to go in through an exit.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Save it for the take. Zoe, get in your pumpkin.");
}

Task outro_prim_0025_blaze_3(Context& co) {
  co_await dlgA(co, U, "Five cameras, one take. Action!", ANIMATION_CHEER);
  co_await evt(co, "Music tinkles. John Black strolls across the square, hand in hand with a small, large-eared boy holding a balloon.", "");
  // From the call for action on, lines spoken in character are wrapped in single quotes inside the
  // string, while the crew's own speech has none. Zoe speaks both ways in this chapter, so the
  // quotes are what tells Maria's words from hers.
  co_await dlgA(co, C, "'Anything you want today, son. If they won't sell it, I'll have a word with them.'", ANIMATION_HAPPY);
  co_await dlg(co, C, "'See the castle? Nothing bad can happen here. It's the only place I've never done business.'");
  co_await evt(co, "The door of the pumpkin coach blows off its hinges. Maria Lopez steps out, gray as ash, with a pistol in each hand.", "");
  co_await dlgA(co, "ZOE", "'Your car's here, Mr. Black.'", ANIMATION_ANGRY);
  co_await dlgA(co, C, "'In front of my boy, Maria? I thought you were police.'", ANIMATION_ANGRY);
  co_await dlgA(co, "ZOE", "'So did I.'", ANIMATION_ANGRY);
  co_await dlgA(co, C, "'She's dying anyway. You three, hurry it along!'", ANIMATION_ANGRY);
  co_await evt(co, "He snatches up the boy and runs. The balloon drifts off over the rooftops as three bodyguards fan out.", "");
  co_await dlgA(co, Q2, "'I taught you how to parallel park, Lopez!'", ANIMATION_ANGRY);
  // The number in a {QUEST_CHAR_n_NAME} placeholder must match the Q constant that speaks around
  // it. Q2 taunts, {QUEST_CHAR_2_NAME} falls into the well, and Q2 gives the dying line. A
  // mismatch would have one performer fall and another one die.
  co_await evt(co, "Maria fires. {QUEST_CHAR_2_NAME} flies backward, turns over once and lands in the wishing well.", "");
  co_await dlgA(co, Q2, "'I wish... I'd gone into... my uncle's gutter business...'", ANIMATION_SAD);
  co_await dlgA(co, Q3, "'We had you to the house! My wife made her lasagna!'", ANIMATION_ANGRY);
  // The falls follow what each performer promised in the intro: the wishing well for the first,
  // the candy apple cart for the second. The henchman is kept for last because his chase has to
  // lead up the tower.
  co_await evt(co, "She drops, slides under a unicorn and fires again. {QUEST_CHAR_3_NAME} goes through the candy apple cart in a spray of red.", "");
  co_await dlgA(co, Q3, "'She really... liked you, too...'", ANIMATION_SAD);
  co_await evt(co, "Maria's face flickers, and closes. That's when {QUEST_CHAR_1_NAME} pulls the pin on a prop grenade.", "");
  co_await dlgA(co, Q1, "'Hey, cop! Once upon a ~this~!'", ANIMATION_ANGRY);
  co_await evt(co, "All two hundred of Dean's charges go off. The square turns to gold, and it rains gingerbread.", "");
  co_await evt(co, "Maria staggers into the castle and up the bell tower. {QUEST_CHAR_1_NAME} follows, in through the exit, three steps at a time.", "");
  co_await dlgA(co, Q1, "'Ninety-six steps, on those lungs. And now there's no more up. What have you got left, one bullet?'", ANIMATION_ANGRY);
  co_await dlgA(co, Q1, "'Better make it count. I'm wearing two vests.'", ANIMATION_ANGRY);
  co_await dlgA(co, "ZOE", "'Should have worn a hat.'", ANIMATION_ANGRY);
  // The shot has to pass over his head and cut the rope first, so that his boast about a miss
  // comes before the bell swings. The two vests and the missing hat prepare the same joke: the
  // blow comes from above.
  co_await evt(co, "She coughs, sways and fires straight over the henchman's head. High above, a rope begins to unravel.", "");
  co_await dlgA(co, Q1, "'Ha! You missed! You missed by a ~mile~!'", ANIMATION_ANGRY);
  co_await evt(co, "The great bell swings loose. ~BONNNG.~", "");
  co_await dlgA(co, Q1, "'AAAAAAAAAAAaaaaaaaaa!'", ANIMATION_SURPRISED);
  // The bell and the net have consequences. The net is the one the stunt crew runs for on entering
  // the park, and the loosened bell leaves the empty space where Zoe is found sitting later.
  co_await evt(co, "{QUEST_CHAR_1_NAME} sails off the tower and drops into the exact center of the safety net. Maria looks over the edge.", "");
  co_await dlg(co, "ZOE", "'This job takes a toll.'");

  // The take must be over before this step, so the scene can return to the crew talking as
  // themselves. Holly's complaint afterward quotes the line about the toll, and the two have to
  // keep the same wording.
  co_await showQuestComplete(co);

  co_await dlgA(co, U, "CUT! We got it! Stunt crew, that was the most beautiful dying I've ever seen. Is everybody alive?", ANIMATION_CHEER);
  co_await dlgA(co, Q1, "I saw the whole park on the way down! There's a gnome I didn't know about!", ANIMATION_CHEER);
  co_await dlg(co, H, "I did not write 'takes a toll.' I'm furious at how well it plays. And nobody relax, those were only the employees.");
  // This hands over to the next shoot. Maria still has to face John Black, and Zoe's claim that
  // nothing could shake her loose is what the interruption on the river then disproves.
  co_await dlg(co, H, "Maria still has to face John Black. Four pages, two people. If they don't work, we've made a very loud nothing.");
  co_await dlg(co, "ZOE", "They'll work. Got Maria locked in. Nothing on earth could shake her loose.");
  co_await dlgA(co, U, "I wish people would stop saying things like that. To the boats!", ANIMATION_HAPPY);
}

// Holds the river take up to the moment it is ruined. It stops on Chance asking to talk, and the
// following outro picks up from that same moment with the work lights coming on, so the two should
// be edited as one continuous scene.
Task inter_action(Context& co) {
  co_await evt(co, "The Lullaby River is a boat ride through one whole night, from a painted dusk to a painted dawn. Mechanical lambs sing on both banks.", "");
  co_await evt(co, "The cameras roll. Maria wades out of the dark, waist-deep, and finds John Black and his son where their boat has jammed.", "");
  co_await dlgA(co, "ZOE", "'End of the ride. Keep your hands where I can see them.'", ANIMATION_ANGRY);
  co_await dlg(co, C, "'You look tired, Maria. How long did they give you?'");
  co_await dlg(co, "ZOE", "'Longer than you.'");
  co_await evt(co, "She thumbs back the hammer. Black doesn't move, except to draw the boy around in front of him, so that he has a good view.", "");
  co_await dlg(co, C, "'Go ahead. I was eight when I saw it done. Look how I turned out.'");
  co_await dlgA(co, "ZOE", "'Shut your eyes, kid. Please. Shut your eyes.'", ANIMATION_SAD);
  co_await evt(co, "The boy keeps them open. Maria's arm trembles, and sinks an inch.", "");
  // Black fires from inside his coat, so his gun is still in his hand for the next beat. Maria
  // must be hit but not dead, as she has to speak again and finish the scene later that day.
  co_await evt(co, "~BANG.~ There's a smoking hole in Black's coat pocket. She folds slowly against a plaster moon.", "");
  co_await dlgA(co, C, "'There's the policewoman. I knew she was in there. Now watch closely, son. This is how you make someone disappear.'", ANIMATION_ANGRY);
  // The wand knocks Black's gun into the water beside the spot where Maria has fallen. She brings
  // that same gun up in the finale, so both the weapon and the place matter, and it must not be
  // picked up in between.
  co_await evt(co, "He takes aim. The boy looks up at him, then swings his souvenir wand like a bat. The gun spins into the water.", "");
  co_await dlgA(co, C, "'Johnny? Johnny, come back here. It's Dad. It's only Dad!'", ANIMATION_SURPRISED);
  co_await evt(co, "Small footsteps splash off into the dark. Behind the monitor, nobody is breathing. It's the best take of your life.", "");
  // The line is broken off on purpose. Zoe never gets to the word it leads to, since the shout
  // cuts in next. She repeats its opening words after the take is lost, trying to find Maria's
  // voice, so the two versions must match.
  co_await dlgA(co, "ZOE", "'Look at that, Mr. Black. You finally did it. You made him--'", ANIMATION_SAD);
  // The shout is narration rather than dialogue, which keeps a speaker's name off it and lets the
  // player ask who it is. Its single quotes don't mark film dialogue here. Chance gets his own
  // name as speaker two lines of talk later.
  co_await evt(co, "'ZOE! HEY, ZO! DID I MISS ANYTHING?'", "");
  co_await dlgA(co, U, "No. No, no, no. Cut! Who ~is~ that?", ANIMATION_ANGRY);
  co_await evt(co, "Someone extremely tall is walking up the middle of the river, ducking under the stars, with an armful of spiky orange flowers.", "");
  co_await dlgA(co, "CHANCE", "How's everybody doing tonight? Chance Dellaway! Don't get up!", ANIMATION_CHEER);
  co_await dlgA(co, "ZOE", "Chance.", ANIMATION_SURPRISED);
  co_await dlgA(co, "CHANCE", "Hey, Zo. You've got a little blood there. Can we talk?", ANIMATION_SAD);

  // A plain call, not an awaited one, placed last so that it is reached only after the whole take
  // and interruption have played. This scene has no completion step of its own; that comes in the
  // outro that continues it.
  markQuestScriptRequirementFinished();
}

Task outro_prim_0025_blaze_4(Context& co) {
  co_await evt(co, "The work lights come on. The lambs run down in the middle of a note.", "");
  co_await dlgA(co, U, "Do you have any idea what you just walked through?", ANIMATION_ANGRY);
  co_await dlgA(co, "CHANCE", "About two feet of water, and I'd do it again! Folks, I'm here to win back the woman I love!", ANIMATION_CHEER);
  co_await dlgA(co, E, "There are no folks, Chance. Those are sheep. And that speech cost about eighty thousand dollars.", ANIMATION_ANGRY);
  co_await evt(co, "He starts toward Zoe. You step in front of him, which puts you eye to eye with the bouquet.", "");
  // Both grievances are stated here, in the order the menu offers them: the wedding first, the
  // hearing second. That lets either choice make sense to a player who remembers neither.
  co_await dlgA(co, U, "You wrecked your own wedding on live TV. Then you flew off and left me a witness short at my hearing.", ANIMATION_ANGRY);
  co_await dlg(co, "CHANCE", "That was last season, coach. Come on. Are you really going to guard me?");
  co_await dlgA(co, U, "Yes. And I'll tell you what I can't get past.", ANIMATION_ANGRY);

  // Neither option carries a price tag. The result 0 means the grudge on Zoe's behalf and 1 the
  // player's own. The else branch takes 1 and anything else the menu might return.
  const int grudge = co_await showTextMenu(co, "What can't you forgive?", "The way you treated Zoe.|You let me down at my hearing.");
  if (grudge == 0) {
    co_await dlgA(co, U, "She asked for fifteen seconds of trumpets. You put them in a poll and gave her air horns.", ANIMATION_ANGRY);
    co_await dlgA(co, "CHANCE", "I know. I've watched the tape. I've broken it down with my coach.", ANIMATION_SAD);
    co_await dlgA(co, U, "And then you took a ~commenter~ on the honeymoon!", ANIMATION_ANGRY);
    co_await dlgA(co, "CHANCE", "And I sat on that beach, and nobody told me my form was bad. I've never been so lonely.", ANIMATION_SAD);
    co_await dlg(co, "CHANCE", "I found out what matters. Two million people follow me, and Zoe's the only one who ever met me.");
    // Whichever grudge is chosen, Chance must end up free to reach Zoe. Here the player gives way
    // and grants him two minutes; in the other branch the player still refuses and Zoe overrules
    // it.
    co_await dlg(co, U, "That's annoyingly close to a real feeling. Two minutes, and only if she wants to hear it.");
    co_await dlgA(co, "CHANCE", "Two minutes is a lifetime! I've won whole games in less!", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "I begged you for one morning. You led the airport in a cheer and got on the plane.", ANIMATION_ANGRY);
    co_await dlgA(co, "CHANCE", "But you pulled it out, right? I said you were clutch!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I was one signature from being expelled.", ANIMATION_ANGRY);
    co_await dlgA(co, "CHANCE", "You were wide open, and I didn't pass. I'm sorry, {YOU}. No excuses. That one's on me.", ANIMATION_SAD);
    co_await dlg(co, U, "Thank you. I'm still not moving.");
    // The player has just said they won't move, so the way is opened by Zoe instead. Without her
    // order this branch would end with Chance still blocked, while the shared narration has him
    // wading up to her.
    co_await dlg(co, "ZOE", "{YOU}. Stand down. Let him by.");
    co_await dlgA(co, U, "You don't owe him anything, Zoe.", ANIMATION_SAD);
    co_await dlg(co, "ZOE", "Know that. But I don't use human shields.");
  }

  // By now the confrontation is settled in both branches. The harm done to Zoe's performance is
  // shown after this step, and it becomes the problem of the next pair of scenes.
  co_await showQuestComplete(co);

  co_await evt(co, "Chance wades up to the plaster moon and holds out the flowers. Zoe stares at them as if they might go off.", "");
  co_await dlgA(co, "CHANCE", "Birds of paradise, like at the wedding. You said they could put an eye out.", ANIMATION_HAPPY);
  // Zoe is talking about Maria, not about a person on the set, and Chance doesn't follow. The loss
  // of the role has to be plain here, since getting it back is what the next menu is about.
  co_await dlgA(co, "ZOE", "I had her. I was right there. Could feel the bullet.", ANIMATION_SAD);
  co_await dlg(co, "CHANCE", "Had who? I miss you, Zo. The house is so quiet. Nothing's been broken since you left.");
  co_await dlgA(co, "ZOE", "Stop talking. 'Look at that, Mr. Black.' 'Look at that...' No. That's just me. That's my ~voice~.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "It's okay. Take five, and we'll go again.");
  co_await dlgA(co, "ZOE", "With who? She's gone! Took me three years to get in there, and he knocked her out with a ~bouquet~!", ANIMATION_ANGRY);
  co_await evt(co, "She kicks open the emergency exit and storms off toward the castle, trailing fake blood.", "");
  co_await dlgA(co, "CHANCE", "I don't get it. The message said she'd be happy.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Somebody sent you a message? Chance, who told you where to find her?", ANIMATION_SURPRISED);
  // The message to Chance carries no name, while the one that reaches the player straight after is
  // signed. The player needs both, in this order, to work out that Anders arranged the visit.
  co_await dlg(co, "CHANCE", "No name on it. 'She weeps for you nightly. Lullaby River, three sharp. Be loud.' It even said which door was unlocked.");
  co_await evt(co, "Your own phone buzzes.", "");
  // Anders isn't present, so his text is shown as narration with the whole message between tildes.
  // Zoe reads this same message on the player's phone in a later scene.
  co_await evt(co, "~I do love a reunion. How is your leading lady's afternoon? I'm toasting her with something very expensive. Anders~", "");
  co_await dlgA(co, U, "He couldn't buy the park, so he went after the one thing we can't rent.", ANIMATION_ANGRY);
  co_await dlg(co, "CHANCE", "Should I go after her? I'm great in the fourth quarter.");
  co_await dlgA(co, U, "You stay with the sheep. I'll go.", ANIMATION_ANGRY);
}

Task intro_prim_0025_blaze_5(Context& co) {
  // The player finds Zoe on the spot the bell left empty, after the same ninety-six steps the
  // henchman counted. The scene is the quiet half of the talk and ends on her question, which the
  // outro answers.
  co_await evt(co, "Ninety-six steps later, you find Zoe at the top of the tower, sitting where the bell used to be with her knees pulled up.", "");
  co_await dlg(co, U, "Is this ledge taken?");
  co_await dlgA(co, "ZOE", "Girl in a tower. Over a boy. Tell anyone and I'll fold you.", ANIMATION_SAD);
  co_await dlg(co, U, "Would it help to lift something?");
  co_await dlgA(co, "ZOE", "Tried. Already moved the bell. Didn't help.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "Thought it had healed. Then he says 'Zo,' and it's all still in there. Like shrapnel.", ANIMATION_SAD);
  co_await dlgA(co, U, "You loved him. That's allowed to leave a mark.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "Every problem I ever had came with a chin. This one, there's nothing to hit. I keep looking.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "Never asked anybody this, so I might do it wrong. {YOU}, what do I do?", ANIMATION_SAD);
}

/// Maria's death, played to whoever has the part of her handler.
Task mariasLastWords(Context& co, const char* handler) {
  // The handler argument is a bare pointer, and the coroutine keeps only the pointer across its
  // suspensions, not the characters. The string has to outlive the call, so pass a lasting
  // constant and not a temporary. The speaker is a parameter because the detective is played by
  // the player in one ending and by Addison in the others.
  co_await dlgA(co, "ZOE", "'Detective. The kid get out?'", ANIMATION_SAD);
  co_await dlgA(co, handler, "'He's fine, Lopez. He's got a blanket and a candy apple. It's over. You can come in now.'", ANIMATION_SAD);
  // Maria and the detective must already be together in the boat when this runs. The shared
  // narration puts her there, and each ending brings the detective aboard just before the call.
  // Nobody calls cut in here, as who does so differs between the endings.
  co_await evt(co, "The boat drifts into the last room of the ride. A plywood sun creaks up on a wire, and gold light slides across her face.", "");
  co_await dlgA(co, "ZOE", "'Huh. Didn't think I'd get another one. Is that morning?'", ANIMATION_HAPPY);
  co_await dlgA(co, handler, "'Yeah. That's morning. Take as long as you like.'", ANIMATION_SAD);
}

Task outro_prim_0025_blaze_5(Context& co) {
  co_await evt(co, "You sit down beside her and hand over your phone. She reads Anders's message twice.", "");
  // Zoe is told about the trap before the menu, so both answers start from the same knowledge. She
  // refuses anyway, which shows that the facts alone won't bring her back.
  co_await dlg(co, U, "First, you should know who threw him. Anders sent Chance the time and the place. He wanted you up here.");
  co_await dlgA(co, "ZOE", "Used my own ex as a projectile. That's good tactics. I hate that.", ANIMATION_ANGRY);
  co_await dlg(co, U, "We lose the cameras at sundown. If we don't have the scene by then, he wins.");
  co_await dlgA(co, "ZOE", "Then he wins. Doesn't matter who threw it. It hit.", ANIMATION_SAD);
  co_await dlg(co, U, "You asked me, so I'm going to tell you.");

  // This answers the question Zoe left open at the end of the intro. The result 0 appeals to what
  // she shares with Maria and the other provokes her into a fight. Both have to end with her on
  // her feet and ready to finish the scene, as the shared lines start with her facing Chance
  // below.
  const int approach = co_await showTextMenu(co, "How do you get Zoe back?", "You ARE Maria.|You're acting like a child.");
  if (approach == 0) {
    co_await dlgA(co, "ZOE", "Maria wouldn't hide in a turret.", ANIMATION_SAD);
    co_await dlg(co, U, "She took the worst hit of her life, quit her own club and kept working. Sound like anyone's year?");
    co_await dlg(co, U, "You didn't lose her, Zoe. She's been hurt the whole movie. This is just what it feels like from inside.");
    // Zoe reaches the meaning of the film's title by herself. The player only points at the
    // likeness, so the conclusion should stay in her line.
    co_await dlgA(co, "ZOE", "Wound doesn't close. You go anyway. ...Oh. That's the ~title~.", ANIMATION_SURPRISED);
    co_await dlgA(co, "ZOE", "Right. Finishing the job. My way, my order. Him first.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "ZOE", "Excuse me?", ANIMATION_ANGRY);
    co_await dlg(co, U, "You ran off and hid in a castle. The seven-year-old's still on his mark. Should I send him up with a juice box?");
    co_await dlgA(co, "ZOE", "Careful.", ANIMATION_ANGRY);
    co_await dlg(co, U, "It's fine. I'll tell everyone Zoe Tarrick finally met somebody she was scared to fight.");
    co_await evt(co, "Her fist goes past your ear and through the castle wall, which turns out to be fiberglass. Daylight pours in.", "");
    co_await dlgA(co, "ZOE", "I have never. Backed away. From a fight. ...Huh. There she is.", ANIMATION_ANGRY);
    // The player takes the insults back at once, so the harsher choice costs no goodwill and both
    // branches can share the warm scenes that follow. The hole in the wall is known only in this
    // branch, so later lines leave it out.
    co_await dlgA(co, U, "Good. I didn't mean any of it, and I'd like to sit here till my ear stops ringing.", ANIMATION_SURPRISED);
    co_await dlgA(co, "ZOE", "Dirty move. Respect it. Up. Got one to finish downstairs.", ANIMATION_HAPPY);
  }

  co_await evt(co, "Chance has not stayed with the sheep. He's waiting on the drawbridge, where the whole crew can see.", "");
  co_await dlg(co, "ZOE", "You wanted to talk. Talk.");
  co_await evt(co, "He goes down on the same knee as last time and opens a box. Several people shield their eyes.", "");
  co_await dlgA(co, "CHANCE", "Zoe Tarrick, I want a rematch. It's twice as big as the last one. I had to buy it a seat on the plane.", ANIMATION_LOVE);
  co_await dlg(co, "ZOE", "Why?");
  co_await dlgA(co, "CHANCE", "Because I'm no good without you! My shooting's off. My fans are worried. I need you back, Zo.", ANIMATION_SAD);
  co_await dlg(co, "ZOE", "What's my movie about?");
  co_await dlgA(co, "CHANCE", "It's, uh. Boats?", ANIMATION_SURPRISED);
  co_await evt(co, "He glances at the crew for help. She watches him do it.", "");
  co_await dlg(co, "ZOE", "Your shooting. Your fans. Biggest day of my life, and you walked through the middle of it to tell me how ~you've~ been.");
  // The trumpets and the poll are explained in this chapter only if the player chose to defend Zoe
  // at the river. This line and the four hummed bars later are heard after either choice, so they
  // are best kept short and clear without that explanation.
  co_await dlgA(co, "CHANCE", "We'll do the trumpets this time. No poll. I swear.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "You would, too. And you'd be looking to see who noticed.", ANIMATION_SAD);
  co_await evt(co, "She reaches out. Everybody flinches. Very gently, she closes the box.", "");
  co_await dlg(co, "ZOE", "You're not bad, Chance. There's just only room in there for one. It's no. It's no for good. Go home.");
  co_await dlgA(co, "CHANCE", "No overtime?", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "That was the buzzer.", ANIMATION_SAD);
  co_await evt(co, "He gets up. He turns to say something to the crowd, thinks about it, and for once just leaves.", "");
  co_await evt(co, "Zoe watches until he's through the gates. Under her breath she hums four bars of trumpet, all for herself.", "");
  co_await dlgA(co, U, "How bad does it hurt?", ANIMATION_SAD);
  co_await dlg(co, "ZOE", "Plenty. Don't want to waste it.");
  co_await evt(co, "She turns around. Her shoulders have dropped, and her eyes are about a thousand years old.", "");
  // Zoe has to send Chance away before she gets Maria back, and that order is what she announced
  // when she left the tower. From the completion step on she speaks as Maria again.
  co_await dlgA(co, "ZOE", "What are you all looking at? Maria's back. Somebody start the sheep.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "Twenty minutes to sundown. The lambs sing, the cameras roll, and John Black stands in the river, staring after his son.", "");
  // Maria's own pistol goes into the water here, so that she looks unarmed and Black comes close.
  // The gun she fires is his, which the boy knocked there in the earlier take. Losing hers first
  // is what makes the reveal work.
  co_await evt(co, "Then he turns to the woman slumped against the moon. Her pistol slips from her fingers into the water.", "");
  co_await dlgA(co, C, "'He'll come back. They've got nowhere else to go. That's all a family is.'", ANIMATION_ANGRY);
  co_await dlgA(co, "ZOE", "'Come closer. Can't hear you. It's the dying.'", ANIMATION_SAD);
  co_await evt(co, "He crouches close beside her and starts peeling an orange. Anyone can see she has nothing left.", "");
  co_await dlg(co, C, "'All those months you had, Maria. You could have spent them on a beach. What did it buy you?'");
  co_await evt(co, "Her hand comes up out of the water. It's holding his gun, from right where the boy knocked it.", "");
  co_await dlgA(co, "ZOE", "'One clear shot.'", ANIMATION_ANGRY);
  co_await evt(co, "~BANG.~", "");
  co_await dlgA(co, C, "'Oh. So that's... where they all went.'", ANIMATION_SURPRISED);
  co_await evt(co, "John Black slides under the Lullaby River. The orange bobs away, half peeled.", "");
  // She must end up in a boat, alive and out of the water. The three endings differ only in who
  // joins her there and who calls cut.
  co_await evt(co, "Maria stands. She manages one step, and another, and collapses into an empty boat as it comes bumping by.", "");

  // The ending is staged according to the player's role, tested in turn, so exactly one version of
  // the death is played. The film's events are the same in each; what changes is the player's job:
  // in the scene, beside it, or behind the camera.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await evt(co, "That's your cue. You splash down the river in the detective's trench coat, climb in and kneel beside her. You don't have to act.", "");
    // The player is the detective here, so U is passed as the handler. That leaves the player in
    // the boat and in character, which is why the cut that follows is given to another speaker.
    co_await mariasLastWords(co, U);
    co_await dlgA(co, E, "Cut. Somebody has to say it, and my client's busy. That's the movie, everyone. Cut.", ANIMATION_SAD);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await evt(co, "Addison, as the detective, splashes down the river and climbs in. She folds back Maria's big leather jacket. Ethan leans close to whisper.", "");
    co_await dlgA(co, E, "The lining. You made it out of her old police uniform. She's had it on the whole time. {YOU}, that's genius.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I sewed it in the first week. It's only on screen for this one shot. Shh.", ANIMATION_HAPPY);
    // The narration above names Addison as the detective and the call passes A, so recasting the
    // part means changing both. The player stays on the bank side of the scene with the reveal of
    // the jacket's lining.
    co_await mariasLastWords(co, A);
    // This explains why the player can't call cut: they can neither see nor speak. The pat on the
    // arm passes the job to Ethan, whose surprised line comes next.
    co_await evt(co, "Addison buttons the jacket up to Maria's chin. You can't see the monitor anymore, or speak. You pat Ethan's arm until he understands.", "");
    co_await dlgA(co, E, "Oh. Me? Cut! That's the movie! Does anyone have a spare sleeve? I've used mine.", ANIMATION_SAD);
  } else {
    // This ending serves any role other than the two tested above, so it must not mention a skill
    // that only one of them would have. The player holds the camera, and is therefore the one who
    // calls cut.
    co_await evt(co, "Addison, as the detective, splashes down the river and climbs in. You wade alongside with the camera, closing in on Zoe's face.", "");
    co_await mariasLastWords(co, A);
    co_await evt(co, "You hold the close-up until Maria isn't in it anymore. Then you hold it a little longer, because after this it's over.", "");
    co_await dlgA(co, U, "Cut. That's the movie.", ANIMATION_HAPPY);
  }

  // The endings join again here, and the player speaks normally in all of them. The wrap party
  // announced in this line is where the next scene begins, that same night and in the same park.
  co_await dlgA(co, U, "You were magnificent, every one of you. Wrap party tonight, right here! And somebody tell Chris he can come up!", ANIMATION_CHEER);
}

Task outro_prim_0025_blaze_6(Context& co) {
  co_await evt(co, "That night, every light in Fablemere is on. Holly is riding the carousel with her spider plant, and has been seen to wave.", "");
  co_await dlgA(co, E, "A toast! I always wanted to discover somebody great. For once, I'd like to claim a hundred percent of being right.", ANIMATION_CHEER);
  co_await dlgA(co, A, "To {YOU}, who I found on the first day in terrified socks, and look at you now, you're soaked, you're perfect!", ANIMATION_LOVE);
  co_await dlgA(co, CR, "And good news! The teapot ride goes way faster if you take one part out!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "I worked on something, and now it's ~over~, and I'm ~sad~? Is this a job? Do people know about this?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "A stranger picked me to come here. You're the part I picked myself. Now drink, before I get any worse.", ANIMATION_HAPPY);
  // The letters are Maria Lopez's initials, and Zoe's next line spells them out together with the
  // film's title, so the tattoo, the character's name and the title have to agree.
  co_await evt(co, "Zoe shoulders through the crowd and rolls up her sleeve. On her arm, still pink, are two small letters: ~M.L.~", "");
  co_await dlgA(co, "ZOE", "Maria Lopez. Permanent. Also a wound.", ANIMATION_HAPPY);
  co_await dlg(co, "ZOE", "Other thing. Invited a friend. She's behind that gnome, apologizing to it. That all right?");
  co_await dlgA(co, "DESIREE", "Hello, {YOU}. I'm so sorry. I know I'm a Stone. I can stand farther away, if it helps.", ANIMATION_SAD);
  co_await dlgA(co, U, "Desiree? You came all the way out to Fablemere, for our party?", ANIMATION_SURPRISED);

  // Both answers let Desiree stay and lead to her news. With 0 she is welcomed and says that she
  // brings something bad; otherwise she is doubted, Zoe vouches for her, and she offers a secret
  // as proof of good faith.
  const int welcome = co_await showTextMenu(co, "Anders's daughter is at your party.", "You're always welcome here!|She's the star of the rival film!");
  if (welcome == 0) {
    co_await dlgA(co, U, "Come out from there and have some cake. You didn't choose your father, and Zoe doesn't choose just anyone.", ANIMATION_HAPPY);
    co_await dlgA(co, "DESIREE", "Thank you. Oh, that's so kind. At our wrap party we were each handed a list of our mistakes.", ANIMATION_HAPPY);
    co_await dlgA(co, "DESIREE", "It makes this much harder. I've brought bad news, and I'm afraid I'm related to it.", ANIMATION_SAD);
  } else {
    // The surprise guest is Chance. The remark relies on the player having learned earlier that
    // day that Anders sent him, and it is what makes the suspicion of Desiree reasonable.
    co_await dlgA(co, U, "Her face is on the ~Sisterhoods~ poster, Zoe. Anders has already sent us one surprise guest today.", ANIMATION_ANGRY);
    co_await dlg(co, "ZOE", "Took a paintball for me. Paid for every bag I split after the wedding. She's solid. My word on it.");
    co_await dlgA(co, "DESIREE", "No, {YOU} is quite right. I wouldn't trust me either. I should have brought something.", ANIMATION_SAD);
    co_await dlg(co, "DESIREE", "Would one of my father's secrets do? I've never told one before. I may need to sit down.");
    co_await dlg(co, U, "Pull up a toadstool.");
  }

  co_await showQuestComplete(co);

  // The question fits both branches, since each ends with Desiree about to tell something about
  // her father. It mustn't repeat whether she called it bad news or a secret.
  co_await dlg(co, U, "All right, Desiree. Take your time. What's he done?");
  co_await dlgA(co, "DESIREE", "He finished early. He's had three editors locked in the pool house. ~Sisterhoods~ is ready, and he's moved the date.", ANIMATION_SAD);
  // Her week and the player's seven days in the next line are the same gap, so change them
  // together. The early finish and the moved date create the need for a fast editor, which the
  // closing lines then put in doubt.
  co_await dlgA(co, "DESIREE", "It opens the week before yours. I'm so sorry.", ANIMATION_SAD);
  co_await dlgA(co, U, "Two undercover cop movies, seven days apart. He copied us, and we're going to look like the copy.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "So we open sooner! It's all shot, it only needs sewing together, and there's exactly one editor alive who's that fast.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Dean could do it, if he starts right now and has absolutely nothing else on his mind. Where is he?", ANIMATION_HAPPY);
  co_await evt(co, "Across the square, Dean's fireworks burst over the castle. He's missing all of them. Shae has her boyfriend by both ears, and is kissing him.", "");
  // These two lines have no words, only dots, so the animation carries the moment. They are sent
  // as dialogue rather than narration so that each of the pair appears as a speaker.
  co_await dlgA(co, "SHAE", "...", ANIMATION_LOVE);
  co_await dlgA(co, "DEAN", "...!", ANIMATION_LOVE);
  co_await dlg(co, U, "We've beaten a review board, a secret society and a pair of twos. I just hope we can pry those two apart.");
  co_await dlgA(co, U, "...After the fireworks. Come here, everybody. We've earned the fireworks.", ANIMATION_HAPPY);
  // The chapter closes on narration that leaves its question open. The answer must not be given
  // here, as the lines before it only hope that the editor can be pulled away.
  co_await evt(co, "Will ~Permanent Wound~ reach theaters in time? Or is the fastest editor in town too much in love to hurry?", "");
  co_await evt(co, "Keep playing to find out!", "");
}

}  // namespace

// The only function outside the unnamed namespace, so it is the one entry point other code can
// link to; the scenes have internal linkage and are reached through the table. The using-directive
// above still applies here, because the contents of an unnamed namespace are visible in the one
// around it.
void load() {
  // Entries follow the order of the story, with inter_action between the third outro and the
  // fourth. The macro is given the bare function name, so renaming a scene means changing it here
  // too, and a new scene must be added or nothing will refer to it. The two helpers are left out
  // because they are awaited from inside scenes and don't stand alone.
  const SceneTable table = {
      QAN_SCENE(outro_prim_0025_blaze_1),
      QAN_SCENE(intro_prim_0025_blaze_2),
      QAN_SCENE(outro_prim_0025_blaze_2),
      QAN_SCENE(intro_prim_0025_blaze_3),
      QAN_SCENE(outro_prim_0025_blaze_3),
      QAN_SCENE(inter_action),
      QAN_SCENE(outro_prim_0025_blaze_4),
      QAN_SCENE(intro_prim_0025_blaze_5),
      QAN_SCENE(outro_prim_0025_blaze_5),
      QAN_SCENE(outro_prim_0025_blaze_6),
  };
  // Registration comes before the run, and both calls get the same table, so the scenes registered
  // and the scenes offered to run can't drift apart.
  registerScenes(table);
  runScene(table);
}

}  // namespace scenes::prim_0025_blaze
