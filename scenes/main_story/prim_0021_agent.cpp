// Chapter 21. The Circle pulls the plug on the interview and blames ETHAN.
// SAMANTHA takes his place, and the worst thing about her is that her methods work.

#include "scenes/common.h"

namespace scenes::prim_0021_agent {
namespace {

using namespace qan;

// Counts the menus in the morning run and, with one coin for a successful round, caps its payout
// at 10 coins. The halfway talk about Ethan is derived from it by integer division: 10 gives round
// 5, and 11 would also give 5. A value of 1 would give round 0, which the loop counter starting at
// 1 never reaches, so that talk would silently drop out.
constexpr int JOG_ROUNDS = 10;
// Time limit handed to the "Run!" menu, given afresh in each round. Missing all ten rounds
// therefore spends about 10 x 2 = 20 seconds waiting on menus, besides the dialogue in between.
constexpr int JOG_SECONDS_TO_TAP = 2;

// Plays as a coroutine: each co_await finishes one caption or speech before the next begins, so
// the order of statements is the order on screen. The Context is held by reference and is not
// copied into the coroutine frame, so it has to outlive the whole scene. Markers such as {YOU} and
// the tildes are passed on as written, and nothing here substitutes them.
Task intro_prim_0021_agent_1(Context& co) {
  co_await evt(co, "The commercials end. A new caption slides onto the monitor, right under your face: ~MONSTER?~", "");
  co_await dlgA(co, "MAY", "And we're back! Bianca, before the break you were being so brave. Can you do it again, toward camera one?", ANIMATION_HAPPY);
  co_await dlgA(co, B, "People must be warned. Working with {YOU} is ~dangerous~! Our stuntman was sent out in a tank with no brakes!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "That was an accident! Crash walked away without a scratch!", ANIMATION_SURPRISED);
  co_await dlgA(co, "MAY", "'Victim Fled on Foot.' Chilling. Who else?", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Poor Addison, the so-called best friend. Hit by a ~tree~! She had to wear a sling, and it didn't go with anything!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You were in that scene! You're the one who shoved her!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Because it was in the script! Which {YOU} had that screenwriter rip apart and rewrite, just to get at me!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "If you'd let me finish one sentence, I could explain that every single--", ANIMATION_ANGRY);
  // Pays off the caption from the scene's first line, which reads "MONSTER?" with a question mark.
  // Rewording either one breaks the joke, and the crew's "favorite monster" greeting in
  // intro_prim_0021_agent_4 leans on the same caption.
  co_await dlgA(co, "MAY", "Hold that thought forever! Snoops, I'm being told that we can drop the question mark.", ANIMATION_HAPPY);
}

// Splits around showQuestComplete: the interview reaches its loaded yes-or-no question first, and
// the blackout plays only once the completion step has been awaited. The scene stops on Kip's
// entrance in the dark, which is the moment outro_prim_0021_agent_2 picks up from.
Task outro_prim_0021_agent_1(Context& co) {
  co_await evt(co, "Behind the cameras, Ethan begs the producer to stop the interview. She just points at the ratings.", "");
  co_await dlgA(co, U, "Bianca, you know it wasn't like that. We got out of those woods together. For a day or so, I thought we were okay.", ANIMATION_SAD);
  co_await dlgA(co, B, "I used to be so trusting, May. I believed that deep down, everybody was good. Even people who take the bus.", ANIMATION_SAD);
  co_await dlgA(co, B, "But {YOU} taught me something. People ~aren't~ good. They just haven't turned the camera on yet.", ANIMATION_ANGRY);
  co_await dlgA(co, "MAY", "Is that a tear? It is! It's a real one! Bianca, you look as surprised as I am!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Can I please respond to that?", ANIMATION_SAD);
  co_await dlgA(co, "MAY", "Of course! Yes or no, {YOU}: do you ~enjoy~ destroying a young woman's faith in humanity, or is it just a habit?", ANIMATION_HAPPY);

  // Awaited rather than just called, so the power cut below cannot start until this step is done.
  // The player's unanswered question stands directly before it, and the next caption has them open
  // their mouth to reply, so lines slipped in between would separate the two.
  co_await showQuestComplete(co);

  co_await evt(co, "You open your mouth. There's a deep ~clunk~, and every light in the studio goes out.", "");
  co_await dlgA(co, "MAY", "No! No, no, no! I had a ~tear~! Whoever did that, I will find out who you're dating!", ANIMATION_ANGRY);
  co_await evt(co, "A match flares. Out of the darkness steps a perfect head of hair, with Kip underneath it.", "");
  co_await dlgA(co, "KIP", "This interview has concluded.", ANIMATION_ANGRY);
}

// Continues directly from Kip's last line in outro_prim_0021_agent_1, with the studio still dark.
// Its dialogue explains the blackout, and the escape from the building comes after the completion
// step.
Task outro_prim_0021_agent_2(Context& co) {
  co_await evt(co, "A gloved hand closes on your collar and lifts you off the couch. Your microphone stays behind, and so does a button.", "");
  co_await dlgA(co, "MAY", "You can't take my guest! I wasn't done with it! Who are you? How do you spell it?", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "I am a technical difficulty, madam. Please stand by. Farther by. You are on my foot.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Kip? I can't believe I'm saying this, but I'm glad to see you. What I can see of you.", ANIMATION_SURPRISED);
  co_await dlgA(co, "KIP", "It will pass. Dresner! Stop apologizing to that fire extinguisher and come along.", ANIMATION_ANGRY);
  co_await evt(co, "He leads you both down a black corridor, past dead elevators and a newsroom full of people shaking their computers.", "");
  co_await dlgA(co, E, "The whole building's out. Tell me the Circle didn't black out a television network.", ANIMATION_SURPRISED);
  co_await dlgA(co, "KIP", "We asked them nicely at ten past. At a quarter past, we remembered that one of us owns the electricity.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You cut the power to thirty floors for ~me~?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Don't be flattered. They've only done this once before, and nobody will tell me what happened to the agent.");
  // Sets up a threat that returns in outro_prim_0021_agent_3, where Kip warns Ethan that one more
  // blunder means patio furniture. That later line only makes sense if this one keeps the same
  // trade.
  co_await dlgA(co, "KIP", "He sells patio furniture. Watch the stairs.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "The alley door opens on a swarm of photographers. Beyond them, a black car waits with its engine running.", "");
  co_await dlgA(co, "KIP", "Heads down, mouths shut, and into the car. If you must be photographed, try to resemble someone else.", ANIMATION_ANGRY);
  co_await evt(co, "You dive in, and the flashes fall away behind you. Ethan, who can talk through anything, doesn't say a word the whole ride.", "");
}

// Ends on a question on purpose of structure: the firing is announced and the player reacts, but
// the argument is left open. The first line of outro_prim_0021_agent_3 answers it in the same
// room, so the two scenes have to agree on who is present and what has been said.
Task intro_prim_0021_agent_3(Context& co) {
  co_await evt(co, "At the Circle's headquarters, Kip seats you and Ethan on two very low stools beneath a tapestry of a beheading.", "");
  co_await dlgA(co, "KIP", "A pledge of the Silver Circle, on ~daytime television~. Captioned! Between advertisements for a mop!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I know. I walked right into it. If you're going to throw me out, go ahead.", ANIMATION_SAD);
  co_await dlg(co, "KIP", "You? No, {YOU}. When a puppy runs into traffic, one does not blame the puppy. One asks who had the leash.");
  co_await dlgA(co, E, "It was my idea. I picked the show, and I never asked who else was booked.", ANIMATION_SAD);
  co_await dlgA(co, "KIP", "There was a second mug on the table, Dresner. It had a ~B~ on it.", ANIMATION_ANGRY);
  co_await dlg(co, E, "I made a bad call. Give me a week and two phones, and I'll have the whole town on our side.");
  // Establishes that the Circle, and not the player, removes Ethan. The next morning the player
  // tells the crew the opposite, so this line is what lets the audience recognize that claim as a
  // cover story.
  co_await dlgA(co, "KIP", "You may have all the weeks you like. As of this evening, you are no longer {YOU}'s agent.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "He's no longer ~what~?", ANIMATION_SURPRISED);
}

// Resolves the firing in two halves. Before the completion step the player learns why resisting
// would stop the movie and Samantha arrives; after it come her rules and the farewell. Several
// props and facts planted here, including Ethan's notes, the granola bar and the one-minute limit,
// are used again later.
Task outro_prim_0021_agent_3(Context& co) {
  co_await dlgA(co, U, "You can't fire him! He works for ~me~! We shook on it!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "They can, {YOU}. The ship's theirs. The mansion's theirs. If you fight this, Holly's movie stops tomorrow.", ANIMATION_SAD);
  co_await dlg(co, "KIP", "Dresner sees it now. He always does, a day too late. You are on probation, Dresner. One more blunder, and it's patio furniture.");
  co_await dlgA(co, U, "Then I'll go without an agent.", ANIMATION_ANGRY);
  co_await dlg(co, "KIP", "You have already been assigned one. My older sister, Samantha.");
  co_await dlgA(co, E, "~Samantha?~ Kip, it was one interview!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Why did you just stand up straight? Who's Samantha?");
  co_await dlg(co, E, "The best agent alive. Her clients have thirty Laurelles and no hobbies. Studio heads take her calls standing up.");
  co_await dlgA(co, E, "She once closed a three-picture deal during her own appendectomy. The surgeon's in two of them.", ANIMATION_SAD);
  co_await dlg(co, "KIP", "Those stories are exaggerated. I, for one, have never been the least bit afraid of--");
  co_await dlgA(co, "SAMANTHA", "Kipperton. You said four o'clock. It's four-oh-one, and you're still talking.", ANIMATION_ANGRY);

  // Placed after Samantha's first line but before the caption that describes her. The voice
  // interrupts Kip, the completion step runs, and only then is she seen in the doorway, so moving
  // this call changes how her entrance is revealed.
  co_await showQuestComplete(co);

  co_await evt(co, "The woman in the doorway wears a gray suit and a stopwatch. She walks once around you, checking for dents.", "");
  co_await dlg(co, "SAMANTHA", "So you're {YOU}. Good instincts, no discipline, a disaster on a couch. I've made stars out of less.");
  co_await dlg(co, U, "Hello to you too.");
  co_await dlg(co, "SAMANTHA", "That took a second and a half. Don't do it again. Why is the previous agent still here?");
  // The detail about forgetting to eat is reused in inter_wake, where Samantha serves breakfast
  // and admits that she read his notes. Both mentions have to name the same habit.
  co_await dlgA(co, E, "I thought I'd help with the handover. I have notes. {YOU} forgets to eat on shoot days, so I usually--", ANIMATION_SAD);
  co_await dlgA(co, "SAMANTHA", "No. Stay off my set and out of my client's phone. No calls, no lunches, no bumping into each other.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "He's my friend!", ANIMATION_ANGRY);
  // Starts a small countdown that the end of the scene resolves. The stopwatch clicks, the player
  // complains that it was less than a minute, and Samantha replies that it was two. Changing the
  // minute here means changing those replies as well.
  co_await dlg(co, "SAMANTHA", "Yes. That's how you ended up on that couch. Say goodbye. You have one minute, starting four seconds ago.");
  co_await dlgA(co, E, "It's a good deal, you know. If anybody else had landed you Samantha, I'd have told you to take it.", ANIMATION_SAD);
  co_await dlgA(co, U, "I don't want a good deal. You signed me when I had nothing.", ANIMATION_SAD);
  co_await dlgA(co, E, "I always wanted to discover somebody great. I never gave much thought to the part where other people notice.", ANIMATION_SAD);
  co_await dlgA(co, U, "It was my temper, Ethan. I'm the one who stood up in that theater. I'm so sorry.", ANIMATION_SAD);
  co_await dlgA(co, E, "Don't be. I was in the back row, and it was the proudest I've been all year.", ANIMATION_SAD);
  // The granola bar is a running prop. It is still in the player's pocket at the start of
  // intro_prim_0021_agent_4 and is being turned over on the porch in outro_prim_0021_agent_6, so
  // no scene in between can have it eaten or lost.
  co_await dlgA(co, E, "Here. Granola bar. It was for tomorrow, around two, when you start snapping at people.", ANIMATION_SAD);
  co_await dlgA(co, U, "It's a whole one. You didn't take your ten percent.", ANIMATION_SAD);
  co_await dlgA(co, E, "I'm not entitled to it. Go make the movie, {YOU}.", ANIMATION_SAD);
  co_await evt(co, "The stopwatch clicks. Kip takes Ethan by the elbow, almost gently, and walks him out. The door is a long time closing.", "");
  co_await dlgA(co, U, "That wasn't a full minute.", ANIMATION_SAD);
  co_await dlg(co, "SAMANTHA", "It was two. Don't tell anyone. I want your entire cast and crew at the mansion by seven tomorrow. Start dialing.");
}

// Brings Samantha before the crew and turns them against the change of agent. The three crew
// members each raise a need that Ethan would have handled, and Samantha then disposes of the
// contract and the fabric budget in a single speech, so their requests must come before her
// entrance.
Task intro_prim_0021_agent_4(Context& co) {
  co_await evt(co, "Next morning, the mansion's front hall is all cables and yawning crew. The granola bar is still in your pocket.", "");
  co_await dlgA(co, Q1, "There's our favorite monster! Can we start shooting? I've been ready since the driveway!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Thanks. In a minute. There's something I have to tell everybody first.");
  co_await dlg(co, Q2, "Can it wait until Ethan gets here? I need to ask him about my contract. I think I initialed a coffee stain.");
  co_await dlg(co, Q3, "I'm next. I need him to approve the fabric budget, or John Black's gang is going to be wearing tablecloths.");
  co_await dlgA(co, U, "That's sort of what it's about. Ethan isn't...", ANIMATION_SAD);
  // The name marker has to point to the same crew member who brought up the fabric budget above
  // and who objects just below. Giving those speeches to another speaker without changing the
  // marker would take the papers from the wrong person's hand.
  co_await evt(co, "Heels strike marble. Samantha plucks the fabric budget from {QUEST_CHAR_3_NAME}'s hand without breaking stride.", "");
  co_await dlg(co, "SAMANTHA", "Half the yardage, twice the quality, by noon. You, with the contract: it's binding, and so is the stain.");
  co_await dlgA(co, Q3, "Excuse me, that took me all week! Who ~is~ this?", ANIMATION_ANGRY);
  co_await dlg(co, U, "Everyone, this is Samantha. She's my new agent.");
  co_await dlgA(co, A, "Oh, like a second agent? Like a helper? That's nice, Ethan works so hard, and that's a very, um, armored suit.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Like my only agent. I let Ethan go.", ANIMATION_SAD);
  co_await dlgA(co, A, "You ~what~? Over one bad interview? No, you didn't, you wouldn't, somebody made you. Who made you?", ANIMATION_SURPRISED);
  co_await dlg(co, "SAMANTHA", "Go ahead, {YOU}. Tell her whose decision it was.");
  // A deliberate falsehood inside the story: intro_prim_0021_agent_3 shows Kip announcing the
  // dismissal on the Circle's behalf. Addison's hurt replies here, and her coolness in
  // outro_prim_0021_agent_5, depend on her not hearing the truth, so dialogue between these points
  // must not reveal it.
  co_await dlgA(co, U, "Mine. It was a business decision. I can't really go into it.", ANIMATION_SAD);
  co_await dlgA(co, A, "You can't go into it. With me.", ANIMATION_SAD);
  co_await dlgA(co, A, "He's our Ethan. I brought him a coffee.", ANIMATION_SAD);
  co_await dlgA(co, "SAMANTHA", "Then there's a spare coffee. Everyone else, this chat has cost two thousand dollars. Get to work!", ANIMATION_ANGRY);
}

// Covers a whole shooting day. The phone incident and the fast take run up to dusk, the completion
// step follows, and the evening goodbyes and Samantha moving in come last. That final part
// explains why she can be standing over the player's bed when inter_wake begins.
Task outro_prim_0021_agent_4(Context& co) {
  co_await evt(co, "{QUEST_CHAR_1_NAME} hauls lights, {QUEST_CHAR_2_NAME} tapes down cables, and {QUEST_CHAR_3_NAME} hems at a run. Samantha times all three.", "");
  co_await dlgA(co, "SAMANTHA", "Twenty-six minutes to light one staircase. The sun does half the planet in less. What are they waiting for?", ANIMATION_ANGRY);
  co_await dlg(co, U, "They're students, and they're going as fast as they can. It usually helps to say thank you.");
  co_await dlgA(co, "SAMANTHA", "I'll say it at the Laurelles. Places! Now! If you're holding a bagel, you're holding up a film!", ANIMATION_ANGRY);
  co_await evt(co, "The set falls silent. Chris takes his mark on the stairs, every inch John Black. His pocket starts playing the banjo.", "");
  co_await dlgA(co, C, "Shoot. Sorry, folks, that's my kid brother. He hasn't picked up in days, I've got to take it.", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "Tyler? Where on earth are you? Mom's been calling the hospitals. She called the ~vet~.", ANIMATION_SAD);
  co_await dlgA(co, "SAMANTHA", "Mr. Winters. Personal calls happen in personal time. You'll have some in the spring.", ANIMATION_ANGRY);
  co_await evt(co, "Chris holds up one polite finger. All around the room, people stop breathing.", "");
  co_await dlg(co, C, "Slow down, Ty. What do you mean, you're on a bus? A bus to ~where~?");
  co_await dlgA(co, U, "Samantha, it's his family. Give him two minutes.", ANIMATION_SAD);
  // The phone has to be destroyed while the call is unfinished, because Chris then knows only that
  // his brother is on a bus. His late arrival with Tyler in outro_prim_0021_agent_6 resolves this,
  // and Samantha's remark there about the staircase refers to this same phone.
  co_await evt(co, "Samantha climbs the stairs, slides the phone out of his hand, sets it on the marble, and drives her heel through it.", "");
  co_await dlgA(co, C, "Ma'am! He was about to tell me where he was!", ANIMATION_ANGRY);
  co_await dlg(co, "SAMANTHA", "He's on a bus. A new phone will be delivered when we wrap. Does anyone else have a brother?");
  co_await dlgA(co, U, "You can't just stomp on people's things! That's ~Chris Winters~!", ANIMATION_ANGRY);
  co_await dlg(co, "SAMANTHA", "Look at his face, {YOU}. He'd like to throw me off a ship. Are you going to scold me, or are you going to shoot that?");
  co_await dlgA(co, U, "...Roll camera. Sorry, Chris. Action.", ANIMATION_SAD);
  co_await evt(co, "He gets it in one take. By dusk you've shot three days' worth of pages, and nobody has laughed once.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "The crew limps out into the evening. You hold the door, since it's the only nice thing you've had time to do.", "");
  co_await dlgA(co, Q1, "Good night, {YOU}. Remember this morning, when I wanted to start? I was so young.", ANIMATION_SAD);
  co_await dlgA(co, Q2, "See you tomorrow. I checked, and the stain says I have to.", ANIMATION_SAD);
  co_await dlgA(co, Q3, "Night. I hope that woman's sleeve slides down while she's washing her hands. Every day. For life.", ANIMATION_ANGRY);
  // The name marker answers the speaker of the line just before it. If the goodbyes are reordered,
  // this reply needs to follow the same person or the player will address someone who has not just
  // spoken.
  co_await dlg(co, U, "Get some rest, {QUEST_CHAR_3_NAME}. She has to go home sometime, and then I'm going to lie on a floor.");
  co_await evt(co, "Upstairs, there's a light on in the bedroom next to yours. Someone is hanging up fourteen identical gray suits.", "");
  co_await dlg(co, "SAMANTHA", "Your bathroom slot is eight-ten to eight-fourteen. You're missing it.");
  co_await dlgA(co, U, "Why do I have a slot? Why do you have ~slippers~?", ANIMATION_SURPRISED);
  // Makes Samantha a housemate until the film wraps, which inter_wake takes for granted when it
  // opens with her beside the bed and a pitcher in hand.
  co_await dlg(co, "SAMANTHA", "Clients make their worst decisions at home, so I live here until we wrap. Lights out, roommate.");
}

/// One stretch of the morning run: a coin for a tap in time, a prod from SAMANTHA for a miss.
Task jogOneRound(Context& co) {
  // Offers a single choice, so index 0 is the only result treated as a tap in time. Any other
  // value counts as a miss, which is how running out of time is told apart from success. The label
  // has to match the "Run!" quoted in the instructions that inter_wake shows before the first
  // round.
  const int tap = co_await showTextMenu(co, "Keep up with Samantha!", "Run!", true, JOG_SECONDS_TO_TAP);
  if (tap != 0) {
    co_await dlgA(co, "SAMANTHA", "Keep up, {YOU}! I can hear you resting!", ANIMATION_ANGRY);
    // Leaves before the roll and the rewards below, so a miss earns nothing. It ends only this
    // round; the loop in inter_wake carries on with the next one, since no result is reported
    // back.
    co_return;
  }

  // Picks which breathless line is shown and has no effect on the payout, because all three
  // branches award one coin. A roll of 2, for example, skips the first test and gives the mailbox
  // line, while anything other than 1 or 2 falls through to the last. A new line needs both a
  // wider range and its own test.
  const int gasp = randomInt(1, 3);
  if (gasp == 1) {
    co_await dlgA(co, U, "Huff... huff... huff...", ANIMATION_SURPRISED, REWARD_COINS, 1);
  } else if (gasp == 2) {
    co_await dlgA(co, U, "Come on, legs! Just to the next mailbox!", ANIMATION_SURPRISED, REWARD_COINS, 1);
  } else {
    co_await dlgA(co, U, "Hhhuh... hhhuh... air... where's the... air...", ANIMATION_SURPRISED, REWARD_COINS, 1);
  }
}

// Runs from the wake-up through the timed jog to breakfast, then to a preparation scene chosen by
// the player's character type. It has no showQuestComplete call; its closing step is
// markQuestScriptRequirementFinished instead. Missed rounds change only the prompts and coins, so
// each player hears the same story around the run.
Task inter_wake(Context& co) {
  co_await evt(co, "You're dreaming that you're back aboard the freighter. The sea is calm. A single wave rises over the rail.", "");
  co_await evt(co, "It's extremely cold, and it has a slice of lemon in it.", "");
  co_await dlgA(co, U, "GAH! Abandon ship!", ANIMATION_SURPRISED);
  co_await evt(co, "Samantha stands over your bed in a gray tracksuit, holding an empty pitcher.", "");
  co_await dlg(co, "SAMANTHA", "It's five thirty. You've now had your shower and your first glass of water. You're ahead of schedule.");
  co_await dlgA(co, U, "You could have knocked! You could have said my name!", ANIMATION_ANGRY);
  co_await dlg(co, "SAMANTHA", "Names take four tries, {YOU}. Get up. We run three miles before every shoot.");
  co_await dlgA(co, U, "Who's 'we'? I walked on hot coals this week. My feet aren't speaking to me.", ANIMATION_SAD);
  co_await dlg(co, "SAMANTHA", "A film is sixty days long, and it goes to whoever's still standing. Shoes. Ninety seconds. I'm refilling this.");
  co_await evt(co, "Eighty seconds later you're dripping on the front steps. The stars are still out. Even the sprinklers are asleep.", "");
  co_await dlgA(co, U, "Do we at least get to stretch?", ANIMATION_SAD);
  co_await dlg(co, "SAMANTHA", "You flinched when the water hit. That counts. Stay on my shoulder.");
  co_await evt(co, "The stopwatch clicks, and she's halfway down the drive.", "");
  // Has to come before the loop, because the first menu opens straight afterwards with its short
  // limit already applying. This is the only place where the player is told what to press.
  co_await evt(co, "Tap ~Run!~ before time runs out to keep up. Every tap earns Cash. Ready? Go!", "");

  // Counts from 1 and includes the last round, giving exactly JOG_ROUNDS menus. Waiting for each
  // round to finish keeps two menus from overlapping and lets the reply to a tap or miss play
  // before the next prompt.
  for (int round = 1; round <= JOG_ROUNDS; ++round) {
    co_await jogOneRound(co);

    // Tested after the round has been awaited, so with 10 rounds the talk comes after the fifth
    // menu and five more follow it. The equality holds for one value of the counter, which keeps
    // the conversation from repeating.
    if (round == JOG_ROUNDS / 2) {
      co_await evt(co, "You pound uphill past gates, fountains and hedges clipped into their owners' profiles. Samantha isn't even pink.", "");
      co_await dlgA(co, U, "You didn't... have to... get rid of Ethan. He was... ~good~.", ANIMATION_ANGRY);
      co_await dlg(co, "SAMANTHA", "He's very good. He also knew you were too angry for live television, and he couldn't bear to tell you no.");
      co_await dlgA(co, U, "That's called... caring... about somebody.", ANIMATION_SAD);
      co_await dlg(co, "SAMANTHA", "It nearly finished you. I represent half this street, and nobody on it likes me. Look at the houses.");
      co_await evt(co, "You have a devastating answer, and no oxygen to say it with. She speeds up.", "");
    }
  }

  co_await evt(co, "The mansion finally comes back into view. You take the porch steps on all fours and lie down on the welcome mat.", "");
  co_await dlgA(co, U, "Go on without me. Tell Holly... I loved the third act.", ANIMATION_SAD);
  // Holds whatever the player did in the menus, because the loop keeps no score and has no early
  // exit. Ten misses and ten taps both lead here.
  co_await dlg(co, "SAMANTHA", "You finished. Most of them hide in a hedge. Die for two minutes while I see to breakfast.");

  co_await evt(co, "When you can stand, you follow your nose to the kitchen, braced for something green in a glass.", "");
  co_await evt(co, "The table is covered with omelets, berries and a tower of waffles, all still steaming.", "");
  co_await dlgA(co, U, "You ~cooked~? In two minutes?", ANIMATION_SURPRISED);
  // Ties together two earlier details: the three-mile distance given at the bedside and the notes
  // Ethan mentioned when he was dismissed. Shortening the run in the dialogue would also require
  // changing the mile at which breakfast arrives.
  co_await dlg(co, "SAMANTHA", "I ordered at mile one and had it delivered at mile three. I'm told you forget to eat. I did read his notes.");

  // Chooses preparation that matches the player's job, and outro_prim_0021_agent_5 repeats the
  // same three-way split for the shoot. The last branch takes every type other than the two named,
  // so a newly added type would be given the camera scene in both places. Lines rehearsed or
  // costumes altered here reappear there and need to stay consistent.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await evt(co, "Afterward, you wrestle into a detective's trench coat while Samantha runs lines with you through the door, from memory.", "");
    // This cue and the player's answer are spoken again, with an extra ending on the answer, when
    // the camera rolls in the movie star branch of outro_prim_0021_agent_5. Editing the rehearsal
    // alone would leave the performance out of step with it.
    co_await dlg(co, "SAMANTHA", "'I'm in too deep to quit now, Detective.' Your cue. And stop acting tired. You ~are~ tired. Just leave it alone.");
    co_await dlgA(co, U, "'That's what they all say, Lopez, right up until I identify them.' Oh. That's much better. That's so annoying.", ANIMATION_SURPRISED);
    co_await dlg(co, "SAMANTHA", "What did you think the run was for? Go and gather your cast and crew. We roll at seven.");
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await evt(co, "Afterward, you lay out the morning's costumes. Samantha takes up the steamer and does four shirts while you do one.", "");
    co_await dlg(co, "SAMANTHA", "Your detective's trench coat is too new. She's slept in that car for a week. Hand me the cheese grater.");
    co_await dlgA(co, U, "Not the cuffs, I spent hours on the... Oh. Oh, that's exactly right. Do the collar.", ANIMATION_SURPRISED);
    co_await dlg(co, "SAMANTHA", "I'll finish the collar. You gather the cast and crew. I want them dressed and miserable by seven.");
  } else {
    co_await evt(co, "Afterward, the two of you unpack the Circle's cameras. Samantha lays out the lenses in order without reading the labels.", "");
    co_await dlg(co, U, "The sun will barely be up, so I want the fastest glass we've got, wide open. No lamps at all.");
    co_await dlgA(co, U, "I saw what that light did to the hedges on our run. It was gorgeous. Wait, is that why we went that way?", ANIMATION_SURPRISED);
    // The deadline comes from two other figures: shooting starts at seven, and
    // outro_prim_0021_agent_5 gives the sun twenty minutes through the window, so 7:00 plus 20
    // minutes is 7:20. Change one of them and the others have to follow.
    co_await dlg(co, "SAMANTHA", "I don't do scenery by accident. Go and gather your cast and crew. That light expires at seven twenty.");
  }

  // Sits outside the branches and after the last line, so all three character types reach it
  // exactly once, and only after the whole scene has played. An early co_return added above would
  // skip it.
  markQuestScriptRequirementFinished();
}

// Gathers the company, awaits the completion step, and then films the warehouse scene in one of
// three versions before all players meet again at the screening. The closing question about
// priorities changes only the reply that follows it.
Task outro_prim_0021_agent_5(Context& co) {
  co_await evt(co, "By ten to seven, the whole company is standing in an abandoned warehouse, ready to shoot and barely alive.", "");
  co_await dlg(co, "SAMANTHA", "Everyone present, nobody chewing. You see, {YOU}? They only needed to be frightened.");
  co_await dlgA(co, "ZOE", "A dawn call. For a scene where I ~talk~. I only get up this early to ambush people.", ANIMATION_ANGRY);
  co_await dlg(co, H, "It says 'dawn,' Zoe. Maria's counting her mornings. Fake one with a lamp and I'll unplug the lamp.");
  co_await dlg(co, "SAMANTHA", "The sun comes through that broken window for twenty minutes, and it's the only one here I can't threaten. Places.");

  co_await showQuestComplete(co);

  // Follows the same order of tests as inter_wake, so each player films what they prepared. The
  // movie star speaks the detective's lines personally, while in the other two versions Addison
  // plays the detective. Single quotes inside a speech mark film dialogue, which separates it from
  // what the characters say as themselves.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await evt(co, "The camera rolls. You turn up your detective's collar and step into a blade of gold light, where Zoe is waiting.", "");
    co_await dlg(co, U, "'Eight months undercover, Lopez. You've stopped calling in. I had to hear you were alive from a wiretap.'");
    co_await dlg(co, "ZOE", "'Black's asked me to dinner. His own table. I'm in too deep to quit now, Detective.'");
    co_await dlgA(co, U, "'That's what they all say, Lopez, right up until I identify them. I saw your X-rays. Come home.'", ANIMATION_SAD);
    co_await dlgA(co, "ZOE", "'And do what? Lie down? I've got about ninety sunrises left. I'm spending them on him.'", ANIMATION_SAD);
    co_await dlgA(co, U, "'Then stand here a minute and have this one. I won't put it in the report.'", ANIMATION_SAD);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await evt(co, "The camera rolls. Addison, as the detective, steps into a blade of gold light in the trench coat you designed.", "");
    co_await dlg(co, A, "'That jacket fit you in the spring, Lopez. You're sick, and you're eight months undercover. Let me pull you out.'");
    co_await evt(co, "Zoe shrugs deeper into the leather. You cut it two sizes too big, and it tells the whole story by itself.", "");
    co_await dlgA(co, "ZOE", "'Black's finally asked me to dinner. I'm not leaving before dessert.'", ANIMATION_ANGRY);
    co_await dlgA(co, A, "'Then button up. It's all I'm authorized to do for you.'", ANIMATION_SAD);
    // The frayed cuff continues the costume work in inter_wake, where the fashionista branch
    // roughens the cuffs and collar of the new coat. Only that branch prepares it, so the detail
    // belongs here and not in the shared lines.
    co_await evt(co, "The take ends just as the sun slides off the window. Addison lingers, rubbing a frayed cuff between her fingers.", "");
    co_await dlgA(co, A, "These costumes are beautiful, {YOU}. I knew who she was the second I put the coat on, I barely had to act.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Then the coat did its job. Are we okay?", ANIMATION_HAPPY);
    co_await dlgA(co, A, "I said the coat was beautiful.", ANIMATION_SAD);
    co_await evt(co, "She hangs it up very carefully and goes to wait by the van.", "");
  } else {
    co_await evt(co, "You shoulder the camera yourself. Addison, as the detective, meets Zoe in a blade of gold light full of drifting dust.", "");
    co_await dlg(co, A, "'You used to tell me things, Lopez. Now I get a shrug and a cover story. Who are these new friends of yours?'");
    co_await dlg(co, "ZOE", "'The kind who own ships. Don't ask, Detective. It's only until the job's done.'");
    co_await evt(co, "You creep closer. Addison's eyes flick past Zoe and land, for one frame, right on you.", "");
    co_await dlgA(co, A, "'That's what worries me. You're getting so good at it.'", ANIMATION_SAD);
    co_await evt(co, "You hold the shot until the sun slides off the window. Your hands stay steady, which takes some doing.", "");
    co_await dlgA(co, U, "Cut. That's a wrap on the warehouse. Addison, that last line was... really convincing.", ANIMATION_SAD);
    co_await dlg(co, "ZOE", "Clean hit. I felt it go by, and it wasn't even aimed at me.");
    co_await evt(co, "Addison thanks you both politely and goes to return her badge.", "");
  }

  // The three versions join again here, so everything from this point has to suit any character
  // type. It can refer to the footage, but not to who acted, designed or held the camera.
  co_await evt(co, "Back at the mansion, Dean draws the curtains and runs the dailies. Nobody moves until the screen goes white.", "");
  co_await dlgA(co, "DEAN", "I, um, don't have anything to do. It's perfect. I was going to blow up a barrel in the background, but it'd be rude.", ANIMATION_SURPRISED);
  co_await dlg(co, "SAMANTHA", "Your friend Ethan would have let them sleep. You'd have a happy crew and no footage.");
  co_await dlgA(co, U, "That's our best footage yet. I was really hoping it wouldn't be.", ANIMATION_SAD);
  co_await dlg(co, "SAMANTHA", "Business first, friendship after. Friends forgive you or they don't, but that footage will be here in a hundred years.");
  co_await dlg(co, "SAMANTHA", "So tell me what matters most to you, {YOU}. I need to know what I'm working with. Five seconds.");
  co_await dlg(co, U, "When it comes right down to it, what matters most is...");

  // The two options are separated by a bar and numbered from zero, so "making a great film" is 0
  // and "treating people kindly" is 1. Reordering the text would swap Samantha's replies unless
  // the test below changes too. Unlike the jogging menu, this call passes no time limit, although
  // her line mentions five seconds.
  const int priority = co_await showTextMenu(co, "What matters most is...", "...making a great film.|...treating people kindly.");
  if (priority == 0) {
    co_await dlg(co, "SAMANTHA", "Correct, and with a second to spare. Tomorrow the water will be room temperature.");
  } else {
    // Handles any result other than 0. The threat of four miles builds on the three-mile run in
    // inter_wake, just as the other reply's warmer water recalls the pitcher. The choice is held
    // only in a local variable and is not stored by this scene.
    co_await dlgA(co, "SAMANTHA", "There's no Laurelle for that. You have a lot to learn, and tomorrow it's four miles.", ANIMATION_ANGRY);
  }

  co_await dlg(co, "SAMANTHA", "Meanwhile, it isn't even nine, and we have time for five more scenes. What's next?");
  // Announces the dinner scene that outro_prim_0021_agent_6 has lit and waiting. Its doubt about
  // Chris still speaking to them also prepares for his lateness there.
  co_await dlg(co, U, "John Black has Maria to dinner. That's Zoe and Chris, assuming Chris is still speaking to us.");
}

// Closes the chapter by resolving the interrupted phone call. Tyler is first only a stranger in
// the passenger seat, the completion step follows, and his name is given afterwards, so the lines
// before that step must not identify him.
Task outro_prim_0021_agent_6(Context& co) {
  co_await evt(co, "By two, the dining room is lit and the prop lobster is sweating. You wait on the porch, turning over a granola bar.", "");
  co_await dlgA(co, U, "Chris is never late. He shows up early to help carry things.", ANIMATION_SAD);
  co_await dlgA(co, "SAMANTHA", "Seven minutes, {YOU}. I'd call him, but his phone is still part of the staircase.", ANIMATION_ANGRY);
  co_await evt(co, "Chris's car rolls up the drive. In the passenger seat, a stranger has his whole head out the window, admiring the lawn.", "");
  co_await dlgA(co, A, "Who's that with him? He's got Chris's chin, and that flannel shirt has been on a bus for three days and loved it.", ANIMATION_SURPRISED);
  co_await dlgA(co, "SAMANTHA", "He isn't on the call sheet. I don't care whose chin he has.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "Chris climbs out and comes up the steps, keeping a large potted palm between himself and Samantha.", "");
  co_await dlgA(co, C, "Sorry I'm late, {YOU}. I found out where that bus was going. Would it be all right if I brought somebody on set?", ANIMATION_SAD);
  co_await dlgA(co, U, "After what happened to your phone? You can bring livestock.", ANIMATION_HAPPY);
  co_await dlgA(co, "SAMANTHA", "This is a closed set. Unless he's delivering something, he waits in the car.", ANIMATION_ANGRY);
  co_await dlg(co, C, "I tried leaving him in the car at the gas station, ma'am. He made four friends. Besides, you two have sort of spoken.");
  co_await dlgA(co, C, "Everybody, this is my little brother, Tyler. Brace yourselves. He hugs.", ANIMATION_HAPPY);
  // The last two captions are a teaser and leave their questions unanswered. They need to stay at
  // the very end, after Tyler has been introduced by name.
  co_await evt(co, "What has brought Tyler Winters all the way from Missouri? And can he survive five minutes of Samantha?", "");
  co_await evt(co, "Keep playing to meet the other Winters!", "");
}

}  // namespace

// The one function here that other source files can link to, since the scenes sit in an unnamed
// namespace. Registering them is therefore what makes them reachable from outside; a new scene
// left off the list would compile but have no route to being played. jogOneRound is absent because
// inter_wake awaits it directly.
void load() {
  registerScenes({
      QAN_SCENE(intro_prim_0021_agent_1),
      QAN_SCENE(outro_prim_0021_agent_1),
      QAN_SCENE(outro_prim_0021_agent_2),
      QAN_SCENE(intro_prim_0021_agent_3),
      QAN_SCENE(outro_prim_0021_agent_3),
      QAN_SCENE(intro_prim_0021_agent_4),
      QAN_SCENE(outro_prim_0021_agent_4),
      QAN_SCENE(inter_wake),
      QAN_SCENE(outro_prim_0021_agent_5),
      QAN_SCENE(outro_prim_0021_agent_6),
  });
  // Called after registerScenes has returned, so the ten scenes have already been handed over by
  // the time it runs. Keep any further registrations above it to preserve that order.
  runOpt();
}

}  // namespace scenes::prim_0021_agent
