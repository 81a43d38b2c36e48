// CHRIS takes the player to the Laurelles, as a date or as a friend, knowing that he was nominated only for the ratings.
// ANDERS gives the player's seat to BIANCA, and ETHAN wins it back.

#include "scenes/common.h"

namespace scenes::premium_0007_awards {
namespace {

using namespace qan;

// inter_preview stores one of these two values under "awardDate", and goingAsDate reads it back
// for the second, fourth and sixth outros. They differ from the menu's own numbering, where the
// date option is 0 and the friends option is 1, so a menu result has to be translated before it is
// stored. Stored raw, the friends answer would be 1, the same number as AS_DATE, and would play
// the romance.
constexpr int AS_DATE = 1;
constexpr int AS_FRIENDS = 2;

// Tests for AS_DATE alone, so there is no third path: 1 gives true, 2 gives false, and so does
// anything else the property might hold. Friends is therefore the fallback in each scene that
// asks, and callers don't check separately that a choice was made.
bool goingAsDate() {
  // The quest is named here because the callers belong to later quests, while the write in
  // inter_preview gives just the key. The answer is found only if that write lands under this
  // quest with the same key. Both names are plain strings, so the compiler won't notice if one is
  // renamed without the other.
  return getGameProperty("premium_0007_awards_1", "awardDate") == AS_DATE;
}

// Carries the story from the lawn to Chris's phone call, settles the terms of the invitation, and
// is the one scene here that writes a property. It shows no quest-complete card; the first outro
// picks up in the same lounge and does that. As in all these coroutines, the frame keeps just a
// reference to the context, so the context must outlive the task.
Task inter_preview(Context& co) {
  co_await evt(co, "You and Addison are stretched out on the campus lawn when Ethan sprints past, brakes, and sprints back.", "");
  co_await dlgA(co, E, "Why are you lying down? They announce the Laurelle nominations in three minutes!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Are we nominated?");
  co_await dlg(co, E, "No, but Chris might be. ~The Mud and the Morning~ could get him his first acting nomination.");
  co_await dlgA(co, A, "The war movie! When he reads that letter to the mule, I cried so hard my collar shrank.", ANIMATION_SAD);
  co_await dlg(co, E, "Two hours, and he doesn't punch one helicopter. Somebody must have noticed. Run!");
  co_await evt(co, "Your entire class is crammed into the dorm lounge. The last free seat is the top of the vending machine.", "");
  co_await dlg(co, U, "All this for a little gold statue?");
  co_await dlg(co, E, "It's the highest honor in film. Win one and your price doubles. Your obituary gets a first line.");
  co_await dlgA(co, A, "Shh, both of you, it's starting! I can't hear what anyone's wearing!", ANIMATION_ANGRY);
  co_await evt(co, "On the screen, this year's host bounds up to a podium as if it were an old friend.", "");
  co_await dlgA(co, "HARRISON", "Good morning, dreamers! I'm Harrison, and I'm told this is what morning looks like!", ANIMATION_HAPPY);
  co_await dlg(co, "HARRISON", "For Best Supporting Actor: Warren Oakhurst, as a wise old man, in ~Porch~.");
  co_await dlg(co, "HARRISON", "Duke Ferraday, for ~Uncle Ballet~. Nico Larkspur, for standing in the rain in ~Pale November~.");
  co_await dlg(co, "HARRISON", "Keegan Welch, as a grieving glassblower with a cough, in ~The Weight of Breath~.");
  co_await dlgA(co, "HARRISON", "And, hello, here's a new face at the grown-ups' table! Chris Winters, ~The Mud and the Morning~!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "He did it! He did it! Somebody tell the mule!", ANIMATION_HAPPY);
  co_await evt(co, "Popcorn is still coming down when your phone rings.", "");
  co_await dlgA(co, C, "{YOU}? Did you see that, or did I fall asleep with the TV on?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I saw it! Chris, congratulations!", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Mom's booked the church basement so the whole town can watch. I've already started a speech. Is that bad?", ANIMATION_HAPPY);
  co_await dlg(co, C, "Anyhow, they give you two seats. And I got to thinking who I'd want in the other one, and, uh...");
  co_await evt(co, "There's a pause, and the creak of a large man winding a phone charger around his finger.", "");
  co_await dlg(co, C, "It was a short list. Would you come to the Laurelles with me?");
  co_await dlgA(co, U, "Me? In the room? With the people from the television?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "They're mostly smaller than you'd think.");
  co_await dlg(co, U, "Then yes, I'd love to. But let's get one thing clear first.");

  // The options are separated by '|' and the result counts them from 0 in the order written.
  // Swapping the two labels without changing the test below would store the opposite of what the
  // player picked.
  const int terms = co_await showTextMenu(co, "What do you tell Chris?", "This is a date.|We're going as friends.");
  // The one reading of the menu result. It feeds the stored value and both branches of this scene,
  // so nothing here depends on reading back the property that was just written. A result other
  // than 0 means friends.
  const bool isDate = terms == 0;
  // Written before the first reaction line, so the answer is settled before the scene can suspend
  // again. The first option gives 0, isDate is true and 1 is stored; the second gives 1, isDate is
  // false and 2 is stored.
  setQuestProperty("awardDate", isDate ? AS_DATE : AS_FRIENDS);
  if (isDate) {
    // This checklist is a set of promises that later scenes keep. The second outro ticks off the
    // roses and the compliment, and the sixth ends on "more than a goodnight kiss". Chris writing
    // it on his hand comes back too, as smudged ballpoint at the limo and as "right here on my
    // hand" on the roof. Change an item here and those lines must follow.
    co_await dlgA(co, U, "And I have a checklist. Red roses. Compliments. And I'll expect more than a goodnight kiss.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "Roses, compliments, and... whew. Gladly. I'm writing it on my hand.", ANIMATION_HAPPY);
  } else {
    // The friends version ends in a bargain of its own, about a seat and a coat. No later scene
    // calls on it, so it can be reworded more freely than the checklist above.
    co_await dlg(co, C, "Friends it is. That's what I'll need, with all those people being nice to me.");
    co_await dlg(co, U, "It's still a huge thing, Chris. Most of my friends take me to help move a dresser.");
    co_await dlg(co, C, "Then let's make it a trade, so nobody's beholden.");
    co_await dlgA(co, C, "The night you win your first big one, I get the seat next to you. I'll hold your coat.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Deal. Keep the next thirty years open.", ANIMATION_HAPPY);
  }

  // Both versions meet again here, so the wording fits a date and a friend alike. Sunday at four
  // is a fixed point: the second outro opens at five to four that day.
  co_await dlgA(co, C, "I'll pick you up Sunday at four. I'll be the one who looks like he's been gift wrapped.", ANIMATION_HAPPY);
  co_await evt(co, "He hangs up. Sixty students are staring at you. Someone has muted the television.", "");
  co_await dlgA(co, A, "{YOU}. Your phone is very loud, and I'm going to need you to be calm, because I won't be.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Did Chris Winters just invite you to the ~Laurelles~?", ANIMATION_SURPRISED);

  // Splits on the same answer a second time, because Addison and Ethan heard the phone but not the
  // terms. Each branch answers her question in a single line, and Ethan's advice afterwards speaks
  // of an invitation without saying which kind, so it follows either one.
  if (isDate) {
    co_await dlgA(co, U, "As his ~date~! I gave a movie star homework, and he ~wrote it down~!", ANIMATION_CHEER);
  } else {
    co_await dlg(co, U, "Only as friends. It's basically carpooling.");
  }

  co_await dlgA(co, E, "Speaking as your agent, that's the most exclusive invitation of the year.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "There are studio heads who can't get in. There's a man who comes every year inside the harp case.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "So, having weighed the offer from every angle, I strongly advise you to accept.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I know you already did. Do it again now that I've advised it, so it counts as my idea.", ANIMATION_HAPPY);

  // Reached after both branches have rejoined, so either answer satisfies the requirement. It
  // comes last so that the mark isn't made until the choice is stored and the dialogue has run.
  markQuestScriptRequirementFinished();
}

// Starts from Ethan's closing joke in inter_preview: his belated advice is what the player is now
// following. The scene doesn't ask about the terms, so its lines say that the player is going, not
// as what.
Task outro_premium_0007_awards_1(Context& co) {
  co_await dlgA(co, U, "On the advice of my agent... I'm going to the Laurelles!", ANIMATION_HAPPY);
  co_await evt(co, "The lounge erupts. In the excitement, the vending machine lets go of a bag of chips it's been holding since fall.", "");

  // Each outro awaits this card once, partway through. The lines before it finish the quest's own
  // business and the lines after it open the next problem, which here is Addison's worry about
  // clothes, answered by the new outfit in the second outro. Moving it to the end would put that
  // hook before the completion.
  co_await showQuestComplete(co);

  co_await dlgA(co, A, "I'm so happy for you, I think I popped a seam! You'll be on the carpet! The red one!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "With every camera on earth pointed at you, from the top of your head right down to your...", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Oh, no. Oh, sweetie. I've seen your closet. What are you going to ~wear~?", ANIMATION_SURPRISED);
}

// The first scene to read the stored terms. It makes two independent tests, one for the wording of
// Ethan's compliment before the completion card and one for Chris's arrival after it, so there are
// four versions of the scene in all.
Task outro_premium_0007_awards_2(Context& co) {
  co_await evt(co, "Sunday, five to four. You've been steamed, pinned and told twice to stop having ribs.", "");
  co_await evt(co, "You step out before Addison and Ethan in a brand-new outfit, under a hairstyle that could survive a rollover.", "");
  co_await dlgA(co, U, "Well? How do I look? I can't turn my head to check.", ANIMATION_HAPPY);

  // Whole lines are written out twice because more than a pronoun changes: the role, the noun and
  // the joke all differ. The next line is Addison's and is shared, so neither version may leave
  // her something particular to answer.
  if (isMale(U)) {
    co_await dlgA(co, E, "Like a leading man. The kind of handsome devil who'd never return my calls. I'm so proud.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, E, "Like a leading lady. The kind of beauty who'd have me thrown out of a restaurant. I'm so proud.", ANIMATION_HAPPY);
  }

  co_await dlg(co, A, "You're ready for the red carpet. Don't spill, don't lean, and if you have to sneeze, call me first.");
  co_await evt(co, "Your phone buzzes with a text.", "");
  co_await dlg(co, U, "It's Chris. He's outside with a stretch limo.");
  co_await dlg(co, U, "He says no rush, but he's blocking three buildings and he's apologized to two.");

  co_await showQuestComplete(co);

  // The date version pays off the checklist item by item, which would make no sense to a player
  // who chose friends. Both versions finish with Chris holding the limo door, and the shared lines
  // that follow depend on that: he asks his question there and then folds himself in beside the
  // player.
  if (goingAsDate()) {
    co_await evt(co, "Chris waits at the curb in a tuxedo, with enough red roses to have won a horse race.", "");
    co_await dlgA(co, U, "Roses, check. Is there a florist left standing?", ANIMATION_HAPPY);
    co_await dlgA(co, C, "I had a compliment all ready, and then you came out the door. That's my date. My beautiful date.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Compliment, check. With extra credit for the ears going pink.", ANIMATION_HAPPY);
    co_await evt(co, "He holds the limo door for you. There's smudged ballpoint all over his palm.", "");
  } else {
    co_await evt(co, "Chris waits at the curb in a tuxedo, hands in his pockets, like the world's best-dressed hitchhiker.", "");
    co_await evt(co, "He beats the chauffeur to the door and holds it for you. You sense they've been competing all day.", "");
  }

  co_await dlgA(co, C, "Ready for your big night?", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's ~your~ big night. I'm just here to keep the next chair warm.");
  co_await evt(co, "Chris folds himself in beside you, and the limo slides away from campus.", "");
  // Introduces the index card, a prop that has to stay traceable. He looks at the back of it in
  // the third outro, has it halfway out when the winner is read in the sixth, drops it on a tray
  // at the party, and gets it back in his pocket from the player. It is introduced outside the
  // branches, so both versions of the story have it.
  co_await evt(co, "An index card pokes out of his breast pocket, soft from handling. He pushes it down out of sight.", "");
  co_await dlg(co, U, "Is that the speech? You must be so excited.");
  co_await dlgA(co, C, "Yep. Real excited.", ANIMATION_SAD);
  // Ends on an open question. The intro that follows begins with Chris watching the blocks go by
  // instead of answering, so a reply added here would spoil that silence.
  co_await dlgA(co, U, "You sounded happier than that dying in the mud. Chris, what's wrong?", ANIMATION_SAD);
}

// The first half of the confession. It goes as far as the nomination having nothing to do with his
// acting and stops there; who said so, and why, is kept for the outro of the same quest. There is
// no choice and no completion card, and the lines suit both a date and a friend.
Task intro_premium_0007_awards_3(Context& co) {
  co_await evt(co, "Block after block goes by. Chris studies every one of them.", "");
  co_await dlgA(co, U, "You can tell me. I'm pinned into this outfit. I couldn't leave if I wanted to.", ANIMATION_SAD);
  co_await dlgA(co, C, "It's nothing. Hey, there's champagne. You want champagne? Let's look at the champagne.", ANIMATION_SAD);
  co_await evt(co, "He wrestles the cork out and pours, and goes on pouring. You move the glass so the ice bucket gets the rest.", "");
  co_await dlgA(co, U, "The day they announced it, you could hardly breathe. What happened?", ANIMATION_SAD);
  co_await dlgA(co, C, "It's got real small bubbles. That's how you know it's good, I hear.", ANIMATION_SAD);
  co_await dlgA(co, U, "Chris.", ANIMATION_SAD);
  co_await evt(co, "He sets the bottle down and rolls up the partition, with a little wave so the driver won't feel left out.", "");
  co_await dlgA(co, C, "I found out why I got nominated.", ANIMATION_SAD);
  co_await dlgA(co, U, "I know why. I saw the movie.", ANIMATION_SAD);
  co_await dlgA(co, C, "That's kind. But it's got nothing to do with my performance. They didn't even watch it.", ANIMATION_SAD);
}

// Takes up the confession where the intro broke off, moves from the limo to the carpet, and has no
// branches. Chris's later "favorite person to stand next to" is worded so that it holds for either
// set of terms.
Task outro_premium_0007_awards_3(Context& co) {
  co_await dlg(co, C, "I know what I am. I'm the fella who walks away from the explosion. It's honest work.");
  co_await dlg(co, C, "But I wanted to find out if there was anything else in there. So I took a serious part.");
  co_await dlg(co, C, "And I was good, {YOU}. I've never said that about anything. I watched it and forgot it was me.");
  co_await dlgA(co, U, "You were wonderful. So who says otherwise?", ANIMATION_SAD);
  co_await dlgA(co, C, "One of the show's producers, at the nominees' lunch. He didn't mean to. He thought I was a waiter.", ANIMATION_SAD);
  co_await dlgA(co, U, "Why would he think that?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "I was clearing a few plates.");
  co_await dlgA(co, C, "He said ratings were down, so they'd invited 'the biceps' to get the kids watching.", ANIMATION_SAD);
  // This fixes the order of the evening. Because his category comes last, there is time for the
  // balcony, the rescue and the return to row two before it is announced, and the sixth outro duly
  // has Harrison carrying the last envelope of the night.
  co_await dlgA(co, C, "I never had a chance. My category's last so nobody'll change the channel.", ANIMATION_SAD);
  co_await evt(co, "He takes out the index card and looks at the back of it.", "");
  // The church basement was booked in the phone call, and the cake returns at the after-party,
  // when Chris reports that they ate it anyhow. The three mentions need to agree.
  co_await dlgA(co, C, "There's two hundred people in that church basement. They made a cake shaped like the statue.", ANIMATION_SAD);
  co_await dlgA(co, U, "Oh, Chris. Those two hundred actually watched it. I'd trust the cake.", ANIMATION_SAD);
  co_await dlgA(co, U, "You were good before that lunch, and you were still good after. I'm so sorry he spoiled it.", ANIMATION_SAD);
  co_await dlg(co, C, "Thanks. I did give him decaf when he'd asked for regular. I've felt awful ever since.");
  co_await evt(co, "The limo stops outside the theater. Every window turns white at once as a thousand flashes go off.", "");
  co_await dlgA(co, U, "Whoa! Did we drive into the ~sun~?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "That's just the press. Blink in between.");

  // Placed between the limo and the carpet: the secret is out, so the quest is done, and what
  // follows is Chris deciding to enjoy the night anyway.
  co_await showQuestComplete(co);

  co_await evt(co, "You step out into a wall of screaming. Chris waves to the cameras, so you wave too, mostly at purple spots.", "");
  co_await dlgA(co, U, "Are you going to be all right? I can fake a faint. These pins are halfway there.", ANIMATION_SAD);
  co_await dlgA(co, C, "You know what? I've got shiny shoes on and my favorite person to stand next to.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "If I'm the bait, I might as well enjoy the lake. Come on, let's have a night.", ANIMATION_HAPPY);
}

// Played by the fourth outro when goingAsDate is true. It makes no check of its own, yet it takes
// the date for granted: the petal in the player's hair comes from the roses at the limo, which
// friends don't get. The reply isn't stored, and both answers end with May's question dealt with,
// so the caller can go on with one shared line.
Task mayAsksAboutRomance(Context& co) {
  co_await dlgA(co, "MAY", "May Gordon, Blabberazzi, and we're live! You're the mystery on Chris Winters's arm!", ANIMATION_HAPPY);
  co_await dlg(co, "MAY", "There's a rose petal in your hair. So what ~are~ you two? Short words, please, it's for a headline.");

  const int reply = co_await showTextMenu(co, "What do you tell May?", "That's private.|Let me show you. (Kiss Chris.)");
  // 0 is the private answer, and any other result plays the kiss. No later line mentions the kiss
  // on the carpet, since a player who kept quiet would not have seen it.
  if (reply == 0) {
    co_await dlg(co, U, "Sorry, May. I don't kiss and tell.");
    co_await dlgA(co, "MAY", "So there's ~kissing~! 'Too Much Kissing to Tell, Says Exhausted Source!'", ANIMATION_HAPPY);
    co_await evt(co, "Chris takes your hand, in full view of five continents, and starts leading you toward the doors.", "");
    co_await dlgA(co, C, "I expect that answers your question, ma'am.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "You pull Chris down by the bow tie and kiss him. The network goes to commercial, and comes back, and you're still at it.", "");
    co_await dlgA(co, C, "I, uh. Gosh. What's this building?", ANIMATION_HAPPY);
    co_await evt(co, "The bleachers howl. So many flashes pop that the streetlights think it's morning and switch off.", "");
    co_await dlg(co, U, "Does that answer your question? I tried to keep the words short.");
  }
}

// The friends counterpart of mayAsksAboutRomance, with the same bargain: the caller has already
// tested the terms, nothing is stored, and both replies close the interview. Praising Chris or
// accusing the show changes May's headline but not the result, since Keegan Welch wins in the
// sixth outro either way.
Task mayAsksAboutChances(Context& co) {
  co_await dlgA(co, "MAY", "May Gordon, Blabberazzi, and we're live! You're the pal! We love a pal! Pals leak!", ANIMATION_HAPPY);
  co_await dlg(co, "MAY", "So, just between us and twenty million people, what are Chris's chances tonight?");

  const int reply = co_await showTextMenu(co, "What do you tell May?", "Chris is sure to win.|The Laurelles are just using him.");
  // May's talk of Keegan as the favorite is heard in this reply alone, so later scenes can't count
  // on it. They don't need to: Harrison named him among the nominees in inter_preview.
  if (reply == 0) {
    co_await dlgA(co, U, "He'll win if there's any justice. ~The Mud and the Morning~ is the best film I've seen all year.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "He breaks your heart with the back of his neck. Even the mule looks impressed.", ANIMATION_HAPPY);
    co_await dlgA(co, "MAY", "'Winters Carried by Mule, Admits Friend!' So sweet. But all the talk is for Keegan Welch.", ANIMATION_HAPPY);
    co_await dlgA(co, "MAY", "He kept that cough going for a whole year! At his own sister's wedding!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Then it sounds like your question was answered before I got here.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, "MAY", "Using him? Using him how? Closer to the microphone, you angel.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Chris has fans, and this show needs viewers. They want his audience, and they won't give him a fair shot.", ANIMATION_ANGRY);
    co_await dlgA(co, "MAY", "That's ~explosive~! That's... I can't make it any worse. It's already a headline. I feel dizzy.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Does that answer your question, or shall I spell 'ratings'?");
  }
}

// Entered with the first insult already chosen. The third one costs diamonds.
Task insultBianca(Context& co) {
  // Turns Bianca's supposed notability, which the player has just questioned in the calling scene,
  // back on her. This line plays at all three lengths of the quarrel, which is why Anders can
  // later concede the point about her voice without knowing how many insults followed.
  co_await dlg(co, U, "To be fair, your voice is notable. Ships use it to avoid the coast.");
  co_await dlgA(co, B, "Ex~cuse~ me? My voice is a ~delight~!", ANIMATION_ANGRY);

  // The rounds are nested, so letting it go at any stage skips the ones inside and drops to
  // Bianca's appeal to her father. Picking 0 here and 1 at the next menu, for instance, plays two
  // insults and then that appeal.
  const int secondRound = co_await showTextMenu(co, "That felt good. What do you do?", "Insult her again.|Let it go.");
  if (secondRound == 0) {
    co_await dlg(co, U, "And I'd hate to separate you from that chair. You could learn so much from its acting.");
    co_await dlgA(co, B, "I have ~RANGE~! I have been told by ~EMPLOYEES~ that I have ~RANGE~!", ANIMATION_ANGRY);

    // The one menu in these scenes opened through showPremiumTextMenu. The [rings:5] mark is on
    // the first option alone, and letting it go carries no mark. Results other than 0 simply fall
    // through, and nothing later refers to the third insult, so a player who declines meets no
    // line that assumes it.
    const int thirdRound = co_await showPremiumTextMenu(co, "You've saved the best for last. What do you do?", "[rings:5]Finish her off.|Let it go.");
    if (thirdRound == 0) {
      co_await dlgA(co, U, "Your whole career is Take Your Daughter to Work Day, Bianca. And he keeps trying to leave you in the car.", ANIMATION_ANGRY);
      co_await dlgA(co, B, "~EEEEEEEE!~ That was ~ONE TIME~, and he ~CRACKED A WINDOW~!", ANIMATION_ANGRY);
    }
  }

  // One, two or three insults all arrive here, and "all that" covers any of them. The speech has
  // to finish with Anders calling on his gentlemen, because the calling scene goes straight on to
  // the ushers lifting the player.
  co_await dlgA(co, B, "Daddy! You heard all that! ~Do~ something!", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "The point about the voice is well taken, my pet. It has cost me a fortune in stemware.", ANIMATION_SAD);
  co_await dlgA(co, "ANDERS", "She gets it from her poor mother. Silent at last, may she rest in peace.", ANIMATION_SAD);
  co_await dlgA(co, B, "Mommy isn't ~dead~! She's at a ~spa~!", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "Allow a man his daydreams! The fact remains that this is my daughter. I've had it checked.", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "And a Stone sits where a Stone pleases, whatever noise it makes. Gentlemen? Upstairs with this.", ANIMATION_ANGRY);
}

// Runs from the carpet to the balcony and hands its three side conversations to helper coroutines.
// None of its menus is stored, and whatever the player says to May or Bianca, the seat is lost and
// the text to Ethan is sent. That fixed ending is what lets the next quest begin the same way for
// everyone.
Task outro_premium_0007_awards_4(Context& co) {
  co_await evt(co, "Halfway up the red carpet, a reporter calls you over and hooks your elbow with her microphone cord.", "");

  // Exactly one interview plays. Both open with May introducing herself, so the line above speaks
  // of "a reporter" and leaves her name to them.
  if (goingAsDate()) {
    co_await mayAsksAboutRomance(co);
  } else {
    co_await mayAsksAboutChances(co);
  }

  // Shared by all four interview endings, so it comments on the footage and not on anything the
  // player said.
  co_await dlgA(co, "MAY", "Congratulations, you just made the highlight reel! Right between two people falling down!", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Inside, the theater is all gold leaf and famous backs of heads. A man with a crystal tumbler is blocking row two.", "");
  co_await dlgA(co, "ANDERS", "Christopher! Our little ratings miracle. I'm afraid there's been a last-minute adjustment to the seating.", ANIMATION_HAPPY);
  co_await dlg(co, C, "Evening, Mr. Stone. Nothing serious, I hope.");
  co_await dlg(co, "ANDERS", "Not for you. You're down front with the nominees, where the camera can watch you take it well.");
  co_await dlg(co, "ANDERS", "Your companion, however, is not a celebrity. This ice cube has a higher profile. It was flown in from a fjord.");
  co_await dlgA(co, C, "Now, hold on. {YOU} is with me.", ANIMATION_ANGRY);
  co_await dlg(co, "ANDERS", "And will be with you in spirit. The seat goes to someone more notable.");
  co_await dlgA(co, U, "Like who?", ANIMATION_ANGRY);
  co_await evt(co, "The crowd yelps, one foot at a time, as something in silver stilettos pushes through it.", "");
  co_await dlgA(co, B, "~This~ one? Daddy, you promised I'd be next to Keegan! This is two whole seats from Keegan!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Oh, {YOU}! How nice that they let you see it first. Did you warm it up for me?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Bianca? Name one notable thing about Bianca!", ANIMATION_ANGRY);

  // Decides how the player goes upstairs, not whether. 0 starts the quarrel with Bianca, and any
  // other result takes the high road.
  const int firstRound = co_await showTextMenu(co, "A few things come to mind. What do you do?", "Insult her.|Let it go.");
  if (firstRound == 0) {
    // The await holds this scene until the quarrel is over, however many rounds it takes. Without
    // it, the ushers' lines would not wait for the insults to finish.
    co_await insultBianca(co);
  } else {
    // Leads to the same exit without the helper. Anders's mention of two assistants does the job
    // that his call to the gentlemen does in insultBianca: it prepares for the columns that turn
    // out to be ushers.
    co_await dlgA(co, U, "No. I won't stand here and call people names. I'm bigger than that.", ANIMATION_ANGRY);
    co_await dlgA(co, "ANDERS", "Admirable. But you are not bigger than my two assistants.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "What two assis--", ANIMATION_SURPRISED);
  }

  // From here on the scene no longer depends on any choice. The two ushers are worth keeping as a
  // pair, since Bianca runs into the same two at the stage door in the fifth outro.
  co_await evt(co, "What you took for a pair of columns turns out to be ushers. They pick you up by the elbows.", "");
  co_await evt(co, "Five flights later, you're set down in the balcony, some way above the chandelier.", "");
  co_await dlgA(co, U, "Four hours on my hair, and the only one who'll see it is that pigeon.", ANIMATION_SAD);
  co_await evt(co, "Far below, a tiny Chris is pointing a tiny finger. The acoustics, at least, are superb.", "");
  co_await dlgA(co, C, "You don't treat a guest that way, sir! We wouldn't treat a ~possum~ that way!", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "Sit down and smile, Winters, or I'll have you edited out of your own close-up!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Can you both move? Keegan can't see me ignoring him.", ANIMATION_ANGRY);
  co_await evt(co, "The lights dim, the orchestra strikes up, and Harrison descends on a glittering moon, singing.", "");
  co_await dlgA(co, "HARRISON", "~Oh, it's Laurelle night, and the gowns are tight, and the speeches run till two...~", ANIMATION_DANCE);
  co_await dlgA(co, "HARRISON", "~So rehearse that grin for when others win, 'cause the camera's right on yooou!~", ANIMATION_DANCE);
  co_await evt(co, "As your eyes adjust, you notice your neighbors. Every face is faintly familiar, and every tuxedo smells of attic.", "");
  co_await dlg(co, U, "That's Rex Mulroy, from ~Surf Sheriff~. And Dolores Vane, the Bride of the Bog...");
  co_await dlg(co, U, "And little Skippy Noonan, from ~My Pal Toaster~. He's ~bald~.");
  co_await dlgA(co, U, "This is where they put you when your career's over. I haven't even had mine yet.", ANIMATION_SAD);
  co_await evt(co, "Without turning his head, Skippy Noonan gives you his famous double thumbs-up. One thumb doesn't make it.", "");
  co_await dlgA(co, U, "Chris is down there alone on the worst night of his life, and it's Bianca's doing. I need a professional.", ANIMATION_ANGRY);
  co_await evt(co, "You hunch over your phone and text Ethan.", "");
  // The text message has to stay the last line: the next intro opens with the player hitting send
  // and hearing it arrive one row back.
  co_await evt(co, "~HELP. Bianca has my seat. Am in balcony with the Bride of the Bog. How fast can you get here?~", "");
}

// Follows directly on the unsent text. The player's account of events names the seat, the ushers
// and the ice cube, all of which come outside the branches of the fourth outro. The insults are
// left out because some players never made any.
Task intro_premium_0007_awards_5(Context& co) {
  co_await evt(co, "You hit send. One row behind you, something goes ~ding~.", "");
  co_await dlgA(co, E, "Fairly fast.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Ethan! You said ~studio heads~ can't get in here!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Studio heads don't think to say they're Rex Mulroy's cardiologist.");
  co_await evt(co, "He leans over and takes the Surf Sheriff's pulse. Rex, who hasn't had a visitor in years, looks delighted.", "");
  co_await dlgA(co, U, "That ~worked~? You're wearing a pair of earbuds as a stethoscope!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Confidence is most of medicine. Now, why is my client in long-term storage?");
  co_await evt(co, "You tell him how Anders handed your seat to Bianca, and about the ushers. You include the ice cube.", "");
  co_await dlgA(co, E, "They ~carried~ you? I advised you into that seat! A tenth of that cushion is mine!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "Nobody bumps my client. You'll be back in row two before that envelope opens, or I'll give up my practice.", ANIMATION_ANGRY);
  co_await dlg(co, E, "Rex, less salt. {YOU}, take off anything that jingles and follow me.");
}

// The rescue, with no choices in it. The potted palm matters beyond this scene: it hides the
// player, Bianca hangs her wrap on it, and Ethan boasts of it on the roof.
Task outro_premium_0007_awards_5(Context& co) {
  co_await evt(co, "You creep down five flights to the theater doors. On the way, Ethan acquires a clipboard and a worried expression.", "");
  co_await dlg(co, U, "She knows you, Ethan. You go to the same school.");
  co_await dlg(co, E, "Bianca has never looked at the face of anyone holding a clipboard. Get behind that potted palm.");
  co_await evt(co, "He scuttles down the aisle in a crouch and taps her on the shoulder.", "");
  co_await dlgA(co, E, "Miss Stone! Why aren't you backstage? You're presenting in one minute!", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "I am? I mean, I know I am. Presenting what?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Best Supporting Cheekbones. They wanted someone from the field.");
  co_await dlgA(co, B, "Well, it's about ~time~ they had a category. And nobody ~told~ me?", ANIMATION_ANGRY);
  co_await dlg(co, E, "Fifty seconds. If you can't make it, they said they'd ask your sister.");
  co_await dlgA(co, B, "Desiree has the cheekbones of a ~pancake~! Move! You're fired! Which way?", ANIMATION_ANGRY);
  co_await evt(co, "She storms up the aisle and right past your palm, pausing only to hang her wrap on you.", "");
  co_await dlgA(co, U, "That was the most beautiful thing I've seen all night.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Row two, on the aisle, with my compliments. Go on. I have a patient upstairs.", ANIMATION_HAPPY);

  // The quest is finished once the seat is empty and Ethan has handed it over. Bianca meeting the
  // ushers and the player sitting down come afterwards, and Chris's last line leads on to the
  // announcement.
  co_await showQuestComplete(co);

  co_await evt(co, "At the stage door, Bianca has run into the same two ushers. One of them is already eyeing her elbows.", "");
  co_await dlgA(co, B, "What do you ~mean~, there's no such award? Check under C! ~Look at my face!~", ANIMATION_ANGRY);
  co_await evt(co, "You slip into the seat beside Chris. He lets go of the armrest, which keeps the dents.", "");
  co_await dlgA(co, C, "Boy, am I glad to see you. She's been using my cuff links as a mirror.", ANIMATION_HAPPY);
  co_await dlg(co, C, "You're just in time, too. My category's next.");
}

// Covers the announcement and the after-party. It reads the terms twice and the player's gender
// once, but the defeat and the promise to try again are the same for everyone.
Task outro_premium_0007_awards_6(Context& co) {
  co_await evt(co, "Harrison returns to the podium in his seventh jacket, carrying the last envelope of the night.", "");
  co_await dlgA(co, U, "There's a camera a foot from your nose. Can you stand it, knowing what's in there?", ANIMATION_SAD);
  co_await dlgA(co, C, "I think so. At least I tried. I'd hate to be sitting home wondering if I could act.", ANIMATION_HAPPY);

  if (goingAsDate()) {
    co_await evt(co, "Below the armrest, where the camera can't go, he finds your hand and laces his fingers through yours.", "");
  }

  co_await dlgA(co, C, "Besides, I'm next to the reason I tried. You go at everything like nobody told you no. It's catching.", ANIMATION_HAPPY);
  co_await dlg(co, "HARRISON", "Five magnificent men, and only one of them gets to cry up here! For Best Supporting Actor...");
  co_await dlgA(co, "HARRISON", "Keegan Welch, ~The Weight of Breath~!", ANIMATION_CHEER);
  co_await evt(co, "Keegan rises, coughing modestly. Bianca has materialized at his side, exactly where the camera is pointing.", "");
  co_await dlgA(co, B, "Eee! We won! Oh, Keegan, after all we've been through since the commercial!", ANIMATION_HAPPY);
  co_await evt(co, "Chris sighs. In spite of everything, he had the index card halfway out of his pocket.", "");
  co_await dlgA(co, C, "...", ANIMATION_SAD);
  co_await dlgA(co, U, "I'm sorry, Chris. Knowing it's coming doesn't help much, does it?", ANIMATION_SAD);

  // Completion comes with the loss, not with a prize. The rooftop scene after it is the
  // consolation, and the branches that remain affect wording and the farewell only.
  co_await showQuestComplete(co);

  co_await evt(co, "The after-party is on a rooftop. The winners have the side with the heaters.", "");
  co_await dlgA(co, C, "Well, I saved myself some dusting! And look, the losers get all the little quiches they want.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Mom says they ate the cake anyhow. Angriest she's ever seen people eat.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Chris, the cameras are gone. You can drop the act.", ANIMATION_SAD);
  co_await evt(co, "The grin stays up a moment longer by itself. Then he leans on the railing and takes out the index card.", "");
  co_await dlgA(co, C, "I knew, and I still went over it in the shower this morning. Isn't that dumb?", ANIMATION_SAD);
  co_await dlgA(co, C, "I could make ten more like it. Those producers will never put me on the same shelf as Keegan.", ANIMATION_SAD);
  co_await evt(co, "He drops the card on a passing tray, and you quietly take it off again. Behind you, somebody clanks.", "");
  co_await dlgA(co, E, "There's been a recount.", ANIMATION_HAPPY);
  co_await evt(co, "Ethan opens his jacket, draws out two real, gleaming Laurelles and hands you one each.", "");
  co_await dlgA(co, U, "Ethan! Where did you get these?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "They're borrowed. People will hand you anything when the doctor says to put both arms up.");
  co_await dlg(co, C, "Mine says Best Animated Short.");
  co_await dlg(co, E, "So you played against type. Feel the weight, though. I want your arm to know what it's aiming for.");
  co_await dlgA(co, C, "It's a nice thought. But I believe I'll go back to explosions. They're always glad to see me.", ANIMATION_SAD);
  co_await dlgA(co, U, "No. Ethan's right. He's going to prison, but he's right.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You'd quit your dream over a man who can't tell you from a waiter?", ANIMATION_ANGRY);
  co_await dlgA(co, C, "It smarts, is all. It never smarted when I wasn't trying.", ANIMATION_SAD);
  co_await dlgA(co, U, "Then let it smart. You don't get to give up.", ANIMATION_ANGRY);
  co_await dlgA(co, C, "I don't know, {YOU}. They've made it pretty plain where they want me.", ANIMATION_SAD);

  // Ethan's three lines are written out twice because each one refers to the player by pronoun.
  // Apart from those words the branches are the same, so an edit to one belongs in the other as
  // well. Chris's "No" answers the last question in both.
  if (isMale(U)) {
    co_await dlgA(co, E, "Listen to him, Chris. He's an authority on being put somewhere.", ANIMATION_HAPPY);
    co_await dlg(co, E, "Three hours ago, Anders and Bianca had him hauled to the balcony and filed under 'nobody.'");
    co_await dlg(co, E, "Did he give up? Did he settle in and split a mint with the Bride of the Bog?");
  } else {
    co_await dlgA(co, E, "Listen to her, Chris. She's an authority on being put somewhere.", ANIMATION_HAPPY);
    co_await dlg(co, E, "Three hours ago, Anders and Bianca had her hauled to the balcony and filed under 'nobody.'");
    co_await dlg(co, E, "Did she give up? Did she settle in and split a mint with the Bride of the Bog?");
  }

  co_await dlg(co, C, "No. You came all the way back down, just to watch me lose.");
  co_await dlg(co, E, "~Fought~ back down. It took five flights and a potted palm.");
  co_await dlg(co, U, "So take that trophy, Chris, and never give it back.");
  co_await dlgA(co, E, "Figuratively! Never give it back in your ~heart~!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "There are two animators by the quiches who still have their arms up. I have until they get suspicious.", ANIMATION_SURPRISED);
  co_await evt(co, "Across the roof, Bianca is leaving hand in hand with Keegan, by the route with the most photographers.", "");
  co_await dlgA(co, B, "Dating? Us? Oh, you're all so wicked! I couldn't possibly comment. Ask me again by the elevator.", ANIMATION_HAPPY);
  co_await evt(co, "That does it. You turn to Chris, set your jaw and tuck the index card back into his pocket.", "");
  co_await dlg(co, U, "Hang on to that. You're going to need it.");
  co_await dlg(co, U, "We'll find you another part, and another one after that, until they can't afford not to watch.");
  co_await dlgA(co, U, "You'll get your own Laurelle, and they'll call you an actor, and they'll have to mean it.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "We'll do it together. I want to hear that speech, and I want to hear it from row two.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "That speech is mostly you, you know. You and the mule. Thanks for believing in me, {YOU}.", ANIMATION_HAPPY);

  // The last use of the stored terms, and the end of the checklist from inter_preview. Friends
  // skip it and go from Chris's thanks to the closing narration, so nothing after this block may
  // mention the kiss or the sunrise.
  if (goingAsDate()) {
    co_await evt(co, "He sets his trophy on the railing, gathers you in, pins and all, and kisses you until the heaters seem unnecessary.", "");
    co_await dlgA(co, U, "That was a lovely goodnight kiss. But I believe my checklist said ~more~ than.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "It's right here on my hand. So I was thinking, we could go back to my place. It's got a real good sunrise.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Check.", ANIMATION_HAPPY);
  }

  // Kept outside the branch so that both versions share one ending. It asks about the award and
  // the card, which each player has seen, and not about the romance.
  co_await evt(co, "Will Chris Winters ever be an award-winning actor, and get to read that card to the world?", "");
  co_await evt(co, "Keep playing to find your next adventure!", "");
}

}  // namespace

// The one function here outside the unnamed namespace, and so the way in for the rest of the
// program. The scenes have internal linkage and are reached through the list passed on here, so a
// new one must be added to it. The two interviews and insultBianca are absent on purpose: the
// fourth outro awaits them directly. Only the third and fifth quests have an intro to register.
void load() {
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_premium_0007_awards_1),
      QAN_SCENE(outro_premium_0007_awards_2),
      QAN_SCENE(intro_premium_0007_awards_3),
      QAN_SCENE(outro_premium_0007_awards_3),
      QAN_SCENE(outro_premium_0007_awards_4),
      QAN_SCENE(intro_premium_0007_awards_5),
      QAN_SCENE(outro_premium_0007_awards_5),
      QAN_SCENE(outro_premium_0007_awards_6),
  });
  runOpt();
}

}  // namespace scenes::premium_0007_awards
