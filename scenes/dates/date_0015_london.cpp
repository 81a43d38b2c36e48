// LISA flies the player to London, where MEGAN is caught boasting on video and CHRIS has an apology to make.

#include "scenes/common.h"

namespace scenes::date_0015_london {
namespace {

using namespace qan;

// Said once to the player, and heard again whenever Lisa's video is played.
Task meganBoastsOfChris(Context& co) {
  // This wording is shared by the live confession at the Tower and its replay on Lisa's phone, so
  // an edit here changes both. Later scenes also lean on it. Chris calls himself "the horse" when
  // he confronts Megan, and the player brings up the horse again at breakfast, so both jokes lose
  // their source if the comparison goes.
  co_await dlgA(co, "MEGAN", "Chris believes anything you say with wet eyes. It's like lying to a horse.", ANIMATION_HAPPY);
}

// Keeping the line in one task means the recording cannot drift from what Megan said. It plays
// once during the confession and once more if the player shows the video to the press, so a player
// who puts the phone away hears it a single time.
Task meganBoastsOfThePhoto(Context& co) {
  // The words "idiot reporters" must survive any rewrite. The player later threatens Megan with
  // "the part about the idiots", and after the replay a journalist asks which reporters she meant.
  co_await dlgA(co, "MEGAN", "I hired the lips, I hired the camera, and those idiot reporters printed it for free.", ANIMATION_HAPPY);
}

// The context arrives by reference and is used again after each suspension, so it has to outlive
// the running task. Each dialogue call is awaited, which is what keeps the beats in source order:
// the next line starts only when the one before it has finished.
Task inter_preview(Context& co) {
  co_await evt(co, "It's been three days since the premiere. The sun is back out, which feels personal.", "");
  // Twenty-six is a running count. The text that Megan intercepts, the missed calls on Chris's
  // phone and the kisses at breakfast all depend on it, so changing it here means changing it in
  // those scenes too.
  co_await evt(co, "You're lying on your dorm room floor next to a green umbrella. You've called Chris twenty-six times.", "");
  co_await dlgA(co, U, "Good morning, umbrella. No, nothing yet.", ANIMATION_SAD);
  co_await evt(co, "Lisa sweeps in without knocking and very nearly steps on you.", "");
  co_await dlgA(co, "LISA", "{YOU}! I go to one silent retreat, and you turn into a rug? What happened?", ANIMATION_SURPRISED);
  co_await evt(co, "You tell her about Keegan, and the window, and the runway. Your voice holds up until you get to the umbrella.", "");
  co_await dlgA(co, U, "Megan set up the whole thing. Now he's flying around the world with her, and he thinks I'm the liar.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "But he can't believe that! How bad could one picture be?", ANIMATION_SURPRISED);
  co_await evt(co, "You hold up the Blabberazzi article. Lisa reads it with her lips moving, faster and faster.", "");
  co_await dlgA(co, "LISA", "That ~barnacle~! I spent three days finding inner peace, and I want my money back!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Why are you only sad? Sit up! Aren't you furious?", ANIMATION_ANGRY);

  // The options are one string split by pipes, and the result is compared as a zero-based
  // position. Choosing "This is all Megan's fault." gives 1 and runs the middle branch. Reordering
  // the options without reordering the branches would attach the wrong replies.
  const int feeling = co_await showTextMenu(co, "Aren't you furious?", "Yes. Mostly at Chris.|This is all Megan's fault.|I just have to get him back.");
  // The answer lives in a local that is read only by this chain. Nothing passes it on to another
  // scene, so later dialogue cannot refer to which mood the player picked.
  if (feeling == 0) {
    co_await dlgA(co, U, "We had one rule. Ask first. He got on a ~plane~ first.", ANIMATION_ANGRY);
    co_await dlgA(co, "LISA", "He did, and it stinks, and he should have to carry something heavy about it.", ANIMATION_ANGRY);
    co_await dlg(co, "LISA", "But he showed you his farm. He lit up an ocean for you. You came home from those dates walking into doors.");
    co_await dlgA(co, U, "I know. I ~miss~ the doors. That's why I'm so mad.", ANIMATION_ANGRY);
    co_await dlgA(co, "LISA", "I know a puppet show when I see one, I grew up in one. It's Megan pulling the strings.", ANIMATION_ANGRY);
    co_await dlgA(co, "LISA", "Bring her down first. Then yell at him as a couple.", ANIMATION_ANGRY);
  } else if (feeling == 1) {
    co_await dlgA(co, U, "She fooled Chris, she fooled the press, and she got me to stand on the mark for it.", ANIMATION_ANGRY);
    co_await dlgA(co, "LISA", "So beat her! Beat her so badly that they name the move after you!", ANIMATION_ANGRY);
  } else {
    // The final branch has no test of its own, so it takes position 2 and whatever else is neither
    // 0 nor 1. A fourth option added to the menu would land here silently unless it got its own
    // case.
    co_await dlgA(co, U, "She doesn't get to win. She doesn't even know what he's like, she only knows what he's worth.", ANIMATION_ANGRY);
    co_await dlgA(co, "LISA", "Yes! There's the voice! Say something else, and get off the floor!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "That man is getting his umbrella back if I have to deliver it through a wall.", ANIMATION_ANGRY);
  }

  // The three moods rejoin here. Each branch leaves the player angry and ready to act, so the
  // shared lines can go straight to the travel plan without mentioning what was chosen.
  co_await evt(co, "Lisa whips out her phone and stabs her way to the ~Ivory Reckoning~ press tour.", "");
  co_await dlg(co, "LISA", "Next stop, London. Perfect. We go over there, we get your cowboy, we're back by my Friday facial.");
  co_await dlgA(co, U, "London, ~England~? Lisa, I haven't been as far as the shower!", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "I know, and we'll do that first.");
  co_await dlgA(co, "LISA", "He can ignore a phone, {YOU}. Let's see him ignore your whole face. Are you in?", ANIMATION_HAPPY);

  // This is a plain call, not an awaited one, and it stands last. It is reached only after the
  // whole conversation, including the chosen branch, has played. Moved higher, it would mark the
  // requirement finished while lines were still to come.
  markQuestScriptRequirementFinished();
}

Task outro_date_0015_london_1(Context& co) {
  // Answers Lisa's closing question from the preview and settles that the umbrella comes along. It
  // has to be in the player's hands for the palace, the queue, the red carpet and the breakfast
  // talk.
  co_await dlg(co, U, "I'm in. And I'm bringing the umbrella. It's London, so at least it'll get some use.");
  co_await dlgA(co, "LISA", "Yes! Revenge vacation! I've always wanted one, but nobody I know gets wronged!", ANIMATION_CHEER);
  co_await evt(co, "That night, a car drops you beside Lisa's private jet. It has a heart on the tail.", "");
  co_await evt(co, "Inside are heart-shaped seats, heart-shaped windows and a heart-shaped card about what to do in a water landing.", "");
  co_await dlg(co, U, "This is a lot to walk into, in my condition.");
  co_await dlgA(co, "LISA", "I decorated it when I was twelve. Don't look at the ceiling, it's worse. So! What's the attack?", ANIMATION_HAPPY);
  // Five minutes is the measure for the rest of the trip. The capsule ride is half an hour, which
  // the player calls six times what is needed (30 / 5 = 6), and behind the backdrop the player
  // offers to do it in two.
  co_await dlg(co, U, "No attack. I just want five minutes alone with him.");
  co_await dlgA(co, "LISA", "That's ~it~? I packed a grappling hook!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "If he hears it from me, he'll know it's true. The hard part is finding him.");
  co_await dlgA(co, "LISA", "Please. Megan posts every time she blinks. I've been reading her Gawp since the driveway.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "The night we land, they'll be at Crumpet. It's the hottest club in London. It's in an old sewer.");
  co_await dlg(co, U, "Does she post him too? Show me. I promise not to throw anything.");
  co_await dlgA(co, "LISA", "You don't want to. Okay, but I'm holding the phone, because you throw.", ANIMATION_SAD);
  co_await evt(co, "It's from a promotional lunch. Megan is wound around Chris's arm, over the caption 'Helping him heal.'", "");
  co_await dlgA(co, U, "He's smiling.", ANIMATION_SAD);
  co_await dlg(co, "LISA", "That's a work smile. I did that one for six years. You can do it asleep.");
  co_await dlgA(co, U, "What if I get my five minutes, and he's already used to it?", ANIMATION_SAD);
  co_await evt(co, "For once, Lisa has nothing to say. She tucks a blanket around you. You can guess what shape it is.", "");

  // The completion display is awaited in the middle of the scene, so the landing in London plays
  // only after it is done. Lines above it close the flight and lines below it set up the evening,
  // and a beat moved across it changes which side of the break it belongs to.
  co_await showQuestComplete(co);

  co_await evt(co, "You land under a cloudless blue sky. Lisa's hotel suite has a view of the river and its own smaller suite.", "");
  // Two later details hang on this line. The next scene opens at ten o'clock, which puts this one
  // at about six, and Chris does walk into a pole on his way into the theater after the apology.
  co_await dlgA(co, "LISA", "Okay, the club's in four hours. Dress to impress, {YOU}. I want him to walk into a pole.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I've had a nap and an entire ocean to think about it. He's going to need a helmet.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "Good. Now help me find the bathroom. I've opened three doors, and they were all pianos.");
}

Task outro_date_0015_london_2(Context& co) {
  co_await evt(co, "At ten o'clock you step out of the bedroom and give one slow turn.", "");
  co_await dlgA(co, "LISA", "{YOU}! I'd take you back, and I never even had you! Are we keeping the umbrella?", ANIMATION_CHEER);
  co_await dlg(co, U, "It goes where I go.");
  co_await evt(co, "The line for Crumpet runs around the block. Bass thumps up through a manhole with a velvet rope around it.", "");
  co_await evt(co, "A black car pulls up. Over the heads of the crowd, you glimpse a haircut you'd know anywhere.", "");
  // The text is nothing but dots, so the animation carries the beat. It gives Chris a brief
  // appearance without letting him speak, because he must not notice the player yet.
  co_await dlgA(co, C, "...", ANIMATION_HAPPY);
  co_await evt(co, "He's thanking the driver. He's thinner. He starts to turn your way, and Megan steers him inside like a shopping cart.", "");
  co_await dlg(co, U, "That was him. Lisa, he was ~right there~.");
  co_await dlgA(co, "LISA", "Then we're going in after him. Stick to my elbow. Doors open for this elbow.", ANIMATION_HAPPY);
  co_await evt(co, "She marches you to the front, where a bouncer with no visible neck says, 'Not tonight, madam.'", "");
  co_await dlgA(co, "LISA", "Oh, that's cute. I'm Lisa Bellandi. That's my song you're playing.", ANIMATION_HAPPY);
  co_await evt(co, "He agrees that it is, and says that it's very catchy. The rope stays where it is.", "");
  co_await dlgA(co, "LISA", "I have my own perfume! There's a wax one of me ~in this city~!", ANIMATION_ANGRY);
  co_await evt(co, "The wax one would be welcome, he says. The difficulty is madam's friend. He turns his clipboard around.", "");
  co_await dlgA(co, U, "I'm on the list? Lisa, I'm on the list!", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "Read the top of the list.");
  // The underlined name is the reason this door stays shut, and the player quotes it before the
  // premiere as an argument against simply walking in. Lisa's own fame is not the obstacle, as the
  // bouncer has just said.
  co_await dlgA(co, U, "'Never to be admitted.' There's a man who released some ferrets, and then '{YOU}.' I'm ~underlined~!", ANIMATION_SURPRISED);
  co_await evt(co, "It was phoned in this morning, the bouncer says, by a lady with a lovely voice. He's ever so sorry.", "");
  co_await dlgA(co, "LISA", "Is this what 'no' is? People get this all the time? It's ~horrible~!", ANIMATION_SURPRISED);

  // Splits the failure at the door from the discovery about the phone. The text message is sent
  // only after the display returns, so that revelation opens the second half instead of being
  // buried before the break.
  co_await showQuestComplete(co);

  co_await evt(co, "You walk away along the river, past a long line of people pretending not to have watched.", "");
  co_await dlgA(co, U, "Forget the door. I'm texting him. 'I'm in London. I'm outside. Please come up for five minutes.'", ANIMATION_ANGRY);
  co_await evt(co, "Three dots appear. After days of nothing, ~three dots~. You stop dead on the sidewalk.", "");
  co_await dlgA(co, "LISA", "He's typing! What's he saying? Why is he so slow?", ANIMATION_SURPRISED);
  // From here on the player knows that Megan holds Chris's phone. That explains the unanswered
  // calls, rules out sending him the video later, and gives Lisa her accusation on the carpet. The
  // story stops working if Chris gets any hint of the calls before then.
  co_await evt(co, "'Chris can't come to the phone, sweetie. I'm minding it so he won't get upset. Love the outfit! Is it rented? M.'", "");
  co_await dlgA(co, U, "She has his ~phone~. Twenty-six calls, and I've been pouring my heart out to her purse!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "So he doesn't even know you tried! Oh, I'm going to put her in a ~song~.", ANIMATION_ANGRY);
  co_await evt(co, "She kicks a lamppost, hops for a bit, and pulls up the tour schedule.", "");
  // Sets up the two outdoor attempts that follow, at the palace and at the wheel. Both replace the
  // guest list with bodyguards, so each can fail for a new reason.
  co_await dlgA(co, "LISA", "They've got press events all over town for the next few days. Outdoors. No doors, no lists.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "She'll have security at every one.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I've been escaping from security since I was eight. They always blow it once, {YOU}. We only need once.", ANIMATION_ANGRY);
}

// This scene has no menu and a fixed outcome: the player is seen by Megan and not by Chris. Chris
// has to stay unaware, since at the premiere he still believes that nobody tried to reach him.
Task inter_buckingham_palace(Context& co) {
  co_await evt(co, "The sun blazes on Buckingham Palace. Two thousand fans are pressed against the gates, with their backs to it.", "");
  co_await dlgA(co, U, "He's behind all ~that~? We'll never get through!", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "Hold on to my belt. I learned this from the people who used to do it to me.");
  co_await evt(co, "She lowers one shoulder and goes through the crowd like a zipper. You pop out against the barrier.", "");
  co_await evt(co, "Thirty feet away, Chris and Megan are posing with a palace guard. Chris seems to be asking if he needs any water.", "");
  co_await dlgA(co, U, "Chris! It's me! ~Chris~!", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "Everybody here is yelling that. Do you have anything more specific?");
  co_await dlgA(co, U, "I HAVE YOUR GRANDDAD'S UMBRELLA!", ANIMATION_SURPRISED);
  co_await evt(co, "A brass band picks that moment to change the guard. Chris doesn't hear a thing. One head does turn.", "");
  // Another wordless beat, this time with the angry animation. It identifies the "one head" that
  // turned in the line before, so the two need to stay together.
  co_await dlgA(co, "MEGAN", "...", ANIMATION_ANGRY);
  co_await evt(co, "Without dropping her pose, she murmurs to a bodyguard and points with her little finger.", "");
  co_await dlgA(co, U, "Lisa, one of the pillars is walking toward us.", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "Time to go, {YOU}. Belt! It's a dinky palace anyway.");

  // Marked after the retreat, once the attempt has failed. The requirement is about having played
  // the scene through, not about reaching Chris.
  markQuestScriptRequirementFinished();
}

Task inter_london_eye(Context& co) {
  co_await evt(co, "The London Eye turns slowly over the river. A banner promises the first ten fans a ride in the stars' own capsule.", "");
  co_await dlg(co, U, "Half an hour in a glass bubble with no exit. That's six times what I need.");
  // The places in the queue drive the rest of the scene. Seventh and eighth fall within the
  // promised ten, but the bodyguard cuts the limit to six, which leaves out exactly these two.
  co_await evt(co, "You've been here since dawn. You are seventh and eighth.", "");
  co_await dlgA(co, "LISA", "So this is a queue! And we just stand here, and it becomes our turn? Who thought of it?", ANIMATION_HAPPY);
  // Chris is left at fourth place. The player stands seventh, so the fifth, sixth and seventh
  // hands remain, which is the "three more handshakes" counted after the escape. Moving either
  // position means redoing that sum.
  co_await evt(co, "A cheer goes up. Chris is coming along the line, shaking every hand. He's at third. He's at fourth.", "");
  co_await dlgA(co, U, "I forget what I was going to say. Lisa, I forget all of it.", ANIMATION_SURPRISED);
  co_await evt(co, "Megan's eyes travel up the queue and stop on something green.", "");
  co_await dlgA(co, "MEGAN", "Chris! I'm having one of my dizzy spells. Take me aboard, quick, I need to be somewhere high.", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "High? For dizzy? Well, okay, but these folks have been waiting all morning...", ANIMATION_SURPRISED);
  co_await evt(co, "She swoons him through the capsule door. You lunge after them and bounce off a bodyguard.", "");
  co_await dlg(co, U, "We're in the first ten. It's on the banner.");
  co_await evt(co, "The bodyguard says that it's six now.", "");
  co_await dlgA(co, "LISA", "I ~queued~! I queued for four hours, you big filing cabinet, and it is my TURN!", ANIMATION_ANGRY);
  co_await evt(co, "She tries to go around him, then under him. Then she starts to climb.", "");
  co_await evt(co, "Every camera on the riverbank swings around to the pop star on the bodyguard's shoulders, and from her to you.", "");
  co_await evt(co, "'Oi, that's {YOU}! From the premiere! Who are you here to kiss this time?'", "");
  co_await dlgA(co, U, "Lisa, get down. We have to leave.", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "No! He's weakening! I've got his earpiece!", ANIMATION_ANGRY);
  // Gives the reason for running away when Chris is so near. Another headline would confirm what
  // he already believes, so the player gives up the chance, and the next plan is built on proof
  // instead of on reaching him.
  co_await dlgA(co, U, "If Chris sees me in one more headline, that's all I'll ever be. Please. ~Now~.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Ugh, fine! But you and I aren't finished, Nigel!", ANIMATION_ANGRY);
  co_await evt(co, "You run over a bridge and through a gift shop, then crouch behind the open umbrella until the reporters thunder past.", "");
  co_await dlgA(co, U, "Three more handshakes. That's how close I was.", ANIMATION_SAD);
  co_await dlg(co, "LISA", "I know. Here, have an earpiece. You can hear them looking for us.");

  markQuestScriptRequirementFinished();
}

Task outro_date_0015_london_3(Context& co) {
  co_await evt(co, "On the last afternoon, you slump on a bench near the Tower of London. A raven looks at you with pity.", "");
  co_await dlg(co, "LISA", "This is their final stop before tonight's premiere. I'm thinking moat.");
  co_await dlgA(co, U, "It's no use. I can't get past her. And if I did, it's my word against a photograph.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "But she ~told~ you she did it!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "On a runway, with no one around. She only stayed out in the rain because she couldn't resist.", ANIMATION_SAD);
  // The turning point of the plot. The second "She couldn't resist" repeats the line before it but
  // with a surprised animation, because the player has just heard what it implies: Megan's need to
  // boast can be used to get a confession.
  co_await dlgA(co, U, "She couldn't resist. Lisa, it's the best work she's ever done, and I'm the only one she can tell.", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "That's so sad. I'd burst.");
  co_await dlgA(co, U, "So we stop chasing Chris. I go to Megan and lose, as loudly as I can, and you film her enjoying it.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Me, ~behind~ a camera? Which way does it... never mind, I'll figure it out!", ANIMATION_SURPRISED);
  co_await evt(co, "You find Megan alone behind the set, touching up her lipstick in the blade of a display axe.", "");
  co_await dlg(co, U, "Get behind that suit of armor. And whatever she says, don't help.");
  co_await dlgA(co, "LISA", "You won't hear a peep, {YOU}. I did a whole retreat.", ANIMATION_HAPPY);

  // The player's anger from here on is bait. Each line doubts Megan's skill or her account, and
  // each doubt draws out one more piece: the guest list, the front page, the sequel, the kiss, the
  // phone. Cutting a prompt leaves her answer without a cause.
  co_await dlgA(co, U, "Megan!", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "{YOU}! And at the Tower, where they keep the people who didn't know when to quit.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm going home. I only came to say you got lucky. Keegan made a pass, and you took the credit.", ANIMATION_ANGRY);
  co_await evt(co, "The lipstick stops moving.", "");
  co_await dlgA(co, "MEGAN", "~Lucky~?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Come on. You couldn't plan something like that. You play botanists.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "I planned it for two months, sweetie. Who do you think put Keegan on the guest list?", ANIMATION_HAPPY);
  co_await dlgA(co, "MEGAN", "I promised him a front page, and he'd kiss a bus for that. I even made up his silly cape movie.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You couldn't have known I'd go for it.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "For yourself, no. For ~Chris~? I only had to say 'sequel,' and off you trotted to save him.", ANIMATION_HAPPY);
  co_await dlgA(co, "MEGAN", "Then Keegan insults him, you leap to his defense, and out pops a secret. 'Presto!' I could have hugged you.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And the kiss? I never wanted it. You know I didn't.", ANIMATION_ANGRY);
  // Thirty frames with a struggle in twenty-nine leaves one that looks like a willing kiss. That
  // single frame is the photograph the next line brags about, so the arithmetic should hold if
  // either number changes.
  co_await dlgA(co, "MEGAN", "Of course you didn't! We took thirty frames, and you're fighting him off in twenty-nine.", ANIMATION_HAPPY);
  // Awaited as a nested task, so the boast finishes before the armor trembles. It must stay inside
  // the filmed stretch, after Lisa hides and before the guards arrive, or the later replay would
  // show something she could not have recorded.
  co_await meganBoastsOfThePhoto(co);
  co_await evt(co, "Behind her, a suit of armor trembles with the effort of not helping.", "");
  co_await dlgA(co, U, "Chris isn't stupid. He'll wonder why I never called.", ANIMATION_ANGRY);
  // Chris repeats "every morning" in anger once he has seen the video, which works because this
  // admission was filmed. The player's reply also picks up the same words, after the horse remark
  // in between.
  co_await dlgA(co, "MEGAN", "He asks every morning. And I check his phone for him and say, 'Still nothing, honey.'", ANIMATION_HAPPY);
  co_await meganBoastsOfChris(co);
  co_await dlgA(co, U, "Every morning. He's miserable, and you sit there and ~watch~. Do you even like him?", ANIMATION_ANGRY);
  co_await dlg(co, "MEGAN", "I like how we look. He's mine now, {YOU}, and he'll get used to it.");
  co_await dlgA(co, "MEGAN", "Oh, that felt wonderful. Thank you for coming. ~Security~!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Enjoy your premiere, Megan.", ANIMATION_ANGRY);
  co_await evt(co, "Two guards march you out by the elbows. You keep your head down, so they won't see you grinning.", "");

  // Marks the end of the confession. Whether the recording came out is left open until after the
  // display, when Lisa says what she caught.
  co_await showQuestComplete(co);

  co_await evt(co, "Lisa meets you around the corner with a cobweb in her hair and tooth marks in her sleeve.", "");
  co_await dlg(co, U, "Tell me it was pointing the right way.");
  // The two seconds of nostril are used again at the premiere, where Chris asks what he is looking
  // at and the player tells him to wait two seconds. Keep the number the same in both places.
  co_await dlgA(co, "LISA", "The first two seconds are my nostril. After that, every word. Listen!", ANIMATION_HAPPY);
  co_await evt(co, "She taps the screen, and a tiny Megan tosses her tiny hair.", "");
  // Megan is not present here, yet the replay shows her as the speaker like any live line. The
  // event just before, with the tiny Megan on the screen, is what tells the player that this is
  // the recording, so it has to come first.
  co_await meganBoastsOfChris(co);
  co_await dlgA(co, "LISA", "Send it to him! Send it, send it, send it!", ANIMATION_CHEER);
  // Closes off the easy solution. Megan is minding Chris's phone, so a sent video would go to her,
  // and the only way left is to hand it over in person at the premiere.
  co_await dlg(co, U, "To the phone in her purse? No. I have to put this in his hand myself.");
  co_await dlg(co, "LISA", "Well, we know where he'll be at seven. So will every camera in England.");
  co_await dlgA(co, "LISA", "{YOU}, I've been invited to premieres my whole life. Let's go crash one.", ANIMATION_HAPPY);
}

// The introduction stops at the plan and the scene's second half starts with Lisa carrying it out.
// Neither this task nor the other two introductions shows the completion display or marks a
// requirement; that is left to their closing counterparts.
Task intro_date_0015_london_4(Context& co) {
  co_await evt(co, "Searchlights sweep the square. Above the theater, Chris scowls down at you from the same old poster.", "");
  co_await dlg(co, U, "There are guards at both ends of that carpet. What's the plan? Kitchens? Grappling hook?");
  co_await dlgA(co, "LISA", "We walk up the middle, side by side, and cause a huge stir.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Just ~walk~ in? Lisa, the last door had my name underlined!", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "It's been my one plan since I was three, {YOU}. Nobody tackles you while you're being photographed.");
}

Task outro_date_0015_london_4(Context& co) {
  co_await evt(co, "Lisa drops her coat. Under it is a dress made of mirrors. The guards are still blinking as you stroll past.", "");
  co_await dlgA(co, U, "One of them saluted! I think it was his own reflection.", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "It always works. It's why I've never learned anything. There she is.");
  co_await evt(co, "Halfway up the red carpet, Megan is giving the photographers her shoulder, over a gown with an eight-foot train.", "");
  co_await evt(co, "She turns to move on and finds Lisa planted in her path, hands on hips, throwing sparks.", "");
  co_await dlgA(co, "LISA", "Hi, Megan! Hi, everybody! Is this live? Even better.", ANIMATION_HAPPY);
  co_await dlgA(co, "MEGAN", "Lisa Bellandi! What a treat. I didn't know they'd invited anyone from children's television.", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "This woman is a liar! She framed my friend with a fake kiss so she could steal Chris Winters!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "And she took his phone! Who ~does~ that? That's a mom crime!", ANIMATION_ANGRY);
  co_await evt(co, "The British press is much too polite to gasp. It just moves four feet closer.", "");
  // Her line about barely hanging a picture is thrown back at her, almost word for word, if the
  // player trips her. Rewording it here calls for the same change in that branch.
  co_await dlgA(co, "MEGAN", "Framed? Me? I wouldn't know how! I can barely hang a picture!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You seemed clear on it this afternoon.");
  co_await dlgA(co, "MEGAN", "{YOU}? Oh, you poor thing. Did you follow us all the way to England?", ANIMATION_SURPRISED);
  // Megan says "a person", which needs no pronoun for the player. Her later outburst to Chris does
  // need one, and so is written twice.
  co_await dlg(co, "MEGAN", "Please don't photograph this, everyone. It's a person who isn't well. With an umbrella, in this weather.");
  co_await dlgA(co, U, "Last chance, Megan. You could tell him yourself.", ANIMATION_ANGRY);
  co_await dlg(co, "MEGAN", "I do hope you get the help you need. Now, excuse me. I have a film to be loved in.");
  co_await dlgA(co, "LISA", "She's leaving! {YOU}, she's leaving, and Chris isn't here yet! Do something!", ANIMATION_SURPRISED);
  co_await evt(co, "Megan sweeps by, close enough to whisper, and far too pleased to look where she's going.", "");
  co_await dlgA(co, "MEGAN", "Bye-bye, sidekick.", ANIMATION_HAPPY);

  // Position 0 is the insult and everything else is the trip. Both answer Megan's whispered
  // "sidekick", and both leave her humiliated in front of the cameras before Chris arrives. The
  // choice is not kept after this block.
  const int attack = co_await showTextMenu(co, "She's getting away.", "Tell her what she is.|Trip her.");
  if (attack == 0) {
    co_await dlgA(co, U, "You know what you are, Megan? You're a tick in a ball gown.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "You found the warmest thing in the field and dug in, and you think that makes you a couple.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "And I watched you die from four angles, and the elephant was better in all of them.", ANIMATION_ANGRY);
    co_await dlgA(co, "LISA", "Bravo! Everybody clap! That's T-I-C-K, for the print people!", ANIMATION_CHEER);
    co_await dlgA(co, "MEGAN", "I... you... The elephant was ~not~...", ANIMATION_SURPRISED);
  } else {
    co_await evt(co, "You've carried this umbrella around London all week without a drop of rain. You lower the hooked end.", "");
    co_await dlgA(co, "MEGAN", "Wha-- ~Waaagh~!", ANIMATION_SURPRISED);
    co_await evt(co, "She goes down like a deck chair, and her train sails gently over her head.", "");
    co_await dlgA(co, U, "Oh, no! Megan! Was it one of your dizzy spells?", ANIMATION_SURPRISED);
    // The four angles point back to Megan's death scene in the movie. The insult branch makes its
    // own joke from the same detail, and since only one branch runs, the player never hears both.
    co_await evt(co, "Every camera in the square fires. In the movie, she only got four angles.", "");
    co_await dlgA(co, "MEGAN", "You ~hooked~ me, you vicious little undergraduate!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "With this? I wouldn't know how. I can barely hang a picture.", ANIMATION_HAPPY);
  }

  co_await evt(co, "A car door slams. The crowd parts, and there's Chris, with his bow tie in his hand.", "");
  co_await dlgA(co, C, "What's going on here? Megan? Lisa? ...{YOU}?", ANIMATION_SURPRISED);
  co_await dlgA(co, "MEGAN", "Oh, Chris, save me! I was attacked! I was only standing here, thinking about charity!", ANIMATION_SAD);

  // The two versions differ only in "he" and "she", because Megan speaks about the player in the
  // third person. Any other change to the line has to be made in both copies.
  if (isMale(U)) {
    co_await dlgA(co, "MEGAN", "He's out of his mind with jealousy! He threw you away, and now he can't bear to see you happy!", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "MEGAN", "She's out of her mind with jealousy! She threw you away, and now she can't bear to see you happy!", ANIMATION_ANGRY);
  }

  co_await dlg(co, C, "I'm not happy, though. And it's a long way to come for somebody who never called.");
  co_await dlgA(co, "LISA", "Never ~called~? Ask her what's been buzzing in her purse all week!", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "It's a medical device! Go back to your aquarium!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Oh, you did ~not~. Somebody hold my mirrors!", ANIMATION_ANGRY);
  co_await evt(co, "The reporters form a ring around the two of them. For one moment, nobody is looking at Chris.", "");
  co_await evt(co, "You take him by the cuff and draw him behind the backdrop. He comes without a word.", "");
  co_await dlg(co, U, "I came for five minutes. I can do it in two.");
  co_await dlgA(co, C, "You brought my umbrella.", ANIMATION_SAD);
  co_await dlg(co, U, "I had a whole speech, too. But you've been told enough things. Just watch this.");
  // The phone handed over is Lisa's, the one with the video. Chris's own is still in Megan's
  // purse, and the next scenes depend on keeping the two apart.
  co_await evt(co, "You put the phone in his hand. Your fingers touch, and you both pretend they didn't.", "");
  co_await dlg(co, C, "Is that a nostril?");
  co_await dlg(co, U, "It's Lisa's. Give it two seconds, and then it's Megan's.");
  co_await evt(co, "He turns up the volume and bends over the screen.", "");

  // Chris starts the video before the display and finishes it afterwards, so his reaction is the
  // first thing shown once the display returns. His reply about the horse needs the full viewing
  // behind him.
  co_await showQuestComplete(co);

  co_await evt(co, "He watches to the end without moving. The back of his neck goes slowly from pink to brick.", "");
  co_await dlgA(co, C, "Every morning. I asked her ~every morning~, and she patted my hand.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Chris? You're bending Lisa's phone.", ANIMATION_SURPRISED);
  co_await evt(co, "He takes your hand, firmly, and walks you back out into the lights.", "");
  co_await dlgA(co, C, "Megan! The horse would like a word.", ANIMATION_ANGRY);
}

Task intro_date_0015_london_5(Context& co) {
  co_await evt(co, "Megan sees her own face paused on the screen. She snatches at it. Chris simply holds it over his head.", "");
  co_await dlgA(co, "MEGAN", "Give me that! It's out of context! I was rehearsing! It's for a part!", ANIMATION_SURPRISED);
  // Gets Chris his own phone back. Megan surrenders it in her next line, and without that he could
  // not scroll through the missed calls or listen to the messages before breakfast.
  co_await dlgA(co, C, "A part where you've got my phone in your purse? I'll have that back, please.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "Here, take it, only let me explain! I did it for ~us~! You felt it too, in Thailand, I know you did!", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "That was heatstroke.", ANIMATION_ANGRY);
  co_await dlgA(co, C, "I never cared for you that way, Megan. Not for a minute that Lothar wasn't filming.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "But we're so good together! We test through the roof! Chris... 'Is this your melon?'", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "Don't. I thought you were my friend. I'd have helped you move.", ANIMATION_ANGRY);
  co_await dlgA(co, C, "Well, that's over, for good. And it was a squash.", ANIMATION_ANGRY);
}

Task outro_date_0015_london_5(Context& co) {
  // Continues the break-up begun in the introduction. Chris keeps his promise to finish the tour,
  // which is why the date he offers at breakfast has to wait two more weeks.
  co_await dlgA(co, C, "I'll finish the tour, because I gave my word. You'll be sitting in another part of the plane.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "But the sequel! The ~twin~!", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "She can marry the tennis ball. I'm done.", ANIMATION_ANGRY);
  co_await evt(co, "He turns his back on her and unlocks his phone. Twenty-six missed calls. He scrolls through every one.", "");
  co_await dlgA(co, C, "{YOU}, I'm sorry. That's too small a word, and it's the only one I've got on me.", ANIMATION_SAD);
  co_await dlgA(co, U, "It's a start. I flew a long way for the rest of it.", ANIMATION_SAD);
  co_await dlgA(co, C, "There's a thousand people in there waiting on me, and I won't do this in a hurry. You deserve it sitting down.", ANIMATION_SAD);
  co_await dlg(co, C, "Let me try and make it up to you over breakfast. If you're willing. How's tomorrow?");
  co_await dlg(co, U, "That's my line. And I don't know yet. Come at eight, and we'll find out.");
  // Returning Lisa's phone is a necessary step, not just a gesture. The player holds it up to
  // Megan moments later, and both outcomes of the next menu need it in the player's hand.
  co_await evt(co, "He hands you Lisa's phone and heads into the theater. He looks back at you twice, and walks into a pole.", "");
  co_await evt(co, "You turn to leave. Eight feet of train swings around and blocks the way.", "");
  co_await dlgA(co, "MEGAN", "You think you've won? He'll sulk for a month, and I'll still be a star, and you'll still be nobody.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "By morning I'll have cried on three talk shows. Who do you suppose they'll believe?", ANIMATION_ANGRY);
  co_await dlg(co, U, "You, probably. You're very convincing. Especially in this.");
  co_await evt(co, "You hold up the phone. Ten feet away, fifty reporters lift their heads like dogs hearing a can opener.", "");
  co_await dlgA(co, U, "They'd love the part about the idiots. One tap, Megan, and they all get to see it.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "You wouldn't. You're ~nice~. It's the whole point of you.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Chris is nice. I'm the one who spent three days on a floor.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "{YOU}. Sweetie. Let's not do anything I'd regret.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Hold still. I'm deciding.", ANIMATION_ANGRY);

  // The choices use the same pipe-separated form, with a rings tag of 20 in front of the second
  // one and none on the first. This scene does no counting of rings itself; it only looks at the
  // position that comes back.
  const int verdict = co_await showPremiumTextMenu(co, "Your thumb is on the button.", "Put the phone away.|[rings:20]Play the video for the press.");
  if (verdict == 0) {
    co_await evt(co, "You let her watch your thumb a little longer. Then you slide the phone into your pocket.", "");
    co_await dlg(co, U, "This is Chris's night. He worked hard on that movie, and I won't have it remembered for you.");
    co_await dlgA(co, "MEGAN", "I knew it. No stomach.", ANIMATION_HAPPY);
    // The untagged choice still defeats Megan. The reporters saw Chris turn away from her and are
    // already writing, so the shared ending, where they have all they need, holds without the
    // video having been shown.
    co_await dlg(co, U, "They just watched the kindest man in pictures turn his back on you. You're finished. They'll dig up why.");
    co_await dlgA(co, "MEGAN", "They won't... Why is that one writing? What is he writing?", ANIMATION_SURPRISED);
  } else {
    co_await evt(co, "You turn the volume all the way up and hold the phone out to a bouquet of microphones.", "");
    // Replays the photo boast and not the horse one, because it is the line that insults the
    // press. The hush and the question about which reporters only make sense right after it.
    co_await meganBoastsOfThePhoto(co);
    co_await evt(co, "There is a terrible hush. 'Sorry,' says a woman in a raincoat, uncapping her pen. '~Which~ reporters?'", "");
    co_await dlgA(co, "MEGAN", "Not you! Other ones! American ones! Darlings, please, that isn't even my good side!", ANIMATION_SURPRISED);
    co_await evt(co, "They fall on her, shouting questions. Nobody says 'madam.'", "");
    co_await evt(co, "One man borrows the phone and sends the video to his editor. You can hear the scream of joy from here.", "");
    co_await dlgA(co, U, "Cheer up, Megan! You love a front page, and this is going to be all of them.", ANIMATION_HAPPY);
    co_await dlgA(co, "MEGAN", "You've ~ruined~ me! I have a shampoo contract!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I only pressed play. You wrote it, and you were the star. Isn't that how you like it?", ANIMATION_ANGRY);
  }

  // Both verdicts meet here, so the line claims victory without saying how it was won. The time
  // fits the premiere, which was set for seven: about a quarter of an hour has passed on the
  // carpet.
  co_await dlgA(co, U, "I win, Megan. And as your doctor, I'm calling it. Time of death, seven sixteen.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "The reporters have all they need. They turn away to file their stories, and Megan strikes a pose at their backs.", "");
  co_await dlgA(co, "MEGAN", "I'll take one more question. Anyone? It can be about the dress.", ANIMATION_SAD);
  co_await evt(co, "Nobody looks up. She slinks into the theater, and the door closes on her train. After a moment, it's pulled in.", "");
  co_await dlgA(co, "LISA", "That was the best vacation I've ever had. Can you get wronged again in the spring? I've never seen Lisbon.", ANIMATION_CHEER);
  co_await dlgA(co, U, "Lisa, you queued for me. You climbed a man. I don't know how to thank you.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "Don't. People mostly want me to sing at things. It was nice being wanted for my personality.");
  co_await evt(co, "The whole Underground carriage knows who Lisa is, and goes right on reading. She beams at them all, dozes on your shoulder and wakes mid-sentence.", "");
  co_await dlg(co, "LISA", "So, breakfast. Are you going to kiss him or kill him, {YOU}?");
  co_await dlgA(co, U, "I'm going to ~talk~ to him. Finally, with nobody in the middle. I can't wait.", ANIMATION_HAPPY);
}

Task intro_date_0015_london_6(Context& co) {
  // The first rain since the story reached London. The earlier scenes insist on clear skies and
  // joke about carrying an umbrella in them, so a shower placed any sooner would spoil this
  // return.
  co_await evt(co, "You come down to the hotel restaurant at five to eight. Outside, at long last, it has started to rain.", "");
  co_await evt(co, "Chris is at a corner table, wet through. The waiter whispers that the gentleman arrived before the chef.", "");
  co_await dlg(co, U, "You're dripping on the marmalade. Didn't you smell it coming?");
  co_await dlgA(co, C, "I did. I thought I ought to walk in it.", ANIMATION_SAD);
  // These are the messages from the calls Megan hid, so he could only have heard them after
  // getting his phone back. Nineteen stays within the twenty-six and comes up again during the
  // kisses.
  co_await dlgA(co, C, "I listened to your messages. All of them. In number nineteen you just ask if I'm eating.", ANIMATION_SAD);
  co_await evt(co, "He reaches for you. His hands are freezing, and there's a list running down one palm. Every number says 'Sorry.'", "");
  co_await dlgA(co, C, "{YOU}, I've got an apology to make, and I'd like to get all the way to the end of it.", ANIMATION_SAD);
}

// What Chris has to say whether or not he gets his kiss.
Task chrisPromisesADate(Context& co) {
  // Called from both answers to the kiss, so it avoids any mention of a kiss, a touch or how close
  // they are sitting. A line that assumed either outcome would be wrong in the other branch.
  co_await dlgA(co, C, "You're the best part of my life, {YOU}. I've had a week of the rest of it, so I've checked.", ANIMATION_HAPPY);
  co_await dlg(co, C, "I've got two more weeks of this tour. The day it's over, I'm taking you on the best date you ever had.");
  co_await dlgA(co, U, "Careful. The one to beat had an elephant and a glowing ocean.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "That'll look like a trip to the post office. I've planned this one clear up to the elbow.", ANIMATION_HAPPY);
}

Task outro_date_0015_london_6(Context& co) {
  // The word left unspoken is "Presto", the secret the player let slip to Keegan. Only the
  // forgiving branch says it aloud, so the shared text after the menu should not assume that the
  // nickname has been restored.
  co_await evt(co, "He opens his mouth, and sticks. You know the word that would help, but you aren't sure it's still yours. He gets there alone.", "");
  co_await dlgA(co, C, "You warned me about her. All I had to do was ask first, and I left you on a runway. I'm so sorry.", ANIMATION_SAD);

  // The chosen option counts as the player's spoken line. Chris's "It isn't, though" replies
  // directly to "It's all right, Chris.", so rewording the option means checking the first reply
  // in its branch.
  const int forgiveness = co_await showTextMenu(co, "He waits.", "It's all right, Chris.|You owe me a lot more than breakfast.");
  if (forgiveness == 0) {
    co_await dlgA(co, C, "It isn't, though. I was so sure I'd turn out to be a joke to you that I believed it the first chance I got.", ANIMATION_SAD);
    co_await dlg(co, U, "And I gave away Presto. I meant it as a boast, but it wasn't mine to give. We both blew it. Start from here?");
    co_await evt(co, "He nods, and goes on nodding. His hands are starting to warm up.", "");
    co_await dlgA(co, C, "From here, together. And keep calling me Presto, would you? It still sounds right when it's you.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "A man grabbed me, Chris. It was the worst minute of my year, and I went looking for ~you~.", ANIMATION_ANGRY);
    co_await dlgA(co, C, "And I said, 'Tell me at the airport.' I know. I hear it every time I shut my eyes.", ANIMATION_SAD);
    co_await dlgA(co, U, "It took a video. If Lisa had held the phone backward, you'd still believe it.", ANIMATION_ANGRY);
    co_await dlgA(co, C, "I'd like to say I wouldn't. I don't know that.", ANIMATION_SAD);
    co_await dlgA(co, U, "I used to trust you without thinking about it. I keep reaching for that, and it's gone.", ANIMATION_SAD);
    co_await dlgA(co, C, "I can't hand it back. If I could buy it or build it, I'd have been up all night.", ANIMATION_SAD);
    co_await dlgA(co, C, "All I've got is a promise. Nobody gets between us again. Whatever I see, whoever says it, I come to you.", ANIMATION_SAD);
    co_await dlg(co, U, "You've promised that before.");
    co_await dlgA(co, C, "I have. So don't take my word. Just stick around and watch.", ANIMATION_SAD);
    // Ends the harder branch on a partial peace. It has to be warm enough for the shared meal and
    // the coming kiss, but it still leaves room for the player to pull back.
    co_await dlg(co, U, "All right. You get your chance. But you're only about half forgiven, and I'm keeping the umbrella as a deposit.");
    co_await dlgA(co, C, "That's fair. That's a good half more than I walked in with.", ANIMATION_SAD);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "The food comes, and with it your appetites. By the second pot of tea, his foot has found yours under the table.", "");
  co_await dlgA(co, U, "That's your fifth cup. Well, Megan did say you were a horse. ~Il mio cavallo ha sete.~", ANIMATION_HAPPY);
  co_await dlgA(co, C, "'My horse is thirsty.' I heard a 'my' in there, and I'm not giving it back.", ANIMATION_HAPPY);
  co_await evt(co, "You laugh, and it comes out rusty. He watches you like a man seeing his own porch light.", "");
  co_await evt(co, "He leans across the table, slowly, and stops an inch away. He's asking first.", "");

  // This menu does not look at the earlier answer, so two forgiveness choices and two kiss choices
  // give four possible paths. The lines on each side must read well in all of them, including a
  // half-forgiven Chris who is kissed and a forgiven one who is not.
  const int kiss = co_await showTextMenu(co, "Chris wants to kiss you.", "Let him.|Pull back.");
  if (kiss == 0) {
    co_await evt(co, "You close the inch. His hair is still wet, and he tastes of marmalade.", "");
    co_await dlgA(co, C, "I was afraid I'd remembered that better than it was. I had it way under.", ANIMATION_HAPPY);
    // One kiss for the first call and twenty-five to go makes the full twenty-six. The waiter
    // appears around number seven and Lisa is noticed around nineteen, so the counts rise in order
    // and stay under the total.
    co_await dlgA(co, U, "That was for the first missed call. There are twenty-five to go.", ANIMATION_HAPPY);
    co_await evt(co, "He makes a start on them. Around number seven, the waiter arrives with more toast and takes it away again.", "");
    co_await chrisPromisesADate(co);
    co_await evt(co, "Rain streams down the window. Across the room, a menu in mirrored sunglasses is quietly sobbing.", "");
    co_await dlg(co, U, "Ignore Lisa. We were up to nineteen, and that was a long message.");
    co_await evt(co, "He gives it the time it deserves. The tea goes stone cold.", "");
  } else {
    co_await dlg(co, U, "Not yet. I want to, but there's a sore spot, and you'd be leaning right on it.");
    co_await dlgA(co, C, "No, that was forward of me. I'm sorry. You laughed, and I lost my head.", ANIMATION_SAD);
    co_await dlg(co, U, "I'm still a little upset. It may come and go for a while.");
    co_await dlg(co, C, "Let it. I've waited out weather before. Can I tell you something from over here?");
    co_await dlg(co, U, "From over there is fine.");
    // The promise is what Chris asked to say "from over here", so it belongs right after the
    // player agrees. The offered hand comes afterwards, as an answer to it.
    co_await chrisPromisesADate(co);
    co_await evt(co, "You lay your hand on the tablecloth, palm up. He takes it as if it might spill.", "");
    co_await dlgA(co, U, "This much I can do. You'll have to butter things left-handed.", ANIMATION_HAPPY);
  }

  // Both endings share this closing teaser. It refers to the best date of the player's life, which
  // both branches have heard about because each one runs the promise task.
  co_await evt(co, "What will Chris dream up for the best date of your life? Keep playing to find out!", "");
}

}  // namespace

// The one function here outside the unnamed namespace, and so the only one other source files can
// call by name. The scenes themselves are reached through the table it builds.
void load() {
  // Holds the twelve scenes in story order, with each introduction directly before its closing
  // half. The three shared tasks, two for Megan's boasts and one for Chris's promise, are left out
  // because scenes await them directly. A new scene needs an entry here, or nothing in this
  // function will pass it on.
  const SceneTable table = {
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_date_0015_london_1),
      QAN_SCENE(outro_date_0015_london_2),
      QAN_SCENE(inter_buckingham_palace),
      QAN_SCENE(inter_london_eye),
      QAN_SCENE(outro_date_0015_london_3),
      QAN_SCENE(intro_date_0015_london_4),
      QAN_SCENE(outro_date_0015_london_4),
      QAN_SCENE(intro_date_0015_london_5),
      QAN_SCENE(outro_date_0015_london_5),
      QAN_SCENE(intro_date_0015_london_6),
      QAN_SCENE(outro_date_0015_london_6),
  };
  // Registration comes before the run, and both calls receive the same table, so the set of scenes
  // registered and the set handed over to run cannot differ.
  registerScenes(table);
  runScene(table);
}

}  // namespace scenes::date_0015_london
