// The holiday event. Waiting for her parents, ADDISON takes the player and LISA through her family's traditions;
// when her mother turns out to be too ill to travel, LISA sends her home by jet.

#include "scenes/common.h"

namespace scenes::seasonal_0001_holiday {
namespace {

using namespace qan;

// The outcome of the tree race, as stored.
constexpr int GOOD_TREE = 0;
// inter_tree writes one of these two values and outro_seasonal_0001_5 compares against GOOD_TREE,
// so the numbers are shared by two separate scenes. Renumbering them would change the meaning of a
// value already stored. Only 0 counts as the good tree there; 1 or anything else gets the sad
// lines.
constexpr int HALF_DEAD_TREE = 1;

// Shared by two of the rumor branches in inter_tree, the ones where the children swarm Bianca's
// group. The "bad guys" and timeout branches skip it, since there the children flee or just stare.
// It is awaited by its caller and not registered, so it has to be declared above inter_tree.
Task shaeMeetsTheChildren(Context& co) {
  co_await dlgA(co, "SHAE", "They're sticky. All of them. This one's stuck to that one.", ANIMATION_SAD);
}

// Ends by marking the script requirement finished, not with showQuestComplete; inter_tree does the
// same, and the outro scenes do the reverse. Much of what the later scenes lean on is planted
// here: the mother's illness, the delayed flight, the broken cookies and Lisa's call.
Task inter_preview(Context& co) {
  co_await evt(co, "It's the holiday break, and the campus is empty. In a dorm kitchenette, you and Addison pull out the last tray of cookies.", "");
  co_await dlgA(co, A, "A hundred snowflakes, no two alike! Thank you, {YOU}. My mom's going to love these.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I broke a few. Should I hide the evidence?");
  // The broken cookies come back twice: as something in Addison's pocket on the last drive, and in
  // the final scene, where Lisa finds only perfect ones in the tin. Without this exchange the
  // answer "They're on the jet" would mean nothing.
  co_await dlgA(co, A, "No, those are hers! She always takes the broken ones. She says they've been through more, so they taste better.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Weren't your parents supposed to land by now?");
  co_await dlg(co, A, "They pushed their flight back. The doctor wanted to see her, last minute, just a quick little appointment.");
  co_await dlgA(co, U, "A doctor, on Christmas Eve? Addison... how is she, really?", ANIMATION_SAD);
  co_await dlgA(co, A, "She's really sick.", ANIMATION_SAD);
  // The player learns of the illness here, and Lisa does not: her call comes later in the scene.
  // That gap is what makes her remark about the mother having bailed possible in
  // intro_seasonal_0001_6.
  co_await dlgA(co, A, "Nobody will say so, but this might be her last Christmas.", ANIMATION_SAD);
  co_await dlgA(co, U, "Oh, Addison. And you've been in here all day cutting out snowflakes.", ANIMATION_SAD);
  co_await dlgA(co, A, "I promised her the best one ever, {YOU}. It's the only thing I could think of to do.", ANIMATION_SAD);
  co_await dlg(co, U, "Well, you're not sitting here watching the clock alone. Let's wait together. What did you have planned?");
  co_await dlgA(co, A, "Oh, barely anything. Just the most elite carolers in the state, you have to audition to hold the candle...", ANIMATION_HAPPY);
  // Carolers, lights, tree: the order given in this line and the one before it is the order of
  // quests 3, 4 and 5, so moving one of those outings means changing the plan here too.
  co_await dlgA(co, A, "...and then the light displays, and then we decorate a tree, and there's a hat for each part.", ANIMATION_CHEER);
  co_await evt(co, "Your phone buzzes under a drift of flour. You poke the speaker button with your elbow.", "");
  co_await dlgA(co, "LISA", "Hello? {YOU}? It's Lisa! Don't hang up! I'm having a Christmas emergency!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Lisa, breathe. You're on speaker, and Addison's right here. Are you hurt?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "It's too horrible to explain! Just come and get me! Please!", ANIMATION_SAD);
  co_await dlg(co, A, "We're coming, sweetie, I promise. Stay where you are and don't buy anything.");
  co_await evt(co, "The line goes dead. Addison sweeps the cookies into a tin and tucks it under her arm.", "");

  // Marked last, after the final line has been awaited. Placed earlier, the requirement would
  // count as finished while the scene was still talking.
  markQuestScriptRequirementFinished();
}

// A coroutine keeps only the reference to co across its awaits, not a copy, so the Context has to
// outlive the scene. That goes for each scene here.
Task outro_seasonal_0001_1(Context& co) {
  co_await dlgA(co, U, "She sounded really scared, Addison. What kind of emergency is too horrible to explain?", ANIMATION_SAD);
  co_await dlg(co, A, "If it were a real one, she'd have called 911, or at least asked us for the number.");
  co_await dlg(co, A, "My guess is she's thrown something off the roof again and now she misses it.");

  co_await showQuestComplete(co);

  co_await dlgA(co, A, "Ready? Because that apron says 'ready,' but the slippers are telling me something else.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Give me a minute to get dressed. I'm about a third batter.");
}

// The rescue, the news that nobody is hurt and the invitation all come before completion. What
// follows it is a bridge to quest 3: the spare seats, the two friends and the tickets that
// intro_seasonal_0001_3 hands over.
Task outro_seasonal_0001_2(Context& co) {
  co_await evt(co, "At the curb stands a carriage hung with wreaths and garlands. The horse has a wreath too, and is eating it.", "");
  co_await dlgA(co, U, "Lisa sent a ~carriage~?", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "No, this one's me! It was part of the plan, and he's paid for until midnight. Driver, we're making a detour!", ANIMATION_HAPPY);
  co_await evt(co, "You race to the rescue at four miles an hour. At Lisa's mansion, the gates are shut, with Lisa behind them.", "");
  co_await dlg(co, U, "Lisa, we're here, and the horse has started on your hedge. Open up!");
  co_await dlgA(co, "LISA", "I don't know how! I walk toward them and they open! I thought they just liked me!", ANIMATION_SAD);
  // Norris, the man who works the gates, returns as the tree's name in the good-tree branch of
  // outro_seasonal_0001_5. Change the name in both places or that joke loses its source.
  co_await dlgA(co, "LISA", "It turns out it was a man named Norris, and he's off for the holidays! The whole staff is!", ANIMATION_ANGRY);
  co_await dlg(co, A, "Is there a button? Look for something that isn't decorative.");
  co_await evt(co, "Slow minutes pass. The sprinklers come on, then the tennis court. At last the gates swing open.", "");
  co_await dlg(co, U, "Nobody's bleeding, and the house is standing. What's the emergency?");
  co_await dlgA(co, "LISA", "This! There's nobody here! My show's whole crew is on tour, and Aria's in Switzerland with her family.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "And Mom went to a resort with her new boyfriend. She said 'we' needed a vacation. I even packed.", ANIMATION_SAD);
  co_await dlgA(co, A, "Oh, Lisa.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "I don't know what to do with myself. How do you have Christmas with no penthouse? Who brings it up to the room?", ANIMATION_SAD);
  co_await dlg(co, U, "The traditional kind doesn't use a penthouse. Or room service.");
  co_await dlgA(co, A, "You hear some carolers, and you look at lights until your nose runs, and you put a tree in the house!", ANIMATION_HAPPY);
  co_await dlg(co, U, "And people who care about you. Two of them just came through your gate at four miles an hour.");
  co_await dlgA(co, A, "So come and celebrate with {YOU} and me! There's room under the blanket.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "I've never had a traditional Christmas. I filmed four, but they were in July.");
  co_await dlgA(co, "LISA", "Okay. I'm in! Scoot over, I'm going to be so normal!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "The carriage jingles off downhill. Lisa takes the middle and tucks the blanket around all three of you, very firmly.", "");
  co_await dlgA(co, A, "First stop, carols! Two friends of mine are in the show, and they got me the best seats in the house.", ANIMATION_HAPPY);
  // Three seats were meant for Addison and her parents. Taking away her own leaves two, which fits
  // the player and Lisa exactly. Lisa looks back on this in intro_seasonal_0001_6, when she says
  // she used their tickets.
  co_await dlg(co, A, "Three seats, for me and Mom and Dad. Now that their flight's late, two of them are yours.");
  co_await dlgA(co, "LISA", "I'll be the dad. I've seen it done.", ANIMATION_HAPPY);
  co_await dlg(co, A, "We just have to catch my friends before curtain. They're holding the tickets, and they're terrible at holding things.");
  co_await dlgA(co, "LISA", "Terrible? Then they could be dropping them right now! Driver, is this the fast horse?", ANIMATION_SURPRISED);
}

// An intro calls neither showQuestComplete nor markQuestScriptRequirementFinished; that holds for
// all four intros here. This one plays up to the dimming lights, and outro_seasonal_0001_3 picks
// up several songs later.
Task intro_seasonal_0001_3(Context& co) {
  // The two singers are named by placeholder, so no line should rely on a particular name or
  // gender. Addison's own lines call them only friends, "they" or "both of you."
  co_await evt(co, "{QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} are waiting outside the theater, in velvet capes, humming at each other.", "");
  co_await dlgA(co, Q2, "Addison! Three tickets, as promised. Sorry they're warm, this cape has no pockets.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Warm I can live with. Just tell me they weren't in anybody's boot.");
  co_await dlgA(co, Q3, "Don't ask. Enjoy the show! Listen for me in the one about bells. I'm the third 'ding.'", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Good luck, both of you! You look like two very confident candles!", ANIMATION_CHEER);
  co_await evt(co, "Lisa pulls her hat down low and sets off toward the dumpsters. You steer her back to the entrance.", "");
  co_await dlgA(co, "LISA", "We go in the ~front~? Theaters have a front?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Fifteen years of stage doors and dumpsters! Somebody on my team is getting a very angry fruit basket.", ANIMATION_ANGRY);
  co_await evt(co, "Ushers in red coats line the lobby, handing everyone a bag of snacks and a hot chocolate.", "");
  co_await dlgA(co, U, "Fudge, candy canes, caramel corn, gumdrops... and a chocolate snowman who's had a hard trip.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "My bag has two more gumdrops than yours. I counted. I win!");
  co_await dlg(co, A, "It isn't a contest, sweetie, it's a snack bag. And you've already eaten one of the two.");
  // Two gumdrops ahead, less the one she has eaten, leaves Lisa one up. The fudge she claims
  // matters later: in intro_seasonal_0001_6 she is ashamed of having eaten it.
  co_await dlgA(co, "LISA", "Then I'm still one up, and the winner gets the fudge. That's the rule. I just made it.", ANIMATION_HAPPY);
  co_await evt(co, "Your seats are in a tiny gilded balcony, right above the stage.", "");
  co_await dlg(co, A, "I asked for this one because it's by the elevator. Mom wouldn't have had to do any stairs.");
  co_await dlg(co, U, "We'll tell her all about it tonight. Lisa, remember, you're a regular person.");
  co_await dlgA(co, "LISA", "You won't hear a peep.", ANIMATION_HAPPY);
  co_await evt(co, "The lights dim. One by one, the carolers file onto the stage.", "");
}

Task outro_seasonal_0001_3(Context& co) {
  co_await evt(co, "Several songs go by, including a flawless third 'ding.' Then the house lights come up a little.", "");
  co_await dlgA(co, Q2, "You've all known this one since kindergarten, so no hiding. Everybody sing 'Bring the Lantern In'!", ANIMATION_CHEER);
  // Sung lines are wrapped in tildes, the mark also used to stress single words in speech. Each
  // sung line opens and closes the pair within its own string, since every call receives its text
  // separately.
  co_await dlgA(co, Q3, "~Oh, bring the lantern in, my dears, the snow is on the sill...~", ANIMATION_HAPPY);
  co_await dlgA(co, A, "~The kettle's on, the bread is warm, the wind is on the hill...~", ANIMATION_HAPPY);
  co_await dlgA(co, U, "~And something, something, fa la la, the something something star...~", ANIMATION_HAPPY);
  co_await dlgA(co, A, "~We'll leave the door upon the latch...~", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "~...howEVer far you A-A-A-ARE, whoa-oh, YEAH!~", ANIMATION_CHEER);
  co_await evt(co, "Lisa's voice soars over eight hundred others and stays up there, doing loops.", "");
  co_await evt(co, "Every head turns. 'That's Lisa Bellandi!' somebody screams.", "");
  co_await dlgA(co, A, "Well, there goes our cover. Should we run? I can't run, I'm full of cocoa.", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "Finally, something I know how to do. Hold my snowman.");
  co_await evt(co, "She swings over the rail, climbs down a garland and lands on the stage with her hand out. A microphone arrives in it.", "");
  co_await dlgA(co, "LISA", "Hello, everybody! I'm just here as a regular person!", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "And this is my regular Christmas song, 'Keep the Receipt'!", ANIMATION_HAPPY);
  co_await evt(co, "The band comes in on the very first beat. They appear to have the sheet music.", "");
  co_await dlgA(co, "LISA", "~You sent me a diamond, you sent me a sleigh...~", ANIMATION_DANCE);
  co_await dlgA(co, "LISA", "~You sent me a card from a long way away...~", ANIMATION_DANCE);
  co_await evt(co, "Snow begins to fall from the rafters. The carolers part into two swaying lines.", "");
  co_await dlgA(co, U, "This looks rehearsed. How is this rehearsed? We've been with her the whole time!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "~Well, baby, it's lovely, but keep the receipt...~", ANIMATION_DANCE);
  co_await dlgA(co, "LISA", "~All that I wanted was you in that seat!~", ANIMATION_CHEER);
  co_await evt(co, "She blows a kiss and skips offstage. The applause shakes dust from the chandelier.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "After the show, you help Lisa load her bouquets into the carriage. The horse volunteers to take a few.", "");
  co_await dlgA(co, "LISA", "I could get used to a normal Christmas!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Yes, that's how it goes for most of us. Some years I skip the encore.");
  co_await evt(co, "Addison's phone chimes. She has it out before the chime is over.", "");
  // Second of three changes to the parents' flight: pushed back in inter_preview, moved to a later
  // plane here, given up in intro_seasonal_0001_6. They have to stay in that order, each being
  // worse news than the one before.
  co_await dlgA(co, A, "It's Dad. They're still at the doctor's. They're going to catch a later plane.", ANIMATION_SAD);
  co_await dlg(co, U, "Later than the late one? Tell me they still land tonight.");
  co_await dlgA(co, A, "A couple more hours. That's nothing. I've spent longer on a buttonhole.", ANIMATION_SAD);
  co_await dlg(co, "LISA", "So we keep going! What's next? Do I need to warm up?");
  co_await dlgA(co, A, "Lights! Every Christmas Eve, my family walks around the neighborhood and looks at all the houses.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Mom scores them out of ten. She's brutal. She made the Hendersons take down a penguin.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "We stand at other people's gates and give them scores? I've waited my whole life to be on this side!", ANIMATION_SURPRISED);
  // Saving the tens sets up a running score. Lisa shouts one at the second house, Addison keeps
  // hers for the gingerbread house, and the jet gets the last one in outro_seasonal_0001_7.
  co_await dlg(co, A, "Then welcome to this side, sweetie! Save your tens, though. The houses here make ours look like night-lights.");
  co_await dlg(co, U, "The best ones are all behind hedges. We'd need somebody who knows where every rich person lives.");
  co_await dlgA(co, A, "And what they paid! I've got the perfect guide.", ANIMATION_CHEER);
}

// Ethan rides along only for quest 4: he climbs in here and is dropped off after completion in the
// next scene. Later lines may mention him, as the first bargain in inter_tree does, but he is not
// at the tree farm to speak for himself.
Task intro_seasonal_0001_4(Context& co) {
  co_await evt(co, "The carriage halts on a street of boutiques so exclusive that each window holds one shoe. A heap of gift baskets climbs in.", "");
  co_await dlg(co, E, "It's me, I'm behind the pears. Will the horse go faster if I slip him a twenty?");
  co_await dlgA(co, A, "Ethan! Are you sure you can spare the time?", ANIMATION_HAPPY);
  co_await dlg(co, E, "It's my busiest season. I have ninety people to be thinking of warmly by midnight.");
  co_await dlgA(co, E, "But I can always fit in my three favorite clients.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "In what order?");
  co_await dlgA(co, E, "Who wants to see the best-decorated mansions in town? I know every one.", ANIMATION_CHEER);
  co_await dlg(co, E, "Left at the fountain, driver. Head for the glow.");
}

// Three houses, three verdicts: the white one is worth an eight, Lisa shouts ten at the silent
// symphony, and Addison gives her mother's first ten to the gingerbread house. Addison's verdict
// has to come last, as her wish to bring her mother there is what the later scenes take away.
Task outro_seasonal_0001_4(Context& co) {
  co_await evt(co, "The first house is tall and stately, traced in pure white lights. On the lawn, mechanical reindeer nod before a silver sleigh.", "");
  co_await dlg(co, E, "Paloma Quist, the designer. She rejected thirty shades of white. The reindeer have been taken in at the waist.");
  co_await dlgA(co, A, "It's so ~elegant~. Mom would give it an eight and then talk about it for years.", ANIMATION_LOVE);
  co_await dlg(co, "LISA", "It's kind of tame. When does it start?");
  co_await dlgA(co, E, "I thought you'd say that. Driver, next corner, and cover the horse's eyes.", ANIMATION_HAPPY);
  co_await evt(co, "The second house is ablaze. Its lights blink in syncopation, gables answering chimneys, a whole symphony without a sound.", "");
  co_await evt(co, "It builds to a crescendo and bursts into stars. Behind you, the rest of the city dims slightly.", "");
  co_await dlgA(co, "LISA", "TEN! Do they tour? I want it to open for me!", ANIMATION_CHEER);
  co_await dlgA(co, U, "I can still see it with my eyes shut.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "That clears up by New Year's. Here's my own favorite.");
  co_await evt(co, "The last is a gingerbread house out of a fairy tale, with icing on the eaves and glowing gumdrops up the path.", "");
  co_await dlg(co, E, "An entertainment lawyer lives there. People wander in and are never seen again.");
  co_await dlgA(co, A, "That's the ten. Mom's never given one. I'm bringing her here straight from the airport.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "You drop Ethan at a producer's gate and hand his baskets down after him.", "");
  co_await dlg(co, U, "That tour was worth at least ten percent, Ethan. Send us a bill.");
  co_await dlgA(co, E, "No charge. It's Christmas. Don't let it get around.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Where next? And nobody say bed! I've never stayed up this late for anything but a reshoot.", ANIMATION_CHEER);
  co_await dlgA(co, A, "Now we need a tree to decorate! At home we hike into the forest and Dad hurts his back.", ANIMATION_HAPPY);
  co_await dlg(co, U, "The nearest forest is on a soundstage.");
  co_await dlg(co, A, "So we're going to the tree farm. It's next to the freeway, but with earmuffs on, it could be a river.");
  co_await dlgA(co, "LISA", "Which one's the biggest they've got? Because I want that one, and I want it to have a name.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "Oh, this is going to be such a big night for you.", ANIMATION_HAPPY);
}

// Three menus run in turn, and their weight differs. footing and rumor change only the next few
// lines, after which the paths meet again; bargain alone is stored, and it decides how the next
// scene opens. Every path reaches the requirement call at the end.
Task inter_tree(Context& co) {
  co_await evt(co, "You're two steps into the tree farm, skirting a wide brown puddle, when somebody shoves you hard from behind.", "");
  co_await dlgA(co, B, "Oops.", ANIMATION_HAPPY);

  // The result is the position of the chosen option, counted from 0 along the '|' separators.
  // "Keep your balance!" is third, so it comes back as 2. Reordering the options without changing
  // the test below would reward a fall.
  const int footing = co_await showTextMenu(co, "Quick!", "Fall in the mud!|Trip!|Keep your balance!|Flop!", false, 3);
  // Options 0, 1 and 3 all land in the mud, and so does any value outside the list, such as that
  // of a player too slow to answer, so no separate timeout branch is needed.
  if (footing == 2) {
    co_await evt(co, "You stumble, windmill, waltz briefly with a small spruce and come out of it standing.", "");
    co_await dlgA(co, A, "What reflexes, {YOU}! Not a spot on you!", ANIMATION_CHEER);
  } else {
    co_await evt(co, "You land face first in the mud. It's deeper than it looked.", "");
    co_await dlgA(co, U, "It's pine scented. That makes it worse.", ANIMATION_SAD);
    co_await dlgA(co, "JENNI", "Stay down, I'm getting a picture for everyone I know. #{YOU}InTheMud #SeasonsEatings #Blessed", ANIMATION_HAPPY);
    co_await dlg(co, A, "Up you come, {YOU}. It'll brush off, and honestly, you can wear brown.");
  }

  // From here the text must suit a player who fell and one who kept standing. Lisa's shout answers
  // the shove itself, which happened on both paths.
  co_await dlgA(co, "LISA", "Hey! Watch where you're going!", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Lisa! I didn't know you could be out of the water this long. You're so brave not to moisturize.", ANIMATION_HAPPY);
  co_await dlg(co, "LANCE", "Don't start anything, {YOU}. Remember your probation! That's the bad one, right?");
  co_await dlg(co, "JENNI", "One call to Professor Hunt and the university board. My thumb's already on it. #NaughtyList");
  co_await dlgA(co, A, "Bianca, it's Christmas. Could you be decent for one night?", ANIMATION_SAD);
  co_await dlgA(co, B, "Ugh, Christmas. A whole holiday about ~other people~ getting things.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Then why are you at a tree farm?");
  co_await dlg(co, "SHAE", "Her father throws a giant party every year, and we get sent for the giant tree. Guess who holds the heavy end.");
  co_await dlg(co, "SHAE", "And we stopped for a blowout, so now there's hardly any left.");
  co_await dlgA(co, "JENNI", "Which means anything taller than Lance is ours. Don't even look up. #Dibs #TallOrNothing", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I've cared about trees for twenty minutes, and I am getting the BEST one!", ANIMATION_ANGRY);
  co_await evt(co, "She ducks under Lance's arm and bolts past the lot of them. You and Addison tear after her.", "");
  co_await dlgA(co, A, "There! That big gorgeous one, behind Santa's workshop!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Shortcut! Through the toys!", ANIMATION_CHEER);
  co_await evt(co, "You plunge through the display, dodging children and hurdling an elf on his break. Bianca's crew is right behind you.", "");
  co_await dlg(co, "LISA", "Get the kids to mob them! Trust me, nothing gets through kids!");
  // This line breaks off at "They're..." and the menu finishes the sentence, which is why each
  // option starts with an ellipsis. A new option has to read on from those words.
  co_await dlgA(co, U, "Hey, everybody! See those four people? They're...", ANIMATION_CHEER);

  // Numbering again follows the option text: 0 is Santa's helpers, 1 bad guys, 2 candy. The three
  // are tested one by one, so the last else is reached only when none of them was picked.
  const int rumor = co_await showTextMenu(co, "They're...", "...Santa's helpers!|...bad guys!|...carrying candy!", false, 3);
  if (rumor == 0) {
    co_await evt(co, "A cheer goes up. Two dozen children charge Bianca's group, all reciting their lists.", "");
    co_await dlgA(co, B, "Get back! I hate children! I hated them when I ~was~ one!", ANIMATION_SURPRISED);
    co_await shaeMeetsTheChildren(co);
  } else if (rumor == 1) {
    co_await evt(co, "The children take one look at Bianca, believe you completely, and flee the workshop shrieking.", "");
    co_await dlgA(co, "LISA", "That backfired! You cleared them a lane!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Kids these days. In my time we'd have kicked a shin.", ANIMATION_ANGRY);
    co_await dlg(co, A, "Be old later! There's no time!");
  } else if (rumor == 2) {
    co_await evt(co, "Every small head turns at once. They swarm Bianca's group, begging and going through pockets.", "");
    co_await dlgA(co, B, "I don't have any candy! I haven't had sugar since my christening! That's a ~lipstick~!", ANIMATION_SURPRISED);
    co_await shaeMeetsTheChildren(co);
  } else {
    // The time ran out.
    co_await dlgA(co, U, "They're, um... enrolled in college...", ANIMATION_SAD);
    co_await evt(co, "The children stare. One of them slowly eats a bit of mitten.", "");
    co_await dlgA(co, "LISA", "Forget it, you've lost the room! Run!", ANIMATION_ANGRY);
  }

  // Whatever was said about Bianca's crew, the player still gets to the trunk first, by half a
  // second. rumor is not read again after this, so the tree can be lost only in the bargaining.
  co_await evt(co, "You burst out the back of the workshop and slap the trunk, half a second ahead of a set of manicured nails.", "");
  co_await dlgA(co, U, "Ours! This tree is ours!", ANIMATION_CHEER);
  co_await dlgA(co, B, "It isn't anybody's until money changes hands. Hello? Tree person! I want to be sold something!", ANIMATION_ANGRY);
  co_await dlg(co, D, "Evening. Familiar faces, I see. I run this farm in the winter. It's like the club, but the line holds still.");
  co_await dlgA(co, B, "Fascinating. I'm buying this one. Wrap it.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "We were here first! I ~ran~! With my own legs!", ANIMATION_ANGRY);
  co_await dlg(co, B, "No, ~we~ were first. The poor things are delirious from the exercise.");

  // Only option 0 wins the tree. It rests on Ethan's good name, while paying double and
  // threatening to see a manager both offend Diego. Each option, and the timeout, has its own
  // branch because each leads to a different reason for the verdict.
  const int bargain = co_await showTextMenu(co, "Convince Diego!", "Ethan trusts me. You can too.|I'll pay double!|Sell it, or I'll see your manager!", false, 5);
  if (bargain == 0) {
    co_await dlg(co, D, "That's true, Ethan's always with you. Solid guy. He read my SCREENPLAY, right to the end.");
    co_await dlgA(co, D, "You're on the list. The tree is yours.", ANIMATION_HAPPY);
    co_await dlgA(co, B, "I don't believe this. I've been bounced from a ~shrub~!", ANIMATION_ANGRY);
    co_await dlgA(co, "JENNI", "Enjoy your one-star review. 'Rude staff, too many needles.' #NeverAgain #Sappy", ANIMATION_ANGRY);
    co_await dlgA(co, "LANCE", "Fine! We'll buy a fake one somewhere else! From a fake farm!", ANIMATION_ANGRY);
    co_await dlgA(co, A, "Thank you, Diego! Oh, wait until my mom sees it.", ANIMATION_HAPPY);
  } else if (bargain == 1) {
    co_await dlgA(co, D, "Double? You think I raised this tree for money? I do it to make people happy.", ANIMATION_ANGRY);
    co_await dlg(co, D, "It goes to the lady. Please, miss, put it where lots of children will see it.");
    co_await dlgA(co, B, "Thank you so much. What a thought. I certainly heard you say it.", ANIMATION_HAPPY);
  } else if (bargain == 2) {
    co_await dlgA(co, D, "I own the place. One moment, I'll ask myself. He doesn't care for your attitude either.", ANIMATION_ANGRY);
    co_await dlg(co, D, "The tree leaves with the other party.");
    co_await dlgA(co, B, "Ha! I won, and I was the ~polite~ one! Somebody write down the date!", ANIMATION_CHEER);
  } else {
    // The time ran out.
    co_await dlgA(co, U, "We, uh... the thing is, with trees...", ANIMATION_SURPRISED);
    co_await dlgA(co, B, "You see? {YOU} has nothing to say, because I'm telling the truth.", ANIMATION_HAPPY);
    co_await dlg(co, D, "In a courtroom drama, that pause would be a confession. It's your tree, miss.");
    co_await dlgA(co, B, "Yes! Oh, I feel it now, the holiday spirit! Shae, lift.", ANIMATION_CHEER);
  }

  // A second test on the same value gathers the three ways of losing into one ending. With bargain
  // at 1, for example, Diego first refuses the double price in the branches above, then this else
  // runs, stores HALF_DEAD_TREE and leads the group to the back of the farm.
  if (bargain == 0) {
    // The outcome is kept as a property because the local bargain is gone once this scene ends.
    // outro_seasonal_0001_5 reads it back under the same key, "tree", so the key has to match in
    // both scenes.
    setQuestProperty("tree", GOOD_TREE);
    co_await dlgA(co, D, "Happy holidays, all of you. Keep her watered. She likes to be read to.", ANIMATION_HAPPY);
  } else {
    setQuestProperty("tree", HALF_DEAD_TREE);
    co_await dlg(co, D, "There are a few left in the back. Lower your voices when you go in.");
    co_await dlgA(co, A, "Thanks anyway, Diego.", ANIMATION_SAD);
    co_await evt(co, "In the back, a half-dead tree leans on the fence. You look at it, and some needles fall off.", "");
    co_await dlgA(co, "LISA", "That's pathetic. I've had bigger garnishes.", ANIMATION_SAD);
    co_await dlg(co, A, "It only needs a little love! It's just like the scrawny one in that old holiday cartoon.");
    co_await dlg(co, "LISA", "I think we should put it out of its misery. The horse could do it.");
    co_await dlgA(co, A, "It is not dying, and it's all we've got, and we are going to make the best of it!", ANIMATION_ANGRY);
  }

  // Stands outside both branches, so a lost tree finishes the requirement just as a won one does.
  // Moved into the first branch, it would be skipped by everyone who lost the bargain.
  markQuestScriptRequirementFinished();
}

// Two choices shape this scene. The first was made at the farm and arrives as a stored property;
// the second, the holiday, is asked here and is not stored. The lines between and after the
// branches are shared, so they have to fit a grand tree and a wilted one alike.
Task outro_seasonal_0001_5(Context& co) {
  co_await evt(co, "Back at Lisa's, the three of you stand the tree in a champagne bucket and start decorating.", "");

  // The reader gives the quest's full name as well as the key, where the writer gave the key
  // alone. A stored 0 equals GOOD_TREE and brings out Lisa's delight; a stored 1 fails the test
  // and gives the tree that knelt under one ball.
  if (getGameProperty("seasonal_0001_holiday_5", "tree") == GOOD_TREE) {
    co_await dlgA(co, "LISA", "I love our tree! I'm naming him Norris. He'd be so touched.", ANIMATION_CHEER);
    co_await dlgA(co, U, "Best one in town. I think it's still got an owl.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "I can't believe we beat Bianca's whole crew, on foot, in these boots!", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "LISA", "It's a little sad. I hung one ball on it and it knelt.", ANIMATION_SAD);
    co_await dlg(co, A, "I won't hear that in front of it. Some tinsel, some lights, and nobody will know what it's been through.");
    co_await dlgA(co, U, "It looks better already. That branch is practically horizontal.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, A, "Lisa, would you put the star on top? It's the highest honor we have.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Me? The maid usually does it. I come downstairs and it's happened.", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "We celebrate kind of differently. Mom gives me a robe and we go over my numbers.");
  co_await dlg(co, A, "Well, every family's different. Pointy end up, sweetie. They're all pointy, just pick one.");
  co_await dlgA(co, A, "Oh, {YOU}, I've dragged you all over town and never asked! Which holiday do you celebrate?", ANIMATION_SURPRISED);

  // This call stops after the option list, without the two extra arguments of the farm menus, and
  // the last else belongs to a real option, "Whichever one has presents," at index 3. A fifth
  // option would fall into that else too, unless it got a branch of its own.
  const int holiday = co_await showTextMenu(co, "What do you celebrate?", "Hanukkah.|The winter solstice.|Christmas.|Whichever one has presents.");
  if (holiday == 0) {
    co_await dlgA(co, A, "Happy Hanukkah! Then we're baking rugelach next, and sufganiyot, and you're in charge of the jelly!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'd love that. We get eight nights, so there's time to get them wrong.", ANIMATION_HAPPY);
  } else if (holiday == 1) {
    co_await dlg(co, A, "The shortest day and the longest night, and then it only gets lighter. Oh, I like that one a lot.");
  } else if (holiday == 2) {
    co_await dlgA(co, U, "Christmas, and I love all of it. The trees, the snowflake cookies, the sap that won't come off until March.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "LISA", "Now that's my kind of philosophy! Put me down for every holiday with a bow on it.", ANIMATION_HAPPY);
  }

  co_await evt(co, "You loop on the garlands and hang the ornaments. When those run out, Lisa fetches her earrings.", "");
  co_await dlgA(co, A, "Hands off, everybody! I declare this tree trimmed!", ANIMATION_CHEER);

  // Completion comes with the tree trimmed, before the bad news. Addison's phone then starts the
  // next quest's trouble, and the scene stops on a question that intro_seasonal_0001_6 answers in
  // its first line.
  co_await showQuestComplete(co);

  co_await evt(co, "You switch off the lamps and step back to admire it. The star is crooked. No one fixes it.", "");
  co_await dlgA(co, "LISA", "Okay. I get why you'd have a tree.", ANIMATION_HAPPY);
  co_await dlg(co, U, "High praise. Can we put that on its poster?");
  co_await evt(co, "Addison's phone buzzes. She's already reaching for her coat as she reads it.", "");
  co_await dlgA(co, A, "Oh! Oh, no.", ANIMATION_SAD);
  co_await dlg(co, U, "Addison, you've gone white. Is it your mom?");
}

// The cancelled flight, Lisa's careless remark and her regret have to run in this order: she can
// only be sorry once the player has told her what the appointments were for. Addison has left for
// the kitchen by then, so the apology itself waits for the next scene.
Task intro_seasonal_0001_6(Context& co) {
  co_await dlgA(co, A, "It's Mom. The doctor won't let her fly. They're not coming.", ANIMATION_SAD);
  co_await dlgA(co, A, "She says she's sorry for spoiling my plans. She's ~sorry~.", ANIMATION_SAD);
  co_await dlgA(co, A, "I should have just gone home. I'll never get a ticket now.", ANIMATION_SAD);
  co_await dlg(co, "LISA", "So your mom bailed. Join the club! I'm stuck here alone too. There's always next year.");
  co_await dlgA(co, A, "I need to be in the kitchen.", ANIMATION_SAD);
  co_await dlgA(co, U, "Lisa, her mom's very sick. That's what all the appointments are.", ANIMATION_SAD);
  co_await dlgA(co, U, "There might not be a next year. This could be her last Christmas.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "I used their tickets. I ate their fudge. And then I said ~that~. I'm such a jerk.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Addison! Wait, come back!", ANIMATION_SAD);
}

// Lisa tells nobody what she has arranged. This scene and the next intro keep to hints: a phone
// call, a town car, no questions. Naming the jet before outro_seasonal_0001_7 would spend the
// surprise.
Task outro_seasonal_0001_6(Context& co) {
  co_await evt(co, "You find Addison on the kitchen floor with the cookie tin, wiping tears off her phone so she can keep scrolling.", "");
  co_await dlgA(co, A, "Booked. Booked. They're all booked. I promised her.", ANIMATION_SAD);
  co_await dlgA(co, U, "I know you did. Come here. We'll stay on this floor as long as you want.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "I'm sorry, Addison. I didn't know, because I didn't ask. I was thinking about me.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "But I think I can make it up to you. Wait. Yes! I can!", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "Give me a little time, and nobody follow me. I'm about to be extremely bossy on the phone.");

  co_await showQuestComplete(co);

  co_await dlgA(co, "LISA", "It's all set up! Coats on! The town car's outside, and there's a scarf for everyone. Don't argue, just wear it!", ANIMATION_CHEER);
  co_await dlgA(co, A, "Where are we going?", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Somewhere that'll cheer you up. No questions. Move!", ANIMATION_HAPPY);
}

Task intro_seasonal_0001_7(Context& co) {
  co_await evt(co, "Lisa leans forward and whispers directions to the driver. The town car slides out into the empty streets.", "");
  co_await dlgA(co, A, "This is sweet, Lisa, but I'd really like to be alone.", ANIMATION_SAD);
  co_await dlgA(co, A, "If it's a club, or a spa, I can't. I don't have any fun left in me.", ANIMATION_SAD);
  co_await dlg(co, "LISA", "I did your traditions all night, and I was outdoors for most of them. This one's mine. Trust me?");
  // What is in the napkin goes unexplained here. The final scene supplies the answer: the broken
  // cookies, taken along for her mother.
  co_await evt(co, "Addison nods and shuts her eyes. She keeps one hand in her coat pocket, around something wrapped in a napkin.", "");
  // The blue lights belong to the airport, left unnamed here. Addison recognizes it in the first
  // line of the next scene, so naming the place in this narration would take that line away from
  // her.
  co_await evt(co, "Miles later, the car slows. Rows of small blue lights stretch away into the dark.", "");
  co_await dlgA(co, "LISA", "One more light display. Look out the window.", ANIMATION_HAPPY);
}

// Completion falls between the farewell and the quiet epilogue. The jet leaves before it, so
// Addison has no lines after that point, and only Lisa and the player talk over the cookies.
Task outro_seasonal_0001_7(Context& co) {
  co_await dlgA(co, A, "The airport? But every flight's sold out, I checked them all twice!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "That one isn't. It's my jet. The pilot's ready, and he's taking you home.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "You'll be there before she wakes up.");
  co_await evt(co, "Addison tries to speak. Then she throws her arms around Lisa and holds on, crying into her collar.", "");
  co_await dlgA(co, A, "It's the best present anybody ever gave me. It's a ten, Lisa.", ANIMATION_HAPPY);
  // The gingerbread house is the one Addison meant to show her mother in quest 4. Telling her
  // about it now stands in for the visit.
  co_await dlgA(co, "LISA", "Go! Go on, before I cry! Tell her about the gingerbread house!", ANIMATION_CHEER);
  co_await evt(co, "Still in tears, Addison runs up the steps. You both wave until the jet is one more light in the sky.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "You and Lisa have Christmas on her living room floor. Addison has left the cookie tin by the tree.", "");
  co_await dlg(co, "LISA", "These are all perfect. Weren't there some broken ones?");
  co_await dlgA(co, U, "They're on the jet.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "You know, this is nice. I mean, it's no resort party. Nobody's juggling fire. Nobody's asked me for a song.");
  co_await dlgA(co, "LISA", "But I've got this warm feeling, right here. Is it from helping a friend? Does that happen every time?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Pretty much. It even works without a plane.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "Huh. Pass me a snowflake.", ANIMATION_HAPPY);
  // Steps out of the story to wish the player well, so it stays last, after Lisa's closing line.
  co_await evt(co, "Happy holidays from everyone at Velmora U! We hope you enjoyed this special quest.", "");
}

}  // namespace

// Only load() can be called by name from other files; the scenes sit in an unnamed namespace. It
// hands over all thirteen in story order, with inter_tree standing where an intro for quest 5
// would be. shaeMeetsTheChildren is not in the list, as inter_tree awaits it itself.
void load() {
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_seasonal_0001_1),
      QAN_SCENE(outro_seasonal_0001_2),
      QAN_SCENE(intro_seasonal_0001_3),
      QAN_SCENE(outro_seasonal_0001_3),
      QAN_SCENE(intro_seasonal_0001_4),
      QAN_SCENE(outro_seasonal_0001_4),
      QAN_SCENE(inter_tree),
      QAN_SCENE(outro_seasonal_0001_5),
      QAN_SCENE(intro_seasonal_0001_6),
      QAN_SCENE(outro_seasonal_0001_6),
      QAN_SCENE(intro_seasonal_0001_7),
      QAN_SCENE(outro_seasonal_0001_7),
  });
  // {YOU} turns up in many of the scenes, even inside a hashtag at the tree farm, where other
  // letters touch it on the right.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::seasonal_0001_holiday
