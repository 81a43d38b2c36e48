// The second date with ADDISON: three outfits at the Fashionista Formal, one sabotaged heel, and the slow dance she never got.

#include "scenes/common.h"

namespace scenes::date_0006_formal {
namespace {

using namespace qan;

// Runs as a coroutine: each co_await holds the scene until that line is done, and dropping one
// would let the next line start without waiting for it. The Context comes in by reference, and a
// coroutine frame stores the reference rather than a copy, so the Context has to outlive the whole
// scene. There is no branch or menu, so a run that gets to the end has accepted the invitation.
Task preview_date_0006_1(Context& co) {
  co_await evt(co, "You come out of class to find a crowd on the steps, and a tinny drumbeat coming from the middle of it.", "");
  co_await evt(co, "It's Addison, up on a bench, holding a portable speaker in a little quilted jacket.", "");
  co_await dlgA(co, A, "This one's for {YOU}! 'Oh, I was a button, all loose on my thread...'", ANIMATION_HAPPY);
  co_await dlgA(co, A, "'With a hat like a satellite dish on my head...'", ANIMATION_HAPPY);
  co_await dlgA(co, A, "'Then you came along, and now nothing feels normal! So please, will you come as my date to the formal?'", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Addison! At the pool you were hiding behind your own headwear. Now you have a ~sound system~?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "I know, you've created a monster! It's on Friday, {YOU}. Will you?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "This time I ask first. What is it, exactly, and is there a pool?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Bone dry! It's the Fashionista Formal. We take over the campus ballroom once a year and overdo it.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "There's dancing, and tiny food, and at midnight the most fashionable couple gets the Runway Crown.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "So it's a date with scoring?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "All dates have scoring. This one just tells you.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Hmm. What happens if I need time to think?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Then there are sixteen more verses, {YOU}, and I sing them flat. 'Ohhh, YOU are the ZIPPER--'", ANIMATION_HAPPY);
  co_await evt(co, "A flock of pigeons leaves the roof. Upstairs, Professor Hunt closes a window.", "");
  co_await dlgA(co, U, "Yes! I'd love to! It was always yes! Think of the birds!", ANIMATION_HAPPY);
  co_await evt(co, "She leaps off the bench and hugs you so hard that the speaker skips.", "");
  // The last scene pays this off: there the player asks for the missing verse and Addison sings
  // it. If this admission is cut or the verse is finished here, that request has nothing to refer
  // to.
  co_await dlgA(co, A, "Phew. I never actually finished the last verse.", ANIMATION_HAPPY);

  // The preview reports completion through this call, while the outro scenes use
  // showQuestComplete. It comes after the final line, so a run that stops earlier has marked
  // nothing as finished.
  markQuestScriptRequirementFinished();
}

// The scene has two halves, split by showQuestComplete. The first closes the invitation from the
// preview, and the second jumps to the evening of the ball and sets up the cocktail outfit. The
// other outros are built the same way: finish the current step, show completion, then lead into
// the next one.
Task outro_date_0006_formal_1(Context& co) {
  co_await dlgA(co, A, "A real ball, with a real date, who's going to be there the whole time! It's already beating prom.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "'The whole time'? What happened at prom?", ANIMATION_SURPRISED);
  // The coatroom is named here without an explanation, and the word has to stay. Outro 5 strands
  // Addison among the coats and has her recognize the place, and the player then offers to let her
  // "unfold" the story she refuses to tell in the next line.
  co_await dlgA(co, A, "Nothing. It was a disaster. There was a coatroom.", ANIMATION_SAD);
  co_await dlgA(co, A, "Can we not? I've got it folded very small, and I don't want to take it out.", ANIMATION_SAD);
  co_await dlgA(co, U, "Then it stays folded. Tell me about the tiny food.", ANIMATION_HAPPY);
  co_await dlg(co, A, "Thank you. It's ~so~ tiny. Last year someone inhaled a quiche.");

  co_await showQuestComplete(co);

  co_await evt(co, "On the evening of the ball, Addison comes by in a black cocktail dress, long gloves and a rope of pearls.", "");
  co_await dlg(co, U, "Wow. I had a greeting ready. It began with H.");
  co_await dlg(co, A, "You like it? It used to be my curtains. I wasn't using them anymore.");
  co_await dlg(co, U, "You look like the reason a detective ruins his life.");
  co_await dlg(co, A, "That's just what I was going for! And you look wonderful, although that bathrobe is having a panic attack.");
  co_await dlg(co, U, "The bathrobe has been through my whole closet twice. What do I wear?");
  co_await dlg(co, A, "Well, what have you ruled out?");

  // isMale(U) selects wording and nothing else: both sides rule out swimwear, and Addison's "Good
  // start!" answers either. The same test recurs through the date, and each pair of branches has
  // to meet again at a shared line that makes sense after both.
  if (isMale(U)) {
    co_await dlg(co, U, "Swim trunks. With you, I don't say that lightly.");
  } else {
    co_await dlg(co, U, "A bikini. Though after last time, I've left it by the door.");
  }

  co_await dlgA(co, A, "Good start! Now, hold on to the bathrobe, because the night has three themes.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "So you need three outfits. It's a triathlon, except people care how you look at the end.", ANIMATION_HAPPY);

  // The two sides differ in length, since the queen-and-queen wording gets an extra reply from
  // Addison. Neither side answers the question of how to win. The judges line after the branch
  // does that for both, so it has to stay outside.
  if (isMale(U)) {
    co_await dlg(co, U, "If I'm changing that often, I want to win. How do we get to be king and queen?");
  } else {
    co_await dlg(co, U, "If I'm changing that often, I want to win. How do we get to be queen and queen?");
    co_await dlgA(co, A, "Hee! Queen and queen. We'd be unbeatable at chess.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, A, "The judges roam around all night, giving points for dress, fashion knowledge and showmanship.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "They ~roam~? Like bears?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Bears give up. Anyway, round one is a cocktail hour, straight out of ~Two Olives at Midnight~.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "The old black-and-white one, where everyone falls in love without putting down their drink?", ANIMATION_HAPPY);

  // Both costumes are colorless, a white jacket or silver satin. This matters in the next scene,
  // where the ballroom is done in black and white and the player calls the rose the only red thing
  // in the room. A colorful outfit in either branch would contradict that line.
  if (isMale(U)) {
    co_await dlg(co, A, "That's it. You're Dexter Vane. White dinner jacket, and a face like you've just hidden a necklace.");
  } else {
    co_await dlg(co, A, "That's it. You're Lorna Vale. Silver satin, and a face like you know where the necklace is.");
  }

  co_await dlgA(co, U, "Wait in the hall, sweetheart. This robe and I have some unfinished business.", ANIMATION_HAPPY);
}

// Begins with the player already dressed, since the previous scene ended with them shutting
// Addison out to change. After the completion call it covers the entrance, the snack table and the
// first clash with Bianca, and it ends with the couple setting off to find the judges, which is
// where intro 3 picks up.
Task outro_date_0006_formal_2(Context& co) {
  co_await dlgA(co, U, "Well? I've been practicing leaning on things.", ANIMATION_HAPPY);

  // The flower is worn differently, a boutonniere on the shirt or a corsage on the wrist, but it
  // is a red rose in both branches. The shared lines below speak of roses, and later of "this rose
  // you gave me", so a different flower in one branch would break them.
  if (isMale(U)) {
    co_await dlgA(co, A, "Oh, my. Every leading man in history just got demoted to the friend.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Hold still, I brought you something. And stop looking at me, I'm holding a pin.", ANIMATION_HAPPY);
    co_await evt(co, "She pins a red rose boutonniere to your shirt, and smooths the spot for longer than it needs.", "");
  } else {
    co_await dlgA(co, A, "Oh, my. If the old screen goddesses saw you, they'd all go home and lie down.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Give me your hand, I brought you something. Ignore the shaking, that's just me.", ANIMATION_HAPPY);
    co_await evt(co, "She slips a red rose corsage onto your wrist, and her thumb lingers on your pulse.", "");
  }

  co_await dlgA(co, A, "There. I interviewed a lot of roses.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It's perfect. Lights?", ANIMATION_HAPPY);
  co_await evt(co, "She gets as far as 'Cam--' before you kiss her.", "");
  co_await dlgA(co, A, "Well, now we're both wearing my lipstick. Come on, we'll say it's a concept.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "An usher leads you up a back stairway and through a velvet curtain.", "");
  co_await dlgA(co, U, "Why are we going up? Isn't the ballroom on the ground floor?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "You can't just ~walk into~ a formal, like it's a bank. You descend.", ANIMATION_HAPPY);
  co_await evt(co, "You come out on a balcony, level with the chandeliers. A marble staircase sweeps down into a lake of upturned faces.", "");
  co_await dlgA(co, A, "Oh. That's more people than were in the drawing.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Missing the hat?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "A little. Give me your arm. It's nearly as good, and it goes with more.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Any tips for the stairs?", ANIMATION_HAPPY);
  // Two later scenes quote this advice. A failed dance has the player shouting "Toes pointed!"
  // after falling, and on the runway the player gives "Chin up" and "Never look at your feet" back
  // to Addison. Change the wording in all three places together.
  co_await dlgA(co, A, "Chin up, and never look at your feet. If you fall, point your toes.", ANIMATION_HAPPY);
  co_await evt(co, "You make it to the landing, where a sophomore in a powdered wig bangs a staff on the floor.", "");
  co_await evt(co, "'Presenting Miss Addison Tolliver and {YOU}, both of the Dormitories!'", "");
  co_await dlgA(co, U, "They're clapping! All we did was get lower!", ANIMATION_SURPRISED);
  // Sets up the crowning in outro 6, where Addison reacts to Aria's announcement with "She said
  // our names together!". The usher's line just above has to keep both names in one sentence for
  // this to work.
  co_await dlgA(co, A, "He said our names together. Do you think he'd do it again if I tipped him?", ANIMATION_HAPPY);
  co_await evt(co, "At the bottom, the whole room has been done in black and white: the flowers, the piano, even the pianist.", "");
  co_await dlgA(co, A, "It's the nightclub from the movie! They even did the bullet hole in the harp!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "This rose you gave me is the only red thing in here.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Is it? What a coincidence. I definitely didn't bribe the decorating committee for a peek.", ANIMATION_HAPPY);
  co_await evt(co, "You drift over to a long table, where towers of pastries stand among rows of frosty cocktails.", "");
  co_await dlgA(co, A, "Grab something now. After this round, none of our outfits have room for it.", ANIMATION_HAPPY);

  // The result is the zero-based position in the bar-separated list: 0 is the cocktail, 1 the
  // cream puff, and the salmon canape falls to the final else. Reordering the list without
  // reordering the branches would play the wrong snack. The choice is not stored, so it affects
  // nothing past this exchange.
  const int snack = co_await showTextMenu(co, "What will you try?", "A cocktail.|A cream puff.|A smoked salmon canape.");
  if (snack == 0) {
    co_await evt(co, "You lift a martini with two olives and take a suave, period-accurate swallow.", "");
    co_await dlgA(co, U, "Hhhah! No wonder they all talked so fast! Their mouths were on fire!", ANIMATION_SURPRISED);
  } else if (snack == 1) {
    co_await evt(co, "You bite into a cream puff. It is very small, and it has been under enormous pressure.", "");
    co_await dlgA(co, A, "You've got some on your nose. Don't move, I'll get it. Mm, vanilla.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I may have several more accidents like that.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Try the chocolate next.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "You pick up a speck of salmon on a crumb of toast. It's gone before you can chew.", "");
    co_await dlgA(co, A, "Didn't I tell you? How was it?", ANIMATION_HAPPY);
    co_await dlg(co, U, "I think it's still under my fingernail.");
  }

  co_await evt(co, "An elbow catches you in the ribs. It's wearing a diamond bracelet, and it had plenty of room to go around.", "");
  co_await dlgA(co, B, "Watch where you're standing! Oh. Addison. Are you here to take up someone's hem?", ANIMATION_ANGRY);
  co_await dlg(co, "LANCE", "Hey, you guys look amazing! Ow. Amazingly in the way.");
  co_await dlgA(co, A, "I'm here with my date, Bianca. You're not even in the fashion program.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "How did you get in?", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Daddy paid for the floor. Anywhere it goes, I go.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "And I have won every crown I ever stood near. Prom. Winter Carnival. Little Miss Offshore Banking.", ANIMATION_ANGRY);
  co_await dlg(co, "LANCE", "She's got a room for them. I'm not allowed in it with food.");
  co_await dlgA(co, A, "This one has judges. You have to actually know something.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "I know you don't stand a chance. Girls like you make the dress, sweetie. Girls like me get looked at in it.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Then how come everyone's looking past you?", ANIMATION_ANGRY);
  co_await evt(co, "Bianca checks. She takes Lance by the bow tie and leaves.", "");
  co_await evt(co, "Addison is picking at the seam of one glove.", "");
  co_await dlgA(co, U, "Hey. She only bothered to come over because you scared her. Are you okay?", ANIMATION_SAD);
  co_await dlgA(co, A, "It's silly. It's a scrap of tin with glitter on it. I could make a better one in an hour.", ANIMATION_HAPPY);
  // States what Addison wants from the night: to be picked with everybody watching. The runway
  // kiss repeats "with everybody watching", and in outro 6 she says she got picked before any
  // crown is awarded, so these words carry the ending.
  co_await dlgA(co, A, "But I want it. Is that awful? I'd just like to get picked, once, with everybody watching.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Then let's go get you some tin.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Say that again later, leaning on something. Right now we have judges to find.", ANIMATION_HAPPY);
}

// Prepares the quiz in outro 3. It has to establish two things on every path: that Aria and her
// friends are the judges, and that the color of the year is persimmon. It makes no completion
// call, because the outro of the same step does that.
Task intro_date_0006_formal_3(Context& co) {
  co_await evt(co, "The hunt takes you into a side room, where the guests' next outfits wait on rack after rack.", "");
  co_await dlgA(co, U, "Something on that rack is ticking. And I think that one just breathed.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Don't feed it. Ooh, clipboards! Over there, past the feathers!", ANIMATION_HAPPY);

  // Tests whether the property equals the string "TRUE", so any other value takes the introduction
  // in the else branch. This reads ARIA_STARTED, while outro 3 reads ARIA_ADDED, and the two can
  // disagree. With the first "TRUE" and the second not, Addison recognizes Aria here and still
  // introduces herself in the next scene.
  if (getGameProperty("ARIA_STARTED", "ARIA_FLAG") == "TRUE") {
    co_await dlgA(co, A, "It's Aria! She and her friends are judging! Look, she's put stickers all over her scorecard.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, A, "That's Aria Sheridan, the hotel heiress. Her closet has its own concierge. I'm so jealous I could fray.", ANIMATION_HAPPY);
    co_await dlg(co, A, "And those are judges' sashes. I think she and her friends are the panel.");
  }

  co_await dlgA(co, U, "So do we stand here looking expensive until they notice?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "No, we go and chat. This is where we get our knowledge points, so drop in something clever.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Give me one fact that'll hold my weight.", ANIMATION_HAPPY);
  // This is the answer to the timed question in outro 3. The two lines after it warn that many
  // fruits start with P, and the wrong options there are pomegranate, papaya and plum. A new color
  // would need new decoys, new replies in each quiz branch, and a new look at the persimmon gown
  // in outro 5.
  co_await dlgA(co, A, "The color of the year. It's ~persimmon~. Sort of an orange that's been to college.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Persimmon. It's a fruit, and it starts with P.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Please don't remember it that way. So many things are a fruit and start with P.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Too late, it's filed. Let's mingle.", ANIMATION_HAPPY);
}

// Two independent choices shape the scene: how well Aria knows the couple, and how the player
// answers the color question. The first only alters the greeting and the gift. The second is kept
// in a local and used again after the completion call. Whatever happens, all paths reach
// showQuestComplete.
Task outro_date_0006_formal_3(Context& co) {
  co_await evt(co, "You stroll up to Aria's group, laughing lightly at nothing, the way fashionable people do.", "");

  // Only the friend branch hands over a gift, so a player without ARIA_ADDED set to "TRUE" goes
  // through the scene without one. Both branches praise Addison's dress, which lets Aria's shared
  // line about the theme follow either of them.
  if (getGameProperty("ARIA_ADDED", "ARIA_FLAG") == "TRUE") {
    co_await dlgA(co, "ARIA", "{YOU}! Addison! My two favorite people, on a ~date~! I'm going to cry on my clipboard!", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "But I'm a judge, so I can't play favorites. I took an oath. It was beautiful.", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "There's no rule against a teeny bit of sparkle, though! Hold out your hand. These were loose in my purse.", ANIMATION_HAPPY);
    // The amount is fetched before the thank-you line that carries it, and dlgA receives whatever
    // onceOnly returns rather than a plain 5. Passing the literal directly would bypass onceOnly,
    // so keep the amount going through it.
    const int gift = onceOnly(5);
    co_await dlgA(co, U, "Thank you, Aria! Most people just have mints.", ANIMATION_HAPPY, REWARD_RINGS, gift);
    co_await dlgA(co, "ARIA", "And Addison, that dress! It's the most gorgeous thing that's ever happened! I say that impartially!", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Thanks! It also blocks ninety-five percent of daylight.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, A, "Hi! You probably don't remember us. I'm Addison, and this is {YOU}, my date. My ~date~. Sorry, it's new.", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "Welcome, welcome! Oh, you're holding hands. I love you both already!", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "And that dress is the most gorgeous thing I've seen in my whole life! What house is it from?", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Mine! It used to hang in the window.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, "ARIA", "It's so perfect for the theme! You look like you're about to be framed for something!", ANIMATION_HAPPY);
  co_await evt(co, "The other judges murmur and write. One of them turns up Addison's hem, sees the stitches, and has to sit down.", "");
  co_await dlgA(co, A, "And that's only round one. We've got two more outfits each, and {YOU} has been following the trends ~very~ closely.", ANIMATION_HAPPY);
  co_await evt(co, "A gloved elbow nudges you in the side.", "");
  co_await dlgA(co, U, "Oh, constantly. Naturally, we thought about wearing the color of the year.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "Ooh! Which is...?", ANIMATION_HAPPY);

  // Unlike the snack menu, this one passes two more arguments and can end without a choice.
  // Persimmon has to stay first, because index 0 is treated as the right answer in the test below
  // and again after the completion call.
  const int color = co_await showTextMenu(co, "The color of the year is...", "Persimmon!|Pomegranate!|Papaya!|Plum!", true, 4);
  // Wrong answers are caught first: pomegranate, papaya and plum return 1, 2 and 3, and all
  // satisfy this test. Zero is then the right answer, and what remains is a negative value from a
  // menu that ran out. Testing for "not zero" here would swallow the timeout and make Aria comment
  // on a fruit nobody named.
  if (color >= 1) {
    co_await dlgA(co, "ARIA", "Oh, {YOU}. You don't sound very sure. You sound like you're ordering a smoothie.", ANIMATION_SAD);
    co_await dlgA(co, A, "Ha! {YOU}, stop it! That's our little joke, because it's so obviously persimmon!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Persimmon! Yes! You should see us at the market!", ANIMATION_SURPRISED);
  } else if (color == 0) {
    co_await dlgA(co, "ARIA", "Yes! I adore persimmon! I just had a teeny airport done in it!", ANIMATION_HAPPY);
    co_await dlg(co, A, "It's so flattering on a runway.");
  } else {  // The time ran out.
    // The player has said nothing at this point, so the narration describes silence and Addison
    // supplies the answer. As in the other two branches, persimmon is spoken aloud before they
    // join, so the correct color is known by the time the gown appears in outro 5.
    co_await evt(co, "Every fruit you've ever met parades through your head. You open your mouth, and none of them comes out.", "");
    co_await dlgA(co, "ARIA", "Oh, no. I think I have to write down a zero. I'll put a little face in it.", ANIMATION_SAD);
    co_await dlgA(co, A, "Persimmon! It's persimmon. {YOU} just gets very emotional about it.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Persimmon. It's been a big year for both of us.");
  }

  co_await dlgA(co, "ARIA", "Well, I can't ~wait~ to see what you two wear next! I'm going to scream, I can feel it coming!", ANIMATION_HAPPY);

  // A wrong or late answer still completes the step. The result is not added to a score or written
  // to a property, so the quiz changes dialogue and has no bearing on who wins the crown.
  co_await showQuestComplete(co);

  co_await evt(co, "The judges roam off to graze on another couple.", "");

  // The local is still valid after all the waits in between, because a coroutine keeps its locals
  // in its frame. Here a timeout is grouped with the wrong answers: 2 for papaya and a negative
  // value both get the apology, so that text must not mention a particular fruit.
  if (color == 0) {
    co_await dlgA(co, A, "{YOU}, you ~listened~! To me! About a color! I may need to hold on to a rack.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "I'm sorry. You warned me about the fruit.");
    co_await dlg(co, A, "It's one question. And you tried so hard, your ears actually went persimmon. I'm counting that.");
  }

  co_await dlgA(co, U, "Do we get points for kissing behind the racks?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Not from them.", ANIMATION_HAPPY);
  co_await evt(co, "She pulls you in between two capes. You're still there when a gong calls everyone to the second event.", "");
  co_await dlgA(co, U, "Did you hear a gong too, or was that just a very good kiss?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Both! It's the dance round, and the theme is Untamed. Go change, {YOU}. Come back as something that bites.", ANIMATION_HAPPY);
}

// A helper for outro 4, which awaits it directly, so it is not in the table in load(). It asks
// three timed questions and gives one point for the first option of each, for a total from 0 to 3.
// The total goes out through the quest property "score" and not as a return value. Addison rescues
// each missed move, so the dance carries on to the end whatever is chosen.
Task danceWithAddison(Context& co) {
  // Has to run before the first menu. The points below are added to whatever the property holds,
  // so without this reset an earlier dance in the same quest could count toward the current one.
  setQuestProperty("score", 0);

  co_await evt(co, "You take her hand. She lifts it over her head and rises on her toes, ready to turn.", "");

  // Index 0 is the move that scores. The final else takes both "Gaze at her" and a timeout, and
  // its text, staring without knowing what comes next, suits either. Narrowing it to index 2 would
  // leave a player who ran out of time with no reaction at all.
  const int opening = co_await showTextMenu(co, "She's ready to turn!", "Twirl her!|Hold her hand.|Gaze at her.", true, 3);
  if (opening == 0) {
    addToQuestProperty("score", 1);
    co_await evt(co, "She spins out in a blur of spots, then winds back along your arm until you're nose to nose.", "");
  } else if (opening == 1) {
    co_await evt(co, "You go on holding her hand. It's a very nice hand. You give it a small, polite shake.", "");
    co_await dlgA(co, U, "Oh! Was that supposed to go somewhere?", ANIMATION_SURPRISED);
    co_await evt(co, "Addison ducks under your arm and improvises a twirl, using you as a lamppost.", "");
  } else {
    co_await evt(co, "You stare at her, lovingly, with no idea what comes next.", "");
    co_await dlgA(co, U, "Have we started? Is this it?", ANIMATION_SURPRISED);
    co_await evt(co, "She cranks your arm around like a handle and leads the twirl herself.", "");
  }

  co_await evt(co, "The music swells. A lane opens through the crowd, and Addison points her toe straight down it.", "");

  // Two branches are enough here, because posing, waiting for the beat and letting the time run
  // out all look the same: the player stands still while Addison dances around them. Text that
  // mentioned a deliberate pose would be wrong for the other two cases.
  const int middle = co_await showTextMenu(co, "The floor is clear!", "Strut with her!|Hold a pose.|Wait for the beat.", true, 3);
  if (middle == 0) {
    addToQuestProperty("score", 1);
    co_await evt(co, "You prowl the length of the floor cheek to cheek, step for step. A couple of zebras back away.", "");
  } else {
    co_await evt(co, "You stand perfectly still, like something that has heard a twig snap.", "");
    co_await dlgA(co, U, "My legs aren't taking my calls!", ANIMATION_SURPRISED);
    co_await evt(co, "Addison dances a slow, hungry circle around you, as though you'd been cast as dinner.", "");
  }

  co_await evt(co, "The final refrain thunders in. She meets your eye and starts to lean back.", "");

  // The hip bump has its own branch, while the else covers both the windmill and a timeout. That
  // is why the arms are said to "take over": the line works for a player who chose the move and
  // for one who chose nothing.
  const int finish = co_await showTextMenu(co, "Big finish!", "Spin and dip!|Hip bump!|Windmill arms!", true, 3);
  if (finish == 0) {
    addToQuestProperty("score", 1);
    co_await evt(co, "The drums get into your feet, and you stop counting.", "");
    co_await dlgA(co, U, "Trust me?", ANIMATION_DANCE);
    co_await dlgA(co, A, "With my good scissors!", ANIMATION_DANCE);
    co_await evt(co, "You spin her twice and dip her on the last beat, so low that her hair sweeps the floor.", "");
    co_await dlgA(co, A, "Oh, hello. You're gorgeous from underneath, too.", ANIMATION_HAPPY);
  } else if (finish == 1) {
    co_await evt(co, "You give it everything your hip has. Addison shoots backward toward the ferns.", "");
    co_await dlgA(co, A, "Whoa-oa-oa!", ANIMATION_SURPRISED);
    co_await evt(co, "She catches a vine, turns the stagger into a twirl, and lands with one arm in the air.", "");
    co_await dlg(co, U, "I had no idea that hip was loaded.");
  } else {
    co_await evt(co, "Your arms take over. Both of them go around, and one comes straight for her head.", "");
    co_await dlgA(co, A, "Not the hair!", ANIMATION_SURPRISED);
    co_await evt(co, "She ducks under it and comes up shimmying. Behind her, two people start copying the move.", "");
    co_await dlg(co, U, "Thank you for being shorter just then.");
  }
}

// The narration states the tiger costume outright, and nothing in this scene checks what the
// player is wearing. The falling text relies on it too, since the player steps on their own tail.
// After the dance, the total score decides between applause and a tumble.
Task outro_date_0006_formal_4(Context& co) {
  co_await evt(co, "You come back in tiger stripes. Addison is waiting in a leopard-print dress, with her hair let loose.", "");
  co_await dlgA(co, A, "Rawr, {YOU}. That's all I've prepared.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It's plenty! Did you paint every one of those spots by hand?", ANIMATION_SURPRISED);
  // The heart-shaped spot comes back twice: Addison teases about it if the dance goes well, and
  // the toast after the completion call reveals where it is. The toast plays on both paths, so
  // this setup is needed even when the teasing line is skipped.
  co_await dlgA(co, A, "Four hundred and twelve. One's shaped like a heart, and you've got until the next round to find it.", ANIMATION_HAPPY);
  co_await evt(co, "The ballroom has turned into a jungle. Vines hang from the chandeliers, and mist rolls across the dance floor.", "");
  co_await dlgA(co, U, "There's a waterfall! All we did was change!", ANIMATION_SURPRISED);
  co_await evt(co, "Drums start up. The pianist, now a parrot, joins in.", "");
  co_await dlgA(co, U, "So this is where the showmanship points are.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "All of them. Which reminds me of something I should have asked days ago. Can you dance?", ANIMATION_HAPPY);

  // The boast has no effect on the dance: the answer stays in a local, and the menus and the
  // scoring are the same for all three claims. Each branch ends with Addison telling the player to
  // follow her lead.
  const int claim = co_await showTextMenu(co, "Can you dance?", "I'm a legend.|I know a move or two.|Like a dropped ladder.");
  if (claim == 0) {
    co_await dlg(co, U, "I've been asked to leave weddings. The couples felt upstaged.");
    co_await dlgA(co, A, "Then you'll have no trouble following my lead, legend.", ANIMATION_HAPPY);
  } else if (claim == 1) {
    co_await dlgA(co, U, "I do the Shopping Cart. And one I call Looking for My Keys.", ANIMATION_HAPPY);
    co_await dlg(co, A, "Does it have a big finish?");
    co_await dlg(co, U, "They were in my other hand.");
    co_await dlg(co, A, "We'll hold that in reserve. Just follow my lead.");
  } else {
    co_await dlg(co, U, "The last time I tried, someone cleared a space and asked if I knew what year it was.");
    co_await dlgA(co, A, "Oh, {YOU}. I've made burlap look good. Follow my lead.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You take the floor next to Bianca, who is a peacock, and Lance, who is carrying the rest of the peacock.", "");
  co_await dlgA(co, B, "Move! This is where the spotlight lands. I had it marked when they laid the floor.", ANIMATION_ANGRY);
  co_await evt(co, "The spotlight sweeps the room, slides right over Bianca, and stops on the two of you.", "");
  co_await dlgA(co, A, "Oh, dear, was this hers? Quick, {YOU}, let's use it all up.", ANIMATION_HAPPY);

  // Has to be awaited to the end before "score" is read below. Only then have all three answers
  // been counted.
  co_await danceWithAddison(co);

  co_await dlgA(co, A, "That's the song! Big smile, {YOU}, and take a bow!", ANIMATION_HAPPY);

  // Two good moves out of three are enough. A twirl, a held pose and a dip give 1 + 0 + 1 = 2 and
  // earn the applause, while a twirl alone gives 1 and leads to the fall. The property is read
  // before showQuestComplete, so the outcome does not depend on what completion does to quest
  // properties.
  if (getQuestProperty("score") >= 2) {
    co_await evt(co, "You bow together, and the jungle erupts in hoots and roars.", "");
    co_await evt(co, "The judges are on their feet. Aria's scream arrives, as promised.", "");
    co_await dlgA(co, B, "Stop clapping! I have been molting for five minutes and not one of you has looked!", ANIMATION_ANGRY);
    co_await dlgA(co, A, "{YOU}, we might actually win this. Feel my heart. No, the real one, you can look for the spot later.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "You bow, step on your own tail, and keep going.", "");
    co_await dlgA(co, U, "Toes pointed! Toes pointed!", ANIMATION_SURPRISED);
    co_await evt(co, "From under the mist, you hear the judges cheering. Lance has just lifted Bianca over his head.", "");
    co_await dlgA(co, B, "Do stay down there. It's the best you've looked all night.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'm sorry, Addison. I think I just fell on your crown.", ANIMATION_SAD);
    co_await dlg(co, A, "You fell beautifully. Come on, up. We'll make it all back in the last round.");
  }

  // Reached after a triumph and after a fall alike, so a poor dance does not block the story.
  // Outro 6 does not look at the score either, and the couple is crowned in both cases.
  co_await showQuestComplete(co);

  co_await evt(co, "You collapse on a fiberglass boulder, and Addison fills two cups of water from the waterfall.", "");
  co_await dlgA(co, U, "To the leopard. It's on your left shoulder, by the way. I found it before the drums started.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "To the tiger, who was supposed to be looking where we were going.", ANIMATION_HAPPY);
  co_await evt(co, "You tap cups and drain them. Behind you, a crew is already rolling up the jungle and bolting down a runway.", "");
  co_await dlgA(co, A, "Last theme, high fashion. One walk, in front of everyone. Wait until you see what I've been saving.", ANIMATION_HAPPY);
}

// The completion call comes early here, right after the two outfits are revealed. The sabotage,
// the prom story and the decision to go on all play after it, as the lead-in to the runway walk in
// intro 6.
Task outro_date_0006_formal_5(Context& co) {
  co_await evt(co, "You edge out of the changing room sideways, in something black and architectural with a collar up to your ears.", "");
  co_await dlgA(co, A, "{YOU}! Oh, my gosh. Look at you!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I can't. My head doesn't turn. It's bad, isn't it? I look like an opera house.", ANIMATION_SAD);
  co_await dlgA(co, A, "An opera house I'd get arrested for climbing. Turn your whole self this way. What do you think?", ANIMATION_HAPPY);
  co_await evt(co, "She stands barefoot in a gown like a sunrise, hundreds of silk petals fading from persimmon to a softer, older pink.", "");
  co_await dlgA(co, U, "I think it's your masterpiece, and it's still barely keeping up with you.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlg(co, A, "No crying, I'm not waterproof! I just need my shoes. They're right under the... huh.");
  co_await evt(co, "The space under her rack is empty. Her silver heels are across the room, side by side on a chair.", "");
  co_await dlg(co, U, "Did you leave them over there?");
  co_await dlg(co, A, "On upholstery? Never. Somebody must have been straightening up. Quick, we're on in five.");
  co_await evt(co, "She buckles them on and takes three perfect steps. On the fourth, there's a crack.", "");
  co_await evt(co, "The left heel shoots across the floor. Her ankle folds, and she goes down in a heap of petals.", "");
  co_await dlg(co, U, "Addison! Don't move. Where does it hurt?");
  co_await dlg(co, A, "Is the dress okay? Ow. Ow, it's my ankle. I twisted it. But is the dress okay?");
  // The clue is the word "left". The narration has told the reader which heel broke, but no
  // character has said it aloud, and Bianca arrives after the fall. If Addison or the player named
  // the side earlier, the accusation two lines down would lose its basis.
  co_await dlg(co, B, "Oh, ~no~. And right before the runway. That's the trouble with a left heel, they just go.");
  co_await evt(co, "You pick up the heel. Most of the break is perfectly smooth.", "");
  co_await dlgA(co, U, "This was cut. And you came in after she fell, Bianca. Who told you it was the left?", ANIMATION_ANGRY);
  co_await dlgA(co, B, "There are only two! It was a lucky guess!", ANIMATION_ANGRY);
  co_await dlg(co, "LANCE", "Babe, do you still need me to hold this nail file? It's really hot for some reason.");
  co_await dlgA(co, B, "Put it in your ~pocket~, Lance.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You could have broken her leg. For a piece of tin!", ANIMATION_ANGRY);
  co_await dlgA(co, A, "You used to borrow these shoes, Bianca. You said they were lucky.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Did anyone see me touch them? Is there a picture? No? Then prove it, or stop making a scene on my floor.", ANIMATION_ANGRY);
  co_await dlg(co, "LANCE", "You should put ice on that. It's a really good dress.");
  co_await evt(co, "She drags him off toward the runway. The door swings shut, and it's just the two of you and the racks.", "");
  co_await evt(co, "Addison tries to stand, goes white, and sits back down among the coats.", "");
  co_await dlgA(co, A, "Of course. Of course it's a coatroom.", ANIMATION_SAD);
  co_await dlg(co, U, "This is about prom, isn't it? You can unfold it now, if you want.");
  co_await dlgA(co, A, "I spent five months on my prom dress. It was pink. I'd never made anything with a lining.", ANIMATION_SAD);
  co_await dlgA(co, A, "My boyfriend said he'd get us some punch before the slow dance. I waited by the speaker so he could find me.", ANIMATION_SAD);
  co_await dlgA(co, A, "Then the song started, and there he was, out on the floor with someone else. That's how he dumped me.", ANIMATION_SAD);
  co_await dlg(co, U, "Oh, Addison.");
  co_await dlgA(co, A, "My mom had stayed up to hear about it, so I couldn't go home early. I sat in the coatroom for three hours.", ANIMATION_SAD);
  co_await dlgA(co, A, "I fixed everybody's loose buttons. Then I went home and told her it was magical.", ANIMATION_SAD);
  co_await evt(co, "She smooths the lowest row of petals, the old pink ones.", "");
  // Explains the older pink petals mentioned when the gown first appears: they are the cut-up prom
  // dress. It also gives meaning to the runway scene, where Addison notices that the crowd is
  // looking at the pink.
  co_await dlgA(co, A, "This is it. I cut it up. I thought it should get one more chance to be looked at.", ANIMATION_SAD);
  co_await dlgA(co, A, "You go, {YOU}. You look so good, and one of us should. I'm honestly fine here. I know where everything is.", ANIMATION_SAD);
  // Answers what Addison said in outro 1 about a date "who's going to be there the whole time". It
  // is also where the scene turns from giving up to the plan of carrying her, which the closing
  // lines hint at without saying.
  co_await dlg(co, U, "No. You ordered a date who'd be here the whole time.");
  co_await evt(co, "Out in the ballroom, the staff bangs twice. It's the last call for couples.", "");
  co_await dlg(co, U, "That dress is going down that runway, and you're going to be in it.");
  co_await dlg(co, A, "I can't walk. I can't even hop, it's cut on the bias.");
  co_await dlg(co, U, "Does it say anywhere in the rules whose feet we have to use?");
  co_await dlg(co, A, "...Why are you rolling up your sleeves? Those aren't meant to roll!");
}

// Plays the walk itself, with no menu, so carrying Addison and the kiss at the end are fixed
// events. Completion is left to outro 6, which opens later the same night, at midnight.
Task intro_date_0006_formal_6(Context& co) {
  co_await evt(co, "Behind the curtain, Addison balances on one foot. Out front, Bianca is finishing her third lap.", "");
  co_await dlgA(co, A, "It's sixty feet, and it's polished. Are you sure about this?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You said I had shoulders. Let's find out if they do anything.", ANIMATION_HAPPY);
  co_await evt(co, "You put one arm behind her back and one under her knees, and sweep her off the floor.", "");
  co_await dlgA(co, A, "Eep! Oh, they ~work~!", ANIMATION_SURPRISED);
  co_await evt(co, "You step into the light. The gown spills over your arm and streams out behind you, every petal lifting.", "");
  co_await evt(co, "The chatter stops, from the front row to the balcony.", "");
  co_await dlgA(co, A, "{YOU}, it never moves like this when I walk. I've been wearing it wrong. It needed a ~you~.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Chin up. Never look at your feet.", ANIMATION_HAPPY);
  co_await evt(co, "She lifts her chin, hooks the broken shoe over one finger, and swings it at the crowd like this season's bag.", "");
  co_await dlgA(co, A, "They're looking at the pink. They're all looking right at it.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "We're out of runway. Don't we have to do a pose?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I've got one, but it takes two people.", ANIMATION_HAPPY);
  co_await evt(co, "She folds down your collar. You kiss her at the very end of the runway, with everybody watching.", "");
  co_await evt(co, "The applause rattles the chandeliers. In the second row, someone is snapping the heel off her own shoe.", "");
}

// The crowning comes before the completion call and the slow dance after it. Nothing from the quiz
// or the dance round is consulted, so the only variation is the wording of Aria's announcement.
Task outro_date_0006_formal_6(Context& co) {
  co_await evt(co, "At midnight, Addison is sitting on the edge of the runway with her foot in a champagne bucket.", "");
  co_await dlgA(co, A, "I don't even need it now, {YOU}. I got picked. I got picked ~up~.", ANIMATION_HAPPY);
  co_await dlg(co, U, "That's very mature. You're crushing my hand.");
  co_await dlgA(co, A, "I said I don't ~need~ it.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "Could all our couples come up on stage? Any way you can get here is fine!", ANIMATION_HAPPY);
  co_await evt(co, "You carry her up, bucket and all. Bianca has already removed her hair clip to make room.", "");
  co_await dlgA(co, "ARIA", "You were all the best one! But they told me I couldn't buy thirty crowns, so we voted.", ANIMATION_HAPPY);

  // Both versions stop before the names, and the shared line that follows completes the sentence.
  // A new version has to end in the same open way, or "{YOU} and Addison!" will not read as its
  // continuation.
  if (isMale(U)) {
    co_await dlg(co, "ARIA", "This year's King and Queen of the Runway are...");
  } else {
    co_await dlg(co, "ARIA", "This year the runway has two queens, and they are...");
  }

  co_await dlgA(co, "ARIA", "{YOU} and Addison! For the most romantic walk ever, and only half of them walked!", ANIMATION_HAPPY);
  co_await dlg(co, A, "That's us. Is that us? She said our names together!");
  co_await evt(co, "She kisses you so suddenly that Aria has to set the two silver crowns on a moving target.", "");
  co_await dlgA(co, B, "She only won because she was injured! Do you know how much ~work~ went into that?", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Babe, that's the microphone.", ANIMATION_SAD);
  co_await evt(co, "The entire ballroom watches Bianca leave. It's a long staircase, and she has to go up it.", "");
  co_await dlgA(co, "ARIA", "Well, she's getting a very stern fruit basket! Now clear the floor for the royal slow dance!", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The lights go low. The pianist, who has been through a lot tonight, begins something soft.", "");
  co_await dlgA(co, A, "It's the slow dance. I finally got to it, and I've only got the one foot.", ANIMATION_HAPPY);
  // "Punch" refers to the prom story in outro 5, where Addison's boyfriend left to fetch some
  // before the slow dance and did not come back to her. Standing on the player's shoes also solves
  // the injured ankle, which still keeps her from dancing on her own.
  co_await dlgA(co, U, "Stand on mine. I'm not going for punch.", ANIMATION_HAPPY);
  co_await evt(co, "She steps up onto your shoes and loops her arms around your neck. You sway in one small circle, crowns clinking.", "");
  co_await dlgA(co, A, "I've been sabotaged, and I smell like a bucket, and this beats prom by so much, {YOU}.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I'm going to call my mom and tell her it was magical. And this time I won't have to make any of it up.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "So what happens after midnight, Your Majesty?", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I don't know. I usually have a pattern. I think I'd like to just keep sewing and see what it turns into.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Whatever it is, I'll wear it. You still owe me a last verse, you know.", ANIMATION_HAPPY);
  co_await evt(co, "She puts her lips to your ear and sings it very quietly, and perfectly in tune.", "");
  co_await dlgA(co, A, "'Oh, I was a button, and now I'm sewn on. The slow song began, and you still hadn't gone.'", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That was worth the pigeons.", ANIMATION_HAPPY);
  co_await evt(co, "The song ends. The pianist looks at the two of you, and starts it again from the top.", "");
}

}  // namespace

// The scene functions sit in an unnamed namespace and have internal linkage, so other source files
// cannot name them. This function is the way out: it passes them on through the table below.
void load() {
  // A scene left out of this table is not registered, even though it still compiles, so each new
  // one needs an entry. Steps 3 and 6 have both an intro and an outro, while 1, 2, 4 and 5 have
  // just an outro. danceWithAddison is absent because outro 4 calls it as part of its own scene.
  registerScenes({
      QAN_SCENE(preview_date_0006_1),
      QAN_SCENE(outro_date_0006_formal_1),
      QAN_SCENE(outro_date_0006_formal_2),
      QAN_SCENE(intro_date_0006_formal_3),
      QAN_SCENE(outro_date_0006_formal_3),
      QAN_SCENE(outro_date_0006_formal_4),
      QAN_SCENE(outro_date_0006_formal_5),
      QAN_SCENE(intro_date_0006_formal_6),
      QAN_SCENE(outro_date_0006_formal_6),
  });
  runOpt();
}

}  // namespace scenes::date_0006_formal
