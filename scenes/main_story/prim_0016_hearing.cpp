// Chapter 16. One witness short, the player faces Professor Singh's committee and is saved by the last person expected.
// HOLLY hands over her script, and the benefactor sends an invitation.

#include "scenes/common.h"

namespace scenes::prim_0016_hearing {
namespace {

using namespace qan;

// The scene is split by showQuestComplete: first the office, where the terms are laid down, then
// the dorm, where they become a plan. Since it is a coroutine, only a reference to the Context is
// kept in its frame, so that object must outlive the whole scene and not just the call. Each
// co_await finishes before the next statement starts, so source order is playing order.
Task outro_prim_0016_hearing_1(Context& co) {
  co_await evt(co, "The day before your hearing, you're summoned to an office where the paper clips all face one way.", "");
  // The player's name goes in as the {YOU} token, while the other characters' names are spelled
  // out in the strings. A line that needs a pose uses dlgA, which takes an ANIMATION_ constant as
  // a fourth argument; dlg takes three arguments and no pose.
  co_await dlg(co, "THOMAS", "{YOU}, this is Professor Priya Singh. Of the two of us, I am considered the cuddly one.");
  co_await dlgA(co, "PRIYA", "Do not sit. That chair is for people who will be here next term.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Nice to meet you. I don't know what you've heard about me, but--");
  // The charges are numbered one to five across the professor's next speeches, two here, two in
  // the next and one in the last. The player's remark about numbers and the reply about
  // alphabetical order both rest on that count, so an item added or cut means renumbering the
  // rest.
  co_await dlgA(co, "PRIYA", "I do not hear. I read. Item one: assault with a beverage. Item two: a hotel suite, destroyed.", ANIMATION_ANGRY);
  co_await dlg(co, U, "The drink was an accident, and the hotel's been paid.");
  co_await dlgA(co, "PRIYA", "Item three: a film budget, lost to a tank. Item four: an entire cast, lost in a forest.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "We got the cast back.", ANIMATION_SAD);
  co_await dlgA(co, "PRIYA", "Item five: a televised wedding at which nobody was married.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "It sounds so much worse with numbers on it.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "We did try it alphabetically. It was no kinder.");
  co_await dlgA(co, "PRIYA", "You have a rich patron and famous friends. Neither will get you one favor from me.", ANIMATION_ANGRY);
  // The yellow flag is a running prop: it lies before the bench at the hearing, marks the spot
  // where the pen comes down, ends up on the player's lapel and is lent out again at the party.
  // Removing it here leaves those later mentions without a source.
  co_await evt(co, "She deals three typed pages onto the desk. A little yellow flag says SIGN HERE.", "");
  co_await dlgA(co, U, "These are expulsion papers. They're already filled out!", ANIMATION_SURPRISED);
  co_await dlgA(co, "PRIYA", "They lack only my signature. I dislike keeping a room waiting while I type.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Has anybody ever talked you out of signing?");
  // Thirty-three hearings chaired plus this one makes thirty-four, so one flag goes with each
  // hearing. The number answers the player's question, since it means a flag was used every time.
  co_await dlgA(co, "PRIYA", "I have chaired thirty-three hearings. That is my thirty-fourth flag.", ANIMATION_ANGRY);
  // These are the terms the rest of the chapter counts against: ten o'clock, and three witnesses
  // who are industry professionals. The word "professional" matters as much as the number, because
  // one witness is later refused on it alone.
  co_await dlgA(co, "PRIYA", "Ten o'clock tomorrow. Bring three industry professionals who will swear to your character.", ANIMATION_ANGRY);
  co_await dlgA(co, "PRIYA", "Failing that, bring boxes.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "Back at the dorm, Addison is pacing. Ethan is behind a library copy of the bylaws, sneezing.", "");
  co_await dlg(co, E, "Nobody's checked this out since 1974, and I can taste why. Where are we on witnesses?");
  co_await dlgA(co, A, "Lisa's in! She's bought three outfits for it, and one has a judge's wig.", ANIMATION_HAPPY);
  // Lisa is one and Zoe is two, so a single place is open. The visits and the marina trip are all
  // about that third place.
  co_await dlg(co, U, "And Zoe gave her word, so she'll come through the wall if she has to. That's two.");
  co_await dlgA(co, E, "It was three, until Chance took his honeymoon with a substitute.", ANIMATION_ANGRY);
  co_await dlgA(co, A, "I hope he gets sand in everything. Okay, who else do we know that's professional?", ANIMATION_ANGRY);
  co_await dlg(co, U, "Chris. He's nice to everybody. He might be nice under oath.");
  co_await dlgA(co, E, "Good. Then there's Brian. Sorry, Addison. He did produce the wedding.", ANIMATION_SAD);
  co_await dlg(co, A, "No, use him. It'd be the first useful thing he ever said about anybody.");
  co_await dlgA(co, E, "And one more colleague has a jury award from Timberlight. Put down anything sharp.", ANIMATION_SAD);
  co_await dlgA(co, U, "~Bianca~? She's the reason there's a hearing!", ANIMATION_SURPRISED);
  // Three emails means Chris, Brian and Bianca, one for each inter_ scene below. Changing the list
  // of candidates also means changing this number, the "Three for three" line in the next outro
  // and the list in load().
  co_await dlg(co, E, "So we know she's free at ten. I'll draft three emails.");
  co_await dlgA(co, A, "No emails! Go see them, {YOU}, and wear exactly that. It looks left out in the rain.", ANIMATION_HAPPY);
}

// The three visits can be played in any order, because none of them mentions another and each ends
// in a refusal. The tally is therefore still two whichever comes last.
Task inter_chris(Context& co) {
  co_await evt(co, "You find Chris at his beach house, rehanging a screen door he could afford to have gilded.", "");
  co_await dlgA(co, C, "{YOU}! Hold this hinge, and tell me what's got you looking like that.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I get expelled tomorrow unless one more professional vouches for me. I was hoping for you.", ANIMATION_SAD);
  co_await dlgA(co, C, "Oh, boy. I'd love to. But she's going to ask what picture we've made together.", ANIMATION_SAD);
  co_await dlg(co, U, "You lent me this house.");
  // The "other two" are Lisa and Zoe, the witnesses already secured, and not the other people
  // being visited. His reason is that a weak witness would cast doubt on the good ones, which is
  // why a friendly yes would not have helped.
  co_await dlg(co, C, "That makes me your landlord. She'd see right through me, and then she'd doubt your other two.");
  co_await evt(co, "He drives in a screw while you hunt for the hole in that argument. There isn't one.", "");
  co_await dlgA(co, C, "I'm sorry. I think the world of you. I just can't back it up.", ANIMATION_SAD);
  co_await dlg(co, U, "Then let's fix that. Someday you and I make something, start to finish.");
  co_await dlgA(co, C, "Shake on it. Back home that's binding, so be careful what you cast me as.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Deal. Until then, if anyone asks, we collaborated on a door.");

  // A plain call with no co_await, placed last so that it is reached only when the whole visit has
  // played. Moved higher, it would mark the requirement finished before the refusal had been
  // shown. The other two visits end the same way.
  markQuestScriptRequirementFinished();
}

Task inter_brian(Context& co) {
  co_await evt(co, "At Long Iron Pictures, Brian is putting across a soundstage while a whole crew waits to use it.", "");
  co_await dlg(co, BR, "{YOU}! That runaway bride did great numbers. What's next? Tell me it's a divorce.");
  co_await dlg(co, U, "I need someone to come to my hearing and say I'm a good person.");
  co_await dlg(co, BR, "Sure, I've done voice work. What's it pay?");
  co_await dlg(co, U, "Nothing. It would be a favor.");
  co_await dlgA(co, BR, "A favor! Ha! HA! And I just ~do~ it? And then I go ~home~? Oh, my ribs.", ANIMATION_HAPPY);
  // His laughing fit is what the next outro means by "one needed oxygen", so the scene needs him
  // helpless with laughter and not merely rude.
  co_await dlgA(co, BR, "Wait, you're serious? That's even funnier! Somebody get Accounting down here!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I'll put you down as a no.", ANIMATION_ANGRY);
  co_await evt(co, "You show yourself out. From across the street, you can hear the moment Accounting arrives.", "");

  markQuestScriptRequirementFinished();
}

// Built as a false yes. The player gets what sounds like a promise, and the meaning is turned
// round two lines later, so the hopeful reply in between has to stay.
Task inter_bianca(Context& co) {
  co_await evt(co, "At the gym, Jenni films Bianca reclining on a rowing machine. Lance is doing the rowing.", "");
  co_await dlgA(co, B, "{YOU}! You found work! The towels go in the hamper.", ANIMATION_HAPPY);
  co_await dlgA(co, "JENNI", "Stay right there, you make everyone behind you look rested. #BeforePicture", ANIMATION_HAPPY);
  co_await dlg(co, U, "Bianca, we made a movie. We shared a campfire. We almost got along.");
  // Lance blurts out the truth and then corrects himself with an insult. He comes apart in the
  // same way on the witness stand, when a simple question gets an honest answer out of him.
  co_await dlgA(co, "LANCE", "That was the best weekend of my life! I mean, you smell like bus.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "I had altitude sickness. Nothing I felt up there counts. What do you want?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I want you to speak at my hearing tomorrow. Please.", ANIMATION_SAD);
  // "Speak at your hearing" is literally true, as she does speak there. The trick depends on the
  // wording not saying for which side, and "for your expulsion" then settles it.
  co_await dlgA(co, B, "Oh, sweetie. Of ~course~ I'll speak at your hearing.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You will?", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "I've been rehearsing for weeks! I'm speaking for your expulsion. Daddy hired me a crying coach.", ANIMATION_CHEER);
  co_await dlgA(co, "JENNI", "I got the little flicker of hope on video. #SlowMotion #WatchItGoOut", ANIMATION_HAPPY);
  co_await dlg(co, U, "I hope the coach is on a long contract.");
  co_await dlgA(co, B, "Out! This gym is for members! Lance, throw {YOU} out, and do NOT hold the door!", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Okay, get going. Watch the step, it's kind of slippery.", ANIMATION_SAD);

  // The requirement is marked finished even though she will testify against the player. What
  // counts in all three visits is that the conversation took place, not that the answer was yes.
  markQuestScriptRequirementFinished();
}

// The opening takes all three visits as already played, and nothing in this function checks that.
// The first half finds the third witness by night, and the second half moves to the dorm steps on
// the morning of the hearing.
Task outro_prim_0016_hearing_2(Context& co) {
  co_await evt(co, "At sundown you drop into Ethan's passenger seat, right on top of the bylaws.", "");
  // The summary matches the visits one for one: Chris was sorry, Brian needed oxygen and Bianca is
  // testifying for the other side. It is a total and not a timeline, so it holds whatever order
  // the player chose.
  co_await dlgA(co, U, "Three for three. One was sorry, one needed oxygen, and one's testifying for the other side.", ANIMATION_SAD);
  // "Nothing to show for it" is said as a recommendation here, but it is also the weak point the
  // professor finds later. The script has had bids from every studio and has still not been
  // filmed.
  co_await dlg(co, E, "We've been aiming too rich. Who's respected all over town and has nothing to show for it?");
  co_await dlgA(co, E, "Oh, I'm an idiot. Every studio bid on her script. Buckle up, we're going to the marina.", ANIMATION_SURPRISED);
  co_await evt(co, "One lamp burns aboard the ~Shallow Draft~. A sign says KNOCK AND BECOME A CHARACTER WHO DIES.", "");
  co_await dlgA(co, H, "I was about to finish a sentence I began in March. One of you had better be on fire.", ANIMATION_ANGRY);
  // The player's answer two lines down has to be this sentence with "sort of basically" cut and
  // the clause about the witness dropped. If either line is reworded, check the other, or the edit
  // being demanded no longer matches.
  co_await dlgA(co, U, "I'm sort of basically getting expelled in the morning, unless I find one more witness.", ANIMATION_SAD);
  co_await dlg(co, H, "Cut 'sort of basically.'");
  co_await dlgA(co, U, "I'm getting expelled in the morning.", ANIMATION_SAD);
  co_await evt(co, "Holly looks at you, and then back at her sentence. She closes the laptop on it.", "");
  co_await dlg(co, H, "Yes, that's much more upsetting. What time?");
  co_await dlgA(co, E, "That's it? I prepared an offer. There was a fruit basket in it.", ANIMATION_SURPRISED);
  co_await dlg(co, H, "I have very few friends, Ethan. {YOU} keeps surviving the edit.");
  co_await dlgA(co, H, "I'll be there. And I'll take the fruit.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The next morning, your whole Entourage is waiting on the dorm steps. Nobody appears to have slept.", "");
  co_await dlgA(co, A, "Hold still, I'm doing your top button. It's the one that says you return library books.", ANIMATION_HAPPY);
  // The two-advocate rule is what lets friends sit at the player's table and interrupt in the
  // hearing scenes. Without it, the objections and bylaw quotations there would come from people
  // with no place in the proceedings.
  co_await dlg(co, E, "The accused may bring two advocates. Page 88. This book and I are practically engaged.");
  co_await dlgA(co, U, "So I don't have to sit at that table alone?", ANIMATION_SURPRISED);
  // The second advocate is described only as "one more agent" and not named. Later narration fills
  // the name in through a token, so this wording should stay neutral.
  co_await dlgA(co, E, "Not for a second. You're taking your two most persuasive friends: me, and one more agent.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Two agents as proof of my good character. Well, they can only expel me once.");
}

// This plays up to the moment the accusers stand, and outro_prim_0016_hearing_3 opens with the
// testimony already under way. Like the other intro in the chapter, it has no showQuestComplete
// call; that comes in the outro.
Task intro_prim_0016_hearing_3(Context& co) {
  co_await evt(co, "Seven professors line the bench. Before the middle one lie a fountain pen and a little yellow flag.", "");
  co_await dlg(co, "PRIYA", "Ten o'clock. This is the final hearing in the matter of {YOU}. Have you submitted three projects?");
  // Music video, film and wedding special make three, so the half of the terms that concerns
  // projects is met. That leaves character as the only open question, and the professor says so a
  // few lines later.
  co_await dlg(co, U, "Yes, Professor. Lisa's music video, ~Clash at Sunset~ and the wedding special.");
  co_await dlg(co, "THOMAS", "The committee has viewed them and found the work remarkable. I was outvoted on the adjective.");
  co_await dlg(co, "PRIYA", "They are the best first-year projects on file. One colleague has been humming.");
  co_await dlgA(co, U, "Thank you! So does that mean...", ANIMATION_HAPPY);
  co_await dlgA(co, "PRIYA", "It means you are talented. So was everyone I have expelled. We doubt your character.", ANIMATION_ANGRY);
  co_await dlg(co, "PRIYA", "Does anyone wish to speak against the student?");
  co_await evt(co, "The entire front row rises. Bianca is in black, with a veil.", "");
  co_await dlgA(co, B, "I do, if I can find the strength.", ANIMATION_SAD);
  // Lance's boast about knowing his lines prepares for the next scene, where he reads them off his
  // palm and gets them wrong.
  co_await dlgA(co, "LANCE", "Me too! I know all my lines this time!", ANIMATION_HAPPY);
  co_await dlg(co, "ANDERS", "Anders Stone, Stonecrown Studios. I come as a simple father. I believe you're sitting in my auditorium.");
  co_await dlgA(co, U, "Terrific. She brought the whole set.", ANIMATION_SAD);
}

// Two menus give two times two, or four, paths through this scene, and both sets of branches
// rejoin. The answers live in local constants that are tested once and not saved, so the text
// after each menu, and in the later scenes, has to make sense for every path.
Task outro_prim_0016_hearing_3(Context& co) {
  co_await dlgA(co, B, "First the champagne. Then {YOU} turned me into a robot and recorded my feelings.", ANIMATION_SAD);
  co_await dlg(co, "PRIYA", "Recorded them without your knowledge?");
  co_await dlgA(co, B, "I didn't even know I was having them! Then I was made to sleep on ~ground~.", ANIMATION_SAD);
  co_await dlgA(co, Q3, "Objection! Everybody slept on ground!", ANIMATION_ANGRY);
  co_await dlgA(co, "PRIYA", "This is not a courtroom. There is sitting down, and there is leaving.", ANIMATION_ANGRY);
  co_await dlgA(co, Q3, "I'll take the first one.", ANIMATION_SAD);
  co_await evt(co, "Ethan heaves the bylaws onto the table. Dust settles gently on the committee.", "");
  // Bylaw 19 is the reason each menu offers a single pick with no second try. The professor
  // enforces it inside the first branch, where she stops a follow-up as "two questions".
  co_await dlgA(co, E, "Bylaw 19! 'The accused may put one question to each witness as to character.' Never repealed.", ANIMATION_HAPPY);
  co_await dlg(co, "PRIYA", "So that is who has the other copy. Very well. One question.");
  co_await dlg(co, E, "It's a one-line part, {YOU}. Steal the picture.");
  co_await dlg(co, U, "All right, Bianca. Lift the veil. I want to see you hear this.");

  // The choices share one string, separated by "|", and the result is their position counted from
  // zero: the career question is 0 and the spoiled-brat question is 1. Reordering the text without
  // swapping the branches would play the reply to the wrong question.
  const int forBianca = co_await showTextMenu(co, "Your one question for Bianca:", "Haven't I helped your career?|Have you always been a spoiled brat?");
  if (forBianca == 0) {
    co_await dlgA(co, B, "Helped? I can't think of one single thing I ever got from knowing you.", ANIMATION_ANGRY);
    // The award is the Timberlight jury prize mentioned at the dorm. She has just said she gained
    // nothing from the player, so the trophy in her own purse contradicts her in front of the
    // whole bench.
    co_await dlg(co, U, "You starred in my film and won at Timberlight. The award's sticking out of your purse.");
    co_await evt(co, "Seven professors lean over. Bianca nudges the purse under her chair, where it clanks.", "");
    co_await dlgA(co, B, "It gets anxious if I leave it at home!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "And how many awards had you won before--", ANIMATION_HAPPY);
    co_await dlgA(co, "PRIYA", "That would be two questions. The record will show one trophy, in a handbag.", ANIMATION_ANGRY);
    co_await dlgA(co, E, "Psst. Beautiful. The one on the end just wrote 'clank' and underlined it.", ANIMATION_HAPPY);
  } else {
    // This branch takes any result other than 0, which with two choices means the insult. A third
    // choice would also land here until it had its own test. The exchange costs the player ground,
    // as the professor's rebuke confirms.
    co_await dlgA(co, B, "Spoiled? I have ONE boat! At least I'm not some stranger's hobby!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "We rewrote you as a machine, Bianca, and people still found you a little cold.", ANIMATION_ANGRY);
    co_await dlgA(co, B, "You dress like a lost-and-found!", ANIMATION_ANGRY);
    co_await dlgA(co, "PRIYA", "Sit DOWN, {YOU}. I asked for evidence of your character, and I regret that I have received it.", ANIMATION_ANGRY);
    co_await dlgA(co, E, "I've run the numbers, and I can't find any way that helped us.", ANIMATION_SAD);
    co_await dlgA(co, U, "No. But I'll treasure it when I'm old.", ANIMATION_HAPPY);
  }

  // Both branches meet here, so the line must follow a clanking trophy as well as a shouting
  // match. It says only that she is helped to her seat and does not say who came off better.
  co_await evt(co, "Bianca is helped to her seat. Her friends take the stand in order of usefulness.", "");
  co_await dlgA(co, "JENNI", "{YOU} took me somewhere with no signal. People thought I'd gotten a life. #Survivor", ANIMATION_SAD);
  co_await dlg(co, "SHAE", "{YOU} is a menace and a bad influence. Can I go? Her tears need touching up.");
  // The sweaty palm has to be shown before he speaks, because it explains why he reads out "beans"
  // in his next line.
  co_await evt(co, "Lance is next. He has written his lines on his palm, and he has been sweating.", "");
  co_await dlgA(co, "LANCE", "{YOU} led us into the woods, where we could've been eaten by... 'beans.'", ANIMATION_ANGRY);
  co_await dlg(co, Q3, "And who led you back out of the woods, Lance?");
  co_await dlgA(co, "LANCE", "Oh, {YOU} did! It was so brave! There was a waterfall! Why is Bianca making that noise?", ANIMATION_HAPPY);
  co_await evt(co, "Last comes Anders, with enormous dignity and a slight drift to the left.", "");
  co_await dlg(co, "ANDERS", "I took this young person under my wing. I opened my checkbook, which I think of as my heart.");
  co_await dlgA(co, "ANDERS", "I have never met anyone so vindictive or so unprofessional. And I employ child actors.", ANIMATION_ANGRY);
  // The tip arrives before the second menu, so the player knows what stands behind the drunk
  // question before choosing. It is shown on every path, including those where it goes unused.
  co_await evt(co, "Your second advocate's phone buzzes. It's a tip from a waiter who wants an agent.", "");
  // The advocate's name comes from the {QUEST_CHAR_3_NAME} token, so the sentence is written
  // without a pronoun for the speaker. The name should not be typed in here.
  co_await evt(co, "{QUEST_CHAR_3_NAME} leans in and whispers: 'Anders had five Bloody Marys at breakfast. The celery was the breakfast.'", "");
  co_await dlg(co, Q3, "Do what you like with that. But I wouldn't light a match near the witness.");
  co_await dlg(co, "PRIYA", "If the whispering has concluded, the student may put one question to Mr. Stone.");
  co_await dlg(co, U, "Thank you, Professor. It's a short one.");

  // The [rings:25] tag sits inside the second choice, with no "|" after it, so it does not count
  // as a choice of its own. The money question is still 0 and the drunk question 1. Adding a
  // separator after the tag would shift the numbering.
  const int forAnders = co_await showPremiumTextMenu(co, "Your one question for Anders:", "How much money did I make you?|[rings:25]Mr. Stone, are you drunk?");
  if (forAnders == 0) {
    co_await dlgA(co, "ANDERS", "You? Not a cent. I found a wreck with a tank in it, and ~I~ made it a hit.", ANIMATION_HAPPY);
    co_await dlg(co, "ANDERS", "One doesn't thank the cow for the restaurant.");
    // The question goes wrong because it proves earnings when the committee asked about character.
    // Even his boasting hurts the player here, as it gives the professor the word "lucrative" to
    // quote.
    co_await dlgA(co, "PRIYA", "Asked to show moral fiber, the student replies, 'I was lucrative.'", ANIMATION_ANGRY);
    co_await dlg(co, "PRIYA", "So is a tollbooth. Thank you, Mr. Stone. That was most helpful.");
    co_await dlgA(co, Q3, "Well, that backfired. It would have killed in a room full of agents.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, "ANDERS", "Drunk? How dare you! That is a slanderous insinu... insinuendo.", ANIMATION_ANGRY);
    // Having him say the word "hearing" is a test at close range: it brings out the slur and the
    // smell at once, so the professor reaches her own verdict and need not rely on the whispered
    // tip.
    co_await dlg(co, "PRIYA", "Approach the bench, Mr. Stone. Closer. Now say 'hearing.'");
    co_await dlg(co, "ANDERS", "Hhhhearing.");
    co_await dlgA(co, "PRIYA", "Good heavens. You smell like a fire at a tomato cannery. That is vodka.", ANIMATION_SURPRISED);
    // He disputes the quality of the drink and not the drinking, and so confesses. That admission
    // is what allows the next bylaw to be used against him.
    co_await dlgA(co, "ANDERS", "Madam, that is seven-hundred-dollar vodka! It is filtered through ~pearls~!", ANIMATION_ANGRY);
    // Bylaw 52 covers the whole statement of an intoxicated witness, not just the odd sentence, so
    // everything he said is struck out. The other branch leaves his testimony standing.
    co_await dlgA(co, Q3, "Bylaw 52! 'The statement of an intoxicated witness shall be disregarded.' Every word of it, Professor.", ANIMATION_HAPPY);
    co_await dlgA(co, "PRIYA", "It is struck. You paid for this auditorium, Mr. Stone, so you know where the door is.", ANIMATION_ANGRY);
    // Anders leaves the room on this branch only. The shared text that follows does not mention
    // him, and his next appearance, in a doorway in outro_prim_0016_hearing_7, fits whether or not
    // he was sent out.
    co_await evt(co, "Anders sweeps out the nearest door. There is a crash of mops. He tries the other one.", "");
    co_await dlgA(co, E, "YES! The ~mops~! I want that played at my funeral!", ANIMATION_CHEER);
    co_await dlgA(co, "JENNI", "Aaand posted. #MopMogul #BloodyScary", ANIMATION_HAPPY);
    co_await dlgA(co, B, "Jenni! That is my FATHER! Take it down!", ANIMATION_ANGRY);
    co_await dlgA(co, "JENNI", "But it's already doing better than your birthday.", ANIMATION_SAD);
    co_await dlgA(co, B, "Give me that phone! I bought you that phone! Lance, hold her by the lanyard!", ANIMATION_ANGRY);
    co_await dlgA(co, "PRIYA", "ORDER! The next person to make a sound will be given a flag of her own.", ANIMATION_ANGRY);
    co_await dlgA(co, Q3, "Their star witness, gone in one question! I'm signing that waiter.", ANIMATION_CHEER);
  }

  // This stands outside both if blocks, so the quest completes on all four paths, including the
  // one where both questions backfire.
  co_await showQuestComplete(co);

  co_await dlg(co, "PRIYA", "We will now hear three witnesses in the student's defense, supposing that they exist.");
  co_await dlg(co, U, "They do. I call Lisa Bellandi.");
  // Her threats against the cardigan set the starting point for the next scene, where she
  // testifies calmly and ends by calling the cardigan fine. The judge's wig was promised when the
  // witnesses were first counted.
  co_await dlgA(co, "LISA", "FINALLY! I have things to say to that woman, and I warmed up in the car!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I'm starting with her cardigan and working inward!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "Easy! Lisa, come here a second. Let's all be calm, and give me the wig.", ANIMATION_SURPRISED);
}

// The scene picks up in the aisle exactly where the last one stopped, so the end of one and the
// start of the other must change together. It then runs through three witnesses: Lisa is accepted,
// Zoe makes two, and Holly is turned away.
Task outro_prim_0016_hearing_4(Context& co) {
  co_await evt(co, "Ethan catches Lisa halfway up the aisle and steers her behind a pillar.", "");
  co_await dlgA(co, "LISA", "Let go! She's being mean to {YOU}! When people are mean, I scream until they're replaced!", ANIMATION_ANGRY);
  co_await dlg(co, E, "She's counting on it. She expects a child star. What would really ruin her morning?");
  co_await dlg(co, "LISA", "If I bought her house?");
  // The argument works because it uses her own claim to be an adult and makes good behavior the
  // way to win. That prepares for the quiet testimony, which would otherwise come from nowhere.
  co_await dlg(co, E, "If an adult showed up. You keep telling everyone you are one. Here's the audition.");
  co_await dlgA(co, "LISA", "Ugh. ~Fine~. But I'm going to be so mature it makes her sick.", ANIMATION_ANGRY);
  co_await evt(co, "Lisa takes the stand, folds her hands and waits for quiet. You didn't know she could.", "");
  co_await dlg(co, "LISA", "Good morning. I've worked since before I could walk. Until this year I'd never picked my own lunch.");
  co_await dlg(co, "LISA", "Then {YOU} asked me what I wanted. And waited, like the answer mattered.");
  co_await dlgA(co, "LISA", "Now I choose my songs and where I live. I run my own life. {YOU} did that.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "And hasn't it gone well! Professor, I just happen to have this.", ANIMATION_HAPPY);
  co_await evt(co, "It's a magazine. Lisa is on the cover in leather, mid-sneeze, under the words WASHED UP!", "");
  co_await dlg(co, "PRIYA", "You were beloved, Ms. Bellandi. It appears that the student has made you a laughingstock.");
  co_await dlgA(co, E, "Steady, Lisa. Indoor voice.", ANIMATION_SAD);
  // The doll in the box runs through three speeches, from being loved while boxed, to being kept
  // there, to getting scuffed outside it. It turns the magazine cover from proof of harm into
  // proof of freedom, so the lines should be edited as a set.
  co_await dlgA(co, "LISA", "I was a ~doll~. Everybody loved me as long as I stayed in the box.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "My mom kept me there. So did the network, and that magazine. You're worth more unopened.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "{YOU} let me out. So yes, I'm getting scuffed. That's my sneeze, and I'm keeping it.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "She can't just ~like~ it! That's cheating!", ANIMATION_SURPRISED);
  co_await dlg(co, "PRIYA", "Be quiet, Ms. Stone. The testimony is accepted. It was unexpectedly well organized.");
  co_await dlgA(co, "LISA", "Thank you. Your cardigan is fine.", ANIMATION_HAPPY);

  // Completion comes after the witness who succeeds. Zoe's short turn and Holly's rejection follow
  // it, so the scene still closes with the player one witness short.
  co_await showQuestComplete(co);

  co_await evt(co, "Zoe doesn't wait to be called. She finds the witness chair tactically unsound, and stands.", "");
  co_await dlg(co, "ZOE", "Zoe Tarrick. Worst day of my life, {YOU} was in my corner. Good person. Takes a punch. Done.");
  co_await dlg(co, "PRIYA", "I have several questions about that wedding, Ms. Tarrick.");
  co_await dlgA(co, "ZOE", "Keep them.", ANIMATION_ANGRY);
  // The professor keeps the count aloud: Lisa and Zoe are two, and the terms ask for three.
  co_await dlg(co, "PRIYA", "...That is two. Your third?");
  co_await dlgA(co, U, "I call Holly Straker, the author of ~Permanent Wound~.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "The most admired screenplay in town, Professor. People have it in their wills.", ANIMATION_HAPPY);
  co_await evt(co, "Holly comes forward with one sheet of paper, revised nearly to lace.", "");
  co_await dlg(co, H, "This was thirty pages at midnight. I first met {YOU}--");
  // The question about the release year is the whole test. Holly's script is admired but unmade,
  // so she fails on "professional" and the count stays at two of three. Thomas Hunt later passes
  // this same test.
  co_await dlg(co, "PRIYA", "One moment. ~Permanent Wound~. In what year was that released?");
  co_await dlg(co, H, "It hasn't been made. I turned down the offers.");
  co_await dlgA(co, "PRIYA", "Then your only credits are student work. A professional has a film. You are a person with a document.", ANIMATION_ANGRY);
  co_await evt(co, "You wait for Holly to take her apart. She folds her paper in half, and in half again.", "");
  co_await dlgA(co, H, "No. That's accurate.", ANIMATION_SAD);
  co_await dlgA(co, U, "She's the best writer you'll ever have in this room!", ANIMATION_ANGRY);
  co_await dlg(co, "PRIYA", "Very possibly. She is also inadmissible, and you are one short. If there is nothing further...");
  // Bylaw 140 does not change the count; it only puts off the signature until the student has
  // eaten. That gains the thirty minutes in which the next scene takes place.
  co_await dlgA(co, E, "Bylaw 140! 'No student shall be expelled on an empty stomach!' It's from 1931. There was a fainting.", ANIMATION_SURPRISED);
  co_await dlgA(co, "PRIYA", "I shall have that book rebound in something heavier. Thirty minutes for lunch.", ANIMATION_ANGRY);
  co_await dlg(co, E, "Half an hour, {YOU}. I've built careers in less. Everybody outside, phones out!");
}

// Of the thirty minutes for lunch, twenty are gone after the first line, which leaves ten. That is
// why an actor who is free at three is no use. The scene goes from the failed calls to the
// player's speech, and then shows who was listening.
Task outro_prim_0016_hearing_5(Context& co) {
  co_await evt(co, "On the lawn, your Entourage calls everyone it has ever met. Twenty minutes go by in voicemail.", "");
  co_await dlgA(co, E, "I've got the hands from a soap commercial. He's free at three. Can you faint until three?", ANIMATION_SAD);
  co_await dlg(co, U, "Hang up, Ethan. Everybody, hang up.");
  co_await dlgA(co, A, "No, wait, I'm on hold with a lady who did pirate hats, and it's really hopeful music!", ANIMATION_SAD);
  // The offer to jump off the library is taken back, in a way, after the verdict, when the jump
  // becomes "just for happy". The later joke needs this line.
  co_await dlgA(co, CR, "I could jump off the library! The news would come, and they're professionals!", ANIMATION_SAD);
  co_await dlg(co, U, "She typed those papers before she met me. Whoever we bring, she'll find a rule.");
  co_await dlgA(co, "LISA", "So I'll go again in a different outfit! You can't leave, I only came here for you!", ANIMATION_SAD);
  co_await dlg(co, U, "These may be my last minutes at Velmora. I'd rather spend them with you.");
  co_await dlgA(co, E, "{YOU}, let me make one more call. I don't know what else to do.", ANIMATION_SAD);
  co_await dlgA(co, CR, "Don't give up, buddy. Who's going to tell me when stuff's too high?", ANIMATION_SAD);
  co_await dlgA(co, A, "You're my best friend. I only just got you.", ANIMATION_SAD);
  // This is the top button fastened that morning as the one that says you return library books.
  // Its loss closes that small thread.
  co_await evt(co, "Addison hugs you so hard that your top button comes off. She doesn't even look for it.", "");
  co_await dlg(co, U, "You've still got me, and nobody's giving up. Whatever I'm handed, I'll make something of it.");
  co_await dlgA(co, U, "That's all we've ever done, and look at the pile.", ANIMATION_HAPPY);

  // The speech changes with the player's career, and each version cites work from that career:
  // acting in the film and officiating the wedding, or costumes and the wedding dress. It is a
  // single if chain, so exactly one version plays.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlg(co, U, "I came here to act. Well, I was in ~Clash at Sunset~, and strangers believed me.");
    co_await dlgA(co, U, "I officiated a wedding on live TV, and held the room after the bride left it.", ANIMATION_HAPPY);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlg(co, U, "I came here to design. Well, I costumed ~Clash at Sunset~, down to the last mutant's sock.");
    co_await dlgA(co, U, "I got Zoe's wedding dress just how she wanted it, and it held at a dead run.", ANIMATION_HAPPY);
  } else {
    // The directing speech is the fallback and not a test of its own. A new character type would
    // get these lines until it had its own branch above.
    co_await dlg(co, U, "I came here to direct. Well, I made Lisa's video and ~Clash at Sunset~.");
    co_await dlgA(co, U, "I ran a live wedding, and when it fell apart, it fell apart in focus.", ANIMATION_HAPPY);
  }

  co_await dlg(co, U, "That committee decides where I pick up my mail. That's all it decides.");
  // All three careers reach this line. Planning a call time for the next day, with expulsion
  // minutes away, is what the professor later describes as "making plans for tomorrow", so the
  // speech has to keep a plan in it.
  co_await dlgA(co, U, "If they throw me out, I'll fight for this from the sidewalk. Call time's at seven.", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  // The cold tea tells the player that he has been standing there for some time, so he heard the
  // speech and not just the end of it. His testimony depends on that.
  co_await evt(co, "A throat is cleared. Professor Hunt is in the doorway, and his tea stopped steaming some time ago.", "");
  co_await dlg(co, "THOMAS", "You project well. I could not help hearing. The committee is waiting. Have you a third witness?");
  co_await dlg(co, U, "No, Professor. It's just me.");
  co_await dlg(co, "THOMAS", "There is a side gate. Most students in your position prefer to be told by mail.");
  co_await dlg(co, U, "I'll hear it from her. And I'd hate to be late.");
}

// A short bridge that states the shortfall openly and ends as the cap comes off the pen. The
// matching outro begins with the nib on the paper, so the two should be kept in step.
Task intro_prim_0016_hearing_6(Context& co) {
  co_await evt(co, "The auditorium has filled up. Bianca has changed out of mourning and into sequins.", "");
  co_await dlg(co, "PRIYA", "You have been fed, as the law requires. Produce your third professional.");
  co_await dlg(co, U, "I don't have one. I brought three good people, and you heard as much as you wanted.");
  co_await dlgA(co, "PRIYA", "Then the terms of your probation are not met. This will take four seconds.", ANIMATION_ANGRY);
  co_await evt(co, "She turns to the yellow flag. The whole room hears the cap come off the pen.", "");
}

// The signature is interrupted, the witness is established, his complaints are heard, and only
// then does he change his mind. No verdict is given here; that is left for
// outro_prim_0016_hearing_7.
Task outro_prim_0016_hearing_6(Context& co) {
  // The P is the first letter of Priya, so the signature has only just begun. A later reply counts
  // on this, as it works out how many letters were still to come.
  co_await evt(co, "The nib touches the paper. It gets as far as the stem of the P.", "");
  co_await dlg(co, "PRIYA", "By the authority of this committee, I hereby--");
  // He asks before he stands up, and so gets the chair herself to confirm that the honor does not
  // expire. After that she cannot turn him away as she did Holly, for want of a released film.
  co_await dlg(co, "THOMAS", "A point of information. Does a Laurelle for Best Director expire?");
  co_await dlgA(co, "PRIYA", "You know perfectly well that it does not. Why?", ANIMATION_ANGRY);
  co_await evt(co, "Professor Hunt rises, buttons his jacket and walks around the bench to the witness stand.", "");
  co_await dlg(co, "THOMAS", "Thomas Hunt. Writer, director, actor. My films were released. I am here to vouch for {YOU}.");
  co_await dlgA(co, U, "You're ~what~?", ANIMATION_SURPRISED);
  co_await dlgA(co, "PRIYA", "You imposed this probation! You wrote to me on sabbatical to complain!", ANIMATION_SURPRISED);
  // The complaints come first and run long, which makes it look as if he has come to finish the
  // player off. The professor's question about a "second half" marks the turn, and both halves are
  // mentioned again in the corridor.
  co_await dlgA(co, "THOMAS", "And I stand by every page. {YOU} is insolent, impulsive and incapable of leaving a remark unanswered.", ANIMATION_ANGRY);
  co_await dlg(co, U, "That's not tr--");
  co_await dlgA(co, "THOMAS", "Reckless with money. Reckless with vehicles. Keeps an agent, and lets it indoors.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Regards a deadline as an opening bid. Has contributed, knowingly, to reality television.", ANIMATION_ANGRY);
  co_await evt(co, "This goes on for some time. The professor taking the minutes asks for a fresh pad.", "");
  co_await dlgA(co, "THOMAS", "...and once, in an essay, used 'cinematic' to describe a film.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Professor, I think I'd rather just be expelled.", ANIMATION_SAD);
  co_await dlg(co, "PRIYA", "Does this testimony have a second half?");
  co_await dlg(co, "THOMAS", "It does. I set those terms because they could not be met. I wished to save time.");
  co_await evt(co, "He studies the rail of the witness stand. For once, his left eyebrow is perfectly still.", "");
  co_await dlgA(co, "THOMAS", "I was wrong.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "There is talent in that work. But talent is common here. We find it in the drains.");
  co_await dlg(co, "THOMAS", "Character is scarce. This student collects the people this town throws away, and leaves them better.");
  co_await dlg(co, "THOMAS", "And just now, with everything lost, I heard that student making plans for tomorrow.");
  co_await dlg(co, "THOMAS", "I have lectured on tenacity for years. It was instructive to meet some.");

  // The sentence needs "he" and "him" or "she" and "her", so it is written out twice. The speeches
  // around it avoid the problem with "this student" and "that student". Any change of wording has
  // to be made in both copies.
  if (isMale(U)) {
    co_await dlg(co, "THOMAS", "He has declined every invitation to give up. This university should be ashamed to give up on him.");
  } else {
    co_await dlg(co, "THOMAS", "She has declined every invitation to give up. This university should be ashamed to give up on her.");
  }

  // Completion marks the end of the testimony, not the result of the hearing. The stunned
  // reactions come after it, and the scene closes with the committee still to confer.
  co_await showQuestComplete(co);

  co_await evt(co, "Nobody moves. Under the forgotten pen, a blot spreads slowly across your name.", "");
  co_await dlgA(co, U, "Did that happen? Did everybody else hear it too?", ANIMATION_SURPRISED);
  co_await dlgA(co, "PRIYA", "Professor Hunt has sat on this bench for years without once conceding a point. The minutes will note this one.", ANIMATION_SURPRISED);
  co_await dlg(co, "PRIYA", "His words will be taken into account. The committee will confer. Nobody is to hug anybody.");
}

// This covers the verdict, the threat from the Stones and the talk in the corridor, then ends on
// the way to the party. The corridor menu changes only the replies, as all three branches meet
// again before the warning about celebrity.
Task outro_prim_0016_hearing_7(Context& co) {
  co_await evt(co, "The committee huddles. Professor Hunt is told he has said enough. At last Professor Singh rises.", "");
  // The three professionals are Lisa, Zoe and Professor Hunt, who takes the place Holly could not
  // fill. With the three projects already accepted, both halves of the terms are met.
  co_await dlg(co, "PRIYA", "Three projects. Three professionals. I have searched that arithmetic for an error.");
  co_await dlg(co, "PRIYA", "The probation is lifted. {YOU} remains enrolled at Velmora University.");
  co_await evt(co, "The cap clicks back onto the pen, and the room explodes into applause.", "");
  co_await dlgA(co, A, "You're staying! You're STAYING! I'm crying on dry-clean-only and I don't even care!", ANIMATION_CHEER);
  co_await dlgA(co, E, "Never in doubt. Would someone help me let go of this book? My fingers have set.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "Good news, {YOU}! I don't have to jump off the library! Now it's just for happy!", ANIMATION_HAPPY);
  // The flag has to end up on the player, because it is borrowed from there at the party when a
  // contract is drawn up on a napkin.
  co_await evt(co, "Professor Singh peels the yellow flag off your papers and sticks it to your lapel.", "");
  co_await dlgA(co, "PRIYA", "Keep it. I will be watching you and this Entourage very, very closely.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "No! Do it over! I wore a VEIL! Daddy, you said it was all arranged!", ANIMATION_ANGRY);
  co_await evt(co, "Anders leans in the doorway, eyeing you like a building he plans to knock down.", "");
  co_await dlg(co, "ANDERS", "Hush, princess. Now we know where to find your little friend. You'll have your revenge.");
  co_await dlgA(co, "ANDERS", "And it will be in theaters everywhere.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Hold that threat, I'll be right back. Where did Professor Hunt go?");
  co_await evt(co, "You squeeze through the crowd. He's already far down the hall, fleeing the scene.", "");
  co_await dlgA(co, U, "Professor! Wait! I have to say something!", ANIMATION_SURPRISED);

  // Three choices in one string give results 0, 1 and 2. The code tests for 0 and 1 and leaves the
  // last to else, so a fourth choice would share the replies to "You must really like me!" until
  // it had its own test.
  const int toHunt = co_await showTextMenu(co, "He stops, and turns around.", "Thank you.|I didn't need your help.|You must really like me!");
  if (toHunt == 0) {
    co_await dlg(co, "THOMAS", "Do not thank me. I had an opinion and I stated it. They are seldom so convenient.");
    // The "second half" is the praise in his testimony and the first half is the list of faults,
    // which is why he can say that the first is already mastered.
    co_await dlgA(co, U, "Still. I'm going to deserve it. The second half, I mean.", ANIMATION_HAPPY);
    co_await dlg(co, "THOMAS", "Do. The first half you have already mastered.");
  } else if (toHunt == 1) {
    co_await dlgA(co, "THOMAS", "She had begun the P. You were one loop of ink from handing people their coats.", ANIMATION_ANGRY);
    // Priya Singh has ten letters and one was under way, which leaves nine. If her name changes,
    // this number and the P in the earlier scene change with it.
    co_await dlgA(co, U, "She had nine letters to go. I'd have thought of something.", ANIMATION_HAPPY);
    co_await dlg(co, "THOMAS", "I knew that I had left something off the list.");
  } else {
    co_await dlgA(co, "THOMAS", "I was defending you. Flattery would have been quicker, and I would now be ill.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "You said I had character. There are minutes. I'm going to order a copy.", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "I warned your class against narcissism. It has drowned better students in shallower ponds.", ANIMATION_ANGRY);
  }

  // This follows on from all three replies, so it does not refer to thanks, pride or teasing. It
  // is also where he limits his own testimony: he vouched for what the player may become, which
  // makes the later choice a matter of his word.
  co_await dlg(co, "THOMAS", "Understand me. The person I described does not exist yet. I testified to who you may become.");
  co_await dlg(co, "THOMAS", "One day you will be offered mere celebrity, at the price of your character. It will seem a bargain.");
  co_await dlgA(co, "THOMAS", "You will have to choose, {YOU}. Kindly do not make a perjurer of me.", ANIMATION_SAD);
  co_await evt(co, "He walks out into the afternoon, without looking back to see how the line landed.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "You're still standing there when you are seized by both elbows.", "");
  co_await dlgA(co, "LISA", "There you are! You're late for your going-away party!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You planned a going-away party? Before the verdict?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Only in case, and I hated every balloon! Now it's a staying party, same snacks!", ANIMATION_CHEER);
  co_await dlg(co, "LISA", "Just don't read the cake until we've had a minute alone with it.");
}

// The party leads to the fire escape, where the next film gets its script, its lead and its money
// problem. After showQuestComplete the scene moves to the player's door and the benefactor's
// package.
Task outro_prim_0016_hearing_8(Context& co) {
  // One changed letter turns SORRY YOU GOT EXPELLED into SORRY YOU NOT EXPELLED, and the next line
  // claims the N. This is why the player was told not to read the cake too soon.
  co_await evt(co, "The dorm is packed. With one letter redone, the cake now says SORRY YOU NOT EXPELLED.", "");
  co_await dlgA(co, "LISA", "I did the N! With a knife! Did you know you can just ~change~ food?", ANIMATION_CHEER);
  co_await dlgA(co, A, "And I sent the cellist home! The grief counselor's staying, she loves this song.", ANIMATION_DANCE);
  co_await dlgA(co, E, "A toast! To {YOU}, and to the bylaws, which are due back on Friday.", ANIMATION_CHEER);
  co_await dlgA(co, U, "To all of you. I mean it. Wait, we're missing one. Where's Holly?", ANIMATION_HAPPY);
  co_await evt(co, "She's on the fire escape, with her satchel on her knees. Ethan climbs out after you.", "");
  // The words in quotes are the professor's own from the hearing, so they must match that line
  // exactly. The hurt in them is what leads Holly to give up the script she had kept from every
  // studio.
  co_await dlgA(co, H, "'A person with a document.' I've tried all afternoon to improve on it.", ANIMATION_SAD);
  co_await dlgA(co, U, "She was wrong about you.", ANIMATION_SAD);
  co_await dlgA(co, H, "She was rude. Wrong would have been easier. You needed one thing, and I didn't have it.", ANIMATION_SAD);
  co_await dlg(co, H, "I thought I was protecting that script. Nobody can ruin a film that doesn't exist. Or see it.");
  co_await evt(co, "She opens the satchel and holds out a stack of pages, soft as cloth at the corners.", "");
  co_await dlgA(co, U, "Holly. That's ~Permanent Wound~.", ANIMATION_SURPRISED);
  co_await dlg(co, H, "It's yours. Make it. You'll have to pull, my hand isn't cooperating.");
  co_await dlg(co, U, "You've said no to every studio in town. Why me?");
  // The page is the single sheet she carried to the stand and folded away unread. It began as
  // thirty pages at midnight, which fits with "last night" here.
  co_await dlg(co, H, "I wrote a page on that last night. It was ruled inadmissible.");
  co_await dlgA(co, E, "No sudden moves. We have the best script in town, and a million in the bank.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "That's our next picture! A real one, that nobody's grading!", ANIMATION_CHEER);
  co_await dlg(co, U, "We'd need a lead. Who could play a dying undercover cop and still scare people?");
  co_await evt(co, "Two boots drop from the landing above. Zoe has been doing pull-ups to avoid the small talk.", "");
  co_await dlg(co, "ZOE", "Me. Maria Lopez. Read it three years ago on a plane. Bent the armrest.");
  co_await dlgA(co, H, "You know she has speeches? Some of them have commas.", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "'They gave me six months. I only need five.' Page four. I want that part.", ANIMATION_ANGRY);
  co_await dlgA(co, H, "Oh. That's how it sounds. I've only heard it in my own voice.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Sold! Zoe, here's a napkin. {YOU}, lend me that flag. Now, what's your usual fee?", ANIMATION_HAPPY);
  // Half of sixteen million is eight, and the bank holds one, so seven are missing. That is the
  // figure in the player's last line before the completion call. A change to the fee or the budget
  // means working out the others again.
  co_await dlg(co, "ZOE", "Sixteen million. But I like you people. Half.");
  co_await dlgA(co, E, "Eight. That's so generous. I'm going to sit down on this step for a while.", ANIMATION_SAD);
  co_await dlgA(co, U, "We have one million, Zoe. For everything. That includes the camera.", ANIMATION_SAD);
  // Her reason is a rule and not a lack of goodwill: going below half would lower the price every
  // studio offers her. It closes off further bargaining, so the money has to be found elsewhere.
  co_await dlgA(co, "ZOE", "Can't. Go under half, every studio smells blood. Took ten years to get that number.", ANIMATION_SAD);
  co_await dlg(co, E, "What would a million get us? Purely for my own pain.");
  co_await dlg(co, "ZOE", "Up to page fourteen. Find the money, Cufflinks. I'll stay in shape.");
  co_await dlg(co, U, "This morning I needed a miracle. Now I only need seven million dollars. Who wants cake?");

  co_await showQuestComplete(co);

  co_await evt(co, "Long after midnight, Holly walks you home. She says she's only keeping the script company.", "");
  co_await dlg(co, H, "Don't read it in the bath. If there's a fire, you know which of you I'd save.");
  co_await dlg(co, U, "It can have the bed. Hang on, there's something at my door.");
  co_await evt(co, "It's a small package in gray silk. The note's silver seal is stamped with a plain ring.", "");
  // The note is read aloud over three calls, and each one opens and closes its own single quotes.
  // In the third, the quotes close after the signature, so the question about knitting is the
  // player's own remark and not part of the letter.
  co_await dlg(co, U, "'Dear {YOU}. My congratulations. I never doubted you, although I had begun looking at other students.'");
  co_await dlg(co, U, "'You are ready for better company. You are invited into a certain circle, very old and very private.'");
  co_await dlg(co, U, "'What you need is enclosed. Your Benefactor.' A circle? Like for knitting?");
  co_await evt(co, "Holly takes the note and tilts the seal toward the light. Her mouth falls open.", "");
  // Holly recognizes the seal, but she gives no explanation here. Her questions tell the player
  // only that the earlier notes matter too, and the talk breaks off before anything is named.
  co_await dlgA(co, H, "It's a ring, and it's ~silver~. How long have you been getting these? Have you KEPT them?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "They're in a drawer with the takeout menus. Why? What is it?");
  co_await dlgA(co, H, "It's real. It's really, actually real! I just used two adverbs and I don't care!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Holly, you're bouncing. You're scaring me. What's real?", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "Not in a hallway! Not one word! Pick that up, get inside and close the blinds!", ANIMATION_SURPRISED);
  // The chapter closes on open questions, and the package stays wrapped. No later line in this
  // scene answers them.
  co_await evt(co, "What is this secret circle, and what is waiting inside the package?", "");
  co_await evt(co, "Keep playing to unwrap the gray silk!", "");
}

}  // namespace

// The scene functions sit in an unnamed namespace and cannot be called by name from another source
// file, so this list is what makes them available. It holds all thirteen, in story order. A new
// scene needs a QAN_SCENE entry here as well as its function, and a renamed one has to be changed
// in both places.
void load() {
  registerScenes({
      QAN_SCENE(outro_prim_0016_hearing_1),
      QAN_SCENE(inter_chris),
      QAN_SCENE(inter_brian),
      QAN_SCENE(inter_bianca),
      QAN_SCENE(outro_prim_0016_hearing_2),
      QAN_SCENE(intro_prim_0016_hearing_3),
      QAN_SCENE(outro_prim_0016_hearing_3),
      QAN_SCENE(outro_prim_0016_hearing_4),
      QAN_SCENE(outro_prim_0016_hearing_5),
      QAN_SCENE(intro_prim_0016_hearing_6),
      QAN_SCENE(outro_prim_0016_hearing_6),
      QAN_SCENE(outro_prim_0016_hearing_7),
      QAN_SCENE(outro_prim_0016_hearing_8),
  });
  // This runs once registerScenes has returned, so the full list has been handed over by then.
  runOpt();
}

}  // namespace scenes::prim_0016_hearing
