// The player flies to CHRIS's film set in Thailand, where his co-star MEGAN has plans for him and he has something to say.

#include "scenes/common.h"

namespace scenes::date_0010_thailand {
namespace {

using namespace qan;

Task inter_preview(Context& co) {
  co_await evt(co, "Sunday night. You prop your laptop on a stack of unread textbooks and call Thailand.", "");
  co_await evt(co, "The picture stutters, then settles on a hotel ceiling fan and the top third of a movie star.", "");
  co_await dlgA(co, U, "Tilt it down, Chris. There you are! It's already Monday there, right? How's tomorrow?", ANIMATION_HAPPY);
  co_await dlg(co, C, "Hot. Smells like mangoes. It'd be a fine day if you were in it, {YOU}.");
  co_await dlgA(co, C, "I wish I could show you this country. I keep turning to point things out, and it's always the sound guy.", ANIMATION_SAD);
  co_await dlg(co, U, "You were saving me a chair, remember? I could come give the poor man a day off.");
  co_await dlgA(co, C, "You mean it? Because that'd be about the best--", ANIMATION_HAPPY);

  co_await evt(co, "Behind him, the door opens. A gorgeous woman strolls in, drying her hair. There was no knock.", "");
  co_await dlgA(co, "MEGAN", "Chris, did I leave my-- Oh! There's a little person in your computer.", ANIMATION_SURPRISED);
  co_await dlg(co, C, "This is {YOU}! And this is Megan, my co-star. She's just across the hall.");
  co_await dlgA(co, "MEGAN", "The ~student~! I've heard so much about you, I feel like I could do your homework.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That's funny. I haven't heard a thing about you.", ANIMATION_SURPRISED);
  co_await dlgA(co, "MEGAN", "No? Well, he's a gentleman. Come on, Chris, we have to rehearse scene sixty.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Sixty? That's just the kiss. It hasn't got any lines.", ANIMATION_SURPRISED);
  co_await dlgA(co, "MEGAN", "So there's nothing to hide behind. We could be at it for hours.", ANIMATION_HAPPY);
  co_await evt(co, "On her way out, she gives you a little wave, the kind you'd give a goldfish.", "");

  co_await dlg(co, C, "I'd better go. She's awful thorough. Sleep tight, okay?");
  co_await dlgA(co, U, "Sure. Have a good... rehearsal.", ANIMATION_SAD);
  co_await evt(co, "You shut the laptop. The room is very quiet, and something under your ribs hurts.", "");
  co_await dlgA(co, U, "Who ~was~ that? And why does she have a key?", ANIMATION_SAD);

  co_await evt(co, "At lunch the next day, you stare at the cafeteria wall until somebody shakes you by the collar.", "");
  co_await dlgA(co, "LISA", "{YOU}! I've been talking about myself since the salad bar, and you've been buttering your phone!", ANIMATION_ANGRY);
  co_await dlg(co, U, "Sorry. Do you know an actress named Megan? Great hair, doesn't knock?");
  co_await dlgA(co, "LISA", "~Megan~ Megan? She's huge! There's a billboard of her where you can only fit the eyes!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Oh. Oh, no. You haven't seen Blabberazzi. Here, use mine, it's drier.", ANIMATION_SAD);
  co_await evt(co, "In the photo, Megan is feeding Chris something on a stick. The headline reads ~'THAI-ING THE KNOT?'~", "");
  co_await dlgA(co, U, "That can't be true! He'd take food on a stick from anyone!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "He wouldn't do that to me. I'm almost completely sure.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "'Almost' is going to eat you alive. Fly to Thailand! Why do people act like it's far? You just sit there!", ANIMATION_HAPPY);

  markQuestScriptRequirementFinished();
}

Task outro_date_0010_thailand_1(Context& co) {
  co_await evt(co, "The next day, you sit there for twenty-one hours. Then you take a bus, a boat and the back of a scooter.", "");
  co_await evt(co, "The set is a clearing full of cables. Chris stands in the middle, having mud applied by a professional.", "");
  co_await dlgA(co, U, "Excuse me, I'm looking for tomorrow. I was told it smells like mangoes.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "{YOU}? But you're... you were just in the computer!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I got out. Is this a bad time?", ANIMATION_HAPPY);
  co_await dlgA(co, C, "It's the best time I've had since I got here. Look at you. You came all this way.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And I have the neck pillow dent to prove it. Do I get a hello?", ANIMATION_HAPPY);
  co_await evt(co, "He kisses your cheek and stays there a moment. You come away wearing an hour of somebody's best mud.", "");

  co_await showQuestComplete(co);

  co_await dlgA(co, "MEGAN", "Chris! Chris, they need us in five!", ANIMATION_HAPPY);
  co_await evt(co, "Megan comes running through the trees. It's a hundred degrees, and she has chosen not to sweat.", "");
  co_await dlgA(co, "MEGAN", "Wait, I know you! Don't tell me. It's on the tip of my assistant's tongue... {YOU}?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "First try.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "And you came straight from the plane, just as you are! I ~adore~ that. I'd never have the courage.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm sure you'd find some.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "Crossing an ocean to check up on your boyfriend. It's so devoted!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Oh, he isn't my-- I mean, we haven't exactly used the word--", ANIMATION_SURPRISED);
  co_await dlgA(co, "MEGAN", "You ~haven't~? Good to know. Hurry up, Chris, we're losing the light!", ANIMATION_HAPPY);
  co_await dlg(co, C, "It's ten in the morning, Megan. Come along with me, {YOU}. I'll show you around the place.");
}

Task intro_date_0010_thailand_2(Context& co) {
  co_await evt(co, "Chris walks you past a burning jeep and a rack of spare burning jeeps, saying good morning to everyone by name.", "");
  co_await dlgA(co, C, "Those trees are fake. They cleared some real ones to make room. Dad still doesn't believe me.", ANIMATION_HAPPY);
  co_await dlg(co, U, "So what's ~Ivory Reckoning~ about? Besides jeeps.");
  co_await dlg(co, C, "I'm Ranger Tuck Maddox. Poachers come after my herd, and I go after the poachers. Hang on, I do a voice.");
  co_await dlgA(co, C, "~'An elephant never forgets. A ranger never forgives.'~", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'm embarrassed by how well that worked on me. Who's Megan, a poacher?", ANIMATION_HAPPY);
  co_await dlg(co, C, "She's Delphine, my bride-to-be. A botanist, mostly in a tank top.");
  co_await dlg(co, C, "Today she gets shot and I carry her to the hospital. And then toward the end it gets sort of, uh...");
  co_await dlgA(co, U, "Scene sixty.", ANIMATION_SAD);
  co_await dlgA(co, C, "Scene sixty. You don't have to watch, {YOU}. If it were you up there, I'd go count the trees.", ANIMATION_SAD);

  const int feeling = co_await showTextMenu(co, "Can you stand to watch?", "Jealous? Me? It's only acting.|I won't pretend I love the idea.|If she gets carried away, she'll need a real hospital.");
  if (feeling == 0) {
    co_await dlgA(co, U, "I finally get to see you work. I wouldn't miss it for any number of trees.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Well, shoot. Now I'll have to be good.", ANIMATION_HAPPY);
  } else if (feeling == 2) {
    co_await dlgA(co, C, "Whoa! You said that better than I say the elephant thing.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "There's one person who gets to kiss you, and I took a scooter to get here.", ANIMATION_ANGRY);
    co_await dlgA(co, C, "It's in the script, though. I don't get much of a vote.", ANIMATION_SAD);
    co_await dlgA(co, U, "Fine. She can have Tuck Maddox from 'action' to 'cut.'", ANIMATION_ANGRY);
    co_await dlgA(co, U, "One second after 'cut,' she's poaching. And I hear there's a reckoning for that.", ANIMATION_ANGRY);
    co_await dlgA(co, C, "Are you really worried? {YOU}, when they say 'cut,' I mostly go looking for a sandwich.", ANIMATION_SURPRISED);
    co_await dlg(co, C, "Stay, and I'll come looking for you first.");
    co_await dlg(co, U, "Ahead of the sandwich? All right. I'll stay.");
  } else {
    co_await dlg(co, U, "It'll be like watching somebody borrow my toothbrush.");
    co_await dlgA(co, U, "But it's your job, and I want to see you do it. I'll live.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Your toothbrush, huh? I'll be grinning about that all through the death scene.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, C, "I still can't get over it. I turn to point at something, and it's you.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Point at anything you like. I'm just happy you've stopped buffering.", ANIMATION_HAPPY);
  co_await dlg(co, C, "You know, those scenes are about as romantic as getting a cow into a trailer.");
  co_await dlg(co, C, "Seventy people watching, and a man named Lothar yelling 'more chin.'");
  co_await dlgA(co, U, "That helps. Tell me more about Lothar.", ANIMATION_HAPPY);
  co_await dlg(co, C, "He's the director. In fact, I'm going to go ask him for tomorrow off. I want you for a whole day.");
  co_await evt(co, "He jogs off through the fake trees, holding a fake branch aside for a passing intern.", "");
  co_await evt(co, "You wander behind the trailers, where it's shady and there are no witnesses.", "");
  co_await dlgA(co, "MEGAN", "Oh, {YOU}! All by yourself?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Gah! How long have you been behind that fern?", ANIMATION_SURPRISED);
}

Task outro_date_0010_thailand_2(Context& co) {
  co_await dlgA(co, "MEGAN", "I just had to see that outfit up close. Did the airline lose your luggage, or only the nice things?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Excuse me?", ANIMATION_SURPRISED);
  co_await dlgA(co, "MEGAN", "It's sweet that he's seeing you. He's forever bringing home something with a hurt wing.", ANIMATION_HAPPY);
  co_await dlgA(co, "MEGAN", "But sooner or later a star wants somebody on his own level. Somebody who doesn't have a meal plan.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Now, listen--", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "Did he tell you we swim every evening? The water's like a bath. He never can find his shirt afterward.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "If you think I'm going to--", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "And the cliffs! We dare each other higher and higher. What do you two do for thrills? Flash cards?", ANIMATION_HAPPY);
  co_await evt(co, "You have a devastating answer. It's nearly ready. Then boots come crunching around the trailer.", "");
  co_await dlgA(co, C, "There you are, {YOU}! Lothar said yes!", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Everything all right? You've about plucked that fern bald.", ANIMATION_SURPRISED);
  co_await dlgA(co, "MEGAN", "We're just getting acquainted. {YOU} is such a wonderful listener.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "I knew you two would hit it off. I've got to steal this one, though. We're due at the makeup trailer.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Are you low on mud?");
  co_await dlgA(co, C, "It's your appointment. You're going to be in the movie.", ANIMATION_HAPPY);
  co_await dlgA(co, "MEGAN", "In ~my~ movie?", ANIMATION_SURPRISED);

  co_await showQuestComplete(co);

  co_await dlgA(co, C, "Lothar was in a yes mood, so I kept going. You're the doctor at the hospital! You get lines and a clipboard.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Chris, thank you! Wait. So I'm the one who tells Megan she isn't going to make it?", ANIMATION_HAPPY);
  co_await dlg(co, C, "It's a heavy scene. You'll want to get that smile down some.");
  co_await evt(co, "Hair and makeup sit you in a chair, wipe off your real exhaustion and paint on a more flattering kind.", "");
}

Task outro_date_0010_thailand_3(Context& co) {
  co_await evt(co, "The jungle hospital was built yesterday and aged with tea. You take your mark in green scrubs, and Lothar calls action.", "");
  co_await evt(co, "Chris kicks the doors open. Megan lies across his arms, shot in a place that doesn't affect her hair.", "");
  co_await dlgA(co, C, "A doctor! I need a doctor! She threw herself in front of the elephant!", ANIMATION_SURPRISED);
  co_await evt(co, "He lowers her onto a cot. You listen to her chest and are surprised to hear something.", "");
  co_await dlgA(co, U, "Stand back, Ranger! This is my ward, and I don't care how many jeeps you've lost!", ANIMATION_ANGRY);
  co_await dlgA(co, C, "Then ~save~ her, Doc! Take my blood! Take all of it!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "The bullet's too deep. She won't see the sunrise. I'm... sorry.", ANIMATION_SAD);
  co_await evt(co, "Chris sinks to his knees. His eyes fill. You'd forgotten that he's really good at this.", "");
  co_await dlgA(co, C, "No. Delphine, no. We were going to have a porch.", ANIMATION_SAD);
  co_await dlgA(co, "MEGAN", "Hush, my darling. I love you. I've loved you since the first day of shoot-- since the first day.", ANIMATION_SAD);
  co_await evt(co, "Her hand slides up the back of his neck. Over his shoulder, one dying eye opens and finds you.", "");
  co_await evt(co, "Heat climbs out of your collar. The clipboard creaks in your grip.", "");
  co_await evt(co, "Chris brushes the hair from her face and leans in. Five inches. Three.", "");

  const int reaction = co_await showTextMenu(co, "Two inches.", "Break up the kiss!|Stay in character.");
  if (reaction == 0) {
    co_await dlgA(co, U, "Wait! Stop! She's... contagious!", ANIMATION_SURPRISED);
    co_await evt(co, "You dive between them. Chris kisses the clipboard.", "");
    co_await dlgA(co, C, "{YOU}, what are you doing? She's got a ~bullet~.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I'm sorry. My legs went, and I was on top of them.", ANIMATION_SAD);
    co_await dlgA(co, "MEGAN", "Don't be mad, Chris. They probably don't get to professionalism until second year.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You're very chatty for a woman with no sunrise.", ANIMATION_ANGRY);
    co_await dlgA(co, C, "That take's no good now. And it took me all morning to work up those tears.", ANIMATION_SAD);
    co_await dlgA(co, U, "Sorry, everyone. Sorry, Lothar. The doctor will stay on the mark.", ANIMATION_SAD);
    co_await evt(co, "They shoot it again, and you watch the whole kiss. Lothar asks for more chin. Megan has plenty.", "");
  } else {
    co_await evt(co, "They kiss. It goes on and on. At last Megan's arm drops over the side of the cot, and Delphine is gone.", "");
    co_await dlgA(co, U, "It's a terrible thing, Ranger. To love somebody, and have to just stand there.", ANIMATION_SAD);
    co_await evt(co, "That wasn't in the script. Neither is the tear that rolls down your face. Somebody whispers 'cut.'", "");
    co_await dlgA(co, C, "{YOU}, that was beautiful! Where'd you go to find that?", ANIMATION_HAPPY);
    co_await dlgA(co, "MEGAN", "Yes, you're so believable as someone who gets left out. It's a real gift.", ANIMATION_HAPPY);
    co_await evt(co, "Lothar wants a close-up of the tear. To make room for the camera, he has Megan wheeled outside.", "");
  }

  co_await showQuestComplete(co);

  co_await evt(co, "At sundown they put out the jeeps. Chris finds you hanging up your scrubs.", "");
  co_await dlgA(co, C, "Hungry, Doctor {YOU}? There's a little Thai place down by the river. Here they just call it a place.", ANIMATION_HAPPY);
  co_await dlgA(co, "MEGAN", "Perfect, I'm starving! We always go after a big scene. It's our tradition.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Is it? I guess we did go that one time.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "And it falls on tonight. What are the odds. No, please, join us.", ANIMATION_ANGRY);
  co_await evt(co, "The restaurant stands on stilts over the water. At a table for two, Megan has a third chair put in the middle.", "");
  co_await dlgA(co, U, "Something just hit a wok, and a man across the river started coughing.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "What are those tiny red things they're chopping?");
  co_await dlg(co, C, "Bird's eye chilies. The smaller they come, the madder they are. Same as roosters.");
  co_await dlg(co, U, "It says here the jungle curry has a dozen of them.");
  co_await dlgA(co, C, "I tried that my first week. Back home we think ketchup's got a kick. I could hear colors.", ANIMATION_HAPPY);
  co_await dlgA(co, "MEGAN", "It might all be a bit much for you, {YOU}. Should I ask if they can make you some toast?", ANIMATION_HAPPY);
  co_await dlg(co, C, "No shame in it. Megan's the queen of spicy food. The cook comes out to watch her.");
  co_await dlgA(co, "MEGAN", "Oh, stop! After eight weeks next to you, nothing else seems hot.", ANIMATION_HAPPY);
  co_await evt(co, "She squeezes his arm and forgets to give it back.", "");
  co_await dlgA(co, U, "I can handle spice. I love spice. I sometimes have it for breakfast.", ANIMATION_ANGRY);
  co_await dlgA(co, C, "You do?", ANIMATION_SURPRISED);
  co_await dlgA(co, "MEGAN", "Then I dare you to keep up with me. First one to reach for the water loses.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You're on.", ANIMATION_ANGRY);
  co_await evt(co, "The waiter, who has seen this before, quietly moves the good tablecloth.", "");
}

Task inter_spicy(Context& co) {
  co_await dlg(co, C, "So, what's everybody having? I'm getting rice, with a side of rice.");
  co_await dlg(co, U, "The papaya salad looks nice. It only has one little flame next to it.");
  co_await dlgA(co, "MEGAN", "A salad! How restful. Chris, remember those chili prawns we shared? We only had the one fork.", ANIMATION_HAPPY);
  co_await evt(co, "Your finger slides down the menu, past three flames, past four, to a dish marked with a small ambulance.", "");
  co_await dlgA(co, U, "Or there's this. The Volcano Tom Yum. 'Our hottest soup.'", ANIMATION_ANGRY);
  co_await dlgA(co, C, "{YOU}, that's got a double dose of chilies! Our stunt coordinator had a spoonful and called his ex-wife!", ANIMATION_SURPRISED);
  co_await evt(co, "The waiter arrives and turns to Megan. She doesn't open her menu.", "");
  co_await dlgA(co, "MEGAN", "Jungle curry with beef. The way the cook makes it for people he's angry with.", ANIMATION_HAPPY);
  co_await dlg(co, C, "They do a real nice coconut pudding, if anybody wants to just be friends.");
  co_await dlgA(co, "MEGAN", "Your turn, sweetie. Think you can out-spice me?", ANIMATION_HAPPY);
  co_await evt(co, "The pencil hovers over the pad. In the kitchen doorway, the cook has pulled up a stool.", "");
  co_await dlg(co, U, "I'll have...");

  const int dish = co_await showTextMenu(co, "What do you order?", "The mild papaya salad.|The jungle curry, same as Megan.|The Volcano Tom Yum.");
  co_await evt(co, "The food arrives. The waiter sets a glass of water in front of each of you and takes a long step back.", "");
  co_await dlg(co, C, "You don't have to do this, you know. I liked you fine with taste buds.");
  co_await dlgA(co, U, "Pass me the spoon, Chris.", ANIMATION_ANGRY);

  if (dish == 1) {
    co_await evt(co, "The curry hits like a slammed door. But behind the door there's basil, and ginger, and lime.", "");
    co_await dlgA(co, U, "Ow. Oh, wow. Ow. This is ~delicious~! Is there more?", ANIMATION_SURPRISED);
    co_await evt(co, "Megan matches you bite for bite, faster than she's used to. Her eyes brim. Her mascara starts for her chin.", "");
    co_await dlgA(co, "MEGAN", "Water! Give me the-- It went down the wrong way! ~Water~!", ANIMATION_SURPRISED);
    co_await dlgA(co, C, "Want me to see about that toast, Your Majesty? Looks like {YOU} has the crown.", ANIMATION_HAPPY);
  } else if (dish == 2) {
    co_await evt(co, "The first spoonful is lemony and pleasant. You take five more before the first one goes off.", "");
    co_await evt(co, "Your ears ring. Your knees sweat. You can feel the exact outline of your stomach. You smile and tip back the bowl.", "");
    co_await dlgA(co, "MEGAN", "You ~drank~ it? The steam alone is lifting my lashes! Fine, you win! I need the restroom.", ANIMATION_SURPRISED);
    co_await evt(co, "You hold the smile until the door clicks shut behind her.", "");
    co_await dlgA(co, U, "Wah. Wah-er. Chrith. ~Wah-er~.", ANIMATION_SURPRISED);
    co_await evt(co, "He already has the glass in your hand. You could swear it hisses on the way down.", "");
    co_await dlgA(co, C, "Are you all right? Talk to me! How many of me are there?", ANIMATION_SURPRISED);
    co_await evt(co, "You drink his water, then Megan's, then the pitcher. A family at the next table hands theirs over unasked.", "");
    co_await dlg(co, C, "That's the vase, {YOU}. No, go ahead. I'll hold the orchid.");
    co_await evt(co, "Five minutes later, you can feel your face again. Megan comes back and stops short at the row of empty glasses.", "");
    co_await dlgA(co, "MEGAN", "What happened here?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Here? Nothing! Everything's fine! Chris had some very exciting rice.", ANIMATION_SURPRISED);
    co_await dlgA(co, C, "It snuck up on me.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "The salad is cool and crisp for about three seconds. One little flame, it turns out, is still a flame.", "");
    co_await dlgA(co, U, "Why is it ~hot~? It's fruit! Who does this to fruit?", ANIMATION_SURPRISED);
    co_await evt(co, "When you surface from your water glass, Megan is dabbing her lips over an empty bowl.", "");
    co_await dlgA(co, "MEGAN", "Beaten by a side dish. Don't feel bad, sweetie. They give that one to babies, but only the tough ones.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You win. Chris, may I please lie down in your rice?", ANIMATION_SAD);
  }

  markQuestScriptRequirementFinished();
}

Task outro_date_0010_thailand_4(Context& co) {
  co_await dlgA(co, "MEGAN", "Well, {YOU}, you're a worthy opponent. Most people just go home when I ask them to.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Braver than me, that's for sure. Better all around. I don't know how I got the part.", ANIMATION_HAPPY);
  co_await evt(co, "He takes your hand, on top of the table, directly across Megan's place mat.", "");
  co_await dlg(co, "MEGAN", "I should turn in. We've got a five o'clock start, Chris. Want me to wake you, as usual?");
  co_await dlg(co, C, "Oh, didn't Lothar say? I took the day off. You'll be doing your half with a tennis ball on a pole.");
  co_await dlgA(co, "MEGAN", "The ~whole~ day? How... lovely for you both. Good night.", ANIMATION_SURPRISED);

  co_await showQuestComplete(co);

  co_await evt(co, "Chris walks you to your hotel by the longest route there is, and then once around the building.", "");
  co_await dlgA(co, C, "Meet me at eight, where the road quits. I've got us a ride, and no, you can't read my hand.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Eight it is. I'd kiss you good night, but I think my mouth is still a hazard.", ANIMATION_HAPPY);
}

Task intro_date_0010_thailand_5(Context& co) {
  co_await evt(co, "At eight, Chris is waiting at the edge of the jungle. There's no car. He's leaning on a gray wall.", "");
  co_await dlg(co, U, "Morning. Your palm says 'One, ride.' I don't see a ride.");
  co_await evt(co, "The wall flaps an ear.", "");
  co_await dlgA(co, U, "Chris. Don't move. There's an elephant behind you.", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "{YOU}, meet Pomelo. She's the real star of the picture. Never late, and she eats the reviews.", ANIMATION_HAPPY);
  co_await evt(co, "A trunk pats its way down your face, checks both your pockets and leaves with your breakfast.", "");
  co_await dlgA(co, U, "I've just been mugged, and I'd like her to do it again.", ANIMATION_HAPPY);
  co_await dlg(co, C, "She's been hungry as anything lately. Wardrobe keeps letting her blanket out. Here, step on my hands.");
  co_await evt(co, "He boosts you up and swings on behind. Pomelo stands, one end at a time, and the ground goes away.", "");
  co_await dlgA(co, U, "Whoa! What do I hold on to?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "There's a rope. Or there's me. The rope's got more experience.");
  co_await evt(co, "You pick him. For an hour you sway through green light, his chin on your shoulder, until the trees open on a valley.", "");
  co_await dlgA(co, U, "There must be thirty of them down there! What is this place?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "A rescue farm. They come from logging camps and circuses, and they never have to do another trick.");
  co_await dlg(co, C, "I come out on Sundays and shovel. I chip in a little, too.");
  co_await dlgA(co, U, "That sign says 'The Anonymous Donor Barn.' Somebody's painted your face on it.", ANIMATION_HAPPY);
  co_await dlg(co, C, "I've asked them about that. Grab a bucket.");
  co_await evt(co, "You hand out bananas by the bunch. One customer keeps going around to the back of the line, disguised in hay.", "");
  co_await evt(co, "Then the herd parts. An ancient elephant with one torn ear walks up and looks you over, top to bottom.", "");
  co_await dlg(co, C, "That's Khun Yai. Means Grandma. She runs the herd, and she didn't speak to me for three weeks.");
  co_await dlgA(co, U, "You brought me to meet the ~family~? I would've worn a better shirt!", ANIMATION_SURPRISED);
  co_await evt(co, "The old trunk rises and settles on top of your head, as lightly as a hat.", "");
  co_await dlg(co, C, "Well, I'll be. Took her ten seconds. That's about what it took me.");
  co_await dlgA(co, U, "Say that again when I'm not wearing an elephant. I'd like to be able to nod.", ANIMATION_HAPPY);
  co_await dlg(co, C, "I might. It's pretty close to number four, actually, and I... Why's Pomelo got her nose in the trough?");
  co_await evt(co, "Pomelo takes aim. Two gallons of pond hit Chris in the chest, and she's saved a third for you.", "");
  co_await dlgA(co, U, "It's ~warm~! Why is it so warm?", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "It's been up a nose. You've got a little lily pad, right there. No, leave it. It suits you.", ANIMATION_HAPPY);
  co_await evt(co, "You dry off side by side on the barn roof, steaming gently, until the shadows start to stretch.", "");
  co_await dlg(co, C, "One more stop, and we've got to be there by sundown. Same driver, if you've forgiven her.");
  co_await dlgA(co, U, "Lead on. But I heard you say 'number four,' and so did thirty elephants. None of us will forget.", ANIMATION_HAPPY);
}

Task outro_date_0010_thailand_5(Context& co) {
  co_await evt(co, "Pomelo squeezes between two cliffs and kneels on a curve of white sand. The sun is just touching the sea.", "");
  co_await dlgA(co, U, "Chris! There isn't a single footprint. Does anyone even know this is here?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "Some crabs. They're pretty discreet.");
  co_await dlgA(co, U, "Thank you. For all of today. I'd fly twice as far for half of it.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "I've been saving it for you. Ever since Megan and I found it, out swimming.", ANIMATION_HAPPY);
  co_await evt(co, "The sunset is exactly the same. You just don't like it as much.", "");
  co_await dlg(co, C, "You let go of my hand. Did something bite you?");
  co_await dlgA(co, U, "Sort of. It's about Megan.", ANIMATION_SAD);
  co_await dlgA(co, C, "Megan? What about her?", ANIMATION_SURPRISED);

  const int complaint = co_await showTextMenu(co, "What about Megan?", "Something about her worries me.|She's a snake in a tank top.");
  if (complaint == 1) {
    co_await dlgA(co, U, "She's pure poison, Chris! If she bit her tongue, I'd get to play the doctor for real!", ANIMATION_ANGRY);
    co_await dlgA(co, C, "Hey, now! She's my friend. She brought me broth when I had heatstroke!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "That's the Megan you get. The minute you leave, she's cruel, and she ~enjoys~ it.", ANIMATION_ANGRY);
    co_await dlgA(co, C, "Cruel? You're sure she wasn't kidding? I've never heard her say a mean word.", ANIMATION_SURPRISED);
  } else {
    co_await dlg(co, U, "When you're out of earshot, she tells me I'm not good enough for you. She's very clear about it.");
    co_await dlgA(co, U, "She wants you, Chris. And she's here every day, and I'm a little person in a computer.", ANIMATION_SAD);
    co_await dlgA(co, C, "~Me~? We're just friends! She's like that with everybody. I assume.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Has she got a key to the sound guy's room?");
  }

  co_await dlgA(co, C, "Huh. I never saw it. But you don't make things up, so it happened, and I stood there grinning.", ANIMATION_SAD);
  co_await dlg(co, C, "I'll talk to her. Tonight, if you want.");
  co_await dlg(co, U, "I can handle her. I only needed you to believe me.");
  co_await dlg(co, C, "Then believe me back. There's nobody else, {YOU}. There isn't even a runner-up.");
  co_await evt(co, "He checks his palm. Pomelo has washed off the whole plan, all but a blue smear and a 4.", "");
  co_await dlgA(co, C, "I'm a lousy deal, you know. I'm gone eight months a year. I had my last birthday over an ocean.", ANIMATION_SAD);
  co_await dlgA(co, C, "And there'll always be some rumor. Some fellow up a tree with a camera, making it look like something.", ANIMATION_SAD);
  co_await dlg(co, U, "I saw the one with the stick.");
  co_await dlgA(co, C, "It was a meatball. See, that's what scares me. One day it'll be a picture that's harder to explain.", ANIMATION_SAD);
  co_await dlg(co, U, "Then I'll ask you, and you'll tell me. If we trust each other, the rest is only pictures.");
  co_await dlg(co, C, "Ask first. That's the whole system?");
  co_await dlgA(co, U, "That's it. Goes both ways.", ANIMATION_HAPPY);
  co_await evt(co, "He turns to face you and takes both your hands. Then he swallows, the way he does outside burning buildings.", "");
  co_await dlg(co, C, "Okay. Number four. I've said this in a dozen movies, and the ground always held still.");
  co_await dlg(co, C, "Every morning, I work out what time it is for you before I look what time it is for me. And I... that's because I...");
  co_await dlg(co, U, "Go on, Presto.");
  co_await dlg(co, C, "Thanks. I'm almost to the barn.");
  co_await dlgA(co, C, "I love you, {YOU}. There. That's the speech.", ANIMATION_HAPPY);

  const int reply = co_await showTextMenu(co, "He's holding his breath.", "I love you too.|I'm not there yet, but you mean so much to me.");
  if (reply == 0) {
    co_await evt(co, "You barely get to the end of it. He kisses you so hard that you both sit down in the surf.", "");
    co_await dlgA(co, C, "I do believe I'm the happiest man in Thailand.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Only Thailand? I say that, and there's a guy in Laos doing better?");
    co_await dlgA(co, C, "I didn't like to brag. Asia, then.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I can still take it back.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "The world! The whole world. Missouri included.", ANIMATION_HAPPY);
    co_await evt(co, "A wave breaks over your laps. Neither of you takes it as a hint.", "");
  } else {
    co_await evt(co, "He lets the breath go and folds you in against him. You can feel his heart slowing to a walk.", "");
    co_await dlgA(co, C, "That's all I need. I'm a farmer, {YOU}. I don't go digging things up to see how they're coming.", ANIMATION_HAPPY);
    co_await evt(co, "You kiss him for that, slowly, until the last of the sun is gone.", "");
  }

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "Chris? Don't be alarmed, but I think somebody just plugged in the ocean.", ANIMATION_SURPRISED);
  co_await evt(co, "Night has fallen, and every wave is breaking in light. Sparks swirl around your ankles.", "");
  co_await dlg(co, C, "It's algae. They glow when something stirs them up. I know how they feel.");
  co_await dlgA(co, U, "It's on my hands! Look, I can write on you!", ANIMATION_HAPPY);
  co_await dlgA(co, C, "That's why it had to be this cove. I came back alone one night and saw it, and I hated that you hadn't.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Well, go on. Turn and point.", ANIMATION_HAPPY);
  co_await evt(co, "He turns. He never gets around to the pointing. Up the beach, Pomelo tactfully eats a bush.", "");
}

Task intro_date_0010_thailand_6(Context& co) {
  co_await evt(co, "Your last morning comes too soon. Outside the hotel, Chris is loading your bags into the car as slowly as he can.", "");
  co_await dlg(co, C, "That's one. I'd better rest before I try the other. Could be an hour.");
  co_await dlgA(co, U, "The plane leaves either way, you know.", ANIMATION_HAPPY);
  co_await dlgA(co, "MEGAN", "{YOU}! There you are! I set three alarms. I'd have just ~died~ if I didn't see you leave.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Ugh. We were so close.", ANIMATION_SAD);
  co_await dlgA(co, "MEGAN", "Don't you worry about Chris. I'll keep him so busy, he won't notice you're gone.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Oh, I'll notice. Megan, I've got good news, and I think you ought to hear it from me.", ANIMATION_HAPPY);
  co_await dlgA(co, "MEGAN", "Ooh! Is it about the poster?", ANIMATION_HAPPY);

  if (isMale(U)) {
    co_await dlgA(co, C, "I told {YOU} I love him! Right to his face, with nobody writing it for me!", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, C, "I told {YOU} I love her! Right to her face, with nobody writing it for me!", ANIMATION_HAPPY);
  }

  co_await dlgA(co, "MEGAN", "You did ~what~?", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "What... a surprise! Congratulations! I'm so happy, I could bite something!", ANIMATION_SURPRISED);
  co_await evt(co, "Chris turns away to wrestle the second bag. Megan's smile goes off duty.", "");
  co_await dlgA(co, "MEGAN", "Run along back to school. While you're in homeroom, I'll be with him. Every day, and every night shoot.", ANIMATION_ANGRY);

  const int parting = co_await showPremiumTextMenu(co, "Chris is out of earshot.", "The miles won't matter to us.|[rings:5]Remind her who he chose.");
  if (parting == 1) {
    co_await dlgA(co, U, "You had eight weeks, a room key and a kiss in your contract. I had a laptop. And he picked ~me~.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "So swim, rehearse, lose all the shirts you like. None of it's going to work.", ANIMATION_ANGRY);
    co_await dlgA(co, "MEGAN", "How dare you! Do you have any idea who I--", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Back off, Megan. I'm your doctor, and I'm telling you: you're not going to make it.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "MEGAN", "Eight thousand of them? Oh, that's precious. Did you get it off a pillow?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You know what you can do with your--", ANIMATION_ANGRY);
  }

  co_await evt(co, "The trunk slams. Chris comes back around the car and takes your hand.", "");
  co_await dlg(co, C, "I'm all out of bags. You two get to say your goodbyes?");
  co_await dlg(co, U, "I think we understand each other.");
  co_await dlgA(co, "MEGAN", "Safe flight, sweetie! Do try to sleep. Don't lie there ~imagining~ things.", ANIMATION_HAPPY);
}

Task outro_date_0010_thailand_6(Context& co) {
  co_await evt(co, "Chris stands in the airport security line with you the whole way, right up to the sign that says he can't.", "");
  co_await dlgA(co, C, "I'm so glad you came. I liked this country before, but now it's got places you've been.", ANIMATION_HAPPY);
  co_await dlg(co, U, "How long until you're back in the same day as me?");
  co_await dlg(co, C, "We wrap in a few weeks, and then there's the premiere. Which, uh. They give me two tickets. I usually bring my coat.");
  co_await dlgA(co, C, "Would you be my date, {YOU}? Red carpet, in front of everybody?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Tell the coat I'm sorry. Yes!", ANIMATION_HAPPY);
  co_await evt(co, "He lifts you clean off the floor and kisses you. The guard waves a whole tour group around you before he coughs.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "You've barely shut your dorm room door when Lisa lets herself in and sits on your suitcase.", "");
  co_await dlg(co, "LISA", "Tell me everything. Start at the end, I have no patience.");
  co_await dlgA(co, U, "I was in a movie, I was mugged by an elephant, and Chris told me he loves me.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "He ~what~? {YOU}! Congratulations! Do I send a boat? What do people send?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Send him home. He's a whole day away again, and Megan's across the hall.", ANIMATION_SAD);
  co_await dlg(co, "LISA", "So the gossip was right?");
  co_await dlgA(co, U, "About her half. She's after him, and she isn't going to stop.", ANIMATION_SAD);
  co_await dlg(co, U, "But I trust him. I checked on the plane, a few hundred times, and I really do.");
  co_await dlg(co, "LISA", "Then it's only her, and you can take her. You ride the ~bus~. I've seen you.");
  co_await dlgA(co, U, "You're right. She can have the billboard. She's no match for me.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Let her try something at that premiere. An elephant never forgets. ~A doctor never forgives.~", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Ooh, you did a voice! I love it. Keep that one somewhere handy.", ANIMATION_HAPPY);
}

}  // namespace

void load() {
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_date_0010_thailand_1),
      QAN_SCENE(intro_date_0010_thailand_2),
      QAN_SCENE(outro_date_0010_thailand_2),
      QAN_SCENE(outro_date_0010_thailand_3),
      QAN_SCENE(inter_spicy),
      QAN_SCENE(outro_date_0010_thailand_4),
      QAN_SCENE(intro_date_0010_thailand_5),
      QAN_SCENE(outro_date_0010_thailand_5),
      QAN_SCENE(intro_date_0010_thailand_6),
      QAN_SCENE(outro_date_0010_thailand_6),
  });
  runOpt();
}

}  // namespace scenes::date_0010_thailand
