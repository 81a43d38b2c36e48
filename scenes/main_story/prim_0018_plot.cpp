// Chapter 18. KIP demands a new ending for Permanent Wound and lends a mansion. ANDERS takes away the villain, so the part goes to CHRIS.

#include "scenes/common.h"

namespace scenes::prim_0018_plot {
namespace {

using namespace qan;

// Each co_await finishes its line before the next one starts, so the source order is the playing
// order. The coroutine keeps only a reference to co, so the Context has to outlive the whole scene
// and not just the first call. The scene must leave the player with three things: the script has
// an unnamed flaw, neither partner has read the ending, and a line reading is planned to find the
// flaw.
Task outro_prim_0018_plot_1(Context& co) {
  co_await evt(co, "You follow the passage down to the Circle's headquarters, where Ethan waits to take you to Kip.", "");
  co_await dlg(co, E, "Screening room, wine cellar. That door's either the sauna or where they pick next year's stars.");
  co_await dlg(co, U, "And Kip runs all this? His note read like he owns the building.");
  co_await dlg(co, E, "Kip mentors the recruits. Nobody knows who runs it. Orders just come down, like weather.");
  co_await dlg(co, U, "Mentors. That sounds almost friendly. Hey, is this a unicorn or a very surprised horse?");
  co_await evt(co, "You smooth a fold in the wall hanging. Behind you, someone inhales as if stabbed.", "");
  // Some speakers are given as string literals, like this one, and others as identifiers. The
  // compiler catches a misspelled identifier but not a misspelled literal, so the literal has to
  // be copied letter for letter on every line for the same speaker. Kip's animated lines in this
  // chapter all use ANIMATION_ANGRY, even the mild ones, while his driest remarks go through dlg
  // with no animation.
  co_await dlgA(co, "KIP", "UNHAND that! My family has had those tapestries for five centuries, and no one has ever ~felt~ them!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "{YOU}, meet Kip. Kip, you're looking well. The hair's very tall today.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Sorry. I only used one finger. Zoe says hi.", ANIMATION_SAD);
  co_await dlgA(co, "KIP", "Eight nuns went blind on that unicorn. And now I am to mentor the finger.", ANIMATION_ANGRY);

  // Only one line differs between the two paths, and anything isMale does not accept takes the
  // else. Both versions open with the same century-old servant joke, because the shared line after
  // the branch answers it with "But pedigree counts for nothing now". A rewrite of either version
  // has to keep leading into that answer.
  if (isMale(U)) {
    co_await dlgA(co, "KIP", "A century ago, a young man like you might have been under-footman here. For the outdoor boots.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "KIP", "A century ago, a young woman like you might have assisted a maid here. Not a good maid.", ANIMATION_ANGRY);
  }

  co_await dlgA(co, "KIP", "But pedigree counts for nothing now. These days we take anyone who happens to be ~gifted~.", ANIMATION_ANGRY);
  co_await dlg(co, U, "That must be hard on you.");
  co_await dlgA(co, "KIP", "I bear it. And since your career reflects upon mine, I have read this ~Permanent Wound~.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Isn't it amazing? We can start shooting as soon as--", ANIMATION_HAPPY);
  co_await dlgA(co, "KIP", "It would leave a stain on your name for three generations.", ANIMATION_ANGRY);
  co_await dlg(co, "KIP", "The film cannot be made. There. I do find mentoring rewarding.");

  // Completion is shown in the middle of the scene, not at its end. What comes before it settles
  // this quest, and what comes after it sets up the next one. Each outro in the chapter is built
  // this way with exactly one such call, and the intros have none.
  co_await showQuestComplete(co);

  co_await dlgA(co, U, "Is this because Holly corrected your poems?", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "I have not given that woman's forty-three comments a moment's thought.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Every studio in town wanted that script. She's had buyers lined up down the dock.");
  co_await dlgA(co, "KIP", "She never refused a buyer. She refused their ~changes~, and they took their hats and left.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "But those were little things. One of them only wanted to add a dog.", ANIMATION_SURPRISED);
  // Kip says that there is a hole but not what it is. The reading in the next scenes depends on
  // that, since the characters have to find the flaw for themselves. Naming the ending here would
  // spoil the discovery.
  co_await dlgA(co, "KIP", "To stand in front of the hole. That script has a flaw, as any careful reader sees.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Then save us some time and tell me what it is.");
  co_await dlgA(co, "KIP", "I do not cut up other people's meat. Have her fix it, drop the film, or be dropped.", ANIMATION_ANGRY);
  co_await evt(co, "He whispers something comforting to the unicorn and stalks away.", "");
  // This line and the two after it explain how two people could back a script without knowing how
  // it ends: one saved the last ten pages, and the other lost them to hot wax. Without this
  // admission, their shock at the reading would make no sense.
  co_await dlgA(co, U, "I didn't see any flaw. But I've been saving the last ten pages. What did you think?", ANIMATION_SAD);
  co_await dlg(co, E, "I cried so hard in that car wash, I opened a window. The last ten got the hot wax.");
  co_await dlgA(co, U, "We bet a million dollars on a script neither of us has finished?", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "So we hold a line reading with the Entourage. No flaw can hide from a bored actor.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Book a room. One that Holly can't see from the water.");
}

// Hands out the parts before the reading, so that the outro can go straight into performed lines
// without saying who plays whom. It also plants the orange and the request to speak up if anything
// feels wrong. It ends on "Fade in", and the outro opens with the first stage direction.
Task intro_prim_0018_plot_2(Context& co) {
  // Two of the names are placeholders in braces, so the sentence has to read well with whatever
  // names are put in. The same goes for later narration that uses them: avoid pronouns or details
  // that would suit only one person.
  co_await evt(co, "In a borrowed classroom, Ethan deals out scripts to Zoe, Addison, {QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME}.", "");
  co_await dlgA(co, A, "Ooh, who am I? I wore a neutral, but I'm really hoping for somebody's kind aunt.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Mine says 'corrupt mayor, damp.' I can do damp. Do I get to take a bribe?", ANIMATION_HAPPY);
  // The Boss is a woman from here until the emergency meeting in the fifth outro, where the part
  // is rewritten for a man. Lines between those two points have to say "she" and "her" for the
  // Boss, and lines after it "he".
  co_await dlg(co, E, "Several. Addison, you're the Boss. Runs the syndicate, total psychopath, nobody's aunt.");
  co_await dlg(co, "ZOE", "Maria Lopez. Cop. Six months to live. Goes undercover to gut the syndicate first. Don't need the pages.");
  co_await dlgA(co, Q1, "I'm the Boss's bodyguard, and also, according to page thirty, her lover. Wow. And page thirty-one.", ANIMATION_SURPRISED);
  // The orange starts here as a prop and then becomes the villain's trademark. It returns in the
  // reading, in the last line of the script, in the talk about casting Desiree, and in Chris's
  // audition. Cutting it here would leave those later mentions without a source.
  co_await dlgA(co, A, "I peel an orange, and people get nervous when I finish. Oh, I hate her. Who has an orange?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "In my bag. Now, there's a mistake in here somewhere. If anything feels wrong, speak up.");
  co_await dlgA(co, E, "I'll do the stage directions. Phones off, everybody. Fade in.", ANIMATION_HAPPY);
}

// Alternates three layers: lines performed from the script, narration that skips ahead through the
// pages, and the readers' own remarks. Single quotes inside the strings mark the performed words,
// so a reader who drops out of character also leaves the quotes. The pace is fast up to page
// seventy and then slows down for the last scene, where the flaw is found.
Task outro_prim_0018_plot_2(Context& co) {
  co_await dlg(co, E, "'A doctor's office. Rain. Maria looks at her X-ray the way she'd look at a suspect.'");
  co_await dlgA(co, "ZOE", "'Keep the pamphlet, Doc. One woman owns this city, and I just became the cop she can't threaten.'", ANIMATION_ANGRY);
  co_await evt(co, "The pages fly. Maria buries her badge, drives for the syndicate and works her way up.", "");
  co_await dlgA(co, A, "'My last driver had a lovely singing voice. I found out when I shut his hand in the piano.'", ANIMATION_HAPPY);
  co_await evt(co, "Addison smiles sweetly and drops a curl of orange peel. {QUEST_CHAR_1_NAME} edges away.", "");
  co_await dlgA(co, Q1, "'I'd take a bullet for you, my love. I only wish I knew which side it would come from.'", ANIMATION_SAD);
  co_await evt(co, "By page seventy, Maria is coughing blood and has followed the money to City Hall.", "");
  co_await dlgA(co, "ZOE", "'I'm short on time, Mayor. How much did you get for my city?'", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "'I never sold this city! I leased it!'", ANIMATION_SURPRISED);
  // Praise comes right before the fall. Having him say at page seventy that there is no flaw
  // pushes the problem into the final scene, so the reading ends up proving Kip right.
  co_await dlgA(co, U, "Seventy pages and no flaw, Ethan. The only thing wrong with this script is that it has to end.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "I've already picked my seat at the Laurelles. Last scene! 'The penthouse. Maria, barely standing, draws her gun.'", ANIMATION_CHEER);
  co_await evt(co, "Everyone leans in. Zoe rises from her chair, aiming two fingers.", "");
  // The closing quote before "Huh" is where Zoe stops acting and starts reacting to the page. Her
  // surprise has to be real, because she says later that her copy stopped at the gun. The dropped
  // gun matters again in the next outro, where it can be turned into a trick.
  co_await dlgA(co, "ZOE", "'Police. You're under arrest.' Huh. Says I drop the gun. Says it's too heavy.", ANIMATION_SURPRISED);
  co_await dlg(co, A, "'Oh, Detective, I've known since I hired you. I pay your doctor.'");
  // The offer of the good chair is repeated almost word for word when Chris tries out the role.
  // Change it here and his audition no longer echoes the original Boss.
  co_await dlg(co, A, "'Why would I kill you? It's being taken care of. Have the good chair, dear. I'll wait.'");
  co_await evt(co, "You turn the page, looking for the backup or the second gun. There is half a page left.", "");
  co_await evt(co, "Maria sits and watches the sun set on the city she didn't save. After dark, she stops breathing.", "");
  co_await evt(co, "The Boss finishes her orange and rings for someone to clean the penthouse. The end.", "");

  co_await showQuestComplete(co);

  co_await dlgA(co, "ZOE", "I die. In a ~chair~. And she gets away with it? My copy stopped at the gun!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "Somebody was being kind. There's our fatal flaw, everyone. It's the fatality.", ANIMATION_SAD);
  // The sentence is left unfinished on purpose. The menu prompt picks up its last words, and each
  // option supplies an ending, so the three strings have to be edited together.
  co_await dlgA(co, U, "Two hours of rooting for her, and then that. This movie is never going to...", ANIMATION_SAD);

  // The options travel in one string with a bar between them, so an option's own text cannot
  // contain a bar. The result counts from zero: picking "...count as art." gives 0 and runs the
  // first branch, where Ethan agrees that it is art. Picking "...make any money." gives 1 and runs
  // the else. A third option would also land in the else unless a test were added for it.
  const int verdict = co_await showTextMenu(co, "It's never going to...", "...count as art.|...make any money.");
  if (verdict == 0) {
    co_await dlg(co, E, "Oh, it's art. Critics love a dark ending. They'd carry that chair through the streets.");
    co_await dlgA(co, E, "But critics get in free. Everyone else goes to see the one with the talking dog.", ANIMATION_SAD);
  } else {
    // Only this answer passes a reward: REWARD_COINS with an amount of 5, placed after the
    // animation argument. The art branch is also two lines long but pays nothing, so the choice
    // affects the reward as well as the wording.
    co_await dlgA(co, E, "Not a dime. You think like me now, and I'm sorry it happened so young.", ANIMATION_SAD, REWARD_COINS, 5);
    co_await dlg(co, E, "Nobody hires a babysitter to watch evil win on a technicality.");
  }

  // Both answers meet again here. The verdict is a local value that nothing reads after the
  // branch, so the lines from here on must not refer to which answer was chosen.
  co_await dlgA(co, U, "So Kip's right. I hate that. The ending has to change.", ANIMATION_SAD);
  co_await dlg(co, E, "It does, and Holly's refused famous directors. She fogged Anselm Krogh's glasses and wrote NO in them.");
  co_await dlg(co, U, "She likes me, though. I'll just give her a small, friendly note.");
  co_await dlgA(co, E, "She tore apart the last man who gave her a note. He's in dairy now.", ANIMATION_SAD);
  co_await dlg(co, U, "You're my agent. Aren't you supposed to come to negotiations?");
  co_await dlg(co, E, "Standard terms since Bianca's trailer: I'm with you in spirit, from the car.");
  // The two-page coffee order is the lead-in to the next intro, which opens with two baristas and
  // a diagram making it. Ethan's promise to stay in the car also explains why he is missing from
  // the boat and waiting on the dock afterwards.
  co_await dlgA(co, U, "Then wish me luck. And write out that coffee order of hers. Both pages.", ANIMATION_SAD);
}

// Turns a welcome gift into a quarrel within a few lines. Holly's delight at the coffee has to
// come first, because the word "ending" is what makes her see it as a bribe. The scene stops on
// that accusation and the outro starts with the argument itself. The bribe joke is closed only
// when she asks for the cup back.
Task intro_prim_0018_plot_3(Context& co) {
  co_await evt(co, "It takes two baristas and a diagram, but you board the ~Shallow Draft~ with one perfect cup.", "");
  co_await dlgA(co, H, "Is that a triple ristretto, half oat, half almond, with a pump and a half of cardamom?", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "And the cinnamon's UNDER the foam! Nobody gets it under! {YOU}, I may dedicate something to you.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Drink up! So, we had a little reading, and we loved it, and speaking of the ending...", ANIMATION_HAPPY);
  co_await evt(co, "The cup stops an inch from her mouth. She sets it down and slides it away.", "");
  co_await dlgA(co, H, "Nobody was speaking of the ending. This is a ~bribe~ coffee.", ANIMATION_ANGRY);
}

// Holds two menus in a row, and each pair of branches joins up again before the next step, so
// there are four routes to a single result. On each of them Holly keeps Maria's death and agrees
// to write a new ending. The shared lines between and after the menus have to fit all four.
Task outro_prim_0018_plot_3(Context& co) {
  co_await dlgA(co, U, "It's beautifully written, Holly. But she loses, and then it stops. We can't sell tickets to that.", ANIMATION_SAD);
  co_await evt(co, "Holly opens a locker full of studio letters. Every one of them begins 'It's beautifully written.'", "");
  // The number nineteen comes back in the friend branch and again in the shared question about
  // whether they all wanted her to live. All three have to change together.
  co_await dlgA(co, H, "Nineteen executives who wouldn't make it my way. I really thought you were different.", ANIMATION_SAD);
  co_await dlgA(co, H, "Shut your mouth, I can see a 'however' in it. Who are you to end my story?", ANIMATION_ANGRY);

  // Picking "A fellow artist." returns 0 and leads to the argument about a film that softened its
  // fairy tale. Picking "Your friend." returns 1 and leads to the one about Josiah Pell's first
  // draft. Neither wins Holly over: the first ends with her refusing to hand over Maria and the
  // second with a flat no, so the second menu still has something to solve.
  const int standing = co_await showTextMenu(co, "Who are you to tell her?", "A fellow artist.|Your friend.");
  if (standing == 0) {
    co_await dlg(co, U, "I make things too. I'm saying this as one artist to another.");
    co_await dlgA(co, H, "So were they. The head of marketing was an artist. He'd done a pottery weekend.", ANIMATION_ANGRY);
    co_await dlg(co, U, "Artists change endings all the time. Look at ~The Tallow Bride~. Everybody loves that movie.");
    co_await dlgA(co, H, "In the fairy tale she sits up to light him home, and she melts. Children wept for centuries.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "She melts? In the movie they move somewhere cold.", ANIMATION_SURPRISED);
    co_await dlgA(co, H, "With a singing wick. That's what artists did to her, and they're not getting Maria.", ANIMATION_ANGRY);
  } else {
    co_await dlg(co, U, "I'm your friend. None of those nineteen cared if you ever got off this boat.");
    co_await dlgA(co, H, "That's a low blow. Go on.", ANIMATION_SAD);
    co_await dlg(co, U, "That's Josiah Pell on your shelf. How did ~The Bargeman's Ward~ end, in his first draft?");
    co_await dlg(co, H, "Everybody drowned, and the one who didn't got a cough.");
    co_await dlg(co, U, "And his friends begged, and he changed it. People have been reading it ever since.");
    co_await evt(co, "Holly looks at the shelf. That one's spine is the most cracked of all.", "");
    co_await dlgA(co, H, "You looked that up in the coffee line. It's manipulative, and I'm touched.", ANIMATION_SAD);
    co_await dlgA(co, U, "Touched enough to change it?", ANIMATION_HAPPY);
    co_await dlgA(co, H, "No. Pell should have gotten different friends. I'm considering it myself.", ANIMATION_ANGRY);
  }

  // The branches join here. Holly restates her one fixed condition, which is that Maria dies, and
  // does it without mentioning fairy tales or Pell, since each player has heard only one of those
  // arguments.
  co_await dlgA(co, H, "Maria dies. It's in the title. I didn't call it ~Temporary Wound~.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Did all nineteen want her to live?");
  // Buck Dunnigan has to be introduced on this shared stretch. The comeback branch below has Holly
  // say she owes him an apology, and that joke would fall flat for half the players if he were
  // named in only one of the earlier branches.
  co_await dlgA(co, H, "Buck Dunnigan wanted her shot right in the disease. It came out the back, in flames.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "That's horrible. I'm not asking for that. She can die.", ANIMATION_SURPRISED);
  co_await dlg(co, H, "She can? Then what are you doing on my boat?");
  // The harbor offer is used twice later: by the shoes joke in the hero branch, and by Ethan
  // waiting with a towel on the shared path. The last sentence trails off so that the menu can
  // finish it.
  co_await dlg(co, U, "Pitching one different death. Hate it, and you can throw me in the harbor. What if she dies...");

  // Here 0 is "...and comes back to life?" and 1 is "...a hero?". The first looks like the wrong
  // answer, since Holly throws the player out, but it turns around and reaches the same idea as
  // the second. Neither choice fails the quest.
  const int death = co_await showTextMenu(co, "What if she dies...", "...and comes back to life?|...a hero?");
  if (death == 0) {
    co_await dlgA(co, U, "...and after the credits, one finger twitches! She's back for the sequel!", ANIMATION_CHEER);
    co_await dlg(co, H, "The sequel.");
    co_await dlgA(co, U, "~Permanent Wound 2: Reopened~.", ANIMATION_HAPPY);
    co_await dlgA(co, H, "I owe Buck Dunnigan an apology. At least his had a medical theory.", ANIMATION_ANGRY);
    co_await dlgA(co, H, "We're finished. Leave by the gangplank while I'm still offering it.", ANIMATION_ANGRY);
    co_await evt(co, "You climb out on deck. Behind you, the hatch hasn't quite closed.", "");
    // The phrase "going down anyway" is what saves this branch. Holly, listening through the hatch
    // that has not quite closed, repeats it and applies it to Maria. Rewording this line means
    // rewording her reply as well.
    co_await dlgA(co, U, "Sorry, Holly. I figured if I was going down anyway, I'd go down swinging.", ANIMATION_SAD);
    co_await dlgA(co, H, "Stop. Say that again. No, don't, it's a cliche. But she ~is~ going down anyway.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Maria? She can barely lift her gun.");
    co_await dlgA(co, H, "The Boss pulls up close to watch. She thinks it's safe. Maria has nothing left to lose.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "So she's got one swing left in her...", ANIMATION_SURPRISED);
    // "Get back here" does some staging work. The player had climbed out on deck, while the shared
    // lines below take place beside Holly and her coffee, so this call has to bring the player
    // back before the branches join.
    co_await dlgA(co, H, "She dies, and she takes the Boss with her. Oh, that's been lying there for years. Get back here.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "...on her feet. She's got one night left, and she isn't scared to lose it.");
    co_await dlg(co, U, "So she plays too weak to stand. Then she takes the whole syndicate down with her.");
    // Reuses the gun that Maria drops in the original script. The weakness that made the ending
    // hopeless now becomes her plan, so Holly can accept the change without giving up the death.
    co_await dlgA(co, H, "The dropped gun is a ~feint~. She still dies, she just gets to aim it.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Should I start taking off my shoes for the harbor?");
    co_await dlgA(co, H, "It's sadder, and it's ~better~. You're the first who ever let me keep the funeral!", ANIMATION_SURPRISED);
  }

  co_await dlg(co, H, "You've hired me, fed me and yelled at a professor for me. I hate being in debt.");
  co_await dlgA(co, U, "Then write it, and we're square. I'd have done the yelling for free.", ANIMATION_HAPPY);
  co_await dlgA(co, H, "You'll have the new ending by morning. Now hand me my bribe, it's getting cold.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Ethan is waiting by the dock with a towel, a blanket and the engine running.", "");
  co_await dlgA(co, E, "You're dry. Why are you dry? Did she do it with words?", ANIMATION_SURPRISED);
  // This summary has to be true whichever pitch was picked. It is, because both branches end with
  // Maria dying and taking the villain down with her: the first says so outright, and the second
  // has her take down the whole syndicate.
  co_await dlgA(co, U, "She's rewriting it now. Maria dies, and the Boss goes with her.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "You got a change out of Holly Straker. It's the deal of the century, and it's ruined me.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Ethan. Did you bet against me?");
  // The lost bet puts Ethan in the capelet for a week of story time. The mansion scene and the
  // restaurant scene both joke about what he is wearing, so removing the bet here would leave
  // those jokes unexplained.
  co_await dlgA(co, E, "I hedged. Addison backed you. Now I wear one of her experiments for a week. It's a 'capelet.'", ANIMATION_SAD);
  co_await dlgA(co, U, "This day keeps getting better. Tell Kip his flaw is fixed.", ANIMATION_CHEER);
  // Sets the place and time for the next scene. The fourth quest has no intro in this file, and
  // its outro opens at the gate with Kip complaining that the pair are a minute early for this
  // noon meeting.
  co_await evt(co, "Ethan texts. Kip replies at once: 'How unlike you both. The hills, at noon. I have a surprise.'", "");
  co_await dlg(co, E, "He's signed it with his full name and a little crest.");
  co_await dlg(co, U, "Kip has surprises? I'd pictured him having grievances.");
  co_await dlgA(co, E, "Mine involved a swan. I'm keeping the towel in the car.", ANIMATION_SAD);
}

// Moves from the gate to the private room and then down to the drawing room. The middle part
// depends on the player's character type, and the rest is shared. By the end the film has a house
// and what looks like an easy answer for the villain, which the next quest takes away again.
Task outro_prim_0018_plot_4(Context& co) {
  co_await evt(co, "Half a mile beyond a gate stands a white mansion with more columns than a newspaper.", "");
  co_await dlgA(co, E, "I count thirty windows, and that's just the garage. Nobody look at my shoulders.", ANIMATION_SURPRISED);
  co_await dlgA(co, "KIP", "You are a minute early, which is grasping. Ethan, what is that garment?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "It's a capelet. He lost a bet. Whose house is this?", ANIMATION_HAPPY);
  co_await dlgA(co, "KIP", "The Circle's. One of the small ones. Your crime boss requires a mansion, so you will film here.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "A free location! That's a fifth of the budget, back from the dead!", ANIMATION_CHEER);
  // The words "on loan" and, just below, "reside" matter later. Kip uses the house as a threat in
  // the sixth outro, when the player tries to skip the Circle's function, and these lines are what
  // give him the right to.
  co_await dlgA(co, "KIP", "It is on loan for some months. And as no recruit of mine may sleep near a vending machine...", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Wait. I get to ~live~ here?", ANIMATION_SURPRISED);
  co_await dlgA(co, "KIP", "You get to reside. The tapestries are in a place of safety. Walk on the dark squares.", ANIMATION_ANGRY);
  co_await evt(co, "Two staircases later, he stops at a pair of doors. Their gold star is engraved: {YOU}.", "");
  co_await dlgA(co, U, "That's my name. It's screwed on and everything.", ANIMATION_SURPRISED);
  co_await dlg(co, "KIP", "Screws turn both ways. Do go in.");

  // Picks what lies behind the door. A MOVIE_STAR gets the dressing room and a FASHIONISTA the
  // design studio, while any other type falls through to the filming studio. A new character type
  // would therefore be shown cameras until it had a test of its own.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await evt(co, "It's a dressing room: a wall of mirror, a wall of hair products and makeup, and a gym.", "");
    co_await dlgA(co, "KIP", "An actor's face and figure are Circle property. Yours have been carelessly stored.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "I can see all of me at once! In the dorm I do it in installments.", ANIMATION_HAPPY);
    co_await dlgA(co, "KIP", "Yes, one can tell you were raised by a medicine cabinet. That jar is for elbows.", ANIMATION_ANGRY);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await evt(co, "It's a design studio, with light desks, sewing machines, mannequins and bolt upon bolt of fabric.", "");
    co_await dlgA(co, "KIP", "The silk is from Lyon, the wool from the Andes. The lace left Bruges under guard.", ANIMATION_ANGRY);
    co_await dlg(co, "KIP", "They may confuse you. They are what cloth was before your people made it out of bottles.");
    co_await dlgA(co, "KIP", "The mannequins are modeled on my great-aunts, so mind the pins. Are you listening?", ANIMATION_ANGRY);
    // The player has no spoken line in this branch, unlike in the other two. Kip's complaint about
    // the cashmere shows the reaction instead, so it should stay last, after the fabrics have been
    // described.
    co_await dlgA(co, "KIP", "Take your face out of the cashmere. Neither of you can breathe.", ANIMATION_ANGRY);
  } else {
    co_await evt(co, "It's a private studio, with editing computers, lighting rigs and a dozen cameras on tripods.", "");
    co_await dlgA(co, "KIP", "I am told that these are the best. I wouldn't know. In my family, one is painted.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Is that an Orrery Mark Five? That camera doesn't come out until next year!", ANIMATION_SURPRISED);
    co_await dlg(co, "KIP", "For the public, things come out. For us, they are simply about the house.");
    co_await dlgA(co, U, "It can shoot a black cat in a cave. I read that the manual is only a rumor.", ANIMATION_HAPPY);
    co_await dlgA(co, "KIP", "A change from what you grew up with. A shoebox with a hole, I assume, shared among the village.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Keep talking. I want to see how it handles a sneer in low light.", ANIMATION_HAPPY);
  }

  // Thanks Kip for a perfect room made as unpleasant as possible. That works after all three rooms
  // because each branch contains at least one insult from him. A friendlier version of any branch
  // would break the line.
  co_await dlgA(co, U, "It's perfect, and you've made it as unpleasant as you could. Thank you, Kip.", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "Don't. Gratitude from your sort is so damp. Go downstairs, you have callers.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  // Zoe on the chandelier is there for a reason: a few lines down, Kip says that the actress
  // already delivered is hanging from the fixtures. The player's excuse about the chandelier in
  // the last scene also looks back to this.
  co_await evt(co, "In the drawing room, Ethan goes over the cast list while Zoe tests the chandelier.", "");
  co_await dlg(co, E, "Script, house, hero. All we need is a star to play the Boss. Someone who can scare Zoe.");
  co_await dlg(co, U, "Kip, I don't suppose the Circle has a famous actress about the house?");
  co_await dlgA(co, "KIP", "We have delivered one. She is hanging from the fixtures. Find the other yourself.", ANIMATION_ANGRY);
  co_await evt(co, "He leaves, slowing for one more look at the capelet. Zoe drops to the carpet.", "");
  co_await dlg(co, "ZOE", "Desiree. My friend. Has a Laurelle. Never loses her temper. It's all still in there.");
  co_await dlgA(co, U, "She'd apologize to the orange. It's brilliant. But she's a Stone. Would she work for me?", ANIMATION_SURPRISED);
  co_await dlg(co, "ZOE", "Already asked. She said yes, then sorry for shouting.");
  co_await dlgA(co, E, "I'll draw up the contract and book lunch with a view. Finally, an easy one!", ANIMATION_CHEER);
}

// Builds up confidence so that it can be knocked down. The signed-and-home-by-two plan, the thick
// paper and the lobster are each spoiled later: the contract is torn up, the paper makes that take
// three tries, and the lobster is canceled.
Task intro_prim_0018_plot_5(Context& co) {
  co_await evt(co, "The restaurant is built out over the sea. Even the gulls seem to have reservations.", "");
  co_await dlgA(co, U, "She's already said yes. So we order, she signs, and we're home by two?", ANIMATION_HAPPY);
  co_await dlgA(co, E, "The contract's right here, on the thick paper. I love a meeting that's already over.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Then I'm getting the lobster. I only came to see something go right.", ANIMATION_HAPPY);
  // The narration mentions only a wine list being lowered and does not say who holds it. The
  // speaker of the next line is the reveal, so the name should stay out of this sentence.
  co_await evt(co, "Desiree is by the rail, shredding a roll. Across from her, a wine list slowly lowers.", "");
  co_await dlgA(co, "ANDERS", "{YOU}. And Mr. Dresner, dressed as a lampshade. Do join us.", ANIMATION_HAPPY);
  co_await dlgA(co, "DESIREE", "I'm so sorry. He saw it on my calendar. I'm sorry, I should have written 'surgery.'", ANIMATION_SAD);
  co_await dlgA(co, U, "This is a private lunch, Anders.", ANIMATION_ANGRY);
  co_await evt(co, "Anders helps himself to a crab cake, and makes you wait while he chews.", "");
  co_await dlg(co, "ANDERS", "A father is never an intrusion. And I taught you so much at Timberlight.");
  co_await dlgA(co, "ANDERS", "Sit down, my young friend. It's time for another lesson.", ANIMATION_HAPPY);
}

// Takes the losses in order: first the contract, then Desiree, then the idea for the film, and
// last the player's credit on an earlier one. Each step closes off the answer to the one before.
// After completion is shown, the scene moves to the mansion and turns from defeat to a new plan.
Task outro_prim_0018_plot_5(Context& co) {
  co_await dlg(co, "ANDERS", "You made a public joke of my Bianca. Then I addressed your university board, and I was ~overruled~.");
  co_await dlg(co, U, "You lost. People do. It wears off.");
  co_await dlgA(co, "ANDERS", "I did not LOSE! I was embarrassed in front of teachers! People with ~lanyards~! Give me that.", ANIMATION_ANGRY);
  co_await evt(co, "He snatches the contract and tears it in half. On the thick paper, this takes three tries.", "");
  co_await dlg(co, U, "We can print another one. Desiree's a grown woman, and she wants the part.");
  co_await dlgA(co, "DESIREE", "I do, Daddy. I'm sorry, but it's a wonderful script, and I'd get to be horrible.", ANIMATION_SAD);
  // The threat is aimed at Desiree and not at the contract, because the player has just pointed
  // out that another copy can be printed. This gives her a reason to refuse a part she has said
  // she wants.
  co_await dlg(co, "ANDERS", "Then take it, my dear. I'll just let the lawyers know that I have one daughter.");
  co_await dlgA(co, "DESIREE", "You'd disinherit me? Over a movie?", ANIMATION_SURPRISED);
  co_await dlg(co, "ANDERS", "The trust, the house, your mother's piano. Bianca's been wanting somewhere to put her bags.");
  co_await evt(co, "For a second, you think Desiree's going to do it. Then she starts tidying her crumbs.", "");
  co_await dlgA(co, "DESIREE", "I can't be in your film, {YOU}. Please tell Zoe I tried. No, tell her the truth.", ANIMATION_SAD);
  co_await dlgA(co, "ANDERS", "Don't mope. You have a film of your own! It came to me halfway down a five-thousand-dollar Burgundy.", ANIMATION_HAPPY);
  co_await dlgA(co, "ANDERS", "~Sisterhoods~. Desiree and Bianca, as policewomen undercover in a crime syndicate. One has a cough.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That's our movie! You just put two of her in it!", ANIMATION_ANGRY);
  co_await dlg(co, "ANDERS", "Naturally. I copied it. Do try the crab cake. Oh, and we open the same weekend as you.");
  co_await dlgA(co, "ANDERS", "Four thousand screens. I believe that leaves you one, at an airport.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I knew you were petty, but how can you do this to...", ANIMATION_ANGRY);

  // Picking "...me? We were partners!" returns 0 and Anders mocks the old partnership. Picking
  // "...Desiree?" returns 1 and the talk turns to who will look like the copycat. In both branches
  // the player's first line begins with the chosen words, so the option text and that line should
  // be changed together.
  const int protest = co_await showTextMenu(co, "How can you do this to...", "...me? We were partners!|...Desiree?");
  if (protest == 0) {
    co_await dlgA(co, U, "...me? We made ~Clash at Sunset~ together. You called me your partner!", ANIMATION_ANGRY);
    co_await dlgA(co, "ANDERS", "I call my pedicurist 'maestro.' It keeps him cheerful while he works.", ANIMATION_HAPPY);
    co_await dlg(co, U, "If I'm such a nobody, why spend a whole movie on me?");
    co_await dlg(co, "ANDERS", "You're a fly in the bedroom. One swats it with the nearest eighty million dollars.");
  } else {
    co_await dlgA(co, U, "...your own daughter? She has a Laurelle! A cheap knockoff could wreck everything she's built!", ANIMATION_ANGRY);
    co_await dlg(co, "ANDERS", "Knockoff? By Friday she'll be on every bus. The original is whichever people hear of first.");
    co_await dlgA(co, U, "Holly wrote ours six years ago!", ANIMATION_ANGRY);
    co_await dlgA(co, "ANDERS", "And when my publicists are done, people will wonder how she copied me so early.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, Q2, "You're evil. You're actually evil, and I'm canceling my lobster.", ANIMATION_ANGRY);
  co_await dlg(co, U, "What do you want, Anders? An apology?");
  co_await dlg(co, "ANDERS", "I want you ruined. I want you parking my car, and I want to have trouble placing you.");
  // ~Clash at Sunset~ is named in full again because only the partnership branch has mentioned it.
  // Players who asked about Desiree hear of it here for the first time in this chapter, and "my
  // own movie" a few lines down tells them why the missing credit hurts.
  co_await dlgA(co, "ANDERS", "Oh, and happy news. ~Clash at Sunset~ is about to open nationwide. I've tightened the credits.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Tightened them by how much?", ANIMATION_SURPRISED);
  co_await dlg(co, "ANDERS", "By one name. You'd be amazed how much better they flow.");
  co_await dlgA(co, U, "You took me off my own movie? Ethan, tell him he can't do that.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "He owns the picture, {YOU}. He can. I'm sorry. Let's go before he sticks us with the wine.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  // The count of three matches the speakers in the rest of the scene: the player, Ethan and Holly.
  // Giving a line to anyone else would contradict it.
  co_await evt(co, "Back at the mansion, you call an emergency meeting. The table seats fifty. Three of you use a corner.", "");
  co_await dlg(co, U, "I'll be upset later. Right now I want to beat him. Who else can play the Boss?");
  co_await dlgA(co, E, "I've called every star actress. Half are under contract to Anders, and the rest want to be.", ANIMATION_SAD);
  co_await dlg(co, H, "I have the temperament. I'd only need to be someone else.");
  // Narrows the search with two conditions, someone too big to bully and someone who has already
  // shaken hands on it. Chris relies on the second when he accepts the part in the next outro, so
  // the handshake has to be mentioned here.
  co_await dlg(co, U, "We need somebody too big to bully. Somebody who already shook on working with me...");
  co_await dlgA(co, U, "Chris! Chris Winters!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Huge star, lovely man. I foresee one problem with him as a leading actress.");
  co_await dlgA(co, U, "So the Boss becomes a man. Holly, put down the candlestick and hear me out.", ANIMATION_SAD);
  co_await dlgA(co, H, "I was only thinking with it. A big, gentle man, peeling an orange. Everyone's favorite neighbor.", ANIMATION_SURPRISED);
  // From here on the villain is John Black, and Chris uses that name when he doubts himself.
  // Ethan's next line counts two rewrites in a week: the ending agreed on the boat is the first,
  // and this change of villain is the second.
  co_await dlgA(co, H, "That's much more disgusting. I love it. He'll need a name you'd forget. John Black.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Years without moving a comma, and now it's two rewrites in a week?", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "A man stole my plot and gave it a ~cough~. I'd rewrite it in blood. Which room has a desk?", ANIMATION_ANGRY);
  co_await dlg(co, E, "All of them. Now we just ask the nicest man in America to shut a hand in a piano.");
  co_await dlgA(co, U, "Leave that to me. I'm calling him now, on the number he actually picks up.", ANIMATION_HAPPY);
}

// Opens with the worry about Chris's missing brother and then moves on to the role. The brother is
// not found in this chapter, so later lines should not treat the matter as settled. The casting
// works by having the player admit that Chris is wrong for the part and then make that the reason
// to take it.
Task outro_prim_0018_plot_6(Context& co) {
  co_await evt(co, "At the beach house, Chris is pacing the deck on the phone, the new pages under his arm.", "");
  co_await dlgA(co, C, "No, Mom, he hasn't called me either. Well, did he take his good boots? Okay. Love you too.", ANIMATION_SAD);
  co_await dlg(co, U, "Is everything all right? I can come back.");
  co_await dlgA(co, C, "My kid brother, Tyler. He walked out in the middle of his exams. Nobody knows where he went.", ANIMATION_SAD);
  co_await dlgA(co, U, "Chris, I'm sorry. Has he ever done anything like that?", ANIMATION_SAD);
  co_await dlgA(co, C, "I wouldn't know. That's what's eating me. I left home before his voice changed.", ANIMATION_SAD);
  co_await evt(co, "He turns the ringer all the way up and sets the phone on the rail.", "");
  co_await dlg(co, C, "Let's talk about something else. I read your script. I had to go stand in the yard.");
  co_await dlg(co, C, "But John Black... I play fellows who carry people out of fires. Am I right for him?");
  // The one-word answer needs a line to itself. Chris's surprise that nobody rushed in to reassure
  // him only works if the bare "No." is left standing before the explanation.
  co_await dlg(co, U, "No.");
  co_await dlgA(co, C, "Oh. Gosh. Usually when I ask that, folks sort of... rush in.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You're completely wrong. People see your face and feel safe. What's on your trophy shelf?");
  co_await dlg(co, C, "Three Best Smiles and a Favorite Shirtless Rescue. The fans vote on those.");
  co_await dlg(co, U, "And no Laurelle. Everybody thinks you just show up and be Chris.");
  co_await dlgA(co, U, "So go against type. Use that smile for something unforgivable, and they'll hand you one.", ANIMATION_HAPPY);
  co_await evt(co, "Chris takes an orange from the bowl, digs in a thumb and looks up with enormous kindness.", "");
  // Brings back the orange and the good chair from the first reading, now said with warmth instead
  // of menace. That contrast is the proof that casting against type will work, and the player's
  // shiver in the next line confirms it.
  co_await dlgA(co, C, "'You've come such a long way, and nobody knows you're here. Have the good chair.'", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Stop. Stop it. Every hair on my arms just stood up.", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "Really? That's just how our pastor asks about the building fund. I never scared anybody before.", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "We did shake on it. You've got a villain, {YOU}. Let me tell my mom myself.", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "You get home ready to sleep for a week. Ethan is in the hall, and he isn't alone.", "");
  co_await dlgA(co, E, "Chris's people called! We have a cast! Also we have a Kip. He has his own key.", ANIMATION_HAPPY);
  co_await dlgA(co, "KIP", "You are attending a Circle function tonight. Dress formally, if you can work out what that means.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Tonight? We're about to start shooting. Could I catch the next one?", ANIMATION_SAD);
  co_await dlgA(co, "KIP", "Certainly. And where shall I send your things? You are standing in our house.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "There's the leash. I wondered where they'd packed it.", ANIMATION_ANGRY);
  // The advice about shoes is left unexplained. The closing narration of the chapter asks about it
  // again, so it has to be given before the player gets dressed for the evening.
  co_await dlgA(co, "KIP", "Eight o'clock, at the foot of these stairs. Wear shoes that come off easily.", ANIMATION_ANGRY);
}

// A short scene that ends on a cliffhanger. Ethan's hints about the player's head and hair come
// before completion, and the bag that explains them comes after it, so the player sees the quest
// finished before the next story begins.
Task outro_prim_0018_plot_7(Context& co) {
  co_await evt(co, "At eight you come downstairs in your best clothes. Kip circles you as if buying a horse.", "");
  co_await dlgA(co, "KIP", "Hm. I had prepared several remarks, and I cannot use any of them. How inconsiderate.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "You look terrific. And the hair! Oh, you spent time on the hair. That's a shame.", ANIMATION_SAD);
  co_await dlg(co, U, "Why is that a shame? Aren't you riding with us?");
  // A warning that says too much and too little. It prepares for the velvet bag, as does his
  // regret about the time spent on the hair, and both have to come before he leaves.
  co_await dlg(co, E, "I'm going on ahead. I can't tell you anything, but when the time comes, watch your head.");
  co_await dlgA(co, U, "When what time comes? Ethan, what's going to happen to my head?", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "It's a wonderful head. I've always said so. I'll know it anywhere.", ANIMATION_GUYFLIRT);

  co_await showQuestComplete(co);

  co_await evt(co, "When you step outside, Kip and Ethan are both gone. So are the lights along the drive.", "");
  co_await dlg(co, U, "Kip? Ethan? If this is the party, I've been to better.");
  co_await evt(co, "A long, dark car idles on the gravel. The driver's door hangs open, and the seat is empty.", "");
  co_await dlgA(co, U, "You know what? I think I left the chandelier on. I'll just go back in and--", ANIMATION_SAD);
  co_await evt(co, "Gravel crunches. A velvet bag drops over your head, and the world goes black and smells of conditioner.", "");
  co_await dlgA(co, U, "Hey! Mmf! Get off me!", ANIMATION_SURPRISED);
  // Kip speaking here shows who is behind the bag. That lets the next line ask where the Silver
  // Circle is taking the player without having to explain who did it.
  co_await dlgA(co, "KIP", "Do struggle, initiate. It will be a long night, and not everyone is brought back.", ANIMATION_ANGRY);
  co_await evt(co, "What is happening? Where is the Silver Circle taking you, and why do your shoes need to come off?", "");
  // Steps out of the story to tell the player what to do next. The scene ends with the player
  // still in the bag, so whatever follows has to pick up from there.
  co_await evt(co, "Start the next quest to get out of the bag!", "");
}

}  // namespace

// The scenes sit in an unnamed namespace and cannot be reached by name from other source files.
// This function is outside it, so it can be called from elsewhere and is the way the scenes get
// out.
void load() {
  // All ten scenes defined above are listed, in story order. Quests 1, 4, 6 and 7 have only an
  // outro here, so the gaps in the list match the definitions. A new scene needs its own entry,
  // because defining the function does not register it.
  registerScenes({
      QAN_SCENE(outro_prim_0018_plot_1),
      QAN_SCENE(intro_prim_0018_plot_2),
      QAN_SCENE(outro_prim_0018_plot_2),
      QAN_SCENE(intro_prim_0018_plot_3),
      QAN_SCENE(outro_prim_0018_plot_3),
      QAN_SCENE(outro_prim_0018_plot_4),
      QAN_SCENE(intro_prim_0018_plot_5),
      QAN_SCENE(outro_prim_0018_plot_5),
      QAN_SCENE(outro_prim_0018_plot_6),
      QAN_SCENE(outro_prim_0018_plot_7),
  });
  // Comes after registerScenes has returned, so the ten scenes have already been handed over by
  // the time it runs. Keep that order when adding to the list.
  runOpt();
}

}  // namespace scenes::prim_0018_plot
