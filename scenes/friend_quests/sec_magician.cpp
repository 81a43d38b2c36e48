// A week as assistant to a soft-spoken magician who must fool THOMAS. The player's nose knows where the rabbits are.

#include "scenes/common.h"

namespace scenes::sec_magician {
namespace {

using namespace qan;

// Scenes are coroutines that play strictly top to bottom: the body resumes after a co_await only
// when that step is done, so the order of the statements is the order on screen. The Context comes
// in by reference and the coroutine frame keeps only that reference, so the context has to outlive
// the task. The intros hold no menu and never call showQuestComplete; those calls sit in the
// outros.
Task intro_sec_magician_1(Context& co) {
  co_await evt(co, "Half a carrot is lying on Professor Hunt's lectern. It has very small tooth marks in it.", "");
  co_await dlgA(co, U, "Since when does he eat vegetables in cl... in cl... ~ATCHOO~!", ANIMATION_SURPRISED);
  // The partner's name is filled in from a token, and the narration never uses he or she for this
  // character. New lines should keep to the name, "your partner" or a neutral phrasing, because a
  // pronoun would tie the text to one kind of character.
  co_await evt(co, "The seat beside you was empty when you shut your eyes. Now {CONNECTED_CHARACTER_NAME} is in it.", "");
  co_await dlg(co, PARTNER, "Bless you. Look at my hand, please. Nothing in it. Now think about how much you need a tissue.");
  co_await evt(co, "The fingers close, and open. A white corner is peeking out between them.", "");
  co_await dlgA(co, U, "Oh! Thanks. There's another one tied to it.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "Is there? How strange. Keep going.");
  // The endless chain of tissues comes back twice in outro 7: the crying branch hands Hunt one end
  // of it, and the farewell gift is a single tissue with nothing tied to it. Both jokes depend on
  // the player having pulled and pulled here.
  co_await evt(co, "You pull, hand over hand. Knotted tissues heap up on your desk and spill into the next row.", "");
  co_await dlg(co, U, "Does this end? I only have the one nose.");
  co_await dlgA(co, PARTNER, "I've never found out. People give up. Is this yours, by the way?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That's my room key. That was in my ~sock~.", ANIMATION_SURPRISED);
  // Stealing as a sign of happiness is a rule that later scenes rely on. In outro 4 the player
  // checks their pockets, finds nothing gone and knows the partner is unhappy; in outro 5 the
  // lifted wallet shows that the mood has turned.
  co_await dlg(co, PARTNER, "Sorry. My hands get restless when I'm happy. This week's topic is magic.");
  co_await dlg(co, U, "How do you know? He hasn't posted it.");
  co_await dlg(co, PARTNER, "There's a carrot on the lectern. Tell me, what makes you sneeze?");
  // This fixes the rule behind the sneezes: a sneeze means a rabbit is near. It explains the
  // sneeze at the top of the scene, gives Hunt away on the boardwalk in outro 3, and lets him
  // argue in intro 7 that there can be no rabbit because nobody is sneezing.
  co_await dlg(co, U, "Nothing, really. Just rabbits.");
  co_await evt(co, "The lights go down. Somewhere, a drum begins to roll.", "");
  co_await evt(co, "A spotlight snaps on, and Professor Hunt steps into it, carrying a top hat.", "");
  // The speaker key for the professor is THOMAS, while the narration calls him Hunt. Both are the
  // same man, so a new line for him takes the key and not the surname.
  co_await dlg(co, "THOMAS", "Good morning. I am about to lie to you, and you are going to applaud.");
}

// Plays the lecture, marks the quest complete and then goes on with the hallway talk that leads
// into part 2. The menu near the end changes only the reply that follows it, and both answers
// rejoin before the invitation to the club.
Task outro_sec_magician_1(Context& co) {
  co_await dlg(co, "THOMAS", "One hat. Observe that it is empty. Many of you will feel a kinship.");
  co_await evt(co, "He reaches in to the elbow and draws out a fat white rabbit. The class applauds before it can stop itself.", "");
  co_await dlgA(co, PARTNER, "Oh, that was lovely. Such quiet wrists.", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "It was a pocket.");
  co_await evt(co, "He opens his jacket. Sewn into the lining is a black pouch, thick with white fur.", "");
  // The armpit is quoted back at Hunt in the insult branch of outro 7, and the name Exhibit A
  // returns when he goes home with a second rabbit. A change to either detail has to be carried
  // through to that scene.
  co_await dlg(co, "THOMAS", "This is Exhibit A. He has been in my armpit since eight o'clock, while you all stared at a hat.");
  co_await dlg(co, "THOMAS", "Film is the same swindle. The castle is plywood, the rain is a hose, and the lovers are suing each other.");
  co_await dlg(co, "THOMAS", "We point your eyes at one thing and do another. Both trades live by deception, and by nothing else.");
  co_await evt(co, "Beside you, a hand goes up. A coin falls out of the sleeve.", "");
  // The 'oh' becomes the measure of success for the whole story. Bianca says it in outro 2 if a
  // friend is sawed, Posy in outro 5 and Hunt himself in outro 7, so the word should stay the same
  // in all of these places.
  co_await dlg(co, PARTNER, "Excuse me, Professor. You've left out the middle. Just after the ears came up, everyone went 'oh.'");
  co_await dlgA(co, PARTNER, "For one second, sixty people lived in a world where hats can do that. That's what magic is. It's wonder.", ANIMATION_LOVE);
  co_await dlgA(co, "THOMAS", "'Oh' is the sound of a person being slow, {CONNECTED_CHARACTER_NAME}. I hear it daily and have never found it sacred.", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "Haven't you ever made it yourself?");
  // Needed for the ending. In outro 7 Hunt has only to lift the tablecloth and does not, and the
  // secret branch there says he was five again and this time did not look under the table. Both
  // the age and the table have to match this line.
  co_await dlg(co, "THOMAS", "Once, at five. Then I looked under the table.");
  co_await dlg(co, "THOMAS", "Your assignment. At the end of the week, each pair will perform one trick for me.");
  co_await dlg(co, "THOMAS", "The top grade goes to any pair that fools me completely. I have been offering it for years. It is still in its wrapper.");
  co_await dlg(co, PARTNER, "And if you work out only part of it?");
  co_await dlgA(co, "THOMAS", "Then I shall explain that part, slowly, to your friends. Dismissed.", ANIMATION_HAPPY);
  co_await evt(co, "He tucks the rabbit under his arm like a folder and sweeps up the aisle, right past your desk.", "");
  // The sneeze is set off by the previous step, in which Hunt carries the rabbit right past the
  // desk. Moving one without the other loses the cause.
  co_await dlgA(co, U, "~ATCHOO~! Never mind. I seem to have a tissue.", ANIMATION_SAD);

  // Completion comes in the middle of the scene, and everything below still plays afterward. Each
  // outro calls this exactly once and outside any branch, so no menu choice can skip it or trigger
  // it twice.
  co_await showQuestComplete(co);

  co_await dlgA(co, B, "Magic. Ugh. When I want somebody to disappear, Daddy makes a phone call.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "My little sister wants a magician for her birthday! I'm supposed to find one, but they're really good at hiding.", ANIMATION_HAPPY);
  co_await evt(co, "Out in the hall, a mob of classmates has {CONNECTED_CHARACTER_NAME} cornered, all begging to be partners.", "");
  co_await evt(co, "It takes them a while to notice that they're begging a coat. Someone taps your shoulder.", "");
  co_await dlg(co, PARTNER, "I need an assistant, {YOU}. You pulled thirty feet of tissue and didn't even peek up my sleeve. I'd like it to be you.");
  co_await dlgA(co, PARTNER, "You do love magic, don't you?", ANIMATION_HAPPY);
  co_await dlg(co, U, "Count me in. As for magic, honestly...");

  // The options are split at the bar and the result is their zero-based position: 0 is "It's
  // amazing.", 1 is "It's a little childish." Reordering the text without the test below would
  // swap the replies. The answer lives in a local of this coroutine and is gone when the scene
  // ends, so later scenes have to read well after either one.
  const int opinion = co_await showTextMenu(co, "What do you think of magic?", "It's amazing.|It's a little childish.");
  if (opinion == 0) {
    co_await dlgA(co, U, "I went 'oh.' I think I was the loudest.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "You were. I could have hugged you. I took your belt instead. Here.", ANIMATION_LOVE);
    co_await dlgA(co, PARTNER, "We're going to be a great duo. I'll do the impossible, and you'll stand nearby, being believable.", ANIMATION_HAPPY);
  } else {
    co_await dlg(co, U, "It's for birthday parties. I know the quarter was never in my ear.");
    co_await dlgA(co, PARTNER, "Oh. You too. Somebody got to you early.", ANIMATION_SAD);
    co_await dlg(co, PARTNER, "That's all right. It's still in there, you know. It's only been palmed.");
    co_await dlgA(co, PARTNER, "By Friday I'll have had an 'oh' out of you ~and~ the professor. I'm putting it in writing. Check your shoe.", ANIMATION_HAPPY);
  }

  // Both replies meet again here, so from this point on the text may not refer to what the player
  // answered.
  co_await dlg(co, U, "So when does an assistant start?");
  co_await dlg(co, PARTNER, "Tonight. I have a show at the False Bottom. It's the oldest magic club in town, if you can find the door.");
  co_await dlgA(co, PARTNER, "Bring a couple of friends. We'll be needing volunteers.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "Ones of about average length, if you have them.");
}

// Sets up the club show by planting what the outro pays off: two over-eager friends, Bianca's
// theory about magnets, and a heavy, oily thing under a cloth. It takes place on the evening of
// the first lecture.
Task intro_sec_magician_2(Context& co) {
  co_await evt(co, "That night you lead {QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} down an alley to a blank brick wall.", "");
  co_await dlg(co, U, "This is the address. We've tried knocking, pushing and 'open sesame.'");
  co_await dlg(co, PARTNER, "Did you try 'please'? It really is the magic word. People think that's just something parents say.");
  co_await evt(co, "The wall swings inward on red velvet and candlelight. You hadn't noticed {CONNECTED_CHARACTER_NAME} arrive, either.", "");
  co_await dlgA(co, Q3, "This place is incredible! If you need a volunteer, I'm your volunteer. Float me, vanish me, anything!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "Get in line. I've been practicing picking a card all afternoon.", ANIMATION_HAPPY);
  // The stretches here and the wish to be floated a moment earlier are thrown back in the outro if
  // this friend is the one sawed.
  co_await dlgA(co, Q3, "My hand's going up first. I did stretches.", ANIMATION_HAPPY);
  co_await dlg(co, Q2, "Whatever the trick is, {YOU}, pick me. I mean it. No matter what I say later.");
  co_await dlgA(co, PARTNER, "What nice friends. Do sit near the front.", ANIMATION_HAPPY);
  co_await evt(co, "Backstage, you squeeze past a crate of doves and put one eye to the curtain.", "");
  co_await dlgA(co, U, "Oh, great. Guess who's at table two.", ANIMATION_SAD);
  co_await dlgA(co, B, "We could be anywhere, Lance. I was invited to the opening of a ~yacht~.", ANIMATION_ANGRY);
  co_await dlgA(co, "LANCE", "I'm scouting for my sister! That guy's good. He took my coat and turned it into a little ticket.", ANIMATION_SURPRISED);
  // Magnets are Bianca's answer to everything. The outro uses the word when she dismisses the red
  // balls, when she is left speechless, and when the player teases her on stage.
  co_await dlg(co, B, "It's all magnets. I've looked it up, and I intend to say so.");
  co_await dlg(co, U, "She's going to heckle. Does that throw you?");
  co_await dlg(co, PARTNER, "They're all a bit like her now. A hundred years ago, you could produce an egg and someone would faint.");
  co_await dlgA(co, PARTNER, "These people have seen planets explode. They have every secret I own in their pockets, with diagrams.", ANIMATION_SAD);
  co_await dlg(co, U, "Then how do you get an 'oh' out of them?");
  co_await dlg(co, PARTNER, "I make them forget what they know. Only for a moment. Beauty can do it, if you've got all evening.");
  // This is the chainsaw that is unveiled in the outro; the dripping oil is the only hint given
  // before the cloth comes off.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} slides something heavy under a cloth. It drips a little oil.", "");
  co_await dlgA(co, PARTNER, "Terror's quicker.", ANIMATION_HAPPY);
}

// First half of the sawing act, shared by the two friend branches of outro 2. The volunteer is
// only a speaker key: the narration says "your friend", so the same nine steps fit whoever is
// passed in. A line that names the friend belongs in the caller. The act is cut in two so that
// each caller can put its own protest between the halves, and the helper must be awaited or the
// caller would not wait for it.
Task boxAndSaw(Context& co, const char* volunteer) {
  co_await dlgA(co, volunteer, "Me? I was thinking more of holding a hoop!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You were standing on a chair a minute ago.");
  co_await evt(co, "Your friend climbs the steps as slowly as steps can be climbed. A long box is wheeled out, wider at the shoulders.", "");
  co_await dlgA(co, volunteer, "That's a coffin.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "Only if it goes badly. It saves moving you.");
  co_await evt(co, "The lid comes down, leaving a head at one end and two feet at the other. You yank the cord, and the chainsaw howls.", "");
  co_await dlgA(co, U, "Is there a line I should follow?", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Use the groove from last time.");
  co_await evt(co, "You lean in. Sawdust sprays across the first three tables.", "");
}

// Second half of the act, to be played after boxAndSaw, since it starts with the blade already in
// the box. It ends with Bianca watching from table two and being won over, so it cannot serve the
// branch in which she is the one in the box.
Task partAndRestore(Context& co, const char* volunteer) {
  co_await evt(co, "The blade drops through. {CONNECTED_CHARACTER_NAME} rolls the halves apart and parks the feet beside the head.", "");
  co_await dlgA(co, volunteer, "Those are my shoes. I've never seen the bottoms from here.", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "Say goodbye for now. Quiet, please, everyone. This is the half I sometimes forget.");
  co_await evt(co, "The boxes click together. One soft knock on the lid, and your friend springs out in a single piece.", "");
  co_await dlgA(co, volunteer, "I'm attached! Everything's facing the front!", ANIMATION_CHEER);
  co_await evt(co, "At table two, Bianca has been pouring sparkling water into a full glass for some time.", "");
  co_await dlgA(co, "LANCE", "Bianca! Bianca, was that magnets?", ANIMATION_SURPRISED);
  // This is where Bianca's talk of magnets gives out and she says the word the partner has been
  // waiting for. In her own branch her conversion is written separately, as a panic inside the
  // box.
  co_await dlgA(co, B, "It was... They must have... ~Oh.~", ANIMATION_SURPRISED);
  co_await dlgA(co, PARTNER, "There it is.", ANIMATION_LOVE);
}

// Runs the club show up to the choice of victim, plays one of three versions of the sawing, then
// joins them again for the bow, the explanation and the move to the beach. The two friend versions
// share boxAndSaw and partAndRestore, while Bianca's is written out in full.
Task outro_sec_magician_2(Context& co) {
  co_await evt(co, "The curtain rises. {CONNECTED_CHARACTER_NAME} waits until the room is silent, then speaks so softly that everyone leans in.", "");
  co_await dlg(co, PARTNER, "This is a red ball. It's the only one I have, and it gets lonely.");
  co_await evt(co, "A turn of the wrist, and there are two. Then four. Then they're dropping from both sleeves and bouncing off the stage.", "");
  co_await dlgA(co, "LANCE", "It had ~babies~!", ANIMATION_SURPRISED);
  co_await dlg(co, B, "Magnets.");
  co_await dlg(co, PARTNER, "The lady at table two would like something stronger. May I have a volunteer?");
  co_await evt(co, "Every hand in the house shoots up. Your two friends are standing on their chairs.", "");
  co_await dlgA(co, PARTNER, "How kind. One of you is going to be sawed in half by my assistant, {YOU}.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "By your who?", ANIMATION_SURPRISED);
  co_await evt(co, "The cloth whips away, and a chainsaw is placed in your arms. It is orange with rust.", "");
  co_await dlg(co, U, "We didn't rehearse this. I've never even sawed wood!");
  co_await dlgA(co, PARTNER, "It's {YOU}'s first day, everyone.", ANIMATION_HAPPY);
  // The hands have to go down before the menu, because both friend branches find the chosen one
  // hiding under a table after having stood on a chair shouting to be picked.
  co_await evt(co, "The hands go down like a field being mowed.", "");
  co_await dlg(co, PARTNER, "That's wonderful, keep shaking just like that. You can't hurt anyone. Trust the box.");
  co_await evt(co, "A spotlight roams over the tables. People study their napkins.", "");
  co_await dlg(co, U, "Nobody's volunteering anymore.");
  co_await dlg(co, PARTNER, "No, they never are. Pick anyone you'd like two of.");

  // Position decides the branch: 0 is the second quest character, 1 the third and 2 Bianca. The
  // first two labels use name tokens, so they match the names in the narration. The [rings:20] tag
  // belongs to Bianca's entry and has to move with it if the options are ever reordered.
  const int volunteer = co_await showPremiumTextMenu(co, "Who gets sawed in half?", "{QUEST_CHAR_2_NAME}|{QUEST_CHAR_3_NAME}|[rings:20]Bianca");
  // With choice 0 the player sees one opening step, nine from boxAndSaw, this friend's protest and
  // nine from partAndRestore, twenty in all. The next branch has the same shape with the other
  // friend.
  if (volunteer == 0) {
    co_await evt(co, "You point the chainsaw. The spotlight finds {QUEST_CHAR_2_NAME}, most of the way under a table.", "");
    co_await boxAndSaw(co, Q2);
    // Spoken between the two halves, while the saw is still running and before the blade drops
    // through. It answers this friend's own request from intro 2, which is why it is not part of a
    // shared helper.
    co_await dlgA(co, Q2, "I know I said to ignore what I say later, but it's later, and I'm SAYING it!", ANIMATION_SURPRISED);
    co_await partAndRestore(co, Q2);
  } else if (volunteer == 1) {
    co_await evt(co, "You point the chainsaw. The spotlight finds {QUEST_CHAR_3_NAME}, most of the way under a table.", "");
    co_await boxAndSaw(co, Q3);
    co_await dlgA(co, Q3, "I said float me! FLOAT! I didn't stretch for this!", ANIMATION_SAD);
    co_await partAndRestore(co, Q3);
  } else {
    // The last branch takes any result other than 0 or 1. It does not use the helpers: Bianca is
    // on stage here and not at table two, and she needs time to scoff before she is frightened.
    co_await evt(co, "You take your time. Then you smile at table two, and the spotlight lands on Bianca.", "");
    co_await dlgA(co, B, "Absolutely not. I don't volunteer. We have a foundation for that.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "It's okay, folks, she's scared. Of magnets.", ANIMATION_HAPPY);
    co_await evt(co, "Somebody giggles. Bianca rises, drops her purse on Lance and marches onto the stage.", "");
    co_await dlgA(co, B, "One scratch, {YOU}, and Daddy will sue you. Once for each half.", ANIMATION_ANGRY);
    co_await evt(co, "She lies down in a coffin-shaped box. You close the lid yourself, and do up every latch twice.", "");
    co_await dlgA(co, "LANCE", "Wait, don't! I won't know which one to drive home!", ANIMATION_SAD);
    co_await evt(co, "The chainsaw catches on the first pull. It has never sounded happier, and neither have you.", "");
    co_await dlg(co, B, "See? I can't feel a thing. This is so fake. It's like a bad massage.");
    // The pedal explains why she feels a blade that never touches her. It has to be shown before
    // it is pressed, so that the player is in on the joke while she is not.
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} coughs and glances at the floor. Beside your foot is a small hidden pedal.", "");
    co_await dlg(co, PARTNER, "I save that for critics.");
    co_await evt(co, "You press it. Inside the box, something cold and buzzy rolls across Bianca's middle.", "");
    co_await dlgA(co, B, "What's that? That's the BLADE! I can feel it! It's in my ~lunch~!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "Huh. Is it supposed to snag like that?", ANIMATION_HAPPY);
    co_await dlgA(co, B, "It's real! Magic is real! I'm sorry I was mean to you, and to everyone, and to that horse!", ANIMATION_SAD);
    co_await evt(co, "You wheel her legs on a lap of the stage. They try to kick you.", "");
    co_await dlg(co, PARTNER, "I think she's had her money's worth. Together again, please. One, two...");
    co_await evt(co, "The halves click shut and the lid flies up. Bianca tumbles out whole, patting herself all over.", "");
    co_await dlgA(co, "LANCE", "You fixed her! And she's the same height! Do it again, the long way!", ANIMATION_CHEER);
    co_await dlgA(co, B, "Lance! Anything I said in there was said by only half of me, and it isn't binding.", ANIMATION_ANGRY);
    co_await dlg(co, U, "What did you do to the horse?");
    co_await dlgA(co, B, "We are LEAVING.", ANIMATION_ANGRY);
    co_await dlgA(co, PARTNER, "Before you go, are these yours? I found both earrings in the bottom half.", ANIMATION_HAPPY);
  }

  // All three versions end with the volunteer whole again, so the bow fits each of them. Nothing
  // below names who was sawed, and it has to stay that way unless the choice is tested again.
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} takes your hand, the one without the chainsaw, and you bow to a roaring house.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "After the show, you sweep up sawdust and red balls.", "");
  co_await dlgA(co, U, "My arms are still buzzing. How did I not kill anybody?", ANIMATION_SURPRISED);
  // The partner's words in outro 4, "That was a hammock", refer back to this explanation. It comes
  // after the show, so the trick is seen first and explained second.
  co_await dlg(co, PARTNER, "The box is deeper than it's painted. The middle of the person sags into a steel hammock, well under the saw.");
  co_await dlg(co, U, "But the feet moved.");
  co_await dlg(co, PARTNER, "Clockwork. I keep a lot of shoes.");
  co_await dlgA(co, U, "Well, there's our top grade. We just do that for Hunt.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "He'd measure the box from his chair. No, furniture won't fool him. Meet me at the beach tomorrow.", ANIMATION_SAD);
  // From here the scene is already on the next day and plays the lead-in to part 3. The story's
  // calendar runs on from it: lecture and club on Monday, beach on Tuesday, birthday party on
  // Wednesday, class show on Friday.
  co_await evt(co, "The next day, the boardwalk is all gulls and roller skates. {CONNECTED_CHARACTER_NAME} rejects five perfectly good tables.", "");
  co_await dlg(co, U, "What's wrong with the one by the ocean?");
  // The choice of table matters: the card trick in outro 3 works only because the player can hide
  // behind this shop window, which faces the crowd.
  co_await evt(co, "Your partner stops at a wobbly one outside a souvenir shop, and gazes fondly at the big front window.", "");
  co_await dlgA(co, PARTNER, "Here. Street magic, {YOU}. It's much harder than the stage. They can stand ~behind~ you.", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "And they haven't paid, so they have no reason to hope you're good.");
  co_await dlg(co, U, "Then how does anyone pull it off?");
  co_await dlg(co, PARTNER, "There are secrets. I'll teach you all of them, but in private. Come around the back of the churro stand.");
  co_await dlgA(co, PARTNER, "I don't trust that gull.", ANIMATION_ANGRY);
}

// Plays the bracelet trick from the accomplice's side, so the player sees each move that Maxwell
// misses. It ends on the bet that outro 3 settles.
Task intro_sec_magician_3(Context& co) {
  co_await evt(co, "An hour later you know four ways into a pocket, and you smell of cinnamon.", "");
  co_await dlg(co, PARTNER, "From now on, we've never met. You're in the crowd, and nobody's to notice you.");
  co_await dlg(co, U, "How do I make sure of that?");
  // The clipboard does three jobs: it keeps people from looking at the player, it catches the
  // bracelet, and it gives the excuse for the talk about the oceans. In outro 4 Hunt also uses it
  // to point the player out.
  co_await dlg(co, PARTNER, "Carry this clipboard, as if you might ask them to sign something.");
  co_await evt(co, "It works instantly. Eyes slide off you like eggs off a pan.", "");
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} sets out three little boxes and murmurs to them. Passersby stop to hear, and soon there's a crowd.", "");
  co_await dlgA(co, "MAXWELL", "Move. Move. Bad hip, coming through. What's this, a magician? I thought they sprayed for those.", ANIMATION_ANGRY);
  co_await evt(co, "An older man in a fishing hat elbows to the front and folds his arms.", "");
  // The handshake is when the bracelet leaves his wrist. Nothing says so directly; the pale stripe
  // a few steps later shows it.
  co_await dlgA(co, PARTNER, "Good afternoon, sir. May I shake your hand? What's your name?", ANIMATION_HAPPY);
  co_await dlg(co, "MAXWELL", "Maxwell. Thirty-five years an insurance investigator. I've seen things vanish, and it was always the brother-in-law.");
  co_await dlg(co, PARTNER, "Then nothing gets past you. Is this yours?");
  co_await evt(co, "A copper bracelet dangles from one finger. Maxwell looks at the pale stripe on his wrist.", "");
  co_await dlgA(co, "MAXWELL", "Hey! That's for my arthritis! It doesn't work, but it's mine!", ANIMATION_SURPRISED);
  co_await dlg(co, PARTNER, "You'll have it right back. It goes in the middle box, like so. All you have to do is follow it.");
  // The bracelet leaves the table as soon as the boxes start to move, so all three are empty while
  // Maxwell is still following them. That is why it makes no difference which one he points at.
  co_await evt(co, "The boxes begin to circle. As you drift past the table, the bracelet drops silently onto your clipboard.", "");
  co_await dlg(co, "MAXWELL", "Left. Middle. Left again. You call that shuffling? I've paid claims faster.");
  co_await dlg(co, U, "Excuse me, sir, do you have a minute for the oceans?");
  co_await dlgA(co, "MAXWELL", "No.", ANIMATION_ANGRY);
  // His own wish to be rid of the player opens the pocket. The drop has to come before he picks a
  // box, because the partner sends him to that pocket right after the last one turns out empty.
  co_await evt(co, "He turns his back on you so firmly that his jacket pocket gapes. You mail the bracelet.", "");
  co_await dlg(co, "MAXWELL", "That one. On the right. Never took my eyes off it.");
  co_await evt(co, "The box is empty. He grabs the second, then the third, and shakes it next to his ear.", "");
  co_await dlgA(co, "MAXWELL", "That's theft, is what that is. I know just the form.", ANIMATION_ANGRY);
  co_await dlg(co, PARTNER, "I think it got homesick. Would you try your pocket?");
  co_await evt(co, "He plunges a hand in, and freezes. Out comes the bracelet. The crowd gasps.", "");
  co_await dlgA(co, "MAXWELL", "Bah! I had the sun in my eyes, and some pest was going on about the ocean.", ANIMATION_ANGRY);
  // The hundred dollars is the stake for the next scene: it is what the coin reward matches if the
  // player names the right card, and what the partner pays out if not.
  co_await dlg(co, "MAXWELL", "Do another. A hundred dollars says I see right through it.");
  co_await evt(co, "He slaps a bill on the table. {CONNECTED_CHARACTER_NAME} scratches one ear, which means 'get ready.'", "");
  co_await dlgA(co, PARTNER, "That's my grocery money for the month. I accept.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Wonderful. No pressure on the oceans.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "Do you play cards, Maxwell?");
}

// The card trick depends on one menu. Its result is kept while eleven shared steps play out, and
// only then does the scene reveal whether the card on the glass is the right one. Both outcomes
// complete the quest and lead to the same meeting with Hunt.
Task outro_sec_magician_3(Context& co) {
  co_await evt(co, "You slip into the souvenir shop behind the crowd and crouch by the window, among the snow globes.", "");
  co_await dlg(co, PARTNER, "Take any card. I'll shut my eyes. Hold it up high and turn all the way around, so everyone can see.");
  co_await dlg(co, "MAXWELL", "Not the one you're pushing at me. I'll have this one. There, everybody get a look?");
  // This is the player's one look at the card before the menu, and so the only fair clue to its
  // answer. If the card changes here, the first menu option and both of Maxwell's replies have to
  // change with it.
  co_await evt(co, "For one second, it faces the glass. It's the ~five of spades~.", "");
  // The second deck is needed because the drawn card stays with Maxwell. Spilling it gives the
  // reason for a choice at all: the player has to find the match on the floor, in a hurry.
  co_await evt(co, "You tear open an identical deck, and it squirts out of your hands all over the floor.", "");
  co_await dlg(co, PARTNER, "Now, before I find it, a few words on the history of cardboard.");
  co_await dlgA(co, "MAXWELL", "I'm seventy-four. Pick a shorter subject.", ANIMATION_ANGRY);
  co_await evt(co, "Outside, the stalling reaches the invention of the shoebox. You scrabble through the cards and narrow it down to four.", "");

  // The right card is option 0, and the test further down relies on that. The wrong ones are near
  // misses: the five of clubs shares its rank, the four of spades its suit, and the four of hearts
  // is one off in rank with another suit. There are four options because the step before says the
  // search is down to four.
  const int card = co_await showTextMenu(co, "Which card did Maxwell draw?", "Five of spades|Five of clubs|Four of spades|Four of hearts", true);

  // The text says "your card" without naming it, because from here to the partner's question the
  // same lines play for a right and a wrong pick. The card must also be on the glass before the
  // deck is thrown, since one card seeming to go through is the whole effect.
  co_await evt(co, "You dab glue on your card, press it to the inside of the window, and duck.", "");
  // The two wrong guesses are part of the act, whichever card the player chose. They make Maxwell
  // relax and reach for the money, and the talk after the show explains them as the best kind of
  // distraction.
  co_await dlg(co, PARTNER, "It's coming to me now. Maxwell, your card is... the queen of diamonds.");
  co_await dlgA(co, "MAXWELL", "Nope!", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "No? Oh, dear. The jack of hearts. It's definitely a person.", ANIMATION_SAD);
  co_await dlgA(co, "MAXWELL", "Wrong again! Ha! This is the best day I've had since I retired!", ANIMATION_CHEER);
  co_await evt(co, "The crowd winces. Maxwell licks his thumb and reaches for the money.", "");
  co_await dlgA(co, "MAXWELL", "I'll take my winnings in twenties.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "Twelve years of practice! I had no ~friends~! You rotten, useless pack of coasters!", ANIMATION_ANGRY);
  co_await evt(co, "The whole deck smacks against the shop window and flutters down. One card stays, on the wrong side of the glass.", "");
  co_await dlg(co, PARTNER, "Forgive me, I never shout. I seem to have thrown one of them straight through.");
  co_await dlgA(co, PARTNER, "Is that yours?", ANIMATION_HAPPY);

  // Only 0 wins; 1, 2 and 3 all fall through to the other branch. A player who took the five of
  // clubs, for example, hears that it is "somebody else's miracle".
  if (card == 0) {
    co_await dlgA(co, "MAXWELL", "Five of spades. But that's ~inside~. That's plate glass. I've denied claims on this glass.", ANIMATION_SURPRISED);
    co_await evt(co, "He scratches at the window with a fingernail. Then, very slowly, he takes off his hat.", "");
    co_await dlg(co, "MAXWELL", "Act of God. Take the hundred.");
    co_await dlgA(co, PARTNER, "Thank you. I'd like to donate it to that person leaving the shop. For the oceans.", ANIMATION_HAPPY);
    // The two extra arguments attach a reward of 100 coins to this line, the same figure as
    // Maxwell's bet. The losing branch passes none, so the menu decides more here than just the
    // wording.
    co_await dlgA(co, U, "The oceans are deeply touched, total stranger.", ANIMATION_CHEER, REWARD_COINS, 100);
  } else {
    co_await dlgA(co, "MAXWELL", "No. Nice throw, but mine was the five of spades. That's somebody else's miracle.", ANIMATION_HAPPY);
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} counts out a hundred dollars, mostly from behind people's ears, and gives the window one sorrowful look.", "");
    co_await dlgA(co, PARTNER, "There you are, sir. I was getting tired of dinner anyway.", ANIMATION_SAD);
    co_await dlgA(co, U, "Sorry. They look so much alike from the floor.", ANIMATION_SAD);
  }

  // Reached after either card, so a failed trick still completes the quest.
  co_await showQuestComplete(co);

  co_await evt(co, "The show breaks up. Maxwell stumps off down the boardwalk, gripping his bracelet with his other hand.", "");
  co_await dlg(co, U, "Those two wrong guesses nearly stopped my heart. I thought you'd really lost it.");
  // This is the idea behind the finale: someone who is enjoying a failure stops watching. In outro
  // 6 the player repeats it by naming Maxwell and the piano, so the lesson has to be given here.
  co_await dlg(co, PARTNER, "So did he. People watch you like a hawk until you fail. Then they relax and enjoy it.");
  co_await dlgA(co, PARTNER, "There's no better distraction. You could walk a piano past someone who's busy being right.", ANIMATION_HAPPY);
  // Hunt is found by the sneeze before he is seen; the white fur on his lapel then confirms the
  // rabbit. This follows the rule about rabbits set in intro 1.
  co_await dlgA(co, U, "I'll remember th... ~atchoo~! That's odd. Who brings a rabbit to the beach?", ANIMATION_SURPRISED);
  co_await evt(co, "A man steps out of the thinning crowd and lowers his newspaper. There is white fur on his lapel.", "");
  co_await dlgA(co, PARTNER, "Professor. How long have you been there?", ANIMATION_SURPRISED);
  co_await dlg(co, "THOMAS", "Long enough to be asked if I had a minute for the oceans.");
  co_await dlgA(co, "THOMAS", "Do not pack up on my account. I should so like to see one more.", ANIMATION_HAPPY);
}

// Part 4 is played by this outro alone. The end of outro 3 already brings Hunt out of the crowd
// and has him ask for one more trick, and this scene picks up from that request. The partner loses
// three tricks in a row, and the faith in magic with them, which is what part 5 repairs.
Task outro_sec_magician_4(Context& co) {
  co_await dlg(co, "THOMAS", "Come back, ladies and gentlemen! These two have a last trick for you. I shall be providing the subtitles.");
  co_await evt(co, "The crowd gathers again. {CONNECTED_CHARACTER_NAME} fans a fresh deck, and you take one small step toward the shop.", "");
  // He can spoil the card trick because he stood in the crowd and saw it done. Putting the glue
  // out of use first forces the partner to fall back on props that he knows as well.
  co_await dlg(co, "THOMAS", "The one with the clipboard is going indoors to glue a card to the window. I thought I would save us all the walk.");
  co_await evt(co, "Every head turns. You put the glue behind your back.", "");
  co_await dlg(co, PARTNER, "Something else, then. Watch the ace, please. If I think warm thoughts about it...");
  // The boy serves as a gauge for the crowd: his mouth starts to open at the flame, shuts when the
  // trick is explained, and he then calls it all just stuff. Each explanation has to follow its
  // trick at once for that to work.
  co_await evt(co, "The card bursts into flame all by itself. A little boy's mouth starts to make an O.", "");
  co_await dlg(co, "THOMAS", "Treated paper, and a flint in the ring. Seven dollars, by mail.");
  co_await evt(co, "The boy's mouth closes.", "");
  co_await dlgA(co, PARTNER, "An ordinary water bottle. I won't touch it. Using only my mind--", ANIMATION_SAD);
  co_await evt(co, "The bottle shudders on the table and crumples, as if in an invisible fist.", "");
  co_await dlg(co, "THOMAS", "It was rinsed in hot water and capped. It has been cooling for a minute. It would do that for anyone's mind.");
  co_await evt(co, "'So it's just ~stuff~,' says the boy. The crowd trickles away. One woman takes her dollar back out of the hat.", "");
  co_await dlgA(co, U, "They were having a good time! What did that cost you?", ANIMATION_ANGRY);
  co_await dlg(co, "THOMAS", "They were sunburned and willing. One could astonish them with a light switch.");
  // The insult branch of outro 7 turns this sentence against Hunt almost word for word, and he
  // objects to being quoted accurately. If the wording changes here, that line has to follow.
  co_await dlgA(co, "THOMAS", "A trick must convince ~everyone~, {YOU}. If it works only on the gullible, it is a poor performance.", ANIMATION_ANGRY);
  co_await dlgA(co, PARTNER, "Those were all my best ones.", ANIMATION_SAD);
  co_await dlg(co, "THOMAS", "Yes. I thought you had better lose them today than on Friday.");
  co_await dlgA(co, PARTNER, "But you know how everything's done. How do you fool someone who knows everything?", ANIMATION_SAD);
  co_await evt(co, "Hunt folds his newspaper into exact thirds.", "");
  co_await dlg(co, "THOMAS", "That is the first intelligent question I have been asked this term. Work it out alone.");
  // Full pockets are the bad sign, not the good one. Intro 1 says the partner's hands wander when
  // happy, so having lost nothing is what makes the player worry.
  co_await evt(co, "He walks off down the boardwalk. You check your pockets, and everything is still there.", "");
  co_await dlgA(co, U, "{CONNECTED_CHARACTER_NAME}? You haven't taken a thing. Are you okay?", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await evt(co, "That evening you find {CONNECTED_CHARACTER_NAME} on the dorm room floor, dropping props into a carton marked FREE.", "");
  // The thumb, the rings and the dove that climbs into the carton all return at the birthday
  // party, so this list doubles as the stock of props for outro 5.
  co_await dlgA(co, PARTNER, "Floating rose. That's thread. Linking rings. One's got a gap. This is a plastic thumb.", ANIMATION_SAD);
  co_await dlg(co, U, "Stop telling me! I liked the rings!");
  co_await dlgA(co, PARTNER, "He's right, though. I've been through the whole trunk looking for the magic part, and it's all lies and elastic.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "I'm just a person who deceives the elderly.", ANIMATION_SAD);
  co_await evt(co, "A dove walks out of one sleeve and, with no fanfare at all, gets into the carton.", "");
  co_await dlg(co, U, "You're looking in the wrong place. There's real magic. I saw some last night, from the stage.");
  co_await dlg(co, PARTNER, "That was a hammock.");
  co_await dlg(co, U, "Keep tomorrow afternoon free, and don't give away the thumb. I'm going to show you.");
  co_await dlgA(co, PARTNER, "All right. But I'll know how you did it.", ANIMATION_SAD);
}

// Moves the story to the party and leaves the purpose open: the partner sees no use in an easy
// audience, and the player gives only the hint to watch the front row. "Two days" from this
// afternoon is Friday, the day of the class show.
Task intro_sec_magician_5(Context& co) {
  co_await evt(co, "The next day you drag the trunk, and its owner, up the driveway of an enormous house. Balloons are tied to the pillars.", "");
  co_await dlg(co, PARTNER, "Why can I hear screaming?");
  co_await evt(co, "The door is opened by Lance, whose face has been painted to look like a tiger. Or possibly a pizza.", "");
  co_await dlgA(co, "LANCE", "You came! I was just thinking about you, right after you called and said you were outside. How do you ~do~ that?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Surprise. I booked us. Lance's sister is turning seven.", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "Her name's Posy. She's the smart one. Hurry, they've had cake and they've stopped listening to the pony.", ANIMATION_SAD);
  co_await dlgA(co, PARTNER, "{YOU}, we face the professor in two days. How does a children's party help? They believe in everything.", ANIMATION_SAD);
  co_await dlg(co, PARTNER, "It's like training for a shark by visiting goldfish.");
  co_await dlg(co, U, "Do one trick. And for once, don't watch your hands. Watch the front row.");
  co_await evt(co, "Something crashes deep inside the house, followed by cheering.", "");
  co_await dlgA(co, "LANCE", "They're ready for you!", ANIMATION_HAPPY);
}

// Turns the defeat of outro 4 around. The same props are used, but this time the partner looks at
// the children and not at the trick. The quest is completed after the show, and the talk at the
// curb then supplies the plan for the finale.
Task outro_sec_magician_5(Context& co) {
  co_await evt(co, "Twenty children are loose in the living room. You climb onto an ottoman.", "");
  co_await dlgA(co, U, "Ladies and gentlemen, and whoever's in the fireplace! Presenting the astounding {CONNECTED_CHARACTER_NAME}!", ANIMATION_CHEER);
  // The flat opening is the low point from which the scene climbs. The partner's lines grow lively
  // only after Posy's reaction, so the sad animation here is there for contrast.
  co_await dlgA(co, PARTNER, "Hello. I'm going to do some things with props. Could I borrow that crayon?", ANIMATION_SAD);
  co_await evt(co, "The birthday girl hands over a red one, slightly chewed. It slides into a closed fist.", "");
  co_await dlg(co, PARTNER, "Blow on it, please. It doesn't do anything, but go ahead.");
  co_await evt(co, "Posy blows. Out of the top of the fist, petal by petal, comes a red rose.", "");
  co_await dlg(co, U, "Front row. Look.");
  // Posy's whisper is the proof the player promised. It comes right after "Front row. Look.", so
  // the partner sees the face and not just the rose.
  co_await evt(co, "Posy has stopped moving entirely. 'Oh,' she whispers. 'It was in there the ~whole time~.'", "");
  co_await dlgA(co, PARTNER, "...Yes. Yes, it was. It only needed someone to ask.", ANIMATION_SURPRISED);
  co_await evt(co, "The room erupts. 'Do green!' 'Do my shoe!' 'Do my brother!'", "");
  co_await dlgA(co, PARTNER, "One at a time! {YOU}, the rings, quickly. And where's my thumb?", ANIMATION_HAPPY);
  co_await evt(co, "Rings melt through rings. Milk pours upward. The dove comes out of retirement, and out of the piñata.", "");
  co_await evt(co, "An hour later the trunk is empty, and the children are still chanting. One voice is an octave deeper than the rest.", "");
  co_await dlgA(co, "LANCE", "One more! One more! Please? I've been sitting crisscross the whole time!", ANIMATION_CHEER);
  co_await dlg(co, U, "Lance, the kids behind you can't see.");
  co_await dlgA(co, PARTNER, "Just one, then. Lance, is this your nose?", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "No WAY! Okay, but I need that for headshots.", ANIMATION_SURPRISED);
  co_await evt(co, "Posy pats his knee and tells him it'll be all right.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "Afterward you sit on the trunk at the curb, sharing a corner piece of cake.", "");
  co_await dlgA(co, PARTNER, "I was seven, too. A waiter took a sugar cube out of my ear, and I walked around for a week feeling ~full~ of things.", ANIMATION_LOVE);
  co_await dlg(co, PARTNER, "I'd forgotten that's why I started. I wanted to be the waiter.");
  co_await dlg(co, U, "No wonder you couldn't find the magic in the trunk. It happens in the audience, just before they ask how.");
  co_await dlg(co, U, "The rose is a prop. Posy's face was the real thing.");
  // The first theft since the partner gave up, and so the sign of recovery; "Welcome back" is
  // meant for the partner as much as for the wallet.
  co_await dlgA(co, PARTNER, "That was very well done. I didn't see it coming at all. Is this yours?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "My wallet! Welcome back. Now we just have to do that to Hunt.", ANIMATION_CHEER);
  co_await dlgA(co, PARTNER, "He'll be watching for something difficult. And he knows all the difficult ones.", ANIMATION_SAD);
  // The finale grows from this remark. The partner hears in it a failure that Hunt could not
  // resist watching, which joins the lesson from the boardwalk to the hat trick from the first
  // lecture.
  co_await dlg(co, U, "Well, don't count on me. I couldn't pull a rabbit out of a hat, and that's the easiest trick there is.");
  co_await evt(co, "The plastic fork stops halfway to your partner's mouth.", "");
  co_await dlgA(co, PARTNER, "No, you couldn't, could you? You'd be dreadful. He'd be beside himself.", ANIMATION_SURPRISED);
  co_await dlg(co, U, "You could argue a little.");
  co_await dlgA(co, PARTNER, "{YOU}, that's the trick! Get up, we have to find a pet shop. And you'll want to see a pharmacist.", ANIMATION_CHEER);
}

// Introduces the class acts and hides the preparation for the last trick among them. The details
// that matter later are the long tablecloth, the hay on the partner's knees and the player's step
// upwind, which together hint at rabbits close by.
Task intro_sec_magician_6(Context& co) {
  co_await evt(co, "Friday night. The class has taken over the False Bottom for its annual magic show, and backstage is all capes and panic.", "");
  // The missing key is found by Hunt in the outro, taped to this friend's heel.
  co_await dlgA(co, Q2, "Has anyone seen a small key? No rush. I'd just like to know before I go on. Or scratch.", ANIMATION_SAD);
  co_await dlgA(co, Q3, "Don't walk there! That's my invisible thread! Or it's over there. This is the third spool I've lost.", ANIMATION_ANGRY);
  co_await evt(co, "{QUEST_CHAR_2_NAME} clanks past in chains. In the corner, {QUEST_CHAR_1_NAME} is pleading with a spoon.", "");
  co_await dlgA(co, Q1, "You bent in rehearsal. We both know you can. Is it the crowd?", ANIMATION_SAD);
  // The cloth has to reach the floor: it hides the box of rabbits and, in outro 7, the partner at
  // work under the judging table.
  co_await evt(co, "Out front, Hunt takes his seat at the judging table, which has a cloth down to the floor. He lines up three red pens.", "");
  co_await dlg(co, "THOMAS", "Welcome to an evening of mystery, the chief one being how you were all admitted. {QUEST_CHAR_3_NAME}, you are first.");
  co_await dlgA(co, Q3, "Found it! It's around my neck. Wish me luck!", ANIMATION_SURPRISED);
  co_await evt(co, "{CONNECTED_CHARACTER_NAME} joins you in the wings, brushing hay off both knees. You move a few feet upwind.", "");
  co_await dlg(co, PARTNER, "Everything's loaded. I'm so nervous that I've stolen my own watch.");
  co_await dlg(co, U, "Look at him. He's already written the grades. He knows just how every act tonight will go.");
  co_await dlgA(co, PARTNER, "He's generally right.", ANIMATION_SAD);
  co_await dlg(co, U, "Then ours has to be the one thing nobody in this room expects. Least of all him.");
  co_await dlgA(co, PARTNER, "And he expects so little of you. It's a wonderful head start.", ANIMATION_HAPPY);
}

// Lets the three friends fail in the order in which Hunt calls them, third, second and then first
// quest character, and sets out the plan in the wings. Bianca's act comes after the quest is
// complete, so that the player's own act can be announced as the last one.
Task outro_sec_magician_6(Context& co) {
  co_await dlgA(co, Q3, "Behold! This dollar bill floats, with no support of any kind!", ANIMATION_CHEER);
  co_await dlg(co, "THOMAS", "It rises whenever you swallow. Next.");
  co_await dlgA(co, Q2, "I will now escape from these chains! Or, if there's a locksmith in the house, we could do it as a duet!", ANIMATION_HAPPY);
  co_await dlg(co, "THOMAS", "The key is taped to your heel. I mention it as a humanitarian. Next.");
  co_await evt(co, "{QUEST_CHAR_1_NAME} holds up the spoon and glares at it for two full minutes.", "");
  co_await dlgA(co, Q1, "There! See how it curves, down at the round end?", ANIMATION_HAPPY);
  co_await dlgA(co, "THOMAS", "That is what makes it a spoon.", ANIMATION_ANGRY);
  co_await evt(co, "The first red pen runs dry. In the wings, {CONNECTED_CHARACTER_NAME} murmurs at your shoulder.", "");
  // The player is told the purpose of the failure but not the method. That keeps the secret for
  // the last menu of outro 7, where the player can still ask for it or turn it down.
  co_await dlg(co, PARTNER, "Once more. You go out there and fail, as hard as you can. He won't be able to look away.");
  co_await dlg(co, U, "Like Maxwell. Too busy being right to see the piano.");
  // The ninety seconds set the clock for part 7. When Hunt is about to sit down, twenty of them
  // are still missing, and that is why the distraction menu appears.
  co_await dlg(co, PARTNER, "And while he's enjoying you, I do the real trick. I need ninety seconds. It may get very unkind.");
  co_await dlgA(co, U, "Hunt being disappointed in me? I've been in training all year.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "Onstage, Bianca is floating four feet in the air, under a sheet. It's actually pretty good.", "");
  co_await dlgA(co, B, "I rise above you all! As usual! Lance, the hoop.", ANIMATION_HAPPY);
  co_await evt(co, "Lance trots forward, trips on the sheet and takes it with him. Bianca is lying on a forklift.", "");
  co_await dlgA(co, "LANCE", "Aw, is ~that~ how we do it?", ANIMATION_SAD);
  co_await dlgA(co, B, "Don't just lie there! Put me down! No, not that lever--", ANIMATION_ANGRY);
  co_await evt(co, "Bianca exits backward, beeping.", "");
  co_await dlg(co, "THOMAS", "I shall treasure that. Last, and I have no reason to doubt least: {YOU} and {CONNECTED_CHARACTER_NAME}.");
  co_await dlg(co, PARTNER, "That's us. Be awful, {YOU}. I believe in you.");
}

// The player fails on purpose with Hunt's own trick, and the scene stops as he gets up to speak.
// It has to end with him standing, because his empty chair is what the partner needs in outro 7.
Task intro_sec_magician_7(Context& co) {
  co_await evt(co, "You walk out into the lights. {CONNECTED_CHARACTER_NAME} bows, twirls a top hat, and sends it spinning into your hands.", "");
  co_await dlg(co, PARTNER, "Tonight, my assistant will be doing the magic. I'll just stand back here, where it's dim.");
  co_await dlgA(co, U, "Prepare to doubt your senses! From this ordinary hat, I, {YOU}, will produce... a rabbit!", ANIMATION_CHEER);
  co_await dlg(co, "THOMAS", "My own trick, from Monday. Which I explained. Do go on.");
  co_await evt(co, "You push up your sleeve, plunge in your arm, and thrust your fist triumphantly into the air.", "");
  co_await dlgA(co, U, "Ta-daa!", ANIMATION_CHEER);
  co_await evt(co, "There's nothing in it. Somewhere in the dark, an ice cube settles.", "");
  co_await dlg(co, U, "Hang on. He may have gone around the back.");
  co_await evt(co, "You shake the hat. You look in your jacket. You make a small kissing noise at the floor.", "");
  // Hunt reasons by the rule from intro 1: no sneeze, no rabbit. The visit to a pharmacist
  // suggested at the end of part 5 prepares this moment, and his certainty makes the later sneeze
  // count for more.
  co_await dlgA(co, "THOMAS", "There is no rabbit. You are not even sneezing. You have come to do the rabbit trick, and ~forgotten the rabbit~.", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "I thought the hat came with one.", ANIMATION_SAD);
  co_await evt(co, "Hunt puts down his pen and rises. The eyebrow is going like a hooked fish.", "");
  co_await dlgA(co, "THOMAS", "It is the easiest trick in the world. It has two parts. Uncles do it.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "I have seen failure, {YOU}. I have lectured on it. But I never thought to meet it in person.", ANIMATION_ANGRY);
  co_await dlgA(co, "THOMAS", "No, stay exactly where you are. I have a number of things to say, and they are going to be alphabetical.", ANIMATION_ANGRY);
}

// Carries the last trick through three stages: hold Hunt on his feet, let him catch a false
// secret, then let the rabbits out. The first menu comes before completion and changes only how he
// is delayed; the second comes after it and decides whether the method is explained. Neither
// affects the grade.
Task outro_sec_magician_7(Context& co) {
  // The insults follow the alphabet he announced in the intro: A here, B two steps later and C in
  // the branch where the player walks away. New ones have to keep the order, since he complains
  // there of being left in the B's.
  co_await dlgA(co, "THOMAS", "Abject. Amateurish. Appalling. Asinine, and I do not use the word fondly.", ANIMATION_ANGRY);
  co_await evt(co, "At the back of the stage, {CONNECTED_CHARACTER_NAME} drops silently through a trapdoor. Moments later, Hunt's tablecloth twitches.", "");
  co_await dlg(co, "THOMAS", "Baffling. Barren... But why spend the alphabet on you? I shall sit down and write the F.");
  // States what is at stake in the menu: the partner is under the table, so all three answers have
  // to keep Hunt from sitting down.
  co_await evt(co, "If he sits now, he'll put his foot in your partner's ear. You need twenty more seconds.", "");

  // 0 walks away, 1 cries, and the final else takes the insult at 2. All three meet again at the
  // creaking floorboard, with Hunt still standing.
  const int distraction = co_await showTextMenu(co, "Keep him on his feet!", "Walk away.|Burst into tears.|Insult him back.");
  if (distraction == 0) {
    co_await dlg(co, U, "Sounds like you've got this covered. I'm going to go get a sandwich.");
    co_await evt(co, "You amble toward the wings. Hunt stalks along the footlights beside you, farther and farther from his table.", "");
    co_await dlgA(co, "THOMAS", "Nobody walks out on me in the B's! Come back here! Callow! Clownish! ~Cavalier~!", ANIMATION_ANGRY);
  } else if (distraction == 1) {
    co_await dlgA(co, U, "I tried so ha-a-ard! I even picked out a name for him! It was going to be Thomas!", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "Stop that. Stop it at once. There is no call to... Does anyone have a tissue?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I've got one. There's another one tied to it. Could you hold this end?", ANIMATION_SAD);
    co_await dlgA(co, "THOMAS", "Very well. There, there. Good heavens, how much of this is there?", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, U, "Big talk from a man who spent Monday with a rabbit in his armpit.", ANIMATION_ANGRY);
    co_await dlgA(co, "THOMAS", "Choose your next sentence with care.", ANIMATION_SURPRISED);
    co_await dlg(co, U, "This whole terrifying genius act. The freshmen buy it, sure. I never have.");
    // Uses Hunt's own sentence from outro 4, which is why he is outraged at the accuracy and not
    // at the insult.
    co_await dlgA(co, U, "And if it works only on the gullible, Professor, it's a poor performance.", ANIMATION_HAPPY);
    co_await dlgA(co, "THOMAS", "You dare to quote me? To ~me~? ~Accurately~?", ANIMATION_ANGRY);
  }

  // Being caught is part of the plan. Hunt now believes he has found the trick and orders the hat
  // onto his table himself; if the partner had offered it, he would not have trusted it, as the
  // secret branch explains.
  co_await evt(co, "A floorboard creaks. Hunt whirls, and catches {CONNECTED_CHARACTER_NAME} tiptoeing back into place.", "");
  co_await dlgA(co, "THOMAS", "Aha! A diversion! And behind it, you have been loading one sad rabbit into that hat. Bring it here.", ANIMATION_HAPPY);
  co_await dlgA(co, PARTNER, "I'd rather not, Professor. It's really quite empty.", ANIMATION_SAD);
  co_await dlgA(co, "THOMAS", "The hat. On my table. Now.", ANIMATION_ANGRY);
  // He must find the hat empty before anything happens. That check removes the explanation he has
  // just given and leaves him with none when the rabbits appear.
  co_await evt(co, "Head hanging, your partner takes it from you and sets it before him. He peers in. He raps the bottom. Nothing.", "");
  co_await dlg(co, "THOMAS", "So it is. Then you have both simply failed, and I cannot think why {YOU} is making that face.");
  co_await dlgA(co, U, "Ah... ahh... ~ATCHOO~!", ANIMATION_SURPRISED);
  // Two dozen makes twenty-four. One leaves in Hunt's briefcase, so the count backstage comes to
  // twenty-three. The three details have to agree, since the missing rabbit is never mentioned
  // outright.
  co_await evt(co, "Two ears rise out of the hat. Then four. Then it boils over, and two dozen rabbits pour across the judging table.", "");
  co_await dlgA(co, "THOMAS", "...Oh.", ANIMATION_SURPRISED);
  co_await evt(co, "It's a very small sound. Then the whole club is on its feet, and a rabbit is eating the grades.", "");

  co_await showQuestComplete(co);

  co_await evt(co, "Hunt snatches up the hat. He turns it over, sniffs it, and holds it to the light.", "");
  co_await dlgA(co, "THOMAS", "It holds one. Two, if they are close. I had my ~hand~ in it.", ANIMATION_SURPRISED);
  co_await evt(co, "He moves rabbits from one side of the table to the other, searching. They move back.", "");
  co_await dlg(co, "THOMAS", "No mirror. No pouch. Get out of my pocket, madam.");
  // The pause is a clue that the player may or may not have explained. In the secret branch we
  // learn that his hand was on the hinge, so this step should show the stop without giving the
  // reason.
  co_await evt(co, "He sweeps his palm across the tabletop, and stops. For a long moment, his hand stays just where it is.", "");
  co_await dlgA(co, PARTNER, "Have you found something, Professor?", ANIMATION_SAD);
  co_await evt(co, "He looks at the edge of the tablecloth. He would only have to lift it.", "");
  // His claim to have no idea is left standing for players who keep the mystery; only the other
  // ending reveals that he knew. Lines between here and the menu must not give it away.
  co_await dlg(co, "THOMAS", "No. I have not the faintest idea how it was done. {CONNECTED_CHARACTER_NAME}, you have the top grade.");
  co_await dlgA(co, PARTNER, "Thank you. It was a lovely 'oh.'", ANIMATION_LOVE);
  co_await dlgA(co, "THOMAS", "It was a cough. The same grade to {YOU}, for the most convincing incompetence I have ever witnessed.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I drew on life.", ANIMATION_CHEER);
  co_await evt(co, "He buttons his jacket and goes. A pair of ears is sticking out of his briefcase.", "");
  co_await evt(co, "Backstage, you count rabbits into crates with streaming eyes, and get twenty-three.", "");
  co_await dlgA(co, PARTNER, "Exhibit A could use the company. Here, this is yours. I didn't steal it, it's a present.", ANIMATION_HAPPY);
  co_await evt(co, "It's a single tissue. You tug it, and nothing else comes.", "");
  co_await dlgA(co, U, "So it does end. Listen, I had my back to you for the best part. How did you get them all in there?", ANIMATION_HAPPY);
  co_await dlg(co, PARTNER, "I'll tell you if you ask. You've earned it.");
  co_await dlg(co, PARTNER, "But just now, you live in a world where a hat can do that. Once I explain, it's only a hat.");
  co_await dlg(co, U, "And there's no going back?");
  co_await dlgA(co, PARTNER, "It's the one thing I can't return afterward.", ANIMATION_SAD);

  // The last choice of the story, with nothing after the two branches, so each has to close the
  // scene by itself. 0 opens the hat and explains the table; 1 keeps the method hidden, and its
  // text must not reveal any part of it.
  const int curiosity = co_await showTextMenu(co, "Do you want the secret?", "Tell me how it's done.|No. Let it stay magic.");
  if (curiosity == 0) {
    co_await dlg(co, U, "I got called asinine for this trick. I want to see the works.");
    co_await evt(co, "{CONNECTED_CHARACTER_NAME} pinches the brim. The hat collapses flat, and its top swings open like a pet door.", "");
    co_await dlg(co, PARTNER, "It's a tunnel. The rabbits were in a box under his table all evening, with some lettuce.");
    // Accounts for the ninety seconds: while Hunt was shouting, the partner raised the box from
    // below and opened the tabletop. With a hat that is open at the top, the rabbits could then
    // come up through it from the table.
    co_await dlg(co, PARTNER, "While you were being shouted at, I raised the box and unbolted a trapdoor in the tabletop.");
    co_await dlgA(co, U, "And you ~let~ him catch you, so he'd order you to put the hat right on it!", ANIMATION_SURPRISED);
    co_await dlgA(co, PARTNER, "He'd never have trusted it if I'd offered. He did find the hinge, though. His hand was right on it.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "He ~knew~? Then why didn't he say so? He loves saying so!", ANIMATION_SURPRISED);
    co_await dlg(co, PARTNER, "He found it too late. For one second he was five again, and he's too honest to say he wasn't fooled.");
    // Closes the thread begun in outro 1, where Hunt at five looked under the table and lost the
    // wonder. It works only with the step above in which he leaves the cloth alone.
    co_await dlgA(co, U, "And this time he didn't look under the table.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "No. Don't ever let on that we noticed. Now help me give him back his watch.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, U, "Keep it. As far as I'm concerned, I sneezed and there were rabbits.", ANIMATION_HAPPY);
    co_await dlgA(co, PARTNER, "Then that's what happened. There's one small corner of the world that works like that now, and it's yours.", ANIMATION_LOVE);
    co_await dlgA(co, PARTNER, "Good night, {YOU}. When you get home, open your sock drawer slowly.", ANIMATION_HAPPY);
  }
}

}  // namespace

// The only function here visible outside the file, as the scenes sit in an unnamed namespace.
// Nothing can reach them from elsewhere by name, so they become available through this call.
void load() {
  // Thirteen scenes are listed: an intro and an outro for each part except part 4, which has its
  // outro alone. A new scene has to be added here too, or nothing refers to it. The two sawing
  // helpers are left out on purpose of their role: they take a volunteer as a second parameter and
  // are awaited from within outro 2.
  registerScenes({
      QAN_SCENE(intro_sec_magician_1),
      QAN_SCENE(outro_sec_magician_1),
      QAN_SCENE(intro_sec_magician_2),
      QAN_SCENE(outro_sec_magician_2),
      QAN_SCENE(intro_sec_magician_3),
      QAN_SCENE(outro_sec_magician_3),
      QAN_SCENE(outro_sec_magician_4),
      QAN_SCENE(intro_sec_magician_5),
      QAN_SCENE(outro_sec_magician_5),
      QAN_SCENE(intro_sec_magician_6),
      QAN_SCENE(outro_sec_magician_6),
      QAN_SCENE(intro_sec_magician_7),
      QAN_SCENE(outro_sec_magician_7),
  });
  runOpt();
}

}  // namespace scenes::sec_magician
