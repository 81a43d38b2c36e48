// The award host's line. The partner hosts the Hunt Honors with a sealed joke for every disaster, the player produces,
// and LISA does something that no envelope covers.

#include "scenes/common.h"

namespace scenes::sec_award_host {
namespace {

using namespace qan;

// Every scene here is a coroutine: a co_await holds back the next statement until the awaited call
// is done, so source order is playing order. The context arrives by reference and the coroutine
// frame keeps only that reference, so the Context has to outlive the scene while it is suspended.
Task intro_sec_award_host_1(Context& co) {
  // Names are never pasted together in these scenes. The token in braces is passed inside the
  // literal, so an edit has to keep its exact spelling, braces included.
  co_await evt(co, "You're knee-deep in the campus fountain, grabbing at gold envelopes. {CONNECTED_CHARACTER_NAME} is chasing the rest across the lawn.", "");
  co_await dlgA(co, PARTNER, "Save 'In Case of Wind,' {YOU}! It tells me what to do about this!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "I've got 'In Case of Hecklers' and 'In Case of Bat.' What are these?");
  // The figure of two hundred comes back in outro_sec_award_host_5, where two hundred envelopes
  // slide across the stage and into the tuba. Change both together.
  co_await dlgA(co, PARTNER, "One sealed joke for everything that can go wrong on a stage. Two hundred envelopes, ladies and gentlemen!", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's just me here. Why are you taking them to class?");
  co_await dlgA(co, PARTNER, "Because today, live, from a lecture hall near you, they announce the Hunt Honors!", ANIMATION_CHEER);
  co_await dlg(co, PARTNER, "The finest work of the term, as voted by students and faculty. Hunt is still suing to get his name off the trophy.");
  co_await dlg(co, U, "That's a lot of jokes for one night. You must have your eye on a trophy.");
  // Tildes come in pairs around a stressed word, as here, or around a film title such as ~Junk
  // Moon~. Keep both marks when rewording.
  co_await dlgA(co, PARTNER, "Win? A winner gets thirty seconds. The only contest that matters is who gets to ~host~.", ANIMATION_HAPPY);
  // Later scenes count against these three hours. In outro_sec_award_host_3 two hours and fifty
  // minutes remain, so ten minutes have gone by, and in outro_sec_award_host_6 the last half hour
  // still has to be filled.
  co_await dlgA(co, PARTNER, "Three hours of making a whole room glad it came. I've wanted it since I emceed my own fifth birthday.", ANIMATION_LOVE);
  // This empty envelope has to survive until outro_sec_award_host_8, where the player hands it
  // back and the host finds nothing inside. It must stay empty, and its title must match the one
  // read out there.
  co_await dlg(co, U, "Here's the last one. 'In Case I Win Something.' It feels empty.");
  co_await dlg(co, PARTNER, "It is. Keep it. Hosts hand the trophies to other people.");
  // Pocketing the envelope while still wet from the fountain is what makes the "water-stained
  // envelope from your pocket" in outro_sec_award_host_8 follow.
  co_await dlg(co, U, "Into the pocket it goes. Can we get to class? I've got somebody's wish in my shoe.");
  co_await dlgA(co, PARTNER, "Will we make it on time? Will {YOU} dry? Find out, after these stairs!", ANIMATION_CHEER);
}

// The scene has two halves, split by showQuestComplete: the nominations in class, then the hallway
// talk that makes the player the producer. The middle of the first half depends on the player's
// career, and the rest is the same for everyone.
Task outro_sec_award_host_1(Context& co) {
  co_await evt(co, "You squelch to your seat. Professor Hunt is holding a sheet of paper by one corner, like something the cat brought in.", "");
  co_await dlgA(co, PARTNER, "The list! Look at the weight of that paper.", ANIMATION_LOVE);
  co_await dlgA(co, "THOMAS", "Once a term this university rewards mediocrity, and then, to twist the knife, names it after me.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Most people would be flattered.");
  co_await dlg(co, "THOMAS", "So I imagine were the doctors who had diseases named for them. The nominees are as follows.");
  co_await evt(co, "He reads the list in the tone of a man identifying bodies.", "");
  // Naming exactly two Runway nominees prepares outro_sec_award_host_5, where the prize is between
  // Addison and Bianca Stone and one of them has to lose.
  co_await dlg(co, "THOMAS", "For Runway, Ms. Tolliver and Ms. Stone. For Best Screen Kiss, half of you, apparently.");
  co_await dlgA(co, PARTNER, "He's stepping on all his applause breaks.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "Which brings me to the last nominee in the last category. I have checked it for forgery.");

  // The player's career picks the category, and the same test is repeated in
  // outro_sec_award_host_7 and outro_sec_award_host_8. All three must agree: a director nominated
  // here for Best Director has to be teased about, and then win, Best Director.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    // Gender matters only for movie stars, because only the acting prize has two names. A male
    // star gets Best Actor, any other star Best Actress, and the remaining careers never reach
    // this test.
    if (isMale(U)) {
      co_await dlgA(co, "THOMAS", "For Best Actor, {YOU}, who is at this moment dripping on my floor.", ANIMATION_ANGRY);
    } else {
      co_await dlgA(co, "THOMAS", "For Best Actress, {YOU}, who appears to have swum here.", ANIMATION_ANGRY);
    }
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlgA(co, "THOMAS", "For Best Director, {YOU}, who could not find a dry route to this room.", ANIMATION_ANGRY);
  } else {
    // This is the fallback as well as the fashion designer's line: a character type other than
    // MOVIE_STAR or DIRECTOR lands here. A new career would be nominated as a designer until it
    // gets a branch of its own in all three places.
    co_await dlgA(co, "THOMAS", "For Best Fashion Designer, {YOU}, who is wearing pondweed.", ANIMATION_ANGRY);
  }

  co_await dlg(co, "THOMAS", "Kindly do not make a speech.");
  // The branches meet again here. The reply names no category, so it follows any of the four
  // nominations.
  co_await dlgA(co, U, "I'm nominated? Me? Wait, who's hosting?", ANIMATION_SURPRISED);
  // The arithmetic is part of the joke: 74 applications less 71 leaves three from anybody else,
  // which undercuts the claim two lines on of having applied "on a whim".
  co_await dlg(co, "THOMAS", "The committee received seventy-four applications, of which seventy-one were from {CONNECTED_CHARACTER_NAME}. It has surrendered.");
  co_await dlgA(co, PARTNER, "YES! I'm the HOST! I mean, what a shock! I only applied on a whim!", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "The rest of the hour will be spent in silence.", ANIMATION_ANGRY);

  // Each outro awaits this call once, in the middle and not at the end. What stands above it
  // closes the quest's own events, and what follows is an epilogue that leads towards the next
  // part of the story.
  co_await showQuestComplete(co);

  co_await evt(co, "After class you find {CONNECTED_CHARACTER_NAME} in the hallway, forehead resting against a vending machine.", "");
  co_await dlgA(co, U, "Congratulations! Is this how you celebrate?", ANIMATION_HAPPY);
  // Eight hundred is the size of the house from here on. The swag scene fills eight hundred
  // baskets, and quests six, seven and eight count eight hundred faces or people, so the number
  // has to change everywhere or nowhere.
  co_await dlgA(co, PARTNER, "Eight hundred seats, {YOU}. I have to make every one of them happy, and they all like different things.", ANIMATION_SAD);
  co_await dlg(co, U, "Most of them would be plenty.");
  co_await dlg(co, PARTNER, "They still tell freshmen about the host two years ago. Flawless for three hours, then he read out 'Best Motion Pitcher.'");
  co_await dlg(co, U, "One word wrong in three hours? That's a great night with a typo in it.");
  co_await dlgA(co, PARTNER, "Not to them. His name is Martin. Nobody has called him that since.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "It has to be perfect. And for that I need a producer. Someone calm, who'll go into a fountain for me.");
  co_await dlgA(co, PARTNER, "My next guest needs no introduction...", ANIMATION_HAPPY);
  co_await dlg(co, U, "You can just ask.");
  co_await dlgA(co, PARTNER, "I really can't. Will you? Please?", ANIMATION_SAD);
  // The headset is more than a figure of speech. The player still wears it when winning in
  // intro_sec_award_host_5, and it broadcasts the booing in outro_sec_award_host_5.
  co_await dlgA(co, U, "Get me a headset. We've got a show to put on.", ANIMATION_CHEER);
}

// One of three preparation scenes for the second quest. It has no menu, so it plays the same way
// each time and leaves nothing behind except the finished requirement.
Task inter_sec_award_host_2_video(Context& co) {
  co_await evt(co, "You've roped off the quad to shoot the show's opening: a parody music video called ~See Me After Class~.", "");
  co_await dlg(co, U, "Remember, everyone's playing themselves, only worse. Ethan, from the top!");
  co_await evt(co, "The beat drops. Ethan glides by in a wheeled office chair with a phone taped to each ear.", "");
  // Sung or scripted words sit in single quotes inside the string, while plain speech has none.
  // The complaint in the next line turns on "a good rate" against "a FAIR rate", so the two
  // strings have to be edited as a pair.
  co_await dlgA(co, E, "'I sold my own grandma, I got a good rate! She's big overseas, and she opens at eight!'", ANIMATION_DANCE);
  co_await dlg(co, PARTNER, "The line is 'a FAIR rate.' He's improvising. Is that happening now? Are we all doing that?");
  co_await dlg(co, U, "It was one word. Breathe. Addison, go!");
  co_await evt(co, "Addison twirls into frame wearing eight scarves and hemming a ninth.", "");
  co_await dlgA(co, A, "'Your socks say you're lonely, your belt says you cried! Hold still, and I'll take in your heart at the side!'", ANIMATION_DANCE);
  co_await dlgA(co, B, "'I'm rich and I'm rude and I can't really act.' I don't get it. Who am I supposed to be?", ANIMATION_ANGRY);
  co_await dlg(co, U, "It's a character. You're disappearing into it.");
  co_await dlgA(co, B, "Well, she sounds underrated.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Now the big finish. Where's my Professor Hunt?");
  // The suit and the eyebrow on its fishing line are seen again when the video is screened in
  // outro_sec_award_host_2, where the eyebrow gets the big laugh.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} steps out in a perfect copy of his suit, with a fishing line tied to one eyebrow.", "");
  co_await dlgA(co, A, "I used his real measurements. I had to get them from across the street.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "{YOU}, after my verse it just says 'riff.' I don't riff. I could have a riff for you by Friday.", ANIMATION_SAD);
  co_await dlg(co, U, "Then stick to the verse. Action!");
  co_await dlgA(co, PARTNER, "'Your film was too long and your talent too small. I've seen better work on a restroom stall!'", ANIMATION_DANCE);
  co_await evt(co, "A passing freshman sees the suit, yelps, and hands over a late essay.", "");
  // This is the unplanned riff, so it carries no inner quotes, unlike the sung verse just before
  // it. It shows the host can improvise, which matters when the same skill fails on stage in
  // intro_sec_award_host_6.
  co_await dlgA(co, PARTNER, "Stapled, I see. So one thing in it holds together.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Cut! That was a riff! And it's staying in the video!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "That was an accident, and I'd like to apologize to our viewers. It won't happen on the night.", ANIMATION_SURPRISED);

  // A plain call, not awaited, placed last so that it runs only once every line above has played.
  // A scene that is dropped halfway never gets here and leaves its requirement unfinished.
  markQuestScriptRequirementFinished();
}

// The basket choice changes only the next few lines. It is kept in a local variable and not saved,
// so later scenes can mention the baskets but not what is in them.
Task inter_sec_award_host_2_swag(Context& co) {
  co_await dlg(co, PARTNER, "Most of our guests will be going home losers, so every one of them gets a basket of goodies.");
  co_await dlgA(co, PARTNER, "And now, the moment eight hundred empty baskets have been waiting for. What goes in?", ANIMATION_HAPPY);

  // The options are one string split by bars, and the result is the position counted from zero.
  // "Skydiving vouchers." is the second option, so picking it gives 1. Reordering the string means
  // reordering the tests below.
  const int swag = co_await showTextMenu(co, "Fill the swag baskets with...", "Bubble bath.|Skydiving vouchers.|Candy.");
  if (swag == 0) {
    co_await dlg(co, U, "Lavender bubble bath. Win or lose, everybody gets a soak. Even Hunt.");
    co_await dlgA(co, PARTNER, "Oh, no, I'm picturing it. Foam up to his chin. He's telling the rubber duck it lacks conviction.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "And now I have to live with that too.", ANIMATION_SAD);
  } else if (swag == 1) {
    co_await dlgA(co, PARTNER, "Adventure for everyone! 'You didn't win, please jump out of a plane.' I may soften the tag.", ANIMATION_CHEER);
    co_await dlgA(co, U, "Just put 'parachute included' in big letters.", ANIMATION_HAPPY);
  } else {
    // Candy is option 2, but it is reached through the else, so any result other than 0 or 1 also
    // ends up here and the scene always has something to play.
    co_await dlgA(co, PARTNER, "A beloved classic! Hand-painted truffles, perhaps? A single perfect caramel?", ANIMATION_HAPPY);
    co_await dlg(co, U, "On our budget, it's ninety pounds of whatever didn't sell at Halloween.");
    co_await dlgA(co, PARTNER, "Then please welcome, back by no demand, the orange chewy ones! Pile them high.", ANIMATION_CHEER);
  }

  // All three choices rejoin here, which is why the wrapping lines speak of baskets and bows and
  // never of the contents.
  co_await evt(co, "You fill and wrap until midnight. Each time you set a basket down, you hear a ribbon being quietly untied.", "");
  co_await dlg(co, U, "Are you redoing my bows?");
  co_await dlgA(co, PARTNER, "Only the left loops. They looked a little sarcastic.", ANIMATION_SAD);
  co_await dlg(co, U, "That one was yours. You've been around twice.");

  markQuestScriptRequirementFinished();
}

// Unlike the swag scene, this one has a lasting effect: the movie picked here decides which stage
// set, costumes and dancers' lines appear in intro_sec_award_host_6.
Task inter_sec_award_host_2_music(Context& co) {
  co_await dlg(co, PARTNER, "At the two-hour mark, an audience loses feeling in its legs. We need a live number from a real star.");
  co_await dlg(co, U, "I can get Lisa Bellandi. The two of you could do a duet.");
  co_await dlgA(co, PARTNER, "You can just ~get~ her? The multi-platinum recording artist and former fish?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Leave that out of the intro. And let's stage it like a scene from one of this year's big movies.", ANIMATION_HAPPY);

  // Only the bars divide the options, so the commas inside each description do no harm. The order
  // of the three films also fixes the number that gets saved: Dirigibot 0, Junk Moon 1, Food Court
  // Justice 2.
  const int movie = co_await showTextMenu(co, "Which movie do you stage?", "Dirigibot, the cartoon about an inflatable super-robot.|Junk Moon, the space adventure with the talking raccoon.|Food Court Justice, the mall security comedy.");
  if (movie == 0) {
    co_await dlgA(co, PARTNER, "A whole chorus line of balloon robots! I'll confiscate every brooch at the door.", ANIMATION_CHEER);
  } else if (movie == 1) {
    co_await dlgA(co, PARTNER, "Oh, that's lovely. When the raccoon gave the tree his last oxygen, a whole theater sobbed on me.", ANIMATION_LOVE);
    co_await dlgA(co, PARTNER, "We'll call it a salute to why we all fell for the movies in the first place.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, PARTNER, "Of every film this year? The one where he tackles a pretzel?", ANIMATION_SURPRISED);
    // The fog and the self-balancing scooter described here are what the curtain reveals in
    // intro_sec_award_host_6 when this film was chosen. The two descriptions should stay alike.
    co_await dlgA(co, U, "Picture Lisa rolling out of the fog on a self-balancing scooter, at four miles an hour.", ANIMATION_HAPPY);
    co_await dlg(co, PARTNER, "I'm picturing it. I don't understand it. But you're the producer, so... scooter.");
  }

  co_await dlgA(co, PARTNER, "She will stick to the plan, won't she? I heard she once left a concert in the middle of a word.", ANIMATION_SAD);
  // This guarantee is broken when Lisa leaves the script in intro_sec_award_host_6, and the player
  // owns up to it at the start of outro_sec_award_host_6. Softening it here would leave that
  // apology without a cause.
  co_await dlgA(co, U, "Lisa's a professional. She'll sing exactly what's on the teleprompter. I personally guarantee it.", ANIMATION_HAPPY);

  // The raw menu position is saved, not a title. The later scene reads it back under the quest
  // name "sec_award_host_2" and the key "movie", so the key and the meaning of 0, 1 and 2 have to
  // match in both places.
  setQuestProperty("movie", movie);
  // Marking comes after the save, so by the time the requirement counts as finished the choice is
  // already on record.
  markQuestScriptRequirementFinished();
}

// The opening line takes all three preparation scenes as done: video cut, baskets tied, song
// loaded. It does not test for that itself, so it relies on being played after them.
Task outro_sec_award_host_2(Context& co) {
  co_await evt(co, "The video is cut, the baskets are tied, and the song is loaded in the teleprompter. The big night is here.", "");
  co_await evt(co, "You step onto the red carpet beside {CONNECTED_CHARACTER_NAME}, whose pockets are all suspiciously rectangular.", "");
  // Two of these envelopes are called on later. The one about two bats is offered as a desperate
  // distraction in outro_sec_award_host_5, and the blackout one is remembered when the lights go
  // out in outro_sec_award_host_8.
  co_await dlgA(co, PARTNER, "I've got an envelope for everything. Blackout, streaker, bat. Two bats.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Do you have one for Hunt posing for photos?", ANIMATION_SURPRISED);
  co_await evt(co, "The professor stands in a storm of flashbulbs with his arms at his sides, looking at his watch.", "");
  co_await dlg(co, "THOMAS", "My contract requires five minutes on this rug. Otherwise there is a fine, and it goes to the improv club.");
  co_await evt(co, "A photographer asks for a smile. Hunt looks at him until he apologizes.", "");
  co_await dlgA(co, PARTNER, "Professor! Tell the folks at home, what are you wearing?", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I am wearing thin. If you want my honest opinion of this evening, it is the single most--", ANIMATION_ANGRY);
  co_await evt(co, "His watch beeps. He turns and walks inside.", "");
  co_await dlg(co, U, "That's our cue too. Places, {CONNECTED_CHARACTER_NAME}.");

  // The red carpet ends here and the show begins below. Everything after this call already belongs
  // to the ceremony, which then runs on through the later quests.
  co_await showQuestComplete(co);

  co_await evt(co, "The lights dim, and ~See Me After Class~ fills the screen. The first laugh comes four seconds in.", "");
  co_await evt(co, "By the time the eyebrow goes up on its fishing line, people are pounding the armrests.", "");
  co_await evt(co, "You cue the spotlight from the wings. {CONNECTED_CHARACTER_NAME} sails into it, rustling slightly.", "");
  co_await dlgA(co, PARTNER, "Good evening, Velmora, and welcome to the Hunt Honors! The only thing with his name on it you'll enjoy this term!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "And there's the man himself! Don't get up, Professor. We know what it does to the temperature.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "I grade your final.", ANIMATION_ANGRY);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} rips open 'In Case He Mentions the Final.'", "");
  // The inner quotes show that the host is reading the card word for word. That dependence on
  // written jokes is what collapses once the envelopes are lost.
  co_await dlgA(co, PARTNER, "'And may I say, Professor, you have never looked so handsome!'", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "Our first award is Best Screen Kiss. Our presenter has personally kissed every sidewalk on campus.");
  // The scene stops on an introduction, and intro_sec_award_host_3 opens with the spotlight on the
  // stairs named here. Crash not using them is the joke, so "by the stairs" has to stay.
  co_await dlgA(co, PARTNER, "Please welcome, by the stairs, as we discussed... Crash!", ANIMATION_CHEER);
}

Task intro_sec_award_host_3(Context& co) {
  co_await evt(co, "The spotlight finds the stairs. They are empty. High in the rafters, somebody giggles.", "");
  co_await dlgA(co, CR, "LOOK OUT, EVERYBODY, IT'S MEEEE!", ANIMATION_CHEER);
  // The rope stays on the stage for the rest of the night. The host trips over it in
  // outro_sec_award_host_5, and both doubles trip on it in outro_sec_award_host_7.
  co_await evt(co, "Crash swings down on a rope and lands beside {CONNECTED_CHARACTER_NAME}, who is already holding 'In Case of Rope.'", "");
  co_await dlgA(co, CR, "Good news! That rope wasn't holding up anything big!", ANIMATION_HAPPY);
  co_await dlg(co, CR, "So, kissing. It's like a head-on collision where everybody's happy.");
  // Skipping the nominees means no names are given before the envelope is opened, so the winners
  // are first revealed in outro_sec_award_host_3.
  co_await dlgA(co, CR, "I'm supposed to read the nominees, but most of them lose and it's sad. Let's skip to the winners!", ANIMATION_CHEER);
}

// The two winners come from the quest's character slots and may be different people from one
// player to the next. The narration therefore uses name tokens and avoids details that would fit
// only one person.
Task outro_sec_award_host_3(Context& co) {
  co_await dlg(co, CR, "Hang on, I'll open it with my teeth. Okay! For the upside-down ski lift kiss in ~Chapped~...");
  co_await dlgA(co, CR, "{QUEST_CHAR_1_NAME} and {QUEST_CHAR_2_NAME}!", ANIMATION_CHEER);

  // Crash presents this prize but may also fill a winner's slot, and a match in either one is
  // enough for the extra line. There is no else: without a match the scene simply goes on to the
  // podium.
  if (slotHolds("QUEST_CHAR_1", CR) || slotHolds("QUEST_CHAR_2", CR)) {
    co_await dlgA(co, CR, "Hey, that's my name too! Wait. I was ON a ski lift! I WON!", ANIMATION_SURPRISED);
  }

  co_await evt(co, "The winners meet at the podium. {CONNECTED_CHARACTER_NAME} hands each of them a small, gold, disappointed professor.", "");
  co_await dlgA(co, PARTNER, "Eighteen takes, folks. And I'm told the director was happy with the first.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "We're perfectionists. Actually, I've been thinking we could have done it better. Shall we?", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "Here? Without the ski lift? ...Somebody hold my professor.", ANIMATION_LOVE);
  co_await evt(co, "{QUEST_CHAR_2_NAME} pulls {QUEST_CHAR_1_NAME} into a dip so deep that somebody's hair sweeps the stage.", "");
  co_await evt(co, "The audience erupts. Programs fly through the air.", "");
  // Eighteen takes were mentioned a few lines earlier, so this kiss is number nineteen. Changing
  // one number means changing the other.
  co_await dlgA(co, PARTNER, "Take nineteen, ladies and gentlemen!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "A stagehand wheels the winners off, still attached.", "");
  co_await dlgA(co, PARTNER, "Well, that's the best thing that'll happen tonight, and only two hours and fifty minutes to go!", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "Look at the person on your left. By the end, you'll have slept on them.");
  co_await dlgA(co, PARTNER, "Next, Funniest Performance. Our presenter agreed to appear for free, and we're still paying it off.", ANIMATION_HAPPY);
  // The last line hands the stage to the next presenter, and intro_sec_award_host_4 begins with
  // Ethan already on his way to the podium.
  co_await dlgA(co, PARTNER, "Hold on to your wallets for Ethan Dresner!", ANIMATION_CHEER);
}

Task intro_sec_award_host_4(Context& co) {
  co_await evt(co, "Ethan struts to the podium by the longest available route, dealing business cards into the front row.", "");
  co_await dlgA(co, E, "Please, that's too much. No, I misread it, there's room for a little more.", ANIMATION_HAPPY);
  co_await evt(co, "He lets the cheers run down to the last clap, and points gratefully at whoever it was.", "");
  co_await dlg(co, E, "Anyone can make an audience laugh. Tonight's winner did something I'd have called uninsurable.");
  // Only the feat is described, never the name or the category. The name waits for the envelope in
  // outro_sec_award_host_4.
  co_await dlgA(co, E, "On one documented occasion, before two witnesses, this person made Professor Hunt ~smile~.", ANIMATION_SURPRISED);
}

Task outro_sec_award_host_4(Context& co) {
  // The winner is whoever fills the second slot, not the first. The later lines for this character
  // use the same slot, so the name read out and the person who answers stay the same.
  co_await dlgA(co, E, "The Hunt Honor for Funniest Performance goes to... {QUEST_CHAR_2_NAME}!", ANIMATION_CHEER);
  co_await evt(co, "The spotlight lands on {QUEST_CHAR_2_NAME}, who is sprawled across two seats in a sleep mask, snoring very theatrically.", "");
  co_await dlg(co, E, "If it's unclaimed in ten seconds, it reverts to the presenter.");
  co_await dlgA(co, Q2, "I'm up! I'm up! Is it the baskets?", ANIMATION_SURPRISED);
  co_await evt(co, "{QUEST_CHAR_2_NAME} bounds down the aisle, lifts Professor Hunt's hand by the cuff, and high-fives it.", "");
  co_await evt(co, "The hand stays where it was left. Hunt regards it as something he will have to have replaced.", "");
  co_await dlgA(co, Q2, "Wow. Thank you. I poured all my grief into this role, and I'm so glad it moved you. What's it for again?", ANIMATION_HAPPY);
  co_await dlg(co, E, "Funniest Performance.");
  co_await dlgA(co, Q2, "...That also works!", ANIMATION_CHEER);

  // The Funniest Performance prize is settled above. The part below starts the next category and
  // brings on Chris, without giving away its winner.
  co_await showQuestComplete(co);

  co_await dlgA(co, PARTNER, "{QUEST_CHAR_2_NAME}, everybody! And we're only four seconds behind, so please laugh a little faster.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "For Sexiest Performance, we wanted a presenter who wouldn't distract from the nominees.");
  co_await dlgA(co, PARTNER, "We failed. Chris Winters!", ANIMATION_CHEER);
  co_await evt(co, "Chris ambles out with a small wave. Somewhere in the balcony there's a soft thud.", "");
  co_await dlgA(co, C, "Evening. Back home we only hand out this kind of ribbon to livestock, so bear with me.", ANIMATION_HAPPY);
  co_await dlg(co, C, "First off, I want to thank Professor Hunt for staying out of the category and giving the kids a chance.");
  co_await evt(co, "Hunt's scowl appears on the big screen, twenty feet wide.", "");
  co_await dlgA(co, C, "See, there it is. That smolder. I had a coach for a year and never got close.", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "This is contempt, Mr. Winters.", ANIMATION_ANGRY);
  co_await dlgA(co, C, "And the ~voice~, too. It's just not fair.", ANIMATION_GUYFLIRT);
  co_await evt(co, "Someone whistles. The scowl deepens, which gets another whistle.", "");
  // The envelope is still sealed when this scene ends. intro_sec_award_host_5 picks up with Chris
  // holding it, so the result must not slip out here.
  co_await dlgA(co, "THOMAS", "Open the envelope.", ANIMATION_ANGRY);
}

Task intro_sec_award_host_5(Context& co) {
  co_await dlgA(co, C, "Whew, it's warm to the touch. All right. The winner for Sexiest Performance is...", ANIMATION_HAPPY);

  // The first slot can hold the player, and then the winner is called in from the wings with
  // clipboard and headset, as befits the producer. Otherwise the slot's name is read out and that
  // character walks on.
  if (slotHolds("QUEST_CHAR_1", U)) {
    co_await dlgA(co, C, "Well, how about that. It's a good friend of mine, and I can't say I'm surprised.", ANIMATION_SURPRISED);
    co_await dlgA(co, C, "{YOU}! Put down that clipboard and get out here!", ANIMATION_CHEER);
    co_await evt(co, "You stride out of the wings, still in your headset, and hug Chris hard enough to cue the fog machine.", "");
  } else {
    co_await dlgA(co, C, "{QUEST_CHAR_1_NAME}! Come on up, if the smoke alarms will let you!", ANIMATION_CHEER);
    co_await evt(co, "{QUEST_CHAR_1_NAME} strides on stage and hugs Chris, turning him slightly to get the better light.", "");
  }

  // Both versions end with the winner hugging Chris, so this speech can be shared. It is spoken by
  // the first slot in either case, and says nothing that depends on who that is.
  co_await dlgA(co, Q1, "Oh, my. There are so many people to thank, and I see most of them in the mirror.", ANIMATION_LOVE);
  co_await dlgA(co, Q1, "My cheekbones, who believed in me from the start. The left one especially.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "And that's thirty seconds! Maestro, the leaving music!", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "Wait! I haven't even gotten below the neck!", ANIMATION_SURPRISED);
  // The tuba called for here is still there in outro_sec_award_host_5 to swallow the envelopes,
  // and in outro_sec_award_host_7 the host says an introduction is lost inside it.
  co_await dlgA(co, PARTNER, "And this is a family show! Louder, maestro! Bring in the tuba!", ANIMATION_CHEER);
}

Task outro_sec_award_host_5(Context& co) {
  co_await evt(co, "The smaller awards fly by. Best Sound. Best Catering. Best Use of a Roommate.", "");
  co_await dlgA(co, PARTNER, "For Best Makeup, the woman behind some of your favorite faces. Shae!", ANIMATION_CHEER);
  co_await dlg(co, "SHAE", "I know what you all really look like. Clap harder.");
  co_await dlgA(co, PARTNER, "And a special prize for Best Agent. Ethan, we got you ten percent of a statuette.", ANIMATION_HAPPY);
  // Ethan's tiny gold shoes are needed again: in outro_sec_award_host_8 he passes them up so they
  // can serve as the Best Host trophy.
  co_await evt(co, "Ethan accepts a pair of tiny gold shoes.", "");
  co_await dlgA(co, E, "I know it's a joke. It's also going on my business cards.", ANIMATION_HAPPY);
  co_await evt(co, "Runway is next, so you slip into the seat beside Addison. She takes your hand and wrings it like a washcloth.", "");
  co_await dlgA(co, PARTNER, "Two dazzling nominees, one little gold man. And the Runway award goes to... Bianca Stone!", ANIMATION_CHEER);
  co_await dlgA(co, B, "Me? Oh, I'm stunned! Move.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Addison, I'm so sorry.", ANIMATION_SAD);
  co_await dlgA(co, A, "It's fine. It was only four months. I only did the beads by hand.", ANIMATION_SAD);
  // Bianca takes the microphone before the player chooses anything, so the host's shock afterwards
  // makes sense whichever reaction is picked.
  co_await evt(co, "Bianca wrenches the trophy from {CONNECTED_CHARACTER_NAME}, and then the microphone. There is no envelope for this.", "");
  co_await dlgA(co, B, "I'd like to thank Daddy, and whoever made this dress.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "And Addison! It's so inspiring how you keep entering things.", ANIMATION_HAPPY);

  // The third option has a [rings:15] tag in front of its label, but it still counts as one option
  // and comes back as 2. The scene itself neither checks nor deducts rings. The reaction is not
  // saved and shapes only this scene.
  const int reaction = co_await showPremiumTextMenu(co, "Addison's hand has gone limp in yours.", "Comfort Addison.|Boo Bianca.|[rings:15]Storm the stage and say what you think!");
  if (reaction == 0) {
    co_await evt(co, "You turn your back on the stage and wrap both arms around Addison.", "");
    co_await dlg(co, U, "I watched you sew every one of those beads. She has no idea what she beat.");
    // The only line in these scenes that passes a reward, 50 with REWARD_COINS, after the usual
    // animation argument. It sits inside the comfort branch, so the other two reactions never
    // reach it.
    co_await dlgA(co, A, "Thank you. Stay there a second, okay? I'm going to cry on the part of your shirt that's washable.", ANIMATION_HAPPY, REWARD_COINS, 50);
  } else if (reaction == 1) {
    co_await dlgA(co, U, "Boo! BOOOO!", ANIMATION_ANGRY);
    // The booing carries through the ceiling speakers because the producer's headset is live. The
    // player's voice reaches the dressing room through the speakers in much the same way in
    // outro_sec_award_host_7.
    co_await dlgA(co, A, "{YOU}, your headset's on! You're coming out of the ceiling!", ANIMATION_SURPRISED);
    co_await evt(co, "The row behind you joins in, then the balcony. The musical theater majors add a harmony.", "");
    co_await dlgA(co, B, "Are they saying 'Bianca'? They're only doing the first letter.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "We can do it slower!", ANIMATION_ANGRY);
    co_await dlgA(co, B, "Fine! I had three more pages, and now none of you get to be in them!", ANIMATION_ANGRY);
    co_await evt(co, "She storms off, pausing once to be photographed.", "");
    co_await dlgA(co, A, "That was so childish. I did the low part.", ANIMATION_HAPPY);
    co_await evt(co, "In the front row, Professor Hunt turns all the way around and glares the room into silence.", "");
    co_await dlgA(co, "THOMAS", "If I wished to hear cattle, {YOU}, I would have made a western.", ANIMATION_ANGRY);
  } else {
    // This branch answers option 2, the one with the rings tag, and also any value other than 0 or
    // 1. Whatever happens in it, the stage has to be free again by the end, since the host returns
    // to it below.
    co_await evt(co, "You're over two rows of seats and up the steps before your own security can stop you.", "");
    co_await dlgA(co, B, "Excuse me, the help goes around the back. Hey! That's my microphone!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Spotlight on row F. Now, Gary! Addison, stand up!", ANIMATION_ANGRY);
    co_await evt(co, "The beam swings around. Addison rises slowly, and ten thousand beads throw stars over the whole ceiling.", "");
    co_await dlgA(co, U, "She MADE that! With her FINGERS! It's the best look in this building, and you all know it!", ANIMATION_ANGRY);
    co_await dlgA(co, A, "Oh. Oh, it does work from far away.", ANIMATION_LOVE);
    co_await dlgA(co, PARTNER, "Ha ha! Our producer, folks! Would anyone like to hear the one about two bats?", ANIMATION_SURPRISED);
    co_await dlgA(co, "THOMAS", "{YOU}, you will leave that stage at once.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "It's my stage until ten-thirty, Professor! I signed for it!", ANIMATION_ANGRY);
    co_await dlgA(co, B, "Stop clapping for her! I'm holding the thing!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Keep the thing. She's got the room.", ANIMATION_ANGRY);
    co_await evt(co, "You hold the microphone out at arm's length and let go. The thud gets its own ovation.", "");
  }

  co_await showQuestComplete(co);

  co_await evt(co, "You hurry back to the wings. {CONNECTED_CHARACTER_NAME} is there, tearing open one envelope after another.", "");
  // "Bumpy" is vague enough to follow a quiet hug, a booing crowd or a stolen spotlight. Anything
  // more exact would contradict at least one of the three branches.
  co_await dlg(co, U, "That got a little bumpy. Go out there and smooth it over.");
  co_await dlgA(co, PARTNER, "She just ~took~ the microphone, {YOU}. I planned for a sinkhole, and I never thought of Bianca.", ANIMATION_SAD);
  co_await evt(co, "The music swells. {CONNECTED_CHARACTER_NAME} jogs on stage, still searching, and trips over the end of Crash's rope.", "");
  co_await evt(co, "It's a long fall, in several parts. Every pocket empties.", "");
  // From here on the host has no written jokes left. The teleprompter becomes the only support,
  // and that is why Lisa leaving it in the next scene does so much damage.
  co_await evt(co, "Two hundred envelopes skate across the stage and pour over the edge into the tuba. Somebody laughs.", "");
  co_await dlgA(co, PARTNER, "I... there's one for falling down. It was really good.", ANIMATION_SAD);
  co_await dlg(co, U, "Teleprompter, {CONNECTED_CHARACTER_NAME}! Straight ahead! Just read!");
  co_await evt(co, "Your host gets up and faces the teleprompter like an eye exam.", "");
  // The full stops in the wrong places are deliberate wording: they break one sentence into stiff
  // pieces, as read by someone in shock. Tidying the punctuation would remove the effect.
  co_await dlgA(co, PARTNER, "'What a... night. And it is about to get. Even more fun. With a live musical. Number.'", ANIMATION_SAD);
  co_await evt(co, "The curtain drops for the changeover. You jab the button on your radio.", "");
  co_await dlgA(co, U, "Backup dancers to the stage! And be distracting!", ANIMATION_SURPRISED);
}

Task intro_sec_award_host_6(Context& co) {
  // This reads the film saved by inter_sec_award_host_2_music. It is fetched once, before the
  // first line plays, and as a local of the coroutine it keeps its value while the scene is
  // suspended between lines.
  const Value movie = getGameProperty("sec_award_host_2", "movie");

  co_await evt(co, "Behind the curtain, Lisa bounces on her toes. {CONNECTED_CHARACTER_NAME} stands like a coat rack.", "");
  co_await dlgA(co, PARTNER, "The teleprompter is all I have left. Your line, my line, your line. Exactly as written. Promise me.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Yes, sure, the little word TV. Can we go? I've been standing still for a whole minute!", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "I noticed that wasn't the word 'promise.'");

  // The tests run 1, 2, then everything else, so Dirigibot, saved as 0, has no test of its own.
  // Any value that is neither 1 nor 2 gets the balloon robots too, and the number always finds a
  // stage set.
  if (movie == 1) {
    // The roles are tied to slots: second slot raccoon, first slot pilot, third slot tree. The
    // lines below depend on it, with the tail, the helmet and the rustling each given to the
    // matching slot, so swapping roles means swapping speakers.
    co_await evt(co, "The curtain rises on ~Junk Moon~. Lisa is the captain, {QUEST_CHAR_2_NAME} the raccoon, {QUEST_CHAR_1_NAME} the pilot and {QUEST_CHAR_3_NAME} the tree.", "");
    co_await dlgA(co, Q2, "Five, six, seven, blast off! Watch the tail on the turns!", ANIMATION_DANCE);
    co_await dlgA(co, Q1, "I can't see a thing in this helmet, and I've never danced better!", ANIMATION_DANCE);
    co_await dlg(co, Q3, "My whole part is 'rustle.' Fine. I'm going to rustle until somebody cries.");
  } else if (movie == 2) {
    co_await evt(co, "The curtain rises on a food court. Lisa rolls out of the fog on a self-balancing scooter, badge gleaming.", "");
    co_await evt(co, "{QUEST_CHAR_1_NAME}, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} whir into formation behind her. It is strangely majestic.", "");
    co_await dlgA(co, Q1, "Lean, and lean, and check a receipt!", ANIMATION_DANCE);
    co_await dlgA(co, Q2, "No running by the fountain, people! Only grooving!", ANIMATION_DANCE);
    co_await dlgA(co, Q3, "Mine's stuck on spin! Tell me if it looks artistic!", ANIMATION_DANCE);
  } else {
    co_await evt(co, "The curtain rises on the city from ~Dirigibot~. Behind Lisa, {QUEST_CHAR_1_NAME}, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} pull their cords.", "");
    co_await evt(co, "FOOMP. Their sleeves and pant legs swell into enormous silver robot limbs.", "");
    co_await dlgA(co, Q1, "Every move I make squeaks! I'm part of the band!", ANIMATION_DANCE);
    co_await dlgA(co, Q2, "I can't reach my own hands, but I'm clapping in my heart!", ANIMATION_DANCE);
    co_await dlgA(co, Q3, "Did anyone else get helium? Guys? I'm quite high up!", ANIMATION_SURPRISED);
  }

  // The three stagings rejoin here. The song speaks of carpets and winners and not of any film, so
  // one set of lyrics fits all of them.
  co_await evt(co, "The band kicks in, and the words begin to scroll.", "");
  co_await dlgA(co, "LISA", "'Roll out the carpet and turn up the light!'", ANIMATION_DANCE);
  co_await dlgA(co, PARTNER, "'Somebody's mother is crying tonight!'", ANIMATION_DANCE);
  co_await dlgA(co, "LISA", "'Win it or lose it, we're all looking fine!'", ANIMATION_DANCE);
  co_await dlgA(co, PARTNER, "'You sing your part, and then I will sing mine!'", ANIMATION_DANCE);
  co_await evt(co, "It's working. {CONNECTED_CHARACTER_NAME} risks a smile. Then you see Lisa get an idea.", "");
  co_await dlgA(co, "LISA", "You know what? I'm feeling something! Band, follow me! I wrote this in the car!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "'Don't tell me the words, 'cause I've got my own! I'm a runaway train with a microphone!'", ANIMATION_DANCE);
  // The prepared text runs out while Lisa is still improvising, so the host has nothing left to
  // read when the verse comes round.
  co_await evt(co, "The crowd goes wild. The teleprompter scrolls on without her and runs out.", "");
  // "Anything you want" is the phrase that freezes the host. It is quoted back in
  // outro_sec_award_host_6, and the player offers it again, kindly, in outro_sec_award_host_8, so
  // the wording should stay the same.
  co_await dlgA(co, "LISA", "Your verse, {CONNECTED_CHARACTER_NAME}! Anything you want! Take it!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "I... ladies and...", ANIMATION_SURPRISED);
  co_await evt(co, "The band plays the same four bars, and plays them again. Eight hundred faces wait.", "");
  co_await dlgA(co, U, "Come on, anything. Rhyme it with 'phone.' Rhyme it with nothing.", ANIMATION_SAD);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} sets the microphone on the floor and walks off. You wave at Lisa and mime stretching taffy.", "");
  co_await dlgA(co, U, "Stall! Keep singing!", ANIMATION_SURPRISED);
  // Lisa's stalling goes on behind the next scene, which follows her through the wall and later
  // reports how far down her list of subjects she has got.
  co_await dlgA(co, "LISA", "Who wants to hear everything else I thought of in the car?", ANIMATION_HAPPY);
}

Task outro_sec_award_host_6(Context& co) {
  co_await evt(co, "You find {CONNECTED_CHARACTER_NAME} backstage, sitting on the floor among the spare baskets.", "");
  co_await dlg(co, U, "Okay, that one's my fault. I guaranteed Lisa. But she's buying us time.");
  co_await dlgA(co, PARTNER, "How long was I standing there?", ANIMATION_SAD);
  co_await dlg(co, U, "Ten seconds. Twenty, tops.");
  // Remember the fifty-three seconds: in outro_sec_award_host_7 the player counts a silence too,
  // and the host returns at fifty-two, one second short of this record.
  co_await dlgA(co, PARTNER, "It was fifty-three. I count when I'm dying.", ANIMATION_SAD);
  co_await evt(co, "Through the wall, Lisa begins a song about her seat belt.", "");
  co_await dlg(co, U, "You were brilliant for two hours. They love you out there.");
  co_await dlgA(co, PARTNER, "They loved the envelopes. I had one job, and it was to be perfect.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "She said 'anything you want,' and I looked inside for something that was just me. It was empty.", ANIMATION_SAD);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} picks at the bow on a basket until it comes undone, and leaves it that way.", "");
  co_await dlg(co, U, "You can feel awful tomorrow. I'll bring snacks. Right now there's a show going on.");
  co_await dlgA(co, PARTNER, "I can't, {YOU}.", ANIMATION_SAD);
  co_await dlgA(co, U, "You have to! Things go wrong, and the host keeps going. That's all a host ~is~!", ANIMATION_ANGRY);
  // This is the remark the player regrets. It causes the locked door just below, and it is what
  // the apologies in outro_sec_award_host_7 refer to.
  co_await dlgA(co, U, "Anyone who deserved that microphone would be out there holding it!", ANIMATION_ANGRY);
  co_await evt(co, "You hear it as it leaves your mouth.", "");
  co_await dlg(co, PARTNER, "Yes. That's what I think, too. I never did deserve it.");
  co_await dlgA(co, U, "That came out wrong. {CONNECTED_CHARACTER_NAME}, wait.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "You've been a wonderful audience.", ANIMATION_SAD);
  co_await evt(co, "The dressing room door closes very softly. The lock turns.", "");

  // The quest closes on the quarrel, unresolved. The epilogue does not mend it, and only moves the
  // player from the locked door to the decision to host.
  co_await showQuestComplete(co);

  co_await evt(co, "You're still looking at the door when something rattles up behind you. It's Addison, in her beads.", "");
  co_await dlgA(co, A, "There you are! Lisa's down to singing the fire exits. Your collar looks guilty. Where's the host?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "In there. I gave a pep talk.", ANIMATION_SAD);
  co_await dlgA(co, A, "Oh, honey. So who's doing the last half hour?", ANIMATION_SAD);
  co_await dlg(co, U, "I just told someone the show has to go on. So I guess I'm hosting.");
  co_await dlgA(co, A, "Dressed like that? You've got tape on your knees. You look like you came to fix the stage.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Then I need a change of clothes in ninety seconds.");
  // The spare suit has to be in the dressing room, because that is where the host has locked the
  // door. It is how the host can appear in an identical outfit in outro_sec_award_host_7.
  co_await dlgA(co, A, "Gold sequin suit, on that rack. I made two, I always make two, the spare's in the dressing room. Arms up!", ANIMATION_CHEER);
}

Task outro_sec_award_host_7(Context& co) {
  co_await evt(co, "You walk on stage glittering like a disco ball. From here, eight hundred people look like a small country.", "");
  co_await dlgA(co, U, "Lisa Bellandi, everybody!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "There you are! I was about to sing my phone number.", ANIMATION_HAPPY);
  // The player makes the same mistake as the host did and leans on the teleprompter. When it jams
  // two lines later, the player learns first-hand what that silence is like.
  co_await evt(co, "She skips off. You find the teleprompter and cling to it with your eyes.", "");
  co_await dlg(co, U, "'What a treat. You know, folks, if there's one thing I've always said about the movies, it's--'");
  co_await evt(co, "The teleprompter jams.", "");
  co_await dlgA(co, U, "...that they're... wide.", ANIMATION_SURPRISED);
  co_await evt(co, "A seat creaks. In the front row, Professor Hunt has finally begun to enjoy himself.", "");
  co_await dlgA(co, U, "So! Who here is from... a place?", ANIMATION_SAD);
  co_await evt(co, "Nobody is.", "");
  co_await dlgA(co, U, "This is much harder than it looks. I said something really stupid to a friend about that.", ANIMATION_SAD);
  // This explains how the apology gets through a locked door: the stage sound also plays in the
  // dressing room. Without it the host would have no reason to come out.
  co_await evt(co, "Your voice carries through every speaker in the building, including the little one in the dressing room.", "");
  co_await evt(co, "You count. At fifty-two, a murmur runs through the crowd.", "");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} walks out in an identical gold suit, wearing your exact look of terror. The pockets are flat.", "");
  // The host pretends to be the player, so the name token appears in the partner's mouth as a
  // claim about itself. For the rest of the routine "me" and "you" are swapped on purpose.
  co_await dlgA(co, PARTNER, "Sorry I'm late. I'm {YOU}. I see they've sent on my stand-in.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "What are you doing? There's only supposed to be one of me!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "No idea! Isn't it horrible? Tell them the one about how movies are wide.", ANIMATION_CHEER);
  co_await evt(co, "A laugh goes up from the balcony. You scratch your head, and {CONNECTED_CHARACTER_NAME} scratches the same spot.", "");
  co_await dlg(co, U, "If you're me, what happened to our host?");
  co_await dlgA(co, PARTNER, "Tragic case. Fell down, froze solid. They're using the poor thing backstage to chill the cider.", ANIMATION_SAD);
  co_await evt(co, "The laugh rolls right down to the front row. You step left, and so does your double. You both trip on the rope.", "");
  co_await dlgA(co, U, "I hope the host knows I'm sorry.", ANIMATION_HAPPY);
  // The question about a place died when the player asked it earlier in the scene. Repeating it
  // nearly word for word is what makes the roar that follows work.
  co_await dlgA(co, PARTNER, "Speaking as you, I feel terrible. Speaking as me, it's forgotten. Now, who here is from a PLACE?", ANIMATION_CHEER);
  co_await evt(co, "Everybody is! The whole theater roars.", "");
  co_await dlgA(co, PARTNER, "What are the odds!", ANIMATION_HAPPY);
  // Covering the screen marks the change: it works again, and the host no longer needs it. The
  // remaining jokes are therefore spoken without inner quotes.
  co_await evt(co, "The teleprompter flickers back to life. {CONNECTED_CHARACTER_NAME} hangs a gold jacket over it.", "");

  co_await showQuestComplete(co);

  co_await dlgA(co, PARTNER, "Folks, we have one award left, and one too many of me.", ANIMATION_HAPPY);

  // Second use of the career test from outro_sec_award_host_1, with the same order and the same
  // fallback. Each version sends the player off to a seat, because the next shared line has the
  // player sitting down beside Addison.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    if (isMale(U)) {
      co_await dlgA(co, PARTNER, "Back to your seat, {YOU}. We're about to crown Best Actor, and you need to practice your losing face.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, PARTNER, "Back to your seat, {YOU}. We're about to crown Best Actress, and you need somewhere to gasp.", ANIMATION_HAPPY);
    }
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlgA(co, PARTNER, "Go sit down, {YOU}. It's time to crown Best Director, so show us you can take direction.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, PARTNER, "Take your seat, {YOU}. Best Fashion Designer is next, and you can't be seen in the same outfit as the host.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You sink into the seat beside Addison, shedding sequins.", "");
  co_await dlg(co, PARTNER, "I had a very respectful introduction for our last presenter, but it's in the tuba.");
  co_await dlgA(co, PARTNER, "So I'll go with something I saw on his parking permit.", ANIMATION_HAPPY);
  // The middle name is revealed here as the closing gag. Hunt threatens the host over it at the
  // start of intro_sec_award_host_8, and it returns as the very last word of the story.
  co_await dlgA(co, PARTNER, "Please welcome Professor Thomas... ~Cuthbert~... Hunt!", ANIMATION_CHEER);
}

Task intro_sec_award_host_8(Context& co) {
  co_await evt(co, "Hunt climbs the steps through a delighted hush. His left eyebrow gets there first.", "");
  co_await dlgA(co, "THOMAS", "Say that name again, and you will spend your career announcing delays at a regional airport.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Ha! What a kidder!", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "I have the airport picked out.");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} takes one large step away from the podium.", "");
  co_await dlg(co, PARTNER, "It's traditional to say a few words about the magic of cinema. Then there's a drumroll.");
  co_await dlgA(co, "THOMAS", "There is no magic, and if that drummer moves, he is expelled.", ANIMATION_ANGRY);
  // The scene ends with the envelope open but unread. The reading belongs to
  // outro_sec_award_host_8, which starts with the card being drawn out.
  co_await evt(co, "He slits the envelope with one thumb.", "");
}

Task outro_sec_award_host_8(Context& co) {
  co_await evt(co, "Hunt draws out the card and reads it. He turns it over, in case there's a better one on the back.", "");

  // Third and last use of the career test. The category read out must be the one the player was
  // nominated for in outro_sec_award_host_1, so a change to one chain has to be made in all three.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    if (isMale(U)) {
      co_await dlg(co, "THOMAS", "The award for Best Actor, a phrase I use comparatively...");
    } else {
      co_await dlg(co, "THOMAS", "The award for Best Actress, out of those available...");
    }
  } else if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlg(co, "THOMAS", "The award for Best Director, present company excluded...");
  } else {
    co_await dlg(co, "THOMAS", "The award for Best Fashion Designer, and I ask you to ignore the sequins...");
  }

  // This completes the sentence begun in whichever branch ran, for example "The award for Best
  // Director, present company excluded..." and then "...goes to {YOU}." Each branch therefore has
  // to stop on an unfinished phrase.
  co_await dlg(co, "THOMAS", "...goes to {YOU}.");
  co_await evt(co, "For a moment you wait politely for that person to stand up.", "");
  co_await dlgA(co, A, "That's you! You won, you won, get up, I'm going to scream in your ear until you do!", ANIMATION_CHEER);
  co_await evt(co, "The audience is on its feet. Hands slap your back all the way down the aisle.", "");
  co_await dlgA(co, PARTNER, "The original {YOU}, ladies and gentlemen! Accept no substitutes!", ANIMATION_CHEER);
  co_await evt(co, "You climb the steps and find yourself face to face with Professor Hunt.", "");

  // How the player accepts is a matter of tone only. The answer is neither saved nor rewarded, and
  // all three branches leave the statuette still to be handed over.
  const int acceptance = co_await showTextMenu(co, "How do you accept?", "Thank him.|Kiss him on the cheek.|Rub it in.");
  if (acceptance == 0) {
    co_await evt(co, "You cover the microphone with your hand.", "");
    co_await dlg(co, U, "Thank you, Professor. I redo everything three times because I can hear you. It's always better after.");
    co_await evt(co, "He searches your face for the joke, and is visibly put out to find none.", "");
    co_await dlg(co, "THOMAS", "The faculty vote was not unanimous. It may interest you that I was not the difficulty.");
    co_await evt(co, "He shakes your hand. It lasts a full second longer than his contract requires.", "");
  } else if (acceptance == 1) {
    co_await evt(co, "You lean in and plant one on his cheek. Eight hundred people inhale.", "");
    co_await dlgA(co, "THOMAS", "I see. If I do nothing, that was an incident. If I return it, it was merely European.", ANIMATION_SURPRISED);
    co_await evt(co, "He pecks the air beside your ear with all the warmth of passport control.", "");
    co_await evt(co, "The cheering shakes dust from the rafters.", "");
    co_await dlgA(co, U, "You've got a sequin on you. No, leave it.", ANIMATION_HAPPY);
  } else {
    // "Rub it in" is option 2 and also the fallback for any value other than 0 or 1.
    co_await dlgA(co, U, "Sorry, I missed that. Best what? And could you do my name again, slower?", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "I once passed a kidney stone during a student musical. This is the most painful moment of my life.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Ooh, can I get that engraved on the base?", ANIMATION_CHEER);
  }

  // The common thread resumes here. The curt order suits a thankful, an affectionate or a gloating
  // player equally well.
  co_await dlg(co, "THOMAS", "Take the object.");
  co_await evt(co, "The statuette is a ten-inch golden Hunt with folded arms. However you hold it, it's looking at your mistakes.", "");
  co_await dlgA(co, PARTNER, "Any words for the folks at home?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "He looks lonely. I'll be back next term to win him a friend!", ANIMATION_CHEER);

  // The player's own prize ends the quest, while the award for the host is kept for the epilogue
  // below.
  co_await showQuestComplete(co);

  co_await dlgA(co, PARTNER, "And that's our show! Take your baskets, drive safely, and--", ANIMATION_CHEER);
  co_await dlg(co, U, "Actually, there's one more award.");
  co_await dlgA(co, PARTNER, "There isn't. I know the running order like my own teeth.", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "There had better not be.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Producer's privilege. This is for someone who had a terrible minute up here, and came back to share mine.");
  co_await dlgA(co, U, "The first ever Hunt Honor for Best Host: {CONNECTED_CHARACTER_NAME}!", ANIMATION_CHEER);
  // Two old props meet here: the shoes Ethan won in outro_sec_award_host_5 and the envelope
  // pocketed in intro_sec_award_host_1. Removing either one earlier would leave this line
  // unexplained.
  co_await evt(co, "Ethan passes up his tiny gold shoes. You present them, along with a water-stained envelope from your pocket.", "");
  co_await dlgA(co, PARTNER, "'In Case I Win Something.' You kept it. Oh, no. There's still nothing in it.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Then say anything you want.", ANIMATION_HAPPY);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} looks at the envelope, and then out at the crowd, which has stood up again.", "");
  // The host answers with no card, no quotes and no punchline, which settles the fear voiced in
  // outro_sec_award_host_6 of having nothing inside but written jokes.
  co_await dlgA(co, PARTNER, "I'm really happy. That's all. That's not even a joke, it doesn't go anywhere. I'm just so happy.", ANIMATION_LOVE);
  co_await dlgA(co, PARTNER, "Ooh, and I've thought of another one! Best Friend! The nominees are {YOU}...", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "No.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "...{YOU} in a fountain, {YOU} in sequins... Let's look at some clips!", ANIMATION_HAPPY);
  co_await evt(co, "Hunt walks to the wall, takes hold of a thick black cable, and pulls. Every light in the theater goes out.", "");
  co_await dlgA(co, "THOMAS", "The Hunt Honors are concluded. Get out, all of you. Feel your way.", ANIMATION_ANGRY);
  // A blackout was on the list of planned disasters in outro_sec_award_host_2. That envelope went
  // into the tuba with the others, and the host no longer minds.
  co_await dlgA(co, PARTNER, "A blackout! I had an envelope for this!", ANIMATION_CHEER);
  co_await dlg(co, U, "Then don't leave us in the dark. Read it!");
  co_await dlgA(co, PARTNER, "Who cares? Good night, Cuthbert!", ANIMATION_CHEER);
}

}  // namespace

// The scenes sit in an unnamed namespace, so code elsewhere cannot call them by name. This
// function stands outside it and is the way in: it hands the scenes over for registration.
void load() {
  // All seventeen scenes defined above are listed, in story order. Nothing else here refers to
  // them, so a new scene has to be added to this list as well, and a renamed one has to be renamed
  // here.
  registerScenes({
      QAN_SCENE(intro_sec_award_host_1),
      QAN_SCENE(outro_sec_award_host_1),
      QAN_SCENE(inter_sec_award_host_2_video),
      QAN_SCENE(inter_sec_award_host_2_swag),
      QAN_SCENE(inter_sec_award_host_2_music),
      QAN_SCENE(outro_sec_award_host_2),
      QAN_SCENE(intro_sec_award_host_3),
      QAN_SCENE(outro_sec_award_host_3),
      QAN_SCENE(intro_sec_award_host_4),
      QAN_SCENE(outro_sec_award_host_4),
      QAN_SCENE(intro_sec_award_host_5),
      QAN_SCENE(outro_sec_award_host_5),
      QAN_SCENE(intro_sec_award_host_6),
      QAN_SCENE(outro_sec_award_host_6),
      QAN_SCENE(outro_sec_award_host_7),
      QAN_SCENE(intro_sec_award_host_8),
      QAN_SCENE(outro_sec_award_host_8),
  });
  runOpt();
}

}  // namespace scenes::sec_award_host
