// CHRIS shows the player Rome, Tuscany and Venice, and leaves out who saw them with him first.
// It may be played before or after Las Vegas, so neither trip mentions the other.

#include "scenes/common.h"

namespace scenes::date_0004_italy {
namespace {

using namespace qan;

Task inter_preview(Context& co) {
  co_await evt(co, "The long weekend has begun, and the dorm is emptying one rolling suitcase at a time. Your phone rings.", "");
  co_await dlg(co, U, "Chris! Talk as long as you like. It's just me and the vending machine here.");
  co_await dlg(co, C, "Well, I've got some days off, and every time I picture them, you're in them.");
  co_await dlg(co, C, "I thought about dinner, but dinner runs out. I'd like to try you for a few days in a row.");
  co_await dlg(co, C, "That came out like you're a mattress. Would you come away with me, is what I mean.");

  const int reply = co_await showTextMenu(co, "A whole trip with Chris?", "I'd love to!|I'm sorry, I can't.");
  if (reply == 1) {
    co_await dlgA(co, C, "Sure. It was short notice. Another time, then. The place has kept this long.", ANIMATION_SAD);
    co_return;
  }

  co_await dlg(co, U, "Where to? I need to know how many socks.");
  co_await dlg(co, C, "I'll give you a hint. Gondolas, gelato, piazzas. I'm not much good at hints.");
  co_await dlgA(co, U, "~Italy~? The one in Europe?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "That's it. Are you all right? I hear thumping.");
  co_await dlgA(co, U, "That's me packing! It's a very rhythmic process!", ANIMATION_DANCE);
  co_await dlgA(co, C, "My jet doesn't care for oceans, so we'll have to rough it. See you in first class.", ANIMATION_HAPPY);

  markQuestScriptRequirementFinished();
}

Task outro_date_0004_italy_1(Context& co) {
  co_await evt(co, "Your seat in first class has its own door. You settle in with the library's only Italian phrase book, printed in 1911.", "");
  co_await dlgA(co, U, "They gave me pajamas, Chris. And listen to this: 'Il mio cavallo ha sete.'", ANIMATION_HAPPY);
  co_await dlg(co, C, "'My horse is thirsty.'");
  co_await dlgA(co, U, "It's on page one, so it must come up a lot.", ANIMATION_HAPPY);
  co_await dlg(co, C, "I can't tell if you're a beginner or very advanced. Have you been to Italy before?");

  const int visited = co_await showTextMenu(co, "Have you?", "Yes, and I loved it.|Yes. It wasn't that great.|Never!");
  if (visited == 0) {
    co_await dlg(co, U, "But I had nobody to elbow when I saw something wonderful. This time I've brought your ribs.");
  } else if (visited == 1) {
    co_await dlg(co, C, "Not that great? ~Italy~? Was it closed?");
    co_await dlg(co, C, "Well, let me take a crack at it. Sometimes a place deserves a second go with different company.");
    co_await dlgA(co, U, "It's already ahead by one pair of pajamas.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, C, "Then I get to be there when you see it. I sure hope I show it to you right.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Just point, and I'll gasp. I've been warming up since the gate.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, U, "You've been smiling since we boarded. What is it with you and this country?", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Everybody's up early, worried about tomatoes. It's like home, with better ceilings.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "So what's the plan? Let's see your guidebook.", ANIMATION_HAPPY);
  co_await evt(co, "He opens his carry-on for inspection. It holds a toothbrush and a sandwich.", "");
  co_await dlgA(co, C, "I know this trip by heart. Rome first, then a drive through Tuscany.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "And we finish in Venice, at Carnevale. There's a masked ball.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Masked! So a person could kiss you in public and stay out of the papers?", ANIMATION_HAPPY);
  co_await dlgA(co, C, "The thought had crossed my mind. It pretty much lives there.", ANIMATION_HAPPY);
  co_await evt(co, "A flight attendant sets down two glasses of something sparkling.", "");
  co_await dlgA(co, C, "To you and me. I like how that sounds, so I may toast it again later.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "To you and me. And the horse.", ANIMATION_HAPPY);
  co_await evt(co, "Dinner comes in five courses, on a real tablecloth. Afterward you browse the movies, your feet tucked under his blanket.", "");
  co_await dlgA(co, U, "You're in seven of these. Here's you with a bazooka. Here's you with a slightly larger bazooka.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "I try to grow as an artist.", ANIMATION_HAPPY);
  co_await dlg(co, U, "And here's you holding... grapes? ~La Vedova e la Vigna~. 'An Italian romantic drama.'");
  co_await dlgA(co, C, "They've got ~that~? About twelve people saw that!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Look how young you are! You're yearning! I didn't know you could yearn!", ANIMATION_HAPPY);
  co_await dlg(co, C, "It's real slow. And there's subtitles, and you've already done so much reading today.");
  co_await dlgA(co, U, "Chris Winters, your ears are the color of a stop sign.", ANIMATION_HAPPY);
  co_await dlg(co, C, "That's the altitude. How about ~Boiling Point Bravo~? I fight a submarine.");
  co_await dlg(co, U, "Is the grape one that bad?");
  co_await dlg(co, C, "No. It's pretty good. I'd just... rather not, tonight. If that's okay.");
  co_await evt(co, "He has folded his napkin into a very small square. You decide to let him keep his secret until land.", "");
  co_await dlgA(co, C, "The submarine's a real worthy opponent.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Fine, put on the submarine. But I'm only giving in because...", ANIMATION_HAPPY);

  const int reason = co_await showTextMenu(co, "Because...", "You're shirtless for half of it.|I'd watch you in anything.|I don't plan on watching the movie.");
  if (reason == 0) {
    co_await dlg(co, C, "It's set in the Arctic! I kept asking wardrobe where the shirt went.");
    co_await dlg(co, U, "You use it to put out a fire. Then you find another one, and there's another fire.");
    co_await dlg(co, C, "I testify before the Navy like that. It's ridiculous. My mom mailed me a sweater.");
    co_await dlg(co, U, "Shh. Here comes the first fire.");
  } else if (reason == 1) {
    co_await dlg(co, C, "You say that, but you haven't seen my two years with Chompwell dog food.");
    co_await dlgA(co, U, "That was ~you~? 'So good, I'm jealous of Rusty'?", ANIMATION_SURPRISED);
    co_await dlg(co, C, "Five commercials. Rusty had a trailer. I changed in my car.");
    co_await dlg(co, C, "And I was broke enough that I meant the line.");
  } else {
    co_await dlg(co, C, "No? Then what are you going to do for two hours and... oh.");
    co_await evt(co, "You lower the divider, burrow under his arm and fit your head into his shoulder.", "");
    co_await dlgA(co, C, "You know, I think this is my best picture.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "You wake to a bump and a round of applause. Outside the window, it's morning in Rome.", "");
  co_await dlgA(co, U, "We're here! Did you beat the submarine?", ANIMATION_HAPPY);
  co_await dlgA(co, C, "On points. You dozed off on my arm, and I didn't like to move, so I've been up since Greenland.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Then I'm rested enough for both of us. What's first?", ANIMATION_HAPPY);
  co_await dlgA(co, C, "The Colosseum. It's a fixer-upper, but you'll see the potential.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Lead on. No, wait. I'm still in the pajamas.", ANIMATION_HAPPY);
}

Task intro_date_0004_italy_2(Context& co) {
  co_await evt(co, "You climb a dim stone stairway and step out into the sun, with the whole Colosseum curving away around you.", "");
  co_await dlgA(co, U, "It's enormous! And it's just ~here~, next to a bus stop!", ANIMATION_SURPRISED);
  co_await dlg(co, C, "Fifty thousand seats, and they put it up in about eight years. My kitchen's taken three.");
  co_await dlg(co, C, "See those tunnels? They had elevators down there. Crank a winch, and up pops a lion.");
  co_await dlgA(co, U, "So it's stunts, special effects and a crowd that turns on you.", ANIMATION_HAPPY);
  co_await dlg(co, C, "The big gladiators even had dolls made of them. I've always felt we'd get along.");
  co_await dlgA(co, U, "How do you know all this? You didn't even take the headphones.", ANIMATION_HAPPY);
  co_await dlg(co, C, "Oh, we used to come Sundays, when it was cheap. Me and, uh... the public.");
  co_await dlgA(co, U, "You're a secret nerd. I'm finding it extremely attractive. Tell me about the drains.", ANIMATION_HAPPY);
  co_await evt(co, "He tells you about the drains. By sunset you've wandered to the Trevi Fountain, all gold light and marble horses.", "");
  co_await dlgA(co, U, "Chris. Horses. And all that water. Page one has finally come up.", ANIMATION_HAPPY);
  co_await dlg(co, C, "Go ahead. You've earned it.");
  co_await dlgA(co, U, "Il mio cavallo ha sete!", ANIMATION_HAPPY);
  co_await evt(co, "A passing nun gives you a look of deep concern. Chris, wiping his eyes, presses a coin into your hand.", "");
  co_await dlg(co, C, "Right hand, over the left shoulder. It's a promise that you'll come back to Rome.");
  co_await dlgA(co, U, "Does it say who with?", ANIMATION_HAPPY);
  co_await dlg(co, C, "It doesn't. I've learned you have to see to that part yourself.");
  co_await evt(co, "Two coins plink in together. While you're still looking over your shoulder, he steps around and kisses you in the spray.", "");
  co_await dlgA(co, U, "If that's what one coin gets me, I'm going to need change. Was that your stomach or mine?", ANIMATION_HAPPY);
  co_await dlg(co, C, "I think it was a duet. Come on, I know where to get supper.");
}

Task outro_date_0004_italy_2(Context& co) {
  co_await dlg(co, C, "Left at the saint with no nose. Then right at the cat. Watch your step, {YOU}.");
  co_await dlg(co, U, "You're navigating by cat?");
  co_await evt(co, "The alleys narrow until laundry hides the sky. Then they open on a tiny piazza with one lit doorway.", "");
  co_await dlg(co, C, "Five tables and no sign. If they like you, you get bread.");
  co_await evt(co, "An old couple in aprons rush out, shouting. They pinch his cheeks and bury him in Italian.", "");
  co_await dlg(co, C, "Signora Pina! Beppe! Quanto mi siete mancati! No, no, mangio abbastanza, lo giuro!");
  co_await dlgA(co, U, "What was ~that~? You used your hands and everything!", ANIMATION_SURPRISED);
  co_await dlg(co, C, "I said I missed them, and I swear I'm eating enough.");
  co_await dlg(co, U, "You're fluent. You let me do the horse all day, and you're fluent.");
  co_await dlg(co, C, "I had to learn it for that movie. They tell me I sound like a very polite tractor.");
  co_await evt(co, "Signora Pina peers at you and asks him something. He answers quietly. She pats your face and brings bread.", "");
  co_await dlg(co, U, "What did she want to know?");
  co_await dlg(co, C, "Just catching up. Here, take the chair facing the window.");
  co_await dlgA(co, U, "Hold on, that's you on the wall! Between the soccer team and a bishop!", ANIMATION_SURPRISED);
  co_await evt(co, "In the photo, a skinnier Chris has his arm around someone. Beppe is just now hanging a string of garlic over her.", "");
  co_await dlg(co, C, "That's from before anybody'd heard of me. They put it up because I finished the tripe.");
  co_await dlg(co, U, "I'll aim lower. This menu's all in Italian, and handwritten, possibly during an earthquake.");
  co_await dlg(co, C, "Want me to translate?");
  co_await dlg(co, U, "Don't you dare. I'm going to pick the prettiest one and live with it.");

  const int dish = co_await showTextMenu(co, "What do you order?", "Gnocchi al burro e salvia.|Penne all'arrabbiata.|Insalata di fave e ricotta.");
  co_await dlg(co, C, "Due, per favore. I'll have the same. If you're going in blind, you shouldn't go alone.");
  if (dish == 0) {
    co_await evt(co, "Beppe brings two bowls of tiny golden pillows, still sizzling.", "");
    co_await dlg(co, C, "Gnocchi al burro e salvia. Potato dumplings in butter and sage. It's what our potatoes hope to be.");
  } else if (dish == 1) {
    co_await evt(co, "Two plates of pasta land in front of you, so red that your eyes water in advance.", "");
    co_await dlg(co, C, "Penne all'arrabbiata. 'Angry pasta.' That's the red pepper sauce, so don't take it personally.");
  } else {
    co_await evt(co, "Out come two heaps of bright green beans under drifts of soft white cheese.", "");
    co_await dlg(co, C, "Insalata di fave e ricotta. Fava bean and ricotta salad. You crossed an ocean and ordered a crop. I'm so proud.");
  }

  co_await dlg(co, U, "Oh. Oh, no. This is so good that I'm angry at everything I've eaten before.");
  co_await evt(co, "You polish the plate with bread. Signora Pina carries it around the room to show the other tables.", "");
  co_await dlg(co, C, "You'll make the wall by Easter. Got room for gelato?");
  co_await dlg(co, U, "None at all. Two scoops.");
  co_await evt(co, "You eat it on the church steps, pistachio for you and plain cream for him, while the shutters close one by one.", "");
  co_await dlg(co, C, "You've got a little green, right there on your lip.");
  co_await dlg(co, U, "I know. I've been leaving it there for five minutes.");
  co_await dlg(co, C, "I'm a slow man, but I get there.");
  co_await evt(co, "He leans in. His own cone melts down his wrist, entirely forgotten.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "Next morning, something toots under your hotel window. Chris is sitting in, or possibly wearing, a tiny red convertible.", "");
  co_await dlg(co, U, "Where's the rest of it?");
  co_await dlg(co, C, "Our mower's bigger, but it never got to see Tuscany. Hop in. You can shift, my knee's in the way.");
}

Task intro_date_0004_italy_3(Context& co) {
  co_await evt(co, "Chris drives north until the traffic gives out. Green hills roll up on both sides, combed into rows of vines.", "");
  co_await dlg(co, U, "It looks like the label on something I can't afford.");
  co_await dlg(co, C, "And look at that drainage. Sorry. It's pretty, too.");
  co_await dlg(co, U, "You haven't checked a map since Rome.");
  co_await dlg(co, C, "We shot the movie out here. Five months, pruning to harvest. I know every pothole.");
  co_await dlg(co, U, "Ah, the movie. The one I still haven't seen. Do the grapes die at the end?");
  co_await dlg(co, C, "Say, is that a cypress?");
  co_await dlg(co, U, "They're all cypresses, Chris.");
  co_await evt(co, "He turns, with some relief, onto a gravel drive. It winds up through the vineyards to a farmhouse of honey-colored stone.", "");
  co_await dlg(co, C, "Here we are. Go limp when she hugs you. It's over quicker.");
}

Task tasteTheWine(Context& co) {
  co_await dlg(co, U, "Let me try. I'm getting... grapes. Old ones.");
  co_await dlg(co, C, "Folks study for years and never spot that.");
  co_await dlgA(co, U, "It's delicious. I'd better have some more, in case I missed anything.", ANIMATION_HAPPY);
}

Task outro_date_0004_italy_3(Context& co) {
  co_await evt(co, "The farmhouse is a winery, cool and dim, with barrels up to the rafters. A very small old woman drops her broom.", "");
  co_await evt(co, "'Spaventapasseri!' she cries, and folds Chris in half. Then she does you.", "");
  co_await dlg(co, C, "This is Nonna Fiorella. Her family's been making wine here since before there was a Missouri.");
  co_await dlg(co, U, "I think she fixed my back. What did she call you?");
  co_await dlg(co, C, "'Scarecrow.' It's what they call me in the movie. I do a lot of standing in a field.");
  co_await evt(co, "He takes out his wallet to pay for the tasting. Nonna Fiorella picks the broom back up.", "");
  co_await dlg(co, C, "She says it's free. She says some other things, too.");
  co_await dlg(co, U, "You really are at home here. You just ducked that beam without looking.");
  co_await dlg(co, C, "I sneak back whenever the city gets loud. She gives me the attic and a list of chores.");
  co_await dlg(co, U, "Does she know you're a movie star?");
  co_await dlg(co, C, "She knows I was in the one. She figures it didn't work out, and she slips me cheese.");
  co_await evt(co, "Out on the terrace, Nonna Fiorella lines up her bottles and waits for you to show your character.", "");

  const int drink = co_await showTextMenu(co, "What will you taste?", "The red.|The white.|Something without alcohol.");
  if (drink == 0) {
    co_await evt(co, "She pours a red so dark that the sun can't get through it.", "");
    co_await dlg(co, C, "Now, you swirl it and stick your nose in. Black cherry, some pepper. Good clean saddle.");
    co_await tasteTheWine(co);
  } else if (drink == 1) {
    co_await evt(co, "She pours a pale gold white, cold from the cellar, and the glass fogs in your hand.", "");
    co_await dlg(co, C, "Hold it in your mouth a second. There's pear, and almond. Hay, the morning after it's cut.");
    co_await tasteTheWine(co);
  } else {
    co_await evt(co, "She strangles two blood oranges barehanded and tops off the glasses with soda water.", "");
    co_await dlg(co, U, "A spritzer! Do I still get to swirl it and be unbearable?");
    co_await dlg(co, C, "I'd be let down if you didn't. What year would you say?");
    co_await dlg(co, U, "This one. About a quarter past two.");
    co_await dlgA(co, C, "A fine quarter hour. I'm getting orange, with undertones of more orange.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Bold, yet round. It's had a hard life, but it isn't bitter.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "And a long finish, straight up the nose.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "We'll take a case.", ANIMATION_HAPPY);
  }

  co_await dlg(co, C, "Truth is, I can't tell a great glass from a fair one. Nonna gave up teaching me.");
  co_await dlg(co, C, "She says it all comes down to who's holding the other glass.");
  co_await dlg(co, C, "By that measure, this one ought to be in a museum.");
  co_await dlg(co, U, "You can't say that and just sit there. Lift it up. What are we toasting?");

  const int toast = co_await showTextMenu(co, "Raise your glass.", "To fame and fortune!|To true love.|To Italy!|To me, obviously.");
  if (toast == 0) {
    co_await dlg(co, C, "You'll have both, {YOU}. When they get heavy, I know an attic.");
  } else if (toast == 1) {
    co_await dlg(co, C, "To true love. And to knowing it when it's the real thing.");
  } else if (toast == 2) {
    co_await dlg(co, C, "To Italy. She's been good to me, and I think she's showing off for you.");
  } else {
    co_await dlg(co, C, "To you. That's what I was going to say, only it would've taken me till dark.");
  }

  co_await evt(co, "Nonna Fiorella sets down a plate of figs and strawberries dipped in chocolate, and goes off to spy from the kitchen.", "");
  co_await dlg(co, C, "That one's the pick of the crop. Open up.");
  co_await evt(co, "He feeds you the strawberry, one hand cupped under your chin for drips. The hand stays after the strawberry has gone.", "");
  co_await dlg(co, U, "Chris, I think... il mio cavallo ha sete.");
  co_await dlg(co, C, "I get the feeling that's stopped being about a horse.");
  co_await dlg(co, U, "It's the only Italian I have. It has to cover a lot.");

  co_await showQuestComplete(co);

  co_await evt(co, "The next day you step off a train, and the street is made of water. Palaces wade along both sides of the Grand Canal.", "");
  co_await dlg(co, U, "That's a garbage boat. Even the garbage gets a boat!");
  co_await dlg(co, C, "When a street looks like this back home, the governor flies over it.");
  co_await dlg(co, U, "Gondolas! There, by the striped poles! We're getting one.");
  co_await dlg(co, C, "Oh. You'd want to? Some people find them kind of slow. And damp.");
  co_await dlg(co, U, "Some people can swim behind. Put that wallet away, this one's my treat.");
  co_await dlg(co, C, "I can't let you do that. They charge like a surgeon.");
  co_await dlg(co, U, "You brought me to Italy. I can bring you around the block. Don't make me get a broom.");
  co_await evt(co, "Chris puts the wallet away. It's been a while since anyone bought him anything, and he doesn't know where to look.", "");
}

Task inter_gondola(Context& co) {
  co_await evt(co, "The gondola slips into a side canal, and the crowds fade behind you. There's only the drip of the oar.", "");
  co_await dlg(co, U, "Why do you keep looking at me like I might go off?");
  co_await dlg(co, C, "No reason. You're not cold? The smell's not bothering you?");
  co_await dlg(co, U, "It smells like a thousand-year-old basement, and I've never been happier. Lie back.");
  co_await evt(co, "He eases down beside you. As you pass under a low bridge, the gondolier begins to sing.", "");
  co_await dlg(co, U, "That's lovely. What's he saying?");
  co_await evt(co, "Chris puts his lips to your ear and sings along, very softly, a line behind and a little flat.", "");
  co_await dlgA(co, C, "~The city is sinking an inch at a time, and so, my darling, am I...~", ANIMATION_HAPPY);
  co_await dlgA(co, C, "~Let the tide have the stairs, let it climb, let it climb. Who ever was happy and dry?~", ANIMATION_HAPPY);
  co_await dlg(co, U, "Keep going.");
  co_await dlg(co, C, "The next verse is mostly about eels.");
  co_await evt(co, "He sings you the eels. You're still lying there with goosebumps when something nudges the hull.", "");
  co_await dlgA(co, U, "That's the dock? Already? But it was perfect! I wasn't done!", ANIMATION_SURPRISED);

  markQuestScriptRequirementFinished();
}

Task outro_date_0004_italy_4(Context& co) {
  co_await evt(co, "St. Mark's Square is jammed for Carnevale. Jesters, duchesses and a man dressed as the moon wade through the pigeons.", "");
  co_await dlg(co, U, "We're the only two people here with faces.");
  co_await dlg(co, C, "Mine's back at the hotel, for the ball tonight. What's yours look like?");
  co_await dlg(co, U, "Like this. I packed in four minutes, Chris. I brought one glove and the TV remote.");
  co_await dlg(co, C, "Then we'd better get you fitted. They won't let you in naked from the neck up.");
  co_await evt(co, "He ducks into a shop no wider than a hallway. Hundreds of masks watch you squeeze in after him.", "");
  co_await dlg(co, C, "How about this? Gold leaf, with little diamonds all around the eyes.");
  co_await dlg(co, U, "It's gorgeous. I'd be afraid to sneeze. Ooh, wait, look at this one.");
  co_await evt(co, "You hold up a bird mask, its orange and red feathers sweeping back like a struck match.", "");
  co_await dlg(co, U, "Is it too much? Chris? Where did you go?");
  co_await evt(co, "A long white beak slides slowly over your shoulder.", "");
  co_await dlgA(co, U, "Gah! What is ~that~?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "Plague doctor. They kept herbs in the nose. You could keep a cannoli.");
  co_await dlg(co, U, "Take it off and line all three up. I'll choose when my heart starts again.");

  const int mask = co_await showTextMenu(co, "Which mask is yours?", "The gold one with diamonds.|The feathered bird.|The plague doctor.");
  if (mask == 0) {
    setQuestProperty("mask", 0);
    co_await dlg(co, C, "That's perfect for you. All those diamonds, and I still go straight to the eyes.");
    co_await dlgA(co, U, "Wrap it up, please, before he says anything else and I buy the shop.", ANIMATION_HAPPY);
  } else if (mask == 1) {
    setQuestProperty("mask", 1);
    co_await dlgA(co, C, "Yep. That one's perfect for you.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Meaning what? I'm loud in the morning?", ANIMATION_HAPPY);
    co_await dlgA(co, C, "We get one cardinal at home, in the dead of winter. Whoever sees it hollers, and we all come to the window.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Oh. I'll take it. I may never take it off.", ANIMATION_HAPPY);
  } else {
    setQuestProperty("mask", 2);
    co_await dlg(co, C, "You know, that's perfect for you.");
    co_await dlg(co, U, "You have one sentence to explain that.");
    co_await dlg(co, C, "When everybody else ran off, that's who showed up and knocked.");
    co_await dlgA(co, U, "Good sentence. I'd kiss you, but I'd put your eye out.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "You shop your way across Venice, collecting bags. On a quiet corner, a faded poster outside a theater stops you dead.", "");
  co_await dlg(co, U, "I know those grapes. Chris, it's your movie! It starts in five minutes!");
  co_await dlgA(co, C, "~Here~? It's been years! Don't they have any new ones?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "With English subtitles. That's fate. And I slept through a submarine for you.");
  co_await dlg(co, C, "There's a real interesting lace museum.");
  co_await dlg(co, U, "I've met the cook and the grandmother. I'd like to meet the boy they're all so fond of.");
  co_await dlgA(co, C, "Yeah. All right. I guess you ought to.", ANIMATION_SAD);
  co_await evt(co, "He buys two tickets and holds the door for you. It takes him a moment to follow.", "");
}

Task intro_date_0004_italy_5(Context& co) {
  co_await evt(co, "The projector rattles to life. A young widow in black walks through her failing vineyard, and turns to face the camera.", "");
  co_await dlgA(co, U, "Good grief. Is that a real person? She makes Tuscany look plain!", ANIMATION_SURPRISED);
  co_await dlg(co, C, "Yep.");
  co_await evt(co, "A lanky American comes up the road, looking for work. She hands him a bucket. It takes nearly a minute.", "");
  co_await dlg(co, U, "Oh, those two are doomed. I give it till the harvest. Was she nice?");
  co_await dlg(co, C, "Some.");
  co_await dlg(co, U, "The way you're looking at her! How many takes did that need?");
  co_await dlg(co, C, "One.");
}

Task stareAtTheMask(Context& co, Value mask) {
  if (mask == 0) {
    co_await evt(co, "The gold mask lies on the bed, glittering away as if nothing had happened. You've been staring at it for an hour.", "");
  } else if (mask == 1) {
    co_await evt(co, "You stare at the feathered mask on the bed. One red plume got bent on the way home, and it won't smooth flat.", "");
  } else {
    co_await evt(co, "You stare at the mask on the bed. It stares back down its long nose, with no cure to suggest.", "");
  }
}

Task outro_date_0004_italy_5(Context& co) {
  co_await evt(co, "You come out into the afternoon, blinking and damp-eyed. Chris carries your popcorn box to a trash can and stays there.", "");
  co_await dlg(co, U, "Why would you hide that? You're wonderful in it. And the chemistry! I'd swear you were really in love.");
  co_await dlg(co, C, "Her name's Ornella.");
  co_await dlgA(co, U, "You ~were~! You dated the widow!", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "I married her.", ANIMATION_SAD);
  co_await dlg(co, U, "In the movie, I know. I cried. The goat had a little bow on.");
  co_await dlg(co, C, "After the movie. At the city hall, with no goat.");
  co_await dlgA(co, U, "You have a ~wife~?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "Had. We met the first day of shooting, and it lasted one year.");
  co_await dlg(co, C, "I wasn't famous yet, so it never made the papers. We had two rooms in Rome.");
  co_await dlg(co, U, "Near a restaurant with five tables. She's who was under the garlic.");
  co_await dlg(co, C, "Yes. Weekends, we'd drive up to Tuscany. And once we came to Venice.");
  co_await dlgA(co, U, "Rome, Tuscany, Venice. That's why you knew this trip by heart!", ANIMATION_SURPRISED);
  co_await dlg(co, C, "I meant to tell you on the plane. Then at the fountain. You kept being so happy.");
  co_await evt(co, "A troupe of clowns dances by, throwing confetti. Some of it lands on you both.", "");
  co_await dlg(co, C, "Every hour I didn't, it got bigger.");
  co_await dlgA(co, C, "{YOU}, please say something. Even the horse.", ANIMATION_SAD);

  const int reaction = co_await showTextMenu(co, "What do you say?", "This makes me so sad.|I'm furious with you.|I'm leaving.|It's fine. People get married.");
  if (reaction == 0) {
    co_await dlgA(co, U, "I don't mind that you loved someone. I mind that Beppe knew and I didn't.", ANIMATION_SAD);
    co_await dlgA(co, C, "I never told you anything false. I was real careful about that, which I guess is worse.", ANIMATION_SAD);
    co_await dlgA(co, U, "I kept asking about that movie, Chris. You showed me a cypress.", ANIMATION_SAD);
    co_await dlgA(co, C, "I know I did.", ANIMATION_SAD);
    co_await dlgA(co, U, "I'm going to lie down for the afternoon. Please don't walk me.", ANIMATION_SAD);
  } else if (reaction == 1) {
    co_await dlgA(co, U, "You took me on a guided tour of your marriage! Was I in her chair?", ANIMATION_ANGRY);
    co_await dlgA(co, C, "They've only got the one good chair.", ANIMATION_SAD);
    co_await dlgA(co, U, "I thought those places were turning into ours, and I was the understudy!", ANIMATION_ANGRY);
    co_await dlgA(co, C, "You weren't. Not for a minute. But I can see how it looks from there.", ANIMATION_SAD);
    co_await dlgA(co, U, "I'm going back to the hotel. Don't tell me the way. I'm sure you know a lovely one.", ANIMATION_ANGRY);
  } else if (reaction == 2) {
    co_await dlgA(co, U, "Here. You're good at carrying things around without mentioning them.", ANIMATION_ANGRY);
    co_await evt(co, "You throw the shopping bags at him, one after another.", "");
    co_await dlgA(co, C, "Whoa! Wait, that one's the glass duck!", ANIMATION_SURPRISED);
    co_await evt(co, "He catches every one, which makes it worse. You keep the mask box and stalk off over the nearest bridge.", "");
    co_await dlgA(co, C, "Please don't go. Or if you're going to the hotel, it's... it's the other bridge.", ANIMATION_SAD);
    co_await dlgA(co, U, "I am taking the ~long way~!", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, C, "It's ~fine~? I'd been planning on getting pushed in a canal.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "I haven't ruled it out. Are you still in love with her?");
    co_await dlg(co, C, "No. Not for years.");
    co_await dlg(co, U, "Then I'll assume you kept quiet because you were scared. You've been green since the poster.");
    co_await dlgA(co, C, "That's the first full breath I've had since the airplane. Venice does smell, doesn't it?", ANIMATION_HAPPY);
    co_await dlg(co, U, "I'll want the whole story, you know.");
    co_await dlg(co, C, "You can have it right now. It starts with the bucket.");
    co_await dlg(co, U, "Tonight. First I've got a new face, and a ball to wear it to.");
  }

  co_await showQuestComplete(co);

  co_await evt(co, "Evening fills your hotel room. Light from the canal wobbles on the ceiling, and somewhere an orchestra is tuning.", "");

  const Value mask = getGameProperty("date_0004_italy_4", "mask");
  if (reaction == 3) {
    co_await dlg(co, U, "Dressed, brushed, and a whole minute to spare. Nice work, {YOU}.");
    co_await evt(co, "There's a knock. Chris stands in the hall in a black cloak, passing a three-cornered hat from hand to hand.", "");
    co_await dlgA(co, C, "Wow. I speak two languages, and you've just cleaned me out of both.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Work on it in the boat. Take me to Carnevale, Scarecrow.", ANIMATION_HAPPY);
  } else {
    co_await stareAtTheMask(co, mask);
    co_await dlgA(co, U, "I don't know what to do. I want to talk it over with someone, and the someone is Chris.", ANIMATION_SAD);
    co_await evt(co, "A knock, barely. He's in the hall in full evening dress and a cloak, looking like the saddest magician in Europe.", "");
    co_await dlgA(co, C, "I'm not here to get forgiven. I just brought your ticket.", ANIMATION_SAD);
    co_await dlg(co, C, "There's nothing else like this masquerade, and I'd hate for you to miss it on my account.");
    co_await dlg(co, C, "Please come. It's a big room. I can be at whichever end you're not.");
  }
}

// Plays the same however the player took the news, so it assumes neither a quarrel nor a pardon.
Task inter_carnevale(Context& co) {
  co_await evt(co, "A thousand candles light the ballroom. Among all the whirling masks, one tall stranger keeps saying 'pardon me.'", "");
  co_await dlg(co, U, "It's a good disguise, Chris, but you just held the door for a waiter.");
  co_await dlg(co, C, "Would you dance with me? I've got some things to say, and I do better with a job for my feet.");
  co_await evt(co, "You give him your hand. He waltzes you carefully to the edge of the crowd, and pushes his mask up.", "");
  co_await dlg(co, C, "I'm sorry. You should've heard about Ornella from me, at home, before you packed a sock.");
  co_await dlg(co, C, "I was twenty-one and I'd never been anyplace. I fell in love so hard I couldn't see.");
  co_await dlg(co, C, "It took me most of that year to work out it was with Italy. She'd been standing in front of it.");
  co_await dlg(co, U, "What went wrong?");
  co_await dlg(co, C, "Nothing big. She'd fix my stories while I was telling them. I quit telling them, and neither of us noticed.");
  co_await dlg(co, C, "Then I saved up two months for a gondola. She said it was slow and damp, and it smelled.");
  co_await dlg(co, C, "When the fellow started singing, she tipped him to stop. I sat there and knew.");
  co_await dlg(co, U, "So you never got to the eels.");
  co_await dlg(co, C, "Not till today. You said, 'Keep going,' and I about fell out of the boat.");
  co_await dlg(co, C, "These are my favorite places on earth, and every one had a sore spot. I wanted new memories in them.");
  co_await dlg(co, C, "Now that fountain's just where you scared a nun. I can't think of it any other way.");
  co_await dlg(co, U, "Is there anything else under the garlic? Now's the time.");
  co_await dlg(co, C, "That's all of it. I'm divorced, I sing flat, and I'm crazy about you. Would you give me a chance, {YOU}?");
  co_await evt(co, "The waltz has ended. He's still counting under his breath.", "");
  co_await dlgA(co, U, "Yes. And from now on you tell me your stories, all the way to the end.", ANIMATION_HAPPY);

  markQuestScriptRequirementFinished();
}

Task outro_date_0004_italy_6(Context& co) {
  co_await evt(co, "At midnight the ball spills outdoors. Boats hung with lanterns crowd the canal from wall to wall.", "");
  co_await dlg(co, U, "That one has a harpsichord on it. That one's sinking, and they're still passing snacks.");
  co_await dlg(co, C, "Look out, we've walked into the costume contest. Stand up straight, here come the judges.");
  co_await evt(co, "First prize goes to the man dressed as the moon. A judge pauses at Chris and hands him a small ribbon.", "");
  co_await dlg(co, C, "Third place, celebrity look-alikes. She says the chin's wrong.");
  co_await dlg(co, U, "I didn't want to say anything.");
  co_await evt(co, "You climb to the top of a bridge just as the first rocket goes up. The whole canal turns green, then gold.", "");
  co_await dlg(co, U, "Did you ever watch the fireworks from here?");
  co_await dlg(co, C, "Never set foot on this bridge in my life.");
  co_await dlg(co, U, "Then it's ours. I'm claiming that lamppost, too.");
  co_await dlg(co, C, "I've been working on something in Italian. It took me all afternoon to get the nerve.");
  co_await dlg(co, C, "Anche il mio cavallo ha sete.");
  co_await dlg(co, U, "'Anche'?");
  co_await dlg(co, C, "'Too.' Mine too. Poor animal's been parched since the day I met you.");
  co_await evt(co, "You take off your mask. He's standing very close, with sparks falling in his eyes.", "");

  const int gesture = co_await showTextMenu(co, "The finale is starting.", "Kiss him.|Hug him.|High-five him.");
  if (gesture == 0) {
    co_await evt(co, "You pull him down by the cloak. The biggest firework of the night blazes over Venice, and you both miss it.", "");
  } else if (gesture == 1) {
    co_await dlgA(co, U, "Come here, you. When I'm the famous one, I'll still hug minor look-alikes.", ANIMATION_HAPPY);
    co_await dlg(co, C, "Hold on good and tight, then. With this chin, my career could go any day.");
  } else {
    co_await dlg(co, U, "That was the most romantic moment of my life. Up top!");
    co_await dlg(co, C, "There it is. The city of lovers. I'm hanging on to this hand, though.");
  }

  setGameProperty("DATES_CHRIS", "NUM_DATES", "1");

  co_await showQuestComplete(co);

  co_await evt(co, "In the morning a water taxi bounces you toward the airport. There's still confetti in Chris's ear.", "");
  co_await dlg(co, U, "Tomorrow I have to cross a street with no boat. I don't know if I can go back to that.");
  co_await dlg(co, C, "I go straight into a picture, and there's another one behind it. But there's a gap in between.");
  co_await dlg(co, C, "Could I call you in the gap, {YOU}? And someday, there's another place I'd like you to see.");
  co_await dlg(co, U, "Were you married there?");
  co_await dlg(co, C, "Once, in second grade. I'm telling you up front.");
  co_await dlg(co, U, "See how easy that was? Yes, Chris. Call me.");
}

}  // namespace

void load() {
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_date_0004_italy_1),
      QAN_SCENE(intro_date_0004_italy_2),
      QAN_SCENE(outro_date_0004_italy_2),
      QAN_SCENE(intro_date_0004_italy_3),
      QAN_SCENE(outro_date_0004_italy_3),
      QAN_SCENE(inter_gondola),
      QAN_SCENE(outro_date_0004_italy_4),
      QAN_SCENE(intro_date_0004_italy_5),
      QAN_SCENE(outro_date_0004_italy_5),
      QAN_SCENE(inter_carnevale),
      QAN_SCENE(outro_date_0004_italy_6),
  });
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::date_0004_italy
