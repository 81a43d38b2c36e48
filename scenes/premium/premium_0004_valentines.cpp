// A Valentine's special. At ARIA's party, notes from an admirer lead to the hotel roof, where the player decides who
// has been writing them.

#include "scenes/common.h"

namespace scenes::premium_0004_valentines {
namespace {

using namespace qan;

// Stored as "admirer". Saved games hold these numbers, which do not follow the order of the menus.
enum Admirer {
  // The numbers match the girls' menu in inter_roof (Aria 0, Lisa 1, Addison 2) but not the guys'
  // menu, where Crash is option 0 and is stored as 3. inter_roof writes these values and
  // outro_premium_0004_valentines_5 compares against them, so a new admirer needs an unused
  // number. Renumbering an existing one would give an old save somebody else's finale.
  ARIA = 0,
  LISA = 1,
  ADDISON = 2,
  CRASH = 3,
  ETHAN = 4,
  // Hunt is option 3 of the guys' menu and Chris option 2, the reverse of their order here. The
  // enumerator follows the speaker id "THOMAS" used on his lines, while the menu says "Thomas
  // Hunt" and his two helpers are meetHunt and endWithHunt.
  THOMAS = 5,
  CHRIS = 6,
};

// Either of ARIA's two flags can be set without the other, so both arms here must fit both of her greetings in the outro.
Task inter_preview(Context& co) {
  // Each co_await holds back the next statement until the awaited one is done, so the order of
  // statements is the order of play. The context comes in by reference and is used after every
  // suspension, so it has to outlive the scene. Both points hold for all the Task functions below.
  co_await evt(co, "It's Valentine's Day, and Aria has had her family's hotel painted pink for the night. You pull up with Addison and Ethan.", "");
  co_await dlgA(co, U, "A party at the Sheridan Halcyon! Last Valentine's I split a box of chalky hearts with myself.", ANIMATION_CHEER);
  co_await dlgA(co, A, "I can't wait to see the decor, and the gowns, and who's wearing red like they mean it and who's wearing it ~at~ someone.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "A building full of lonely celebrities. Somewhere in there could be the greatest client I'll ever have.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm standing right here. I just tipped your valet.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "Second greatest. First place is taken for life, and tips like a legend.", ANIMATION_GUYFLIRT);
  // The statue shrinks as the night goes on, and later lines depend on the order: whole here, a
  // thumb gone in the first outro, down to one arm in the second, two feet on a pedestal in the
  // fourth. meetLisa then names the culprit, and endWithLisa repeats the hazelnut.
  co_await evt(co, "The lobby is a forest of ten-foot roses and giant teddy bears. In the middle stands a life-size Aria, made of chocolate.", "");
  co_await dlgA(co, U, "That bear is wearing a name tag. I think he works here.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "The statue has eyelashes! Somebody piped those, one at a time, and then went home to their family!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Nico Larkspur, Junie Solano and two of the three Imogens, and I'm not off the doormat yet.", ANIMATION_CHEER);

  // The property is compared with the text "TRUE", so any other value takes the else arm. This arm
  // has Aria inviting the player in person, which needs the two to have talked already. The other
  // arm has to credit the invitations to Lisa instead.
  if (getGameProperty("ARIA_STARTED", "ARIA_FLAG") == "TRUE") {
    co_await dlgA(co, U, "I can hardly believe Aria invited us. She told me it'd be 'a few people and a snack.'", ANIMATION_HAPPY);
  } else {
    // The question is about Aria's fame and does not say that the two have never met. That keeps
    // it true for a player who takes this arm and is then greeted by Aria as a favorite in the
    // outro. Ethan's answer also supplies the link to Lisa's show that the dancers below rely on.
    co_await dlg(co, U, "Embarrassing question. Who ~is~ Aria, fame-wise? What do you do to get a statue?");
    co_await dlgA(co, E, "Lower your voice! Eighteen years old, Princess Periwinkle on Lisa's mermaid show! Lisa got us these invitations!", ANIMATION_ANGRY);
  }
  co_await dlg(co, E, "Aria's Valentine's parties are always like this. Last year Marvella sang from inside a swan.");

  // Ethan and Addison have to be gone before the envelope appears. The player counts their absence
  // against them a few lines later, and in meetEthan he admits that the producer was an excuse and
  // he was behind a bear.
  co_await evt(co, "Ethan scents a producer and Addison spots a cape. In seconds, the crowd has closed behind them both.", "");
  co_await dlg(co, U, "Wait up! If we get separated, meet me at the bear! The ~other~ bear!");
  co_await evt(co, "The concierge glides into your path and holds out a golden envelope. Your name is written across it.", "");
  co_await dlgA(co, U, "For me? If it's a bill, I've only been breathing since the door.", ANIMATION_SURPRISED);
  co_await evt(co, "Inside is a single card. The handwriting has been carefully disguised as better handwriting.", "");
  // The notes are read aloud as dialogue, wrapped in a pair of tildes. The same mark also stresses
  // single words elsewhere, so a stressed word inside a note would end the pair early. {YOU}
  // stands where the name on the envelope belongs.
  co_await dlg(co, U, "~Dear {YOU}, I have admired you for some time now, mostly while pretending to look at something else.~");
  co_await dlg(co, U, "~Tonight I have a few surprises planned. Enjoy the party, and I will work on my nerve.~");
  // meetEthan quotes "Yours, if you like" word for word as the clue that gave him away, so a
  // change to this signature has to be made there too.
  co_await dlg(co, U, "~Yours, if you like, Your Anonymous Admirer.~");
  co_await dlgA(co, U, "I have an admirer? Who? I've been so careful to be a mess.", ANIMATION_SURPRISED);
  co_await evt(co, "You lower the card and sweep the lobby. Suddenly everyone you know is acting suspiciously normal.", "");
  // These three lines place six suspects in pairs: Aria and Lisa, Crash and Chris, Addison and
  // Ethan. The combed hair comes back in meetCrash as the reason he was found out. Hunt is left
  // out on purpose of the plot, since his ending depends on surprise.
  co_await dlg(co, U, "There's Aria and Lisa with the old ~Splashleigh~ dancers. Were they giggling before I looked?");
  co_await dlg(co, U, "Crash is at the bar with Chris. Chris is blushing, and Crash has combed his hair. With what?");
  co_await dlg(co, U, "And Addison and Ethan, just ahead. Who both ran off right before this arrived.");
  co_await dlgA(co, U, "Could it be one of them? I came here to eat, and now I have to solve something.", ANIMATION_SURPRISED);
  // The six names match the pairs above, and "someone you'd never suspect" covers the seventh
  // value of Admirer, THOMAS. Naming him here would give away the last option of the guys' menu.
  co_await evt(co, "Who is your admirer? Addison, Lisa or Aria? Ethan, Chris or Crash? Or someone you'd never suspect?", "");
  co_await evt(co, "Keep playing to follow the golden envelopes and find out!", "");

  // Called once the whole preview has played, with no condition. inter_roof, the other scene that
  // makes this call, does so only if the player accepts the admirer just met.
  markQuestScriptRequirementFinished();
}

// Picks up from the preview with the envelope in hand. Addison's remark about the nice paper is a
// planted clue: meetAddison has the player recall that she complimented her own stationery. It has
// to stay vague enough to be innocent when somebody else is chosen.
Task outro_premium_0004_valentines_1(Context& co) {
  co_await evt(co, "You catch up with Ethan and Addison beneath the roses, and study them both for signs of longing.", "");
  co_await dlg(co, E, "What took you so long, {YOU}? And why are you looking at me like a customs officer?");
  co_await dlgA(co, A, "Ooh, what's in the envelope? That's really nice paper. I mean, I assume.", ANIMATION_HAPPY);
  co_await evt(co, "Before you can cross-examine her, Lisa and Aria come skidding across the marble, arm in arm.", "");

  if (getGameProperty("ARIA_ADDED", "ARIA_FLAG") == "TRUE") {
    co_await dlgA(co, "ARIA", "{YOU}! My favorite! Don't tell the other seven hundred. Here's your party favor, it's only diamonds!", ANIMATION_HAPPY);
    // The number of rings is whatever onceOnly returns for 5, and that result rather than a
    // literal 5 goes to the next line along with REWARD_RINGS. Writing 5 there directly would
    // bypass onceOnly. The else arm hands out no rings, so its text mentions no gift.
    const int diamonds = onceOnly(5);
    co_await dlgA(co, U, "Thanks for inviting me, Aria. This party's incredible. I was expecting a pencil with hearts on it.", ANIMATION_HAPPY, REWARD_RINGS, diamonds);
  } else {
    // Lisa does the talking first because Aria cannot be assumed to know the player in this arm.
    // The arm says "formal introduction" rather than "first meeting", which leaves room for a
    // player who has already spoken with her.
    co_await dlgA(co, "LISA", "I don't care who's met who, I'm doing a formal introduction. Aria, this is {YOU}, who I never shut up about!", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "She really doesn't! I feel like we've been best friends since birth! I've already cried about losing you!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "Oh! Well, it's a pleasure to meet you formally, and I'm not going anywhere. This party's incredible.", ANIMATION_SURPRISED);
  }

  co_await dlgA(co, "ARIA", "You like it? Oh, I'm so glad! Did you see my teeny statue? I had to hold that pose for two days!", ANIMATION_CHEER);
  co_await dlgA(co, U, "You look good enough to eat. I'm not the first to think so, either. You're missing a thumb.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "That could have been anybody. It had hazelnut in it, apparently.");
  co_await dlgA(co, "LISA", "Anyway! The desserts you're ~allowed~ to eat are in the restaurant, by the bar.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Can we go see? I put a secret elastic panel in this dress and I want to know if it works.", ANIMATION_CHEER);

  // The quest is declared complete in the middle of the scene, not at its end. The lines after it
  // are a bridge that walks the trio toward the bar, where the next intro begins. The outros of
  // parts 2, 3 and 4 are built the same way.
  co_await showQuestComplete(co);

  co_await dlgA(co, "ARIA", "Go, go! More guests just came in, and some of them have been here a whole minute without a hug!", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "I call all the chocolate! That's legal, I said it first!", ANIMATION_CHEER);
  co_await dlg(co, E, "It is binding. Somebody should warn the statue.");
  co_await evt(co, "You, Ethan and Addison follow the smell of burnt sugar toward the hotel bar.", "");
  co_await dlgA(co, A, "Oh. Oh, look at them all. I should have used more elastic.", ANIMATION_SURPRISED);
}

// Starts at the bar door, where the previous outro left the three of them. Lisa and Aria stayed
// behind in the lobby, so neither speaks here, and Lisa has to come to the table later to fetch
// the group.
Task intro_premium_0004_valentines_2(Context& co) {
  co_await evt(co, "The three of you step into the bar, where the air alone has about ninety calories.", "");
  co_await dlgA(co, U, "The desserts go on for rows. I can see the curve of the earth in the eclairs.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "And there's another chocolate Aria, with a chocolate Lisa! Aw, and Lisa's has chocolate on its face.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Look, the buffet has a theme. It starts at 'Crush,' goes through 'Going Steady,' and 'Breakup' is just ice cream.");
  co_await dlgA(co, E, "I'm ready to commit. Hand me a fork.", ANIMATION_HAPPY);
}

Task outro_premium_0004_valentines_2(Context& co) {
  co_await evt(co, "You take a heart-shaped plate from the stack. It's a terrible shape for holding a lot.", "");
  co_await dlgA(co, U, "I don't know where to begin. I've never had so much to lose.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "The strawberries are wearing chocolate tuxedos! With ~lapels~! I'm taking the whole wedding party.", ANIMATION_CHEER);
  co_await dlgA(co, E, "This one's got my name on it. Well, it says 'Eton Mess,' but I've answered to worse.", ANIMATION_HAPPY);
  co_await dlg(co, A, "What about you, {YOU}? What are you having?");

  // Options are separated by a vertical bar, so none may contain one, and the result counts from
  // 0: the souffle is 0, the pears 1 and the cheesecake 2. Reordering the text means reordering
  // the tests below.
  const int dessert = co_await showTextMenu(co, "Which dessert do you take?", "The chocolate liqueur souffle.|Flambeed vanilla pears with caramel sauce.|The ricotta cheesecake.");
  // The dessert is kept in a local variable and not stored, so it changes nothing outside these
  // three arms. The last arm has no test of its own and takes the cheesecake along with any result
  // other than 0 or 1.
  if (dessert == 0) {
    co_await dlg(co, U, "The souffle, please. I'm whispering so it doesn't fall.");
    co_await evt(co, "The waiter cracks the top with a spoon and pours in hot chocolate sauce. He waits for you to say when. You don't.", "");
    co_await evt(co, "The first bite is like being forgiven by a cloud.", "");
    co_await dlgA(co, U, "Call off the search. I've found my valentine.", ANIMATION_LOVE);
  } else if (dessert == 1) {
    co_await dlg(co, U, "I'll have the pears. Something nice and quiet.");
    co_await evt(co, "The waiter bows, produces a match, and sends a yard of blue flame roaring off your plate.", "");
    co_await dlgA(co, U, "What did it ever do to you? Do I still have eyebrows?", ANIMATION_SURPRISED);
    co_await evt(co, "The fire dies down, leaving the pear golden and glistening in a pool of caramel.", "");
    co_await evt(co, "You take a bite much too big for the occasion. It melts into vanilla and smoke.", "");
    co_await dlgA(co, U, "Oh, that's gorgeous. From now on I want all my fruit to have survived something.", ANIMATION_HAPPY);
    co_await dlgA(co, E, "Waiter, one for me too. Bigger flame, and wait until that producer's looking.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "Cheesecake, please. Cut it like you're mad at the hotel.");
    co_await evt(co, "The waiter serves a slice that could stop a door, and showers it with orange zest from a great height.", "");
    co_await evt(co, "You try a forkful. It's cool and bright, and so light that you check the fork.", "");
    co_await dlgA(co, U, "Mmm! It's got cheese and an orange. I'm going to remember this as a salad.", ANIMATION_HAPPY);
  }

  // The three arms meet here, and from this point the text may not say what was eaten. That is why
  // the player later chases a "last crumb", which suits souffle, pears and cheesecake alike.
  co_await evt(co, "On the way to a table, you squeeze past the entire cast of the fairy-tale series ~Thornwick~, and several of their wigs.", "");
  co_await dlgA(co, U, "Don't look, but I just stepped on the wicked witch. Should I be worried?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Very. She's turned three people into toads, and that was at her contract talks.");
  co_await dlgA(co, A, "But such a great character! Perfect cheekbones, big house in the woods, fattens up all the guests...", ANIMATION_HAPPY);
  // Chris interrupts from behind a fern, and his excuse of "passing through it" is what gives him
  // away in meetChris. He leaves before the roses arrive, which fits his later claim that he had
  // them in the fern with him.
  co_await dlgA(co, C, "Are you all talking about me? Because all I do is offer seconds.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Chris! Happy Valentine's Day. Have you been behind that fern long?", ANIMATION_HAPPY);
  co_await dlgA(co, C, "Just, uh, passing through it. Wanted to say hi, {YOU}, before I go do something awful to that buffet.", ANIMATION_HAPPY);
  co_await dlg(co, U, "I thought movie stars lived on steamed fish and compliments.");
  co_await dlgA(co, C, "Not tonight. I sent my trainer to a seven-course dinner across town, and he's on five. Got to run!", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "You're chasing the last crumb around your plate when someone taps you on the shoulder.", "");
  co_await dlg(co, U, "I wasn't going to lick it.");
  co_await evt(co, "Behind you is an enormous bouquet of red roses. A waiter, somewhere inside it, says that they're for you.", "");
  co_await dlgA(co, U, "All of them? That's a hedge!", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "{YOU}! Who sent those? There's a card, read the card, I'll die!", ANIMATION_SURPRISED);
  // None of the admirer's notes contains an exclamation point, in any of the scenes. meetCrash
  // relies on this, because the player says their absence almost hid him. An edit to a note has to
  // keep to it.
  co_await dlg(co, U, "~Red roses stand for passionate love. I asked the florist for something subtler, but it would have been a lie.~");
  co_await dlgA(co, U, "~Another surprise is on its way. Your Anonymous Admirer.~", ANIMATION_LOVE);
  co_await dlgA(co, A, "That's so romantic I need to sit down, and I'm sitting! Who is it? Do you have any idea? Any at all?", ANIMATION_LOVE);
  // Six is the number of suspects from the preview, one fewer than the seven values of Admirer.
  // The player does not count Hunt, and meetHunt plays on that.
  co_await dlg(co, U, "I have six ideas. I hope I find out soon, before I accuse the bear.");
  co_await evt(co, "Lisa comes barreling toward your table with chocolate on her chin. Out in the lobby, the statue is down to one arm.", "");
  co_await dlgA(co, "LISA", "Put down the shrub! I've had a ~lot~ of sugar and we're all going dancing!", ANIMATION_CHEER);
}

// Lisa's challenge at the end of this intro sets up the outro, where she asks whether it is
// special yet and Ethan at last agrees to dance. Changing his "special occasions only" line would
// leave those replies without a cause.
Task intro_premium_0004_valentines_3(Context& co) {
  co_await evt(co, "Lisa herds you three into the ballroom, now a nightclub. A heart-shaped stage revolves, and live Cupids swing overhead.", "");
  co_await dlgA(co, "LISA", "The floor goes around by itself! You can stand still and it counts!", ANIMATION_DANCE);
  co_await dlgA(co, A, "A Cupid just winked at me! He has a mustache and a union card and I feel so blessed!", ANIMATION_DANCE);
  co_await dlgA(co, U, "Aria, are those arrows real?", ANIMATION_DANCE);
  co_await dlgA(co, "ARIA", "Only the tips! Wait, why isn't Ethan moving? Is he hurt? Did they get him?", ANIMATION_DANCE);
  co_await dlg(co, E, "I'm holding up this pillar. It's a supporting role.");
  co_await dlgA(co, U, "Come on, Ethan! One shoulder! We'll work up to the other one!", ANIMATION_DANCE);
  co_await dlgA(co, A, "He thinks if he bends, the suit will find out.", ANIMATION_DANCE);
  co_await dlg(co, E, "I dance on special occasions only. Scarcity keeps the price up.");
  co_await dlgA(co, "LISA", "Oh, you want ~special~? Mister, you just said that to the wrong pop star.", ANIMATION_DANCE);
}

Task outro_premium_0004_valentines_3(Context& co) {
  co_await evt(co, "Lisa drags you, Addison and Ethan onto the revolving heart and snaps her fingers. A spotlight slams down on you.", "");
  co_await dlgA(co, "LISA", "Center stage, seven hundred people, and me! Is it special yet?", ANIMATION_DANCE);
  co_await dlg(co, E, "It's a lazy Susan with a lamp. I'd call it notable.");
  // Crash's entrance does two jobs. It is the stunt that gets Ethan to dance, and it serves as
  // Crash's cover: in meetCrash he says that he hoped nobody would suspect Cupid. It has to come
  // before the poem is delivered to work as an alibi.
  co_await evt(co, "A Cupid yelps. Crash has borrowed his trapeze and comes swooping across the ballroom in tiny feathered wings.", "");
  co_await dlgA(co, CR, "Happy Valentine's, everybody! Good news, nobody showed me how to stop!", ANIMATION_CHEER);
  co_await evt(co, "He lets go, flips three times through a cloud of petals and lands on the point of the heart. The crowd goes berserk.", "");
  co_await dlgA(co, E, "All right. That was special. Stand back, all of you, I have one move and it needs room.", ANIMATION_DANCE);
  co_await dlgA(co, E, "Nobody post this! I'm serious! It's called the Fax Machine and it is not for distribution!", ANIMATION_DANCE);

  co_await showQuestComplete(co);

  co_await evt(co, "The music slows and the lights go rosy. Up in the booth, the DJ points at you and crooks a finger.", "");
  co_await dlg(co, U, "If this is about Ethan, we only just met him.");
  co_await evt(co, "The DJ slides something out of a record sleeve and hands it down. It's another golden envelope.", "");
  co_await dlgA(co, U, "It's a poem! They've escalated to rhyme!", ANIMATION_SURPRISED);
  // The three verbs of this poem return in later scenes: the player counts them at the roof
  // stairs, mentions "chewing" on the way up, and asks Chris in endWithChris which one he lost.
  // Hunt also betrays himself by knowing that a poem exists. The next line, "Guess which", depends
  // on the count going from three to two.
  co_await dlgA(co, U, "~Dear {YOU}: I can talk, I can breathe, I can chew. Then you walk in the room, and I'm down to just two.~", ANIMATION_LOVE);
  co_await dlg(co, U, "~Guess which. Your Anonymous Admirer.~");
  co_await dlgA(co, "LISA", "Oooh, {YOU}'s got a hot date! With a person who might choke!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And I still don't know who it is! Every suspect I've got has an alibi and a weird smile.", ANIMATION_SAD);
  // Aria takes the player away alone, which lets the last note reach them with no other suspect
  // present. It also gives her the spa scene that meetAria refers to when she mentions her
  // surprised face.
  co_await dlgA(co, "ARIA", "I'm worn out. I've hugged everyone twice and my arms won't close. Who wants a massage at the spa?", ANIMATION_SAD);
  co_await dlg(co, U, "I'll come. Being adored is murder on the neck.");
  co_await dlgA(co, "ARIA", "Yay! Just us! I haven't been this happy since a minute ago!", ANIMATION_CHEER);
}

// Aria is the only suspect in this scene. The lavender and the flute are introduced here, and
// endWithAria uses the lavender again when the two kiss.
Task intro_premium_0004_valentines_4(Context& co) {
  co_await evt(co, "You follow Aria down a hushed corridor to the spa. With every step the party gets fainter and the carpet gets deeper.", "");
  co_await dlg(co, U, "Is that lavender? And where's that music coming from? I can feel myself forgiving people.");
  co_await dlgA(co, "ARIA", "Lavender slows your heart down, and the flute does the rest! He lives in the wall. He has a lovely apartment.", ANIMATION_HAPPY);
  co_await evt(co, "An assistant in silent shoes shows you to a candlelit room with two massage tables.", "");
  co_await dlgA(co, "ARIA", "Your face goes in the hole! I had paintings put on the floor so you'd have something to look at.", ANIMATION_HAPPY);
  co_await evt(co, "You each lie down under a heated sheet. It's a very good painting.", "");
  co_await evt(co, "You breathe in, slowly, all the way down to your ankles.", "");
  co_await dlg(co, U, "Haaaaah. I think I've been holding that since orientation.");
  co_await dlgA(co, U, "My shoulders just came down. I didn't know they had a lower setting.", ANIMATION_HAPPY);
  co_await evt(co, "Two masseuses appear, or at least their feet do. They murmur that there are three massages to choose from.", "");
  co_await dlgA(co, "ARIA", "You pick! There are no wrong answers, I had those removed.", ANIMATION_HAPPY);
  co_await dlg(co, U, "In that case, I think I'll have...");

  // Works like the dessert menu: 0 is deep tissue, 1 is hot stones, and the remaining arm is
  // Swedish. The choice is not stored, so no later scene can tell which massage was given.
  const int massage = co_await showTextMenu(co, "Which massage do you want?", "Deep tissue.|Hot stones.|Swedish.");
  if (massage == 0) {
    co_await dlg(co, U, "Deep tissue. I have a knot back there that I've named after Professor Hunt.");
    // Aria claims that the chosen massage is the one she always gets in all three arms. The joke
    // needs the claim to follow any choice, so a fourth option would need it as well.
    co_await dlgA(co, "ARIA", "{YOU}, that's the one I always get! We're the same person!", ANIMATION_CHEER);
    co_await evt(co, "The masseuse cracks her knuckles, locates the professor and leans on him with her entire elbow.", "");
    co_await dlgA(co, U, "Ow. Ow! He's fighting back! He says your technique is derivative!", ANIMATION_SURPRISED);
    co_await evt(co, "She bears down. Deep under your shoulder blade, something pops and goes on sabbatical.", "");
    co_await dlgA(co, U, "Ohhh, he's gone. That's heavenly. I think I'm taller.", ANIMATION_HAPPY);
  } else if (massage == 1) {
    // Fitzgerald is named early in this arm so that the last stone can be recognized by its
    // description. Since the other two arms do not mention him, he cannot be referred to after the
    // arms join.
    co_await dlg(co, U, "Hot stones. I've always thought lizards had the right idea.");
    co_await dlgA(co, "ARIA", "That's the one I always get! They've all got names. Ask for Fitzgerald!", ANIMATION_CHEER);
    co_await evt(co, "The masseuse pads away and returns with a steaming bowl of smooth black stones.", "");
    co_await evt(co, "She sets them in a line down your spine. The heat sinks through you like butter into toast.", "");
    co_await dlgA(co, U, "Oh, that's wonderful. I've never been so happy to be a patio.", ANIMATION_HAPPY);
    co_await evt(co, "As each stone cools, she whisks it away and slips a hot one into its place. The last is broad, flat and perfect.", "");
    co_await dlgA(co, U, "Who is ~that~?", ANIMATION_LOVE);
    co_await dlgA(co, "ARIA", "That's Fitzgerald.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "Swedish. I'd like to be gently taken apart and put back together with a few pieces left over.");
    co_await dlgA(co, "ARIA", "That's the one I always get! I loved it so much I sent Sweden a card!", ANIMATION_CHEER);
    co_await evt(co, "The masseuse warms some oil and works down your back in long, slow strokes, like someone smoothing out a map.", "");
    co_await dlgA(co, U, "Mmm. Add my name to the next card.", ANIMATION_HAPPY);
    co_await evt(co, "She finishes with a light drumroll of chops from your shoulders to your waist.", "");
    co_await dlgA(co, U, "Thi-i-i-is is the be-e-e-est part.", ANIMATION_HAPPY);
    co_await dlgA(co, "ARIA", "I kno-o-o-ow!", ANIMATION_HAPPY);
  }

  // The arms join again here. The shared text speaks of time passing and of being limp, which
  // suits each of the three massages, and the next outro likewise thanks Aria for the spa without
  // naming the treatment.
  co_await evt(co, "Time goes soft. You forget your deadlines, your suspects and, for a while, which way is up.", "");
  co_await dlgA(co, U, "If my admirer wants me, they can bring a ladle.", ANIMATION_HAPPY);
}

Task outro_premium_0004_valentines_4(Context& co) {
  co_await evt(co, "Wrapped in robes as thick as mattresses, you and Aria are led into the spa lounge. The light is blue, and it wobbles.", "");
  co_await dlgA(co, U, "Aria, I don't want to alarm you, but your lounge is ~inside the aquarium~.", ANIMATION_SURPRISED);
  co_await evt(co, "Tropical fish drift past on every side, overhead and underfoot. A ray flaps by like a lost bath mat.", "");
  co_await dlgA(co, "ARIA", "It seemed fairer to let them look at us! Come sit, {YOU}.", ANIMATION_HAPPY);
  co_await evt(co, "You sink into a chaise beside her. A pufferfish pulls up to the glass and studies your pores.", "");
  co_await dlgA(co, U, "Thank you for this. I walked in here with a skeleton, and I don't miss it.", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "Aren't they the best? My dad gets the top spa staff for all our hotels. He says he kneads them. He says it every day.", ANIMATION_HAPPY);
  co_await evt(co, "An assistant brings a tray. On it are two glasses of cucumber water and one golden envelope.", "");
  co_await dlgA(co, "ARIA", "Ooh, what's that? We don't usually serve mail!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "My admirer, I'll bet. They've found me in a bathrobe at the bottom of the sea.");
  co_await evt(co, "So much for your slow heartbeat. You open it, with Aria and the pufferfish reading over your shoulder.", "");
  // The promised surprise is described only as something too big for an envelope and given in
  // person. It has to suit whichever admirer is picked later, from a velvet box to a helicopter,
  // and also Hunt, who has nothing to hand over but a second glass.
  co_await dlg(co, U, "~Dear {YOU}, I have one surprise left. It won't fit in an envelope, so I'll have to give it to you in person.~");
  // The words "terrified" and "midnight" are taken up again on the roof. inter_roof opens the door
  // as a clock strikes twelve, and the player asks Hunt whether he has seen somebody who looked
  // terrified.
  co_await dlgA(co, U, "~Meet me on the roof at midnight. I'll be the one who's terrified.~", ANIMATION_LOVE);
  // At 11:52 there are eight minutes left, which leaves time to dress and climb before the clock
  // strikes in inter_roof. Hunt's scene then lets the wait run on until ten past.
  co_await evt(co, "You look around for a clock, and find one behind an eel. The eel moves. It's 11:52.", "");
  co_await dlgA(co, U, "It's almost midnight! Where are my clothes? Where are my ~bones~?", ANIMATION_SURPRISED);

  co_await showQuestComplete(co);

  // Aria's hurry hints that she may be the admirer, and meetAria explains it by an elevator that
  // got her to the roof first. No reason is given here, so the hint does no harm if another
  // admirer is chosen.
  co_await evt(co, "You call a quick goodbye to Aria while hopping into a shoe. She's in an odd hurry herself.", "");
  co_await evt(co, "You race through the lobby, past two chocolate feet on a pedestal, and find the door marked ROOF STAIRS.", "");
  co_await dlg(co, U, "Okay. Talk, breathe, chew. Let's see how many I can manage.");
}

// Reached from inter_roof through the girls' menu. The seven meeting helpers share one pattern:
// they play the reveal, stop before any farewell and store nothing themselves. inter_roof records
// the choice after they return, and the matching endWith helper carries on from the same spot in
// the final outro.
Task meetAria(Context& co) {
  co_await dlgA(co, U, "Aria! I knew it! How did you beat me up here?", ANIMATION_HAPPY);
  co_await dlgA(co, "ARIA", "There's an elevator! Oh, I thought I'd fooled you at the spa. I did my surprised face and everything!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Only you would throw a party and then spend the whole thing giving presents to one guest.", ANIMATION_LOVE);
  co_await dlgA(co, "ARIA", "The party was just so you'd have somewhere to get them. There's one more! It's teeny. It actually is, this time.", ANIMATION_LOVE);
  co_await evt(co, "She holds out a velvet box. Her hands are shaking so hard that it rattles.", "");

  // The present depends on isMale: a watch or a tennis bracelet. Both are worn on the wrist, and
  // endWithAria depends on that, since it fastens "your present around your wrist" without
  // checking again. A different gift in either arm would need a matching change there.
  if (isMale(U)) {
    co_await dlgA(co, U, "A watch! It's covered in diamonds. And on the back it says, 'Any time.'", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Thank you, Aria. I'm going to be the most punctual guy you ever fell for.", ANIMATION_LOVE);
  } else {
    co_await dlgA(co, U, "A diamond tennis bracelet! And the clasp says, 'Love all, but mostly you.'", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Thank you, Aria. I'm never taking it off, or anywhere near tennis.", ANIMATION_LOVE);
  }
  co_await dlgA(co, "ARIA", "I knew it'd be perfect! I was so sure, I didn't even buy a backup!", ANIMATION_CHEER);
}

// The player's proof is a chocolate thumbprint on the poem, which fits the chocolate on Lisa's
// chin in the second outro. The stage, the footlights and the word "crooked" in the song all
// return in endWithLisa, so they need to stay in step with it.
Task meetLisa(Context& co) {
  co_await dlgA(co, U, "Lisa! I knew it. There was a chocolate thumbprint on the poem.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "No! I thought I fooled you on the dance floor! I said 'oooh'! I ~acted~!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "Is that why you ate your best friend's statue?");
  co_await dlgA(co, "LISA", "I snack when I'm scared! Just come here, before I start on the railing.", ANIMATION_HAPPY);
  co_await evt(co, "She leads you across the roof. It has been turned into a stage, with footlights, a piano and a front row of one chair.", "");
  co_await dlg(co, "LISA", "Sit. It's sold out. I wrote you a song, and nobody's fixed it or tested it on anyone, so it might be bad.");
  co_await evt(co, "You take your seat. She looks at the microphone, switches it off, and sings just loud enough for one.", "");
  co_await dlgA(co, "LISA", "~{YOU}, I've had a million people screaming out my name,~", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "~And gone home to a hotel room that always looked the same.~", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "~I learned to smile at everyone before I learned to spell,~", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "~But I've got one that's just for you. It's crooked. Can you tell?~", ANIMATION_LOVE);
  co_await dlgA(co, U, "I can tell! Bravo! Encore! I'm doing the wave, and it's very hard alone!", ANIMATION_DANCE);
  co_await dlgA(co, "LISA", "That's the best crowd I ever had.", ANIMATION_LOVE);
}

Task meetAddison(Context& co) {
  co_await dlgA(co, U, "Addison! I knew it. You complimented your own stationery.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I thought I played it so cool all night! I only said I'd die once!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "You were mouthing the words when I read the card.", ANIMATION_HAPPY);
  co_await dlg(co, A, "Well, you were rushing it. Come on, I did a corner.");
  co_await evt(co, "She leads you around the water tank. Dozens of paper lanterns sway over a deep drift of pillows.", "");
  co_await dlgA(co, A, "I carried them up two at a time. I told housekeeping I have a lot of necks.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "You did all this for me? Addison, I don't know what to say.", ANIMATION_LOVE);
  co_await dlgA(co, A, "You can say no. You're my best friend, and I'd rather keep that than anything. I just had to ask once.", ANIMATION_SAD);
  co_await evt(co, "You take her face in your hands and kiss her. She drops the pillow she's been strangling.", "");
  co_await dlgA(co, A, "That's a yes? That felt like a yes. Otherwise this next part would have been so awkward.", ANIMATION_LOVE);
  co_await evt(co, "From under the cushions she pulls a midnight-blue jacket, trimmed in soft leather. She holds it while you slip it on.", "");
  co_await dlgA(co, U, "You designed this? It fits perfectly! You never even measured me.", ANIMATION_SURPRISED);
  co_await dlgA(co, A, "I've hugged you a lot since October. Some of those were research.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Come here. You'll want to double-check the shoulders.", ANIMATION_LOVE);
}

Task meetCrash(Context& co) {
  co_await dlgA(co, U, "Crash! I knew it! You combed your hair!", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "Aw, man! I thought I threw you off on the dance floor! Who'd suspect Cupid?", ANIMATION_SURPRISED);
  // This holds only as long as the notes stay free of exclamation points, in contrast to Crash's
  // own lines, which are full of them.
  co_await dlg(co, U, "The notes almost fooled me. There wasn't one exclamation point.");
  co_await dlgA(co, CR, "I wrote them lying down, holding my breath! It took a week! Okay, come see the surprise!", ANIMATION_HAPPY);
  co_await evt(co, "He walks you to the edge of the roof. A steel cable stretches off into the dark, with a bow on it.", "");
  co_await dlgA(co, U, "Is that a zip line? Where does it ~go~?", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "The next building! I rigged it myself! And then I did a thing I've never done before. I checked it.", ANIMATION_HAPPY);
  co_await dlg(co, U, "You checked it?");
  co_await dlgA(co, CR, "Fifteen times. It's you that's going on it.", ANIMATION_LOVE);
  // The helmets have to be put on here because endWithCrash makes a joke of them knocking
  // together. The zip line also moves the pair to another roof, with the sofa and blanket on which
  // that ending starts.
  co_await evt(co, "He buckles you into a harness, tugs every strap, and lowers a helmet onto your head like a crown.", "");
  co_await dlgA(co, U, "We're thirty floors up, and I was just getting used to being relaxed.", ANIMATION_SAD);
  co_await dlg(co, CR, "We can take the stairs. It's still awesome if we take the stairs.");
  co_await dlgA(co, U, "No. Clip on and hold me. We go on three.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "One! Two!", ANIMATION_CHEER);
  co_await dlgA(co, U, "THREEEEEEE!", ANIMATION_CHEER);
  co_await evt(co, "The roof drops away. You're flying, wrapped in his arms, with the whole city streaming by in gold beneath your shoes.", "");
  co_await dlgA(co, CR, "This is what it feels like when you walk into a room! I didn't know how else to tell you!", ANIMATION_LOVE);
  co_await dlgA(co, U, "Every ~time~? How do you get anything done?", ANIMATION_SURPRISED);
  co_await evt(co, "You touch down on the far roof as lightly as a leaf. A little lounge is waiting: a sofa, a blanket, a hundred candles.", "");
  co_await dlgA(co, U, "Crash, it's beautiful. And only the candles are on fire.", ANIMATION_LOVE);
  co_await dlgA(co, CR, "I know! It's my best stunt ever!", ANIMATION_HAPPY);
}

// Gathers up Ethan's earlier behavior: the wording of the first note, the producer he claimed to
// have seen, and Nico Larkspur, whom he admired at the door. The fireworks start at the end of
// this scene and are still falling when endWithEthan begins.
Task meetEthan(Context& co) {
  co_await dlgA(co, U, "Ethan. I knew it. 'Yours, if you like'? You put an opt-out clause in a love letter.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "But I covered my tracks! I kept away when the first note came! There was no producer, I was behind a bear!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You had a building full of celebrities down there. How many did you sign?");
  co_await dlgA(co, E, "None. Nico Larkspur asked for my card, and I told him I was busy with a florist.", ANIMATION_SAD);
  co_await evt(co, "He steps aside. An aisle of candles leads to a velvet sofa facing the skyline.", "");
  co_await dlgA(co, U, "How did you get a sofa onto a roof?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Two bellhops now have representation. Sit, please. I prepared a pitch.");
  co_await dlgA(co, E, "It had three parts and a very strong close, and you're looking at me, and it's gone.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Skip to the close.", ANIMATION_LOVE);
  co_await evt(co, "He kisses you, carefully at first, and then without reading the fine print.", "");
  co_await dlgA(co, E, "Yes, that was it. Now look up, in three, two...", ANIMATION_GUYFLIRT);
  co_await evt(co, "A rocket whistles up from the next block and bursts into a crimson heart. Fifty more follow it.", "");
  co_await dlgA(co, U, "Aria got fireworks, too?", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "The ballroom faces the other way. These are an exclusive.", ANIMATION_LOVE);
}

Task meetHunt(Context& co) {
  co_await evt(co, "There's nobody on the roof. You wait until ten past midnight, watching the wind push a napkin around.", "");
  co_await dlgA(co, U, "Hello? It's me. The admiree.", ANIMATION_SAD);
  co_await evt(co, "At the far end of the shuttered rooftop bar, a shadowy figure sits with his back to you. Ice clinks in a glass.", "");
  co_await dlgA(co, U, "Professor ~Hunt~?", ANIMATION_SURPRISED);
  co_await dlgA(co, "THOMAS", "{YOU}! You came. That is, you came... up here. To the roof.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "What are you doing at a Valentine's party?");
  co_await dlgA(co, "THOMAS", "I am thirty floors above a Valentine's party, drinking alone. It is the nearest safe distance.", ANIMATION_ANGRY);
  co_await dlg(co, U, "You haven't seen anyone else? Somebody who looked terrified?");
  co_await dlgA(co, "THOMAS", "Everyone I see looks terrified. Why? Were you expecting someone?", ANIMATION_ANGRY);
  co_await dlg(co, U, "No. I like... vents. Were you?");
  co_await dlgA(co, "THOMAS", "Certainly not.", ANIMATION_ANGRY);
  // The second glass shows that he expected company. It goes behind the olives here, comes out in
  // the last line of this scene, and endWithHunt opens with ice melted in both, so the three
  // mentions have to agree.
  co_await evt(co, "There are two glasses on the bar. He moves one of them behind the olives.", "");
  co_await dlg(co, U, "There's gold on your cuff. Like from an envelope.");
  co_await dlgA(co, "THOMAS", "I own a great many awards. They shed.", ANIMATION_ANGRY);
  co_await evt(co, "You climb onto a stool, leaving an empty one between you.", "");
  co_await dlgA(co, U, "Say a person got notes all night, and believed them, and ran up thirty floors. That'd be pretty stupid.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Less stupid than writing them. One imagines the author reread the poem and lost all courage.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I never said there was a poem. Forget it. I should have known nobody would really feel that way about me.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "Stop feeling sorry for yourself. It is a lazy performance, and the premise is false.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Wonderful. A review. Good night, Professor.", ANIMATION_ANGRY);
  co_await evt(co, "You slide off the stool and get as far as buttoning your coat.", "");
  co_await dlgA(co, "THOMAS", "You need not go.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Is that the same as 'stay'?");
  co_await dlgA(co, "THOMAS", "It is as close as the language permits.", ANIMATION_ANGRY);
  // The distance is counted in stools: the player first left one empty between them and now sits
  // one nearer. Nothing is said aloud, so the narration has to carry the change of heart.
  co_await evt(co, "You sit back down, one stool nearer. Neither of you says a word. After a while, the second glass comes out from behind the olives.", "");
}

// The fern and the roses come from the second outro. The helicopter is only boarded here, and the
// flight itself belongs to endWithChris, which opens with the night already over.
Task meetChris(Context& co) {
  co_await dlgA(co, U, "Chris! I knew it. Nobody passes ~through~ a fern.", ANIMATION_HAPPY);
  co_await dlgA(co, C, "And I was trying so hard to be sneaky at that buffet. I had the roses in there with me. I'm all scratched up.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Half that ballroom has your poster. Why be anonymous?");
  co_await dlgA(co, C, "My name kind of gets there ahead of me. I wanted to see if you'd climb the stairs without it.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Thirty floors, Chris. I took them two at a time.", ANIMATION_LOVE);
  co_await evt(co, "He takes your hand and leads you around the corner. A helicopter is waiting, with a quilt folded on the seat.", "");
  co_await dlgA(co, C, "Back home, if you like somebody, you drive them around and look at stuff. But the traffic here's so bad.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "A night flight over the whole city? When do you have to have me back?", ANIMATION_SURPRISED);
  co_await dlgA(co, C, "Well, the pilot packed breakfast. Watch your head.", ANIMATION_GUYFLIRT);
}

// Can be played more than once, since the retry at the end leaves the requirement open. Each run
// goes through the climb, a menu of two levels, one meeting and a choice to repeat or go on. The
// opening lines therefore must not mention an earlier visit.
Task inter_roof(Context& co) {
  co_await evt(co, "You climb the stairs to the roof. Around the twentieth floor, it occurs to you that hotels have elevators.", "");
  co_await dlg(co, U, "A note in the lobby. A hedge of roses. A poem about chewing.");
  // Everything up to the menu plays before an admirer has been picked, so the player claims to
  // know who it is without giving a name. The "Oh!" at the door has to suit six people who are
  // waiting there and also the empty roof of Hunt's scene.
  co_await dlgA(co, U, "All that trouble, just to say it without saying it. I know who this is. I think I've been hoping all night.", ANIMATION_HAPPY);
  co_await evt(co, "Somewhere below, a clock strikes twelve. You put your shoulder to the door and step out under the stars.", "");
  co_await dlgA(co, U, "Oh!", ANIMATION_SURPRISED);

  // Seven admirers are split over two menus, and the second depends on this answer. Here 0 leads
  // to the girls and any other result to the guys, so the index alone does not identify an
  // admirer: 0 in the second menu may be Aria or Crash.
  const int girlOrGuy = co_await showTextMenu(co, "Your admirer is...", "A girl.|A guy.");
  if (girlOrGuy == 0) {
    const int girl = co_await showTextMenu(co, "Who is she?", "Aria.|Lisa.|Addison.");
    if (girl == 0) {
      co_await meetAria(co);
      // Stored after the meeting has been awaited, so a meeting that is not played to its end
      // leaves the property as it was. A replay writes over it: meeting Aria and then Chris leaves
      // 6, and the finale follows the last meeting.
      setQuestProperty("admirer", ARIA);
    } else if (girl == 1) {
      co_await meetLisa(co);
      setQuestProperty("admirer", LISA);
    } else {
      co_await meetAddison(co);
      setQuestProperty("admirer", ADDISON);
    }
  } else {
    // The order on screen is not the order of the enum. Options 0 to 3 are Crash, Ethan, Chris and
    // Hunt, and they are stored as 3, 4, 6 and 5. The menu index must not be written to the
    // property directly.
    const int guy = co_await showTextMenu(co, "Who is he?", "Crash.|Ethan.|Chris.|Thomas Hunt.");
    if (guy == 0) {
      co_await meetCrash(co);
      setQuestProperty("admirer", CRASH);
    } else if (guy == 1) {
      co_await meetEthan(co);
      // Hunt's index 3 is tested before Chris's index 2, which is left to the last arm. Taking the
      // arms to be in menu order and changing 3 to 2 would swap the two men.
      setQuestProperty("admirer", ETHAN);
    } else if (guy == 3) {
      co_await meetHunt(co);
      setQuestProperty("admirer", THOMAS);
    } else {
      co_await meetChris(co);
      setQuestProperty("admirer", CHRIS);
    }
  }

  // Shared by all seven meetings, so it names nobody. By now the admirer is already stored, and
  // the question is only whether to keep that choice.
  co_await evt(co, "Have you found your true admirer? Or would you rather open that door on someone else?", "");

  // Option 0 repeats and any other result goes on. Choosing to repeat does not clear "admirer", so
  // the value from this run remains until another meeting overwrites it.
  const int decision = co_await showTextMenu(co, "What do you want to do?", "Choose another admirer.|Go on to a special final scene with this one.");
  if (decision == 0) {
    // The requirement stays open, so the roof can be played again.
    co_await evt(co, "The clock ticks back to a minute before midnight. Climb to the roof again for another chance at love!", "");
  } else {
    // This is the one place in the scene that finishes the requirement. Moving it above the menu
    // would finish it for players who ask for another admirer, and they would lose the replay that
    // the text promises.
    markQuestScriptRequirementFinished();
  }
}

// Continues from meetAria with no check of which present was given, hence the neutral wording. The
// seven endings are run by outro_premium_0004_valentines_5, and none of them calls
// showQuestComplete, because the outro does so once for all.
Task endWithAria(Context& co) {
  co_await evt(co, "Aria fastens your present around your wrist, and then forgets to give the wrist back.", "");
  co_await dlgA(co, U, "I didn't bring you anything. All I've got on me is a kiss.", ANIMATION_LOVE);
  co_await dlgA(co, "ARIA", "That's what I wanted! That's the only thing I couldn't figure out how to order!", ANIMATION_CHEER);
  co_await evt(co, "You kiss her gently. She smells of lavender, and one of her feet leaves the ground.", "");
  co_await dlgA(co, "ARIA", "Happy Valentine's Day, {YOU}. That was ~enormous~.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Happy Valentine's Day, Aria. Good thing I brought a backup.", ANIMATION_LOVE);
  co_await evt(co, "She laughs, cries a little and kisses you again, while seven hundred guests wonder where the hostess went.", "");
}

// Opens on the last chord of the song from meetLisa, with the player still in the single seat. The
// hazelnut goes back to Lisa's remark about the statue's missing thumb, and the smile to the last
// line of her song.
Task endWithLisa(Context& co) {
  co_await evt(co, "With the last chord still ringing, Lisa reaches over the footlights and pulls you up onstage.", "");
  co_await dlgA(co, "LISA", "I always bring up one lucky fan. So? Be honest. No, be nice. No, be honest.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Honestly? It beats everything on your albums. It'd go straight to number one.", ANIMATION_LOVE);
  co_await dlgA(co, "LISA", "It's not going anywhere. I finally have a song that isn't for sale.", ANIMATION_LOVE);
  co_await evt(co, "You kiss her in the spotlight. She tastes distinctly of hazelnut.", "");
  co_await dlgA(co, U, "Happy Valentine's Day, Lisa. There's that crooked smile.", ANIMATION_LOVE);
  co_await dlgA(co, "LISA", "I can't turn it off! Happy Valentine's Day, {YOU}. Now clap until I come back for more.", ANIMATION_LOVE);
  co_await evt(co, "You get as far as one clap. The encore runs considerably longer than the show.", "");
}

// The lapels belong to the jacket given in meetAddison. That scene already contains a first kiss,
// so this one is written as a later kiss and not as a surprise.
Task endWithAddison(Context& co) {
  co_await evt(co, "Addison straightens your new lapels, then uses them to pull you into a kiss.", "");
  co_await dlgA(co, A, "I reinforced those. I was feeling optimistic that day.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Thank you, Addison. For all of it. So what does this outfit say about my mood?", ANIMATION_LOVE);
  co_await dlgA(co, A, "It says somebody's crazy about you and you've finally noticed. Happy Valentine's Day, {YOU}.", ANIMATION_LOVE);
  co_await dlgA(co, U, "It's never been wrong yet. Happy Valentine's Day.", ANIMATION_LOVE);
  co_await evt(co, "You curl up together in the pillows, under the lanterns. It turns out she cut the jacket with room for two.", "");
}

// Takes place on the far roof, where the zip line ended. The pair still wear the helmets from the
// ride, and the locked door explains why they stay until the candles burn down.
Task endWithCrash(Context& co) {
  co_await evt(co, "You snuggle up on the sofa under the blanket. Crash has been sitting still for almost four minutes, a personal record.", "");
  co_await dlgA(co, U, "Thank you for tonight. That was a very thoughtful way to throw me off a building.", ANIMATION_LOVE);
  co_await dlgA(co, CR, "Thanks for jumping. The notes were way scarier. There's no mat for those.", ANIMATION_LOVE);
  co_await evt(co, "You lean in to kiss him. Your helmets clonk. You take them off and get it right.", "");
  co_await dlgA(co, CR, "Happy Valentine's Day, {YOU}! Good news, the zip line only goes one way and the door's locked!", ANIMATION_CHEER);
  co_await dlgA(co, U, "Happy Valentine's Day, Crash. That actually is good news.", ANIMATION_LOVE);
  co_await evt(co, "You kiss until the candles burn down. Neither of you puts much effort into being rescued.", "");
}

// The fireworks that began at the end of meetEthan are still going, and the kiss lasts through
// their finale. His payment with the car is the proof of feeling here, as the turned-down client
// was in the meeting.
Task endWithEthan(Context& co) {
  co_await evt(co, "Gold and crimson rain down over the skyline. Ethan, who paid for all of it, is watching you.", "");
  co_await dlgA(co, U, "Thank you, Ethan. This must have cost a fortune. Wait. Where's your car tonight?", ANIMATION_LOVE);
  co_await dlgA(co, E, "The fireworks dealer has her for the weekend. I barely thought about it. Happy Valentine's Day, {YOU}.", ANIMATION_LOVE);
  co_await dlgA(co, U, "You lent out the ~car~. Oh, you've got it bad. Happy Valentine's Day.", ANIMATION_LOVE);
  co_await evt(co, "You pull him in by the tie and kiss him straight through the finale. You hear it was very good.", "");
}

// Every spoken line here passes ANIMATION_ANGRY, the player's as well as Hunt's. The tenderness is
// left to the narration, through the scarf and the shared silence, so a softer animation would say
// what the text holds back.
Task endWithHunt(Context& co) {
  co_await evt(co, "The ice has melted in both glasses. Far below, the party plays its last slow song.", "");
  co_await dlgA(co, "THOMAS", "You may spare me the pitying look. I spend this evening alone every year, and I have it down to an art.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Well, you're botching it. You aren't alone tonight. I'm right here, freezing my ears off.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "A clerical error.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "People would care about you if you let them, you know. Some of them might be doing it without permission.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "Then they have appalling judgment, and ought to have brought a hat.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Happy Valentine's Day, Professor. Go ahead and grade that.", ANIMATION_ANGRY);
  co_await evt(co, "The silence goes on so long that you stop waiting. Then something warm lands on your shoulders. It's his scarf.", "");
  co_await dlgA(co, "THOMAS", "Happy Valentine's Day, {YOU}.", ANIMATION_ANGRY);
  co_await evt(co, "He glares out at the skyline as though it had said it. You stay until he's finished glaring.", "");
}

// A whole night passes between meetChris and this scene, so it is the one ending set in the
// morning. Chris's remark about the fifteenth depends on that, and so does the pink sky.
Task endWithChris(Context& co) {
  co_await evt(co, "You fly all night under one quilt, over the hills and out past the pier. The helicopter settles just as the sun comes up.", "");
  co_await dlgA(co, U, "Thank you, Chris. That's the best stuff I've ever been driven around to look at.", ANIMATION_LOVE);
  co_await dlgA(co, C, "Was it? I missed most of it. Now, this is where I'd walk you to your porch and, uh... there's no porch.", ANIMATION_GUYFLIRT);
  co_await evt(co, "You kiss him right there on the landing pad, with the whole sky turning pink behind him.", "");
  co_await dlgA(co, C, "Happy Valentine's Day, {YOU}. I know it's the fifteenth. It took me a while to work up to it.", ANIMATION_LOVE);
  co_await dlgA(co, U, "Happy Valentine's Day. So, talk, breathe, chew. Which one did you lose?", ANIMATION_LOVE);
  co_await dlgA(co, C, "Oh, all three. Somewhere over the pier.", ANIMATION_LOVE);
}

// Plays the ending that belongs to the stored admirer, then the completion and a farewell shared
// by everyone. It needs inter_roof to have stored a choice first, as it has no menu of its own.
Task outro_premium_0004_valentines_5(Context& co) {
  // The roof scene wrote this with setQuestProperty, which was given only the property name. Here
  // the quest name is spelled out as well, so renaming the quest means changing this string, and
  // the key "admirer" has to match in both places.
  const Value admirer = getGameProperty("premium_0004_valentines_5", "admirer");
  // The value is compared with the enum and not with a menu index. A stored 5, for example, passes
  // over Aria, Lisa, Addison, Crash and Ethan and reaches Hunt, although he was option 3 in his
  // menu.
  if (admirer == ARIA) {
    co_await endWithAria(co);
  } else if (admirer == LISA) {
    co_await endWithLisa(co);
  } else if (admirer == ADDISON) {
    co_await endWithAddison(co);
  } else if (admirer == CRASH) {
    co_await endWithCrash(co);
  } else if (admirer == ETHAN) {
    co_await endWithEthan(co);
  } else if (admirer == THOMAS) {
    co_await endWithHunt(co);
  } else {
    // Chris has no test of his own, so this arm takes the stored 6 and also any value that matched
    // none of the tests above. A new admirer needs a test before this arm, or the player would get
    // Chris's ending.
    co_await endWithChris(co);
  }

  // Placed after the arms join, so it runs once whichever ending was played. Unlike the earlier
  // outros, nothing of the story follows it, only the two closing messages.
  co_await showQuestComplete(co);

  // Shown after Hunt's ending too, where nobody has owned up to the notes. The wording names no
  // admirer, so it needs no branch.
  co_await evt(co, "We hope you enjoyed your romantic evening with your no-longer-anonymous admirer!", "");
  co_await evt(co, "Happy Valentine's Day from all of us who make Velmora U. We've admired you for some time now.", "");
}

}  // namespace

// The one function in this source that sits outside the unnamed namespace, and so the one that
// other source files can link to. The scenes have internal linkage and can be reached from
// elsewhere only through the list registered here.
void load() {
  // The ten entries are one preview, one roof scene, the intros of parts 2 to 4 and the outros of
  // parts 1 to 5. The seven meet and seven endWith helpers are absent because inter_roof and the
  // last outro await them directly. A new scene that is not awaited by another has to be added
  // here.
  registerScenes({
      QAN_SCENE(inter_preview),
      QAN_SCENE(outro_premium_0004_valentines_1),
      QAN_SCENE(intro_premium_0004_valentines_2),
      QAN_SCENE(outro_premium_0004_valentines_2),
      QAN_SCENE(intro_premium_0004_valentines_3),
      QAN_SCENE(outro_premium_0004_valentines_3),
      QAN_SCENE(intro_premium_0004_valentines_4),
      QAN_SCENE(outro_premium_0004_valentines_4),
      QAN_SCENE(inter_roof),
      QAN_SCENE(outro_premium_0004_valentines_5),
  });
  // Comes after registerScenes, so the whole list is registered by the time it runs.
  runOpt();
}

}  // namespace scenes::premium_0004_valentines
