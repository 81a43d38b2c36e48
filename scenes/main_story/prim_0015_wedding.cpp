// Chapter 15. ZOE asks for one song at her wedding, CHANCE puts it to a vote, and she walks out on live television.
// The fee makes a million, but the player is left one witness short.

#include "scenes/common.h"

namespace scenes::prim_0015_wedding {
namespace {

using namespace qan;

// The scene suspends at each co_await, so the lines play in written order and the quest banner
// splits it into two places: the roadside before it, the gym after it. It has to end with the two
// sparring shields handed over and the ring agreed on, because the next outro opens with a shield
// already on each arm.
Task outro_prim_0015_wedding_1(Context& co) {
  // The hedge is mentioned again three scenes later, when the list of reasons for the ruined
  // clothes reads hedge, boxing match, five florists. Changing how this chase ends means changing
  // that list too.
  co_await evt(co, "You fight through the hedge just in time to see Zoe's truck leave, by way of a flower bed.", "");
  co_await dlgA(co, U, "Zoe! Wait! I'm on your side! I'm on both sides!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "I just had to park around a chair. Tell me that was a rehearsal.");
  co_await dlgA(co, U, "She's gone, Ethan. And honestly, maybe we should let her go.", ANIMATION_SAD);
  co_await dlg(co, E, "That's very mature. Let's price it. No wedding, no special, so there goes project three.");
  // States the stake that the last two scenes settle: both halves of the couple are wanted as
  // witnesses at the same hearing. The closing scenes ask them one after the other, in different
  // places.
  co_await dlg(co, E, "And next week's hearing has two witnesses who'd need to be seated in separate buildings.");
  co_await dlgA(co, U, "So I'm expelled unless true love wins by six.", ANIMATION_SAD);
  co_await dlg(co, E, "Five-thirty. She needs hair and makeup.");
  co_await dlg(co, U, "She could be anywhere. She's trained to live off the land.");
  co_await evt(co, "Ethan thumbs open Blabberazzi. The top photo, one minute old, shows several large men hurrying out of a gym.", "");
  co_await dlgA(co, E, "'Bride spotted at Knuckles.' That's her in the back, {YOU}. The one everything's blurry around.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Drop me at the door. Keep the engine running, and find out where the hospital is.");

  // The banner comes after the new destination is known, so the finished quest closes on a lead.
  // Everything below it happens at Knuckles, and the next line has to set that place afresh.
  co_await showQuestComplete(co);

  co_await evt(co, "Knuckles smells of leather and old pennies. It's empty except for Zoe and a punching bag.", "");
  co_await dlgA(co, "ZOE", "The whole. Stupid. City.", ANIMATION_ANGRY);
  co_await evt(co, "On 'city,' the bag splits. Sand pours out on the floor, next to two other piles of sand.", "");
  co_await dlg(co, U, "Hi. No cameras, just me. I thought you might want to talk.");
  co_await dlgA(co, "ZOE", "Want another bag. That was the last one.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Well, sometimes it helps to put things into words.");
  co_await dlgA(co, "ZOE", "What do you weigh?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I don't like where that's going.", ANIMATION_SURPRISED);
  // The shields are needed from here on. Two arrive, and the timed choice in the next scene
  // depends on there being a left and a right one with a gap between them.
  co_await evt(co, "Two sparring shields hit you in the chest, one after the other.", "");
  co_await dlgA(co, "ZOE", "You want to talk, you hold those. In the ring.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Other wedding planners get to taste cake.", ANIMATION_SAD);
}

// Flinching and freezing end the same way.
Task afterTheKickLands(Context& co) {
  // A helper coroutine for the two outcomes where the kick connects. It holds just the shared
  // reaction, so a caller must first narrate its own impact. It is left out of the list in load()
  // because it is reached by co_await from the sparring scene and is no scene of its own.
  co_await dlgA(co, U, "Oof. I can taste my own zip code.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "One rule! Pads UP! You ~want~ to get hurt?", ANIMATION_ANGRY);
  co_await dlgA(co, U, "No, thank you. I've tried it now.", ANIMATION_SAD);
}

// Runs in three stages: a sparring match with one timed choice, a talk on the bench that the
// outcomes share, and a phone message that starts the next errand. The choice changes a few lines
// of dialogue and nothing after them.
Task outro_prim_0015_wedding_2(Context& co) {
  co_await evt(co, "You climb through the ropes with a shield on each arm. Over the ring hangs a faded poster for an old boxing movie.", "");
  // The rule must be spoken before the menu opens, since it tells the player which answer is
  // right. It also names the wrong ones: ducking and getting cute are what the dodge branch is
  // scolded for.
  co_await dlgA(co, "ZOE", "One rule. Keep the pads up. Don't duck, don't get cute. Just block.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Pads up. So, when Chance said that, how did it make you--");
  co_await evt(co, "Her fist hits the left shield. You travel a yard backward without moving your feet.", "");
  co_await dlgA(co, "ZOE", "Like that.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Good. That's very clear. Thank you for sharing.", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "There's more.", ANIMATION_ANGRY);
  co_await evt(co, "She turns sideways and draws one knee up to her chest.", "");
  co_await evt(co, "You've seen this side kick before. In the movie, it opened a bank vault.", "");

  // The result is the position of the chosen label in the list separated by bars: Block is 0,
  // Flinch is 1, Dodge is 2. Reordering the labels without reordering the branches would pair a
  // choice with another choice's outcome. Unlike the menus in the speech, this one passes two
  // extra arguments and can run out of time, so it needs a branch beyond its three labels.
  const int guard = co_await showTextMenu(co, "Here it comes!", "Block!|Flinch!|Dodge!", true, 4);
  if (guard == 0) {
    co_await evt(co, "You brace and get a shield in the way. The boom shakes dust from the rafters, but you're still standing.", "");
    co_await dlgA(co, U, "I blocked it! My arm's ringing like a gong, but I blocked it!", ANIMATION_CHEER);
    co_await dlg(co, "ZOE", "You're quick. Had the mop ready.");
  } else if (guard == 1) {
    // The kick passes between the two shields, so neither of them is hit here. That is what makes
    // the shared scolding about raising the pads fit this outcome.
    co_await evt(co, "You squeeze your eyes shut and curl up like a shrimp. The kick sails in between the shields and folds you over the ropes.", "");
    // The helper has to be awaited. Without co_await the scene would not wait for its lines before
    // going on to the part where the player's feet are reset.
    co_await afterTheKickLands(co);
  } else if (guard == 2) {
    // This branch skips the shared helper because the kick misses. Its hurt comes from the
    // counterpunch, so it needs its own version of the scolding, and the arm has to be given back
    // before the paths join.
    co_await evt(co, "You slip aside, and the kick whistles past. Giddy with survival, you throw a punch of your own.", "");
    co_await dlgA(co, U, "Ha! Didn't expect ~that~!", ANIMATION_CHEER);
    co_await evt(co, "Zoe catches the shield and turns it like a doorknob, with your arm still in it.", "");
    co_await dlgA(co, "ZOE", "That was cute. I said pads up. You ~want~ to get hurt?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Sorry! Sorry! I got carried away by not being dead!", ANIMATION_SAD);
    co_await dlg(co, "ZOE", "Here's your arm back. Don't use it on people.");
  } else {
    // Out of time.
    co_await evt(co, "You stand perfectly still and admire the tread on her shoe. It gets bigger. Then you're admiring the ceiling.", "");
    // Any result other than 0, 1 or 2 ends up here, which covers letting the clock run out. The
    // player is on the floor by now, as after a flinch, so the same helper can finish the
    // exchange.
    co_await afterTheKickLands(co);
  }

  // The four outcomes meet here. Resetting the feet works whether the player is standing, folded
  // over the ropes or flat on the floor. The value of guard is not read again, so lines below must
  // not assume that the kick was blocked or that it landed.
  co_await evt(co, "You reset your feet. She goes back to jabs, a sentence at a time.", "");
  co_await dlgA(co, "ZOE", "Gave him the TV. Gave him the blimps. Wore a ~dress~.", ANIMATION_ANGRY);
  // Four million is the broadcast audience she objects to. The poll in the altar scene counts two
  // million voters, a separate and smaller number, so the two figures can differ without a
  // contradiction.
  co_await dlgA(co, "ZOE", "And he goes and invites four million people. I don't like ~four~ people.", ANIMATION_ANGRY);
  co_await dlg(co, U, "I've read his run sheet, Zoe. Was there one thing on it that you actually wanted?");
  co_await dlgA(co, "ZOE", "No. One. It's dumb. Take five.", ANIMATION_ANGRY);
  co_await evt(co, "You collapse on a bench. Zoe sits beside you, unwinding the tape from her hands, and nods up at the poster.", "");
  co_await dlgA(co, "ZOE", "~One More Bell~. Saw it when I was eight. Smallest kid in school. Watched it till it broke.", ANIMATION_HAPPY);
  co_await dlgA(co, "ZOE", "She loses the big fight. Runs up five flights anyway, to tell her dad she stayed standing. Then the trumpets come in.", ANIMATION_HAPPY);
  co_await dlg(co, U, "And there are steps up to the altar.");
  // Fixes the number of steps at twenty-six, and the altar scene repeats it when she goes back
  // down. It also sets the order of the entrance: slow walk, march, foot of the steps, march
  // stops, trumpets, run. The ceremony follows that order exactly until the music cue, so a change
  // here has to be carried over there.
  co_await dlgA(co, "ZOE", "Twenty-six. I do the slow walk, wedding march, all that. Get to the bottom. March cuts out.", ANIMATION_HAPPY);
  co_await dlgA(co, "ZOE", "Trumpets. And I ~run~. And he's at the top.", ANIMATION_HAPPY);
  co_await evt(co, "She hums four bars, flat as a road. You've never seen anyone look so unarmed.", "");
  // The fifteen seconds become the measure of the whole quarrel. They are quoted in the compromise
  // a few lines below and again at the altar, so the figure has to match in all three places.
  co_await dlgA(co, "ZOE", "Only thing I planned. Fifteen seconds. Rest of it doesn't feel like mine.", ANIMATION_SAD);
  // Establishes that the groom knew about the trumpets and agreed to them in writing. Without this
  // line the later switch could pass for a misunderstanding, and her anger at the altar would lose
  // its ground.
  co_await dlg(co, U, "So that's the 'trumpets' on his run sheet. He agreed to that, Zoe. He wrote it in pen.");
  co_await dlgA(co, "ZOE", "He did. Didn't laugh, either. Watched the whole movie with me. Only talked through half.", ANIMATION_SAD);
  co_await dlg(co, U, "Then let the city have the rest. Those fifteen seconds will be just you and him.");
  co_await evt(co, "She rolls the tape into a ball and lobs it into the trash. It's the gentlest thing she's thrown all day.", "");
  co_await dlgA(co, "ZOE", "Can't see a crowd if you're running.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "So I can tell the blimps it's on?", ANIMATION_HAPPY);
  // Her return is conditional on the trumpets, and the player accepts that condition here. The
  // argument over the party mix and the apology in the gym four days after the wedding both lean
  // on this promise.
  co_await dlgA(co, "ZOE", "It's on. Long as I get my trumpets.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  // The message moves the story to the arena and asks for a committee. The reply below sets its
  // size at three, which has to agree with the three name placeholders that open the arena scene.
  co_await evt(co, "Your phone buzzes. It's Brian: 'GROOM HAS THE YIPS. FORM EMERGENCY WEDDING COMMITTEE. GET TO ARENA.'", "");
  co_await dlgA(co, U, "Now Chance is panicking. I have to round up three calm people and get across town.", ANIMATION_SURPRISED);
  co_await dlg(co, "ZOE", "Go. I'll sweep up the bags. And hey.");
  co_await dlgA(co, "ZOE", "Most people come to talk, they leave when I start hitting. Thanks.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Any time. Any time after these heal.", ANIMATION_HAPPY);
}

// Brings the committee before Chance and stops as the meeting opens. It has no quest banner; the
// problems themselves are worked through in the matching outro.
Task intro_prim_0015_wedding_3(Context& co) {
  // The three placeholders are filled in when the text is shown, so the sentence must read well
  // with whatever names turn up. Nothing in it may depend on the gender or profession of a
  // committee member.
  co_await evt(co, "You march into Headliners Arena with your Emergency Wedding Committee: {QUEST_CHAR_1_NAME}, {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME}.", "");
  co_await dlgA(co, BR, "Finally. He's been at it for an hour, and it's not even good crying. He's your ball now.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Zoe's coming, by the way. Thanks for asking.");
  co_await evt(co, "Chance stands at center court in a flawless black suit, staring up at himself on a screen four stories high.", "");
  co_await dlgA(co, "CHANCE", "{YOU}! Look at that guy! It's all wrong! The neck, the suit, the whole ~head~!", ANIMATION_SAD);
  co_await dlg(co, U, "You're on that screen every night.");
  co_await dlgA(co, "CHANCE", "~Moving~! I never held still up there before! Have my ears always been a yard long?", ANIMATION_SURPRISED);
  // The three replies starting here give the committee its voices: one reasons, one brings a
  // makeup kit, one talks of princes. The outro and the walk down the carpet keep to the same
  // split, so lines should not be swapped between these speakers.
  co_await dlg(co, Q1, "Let's stay rational. You're a handsome man. That screen is just more of you.");
  co_await dlgA(co, Q2, "And I brought my whole kit. Five minutes fixes any face, and yours needs about two.", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "You look like a prince! A giant, sweating prince, who's about to get his princess!", ANIMATION_LOVE);
  // Switching off the screen ends the immediate panic and lets him sit down. It has to be on again
  // by the altar scene, where it shows his face four stories high.
  co_await evt(co, "Overhead, an enormous lower lip trembles. You signal the booth to switch off the screen.", "");
  co_await dlg(co, U, "Come sit down. The committee is now in session.");
}

// Handles two problems before the banner, the scratch and the suit, and opens a third after it,
// the flowers. The third one is left unsolved on purpose of the plot: finding a better flower is
// the errand that the next outro reports on.
Task outro_prim_0015_wedding_3(Context& co) {
  co_await evt(co, "Chance folds himself onto the bleachers, taking up three rows.", "");
  co_await dlgA(co, "CHANCE", "Problem one. I got mauled by that mirror last night. Look at my neck. Don't scream.", ANIMATION_SAD);
  co_await dlg(co, U, "Where? Is it behind that little scratch?");
  co_await dlgA(co, "CHANCE", "On the big screen that's a ~canoe~!", ANIMATION_ANGRY);
  // The name in this line and the speaker of the next one must refer to the same person. If one is
  // changed without the other, somebody else answers the call for help.
  co_await dlg(co, U, "{QUEST_CHAR_2_NAME}, can we save him?");
  co_await dlg(co, Q2, "It'll be close. Everybody stand back. Concealer.");
  co_await evt(co, "{QUEST_CHAR_2_NAME} dabs once, blends twice and holds up a hand mirror, keeping it well out of his reach.", "");
  co_await dlgA(co, "CHANCE", "It's gone! You should be our team doctor!", ANIMATION_CHEER);
  co_await dlg(co, "CHANCE", "Problem two. Black's so quiet. I got another suit in my locker, in team colors.");
  // Orange and lime are a running detail. They return as the colors of the replacement flowers and
  // of the jacket blinking in the locker room, so a new pair of colors would have to be changed
  // there as well.
  co_await dlg(co, U, "Your team colors are orange and lime.");
  co_await dlgA(co, "CHANCE", "With my number on the back! And the pants tear away!", ANIMATION_HAPPY);
  co_await dlg(co, Q1, "Chance, why do you wear the Headliners' colors?");
  co_await dlg(co, "CHANCE", "So everybody knows who I play for.");
  // The argument works by letting him supply both halves: team colors show who he plays for, and
  // the bride wears black every day. He then draws the conclusion himself, which is why his
  // promise to keep the suit is believable.
  co_await dlg(co, Q1, "Right. And what color does Zoe wear, every day of her life?");
  co_await dlgA(co, "CHANCE", "Black. Oh. Ohhh. I'm already ~in~ the uniform.", ANIMATION_SURPRISED);
  co_await dlgA(co, Q3, "Like a knight, wearing his lady's colors! In fairy tales, the pants almost always stay on.", ANIMATION_LOVE);
  // The count is literal. One member makes the point about the uniform, the second adds the
  // knight, and this speaker brings the third vote. Cutting or reassigning one of those lines
  // would make the tally wrong.
  co_await dlg(co, Q2, "Also, in lime you'd look like a sports drink. That's three votes.");
  // The promise is what the player appeals to after the banner, when he threatens to change into
  // the other suit. Both the promise and the vote must therefore come before the roses are
  // delivered.
  co_await dlgA(co, "CHANCE", "Can't argue with a vote. I keep the suit. Promise.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Motion carried. That was almost easy.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The loading doors rattle up, and workmen begin wheeling in red roses by the hundred.", "");
  co_await dlgA(co, U, "And look, the flowers are right on time. Aren't they beautiful?", ANIMATION_HAPPY);
  co_await dlgA(co, "CHANCE", "Roses? They sell those at the ~gas station~!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You ordered them. You ordered every rose in the state.");
  co_await dlgA(co, "CHANCE", "That was Monday! I've grown! Everybody's had roses, coach. Racehorses get roses!", ANIMATION_ANGRY);
  // Starts the clock for the day. Three hours to air here becomes thirty minutes until the doors
  // open in the next outro, and an hour of waiting for the crowd in one version of the scene after
  // that.
  co_await dlg(co, U, "We're live in three hours. Nobody's going to be looking at the flowers.");
  co_await dlgA(co, "CHANCE", "Exactly! Something up there has to pop. If it's not the flowers, it's going to have to be me.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "You promised. There was a vote.", ANIMATION_SURPRISED);
  // Turns the complaint into a task with a penalty: a better flower, or the jacket that lights up.
  // The scene has to end soon after, since the search takes place before the next outro begins.
  co_await dlg(co, "CHANCE", "Find me a better flower, or I'm going to my locker. The jacket lights up.");
  co_await dlgA(co, U, "Nobody let him near a zipper! I'll be right back!", ANIMATION_ANGRY);
}

// Opens with the flowers already replaced, then puts the couple together for a moment and sets up
// the music dispute. By the end both are in the building, the trumpets are agreed on again, and
// the player still needs a change of clothes.
Task outro_prim_0015_wedding_4(Context& co) {
  co_await evt(co, "Five florists later, the arena bristles with birds of paradise: tall, spiky, and bright orange on a lime-green stalk.", "");
  co_await dlgA(co, "CHANCE", "It's a flower in ~team colors~! It looks like it's yelling! {YOU}, you get me!", ANIMATION_CHEER);
  co_await dlg(co, U, "I asked for whatever the other flowers complain about.");
  co_await evt(co, "A side door bangs. Zoe crosses the court with her gym bag over her shoulder and sand in her hair.", "");
  co_await dlg(co, "ZOE", "I'm here. Good flowers. You could put an eye out.");
  co_await dlgA(co, "CHANCE", "Baby! You came back!", ANIMATION_HAPPY);
  // The pause is deliberate within the scene: she waits for an apology and gets a gesture. The
  // player explains it as soon as her footsteps have faded, so the explanation must stay after her
  // exit.
  co_await evt(co, "She stops and waits, in case there's more. He gives her two thumbs up.", "");
  co_await dlgA(co, "ZOE", "Right. Changing room.", ANIMATION_SAD);
  co_await dlgA(co, "CHANCE", "Great talk! Love the hustle!", ANIMATION_CHEER);
  co_await evt(co, "Her footsteps fade down the tunnel.", "");
  co_await dlgA(co, U, "That gap she left was for an apology.", ANIMATION_ANGRY);
  co_await dlgA(co, "CHANCE", "What for? She came back. You don't review a call that went your way. Now listen to this!", ANIMATION_HAPPY);
  // The three sounds listed here, air horns, stomping and a man ordering everybody to bounce, are
  // repeated in the same order when the wrong music plays at the wedding. That is how the track is
  // recognized without being named, so both descriptions need to stay alike.
  co_await evt(co, "He taps his phone. The speakers erupt in air horns, stomping, and a man ordering everybody to bounce.", "");
  co_await dlgA(co, "CHANCE", "It's our fourth-quarter party mix! For when she hits the steps! Way more pump than those old trumpets.", ANIMATION_DANCE);
  co_await dlgA(co, U, "No. Turn it off. You can have the city and the blimps and the yelling flowers. She gets the trumpets.", ANIMATION_ANGRY);
  co_await dlg(co, "CHANCE", "But nobody in the crowd's going to know that song.");
  co_await dlgA(co, U, "She will. It's the only thing she's asked you for, Chance. It's why she came back.", ANIMATION_ANGRY);
  // He gives in but adds the bet about asking people. Together with his typing after the banner,
  // it prepares the poll that he admits to at the altar, where the answer was indeed horns.
  co_await dlgA(co, "CHANCE", "Okay, okay. Trumpets. You win, coach. I just bet if you asked people, they'd say horns.", ANIMATION_SAD);
  co_await dlg(co, U, "Then it's lucky nobody's asking them.");

  co_await showQuestComplete(co);

  co_await evt(co, "Chance wanders off, typing something. Brian pulls up beside you in a golf cart.", "");
  co_await dlg(co, BR, "Doors open in thirty minutes. Give me the scorecard.");
  co_await dlgA(co, U, "One bride, one groom, both in the building. Flowers up, music set. I've thought of everything.", ANIMATION_HAPPY);
  co_await dlgA(co, BR, "Then why are you dressed like something they dragged out of a water hazard?", ANIMATION_ANGRY);
  // Sums up three earlier outros in order: the hedge from the first, the boxing match from the
  // second, the five florists from the start of this one. The order to change clothes then leads
  // into the next scene, which begins with that done.
  co_await dlgA(co, U, "Oh. I've been through a hedge, a boxing match and five florists in this.", ANIMATION_SURPRISED);
  co_await dlgA(co, BR, "It's a ~wedding~! You're on camera! Go put on something with no twigs in it!", ANIMATION_ANGRY);
}

// Picks one of three variants by character type, and does so twice, once on each side of the
// shared quest banner. The two chains test the same types in the same order, so a player stays in
// one storyline. A variant added to one chain must be added to the other, or that player would
// drop into the headset version halfway through.
Task outro_prim_0015_wedding_5(Context& co) {
  co_await evt(co, "Scrubbed, pressed and dressed for the occasion at last, you find Addison and Ethan in the players' tunnel.", "");

  // The movie star leads the ceremony. The robe and the online ordination are settled here,
  // because the half after the banner starts at a run with the robe already on and has no room to
  // explain it.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await dlgA(co, U, "Dearly beloved. How's the robe? Do I look like I can legally do this?", ANIMATION_HAPPY);
    co_await dlg(co, E, "You can. I had you ordained online during the flowers. You're also a notary.");
    co_await evt(co, "A rumble comes through the ceiling. Twenty thousand people have started stamping their feet.", "");
    co_await dlg(co, E, "That's your congregation, and they've been sitting for an hour. Go warm them up, {YOU}.");
    co_await dlgA(co, U, "A full house and a costume. I may never let these two get a word in.", ANIMATION_CHEER);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    // The fashionista has one job left, the two pockets. The sewing is promised here and carried
    // out after the banner, and the dress cannot be worn until the last thread is cut.
    co_await dlgA(co, U, "There. I look wonderful, everything's done, and I have the strangest feeling about pockets.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Because you promised Zoe some! Here's the dress, and here's matching silk, and don't ask which curtain it was.", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Two invisible pockets, in silk, before the organ starts. Addison, thread me.", ANIMATION_CHEER);
  } else {
    // The fallback takes any character type that is neither of the two tested above. Its lines
    // rely on a headset and a directing job rather than on a trait that some of those players
    // might lack.
    co_await dlgA(co, U, "Headset on. From here to the kiss, I'm directing, and nobody blinks without a cue!", ANIMATION_ANGRY);
    co_await dlgA(co, E, "Looking sharp, {YOU}. Want half a pretzel?", ANIMATION_HAPPY);
    // The order to collect lens caps gets its answer after the banner, where thirty-one of them
    // are reported. The two halves of this variant have to be edited together.
    co_await dlgA(co, U, "Drop it! Check the photographers! I want every lens cap off and in your hand!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Addison! You're a bridesmaid! Why aren't you with the bridesmaids?", ANIMATION_ANGRY);
    co_await dlgA(co, A, "Eep! Going! Where do you ~keep~ that voice?", ANIMATION_SURPRISED);
    co_await dlg(co, E, "It's the headset. Back away slowly, and don't show it your pretzel.");
  }

  co_await showQuestComplete(co);

  // Whatever the variant, this half must leave the arena in the same state: red carpet, towering
  // stage, trellis over the altar, and the organ playing the wedding march. The next scene opens
  // with the bridal party already walking and describes none of that again.
  if (playerIs(CharacterType::MOVIE_STAR)) {
    co_await evt(co, "You burst out of the tunnel at a run, robe flying.", "");
    co_await evt(co, "A red carpet crosses the court to a towering stage. At the top of the steps, a flowered trellis arches over the altar.", "");
    co_await evt(co, "A microphone descends from the rafters. You catch it without looking, and hope somebody got that.", "");
    co_await dlgA(co, U, "Good evening, ENTIRE CITY! Bride's side, say 'I'! Groom's side, say 'DO'!", ANIMATION_CHEER);
    co_await evt(co, "The two halves of the arena hurl it back and forth until the scoreboard sways.", "");
    co_await dlgA(co, "LISA", "I! I! Woo! I've never been to a wedding where I wasn't the ring fish!", ANIMATION_DANCE);
    co_await dlgA(co, "JENNI", "This wedding is the top four trends on Natterly. The fifth is people begging us to stop. #Zance #Choe", ANIMATION_HAPPY);
    co_await evt(co, "The lights dim. The arena organist, who usually plays for timeouts, eases into the wedding march.", "");
    // Asks the crowd to rise and begins the formal words but stops short of the vows. The ceremony
    // proper has to wait for the bride's walk in the next scene.
    co_await dlgA(co, U, "Dearly beloved, please rise and put down your nachos. We are gathered here today.", ANIMATION_HAPPY);
  } else if (playerIs(CharacterType::FASHIONISTA)) {
    co_await evt(co, "You sew on top of an ice chest, faster than you've ever sewn in your life.", "");
    co_await dlgA(co, A, "Those stitches are so tiny I could cry, and I won't, because silk spots. She's coming!", ANIMATION_SURPRISED);
    co_await evt(co, "You bite off the last thread as Zoe rounds the corner in a boxing robe.", "");
    co_await dlgA(co, U, "Two pockets, as promised. What's going in them?", ANIMATION_HAPPY);
    // The list fills the two pockets with things small enough to hide, apart from the rope. The
    // vows among them matter later: at the altar she says she had eight words ready.
    co_await dlg(co, "ZOE", "Vows. Jerky. Sugar cube. Thirty feet of rope.");
    co_await dlg(co, A, "Is the rope your something blue?");
    co_await evt(co, "Zoe steps into the dress, loads it, and sinks both hands in up to the wrists. The silk doesn't so much as ripple.", "");
    co_await dlgA(co, "ZOE", "Oh. Now I get why people cry.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "You look like the most beautiful person who ever waited for a bus.", ANIMATION_LOVE);
    co_await evt(co, "Beyond the tunnel, a red carpet runs to a towering stage, where a trellis of orange flowers crowns the altar.", "");
    co_await evt(co, "Twenty thousand voices hush. The arena organ begins the wedding march.", "");
    // The bridal party lines up with the march already playing, which is the point the other two
    // variants reach by their own routes.
    co_await dlgA(co, U, "Bridal party, line up! Shoulders back, hems clear, and the bride takes her hands out at the altar!", ANIMATION_CHEER);
  } else {
    co_await evt(co, "For the next ten minutes, you are everywhere. Grown men flatten themselves against walls.", "");
    co_await dlgA(co, U, "Camera four, you're drifting! Blimp two, I can see you! Somebody get that mascot out of my shot!", ANIMATION_ANGRY);
    co_await dlg(co, E, "Photographers checked. I have thirty-one lens caps, and the mascot's the best man.");
    co_await dlgA(co, U, "Then comb him!", ANIMATION_ANGRY);
    co_await evt(co, "At last you check the monitor. A red carpet, a towering stage, a flowered trellis over the altar. It's perfect.", "");
    co_await dlgA(co, A, "Bridesmaids are ready, {YOU}. I mean, Your Directorship. It looks like a movie out there.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "It does, doesn't it? Sorry about the yelling. I'll be doing a little more.", ANIMATION_HAPPY);
    // The lights go down before the organ starts, each on its own raised or lowered finger.
    // Swapping these two events would break the count of cues in the next line.
    co_await evt(co, "You lower one finger, and the house lights sink.", "");
    co_await evt(co, "You raise another, and the arena organ rolls into the wedding march.", "");
    co_await dlgA(co, U, "Bridal party, on your marks! We're live in three, two...", ANIMATION_CHEER);
  }
}

// Plays the ceremony up to the wrong music and stops on her reaction. The outro resumes in the
// same moment with the crowd already dancing, so nothing may be added at the end that moves time
// or place.
Task intro_prim_0015_wedding_6(Context& co) {
  co_await evt(co, "The bridal party starts down the red carpet, behind a camera crew walking backward.", "");
  co_await dlgA(co, A, "I'm not going to cry. I've known her for a week, and she shot me. Oh, no, here it comes.", ANIMATION_SAD);
  co_await dlgA(co, "DESIREE", "Take my handkerchief. I'm sorry, it's only the one with your initials. I made them for everybody.", ANIMATION_HAPPY);
  // Reminds the player of the trumpets shortly before the cue. The humming shows that she still
  // expects them, which has to be clear before the horn sounds.
  co_await dlgA(co, Q2, "I just want to see her face when the trumpets start. She's been humming in the tunnel.", ANIMATION_HAPPY);
  co_await dlgA(co, Q3, "We're walking through reality TV history! Someday they'll show this clip, and I'll be that elbow!", ANIMATION_CHEER);
  co_await evt(co, "Smoke cannons fire. Chance sprints between two rows of teammates, slapping every hand, and bounds up to the altar.", "");
  co_await dlgA(co, "CHANCE", "I LOVE ZOE TARRICK! Upper deck, did you get that? I LOVE HER!", ANIMATION_CHEER);
  co_await evt(co, "And there she is, in plain white silk, walking through all that noise with her eyes on him alone.", "");
  // Follows the plan told on the gym bench: foot of the steps, march stops, then the run. The
  // running shoes confirm that she means to go through with it.
  co_await evt(co, "She reaches the foot of the steps. The wedding march stops. She hitches up her hem, and she's wearing running shoes.", "");
  co_await dlgA(co, "ZOE", "Stay right there, big guy. Coming to get you.", ANIMATION_LOVE);
  co_await dlgA(co, "CHANCE", "Baby, you are going to love this!", ANIMATION_HAPPY);
  co_await evt(co, "She takes the first step, and the second, gathering speed, grinning like an eight-year-old.", "");
  // The cue is given for the right song, so the fault lies with somebody who changed it in
  // between. The confession about the poll in the outro answers the question asked two lines
  // below.
  co_await dlgA(co, U, "Now. Cue the trumpets.", ANIMATION_HAPPY);
  co_await evt(co, "An air horn splits the arena. Then comes the stomping, and a man ordering everybody to bounce.", "");
  co_await dlgA(co, U, "No. No, no, no. Who changed it?", ANIMATION_SURPRISED);
  co_await dlgA(co, "ZOE", "That's not my song.", ANIMATION_SURPRISED);
}

// Carries the break from her last offer of an excuse to the thrown ring, then turns to the
// broadcast that still needs an ending. It closes with the cameras on the player, which is where
// the speech picks up.
Task outro_prim_0015_wedding_6(Context& co) {
  co_await evt(co, "Twenty thousand people are dancing. Zoe climbs the rest of the steps at a walk.", "");
  co_await dlgA(co, "ZOE", "Tell me it's a mistake. Wrong button. I'll believe you.", ANIMATION_SAD);
  co_await dlgA(co, "CHANCE", "Better! I put up a poll! Two million of my followers voted, and it wasn't even close!", ANIMATION_CHEER);
  co_await dlgA(co, "ZOE", "You put my song in a poll.", ANIMATION_ANGRY);
  // Three percent of two million votes is 60,000 people for the trumpets. He offers the figure as
  // comfort. The speech uses the same three percent for the first people to join in the humming,
  // so the number belongs to both scenes.
  co_await dlgA(co, "CHANCE", "It got three percent! That's really good, for trumpets. Look at them, Zo. Look how happy everybody is.", ANIMATION_HAPPY);
  co_await dlgA(co, "ZOE", "I told you why. Never told anybody why, before you. I asked for fifteen seconds.", ANIMATION_SAD);
  co_await evt(co, "The music sputters out. On the giant screen, four stories high, Chance begins to understand.", "");
  co_await dlgA(co, "CHANCE", "We can run it back. Go down, and we'll do yours too. Baby, it was two million people.", ANIMATION_SAD);
  // Sets his two million voters against her single vote. The reply works only after he has
  // repeated the size of the crowd, so it has to follow his offer to run it back.
  co_await dlgA(co, "ZOE", "I know. Always will be. And I only get the one vote.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "They picked the song. They can have the rest.", ANIMATION_ANGRY);
  // The ring has to leave her hand before the banner. Right after it a man in row ZZ catches it,
  // and one ending of the speech mentions a ring in that same row.
  co_await evt(co, "She works the ring off her finger, winds up, and throws it into the upper deck.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "A man in row ZZ catches it in a foam finger. His section goes wild.", "");
  co_await dlgA(co, E, "That man can retire. I was ~this~ close to sitting up there.", ANIMATION_SURPRISED);
  co_await dlgA(co, "CHANCE", "Zo, wait. Time out. I get a time out, right?", ANIMATION_SAD);
  // The count holds: she announces two words, and "Wedding's off" is two. Rewording the phrase
  // means adjusting the number in front of it.
  co_await dlg(co, "ZOE", "Used them all. Had eight words for you today. Here's two. Wedding's off.");
  co_await evt(co, "She goes down all twenty-six steps and out of the arena at a dead run, in silence.", "");
  co_await dlgA(co, "CHANCE", "Could somebody turn off the big screen? Please? I don't want anybody to look at me.", ANIMATION_SAD);
  // The doves explain the feather that is brushed off the altar at the start of the speech. His
  // exit to the locker room is also where he is found in the scene after it.
  co_await evt(co, "He walks to the locker room with his jacket over his head. Right on schedule, a blimp releases the doves.", "");
  co_await dlgA(co, BR, "Kid, I could kiss you! Jilted, live, in prime time! I didn't even have to swing!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Two people just had the worst day of their lives.", ANIMATION_ANGRY);
  co_await dlg(co, BR, "With five minutes left in the show. Look at that crowd. They don't know how to feel.");
  // Gives the reason for a speech at all: five minutes of airtime are left and the crowd has no
  // ending. Both endings of the speech satisfy this by rolling the credits.
  co_await dlg(co, BR, "Leave people like that, and they start having thoughts of their own. Somebody has to give them an ending.");
  co_await dlgA(co, U, "What ending? The bride's gone and the groom's hiding. What am I supposed to tell them?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Anything, as long as there are credits after it. It's only a project if it finishes.");
  co_await evt(co, "A hand lands between your shoulder blades, and every camera in the building swings around.", "");
  co_await dlgA(co, BR, "Go tell them what they learned, kid. You're on the tee.", ANIMATION_HAPPY);
}

// An interactive scene with three menus in a row. Each answer selects a short passage, and the
// passages rejoin before the next question, giving 2 x 2 x 2 = 8 possible speeches. The answers
// live in local variables, so no other scene here can refer to what the player said.
Task inter_speech(Context& co) {
  co_await evt(co, "You pick the microphone up off the altar and brush away a feather. It's so quiet you can hear the blimps.", "");
  co_await dlg(co, U, "Hi. I'm {YOU}. I planned this.");
  co_await dlgA(co, U, "You came to see a wedding, and some of you took three buses. You deserve an explanation.", ANIMATION_SAD);
  co_await dlg(co, U, "I know what you'll be arguing about all the way home. Whose fault was it? Let's start with the groom.");

  // Position 0 is the harsh verdict; any other result takes the milder one. Both passages have to
  // finish by turning to the bride, because the next question asks about her without further
  // introduction.
  const int verdictOnChance = co_await showTextMenu(co, "Was Chance to blame?", "Yes. He was selfish.|He only wanted a day to remember.");
  if (verdictOnChance == 0) {
    co_await dlgA(co, U, "Chance wanted to please everyone in this building, and he skipped the one in the white dress.", ANIMATION_ANGRY);
    // Spreads the blame to the crowd and the player. The mention of raised hands is resolved in
    // the next line, which tells people to put them down, so those two lines belong together.
    co_await dlgA(co, U, "But we kept cheering. I kept filming. Hands up if you voted in that poll. Yeah. There's plenty to go around.", ANIMATION_SAD);
    co_await dlg(co, U, "You can put them down now. That brings me to the bride.");
  } else {
    co_await dlg(co, U, "Chance was so happy that he wanted a whole city to have some. I can't call that a crime.");
    co_await dlgA(co, U, "He thinks love is something you shout. She thinks it's something you'd never tell under torture. They just disagreed.", ANIMATION_SAD);
    co_await dlg(co, U, "And then Zoe made a decision, with a pretty remarkable arm.");
  }

  // Asked in the same words after either verdict on the groom. Its two passages must therefore
  // make sense after both, and must not quote or contradict what was said about him.
  const int verdictOnZoe = co_await showTextMenu(co, "What about Zoe?", "She made the right choice.|She should have seen it coming.");
  if (verdictOnZoe == 0) {
    co_await dlgA(co, U, "Being left at the altar hurts. It'll hurt tomorrow, and it'll hurt in reruns.", ANIMATION_SAD);
    co_await dlg(co, U, "But he'd have had to go quiet, and she'd have had to love a crowd. They'd each have married a stranger.");
  } else {
    co_await dlg(co, U, "The man proposed in the middle of somebody else's award. Mine, actually. There were clues.");
    co_await dlgA(co, U, "He's never going to stop being Chance Dellaway, and she can't marry a stadium. It wasn't meant to be.", ANIMATION_SAD);
  }

  // Common ground for the four combinations so far. It drops the question of fault and asks for a
  // lesson, which the last menu then supplies.
  co_await dlg(co, U, "So here we are, with a twelve-foot cake. What should we all take home tonight, besides a slice?");

  // The one menu that decides how the show ends: position 0 gives the sincere close with applause,
  // anything else the personal advertisement that gets cut short. Each passage has to reach the
  // credits by itself, since nothing after it does so.
  const int lesson = co_await showTextMenu(co, "And the lesson is...", "Love is worth fighting for.|I'm single and available!");
  if (lesson == 0) {
    co_await dlg(co, U, "The toughest person I know ran up those steps with her guard down. It went badly. I'm still glad I saw it.");
    co_await dlgA(co, U, "So take a chance on love. Somebody near you has a song they've never told anyone about.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Find out what it is. And then, for heaven's sake, ~play~ it. Good night.", ANIMATION_CHEER);
    // The hummed trumpet part starts with one person, reaches about three percent of the room and
    // then everybody. With the twenty thousand people mentioned earlier, three percent would be
    // 600.
    co_await evt(co, "Somewhere in the upper deck, one person starts humming a trumpet part. It gets about three percent of the room.", "");
    co_await evt(co, "Then it gets the rest. The whole arena rises, applauding, as the credits roll.", "");
    co_await dlgA(co, BR, "Kid, that was... There's something in my chest. Sort of a warm, loose feeling.", ANIMATION_HAPPY);
    co_await dlgA(co, BR, "I'm going to call my wife. Somebody get me her number.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "It's that the hall is paid for, there's a ring in row ZZ, and I happen to be free.", ANIMATION_HAPPY);
    // The number breaks off after five digits because the golf cart arrives. The interruption in
    // the next line depends on the sentence staying unfinished.
    co_await dlgA(co, U, "I'm loyal, I own a lantern, and I can be reached at five, five, five, zero, one--", ANIMATION_CHEER);
    co_await evt(co, "A golf cart comes bouncing up the red carpet at its top speed.", "");
    co_await dlgA(co, BR, "No! No free advertising! That airtime is eighty thousand a second!", ANIMATION_ANGRY);
    co_await evt(co, "Brian puffs up the steps and pries the microphone out of your hand, finger by finger.", "");
    co_await dlgA(co, BR, "Love is nice, folks. Buy the things from the commercials. Now go home. Roll credits!", ANIMATION_ANGRY);
    co_await dlg(co, BR, "Longest round of my life. I have never been so glad to see the clubhouse.");
  }

  // Stands after the last branch so that it runs once for any of the eight speeches. Moved into
  // one ending, it would be skipped by players who chose the other. It is a plain call without
  // co_await, made when the final line is over.
  markQuestScriptRequirementFinished();
}

// Moves from grief to money and back to the unsolved problem. The first million is revealed before
// the banner and the hearing is brought up after it, which leaves the player with the witnesses as
// the next goal.
Task outro_prim_0015_wedding_7(Context& co) {
  co_await evt(co, "You find Chance on the locker room floor. Above him, an orange and lime jacket blinks softly on its hanger.", "");
  co_await dlgA(co, "CHANCE", "I watched the replay. She had this smile, {YOU}, right up to the horn. I never saw that one before.", ANIMATION_SAD);
  co_await dlgA(co, U, "I know. I'm sorry, Chance. You really did love her.", ANIMATION_SAD);
  co_await dlgA(co, "CHANCE", "I'm never going to love anybody again. I'm going to get a small, quiet house. Like, ten bedrooms.", ANIMATION_SAD);
  co_await dlg(co, U, "Give it time. Maybe try a whole day without an audience, and see who's there.");
  co_await evt(co, "He nods, and trudges into the showers in his suit. Brian has been listening from the door.", "");
  // The forecast of four days has to match two later places: the gym scene opens four days later,
  // and at the airport the player notes that it has been four days when the new girlfriend
  // appears.
  co_await dlg(co, BR, "Four days. He'll have a new one in four days. The man leads the league in rebounds.");
  co_await dlgA(co, U, "Go away, Brian.", ANIMATION_ANGRY);
  co_await evt(co, "He goes, whistling. Ethan sits down on the bench beside you and holds a slip of paper in front of your face.", "");
  // Explains why a fee is due although nobody got married: the contract asks for a wedding, and
  // the check was signed before the ceremony. Without this the payment would look like a mistake
  // in the story.
  co_await dlg(co, E, "The second half of the fee. He signed it before the ceremony. The contract says 'wedding,' it never says 'marriage.'");
  co_await dlgA(co, U, "I can't be happy about money right now.", ANIMATION_SAD);
  co_await dlg(co, E, "Of course not. I'll only mention, very quietly, that this check brings the movie fund to one million dollars.");
  co_await dlgA(co, U, "You're kidding. A whole ~million~?", ANIMATION_SURPRISED);
  // Six zeros is correct for 1,000,000. The figure must agree with the sum named two lines
  // earlier.
  co_await dlgA(co, E, "Six zeros, standing in a row like groomsmen. That's our first million, {YOU}.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Anders paid us one dollar, and we're millionaires anyway. Oh, he'd ~hate~ that.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Stop looking at me. This is a sad room. My mouth is just tired.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "There it is. I've been working on that smile for five minutes, and you can keep all of it.", ANIMATION_GUYFLIRT);

  co_await showQuestComplete(co);

  co_await dlg(co, E, "Now, I hate to spoil it, but there's still a hearing. They can expel a millionaire.");
  // Recalls the bargain: the couple gets married, and both vouch for the player. Since the wedding
  // failed, neither is bound any longer, and that is why the last two scenes have to ask each of
  // them again.
  co_await dlgA(co, U, "The deal was that I get them married and they vouch for me. All I got them was flowers.", ANIMATION_SAD);
  co_await dlg(co, E, "So we let them cool off for a few days, and we ask. Zoe first, while we're both healthy.");
}

// Secures the first of the two witnesses and ends with the car racing off toward the second. The
// attempt to reach Chance belongs to the outro, which starts on arrival at the airport.
Task intro_prim_0015_wedding_8(Context& co) {
  co_await evt(co, "Four days later, you ease open the door of Knuckles. The gym has bought new bags. Zoe is on the last of them.", "");
  co_await dlgA(co, U, "I'm sorry, Zoe. I promised you trumpets. I should have been guarding that booth.", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "You fought for it. He told me. In one of the fifty voicemails. What do you need?", ANIMATION_ANGRY);
  co_await dlg(co, U, "It's about my hearing. I know I didn't hold up my end, so if you'd rather not--");
  co_await dlgA(co, "ZOE", "Said I'd be there. Didn't I?", ANIMATION_ANGRY);
  // Her reason for keeping her word is that others did not. This makes her promise firm, and the
  // final count of witnesses relies on it.
  co_await dlgA(co, "ZOE", "Somebody in this mess is going to do what they said they'd do. I'll talk. They'll listen.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Thank you. Are you going to be okay?", ANIMATION_SAD);
  co_await dlgA(co, "ZOE", "Ask me in ten more bags.", ANIMATION_ANGRY);
  co_await evt(co, "Outside, Ethan is leaning on the horn. He shoves the passenger door open with one hand and waves his phone with the other.", "");
  // Sets a deadline of half an hour against a drive of one hour. The outro gives nineteen minutes
  // for the trip, which leaves about eleven before boarding, just enough for the talk at security.
  co_await dlgA(co, E, "Get in! Blabberazzi has Chance at the airport! He's boarding a plane in half an hour!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "A plane to where? The airport's an hour away!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "It's an hour if you love your car. Forgive me, sweetheart. And you, seat belt. Both hands.");
  co_await evt(co, "You're still reaching for it when the gym disappears from the mirror.", "");
}

// Asks for the second witness and fails. The banner still appears after the refusal, since
// reaching him completes the quest whatever he answers. The last part counts the witnesses and
// leaves the chapter open.
Task outro_prim_0015_wedding_8(Context& co) {
  co_await evt(co, "Nineteen minutes later, Ethan skids up to Departures with a traffic cone under the bumper.", "");
  co_await dlgA(co, E, "Go! I'll circle! Look for a crowd with a head sticking out of it!", ANIMATION_SURPRISED);
  // With the second word covered, the hat reads JUST. He seems to be traveling alone at this
  // point, and the misunderstanding has to last until the woman in the matching shirt waves.
  co_await evt(co, "You catch him at security in a flowered shirt. His hat says JUST MARRIED, with the second word taped over.", "");
  co_await dlgA(co, U, "Chance! Wait! Where are you going?", ANIMATION_SURPRISED);
  co_await dlgA(co, "CHANCE", "{YOU}! On my honeymoon! Private island, and it turns out it's nonrefundable.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "By yourself? Oh, Chance. That's actually very brave.", ANIMATION_SAD);
  co_await evt(co, "A woman in a matching shirt waves from the far side of the metal detector. She's filming.", "");
  co_await dlgA(co, "CHANCE", "That's my girlfriend, Kaylee! She left a really nice comment on my crying video.", ANIMATION_LOVE);
  co_await dlgA(co, U, "It's been four days. Brian's going to be unbearable. Listen, my hearing! You said you'd vouch for me!", ANIMATION_ANGRY);
  co_await dlgA(co, "CHANCE", "Aw, man. And I would. Can they move it to whenever I'm back?", ANIMATION_SAD);
  co_await dlg(co, U, "They won't move it, Chance. It's days away. How long is a honeymoon?");
  // His answer closes off a postponement: he may not return, and the hearing cannot be moved.
  // Softening it would undo the shortage of witnesses on which the chapter ends.
  co_await dlgA(co, "CHANCE", "Maybe never? Everywhere I go in this city, somebody's humming trumpets at me. It's mostly me.", ANIMATION_SAD);
  co_await dlgA(co, U, "Chance, please. It's one morning. It's my whole life.", ANIMATION_SAD);
  co_await dlgA(co, "CHANCE", "You'll pull it out, coach. You're clutch! TERMINAL TWO! Make some noise for {YOU}!", ANIMATION_CHEER);
  co_await evt(co, "Terminal Two makes some noise. By the time it stops, he has ducked through security and is gone.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "You stand at the curb until Ethan comes around again. He looks behind you, and then higher up.", "");
  co_await dlg(co, E, "I moved the seat all the way back for him. Where is he?");
  // Two names are given for three places, which is the one witness short that the closing text
  // repeats. Lisa counts as already settled, and Zoe agreed in the gym scene.
  co_await dlgA(co, U, "On his honeymoon, with a commenter. We have Lisa and Zoe, Ethan. There's no third witness.", ANIMATION_SAD);
  co_await dlgA(co, U, "I finished all three projects. I really thought I was going to get to stay.", ANIMATION_SAD);
  co_await evt(co, "One witness short, with the hearing almost here. Is this the end of your days at Velmora U?", "");
  // Speaks to the player directly and points to the hearing, which is left undecided. It has to
  // remain the final line of the chapter.
  co_await evt(co, "Keep playing to face Professor Singh and learn your fate!", "");
}

}  // namespace

// The entry point for the chapter. The scenes above sit in an unnamed namespace and cannot be
// called by name from other source files, so handing them over here is what makes them reachable.
// A scene that is written but not added to the list would stay unregistered.
void load() {
  // Twelve scenes are passed in one call, in story order. The helper for the landed kick is left
  // out because it is awaited directly by the sparring scene.
  registerScenes({
      QAN_SCENE(outro_prim_0015_wedding_1),
      QAN_SCENE(outro_prim_0015_wedding_2),
      QAN_SCENE(intro_prim_0015_wedding_3),
      QAN_SCENE(outro_prim_0015_wedding_3),
      QAN_SCENE(outro_prim_0015_wedding_4),
      QAN_SCENE(outro_prim_0015_wedding_5),
      QAN_SCENE(intro_prim_0015_wedding_6),
      QAN_SCENE(outro_prim_0015_wedding_6),
      QAN_SCENE(inter_speech),
      QAN_SCENE(outro_prim_0015_wedding_7),
      QAN_SCENE(intro_prim_0015_wedding_8),
      QAN_SCENE(outro_prim_0015_wedding_8),
  });
  // Called after registerScenes has returned, so the full list has been handed over by the time it
  // runs. Keep new registrations above it.
  runOpt();
}

}  // namespace scenes::prim_0015_wedding
