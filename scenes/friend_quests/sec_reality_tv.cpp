// The board makes Professor Hunt host a reality show, catchphrase and all. The player and a partner who was born for
// the camera outlast BIANCA's clique, then must split the prize or steal it.

#include "scenes/common.h"

namespace scenes::sec_reality_tv {
namespace {

using namespace qan;

// Each beat is awaited before the next one starts, so the order of the statements is the order of
// the conversation. The scene stops on a promise, "...When we come back.", with the rules still
// unexplained. outro_sec_reality_tv_1 picks that up with "And we're back!" and then gives the
// rules, so a change to one end of this join has to be carried over to the other.
Task intro_sec_reality_tv_1(Context& co) {
  co_await evt(co, "Today's slide is the back of somebody's head, live, twelve feet tall. You scratch your ear. So does the slide.", "");
  // dlgA takes the same speaker and text as dlg, plus an animation constant at the end. Names in
  // braces are placeholders, so the sentence around one has to read well whatever name ends up
  // there.
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}, why is there a camera in the ficus?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "There are seven. Ficus, clock, pencil sharpener, and four I'm saving for when I cry.");
  co_await dlgA(co, PARTNER, "It's reality TV week, {YOU}! It's here! It's finally here!", ANIMATION_DANCE);
  // The speaker key "THOMAS" belongs to the man the narration calls Professor Hunt. The two are
  // used side by side, the key in dialogue calls and the surname in evt text, so a search for one
  // will not find the other.
  co_await dlgA(co, "THOMAS", "Sit down. It is bad enough without choreography.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "Mankind spent three thousand years perfecting drama. Then someone noticed that a hot tub was cheaper.");
  co_await dlg(co, PARTNER, "So at this point, the professor's being really negative, and I'm just trying to stay true to me.");
  co_await dlg(co, "THOMAS", "To whom are you speaking?");
  co_await dlgA(co, PARTNER, "The ficus.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I loathe this genre. I loathe it as a surgeon would loathe a kidney juggler.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Ooh, that's the promo. Can you give it to us again, and throw some wine?", ANIMATION_LOVE);
  co_await dlg(co, "THOMAS", "It is nonetheless on the curriculum. I had prepared a lecture. It was four words long.");
  co_await dlg(co, U, "What happened to it?");
  co_await dlg(co, "THOMAS", "The university board feels that you would learn more from 'hands-on experience.'");
  co_await dlgA(co, PARTNER, "No. Don't play with me. I've auditioned for twenty-three shows.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "This class will therefore film a reality program for the campus channel.");
  // Words to be stressed stand between a pair of tildes inside the string. The marks belong to the
  // text itself, so an edit that moves or cuts such a word has to take both of them along.
  co_await dlgA(co, PARTNER, "And when I heard that? My jaw was on the ~floor~.", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "It is called ~Flunk House~. I am to host. I have asked a lawyer, and I am to host.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Stick with me, {YOU}. We're an alliance now. Look like I just told you something huge.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "If there are no questions, I shall explain the rules.");
  co_await dlgA(co, PARTNER, "...When we come back.", ANIMATION_HAPPY);
}

// The scene has two halves around showQuestComplete. The first half gives the rules and ends on a
// question, who the other four contestants are. The second half answers it with the entrance of
// the clique and moves the cast into the apartment where the three inter scenes take place.
Task outro_sec_reality_tv_1(Context& co) {
  co_await dlgA(co, PARTNER, "And we're back! Before the break, a bitter man was about to explain the rules.", ANIMATION_CHEER);
  // Six is the number that later scenes count down from: the player, the partner, Bianca, Jenni,
  // Shae and Lance. One leaves in each of the next four outros, so five ride in the van, four sit
  // down to dinner, three stand at podiums and two reach the finale. Adding or dropping a
  // contestant means changing those numbers too.
  co_await dlg(co, "THOMAS", "Six of you have been selected as contestants, on the basis of how little you conceal.");
  co_await dlg(co, "THOMAS", "You will undergo challenges. After each, one of you will be eliminated. It is the only part I look forward to.");
  // This prize is quoted again in the finale and paid out there as a reward. The spoken 5,000, the
  // 2,500 for an even split and the two reward amounts in outro_sec_reality_tv_6 have to be
  // changed together.
  co_await dlg(co, "THOMAS", "The last one remaining receives five thousand in Cash, which the library had been hoping for.");
  co_await dlgA(co, U, "Five thousand? I was all set to be above this.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Everybody is, in episode one. Look, we both made the list! Who are the other four?", ANIMATION_HAPPY);

  // Completion is shown here, before the scene is over. What follows still belongs to this
  // coroutine and plays once the await returns, so the set-up for the next stage must stay below
  // this line and the resolution of the current one above it.
  co_await showQuestComplete(co);

  co_await evt(co, "The doors swing open. Bianca enters in slow motion, under her own power, with her followers bunching up behind.", "");
  co_await dlgA(co, B, "Five thousand? How sweet. Daddy leaves more than that in the dryer.", ANIMATION_HAPPY);
  co_await dlg(co, "JENNI", "I didn't know money came that small. #FunSize");
  co_await dlg(co, U, "Then you won't mind if we take it.");
  co_await dlgA(co, B, "Oh, I'm going to win it. Then I'm going to lose it in a coat, and think of you.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "I'm going to win too! Right after Bianca!", ANIMATION_CHEER);
  co_await dlg(co, "SHAE", "I was told this was brunch.");
  co_await dlg(co, "THOMAS", "Your first challenge is to exist. All six of you will share one apartment.");
  co_await dlg(co, U, "Me and {CONNECTED_CHARACTER_NAME}, with Bianca, Jenni, Shae and Lance. How many bedrooms?");
  co_await dlg(co, "THOMAS", "Your plural is touching. It measures two hundred square feet, of which the cameras need fifty.");
  co_await dlgA(co, "JENNI", "Finally, people filming me while I film me. #Blessed #BothAngles", ANIMATION_LOVE);
  co_await dlgA(co, B, "Fine. But I get the east wing.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "It is yours, Ms. Stone. Kindly vacate it whenever someone opens the oven.");
}

Task inter_morning(Context& co) {
  co_await evt(co, "Flunk House, 5:02 a.m. You have finally fallen asleep, with your feet in a cupboard.", "");
  co_await evt(co, "An air horn goes off beside your pillow.", "");
  co_await dlgA(co, U, "I'M UP! WHO'S SINKING?", ANIMATION_SURPRISED);
  // Jenni says her own name here for a reason that comes much later: the quiz in
  // outro_sec_reality_tv_5 asks who blew the air horn, and the player scolds Bianca because the
  // culprit named herself. Rewording this greeting without the name would break that exchange.
  co_await dlgA(co, "JENNI", "Good morning, Gawp! It's Jenni, and that's what {YOU} really looks like. #HornChallenge #NoFilter", ANIMATION_CHEER);
  co_await dlgA(co, U, "You woke the whole apartment for a ~post~?", ANIMATION_ANGRY);
  co_await dlg(co, "JENNI", "It's for awareness. #OfMe");
  // The narration never calls the partner "he" or "she", here or in the later scenes. It repeats
  // the placeholder or writes around it with words such as "your ally" and "somebody". New
  // narration should do the same, since the name is filled in from outside the text.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} sits up in the next bunk, fully styled, and stretches toward the nearest lens.", "");
  co_await dlgA(co, PARTNER, "I got up at four to wake up like this. Go splash your face. You look like a 'before' picture.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Two minutes alone behind a door. That's all I want.");
  co_await evt(co, "You open the bathroom. The shower is running, and there are four feet under the curtain.", "");
  co_await evt(co, "Bianca's head pops out and shrieks. Lance's pops out above it, in a crown of suds, and waves.", "");
  co_await dlgA(co, U, "Sorry! Sorry! There's a ~lock~! It's the only thing in this place that works!", ANIMATION_SURPRISED);
  // This is where the toaster camera is introduced. inter_afternoon ends with the player
  // complaining about confessions to "the toaster", which makes sense only after this line.
  co_await dlgA(co, PARTNER, "A scandal before breakfast! Quick, there's a camera in the toaster. Tell it how you feel.", ANIMATION_LOVE);
  co_await dlgA(co, U, "I'd like the horn again, please. Closer.", ANIMATION_SAD);

  // The call is the last statement, so the requirement is marked only when the whole conversation
  // has been played. It is a plain call, with neither a context argument nor an await, unlike the
  // beats above it. Moving it up would count the scene as done while lines were still to come.
  markQuestScriptRequirementFinished();
}

Task inter_afternoon(Context& co) {
  // The sandwich outlives this scene: the player brings it up again at the end of
  // outro_sec_reality_tv_3 as the last thing there was to eat, which leads into the dinner.
  co_await evt(co, "Flunk House, 1:15 p.m. One thought has kept you going, and it's in the fridge, labeled top and bottom.", "");
  co_await dlgA(co, U, "Shae. Is that my sandwich?", ANIMATION_ANGRY);
  co_await dlg(co, "SHAE", "It said '{YOU}.' I thought that was the deli.");
  co_await dlgA(co, PARTNER, "This is a three-episode feud, easy. Flip the table! It folds, so lift with your knees.", ANIMATION_CHEER);
  co_await dlg(co, U, "No. I'm going to have a calm glass of water, and... why is there a cat in the sink?");
  co_await dlgA(co, "LANCE", "Oh, that's me! I did my chest. Then the arms looked weird, and then it was kind of a journey.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You shaved your entire body in the ~kitchen~?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LANCE", "Feel! I slid right off the couch!", ANIMATION_CHEER);
  co_await dlg(co, "SHAE", "He did it while your sandwich was on the counter. I found that out halfway. So we've both suffered.");
  co_await dlg(co, PARTNER, "And that's when I see it in {YOU}'s eyes. Something in there just... snaps.");
  co_await dlgA(co, U, "Stop telling the toaster about my eyes.", ANIMATION_ANGRY);

  // As in inter_morning, the requirement is marked after the last beat. The scene has no branches,
  // so there is one way to reach this call.
  markQuestScriptRequirementFinished();
}

Task inter_night(Context& co) {
  co_await evt(co, "Flunk House, 11:40 p.m. You and {CONNECTED_CHARACTER_NAME} share the one couch cushion, watching the one TV.", "");
  co_await dlgA(co, U, "A documentary about barnacles. Nobody's yelling. This is the best part of my day.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "I don't trust the one on the rock. It's getting a really nice edit.");
  co_await evt(co, "After several tries at the lock, Bianca zigzags in, holding a cocktail glass that some bar will be missing.", "");
  co_await dlgA(co, B, "Hello, poors! I have had one drink. Several times.", ANIMATION_DANCE);
  co_await dlg(co, U, "Bianca, you're in front of the barnacles.");
  co_await dlgA(co, B, "The barnacles are behind ~me~. Daddy could buy those barnacles. He could have them fired.", ANIMATION_ANGRY);

  const int reply = co_await showTextMenu(co, "Bianca sways in front of the screen.", "Can I have some of that?|Go home, Bianca.");
  // The choice alters only how the television is destroyed, by an elbow or by a shove. Both
  // branches must leave it broken, because the shared lines below start with the player trying to
  // keep calm about the loss. The reply is not stored, and no later scene asks for it.
  if (reply == 0) {
    co_await dlgA(co, B, "Some of what? There's no drink. You can't have any, and there isn't one.", ANIMATION_SURPRISED);
    co_await evt(co, "She whips the glass behind her back. Her elbow catches the TV, which tips off its crate and dies with a crunch.", "");
    co_await dlgA(co, B, "Didn't spill.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, B, "I ~am~ home! That's the horrible part! And in my home, people watch ME!", ANIMATION_ANGRY);
    co_await evt(co, "She plants one finger on the TV and shoves. It lands face down, sparking.", "");
    co_await dlgA(co, U, "One of them was just about to move.", ANIMATION_SAD);
  }

  // The bucket comes down at six in a count to ten, which is why the player's only answer is
  // "...Seven." The colour matters as well, since the quiz later mentions that Bianca can't say
  // what it was. The paint is still there in the next scene and again in the finale's film clip.
  co_await evt(co, "You shut your eyes and count to ten. At six, a full bucket of orange paint comes down over your head.", "");
  co_await dlgA(co, "JENNI", "Hold still, it's dripping so cute. #BucketBuddies #ItsExterior", ANIMATION_CHEER);
  co_await dlg(co, U, "...Seven.");

  // Placed after the two branches have joined, this one call serves both replies. Inside a branch
  // it would leave the requirement unmarked for a player who picked the other answer.
  markQuestScriptRequirementFinished();
}

Task outro_sec_reality_tv_2(Context& co) {
  // The times have to fit around the paint: the bucket falls after 11:40 p.m., this talk is at
  // two, and the clip in intro_sec_reality_tv_6 shows the partner combing the paint out at four
  // while the player sleeps. "Get some sleep" below leaves room for that clip before the morning
  // scene begins.
  co_await evt(co, "At two in the morning you're on the fire escape, peeling your eyebrows. {CONNECTED_CHARACTER_NAME} climbs out beside you.", "");
  co_await dlgA(co, U, "I quit. They can keep the money. I'm weatherproof for fifteen years, and I want to go home.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "You can't leave first. Nobody remembers who left first. They don't even get a chair at the reunion.");
  co_await dlg(co, PARTNER, "I've seen ninety seasons, {YOU}. Somebody always loses it, and they always get thrown out. We just pick who.");
  co_await dlg(co, U, "Those four have no shame. What could they possibly lose it over?");
  // The "shocking disappearance" is Jenni's phone, and the partner is behind it, as the last
  // narration before the completion screen reveals. Until then the scene gives this hint and no
  // more, so the lines in between should not name a culprit.
  co_await dlgA(co, PARTNER, "Get some sleep. Coming up: a shocking disappearance.", ANIMATION_HAPPY);
  co_await evt(co, "No horn wakes you the next morning. It's the sound of a mattress being torn in half.", "");
  co_await evt(co, "The drawers are out, the fridge is on its side, and Jenni stands in the wreckage with her thumbs twitching.", "");
  co_await dlgA(co, "JENNI", "Where is it? WHERE'S MY PHONE? I've had three thoughts and they just ~went away~!", ANIMATION_ANGRY);
  co_await dlg(co, "SHAE", "She ate a banana earlier and nobody knows. It's really hit her hard.");
  co_await dlgA(co, "JENNI", "Hashtag help! Hashtag... it doesn't do anything if I just ~say~ it!", ANIMATION_SAD);
  co_await dlgA(co, "LANCE", "Hey, it's okay! I bet your followers haven't even noticed.", ANIMATION_HAPPY);
  co_await dlgA(co, "JENNI", "TAKE THAT BACK!", ANIMATION_ANGRY);
  // The slap is what gets Jenni eliminated, and it is also quiz material: "who got slapped" is
  // among the things Bianca can't answer. Lance has to be the one who is hit, and he must stay in
  // the contest, because the next elimination is his.
  co_await evt(co, "She slaps Lance with a sound like a dropped tray. Professor Hunt steps in through what used to be the door.", "");
  co_await dlg(co, "THOMAS", "Striking a contestant is forbidden. It is the only rule we have, and you found it. You are off the program.");
  co_await dlgA(co, "JENNI", "You can't! Did anybody at least get it on video?", ANIMATION_SURPRISED);
  co_await evt(co, "A producer holds up a cue card. Hunt looks at it. The producer shakes it a little.", "");
  // The catchphrase stands in inner quotation marks because Hunt is reading it off a card. He does
  // so again for Lance and for Shae. For Bianca, in outro_sec_reality_tv_5, the marks are gone and
  // he says it unprompted, and the finale teases him for it, so the difference in punctuation
  // carries the joke.
  co_await dlgA(co, "THOMAS", "The board requires me to say the following. 'Toodles, scholar.'", ANIMATION_ANGRY);
  co_await dlgA(co, "JENNI", "I'm going to describe this to so many people. In ~person~!", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "We'll miss you, Jenni! This house won't be the same!", ANIMATION_SAD);
  // The rhinestone phone is a loose end left open on purpose. In the finale Hunt uses the missing
  // telephone to cast doubt on the partner, and the split ending closes the matter with a promise
  // to mail it back.
  co_await evt(co, "One of {CONNECTED_CHARACTER_NAME}'s hands waves goodbye. The other, behind a cushion, is switching a rhinestone phone to silent.", "");

  co_await showQuestComplete(co);

  // Everything from here on prepares the obstacle course that outro_sec_reality_tv_3 starts with.
  // The apartment is written off in this line, so later scenes cannot return to it.
  co_await dlg(co, "THOMAS", "That concludes the first challenge, as there is no longer an apartment.");
  co_await dlgA(co, U, "I don't care what's next, as long as it's roomier.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "It is an obstacle course. The man who built it used to train commandos, until they complained.");
  co_await dlgA(co, PARTNER, "A physical episode! Limp a little when we get there, {YOU}. It gives you an arc.", ANIMATION_CHEER);
  co_await dlg(co, "THOMAS", "The limp will be provided. Wear nothing synthetic.");
}

Task outro_sec_reality_tv_3(Context& co) {
  co_await evt(co, "A van drops the five of you on a studio backlot, in front of a magnificent white mansion.", "");
  co_await dlgA(co, B, "Finally, somewhere decent. Have my things sent up.", ANIMATION_HAPPY);
  co_await evt(co, "Professor Hunt presses a button. The mansion bursts into flames.", "");
  co_await dlg(co, "THOMAS", "I have wanted to do that to a set since Monday.");
  co_await dlg(co, "THOMAS", "You will go in at the front and come out at the back. The last to reach the end is eliminated.");
  co_await dlgA(co, "SHAE", "I'm wearing half a can of hairspray. I'm basically a candle.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Should somebody call about that house?", ANIMATION_SURPRISED);
  co_await dlg(co, "SHAE", "I want a union rep and a wet towel, and until I get them I'm not--");
  co_await dlg(co, "THOMAS", "The race began when I pressed the button.");
  // The clique is left at the starting line here, and Lance's absence is not mentioned until both
  // branches are over. Each branch accounts for Bianca and Shae alone, which keeps his fate a
  // surprise. A line for Lance inside either branch would spoil or contradict it.
  co_await evt(co, "The clique is still objecting when {CONNECTED_CHARACTER_NAME} seizes your sleeve and hauls you through the front door.", "");
  co_await dlgA(co, U, "This is real fire! Why is it the only real thing on this show?", ANIMATION_SURPRISED);
  co_await evt(co, "You hurdle a blazing sofa and duck a swinging chandelier. A grand piano goes by, smoking.", "");
  co_await dlgA(co, PARTNER, "So now we're in the ballroom, and I'm thinking, wow, this lighting is ~incredible~ on me!", ANIMATION_CHEER);
  co_await evt(co, "Daylight shows at the end of the hall. Ten steps to go. Five.", "");
  co_await dlgA(co, U, "We're going to make it! Why does this rug have hinges?", ANIMATION_HAPPY);
  co_await evt(co, "The floor drops open under you.", "");
  // The partner reaches out before the menu appears, so the rescue attempt happens whatever the
  // player does. The finale depends on this: its film shows the hand in the smoke, and the player
  // can say "You came back for me" after either branch.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} spins around, away from the camera, and throws out a hand.", "");

  // This menu passes two more arguments than the others in the file and can also end without a
  // choice, as the note on the else branch says. "Grab the hand!" is option 0 and the only one
  // that works. "Flap!", for example, gives 3 and leads to the fall.
  const int reflex = co_await showTextMenu(co, "You're falling!", "Grab the hand!|Grab the rug!|Wave goodbye!|Flap!", true, 3);
  // Testing for 0 alone means that the value for a missed choice needs no case of its own:
  // whatever is not 0 falls. The two outcomes differ in finishing order, with the player and
  // partner either first and second or behind Bianca and Shae, but neither puts them last.
  if (reflex == 0) {
    co_await evt(co, "Your fingers lock. With a deeply untelegenic grunt, {CONNECTED_CHARACTER_NAME} drags you up over the edge.", "");
    co_await dlgA(co, U, "You blocked your own close-up for me.", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "I did? Ugh, I did. Don't tell anyone. Run!", ANIMATION_SURPRISED);
    co_await evt(co, "You burst out the back door together and roll across the finish line, lightly smoking.", "");
    co_await dlg(co, "THOMAS", "First and second. Do your smoldering farther from my jacket.");
    co_await evt(co, "Bianca staggers out a minute later, followed by Shae, who is carrying Bianca's shoes.", "");
  } else {  // Any other move, or none in time.
    // In this branch the partner jumps down too, from three steps short of the finish. That keeps
    // the two together and makes up for the missed hand, so the friendship stands equally firm in
    // both versions when the finale puts it to the test.
    co_await evt(co, "The hand whisks past, and down you go.", "");
    co_await dlgA(co, U, "Tell my story! Leave out the paaaaint!", ANIMATION_SURPRISED);
    co_await evt(co, "You fall eight feet onto a very comfortable stunt mat. A moment later, somebody lands next to you.", "");
    co_await dlgA(co, PARTNER, "Are you okay? How many cameras am I holding up? Fingers. I mean fingers.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "You were three steps from winning! There isn't even a camera down here!", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "There isn't? Then let's get out, it's creepy. Step on my knee.", ANIMATION_SAD);
    co_await evt(co, "Two sets of heels clatter by overhead while you're boosting each other out.", "");
    co_await evt(co, "By the time you limp across the finish line, Bianca and Shae are already there.", "");
    co_await dlgA(co, B, "I won! I beat you! How was the basement? Did it remind you of home?", ANIMATION_CHEER);
    co_await dlg(co, "SHAE", "Second place. I'd raise my eyebrows, but they're back in the foyer.");
  }

  // The branches meet here, and the elimination comes out the same in both. Lance never left the
  // starting line, so he is last whether the player finished first or fourth. With five starters
  // and one gone, "Final four" below holds either way, and so does the later quiz answer.
  co_await dlg(co, B, "Lance, water. Lance? Why is my hand still empty?");
  co_await evt(co, "The mansion folds gently in on itself. Beyond it, on the starting line, a small figure waves a purse.", "");
  co_await dlgA(co, "LANCE", "Right here, babe! You said 'hold this and don't move'!", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Well, I didn't mean it ~competitively~!", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "Distance covered: none. You are eliminated. Hold the card higher, please. 'Toodles, scholar.'");
  co_await dlgA(co, "LANCE", "He called me a scholar!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "Final four, {YOU}! We're through! We're going to be in the opening credits!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await dlg(co, U, "Please say the next one's sitting down. I haven't eaten since somebody had my sandwich.");
  // The remark about a leg for everyone is set up here and turned round by "Six legs" two lines
  // later. It also announces the menu of intro_sec_reality_tv_4, where the first courses are
  // insects and a spider.
  co_await dlg(co, "THOMAS", "Then you are in luck. It is a dinner, and there will be a leg for everyone.");
  co_await dlgA(co, B, "It had better be lamb.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "Six legs for everyone, Ms. Stone. You will be eating bugs.");
}

Task intro_sec_reality_tv_4(Context& co) {
  // The row of bowls introduced here is what the player chooses from in outro_sec_reality_tv_4:
  // larvae, tarantula and the wine with the mouse. The chili dog is ruled out in this scene, so it
  // does not appear among the choices.
  co_await evt(co, "The dining hall has been set with candles, linen and a row of covered bowls. One of the lids is rattling.", "");
  co_await dlg(co, "THOMAS", "To begin, ant larvae. To follow, tarantula, fried whole.");
  co_await dlgA(co, B, "The rice is ~looking~ at me.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "At least there's wine.");
  co_await dlg(co, "THOMAS", "A young red, with notes of cherry and a dead mouse. He is at the bottom. He went happily.");
  co_await dlgA(co, U, "And the last bowl? That's just a drive-through chili dog. I'll take that.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "{YOU}, no! I'm only here to do the napkins, but that's been in the lost and found for five weeks, and it used to be a salad!", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "Yes, I should leave that one. The biology department has asked for it back.");
  co_await dlg(co, "SHAE", "Still not the worst dinner I've had with Bianca.");
  co_await dlgA(co, B, "Get me a phone. We have a man at home who eats things for me.", ANIMATION_ANGRY);
  // This is the rule that decides the round: swallow something or go home. The next scene checks
  // the diners against it one after another, so each survivor needs a moment there in which
  // something visibly goes down.
  co_await dlg(co, "THOMAS", "No proxies. Whoever fails to swallow something goes home.");
  co_await dlg(co, PARTNER, "Easy. Think of a sad backstory and dedicate the bite to it. I'm using my grandma.");
  co_await dlg(co, U, "Your grandma's fine. She's in the audience.");
  co_await dlgA(co, PARTNER, "And she's being so brave. Now tuck in your napkin, {YOU}. You're eating.", ANIMATION_HAPPY);
}

Task outro_sec_reality_tv_4(Context& co) {
  co_await evt(co, "For a long minute nobody moves, apart from the appetizer.", "");
  // Bianca eats before the player is offered a choice. That makes larvae the right answer to the
  // later question about what she ate first, even when the player takes a handful of them too.
  co_await dlgA(co, B, "I will ~not~ lose to someone who owns one towel. It's caviar. It's just caviar that's excited to see me.", ANIMATION_ANGRY);
  co_await evt(co, "She crams in a fistful of larvae and pounds the table until they've gone down.", "");
  co_await dlgA(co, B, "Mm. Nutty. Nobody speak to me for a year.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "The villain just got a redemption moment! You have to answer that, {YOU}! Eat something!", ANIMATION_SURPRISED);

  // The positions are 0 for the tarantula, 1 for the larvae and 2 for the wine, which the final
  // else handles. The player swallows something in all three branches and so passes the rule of
  // the round. The choice changes the jokes but not the result, and it is not kept for later.
  const int dish = co_await showTextMenu(co, "What will you have?", "A fried tarantula.|A handful of larvae.|The mouse wine.");
  if (dish == 0) {
    co_await evt(co, "You fold the legs in like an umbrella and get it down in one bite.", "");
    co_await dlgA(co, U, "Huh. It's like crab in a sweater.", ANIMATION_SURPRISED);
  } else if (dish == 1) {
    co_await evt(co, "You reach for the nearest bowl. Bianca slaps your hand away.", "");
    co_await dlgA(co, B, "Those are ~my~ larvae! Must you copy everything I do?", ANIMATION_ANGRY);
    co_await dlg(co, U, "Bianca, listen to what you're guarding.");
    co_await evt(co, "While she listens, you scoop up a handful and swallow.", "");
    co_await dlgA(co, U, "They pop. She could have mentioned that they pop.", ANIMATION_SAD);
  } else {
    co_await dlg(co, U, "To absent friends. And to the one who's present.");
    co_await evt(co, "You drain the glass. Near the end, something soft bumps your lip.", "");
    co_await dlgA(co, U, "Full-bodied.", ANIMATION_SAD);
  }

  // The partner has to pass as well, and the octopus makes that doubtful until Hunt accepts the
  // swallowed ink. With Bianca, the player and the partner accounted for, Shae's is the one clean
  // plate left of the four.
  co_await evt(co, "You turn to see how {CONNECTED_CHARACTER_NAME} is doing. Your ally ordered the special. It's a live octopus, and it has gone for the face.", "");
  co_await dlgA(co, PARTNER, "Mmf ah dis poimf, I'm finking, big miftake.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Does that count? I can't tell who's eating who.");
  co_await dlg(co, "THOMAS", "Some ink was swallowed. I shall allow it. Which leaves one clean plate.");
  co_await evt(co, "Shae is touching up her lipstick in the back of an unused spoon.", "");
  co_await dlg(co, "SHAE", "Oh, I'm not doing that. I work for Bianca. I eat enough dirt.");
  co_await dlg(co, "THOMAS", "That is the first sane remark on this program, and I must punish it. You are eliminated.");
  co_await dlgA(co, "SHAE", "Home, alone, with no Bianca. However will I cope. Go on, say the thing.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "'Toodles, scholar.' No, the pause was wrong. Let me have that again.");

  // Shae's exit is finished before completion is shown. The lines after it count the survivors,
  // four minus one, and announce the battle of wits that the next outro stages.
  co_await showQuestComplete(co);

  co_await dlg(co, "THOMAS", "Three remain, once the octopus has been escorted out. Tomorrow you will meet in a battle of wits.");
  co_await dlgA(co, B, "Good. Daddy's always said I have half of those.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "I had a remark prepared, but I find it has been made for me.");
}

Task outro_sec_reality_tv_5(Context& co) {
  co_await evt(co, "Three podiums, three buzzers. {CONNECTED_CHARACTER_NAME} stands at the middle one, covered in little round sucker marks.", "");
  // The questions are drawn from earlier scenes, and the answers hold on every path through them:
  // Lance last on the course, larvae as Bianca's first bite, Jenni with the horn. When one of
  // those scenes changes, the matching question here has to be checked.
  co_await dlg(co, "THOMAS", "This is a test of memory. I shall ask about earlier episodes, which I have been trying to forget.");
  co_await dlgA(co, PARTNER, "It's a recap! {YOU}, I've been saying 'previously on' before every meal since I could chew!", ANIMATION_LOVE);
  co_await dlg(co, U, "And I relive it all whenever I close my eyes. Go ahead, Professor.");
  co_await dlg(co, "THOMAS", "Who came last on the obstacle course?");
  co_await dlgA(co, PARTNER, "Lance! Undone by love, and a purse!", ANIMATION_CHEER);
  co_await dlg(co, "THOMAS", "Correct. What did Ms. Stone eat first at dinner?");
  co_await dlgA(co, U, "The larvae. She said they were nutty.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "Correct. Ms. Stone, a gift. Who blew the air horn?");
  co_await dlgA(co, B, "Well, it wasn't me, so I don't see how I'm supposed to know.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "She's your best friend. She said her own name while she did it.", ANIMATION_SURPRISED);
  // The three things Bianca can't recall are an orange bucket, Lance being slapped and the burning
  // mansion. None of them depends on a menu choice, so this summary fits every playthrough.
  co_await evt(co, "It goes on for twenty questions. Bianca can't say what color the paint was, who got slapped, or what was on fire.", "");
  co_await dlg(co, PARTNER, "And it hits me. She doesn't know the show keeps going when she's not talking.");
  co_await dlg(co, "THOMAS", "For one consolation point, name any other contestant.");
  co_await dlgA(co, B, "...Sheila! This is rigged! Ask me one about my hair!", ANIMATION_ANGRY);
  co_await dlg(co, U, "I'm wearing a name tag, Bianca. I'm your archenemy.");
  co_await dlg(co, "THOMAS", "Your score is zero, and it flatters you. You are eliminated.");
  // Hunt says the line with a smile and without the inner quotation marks, since this time he is
  // not reading. The narration after the completion screen points out that no card was held up,
  // and huntAdmitsIt uses it as proof that he enjoyed himself.
  co_await dlgA(co, "THOMAS", "Toodles... ~scholar~.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Two stagehands wheel Bianca out, still gripping her podium. It dawns on you that nobody was holding up the cue card.", "");
  co_await dlgA(co, PARTNER, "Final two. It's you and me, {YOU}. I never planned past the part where I got a nickname.", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "One challenge remains. Present yourselves at the pavilion at eight, in evening dress.");
  co_await dlg(co, "THOMAS", "Walk over together, by all means. You may want the memory.");
}

Task intro_sec_reality_tv_6(Context& co) {
  co_await evt(co, "You arrive at the pavilion in your finest, through an avenue of entirely unnecessary torches.", "");
  co_await dlg(co, U, "More fire. Check the rug for hinges.");
  co_await evt(co, "But the stage is bare, apart from one small table and two chairs.", "");
  co_await dlgA(co, PARTNER, "No slime, no crane. I don't like it. When they stop spending money, they're planning to use your feelings.", ANIMATION_SAD);
  co_await evt(co, "The lights dim. A screen descends, and a tender piano starts to play.", "");
  co_await dlgA(co, PARTNER, "Oh! It's our ~journey~! I've never had a journey!", ANIMATION_LOVE);
  // The film shows only moments that happen on every path: the talk on the fire escape, the
  // outstretched hand and the octopus. A shot of the player being pulled up would be wrong for
  // someone who fell.
  co_await evt(co, "There you both are on the fire escape. There's the hand, reaching through the smoke. There's the octopus, in soft focus.", "");
  co_await dlgA(co, U, "They've made the paint look like a sunset.", ANIMATION_HAPPY);
  co_await evt(co, "Then a clip you haven't seen: {CONNECTED_CHARACTER_NAME}, at four in the morning, combing the paint out of your hair as you sleep.", "");
  co_await dlgA(co, PARTNER, "There was a camera in the ~smoke alarm~? I didn't know about that one. That wasn't for anything.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "You made a friend. On a reality show.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "I know. It's so unprofessional.", ANIMATION_SAD);
  co_await evt(co, "The piano stops. Professor Hunt stands at the table in a tuxedo, lit from below.", "");
  co_await dlg(co, "THOMAS", "A moving portrait of a friendship. We shall now find out how much weight it bears.");
  co_await dlg(co, U, "We've had fire, bugs and Lance. What's left?");
  co_await dlg(co, "THOMAS", "Ask our expert. Which ingredient has this program so far lacked?");
  co_await dlgA(co, PARTNER, "We had the fight, the scandal, the... oh. Oh, no. Betrayal.", ANIMATION_SAD);
}

/// Both endings of the finale come round to this.
Task huntAdmitsIt(Context& co) {
  // This exchange may use only what is true in both endings, so it mentions Bianca's exit rather
  // than the orbs or the money. It is not in the list in load() and is reached only through the
  // await at the end of outro_sec_reality_tv_6.
  co_await dlg(co, "THOMAS", "I will concede that, for a minute or two tonight, this program was not entirely awful.");
  co_await dlgA(co, U, "You loved it. You did the catchphrase for Bianca without the card.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "The grump who learns to feel! Professor, you had the best arc of anybody!", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "I did not have an ~arc~. I am exactly as I was on Monday, and I will thank the cameras to record that!", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Hee hee! Toodles, scholar.", ANIMATION_HAPPY);
}

Task outro_sec_reality_tv_6(Context& co) {
  co_await evt(co, "You take your seats. A briefcase is set on the table between you, and opened toward the cameras.", "");
  co_await dlg(co, "THOMAS", "Five thousand in Cash. Reach under your chairs, and disregard the gum.");
  co_await evt(co, "You find two heavy glass orbs. One is engraved ~SPLIT~, the other ~STEAL~.", "");
  co_await dlgA(co, PARTNER, "Orbs. It's always orbs, at the end.", ANIMATION_SAD);
  // The rules cover three results, but the code can reach two of them, because the partner's
  // choice is fixed. Both splitting pays 2,500 each, half of 5,000, and a lone steal pays 5,000.
  // The case where both steal is there for tension and has no branch.
  co_await dlg(co, "THOMAS", "Each of you will choose one in secret. If you both split, you take 2,500 apiece.");
  co_await dlgA(co, U, "Great. Let's do that and go get pancakes.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "If one splits and the other steals, the thief takes all 5,000, and eats pancakes alone.");
  co_await dlg(co, "THOMAS", "If you both steal, nobody gets anything, and the library gets its roof.");
  co_await dlg(co, PARTNER, "I've seen this ending fifty times. Whoever steals gets a spin-off.");
  co_await dlg(co, "THOMAS", "Your opponent has wanted one since childhood, {YOU}. I also note that a telephone is still missing.");
  co_await dlgA(co, PARTNER, "I'm going to split. I know that's what they all say. They say it just like this, too.", ANIMATION_SAD);
  co_await dlg(co, U, "Are you telling me, or the camera?");
  co_await dlg(co, PARTNER, "You. I don't even know where it is right now.");
  co_await dlg(co, "THOMAS", "I am instructed to pause here for ninety seconds while a drum is hit.");
  // The partner chooses before the player's menu opens, so the result cannot look like a reaction
  // to the player's pick. Nothing is stored for it: both branches simply narrate the partner
  // holding up the same orb.
  co_await evt(co, "The drum is hit. Under the table, glass clinks: {CONNECTED_CHARACTER_NAME} has chosen.", "");
  co_await dlg(co, "THOMAS", "Now, {YOU}. Show us what you are.");

  // The partner always splits.
  const int orb = co_await showTextMenu(co, "Which orb do you raise?", "Split.|Steal.");
  // The answer is kept in a named flag because it is needed twice, once for the reveal and payout
  // and again after the completion screen for the aftermath. Only option 0 counts as a split, and
  // any other result takes the steal path.
  const bool split = orb == 0;
  if (split) {
    co_await dlg(co, U, "You came back for me in a burning house. This one's easy.");
    co_await evt(co, "You lift your orb into the light: ~SPLIT~.", "");
    co_await evt(co, "Across the table, eyes squeezed shut, {CONNECTED_CHARACTER_NAME} is holding up the very same word.", "");
    // The reward travels with this line of dialogue, as two arguments after the animation. It is
    // the player's half only; the partner's share exists in the text but is not paid out by the
    // code.
    co_await dlgA(co, U, "Open your eyes! We did it! Twenty-five hundred each!", ANIMATION_HAPPY, REWARD_COINS, 2500);
    co_await dlgA(co, PARTNER, "No twist! There's no twist! It's terrible television, and I'm so ~happy~!", ANIMATION_CHEER);
    co_await dlgA(co, "THOMAS", "Both of you? Turn them around. Let me see the backs.", ANIMATION_SURPRISED);
    co_await dlg(co, "THOMAS", "We starved you, singed you and offered you money, and you have responded with decency.");
    co_await dlg(co, "THOMAS", "Friendship defeats greed. I would fail any student who wrote it, and yet there it sits.");
  } else {
    co_await dlg(co, U, "You taught me everything I know about this game.");
    co_await evt(co, "You lift your orb into the light: ~STEAL~.", "");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} is already beaming at you, holding ~SPLIT~ up high. The smile takes a while to get the news.", "");
    co_await dlgA(co, PARTNER, "Oh. You picked up the wrong... no. You didn't.", ANIMATION_SAD);
    co_await dlg(co, "THOMAS", "There it is. Any fool can wrong an enemy. To do it to a friend is the rawest act there is.");
    co_await dlg(co, "THOMAS", "I have spent years begging actors for that face, and you got it for five thousand.");
    co_await dlgA(co, "THOMAS", "Take your briefcase, {YOU}. Do enjoy it. I hope it is good company.", ANIMATION_ANGRY);
    // The reward arguments come after the animation, so that slot has to be filled here even
    // though no special gesture is wanted. The two reward lines sit in opposite branches, so one
    // run pays either 2,500 or 5,000 and never both, and in either case before completion is
    // shown.
    co_await dlgA(co, U, "It's lighter than I thought it would be.", ANIMATION_DEFAULT, REWARD_COINS, 5000);
  }

  co_await showQuestComplete(co);

  // The same flag picks the matching aftermath. Both versions must bring the partner back to good
  // spirits before they end, since the shared closing scene has the partner cheering and teasing
  // Hunt.
  if (split) {
    co_await evt(co, "Confetti falls. {CONNECTED_CHARACTER_NAME} comes straight over the table and hugs you, crushing both your microphones.", "");
    co_await dlgA(co, PARTNER, "They can't hear us now. You're my favorite person I ever formed an alliance with.", ANIMATION_LOVE);
    co_await dlgA(co, U, "Same here. Pancakes are on me. And we're mailing Jenni her phone.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Eventually, sure. Hang on. Is the host ~misty~?", ANIMATION_SURPRISED);
  } else {
    co_await evt(co, "Confetti falls on you both. {CONNECTED_CHARACTER_NAME} sits very still, and doesn't say a word to any camera.", "");
    co_await dlg(co, U, "Hey. I'm sorry. It's only a game, right?");
    co_await dlgA(co, PARTNER, "I combed your hair.", ANIMATION_SAD);
    co_await dlg(co, U, "And I feel awful. I'll buy you something nice. Something medium.");
    co_await dlgA(co, PARTNER, "You're counting it. You're apologizing and I can see your thumb moving.", ANIMATION_ANGRY);
    // The turn in the steal ending starts here. The calls and the vigil make the partner the fan
    // favourite, which pays off the earlier remark that whoever steals gets a spin-off by handing
    // the bigger one to the person who was robbed.
    co_await dlg(co, "THOMAS", "If I may interrupt the wreckage. The campus channel has received seven hundred calls. Its previous record was one.");
    co_await dlg(co, "THOMAS", "They are all about you, {CONNECTED_CHARACTER_NAME}. The faithful friend, spurned. There is a vigil on the quad.");
    co_await dlgA(co, PARTNER, "A vigil? With candles? Am I... the ~fan favorite~?", ANIMATION_SURPRISED);
    co_await dlg(co, "THOMAS", "You are adored. {YOU} is being rendered in papier-mache, for purposes I did not ask about.");
    co_await dlgA(co, PARTNER, "The one who got robbed ~always~ gets the bigger spin-off! Oh, {YOU}, you monster, thank you!", ANIMATION_CHEER);
    co_await dlg(co, "THOMAS", "Ruin, reversal and a public stoning. It is very nearly Greek.");
  }
  // Awaiting the shared ending after the branches keeps one copy of it for both. It has to come
  // last, because its final "Toodles, scholar." is the closing line of the whole story.
  co_await huntAdmitsIt(co);
}

}  // namespace

// The scenes above have internal linkage, so this function is the file's one entry point from
// outside. A new scene has to be added to the list to be registered at all, while helpers that are
// only awaited by other scenes, such as huntAdmitsIt, stay out of it.
void load() {
  registerScenes({
      QAN_SCENE(intro_sec_reality_tv_1),
      QAN_SCENE(outro_sec_reality_tv_1),
      QAN_SCENE(inter_morning),
      QAN_SCENE(inter_afternoon),
      QAN_SCENE(inter_night),
      QAN_SCENE(outro_sec_reality_tv_2),
      QAN_SCENE(outro_sec_reality_tv_3),
      QAN_SCENE(intro_sec_reality_tv_4),
      QAN_SCENE(outro_sec_reality_tv_4),
      QAN_SCENE(outro_sec_reality_tv_5),
      QAN_SCENE(intro_sec_reality_tv_6),
      QAN_SCENE(outro_sec_reality_tv_6),
  });
  // "YOU" is the name inside the {YOU} placeholder that the dialogue uses throughout. The call
  // comes after registration, so the scenes that contain the placeholder are already listed by
  // then.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::sec_reality_tv
