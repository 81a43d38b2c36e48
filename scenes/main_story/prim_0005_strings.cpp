// Chapter 5. The benefactor sends a million, a screenplay and a list of whom to hire, and ADDISON tells what BRIAN did.

#include "scenes/common.h"

namespace scenes::prim_0005_strings {
namespace {

using namespace qan;

// The scene is a coroutine: each awaited line has to finish before the next statement starts, so
// the order of the statements is the order of the story. Context comes in by reference, which
// means the object must outlive the suspended scene. The talk stops with the parcel still outside
// the door, because the outro opens with it being heaved onto the bed.
Task intro_prim_0005_1(Context& co) {
  co_await evt(co, "The morning after Lisa's album release, you wake up with confetti in your hair and your phone in your hand.", "");
  co_await dlgA(co, E, "Morning, hitmaker! Why the face? People are humming your video in line for the showers.", ANIMATION_HAPPY);
  // The unanswered calls and the sandals picture are picked up again in the outro of step 2, where
  // Addison at last answers and says she saw the sandals. Change the picture here and her reply
  // there has to change too.
  co_await dlgA(co, U, "Addison isn't answering. I've called five times. I even sent her a picture of socks with sandals.", ANIMATION_SAD);
  co_await dlgA(co, E, "And nothing? That is serious. Give her until lunch, and let me worry you about something else.", ANIMATION_SURPRISED);
  // The sum behind the plot: one project is finished and two more are owed, three in total. When
  // Ethan later calls the feature a second high-profile project, he is counting from here, so even
  // a finished movie would leave one to go.
  co_await dlg(co, E, "You're still on academic probation. That's one project down, and Hunt wants two more, finished.");
  co_await dlgA(co, U, "I know. I just don't expect the next one to be lying outside my door.", ANIMATION_SAD);
  co_await dlg(co, E, "Funny you should say that. I found something out there just now, using my shin.");
  co_await dlgA(co, E, "It's addressed to you, and it didn't give an inch. Come take the other end.", ANIMATION_HAPPY);
}

// Runs in three parts: opening the parcel, the player's reaction to the money, then the screenplay
// and its list. The only choice is in the middle part and all its branches rejoin, so the
// conditions attached to the money are heard whatever the player picked.
Task outro_prim_0005_1(Context& co) {
  co_await evt(co, "You heave the parcel onto the bed. It has no stamps, a great deal of string, and a seal of silver wax.", "");
  co_await dlg(co, E, "Your benefactor. These usually weigh about an ounce, even with the threat in.");
  co_await evt(co, "A note is tucked under the knot, in the familiar, unhurried handwriting.", "");
  co_await dlg(co, U, "'Dear {YOU}. Your little video gave me much pleasure. It is time that you made something longer.'");
  co_await dlg(co, U, "'I enclose the means. Mr. Dresner will find that they are not subject to commission.'");
  co_await dlgA(co, E, "That's a very hurtful thing to guess correctly. What means? Cut the string.", ANIMATION_ANGRY);
  co_await evt(co, "The paper falls open. Inside, packed as neatly as bricks, are bundles and bundles of hundred-dollar bills.", "");
  co_await dlgA(co, U, "Ethan. Ethan, it's money. It's money all the way down!", ANIMATION_SURPRISED);
  // The figures have to multiply out: 10,000 a bundle, ten across and ten deep is 100 bundles, and
  // 100 times 10,000 is 1,000,000. In hundred-dollar bills, a bundle is 100 bills. The joke about
  // one bundle buying a used sedan rests on the same 10,000, so change these numbers together or
  // not at all.
  co_await dlgA(co, E, "Ten thousand a bundle, ten across, ten deep... That's a million dollars, on the nose!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "It was in the ~hall~! I've had yogurt stolen from that hall!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "I'm locking the door. Whatever you need to do right now, nobody will ever know.");

  // The options are one string split by bars, and the result is the zero-based place of the chosen
  // one: "Dance party!" is second, gives 1 and lands in the middle branch. Moving an option
  // without moving its branch would pair the player's pick with the wrong scene, and the compiler
  // would not notice.
  const int reaction = co_await showTextMenu(co, "There's a million dollars on your bed.", "Throw it in the air!|Dance party!|Eh. It's only a million.");
  // The last option has no test of its own. It is reached through the final else, which takes
  // whatever is neither 0 nor 1, so a fourth option added to the string would play the "only a
  // million" reply until it got its own branch.
  if (reaction == 0) {
    co_await evt(co, "You fling two armloads at the ceiling. It snows money on the desk, the laundry and your agent.", "");
    co_await dlgA(co, U, "I'm rich! I'm doing a little rich dance! I didn't even know I had one!", ANIMATION_DANCE);
    co_await dlgA(co, E, "Most people take the bands off first. That bundle could buy a used sedan, and it got me in the ear.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Then duck, because here comes a condo!", ANIMATION_CHEER);
  } else if (reaction == 1) {
    co_await evt(co, "You put on ~Done Sitting Pretty~ and turn it up until the bundles buzz.", "");
    co_await dlgA(co, U, "Come on, Ethan! Up! This is a million-dollar dance floor!", ANIMATION_DANCE);
    co_await dlg(co, E, "I don't dance. I stand near dancing and hand out cards.");
    co_await dlgA(co, U, "Your foot's going. Smell the money, Ethan. Give in to the foot.", ANIMATION_DANCE);
    co_await dlgA(co, E, "Oh, no. It's reached the hips. Stand back, I don't know how wide this gets!", ANIMATION_DANCE);
    co_await dlgA(co, U, "Is that move supposed to be somebody starting a lawn mower?", ANIMATION_DANCE);
    co_await dlg(co, E, "It's called the Closer, and you never saw it. Swear. You'll take it to your grave, and any sequels.");
  } else {
    co_await dlg(co, U, "It's a nice start. But I didn't come to this town to settle for one million.");
    co_await dlgA(co, E, "Yesterday I watched you shake a vending machine for a dime.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "And I got the dime. Call me when the money needs a second bed.", ANIMATION_HAPPY);
  }

  // All three reactions meet again here. The pick lives in a local constant and is not stored, so
  // from this point the text can't mention dancing or thrown money as something that happened.
  co_await dlg(co, U, "Okay, serious question. Can we trust somebody who leaves this on a doormat and won't sign a name?");
  co_await dlg(co, E, "Of course not. But I don't trust any of the people who ~do~ sign their names, and they send less.");
  co_await dlgA(co, U, "Nobody gives away a million dollars. There have to be strings attached.", ANIMATION_SAD);
  co_await dlg(co, E, "There's one right there. It goes down under the bottom layer.");
  co_await evt(co, "You pull. Up through the money comes a screenplay, with a card tied to its cover.", "");
  // This condition matters in chapter 6. Because the million may be spent on nothing but the film,
  // Ethan can say there that it can't cover Lisa's termination fee, which leaves the player's own
  // pocket or Addison. Loosen the wording here and that choice loses its reason.
  co_await dlg(co, U, "~Clash at Sunset~. 'You will film this, and the money will be spent on nothing else.' No 'please.'");
  co_await dlgA(co, E, "From the novel? Two young sweethearts, one wrecked city, gangs, mutants? Every studio wanted that!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "So I'm being ordered to make a feature film. My life's work is four minutes long.", ANIMATION_SAD);
  co_await dlg(co, E, "A fully financed feature film. One might even call it a second high-profile project.");
  co_await dlgA(co, E, "This is it, {YOU}! This is our big break! I always thought I'd have to do something for it!", ANIMATION_CHEER);

  // The completion call sits in the middle of the scene, not at its end. What comes before it
  // settles this step, and what follows leads into the next one, here the list of names and the
  // makeup artist. The other outros of the chapter are built the same way, so new text belongs on
  // one side or the other.
  co_await showQuestComplete(co);

  co_await evt(co, "Inside the cover is a typed list, headed 'Required Cast and Crew.' Each name has a remark beside it in silver ink.", "");
  co_await dlgA(co, U, "It's already been staffed. And I know some of these people. Ethan, these are my ~friends~.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Then your benefactor has excellent taste and, I'm guessing, binoculars.");
  co_await dlg(co, E, "I have to read you the fine print, though. A feature could eat all the time you have left.");
  co_await dlgA(co, E, "If it falls apart, you're expelled, and you owe a million dollars to a piece of wax.", ANIMATION_SAD);
  co_await dlg(co, U, "If I send it back, I'm probably expelled anyway. I'll take the risk. At least this way has mutants.");
  co_await dlgA(co, E, "That's going on the poster. First on the list is a makeup artist, over on the set of ~Rot County~.", ANIMATION_HAPPY);
  co_await dlg(co, U, "The zombie show? What does the silver ink say?");
  // Each remark in silver ink is a prediction that a later scene has to make true. This one pays
  // off in the next intro, when the player admits to not being fond of the shirt and the makeup
  // artist paints a spleen on it.
  co_await dlg(co, E, "'Wear a shirt of which you are not fond.'");
}

// Gets the player from making an offer to owing a favor: the pitch is cut off twice, and it is
// only promised a hearing after the zombie part is played. The pitch itself is therefore left for
// the outro and must not be finished here.
Task intro_prim_0005_2(Context& co) {
  co_await evt(co, "On the ~Rot County~ set, the dead are lined up for coffee. You find {QUEST_CHAR_1_NAME} stirring a bucket of wounds.", "");
  co_await dlg(co, U, "Hi! Do you have a minute? I'm making a movie, and I'd like to offer you--");
  co_await dlgA(co, Q1, "I don't have a second. We're about to roll, and I'm short one zombie.", ANIMATION_ANGRY);
  co_await dlg(co, U, "There must be fifty of them out there.");
  co_await dlgA(co, Q1, "Those are background. I've lost Corpse in Mailbox. He booked a mouthwash commercial.", ANIMATION_SAD);
  co_await dlg(co, U, "I'm sorry for your loss. It's a feature, and it's full of mutants, so if you'd just--");
  co_await evt(co, "{QUEST_CHAR_1_NAME} stops stirring, takes you by the chin and slowly turns your face to the light.", "");
  co_await dlgA(co, Q1, "Those shadows. That gray undertone. Were you at a party last night? You're halfway there!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Thank you? Tell you what. I'll be your zombie, if you hear me out afterward.");
  co_await dlgA(co, Q1, "Deal! Get in the chair. How do you feel about that shirt?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm not fond of it. Oh, that's creepy.", ANIMATION_SURPRISED);
  co_await dlgA(co, Q1, "Good, because your spleen goes right about here.", ANIMATION_HAPPY);
}

// Opens after the shooting is over, so the work on the set is summed up in one line. The makeup
// artist first turns the film down for a sound reason, a steady job, and the letter by the mirror
// then tips the answer. Put the letter earlier and the refusal makes no sense.
Task outro_prim_0005_2(Context& co) {
  co_await evt(co, "Take after take, you burst out of a mailbox and gnaw on the mail carrier. He's very nice about it.", "");
  co_await dlgA(co, Q1, "You were revolting! The director had to put down his sandwich!", ANIMATION_CHEER);
  co_await dlgA(co, U, "It was all the makeup. I saw myself in a window and nearly called an ambulance.", ANIMATION_HAPPY);
  co_await evt(co, "Back in the trailer, you pitch ~Clash at Sunset~ while {QUEST_CHAR_1_NAME} peels off your forehead.", "");
  co_await dlgA(co, Q1, "A whole city of mutants? I'd love to. But this job's steady. The dead always come back next season.", ANIMATION_SAD);
  co_await dlg(co, U, "I understand. Could you pass me a towel? There's one under that envelope.");
  // The locked trailer is what makes the letter uncanny: nobody could have walked in with it. It
  // is also the first sign that the benefactor pays for other students, which the model's letter
  // repeats in step 4.
  co_await evt(co, "The envelope is propped against the mirror, sealed with silver wax. The trailer has been locked all day.", "");
  co_await dlgA(co, Q1, "'I urge you to take part in {YOU}'s picture. I should be so disappointed otherwise. Your Benefactor.'", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "~Your~ benefactor? That's ~my~ benefactor!", ANIMATION_SURPRISED);
  co_await dlg(co, Q1, "Mine pays my tuition. Never visits, lovely handwriting, makes me want to sit up straight?");
  co_await dlgA(co, U, "That's the one. I thought I was special. I feel a little cheated on.", ANIMATION_SAD);
  co_await dlg(co, Q1, "Well, I'm not about to find out what 'disappointed' means. And I did already think of a gill design.");
  co_await dlgA(co, U, "Gills for my mutants? Because that sounded a lot like a yes.", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "I'm in. I'll bring my own buckets.", ANIMATION_HAPPY);
  co_await evt(co, "You shake on it. One of your rubber fingers comes off in the handshake. You're told to keep it.", "");

  co_await showQuestComplete(co);

  // The list is read in a fixed order over the chapter: makeup artist, Addison, the model, Lisa.
  // Only a person who has said yes is checked off, and the closing scene counts these marks.
  co_await evt(co, "At the studio gate you unfold the list and check off the first name. The second is Addison Tolliver.", "");
  co_await dlgA(co, U, "Addison, for costumes. That makes sense. Wait, no. It says 'Actress.'", ANIMATION_SURPRISED);
  co_await dlg(co, U, "And in the margin, 'Ask gently. Order the pie.'");
  co_await evt(co, "You dial her number again. It rings so long that you start composing the voicemail. Then it picks up, and nobody speaks.", "");
  co_await dlg(co, U, "Addison? It's me. No talking required. Just stay on the line, and I'll know you're there.");
  // The lunch has to be arranged here, since the next scene starts with Addison already sitting in
  // the booth. The margin note about pie is used there at once, and the glue joke that ends the
  // call comes back when the model recognizes the player by it.
  co_await dlg(co, U, "I'd like to take you to lunch. Somewhere quiet, with booths. You don't have to explain last night unless you want to.");
  co_await dlgA(co, A, "Hi. Sorry. I saw the sandals. I just didn't have it in me. ...Booths would be nice.", ANIMATION_SAD);
  co_await dlgA(co, U, "One o'clock, then. If I look dead, don't worry. It's mostly glue.", ANIMATION_HAPPY);
}

// Addison's story is told in order: the part, the dinners, the affair, the wife, the blame, the
// wardrobe truck. Chapter 6 leans on these details, from the audition to the buttons, and on the
// fact that the player alone hears them. The request to act comes last, after she has been
// answered, so that her hesitation follows from what she told.
Task outro_prim_0005_3(Context& co) {
  co_await evt(co, "Addison is in the diner's farthest booth, in a plain gray sweatshirt. You order the pie, with two forks.", "");
  co_await dlgA(co, A, "I know. It doesn't even have a waist. If I saw someone wearing this, I'd call their family.", ANIMATION_SAD);
  co_await dlgA(co, U, "Is it about Brian? You said you lost a part in one of his movies.", ANIMATION_SAD);
  co_await dlgA(co, A, "That's the version I tell. It's the real one with the middle cut out.", ANIMATION_SAD);
  co_await dlg(co, A, "I was going to be an actress. I was good, {YOU}. I read one page, and he cast me on the spot.");
  co_await dlgA(co, A, "Then there were notes over dinner. Then there were dinners with no notes.", ANIMATION_SAD);
  co_await dlgA(co, U, "Isn't he married?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "He said it was over except for the paperwork. I wanted that to be true, so I never checked.", ANIMATION_SAD);
  co_await dlgA(co, A, "We had an affair. Four months. I've never called it that before.", ANIMATION_SAD);
  co_await dlgA(co, U, "You just did. The roof stayed up, and I'm still here.", ANIMATION_SAD);
  co_await dlgA(co, A, "His wife found out. She came to the set, and I thought, at least now he'll stand next to me.", ANIMATION_SAD);
  co_await dlgA(co, A, "He told her I'd chased him to get the part. That I wouldn't leave him alone. The whole crew was there.", ANIMATION_SAD);
  co_await dlgA(co, U, "He started it, he was your boss, and he blamed ~you~?", ANIMATION_ANGRY);
  co_await dlgA(co, A, "He's a very good producer. By lunch, everyone believed it.", ANIMATION_SAD);
  co_await dlgA(co, A, "So I left the movie. I hid in the wardrobe truck until dark, and a lady in there let me sort buttons.", ANIMATION_SAD);
  co_await dlgA(co, U, "And that's why you switched to fashion.", ANIMATION_SAD);
  co_await dlgA(co, A, "I do love it. But it started out as the place where nobody was looking at me.", ANIMATION_SAD);
  co_await dlgA(co, A, "So now you know. Say something, please. I've been squashing this poor pie for five minutes.", ANIMATION_SAD);

  // The option text is itself the player's spoken answer, so Addison replies straight away and no
  // player line repeats it. The first option gives 0 and a sad thank-you, the second gives 1 and a
  // laugh about the list. The result is not stored, and chapter 6 asks about revenge afresh.
  const int response = co_await showTextMenu(co, "Addison can't meet your eyes.", "It's in the past. It doesn't change who you are.|Brian just made my revenge list.");
  if (response == 0) {
    co_await dlgA(co, A, "I keep thinking it's in the past, and then it walks into a party holding a shrimp. But thank you.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, A, "You have a list? Is he above Bianca? Oh, that shouldn't help, and it helps so much.", ANIMATION_HAPPY);
  }

  // Both answers lead here, and the next lines fit either mood because they open a new subject.
  // Addison first takes the request to be about costumes. Only when the lead is named does her
  // mood turn, so the offer has to come in two steps.
  co_await dlg(co, U, "I have something to ask, and the timing's awful. My benefactor is paying for me to make a movie.");
  co_await dlgA(co, A, "A whole movie? {YOU}, that's wonderful! Of course I'll do the costumes!", ANIMATION_HAPPY);
  co_await dlg(co, U, "I'd like you to be in it. Her name's Vesper. She's the lead.");
  co_await dlgA(co, A, "Oh.", ANIMATION_SAD);
  co_await dlg(co, U, "You said you were good. It's the only thing you've said today without looking at the table.");
  co_await dlgA(co, A, "If I stand in front of a camera, people will remember why I stopped. I can't promise you anything.", ANIMATION_SAD);
  co_await dlg(co, U, "You don't have to. I can take the script home with me.");
  // She says no and still leaves with the script, under the excuse of needing a tray. That is what
  // lets her be seen reading at the bus stop, and lets her know the lines by heart in one branch
  // of chapter 6.
  co_await dlg(co, A, "No, I... I need something flat to carry the pie on. I have to go. Thank you for lunch.");

  co_await showQuestComplete(co);

  co_await evt(co, "Ethan's car purrs up to the curb. He has already spread a towel over your seat.", "");
  co_await dlg(co, E, "I heard about the spleen. Well? Do we have an actress?");
  // The player keeps Addison's secret from Ethan, and the later scenes depend on it. In chapter 6
  // he still suggests flattering Brian, and he learns the truth from Addison or works it out for
  // himself. No line of his before that may show that he knows.
  co_await dlgA(co, U, "We have a maybe. She's got her reasons, and they're hers, so don't ask me.", ANIMATION_SAD);
  co_await dlgA(co, E, "I've bought a car on less than a maybe. Next on the list is a model, and as it happens, one I know.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You know everybody. What's my advice this time?");
  co_await dlg(co, E, "'I trust that you have done your laundry.' No idea. The photo studio's just up the road.");
  co_await evt(co, "As you pull out, you pass Addison at the bus stop. She's on page three, and her lips are moving.", "");
}

// The placeholder {QUEST_CHAR_1_NAME} is used again here, but the text around it now describes the
// model and not the makeup artist of step 2. Lines with the placeholder can't be moved between the
// two steps without changing who is meant.
Task intro_prim_0005_4(Context& co) {
  co_await evt(co, "The photo studio is all white walls and wind machines. {QUEST_CHAR_1_NAME} waves you over, wearing very little.", "");
  co_await dlgA(co, Q1, "You're Ethan's {YOU}! Come in, come in. Don't mind me, I'm dressed for work.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It's an underwear shoot. Of course it is. I'm going to talk to your eyebrows, if that's all right.", ANIMATION_SURPRISED);
  co_await dlg(co, Q1, "Everybody does. It's for the winter catalog, so I'm supposed to be chopping wood.");
  co_await dlg(co, U, "When you've put down the ax, I'd love to tell you about a movie.");
  co_await dlgA(co, Q1, "Tell me on camera! The other model's caught a cold, and we need two for the toboggan.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You want me to join the shoot? Is every set I visit today one body short?", ANIMATION_SURPRISED);
}

// Carries on the conversation that the intro left at the invitation to join the shoot. The laundry
// remark is the payoff of the advice Ethan read out in the car, and it comes before the menu so
// that it holds for both answers.
Task outro_prim_0005_4(Context& co) {
  co_await dlg(co, Q1, "The snow's soap flakes and the lights are warm. All you do is sit behind me and enjoy winter.");
  co_await dlg(co, U, "In my underwear. In a catalog that goes to people's houses.");
  co_await dlgA(co, Q1, "You'd get a scarf! But only if it sounds like fun. I'll hear your pitch either way.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Well, I did do my laundry...");

  // Result 0 puts the player on the toboggan, and anything else goes to the chair beside Ethan.
  // Both ways the model has promised to hear the pitch, so refusing costs nothing in the story and
  // the yes below needs no condition.
  const int modeling = co_await showTextMenu(co, "The toboggan awaits.", "Hand me that scarf!|I'll keep my layers on, thanks.");
  if (modeling == 0) {
    co_await evt(co, "You drop the robe, board the toboggan and lean into a blizzard of soap as if you own the mountain.", "");
    co_await dlgA(co, Q1, "Look at you! That faraway squint! It takes most of us years to get that!", ANIMATION_CHEER);
    co_await dlgA(co, U, "There's a flake in my eye. Keep shooting, I feel incredible.", ANIMATION_HAPPY);
    co_await dlgA(co, Q1, "You're a natural. I've been upstaged on my own sled, and I'm not even mad.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "I'm, um, a little shy. I change for the gym inside a sweatshirt.", ANIMATION_SAD);
    co_await dlgA(co, Q1, "Say no more. Grab a chair, and I'll ride with the prop snowman.", ANIMATION_HAPPY);
    co_await evt(co, "You sit with Ethan and watch {QUEST_CHAR_1_NAME} gaze at the snowman as if they have a history.", "");
    co_await dlgA(co, U, "Wow. I really believe those two could make it work.", ANIMATION_SURPRISED);
    co_await dlg(co, E, "Only until spring. Still, find out if he has representation.");
  }

  // The branches meet after the last shot, with wording that is true of both: the model wears the
  // bathrobe and carries the letter. The player's own clothes are not mentioned, since they differ
  // between the two answers.
  co_await evt(co, "After the last shot, {QUEST_CHAR_1_NAME} pads over in a bathrobe with an envelope poking out of the pocket.", "");
  co_await dlgA(co, Q1, "You can skip the pitch. I'm in! My benefactor said to expect someone with glue behind one ear.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Silver wax? Pays for your school? You too?", ANIMATION_SURPRISED);
  // The dates are the point. The letter came last week, but the glue went on only this morning, so
  // it foretold something that had not happened yet. Any change to when the zombie scene takes
  // place must keep it later than the letter.
  co_await dlg(co, Q1, "And my headshots. The letter came last week. I've been practicing running from mutants.");
  co_await dlgA(co, U, "Last ~week~? I only got the glue this morning.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Here's what bothers me. I've never met a rich person who could leave a tip without a photographer.");
  co_await dlg(co, U, "And this one pays for a whole crew's education, plus a movie, and stays hidden. Why?");
  co_await dlg(co, E, "Either the name would scare us off, or the credit isn't what they're buying.");
  co_await dlgA(co, U, "I liked it better when I thought I had one weird fan.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "One name left, and it's Lisa! Finally, an easy one. She already likes us.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Lisa does. But her mother still guards the calendar, so I'll have to set up a meeting with them both.");
  co_await dlg(co, U, "How bad can it be? The margin's been right all day. Let's see what it suggests.");
  co_await dlgA(co, E, "I already looked. It says, 'My condolences.'", ANIMATION_SAD);
}

// The offer fails however it is made, and the menu only decides how the visit ends. Carlotta says
// "we" when she means Lisa, and in chapter 6 Lisa breaks away by correcting "we" to "I", so this
// habit of speech has to be kept in the lines written for Carlotta.
Task outro_prim_0005_5(Context& co) {
  co_await evt(co, "The Bellandi mansion has a shell-shaped door, a shell-shaped pool and a sofa that nobody is allowed to sit on.", "");
  co_await evt(co, "Carlotta receives you standing, beside a shelf of ~Splashleigh~ collector's dishes. Lisa hovers on the stairs.", "");
  co_await dlgA(co, E, "Carlotta! Thank you for seeing us. What a warm, breakable home.", ANIMATION_HAPPY);
  co_await dlgA(co, CA, "You have three minutes. We are resting our voice.", ANIMATION_ANGRY);
  co_await dlg(co, U, "We're filming ~Clash at Sunset~, and we want Lisa for Tansy. It's one of the two leads.");
  // Lisa's lines name the speaker with a string literal, where the other speakers here are given
  // as identifiers. A misspelled identifier stops the build, but a misspelled literal compiles, so
  // copy it exactly.
  co_await dlgA(co, "LISA", "TANSY? She hits a mutant with a parking meter! I read that book in my closet!", ANIMATION_CHEER);
  co_await dlgA(co, CA, "The answer is no. Hitting is on the list of Things We Don't Do. So is reading in closets.", ANIMATION_ANGRY);
  co_await dlg(co, E, "You haven't heard the offer. We have real money. It's in {YOU}'s hamper.");
  co_await dlgA(co, CA, "We are not available. We are under contract for a major animated feature.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "We are? Since when? You said that thing I signed was for the pool guy!", ANIMATION_SURPRISED);
  co_await evt(co, "Carlotta unrolls a poster. On the hull of a ship, a small gray lump is wearing a bow.", "");
  co_await dlgA(co, CA, "~Bernice the Barnacle Sticks Around~. We have sixteen songs about staying where we are.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Mom, I just got ~out~ of the ocean. She doesn't even have a tail.", ANIMATION_SAD);
  co_await dlgA(co, U, "She's nineteen, Mrs. Bellandi. Shouldn't somebody ask her what she wants?", ANIMATION_ANGRY);
  co_await dlgA(co, CA, "You did, once, and now we own a leather jacket. I have not forgotten.", ANIMATION_ANGRY);
  co_await dlg(co, E, "What if we shot around the barnacle? Weekends? She can't have many action scenes.");
  co_await evt(co, "Carlotta steps very close and picks a soap flake off your shoulder. Her smile doesn't move at all.", "");
  co_await dlgA(co, CA, "Point one camera at my daughter, and I will have your production shut down by lunch.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You can't do that.", ANIMATION_SURPRISED);
  co_await dlgA(co, CA, "I send orchids to the permit office, dear. I once had a sunrise moved.", ANIMATION_ANGRY);

  // Result 0 breaks the dish and turns even Lisa against the visit, and the other answer ends
  // politely with a mint. The outcome is not saved. Chapter 6 therefore speaks only of "that
  // meeting", words that suit both a quarrel and a quiet exit.
  const int farewell = co_await showTextMenu(co, "Your three minutes are up.", "Then this means war!|Thank you for your time. We'll go.");
  if (farewell == 0) {
    co_await dlgA(co, U, "You want a war, Carlotta? You've got one. Here's the opening shot!", ANIMATION_ANGRY);
    co_await evt(co, "You snatch a dish off the shelf and smash it on the marble. Half of Mr. Gulps skids under the sofa.", "");
    co_await dlgA(co, "LISA", "{YOU}, no. She bought that with my first paycheck. Mom's right, you shouldn't have come.", ANIMATION_SAD);
    co_await dlgA(co, U, "Lisa, I was sticking up for you.", ANIMATION_SAD);
    co_await dlgA(co, CA, "And how well it's gone. Get out of our house, both of you, before I wake the lawyers.", ANIMATION_ANGRY);
    co_await dlgA(co, E, "Leaving! We'll send glue. A very good glue.", ANIMATION_SURPRISED);
  } else {
    co_await dlg(co, U, "We're sorry to have bothered you. Good luck with the barnacle, Lisa. I'm sure you'll be very moving.");
    co_await dlgA(co, "LISA", "She doesn't move. That's the whole plot. But thanks for thinking of me.", ANIMATION_SAD);
    co_await dlgA(co, CA, "There, what nice manners. You may each take a mint on your way out. One.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "Always a pleasure, Carlotta. Keep smiling, {YOU}. Smile all the way to the car.", ANIMATION_HAPPY);
  }

  // Placed after the branches have joined, so both farewells set the same property, and before the
  // completion call, so the value is already written when the step is reported complete. The value
  // is passed as text and is fixed: playing the scene again hands over the same "5", not a sum.
  setGameProperty("FAME_TRACKER", "NUM_FAME", "5");
  co_await showQuestComplete(co);

  // The count can be checked against the list: the makeup artist and the model said yes, which
  // makes two. Addison is a maybe and Lisa a no, and those two were wanted for the leads, hence
  // "neither is a lead".
  co_await evt(co, "Back on campus, you sit on the dorm steps with the list. Two names are checked off, and neither is a lead.", "");
  co_await dlgA(co, U, "No Lisa, no movie. And did you see her at the window when we left? She had her hand on the glass.", ANIMATION_SAD);
  co_await dlg(co, E, "I saw. So we get her out of that contract. Anything a lawyer can tie, an agent can pick at.");
  co_await dlg(co, U, "Carlotta would just sign her up for something else over breakfast.");
  co_await dlgA(co, E, "Only if they're having breakfast together. That's phase two. We move Lisa into a dorm.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Lisa? Here? She thinks towels come warm.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "It's an educational institution. Get some sleep. Tomorrow we scrape off a barnacle.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Ethan, there's a new line of silver ink here. It says, 'Just so.' This was in my ~pocket~.");
  // Page four follows from the end of the diner scene, where Addison was seen on page three at the
  // bus stop. The two numbers belong together.
  co_await evt(co, "Will Lisa stand up to her mother? Will Addison turn to page four, and step in front of a camera again?", "");
  co_await evt(co, "And what will your benefactor do next, with so many strings in hand? Find out in the next quest!", "");
}

}  // namespace

// The scenes above sit in an unnamed namespace, so other source files can't reach them by name,
// and this list is the one place that hands them over. A new scene has to be added here as well as
// written. Steps 3 and 5 are listed with an outro alone, which is why the scenes before them do
// their setting up.
void load() {
  registerScenes({
      QAN_SCENE(intro_prim_0005_1),
      QAN_SCENE(outro_prim_0005_1),
      QAN_SCENE(intro_prim_0005_2),
      QAN_SCENE(outro_prim_0005_2),
      QAN_SCENE(outro_prim_0005_3),
      QAN_SCENE(intro_prim_0005_4),
      QAN_SCENE(outro_prim_0005_4),
      QAN_SCENE(outro_prim_0005_5),
  });
  // Names the YOU placeholder that the texts use in braces. The {QUEST_CHAR_1_NAME} placeholder
  // appears in the texts too but is not part of this call. Both this and the next call come after
  // the registration, once the list of scenes is complete.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0005_strings
