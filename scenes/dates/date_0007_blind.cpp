// A first date with VICTORIA, which ends the moment she is bored: a blindfolded dessert, a night swim, a run through
// town in underwear, and one last chance to make her laugh.

#include "scenes/common.h"

namespace scenes::date_0007_blind {
namespace {

using namespace qan;

// Plays the scene that opens the date. The lines are awaited one after another, so statement order
// is playback order, which holds for the other scenes here too. The context comes in by reference
// and the coroutine keeps only that reference across its suspensions, so whoever starts a scene
// must keep the context alive until the scene has run to its end.
Task preview_date_0007_1(Context& co) {
  co_await evt(co, "A mansion in the hills, a harpist, and two hundred guests quietly discussing their knees.", "");
  co_await dlgA(co, A, "Everyone's in beige. I set my purse down on an ottoman, {YOU}, and it said 'excuse me.'", ANIMATION_SAD);
  co_await dlgA(co, E, "The pitch was 'a party at Victoria's,' as in Victoria the supermodel. 'Her father' and 'pension fund' were in the fine print.", ANIMATION_SAD);
  co_await dlg(co, U, "So the supermodel isn't even here? Come on. If we go now, we can still have a bad time somewhere closer.");
  co_await evt(co, "You turn toward the door. Across all that beige, a woman in a red dress is looking straight at you.", "");
  co_await dlgA(co, "VICTORIA", "...", ANIMATION_HAPPY);
  co_await evt(co, "Victoria holds your eye well past the point of manners. Then she strolls out onto the balcony.", "");
  co_await evt(co, "She leaves the door open behind her.", "");

  // The menu text is one string with a vertical bar between options, and the result counts them
  // from zero: following Victoria gives 0, going home gives 1. Reordering the labels without
  // changing the test below would swap the two endings, and a bar typed inside a label would split
  // it into two options.
  const int invitation = co_await showTextMenu(co, "Ethan is holding out your coat.", "Follow Victoria.|Go home with your friends.");
  if (invitation == 0) {
    co_await dlgA(co, U, "Did that just happen? You two go on without me. I suddenly need some air.", ANIMATION_SURPRISED);
    co_await dlgA(co, A, "~That~ air? {YOU}, that air has been on eighty magazine covers!", ANIMATION_SURPRISED);
    co_await dlg(co, E, "Walk, Addison. Never crowd a client who's been called in to read.");
    co_await evt(co, "Outside, Victoria is leaning on the rail with her back to the best view in the county.", "");
    co_await dlgA(co, "VICTORIA", "You were leaving. It's the only good idea anyone's had here, so I wanted a closer look.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I have several a year. I'm nobody you'd have heard of.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "I know. You're the one name on the list that doesn't own a marina.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Shouldn't you be inside? It's your father's party.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "I've been to it before. He gives the same one every year and has the guests reupholstered.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Then what would you rather be doing? I'm guessing anything with fewer knees.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "If I could think of it, I'd have done it. That's where you come in.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "Keep me amused for one whole night, {YOU}. An astronaut once got as far as the salad.", ANIMATION_HAPPY);
    // Reached only by following Victoria. The refusal branch ends without this call, so saying no
    // plays its closing narration but doesn't mark the requirement as finished. Moving the call
    // below the if/else would make both answers count.
    markQuestScriptRequirementFinished();
  } else {
    co_await evt(co, "You take your coat and leave with your friends. From the driveway, you can still see a speck of red on the balcony.", "");
  }
}

// Sets the terms that later scenes lean on: the watch, the minutes Victoria can add, and her right
// to end the date when bored. These are facts of the story only. No variable here counts the time,
// so the figures in the dialogue have to be kept consistent by hand.
Task outro_date_0007_blind_1(Context& co) {
  co_await evt(co, "Victoria turns her wrist to show you a very small, very serious gold watch.", "");
  co_await dlgA(co, "VICTORIA", "My terms. You start with ten minutes. Interest me, and I add more.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Ten minutes? I've spent longer choosing a cereal. What happens when they run out?");
  co_await dlgA(co, "VICTORIA", "The instant I'm bored, the date is over. Mid-sentence, if need be. I'm in charge of the watch and the night.", ANIMATION_HAPPY);

  // The answer changes just the next few lines. It isn't stored anywhere that outlives this
  // coroutine, so a later scene can't tell whether the deal was accepted or challenged, and its
  // lines have to suit both.
  const int terms = co_await showTextMenu(co, "The second hand is already moving.", "It's a deal.|Who says you're in charge?");
  if (terms == 0) {
    co_await dlgA(co, U, "Wind it well. It's going to be up late.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "VICTORIA", "Well... everyone. It's never gone to a vote.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "And look how bored you are. Keep the watch. I'm running the night.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "A coup. On my own balcony. Oh, I do like that.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, "VICTORIA", "I'm ready when you are, {YOU}. I've been ready since about March.", ANIMATION_HAPPY);

  // Splits the scene in two. What comes before settles the agreement on the balcony; what comes
  // after is the escape from the party. The second part still belongs to this coroutine, so it
  // plays once this call has been awaited, not as a scene of its own.
  co_await showQuestComplete(co);

  // Graham and his gravel have to be mentioned before the car leaves, because the spray over the
  // front steps and the remark about giving him something to talk about both depend on it.
  co_await evt(co, "A voice booms from indoors. 'Victoria? Come and meet Graham! He's in gravel!'", "");
  co_await dlg(co, "VICTORIA", "My father. How fast can you walk without appearing to flee?");
  co_await evt(co, "She seizes your hand and smuggles you through the party, behind the harp and down the kitchen stairs.", "");
  co_await evt(co, "Lights flicker on across a garage. At the far end crouches a silver sports car, about knee high.", "");
  co_await dlgA(co, U, "Is that yours? It looks like it's speeding ~now~.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "Catch. You're driving. I always know where I'm going, and it spoils the trip.", ANIMATION_HAPPY);
  co_await evt(co, "You breathe on the pedal. The estate shoots backward, spraying the front steps with gravel.", "");
  co_await dlgA(co, U, "That'll give Graham something to talk about.", ANIMATION_HAPPY);
  // The first addition to the opening ten minutes, making twenty-five. Victoria later grants an
  // hour at the restaurant door and half an hour after dessert, which brings the total to 115.
  co_await dlgA(co, "VICTORIA", "Have another quarter of an hour. Now, where are you taking me?", ANIMATION_HAPPY);
  co_await dlg(co, U, "That depends on whether a certain person remembers owing me a favor.");
  co_await evt(co, "At the first red light, you put your phone on speaker and pray.", "");
}

// Picks up the phone call begun at the red light that closes the previous scene. The favor spent
// here is the one hinted at there, and it is the only one available: the drive after dinner starts
// from the fact that it has been used up.
Task outro_date_0007_blind_2(Context& co) {
  co_await dlgA(co, U, "Marisol! Still doing pastry at Blink? Remember who carried your couch up five floors? Table for two.", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "Blink is booked for seven months. My agent wept at them, and they offered her a lunch next spring.");
  co_await evt(co, "Pans clatter. Somebody named Marisol sighs and says twenty minutes, and that this covers the couch.", "");
  co_await dlgA(co, "VICTORIA", "I'm impressed. All these years I've been famous, when I could have been lifting furniture.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It was a sleeper sofa. We should get a booth.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The road unwinds out of the hills. Victoria slips off her heels and lets one hand ride the wind.", "");
  co_await dlg(co, U, "Your face goes by me on a bus every day, and it never stops to chat. Tell me about you.");
  co_await dlgA(co, "VICTORIA", "One question. Ask for my beauty secrets and I'll get out while we're moving.", ANIMATION_HAPPY);

  // Three options give 0, 1 and 2. The first two are tested by number and the crocodile takes the
  // final else, so a fourth option added at the end would play the crocodile answer until it had a
  // test of its own.
  const int question = co_await showTextMenu(co, "What do you ask her?", "How did you get your start?|What's a moment you'd rather forget?|If you were an animal, which one?");
  if (question == 0) {
    // The nickname Sweet Pea is born and used up inside this branch. Later scenes avoid it, since
    // someone who asked one of the other two questions would never have heard where it came from.
    co_await dlg(co, "VICTORIA", "A commercial for frozen vegetables. I was the third pea. I rolled out of a pod and looked thrilled.");
    co_await dlgA(co, U, "That was ~you~? You carried that pod, Sweet Pea.", ANIMATION_HAPPY);
    co_await dlg(co, "VICTORIA", "I have lawyers on four continents.");
    co_await dlgA(co, U, "And I'm sure they're all very proud of you, Sweet Pea.", ANIMATION_HAPPY);
  } else if (question == 1) {
    // The closing pun needs three things set up in order: Finland, the accidental race, and a
    // finish so close that pictures had to be checked. Cut one of them and "photo Finnish" no
    // longer makes sense.
    co_await dlg(co, "VICTORIA", "A bridal shoot in Finland. They posed me on a dogsled, and the photographer shouted 'Go!'");
    co_await dlg(co, U, "I'm guessing he meant 'Go, look radiant.'");
    co_await dlg(co, "VICTORIA", "The dogs felt otherwise. Twelve miles, in a veil. We merged with a race.");
    co_await dlg(co, U, "Please tell me you at least won.");
    co_await dlg(co, "VICTORIA", "Second, by a nose. They had to check the pictures.");
    co_await dlgA(co, U, "So it was a photo Finnish.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "VICTORIA", "A crocodile.", ANIMATION_HAPPY);
    co_await dlg(co, U, "I had my money on some sort of swan.");
    co_await dlgA(co, "VICTORIA", "It lies very still in the sun, showing its teeth, and ends up in fashion. Also, it bites.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "If that's a warning, it isn't working. I'm already up to my knees in the river.", ANIMATION_HAPPY);
  }

  // All three answers meet again here. Her jumping shoulders and the pothole excuse sit outside
  // the branches on purpose of continuity, because the scene at the gate brings the pothole up
  // whichever question was asked. She gets no further than a smile, which keeps her later claim
  // that she never laughed true.
  co_await evt(co, "Her shoulders give one small jump. She presses her lips together, and all that gets out is a smile.", "");
  co_await dlgA(co, U, "You were about to laugh.", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "That was a pothole.");
  co_await dlg(co, U, "Come to think of it, I've never seen you laugh. Not even in the yogurt ads. What does it take?");
  co_await dlgA(co, "VICTORIA", "If I told you, you might do it.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Give me a hint. Puns? People falling over? I'm willing to fall over.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "No hints, {YOU}. And you've just driven past the restaurant.", ANIMATION_HAPPY);
  co_await evt(co, "One lap of the block later, you pull up at a black door with a closed eye painted on it.", "");
  co_await evt(co, "The host bows. 'Marisol's friends. You have never seen a meal like ours. One of you never will.'", "");
  co_await dlgA(co, "VICTORIA", "How sinister. Take an hour.", ANIMATION_HAPPY);
}

// Explains the restaurant's custom before any choice is offered, so that the menu in the following
// scene needs no explanation. The shrimp seen at the other table returns there as a joke in the
// branch where you wear the blindfold.
Task intro_date_0007_blind_3(Context& co) {
  co_await evt(co, "At every candlelit table, one diner wears a blindfold and waits, mouth open. The other has the only fork.", "");
  co_await dlgA(co, "VICTORIA", "So one of us is at the other's mercy. Look, that woman's making her husband hunt for a shrimp.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I swear I didn't know. All Marisol talks about is the ovens.");
  co_await dlgA(co, "VICTORIA", "Don't spoil it by being innocent. You'll decide who wears the thing, {YOU}. I'll draw conclusions.", ANIMATION_HAPPY);
}

// Runs as a shared opening, a choice of who is blindfolded, two long separate dessert sequences
// and a shared ending. The two sequences never mix, so a dish or remark from one can't be
// mentioned in the shared ending or in later scenes.
Task outro_date_0007_blind_3(Context& co) {
  co_await evt(co, "The waiter brings a blindfold on a silver dish and begins reciting seventeen courses.", "");
  co_await dlg(co, "VICTORIA", "Seventeen. I've had engagements that were over sooner.");
  co_await dlgA(co, U, "Skip the first sixteen, please. We'll have all of the desserts.", ANIMATION_HAPPY);
  // Her relief at the cotton is the first clue to the silk allergy she confesses in the sea. It
  // comes before the menu so that it is seen whoever ends up wearing the blindfold.
  co_await evt(co, "A cart arrives, crowded with little domes. Victoria rubs the blindfold between two fingers and seems relieved it's cotton.", "");
  co_await dlgA(co, "VICTORIA", "Well, {YOU}? Which of us goes into the dark?", ANIMATION_HAPPY);

  // The result is held while two shared lines play, and is tested only after them. It is a local
  // of the coroutine, so it keeps its value through those suspensions.
  const int blindfolded = co_await showTextMenu(co, "Who wears the blindfold?", "I will.|You will.");

  co_await dlgA(co, "VICTORIA", "Really! Oh, that's ~very~ revealing.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "It was two words. What can it possibly have revealed?");

  // A 0 means you wear the blindfold and Victoria feeds you; the else reverses the roles. Each
  // branch opens by finishing the shared remark about what the answer revealed, so its first line
  // has to follow straight on from that exchange.
  if (blindfolded == 0) {
    co_await dlgA(co, "VICTORIA", "That you're daring, and you trust me. On no evidence at all.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You trusted me with the car.", ANIMATION_HAPPY);
    co_await evt(co, "She steps behind your chair. The room goes black, and her fingers take their time over the knot.", "");
    co_await dlgA(co, "VICTORIA", "Open.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Mm. Chocolate. That's lovely, that's... getting warmer. Victoria, why is it getting ~warmer~?");
    co_await dlgA(co, "VICTORIA", "The card has three little chilies on it. Here, this one's cold.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Lemon ice. Bless you. And now it's exploding. There's a tiny war in my teeth.");
    co_await dlgA(co, "VICTORIA", "You make the most marvelous faces. Everyone I know has just the one.", ANIMATION_HAPPY);
    co_await evt(co, "Next comes something like a cloud that's been near a campfire. Then a long pause, and her perfume, much closer.", "");
    co_await dlg(co, U, "Victoria? It's gone quiet. If you've left me for that shrimp, I'll understand.");
    co_await dlgA(co, "VICTORIA", "I'm looking at you. I so seldom get to be the one who does that.", ANIMATION_HAPPY);
    co_await evt(co, "A thumb brushes sugar from the corner of your mouth. The last bite is a plain slice of peach.", "");
    co_await dlgA(co, U, "That's my favorite. I don't know what Marisol did to it, but my pulse has gone funny.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "VICTORIA", "That you like to be in charge. First my car, and now my eyesight.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You wanted surprises. You keep seeing them coming.", ANIMATION_HAPPY);
    co_await evt(co, "She lifts her hair, and you tie the knot. Her hand goes hunting across the tablecloth.", "");
    co_await dlgA(co, "VICTORIA", "Oh. It's actually dark. I'd assumed there would be a gap.", ANIMATION_SURPRISED);
    // The only moment in the dinner where her composure slips, hence the sad animation between
    // happy and surprised ones. The offer to take the blindfold off has to come right after it,
    // before the feeding starts, so that she goes on by her own choice.
    co_await dlgA(co, "VICTORIA", "I can't tell who's looking at me, {YOU}. I always know. I'm not sure what to do with my face.", ANIMATION_SAD);
    co_await dlg(co, U, "Half the room's blindfolded and the rest are aiming. It's only me. Say the word and it comes off.");
    co_await evt(co, "The hand finds your wrist and settles there. She opens her mouth, and you deliver a small golden bubble.", "");
    co_await dlgA(co, "VICTORIA", "It burst! Is that passion fruit? And ~pepper~? Who allowed this?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Try this one. It's smoking a little, but I think it's supposed to.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "Burnt honey. Oh, that's wicked. Again. A bigger spoon, if they have one.", ANIMATION_HAPPY);
    co_await evt(co, "Five domes later, the most photographed nose on earth has meringue on it.", "");
    co_await dlgA(co, "VICTORIA", "I haven't guessed one of them right. It's heaven.", ANIMATION_HAPPY);
  }

  // Worded without saying whose blindfold comes off, so it fits both branches. The same care is
  // needed for anything added from here to the end of the scene.
  co_await dlgA(co, "VICTORIA", "Blindfold off. Do you know, I wasn't bored for a second? And I kept checking.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'll take that in minutes, please.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "Half an hour. Raise your espresso. To not seeing it coming.", ANIMATION_HAPPY);
  // Refers to the astronaut who got as far as the salad, mentioned on the balcony just before the
  // requirement is marked as finished. It works because that line lies on the only path that
  // continues the date.
  co_await dlgA(co, U, "And to outlasting the astronaut.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "After you. I don't like to boast, but I think that's the best date I've ever thrown together.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "A charming start. I can't wait to see what you've been building up to.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That was the ~start~? I mean, obviously. Wait until you see the middle.", ANIMATION_SURPRISED);
}

// Bridges dinner and beach by taking away the plan: the one favor is spent, and the same mattress
// store goes by for the third time. The smell of salt on the last line leads into the drive west
// that opens the next scene.
Task intro_date_0007_blind_4(Context& co) {
  co_await evt(co, "You drive with great purpose and no destination. You had one favor to call in, and you've just eaten it.", "");
  co_await dlg(co, U, "So! How do you feel about... miniature... no. Forget I spoke.");
  co_await dlgA(co, "VICTORIA", "That's the third time we've passed that mattress store. Is this the end, {YOU}? I'd grown fond of you.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I'm building suspense.");
  // With 115 minutes granted in all, four remaining puts this moment 111 minutes into the date. If
  // one of the earlier grants changes, this figure may need another look.
  co_await dlg(co, "VICTORIA", "You have four minutes of it left. I can feel a yawn putting its coat on.");
  co_await dlgA(co, U, "Wait. Do you smell salt? Hold on to something. I've had an idea all along!", ANIMATION_HAPPY);
}

// Carries most of the props that the remaining scenes depend on. The car key goes into a pocket,
// the watch onto a belt, and the purse stays in the locked car, so a single theft of the clothes
// leaves the couple with nothing but their shoes.
Task outro_date_0007_blind_4(Context& co) {
  co_await evt(co, "You drive west until the road gives up. Beyond the dunes lies the whole ocean, with the moon spilled across it.", "");
  co_await dlgA(co, U, "Night swim. No reservation, and I hear there's plenty of room.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "Oh, ~yes~. I've worked on every beach there is, and they never let me get my hair wet.", ANIMATION_HAPPY);

  // Comes as soon as the swim is agreed, well before the swim itself. The undressing, the secret,
  // the theft and the run all play after it, so this scene's longest part lies behind the
  // completion call.
  co_await showQuestComplete(co);

  co_await evt(co, "You lock the car, pocket the key and follow her footprints down to the water's edge.", "");
  // The watch has to leave her wrist here. It is then carried off with the dress, seen glinting on
  // the power line, missed when she consults a bare wrist at the gate, and finally left where it
  // hangs in the ending with the kiss.
  co_await dlg(co, "VICTORIA", "The watch isn't waterproof. I'll buckle it to my belt, and you're on the honor system.");
  co_await dlg(co, U, "I did overlook one thing. We don't have swimsuits.");
  co_await dlgA(co, "VICTORIA", "{YOU}. Think what I do for a living.", ANIMATION_HAPPY);
  co_await evt(co, "One zipper, and the red dress drops to the sand. Underneath is midnight-blue lace you last saw on a billboard.", "");
  co_await dlgA(co, "VICTORIA", "From my own line. I drew it myself, and I'm always glad of feedback. Well?", ANIMATION_HAPPY);

  // Unlike the other menus in these scenes, this one passes two further arguments and can end
  // without an answer. Its result therefore can't be treated as a plain choice between 0 and 1.
  const int reaction = co_await showTextMenu(co, "Say something!", "Gape.|Keep your cool.", false, 3);
  // Tests for the second option instead of the first, so that everything else lands in the
  // speechless branch. Gaping gives 0 and goes there, and so does silence. Testing for 0 and
  // leaving coolness to the else would turn a missed answer into a confident one.
  if (reaction == 1) {
    co_await dlgA(co, U, "It's beautiful work, but I keep getting distracted by the designer.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "A whole sentence, with eye contact. The billboard alone once put a bus in a fountain. I like you unshaken.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'll shake in the water, where you can't prove anything.", ANIMATION_HAPPY);
  } else {  // Also when the time runs out.
    co_await dlgA(co, U, "...", ANIMATION_SURPRISED);
    co_await dlgA(co, "VICTORIA", "{YOU}? The tide is coming in over your feet.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I... it's... hm.", ANIMATION_SURPRISED);
    co_await dlgA(co, "VICTORIA", "Thank you. It's the best review we've had. I may put it on the box.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You strip to your underwear, pile your clothes on hers and charge. The cold knocks a yelp out of you both.", "");
  co_await evt(co, "Past the breakers, the sea goes smooth. She surfaces beside you, hair flat as a seal's, and you drift.", "");
  co_await dlg(co, U, "Tell me a secret. One the magazines never got.");
  // Points back to the single question allowed during the drive. It says nothing about which one
  // was asked, because that choice ended with its own scene.
  co_await dlgA(co, "VICTORIA", "You had your question in the car.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "These are international waters. Nearly.", ANIMATION_HAPPY);
  // The fact that both endings hang on. It explains the cotton blindfold, gives the gown's cotton
  // velvet its meaning in the store, and supplies the answer that the joke at the gate is built
  // around, so it must stay outside any branch.
  co_await dlg(co, "VICTORIA", "Very well. If it gets out, I'll know who to drown. I'm allergic to silk.");
  co_await dlg(co, U, "~Silk~? You're the face of silk! You're lying on an acre of it at the airport!");
  co_await dlg(co, "VICTORIA", "Hives from neck to knee. You know my famous smolder? The narrowed eyes, the parted lips?");
  co_await dlg(co, U, "Everyone knows it. I've tried it in a mirror. I look like I've lost my keys.");
  co_await dlgA(co, "VICTORIA", "That's me wanting to scratch.", ANIMATION_HAPPY);
  co_await dlg(co, U, "All those years? Why didn't you ever say anything?");
  co_await dlg(co, "VICTORIA", "I was new, and there were fifty girls in the hall who didn't itch. Then it was what I was known for.");
  co_await dlg(co, "VICTORIA", "It's why I started the line. Everything I make looks terribly grand and is secretly soft inside.");
  co_await dlgA(co, U, "So it takes after you.", ANIMATION_HAPPY);
  co_await evt(co, "She has no answer ready. Under the water, her fingers slide between yours. Then somebody on shore whoops.", "");
  // Her calm remark about a dress on a bicycle comes before the narration that explains it, so the
  // theft is understood a beat late. Swapping the two lines would give the joke away.
  co_await dlg(co, "VICTORIA", "How odd. There's a dress just like mine going up the beach on a bicycle.");
  co_await evt(co, "Three teenagers are pedaling off with everything you were wearing. You thrash for land.", "");
  co_await dlgA(co, U, "Hey! HEY! Oh, no. Victoria, the car key's in my pocket.", ANIMATION_SAD);
  co_await evt(co, "By the time you reach the road, they're gone. Your clothes are still here, swinging from a power line.", "");
  co_await dlg(co, "VICTORIA", "It hangs well, even there. And that little glint would be my watch.");
  co_await dlgA(co, U, "I'm so sorry. I've stranded a supermodel in her underwear. There's probably a special jail.", ANIMATION_SAD);
  co_await dlg(co, "VICTORIA", "My purse is locked in the car. What have they left us?");
  // Makes the rest of the night possible. The money in the right shoe pays at the store, and the
  // phone in the left one takes the picture in one of the farewells. Both would otherwise have
  // gone with the clothes.
  co_await dlgA(co, U, "Shoes. Wait, my ~shoes~! Phone in the left one, emergency money in the right!", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "You've been walking on cash all evening? Even my father only sits on his.", ANIMATION_HAPPY);
  co_await dlg(co, U, "There's a clothing store that's open late. The bad news is it's eight blocks, and they're the popular ones.");
  co_await dlgA(co, "VICTORIA", "Long strides, no smiling, and look as if you're being paid. Go!", ANIMATION_HAPPY);
  co_await evt(co, "You sprint, dripping, past two sidewalk cafes and the entire line for a movie. Horns blare. A waiter salutes.", "");
  co_await dlg(co, U, "That man's looking from you to your billboard and back!");
  co_await dlgA(co, "VICTORIA", "Good evening! It also comes in plum!", ANIMATION_HAPPY);
  co_await evt(co, "Hand in hand, you skid around the last corner and tumble through the door of the store.", "");
}

// Sits between the run through town and the taxi ride. It contains the choice of clothes and marks
// its requirement as finished, but makes no completion call; that is left to the scene with the
// taxi.
Task inter_clothes(Context& co) {
  co_await evt(co, "The saleswoman inspects the two of you, then the puddle. 'We have a policy about shirts,' she says.", "");
  co_await dlgA(co, U, "We're big supporters of it. That's why we came.", ANIMATION_SAD);
  co_await dlgA(co, "VICTORIA", "We've been robbed, madam, and there is kelp somewhere I can't discuss.", ANIMATION_SAD);
  co_await evt(co, "You take off your shoe and show her the money. She thaws at once, and wheels out the clearance rack.", "");
  co_await dlgA(co, U, "Two mustard sweatsuits. They say 'Dunkleman Family Reunion.'", ANIMATION_SAD);
  co_await dlgA(co, "VICTORIA", "Canceled, I imagine, when they saw the sweatsuits.", ANIMATION_SAD);
  co_await evt(co, "'Or there's our evening wear.' She unveils an emerald velvet gown, and a sleek black outfit in just your size.", "");
  co_await dlgA(co, U, "Oh, those are gorgeous. And the price tag has a second page.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "It's your shoe, {YOU}. You're paying, so you choose. I can wear anything. It's been tested.", ANIMATION_HAPPY);

  // This choice goes through the premium menu, and the second label carries a [rings:10] prefix
  // that the first one lacks. The prefix is part of that option's own text and must move with it
  // if the labels are reordered. Counting is as in the other menus: 0 is the sweatsuits.
  const int outfits = co_await showPremiumTextMenu(co, "What do you buy?", "The mustard sweatsuits.|[rings:10]The evening wear.");
  if (outfits == 0) {
    co_await dlg(co, "VICTORIA", "Dunklemans it is. Hand me the one with more legs.");
    co_await evt(co, "Two curtains close, and two curtains open. You look like a pair of condiments.", "");
    // An invitation to laugh that she has to turn aside. Victoria may be charmed in either outfit,
    // but no line before the cows may have her laugh aloud, or her reason for refusing a second
    // date would be false.
    co_await dlg(co, U, "Go ahead and laugh. It might be my best shot all night.");
    co_await dlgA(co, "VICTORIA", "It's fuzzy inside. And the waist simply ~agrees~ with you. Have people had these all along?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You've made it look expensive. That's really annoying.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "And you look like a rainy Sunday with the phone off. I've always wanted one of those.", ANIMATION_HAPPY);
    co_await evt(co, "She pulls up your hood and ties the strings in a bow, much more slowly than the job requires.", "");
  } else {
    // The remark about cotton shows that the secret from the swim was remembered. The branch then
    // turns the beach scene around: there she asked for feedback on what she wore, and here you
    // use the same words about your own outfit.
    co_await dlgA(co, "VICTORIA", "The whole shoe, on me? And it's ~cotton~ velvet. I saw you check the label.", ANIMATION_HAPPY);
    co_await evt(co, "She steps out of the fitting room in a long pour of emerald, wet hair swept back. The saleswoman forgives the puddle.", "");
    co_await dlgA(co, U, "You walked in here wearing seaweed. How is that legal?", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "This is me in a gown that doesn't itch. You're the first to see it. Now you.", ANIMATION_HAPPY);
    co_await evt(co, "The black outfit fits as though it's been waiting for you. When you open the curtain, Victoria is slow to speak.", "");
    co_await dlgA(co, U, "Well? I'm always glad of feedback.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "I've stood beside the most beautiful people alive, {YOU}, and thought about lunch. Turn around again.", ANIMATION_HAPPY);
    co_await evt(co, "She leans in and bites the price tag off your collar. It takes her longer than it should.", "");
  }

  // Placed after the branches join, so either outfit finishes the requirement. This differs from
  // the first scene, where the call sits inside one branch because the other answer refuses the
  // date.
  markQuestScriptRequirementFinished();
}

// Says nothing about what the two are wearing, since the outfit chosen in the store isn't passed
// on. A line about mustard or velvet would be wrong for half of the possible choices.
Task outro_date_0007_blind_5(Context& co) {
  co_await evt(co, "The saleswoman calls you a taxi with one hand and reaches for a mop with the other.", "");
  co_await dlgA(co, U, "Thank you. Sorry about the floor. And the money being damp.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "The small crab by the register is also ours. Do be kind to him.", ANIMATION_HAPPY);

  // Closes the store part while the couple are still at the counter. The taxi ride that follows is
  // the quiet lead-in to the gate, and also accounts for the car left locked at the beach.
  co_await showQuestComplete(co);

  co_await evt(co, "In the back of the taxi, her head tips onto your shoulder. She smells of salt and burnt sugar.", "");
  co_await dlg(co, "VICTORIA", "Up to the hills, driver. It's time I went home.");
  co_await dlg(co, U, "What about your car? It's all alone at the beach.");
  co_await dlgA(co, "VICTORIA", "It can wait until morning. I'll send someone with a spare key and a long pole.", ANIMATION_HAPPY);
  co_await evt(co, "She watches the streetlights go by. The higher you climb, the quieter she gets.", "");
}

// Turns a successful night into a problem: Victoria was kept amused, yet the rule about laughing
// now stands in the way. The scene stops on the plea for one more minute, and the next one begins
// as that shout ends, so the two have to play back to back.
Task intro_date_0007_blind_6(Context& co) {
  co_await evt(co, "The taxi stops at her family's gate. The party is over, and someone is loading the harp into a van.", "");
  co_await dlgA(co, "VICTORIA", "You did it, {YOU}. A whole night. I'd like very much to have another.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Great! Why did that sound like a eulogy?");
  // This verdict relies on every path so far. The smile in the car, the desserts, the swim and
  // both outfits stop short of a laugh, and any new line in those scenes has to do the same.
  co_await dlg(co, "VICTORIA", "Because you never made me laugh. No laugh, no second date. It's my one real rule.");
  co_await dlg(co, U, "That wasn't in the terms! What about the pothole?");
  co_await dlg(co, "VICTORIA", "A near miss. I once made an exception for a near miss, and spent two years smiling politely.");
  co_await dlg(co, "VICTORIA", "I'm sorry. I've never hated the rule before. Good night.");
  co_await evt(co, "She starts up the drive. For a woman who walks for a living, she is making terrible time.", "");
  co_await evt(co, "At the first lamp, she looks back. At the second, she looks back again.", "");
  co_await evt(co, "You have nothing left but a joke from second grade. You throw open the taxi door and run.", "");
  co_await dlg(co, U, "Victoria! Wait! I want one more minute!");
}

// Delivers the joke, the laugh and the farewell. The order is strict: the riddle needs the allergy
// told in the sea, the laugh answers the riddle, and only a laugh lifts the rule that would have
// ended things here.
Task outro_date_0007_blind_6(Context& co) {
  co_await evt(co, "She has turned around before you finish shouting. She consults her bare wrist.", "");
  co_await dlg(co, "VICTORIA", "One minute. Please be good.");
  co_await dlg(co, U, "What are you allergic to?");
  co_await dlg(co, "VICTORIA", "Silk. Do keep your voice down.");
  co_await dlg(co, U, "Say it five times, fast.");
  // The repetition sets the trap. After saying "silk" five times, she is asked what cows drink and
  // gives the rhyming "milk", when the answer is water. The count matches the five times asked for
  // in the line before, so the two must be changed together.
  co_await dlg(co, "VICTORIA", "Silk, silk, silk, silk, silk. I'm getting a rash.");
  co_await dlg(co, U, "What do cows drink?");
  co_await dlgA(co, "VICTORIA", "Milk. Honestly, {YOU}, if that's all you--", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Water. Cows drink water.", ANIMATION_HAPPY);
  co_await dlg(co, "VICTORIA", "They... I speak five languages. I ~own~ cows.");
  // The jump of the shoulders repeats the one in the car, but this time the sound escapes. It is
  // her first laugh in any of the scenes, which is why it is described at such length.
  co_await evt(co, "Her shoulders jump. She clamps a hand over her mouth, but it comes out through her nose. HONK.", "");
  co_await evt(co, "It sounds like a tugboat in distress. She folds in half and does it again. All down the hill, dogs wake up.", "");
  co_await dlgA(co, U, "~That's~ what you've been hiding?", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "It's hideous. There's a clause about it in my perfume contract. HONK. Oh, don't look at me.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I can't stop. I saw you in moonlight and lace tonight, and this is the part I'll lie awake over.", ANIMATION_HAPPY);
  co_await dlgA(co, "VICTORIA", "Then there's something wrong with you. Did you run all this way just to embarrass me?", ANIMATION_HAPPY);

  // The answer is used twice, once for the farewell itself and once for what follows the
  // completion call. Both tests read the same value, so a new farewell needs a branch in each
  // place.
  const int farewell = co_await showTextMenu(co, "What else did you come for?", "A kiss.|A picture of us to keep.");
  if (farewell == 0) {
    co_await dlgA(co, "VICTORIA", "Oh. Well, in that case, you have ten sec--", ANIMATION_SURPRISED);
    co_await evt(co, "You draw her in, and she meets you more than halfway. The kiss runs a long way over ten seconds.", "");
  } else {
    co_await dlgA(co, U, "Just the two of us, right now. By morning I'll think I dreamed you.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "With no lighting, and my mascara in the Pacific? Yes. Quickly, before I compose myself.", ANIMATION_HAPPY);
    co_await evt(co, "Cheek to cheek, you hold up the phone and whisper 'moo.' It catches her mid-honk, blurry and perfectly happy.", "");
    co_await dlgA(co, U, "Nobody sees this but us. Good night, Victoria.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "It's the worst ever taken of me. I want it framed by our second date. Good night, {YOU}.", ANIMATION_HAPPY);
  }

  // Stands between the two tests so that it is written once and plays after either farewell. The
  // second date is promised on both paths, but the picture path does so before this call and the
  // kiss path only after it.
  co_await showQuestComplete(co);

  // Continues the farewell chosen above. "More of those" refers to the kiss and would mean nothing
  // after the picture, while the last faint honk suits the picture path, where the phone had just
  // caught her in the middle of one.
  if (farewell == 0) {
    co_await evt(co, "When you finally part, she keeps hold of your sleeve. Down at the gate, the meter is still running.", "");
    co_await dlgA(co, "VICTORIA", "I'll want more of those. Bring a supply to our second date.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "So there is one. How many minutes do I start with?", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "Who can say? My watch is on a power line, and I think I'll leave it there.", ANIMATION_HAPPY);
    co_await dlgA(co, "VICTORIA", "But I wouldn't make plans for afterward, {YOU}. Or for breakfast.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "She takes the rest of the drive at her usual speed. At the front door she turns and waves with her whole arm.", "");
    co_await dlgA(co, "VICTORIA", "I've stopped timing you, by the way! Somewhere around the ocean!", ANIMATION_HAPPY);
    co_await evt(co, "The taxi turns back toward campus. Behind you, from an upstairs window, comes one last, faint honk.", "");
  }
}

}  // namespace

// The way in from outside. The scene functions have internal linkage because of the unnamed
// namespace, so other source files can't call them by name and reach them only through what is
// registered here.
void load() {
  // Each scene has its own entry, and a new one must be added here as well as written above, or
  // this function won't register it. The entries follow the order of the story, with the store
  // between the swim and the taxi. The numbering skips some intros: only the third, fourth and
  // sixth parts have one.
  registerScenes({
      QAN_SCENE(preview_date_0007_1),
      QAN_SCENE(outro_date_0007_blind_1),
      QAN_SCENE(outro_date_0007_blind_2),
      QAN_SCENE(intro_date_0007_blind_3),
      QAN_SCENE(outro_date_0007_blind_3),
      QAN_SCENE(intro_date_0007_blind_4),
      QAN_SCENE(outro_date_0007_blind_4),
      QAN_SCENE(inter_clothes),
      QAN_SCENE(outro_date_0007_blind_5),
      QAN_SCENE(intro_date_0007_blind_6),
      QAN_SCENE(outro_date_0007_blind_6),
  });
  // Called after the whole list has been handed over, so all the scenes above are already
  // registered by the time it runs. Keep new registrations ahead of it.
  runOpt();
}

}  // namespace scenes::date_0007_blind
