// Second date with THOMAS, who insists that it isn't one. Locked in a studio overnight, he dodges the player's
// question until he is asleep.

#include "scenes/common.h"

namespace scenes::date_0011_trapped {
namespace {

using namespace qan;

// Like inter_climb, this scene closes with markQuestScriptRequirementFinished, where the outro
// scenes await showQuestComplete partway through. It also plants what the rest of the night leans
// on: the phones in the crate, the dismissed bus, the word 'balcony' and the half church. Change
// one of them and the later lines that name it must change too. co is a reference that the
// coroutine goes on using after each suspension, so the Context has to outlive the whole scene.
Task inter_preview(Context& co) {
  co_await evt(co, "Hunt's class is touring a studio warehouse, where a romantic drama called ~Until the Lilacs~ is shooting.", "");
  co_await dlgA(co, "THOMAS", "You are guests on a working set. You will touch nothing, and you will pitch nothing.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Professor? Are we allowed to ask questions?");
  // The crate is why nobody can call for help: Thomas puts his own phone in, and the crate leaves
  // on the bus. The player's 'our phones are on the bus' and the 'own phone' jab in the next scene
  // both depend on these two facts.
  co_await dlgA(co, "THOMAS", "About the film. Phones are forbidden on set, so they go in this crate, which goes on the bus. Mine included.", ANIMATION_ANGRY);
  co_await evt(co, "He holds the crate out to you while studying a light fixture. He hasn't met your eye since the masquerade.", "");
  co_await dlgA(co, U, "Here you go. I know how you like to hang on to my things.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "The tour will now proceed in ~silence~.", ANIMATION_ANGRY);

  co_await evt(co, "Three hours and two deathbeds later, the crew wraps for the night. You catch Addison's sleeve.", "");
  co_await dlg(co, U, "Go ahead without me. I'm going to talk to Hunt alone.");
  co_await dlg(co, A, "Voluntarily? Is this a crush? I knew it, that collar has had ~intentions~ all day.");
  co_await dlg(co, U, "It's an academic matter.");
  co_await dlg(co, A, "You just watched a man die of love twice, and you spent it looking at the back of Hunt's neck.");
  // 'We're both' has to cover Hunt as well as the player. It sends the bus off without either of
  // them, which the player admits with 'I sent it away!' and Thomas throws back in the next scene
  // as 'You dismissed my bus.'
  co_await dlg(co, U, "He was in the way. Tell the driver we're both finding our own ride.");
  co_await dlg(co, A, "Both! Sure! I'll say it in a totally normal voice.");
  co_await dlg(co, U, "Maybe write it down and hand it to him.");
  co_await dlg(co, A, "Fine, but I want a full report, {YOU}. With pauses. I want to know how long the pauses were.");
  co_await evt(co, "The class files out after the crew. Hunt stays behind, straightening a chair that isn't his.", "");

  // The question breaks off at the double hyphen and isn't put in full until the dinner scene.
  // Saying 'balcony' aloud also gives Thomas his reason to march the player deep into the
  // warehouse, where the guard can't see them. Both halves of that come back as accusations in the
  // next scene.
  co_await dlg(co, U, "I have a question, and it's not about the film. At the masquerade, on the balcony--");
  co_await dlgA(co, "THOMAS", "Are you out of your mind? This building is ~made~ of microphones.", ANIMATION_ANGRY);
  co_await evt(co, "He marches you deep into the warehouse, past half a church and the front of a ship.", "");
  co_await dlgA(co, "THOMAS", "I believe I was clear that the evening was closed.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You told me it meant something, and then you left! You've been handing back my papers at arm's length!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "That is the length of my arm.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You can't even look at me.", ANIMATION_ANGRY);
  co_await evt(co, "To prove you wrong, he looks at you. It's a serious miscalculation.", "");
  // Plain dlg here, so no animation is passed. Each line Thomas has had before this one went
  // through dlgA with ANIMATION_ANGRY, and he doesn't get another plain line until the dinner
  // scene. The missing pose marks the moment his guard slips, so an angry one would work against
  // the near-kiss that follows.
  co_await dlg(co, "THOMAS", "There. You see? It has no effect whatever...");
  co_await evt(co, "You're both leaning. Your noses have just brushed when he takes your shoulders and pushes you back a full step.", "");
  co_await dlgA(co, "THOMAS", "No. Nothing has changed, and we have a bus to catch.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I sent it away! For once you're going to finish a conversation!", ANIMATION_ANGRY);
  co_await evt(co, "A long way off, two enormous doors swing shut. A bolt slides home.", "");
  co_await dlgA(co, U, "That was a sound effect. Right? They must have lots of those here.", ANIMATION_SURPRISED);
  co_await evt(co, "You both run. You pound on the steel and yell until your throat hurts.", "");
  co_await dlgA(co, "THOMAS", "Save your breath. It is soundproofed. One could stage a war in here, and they have.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "And our phones are on the bus!", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Eight billion people on this earth, and I am sealed in for the night with ~you~.", ANIMATION_ANGRY);

  // The options are split at the bars and the result counts from 0. 'The night could have gone
  // worse.' is second, so it gives 1, and Thomas answers it with 'It could not.' If the options
  // are reordered, the tests below have to move with them.
  const int reaction = co_await showTextMenu(co, "What do you say?", "Oh, no. How awful. Help.|The night could have gone worse.|All night? Yes!");
  if (reaction == 1) {
    co_await dlgA(co, "THOMAS", "It could not. I have been through the alternatives, and in several of them I am at least unconscious.", ANIMATION_ANGRY);
  } else if (reaction == 2) {
    co_await dlgA(co, "THOMAS", "Lower that fist. You are an adult, and I must ask you to do an impression of one.", ANIMATION_ANGRY);
  } else {
    // Index 0, the unconvincing 'Oh, no. How awful. Help.', has no test of its own and falls
    // through to this else. So would a fourth option, if one were added without its own branch.
    co_await dlgA(co, "THOMAS", "Was that distress? I have heard more anguish from an elevator announcing a floor.", ANIMATION_ANGRY);
  }

  // The three things Thomas lists turn up later in the same order: roses on the trellis in
  // inter_climb, dinner on the restaurant set, and candles after the lights fail. His own remarks
  // then refer back to this list, so an item added or dropped here leaves a later joke without its
  // setup.
  co_await dlgA(co, "THOMAS", "And understand this, {YOU}. A date has flowers, dinner and candlelight. This is ~not~ a date.", ANIMATION_ANGRY);

  // A plain call with no co_await, placed last so that the requirement isn't marked while there is
  // still dialogue to play. None of the menu branches returns early, so it is reached whichever
  // reply was picked.
  markQuestScriptRequirementFinished();
}

// The quarrel is built from things done in inter_preview, traded one for one: the bus, the church,
// 'balcony', the phone. After the completion step, Thomas's talk of another exit leads straight
// into the next intro, which opens on an 'Emergency Exit' sign.
Task outro_date_0011_trapped_1(Context& co) {
  co_await evt(co, "Hunt tries the door once more, in case it has had time to reflect.", "");
  co_await dlgA(co, "THOMAS", "I should like it noted that this is your fault. You dismissed my bus.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Who dragged us behind a church, where the guard couldn't see?", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Who said 'balcony' in a public place?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Who put his ~own phone~ in the crate?", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "I was setting an example!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Well, I've learned a lot from it!", ANIMATION_ANGRY);

  // Awaited, so the parting lines below wait until showQuestComplete has handed control back to
  // the scene.
  co_await showQuestComplete(co);

  co_await dlgA(co, "THOMAS", "There will be another exit. I intend to be on the far side of it before you finish your next sentence.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I believe you. Leaving is your best event.", ANIMATION_ANGRY);
}

// This scene neither completes a quest nor marks a requirement. It ends on the order to try every
// door, and the matching outro opens with the doors already tried, so the search itself happens
// between the two scenes.
Task intro_date_0011_trapped_2(Context& co) {
  co_await dlgA(co, "THOMAS", "There, on the back wall. 'Emergency Exit.' Observe what can be done without sentiment.", ANIMATION_ANGRY);
  co_await evt(co, "He flings it open and stands nose to nose with solid brick. The door topples over behind him.", "");
  co_await dlgA(co, "THOMAS", "Scenery. They have no fire exit, and they have built a ~portrait~ of one.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Somebody will be here by morning. We've got a whole studio to ourselves. We could just enjoy it.");
  co_await dlgA(co, "THOMAS", "I do not enjoy things at short notice.", ANIMATION_ANGRY);
  co_await dlg(co, U, "There's a rowboat over there. I'd let you criticize my rowing.");
  co_await dlgA(co, "THOMAS", "This is not a date, and it will not become one by the addition of a boat.", ANIMATION_ANGRY);
  co_await dlg(co, U, "You looked at the boat, though.");
  co_await dlgA(co, "THOMAS", "Find a way out, {YOU}. Try every door, and knock first to see if it is canvas.", ANIMATION_ANGRY);
}

Task outro_date_0011_trapped_2(Context& co) {
  // The sum has to hold: one broom closet and fifteen painted meadows make the sixteen doors.
  // Change any of the three and the others must follow.
  co_await evt(co, "Sixteen doors later, you've found a broom closet and fifteen views of the same painted meadow.", "");
  co_await dlgA(co, U, "Can we at least talk while we do this? You've said more to the hinges.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "The hinges do not bring it up again later.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I liked the man I danced with. He was funny, and he looked at me when I spoke.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Let me have him for one night. You can have him back when the doors open.");
  co_await dlgA(co, "THOMAS", "No. It took me long enough to put him away the last time.", ANIMATION_ANGRY);
  co_await evt(co, "He walks on. For the length of an entire fake street, the only sound is his shoes.", "");

  // Completion falls in the silence after Thomas has refused to talk, so the plea ends in a plain
  // no. The lines after it find the office, which gives the next two scenes their goal.
  co_await showQuestComplete(co);

  co_await evt(co, "He stops so suddenly that you bump into him. Behind a window in the corner stands a row of desks.", "");
  co_await dlgA(co, "THOMAS", "An office. With ~computers~. They might have put up a sign.", ANIMATION_ANGRY);
  co_await dlg(co, U, "So we can email for help. Hooray, I guess.");
  co_await dlgA(co, "THOMAS", "Come along. I have the first paragraph already, and someone will be resigning over it.", ANIMATION_ANGRY);
}

// In load()'s list this scene sits between the second and third outros, doing the job of a lead-in
// to part 3. However the vent menu goes, it has to finish with the player inside the locked
// office, because the third outro starts with the player unlocking the door from within.
Task inter_climb(Context& co) {
  co_await evt(co, "The office door is the first real one you've met in an hour. It's locked.", "");
  co_await dlgA(co, "THOMAS", "Naturally. ~This~ they built properly.", ANIMATION_ANGRY);
  co_await dlg(co, U, "There's an air duct up there. It runs right over the wall.");
  co_await dlgA(co, "THOMAS", "The air duct. The last refuge of the lazy screenwriter. Wait here.", ANIMATION_ANGRY);
  // This is the 'flowers' part of Thomas's list, which is why the player claims it at once and he
  // insists it's a ladder. The petals it sheds last the night: in the final scene he picks one off
  // his cuff.
  co_await evt(co, "He returns from the garden set staggering under a trellis. It has about five hundred red roses on it.", "");
  co_await dlg(co, U, "You brought me flowers.");
  co_await dlgA(co, "THOMAS", "I brought you a ladder. It has a rash.", ANIMATION_ANGRY);
  co_await evt(co, "He props it under the duct, climbs to the top and stretches. The vent is a foot beyond his fingers.", "");
  co_await dlg(co, U, "Have you tried telling it you're disappointed?");
  co_await dlgA(co, "THOMAS", "Come up here. We require another foot, and I shall have to lift you. Ready?", ANIMATION_ANGRY);
  co_await evt(co, "You climb up and nod. He lifts you onto the top rung as easily as he hands out failing grades.", "");
  co_await dlgA(co, U, "Whoa! Where have you been keeping ~those~ arms?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "In my sleeves. Reach.", ANIMATION_ANGRY);
  co_await evt(co, "You reach. With a long creak, the trellis tips away from the wall.", "");
  // Two later lines rely on this grip. The player asks in the third outro whether Thomas hit his
  // head 'on that pipe', and the menu below offers ways to go on being held while leaning out to
  // the vent.
  co_await evt(co, "He grabs a pipe with one hand and your waist with the other. Petals rain down on you both.", "");
  co_await dlgA(co, U, "Hello again. Is this a waltz?", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "It is a twelve-foot drop. Are you hurt? Answer at once.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Never better. You have a rose behind your ear.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "~Focus~, {YOU}. One of us has to.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Okay. I can get the cover off if I lean way out. I just need you to...");

  // The [rings:15] tag belongs to the third option's text and doesn't take a place of its own: the
  // hand is 0, the waist 1 and the backside 2. Each branch has to deal with the vent cover, since
  // the line after they join already has the player climbing into the duct.
  const int hold = co_await showPremiumTextMenu(co, "What do you need him to do?", "Hold my hand.|Hold my waist.|[rings:15]Grab my backside.");
  if (hold == 1) {
    co_await evt(co, "His hand finds the very spot where it rested at the ball. You take longer over the vent cover than it strictly needs.", "");
  } else if (hold == 2) {
    // The longest branch, and it works its way back to where the first option starts. Thomas says
    // the player 'will make do with a hand', lets go and takes it, and only then does the cover
    // come off. The shared line below, with Hunt as a counterweight, follows on from that hold.
    co_await evt(co, "There's a pause. Then a hand takes hold, as solemnly as if you were somebody's wedding cake.", "");
    co_await dlgA(co, "THOMAS", "I assume there is a sound mechanical reason for this.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Center of gravity. A little to the left, please.", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "There? And why are you not opening the vent?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Oh, I can't reach any better. I just didn't think you'd do it.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Your hand's still there, by the way.");
    co_await dlgA(co, "THOMAS", "I was composing my objection. You are a menace, {YOU}, and you will make do with a hand.", ANIMATION_ANGRY);
    co_await evt(co, "He lets go, in no great hurry, and grudgingly takes your hand. His is very warm. You pry off the vent cover.", "");
  } else {
    // Index 0 ends up here. With a single line to work with, it both joins the hands and removes
    // the cover.
    co_await evt(co, "He takes your hand. Nobody asked him to lace his fingers through yours. You lean out and pry off the vent cover.", "");
  }

  co_await evt(co, "Hunt leans back as a counterweight. You stretch, hook an elbow over the edge and wriggle into the duct.", "");
  co_await dlgA(co, U, "It's filthy in here! They're always so shiny in the movies!", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Go slowly, and keep talking. I wish to know at all times that you are being irritating.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Aw. You're worried about me.", ANIMATION_HAPPY);
  co_await evt(co, "You crawl along until a grate gives way, and you drop onto an office desk in a cloud of dust.", "");
  co_await dlgA(co, U, "I'm in! Perfect landing, if you don't ask the stapler.", ANIMATION_HAPPY);

  // Marked only after the branches have joined and the player has landed on the desk, so it
  // doesn't depend on the choice of hold.
  markQuestScriptRequirementFinished();
}

// The email plan fails before the completion step, and the goal changes after it. Once Thomas has
// called escape futile, the later scenes can stay among the sets without another try at the doors.
// His 'in no sense dinner' prepares the restaurant that comes next.
Task outro_date_0011_trapped_3(Context& co) {
  co_await evt(co, "You unlock the door. Hunt checks you over for damage, sweeps past and sits down at the nearest computer.", "");
  co_await dlgA(co, "THOMAS", "'Dear Sir or Madam, you have imprisoned a Laurelle winner.' Why is nothing appearing?", ANIMATION_ANGRY);
  co_await dlg(co, U, "Your keyboard's all one key. And this one's cord is just taped to the carpet.");
  co_await evt(co, "He tries the next desk, and the next. At the last he seizes the monitor, and it flies up over his head.", "");
  // Up to here Thomas has been given ANIMATION_ANGRY or no animation at all, so this is the first
  // time he looks surprised. The painted email follows the brick behind the exit and the painted
  // meadows behind the doors.
  co_await dlgA(co, "THOMAS", "This is a cardboard box. Someone has ~painted~ the email on.", ANIMATION_SURPRISED);
  co_await evt(co, "He hurls it at the wall with all his strength. It goes 'pap.'", "");
  co_await dlgA(co, "THOMAS", "It is a nightmare. Doors that go nowhere, and you at every turn. I have had this exact one.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "So you dream about me.", ANIMATION_HAPPY);
  // Keep the words 'total silence' as they are. In the last scene the narration turns them on him
  // when he talks in his sleep, and the player borrows them to deny having asked him anything.
  co_await dlgA(co, "THOMAS", "I sleep in total silence and think of nothing.", ANIMATION_ANGRY);
  // He mends the box without a word, and nobody remarks on it here. The player brings it up in the
  // fourth outro as proof of what he is like, so that speech needs this line behind it.
  co_await evt(co, "He picks up the box, smooths out the dent and puts it back on its mark.", "");

  co_await showQuestComplete(co);

  // The cold starts here and drives what follows: the shivering, the offered jacket, the search
  // for Wardrobe, the blankets, and finally the question of where to sleep.
  co_await evt(co, "Back out in the warehouse, the heat has shut off for the night. You can see your breath.", "");
  co_await dlgA(co, "THOMAS", "You came to a soundstage without a jacket. Did you expect the love story to keep you warm?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "It was eighty degrees outside! This is where a gentleman offers his.", ANIMATION_ANGRY);
  // The 'personal effects' are the player's mask from the ball, which shows up in the jacket
  // scene. Thomas gives the reason for his refusal without naming the thing, so the discovery is
  // still to come.
  co_await dlgA(co, "THOMAS", "Then let us hope one is locked in with us. I have personal effects in mine.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Fine. I'll keep warm digging your tunnel. That's next, right?", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "No. Escape is futile, and I have thrown a box. What would ~you~ like to do?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You're asking me? Did you hit your head on that pipe?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "The offer is expiring.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Food. Let's find some food.");
  co_await dlgA(co, "THOMAS", "Agreed. Provided it is understood to be foraging, and in no sense dinner.", ANIMATION_ANGRY);
}

// This must end on the broken-off 'I feel--' and the lights going out. The matching outro opens in
// the dark, with the player demanding 'You feel what?'
Task intro_date_0011_trapped_4(Context& co) {
  co_await evt(co, "Around the next corner is a little French restaurant with three walls. A roast chicken gleams on a table for two.", "");
  co_await evt(co, "You pull off a drumstick. The whole chicken comes with it, and so does the plate.", "");
  co_await dlgA(co, U, "Rubber. I really thought we had something.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "The wine is varnish, and I have worked with that lobster before.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Wait, there's a catering cart back here! Bagels! Real ones, from earlier this week!", ANIMATION_SURPRISED);
  co_await evt(co, "Hunt pulls out your chair without noticing he's done it. You sit and gnaw. Minutes go by.", "");
  co_await dlg(co, U, "'And how was your day, {YOU}?' Oh, thanks for asking. I was in a duct.");
  co_await dlgA(co, "THOMAS", "What are you doing?", ANIMATION_ANGRY);
  co_await dlg(co, U, "Your half of dinner. 'How brave. Have I mentioned that I was wrong about everything?'");
  co_await dlgA(co, "THOMAS", "I do not sound like that.", ANIMATION_ANGRY);
  co_await dlg(co, U, "'I do not sound like that.' I can keep this up until morning.");
  // The hard bagel is a quiet clue. Thomas has kept this one for himself, and in the next scene
  // the player reveals having seen him test them and hand over the softer.
  co_await evt(co, "He sets down his bagel. It makes a noise like a gavel.", "");
  co_await dlgA(co, "THOMAS", "Very well. I will talk, if only to see the part recast. What do you want to know?", ANIMATION_ANGRY);

  // Only index 0 is tested, so the else answers 'What are we to each other?' Both replies are
  // evasions, which lets the shared retort 'You'd fail me for that answer' fit after either. A new
  // reply would have to dodge as well.
  const int topic = co_await showTextMenu(co, "What do you want to know?", "How do you feel about me?|What are we to each other?");
  if (topic == 0) {
    co_await dlgA(co, "THOMAS", "You obtained quite enough on that subject at the ball, and without a warrant.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "THOMAS", "Professor and student. They bolt a lectern between us for a reason.", ANIMATION_ANGRY);
  }

  co_await dlgA(co, U, "You'd fail me for that answer. The room's soundproof, Thomas. Do you have feelings for me or don't you?", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "You will not rest, will you? You will go on until one of us is carried out.", ANIMATION_ANGRY);
  co_await evt(co, "He takes a long look at the tablecloth. When he raises his head, it's the face from the balcony.", "");
  // Back to plain dlg, as at the near-kiss in inter_preview. The pose drops just as the narration
  // gives him 'the face from the balcony', and the double hyphen leaves the sentence open for the
  // blackout.
  co_await dlg(co, "THOMAS", "Each morning, before I begin, I check the fifth row. And if you are in it, {YOU}, I feel--");
  co_await evt(co, "Every light in the building goes out.", "");
}

// Thomas argues that the player's feelings are only a set, and the player answers with things seen
// that night. The cold and the jacket take over after the completion step. The two candles he
// lights stay in play: each of them carries one out of the scene, and he blows them out in the
// last.
Task outro_date_0011_trapped_4(Context& co) {
  co_await evt(co, "A match scrapes in the dark. Hunt lights the two candles on the table, sees what he has done, and shuts his eyes.", "");
  // The last item on the 'flowers, dinner and candlelight' list, and he notices it before the
  // player can say a word.
  co_await dlgA(co, "THOMAS", "Not one word about the candlelight.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Forget the candles! You feel ~what~?", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "A draft. It was a moment of weakness, and the power company has my gratitude.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You look for me every morning. You're harder on me than on anyone in that class.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Because it is my job. I find the ones who can bear weight, and I push.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Was the waltz your job?", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Listen to me. You have a crush. It is a common complaint, and it clears up by graduation.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Don't you dare.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Put a man on a platform, light him well and have him withhold approval. Anyone would fall for it.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Look at this restaurant. Charming, is it not? Now walk around behind it.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Plywood and sandbags. What you feel is a set, and I do not care to be there when you see the back.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Are you finished?", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "I believe that was conclusive.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I've been looking at the back of you all night. You're rude, you're scared, and you lost a fight with a box.", ANIMATION_ANGRY);
  // The dent was shown in the third outro, but the bagel test is first told here. Thomas's 'only
  // marginally softer' confirms it, and that is the first point he gives up in this argument.
  co_await dlgA(co, U, "Then you fixed the dent, so some prop kid wouldn't get yelled at. And you gave me the softer bagel. I saw you test them.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "That's who I want. You can turn me down, but you don't get to tell me it isn't real.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "...It was only marginally softer.", ANIMATION_ANGRY);

  // The mood turns on this step. Each dlgA call before it in the scene passes ANIMATION_ANGRY, and
  // none after it does.
  co_await showQuestComplete(co);

  co_await dlg(co, "THOMAS", "I have underestimated you, {YOU}. It is becoming a habit, and I dislike having habits.");
  co_await dlg(co, U, "Th-thank you. It's about t-time.");
  co_await evt(co, "Now that you've stopped shouting, you're shivering hard enough to rattle the silverware.", "");
  co_await dlg(co, "THOMAS", "Your lips are turning blue.");
  co_await dlg(co, U, "Stop l-looking at them, then.");
  co_await evt(co, "He stands. He hesitates over something in the breast pocket, leaves it there, and holds out his jacket.", "");
  co_await dlg(co, U, "I thought we were waiting for a gentleman.");
  // The one line in the whole date where Thomas is given ANIMATION_HAPPY. It answers the player's
  // remark about a gentleman, which goes back to their quarrel over jackets in the third outro.
  co_await dlgA(co, "THOMAS", "He has been detained. I am the understudy.", ANIMATION_HAPPY);

  // The choice is a local that ends with this scene, and the later scenes don't say who has the
  // jacket on. Both branches let the player discover the mask, and both end on how cold midnight
  // will be, so the trip to Wardrobe makes sense after either.
  const int jacket = co_await showTextMenu(co, "He's offering his jacket.", "Put it on.|Thanks, but you keep it.");
  if (jacket == 0) {
    co_await evt(co, "It's still warm from him. In the pocket, your fingers find two eyeholes. It's your mask. You say nothing.", "");
    co_await dlg(co, U, "It's a very good jacket. What about you, though? You're in shirtsleeves.");
    co_await dlg(co, "THOMAS", "I am said to be cold-blooded, so I shall do for now. But it will be far worse by midnight.");
  } else {
    co_await dlg(co, U, "That's sweet, but keep it. I'm not done arguing with you, and I need you thawed.");
    co_await evt(co, "He shrugs it back on, and tucks something down into the pocket. It looks a lot like your mask from the ball.", "");
    co_await dlg(co, "THOMAS", "Very noble. It will be ten degrees colder by midnight, and nobility is unlined.");
  }

  co_await evt(co, "He hands you one candle and takes the other.", "");
  co_await dlg(co, "THOMAS", "Wardrobe will have something warmer. The heroine dies in winter, both times. Stay close to me.");
}

// The walk sets out for Wardrobe and finds blankets instead. It stops at 'Everything it touches is
// pink' and leaves the next scene to say what the place is.
Task intro_date_0011_trapped_5(Context& co) {
  co_await evt(co, "You walk through the dark with your shoulders touching. A train station slides by in the candlelight, then a pier.", "");
  co_await dlg(co, U, "I just made a whole speech about you, and I hardly know a thing. Can I get to know you a little?");
  // The exception for feelings does two jobs. It keeps the main question unanswered for the final
  // scene, and it leaves Thomas open to 'Any subject, you said' if the player asks about his
  // underwear.
  co_await dlgA(co, "THOMAS", "One question, on any subject but my feelings, and I will answer it. Choose well.", ANIMATION_ANGRY);

  // Indexes run from 0 to 3, and the else takes the last, 'Boxers or briefs?' Each branch has to
  // end with Thomas having given a real answer, because the shared line after them is 'You now
  // know more than my biographer.'
  const int question = co_await showTextMenu(co, "What do you ask?", "What made you love movies?|What do you do in your spare time?|What were you like as a kid?|Boxers or briefs?");
  if (question == 0) {
    co_await dlg(co, "THOMAS", "I was eight, and it was raining, and I went in to get dry. It was a silly picture about a lighthouse.");
    co_await dlg(co, "THOMAS", "But everything in it was there for a reason. Even the sad parts had been put in by someone who knew the way out.");
    co_await dlg(co, "THOMAS", "It gave me hope. It still does. Each time the lights go down, I think this one may be wonderful.");
    co_await dlgA(co, U, "Every time? That's why you're always so mad! You're an ~optimist~!", ANIMATION_SURPRISED);
    co_await dlgA(co, "THOMAS", "Lower your voice. I have a position to maintain.", ANIMATION_ANGRY);
  } else if (question == 1) {
    co_await dlgA(co, "THOMAS", "I had some about ten years ago. I did not see the appeal.", ANIMATION_ANGRY);
    co_await dlg(co, U, "You must do something on Sundays.");
    co_await dlg(co, "THOMAS", "I watch whatever my former students have made. Then I send each of them a critique.");
    co_await dlgA(co, U, "All of them? Even the ones who didn't make it?", ANIMATION_SURPRISED);
    co_await dlg(co, "THOMAS", "One does commercials for a tire shop. I sent nine pages. His last had a really lovely dissolve.");
    co_await dlgA(co, U, "I bet he keeps every one. In a drawer he's afraid of.", ANIMATION_HAPPY);
  } else if (question == 2) {
    co_await dlg(co, "THOMAS", "I was the fourth of seven children. Or, as I thought of them, the company.");
    co_await dlgA(co, U, "Oh, no. You wrote screenplays, and you made them act.", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "Every summer, in the garage. I had to let the baby go. She kept looking at the camera.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I would give anything to come to your Thanksgiving.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "THOMAS", "{YOU}, that is the most inappropriate question I have ever been asked, and I have done morning television.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "'Any subject,' you said. 'I will answer it,' you said.", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "I was anticipating something on the silent era.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "And here I thought you were a man of your word.", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "Boxers. Navy. Yes, they are ironed, and that was a second question.", ANIMATION_ANGRY);
  }

  co_await dlg(co, "THOMAS", "There. You now know more than my biographer, who had two years and a grant.");
  co_await dlgA(co, U, "Your biographer should have tried locking you in. Are we anywhere near Wardrobe?", ANIMATION_HAPPY);
  // The pier already went by at the start of this scene, so passing it again tells the player that
  // they have been walking in a circle.
  co_await evt(co, "You pass the same pier again. Neither of you mentions it. Then, at the next corner, he stops dead.", "");
  co_await dlgA(co, "THOMAS", "We may call off the search. I have found blankets, and I want you to know that I am not responsible.", ANIMATION_ANGRY);
  co_await evt(co, "You raise your candle. Everything it touches is pink.", "");
  co_await dlgA(co, U, "Oh, you have ~got~ to be kidding.", ANIMATION_SURPRISED);
}

Task outro_date_0011_trapped_5(Context& co) {
  co_await evt(co, "It's a honeymoon suite. Two towel swans are necking on an enormous heart-shaped bed.", "");
  co_await dlgA(co, U, "So, do you want the left ventricle or the right?", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "I shall take the floor. I could not close my eyes on furniture that sincere.");
  co_await evt(co, "He makes himself a pallet of cushions. As he passes you a quilt, your fingers touch, and he grabs them.", "");
  co_await dlgA(co, "THOMAS", "{YOU}, your hands are like ice! Why didn't you say something?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You were finally talking. Anyway, I know where I'll be warmest.");

  const int bed = co_await showTextMenu(co, "Where will you be warmer?", "On the floor, next to him.|Alone in the bed.");
  // Index 0 is the floor, so it gives true, and index 1, the bed, gives false. The answer is
  // needed twice, at bedtime and again on waking. As a local it lives in the coroutine's frame and
  // keeps its value through the awaits in between.
  const bool besideHim = bed == 0;
  if (besideHim) {
    co_await evt(co, "You point at the cushions and raise your eyebrows. He conducts a short, visible war with himself.", "");
    co_await dlgA(co, "THOMAS", "Very well. Strictly as a measure against the cold.", ANIMATION_ANGRY);
    co_await dlgA(co, "THOMAS", "Polar explorers did it all the time, and nobody read anything into it.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I think people have read a lot into it.", ANIMATION_HAPPY);
    co_await evt(co, "He wraps the blanket around you, tucks in every edge, and draws you against his side.", "");
    co_await dlg(co, U, "Mm. Wake me when we get to the Pole.");
  } else {
    co_await evt(co, "You evict the swans and climb into the bed. A second quilt lands on top of you, and you know it was his.", "");
    co_await dlg(co, U, "Good night, down there. Sorry about the floor.");
  }

  // Thomas sleeps on the floor in both branches, which is why 'I have had worse floors' can be
  // shared.
  co_await dlg(co, "THOMAS", "I have had worse floors. I could not afford rent when I was starting out, so I slept on the sets.");
  co_await dlgA(co, U, "You? You were ~broke~?", ANIMATION_SURPRISED);
  co_await evt(co, "He blows out the candles. In the dark his voice is lower, with all the corners worn off.", "");
  co_await dlg(co, U, "Keep going. Which was the best one?");
  co_await dlg(co, "THOMAS", "A Paris rooftop. I would lie there after everyone had gone, and think that it lacked only someone to tell.");
  co_await evt(co, "You mean to answer that. You're still choosing the words when you fall asleep.", "");

  // The completion step parts night from morning: the player falls asleep just before it and wakes
  // just after.
  co_await showQuestComplete(co);

  co_await evt(co, "You wake to gray light in the rafters and a distant jingle of keys.", "");
  co_await dlgA(co, U, "It's morning! Somebody's at the door!", ANIMATION_SURPRISED);

  // The same choice again, and the picture must match the bedding chosen above. Either way Thomas
  // has to be sound asleep, or the questions that follow wouldn't catch him talking in his sleep.
  if (besideHim) {
    co_await evt(co, "You can't get up. Hunt is curled around you on the cushions, one arm across you and his nose in your hair.", "");
    co_await evt(co, "You try lifting the arm. Sound asleep, he makes a small, offended noise and gathers you back in.", "");
  } else {
    co_await evt(co, "You peer over the side of the bed. Hunt is asleep on his cushions, hugging a pink satin pillow that says ~Hubby~.", "");
  }

  co_await dlg(co, "THOMAS", "Mmf... no, keep the chin... it's the best thing in the picture...");
  co_await evt(co, "So much for sleeping in total silence. Maybe he takes questions. You lean close and whisper.", "");
  co_await dlg(co, U, "Thomas? Do you have feelings for me?");
  co_await evt(co, "He snuffles. Across the warehouse, somebody has found the right key.", "");
  co_await dlg(co, U, "Thomas. Feelings. For me. Do you have any?");
  co_await evt(co, "Nothing. The bolt scrapes back. It's now or never.", "");
  // The third try, after a whisper and a version in pieces. Between tries the door gets closer to
  // opening, from the right key to the bolt. He answers without waking, so he can honestly ask a
  // moment later whether he was asked something.
  co_await dlg(co, U, "THOMAS! DO YOU HAVE FEELINGS FOR ME?");
  co_await dlg(co, "THOMAS", "~Yes.~ Obviously, yes... all of them...");
  co_await evt(co, "The power comes back with a bang, and a ring of pink bulbs blazes overhead. His eyes fly open.", "");
  co_await dlgA(co, "THOMAS", "{YOU}! Why are you looking at me like that? Did you ask me something?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Me? No! Not a thing! I was sleeping in total silence!", ANIMATION_SURPRISED);
  co_await evt(co, "Voices and coffee smells are drifting in from the doors. He stands, and picks a last rose petal off his cuff.", "");
  // After a night of insisting that this isn't a date, he calls it one and then corrects himself
  // to 'nights'.
  co_await dlgA(co, "THOMAS", "Follow me, and stop smiling. As dates go, it was barely adequate. As ~nights~ go. Walk.", ANIMATION_ANGRY);
}

}  // namespace

// The scenes sit in an unnamed namespace, so other source files can't call them by name, and this
// function is what hands them out. The list follows the story's order. A new scene has to be added
// to it, since nothing else here would register it.
void load() {
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_date_0011_trapped_1),
      QAN_SCENE(intro_date_0011_trapped_2),
      QAN_SCENE(outro_date_0011_trapped_2),
      QAN_SCENE(inter_climb),
      QAN_SCENE(outro_date_0011_trapped_3),
      QAN_SCENE(intro_date_0011_trapped_4),
      QAN_SCENE(outro_date_0011_trapped_4),
      QAN_SCENE(intro_date_0011_trapped_5),
      QAN_SCENE(outro_date_0011_trapped_5),
  });
  // Comes after registerScenes has returned, and is passed none of the scenes itself.
  runOpt();
}

}  // namespace scenes::date_0011_trapped
