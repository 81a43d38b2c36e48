// ETHAN teaches the rare friend types, one party at a time, all the way up to the hills. His lucky tie comes along.

#include "scenes/common.h"

namespace scenes::tert_0004_rare {
namespace {

using namespace qan;

// The looks of the makeover, as stored.
constexpr int GLAMOROUS = 1;
constexpr int CLEVER = 2;
constexpr int KIND = 3;

Value chosenLook() {
  return getGameProperty("tert_0004_rare_6", "ohSoPretty");
}

Task inter_meeting(Context& co) {
  co_await evt(co, "Ethan marches you down the boulevard in his lucky silk tie, the one he saves for closing deals.", "");
  co_await evt(co, "Gold stars pave the sidewalk, each with a famous name. One slab is blank, and somebody has put a traffic cone on it.", "");
  co_await dlg(co, E, "Ignore the cone. Look at the stars, {YOU}. Why do you suppose they're all packed together?");
  co_await dlg(co, U, "At these property prices? They need roommates.");
  co_await dlg(co, E, "Because none of them got down there alone. It takes a lot of help to be walked on by tourists.");
  co_await dlg(co, E, "Your Entourage is a lovely start, but it needs more allies. The hard-to-get kind.");
  co_await dlgA(co, E, "And allies come from parties. Nobody ever swore lifelong loyalty in a conference room.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "So we're going to the club, and you're going to have fun until it pays off.", ANIMATION_CHEER);
  co_await dlg(co, U, "Is that your cone?");
  co_await evt(co, "This quest challenges you to add ~rare types~ to your Entourage. They only turn up at some of your parties.", "");
  co_await evt(co, "If a party doesn't bring you one, throw it again. Every party raises your odds!", "");

  markQuestScriptRequirementFinished();
}

Task outro_tert_0004_rare_1(Context& co) {
  co_await evt(co, "At the club's bar, Ethan flips his tie over his shoulder and lines up an olive and a cherry.", "");
  co_await dlg(co, E, "The olive's a Director. Salty, an acquired taste, will talk about film until the lights come on.");
  co_await dlg(co, E, "The cherry's a Movie Star. Gorgeous, gets along with everything. Put them in one glass, {YOU}, and what have you got?");
  co_await dlg(co, U, "A terrible drink. Or... a glamorous industry party?");
  co_await dlgA(co, E, "My kind of party! Everyone's beautiful and it's all deductible.", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await dlg(co, E, "Other agents love them too. We can hear an unsigned actor laugh through a bank vault.");
  co_await dlgA(co, E, "Let's lure one in. If she asks, you're extremely happy with your representation.", ANIMATION_HAPPY);
  co_await evt(co, "~Female Agents~ are a rare type, so you may not meet one on your first try.", "");
  co_await evt(co, "Keep throwing parties with ~Directors~ and ~Movie Stars~ until a female Agent joins your Entourage.", "");
}

Task intro_tert_0004_rare_2(Context& co) {
  co_await evt(co, "{QUEST_CHAR_2_NAME} ends two phone calls at once and takes the stool beside yours.", "");
  co_await dlgA(co, Q2, "{YOU}, the rising star! I'm glad I caught you while you're still within reach.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "{QUEST_CHAR_2_NAME}! Did they fix the lighting in here, or was that you walking in?", ANIMATION_GUYFLIRT);
  co_await dlg(co, Q2, "That's a closing tie, Ethan. Nobody wears silk like that to say hello.");
  co_await dlgA(co, E, "Can't a man dress up to admire a colleague?", ANIMATION_SURPRISED);
  co_await dlg(co, Q2, "Not in this town. Here, 'admire a colleague' means 'drive me to the airport.'");
  co_await dlgA(co, E, "All right, I need a favor. It's much closer than the airport.", ANIMATION_SAD);
}

Task outro_tert_0004_rare_2(Context& co) {
  if (isMale(U)) {
    co_await dlg(co, E, "Here's the deal, {QUEST_CHAR_2_NAME}. I'm helping {YOU} grow his Entourage, and he's outgrown my address book.");
  } else {
    co_await dlg(co, E, "Here's the deal, {QUEST_CHAR_2_NAME}. I'm helping {YOU} grow her Entourage, and she's outgrown my address book.");
  }

  co_await dlg(co, E, "You get invited everywhere. Which parties are worth the networking?");
  co_await dlg(co, U, "Only if it's no trouble. I'd hate to impose.");
  co_await dlgA(co, Q2, "Impose! Please! You're going to be huge, and I want you to remember me fondly.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "What do you need? My parking space? My guest room? Do you like cats? Take my cat.", ANIMATION_CHEER);
  co_await dlgA(co, U, "I can't take your cat!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Good instinct. I'd be entitled to ten percent, and I know which end I'd get.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Just the parties, please, before she starts on the furniture.");

  co_await showQuestComplete(co);

  co_await dlg(co, Q2, "Keep inviting Directors and Movie Stars. Reality TV Stars trail after them like gulls behind a ferry.");
  co_await dlgA(co, Q2, "Befriend the right one and every door opens. Those people have been thrown out of ~everywhere~ worth going.", ANIMATION_HAPPY);
  co_await evt(co, "The same party can give different results each time you throw it.", "");
  co_await evt(co, "Party with ~Directors~ and ~Movie Stars~ again until you recruit a ~male Reality TV Star~.", "");
}

Task outro_tert_0004_rare_3(Context& co) {
  co_await dlgA(co, E, "You landed one! A male Reality TV Star, in the wild! Do you know what an asset that is?", ANIMATION_CHEER);
  co_await dlg(co, E, "No sudden moves. They're incredibly rare.");
  co_await dlg(co, U, "Why? There must be hundreds of them on television.");
  co_await dlgA(co, E, "At first. But ~Marry Me by Friday~ eliminates a dozen a week, and the rest have to get married.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await dlg(co, E, "Your new friend has no job and no bedtime. He's been in every pool in town.");
  co_await dlgA(co, E, "With his connections, we move up to the kind of party where they take your phone at the door.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Let's hear what he has to say. Be patient. He tends to pause for commercials.");
}

Task intro_tert_0004_rare_4(Context& co) {
  co_await evt(co, "You find your new friend alone in a booth, gazing damply at a stick of celery.", "");
  co_await dlgA(co, Q2, "Yes, Brynlee. I ~will~ accept this rose. These two days have been the best year of my life.", ANIMATION_LOVE);
  co_await dlg(co, U, "We can come back. You and the celery look like you need a minute.");
  co_await dlgA(co, Q2, "Oh, hey, {YOU}! Just rehearsing. There's an elimination on my dating show tonight.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "Raw emotion takes a ton of practice. I keep crying out of the eye that's not on camera.");
  co_await dlgA(co, Q2, "Anyway, I don't have to be in love until eight. You two want to party?", ANIMATION_CHEER);
}

Task outro_tert_0004_rare_4(Context& co) {
  if (isMale(U)) {
    co_await dlg(co, E, "{YOU} is on a journey to grow his Entourage, and he's here for the right reasons. Any advice?");
  } else {
    co_await dlg(co, E, "{YOU} is on a journey to grow her Entourage, and she's here for the right reasons. Any advice?");
  }

  co_await dlgA(co, Q2, "There's a party up in the hills. ~Everybody~ will be there. I could get you on the list, but...", ANIMATION_HAPPY);
  co_await evt(co, "He looks at your outfit. He looks at the floor. Twelve full seconds go by.", "");
  co_await dlgA(co, Q2, "...this is the hardest thing I've ever had to say. That look's too plain. They'd hand you their coats.", ANIMATION_SAD);
  co_await dlg(co, Q2, "You've got to be upscale. Unique. So rare that they're scared not to know you.");

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "I think my shirt just got sent home. Ethan, how does a person look unique?", ANIMATION_SAD);
  co_await dlgA(co, E, "Same way everybody does. You make some very unique friends and hold still.", ANIMATION_HAPPY);
  co_await evt(co, "Every party combination has a chance of producing rare types. Try a new mix!", "");
  co_await evt(co, "Throw parties with ~Directors~ and ~Fashionistas~ until a ~female Wardrobe Designer~ and a ~male Makeup Artist~ have joined you.", "");
}

Task outro_tert_0004_rare_5(Context& co) {
  co_await dlgA(co, E, "{YOU}! You went to say hello five hours ago. I've been holding your drink. It's mostly water now.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Sorry! I made friends in wardrobe and makeup, and we got going on movies and fashion.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You know the ball gown in ~The Duchess Regrets~? They ran out of satin! The left sleeve's a ~lampshade~!", ANIMATION_CHEER);
  co_await dlg(co, E, "Did it get the actress more money?");
  co_await dlg(co, U, "It changed the history of the sleeve, Ethan.");
  co_await dlg(co, E, "Please give the sleeve my best.");

  co_await showQuestComplete(co);

  co_await dlg(co, U, "It was research. They spent the whole time dreaming up looks for me to wear to the hills.");
  co_await dlgA(co, E, "You were ~working~? Oh, I take it back. Tell me all about the sleeve.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Just make sure they go big. That doorman won't lift the rope for anything he's seen before.");
}

Task intro_tert_0004_rare_6(Context& co) {
  co_await evt(co, "{QUEST_CHAR_1_NAME} wheels a prop trunk up to you and Ethan. {QUEST_CHAR_2_NAME} follows, unrolling a yard of brushes.", "");
  co_await dlgA(co, Q1, "We're keeping your own style, {YOU}. All it needs is one accessory that no one else would dare.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "Then I finish you off with makeup. Try not to use your face in the meantime.");

  if (isMale(U)) {
    co_await dlgA(co, U, "Makeup? I get makeup?", ANIMATION_SURPRISED);
    co_await dlg(co, Q2, "Everybody in show business wears it. You know Duke Ferraday's rugged battle scar?");
    co_await dlgA(co, Q2, "It's called Dusty Peach, and he panics when it's out of stock.", ANIMATION_HAPPY);
  }

  co_await dlg(co, Q1, "Now, picture it. You walk in and the heads turn. How do you want them to react?");
  co_await dlg(co, U, "I want everyone at that party to think I'm...");

  const int look = co_await showTextMenu(co, "They should think you're...", "...impossible to resist.|...smart and witty.|...beautiful on the inside.");
  if (look == 0) {
    setQuestProperty("ohSoPretty", GLAMOROUS);
    co_await dlgA(co, U, "I want every eye in the house on me.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I want somebody to walk into the pool.", ANIMATION_CHEER);
    co_await dlgA(co, E, "'Walk into the pool'? This morning you apologized to a door!", ANIMATION_SURPRISED);
    co_await dlgA(co, Q1, "They'll need a lifeguard, I promise. Give me your wrist.", ANIMATION_HAPPY);
    co_await dlg(co, Q1, "A designer watch, thin as a dime. It has no numbers. If you own it, people wait.");

    if (isMale(U)) {
      co_await dlg(co, Q2, "I'll keep it subtle. A touch of eyeliner, so you look as if you have a past.");
      co_await dlgA(co, Q2, "And over the cheeks, a few flecks of real gold dust. Don't sneeze, it's my rent.", ANIMATION_HAPPY);
    } else {
      co_await dlg(co, Q2, "You're getting the full beauty treatment. Smoky eyes, and lashes that cause a draft.");
      co_await dlgA(co, Q2, "Then I fleck it all with real gold dust. When you wash tonight, save me the water.", ANIMATION_HAPPY);
    }

    co_await dlgA(co, E, "Now that's a rich look. Finally, a client I can take at face value.", ANIMATION_GUYFLIRT);
    co_await dlgA(co, E, "I'm sorry. I saw gold and I got overexcited.", ANIMATION_SAD);
  } else if (look == 1) {
    if (isMale(U)) {
      co_await dlgA(co, U, "I can handle the banter. I just need those huge glasses that Anselm Krogh directs in.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, U, "I can handle the banter. I just need glasses like that famous comedy writer's. She can end a career by lowering them.", ANIMATION_HAPPY);
    }

    setQuestProperty("ohSoPretty", CLEVER);
    co_await dlg(co, Q1, "Glasses only prove you can't see. You need something literary.");
    co_await dlgA(co, Q1, "An ancient epic poem! Three thousand years old. I have the first edition, in hardcover.", ANIMATION_CHEER);
    co_await dlgA(co, U, "A first edition? That poem's older than printing. It's older than ~pages~.", ANIMATION_SURPRISED);
    co_await dlgA(co, Q1, "Which is why it's so hard to find.", ANIMATION_HAPPY);
    co_await evt(co, "{QUEST_CHAR_1_NAME} digs through the trunk and hands you a small leather-bound volume. It has a bar code.", "");
    co_await dlg(co, Q2, "And I'll take you one shade paler, like a person with a rich inner life.");
    co_await dlgA(co, Q2, "I call it Five Seasons in One Weekend.", ANIMATION_HAPPY);
  } else {
    setQuestProperty("ohSoPretty", KIND);
    co_await dlg(co, U, "I try to be honest and do right by people. That's what I'd like them to notice.");
    co_await dlgA(co, U, "But I don't suppose you can wear that.", ANIMATION_SAD);
    co_await dlgA(co, Q1, "Sure you can. It's called a sweater vest.", ANIMATION_HAPPY);
    co_await dlg(co, Q1, "Oh, don't look so brave, I'm teasing. You'll carry a bouquet of wildflowers.");
    co_await dlgA(co, Q1, "Hand one to everybody you meet. Up there, they've never seen a gift without a logo.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "It's a business card that wilts! They'll have to come back for another! Genius!", ANIMATION_SURPRISED);
    co_await dlg(co, Q1, "It's a daisy, Ethan.");
    co_await dlg(co, Q2, "I'll keep the makeup light and natural. I want them all to see the real you.");
    co_await dlgA(co, Q2, "Get comfortable. The real you takes about two hours.", ANIMATION_HAPPY);
  }
}

Task outro_tert_0004_rare_6(Context& co) {
  const Value look = chosenLook();

  co_await evt(co, "One quick change later, you step out from behind the lid of the trunk.", "");
  co_await dlgA(co, Q1, "Oh. Oh, {YOU}. I can't breathe, and for once it isn't something I'm wearing.", ANIMATION_SURPRISED);

  if (look == GLAMOROUS) {
    co_await dlgA(co, Q2, "You're stunning. I was here the whole time, and I still want to ask who did it.", ANIMATION_LOVE);
    co_await dlgA(co, U, "Stop, I'm blushing. Am I? It's hard to tell under the precious metals.", ANIMATION_HAPPY);
    co_await dlg(co, E, "Naturally my client's attractive. I've been putting it in emails for months.");
    co_await dlgA(co, E, "Now aim that charm at the floor until tonight. We can't waste it on people who already like you.", ANIMATION_HAPPY);
  } else if (look == CLEVER) {
    co_await dlgA(co, Q2, "You look like you've got a theory about everything. Quick, say something sharp!", ANIMATION_HAPPY);
    co_await dlg(co, U, "I loved the trailer. I just thought the movie was a poor adaptation.");
    co_await dlgA(co, E, "Ooh. Save that charm for tonight, professor. No more free samples.", ANIMATION_GUYFLIRT);
  } else {
    co_await dlgA(co, Q2, "So kind! So earnest! I want to give you my spare key and tell you about my childhood.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "That really means a lot. And I'd love to hear about it.", ANIMATION_HAPPY);
    co_await dlg(co, E, "No childhoods! We're on a schedule. Bottle that charm until this evening.");
  }

  co_await showQuestComplete(co);

  co_await dlgA(co, E, "I sent a photo up the hill, and we're on the list! Me too. I credit the tie.", ANIMATION_CHEER);
  co_await dlg(co, E, "There's a limo waiting outside. Walk briskly, I've got it by the minute.");
}

Task outro_tert_0004_rare_7(Context& co) {
  co_await evt(co, "The limo climbs until your ears pop, and stops at the very last mansion before the sky.", "");
  co_await evt(co, "Movie stars and fashion icons fill every window, all glancing over each other's shoulders.", "");
  co_await dlgA(co, U, "That's Imogen Sayle! Talking to Paloma Quist! They're eating ~chips~, Ethan!", ANIMATION_SURPRISED);

  const Value look = chosenLook();
  if (look == GLAMOROUS) {
    co_await dlg(co, E, "Stay calm, {YOU}. You're the best-looking thing here, and I'm including the view.");
    co_await dlgA(co, E, "If you run out of things to say, check the watch. Slowly. Near a lamp.", ANIMATION_HAPPY);
  } else if (look == CLEVER) {
    co_await dlg(co, E, "Easy, {YOU}. Trust your wit. These people need a writer to say good morning.");
    co_await dlgA(co, E, "Carry the first edition where they can see it. Thumb over the bar code.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, E, "Breathe, {YOU}. Just be your sweet self. They have no natural defenses against it.");
    co_await dlgA(co, E, "Wildflowers up, and in we go. Bring the bee, he's earned it.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "By midnight you're in the living room, finishing a story, with celebrities sitting on the floor to hear it.", "");

  if (look == GLAMOROUS) {
    co_await dlg(co, U, "...so it's cold spoons on the eyes, chin toward the light, and never stand beside a bride.");
    co_await dlgA(co, U, "And if all that fails, smile. Go on, try. Whatever still moves.", ANIMATION_HAPPY);
    co_await evt(co, "Applause! They crowd in to admire your watch and your glittering cheeks. Outside, there is a splash.", "");
  } else if (look == CLEVER) {
    co_await dlg(co, U, "...so my hero's dangling over the volcano, the studio says 'And then?', and I've got no ending. None.");
    co_await dlgA(co, U, "So I close my folder and say, 'And that's part one of the trilogy.'", ANIMATION_CHEER);
    co_await evt(co, "The room bursts into applause. So witty, they murmur, and so well read! A producer asks if your poem's author is available.", "");
  } else {
    co_await dlg(co, U, "...and there behind the soundstage, abandoned in a prop helmet, were five soaking wet kittens.");
    co_await dlgA(co, U, "I carried them out in my hood. They've all got homes now. The little one kept the helmet.", ANIMATION_HAPPY);
    co_await evt(co, "They clap until their rings clack. Several take a wildflower, and a famous screen villain needs two.", "");
  }

  co_await dlgA(co, E, "They love you! Somebody just asked if I ~know~ you!", ANIMATION_CHEER);
  co_await dlg(co, E, "So we leave this instant, on a high, before they find out you have just the one story.");
}

Task intro_tert_0004_rare_8(Context& co) {
  co_await evt(co, "You get as far as the patio. The city glitters below, and two people are hurrying after you.", "");
  co_await dlg(co, Q1, "Sorry to barge in on your exit, {YOU}. It was going beautifully.");
  co_await dlgA(co, Q2, "Really, we feel awful. But this is only the party they throw to decide who gets into the afterparty.", ANIMATION_HAPPY);
  co_await dlg(co, Q1, "We'd love to have you and Ethan, if you aren't too ti--");
  co_await dlgA(co, E, "We accept.", ANIMATION_CHEER);
}

Task outro_tert_0004_rare_8(Context& co) {
  co_await evt(co, "An hour before sunrise, you're up to your chin in a hot tub with your friends.", "");

  const Value look = chosenLook();
  if (look == GLAMOROUS) {
    co_await evt(co, "The gold dust on your cheeks catches the pool lights. Moths are taking an interest.", "");
    co_await dlgA(co, Q2, "How are you still gorgeous? The rest of us are poaching.", ANIMATION_LOVE);
    co_await dlgA(co, U, "I'm only trying to keep up. This is a very good-looking tub.", ANIMATION_HAPPY);
    co_await dlg(co, Q1, "We do beat the indoors. Nico Larkspur's passed out on the sofa, drooling on his own magazine cover.");
  } else if (look == CLEVER) {
    co_await evt(co, "Your first edition rests on a towel, well out of splash range. It has to last another three thousand years.", "");
    co_await dlgA(co, Q2, "You're so quick! I just now got something you said at midnight.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Smart company helps. Add a whiteboard and this is a think tank.", ANIMATION_HAPPY);
    co_await dlg(co, Q1, "Duke Ferraday tried your poem. He's out cold on the sofa. The table of contents got him.");
  } else {
    co_await evt(co, "The last of your wildflower petals drift in circles on the bubbles.", "");
    co_await dlgA(co, Q2, "Thanks for the flowers. I kept waiting for you to mention a screenplay, and you never did.", ANIMATION_HAPPY);
    co_await dlgA(co, Q1, "Has anyone else noticed that the water smells like perfume?", ANIMATION_SURPRISED);
    co_await dlgA(co, Q1, "It's heavenly. I think we're tea.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, U, "Hee hee! Oh, no. I'm so tired that I've started giggling.", ANIMATION_HAPPY);
  co_await evt(co, "Ethan refills your drink and lowers himself into the water, in borrowed trunks and the lucky tie.", "");
  co_await dlgA(co, E, "We made it, {YOU}. The afterparty of the elite. Most of the industry thinks this tub is a myth.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Well? What do you think?");

  const int reaction = co_await showTextMenu(co, "What do you think?", "I belong here.|Did you ever doubt me?|I just hope they like me.");
  if (reaction == 0) {
    co_await dlgA(co, U, "I think these celebrities had better get some sleep if they want to keep up.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'm destined to be a star. I can feel it tingling up my spine. Some of that may be the tub.", ANIMATION_CHEER);
  } else if (reaction == 1) {
    co_await dlgA(co, U, "You sound awfully surprised. Didn't you think I could do it?", ANIMATION_ANGRY);
    co_await dlgA(co, E, "What? No! Yes! Whichever one means I believe in you!", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "My expectations were sky-high, and you beat them. I'm used to having to exaggerate.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, E, "~Like~ you? They love you! They gave you the seat with the most bubbles!", ANIMATION_SURPRISED);
  }

  co_await dlgA(co, Q1, "No argument here. You're a natural.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "You're the life of the party! When you went to find a towel, two people went home.", ANIMATION_HAPPY);
  co_await evt(co, "All around the tub, glasses rise in wrinkled fingers.", "");
  co_await dlgA(co, Q1, "To {YOU}! May you always be in hot water, and never without company!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "Morning finds you in a diner, behind a stack of waffles. Ethan's tie is drying on the napkin dispenser.", "");
  co_await dlgA(co, E, "What a night. I got thirty-one phone numbers, and some of them have all the digits.", ANIMATION_HAPPY);
  co_await dlg(co, E, "And look how your Entourage is growing! We used to fit in one side of a booth.");
  co_await dlg(co, E, "I only hope you've got room for one more.");
  co_await dlg(co, U, "Who's left? I think I took a bath with everybody.");
  co_await dlgA(co, E, "Someone who's never used a door when there was a perfectly good window.", ANIMATION_HAPPY);
  co_await evt(co, "~Action Heroes~ are extra rare! An ordinary party won't attract one.", "");
  co_await evt(co, "Only parties that combine ~Director~, ~Movie Star~ and ~Fashionista~ traits can bring you an Action Hero.", "");
}

Task outro_tert_0004_rare_9(Context& co) {
  co_await evt(co, "You're waiting outside a soundstage when Ethan comes sprinting across the lot.", "");
  co_await dlgA(co, E, "{YOU}! You texted 'come now, bring earplugs.' Who's singing?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Remember over waffles, when you said I needed an Action Hero? Well, funny story, I--");
  co_await dlgA(co, U, "DUCK!", ANIMATION_SURPRISED);
  co_await evt(co, "An explosion rocks the stage. Foam bricks rain down around you, followed after a moment by a top hat.", "");
  co_await dlgA(co, U, "They're shooting the climax of an action movie in there!", ANIMATION_HAPPY);
  co_await dlg(co, U, "You can get up. And you can stop shielding the tie with your body.");

  co_await showQuestComplete(co);

  co_await evt(co, "You slip onto the set through what was recently a wall.", "");
  co_await dlg(co, E, "Fog, cobblestones, gas lamps. Oh, it's a nice period piece. And those gentlemen are... werewolves.");
  co_await evt(co, "The shadows stir. Skeletal husks shuffle out of every alley, jaws hanging.", "");
  co_await dlgA(co, U, "And zombies! Don't give them your card, Ethan.", ANIMATION_SURPRISED);
  co_await evt(co, "A lean, athletic figure drops from the rafters and lands in a crouch, a scythe in each fist.", "");
  co_await evt(co, "~'Back to your graves!'~ the figure roars at the undead. ~'It's past your deadtime!'~", "");
}

Task intro_tert_0004_rare_10(Context& co) {
  co_await evt(co, "{QUEST_CHAR_2_NAME} goes through the monsters like a lawn mower. Fur flies. So do several elbows.", "");
  co_await evt(co, "When the fog clears, your new friend stands alone on a heap of them. Near the bottom, one is checking his phone.", "");
  co_await dlgA(co, Q2, "Well. That was a scythe for sore eyes.", ANIMATION_HAPPY);
  co_await evt(co, "Spotting you, {QUEST_CHAR_2_NAME} hefts a severed zombie head and lobs it over by way of hello.", "");
  co_await evt(co, "You catch it by the rubber ears. Ethan leaps backward over a horse trough.", "");
  co_await dlgA(co, E, "It's ~dripping~! Point it somewhere else, {YOU}, this is a designer suit!", ANIMATION_SURPRISED);
}

Task outro_tert_0004_rare_10(Context& co) {
  co_await evt(co, "Between takes, {QUEST_CHAR_2_NAME} gives you and Ethan a lesson with the scythes.", "");
  co_await dlgA(co, Q2, "Great swing, {YOU}! I'd have you beside me at any apocalypse.", ANIMATION_CHEER);
  co_await dlg(co, Q2, "Your agent's holding his like it's somebody else's baby.");
  co_await dlg(co, E, "I'm thinking of the suit. I'll just stand here between you, where it's safe.");
  co_await evt(co, "You swing left. {QUEST_CHAR_2_NAME} swings right. The blades cross with a tiny ~snip~, and a strip of silk flutters down.", "");
  co_await dlgA(co, E, "My tie! My ~lucky tie~!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Why are they sharp? The ~head~ was rubber!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Sorry! But four inches higher and it would've been you. That really is a lucky tie.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Ethan drives you back in silence, the remains laid out on the dashboard.", "");
  co_await evt(co, "Halfway to campus he pulls over. Gold stars shine along the sidewalk under the streetlights.", "");
  co_await dlg(co, E, "Recognize the place?");
  co_await dlg(co, U, "It's where we started. The cone's still here.");
  co_await dlg(co, E, "I told you every one of these names needed other people. I'll be honest, I mostly wanted to go to a party.");
  co_await dlgA(co, E, "Then you threw dozens. And all those people you met keep calling, just to ask how you are.", ANIMATION_HAPPY);
  co_await dlg(co, E, "I can't get that put in a contract. I've tried.");
  co_await evt(co, "He kneels by the blank slab, designer knees and all, and moves the cone aside. Under it, in chalk, is your name.", "");
  co_await dlg(co, E, "I redo it when it rains.");
  co_await dlgA(co, E, "Keep meeting people, {YOU}. Don't you stop until they come and set this in gold.", ANIMATION_HAPPY);
  co_await evt(co, "You kneel beside him and press both palms to the concrete. It's still warm from the day.", "");
  co_await dlgA(co, U, "I promise. And you'll be at the ceremony, in a whole tie.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I'm holding you to that. Now put the cone back, there's a guard coming.", ANIMATION_CHEER);
  co_await evt(co, "This quest is over, but there are dozens of character types out there to meet!", "");
  co_await evt(co, "In the character store, a ~check mark~ shows each type that you already have.", "");
  co_await evt(co, "Keep partying, and see if you can collect them all!", "");
}

}  // namespace

void load() {
  registerScenes({
      QAN_SCENE(inter_meeting),
      QAN_SCENE(outro_tert_0004_rare_1),
      QAN_SCENE(intro_tert_0004_rare_2),
      QAN_SCENE(outro_tert_0004_rare_2),
      QAN_SCENE(outro_tert_0004_rare_3),
      QAN_SCENE(intro_tert_0004_rare_4),
      QAN_SCENE(outro_tert_0004_rare_4),
      QAN_SCENE(outro_tert_0004_rare_5),
      QAN_SCENE(intro_tert_0004_rare_6),
      QAN_SCENE(outro_tert_0004_rare_6),
      QAN_SCENE(outro_tert_0004_rare_7),
      QAN_SCENE(intro_tert_0004_rare_8),
      QAN_SCENE(outro_tert_0004_rare_8),
      QAN_SCENE(outro_tert_0004_rare_9),
      QAN_SCENE(intro_tert_0004_rare_10),
      QAN_SCENE(outro_tert_0004_rare_10),
  });
  runOpt();
}

}  // namespace scenes::tert_0004_rare
