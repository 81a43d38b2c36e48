// A day in costume at Fablemere with a partner who narrates their own life, and who stops a parade for one lost child.

#include "scenes/common.h"

namespace scenes::sec_fairytale {
namespace {

using namespace qan;

// The costumes, as fairyTaleCharacter stores them.
constexpr int HEROINE = 1;
// These numbers are stored as a quest property and compared again in later scenes, so renumbering
// them would make a value stored earlier stand for another costume. They start at 1 while the menu
// that picks them counts from 0, so the menu index is never stored as it comes: index 1, Burl, is
// saved as 2.
constexpr int WOODCUTTER = 2;
// Later scenes mostly test for the first two costumes and let the squirrel fall into the final
// else. A fourth costume would therefore speak Filbert's lines until it had a branch of its own in
// each of those chains. The reply check in inter_entertain is the exception, as it compares with
// SQUIRREL by name.
constexpr int SQUIRREL = 3;

// Plays straight through without a menu or a stored value. As in the other scenes, every line is
// awaited in turn, so the order of statements is the order on stage. The coroutine keeps a
// reference to the context and not a copy, so the Context must outlive the Task while it is
// suspended.
Task outro_sec_fairytale_1(Context& co) {
  co_await evt(co, "A neat line of breadcrumbs runs across a parking lot, from the class bus to the heels of {CONNECTED_CHARACTER_NAME}.", "");
  co_await dlg(co, U, "Your sandwich is leaking.");
  co_await dlgA(co, PARTNER, "That's so we can find our way home. 'And thank you for being my partner,' added our hero, warmly.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Did you just narrate yourself?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "'Only a little,' our hero lied. Oh, look up! Look at the turrets!", ANIMATION_HAPPY);
  co_await evt(co, "The class files through the gates of Fablemere. Even the trash cans have drawbridges.", "");
  co_await dlgA(co, PARTNER, "My favorite place in all the world. Breathe in! They pipe that gingerbread smell up through the drains.", ANIMATION_LOVE);
  co_await dlgA(co, "THOMAS", "Keep up. A man dressed as a toadstool has wished me a magical day, and someone is going to pay for it.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Professor, why are we having class in a theme park?");
  // The pencil behind the ear is how the players recognize the old man who steps down from the
  // swan in outro_sec_fairytale_7, before he is named. Keep the two descriptions alike.
  co_await dlg(co, "THOMAS", "Because of this bronze gentleman with the pencil behind his ear. Gather at the statue. Do not climb it.");

  // Completion is shown in the middle of the scene and not at its end: the arrival comes before
  // it, and the lecture and the assignment play after it. The other outro scenes are split in the
  // same way, so lines added at the bottom of one run after the quest has been shown as complete.
  co_await showQuestComplete(co);

  co_await dlg(co, "THOMAS", "Osgood Penhallow began as an illustrator so poor that he drew on his eviction notices.");
  co_await dlg(co, "THOMAS", "The drawings became films, and the films became a fortune. A sane man would have bought an island.");
  // The promise in the deed is the lever in outro_sec_fairytale_7, where Hunt is reminded of it
  // and agrees to play the villain. Without this line that reminder would refer to nothing.
  co_await dlg(co, "THOMAS", "He built this, so that every child who came through that gate should be happy. ~Every~ child. It is in the deed.");
  co_await dlgA(co, PARTNER, "I've seen all his pictures! ~The Tin Swan~! ~Madder of the Midnight Wood~! I cry from the logo onward!", ANIMATION_LOVE);
  co_await dlgA(co, U, "I liked ~Beanstalk 2: Spring Break~.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "That is not one of his. They gave the giant a ~jet ski~. A terrible silence fell upon the land.", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "If only it would. Your assignment is to dress as characters from a fairy tale.");
  co_await dlg(co, "THOMAS", "You will then roam these grounds until closing, entertaining the guests.");
  co_await dlgA(co, PARTNER, "For ~credit~? Usually they ask me to stop!", ANIMATION_CHEER);
  // Pays off in the office at the end of outro_sec_fairytale_7, where the children's verdict comes
  // back in crayon. The speaker key is THOMAS throughout, while the spoken text calls him
  // Professor or Hunt.
  co_await dlg(co, "THOMAS", "I shall not be grading you. I have found critics less forgiving.");
  co_await evt(co, "He points. A small girl watches a juggler for three seconds, says 'No,' and moves on.", "");
  co_await dlgA(co, "THOMAS", "The children. They cannot be flattered, and they have missed their naps.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "The dressing room is inside that pumpkin. I have won a Laurelle, and I have just said that.");
}

// Introduces the three costumes in the order the menu in outro_sec_fairytale_2 offers them:
// Madder, Burl, Filbert. It also plants the traits that the player later has to recall to answer
// in character: the crossbow, the ax lent to anyone and the yelling about nuts. Nothing is chosen
// or stored yet.
Task intro_sec_fairytale_2(Context& co) {
  co_await evt(co, "The pumpkin is roomier than it looks. {CONNECTED_CHARACTER_NAME} dives into the racks and surfaces with three hangers.", "");
  co_await dlgA(co, PARTNER, "Everyone from ~Madder of the Midnight Wood~! First, Princess Madder. Red hood, basket, crossbow.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I don't remember a crossbow on the way to Grandma's.");
  co_await dlgA(co, PARTNER, "It's a much shorter story now. Next, Burl the woodcutter, who lends his ax to anyone and is ruinously handsome.", ANIMATION_LOVE);
  co_await dlgA(co, U, "The shirt comes with its own shoulders.", ANIMATION_SURPRISED);
  co_await evt(co, "The third hanger bends under five feet of tail.", "");
  // The Vinegar Witch is needed three more times: as the threat in the routine, as the excuse when
  // the player answers out of character, and as the explanation for Hunt's temper in the last
  // scene.
  co_await dlgA(co, PARTNER, "And Filbert, the faithful squirrel! Together they defeat the Vinegar Witch, who makes people sour.", ANIMATION_CHEER);
  co_await dlg(co, U, "What does the squirrel contribute?");
  co_await dlg(co, PARTNER, "Panic, chiefly. He yells about nuts.");
  co_await dlgA(co, PARTNER, "And so three paths lay before the traveler, all of them itchy. Which will you be?", ANIMATION_HAPPY);
}

// Asks for the costume, stores it for the later quests, then lets the partner explain how Marzipan
// is related to that character. The rest of the scene is the same for every costume, so its lines,
// such as the one about fifty buttons, have to suit a gown, a shirt and a squirrel suit alike.
Task outro_sec_fairytale_2(Context& co) {
  co_await evt(co, "You hold each costume up to the mirror. The mirror, being from Fablemere, tells you that you're the fairest.", "");
  co_await dlg(co, U, "You said that to the coat rack. I'll decide this myself.");

  // The result is the zero-based position of the chosen label in the string split at the bars.
  // Moving a label means moving its branch below as well, and also the three replies in the menu
  // of inter_entertain, which keep the same order.
  const int hanger = co_await showTextMenu(co, "Who will you play?", "Princess Madder|Burl the woodcutter|Filbert the squirrel");
  if (hanger == 0) {
    // Stored under this quest, sec_fairytale_2, which is the name later scenes pass to
    // getGameProperty to read it back. Each branch writes its own constant, so picking the first
    // label gives hanger 0 and stores 1, and picking the third gives hanger 2 and stores 3.
    setQuestProperty("fairyTaleCharacter", HEROINE);
    co_await dlgA(co, U, "The princess. If I'm being graded by kindergartners, I want the crossbow.", ANIMATION_HAPPY);
  } else if (hanger == 1) {
    setQuestProperty("fairyTaleCharacter", WOODCUTTER);
    co_await dlgA(co, U, "The woodcutter. I've always wanted to turn sideways for a door.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Oh, these shoulders are wonderful. I feel like helping somebody move.", ANIMATION_HAPPY);
  } else {
    setQuestProperty("fairyTaleCharacter", SQUIRREL);
    co_await dlgA(co, U, "The squirrel. Everybody goes home quoting the sidekick.", ANIMATION_HAPPY);
    // Only the wording differs here, so that the role model matches the speaker. The stored
    // costume is the same either way, and the costumes themselves are open to everyone whatever
    // this test says.
    if (isMale(U)) {
      co_await dlgA(co, U, "Duke Ferraday played a hamster once, and he bought a vineyard with it. I could be that guy.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, U, "Imogen Sayle got her start as a comedy penguin. Now she has a yacht. I could be that woman.", ANIMATION_HAPPY);
    }
  }

  // Six versions come from two prince or princess forms and three costumes. The tie depends on the
  // partner's form and the costume's character, not on who wears the costume: a prince is Madder's
  // sweetheart and Burl's brother, a princess is Madder's sister and Burl's sweetheart, and
  // Filbert is the best friend of both. The local hanger is still at hand, so the property need
  // not be read back.
  if (isMale("_FAIRY_TALE_")) {
    co_await dlgA(co, PARTNER, "And I shall be Prince Marzipan, heir to the candy house! I happen to have it on under my clothes.", ANIMATION_HAPPY);
    if (hanger == 0) {
      co_await dlgA(co, PARTNER, "He's Madder's sweetheart, you know. She shoots his hat off, and he never looks at anyone else.", ANIMATION_HAPPY);
    } else if (hanger == 1) {
      co_await dlgA(co, PARTNER, "That makes us brothers! One got the throne and one got the jaw.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, PARTNER, "Filbert's his best friend! Which is brave, for a prince who's mostly almond.", ANIMATION_HAPPY);
    }
  } else {
    co_await dlgA(co, PARTNER, "And I shall be Princess Marzipan, heiress to the candy house! I keep the gown in my bag, for emergencies.", ANIMATION_HAPPY);
    if (hanger == 0) {
      co_await dlgA(co, PARTNER, "That makes us sisters! We have a whole duet about who borrowed whose horse.", ANIMATION_HAPPY);
    } else if (hanger == 1) {
      co_await dlgA(co, PARTNER, "She's Burl's sweetheart, you know. He chops down her gingerbread porch, and they have it with coffee.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, PARTNER, "Filbert's her best friend! She forgave him for burying her crown, wherever it is.", ANIMATION_HAPPY);
    }
  }

  co_await showQuestComplete(co);

  co_await evt(co, "Someone raps on the pumpkin, and doesn't wait to be asked in.", "");
  co_await dlgA(co, "THOMAS", "There is a tale in which a woman sleeps for a century. She was ready before you were.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "It's been four minutes! This thing has fifty buttons, and some of them are decoys!", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Step into the light, then, and let us see what I waited for.", ANIMATION_ANGRY);

  // The insult is chosen by isMale(U) alone and never looks at the costume. That is why neither
  // version mentions a hood, an ax or a tail: each must work for all three outfits.
  if (isMale(U)) {
    co_await dlgA(co, "THOMAS", "Ah. The rare young man who was kissed, and turned ~into~ the frog.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "THOMAS", "Young lady, if a fairy godmother did that to you, I hope you kept her card. You have a case.", ANIMATION_ANGRY);
  }

  co_await dlgA(co, PARTNER, "And the ogre stumped away. Don't mind him, {YOU}. Being insulted early is an excellent sign.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Of what?", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "That you're the main character! Nobody bothers being cruel to the villagers.", ANIMATION_CHEER);
  co_await dlg(co, PARTNER, "Now, to the castle! It's just beyond these bushes, if you don't mind a few bushes.");
}

// Gets the pair to the castle and gathers the crowd that inter_entertain performs for. It ends on
// the call for the routine, and inter_entertain opens with the partner leaping among the children,
// so the two scenes read as one continuous action.
Task outro_sec_fairytale_3(Context& co) {
  co_await evt(co, "You burst out of the last bush, spitting leaves. Two hundred children are packed along the castle moat.", "");
  // These times are a timetable that other lines rely on. The dragon rises at 1:05 a few lines
  // below, the herald yowls at 4:45 in outro_sec_fairytale_4, and the lost boy is said to have
  // been missing since the swans. Change one and the others have to be checked.
  co_await dlgA(co, PARTNER, "Just in time! Troll at 10:40, swans at 12:15, dragon at 1:05. I know it the way other people know birthdays.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "At 1:05 exactly, a dragon rises from the moat, roars, and toasts one marshmallow held out by a knight.", "");
  co_await evt(co, "It sinks again. The children sigh and start towing their parents toward the gift shop.", "");
  co_await dlgA(co, PARTNER, "They're scattering! Once they smell the plush toys, there's no calling them back.", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "'Quick, our routine!' cried our hero, who had been meaning to mention that there was one.", ANIMATION_CHEER);
}

// The performance itself, and the one scene here that can be answered wrongly. It reads the
// costume back, lets the partner name it and give a fitting cue, then checks the reply against it.
// Both outcomes are recorded and both end in applause, so a wrong answer costs the coins and not
// the progress.
Task inter_entertain(Context& co) {
  // The narration needs his or her as well as the title, so both the stage direction and the
  // greeting are written out twice. The rhyme and the closing shout must stay the same in the two
  // forms, since outro_sec_fairytale_7 has the whole crowd join in with them.
  if (isMale("_FAIRY_TALE_")) {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} vaults a stroller, lands among the children and flourishes his peppermint scepter.", "");
    co_await dlgA(co, PARTNER, "Hail, small citizens! I am Prince Marzipan! By butter and by buttercup, I bid the heavens... ~sweeten up~!", ANIMATION_CHEER);
  } else {
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} hikes up her gown, hurdles a stroller and raises her peppermint scepter over the children.", "");
    co_await dlgA(co, PARTNER, "Hail, small citizens! I am Princess Marzipan! By butter and by buttercup, I bid the heavens... ~sweeten up~!", ANIMATION_CHEER);
  }

  co_await evt(co, "The scepter goes ~foomp~. Toffee rains on the plaza, and the crowd applauds with its mouth open.", "");
  co_await dlgA(co, U, "Did that come with the costume?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "I made it out of a bicycle pump. Now, we're doing the scene where Marzipan recruits the heroes.");
  co_await dlg(co, U, "I don't know the words!");
  co_await dlgA(co, PARTNER, "You don't need them. When I point at you, say whatever your character would.", ANIMATION_HAPPY);

  // The choice was made in another quest, so it is fetched by that quest's name and not as a
  // property of the current one. It is read once and kept in a local, because the reminder, the
  // cue and the reply check below all depend on the same value.
  const Value costume = getGameProperty("sec_fairytale_2", "fairyTaleCharacter");
  // Reminds the player of the costume just before it matters, since the choice was made a quest
  // ago. The final else takes the squirrel and any value that is neither 1 nor 2.
  if (costume == HEROINE) {
    co_await dlgA(co, PARTNER, "Why are you checking your label? You're Princess Madder! You fear nothing and you're armed!", ANIMATION_SURPRISED);
  } else if (costume == WOODCUTTER) {
    co_await dlgA(co, PARTNER, "What do you mean, 'which character'? You're Burl the woodcutter! You live to be useful!", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, PARTNER, "Don't look so blank! You're Filbert the squirrel! You have one emotion, and it's alarm!", ANIMATION_SURPRISED);
  }

  co_await evt(co, "Three cartwheels later, {CONNECTED_CHARACTER_NAME} pops up in the middle of a birthday party.", "");
  co_await dlgA(co, PARTNER, "The Vinegar Witch has pickled the king! Someone must brave the Midnight Wood and open the jar. I shall go!", ANIMATION_ANGRY);

  // The cue is also the hint for the menu that follows. Being told to stay home invites the
  // crossbow line, thick thorns invite the ax, and a job for somebody small invites the nuts. A
  // rewritten cue still has to point to its own reply and to neither of the others.
  if (costume == HEROINE) {
    co_await dlg(co, PARTNER, "But it's no place for a princess. Madder, hadn't you better stay home?");
  } else if (costume == WOODCUTTER) {
    co_await dlg(co, PARTNER, "But the thorns are thick, and I've only a candy cane. Burl, what say you?");
  } else {
    co_await dlg(co, PARTNER, "But somebody small must go in first, past the owls. Filbert, how about it?");
  }

  // All three replies are offered whatever the costume, always in this order, which is what makes
  // a wrong choice possible. The labels carry no costume name, so the player has to match the
  // voice to the character.
  const int reply = co_await showTextMenu(co, "The scepter points at you.", "Try and stop me. I'm the one with the crossbow.|My ax is yours, friend. So are both shoulders.|Oh, nuts! Nuts, nuts, NUTS!");
  // Starts true and is cleared only when no pair matches. Reply and costume are numbered
  // differently, so they are compared as pairs and not with each other: reply 1 with costume 2 is
  // Burl speaking as Burl and passes, while reply 1 with costume 1 is Madder offering an ax and
  // falls to the else. Of the nine pairings of a reply with a known costume, three pass.
  bool inCharacter = true;
  if (reply == 0 && costume == HEROINE) {
    co_await dlgA(co, U, "Stay home? A wolf told me that once. He's my bath mat.", ANIMATION_HAPPY);
    co_await evt(co, "You fire without looking. The suction cup sticks to a lamppost, and every small red hood in the crowd screams.", "");
  } else if (reply == 1 && costume == WOODCUTTER) {
    co_await evt(co, "You shoulder your foam ax and give the crowd your profile. Several parents lower their phones to look properly.", "");
    co_await dlgA(co, U, "Show me this wood, and I'll show you a very nice set of chairs!", ANIMATION_HAPPY);
  } else if (reply == 2 && costume == SQUIRREL) {
    co_await dlgA(co, U, "Owls? Oh, pecans! Oh, sweet salted cashews! I'm bite-size!", ANIMATION_HAPPY);
    co_await evt(co, "You run in a circle, meet your own tail and faint. A boy laughs himself out of his stroller.", "");
  } else {
    inCharacter = false;
  }

  // Tested separately so that the three successful replies can each play their own lines above and
  // then share one ending below. A new success branch only has to leave the flag alone to reach
  // that ending.
  if (!inCharacter) {
    // 1 records a reply out of character, and the other branch writes 0. Because both outcomes
    // write the property, the latest performance replaces whatever value was there before.
    setQuestProperty("fairyTaleFail1", 1);
    co_await evt(co, "'That's not how it goes,' says a boy with a juice box. The grumbling spreads, and the back row starts to leave.", "");
    co_await dlgA(co, U, "I'm losing them. I'm being walked out on by people who can't tie their shoes.", ANIMATION_SAD);
    // The partner turns the mistake into part of the plot, which lets this branch finish with the
    // crowd won over, just like the other. The next scene opens with the crowd moving on, still
    // chewing, and needs no check of how the show went.
    co_await dlgA(co, PARTNER, "Wait! The boy is right! My dear companion would never say it like that!", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "The Vinegar Witch has pickled this poor creature's brain! Stand back! ~Sweeten up~!", ANIMATION_ANGRY);
    co_await dlg(co, PARTNER, "'And the victim fell down,' our hero hinted.");
    co_await evt(co, "A toffee bounces off your forehead. You drop flat, and {CONNECTED_CHARACTER_NAME} bows over you to wild applause.", "");
    co_await dlg(co, U, "Speaking from the pavement, that was brilliant. Did you just make it up?");
    co_await dlgA(co, PARTNER, "I borrowed it from ~Madder 2: The Second Helping~. It's how they explain everyone's new voices.", ANIMATION_HAPPY);
    co_await dlg(co, PARTNER, "Stay down a moment longer. They're enjoying you.");
  } else {
    setQuestProperty("fairyTaleFail1", 0);
    // The 20 coins are passed along with this line of dialog and not in a call of their own, so
    // removing or moving the line takes the reward with it. The branch for a wrong reply has no
    // such line and pays nothing.
    co_await dlgA(co, U, "People of Fablemere! We'll have your king out of that jar by bedtime, if we have to run it under hot water!", ANIMATION_CHEER, REWARD_COINS, 20);
    co_await evt(co, "The children cheer loud enough to bring the dragon up early. You join hands and bow.", "");
    co_await dlgA(co, PARTNER, "And our hero was speechless! Well, nearly. {YOU}, that was better than the film!", ANIMATION_LOVE);
  }

  // Stands after both branches on purpose: the requirement is to have performed, not to have
  // performed well. Moved into the success branch, it would leave a player who picked a wrong
  // reply with the requirement unmet. No showQuestComplete is called in this scene; that comes in
  // the outro that follows.
  markQuestScriptRequirementFinished();
}

// Two parts joined by the completion notice. First comes the talk at the well, where the partner's
// past explains the narrating and the knowledge of the park. Then comes an afternoon of shows
// ending in a second test, the advice to a child, which is recorded in the same way as the first.
// Both answers to that test lead on to the parade.
Task outro_sec_fairytale_4(Context& co) {
  co_await evt(co, "The crowd moves on, chewing. You share the rim of a wishing well while {CONNECTED_CHARACTER_NAME} reloads the scepter.", "");
  co_await dlg(co, U, "You know every line and every showtime. A guard just asked ~you~ for directions. How?");
  co_await dlgA(co, PARTNER, "'Oh, one picks things up,' said our hero, evasively.", ANIMATION_HAPPY);
  co_await dlg(co, U, "It doesn't work if you say 'evasively.'");
  co_await dlg(co, PARTNER, "No, it never has. Do you like them, {YOU}? Fairy tales?");

  // The answer changes only the player's next lines; nothing is stored and no reward hangs on it.
  // All three branches end by treating the stories as outgrown or untrue, because the partner's
  // reply after them, that they were a bit more than that, has to answer any of the three.
  const int attitude = co_await showTextMenu(co, "Do you like fairy tales?", "They're for kids.|The real ones are horrifying.|They're wonderful.");
  if (attitude == 0) {
    co_await dlg(co, U, "I did once. Then you grow out of them, like a car seat.");
  } else if (attitude == 1) {
    co_await dlgA(co, U, "Have you read the old versions? Nobody gets to the wedding with all their toes.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "It's a comfort that they're only stories.");
  } else {
    co_await dlgA(co, U, "I love them. You're polite to one fish, and you're set for life.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "None of it ever happens to anybody, of course. But it's a nice place to visit.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, PARTNER, "They were a bit more than that to me.", ANIMATION_SAD);

  // The orphan in the tale takes the same form as the partner, because the next lines reveal that
  // the partner is talking about themselves. Testing the player here instead would break that
  // link.
  if (isMale("_FAIRY_TALE_")) {
    co_await dlg(co, PARTNER, "There's always an orphan boy sweeping a floor. And he turns out to be a prince, or a mighty magician.");
  } else {
    co_await dlg(co, PARTNER, "There's always an orphan girl scrubbing a pot. And she turns out to be a princess, or a mighty enchantress.");
  }

  co_await dlgA(co, PARTNER, "I never knew my parents. I had five different bedrooms, and one library book I never gave back.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "There wasn't anyone to read it to me, so I did the voice myself. I suppose I never stopped.", ANIMATION_SAD);
  co_await dlgA(co, U, "I'm sorry. I didn't know.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "But in the book, having nobody only meant it was page one. You can't imagine how that helped.");
  // The yearly bus explains two later moments: why the partner knows every showtime, and why they
  // are so angry in the discouraging branch below, where they say that some children have only one
  // day here.
  co_await dlg(co, PARTNER, "And once a year a charity bus brought us here. I'd take the schedule back and follow along from my bed.");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} drops a toffee down the well and listens for the splash.", "");
  co_await dlgA(co, PARTNER, "Then one day a letter came, with a crest on it. Velmora U. It said I'd been ~chosen~.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "It also said to bring shower sandals. But I know a happy ending when I open one.");
  co_await dlgA(co, PARTNER, "So they do come true. I'm the evidence. Come on, there are children going unenchanted.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "All afternoon you pose for photos, knight toddlers and rescue the same king every quarter of an hour.", "");

  // Fetched again because the local in inter_entertain belonged to that coroutine and ended with
  // it. The value decides which costume the child admires and, further down, which discouraging
  // speech is available.
  const Value costume = getGameProperty("sec_fairytale_2", "fairyTaleCharacter");
  if (costume == HEROINE) {
    co_await dlgA(co, PARTNER, "Madder, did you hear? This young person wants to grow up to be a princess, just like you!", ANIMATION_SURPRISED);
  } else if (costume == WOODCUTTER) {
    co_await dlgA(co, PARTNER, "Burl, you have an apprentice! This young person is going to be a woodcutter, and has started on a bench!", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, PARTNER, "Filbert, what an honor! This young person has considered every career and settled on squirrel!", ANIMATION_SURPRISED);
  }

  co_await evt(co, "You turn. The young person is about four, extremely sticky, and too in awe of you to blink.", "");

  // Unlike the reply menu in inter_entertain, this one has the same right answer for every
  // costume: index 0 is the kind one. The costume matters again only when the player picks index
  // 1, where the reasons for saying no have to fit the role.
  const int advice = co_await showTextMenu(co, "What do you tell the child?", "Wish hard, and you will be!|Sorry, kid. Never going to happen.");
  if (advice == 0) {
    // Follows the pattern of fairyTaleFail1: 0 for the good outcome with 20 coins on the next
    // line, 1 for the bad one with none. A player who gets both tests right therefore earns 40
    // coins over the two scenes, and one who fails both still sees the whole story.
    setQuestProperty("fairyTaleFail2", 0);
    co_await dlgA(co, U, "Then wish for it every night, as hard as you can. I'm going to need someone good to take over.", ANIMATION_HAPPY, REWARD_COINS, 20);
    co_await evt(co, "The child hugs your leg and, thanks to the toffee, stays hugged. The whole crowd applauds.", "");
    co_await dlgA(co, PARTNER, "Someone in a costume said that to me once. It lasts for years, {YOU}. Well done.", ANIMATION_LOVE);
  } else {
    // Only the speech differs by costume. The stored 1, the booing and the scolding come after
    // this chain, so they apply to all three and need not be repeated in each branch.
    if (costume == HEROINE) {
      co_await dlgA(co, U, "There aren't really princesses, kid. Not like this.", ANIMATION_HAPPY);
      co_await dlgA(co, U, "The job these days is waving at a new hospital, and you only get it through family.", ANIMATION_HAPPY);
    } else if (costume == WOODCUTTER) {
      co_await dlg(co, U, "I'd have a backup plan. By the time you're grown, there won't be any trees left.");
      co_await dlg(co, U, "We've been very good at our jobs.");
    } else {
      co_await dlg(co, U, "Think it through. A squirrel this big? No branch would take the weight.");
      co_await dlg(co, U, "You'd live on the ground, frightening dogs.");
    }

    setQuestProperty("fairyTaleFail2", 1);
    co_await evt(co, "The child's lip wobbles. The crowd boos, and a corn dog strikes you in the ear.", "");
    co_await dlgA(co, PARTNER, "And that's our show! My friend has a curse and needs to lie down!", ANIMATION_SURPRISED);
    co_await evt(co, "You're hauled behind a giant beanstalk by the collar.", "");
    co_await dlg(co, U, "I was only being realistic.");
    co_await dlgA(co, PARTNER, "They get 'realistic' all year long! Some of them only have ~one~ day here, and you spoiled it!", ANIMATION_ANGRY);
  }

  // Both answers meet again here. One has just ended in praise and the other in a quarrel behind a
  // beanstalk, so the yowl interrupts either of them and the lines after it avoid referring to the
  // advice.
  co_await evt(co, "A dreadful trumpeting yowl rolls across the park.", "");
  co_await dlgA(co, U, "Did somebody back over the dragon?", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "That's the 4:45 Royal Herald! He's a cat. It means the parade's about to start, and our class has a float!", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "Then our hero caught sight of us both in a shop window, and turned pale.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "We need touch-ups. We look like the part before the godmother comes.");
}

// A short bridge from the afternoon's shows to the parade. The worn costumes come from the
// cartwheels and the toffee seen earlier. The clock still adds up: the herald sounded at 4:45, the
// parade is at five, and eight minutes for two faces fits in the quarter of an hour between.
Task intro_sec_fairytale_5(Context& co) {
  co_await evt(co, "You hurry to the parade yard, past a unicorn on its phone. Two friends are waiting with brushes and pins.", "");

  // Only the opening joke about the makeup depends on this test. The remarks after it are
  // addressed to the pair together and are shared.
  if (isMale(U)) {
    co_await dlgA(co, Q2, "Sir, your eyeliner has reached your chin. You've gone and grown a goatee out of it.", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, Q2, "Girl, your mascara! It's run so far it'll need a ride back!", ANIMATION_SURPRISED);
  }

  co_await dlgA(co, Q3, "And you've burst every seam, both of you. What's holding this sleeve on? Is that toffee?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "There were cartwheels. Around the tenth show we added a backflip.");
  co_await dlgA(co, PARTNER, "Kind strangers, can you work a transformation by five o'clock?", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "I can do two faces in eight minutes, if neither of them talks.");
  co_await dlg(co, Q3, "And I'll sew you in as you stand. Take any breath you'll be needing now.");
}

// Hunt's order to stay on the cake comes first because the rest of the scene is about breaking it.
// The player uses it as the excuse for not helping, the partner ignores it, and Hunt quotes it
// back in outro_sec_fairytale_7.
Task outro_sec_fairytale_5(Context& co) {
  co_await evt(co, "Freshly painted and stitched, you scramble aboard a float shaped like a three-story cake.", "");
  co_await dlgA(co, "THOMAS", "Attend. Osgood Penhallow himself is riding in this parade. He is ninety-one, and he misses nothing.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "~The~ Osgood Penhallow? From the statue? He ~moves~?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "His films are the reason I make films. You will therefore stay in character, and you will stay on the cake.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "If you catch fire, do so as your character would.", ANIMATION_ANGRY);
  co_await evt(co, "The band strikes up. With a lurch, the cake rolls out at the head of the parade.", "");

  co_await showQuestComplete(co);

  co_await dlgA(co, PARTNER, "And the people cheered, and our hero waved, and never in all the land had anyone been so--", ANIMATION_CHEER);
  co_await evt(co, "The waving stops. Behind the crowd, a small boy in a paper crown is sobbing beside a popcorn cart.", "");
  co_await dlgA(co, PARTNER, "{YOU}, he's on his own. He keeps looking at all the grown-ups, and none of them is his.", ANIMATION_SAD);

  // The menu colors the mood but cannot change events: nothing is stored, and every branch leads
  // to the partner pulling the brake. The first two answers give a reason to stay on the float;
  // the third is cruel, so the partner speaks first and the player takes it back before the scene
  // goes on.
  const int reaction = co_await showTextMenu(co, "The float rolls on.", "Oh, the poor kid.|Security will find him.|That's one less kid in line for the rides.");
  if (reaction == 0) {
    co_await dlgA(co, U, "He's so little. I hope somebody notices him soon.", ANIMATION_SAD);
    co_await dlgA(co, U, "I'd go myself, but you heard Hunt. Nobody leaves the cake.", ANIMATION_SAD);
  } else if (reaction == 1) {
    co_await dlgA(co, U, "They must have people for this. There's nothing we can do from up here.", ANIMATION_SAD);
    co_await dlgA(co, U, "If we put one foot off this float, Hunt will have it mounted.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, PARTNER, "Take that back! Nobody in that costume would ever say such a thing!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "You're right, that was rotten. Hey, where are you going?", ANIMATION_SAD);
  }

  co_await evt(co, "{CONNECTED_CHARACTER_NAME} seizes a large red cherry marked EMERGENCY BRAKE, and pulls.", "");
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}, no!", ANIMATION_SURPRISED);

  // The player has just blurted out the partner's real name and corrects it to the title, since
  // Hunt demanded that they stay in character. The title must match the form the partner
  // introduced in outro_sec_fairytale_2.
  if (isMale("_FAIRY_TALE_")) {
    co_await dlgA(co, U, "I mean, Prince Marzipan! Sire! Prithee, what the heck!", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, U, "I mean, Princess Marzipan! Milady! Forsooth, there's traffic behind us!", ANIMATION_SURPRISED);
  }

  co_await evt(co, "The cake stops dead. The pirate ship hits the cake. The giant shoe hits the pirate ship.", "");
  co_await evt(co, "A man dressed as an egg teeters on his wall and goes over. All the king's men just watch.", "");
  co_await dlgA(co, U, "Okay. That could have been worse. At least it's over.", ANIMATION_SAD);
  // The count is used again: the cake, the pirate ship and the giant shoe make three, and
  // seventeen more make the twenty floats Hunt complains of in the next scene but one. Adding
  // another float to the pileup means changing one of the two numbers.
  co_await evt(co, "There are seventeen more floats. You hear each one arrive.", "");
}

// The quiet scene between the crash and its consequences, with no choices and no variants. The
// partner drops the storytelling voice here, and the player remarks on it, so a narrated aside
// added to these lines would contradict the dialog.
Task outro_sec_fairytale_6(Context& co) {
  co_await evt(co, "You climb down through the wreckage. {CONNECTED_CHARACTER_NAME} is kneeling in spilled popcorn, holding the boy's hands.", "");
  co_await dlg(co, PARTNER, "I know. It's the worst feeling there is. But somebody's looking for you, and I'm staying until they come.");
  co_await dlgA(co, U, "You've stopped narrating. You know just what he needs to hear, don't you?", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "I had a lot of time to think about it. He says his mom has a yellow hat.", ANIMATION_SAD);
  co_await dlg(co, U, "Then put him on my shoulders, where he can see. Make way! Royal business!");
  co_await evt(co, "Halfway across the square the boy shrieks. A yellow hat and a frantic dad come through the crowd like a plow.", "");

  co_await showQuestComplete(co);

  // Five hours is a rounded figure from the timetable in outro_sec_fairytale_3: the swans were at
  // 12:15 and the parade was due at five, which makes four hours and three quarters, plus the
  // crash and the search.
  co_await dlgA(co, PARTNER, "He'd been lost since the swans. Five hours, {YOU}. Look how tightly they're holding him.", ANIMATION_SAD);
  co_await dlgA(co, U, "You did that. Keep looking at it, and whatever you do, don't turn around.", ANIMATION_HAPPY);
  co_await evt(co, "Professor Hunt is striding out of the pileup with plaster frosting in his hair.", "");
  co_await dlgA(co, "THOMAS", "I have waited all my life to meet Osgood Penhallow. I have just been thrown into his lap.", ANIMATION_ANGRY);
}

// Settles what the earlier scenes set up, in two parts around the completion notice: the
// confrontation in the street, which the player turns into a last performance, and the office that
// night. It reads none of the stored results, so the ending is the same however the two tests went
// and must not mention them.
Task outro_sec_fairytale_7(Context& co) {
  co_await dlgA(co, "THOMAS", "Twenty floats, {CONNECTED_CHARACTER_NAME}. You had one instruction, and it was to stand on a cake.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Of {YOU} I expected nothing better. But you I had mistaken for a professional.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "He was lost, Professor, and we were going right past him. It seemed the right thing. It still does.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Then it may comfort you while you fail my course.", ANIMATION_ANGRY);

  // The girl who dismissed the juggler in the first scene returns as the first defender. Only her
  // line names the prince or princess; the shouts that follow are aimed at Hunt and serve both
  // versions.
  if (isMale("_FAIRY_TALE_")) {
    co_await evt(co, "'Hey!' It's the small girl who reviewed the juggler. 'You leave the prince alone! He was ~helping~!'", "");
  } else {
    co_await evt(co, "'Hey!' It's the small girl who reviewed the juggler. 'Don't you yell at the princess! She found that boy!'", "");
  }

  co_await evt(co, "More children close in. 'Meanie!' 'Boo!' 'Why's his eyebrow like that?'", "");
  co_await dlgA(co, "THOMAS", "This is a private academic conference. Return to your guardians.", ANIMATION_ANGRY);
  co_await evt(co, "The jeering doubles. Parents are raising their phones, and you have an idea.", "");
  co_await dlgA(co, U, "Don't blame him, children! Look at that puckered face! He's been bewitched by the Vinegar Witch!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "Of course! Nobody could be that sour naturally!", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "I have been ~what~?", ANIMATION_ANGRY);
  // The turning point of the scene: Hunt was threatening to fail the partner, and from here on he
  // plays along. It works because he quoted the deed himself in his first lecture.
  co_await dlg(co, U, "Psst. Every child goes home happy, Professor. It's in the deed.");
  co_await evt(co, "Hunt looks at the children. He shuts his eyes. Then his spine crooks, and his fingers curl into claws.", "");
  co_await dlgA(co, "THOMAS", "FOOLS! Yes! Her brine runs in my veins! I shall pickle this kingdom, beginning with the short ones!", ANIMATION_ANGRY);
  co_await evt(co, "The children scream with joy. You keep forgetting that he's a movie star.", "");
  co_await dlgA(co, PARTNER, "I've one toffee left, and I can't do it alone! Everybody, with me! By butter and by buttercup...", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "Not the rhyme! It scarcely scans!", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "~SWEETEN UP!~", ANIMATION_CHEER);
  co_await evt(co, "~Foomp.~ Hunt clutches his heart and staggers the full width of the street, twice.", "");
  co_await dlgA(co, "THOMAS", "What is this... warmth? I wish you all... a magical... day...", ANIMATION_SAD);
  co_await evt(co, "He falls like a tree. In the hush, an old man with a pencil behind his ear steps down from a crumpled swan.", "");
  co_await dlgA(co, PARTNER, "It's him. Oh, {YOU}, I broke his swan.", ANIMATION_SURPRISED);
  co_await evt(co, "Osgood Penhallow looks at the wreck, then at the boy in the paper crown. He starts to clap, and the whole park joins in.", "");

  // The story leaves the park at this point. What comes after takes place on campus the same
  // night, so anything that needs the crowd, the floats or Penhallow in person belongs above this
  // call.
  co_await showQuestComplete(co);

  co_await evt(co, "Back on campus that night, Hunt summons you both to his office. There is still popcorn in his cuffs.", "");
  co_await dlg(co, "THOMAS", "The children have returned their grades. They are in crayon, but the trend is clear.");
  co_await dlg(co, "THOMAS", "{CONNECTED_CHARACTER_NAME}, you were handed a catastrophe, and in seconds you had made it a finale.");
  co_await dlg(co, U, "I did come up with the--");
  co_await dlg(co, "THOMAS", "You called my face puckered. I am working hard to forget your contribution.");
  co_await dlg(co, "THOMAS", "As for Your Highness: I said my worst, and you neither wept nor backed down. I know directors who do both.");
  co_await dlgA(co, PARTNER, "Our hero's knees were knocking the whole time.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "It did not show. You won the crowd, and you won Mr. Penhallow. It was adequate.");
  co_await dlg(co, "THOMAS", "He telephoned. He says that hundreds of his people passed that boy today, and one person stopped.");
  co_await dlg(co, "THOMAS", "He would like that person to take an internship at Fablemere. A paid one. I asked him to repeat that.");
  co_await dlgA(co, PARTNER, "I could go every day? And they'd be ~expecting~ me?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "That is how employment works. You would have a locker.");
  co_await dlgA(co, PARTNER, "Yes! Oh, tell him yes! Tell him I know where everything is!", ANIMATION_CHEER);
  co_await dlgA(co, "THOMAS", "Go and be radiant elsewhere. And if anyone filmed my death, I want a copy. The second stagger was very fine.", ANIMATION_ANGRY);
  co_await evt(co, "You walk back toward the dorms. {CONNECTED_CHARACTER_NAME} finds the last crust of the sandwich, and eats it.", "");
  co_await dlg(co, U, "No crumbs?");
  co_await dlgA(co, PARTNER, "I know the way from here. And so our hero... Oh, dear. I've never had to do this part.", ANIMATION_SAD);
  // The player takes over the narrating that the partner has done since the first scene, which
  // answers the confession at the well that there was never anyone to read to them. The
  // breadcrumbs two lines earlier close the same circle, so the two endings belong together.
  co_await dlgA(co, U, "Let somebody read it to you, then. 'And our hero went home, and lived happily ever after.'", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "...Again, please.", ANIMATION_LOVE);
}

}  // namespace

// The scene functions sit in an unnamed namespace and cannot be named from any other source file,
// so this list is the way they are handed out. A new scene has to be added here as well as written
// above. The entries follow the order of the story, with inter_entertain between the outros of the
// third and fourth quests, where its action takes place.
void load() {
  registerScenes({
      QAN_SCENE(outro_sec_fairytale_1),
      QAN_SCENE(intro_sec_fairytale_2),
      QAN_SCENE(outro_sec_fairytale_2),
      QAN_SCENE(outro_sec_fairytale_3),
      QAN_SCENE(inter_entertain),
      QAN_SCENE(outro_sec_fairytale_4),
      QAN_SCENE(intro_sec_fairytale_5),
      QAN_SCENE(outro_sec_fairytale_5),
      QAN_SCENE(outro_sec_fairytale_6),
      QAN_SCENE(outro_sec_fairytale_7),
  });
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::sec_fairytale
