// The player is CHRIS's date at his premiere. As a storm rolls in, KEEGAN steals a kiss and MEGAN gets the photo she wanted.

#include "scenes/common.h"

namespace scenes::date_0012_storm {
namespace {

using namespace qan;

// A single path with no menu, ending on the requirement mark. Chris's invitation is left hanging
// at the end, and the first outro opens with the answer to it. The enclosing namespaces keep this
// inter_preview apart from the function of the same name in the Thomas date.
Task inter_preview(Context& co) {
  co_await evt(co, "Friday evening. You've been at the arrivals gate so long that people are asking you where the taxis are.", "");
  co_await evt(co, "At last the doors slide open on a tall man in a ball cap, carrying three other passengers' bags.", "");
  co_await dlgA(co, U, "Chris! Over here!", ANIMATION_HAPPY);
  co_await dlgA(co, C, "{YOU}!", ANIMATION_HAPPY);
  co_await evt(co, "He returns the bags, runs the last ten yards and hugs you until your heels leave the floor.", "");
  // The joke is about time zones: for once it is the same day for both of them. The distance
  // between them matters again when Keegan baits his offer with 'Same city. Same time zone.'
  co_await dlgA(co, U, "Quick, what day is it where you are?", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Friday. You too? Well, what do you know. We ought to do something about that.", ANIMATION_HAPPY);
  co_await evt(co, "He turns his cap around and kisses you. He tastes of airplane pretzels. You've never liked them more.", "");

  co_await dlgA(co, "MEGAN", "Chris, there you are! You can't just bolt like that. I thought you'd spotted a fire to run into.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Megan. You were on the same flight.", ANIMATION_SURPRISED);
  // 'Same armrest' is Megan's boast here and her parting shot in the last scene, so the two should
  // keep the same wording.
  co_await dlgA(co, "MEGAN", "Same armrest! Hello, {YOU}. Still enrolled?", ANIMATION_HAPPY);
  co_await evt(co, "There is no room at all between you and Chris. Megan gets into it with a rolling suitcase.", "");
  co_await dlg(co, C, "The studio's got us doing the whole press tour as a set. Like salt shakers.");
  co_await dlgA(co, "MEGAN", "Nine cities so far! By now we finish each other's...", ANIMATION_HAPPY);
  co_await dlg(co, C, "Hm? Sorry. I got to looking at somebody.");
  co_await dlgA(co, U, "It sounds exhausting. You must be dying to go lie down somewhere else.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "Oh, we never get tired, we laugh too much. Chris. Chris. ~'Is this your melon?'~", ANIMATION_HAPPY);
  co_await evt(co, "Chris snorts, tries to stop, and has to hold on to a luggage cart.", "");
  co_await dlgA(co, U, "Whose melon? I leave him alone for one press tour.", ANIMATION_ANGRY);
  co_await dlg(co, C, "Well, there was this flight attendant, and a man in 2B, and he... It wasn't even a melon, is the thing.");
  co_await dlgA(co, "MEGAN", "Don't, you'll only spoil it. You really had to be there.", ANIMATION_HAPPY);
  co_await dlgA(co, "MEGAN", "And you ~weren't~, were you? It's such a shame how that keeps happening.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Well, I'm here now. And your suitcase is on my foot.", ANIMATION_ANGRY);
  co_await evt(co, "You step around her and take back his arm.", "");
  co_await dlg(co, U, "So how long do I get you for? I've cleared the whole week.");

  co_await dlgA(co, C, "Oh, boy. You might want to put some of that back.", ANIMATION_SAD);
  co_await evt(co, "He shows you his schedule. Your city is a stripe so thin that the name is printed beside it, with an arrow.", "");
  // The visit is a single day, and the rest of the date has to fit into it. From the limousine to
  // the runway, all of it happens on the next evening, and the plane is about to leave at five to
  // midnight.
  co_await dlg(co, U, "One day? You're here for tomorrow's premiere, and then you fly out again?");
  co_await dlg(co, C, "That's all they'd give me, {YOU}. So I'd like to spend it with you where everybody can see.");
  co_await dlg(co, C, "I know I asked in Thailand, but you had a plane to catch. Will you still be my date on the red carpet?");
  co_await dlgA(co, "MEGAN", "No pressure, {YOU}! If you have a paper due, I'm happy to take him off your hands.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "My hands are fine, Megan.", ANIMATION_ANGRY);

  markQuestScriptRequirementFinished();
}

// The scene has two halves, on either side of the completion step. The first settles the
// invitation at the airport, and the second is in the dorm a day later, where Addison explains why
// being seen with Chris is news.
Task outro_date_0012_storm_1(Context& co) {
  co_await dlgA(co, U, "Yes, Chris. It was yes in Thailand, and it's only gotten worse.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Then I'll pick you up tomorrow evening. I'll be the one who's been parked outside since noon.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  // This narration carries the whole jump from the airport to the dorm and from one evening to the
  // next. No other call here marks the change, so without it the player would seem to be talking
  // to Addison at the gate.
  co_await evt(co, "The next evening, everything you own is on your dorm room floor, and Addison is wading through it.", "");
  co_await dlg(co, A, "No, that one's apologizing, and that one wants to go home early, and {YOU}, why do you own this?");
  co_await dlg(co, U, "It's one premiere. He's been to dozens. Nobody's going to look at me.");
  co_await dlg(co, A, "Dozens, alone! I went through all the pictures. Chris Winters does not bring dates to premieres.");
  // Chris's coat has been his usual company at premieres. The thread closes at the end of the
  // film, when he says that he has seen a lot of these 'next to a coat'.
  co_await dlgA(co, U, "Not ever? I thought he was kidding about taking his coat!", ANIMATION_SURPRISED);
  co_await dlg(co, A, "The coat has a fan club. So tonight's basically an announcement, and you're what he's announcing.");
  co_await dlgA(co, U, "I just wish Megan weren't going. Couldn't she get a mild rash?", ANIMATION_ANGRY);
  co_await dlg(co, A, "She's on the poster, so I think she'd come with the rash. But you can make her wish she'd stayed home.");
  co_await dlg(co, U, "Petty and gorgeous. I can do both at once.");
  // The look itself is never described. Chris only manages 'You look, uh...' in the next scene,
  // and the nearest thing to a detail is the collar that Megan fixes in the lobby, so later lines
  // have to leave the outfit open.
  co_await dlg(co, A, "Give me the best red-carpet look you've got, {YOU}. I want the carpet to feel underdressed.");
}

// Four places in one scene: the curb, the limousine, the dinner and the bar. Along the way it sets
// up what the ending needs, namely the umbrella, the feud with Keegan and the calls that had grown
// thin.
Task outro_date_0012_storm_2(Context& co) {
  co_await evt(co, "Chris is at the curb beside a white limousine, wearing a tuxedo and carrying a battered green umbrella.", "");
  co_await dlgA(co, C, "Evening. You look, uh... Hang on. I only wrote down 'nice.' I'm going to need the other hand.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You clean up pretty well yourself. Does that umbrella say 'Tupper's Ford Feed and Seed'?", ANIMATION_HAPPY);
  // 'I never lend it' is the line to keep. At the runway Chris closes the player's fingers around
  // this umbrella, and the player's 'you never lend this' is what tells the reader how much that
  // means.
  co_await dlgA(co, C, "It was my granddad's. I never lend it, and I never leave it home when the air smells like this.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Chris, it hasn't rained here in ten months. People think gutters are a design feature.", ANIMATION_HAPPY);
  co_await evt(co, "He points. Over the brown hills, black clouds are piling up like they've heard there's a premiere.", "");
  // The weather follows this forecast. The clouds are over the hills now, there is thunder at the
  // bar and drizzle on the carpet, and the storm has arrived by the time they leave the film for
  // the party.
  co_await dlg(co, C, "That's a gully washer. It'll be here by the credits. Hop in, we've got dinner first.");
  co_await evt(co, "You slide down a seat as long as a bowling lane. He follows until he runs out of room, against you.", "");
  co_await dlgA(co, C, "The place is done up like a jungle, in honor of the movie. The waiters come out of a bush.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You, me and a bush. It sounds perfect.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "And the cast and crew. It's a table for a hundred and twelve. I'm sorry, {YOU}, I couldn't get out of it.", ANIMATION_SAD);
  co_await dlg(co, U, "So this ride is all the privacy we get. How long is it?");
  co_await dlgA(co, C, "Twelve minutes. Twenty if the driver misses the exit, and I've asked him to.", ANIMATION_HAPPY);
  // The Italian means 'my horse is thirsty', and the next sentence carries the joke on in English,
  // so the two need to stay together.
  co_await dlgA(co, U, "Then why are we discussing the weather? ~Il mio cavallo ha sete~, Chris. That horse has been thirsty for weeks.", ANIMATION_HAPPY);
  co_await evt(co, "You pull him in by the bow tie. It comes undone, and so does he.", "");
  // Chris asked the driver to miss one exit, which would stretch twelve minutes to twenty. This is
  // a second one, so the ride runs longer still.
  co_await evt(co, "The driver, a true professional, misses the next exit as well.", "");

  // The table seats a hundred and twelve. Leave out Chris and the player, and a hundred and ten
  // hands remain to be shaken. The player's 'cry on a hundred and twelve people' uses the full
  // count.
  co_await evt(co, "The dining room drips with vines. Chris shakes a hundred and ten hands, then steers you to a candlelit nook.", "");
  co_await evt(co, "A man in a beautifully cut velvet suit drifts past, slowly, so that everyone gets a turn.", "");
  // Keegan gets an animation but no words. His entrance is only a pose, and Chris has to supply
  // the name and the history a few lines later.
  co_await dlgA(co, "KEEGAN", "...", ANIMATION_HAPPY);
  co_await evt(co, "Beside you, Chris goes as stiff as a fence post. The breadstick in his hand snaps.", "");
  co_await dlgA(co, U, "Chris? What did that breadstick do?", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "What's ~he~ doing here? He's not even in the picture!", ANIMATION_SURPRISED);
  co_await dlg(co, C, "That's Keegan Welch. The actor. We've got some history, and he comes out of it better, the way he tells it.");
  co_await dlg(co, U, "I've never seen you dislike anybody. I didn't know your face went that way.");
  // The insult is quoted back twice over: the player reminds Keegan that he called Chris a barn,
  // and Keegan claims that the hard feelings are just what his film needs.
  co_await dlg(co, C, "He called me 'a barn with a haircut.' In print. Never mind him, I've got better things to look at.");
  co_await dlg(co, C, "I missed you something awful. I'd get to the end of a day and have nowhere to put it.");
  co_await dlg(co, U, "I missed you too. The calls got pretty thin those last few weeks.");
  co_await dlg(co, C, "I know. Lothar had us going sixteen hours a day. Twice I fell asleep with your number half dialed.");
  co_await dlg(co, U, "Three times. Once you got through, and I listened to you snore for a while.");

  co_await dlgA(co, U, "You didn't even call on Sundays. I started wondering who was getting them.", ANIMATION_SAD);
  // A riddle that sounds like a confession. It answers the worry about who was getting Chris's
  // Sundays, and 'four tons' lets the player guess Pomelo on the very next line.
  co_await dlg(co, C, "I'll come clean. There's a lady. She's four tons, and she took your breakfast.");
  co_await dlgA(co, U, "Pomelo! You were at the rescue farm?", ANIMATION_SURPRISED);
  co_await dlg(co, C, "Every free hour, with a shovel. Then the movie wrapped, and her owner had a circus lined up. So I adopted her.");
  co_await dlgA(co, U, "You ~adopted~ an ~elephant~? Most people start with a goldfish.", ANIMATION_SURPRISED);
  // He has given the farm his whole last paycheck. If the player tells the press that 'all the
  // money' is the attraction, his reply about having spent it on elephant feed rests on this line.
  co_await dlg(co, C, "She's staying at the farm. I gave them my last paycheck to cover her groceries.");
  co_await dlgA(co, U, "The whole check, again? They'll have to paint your face on another barn.", ANIMATION_HAPPY);
  co_await dlg(co, C, "Well, she was eating for two. Nobody knew, {YOU}. It's hard to tell on an elephant. Here, this is for you.");
  co_await evt(co, "It's a photo in a bamboo frame. Between Pomelo's front legs stands a fuzzy baby, stepping on its own trunk.", "");
  co_await dlgA(co, U, "Oh, ~no~. Look at the hair. I'm going to cry on a hundred and twelve people. What's its name?", ANIMATION_HAPPY);
  // The elephant is named with the {YOU} token, so its name is whatever the player's is. A fixed
  // name here would spoil 'There's an elephant named after me.'
  co_await dlgA(co, C, "Stubborn little thing. Walked right up to the biggest bully in the herd. So I named it {YOU}.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "There's an elephant named after me.", ANIMATION_SURPRISED);
  co_await dlg(co, C, "I wanted to be able to holler it across a field and have somebody come running. Is that all right?");
  co_await dlgA(co, U, "Move the candle.", ANIMATION_HAPPY);
  co_await evt(co, "He gets it clear just in time. You kiss him across the table, and a waiter backs respectfully into his bush.", "");

  // Completion comes on the kiss, the high point of the dinner. The scene at the bar that follows
  // starts taking the evening away again, with Megan laying out the schedule.
  co_await showQuestComplete(co);

  co_await evt(co, "After dinner you drift over to the bar, where the drinks come in coconuts and the thunder is not part of the theme.", "");
  co_await evt(co, "Something rustles in the vines. You'd been hoping for a python.", "");
  co_await dlgA(co, "MEGAN", "There's my ranger! Go easy on the coconuts, Chris. We have such a long night ahead of us.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It's a two-hour movie.");
  co_await dlg(co, "MEGAN", "And then the promotion. Interviews, sponsors, photos, and straight on to the plane. He's booked solid, with me.");
  co_await dlg(co, "MEGAN", "Oh, dear. Didn't he tell you?");
  co_await dlgA(co, U, "He was getting to it. Weren't you, Chris?", ANIMATION_ANGRY);
  co_await evt(co, "Chris finds your hand on the bar and covers it with his.", "");
  co_await dlg(co, C, "I was, and then you came down the steps looking like that, and I thought, after the car.");
  co_await dlg(co, C, "And then you liked the elephant so much. I just didn't want to spoil the evening.");
  // The player asks to hear bad news from Chris himself. In the fifth outro the roles are
  // reversed: the player has the bad news, Chris puts off hearing it, and the photo gets to him
  // first.
  co_await dlg(co, U, "It isn't spoiled. But tell me the bad news yourself, okay? She enjoys it too much.");
  co_await dlgA(co, "MEGAN", "This is all so healthy! Cars, everybody! Drinks down! They can't start without my face!", ANIMATION_HAPPY);
  co_await dlg(co, U, "How much of tonight is still mine?");
  co_await dlgA(co, C, "The best part. Eighty yards of carpet, and I mean to walk it real slow.", ANIMATION_HAPPY);
}

// A short scene that gets the pair from the car to the backdrop and stops just before they face
// the microphones, where the matching outro begins.
Task intro_date_0012_storm_3(Context& co) {
  co_await evt(co, "The limo stops at the theater. A fine drizzle is falling, and the locals are filming it.", "");
  co_await dlg(co, C, "Now, it's loud, and it's bright, and they all holler at once. If you get lost, squeeze my hand.");
  co_await dlg(co, U, "I've been squeezing it since the restaurant. You just can't feel it anymore.");
  co_await evt(co, "Up ahead, Megan pours herself out of the first car and onto the red carpet.", "");
  co_await dlgA(co, "MEGAN", "Hello, darlings! Left side first, please, and then my other good side!", ANIMATION_HAPPY);
  co_await evt(co, "Then your door opens, and the whole night goes white with flashbulbs.", "");
  // Chris holds the umbrella over the player rather than himself. That is why, if the player
  // praises his heart, his left shoulder is soaked and the player is bone dry.
  co_await dlgA(co, C, "Here we go. Stay under the umbrella, and let me show off a little.", ANIMATION_HAPPY);
  co_await evt(co, "He walks you through the paparazzi and stops at the backdrop, beneath his own twenty-foot scowl.", "");

  // The two versions differ in one word, 'man' or 'lady'. The whole line is written out twice, so
  // a change to the rest of it has to be made in both.
  if (isMale(U)) {
    co_await evt(co, "~'Chris! Is that a date? Did you finally bring a date? Who's the lucky man?'~", "");
  } else {
    co_await evt(co, "~'Chris! Is that a date? Did you finally bring a date? Who's the lucky lady?'~", "");
  }

  co_await dlgA(co, C, "They've got the lucky one mixed up. Come on, {YOU}, let's go straighten them out.", ANIMATION_HAPPY);
}

Task outro_date_0012_storm_3(Context& co) {
  co_await evt(co, "Thirty microphones swing toward you and start sniffing.", "");
  co_await evt(co, "~'Give us a name, Chris! Should we know this person?'~", "");
  // Chris gives the press a name and a face to go with it. This is what makes the player worth a
  // headline by the end of the night, and Megan remarks on it in the lobby.
  co_await dlgA(co, C, "You will. Folks, this is {YOU}, one of the best and brightest at Velmora U.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "In a few years I'll be the date, so I'm getting in some practice.", ANIMATION_HAPPY);
  co_await evt(co, "He kisses your cheek. Every shutter on the block goes off.", "");
  co_await dlgA(co, U, "Oh, no. I like this. Chris, I thought I'd be above it, and I ~love~ it.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Go ahead, {YOU}, give them a wave. It wears off around the third year.", ANIMATION_HAPPY);
  co_await evt(co, "~'{YOU}! Over here! How did you two meet?'~", "");
  co_await dlg(co, U, "Should we tell them about the shoe?");
  // Chris draws a line between what the press may have and what is 'just ours'. It prepares for
  // how badly he takes it when his boyhood nickname is printed.
  co_await dlgA(co, C, "I believe we'll keep that one. We've only got so much that's just ours.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Sorry, everyone. There was no shoe.", ANIMATION_HAPPY);
  co_await evt(co, "~'Then give us something, {YOU}! What's your favorite thing about Chris?'~", "");
  co_await dlgA(co, C, "Oh, I'd like to hear this myself.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That's easy. It's got to be...", ANIMATION_HAPPY);

  // Each option finishes the player's unfinished 'It's got to be...', hence the leading dots. The
  // face is 0, the heart 1, and the money, 2, is left to the else. All three end with the crowd
  // won over, so the lobby scene can say that they're 'still hollering' after any of them.
  const int favorite = co_await showTextMenu(co, "Your favorite thing about Chris?", "...that face.|...his heart.|...all the money.");
  if (favorite == 0) {
    co_await dlgA(co, U, "I mean, look at it. It's up there twenty feet high, and there still isn't a bad part.", ANIMATION_HAPPY);
    co_await dlgA(co, C, "I can also back up a hay wagon, if anybody's interested.", ANIMATION_HAPPY);
    co_await dlg(co, U, "Hush. It's the face.");
    co_await evt(co, "The crowd hoots with laughter. The face turns pink, which only proves your point.", "");
  } else if (favorite == 1) {
    co_await dlgA(co, U, "He's kindest when nobody's filming. Look at his left shoulder. It's soaked, and I'm bone dry.", ANIMATION_HAPPY);
    co_await dlg(co, C, "You're one to talk, {YOU}. You've got the biggest heart I know.");
    co_await evt(co, "A long 'awww' rolls down the carpet. One of the older paparazzi has to wipe his viewfinder.", "");
  } else {
    co_await dlg(co, C, "Well, I'm wounded. And here I've just spent it all on elephant feed.");
    co_await dlg(co, U, "Relax, I have a million reasons to be with you. Per picture.");
    co_await evt(co, "The press roars. Chris clutches his heart, then checks the pocket under it for his wallet.", "");
  }

  // The interview ends here. The lobby part that follows belongs to Megan, and it is where her
  // plan starts to show.
  co_await showQuestComplete(co);

  co_await evt(co, "Inside the lobby you catch up with Megan, who is standing next to a cardboard Megan and winning.", "");

  // Here the versions differ in two places, 'himself' or 'herself' and 'he' or 'she', and both
  // have to agree with each other.
  if (isMale(U)) {
    co_await dlgA(co, "MEGAN", "And how did our {YOU} handle himself out there? Did he get terribly overwhelmed?", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "MEGAN", "And how did our {YOU} handle herself out there? Did she get terribly overwhelmed?", ANIMATION_HAPPY);
  }

  co_await dlg(co, "MEGAN", "It's no disgrace, sweetie. That's what the planters are there for.");
  co_await dlg(co, U, "I had a wonderful time, thanks.");
  co_await dlg(co, C, "They're still hollering for {YOU}. One of them asked me how to spell 'Winters.'");
  co_await dlgA(co, "MEGAN", "They ~are~?", ANIMATION_SURPRISED);
  co_await dlgA(co, "MEGAN", "Well, good for you! You stayed upright the entire way. People do respond to a novelty.", ANIMATION_HAPPY);
  co_await dlg(co, C, "I always dreaded that walk, and tonight I wanted to go around again. I wish I could bring you to every one.");
  co_await dlgA(co, U, "I'd come. I'd even sit through the movie each time.", ANIMATION_HAPPY);
  co_await dlg(co, "MEGAN", "Speaking of which, Chris, they need us backstage. We're introducing it. Talent only, I'm afraid.");
  co_await evt(co, "Chris pats down his tuxedo and comes up with two slightly damp tickets.", "");
  // Row F recurs: Keegan sits down in Chris's seat there, and Megan searches for the row from the
  // stage. Sending the player in alone, while Chris goes backstage, is what leaves that seat
  // empty.
  co_await dlg(co, C, "Would you go find our seats, {YOU}? Row F. Don't let anybody have mine.");
  co_await evt(co, "He heads for the stage door. Megan stays behind to fix your collar, which was fine.", "");
  co_await dlgA(co, "MEGAN", "Holding his tickets, saving his seat. It's so nice that he has a little sidekick, {YOU}.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm his date. He just told thirty microphones.", ANIMATION_ANGRY);
  co_await dlg(co, "MEGAN", "He did, didn't he? Now everyone knows your face. That's going to be so useful.");
  co_await dlg(co, U, "Useful. That's a funny word for a face.");
  co_await dlg(co, "MEGAN", "Enjoy the show, {YOU}. I've worked very hard on the ending.");
  // Easy to pass over, but it has to stay. In the last scene the player pieces the plot together
  // from 'The text in the lobby. The empty seat.', and this is that text.
  co_await evt(co, "She glides after him, texting somebody as she goes.", "");
}

// Keegan is met alone, with Chris still backstage. The scene ends on 'I came looking for you' and
// leaves the offer itself to the matching outro.
Task intro_date_0012_storm_4(Context& co) {
  co_await evt(co, "You find the reserved section and sit. At once, a velvet suit lowers itself into the seat marked WINTERS.", "");
  co_await dlg(co, "KEEGAN", "Don't speak. I'm getting a sense of the room. Mm. It's going to be a stupid film.");
  co_await dlgA(co, U, "That's Chris's seat.", ANIMATION_ANGRY);
  co_await evt(co, "He crosses his legs and arranges a scarf over the name card.", "");
  co_await dlgA(co, U, "It's still his seat under there.", ANIMATION_ANGRY);
  co_await dlg(co, "KEEGAN", "I'm only inhabiting it. Keegan Welch. I'll give you a moment with that.");

  // The prompt picks up Keegan's 'I'll give you a moment with that.' In both branches he has to
  // call the player {YOU}, because the first shared line after them is 'How do you know my name?'
  // A rewrite that dropped the name from either would leave that question with nothing to refer
  // to.
  const int recognition = co_await showTextMenu(co, "He's giving you a moment.", "I know who you are.|Doesn't ring a bell.");
  if (recognition == 0) {
    co_await dlgA(co, U, "Your reputation got here well ahead of you. So did your cologne.", ANIMATION_ANGRY);
    co_await dlg(co, "KEEGAN", "Thank you, {YOU}. I send them both on in advance, to prepare people.");
  } else {
    co_await dlg(co, "KEEGAN", "I won the Golden Plinth last month. For ~The Stammering Beekeeper~? I lived in a hive.");
    co_await dlgA(co, U, "Never heard of it.", ANIMATION_ANGRY);
    co_await dlg(co, "KEEGAN", "The film, or the Plinth?");
    co_await dlgA(co, U, "Either one. Or you. I've heard of bees.", ANIMATION_ANGRY);
    co_await dlg(co, "KEEGAN", "How I envy you, {YOU}. You still have all of me ahead of you.");
  }

  co_await dlgA(co, U, "Hold on. How do you know my name?", ANIMATION_SURPRISED);
  // A believable answer, since Chris has only just given the name to the press. It hides the fact
  // that the meeting was arranged, which the player works out only at the end.
  co_await dlg(co, "KEEGAN", "You're Chris's date. You've been famous for twenty minutes. I can smell it, like fresh paint.");
  co_await dlgA(co, U, "Then you know whose side I'm on. He can't stand you, and he likes ~everyone~.", ANIMATION_ANGRY);
  co_await dlg(co, "KEEGAN", "Professional jealousy. I have The Craft, and he has forearms.");
  co_await dlgA(co, U, "He's a better actor than you think.", ANIMATION_ANGRY);
  co_await dlg(co, "KEEGAN", "Oh, I agree. It's what makes it so sad. He'll be outrunning jeeps until his knees go.");
  co_await dlg(co, "KEEGAN", "Unless someone hands him a breakthrough. One real role, with silences in it.");
  co_await dlg(co, "KEEGAN", "Which is why I came looking for you.");
}

// The offer, the speeches from the stage, and then the film after the completion step. The player
// turns Keegan down here, and it takes Chris's performance and Megan's sequel to bring the player
// back to him.
Task outro_date_0012_storm_4(Context& co) {
  co_await evt(co, "Keegan leans on your armrest and lowers his voice to a whisper that would carry to the balcony.", "");
  co_await dlg(co, "KEEGAN", "My next picture is ~The Weight of the Cape~. Two superheroes. One long, difficult weekend.");
  co_await dlgA(co, U, "Chris has already played a superhero.", ANIMATION_ANGRY);
  co_await dlg(co, "KEEGAN", "That one hit people. Mine mostly grieves. I want Chris for the nemesis.");
  co_await dlgA(co, U, "You want ~Chris~? You called him a barn!", ANIMATION_SURPRISED);
  co_await dlg(co, "KEEGAN", "And he's loathed me ever since. You can't ~act~ that. Put it on a screen, and it's chemistry.");
  co_await dlg(co, "KEEGAN", "There'd be Laurelles for both of us. Real ones, that his fans can't vote for by text.");
  co_await evt(co, "You hate that it lands. You've heard how Chris says 'serious actor,' like a country he'll never get to visit.", "");
  co_await dlgA(co, U, "So ask him yourself.", ANIMATION_ANGRY);
  co_await dlg(co, "KEEGAN", "I've tried. He says 'no, thank you' and holds the door for me. It's brutal.");
  co_await dlg(co, "KEEGAN", "But he'd listen to you. I watched him on that carpet. You inspire him. He had a second expression.");
  co_await dlgA(co, U, "I'm not going to work on him for you.", ANIMATION_ANGRY);
  // The bait is aimed at what hurts most, the months apart. The player refuses to be part of it
  // and asks only whether it's good for Chris, so going back to Keegan later is plainly not for
  // the player's own sake.
  co_await dlg(co, "KEEGAN", "Naturally there'd be something in it. A part, on the set, all five months.");
  co_await dlg(co, "KEEGAN", "Same city. Same time zone. You could have breakfast together, if he eats that.");
  co_await dlgA(co, U, "Leave me out of it. This is Chris's career. The only question is whether it's good for him.", ANIMATION_ANGRY);
  co_await dlg(co, "KEEGAN", "Lovely. May I use that? The thing with the jaw, especially.");
  co_await dlgA(co, U, "You may get out of his chair.", ANIMATION_ANGRY);
  co_await dlg(co, "KEEGAN", "I'd finished with it.");
  co_await dlg(co, "KEEGAN", "Watch the film, {YOU}, and ask yourself if it's all he's good for. I'll be at the party, being looked at.");

  co_await evt(co, "A spotlight hits the stage. Chris and Megan walk on hand in hand. He needs his for the microphone, and doesn't get it.", "");
  co_await dlg(co, C, "Evening, everybody. A whole lot of people worked hard on this, and one elephant. I hope you like it.");
  co_await dlg(co, "MEGAN", "People keep asking how Chris and I got so convincing as lovers.");
  // Finding Row F matters: Megan aims the next line at the player in particular, not at the
  // audience.
  co_await evt(co, "She shades her eyes and searches the audience until she finds Row F.", "");
  co_await dlgA(co, "MEGAN", "Practice! Hours and hours of it. Some nights we hardly slept!", ANIMATION_HAPPY);
  co_await dlg(co, C, "There were a lot of mosquitoes. Anyhow, here's ~Ivory Reckoning~.");
  co_await evt(co, "The curtains part, and the first jeep explodes before the studio logo has finished.", "");

  // Completed as the film begins. Chris is on stage until then, so he can only take his seat in
  // the lines after it.
  co_await showQuestComplete(co);

  co_await evt(co, "Chris comes down the row in a crouch, apologizing to each knee, and drops in beside you.", "");
  // The smell is all that Keegan has left behind. The player changes the subject instead of
  // explaining, so Chris doesn't learn that the two have talked.
  co_await dlg(co, C, "Did I miss anything? Why does my seat smell like a cedar chest?");
  co_await dlgA(co, U, "Shh. There's a very handsome man on, and I'm trying to concentrate.", ANIMATION_HAPPY);
  co_await evt(co, "Ranger Tuck Maddox tears through the jungle after a truckload of poachers, losing a sleeve to every branch.", "");
  co_await evt(co, "The chase ends at a river. The head poacher turns and raises his rifle at Pomelo, who is visibly chewing.", "");
  co_await dlgA(co, "MEGAN", "~'You want her tusks? You'll have to go through a botanist!'~", ANIMATION_ANGRY);
  co_await dlgA(co, C, "~'Delphine, get down! She's a female! She doesn't even HAVE tusks!'~", ANIMATION_ANGRY);
  co_await evt(co, "The shot rings out, and Megan falls from four angles. Then hospital doors fly open on someone in green scrubs.", "");
  co_await dlgA(co, U, "That's me! Chris, that's my head! It's enormous!", ANIMATION_HAPPY);
  co_await dlg(co, C, "You steal it, {YOU}. I kept dropping by the editing room just to visit you.");
  // Chris is best with no jeeps and no dialogue, which bears out Keegan's talk of a role 'with
  // silences in it'. It's what later makes the player take the offer seriously.
  co_await evt(co, "Delphine breathes her last. But it's Tuck you watch, saying nothing, coming quietly to pieces. He ~is~ that good.", "");
  co_await evt(co, "All around you, people are sniffling. A critic in Row D blows his nose on his notes.", "");
  co_await dlg(co, U, "Listen to them. You did that, and there wasn't a jeep in sight.");
  co_await evt(co, "He doesn't answer. He holds your hand against his chest, right through the credits.", "");
  co_await dlg(co, C, "I've seen a lot of these next to a coat, {YOU}. I'm glad I finally got to share one.");
  co_await dlg(co, U, "Do we have to get up? We could hide here and let them sweep around us.");
  co_await dlg(co, C, "Don't tempt me. There's the afterparty yet. One more room, and then I'm all yours till the runway.");
}

// How the slap and the shove both end.
Task keeganMakesExcuses(Context& co) {
  // Awaited from the first two branches of the menu below, so that these four lines aren't written
  // out twice. It isn't in load()'s table because it is a piece of a scene and not a scene. Its
  // last line has to send the player off to find Chris, as the text after the branches assumes.
  co_await dlg(co, "KEEGAN", "You should be thanking me. People I've kissed go on to get series.");
  co_await dlgA(co, U, "I'd rather be unknown for the rest of my life. What if somebody saw?", ANIMATION_ANGRY);
  co_await dlg(co, "KEEGAN", "Then they'll print it. There's no such thing as bad press, {YOU}. I've looked everywhere.");
  co_await dlgA(co, U, "Keep your cape. I'm going to find Chris, and you'd better be gone when he hears about this.", ANIMATION_ANGRY);
}

// The order of events is the trap. News of a sequel sends the player to Keegan, the secret is told
// before the kiss, and both have happened before the two phones buzz on the runway. Chris then has
// the story in front of him before he has heard a word of the player's side.
Task outro_date_0012_storm_5(Context& co) {
  co_await evt(co, "The storm has arrived. You cross town through sheets of rain and run for the hotel under the green umbrella.", "");
  co_await evt(co, "The ballroom has been dressed as yet another jungle, with a live waterfall and Pomelo carved in ice.", "");
  co_await dlgA(co, U, "How many jungles does this town keep in stock?", ANIMATION_SURPRISED);
  co_await dlg(co, "MEGAN", "Sorry, {YOU}, I need him. There's the fan club, then the foreign press, then the producer.");
  co_await dlg(co, "MEGAN", "And we mustn't keep ~him~ waiting. He wants to talk about the sequel.");
  co_await dlgA(co, U, "Sequel? You died! I pronounced you!", ANIMATION_SURPRISED);
  // A trilogy means years more of Megan, and this is what changes the player's mind about Keegan.
  // The narration an hour later says as much: 'Years of jeeps. Years of Megan.'
  co_await dlg(co, "MEGAN", "Delphine had a twin. It's a trilogy, really. Chris and I could be together for ~years~.");
  co_await evt(co, "She collects him by the elbow. He walks backward for as long as he can.", "");
  co_await dlg(co, C, "Nothing's signed! I only just heard about the twin myself!");
  co_await dlg(co, C, "I'll find you before Megan and I leave for the airport. I won't go without a goodbye. I promise!");
  co_await evt(co, "For an hour you watch from beside the ice. In every photo, Megan hangs on him like a wet towel on a door.", "");

  co_await evt(co, "Years of jeeps. Years of Megan. You put down your drink and go looking for velvet.", "");
  co_await dlg(co, U, "Keegan. I'm ready to talk about your movie.");
  // Moving the player to the window sets up the shot, and 'A little to your left' will finish the
  // job. The photo in the next scene is 'beautifully lit by a window'.
  co_await dlg(co, "KEEGAN", "Ah, {YOU}. I'm afraid I've gone off the idea. Do stand by the window, the light's better.");
  // The three hours add up from two lines: the film runs two, as the player told Megan at the bar,
  // and the player has just spent another beside the ice.
  co_await dlgA(co, U, "Gone off it? It's been three hours!", ANIMATION_ANGRY);
  co_await dlg(co, "KEEGAN", "The role needs a wound, and Chris has never struggled. He was born, and somebody handed him a poster.");
  co_await dlgA(co, U, "You don't know a thing about him. The first time he set foot on a stage, he froze solid.", ANIMATION_ANGRY);
  co_await dlg(co, "KEEGAN", "Did he? Go on.");
  // Keegan's doubts have drawn out the one story that Chris told nobody else. The player tells it
  // to defend him, which is why it hurts both of them when it's used.
  co_await dlg(co, U, "School play, wizard hat, his whole hometown watching. He got out one word. They still call him Presto.");
  co_await dlg(co, U, "The next night he was just as scared, and he went back on. That's who you'd be getting.");
  co_await dlg(co, U, "And, um, he had to climb a tree before he could tell me that. So it stays between us.");
  // Asking about 'the usual spelling' gives away that the word is meant for print. It turns up as
  // the first word of the headline.
  co_await dlgA(co, "KEEGAN", "'Presto.' Oh, that's ~perfect~. That's more than I hoped for. The usual spelling?", ANIMATION_HAPPY);
  co_await dlg(co, "KEEGAN", "The part is his, provided you can bring him around.");
  co_await evt(co, "Your phone buzzes. It's Chris: 'Escaped. Meet me out front. Got the umbrella.'", "");
  co_await dlg(co, U, "I'll tell him about it, and he'll decide. I have to go. Shall we shake on it?");
  co_await dlg(co, "KEEGAN", "Shake? We're artists. A deal like this is sealed with a kiss. A little to your left.");
  // The kiss happens before the menu opens, so no choice can prevent it. The flash is put down to
  // lightning, with the storm as cover, and the next scene shows that it was a camera.
  co_await evt(co, "Before you can laugh, he grabs your face and plants his mouth on yours. There's a flash. Lightning, you suppose.", "");
  co_await dlgA(co, U, "~Mmph!~", ANIMATION_ANGRY);

  // The slap is 0, the shove 1 and the knee 2. The [rings:10] tag is inside the third option's
  // text and doesn't shift the count. The menu decides how Keegan is dealt with and nothing later
  // on.
  const int response = co_await showPremiumTextMenu(co, "What do you do?", "Slap him.|Push him off.|[rings:10]Knee him right in The Craft.");
  if (response == 0) {
    co_await evt(co, "Your palm connects with a crack that gets a round of applause from the bar.", "");
    co_await dlgA(co, "KEEGAN", "My ~instrument~! I have a close-up on Monday!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Touch me again and I'll even it out for you.", ANIMATION_ANGRY);
    // co_await runs the helper's lines to their end before this branch goes on. The completion
    // step below therefore doesn't begin while Keegan is still making excuses.
    co_await keeganMakesExcuses(co);
  } else if (response == 1) {
    // 'He sits down in the waterfall' needs the waterfall that the narration put in the ballroom
    // at the start of this scene.
    co_await evt(co, "You get two fistfuls of lapel and shove. He sits down in the waterfall.", "");
    co_await dlgA(co, "KEEGAN", "This is ~velvet~! It can't even hear about water!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "What is wrong with you? I came here with Chris!", ANIMATION_SURPRISED);
    co_await dlg(co, "KEEGAN", "I made a choice in the moment. It's called being present.");
    co_await dlgA(co, U, "It's called asking first, and the answer was no.", ANIMATION_ANGRY);
    co_await keeganMakesExcuses(co);
  } else {
    // Index 2 reaches this else, and it doesn't use keeganMakesExcuses: a man folded up among the
    // ferns is in no state to brag. He apologizes instead, and 'You wanted a wound' throws his own
    // complaint about the role back at him. The branch still ends with the player going to find
    // Chris, like the other two.
    co_await evt(co, "You take hold of his shoulders, almost tenderly, and bring your knee up like a drum major.", "");
    co_await dlgA(co, "KEEGAN", "Hhhhh.", ANIMATION_SURPRISED);
    co_await evt(co, "He folds in half, then in quarters, and comes to rest on the floor among the ferns.", "");
    co_await dlgA(co, "KEEGAN", "I can see... my childhood...", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Did I say you could do that? Did any part of me look like a yes?", ANIMATION_ANGRY);
    co_await evt(co, "His mouth opens and closes. It's the finest silence of his career.", "");
    co_await dlgA(co, U, "You wanted a wound. Use it. Now, I think you have a line.", ANIMATION_ANGRY);
    co_await dlgA(co, "KEEGAN", "I'm... sorry. I'm very sorry. Could someone chip me some ice off the elephant?", ANIMATION_SAD);
    co_await dlgA(co, U, "I almost believed that. I'm going to find Chris.", ANIMATION_ANGRY);
    co_await evt(co, "You step over him and walk away. The groaning follows you all the way to the coat check.", "");
  }

  // All three branches have come together, and the player is on the way out. From here on nothing
  // refers to which one was taken.
  co_await showQuestComplete(co);

  co_await evt(co, "Outside, the rain is bouncing. Chris stands by the limo, holding the umbrella over the spot where you'll be.", "");
  // Sending Megan ahead leaves the car to the two of them, and it also puts her on the plane,
  // ready to come down the stairs in the last scene.
  co_await dlg(co, C, "Told you. Gully washer. I sent Megan ahead with the luggage, so we've got the car to ourselves.");
  co_await dlgA(co, U, "Chris! Listen, something just happened in there, with Keegan, and I need to--", ANIMATION_SURPRISED);
  // The player does try to tell him, and this refusal is why it fails. Without it Chris would hear
  // about the kiss before he saw it. His promise to listen 'with both ears' at the airport comes
  // back just as it's too late.
  co_await dlg(co, C, "Oh, not Keegan. Please. I've got twenty-five minutes left with you, and I won't give him one.");
  co_await dlg(co, U, "It's important.");
  co_await dlg(co, C, "Then tell me at the airport, and I'll listen with both ears. Just let me have the ride.");
  co_await evt(co, "He looks so tired, and so happy. You get in the car.", "");
  co_await evt(co, "Rain drums on the roof. He kisses you at every red light, and the city is all red lights tonight.", "");
  co_await dlg(co, C, "This was the best one I ever had, you know. I don't even remember how the movie came out.");
  co_await dlg(co, U, "You got the poachers. Come back here, it's turning green.");
  co_await evt(co, "Too soon, the limo rolls out onto the runway. The chartered plane is waiting with its stairs down.", "");
  co_await evt(co, "You climb out and stand together under the umbrella, inside a small round room of rain.", "");
  co_await dlg(co, C, "Three more weeks, and then I'm home for good and underfoot.");
  co_await dlgA(co, U, "I hate this part. We're getting so good at it, and I hate it.", ANIMATION_SAD);
  co_await dlgA(co, C, "Me too. Well, here's both ears. What did you want to tell me?", ANIMATION_SAD);
  co_await dlgA(co, U, "Okay. Let me get all the way to the end before you say anything.", ANIMATION_SAD);
  // Both phones go off at once, in the gap between the player's 'before you say anything' and the
  // explanation itself. The scene ends without saying what is on the screens, and the next one
  // opens by describing it.
  co_await evt(co, "Your phone buzzes. So does his, at the very same moment.", "");
  co_await dlgA(co, U, "It's Addison. She's sent a link, and 'please tell me this isn't real.'", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "I got it too. {YOU}... what am I looking at?", ANIMATION_SURPRISED);
}

// Three things are read out in turn, the picture, the headline and the story, and they hold both
// halves of the betrayal: the kiss and the secret. It breaks off at the double hyphen, and the
// last outro picks up in the middle of the same plea.
Task intro_date_0012_storm_6(Context& co) {
  co_await evt(co, "Rain spatters the screen. It's Blabberazzi, and it's you and Keegan, mouth to mouth, beautifully lit by a window.", "");
  co_await dlgA(co, U, "~'PRESTO! CHRIS'S DATE DISAPPEARS!'~", ANIMATION_SURPRISED);
  // The photo from the carpet set beside the kiss is the reason the introduction to the press had
  // to come first. It gives the site a 'before' to go with its 'after'.
  co_await evt(co, "Down in the corner is a tiny photo from the red carpet. Chris is kissing your cheek, looking like the luckiest fool alive.", "");
  co_await dlgA(co, U, "~'Hours after their debut, the student was in his rival's arms, giggling over the star's secret boyhood shame.'~", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "No. No, no. Chris, look at me, don't read the rest--", ANIMATION_SURPRISED);
}

// Chris leaves before the completion step, and Megan talks only after it. By then he is in the
// cabin and can't hear her, so the player is the only one of the two who knows.
Task outro_date_0012_storm_6(Context& co) {
  co_await dlgA(co, U, "Let me explain! This is what I was trying to tell you! Ask first, remember? ~Ask~ me!", ANIMATION_SURPRISED);
  co_await evt(co, "The engines start up, and tear the words out of your mouth. Chris is still staring at the headline.", "");
  // Chris separates the two charges. He could have asked about the picture, but 'Presto' had been
  // told to one person, so there seems to be nothing to ask. The secret breaks them up, more than
  // the kiss does.
  co_await dlgA(co, C, "A picture I could've asked about, {YOU}. But Presto? Nobody back home ever sold that. And I only told you.", ANIMATION_SAD);
  co_await dlgA(co, C, "It used to mean 'go on,' {YOU}. And you gave it to ~him~. I didn't know it'd hurt in an actual place.", ANIMATION_SAD);
  co_await dlgA(co, U, "I was standing up for you. Please. Give me two minutes.", ANIMATION_SAD);
  co_await evt(co, "Heels clatter down the stairs of the plane. Megan already has a raincoat on, and a spare over her arm.", "");
  co_await dlg(co, "MEGAN", "Chris, the pilot won't wait! It's now or we're grounded! Come on, honey, I've got you.");
  co_await dlgA(co, "MEGAN", "Haven't you done enough for one night, {YOU}?", ANIMATION_ANGRY);
  // He is walking away for good, as far as the player can tell, and still gives up the umbrella he
  // never lends. It's the one sign that he hasn't stopped caring, and it is why the player ends
  // the scene 'perfectly dry'.
  co_await evt(co, "She pulls him away. He stops, comes back, and closes your fingers around the umbrella. Then he walks off into the rain.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "Chris ducks into the cabin without looking back. At the foot of the stairs, Megan checks her watch.", "");
  co_await dlg(co, "MEGAN", "Five to midnight. Do you know, it all went exactly to plan? Even the weather, and I didn't pay for that.");
  co_await dlgA(co, U, "~You~ sent them that photo?", ANIMATION_SURPRISED);
  co_await dlg(co, "MEGAN", "Sent it? Oh, sweetie. Anyone can ~send~ a photo. I did so much more than that.");
  // The player counts off the clues from earlier scenes: Megan's text in the lobby, Chris's empty
  // seat, Keegan's stage direction before the kiss. The last is a direct quotation, so the words
  // must match those in the fifth outro.
  co_await evt(co, "The text in the lobby. The empty seat. 'A little to your left.' Your stomach turns over.", "");
  co_await dlgA(co, U, "There never was a superhero movie.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "You don't belong with him, {YOU}. You never did. You wandered onto my set and got ideas.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "He loves me. He said so to your face.", ANIMATION_ANGRY);
  co_await dlgA(co, "MEGAN", "And look what you did with it. I always knew what you were worth. Now so does everyone with a phone.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'll tell him. I'll call him every hour until he picks up!", ANIMATION_ANGRY);
  // Megan's line from the arrivals gate again, now as a threat: she will be next to Chris whenever
  // the player calls.
  co_await dlg(co, "MEGAN", "Do! I'll be right beside him. Same armrest.");
  co_await evt(co, "The door closes behind her. The plane taxis away, and you search every window, but the shades are down.", "");
  co_await dlgA(co, U, "Chris... you never lend this.", ANIMATION_SAD);
  // The narration asks these last questions of the player directly. Nothing is settled between the
  // two, so whatever follows has to start from Chris gone and the truth untold.
  co_await evt(co, "You stand alone in the rain, perfectly dry. Will Megan get away with it?", "");
  co_await evt(co, "Have you and Chris said goodbye for good? Keep playing to find out!", "");
}

}  // namespace

// The way in to this date: the scenes themselves have internal linkage and can't be named from
// another source file. keeganMakesExcuses is left out on purpose, since the fifth outro awaits it
// directly.
void load() {
  // Kept in a named constant because it is passed on twice below, and both calls should see the
  // same scenes. The entries are in story order.
  const SceneTable table = {
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_date_0012_storm_1),
      QAN_SCENE(outro_date_0012_storm_2),
      QAN_SCENE(intro_date_0012_storm_3),
      QAN_SCENE(outro_date_0012_storm_3),
      QAN_SCENE(intro_date_0012_storm_4),
      QAN_SCENE(outro_date_0012_storm_4),
      QAN_SCENE(outro_date_0012_storm_5),
      QAN_SCENE(intro_date_0012_storm_6),
      QAN_SCENE(outro_date_0012_storm_6),
  };
  registerScenes(table);
  // Given the same table as the registration, and called only once that has returned.
  runScene(table);
}

}  // namespace scenes::date_0012_storm
