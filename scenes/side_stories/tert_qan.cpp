// Three students from Wrenfield High come for the overnight visit, and their escorts manage to lose them only once.
// Ends with a link to the sister game's store page.

#include "scenes/common.h"
#include "scenes/links.h"

namespace scenes::tert_qan {
namespace {

using namespace qan;

// iOS is asked about first and returns early, so the second check only has to tell the other two
// stores apart. A platform that says no to both questions gets the Amazon link, so Amazon is the
// fallback as well as a choice, and a further platform would land there until it had a check of
// its own. The closing line of outro_tert_qan_3 is the one caller.
std::string_view sisterGameStore() {
  if (isPlatformIOS()) {
    return links::SISTER_GAME_IOS_STORE;
  }
  return isPlatformGoogle() ? links::SISTER_GAME_GOOGLE_STORE : links::SISTER_GAME_AMAZON_STORE;
}

// A coroutine that plays line by line: each co_await finishes before the next line starts, so the
// written order is the order of play. Addison names all three visitors before the menu asks
// whether the player knows them, so the names can be used after either answer.
Task inter_orientation(Context& co) {
  co_await evt(co, "You and Ethan follow Addison to the quad, where balloons and banners welcome high schoolers from all over the country.", "");
  co_await dlg(co, E, "You said there'd be undiscovered talent. These people have permission slips.");
  co_await dlgA(co, A, "It's the overnight visit! They come and try out being freshmen, and they need escorts, so I signed the three of us up!", ANIMATION_CHEER);
  // The headcount runs through the whole story. Addison counts to three at the end of this scene
  // and of the next, the count drops to zero in the club, and inter_find builds it up again. A
  // change in the number of visitors has to be carried through all of those lines.
  co_await dlg(co, A, "There's only one rule. We get three, we give three back.");
  co_await evt(co, "Three students walk up, carrying a sketchbook, a football and a very large peppermint latte.", "");
  co_await dlg(co, "AUTUMN", "Hello. I think we're yours. We have the same color sticker.");
  co_await dlgA(co, A, "You must be Autumn, and Payton, and Julian, in a letter jacket that's never lost an argument!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I'm Addison. That's Ethan, don't sign anything. And this is {YOU}!", ANIMATION_HAPPY);

  // The second string is the title and the third holds the choices, split at each bar. The result
  // is the position of the choice counted from zero, so "We already know each other!" gives 0 and
  // "Nice to meet you all." gives 1. Reordering the choices means changing the test below.
  const int greeting = co_await showTextMenu(co, "How do you greet them?", "We already know each other!|Nice to meet you all.");
  // Only the first answer has a reply of its own; the second goes straight on to the welcome. The
  // answer lives in a local variable and is not stored, so the later scenes have to read well for
  // old friends and strangers alike.
  if (greeting == 0) {
    co_await evt(co, "You shake Julian's hand, get yours back slightly narrower, and hug Payton and Autumn.", "");
    co_await dlgA(co, "JULIAN", "{YOU}! Wow, it's good to see you. I keep sending you messages, but I think they go to my thermostat.", ANIMATION_HAPPY);
    co_await dlgA(co, "PAYTON", "I missed you! You look so collegiate! So tired!", ANIMATION_CHEER);
    co_await dlg(co, "AUTUMN", "I asked for you as our mentor when we signed up. They said no guarantees, so I drew a small, sad face.");
    co_await dlgA(co, U, "I'm glad it worked. Never use that power for evil.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, U, "Welcome to Velmora U! Any questions before we start?", ANIMATION_HAPPY);
  co_await dlgA(co, "PAYTON", "Where are the parties? Are there sororities? Do any of them need reorganizing?", ANIMATION_CHEER);
  co_await dlg(co, "JULIAN", "How long are the dorm beds? Do your feet get to come?");
  co_await dlg(co, "AUTUMN", "What activities are there? Ideally ones I can do from the back.");
  co_await dlgA(co, A, "Everywhere, yes, probably, bend your knees, and tons! One, two, three of you. The tour starts now!", ANIMATION_CHEER);

  // Not awaited, and placed after the last line, so the requirement is reported only when the
  // scene has been played through. The three inter scenes end with this call, while the three
  // outro scenes show the quest as complete instead.
  markQuestScriptRequirementFinished();
}

// Two halves around showQuestComplete: the tour, which ends in the hedge, and a talk about plans
// that brings in the threads of the later scenes. Julian's rival school, his band and the silence
// between Payton and Autumn all begin here, and the game promoted at the end of the last outro
// picks up the first two by name.
Task outro_tert_qan_1(Context& co) {
  co_await evt(co, "Addison leads you through the dorms, the soundstages and the Workshop, walking backward the whole way.", "");
  co_await dlgA(co, "PAYTON", "I love it! I love the lawn! I love that there's a whole room just for wigs!", ANIMATION_DANCE);
  co_await dlg(co, E, "How many of those lattes has she had?");
  co_await dlg(co, "AUTUMN", "That one's still full. This is her resting rate.");
  co_await dlg(co, "JULIAN", "It's great, but we've been around twice and I haven't seen where the football team plays.");
  co_await dlgA(co, A, "Oh, sweetie. We're really more of an arts school.", ANIMATION_SAD);
  co_await dlg(co, U, "We have a very nice locker room. It's got three walls, so the camera fits.");
  co_await dlgA(co, "JULIAN", "Then what do you people yell at?", ANIMATION_SURPRISED);
  co_await dlg(co, "AUTUMN", "Be gentle. He's our star player. He sleeps with that ball.");
  // Tildes go in pairs around the stressed words. Later lines use the same marks for a game title,
  // a level and a reward, so an edit has to keep both ends of a pair.
  co_await dlgA(co, "JULIAN", "~Near~ it. Hey, you should all come to a game! See the Wombats do it with no second takes.", ANIMATION_HAPPY);
  co_await dlg(co, "AUTUMN", "Pick the one against Stroud Prep, across town. It's a fierce rivalry. Last year the mascots had to be separated.");
  co_await dlgA(co, "JULIAN", "Ours is still missing an ear!", ANIMATION_CHEER);
  co_await dlg(co, A, "We do give out a handful of sports scholarships, you know. Somebody has to be in the sports movies.");
  co_await dlgA(co, "JULIAN", "Who do I talk to?", ANIMATION_SURPRISED);
  // Breaks off in the middle of a word because Addison is still walking backward, as the first
  // line of the scene says. The event that follows needs both the cut and that first line to make
  // sense.
  co_await dlgA(co, A, "They're right behind me, at our last stop! The Admissions Office, where dreams come tr--", ANIMATION_HAPPY);
  co_await evt(co, "Still walking backward, she presents the Admissions Office from inside its hedge.", "");

  // Awaited, so the talk below starts only when this has finished. The scene then carries on in
  // the same coroutine, and the lines after it still belong to this outro.
  co_await showQuestComplete(co);

  co_await dlg(co, U, "So, say they let you in. What would you all study?");
  co_await dlg(co, "AUTUMN", "Cinematography. I like how you can tell people what to feel by moving a lamp.");
  co_await dlgA(co, "AUTUMN", "And set design. And production. Anything where you're facing the same way as the camera.", ANIMATION_HAPPY);
  co_await dlgA(co, "PAYTON", "She does the decorations for all our dances! She made the gym look like Venice! It even explained the smell!", ANIMATION_CHEER);
  co_await dlg(co, "AUTUMN", "It was only cellophane.");
  // First half of a pair. Here Julian's arm goes around Autumn and Payton falls silent; in the
  // next outro he takes Payton's hand and Autumn does. Each silence is a line of three dots whose
  // sad animation has to carry the meaning, so the event before it must show what caused it.
  co_await evt(co, "Julian drops an arm around Autumn's shoulders.", "");
  co_await dlgA(co, "JULIAN", "Take the compliment. I jumped that canal all night so I wouldn't get wet.", ANIMATION_HAPPY);
  co_await dlgA(co, "PAYTON", "...", ANIMATION_SAD);
  co_await evt(co, "Addison looks at the arm, then at Payton, and throws herself on the silence.", "");
  co_await dlgA(co, A, "My dances were all disasters! I made my own dress for one, with glue, and then the room got warm.", ANIMATION_SURPRISED);
  co_await dlgA(co, "PAYTON", "Well, I can't wait for prom! I've planned everything but who I'm going with!", ANIMATION_HAPPY);
  co_await dlgA(co, "PAYTON", "And I want the fashion department! I'd use thread! No offense!", ANIMATION_CHEER);
  co_await dlg(co, "JULIAN", "Music for me, I guess. I've got a band.");
  co_await evt(co, "Ethan, who dozed off against the Admissions Office hedge a while ago, opens one eye.", "");
  co_await dlgA(co, E, "A band? Who represents you?", ANIMATION_SURPRISED);
  co_await dlg(co, "JULIAN", "The drummer's mom has a van.");
  // The fee is haggled from seventeen percent to fifteen, with the player's own ten in between.
  // Ethan quotes the seventeen again at dinner, so a different opening figure would have to change
  // there too.
  co_await dlgA(co, E, "You've outgrown her. I'll be your agent, for a modest seventeen percent.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Ethan! He's in high school! You only charge ~me~ ten!", ANIMATION_ANGRY);
  co_await dlg(co, E, "You don't come with a drummer. Fine, fifteen.");
  co_await dlg(co, "JULIAN", "We mostly get paid in pizza.");
  // Takes back the promise that the Admissions Office was the last stop and sends the group to the
  // dining commons, where inter_dinner opens.
  co_await dlgA(co, A, "Speaking of which, I lied, the dining commons is the last stop. One, two, three, and march!", ANIMATION_HAPPY);
}

// Runs from the quarrel over the table, through what each of them was like at school, to a
// question about the player's own past. The four answers differ only in the line or two that
// follow them, and the scene closes the same way for all.
Task inter_dinner(Context& co) {
  co_await evt(co, "The dining commons is packed. Julian has built something on his tray that he has to look around.", "");
  co_await dlgA(co, A, "Ooh, there's a free table by the window! Why would anybody leave that empty?", ANIMATION_HAPPY);
  // Six is the three visitors plus Addison, Ethan and the player. The six glasses in the club are
  // counted the same way.
  co_await evt(co, "Six trays touch down. The temperature drops.", "");
  co_await dlgA(co, B, "How sweet, {YOU}, you've opened a day care. Move it. That's our table, and it's ~always~ our table.", ANIMATION_ANGRY);
  co_await dlgA(co, "JENNI", "It's the only light that does the salad justice. #Reserved #SinceForever", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "Yeah! And my gum's under there. I wasn't done.", ANIMATION_ANGRY);
  co_await dlg(co, "SHAE", "I sit facing the pillar. But it's my pillar.");
  co_await dlg(co, U, "Enjoy it, Bianca. We've got guests, and I'd like them to keep their appetites.");
  co_await evt(co, "You lead the way to a table by the dish return, towing Julian by the hood.", "");
  co_await dlgA(co, A, "That was Bianca, and she's the worst person at this university, and I was so hoping to leave her off the tour.", ANIMATION_ANGRY);
  co_await dlg(co, "AUTUMN", "It's all right. We've had bullies. They even stand in the same formation.");
  co_await dlgA(co, "JULIAN", "Ours used to charge a toll for the water fountain. Still makes me mad. Still makes me thirsty.", ANIMATION_ANGRY);
  // The player quotes "everybody fits in" back at the visitors in the club, when the cryptic
  // messages come up, so the two lines should change together.
  co_await dlgA(co, "PAYTON", "But Wrenfield's not like that now! Everybody fits in! The linebackers eat with the chess club!", ANIMATION_HAPPY);
  co_await dlg(co, "JULIAN", "Those guys are vicious. I lost a horse in four moves.");
  co_await dlg(co, E, "Where was that school when I needed it? I had to get by as class clown.");
  co_await dlg(co, U, "You must have lived in detention.");
  co_await dlgA(co, E, "Sentenced thirty-seven times, never served a minute. I talked the last one down to a ride home.", ANIMATION_GUYFLIRT);
  co_await dlgA(co, "JULIAN", "Can you teach me that?", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "It's included at seventeen percent.", ANIMATION_HAPPY);
  co_await dlg(co, A, "I stuck with the drama crowd. We ate lunch in the costume closet, on a coffin.");
  co_await dlg(co, "AUTUMN", "All four years?");
  co_await dlgA(co, A, "It felt safe in there. I used to hear the other kids go by and wonder what they were laughing about.", ANIMATION_SAD);
  co_await dlg(co, "JULIAN", "Usually somebody fell down. You didn't miss much.");
  co_await dlgA(co, "PAYTON", "Your turn, {YOU}! Where did you belong in high school? Which table?", ANIMATION_HAPPY);
  // Left unfinished on purpose: the title of the menu takes up the sentence, and each choice
  // begins with dots so that it completes it.
  co_await dlg(co, U, "Me? I suppose you'd say I was...");

  // Four choices give 0 to 3. "...a serious student." is the third, so it returns 2 and reaches
  // the third branch. The last choice has no test of its own and falls to the else, where a fifth
  // choice would end up as well until it was given a branch.
  const int crowd = co_await showTextMenu(co, "In high school, you were...", "...an athlete.|...extremely social.|...a serious student.|...impossible to label.");
  if (crowd == 0) {
    co_await dlgA(co, U, "I was on every team they had. I once ran a relay in shin guards and a swim cap.", ANIMATION_HAPPY);
    co_await dlgA(co, "JULIAN", "YES! I knew there was one of us in this place!", ANIMATION_CHEER);
  } else if (crowd == 1) {
    co_await dlgA(co, U, "I never missed a party. School was where I went to find out about the next one.", ANIMATION_HAPPY);
    co_await dlgA(co, "PAYTON", "You'd fit right in with my crowd! We had a party last week to plan a party!", ANIMATION_CHEER);
  } else if (crowd == 2) {
    co_await dlgA(co, U, "I studied all the time, and I liked it. I still get a little flutter when somebody says 'pop quiz.'", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "A bit of everything. I had my sandwich at one table and my apple at another.");
  }

  // All four answers meet here, so these lines cannot lean on what was chosen. The wish to do it
  // all again returns on the hill in the last outro, and the window is Addison's answer to her
  // lunches in the costume closet.
  co_await dlg(co, U, "I wonder who I'd turn out to be if I could do it all again.");
  co_await dlgA(co, A, "It'd be nice to go back, wouldn't it? I might try lunch somewhere with a window.", ANIMATION_HAPPY);

  markQuestScriptRequirementFinished();
}

// The party goes well up to showQuestComplete and comes apart after it. The scene ends with the
// whole group lost and does not resolve it, since finding them is the business of inter_find.
Task outro_tert_qan_2(Context& co) {
  co_await dlg(co, E, "That's dinner. According to the schedule, we now return you to the dorms for 'quiet reflection.'");
  co_await dlgA(co, "PAYTON", "Or! You take us to a college party! How can I make an informed decision without one?", ANIMATION_CHEER);
  co_await dlg(co, U, "That's a worryingly good argument.");
  // Sets the clock for the scene: one hour here, and Payton's "Fifty-eight minutes left" a little
  // later puts them two minutes in. The stickers are the ones by which Autumn recognized her
  // escorts at the quad.
  co_await dlgA(co, A, "One hour, and soda only! Stickers off, walk in like you belong, and look like you owe somebody an essay.", ANIMATION_HAPPY);
  co_await evt(co, "A little later, three unusually well-rested students follow you through the door of the club.", "");
  co_await evt(co, "You stop in the middle of the floor. Lights sweep the crowd, and the bass rattles Autumn's pencils.", "");
  co_await dlgA(co, "PAYTON", "It's perfect! There's not one basketball hoop! Nobody's dad is here!", ANIMATION_CHEER);
  co_await dlg(co, "AUTUMN", "It's calmer than our parties. Remember blindfolded musical chairs?");
  co_await dlgA(co, "JULIAN", "Or Extreme Hide-and-Seek! They found Gordy in another school district.", ANIMATION_HAPPY);
  co_await dlg(co, "AUTUMN", "He goes there now.");
  co_await dlgA(co, "PAYTON", "Fifty-eight minutes left, people! Enjoy yourselves! Faster!", ANIMATION_DANCE);

  co_await showQuestComplete(co);

  // Mirrors the arm around Autumn in the first outro, with the two girls changed over. Julian goes
  // on holding Payton's hand through the lines about the DJ, the movie star and the blackmail, so
  // nothing in between may part them before the event that says he hasn't noticed.
  co_await evt(co, "On the dance floor, Julian catches Payton's hand and spins her until she shrieks with laughter.", "");
  co_await dlgA(co, "AUTUMN", "...", ANIMATION_SAD);
  co_await dlgA(co, "JULIAN", "This DJ's amazing! And he's doing it all while checking his email!", ANIMATION_DANCE);
  co_await dlg(co, U, "That's DJ Late Fee. He's up-and-coming. A year from now you'll be bragging about this.");
  co_await dlgA(co, "PAYTON", "Don't look! No, look! That's Chris Winters! An actual movie star! In 3D!", ANIMATION_SURPRISED);
  co_await evt(co, "Across the room, a photographer asks Chris for the look from his poster. He politely sets down his nachos.", "");
  co_await dlgA(co, C, "...", ANIMATION_GUYFLIRT);
  co_await dlgA(co, "PAYTON", "I'm in a room with a movie star and I have ~bus hair~! Is it flat? Which side?", ANIMATION_SURPRISED);
  co_await dlgA(co, "PAYTON", "I haven't been this nervous since that mystery person started leaving us cryptic messages!", ANIMATION_SAD);
  co_await dlgA(co, U, "Cryptic messages? At Wrenfield, where everybody fits in?", ANIMATION_SURPRISED);
  // Plants the blackmailer whom the closing promotion offers to unmask.
  co_await dlgA(co, "JULIAN", "Somebody at school keeps blackmailing us. Sabotage, too. Every time things go right, there's another note.", ANIMATION_ANGRY);
  co_await dlg(co, "JULIAN", "The last one just said 'Confess.' To what? I've done so much stuff!");
  co_await dlgA(co, E, "Threats, secrets, a faceless enemy. Ah, high school. And they do it all for free at that age.", ANIMATION_HAPPY);
  co_await evt(co, "Julian hasn't noticed that he's still holding Payton's hand. Autumn has.", "");
  co_await dlgA(co, "AUTUMN", "Could I get some water? From somewhere that isn't right here?", ANIMATION_SAD);
  co_await dlg(co, U, "Sure. Everybody follow me, and stay close.");
  co_await dlgA(co, A, "One, two, three! Honestly, I don't know why they made us watch a video. This is easy.", ANIMATION_HAPPY);
  co_await evt(co, "You shoulder through to the bar and order a round of waters.", "");
  // Six glasses for six people, and nobody left to take them. Zero counts the visitors, and the
  // second sentence adds that Addison, who has done the counting so far, is gone too. The next
  // scene opens with the player still carrying the water.
  co_await evt(co, "When you turn around with six glasses, the count is zero. You've even lost the person who does the counting.", "");
}

// Collects the group in a fixed order: Autumn, then Julian with Ethan, then Payton with Addison.
// The count spoken aloud covers the visitors only, so finding Ethan does not raise it. Autumn has
// to come first because she leads the player to the others, and because her talk about Julian
// needs both him and Payton out of earshot.
Task inter_find(Context& co) {
  co_await evt(co, "You're on your second lap of the club, sloshing, when somebody tugs your sleeve.", "");
  co_await dlg(co, "AUTUMN", "{YOU}. There you are. We were told to stay put if we got lost, but you kept moving.");
  co_await dlgA(co, U, "Autumn! That's one! Please say you've seen two and three.", ANIMATION_SURPRISED);
  co_await dlg(co, "AUTUMN", "I can take you to them. I always know where everyone is. It's not that restful.");
  // Keeps the glasses right: six less this one leaves the five that Autumn mentions behind the
  // speaker. Julian and Ethan then take one each, which leaves three for Payton, Addison and the
  // player.
  co_await evt(co, "She takes a water and slips through the crowd without touching any of it.", "");
  co_await dlg(co, "AUTUMN", "Julian met some directing students. He's asking how they shoot action movies without running out of cars.");
  co_await dlg(co, U, "Can I ask you something? Are you and Julian dating?");
  co_await dlgA(co, "AUTUMN", "It's complicated.", ANIMATION_SAD);
  co_await dlg(co, U, "Complicated I can do. And nobody can overhear a thing in here.");
  co_await dlgA(co, "AUTUMN", "A lot of people like Julian. He's easy to like. He doesn't even know he's doing it.", ANIMATION_SAD);
  // The friend is not named. Payton's silence in the first outro is the clue to who is meant, and
  // naming her here would give away what Autumn wants kept quiet.
  co_await dlgA(co, "AUTUMN", "One of them is my best friend. She thinks I haven't noticed, and I'd like her to keep thinking it.", ANIMATION_SAD);
  co_await dlg(co, U, "That's a lot to carry around by yourself.");
  co_await dlg(co, "AUTUMN", "So is five waters. They're behind this speaker.");
  co_await evt(co, "Ethan is holding forth to Julian and a ring of filmmakers.", "");
  co_await dlgA(co, E, "...so Duke Ferraday forgets the whole speech, looks the villain in the eye, and says, 'Line.'", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Then he panics and draws one in the sand. Totally improvised! It's on the poster!", ANIMATION_CHEER);
  co_await dlgA(co, "JULIAN", "That was an ~accident~? Coach draws that line before every game!", ANIMATION_SURPRISED);
  // Two is Autumn and Julian. Payton is the third, still to be fetched from the coat check.
  co_await dlg(co, U, "That's two. Take a water, both of you, and hold on to Autumn.");
  co_await evt(co, "She steers you to the coat check, where Addison is on her knees, showing Payton a stranger's boot.", "");
  co_await dlgA(co, A, "...and high heels were for ~men~ first! Cavalry wore them to stay in the stirrups!", ANIMATION_HAPPY);
  co_await dlgA(co, "PAYTON", "So they were never meant for walking! I ~knew~ it! I've been blaming myself!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Addison. How many high schoolers have you got?");
  co_await dlgA(co, A, "One... Oh, no. Oh, {YOU}, I saw a boot and everything went dark.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "I brought the rest. Can we leave while we've got the full set?");
  co_await dlgA(co, A, "Yes. Everybody out, holding hands, and I don't care who sees!", ANIMATION_HAPPY);

  markQuestScriptRequirementFinished();
}

// Three parts in a row: the view from the hill, a quiet talk once the quest is shown as complete,
// and the promotion of the sister game. The visitors' part in the dialogue is over before
// showQuestComplete, and from there on only the escorts speak.
Task outro_tert_qan_3(Context& co) {
  co_await evt(co, "Outside, the night is cool and your ears are ringing. You turn toward the dorms. Ethan doesn't.", "");
  co_await dlg(co, E, "One more stop. It's uphill, and it's not in the brochure.");
  co_await evt(co, "He leads you up a dirt path into the hills behind campus. At the top, the whole city lies below you, lit to the horizon.", "");
  // Recalls Autumn's remark that moving a lamp tells people what to feel, from her talk of
  // cinematography in the first outro.
  co_await dlgA(co, "AUTUMN", "Oh. Nobody move any of those lamps.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "My guide brought me here on my own overnight visit. I'd spent all day sure I wasn't good enough for the place.");
  co_await dlgA(co, E, "She said every one of those lights was somebody else who's bluffing. I applied the next morning.", ANIMATION_HAPPY);
  co_await dlgA(co, "PAYTON", "I'm coming here. I'm really sure.", ANIMATION_HAPPY);
  co_await dlg(co, "AUTUMN", "That's her indoor voice. I've only heard it twice.");
  co_await dlg(co, "JULIAN", "I always figured high school was the big game, and after that you just sort of went home.");
  co_await dlgA(co, "JULIAN", "But look how much more there is. I kind of can't wait.", ANIMATION_HAPPY);

  // Stands before the escorts' talk and the promotion, so the completion does not have to wait for
  // either of them.
  co_await showQuestComplete(co);

  co_await evt(co, "You sit on a rock with Addison and Ethan, watching your visitors chatter over which light they'll live in.", "");
  co_await dlgA(co, A, "One, two, three. They've still got prom ahead of them. Mine was a catastrophe.", ANIMATION_SAD);
  co_await dlgA(co, A, "I'm not going into it, but I could draw you that coatroom from memory.", ANIMATION_SAD);
  co_await dlg(co, U, "Would either of you go back, if you could?");
  co_await dlgA(co, E, "Knowing what I know now? In a heartbeat. I'd own that cafeteria by Halloween.", ANIMATION_HAPPY);
  co_await dlg(co, A, "I would too. I'd like one more try, on my own terms, and I wouldn't wait around for anybody to come and find me.");
  co_await dlgA(co, A, "I'd just dance until they stacked the chairs.", ANIMATION_HAPPY);

  // From here the story steps aside for the sister game. The promises below draw on what the
  // visitors have said: the game against Stroud Prep, Julian's band, the bullies and the
  // blackmailer. Changing one of those threads earlier means checking these lines as well.
  co_await evt(co, "Want to know what happens when Autumn, Julian and Payton get home?", "");
  co_await evt(co, "Follow them into ~Lockers and Legends~, a game from the makers of Velmora U!", "");
  co_await evt(co, "Find out who Julian really likes, beat Stroud Prep in the big game, help a bullied friend, start a band and unmask the blackmailer!", "");
  co_await evt(co, "This time, high school goes your way. Choose your clique, date your crush and go to prom!", "");
  co_await evt(co, "~Lockers and Legends~ is in the app store now.", "");

  // The store link goes in as the last argument, and the text speaks of a button for it.
  // sisterGameStore() is called when this line is reached. The level and the Diamonds are words in
  // the text only; nothing in this scene grants them.
  co_await evt(co, "Tap the button below to get it. Play to ~level 6~ and you'll earn ~20 Diamonds~!", sisterGameStore());
}

}  // namespace

// The one function here with a name outside the file, since the scenes sit in an unnamed namespace
// and are reached through this table. A new scene has to be added to the list to be registered.
// The list follows the story, each inter scene before the outro that continues it.
void load() {
  registerScenes({
      QAN_SCENE(inter_orientation),
      QAN_SCENE(outro_tert_qan_1),
      QAN_SCENE(inter_dinner),
      QAN_SCENE(outro_tert_qan_2),
      QAN_SCENE(inter_find),
      QAN_SCENE(outro_tert_qan_3),
  });
  // YOU is the one placeholder that the lines of these scenes use. A line that brings in another
  // should have its name added here.
  checkEnvironment({"YOU"});
  // Comes last, when the scenes are registered and the environment has been checked.
  runOpt();
}

}  // namespace scenes::tert_qan
