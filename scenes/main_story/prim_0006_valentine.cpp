// Chapter 6. BRIAN lets LISA out of her contract, for his fee or for a meeting with ADDISON, and LISA leaves home.

#include "scenes/common.h"

namespace scenes::prim_0006_valentine {
namespace {

using namespace qan;

// Both variants of step 4 end with the contract in the player's hands, in BRIAN's studio.
Task destroyContract(Context& co) {
  // Called by inter_PAY and outro_prim_0006_ADDISON, and not registered as a scene of its own.
  // Each caller has the contract marked VOID before it gets here, so the choice is only about
  // style. The result is neither returned nor stored, so a caller can't know whether the paper was
  // shredded, burned or eaten.
  const int method = co_await showTextMenu(co, "Lisa's contract is all yours.", "Put it through his shredder.|Set it on fire.|Eat it.");
  if (method == 0) {
    co_await evt(co, "You feed Brian's shredder one page at a time, holding eye contact. It's a very long contract.", "");
    // In each branch Brian wants the visitors gone by the end, one way or another. Both callers
    // continue outside the studio right after this, so a new branch also has to finish with the
    // player on the way out.
    co_await dlgA(co, BR, "Oh, for... I'm not watching all eighteen holes of this! I've got a tee time. Let yourselves out!", ANIMATION_ANGRY);
  } else if (method == 1) {
    co_await evt(co, "You borrow the gold cigar lighter from Brian's desk. Bernice the Barnacle goes up like a marshmallow.", "");
    co_await dlgA(co, U, "Look at that. She finally got somewhere dry.", ANIMATION_HAPPY);
    co_await evt(co, "The fire alarm shrieks. Every sprinkler in the studio opens up over the mixing board and the putting green.", "");
    co_await dlgA(co, BR, "My green! That's imported felt! Get out! Get out of my studio!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I believe that's called a water hazard. We're going.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "You tear off the signature page, fold it into quarters and put it in your mouth.", "");
    // This line holds only because both callers void the contract first. If a caller ever ran this
    // scene before the stamp, Brian would be wrong here, and eating the signature page would no
    // longer be a harmless joke.
    co_await dlgA(co, BR, "What are you doing? It's already void. Kid, you don't have to do that.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Mmf. I know. Are you going to finish that merchandising clause?", ANIMATION_HAPPY);
    co_await evt(co, "You eat page two. You eat page three. You pick a staple off your tongue and set it on his desk.", "");
    co_await dlgA(co, BR, "Thirty years in this business, and I've never been scared in my own office. Security! Get this goat out!", ANIMATION_ANGRY);
    co_await dlg(co, U, "Fine. I'll take the rest to go.");
  }
}

// The tip comes before the story starts, two steps ahead of the premium menu, so that the player
// still has time to keep Diamonds back. The rest of the scene gets Lisa and her contract away from
// her mother and ends with Ethan having to call a rival for help.
Task outro_prim_0006_1(Context& co) {
  co_await evt(co, "Tip: your first ~Premium Choice~ is coming up in this quest!", "");
  co_await evt(co, "Premium Choices cost Diamonds, and they change the course of your story. Keep some Diamonds handy.", "");

  co_await dlgA(co, E, "Great news! You've treated me to a concert. Two tickets, tonight, very close to the speakers.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That's what you needed my Cash for? You said it was a legal expense!", ANIMATION_ANGRY);
  co_await dlg(co, E, "It is. Lisa's meeting us there. It's the one building in town where her mother can't follow.");
  // The ban explains why the meeting is held at a concert. Lisa can speak for herself in this step
  // and the next one because Carlotta can't come in, and Carlotta does not appear again until step
  // 5.
  co_await dlg(co, E, "Carlotta's banned for life. She once walked onstage during an encore and gave the drummer notes.");
  co_await dlg(co, U, "So we get Lisa alone, she says yes to our movie, and we're done?");
  co_await dlg(co, E, "First we have to break her contract for the barnacle picture. She's smuggling it out of the house.");
  co_await dlgA(co, E, "The band's called Gravel Wedding. Bring earplugs and a highlighter.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "That night, Gravel Wedding takes the stage with a noise like a dump truck falling down a well.", "");
  co_await dlgA(co, "LISA", "{YOU}! Ethan! It's me, in a hat! Did you know people watch these from the ~front~?", ANIMATION_HAPPY);
  // "That meeting" is neutral on purpose of both endings of chapter 5. The player may have smashed
  // a dish or left politely, and nothing was stored to tell which, so don't mention the dish or
  // the mint here.
  co_await dlg(co, U, "You made it! I wasn't sure you'd want to see us after that meeting.");
  co_await dlgA(co, "LISA", "I went to the recording booth today. They glued my shoes to the floor so I'd find the character.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "So I'm done! I want to be Tansy. I want to run away from something! With my legs!", ANIMATION_ANGRY);
  co_await dlg(co, E, "That's the spirit. Did you bring the paperwork?");
  co_await evt(co, "Lisa unzips her jacket and hauls out a contract so thick that she stands two inches straighter without it.", "");
  co_await dlgA(co, U, "How did you get that past security?", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "He patted it and said, 'Nice abs.'");
  co_await dlgA(co, E, "Relax, I read these for pleasure. 'The Artist, hereinafter the Crustacean...' Hm. Oh, that's nasty.", ANIMATION_SAD);
  co_await dlg(co, U, "Can you break it?");
  // The first search runs in a circle on paper: clause twelve points to clause ninety, and clause
  // ninety gives no way out. The two real exits are found by the other agent, one in the next
  // intro and one in its outro.
  co_await dlgA(co, E, "Clause twelve refers me to clause ninety, and clause ninety just says 'Nice try.'", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "So that's it? I'm stuck to that boat for good?", ANIMATION_SAD);
  co_await evt(co, "Ethan takes out his phone and looks at it like a bug he has to swallow.", "");
  co_await dlgA(co, E, "No. I know somebody who can help. I'm going to have to call... another agent.", ANIMATION_SAD);
  co_await dlg(co, U, "You're being very brave.");
}

// Finds the first exit, on page 212: Lisa may leave at any time if the termination fee is paid. It
// is set aside as too steep, but it is not forgotten, since it returns in step 3 as the price of
// leaving Addison alone.
Task intro_prim_0006_2(Context& co) {
  co_await evt(co, "Two songs later, {QUEST_CHAR_1_NAME} arrives over the top of the crowd, briefcase and all, and is set down beside you.", "");
  co_await dlgA(co, Q1, "Ethan Dresner needs my help. Say it again, would you? It's loud in here, and I want to record it.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I'm offering you an exciting chance to read the second half. Hold it up to the strobe light.", ANIMATION_ANGRY);
  co_await dlg(co, "LISA", "What do we do? I've never been in the room while my life was being discussed.");
  co_await dlgA(co, U, "We stay out of the way and dance. Just copy that guy, with less bleeding.", ANIMATION_DANCE);
  co_await dlgA(co, "LISA", "There's no choreography? You just ~have arms~? This is amazing!", ANIMATION_DANCE);
  co_await dlg(co, Q1, "Here's the exit, on page 212. She can walk away whenever she likes, if she pays the termination fee.");
  co_await dlgA(co, E, "That's not so bad. No, wait, it continues on the next line.", ANIMATION_SURPRISED);
  // Rules out Lisa as the one who pays. Together with the rule that the film's million is for the
  // film alone, this leaves the player's own pocket when the fee comes up again.
  co_await dlgA(co, "LISA", "Don't look at me! Mom keeps all my money! I have a gift card for candles!", ANIMATION_DANCE);
  co_await dlg(co, Q1, "Then it's too steep, and we keep digging. Excuse me, sir, you're moshing on page 213.");
}

// Finds the second exit, an end by mutual agreement without a fee. That needs two yeses, Lisa's
// and the producer's. She gives hers at once, so everything now hangs on Brian, and he can name a
// price for his half.
Task outro_prim_0006_2(Context& co) {
  co_await dlgA(co, Q1, "Got it! Under the beer stain! The contract can be dissolved by mutual agreement. No fee at all.", ANIMATION_CHEER);
  co_await dlg(co, E, "I loosened that page for you. It means if Lisa and the producer both say it's over, it's over.");
  co_await dlgA(co, "LISA", "It's over! There, that's half! Who's the other half?", ANIMATION_HAPPY);
  co_await dlg(co, Q1, "Something called Back Nine Animation. It's a shell company, appropriately.");
  // The chain of owners is Back Nine Animation, then Long Iron Pictures, then Brian. Ethan is
  // pleased because he knows Brian only from the party, while the player knows Addison's story.
  // That difference drives the whole car ride below.
  co_await dlg(co, E, "Back Nine belongs to Long Iron Pictures. Hey, we're in luck. The producer's Brian Gantry!");
  co_await dlgA(co, U, "~Brian~? The one from the party? Check again. Maybe there are two.", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "Is that bad? You look like you did when the bass player spat.");
  co_await dlgA(co, U, "It's fine. Go home before you're missed, Lisa. We'll see him in the morning.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await evt(co, "The next morning, Ethan drives you to Brian's studio. You spend the trip hoping for red lights.", "");
  co_await dlgA(co, E, "So, we open with golf, we admire something on his desk, and we ask. He liked you at the party.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I shook his hand at that party. I laughed at his jokes.", ANIMATION_SAD);
  co_await dlg(co, E, "Yes, it was some of your best work. Do it again.");
  co_await dlg(co, U, "Could you go in without me? I could guard the car.");
  co_await dlg(co, E, "It's your movie. He'll want to watch you need something. What's going on, {YOU}?");
  co_await dlgA(co, U, "I've found out what kind of person he is, and I don't want to be in a room with him.", ANIMATION_ANGRY);
  // Ethan goes through the people the player met in chapter 5 and is stopped in the middle of
  // Addison's name. He comes close but must not get there: his offer to represent Addison in the
  // studio scene and his guess or apology in step 4 need him not to know yet.
  co_await dlg(co, E, "Found out from whom? You've only seen me, a zombie crew, a model and Addi--");
  co_await dlg(co, U, "It's somebody else's secret. Watch the road.");
  co_await dlgA(co, E, "All right. I know a confidentiality clause when I hit one.", ANIMATION_SAD);
  co_await dlg(co, E, "But whatever he did, he's holding the only pen that gets Lisa off that boat.");
  co_await dlgA(co, U, "I know. That's why I only want to throw up a little.", ANIMATION_SAD);
  co_await dlg(co, E, "Not on the seats. I need an answer before we park. Can you stay professional in there?");

  // Result 0 is the promise, and anything else goes to the threat. Either way Ethan takes it as
  // good enough for today, and the promise is not stored, so the studio scene plays the same after
  // both answers and must not quote them.
  const int promise = co_await showTextMenu(co, "Can you stay professional?", "For Lisa's sake, I promise.|No. I'm going to get even.");
  if (promise == 0) {
    co_await dlgA(co, E, "Thank you. If you feel it slipping, do what I do. Smile, and picture him flying coach.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, E, "Get even? For what? With what? Why are you looking at my tire iron?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Maybe not today. But that man is going to be sorry, and I'm going to have a good seat.", ANIMATION_ANGRY);
    co_await dlg(co, E, "'Not today' is all I heard, and I accept. Signature first, vendetta after.");
  }
}

// The turning point of the chapter. The first menu only varies the small talk, while the second
// one splits the story and stores the result. Between the two, Brian offers the two exits found in
// step 2 as a trade: his agreement for a meeting with Addison, or the fee.
Task outro_prim_0006_3(Context& co) {
  co_await evt(co, "Brian receives you in his sound studio, where he has had a putting green laid between the microphones.", "");
  co_await evt(co, "Behind the glass, a grown man is recording the voice of a sad mussel. Brian mutes him and lines up a putt.", "");
  co_await dlgA(co, BR, "The music video kid! Don't step on my line. Come to caddie for me already?", ANIMATION_HAPPY);
  co_await dlg(co, U, "I have a film of my own now, Mr. Gantry. I came to talk to you about someone.");
  co_await dlg(co, BR, "Everybody does. That's why I keep the room soundproof.");
  co_await dlg(co, BR, "Well, tee it up. Who's this about?");

  // There are three ways into the same quarrel. Lisa gives 0, Addison gives 1, and "Me" falls
  // through to the last branch.
  const int subject = co_await showTextMenu(co, "Who is this about?", "Lisa.|Addison.|Me.");
  if (subject == 0) {
    co_await dlg(co, BR, "My barnacle. Yes, I heard her contract went out for a night on the town.");
    co_await dlgA(co, BR, "I hear all sorts of things. For instance, that you're a great friend of Addison Tolliver's.", ANIMATION_HAPPY);
  } else if (subject == 1) {
    co_await dlgA(co, BR, "Addison! And here I had you down to beg for my barnacle. Well, we can play both balls at once.", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, BR, "You? I've lost things in sand traps that interest me more than you.", ANIMATION_ANGRY);
    co_await dlg(co, BR, "Except for the company you keep. That was Addison Tolliver you chased out of the party, wasn't it?");
  }

  // Works only if Brian has just named Addison, and each branch above sees to that: he brings her
  // up himself after "Lisa" and after "Me", and repeats the name after "Addison". A new option
  // would need the same ending. The line also states the real errand, which the player may not
  // have mentioned yet.
  co_await dlgA(co, U, "You don't get to say her name. We're here to get Lisa out of her contract.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "By mutual agreement! You don't want an unhappy star, Brian. It comes through in the singing.", ANIMATION_HAPPY);
  co_await dlg(co, BR, "Kid, I can get a barnacle anywhere. I'll void it today. I only want one little thing.");
  co_await dlg(co, BR, "A meeting with Addison. Private. Ten minutes, here, just the two of us.");
  co_await dlgA(co, U, "She ran out of a building to get away from you.", ANIMATION_ANGRY);
  co_await dlgA(co, BR, "And she won't take my calls. But she'd come if you asked. Call it a mulligan.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I represent Addison. If this is about a part, you can go through me.", ANIMATION_SURPRISED);
  co_await dlg(co, BR, "It's not about a part, Dresner. Stay in the cart.");
  co_await dlgA(co, U, "And if I say no?", ANIMATION_ANGRY);
  // Brian gains in both cases, so there is no third answer to write for. Refusing the meeting is
  // the same as paying the fee, which is why the menu has just two options.
  co_await dlg(co, BR, "Then I take the termination fee, every cent. I win either way. It's why I enjoy this game.");
  co_await dlgA(co, E, "We can't touch the movie's million for this, {YOU}. It's your own pocket, or it's Addison.", ANIMATION_SAD);

  // The host picks the variant of step 4 from the decision, and chapter 7 reads it again.
  const int deal = co_await showPremiumTextMenu(co, "Brian wants his answer.", "I'll ask Addison to meet you.|[rings:25]Take your fee, and leave Addison alone.");
  // Result 0 is the meeting, the option without a tag, and the paid option comes second and lands
  // in the else branch. The tag in square brackets is part of the string given to the menu, so
  // keep it directly in front of its own option if the texts are reworded or swapped.
  if (deal == 0) {
    co_await dlgA(co, U, "I'll ask her. That's all I'm promising. And I hope you miss that putt.", ANIMATION_SAD);

    // Stored before the completion call, so the decision is already there when step 3 is reported
    // complete. The other branch keeps the same order. The value has to match in spelling what the
    // reader of this property compares it with, because the compiler can't check it.
    setGameProperty("PRIM_0006_VALENTINE_3", "DECISION", "ADDISON");
    co_await showQuestComplete(co);

    co_await evt(co, "In the hallway, you write the text five different ways. It says the same thing every time.", "");
    // The message tells Addison the bargain openly, so she comes knowing what her visit buys. Her
    // reproach in the outro of step 4 is about being asked at all, not about being tricked.
    co_await evt(co, "'Brian will let Lisa go if you meet him for ten minutes. I'm sorry. Will you?' You press send.", "");
    co_await dlgA(co, U, "She wrote back 'ok.' Addison's never sent a text that short in her life.", ANIMATION_SAD);
  } else {
    co_await evt(co, "You count out the fee and throw it in Brian's face, right in the middle of his backswing.", "");
    co_await dlgA(co, BR, "Ow! Have you lost your mind? It was ten minutes! Nobody's worth that much a minute!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "She is. You missed some, by the way. It's rolling toward the hole.", ANIMATION_HAPPY);

    // Same property as in the other branch with the other value, so a playthrough of this scene
    // stores one of the two and never both. PAY and ADDISON are also the endings of the names of
    // the step 4 scenes, which makes it easy to see which belongs to which.
    setGameProperty("PRIM_0006_VALENTINE_3", "DECISION", "PAY");
    co_await showQuestComplete(co);

    co_await evt(co, "You stood between Brian and your best friend. Your Premium Choice is about to change the course of the story!", "");
    co_await evt(co, "But Brian is a sore winner, and he still has Addison's number. What will she do when she hears?", "");
  }
}

// Follows directly on the fee thrown in the studio and brings the story back to campus, where
// Addison learns what was done for her. It does not report the quest complete; that is left to
// outro_prim_0006_PAY, after she has told Ethan.
Task inter_PAY(Context& co) {
  co_await evt(co, "Brian gathers his fee on his hands and knees. He counts it twice, and moves a speaker to get the last of it.", "");
  co_await dlgA(co, BR, "All there. You know, I've been paid a lot of money, and it never felt like a bogey before.", ANIMATION_ANGRY);
  co_await dlg(co, U, "The contract, please. The original.");
  // The stamp has to come before destroyContract, which takes it for granted that the paper is
  // already void.
  co_await evt(co, "He fetches it from a safe full of other people's signatures, stamps it VOID and drops it into your arms.", "");
  co_await dlg(co, BR, "One barnacle, released into the wild. That's the priciest scrap paper you'll ever own.");
  co_await dlgA(co, U, "Then I'd better get my money's worth.", ANIMATION_HAPPY);

  // Awaited like any other line, so the drive home can't start until the contract is gone. Calling
  // it without co_await would not make this scene wait for the player's choice.
  co_await destroyContract(co);

  co_await evt(co, "Back on campus, Ethan parks the car and sits staring at the dashboard.", "");
  co_await dlg(co, E, "You paid full price. I've never seen anyone do that. And all so one client could skip one meeting.");
  co_await dlg(co, U, "It was a bargain. That's all I can tell you.");
  co_await evt(co, "Someone knocks on the window. It's Addison, and the phone in her hand won't stop buzzing.", "");
  // The messages are how Addison finds out, since the player meant to keep quiet about the deal.
  // They also answer the question at the end of step 3, which reminds the player that Brian still
  // has her number.
  co_await dlgA(co, A, "I have fourteen furious messages from Brian, and one says you threw money at his ~head~?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "He wanted you alone in a room, or the fee. You weren't supposed to find out.", ANIMATION_SAD);
  co_await dlgA(co, A, "You paid all that so I wouldn't have to see him. And you didn't even tell Ethan why.", ANIMATION_SAD);
  co_await dlg(co, E, "Nobody has to tell me anything. I'm happy to go on being confused at no charge.");
  co_await dlg(co, A, "No. You're my agent, and you're my friend, and you should hear the story. Can we go inside?");

  // The last statement, and a plain call without co_await. It is reached only when everything
  // above has run, including the choice of how to destroy the contract. A scene dropped at an
  // earlier await would leave the requirement unmarked.
  markQuestScriptRequirementFinished();
}

// Happens only if the fee was paid. Here Addison tells Ethan herself and agrees to play the lead,
// two things that do not happen in the other variant, so the scenes from step 5 on can't rely on
// either of them.
Task outro_prim_0006_PAY(Context& co) {
  co_await evt(co, "In your dorm room, Addison sits cross-legged on the bed and tells Ethan everything, from the audition to the buttons.", "");
  co_await evt(co, "His phone rings twice while she talks. He turns it off. You didn't know it had an off.", "");
  co_await dlgA(co, A, "So that's my scandal. You can drop me if you want. I know it's not what you signed.", ANIMATION_SAD);
  co_await dlgA(co, E, "I made {YOU} compliment that man's golf. I sent him a ~ham~ at New Year's. Addison, I'm so sorry.", ANIMATION_SAD);
  co_await dlg(co, E, "You're my client for as long as you'll have me. That one isn't negotiable.");
  // She counts the diner as the first telling and this as the second, so the line would be wrong
  // if she had told anyone else in between.
  co_await dlgA(co, A, "Huh. It was shorter the second time. I think it shrinks when you air it out, like cheap wool.", ANIMATION_HAPPY);

  // The ADDISON variant sets this same property to the same value. Whoever reads it learns that
  // step 4 is done without having to know which way it went; for that there is the DECISION stored
  // in step 3.
  setGameProperty("PRIM_0006_VALENTINE_4", "BRANCH_COMPLETE", "TRUE");
  co_await showQuestComplete(co);

  co_await dlgA(co, E, "So what do we do to him? I can have him seated next to the kitchen for the rest of his life.", ANIMATION_ANGRY);
  co_await dlg(co, A, "Nothing. I've spent so long being small about this. I'm going to live really well, right at him.");
  co_await dlgA(co, A, "That's my revenge! I just haven't worked out what it looks like yet.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I've been brainstorming ever since the diner.");

  // Both answers are steered to the same plan, Addison becoming a star where Brian has to see it.
  // "Get filthy rich" gets there by way of a billboard, "Kill Brian" by way of his career. The
  // result is not stored, because her yes below follows from either.
  const int revenge = co_await showTextMenu(co, "How should Addison get even?", "Get filthy rich.|Kill Brian.");
  if (revenge == 0) {
    co_await dlgA(co, A, "Rich? Would he even notice? He's already rich. He'd just think I was a neighbor.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "So get rich where he can see it. Be a star. Be on the billboard across from his office.");
    co_await dlg(co, A, "Sixty feet tall, in something I made myself...");
    co_await dlgA(co, U, "Looking straight into his window, every time he tries to putt.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, A, "{YOU}! We are not murdering anybody! I just said ~living~ was the theme!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "It would look like a golf accident.");
    co_await dlgA(co, E, "No. As your agent, no. You can't make a movie from prison, the light's terrible.", ANIMATION_ANGRY);
    co_await dlg(co, E, "Kill his career instead. Addison becomes a star, and he's the genius who let her walk off his set.");
    co_await dlgA(co, A, "Would that really hurt him?", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "This town forgives everything but bad casting. He'd be producing screen savers in a year.", ANIMATION_HAPPY);
  }

  // Pays off the script she carried out of the diner as a tray. She has to know the part before
  // she is asked, or the quick yes would clash with her fear of the camera in chapter 5.
  co_await dlg(co, A, "I finished the script, you know. I've got Vesper's lines down. It was an accident, they just went in.");
  co_await dlgA(co, U, "Addison, is that a yes?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "It's a yes! I'll act in your movie! Oh, my hands have gone all fizzy!", ANIMATION_CHEER);
  co_await dlg(co, A, "But I'm still a fashionista. That's mine now, however I got it. I'm not giving it back.");
  co_await dlgA(co, U, "Good. Somebody has to know what people wear to the end of the world.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Layers, {YOU}. So many layers. I've already sketched them on the pie box.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "That's one lead signed, and the other still thinks she's seafood. Let's go tell Lisa she's free.", ANIMATION_HAPPY);
}

// Happens only if the meeting was chosen, and starts where the short "ok" left off. It ends as
// Addison agrees to the booth, so that the talk itself can be watched through the glass in the
// outro.
Task intro_prim_0006_ADDISON(Context& co) {
  co_await evt(co, "Addison arrives within the hour, in a coat buttoned up to the chin. She walks past you without turning her head.", "");
  co_await dlgA(co, BR, "Addie! Look at you. You've changed your hair.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "It's Addison. I'm here for Lisa, and your ten minutes started in the elevator.", ANIMATION_ANGRY);
  co_await dlg(co, BR, "Then let's not play to the gallery. Step into the booth, where we can talk in private.");
  co_await dlgA(co, A, "Fine. I'm keeping my coat on.", ANIMATION_SAD);
}

// The counterpart of outro_prim_0006_PAY: Lisa gets free, but Addison goes away hurt and has not
// agreed to act. The order differs as well, since here the contract is handed over and destroyed
// after the quest is reported complete, not in a separate scene before it.
Task outro_prim_0006_ADDISON(Context& co) {
  // The glass is soundproof, so what happens in the booth is told by narration alone, and Brian
  // and Addison have no spoken lines until she is out. The player has to ask what was said.
  // Dialogue added to the booth would spoil this.
  co_await evt(co, "Through the soundproof glass, you watch Brian talk. Addison stands very still, with her eyes on the floor.", "");
  co_await dlg(co, E, "I've seen a lot of producers meet a lot of actresses. That isn't how they stand.");
  co_await dlgA(co, E, "The scandal on the set. The part she lost. It was him, wasn't it? They had an affair.", ANIMATION_SURPRISED);
  // The player keeps the secret even though Ethan has guessed it. That fits the car ride, where
  // the same question was turned away, and it leaves him with what he saw for himself.
  co_await dlgA(co, U, "I can't tell you that, Ethan.", ANIMATION_SAD);
  co_await dlgA(co, E, "And he let her take the fall. And I stood there and listed her as an option.", ANIMATION_SAD);
  co_await evt(co, "In the booth, Brian smiles, says something short, and reaches out to tuck her hair behind her ear.", "");
  co_await evt(co, "Addison slaps him. You can't hear it, but every needle on the mixing board jumps into the red.", "");
  co_await dlgA(co, U, "Addison! Are you all right? What did he say?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "That he ~forgives~ me. And his wife's away until June.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "I told you the worst thing I have, and you spent it. Don't ever ask me for something like this again.", ANIMATION_ANGRY);
  co_await evt(co, "She storms past you. The studio door is padded, so it won't even slam for her.", "");
  co_await dlgA(co, U, "I have to go after her.", ANIMATION_SAD);
  co_await dlg(co, E, "Don't. Right now she'd have to make you feel better, and she's done enough for us today.");
  co_await dlgA(co, E, "Give her some space, {YOU}. You can apologize when she has room for it.", ANIMATION_SAD);

  // Written once Addison has left and before the step is reported complete, the same order as in
  // the PAY variant. The handing over of the contract comes later, so this property says nothing
  // about whether the player already holds it.
  setGameProperty("PRIM_0006_VALENTINE_4", "BRANCH_COMPLETE", "TRUE");
  co_await showQuestComplete(co);

  co_await evt(co, "Brian comes out of the booth, holding a chilled can of iced tea against his cheek.", "");
  co_await dlg(co, BR, "Good follow-through. She never had that when I knew her.");
  co_await dlgA(co, U, "You got your meeting. If you try to tell me it doesn't count, I'll do the other side.", ANIMATION_ANGRY);
  co_await dlg(co, BR, "Relax. I cheat at marriage and I cheat at golf. A deal's a deal.");
  // The VOID mark is needed before the call to destroyContract below. In this variant it is
  // written by hand with a pencil, in the other it is a stamp, and the shared scene avoids saying
  // which.
  co_await evt(co, "He digs Lisa's contract out of a filing cabinet and scrawls VOID across it with a little scorecard pencil.", "");
  co_await dlgA(co, BR, "You traded a friend for a star, kid. Took me years to learn that shot. You'll go far.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Just hand it over.", ANIMATION_ANGRY);
  co_await evt(co, "He does. It's exactly what you came for, and you can hardly stand to touch it.", "");
  co_await dlg(co, BR, "Frame it, if you like. It's no use to anybody now.");

  co_await destroyContract(co);

  // The coat is the one she refused to take off in the intro. Nobody meets her again in this
  // variant, so the apology that Ethan advised to put off is still owed when the chapter ends.
  co_await evt(co, "Outside, you look up and down the street for a buttoned coat. She's long gone.", "");
  co_await dlgA(co, E, "Well, Lisa's free to join the movie. We got everything we came for. Hooray.", ANIMATION_SAD);
  co_await dlgA(co, U, "Aren't you going to claim your ten percent?", ANIMATION_SAD);
  co_await dlgA(co, E, "I think I'm already feeling it. Come on. Somebody should get good news today.", ANIMATION_SAD);
}

// Both variants of step 4 arrive here, so the lines keep to what is true after either: Brian
// voided the contract and Lisa is free. How it was paid for is left out, and neither Addison nor
// the fee is mentioned in the rest of the chapter.
Task intro_prim_0006_5(Context& co) {
  co_await evt(co, "At the Bellandi mansion, Lisa answers the door herself. It takes her a couple of tries.", "");
  co_await dlgA(co, "LISA", "Tell me fast. Mom's upstairs labeling my vitamins.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Brian voided the contract. It's gone, Lisa. You're free.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "I'm not a barnacle? I'M NOT A BARNACLE!", ANIMATION_CHEER);
  co_await dlg(co, E, "And there's a bed for you at Velmora, if you'd like to be out of range of the next contract.");
  co_await dlgA(co, CA, "Why are we shouting? Why are we at the door? Doors are on the list, darling.", ANIMATION_ANGRY);
  co_await dlg(co, "LISA", "Mom, I'm doing {YOU}'s movie. And there's another thing. It's, um. Do you want to sit on the sofa?");
  co_await dlgA(co, CA, "Nobody sits on the sofa. What do we have to say?", ANIMATION_ANGRY);
  co_await dlg(co, U, "Go ahead. We're right here.");
  // The correction from "We" to "I" is the turn of the scene. It only works because Carlotta has
  // spoken for both of them as "we" since chapter 5, so keep the slip in any rewording.
  co_await dlgA(co, "LISA", "We... no. ~I~. I want to live on campus. I'm moving out.", ANIMATION_ANGRY);
}

// Carlotta argues, loses and then gives in too quickly, and the sudden smile marks the change.
// From there on she says "you" and "her" instead of "we" for Lisa, which shows she has let go and
// makes the warning at the end sound like a threat.
Task outro_prim_0006_5(Context& co) {
  co_await dlgA(co, CA, "Moving OUT? After nineteen years? I have driven us to two thousand auditions!", ANIMATION_ANGRY);
  co_await dlgA(co, CA, "I sewed us into that tail every morning at four! I had a singing voice of my own, you know!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I know, Mom. I never asked you to give it up. I was a baby. I didn't ask for anything.", ANIMATION_SAD);
  co_await dlgA(co, CA, "This is your doing, {YOU}. You and that haircut with a business card.", ANIMATION_ANGRY);
  co_await dlg(co, U, "All we did was ring the bell. She's the one who answered.");
  co_await dlgA(co, CA, "We don't know how to buy a stamp! We think chicken comes in strips!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Then I'll find out what it comes in! I want to get something wrong and have it be ~mine~!", ANIMATION_ANGRY);
  co_await evt(co, "Carlotta opens her mouth, and stops. A slow, cruel smile spreads across her face like frost on a windshield.", "");
  co_await dlgA(co, CA, "Very well. Go.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Really? Is this a trick? Ethan, is it a trick?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "When the other side gives in this fast, I usually check for my watch.");
  co_await dlgA(co, CA, "No trick. Only take this along, darling. You'll want to know what you're getting wrong.", ANIMATION_HAPPY);
  // The binder collects the rules she has been quoting since chapter 5, such as the ones on
  // hitting and on reading in closets. The title has to stay as it was spoken there.
  co_await evt(co, "She hands over a fat white binder with a tab for every year. The spine reads THINGS WE DON'T DO.", "");
  co_await dlgA(co, CA, "A word of warning, {YOU}. You think I've been keeping the world away from her.", ANIMATION_HAPPY);
  co_await dlgA(co, CA, "I have also been keeping her away from the world. Give it a week. I hope you're insured.", ANIMATION_HAPPY);
  co_await dlg(co, U, "We'll manage. Lisa, get your things.");
  co_await dlgA(co, "LISA", "Bye, Mom. I'll call you. I will, as soon as someone shows me how the numbers part works.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await evt(co, "Upstairs, Lisa throws open her closet. The lights come on one after another, far into the distance.", "");
  co_await dlgA(co, "LISA", "I'm only bringing the basics. So this floor, and the carousel horse.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "My trunk holds one garment bag, if it's a short garment.", ANIMATION_SURPRISED);
  // Three friends are announced, and three separate speakers carry the boxes in the next scene. If
  // their number changes, this line has to follow.
  co_await dlg(co, U, "We're going to need more hands. I'll call three friends who haven't learned to screen me.");
}

// Walks Lisa past the dorms so that she can turn each of them down. The Movie Star, Director and
// Fashionista Dorms are three, which matches the trash can passed three times and the claim that
// this is every dorm on campus. Another kind of dorm would have to be added to the tour, or that
// claim becomes false.
Task intro_prim_0006_6(Context& co) {
  co_await evt(co, "By sunset, your friends have hauled sixty boxes, a piano and one carousel horse across the quad.", "");
  co_await dlgA(co, Q1, "This box says 'Sunglasses, Sad.' How can sunglasses weigh this much?", ANIMATION_SURPRISED);
  co_await dlgA(co, Q2, "Trade you. I've had the horse since the gate, and it keeps looking at me.", ANIMATION_SAD);
  co_await dlg(co, Q3, "Just tell us which dorm, Lisa. I can't see around the piano.");
  co_await dlg(co, U, "Here's the Movie Star Dorm. Great light, and the mirrors go all the way down.");
  co_await dlgA(co, "LISA", "No. Everybody in there is practicing crying. It's like being back at work.", ANIMATION_SAD);
  co_await dlg(co, U, "Okay, about-face, everyone. The Director Dorm's nice and quiet.");
  co_await dlgA(co, "LISA", "A guy in that window just framed me with his fingers. No.", ANIMATION_ANGRY);
  co_await evt(co, "The procession staggers on. Lisa turns down the Fashionista Dorm because she feels it judging her hat.", "");
  co_await dlgA(co, Q1, "That's every dorm on campus. We've passed this trash can three times.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Then no to all of them! Wow. I've never gotten to say it before. No! It's so quick!", ANIMATION_CHEER);
  co_await dlgA(co, Q3, "I'm happy for you. Could somebody check whether I still have feet?", ANIMATION_SAD);
}

// Turns the refusals into a request: none of the existing dorms fits, so a new one must be built.
// The warm-up at full volume gives the friends a reason of their own to agree, which is why it
// comes before the idea of a separate building.
Task outro_prim_0006_6(Context& co) {
  co_await dlg(co, "LISA", "I've figured out the problem. I'm a pop star. So where's the Pop Star Dorm?");
  co_await dlg(co, Q1, "There isn't one. Couldn't you be a pop star in a regular room?");
  co_await dlgA(co, "LISA", "I do vocal warm-ups at five in the morning. This is the quiet one. EEEEE-YAH-YAH-YAH!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "She needs her own building. With thick walls. I'll dig the foundation myself.", ANIMATION_SURPRISED);
  co_await dlgA(co, Q3, "Does this mean we can put everything down? Too late. That was the piano.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Then it's settled! It's a Pop Star Dorm, or I live right here on this horse.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlgA(co, "LISA", "I know I'm a lot, {YOU}. I've just never picked a room before. I want to get it right.", ANIMATION_SAD);
  co_await dlgA(co, U, "Then we'll build you one worth picking. Try to keep the horse off the bike path until then.", ANIMATION_HAPPY);
  // These two messages only tell the player what to do next. The scene stores no property for
  // Lisa, and the wording keeps her joining in the future, on the condition that the dorm is built
  // first.
  co_await evt(co, "Lisa will soon be able to join your Entourage!", "");
  co_await evt(co, "She needs somewhere to live first. Build a ~Pop Star Dorm~ to make room for her.", "");
}

}  // namespace

// Hands over the scenes of both variants of step 4, because the choice between them is made during
// play, long after this list is built. destroyContract is left out, since the scenes that need it
// await it directly. The function can share its name with the one in chapter 5 because each has
// its own namespace.
void load() {
  registerScenes({
      QAN_SCENE(outro_prim_0006_1),
      QAN_SCENE(intro_prim_0006_2),
      QAN_SCENE(outro_prim_0006_2),
      QAN_SCENE(outro_prim_0006_3),
      QAN_SCENE(inter_PAY),
      QAN_SCENE(outro_prim_0006_PAY),
      QAN_SCENE(intro_prim_0006_ADDISON),
      QAN_SCENE(outro_prim_0006_ADDISON),
      QAN_SCENE(intro_prim_0006_5),
      QAN_SCENE(outro_prim_0006_5),
      QAN_SCENE(intro_prim_0006_6),
      QAN_SCENE(outro_prim_0006_6),
  });
  // Comes after the whole list is registered, as in chapter 5, and names the same single
  // placeholder. If a text starts to depend on another one, this is the call to look at.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0006_valentine
