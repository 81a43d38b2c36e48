// Chapter 14. With the final hearing a week off, the player films the run-up to the wedding while BRIAN angles for a fight.
// CHANCE invites the whole city, and the couple oblige.

#include "scenes/common.h"

namespace scenes::prim_0014_love {
namespace {

using namespace qan;

// Sets up the hearing, the project and the partner that the rest of the chapter leans on. Each
// call is awaited in turn, so one line finishes before the next begins; without its co_await a
// line would no longer hold up the scene. The coroutine keeps co by reference, which means the
// Context has to outlive the Task.
Task outro_prim_0014_love_1(Context& co) {
  co_await evt(co, "The day after Timberlight, you drag your suitcase through the gates of Velmora U.", "");
  co_await dlgA(co, A, "Home! I'm going to take off five sweaters and find out what I've been wearing.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "{YOU}, you got fan mail! It was taped to your door, and it's bright red!", ANIMATION_CHEER);
  co_await dlg(co, U, "Nothing good comes in bright red, Lisa. Who's it from?");
  co_await dlgA(co, "LISA", "The Disciplinary Committee wants to see you 'at once.' Aw. They sound obsessed.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Oh, no. Give me the suitcase. Run.", ANIMATION_SURPRISED);
  co_await evt(co, "Professor Hunt is alone in the boardroom, watching the clock as though it had talked in class.", "");
  co_await dlg(co, "THOMAS", "'At once' was fifty minutes ago. Your final hearing has been set for next week.");
  co_await dlg(co, U, "And you'll be running it?");
  co_await dlg(co, "THOMAS", "You will come to wish so. Professor Singh is returning from sabbatical to take the chair.");
  co_await dlg(co, U, "Stricter than you? I didn't know this campus had room for two.");
  co_await dlg(co, "THOMAS", "She is the harshest professor on this campus. I say so with some bitterness, as I have tried.");
  // Sets the count the whole chapter runs on. Projects: two finished plus the special, 2 + 1 = 3.
  // Endorsements: Lisa plus bride and groom, 1 + 2 = 3. Ethan does the same sum in the hall, and
  // Zoe and Chance give their word in the next scene, so a change to either number has to be
  // carried through all of those lines.
  co_await dlgA(co, "THOMAS", "She will expect three finished projects, and three major figures of the industry to endorse you.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I have two projects and Lisa. But I'm about to do a celebrity wedding special!", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "Reality television. You are drowning, and you have reached for an anvil.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "It will count. I have searched the bylaws for a reason why it should not. Go away.", ANIMATION_ANGRY);

  // Completion comes once the terms of the hearing are known, halfway through the scene. Since it
  // is awaited, the hallway talk waits for it. That second half brings in Brian and the arrival at
  // three, which is where the next scene opens.
  co_await showQuestComplete(co);

  co_await evt(co, "Ethan is waiting in the hall, already counting on his fingers.", "");
  co_await dlgA(co, E, "Relax. The special is project three. Lisa, bride, groom: three witnesses. It's practically a gift set.", ANIMATION_HAPPY);
  // Fixes the calendar: engaged on Sunday, married on Saturday. The bachelor party, held the night
  // before, therefore falls on Friday, and "tomorrow" in the alley means the wedding day. Moving
  // either day here puts those later lines out of step.
  co_await dlg(co, U, "As long as two people who got engaged on Sunday stay that way until Saturday.");
  co_await dlg(co, E, "I've had milk last longer. Now, the network's sent a producer, and I want you to remember that you're on probation.");
  co_await evt(co, "A golf ball rolls down the corridor and taps against your shoe.", "");
  co_await dlgA(co, BR, "Don't move, kid, I'm playing that where it lies.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "~Brian~? No. Anybody else. I'll take a bag of bees.", ANIMATION_ANGRY);
  co_await dlg(co, BR, "Long Iron has the contract. No me, no special. No special, and I hear you're off the course for good.");
  co_await dlgA(co, U, "You don't go near Addison. You don't talk to her. You don't stand where she can see you.", ANIMATION_ANGRY);
  co_await dlg(co, BR, "Is she getting married on my show? Then she's scenery.");
  co_await dlgA(co, E, "One week, {YOU}. Then we burn these clothes.", ANIMATION_SAD);
  co_await dlg(co, BR, "The lovebirds get here at three, and this campus looks like a place where people read. Spruce it up.");
  co_await dlg(co, U, "I'll plant something. With thorns.");
}

// Brings Brian's scheme and the couple together, then lets the player side with one or the other.
// The scene splits for a few lines and rejoins. The choice lives in a local variable and is not
// stored, so nothing later can tell which way it went.
Task outro_prim_0014_love_2(Context& co) {
  co_await evt(co, "By three, the quad is in bloom and full of cameras. Brian draws you behind a shrub.", "");
  // The golf swing agreed on here is the cue for a running signal. Brian gives it just before the
  // menu, reacts to the result in both outcomes, and uses it again at brunch. Without this line
  // those silent gestures would have no meaning.
  co_await dlg(co, BR, "Happy couples are a nap with commercials. When I do a little golf swing, you start a fight.");
  co_await dlgA(co, U, "You want me to break up the wedding I'm planning?", ANIMATION_SURPRISED);
  co_await dlg(co, BR, "Just dent it.");
  co_await evt(co, "A gold limousine pulls up with Chance standing in the sunroof. Zoe arrives behind it, on foot, not winded.", "");
  co_await dlgA(co, "CHANCE", "VELMORA! Who's ready for some MATRIMONY? Here, {YOU}, half up front. Sorry it's folded.", ANIMATION_CHEER);
  co_await dlgA(co, U, "Ethan, there's a comma in this. There's a whole lot of number on both sides of it.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Let go. Gently. This goes straight in the bank, for the next movie.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I only got to hold it for four seconds.", ANIMATION_SAD);
  co_await dlg(co, E, "All right, here's a thousand. Don't set fire to it.");
  co_await dlgA(co, U, "A thousand times what I made on my last picture!", ANIMATION_HAPPY, REWARD_COINS, 1000);
  co_await dlg(co, "ZOE", "Cufflinks says you have a hearing. You get us married, we show up and talk. My word on it.");
  co_await dlgA(co, "CHANCE", "Mine too! I'll vouch so hard they'll retire your number!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Thank you. Really. So, what kind of wedding are we picturing?", ANIMATION_HAPPY);
  co_await evt(co, "They both answer at once. Hers is over first.", "");
  co_await dlg(co, "ZOE", "City hall. In, out. Sandwich after.");
  co_await dlgA(co, "CHANCE", "...and then the ~second~ blimp drops the doves! Biggest wedding of all time!", ANIMATION_CHEER);
  co_await dlgA(co, "ZOE", "No blimps.", ANIMATION_ANGRY);
  co_await dlgA(co, "CHANCE", "City hall? Baby, that's where I pay my parking tickets!", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "So you know the way.", ANIMATION_ANGRY);
  co_await dlgA(co, "CHANCE", "It seats twelve! I have more than twelve ~barbers~!", ANIMATION_ANGRY);
  co_await evt(co, "Behind the cameras, Brian plants his feet, waggles his hips and swings an invisible club.", "");
  co_await dlg(co, BR, "Psst. Kid. Fore.");

  // The result is the position of the chosen option, counted from 0 across the bar-separated text:
  // calming them gives 0, drama gives 1. Reordering the options without changing the test below
  // would swap the outcomes, and a bar inside an option's wording would read as one more option.
  const int tack = co_await showTextMenu(co, "The cameras are rolling.", "Calm them down.|Go for maximum drama.");
  if (tack == 0) {
    co_await dlg(co, U, "Forget the wedding for a second. How did you two meet?");
    co_await dlgA(co, "CHANCE", "I dove into the front row for a loose ball. Everybody scattered. She ~caught~ me.", ANIMATION_LOVE);
    co_await dlgA(co, "ZOE", "Two hundred thirty pounds. Said 'thank you, ma'am.' Didn't feel like putting him down.", ANIMATION_LOVE);
    co_await evt(co, "Their hands find each other. Brian glares at you and snaps the invisible club over his knee.", "");
  } else {
    // The player's question starts the quarrel, but the branch can't end on an insult. Zoe's
    // admission that she cares about the groom and not the wedding brings the temperature down far
    // enough for her to give in on the shared line that follows.
    co_await dlgA(co, U, "While we're at it, is there anything else about each other that you can't stand?", ANIMATION_HAPPY);
    co_await dlgA(co, "ZOE", "He announces himself. Entering the kitchen. Height and college.", ANIMATION_ANGRY);
    co_await dlgA(co, "CHANCE", "She sleeps with one eye open! And it ~follows~ me!", ANIMATION_ANGRY);
    co_await evt(co, "Brian shades his eyes, watches the invisible ball sail down the fairway, and winks at you.", "");
    co_await dlgA(co, "ZOE", "You signed my birthday card 'Keep ballin'.'", ANIMATION_ANGRY);
    co_await dlgA(co, "CHANCE", "At least I get excited! Do you even care about this wedding?", ANIMATION_ANGRY);
    co_await dlgA(co, "ZOE", "No. I care about the guy at the end of it. That's the whole list.", ANIMATION_SAD);
  }

  co_await dlg(co, "ZOE", "Fine. Do it your way. Big as you want. I'll be there.");
  co_await dlgA(co, "CHANCE", "For real? Both blimps?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "Don't tell me. I do better with an ambush.", ANIMATION_HAPPY);

  // The quest is done when the couple agree on the size of the wedding. What comes after is
  // groundwork for the next one: the Thursday appointment, and Brian's demand for a softer bride,
  // which is why wardrobe and makeup help is at the boutique.
  co_await showQuestComplete(co);

  co_await dlgA(co, "CHANCE", "You won't have to lift a finger! I got the cake, the lasers, the little forks. It's all me.", ANIMATION_CHEER);
  co_await dlg(co, "ZOE", "Good. I'll be at the gym.");
  co_await dlg(co, "CHANCE", "Right after your two o'clock on Thursday. At Blush and Bustle.");
  co_await dlg(co, "ZOE", "That a law firm?");
  co_await dlg(co, U, "It's a bridal boutique. You have to pick a dress.");
  co_await dlgA(co, "ZOE", "I own a white tank top.", ANIMATION_ANGRY);
  co_await dlgA(co, "CHANCE", "I'd do it for you, baby, but it's bad luck. And I'd want one.", ANIMATION_HAPPY);
  co_await evt(co, "He carries on planning all the way back to the limousine. Zoe jogs off after it.", "");
  co_await dlg(co, BR, "Viewers want a blushing bride. That one looks like she's come to repossess the groom.");
  co_await dlg(co, U, "She looks like Zoe. It's made her pretty famous.");
  co_await dlg(co, BR, "I want soft. I want dewy. I want her looking bridal by the first commercial.");
  co_await dlg(co, U, "I'll call the best wardrobe and makeup people I know.");
  co_await dlg(co, BR, "Have them sign a waiver.");
}

// Ends with the player going off to pick dresses, and the matching outro opens with the player
// coming back under a heap of them. The two halves meet at that point and should be edited
// together. Narration names the helpers through placeholders, so the wording can't count on a
// particular name.
Task intro_prim_0014_love_3(Context& co) {
  co_await evt(co, "Cameras roll at Blush and Bustle. {QUEST_CHAR_3_NAME} has a brush, {QUEST_CHAR_2_NAME} has a tape measure, and Zoe has her back to the wall.", "");
  co_await dlg(co, Q3, "Just a little mascara. Close your eyes for me?");
  co_await dlgA(co, "ZOE", "No.", ANIMATION_ANGRY);
  // The hurt thumb and the unfinished mascara are both called back when Zoe steps out in the silk:
  // "worth the thumb" and "only got to do one eye". Cutting either mishap here leaves its later
  // line hanging.
  co_await dlg(co, Q2, "I'm only going to slip this tape around your neck, and-- ow. Ow. That's my thumb.");
  co_await dlgA(co, "ZOE", "Reflex. Don't come from behind.", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "Approaching from the front! Could you stop flexing? I keep getting different numbers.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "This is relaxed. What's that thing? Looks like it's for getting confessions.", ANIMATION_ANGRY);
  co_await dlgA(co, Q3, "It curls your eyelashes. I'm putting it down, see? I'm kicking it over to you.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "You're all doing great. I'm going to go pick out some dresses.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Stay where you can hear us.", ANIMATION_SAD);
}

// Everybody gets the same reveal of the silk gown, then one of three middles chosen by character
// type, then the same completion and shower plans. Each middle has to start with Zoe already in
// the silk and end with the dress settled, because the shared lines on either side assume both.
Task outro_prim_0014_love_3(Context& co) {
  co_await evt(co, "You come back under a heap of ruffles and hold up the gowns one at a time.", "");
  co_await dlgA(co, "ZOE", "No. Flammable. No. That one's got a ten-foot handle for the other guy to grab.", ANIMATION_ANGRY);
  co_await dlg(co, U, "That's the train. All I have left is this plain silk one. I think it came in by accident.");
  co_await evt(co, "Zoe tugs the seams, grunts, and takes it behind the curtain. You hear a zipper, then a practice kick.", "");
  co_await evt(co, "She steps out. The silk falls from her shoulders like poured milk, and even the cameraman looks up from his camera.", "");
  co_await dlgA(co, Q2, "Oh. It was worth the thumb.", ANIMATION_LOVE);
  co_await dlgA(co, Q3, "And I only got to do one eye!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Zoe, I don't want to alarm you, but you look like a bride.", ANIMATION_HAPPY);
  co_await dlg(co, "ZOE", "Huh. Good camouflage.");

  // The branch depends on who the player is, not on a menu, so the other middles are not offered.
  // The tests run from the top and one branch is taken; a type with no test of its own gets the
  // last one and still sees a full scene. The helper's remark about having "a movie star" holds
  // only inside this branch.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlg(co, "ZOE", "It fits. It's white. Ring it up.");
    co_await dlgA(co, U, "That's it? We have a twelve-minute segment to fill, and you just bought it like a tire.", ANIMATION_SURPRISED);
    co_await dlg(co, Q3, "On these shows there's always a journey. Somebody has to gasp.");
    co_await dlg(co, Q2, "Try on two more, Zoe. You just stand there. We've got a movie star to have the feelings.");
    co_await dlg(co, "ZOE", "A stunt double. For emotions. Why's nobody offered me that before?");
    co_await evt(co, "She comes out in a gown made of half a mile of tulle. Only her head shows, like a cherry.", "");
    co_await dlg(co, "ZOE", "Can't find my arms. Go.");
    co_await dlgA(co, U, "No! Take it away! Where is the girl I've known since ~last week~?", ANIMATION_ANGRY);
    co_await dlgA(co, Q3, "Good. Now go sadder. We need a low point before the commercial.", ANIMATION_HAPPY);
    co_await evt(co, "The next one has a bow on the back that has to be steered through the curtain separately.", "");
    co_await dlgA(co, U, "It's hopeless. Call off the blimps. Perhaps some of us were never meant to be hemmed.", ANIMATION_SAD);
    co_await dlgA(co, Q2, "Wait! What about... that plain one? The one we all foolishly overlooked?", ANIMATION_SURPRISED);
    co_await evt(co, "Zoe trudges out in the silk again. You rise, trembling, and let a glass of water slip from your fingers.", "");
    co_await dlgA(co, U, "It was here all along. Zoe... that's ~the one~!", ANIMATION_LOVE);
    co_await dlg(co, "ZOE", "I said that twenty minutes ago.");
    co_await evt(co, "You swoon across a tufted ottoman. The cameraman lowers his camera and gives you a damp thumbs-up.", "");
    co_await dlgA(co, Q3, "They've got it! That's the whole segment!", ANIMATION_CHEER);
    co_await dlg(co, "ZOE", "Nice fall, {YOU}. Protect your head next time.");
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlgA(co, "ZOE", "Keep reaching for the pockets, though. Where's a bride put her stuff?", ANIMATION_SAD);
    co_await dlgA(co, U, "I can hide two in the side seams. Custom, elbow deep, and the silk won't even ripple.", ANIMATION_HAPPY);
    co_await dlgA(co, "ZOE", "Ten years of red carpets. Carried my keys in my teeth. Nobody said a word.", ANIMATION_SURPRISED);
    co_await dlgA(co, "ZOE", "I'll take it. Reinforce the left one.", ANIMATION_HAPPY);
  } else {
    // The fallback uses no skill tied to a character type, only the player's directing, so it
    // suits whoever reaches it. Zoe won't cry over fabric, so the tear has to come from an
    // imagined sacrifice by Chance. That also shows what she wants from him, a deed done with no
    // cameras, ahead of the brunch quarrel.
    co_await dlg(co, "ZOE", "We done? Why's the camera getting closer?");
    co_await dlg(co, U, "This is where the bride usually cries.");
    co_await dlgA(co, "ZOE", "Didn't cry when I set my own leg. Not starting for fabric.", ANIMATION_ANGRY);
    co_await dlg(co, Q3, "I could poke her with the mascara. No. No, I couldn't.");
    co_await dlg(co, U, "Let me direct. Zoe, look in the mirror and picture this. A burning arena. One rope ladder. Room for one.");
    co_await dlgA(co, U, "Chance puts your hands on it. He stays to hold the bottom steady. And he doesn't tell ~anyone~.", ANIMATION_SAD);
    co_await dlgA(co, "ZOE", "No cameras? He'd hate that. The big dumb... He'd do it, too.", ANIMATION_SAD);
    co_await evt(co, "Her chin tightens. There's one short sniff, like a nail being pulled from a board.", "");
    co_await dlgA(co, Q2, "Was that it? Did we get it?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Cut. We'll drop my voice, add a piano and splice in a shot of the neckline.", ANIMATION_HAPPY);
    co_await dlg(co, "ZOE", "Dirty move. Respect.");
  }

  // All three middles meet here, so completion is the same whichever one played. The player's next
  // line, "That's the dress done", also serves as the close of the fallback, where nobody says
  // aloud that the gown is bought.
  co_await showQuestComplete(co);

  co_await dlg(co, U, "That's the dress done. Next on the schedule is your bridal shower.");
  co_await dlg(co, "ZOE", "Had one this morning.");
  co_await dlg(co, Q2, "It's a party. People give you towels. Which I admit is confusing.");
  co_await dlg(co, "ZOE", "Oh. Desiree's thing. Maid of honor. It's at her place.");
  co_await dlgA(co, U, "Desiree ~Stone~? Bianca's sister? Anders's ~favorite~?", ANIMATION_SURPRISED);
  co_await dlg(co, "ZOE", "Threw her off a train in ~Maximum Recoil 2~. She sent a thank-you note. Only woman friend I've got.");
  co_await dlg(co, U, "So who else is coming?");
  co_await dlg(co, "ZOE", "I just gave you the list.");
  co_await dlgA(co, Q2, "Two people? On television, that's an interrogation.", ANIMATION_SAD);
  // The number of guests matters beyond the tea. Three guests give the "three a side" of the
  // paintball game, facing Zoe, Desiree and the player. A fourth opponent therefore has to be
  // explained, and Addison is: she comes in as the spare.
  co_await dlg(co, U, "I'll bring three guests. Somebody kind, to say nice things about the towels.");
  co_await dlg(co, U, "Somebody gorgeous, for the wide shots. And somebody who's survived reality TV before.");
  co_await dlg(co, "ZOE", "Do I have to know them?");
  // The false claim that they have been close for years is picked up on the lawn, when Addison
  // hits Desiree and begs Zoe to remember what the captions say.
  co_await dlgA(co, U, "According to the captions, you'll have been close for years.", ANIMATION_HAPPY);
}

// Stops at the door, which the matching outro opens. The suspicion built up here is what Desiree's
// welcome then undoes. The slippers carry the change: a trap in this scene, a request in the next,
// and what the player is wearing during the charge across the lawn.
Task intro_prim_0014_love_4(Context& co) {
  co_await evt(co, "You lead your guests and camera crew up to Desiree's mansion. It's wearing ten thousand peonies and an arch of pink balloons.", "");
  co_await dlgA(co, Q1, "Even the mailbox has a little veil. Am I underdressed for the mailbox?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "She ironed the ribbons. You can tell! Somebody loved every one of these ribbons!", ANIMATION_LOVE);
  co_await dlgA(co, Q2, "And there's a basket of slippers by the door, in case our feet get tired.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That's how they get you. Soft slippers, so nobody can run. Oh, she's good.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "A Stone lives here. Stay together, keep your shoes on, and don't sign the guest book.", ANIMATION_ANGRY);
}

// Plays in two halves. The tea party is lovely and wrong for Zoe; after the completion, the
// friends work out a party that suits her. The hosts' kindness has to be established first, or the
// failure would read as the ambush the player was expecting.
Task outro_prim_0014_love_4(Context& co) {
  co_await evt(co, "The door opens on someone with Bianca's face, being used in a completely different way.", "");
  co_await dlgA(co, "DESIREE", "You're {YOU}! Oh, come in, I'm so sorry about the steps. There are so many of them.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You should know that your sister and I don't get along. Or your father and I.");
  co_await dlgA(co, "DESIREE", "I know, and I'm sorry. I'd send a card every time they did something, but you'd never find your floor.", ANIMATION_SAD);
  co_await dlgA(co, "DESIREE", "I saw your film three times. I've never seen Bianca so proud. Nobody in this house is your enemy.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Oh. I had a whole stance prepared. Could I have some slippers?", ANIMATION_SURPRISED);
  co_await evt(co, "She leads you to the garden, where a table is laid with silver urns, thirty kinds of tea and a tower of tiny cakes.", "");
  co_await dlgA(co, Q1, "This sandwich has its own doily. I'm never going home.", ANIMATION_LOVE);
  // The lettered sugar cubes mark how the party is going. They are admired here, taken back out of
  // the bowl when Desiree loses heart, and one is asked for as a keepsake at the end of the next
  // outro. The three mentions need to stay in step.
  co_await dlgA(co, A, "The sugar cubes have tiny Z's and C's on them! Did you ~pipe~ these?", ANIMATION_LOVE);
  co_await dlgA(co, "DESIREE", "Only the first four hundred. Zoe? You haven't said anything. Is it all right?", ANIMATION_HAPPY);
  co_await dlg(co, "ZOE", "Finger's stuck in the cup.");
  co_await dlg(co, "DESIREE", "But do you like it? You can be honest.");
  co_await dlgA(co, U, "You don't ~have~ to be.", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "It's pretty, Dez. It's a great party for somebody.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "I'm scared to move. Everything here breaks. It's not me.", ANIMATION_SAD);

  // Completion falls at the low point, right after Zoe says she is scared to move. The shower has
  // been held but not rescued, and the repair that follows is what gives the paintball quest its
  // reason.
  co_await showQuestComplete(co);

  co_await dlgA(co, "DESIREE", "Of course it isn't. I'm your best friend, and I got you ~doilies~. I'm so sorry.", ANIMATION_SAD);
  co_await evt(co, "She starts taking the sugar cubes back out of the bowl, one at a time, with the tongs.", "");
  co_await dlgA(co, "ZOE", "Dez. Don't. Ah, I broke her too.", ANIMATION_SAD);
  co_await dlg(co, Q2, "{YOU}, we're losing them at home. Screaming is gold, but quiet sadness is when people go fold laundry.");
  co_await dlg(co, A, "We can fix it! Zoe, what do you do for fun? When you're all cozy with your friends?");
  co_await dlg(co, "ZOE", "Hunt them.");
  co_await dlgA(co, A, "Okay! And is there a version of that where we all go home after?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "Paintball. Good lawn for it. Those urns are real cover.", ANIMATION_HAPPY);
  co_await dlgA(co, "DESIREE", "Would that make you happy? Then I'll send for guns! Should they match the napkins?", ANIMATION_CHEER);
  co_await evt(co, "She murmurs to a butler, who asks only what caliber.", "");
  co_await dlg(co, Q2, "Better. But it has to look like a wedding show, or we're just filming a skirmish.");
  co_await dlg(co, U, "Desiree, what's on that rack in the hall?");
  co_await dlg(co, "DESIREE", "The bridesmaid dresses we didn't choose. They're mostly sleeve.");
  // Putting the guests in bridesmaid dresses answers the worry that the game won't look like a
  // wedding show. It also feeds the next two scenes: the blocked view, the loud rustle, the hoop
  // that won't crouch, the rosebush with puffed sleeves and Addison's match with the tablecloth.
  co_await dlgA(co, U, "Perfect. Every guest plays in one. No exceptions.", ANIMATION_CHEER);
  co_await dlgA(co, A, "We get to ~shoot~ seafoam taffeta? I've had this dream!", ANIMATION_HAPPY);
}

// Lays down the rules by which the following outro can be checked. Zoe, Desiree and the player
// face the three guests, who may add a spare. One hit puts a player out, and a side wins by being
// the last with somebody clean.
Task intro_prim_0014_love_5(Context& co) {
  co_await evt(co, "The butler passes out paintball guns from a silver tray. Your guests rustle up to take them.", "");
  co_await dlgA(co, Q1, "I can't see past my own shoulders. Is anybody to my left?", ANIMATION_SAD);
  co_await dlgA(co, Q2, "How am I supposed to hide? I can be heard from the street when I breathe.", ANIMATION_ANGRY);
  co_await dlgA(co, Q3, "Mine has a hoop. I tried to crouch, and the dress stayed up.", ANIMATION_SAD);
  co_await dlg(co, "ZOE", "Rules. Three a side. Get hit, you're out. Last side with somebody clean wins.");
  co_await dlgA(co, "ZOE", "I take Dez and {YOU}. You three get a ten-second start. Bring a spare if you want. Won't help.", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "She's smiling. I didn't know it went that wide.", ANIMATION_SURPRISED);
  co_await evt(co, "The butler rings the tea bell and walks briskly indoors.", "");
}

// Scripted hits even the sides before the player chooses anything. The guests start with 3 + 1
// spare and lose two, one guest and Addison, leaving 2. Zoe's side starts with 3 and loses
// Desiree, leaving 2. Each outcome of the menus below begins from that two against two and ends in
// a win for Zoe's side, so a wrong answer changes the jokes and not the result.
Task outro_prim_0014_love_5(Context& co) {
  co_await evt(co, "You crawl through the peonies on your elbows. Ahead of you, Zoe raises a fist.", "");
  co_await dlg(co, U, "I don't see anybody.");
  co_await dlg(co, "ZOE", "That rosebush has puffed sleeves.");
  co_await evt(co, "She fires once, without turning her head. The rosebush yelps.", "");
  co_await dlgA(co, Q1, "I'm out! Hooray! Can somebody unzip me?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "One. This is a good shower.", ANIMATION_HAPPY);
  co_await evt(co, "Behind her, the tablecloth stands up.", "");
  co_await dlgA(co, A, "Surprise! I'm the spare, and my dress matched the linens!", ANIMATION_CHEER);
  co_await dlgA(co, "DESIREE", "Zoe! Excuse me! Sorry!", ANIMATION_SURPRISED);
  co_await evt(co, "Desiree flings herself across the line of fire. A burst of orange blooms over her heart.", "");
  co_await dlgA(co, "ZOE", "Dez! No! That one was mine!", ANIMATION_SURPRISED);
  co_await dlgA(co, "DESIREE", "It's what a maid of honor is for. The scones... come out... at four.", ANIMATION_SAD);
  co_await dlgA(co, A, "I shot the nice one. Oh, no. Zoe, let's remember that the captions say we're close.", ANIMATION_SAD);
  co_await evt(co, "Zoe lowers Desiree to the grass, closes her eyes for her, and shoots Addison three times in the sash.", "");
  co_await dlgA(co, A, "Ow! Okay! Actually, the purple helps.", ANIMATION_SURPRISED);
  co_await evt(co, "Paint whips past your ear. You and Zoe dive behind the big tea urn, which rings like a gong.", "");
  co_await dlgA(co, U, "That's {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME}! Where are they?", ANIMATION_SURPRISED);
  co_await dlg(co, "ZOE", "Balloon arch. Dug in. Need you to flank.");
  co_await dlg(co, U, "I was really hired in more of a planning role.");
  // Gives the answers to both menus below: the barrel roll first, the left target second. The
  // options are worded to match, so a change to the order Zoe gives has to be made in the menus
  // and their tests as well.
  co_await dlgA(co, "ZOE", "Listen once. Run over there. Do a ~barrel roll~. Shoot the one on the ~left~.", ANIMATION_ANGRY);
  co_await dlg(co, U, "And if I get mixed up?");
  co_await dlg(co, "ZOE", "I'll say something nice at the wedding. Go.");
  co_await dlgA(co, U, "FOR DESIREE!", ANIMATION_ANGRY);
  co_await evt(co, "You charge across the lawn in your slippers. Two muzzles poke out between the balloons.", "");

  // Jump is 0, barrel roll 1 and cartwheel 2, and only 1 follows Zoe's order. Picking the
  // cartwheel, for example, returns 2, fails the test and lands in the else branch along with the
  // jump and with no answer in time.
  const int move = co_await showTextMenu(co, "Make your move!", "Jump!|Barrel roll!|Cartwheel!", true, 3);
  if (move == 1) {
    co_await evt(co, "You roll under the volley and come up on one knee, with {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} both in your sights.", "");

    // Nested inside the successful roll, because a player who got the move wrong has already been
    // hit and has nothing left to aim. Left is 0, and in both outcomes left means
    // {QUEST_CHAR_2_NAME}: hit at once in the first, overlooked in the second.
    const int target = co_await showTextMenu(co, "Which one?", "The one on the left!|The one on the right!", true, 3);
    if (target == 0) {
      // The clean finish. The player takes the left target and Zoe the right in the same moment,
      // so the opponents go from 2 to 0 and neither shooter is lost.
      co_await evt(co, "Two shots sound as one. Yours splatters {QUEST_CHAR_2_NAME}, and Zoe's, from across the lawn, gets {QUEST_CHAR_3_NAME}.", "");
      co_await dlgA(co, "ZOE", "That's game. We win.", ANIMATION_CHEER);
      co_await dlgA(co, "ZOE", "Clean roll, clean shot. I've worked with commandos who listened worse.", ANIMATION_HAPPY);
      co_await dlgA(co, U, "I'd like to stay down here on one knee for a while. It's a pose. Nothing popped.", ANIMATION_HAPPY);
    } else {
      // Both shots go to the same target, so the opponents drop only from 2 to 1 and
      // {QUEST_CHAR_2_NAME} is still clean. The game can't end yet under Zoe's rules. The one left
      // over hits the player, bringing Zoe's side down to 1, and Zoe then takes the last opponent
      // from behind.
      co_await evt(co, "You fire to the right. So does Zoe. {QUEST_CHAR_3_NAME} is hit twice and rolls away down the lawn on the hoop.", "");
      co_await dlgA(co, Q2, "Did nobody have me? That's a little hurtful.", ANIMATION_SURPRISED);
      co_await dlgA(co, U, "Would you believe I was sparing you?", ANIMATION_SAD);
      co_await evt(co, "A paintball bursts on your breastbone.", "");
      co_await dlgA(co, Q2, "I would not! One on one, Zoe! Come out and face the taffeta!", ANIMATION_CHEER);
      co_await dlg(co, "ZOE", "Been behind you since 'hurtful.'");
      co_await evt(co, "When the noise stops, {QUEST_CHAR_2_NAME} is purple from collar to hem.", "");
      co_await dlgA(co, "ZOE", "We win. {YOU}, left is the one that isn't right.", ANIMATION_HAPPY);
      co_await dlgA(co, U, "I'd just rolled over. They switched places.", ANIMATION_SAD);
      co_await dlg(co, "ZOE", "Kept the enemy talking. Useful distraction.");
    }
  } else {
    // Any other move, or none in time.
    co_await evt(co, "Whatever your legs were planning, they get as far as the first half. Both guns hit you at once.", "");
    // The player is out straight away, leaving Zoe alone against two. The guests cheer too early,
    // since a side wins only when the other has nobody clean, and "Weren't there three of them?"
    // is the reminder that Zoe hasn't been hit. She then takes both from the arch, ending the game
    // as in the other branches.
    co_await dlgA(co, U, "Ow! It's ~cold~! Why did nobody say it was cold?", ANIMATION_SURPRISED);
    co_await dlgA(co, Q2, "We got one! We won! Bridesmaids forever!", ANIMATION_CHEER);
    co_await dlgA(co, Q3, "I've never won anything in a hoop before! Hang on. Weren't there three of them?", ANIMATION_CHEER);
    co_await dlg(co, "ZOE", "Up here.");
    co_await evt(co, "She drops from the top of the arch with two guns blazing. {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} vanish in a purple mist.", "");
    co_await dlgA(co, Q2, "How was she standing on ~balloons~?", ANIMATION_SAD);
    co_await dlgA(co, "ZOE", "Game. {YOU}, that wasn't a barrel roll.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "There was a barrel in my heart.", ANIMATION_SAD);
    co_await dlg(co, "ZOE", "Nobody could look away. Best decoy I ever had.");
  }

  // The outcomes rejoin here with different people hit, the player among them or not, and "the
  // living and the dead" fits any mix. The hour keeps Desiree's dying promise that the scones come
  // out at four.
  co_await evt(co, "At four, the living and the dead sit down together, dripping, and the scones come out.", "");
  co_await dlgA(co, "ZOE", "Tea's good, after a war. Dez, you took a round for me. Best shower I ever had. Thank you.", ANIMATION_HAPPY);
  co_await dlgA(co, "DESIREE", "Really? Oh, I'm so glad. I'm sorry I died so early.", ANIMATION_HAPPY);
  co_await dlg(co, "ZOE", "Pass me one of the little sugars. With the letters. Keeping it.");

  // Reached from each ending of the game, so the quest completes however the player moved or
  // aimed. The scene then leaves the mansion for campus, where Brian's "tomorrow night" leads into
  // the party at Dissolve.
  co_await showQuestComplete(co);

  co_await evt(co, "Back on campus, Brian watches Desiree get shot over and over, in slow motion.", "");
  co_await dlgA(co, BR, "A Laurelle winner, gunned down in a flower bed. Kid, it's a hole in one.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It was actually a very sweet afternoon.");
  co_await dlg(co, BR, "We can cut that out. Now, the back nine: Chance's bachelor party, tomorrow night at Dissolve.");
  co_await dlgA(co, U, "The last time I went there, I ended up on probation.", ANIMATION_SAD);
  co_await dlgA(co, BR, "That's the kind of experience I'm paying for. Bring a crew, and keep them rolling.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's the night before his wedding. He'll probably want to take it easy.");
  co_await dlg(co, BR, "He asked me if the ceiling comes off.");
}

// Has two set pieces with the completion between them: the thrown money, where the player can earn
// coins, and the broken mirror, which gets everybody thrown out. The last stretch puts the
// basketball, the recycling bin and the far-off limousine into the alley, and inter_run uses all
// three without introducing them again.
Task outro_prim_0014_love_6(Context& co) {
  co_await evt(co, "The line outside Dissolve wraps around the block. You, your crew and the entire Headliners roster walk past all of it.", "");
  co_await dlg(co, D, "The Dellaway party. Follow me to the VIP section. Gentlemen, mind your heads on everything.");
  co_await evt(co, "Diego parts the dance floor like a slow boat, and drops back to walk beside you.", "");
  co_await dlg(co, D, "I have rewritten my SCREENPLAY. In this draft of ~Bite Court~, the shark falls in love with a juror.");
  co_await dlg(co, U, "The defendant and a juror? Isn't that grounds for a mistrial?");
  co_await dlgA(co, D, "They go swimming. The trial continues with an alternate.", ANIMATION_SAD);
  co_await evt(co, "The VIP section is a balcony over the dance floor, facing a vast antique mirror behind the bar.", "");
  co_await dlgA(co, "CHANCE", "DISSOLVE! It's my last night as a free agent! Waiter, how much champagne you got?", ANIMATION_CHEER);
  co_await dlg(co, D, "Five hundred bottles, sir.");
  co_await dlgA(co, "CHANCE", "Sounds good. And whatever my friends want.", ANIMATION_HAPPY);
  co_await evt(co, "It arrives by hand truck. Chance shakes up a bottle in each fist and hoses down the room.", "");
  // The single spilled glass is the incident behind the probation recalled at the end of the
  // previous scene. It is set against a room hosed down with champagne, so the complaint needs to
  // come right after the bottles.
  co_await dlgA(co, U, "I spilled ~one glass~ in here and had to go before a board!", ANIMATION_SURPRISED);
  co_await evt(co, "The soaked crowd roars his name. He shuts his eyes and basks like a lizard, until it starts to fade.", "");
  co_await dlgA(co, "CHANCE", "They're stopping. Why are they stopping? Somebody hand me my gym bag.", ANIMATION_SAD);
  co_await evt(co, "He unzips it. Inside are one sock and a great many bricks of cash.", "");
  co_await dlgA(co, U, "Chance, is that your ~money~? Shouldn't it be in something with a lock?", ANIMATION_SURPRISED);
  co_await dlgA(co, "CHANCE", "This is just my throwing money! WHO LOVES ME?", ANIMATION_CHEER);
  co_await evt(co, "He flings it out by the armful. The air conditioning catches a flurry and blows it right past your face.", "");
  co_await dlg(co, U, "I'm a professional. I'm here to work. I'll just use the one hand.");

  // The options are not in order of value: twenty is 0, a hundred is 1, one is 2 and nothing is 3.
  // The coins come from the test that matches the position, not from the words. "A hundred!"
  // returns 1, for instance, and the second branch passes 100. Changing an amount means editing
  // the option, the spoken line and the number passed.
  const int grab = co_await showTextMenu(co, "Grab one!", "A twenty!|A hundred!|A one!|Nothing!", true, 3);
  if (grab == 0) {
    co_await dlgA(co, U, "Twenty bucks! In here, that's most of a water!", ANIMATION_HAPPY, REWARD_COINS, 20);
  } else if (grab == 1) {
    co_await dlgA(co, U, "A hundred! And it's only a little bit marinated!", ANIMATION_HAPPY, REWARD_COINS, 100);
  } else if (grab == 2) {
    co_await dlgA(co, U, "One dollar. Again. It's starting to look like my rate.", ANIMATION_SAD, REWARD_COINS, 1);
  } else {
    // Choosing "Nothing!" and running out of time both end here. The wording has to suit a player
    // who held back and one who was too slow, and the line that follows passes no coins.
    co_await evt(co, "Your fist closes on air. The last bill flutters down to the dance floor, where a man in a diamond watch gets it.", "");
    co_await dlgA(co, U, "Well, I still have my dignity. I'd have taken five for it.", ANIMATION_SAD);
  }

  // The four outcomes meet before this call, so coming away with nothing doesn't hold up the
  // quest. The mirror breaks only afterwards and has no part in completing it.
  co_await showQuestComplete(co);

  co_await evt(co, "By one in the morning the bag is empty, and people are starting to look for their coats.", "");
  co_await dlgA(co, "CHANCE", "Where's everybody going? Hey! It's only the third quarter!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "They're wet and rich, Chance. Let them go. You're getting married tomorrow.");
  co_await dlgA(co, "CHANCE", "I hate this part. When you can hear the seats flipping up.", ANIMATION_SAD);
  // Places the people for the accident. The mirror hangs behind the bar, facing the balcony, so
  // sending the player to the bar puts the glass directly behind the target. A pass too high for
  // the player to reach can then hit nothing else, and Chance's later "work on your vertical"
  // refers to the same miss.
  co_await dlgA(co, "CHANCE", "Nah. I can get them back. {YOU}, go stand by the bar. BALL!", ANIMATION_HAPPY);
  co_await evt(co, "A teammate produces a basketball. Chance turns his back and ties a napkin over his eyes.", "");
  co_await dlg(co, D, "Sir, I must advise against this. That mirror came from a palace.");
  co_await dlgA(co, "CHANCE", "No-look, over the head, off the balcony! I never miss! {YOU}, you ready?", ANIMATION_CHEER);
  co_await dlgA(co, U, "No!", ANIMATION_SURPRISED);
  co_await evt(co, "It's a beautiful pass. It would have been perfect for someone seven feet tall.", "");
  co_await evt(co, "Thirty feet of mirror slides off the wall, taking the top shelf with it. The tinkling goes on for some time.", "");
  co_await dlgA(co, "CHANCE", "Is that applause? It sounds kind of pointy.", ANIMATION_HAPPY);
  co_await dlgA(co, D, "It gives me no joy to do this to a reader. Please cross your arms over your chests.", ANIMATION_SAD);
  co_await dlgA(co, U, "Why ~me~? I was the target!", ANIMATION_ANGRY);
  co_await dlg(co, D, "As the shark learns, the law is a blunt instrument.");
  co_await evt(co, "You land in the alley on a heap of trash bags. Chance lands next to you, and then the ball.", "");
  co_await dlgA(co, "CHANCE", "Ejected from my own party. You really got to work on your vertical.", ANIMATION_SAD);
  co_await dlg(co, U, "Let's just get you home. If we're lucky, nobody saw.");
  co_await evt(co, "The lid of a recycling bin rises a few inches.", "");
  co_await dlgA(co, "MAY", "Chance! May Gordon, Blabberazzi! Is that seven years' bad luck, or does it go by square footage?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "No comment. We're just resting.", ANIMATION_ANGRY);
  co_await dlgA(co, "MAY", "'Groom found in garbage, feels at home.' Over here, everybody! He's in the trash!", ANIMATION_CHEER);
  co_await evt(co, "Two dozen reporters pour into the alley, lights blazing.", "");
  co_await dlgA(co, U, "The limo's at the other end. Get up, Chance. We have to go ~now~.", ANIMATION_SURPRISED);
  co_await dlgA(co, "CHANCE", "Aw, look. They came back.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Those are different people!", ANIMATION_ANGRY);
}

// Continues in the alley at the moment the last outro stops, with the reporters already there, so
// it makes sense only after that scene. Its lasting result is the public invitation, made before
// the menu and therefore on both paths. Where the numbered outros await showQuestComplete, this
// scene closes by marking a script requirement as finished.
Task inter_run(Context& co) {
  co_await evt(co, "You get ten feet down the alley before you notice that you're fleeing alone.", "");
  co_await dlgA(co, U, "Chance! Step away from the microphones!", ANIMATION_ANGRY);
  co_await dlgA(co, "CHANCE", "I always do the postgame. Yes, the lady from the bin.", ANIMATION_HAPPY);
  co_await dlgA(co, "MAY", "Your wedding's tomorrow, and it's invitation only. So you think you're too good for your fans?", ANIMATION_HAPPY);
  co_await evt(co, "Chance looks as if she'd kicked his dog.", "");
  co_await dlgA(co, "CHANCE", "Too good for my ~fans~? My fans are my family! I'd have every one of them there!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "But he can't, sadly, because of chairs.", ANIMATION_SURPRISED);
  co_await dlgA(co, "MAY", "So that's 'Chance to city: stay home.'", ANIMATION_HAPPY);
  co_await evt(co, "He climbs onto a dumpster and spreads his arms to the skyline.", "");
  // Sets the hour and the place for what follows. The newspaper repeats the invitation to the
  // city, Zoe quotes the paper seller's "See you tonight", and the player reminds Brian that the
  // wedding is at six. A new time here has to be changed there too.
  co_await dlgA(co, "CHANCE", "Listen up, city! Tomorrow, six o'clock, Headliners Arena! You're ALL invited! Bring a date!", ANIMATION_CHEER);
  co_await dlgA(co, "MAY", "Oh, my. I don't even have to change that.", ANIMATION_SURPRISED);
  co_await evt(co, "You haul him down by the belt and tow him away. The reporters surge after you.", "");
  co_await dlgA(co, "CHANCE", "Wait, {YOU}, I didn't tell them about parking!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Chance, the limo is the basket, and there's two seconds on the clock. RUN!", ANIMATION_ANGRY);
  co_await dlgA(co, "CHANCE", "Why didn't you say so?", ANIMATION_CHEER);
  co_await evt(co, "He's off like a shot. Fifty yards of wet pavement lie between you and the car.", "");

  // Only the last option, at position 2, gets away cleanly. Trip is 0 and Fall is 1, and both
  // share the else branch with an answer that comes too late. Either way the player reaches the
  // limousine, so the choice costs dignity and does not block the story.
  const int stride = co_await showTextMenu(co, "Go!", "Trip!|Fall!|Sprint!", true, 2);
  if (stride == 2) {
    co_await evt(co, "You hurdle a crate, pass a professional athlete and dive into the limousine. He piles in after you, and it peels away.", "");
    co_await dlgA(co, "CHANCE", "You beat me! Where'd you get wheels like that?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "I pictured Zoe reading the paper.");
  } else {
    co_await evt(co, "Your foot finds the basketball. You land flat on your face, in the best lighting of your life.", "");
    co_await dlgA(co, "MAY", "'New Voice hits new low!' Could you say a few words? You can stay down.", ANIMATION_CHEER);
    co_await dlgA(co, U, "Ow. That's off the record.", ANIMATION_SAD);
    co_await evt(co, "You hobble the rest of the way to the limousine. The press strolls alongside, getting every step.", "");
  }

  // Placed after the two branches join, so a sprint and a fall both count. Inside the sprint
  // branch it would be skipped by a player who tripped, and the scene would end without the
  // requirement being marked. It is a plain call, not awaited like the lines above it.
  markQuestScriptRequirementFinished();
}

// Turns the night's damage into the breakup that closes the chapter. There are two menus, neither
// of them remembered: the first colours one exchange with Brian, the second decides how the couple
// fall out. The walkout happens on every path, as the closing appeal to find Zoe requires.
Task outro_prim_0014_love_7(Context& co) {
  co_await evt(co, "The morning of the wedding, Brian goes through last night's footage on a restaurant terrace, humming.", "");
  co_await dlgA(co, BR, "The mirror. The trash. The ~dumpster~. And she doesn't know yet! They'll be here for brunch any minute.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Why is all the china plastic?");
  co_await dlgA(co, BR, "So she can throw it more than once. This is going to be the fight of the season.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "They love each other, Brian. After we pack up, they have to go on being real people.", ANIMATION_SAD);
  co_await dlg(co, BR, "Real? Kid, I've been married twenty-two years, and I couldn't tell you if that's real.");
  co_await dlg(co, BR, "Money's real. You leave it alone overnight, and in the morning there's more of it.");
  co_await dlgA(co, U, "I hope it visits you when you're old.", ANIMATION_SAD);
  co_await dlg(co, BR, "You don't work for the couple, you work for the special. So when I swing, you swing. Are we clear?");

  // Changes only the two lines that follow. Each answer still leaves Brian free to swing at the
  // table, which the later menu counts on. That menu doesn't look at this reply, so a player who
  // agreed to work for the money can still try to make peace.
  const int reply = co_await showTextMenu(co, "Brian is waiting.", "Clear. I'm here to get paid.|I don't take orders from you.");
  if (reply == 0) {
    co_await dlg(co, U, "I tried doing it for love, and I made a dollar. Let's get the rest of that fee.");
    co_await dlgA(co, BR, "There it is. That little light going out. I could get you into my club.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "I've seen what's left of people when you're done with them. Swing all you like.", ANIMATION_ANGRY);
    co_await dlgA(co, BR, "Then you'd better be very good, kid. Shank this one, and you won't get a mulligan.", ANIMATION_ANGRY);
  }

  co_await dlg(co, BR, "Here they come. Roll everything.");
  co_await evt(co, "Five cameras close in. Chance hides behind enormous sunglasses. Zoe sits down with something rolled in her fist.", "");
  co_await dlg(co, "ZOE", "Fun night?");
  // Chance has to give his harmless version before the paper is unrolled. Zoe already has the
  // truth in her fist, and her question is there to let him own up; with the order reversed there
  // would be no lie for the headline to expose.
  co_await dlgA(co, "CHANCE", "Pretty quiet. Threw the ball around. Did some reflecting.", ANIMATION_HAPPY);
  co_await evt(co, "She unrolls the morning paper and pins it to the table with a butter knife.", "");
  co_await evt(co, "The headline reads WEDDING OF THE YEAR, AND YOU'RE INVITED! Underneath is a map, with bus routes.", "");
  co_await dlgA(co, "ZOE", "Guy who sold me this said 'See you tonight.' He's having the fish.", ANIMATION_ANGRY);
  co_await dlgA(co, "ZOE", "You invited the ~city~, Chance.", ANIMATION_ANGRY);

  // Completes once the invitation is out in the open. The second menu is still to come, so the
  // advice the player gives has no bearing on the quest.
  co_await showQuestComplete(co);

  co_await dlgA(co, "ZOE", "Wrote my vows. Eight words. Took all week. They were meant for one guy.", ANIMATION_ANGRY);
  co_await dlgA(co, "CHANCE", "And I'll hear them! They'll be on the loudspeakers! You said as big as I want!", ANIMATION_ANGRY);
  co_await dlgA(co, "ZOE", "Thought you'd run out of want.", ANIMATION_ANGRY);
  co_await dlgA(co, "CHANCE", "I'm proud of you! What's so bad about showing everybody?", ANIMATION_ANGRY);
  co_await dlgA(co, "ZOE", "You're looking at the camera right now.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Okay, time out! Both of you! Before this goes any further, I think you should...", ANIMATION_SURPRISED);

  // The player's line just above breaks off in mid-sentence and the menu finishes it, which is why
  // the prompt repeats its last words and both options open with dots. The prompt and each option
  // have to read as a single sentence.
  const int advice = co_await showTextMenu(co, "I think you should...", "...remember that you love each other.|...hold nothing back!");
  // Kind advice works only for a moment. Chance apologizes, but he can't take the invitation back
  // and then owns up to including the suburbs. The branch has to bring Zoe round to anger again,
  // because the line after the join is her parting shot.
  if (advice == 0) {
    co_await evt(co, "Brian, caught at the top of his backswing, glowers at you. Chance takes off the sunglasses.", "");
    co_await dlgA(co, "CHANCE", "{YOU}'s right. I love you, Zo. I'd marry you in a closet, with nobody there but the coats.", ANIMATION_SAD);
    co_await dlgA(co, "ZOE", "Okay. Good. So call it off with the city.", ANIMATION_HAPPY);
    co_await dlgA(co, "CHANCE", "Oh, I can't ~un~invite them. They've bought hats.", ANIMATION_SURPRISED);
    co_await dlg(co, "ZOE", "Chance.");
    co_await dlgA(co, "CHANCE", "And since we're being loving and honest, I did some radio on the way over. The suburbs felt left out.", ANIMATION_SAD);
    co_await dlgA(co, "ZOE", "The SUBURBS?", ANIMATION_ANGRY);
  } else {
    // Here the quarrel needs no new cause and simply grows. The insults take turns, Zoe, Chance,
    // Zoe, Chance, which leaves the next word to Zoe when the branches join.
    co_await evt(co, "Brian follows through. A camera creeps in until it's resting on the toast rack.", "");
    co_await dlgA(co, "ZOE", "Fine. You're a parade float. Huge, loud, and there's one tiny guy inside, steering.", ANIMATION_ANGRY);
    co_await dlgA(co, "CHANCE", "Yeah? Hugging you is like getting frisked by a vending machine!", ANIMATION_ANGRY);
    co_await dlgA(co, "ZOE", "You travel. Every layup. Refs feel sorry for you.", ANIMATION_ANGRY);
    co_await dlgA(co, "CHANCE", "I fell ASLEEP in ~Maximum Recoil 4~!", ANIMATION_ANGRY);
  }

  // Common ending for both kinds of advice. "Marry the crowd" answers the invitation itself and
  // not anything said inside a branch, so it fits after the peace offering and after the insults.
  co_await dlgA(co, "ZOE", "Marry the crowd. You've got more in common.", ANIMATION_ANGRY);
  co_await evt(co, "She stands, kicks her chair over the railing, and walks out through a part of the hedge that wasn't a gate.", "");
  co_await dlgA(co, "CHANCE", "Oh, you're leaving? Well, I'm leaving BIGGER!", ANIMATION_ANGRY);
  co_await evt(co, "He storms off the other way, pausing only to sign a menu.", "");
  co_await dlgA(co, BR, "Beautiful! Did you see that chair carry? They may never speak again!", ANIMATION_CHEER);
  // This argument turns Brian around: without a wedding he has no special and two live hours to
  // fill. The player has as much to lose, since the special is the third project and the couple
  // are two of the three endorsements. That is why the closing lines bring up the hearing.
  co_await dlg(co, U, "Then who's getting married at six? No wedding, no wedding special. You'll have two live hours of an empty aisle.");
  co_await dlgA(co, BR, "I'd have to give the advertisers their money... b... I can't even say it.", ANIMATION_SURPRISED);
  co_await dlgA(co, BR, "What are you standing there for? There's a bride in the rough! Go get her!", ANIMATION_ANGRY);
  co_await evt(co, "With hours to go and your hearing on the line, can you save the wedding of the year?", "");
  co_await evt(co, "Keep playing to catch up with Zoe, if anybody can!", "");
}

}  // namespace

// The way into the chapter from outside. The scene functions sit in the anonymous namespace and
// can't be named from other source files, so they are handed over from here. The using-directive
// inside that namespace still applies in this function, because an anonymous namespace's names are
// visible in the one around it.
void load() {
  // Lists eleven scenes in story order, with inter_run between the sixth and seventh outros. Only
  // parts 3, 4 and 5 have an intro. A new scene function needs its own entry, since nothing else
  // here refers to these functions, and renaming one means changing its entry as well.
  registerScenes({
      QAN_SCENE(outro_prim_0014_love_1),
      QAN_SCENE(outro_prim_0014_love_2),
      QAN_SCENE(intro_prim_0014_love_3),
      QAN_SCENE(outro_prim_0014_love_3),
      QAN_SCENE(intro_prim_0014_love_4),
      QAN_SCENE(outro_prim_0014_love_4),
      QAN_SCENE(intro_prim_0014_love_5),
      QAN_SCENE(outro_prim_0014_love_5),
      QAN_SCENE(outro_prim_0014_love_6),
      QAN_SCENE(inter_run),
      QAN_SCENE(outro_prim_0014_love_7),
  });
  // Called after registerScenes has returned, when the whole list has been handed over. Keep it
  // below the registration so that order holds.
  runOpt();
}

}  // namespace scenes::prim_0014_love
