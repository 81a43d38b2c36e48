// Chapter 2. LISA expects a whole crew, so the player and ETHAN collect one: a model, HOLLY, a friend and CRASH.

#include "scenes/common.h"

namespace scenes::prim_0002_pitch {
namespace {

using namespace qan;

// The quest data reads this key to pick the variant of step 7.
void chooseRecruit(std::string_view type) {
  // The key sits under step 6, where the question is asked, although its value steers step 7. For
  // example, a director who takes the second menu entry in outro_prim_0002_6 ends up with
  // CharacterType::MOVIE_STAR stored here, and the actor scenes are the ones that fit.
  setGameProperty("PRIM_0002_PITCH_6", "TYPE_CHOICE", type);
}

// The outros of all three step 7 variants call this, so a single flag stands for "somebody was
// recruited", whichever talent it was. A new variant has to call it as well, or its step would end
// without the flag.
void markRecruited() {
  // The value is the text COMPLETE, not a bool, so anything that compares it has to use exactly
  // this spelling.
  setGameProperty("PRIM_0002_PITCH_7", "TYPE_COMPLETE_FLAG", "COMPLETE");
}

// Directors and movie stars can both pick the designer, so the choice and the reply that goes with
// it live here and not in two branches. Fashionistas never reach it, because their menu has no
// designer entry. The caller awaits it, which keeps the reply ahead of the next line of the scene.
Task chooseDesigner(Context& co) {
  // The type is stored before the reply is spoken, so the choice is already on record while the
  // dialogue is still waiting.
  chooseRecruit(CharacterType::FASHIONISTA);
  co_await dlgA(co, A, "Yes, please! I'll help, obviously, but I can only hold so many pins in one mouth.", ANIMATION_HAPPY);
}

// A scene is a coroutine that runs from top to bottom, and each co_await holds back the next line
// until the current one is done. The order of the statements is therefore the order on screen.
// This scene keeps no state: it closes step 1 and sets up the goal of step 2, making room for the
// club.
Task outro_prim_0002_1(Context& co) {
  co_await evt(co, "You find Ethan at Roast Production, nursing the small coffee he bought three shifts ago.", "");
  co_await dlgA(co, E, "Look how your Entourage is growing! People have to walk around you now.", ANIMATION_HAPPY);

  // The outros share this shape: lines above the call wrap up the finished step, and lines below
  // it lead into the next one. When moving dialogue, keep it on the side it belongs to. Here the
  // growing Entourage is the result of step 1, while the talk of a model and a club prepares step
  // 2.
  co_await showQuestComplete(co);

  co_await dlg(co, U, "I've been adding them to the napkin. We're almost down to the jam stain.");
  // The matching jackets are a set-up. The last line before the completion call in
  // outro_prim_0002_9 pays them off, so the two should be changed together.
  co_await dlgA(co, E, "A napkin can't cast a music video. Lisa's expecting a small army in matching jackets.", ANIMATION_SAD);
  co_await dlg(co, U, "I wonder who gave her that idea.");
  co_await dlg(co, E, "We could assign blame all day. Jackets later. First we need a model.");
  co_await dlg(co, E, "Somebody has to lean on a wall behind Lisa as if it should be grateful.");
  co_await dlg(co, U, "Can't we put up a flyer?");
  co_await dlgA(co, E, "Models don't read flyers, {YOU}. They're ~on~ them. You meet them at parties.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "And since your last night out ended in a hearing, I'd like us to own the building.");
  co_await dlgA(co, U, "My own club? And I get to decide if I'm on the list!", ANIMATION_CHEER);
  co_await dlgA(co, E, "I'll put in a word, but the owner's very selective.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Clear some room on campus and I'll bring the velvet ropes. Nobody wants in until there's a rope.");
}

// The place for the club is settled before the completion call, and the rules for using it come
// after. Buying the club and throwing a party are explained in text alone, as nothing in this
// scene stores a property or starts an action.
Task outro_prim_0002_2(Context& co) {
  co_await dlgA(co, E, "This is the spot! I hung a rope between two trees, and there's already a line.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Tables here, bar there, dance floor way over there, where it can't get at me.");

  co_await showQuestComplete(co);

  co_await dlg(co, U, "So we turn on the music and models just show up? Like moths?");
  co_await dlg(co, E, "Moths have lower standards. You have to send in the right friends as bait.");

  // These five messages build on one another: the basic types, then what a party can produce, then
  // an example, then the warning about luck, then the task. Swapping them would use the term
  // combination type before it has been introduced.
  co_await evt(co, "So far, your friends are all basic types: ~Movie Stars~, ~Fashionistas~ and ~Directors~.", "");
  co_await evt(co, "Build the club and send two friends to party there, and they may meet someone of a ~combination type~.", "");
  // This is the pair the player is told to use two messages further down, and the Model it may
  // yield is the friend that the next outro celebrates. If the recipe changes, all three places
  // have to follow.
  co_await evt(co, "For example, a ~Movie Star~ who parties with a ~Fashionista~ might bring back a ~Model~.", "");
  co_await evt(co, "The results are random. Some types and genders are rarer than others, so it may take a few tries.", "");
  co_await evt(co, "Buy the club in the ~Store~, then throw a party with a Movie Star and a Fashionista!", "");
}

// The dialogue assumes that the party has already produced a model. The model is spoken of as
// "they" throughout, since the earlier tutorial text says that the gender is random.
Task outro_prim_0002_3(Context& co) {
  co_await dlgA(co, E, "We're a hit! The fire marshal came to count heads, and now he's leading the conga!", ANIMATION_CHEER);
  co_await dlgA(co, A, "I danced through my soles! {YOU}, who were you talking to, with the cheekbones?", ANIMATION_DANCE);
  co_await dlg(co, U, "No idea. They were standing so still, I hung my scarf on them.");
  co_await dlgA(co, A, "And suddenly the scarf looked expensive, right? That's a model! You met a model!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "That explains why they turned around so slowly when I apologized.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Please tell me that somewhere in the apology you mentioned the video.");
  co_await dlgA(co, U, "I did, and they want to join us. They seemed thrilled, from the neck down.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Oh, the face costs extra, that's normal. We have a model!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  // From here on the goal is step 4: the model waits at the Admissions Office, which is the
  // building the next outro starts from.
  co_await dlgA(co, A, "They just texted! They're at the Admissions Office, asking if the scarf's a gift.", ANIMATION_HAPPY);
  co_await dlg(co, E, "It's a signing bonus. Move, before somebody comes along with a better scarf.");
  co_await dlg(co, U, "Let's go recruit them. I'd like to see it one last time.");
}

// Recruiting the model is wrapped up quickly, and the longer part lays out the rest of the
// chapter: who is still needed, how much time is left, and why Holly comes first. Later scenes
// rely on these facts, so a change here tends to reach as far as outro_prim_0002_9.
Task outro_prim_0002_4(Context& co) {
  co_await evt(co, "It's still dark when you leave the Admissions Office, trailing glitter down the steps.", "");
  co_await dlgA(co, A, "One model, officially in the Entourage! And the student ID photo came out ~good~. The clerk fainted.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Great. I'm going to bed, and I'm never partying again.", ANIMATION_SAD);
  co_await dlgA(co, E, "As your agent, I forbid that. You'll keep partying, whether you enjoy it or not.", ANIMATION_ANGRY);
  co_await dlg(co, E, "The next project could need any type of friend. Meet them before you have to beg.");
  co_await dlgA(co, U, "Wait. Lisa wanted the pitch tomorrow morning. Ethan, this ~is~ tomorrow morning!", ANIMATION_SURPRISED);
  // This line gives the chapter its extra day. The scene starts before dawn, the script is wanted
  // by lunch, the lake meeting is at seven that evening, and the pitch falls on the following
  // morning. Without the postponement, steps 5 to 9 would have to fit in before the pitch that is
  // due today.
  co_await dlgA(co, E, "Relax. I called her just after midnight and said, 'Still on for tomorrow?' That bought us a day.", ANIMATION_HAPPY);
  // The two missing people are the free pick, which outro_prim_0002_6 asks about and step 7
  // recruits, and the stuntman of steps 8 and 9. Holly is not one of them, as she is needed for
  // the script and not for the cast.
  co_await dlg(co, E, "We'll need it. We're two people short. One's your pick, any talent you like.");
  co_await dlg(co, E, "The other's a stuntman. Lisa wants edge, and somebody has to fall off it.");
  co_await dlg(co, U, "Fine. Stuntman first. Somebody who falls for a living can't be that hard to catch.");
  co_await dlg(co, E, "Neither. They'll ask for the script, and so far the script is me saying 'edge.'");
  co_await evt(co, "The sun comes up. Addison has fallen asleep against a lamppost, holding her shoes.", "");
  co_await dlgA(co, E, "Only one writer can turn that into pages by lunch. We need Holly Straker.", ANIMATION_SAD);
  co_await dlg(co, E, "Let's get Addison home. Then change into something you can swim in, just in case.");

  co_await showQuestComplete(co);

  co_await evt(co, "Ethan drives you down to the marina, slowing a little more with every block.", "");
  co_await dlg(co, U, "A jogger just passed us. Who is this woman?");
  co_await dlg(co, E, "The best young screenwriter alive. Her script ~Permanent Wound~ made the whole industry cry.");
  co_await dlgA(co, E, "I read it in a car wash. I went through four times so nobody would see me.", ANIMATION_SAD);
  co_await dlg(co, U, "You cried through four car washes, and I've never even heard of the movie.");
  co_await dlg(co, E, "There isn't one. Every studio wanted one little change, so she turned them all down.");
  // The dog is the detail that Ethan's "no studio, no dog" refers to in the next scene. That joke
  // only works if the player has heard this line first.
  co_await dlg(co, E, "She walked away from two million dollars because they wanted to add a dog.");
  co_await dlgA(co, U, "Over a dog? I haven't met her, and I'm already on her side.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Just know she can't stand slick industry types. Nice suit, big smile, always an angle.");
  co_await dlg(co, U, "And you're coming with me.");
  co_await dlgA(co, E, "I've loosened my tie. It's practically a disguise.", ANIMATION_HAPPY);
  // The scene stops outside the door with someone typing inside. The intro of step 5 picks up at
  // that very moment, with the knock that makes the typing stop, so the two lines have to agree.
  co_await evt(co, "At the last dock floats a peeling houseboat, the ~Shallow Draft~. Inside, someone is typing like hail.", "");
}

// The intro ends on a promise: Holly will ask one question. The outro of the same step asks it, so
// the waiting time of the quest lies between the two scenes and is explained by her egg timer.
Task intro_prim_0002_5(Context& co) {
  co_await evt(co, "Ethan knocks. The typing stops, and the door opens as far as its chain allows.", "");
  co_await dlgA(co, H, "No, Ethan. And with that tie, you look like an agent who's been in an accident.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "Holly! One music video, no studio, no dog. Just give us two short minutes.", ANIMATION_HAPPY);
  co_await dlg(co, H, "They only come in the one length. Fine, I'm starting the egg timer. Who's this?");
  co_await dlg(co, U, "I'm {YOU}. It's my project, and I'd really like you to write it.");
  co_await dlg(co, H, "The {YOU} on probation for a nightclub brawl? I avoid troublemakers. Everything I own can sink.");
  co_await dlgA(co, E, "That's Bianca Stone's rumor. One glass tipped over, and she has {YOU} swinging from a chandelier.", ANIMATION_ANGRY);
  co_await dlg(co, H, "I did think the chandelier was overwritten.");
  co_await dlgA(co, E, "So you'll do it?", ANIMATION_HAPPY);
  co_await dlg(co, H, "Your client gets one question. Right answer, I write your script. Wrong answer, the tide's going out.");
  // The 5 and 15 minutes are plain text. This scene sets no timer and hands the numbers to nothing
  // but the message, so editing them changes what the player reads and not how long the quest
  // takes.
  co_await evt(co, "Holly's timer is ticking! This quest is ready in 5 minutes. Collect it within 15 minutes for a ~bonus reward~.", "");
}

// The player's answer decides the tone and not the result. Three different exchanges lead to the
// same agreement, and the scene then runs on along a single path.
Task outro_prim_0002_5(Context& co) {
  co_await dlg(co, U, "All right, I'm ready. Ask me anything.");
  co_await dlg(co, H, "This town is full of writers, some of them friendly. Why me?");
  co_await evt(co, "Ethan steps smoothly in front of you with one hand on his heart.", "");
  co_await dlgA(co, E, "What my client feels, Holly, and feels deeply--", ANIMATION_HAPPY);
  co_await dlgA(co, H, "Answer for {YOU} again and you'll finish the sentence in bubbles.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Go stand by the life preserver, Ethan. I know why.");

  // The labels are separated by a vertical bar, and the result is the position of the chosen one,
  // counted from 0. "We're both passionate" is the second label, so it gives 1. Reordering the
  // labels without reordering the branches below would attach the wrong speech to an answer. The
  // result stays in a local variable, so later scenes cannot refer to it.
  const int reason = co_await showTextMenu(co, "Why Holly?", "You're a perfectionist. I only work with the best.|We're both passionate. We'd make a good team.|Your career needs this. You should be begging me.");
  if (reason == 0) {
    // Each branch begins with the player saying the chosen label again in fuller words, so a
    // change to a label usually calls for a change here too.
    co_await dlg(co, U, "You gave up a fortune to keep one script perfect. I only work with the best.");
    co_await dlgA(co, H, "The usual word is 'difficult.' I prefer your draft.", ANIMATION_HAPPY);
  } else if (reason == 1) {
    co_await dlg(co, U, "You care so much about the work that it's wrecking your life. So do I.");
    co_await dlgA(co, U, "I've always wanted to be here. In a month they might send me away.", ANIMATION_SAD);
    co_await dlg(co, U, "If I only get to make one thing, I want a teammate who'll lose sleep over it too.");
    co_await dlg(co, H, "Sentimental, but I can't find anything to cut. Yes. We might make a team.");
  } else {
    // This is the else branch, so it serves the third label and would also catch any value other
    // than 0 or 1. It needs more lines than the others because Holly has to move from anger to
    // agreement before the shared line that follows.
    co_await dlgA(co, U, "You've got it backward. You're famous for a movie that doesn't exist.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Your career needs something on a screen. You should be on ~my~ doorstep, begging.", ANIMATION_ANGRY);
    co_await dlgA(co, H, "You have a lot of nerve. I've pushed vice presidents off this dock for less.", ANIMATION_ANGRY);
    co_await dlgA(co, H, "It's also true. A lifetime of writing, and I have one famous stack of paper.", ANIMATION_SAD);
    co_await dlgA(co, H, "Everyone ruthless I've met has been across the table from me.", ANIMATION_SAD);
    co_await dlgA(co, H, "It might be restful to have one on my side for once.", ANIMATION_SAD);
  }

  // All three answers meet here. Each branch must leave Holly willing, since this line has her
  // accept without looking at what was said, and the ringing timer closes the set-up from the
  // intro.
  co_await dlg(co, H, "That's the timer. I'll write your script. Come in, and keep left or the boat tips.");

  co_await showQuestComplete(co);

  co_await evt(co, "Wedged between towers of old drafts, you all listen to Lisa's single, ~Done Sitting Pretty~.", "");
  co_await dlgA(co, H, "She rhymes 'pretty' with 'committee.' That girl is furious. I can use furious.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Wonderful! Now, about money. Have you ever considered the rewards of exposure?", ANIMATION_HAPPY);
  co_await dlg(co, H, "I live on a boat, Ethan. People die of exposure. I want my usual fee, and a bench.");
  co_await dlgA(co, U, "A bench? You live on the water. It would have to float.", ANIMATION_SURPRISED);
  // The bench is Holly's fee and the goal of step 6. The next outro opens with her plaque being
  // screwed on, so the engraving agreed here must stay part of the deal.
  co_await dlg(co, H, "On your campus. You'll donate it to the university, engraved 'Holly Straker.'");
  co_await dlg(co, E, "Counteroffer: a monogrammed tote bag.");
  co_await dlg(co, H, "This industry has been sitting on my work for years. I'd like a plaque.");
  co_await dlgA(co, E, "One bench. {YOU}, go buy it before she thinks of a fountain.", ANIMATION_SAD);
}

// This scene makes the one choice in the chapter that changes which scenes follow. It first asks
// for a player type, then shows the menu that suits it, stores the answer through chooseRecruit,
// and only then completes the step.
Task outro_prim_0002_6(Context& co) {
  co_await evt(co, "You've barely screwed on Holly's plaque when Ethan jogs up, waving a few damp pages.", "");
  co_await dlgA(co, E, "The script's here! It took her three hours. Page one is things we can't change.", ANIMATION_CHEER);
  co_await dlg(co, U, "'One, the words. Two, the order of the words.' Scoot over, Addison, and let's read.");
  co_await dlgA(co, A, "Oh, it's an awful fancy party, and Lisa's at the kids' table, and... oh, good for her!", ANIMATION_SURPRISED);
  // The script has four pages, which makes the stunt on "page four" in outro_prim_0002_8 the last
  // thing in it. Keep the two numbers in agreement.
  co_await dlgA(co, U, "It's four pages long and I've got chills. We could actually win this.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Once it has a cast and crew. You round them up, {YOU}. My afternoon's booked.");
  co_await dlg(co, U, "Booked with a pillow, I hope. Neither of us has slept since the party.");
  co_await dlg(co, E, "Contracts and caterers. I've got a man down to two dollars a wrap, and he's about to cry.");
  co_await dlgA(co, A, "Those are his haggling cuffs. Once they're rolled, there's no reaching him.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Then I'll do the asking. There's room on the napkin if I unfold it. Who's missing?");
  co_await dlg(co, E, "A video has three big jobs, and I can only get away with giving you one.");

  // The menu offers the two types that the player is not.
  if (playerIs(CharacterType::DIRECTOR)) {
    // Ethan names the player's own job first and then the two open ones, which are exactly the two
    // entries of the menu below. The same holds in the other two branches.
    co_await dlg(co, E, "You're directing. That leaves a designer to make clothes, and an actor to sweat in them.");
    // The meaning of the result depends on the branch. Entry 0 is the designer for a director or a
    // star but the director for a fashionista, and entry 1 is the actor in the first two menus but
    // the director in the last. The mapping below each menu therefore cannot be merged into one
    // without translating the index.
    const int recruit = co_await showTextMenu(co, "Who will you recruit?", "A fashion designer.|Some acting talent.");
    if (recruit == 0) {
      // The helper both stores the type and plays a short reply, so this path has one more line
      // than the actor path. Both then meet at Ethan's "Sold".
      co_await chooseDesigner(co);
    } else {
      chooseRecruit(CharacterType::MOVIE_STAR);
    }
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlg(co, E, "You're running the fashion. That leaves an actor to wear it, and a director to shoot it.");
    // Fashionistas get no designer entry, so neither result goes through chooseDesigner. For
    // example, choosing "Some acting talent" returns 1 and stores MOVIE_STAR.
    const int recruit = co_await showTextMenu(co, "Who will you recruit?", "A director.|Some acting talent.");
    if (recruit == 0) {
      chooseRecruit(CharacterType::DIRECTOR);
    } else {
      chooseRecruit(CharacterType::MOVIE_STAR);
    }
  } else {
    // This branch takes everyone who is neither a director nor a fashionista and addresses them as
    // the star. A further player type would land here too and be told that they are starring,
    // unless it gets a branch of its own.
    co_await dlg(co, E, "You're starring. That leaves a designer to make you look good, and a director to take credit.");
    const int recruit = co_await showTextMenu(co, "Who will you recruit?", "A fashion designer.|A director.");
    if (recruit == 0) {
      co_await chooseDesigner(co);
    } else {
      chooseRecruit(CharacterType::DIRECTOR);
    }
  }

  // Whichever menu was shown, a type has been stored by now. That has to happen before the
  // completion call below, so that the key is filled when the variant of step 7 is picked.
  co_await dlg(co, E, "Sold. Find somebody brilliant, and if they ask about pay, talk about the wraps.");

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "I know exactly who to ask. I'm writing the name down in pen.", ANIMATION_HAPPY);
}

// Directors and movie stars can both arrive here, so the lines never mention the player's own
// profession and no playerIs test is needed.
Task intro_prim_0002_FASHION(Context& co) {
  co_await evt(co, "In the Fashionista Dorm, a sewing machine is rattling inside a heap of green satin.", "");
  // The recruit appears through a placeholder, because the name is not known when the text is
  // written. For the same reason, the narration in the recruit scenes uses neither "he" nor "she"
  // for this character. New lines should keep to that.
  co_await dlgA(co, U, "{QUEST_CHAR_1_NAME}? Are you under there? I've got a job for you.", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "I can't take on a thing until these costumes are sewn. It's a ballet about salad.", ANIMATION_SAD);
  co_await dlg(co, U, "What if I helped? I've got two hands and a deadline.");
  co_await dlgA(co, Q1, "Keep the hands, I need the torso. My dress form collapsed under the artichoke.", ANIMATION_SURPRISED);
  co_await evt(co, "Something enormous drops over your head. By the time you find the neck hole, you have leaves.", "");
  co_await dlg(co, U, "Be honest. Do I look like a costume or a side dish?");
  co_await dlg(co, Q1, "In season. Now stand very, very still. I'm switching to the long needle.");
}

// The stitching accident leads to a small choice, after which both paths return to the same job
// offer. The choice is not stored, but it does make a difference, because only the friendly answer
// carries a reward.
Task outro_prim_0002_FASHION(Context& co) {
  co_await evt(co, "{QUEST_CHAR_1_NAME} circles you, stitching faster with every lap.", "");
  co_await dlg(co, Q1, "One more leaf, right over the heart. Funny, I can't usually see two of it...");
  co_await evt(co, "The needle goes through the satin, through the lining and a fair way into you.", "");
  co_await dlgA(co, U, "YOW!", ANIMATION_SURPRISED);
  co_await dlgA(co, Q1, "Oh no, I'm so sorry! You come to help, and I sew you to a vegetable!", ANIMATION_SAD);

  const int reaction = co_await showTextMenu(co, "That stings.", "It's okay!|Watch it!", false, 3);
  // Entry 0 is "It's okay!". Anything else takes the angry path, where the player has to calm the
  // designer down again before the sewing can be finished.
  if (reaction == 0) {
    co_await dlg(co, U, "It's okay, I hardly felt it. That was just me getting into character.");
    co_await dlgA(co, Q1, "Really? You're an angel. The radish threw a shoe at me.", ANIMATION_HAPPY);
    co_await dlg(co, U, "You're worn out, and this is still beautifully made. Keep going.");
    co_await evt(co, "{QUEST_CHAR_1_NAME}'s shoulders come down an inch, and the needle flies.", "");
    co_await dlgA(co, Q1, "That's the fastest I've sewn all week. It helps when the costume is nice to you.", ANIMATION_HAPPY);
    // The reward is attached to this single line: 20 coins for staying kind. The other branch has
    // no counterpart, so moving the arguments to the shared lines below would pay both answers.
    co_await dlgA(co, U, "We artichokes are very tender once you get to know us.", ANIMATION_HAPPY, REWARD_COINS, 20);
  } else {
    co_await dlgA(co, U, "Ow, ow, ~ow~! Watch what you're doing! There's a person in here!", ANIMATION_ANGRY);
    co_await dlgA(co, Q1, "You're right. I'll be careful. You won't believe how careful I'll be.", ANIMATION_SAD);
    co_await evt(co, "{QUEST_CHAR_1_NAME} makes one tiny stitch, checks your face, and measures for the next.", "");
    co_await dlgA(co, Q1, "Needle approaching. Needle going in. Is this still all right with you?", ANIMATION_SAD);
    co_await evt(co, "An hour passes. Both your legs fall asleep. The leaf is nearly half attached.", "");
    // The apology is needed for the story to join up. The shared lines below show the designer in
    // good spirits and eager to hear about the job, which would not fit straight after the
    // outburst.
    co_await dlgA(co, U, "I'm sorry I snapped. You're exhausted, and it was one little poke.", ANIMATION_SAD);
    co_await dlg(co, U, "Please go back to normal speed. Stab me if you have to. I'm starting to wilt.");
    co_await dlgA(co, Q1, "Oh, bless you. That was killing my wrist.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, Q1, "And... knot. That's the whole salad! Now, what was this job?", ANIMATION_HAPPY);
  co_await dlg(co, U, "I'm pitching Lisa Bellandi's new music video. I want you to design the outfits.");
  co_await dlgA(co, Q1, "The mermaid? So, more green satin.", ANIMATION_SAD);
  co_await dlg(co, U, "She'd set fire to it. She wants edgy. Things that get you sent home from a wedding.");
  co_await dlgA(co, Q1, "You mean I could use black? And leave the pins ~in~?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I thought of you the moment I felt one.", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "I'm in! You'll have sketches by tonight, and not a vitamin in them!", ANIMATION_CHEER);

  // The flag is written before the completion call is awaited, so it is already set while that
  // call is running and for everything after it. The other two variants keep the same order.
  markRecruited();
  co_await showQuestComplete(co);

  co_await evt(co, "Back in your dorm, Ethan picks a satin leaf off your collar and decides not to ask.", "");
  // Each variant ends with its own wording of the same message: one more person is needed, and
  // Ethan knows the man. That lets step 8 start in the same way whichever recruit was chosen.
  co_await dlgA(co, E, "So we have a designer. Now we need somebody to wear those clothes through a wall.", ANIMATION_HAPPY);
  co_await dlg(co, E, "And I know the man. I've signed three of his casts.");
  co_await dlg(co, E, "I'll set up a meeting. Somewhere outdoors, with nothing we'd have to pay for.");
}

// The player can be a fashionista or a movie star here, since the menu for directors has no
// director entry. The two get different reasons for agreeing to act, and the scene is otherwise
// the same for both.
Task intro_prim_0002_DIRECTOR(Context& co) {
  co_await evt(co, "{QUEST_CHAR_1_NAME} sprints past you across the quad with a camera on one shoulder, chasing nobody.", "");
  co_await dlgA(co, U, "Hey! Wait up! What are we running from?", ANIMATION_SURPRISED);
  co_await dlg(co, Q1, "Aliens! It's the big chase in my movie, ~They Came for Our Parking~. Saucers come later.");
  co_await dlg(co, U, "Shouldn't there be somebody in front of the camera?");
  co_await dlgA(co, Q1, "There was, but he ran track and I lost him. I need an actor, {YOU}. A slower one.", ANIMATION_SAD);

  // There is no final else. Any other player type would skip both replies and go straight from the
  // request to the script, without ever asking for the favor that the outro collects.
  if (playerIs(CharacterType::FASHIONISTA)) {
    co_await dlg(co, U, "I'm no actor. I could make you some clothes. What are aliens wearing this year?");
    co_await dlgA(co, Q1, "No, that's perfect! An actor would ~act~. I want someone who really has no idea what's going on.", ANIMATION_HAPPY);
    co_await dlg(co, U, "That I can do. But you're going to owe me a favor.");
  } else if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlgA(co, U, "A starring role? I stretch every morning just in case.", ANIMATION_HAPPY);
    co_await dlg(co, U, "My fee is one favor, to be named when you're too winded to say no.");
  }

  co_await evt(co, "{QUEST_CHAR_1_NAME} hands you the script. Your part is the letter A, for a page and a half.", "");
  co_await dlg(co, Q1, "You've got the last space near the library, and they know it. Head for the fountain.");
  co_await dlgA(co, Q1, "Rolling! In three, two, one...", ANIMATION_CHEER);
}

// The favor from the intro is called in here, and it turns out to be the job in Lisa's video.
// Nothing is decided in this scene, so it runs straight through to the recruitment flag.
Task outro_prim_0002_DIRECTOR(Context& co) {
  co_await evt(co, "You tear across campus, screaming at the sky. A tour group looks up, and runs too.", "");
  co_await dlgA(co, Q1, "Cut! Thirty free extras! Did you see that dad leave his whole family behind?", ANIMATION_CHEER);
  co_await dlgA(co, U, "Let me see the playback. Wow. You shot this running backward? I believe in the saucers.", ANIMATION_SURPRISED);
  co_await dlgA(co, Q1, "Backward and partly through a hedge. I owe you, {YOU}. Name it.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Direct Lisa Bellandi's new music video. We pitch it in the morning.");
  co_await dlgA(co, Q1, "That's the favor? I thought I'd be helping you move a couch!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "There may be a couch. If so, she'll be throwing it.");
  co_await dlgA(co, Q1, "Then I'll get it from three angles! I'm in, once I've told that tour they can come out.", ANIMATION_HAPPY);

  markRecruited();
  co_await showQuestComplete(co);

  co_await evt(co, "You limp into Roast Production, where Ethan has covered two tables in contracts.", "");
  co_await dlgA(co, U, "I found our director! Also, if you hear that Earth has fallen, it hasn't.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Shame. It would have gotten us out of the catering. One more person to find.");
  co_await dlgA(co, E, "And I know the man. He landed on my lunch once, and we stayed in touch.", ANIMATION_HAPPY);
  co_await dlg(co, E, "I'll arrange a meeting. He's usually at the emergency room about now.");
}

// Directors and fashionistas can choose an actor, and the dialogue fits both without a test. As in
// the other variants, the player trades help for a favor, which is named in the outro.
Task intro_prim_0002_ACTOR(Context& co) {
  co_await evt(co, "In the dark campus theater, one bulb hangs over a table, two chairs and {QUEST_CHAR_1_NAME}.", "");
  co_await dlgA(co, Q1, "'Twenty years we were partners, Dombrowski! Now where's the evidence?'", ANIMATION_ANGRY);
  co_await evt(co, "{QUEST_CHAR_1_NAME} runs around the table, drops into the other chair and sticks on a mustache.", "");
  co_await dlgA(co, Q1, "'I ain't... saying... nothing, Lieutenant.' Whew. Hang on. Cramp.", ANIMATION_SAD);
  co_await dlg(co, U, "Sorry to interrupt you both. Is it supposed to be this athletic?");
  co_await dlgA(co, Q1, "{YOU}! It's a two-person police drama, and my partner has mono. In act two I tackle myself.", ANIMATION_SAD);
  co_await dlg(co, U, "I'll read the other part, if you'll do me a favor afterward.");
  co_await dlgA(co, Q1, "Anything. Here's the mustache. I'm sorry it's warm.", ANIMATION_HAPPY);
}

// Lines in single quotes inside the string belong to the play, and lines without them are the
// characters speaking for themselves. The joke rests on that difference: the player's confession
// has no quotes, and the recruit answers that it is not the line.
Task outro_prim_0002_ACTOR(Context& co) {
  co_await evt(co, "You take the suspect's chair. {QUEST_CHAR_1_NAME} goes very quiet and leans into the light.", "");
  co_await dlgA(co, Q1, "'I gave the toast at your wedding, Dombrowski. I've still got the little bag of almonds.'", ANIMATION_SAD);
  co_await dlgA(co, U, "'You got almonds, Lieutenant. You ain't got proof.'", ANIMATION_ANGRY);
  co_await dlgA(co, Q1, "'I don't want proof. I want you to lie, so I can go home and believe it.'", ANIMATION_SAD);
  co_await dlgA(co, U, "I did it. It's in my garage. I'm so sorry.", ANIMATION_SAD);
  co_await dlgA(co, Q1, "That's not the line. You hold out for another thirty pages.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Nobody could! Here's my favor. Star in Lisa Bellandi's new music video.", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "A real video? With Lisa Bellandi? How many parts would I be playing?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Just the one. Other people will do the rest.");
  co_await dlgA(co, Q1, "The luxury! Yes! I'll do it!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Then I'm free to go, Lieutenant. I've got an agent to tell.", ANIMATION_HAPPY);

  markRecruited();
  co_await showQuestComplete(co);

  co_await evt(co, "Outside the bookstore, Ethan listens to your news, then peels the mustache off you.", "");
  co_await dlgA(co, E, "A real actor! Much too good to drop off a building. For that we need one more person.", ANIMATION_HAPPY);
  co_await dlg(co, E, "And I know just the man. See that dent over the bookstore door? That's his.");
  co_await dlg(co, E, "I'll get us a meeting. If you hear 'heads up' before then, he's early.");
}

// This scene follows all three variants of step 7, so it does not say which talent was recruited.
// It brings in Crash and ends on his condition, that a member of the crew must ride the ramp,
// which is the goal of step 9.
Task outro_prim_0002_8(Context& co) {
  co_await evt(co, "That evening, Ethan leads you to a quiet lake with an enormous plywood ramp over it.", "");
  co_await dlgA(co, E, "I got us a seven o'clock with our last cast member. He said he'd drop in.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Do we really need a stuntman? It's a party scene.");
  co_await dlg(co, E, "Page four of Holly's script. 'A guest leaves the party in the most dangerous way available.'");
  co_await dlg(co, U, "Couldn't the guest just run with scissors?");
  co_await dlg(co, E, "She underlined 'dangerous' until the paper tore. We need a professional, and I can afford Crash.");
  co_await evt(co, "At the top of the ramp, a tiny figure climbs into a shopping cart.", "");
  co_await dlgA(co, U, "That's him? Ethan, those things don't even go straight in the store.", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "HI, ETHAN! HI, ETHAN'S FRIEND! I'LL BE RIGHT DOOOOWN!", ANIMATION_CHEER);
  co_await evt(co, "The cart screams down the ramp and stops dead. Crash carries on, far out into the lake.", "");
  // The cart comes down at the seven o'clock that Ethan announced at the start of the scene, so
  // the two times belong together.
  co_await dlgA(co, E, "Seven exactly. You don't see that kind of punctuality anymore.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "You're about to go in after him when Crash wades ashore, beaming under a lily pad.", "");
  co_await dlgA(co, CR, "Good news, nothing's broken! And I found my other cart!", ANIMATION_HAPPY);
  co_await dlg(co, E, "Crash has fallen off things in sixty pictures. If you've ever winced, you know his work.");
  co_await dlgA(co, U, "Then we need you. How would you like to be in Lisa Bellandi's music video?", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "The mermaid? Aw, no, buddy. Too wholesome. She's got a song about not running by the pool.", ANIMATION_SAD);
  co_await dlg(co, E, "She's changed. She owns a leather jacket. And {YOU}'s crew doesn't know the meaning of fear.");
  co_await dlgA(co, CR, "Me neither! But people say that, and then they bring out a mattress. You gotta prove it.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Prove it how? Please say references.");
  co_await dlgA(co, CR, "One of your crew rides the ramp with me! You can't fake it. The ramp knows.", ANIMATION_CHEER);
  co_await evt(co, "He bounds off up the hill, squelching. Ethan keeps smiling and whispers through his teeth.", "");
  // The volunteer is still unknown at this point, hence "whoever" and "them". The thick clothing
  // returns as the pile of sweaters in the next intro.
  co_await dlgA(co, E, "Whoever volunteers, dress them in something thick. I want them to bounce.", ANIMATION_SAD);
}

// The chosen ride has to outlive this scene, because the jump itself is told in the outro. That
// makes this the one menu in the chapter whose raw index is stored.
Task intro_prim_0002_9(Context& co) {
  co_await evt(co, "The ramp sways in the breeze. {QUEST_CHAR_1_NAME} peers over the edge, wearing every sweater you could find.", "");
  co_await dlgA(co, Q1, "You said this was team-building. I thought I'd be falling into somebody's arms.", ANIMATION_SAD);
  co_await dlg(co, E, "The lake has agreed to catch you. No jump, no Crash. No Crash, no pitch.");
  co_await dlgA(co, CR, "I love your sweaters! The cart's still stuck, but don't be sad. I keep spares up here!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Spares! Hear that? Options. One of them's bound to have a seat belt.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "A what? Okay, {YOU}, you're the boss, so you pick what we ride!", ANIMATION_HAPPY);

  const int vehicle = co_await showTextMenu(co, "Pick their ride.", "The skateboard with three wheels.|The bicycle with no brakes.|The fully stocked ice-cream cart.");
  // The stored number is the position of the label: 0 for the skateboard, 1 for the bicycle, 2 for
  // the ice-cream cart. The outro tests the same numbers, so the labels cannot be reordered on
  // their own.
  setQuestProperty("vehicle", vehicle);

  // Crash calls the chosen ride the most dangerous one whatever it is, and the others speak of it
  // without naming it. The rest of the intro therefore needs no branch.
  co_await dlgA(co, CR, "WHOA. That's the most dangerous one! I only brought it so the others would look safe!", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "Then we'll switch! {YOU} meant one of the others! Either of the others!", ANIMATION_SURPRISED);
  co_await dlg(co, CR, "Can't, buddy. It already heard us pick it.");
  co_await dlgA(co, Q1, "At least give me a countdown. A long one. Start somewhere in the thousands.", ANIMATION_SAD);
  co_await dlg(co, CR, "Sure! Hop on and get comfy. Four thousand...");
  co_await dlgA(co, CR, "...ONE! WOOOOO!", ANIMATION_CHEER);
}

// The outro opens with a version of the descent that matches the ride picked in the intro. After
// that, the landing, Crash's consent and the meeting with Bianca are the same for everyone.
Task outro_prim_0002_9(Context& co) {
  // The local variable of the intro is gone by now, so the choice is read back through the
  // property named "vehicle". Renaming it in one scene means renaming it in the other.
  const Value vehicle = getGameProperty("prim_0002_pitch_9", "vehicle");
  if (vehicle == 0) {
    co_await evt(co, "The skateboard plunges down the ramp with both of them aboard, one bare corner spraying splinters.", "");
    co_await dlgA(co, Q1, "Something just passed us! Was that a ~wheel~?", ANIMATION_SURPRISED);
    co_await dlgA(co, CR, "Whoa, look at it go! Now we're even on both sides!", ANIMATION_SURPRISED);
    co_await dlgA(co, CR, "Oh, wow, no, they're both in the back! Lean, buddy! Any direction!", ANIMATION_SURPRISED);
  } else if (vehicle == 1) {
    co_await evt(co, "The bicycle plummets with {QUEST_CHAR_1_NAME} on the handlebars, ringing the bell for help.", "");
    co_await dlgA(co, Q1, "Why are you ~pedaling~?", ANIMATION_SURPRISED);
    co_await dlgA(co, CR, "I'm not! The pedals are doing it and my feet are in the way!", ANIMATION_SURPRISED);
  } else {
    // The ice-cream cart is stored as 2 but is handled by the else, so any value other than 0 or 1
    // also shows this version and the scene always has a descent to tell.
    co_await evt(co, "The ice-cream cart thunders down with both of them inside, its little tune getting faster and faster.", "");
    co_await dlgA(co, Q1, "I don't want to die to this song!", ANIMATION_SURPRISED);
    co_await dlgA(co, CR, "Whoa, I'm sitting on fudge bars! Eat fast, buddy!", ANIMATION_SURPRISED);
  }

  // The three versions meet in mid-air. From here on the text speaks only of "they" and never of
  // the vehicle, and it should stay that way unless it gets a test of its own.
  co_await evt(co, "They shoot off the ramp and into the sunset, hand in hand, screaming in harmony.", "");
  co_await dlgA(co, Q1, "I CAN SEE MY DOOOORM!", ANIMATION_SURPRISED);
  // The foil blankets handed out here are what the crew is "wrapped in" a few lines later, and
  // they are the matching jackets of Ethan's closing joke. Dropping them would leave both lines
  // without a cause.
  co_await evt(co, "The splash soaks a distant picnic. Two heads bob up. A ranger hands out foil blankets all around.", "");
  co_await dlgA(co, CR, "That was AWESOME! You screamed the whole way and you never let go! That's all brave is!", ANIMATION_CHEER);
  co_await dlgA(co, CR, "If the mermaid's got friends like this, I'm in. I'll fall off anything she wants!", ANIMATION_HAPPY);
  co_await dlgA(co, E, "{QUEST_CHAR_1_NAME}, we did it! Bring it in. I felt every second of that.", ANIMATION_HAPPY);
  co_await dlgA(co, Q1, "Don't you 'we' me! You took the stairs! There's a minnow in my fourth sweater!", ANIMATION_ANGRY);
  co_await dlg(co, E, "I also took a picture for your bio. Look at that. You're higher than the sun.");
  co_await dlgA(co, Q1, "I don't care if I... oh. Oh, I look incredible.", ANIMATION_SURPRISED);
  co_await dlgA(co, Q1, "Fine. You get one hug, and it's going to be extremely wet.", ANIMATION_HAPPY);
  co_await evt(co, "You add Crash to the napkin's last dry corner. Your crew stands in a row, wrapped in silver.", "");
  co_await dlgA(co, E, "That's everybody. We're ready for Lisa. And look, {YOU}. Matching jackets.", ANIMATION_CHEER);

  // This writes the fixed text "2" without reading the earlier value. Playing the scene twice
  // therefore gives 2 again and not 3. Like the recruitment flag, it is set before the completion
  // call.
  setGameProperty("FAME_TRACKER", "NUM_FAME", "2");
  co_await showQuestComplete(co);

  // The part after completion skips to the morning of the pitch, the day that Ethan's phone call
  // won in outro_prim_0002_4. It ends with the question of who gets the video still open, and no
  // property records the encounter.
  co_await evt(co, "The next morning, you cross the marble lobby of Lisa's agency, script in hand.", "");
  co_await dlgA(co, U, "We're early, we're dry and we have a pitch. I can't think of one thing that could--", ANIMATION_HAPPY);
  co_await evt(co, "The elevator chimes. Out steps Bianca, with Shae, Lance and Jenni in formation behind her.", "");
  co_await dlgA(co, B, "Ugh! Who let ~you~ in? Deliveries go around the back.", ANIMATION_ANGRY);
  // These three speakers are passed as string literals, while the others are named constants. A
  // misspelled constant would not compile, but a typo in one of these strings would, so they need
  // checking by eye.
  co_await dlgA(co, "JENNI", "Is that your crew list? On a ~napkin~? Hold it up, I'm zooming. #Disposable", ANIMATION_HAPPY);
  co_await dlg(co, "SHAE", "A boat hermit and a man who loses fights with lakes. At least it's absorbent.");
  co_await dlgA(co, "LANCE", "Yeah! That lake video was so bad, I watched it all night!", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Sweet of you to get dressed, but we just pitched Lisa's video. Daddy got us the earlier slot.", ANIMATION_HAPPY);
  co_await dlgA(co, "JENNI", "And she loved it. It's ours. I've already posted that we're humbled. #Booked #SoHumble", ANIMATION_CHEER);
  co_await dlgA(co, "LANCE", "Lisa was so won over, she put her head down on the table!", ANIMATION_HAPPY);
  co_await dlg(co, "SHAE", "So much for that project. If you're expelled by the weekend, I win the pool.");
  co_await dlgA(co, U, "Somebody on this napkin flew sixty feet for this job. You called your father.", ANIMATION_ANGRY);
  // Ethan's remark keeps Bianca's claim in doubt: she says the video is hers but shows no
  // signature. The closing message asks the same question, so neither line should confirm or deny
  // it.
  co_await dlgA(co, E, "Leave it, {YOU}! Eyes on the pitch. If she had a signature, she'd be waving it.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Then hold that elevator.");
  co_await evt(co, "Has Bianca really stolen your video? Head upstairs and make your pitch in the next quest!", "");
}

}  // namespace

// This is the one function outside the unnamed namespace, so it is the only way into the scenes
// from other source files.
void load() {
  // The scenes have internal linkage, so one that is missing from this list cannot be reached from
  // elsewhere. Steps 1 to 4, 6 and 8 have just an outro, while steps 5 and 9 and each variant of
  // step 7 have an intro as well, which makes sixteen entries. The helper chooseDesigner is also a
  // Task, but it is left out because outro_prim_0002_6 awaits it directly.
  registerScenes({
      QAN_SCENE(outro_prim_0002_1),
      QAN_SCENE(outro_prim_0002_2),
      QAN_SCENE(outro_prim_0002_3),
      QAN_SCENE(outro_prim_0002_4),
      QAN_SCENE(intro_prim_0002_5),
      QAN_SCENE(outro_prim_0002_5),
      QAN_SCENE(outro_prim_0002_6),
      QAN_SCENE(intro_prim_0002_FASHION),
      QAN_SCENE(outro_prim_0002_FASHION),
      QAN_SCENE(intro_prim_0002_DIRECTOR),
      QAN_SCENE(outro_prim_0002_DIRECTOR),
      QAN_SCENE(intro_prim_0002_ACTOR),
      QAN_SCENE(outro_prim_0002_ACTOR),
      QAN_SCENE(outro_prim_0002_8),
      QAN_SCENE(intro_prim_0002_9),
      QAN_SCENE(outro_prim_0002_9),
  });
  // The name passed here is the one that the dialogue uses in braces wherever the player is
  // addressed.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0002_pitch
