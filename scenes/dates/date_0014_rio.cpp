// VICTORIA takes the player to a photo shoot in Rio. The one thing she has never done there leads to a biker bar, a
// brawl, a borrowed motorcycle and a hillside above the city.

#include "scenes/common.h"

namespace scenes::date_0014_rio {
namespace {

using namespace qan;

// Each scene is a coroutine whose steps run top to bottom, each co_await finishing before the next
// line starts. The Context comes in by reference and isn't copied into the coroutine, so it has to
// outlive the last step. This scene is the invitation, and it is the one place where the player's
// answer decides whether a requirement gets marked.
Task inter_preview(Context& co) {
  co_await evt(co, "Friday, seven in the morning. There's a single knock on your door, from someone who has never needed two.", "");
  co_await dlgA(co, U, "Victoria? You're in a dorm!", ANIMATION_SURPRISED);
  co_await dlgA(co, "VICTORIA", "So this is one. A young man in the hall has been pouring the same bowl of cereal since I came in.", ANIMATION_HAPPY);
  co_await evt(co, "She rolls a white suitcase into the room and sits on it. There's still a pale stripe where her watch used to be.", "");
  co_await dlgA(co, U, "Are you moving in? I can clear off the chair.", ANIMATION_SURPRISED);
  co_await dlg(co, "VICTORIA", "I'm on my way to Rio. A swimsuit shoot, all weekend. I was dreading it, and then we passed a cow.");
  // {YOU} is passed along as plain text, and nothing in these scenes replaces it. Keep the braces
  // and capitals exactly as they are when rewording a line.
  co_await dlgA(co, "VICTORIA", "I laughed until my driver pulled over. I owe you a second date, {YOU}, and I'd like it to be in Brazil.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Brazil? Today? People usually work up to that with a movie.", ANIMATION_SURPRISED);
  co_await dlg(co, "VICTORIA", "I should warn you about the nights there. Dinner's at midnight, and sleep is considered a northern habit.");
  co_await dlgA(co, U, "You think I can't keep up? I ran eight blocks with you in wet underwear!", ANIMATION_SURPRISED);
  co_await dlgA(co, "VICTORIA", "In Rio, that's a commute. The car leaves in five minutes. Are you in it?", ANIMATION_HAPPY);

  const int invitation = co_await showTextMenu(co, "Fly to Rio with Victoria?", "Yes! I can pack in three.|I can't get away right now.");
  if (invitation == 0) {
    // The money in the shoe is a setup. It pays for the bottle in the bar and comes back as "good
    // shoe money" on the hillside, so this advice has to stay in the accepting branch if those
    // lines do.
    co_await dlgA(co, "VICTORIA", "Lovely. Bring a passport, and put some money in your shoe. I've come to rely on it.", ANIMATION_HAPPY);
    // Marked only on acceptance, after her reply has played. This is a plain call with no
    // co_await, unlike the dialog steps around it.
    markQuestScriptRequirementFinished();
  } else {
    // Refusing ends the scene with the requirement unmarked. Her line about keeping the seat empty
    // leaves the offer open, so nothing in the text rules out her asking again.
    co_await dlgA(co, "VICTORIA", "Ah. I did say I liked surprises. I'll keep the seat empty, in case you have another.", ANIMATION_SAD);
  }
}

// There is no intro scene for this part, so it sets its own stage, opening in the air over Rio. It
// takes for granted that the player said yes in the invitation.
Task outro_date_0014_rio_1(Context& co) {
  co_await evt(co, "The plane tips a wing, and there's Rio: green peaks, blue bays, and a city poured into every gap between them.", "");
  co_await dlg(co, "VICTORIA", "You studied that dinner menu for thirteen hours. How's your Portuguese?");
  // This phrase is the running joke of the whole date. It returns in both answers to the biker, in
  // the dash between the trucks, in her laughing fit and in the toast. Change the wording here and
  // those places need the same change.
  co_await dlgA(co, U, "'Sem cebola, por favor.' No onions, please. I plan to get the rest across with tone.", ANIMATION_HAPPY);
  co_await evt(co, "You try it on the limousine driver. He nods gravely and takes you to the beach.", "");

  // Each outro calls this once, partway through. The lines above it wrap up the part just played,
  // and the lines below lead into the next one, so moving it would put story beats on the wrong
  // side of the completion display.
  co_await showQuestComplete(co);

  co_await evt(co, "A village of white tents has sprung up on the sand at Ipanema. Three people are raking it to look more natural.", "");
  co_await dlgA(co, "VICTORIA", "My office. All nylon this weekend, thank heaven. You're still the only one I've told about the silk.", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "But you can't stand on this beach dressed for a lecture. People will think you've come to inspect it.");
  co_await evt(co, "She plucks something off a rack, hooks a finger in your collar and reels you into the nearest tent.", "");
}

// Picks up inside the tent she pulled the player into at the end of the previous outro. The menu
// here only changes the banter.
Task intro_date_0014_rio_2(Context& co) {
  co_await evt(co, "The tent has two changing rooms. The curtain between them is about as thick as a rumor.", "");
  co_await dlgA(co, "VICTORIA", "You take the left. And no peeking, {YOU}. The public has to wait until June. You can manage two minutes.", ANIMATION_HAPPY);

  // The answer is read once, just below, and then dropped. Both branches end with the player still
  // getting changed, which lets the shared line about stepping into the sun follow either of them.
  const int promise = co_await showTextMenu(co, "Her shadow is unbuttoning its cuffs.", "I was about to tell you the same thing.|Eyes shut. You have my word.");
  if (promise == 0) {
    co_await evt(co, "A honk of laughter escapes from behind the curtain. Outside, an assistant looks around for the boat.", "");
    // Tildes surround the stressed words in these strings. They come in pairs, so when a stressed
    // word is moved or cut, both marks have to go with it.
    co_await dlgA(co, "VICTORIA", "Not at ~work~, you monster. Get dressed.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "VICTORIA", "So gallant. You may open them to find the leg holes. I can hear you hopping.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You step into the sun together. Victoria is wearing a white bikini, and a volleyball game ends without a winner.", "");
  co_await dlgA(co, "VICTORIA", "Well, look at you. I guessed your size from memory. I go over it most evenings.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And you look like the reason they put a beach here.", ANIMATION_HAPPY);
  co_await evt(co, "The photographers beckon her over. Then they confer, point at you, and beckon harder.", "");
  // The scene stops on the player's question, and the first line of the following outro answers
  // it. Edit the two together.
  co_await dlgA(co, U, "Me? Am I in the way? Why is that man measuring the light on my chin?", ANIMATION_SURPRISED);
}

// Answers the question left hanging on the beach, offers the shoot, then moves on to sunset and
// her confession that the city has nothing new for her. That confession is the reason for
// everything from the metro onward.
Task outro_date_0014_rio_2(Context& co) {
  co_await dlgA(co, "VICTORIA", "They say I look different with you nearby, and they want the cause in the picture. Ready to model?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "My student ID took five tries, and they went with the sneeze.", ANIMATION_SURPRISED);

  // Either answer counts. The branches meet again before the completion call, so staying behind
  // the camera finishes this part just as posing does.
  const int shoot = co_await showTextMenu(co, "The cameras are waiting.", "Join the shoot.|Leave it to the professional.");
  if (shoot == 0) {
    co_await dlgA(co, U, "All right, I'm in. What do I do with my hands? I seem to have brought several.", ANIMATION_HAPPY);
    co_await dlg(co, "VICTORIA", "One here, on my waist. The other in my hair. Closer. We're meant to have met.");
    co_await evt(co, "She winds her arms around your neck as the surf foams over your ankles. Shutters whir like crickets.", "");
    co_await dlgA(co, "VICTORIA", "Now gaze at me as if you'd follow me to another hemisphere. Oh, that was quick.", ANIMATION_HAPPY);
    co_await dlg(co, U, "I think they've stopped shooting.");
    co_await dlgA(co, "VICTORIA", "Some time ago. Hold the pose.", ANIMATION_HAPPY);
  } else {
    // The shoot still has to succeed without the player in it, because the shared text afterward
    // treats the day's work as done. This branch therefore ends with her landing the cover alone.
    co_await dlgA(co, "VICTORIA", "As you like. Stand just behind the camera, then. I work better with a target.", ANIMATION_HAPPY);
    co_await evt(co, "You squeeze in among the photographers. She wades out, turns, and is a different woman with every click.", "");
    co_await dlgA(co, U, "I thought it was mostly standing there. She's telling a whole story with one shoulder.", ANIMATION_SURPRISED);
    co_await evt(co, "She finds you over the lens and winks. The men on either side of you both clutch their hearts.", "");
    co_await dlgA(co, "VICTORIA", "That'll be the cover. Two million people are going to think it was for them, {YOU}.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  // Plays after both versions of the shoot, so it mentions only what they share: the tents are
  // gone and both are dressed again.
  co_await evt(co, "By sunset the tents are down and you're both dressed. Drums are starting up all over the city.", "");
  co_await dlgA(co, "VICTORIA", "I'm free until Sunday. You found me an ocean last time. What have you got?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I tore a top ten out of the airline magazine. Cable car up Sugarloaf?", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "I've done it. On the roof, for a shampoo ad.");
  co_await dlg(co, U, "Samba club? Hang gliding? The big statue?");
  // The dinner with the mayor is picked up on the hillside, where the player guesses she has been
  // there with him too. Her "Never" only lands if this list has made her sound as though she has
  // seen it all.
  co_await dlgA(co, "VICTORIA", "Judged it, taught it, and had dinner at its feet with the mayor.", ANIMATION_SAD);
  co_await dlgA(co, U, "So I've come to the one city you've used up.", ANIMATION_SAD);
  co_await dlgA(co, "VICTORIA", "Oh, it's most of them. People kept offering me the best of everything, and I didn't save any for later.", ANIMATION_SAD);
  // The look on the player's face is set up here and paid off in the rum scene, where the branch
  // that leaves her the bottle says she finally wears "the face she envied you on the plane."
  co_await dlgA(co, "VICTORIA", "I watched your face when the plane turned this morning. I'd trade every cover I've had to get that back.", ANIMATION_SAD);
  co_await dlgA(co, U, "There must be something. Some place they'd never dream of taking you.", ANIMATION_SAD);
  co_await evt(co, "She starts to shake her head, and stops so suddenly that a coconut vendor has to steer around her.", "");
  // She says there is one thing but doesn't name it. The next intro keeps the secret as well, and
  // the bar is first named in the metro, so no line in between may give it away.
  co_await dlgA(co, "VICTORIA", "There ~is~ one thing. Good heavens. I've never done it. My insurers wouldn't hear of it.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "They let you on the ~roof~ of the cable car.", ANIMATION_SURPRISED);
}

// A short bridge that continues the same conversation, with no change of place. It has no menu:
// the player's opening line already agrees, so there is no refusal to handle.
Task intro_date_0014_rio_3(Context& co) {
  co_await dlgA(co, U, "Whatever it is, yes.", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "You haven't heard it. It might involve snakes.");
  co_await dlgA(co, U, "You just said 'good heavens' and bounced on your toes. I'll hold the snakes.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "Then lose the top ten, {YOU}. This will be far more exciting than anything with a gift shop.", ANIMATION_HAPPY);
}

// Reveals the goal on the way there. The blank check, the map drawn on it and the three years of
// waiting are all laid down here, and the next scenes lean on each of them.
Task outro_date_0014_rio_3(Context& co) {
  co_await evt(co, "She dismisses the limousine and leads you down into the metro. Stop by stop, the sunburned people get off.", "");
  co_await dlg(co, U, "That was the last tourist. He looked worried for us. Where are we going?");
  co_await dlg(co, "VICTORIA", "To a bar called O Parafuso. I overheard a lighting man describe it once, and he took off his hat.");
  co_await dlgA(co, U, "Your insurers are afraid of a bar?", ANIMATION_SURPRISED);
  co_await dlgA(co, "VICTORIA", "They make their own rum in the back. Sixty bottles a year. It's supposed to taste like being forgiven.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Couldn't you just send for one?");
  // The check that came back as a map explains a later line: outside the bar she says they are
  // standing on her signature. The skulls she took for ants are on this map as well.
  co_await dlg(co, "VICTORIA", "I tried. I enclosed a blank check. It came back with a map drawn on it.");
  co_await dlgA(co, U, "Somebody told you no, and you've been pining ever since. All right. Let's get you that drink.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "Three years. I've kept the map in my passport.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  // The completion call sits before the train stops, so being stranded at the end of the line
  // belongs to the lead-in to the next part. It also prepares the escape, when the next train
  // turns out to be tomorrow's.
  co_await evt(co, "The train sighs to a halt, and the lights go off. You are the only two left aboard.", "");
  co_await dlgA(co, "VICTORIA", "The end of the line. I don't recognize a single thing. Isn't it glorious?", ANIMATION_HAPPY);
  co_await dlg(co, U, "The driver just crossed himself. But yes.");
}

// Covers the arrival outside, the completion call, and then the quarrel inside. It has no intro of
// its own, so the walk from the station opens it. It ends just before the first punch, and the
// fight scene starts with that punch.
Task outro_date_0014_rio_4(Context& co) {
  co_await evt(co, "The map leads past shuttered garages, toward a low rumble that you take for thunder.", "");
  co_await dlgA(co, "VICTORIA", "According to the check, we're standing on my signature. It should be right here.", ANIMATION_HAPPY);
  co_await evt(co, "Motorcycles fill the street from wall to wall. Behind them squats a tin-roofed bar with a chain for a door handle.", "");
  co_await dlgA(co, U, "Victoria, this is a biker bar. That one has a skull on it. The skull has a smaller skull.", ANIMATION_SURPRISED);
  co_await dlg(co, "VICTORIA", "So that's what those were on the map. I thought they were ants. Shall we go back?");
  co_await evt(co, "She asks it lightly, but she hasn't taken her eyes off the door.", "");
  co_await dlgA(co, U, "Back? I love a biker bar. I was just thinking my sandals would fit right in.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "You're a hopeless liar, and I'm very glad I packed you.", ANIMATION_HAPPY);

  // Finding the bar is what completes this part. The call comes before the quarrel, so the answer
  // given to the biker can't affect it.
  co_await showQuestComplete(co);

  co_await evt(co, "Inside, it's all smoke and shoulders. Half the room wears a jaguar patch, half a piranha, and they aren't mingling.", "");
  co_await dlgA(co, "VICTORIA", "Not one of them knows who I am. Two glasses of the house rum, please. No, what am I saying? The bottle.", ANIMATION_HAPPY);
  co_await evt(co, "The bartender ignores her card. You pay out of your shoe, and he sets down a bottle with no label, sealed in wax.", "");
  co_await dlgA(co, U, "Three years, and there it is. You do the honors.", ANIMATION_HAPPY);
  // The wax is touched but not broken. Later the player regrets that they never broke it, and she
  // cracks it on the hillside, so the bottle must stay sealed through the quarrel and the fight.
  co_await evt(co, "Her nail has barely touched the wax when what feels like a refrigerator backs into you.", "");
  co_await evt(co, "You turn, and see a leather vest with a jaguar on it. Some way above that, there's a beard, growling.", "");
  co_await dlg(co, "VICTORIA", "He says you've bumped into him. The rest was about your sandals.");

  // Both answers have to reach the same two facts: the player says the onion phrase to the big
  // Jaguar, and a shove ends with the largest Piranha facing him. Her later laughter about
  // refusing onions depends on the first, and the opening of the fight on the second.
  const int response = co_await showTextMenu(co, "The biker is waiting.", "Tell him to watch where he's going.|Apologize.");
  if (response == 0) {
    co_await evt(co, "You draw yourself up to the height of his second button and jab it with a finger.", "");
    co_await dlgA(co, "VICTORIA", "Oh, bravo. Go on, {YOU}, let him have it!", ANIMATION_CHEER);
    co_await dlgA(co, U, "You walked into ~me~, pal, and the lady's having a moment! So sem cebola! And I am NOT saying por favor!", ANIMATION_ANGRY);
    co_await evt(co, "He puzzles over the onions. Then he shoves you across the room, into the lap and the dinner of the largest Piranha.", "");
    co_await dlgA(co, U, "Evening. I'm not staying.", ANIMATION_SURPRISED);
    co_await evt(co, "The Piranha sets you aside, wipes the beans from his vest and walks up to the Jaguar until their beards touch.", "");
  } else {
    co_await dlg(co, U, "My fault entirely. I shouldn't have left my back there.");
    co_await evt(co, "He has no English. You put a hand on your heart and give him everything you've got.", "");
    co_await dlgA(co, U, "Senhor... sem cebola. Por favor.", ANIMATION_SAD);
    // The joke works only because the apology uses the player's one rehearsed phrase, and its word
    // for onion is also the man's nickname. The angry branch never mentions the nickname, so
    // shared lines can't refer to it.
    co_await evt(co, "A hush falls. Too late, you read the nickname stitched on his vest: CEBOLA. The Onion.", "");
    co_await dlgA(co, U, "Oh, come ~on~.", ANIMATION_SURPRISED);
    co_await evt(co, "One shove sends you skating backward into the largest Piranha, who was about to win at dominoes.", "");
    co_await dlgA(co, U, "I'd apologize, but it hasn't been going well.", ANIMATION_SAD);
    co_await evt(co, "The Piranha looks right over you to the man who threw you. He rises, hands you his earrings, and squares up.", "");
  }
}

// Runs the brawl from the first swing to the stolen motorcycle. Its two menus change how things
// happen but never whether the pair gets out: every path comes back together and reaches the final
// call that marks the requirement.
Task inter_fight(Context& co) {
  co_await evt(co, "The Jaguar swings. The Piranha swings back. They go through a table together like old dance partners.", "");
  co_await dlgA(co, "VICTORIA", "{YOU}, you've started a war! We haven't even sat down!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I was ~thrown~! I'm ammunition at most!", ANIMATION_SURPRISED);
  co_await evt(co, "Somebody whistles. The rest of both gangs pour in from the street, and the bartender calmly takes down the mirror.", "");
  co_await dlgA(co, "VICTORIA", "Look, that one's using a smaller one as a club!", ANIMATION_SURPRISED);
  co_await evt(co, "A chair rises out of the crowd, turning end over end, straight toward her head.", "");
  co_await dlgA(co, U, "Victoria!", ANIMATION_SURPRISED);

  // Unlike the menus before it, this one passes two more arguments and can end without a pick.
  // Only 0 means the tackle, so running out of time lands with "Catch it!" and the player takes
  // the chair in the ribs. Adding a third option would mean splitting that else.
  const int rescue = co_await showTextMenu(co, "The chair!", "Tackle her!|Catch it!", false, 3);
  if (rescue == 0) {
    co_await evt(co, "You dive, and the two of you hit the floor. The chair sails over and turns the jukebox on.", "");
    co_await dlgA(co, "VICTORIA", "That was going to be my face.", ANIMATION_SURPRISED);
    co_await dlg(co, "VICTORIA", "And you put your hand under my head. In all that, you thought of the floor.");
    co_await dlgA(co, "VICTORIA", "Thank you, {YOU}. I mean it.", ANIMATION_HAPPY);
    // The coins ride on this line of dialog, so only the tackle earns them. The other reward of 10
    // is in the accelerating branch of the truck scene. One run through the date therefore passes
    // 0, 10 or 20 coins, and letting both timers run out gives 0.
    co_await dlgA(co, U, "Any time. Hey, there's money down here! And a tooth.", ANIMATION_HAPPY, REWARD_COINS, 10);
    co_await dlgA(co, "VICTORIA", "Leave the tooth. And do remind me where we were, when we find a cleaner floor.", ANIMATION_HAPPY);
  } else {  // Also when the time runs out.
    co_await dlgA(co, U, "I've got it! I've got it!", ANIMATION_SURPRISED);
    co_await evt(co, "You do get it. You catch the seat with your hands, and the legs with your ribs.", "");
    co_await dlgA(co, U, "Hhhh. Would you... like a chair?", ANIMATION_SAD);
    co_await dlgA(co, "VICTORIA", "You idiot. You lovely idiot. Is anything broken?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "It only hurts when I'm alive.", ANIMATION_SAD);
    co_await evt(co, "She runs quick fingers down your side, counting, and doesn't breathe until she gets to the end.", "");
    // The ribs are checked and found whole so that the shared text can carry on at full speed. A
    // real injury here would clash with the sprint for the door and the ride that follow.
    co_await dlg(co, "VICTORIA", "All present. No more furniture for you tonight.");
  }

  // Her trip back for the bag is how the bottle leaves the bar, though the text mentions only the
  // bag. It has to stay outside the branches, because the hillside reveal happens whichever way
  // the chair went.
  co_await evt(co, "She darts back to the bar for her bag. Then you make for the exit, bent double under a hail of dominoes.", "");
  co_await evt(co, "The doorway goes dark. The big Jaguar is filling it, and he has worked out who began all this.", "");
  co_await dlgA(co, "VICTORIA", "You have three seconds to move, you overgrown saddlebag. That is my ~date~.", ANIMATION_ANGRY);
  co_await evt(co, "He spends them cracking his neck. Then he lowers his head and comes at you.", "");
  // Names the two weapons in the same order as the menu that follows: fists first, then the beer.
  // This menu isn't timed, so the else below it stands for the beer alone.
  co_await evt(co, "You have two fists and, on the last table standing, somebody's beer.", "");

  const int weapon = co_await showTextMenu(co, "Here he comes.", "Throw a punch.|Throw the beer in his face.");
  // Both branches must leave the big Jaguar out of action, sitting on the floor or lost among the
  // pots. The shared lines in the street have his friends chasing the pair on his account, and
  // that needs him beaten either way.
  if (weapon == 0) {
    co_await dlgA(co, U, "I took half a semester of stage combat!", ANIMATION_ANGRY);
    co_await evt(co, "You swing to miss by a foot, exactly as you were taught. He's charging, and makes up the difference.", "");
    co_await evt(co, "His eyes drift together. He sits down in stages.", "");
    co_await dlgA(co, "VICTORIA", "You've felled him! What was in the other half of the semester?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "How not to do that. Ow, ow, ow.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, U, "This round's on you!", ANIMATION_ANGRY);
    co_await evt(co, "A full pint catches him between the eyes. Blind with foam, he thunders past your elbow.", "");
    co_await evt(co, "From the direction of the kitchen comes the sound of every pot they own.", "");
    co_await dlgA(co, "VICTORIA", "Lovely wrist. I've thrown drinks at two dukes and never got that spread.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "The trick is to aim above the beard. It soaks up a lot.", ANIMATION_HAPPY);
  }

  // Turns a fight between two gangs into a chase by one. From here on the pursuers are the
  // Jaguars.
  co_await evt(co, "You burst into the street. Behind you, the Jaguars lose interest in the Piranhas and stampede for the door.", "");
  co_await dlg(co, "VICTORIA", "They seem to have been fond of him. When's the next train?");
  co_await dlgA(co, U, "Tomorrow!", ANIMATION_SURPRISED);
  co_await evt(co, "At the curb, one motorcycle stands purring to itself. Its owner ran in to join the fight and left the key in the ignition.", "");
  co_await dlgA(co, "VICTORIA", "After last time, I feel the world owes us a key. Can you ride?", ANIMATION_HAPPY);
  // The scooter incident returns in the shared-rum branch, where the drink tastes like being
  // forgiven "even for the scooter."
  co_await dlg(co, U, "I've been on a scooter. It was a rental, and there was an incident.");
  co_await dlgA(co, "VICTORIA", "Then you're experienced. Get on.", ANIMATION_HAPPY);

  // Comes last, after both menus have rejoined, so no choice in the brawl can leave the
  // requirement unmarked. In the invitation, by contrast, the same call depends on the answer.
  markQuestScriptRequirementFinished();
}

// Starts at the moment the fight scene ends, with her climbing on behind the player. The
// completion call comes during the chase, before the trucks, so braking or running out of time
// doesn't cost the player this part.
Task outro_date_0014_rio_5(Context& co) {
  co_await evt(co, "Victoria swings up behind you and locks her arms around your waist. You twist something. It's the right thing.", "");
  co_await evt(co, "The bike leaps down the street. A moment later, two dozen engines clear their throats.", "");
  co_await dlg(co, "VICTORIA", "I don't want to distract you, but we appear to be leading a parade.");
  co_await evt(co, "You roar up into the favelas, where bright houses stand on one another's shoulders and the road ties itself in knots.", "");
  co_await dlgA(co, U, "Which way? You've been everywhere!", ANIMATION_SURPRISED);
  co_await dlgA(co, "VICTORIA", "I haven't the faintest idea! Ask me again, I love saying it!", ANIMATION_CHEER);
  co_await evt(co, "You duck a clothesline and cut through a soccer game. The ball bounces off your front wheel and scores.", "");
  co_await evt(co, "Half the street cheers. In your mirror, the headlights are getting bigger.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "The road straightens at last. Up ahead, a delivery truck begins backing into the crossing from the left.", "");
  co_await evt(co, "A second one noses in from the right. Neither driver is looking.", "");
  // Her "very tight" is used again when the player brakes: she complains that tight means it fits.
  // Keep that word in the warning if the quarrel stays as it is.
  co_await dlgA(co, "VICTORIA", "{YOU}... I know what will fit and what won't. It's my profession. That's going to be very tight.", ANIMATION_SAD);
  co_await evt(co, "The gap is as wide as a garage. Now it's down to a closet.", "");

  // Timed in the same way as the flying chair: 0 is "Accelerate!", and a lapse is treated as
  // braking. The slower branch still shakes off the gang, so hesitating changes the mood and the
  // coins but not the outcome.
  const int crossing = co_await showTextMenu(co, "The gap is closing!", "Accelerate!|Brake!", false, 3);
  if (crossing == 0) {
    co_await dlgA(co, U, "Knees in! SEM CEBOLA!", ANIMATION_ANGRY, REWARD_COINS, 10);
    // Both mirrors are lost in this branch only. The line about headlights in the mirror comes
    // before the menu, so it holds either way, but shared text after this point shouldn't mention
    // mirrors.
    co_await evt(co, "You open the throttle. Steel flashes by on both sides, and each truck keeps one of your mirrors.", "");
    co_await evt(co, "The gap shuts. There's a long squeal of brakes, then the soft, wet sound of a gang meeting a load of papayas.", "");
    co_await dlgA(co, "VICTORIA", "I didn't close my eyes. I thought, no, {YOU} has this, and I simply watched.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I'm glad one of us was looking.", ANIMATION_SURPRISED);
    co_await dlgA(co, "VICTORIA", "I trust you with my life. How peculiar. I don't trust anyone with my luggage.", ANIMATION_HAPPY);
    co_await evt(co, "She lays her cheek between your shoulders, and you take the first road that climbs into the hills.", "");
  } else {  // Also when the time runs out.
    co_await dlgA(co, U, "Not today! Hang on to me!", ANIMATION_SURPRISED);
    co_await evt(co, "The bike shrieks to a stop with its front tire kissing a picture of a papaya.", "");
    // The one real quarrel of the date. It has to cool before the scene ends, because the next
    // scene opens on a quiet, close moment with no sign of anger. The last lines of this branch do
    // that work.
    co_await dlgA(co, "VICTORIA", "I said ~tight~, {YOU}! Tight means it fits! We're being chased, and you've ~parked~!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I've got you on the back! I wasn't going to guess!", ANIMATION_ANGRY);
    co_await dlgA(co, "VICTORIA", "That's extremely touching, and I'm still furious. The alley! There!", ANIMATION_ANGRY);
    co_await evt(co, "You rattle down one alley, up another and, briefly, through a birthday party. One by one, the headlights drop away.", "");
    co_await dlg(co, U, "I think we lost the last one at the cake. Are you still furious?");
    co_await dlg(co, "VICTORIA", "It's wearing off. Keep going up, and I'll see if the air helps.");
    // Both branches end with the bike climbing into the hills and nobody behind it. The next scene
    // begins where that road runs out, so a new ending for either branch must lead up there as
    // well.
    co_await evt(co, "Her arms tighten around you well before the next bend. You putter on, up into the dark hills.", "");
  }
}

// Slows everything down after the chase. It has no menu and stops just short of a kiss, and the
// outro opens on that same moment, so the two scenes read as one unbroken beat.
Task intro_date_0014_rio_6(Context& co) {
  co_await evt(co, "The road dwindles to a track, and the track to a slope of long grass. You cut the engine.", "");
  co_await evt(co, "All of Rio lies glittering below. Out past the bay, a huge orange moon is hauling itself from the sea.", "");
  co_await dlg(co, U, "Go on, tell me. You've been here with the mayor.");
  co_await dlgA(co, "VICTORIA", "Never. All those visits, and they kept this behind their backs.", ANIMATION_SURPRISED);
  co_await evt(co, "You sink into the grass together. She's lost an earring, and there's engine grease along her jaw.", "");
  co_await dlgA(co, "VICTORIA", "Give me your hand. My doctor once had to ask if my pulse was switched on. Now feel.", ANIMATION_HAPPY);
  co_await evt(co, "She presses your palm below her collarbone. Her heart is going like the drums downtown.", "");
  co_await dlg(co, U, "We stopped five minutes ago. It's speeding up.");
  co_await evt(co, "She doesn't deny it. She leans in until her hair brushes your cheek and you can't see the moon.", "");
}

// Closes the date. Two choices are made here, the kiss and the rum, giving four routes through the
// scene. The completion call comes before both of them, so it depends on neither.
Task outro_date_0014_rio_6(Context& co) {
  co_await evt(co, "You close your eyes. Her breath trembles against your lips. Then, at point-blank range: HONK.", "");
  co_await dlgA(co, U, "That's not what I had my eyes shut for.", ANIMATION_SURPRISED);
  // Written to suit both answers given in the bar, since the player says the onion phrase to the
  // man in either case. It avoids saying whether the player shouted or apologized.
  co_await dlgA(co, "VICTORIA", "I'm sorry! It's only just reached me. You looked that enormous man in the eye and refused ~onions~.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I worked with what I had.");
  co_await dlgA(co, "VICTORIA", "And then you fled for your life with the turn signal on! For four miles! HONK.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "To think I once had to run up a driveway to get that out of you.", ANIMATION_HAPPY);
  co_await evt(co, "She topples backward into the grass and takes you with her. The honks fade. Overhead, the stars are all in new places.", "");
  co_await dlg(co, "VICTORIA", "I thought I'd run out of world, you know. I was facing fifty more years of saying 'yes, I've been.'");
  co_await dlg(co, U, "We can find more biker bars.");
  co_await dlgA(co, "VICTORIA", "I liked the ~metro~, {YOU}. I liked the line at customs. With you beside me, it's all brand-new.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Same here. Even my own door is exciting, now that it might be you knocking.", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "Go on. You have... no. Take as long as you like.");

  // The two versions differ only in their final word, so an edit to one has to be copied to the
  // other.
  if (isMale(U)) {
    co_await dlgA(co, U, "If you want someone for all the things you haven't done yet, Victoria, I'm your man.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "If you want someone for all the things you haven't done yet, Victoria, I'm your woman.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "She rolls over, pins you by one shoulder and kisses you, hard, with no thought at all for her angles.", "");

  // This answer is kept in a variable at function level because it is needed twice: for the
  // reaction right below, and again after the rum to pick the ending.
  const int kiss = co_await showTextMenu(co, "What do you do?", "Kiss her back.|Gently end the kiss.");
  if (kiss == 0) {
    co_await evt(co, "You pull her closer and answer in full. When you next notice the moon, it has moved.", "");
  } else {
    co_await evt(co, "You ease back and rest your forehead against hers. She lets go at once.", "");
    co_await dlgA(co, "VICTORIA", "Was that too much?", ANIMATION_SAD);
    co_await dlg(co, U, "Just a little fast. I meant every word. I'd like to take one thing tonight under the speed limit.");
    co_await dlg(co, "VICTORIA", "Of course. I'm sorry. I'm not used to wanting things, and I haven't found the brake.");
  }

  co_await dlgA(co, "VICTORIA", "In case I was unclear, I feel the same. The position is yours.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm only sorry you never got your rum. All that way, and we didn't even break the wax.", ANIMATION_SAD);
  // Pays off her dash back into the brawl. The bottle has been in the bag since then, and no
  // earlier line says so outright, which keeps this a surprise.
  co_await evt(co, "Victoria reaches into her bag and, with a perfectly straight face, draws out a bottle with no label.", "");
  co_await dlgA(co, U, "~That's~ why you went back? There were people flying through the air!", ANIMATION_SURPRISED);
  co_await dlgA(co, "VICTORIA", "You'd paid for it. I wasn't going to waste good shoe money.", ANIMATION_HAPPY);
  // The ride home is settled before the bottle is opened: the bike stays parked and goes back
  // tomorrow. As this is said ahead of the menu, it holds whether or not the player drinks.
  co_await dlg(co, U, "Well, the bike's staying parked until we return it tomorrow. I don't suppose you rescued any glasses?");
  co_await dlgA(co, "VICTORIA", "They were all in use as weapons. It's straight from the bottle or nothing.", ANIMATION_HAPPY);

  // Chooses only who drinks. Both branches give her the first taste, a toast about onions and a
  // verdict that the trip was worth it, and neither refers to the kiss, so either can follow
  // either answer above.
  const int rum = co_await showTextMenu(co, "She cracks the wax.", "Share it with her.|Leave it all to her.");
  if (rum == 0) {
    co_await dlgA(co, U, "You waited three years, so you first. Do we have a toast?", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "There's only one. Sem cebola, my darling.", ANIMATION_HAPPY);
    co_await evt(co, "She drinks, and passes it over. It's smoke and brown sugar, and it goes down like a slow sunrise.", "");
    co_await dlgA(co, U, "Oh, wow. It ~does~ taste like being forgiven. Even for the scooter.", ANIMATION_SURPRISED);
    co_await dlgA(co, "VICTORIA", "Worth a riot?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'd go back for a second bottle. In a wig.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "VICTORIA", "All mine? Then I'll make the toast. To you, and no onions.", ANIMATION_HAPPY);
    co_await evt(co, "She takes one sip and goes still. There it is at last: the face she envied you on the plane.", "");
    co_await dlgA(co, "VICTORIA", "Oh. It's better than I imagined. Things never are. That was worth every chair.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Worth it for me, too, and all I had was the view.", ANIMATION_HAPPY);
  }

  // Uses the earlier answer again, whatever was chosen about the rum. For example, a player who
  // ended the kiss and then shared the bottle hears her apology, then the toast, then the quiet
  // ending under the sky. A second kiss is offered only to a player who returned the first.
  if (kiss == 0) {
    co_await dlgA(co, "VICTORIA", "Now. I don't usually do anything twice, but I'm told one should have a hobby.", ANIMATION_LOVE);
    co_await evt(co, "She stands the bottle carefully in the grass, winds a hand into your collar and comes back for another kiss.", "");
  } else {
    co_await evt(co, "She corks the bottle, sets it aside and lies back to look at the sky, her shoulder just touching yours.", "");
    co_await dlgA(co, "VICTORIA", "Nothing whatever is happening, and I'm not bored. I'm so glad you came, {YOU}.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Me too. Let's do nothing until it gets light.", ANIMATION_HAPPY);
  }

  // Outside every branch, so all four routes finish on this pointer to the Dating Building.
  co_await evt(co, "Want more time with Victoria? Visit the Dating Building to take her out again!", "");
}

}  // namespace

// The one function here outside the unnamed namespace, and so the way in from other source files.
// It is an ordinary function, not a coroutine, and it awaits nothing.
void load() {
  // The scenes above are private to this source file and nothing else in it refers to them, so a
  // scene left out of this table can't be reached. Add an entry with each new scene. The entries
  // follow the order in which the scenes are defined, which is also the order of the story.
  const SceneTable table = {
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_date_0014_rio_1),
      QAN_SCENE(intro_date_0014_rio_2),
      QAN_SCENE(outro_date_0014_rio_2),
      QAN_SCENE(intro_date_0014_rio_3),
      QAN_SCENE(outro_date_0014_rio_3),
      QAN_SCENE(outro_date_0014_rio_4),
      QAN_SCENE(inter_fight),
      QAN_SCENE(outro_date_0014_rio_5),
      QAN_SCENE(intro_date_0014_rio_6),
      QAN_SCENE(outro_date_0014_rio_6),
  };
  // The same table goes to both calls, with registration first and the run second.
  registerScenes(table);
  runScene(table);
}

}  // namespace scenes::date_0014_rio
