// Chapter 10. HOLLY is fetched from her island and rewrites BIANCA as an android, whose one outburst is filmed in secret.

#include "scenes/common.h"

namespace scenes::prim_0010_steel {
namespace {

using namespace qan;

// Plays a fixed run of narration and dialogue, with no menu, one awaited call at a time, so the
// order of the statements is the order of play. The other scenes are built the same way; outros
// add a completion step partway through, and a few scenes add menus. The coroutine keeps the
// Context as a reference, not a copy, so the Context has to outlive the Task.
Task intro_prim_0010_steel_1(Context& co) {
  co_await evt(co, "Ethan collects Addison, who has packed three bags for the morning, and puts his foot down.", "");
  co_await dlg(co, U, "Bianca's due on set at ten, so we have until noon. How long is the ferry?");
  co_await dlg(co, E, "Most of a day, and it runs on alternate Sundays.");
  co_await evt(co, "The sign for the harbor rushes up, and rushes by.", "");
  co_await dlgA(co, A, "Ethan, that was the exit! You missed the ocean! It's enormous!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Boats are for people with no contacts.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "But I dressed for a boat. I'm in stripes. I have a tiny anchor on.", ANIMATION_SAD);
  co_await dlg(co, U, "The last time you drove me somewhere with that smile, I ended up paying for a house.");
  co_await dlgA(co, E, "And I've grown. This one has passed an inspection. I asked about every pedal by name.", ANIMATION_HAPPY);
  co_await evt(co, "He swings through the gate of a private airfield. On the tarmac, a helicopter is lazily turning its blades.", "");
  co_await dlgA(co, A, "Oh! I forgive you! The anchor can be ironic!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Okay, I'm impressed. How can we afford a helicopter ~and~ a pilot?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Stonecrown's paying for the helicopter. The pilot was very motivated. Get in before you look at him.");
  co_await evt(co, "You buckle up. The door locks. In the cockpit, a badly dented helmet turns around.", "");
  co_await dlgA(co, CR, "Hi, buddy! Good news, they only took away my ~ground~ license!", ANIMATION_HAPPY);
  // Picks up Ethan's answer about the ferry. If the timetable there stops being alternate Sundays,
  // this closing joke loses its referent.
  co_await dlgA(co, U, "Alternate Sundays, you said? I could wait for a Sunday.", ANIMATION_SAD);
}

// Covers two places in one coroutine: the flight up to the landing, then the temple after the
// completion step. The second half ends by sending the player off to pay for the retreat.
Task outro_prim_0010_steel_1(Context& co) {
  co_await evt(co, "The helicopter lifts off and swings out along the coast. Nobody in the back has exhaled yet.", "");
  co_await dlgA(co, CR, "This is your Crash speaking! On your left, the sky! On your right, the rest of it!", ANIMATION_HAPPY);
  co_await dlg(co, A, "This is actually very smooth. I might open one of my eyes.");
  co_await evt(co, "Ahead, an old stone bridge steps across the bay on five tall arches. The cockpit goes quiet.", "");
  co_await dlgA(co, CR, "Ohhh. Look at the middle one. It's exactly helicopter-shaped.", ANIMATION_LOVE);
  co_await dlgA(co, E, "It is not. Crash, that arch would fit a pigeon, and he'd have to breathe in.", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "We'd fit if we went sideways! I could do all five, like a shoelace!", ANIMATION_CHEER);
  co_await dlgA(co, A, "I closed it again! I closed the eye!", ANIMATION_SURPRISED);
  // The count is the passengers who boarded in the intro: the player, Ethan and Addison. Crash is
  // the one looking, so he isn't included. Another passenger would change this number.
  co_await evt(co, "The nose dips. Crash glances back to share the moment, and sees three gray faces and a knot of hands.", "");
  co_await dlgA(co, CR, "Oh. Those aren't roller coaster faces. Those are tank faces.", ANIMATION_SAD);
  co_await evt(co, "He eases back on the stick. The bridge slides by, five hundred feet below, completely unthreaded.", "");
  co_await dlgA(co, U, "You went ~over~ it.", ANIMATION_SURPRISED);
  co_await dlg(co, CR, "I'm trying a new thing. You know how you do something, and then you think? I switched them.");
  co_await dlg(co, E, "And how are you finding it?");
  co_await dlgA(co, CR, "Awful! It's like a little guy who shows you pictures of everybody crying!", ANIMATION_SAD);
  co_await dlgA(co, A, "That's him, sweetie. We've all got him. He's worst around three in the morning.", ANIMATION_SAD);
  // The name inside the braces has to be spelled like the one passed to checkEnvironment in load.
  // Both are plain strings, so the compiler won't catch a mismatch.
  co_await dlg(co, CR, "But {YOU} spent the last of the movie money getting me out of jail. I still owe for that. So, no arches.");
  co_await dlgA(co, U, "You don't owe me anything, Crash. But thank you. I know it was a really good bridge.", ANIMATION_HAPPY);
  co_await evt(co, "A green island rises out of the sea. Crash sets down on it so softly that a dandelion under the skid keeps its fluff.", "");
  co_await dlgA(co, CR, "Huh. So that's what it's like when there's no noise at the end.", ANIMATION_SURPRISED);
  co_await evt(co, "You climb out. Somewhere up the hill, a single bell rings once and thinks better of it.", "");
  co_await dlg(co, E, "Right. Everybody stay close, and let me handle the monks.");
  co_await dlgA(co, U, "The ~monks~?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Did I not say? It's only a few dozen monks.");

  // Awaited in the middle of the scene, so the coroutine carries on afterwards. Each outro here
  // reaches exactly one such call whatever the player picks, and the intros and inter_provoke have
  // none. A call moved into a menu branch would break that rule.
  co_await showQuestComplete(co);

  co_await evt(co, "The path ends at a wooden temple among the pines. Monks rake gravel. Writers lie here and there, face down.", "");
  co_await evt(co, "It's so quiet that you can hear someone, far away, deleting a comma.", "");
  co_await dlg(co, E, "The brothers haven't spoken in two centuries. It's the only way to live with authors.");
  co_await dlgA(co, A, "OH MY GOSH, THE ROBES! Is that hand-dyed? Look at that DRAPE! You all look so RESTED!", ANIMATION_CHEER);
  co_await evt(co, "Every rake stops. Thirty men who have given up anger turn and glare at her from memory.", "");
  co_await dlgA(co, A, "Sorry. It's a really nice orange.", ANIMATION_SAD);
  co_await dlg(co, E, "There's a sign on the gate. {YOU}, you're closest. How do we get in?");
  co_await evt(co, "You lean in to read it. Your ears are still full of helicopter.", "");
  // The sign is one sentence split over two lines: it breaks off at 'THEIR--' and is finished
  // after the narration. The capitals carry the shouting that the birds and the monk react to, so
  // the case of the text matters here.
  co_await dlgA(co, U, "IT SAYS, 'VISITORS MUST PAY FOR THE FULL RETREAT, AND BRING THEIR--'", ANIMATION_HAPPY);
  co_await evt(co, "A flock of birds leaves the island. One of the monks snaps his rake over his knee.", "");
  co_await dlgA(co, U, "'...indoor voice.'", ANIMATION_SAD);
  co_await dlgA(co, E, "You go pay for the retreat. I'll see what he wants for the rake.", ANIMATION_SAD);
}

// Runs from the garden to the film set, with one three-way menu in between. Each answer plays four
// lines of its own, and then all paths meet again, so the completion step is reached whatever the
// player says.
Task outro_prim_0010_steel_2(Context& co) {
  co_await evt(co, "A monk leads you to the Garden of Perfect Stillness. You could have found it by the shouting.", "");
  co_await dlgA(co, H, "He's a SHARK, Diego! He cannot 'pace the courtroom'! He cannot 'loosen his collar'!", ANIMATION_ANGRY);
  co_await dlgA(co, D, "If he stops pacing, he dies. It is the central metaphor of the screenplay.", ANIMATION_SAD);
  co_await dlgA(co, H, "Ten days I've had you as a critique partner. Go and rake something.", ANIMATION_ANGRY);
  co_await evt(co, "Diego gathers up ~Bite Court~ and withdraws with dignity. Holly turns around and sees you.", "");
  co_await dlgA(co, H, "No. I crossed an ocean. Part of one.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Hi, Holly. Did you find your voice?");
  // The three minutes and the egg timer are used again in the third menu branch, where the time
  // has run out. Without them that reply has nothing to point at.
  co_await dlgA(co, H, "It was this one all along. I'm furious. You have three minutes.", ANIMATION_ANGRY);
  co_await evt(co, "She produces an egg timer from her robe and bangs it down on a sacred rock.", "");
  co_await dlgA(co, U, "I had to give Bianca Stone the lead in my movie, and she's literally killing it.", ANIMATION_SAD);
  co_await dlgA(co, H, "That means she's good, and 'literally' means there's a body. Try again.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "She can't act, I can't fire her, and the film's ruined unless someone writes around her. Please help.", ANIMATION_SAD);
  co_await dlgA(co, H, "Better. But I don't patch other people's scripts. Why should I leave paradise for that?", ANIMATION_ANGRY);
  co_await dlg(co, U, "Because, Holly, you're...");

  // The answers sit in one string, parted by bars, and the result is a zero-based index in the
  // order written. Picking 'Meant for better things than Diego's shark.' gives 1 and takes the
  // second branch. Reordering the answers without the branches would pair them with the wrong
  // replies. Each answer also has to finish the player's broken-off 'you're...'.
  const int appeal = co_await showTextMenu(co, "Holly is...", "The only writer who might pull it off.|Meant for better things than Diego's shark.|Completely unable to say no to me.");
  if (appeal == 0) {
    // Holly quotes a word from the first answer, so that option must keep its 'might' for this
    // reply and the later one to make sense. The other branches lean on their answers too: the
    // second on the shark, the third on 'say no'.
    co_await dlgA(co, H, "'Might'?", ANIMATION_ANGRY);
    co_await dlg(co, U, "You're right, it probably can't be done. Forget I asked. No one would think less of you.");
    co_await dlgA(co, H, "That is a dare. It's a cheap, obvious dare, and I can see the price tag hanging off it.", ANIMATION_ANGRY);
    co_await dlgA(co, H, "'Might.' I could write a lead for a bag of gravel, and the gravel would get offers.", ANIMATION_ANGRY);
  } else if (appeal == 1) {
    co_await dlgA(co, H, "There's a love scene with the stenographer. She has to keep spraying him with a hose.", ANIMATION_SAD);
    co_await dlg(co, U, "You're the best writer I know, and you're hiding on a rock. Come and be needed. We miss you.");
    co_await dlgA(co, H, "You can't just say a sincere thing with no setup. I had nothing braced.", ANIMATION_SURPRISED);
    co_await dlgA(co, H, "I haven't written a word since I got here. It would be nice to be somebody's emergency.", ANIMATION_SAD);
  } else {
    // Reached for index 2, and for any value other than 0 or 1, since the chain ends in a plain
    // else. A fourth answer would land here until it had a branch of its own.
    co_await dlgA(co, H, "Excuse me? I said no when you walked in. It was my opening line.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "And that timer ran out a while ago. You've got your thumb on the bell.", ANIMATION_HAPPY);
    co_await dlgA(co, H, "That's a resting thumb.", ANIMATION_SURPRISED);
    co_await dlg(co, H, "Oh, fine. I have a weakness for unearned confidence. It's why I own a boat.");
  }

  // The three branches join here and the index isn't read again, so Holly's consent, her fee and
  // the completion step don't depend on which argument won her over.
  co_await dlg(co, H, "I'll write your movie.");
  co_await dlgA(co, U, "Thank you! What do you want this time? Another bench? A fountain?", ANIMATION_CHEER);
  co_await dlg(co, H, "Money. The plain kind. I've had ten days to contemplate the emptiness of possessions, and I'd like some.");

  co_await showQuestComplete(co);

  co_await dlgA(co, E, "Holly! Welcome back to show business. The monks have offered to carry your bags. They're running.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I'm so glad you're coming. Are you keeping the robe? Can I visit it?", ANIMATION_HAPPY);
  // Closes the time limit set in the first intro, where the player has until noon to get back to
  // the set.
  co_await evt(co, "Crash flies you all back to the mainland, signaling every turn. You reach the set with minutes to spare.", "");
  co_await dlg(co, H, "I can't operate until I've seen the patient. Give her something a child could play.");
  co_await dlg(co, U, "Scene thirty. A mutant traps Vesper in a dead end. All she has to do is be scared.");
  co_await dlg(co, H, "Fear. Good. Oysters can do fear. Where's the mutant?");
  co_await dlg(co, U, "At the moment, on a hanger.");
  co_await dlg(co, U, "I'll go find the actor who goes inside.");
}

// Plays the take that goes wrong and brings Holly to her idea without naming it. She gets as far
// as 'deranged'; the word 'robot' first comes up in the outro, which works the idea out step by
// step. Naming it here would leave that scene with nothing to reveal.
Task intro_prim_0010_steel_3(Context& co) {
  // The marker stands where a name goes, so the sentence has to read properly with any name put
  // in. The narration in this file uses no 'he' or 'she' for such a character, and new lines
  // should keep to that.
  co_await evt(co, "The cameras roll. {QUEST_CHAR_1_NAME} bursts out of a dumpster with three arms and backs Bianca against the bricks.", "");
  co_await dlgA(co, Q1, "GRRAAAGH! FRESH MEAT! I'LL PICK MY TEETH WITH YOUR OTHER TEETH!", ANIMATION_ANGRY);
  // The misplaced stops are part of the performance, and the last word is a stage direction read
  // aloud. Later lines depend on this: the list of symptoms in the outro, and Holly's remark after
  // the coffee accident that Bianca paused in all the right places. Correcting the punctuation
  // would remove what they describe.
  co_await dlg(co, B, "Oh, no. A mutant. I am so. Frightened, screams.");
  co_await evt(co, "She turns her head ninety degrees to find the camera. Nothing else about her moves. Holly lowers her pencil.", "");
  co_await dlgA(co, H, "I thought you were exaggerating. You were being ~kind~.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Could Vesper be in a coma? Lisa could push her across the city in a cart.", ANIMATION_SAD);
  co_await dlg(co, H, "She'd read 'lies still' aloud. A vow of silence? No, there'd still be the face.");
  co_await dlgA(co, U, "It's like someone described people to her over the phone.", ANIMATION_SAD);
  co_await dlgA(co, H, "Yes. It's exactly like... Oh. Oh, that's deranged.", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "I've had one idea. If it's bad, I'm going back to the shark.", ANIMATION_HAPPY);
}

// Gets from the symptoms to the rewrite by question and answer, then uses the part after the
// completion step to prepare the next scene. The hour Holly asks for is the hour that has gone by
// when the following intro opens.
Task outro_prim_0010_steel_3(Context& co) {
  co_await dlg(co, H, "Describe her performance. Don't be funny. Just the symptoms.");
  co_await dlg(co, U, "Stiff. Flat. Stops in the wrong places. Doesn't seem to know what the words are for.");
  co_await dlgA(co, H, "Now pretend she's doing it deliberately. What's she playing?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "A... robot. Holly, no. There aren't any robots in the book!", ANIMATION_SURPRISED);
  co_await dlg(co, H, "There's one. She's been hiding it since chapter one.");
  co_await dlg(co, H, "Vesper's a machine. She loves Tansy, and all she has to say it with is that voice.");
  co_await dlg(co, U, "So every time she gets a feeling wrong, it's because she's trying so hard to be human...");
  co_await dlgA(co, H, "And the worse she is, the more it hurts. We don't reshoot a frame.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I just got choked up about the Ashleys. Do it. Do it right now.", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await dlg(co, H, "I need an hour to write the reveal. Anyone who speaks to me gets killed off.");
  co_await dlg(co, U, "I'll have her made up in the meantime. Chrome, wires, a human face that peels away.");
  co_await dlg(co, H, "Her own makeup artist won't dare. Who've you got?");
  co_await dlgA(co, U, "I know a couple of people with steady hands and good running shoes.", ANIMATION_HAPPY);
  // This is the cover story that the makeup team acts on in the next intro, which explains the
  // cucumbers and the rivets passed off as Swiss.
  co_await dlg(co, H, "Have them tell her it's a facial.");
}

// Holds the news back for the last line: the shriek and the complaints come first, and the player
// explains once Bianca demands it. The rivets, the neck hatch and the red eye are all mentioned
// again in later scenes, so they can't be dropped here alone.
Task intro_prim_0010_steel_4(Context& co) {
  co_await evt(co, "An hour later, {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME} tiptoe out of Bianca's trailer, silver to the elbows.", "");
  co_await dlg(co, U, "How did it go?");
  co_await dlgA(co, Q1, "Beautifully. She had cucumbers on her eyes the whole time. We said the rivets were Swiss.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "I did the little hatch on her neck. It really opens! I'd like to be far away now.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Has she seen a mirror yet?");
  co_await dlg(co, Q1, "It's Bianca. I give it three, two...");
  co_await evt(co, "The shriek sets off a car alarm two streets over.", "");
  co_await evt(co, "Bianca flings open the door, gleaming like a new sink, with one eye blinking red.", "");
  co_await dlgA(co, B, "WHAT have you DONE to my FACE? I have a SEAM!", ANIMATION_ANGRY);
  // This speaker is a string literal, where others are named constants. A misspelled constant
  // stops the build, but a misspelled literal compiles, so check the spelling by hand for LANCE,
  // SHAE, JENNI, LISA and DEAN.
  co_await dlgA(co, "LANCE", "Whoa, babe, I can see myself in you! You've never looked better!", ANIMATION_LOVE);
  co_await dlg(co, "SHAE", "Clean edges. And now the outside matches.");
  co_await dlgA(co, B, "Somebody had better explain this before I count to Daddy!", ANIMATION_ANGRY);
  co_await dlg(co, U, "There's been a small rewrite. Same name, same screen time, same beautiful love story.");
  co_await dlgA(co, U, "You're an android.", ANIMATION_HAPPY);
}

// Goes through the persuasion, the take and the praise without a menu. After the completion step
// it turns one good scene into the next problem, a rewrite of the rest by morning, and the search
// for an errand runner leads into the coffee scene.
Task outro_prim_0010_steel_4(Context& co) {
  co_await dlgA(co, B, "I am not playing an appliance! I've been giving this part my whole soul!", ANIMATION_ANGRY);
  co_await dlgA(co, "JENNI", "She has, I've seen it. #AllOfIt #JusticeForBianca", ANIMATION_ANGRY);
  co_await dlg(co, U, "It comes with a monologue. In close-up. Nobody else is allowed to talk.");
  co_await dlg(co, B, "...How close?");
  co_await evt(co, "A rubber mask of Bianca's own face goes on over the chrome. No one can tell the difference. The cameras roll.", "");
  co_await dlgA(co, "LISA", "You never sleep, Vesper. You never shiver. What aren't you telling me?", ANIMATION_SAD);
  co_await dlg(co, B, "I have watched you. Be cold, Tansy. I have tried to. Learn how.");
  co_await dlg(co, B, "I practice my smile while. You are asleep. I know that it is not. Right yet.");
  co_await evt(co, "She smiles. It isn't right at all. Behind you, a grip lets out a sob.", "");
  co_await dlg(co, B, "I was made to look like. Someone you could love. This is what is. Underneath.");
  co_await evt(co, "She hooks a finger under her jaw and tears the mask away. Steel flashes in the light of the gas lamp.", "");
  co_await evt(co, "The take ends. The crew, who would happily have sold her for parts this morning, bursts into applause.", "");
  co_await dlgA(co, U, "That makeup! When the little hatch fell open, I got chills.", ANIMATION_CHEER);
  co_await dlgA(co, H, "It's superb. The jaw alone is doing the work of three actresses.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And she thinks she was playing it warm.", ANIMATION_HAPPY);
  co_await dlg(co, H, "She must never, ever improve.");

  co_await showQuestComplete(co);

  co_await evt(co, "As the crew packs up, you find Holly on an apple box, pulling pages out of the script like feathers.", "");
  co_await dlgA(co, U, "The robot works! We're saved! Why are you plucking my movie?", ANIMATION_SURPRISED);
  co_await dlg(co, H, "One scene works. In the others she eats a peach, gets a blister and swims. It all has to be rewritten by morning.");
  co_await dlg(co, U, "Ninety pages in one night? What can I do?");
  co_await dlg(co, H, "Sit there while I read things at you. If you make a face, I'll know.");
  co_await dlg(co, U, "I can be a wall with a face.");
  co_await dlg(co, H, "I'll also need someone to run errands. Good memory, low self-regard.");
  co_await dlg(co, U, "I'll ask around. I may only mention the memory.");
}

// Starts two threads that meet in the outro: the coffee that doesn't arrive, and a scene that
// needs a real emotion from Bianca. The accident with the first supplies the second.
Task intro_prim_0010_steel_5(Context& co) {
  co_await evt(co, "Midnight. The production office is ankle-deep in crumpled paper, and {QUEST_CHAR_1_NAME} has reported for duty.", "");
  co_await dlg(co, H, "Coffee. Triple ristretto. Half oat milk, half almond. A pump and a half of cardamom.");
  co_await dlg(co, Q1, "Slow down, I'm running out of hand. Is that everything?");
  // Used twice in the outro: the collision happens because the errand runner is watching the foam,
  // and the apology reports that the cinnamon was under it.
  co_await dlg(co, H, "Cinnamon UNDER the foam. If it's on top, I can see it, and then where's the suspense?");
  co_await dlgA(co, Q1, "Under the foam. Sure. Back in five! What could happen to a coffee?", ANIMATION_HAPPY);
  co_await evt(co, "{QUEST_CHAR_1_NAME} jogs off into the night, chanting. Holly lays her forehead on the keyboard.", "");
  co_await dlg(co, U, "You've typed two pages of the letter G. Are we stuck?");
  // The scene number comes back after Bianca's outburst and again when Holly lists the three lines
  // in inter_provoke, so a change has to be made in all three scenes.
  co_await dlgA(co, H, "Scene eighty. Vesper's cornered, something snaps, and she feels her first real emotion. It's the whole film.", ANIMATION_SAD);
  co_await dlg(co, U, "That sounds great. What's the problem?");
  co_await dlgA(co, H, "She has to stop sounding like a robot. For ten seconds, Bianca has to be a person.", ANIMATION_SAD);
  co_await dlgA(co, U, "Oh, no. Move over. I want some of the keyboard.", ANIMATION_SAD);
}

// Shows the outburst first and draws the plan from it afterwards. The completion step comes ahead
// of the menu, so the player's answer can't affect whether it is reached.
Task outro_prim_0010_steel_5(Context& co) {
  co_await evt(co, "Five minutes go by, and then an hour. There is no sign of {QUEST_CHAR_1_NAME}.", "");
  co_await dlgA(co, H, "I can feel my blood going back to being blood. Where is my coffee?", ANIMATION_ANGRY);
  co_await evt(co, "You go out to search, and follow a smell of cardamom to the trailers. From there you follow the screaming.", "");
  co_await evt(co, "Bianca, in a white silk robe, is dripping from collar to slippers. {QUEST_CHAR_1_NAME} is holding an empty cup.", "");
  co_await dlgA(co, B, "Do you know what this IS? Daddy sent it from Paris! He picked it out HIMSELF! His assistant SWORE!", ANIMATION_ANGRY);
  co_await dlgA(co, Q1, "I said I'm sorry! You came around the corner and I was watching the foam!", ANIMATION_SAD);
  co_await dlgA(co, B, "I had ONE thing he chose, and you RUINED it, you clumsy, useless little NOBODY!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "That's enough! {QUEST_CHAR_1_NAME} is up at one in the morning, for free, to make ~you~ look good!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Send me the cleaning bill. But call my friend that again, and you can peel your own face off tomorrow.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "What IS it with you people and BEVERAGES? I hate this movie! I hate ALL of you!", ANIMATION_ANGRY);
  co_await evt(co, "She storms off, squelching. Her voice cracked on the last word, and her eyes were wet.", "");
  co_await dlgA(co, Q1, "Thanks, {YOU}. Sorry, Holly. For what it's worth, the cinnamon was under.", ANIMATION_SAD);
  co_await evt(co, "Holly isn't listening. She's gazing after Bianca like a prospector at a creek.", "");
  // Depends on the contrast with Bianca's takes. Her shouts in this scene break where natural
  // speech would, unlike 'I am so. Frightened, screams.', and that difference is what Holly has
  // noticed.
  co_await dlgA(co, H, "Did you hear that? She paused in all the right places.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Well, sure. She meant it.");
  co_await dlgA(co, H, "Rage, with something broken at the bottom. That's my first emotion. That's scene eighty.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, H, "She can't act it, so we won't ask her to. Tomorrow you make her that angry again, and I'll hide a camera.");
  co_await dlgA(co, U, "You want me to walk up to the woman who controls our funding and ~poke~ her?", ANIMATION_SURPRISED);

  // Changes the tone and nothing more. Either answer plays two lines and the scene ends; the index
  // is a local that isn't passed on, so inter_provoke opens the same way after both.
  const int willingness = co_await showTextMenu(co, "Holly waits for your answer.", "I've been training since the day I met her!|I don't know. It seems like a bad idea.");
  if (willingness == 0) {
    co_await dlgA(co, H, "Good. So few people get to use their one gift in the service of art.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'm going to bed early. I want to be really fresh and irritating.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, H, "Addison gave up her part for this film. I gave up enlightenment, and just now a coffee.");
    co_await dlgA(co, H, "It's your turn to sacrifice something. Go and get screamed at.", ANIMATION_ANGRY);
  }
}

// How each of the three attempts of inter_provoke plays out.

Task tryForFirstLine(Context& co, bool worked) {
  // The caller has already turned the menu index into this flag. The helper plays the matching
  // exchange and hands back no result, so a miss doesn't end the scene. The flag is passed by
  // value and therefore lives in the coroutine's own frame.
  if (worked) {
    co_await evt(co, "You march straight at her with your arms flung wide and a terrible light in your eyes.", "");
    // Opens with an ellipsis because it carries on from the player's 'Oh, yeah? Well...' ahead of
    // the menu. The failing branch starts the same way, so a new lead-in has to suit both.
    co_await dlgA(co, U, "...I've been hauling mutant slime since dawn, and somebody is getting a HUG!", ANIMATION_ANGRY);
    co_await dlgA(co, B, "What are you doing? That's close enough. You're ~damp~!", ANIMATION_SURPRISED);
    // These are the words Holly asked for. They also stand in the refresher, in her cue, in the
    // menu prompt and in the playback in Dean's studio, so a new wording has to go into all of
    // them. The failing branch leaves them out and has Bianca say 'come closer' instead.
    co_await dlgA(co, B, "Stay away from me!", ANIMATION_ANGRY);
    co_await dlg(co, U, "Wow. Okay. Could you face a little more toward that bush?");
    co_await evt(co, "Behind Bianca's back, Holly raises one finger and checks it off in the air.", "");
  } else {
    co_await evt(co, "You heave a sigh and let your shoulders slump.", "");
    co_await dlgA(co, U, "...you've got a point. Look at me. I cut my own hair with the prop scissors.", ANIMATION_SAD);
    co_await dlgA(co, B, "Ha! I ~knew~ it! Oh, come closer, I want to see the back.", ANIMATION_HAPPY);
    co_await dlgA(co, B, "This is so nice. We should do this every morning.", ANIMATION_HAPPY);
    co_await dlgA(co, H, "'Come closer.' You got the exact opposite. I didn't know a line could be missed by that much.", ANIMATION_SAD);
    co_await dlgA(co, U, "I was lulling her.", ANIMATION_SAD);
  }
}

Task tryForSecondLine(Context& co, bool worked) {
  // Both exchanges answer Bianca's challenge to name one thing in common. A shared ambition
  // stings, because she denies wanting anything, and her denial builds up to the line. A shared
  // acquaintance costs her nothing, so she yawns and the line isn't spoken.
  if (worked) {
    co_await dlg(co, U, "We both want it so badly that it keeps us up at night.");
    co_await dlgA(co, B, "I don't ~want~ things. I have them.", ANIMATION_ANGRY);
    co_await dlg(co, U, "I've seen your script, Bianca. It's falling apart. You've been practicing.");
    co_await dlgA(co, B, "That's water damage!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Just two scrappy little strivers, hoping somebody notices. We could be twins.", ANIMATION_HAPPY);
    co_await dlgA(co, B, "I am nothing like you!", ANIMATION_ANGRY);
    co_await evt(co, "It rings off the trailers. Holly winks at you, with the care of someone who has only read about it.", "");
    co_await dlg(co, U, "My mistake.");
  } else {
    co_await dlg(co, U, "Your father, for one. I've met him. You've met him.");
    co_await dlg(co, B, "Everyone's met Daddy. His barber's met Daddy. The barber gets a whole hour.");
    co_await dlg(co, B, "Was that it? That's barely a coincidence.");
    co_await evt(co, "She yawns and checks her chrome for fingerprints. Holly's nails sink into your arm.", "");
    co_await dlgA(co, H, "I asked for a wound, and you brought me a ~mutual contact~!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "It sounded meaner in my head.", ANIMATION_SAD);
  }
}

Task tryForThirdLine(Context& co, bool worked) {
  // Even on success the line takes two steps: Bianca first dodges with 'perfectly fine', and the
  // player has to press her. In both branches she breaks off the conversation, which leaves the
  // player and Holly alone for the verdict in the caller.
  if (worked) {
    co_await dlg(co, U, "I mean, you have Lance to drive and Jenni to clap. I'd guess you need them pretty badly.");
    co_await dlgA(co, B, "I could lose them all tomorrow! People leave, and I'm always perfectly fine!", ANIMATION_ANGRY);
    co_await dlg(co, U, "So, in your own words...");
    co_await dlgA(co, B, "I don't need anyone!", ANIMATION_ANGRY);
    co_await evt(co, "Her voice breaks right down the middle. For a second she looks about seven years old.", "");
    co_await dlgA(co, U, "Bianca...", ANIMATION_SAD);
    co_await dlgA(co, B, "Don't. This conversation is over. My rivets itch.", ANIMATION_ANGRY);
  } else {
    co_await dlg(co, U, "It's gone. It was probably about parking.");
    co_await dlgA(co, B, "You kept me standing in direct sun for ~that~? I'm metal! I'm preheating!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Sorry. Nice talking to you.", ANIMATION_SAD);
    co_await dlg(co, B, "I'm sure it was. We're done here.");
  }
}

// Runs three attempts in turn, each made of a lead-in, a menu and a helper that plays the result.
// Three local flags hold the outcomes and are judged together at the end. There is no retry loop:
// after a miss the remaining attempts are still played, and a new run begins with the opening
// narration.
Task inter_provoke(Context& co) {
  co_await evt(co, "The next day, Bianca is in full robot makeup and a foul mood. All you have to do is get it on film.", "");
  co_await dlg(co, H, "The camera's behind this bush, well away from the crew. If she sees a lens, she'll start acting.");
  co_await dlg(co, H, "She has to say three lines from scene eighty, word for word. Do you need a refresher?");

  // Optional help that has no effect on the result. The hints match the later menus: getting in
  // her space means charging up to her, something she'd hate to admit is the shared ambition, and
  // not backing off rules out 'Never mind'.
  const int refresher = co_await showTextMenu(co, "Go over the lines?", "Yes, run them by me.|No, I've got this.");
  if (refresher == 0) {
    co_await dlg(co, H, "One. 'Stay away from me!' Vesper's afraid she'll hurt Tansy.");
    co_await dlg(co, U, "So I get in her space.");
    co_await dlg(co, H, "Two. 'I am nothing like you!' Find something you share that she'd hate to admit.");
    co_await dlg(co, U, "Something true, then. Ugh.");
    co_await dlg(co, H, "Three. 'I don't need anyone!' It's a lie, and the audience has to hear that it's a lie.");
    co_await dlg(co, U, "How do I work that into a conversation?");
    co_await dlg(co, H, "Shamelessly. Whatever you do, don't back off.");
  } else {
    co_await dlg(co, H, "The last words of a great many minor characters. All right. Rolling.");
  }

  co_await dlg(co, H, "First up, 'Stay away from me!' Here she comes. Be yourself.");
  co_await evt(co, "You and Holly step into Bianca's path, and shuffle sideways until she's in front of the bush.", "");
  co_await dlgA(co, U, "Bianca! Got a minute?", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Oh, look, it's the help, and the help's help. Did you two sleep in a recycling bin?", ANIMATION_HAPPY);
  co_await dlgA(co, B, "I'm dressed as a toaster, {YOU}, and I'm still the best-looking thing in this conversation.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Oh, yeah? Well...", ANIMATION_ANGRY);

  // In this menu and the two that follow, the answer that works is listed first, hence the tests
  // for 0. Sighing gives 1 and a false flag. If the answers are reordered, the comparison has to
  // change with them.
  const int opening = co_await showTextMenu(co, "You need: 'Stay away from me!'", "Charge right up to her.|Sigh and admit you're a mess.");
  const bool gotFirstLine = opening == 0;
  co_await tryForFirstLine(co, gotFirstLine);

  // Plays after a hit and after a miss alike, so this passage can't mention how the attempt went.
  // The same goes for the passage before the third question.
  co_await evt(co, "Holly drops her pencil next to your foot and takes a long time picking it up.", "");
  co_await dlg(co, H, "Psst. Next, 'I am nothing like you!'");
  co_await dlg(co, U, "You know why we fight so much, Bianca? It's because deep down, we're the same person.");
  co_await evt(co, "Bianca's red eye blinks twice. It's on a timer, but the timing is excellent.", "");
  co_await dlgA(co, B, "The same ~what~?", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "Name one thing we have in common. One. And 'oxygen' doesn't count, because mine's imported.", ANIMATION_ANGRY);

  const int commonGround = co_await showTextMenu(co, "What do you have in common?", "We're both ambitious.|We both know your father.");
  const bool gotSecondLine = commonGround == 0;
  co_await tryForSecondLine(co, gotSecondLine);

  // The repeated drop is what Bianca's 'keep talking to your shoe' refers to, so both pencil drops
  // have to stay.
  co_await evt(co, "Holly drops the pencil again.", "");
  co_await dlg(co, H, "Last one, and it's the big one. 'I don't need anyone!'");
  co_await dlgA(co, B, "Who ~is~ this person? Why does she keep talking to your shoe?", ANIMATION_ANGRY);
  co_await dlg(co, U, "She's with the pencil department. Listen, Bianca, would you say...");

  // The first answer finishes 'would you say...' by putting the line in the player's mouth. Bianca
  // still has to say it herself, which she does in the true branch of the helper.
  const int question = co_await showTextMenu(co, "Finish the question.", "...'I don't need anyone'?|...You know what? Never mind.");
  const bool gotThirdLine = question == 0;
  co_await tryForThirdLine(co, gotThirdLine);

  // Three menus with two answers each give eight combinations, and one passes: 0, 0, 0. The
  // answers 0, 1, 0 give true, false, true, so the footage is refused although the last line was
  // won.
  if (gotFirstLine && gotSecondLine && gotThirdLine) {
    co_await evt(co, "Bianca clanks away. Holly waits until she's around the corner, then gives you a high five that stings.", "");
    co_await dlgA(co, H, "All three, in focus! We have every frame we need. The shrub is getting a camera credit.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Good. I couldn't have done that last one again.");

    // A plain call, not awaited, and the one place in these scenes where it is made. It comes
    // after the closing dialogue of the success branch, so a run that misses any line doesn't get
    // here.
    markQuestScriptRequirementFinished();
  } else {
    // Nothing is reported, so the quest log offers the scene again.
    co_await dlgA(co, H, "That's barely any footage. I can't cut a breakdown out of that. I couldn't cut a hiccup.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "She's usually so easy to upset. I've never had to aim before.", ANIMATION_SAD);
    // Says aloud what the local flags bring about: they end with this coroutine, so lines won in a
    // failed run don't count toward the next one.
    co_await dlgA(co, H, "I need all three lines in the same light. Let her cool off, and we go again from the top.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Okay. I'll try to be worse.", ANIMATION_SAD);
  }
}

// Takes it for granted that all three lines were caught, since the footage is played back at once.
// The player's unease here prepares for the confrontation in the studio.
Task outro_prim_0010_steel_6(Context& co) {
  co_await evt(co, "You and Holly crouch behind the bush and play back the footage. Even with a leaf in one corner, it's devastating.", "");
  co_await dlgA(co, H, "You have a real talent, {YOU}. Anyone can be unbearable, but you hit your marks.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Thanks. I thought I'd enjoy it more. She didn't sound like Bianca at the end.");

  co_await showQuestComplete(co);

  co_await dlg(co, U, "So what happens now?");
  co_await dlgA(co, H, "You're asking the ~writer~? I had no idea I'd been promoted. Do I get your chair?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "It wobbles. Come on, let's take this to Dean. She needs some sparks coming out of her.", ANIMATION_HAPPY);
}

// Turns from triumph to loss around the completion step. Before it the edited scene is shown and
// praised; after it the same footage gives the secret away to Bianca, who walks out and threatens
// to take the budget with her.
Task outro_prim_0010_steel_7(Context& co) {
  co_await evt(co, "Dean dims the lights in his studio. He has painted out the bush, the trailers and you, and painted in a burning city.", "");
  co_await evt(co, "On screen, Tansy reaches out her hand. The android backs away, sparking, with oil running down her cheeks.", "");
  // This line and the next two are the recording, not live speech. They have to match, word for
  // word and in order, what Bianca says in the true branches of the three tryFor helpers. She
  // comes in herself when the door bursts open.
  co_await dlgA(co, B, "Stay away from me!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "I am nothing like you!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "I don't need anyone!", ANIMATION_ANGRY);
  co_await dlg(co, "DEAN", "So, what do you think? I only colored the tears. They were already there.");
  co_await dlgA(co, U, "It's the best thing in the movie. Bianca is the best thing in the movie. What have we done?", ANIMATION_HAPPY);
  co_await dlgA(co, H, "I wouldn't change a word. Don't tell anyone I'm capable of that sentence.", ANIMATION_HAPPY);

  // Made before the awaited completion step, so the call has returned by the time that step
  // starts. The value is the text "8", not a number, and it is fixed instead of being raised from
  // an earlier one, so a second run would pass the same value.
  setGameProperty("FAME_TRACKER", "NUM_FAME", "8");
  co_await showQuestComplete(co);

  // The looping is needed for the discovery: the android is still on the monitor when Bianca walks
  // in, and Dean reaches for it too late.
  co_await dlg(co, "DEAN", "I'll leave it looping while it saves. How much is left to shoot?");
  co_await dlgA(co, U, "Just the final battle. A few more days, and nothing else can go wrong.", ANIMATION_HAPPY);
  co_await dlg(co, H, "I'd cut that line. It's the kind that makes doors open.");
  co_await evt(co, "The door bursts open.", "");
  co_await dlgA(co, B, "Which of you has the solvent? I've been silver for two days, and I have a dinner!", ANIMATION_ANGRY);
  co_await evt(co, "Dean lunges for the monitor, too late. 'I don't need anyone!' cries the android, and sobs, and cries it again.", "");
  co_await dlgA(co, B, "That's not in my script. I never filmed that. I said that to ~you~, by that stupid...", ANIMATION_SURPRISED);
  co_await evt(co, "She watches it once more, all the way through. Nobody moves.", "");
  // Looks back to the third exchange in inter_provoke, where her voice breaks and the player says
  // her name. It gives the player's guilt at the end of the scene its reason.
  co_await dlgA(co, B, "I thought you were actually talking to me.", ANIMATION_SAD);
  co_await dlg(co, U, "Bianca, you're wonderful in it. When people see this--");
  co_await dlgA(co, B, "Nobody is EVER going to see it! You used me! You poked me until something came out, and you ~kept~ it!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "I quit. And when I tell Daddy, every cent of his is quitting with me!", ANIMATION_ANGRY);
  co_await dlg(co, H, "Pauses in all the right places again.");
  co_await dlgA(co, U, "Not now, Holly. We're about to lose the whole movie, and I think I had it coming.", ANIMATION_SAD);
  co_await evt(co, "Your star is gone, and your budget is one phone call behind her. How will you deal with Bianca now?", "");
  co_await evt(co, "Keep playing to see whether the film can be saved!", "");
}

}  // namespace

// Stands outside the unnamed namespace, so other source files can call it by name, while the
// scenes above have internal linkage and are handed over through the list.
void load() {
  // A new scene has to be added here as well as written above. The three tryFor helpers aren't
  // listed because inter_provoke awaits them directly and gives them a bool besides the Context.
  registerScenes({
      QAN_SCENE(intro_prim_0010_steel_1),
      QAN_SCENE(outro_prim_0010_steel_1),
      QAN_SCENE(outro_prim_0010_steel_2),
      QAN_SCENE(intro_prim_0010_steel_3),
      QAN_SCENE(outro_prim_0010_steel_3),
      QAN_SCENE(intro_prim_0010_steel_4),
      QAN_SCENE(outro_prim_0010_steel_4),
      QAN_SCENE(intro_prim_0010_steel_5),
      QAN_SCENE(outro_prim_0010_steel_5),
      QAN_SCENE(inter_provoke),
      QAN_SCENE(outro_prim_0010_steel_6),
      QAN_SCENE(outro_prim_0010_steel_7),
  });
  // Names the value that the dialogue refers to as {YOU}, for example when Crash talks about the
  // movie money. It runs after the scenes are registered and before runOpt.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0010_steel
