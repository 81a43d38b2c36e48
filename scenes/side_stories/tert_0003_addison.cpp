// Aplomb features the player. BIANCA builds an oasis for the shoot, and a sleepless ADDISON loses the round.

#include "scenes/common.h"

namespace scenes::tert_0003_addison {
namespace {

using namespace qan;

// Because this is a coroutine, co_await holds back the next statement until the current one has
// finished, so the order of statements is the order in which the player meets the lines. The
// context arrives by reference and the coroutine frame keeps just that reference, so the caller
// has to keep the context alive until the Task ends. The text is in string literals, which outlast
// any suspension.
Task outro_tert_0003_addison_1(Context& co) {
  co_await dlg(co, U, "Addison! I didn't know you came to this breakfast bar. Is this stool free?");
  co_await dlgA(co, A, "Mm. Hi. Sit. Don't get the pancakes, they're really dry.", ANIMATION_SAD);
  co_await dlg(co, U, "You've buttered a coaster. And your cardigan's inside out. What would you say if that were me?");
  // Thirty-five minutes starts a running count of Addison's sleep. The outro of scene 2 adds fifty
  // to reach eighty-five, and the outro of scene 3 quotes eighty-five again, so a new figure here
  // has to be carried through both.
  co_await dlgA(co, A, "I'd say that cardigan needs a nap. But I slept! I got thirty-five minutes, almost in a row.", ANIMATION_SAD);
  co_await dlg(co, U, "Is ~Aplomb~ keeping you that late?");
  // The project stays a mystery on purpose of the plot: the outro of scene 6 comes back to it with
  // bandaged fingers and still gives no answer. Keep any new hint vague enough to fit both places.
  co_await dlg(co, A, "No, I was up with a personal project. It's nothing. It's got a lot of pieces. Don't ask.");
  co_await dlg(co, A, "Anyway, you should be the one resting, with your photo shoot today.");
  co_await dlgA(co, U, "My what?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Didn't I tell you? Oh, no, I dreamed I told you. You were so happy, and you were a lamp.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "{YOU}, you're in ~25 Under 25~! Our big yearly issue! The twenty-five best young creatives anywhere!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm going to be in ~Aplomb~? Last time, I had to sneak in with the salads!", ANIMATION_SURPRISED);

  // The completion call falls partway through the outro, and the conversation carries on after it.
  // The seven outros here make this call once each, outside any branch, so no menu answer can skip
  // it or run it twice. The intros do not make it.
  co_await showQuestComplete(co);

  co_await dlgA(co, A, "I recommended you. I put my hand up in a meeting and everything. It's never been up before.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Addison, all I can say is...");

  const int reaction = co_await showTextMenu(co, "You made the list!", "I'm honored. Thank you.|Do they really need the other twenty-four?");
  if (reaction == 0) {
    co_await dlgA(co, A, "You deserve it. All I did was point, and you were already there being good.", ANIMATION_HAPPY);
  } else {
    // The joke depends on the size of the list. Twenty-five winners less the player leaves the
    // twenty-four in the menu answer, and throwing those out leaves the one in Addison's title.
    // Bianca counts the same twenty-four in scenes 3 and 4.
    co_await dlgA(co, A, "That's what I told them! I climbed on the table and said, 'Make it ~One Under 25~, you cowards!'", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You did?", ANIMATION_SURPRISED);
    co_await dlg(co, A, "Well, I said, 'I know someone,' and then I apologized. But I said it near a table.");
  }

  // Both replies rejoin here. The answer lives in a local variable and is not saved, as with the
  // six other menus in these scenes, so nothing later can tell which one was picked. Shared lines
  // must make sense after either reply.
  co_await dlgA(co, A, "There's one little downside, and it's running the shoot, and it's Bianca.", ANIMATION_SAD);
  co_await dlgA(co, U, "After the launch party? I thought she'd been demoted to scenery.", ANIMATION_SURPRISED);
  co_await dlg(co, A, "Odile and her father go way back, so she gets one last chance. And it really is the last.");
  // The single job is what the rivalry is about. Bianca claims it in scene 3 and threatens it with
  // her report in scene 5, Addison refuses to go home over it in scene 6, and scene 7 leaves it
  // undecided, so no scene in between may settle it.
  co_await dlg(co, A, "There's a full-time job opening up. Any week now, Odile picks one of us and the other turns in her badge.");
  co_await dlg(co, U, "Are you worried?");
  // The lawn chair is a running joke in three steps: Addison predicts it here, the player looks
  // for it in vain on arrival in scene 2, and it finally turns up in scene 6 as the place where
  // Addison falls asleep.
  co_await dlgA(co, A, "About Bianca? Working? She'll bring one lawn chair and sit in it. I feel great about this!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Could you drive, though? I've got the magazine's car, and on the way here I waited for a stop sign to turn green.", ANIMATION_SAD);
}

Task intro_tert_0003_addison_2(Context& co) {
  co_await evt(co, "You pull onto the freeway with Addison navigating. She has the map open to the wrong state.", "");
  co_await dlg(co, U, "So which studio is it? Downtown?");
  co_await dlg(co, A, "Oh, it's in the desert. Way out. You go until there's nothing, and then it's another hour.");
  co_await dlgA(co, U, "The ~desert~? We've got half a tank and one mint.", ANIMATION_SURPRISED);
  co_await dlg(co, A, "It'll fly by. I'll keep you company the whole time. The important thing is to turn left at the...");
  co_await evt(co, "Her forehead comes to rest against the passenger window with a soft squeak.", "");
  // The intro stops on an unanswered question, and the matching outro opens with the answer,
  // "...at the gas station!" The two functions share no data, so the joke is held together by
  // wording alone. Change one and the other has to follow.
  co_await dlg(co, U, "At the what? Addison? Are you awake? Left at the ~what~?");
}

Task outro_tert_0003_addison_2(Context& co) {
  co_await evt(co, "Many cactuses later, you hit a bump that lifts everything in the car two inches, including Addison.", "");
  co_await dlgA(co, A, "...at the gas station! Oh. Why is everything beige?", ANIMATION_SURPRISED);
  // This is the sum from the breakfast scene: thirty-five minutes the night before plus fifty in
  // the car makes eighty-five.
  co_await dlg(co, U, "I guessed the turn. You slept fifty minutes, so you're up to eighty-five. Feel better?");
  co_await dlgA(co, A, "Worse. My body had forgotten about sleep, and now it knows what it's missing.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  // From here on the scene prepares the next one. The beeping dust cloud becomes a building site,
  // and the figure in the hard hat stays unnamed until Addison recognizes her by her flat shoes.
  // Naming Bianca any earlier in the narration would spoil that reveal.
  co_await evt(co, "Up ahead, a tall plume of sand is climbing off the horizon.", "");
  co_await dlgA(co, U, "Is that a dust storm? It's beeping.", ANIMATION_SURPRISED);
  co_await dlg(co, A, "That's our location. It can't be. It's supposed to be a rock.");
  co_await evt(co, "You top the rise. The valley swarms with stylists, photographers and an entire construction crew.", "");
  co_await dlg(co, U, "I don't see a lawn chair. Who's the one in the white hard hat, pointing at things?");
  co_await dlgA(co, A, "She's wearing flats. Bianca doesn't own flats. Those shoes got up at dawn.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Oh, no. She's ~working~.", ANIMATION_SAD);
}

Task intro_tert_0003_addison_3(Context& co) {
  // The player repeats the seventeen minutes two lines further on, so the numbers must match.
  // Twenty-four is again the full list without the player.
  co_await dlgA(co, B, "You're seventeen minutes late, {YOU}. I have twenty-four other geniuses, and they all own clocks.", ANIMATION_ANGRY);
  co_await evt(co, "Behind her, a backhoe is digging an enormous pit. Men in gloves are planting full-grown palm trees around the rim.", "");
  co_await dlg(co, U, "Is that hole for me? It seems harsh, for seventeen minutes.");
  co_await dlgA(co, B, "It's an oasis. Fresh talent in a cultural desert. Nature forgot to put one where the light is good.", ANIMATION_HAPPY);
  co_await dlg(co, A, "Our budget was eight hundred dollars. How nice of your father to buy you a lake.");
  co_await dlgA(co, B, "Daddy paid for the water. I got the ~permits~. I stood in a line, Addison. I took a number.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "That job is mine, and I'm not giving it up to someone who can't work a cardigan.", ANIMATION_ANGRY);
  co_await dlg(co, B, "{YOU}, makeup tent. Tell them it's urgent. Lance is already in there.");
  co_await dlgA(co, U, "Why does Lance need makeup?", ANIMATION_SURPRISED);
  // Lance is one of the twenty-five winners, so his number has to stay within that range, and he
  // counts among Bianca's other twenty-four. His place on the list is also why he can appear on
  // the cover in scene 7.
  co_await dlgA(co, B, "Did you think only Addison got to nominate someone? He's number nineteen. He's a visionary of standing there.", ANIMATION_HAPPY);
}

Task outro_tert_0003_addison_3(Context& co) {
  co_await evt(co, "In the makeup tent, Shae is shading Lance's jaw with the expression of someone painting a fence.", "");
  // Lance and Shae are named by string literals, while the other speakers are passed as constants.
  // A misspelled literal still compiles, so check the spelling by eye when adding lines for these
  // two.
  co_await dlgA(co, "LANCE", "{YOU}! Addison! My sewing buddies! I missed you guys! Feel my hair, it's all soap now!", ANIMATION_HAPPY);
  co_await dlg(co, "SHAE", "Stop smiling, I just drew that cheek. Also, behind you.");
  co_await dlgA(co, B, "Lance. Are you being ~pleasant~?", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "No! I missed them like... a bus! That I didn't want! You're both buses!", ANIMATION_ANGRY);
  co_await dlg(co, B, "We'll work on it. Who put that palm in upside down? You! Green end ~up~!");
  // Bianca has to leave before the talk that follows. Lance is rude to his friends in front of her
  // and friendly once she is gone, which is why his bus insult comes before this exit and his open
  // chatter after it. He explains the habit himself in scene 5.
  co_await evt(co, "She strides out, and Lance waits until the tent flap stops swinging before he breathes.", "");
  co_await dlg(co, U, "Is she really building a whole lake for one photo?");
  co_await dlg(co, "LANCE", "Oh, yeah, it's deep. The water stands for youth. Or we stand in the water. And the trees are the economy.");
  co_await dlg(co, A, "Are you sure?");
  co_await dlgA(co, "LANCE", "No. She explained it for an hour, but she had sunglasses on, and I was in them.", ANIMATION_SAD);
  co_await dlg(co, "SHAE", "Her father heard about the launch party. He called her into the study and didn't offer her a chair.");
  co_await dlg(co, "SHAE", "She came out gray. I had to go down two shades. She's been up at five every day since.");
  co_await dlg(co, U, "Huh. You know, when you get right down to it, Bianca is...");

  // The prompt repeats the end of the player's unfinished line, and each answer completes it.
  // Answer 0 gets a thoughtful reply, and any other value takes the branch where Lance protests.
  const int verdict = co_await showTextMenu(co, "Bianca is...", "Smarter than I like to admit.|A spoiled brat with a backhoe.");
  if (verdict == 0) {
    co_await dlg(co, "SHAE", "She grew up in this business. She teethed on a light meter. She's always known how, she just never had to.");
    co_await dlgA(co, "LANCE", "She's so smart. She knows what I think before I do, and then she tells me.", ANIMATION_LOVE);
    co_await dlgA(co, A, "That's what scares me. Every other time I've raced her, she was lying down.", ANIMATION_SAD);
    co_await dlg(co, A, "If she keeps this up, she could really beat me.");
  } else {
    co_await dlgA(co, "LANCE", "Hey! That's my girlfriend! And she's only renting it!", ANIMATION_ANGRY);
    co_await dlg(co, U, "Sorry, Lance. A spoiled brat with a rented backhoe.");
    co_await dlg(co, A, "She's a little spoiled. Around the edges, like a lettuce.");
    // Both branches have to bring Addison to see Bianca as a serious rival, here and at the end of
    // the first branch. The shared lines below start from that worry, with her setting a pen
    // against a body of water, and would come from nowhere if one path left her confident.
    co_await dlgA(co, A, "But that's a good idea out there, and she's pulling it off. I have to take her seriously.", ANIMATION_SAD);
    co_await dlgA(co, U, "She shredded your portfolio.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "She can dig to the sea if she wants. I'll stand on the beach and say 'brat.'", ANIMATION_ANGRY);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "A rack of caftans whispers your name. Addison is standing in it.", "");
  // The doubtful pen comes back in scene 5, when Bianca sneers that Addison's interview was done
  // "in eyeliner." Without this line the insult has no source.
  co_await dlgA(co, A, "She brought a body of water, {YOU}. I brought a pen. I think it's a pen. It might be eyeliner.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You've outworked her every other day of this internship.");
  co_await dlgA(co, A, "But today's the one with photographers! The one day she tries, and I've had eighty-five minutes!", ANIMATION_SAD);
  co_await dlg(co, U, "So go lie down in the car. I'll cover for you.");
  co_await dlgA(co, A, "And be asleep while she's being amazing? No. I'll think of something. I can feel a thought in there.", ANIMATION_SAD);
  // This sends the player to the makeup chair, where the next intro opens without further
  // explanation.
  co_await dlg(co, A, "You go get your makeup done. I'm going to hold on to these caftans for a second.");
}

Task intro_tert_0003_addison_4(Context& co) {
  // The makeup artist is named by a token in the text rather than by a fixed name. The narration
  // about this character uses no "he" or "she," so the sentences read correctly whatever name is
  // filled in. New lines should avoid pronouns in the same way.
  co_await evt(co, "{QUEST_CHAR_1_NAME} steers you into a canvas chair and snaps a bib around your neck.", "");
  co_await dlgA(co, Q1, "It's a hundred and twelve out there, so I'm building this face to code. Chin up.", ANIMATION_HAPPY);
  co_await evt(co, "Addison drags over a crate, sits on most of it and opens a notebook.", "");
  co_await dlgA(co, A, "I had the thought! Everyone on the list gets an interview in print, and nobody's done yours. I'll do it now!", ANIMATION_HAPPY);
  co_await dlg(co, U, "You already know everything about me.");
  co_await dlg(co, A, "As a friend. Now I'm the press, and I'm going to be ruthless, if that's okay.");
  co_await dlg(co, Q1, "Bare your soul all you want, {YOU}, but do it without moving your eyebrows.");
}

Task outro_tert_0003_addison_4(Context& co) {
  co_await evt(co, "{QUEST_CHAR_1_NAME} pats on the primer while Addison gets her questions in order, and then right side up.", "");

  // These are ordinary calls, not awaited ones, so the choice is made on the spot when the scene
  // gets here. Two character types are tested and anyone else is asked about directing, which
  // means a new type would get the director's question unless it had its own test above the else.
  // The three versions ask the same thing, so the lead-in and menu that follow fit each of them.
  if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlg(co, A, "The whole fashion world is starting to check your label. With all that attention, how do you stay grounded?");
  } else if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlg(co, A, "You're the young actor all the other young actors are pretending not to watch. What keeps you grounded?");
  } else {
    co_await dlg(co, A, "Ask about young directors, and everyone points at you. How do you keep your feet on the ground?");
  }

  co_await dlg(co, U, "Well, I owe it all to...");

  // Four answers give 0 to 3. The first three are tested by number and the last is reached through
  // else. Picking "True love." gives 2, for example, and leads to Addison in tears and the offer
  // of the bib.
  const int anchor = co_await showTextMenu(co, "What keeps you grounded?", "My Entourage.|Shopping.|True love.|Staying home and streaming TV.");
  if (anchor == 0) {
    co_await dlgA(co, U, "My friends. It's hard to get a big head around people who've seen you try to open a juice box.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "'Friends.' Aw. I'm drawing a heart, but a really objective one.", ANIMATION_HAPPY);
  } else if (anchor == 1) {
    co_await dlg(co, U, "Whenever I feel proud of myself, I go straight to the mall.");
    co_await dlgA(co, A, "Wait, how does that help?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Fitting room. Overhead light. Three mirrors. Jeans.");
    co_await dlgA(co, A, "Oh. Yeah. Monks should do that.", ANIMATION_SAD);
  } else if (anchor == 2) {
    co_await dlgA(co, U, "Believing in true love. Somebody who'd want me if all this went away tomorrow.", ANIMATION_LOVE);
    co_await dlgA(co, A, "You can't say things like that to a tired person. Now I'm leaking.", ANIMATION_SAD);
    co_await dlg(co, U, "Use the corner of my bib.");
  } else {
    co_await dlg(co, U, "Nothing humbles you like your own TV asking if you're still there.");
    co_await dlgA(co, A, "On a couch? With a blanket? Describe the blanket. It's for the readers.", ANIMATION_LOVE);
  }

  co_await evt(co, "{QUEST_CHAR_1_NAME} moves on to foundation, and works a little more slowly so as not to miss anything.", "");
  co_await dlgA(co, A, "Now the one everybody skips ahead to. Is there someone special in your life?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Oh. Um. Is it getting hotter in this desert?", ANIMATION_SURPRISED);

  // Flirting with Addison is answer 1, and it has no effect beyond its own four lines. The value
  // is dropped when the branch ends, so the later scenes have to work both for a player who
  // flirted and for one who chose career.
  const int romance = co_await showTextMenu(co, "Is there someone special?", "There might be...|Why, are you interested?|I leave a trail of broken hearts.|Work comes first.");
  if (romance == 0) {
    co_await dlgA(co, U, "Let's just say somebody may read this and wonder. And they should.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Ooh, mysterious! I'm giving you three dots. I only get ten for the whole article.", ANIMATION_HAPPY);
  } else if (romance == 1) {
    co_await dlgA(co, U, "There's this reporter. Very talented. Wears her cardigan in a bold new way.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Oh! Well. The reporter might be flattered. The reporter might be free some evening, once she's slept.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Is that on the record?", ANIMATION_HAPPY);
    co_await dlgA(co, A, "I've just written your name four times, so I guess it is.", ANIMATION_LOVE);
  } else if (romance == 2) {
    co_await dlgA(co, U, "I try to warn them. There's a group that meets in the library. They've had to add chairs.", ANIMATION_HAPPY);
    co_await dlg(co, A, "I'll put it in, but our fact-checker is going to ask for names.");
  } else {
    co_await dlg(co, U, "Love can wait. Right now I'm seeing my career, and it gets jealous.");
    co_await dlgA(co, A, "Mine too. It keeps me up all night, and its idea of a date is this.", ANIMATION_SAD);
  }

  co_await dlg(co, A, "Last question. Out of everything in the world, what do you want most?");
  co_await dlg(co, U, "When I picture it, I see...");

  const int dream = co_await showTextMenu(co, "What do you want most?", "A ring and a place to settle down.|Power. The very top.|An easy life, famous or not.");
  if (dream == 0) {
    co_await dlgA(co, U, "A wedding so big it shows up on weather maps. Then a mansion in the hills, and the same face at breakfast.", ANIMATION_LOVE);
    co_await dlgA(co, A, "Wow, you've really thought about it! I'm doing the outfits. That's the press's only condition.", ANIMATION_SURPRISED);
  } else if (dream == 1) {
    // The title has to suit the player, so queen or king is picked here, with king for anyone the
    // test does not report as female. Addison's reply sits after this inner choice and serves
    // both, so it must not mention either title. The narration elsewhere avoids the question by
    // saying "you."
    if (isFemale(U)) {
      co_await dlgA(co, U, "This town needs a new queen, and I've already measured my head.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, U, "This town needs a new king, and I happen to be free.", ANIMATION_HAPPY);
    }
    co_await dlgA(co, A, "I got chills! You said that in a bib, and I still almost knelt!", ANIMATION_CHEER);
  } else {
    co_await dlg(co, U, "A porch, some friends and nowhere to be. If fame drops by, it can bring chips.");
    co_await dlgA(co, A, "Nowhere to be. That's the most glamorous thing we've ever printed.", ANIMATION_HAPPY);
  }

  co_await showQuestComplete(co);

  // The next outro quotes this figure back, when the player tells Lance that he hated their hair
  // fifteen minutes ago and called them a bus before that. The second half of that complaint
  // points to the tent in scene 3.
  co_await dlgA(co, B, "The oasis will be full in fifteen minutes! Nobody drink it!", ANIMATION_ANGRY);
  co_await dlg(co, B, "Addison, are you ~still~ interviewing? I've done the other twenty-four and rerouted a creek.");
  co_await dlgA(co, A, "I was being thorough! {QUEST_CHAR_1_NAME}, please tell me the makeup's done.", ANIMATION_SAD);
  co_await dlg(co, Q1, "One more puff of powder. Hold your breath, {YOU}, and think matte thoughts.");
  co_await dlgA(co, Q1, "There! That face could cross this desert without you.", ANIMATION_CHEER);
  co_await dlgA(co, U, "Is that me? I look like I get eight hours and own a vineyard.", ANIMATION_SURPRISED);
  co_await dlg(co, "SHAE", "That's makeup. Best thing people ever invented. The wheel never hid anybody's chin.");
  // The throat-clearing is Lance's cue. It shows that the insult is for Bianca's benefit, and
  // without it his sudden rudeness would clash with the friendliness he showed in the tent.
  co_await evt(co, "Bianca clears her throat at Lance.", "");
  co_await dlgA(co, "LANCE", "Oh! Too bad about your hair, {YOU}! And your clothes look like you drove here in them!", ANIMATION_ANGRY);
  co_await dlg(co, U, "I did drive here in them.");
  // Scene 5 has no intro, so this line does the work of one: it sends the player off to change,
  // and the outro opens with the new look already on.
  co_await dlg(co, A, "He's right, though. From the neck down, you're still at breakfast. Go put on something worth a cover!");
}

Task outro_tert_0003_addison_5(Context& co) {
  co_await evt(co, "You step out in your new look. A blue pool glitters under a ring of palms, and annoyingly, it's gorgeous.", "");
  co_await dlgA(co, "LANCE", "Whoa, {YOU}! You look amazing! I thought you were a mirage of somebody better!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Fifteen minutes ago you hated my hair. Before that I was a bus.");
  co_await dlgA(co, "LANCE", "Yeah, sorry. I have to keep up appearances when Bianca's around. I get a look if I don't.", ANIMATION_SAD);
  co_await dlg(co, "LANCE", "I actually love buses. They kneel down for old people.");
  co_await dlg(co, U, "Then I accept, on behalf of the fleet.");
  co_await dlgA(co, "LANCE", "But isn't she incredible? She yelled at the ground, and now there's a lake. I'm the luckiest guy alive.", ANIMATION_LOVE);
  co_await dlg(co, U, "Lance, about you and Bianca...");

  // Neither answer may part the couple or turn Lance against the player. The kind one ends with
  // him planning to ask Bianca's permission, and the mean one ends with him deciding that the
  // empty room is his dorm. The group scene that follows can then go on the same way for both.
  const int counsel = co_await showTextMenu(co, "Lance beams at you.", "You should want a girlfriend who's kind to you.|You two really deserve each other.");
  if (counsel == 0) {
    co_await dlg(co, U, "You shouldn't have to check who's watching before you say hello. Some girlfriends are nice every day.");
    co_await dlgA(co, "LANCE", "Every day? Like, weekends too?", ANIMATION_SAD);
    co_await dlgA(co, "LANCE", "That does sound good. Maybe I'll ask Bianca if I can want that.", ANIMATION_SAD);
  } else {
    co_await dlg(co, U, "She loves the sound of her own voice, and you've got all that room for the echo.");
    co_await dlgA(co, "LANCE", "Aw, thanks! That's what I'm going to say at our wedding!", ANIMATION_HAPPY);
    co_await dlg(co, U, "Please do.");
    co_await dlgA(co, "LANCE", "Wait. Room where?", ANIMATION_SURPRISED);
    co_await evt(co, "You watch it travel all the way in. It takes a while, and there's nothing to stop it.", "");
    co_await dlgA(co, "LANCE", "Oh, it's a joke! Because my dorm's so big! You're funny, {YOU}.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, B, "Silence! All creatives will now stop having ideas and look at me!", ANIMATION_ANGRY);
  co_await dlgA(co, A, "Hi, everybody! So I thought our posing theme could be 'dreams,' where you all lie down and close your...", ANIMATION_HAPPY);
  co_await dlgA(co, B, "No. There is no theme. They were picked for their personalities, and they can each use their own.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Do get some sleep, Addison. If those bags get any bigger, we'll have to credit a designer.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "It was a real theme.", ANIMATION_SAD);
  co_await evt(co, "The winners drape themselves along the water and under the palms. A poet wades in up to his knees.", "");
  // The second to decide is part of the story. The menu call passes no time limit, so the player
  // is not told of one by the code.
  co_await evt(co, "The big lens swings your way. You have about a second to decide who you are.", "");

  // The three branches share one shape: narration of the pose, a line from the player, and a
  // put-down from Bianca. The pose is not saved, so the cover in scene 7 says where the player
  // stands and nothing about their expression.
  const int pose = co_await showTextMenu(co, "How do you pose?", "Smile like myself.|Look like I mean business.|Smolder.");
  if (pose == 0) {
    co_await evt(co, "You spot Addison giving a thumbs-up to the wrong person, and a warm, easy smile arrives all by itself.", "");
    co_await dlgA(co, U, "How's this? It's the one I came with.", ANIMATION_HAPPY);
    co_await dlgA(co, B, "Adorable. You look like you're hoping someone will adopt you. Hold it.", ANIMATION_ANGRY);
  } else if (pose == 1) {
    co_await evt(co, "You square your shoulders, fold your arms and regard the horizon as if it reported to you.", "");
    co_await dlg(co, U, "Make it quick. I have another oasis at four.");
    co_await dlgA(co, B, "Very commanding. I'd absolutely let you sell me a used boat. Don't blink.", ANIMATION_ANGRY);
  } else {
    co_await evt(co, "You pour yourself against a palm, lower your eyelids and let one shoulder make promises.", "");
    co_await dlgA(co, U, "Careful. I might boil your lake.", ANIMATION_LOVE);
    co_await dlgA(co, B, "Get off that tree. It has to go back to the store.", ANIMATION_ANGRY);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "The shoot wraps on schedule. You and Addison trudge toward the car while the crew starts rolling up the shore.", "");
  co_await dlgA(co, A, "I saw the photos, {YOU}, and you look gorgeous. Both of you. I may be seeing double.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Leaving? You must be exhausted, after all that watching.", ANIMATION_HAPPY);
  co_await dlg(co, B, "I carried this entire project, and I have a blister to prove it. I've had it photographed.");
  co_await dlgA(co, U, "Addison did an interview.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "One, yes. In eyeliner. Odile wants a full report on who did what, before she makes her decision.", ANIMATION_HAPPY);
  // Addison's despair in the next intro answers this directly: Bianca did the work and "didn't
  // even cheat." The boast has to stay true for that to hurt, so Bianca cannot be caught faking
  // anything during the shoot.
  co_await dlg(co, B, "And the delicious part is, I won't even have to lie.");
}

Task intro_tert_0003_addison_6(Context& co) {
  // With the last truck gone, just two people are left on location. The rest of scene 6 needs
  // that, since nobody else is there to hold a light or fetch the second camera.
  co_await evt(co, "The last truck pulls away. You open the passenger door, but Addison has stopped ten steps back.", "");
  co_await dlgA(co, A, "I can't go.", ANIMATION_SAD);
  co_await dlgA(co, U, "Everybody's gone, Addison. They took the ducks.", ANIMATION_SAD);
  co_await dlgA(co, A, "She's right. She did it all, and she didn't even cheat. I don't know what to do when she doesn't cheat.", ANIMATION_SAD);
  co_await dlgA(co, U, "You go home and go to bed. It was one bad day.", ANIMATION_SAD);
  co_await dlgA(co, A, "When I finally tell my mom, {YOU}, that job is the good news. I can't let Bianca have it.", ANIMATION_SAD);
  // The player is told to keep the outfit on, so the sunset pictures carry on with the look from
  // scene 5 and need no new change of clothes.
  co_await dlgA(co, A, "So keep that outfit on and get back by the puddle. This shoot is not over!", ANIMATION_ANGRY);
}

Task outro_tert_0003_addison_6(Context& co) {
  co_await evt(co, "The sun sinks, and what's left of the oasis turns to copper. Addison digs a little camera out of her bag.", "");
  co_await dlg(co, A, "Bianca only got group shots. I'm getting you alone, at sunset. Look at that cactus like it wrote to you.");
  co_await dlg(co, U, "Good news or bad?");
  co_await dlgA(co, A, "Bad. It's met someone else. Yes! Oh, that's heartbreaking! Just a few hundred more.", ANIMATION_HAPPY);
  co_await evt(co, "Copper turns to purple, and purple to black. The shutter keeps clicking.", "");
  co_await dlg(co, U, "Addison, I'm over here. I think you've been shooting the portable toilet.");
  co_await dlgA(co, A, "Night shots! Nobody's got night shots! Let me just check how they're... oh.", ANIMATION_SURPRISED);
  // Two cameras are in play: the little one that fails in the dark, and one with a flash in the
  // car. The failure gives the player a reason to walk off, and the distance gives Addison time to
  // fall asleep.
  co_await dlgA(co, A, "They're all black. This camera's useless in the dark. It's ninety pictures of the inside of a hat.", ANIMATION_SAD);
  co_await dlg(co, U, "Does the other one have a flash? The one in the car?");
  co_await dlgA(co, A, "Yes! But it's so far. Who parked it all the way over there?", ANIMATION_SAD);
  co_await dlg(co, U, "I'll get it. Bianca left a lawn chair after all. Sit there, and I'll be two minutes.");

  // The completion call stands in for the walk to the car. The player leaves just before it and is
  // already back with the camera just after it, so lines added on either side must respect that
  // jump.
  co_await showQuestComplete(co);

  co_await evt(co, "When you get back with the camera, Addison is asleep in the chair, one finger still pressing an imaginary button.", "");
  co_await dlg(co, U, "And that's a wrap.");
  co_await evt(co, "You bundle her in a blanket from the trunk, steer her to the car and drive toward campus, around every bump.", "");
  co_await evt(co, "The city lights are just coming into view when the blanket speaks.", "");
  co_await dlgA(co, A, "Did we get the shot?", ANIMATION_SAD);
  co_await dlg(co, U, "We got some beautiful ones of the sunset. Then you got two hours of sleep.");
  co_await dlgA(co, A, "They won't use them. Hers are better. Bianca won today, didn't she? Fair and square.", ANIMATION_SAD);
  // The score is kept by hand in the dialogue: the launch party went to Addison and this shoot
  // went to Bianca, which makes one each. Scene 7 repeats it as "dead even," so a different winner
  // in either event would need changes in both places.
  co_await dlg(co, U, "She did. And you won the launch party, so it's one to one.");
  co_await dlg(co, A, "One to one. I'm tied with somebody who can afford a lake.");
  co_await dlgA(co, A, "That's actually pretty good.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Are you going to tell me what's been keeping you up? You've got a bandage on every finger.");
  co_await dlg(co, A, "Not yet. It's still at the stage where it could get embarrassed. You'll be the first to see it.");
  co_await dlgA(co, A, "Thank you for staying, {YOU}. You stood in the dark and had feelings about a cactus for me.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Pay me back in sleep. I want it in hours this time.");
  co_await dlg(co, A, "I promise. I have to be rested, I've got your cover issue to help with, and it's going to be so... so...");
  // The squeak repeats the end of the scene 2 intro, where Addison also drops off in the middle of
  // a sentence. The wording of the two lines should stay close enough for the echo to be heard.
  co_await evt(co, "Her forehead squeaks against the window. You take the long way home.", "");
}

Task outro_tert_0003_addison_7(Context& co) {
  // Scene 7 has no intro either, so this narration covers the gap of a few days. The cardigan,
  // inside out at breakfast in scene 1, is now the right way round, and the fourteen hours of
  // sleep close the count that began at thirty-five minutes.
  co_await evt(co, "A few days later, someone drums on your door. It's Addison, with a magazine behind her back and her cardigan right side out.", "");
  co_await dlgA(co, A, "Fourteen hours! In a row! Did you know the sky has that much blue in it? Also, look!", ANIMATION_CHEER);
  co_await evt(co, "It's the new ~Aplomb~. There you are on the cover, at the water's edge, with Lance and all the other winners.", "");
  co_await dlgA(co, U, "That's me! I'm right under the P! I'm nowhere near the bar code!", ANIMATION_CHEER);
  co_await dlgA(co, A, "And Lance looks so thoughtful. He told me he was trying to remember if he could swim.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I hate to say it, but it's a great cover. What did Odile think?");
  co_await dlgA(co, A, "She stopped at Bianca's desk and said, 'Well.' People came from other floors.", ANIMATION_SAD);
  co_await dlg(co, U, "Is 'well' good?");
  co_await dlgA(co, A, "It's the most impressed she's been in years. The launch party's completely forgiven.", ANIMATION_SAD);
  co_await dlg(co, U, "So you're dead even, with one job between you.");

  co_await showQuestComplete(co);

  // The tie leaves a single contest to decide the job, so the lines after the completion call set
  // up the runway show and stop short of a result.
  co_await dlg(co, A, "And one chance left. ~Aplomb~ is putting on a runway show, and Odile decides when it's over.");
  co_await dlg(co, U, "Bianca will probably build a volcano.");
  co_await dlgA(co, A, "Let her. Nobody at a runway show watches the volcano. They watch the clothes, and that's where I win this job.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "And I'm going to be ~awake~ for it!", ANIMATION_CHEER);
  // The last two lines step outside the story to speak to the player, so they belong at the very
  // end, after Addison's final words.
  co_await evt(co, "Can Addison beat Bianca when the lights come up on the runway?", "");
  co_await evt(co, "Keep playing for more stories from your friends at Velmora U!", "");
}

}  // namespace

// The scene functions sit in an unnamed namespace, so other source files cannot refer to them by
// name. This function is the way in from outside, and the scenes are not registered until it is
// called.
void load() {
  // The list holds eleven entries: outros for scenes 1 to 7 and intros for 2, 3, 4 and 6. Writing
  // a new scene function above is not enough, because it also needs an entry here to be
  // registered. An entry without a matching function fails to compile.
  registerScenes({
      QAN_SCENE(outro_tert_0003_addison_1),
      QAN_SCENE(intro_tert_0003_addison_2),
      QAN_SCENE(outro_tert_0003_addison_2),
      QAN_SCENE(intro_tert_0003_addison_3),
      QAN_SCENE(outro_tert_0003_addison_3),
      QAN_SCENE(intro_tert_0003_addison_4),
      QAN_SCENE(outro_tert_0003_addison_4),
      QAN_SCENE(outro_tert_0003_addison_5),
      QAN_SCENE(intro_tert_0003_addison_6),
      QAN_SCENE(outro_tert_0003_addison_6),
      QAN_SCENE(outro_tert_0003_addison_7),
  });
  runOpt();
}

}  // namespace scenes::tert_0003_addison
