// The first date with ADDISON: a swimwear show at a pool party, where she comes out from under her hat and MAY pounces.

#include "scenes/common.h"
#include "scenes/dates/rating.h"

namespace scenes::date_0002_pool {
namespace {

using namespace qan;

// Opens with the confession and, if the player agrees, goes on to the misunderstanding about the
// dress code. Refusing returns at once, so the requirement is marked as finished only for a player
// who accepted the date.
Task preview_date_0002_1(Context& co) {
  co_await dlg(co, A, "So I change outfits three times before I see you, and I don't do that for friends, and... {YOU}, could we be more than friends?");

  const int reply = co_await showTextMenu(co, "Addison is holding her breath.", "Let's go out and see.|I think we're better as friends.");
  if (reply == 1) {
    co_await dlg(co, A, "No, you're right. When something fits this well, you don't go at it with scissors. Friends!");
    co_return;
  }

  co_await dlgA(co, A, "Yes? That's lucky, because I have two seats at a fashion show tonight and I already wrote your name on one.", ANIMATION_HAPPY);
  // The ironing is brought up twice more, by the sock a few lines down and by the missed lunch in
  // keepSipping. Changing how the player got ready means changing those too.
  co_await evt(co, "Hours later, you've put on your most serious clothes and ironed them twice. There's a knock.", "");
  co_await evt(co, "It's Addison, in a yellow bikini and a sun hat that touches both sides of the door frame.", "");
  co_await dlgA(co, U, "You're... That's... Was there more of it when you left?", ANIMATION_SURPRISED);
  co_await dlg(co, A, "Why are you dressed for a sentencing? Oh, no. Did I only say 'fashion show'?");
  co_await dlg(co, U, "Those were both of the words.");
  co_await dlgA(co, A, "It's Teddy Marchbanks's swimwear launch! It's a pool party! I was so busy not fainting, I left out the pool.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I ironed a ~sock~, Addison.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "And I'll treasure that forever. Now go put on something that can get wet.", ANIMATION_HAPPY);

  // The last step of the accepting path, after the player has been sent to change. The next outro
  // takes it that this has happened and opens with Addison's look at the swimwear.
  markQuestScriptRequirementFinished();
}

// Introduces the hat as a hiding place and then says why she hides. The hat has to stay on her
// until the end of outro_date_0002_3, where taking it off is the turning point, so scenes in
// between should keep her under it.
Task outro_date_0002_1(Context& co) {
  co_await dlgA(co, A, "Oh! You have shoulders. I mean, I knew, I've measured them. I just hadn't met them socially.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "You look incredible yourself. I think. Are you in there?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I made the hat! It's three feet across, and if I tip it like this, I'm basically a patio table.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Seems like a waste of the best face at the party.");
  co_await dlg(co, A, "You can't just say things like that, I'm not lined for it.");
  co_await dlg(co, A, "Anyway, I don't belong in the spotlight. I belong just next to it, with pins in my mouth.");

  co_await showQuestComplete(co);

  co_await evt(co, "The cab winds up into the hills. With every bend, Addison gets a little quieter.", "");
  // The two months at home are counted again by May in outro_date_0002_5, who spent them in the
  // hedge. Both lines have to give the same length of time.
  co_await dlg(co, A, "Can I confess something? I haven't faced this crowd in a while. For two months I mostly hid at home.");
  co_await dlg(co, U, "Two months? Doing what?");
  // Looks like a throwaway joke but carries the ending: the last thing seen of the date is a pair
  // of homemade curtains sliding open.
  co_await dlg(co, A, "Making curtains. Then closing them.");
  co_await dlg(co, U, "We can turn around. I'd be just as happy with you and a garden hose.");
  co_await dlgA(co, A, "I know you would. That's why I think I can go.", ANIMATION_HAPPY);
  co_await evt(co, "Her hand finds yours on the seat, and stays there until the cab pulls up at a white mansion.", "");
  co_await evt(co, "Out back, a pool spills over the edge of the hillside. A glass runway crosses it from end to end.", "");
  // The missing railing prepares the accident at the end of the show. A player who stays sober
  // shouts "I ~said~ it needed a railing!", which is only true because of this line.
  co_await dlg(co, U, "Wet glass, high heels and no railing.");
  co_await dlgA(co, A, "I know! Isn't fashion ~brave~?", ANIMATION_HAPPY);
}

// Seats them in the front row and ends with her asking for sunscreen, which outro_date_0002_2
// answers directly. The seats at the water's edge matter later: the glass breaks there, and the
// guests jump in from there.
Task intro_date_0002_2(Context& co) {
  co_await evt(co, "An usher leads you past row after row of famous sunglasses, to two loungers right at the water.", "");
  co_await dlg(co, U, "The front row? Addison, Junie Solano is ~behind~ us. Duke Ferraday is on a folding chair.");
  co_await dlgA(co, A, "Teddy once split his pants in an elevator, and I was the other person in the elevator.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "How many floors did it take you?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Twelve, with topstitching.", ANIMATION_HAPPY);
  co_await evt(co, "She digs a bottle out of her bag and studies the label with enormous interest.", "");
  co_await dlg(co, A, "So, this evening sun is sneaky, and there's a part of my back I can't reach. It's a design flaw.");
  co_await dlgA(co, A, "Would you put some sunscreen on me? Purely as a safety thing?", ANIMATION_HAPPY);
}

Task outro_date_0002_2(Context& co) {
  co_await dlg(co, A, "Warm it up in your hands first, or I'll make a noise in front of Junie Solano.");
  co_await dlg(co, U, "Hold still. I'm coming in under the hat.");
  co_await evt(co, "It's cool and private under the brim, and it smells of coconut. You smooth the lotion across her shoulders.", "");
  co_await dlgA(co, A, "Oh. You're very... even. Have you ever thought about a career in upholstery?", ANIMATION_HAPPY);
  co_await dlg(co, U, "You know, no sun has reached this spot all day. You're wearing an awning.");
  co_await dlgA(co, A, "I bought that bottle an hour after you said yes, {YOU}. Please let me have this.", ANIMATION_HAPPY);
  co_await evt(co, "You work slowly down her back. The nape of her neck turns a shade that no sunscreen could have prevented.", "");
  // The second coat is what gives her away in the blindfold game of outro_date_0002_4, where the
  // player smells "two coats of coconut." Leave the number of coats alone, or change both.
  co_await dlgA(co, U, "I'd better do a second coat. For safety.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The patio lamps dim. The pool lights up hot pink, and a bass line starts rippling the water.", "");
  co_await dlg(co, U, "This is very strong sunscreen.");
  co_await dlgA(co, A, "The show's starting! I'm going to grab your arm a lot. Tap out if you lose feeling.", ANIMATION_HAPPY);
}

Task intro_date_0002_3(Context& co) {
  co_await evt(co, "The first model stalks out over the water in a white one-piece, looking furious to be so beautiful.", "");
  co_await dlgA(co, A, "Oh, look at her go. Look at that ~neckline~.", ANIMATION_HAPPY);

  // A fashionista judges the suit like a colleague and flirts in sewing terms; everyone else is
  // taught how to watch a show. Both branches stop before the second model, so the verdict on the
  // fin is asked of all players.
  if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlg(co, U, "Bonded seams, good drape. But she's leading with the wrong hip, and that strap's a half inch long.");
    co_await dlgA(co, A, "It ~is~ a half inch long! Say 'bonded seams' again.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Bonded seams. Still, it's only the second-best swimsuit here. I'm partial to yellow.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Flirting ~and~ construction notes. I never stood a chance.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, A, "Okay, here's how you watch. Skip the face, it's always angry. Wait for the turn, and see what the fabric does.");
    co_await dlgA(co, A, "If it goes with her, it's well made. If she has to go back for it, it's couture.", ANIMATION_HAPPY);
  }

  // The fin has to appear before the verdict menu and outside its branches, because later scenes
  // mention it whatever the player thought of it: the drunken speech in outro_date_0002_3 and
  // Addison's answer to May.
  co_await evt(co, "The next model wears a swimsuit made of mirror tiles, with one long sleeve and a dorsal fin.", "");
  co_await dlg(co, A, "Ooh, Teddy's taking a risk. Quick, before you have time to be polite. What do you think?");

  // Praise and mockery both please her, for different reasons, and the verdict is not stored.
  // Teddy's mother is pointed out only in the second branch, so a later line that names her must
  // also work for a player who has not met her.
  const int verdict = co_await showTextMenu(co, "The suit with the fin is...", "Bold and fresh!|Clumsy, and wrong for this show.");
  if (verdict == 0) {
    co_await dlgA(co, U, "I love it. It's like being attacked by a nightclub.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Yes! Somebody was scared to make that, and they made it anyway. You always spot the good part.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "It's a pool party, and she'd go down like a bathroom wall! Who is the ~fin~ for?", ANIMATION_SURPRISED);
    co_await dlgA(co, A, "Shh, that's Teddy's mother next to you!", ANIMATION_HAPPY);
    co_await dlgA(co, A, "...She's nodding. Oh, I like sitting with someone who says things.", ANIMATION_HAPPY);
  }

  co_await dlg(co, A, "That's what I love about clothes. People tell you everything, and they think they're just getting dressed.");
  // The captain's blazer is placed here for the cannonball in intro_date_0002_4, which soaks it.
  // The joke about being back at sea relies on the boat he had to sell.
  co_await dlg(co, U, "All right. The man in the captain's blazer.");
  co_await dlgA(co, A, "Had to sell the boat. And the lady in green is leaving her husband. Those are walking shoes.", ANIMATION_HAPPY);
  co_await dlg(co, U, "What about the one in the three-foot hat?");
  // She is describing herself, as the player's question about the three-foot hat makes plain. The
  // bikini in the next lines is the counterpart: one hides her and the other wants to be seen.
  co_await dlgA(co, A, "She'd really like to be at a party. She just doesn't want anyone to know she came.", ANIMATION_SAD);
  co_await dlg(co, U, "Funny. The yellow bikini is telling it differently.");
  co_await dlgA(co, A, "The bikini has a big mouth.", ANIMATION_HAPPY);
  co_await evt(co, "A waiter in a bow tie and flippers slaps to a halt beside you, with sparkling water and champagne.", "");
  co_await dlgA(co, A, "An interruption! Just what I was going to order. And champagne, please!", ANIMATION_HAPPY);
}

/// Offers sip after sip, and sets `drunk` if the player takes them all.
Task keepSipping(Context& co, bool& drunk) {
  // Each round offers to sip on or to stop, and stopping returns at once without touching drunk.
  // That leaves the caller's value in place, so the caller has to set it to false beforehand. The
  // flag is a local of the waiting scene, which stays alive while this task is awaited.
  const int first = co_await showTextMenu(co, "That's very good champagne.", "Have another sip.|Put the glass down.");
  if (first != 0) {
    co_return;
  }

  co_await dlgA(co, U, "Mm. It's like drinking a compliment.", ANIMATION_HAPPY);
  co_await dlg(co, A, "Careful. The waiters here top you up whenever you blink.");
  co_await dlg(co, U, "I think I'd notice a man in flippers.");
  co_await dlgA(co, A, "He's been by twice.", ANIMATION_HAPPY);

  // The refill was explained just above by the waiter who tops up glasses. The sip is the first
  // label in every one of these menus, so 0 means to go on and the same test serves each time.
  const int second = co_await showTextMenu(co, "Your glass is full again.", "Sip a little more.|Put the glass down.");
  if (second != 0) {
    co_return;
  }

  co_await dlgA(co, U, "You know who I admire? Models. They go all that way, and there's nothing there, and they just come back.", ANIMATION_HAPPY);
  co_await evt(co, "You give the next one a thumbs-up. She hates it.", "");
  co_await dlg(co, A, "{YOU}, did you have any lunch?");
  co_await dlgA(co, U, "I was ironing.", ANIMATION_HAPPY);

  const int third = co_await showTextMenu(co, "Your nose feels fizzy.", "Keep sipping.|Put the glass down.");
  if (third != 0) {
    co_return;
  }

  co_await dlgA(co, U, "Addison. Addison. You have the best face. It's got all my favorite things on it.", ANIMATION_HAPPY);
  co_await dlg(co, A, "That's so sweet, and you're saying it to Teddy's mother.");
  co_await dlgA(co, U, "When did they put in a second runway?", ANIMATION_SURPRISED);
  co_await evt(co, "Addison sets her own glass on the tiles and slides it well out of reach.", "");
  // She stops drinking here, before the last offer, so the player alone can end up drunk. Her
  // lines after the show count on her being sober.
  co_await dlg(co, A, "I'm stopping, so one of us can remember tonight. I'd sort of like it to be both of us.");
  co_await dlgA(co, U, "I am perfectly champable.", ANIMATION_HAPPY);

  const int fourth = co_await showTextMenu(co, "The patio is tilting.", "One more lil' sip.|Put the glass down.");
  // The only place that writes the flag, and it takes four sips to get here. Answers 0, 0, 0, 0
  // give true; 0, 0, 0, 1 give false; and 0, 1 returns at the second menu and leaves the flag as
  // it was.
  drunk = fourth == 0;
}

// Runs from the first toast to her leap into the pool. The choice of drink and the sips that
// follow lead to one of two accidents, but both put models in the water, and from there the scene
// is the same for everyone.
Task outro_date_0002_3(Context& co) {
  co_await evt(co, "The waiter lowers his tray to you. Both glasses are bubbling, but one of them looks like it knows something.", "");

  const int drink = co_await showTextMenu(co, "What will you have?", "Sparkling water.|Champagne.");

  co_await evt(co, "You take your glass. Addison tips back her brim, just far enough to look at you, and raises hers.", "");
  co_await dlgA(co, A, "To trying things on, even when you're scared you'll love them.", ANIMATION_HAPPY);
  co_await evt(co, "You clink, and take a sip. The bubbles go straight up your nose.", "");

  // Starts as false because keepSipping writes it only on its last line. A player who takes water
  // skips that task altogether and is treated like one who put the glass down.
  bool drunk = false;
  // 1 is champagne, the second label. The toast above is shared by both drinks and mentions only
  // bubbles, which is why it can stand before this test.
  if (drink == 1) {
    co_await keepSipping(co, drunk);
  }

  // Drunk, the player drops the glass and startles one model into the pool. In any other case two
  // models collide by themselves, and the player is not to blame.
  if (drunk) {
    co_await dlgA(co, U, "Last one. Then I'm going to stand up and say a few words about the fin.", ANIMATION_HAPPY);
    co_await dlg(co, A, "Or, fun idea, you could hand me the glass.");
    co_await dlgA(co, U, "I've got it! Look how much I've got it!", ANIMATION_HAPPY);
    co_await evt(co, "It squirts out of your sunscreened fingers and smashes on the tiles.", "");
    co_await evt(co, "A model jumps at the noise, steps sideways onto nothing, and enters the pool without changing her expression.", "");
    co_await dlgA(co, U, "Oh, no. I broke a lady.", ANIMATION_SURPRISED);
  } else {
    co_await evt(co, "You set down your glass for the finale. Two models meet mid-runway, and neither has ever stepped aside for anyone.", "");
    co_await evt(co, "They collide at full strut, and topple into the pool with their hands still on their hips.", "");
    // Only this branch pays: 50 coins go with the line for having kept a clear head. Water earns
    // them, and so does champagne put down at any of the four offers; sipping to the end does not.
    co_await dlgA(co, U, "I ~said~ it needed a railing!", ANIMATION_SURPRISED, REWARD_COINS, 50);
  }

  // Needs someone to have just fallen in and the crowd to be silent, which both branches provide.
  // Her shout turns the accident into a success, and being looked at without harm is what lets her
  // take off the hat below.
  co_await dlg(co, A, "Oh, poor Teddy, it's so quiet. Somebody has to say something... BRAVO! It's swimwear, and it SWIMS!");
  co_await evt(co, "The crowd gasps at the genius of it. Teddy bows, and then guests start leaping in by the row.", "");
  co_await dlgA(co, A, "I yelled. Everyone looked right at me, and I'm still alive!", ANIMATION_HAPPY);

  // The quest ends with her shout. Taking off the hat and calling from the water come after the
  // notice, as they lead to the jump that opens the next intro.
  co_await showQuestComplete(co);

  co_await evt(co, "She takes off the hat, lays it on her lounger, and jumps. She comes up laughing, with hair all over her face.", "");
  co_await dlgA(co, A, "Get in here, {YOU}! It's the temperature of money!", ANIMATION_HAPPY);
}

Task intro_date_0002_4(Context& co) {
  co_await evt(co, "You kick off your sandals and charge the deep end, with three steps left to pick a style.", "");

  // The player is in the air either way, so both branches have to end in the water beside her for
  // the game that follows. The cannonball branch is longer because it also collects the joke about
  // the captain.
  const int entrance = co_await showTextMenu(co, "How do you go in?", "Swan dive.|Cannonball!");
  if (entrance == 0) {
    co_await dlgA(co, U, "Here comes the finale! Keep your eye on the fabric!", ANIMATION_HAPPY);
    co_await evt(co, "You arc through the pink light, slip in without a ripple, and surface an inch from her nose.", "");
    co_await dlgA(co, A, "Ten. I wasn't looking at the fabric, and that has never happened before.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "SAVE YOUR HAIRSTYLES!", ANIMATION_HAPPY);
    co_await evt(co, "The wave clears the runway and lands on every guest who had decided to stay dry.", "");
    co_await dlgA(co, A, "You got the captain! You got his whole blazer! He's finally back at sea!", ANIMATION_HAPPY);
    co_await dlg(co, U, "Should I go and apologize?");
    co_await dlgA(co, A, "Don't you dare. I just snorted in front of three editors, and I don't even care.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "I'm louder when you're around. I'd forgotten about her. I really like her.", ANIMATION_HAPPY);
  }

  co_await evt(co, "She drifts closer and closes your eyelids with two wet fingertips.", "");
  // States the rules that the rest of the date plays by: "Lights" is answered by "Camera," and
  // whoever does the catching may say the third word. The broken-off "Ac--" in the next outro and
  // the kiss at the end make sense only with these rules.
  co_await dlgA(co, A, "Game time. You call 'Lights,' I answer 'Camera,' and if you catch me, you get to say the next part.", ANIMATION_HAPPY);
}

// Plays out the game, lets the player catch her, and then breaks off the kiss when May arrives.
// The third word is never spoken in full, and the last scene of the date depends on its still
// being owed.
Task outro_date_0002_4(Context& co) {
  co_await evt(co, "You wade through the dark with your arms out. Something giggles past your elbow.", "");
  co_await dlg(co, U, "Lights!");
  co_await dlgA(co, A, "Camera! Ooh, so close. That's Duke Ferraday. Let go of him, he's shy.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Sorry, sir. Lights?", ANIMATION_HAPPY);
  co_await evt(co, "No answer. But you smell two coats of coconut, right behind you. You spin and catch her around the waist.", "");
  co_await dlgA(co, U, "You weren't even swimming away.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I was getting to it.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "By dusk the pool has emptied. You and Addison have drifted to the steps, and neither of you has let go.", "");
  co_await dlgA(co, A, "You caught me ages ago, you know. You still haven't said the next part.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I was waiting for the light. Ready? Ac--", ANIMATION_HAPPY);
  co_await evt(co, "Her eyes close. Your lips are almost touching when a small recorder slides in between them.", "");
  // May speaks under the plain name "MAY" in each of her lines, where the other speakers are given
  // by constants. The compiler cannot catch a slip in a string, so copy it exactly when adding
  // lines for her.
  co_await dlgA(co, "MAY", "Don't stop on my account! It's Addison Tolliver, isn't it? I almost missed you under that hat.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "What? No. I mean, who's asking?", ANIMATION_SURPRISED);
  co_await dlgA(co, "MAY", "May Gordon, reporter, Blabberazzi. I have been looking ~everywhere~ for you.", ANIMATION_HAPPY);
}

// Lets May press until the player steps in, and then gives the evening its proper ending. Her
// remark about the player depends on fame, and the way she is driven off depends on the menu; the
// two choices are independent, so each remark has to fit both defenses.
Task outro_date_0002_5(Context& co) {
  co_await dlg(co, A, "I'm only here for the show. I thought the fin was very brave. You can print that.");
  co_await dlgA(co, "MAY", "Adorable! Now, the scandal. One day you're on a film set, the next your trailer's empty. What did you do?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I don't talk about that.", ANIMATION_SAD);
  co_await dlgA(co, "MAY", "So it's 'unspeakable.' Ooh, that'll look nice in red.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Please. I was having such a good day.", ANIMATION_SAD);
  co_await dlgA(co, "MAY", "And I spent two months in your hedge! Give me a name, sweetie, or I'll pick one myself.", ANIMATION_ANGRY);
  // She reaches for the hat as her old way out. It is still on the lounger where she left it
  // before jumping in, and the player remembers it there only on the walk home.
  co_await dlgA(co, A, "{YOU}, can you see my hat anywhere?", ANIMATION_SAD);
  co_await dlgA(co, U, "You don't need it. You're not the one who should be hiding her face.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "She said no, May. Turn that thing off and leave us alone.", ANIMATION_ANGRY);

  // Fame of 4 or more makes May call the player a way back into the business; anything less makes
  // the player a nobody. With 3 the second line is said, with 4 the first. If the tracker has not
  // been written yet, trackerOr supplies 0, so the test also works for a new player.
  if (trackerOr("FAME_TRACKER", "NUM_FAME", 0) >= 4) {
    co_await dlgA(co, "MAY", "{YOU}! Funny how she fell for you right when you got famous. You're her way back in, hon. She's using you.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "MAY", "And who are you? No, don't bother. You're nobody. You'll be 'and friend,' if I don't crop you.", ANIMATION_ANGRY);
  }

  co_await dlgA(co, "MAY", "Now move. I came for answers, and I'm not leaving the edge of this pool without them.", ANIMATION_ANGRY);

  // Insults are 0, and the push takes the else. Either way May is dealt with and Addison has been
  // defended, which is all that her thanks below refer to.
  const int defense = co_await showTextMenu(co, "You climb out and face May.", "Trade insults with her.|Push her into the water.");
  if (defense == 0) {
    co_await dlgA(co, U, "Addison makes beautiful things out of rags. You just write for one.", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "I have three million readers, you damp little extra!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "And every one of them clears their history afterward.", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "I have never been so insulted at a party I was invited to!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "You still haven't. That wristband is a produce sticker. Security!", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "This isn't over! And I have no comment!", ANIMATION_ANGRY);
    // She knows her way around a hedge because, as she said above, she spent two months in
    // Addison's.
    co_await evt(co, "Two large men start across the lawn. May scurries into the nearest hedge like someone who knows the way.", "");
  } else {
    co_await evt(co, "It only takes one finger. May windmills for a surprisingly long while, and goes in recorder first.", "");
    co_await dlgA(co, U, "There. Now it's an in-depth interview.", ANIMATION_HAPPY);
    co_await dlg(co, "MAY", "Front page! You hear me? 'Maniac Dunks Beloved Journalist!' With the worst photo of you I can find!");
    co_await dlg(co, U, "As long as it's about me. Spell it right.");
  }

  co_await dlg(co, A, "When it all happened, everybody I knew took one step back. No one's ever stepped in ~front~, {YOU}.");
  co_await dlgA(co, U, "Get used to the view. Come on, let's steal two of these towels and go home.", ANIMATION_HAPPY);

  // Stores the fixed text "1" under Addison's own tracker; nothing is added up, so a second run
  // leaves the same value. It is set once May has been dealt with and before the completion
  // notice, on a path that both defenses share.
  setGameProperty("DATES_ADDISON", "NUM_DATES", "1");
  co_await showQuestComplete(co);

  co_await evt(co, "You walk her across campus under a full moon, leaving two sets of wet footprints all the way to her dorm.", "");
  co_await dlg(co, U, "Oh, no. We left your hat on the lounger.");
  co_await dlgA(co, A, "I know. I looked right at it. Some family can live under it.", ANIMATION_HAPPY);
  // Takes up the interrupted game with the roles reversed: she calls and the player answers. That
  // is why the narration says she skips the next part and goes straight to the kiss.
  co_await dlg(co, A, "May doesn't get to be how tonight ends. We were in the middle of a game. ...Lights?");
  co_await dlgA(co, U, "Camera.", ANIMATION_HAPPY);
  co_await evt(co, "She doesn't bother with the next part. She takes hold of your towel and kisses you, right out in the moonlight.", "");
  co_await dlgA(co, U, "So, now that you've tried it on?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I'm cutting the tags off. I want another date, and one after that, and I'm going to wear you ~everywhere~.", ANIMATION_HAPPY);
  co_await evt(co, "She goes inside. A minute later, upstairs, a pair of homemade curtains slides open.", "");

  co_await evt(co, "That was your first date with Addison. Watch for more date quests if you'd like to keep going out with her!", "");
  co_await evt(co, "Or see who else is out there. You can date other people whenever you like.", "");

  // This date's constant goes first and the premiere's second, the reverse of the call in
  // date_0001_premiere. If the two were swapped, the call would present the other date as the one
  // just played.
  co_await rating::askIfFirst(co, rating::POOL_PARTY, rating::PREMIERE);
}

}  // namespace

// The entry point that the catalogue looks up by module name, so it has to keep external linkage
// and stay in a namespace named after the file. Everything above it is private to this source
// file.
void load() {
  // Lists the scenes that can be started by name. keepSipping is not among them: it needs a flag
  // from its caller besides the Context, and it makes sense only in the middle of
  // outro_date_0002_3.
  registerScenes({
      QAN_SCENE(preview_date_0002_1),
      QAN_SCENE(outro_date_0002_1),
      QAN_SCENE(intro_date_0002_2),
      QAN_SCENE(outro_date_0002_2),
      QAN_SCENE(intro_date_0002_3),
      QAN_SCENE(outro_date_0002_3),
      QAN_SCENE(intro_date_0002_4),
      QAN_SCENE(outro_date_0002_4),
      QAN_SCENE(outro_date_0002_5),
  });
  checkEnvironment({"YOU"});
  // Follows the registration and the check for "YOU", in the same order as in the other date's
  // load().
  runOpt();
}

}  // namespace scenes::date_0002_pool
