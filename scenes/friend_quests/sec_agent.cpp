// The agent's line. The partner, who cannot name a number without lowering it, has a week to sign a client and
// out-bluff ETHAN.

#include "scenes/common.h"

namespace scenes::sec_agent {
namespace {

using namespace qan;

Task intro_sec_agent_1(Context& co) {
  co_await dlg(co, PARTNER, "Keep walking. How's my handshake now? Does it say 'I own a boat'?");
  co_await dlgA(co, U, "It says you've had my hand since the dorms. We went through a revolving door like this.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "Sorry! It has to be perfect. I hear Hunt's teaching business all week. I'm ninety percent sure. Seventy.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Good! I'd love to learn what I keep signing. And you're an agent, {CONNECTED_CHARACTER_NAME}. This is your week.", ANIMATION_HAPPY);
  // Five, three, one: the partner bids against themselves with nobody answering in between. The
  // practice deal in outro_sec_agent_2 falls the same way, so keep the sequence strictly downward
  // when editing.
  co_await dlgA(co, PARTNER, "Agents have clients, {YOU}. I have a handshake. Give me five more minutes with it. Three. One!", ANIMATION_SAD);
  co_await dlg(co, U, "I would have said yes to five.");
}

// States the stakes the later scenes lean on: a signed client and a negotiated deal by the end of
// the week, or the partner loses their place at the university. The walkout in intro_sec_agent_8
// makes sense only because of this rule.
Task outro_sec_agent_1(Context& co) {
  co_await evt(co, "You take your seats. Professor Hunt has drawn something on the board with too many legs.", "");
  co_await dlg(co, PARTNER, "Ooh, is that an org chart?");
  co_await dlg(co, "THOMAS", "It is a tick. It finds a living thing, attaches itself and swells. Who can name its nearest relative?");
  co_await dlgA(co, PARTNER, "I have a feeling I shouldn't.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "The agent. A parasite, though in fairness to the tick, it does not call afterward to suggest lunch.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Then why spend a week on them?");
  co_await dlg(co, "THOMAS", "Because left alone, an artist will work for a sandwich. Someone must connect the talent to the money.");
  co_await dlg(co, "THOMAS", "Each creative student will shadow a junior agent. {YOU}, take {CONNECTED_CHARACTER_NAME}, who is still holding your hand.");
  co_await dlg(co, "THOMAS", "By the end of the week, every agent will sign a first client and negotiate that client a deal.");
  co_await dlg(co, U, "And if they don't?");
  co_await dlgA(co, "THOMAS", "They fail my class, and with it their place at this university.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "One week? I need a month! Two weeks! Four days!", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "I shall pretend I did not hear that. It is the only charity you will receive.");

  // Awaited, so the lines below wait until it has returned. Each outro in this file makes this
  // call partway through: the text above it closes the current quest, and the text below leads
  // into the next one or, in outro_sec_agent_8, serves as the epilogue. Lines moved across the
  // call change sides of that split.
  co_await showQuestComplete(co);

  co_await dlg(co, "THOMAS", "Each pair will now report to the film library for a practice negotiation with an experienced student agent.");
  co_await evt(co, "You cross the quad. {CONNECTED_CHARACTER_NAME} holds the library door for you, and then for a tour group.", "");
  co_await dlg(co, U, "Doesn't it bother you? He drew you with eight legs.");
  co_await dlgA(co, PARTNER, "No, I love this job. You find someone wonderful, and then you get to tell people all day.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "It's only the part with numbers. There's this little silence after, and I can't stand to see it suffer.", ANIMATION_SAD);
  co_await dlg(co, U, "Well, it's only practice. How tough can a student be?");
  // The swivelling chair is repeated nearly word for word at the end of outro_sec_agent_6, where
  // the player is meant to recognise it before Ethan speaks. The lowered seats in the next line
  // return in outro_sec_agent_7. Edit these places together.
  co_await evt(co, "In the conference room, a tall chair swivels slowly around.", "");
  co_await dlgA(co, E, "Come in, sit down. I've had your chairs lowered.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "~Ethan?~", ANIMATION_SURPRISED);
}

// Shared dialogue with one career-specific line in the middle, which tells the player what job is
// being negotiated. It also names the film, The Sublet, whose collapse is discovered in
// outro_sec_agent_4.
Task intro_sec_agent_2(Context& co) {
  co_await dlgA(co, E, "Hunt picked me to test the new agents. He said I was the worst one he knew. I'm having it framed.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "You're Ethan Dresner. You got an extra his own trailer.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "He was playing a corpse. He needed somewhere to unwind.");
  co_await dlgA(co, PARTNER, "You sold the same pilot to the same network twice!", ANIMATION_LOVE);
  co_await dlgA(co, E, "They liked it better the second time.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "Could I get three tips before we start? Two? A meaningful look?");
  co_await dlg(co, E, "I don't tip the other side of the table. Today I speak for the producers of ~The Sublet~.");
  co_await dlg(co, PARTNER, "What's it about?");
  co_await dlg(co, E, "Horror, mid-budget, already in production. A girl finds a cheap apartment, and something keeps eating her yogurt.");
  co_await dlgA(co, PARTNER, "I got a chill. And where does my client come in?", ANIMATION_SURPRISED);

  // Exactly one of three lines plays. The final else takes whatever is neither MOVIE_STAR nor
  // DIRECTOR and is written for a costume designer, so any further career would get the nightgown
  // text. The same three-way split recurs in outro_sec_agent_2, outro_sec_agent_4 and
  // intro_sec_agent_5, and all of them have to agree on the job.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlg(co, E, "You're getting {YOU} a supporting role: the neighbor who says it's probably the pipes.");
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlg(co, E, "You're getting {YOU} the director's job. The last one went to check on a noise.");
  } else {
    co_await dlg(co, E, "You're getting {YOU} hired as costume designer. That's one nightgown in twelve stages of ruin.");
  }

  // Back to shared text. "Hire" is worded to suit acting, directing and costume work alike, which
  // is why no branch is needed from here on.
  co_await dlg(co, E, "And I'm going to hire {YOU} for as close to nothing as the law allows.");
  co_await dlgA(co, PARTNER, "But you're {YOU}'s real agent. You're friends!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Dear friends. It's how I know where to press.", ANIMATION_HAPPY);
}

// The fee menu branches and rejoins, then the career picks the rival whose name Ethan uses as a
// threat, and the price collapses to eight thousand whatever was chosen. Later scenes quote
// details from here: the four minutes, the bet on the car, the eight thousand dollars and the
// packed lunch. A change to one of these has to be carried into outro scenes 4 to 7.
Task outro_sec_agent_2(Context& co) {
  co_await evt(co, "Ethan straightens his cuffs. When he looks up, he has never seen you before in his life.", "");
  co_await dlgA(co, E, "I've got four minutes. Who is this person, and why are they in my light?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You had breakfast with me.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "I have breakfast with a lot of people. What's your going rate?");

  // The choices are one string separated by vertical bars, and the result is the zero-based
  // position: 0 is ten thousand, 1 is a hundred thousand, and the else below handles the island.
  // Reordering the string without reordering the branches would pair answers with the wrong
  // replies. The answer stays in this local variable and is not stored, so later scenes cannot
  // react to it.
  const int ask = co_await showTextMenu(co, "Name your fee.", "Ten thousand dollars.|A hundred thousand and a producer credit.|A private island.");
  if (ask == 0) {
    co_await dlg(co, E, "Ten thousand. That's a very reasonable figure.");
    co_await dlgA(co, U, "Thank you.", ANIMATION_HAPPY);
    co_await dlg(co, E, "And much too high.");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} raises a legal pad and pulls you behind it.", "");
    co_await dlgA(co, PARTNER, "Never open with a reasonable number! It only goes down from there. I should know.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I was trying to be easy to work with.", ANIMATION_SAD);
    // The partner replaces the ten thousand with fifty so that this path, too, has a high figure
    // on the table before the silence later in the scene begins to wear it down.
    co_await dlg(co, PARTNER, "My client misspoke. My client has a cold, and meant fifty thousand.");
    co_await dlg(co, E, "I heard ten. It was the happiest moment of my day, and I'm not giving it back.");
    co_await dlgA(co, E, "Take your fifty outside. It's upsetting the furniture.", ANIMATION_ANGRY);
  } else if (ask == 1) {
    co_await dlgA(co, E, "A producer credit! What have you produced? Apart from that sentence?", ANIMATION_HAPPY);
    co_await dlg(co, U, "A reaction.");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} leans over and whispers through a fixed grin.", "");
    // The two extra arguments attach a reward of 5 coins to this line of dialogue. Of the three
    // fee answers, only the bold but arguable one pays.
    co_await dlgA(co, PARTNER, "That was gorgeous! Always open high. Look at all the room we have to fall!", ANIMATION_HAPPY, REWARD_COINS, 5);
    co_await dlg(co, E, "For a hundred thousand I could get a real ghost.");
    co_await dlg(co, U, "Ghosts don't do press.");
    co_await dlg(co, PARTNER, "I'll take it from here, {YOU}. Mr. Dresner, kindly direct your scorn to me.");
  } else {
    co_await dlgA(co, U, "One island. And a yacht, obviously, or how would I get there?", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Ha! Ha ha! That's the famous wit you'd be paying for!", ANIMATION_CHEER);
    co_await dlg(co, E, "The whole movie takes place in a kitchen. I can offer you that kind of island.");
    co_await evt(co, "Under the table, a shoe presses apologetically on yours.", "");
    co_await dlg(co, PARTNER, "{YOU}, could you not talk for the rest of the meeting? Most of it? Any of it would help.");
    co_await dlgA(co, U, "Fine. But I'd already named the yacht.", ANIMATION_SAD);
    // Without a usable number from the player, the partner supplies one. Thirty-five thousand
    // keeps this path just above the thirty offered later, and the profit share prepares for the
    // speech that follows.
    co_await dlg(co, PARTNER, "Thirty-five thousand, plus a share of the profits.");
    co_await dlg(co, E, "Profits! I haven't heard that word since I was a boy.");
  }

  // The three fee paths meet here. The speech names no amount, because fifty, a hundred or
  // thirty-five thousand may have been mentioned last. It does ask for a piece of the profits,
  // which the partner gives away again when settling.
  co_await dlgA(co, PARTNER, "Now, look. {YOU} is the most promising talent at this school, and I'd say so for free.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "You'll pay what my client is worth, and that includes a piece of the profits!", ANIMATION_ANGRY);
  co_await evt(co, "It's a good speech. Ethan taps his pen and thinks about it.", "");

  // Picks the star Ethan claims to be talking to. The name must be the same in four places for a
  // given player: here, in the phone call further down, in outro_sec_agent_4 and in
  // intro_sec_agent_5. Only the movie star case also looks at gender, giving Imogen Sayle or Nico
  // Larkspur; a director gets Ingrid Skarn and the costume case Paloma Quist.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    if (isFemale(U)) {
      co_await dlg(co, E, "I didn't want to bring this up, but we're in talks with Imogen Sayle for the part.");
      co_await dlgA(co, PARTNER, "Imogen Sayle? As a ~neighbor~? She's never had one!", ANIMATION_ANGRY);
      co_await dlg(co, E, "She wants to stretch. I'd bet my car she signs by dinner.");
    } else {
      co_await dlg(co, E, "I hoped to spare you this, but Nico Larkspur is in talks for the part.");
      co_await dlgA(co, PARTNER, "Oh, come on! Nico Larkspur doesn't get out of his coffin for under a million!", ANIMATION_ANGRY);
      co_await dlg(co, E, "He's dying to play someone with a pulse. I'd bet my car he signs.");
    }
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlg(co, E, "You should know we're in talks with Ingrid Skarn to direct.");
    co_await dlgA(co, PARTNER, "The queen of horror? People faint at her ~posters~! She'd never touch this!", ANIMATION_ANGRY);
    co_await dlg(co, E, "She's had a roommate. It's personal. I'd bet my car she signs.");
  } else {
    co_await dlg(co, E, "Cards on the table. We're in talks with Paloma Quist for the costumes.");
    co_await dlgA(co, PARTNER, "Paloma Quist dresses royalty! She's not going to pour corn syrup on a nightgown!", ANIMATION_ANGRY);
    co_await dlg(co, E, "She started in a laundromat. She misses stains. I'd bet my car she signs.");
  }

  co_await dlg(co, E, "So take your time. I'll just sit here.");
  co_await evt(co, "He says nothing. He says it beautifully. A bead of sweat sets off down {CONNECTED_CHARACTER_NAME}'s forehead.", "");
  // Thirty is below whatever was said before, be it fifty, a hundred or thirty-five thousand, so
  // the slide works from each menu answer. From here it runs thirty, twenty-five, twenty, and
  // finally eight, while Ethan answers the first offer with nothing but dots.
  co_await dlgA(co, PARTNER, "We could do thirty.", ANIMATION_SAD);
  co_await dlg(co, E, "...");
  co_await dlgA(co, PARTNER, "Twenty-five. Twenty. Please make a noise.", ANIMATION_SAD);

  // Asks the same questions as the branch above, since the chosen rival is not kept in a variable.
  // Keep the two blocks in step, or Ethan will threaten with one name and telephone another.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    if (isFemale(U)) {
      co_await dlg(co, E, "You know what? I'll call Imogen now and catch her between yachts.");
    } else {
      co_await dlg(co, E, "You know what? I'll call Nico now. He should be getting up soon.");
    }
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlg(co, E, "I'm calling Ingrid. Don't be alarmed, she answers with a scream.");
  } else {
    co_await dlg(co, E, "I'm calling Paloma. If I'm quick, she can start on the hem tonight.");
  }

  // The full surrender: eight thousand, no profits, lunch from home. Ethan has not named a figure
  // of his own at any point, which the player remarks on two lines later and which makes the
  // lesson about silence in outro_sec_agent_5 possible.
  co_await dlgA(co, PARTNER, "Eight! Eight thousand, forget the profits, and {YOU} brings lunch from home!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Done. Lovely to see you both.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "~Eight?~ He never even made an offer!", ANIMATION_SURPRISED);

  co_await showQuestComplete(co);

  co_await evt(co, "{CONNECTED_CHARACTER_NAME} walks out of the library like someone leaving a shipwreck.", "");
  co_await dlgA(co, PARTNER, "I could hear myself doing it. I kept thinking, somebody should stop that person.", ANIMATION_SAD);
  co_await dlg(co, U, "It was imaginary money.");
  co_await dlgA(co, PARTNER, "You trusted me with it. What if I'm not a closer, {YOU}? What if I just hold doors?", ANIMATION_SAD);
  co_await dlg(co, U, "That speech about what I'm worth was the real thing. I nearly hired me.");
  co_await dlg(co, PARTNER, "Well, that part was true. True parts are easy.");
  // Explains why the story turns from negotiating to meeting people: a client has to come first.
  // The speed dating in the next quest is practice for signing one.
  co_await dlg(co, U, "So leave the numbers for later. You can't lose a deal until you have a client.");
  co_await dlg(co, PARTNER, "Right. I have to get a total stranger to trust me with their future, in about three minutes.");
  co_await dlg(co, U, "That takes practice. Where do we find a room full of hopeful strangers?");
  co_await dlgA(co, PARTNER, "Oh. Oh! Get in my car. You have to climb through from my side.", ANIMATION_CHEER);
  co_await evt(co, "Across town, you pull up at a restaurant. It has twenty little tables, twenty candles and a woman holding a bell.", "");
  co_await dlgA(co, U, "That banner says 'Speed Dating.'", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "It's just pitch meetings with breadsticks!", ANIMATION_HAPPY);
  // The second name tag tells the player that they will be taking part as well, which the three
  // menus in inter_sec_agent_3 then carry out.
  co_await dlg(co, U, "I'm only here to shadow you. Why are there two name tags?");
}

// Three dates follow one pattern: narration that holds a clue, a menu, and a reply. Good answers
// are counted and the total is stored at the end for outro_sec_agent_3.
Task inter_sec_agent_3(Context& co) {
  // Called before the first line and before any menu, so the answers have no bearing on this
  // requirement. They change only the dialogue, the coins and the stored score.
  markQuestScriptRequirementFinished();

  // The rule for all three menus: pick what the other person is eager to talk about, not what the
  // player likes. The partner's turn with the cat owner demonstrates it before the player has to
  // choose.
  co_await dlg(co, PARTNER, "Here's the one thing I'm good at. Everybody has the same favorite subject: themselves.");
  co_await dlg(co, U, "So I don't need a clever line?");
  co_await dlgA(co, PARTNER, "Just spot what they're dying to talk about, ask, and listen. Watch.", ANIMATION_HAPPY);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} sits down across from a stern woman with cat hair on her sleeve.", "");
  co_await dlgA(co, PARTNER, "What's his name, and what did he knock over today?", ANIMATION_HAPPY);
  co_await evt(co, "She's still showing photos at the bell. Next, a beekeeper weeps with joy. A tax lawyer reads out his poems.", "");
  co_await dlgA(co, U, "Three in a row! You said about twelve words!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "They were all so interesting! Your turn. Get ten phone numbers. Five. Have a nice time.", ANIMATION_HAPPY);
  co_await evt(co, "DING. You sit down opposite a surfer with wet hair. He keeps glancing out the window at the clouds.", "");
  co_await dlg(co, U, "Hi, I'm {YOU}. You're dripping on the candle.");
  co_await dlg(co, PARTNER, "Psst! Look where he's looking!");

  // Counts dates that went well. Each menu can add one at most, so it ends between 0 and 3.
  int charmed = 0;

  // The clue is the surfer watching the clouds, so the weather is right. That is the third option,
  // index 2, and it is reached through the else rather than by an explicit test.
  const int topic = co_await showTextMenu(co, "What do you bring up?", "Movies.|Music.|The weather.");
  if (topic == 0) {
    co_await dlg(co, U, "Seen any good movies lately?");
    co_await evt(co, "He shrugs. He saw one once, he says, but it was indoors.", "");
  } else if (topic == 1) {
    co_await dlgA(co, U, "I bet you play the ukulele.", ANIMATION_HAPPY);
    co_await evt(co, "He rolls his eyes so hard that water comes out of one ear.", "");
    co_await dlgA(co, U, "You get that a lot. Okay. We'll just wait for the bell.", ANIMATION_SAD);
  } else {
    ++charmed;
    co_await dlg(co, U, "So... is it me, or is the wind changing?");
    co_await evt(co, "He lights up. It IS changing! He maps tomorrow's storm on a napkin, and adds his number for updates.", "");
    co_await dlgA(co, U, "I'll never look at a cold front the same way again.", ANIMATION_HAPPY, REWARD_COINS, 5);
  }

  co_await evt(co, "DING. Next is a young woman in neon green. Her nails match her belt, her belt matches her shoes, and she brought her own straw.", "");
  co_await dlg(co, U, "Hello! I saw you from the freeway.");

  // Her matching nails, belt and shoes point to the outfit, index 1. Eyes and voice share the else
  // branch, so its text must fit both: it speaks of something she was born with and names neither.
  const int compliment = co_await showTextMenu(co, "What do you compliment?", "Her eyes.|Her outfit.|Her voice.");
  if (compliment == 1) {
    ++charmed;
    co_await dlgA(co, U, "That's the exact same green in five different fabrics. How long did that take you?", ANIMATION_HAPPY, REWARD_COINS, 5);
    co_await evt(co, "Two years! She giggles, winks, and gives you her number in matching ink.", "");
  } else {
    co_await dlgA(co, U, "That really is lovely. And you were just born with it? No effort at all?", ANIMATION_HAPPY);
    co_await evt(co, "She spent four hours getting dressed, and you praised something she woke up with. She turns to her phone.", "");
  }

  co_await evt(co, "DING. A shy young man studies the tablecloth. His shirt quotes the space saga ~Starwake~: 'Mind the Void.'", "");
  co_await dlg(co, U, "Don't worry, I'm nervous too. Want to know what I really love?");

  // His shirt quotes Starwake, which makes index 1 correct. Comet Command is a near miss with a
  // reply of its own, and the generic answer about shirts falls to the else. Neither of those
  // raises the score.
  const int passion = co_await showTextMenu(co, "What do you really love?", "Comet Command!|Starwake!|Shirts!");
  if (passion == 0) {
    co_await dlgA(co, U, "~Comet Command~! Like on your shirt. It's all basically the same thing, right?", ANIMATION_HAPPY);
    co_await evt(co, "He looks at you as if you'd backed over his robot.", "");
    co_await dlgA(co, U, "They both have space in them.", ANIMATION_SAD);
    co_await evt(co, "He storms out of the restaurant, comes back for his helmet, and storms out again.", "");
  } else if (passion == 1) {
    ++charmed;
    co_await dlgA(co, U, "~Starwake~. But I've never understood why the admiral turned the fleet around.", ANIMATION_HAPPY, REWARD_COINS, 5);
    co_await evt(co, "His head comes up. He has a theory, in five parts. He gives you his number so you can hear the last four.", "");
  } else {
    co_await dlgA(co, U, "Shirts. The sleeves, the hole for the head. I see you're a fan yourself.", ANIMATION_HAPPY);
    co_await evt(co, "Very gently, he peels off his name tag.", "");
  }

  // Written once, after the last menu, so that what is saved is the final total. For example, the
  // weather, her outfit and then shirts gives 2 and earns 10 coins, while three good answers give
  // 3 and 15 coins. The property name must match the one outro_sec_agent_3 reads.
  setQuestProperty("speedDate", charmed);
}

Task outro_sec_agent_3(Context& co) {
  // Reads the score back by quest id and property name. Both strings are plain literals, so a typo
  // would still compile; keep "speedDate" identical to the name used in inter_sec_agent_3.
  const Value charmed = getGameProperty("sec_agent_3", "speedDate");

  co_await evt(co, "The last bell rings. You and {CONNECTED_CHARACTER_NAME} empty your pockets onto the bar and compare napkins.", "");

  // Two or three good dates count as success. Scores of 0 and 1, and any other value that might
  // come back, get the consoling version. Both versions lead to the same lines below, so the score
  // has no further effect in this file.
  if (charmed == 2 || charmed == 3) {
    co_await dlgA(co, PARTNER, "You got more numbers than I did! They kept offering me theirs, and I kept settling for the area code.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I had a good teacher.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "If fame falls through, come work at an agency. You'd be my boss by spring.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, PARTNER, "Don't feel bad. This one has lots of digits on it! Oh. It's the bill.", ANIMATION_SAD);
    co_await dlg(co, U, "This is why I have Ethan meet people for me.");
  }

  // Turns from the player's score to the partner's confidence, so the quest closes the same way
  // however the dates went.
  co_await dlg(co, U, "Anyway, you're the one being graded. How do you feel?");
  co_await dlgA(co, PARTNER, "Like I could sign anybody alive! Anybody local. No, I'm staying at 'local.' I'm ready!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await dlg(co, PARTNER, "Now I just need to do that on people with talent. You know a few, don't you?");
  co_await dlgA(co, U, "Dozens, and they'll go anywhere there's food. Throw a get-together. I'll fill it.", ANIMATION_HAPPY);
  // The modest study room with a window is the expectation that intro_sec_agent_4 overturns with
  // an arena suite. The player's advice to go big is what makes the partner spend their savings
  // there.
  co_await dlg(co, PARTNER, "I'll find someplace classy. There's a study room on the third floor with a window.");
  co_await dlg(co, U, "They need to think you've already made it. For once in your life, go big.");
  co_await dlgA(co, PARTNER, "Big. Okay. Don't call me tomorrow, {YOU}, or I'll talk myself down.", ANIMATION_SURPRISED);
}

// Brings three friends to the party. They are more than extras: in outro_sec_agent_4 one of them,
// chosen by the player's career, delivers the news about The Sublet.
Task intro_sec_agent_4(Context& co) {
  co_await evt(co, "The next night, you drive {QUEST_CHAR_1_NAME}, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} to the address you were sent.", "");
  co_await dlg(co, Q1, "So what kind of party is this? I dressed for anything.");
  co_await dlg(co, U, "Keep your hopes low. There may be a window.");
  co_await evt(co, "The directions end in front of twenty thousand people and a basketball arena.", "");
  co_await dlgA(co, Q2, "That's the Headliners game. Are we here to sell peanuts?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Over here! No, skip the line. We have our own elevator. It has a little couch!", ANIMATION_CHEER);
  co_await evt(co, "The doors open on a luxury suite high above center court, with leather seats and a man whose whole job is shrimp.", "");
  co_await dlgA(co, Q3, "Is that an open bar? How open?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "All the way! Go on, be talented near it!", ANIMATION_HAPPY);
  co_await evt(co, "Your friends scatter. You steer {CONNECTED_CHARACTER_NAME} behind the ice sculpture.", "");
  co_await dlgA(co, U, "How are you paying for this?", ANIMATION_SURPRISED);
  // The cost has consequences. With the savings gone, the partner has sixty dollars left in
  // outro_sec_agent_5, so the poker night is played with real stakes for them.
  co_await dlg(co, PARTNER, "My savings. Everything since my first lemonade stand. I did haggle.");
  co_await dlg(co, U, "Which way did the price go?");
  co_await dlgA(co, PARTNER, "Let's just make sure somebody signs.", ANIMATION_SAD);
}

Task outro_sec_agent_4(Context& co) {
  co_await evt(co, "By halftime, word has spread. The suite is packed with actors, writers and friends of friends.", "");
  co_await dlgA(co, Q3, "I had no idea {CONNECTED_CHARACTER_NAME} was doing so well. This napkin has a thread count.", ANIMATION_SURPRISED);

  // The name placeholder supplies no pronoun, so the whole line exists twice, with "him" and
  // "her". Whatever isMale does not accept gets the second wording. Any edit to the joke has to be
  // made in both.
  if (isMale("_AGENT_")) {
    co_await dlg(co, U, "Keep it quiet, but every major agency wants him. He's had to start turning down fruit baskets.");
  } else {
    co_await dlg(co, U, "Keep it quiet, but every major agency wants her. She's had to start turning down fruit baskets.");
  }

  // Accurate but misleading: the deal was with Ethan and did take about four minutes, and it was a
  // disaster. The player's next answer, about screaming, dodges the question in the same way.
  co_await dlgA(co, U, "Only yesterday I watched {CONNECTED_CHARACTER_NAME} close a deal with Ethan Dresner. It took four minutes.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "With Ethan? Was it a good number?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "I screamed when I heard it.");
  co_await evt(co, "The rumor travels. Across the room, {CONNECTED_CHARACTER_NAME} is going through the guests like a bee through clover.", "");
  co_await dlgA(co, PARTNER, "You wrote the mattress commercial! I think about that husband all the time. Was he happy?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "And you! You were in that play over the bowling alley! I went four times. Tell me about act two.", ANIMATION_LOVE);

  co_await showQuestComplete(co);

  co_await evt(co, "The night rolls on. Far below, somebody is winning a basketball game.", "");

  // Each career hears that The Sublet has collapsed from the friend whose trade is closest: an
  // actor, a director of photography or a clothes designer. The friend named in the narration must
  // be the one who speaks in the lines after it, so change both together.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await evt(co, "At the buffet, you overhear {QUEST_CHAR_1_NAME} telling the shrimp man some bad news about ~The Sublet~.", "");
    co_await dlgA(co, U, "Wait, that's a real movie? And you're in it?", ANIMATION_SURPRISED);
    co_await dlgA(co, Q1, "I was. I had a lovely death in the laundry room. Now the whole thing's falling through.", ANIMATION_SAD);
    if (isFemale(U)) {
      // "Last week" is the fact that matters, and it appears in all four variants. The practice
      // talk took place the day before this party, so the star had left before Ethan used the
      // name. Changing the time here would break the deduction in intro_sec_agent_5.
      co_await dlgA(co, Q1, "Imogen Sayle backed out last week, and the money left with her.", ANIMATION_SAD);
    } else {
      co_await dlgA(co, Q1, "Nico Larkspur backed out last week, and the money left with him.", ANIMATION_SAD);
    }
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await evt(co, "You find {QUEST_CHAR_2_NAME} at the bar, asking the bartender if he knows of any camera work.", "");
    co_await dlg(co, U, "I thought you were booked all month.");
    co_await dlgA(co, Q2, "I was! Director of photography on ~The Sublet~. I had eighteen ways to light a fridge.", ANIMATION_SAD);
    co_await dlgA(co, Q2, "Then Ingrid Skarn backed out last week. She says she's only making cartoons now.", ANIMATION_SAD);
  } else {
    co_await evt(co, "You come across {QUEST_CHAR_3_NAME} in a corner, gloomily pleating a napkin.", "");
    co_await dlg(co, U, "That's a nice pleat for someone so miserable.");
    co_await dlgA(co, Q3, "I designed a dozen looks for Paloma Quist's show, and she backed out last week.", ANIMATION_SAD);
    co_await dlgA(co, Q3, "She's dropped everything and gone to live in a yurt. No phone for a year.", ANIMATION_SAD);
  }

  // Shared by all careers. It follows whichever friend told the news, so it mentions neither the
  // star nor the job, only the player frozen in thought.
  co_await dlg(co, Q3, "{YOU}? You've been holding that shrimp in midair for a while.");
  co_await dlgA(co, U, "Last week. Last ~week~! Take this, I have to find {CONNECTED_CHARACTER_NAME}!", ANIMATION_SURPRISED);
}

// Two pieces of news meet: the partner has signed Nell and negotiates tomorrow, and the player has
// learned that Ethan's threat was empty. The partner speaks first because a real client is what
// gives the discovery its urgency.
Task intro_sec_agent_5(Context& co) {
  co_await evt(co, "You find {CONNECTED_CHARACTER_NAME} by the elevator, carrying a coaster as if it might hatch.", "");
  co_await dlgA(co, U, "There you are! You won't believe what I just--", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I have a client! A whole one! She signed this coaster!", ANIMATION_CHEER);
  co_await dlgA(co, U, "What? Who?", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Nell, from the play over the bowling alley! The best young actress on any stage, and she wants to try film.", ANIMATION_HAPPY);
  // Shows why a beginner won against three large agencies: going to see the play and listening,
  // the same skill practised at the speed dating.
  co_await dlg(co, PARTNER, "Three big agencies took her to lunch. I'm the only one who'd seen the play.");
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}, that's wonderful! Now you just need someone to want her.", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "Someone does! The producers of ~My Landlord's Wedding~. It's a comedy. We negotiate tomorrow!", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Tomorrow. With numbers. Oh, I need the little couch.", ANIMATION_SAD);
  // Says "that big name" instead of a person, so one line serves each career. The branch further
  // down then names the star who fits the player.
  co_await dlg(co, U, "Before you faint, I overheard something about that big name Ethan scared us with.");
  co_await evt(co, "You tell the whole story. It takes a moment to land.", "");
  co_await dlg(co, PARTNER, "But our practice was yesterday.");
  // The reasoning in one line: the star quit last week, the practice was yesterday, so nobody was
  // in talks when Ethan said so.
  co_await dlg(co, U, "And last week comes before yesterday.");

  // Names the same rival as outro_sec_agent_2. In each variant the partner draws the kind but
  // wrong conclusion that Ethan had not been told, because the shared reply after the branch
  // corrects exactly that mistake.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    if (isFemale(U)) {
      co_await dlgA(co, PARTNER, "So Imogen Sayle was already gone, and Ethan didn't know? Should we send him a card?", ANIMATION_SURPRISED);
    } else {
      co_await dlgA(co, PARTNER, "So Nico Larkspur had already quit, and Ethan didn't know? Who's going to break it to him?", ANIMATION_SURPRISED);
    }
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlgA(co, PARTNER, "Ingrid Skarn had already walked, and nobody told Ethan? Oh, the poor man!", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, PARTNER, "Paloma Quist was in a yurt the whole time, and Ethan had no idea? How embarrassing for him!", ANIMATION_SURPRISED);
  }

  co_await dlg(co, U, "Ethan knows who's quitting a job before they do. He knew everything.");
  co_await dlgA(co, U, "He had nobody to call. He was ~bluffing~.", ANIMATION_ANGRY);
}

// Draws two lessons from the discovery, staying silent and recognising a bluff, and sends the pair
// to poker to practise the second. After the completion call the scene moves to the mansion and
// ends with an invitation inside, where inter_sec_agent_6 takes over.
Task outro_sec_agent_5(Context& co) {
  co_await evt(co, "The final buzzer sounds. {CONNECTED_CHARACTER_NAME} stands very still while the party drains out on either side.", "");
  co_await dlgA(co, PARTNER, "He said a thing that wasn't so. And then he just sat there, and I gave him all your money.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "And made me pack a lunch.");
  co_await dlgA(co, PARTNER, "He needed us the whole time! If I'd kept my mouth shut, he'd have had to open his!", ANIMATION_ANGRY);
  co_await dlg(co, U, "Tomorrow they'll try the same trick on Nell. You have to learn what a bluff looks like.");
  co_await dlg(co, PARTNER, "Is there a book? A pamphlet?");
  co_await dlg(co, U, "It takes practice. You need to be lied to by professionals, for hours, with something at stake.");
  co_await evt(co, "You send one text. The answer comes straight back: 'Sure thing. Bring chips. The eating kind.'", "");
  co_await dlgA(co, PARTNER, "As opposed to... Oh, no. We're playing poker, aren't we?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "How much do you have left?");
  co_await dlgA(co, PARTNER, "Sixty dollars. Fifty. No, sorry, it really is sixty.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await evt(co, "You ring the bell of a mansion in the hills. Chris Winters opens the door, wearing oven mitts.", "");
  co_await dlgA(co, C, "Hey, {YOU}! Welcome to poker night. Same as we had every week back home, only the barn has a fountain.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "You're Chris Winters. You're on the side of my bus.", ANIMATION_SURPRISED);
  co_await dlg(co, C, "Hope I haven't blocked your window. You must be {CONNECTED_CHARACTER_NAME}. That's a fine handshake.");
  co_await dlgA(co, PARTNER, "Let me represent you! I take ten percent. Five. I'd pay ~you~ three!", ANIMATION_LOVE);
  co_await dlgA(co, C, "Whoa, now. I haven't even said anything yet.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "I know. It's been agony.", ANIMATION_SAD);

  // A count of 1 or more plays the version in which Chris and the player are dating, complete with
  // embarrassment about the speed dating. A count of 0 plays the short refusal. Both end with
  // Chris asking them in, so the next scene needs no knowledge of the branch.
  if (trackerOr("DATES_CHRIS", "NUM_DATES", 0) > 0) {
    co_await dlgA(co, C, "I'd have to talk it over with {YOU}. We talk most things over lately. At dinner. With, uh... candles.", ANIMATION_GUYFLIRT);
    co_await dlgA(co, U, "You're blushing into your oven mitt.", ANIMATION_LOVE);
    co_await dlgA(co, PARTNER, "You two? ~You two?~ {YOU}, I took you speed dating!", ANIMATION_SURPRISED);
    co_await dlg(co, U, "It was homework, Chris.");
    co_await dlgA(co, C, "Well, I hope you flunked. Come on in, both of you.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, C, "That's kind of you, but I've got an agent, and she knits for me. Come on in before the dip sets.", ANIMATION_HAPPY);
  }
}

// Teaches by example before it asks. The first hand shows Chris's sign for a bluff, the second his
// sign for a strong hand, and the last repeats one of them and leaves the decision to the player.
// The order matters, since the menu is fair only after both signs have been seen.
Task inter_sec_agent_6(Context& co) {
  co_await evt(co, "Chris seats you at a green table between Duke Ferraday and Dame Verity Thrale, who shuffles with one hand.", "");
  co_await dlg(co, C, "Watch out for Dame Verity. She won this table off me in March. I rent it.");
  co_await dlg(co, U, "We're here to learn how to spot a bluff.");
  co_await dlg(co, C, "Then be ready to lose some. Paying to see a fella's cards is how you learn the way he fibs.");
  co_await dlgA(co, PARTNER, "Losing! I can start right away.", ANIMATION_HAPPY);
  co_await dlg(co, C, "And watch folks while you do it. Everybody's got a tell, some little thing they do when they lie.");
  co_await dlg(co, U, "What's yours?");
  co_await dlgA(co, C, "Never found one. I guess that's the acting training.", ANIMATION_HAPPY);

  co_await evt(co, "First hand. The cards skim across the felt.", "");
  // The hand through the hair is the sign to remember. The cards turned over afterward, a seven
  // and a two, prove that it went with a bluff.
  co_await evt(co, "Chris peeks at his, runs a hand through his hair, and pushes a stack forward.", "");
  co_await dlg(co, C, "Raise.");
  co_await dlgA(co, PARTNER, "I fold. I fold twice.", ANIMATION_SAD);
  co_await evt(co, "One by one, the whole table follows. Chris rakes in the pot and shyly turns over a seven and a two.", "");
  co_await dlgA(co, PARTNER, "That's nothing! I had two queens! You seemed so nice!", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "First look's free. That there was a bluff.", ANIMATION_HAPPY);

  co_await evt(co, "Second hand. Duke Ferraday flexes at his cards, but they stay the same.", "");
  // The contrasting sign: a bitten lip, followed by three kings and two fours, a full house. Here
  // the nervous look went with real strength, so calling on looks alone costs the player half
  // their chips.
  co_await evt(co, "Chris checks his own and bites his lip.", "");
  co_await dlg(co, C, "Believe I'll raise again.");
  co_await dlgA(co, U, "You look worried. I call.", ANIMATION_HAPPY);
  co_await evt(co, "He lays down three kings and two fours. Half your chips move across the table.", "");
  co_await dlgA(co, C, "Full house. Sorry. I always feel bad when they're that good.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "That was expensive, {YOU}, but I think we just bought something.");

  co_await evt(co, "Hours pass. Duke goes broke. Dame Verity cashes out and leaves with a lamp.", "");
  co_await evt(co, "By the last hand it's down to you, Chris and {CONNECTED_CHARACTER_NAME}, who has gone quiet and started watching.", "");
  co_await dlg(co, C, "Last one, folks. I've got to be on a horse at sunup.");
  co_await evt(co, "You lift the corners of your cards. Three jacks.", "");
  // Three jacks beat high cards and pairs but lose to a full house such as the one just shown. The
  // cards alone therefore do not settle the matter, and the answer has to come from the hair in
  // the lines that follow.
  co_await evt(co, "It's a good hand. It would also lose to another full house.", "");
  co_await dlg(co, U, "Your bet, Chris.");
  co_await evt(co, "Chris studies his cards. He leans back and runs a hand through his hair.", "");
  co_await evt(co, "Then he slides every chip he has into the middle.", "");
  co_await dlg(co, C, "All in.");
  co_await dlgA(co, PARTNER, "It's to you, {YOU}. I'm not saying anything. Look at me not saying it.", ANIMATION_SURPRISED);

  // Index 0 folds and index 1 goes all in. The numbers matter beyond this branch, because the next
  // statement saves the index itself as the result.
  const int bet = co_await showTextMenu(co, "You have three jacks. Is Chris bluffing?", "Fold.|Go all in.");
  // Stored before the branch, so one call covers both outcomes: 0 when the player folds, 1 when
  // they call and win. It works because "Go all in." sits at position 1; putting the options in
  // another order would reverse the meaning in outro_sec_agent_6.
  setQuestProperty("won", bet);
  if (bet == 0) {
    // Folding completes the requirement too, straight away, so a cautious player is not blocked.
    // The partner then wins the pot instead, which keeps the lesson intact on this path.
    markQuestScriptRequirementFinished();

    co_await dlgA(co, U, "I've met your full house. I fold.", ANIMATION_SAD);
    co_await dlg(co, C, "No shame in it. {CONNECTED_CHARACTER_NAME}? I expect you'll be folding twice.");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} looks at the chips, and then for a while at Chris's hair.", "");
    co_await dlg(co, PARTNER, "All in.");
    co_await evt(co, "Chris waits for the number to come down. {CONNECTED_CHARACTER_NAME} stuffs in a mouthful of pretzels so that it can't.", "");
    // Chris holds the same ten high on both paths. It must stay below a pair, because here the
    // partner beats him with just two threes, and the hair must stay a bluff in either case.
    co_await dlgA(co, C, "Well, shoot. Ten high.", ANIMATION_SAD);
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} turns over a pair of threes, and swallows.", "");
    co_await dlgA(co, PARTNER, "You fix your hair when you're bluffing! It's never out of place!", ANIMATION_CHEER);
    co_await dlgA(co, C, "I do that in every interview where I say I loved the script.", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, C, "All of it? You sure, {YOU}? I've got an awful lot of cards here.", ANIMATION_SURPRISED);
    // The partner steps out, leaving the player alone against Chris. Their pair of threes is
    // therefore not shown on this path, and outro_sec_agent_6 mentions it only when the player
    // folded.
    co_await dlg(co, PARTNER, "I fold. I want both hands free for this.");
    co_await dlgA(co, U, "I'm sure. Your hair looks great, by the way. You keep checking.", ANIMATION_HAPPY);
    co_await evt(co, "You fan out your three jacks. Chris turns his cards over one at a time, as if they might improve.", "");
    co_await dlgA(co, C, "I've got a ten. And some friends of the ten.", ANIMATION_SAD);
    co_await dlg(co, U, "Then I think that's mine.");

    // Comes after the cards are shown but before the line that pays 250 coins, whereas the folding
    // path makes this call at its start. Each path makes it exactly once.
    markQuestScriptRequirementFinished();

    co_await dlgA(co, PARTNER, "You won! You won the whole pile! Don't offer him any back!", ANIMATION_CHEER, REWARD_COINS, 250);
    co_await dlgA(co, C, "Called fair and square. Next week I'm wearing a hat.", ANIMATION_HAPPY);
  }
}

Task outro_sec_agent_6(Context& co) {
  // True only for a stored 1, the all in choice. Anything else selects the version in which the
  // partner won with the threes, so the default matches the folding path.
  const bool playerWon = getGameProperty("sec_agent_6", "won") == 1;

  co_await evt(co, "You stroll down Chris's driveway with the winnings in a casserole dish. He'd like the dish back.", "");

  if (playerWon) {
    co_await dlgA(co, PARTNER, "Lip for the truth, hair for a bluff. You read him like a billboard!", ANIMATION_HAPPY);
    // Carries the idea that silence can press on the other side. The partner uses it against Ethan
    // in outro_sec_agent_7 and again in intro_sec_agent_8.
    co_await dlg(co, PARTNER, "And then you just waited, and the quiet was ~his~ problem. I didn't know it could go that way.");
  } else {
    co_await dlgA(co, U, "You called a movie star's bluff with a pair of threes. I've never been so proud to lose.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "I was only paying attention to him. It's speed dating, except you keep their money!", ANIMATION_CHEER);
  }

  co_await dlg(co, U, "So, the producers. How ready are you?");
  co_await dlgA(co, PARTNER, "A hundred percent! ...Ninety-five.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That's the smallest drop I've heard all week.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The next day you cross a studio lot, dodging a golf cart full of centurions.", "");
  co_await dlg(co, U, "You've buttoned your jacket to your shirt.");
  co_await dlgA(co, PARTNER, "This is the only meeting I'll get. If it goes wrong, I fail. I'm at thirty percent, and it's a soft thirty.", ANIMATION_SAD);
  co_await dlg(co, U, "Forget the grade. Who are you here for?");
  co_await dlg(co, PARTNER, "Nell. She does eight shows a week and then mops the stage.");
  // Sets up the surprise behind the door: the player expects a stranger and finds Ethan, in the
  // same chair as at the library.
  co_await dlg(co, U, "Then that's the job. Look after Nell. You only have to beat some studio stiff.");
  co_await evt(co, "You open the door of Bungalow 4. A tall chair swivels slowly around.", "");
  co_await dlgA(co, E, "I never get tired of that.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Do you bring that chair with you?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "It's in my contract. One of the producers is a client, and he's very taken with your young Nell.");
  co_await dlgA(co, PARTNER, "So this is more practice?", ANIMATION_SAD);
  co_await dlg(co, E, "Real movie, real money. I like you, {CONNECTED_CHARACTER_NAME}, so fair warning: I won't go easy this time.");
  co_await dlgA(co, PARTNER, "~This~ time?", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "I let you keep eight thousand dollars.", ANIMATION_HAPPY);
}

// Opens in the middle of the negotiation, with things going badly. The pair work out Ethan's tell
// behind the palm, then return to the table and wait for it. The menu tests whether the player has
// taken in that a tell belongs to one person.
Task outro_sec_agent_7(Context& co) {
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} asks for a moment. The only privacy on offer is a potted palm, so you take it.", "");
  co_await dlgA(co, PARTNER, "It's over. Nell's going to end up paying to be in this movie.", ANIMATION_SAD);
  co_await dlg(co, U, "Everybody has a tell, remember?");
  co_await dlgA(co, PARTNER, "Not him! I've been watching. He blinks on a schedule!", ANIMATION_SAD);
  // The car again, this time with a claim that can be checked: the next line looks outside and
  // finds no agents. That gives the player a second case beside the one from the library, and the
  // deduction rests on both.
  co_await dlgA(co, E, "Can the shrubbery wrap it up? I'd bet my car there are five agents outside who'd love this meeting.", ANIMATION_ANGRY);
  co_await evt(co, "You glance through the window. There is nobody outside but a centurion with a hot dog.", "");
  co_await dlgA(co, U, "His car. {CONNECTED_CHARACTER_NAME}, what did he say in the library, right after the big name?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "That he'd bet his car on it.");
  co_await dlg(co, U, "He calls that car 'baby.' He's held an umbrella over it. He'd never really risk it on anything.");
  co_await dlgA(co, PARTNER, "And in the library he was bluffing. So he only bets the car when he's got nothing...", ANIMATION_SURPRISED);
  // The hint for the coming menu. Whatever else Ethan does, the car is the sign, so any other
  // gesture before it is a distraction.
  co_await dlgA(co, U, "That's his tell. Whatever else he does, wait for the car.", ANIMATION_HAPPY);
  co_await evt(co, "You come out from behind the palm and take your very low seats.", "");
  co_await dlg(co, E, "Twenty-five thousand and second billing. For a first film, it's practically a love letter.");
  co_await dlg(co, PARTNER, "One hundred thousand.");
  co_await evt(co, "A silence opens up. {CONNECTED_CHARACTER_NAME} hangs on to the chair and lets it.", "");
  co_await dlg(co, E, "...Go on.");
  co_await dlg(co, PARTNER, "That was the end.");
  co_await dlgA(co, E, "For someone who works over a bowling alley?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "She got a standing ovation from lane twelve. They could only hear her.", ANIMATION_ANGRY);
  // A deliberate false clue. The gesture copies Chris's sign from the poker table, and Ethan's
  // claim about Imogen Platt turns out to be real, though she is busy until June.
  co_await evt(co, "Ethan sighs, leans back and runs a hand over his hair.", "");
  co_await dlg(co, E, "It's a shame. We also like Imogen Platt for the part, and she likes us.");

  // Neither answer loses the deal. Index 0 pounces too early and is corrected; the else waits and
  // earns 5 coins. Both paths must end with Ethan betting his car on Imogen Rusk and being told he
  // would lose it, because the shared lines below answer that bet.
  const int pounce = co_await showTextMenu(co, "Is this the moment?", "Call his bluff!|Keep quiet.");
  if (pounce == 0) {
    co_await dlgA(co, U, "Ha! You touched your hair! There is no Imogen Platt!", ANIMATION_CHEER);
    co_await dlgA(co, PARTNER, "{YOU}, no! Hair is Chris!", ANIMATION_SURPRISED);
    co_await evt(co, "Ethan holds up his phone. Imogen Platt has sent him fifteen messages and a picture of herself holding the script.", "");
    co_await dlg(co, E, "I touch my hair because it's wonderful. Granted, she's busy until next June.");
    co_await dlgA(co, U, "I withdraw the 'ha.'", ANIMATION_SAD);
    co_await dlg(co, E, "No matter. There's always Imogen Rusk. I'd bet my car I can have her by lunch.");
    co_await dlgA(co, PARTNER, "Then I hope you like the bus, because you'd lose it.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "...");
    co_await evt(co, "Hair was Chris's tell. You fold your hands and admire the ceiling until Ethan needs something bigger.", "");
    co_await dlg(co, E, "And if Platt's busy, there's Imogen Rusk. I'd bet my car I can land her today.");
    co_await dlgA(co, U, "You'd lose it, Ethan. Leave the keys on the table. I'll be changing the seat position.", ANIMATION_HAPPY, REWARD_COINS, 5);
  }

  // The paths rejoin here. Ethan's panic about the car fits both, and the partner's "no Imogen on
  // earth" covers Platt, who is busy, as well as Rusk, who was the bluff.
  co_await dlgA(co, E, "It's a figure of speech. Nobody's actually... She's very sensitive, she can't go to strangers.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "You're bluffing. There's no Imogen on earth who can start on Monday.");
  co_await dlgA(co, PARTNER, "You need Nell. So sit up and make her a serious offer.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "Ethan reaches for his water, misses, and takes a sip of the pencil cup.", "");
  co_await dlgA(co, E, "I, well. That's. There are a number of, of factors.", ANIMATION_SURPRISED);
  // The danger has moved from Ethan to the partner's old habit. "Ninety" would be the first step
  // down from the hundred thousand, so the scene breaks off before it can be said.
  co_await evt(co, "Beside you, {CONNECTED_CHARACTER_NAME} is wilting with pity. You can see the word 'ninety' forming.", "");
  co_await dlgA(co, U, "Don't rescue him. Think of Nell and the mop. Hold on!", ANIMATION_ANGRY);
}

// The practice negotiation turned around. Ethan climbs from fifty to sixty, seventy and eighty
// while the partner stays at one hundred. His fifty is double the twenty-five offered in
// outro_sec_agent_7, so those two amounts must change together.
Task intro_sec_agent_8(Context& co) {
  co_await evt(co, "Ethan loosens his tie a quarter of an inch. You have never seen him so undressed.", "");
  co_await dlg(co, E, "Fifty thousand. That's double. People name children after days like this.");
  co_await dlg(co, PARTNER, "One hundred.");
  co_await dlg(co, E, "Sixty, and a parking space.");
  co_await dlg(co, PARTNER, "She has a bicycle. One hundred.");
  co_await dlgA(co, E, "Seventy. It's customary for your number to move too. That's what makes it a sport.", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "...");
  // Echoes the partner's own plea from outro_sec_agent_2, now in Ethan's mouth. The joke depends
  // on the wording matching, so keep the two lines alike.
  co_await dlgA(co, E, "Eighty! Please make a noise!", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "The last three people in a part this size got a hundred. I looked it up. She's better than they were.");
  // Neither the car nor an Imogen is mentioned as a threat, so by the rule the pair worked out,
  // this refusal is meant seriously. The partner walks out believing the deal is lost, not as a
  // tactic.
  co_await dlgA(co, E, "Eighty is the ceiling. No car, no Imogens. The answer is no.", ANIMATION_ANGRY);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} nods, stands up and pushes in the chair.", "");
  co_await dlgA(co, E, "Oh, the walkout. Very nice. You get as far as the doorknob, I count to three, you remember your pen.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "You can keep the pen.");
  co_await dlgA(co, E, "Hang on. There's no other deal this week. Turn this down and you fail. You're out of Velmora.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Take the eighty. You pass, and she never knows there was more.");
  // One hundred minus eighty is the twenty thousand Nell would lose so that the partner could
  // pass. If either figure in this scene changes, this sum has to follow.
  co_await dlgA(co, PARTNER, "Then she'd be paying twenty thousand dollars for my grade.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "I work for her, Ethan. It says so on the coaster.");
  co_await dlg(co, E, "One. Two. ...Two and a half.");
  co_await evt(co, "You follow {CONNECTED_CHARACTER_NAME} out. Nobody holds the door, and it shuts with a bang.", "");
}

// Reveals that the walkout was sincere, then lets Ethan give way and meet the full price. The
// refusal to trade Nell's money for a grade is what he says he respects, so the order of
// confession first and offer second matters.
Task outro_sec_agent_8(Context& co) {
  co_await evt(co, "You make it as far as a fake park bench on a fake street corner.", "");
  co_await dlgA(co, U, "That was the best bluff I've ever seen. When do we go back in?", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "We don't. I can't bluff, {YOU}. I only know how to do the true parts.", ANIMATION_SAD);
  co_await dlgA(co, U, "But you love it at Velmora.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "I really do. But someone will pay Nell what she's worth, and I can make calls from my parents' garage.", ANIMATION_SAD);
  co_await evt(co, "Footsteps. Ethan comes around the corner at a dead run, sees you, and turns it into a saunter.", "");
  // Picks up his count at the end of intro_sec_agent_8, which was supposed to stop at three and
  // stalled at two and a half.
  co_await dlg(co, E, "I counted to sixty. You really weren't coming back.");
  co_await dlg(co, E, "Plenty of agents go all in with a client's neck. You used your own. I respect that, and it's ruined my afternoon.");
  co_await dlgA(co, E, "One hundred thousand. I'll tell the producer I got you down from two.", ANIMATION_HAPPY);
  co_await evt(co, "He puts out his hand. {CONNECTED_CHARACTER_NAME} takes it, gives it one firm shake, and lets go.", "");
  // Answers the partner's wish from the opening line of intro_sec_agent_1. The single firm shake
  // described just before it is the contrast with the handshake that would not let go there.
  co_await dlgA(co, E, "Huh. Do you own a boat?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "{YOU}! We got the deal, and he thinks I own a BOAT!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "In class the next day, Professor Hunt is prowling the aisles. He halts beside your row.", "");
  co_await dlg(co, "THOMAS", "{CONNECTED_CHARACTER_NAME}. Congratulations on surviving another week. I had promised your chair to a plant.");
  co_await dlg(co, "THOMAS", "Mr. Dresner says you were prepared to be expelled for an actress. He seemed shaken, so I had him tell it twice.");
  co_await dlg(co, PARTNER, "She's very good, Professor.");
  co_await dlg(co, "THOMAS", "She is. I have been to the bowling alley. It may be that not every agent is a parasite.");
  // Looks back to the tick drawn in outro_sec_agent_1, the professor's picture of an agent.
  // Removing one leg is how he admits that he was partly wrong.
  co_await evt(co, "He returns to the board, considers his drawing of the tick, and erases one leg.", "");
  co_await dlgA(co, U, "From him, that's a parade. How sure are you now that you're an agent?", ANIMATION_HAPPY);
  // The closing beat depends on nothing following this number. Earlier confidence figures dropped
  // at once, as in "A hundred percent! ...Ninety-five." A further line by the partner here would
  // spoil the ending.
  co_await dlgA(co, PARTNER, "A hundred percent.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "...Wow. It really is a nice silence.", ANIMATION_HAPPY);
}

}  // namespace

// The way into this file: the scene functions sit in an unnamed namespace and cannot be named from
// other source files, so this list is what hands them over. A new scene has to be added here as
// well as written above.
void load() {
  registerScenes({
      QAN_SCENE(intro_sec_agent_1),
      QAN_SCENE(outro_sec_agent_1),
      QAN_SCENE(intro_sec_agent_2),
      QAN_SCENE(outro_sec_agent_2),
      QAN_SCENE(inter_sec_agent_3),
      QAN_SCENE(outro_sec_agent_3),
      QAN_SCENE(intro_sec_agent_4),
      QAN_SCENE(outro_sec_agent_4),
      QAN_SCENE(intro_sec_agent_5),
      QAN_SCENE(outro_sec_agent_5),
      QAN_SCENE(inter_sec_agent_6),
      QAN_SCENE(outro_sec_agent_6),
      QAN_SCENE(outro_sec_agent_7),
      QAN_SCENE(intro_sec_agent_8),
      QAN_SCENE(outro_sec_agent_8),
  });
  // Runs after the scenes have been registered and before runOpt. The name given is the one the
  // dialogue uses in its {YOU} placeholder.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::sec_agent
