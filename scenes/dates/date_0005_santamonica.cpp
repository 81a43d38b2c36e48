// The second date with ETHAN: games on the Santa Monica Pier, until ZOE drops off the Ferris wheel and makes him an offer.

#include "scenes/common.h"

namespace scenes::date_0005_santamonica {
namespace {

using namespace qan;

// Where the main story has left Zoe.
constexpr int ZOE_SPLIT_FROM_CHANCE = 0;
// Like ZOE_SPLIT_FROM_CHANCE, this is a value that isAcquainted() accepts. Under either one Zoe
// already knows the player, and the lines may speak of Chance by name.
constexpr int ZOE_WITH_CHANCE = 1;
// Serves as the fallback in zoeState() and is also compared on its own in outro_date_0005_4 and
// outro_date_0005_5. These numbers have to agree with what is stored under ZOE_DATING_CHANCE, so
// they can't be renumbered here alone.
constexpr int ZOE_NOT_MET = 3;

// The game in outro_date_0005_3 stops at whichever limit is reached first. It lasts at least three
// swings, all misses, and at most ten: seven hits, two misses and a deciding one. The spoken rules
// in intro_date_0005_3 say "Eight hits" and "Three misses", and the losing text says "third miss".
// Those are plain strings, so a change to either limit needs them rewritten too.
constexpr int HITS_TO_WIN = 8;
constexpr int MISSES_TO_LOSE = 3;

// A scene that depends on Zoe's standing calls this for itself and keeps the result in a local,
// since no variable here carries it from one scene to the next. ZOE_NOT_MET is the fallback, so
// without a stored value the player gets the lines in which Zoe is a stranger.
Value zoeState() {
  return trackerOr("FAME_TRACKER", "ZOE_DATING_CHANCE", ZOE_NOT_MET);
}

// Separates the lines that presume a shared past from those in which Zoe has to be introduced. The
// accepted values are listed, not excluded: 0 and 1 give true, while 3 and anything else give
// false. Inside a true branch it is therefore enough to test for one of the two, as
// intro_date_0005_5 does.
bool isAcquainted(const Value& zoe) {
  return zoe == ZOE_SPLIT_FROM_CHANCE || zoe == ZOE_WITH_CHANCE;
}

// Like the other scenes, this is a coroutine that takes its Context by reference. The coroutine
// frame keeps the reference and not a copy, so the Context has to outlive the scene. Each line is
// awaited before the next one is started, which keeps the conversation in order.
Task preview_date_0005_1(Context& co) {
  co_await evt(co, "Early one evening, there's a knock at your dorm room. It's a huge bunch of tulips, with a good suit underneath.", "");
  co_await dlgA(co, E, "{YOU}! These are for you. I bought them in a store, with money. It was over in seconds.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You don't have to paint anything? You aren't boarding the florist's parrot?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "I'm down to the one parrot. I'm here because our first date tested well, and there's talk of a sequel.");
  co_await dlgA(co, U, "You remember our first date? You were only there for parts of it.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "I remember a bench and a shoulder. Best meeting I ever took.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Before I agree to anything, how long did you sleep last night?", ANIMATION_SURPRISED);
  // The dreams return in the very last line of outro_date_0005_7, which makes no sense if this one
  // is cut.
  co_await dlgA(co, E, "Eight hours. In a row. Did you know there are dreams at the end?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Then where's the limo? How will people know to resent us?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "No limo. You've lived here all this time and seen nothing but waiting rooms. I'm taking you sightseeing.");
  co_await dlgA(co, U, "Ethan Dresner, out among the tourists? Someone might hand you a coupon.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "I have the coupon. It's for the amusement park on the Santa Monica Pier.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And you're wearing cuff links to it?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "These are my beach cuff links. Do we have a deal?");
  co_await dlgA(co, U, "Beach cuff links. Fine, let me put these in water. Tell Winslow to hold your calls.", ANIMATION_SURPRISED);

  // The preview ends with this call, where the outros call showQuestComplete() instead. No menu or
  // branch comes before it, so playing the scene through always reaches it.
  markQuestScriptRequirementFinished();
}

// The outros share one shape: lines that finish the current step, then showQuestComplete(), then
// lines that lead into the next step. Here the arrival and the view of the wheel come before the
// call, and the choice of games and the barker's challenge come after it.
Task outro_date_0005_1(Context& co) {
  co_await evt(co, "You reach the pier as the sun goes under. The boards thump with music, and the air is half salt, half fried dough.", "");
  co_await evt(co, "Out over the water, the Ferris wheel lights up one spoke at a time.", "");
  co_await dlgA(co, U, "Look at it! It's doing the whole ocean in pink!", ANIMATION_CHEER);
  // The wish to ride the wheel, and the lack of money for it, are picked up again at the end of
  // outro_date_0005_6, when the pier closes before Ethan can take the player up.
  co_await dlg(co, E, "You could see the top of it from our roof. We never had the money to ride, so I thought of it as my night-light.");
  co_await dlg(co, E, "Even now, when I fly in, I'm not home until I spot that wheel. I've never brought anyone to meet it.");

  co_await showQuestComplete(co);

  co_await evt(co, "He clears his throat and unfolds a map of the park, mostly to have something to stand behind.", "");
  co_await dlg(co, E, "So. Rides, food or games? You have full creative control.");
  co_await dlgA(co, U, "Games. I want to see you lose at something.", ANIMATION_HAPPY);
  co_await evt(co, "On the midway, a barker in a striped vest points his cane at you both.", "");
  co_await evt(co, "'Step up, lovebirds! I guess your weight within three pounds, or you pick a prize!'", "");
  // The wager is left hanging here. outro_date_0005_2 opens with the barker accepting it.
  co_await dlgA(co, E, "Counteroffer. I guess ~yours~, on the nose, and we pick from the top shelf.", ANIMATION_HAPPY);
}

Task outro_date_0005_2(Context& co) {
  co_await evt(co, "The barker smirks and spreads his arms. Ethan walks around him once, as if he were a used car.", "");
  // The weight is plain text, spelled out here and given as 194 on the scale in the next line.
  // Change both together, or the guess is no longer exact and the prize isn't earned.
  co_await dlg(co, E, "One ninety-four. Five foot eight, five-ten in those boots. You're fifty-three, and your headshot is thirty.");
  co_await evt(co, "The barker steps on his own scale. The needle stops on 194. So does the smirk.", "");
  co_await dlg(co, E, "You tell people you've given up funnel cake. You eat it behind the ring toss, facing the sea.");
  co_await dlg(co, E, "And you take tap on Wednesdays. Stick with it. You're better than you think.");
  co_await evt(co, "With wet eyes, the barker climbs a ladder and brings down the biggest prize on the pier: a five-foot plush walrus.", "");
  co_await dlgA(co, U, "Tap on ~Wednesdays~? Have you been reading his diary?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Sugar on the vest, scuffs on the toes. Sizing people up is the whole job. The rest is lunch.");
  // The walrus is a prop that later scenes rely on. Ethan names him Legal just below and holds him
  // during the mallet game, Zoe hooks her line to him in outro_date_0005_4, Ethan unhooks it in
  // outro_date_0005_5, and he fills the first photo in outro_date_0005_7.
  co_await evt(co, "He loads the walrus into your arms. It has a gray mustache and a look of deep reservations.", "");
  co_await dlgA(co, U, "He's for me? He looks like he's about to advise me against something.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Then his name is Legal. Run everything by him.");

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "All right, mind reader, try me. What do I want to do next?", ANIMATION_HAPPY);
  co_await dlgA(co, E, "You're harder. I keep getting distracted by the material.", ANIMATION_HAPPY);
  co_await evt(co, "He steps close and studies your face for quite a bit longer than he needed for the barker.", "");
  co_await dlgA(co, E, "Tight jaw. A full week of Professor Hunt. You want to hit something with a hammer.", ANIMATION_HAPPY);
  // The first choice is deliberately left unnamed. Ethan asks about it again in the photo booth in
  // outro_date_0005_7 and answers it with the kiss. The second choice, the hammer, leads straight
  // into the mallet game.
  co_await dlgA(co, U, "That was my second choice, but you talked through the first one.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Second? Something beat a hammer, {YOU}, and I'm not leaving this pier until I know what.", ANIMATION_HAPPY);
}

// The intros only set the stage: this one, like intro_date_0005_5 and intro_date_0005_6, never
// calls showQuestComplete(). It explains the rules that the loop in outro_date_0005_3 then
// applies.
Task intro_date_0005_3(Context& co) {
  co_await evt(co, "The machine is called Clobber-a-Critic. Little men in turtlenecks lurk in its holes. You heft the padded mallet.", "");
  co_await dlg(co, E, "Some career advice. They only pop up for two seconds, so be quick.");
  co_await dlg(co, E, "But above all, be accurate. Swing at the critic, and never at an empty hole.");
  co_await dlg(co, E, "Eight hits takes the jackpot. Three misses, and you'll never work in this arcade again.");
  // Puts the walrus in Ethan's arms for the length of the game, which is why showMiss() can have
  // the player tell him to get behind it.
  co_await dlgA(co, U, "Hold my walrus.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I've held purses for clients, {YOU}, but this feels like a commitment.", ANIMATION_HAPPY);
}

// Tells a hit that doesn't end the game and pays one coin, whichever text is drawn. The caller has
// already counted the hit, and the score is neither read nor changed here. In a won game this runs
// seven times and the jackpot line pays the eighth coin. A player who loses with five hits has
// been paid five.
Task showHit(Context& co) {
  // Drawn afresh on each call with no memory of the last draw, so the same text can come up twice
  // in a row. Only 1 and 2 are tested, and the last text takes the rest. A fourth text would need
  // a wider range as well as a test of its own.
  const int hit = randomInt(1, 3);
  if (hit == 1) {
    co_await evt(co, "WHAM! A critic gets as far as 'deriv--' and drops out of sight.", "", REWARD_COINS, 1);
  } else if (hit == 2) {
    co_await evt(co, "BONK! Right on the beret. He revises it to four stars.", "", REWARD_COINS, 1);
  } else {
    co_await evt(co, "THWACK! 'Stunning,' squeaks the critic, on his way down.", "", REWARD_COINS, 1);
  }
}

// Runs at most twice in a game, because the third miss ends it and is told by the buzzer. Unlike
// showHit(), it passes no reward, so a miss neither pays nor costs any coins.
Task showMiss(Context& co) {
  const int miss = randomInt(1, 3);
  if (miss == 1) {
    co_await evt(co, "Your mallet thumps bare plywood. A critic calls the swing 'ambitious.'", "");
  } else if (miss == 2) {
    co_await evt(co, "You miss the critic, but you get Ethan squarely on the backswing.", "");
    co_await dlgA(co, E, "Ow! I'm the one who gives you ~good~ reviews!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Sorry! Get behind Legal!", ANIMATION_SURPRISED);
  } else {
    co_await evt(co, "The mallet skids off the machine and finds your own knee.", "");
    co_await dlgA(co, U, "Agh! I really am my own worst critic!", ANIMATION_SURPRISED);
  }
}

// Awaited by outro_date_0005_3 after a win, which is why Ethan can say "champion" at the end. The
// prize is kept in a local and stored nowhere, so later scenes can't know which one was taken. All
// three branches meet again at Ethan's closing question.
Task choosePrize(Context& co) {
  co_await evt(co, "You heave your tickets onto the counter. The attendant sighs and unlocks the shelves that no one ever reaches.", "");
  co_await dlg(co, U, "I've never been rich before. I hope it changes me.");

  // The options are divided by '|' and the result counts from zero in that order: 0 is the tiara,
  // 1 the sword, and the dictionary is what remains. Reordering the text means reordering the
  // branches. An option added at the end would share the dictionary's lines until it gets its own
  // test.
  const int prize = co_await showTextMenu(co, "Pick your prize.", "The tiara.|The glowing toy sword.|The Goblish-English dictionary.");
  if (prize == 0) {
    co_await evt(co, "You take the rhinestone tiara and settle it carefully on Ethan's perfect hair.", "");
    co_await dlgA(co, U, "You're always dressing for the job you want.", ANIMATION_HAPPY);
    co_await dlg(co, E, "There could be producers here, {YOU}. I have an image to maintain.");
    co_await dlg(co, E, "...No, leave it. Is it straight?");
  } else if (prize == 1) {
    co_await evt(co, "The sword lights up green and hums. You tap Ethan with it, once on each shoulder.", "");
    co_await dlgA(co, E, "A knighthood! Sir Ethan of the Back End.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "That's a kind of profit share. I heard it as I said it. Please don't have it engraved.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, E, "Goblish? From the ~Mudrealm~ books? Who'd waste their youth learning a made-up language?");
    co_await dlg(co, E, "It's the second edition, too. They butchered the verbs. Ah, well. Grishna vool, mezh tokka.");
    co_await dlg(co, U, "Hang on, let me look that up. 'I would share... my last beetle... with you.'");
    co_await dlgA(co, E, "You weren't supposed to be that fast! The library was free, all right? It had air conditioning!", ANIMATION_SURPRISED);
  }

  co_await dlgA(co, E, "Moving briskly along. Where does the champion want to go next?", ANIMATION_HAPPY);
}

// Plays the whole mallet game and then tells its outcome in two parts, one on each side of
// showQuestComplete(). Losing completes the step just as winning does, so there is no replay loop.
// The result changes only the lines and the coins: eight for a win, and from none to seven for a
// loss.
Task outro_date_0005_3(Context& co) {
  co_await evt(co, "Ethan feeds in a token. The machine shudders awake, and from deep inside comes a tiny, superior cough.", "");
  co_await dlg(co, E, "Now, the key is to stay calm and never take it person--");
  co_await dlgA(co, U, "I'LL GIVE YOU UNEVEN PACING!", ANIMATION_HAPPY);

  int hits = 0;
  int misses = 0;
  // Each pass raises exactly one of the counters by one, so neither can overshoot and only one
  // limit can be met. With seven hits and two misses, a swing at the critic makes it eight hits
  // and the loop ends with misses still at two.
  while (hits < HITS_TO_WIN && misses < MISSES_TO_LOSE) {
    // The critic must stay the first label, because index 0 is the only result that counts as a
    // hit. The three empty holes are told apart nowhere: any of them raises the miss count.
    const int swing = co_await showTextMenu(co, "Hit the critic!", "Critic!|Empty hole|Empty hole|Empty hole", true, 2);
    // The swing that ends the game is told by the outcome's lines. A time-out is a miss.
    if (swing == 0) {
      // Counts first and compares afterwards. The seventh hit gives 7 < 8 and is told by
      // showHit(). The eighth gives 8 < 8, which is false, so nothing plays here and the jackpot
      // text follows directly.
      if (++hits < HITS_TO_WIN) {
        co_await showHit(co);
      }
    } else if (++misses < MISSES_TO_LOSE) {
      // Reached on the first and second miss. The increment sits in the condition above, so the
      // third miss is counted as well, but there the comparison fails and the buzzer text takes
      // over.
      co_await showMiss(co);
    }
  }

  // Kept in a variable because the outcome is needed twice, before and after showQuestComplete().
  // Testing for equality is enough, since hits can't go past the limit.
  const bool won = hits == HITS_TO_WIN;
  if (won) {
    co_await evt(co, "A great calm descends, and your arm swings by itself. When you come to, you're buried to the chest in tickets.", "", REWARD_COINS, 1);
    co_await dlgA(co, U, "What happened? Why is that child saluting me?", ANIMATION_SURPRISED);
    co_await dlgA(co, E, "You got one that hadn't come up yet! I'm frightened, and I've never been more attracted to you.", ANIMATION_SURPRISED);
    // Two types are tested and the last line serves everyone else. A further player type would
    // call itself a fashionista here, and would be introduced as one in intro_date_0005_5, which
    // uses the same chain.
    if (playerIs(CharacterType::MOVIE_STAR)) {
      co_await dlgA(co, U, "I'm an actor, Ethan. I hit my marks.", ANIMATION_HAPPY);
    } else if (playerIs(CharacterType::DIRECTOR)) {
      co_await dlgA(co, U, "I'm a director, Ethan. I make one hit after another.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, U, "I'm a fashionista, Ethan. I know what's coming up before it does.", ANIMATION_HAPPY);
    }

    co_await dlgA(co, U, "Now dig me out. I'm going shopping.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "A buzzer sounds on your third miss. All the critics rise together and slowly shake their heads.", "");
    co_await dlgA(co, E, "Well. The reviews are in.", ANIMATION_SAD);
    co_await dlgA(co, U, "The one on the left didn't even stay for the ending.", ANIMATION_SAD);
    co_await evt(co, "The machine thinks it over and sticks out a single ticket, like a tongue.", "");
    co_await dlgA(co, E, "You sold a ticket! Plenty of masterpieces opened to less.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "They'll rediscover that game in twenty years, and I'll say I was there.", ANIMATION_HAPPY);
    co_await evt(co, "He tears it off and presents it to you like a lifetime achievement award.", "");
  }

  // Stands outside both branches so that a lost game completes the step too. The visit to the
  // prize counter comes afterwards in either case.
  co_await showQuestComplete(co);

  if (won) {
    co_await choosePrize(co);
  } else {
    co_await evt(co, "At the prize counter, your ticket buys one piece of hard candy. The attendant has to chip it off the others.", "");
    co_await dlgA(co, U, "It's ~celery~ flavor. Somebody held a meeting and agreed to this.", ANIMATION_ANGRY);
    // Ends on the same question as choosePrize(), so the player's "There." at the end of the scene
    // answers Ethan whether the game was won or lost.
    co_await dlgA(co, E, "For once, I'm waiving my ten percent. Where to next?", ANIMATION_HAPPY);
  }

  // The booth is the next goal, but Zoe lands ten steps short of it in outro_date_0005_4. The pair
  // don't get back to the red curtain until the end of outro_date_0005_6.
  co_await evt(co, "Across the pier, at the foot of the Ferris wheel, stands an old photo booth with a red curtain.", "");
  co_await dlg(co, U, "There. I want proof that you went outside for fun.");
}

Task outro_date_0005_4(Context& co) {
  const Value zoe = zoeState();

  co_await evt(co, "You're ten steps from the booth when a whoop comes ringing down out of the sky.", "");
  co_await dlgA(co, "ZOE", "HEY! CUFFLINKS!", ANIMATION_CHEER);

  // The narration uses Zoe's name only if the player knows her. Otherwise she stays "a woman in a
  // climbing harness" until Ethan calls out her full name. The test is repeated after the jump, so
  // that the lines shared by both versions are written only once.
  if (isAcquainted(zoe)) {
    co_await evt(co, "It's Zoe. She's in a climbing harness at the very top of the Ferris wheel, on the outside.", "");
  } else {
    co_await evt(co, "High on the Ferris wheel, a woman in a climbing harness is hanging by one extremely capable arm.", "");
  }

  co_await dlgA(co, "ZOE", "Stay there! Taking the short way!", ANIMATION_HAPPY);
  co_await evt(co, "She jumps. Her safety line sings, and she lands in a crouch precisely between you and your date.", "");

  // A player she knows is greeted by name, and the shine came off "his" wrists. A stranger is
  // ignored while Zoe talks to Ethan alone, hence "your" wrists.
  if (isAcquainted(zoe)) {
    co_await dlgA(co, "ZOE", "Cufflinks. {YOU}. Saw the shine off his wrists from ninety feet.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "ZOE", "Cufflinks. Knew it. Saw the shine off your wrists from ninety feet.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, E, "Zoe Tarrick! That ride comes down by itself, you know!", ANIMATION_SURPRISED);

  if (zoe == ZOE_NOT_MET) {
    co_await dlgA(co, U, "~Cufflinks~? She drops out of the sky, and she already has a pet name for you?", ANIMATION_SURPRISED);
  }

  co_await showQuestComplete(co);

  co_await dlgA(co, E, "Aren't you supposed to be up in the hills, shooting the new ~Maximum Recoil~?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "Ran out of hill. They moved the big finish here. I fight twelve guys on the wheel.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Are they still up there?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "They'll come around.", ANIMATION_HAPPY);
  // The line stays hooked to the walrus through the scenes that follow, until Ethan unhooks it
  // near the end of outro_date_0005_5. The player brings it up once more when accepting Zoe's
  // apology.
  co_await evt(co, "She unclips her line and, without looking, hooks it onto your walrus.", "");
  co_await dlgA(co, "ZOE", "No one here to sign. Nothing to expense. So what's a suit doing on a pier?", ANIMATION_HAPPY);
}

// Both versions of this talk have to deliver the same boasts: seven straight hits, and a first
// million at twenty with an injury. The menu after them is shared, and its second option asks
// "Twenty?", which Zoe answers with her time in traction.
Task intro_date_0005_5(Context& co) {
  const Value zoe = zoeState();

  if (isAcquainted(zoe)) {
    co_await dlgA(co, E, "I'm showing {YOU} the city. It's a date, actually. Our second. We were renewed.", ANIMATION_HAPPY);
    co_await dlgA(co, "ZOE", "Adorable. Holding hands. That's one free arm each in an ambush.", ANIMATION_HAPPY);
    // Only the two values accepted by isAcquainted() get this far, so the else below is the split
    // from Chance and needs no test.
    if (zoe == ZOE_WITH_CHANCE) {
      co_await dlg(co, "ZOE", "Came here with Chance once. He did the basketball toss for three hours. Drew a crowd.");
    } else {
      co_await dlgA(co, "ZOE", "Came here with Chance once. He won me a giraffe. Still have it. Haven't hit it much.", ANIMATION_SAD);
    }

    co_await dlgA(co, "ZOE", "Anyway. Busy since. Seven straight hits. So many awards, I use them as weights.", ANIMATION_HAPPY);
    co_await dlgA(co, "ZOE", "Made my first million at twenty. Had a concussion. Found out later.", ANIMATION_HAPPY);
  } else {
    // From here on, a player who hasn't met Zoe never hears the name Chance, in this scene or the
    // later ones. That is why outro_date_0005_6 gives this player a separate line about an unnamed
    // boyfriend.
    co_await dlgA(co, E, "Where are my manners? She landed on them. {YOU}, this is Zoe Tarrick.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "The biggest action star alive. If you've seen something explode, she was probably walking away from it.", ANIMATION_HAPPY);
    co_await dlg(co, "ZOE", "Skip it. Everyone knows who I am.");
    co_await dlgA(co, U, "I've seen ~Maximum Recoil~ five times! You put a forklift in a headlock!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'd shake your hand, but I'm full of walrus.", ANIMATION_HAPPY);
    if (playerIs(CharacterType::MOVIE_STAR)) {
      co_await dlgA(co, E, "And this is {YOU}, a movie star on the way up. You'll be fighting over billing someday.", ANIMATION_HAPPY);
    } else if (playerIs(CharacterType::DIRECTOR)) {
      co_await dlgA(co, E, "And this is {YOU}, a director on the way up. Be nice, and you might get an audition.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, E, "And this is {YOU}, a fashionista on the way up. In two years you'll be on the waiting list.", ANIMATION_HAPPY);
    }

    co_await dlgA(co, "ZOE", "On the way up. Cute. I live there.", ANIMATION_HAPPY);
    co_await dlgA(co, "ZOE", "Seven straight hits. Had to reinforce the floor under the awards.", ANIMATION_HAPPY);
    co_await dlgA(co, "ZOE", "First million at twenty. Signed for it in two casts.", ANIMATION_HAPPY);
  }

  // The answer changes only the lines right below it and isn't stored. Both replies return to Zoe
  // turning back to Ethan, so nothing after the branches may depend on which was picked.
  const int retort = co_await showTextMenu(co, "Zoe waits for you to be impressed.", "Are you... bragging?|Twenty? What took you so long?");
  if (retort == 0) {
    co_await dlgA(co, U, "Did you really jump off a Ferris wheel to read us your resume?", ANIMATION_SURPRISED);
    co_await dlg(co, "ZOE", "That was the short version. The long one has a bear in it.");
  } else {
    co_await dlgA(co, "ZOE", "I was in traction. You think traction's funny?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "No, of course not. I was only teasing.", ANIMATION_SAD);
    co_await dlgA(co, "ZOE", "So you tease the injured. Go to hospitals for it, or just wait till they get out?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "What? How did I get all the way over ~here~?", ANIMATION_SURPRISED);
  }

  co_await dlgA(co, "ZOE", "Cufflinks. You filled out. That jacket used to have more room in it.", ANIMATION_HAPPY);
  co_await dlgA(co, "ZOE", "And you never call. Lose my number?", ANIMATION_HAPPY);
  // The conversation isn't finished here. outro_date_0005_5 starts in the middle of it, with Zoe
  // recalling how Ethan followed her up a crane.
  co_await dlgA(co, E, "Lose it? You told me to eat it!", ANIMATION_SURPRISED);
}

// Shared by the two branches of outro_date_0005_5 in which Ethan has just spoken about Chance. The
// opening "But" needs such a sentence before it, so the remaining branch has a shorter line of its
// own.
Task notClearBefore(Context& co) {
  co_await dlg(co, E, "But I don't think I was clear before, and that's my fault. I'm so rarely asked to be.");
}

Task outro_date_0005_5(Context& co) {
  co_await dlgA(co, "ZOE", "You'd followed me up a crane. With a contract.", ANIMATION_HAPPY);
  co_await dlg(co, E, "I asked to represent you. I had a very moving speech.");
  co_await dlgA(co, "ZOE", "You had your eyes shut.", ANIMATION_HAPPY);
  co_await dlg(co, E, "And you said no, folded the contract into a plane, and hit a parked car with it.");
  co_await dlgA(co, "ZOE", "Good paper. Still think about it.", ANIMATION_HAPPY);
  co_await dlg(co, E, "So does the owner of the car. Have you changed your mind?");
  co_await dlgA(co, "ZOE", "No. Don't need another agent.", ANIMATION_HAPPY);
  co_await dlgA(co, "ZOE", "Got an opening for a friend, though. You and me. Starting now.", ANIMATION_HAPPY);

  // Read once and used on both sides of showQuestComplete(): for the talk of friendship, for
  // Ethan's refusal and for Zoe's reaction to it.
  const Value zoe = zoeState();
  if (isAcquainted(zoe)) {
    co_await dlg(co, E, "We're already friends. You sent me a tourniquet for my birthday. It was monogrammed.");
    co_await dlgA(co, "ZOE", "~Good~ friends, Cufflinks. Close range.", ANIMATION_LOVE);
  } else {
    co_await dlgA(co, "ZOE", "A ~good~ friend. The close-range kind.", ANIMATION_LOVE);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "Zoe shifts one hip. It's beautifully done. You and Legal find yourselves over by a trash can.", "");
  co_await dlgA(co, "ZOE", "I wrap in an hour. Then karaoke at Marvella's. Private. No press.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "~The~ karaoke night? I know a man who got married to be a plus-one at that!", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "Imogen Sayle's coming. Warren Oakhurst does power ballads. Half the room's between agents.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Half the room.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "Rich. Sad. Holding pens.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I could pay off the car. I could pay off the ~suit~.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "One seat left. Next to me. We do a duet, you take the high part, I dip you.", ANIMATION_LOVE);
  co_await evt(co, "You know exactly what that room would mean to him. You start putting together a face that says it's fine.", "");
  co_await dlgA(co, E, "That's the best offer I've ever had, Zoe. I'm going to be thinking about it when I'm eighty.", ANIMATION_SAD);
  co_await evt(co, "He straightens his tie and steps forward. Zoe smiles. He keeps going, right past her.", "");
  co_await evt(co, "He hunts around under the walrus until he finds your hand, and he takes it.", "");

  if (zoe == ZOE_WITH_CHANCE) {
    co_await dlgA(co, E, "I don't know what's going on with you and Chance, and I won't be the thing you hit him with.", ANIMATION_ANGRY);
    co_await notClearBefore(co);
  } else if (zoe == ZOE_SPLIT_FROM_CHANCE) {
    co_await dlgA(co, E, "I'm sorry about you and Chance. I mean that. You deserved a lot better.", ANIMATION_ANGRY);
    co_await notClearBefore(co);
  } else {
    co_await dlg(co, E, "I don't think I was clear before.");
  }

  co_await dlg(co, E, "I'm on a date.");

  // "The up-and-comer" echoes Ethan's introduction in intro_date_0005_5, which only a player new
  // to Zoe has heard. Otherwise Zoe knows the name and uses it.
  if (zoe == ZOE_NOT_MET) {
    co_await evt(co, "Zoe follows his arm to its end, and seems to discover that the walrus has a person attached.", "");
    co_await dlg(co, "ZOE", "Huh. So this is the up-and-comer. Thought it was a delivery.");
  } else {
    co_await evt(co, "Zoe finally gives you her first real look of the night. It's the one she gives a locked door.", "");
    co_await dlg(co, "ZOE", "You're passing on me for {YOU}? {YOU} isn't even famous.");
  }

  // The two lines differ only in the pronoun and are written out in full, so any rewording has to
  // be made in both.
  if (isMale(U)) {
    co_await dlg(co, "ZOE", "You and me are heavyweights, Cufflinks. He's not even on the card.");
  } else {
    co_await dlg(co, "ZOE", "You and me are heavyweights, Cufflinks. She's not even on the card.");
  }

  co_await evt(co, "Ethan unhooks her line from Legal, hands it back, and draws you away down the pier.", "");
  co_await dlg(co, E, "I size people up for a living, and I'm never off by a pound.");
  co_await dlgA(co, E, "I'm leaving with the biggest name here. Talk like that again and I really will lose your number.", ANIMATION_ANGRY);
  co_await dlgA(co, "ZOE", "Fine! Go! I'll sing both parts!", ANIMATION_ANGRY);
}

Task intro_date_0005_6(Context& co) {
  co_await evt(co, "You walk back along the railing. Ethan still has your hand, and his is shaking a little.", "");
  co_await dlg(co, U, "So. A crane. You really wanted to represent her that badly?");

  // Either answer leads back to Ethan's "back then" line, and the choice isn't kept. That shared
  // line can't lean on anything said in just one branch, such as the other climbers or the
  // studios.
  const int opinion = co_await showTextMenu(co, "Ethan wanted Zoe as a client.", "I can see why.|Why? She's completely unhinged.");
  if (opinion == 0) {
    co_await dlgA(co, E, "You can? She just parked you next to the garbage.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "And I couldn't take my eyes off her while she did it.");
    co_await dlg(co, U, "She's a star, Ethan. One client like that, and you'd never paint another booth.");
  } else {
    co_await dlg(co, U, "She fell out of the sky and tried to leave with you. I've seen hawks with more small talk.");
    co_await dlg(co, E, "She was awful tonight. She's also one of five people on earth who can open a movie on her name.");
    co_await dlg(co, U, "Do the other four use doors?");
    co_await dlg(co, E, "She started out as the body that goes through the window. No family in the business, no money.");
    co_await dlg(co, E, "Now the studios ask her when summer is. You don't see that twice in a career.");
    co_await dlgA(co, U, "Oh. So she's who you'd be, if you could take a punch.", ANIMATION_SAD);
    co_await dlg(co, E, "I thought she might know a fellow climber when she saw one. Hence the crane.");
  }

  co_await dlg(co, E, "I was new to this end of town back then. I thought if I stood next to someone huge, I'd count.");

  co_await dlgA(co, U, "And tonight you could've had a whole room of huge. Instead you got a student and a walrus.", ANIMATION_SAD);
  co_await dlg(co, E, "Those people are already found, {YOU}. All that's left to do for them is answer the phone.");
  co_await dlg(co, E, "What I want is to see someone before anybody else does, and be so sure that it keeps me up at night.");
  co_await dlg(co, E, "And then there you were at Dissolve, with one shoe, one brand-new enemy and no idea how good you were.");
  co_await dlg(co, E, "I exaggerate all day long. Then I tell people about you, and it's all true. It's the only rest I get.");
  // Zoe's voice comes before the narration that shows where she was hiding, which makes the
  // interruption a surprise. The player's question stays unanswered, and outro_date_0005_6 opens
  // with Ethan stepping in between.
  co_await dlgA(co, "ZOE", "My people don't talk about me like that. And I pay them.", ANIMATION_SAD);
  co_await evt(co, "Zoe steps out from behind the churro cart and walks up, like an ordinary person, on the ground.", "");
  co_await dlgA(co, U, "How long have you been there? How were you ~ahead~ of us?", ANIMATION_SURPRISED);
}

Task outro_date_0005_6(Context& co) {
  co_await evt(co, "Ethan moves in front of you. It's like watching an umbrella stand up to a hurricane.", "");
  co_await dlgA(co, E, "If this is round two, Zoe, you'll have to go through me. I realize that won't take long.", ANIMATION_ANGRY);
  co_await dlgA(co, "ZOE", "Stand down. Came to apologize.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "Don't do it much. Might pull something.", ANIMATION_SAD);

  const Value zoe = zoeState();
  // All three cases need different words, so isAcquainted() wouldn't be enough here. Zoe speaks of
  // Chance in the past after the split and in the present while they're together. The last line
  // avoids his name for a player who has never heard it.
  if (zoe == ZOE_SPLIT_FROM_CHANCE) {
    co_await dlgA(co, "ZOE", "Been bad since Chance and I ended. House is quiet. Keep picking fights just to hear something.", ANIMATION_SAD);
  } else if (zoe == ZOE_WITH_CHANCE) {
    co_await dlgA(co, "ZOE", "I love Chance. But we had a fight. Bad one. The kind with words.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, "ZOE", "Got a boyfriend. Love him. We had a fight, a bad one. The kind you can't ice.", ANIMATION_SAD);
  }

  co_await dlgA(co, "ZOE", "Then I look down, {YOU}, and there's Ethan. Remembered how great he is. Scared stiff, climbs the crane anyway.", ANIMATION_SAD);

  co_await dlgA(co, "ZOE", "I see a thing I want, I jump. It's how I'm built.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "Got me everything I have. Never had to check who's standing where I land.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "Tonight it was you. Cheap shot. I'm sorry.", ANIMATION_SAD);

  // Comes after the apology but before the menu, so the step is complete whether or not the player
  // forgives her.
  co_await showQuestComplete(co);

  co_await evt(co, "She nods once, as if ending a call, and turns to go.", "");

  // Both branches have two jobs that the shared ending relies on. Zoe must say that Ethan's love
  // shows, "from ninety feet" or "like a black eye", because the player goes on with "So it shows,
  // apparently." She must also leave, so that the two are alone when the pier closes.
  const int mercy = co_await showTextMenu(co, "Zoe is leaving.", "Accept her apology.|Let her walk away.");
  if (mercy == 0) {
    co_await dlg(co, U, "Zoe, wait. We're good. I can't exactly fault your taste.");
    co_await dlgA(co, "ZOE", "Took the hit, stayed up, shook hands. I was wrong. You're on the card.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Just ask before you clip anything to my walrus.");
    co_await dlgA(co, "ZOE", "Deal. And Cufflinks, fix your guard. You're in love, and it's showing from ninety feet.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "I'm in... That's a very loaded term! We haven't announced anything!", ANIMATION_SURPRISED);
    co_await dlgA(co, "ZOE", "Wide open.", ANIMATION_HAPPY);
    co_await evt(co, "She vaults the railing. You listen for a splash, but there isn't one.", "");
  } else {
    co_await evt(co, "You say nothing. She gets a few steps down the pier before she stops.", "");
    co_await dlgA(co, "ZOE", "Fair. I wouldn't either.", ANIMATION_SAD);
    co_await dlg(co, "ZOE", "Hang on to him, {YOU}. He walked out on the best room in town and didn't look back. I checked.");
    co_await dlg(co, "ZOE", "You love this one, Cufflinks. Shows like a black eye.");
    co_await dlgA(co, E, "I... We have no statement at this time!", ANIMATION_SURPRISED);
    co_await evt(co, "She lifts one hand and walks off toward the wheel, where twelve men are still going around.", "");
  }

  co_await dlg(co, U, "So it shows, apparently. Are you going to confirm that, or do I have to ask your people?");
  co_await dlgA(co, E, "I'd have to run it by Legal.", ANIMATION_HAPPY);
  co_await evt(co, "Somewhere a big switch clunks. The music winds down, and the stalls go dark one after another.", "");
  co_await dlgA(co, E, "No. No, they can't be closing. I had us on the wheel at ten. I finally had the money.", ANIMATION_SAD);
  co_await dlgA(co, E, "That's two dates. I slept through one, and the other got invaded.", ANIMATION_SAD);
  co_await dlg(co, U, "The wheel's waited this long. It gives us something to do next time.");
  co_await evt(co, "You take him by the shoulders and turn him around. One bulb is still burning, over a red curtain.", "");
  // Takes up the player's wish for proof from the end of outro_date_0005_3 and sends the pair into
  // the booth, where outro_date_0005_7 begins.
  co_await dlg(co, U, "Besides, you owe me some proof.");
  co_await dlg(co, E, "That booth has one very small stool.");
  co_await dlgA(co, E, "...An intimate venue. Yes. Lead the way.", ANIMATION_HAPPY);
}

// The order of the pictures matters: walrus, business smile, crooked smile, kiss. The fourth has
// no "Flash!" of its own because neither of them notices it. Later Ethan asks for number four, the
// kiss, and the player keeps three, the crooked smile. Adding or dropping a picture would make
// both numbers wrong.
Task outro_date_0005_7(Context& co) {
  co_await evt(co, "All three of you squeeze behind the curtain. Flash! The first picture is entirely walrus.", "");
  co_await dlgA(co, U, "I think Legal should wait outside.", ANIMATION_HAPPY);
  co_await evt(co, "Flash! The second catches Ethan in his business smile, with your fingers sticking up behind his head.", "");
  co_await dlgA(co, E, "Before the next one. Back at the barker's, you had a first choice. It's been killing me.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You're the professional. Size me up.", ANIMATION_HAPPY);
  co_await evt(co, "Flash! In the third, he's forgotten the camera. It's a smile you've never seen on him, and it's crooked.", "");
  co_await dlgA(co, U, "Any guesses? You've got about three seconds.", ANIMATION_LOVE);
  co_await dlgA(co, E, "Oh. I think I've got it on the nose.", ANIMATION_LOVE);
  co_await evt(co, "He kisses you, with one hand on your cheek and a cuff link cold against your jaw. Neither of you notices the flash.", "");

  co_await showQuestComplete(co);

  // The scene moves from the pier to the dorm between two lines, and this narration is the only
  // thing that tells the player so.
  co_await evt(co, "Outside your dorm, you hold the strip of photos under the porch light. Ethan keeps asking for one more screening.", "");
  co_await dlgA(co, E, "I'd like to discuss the rights to number four. My wallet has a little window, and nothing else in it.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's yours. I'm keeping three. What do I get in return?");
  co_await dlgA(co, E, "The rest of the city. There's an observatory, some canals, a pit full of tar. It could take years.", ANIMATION_HAPPY);
  co_await dlg(co, U, "That sounds like a long-term contract.");
  co_await dlgA(co, E, "Sleep on it. I'm going to. I hear there are dreams at the end, and I've got a good idea who's in them.", ANIMATION_HAPPY);
}

}  // namespace

// The only function here that can be called from outside, since the rest sits in the unnamed
// namespace. The scenes are made known through this list, so a new one needs an entry. showHit(),
// showMiss(), choosePrize() and notClearBefore() are left out because the scenes await them
// directly. The entries follow the order of the story.
void load() {
  registerScenes({
      QAN_SCENE(preview_date_0005_1),
      QAN_SCENE(outro_date_0005_1),
      QAN_SCENE(outro_date_0005_2),
      QAN_SCENE(intro_date_0005_3),
      QAN_SCENE(outro_date_0005_3),
      QAN_SCENE(outro_date_0005_4),
      QAN_SCENE(intro_date_0005_5),
      QAN_SCENE(outro_date_0005_5),
      QAN_SCENE(intro_date_0005_6),
      QAN_SCENE(outro_date_0005_6),
      QAN_SCENE(outro_date_0005_7),
  });
  // {YOU} is the only placeholder in braces that the texts above use, and it is the one name
  // listed here.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::date_0005_santamonica
