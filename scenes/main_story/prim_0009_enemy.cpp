// Chapter 9. ANDERS pays for the film, and his price is ADDISON's part for BIANCA, who turns out to be unable to act.

#include "scenes/common.h"

namespace scenes::prim_0009_enemy {
namespace {

using namespace qan;

constexpr const char* WHAT_DO_YOU_SAY = "What do you say?";

Task intro_prim_0009_enemy_1(Context& co) {
  co_await evt(co, "You, Ethan and {QUEST_CHAR_3_NAME} follow a waiter through a hushed seafood restaurant, toward the terrace.", "");
  co_await dlg(co, U, "Nobody order anything. Nobody even look at the bread.");
  co_await dlgA(co, E, "I reread that letter. I think 'consequences' means your scholarship. Lose the film, and you lose school.", ANIMATION_SAD);
  co_await dlg(co, U, "Then I'll do whatever it takes. If he wants me to crawl, I'll ask how far.");

  co_await evt(co, "Anders sits between two troughs of open flame, gazing at the ocean as if considering an offer.", "");
  co_await dlgA(co, "ANDERS", "Why, it's the armored division. Do sit. I had them reinforce your chair.", ANIMATION_HAPPY);
  co_await dlgA(co, "ANDERS", "I ordered this wine the moment I heard. Three thousand dollars, and I'm enjoying your face more.", ANIMATION_HAPPY);
  co_await dlg(co, E, "Mr. Stone, my client has had time to reflect on your generous offer. Is it still on the table?");
  co_await dlg(co, "ANDERS", "Let me see. Salt, oysters, a candle... No, I don't believe it is.");
  co_await dlgA(co, Q3, "Then why drag us out here? So you could gloat somewhere with a view?", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "{YOU}, do all your friends come with this feature? Find the switch, please.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I need the money, and you know I need it. I'm asking you for a deal.", ANIMATION_SAD);
  co_await dlgA(co, "ANDERS", "Oh, that was lovely. I wish I'd saved some wine for it. Yes, you may have a deal.", ANIMATION_HAPPY);
  co_await dlg(co, "ANDERS", "But the old terms were for a person with a million dollars. We'll need some that fit you.");
}

Task outro_prim_0009_enemy_1(Context& co) {
  co_await dlgA(co, Q3, "Quit playing with that oyster and tell us what you want!", ANIMATION_ANGRY);
  co_await dlgA(co, "ANDERS", "A producer's credit, in letters you could live in. And a healthy share of the takings.", ANIMATION_HAPPY);
  co_await dlg(co, E, "You wanted all that last time. Where's the part that hurts?");
  co_await dlgA(co, "ANDERS", "Your lead. The Tolliver girl steps aside, and Vesper will be played by my daughter Bianca.", ANIMATION_HAPPY);

  const int objection = co_await showTextMenu(co, WHAT_DO_YOU_SAY, "That role is already cast.|Never! I can't stand Bianca!");
  if (objection == 0) {
    co_await dlg(co, U, "But there are other big parts. There's a warlord. She sits on a throne and has people removed.");
    co_await dlgA(co, "ANDERS", "Bianca can do that at home. A Stone plays the lead.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "It's Addison's part! She's already started, and you should see her! She made the sound guy cry!", ANIMATION_ANGRY);
    co_await dlg(co, "ANDERS", "Yes, I recall Miss Tolliver. Some unpleasantness on a set, and then a long silence.");
    co_await dlgA(co, "ANDERS", "She has given up acting once. I'm told it's much easier the second time.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, "ANDERS", "Careful, {YOU}. You are speaking of one of my two favorite daughters.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "She's a spoiled, lying snob who tried to get me expelled over a wet dress!", ANIMATION_ANGRY);
    co_await dlgA(co, "ANDERS", "Then my money and I will be leaving. Waiter! The bill goes to the person shouting.", ANIMATION_ANGRY);
    co_await dlgA(co, Q3, "Wait! Please. {YOU} hasn't slept since the tank. It comes out as adjectives.", ANIMATION_SAD);
    co_await dlgA(co, Q3, "{YOU}, if he walks, Addison doesn't get the part either. There's no part! Swallow it!", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Fine. I take back 'snob.' She can have it.", ANIMATION_ANGRY);
    co_await dlgA(co, "ANDERS", "She has had it since you sat down. Bianca is the lead.", ANIMATION_ANGRY);
  }

  co_await dlg(co, "ANDERS", "Now, she doesn't travel alone. There's one with a phone, one with a scowl, and a sort of boy.");
  co_await dlgA(co, "ANDERS", "They'll all want parts.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Three more? You can't raise the ransom after we've agreed to pay! There's an etiquette!", ANIMATION_ANGRY);
  co_await dlg(co, "ANDERS", "She also has a godmother who tap-dances. Do go on arguing.");
  co_await evt(co, "You pick up the pen and sign by the little flag. It takes no time at all.", "");
  co_await dlgA(co, "ANDERS", "There, partner. That didn't hurt a bit.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "It hasn't started yet. I still have to call Addison.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await evt(co, "You, Ethan and {QUEST_CHAR_3_NAME} push back your chairs. You almost make it to the door.", "");
  co_await dlg(co, "ANDERS", "Oh, {YOU}? I've seen photographs of your set and your dorm. I couldn't tell which was the wasteland.");
  co_await dlgA(co, "ANDERS", "Upgrade the place. My daughter will face the end of the world with every amenity.", ANIMATION_HAPPY);
}

Task outro_prim_0009_enemy_2(Context& co) {
  co_await dlgA(co, E, "Well, hello, upgrade. {YOU}, this place looks so good I'm thinking of representing it.", ANIMATION_GUYFLIRT);
  co_await evt(co, "Upgraded dorms have room for more people and store more Cash. You can upgrade your other dorms, too!", "");

  co_await evt(co, "By eight the alley is swept, the rubble is arranged, and the surviving gas lamp is lit. By ten it needs refilling.", "");
  co_await dlg(co, U, "When was Bianca due, exactly?");
  co_await dlgA(co, A, "Two hours ago. She likes a room to ripen. It's fine, it gave me time to take my name off the chair.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "And we have to shoot it all AGAIN with her? But we did it right! Doesn't anybody keep those?", ANIMATION_SURPRISED);

  co_await evt(co, "Lance's sports car purrs onto the set and parks in the shot. Bianca gets out, followed by her staff of friends.", "");
  co_await dlgA(co, U, "You're two hours late! Thirty people have been standing here since dawn!", ANIMATION_ANGRY);
  co_await dlgA(co, "JENNI", "Aw, the fans waited! #Humbled #DayOne #WhyIsItSoDirty", ANIMATION_HAPPY);
  co_await dlg(co, "SHAE", "We were on time. Then we circled the block until we weren't.");
  co_await dlgA(co, B, "{YOU}, {YOU}, {YOU}. Daddy says you ~asked~. So whenever I get here is when we start, isn't it?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Yes. What lucky timing.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Addison, you look free. Sweeten my coffee? Two and a third packets, stirred counterclockwise. I can tell.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "I remember how you take it, Bianca. I also remember quitting. Stir it yourself.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Oh, dear. And Daddy was so clear that I'm to be kept comfortable.", ANIMATION_SAD);
  co_await dlgA(co, B, "I'll just call and tell him exactly how I'm being treated. In detail. Look, my thumb's right over him.", ANIMATION_HAPPY);

  co_await evt(co, "You steer Addison behind a burned-out bus before she can reach anything throwable.", "");
  co_await dlgA(co, A, "I gave her my part, and I said I understood, and I did, I mostly did, but she wants me to ~stir~?", ANIMATION_ANGRY);

  const int comfort = co_await showTextMenu(co, WHAT_DO_YOU_SAY, "We have to keep her happy.|We'll get our revenge. I promise.");
  if (comfort == 0) {
    co_await dlgA(co, U, "I hate asking. But without his money, everybody here goes home, and it's the tank all over again.", ANIMATION_SAD);
    co_await dlgA(co, A, "Then I'm doing it for everybody here. You're not on the list right now. Give me the spoon.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, U, "Only not today. Today we need her father's money, so we smile until our faces hurt.", ANIMATION_ANGRY);
    co_await dlgA(co, A, "Fine. I'll play along. It's the only acting I've got left.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "And I'll be counting. Every packet, Addison. She's going to pay for every single one.", ANIMATION_ANGRY);
    co_await dlgA(co, A, "Even the third of a packet?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "We're rounding ~up~.", ANIMATION_ANGRY);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "Addison tears open the packets. Then, with her back to Bianca and her eyes on you, she stirs clockwise.", "");
  co_await dlgA(co, A, "Here you go. Just the way you deserve it.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "Mm. Perfect. You see? I can always tell.", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "She really can. It's like a superpower. Hey, who do I play? Is he handsome?", ANIMATION_HAPPY);
  co_await dlg(co, "SHAE", "You're Second Corpse.");
  co_await dlgA(co, "LANCE", "Out of ~everybody~? That's silver!", ANIMATION_CHEER);
  co_await dlg(co, E, "And we'd love to see it while there's daylight. Back to work, people! Corpses, find your puddles!");
}

Task intro_prim_0009_enemy_3(Context& co) {
  co_await evt(co, "The crew sets up the bridge quarrel for a second time. Every brick goes back exactly where it was when things were good.", "");
  co_await dlgA(co, B, "I had to have your costume steamed, Addison. It was simply full of effort.", ANIMATION_HAPPY);
  co_await dlg(co, A, "You've got it on backward. It looks like it's trying to leave.");
  co_await dlgA(co, B, "Don't be bitter. I'm sure they'll let you hold something. A cable, or a door.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Maybe your lines. On a big card. With pictures.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Actually, Addison's busy. I sat up all night with the script, and she has a better part now.");
  co_await dlgA(co, A, "I do? Better than the ~lead~?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Queen of the fire cult. Twelve-foot cape, two hundred worshippers, and you dangle Vesper over a pit.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Oh, I accept. I should warn you, I may need a lot of takes.", ANIMATION_CHEER);
  co_await dlgA(co, "LISA", "So I have to be in love with ~her~ now? I've acted opposite a rubber pufferfish, but he gave me something back.", ANIMATION_SAD);
  co_await dlgA(co, "LANCE", "Wait, Bianca's in love with ~you~ in this? How'd you get her to do that? I've been trying for two years!", ANIMATION_ANGRY);
  co_await dlg(co, U, "Lie down, Lance, you're dead. Places, everybody. Let's see what we bought.");
}

Task outro_prim_0009_enemy_3(Context& co) {
  co_await evt(co, "The cameras roll. Bianca comes down the alley and arrives on her mark like a filing cabinet being delivered.", "");
  co_await dlg(co, B, "We cross that. Bridge by sundown, Tansy, or we. Never cross at all? Angrily.");
  co_await dlgA(co, "LISA", "You said that about the last bridge. I can still smell it burning.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "Then stay with the Ashleys. I'm going to find us. A morning!", ANIMATION_HAPPY);

  if (playerIs(CharacterType::DIRECTOR)) {
    co_await dlgA(co, U, "Cut! Cut. Is there anything stronger than cut?", ANIMATION_SURPRISED);
  } else {
    co_await evt(co, "The director calls cut, then walks to the end of the alley and stands facing the wall.", "");
  }
  co_await dlgA(co, E, "That's the worst acting I have ever seen. And I'm including Lance, who waved at me while dead.", ANIMATION_SAD);

  co_await dlg(co, U, "Bianca, just so we're all on the same page, what do you think is happening in this scene?");
  co_await dlgA(co, "LISA", "And who are the Ashleys?", ANIMATION_SURPRISED);
  co_await dlg(co, B, "Friends of yours, I assume. You don't want to go out, so I'm leaving to find us a brunch.");
  co_await dlgA(co, A, "It's ~hope~, Bianca. The morning is hope. She's so scared, and she's promising it anyway.", ANIMATION_SAD);
  co_await dlgA(co, B, "Then she should say so. Honestly, the jealousy on this set is drying out my skin.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await dlgA(co, U, "Ethan, she's on every page. What if the mutants got her really early?", ANIMATION_SAD);
  co_await dlgA(co, E, "Then Daddy's check gets eaten in the same scene, and we can't live without it. Smile, she's looking.", ANIMATION_SAD);
  co_await dlgA(co, B, "What are you two whispering about? If it's awards, I prefer to be surprised.", ANIMATION_HAPPY);
  co_await dlgA(co, B, "And where are the caterers, {YOU}? I've been emoting for nearly four minutes.", ANIMATION_ANGRY);
  co_await dlg(co, U, "We lost them when the money ran out. There's a bag of pretzels going around.");
  co_await dlgA(co, B, "Going ~around~? I want lunch, at a table, from waiters. And they had better look like waiters!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I'll see which of my friends owns a vest.", ANIMATION_SAD);
}

Task intro_prim_0009_enemy_4(Context& co) {
  co_await evt(co, "Lunch is laid on a door across two barrels. Your people take one side, and Bianca's take the side with shade.", "");
  co_await evt(co, "{QUEST_CHAR_2_NAME} and {QUEST_CHAR_3_NAME} sweep in, wearing bow ties made of gaffer tape, and set down a bubbling dish.", "");
  co_await dlgA(co, "LISA", "It's all in ONE pan? And we just dig? Why doesn't everybody eat like this?", ANIMATION_CHEER);
  co_await dlgA(co, U, "{QUEST_CHAR_2_NAME}, {QUEST_CHAR_3_NAME}, thank you. You did this in half an hour, and I owe you forever.", ANIMATION_HAPPY);
  co_await dlg(co, Q3, "Very good, Your Excellency. Sorry, is that what waiters say? I'm going to keep saying it until somebody stops me.");
  co_await dlgA(co, Q2, "Today's special is tuna noodle casserole with a cornflake crust. Today's other option is seconds.", ANIMATION_HAPPY);
  co_await dlgA(co, "JENNI", "I've tried every filter and it's still beige. #CryForHelp #IsItBreathing", ANIMATION_SAD);
  co_await dlgA(co, B, "How thoughtful. You've made lunch look like it survived the apocalypse too.", ANIMATION_HAPPY);
  co_await dlgA(co, Q2, "Excuse me, that's a family recipe! This crew's the family, and we invented it half an hour ago!", ANIMATION_ANGRY);
  co_await dlg(co, "SHAE", "It tastes like a first draft.");
  co_await dlgA(co, "LANCE", "It's crunchy AND it's soft! Ow. I mean, gross. Can I see it again, to be sure?", ANIMATION_HAPPY);
  co_await dlgA(co, U, "And this is the part of the day where we're resting.", ANIMATION_SAD);
}

Task outro_prim_0009_enemy_4(Context& co) {
  co_await evt(co, "For five minutes, the only sound is Lance chewing in secret. Then Dean wanders up, smoking slightly, and takes a seat.", "");
  co_await dlg(co, "DEAN", "Sorry I'm late. The fire pit got ambitious. How did filming go?");
  co_await dlg(co, U, "It went. There's definitely less of the day left.");
  co_await dlgA(co, "LISA", "Nobody fell down!", ANIMATION_HAPPY);
  co_await dlgA(co, "JENNI", "Um, Bianca was ~transcendent~. She put pauses where nobody's ever put them. #Pioneer", ANIMATION_CHEER);
  co_await dlgA(co, "JENNI", "I posted a clip and people are already asking if she's okay. #SoConvincing", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "I never forgot it was you for one second, babe.", ANIMATION_LOVE);
  co_await dlgA(co, B, "That's called presence. And I've never had a lesson, you know.", ANIMATION_HAPPY);
  co_await dlg(co, B, "Daddy hired seven coaches, and they all said there was nothing they could do.");
  co_await dlg(co, "SHAE", "You, with the goggles. Who are you, and who drew on that left eyebrow?");
  co_await dlgA(co, "DEAN", "D-Dean. I did. I do the, um. Effects. Things are there, and then I, and then they're n-not.", ANIMATION_SURPRISED);
  co_await dlgA(co, "SHAE", "You get paid to make things go away. Huh. Come by my chair sometime, and I'll make those match.", ANIMATION_LOVE);
  co_await dlgA(co, B, "Sheila, don't talk to the equipment. {QUEST_CHAR_2_NAME}, my glass has been only mostly full for ages. Pour.", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "{YOU}, I'm holding a full pitcher, and I'm having ideas about where it goes.", ANIMATION_ANGRY);
  co_await dlgA(co, Q3, "Please let lunch be over. My tie is bonding with my neck.", ANIMATION_SAD);
  co_await dlg(co, U, "That's lunch, everybody! Slowly, now. Just set the pitcher on the ground.");

  co_await showQuestComplete(co);

  co_await dlg(co, B, "Well, what a long day. I'll see you all tomorrow, at some point.");
  co_await dlgA(co, U, "It's one o'clock! We have a single take, and it has Ashleys in it!", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "You can't just leave! People wait around and their feelings get hurt! I found that out last week!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "The crew's paid for the day. You're spending your father's money on thirty naps.", ANIMATION_ANGRY);
  co_await dlgA(co, B, "You don't ask a sunset to do it again. Lance, the car.", ANIMATION_HAPPY);
  co_await dlgA(co, "LANCE", "Coming! Nobody look in my pockets, it isn't casserole!", ANIMATION_SURPRISED);
  co_await evt(co, "The sports car roars off in a spray of gravel. In the back seat, Shae turns around exactly once.", "");
  co_await dlgA(co, A, "I thought it would feel good if she was terrible. It did, for a minute. But I love this movie.", ANIMATION_SAD);
  co_await dlgA(co, E, "And I don't think we can use a second of that scene. I couldn't sell it as a hostage video.", ANIMATION_SAD);
  co_await dlg(co, U, "Dean, you edit, don't you? Can you fix it in post? Dean? The car's gone, Dean.");
  co_await dlg(co, "DEAN", "Hm? Oh. I can try. I once got a mop to look surprised.");
}

Task intro_prim_0009_enemy_5(Context& co) {
  co_await evt(co, "That night you, Ethan, Addison and {QUEST_CHAR_2_NAME} squeeze into Dean's studio, between crates marked DO NOT SQUEEZE.", "");
  co_await evt(co, "Dean runs Bianca's take forward. He runs it backward. He leaves it backward for a while, hopefully.", "");
  co_await dlg(co, U, "He's been quiet for an hour. He was chattier when he was on fire.");
  co_await dlg(co, Q2, "Just tell us, Dean. Is there anything in there we can use?");
  co_await dlgA(co, "DEAN", "It's so much worse than I thought. The computer keeps tagging her as scenery. But maybe, if I'm brutal...", ANIMATION_SURPRISED);
}

Task outro_prim_0009_enemy_5(Context& co) {
  co_await evt(co, "By midnight more of the crew has squeezed in behind you. Dean plays the new cut: Lisa, a wall, Bianca's ear, then a long and rather moving shot of the gas lamp.", "");
  co_await dlg(co, "DEAN", "I got her down to four seconds on screen. Whenever she tries an emotion, we cut to the lamp.");
  co_await dlgA(co, "DEAN", "And I trimmed her lines to 'bridge.' It's still rough. I don't believe her about the bridge.", ANIMATION_SAD);
  co_await dlg(co, U, "Thanks, Dean. You did everything you could. The lamp's terrific.");
  co_await dlgA(co, Q1, "But we can't do that for two hours! Is that it, then? Is the movie sunk?", ANIMATION_SURPRISED);
  co_await dlg(co, "DEAN", "Not necessarily. Plenty of good movies have bad acting in them.");
  co_await dlg(co, U, "Name one. I'm not arguing, Dean. I really need one.");
  co_await dlg(co, "DEAN", "Anything where Duke Ferraday's a barbarian. He has one expression, so they wrote a part that needs one.");
  co_await dlgA(co, Q1, "Dean's right! Whole theaters cry at the end of those, and Duke just stands there holding his axe!", ANIMATION_SURPRISED);

  co_await showQuestComplete(co);

  co_await dlgA(co, A, "But this script needs a great actress. Vesper has a whole page where she just looks at a spoon.", ANIMATION_SAD);
  co_await dlg(co, "DEAN", "Well, if you can't change the actress, then technically the faulty part is the script.");
  co_await dlgA(co, E, "Say that again. No, don't, I'm about to take credit for it.", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "I know what we need, {YOU}. Somebody brilliant and broke, who enjoys cutting people's lines.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Holly. Get your keys, and bring something that floats.", ANIMATION_HAPPY);
}

Task intro_prim_0009_enemy_6(Context& co) {
  co_await evt(co, "At first light, you and Ethan hurry along the harbor toward Holly's houseboat, the ~Shallow Draft~.", "");
  co_await dlg(co, U, "Shouldn't we have called first?");
  co_await dlgA(co, E, "And give her time to prepare remarks? Relax. That's the beauty of writers. They never go anywhere.", ANIMATION_HAPPY);
  co_await dlg(co, U, "Okay. I'll open with an apology and work up to begging. Why are you slowing down?");
  co_await dlgA(co, E, "Small problem. I don't remember being able to see this much ocean from here.", ANIMATION_SURPRISED);
  co_await evt(co, "You reach Holly's berth. A doormat lies at the edge of the dock, saying GO AWAY to the open water.", "");
  co_await dlgA(co, U, "The boat's gone! Her whole ~house~ left!", ANIMATION_SURPRISED);
}

Task outro_prim_0009_enemy_6(Context& co) {
  co_await evt(co, "You both stare at the boat-shaped patch of harbor, in case it changes its mind.", "");
  co_await dlgA(co, U, "I traded my best friend's part for a movie nobody can watch. And now I can't even fix it.", ANIMATION_SAD);
  co_await dlgA(co, E, "Hold that despair. She left a note!", ANIMATION_SURPRISED);
  co_await evt(co, "He works a sheet of paper off the mooring post. It has been fixed there with a steak knife.", "");
  co_await dlgA(co, E, "'Sailed to Santa Sorda Island to find my voice.' Then she's crossed out 'voice,' and then she's put it back.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await dlg(co, U, "She used a cliche. She must be in real trouble. What's on Santa Sorda?");
  co_await dlgA(co, E, "A writers' retreat. No phones, no visitors, no agents. People go for a weekend and come back with beards.", ANIMATION_SAD);
  co_await dlgA(co, U, "Then that's where we're going. She can look for her voice on the way home.", ANIMATION_ANGRY);
  co_await evt(co, "Without Holly, ~Clash at Sunset~ is two hours of a lamp. Can you bring her back in time?", "");
  co_await evt(co, "Keep playing to follow her out to sea!", "");
}

}  // namespace

void load() {
  registerScenes({
      QAN_SCENE(intro_prim_0009_enemy_1),
      QAN_SCENE(outro_prim_0009_enemy_1),
      QAN_SCENE(outro_prim_0009_enemy_2),
      QAN_SCENE(intro_prim_0009_enemy_3),
      QAN_SCENE(outro_prim_0009_enemy_3),
      QAN_SCENE(intro_prim_0009_enemy_4),
      QAN_SCENE(outro_prim_0009_enemy_4),
      QAN_SCENE(intro_prim_0009_enemy_5),
      QAN_SCENE(outro_prim_0009_enemy_5),
      QAN_SCENE(intro_prim_0009_enemy_6),
      QAN_SCENE(outro_prim_0009_enemy_6),
  });
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0009_enemy
