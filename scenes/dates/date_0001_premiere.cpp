// The first date with ETHAN: a limousine, a premiere and a view, all of it borrowed and paid for in lost sleep.

#include "scenes/common.h"
#include "scenes/dates/rating.h"

namespace scenes::date_0001_premiere {
namespace {

using namespace qan;

// Asks the player out and, on a yes, plays on until both are in the limousine. The two answers
// differ in more than their lines: a no leaves the scene early and never reaches the call at the
// end that marks the requirement as finished.
Task preview_date_0001_1(Context& co) {
  co_await dlg(co, E, "{YOU}, an offer's come in for your evening. He's sharp, he's well dressed, and he's weirdly nervous.");
  co_await dlgA(co, E, "It's me. I'm the offer. Would you go out with me tonight?", ANIMATION_HAPPY);

  const int reply = co_await showTextMenu(co, "Ethan is asking you out.", "It's a date.|Let's keep this strictly business.");
  // A menu answer is the place of its label between the bars, counted from 0, so 1 is "Let's keep
  // this strictly business." If the labels were swapped without changing this test, a yes would
  // end the scene.
  if (reply == 1) {
    co_await dlg(co, E, "A pass. Understood. I'll break it to him gently, and you'll never hear another word about it.");
    co_return;
  }

  co_await dlgA(co, E, "Really? I had a whole second pitch. No, never talk past a yes. Seven o'clock. We'll see a movie.", ANIMATION_HAPPY);
  co_await evt(co, "A few hours later, a horn sounds under your window. Even the horn sounds expensive.", "");
  co_await evt(co, "A limousine is parked outside your dorm, and partly outside the next one. Ethan is holding the door.", "");

  // Picks the star to whom the player is compared. The else takes every gender that is not MALE,
  // so one of the two lines is sure to be said.
  if (isMale(U)) {
    co_await dlgA(co, E, "Come down those steps again, would you? I thought you were Nico Larkspur, and I nearly gave you my card.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, E, "Come down those steps again, would you? You look like Imogen Sayle, and it takes her a staff of twelve.", ANIMATION_HAPPY);
  }

  co_await dlg(co, U, "Ethan, yesterday you split a pack of gum with me and kept the receipt. Where did you get a limo?");
  co_await dlg(co, E, "I know a man with a limo, and he has the bad luck to know me.");
  co_await dlgA(co, E, "Now, are you ready for the best night of your life? I ask because it's nonrefundable.", ANIMATION_HAPPY);

  // This answer changes only the next few lines. Both branches end with the player getting into
  // the car, and both go on to finish the requirement, so teasing him costs nothing.
  const int mood = co_await showTextMenu(co, "The best night of your life?", "I can't wait!|Big talk. Can you deliver?");
  if (mood == 0) {
    co_await dlgA(co, U, "I've been ready since four. I had to sit very still so I wouldn't wrinkle.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "Never tell the other side how much you want it. ...Three-thirty, for me. Get in.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "I've heard you call a broom closet 'an intimate venue.' I'll believe it when I see it.");
    if (isMale(U)) {
      co_await dlgA(co, E, "I oversell to producers. A man like you, I'd never dare disappoint. Watch your head.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, E, "That was for a producer. I don't intend to disappoint a woman like you, ever. Watch your head.", ANIMATION_HAPPY);
    }
  }

  // Has to stay behind the early return above and outside the mood branches: every path that
  // accepts the date passes here exactly once, and the refusal does not.
  markQuestScriptRequirementFinished();
}

// Begins in the limousine where the preview stopped, and closes in the hidden room where the
// player is choosing clothes. The next outro opens with the player stepping out of the fitting
// room, so the two have to be changed together.
Task outro_date_0001_1(Context& co) {
  co_await evt(co, "Ethan pours you champagne with one hand and answers his phone with the other. 'He's in a meeting,' he says, and hangs up.", "");
  co_await dlg(co, U, "Did you just pretend to be your own assistant?");
  // Sets up a joke that the whole date leans on. Winslow makes the calls when the limousine is
  // gone, is explained in outro_date_0001_6 as a voice Ethan first used at ten, and is played by
  // the player on the phone at the end. "He's in a meeting" returns with him, so keep the name and
  // the phrase the same everywhere.
  co_await dlgA(co, E, "That's Winslow. He's been with me for years. I couldn't do it without him.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "To Winslow, then. So what are we seeing?", ANIMATION_HAPPY);
  co_await dlg(co, E, "~What the Dumbwaiter Brought~. It isn't out until next month, so we'll have to make do with the premiere.");
  co_await dlgA(co, U, "The red-carpet premiere? You said 'a movie'! I dressed for the ~dark~!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "And the dark would be lucky to have you. Relax, it's handled. Driver, the next alley, please.", ANIMATION_HAPPY);

  // Splits the scene: the talk above closes the quest just done, and what follows leads into the
  // next one. Lines moved across this call change sides of the completion notice.
  co_await showQuestComplete(co);

  co_await evt(co, "The limo stops behind Paloma Quist's boutique. A clerk lets you in, checks the street, and locks the door.", "");
  co_await dlg(co, U, "Are we shopping or robbing the place?");
  co_await dlgA(co, E, "Somewhere in between. Lean on that mirror.", ANIMATION_HAPPY);
  co_await evt(co, "The mirror swings inward on a hidden room, where racks of clothes glow under their own little spotlights.", "");
  co_await dlg(co, E, "Next spring's collection. Four people alive have seen it. Congratulations, number five.");
  // The reward travels as the last two arguments of the line itself, a kind and an amount, here
  // 500 coins. Cutting or rewriting this line must not drop them, as no other line in this date
  // pays anything.
  co_await dlgA(co, U, "I can wear ~any~ of this? Ethan, even the hangers are better dressed than I am!", ANIMATION_SURPRISED, REWARD_COINS, 500);
  co_await dlgA(co, E, "Pick whatever makes you stand up straighter. I'll be out here, describing you in advance.", ANIMATION_HAPPY);
}

Task outro_date_0001_2(Context& co) {
  co_await evt(co, "You step out of the fitting room in midnight blue. Ethan is finishing an espresso and a text.", "");
  co_await dlgA(co, U, "All right, you're the professional. Pitch me.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Easy. You're a... It's sort of a cross between... There's a word. I use it all the time.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I once heard you talk through an entire lunch about a script you hadn't read.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Yes, well. It wasn't looking at me.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "At the theater, the limo door opens on a wall of photographers, all shouting to find out who you are.", "");
  co_await dlg(co, E, "Don't tell them. They'll assume you're too famous to ask.");
  co_await evt(co, "Halfway up the red carpet, every lens swings your way. You stop, and...", "");

  // Both poses win over the photographers and leave the two on the carpet, so the line about
  // taking his arm fits after either. The answer is not stored, and later scenes cannot refer to
  // the pose.
  const int look = co_await showTextMenu(co, "On the red carpet, you...", "Strike a model's pose.|Make a goofy face.");
  if (look == 0) {
    co_await evt(co, "You turn one shoulder and gaze over their heads, as though your yacht were running late.", "");
    co_await evt(co, "The photographers cheer. One of them asks the star of the movie to get out of the shot.", "");
    co_await dlgA(co, U, "Is it working? I can't see anything but purple dots.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "It's working on everyone. I'm the dot on your left, and it's working on me.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "You cross your eyes and produce three extra chins. The photographers laugh so hard that the flashes wobble.", "");
    co_await dlgA(co, U, "That's my good side.", ANIMATION_HAPPY);
    co_await dlg(co, E, "Two hundred cameras, and you honestly don't care what they think.");
    co_await dlgA(co, E, "I rehearse getting out of cars, {YOU}. I'd give anything for a nerve like yours.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, E, "Take my arm, and let's go in while they still want more.", ANIMATION_HAPPY);
}

// Morty, his whisper and "by morning" are the first hint of what the evening costs. The player
// asks about him by name in outro_date_0001_5, where it turns out that Ethan owes him notes on a
// screenplay.
Task intro_date_0001_3(Context& co) {
  co_await evt(co, "The theater is packed. You've barely sat down when a man crouches by Ethan's seat, whispering and tapping his watch.", "");
  co_await dlg(co, E, "I said by morning, Morty, and it'll be by morning. Go away. I'm with someone.");
  co_await dlgA(co, U, "If you have to work, go ahead. I can stay here and guard the popcorn.", ANIMATION_SAD);
  co_await dlg(co, E, "Absolutely not. I hardly know that man.");
  co_await dlgA(co, E, "Tonight you have me on an exclusive basis. The popcorn we can negotiate.", ANIMATION_HAPPY);
  co_await evt(co, "The lights go down. On the screen, in an empty house, a little bell begins to ring.", "");
}

// Holds the excuse that two of the three answers in outro_date_0001_3 share, so that it is worded
// once. It is awaited like any other line, which keeps the scene from running on before it has
// been said.
Task blameLateNights(Context& co) {
  co_await dlgA(co, E, "I've had a few late nights at the office, that's all. And then someone gave me a soft chair.", ANIMATION_SAD);
}

Task outro_date_0001_3(Context& co) {
  co_await evt(co, "An hour in, the heroine hauls the dumbwaiter up from the cellar. It's empty. Then it says her name.", "");
  co_await dlgA(co, U, "Don't put your head in there. Why would you put your ~head~ in there?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "She only signed for one picture.");
  co_await dlgA(co, E, "You've got quite a grip on my sleeve. How are we doing?", ANIMATION_HAPPY);

  // Being frightened gets the player an arm around the shoulders, and laughing gets a shared joke
  // about the wristwatch. Neither branch lets Ethan look tired, since the lines after the notice
  // below need his falling asleep to come as a surprise.
  const int nerves = co_await showTextMenu(co, "How are you doing?", "I'm terrified!|I'm trying not to laugh.");
  if (nerves == 0) {
    co_await evt(co, "Ethan slips his arm around you. He's warm, and for a man so calm, his heart is going awfully fast.", "");
    co_await dlgA(co, U, "That helps. Leave it there, in case she goes back for her earring.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, E, "You saw it too? The demon's wearing a wristwatch. Our crew could beat this on a lunch break.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "We will. And when it's our premiere, you're sitting right there.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "The credits roll to a standing ovation. Ethan stays seated, chin on his tie, gently snoring.", "");
  co_await dlgA(co, U, "Ethan? Are you ~asleep~?", ANIMATION_SURPRISED);
  // Half asleep, he answers with the phrase he used as Winslow in outro_date_0001_1. The joke is
  // lost if either line is reworded alone.
  co_await dlgA(co, E, "He's in a meeting!", ANIMATION_SURPRISED);
  co_await evt(co, "His eyelids slide back down.", "");
  co_await dlgA(co, U, "I've been whispering jokes to you for half an hour. I thought you were a tough crowd.", ANIMATION_SAD);

  // Three labels give the answers 0, 1 and 2. The first two are tested by number and "WAKE UP!"
  // falls to the else, so a fourth label would play the shouting branch until it got a test of its
  // own.
  const int reaction = co_await showTextMenu(co, "Your date is dozing off again.", "Maybe we should just go home.|Am I boring you?|WAKE UP!");
  if (reaction == 0) {
    // Going home is the one answer without the excuse about late nights: here he denies being
    // tired at all, and blameLateNights would contradict him.
    co_await dlg(co, E, "Home? Why? I'm not tired. I was listening to the cinematography.");
    co_await dlg(co, U, "You have a cuff link printed on your cheek.");
    co_await dlgA(co, E, "And I was wide awake for every minute of the printing.", ANIMATION_HAPPY);
  } else if (reaction == 1) {
    co_await dlgA(co, E, "What? No! You're the reason I lasted as long as I did!", ANIMATION_SURPRISED);
    co_await blameLateNights(co);
  } else {
    co_await dlgA(co, E, "We'll take it! Fifty thousand and a trailer! ...Oh. Hello, everyone.", ANIMATION_SURPRISED);
    co_await blameLateNights(co);
  }

  co_await dlgA(co, E, "Don't review the night yet. It has a third act, and I promise to be conscious for it.", ANIMATION_HAPPY);
}

// The gap at the curb means that the limousine has left, but the player is not told so until
// outro_date_0001_4. "Winslow has to make a couple of calls" is what puts Ethan out of the way, so
// that the meeting with the next speaker can happen.
Task intro_date_0001_4(Context& co) {
  co_await evt(co, "Out under the marquee, Ethan looks up and down the curb. There's a long, limo-shaped gap in it.", "");
  co_await dlg(co, E, "Stay right here and keep looking like that. Winslow has to make a couple of calls.");
  co_await evt(co, "He's hardly gone when the crowd starts shrieking. Someone tall is apologizing his way through it.", "");
  // The narration does not name this speaker yet. outro_date_0001_4 opens with his full name and
  // picks up the talk from here, so a line added at that opening has to follow straight on from
  // this greeting.
  co_await dlgA(co, C, "{YOU}? I thought that was you. You clean up better than the whole cast.", ANIMATION_HAPPY);
}

Task outro_date_0001_4(Context& co) {
  co_await evt(co, "Chris Winters is wearing a perfect tuxedo and carrying his own empty popcorn tub, in search of a trash can.", "");
  co_await dlgA(co, C, "Watched most of that through this bucket. I could use some pie and a well-lit room, if you're free.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Actually, I'm here with someone. He's over there, doing two voices on one phone.");
  co_await dlg(co, C, "Oh. Well, sure you are. Fella'd have to be asleep to let you get away.");
  co_await dlg(co, C, "Is it, uh... is it serious? Tell me if I'm in the wrong pasture.");

  // Either answer ends in the same goodbye and nothing records which was given. He leaves for
  // festivals overseas in both cases, so the farewell below must not assume that the player called
  // it serious.
  const int prospects = co_await showTextMenu(co, "Is it serious?", "I hope it will be.|It's only a first date.");
  if (prospects == 0) {
    co_await dlgA(co, C, "Yeah, it's all over your face. I hope he knows what kind of night he's having.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, C, "Only a first. I'll try not to look too cheerful about that while he's facing this way.", ANIMATION_HAPPY);
  }

  co_await dlg(co, C, "I fly out tomorrow for some festivals overseas. Maybe I'll run into you when I'm back. Night, {YOU}.");

  co_await showQuestComplete(co);

  co_await evt(co, "You find Ethan behind a potted palm, hissing into his phone.", "");
  // Marco and the taxes are needed again: in outro_date_0001_5 Ethan lists them among his trades.
  // This line also explains why the two go on by cab, which the next intro takes for granted.
  co_await dlgA(co, E, "We said midnight, Marco! You can't leave me for a sweet sixteen! I did your ~taxes~!", ANIMATION_ANGRY);
  co_await dlg(co, U, "Trouble with the limo?");
  co_await dlgA(co, E, "We've parted over creative differences. How do you feel about yellow?", ANIMATION_HAPPY);
  co_await evt(co, "He flags down a cab, spreads his jacket over the split in your seat, and murmurs an address.", "");
  co_await dlgA(co, E, "No questions. It's a surprise, and it's the one part of tonight that can't drive off.", ANIMATION_HAPPY);
}

// Moves the date to the lookout and ends on the question of how they got in. It is left open here,
// and outro_date_0001_5 starts in the middle of the same speech with "And while you're at it", so
// nothing may come between the two.
Task intro_date_0001_5(Context& co) {
  co_await evt(co, "The cab climbs high into the hills and stops at a gate marked CLOSED AT SUNSET. A guard waves you through.", "");
  co_await evt(co, "Past the last bend is a lookout with one bench. Below it, the whole city glitters to the edge of the sea.", "");
  co_await dlgA(co, U, "Oh, Ethan. Even the traffic is pretty from here.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I had them leave everything on for you.", ANIMATION_HAPPY);
  co_await evt(co, "He turns away to hide a yawn. In this light you can see the shadows under his eyes.", "");
  co_await dlgA(co, U, "That guard just said 'See you at five, with the paint.' How did we get in here? The real answer.", ANIMATION_SAD);
}

// Ties up the loose ends of the evening: the limousine, the clothes, the seats and the guard each
// turn out to have been paid for with a favor. A new luxury in an earlier scene would need its
// price added here.
Task outro_date_0001_5(Context& co) {
  co_await dlg(co, U, "And while you're at it, the limo. And the clothes. And Morty.");
  co_await dlg(co, E, "Favors. Everyone needs something, so I find out what it is, and I trade.");
  // Each item answers an earlier line: the paint is what the guard spoke of at the gate, the taxes
  // are from the quarrel with Marco, and the clerk is the one who unlocked the boutique. Hugging
  // Ethan in the next scene brings the paint back once more.
  co_await dlg(co, E, "The guard needs his booth painted. Marco had his taxes. The clerk's parrot is staying with me through June.");
  co_await dlg(co, U, "What did our seats cost?");
  co_await dlg(co, E, "Notes on Morty's screenplay. It's four hundred pages, and it's told by a glacier.");
  co_await dlgA(co, E, "But not one dollar changed hands. It's an elegant system, as long as I never lie down.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, U, "So those late nights were all for this. When did you last sleep in a bed?");
  co_await dlg(co, E, "Sunday had some bed in it.");
  co_await dlg(co, U, "You ran yourself into the ground for one evening, before you even knew I'd say yes. Why?");

  // The gender changes the wording only; in both lines he fears being outbid. That is what the
  // player's startled question below replies to, so each version has to keep the idea of better
  // offers.
  if (isMale(U)) {
    co_await dlg(co, E, "Because a man like you is going to get much better offers. I wanted mine in first.");
  } else {
    co_await dlg(co, E, "Because soon everyone will notice a woman like you, and they'll all own their limos.");
  }

  co_await dlgA(co, U, "Wait. You thought I came for the ~car~?", ANIMATION_SURPRISED);
}

Task outro_date_0001_6(Context& co) {
  co_await evt(co, "Ethan sits down on the bench. He points far past the bright part of town, to where the streetlights thin out.", "");
  co_await dlg(co, E, "See that dark patch by the freeway? I grew up there. We were poor, {YOU}. I don't have a nicer word for it.");
  co_await dlg(co, E, "My first negotiation was with the power company. I was ten. I did a deep voice and said I was Winslow.");
  co_await dlg(co, U, "Did it work?");
  co_await dlg(co, E, "Got us two more weeks. And I learned that people are kinder if they think you don't need them to be.");
  co_await dlg(co, U, "You could tell people that. They'd be impressed.");
  co_await dlgA(co, E, "They'd be ~gone~. Who hires a hungry agent? One frayed cuff, and every client I have smells it on me!", ANIMATION_ANGRY);
  co_await dlg(co, E, "So I look like I've already made it. All day, every day. Sorry. That wasn't on the itinerary.");

  // Both replies leave him touched, and the scene goes on alike. Only the words differ, so the
  // date is counted whichever is chosen.
  const int comfort = co_await showTextMenu(co, "For once, he isn't selling anything.", "I know how hard you work.|I worry about you.");
  if (comfort == 0) {
    co_await dlgA(co, U, "Nobody works harder, Ethan. That's who I said yes to. I'd have come on the bus.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "You'd have... Huh. I've wildly overbid, and I can't remember ever feeling better.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "You look out for every one of us. Who's making sure that you eat, or sleep?", ANIMATION_SAD);
    co_await dlg(co, E, "The position's been vacant a while. I didn't think anyone would apply.");
  }

  // Writes the fixed text "1" and does not add to an old count, so playing this scene again still
  // leaves 1. It comes before the completion notice and the closing menu, so the date already
  // counts whatever the player does with the last move.
  setGameProperty("DATES_ETHAN", "NUM_DATES", "1");
  co_await showQuestComplete(co);

  co_await dlgA(co, E, "Well, that's everything I've got. This is usually where I close, but I think it's your move.", ANIMATION_HAPPY);

  // Kiss is 0, hug is 1 and the high five takes the else. All three must leave them side by side
  // on the bench, because he falls asleep on the player's shoulder right after.
  const int move = co_await showTextMenu(co, "It's your move.", "Kiss him.|Hug him.|High-five him.");
  if (move == 0) {
    co_await evt(co, "You reel him in by the tie and kiss him. He tastes like a week of espresso, and he's in no hurry at all.", "");
    co_await dlgA(co, E, "Ten percent of that kiss was mine. I'd like to reinvest it immediately.", ANIMATION_HAPPY);
  } else if (move == 1) {
    co_await evt(co, "You wrap your arms around him. He holds his pose for a second, and then his shoulders come down two full inches.", "");
    co_await dlgA(co, U, "This one's free. You don't have to paint anything.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "He leans in, eyes closing. You put up your hand. He opens one eye, and slowly slaps it.", "");
    co_await dlgA(co, E, "A high five. At a scenic overlook. That is a ~ruthless~ counteroffer.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "My agent says to leave them wanting more.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You watch the city together. Partway through naming the studios, Ethan tips over onto your shoulder, fast asleep.", "");
  co_await evt(co, "His phone lights up. You ease it out of his hand before it can ring twice.", "");
  // Pays off the running joke: the player now speaks as Winslow, with Ethan's own excuse. It needs
  // him asleep and the phone already out of his hand, which the two lines above see to.
  co_await dlgA(co, U, "Mr. Dresner's office, this is Winslow. No, he's in a meeting. It's going really well.", ANIMATION_HAPPY);

  co_await evt(co, "Your first date with Ethan is over. Look for more date quests to keep seeing him!", "");
  co_await evt(co, "You haven't signed anything, though. You're free to date other people, too.", "");

  // Passes this date's constant first and that of the other first date second; date_0002_pool
  // gives the same two the other way round. It stands last, so that the story and the closing
  // hints are over before it runs.
  co_await rating::askIfFirst(co, rating::PREMIERE, rating::POOL_PARTY);
}

}  // namespace

// Must stay outside the unnamed namespace: the catalogue declares a load() for each module and
// refers to it from another source file. The enclosing namespace has to carry the module's name,
// which CMake takes from the file name, or the program will not link.
void load() {
  // The scenes are hidden in the unnamed namespace, so this list is what makes them known outside,
  // and a new scene needs an entry here. blameLateNights is left out on purpose of its role: it is
  // a piece of outro_date_0001_3 and is run by being awaited there.
  registerScenes({
      QAN_SCENE(preview_date_0001_1),
      QAN_SCENE(outro_date_0001_1),
      QAN_SCENE(outro_date_0001_2),
      QAN_SCENE(intro_date_0001_3),
      QAN_SCENE(outro_date_0001_3),
      QAN_SCENE(intro_date_0001_4),
      QAN_SCENE(outro_date_0001_4),
      QAN_SCENE(intro_date_0001_5),
      QAN_SCENE(outro_date_0001_5),
      QAN_SCENE(outro_date_0001_6),
  });
  checkEnvironment({"YOU"});
  // Comes last, once the scenes are registered and the environment has been checked for "YOU".
  runOpt();
}

}  // namespace scenes::date_0001_premiere
