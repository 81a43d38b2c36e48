// Chapter 19. KIP marches the initiates of the Silver Circle over hot coals, into a party and out again with a mop.
// The player leaves with a pledge name and a secret to keep from ADDISON.

#include "scenes/common.h"

namespace scenes::prim_0019_initiation {
namespace {

using namespace qan;

Task intro_prim_0019_initiation_1(Context& co) {
  co_await evt(co, "The velvet bag over your head turns out to be lined with silk. Two pairs of hands steer you across the gravel.", "");
  co_await dlgA(co, U, "Kip? I know that's you! I can smell your conditioner!", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "Silence, initiate. You are about to ride in my limousine, in the section appropriate to your station.", ANIMATION_ANGRY);
  co_await evt(co, "A latch pops. One good shove later, you're folded around a croquet set, and the trunk slams shut above you.", "");
  co_await dlgA(co, U, "It's a ~limousine~! It seats twelve! There is so much room up there!", ANIMATION_SURPRISED);
  co_await evt(co, "You try to memorize the route, the way they do in thrillers. Left, right, left, mallet to the ribs. You give up.", "");
  co_await evt(co, "At last the engine stops. You're hauled out into cold, salty air, and your feet sink into sand.", "");
  co_await dlgA(co, U, "A beach. At night. I've read enough scripts to know this isn't volleyball.", ANIMATION_SAD);
  co_await evt(co, "The hood is whisked off. Black waves roll in under the moon, and four figures stand shivering at the tide line.", "");
  co_await dlgA(co, "KIP", "Line up with the other initiates. And do not lose that hood. It is an heirloom, and they are counted.", ANIMATION_ANGRY);
  co_await evt(co, "You stuff the heirloom into your pocket and trudge toward the water.", "");
}

Task outro_prim_0019_initiation_1(Context& co) {
  co_await evt(co, "All four initiates have badly flattened hair. As you get closer, you realize that you know every one of them.", "");
  co_await dlgA(co, U, "Lisa? Crash? They got you too?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "{YOU}! Did you know cars have a little room in the back? There's nobody in it to complain to!", ANIMATION_ANGRY);
  co_await dlgA(co, CR, "Mine went over a speed bump! I asked if we could go around again!", ANIMATION_HAPPY);
  co_await dlgA(co, "KIP", "This is a solemn rite. Kindly stop reviewing the transportation.", ANIMATION_ANGRY);
  co_await dlgA(co, "JENNI", "They took my phone. Things keep happening and they just ~go away~ afterward. #Help", ANIMATION_SAD);
  co_await dlg(co, "SHAE", "She's been saying the hashtags to a seagull.");
  co_await dlg(co, U, "Hello, Jenni. Hello, Shae. If you two are here, which trunk is Bianca in?");
  co_await dlgA(co, "KIP", "No Stone has ever been admitted to the Silver Circle, and none ever shall. The father once sent us a ~coupon~.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "I like this place better already. But why the hoods? I'd have come if you'd asked.", ANIMATION_HAPPY);
  co_await dlg(co, "KIP", "Our founder hooded the very first initiates, so that they would not see him stop for directions. It is tradition.");
  co_await evt(co, "He snaps his fingers, and the limousine purrs away up the sand. It's been parked in front of something.", "");
  co_await evt(co, "A bed of coals stretches thirty feet down the beach, pulsing orange with every breath of wind.", "");
  co_await dlgA(co, "LISA", "Ooh, a cookout! Why is it so long?", ANIMATION_HAPPY);
  co_await dlgA(co, "SHAE", "I don't see any food, Lisa. I just see us.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await dlgA(co, CR, "Is that a firewalk? You guys! It's not even my birthday!", ANIMATION_CHEER);
  co_await dlg(co, "KIP", "Behold the road to fame. It is dazzling from a distance, and it consumes all who dawdle.");
  co_await dlgA(co, "KIP", "On that road there is one law: ~keep moving forward~. Never stop, never step aside. Now, shoes off.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Couldn't we just agree that it's a really good metaphor?", ANIMATION_SAD);
  co_await evt(co, "Two sneakers sail past your ear. Crash is already out on the coals, knees high, arms pumping.", "");
  co_await dlgA(co, CR, "Ow! Ow! It's real fire! They didn't cheap out at all! Ow!", ANIMATION_SURPRISED);
  co_await dlgA(co, CR, "Made it! Just keep walking, everybody! Whichever foot's in the air feels amazing!", ANIMATION_HAPPY);
  co_await dlgA(co, "KIP", "Like a deck chair in a gale, but he did not stop. Who is next? Miss Bellandi, shall I send for your stunt double?", ANIMATION_ANGRY);
  co_await dlg(co, "LISA", "My mother would never, ever let me do this. Hold my boots.");
  co_await evt(co, "Lisa marches out with her chin up. Halfway across, she makes the mistake of looking down, and stops.", "");
  co_await dlgA(co, "LISA", "It's HOT! Cut! Why isn't anybody cutting?", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "Don't stand still, Lisa! That's when it burns! Walk!", ANIMATION_SURPRISED);
  co_await evt(co, "She covers the rest on one long, perfectly pitched scream and topples into Crash's arms.", "");
  co_await dlgA(co, "LISA", "That was the worst thing that's ever happened to me, and I did it all by myself!", ANIMATION_CHEER);
  co_await dlg(co, "KIP", "Next. The one whose thumbs keep twitching.");
  co_await dlgA(co, "JENNI", "Okay, who's filming? Which side is the camera on?", ANIMATION_SAD);
  co_await dlgA(co, "KIP", "It is a ~secret~ society. No one will ever know that you did it.", ANIMATION_ANGRY);
  co_await dlgA(co, "JENNI", "Then what is it ~for~? No. I'm not cooking a fresh pedicure for five views. #HardPass", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "Then you are expelled. Wait by the road. A car will come for you, and you may sit in it like an ordinary person.", ANIMATION_ANGRY);
  co_await dlgA(co, "JENNI", "Fine! Come on, Shae. If we go now, we can tell Bianca we only came to spy.", ANIMATION_ANGRY);
  co_await evt(co, "Jenni gets ten steps before she notices that she's taking them alone. Shae is unbuckling her sandals.", "");
  co_await dlgA(co, "JENNI", "Shae? What are you doing? We leave things together. It's our whole friendship.", ANIMATION_SURPRISED);
  co_await dlg(co, "SHAE", "I got my own invitation, Jenni. It said 'Shae.' Not 'Sheila.' Not 'and guest.'");
  co_await dlgA(co, "SHAE", "Somebody looked at a face I did and asked who did it. That's never happened before.", ANIMATION_SAD);
  co_await dlgA(co, "JENNI", "Bianca will never speak to you again. And I'll have to not speak to you too.", ANIMATION_SAD);
  co_await dlgA(co, "SHAE", "I know. I'm through with both of you. I'll only miss one.", ANIMATION_SAD);
  co_await evt(co, "Shae crosses the coals with her fists clenched and her eyes streaming. She doesn't look back.", "");
  co_await dlg(co, "SHAE", "It's the smoke. Nobody say anything.");
  co_await dlgA(co, CR, "Your eyeliner didn't even move!", ANIMATION_SURPRISED);
  co_await dlgA(co, "KIP", "Next initiate! I see only one left, so there is no use in looking behind you.", ANIMATION_ANGRY);
  co_await dlg(co, U, "I'm coming. I was just giving my toes a minute with each other.");
}

Task feetBurn(Context& co) {
  co_await evt(co, "You freeze where you are. The coals, which had only been browsing, settle in on your soles.", "");
  co_await dlgA(co, U, "Hot! Hot! Why do I smell bacon?", ANIMATION_SURPRISED);
  co_await dlgA(co, "KIP", "Because you are ~loitering~! Get off my coals, go stand in the ocean, and try it again.", ANIMATION_ANGRY);
}

Task leapAside(Context& co) {
  co_await evt(co, "Panic takes over. You fling yourself sideways and land on cool, wet, wonderful sand.", "");
  co_await dlgA(co, U, "I'm sorry. My feet took a vote, and it was two against one.", ANIMATION_SAD);
  co_await dlgA(co, "KIP", "The road to fame has no shoulder, initiate. Go back and start over.", ANIMATION_ANGRY);
}

Task inter_firewalk(Context& co) {
  co_await evt(co, "You step up to the edge, barefoot. The heat leans on your face like an open oven.", "");
  co_await dlgA(co, U, "My teeth are warm. My teeth aren't even the ones going.", ANIMATION_SURPRISED);

  const int lastWords = co_await showTextMenu(co, "Any last words?", "Is this as hot as it gets?|This will hurt, but it'll be worth it.|I can't do this! Put me back in the trunk!");
  if (lastWords == 0) {
    co_await dlgA(co, CR, "Yeah! Trash-talk it, {YOU}! Fire hates that!", ANIMATION_CHEER);
    co_await evt(co, "You give the coals a cocky little nod and step on.", "");
    co_await dlgA(co, U, "YOW! I take it back! That's plenty!", ANIMATION_SURPRISED);
  } else if (lastWords == 1) {
    co_await dlg(co, "KIP", "You are precisely half right.");
    co_await dlgA(co, U, "Which half? That it'll hurt, or that it'll be worth it?", ANIMATION_SURPRISED);
    co_await dlg(co, "KIP", "I should hate to spoil it for you.");
    co_await evt(co, "There's only one way to find out. You grit your teeth and step on.", "");
    co_await dlgA(co, U, "AAH! Found the half!", ANIMATION_SURPRISED);
  } else {
    co_await dlgA(co, "KIP", "By all means, embrace obscurity. I am told that one gets used to spelling one's name for people.", ANIMATION_ANGRY);
    co_await dlgA(co, CR, "You can do it, buddy! Don't look at the fire, look at me! I'm waving!", ANIMATION_CHEER);
    co_await dlgA(co, U, "Oh, no, he's using both arms. All right, Crash. I'm coming.", ANIMATION_SAD);
    co_await evt(co, "Against the advice of your entire body, you step on.", "");
    co_await dlgA(co, U, "YEEP! I was right the first time!", ANIMATION_SURPRISED);
  }

  // Only walking on gets across. A failed walk reports nothing, so the quest log offers it again.
  const int firstSteps = co_await showTextMenu(co, "You're on the coals!", "Keep walking.|Stand still.", false, 3);
  if (firstSteps != 0) {
    co_await feetBurn(co);
    co_return;
  }
  co_await evt(co, "You take another step, and another. As long as each foot keeps leaving, the heat eases off.", "");
  co_await dlg(co, U, "Left, ow. Right, ow. Okay, there's a rhythm to it.");

  const int halfway = co_await showTextMenu(co, "Sparks fly up!", "Jump off!|Stand still.|Keep walking.", false, 3);
  if (halfway == 0) {
    co_await leapAside(co);
    co_return;
  }
  if (halfway != 2) {
    co_await feetBurn(co);
    co_return;
  }
  co_await evt(co, "You stride straight through the sparks and past the halfway mark, shoulders back.", "");
  co_await dlgA(co, U, "I'm walking on fire! I'm actually sort of good at it!", ANIMATION_HAPPY);

  const int homeStretch = co_await showTextMenu(co, "Almost there!", "Stand still.|Drop and roll!|Keep walking.|Jump off!", false, 3);
  if (homeStretch == 2) {
    co_await evt(co, "You take the last stretch at a dash and plunge both feet into the damp sand. They hiss.", "");
    co_await dlgA(co, U, "I made it! Eight, nine, ten toes! We ~all~ made it!", ANIMATION_CHEER);

    markQuestScriptRequirementFinished();
  } else if (homeStretch == 3) {
    co_await leapAside(co);
  } else if (homeStretch == 1) {
    co_await evt(co, "You dive off the edge and roll back and forth in the sand until you're evenly breaded.", "");
    co_await dlgA(co, "KIP", "What in the founder's name are you doing?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Fire safety! A man came to my school! He had a puppet!", ANIMATION_SURPRISED);
    co_await dlgA(co, "KIP", "The puppet is not a member. Shake yourself out and begin again.", ANIMATION_ANGRY);
  } else {
    co_await feetBurn(co);
  }
}

Task outro_prim_0019_initiation_2(Context& co) {
  co_await evt(co, "You limp over to Crash, Lisa and Shae. Up on the road, the limousine carries Jenni away. Shae watches it out of sight.", "");
  co_await dlg(co, "KIP", "Four out of five. I had wagered on two, so you have already cost me money.");
  co_await dlgA(co, U, "Does that mean we're in? Please say there isn't a part with ice.", ANIMATION_SAD);
  co_await dlg(co, "KIP", "It means that you are initiates no longer. I declare you pledges of the Silver Circle.");
  co_await dlgA(co, "LISA", "I'm a pledge! Is that the top one?", ANIMATION_HAPPY);
  co_await dlgA(co, "KIP", "It ranks just below the umbrella stand. It does, however, carry one privilege. Each of you chooses a pledge name.", ANIMATION_ANGRY);
  co_await dlg(co, "KIP", "Choose with dignity. The bylaws oblige every member to use it on request, myself included.");
  co_await dlgA(co, CR, "Toast! Because I got a little burned and everybody still likes me!", ANIMATION_CHEER);
  co_await dlgA(co, "KIP", "Mine was Peregrine the Unbowed. But very well. Toast.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I'm Encore. It's the part after everyone thinks you're finished.", ANIMATION_HAPPY);
  co_await dlg(co, "SHAE", "Solo. I'm trying it on.");
  co_await dlgA(co, CR, "Awesome! We can all be Solo's friends!", ANIMATION_HAPPY);
  co_await dlgA(co, "KIP", "That leaves you, {YOU}. Quickly, please. The sea air is getting into my hair.", ANIMATION_ANGRY);
  co_await dlg(co, U, "And you really have to say it? Whatever I pick? Then from now on, I'm...");

  const int pledgeName = co_await showPremiumTextMenu(co, "Choose your pledge name.", "Hotfoot.|Moneybags.|Li'l {YOU}.|[rings:10]Kip's Favorite Person.");
  if (pledgeName == 0) {
    co_await dlgA(co, CR, "Hotfoot! Aw, why didn't I think of that? I had two of them right here!", ANIMATION_SURPRISED);
  } else if (pledgeName == 1) {
    co_await dlg(co, "KIP", "Moneybags. How vulgar. It will also come true, provided you never disappoint the Circle.");
  } else if (pledgeName == 3) {
    co_await dlgA(co, "KIP", "Absolutely not. That position is held by a portrait of my great-grandmother.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Then break it to her gently. Every member, Kip. On request. Yourself included.", ANIMATION_HAPPY);
    co_await dlgA(co, "KIP", "Those bylaws stood for a century, and then somebody had to go and ~listen~ to them.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, "LISA", "Li'l {YOU}? When does the mixtape drop? You are ~not~ opening for me!", ANIMATION_HAPPY);
  }

  setQuestProperty("pledgename", pledgeName);
  co_await showQuestComplete(co);

  co_await dlg(co, "SHAE", "So what's next? Do we get thrown down a well, or is that only for officers?");
  co_await dlg(co, "KIP", "Next, there is a party in your honor. Put on your shoes, if they still go on, and follow me.");
}

Task outro_prim_0019_initiation_3(Context& co) {
  const Value pledgeName = getGameProperty("prim_0019_initiation_2", "pledgename");

  co_await evt(co, "Kip leads the way up a staircase cut into the cliff. It has two hundred steps, and your feet get to know each one.", "");
  co_await evt(co, "At the top stands a mansion with every window blazing. The doors open before anyone can knock.", "");
  co_await evt(co, "Inside, a string quartet plays under the chandeliers. A snow-white carpet runs from wall to wall.", "");
  co_await dlg(co, "KIP", "Our summer house. The carpet took thirteen weavers a decade, and the china was made for an empress.");
  co_await dlgA(co, U, "Is that Dame Verity Thrale? And Anselm Krogh! Did ~they~ all ride in the trunk?", ANIMATION_SURPRISED);
  co_await dlgA(co, "KIP", "Dame Verity rode with the spare tire and wrote to thank us. Go and mingle. I must be seen with someone else.", ANIMATION_ANGRY);
  co_await evt(co, "He glides off. The four of you edge into the crowd, smelling strongly of campfire.", "");
  co_await dlgA(co, "LISA", "That woman runs my record label! She's never let me past her lobby, and she just ~winked~ at me!", ANIMATION_SURPRISED);
  co_await dlg(co, "SHAE", "I've studied half these faces for years. It's nice to finally see where they fasten.");
  co_await dlgA(co, CR, "You guys, come stand in the champagne bucket! They've got one for everybody!", ANIMATION_HAPPY);
  co_await evt(co, "For an hour, people whose posters hung over your bed ask about your movie, and then listen to the answer.", "");
  co_await evt(co, "At last Kip climbs the grand staircase and taps a glass. The quartet stops in mid-note.", "");
  co_await dlg(co, "KIP", "Members of the Silver Circle, I present this year's pledges. They were the best available.");
  co_await dlgA(co, U, "They're clapping. All of them. What do I do with my hands?", ANIMATION_HAPPY);
  co_await evt(co, "Ethan steps out of the crowd in a dinner jacket, looks straight at you, and raises his glass.", "");

  if (pledgeName == 0) {
    co_await dlgA(co, E, "To Hotfoot! I've been telling you people all year that my client is on fire. Now I have witnesses.", ANIMATION_CHEER);
  } else if (pledgeName == 1) {
    co_await dlgA(co, E, "To Moneybags! May the name come true, and may every tenth bag have my initials on it.", ANIMATION_CHEER);
  } else if (pledgeName == 3) {
    co_await dlgA(co, E, "To Kip's Favorite Person! We never thought he'd find one. Look at him, he's purple with joy.", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, E, "To Li'l {YOU}! Enjoy the 'Li'l' while it lasts, everyone. I'm already negotiating for 'Big.'", ANIMATION_CHEER);
  }

  co_await dlg(co, "KIP", "And now, to those who went before us. They have taken their final bow, but they still expect to be served. Pour!");
  co_await evt(co, "A hundred arms stretch out. A hundred glasses of red wine tip slowly onto the snow-white carpet.", "");
  co_await dlgA(co, U, "The weavers! Ethan, what about the thirteen weavers?", ANIMATION_SURPRISED);
  co_await dlg(co, E, "It's a very old tradition. The dead get the first round, and a few of them were big drinkers.");
  co_await evt(co, "He empties his glass beside your shoe, then borrows a passing bottle and empties that too.", "");
  co_await dlg(co, "KIP", "So much for solemnity. All year we are gracious in public. We applaud when other people win. Tonight, let loose!");
  co_await evt(co, "Kip selects one of the empress's dinner plates, admires the gilding, and hurls it at the wall.", "");
  co_await dlgA(co, "KIP", "THAT is for everyone who has ever asked if 'Kip' is short for something!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "He yelled at me for ~touching~ a tapestry!", ANIMATION_SURPRISED);
  co_await evt(co, "A gravy boat whistles overhead. Dame Verity has a tremendous arm.", "");
  co_await dlgA(co, E, "The tapestries are his. The plates come out of dues. Grab one, {YOU}, and think of somebody.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I'm thinking of Anders Stone. Pass me the turkey platter.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await evt(co, "The whole party joins in. Teacups burst like fireworks, and the quartet plays on from behind a sofa.", "");
  co_await dlgA(co, "LISA", "This one's for the tail! This one's for the ~waterproof~ tail! I love it here!", ANIMATION_CHEER);
  co_await dlgA(co, CR, "I'm not mad at anybody, so I'm using my head! I'm up to saucers!", ANIMATION_HAPPY);
  co_await evt(co, "You're winding up with a butter dish when Ethan catches your wrist.", "");
  co_await dlg(co, E, "Save that one for later. Can I have five minutes, somewhere with less incoming?");
}

Task intro_prim_0019_initiation_4(Context& co) {
  co_await dlg(co, E, "I hate to be your agent at a time like this, but ~Permanent Wound~ starts shooting tomorrow. Nine sharp.");
  co_await dlgA(co, U, "That's tomorrow? I lost track of the date somewhere around the croquet set.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Two movie stars and a full crew, all looking at you. So have a wonderful time, and have it fast.");
  co_await evt(co, "Your phone, newly returned on a silver tray, buzzes in your hand. It's a text from Addison.", "");
  co_await evt(co, "'Where ARE you?? Where's Ethan?? It's our last free night, we have to go out! I'm already wearing the fun earrings!'", "");
  co_await dlgA(co, U, "Oh, she'd love this. There's a woman over there dressed entirely in one ribbon.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "What's the address here? I'll tell her to bring safety goggles.", ANIMATION_HAPPY);
  co_await dlgA(co, E, "Don't invite her, {YOU}. It's a bad idea.", ANIMATION_SAD);
  co_await dlg(co, U, "It's Addison. When has adding Addison ever made anything worse?");
  co_await dlgA(co, E, "Never. Not one time. Please put the phone down anyway.", ANIMATION_SAD);
}

Task outro_prim_0019_initiation_4(Context& co) {
  co_await dlg(co, U, "There are a hundred people in there throwing dishes. Who's going to notice one more?");
  co_await dlg(co, E, "All hundred. They only throw dishes because no outsider ever sees it. No guests, no dates, no best friends.");
  co_await dlgA(co, U, "So make her an insider! She's more talented than I am. Who do I nominate her to?", ANIMATION_ANGRY);
  co_await evt(co, "Kip shoulders between you with two glasses of champagne. You reach for one. They're both his.", "");
  co_await dlgA(co, "KIP", "To me, and I shall save you the postage. The Tolliver girl? The one they all whispered about on that film set?", ANIMATION_ANGRY);
  co_await dlgA(co, "KIP", "Scandal is like damp. Once it has been in a person, it comes back, and then it gets into the furniture.", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Her name is Addison, and you should know that I'm still holding a butter dish.", ANIMATION_ANGRY);
  co_await dlgA(co, E, "Which my client is just going to go and put somewhere! Lovely party, Kip.", ANIMATION_HAPPY);
  co_await evt(co, "Ethan marches you out onto the terrace and shuts the door. When he turns around, the smile is gone.", "");
  co_await dlgA(co, E, "Everyone in that room has done worse than she ever did. But theirs stayed private, and hers got out.", ANIMATION_SAD);
  co_await dlg(co, U, "And that's the whole test? Whether it got out?");
  co_await dlgA(co, E, "Once your private life's been in the papers, they won't come near you. I've put her name up twice.", ANIMATION_SAD);
  co_await dlgA(co, U, "She's sitting there in the fun earrings, Ethan. I have to tell her something.", ANIMATION_SAD);

  const int excuse = co_await showTextMenu(co, "What do you text Addison?", "Part of the truth. I'm at a party.|A flat lie. I'm doing homework.");
  if (excuse == 0) {
    co_await dlgA(co, E, "That's a lot of typing. Don't say where! Don't say cliff! Don't even say 'breezy'!", ANIMATION_SURPRISED);
    co_await evt(co, "You turn your back on the chandeliers and pick each word with care.", "");
    co_await evt(co, "'Ethan dragged me to a work party. Dull speeches, nothing to eat off. You're not missing a thing. Wish I was with you.'", "");
    co_await evt(co, "Three dots appear, vanish, and appear again.", "");
    co_await evt(co, "'Oh nooo, poor you! Go be important, the earrings will keep. So proud of you for tomorrow!!'", "");
    co_await dlg(co, U, "There. I can keep their secret without being a rotten friend. She knows I'm out, and she knows I miss her.");
    co_await dlg(co, E, "I concede the point. You gave away nothing, and she still got something. I'd have just said I had the flu.");
    co_await dlgA(co, U, "I do wish she hadn't been so nice about it.", ANIMATION_SAD);
  } else {
    co_await evt(co, "You type, 'Can't, buried in homework. Haven't seen Ethan.' She sends back a heart and offers to make you flash cards.", "");
    co_await dlgA(co, U, "I lied to her, and I'm getting flash cards. How do you stand this?", ANIMATION_SAD);
    co_await dlgA(co, E, "Practice. They wouldn't have you either, with that hearing over your head. Remember all that homework I had?", ANIMATION_SAD);
    co_await dlgA(co, E, "But your hearing ended, and they changed their minds. They're still saying no to her.", ANIMATION_SAD);
  }

  co_await showQuestComplete(co);

  co_await evt(co, "Back inside, the last teacup has been thrown. Kip stands on a chair amid the wreckage, and he's actually smiling.", "");
  co_await dlg(co, "KIP", "Friends, do not trouble yourselves about the mess. We come now to the tradition dearest to my heart.");
  co_await dlgA(co, "KIP", "The pledges will clean it up!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "~We~ will? You stood there and watched me throw a turkey platter!", ANIMATION_SURPRISED);
}

Task inter_cleanup(Context& co) {
  co_await evt(co, "The senior members crunch away to their cars. Ethan mouths 'sorry' and is swept out the door with them.", "");
  co_await evt(co, "The ballroom is ankle-deep in china. Somewhere, one last saucer is still spinning to a stop.", "");
  co_await dlgA(co, U, "There's a sugar bowl stuck in the ceiling. Who even has that kind of reach?", ANIMATION_SAD);
  co_await dlg(co, "SHAE", "Three hours ago I swore I'd never pick up after a rich person again. It was a nice three hours.");
  co_await dlgA(co, CR, "The sugar bowl's mine! I wondered why it never came down!", ANIMATION_HAPPY);
  co_await evt(co, "Kip wheels in a cart of buckets, brooms and rags, steering it with one finger.", "");
  co_await dlgA(co, "KIP", "No one leaves until this house is spotless. You will begin with the carpet. I remember it as white.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Wait, doesn't it just go back? Whenever I leave a room and come in again, it's gone back.", ANIMATION_SURPRISED);
  co_await dlg(co, "SHAE", "That's a person, Lisa. A person has been doing that.");
  co_await dlgA(co, "LISA", "Every ~time~? Oh, my gosh. I have to send somebody a car.", ANIMATION_SURPRISED);
  co_await evt(co, "You all kneel and scrub. After half an hour, one square foot of burgundy has faded to a hopeful pink.", "");
  co_await dlg(co, U, "When do the people who poured it come back and help?");
  co_await dlgA(co, "KIP", "They have had their turn with the bucket. One obeys now so that one may be obeyed later.", ANIMATION_ANGRY);
  co_await evt(co, "He strolls along the row with a fresh glass, stops over Lisa, and lets a little slop onto her clean patch.", "");
  co_await dlgA(co, "KIP", "You have missed a spot, Encore. And do smile. We have such plans for you, if you'll only do as you're told.", ANIMATION_ANGRY);
  co_await dlg(co, "LISA", "Huh. I know that one. 'Smile, sweetie, we have such plans.'");
  co_await dlgA(co, "LISA", "I moved out of my own house to stop hearing that. I didn't walk on fire just to get another mother!", ANIMATION_ANGRY);
  co_await evt(co, "Her rag crosses the room with a wet whistle and wraps itself around Kip's head.", "");
  co_await dlgA(co, "KIP", "My HAIR! Apologize this instant, or you forfeit your place in the Circle forever!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Forfeit it! I quit! Give it to the umbrella stand!", ANIMATION_ANGRY);
  co_await dlgA(co, U, "Lisa, are you sure? The woman from your label winked at you.", ANIMATION_SAD);
  co_await dlg(co, "LISA", "I know. It felt really good. You stay, you've got a movie to make. But if he starts calling you 'we,' run.");
  co_await evt(co, "Two footmen appear and lead her out. You can hear her in the hall, asking them if they're the person.", "");
  co_await dlgA(co, CR, "Aw. She didn't come back for an encore.", ANIMATION_SAD);
  co_await dlgA(co, "KIP", "Her share of the carpet is now yours. I shall be in the powder room, assessing the damage.", ANIMATION_ANGRY);
  co_await evt(co, "The door slams. Three pledges remain, along with roughly a tennis court of wine.", "");

  const int carpet = co_await showTextMenu(co, "About that carpet...", "Scrub until it's done.|Slack off while Kip's gone.");
  if (carpet == 0) {
    co_await dlgA(co, CR, "My arms are all noodly. I've been hit by cars that were more fun than this.", ANIMATION_SAD);
    co_await dlgA(co, "SHAE", "I'm purple to the elbow. It isn't even my purple.", ANIMATION_SAD);
    co_await dlgA(co, U, "Come on! Crash, it's a stunt, only very slow. Shae, you've taken off worse than this.", ANIMATION_CHEER);
    co_await dlg(co, "SHAE", "Bianca's self-tanner. Fine. Cold water, blot from the edges, and somebody find me salt.");
    co_await evt(co, "Yard by yard, the white comes back. Kip returns in a towel turban and inspects it through opera glasses.", "");
    co_await dlgA(co, "KIP", "Immaculate. How reassuring to know that you all have something to fall back on.", ANIMATION_ANGRY);
    co_await dlg(co, U, "He said 'immaculate.' Everybody stop listening right there.");
  } else {
    co_await evt(co, "You find a quiet spot behind the piano and move your arm in circles, about an inch above the floor.", "");
    co_await dlgA(co, "KIP", "Pledge. Show me your cloth.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Kip! That was fast. I love what you've done with the towel.", ANIMATION_SURPRISED);
    co_await dlgA(co, "KIP", "This is cleaner than when I issued it. It still has the ~creases~. Scrub, or you shall do the driveway next.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Scrubbing. Making actual contact.", ANIMATION_SAD);
    co_await evt(co, "He stands over you until the last stain is gone, sipping something red at a threatening angle.", "");
  }

  const int shards = co_await showTextMenu(co, "That leaves the broken china.", "Sweep it up.|Take a break first.");
  if (shards == 0) {
    co_await evt(co, "The three of you line up with brooms and drive a tinkling wave of porcelain across the room.", "");
    co_await dlgA(co, CR, "Ooh! Fight scene! Two guys, a floor full of busted plates, and the lights go out!", ANIMATION_CHEER);
    co_await dlgA(co, U, "So whoever moves first goes ~crunch~, and the other one knows right where he is!", ANIMATION_HAPPY);
    co_await dlgA(co, CR, "And then they both have to fight on tiptoe! Super angry, but tiptoe!", ANIMATION_HAPPY);
    co_await dlgA(co, U, "And one of them has the hiccups. Crash, I think we just swept up a sequel.", ANIMATION_CHEER);
  } else {
    co_await evt(co, "You lean on your broom and idly nudge a teapot lid. It glides across the marble hall and stops at Crash's feet.", "");
    co_await dlgA(co, CR, "{YOU}. Did you just pass to me?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "I'm resting. But if I weren't, Shae's dustpan would be the goal.");
    co_await dlg(co, "SHAE", "I'm not playing hockey. I'm going to crouch here and hold it, and nothing's getting in.");
    co_await evt(co, "Soon it's tied at four, and Shae has a couch cushion strapped to each shin.", "");
    co_await dlgA(co, CR, "Toast has the lid! Toast fakes left! Toast is in the curtains!", ANIMATION_CHEER);
    co_await dlgA(co, U, "Rebound! Top shelf, Solo, here it comes!", ANIMATION_CHEER);
    co_await dlgA(co, "SHAE", "DENIED! Get that trash out of my dustpan!", ANIMATION_CHEER);
    co_await evt(co, "The lid skids away and comes to rest under a velvet slipper.", "");
    co_await dlgA(co, "KIP", "The trash is meant to go ~into~ the dustpan. Back to work, all of you, or I shall introduce a penalty box.", ANIMATION_ANGRY);
    co_await dlg(co, U, "Sudden death, then. First one to a thousand pieces.");
  }

  co_await evt(co, "Nineteen sacks later, the worst is over. Only the dusting remains, and that heirloom hood looks nice and soft.", "");

  markQuestScriptRequirementFinished();
}

Task outro_prim_0019_initiation_5(Context& co) {
  const Value pledgeName = getGameProperty("prim_0019_initiation_2", "pledgename");

  co_await evt(co, "A clock strikes two as you give the banister one last swipe with the heirloom hood. The whole house gleams.", "");
  co_await dlgA(co, "SHAE", "Done. If anybody sheds so much as an eyelash, I'm gluing it back on them.", ANIMATION_SAD);
  co_await dlg(co, U, "What about the sugar bowl in the ceiling?");
  co_await dlgA(co, CR, "I put a light bulb in it!", ANIMATION_HAPPY);
  co_await dlgA(co, "KIP", "I have been over every room with a white glove, hoping for the worst. It pains me to say that it will do.", ANIMATION_ANGRY);
  co_await dlg(co, "KIP", "I had never noticed that fixture before. It's rather fine.");
  co_await dlg(co, U, "It's very old. Can we go home?");
  co_await dlg(co, "KIP", "The mansion is being wired for filming, so it's back to campus. You may ride in the part of the car with seats.");
  co_await dlgA(co, CR, "Do we have to?", ANIMATION_SAD);
  co_await dlgA(co, "KIP", "Stay out of my trunk, Toast.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "The limousine pulls up outside the dorms. You climb out one at a time, walking on the sides of your feet.", "");
  co_await dlgA(co, U, "Good night, Toast. Thanks for going first.", ANIMATION_HAPPY);
  co_await dlgA(co, CR, "Night! Best kidnapping ever! Let's do it at my place next time!", ANIMATION_HAPPY);
  co_await dlgA(co, "KIP", "Do close the door. You are letting the campus in.", ANIMATION_ANGRY);
  co_await dlg(co, U, "Good night, Solo. Want to sit with us at lunch? It's loud, but nobody has to hold Bianca's purse.");
  co_await dlg(co, "SHAE", "I'd hate that. What time?");
  co_await dlgA(co, U, "Noon. We'll save you the grumpy end.", ANIMATION_HAPPY);
  co_await dlg(co, "KIP", "How moving. Good night, {YOU}.");

  if (pledgeName == 0) {
    co_await dlgA(co, U, "Sorry, what did you call me? I burned a lot of skin for that name.", ANIMATION_HAPPY);
    co_await dlgA(co, "KIP", "Good night, ~Hotfoot~. May you blister evenly.", ANIMATION_ANGRY);
  } else if (pledgeName == 1) {
    co_await dlgA(co, U, "What was that? I'm afraid I'm too rich to have heard you.", ANIMATION_HAPPY);
    co_await dlgA(co, "KIP", "Good night, ~Moneybags~. Enjoy your twin bed.", ANIMATION_ANGRY);
  } else if (pledgeName == 3) {
    co_await dlgA(co, U, "Hm? Good night, who? I'm making a request, Kip.", ANIMATION_HAPPY);
    co_await dlgA(co, "KIP", "I will not say it. I would sooner go back and lie down on the coals.", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Then I guess the bylaws are just some old paper. What would the founder think? What would Great-Grandmother?", ANIMATION_HAPPY);
    co_await dlgA(co, "KIP", "Good night... Kip's... Favorite... ~Person~.", ANIMATION_ANGRY);
    co_await dlgA(co, "KIP", "Driver! Home, at once, and telephone ahead. I shall be washing out my mouth with the guest soap.", ANIMATION_ANGRY);
  } else {
    co_await dlgA(co, U, "What did you call me? I think you left off a li'l something.", ANIMATION_HAPPY);
    co_await dlgA(co, "KIP", "Good night, Li'l {YOU}. Seven generations of elocution, and I have just pronounced an apostrophe.", ANIMATION_ANGRY);
  }
}

Task intro_prim_0019_initiation_6(Context& co) {
  co_await evt(co, "You fall face first onto your bed, fully dressed, with your feet hanging off the end to cool.", "");
  co_await dlgA(co, U, "Alarm for eight thirty. That's six whole hours. People have made movies on less. Bad ones, probably.", ANIMATION_SAD);
  co_await evt(co, "A streetlight is shining right in your eyes. You shake the dust out of the hood and pull it on. It really is excellent silk.", "");
  co_await evt(co, "Reach the set on time, before the ~bonus timer~ runs out, to earn Diamonds and impress your cast and crew!", "");
}

Task outro_prim_0019_initiation_6(Context& co) {
  if (isQuestTimeBonusPassed()) {
    co_await evt(co, "At eight thirty you peel off the hood and silence the alarm on its first beep.", "");
    co_await dlgA(co, U, "I feel wonderful! Kip is never getting this thing back.", ANIMATION_HAPPY);
    co_await evt(co, "On the stroke of nine you stroll up to the cast and crew, carrying coffee for every one of them.", "");
    co_await dlgA(co, E, "You're upright! Keep your voice down and tell me: how was the cleanup?", ANIMATION_SURPRISED);
    co_await dlg(co, U, "Nineteen sacks of china. You could have warned me before I got to the big platters.");
    co_await dlg(co, E, "You got off easy. My year, the theme was fondue.");
    co_await dlg(co, "ZOE", "Coffee. Black, scalding, tight lid. Good to drink or throw. Thanks.");
    co_await dlgA(co, C, "You even remembered my two sugars. Working with you is great, {YOU}, and we haven't even worked yet.", ANIMATION_HAPPY);
    co_await dlg(co, H, "The cinnamon's under the foam, and my script starts shooting today. I have no notes. Can we go before I think of one?");
    co_await dlgA(co, U, "I'd love to. Ethan, the call sheet just says 'Location: trust me.'", ANIMATION_HAPPY);
    co_await dlgA(co, E, "And I stand by it. This way, everybody, and hold on to those lids.", ANIMATION_CHEER);
  } else {
    co_await evt(co, "Somewhere in the silky darkness, a phone is ringing. You claw off the hood. It's Ethan, and the sun is much too high.", "");
    co_await dlgA(co, U, "Hello? No, I'm up, I'm practically there. It's ~what~ o'clock?", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "I slept through the alarm! This stupid, luxurious bag!", ANIMATION_SURPRISED);
    co_await evt(co, "You sprint across campus on two medium-rare feet.", "");
    co_await evt(co, "It's ten when you stagger up, wheezing. The entire cast and crew is sitting on the curb.", "");
    co_await dlgA(co, U, "Sorry... everybody... Have you been... waiting long?", ANIMATION_SAD);
    co_await dlgA(co, "ZOE", "An hour. Five hundred push-ups. I named them all after you.", ANIMATION_ANGRY);
    co_await dlg(co, C, "I'm not sore, {YOU}, but it doesn't look good. A crew sets its watch by whoever's in charge.");
    co_await dlgA(co, U, "I know. It won't happen again.", ANIMATION_SAD);
    co_await dlg(co, E, "Just between us, how late did Kip keep you cleaning?");
    co_await dlgA(co, U, "Two. I can still hear tinkling when I shut my eyes.", ANIMATION_SAD);
    co_await dlg(co, E, "Two? My year they did it with fondue. I was chiseling until dawn, and I made my eight o'clock.");
    co_await dlgA(co, H, "I've waited years for this morning, and you've added a scene where nothing happens. Can we ~start~?", ANIMATION_ANGRY);
    co_await dlgA(co, U, "Yes. Right now. Wherever it is, please let it involve sitting down.", ANIMATION_SAD);
    co_await dlg(co, E, "For about twenty minutes. This way, everybody. You're about to forget you were mad.");
  }

  co_await showQuestComplete(co);

  co_await evt(co, "Everyone piles into a van. Ethan drives to the harbor, through a gate, and straight out along a pier.", "");
  co_await dlg(co, H, "We're running out of road. I assume my freighter is a plywood railing and a man with a hose.");
  co_await dlgA(co, E, "Look out your window. No, higher. That isn't a wall.", ANIMATION_HAPPY);
  co_await evt(co, "A cliff of rust and rivets towers over the van. It's a real freighter, and its horn shakes the windows.", "");
  co_await dlgA(co, U, "That's our set? Ethan, we can't afford the rope it's tied up with!", ANIMATION_SURPRISED);
  co_await dlgA(co, H, "'A freighter, vast and ashamed.' Page one. I made it up, and it's ~there~.", ANIMATION_SURPRISED);
  co_await dlg(co, E, "Psst. Compliments of the Circle, {YOU}. You impressed some people last night, and one of them had a spare.");
  co_await dlg(co, U, "Kip signed off on this? He looks at me like something on his slipper.");
  co_await dlg(co, "ZOE", "That's just his face. Kip insults everybody. If you've got talent, he also sends a boat.");
  co_await dlgA(co, U, "Then let's get aboard before he counts the hoods.", ANIMATION_CHEER);
  co_await evt(co, "Filming on ~Permanent Wound~ has begun! Can you keep a whole movie afloat, and a secret from your best friend?", "");
  co_await evt(co, "Keep playing to call your first 'Action!'", "");
}

}  // namespace

void load() {
  registerScenes({
      QAN_SCENE(intro_prim_0019_initiation_1),
      QAN_SCENE(outro_prim_0019_initiation_1),
      QAN_SCENE(inter_firewalk),
      QAN_SCENE(outro_prim_0019_initiation_2),
      QAN_SCENE(outro_prim_0019_initiation_3),
      QAN_SCENE(intro_prim_0019_initiation_4),
      QAN_SCENE(outro_prim_0019_initiation_4),
      QAN_SCENE(inter_cleanup),
      QAN_SCENE(outro_prim_0019_initiation_5),
      QAN_SCENE(intro_prim_0019_initiation_6),
      QAN_SCENE(outro_prim_0019_initiation_6),
  });
  runOpt();
}

}  // namespace scenes::prim_0019_initiation
