// Chapter 20. CHRIS learns to be a villain, the Entourage crashes the premiere of its own film,
// and the player's answer to ANDERS walks straight into MAY's ambush.

#include "scenes/common.h"

namespace scenes::prim_0020_guests {
namespace {

using namespace qan;

// Plays CHRIS's failed first take, then a choice of two ways to make him angry. Every beat is
// awaited before the next one starts, so source order is play order. The parameter is a reference,
// and a coroutine frame keeps only the reference, so the Context has to stay alive until the
// scene's last line, not just until the first suspension. The scene stops as the cameras are about
// to roll again, and outro_prim_0020_guests_1 opens on that second take.
Task intro_prim_0020_guests_1(Context& co) {
  co_await evt(co, "Gulls wheel over the deck of the freighter. You climb onto a crate, and the cast and crew gather around.", "");
  co_await dlg(co, U, "Scene one! Crime boss John Black finds two rival gangsters hiding on his ship, and kicks them overboard.");
  co_await dlgA(co, Q3, "That's me! I'm Second Stowaway, and I have a ~line~! I've been up all night with it!", ANIMATION_CHEER);
  co_await dlgA(co, CR, "And I get kicked off a boat by Chris Winters! People win contests for that!", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Just fall pretty, you two. I'm adding the storm afterward, and I've got some gorgeous lightning picked out.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Chris, you're the most feared man on the coast. Ready to ruin their day?");
  co_await dlg(co, C, "I think so. Did you both get some breakfast? That water's going to be brisk.");
  co_await dlgA(co, U, "Places, please! Roll camera, and... action!", ANIMATION_CHEER);
  co_await evt(co, "Chris steps out of the shadows in a long black coat. The sun catches his dimples.", "");
  // Single quotes inside the string mark words spoken in role as John Black; lines without them
  // are CHRIS as himself. The whole scene leans on this. Here the threat is quoted and the apology
  // that follows isn't, so quotes dropped from one line would change who seems to be talking.
  co_await dlgA(co, C, "'Well, well. Two little rats, and so far from shore.'", ANIMATION_GUYFLIRT);
  co_await dlgA(co, C, "'I'm going to take you somewhere very quiet, and nobody will ever find us.'", ANIMATION_GUYFLIRT);
  co_await dlgA(co, Q3, "I'd love to. Wait, that's not my line.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Can we stop? Sorry, everybody. I'm smiling again, aren't I? I can feel the breeze on my teeth.", ANIMATION_SAD);
  co_await dlg(co, U, "A little. It did sound like you'd packed them a picnic.");
  co_await dlgA(co, C, "Between us, {YOU}, I don't believe me. I've only ever played the fellow who shows up and stops this.", ANIMATION_SAD);
  co_await dlg(co, U, "The key to John Black is anger. He's been furious so long that he's gone quiet. When were you last really mad?");
  co_await dlg(co, C, "A man took my parking spot in March. But he seemed to be having a hard day.");
  co_await dlgA(co, U, "Okay. It's in there somewhere, and I have an idea how to get it out.", ANIMATION_HAPPY);

  // The choices sit in one string with '|' between them, and the result is the zero-based position
  // of the one picked: the improv drill gives 0, the memories give 1. The branch below tests only
  // for 0, so a third choice would return 2 and silently play the memories. Reordering the labels
  // means swapping the branches too.
  const int method = co_await showTextMenu(co, "Help Chris find his anger.", "Run an improv drill.|Dig into his memories.");
  if (method == 0) {
    co_await dlg(co, U, "I call out a feeling, you give me a line as John Black. No thinking. Your subject is... somebody ate your sandwich.");
    co_await dlg(co, C, "Does a crime boss pack a lunch?");
    co_await dlg(co, U, "That's thinking. Sad!");
    co_await dlgA(co, C, "'It was the last of Mother's meatloaf. They don't let her cook where she is now.'", ANIMATION_SAD);
    co_await dlg(co, U, "Surprised!");
    co_await dlgA(co, C, "'Is that ketchup on your cuff, Sal? ~You?~ I held your baby at the christening!'", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Good! Now angry!");
    co_await dlgA(co, C, "'It was cut in triangles, Sal. You knew it was special.'", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Angrier! He isn't even sorry!", ANIMATION_ANGRY);
    co_await dlgA(co, C, "'You put the empty foil BACK! You let me look forward to it ALL MORNING!'", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Angrier than that! Go all the way past shouting!", ANIMATION_ANGRY);
    // The drill climbs through sad, surprised, angry and shouting, and then has to drop to
    // something quiet. That pays off the player's earlier note that John Black has been furious so
    // long that he's gone quiet, so this line must stay the calmest of the set even though it uses
    // the same angry animation.
    co_await dlgA(co, C, "'No, no. Finish chewing. I want you nice and heavy when you hit the water.'", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Yes! That's him! The sound guy just hid his lunch!", ANIMATION_HAPPY);
    co_await dlgA(co, C, "My ears are hot. Is that normal? I really trusted Sal.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Don't you dare forgive him until we've got the shot.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "Nobody's as nice as you for free. All that rage you never used must be stored someplace. Who put it there?");
    co_await dlg(co, C, "Oh, nobody. Well. I was small for my age in fifth grade, and there was this boy, Dale.");
    co_await dlgA(co, C, "He mooed at me on the bus. Every day for two years. He got the whole bus doing it. The ~driver~ did it once.", ANIMATION_ANGRY);
    co_await dlgA(co, C, "And he threw my boots in the creek, and I laughed along. I walked home in my socks, ~smiling~, so he'd like me.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Oh, Chris. That's where the smile comes from.", ANIMATION_SAD);
    // Turns the school bus story into a past for John Black, which is what lets CHRIS slip into
    // quoted lines straight afterward. Without this step the next line would be CHRIS threatening
    // Dale rather than the villain threatening the stowaways.
    co_await dlg(co, U, "John Black rode that same bus. Only one day he quit laughing along, and he grew up and bought the creek.");
    co_await dlgA(co, C, "'You boys think something's funny? Go on, make the noise. Let's hear how it sounds underwater.'", ANIMATION_ANGRY);
    co_await dlgA(co, U, "All the gulls just left. Whatever you're feeling, don't put it down.", ANIMATION_SURPRISED);
  }

  // Both branches meet here with CHRIS in character and angry. From this point on nothing may
  // mention Sal, the sandwich, Dale or the creek, because a player has seen just one of the two
  // routes and the choice isn't kept once this function ends.
  co_await dlgA(co, C, "There's no Chris on this boat. Tell the rats that Mr. Black will see them now.", ANIMATION_ANGRY);
  co_await dlgA(co, Q3, "I'm honestly frightened! This is going to save me so much acting! Let's roll!", ANIMATION_CHEER);
}

// Shoots the scene that fell apart in the intro, closes the quest, then changes place and time to
// set up the premiere. There is no menu, so each player sees the same beats whichever way CHRIS
// found his anger.
Task outro_prim_0020_guests_1(Context& co) {
  co_await dlg(co, U, "Scene one, take two. Quiet on deck... Action!");
  // The second stowaway is named through a placeholder, not a fixed name, so the sentence has to
  // read well with whatever is filled in. The narration in this scene also gives the character no
  // 'he' or 'she'; new lines should keep to that.
  co_await evt(co, "Crash and {QUEST_CHAR_3_NAME} cower at a gap in the rail. Slow footsteps ring on the steel. There isn't a dimple in sight.", "");
  co_await dlgA(co, C, "'Well, well. Two little rats, and so far from shore. Who sent you onto my ship?'", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "'We'll never talk, Black! Our boss will come looking for us!'", ANIMATION_ANGRY);
  co_await dlgA(co, C, "'Then I'll leave you where he can find you. The tide comes in at dawn.'", ANIMATION_ANGRY);
  co_await evt(co, "His boot lashes out. Crash sails backward off the ship, turning two somersaults that aren't in the script.", "");
  // The 'Wheee!' stands outside the single quotes because it is Crash enjoying the fall, not the
  // stowaway's scripted line. The later remark about covering the 'whee' with thunder depends on
  // it, and the thunder goes back to the storm promised before the first take.
  co_await dlgA(co, CR, "'Curse you, Blaaaack!' Wheee!", ANIMATION_SURPRISED);
  co_await dlg(co, C, "'And you. You look like someone with something to say.'");
  co_await evt(co, "This is it. {QUEST_CHAR_3_NAME} looks up, lip trembling, with a whole night's rehearsal on the line.", "");
  co_await dlgA(co, Q3, "'Please! I can't swim!'", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "'How lucky. There's a class just starting.'", ANIMATION_ANGRY);
  co_await evt(co, "A second kick, a long wail, a distant splash. Chris gazes down at the water and straightens one cuff.", "");
  co_await dlgA(co, C, "'Somebody mop this deck. There's begging on it.'", ANIMATION_ANGRY);
  co_await dlgA(co, U, "And... cut!", ANIMATION_CHEER);
  co_await evt(co, "Far below, Crash and {QUEST_CHAR_3_NAME} race each other to the life raft. Chris is already lowering towels on a rope.", "");
  co_await dlgA(co, U, "That was perfect! I've read that scene fifty times, and I still almost called the police.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "I can cover the 'whee' with thunder. And wait until it's in slow motion! You'll see his cheeks ~ripple~!", ANIMATION_CHEER);

  // Marks the end of the quest's own action; what follows is the bridge to the next part. The six
  // outros each call this once and the three intros never do. Keep it outside any branch, so that
  // it is reached exactly once on every path.
  co_await showQuestComplete(co);

  co_await evt(co, "At sundown you go ashore with Ethan and Addison. Lisa is waiting among the fish crates in an enormous ball gown.", "");
  co_await dlgA(co, "LISA", "Why aren't you dressed? The premiere's in an hour! ~Clash at Sunset~! Our movie! It's on all the buses!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "That's ~tonight~? I never got an invitation.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Anders owns the picture now, and the guest list comes with it. This one didn't get lost in the mail.", ANIMATION_SAD);
  co_await dlgA(co, A, "We made that movie! I had a tree fall on me for that movie, I'd at least like some free popcorn!", ANIMATION_ANGRY);
  co_await dlg(co, "LISA", "I didn't get one either. Do people need those? I just walk toward things and the rope goes away.");
  // The headcount matters for the gags that follow. The player, Ethan and Addison hide behind the
  // gown, which is the 'all three' in the reply, and Lisa makes the 'four of you' on the carpet.
  // Adding someone to this outing would mean changing both numbers.
  co_await dlg(co, U, "Addison, how many of us could walk closely behind that skirt?");
  co_await dlgA(co, A, "With that much tulle? All three! Just let me raid the costume truck, I'm not getting arrested in this.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Then it's settled. We're crashing our own premiere.", ANIMATION_CHEER);
}

// Carries the group from the rope to their seats, with MAY's question to the player as the hinge.
// The carpet part ends at the quest completion, and the rest is set inside the theater, where
// ANDERS reveals that he has recut the film.
Task outro_prim_0020_guests_2(Context& co) {
  co_await evt(co, "Lisa walks toward the rope, and the rope goes away. The four of you spill onto the red carpet in a blaze of flashbulbs.", "");
  co_await evt(co, "May Gordon of Blabberazzi has the best spot on the rail. She's beaming so hard that it looks uncomfortable.", "");
  co_await dlg(co, U, "Hello, May. You look happy. Who's getting divorced?");
  co_await dlgA(co, "MAY", "Even better! The network gave me my own show! ~May I Pry?~ Half an hour a day, and the answer's always yes!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Congratulations. I suppose you want a quote about the movie.");
  co_await dlgA(co, "MAY", "From you? Oh, sweetie, you're old news. They're wrapping fish in you. Scoot, I'm waiting for Anders Stone.", ANIMATION_HAPPY);
  co_await evt(co, "A silver car sighs to a stop. Anders emerges, gives each camera its turn, and then sees you.", "");
  co_await dlg(co, "ANDERS", "{YOU}. How curious. I went over the guest list personally, and your absence was my favorite part.");
  co_await dlgA(co, U, "I thought I'd drop by and visit my work. See if you've been feeding it.", ANIMATION_ANGRY);
  co_await dlgA(co, "MAY", "Ooh, is this a feud? 'Mogul Bans Kid From Kid's Own Movie!' Somebody get a light on the old news!", ANIMATION_SURPRISED);
  co_await dlgA(co, "ANDERS", "A feud! My dear Ms. Gordon, that's just how we tease. {YOU} and I are on the warmest possible terms.", ANIMATION_HAPPY);
  co_await evt(co, "He clamps an arm around your shoulders and speaks through his smile, too low for the microphone.", "");
  // The five lawyers are planted here and counted again when the player marches past 'all five' in
  // outro_prim_0020_guests_4, so the two numbers have to agree.
  co_await dlgA(co, "ANDERS", "Be civil in front of the press. I have five lawyers in that theater, and none of them came for the film.", ANIMATION_ANGRY);
  co_await dlg(co, U, "You're wrinkling my borrowed jacket.");
  co_await dlgA(co, "MAY", "Look at them whispering! So tell us, {YOU}, as his warm, warm friend...", ANIMATION_HAPPY);
  co_await dlgA(co, "MAY", "What do you ~really~ think of Anders Stone?", ANIMATION_HAPPY);

  // Uses the premium form of the menu but reads the answer the same way: 0 is the polite reply and
  // anything else is the rumors. The [rings:15] prefix belongs to the second label, inside the
  // same '|' string, so if the choices are ever reordered the prefix has to travel with its label
  // and the branches have to be swapped.
  const int quote = co_await showPremiumTextMenu(co, "The microphone is in your face.", "Stay polite.|[rings:15]Start a few rumors.");
  if (quote == 0) {
    co_await dlg(co, U, "Anders has a real gift for making money. He can look at something other people built and see exactly what it's worth.");
    co_await dlg(co, "MAY", "'Makes money.' Could I put 'prints money'? In a basement?");
    co_await dlg(co, U, "No. I've also found him very punctual.");
    co_await dlgA(co, "MAY", "Ugh, ~punctual~. I can't even misquote that. You've bored a hole in my evening.", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "Oh, well. I have my own show! I have a mug with my own face on it!", ANIMATION_HAPPY);
    co_await evt(co, "She bounces off down the carpet, humming her theme song. Anders takes back his arm.", "");
    // Gives the polite route its reason for the player to get inside, since ANDERS himself allows
    // it. The rumor route needs no such permission because he storms off instead. Both routes must
    // leave the player free to take a seat, as the shared part after the branch puts them in the
    // last row.
    co_await dlgA(co, "ANDERS", "Nicely done. You may stay. It seems you can be trained after all.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "That was for the people who worked on this movie. Watch your back, Anders. I won't always be this polite.", ANIMATION_ANGRY);
    co_await dlg(co, "ANDERS", "I employ a man to watch it. Do enjoy the picture. I think you'll find it full of surprises.");
  } else {
    co_await dlgA(co, U, "I think he's a wonderful man, and so good to animals. Look how calmly that one's sitting on his head.", ANIMATION_HAPPY);
    co_await dlgA(co, "ANDERS", "This is my own hair! I have the receipts! That is to say, the ~records~!", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "Oh, happy day. Go live. Go live right now. What else?", ANIMATION_HAPPY);
    // Sets a trap that works by denial. The player never says anything false about Bianca's nose,
    // only that it is different, and ANDERS supplies the scandal himself by shouting that it was
    // removed. MAY's claim that he 'confirmed' it makes sense only if his outburst comes before
    // hers.
    co_await dlg(co, U, "Well, I admire how he's raised Bianca. Just as if she were his own.");
    co_await dlgA(co, "ANDERS", "As if she were-- She IS my own!", ANIMATION_ANGRY);
    co_await dlg(co, U, "Of course she is. Plenty of fathers and daughters have completely different noses.");
    co_await dlgA(co, "ANDERS", "She HAD my nose, you imbecile! She had it until she was eighteen! I paid a fortune to have it taken off!", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "This is May Gordon, live, where Anders Stone has just confirmed that his daughter's nose is a remake!", ANIMATION_HAPPY);
    co_await dlgA(co, "ANDERS", "I confirmed nothing! Air one syllable of that and I'll sue you down to the batteries!", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "It's aired! That's what 'live' is! Coming up: is he really the father, and where is the old nose now?", ANIMATION_HAPPY);
    co_await dlgA(co, "ANDERS", "This interview is over! Out of my way! And turn off that wind machine!", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "There's no wind machine, folks, and he's still holding it on!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You know, I'm so glad we came. I don't even need to see the movie.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  // Shared by both answers, so it can't refer to the punctual remark, the hair or the nose. ANDERS
  // appears on stage in good humor here even when he left the carpet in a rage a moment earlier.
  co_await evt(co, "You find four seats in the last row of the theater, two of them for Lisa's skirt. Anders strolls into the spotlight.", "");
  co_await dlgA(co, "ANDERS", "Friends! Some of you saw a rough little student version of this picture at Timberlight. You won't be seeing it tonight.", ANIMATION_HAPPY);
  co_await dlgA(co, "ANDERS", "I've taken it into my own two hands and improved it. I give you ~Clash at Sunset: The Stone Cut~!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "He ~recut~ it? That rough little version won the audience award!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Whenever my mother 'improved' one of my songs, it came back with a dolphin in it.", ANIMATION_SAD);
  // The extra twenty minutes are a clue, not just a complaint. Ethan knows that the crew never
  // shot them, and the next scene answers it when the player works out that ANDERS filmed new
  // material behind their backs.
  co_await dlgA(co, E, "The program says it's twenty minutes longer. We didn't shoot twenty more minutes.", ANIMATION_SAD);
  co_await dlgA(co, A, "Maybe he only fixed the color? Somebody hold my hand, and tell me he only fixed the color.", ANIMATION_SAD);
  co_await dlgA(co, U, "I've got your hand. I can't help you with the other part.", ANIMATION_SAD);
}

// Shows the recut film as the group sees it, with its dialogue in single quotes and the whispering
// in the back row without them. It has no choices. It ends on Addison asking whether she is still
// in the picture, and that question is left hanging on purpose for the outro to answer.
Task intro_prim_0020_guests_3(Context& co) {
  co_await evt(co, "The titles go by without your name. Then comes Bianca's face, three stories tall and freshly glossed.", "");
  co_await dlgA(co, B, "'The world has ended. And the worst part is, it happened to ~me~.'", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I don't remember this. Was I at lunch?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "We never shot it. We never had a waterfall, either.");
  co_await evt(co, "Bianca rides a white horse through the rubble. Bianca defeats a mutant by glaring at it. Bianca has a bath.", "");
  co_await dlgA(co, B, "'Stay behind me, other characters! And don't say anything!'", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "There I am! That's my elbow! Oh. That was it.", ANIMATION_SAD);
  co_await dlgA(co, U, "He shot extra scenes behind our backs. It was about a whole band of people, and he's made it all about her!", ANIMATION_ANGRY);
  // Addison uses the running order as evidence: her temple comes right after the bridge, and the
  // bridge has gone by. That is how the viewer can guess the answer before she says outright, in
  // outro_prim_0020_guests_3, that she isn't in the film.
  co_await dlgA(co, A, "My fire temple should've come up by now. It's right after the bridge. They've been over the bridge.", ANIMATION_SAD);
  co_await dlgA(co, A, "{YOU}? Do you think I'm still in it?", ANIMATION_SAD);
}

// Lets each friend count what was cut, gives the player a reaction that fits their career, and
// then moves to the question session after the credits. It stops with the player about to speak,
// which the next outro interrupts at once.
Task outro_prim_0020_guests_3(Context& co) {
  co_await evt(co, "An hour and twelve costume changes later, Bianca's character has discovered she's a robot, and is outrunning an explosion.", "");
  // Establishes on screen that Bianca's character turns out to be a robot. Diego's challenge, the
  // android menu and Bianca's complaint on MAY's show are all built on this beat, so it can't be
  // trimmed as a passing joke.
  co_await dlgA(co, B, "'Beep. I was built to be perfect. Why does everyone keep being jealous?'", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I had a whole arc! I learned to trust! Now I hand her a canteen and die off-screen!", ANIMATION_SAD);
  co_await dlgA(co, E, "That was the first thing I ever helped make that was any good. It's like seeing my car with a spoiler on it.", ANIMATION_SAD);
  co_await dlgA(co, A, "I'm not in it. It took me so long to get back in front of a camera. I told my mom to watch for me.", ANIMATION_SAD);

  // This split depends on who the player is, not on a menu, so no choice is shown. The tests run
  // in order and the first match wins. A movie star mourns lost screen time and a fashionista the
  // costumes; anyone else reaches the last branch and says 'I directed this.' A new character type
  // would therefore claim to be the director unless it gets its own test above that branch.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlgA(co, U, "I'm almost gone too. All those weeks of work, and I'm a cough and the back of a head.", ANIMATION_SAD);
    co_await dlgA(co, E, "You were the one they cheered for! It's like a Haymaker movie with the Haymaker cut out! Two hours of feed store!", ANIMATION_ANGRY);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlgA(co, U, "And the new scenes don't even match. I aged every rag in that world by hand, and she's in dry-clean-only.", ANIMATION_SAD);
    co_await dlgA(co, A, "Oh, no. Look at her feet. Those are stiletto boots, {YOU}. Five inches, white suede.", ANIMATION_SAD);
    co_await dlgA(co, U, "She's sprinting over rubble! Nobody could sprint in those! You couldn't ~sit~ quickly in those!", ANIMATION_SAD);
    co_await dlgA(co, U, "The designer in me is curled up under a cutting table, weeping into the scraps.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, U, "I directed this. I knew why every shot was there. He's trashed the whole thing and kept the title.", ANIMATION_SAD);
    co_await dlgA(co, E, "It's like buying the most famous portrait in the museum and drawing your kid on it in crayon!", ANIMATION_ANGRY);
  }

  // All three careers arrive here, so the line speaks of credit and of friends, which hold for
  // each of them, and not of acting, sewing or directing. Anything added below has to stay just as
  // neutral.
  co_await dlgA(co, U, "I could have lived without the credit. But he cut my friends, and he is not getting away with it.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "The credits roll. The applause starts in the rows where Stonecrown's employees are sitting, and spreads.", "");
  co_await dlgA(co, "ANDERS", "Too kind. We'll take questions now. But first, the artist who truly made this picture great: my daughter, Bianca!", ANIMATION_HAPPY);
  co_await evt(co, "Bianca sweeps onto the stage and collects a bouquet from a man who has several more ready.", "");
  co_await dlgA(co, B, "A film is a team effort, so I want to thank the whole team. Thank you, Daddy. Not that I needed it.", ANIMATION_HAPPY);
  co_await dlgA(co, "MAY", "May Gordon, of my own show! Anders, does a performance that large deserve a Laurelle?", ANIMATION_HAPPY);
  co_await dlg(co, "ANDERS", "My Desiree already has one, and the mantel looks lopsided. I should say that it's Bianca's turn.");
  co_await dlgA(co, B, "You really think I'm as good as Desiree, Daddy?", ANIMATION_SURPRISED);
  co_await dlg(co, "ANDERS", "I think it's a very long mantel. Next question?");
  // Ends on a declaration that isn't carried out here. The next outro begins with someone else
  // standing up first, so the two lines work as one joke across the scene boundary and should be
  // edited together.
  co_await dlgA(co, U, "I've got a few. Lisa, move your skirt. I'm going to say something.", ANIMATION_ANGRY);
}

// The public fight over who made the film. Diego's question opens the way, the player's answer
// takes one of two routes, and ANDERS then turns the room with his copying story. After the quest
// completes, the action moves to the sidewalk and Ethan points the player toward MAY's show.
Task outro_prim_0020_guests_4(Context& co) {
  co_await evt(co, "Someone beats you to it. Ten rows down, Diego rises to his full height, clutching a worn paperback.", "");
  co_await dlgA(co, "DIEGO", "Diego. Bouncer, author of a SCREENPLAY. I have read this novel fourteen times, sir, and Vesper is a human being.", ANIMATION_ANGRY);
  co_await dlgA(co, "DIEGO", "In chapter two she has a cold. Why did you change the book? Why is she an android?", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "Why is she... Ah. Yes. The android represents... the, er... the overseas market.", ANIMATION_SURPRISED);
  co_await evt(co, "You march down the aisle, past all five lawyers, and plant yourself at the foot of the stage.", "");
  co_await dlgA(co, U, "He can't tell you, because he wasn't there. I can. My name is {YOU}, and I made this movie.", ANIMATION_ANGRY);
  co_await dlg(co, "DIEGO", "You are not on the poster. But lists can be wrong. I have always feared it. Proceed.");

  // The prompt repeats Diego's question, so the two labels read as answers to him. 'It served the
  // story.' returns 0 and leads to a serious account of the writing; 'Have you seen Bianca act?'
  // returns 1 and leads to the insult and her angry slip.
  const int reason = co_await showTextMenu(co, "Why is she an android?", "It served the story.|Have you seen Bianca act?");
  if (reason == 0) {
    co_await dlg(co, U, "Our writer, Holly, and I made that call. In a story about staying human, somebody should have to work at it.");
    co_await dlg(co, U, "And the reveal, where the makeup peels back and there's steel under it? I dreamed that up with Dean, our effects man.");
    co_await dlgA(co, "DIEGO", "That was the only part where I wept. But if you did all that, what did Mr. Stone do?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "What a good question. I'd love to hear him take that one.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "Bianca already acted like a robot. It was cheaper to change the script than the batteries.", ANIMATION_ANGRY);
    co_await dlgA(co, B, "Take that back, or I will have you destroyed!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "See? Even that came out a little like a recording.", ANIMATION_HAPPY);
    // Bianca gives the game away halfway through: she admits that she was told about the robot
    // late, and by the player, then tries to claim the idea. Diego's next line draws its
    // conclusion from that slip, so the break in the sentence has to stay.
    co_await dlgA(co, B, "I was playing her as a PERSON! Nobody even ~told~ me about the robot until you-- I mean, it was my idea!", ANIMATION_ANGRY);
    co_await dlg(co, "DIEGO", "Let me understand. The artistic decisions were made by {YOU}, and not by Mr. Stone?");
  }

  // Has to follow two different cues: Diego asking what Mr. Stone actually did, or Diego asking
  // whether the player made the decisions. Falling back on the final cut answers either one
  // without quoting it, which is why the line works after both branches.
  co_await dlgA(co, "ANDERS", "I have the final cut! The final cut is the film! And here comes some student, grabbing at other people's glory!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Other people's glory? You're standing in it, Anders! You've tracked it all over the stage!", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "Forgive me, friends. I had hoped to keep this private. I took this student under my wing, and I was bitten.", ANIMATION_SAD);
  co_await dlgA(co, "ANDERS", "My next picture, ~Sisterhoods~, is about undercover police. And what does {YOU} suddenly dig up?", ANIMATION_SAD);
  co_await dlgA(co, "ANDERS", "Some old script about an undercover policewoman. I don't say 'copy.' I only grieve.", ANIMATION_SAD);
  // The crab cake comes back in outro_prim_0020_guests_5, where the player has an index card
  // reserved for it. The detail also keeps this from being a bare denial, since it recalls a
  // particular moment when ANDERS admitted the copying.
  co_await dlgA(co, U, "~You~ copied ~me~! You told me so! You were eating a crab cake!", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "The head of Stonecrown Studios, cribbing from a freshman's homework. Do you hear how it sounds? They do.", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "Security! This person hasn't got a ticket.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "Two guards carry you up the aisle and set you on the sidewalk. Diego follows them out to critique their grip.", "");
  // Sums up both grievances, the stolen film and the copied one, for the scenes that follow. The
  // thrown mint is a small prop with a purpose: the scene's last line hands it over, so the joke
  // there falls flat if this mention goes.
  co_await dlgA(co, U, "He stole one movie, he's copying the other, and they booed ~me~! Somebody threw a mint!", ANIMATION_ANGRY);
  co_await dlg(co, E, "By breakfast you'll be the copycat who heckled a proud father. We need damage control, and we need it tonight.");
  co_await dlgA(co, U, "But I was telling the truth!", ANIMATION_ANGRY);
  co_await dlg(co, E, "To one theater. He'll tell his version to ten million people. The press is his game, so that's where we beat him.");
  co_await evt(co, "He turns you by the shoulders. Under the marquee, May is interviewing people as they leave, and finishing their sentences.", "");
  co_await dlgA(co, E, "She's got a brand-new show to fill. Get booked, and you'll have half an hour with no security guards.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Just give yourself a second to cool down, and go in friendly.");
  co_await dlgA(co, U, "This ~is~ friendly. Hold my mint.", ANIMATION_ANGRY);
}

// MAY turns the player down, insults the friends, and then gives in because her only other booking
// is a pet psychic. The ten seconds she grants at the end are already running when
// outro_prim_0020_guests_5 begins.
Task intro_prim_0020_guests_5(Context& co) {
  co_await evt(co, "You wait while May wrings the last drop out of an usher, then step in front of her camera.", "");
  co_await dlgA(co, "MAY", "It's the heckler! I got a lovely shot of your feet leaving the ground.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You've only heard Anders's side. Put me on your show, and I'll give you mine.");
  co_await dlgA(co, "MAY", "'Copycat Begs for Airtime.' Cute! But it's my very first episode, and I was hoping for somebody people have heard of.", ANIMATION_HAPPY);
  co_await dlgA(co, "MAY", "What would you bring, your little Entourage? The retired fish, the crash dummy and the has-been with the pins?", ANIMATION_HAPPY);
  // The three names answer MAY's three insults in the same order: Lisa for the retired fish, Crash
  // for the crash dummy, Addison for the one with the pins. Change one list and the other has to
  // follow.
  co_await dlgA(co, U, "Their names are Lisa, Crash and Addison. Their best work just got thrown away, and they still clapped for the crew.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Any one of them is worth that whole theater. Write that down, and don't fix it.", ANIMATION_ANGRY);
  co_await dlgA(co, "MAY", "Oh, dear, loyalty. It tests so badly. Still, you do go a nice color when you're upset.", ANIMATION_SAD);
  co_await dlgA(co, "MAY", "And all I've got booked is a psychic who does pets. Fine. You have ten seconds to pitch me.", ANIMATION_SAD);
}

// Covers the pitch, the booking and the argument with Ethan afterward. It is the one scene in the
// chapter with two menus, one on each side of the quest completion, and neither answer affects the
// other.
Task outro_prim_0020_guests_5(Context& co) {
  // Picks up the countdown from ten, so nine comes first. Seven is skipped out loud and after six,
  // which is a joke at MAY's expense and not a slip in the numbers.
  co_await dlgA(co, "MAY", "Nine. Eight. Why should I waste my premiere on a nobody? Six. I skip seven.", ANIMATION_ANGRY);
  co_await dlg(co, U, "It's simple, May. You should book me because...");

  // The spoken line, the prompt and both labels are joined by their dots: the player's sentence
  // breaks off, the label finishes it, and the first line in each branch starts with dots as well.
  // Position 0 is the flattery and position 1 the scandal.
  const int pitch = co_await showTextMenu(co, "You should book me because...", "...you're the best in the business.|...I come with a scandal.");
  if (pitch == 0) {
    co_await dlgA(co, U, "...I'd only trust a real journalist. Your report on Nico Larkspur's secret tan line? I still think about it.", ANIMATION_HAPPY);
    co_await dlgA(co, "MAY", "Wasn't it important? I lived in a hedge for a month. They should teach it in schools.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "And the way you followed up with the hedge's owner...", ANIMATION_HAPPY);
    co_await dlgA(co, "MAY", "Hold on. You're buttering me. I butter people for a living, I know the smell. What have you actually got?", ANIMATION_ANGRY);
    // The flattery route has to end up offering dirt on the Stones, just as the other branch does
    // with its orchard line. The list after the branch opens straight away with 'Meltdowns on set'
    // and would make no sense if either route left the subject unnamed.
    co_await dlg(co, U, "Dirt on the Stone family. Weeks of it, collected at close range.");
  } else {
    co_await dlgA(co, U, "...you want a scandal. Look, I don't like you, and you don't like me, and we don't have to.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "All you care about is ratings. You'd push your own grandmother down the stairs for a good overnight number.", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "That is a vicious thing to say. Nana was happy to do it.", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "But yes! How refreshing! So how does a nobody get me ratings?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "By talking about somebodies. I made a whole movie with the Stone family, May.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I have enough dirt on them to plant an orchard.", ANIMATION_HAPPY);
  }

  // First of three offers, each answered by MAY in her own style: meltdowns, then shady deals,
  // then betrayal. Her later 'Tantrums, fraud and treachery' repeats them in that order, so
  // adding, dropping or moving an offer means changing her summary as well.
  co_await dlg(co, U, "Meltdowns on set. I've seen Bianca scream at a trailer, and then wait for it to apologize.");
  co_await dlg(co, "MAY", "'Heiress Attacks Building.' Mm. Go on.");
  co_await dlg(co, U, "Shady deals. Contracts with trapdoors. Profits that went into Stonecrown and were never seen again.");
  co_await dlgA(co, "MAY", "Money's a little mathy. Has it got a knife in the back? I do like to end on a knife.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Betrayal. He called me his partner, and then he scraped my name off my own film.");
  co_await dlgA(co, "MAY", "Tantrums, fraud ~and~ treachery! Somebody call the psychic, if she doesn't already know!", ANIMATION_CHEER);
  co_await dlg(co, U, "So I'm booked?");
  co_await dlgA(co, "MAY", "Tomorrow, live, the whole half hour! Don't wear stripes, and don't calm down!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "The mansion is still full of electricians, so you pace your dorm room, filling index cards. Ethan watches the stack grow.", "");
  co_await dlgA(co, U, "By this time tomorrow, the whole country will know what Anders is. I've got a card here just for the crab cake.", ANIMATION_ANGRY);
  // Reverses the goal of the pitch: the dirt that won the booking is now what Ethan wants left
  // unsaid. His advice to talk about Permanent Wound instead becomes the second choice in the live
  // interview, so this talk is what gives that menu its meaning.
  co_await dlg(co, E, "About that. You got the booking, and I'm proud of you. Now I'd like you to deliver none of what you promised.");
  co_await dlgA(co, U, "None of it? It's all true!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Nobody remembers who was right. They remember who made the drama, and then they call you 'difficult.'");
  co_await dlg(co, E, "That word never comes off, {YOU}. I've seen it in obituaries. So smile, stay positive, and talk about ~Permanent Wound~.");
  co_await dlgA(co, U, "You saw Addison's face tonight. I don't want to be positive. I want him to feel like that, with everybody watching.", ANIMATION_SAD);
  // The silver car is the one ANDERS arrived in on the red carpet. Ethan never names him, so the
  // comparison depends on the player remembering that entrance.
  co_await dlg(co, E, "Get even in public, and never mind what it costs the movie. Who does that sound like? He has a silver car.");
  co_await dlgA(co, U, "That was low.", ANIMATION_SAD);
  co_await dlgA(co, E, "I know. I'd just hate to end up representing him. Tell me you won't do anything crazy.", ANIMATION_SAD);

  // The answer changes only Ethan's parting lines. It is held in a local that is gone when the
  // scene ends, so nothing later can tell whether a promise was made. For example, a player who
  // picks 'I promise.' gets 0 here and can still go after Bianca on air the next day.
  const int reply = co_await showTextMenu(co, "Ethan is waiting.", "I promise.|We'll see how it goes.");
  if (reply == 0) {
    co_await dlgA(co, E, "Thank you. That's a verbal contract, and it's the best one I've closed all year.", ANIMATION_HAPPY);
    co_await dlg(co, E, "Now go to bed. I'll just take these index cards for a little walk.");
  } else {
    co_await dlgA(co, E, "'We'll see.' Wonderful. I was wondering what I'd be doing at four in the morning.", ANIMATION_SAD);
    co_await dlg(co, E, "Go to bed. One of us should, and you're the one who'll be in high definition.");
  }
}

// The live interview, which goes wrong whatever the player does. One choice decides how MAY is
// disappointed or delighted, then Bianca's entrance takes over, and the chapter closes with the
// broadcast still running.
Task outro_prim_0020_guests_6(Context& co) {
  // The oversized couch is the first hint of the ambush. MAY explains it when she announces her
  // surprise guest, so the remark about its size has to come before that.
  co_await evt(co, "The set of ~May I Pry?~ is a pink couch inside a giant keyhole. It seems like a lot of couch for one guest.", "");
  co_await dlgA(co, "MAY", "Hello, snoops, and welcome to my very first episode! I'm May Gordon, and it's none of my business!", ANIMATION_HAPPY);
  co_await dlgA(co, "MAY", "Last night, today's guest was carried out of a premiere like a rolled-up rug. Please welcome {YOU}!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Thanks, May. It's nice to be somewhere I was invited.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And I can't wait to tell your viewers all sorts of things about...", ANIMATION_HAPPY);

  // Works like the pitch menu, with the label finishing the player's broken-off sentence and the
  // branch then repeating it aloud. Gossip about Bianca is 0 and the new film is 1, which sets
  // Ethan's advice against the promise made to MAY.
  const int topic = co_await showTextMenu(co, "All sorts of things about...", "...Bianca Stone.|...my new film, Permanent Wound.");
  if (topic == 0) {
    co_await dlgA(co, U, "...Bianca Stone. Did you know she once shut down our set because the sunset was upstaging her? That was a quiet day.", ANIMATION_HAPPY);
    co_await dlg(co, "MAY", "But what a performance! I really believed she was an android. Those dead, dead eyes!");
    co_await dlgA(co, U, "Those are just her eyes! She's a terrible actress! We rewrote the part because she couldn't play a mammal!", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "'Not a Mammal, Says Insider!' Oh, I love it. Behind camera two, your agent is eating his tie.", ANIMATION_HAPPY);
    co_await dlgA(co, "MAY", "And yet I feel we could have even ~more~ drama. Don't you, snoops?", ANIMATION_HAPPY);
    co_await dlgA(co, U, "More? How? That was my best one.", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, U, "...~Permanent Wound~! Holly Straker has written the best script I've ever read. It's about a dying cop who--", ANIMATION_HAPPY);
    co_await dlgA(co, "MAY", "No, no, no. I ordered gossip. This is a ~commercial~, and we have real ones that pay.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "A lot of good people are working hard on that film, and it's worth ten of anything I could say about the Stones.", ANIMATION_ANGRY);
    co_await evt(co, "You find the camera with the red light, lean around May, and look right down the lens.", "");
    co_await dlgA(co, U, "Zoe Tarrick! Chris Winters, like you've never seen him! He kicks people off a boat! Bring a friend!", ANIMATION_HAPPY);
    // Gives MAY a motive on the route where the player behaves well. She dropped the psychic for
    // this booking and got an advertisement, so she will get her drama another way. On the gossip
    // route she simply wants more, and so both lead to the same guest.
    co_await dlgA(co, "MAY", "I bumped a psychic for you. Well, I was promised drama, and I'm going to get it with or without your help.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Without my help? How? I'm the only one here.", ANIMATION_SURPRISED);
  }

  // Each branch ends with the player asking 'How?', and this is the answer to both. If either
  // ending is rewritten, it still has to leave that question open, or MAY's reply will respond to
  // nothing.
  co_await dlgA(co, "MAY", "Why do you think we got the long couch? Snoops, put your hands together for my surprise guest, Bianca Stone!", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Bianca steps through the keyhole in a plain gray cardigan. She sits, glares at you, and then remembers to look frail.", "");
  co_await dlgA(co, B, "Thank you for having me, May. I've stayed silent for so long. Since nearly midnight.", ANIMATION_SAD);
  co_await dlgA(co, B, "The truth is, on the set of ~Clash at Sunset~, {YOU} terrorized me.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "~I~ terrorized ~you~?", ANIMATION_SURPRISED);
  // Bianca's three charges are each twisted from something real, which is why the player can't
  // simply deny them. They come in the order followed, taped, no longer a person, and MAY's
  // 'Stalked, bugged and turned into an appliance' matches them one for one.
  co_await dlgA(co, B, "I was followed. Everywhere I went, there was somebody behind a plant.", ANIMATION_SAD);
  co_await dlgA(co, B, "I was ~taped~, in secret, while I was having a feeling! And it's in the movie!", ANIMATION_ANGRY);
  // Refers to the robot rewrite without relying on any earlier answer. The player may have
  // explained the android as a story decision or as a jab at Bianca's acting, and the complaint
  // fits both.
  co_await dlgA(co, B, "And then one morning, halfway through the shoot, I came to work and I wasn't a person anymore.", ANIMATION_SAD);
  co_await dlgA(co, "MAY", "Stalked, bugged and turned into an appliance! Oh, this is a wonderful first day. Get closer on the cardigan.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Wait a minute! That's all... Okay, some of that is... This was supposed to be ~my~ interview!", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "And that was supposed to be ~my~ part. Get comfortable. Daddy's lawyers made me a list.", ANIMATION_ANGRY);
  // The chapter ends on an open question after its last quest has already been completed, so
  // nothing is left to finish here. These two narration beats are the final ones, and control
  // returns from the scene right after them.
  co_await evt(co, "So much for spin control! With twenty live minutes still to go, will you have any reputation left?", "");
  co_await evt(co, "Don't touch that dial. Keep playing to find out!", "");
}

}  // namespace

// The one name in this file visible from outside, since the scenes sit in an unnamed namespace and
// are reached through this list. It has nine entries: parts 1, 3 and 5 have an intro and an outro,
// while 2, 4 and 6 have an outro alone. A new scene has to be added here as well as written above,
// and a renamed one changed in both places. The list is handed over before runOpt() is called.
void load() {
  registerScenes({
      QAN_SCENE(intro_prim_0020_guests_1),
      QAN_SCENE(outro_prim_0020_guests_1),
      QAN_SCENE(outro_prim_0020_guests_2),
      QAN_SCENE(intro_prim_0020_guests_3),
      QAN_SCENE(outro_prim_0020_guests_3),
      QAN_SCENE(outro_prim_0020_guests_4),
      QAN_SCENE(intro_prim_0020_guests_5),
      QAN_SCENE(outro_prim_0020_guests_5),
      QAN_SCENE(outro_prim_0020_guests_6),
  });
  runOpt();
}

}  // namespace scenes::prim_0020_guests
