// Chapter 8. Filming starts, DEAN joins the crew and ANDERS is turned down. Then CRASH drives a tank through the budget.

#include "scenes/common.h"

namespace scenes::prim_0008_crash {
namespace {

using namespace qan;

// The three menus in these scenes share this prompt, so an edit here changes them all. It points
// at a string literal, which lives for the whole program, so it stays valid however long a scene
// is suspended at a menu.
constexpr const char* WHAT_DO_YOU_SAY = "What do you say?";

// Each scene is a coroutine: the co_await calls in the body run strictly in order, and the next
// line starts only when the one before it has finished. The Context is held by reference across
// those suspensions, so the caller must keep it alive until the Task is done.
Task intro_prim_0008_crash_1(Context& co) {
  co_await evt(co, "It's ten to six and the sprinklers are still on. Across campus, Ethan waits beside a truckload of rented rubble.", "");
  // The two greetings differ only in "he/man" and "she/woman". Any rewording has to be made in
  // both arms, or players will get different jokes.
  if (isMale(U)) {
    co_await dlgA(co, E, "There he is, the man of the hour! It's a terrible hour, but it's all yours.", ANIMATION_GUYFLIRT);
  } else {
    co_await dlgA(co, E, "There she is, the woman of the hour! It's a terrible hour, but it's all yours.", ANIMATION_GUYFLIRT);
  }
  co_await dlgA(co, E, "Day one of your first feature. How does it feel? Keep it quotable.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Honestly? I feel...");

  // The choices sit in one string, separated by "|", and the result is the zero-based position of
  // the pick. Choosing "Terrified." gives 1 and leads to the lens cap dream. The last choice has
  // no test of its own and falls to the else, so reordering the text means reordering the
  // branches, and a fourth choice would land in the "Sexy." replies.
  const int mood = co_await showTextMenu(co, WHAT_DO_YOU_SAY, "GREAT! I could lift that truck!|Terrified.|Sexy.");
  if (mood == 0) {
    co_await dlgA(co, E, "Please don't, it's due back Friday. And lower your voice. Crews charge extra for joy.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "But it's going to be the best movie ever made! They'll have to stop making them!", ANIMATION_CHEER);
    co_await dlg(co, E, "Never promise that in front of witnesses, {YOU}. Come down to something we can deliver.");
    co_await dlg(co, U, "It's going to be... in focus?");
    co_await dlgA(co, E, "Mostly in focus. Done. Pleasure doing business.", ANIMATION_HAPPY);
  } else if (mood == 1) {
    co_await dlgA(co, U, "I dreamed we shot the whole thing with the lens cap on. Hunt said it was an improvement.", ANIMATION_SAD);
    co_await dlgA(co, E, "Everybody has that one, {YOU}. In mine, you succeed and I forgot to sign you.", ANIMATION_SAD);
    co_await dlgA(co, U, "All these people got up in the dark because they think I know what I'm doing. Oh, no. My chin's going.", ANIMATION_SAD);
    co_await dlgA(co, E, "Stop that chin! There is no crying on this set unless a camera's pointed at it!", ANIMATION_ANGRY);
  } else {
    // Only this branch mentions the walkie-talkie on the hip. Ethan grabs it during the tank run
    // whatever was picked here, so that later line has to make sense to a player who never saw
    // this one.
    co_await dlgA(co, U, "It's the walkie-talkie, I think. I clipped it on and I've been sort of glowing ever since.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "You know, it does do something for the hip. I'd like to hear more about this.", ANIMATION_GUYFLIRT);
    co_await dlg(co, E, "Later. We're paying for that rubble by the minute. Smolder while you walk.");
  }

  // All three moods rejoin here. The pick lives in a local variable that nothing below reads, so
  // the rest of the scene must suit a player who was thrilled, scared or glowing.
  co_await evt(co, "You head over to your two leads. Addison is pacing. Lisa is asleep against a sign that says LINE STARTS HERE.", "");
  // Tildes come in pairs around stressed words, and elsewhere around a film title and the text of
  // a letter. Keep both marks when editing such a line, with any punctuation that belongs to the
  // stressed part inside them.
  co_await dlgA(co, A, "I thought I'd feel sick, but I smelled the hot lights and the bad coffee, and oh, I ~missed~ this.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Present! I showed up! I came straight from a party so I couldn't oversleep.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "And look, I'm playing a human! All the way down! Two legs, and each one gets its own sock!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Then put them both on, and let's go make a movie.", ANIMATION_CHEER);
}

// The scene runs in a fixed order: the shared pitch, a part that depends on the character type,
// the filmed take, a reaction that depends on the type again, quest completion, and then the talk
// that sets up the visit to Dean.
Task outro_prim_0008_crash_1(Context& co) {
  co_await evt(co, "Cast and crew gather in a ruined alley that was a bike rack yesterday. Everyone looks at you.", "");
  co_await dlg(co, U, "Okay. The world has ended. What's left of the city is split between rival gangs.");
  co_await dlgA(co, "LISA", "The Gutter Dukes have all the water, and the Tollbooth Boys have all the cups!", ANIMATION_HAPPY);
  // Addison plays Vesper and Lisa plays Tansy. The costume jokes, the directing notes and the
  // filmed lines all rely on that pairing, so swapping the names here would break each of them.
  co_await dlg(co, U, "Right, so it's war. And Vesper and Tansy have to walk through the middle of it.");
  co_await dlgA(co, A, "With one blanket and half a map, because somebody once told them there's an ocean.", ANIMATION_SAD);
  co_await dlg(co, U, "You're young, you're in love, and everything you meet wants your shoes.");
  co_await dlg(co, "LISA", "If we're so in love, why do we fight on every page?");
  co_await dlgA(co, A, "Because you're the only person left that I can yell at and be sure you'll stay.", ANIMATION_HAPPY);

  // Read once and kept, because the type picks a branch twice: before the take and again after it.
  // Using the same value both times keeps the reaction in line with the job the player was given
  // in the pitch.
  const std::string type = getCharacterType(U);
  if (type == CharacterType::FASHIONISTA) {
    // The costumes set here are seat belts for Vesper and a shower curtain for Tansy. Lisa also
    // complains about the shower curtain in the last branch, where nobody has described it, so the
    // two branches have to agree on who wears what.
    co_await dlgA(co, U, "And here's what you'll be yelling in. I designed them myself, then dragged them behind a bus.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Is that a coat made of ~seat belts~? It's so tired, and it's trying so hard!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "That's yours. Tansy gets the shower curtain. Now look at the patches.");
    co_await dlg(co, U, "Each outfit is mended with scraps of the other one.");
    co_await dlgA(co, A, "They've been keeping each other warm! {YOU}, you put the whole love story in the ~elbows~!", ANIMATION_LOVE);
  } else if (type == CharacterType::DIRECTOR) {
    co_await dlg(co, U, "Use that, Addison. Vesper has no idea where she's going. That's why she walks so fast.");
    co_await dlg(co, U, "Lisa, Tansy figured that out weeks ago. She complains so Vesper has something to be brave at.");
    co_await dlg(co, U, "And don't look at each other until the last line. I want it to cost something.");
    co_await dlgA(co, A, "My last director just said 'again, but taller.' {YOU}, you're really good at this!", ANIMATION_HAPPY);
  } else {
    // This is the fallback for every type other than FASHIONISTA and DIRECTOR. It gives the player
    // a part in the film, the smuggler, and the matching fallback after the take depends on that.
    co_await dlgA(co, U, "And I'm the smuggler who gets you across. No name, no past, extremely long coat.", ANIMATION_HAPPY);
    co_await dlgA(co, "LISA", "You get an eye patch AND a crossbow? I'm wearing a shower curtain!", ANIMATION_ANGRY);
    co_await dlg(co, U, "Hang on until the third act. I've had a parking meter put aside for you.");
    co_await dlgA(co, A, "My first scene back, and I get to look up and see you in it. {YOU}, this is going to be so fun!", ANIMATION_CHEER);
  }

  co_await evt(co, "The slate claps and the cameras roll. Addison lifts her head, and she's someone who hasn't eaten in days.", "");
  co_await dlgA(co, A, "We cross that bridge by sundown, Tansy, or we never cross at all.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "You said that about the last bridge. I can still smell it burning.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "Then stay with the ashes. I'm going to find us a morning.", ANIMATION_SAD);

  // Who ends the take depends on the type. A DIRECTOR player calls cut in person, while in the
  // other two branches the narration gives that job to a separate director. Moving a line between
  // branches can leave the set with two directors or none.
  if (type == CharacterType::FASHIONISTA) {
    co_await evt(co, "The director calls cut, a little hoarsely. The boom operator wipes his eyes on the microphone.", "");
    co_await dlgA(co, U, "Look at you two. Filthy, doomed, and it all hangs ~perfectly~.", ANIMATION_HAPPY);
  } else if (type == CharacterType::DIRECTOR) {
    co_await dlgA(co, U, "Cut! I had a page of notes ready, and you've ruined every one. That's the take!", ANIMATION_CHEER);
  } else {
    // Spoken in character as the smuggler, before anyone calls cut. The order matters: the cut
    // comes next, and only then does the player speak as themselves about nearly missing the cue.
    co_await dlgA(co, U, "Break up quieter, lovebirds! Every mutant for a mile just put on a bib!", ANIMATION_ANGRY);
    co_await evt(co, "The director calls cut. It takes the crew a moment to remember that they can move.", "");
    co_await dlgA(co, U, "That was wonderful! I nearly missed my cue. I wanted to know if you'd make up.", ANIMATION_HAPPY);
  }

  // Every outro here calls this exactly once, and no intro does. It comes when the quest's own
  // goal is met, not at the end of the scene. What follows is the lead-in to the next quest, so
  // new closing dialogue for this quest belongs above the call.
  co_await showQuestComplete(co);

  co_await evt(co, "While the crew moves the rubble for the next shot, Ethan steers you behind the snack table.", "");
  co_await dlgA(co, E, "I felt something during that scene. Right here, by the wallet.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That's your heart, Ethan. It's behind the wallet.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Either way, this picture could make real money. I have one tiny concern. The burning city.", ANIMATION_HAPPY);
  co_await dlg(co, U, "The burning city? That's the one thing on this set I'm not worried about.");
  // The orange towel is a running joke with later payoffs: Dean has already heard about it when
  // they meet, and the player uses it as a measure for his mysterious plan. Changing the prop here
  // means changing those lines too.
  co_await dlg(co, E, "It's a sophomore waving an orange towel.");
  co_await dlgA(co, U, "He's improved a lot since breakfast.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "And I'll write him a lovely reference. We need special effects, {YOU}. We need Dean.", ANIMATION_HAPPY);
  co_await dlg(co, U, "A dean? Ethan, the last thing this set needs is somebody from the faculty watching.");
  co_await dlgA(co, E, "Just Dean. Fresh out of effects school, top of his class. They're rebuilding the classroom now.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Can we afford somebody like that?", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Today, yes. By summer someone will have told him what he's worth.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Then we'll go the minute we wrap. I'll put on something nice.", ANIMATION_HAPPY);
  // The wardrobe advice, like the classroom being rebuilt, hints at explosions without naming
  // them. The blast at Dean's house is the reveal, so keep these lines vague.
  co_await dlgA(co, E, "Absolutely not. Dress down. Wear something you've already said goodbye to.", ANIMATION_HAPPY);
  co_await dlg(co, U, "So he won't think we're rich?");
  co_await dlgA(co, E, "That too! Natural fibers, if you have them. They don't melt.", ANIMATION_HAPPY);
  co_await dlg(co, E, "And nothing that dangles.");
  co_await dlgA(co, U, "Then come help me go through my closet. I need to decide which shirt has had a full life.", ANIMATION_HAPPY);
}

// This intro stops right on the bang and explains nothing. The outro opens on the smoke from the
// garage, so the two only make sense in that order, and any change to where the blast happens must
// be made in both.
Task intro_prim_0008_crash_2(Context& co) {
  co_await evt(co, "Ethan pulls up near a sagging bungalow with a scorched mailbox. The houses on both sides are for sale.", "");
  co_await dlgA(co, U, "A genius lives ~here~? Why is there a lawn chair in that tree?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "He puts everything he earns back into the work. Some of it comes down again.");
  co_await dlgA(co, E, "Trust me, he's the most careful man in the business. Ten fingers. I've had it verified.", ANIMATION_HAPPY);
  // The note has to be read before the blast, because the player's protest of having only read it
  // is an answer to both.
  co_await evt(co, "You pick your way up the path. Taped over the doorbell is a note: 'Please knock. NOT a doorbell.'", "");
  co_await evt(co, "~KA-WHOOMP!~", "");
  co_await dlgA(co, U, "I didn't touch it! I only read it!", ANIMATION_SURPRISED);
}

Task outro_prim_0008_crash_2(Context& co) {
  co_await evt(co, "Purple smoke pours from the garage. A young man in goggles strolls out of it, making a note.", "");
  co_await dlgA(co, E, "Dean! Speak to me! Hold up your hands, I made certain claims about them!", ANIMATION_SURPRISED);
  co_await dlg(co, "DEAN", "Oh, hi, Ethan. I'm fine. Did that seem wistful to you? I was going for wistful.");
  co_await dlgA(co, U, "You did that with what's in your ~garage~?", ANIMATION_SURPRISED);
  co_await dlgA(co, "DEAN", "Four dollars, all in. A studio would spend fifty thousand, and it wouldn't smell like grape.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I'm {YOU}. Your shoulder's on fire, and I'm making a movie.");
  co_await dlg(co, "DEAN", "Thanks. I know, ~Clash at Sunset~. You've come about the towel.");
  co_await dlgA(co, E, "Word is out about the towel?", ANIMATION_SAD);
  // This yes is what completes the quest, so it has to come before the completion call below. The
  // talk of a script and a battle idea already belongs to the next stretch of story.
  co_await dlgA(co, "DEAN", "It's a small field, and we're all pretty upset. Of course I'll do your effects.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "Welcome aboard! I'll send you a script tonight.", ANIMATION_HAPPY);
  co_await dlg(co, "DEAN", "No need, your copy shop owes me a favor. I had a thought about the big battle.");
  // What is on the paper stays unsaid through the rest of this scene and the whole visit to
  // Anders. The tank is first named when it rolls over the hill in the desert, so nobody should
  // name it before then.
  co_await evt(co, "He hands Ethan a singed sheet of paper. Ethan reads it, and makes a noise like a kettle.", "");
  co_await dlgA(co, E, "Is this to scale? Can a private citizen even ~get~ one of these?", ANIMATION_SURPRISED);
  co_await dlg(co, "DEAN", "Probably not. I know somebody who knows somebody. Call it one chance in twenty.");
  co_await dlg(co, U, "One of what? Ethan, you're holding it against your chest.");
  co_await dlgA(co, E, "I don't want you getting attached. Let me look into it first.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Just tell me if it's bigger than the towel.");
  co_await dlgA(co, E, "See you back on campus!", ANIMATION_CHEER);
  // The story jumps in time and place inside one scene, and this narration is the only thing that
  // tells the player so. Without it, Addison would seem to be standing in Dean's driveway.
  co_await evt(co, "Later, on the quad, Addison is picking purple ash out of your collar when your phone buzzes.", "");
  co_await dlg(co, U, "Unknown number. Whoever it is, they text in paragraphs.");
  // One text message is spread over three narration lines, each with its own quotation marks. The
  // sender signs only in the third, which is why the player can still call it an unknown number
  // and why Addison's shock comes after it.
  co_await evt(co, "'{YOU}. I am told that you are making a small film, and that it is in danger of being good.'", "");
  co_await evt(co, "'I find myself with some money I am not using. I should like to invest it in you.'", "");
  co_await evt(co, "'My office, within the hour. I do not validate parking. Anders Stone.'", "");
  co_await dlgA(co, A, "Anders Stone? ~Stonecrown Studios~ Anders Stone? He owns half the hills! The sunny half!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Stonecrown. Oh, no. Please tell me he has a brother, and the brother is Bianca's father.");
  co_await dlgA(co, A, "No, he's Daddy. The actual Daddy. The one she's been threatening us with since we met her.", ANIMATION_SAD);
  co_await dlg(co, U, "I still have to go. I'd rather hear what he wants than lie awake guessing.");
  // This line explains why Ethan stays behind and why a companion who reads fine print comes
  // along. The whole contract quarrel in the next quest rests on that trait.
  co_await dlg(co, A, "Then don't go alone. Ethan's off being mysterious, so take another friend you trust with a contract.");
  co_await dlgA(co, A, "Somebody who reads the tiny gray part at the bottom. Somebody who reads that part ~first~.", ANIMATION_ANGRY);
}

Task intro_prim_0008_crash_3(Context& co) {
  // The companion's name is filled in through a token, so the text can't assume who it is. The
  // narration and dialogue avoid "he" and "she" for this person throughout, and new lines should
  // do the same.
  co_await evt(co, "You and {QUEST_CHAR_2_NAME} stand at the foot of Stonecrown Tower, sixty floors of black glass with a gold top.", "");
  co_await dlgA(co, U, "There's a cloud stuck on it.", ANIMATION_SURPRISED);
  co_await dlg(co, Q2, "Listen. People go up there with a movie and come down with a tote bag. Agree to nothing.");
  co_await evt(co, "The elevator has one button. In the penthouse, a man in a velvet smoking jacket stands beneath a portrait of himself, holding the same glass.", "");
  co_await dlgA(co, "ANDERS", "{YOU}. Welcome. You'll join me in a cognac? It's a hundred years old, and four thousand dollars a glass.", ANIMATION_HAPPY);

  // Two choices, so a single test is enough: 0 is the cognac, and anything else is the refusal.
  // Picking the second text gives 1 and leads to the story about Anders's father.
  const int drink = co_await showTextMenu(co, WHAT_DO_YOU_SAY, "I'd love a glass.|A hundred years? I'll wait for a fresh one.");
  if (drink == 0) {
    co_await evt(co, "Anders pours about a semester's worth and watches you sip.", "");
    co_await dlg(co, "ANDERS", "Well? Most people are too frightened to taste anything.");
    co_await dlgA(co, U, "It's like a library burning down. But there's an apricot inside, and it's happy to go.", ANIMATION_SURPRISED);
    co_await dlgA(co, "ANDERS", "You found the apricot! I had to fly a man in to show me where it was.", ANIMATION_HAPPY);
    co_await evt(co, "{QUEST_CHAR_2_NAME} smiles politely and walks you behind a bronze horse.", "");
    co_await dlgA(co, Q2, "You drink ~after~ the deal is signed! One minute in, and you owe him four thousand dollars!", ANIMATION_ANGRY);
    // At four thousand dollars a glass, eight hundred dollars' worth is a fifth of a glass, which
    // fits someone who has only been sipping. If the price in the welcome changes, this figure and
    // the companion's scolding have to change with it.
    co_await dlgA(co, U, "I only drank about eight hundred of it.", ANIMATION_SAD);
    co_await dlg(co, "ANDERS", "When you've both finished with my horse, shall we turn to business?");
  } else {
    co_await evt(co, "Anders waits for the joke to leave the room. Then he pours one glass and drinks alone.", "");
    co_await dlg(co, "ANDERS", "My father never touched a drop. Nor dessert, nor music. He thought cushions were a scam.");
    co_await dlg(co, "ANDERS", "He lived to ninety-four without enjoying any of it. I bought this bottle with his savings.");
    co_await dlgA(co, "ANDERS", "Next time life holds out a glass, my young friend, take it. Someone else certainly will.", ANIMATION_HAPPY);
    co_await dlg(co, Q2, "We don't drink while we're negotiating, Mr. Stone. It makes the zeros swim.");
    // Only the refusal pays out, with 250 coins; the cognac branch passes no reward. The reward
    // arguments come after the animation, so an animation has to be given even though this line
    // needs no special one. The sympathy about the father also ties the line to this branch, since
    // the other never mentions him.
    co_await dlgA(co, U, "I'm sorry about your father. But we came here to talk business.", ANIMATION_DEFAULT, REWARD_COINS, 250);
  }

  // Both drink choices meet here, so from this point on nothing may refer to the apricot, the
  // bronze horse or the father.
  co_await dlg(co, Q2, "{YOU} has been shooting for exactly one day. What does Stonecrown want with a student film?");
  co_await dlgA(co, "ANDERS", "I collect promising things, before they learn what they're worth. And one hears talk.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Does one hear it from Bianca?");
  co_await dlg(co, "ANDERS", "She's complained about you at every meal for weeks. I have paid fortunes for weaker word of mouth.");
  co_await evt(co, "He slides a check across the desk with one finger. It's a long desk, and you have time to count the zeros.", "");
  // A second comma means at least 1,000,000. The companion later regrets having cost the player
  // "two commas", which is this same check, so the amount must stay in the millions.
  co_await dlgA(co, U, "There's a second comma in this.", ANIMATION_SURPRISED);
  co_await dlgA(co, "ANDERS", "Real sets. A real orchestra. Your little picture, in every theater with a roof.", ANIMATION_HAPPY);
  co_await dlg(co, "ANDERS", "I ask only a credit, a share of the takings, and one or two trifles too dull to say aloud.");
  // The page count has to leave room for the discovery in the outro, where the trap turns up on
  // page eighty-three. Shortening the contract below that would break the scene.
  co_await dlgA(co, "ANDERS", "Sign by the little flag. Don't trouble with the other ninety pages. They're mostly ballast.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "I love dull. Put the pen down, and somebody bring me a lamp.");
}

Task outro_prim_0008_crash_3(Context& co) {
  co_await evt(co, "{QUEST_CHAR_2_NAME} goes through the contract with a fingertip. On page eighty-three, the fingertip stops.", "");
  co_await dlgA(co, Q2, "'Should any provision go unmet, all creative control passes to the Studio.' ~Any~ provision?", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "That is standard language. One isn't meant to ~read~ it.", ANIMATION_ANGRY);
  // The two provisions contradict each other, so one of them is unmet in any weather. If it rains,
  // 57 fails; if it stays dry, 58 does. Together with the clause about "any provision" just read
  // out, signing would hand control to the studio at once, and that is why the companion explodes.
  co_await dlgA(co, Q2, "Provision 57 says it can't rain! Provision 58 says it has to!", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "I am entitled to protect myself against weather!", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "Everybody knows how you work. You find a kid with a good movie, and you wait for the kid to trip.", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "I have nurtured a generation of artists! Several still work here! One of them parks my car!", ANIMATION_ANGRY);
  // Ethan quotes this insult word for word once the player is back on campus, so the two lines
  // have to be edited together.
  co_await dlgA(co, Q2, "You're a pickpocket with an elevator!", ANIMATION_ANGRY);
  co_await dlg(co, "ANDERS", "{YOU}, your friend has been rude to me in front of my portrait. You will apologize, and then we'll go on.");

  // The choice changes only the tone. Both branches end with the contract unsigned and the pair
  // thrown out, which the later plot needs: Anders must still be an open question when the money
  // runs out.
  const int reply = co_await showTextMenu(co, WHAT_DO_YOU_SAY, "I apologize, Mr. Stone.|I'm so sorry... that you got caught.");
  if (reply == 0) {
    co_await dlgA(co, "ANDERS", "There. How nicely you bend. Now, your signature, by the little flag.", ANIMATION_HAPPY);
    co_await dlg(co, U, "I'm sorry {QUEST_CHAR_2_NAME} was rude. It should all have been said politely. I'm not signing.");
    // Refusing the elevator matters as much as the insult. Both replies have to send the pair down
    // on foot, because the narration after them counts sixty flights and Ethan later reminds the
    // player of the stairs.
    co_await dlgA(co, "ANDERS", "Then get out of my tower. The elevator is for partners.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "ANDERS", "~Caught?~ I have never been caught! I have settled!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "And I'm sorry I ever blamed Bianca. Now that I've met you, she turned out great. Keep your check.", ANIMATION_ANGRY);
    co_await dlgA(co, "ANDERS", "Out! OUT! By the stairs, both of you! And no tote bag!", ANIMATION_ANGRY);
  }

  co_await evt(co, "Sixty flights later, you both sit down on the curb to wait for your knees.", "");
  co_await dlgA(co, Q2, "I'm sorry, {YOU}. You brought me to keep a cool head, and I cost you two commas.", ANIMATION_SAD);
  co_await dlgA(co, U, "I had the cap off the pen. If you'd kept cool, I'd be parking his car by spring. Thank you.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Thanks for backing me up, {YOU}. For the look on his face, I'd do all sixty flights again.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "But stay away from him. He'll wait until you need him, and the price won't have gone down.");

  co_await showQuestComplete(co);

  co_await evt(co, "Back on campus, Ethan is waiting outside your dorm, rocking on his heels.", "");
  co_await dlgA(co, E, "'A pickpocket with an elevator'! It's all over town. {QUEST_CHAR_2_NAME} saved our movie, and I'm barely jealous.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "We don't need Anders anyway. We have plenty, as long as we're sensible.", ANIMATION_HAPPY);
  // The player agrees to the spending without being told what it buys. That consent is what makes
  // the later guilt about having signed for the tank fair, so the answer must stay a yes.
  co_await dlg(co, E, "I'm so glad you brought that up. May I spend an alarming amount of it on a surprise?");
  co_await dlg(co, U, "Is this Dean's piece of paper? Fine. But get a receipt.");
  co_await dlgA(co, E, "They don't do receipts. They did offer to salute.", ANIMATION_HAPPY);
}

Task outro_prim_0008_crash_4(Context& co) {
  co_await evt(co, "At sunset, Ethan drives you far into the desert and parks facing a hill.", "");
  co_await dlg(co, U, "It's a nice hill. Please tell me we didn't buy it.");
  co_await dlgA(co, E, "Wait for it. You'll feel it in your teeth first.", ANIMATION_HAPPY);
  co_await evt(co, "The pebbles begin to hop. Over the crest, black against the sun, grinds fifty tons of tank.", "");
  co_await dlgA(co, U, "Ethan. That's a tank. I have a ~tank~. I'm on academic probation and I have a TANK!", ANIMATION_CHEER);
  // The "little pedal" is the brake, and the clues build up slowly: the tank stops only by hitting
  // a dune, Crash says stopping means picking one, and he drives from the desert without a halt.
  // The pedal is finally explained when he holds it in his hand, so keep the earlier lines
  // innocent.
  co_await dlgA(co, E, "Dean has a friend in the army. It's practically new. They only retired it over some little pedal.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Well, as long as there's a trained professional at the controls.");
  co_await evt(co, "The tank wallows into a sand dune and comes to rest. The hatch clangs open.", "");
  co_await dlgA(co, CR, "HI, BUDDY! IT'S A HELMET YOU CAN DRIVE!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await dlgA(co, E, "We shoot the battle tomorrow. Crash rolls down the street, the gangs scatter, and that's our trailer.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Which means you need a street, {YOU}. Can you have the props ready on campus by morning?");
  // The number of lamps is counted through the next scenes. Three go up, two are crushed by the
  // tank, and the one left over becomes the production's last asset at the jail. A different
  // number here would throw off all of those lines.
  co_await dlgA(co, U, "It needs gas lamps. Three, I think, glowing through the smoke. I'll put them up myself.", ANIMATION_HAPPY);
  co_await dlg(co, E, "See you on set tomorrow, Crash. You've got the hang of stopping, right?");
  co_await dlgA(co, CR, "It's easy! You just pick a dune!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Ha! 'Pick a dune.' I love that guy.", ANIMATION_HAPPY);
}

Task outro_prim_0008_crash_5(Context& co) {
  co_await evt(co, "By morning, a quiet campus lane has become a war zone with very flattering lighting.", "");
  co_await dlgA(co, U, "And that's lamp number three. It wobbles if you breathe on it, so nobody breathe.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Aw, it's the runt! Look at its crooked little hat. It won't last five minutes.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "So it's true. Someone saw what you could do with a glass of champagne, and issued you artillery.");
  co_await dlgA(co, U, "Professor Hunt! What are you doing here? We have a permit!", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "Your permit says 'one vehicle.' I am merely observing. I have chosen a spot uphill.");
  co_await dlg(co, U, "Good. You'll have a wonderful view of nothing going wrong.");

  co_await showQuestComplete(co);

  // Calling for a couple of extras sets up the next intro, which opens by thanking two people and
  // gives each of them lines.
  co_await dlg(co, U, "I need a couple of extras for the reaction shots! No experience necessary, just lungs!");
  co_await dlg(co, E, "Get them on their marks before Crash gets here. He left the desert at dawn, and he hasn't stopped once.");
  co_await dlgA(co, U, "Now that's a professional. Places, everyone! Let's give them a day this campus will never forget!", ANIMATION_CHEER);
}

Task intro_prim_0008_crash_6(Context& co) {
  co_await dlgA(co, U, "Thanks for doing this, you two. It's simple. When you see the tank, scream your heads off.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "Got it. And it's cardboard, right? Over a golf cart or something?");
  co_await dlgA(co, Q3, "And if it's real, it's not ~loaded~. Is it? Somebody say it isn't.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "It's completely real, and it's completely empty. Nothing in it but Crash.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I'm sure the army checks before they lend one out. They'd have a person for that.");
  co_await dlgA(co, U, "Although Dean did have it overnight.", ANIMATION_SAD);
  // This hatchback is the first car lost. Two more follow in the outro, which gives the total of
  // three cars in the player's summing-up, next to the RV and the house.
  co_await evt(co, "The tank thunders onto the set, right on time. It climbs a parked hatchback and leaves behind a sort of rug.", "");
  co_await dlgA(co, Q3, "Wow, that looked expensive! Is this the screaming part?", ANIMATION_SURPRISED);
  co_await dlg(co, Q2, "Because I've got one ready. It sort of came up by itself.");
  co_await dlgA(co, E, "That car wasn't a prop. That car had ~groceries~ in it. Somebody stop Crash!", ANIMATION_SURPRISED);
}

Task outro_prim_0008_crash_6(Context& co) {
  // Picks up in the same moment as the intro's last cry to stop Crash, with no narration to bridge
  // the gap. Anything added between the two would break the panic.
  co_await dlgA(co, U, "Crash! Stop! Cut! Halt! Whatever the tank word is!", ANIMATION_SURPRISED);
  co_await evt(co, "The tank rolls over its mark, and two more cars. Ethan snatches the walkie-talkie off your hip.", "");
  co_await dlgA(co, E, "Crash, this is Ethan. We love the energy. Now HIT THE BRAKES!", ANIMATION_ANGRY);
  co_await evt(co, "A tiny voice fights its way up through the static.", "");
  co_await dlg(co, CR, "...good news... found the brake pedal... holding it in my hand... you guys got a dune?");
  co_await evt(co, "Lamp one goes under the treads, then lamp two. Your wardrobe RV comes out the other side neatly pressed.", "");
  co_await dlgA(co, Q2, "AAAAAAAAH!", ANIMATION_SURPRISED);
  co_await dlgA(co, Q3, "It's turning! It's heading for the faculty guest house!", ANIMATION_SURPRISED);
  // Saying that the house is empty before the tank hits it keeps the crash comic, and it backs up
  // the later claim to Hunt that nobody was hurt.
  co_await dlgA(co, U, "That's empty, it's just been remodeled! Everybody get back!", ANIMATION_SURPRISED);
  co_await evt(co, "The tank enters the house by the front door and most of the wall. Somewhere around the kitchen, it stops.", "");
  co_await evt(co, "The hatch creaks open. Crash climbs out wearing a curtain. Up the lane, lamp three wobbles, and stays lit.", "");
  co_await dlgA(co, CR, "Whoa. Is everybody okay? Did it at least look awesome?", ANIMATION_SURPRISED);
  // The cameras being off means that the disaster leaves no usable shot. Hunt's colleagues are
  // therefore won over by the previous day's take, and the production really has only one day of
  // film.
  co_await dlgA(co, U, "Three cars, an RV and a house. And nobody said 'action.' The cameras weren't on.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await evt(co, "An hour later you're standing in Professor Hunt's office. There is plaster in his hair, and his left eyebrow is going.", "");
  co_await dlgA(co, "THOMAS", "That house survived two earthquakes and a visiting poet. You needed twelve seconds.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "The brakes failed, Professor. Nobody was hurt. I know that's a low bar.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "It is the only thing you failed to flatten. The university expects you to pay for the rest, to the last doorknob.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "I moved to expel you. I did so while the tank was still in motion.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "But I'm still here, and not packing. I'd like to know who I owe.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "Certain colleagues saw yesterday's footage and believe the film has merit. I was outvoted by people who cried.");
  co_await dlgA(co, "THOMAS", "This is your last chance, {YOU}. If you so much as bend a spoon in the cafeteria, I will carry your bags myself.", ANIMATION_ANGRY);

  co_await evt(co, "Ethan is waiting on a bench in the hall, with a calculator face down on his knee.", "");
  co_await dlgA(co, E, "Tell me quickly. Do I represent a student or a cautionary tale?", ANIMATION_SAD);
  co_await dlgA(co, U, "Both. I'm not expelled. I just have to pay for everything.", ANIMATION_SAD);
  co_await dlgA(co, E, "I've been adding up everything. Did you know a staircase is sold by the stair?", ANIMATION_SAD);
  co_await dlgA(co, U, "How much of the budget? Please say a part of it. I'll take any part.", ANIMATION_SAD);
  // The repairs eat all that is left of the million, apart from the price of a sandwich. Bail then
  // takes the sandwich, and at the jail Ethan can say that there is nothing left. The sums only
  // work in that order.
  co_await dlgA(co, E, "The budget. Everything that's left of your benefactor's million, give or take a sandwich.", ANIMATION_SAD);
  co_await dlgA(co, U, "We've shot one day, Ethan.", ANIMATION_SAD);
  co_await dlgA(co, E, "I know. They told me about the pedal, and all I heard was 'discount.' I'm sorry.", ANIMATION_SAD);
  co_await dlg(co, U, "And I signed for it. Where's Crash? He shouldn't be alone right now.");
  co_await dlgA(co, E, "He isn't. He's in county jail for reckless driving, and somebody has to post bail.", ANIMATION_SAD);
  co_await dlgA(co, U, "There goes the sandwich. Get the car.", ANIMATION_SAD);
}

Task outro_prim_0008_crash_7(Context& co) {
  co_await evt(co, "At the county jail, a gate buzzes and Crash comes out. He doesn't climb a single thing on the way.", "");
  co_await dlgA(co, CR, "Thanks for bailing me out, {YOU}. They offered me my regular top bunk. I took the bottom.", ANIMATION_SAD);
  co_await dlgA(co, U, "Oh, Crash. Are you hurt?", ANIMATION_SAD);
  co_await dlgA(co, CR, "No. That's what's wrong. When I mess up, it's supposed to be me that breaks. This time it was your movie.", ANIMATION_SAD);
  co_await dlg(co, U, "We put you in a tank with no brakes, and you missed every person on that street. It wasn't your fault.");
  co_await evt(co, "His lip trembles. Then your feet leave the ground, and he cries quietly into the top of your head.", "");
  co_await dlgA(co, CR, "I'm gonna pay you back, {YOU}. I don't have money, so it might be weird.", ANIMATION_SAD);
  co_await dlgA(co, E, "Put my client down gently, Crash. We can't afford a new one. That bail was the last of it.", ANIMATION_SAD);
  // The surviving lamp from the battle set pays off here. It has to be the third one, which the
  // crash scene left wobbling but lit.
  co_await dlgA(co, E, "I can't even pay tomorrow's caterer. The total assets of this production are one gas lamp.", ANIMATION_SAD);
  co_await dlgA(co, E, "I've tried to find a nicer way to pitch this. I think we have to shut down.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await evt(co, "It's dark when you get home. An envelope is taped to your door, sealed in silver wax.", "");
  co_await dlgA(co, U, "My benefactor! Maybe it's another check. People who send one million usually have two, right?", ANIMATION_HAPPY);
  // The letter is split over two narration lines, and each closes its own quotation marks and
  // tildes, so neither line depends on the other for its markup.
  co_await evt(co, "~'Dear {YOU}. I gave you the means to make a film. I understand that you have bought a hole in a house. I am displeased.'~", "");
  co_await evt(co, "~'You will rescue the production, without my help. Otherwise there will be consequences, and I should hate to be thorough. Your Benefactor.'~", "");
  // The exits are shut one by one before Anders comes up: the letter rules out the benefactor, and
  // this line rules out the bank. Without both, going back to Stonecrown would look like a whim
  // instead of the last option left.
  co_await dlgA(co, E, "Shake the envelope. Nothing? I already tried the bank. They made me tell the tank part twice, for the staff.", ANIMATION_SAD);
  // Echoes the text message in which Anders wrote of money he was not using, so the player can
  // guess the name before it is spoken.
  co_await dlgA(co, U, "There's one person who has some money he isn't using.", ANIMATION_SAD);
  co_await dlgA(co, E, "No. {YOU}, he made you take the ~stairs~. He'll want twice as much now, and he'll want to watch you ask.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Addison waited a long time for that one day of acting. I'm not telling her it was the only one.");
  co_await dlgA(co, U, "Call Stonecrown. I'm going back to Anders.", ANIMATION_ANGRY);
  co_await evt(co, "Will Anders still make a deal, now that he knows you need one? Keep playing to find out!", "");
}

}  // namespace

// The scenes sit in an unnamed namespace and can't be named from another source file, so this
// function is the way in to them. A new scene has to be added to the list as well as written, or
// nothing here will make it available.
void load() {
  // Quests 1, 2, 3 and 6 register both an intro and an outro, while 4, 5 and 7 register an outro
  // alone, which makes eleven entries. Keeping them in story order makes a forgotten one easy to
  // spot.
  registerScenes({
      QAN_SCENE(intro_prim_0008_crash_1),
      QAN_SCENE(outro_prim_0008_crash_1),
      QAN_SCENE(intro_prim_0008_crash_2),
      QAN_SCENE(outro_prim_0008_crash_2),
      QAN_SCENE(intro_prim_0008_crash_3),
      QAN_SCENE(outro_prim_0008_crash_3),
      QAN_SCENE(outro_prim_0008_crash_4),
      QAN_SCENE(outro_prim_0008_crash_5),
      QAN_SCENE(intro_prim_0008_crash_6),
      QAN_SCENE(outro_prim_0008_crash_6),
      QAN_SCENE(outro_prim_0008_crash_7),
  });
  // YOU is also the name of the token used all through the dialogue, so renaming one means
  // renaming the other.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0008_crash
