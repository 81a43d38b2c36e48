// Chapter 4. The video premieres at LISA's album party, where the player meets the producer BRIAN and ADDISON runs from him.

#include "scenes/common.h"

namespace scenes::prim_0004_debut {
namespace {

using namespace qan;

// Plays as a coroutine: each co_await holds the scene until that step is done, so the order of the
// lines is the order on screen. The Context comes in by reference and is used again after each
// suspension, so it has to outlive the returned Task. The same shape holds for the other scene
// functions here.
Task outro_prim_0004_1(Context& co) {
  co_await evt(co, "The new restaurant is all candlelit tables for two. You, Addison and Ethan have squeezed around one.", "");
  co_await dlgA(co, U, "I could get used to dating. You sit with someone you like, and people bring bread.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "And everybody tries so hard! That guy ironed his shirt for her, and so ~badly~!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Two parties, and neither will say what they want. It's my job with a violin.", ANIMATION_HAPPY);
  co_await evt(co, "Ready for romance? Tap the ~Restaurant~ whenever you want to go on a date.", "");

  // Splits the outro in two. Lines above it wrap up the date, and lines below it lead into the
  // next task. Each outro in this chapter awaits this step once, while the intros never do, so
  // moving it changes which lines play before the quest is marked complete.
  co_await showQuestComplete(co);

  co_await evt(co, "You stroll back across campus. Ethan waits until Addison has stopped to fix a stranger's hood.", "");
  co_await dlg(co, E, "How are you holding up, client? You buttered your phone back there.");
  co_await dlg(co, U, "Lisa's party is tonight. Everyone who matters will watch our video, then look at me.");
  co_await dlg(co, U, "Between that, class and a nightclub, I brush my teeth on the way to things.");
  co_await dlgA(co, E, "Then I hate to add to the pile. Your benefactor left this on my windshield. The inside.", ANIMATION_SAD);
  co_await evt(co, "As you crack the silver seal, something blue slips out and flutters to the grass.", "");
  // The letter names the Fashionista Dorm, the next line calls it Addison's dorm, and the closing
  // instructions tell the player to select it. Renaming the building means changing all of these
  // texts together.
  co_await dlg(co, U, "'Dear {YOU}. I like my investments to grow. Kindly enlarge the campus, beginning with the Fashionista Dorm.'");
  co_await dlgA(co, A, "It's a blueprint! That's my dorm with a whole new floor! Are those ~walk-in~ closets?", ANIMATION_SURPRISED);
  co_await evt(co, "It's time to ~upgrade~ your first building!", "");
  co_await evt(co, "An upgraded building can house more students.", "");
  co_await evt(co, "Select the ~Fashionista Dorm~ on the main map, then choose ~Upgrade~.", "");
}

// Opens with the extra floor already in use, so it only makes sense once the upgrade asked for at
// the end of outro_prim_0004_1 has been carried out. Nothing in the function checks that; it
// relies on being played at the right moment.
Task outro_prim_0004_2(Context& co) {
  co_await dlgA(co, A, "There's so much room! It turns out I have a roommate, she was behind my coats!", ANIMATION_CHEER);
  co_await dlg(co, E, "I hope my dorm's next. If anyone with a wax seal is listening, my office is a shower.");
  co_await evt(co, "As you level up, you'll be able to upgrade more of your dorms.", "");

  co_await showQuestComplete(co);

  // The deadline pushes the story from building to dressing. The closing question about what to
  // wear is answered by the new outfit that opens outro_prim_0004_3.
  co_await dlg(co, E, "Now look at the time. We premiere in two hours, and we're all wearing plaster dust.");
  co_await dlg(co, U, "What do you wear to find out whether your life is over?");
  co_await dlg(co, A, "Something that works for both answers! Go get dressed, and nobody come back in beige.");
}

// Plants several details that later scenes pay off: the yacht party, the price tag, the ten hands
// to shake and the count of projects. Cutting one of them here leaves a later line without its
// setup.
Task outro_prim_0004_3(Context& co) {
  // Tells the player ahead of time about the choice made in outro_prim_0004_7, where the Aria flag
  // selects between a long friendly scene and a short one about having missed the yacht party. It
  // has to come before that scene to be of use as a hint.
  co_await evt(co, "Special note: complete the ~yacht party~ VIP Quest to earn a special scene later in this story!", "");
  co_await dlg(co, U, "Here's the new outfit. Be honest, but there's no time to be very honest.");
  // The praise names no garment or color, so it fits whatever the player has put on. Keep it that
  // general, because the function never looks at the outfit.
  co_await dlg(co, A, "Oh, {YOU}. That outfit has already been to the party and heard it went well.");
  co_await dlg(co, E, "You look like someone I couldn't get a meeting with. Hold still, there's a tag.");
  // The tag left in here comes back three times: as the name of a dance move, in Addison's call of
  // "tag in" before the stage, and at the curb in outro_prim_0004_8, where she snaps it off. That
  // last moment works only if the tag has stayed on until then.
  co_await dlg(co, U, "Leave the tag. If the video flops, this goes back in the morning.");
  co_await dlg(co, A, "I'll tuck it in, but I want you to know it hurts me.");
  // Two more projects are needed on top of the video. The count stays consistent later: the
  // premiere is hailed as project number one, and the final talk with Chris still has two to go.
  co_await dlg(co, E, "Now, business. You need two more projects, and that room will be packed with producers.");
  co_await dlg(co, U, "Agreed. Producers before anything. No dancing until I've shaken ten hands.");
  co_await dlg(co, E, "And remember things about them. Names, hobbies. It's the cheapest gift there is.");
  co_await dlg(co, A, "Yes, absolutely, producers first, you two do that. But it's still a party, right? With music?");
  co_await dlg(co, E, "I'm told there will be some, between the conversations.");
  co_await dlg(co, U, "It's still a party. We made something, Addison. We're going to celebrate.");
  co_await dlg(co, A, "Good! I haven't been to an industry party in ages, and I think I'm ready.");

  co_await showQuestComplete(co);

  co_await dlg(co, U, "One problem. Just the three of us will look like we came about the plumbing.");
  co_await dlg(co, E, "You want to arrive with more people than you need? They grow up so fast.");
  co_await dlg(co, U, "We need an Entourage. Two more at least, who can walk slowly in a line.");
  // The question is left open in the dialogue, and no menu follows it. intro_prim_0004_4 then
  // starts with the group already gathered at the curb.
  co_await dlg(co, A, "Ooh, everyone's going to want to come. So who are you bringing?");
}

// ETHAN's last line here sets up the question at the club door.
Task intro_prim_0004_4(Context& co) {
  co_await evt(co, "At dusk, your group gathers at the curb, dressed to the teeth and counting out bus fare.", "");
  co_await evt(co, "A white stretch limousine slides up. It goes on sliding up for quite some time.", "");
  co_await dlg(co, Q2, "Is that for us? The back end's still at the library!");
  co_await dlg(co, Q3, "There's a fireplace in here! There's a little hallway!");
  co_await dlg(co, Q2, "I'm going to sit in every seat. Don't let us arrive until I'm done.");
  co_await dlg(co, U, "Ethan, Addison, how did you get this? We paid our stuntman in balloons.");
  co_await dlg(co, E, "I made some calls. Let's just say the limousine community owes me.");
  co_await dlg(co, A, "Lisa sent it! There's a card. 'Thank you for my video. Is this enough car?'");
  co_await dlg(co, E, "I gave her the address. It was a tense negotiation.");
  co_await dlg(co, E, "And Diego's on the door, from Dissolve. Ask how his writing's going. He notices who doesn't.");
  co_await dlg(co, U, "Then everybody in! Driver, to the party, if you can hear me from there!");
}

// Stops at the club door for one question and then moves inside. Both answers end with the whole
// group being let in, which the desert party after the quest completion takes for granted, so a
// new branch would also have to get them through the door.
Task outro_prim_0004_4(Context& co) {
  co_await evt(co, "The limo pulls up at a club called Heatstroke. The line wraps around the block.", "");
  co_await dlg(co, U, "All these people came for our video? I need to lie down by the fireplace.");
  co_await dlg(co, Q3, "A photographer took my picture! He deleted it, but he took it!");
  co_await dlg(co, Q2, "We're walking right past the line! So that's what the front looks like!");
  co_await evt(co, "A familiar pair of folded arms fills the doorway. There's a pencil behind the bouncer's ear.", "");
  co_await dlg(co, D, "{YOU}. I remember you. I remember everyone. It is the burden of the writer.");
  co_await dlg(co, U, "Diego! I've been meaning to ask. How's it going with your...");

  // The prompt repeats the unfinished line just before it, and the options finish the sentence.
  // Options are split by the bar character and the result counts from zero, so "...novel?" is 0
  // and "...screenplay?" is 1. Reordering the options without changing the test below would reward
  // the wrong answer.
  const int writing = co_await showTextMenu(co, "How's it going with your...", "...novel?|...screenplay?", false, 3);
  if (writing == 1) {
    // The reward arguments come after the animation, so a line that pays coins has to name an
    // animation too, here ANIMATION_DEFAULT. The right answer pays 20 coins; the other branch pays
    // nothing but still gives the correct word.
    co_await dlgA(co, D, "You remembered. In the new ~Bite Court~, the shark takes the stand. I wept, and I wrote it.", ANIMATION_DEFAULT, REWARD_COINS, 20);
    co_await evt(co, "He bows your whole group through, holding back a senator to do it.", "");
  } else {
    // Reached for any result other than 1. The answer is not stored, so the slip costs the coins
    // and some dignity here and changes nothing later in the scene.
    co_await dlg(co, D, "The word you want is screenplay. A shark cannot be cross-examined in prose.");
    co_await dlg(co, U, "Right! Of course. The one about the shark who's a... doctor.");
    co_await dlgA(co, D, "He is the ~defendant~. If you ask about a man's work, get the details right.", ANIMATION_ANGRY);
    co_await dlg(co, U, "I'm sorry, Diego. I hope he's acquitted.");
    co_await evt(co, "Diego lifts the rope about three feet. You and your Entourage slink in under it.", "");
  }

  co_await showQuestComplete(co);

  co_await evt(co, "For ~Dry Land~, the club has become a desert. A live camel is admiring a sand sculpture of Lisa.", "");
  co_await dlg(co, Q3, "It's mostly legs. After all that time in a tail, I'd show them off too.");
  co_await dlg(co, Q2, "Every cactus has its own little leather jacket! Somebody had to put those ~on~!");
  co_await dlg(co, Q3, "I asked for water, and the waiter said it's not that kind of party.");
  co_await dlg(co, U, "Okay, ten hands to shake. Which ones are the producers?");
  // The half hour promised here is the time that passes during outro_prim_0004_5 and the premiere.
  // It is quoted again when the producer has been kept warm "for half an hour", so the two texts
  // should change together.
  co_await dlg(co, E, "The ones sitting down. Give me half an hour to talk you up. You'll hardly recognize yourself.");
  co_await dlg(co, A, "No agent! Come on, {YOU}, let's have some fun before you get important.");
}

Task outro_prim_0004_5(Context& co) {
  co_await dlgA(co, A, "There's a dance floor under all this! I can feel it through my heels!", ANIMATION_DANCE);
  co_await dlgA(co, U, "I promised Ethan no dancing yet. This is just how I walk on sand.", ANIMATION_DANCE);
  co_await dlgA(co, A, "Then walk with your arms more! Do the Seam Ripper! Elbow, elbow, yank!", ANIMATION_DANCE);
  co_await dlgA(co, U, "Did you just make that up?", ANIMATION_DANCE);
  co_await dlgA(co, A, "Yes, and look, those two are already doing it! Your turn, make one!", ANIMATION_DANCE);
  co_await dlgA(co, U, "This one's called There's a Tag in My Back and I Can't Reach It.", ANIMATION_DANCE);
  // First hint of Addison's past with these parties. The direct question that follows gets a dodge
  // instead of an answer, and the truth comes only in outro_prim_0004_8. Explaining more here
  // would spoil that scene.
  co_await dlgA(co, A, "It's so raw! Oh, I missed these parties. I thought I'd never want one again.", ANIMATION_DANCE);
  co_await dlg(co, U, "Why'd you stop?");
  co_await dlgA(co, A, "Can't hear you, great song! Spin me!", ANIMATION_DANCE);
  co_await evt(co, "The spin carries you into an oasis, where a champagne waterfall pours from the ceiling.", "");
  co_await dlg(co, A, "Oh, that's where they put all the liquid! And they just give you a ladle!");
  co_await dlg(co, U, "Tempting. Then again, champagne got me on probation, and I think I smell cake.");

  // A choice of flavor with no wrong answer: neither branch pays coins or stores anything, and
  // both meet again at the quest completion. Result 0 is the champagne; anything else leads to the
  // dessert table.
  const int treat = co_await showTextMenu(co, "What'll it be?", "Champagne!|Find dessert!", false, 3);
  if (treat == 0) {
    co_await evt(co, "You check in every direction for Bianca, then fill two glasses.", "");
    co_await dlg(co, A, "To Lisa! May she never sit anywhere she doesn't want to!");
    co_await dlgA(co, U, "To Lisa! Huh. So that's what champagne's like when nobody's wearing it.", ANIMATION_HAPPY);
    co_await dlg(co, A, "A whole glass, and nobody's filed anything. You've come so far.");
  } else {
    co_await evt(co, "Your nose decides. You leave the ladle and lead Addison around a dune.", "");
    co_await evt(co, "There stands a dessert table twelve feet long, piled with spun-sugar tumbleweeds.", "");
    co_await dlgA(co, U, "It's a dessert desert. Whoever thought of that earned every cent.", ANIMATION_HAPPY);
    // The dive into the waterfall belongs to the dessert branch only. In the champagne branch the
    // two have just drunk from it, so lines shared by both branches must not mention the dive.
    co_await evt(co, "Behind you, a figure drops from the lighting rig and cannonballs into the champagne waterfall.", "");
    co_await dlgA(co, CR, "HEY, WATERFALL! YOU'RE MY FAVORITE LAKE EVER! YOU TICKLE!", ANIMATION_HAPPY);
    co_await dlgA(co, A, "He's got his shoes on, and people are still ~ladling~. Oh, {YOU}, good call on the champagne.", ANIMATION_SURPRISED);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "The music cuts out. A spotlight climbs to find Lisa high above the floor, standing up on a swing.", "");
  co_await dlg(co, "LISA", "Welcome to the ~Dry Land~ party! They told me to sit on this thing, so I didn't!");
  co_await dlg(co, "LISA", "Some of you think I've lost my mind. Watch my new video, and you can be sure!");
  co_await evt(co, "The swing sinks to the stage. Lisa hops off and shades her eyes at the crowd.", "");
  co_await dlg(co, "LISA", "But I'm not showing it without the person who made it happen. {YOU}! Get up here!");
  co_await dlg(co, U, "Up there? Where they'll know who to blame?");
  co_await evt(co, "The spotlight swings across five hundred heads and pins you to the sand.", "");
  // The promise to be here all night is quoted back at Addison in intro_prim_0004_8 after she
  // leaves early, so it has to stay outside the branches above, where every player hears it.
  co_await dlg(co, A, "Go, go! Chin up, tag in! If you get scared, look for me. I'll be here all night.");
}

// Carries the story from the call to the stage up to the moment before the screen lights up. The
// video itself is described only in outro_prim_0004_6, so the wait for the quest falls between the
// curtain and the film.
Task intro_prim_0004_6(Context& co) {
  co_await evt(co, "You climb onstage. Lisa hoists your hand like you've won a boxing match.", "");
  co_await dlg(co, "LISA", "This is {YOU}, who walked past my mother and four lawyers to ask what I wanted!");

  // Picks the one introduction that matches the player's character type: acting, costumes or
  // directing. There is no final else, so a type outside these three gets no such line and the
  // scene goes straight on to the premiere announcement, which has to read well either way.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlg(co, "LISA", "And then co-starred in the video! You'll want to watch {YOU}. Don't, it's my party.");
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlg(co, "LISA", "And then made the costumes! Out of ~cloth~! Did you people know clothes start out flat?");
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlg(co, "LISA", "And then directed the video, and didn't even tell me to do it again but cuter!");
  }

  co_await dlg(co, "LISA", "So here it is, the world premiere of ~Done Sitting Pretty~! Somebody do the thing!");
  co_await evt(co, "Behind you, a curtain rumbles open on a gigantic screen. Lisa covers her microphone.", "");
  co_await dlg(co, "LISA", "I changed my mind. If they hated the mermaid, that was just a tail. This one's ~me~.");
  co_await dlg(co, U, "That's why it's good. Squeeze my hand all you want, it's only four minutes.");
  // The times are plain text. Collecting opens after 80 minutes and the bonus ends at 120, which
  // leaves a window of 40 minutes. This function does not set either limit, so changing the
  // quest's timing means editing this sentence as well.
  co_await evt(co, "The premiere comes with a special ~bonus reward~! Collect this quest once it's ready, in 1 hour and 20 minutes, and before 2 hours are up.", "");
}

Task outro_prim_0004_6(Context& co) {
  // Read once, before the first suspension, and used twice: for the end of the video and for
  // Holly's verdict. Keeping one constant means the two can't contradict each other, even if the
  // property were to change while the scene plays. A value of 0 means the script was not followed
  // and Chris got his cameo.
  const bool chrisHasCameo = getGameProperty("prim_0003_video_8", "sticktoscript") == 0;

  co_await evt(co, "The lights go down. On screen, a giant Lisa sits folded up at a tiny table.", "");
  co_await dlg(co, "LISA", "Here it comes. Here it comes. I can't look. Tell me if I do it.");
  co_await evt(co, "She does it. The table goes up, the drums come down, and the front row ducks the gravy.", "");
  co_await dlg(co, "LISA", "'You saved me a seat, and you saved me a smile! Well, keep them, I'm going to stand for a while!'");
  co_await evt(co, "The last chorus hits. Crash hurtles out of the house and hangs against the sky, legs still running.", "");
  co_await dlgA(co, CR, "WHOA, THE TIDE WENT OOOOUT!", ANIMATION_SURPRISED);

  if (chrisHasCameo) {
    // The groceries matter later: Holly's complaint about a movie star and oranges refers to this
    // shot. The other ending has neither, and her reply there thanks the player for shooting every
    // word as written.
    co_await evt(co, "Splash. Then dawn, and a floor full of passed-out guests. In walks Chris Winters with his groceries.", "");
    co_await dlgA(co, C, "'I said you could water the ~plants~!'", ANIMATION_SURPRISED);
  } else {
    co_await evt(co, "Splash. Then dawn. The camera drifts over passed-out guests to Lisa, asleep, and fades to black.", "");
  }

  co_await dlg(co, U, "Why is it so quiet? Did they like it? Lisa, my hand's turning purple.");
  co_await evt(co, "You can hear the sand settle. Then the applause hits so hard that the sculpture loses an ear.", "");
  co_await dlg(co, "LISA", "They like it! They like ~me~! That man just flipped his table, and he's from my bank!");
  // Settles the vow of ten handshakes from outro_prim_0004_3, which is why nobody mentions it
  // again when the player is led to the producer.
  co_await evt(co, "The crowd closes in. You've shaken your ten hands before you're off the steps.", "");
  co_await evt(co, "Someone taps your shoulder. Holly is standing behind a cactus, with a finger to her lips.", "");
  co_await dlg(co, H, "I'm not here. The lock on the kitchen door was an insult, and I came to say so.");
  co_await dlg(co, U, "Understood. If you had been here, what would you have thought?");

  if (chrisHasCameo) {
    co_await dlg(co, H, "That I don't remember writing a movie star. Or oranges. I went back and checked.");
    co_await dlgA(co, H, "Writers are sensitive about changes, {YOU}. We put you in something, and you die on page two.", ANIMATION_ANGRY);
  } else {
    co_await dlg(co, H, "That you had Chris Winters right there, and you shot what I wrote. Every word. Thank you.");
  }

  co_await dlg(co, U, "I hope we can work together again in the future.");
  co_await dlg(co, H, "As opposed to the past? Cut the last three words. I'll be in touch.");
  co_await evt(co, "A waiter passes between you. When he's gone, so are Holly and most of his shrimp.", "");
  co_await dlg(co, A, "Project number one! I screamed so hard I popped a seam, and my seams do ~not~ pop!");

  co_await showQuestComplete(co);

  co_await evt(co, "Ethan waves from a booth, where a deeply tanned producer is putting with a breadstick.", "");
  // Brian appears here with only dots for text. His first real words come in outro_prim_0004_7,
  // after the briefing, so the player can't learn his name from this scene.
  co_await dlg(co, BR, "...");
  co_await dlg(co, U, "Looks like Ethan landed a big one. Come on, you should meet him too. Addison?");
  co_await evt(co, "Addison has stopped walking. All the color has gone out of her face.", "");
  co_await dlg(co, A, "I didn't know he'd be here.");
  co_await dlg(co, A, "You go. I need some air. Or a drink. Excuse me.");
  co_await evt(co, "She heads for the far bar, keeping a dune between herself and the booth.", "");
  co_await dlg(co, U, "Addison? What's wrong? You were so happy a second ago...");
  co_await dlg(co, E, "There you are! I've kept a producer warm for half an hour, and he's cooling.");
  co_await dlg(co, E, "Whatever it is, it'll keep, and he won't. Walk and glow.");
}

// Runs three quiz questions in a row, then branches on the Aria flag. Right answers pay 20 coins
// each, so a perfect run earns 60. Wrong answers only change the replies: the promise of a part
// and Brian's exit happen on every path, and the lines after the quest completion depend on both.
Task outro_prim_0004_7(Context& co) {
  // ETHAN's briefing holds the answers to all three of BRIAN's questions.
  co_await dlg(co, E, "Quick briefing. His name is Brian ~Gantry~. Executive producer. He expects you to know that already.");
  // The surname has now been said twice, once in the line before and once here. The excuse after a
  // wrong answer says the player was told the name twice, so dropping either mention makes that
  // line untrue.
  co_await dlg(co, E, "His studio is ~Long Iron Pictures~. Gantry, Long Iron. And I told him you love ~golf~.");
  co_await dlgA(co, U, "Golf? I've played once, and there was a windmill!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "He only talks in golf. If you don't understand something, that's what it is.");
  co_await evt(co, "The producer doesn't get up. He has one pale hand, where the glove goes.", "");
  co_await dlg(co, E, "Brian, meet the mind behind that video. My client and my discovery, {YOU}.");
  co_await dlg(co, BR, "So you're the hotshot. Your agent's been selling you since before the ice melted.");
  co_await dlg(co, BR, "Sit. I assume I don't need to introduce myself.");
  co_await dlg(co, U, "Of course not. It's a pleasure to meet you, Mr...");

  // Counting from zero, Gentry is 0, Pantry 1, Gantry 2 and Gantler 3, so the test for 2 accepts
  // only the right name. The other three share one branch, which gives the correct name before
  // going on.
  const int surname = co_await showTextMenu(co, "It's a pleasure, Mr...", "Gentry|Pantry|Gantry|Gantler", false, 3);
  if (surname == 2) {
    co_await dlgA(co, BR, "Right down the fairway. I paid a lot to get that name on buildings. Call me Brian.", ANIMATION_DEFAULT, REWARD_COINS, 20);
  } else {
    co_await dlg(co, BR, "Gantry. It's on a hospital wing.");
    co_await dlg(co, BR, "You told me this one was sharp, Dresner. I notice you didn't mention manners.");
    co_await dlgA(co, E, "{YOU} has been standing next to a speaker. And was told the name ~twice~.", ANIMATION_ANGRY);
    co_await dlg(co, BR, "Take a mulligan, kid. Call me Brian. Think you can carry that?");
    co_await dlg(co, U, "Brian. Yes. I'll keep it somewhere safe.");
  }

  co_await dlg(co, BR, "Fine video. I don't care for music, but I saw five hundred wallets stand up.");
  co_await dlg(co, E, "And {YOU} made it in three days, with a napkin and one bush. Imagine a budget.");
  co_await dlg(co, BR, "I'd rather imagine it without one. That's the part I liked.");
  co_await dlg(co, U, "I'd love to hear about your next project. What's coming up at...");

  // Three outcomes instead of two. Long Iron Pictures is 2 and pays coins, the underwear joke is 3
  // and gets its own angry reply, and 0 and 1 fall through to a plain correction.
  const int studio = co_await showTextMenu(co, "What's coming up at...", "Cast Iron Pictures|Long Lion Pictures|Long Iron Pictures|Long Underwear Pictures", false, 3);
  if (studio == 2) {
    co_await dlgA(co, BR, "Somebody walked the course first. I named it for the club I was holding when I fired my partner.", ANIMATION_DEFAULT, REWARD_COINS, 20);
  } else if (studio == 3) {
    co_await dlgA(co, BR, "Leave the comedy to professionals, kid. I own a roomful.", ANIMATION_ANGRY);
  } else {
    co_await dlg(co, BR, "Long Iron. Long Iron Pictures. It comes up before the movie, in gold, with trumpets.");
  }

  co_await dlg(co, BR, "Next up is ~Escrow~. A tidal wave hits a gated community. Two hundred million dollars.");
  co_await evt(co, "You lean forward. Brian notices, and takes his time selecting an almond.", "");
  co_await dlg(co, BR, "Don't get excited. It's out of your league. You've made one putt.");
  co_await dlgA(co, U, "Oh. Sure. I was only leaning.", ANIMATION_SAD);
  // The offer sits outside the quiz branches, so it is made however badly the player answers. The
  // later boast about a real part in a real movie relies on that.
  co_await dlg(co, BR, "But I buy talent early, while it's cheap. When a small part opens up, it's yours.");
  co_await dlg(co, U, "Really? Thank you! I'll take small. Small is a huge step up.");
  // Doubles as the clue for the next question, since Brian speaks only in golf terms. The dogleg
  // is also picked up by the wrong answer below and by the recap after he leaves, so keep the word
  // if this line is rewritten.
  co_await dlg(co, BR, "We'll talk it over on the back nine sometime. I birdied the dogleg Sunday, out of the bunker.");
  co_await dlg(co, U, "Well, you know me. I can never get enough...");

  // Golf is listed first this time, so the right answer is 0, whereas in the two questions before
  // it was 2. Each test is tied to the order of its own menu and can't be copied from one to the
  // next.
  const int sport = co_await showTextMenu(co, "I can never get enough...", "...golf!|...tennis!|...hunting!|...bowling!", false, 3);
  if (sport == 0) {
    co_await dlgA(co, BR, "Good. It's the only game where you can own the field. We tee off at five-thirty.", ANIMATION_DEFAULT, REWARD_COINS, 20);
    co_await dlg(co, U, "In the morning? Perfect! I'm usually up by then anyway, thinking about golf!");
  } else {
    co_await dlg(co, BR, "Golf. I'm talking about golf. What did you think I did to the dog's leg?");
    co_await dlg(co, U, "Golf, yes! I try not to say the word at parties. I get too worked up.");
    co_await dlg(co, E, "It's true. We had to leave a wedding.");
    co_await dlg(co, BR, "Hm. Well, I never mind playing someone I can beat.");
  }

  co_await dlg(co, BR, "Anybody can swing, kid. What counts is who you know. Hold on. Who's that?");

  // Chooses between two full versions of the ending. With the flag at TRUE, the player already
  // knows Aria from the yacht and can introduce her; with any other value they are strangers. The
  // flag is only read here.
  if (getGameProperty("ARIA_ADDED", "ARIA_FLAG") == "TRUE") {
    co_await evt(co, "Brian is staring across the club, where Aria is offering the camel a sip of her cider.", "");
    co_await dlg(co, "ARIA", "...");
    co_await dlg(co, BR, "That's the Sheridan girl. Her family finances pictures out of the minibar money. They won't return my calls.");
    co_await dlgA(co, U, "Aria? Would you like me to introduce you?", ANIMATION_HAPPY);
    co_await dlgA(co, BR, "You? I joined two country clubs to get near those people!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "She's a good friend of mine. Watch your drink, she doesn't slow down. Aria!", ANIMATION_HAPPY);
    co_await evt(co, "Aria shrieks, runs straight over a dune and hugs you halfway out of the booth.", "");
    co_await dlgA(co, "ARIA", "{YOU}! It's the best video there has ever been! I cried on a stranger's tie!", ANIMATION_CHEER);
    co_await dlgA(co, E, "Aria, purely for my files, and nice and loud: what do you think of {YOU}?", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "Only that {YOU} is the most wonderful person alive! We met at my birthday, on my teeny yacht.", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "There were hundreds of people on that boat, and guess who I remember!", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "I told Dad I'd give back the yacht before I'd give back {YOU}. He wrote the name down!", ANIMATION_HAPPY);
    // Sets up the next joke: Aria hears "With a G" as his surname and calls him Mr. Withagee. The
    // two lines have to stay next to each other and keep this wording.
    co_await dlgA(co, BR, "Did he? Miss Sheridan, do give your parents my regards. Brian Gantry. With a G.", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "I will, Mr. Withagee! Oh, they're playing Lisa again! I have to go be in the middle!", ANIMATION_DANCE);
    co_await evt(co, "She twirls away. Brian turns back to you and, after some thought, slides the almonds over.", "");
    co_await dlgA(co, BR, "You had the Sheridans in your bag the whole time. I won't forget that, {YOU}.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I just like her. But I'm glad it cheered you up.", ANIMATION_HAPPY);
    // Brian has to leave in this branch as well as in the other, because the shared lines after
    // the quest completion start with him gone.
    co_await dlgA(co, BR, "'Just like her.' That's good, I'll use that. Now excuse me, my wife's been holding my coat since eight.", ANIMATION_HAPPY);
  } else {
    // Here she is described as a young woman in a tiara and not by name, because the player hasn't
    // met her. Brian supplies the name two lines later, which makes the player's question about
    // Lisa's Aria possible.
    co_await evt(co, "Brian is staring across the club, where a young woman in a tiara is offering the camel her cider.", "");
    co_await dlg(co, "ARIA", "...");
    co_await dlgA(co, BR, "Aria Sheridan! Her family finances pictures like I buy socks. I'd give a kidney to meet them.", ANIMATION_SURPRISED);
    co_await dlg(co, BR, "I don't suppose you two are close. No, you'd have led with it.");
    co_await dlg(co, BR, "Then I'm going to play through, kid. Somebody in this sand trap must know her.");
    co_await evt(co, "He's gone before you can answer. So are the almonds.", "");
    co_await dlg(co, U, "Ethan, is that Lisa's Aria? The one with the yacht?");
    co_await dlg(co, E, "The heiress herself. One hello from her, and he'd have offered to carry your clubs.");
    co_await dlgA(co, U, "And I missed her yacht party. All I had to do was get on a boat.", ANIMATION_SAD);
    co_await dlgA(co, E, "Cheer up. You got five minutes out of Brian Gantry on talent alone. That's unheard of.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "With Brian gone, Ethan slides down in the booth and lets his smile off duty.", "");
  co_await dlg(co, E, "So, your first producer. How'd it go? I blacked out around the dogleg.");
  co_await dlgA(co, U, "He promised me a part! A real one, in a real movie! Wait until I tell...", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Addison. Oh, no. She saw him and went white, and I just left her.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "That's what was wrong? And I told you it would keep. Which bar? I don't see her.");
  co_await evt(co, "You do. She's slipping out a side door with her coat over her arm.", "");
  co_await dlg(co, U, "Stay here. If anybody important wants me, they can want me tomorrow.");
  co_await evt(co, "You race after her, through the dancers, over the last dune and out into the night.", "");
}

// Ends on Addison's half answer and leaves the rest for outro_prim_0004_8, which opens with her
// confession. The two read as one conversation, so a change to the last line here needs a look at
// the first line there.
Task intro_prim_0004_8(Context& co) {
  co_await evt(co, "The side street is cold and empty. Addison is at the curb, hailing a cab.", "");
  co_await dlg(co, U, "Addison, wait! You said you'd be there all night. What happened?");
  co_await dlgA(co, A, "Nothing. Go back in. It's your party.", ANIMATION_SAD);
  co_await dlg(co, U, "Your coat's inside out. You'd never allow that. Is it Brian? Do you know him?");
  co_await dlgA(co, A, "I used to. Did he offer you a part? He does that.", ANIMATION_SAD);
}

// Moves from Addison's confession to Chris on the curb, and asks one question about her in
// between. She tells only part of her story, and the closing teaser asks what she is hiding, so
// the missing part must stay untold here.
Task outro_prim_0004_8(Context& co) {
  co_await dlgA(co, A, "I didn't come to Velmora for fashion. I let you think so. I came to be a movie star.", ANIMATION_SAD);
  co_await dlg(co, U, "You ~act~? You've never said a word.");
  co_await dlg(co, A, "I was good, too. I got a role in one of Brian's films. I knew everybody's lines.");
  co_await dlgA(co, A, "And then I didn't have the role anymore.", ANIMATION_SAD);
  co_await dlg(co, U, "Why? What did he do?");
  co_await dlgA(co, A, "I thought I could be in a room with him by now. This dress looked like someone who could.", ANIMATION_SAD);
  co_await dlg(co, U, "If I'd known, I would never have sat down with him.");
  co_await dlgA(co, A, "There's more, {YOU}, but not tonight. I don't want you looking at me differently.", ANIMATION_SAD);
  co_await evt(co, "A cab pulls over. She turns back, reaches behind your collar and snaps off the price tag.", "");
  co_await dlgA(co, A, "You're keeping it. You were a hit.", ANIMATION_SAD);
  co_await evt(co, "The cab pulls away. You're still slumped on the curb when Chris sits down beside you.", "");
  co_await dlg(co, C, "There's five hundred people in there looking for you. I figured I'd check where I always hide.");
  co_await dlg(co, U, "Addison went home. She was hurting, and I was pretending to like golf.");
  co_await dlg(co, C, "And then you ran out on your big night. You went over that dune like a deer.");
  co_await dlg(co, U, "It didn't help. I couldn't think of one right thing to say.");
  co_await dlg(co, C, "She'll remember who came outside. Folks hardly ever remember what got said.");
  co_await dlg(co, C, "You really care about her, don't you?");

  // Result 0 is friendship and anything else is the romantic answer. The choice shapes only the
  // reply that follows: it pays no coins and is not saved, so later lines can't assume either
  // feeling.
  const int feeling = co_await showTextMenu(co, "What is Addison to you?", "She's a good friend.|She's someone special.");
  if (feeling == 0) {
    co_await dlg(co, C, "Then hang on to her. I've got thousands of numbers, and about three who'd sit on a curb.");
  } else {
    co_await dlgA(co, C, "Oh! Special like... oh. I had no idea. Does she know?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "No. Maybe? I don't... I'm not sure ~I~ knew, until you asked.");
  }

  // Set after both answers have rejoined, so the choice above can't affect it, and before the
  // quest completion, so the value is in place when that step starts. It writes a fixed "4" as
  // text and doesn't add to an older count, so playing the scene again leaves the same value.
  setGameProperty("FAME_TRACKER", "NUM_FAME", "4");
  co_await showQuestComplete(co);

  co_await dlg(co, U, "Chris, can I make it here? If this town did that to Addison, what'll it do to me?");
  co_await dlg(co, C, "You know my first part? I was a mattress. I stood outside the store and waved.");
  co_await dlg(co, U, "You were not.");
  co_await dlg(co, C, "Queen size. I'd come out from Missouri with eighty dollars, and I lived in my truck.");
  co_await dlg(co, C, "Nights, I slept in the costume. I told my mom I had a supporting role.");
  co_await dlg(co, U, "What kept you from turning the truck around?");
  co_await dlg(co, C, "A fellow at the taco stand who asked how it was going. Just one. You've got a whole napkin.");
  co_await dlg(co, U, "And two more projects to go. All right. Help me up, mattress.");
  co_await dlg(co, C, "You'll make it, {YOU}. I'd bet the farm, and I've actually got one.");
  co_await evt(co, "What is Addison hiding? And what does your benefactor want in return? Keep playing the main quest to find out!", "");
}

}  // namespace

// The one function here that can be called from outside. The scenes sit in an unnamed namespace
// and nothing in the file calls them directly, so they are reached through the list registered
// below. A new scene has to be added to that list, or it will never play.
void load() {
  registerScenes({
      QAN_SCENE(outro_prim_0004_1),
      QAN_SCENE(outro_prim_0004_2),
      QAN_SCENE(outro_prim_0004_3),
      QAN_SCENE(intro_prim_0004_4),
      QAN_SCENE(outro_prim_0004_4),
      QAN_SCENE(outro_prim_0004_5),
      QAN_SCENE(intro_prim_0004_6),
      QAN_SCENE(outro_prim_0004_6),
      QAN_SCENE(outro_prim_0004_7),
      QAN_SCENE(intro_prim_0004_8),
      QAN_SCENE(outro_prim_0004_8),
  });
  // YOU is the one placeholder in curly braces that the texts of this chapter use. If a line
  // brings in another, its name belongs in this list too.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0004_debut
