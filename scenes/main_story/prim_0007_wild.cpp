// Chapter 7. LISA enrolls and works through her mother's list of forbidden things, at the cost of a suite and ETHAN's car.

#include "scenes/common.h"

namespace scenes::prim_0007_wild {
namespace {

using namespace qan;

// Whether the player sent ADDISON to meet BRIAN in chapter 6. If so, she has yet to forgive it or take the part.
bool askedAddisonToMeetBrian() {
  // The stored decision is a plain string, and an exact match with "ADDISON" is the one case that
  // returns true. Every other value takes the cheerful path. Both outro 3 and intro 4 branch on
  // this helper, and they have to agree: outro 3 ends with the player either dreading or looking
  // forward to the talk that intro 4 then plays. Change the test here rather than in one of the
  // scenes.
  return getGameProperty("PRIM_0006_VALENTINE_3", "DECISION") == "ADDISON";
}

// The scene runs top to bottom as a coroutine. Each co_await finishes before the next line starts,
// so the order of the statements is the order the player sees. Lines with a pose go through dlgA
// and lines without one through dlg. The main cast is passed as constants such as U, A and E,
// while Lisa is passed as the string "LISA".
Task outro_prim_0007_1(Context& co) {
  co_await evt(co, "Lisa inspects the new Pop Star Dorm from top to bottom, singing one note in every room.", "");
  co_await dlgA(co, "LISA", "What's this little button on my doorknob?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "That's a lock. You push it, and people have to knock.");
  co_await dlgA(co, "LISA", "It goes on the ~inside~? I love it. I love this dorm. I'll take it!", ANIMATION_CHEER);

  // Each of the nine outros calls this exactly once, and no intro does. What comes before it pays
  // off the quest just played; what comes after it sets up the next one. Here the lock and the
  // dorm close quest 1, and the binder and the enrollment office lead into quest 2.
  co_await showQuestComplete(co);

  co_await evt(co, "She opens her mother's binder, THINGS WE DON'T DO, reads the first line, and pulls Addison up onto the table.", "");
  // The binder numbers climb through the chapter: 1 here, then 19, 62, 140, 206 and 288. In the
  // last scene Lisa says she did everything "in order", so a new entry needs a number that fits
  // between its neighbors. One added between the party jump and the flamingo bar, for example,
  // must fall between 62 and 140.
  co_await dlgA(co, "LISA", "Number one, 'We don't dance on furniture!' Cross it off! Only a few hundred to go!", ANIMATION_DANCE);
  co_await dlgA(co, A, "I only came to measure for curtains, but okay, my week could really use a table!", ANIMATION_DANCE);
  co_await dlg(co, U, "Ethan, she's using it as a to-do list. Should we say something?");
  // This policy of keeping Lisa happy is a thread that later scenes quote. Outro 5 asks whether
  // the talent is happy, intro 6 repeats "Wonderful, Lisa" while fruit goes over the balcony, and
  // outro 8 ends it when Ethan says he no longer cares. Rewording it here would cut those
  // callbacks loose.
  co_await dlg(co, E, "We say 'Wonderful, Lisa.' She's the talent. Until the shoot, our whole job is keeping her happy.");
  co_await dlgA(co, E, "Wonderful, Lisa! Now hop down. You can't live here until you're enrolled.", ANIMATION_HAPPY);
  co_await evt(co, "At the Admissions Office, a machine gives Lisa a slip of paper with the number 58 on it. She autographs it.", "");
  co_await dlg(co, "LISA", "Why are all these people standing in front of me, facing the wrong way?");
  co_await dlg(co, U, "It's a line. They got here first, so they go first.");
  co_await dlgA(co, "LISA", "Every time? It's been a whole minute! How long does college ~take~?", ANIMATION_ANGRY);
  co_await dlg(co, U, "Four years. They're on number twelve, so about half of it will be this line.");
}

// Two details planted here return later. The bad ID photo is what Lisa proudly shows the bartender
// in outro 5, and the birth date on that same card gets her thrown out. The shoot set for
// "tomorrow" is the deadline the player keeps citing until outro 8 postpones it.
Task outro_prim_0007_2(Context& co) {
  co_await evt(co, "A stamp thumps, a camera flashes, and Lisa Bellandi is officially a student at Velmora U.", "");
  co_await dlgA(co, "LISA", "Look at my ID! One eye's shut and I have no neck! And nobody's going to fix it!", ANIMATION_CHEER);
  co_await dlgA(co, U, "It's terrible. Congratulations, you're one of us.", ANIMATION_HAPPY);

  co_await showQuestComplete(co);

  co_await dlgA(co, "LISA", "I'm throwing a party. Tonight! Number nineteen, 'We don't have people over.'", ANIMATION_HAPPY);
  co_await dlg(co, U, "We start shooting tomorrow. How about a small one, with a cheese plate and an end time?");
  co_await dlgA(co, "LISA", "Every party I've ever had came with a sponsor and a nap. This one has no parents and NO RULES!", ANIMATION_CHEER);
  co_await dlg(co, U, "At least let me help with the guest list.");
  co_await dlgA(co, "LISA", "Done already! I posted it on Natterly. Don't worry, only my followers can see it.", ANIMATION_HAPPY);
}

// The scene has two independent conditions: the Aria visit in the middle and the choice of closing
// line. Neither changes the other, so there are four possible playthroughs. The refrigerator
// speech and the jump are shared by all of them and can't assume that Aria appeared.
Task outro_prim_0007_3(Context& co) {
  co_await evt(co, "By ten, the party has filled the dorm, the lawn and part of a tree. Somebody is crowd-surfing on the carousel horse.", "");
  co_await dlgA(co, U, "This is huge! I just met a guy who flew in for it!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "And listen to them. Everybody's talking about ~Clash at Sunset~. I only had to start it in three rooms.", ANIMATION_HAPPY);
  co_await dlg(co, U, "A girl by the stairs told me the ending was overrated. We haven't shot anything.");
  co_await dlgA(co, E, "A backlash already! Some films wait years for that.", ANIMATION_CHEER);

  // The flag is compared as text, so only the exact string "TRUE" brings Aria in. With any other
  // value the whole block is skipped, including the 5 rings, and the scene goes straight on to the
  // music cutting out. No later line in the chapter mentions her, which is why skipping the block
  // leaves no gap.
  if (getGameProperty("ARIA_ADDED", "ARIA_FLAG") == "TRUE") {
    co_await evt(co, "There's a squeal, a blur of sequins, and Aria has both arms around your neck.", "");
    co_await dlgA(co, "ARIA", "You rescued my best friend, and now we ALL live together! Here, I got you the teeniest thank-you!", ANIMATION_CHEER);
    // This is the only reward in the chapter that depends on a flag. The amount is wrapped in
    // onceOnly instead of being passed as a bare 5, as with the other rewards in this chapter.
    co_await dlgA(co, U, "Thank you, Aria! I thought these were mints. I very nearly ate a diamond.", ANIMATION_HAPPY, REWARD_RINGS, onceOnly(5));
  }

  co_await evt(co, "The music cuts out. Lisa is on top of the refrigerator with a jug of cider and a long green costume tail.", "");
  co_await dlgA(co, "LISA", "Everybody! I wore this thing for six years! I did my homework in it! I had the flu in it!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Well, Splashleigh has retired, that kid is never coming back, and this is now a bag for ice!", ANIMATION_CHEER);
  co_await dlgA(co, U, "To dry land! Now maybe come down to it? That fridge is rocking.", ANIMATION_HAPPY);
  co_await dlg(co, "LISA", "Was that an instruction? Because nobody tells me what to do anymore. Not Mom, not anybody.");
  co_await dlg(co, U, "It was more of a weather report.");
  co_await dlgA(co, "LISA", "Good! Number sixty-two, 'We don't jump off things!' CATCH ME, STRANGERS!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  co_await evt(co, "As the crowd carries Lisa away, you spot Addison standing by the drinks, sorting the cups by color.", "");

  // The branch picks only the player's parting line. Both versions send the player over to
  // Addison, because intro 4 opens with the walk up to her whichever way this went.
  if (askedAddisonToMeetBrian()) {
    co_await dlgA(co, U, "She hasn't looked at me since Brian's studio. I have to go talk to her, even if she walks away.", ANIMATION_SAD);
  } else {
    co_await dlgA(co, U, "I've got cider in one shoe and a stranger's sunglasses on my head. Addison has to see this.", ANIMATION_HAPPY);
  }
}

// One opening line is shared, then the scene splits into two separate conversations. The first is
// an apology that wins Addison back to the film; the second is a toast with an Addison who already
// has the part. Both must end with her friendly and cast, since outro 4 and everything after it
// treat her the same way without testing the decision again.
Task intro_prim_0007_4(Context& co) {
  co_await evt(co, "You squeeze between two dancers and a stack of pizza boxes, and walk up to Addison.", "");

  if (askedAddisonToMeetBrian()) {
    co_await dlgA(co, U, "You trusted me with what Brian did, and I sent you right back to him. I'm so sorry.", ANIMATION_SAD);
    co_await evt(co, "Addison moves a red cup to the red stack. She takes her time about it.", "");
    co_await dlgA(co, A, "I sat outside in the cab with the meter running. I kept thinking you'd text me not to come.", ANIMATION_SAD);
    co_await dlgA(co, U, "I should have. I wanted the movie, and I knew you'd say yes. Can you forgive me?", ANIMATION_SAD);
    co_await dlgA(co, A, "It still hurts. It's going to for a while, and you'll have to let it.", ANIMATION_SAD);
    co_await dlg(co, A, "But you've buttoned that shirt wrong two days running, and I can't watch you suffer anymore.");
    co_await evt(co, "She redoes your buttons, top to bottom, and then leans her forehead on your shoulder.", "");
    co_await dlgA(co, A, "I forgive you. And I found something out in that booth. He's shorter than I remembered.", ANIMATION_HAPPY);
    co_await dlg(co, A, "I'm through hiding from him. I'm going to live so, so well, and that'll be my revenge.");
    co_await dlg(co, U, "I owe you about a thousand favors. Let me help with the revenge.");

    // Choices are separated by a vertical bar, and the result counts from 0 in the order written:
    // "Make a fortune." gives 0 and "We could always kill him." gives 1. Reordering the text
    // without changing the test below would swap the replies. The answer lives in a local variable
    // and is not saved, so later scenes can't refer to it.
    const int revenge = co_await showTextMenu(co, "What's the best revenge?", "Make a fortune.|We could always kill him.");
    if (revenge == 0) {
      co_await dlgA(co, A, "A fortune? From what? I've sold two skirts this year, and one was to me.", ANIMATION_SURPRISED);
      co_await dlg(co, U, "From being a star. He took that away from you. Go and get it back, with interest.");
      co_await dlg(co, A, "He'd have to see me in every magazine at the golf club.");
      co_await dlgA(co, U, "And on every plane. He'd be strapped in with you for five hours and a bag of pretzels.", ANIMATION_HAPPY);
    } else {
      co_await dlgA(co, A, "Kill him? {YOU}, when I said I forgave you, you didn't have to get me anything!", ANIMATION_SURPRISED);
      co_await dlg(co, U, "I feel really guilty. I'd do the digging.");
      co_await dlgA(co, A, "No murder! One slap and my wrist still clicks. And I'm not spending my twenties in a jumpsuit.", ANIMATION_ANGRY);
      co_await dlg(co, U, "Then we leave him alive and bury his career. All you have to do is be a huge success.");
      co_await dlg(co, A, "How does that bury anything?");
      co_await dlgA(co, U, "Every interviewer asks why you ever quit. You smile and say, 'Ask Brian Gantry.' And they do.", ANIMATION_HAPPY);
      co_await dlgA(co, A, "Oh, that's vicious. And I could wear anything I wanted.", ANIMATION_HAPPY);
    }

    // From here the two menu answers share one path. This is where Addison takes the part on this
    // side of the split; the other side has no such moment because she already calls herself the
    // film's star. Without it, the claim in the last scene that the cast is ready would not hold
    // for players who sent her to Brian.
    co_await dlg(co, A, "I was so mad at you that I threw your script across the room. Then I had to know if Vesper makes it.");
    co_await dlg(co, U, "The part's still yours. I wasn't going to ask you for anything ever again.");
    co_await dlgA(co, A, "Good, don't. I'm ~telling~ you. I'm acting in your movie.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "You're an actress again? Say it once more. I want to remember where I was standing.", ANIMATION_SURPRISED);
    co_await dlg(co, A, "I'm a fashionista who acts. I'm keeping my sewing machine, and I get final say on all the rags.");
    co_await dlgA(co, U, "Every rag. You'll have it in writing.", ANIMATION_HAPPY);
    co_await dlgA(co, A, "Then get me a drink, because we're celebrating! Blue cup, please. I worked hard on those.", ANIMATION_CHEER);
  } else {
    co_await dlgA(co, U, "Excuse me, aren't you Addison Tolliver? From the upcoming major motion picture?", ANIMATION_HAPPY);
    co_await dlgA(co, A, "I am! I keep telling people! I told the pizza guy, and then I followed him out and told him the plot!", ANIMATION_CHEER);
    co_await dlgA(co, U, "Then here's to ~Clash at Sunset~, and to your return to acting. Nervous?", ANIMATION_HAPPY);
    co_await dlg(co, A, "Terrified. But it's the old kind, from before, where your stomach drops and you want to go again.");
    co_await dlgA(co, A, "Now put that cup down and dance with your leading lady. I want everybody to look at me!", ANIMATION_DANCE);
  }
}

// Lisa's refusal to go home drives the rest of the night. Her request for two friends after the
// quest is complete accounts for Q1 and Q2, who speak in the next scene.
Task outro_prim_0007_4(Context& co) {
  co_await evt(co, "Late in the night, the last of the strangers drift home. You and Addison find Lisa eating frosting with a ruler.", "");
  co_await dlgA(co, A, "Lisa, it was a beautiful party, and my shoes have asked to go home. Good night!", ANIMATION_HAPPY);
  co_await dlg(co, U, "Good night from me, too. Get some sleep. You're on set in the morning.");
  co_await dlgA(co, "LISA", "Good night? Why is everybody saying that? Did somebody's mom call?", ANIMATION_SURPRISED);
  co_await dlg(co, U, "People just get tired, and then it's over. It's sort of built in.");

  co_await showQuestComplete(co);

  co_await dlgA(co, "LISA", "Well, I'm not tired, so it's not over! I haven't even gotten to the ~Downtown~ tab!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "Grab two friends and fix your face, {YOU}. This party's going on tour!", ANIMATION_CHEER);
}

// Q1 and Q2 are whichever two characters fill the quest slots, so their lines avoid details that
// fit only one person. Speakers use the Q1 and Q2 constants, while names inside text use the
// QUEST_CHAR_1_NAME and QUEST_CHAR_2_NAME placeholders in braces. Q1 is the one who did the makeup
// and Q2 the one who wants to sleep, and outro 5 keeps those roles.
Task intro_prim_0007_5(Context& co) {
  co_await evt(co, "Downtown is all neon and wet pavement. {QUEST_CHAR_1_NAME} stops you under a streetlight for a better look.", "");
  co_await dlgA(co, Q1, "{YOU}, you look fantastic. Nobody would guess you've been awake since yesterday.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "That's your makeup. You did it in a moving cab, and I came out with cheekbones.", ANIMATION_HAPPY);

  // Only the compliment differs. The male version is a single line, while the other gives the
  // player a reply as well, so the two paths have different lengths. Both return to Lisa spotting
  // the flamingo, and neither leaves anything for later scenes to check.
  if (isMale(U)) {
    co_await dlgA(co, Q1, "I dabbed one thing under each eye. The rest is natural good looks, handsome, and I resent it.", ANIMATION_HAPPY);
  } else {
    co_await dlgA(co, Q1, "It's your natural beauty and my makeup together. You brought the cake, I did the icing.", ANIMATION_HAPPY);
    co_await dlgA(co, U, "I'll agree to that. We'll share the credit, and you can thank the pothole for the eyeliner.", ANIMATION_HAPPY);
  }

  co_await dlgA(co, "LISA", "There it is! Number 140, 'We don't go anywhere with a neon flamingo.' It's a real bar!", ANIMATION_CHEER);
  co_await dlgA(co, Q2, "I'm so tired. I was in bed, you know. I'd found the cold part of the pillow.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "{QUEST_CHAR_2_NAME}, quit spoiling the mood! You can sleep when I'm twenty!", ANIMATION_ANGRY);
  co_await dlgA(co, Q2, "When is that? Is it soon? I'm going to go lean on the flamingo.", ANIMATION_SAD);
}

// The bar scene rests on Lisa being nineteen: she jokes in the intro about turning twenty, and the
// sign demands 21. Change one of these ages and the others must still make her underage.
Task outro_prim_0007_5(Context& co) {
  co_await evt(co, "Inside, {QUEST_CHAR_1_NAME} claims a booth and {QUEST_CHAR_2_NAME} falls asleep in it. Lisa marches up to the bar.", "");
  co_await dlgA(co, "LISA", "One alcohol, please! Whichever kind comes with the umbrella.", ANIMATION_HAPPY);
  co_await dlgA(co, U, "Lisa, no. You're nineteen. She'll have the umbrella by itself.", ANIMATION_SURPRISED);
  co_await evt(co, "The bartender holds out his hand for her ID. Lisa has been waiting all day for someone to ask.", "");
  co_await dlgA(co, "LISA", "Isn't it awful? Look at the neck! And that's my birthday, right there!", ANIMATION_CHEER);
  co_await evt(co, "He reads the date. He points to the sign that says 21 AND OVER, and then to the door.", "");
  co_await dlgA(co, "LISA", "Underage? I've been paying taxes since I was in diapers! Do you know who I am?", ANIMATION_ANGRY);
  co_await dlg(co, U, "He does. You're on his daughter's lunch box. That's why he checked.");
  co_await evt(co, "The bartender steers Lisa out by the collar and sets her on the sidewalk like a cat.", "");
  co_await dlgA(co, "LISA", "I got thrown out of a bar! That wasn't even ~in~ the binder! She never thought I could!", ANIMATION_CHEER);

  co_await showQuestComplete(co);

  // The cab takes both quest-slot friends out of the story, and Ethan and Addison arrive in their
  // place. No scene after this one uses Q1 or Q2.
  co_await evt(co, "Your two friends escape in a cab just as Ethan pulls up, with Addison yawning in the passenger seat.", "");
  co_await dlg(co, E, "I got your text. 'Help, flamingo' is not an address. Is the talent happy?");
  co_await dlg(co, U, "The talent is ecstatic. I'd like to take the talent home.");
  co_await dlgA(co, "LISA", "No! We keep going! There's a hotel up the street, and hotels have a whole ~chapter~!", ANIMATION_HAPPY);
  co_await dlgA(co, A, "A hotel has beds in it, {YOU}. If we get her near one, she might fall in.", ANIMATION_SAD);
  // The question about a card sets up the bill. Ethan volunteers the player's card in the next
  // line, which is why the damage in outro 6 falls on the player although the room is Lisa's. His
  // remark about the valet in that same line is what later lets Lisa collect his car.
  co_await dlgA(co, "LISA", "Top floor! Everybody's invited! Oh, and they'll want a card at the desk. Who has one of those?", ANIMATION_CHEER);
  co_await dlgA(co, E, "{YOU} does. And to show what a good sport I am, tonight I'm going to use the valet.", ANIMATION_HAPPY);
}

// The damage here happens on every path, before the pillow fight offers a choice. The pineapple
// and the lamp that go over the balcony reappear as items on the bill in outro 7, so they need to
// stay in this shared scene and not move into one of the menu branches.
Task intro_prim_0007_6(Context& co) {
  co_await evt(co, "The suite has a chandelier, a white carpet and a balcony over the pool. Lisa's new friends pour in behind you.", "");
  co_await dlgA(co, E, "There's a phone in the bathtub. I could close deals ~wet~. I'm taking my jacket off, I live here now.", ANIMATION_HAPPY);
  co_await dlgA(co, A, "Feel these drapes! That's hand-loomed silk! I want to be married in them, or possibly to them!", ANIMATION_HAPPY);
  co_await dlgA(co, U, "I admit it's beautiful. Look, they left us a fruit basket. Wasn't there a fruit basket?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Number 206, 'We don't throw things off balconies!' Pineapples float, you guys!", ANIMATION_CHEER);
  co_await dlg(co, U, "Ethan, is this still 'Wonderful, Lisa'?");
  co_await dlgA(co, E, "It's fruit. Fruit is within industry norms. We step in if she gets to anything with a cord.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "Lamps don't float!", ANIMATION_CHEER);
}

Task outro_prim_0007_6(Context& co) {
  co_await evt(co, "You coax Lisa in from the balcony and point her at the bed. For one hopeful second, she picks up a pillow.", "");
  co_await dlgA(co, "LISA", "You know, I did a slumber party episode once. They had a stunt girl for this part.", ANIMATION_SAD);
  co_await evt(co, "WHUMP. The hotel's finest pillow catches you full in the face.", "");
  co_await dlgA(co, "LISA", "PILLOW FIGHT! Come on, {YOU}! Defend yourself!", ANIMATION_CHEER);

  // Three choices give 0, 1 and 2 in written order. Fighting back is 0, refusing because of the
  // shoot is 1, and calling it childish is 2, which the final else picks up along with anything
  // else. Every branch has to end with the suite in ruins, because the staff demand payment right
  // after the menu no matter what was chosen.
  const int response = co_await showTextMenu(co, "Lisa winds up for another swing.", "You asked for it!|No way. We're shooting tomorrow.|Pillow fights are for kids.");
  if (response == 0) {
    co_await evt(co, "You seize a bolster as long as a canoe and catch Lisa square in the middle.", "");
    co_await dlgA(co, "LISA", "You hit me! That's never been allowed! Do it again!", ANIMATION_SURPRISED);
    co_await dlgA(co, U, "That was for the piano! This one's for the flamingo!", ANIMATION_CHEER);
    co_await evt(co, "You duel across both beds and along the top of the minibar. A vase goes. A mirror follows it.", "");
    co_await dlgA(co, "LISA", "Surrender! You can't reach me up here! I have the chandelier!", ANIMATION_CHEER);
    co_await dlgA(co, U, "Never! Wait, Lisa, I don't think that's made for swinging.", ANIMATION_SURPRISED);
    co_await evt(co, "Lisa lands on the mattress. The chandelier lands on everything else. Feathers settle over the ruins.", "");
    co_await dlgA(co, U, "That was the best two minutes of my life, and I think we should leave the country.", ANIMATION_HAPPY);
  } else if (response == 1) {
    co_await dlgA(co, U, "The shoot is tomorrow, Lisa. One of us has to show up without a black eye.", ANIMATION_ANGRY);
    co_await dlgA(co, "LISA", "Okay, ~Mom~. Everybody who isn't my mom, grab a cushion!", ANIMATION_ANGRY);
    co_await evt(co, "Lisa and her friends charge. When the pillows burst, they move on to the sofa, and then to the parts under it.", "");
    co_await dlgA(co, U, "Not the TV. Not the... okay, not the ~other~ TV.", ANIMATION_SAD);
    co_await evt(co, "You sit it out in the only chair left with four legs, while the suite comes down around you.", "");
  } else {
    co_await dlg(co, U, "Pillow fights are kind of childish, Lisa. I thought you were a grown-up now.");
    co_await dlgA(co, "LISA", "You're right. You're so right. Adults would use water.", ANIMATION_HAPPY);
    co_await evt(co, "She comes out of the bathroom with the shower hose. Her friends arm themselves with ice buckets.", "");
    co_await dlgA(co, U, "That is not what I-- blbph! You said you were done with water!", ANIMATION_SURPRISED);
    co_await evt(co, "Before long the wallpaper has slid off, the TV is smoking and the white carpet has a tide.", "");
  }

  // The wreck completes the quest, and the consequences follow. Lisa must be gone before the bill
  // is discussed, since the player and Ethan argue over who pays only because she has left by the
  // bedsheet rope.
  co_await showQuestComplete(co);

  co_await evt(co, "A fist pounds on the door. It's the hotel staff, and they would like to be paid for the damage. Now.", "");
  co_await dlgA(co, A, "The drapes. Oh, you poor things. We'd only just met.", ANIMATION_SAD);
  co_await dlg(co, E, "The manager's brought a calculator, the kind with a roll of paper. And a spare roll.");
  co_await dlgA(co, U, "Fine. Lisa, this is the part where you go out there and say you're sorry. Lisa?", ANIMATION_ANGRY);
  co_await evt(co, "The balcony door is open. A rope of knotted bedsheets hangs over the rail, swinging gently above the pool.", "");
  co_await dlgA(co, A, "She went over the balcony! All her friends did! Those are really good knots!", ANIMATION_SURPRISED);
  co_await dlgA(co, U, "She ~left~ us here? She didn't even say goodbye!", ANIMATION_SURPRISED);
  co_await dlg(co, E, "She left the binder, too. She's crossed off 288. 'We don't leave without saying thank you.'");
  co_await dlg(co, U, "Well, they can send her the bill. It's her room.");
  co_await dlgA(co, E, "It's her room in spirit. It's your card at the desk. You're going to have to pay, {YOU}.", ANIMATION_SAD);
  co_await dlgA(co, U, "'Give it a week,' Carlotta said. She was being ~nice~.", ANIMATION_ANGRY);
}

// The bill has to read correctly after any of the three fights, so it names only things from the
// shared scenes, such as the lamp in the pool and the pineapple. The payment itself is told in the
// narration; no line in this scene passes an amount.
Task outro_prim_0007_7(Context& co) {
  co_await evt(co, "At the front desk, the bill unrolls over the counter and across your shoes. You pay every line of it.", "");
  co_await dlgA(co, U, "'Removal of lamp from pool.' 'Counseling for housekeeper.' They charged me for the pineapple!", ANIMATION_ANGRY);
  co_await dlg(co, E, "I got them to waive the resort fee. It's not much, but I needed a win.");
  co_await dlgA(co, U, "I got her out of that contract. I built her a ~building~. When I find her, she's getting a new binder.", ANIMATION_ANGRY);

  co_await showQuestComplete(co);

  co_await evt(co, "Outside, Ethan goes through his jacket for the valet ticket. The valet says the young lady already used it.", "");
  co_await dlgA(co, E, "What young lady? Where's my car? She was right there by the fountain. She's ~gone~!", ANIMATION_SURPRISED);
  co_await dlg(co, U, "It can't have been Lisa. She wouldn't even know what the little ticket was for.");
  co_await dlgA(co, E, "She would. I explained it to her. Oh, what have I done?", ANIMATION_SAD);
}

// Ethan's denial gives way one clue at a time: the length, the color, the plate, then the hubcap.
// The turn from the car to Lisa has to come last, because the scene ends on the run toward her and
// outro 8 opens with her climbing out. The hubcap returns in outro 9, inside the new car.
Task intro_prim_0007_8(Context& co) {
  co_await evt(co, "From down the street comes a screech and a long, expensive crunch. A car sits smashed against a tree.", "");
  co_await dlgA(co, A, "Oh, no. Ethan, isn't that--", ANIMATION_SURPRISED);
  co_await dlg(co, E, "No. Mine's longer.");
  co_await dlgA(co, U, "It was probably longer a second ago.", ANIMATION_SAD);
  co_await dlg(co, E, "Lots of people have that color. Lots of people have a license plate that says TEN PCT.");
  co_await dlgA(co, A, "A hubcap is rolling up to you. Ethan, I think it knows you.", ANIMATION_SAD);
  co_await dlgA(co, E, "Hello, baby.", ANIMATION_SAD);
  co_await dlgA(co, U, "Never mind the car! Lisa's in there, and nobody's getting out!", ANIMATION_SURPRISED);
  co_await dlgA(co, E, "Lisa. Oh, no. Run! LISA!", ANIMATION_SURPRISED);
}

// Lisa is shown unhurt and sober before anyone gets angry, and Ethan checks once more before he
// shouts. Keep that order, or his outburst about the car would come ahead of his concern for her.
// His line about still owing money is what her gift later settles.
Task outro_prim_0007_8(Context& co) {
  co_await evt(co, "The door of Ethan's car falls off. Lisa stumbles out from behind the airbag without a scratch on her.", "");
  co_await dlgA(co, U, "Lisa! Look at me. Are you hurt? Did you drink anything tonight?", ANIMATION_SURPRISED);
  co_await dlgA(co, "LISA", "Just cider. I'm okay. I got scared of the manager, and the car was right there.", ANIMATION_SAD);
  co_await dlgA(co, A, "Sweetie, do you know how to drive?", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "I've done it in three videos. But the car always stayed still, and a man moved the trees.", ANIMATION_SAD);

  co_await showQuestComplete(co);

  co_await dlgA(co, E, "You're sure you're all right? Good. Then WHAT were you THINKING? You could have killed somebody!", ANIMATION_ANGRY);
  co_await dlgA(co, E, "I ate crackers for a year for that car! I wash her by hand! I still ~owe~ on her!", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I'm sorry. Ethan, I'm so sorry. I didn't know things stayed broken. Somebody always came.", ANIMATION_SAD);
  co_await dlgA(co, E, "Well, it's us. We're who came. The shoot's postponed, and I don't care if the talent's happy.", ANIMATION_ANGRY);
  co_await dlgA(co, "LISA", "I'll make it up to you. To all of you. I don't know how that works yet, but I promise I will.", ANIMATION_SAD);
}

// Each apology answers an earlier loss: the new car for the wreck, the paid-off loan for the money
// Ethan still owed, and the envelope for the hotel bill. The line she stood in at the bank answers
// her complaint at the Admissions Office in outro 1.
Task outro_prim_0007_9(Context& co) {
  co_await evt(co, "For days, Lisa's door stays locked. Then one morning, someone honks very politely outside your dorm.", "");
  co_await evt(co, "At the curb, a brand-new sports car sits on a flatbed truck. Lisa stands well away from it, holding out the keys.", "");
  co_await dlg(co, "LISA", "It's for you, Ethan. I went to the bank and got my money put in my own name. I stood in the line.");
  co_await dlgA(co, E, "You can't just wreck a man's car and then buy his forgiveness with... Are those heated seats?", ANIMATION_SURPRISED);
  co_await dlg(co, "LISA", "It's all paid for. So's the old one. And I had them put her hubcap in the glove box.");
  co_await dlgA(co, E, "Paid off? No more easy payments? Excuse me. I have to go sit in her and take a call from nobody.", ANIMATION_HAPPY);
  co_await evt(co, "Lisa turns to you and hands over an envelope stuffed with cash. It's addressed in glitter pen.", "");
  co_await dlgA(co, "LISA", "That's for the hotel. I shouldn't have left you there. I wrote to the housekeeper, too.", ANIMATION_SAD);

  // Two rewards are given in this scene, 1000 coins here and 5 rings two lines below. Neither
  // depends on a flag or an earlier choice, so every playthrough that reaches these lines passes
  // through both.
  co_await dlgA(co, U, "Thank you, Lisa. It's all here. You even counted the pineapple.", ANIMATION_HAPPY, REWARD_COINS, onceOnly(1000));
  co_await dlgA(co, "LISA", "And here's a little extra for your trouble. I looked up what to give a friend, but it just said 'time.'", ANIMATION_HAPPY);
  // This call gives onceOnly a second argument, "reward1", while the coin reward above uses the
  // form without one. The label sets the second reward in the scene apart from the first, so give
  // any further reward added here a label of its own.
  co_await dlgA(co, U, "Diamonds! Time is overrated! Somebody find me a table to dance on!", ANIMATION_DANCE, REWARD_RINGS, onceOnly(5, "reward1"));

  // The value is written as the fixed text "7", not added to what was there, so playing the scene
  // again stores the same result. It is the only property this chapter writes; the menu answers
  // and the night's other events leave no record. The write comes after both rewards and just
  // before the quest is marked complete.
  setGameProperty("FAME_TRACKER", "NUM_FAME", "7");
  co_await showQuestComplete(co);

  co_await dlgA(co, "LISA", "Can I tell you something? I don't know how to be an adult. I thought it was just a kid nobody stops.", ANIMATION_SAD);
  co_await dlgA(co, "LISA", "I did everything Mom said not to, in order. So she still planned my whole night.", ANIMATION_SAD);
  co_await dlg(co, U, "Nobody here knows how. Ethan's in that car right now, introducing himself to the cup holders.");
  co_await dlg(co, "LISA", "I started my own binder. It's called THINGS I DO. So far it only says 'Show up.'");
  co_await dlgA(co, "LISA", "I'd like to try it on your movie, if you still want me. Can I have a second chance?", ANIMATION_SAD);
  co_await dlgA(co, U, "Six o'clock tomorrow morning, Tansy. We'll send someone to drive you.", ANIMATION_HAPPY);
  co_await dlgA(co, "LISA", "I'll be there at five! I'll be first in line!", ANIMATION_CHEER);
  co_await evt(co, "Your cast is ready at last. In the next quest, the cameras roll on ~Clash at Sunset~!", "");
}

}  // namespace

// This is the one function outside the unnamed namespace, so other source files can call it. The
// scene functions have internal linkage and can be reached from elsewhere only through the list
// registered here.
void load() {
  // A new scene must be added to this list as well as defined above; leaving it out still
  // compiles, but the scene is never registered. Quests 4, 5, 6 and 8 have both an intro and an
  // outro, while 1, 2, 3, 7 and 9 have only an outro.
  registerScenes({
      QAN_SCENE(outro_prim_0007_1),
      QAN_SCENE(outro_prim_0007_2),
      QAN_SCENE(outro_prim_0007_3),
      QAN_SCENE(intro_prim_0007_4),
      QAN_SCENE(outro_prim_0007_4),
      QAN_SCENE(intro_prim_0007_5),
      QAN_SCENE(outro_prim_0007_5),
      QAN_SCENE(intro_prim_0007_6),
      QAN_SCENE(outro_prim_0007_6),
      QAN_SCENE(outro_prim_0007_7),
      QAN_SCENE(intro_prim_0007_8),
      QAN_SCENE(outro_prim_0007_8),
      QAN_SCENE(outro_prim_0007_9),
  });
  // The name passed here matches the {YOU} placeholder in the dialogue of quests 4, 5 and 6. Those
  // placeholders sit inside string literals, where the compiler can't catch a misspelling.
  checkEnvironment({"YOU"});
  runOpt();
}

}  // namespace scenes::prim_0007_wild
