// Chapter 13. The film triumphs at Timberlight, and ANDERS keeps all of the money but a dollar.
// ZOE and CHANCE get engaged, and the player is hired to televise the wedding.

#include "scenes/common.h"

namespace scenes::prim_0013_sundance {
namespace {

using namespace qan;

// The first half gives the arriving cast a line or so apiece and fixes the festival's badge ranks.
// The second, after the quest break, belongs to Hunt, whose warning about Anders is what the rest
// of the chapter proves right.
Task outro_prim_0013_sundance_1(Context& co) {
  co_await evt(co, "Opening day at Timberlight. Snow is falling on one small mountain town and eight thousand people in new boots.", "");
  co_await dlgA(co, U, "There's our poster. On a real wall. And nobody we know put it there!", ANIMATION_HAPPY);
  // Sets a ranking that later scenes depend on: gold, then silver, then beige. Beige means the ski
  // room entrance in outro_prim_0013_sundance_3 and a frowning guard in
  // outro_prim_0013_sundance_4, gold is needed for the lounge in outro_prim_0013_sundance_5, and
  // the beige badge is hung on a gold-only rope in outro_prim_0013_sundance_6.
  co_await dlg(co, E, "Badges on, everyone. Gold gets in anywhere, silver gets in eventually, and we're beige.");
  co_await dlg(co, U, "Mine says 'OTHER.'");
  co_await dlgA(co, E, "Wear it proudly. Every buyer in the business is on this street, and the thin air makes them generous.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I used to cut out pictures of this place, just for the coats, and now I'm ~in~ the coats!", ANIMATION_LOVE);
  co_await dlg(co, H, "There's a five-hour film here about a woman waiting for bread to rise. I have tickets to both showings.");
  co_await dlgA(co, "LISA", "A man just asked about my 'work.' My ~work~! I'm going to go walk past him again.", ANIMATION_CHEER);
  co_await dlg(co, "DEAN", "They set off dynamite every morning, for the avalanches. It's a nice way to wake up.");
  co_await dlg(co, "SHAE", "It's so cold that nobody's face can move. I'm basically on vacation.");
  co_await dlgA(co, "JENNI", "Twelve celebrities so far, and one might have been a snowman. Tagged him anyway. #Timberlit", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "The whole town's on a slant! You can fall down it from anywhere!", ANIMATION_CHEER);
  co_await dlgA(co, "LANCE", "And you guys, I can see my breath. It's ~gorgeous~.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Has anyone seen Bianca? It's been a whole block since I was insulted.");
  co_await evt(co, "An arm slides through yours. It's Bianca's, and her badge is gold.", "");
  // Bianca's affection is tied to a reporter being in sight. That rule explains why she calls the
  // cast family in front of May in intro_prim_0013_sundance_2, so the two scenes should change
  // together.
  co_await dlgA(co, B, "Smile, bestie. As long as there's a reporter in sight, I adore every one of you.", ANIMATION_HAPPY);
  co_await dlg(co, U, "And when there isn't?");
  co_await dlgA(co, B, "You'll feel me let go. Try not to be on ice.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "In the hotel lobby, a wing chair by the fire lowers its newspaper.", "");
  co_await dlg(co, "THOMAS", "{YOU}. You are dripping on a bear.");
  co_await dlgA(co, U, "Professor Hunt! Did you come all this way to see our movie?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "The university sent me to confirm that your second project exists. I am not required to enjoy it.");
  co_await dlg(co, U, "You don't have a badge.");
  co_await dlg(co, "THOMAS", "The theater is named after one of my films. They tend to let me in.");
  // States the tally the player is held to. ~Clash at Sunset~ is the second of three projects,
  // which leaves one, and Hunt gives that figure again in outro_prim_0013_sundance_5.
  co_await dlgA(co, "THOMAS", "I remind you that the terms are three major projects and three major figures willing to endorse you.", ANIMATION_ANGRY);
  // Counting on Anders here gives him something to take away. In outro_prim_0013_sundance_5 he
  // refuses his support and says he will recommend expulsion, which would carry no weight if the
  // hope had not been spoken first.
  co_await dlgA(co, U, "Lisa's a sure thing. And after tonight, I'm hoping for Anders Stone.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "Are you. Did you read what he gave you to sign?");
  co_await dlg(co, U, "A lot of it. We'd just had a setback with a tank.");
  co_await dlg(co, "THOMAS", "I have watched that man put his arm around a dozen promising young people.");
  co_await dlg(co, U, "Anyone I'd have heard of?");
  co_await dlg(co, "THOMAS", "No.");
  // The warning comes before the menu, so it is given whatever the player answers. Both branches
  // of the later meeting with Hunt rely on it, one admitting that he was right and the other
  // hearing that he did say so.
  co_await dlg(co, "THOMAS", "Be careful of him. He is never so friendly as when he has already been paid.");

  // Three choices need two tests. Index 0 is the thanks, 1 is the rebuff, and the else takes the
  // invitation to hang out, which would be 2. A fourth choice added to the string would land in
  // that else too unless it gets its own test.
  const int reply = co_await showTextMenu(co, "Hunt seems to mean it.", "Thank you. I'll remember that.|Back off. I can handle Anders.|We should hang out more, you and I.");
  if (reply == 0) {
    co_await dlg(co, "THOMAS", "You listened. I had a second, crueler paragraph prepared, and now it will go to waste.");
    co_await dlg(co, "THOMAS", "I shall simply repeat the first. Do not turn your back on Anders Stone.");
    co_await dlg(co, U, "I'll watch him. I'll leave rooms in reverse.");
  } else if (reply == 1) {
    co_await dlgA(co, "THOMAS", "Very well. Some students can be told that the stove is hot. Others insist on sitting on it.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "THOMAS", "I do not 'hang out' with students. I am not a wet towel.", ANIMATION_ANGRY);
    co_await dlgA(co, "THOMAS", "Confine yourself to business. You have more of it than you can manage.", ANIMATION_ANGRY);
  }

  // All three replies meet here with Hunt leaving. Ethan's line covers them by saying 'whatever he
  // said', so it needs no knowledge of the branch taken.
  co_await evt(co, "He folds the newspaper into quarters and makes for the elevator, which opens at once.", "");
  co_await dlgA(co, E, "Bye, Professor! Love the scarf! Whatever he said, ignore it. He'd find the downside of a sunrise.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I think he was worried about me.");
  co_await dlg(co, E, "So am I. The premiere's in two hours, and you have hat hair down to your knees.");
  // Promises two helpers with separate jobs, makeup and wardrobe. intro_prim_0013_sundance_2 opens
  // with both of them at work, so the number and the jobs have to match.
  co_await dlgA(co, U, "I brought one friend for makeup and one for wardrobe. They're upstairs, laying out tools.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Go. And tell them to work around the badge.");
}

// Takes the player from the mirror through the red carpet to a seat in the theater. It stops
// before the film starts, and outro_prim_0013_sundance_2 begins as the lights go down.
Task intro_prim_0013_sundance_2(Context& co) {
  co_await evt(co, "Two hours later, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} turn you toward the mirror.", "");
  co_await dlgA(co, Q2, "Look at those cheekbones. I knew they were in there somewhere.", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "They're lovely, and nobody will see them, because of my outfit. I built it all around the beige badge.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You're both geniuses. Can I sit down in this?", ANIMATION_SURPRISED);
  co_await dlg(co, Q3, "Once.");
  co_await evt(co, "Outside the theater, a red carpet runs through the snow between two walls of screaming parkas.", "");
  co_await dlgA(co, A, "All these people are here for us? Do they know? Should we tell them?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Walk slowly, smile, and don't feed anything with a microphone.");
  // The nickname goes back to outro_prim_0012_woods_3, where May came out of a hedge holding her
  // microphone.
  co_await dlgA(co, CR, "Hey, it's the hedge lady! Hi, hedge lady!", ANIMATION_CHEER);
  co_await dlgA(co, "MAY", "Bianca! Last time we talked, you loathed this cast. How's the feud coming along?", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Feud? We went ~camping~. These people are like family to me, only nicer.", ANIMATION_HAPPY);
  co_await dlgA(co, "MAY", "Oh, boo. {YOU}! She said you couldn't run a bath. I got a week of headlines out of that.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I remember. Somebody left a rubber duck outside my door.");
  co_await dlgA(co, "MAY", "So here's your turn! Just between us and my readers, what's she ~really~ like?", ANIMATION_HAPPY);

  // The prompt offers praise or a joke, and May bends either one toward a feud. With index 0 she
  // tries to turn the compliment into an insult and fails; with the other she gets a headline
  // straight away. The player's choice changes the tone of the interview and not its result.
  const int quote = co_await showTextMenu(co, "May's microphone is waiting.", "She's the talent of her generation!|We cast her as a robot for a reason.");
  if (quote == 0) {
    co_await dlgA(co, U, "Bianca is a great actress. I've seen her do things with a line that nobody else would think of.", ANIMATION_HAPPY);
    co_await dlgA(co, "MAY", "So you 'can't bear to watch'? Come on, blink if you hate her.", ANIMATION_SAD);
    co_await dlgA(co, U, "She's one of my closest friends. And my eyes always water like this.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "MAY", "Ooh! 'Bianca Stone has the range of a toaster, says boss.'", ANIMATION_CHEER);
    co_await dlg(co, U, "I stand by it, except that a toaster has settings.");
    co_await dlgA(co, "MAY", "Yes! Now once more, in five words, so I can quote it over a picture of her sneezing!", ANIMATION_HAPPY);
  }

  // Shared exit from the interview. Ethan cuts it off after either answer, which gets the player
  // indoors in time for the screening without a second ending to maintain.
  co_await dlgA(co, E, "And that's all we have time for! My client has to go be nervous indoors.", ANIMATION_HAPPY);
  // The seat count is used again. All twelve hundred stand in outro_prim_0013_sundance_2, and
  // Addison repeats the number on the balcony in outro_prim_0013_sundance_5, so a change here has
  // to reach both.
  co_await evt(co, "He sweeps you through the doors. Inside are twelve hundred seats, and there's a stranger in nearly every one.", "");
}

// Shows the premiere from inside the film, then from the audience, then from the lobby. The last
// part moves the money out of the cast's hands before they know how much there is, which prepares
// the quarrel three quests later.
Task outro_prim_0013_sundance_2(Context& co) {
  co_await evt(co, "The lights go down. ~Clash at Sunset~ fills the screen, and there's nothing more you can do to help it.", "");
  // The next lines are spoken in character, up to the event where the player turns to the
  // audience. The names passed to dlgA are the same as for the actors themselves, so this event
  // and the one an hour on are what mark them as film.
  co_await evt(co, "In the temple of burning tires, Addison's queen looks down from her throne at Bianca's android.", "");
  co_await dlgA(co, A, "Everything melts, tin girl. Hand over your sweetheart, and I'll let you go last.", ANIMATION_ANGRY);
  co_await evt(co, "An hour on, the city is in flames. Lisa holds out her hand, and the android backs away, weeping oil.", "");
  co_await dlgA(co, B, "Stay away from me! I am nothing like you!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I don't care what you're made of, Vesper. You promised me a morning.", ANIMATION_SAD);
  co_await evt(co, "You turn to watch the audience. A critic has stopped writing. A man has been holding one piece of popcorn since the bridge.", "");
  // The waterproof joke belongs to the friend who did the makeup and the sleeve joke to the one
  // who made the outfit, as set in intro_prim_0013_sundance_2. The two speakers can't be swapped.
  co_await dlgA(co, Q2, "Don't you dare cry. I didn't use the waterproof. Oh, no, I didn't use it on me, either.", ANIMATION_SAD);
  co_await dlgA(co, Q3, "Take my sleeve. The left one, it's cheaper.", ANIMATION_SAD);
  // Plays the bad reading before the good one. First there is silence, then people get up and the
  // player takes it for a walkout, then Ethan notices that no one has taken a coat, and only then
  // comes the applause. Moving the applause earlier would empty the lines between.
  co_await evt(co, "The screen goes black. Nobody makes a sound.", "");
  co_await dlgA(co, U, "Ethan, they're getting up. They're leaving. They aren't even waiting for the credits.", ANIMATION_SAD);
  co_await dlgA(co, E, "People who are leaving take their coats, {YOU}.", ANIMATION_HAPPY);
  co_await evt(co, "The applause comes down like a roof full of snow. All twelve hundred are on their feet, and they stay there.", "");
  co_await dlgA(co, U, "Oh. Oh, it's for ~us~.", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "In the lobby, a heavy cashmere arm settles around your shoulders.", "");
  co_await dlgA(co, "ANDERS", "Seven minutes, standing. Three studio heads have already followed me into the washroom.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "They want to distribute it? In real theaters?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Wonderful. When do we sit down with them? I'm free from now until I die.");
  // Page sixty is planted while everyone is still happy. outro_prim_0013_sundance_4 wants a second
  // agent along to read it, and outro_prim_0013_sundance_5 explains what it says about earnings,
  // so the page number has to stay the same in all three.
  co_await dlg(co, "ANDERS", "~I~ sit down with them. My investment entitles me to the financial decisions. Page sixty.");
  co_await dlgA(co, E, "Sixty. Right. That's one of the pages with the really small numbers.", ANIMATION_SAD);
  // Gives the party its purpose. Anders wants a photograph with Zoe, and the flash in
  // outro_prim_0013_sundance_3 supplies it. His advice to bring an action hero is why Crash comes
  // along.
  co_await dlgA(co, "ANDERS", "Leave the tedious part to me. You have a party to attend. I want you photographed with Zoe Tarrick.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "From ~Maximum Recoil~? She threw a man through a helicopter! In a ~tank top~!", ANIMATION_SURPRISED);
  co_await dlg(co, "ANDERS", "One picture beside her will add a million to the price.");
  co_await dlg(co, U, "What do I even say to her?");
  co_await dlg(co, "ANDERS", "Little. She prefers the company of action heroes. Bring one, as you might bring wine.");
  co_await dlg(co, U, "And you'll tell us how the meetings go?");
  // The promise holds to the letter. The one-dollar check in intro_prim_0013_sundance_5 is exactly
  // what the contract yields, so he can say there that he pays what he owes.
  co_await dlgA(co, "ANDERS", "You will receive precisely what your contract says. I chose every word of it myself.", ANIMATION_HAPPY);
}

// The property is written ahead of the first awaited line, so it is set even if the scene never
// reaches its end, and it doesn't depend on the menu further down. Its value is the string "1",
// not a number, and playing the scene again writes the same value. What follows introduces the
// couple whose engagement drives the rest of the chapter.
Task outro_prim_0013_sundance_3(Context& co) {
  // The dates ask this to learn how things stand between the two.
  setGameProperty("FAME_TRACKER", "ZOE_DATING_CHANCE", "1");

  co_await evt(co, "The party fills a log cabin with nineteen bedrooms. Your badge gets you in by way of the ski room.", "");
  co_await dlgA(co, "LISA", "Why is everybody dressed like they chop things? That man's a ~lawyer~.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Keep an eye out for Zoe Tarrick. Crash, why are you behind me?");
  co_await dlgA(co, CR, "She's HERE? Buddy, she's my hero! I broke this arm watching her break that arm!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Perfect, you can make the introductions. She's coming over.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "I'm not ready! Tell her I was awesome!", ANIMATION_SURPRISED);
  // Puts Crash out in the snow for the rest of the party. That is why he takes no part in the talk
  // with Zoe and Chance, and why he has to be thawed with a hair dryer after the quest break.
  co_await evt(co, "Crash dives out the window. A woman in a black T-shirt stops beside you and studies the hole in the snowbank.", "");
  co_await dlg(co, "ZOE", "Good tuck. You're {YOU}. Saw your movie. Real fire, real falls. Didn't check the exits once.");
  co_await dlgA(co, U, "Thank you! Do you have a film here?", ANIMATION_HAPPY);
  co_await dlg(co, "ZOE", "Small one. Personal. Woman goes home to bury her father.");
  co_await dlgA(co, "LISA", "Oh, that's so sad.", ANIMATION_SAD);
  co_await dlg(co, "ZOE", "He doesn't go quietly.");
  co_await evt(co, "A cheer starts at the door and travels toward you. In the middle of it, a foot above everyone else, is a grin.", "");
  co_await dlgA(co, "CHANCE", "TIMBERLIGHT! How we feeling? There's my baby! Everybody, make some noise for my baby!", ANIMATION_CHEER);
  co_await dlgA(co, "ZOE", "Boyfriend. No volume knob. Great reach.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Chance Dellaway! The Headliners' star rookie! I've bought four things because you were holding them.", ANIMATION_SURPRISED);
  // Chance asks for a film role here, and outro_prim_0013_sundance_6 opens its talk with him on
  // that request. By then he has a wedding to offer instead.
  co_await dlgA(co, "CHANCE", "Love you too, man! {YOU}, put me in a movie. I can act. You ever see me get fouled?", ANIMATION_HAPPY);
  co_await dlg(co, U, "I thought you'd been shot.");
  co_await dlgA(co, "CHANCE", "Never touched me! Call my agent!", ANIMATION_CHEER);
  co_await dlg(co, "ZOE", "Mine too, {YOU}. Have Cufflinks here do the dialing. She bites.");
  co_await evt(co, "A flash goes off and catches the three of you together. Chance follows it into the crowd, and Zoe follows Chance.", "");
  co_await dlgA(co, E, "Two superstars just asked ~us~ to call. This is the dream, people. We are standing in it.", ANIMATION_CHEER);
  co_await evt(co, "Holly emerges from behind a stuffed moose, where she has been enjoying the party.", "");
  co_await dlg(co, H, "'A' dream. Indefinite article. ~The~ dream is making something beautiful.");
  co_await dlg(co, E, "Can't it be beautiful on the side of a bus?");
  co_await dlg(co, H, "Fame is just strangers being wrong about you in bulk. The film is what lasts.");
  co_await dlg(co, H, "You're quiet, {YOU}. Why do you do this? I'm holding a fondue fork, but answer freely.");

  // Index 0 is art, 1 is money, and the else is the party. Holly approves of the first, is won
  // round after the second, and simply accepts a drink after the third. No branch changes what
  // happens next, since all of them lead to the same quest break.
  const int motive = co_await showTextMenu(co, "Why do you make movies?", "For the art.|For the money.|For parties like this one!");
  if (motive == 0) {
    co_await dlgA(co, H, "Three words, and I wouldn't cut one. Come behind the moose. There's room for two of us.", ANIMATION_HAPPY);
  } else if (motive == 1) {
    co_await dlgA(co, H, "And I had such hopes for your character arc.", ANIMATION_SAD);
    // Turns the greedy answer into concern for the crew, who have been paying their own way. The
    // balcony lines in outro_prim_0013_sundance_5 about people working for free carry the same
    // worry, but they are written to stand without this branch, as many runs will skip it.
    co_await dlg(co, U, "Dean bought his own fuses, Holly. Addison's been living on crackers from the set.");
    co_await dlg(co, U, "I want everybody paid. It's hard to be beautiful on crackers.");
    co_await dlg(co, H, "My boat does have a leak I've been calling a motif. Fine. Point taken.");
  } else {
    co_await dlgA(co, U, "There's a fountain of hot cheese over there, and I got to it by making a movie. Drinks all around!", ANIMATION_CHEER);
    co_await dlg(co, H, "I've waded in deeper answers. Make mine a double.");
    // The hand at the window recalls Crash's dive into the snowbank. It shows up in this branch
    // alone, so the thawing lines below explain his state without mentioning it.
    co_await evt(co, "Glasses go around, with cider for Lisa. A mittened hand reaches in through the window and takes one.", "");
    co_await dlgA(co, U, "To ~Clash at Sunset~, and everyone who got singed making it!", ANIMATION_CHEER);
    co_await dlgA(co, E, "May it run forever, at full ticket price!", ANIMATION_CHEER);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "Back at the hotel, you and Addison thaw Crash with a hair dryer.", "");
  co_await dlgA(co, A, "She said 'good tuck,' sweetie. Yes, really. Oh, look, he's trying to smile!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Stop defrosting and read this. We're invited to the closing banquet. By the front door!", ANIMATION_CHEER);
  co_await dlgA(co, U, "That's where they give out the awards. Does this mean we're getting one?", ANIMATION_SURPRISED);
  // The plus-one is the reason a companion walks in beside the player in
  // intro_prim_0013_sundance_4.
  co_await dlg(co, E, "It means we're getting chicken. But you have a plus-one, and they don't give those to just any Other.");
  co_await dlgA(co, U, "Then I'd better pick someone who can look happy for the winner.", ANIMATION_HAPPY);
}

// Holds the award back for as long as it can. The envelope comes on stage, is tucked away for a
// proposal, and is opened only after the ring, so the result is still unknown when the scene ends.
Task intro_prim_0013_sundance_4(Context& co) {
  // The same token stood for the makeup friend in intro_prim_0013_sundance_2, is the banquet guest
  // here, and names the second agent in intro_prim_0013_sundance_5. Don't write lines that treat
  // it as one person across quests.
  co_await evt(co, "On closing night, you and {QUEST_CHAR_2_NAME} walk into a ballroom lit by a thousand lanterns.", "");
  co_await dlgA(co, Q2, "I've been practicing my gracious loser face all day. Want to see?", ANIMATION_HAPPY);
  co_await dlg(co, U, "Save it. I may need to borrow it.");
  co_await evt(co, "Your table is next to the kitchen. On every chair sits a gift bag too heavy to lift by the handles.", "");
  co_await dlg(co, "DEAN", "Mine has a watch, and a smaller bag with another watch. Hm. I've never been ~given~ something that ticks.");
  co_await dlgA(co, E, "Nobody open anything. Sealed, this is three months' rent.", ANIMATION_HAPPY);
  // Two details here are used later. The pine smoke is Ethan's excuse for tearing up in
  // outro_prim_0013_sundance_4, and the elk dates the engagement when Zoe objects to the wedding
  // plans in outro_prim_0013_sundance_6.
  co_await evt(co, "Dinner is elk, under gold leaf, under a glass dome full of pine smoke.", "");
  co_await dlgA(co, A, "My food's better dressed than I am, and I can't eat it anyway, because my stomach's up here.", ANIMATION_SAD);
  co_await evt(co, "The awards begin. Holly's bread movie wins five of them. Then two familiar figures take the stage.", "");
  co_await dlgA(co, "CHANCE", "Left side, let me hear you! Right side! Documentary people, I KNOW you got more than that!", ANIMATION_CHEER);
  co_await dlg(co, "ZOE", "Audience Award for a New Voice. You voted. Somebody won.");
  co_await dlg(co, E, "This is our best shot, {YOU}. Juries like suffering. Audiences like Crash on fire.");
  co_await evt(co, "Zoe holds out her hand for the envelope. Chance tucks it under his arm.", "");
  co_await dlgA(co, "CHANCE", "Hold up. Time out. Are all the cameras on? That one too? Okay.", ANIMATION_HAPPY);
  co_await dlgA(co, "ZOE", "Chance. That's not on the card.", ANIMATION_SURPRISED);
  co_await evt(co, "He goes down on one knee, which brings them eye to eye.", "");
  co_await dlgA(co, "CHANCE", "Zoe Tarrick, twenty thousand people scream my name every night, and I'm always listening for the one who won't.", ANIMATION_LOVE);
  co_await dlgA(co, "CHANCE", "I want to sign for life. No trade clause. Will you marry me?", ANIMATION_LOVE);
  co_await evt(co, "The diamond throws spots on the far wall. Zoe looks at the cameras, then for a good while at him.", "");
  co_await dlgA(co, "ZOE", "Could cut through a windshield with that. Yes. Get up, you big idiot. Yes.", ANIMATION_HAPPY);
  co_await evt(co, "The ballroom erupts. She dips him.", "");
  co_await dlgA(co, A, "Oh, it's so romantic, I can't stand it, and he ~still has the envelope~!", ANIMATION_LOVE);
  co_await dlgA(co, U, "I'm very happy for them. I've bent this spoon.", ANIMATION_SAD);
  co_await dlg(co, Q2, "That was my spoon. Here, start on the fork.");
  co_await dlg(co, "ZOE", "Chance. The award. Somebody out there's not breathing.");
  co_await evt(co, "He fishes out the envelope, slightly crushed, and rips it open.", "");
  // The sentence stops in the middle on purpose. The first line of outro_prim_0013_sundance_4
  // finishes it with the school, the film and the name, so the two scenes read as one announcement
  // and neither half should be edited alone.
  co_await dlgA(co, "CHANCE", "Right! Timberlight, on your feet! Your New Voice of the year iiiis...", ANIMATION_CHEER);
}

// Gives the player a triumph, then lets the money spoil it. The speech comes before the quest
// break; after it, Bianca's own award leads her to blurt out the sale price, and the hunt for
// Anders starts from that slip.
Task outro_prim_0013_sundance_4(Context& co) {
  co_await dlgA(co, "CHANCE", "...from Velmora U, with ~Clash at Sunset~... {YOU}!", ANIMATION_CHEER);
  co_await evt(co, "A spotlight searches the good tables, gives up, and finds you by the kitchen.", "");
  co_await dlgA(co, Q2, "Stop clapping politely! That's you! ~You're~ {YOU}!", ANIMATION_CHEER);
  co_await dlgA(co, U, "I don't have a speech. I only prepared a face!", ANIMATION_SURPRISED);
  co_await evt(co, "A guard at the foot of the stage frowns at your badge. Zoe moves him.", "");
  co_await evt(co, "Chance hands you a brass lantern with your name engraved on the base, and tips the microphone down two feet.", "");
  co_await dlgA(co, U, "Wow. So this is the new voice. Sorry it's so shaky.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I didn't write anything down, but I know exactly who got me here. I'd like to thank...");

  // The prompt repeats the end of the previous line, and each branch opens with dots to finish the
  // same sentence. Index 0 thanks the agent, 1 the cast and crew, and the else the player. Each
  // branch closes with a verdict from Chance, which hands the stage back to him whichever way the
  // speech went.
  const int thanks = co_await showTextMenu(co, "I'd like to thank...", "...my agent.|...my cast and crew.|...me!");
  if (thanks == 0) {
    co_await dlgA(co, U, "...Ethan Dresner, who signed me when I had one shoe.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "He's told a lot of people I was going to be somebody. Ethan, I'm sorry to make an honest man of you.", ANIMATION_HAPPY);
    co_await evt(co, "The spotlight swings to Ethan, who for one full second has nothing to say.", "");
    co_await dlgA(co, E, "You don't thank the agent ~first~. It's the pine smoke. Somebody get this dome away from me.", ANIMATION_HAPPY);
    // The cost of thanking the agent first: the band cuts the speech short before Addison is
    // named. The hurt stays inside this branch, and the balcony scene with her in the next quest
    // makes no reference to it.
    co_await dlgA(co, A, "That's so sweet. And I'm next, right? Since I met you first? And got hit by a tree?", ANIMATION_SAD);
    co_await evt(co, "The band starts playing you off. Addison slowly lowers the hand she had ready to wave.", "");
    co_await dlgA(co, U, "Wait, there's more people!", ANIMATION_SURPRISED);
    co_await dlgA(co, "CHANCE", "Thanked the agent! That's a head for business, folks. Always feed the guy who gets you the ball!", ANIMATION_CHEER);
  } else if (thanks == 1) {
    co_await dlgA(co, U, "...the table by the kitchen. They burned, fell and froze for this movie. I mostly held the coats. Stand up, you guys.", ANIMATION_HAPPY);
    co_await evt(co, "Your cast and crew rise into the light, and the whole ballroom turns its chairs around to applaud.", "");
    co_await dlgA(co, A, "We love you, {YOU}! Stand up straight, it's a beautiful moment!", ANIMATION_CHEER);
    co_await dlgA(co, "LISA", "I'm in a GROUP! I'm being thanked in a GROUP!", ANIMATION_CHEER);
    co_await dlgA(co, "CHANCE", "Wide open, and passes to the team. That's classy. I've heard about people doing that.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "...me. Whenever things looked hopeless, I turned around, and there I was.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I truly could not have done it without myself.", ANIMATION_CHEER);
    co_await evt(co, "The ballroom waits for the rest of the list. Somewhere, a fork is set down.", "");
    co_await dlgA(co, A, "Um, hello? I sewed ninety mutants into their pants!", ANIMATION_ANGRY);
    co_await dlgA(co, "LISA", "Even my ~mother~ pretends I helped!", ANIMATION_ANGRY);
    co_await dlg(co, E, "Let it go. Monsters get better offers.");
    co_await evt(co, "You blow a kiss to your own reflection in the lantern.", "");
    co_await dlgA(co, "CHANCE", "Whoa. That's ~legal~? I've been thanking my coach like a chump!", ANIMATION_SURPRISED);
    co_await dlgA(co, "CHANCE", "Give it up for the biggest head in the building! And I'm ~in~ the building!", ANIMATION_CHEER);
  }

  co_await showQuestComplete(co);

  // The three speeches rejoin here. Moving straight to another award means that nothing further
  // down has to know whom the player thanked.
  co_await evt(co, "You're barely back in your seat when the supermodel Victoria strolls to the podium, and the room forgets about you.", "");
  co_await dlg(co, "VICTORIA", "The Jury Award for Breakthrough Talent. I have a helicopter in four minutes, so let's not savor it.");
  co_await dlg(co, "VICTORIA", "'For an android so empty, we could not believe there was a person in there.' Bianca Stone.");
  co_await dlgA(co, "LANCE", "Babe! They noticed!", ANIMATION_CHEER);
  co_await dlgA(co, "JENNI", "Posting the one we took this morning of you being shocked! #Speechless #SpeechToFollow", ANIMATION_CHEER);
  co_await evt(co, "Bianca reaches the stage in five seconds and searches the room for one face. It's looking at its phone.", "");
  co_await dlgA(co, B, "This is for Daddy, who always believed I could be worth it. Daddy? Over here. I won.", ANIMATION_HAPPY);
  // The first mention of the price. The player and Ethan learn it from Bianca in public and not
  // from Anders, which is what makes them suspicious. The player quotes the same sum back at
  // Anders in outro_prim_0013_sundance_5, and it comes up again on the balcony, so the figure must
  // match.
  co_await dlgA(co, B, "He's just busy, everyone. Because he sold our movie today! For fourteen million dollars!", ANIMATION_CHEER);
  co_await dlgA(co, U, "For ~how~ much?", ANIMATION_SURPRISED);
  co_await dlgA(co, "CHANCE", "Fourteen mil! Hey, that's almost what I get for wearing one brand of socks!", ANIMATION_CHEER);
  co_await evt(co, "That gets Anders to look up. He dabs his lips and slips out through a side door.", "");
  co_await dlgA(co, E, "Fourteen million, and we found out from the ~podium~. I'd like to know what our share is.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Maybe he wanted it to be a surprise.");
  // Ethan's pantry remark refers to the side door Anders has just used, and his wish for a second
  // agent explains why three people go to the lounge in intro_prim_0013_sundance_5.
  co_await dlg(co, E, "People with good surprises don't leave through the pantry. We're going after him, and I want a second agent along.");
  co_await dlg(co, U, "You need backup? You?");
  co_await dlgA(co, E, "One to talk, and one to read page sixty.", ANIMATION_ANGRY);
}

// Brings the two sides together and ends on the check. The argument over why it is so small is
// left to outro_prim_0013_sundance_5, which is why this scene stops with Anders offering a lesson.
Task intro_prim_0013_sundance_5(Context& co) {
  co_await evt(co, "You, Ethan and {QUEST_CHAR_2_NAME} track Anders to a private lounge with a white carpet. He's holding red wine up to the fire.", "");
  // The price of the glass and the white carpet in the event above prepare the spill in
  // outro_prim_0013_sundance_5, where eight thousand dollars lands on that carpet. Both have to be
  // seen before the menu there offers to knock the wine away.
  co_await dlgA(co, "ANDERS", "Ah, the New Voice. Don't breathe on this. It's eight thousand dollars a glass, and the vineyard has since been paved.", ANIMATION_HAPPY);
  co_await dlg(co, U, "We hear you sold our movie.");
  co_await dlgA(co, "ANDERS", "A festival record. I had two studio heads in tears, and I sold it to the one who cried less.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Congratulations to us all. We've come about our end.");
  co_await dlg(co, Q2, "And we'd like it tonight. We'll take a check, if the zeros fit.");
  co_await dlgA(co, "ANDERS", "But of course. I always pay what I owe, {YOU}, to the penny.", ANIMATION_HAPPY);
  co_await evt(co, "He uncaps a gold pen, writes for a worryingly short time, and slides the check across the table.", "");
  // This is the only line in the two chapters that passes dlgA a reward after the animation. The
  // amount of 1 matches the one dollar in the text, so a change to either must be made to both,
  // and outro_prim_0013_sundance_6 counts the same dollar toward the next film.
  co_await dlgA(co, U, "One dollar? ONE DOLLAR?", ANIMATION_SURPRISED, REWARD_COINS, 1);
  co_await dlg(co, "ANDERS", "I rounded up. Do sit down. It's time somebody explained the picture business to you.");
}

// Has two menus with a shared stretch after each. The first ends the meeting with Anders, the
// second follows a chance meeting with Hunt, and the balcony at the end is common to all four
// combinations. The two results have different names because both are locals of the same function
// body.
Task outro_prim_0013_sundance_5(Context& co) {
  co_await dlgA(co, U, "Our contract says we get half the earnings!", ANIMATION_ANGRY);
  // This is how the check comes to one dollar. The contract gives the cast half the earnings, and
  // earnings are what remains after costs. Anders sets his fees and the party against the fourteen
  // million until nothing is left, half of nothing is nothing, and he has already said that he
  // rounded up.
  co_await dlg(co, "ANDERS", "So it does. And page sixty says what 'earnings' are: whatever remains after my costs.");
  co_await dlgA(co, E, "What costs? We made it for less than your coat!", ANIMATION_ANGRY);
  co_await dlg(co, "ANDERS", "There's my financing fee. My consulting fee, for advising myself to charge it. And the wrap party.");
  co_await dlgA(co, Q2, "It's all here. They're billed for the plastic on the furniture.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "So what's left?");
  co_await dlgA(co, "ANDERS", "Nothing, tragically. You are, however, entitled to your documented expenses.", ANIMATION_HAPPY);
  co_await dlg(co, "ANDERS", "You submitted one receipt. I believe it was for a clothespin.");
  co_await dlgA(co, U, "People worked for weeks on a promise. ~My~ promise.", ANIMATION_SAD);
  co_await dlg(co, "ANDERS", "Then you've learned not to make them. And at no charge.");
  co_await dlgA(co, E, "You knew we were broke. You waited until we were drowning, and you threw us a pen.", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "Even the sharks in this town leave ~students~ alone. You went out looking for some.", ANIMATION_ANGRY);
  co_await dlg(co, "ANDERS", "Whom else would I do it to? Everyone older has lawyers.");
  co_await dlgA(co, E, "We'll fight it.", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "Do. You have a dollar.", ANIMATION_HAPPY);
  co_await dlg(co, "ANDERS", "Now run along. This lounge is for gold badges.");

  // Index 0 is the oath of revenge and the else is the spilled wine. Neither wins anything back.
  // In both, Anders ends with a threat or a warning, which leads into the letter he announces
  // next.
  const int reaction = co_await showTextMenu(co, "Anders raises his glass to you.", "Swear revenge.|Knock the wine out of his hand.");
  if (reaction == 0) {
    co_await dlgA(co, U, "Enjoy it, Anders. One day you're going to want something very badly, and I'll be standing in the way.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "And when I'm done, I'll send you the change from this dollar.", ANIMATION_ANGRY);
    co_await dlgA(co, "ANDERS", "A word of advice. Before you threaten a powerful man, check whether he's holding anything of yours.", ANIMATION_ANGRY);
  } else {
    co_await evt(co, "It's only a flick of the wrist. The glass turns over twice and lays eight thousand dollars across the white carpet.", "");
    co_await dlgA(co, "ANDERS", "My... That was... There were three bottles left on ~Earth~! I had only ~smelled~ it!", ANIMATION_SURPRISED);
    co_await dlgA(co, "ANDERS", "That is the second drink you've cost my family. This one will have consequences.", ANIMATION_ANGRY);
  }

  // Follows both branches, so the threat of expulsion is not a punishment for the wine alone. It
  // turns the endorsement hoped for in outro_prim_0013_sundance_1 into its opposite.
  co_await dlgA(co, "ANDERS", "You were counting on me at your little hearing, I think. I shall be writing to the board instead, to recommend expulsion.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I just made you fourteen million dollars!", ANIMATION_SURPRISED);
  co_await dlg(co, "ANDERS", "Yes. So I can't see what I'd need you for.");
  co_await dlgA(co, E, "We're leaving. Come on, {YOU}. Put down the lantern. No, bring it, just hold it lower.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "You storm ahead of the others, take a corner too fast and get a faceful of scarf.", "");
  co_await dlg(co, "THOMAS", "{YOU}. I gather that the public has given you a lamp. Convention obliges me to congratulate you.");
  co_await dlgA(co, U, "Thanks. It's been a big night.", ANIMATION_SAD);

  // Index 0 asks Hunt for help and hears how he lost the money from his own first film. The else
  // snaps at him and is reminded of what the university still expects. Only the first branch
  // offers comfort, so the balcony scene below can't assume that the player has heard his story.
  const int approach = co_await showTextMenu(co, "Hunt takes a closer look at you.", "Professor, I need your advice.|Not now. Stay out of my way.");
  if (approach == 0) {
    co_await dlgA(co, U, "You were right about Anders. He kept all of it, and it's legal. What do I do?", ANIMATION_SAD);
    co_await dlg(co, "THOMAS", "Nothing. You have lost. I recommend accepting it promptly, before it acquires legal fees.");
    co_await dlgA(co, U, "That's your advice? Lose?", ANIMATION_SURPRISED);
    co_await dlg(co, "THOMAS", "My first film made thirty million dollars. I received a fruit basket. I was billed for the pears.");
    co_await dlg(co, U, "What did you do?");
    co_await dlg(co, "THOMAS", "I ate them, and I began the second film. Everyone loses, {YOU}. Careers are made the morning after.");
  } else {
    co_await dlgA(co, "THOMAS", "Ah. You have been to see Anders. I did tell you, and in quite short words.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Go ahead and enjoy it. It's the only thing I've made that you ever will.", ANIMATION_ANGRY);
    co_await dlgA(co, "THOMAS", "You flatter yourself. I take no pleasure in a predictable ending.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Then stop following me up mountains to watch it!", ANIMATION_ANGRY);
    // The sum follows from the terms in outro_prim_0013_sundance_1. Three projects less the two
    // finished leaves one, while the endorsements still stand at three because none has been
    // handed over yet.
    co_await dlgA(co, "THOMAS", "You still owe the university one project and three endorsements. It does not accept tantrums in trade.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "You'll get them. I hope they ruin your whole day.", ANIMATION_ANGRY);
  }

  // Both meetings with Hunt rejoin here. The lantern on the rail is the award from
  // outro_prim_0013_sundance_4, and Addison later holds it up as something Anders can't deduct.
  co_await evt(co, "You end up on the balcony, with the lantern on the rail. Addison comes out carrying three cocoas, with Ethan behind her.", "");
  co_await dlgA(co, A, "Ethan told me. I'd have known anyway. He's loosened his tie.", ANIMATION_SAD);
  co_await dlgA(co, U, "I have to go in there and tell everyone they worked for free.", ANIMATION_SAD);
  co_await dlgA(co, E, "I'll tell them. It was my job to catch it. I read that page twice, {YOU}.", ANIMATION_SAD);
  co_await dlgA(co, E, "I didn't understand it, and I was too embarrassed to ask. You should get a real agent.", ANIMATION_SAD);
  co_await dlgA(co, U, "He wrote it so you wouldn't understand it. There's one person to blame, and he's indoors.", ANIMATION_ANGRY);
  // Ten percent of the one-dollar check, at the rate Ethan names in outro_prim_0012_woods_4. If
  // either the reward or the rate changes, this figure changes with it.
  co_await dlg(co, U, "And I have a real agent. I owe him ten cents.");
  co_await dlgA(co, E, "I'll waive it. Don't ever tell anyone I did that.", ANIMATION_SAD);
  co_await dlg(co, A, "Can I say something? Twelve hundred people stood up for us. In ~those~ boots.");
  co_await dlg(co, U, "And somebody did think we were worth fourteen million dollars.");
  co_await dlgA(co, A, "And you won a lantern! Anders can't deduct any of that. I'm calling it a win, and I'm holding the cocoa.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Fine. It's a win. It's the worst one I've ever had.", ANIMATION_HAPPY);
  // Gives the player a reason to go back inside. The title still counts for about an hour, which
  // is the opening that outro_prim_0013_sundance_6 uses to approach Chance and Zoe.
  co_await dlg(co, E, "You know, that ballroom's still full of rich people, and for about one more hour, you're the New Voice.");
  co_await dlgA(co, A, "Oh, look, the tie's going back up.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Our next job is in that party, {YOU}. Go find it. One that pays in ~plural~ dollars.", ANIMATION_CHEER);
}

// Turns the loss into a plan, then supplies the job to pay for it. The vow to fund the next film
// themselves comes before the quest break, so Chance's offer after it arrives as an answer to a
// need already stated.
Task outro_prim_0013_sundance_6(Context& co) {
  co_await dlg(co, U, "Here's how it goes from now on. We work, we save, and we pay for the next movie ourselves.");
  co_await dlgA(co, E, "A whole feature? You'd need a million, minimum.", ANIMATION_SURPRISED);
  // Sets the check against the million Ethan has just named, so the fund stands at 1 of 1,000,000.
  // The joke needs the reward in intro_prim_0013_sundance_5 to stay at one.
  co_await dlg(co, U, "Then put this check in the bank. That's one.");
  co_await dlgA(co, E, "I've always liked a running start.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And I never sign anything of Anders Stone's again. Not if it's his get-well card.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  // The last use of the badge from outro_prim_0013_sundance_1. Hanging it on the rope shows the
  // player done with waiting to be let in, so the badge should still be worn up to this point.
  co_await evt(co, "Chance and Zoe are behind a velvet rope marked GOLD ONLY. You hang your beige badge on it and step over.", "");
  co_await dlgA(co, U, "Congratulations, you two! Chance, about that movie you wanted to be in. I'm suddenly very available.", ANIMATION_HAPPY);
  co_await dlgA(co, "CHANCE", "New Voice! Aw, I can't do movies now. I got a wedding in a week!", ANIMATION_HAPPY);
  co_await dlgA(co, "ZOE", "A week.", ANIMATION_SURPRISED);
  co_await dlgA(co, "CHANCE", "That's when the network had a slot! Two hours, prime time, live from center court!", ANIMATION_CHEER);
  // Zoe learns the date and the broadcast along with the player. Her short answers here and the
  // cracked glass after them show a doubt that Chance misses, so she shouldn't sound pleased until
  // it has been discussed.
  co_await dlgA(co, "ZOE", "What network. We've been engaged since the elk.", ANIMATION_SURPRISED);
  co_await dlgA(co, "CHANCE", "I called them during the hug! Baby, it's going to have a ~halftime show~.", ANIMATION_HAPPY);
  co_await evt(co, "There's a small crack from the stem of Zoe's glass.", "");
  co_await dlg(co, "ZOE", "We'll discuss it.");
  co_await dlgA(co, "CHANCE", "See that? She can't stop talking about it!", ANIMATION_LOVE);
  co_await dlg(co, "CHANCE", "Only thing is, I need somebody to put it all together. Somebody hot right now. Can you help me out?");
  co_await dlg(co, U, "I've never done television. Or a wedding.");
  co_await dlg(co, "ZOE", "You got a performance out of Bianca Stone. You can handle a cake.");
  // The player never gets to say yes. The line breaks off because Chance announces the job to the
  // whole room, so the sentence must stay unfinished.
  co_await dlg(co, U, "Well, I could certainly think it over--");
  co_await evt(co, "Chance seizes your wrist and raises it over his head. Your heels leave the floor.", "");
  co_await dlgA(co, "CHANCE", "TIMBERLIGHT! Say hello to the boss of my wedding special... {YOU}!", ANIMATION_CHEER);

  // Uses the same three-way split as the screening in outro_prim_0012_woods_7: movie star,
  // fashionista, and everyone else as director. Just one line differs, and the offer of pay after
  // it is shared. Keep the two chains alike when a character type is added, or the player could be
  // treated as a different profession from one chapter to the next.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlgA(co, "CHANCE", "And with that face, you could officiate! You ever play a judge? A ship captain? Close enough!", ANIMATION_HAPPY);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlgA(co, "CHANCE", "With you on the clothes, we'll make fashion week look like laundry day!", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "CHANCE", "With you directing, it's going to be perfect! I want the kiss from every angle, with replay!", ANIMATION_HAPPY);
  }

  co_await dlgA(co, "CHANCE", "And I pay big. Think of a number. Nah, I can see it on your face. Think of a better one.", ANIMATION_HAPPY);
  co_await evt(co, "Could a real payday be just one wedding away?", "");
  co_await evt(co, "Keep playing to plan Zoe and Chance's big, big, big day!", "");
}

}  // namespace

// Registers this chapter's nine scenes. Quests 2, 4 and 5 have an intro and an outro, while 1, 3
// and 6 have an outro alone, so the list has gaps by design of the story above. A scene written in
// this source file but left off the list would go unused, since its internal linkage hides it from
// the others.
void load() {
  registerScenes({
      QAN_SCENE(outro_prim_0013_sundance_1),
      QAN_SCENE(intro_prim_0013_sundance_2),
      QAN_SCENE(outro_prim_0013_sundance_2),
      QAN_SCENE(outro_prim_0013_sundance_3),
      QAN_SCENE(intro_prim_0013_sundance_4),
      QAN_SCENE(outro_prim_0013_sundance_4),
      QAN_SCENE(intro_prim_0013_sundance_5),
      QAN_SCENE(outro_prim_0013_sundance_5),
      QAN_SCENE(outro_prim_0013_sundance_6),
  });
  // Kept as the last step, as in the previous chapter, so the scene list has been passed on before
  // it runs.
  runOpt();
}

}  // namespace scenes::prim_0013_sundance
