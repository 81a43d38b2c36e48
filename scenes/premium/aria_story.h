// ARIA's birthday on the yacht: the parts that her VIP quest, its store form and her recruit quest have in common.

#pragma once

#include "scenes/common.h"

namespace scenes::aria_story {

using namespace qan;

// The size of Aria's gift, kept in one place so that the forms can agree on it. receiveTheGift
// doesn't read it but takes its amount as a parameter, so changing this number affects a form only
// where that form passes it in.
inline constexpr int GIFT_DIAMONDS = 5;

// ---- The party, which both forms tell alike

inline Task meetAtTheMarina(Context& co) {
  // Each line of dialogue is awaited before the next one starts, so the source order is the
  // playing order. The Context is held by reference for the whole scene, because a coroutine
  // doesn't copy what a reference parameter refers to. It must therefore outlive the Task, here
  // and in every function below.
  co_await evt(co, "Ethan parks at the marina. Lisa's friend Aria, heiress to the Sheridan hotels, is turning eighteen on her yacht.", "");
  co_await dlg(co, U, "So where's the yacht? Behind that apartment building?");
  co_await dlgA(co, E, "Give it a second. Watch the apartment building.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It's ~bobbing~.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Seven decks, two helipads and a pool. The pool has its own, smaller yacht.");
  co_await dlg(co, E, "Her family's so rich, they once got into a bidding war for a hotel they already owned.");
  co_await dlgA(co, "ARIA", "Ethan! You're the boy from the kayak! I used to wave at you, and you'd wave back and tip over!", ANIMATION_HAPPY);
  co_await evt(co, "A girl in a seashell tiara hugs Ethan so hard that business cards squirt out of his jacket.", "");
  co_await dlgA(co, "ARIA", "And you brought me a whole new person! I'm Aria. Who are you? I love it already!", ANIMATION_HAPPY);
  // The curly-bracket token stands where the player's name belongs and has to stay intact when a
  // line is reworded. The candle matters later: Aria lights it at the buffet table, and
  // receiveTheGift has the player weigh it against the Diamonds.
  co_await dlgA(co, U, "I'm {YOU}. Happy birthday! I got you a candle, which felt bigger in the car.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "You picked it ~yourself~? With your nose? Everybody else just sent horses!", ANIMATION_SURPRISED);
  co_await dlgA(co, "ARIA", "Oh, hurry, hurry, we're about to sail! It's only a teeny boat, so you can't get lost for more than a day!", ANIMATION_CHEER);
  co_await evt(co, "She runs back to the yacht, holding your candle over her head and showing it to the crew.", "");
  co_await dlgA(co, E, "Two years I paddled after that family. You did it with four dollars' worth of vanilla.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "She likes you. And when Aria Sheridan likes you, doors open. Usually with a doorman attached.");
  // The scene stops on a question, and boardTheYacht opens with the answer, "Ready." Whatever a
  // caller puts between the two functions should still let that reply make sense.
  co_await dlgA(co, E, "So, client. Ready for the party of your life?", ANIMATION_HAPPY);
}

// Takes the player from the dock to the invitation to the aquarium. The quest completion sits in
// the middle: what comes before it finishes the boarding, and what comes after it leads into
// findLisaBelowDeck. The other functions here that complete a quest are built the same way, except
// where the completion follows a menu and has to wait for the branches to meet.
inline Task boardTheYacht(Context& co) {
  // Set before the first line of this scene is awaited, so the flag already stands while the
  // dialogue plays and doesn't depend on the player reaching the end. This is the only
  // setGameProperty call among these functions, so a form that skips boardTheYacht has to set the
  // flag itself if something relies on it.
  setGameProperty("ARIA_STARTED", "ARIA_FLAG", "TRUE");

  co_await dlgA(co, U, "Ready. Quick, before somebody asks what I'm famous for.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "That's the spirit. And whatever good comes of today, I ask only my usual twenty percent.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Ten.", ANIMATION_ANGRY);
  co_await dlg(co, E, "Ten on land. Maritime law is a fascinating field.");
  co_await dlgA(co, U, "It's ten, or you go home by kayak.", ANIMATION_ANGRY);
  co_await evt(co, "You climb the gangway. The top deck is so thick with stars that a Laurelle winner is holding someone's coat.", "");
  co_await dlg(co, E, "Now, focus. One kind word from Aria gets you into any room in the industry.");
  // The thousand cards are a running count: they form the trail that leads to Ethan in the lounge,
  // and countEthansNumbers reports a thousand handed out. Change the figure in both places or in
  // neither.
  co_await dlg(co, E, "You stay near her. I have a thousand business cards, and I don't intend to carry any home.");
  co_await dlgA(co, U, "Ethan, it's a party! There's a waterslide! Have fun for one afternoon!", ANIMATION_CHEER);
  co_await dlg(co, E, "You're right. Fun. Absolutely.");
  co_await dlgA(co, E, "I'll stand at the bottom of the slide. They'll have their arms out anyway.", ANIMATION_HAPPY);

  // The first of five completions in the shared story. The others are in lisaRefusesToSing,
  // comfortAriaAtTheBuffet, danceUntilTheStorm and singThroughTheStorm, so a form that plays the
  // whole party shows five of them before the ending begins.
  co_await showQuestComplete(co);

  co_await evt(co, "At the head of the gangway, Aria is greeting every last guest. She has hugged the same waiter twice.", "");
  co_await dlgA(co, "ARIA", "Look at everybody, all together! I feel exactly like Princess Periwinkle at the Barnacle Ball!", ANIMATION_HAPPY);
  co_await dlg(co, E, "Her role on the mermaid show. Lisa had the adventures. Aria lived in a clam and was glad to see her.");
  co_await dlgA(co, "ARIA", "A hundred and fifty episodes, and I was glad every single time!", ANIMATION_HAPPY);
  // The fifty seconds return in the last line of sayGoodbye, where Aria's hug runs over them, so
  // the two numbers have to match.
  co_await dlgA(co, "ARIA", "I wish I could spend the whole party with each of you. But I did the math, and everyone gets fifty seconds.", ANIMATION_SAD);
  co_await dlg(co, U, "Haven't we used ours up?");
  co_await dlgA(co, "ARIA", "I gave you a senator's! Now be at the big aquarium in five minutes. I have a surprise!", ANIMATION_CHEER);
  co_await evt(co, "She dashes off, practicing scales.", "");
  co_await dlgA(co, E, "The ~big~ aquarium. She's on the ocean, and she packed extra.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Come on. I have to know what counts as a surprise around here.", ANIMATION_HAPPY);
}

// Leads up to the quarrel and has no menu, flag or quest completion of its own, so it can't stand
// as a finished step. lisaRefusesToSing picks up on the same stage, with Aria already in the clam,
// and should follow directly.
inline Task findLisaBelowDeck(Context& co) {
  co_await evt(co, "Below deck, the yacht has been done over as an undersea kingdom. Jellyfish chandeliers drift above pillars of pearl.", "");
  // The size matters to the plot. The pufferfish has to be big enough to plug the burst window in
  // singThroughTheStorm, after findEthanInTheLounge has told how Lisa wrecked him.
  co_await evt(co, "Bubbles rise from the carpet. In the place of honor stands a life-sized Mr. Gulps the pufferfish, five feet around.", "");
  co_await dlgA(co, E, "Bold theme for a boat. 'Here's how it would look if things went badly.'", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I just tried to sit on that sea cucumber, and it offered me a drink.", ANIMATION_SURPRISED);
  co_await evt(co, "Swimmers in mermaid suits loop through a two-story tank. In front of it, with her back to them, stands Lisa.", "");
  co_await dlgA(co, "LISA", "{YOU}! Somebody with ~legs~! Stand right there and keep having them.", ANIMATION_HAPPY);
  co_await dlg(co, U, "How are you holding up?");
  co_await dlgA(co, "LISA", "I've been wiping my mouth on my own twelve-year-old face. It's on the ~napkins~.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I love Aria, but ~Splashleigh~ is canceled and she won't let go. She still writes to the puppets!", ANIMATION_ANGRY);
  co_await evt(co, "The lights dim. A stage shaped like a giant clam yawns open, and a spotlight finds Aria standing in it.", "");
  co_await dlg(co, E, "Why does she have two microphones?");
  // The microphone with the L is what tells Lisa that she is expected to sing. It is also the one
  // she holds when the spotlight finds her in the storm.
  co_await dlg(co, U, "Maybe one's a spare. Although it does have a big glittery L on it.");
  co_await dlgA(co, "LISA", "Oh, no. No, no, no. She asked me last week if I could still hit the dolphin note.", ANIMATION_SURPRISED);
}

// Plays the refusal, completes the quest once the player has been sent after Aria, and then covers
// the search. It closes on the smell of melted butter, which the opening of comfortAriaAtTheBuffet
// explains, so the two belong next to each other.
inline Task lisaRefusesToSing(Context& co) {
  co_await evt(co, "Aria taps one microphone. Then, so that it won't feel left out, she taps the other.", "");
  co_await dlgA(co, "ARIA", "Thank you all for coming! You're the best four hundred friends a girl ever had!", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "As you know, our show got canceled. We went home on a Friday, and on Monday they'd drained the set.", ANIMATION_SAD);
  co_await dlg(co, "LISA", "Best Monday of my life.");
  // This regret is answered twice: in shelterInTheMainHall Aria fears another "last time," and
  // after the song she says that she paid attention. Rewording it here leaves both replies without
  // their cause.
  co_await dlgA(co, "ARIA", "So we never knew that the last time was the last time. I would have paid more attention.", ANIMATION_SAD);
  co_await dlgA(co, "ARIA", "That's why I only have one birthday wish. Lisa, come up and sing 'Friends to the Fin' with me, just once more!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "No, thank you!", ANIMATION_ANGRY);
  co_await dlgA(co, "ARIA", "She's being shy! Everybody, flap your flippers for Lisa!", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Do NOT flap. Aria, my whole record label is here. I said no.", ANIMATION_ANGRY);
  co_await dlgA(co, "ARIA", "But it's only a minute long! And I had your tail let out!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "NO! It's a stupid song for babies, and I grew up! When are you going to?", ANIMATION_ANGRY);
  co_await dlgA(co, "ARIA", "Oh. I thought you liked it when it was with me.", ANIMATION_SAD);
  co_await evt(co, "Aria bursts into tears and runs off the stage. Right on cue, the confetti cannons fire at nobody.", "");
  co_await dlgA(co, U, "That was awful. She was so excited.", ANIMATION_SAD);
  co_await evt(co, "Ethan takes your elbow and steers you behind a pillar.", "");
  // Splitting up gives the next scenes their shape. Ethan stays with Lisa, which is why the player
  // later reasons that finding him means finding her, and why he is the one who can report what
  // became of Mr. Gulps.
  co_await dlg(co, E, "One's on fire and one's flooding, so we split the account. I'll stay with Lisa. You go after Aria.");
  co_await dlgA(co, U, "Me? She's known me for half an hour. She has four hundred friends here!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Look around. How many of them are moving?");
  co_await dlgA(co, U, "...They're all posting it.", ANIMATION_SAD);
  co_await dlg(co, E, "So go. And if you hear glass break, that's just me, handling things.");

  co_await showQuestComplete(co);

  co_await evt(co, "You search the yacht from the spa to the bowling alley. You find the horses, but no Aria.", "");
  co_await dlgA(co, U, "Where would ~I~ go with a broken heart? ...Wait. Do I smell melted butter?", ANIMATION_SURPRISED);
}

// Holds two menus whose answers live in local constants and are neither stored nor returned. Each
// set of branches rejoins the common text, so the lines after a menu must suit every answer. For
// example, the plates carried to the table are never named by dish.
inline Task comfortAriaAtTheBuffet(Context& co) {
  co_await evt(co, "The buffet runs the length of the deck. Halfway down it, behind a tower of shrimp, Aria is sobbing into a dinner roll.", "");
  co_await dlgA(co, U, "Hey. Are you all right? Can I get you a drier roll?", ANIMATION_SAD);
  co_await dlgA(co, "ARIA", "I have never been so embarrassed in my life, and I once hiccuped through a coronation!", ANIMATION_ANGRY);
  co_await dlg(co, U, "Well, if you want my opinion of Lisa...");

  // The options are one string split at the vertical bars, and the result is compared with their
  // positions, counted from zero. Slack for Lisa is 0, and the cartoon villain is 1 and falls to
  // the else. Swapping the options without swapping the branches would give the player the wrong
  // conversation.
  const int opinion = co_await showTextMenu(co, "What do you say about Lisa?", "She deserves a little slack.|She's acting like a cartoon villain.");
  if (opinion == 0) {
    co_await dlgA(co, "ARIA", "Slack? Why does she get slack? It's ~my~ birthday!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "She's trying so hard to be taken seriously, and strangers still ask her to blow bubbles.");
    co_await dlg(co, U, "One clip of her in that tail, and she has to start all over. I think she was scared.");
    co_await dlgA(co, "ARIA", "She does get loud when she's scared. She screamed at a moth once until it left.", ANIMATION_SAD);
    co_await dlgA(co, "ARIA", "And I pointed a spotlight at her. Oh, no. I'm the moth.", ANIMATION_SAD);
    co_await dlgA(co, U, "She came to a mermaid party for you, Aria. She'll come around.", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "Thank you, {YOU}. People mostly just agree with me. This was much more useful!", ANIMATION_HAPPY);
  } else {
    // The choice changes Aria's mood but not the plot. Here she vows to give Lisa only an edge of
    // the cake, which makes the corner piece after the song a change of heart. In the other branch
    // she has begun to forgive, and the corner still reads well.
    co_await dlgA(co, "ARIA", "Ha! She IS! She even did the nostrils, just like Baroness Von Squid!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "It's one minute of singing, at your own party. I've sung longer than that for strangers in restaurants.", ANIMATION_ANGRY);
    co_await dlgA(co, "ARIA", "I wish Lisa saw it that way. I'd sing anything for her. I'd sing the phone bill.", ANIMATION_SAD);
    co_await dlgA(co, U, "You don't need her to have a good birthday.", ANIMATION_ANGRY);
    co_await dlgA(co, "ARIA", "That's right! I don't! And she is NOT getting a corner piece of the cake!", ANIMATION_ANGRY);
    co_await dlgA(co, "ARIA", "She's getting an EDGE! With only ONE rose!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "There you go. Show no mercy.", ANIMATION_HAPPY);
  }

  // Both opinions meet here. The napkin works after either one, because it shows Aria softening
  // toward Lisa whether she was just defending her or swearing revenge.
  co_await evt(co, "Aria dries her eyes on a napkin, sees Lisa's face on it, and gently turns it over.", "");
  co_await dlgA(co, "ARIA", "Oh, {YOU}, I'm the worst host who ever lived! You've been standing there all this time with no seafood!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Isn't it a little awkward, with the theme?");
  co_await dlgA(co, "ARIA", "It's nobody we knew. There's oysters, and lobster, and octopus, and the volcano eel!", ANIMATION_HAPPY);
  co_await dlg(co, U, "In that case, pass me...");

  // Four options, but only three comparisons: oysters are 0, lobster 1 and octopus 2, and the else
  // takes the eel at 3. A fifth dish added to the string alone would come back as 4 and get the
  // eel's lines, so a new option needs its own branch.
  const int dish = co_await showTextMenu(co, "What will you have?", "The oysters.|The lobster.|The octopus.|The volcano eel.");
  if (dish == 0) {
    co_await dlgA(co, "ARIA", "Yum! Chew carefully. I had a pearl put in each one, so that nobody would be disappointed.", ANIMATION_HAPPY);
  } else if (dish == 1) {
    co_await dlgA(co, "ARIA", "Ooh, he flew in this morning! First class! He had the window!", ANIMATION_HAPPY);
  } else if (dish == 2) {
    co_await dlgA(co, "ARIA", "My favorite! It's the only dinner that looks like it wants to hug you back!", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "ARIA", "{YOU}, you're the bravest person on this boat! The chef makes that one from another room!", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "It's a teeny bit spicy, though. My uncle had some at New Year's, and we really miss him.", ANIMATION_SAD);
    co_await dlgA(co, "ARIA", "He's fine! He just lives in Norway now, with his mouth open.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You carry your plates to a little table by the rail. Aria sets your candle in the middle and lights it.", "");
  co_await dlgA(co, U, "Oh, wow. I'm crying a bit. I can never go back to the dining hall.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "I spared no expense! I looked for one to spare, but they were all so cute.", ANIMATION_HAPPY);
  co_await dlg(co, "ARIA", "Thank you for coming to find me. Usually when I cry, somebody sends somebody.");
  co_await dlg(co, U, "You were worth the stairs. Why the shrimp, though?");
  co_await dlgA(co, "ARIA", "I wanted to be alone, but not for long. And everybody wants shrimp eventually.", ANIMATION_HAPPY);

  // Reached once for every combination of opinion and dish, since both menus have rejoined by now.
  // Inside a branch, it would complete the quest for some answers and not for others.
  co_await showQuestComplete(co);

  co_await dlg(co, U, "So what's next for you, now that the show's over?");
  co_await dlgA(co, "ARIA", "I don't know. For six years, somebody slid my day under the door every morning. I still check.", ANIMATION_SAD);
  // Plants the college idea that decideOnCollege pays off. Aria's doubts below, that she has done
  // nothing by herself and doesn't rhyme with anything, are the ones she takes back there, so the
  // invitation and the decision should be edited together.
  co_await dlgA(co, U, "Come to Velmora! Nobody there knows what they're doing, either. We get credit for it.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "College? Oh, {YOU}, I don't think I'm the type. I learned fractions from a man dressed as a crab.", ANIMATION_SURPRISED);
  co_await dlgA(co, "ARIA", "And I've never done anything by myself. Even in the song, Lisa sings a line and I sing the one that rhymes.", ANIMATION_SAD);
  co_await dlgA(co, "ARIA", "I tried it alone in the bath. I don't rhyme with anything.", ANIMATION_SAD);
  co_await dlg(co, U, "Have you ever told her that? Without the confetti cannons?");
  co_await dlg(co, "ARIA", "I don't usually say things without them.");
  co_await dlg(co, U, "Give her one more chance. She's with Ethan, so if we find him, we find her.");
  co_await dlgA(co, "ARIA", "Ooh, look, he left a trail of little cards!", ANIMATION_HAPPY);
}

// Brings the player, Aria and Ethan together and explains why Lisa is absent until the storm.
// There is no completion here; the dancing that it promises is played, and the quest finished, in
// danceUntilTheStorm.
inline Task findEthanInTheLounge(Context& co) {
  co_await evt(co, "The trail ends at a lounge bar, where Ethan is dealing out business cards like it's blackjack.", "");
  co_await dlg(co, "ARIA", "Ethan, where's Lisa? I want to make up! I've been mad for almost an hour, and I'm exhausted.");
  co_await dlg(co, E, "I'd give her some space. Talks broke down.");
  co_await dlg(co, U, "How far down?");
  // Breaking Mr. Gulps here is what makes the taped-up fish in the storm, and Lisa's pride in
  // fixing him, make sense. Playing the song without this scene would show a repair with no
  // damage.
  co_await dlgA(co, E, "She took a deck chair to the life-sized Mr. Gulps on her way out. He's in a better place. And several others.", ANIMATION_SAD);
  co_await dlgA(co, "ARIA", "Oh, poor Gulpy. You're right, I'll wait. She always needs a minute after furniture.", ANIMATION_SAD);
  co_await dlgA(co, "ARIA", "I know! I'll show you the dance floors! Nobody can be sad and wiggle at the same time!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Dance? No, no. I ~represent~ dancers. It would be a conflict of interest.", ANIMATION_SURPRISED);
  co_await evt(co, "Aria's lip begins to wobble. You pull Ethan close by the tie and whisper.", "");
  co_await dlg(co, U, "Any room in the industry, remember? She's offering you a room. It just has a beat.");
  co_await dlgA(co, E, "You don't understand. At my prom, someone called the nurse.", ANIMATION_SAD);
  co_await dlg(co, U, "Think of all those producers, Ethan. Out of breath. Too tired to get away.");
  // Ethan's condition comes back as his first reaction when the ship tilts, so that joke needs
  // this line to have played before it.
  co_await dlg(co, E, "...One song. Nothing below the hips, and I retain the film rights.");
  co_await dlgA(co, U, "He'd love to!", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "YAY! Don't worry, Ethan, the whole boat has handrails!", ANIMATION_CHEER);
}

// Offers one of three rooms, completes the quest, and then lets the storm cut the party short. The
// room chosen isn't kept, so later scenes can mention only what is true of all three, such as the
// fact that Ethan danced.
inline Task danceUntilTheStorm(Context& co) {
  co_await evt(co, "Aria leads you down a hallway to three round doors. A different bass line is thumping behind each one.", "");
  co_await dlgA(co, U, "You have three dance floors?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ARIA", "One for each thing I believe in! Green is for friends, because they're the whole point.", ANIMATION_HAPPY);
  co_await dlg(co, "ARIA", "Orange is for the coral reef I'm saving. We filmed there once, and it was so nice to us.");
  co_await dlgA(co, "ARIA", "And pink is for romance! I haven't had any yet, but I like to keep a room ready.", ANIMATION_LOVE);
  co_await dlg(co, E, "Do you happen to believe in sitting down?");
  co_await dlgA(co, "ARIA", "Not today! You pick, {YOU}. It'll tell me everything about your soul, so no pressure!", ANIMATION_HAPPY);

  // Counted from zero as in the earlier menus: green gives 0, orange 1 and pink 2. Aria describes
  // the doors in this same order just before, so moving an option means changing her speech, the
  // menu string and the comparisons together.
  const int danceFloor = co_await showTextMenu(co, "Which door do you open?", "Green, for friendship.|Orange, for the reef.|Pink, for romance.");
  if (danceFloor == 0) {
    co_await dlgA(co, "ARIA", "I knew it! Anyone who'd look behind that much shrimp for a person is a true friend!", ANIMATION_HAPPY);
    co_await evt(co, "The door opens on a forest of giant kelp, swaying from floor to ceiling in ripples of green light.", "");
    co_await evt(co, "Robot otters shimmy through the fronds, programmed to hold hands with anyone who's alone. Every one of them heads for Ethan.", "");
    co_await dlgA(co, E, "I'm not dancing! I'm being operated!", ANIMATION_DANCE);
    co_await dlgA(co, U, "Stop fighting it! The little one's making you look good!", ANIMATION_DANCE);
    co_await dlgA(co, "ARIA", "Everybody grab a paw! They let go when the battery dies!", ANIMATION_DANCE);
  } else if (danceFloor == 1) {
    co_await dlgA(co, "ARIA", "You care about the reef! Oh, I can't wait to tell it. It's been looking so pale.", ANIMATION_HAPPY);
    co_await evt(co, "Inside, the whole floor is a reef of springy foam, sculpted into fans and branches of coral.", "");
    co_await evt(co, "Ethan takes one dignified step onto it and is fired at the ceiling.", "");
    co_await dlgA(co, E, "Ethan Dresner! Talent agent! I'll be back up in a second!", ANIMATION_DANCE);
    co_await dlgA(co, U, "That was a flip! Ethan, you did a flip, and you got a card to the balcony!", ANIMATION_CHEER);
    co_await evt(co, "Guests bounce past a fountain, tossing in coins. Whatever they hold back gets shaken out of their pockets anyway.", "");
    co_await dlgA(co, "ARIA", "It all goes to my reef charity! We raised triple once we put in the springs!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "There goes my laundry money! Tell the coral it's from me!", ANIMATION_DANCE);
    co_await dlgA(co, "ARIA", "Higher, everybody! That banker's still jingling!", ANIMATION_DANCE);
  } else {
    // The else takes pink, along with any result other than 0 or 1. Aria calls the player her best
    // friend only in this room, so later scenes shouldn't assume that the player has heard it.
    co_await dlgA(co, "ARIA", "You're a romantic too! I could tell. You have the eyes of someone who'd run through an airport.", ANIMATION_LOVE);
    co_await evt(co, "The room is pink wherever it isn't red. Rose petals drift down from a vent marked 'Petals.'", "");
    co_await evt(co, "The dance floor is shaped like a huge lobster. Every so often its claws close, sweeping two strangers together.", "");
    co_await dlgA(co, E, "I've been pinched into a tango with the head of a network! Nobody rescue me!", ANIMATION_DANCE);
    co_await dlgA(co, U, "Dip her, Ethan! Look out, Aria, here comes the other claw!", ANIMATION_DANCE);
    co_await dlgA(co, "ARIA", "Wheee! The lobster has spoken, {YOU}! You're my best friend! I'm allowed two!", ANIMATION_DANCE);
  }

  // Comes after the three rooms rejoin, so each choice completes the quest exactly once. The
  // tilting floor that follows names no room and fits whichever one the player was in.
  co_await showQuestComplete(co);

  co_await evt(co, "The floor tilts. Everyone slides ten feet to the left, in what is easily the best move of the day.", "");
  co_await dlgA(co, E, "Was that me? I said nothing below the hips!", ANIMATION_SURPRISED);
  co_await evt(co, "A speaker crackles. 'This is your captain. We've sailed into a storm. All guests to the main hall, please. Briskly.'", "");
  co_await dlgA(co, U, "Did anyone else hear him inflating something?", ANIMATION_SAD);
  co_await dlgA(co, "ARIA", "A storm? It'll ruin the party! We haven't even done the cake, and it's on WHEELS!", ANIMATION_SURPRISED);
}

// Builds the danger and stops at its worst point, with water coming through the window and no
// quest completed. singThroughTheStorm begins by stopping that spray, so nothing that implies calm
// should be put between the two.
inline Task shelterInTheMainHall(Context& co) {
  co_await evt(co, "The sky has gone black. Waves pound the main hall, where four hundred famous people cling to the scenery.", "");
  co_await evt(co, "Thunder shakes the chandeliers. An eighteen-tier cake rolls slowly across the room, pauses, and rolls back.", "");
  co_await dlgA(co, "ARIA", "We're going to sink! Just like that big fancy ship that hit the iceberg!", ANIMATION_SAD);
  co_await dlgA(co, E, "Aria, that was only a movie. It never happened. I know the guy who played the iceberg.", ANIMATION_SAD);
  co_await evt(co, "You raise a finger to mention history. Ethan glares at the finger until you put it away.", "");
  co_await dlgA(co, "ARIA", "I can't even swim! Six years as a mermaid, and it was all wires!", ANIMATION_SAD);
  co_await evt(co, "A big round window bursts. Seawater sprays across the hall and, out of everyone it could have picked, hits you.", "");
  co_await dlgA(co, "ARIA", "This is the end! And I left Lisa in a fight! I didn't know ~that~ was the last time, either!", ANIMATION_SAD);
}

// Resolves both the storm and the quarrel, completes the quest after the reconciliation, and then
// sends the player off to shower. That exit is what the ending relies on, since its first pieces
// find the player dry and in a bathrobe.
inline Task singThroughTheStorm(Context& co) {
  co_await evt(co, "The spray stops. Lisa has plugged the window with a taped-up Mr. Gulps. A spotlight finds her, glittery microphone in hand.", "");
  // Lisa answers a complaint she never heard. Aria told the player at the buffet that alone she
  // doesn't rhyme with anything, and the song then proves the point by giving Aria each line that
  // completes Lisa's rhyme.
  co_await dlg(co, "LISA", "Princess Periwinkle, report to the clam. I can't do this by myself. It doesn't rhyme.");
  co_await dlgA(co, "ARIA", "Lisa? I'm coming! Excuse me! Sorry, Senator! Look out for the cake!", ANIMATION_SURPRISED);
  co_await evt(co, "Over the thunder come a ukulele and a steel drum, in a tune that everyone here pretends not to know.", "");
  // Tildes wrap the whole line when it is sung, and single stressed words elsewhere. They come in
  // pairs, so an edited verse needs both its opening and its closing mark.
  co_await dlg(co, "LISA", "~When the waves are too tall and you're feeling too small...~");
  co_await dlgA(co, "ARIA", "~Put a shell to your ear, and I'll answer the call!~", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "~I may snap like a crab, I may sulk in the sand...~", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "~But I'll wait by your rock, and I'll hold out my hand!~", ANIMATION_HAPPY);
  co_await evt(co, "The whole hall lets go of the scenery and joins in for the last line. Lisa's record label is doing the flippers.", "");
  co_await dlgA(co, U, "~Let the tide wander out, let the tide wander in, we are friends, we are friends, we are FRIENDS TO THE FIN!~", ANIMATION_CHEER);
  co_await evt(co, "Lisa nails the dolphin note. The music dies away, and nobody is screaming anymore.", "");
  co_await dlgA(co, "ARIA", "But you hate that song! And everybody filmed it! Why would you do that?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "You were scared. And I was horrible, and I'm sorry. You were the only part of that show I ever liked.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "I swore I'd never sing it again for anybody. But there's a best-friend exception. I just made it up.", ANIMATION_SAD);
  co_await dlgA(co, "ARIA", "Oh, I forgave you ages ago! And I paid attention this time. I got all of it.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "Best birthday EVER! Somebody catch that cake, Lisa's getting a corner!", ANIMATION_CHEER);

  // The last completion in the shared functions. None of the ending pieces below calls
  // showQuestComplete, so a form that needs to finish another quest during the ending has to do it
  // itself.
  co_await showQuestComplete(co);

  co_await evt(co, "The storm grumbles off, and the sun comes out. Aria and Lisa wade over to you, arm in arm.", "");
  co_await dlgA(co, "ARIA", "We're alive! And we're friends again! I don't even know which one to scream about first!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "And I fixed a fish. With tape! Did you know it just comes on a roll?", ANIMATION_HAPPY);
  co_await dlg(co, "ARIA", "Oh, and I've been thinking, and there's something really important I have to tell you...");
  co_await dlgA(co, "ARIA", "Only it's sort of hard to say it to you while you're... like this.", ANIMATION_SAD);
  // The breathing pocket sets up the player's promise to put "him" back, and decideOnCollege
  // closes the joke by saying that the pockets are empty.
  co_await dlgA(co, "LISA", "You're soaked, {YOU}. You smell like season four. And something in your pocket is breathing.", ANIMATION_SAD);
  co_await dlg(co, U, "I'm going to put him back, and then I'm going to take a shower.");
  co_await dlgA(co, "ARIA", "Use any of the first thirty!", ANIMATION_HAPPY);
}

// ---- The ending, whose pieces each form puts in its own order

inline Task askForATalk(Context& co) {
  // Relies on the shower at the end of singThroughTheStorm to explain the bathrobe. It only opens
  // the conversation; the player's reply, asking what Aria wanted to say, is the first line of
  // decideOnCollege, so this piece has to come first of the two.
  co_await dlgA(co, "ARIA", "Oh, {YOU}, you were ~born~ to wear that bathrobe! Keep it forever. Now come here, we have to talk!", ANIMATION_HAPPY);
}

// Answers the secret that Aria held back after the storm. The two people she rhymes with are Lisa
// and the player, which reverses her line at the buffet about rhyming with nothing. The piece says
// nothing of the gift or of Ethan's numbers, so it doesn't tie down where those go.
inline Task decideOnCollege(Context& co) {
  co_await dlg(co, U, "I'm dry, and my pockets are empty. What did you want to tell me?");
  co_await dlg(co, "ARIA", "Today I got yelled at and nearly sank, and I still made a friend all by myself. I rhyme with ~two~ people!");
  co_await dlgA(co, "ARIA", "So I'm done waiting in the clam. I'm coming to Velmora with you!", ANIMATION_CHEER);
}

// Stands apart from the college news and the gift, which leaves a form free to place it before or
// after them. Its jokes need the party itself: the thousand cards, the dancing and the flooded
// hall.
inline Task countEthansNumbers(Context& co) {
  co_await dlgA(co, E, "A thousand cards out, sixty-two phone numbers in. People get so open when they think they're drowning.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "You used my best friend's birthday to pick up ~dates~?", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Contacts, Lisa. These are serious professional contacts.", ANIMATION_ANGRY);
  // The four are part of the sixty-two numbers, not added to them. The remark about his dancing
  // holds whichever door the player opened, because Ethan is swept into the dance in all three
  // rooms.
  co_await dlgA(co, E, "The four in lipstick are dates. Apparently my dancing makes people want to look after me.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Thanks for having us, Aria. It's the best party I've ever had to bail out with a punch bowl.", ANIMATION_HAPPY);
}

// Gives the bag and has it opened, but stops short of saying what is inside. receiveTheGift names
// the Diamonds in its first line, so it should come right after this piece, and never before it.
inline Task handOverTheBag(Context& co) {
  co_await evt(co, "Aria looks left, looks right, and slips a small velvet bag into your hand with an enormous wink.", "");
  co_await dlg(co, "ARIA", "It's a teeny extra, for my new friend. Don't tell anybody! The other goody bags only have scooters.");
  co_await evt(co, "You loosen the drawstring. The inside of the bag is brighter than the outside.", "");
}

/// With no `diamonds` to pay, the lines are the same and carry no reward.
inline Task receiveTheGift(Context& co, int diamonds) {
  // The reward travels with this line of dialogue instead of being paid in a separate step, so
  // cutting or skipping the line also drops the payment. Passing GIFT_DIAMONDS sends 5 here, while
  // passing 0 plays the same words without a reward. A form that plays this piece twice would ask
  // for the reward twice, as nothing here remembers an earlier call.
  co_await dlgA(co, U, "These are ~Diamonds~! Aria, I got you a candle!", ANIMATION_SURPRISED, REWARD_RINGS, diamonds);
  // The shell to the ear quotes Aria's first line of the song, so this promise makes sense only
  // once singThroughTheStorm has played.
  co_await dlgA(co, "ARIA", "I know, I'll never catch up! So if you ever need anything, put a shell to your ear. Or text. I'll be there.", ANIMATION_HAPPY);
}

// Closes the visit with the hug, so it belongs last among the ending pieces. It mentions neither
// the Diamonds nor college, and therefore fits any order of the pieces before it, including a gift
// that paid nothing.
inline Task sayGoodbye(Context& co) {
  co_await dlgA(co, "ARIA", "Let's do this again soon! Only with no fighting, and the ocean stays outside.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It's a deal. Invite Mr. Gulps. He really held the place together.", ANIMATION_HAPPY);
  co_await evt(co, "She hugs you goodbye, smelling of salt and vanilla. It runs well over your fifty seconds.", "");
}

}  // namespace scenes::aria_story
