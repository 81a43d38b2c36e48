// Chapter 3. LISA overrules her mother and takes the player's pitch, and the video is shot at CHRIS's beach house.

#include "scenes/common.h"

namespace scenes::prim_0003_video {
namespace {

using namespace qan;

// Context comes in by reference, and a coroutine frame keeps just that reference, so the Context
// has to outlive the scene across its suspensions. The lines play in written order because each
// step is awaited before the next one starts. This scene brings you to Lisa and then seats
// Carlotta in the conference room, which the next outro relies on when Carlotta speaks its first
// line.
Task outro_prim_0003_1(Context& co) {
  co_await evt(co, "The express elevator shoots up the skyscraper. Downtown drops away, and your stomach stays with it.", "");
  co_await dlgA(co, U, "It still smells like Bianca in here. What if it's already over?", ANIMATION_SAD);
  co_await dlg(co, E, "You have fifty floors to forget Bianca. Thirty. It's a very good elevator.");
  co_await dlgA(co, U, "She has a whole studio behind her. What have I got that she doesn't?", ANIMATION_SAD);
  co_await dlg(co, E, "You'll talk to Lisa. Everybody else talks to the people around her.");
  co_await dlg(co, E, "They pick everything. She found out her favorite color from a press release.");
  co_await dlgA(co, U, "She's never made one decision? About anything?", ANIMATION_SURPRISED);
  // The count is meant literally: the jacket is one and the call is two. The third decision is the
  // one Lisa makes in outro_prim_0003_3, so adding another example here would throw the number
  // off.
  co_await dlg(co, E, "She bought that jacket and she called us. That's two. Go get her a third.");
  co_await evt(co, "The doors slide open. Lisa is standing so close to them that she nearly falls in.", "");
  co_await dlgA(co, "LISA", "Finally! I've been meeting every elevator! Tell me the pitch. No, wait, tell me in a chair.", ANIMATION_HAPPY);

  // Completion is shown once Lisa has been reached, not at the end of the scene. What follows is
  // the lead-in to the next quest, and it introduces Carlotta and her lawyers. If it were cut,
  // outro_prim_0003_2 would open on a speaker nobody has met.
  co_await showQuestComplete(co);

  co_await evt(co, "The conference room has twenty leather chairs. Lisa heads for a tiny aqua one.", "");
  co_await dlg(co, "LISA", "I've had it since I was twelve. We wait for my manager. I'm not allowed to hear things alone.");
  co_await dlgA(co, E, "Managers love me. Is it still that nice man with the cardigans?", ANIMATION_HAPPY);
  // Two details here are used again. The four lawyers return with four pens and are part of the
  // head count of eight in outro_prim_0003_3. The martini supplies the olive that Carlotta uses as
  // a time limit on the pitch.
  co_await evt(co, "Four lawyers file in, then a woman in white, with a martini at nine in the morning.", "");
  co_await dlgA(co, CA, "We let him go. Carlotta Bellandi. I'm Lisa's manager and, time permitting, her mother. Sit up, angel.", ANIMATION_HAPPY);
  co_await evt(co, "Ethan drops his pen, and tugs you down under the table to help him look for it.", "");
  co_await dlgA(co, E, "Psst. Careful. That woman once made a network apologize to her on the air.", ANIMATION_SURPRISED);
}

// The scene wins Lisa over, shows completion, and then lets Carlotta turn the pitch down. The menu
// after that changes how you leave but not the result: both answers end with the deal refused and
// Ethan urging another try, which is where inter_seal_deal picks up.
Task outro_prim_0003_2(Context& co) {
  co_await dlgA(co, CA, "So this is {YOU}. Bianca Stone just gave us a lovely pitch, and told us all about you.", ANIMATION_HAPPY);
  co_await dlg(co, CA, "Probation, wasn't it? We've had the glassware removed, so you can relax.");
  co_await dlgA(co, E, "A misunderstanding, Mrs. Bellandi. It's being cleared up at the highest levels, over the next month.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Mom, I want to hear it. You said I could hear it if I finished my smoothie.", ANIMATION_SAD);
  // The olive works as a clock. It starts here and runs out with "And that's the olive" after the
  // refusal, so the two lines need each other and the pitch has to stay between them.
  co_await dlg(co, CA, "So we did. Go ahead, dear. You have until the olive.");
  co_await dlg(co, U, "We open on Chris Winters's beach house, and the stuffiest party on Earth. The gravy has a butler.");
  co_await dlgA(co, CA, "Oh, that sounds charming. Is there more of that?", ANIMATION_HAPPY);
  co_await dlg(co, U, "You and your friends are at the children's table, Lisa, knees up to your chins.");
  co_await dlgA(co, "LISA", "And everybody keeps saying how big I've gotten. And nobody brings a bigger chair.", ANIMATION_SAD);
  co_await dlg(co, U, "Then somebody cuts up your meat for you. The drums come in. You flip the table.");
  co_await dlgA(co, "LISA", "With the stuff still ~on~ it?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Gravy and all. You all rip off the formal clothes, and underneath you're dressed like a riot.", ANIMATION_CHEER);
  co_await dlg(co, CA, "We don't rip. It's in our insurance.");
  co_await dlgA(co, U, "Then you throw the real party, right on top of theirs. There's crowd-surfing off the piano.", ANIMATION_HAPPY);
  co_await dlg(co, U, "And all the stuffy guests can do is clutch their pearls and watch in horror.");
  co_await dlgA(co, "LISA", "Because it's our turn! Everybody my age is sick of waiting, so we just take the room!", ANIMATION_HAPPY);

  // This comes while Lisa is delighted and before Carlotta says no, so the quest completes on the
  // pitch itself. The deal is not agreed until Lisa overrules her mother in outro_prim_0003_3.
  co_await showQuestComplete(co);

  co_await dlgA(co, "LISA", "I love it. I love it so much I feel sick. When can we--", ANIMATION_CHEER);
  co_await dlg(co, CA, "What we mean is that it's very imaginative, and no.");
  co_await dlg(co, CA, "We have an innocent image. There's a line of bath toys resting on it.");
  co_await dlgA(co, CA, "In Bianca's video we brush a pony on a cloud. Tell them what we've decided, angel.", ANIMATION_HAPPY);
  co_await evt(co, "Lisa looks at her mother, and seems to shrink until the little chair fits.", "");
  // Lisa delivers the refusal as "we". Her later outburst turns on changing that to "I", so the
  // pronoun here matters.
  co_await dlgA(co, "LISA", "Thank you for coming in. We're going with Bianca's pitch. And Bianca's director. We're very excited.", ANIMATION_SAD);
  co_await dlg(co, CA, "And that's the olive.");
  co_await dlgA(co, CA, "Now take your gravy and get out of our conference room.", ANIMATION_ANGRY);

  // The options travel in one string separated by a bar, and the result is the zero-based position
  // of the chosen one: shouting gives 0, thanking her gives 1. Reordering the options would
  // therefore swap the branches. The answer lives in a local variable and is never stored, so it
  // affects this scene alone.
  const int parting = co_await showTextMenu(co, "Carlotta points to the door.", "You're wasting your daughter's life!|I understand. Thanks for your time.");
  if (parting == 0) {
    // Carlotta throws back the word "wasting" from the first option, so the option text and this
    // reply have to be edited together.
    co_await dlgA(co, CA, "~Wasting~ it? I have given that child the best years of her life!", ANIMATION_ANGRY);
    co_await evt(co, "Four lawyers uncap four pens. Ethan yanks you behind a cardboard Mr. Gulps.", "");
    co_await dlgA(co, E, "Have you lost your mind? People who say that end up doing dinner theater on ferries!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Did you see Lisa's face? Somebody had to say it, and they're all on the payroll!", ANIMATION_ANGRY);
    co_await dlg(co, E, "I saw it. Being right is the most expensive habit you've got. Are you still angry?");
    co_await dlgA(co, U, "I could bite this pufferfish.", ANIMATION_ANGRY);
    co_await dlgA(co, E, "Good. This room could use some fight. Let's spend it on someone who's listening.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "Goodbye, Lisa. I'm sorry. I hope it's a nice pony.", ANIMATION_SAD);
    co_await evt(co, "You gather up the script. Ethan bends to help, one slow page at a time.", "");
    co_await dlg(co, E, "Tell me that wasn't it. I've seen more fight from a folding chair.");
    co_await dlgA(co, E, "We aren't done. In this town, 'get out' means 'go on.'", ANIMATION_ANGRY);
  }

  // Both branches meet here. One ends on anger to be used and the other on a refusal to quit, so
  // this line can follow either. Lisa's age is the point: at nineteen she can sign for herself,
  // which is what she tests on the tall lawyer later.
  co_await dlg(co, E, "Lisa loved it, and she's nineteen. Hers is the only signature that counts. Go remind her.");
}

// This is the second attempt, played between the refusal and Lisa's change of heart. It shows no
// quest completion of its own. Instead it reports a finished script requirement as its last act,
// and it leaves you standing at the door, where outro_prim_0003_3 begins.
Task inter_seal_deal(Context& co) {
  co_await dlg(co, U, "Before we go, I have one thing to say to the star.");
  co_await evt(co, "Carlotta folds her hands to receive it. You walk past her and crouch by the little chair.", "");
  // The sentence is left open on purpose. The menu repeats its ending as the prompt, and each
  // branch starts with the words just chosen, so stem, options and first replies have to fit
  // together grammatically.
  co_await dlg(co, U, "Lisa, it's a year from now. Imagine you went with...");

  const int future = co_await showTextMenu(co, "Imagine you went with...", "...us.|...Bianca.");
  if (future == 0) {
    co_await dlgA(co, U, "...us. You picked every shot. Whenever there was a question, we all looked at you.", ANIMATION_HAPPY);
    co_await dlg(co, E, "And then waited for the answer. It's a service we offer.");
    co_await dlg(co, U, "Millions have watched it, and they've met somebody new. She has gravy on her boots.");
    co_await dlgA(co, E, "A stranger stops you in an airport and asks what you're going to do ~next~.", ANIMATION_HAPPY);
    co_await dlg(co, U, "I've only known that Lisa since brunch, but I like her. I think they would too.");
  } else {
    // Reached with answer 1. The picture starts a year ahead and then jumps to Lisa at thirty,
    // which is eleven years on from nineteen. That longer reach is what makes the closing "for
    // life" and the little chair land.
    co_await dlg(co, U, "...Bianca. It was the safe choice, and nothing went wrong. The pony was very professional.");
    co_await dlg(co, E, "You're number one with ages four to seven. The concerts end by bedtime.");
    co_await dlg(co, U, "So the next video's on a cloud too. Then you're thirty, and it's the same cloud.");
    co_await dlgA(co, E, "Third pony, though.", ANIMATION_SAD);
    co_await dlgA(co, U, "You'll be a children's star for life. And you'll still be sitting in that chair.", ANIMATION_SAD);
  }

  // Lisa gives no answer in either branch, so the paths can join here without the text knowing
  // which future was described. Her silence also keeps the decision open for the next scene.
  co_await evt(co, "Lisa doesn't look up. Ethan takes your elbow and steers you toward the door.", "");
  co_await dlgA(co, U, "What are you doing? I almost had her! We can't leave now!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Who's leaving? Tiny steps. Have some trouble with the door.", ANIMATION_HAPPY);

  // The call sits after the join, so either answer satisfies the requirement. Being last, it is
  // not reached until the dialogue before it has been played through. Moving it up would mark the
  // requirement finished while the scene was still running.
  markQuestScriptRequirementFinished();
}

// The opening assumes inter_seal_deal has just played: you are still having the trouble with the
// door that Ethan asked for. Lisa then reverses the refusal, completion is shown, and the rest of
// the scene delivers the money for the next task.
Task outro_prim_0003_3(Context& co) {
  co_await evt(co, "You're still pushing a door marked PULL when a small chair hits the carpet.", "");
  co_await dlgA(co, "LISA", "Wait! Come back! I want the table one! I'm doing the table one!", ANIMATION_SURPRISED);
  co_await dlgA(co, CA, "Angel, we are overtired, and we have already decided.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Sorry, I didn't catch that. Lisa, which 'we' is this?");
  co_await dlgA(co, CA, "The one that made her everything she is! Lisa Bellandi, pick up that chair and sit in it!", ANIMATION_ANGRY);
  // This answers the question of which "we" is speaking. Lisa said "we" when she read out the
  // refusal, and here she insists on "I". Carlotta's next speech slips from "we" to "I" as well,
  // so rewording the pronouns in one of these lines weakens the others.
  co_await dlgA(co, "LISA", "No! It hurts my knees! It's my song and my face, and ~I~ have decided. I!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Can she stop me? You, the tall lawyer. Blink if she can't. Ha! He blinked!", ANIMATION_ANGRY);
  co_await dlgA(co, CA, "Well. We seem to be... I seem to be out of martini. Excuse me while I find another.", ANIMATION_SURPRISED);

  // Completion waits until Carlotta has given way, because that is when the deal is really won.
  // Her exit, the plan for the beach house and the letter come afterwards.
  co_await showQuestComplete(co);

  co_await evt(co, "Carlotta storms out, lawyers streaming behind her. She gets the door right on the first try.", "");
  co_await dlgA(co, "LISA", "My hands are buzzing. Does everybody feel like this after they decide something?", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "She's never been wrong about my career. What if I just ended it?", ANIMATION_SAD);
  co_await dlg(co, U, "Then we'd better start before you can think about it. Chris's beach house, tomorrow morning.");
  co_await dlgA(co, "LISA", "Tomorrow. Okay. I'm going to go home and practice on a nightstand.", ANIMATION_HAPPY);
  co_await evt(co, "Ethan sings all the way back to campus, until he sees what's taped to your door.", "");
  co_await dlgA(co, E, "Silver wax. Your benefactor again. We closed that deal an hour ago, and they've already sent a card.", ANIMATION_SURPRISED);
  co_await evt(co, "You break the seal. The envelope is thicker than last time.", "");
  // The remark about the door matches the one marked PULL at the top of this scene. It is the
  // proof that someone was watching, so changing the sign means changing the letter too.
  co_await dlg(co, U, "'Dear {YOU}. My congratulations on the Bellandi matter. That door, for future reference, pulls.'");
  co_await dlg(co, U, "'You have my full support, a little of which is enclosed. I shall be watching. Your Benefactor.'");
  // The figure adds up from the conference scene: you, Ethan, Lisa and Carlotta make four, and the
  // four lawyers bring it to eight. Adding or removing a lawyer there changes this number.
  co_await dlgA(co, U, "How do they know about the door? There were only eight of us in that room.", ANIMATION_SURPRISED);
  co_await evt(co, "You tip the envelope. A fold of brand-new bills slides into your palm.", "");
  // This is the one line in the file that passes a reward type and an amount. The 100 is written
  // separately from the words "a hundred in cash", and the amount is spoken again two lines later,
  // so a new amount has to be changed in all three places.
  co_await dlgA(co, U, "Well, I'm still unnerved, but now I'm unnerved with a hundred in cash.", ANIMATION_DEFAULT, REWARD_COINS, 100);
  co_await dlgA(co, E, "And it's all going on the screen! We'll build a set on campus. The grounds of a great estate!", ANIMATION_CHEER);
  co_await dlg(co, U, "How much great estate does a hundred buy?");
  co_await dlg(co, E, "Plant a bush, {YOU}. We'll shoot it from several sides.");
}

// The first line takes for granted that the bush has been planted and filmed since the last scene.
// From there the scene hands over the house, sees Chris off, and leaves Lisa doubting herself just
// before the shoot.
Task outro_prim_0003_4(Context& co) {
  co_await evt(co, "With the bush fully filmed, you head up the coast to a glass mansion above the surf.", "");
  co_await dlgA(co, E, "He called this a beach ~house~. I've missed flights in smaller buildings.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "It's Chris's, all right. There's a pair of muddy work boots on the mat.");
  co_await evt(co, "A limousine pulls in behind you. Lisa climbs out with a bandage on her thumb.", "");
  co_await dlgA(co, "LISA", "I flipped two nightstands. I'm ready. Why isn't this door opening? Where's its person?", ANIMATION_HAPPY);
  co_await evt(co, "You show her the doorbell. Chris answers in his socks, holding a dish towel.", "");
  co_await dlgA(co, C, "Come on in! I made deviled eggs. I didn't know how many a music video eats.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Thank you for lending us your home, Chris. Really. You're just so...", ANIMATION_HAPPY);

  // There are three options, so the result is 0, 1 or 2, and the final else takes 2. You already
  // spoke the opening words, and Chris's reply shows which ending was picked. The compliment is
  // not stored, and nothing after the branches refers to it.
  const int compliment = co_await showTextMenu(co, "You're just so...", "...kind.|...rich.|...attractive.");
  if (compliment == 0) {
    co_await dlgA(co, C, "Aw. I like giving talented folks a leg up. It's the one part I know I do right.", ANIMATION_HAPPY);
  } else if (compliment == 1) {
    co_await dlgA(co, C, "Perk of the job. You hang off one helicopter, and they give you a room for towels.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, C, "I'm so... oh. I had 'you're welcome' all loaded up, and now it doesn't, uh...", ANIMATION_SURPRISED);
    co_await dlgA(co, C, "Thank you. I sure didn't see that coming. I've got paprika on me.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I stand by it. The paprika's helping.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "Is that how you thank all our vendors, {YOU}? The caterer's going to feel left out.", ANIMATION_HAPPY);
  }

  // The branches rejoin here, and completion marks the arrival at the house. Lisa's trouble with
  // her followers is held back until after it, as the reason the shoot matters.
  co_await showQuestComplete(co);

  // The request not to burn the place down is quoted again when Crash proposes going out on fire,
  // where the joke is the word "down". It also gives the choice its weight, so it has to be heard
  // before outro_prim_0003_6.
  co_await dlg(co, C, "I've got a script reading in town, so the place is yours. Just don't burn it down.");
  co_await dlgA(co, U, "It's mostly glass and it's next to an ocean. I don't see how we could.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Is he gone? Look at these awards. He's keeping rubber bands in his Favorite Hero cup.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Put it down, Ethan. And stop making an acceptance speech.");
  co_await evt(co, "Lisa has gone quiet. You find her sitting on the stairs, lit blue by her phone.", "");
  co_await dlgA(co, "LISA", "I posted something on Natterly. By myself. I thought it would be a nice surprise.", ANIMATION_SAD);
  co_await dlg(co, U, "I lost a shoe at my first party in this town, and I'm still here. Read it to me.");
  co_await dlgA(co, "LISA", "'Splashleigh is dead and I'm glad.' And then a little picture of a fish stick.", ANIMATION_SAD);
  co_await dlgA(co, E, "Well, it's clear. You can't teach that kind of clarity.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "They want her back. There's a petition. Some of them are holding a vigil at the aquarium.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Every time I look, I've lost hundreds more followers. Where do they ~go~?", ANIMATION_SAD);
  co_await dlg(co, U, "Then stop looking. They're upset because they loved you.");
  co_await dlgA(co, "LISA", "They loved ~her~. I always figured some of it was for me.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Maybe Mom was right. No offense, {YOU}, but what if picking you was a huge mistake?", ANIMATION_SAD);
  co_await dlg(co, E, "You took something away and haven't shown them what they get instead. That's half a deal.");
  co_await dlgA(co, E, "Today we shoot the other half. They'll be back, and they'll swear they never left.", ANIMATION_HAPPY);
  // The phone stays in the fridge until the wrap in outro_prim_0003_8, where it is fetched and
  // makes Lisa's pocket cold. Removing this line would leave both of those moments unexplained.
  co_await dlg(co, U, "Give me the phone. It's going in the fridge until we wrap.");
  co_await dlgA(co, U, "Now go find that table and look it in the eye. I'll gather the crew.", ANIMATION_HAPPY);
}

// This short scene sets up the shoot and shows no completion. It sorts the extras into wild and
// stuffy, and the outro films exactly that split, with the mob on the furniture and the horrified
// guests along the wall.
Task intro_prim_0003_5(Context& co) {
  co_await dlgA(co, A, "Welcome, extras! Wild ones go left for rips, stuffy ones go right for pearls!", ANIMATION_HAPPY);
  // The person called over is named through a placeholder, so no fixed name is written into the
  // text. The next line is that person's answer, and the two have to be changed together if the
  // speaker changes.
  co_await dlgA(co, Q2, "{QUEST_CHAR_3_NAME}, get in this selfie! That's Chris Winters's toaster! He makes his toast with that!", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "Forget the toaster, that's ~Lisa Bellandi~! Why is she growling at that table?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "She's preparing. People, I've got the lights and the camera. The action's up to you.");
}

// The shared opening films the table flip and starts the song. One passage then depends on the
// player's character type, and the scene closes by arranging Crash's pay for the stunt that
// follows.
Task outro_prim_0003_5(Context& co) {
  co_await evt(co, "The camera rolls. A gloved hand cuts up Lisa's dinner, and she flips the table.", "");
  co_await evt(co, "Gowns and dinner jackets fly. Lisa and a mob in studs and neon swarm over the furniture.", "");
  co_await dlgA(co, Q3, "I'm on the piano! Somebody catch me! I was told to go wild, and I take direction seriously!", ANIMATION_CHEER);
  co_await evt(co, "Along the wall, extras in bustles and tailcoats reel back in horror. Monocles plop into the gravy.", "");
  co_await dlgA(co, Q2, "Young people! Indoors! Somebody bring me something to faint on!", ANIMATION_SURPRISED);
  co_await evt(co, "~Done Sitting Pretty~ slams out of the speakers, loud enough to ripple the windows.", "");

  // The type decides how you take part: dancing beside Lisa, dressing her, or directing the shot.
  // Each branch has its own second half of the lyric. There is no final else, so a type that
  // matches none of the three goes straight on to the completion.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await evt(co, "Your shot comes up. Lisa hauls you out of the crowd by the collar, and you match her stomp for stomp.", "");
    // The text is just an ellipsis, so this step is there for the dance animation. Lisa's sung
    // line follows it and supplies the words.
    co_await dlgA(co, U, "...", ANIMATION_DANCE);
    co_await dlgA(co, "LISA", "'I'm done sitting pretty, I'm done sitting still! If you won't make room for me, baby, I will!'", ANIMATION_DANCE);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlgA(co, "LISA", "'I'm done sitting pretty, I'm done sitting still! You picked out the dress, so you pick up the bill!'", ANIMATION_DANCE);
    co_await evt(co, "Between shots, you wave Lisa behind a curtain and unzip a garment bag.", "");
    co_await dlg(co, U, "I designed it for the last chorus. It's the tablecloth, with forks for fringe.");
    co_await dlgA(co, "LISA", "It's gorgeous! It's so ~noisy~! And I can move my legs separately!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Then get back on set and use them. Just don't hug anybody.", ANIMATION_HAPPY);
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await evt(co, "You steer the camera through one long tracking shot: under the harp, over the couch, up to Lisa.", "");
    co_await dlgA(co, U, "That's it, Lisa! Don't smile unless you feel like it! Come at the lens like it's a lawyer!", ANIMATION_HAPPY);
    co_await dlgA(co, "LISA", "'I'm done sitting pretty, I'm done sitting still! Go tell the committee that I've had my fill!'", ANIMATION_DANCE);
  }

  // All the character paths meet here, and what comes next does not mention the dance, the dress
  // or the tracking shot.
  co_await showQuestComplete(co);

  co_await dlg(co, U, "That's the party in the can. Next is page four, Holly's big stunt. Did Crash sign his contract?");
  co_await dlg(co, E, "He said mine had too many words, so he made his own.");
  co_await evt(co, "Ethan hands you a pizza box lid. The terms are in orange marker.", "");
  co_await dlg(co, U, "'I, Crash, will do the thing. I get thirty-five dollars and some balloons.' How many is some?");
  co_await dlgA(co, E, "Four. I tried to talk him up to a living wage, and he came back with five balloons.", ANIMATION_SAD);
  // The haggling goes from four balloons to five and ends at a dozen. Crash enters the next scene
  // with twelve on his belt, so the two figures have to agree.
  co_await dlgA(co, U, "It's a bargain. Make it a dozen, and get him the shiny kind.", ANIMATION_HAPPY);
}

// This scene holds the choice with the longest reach in the shoot. It asks how Crash leaves,
// stores the answer, plays one of two stunts, and brings both back together with Crash in the
// ocean. The damage, or lack of it, is not dealt with until Chris comes home in outro_prim_0003_7.
Task outro_prim_0003_6(Context& co) {
  co_await evt(co, "Crash bursts out of the pantry with twelve balloons tied to his belt.", "");
  co_await dlgA(co, CR, "I got PAID! Okay, who's got the stunt? What am I leaving through?", ANIMATION_HAPPY);
  co_await dlg(co, A, "Holly's script says 'the most dangerous way available,' and then, '{YOU} decides what's available.'");
  co_await dlg(co, U, "The plan is the third-floor balcony. You run, you jump, you land in the ocean.");
  co_await dlg(co, CR, "Love it. Classic. But a balcony's already open. It doesn't put up a fight.");
  co_await evt(co, "His gaze drifts across the room and settles, tenderly, on twenty feet of plate glass.", "");
  co_await dlgA(co, CR, "What if I go through the WINDOW? What if I'm on FIRE?", ANIMATION_CHEER);
  co_await dlgA(co, U, "Why would a party guest be on fire?", ANIMATION_SURPRISED);
  co_await dlg(co, CR, "That's why he's leaving!");
  co_await dlgA(co, A, "Okay, but Chris asked us for one thing, and it was really specifically this.", ANIMATION_SAD);
  co_await dlgA(co, CR, "He said don't burn it ~down~. I'd be going sideways! Your call, boss!", ANIMATION_HAPPY);

  const int stunt = co_await showTextMenu(co, "How does Crash leave the party?", "Off the balcony, as planned.|Through the window, on fire!");
  // The answer is saved before either stunt plays. The value is the menu position: 0 for the
  // balcony, 1 for the burning window. outro_prim_0003_7 compares it with 1, so swapping the
  // options or renaming the key here would send Chris home to the wrong house.
  setQuestProperty("stunt", stunt);
  if (stunt == 0) {
    co_await dlg(co, U, "We're playing it safe, Crash. The man made us eggs. Jump off his balcony like a good guest.");
    co_await dlgA(co, CR, "Aw. Okay. Three stories, at room temperature. Bye, window. You'd have been awesome.", ANIMATION_SAD);
    co_await evt(co, "The music kicks in. Crash vaults the harp and hits the balcony at a dead run.", "");
    co_await dlgA(co, CR, "I FORGOT HOW MUCH I LIKE THIIIIS!", ANIMATION_CHEER);
    co_await evt(co, "He turns three somersaults, balloons and all, and smacks into the ocean.", "");
    co_await dlgA(co, "LISA", "He just ~left~! Off the ~side~! And it's in MY video!", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, U, "Lisa's betting her whole career on this. Crash is right. Somebody find the matches.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "And when Chris gets angry? Nobody's seen him angry. What if it's huge?", ANIMATION_SURPRISED);
    // The balloons come off before the tuxedo is lit. In the balcony branch he keeps them on and
    // goes into the water "balloons and all", so later lines should not assume he still has them.
    co_await dlg(co, U, "Then I'll be the one standing in front. Hold the man's balloons.");
    co_await evt(co, "Crash zips into a fireproof tuxedo. You light the tails, and he goes up like a birthday.", "");
    co_await dlgA(co, CR, "'SCUSE ME! HOT GUEST! COMING THROUGH!", ANIMATION_CHEER);
    // The scorched wall and the broken glass are what Chris finds when the stored answer is 1. His
    // lines about the scorch mark and the missing window describe this moment, so the damage
    // should match in both scenes.
    co_await evt(co, "He blazes through the dancers, scorches the whole wall and explodes out through the plate glass.", "");
    co_await evt(co, "A comet in a bow tie arcs over the rocks and plunges into the ocean with a hiss.", "");
    co_await dlgA(co, "LISA", "My eyebrows are warm! I have a FIREBALL! Nobody on a cloud ever got a fireball!", ANIMATION_SURPRISED);
  }

  // From here on both stunts share the same text. It speaks of falling, rocks and the shot, and
  // avoids fire and glass, because half the possible paths have neither. New lines added below
  // need the same care.
  co_await dlgA(co, A, "He's not coming up. {YOU}, why isn't he coming up? I only hemmed those pants for falling.", ANIMATION_SAD);
  co_await evt(co, "Everyone crowds to the edge. A wave rolls in, and another. Then an arm pops up.", "");
  co_await dlgA(co, CR, "GOOD NEWS! I MISSED ALMOST ALL THE ROCKS!", ANIMATION_CHEER);
  co_await dlgA(co, U, "And we got the shot! Every second of it! Somebody throw that man a towel!", ANIMATION_HAPPY);

  // Completion waits until Crash has surfaced and the shot is known to be good, whichever way he
  // left. The sirens come afterwards and lead into the next quest.
  co_await showQuestComplete(co);

  co_await evt(co, "Crash climbs back up to a roar from the whole party. Even the stuffy guests are pounding on the piano.", "");
  co_await dlgA(co, CR, "Aw, you guys! Hey, what was that song? I heard it the whole way down. Usually it's wind.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "That's mine. I wrote it in a closet at a toy fair.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "No way! I thought you'd be all sharing and flossing. It makes me want to jump off stuff!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Really? Can I put that on the album? Like on a sticker?", ANIMATION_HAPPY);
  // Crash is describing the sirens as if they were part of the song. The next line reveals that
  // the speakers are off, so this one has to come first and must not give the mistake away.
  co_await dlgA(co, CR, "Sure! My favorite's this part, where it goes wee-oo, wee-oo and keeps getting louder.", ANIMATION_DANCE);
  co_await evt(co, "The speakers are off. The sirens are coming from the coast road.", "");
  co_await dlgA(co, CR, "Oh, hey, it's the police! I know that one too!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm on probation! We need somebody smooth to talk to them. Crash, put your hand down.", ANIMATION_SURPRISED);
}

// The police arrive, suspicion falls on Bianca or Carlotta, and someone volunteers to stall them.
// The scene ends by handing the player to a timed quest, and it shows no completion.
Task intro_prim_0003_7(Context& co) {
  co_await evt(co, "A police car crunches up the driveway, turning the glass house red and blue.", "");
  co_await dlgA(co, A, "Why are they here? The nearest neighbor's a mile away, and it's a lighthouse!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Because somebody called them. Somebody who knew our address and our schedule.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Bianca. Or Lisa's mother. I hate that I already need a shortlist.", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "Don't worry, jail's fun! They take your picture, and then it's a sleepover!", ANIMATION_HAPPY);
  co_await dlg(co, CR, "I call top bunk. They keep a helmet there for me.");
  co_await dlgA(co, Q1, "Nobody's getting a bunk! I'll handle the police. I will? I will. Give me that clipboard.", ANIMATION_SURPRISED);
  // The 45 minutes and the 2 hours are plain words in this message. Nothing in the scene sets a
  // timer, so changing either figure here changes what the player is told and nothing else.
  co_await evt(co, "Don't keep the police waiting! This quest takes 45 minutes, and pays a ~bonus reward~ if you claim it within 2 hours.", "");
}

// The scene has two separate forks. The first is a menu about who the officer resembles, used once
// and forgotten. The second comes after completion and reads the stunt chosen a scene earlier to
// decide what state the house is in.
Task outro_prim_0003_7(Context& co) {
  co_await evt(co, "The front door flies open, and the police storm in over the wreckage of dinner.", "");
  // The report of a riot and a man overboard suits both stunts, since Crash lands in the ocean
  // either way. Mentioning fire here would be wrong for the balcony path.
  co_await dlgA(co, "OFFICER", "Nobody move! We have a report of a riot, and a man overboard. You're all under arrest!", ANIMATION_ANGRY);
  co_await dlgA(co, Q1, "Oh, ~wonderful~! Everybody, the police for the next scene are here! In costume!", ANIMATION_HAPPY);
  co_await dlgA(co, "OFFICER", "The next what? This is my uniform. I'm an officer of the law.", ANIMATION_SURPRISED);
  co_await dlgA(co, Q1, "And he stays in character! I asked casting for presence, but I never dreamed of that jaw.", ANIMATION_HAPPY);
  co_await dlg(co, "OFFICER", "Now, that's enough of... It's just my regular jaw. It has been remarked on.");
  co_await dlgA(co, Q1, "Turn toward the light? Oh, it's uncanny. {YOU}, who does he remind you of?", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's been bothering me since he kicked the door. He's the image of...");

  // Positions 0 and 1 have their own tests, and the else takes 2, the grandfather. Whichever is
  // chosen, the officer's vanity or curiosity wins and he forgets the arrest. The answer is not
  // stored.
  const int likeness = co_await showTextMenu(co, "He's the image of...", "...the great Warren Oakhurst.|...that heartthrob Nico Larkspur.|...my late grandfather.");
  if (likeness == 0) {
    co_await dlgA(co, "OFFICER", "Warren Oakhurst? From the old pictures? Get out of here. The young Oakhurst, or the distinguished?", ANIMATION_HAPPY);
    co_await dlgA(co, Q1, "Young from the left, distinguished from the right.", ANIMATION_HAPPY);
    co_await dlgA(co, "OFFICER", "You know, I pulled him over once. It was the spring I had the blue cruiser. No, wait, fall.", ANIMATION_HAPPY);
    co_await dlg(co, "OFFICER", "Because my brother-in-law had just bought that carpet store. And Oakhurst rolls down the window, and...");
    co_await evt(co, "Twenty minutes later, the handcuffs are on the mantel and you know all about carpet.", "");
    co_await dlgA(co, "OFFICER", "...and I'll never forget what he said to me. But first you have to understand about stain resistance.", ANIMATION_HAPPY);
  } else if (likeness == 1) {
    co_await dlg(co, "OFFICER", "Nico who? Has he got priors?");
    co_await dlgA(co, Q1, "Only for stealing hearts! He plays that vampire. People faint at his posters.", ANIMATION_HAPPY);
    co_await dlg(co, "OFFICER", "Never heard of him. Vampires do wait to be invited in, though. That's basically a warrant.");
    co_await dlg(co, U, "I'd never thought of it that way. So they're practically on the force.");
    co_await dlgA(co, "OFFICER", "Well, we both work nights. But how do they back up a car, with the mirrors? And another thing...", ANIMATION_HAPPY);
    co_await evt(co, "He lowers himself onto the couch. One by one, the other officers discover the deviled eggs.", "");
    co_await dlg(co, "OFFICER", "...so say he turns into a bat. Whose jurisdiction is that? Ours, or animal control? Which reminds me...");
  } else {
    co_await dlgA(co, "OFFICER", "Your ~late~ grandfather? I'm forty-four years old! How late are we talking?", ANIMATION_SURPRISED);
    co_await dlgA(co, Q1, "{YOU} means ~before~! In his prime! When he was a famously handsome lifeguard! ~Don't~ you, {YOU}?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "No, I mean toward the end! You asked who he looks like!", ANIMATION_ANGRY);
    co_await evt(co, "The officer reaches for his handcuffs. The corner of a clipboard arrives between your ribs.", "");
    // This is the rescue of the worst answer. The officer was already reaching for his handcuffs,
    // so the likeness has to be turned into a flattering one before the branch can end with him
    // talking about himself like the other two.
    co_await dlgA(co, U, "Oof. And everyone said Grandpa looked like a president. One of the old greats, from the paintings in the courthouse.", ANIMATION_SURPRISED);
    co_await dlgA(co, "OFFICER", "A president? In oils? Well! I've always felt I could lead a nation, if it came up.", ANIMATION_HAPPY);
    co_await evt(co, "He lifts his chin, fixes his eyes on the curtains and holds very still, like a man being painted.", "");
    co_await dlgA(co, "OFFICER", "I ran for treasurer of my bowling league, you know. It was a divided time, and...", ANIMATION_HAPPY);
  }

  // "He's still going" works because each of the three branches breaks off with the officer in the
  // middle of a story: stain resistance, bats or the bowling league. A branch that let him finish
  // would not lead into this line.
  co_await evt(co, "He's still going when a set of truck keys hits the floor. Chris is standing in the doorway.", "");
  co_await dlgA(co, C, "I was gone five hours. Why are the police here? Why is one of them wearing a monocle?", ANIMATION_SURPRISED);
  co_await dlgA(co, "OFFICER", "Sir, I'll ask you to step... Holy smoke. You're Chris Winters. You're the ~Haymaker~.", ANIMATION_SURPRISED);
  co_await dlg(co, C, "Yes, sir. This is my house. Am I in some kind of trouble?");
  co_await dlgA(co, "OFFICER", "Trouble! I've seen every picture you ever made! Would you sign my ticket book? Press hard, it's three copies.", ANIMATION_CHEER);
  co_await dlgA(co, Q1, "Isn't it great, Chris? These officers are ~starring~ in our ~video~. Like we ~planned~.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Oh. Sure they are. And we're lucky to get them.", ANIMATION_HAPPY);
  co_await evt(co, "The officer hurries off to makeup. Chris lays one hand on your shoulder and one on {QUEST_CHAR_1_NAME}'s.", "");
  co_await dlg(co, C, "Quick thinking. Now why don't you two come show me the rest of my house?");

  // The police problem is solved at this point, so completion comes before the tour of the house.
  // The consequence of the stunt is played as an aftermath, not as part of the quest's success.
  co_await showQuestComplete(co);

  // This reads back what outro_prim_0003_6 saved, naming the quest explicitly because the value
  // belongs to an earlier one. Only 1 leads to the ruined wall. With 0, or another value, the else
  // runs and the house is whole. The key "stunt" has to match the one used when saving.
  if (getGameProperty("prim_0003_video_6", "stunt") == 1) {
    co_await evt(co, "A sea breeze meets you. Chris follows the scorch mark to where the window used to be.", "");
    co_await dlgA(co, C, "My window. My ~wall~. {YOU}, there's a hole in my house, and it's got arms and legs.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "It was my call, and I'm sorry. I'll pay for it, if it takes until I'm ninety.", ANIMATION_SAD);
    co_await dlgA(co, C, "I know you will. But I can't lend you anything flammable again. Not even a pencil.", ANIMATION_SAD);
  } else {
    // On this path the house is in better shape than it was lent, down to a mended drawer, and
    // Chris promises to spread the word. In the other branch he refuses to lend anything flammable
    // again, so the choice costs or earns his goodwill.
    co_await evt(co, "Chris braces himself and looks. Every pane is whole, and someone has washed the egg plate.", "");
    co_await dlgA(co, C, "It's ~clean~. The last crew left a jet ski in the tub. Did somebody fix that drawer?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "It was sticking. Thanks for lending us your home. We wanted to give the same one back.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Back home, you return a truck with the tank full. That kind of respect is scarce out here.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Word'll get around. Folks are going to line up to work with you, me included.", ANIMATION_HAPPY);
  }

  // Both states of the house lead here. Addison mentions only the light and the officer, so the
  // call to the last shot fits either one.
  co_await evt(co, "Addison leans around the door, wearing a police cap.", "");
  co_await dlgA(co, A, "We're ready for the last shot! Hurry, the sun's going and the officer has ideas.", ANIMATION_HAPPY);
}

// The last scene sets Chris's offer of a cameo against Holly's script, records the choice, plays
// the matching final shot and wraps the video. It then looks ahead to the premiere and ends with
// the news about the restaurant.
Task outro_prim_0003_8(Context& co) {
  co_await dlg(co, A, "So this is the morning after, and everybody's passed out where they fell. I've draped them by color.");
  co_await dlgA(co, E, "Best extras I ever hired. Half of them are really asleep.", ANIMATION_HAPPY);
  co_await dlg(co, U, "We drift across the wreckage, find Lisa snoring on top of the big table, and fade out.");
  co_await dlgA(co, C, "Say, what if the owner comes home and finds them? I'd do it free. I just rehearsed it.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "A Chris Winters cameo? In my video? You can just ~have~ those?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "It's a great ending. It's a really great ending. Addison, why are you making that face?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Because it isn't Holly's ending, and I think she'd take it really, really personally.", ANIMATION_SAD);
  co_await dlg(co, C, "Oh, I don't want to step on anybody. It'd only be the one line.");
  co_await dlg(co, E, "A producer once cut one of Holly's commas. She mailed it to his house.");
  co_await dlg(co, U, "So I can have the biggest star in town, or I can keep the best writer.");
  co_await dlg(co, E, "It's your call. I'd love to help, but she knows where I park.");

  // Chapter 4 reads the answer itself, so 0 is the cameo and 1 the script.
  const int ending = co_await showTextMenu(co, "How does the video end?", "Put Chris in the scene.|Stick to Holly's script.");
  // The answer is saved before the final shot is played. The key reads as a yes or no question,
  // and the numbers agree with it: 1 means the script was kept, 0 means it was not. Adding an
  // option ahead of these two would break that reading.
  setQuestProperty("sticktoscript", ending);
  if (ending == 0) {
    co_await dlgA(co, C, "I'll take my mark on the porch. Let me grab some groceries, so I've got something to drop.", ANIMATION_HAPPY);
    co_await dlgA(co, "LISA", "Places, everybody! Get unconscious! Ooh, I love telling people things!", ANIMATION_CHEER);
    co_await evt(co, "The camera glides over the sleepers to the front door. It opens. Oranges bounce away across the floor.", "");
    // This is the single line Chris promised when he offered the cameo. The oranges rolling in
    // just before it are the groceries he went to fetch, so the three moments depend on one
    // another.
    co_await dlgA(co, C, "'I said you could water the ~plants~!'", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, U, "Thanks, Chris, but no. I want Holly to pick up the next time I call.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Good for you. I haven't been turned down for a part in years. It's kind of refreshing.", ANIMATION_HAPPY);
    co_await dlgA(co, "LISA", "Then places, everybody! Last shot! Officer, passed-out people don't wave!", ANIMATION_CHEER);
    co_await evt(co, "The camera glides over the sleepers to Lisa, sprawled at the head of the grown-ups' table.", "");
  }

  // The two endings join on the wrap, and the rest of the scene mentions neither Chris's cameo nor
  // Holly's script. Text added below has to hold for both.
  co_await dlgA(co, U, "And that's a wrap! We made a music video! Somebody wake up the cast and tell them!", ANIMATION_HAPPY);

  // The value is set outright, not added to, so playing the scene again leaves it at 3 and does
  // not raise it further. It is written before the completion step is awaited, which means the new
  // figure is already in place when that step runs.
  setGameProperty("FAME_TRACKER", "NUM_FAME", "3");
  co_await showQuestComplete(co);

  // This returns the phone that went into the fridge in outro_prim_0003_4. Lisa pockets it unread,
  // which shows she has stopped counting followers, and the cold pocket in her goodbye depends on
  // it.
  co_await evt(co, "As the crew packs up, you fetch Lisa's phone from the fridge. She pockets it without looking.", "");
  co_await dlgA(co, "LISA", "Thank you, {YOU}. I loved today. But is it ~good~? Usually someone's told me by now.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I think so. We won't really know until people see it.");
  co_await dlgA(co, "LISA", "Then we'll find out together! It premieres at my album release party, and you're all invited.", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "It's just every critic and producer in town, staring. There's my limo! Why is my pocket so cold? Bye!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "So, worst case, they hate it, she's finished, you're expelled and I sell timeshares.", ANIMATION_SAD);
  co_await dlgA(co, U, "I was enjoying myself. It lasted almost a minute.", ANIMATION_SAD);
  co_await dlgA(co, A, "Don't listen to him. I watched all day and kept forgetting to look at the clothes. Me!", ANIMATION_HAPPY);
  co_await dlg(co, A, "It's good, {YOU}. Now you need a night off, because your collar's been clenched since breakfast.");
  co_await dlgA(co, E, "Try the romantic new restaurant on campus. Take someone you'd like to worry in front of.", ANIMATION_HAPPY);
  // The restaurant is announced last so that it follows Ethan's suggestion of a night out. The
  // news is given as text, and the scene makes no separate call for it.
  co_await evt(co, "You've unlocked the ~Restaurant~! Place it on your campus to start going on dates.", "");
}

}  // namespace

// This sits outside the unnamed namespace so that other source files can link to it. The scene
// functions have internal linkage, so they cannot be called by name from elsewhere and are handed
// over through the list below.
void load() {
  // Each entry takes the bare name of a scene function. A new scene has to be added here as well
  // as written above, because defining it does not register it. The entries follow the order of
  // the story, with inter_seal_deal between the second and third outros.
  registerScenes({
      QAN_SCENE(outro_prim_0003_1),
      QAN_SCENE(outro_prim_0003_2),
      QAN_SCENE(inter_seal_deal),
      QAN_SCENE(outro_prim_0003_3),
      QAN_SCENE(outro_prim_0003_4),
      QAN_SCENE(intro_prim_0003_5),
      QAN_SCENE(outro_prim_0003_5),
      QAN_SCENE(outro_prim_0003_6),
      QAN_SCENE(intro_prim_0003_7),
      QAN_SCENE(outro_prim_0003_7),
      QAN_SCENE(outro_prim_0003_8),
  });
  // YOU is the same name that the dialogue uses as the {YOU} placeholder. The check and the call
  // after it both run once the scenes have been registered.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0003_video
