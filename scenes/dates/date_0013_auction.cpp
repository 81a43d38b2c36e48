// Third date with THOMAS. The player wins him at ARIA's charity auction and has him under contract until midnight.
// He leaves on the stroke of it, and then he comes back.

#include "scenes/common.h"

namespace scenes::date_0013_auction {
namespace {

using namespace qan;

/// The fraternity line opens by introducing LUKE, and may be played before this one or after it.
bool knowsLuke() {
  // Asked twice in intro_date_0013_auction_5: when Luke first speaks up, and again when he is
  // turned down. Both answers pick a version of the same conversation, so they have to agree. With
  // true he is greeted by name from the start; with false he stays a stranger until he gives his
  // name himself. The quest id is the whole link to the other story line, so a wrong id would show
  // as Luke being met for the first time by a player who already knows him.
  return tutorialIsQuestFinished("premium_0016_fratflash_1");
}

// Plays the auction up to one choice, and that choice decides whether the step counts. Like the
// other scenes this is a coroutine that takes the Context by reference. The reference is what the
// coroutine keeps while it is suspended, so the Context has to outlive the whole scene and not
// just the call that starts it.
Task inter_preview(Context& co) {
  co_await dlgA(co, "ARIA", "Welcome to my teeny charity auction, {YOU}! I wrote every name on every paddle myself. Isn't yours darling?", ANIMATION_CHEER);
  co_await evt(co, "The ballroom of the Sheridan Halcyon holds seven hundred bidders and a runway.", "");
  co_await dlg(co, U, "I'm only here to clap. What are you selling?");
  co_await dlgA(co, "ARIA", "Dates with celebrities! It's all for orphaned sea turtles. Did you know that's ~all~ of them?", ANIMATION_HAPPY);
  co_await dlg(co, U, "I think they're fine with it.");
  co_await dlgA(co, "ARIA", "They're so brave. Ooh, I'm on!", ANIMATION_HAPPY);
  co_await evt(co, "She skips up to the podium and bangs a rhinestone gavel.", "");
  co_await dlgA(co, "ARIA", "Lot twelve! He's a genius, he's single, and under 'hobbies' he put 'no.' It's Professor Thomas Hunt!", ANIMATION_HAPPY);
  co_await evt(co, "The curtains part. Hunt stands there in a tuxedo, with a numbered tag hanging from his button.", "");
  co_await dlgA(co, "THOMAS", "I was told I would be ~presenting~ a prize.", ANIMATION_ANGRY);
  co_await dlgA(co, "ARIA", "And you are! It's you! Give us a twirl!", ANIMATION_HAPPY);
  co_await evt(co, "He does not twirl. His gaze sweeps the room like a prison searchlight and stops on you.", "");
  co_await dlgA(co, "THOMAS", "There is a student here. I was assured that there would be no students.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "{YOU}, you will place that paddle on the floor and slide it away from you.", ANIMATION_ANGRY);
  co_await dlgA(co, "ARIA", "One whole evening, right up until midnight! Who'll start me at five hundred?", ANIMATION_HAPPY);
  co_await evt(co, "Nobody stirs. Half the room has been reviewed by him. For just a moment, he looks at his shoes.", "");
  // The bids have to keep climbing: 500 here, then Bianca's 1,000, 1,500, 2,000, 3,000 and her
  // jump to 10,000. The winning line tops that with 12,041. If one figure changes, check its
  // neighbours, and also the photo studio, where the player speaks of having paid twelve thousand
  // dollars.
  co_await dlgA(co, U, "Five hundred!", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "Disregard that. The student is merely stretching.", ANIMATION_ANGRY);
  co_await evt(co, "Two tables over, Bianca looks at your face, then at Hunt's. She smiles and picks up her paddle.", "");
  co_await dlgA(co, "LANCE", "Babe? Your arm's going up. Babe, they'll think you're bidding!", ANIMATION_SURPRISED);
  co_await dlgA(co, B, "One thousand.", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "But you've already got a date! It's me! I was free!", ANIMATION_SURPRISED);
  co_await dlg(co, B, "And it shows. Hush, Lance. {YOU} wants something.");
  co_await dlgA(co, U, "Fifteen hundred!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Two thousand. It's so sweet, watching you count on your fingers.", ANIMATION_HAPPY);
  co_await evt(co, "Heads swing back and forth. Hunt, tied to the tracks, watches both trains come.", "");
  co_await dlgA(co, U, "Three thousand! You don't even like him, Bianca!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "I don't like my horse, either. Daddy says that's no reason to let other people have one. ~Ten~ thousand.", ANIMATION_HAPPY);
  co_await evt(co, "The ballroom gasps. Somewhere a waiter drops a spoon.", "");
  co_await dlgA(co, "ARIA", "Ten thousand! Oh, the turtles are going to have ~everything~! Going once...", ANIMATION_HAPPY);
  co_await dlg(co, U, "That's nearly all I've got.");
  co_await evt(co, "Hunt catches your eye. He told you to drop the paddle, and he seems to be checking that you haven't.", "");
  co_await dlgA(co, "ARIA", "Going twice...", ANIMATION_HAPPY);

  // The options are one string split at the bar character, and the result counts from zero in that
  // order: "Outbid Bianca!" gives 0, "Let her have him." gives 1. Swapping the two texts without
  // swapping the branches would hand Hunt to Bianca when the player bids.
  const int bid = co_await showTextMenu(co, "The gavel is coming down.", "Outbid Bianca!|Let her have him.");
  if (bid == 0) {
    co_await dlgA(co, U, "Twelve thousand and forty-one dollars! And a coffee card with one punch to go!", ANIMATION_CHEER);
    // The five hours are the span from seven o'clock, which Hunt names backstage in the next
    // scene, to the midnight Aria promised from the podium. The three mentions need to change
    // together.
    co_await evt(co, "Bianca's paddle twitches. Then it dawns on her that the winner has to talk to him for five hours.", "");
    co_await dlgA(co, B, "Oh, no. I lost. How devastating.", ANIMATION_HAPPY);
    co_await dlg(co, B, "I was only driving up the price, obviously. Enjoy being poor with a teacher.");
    co_await dlgA(co, U, "Thanks. I really think I will.", ANIMATION_HAPPY);
    co_await dlgA(co, "LANCE", "So it was a trick? I'm still your boyfriend? Oh, wow. I already called my mom.", ANIMATION_HAPPY);
    co_await dlgA(co, B, "Then call her back, and hold my purse.", ANIMATION_ANGRY);
    co_await dlgA(co, "LANCE", "I missed you, purse.", ANIMATION_CHEER);

    // Reported inside the winning branch, and after its last line. Moved below the if, it would
    // also run after the lost auction, and the story would go on to outro_date_0013_auction_1,
    // which opens with Hunt sold to the player.
    markQuestScriptRequirementFinished();
  } else {
    // A mock ending. Nothing is reported, so the auction can be played again.
    co_await evt(co, "You lower your paddle. It's one evening. What could possibly come of it?", "");
    co_await dlgA(co, "ARIA", "Sold, to Bianca Stone!", ANIMATION_CHEER);
    co_await dlgA(co, B, "You know, he's rather distinguished now that I own him. Lance, we're through.", ANIMATION_HAPPY);
    co_await dlgA(co, "LANCE", "Okay. Do I still drive you home?", ANIMATION_SAD);
    // From here to the end of the branch everything is an imagined future, and the wavy picture
    // and the harp are what tell the player so. Hunt's cheerful animations belong to this joke. In
    // the real evening he gets ANIMATION_HAPPY for a single line, close to the end of the last
    // scene.
    co_await evt(co, "The picture goes wavy. Somebody runs a hand up a harp.", "");
    co_await evt(co, "~Years later.~ It's your graduation day, and a man in a pastel sweater is handing out the diplomas.", "");
    co_await dlgA(co, "THOMAS", "{YOU}! Super job, superstar! I gave everybody an A!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Professor Hunt? What happened to your ~face~?", ANIMATION_SURPRISED);
    co_await dlgA(co, "THOMAS", "It's called bliss! You remember the wife.", ANIMATION_HAPPY);
    co_await evt(co, "Bianca glides up, one hand on a very round stomach. Her wedding ring is visible from aircraft.", "");
    co_await dlgA(co, B, "Our second. Tommy cried at the ultrasound. He said it had wonderful pacing.", ANIMATION_HAPPY);
    co_await evt(co, "Lance trudges behind them with a toddler. The toddler looks you over, and its left eyebrow twitches.", "");
    co_await dlgA(co, "LANCE", "I'm the nanny! He says my peekaboo is derivative.", ANIMATION_HAPPY);
    co_await dlgA(co, B, "And we owe it all to you, {YOU}, and your weak little arm.", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "Do catch our reality show!", ANIMATION_CHEER);
    co_await dlgA(co, U, "No. No! NOOOOO!", ANIMATION_SAD);
    co_await evt(co, "The camera rises into the sky as you sink to your knees. ~The End.~", "");
    // Tells the player how to get out of the mock ending, since the story does not move on from
    // it. The wording leans on the first menu option, so keep the two in step if that option is
    // renamed.
    co_await evt(co, "This future can still be prevented. Play the auction again, and choose to outbid Bianca.", "");
  }
}

// Follows a won auction and nothing else, which is why it can open on "Sold!" without checking the
// bid. The bid itself was a local variable of inter_preview and is gone by now.
Task outro_date_0013_auction_1(Context& co) {
  co_await dlgA(co, "ARIA", "Sold! One professor, to {YOU}! Oh, I'm going to cry, you look so angry together!", ANIMATION_HAPPY);

  // Splits the scene in two. The line above closes the auction, and what comes after is an
  // epilogue that leads into the next step. The call is awaited, so the backstage talk does not
  // start until it is done. The other outro scenes are built the same way, with the break placed
  // after their own turning point.
  co_await showQuestComplete(co);

  co_await evt(co, "By the time you get backstage, Hunt has his checkbook out.", "");
  co_await dlgA(co, "THOMAS", "Ms. Sheridan, this is my student. It is out of the question. I will pay double to go home.", ANIMATION_ANGRY);
  co_await dlgA(co, "ARIA", "That's so generous! But you signed the teeny contract, remember? With the turtle sticker?", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I took it for a birthday card.", ANIMATION_ANGRY);
  co_await dlgA(co, "ARIA", "It says you stay with your winner until midnight. Dad's lawyers wrote it, and they've never lost!", ANIMATION_HAPPY);
  co_await evt(co, "He reads it twice, hunting for a loophole. He finds only a second sticker.", "");
  // Sets the clock for the whole evening. Later lines count from it: ten to eight after the
  // photos, not yet eleven when they leave the aquarium, half an hour left at the bar, then twelve
  // squawks from the gull. A scene that is moved or added has to fit between those times.
  co_await dlgA(co, "THOMAS", "It is seven o'clock. You have five hours, {YOU}, and you will not get one second on credit.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Last time I had you all night for nothing. Prices have really gone up.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "Last time?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "A field trip. What is the first indignity?", ANIMATION_ANGRY);
  // The numbered tag from the auction stays on the tuxedo for a reason: it is still there in the
  // last scene, where it digs into the player's ribs during the embrace. This line keeps it in the
  // player's mind.
  co_await dlgA(co, U, "It's right next door. 'A romantic keepsake portrait.' You can leave the tag on.", ANIMATION_HAPPY);
}

// A straight run of dialogue with no menu, so there is one way through it. It starts as a quarrel
// about standing close enough for a picture and ends with Hunt agreeing to act fond for one photo,
// which is the premise outro_date_0013_auction_2 picks up.
Task inter_picture(Context& co) {
  co_await evt(co, "The next room has been made into a photo studio. You take your mark. Hunt takes one over by the light switch.", "");
  co_await dlg(co, U, "The photographer says you're not in the picture.");
  co_await dlgA(co, "THOMAS", "The photographer should invest in a wider lens.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Just put your arm around me.");
  co_await dlgA(co, "THOMAS", "The contract requires my presence. It is silent on my arm.", ANIMATION_ANGRY);
  co_await evt(co, "He edges closer and hovers one hand above your shoulder, as if checking whether a stove is on.", "");
  co_await dlgA(co, U, "We look like a ransom photo.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Money has changed hands, and I cannot leave. Fetch today's newspaper.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Would you excuse us? My purchase and I need a word.", ANIMATION_ANGRY);
  co_await evt(co, "You march him behind the backdrop.", "");
  // The alibi is the idea the rest of the date hangs on. While the contract runs, Hunt can be seen
  // with the player and blame the turtles. He denies needing that here, then admits at midnight in
  // the bar that he has had an alibi until now, and that is his reason for leaving.
  co_await dlgA(co, U, "Do you understand what I got you tonight? I got you an alibi.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "I have committed nothing.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Seven hundred people saw you forced into this. You could gaze at me all night, and they'd think it was for the turtles.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "And why should I wish to gaze?", ANIMATION_ANGRY);
  // This and the film set line below recall earlier meetings as plain fact. No quest check guards
  // them, unlike the Luke lines, so the scene takes it for granted that the player has been
  // through those events.
  co_await dlgA(co, U, "At the masquerade, you made your driver do fourteen laps.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "He enjoys the coast.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "On that film set, you told me you check the fifth row every morning.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "It is called attendance.", ANIMATION_ANGRY);
  co_await dlg(co, U, "And you talk in your sleep.");
  co_await dlgA(co, "THOMAS", "I do not. What did I say?", ANIMATION_SURPRISED);
  // Planted for the last scene, where Hunt says that he is wide awake as he makes his confession.
  // If this exchange about talking in his sleep is cut, that later line loses its meaning.
  co_await dlg(co, U, "Nothing I'm going to use. I'd rather wait and hear it from someone who's awake.");
  co_await dlgA(co, "THOMAS", "Then you will wait. I have no feelings to conceal, and so no use for an alibi.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Fine. You're an actor. Can you ~play~ liking me, or is it out of your range?", ANIMATION_ANGRY);
  co_await evt(co, "His eyebrow jumps as if stung.", "");
  co_await dlgA(co, "THOMAS", "Nothing is out of my range. For one picture I shall adore you, and you will remember that it is technique.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Take all the time you need to get into character.", ANIMATION_HAPPY);

  // The last statement of the scene, so the step is reported once the whole quarrel has played.
  // There is no branch here, and so no way to reach the end without reporting it.
  markQuestScriptRequirementFinished();
}

// Hunt's one complaint about being dressed up, shared by the four costume branches so that its
// wording stays the same in each. It is a helper and not a scene of its own, which is why it is
// missing from the table in load(). Being a Task, it has to be awaited by its caller to take its
// place between the costume's description and the player's reply.
Task sufferCostume(Context& co) {
  co_await dlgA(co, "THOMAS", "If this appears in the alumni magazine, I shall fail your descendants.", ANIMATION_ANGRY);
}

Task outro_date_0013_auction_2(Context& co) {
  co_await evt(co, "When you come back, the photographer is wheeling out a long, jingling rack.", "");
  co_await dlgA(co, U, "Oh, it gets better. We're supposed to pick a theme.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I have a theme. It is man's inhumanity to man.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "She doesn't have that in your size. I'll choose.", ANIMATION_HAPPY);

  // Four options give 0 to 3. The first three are tested by number and the last, "Royalty.", is
  // what the final else catches. A fifth option added at the end would give 4 and also land among
  // the crowns, so it needs its own test before the else.
  const int theme = co_await showTextMenu(co, "Pick your costumes.", "Superheroes.|Vampires.|Frontier bandits.|Royalty.");
  if (theme == 0) {
    co_await evt(co, "He refuses the tights, then the cape. Five minutes later he comes out in both, with a lightning bolt on his chest.", "");
    // Called in the middle of the branch and not after the if, because the player's reply that
    // follows differs with the costume and has to come after the complaint.
    co_await sufferCostume(co);
    co_await dlgA(co, U, "Wow. I assumed that suit came with the muscles sewn in.", ANIMATION_HAPPY);
  } else if (theme == 1) {
    co_await evt(co, "He holds out against the fangs until he sees the velvet cloak. It swirls on his first try.", "");
    co_await sufferCostume(co);
    co_await dlgA(co, U, "You barely had to change. I'd leave my window open for you any night.", ANIMATION_HAPPY);
  } else if (theme == 2) {
    co_await evt(co, "He lists what's inaccurate about the spurs while buckling them on. Then he tugs the black hat low over one eye.", "");
    co_await sufferCostume(co);
    co_await dlgA(co, U, "If you held up my stagecoach, I'd help you load.", ANIMATION_HAPPY);
  } else {
    co_await evt(co, "He submits to the ermine with a groan. The crown, you notice, he adjusts in the mirror.", "");
    co_await sufferCostume(co);
    co_await dlgA(co, U, "It suits you, Your Majesty. I'd think twice before overthrowing that.", ANIMATION_HAPPY);
  }

  // The branches meet again here. From this point no line may name a costume, as the choice lives
  // in a local variable and is not passed on. "That rack" and "a dozen poses" fit all four themes,
  // and so does the photo that turns up in the last scene.
  co_await dlgA(co, "THOMAS", "Spare me, and come out from behind that rack so we can-- Oh. You look absolutely...", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Absolutely what? I paid twelve thousand dollars for the end of that sentence.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "Dressed. You look absolutely dressed. Take the picture.", ANIMATION_ANGRY);
  // The kiss on the last flash is the picture that matters later. Hunt calls it blurred and says
  // he has disposed of it a few lines below, but outro_date_0013_auction_6 has him take it out of
  // his jacket, perfectly sharp. Both of those moments depend on this one.
  co_await evt(co, "He adores you through a dozen poses, with flawless technique. On the last flash, you kiss his cheek.", "");

  co_await showQuestComplete(co);

  // Changing back is more than tidying up. It puts Hunt in his tuxedo again, whichever costume was
  // picked, and the bar scenes rely on that: Luke shouts at the tuxedo when he is a stranger, and
  // its back is what the player sees when Hunt steps in.
  co_await evt(co, "You change back. Hunt is already at the printer, squaring up the stack of photos.", "");
  co_await dlgA(co, "THOMAS", "Here are your keepsakes. May the evening now be over?", ANIMATION_ANGRY);
  co_await dlg(co, U, "Where's the last one? With the kiss?");
  co_await dlgA(co, "THOMAS", "It was blurred. I have disposed of it. Surely it is nearly midnight.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "It's ten to eight.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I have sat through Anselm Krogh's film of a pear ripening, and it moved faster than this.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You're just hungry. Aria booked us dinner, and this time the chicken comes off the plate.", ANIMATION_HAPPY);
}

// Leads up to a kiss and stops just before it. The outro for the same step starts with the
// player's eyes closed, so the last line here, with both of them leaning across the table, has to
// stay last.
Task intro_date_0013_auction_3(Context& co) {
  co_await evt(co, "The car leaves you at a tiny restaurant smothered in jasmine. You're shown to a hidden table at the very back.", "");
  co_await dlgA(co, U, "Flowers, dinner and candlelight. I believe that's the legal definition.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "It would be Lucarelli's. I swore I would never set foot here again.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Bad clams?");
  // The clams are a cover story. The outro gives them away when the player works out that the
  // woman in the photograph is "the clams", so the word has to match in both scenes.
  co_await dlgA(co, "THOMAS", "Let us say clams.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Well, nobody can see us back here. The waiter had to ask directions.");
  co_await dlgA(co, "THOMAS", "You are about to make a speech. You have moved the bread.", ANIMATION_ANGRY);
  co_await dlg(co, U, "A short one. Give us a chance. A real one, that doesn't need a mask or a locksmith.");
  co_await dlgA(co, "THOMAS", "I grade your work, {YOU}.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Give it to someone else to grade. My average could use the break.");
  co_await dlgA(co, "THOMAS", "And when it got out? Whatever you achieved, they would say I had handed it to you.", ANIMATION_ANGRY);
  co_await dlg(co, U, "That's what worries you? ~My~ reputation?");
  co_await dlgA(co, "THOMAS", "Mine is for being unpleasant. It can survive anything.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Then we keep it secret. Back tables. Bad matinees. You can go on insulting me in public.");
  co_await dlgA(co, "THOMAS", "I should do that regardless.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "See? We're already making plans.", ANIMATION_HAPPY);
  co_await evt(co, "He gives the pepper mill his full attention.", "");
  co_await dlgA(co, "THOMAS", "It is all moot. There is nothing between us but a run of unusual lighting.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Nothing at all? You've peppered that bread four times.");
  co_await dlgA(co, "THOMAS", "A vacuum.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "So you could kiss me right now, knowing exactly who I am, and feel nothing.", ANIMATION_HAPPY);
  // The stamp comes back in the glass tunnel, where Hunt admits that the real kiss was nothing
  // like one. That reply sits in the branch where the player kisses him, so a player who pulls
  // back does not hear it.
  co_await dlgA(co, "THOMAS", "It would be like licking a stamp.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Somebody once told me he doesn't take dialogue as evidence.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "That is a transparent ploy. And it is not in the contract.", ANIMATION_ANGRY);
  co_await dlg(co, U, "No, it isn't. Say no, and I'll order the ravioli and never bring it up again.");
  co_await dlg(co, "THOMAS", "Never?");
  co_await dlg(co, U, "Not once.");
  co_await dlgA(co, "THOMAS", "That would leave the question unsettled, which is sloppy. One kiss. Solely to prove that there is nothing there.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'm prepared to be very disappointed.", ANIMATION_HAPPY);
  co_await evt(co, "He folds his napkin and sets it aside. You both lean across the table.", "");
}

// Undoes the kiss that the intro set up and puts the photograph in its place. The order matters:
// the player first believes that the kiss has simply fallen flat, then sees where Hunt is looking,
// then sees the picture.
Task outro_date_0013_auction_3(Context& co) {
  co_await evt(co, "You close your eyes and wait. You wait long enough to hear a whole table get its check.", "");
  co_await dlg(co, U, "If that was it, you win.");
  co_await evt(co, "You open one eye. He has stopped halfway, and he's staring past your ear.", "");
  co_await dlgA(co, "THOMAS", "They kept it. Why on earth would they keep it?", ANIMATION_SURPRISED);
  co_await evt(co, "The wall behind you is crowded with old photographs. In one, a young couple is sharing a plate at this very table.", "");
  co_await dlgA(co, U, "Is that ~you~? You have so much hair! And what's that on your face?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "It is a smile. They were worn at the time.");
  co_await evt(co, "The woman beside him is laughing so hard she's out of focus. He isn't looking at the camera at all.", "");
  co_await dlgA(co, U, "And who's she? Whatever you said, it was the funniest thing she ever heard.", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Someone I knew.", ANIMATION_SAD);
  co_await dlg(co, U, "You don't look like that at someone you knew.");
  co_await dlgA(co, "THOMAS", "We were close.", ANIMATION_SAD);
  co_await dlgA(co, U, "She's the clams.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "She is the clams.", ANIMATION_SAD);
  co_await dlg(co, U, "Did she leave, or did you?");
  // "Not for sale" is answered twice in the aquarium. The player gives it as the reason for not
  // asking questions, and Hunt replies that the story could be given away. Later he says he has
  // not seen second chances for sale, and the player asks what the bidding was for.
  co_await dlgA(co, "THOMAS", "You bought one evening, {YOU}. That one is not for sale.", ANIMATION_ANGRY);

  // Comes right after Hunt refuses to explain, so the step ends with the question about the woman
  // still open. The lines below take the pair out of the restaurant and name the aquarium, where
  // intro_date_0013_auction_4 begins.
  co_await showQuestComplete(co);

  co_await dlg(co, U, "You're right. I'm sorry. Do you want to go back to where we were?");
  co_await dlgA(co, "THOMAS", "Where we were was a moment of weakness.", ANIMATION_ANGRY);
  co_await dlg(co, U, "You had one of those over the bagels.");
  co_await dlgA(co, "THOMAS", "And both times, fate called 'cut.' Even I can take a note. What is next?", ANIMATION_ANGRY);
  co_await dlg(co, U, "The aquarium. Aria's keeping it open just for us. But that's after dessert.");
  co_await dlgA(co, "THOMAS", "We will go now.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "It's a chocolate souffle. They've already started it. It's ~rising~, Thomas.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Then it will learn something about show business.", ANIMATION_ANGRY);
  co_await dlg(co, U, "We could switch seats, so you don't have to see the wall.");
  co_await dlgA(co, "THOMAS", "I would know it was there. {YOU}, please.", ANIMATION_SAD);
  co_await dlg(co, U, "Okay. I'll get our coats.");
  co_await dlg(co, "THOMAS", "That is... decent of you.");
}

// Hunt's story about the woman in the photograph. It holds back on purpose: the player gives up
// joking, says nothing for a while, and Hunt then starts to talk unasked. Lines added before he
// sits down would work against that.
Task intro_date_0013_auction_4(Context& co) {
  co_await evt(co, "A night guard lets you into the empty aquarium. Blue light wobbles over the walls.", "");
  co_await dlgA(co, U, "Look, that grouper's got your exact expression. He's read my midterm.", ANIMATION_HAPPY);
  // Played with dlg and so without an animation, where Hunt has mostly been given ANIMATION_ANGRY
  // until now. The flat delivery is the sign that something is wrong, and the player's next line
  // remarks on it.
  co_await dlg(co, "THOMAS", "Mm.");
  co_await dlg(co, U, "That was an insult. You're supposed to hit it back.");
  co_await dlg(co, "THOMAS", "Yes. It was quite good.");
  co_await evt(co, "You stop trying. You walk beside him, past the jellyfish, and let it be quiet.", "");
  co_await evt(co, "The path dips into a glass tunnel. A ray passes overhead like a slow, dark kite.", "");
  co_await dlg(co, "THOMAS", "You have not asked me a question in twenty minutes. Are you unwell?");
  co_await dlg(co, U, "You said it wasn't for sale.");
  co_await dlg(co, "THOMAS", "It isn't. I suppose it could be given away.");
  co_await evt(co, "He sits down on the bench, and leaves room.", "");
  // His age in the picture is used twice more: the player repeats it when telling him that he got
  // one thing wrong, and the last scene compares his smile to the one he had at twenty-two.
  co_await dlg(co, "THOMAS", "That picture was taken on my twenty-second birthday. She had told the waiter I was a count.");
  co_await dlg(co, U, "You loved her.");
  co_await dlgA(co, "THOMAS", "Idiotically. I have never told anyone that. I never quite told her.", ANIMATION_SAD);
  co_await dlg(co, U, "You don't have to tell me, either.");
  co_await dlg(co, "THOMAS", "She would want me to. She could not abide a withheld plot point.");
  co_await dlg(co, "THOMAS", "And she would have liked you. The two of you would have had me outvoted before we sat down.");
  co_await dlgA(co, U, "I like her already.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "Ask me something, then. I don't know how to begin without being interrupted.");

  // Both answers are about her habits and neither touches on how she left, because the shared
  // lines after the if tell that part. The choice changes four lines at most and is not remembered
  // afterwards.
  const int question = co_await showTextMenu(co, "Ask about her.", "What did you love about her?|What did you hate about her?");
  if (question == 0) {
    co_await dlg(co, "THOMAS", "She was not afraid of me. I would say something devastating, and she would wait politely for the real thing.");
    co_await dlg(co, "THOMAS", "And she stayed for all the credits. She said someone ought to clap for the drivers.");
  } else {
    co_await dlgA(co, "THOMAS", "What an appalling question. Nothing.", ANIMATION_ANGRY);
    co_await dlg(co, U, "You found something wrong with a sunset.");
    co_await dlg(co, "THOMAS", "...She read the last page first. Of everything. Even my scripts, while I stood there.");
    co_await dlgA(co, "THOMAS", "She said she only wanted to be sure that everyone would be all right.", ANIMATION_SAD);
  }

  co_await evt(co, "He addresses the rest to a passing turtle.", "");
  // The times here are echoed later. She waited from eight, the producer rang at seven, and Hunt
  // regrets it at about eight each evening. In the bar the player tells him that he already has
  // eight o'clock and asks whether he needs midnight too.
  co_await dlgA(co, "THOMAS", "We were film students. She won a place abroad, and on her last night we were to meet at that table, at eight.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "I meant to ask her to stay. At seven, a producer rang. He liked my script, and he was free for a drink.", ANIMATION_SAD);
  co_await dlg(co, U, "So you got there late, and she'd already gone.");
  // The chairs are the detail to keep. A busboy starts putting them up around the player after
  // Hunt walks out of the bar, and the thought of that is what makes him leave his cab and run
  // back.
  co_await dlgA(co, "THOMAS", "Late people arrive, {YOU}. They tell me she stayed until the chairs were up.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "He made the picture. It gave me everything I have. I have regretted it every evening, at about eight.", ANIMATION_SAD);
  co_await evt(co, "You take his hand. It's cold, and it closes around yours at once.", "");
  co_await dlg(co, U, "You were twenty-two, and you got it wrong. That's one bad take, Thomas. People get another.");
  co_await dlgA(co, "THOMAS", "On a set, they do. Elsewhere, I have not seen them for sale.", ANIMATION_SAD);
  co_await dlg(co, U, "What do you think I was bidding on?");
  co_await evt(co, "He turns his head. The bench seemed longer when you sat down. His face is inches from yours.", "");
}

// Picks up with their faces inches apart, where the intro stopped. Whichever way the player
// decides, the scene comes back to the same place: Hunt declares the date over and is held to the
// contract.
Task outro_date_0013_auction_4(Context& co) {
  co_await evt(co, "His gaze drops to your mouth. You feel yourself drifting toward him, like everything else down here.", "");

  // Unlike the other menus, this one is given two extra arguments and can run out. Testing for 0
  // alone means that a kiss happens when the player picks it, while doing nothing ends up with
  // pulling back. Turning the test around, so that the kiss became the else, would make Hunt be
  // kissed by a player who did not react.
  const int impulse = co_await showTextMenu(co, "Quick!", "Kiss him.|Pull back.", false, 3);
  if (impulse == 0) {
    co_await evt(co, "You kiss him, softly. His hand comes up to your face, and he kisses you back like a man coming up for air.", "");
    co_await evt(co, "It lasts as long as it takes one shark to go by. Then he pulls away.", "");
    co_await dlgA(co, "THOMAS", "That was not in the least like a stamp.", ANIMATION_SAD);
  } else {
    // Also the time-out.
    co_await evt(co, "It takes everything you have, but you sit back. He sways a little into the space where you were.", "");
    co_await dlgA(co, "THOMAS", "You stopped. ~You.~ I had no idea you came with brakes.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "You're sad right now. I'd like to get you on a day when you can defend yourself.");
    co_await dlgA(co, "THOMAS", "Quite right. We cannot. I had merely been counting on you not to know it.", ANIMATION_SAD);
  }

  // Shared by both outcomes, so holding back completes the step just as the kiss does. Since the
  // choice is not kept, later scenes have to stay vague about it: in the bar the player brings up
  // what Hunt said in the tunnel, not what the two of them did.
  co_await showQuestComplete(co);

  co_await evt(co, "He stands and buttons his coat all the way to the neck.", "");
  co_await dlgA(co, "THOMAS", "This date is over. I have said things in front of fish that I have never said to my own mother.", ANIMATION_ANGRY);
  co_await dlg(co, U, "It's not even eleven. I'm not sending you home to sit alone with that, and I have it in writing.");
  co_await dlgA(co, "THOMAS", "You would invoke the sticker?", ANIMATION_ANGRY);
  co_await dlg(co, U, "Both stickers. Midnight.");
  co_await dlgA(co, "THOMAS", "Then I choose the venue. We will go somewhere no feeling could survive, and drink until the clock runs out.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You're buying. I spent my money on a man.", ANIMATION_HAPPY);
}

// The longest scene, in three parts: Luke heckles and is sent off, Hunt leaves at midnight, and
// Luke returns once the player is alone. Hunt has to be gone before the third part, and the room's
// props have to be in place by then, as the outro uses the canoe and the door chime again.
Task intro_date_0013_auction_5(Context& co) {
  co_await evt(co, "He takes you to a Captain Platter's by the freeway. It's lit like an operating room, and there's a canoe on the wall.", "");
  co_await dlg(co, U, "My stool is sticky. So is the air.");
  co_await dlg(co, "THOMAS", "It is the least romantic place I know. Two thousand locations, and not one proposal.");
  co_await dlgA(co, U, "Your whiskey came with a little plastic pirate.", ANIMATION_HAPPY);
  co_await evt(co, "Down the bar, a pack of fraternity brothers is bellowing advice at a football game.", "");
  co_await dlg(co, U, "Thomas, about what you said in the tunnel...");
  co_await dlgA(co, "THOMAS", "No. We have half an hour left, and I should like to spend it in silence.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Close your mouth, {YOU}, and keep it closed. Consider it a stretch role.", ANIMATION_ANGRY);

  // The first of two places where the story depends on having met Luke. Both branches must end
  // with him telling Hunt to show some respect, because Hunt's answer about being taught manners
  // follows directly, and the player throws the word back at Luke later on.
  if (knowsLuke()) {
    co_await evt(co, "One of the brothers swivels around. You know that smirk from campus. Tonight it's several pitchers deep.", "");
    co_await dlgA(co, U, "Oh, perfect. Luke. Turn back around, nobody ordered you.", ANIMATION_ANGRY);
    co_await dlg(co, "LUKE", "Do I know you? Did I not call you or something?");
    co_await dlgA(co, U, "By the fountain? You called my friends trophies?", ANIMATION_ANGRY);
    co_await dlgA(co, "LUKE", "Doesn't narrow it down. Hey, Grandpa! You don't talk to a date like that. Show some respect.", ANIMATION_ANGRY);
  } else {
    co_await evt(co, "One of the brothers has overheard. He's a big, pink, expensive-looking stranger, and he's several pitchers in.", "");
    co_await dlgA(co, "LUKE", "Yo, tuxedo! That's no way to talk to a hottie. How about a little respect?", ANIMATION_ANGRY);
  }

  co_await dlgA(co, "THOMAS", "I am being instructed in manners by a man with ranch dressing in his ear.", ANIMATION_ANGRY);
  co_await dlgA(co, "LUKE", "You know who my dad is? We've got a building.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "I assumed as much. Nothing smaller would have got you admitted.", ANIMATION_ANGRY);
  co_await dlgA(co, "LUKE", "Yeah? Well, you look like a waiter at a funeral.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "That was very nearly an image. Go and lie down.", ANIMATION_ANGRY);
  // Says "the heckler" and not his name because both branches pass through here, and in one of
  // them the player has not been told it yet. The same goes for the "somebody" who takes Hunt's
  // stool further down.
  co_await evt(co, "The heckler opens his mouth, finds nothing in it, and turns back to the game.", "");
  // Midnight ends the contract, and the lines around it turn on that. What Hunt does from here on
  // is his own choice, which is why his leaving hurts and why his return counts for something in
  // the last scene.
  co_await evt(co, "You give Hunt his silence. The ice melts. Over the bar, a rubber gull pops out of a clock and squawks twelve times.", "");
  co_await dlg(co, "THOMAS", "Midnight. The turtles have had their money's worth.");
  co_await dlgA(co, U, "You could stay anyway. Five minutes that nobody paid for.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "That is precisely what I cannot do. Until now I have had an alibi.");
  co_await evt(co, "He lays some bills on the bar, with extra for your cab, and stands.", "");
  co_await dlgA(co, U, "You left someone sitting in a restaurant once. You told me what it cost.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "I did not tell you that so you could use it.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I don't want to be the next thing you regret, Thomas. You've already got eight o'clock. Do you need midnight too?", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "I am used to regret, and you will recover. Good night, {YOU}. For Monday, read chapter four.");
  // The sea chantey is the sound of the door. It plays again in the outro at the moment Luke
  // raises his fist, and tells the player that somebody has come in before Hunt is seen.
  co_await evt(co, "The door plays a sea chantey as he goes out. He doesn't look back.", "");
  co_await dlgA(co, U, "'Read chapter four.' I asked him not to make me a regret, and he gave me homework.", ANIMATION_SAD);
  co_await evt(co, "You sit there, standing his plastic pirate up and watching it fall over. A busboy starts putting up the chairs.", "");
  co_await dlgA(co, U, "Go ahead and do the others. I'll just be a minute.", ANIMATION_SAD);
  co_await evt(co, "A wall of body spray moves in from the left, and somebody drops onto Hunt's stool.", "");
  co_await dlgA(co, "LUKE", "Ditched, huh? Lucky for you, I'm into sad.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'd like to be alone, please.", ANIMATION_SAD);
  co_await dlgA(co, "LUKE", "We can be alone at the house. I stuck up for you back there, so I figure you kind of owe me.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Is that what the respect was? A deposit?");
  co_await dlgA(co, "LUKE", "Feisty. Come on, I've got a boat bed. It's a real boat.", ANIMATION_HAPPY);

  // The second check, matching the first. If Luke is known, the player turns him down by name at
  // once. If not, he has to introduce himself before the refusal, so that the player can use his
  // name in it. After this if the name is known either way, and the outro uses it freely.
  if (knowsLuke()) {
    co_await dlgA(co, U, "No, Luke. I couldn't stand you sober, and the beer hasn't helped your case.", ANIMATION_ANGRY);
  } else {
    co_await dlg(co, U, "Listen very carefully, whatever your name is...");
    co_await dlgA(co, "LUKE", "Luke. Epsilon Gamma Omicron. You'll want it for your diary.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Thanks. No, Luke. Not if it were the last boat off a volcano.", ANIMATION_ANGRY);
  }

  co_await dlgA(co, "LUKE", "See, people don't say that to me. So I'm going to let you try again.", ANIMATION_ANGRY);
  // Stops with the way out blocked and nothing settled. The outro starts from the same standoff,
  // so Luke must not be beaten or sent away here.
  co_await evt(co, "The grin is gone. He gets off the stool and plants himself between you and the door.", "");
}

// Brings Hunt back. The player acts first, by shoving or slapping Luke, and Hunt arrives for what
// comes after, so the player has already said no and backed it up before any help turns up.
Task outro_date_0013_auction_5(Context& co) {
  co_await evt(co, "Luke's neck is turning the color of ham. His friends have become very interested in the game.", "");
  co_await dlgA(co, "LUKE", "You think you're too good for me? You just got dumped in a Captain Platter's!", ANIMATION_ANGRY);
  co_await evt(co, "He crowds in until the edge of the bar digs into your back.", "");

  // The two answers differ by one line of narration and then join again. Both have to leave Luke
  // on his feet and near enough to come back at the player, because the next lines have him
  // threaten and then attack.
  const int defense = co_await showTextMenu(co, "He's way too close.", "Shove him.|Slap him.");
  if (defense == 0) {
    co_await evt(co, "You brace against the bar and shove. He reels backward and is caught in a decorative fishing net.", "");
  } else {
    co_await evt(co, "You slap him so hard that his cap ends up facing the right way.", "");
  }

  co_await dlgA(co, "LUKE", "Oh, you are going to be ~so~ sorry.", ANIMATION_ANGRY);
  co_await evt(co, "He comes at you with his fist drawn back. A sea chantey plays. Suddenly all you can see is the back of a tuxedo.", "");
  co_await dlgA(co, "THOMAS", "I gather you have been told no. I realize it is a long word.", ANIMATION_ANGRY);
  co_await dlgA(co, "LUKE", "Nobody asked you, old man!", ANIMATION_ANGRY);
  // The class ring goes first so that it can leave its mark: in the office the player can read
  // most of it in the bruise. The cut from this punch is also the reason for going there at all.
  co_await evt(co, "The punch lands on Hunt's cheekbone, class ring first. He doesn't so much as blink.", "");
  co_await dlgA(co, "THOMAS", "Telegraphed, and no follow-through. Attend.", ANIMATION_ANGRY);
  co_await evt(co, "He turns back one cuff and hits Luke once, on the jaw.", "");
  co_await evt(co, "Luke slides down the bar and comes to rest, snoring. After a moment, the canoe falls on him.", "");

  // Placed when Luke is out cold, so the fight is the end of the step. The talk under the
  // streetlight belongs to what follows and has the job of getting both of them to Hunt's office.
  co_await showQuestComplete(co);

  co_await evt(co, "Outside, Hunt steers you under a streetlight and searches your face.", "");
  co_await dlgA(co, U, "Are you all right? You just let a man hit you in the face on purpose.", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "Am ~I~ all right? Did he touch you? Are you hurt anywhere? Count backward from something.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "I'm fine. Where did you learn to do that?");
  co_await dlg(co, "THOMAS", "I played a boxer once. I had not appreciated that the other man was pretending.");
  co_await dlgA(co, U, "Thomas, you're bleeding! It's running into your collar!", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "I decline to be seen in a hospital with a wound from that establishment.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Then I'm patching you up myself. Your office is five minutes away. Lean on me, and don't review it.");
}

// A quiet scene with no choices, reported as finished at its end. It also plants the last
// question: the player wants to ask something, and outro_date_0013_auction_6 opens with Hunt's
// reply to that, so the two have to stay next to each other in the story.
Task inter_thomas(Context& co) {
  co_await evt(co, "The campus is dark. You sit Hunt on the edge of his own desk and turn the lamp on his cut.", "");
  co_await dlg(co, "THOMAS", "There is a first aid kit in the drawer. The top drawer. {YOU}, the ~top~--");
  // The player finds the mask and says nothing about it, and no later line mentions it either. It
  // shows that Hunt has kept a memento before he admits to anything, just as he has kept the
  // photo.
  co_await evt(co, "You've opened the bottom one. It holds nothing but your black mask, laid on a clean handkerchief. You slide it shut.", "");
  co_await dlgA(co, U, "Top drawer. Got it. This is going to sting.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I have been reviewed in four languages. I hardly think-- OW!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You took a fist without blinking. This is a cotton ball.");
  co_await dlgA(co, "THOMAS", "I had an audience then. How is the bruise?", ANIMATION_ANGRY);
  co_await dlg(co, U, "You can read most of his class ring. Hold still, I'm putting ice on it.");
  co_await dlg(co, "THOMAS", "You have gentle hands. It is not what one would guess from your prose.");
  co_await dlg(co, U, "There. All done.");
  co_await dlg(co, "THOMAS", "And yet you are still holding my face.");
  co_await dlg(co, U, "It's so you can't leave. I have something to ask you.");

  // Comes after the player has announced the question but before it is asked. The asking belongs
  // to the outro, so the step is counted as done while the two of them are still in the middle of
  // the conversation.
  markQuestScriptRequirementFinished();
}

// Takes away Hunt's excuses one at a time. There was no window to see through, the forgotten
// pirate is a poor joke, and it was past midnight with no contract to hold him. Only when he has
// no line left does the scene let him tell the truth.
Task outro_date_0013_auction_6(Context& co) {
  co_await dlg(co, "THOMAS", "You generally do. Proceed, before the power fails.");
  co_await dlg(co, U, "Why did you come back?");
  co_await dlg(co, "THOMAS", "I saw that oaf through the window.");
  co_await dlg(co, U, "Captain Platter's doesn't have windows. And you'd been gone ten minutes.");
  co_await dlgA(co, "THOMAS", "Then I had forgotten my pirate.", ANIMATION_ANGRY);
  co_await dlg(co, U, "It was past midnight. No contract, nothing locked. You were out of breath, Thomas. Why?");
  co_await dlgA(co, "THOMAS", "Because I... It was a matter of... There is a perfectly good...", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "How extraordinary. I haven't got a line.", ANIMATION_SURPRISED);

  // Falls on Hunt being lost for words, so the step closes on the question and the confession is
  // the epilogue. This is the last showQuestComplete of the date, and no later scene in the table
  // follows it.
  co_await showQuestComplete(co);

  // Gathers up the earlier threads in a few lines: the photo he called blurred, his smile at
  // twenty-two, the chairs going up, the moments of weakness and being wide awake. A change to any
  // of those earlier lines should be checked against this passage.
  co_await evt(co, "He draws a photo from his jacket: you, kissing his cheek. It isn't blurred at all. He's smiling the way he did at twenty-two.", "");
  co_await dlg(co, "THOMAS", "I took this out at a red light, and thought of them putting up the chairs around you. I left the cab and ran.");
  co_await dlg(co, "THOMAS", "I keep calling them moments of weakness. They have run together. ~You~ are my weakness, {YOU}, and I am wide awake.");
  co_await evt(co, "You put down the ice. He pulls you in and holds you so close that his auction tag digs into your ribs.", "");
  // The one line in the real evening where Hunt gets ANIMATION_HAPPY. His words answer his own
  // remark in the aquarium that late people arrive. Giving him a happy animation earlier would
  // weaken this moment.
  co_await dlgA(co, "THOMAS", "I am late, I know. But I have arrived.", ANIMATION_HAPPY);
  co_await evt(co, "Across the quad, the clock tower strikes one. He doesn't check it against his watch.", "");
}

}  // namespace

// The scenes sit in an unnamed namespace, so code elsewhere cannot call them by name, and this
// table is how they are handed over. It lists them in story order, two for each of the six steps:
// an inter or intro scene, then the outro with the step's number. A new scene needs an entry here
// as well as a body.
void load() {
  const SceneTable table = {
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_date_0013_auction_1),
      QAN_SCENE(inter_picture),
      QAN_SCENE(outro_date_0013_auction_2),
      QAN_SCENE(intro_date_0013_auction_3),
      QAN_SCENE(outro_date_0013_auction_3),
      QAN_SCENE(intro_date_0013_auction_4),
      QAN_SCENE(outro_date_0013_auction_4),
      QAN_SCENE(intro_date_0013_auction_5),
      QAN_SCENE(outro_date_0013_auction_5),
      QAN_SCENE(inter_thomas),
      QAN_SCENE(outro_date_0013_auction_6),
  };
  // Registers the scenes before running anything, and gives both calls the same table, so what is
  // run comes from the set that has just been registered. Keep this order when adding to load().
  registerScenes(table);
  runScene(table);
}

}  // namespace scenes::date_0013_auction
