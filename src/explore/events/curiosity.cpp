/*
 * Runs the curiosity event, which rollRandomEvent starts on a d10 of 5. It picks a sight from
 * kCuriosities, draws its own screen with three ways and a fixed walk-away key, and reads until
 * the answer is 1 to 4. A chosen way flips the event coin. A good flip shows the success text and
 * gives a loot drop or a crafting material by a d100. A bad flip shows the failure text and cuts
 * HP by a three-sided roll, never below 1. Either branch ends with the jump to the hub.
 */
#include "explore/events/curiosity.h"

#include "activities/crafting_materials.h"
#include "explore/events/event_outcomes.h"
#include "items/loot_drops.h"
#include "runtime/banners.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/character.h"
#include "state/conversions.h"

namespace {

// Each sight holds a title for the chevron row and a description printed inside "> (" and ") ". It
// also holds three ways, each with a label, a success text and a failure text, printed as written.
constexpr std::array<Curiosity, kCuriosityCount> kCuriosities = {{
    {"Worm",
     "A worm is ahead. It is very slimy.",
     {{{"Pet the slimy worm.", "The worm smiles and hands you an item!",
        "The worm leaps into your ear and defecates."},
       {"Kick the worm", "The worm is smushed. An item can be found!",
        "The worm wraps itself around your face. Gross!"},
       {"Kiss the worm", "The worm kisses you back and hands you an item!",
        "The worm doesn't like kisses. He spits acid at you."}}}},
    {"Flying Pancake",
     "What appears to be a flying pancake is up ahead.",
     {{{"Attempt to eat it.", "You eat it and start choking on something...",
        "It remains in your stomach, undigestable."},
       {"Urinate on it.", "Covered in urine, it flies away, dropping an item!",
        "It makes a beeline straight towards you face!"},
       {"Give it a noogie.", "You have smushed the pancake. An item is revealed!",
        "It almost slices your hand in half."}}}},
    {"Strange Stones",
     "A group of glowing stones are on the ground.",
     {{{"Eat them.", "The stones don't taste good. You vomit. Out comes an item.",
        "The stones give you the worst case of the runs."},
       {"Smash them.", "Smashing them reveals an item!",
        "You smash the stones with your face. Your face breaks."},
       {"Sit on them.", "The stones reassemble into an item underneath you.",
        "The stones glow hotter and burn your tushie."}}}},
    {"Milky Ghost",
     "A milky ghost is up ahead. It has large milk glands.",
     {{{"MILK", "You scream 'MILK'. It hands you an item.", "You scream 'MILK'. It attacks you. "},
       {"THAT", "You scream 'THAT'. It runs away, leaving an item.",
        "You scream 'THAT'. Utterly confused, it attacks you."},
       {"GHOST", "You scream 'GHOST'. Why yes, please have an item.",
        "You scream 'GHOST'. Confused, it attacks you!"}}}},
    {"Angry Potbellied Man",
     "An angry man is up ahead. He seems very upset.",
     {{{"Smack him in the face!", "He dies. You loot his coprse.", "He smacks you in the crotch."},
       {"Attempt to take off his pants!",
        "He lets you take off his pants, then hands you something.",
        "How dare you! He slaps you in the face and runs."},
       {"Give him a hickey.", "He frantically runs away, leaving behind an item.",
        "He gives you ten hickeys. Bloody ones."}}}},
    {"Huge Open Sore",
     "You see an pus-filled open sore on the ground.",
     {{{"Dive in!", "You start swimming inside the sore. Item found!",
        "Swimming in pus was obviously not a good idea."},
       {"Eat the pus!", "Before you can eat the pus, an item is found floating in it.",
        "You start eating the pus. You don't feel so well."},
       {"Scream for help.", "You scream for help! Out of nowhere, a lady gives you an item. ",
        "You scream, but it is of no use. The sore envelopes you."}}}},
    {"Helpless Cat",
     "You see a cat, stuck in a tree.",
     {{{"Eat it.", "After devouring the cat, you find an item in its stomach.",
        "It scratches your face violently. Don't mess with cats."},
       {"Milk it.", "An item comes out of the cat's left teet.",
        "Furiously chugging poisoned cat milk was a BAD idea."},
       {"Hug it.", "It tells you its name is 'Vudiv' and vomits an item.",
        "It vomits blood on you and runs away."}}}},
    {"Charred Toast",
     "What appears to be a figure is burnt onto some toast.",
     {{{"Eat it.", "It doesn't taste good, but you suddenly spit out an item.",
        "It burns your throat as you lay writhing in pain."},
       {"Jump up and down.", "Jumping has made items fall from the sky!",
        "The toast latches onto your face and combusts in flames."},
       {"Pair it with a nice wine!", "A man comes by and hands you a wine bottle and an item.",
        "As it turns out, the wine is a mixture of pus and blood."}}}},
    {"Rock Golem",
     "A gigantic rock golem is blocking your path.",
     {{{"Sing a song.", "The golem gets up and dances with you, an items falls off it.",
        "The golem falls asleep on your crotch."},
       {"Urinate on it.", "The golem gives you an item and tells you to go away.",
        "The golem urinates on you."},
       {"Punch it.", "You hit its soft spot! An item falls out!",
        "Your fist almost shatters. Ouch."}}}},
    {"Flaming Head",
     "A smoldering head is on the ground.",
     {{{"Fight it!", "You defeat it, and it breaks in half, revealing an item.",
        "With every attack, it bites your fingers extremely hard."},
       {"Sit on it.", "Your flatulence puts out the flames. It turns into an item.",
        "Long story short, it burns your ass."},
       {"Blow on it.", "You put out the flames and it morphs into an item.",
        "Suddenly it bursts into flames and burns your face."}}}},
    {"Giant Symmetric Potato",
     "A huge and oddly symmetric potato is ahead.",
     {{{"Kiss it.", "It blushes and hands you an item.",
        "It violently explodes and covers you in acid."},
       {"Slap it.", "It explodes violently, revealing an item!", "It explodes in your face!"},
       {"Slice it in half.", "The gods smile on your admiration for symmetry.",
        "A hoard of feral kittens jump out and claw at your face."}}}},
    {"Teddy Bear",
     "A small, torn teddy bear is on the ground.",
     {{{"Hug it.", "It hugs you back, and gives you an item.",
        "Upon hugging it, you realize it's stuffed with knives!"},
       {"Kick it.", "There's an item underneath this lonely, mistreated teddy bear!",
        "It retaliates and hurts you with sheer cuteness."},
       {"Jump on it.", "The teddy bear rips even more and reveals an item inside!",
        "A land mine is hiding under the teddy bear."}}}},
    {"Mysterious Item",
     "A polymorphing item is floating in the air.",
     {{{"Reach for it.", "It stops polymorphing and you can use it!",
        "It polymorphs into a sword and you cut yourself."},
       {"Eat it.", "It doesn't fit in your mouth, but stops changing after you try.",
        "It turns into a molten potato while in your stomach."},
       {"Throw something at it.", "The polymorphing halts and the item drops to the ground.",
        "It becomes a ticking bomb and explodes on contact."}}}},
    {"Bowl of Potatoes",
     "There is a bowl of potatoes on the ground.",
     {{{"Eat a potato.", "After taking a bite, you can see an item inside!",
        "Your stomach punches you in disgust."},
       {"Eat the bowl.", "It runs away after seeing you, revealing an item.",
        "You hurt your teeth and fail to eat the bowl."},
       {"Destroy it.", "The gods smile upon you for this act of good will.",
        "The potatoes activate their secret weapon and explode!"}}}},
    {"Mysterious Song",
     "A mysterious song is being sung around the corner.",
     {{{"Go find the source of this song.", "The woman singing this song hands you an item.",
        "You fall into a pit, distracted by the song."},
       {"Harness the power of music.", "You use the power of music to will an item into existence!",
        "You get a headache trying to conjure potatoes."},
       {"Dance.", "The gods laugh at your moves, but drop an item by accident!",
        "You fall on your face. Never dance again."}}}},
    {"Giant Velvet Bag",
     "A huge velvet bag is ahead. Could it be Velvaladin?",
     {{{"Light the bag on fire.", "Velvaladin the Paladin leaps out, handing you an item!",
        "The bag catches on fire. You also catch on fire."},
       {"Kick the bag really hard.", "You crush the contents of the bag, revealing an item!",
        "Velvaladin's spiked armor pierces your crotch."},
       {"Take off your clothes.", "Velvaladin pops out, grinning from ear to ear and...",
        "You accidentally tear away parts of your flesh. Poor you."}}}},
    {"Giant Bearded Statue of a Man",
     "A giant 52-year-old statue is up ahead.",
     {{{"Set the beard on fire.", "The beard is set ablaze, and an item falls out!",
        "The beard catches on fire. You also catch on fire."},
       {"Expose his goods.", "He is absolutely appalled, but hands you an item anyway.",
        "He whacks you in the face. You deserve it, you sick person!"},
       {"Climb on top and look into the distance.",
        "You discover a sparkling item inside his beard!",
        "You accidentally fall off his left toe and break yourself."}}}},
}};

}  // namespace

// Exposes the same table by reference to code elsewhere. The table is a namespace-scope constant,
// so the reference stays valid for the whole run.
const std::array<Curiosity, kCuriosityCount>& curiosityTable() {
  return kCuriosities;
}

void runCuriosityEvent() {
  // rollDie's result is used as 1-based: a 1 picks the first entry, Worm, and a roll of
  // kCuriosityCount picks the last slot.
  const Curiosity& sight = kCuriosities[rollDie(kCuriosityCount) - 1];
  // Starts as a single blank, which matches no key, so the screen is drawn at least once. It is
  // also the fallback passed to firstWordOr.
  std::string word = " ";
  // Only exactly "1" to "4" end the loop. Anything else clears and redraws the same sight, which
  // was picked once above.
  while (word != "1" && word != "2" && word != "3" && word != "4") {
    // Unlike askEventOption, there is no 500 ms delay before the answer is read.
    runConsoleCommand("CLS");
    printFrameLine();
    printChevronTitle(sight.title);
    printFrameLine();
    out() << "\n";
    printOrangeSmallBanner();
    printFrameLine();
    // The description gets the same "> (" ... ") " wrapping that EventScreen events carry in their
    // own strings.
    out() << "> (" << sight.description << ") \n";
    printFrameLine();
    for (int i = 0; i < 3; ++i) out() << " [" << i + 1 << "] " << sight.ways[i].label << "\n";
    // The leave row is fixed, with no random verb, so unlike printLeaveOption it rolls nothing and
    // leaves lastRoll alone.
    out() << " [4] Walk Away.\n";
    out() << kFrameLine << "\n"
          << ">";
    word = firstWordOr(terminal.readLine(), word);
  }
  // Walking away gives nothing and costs nothing.
  if (word == "4") jumpToHub();
  // Here word is "1", "2" or "3", so word[0] - '1' is 0 to 2; for example, "2" selects ways[1].
  const CuriosityWay& way = sight.ways[word[0] - '1'];
  // A coin of 1 takes the good branch; any other result takes the bad one.
  if (flipEventCoin() == 1) {
    showOutcome(Panel::Good, way.success);
    rollD100();
    // A d100 above 50 (51 to 100) gives a loot drop; 50 or below gives a random crafting material.
    if (lastRoll > 50) {
      rollLootDrop();
    } else {
      giveRandomMaterial();
    }
  } else {
    showOutcome(Panel::Bad, way.failure);
    // The side count is set before rollConfiguredDie is called and is not restored afterwards, so
    // rollSides stays 3 after a failure.
    rollSides = 3;
    rollConfiguredDie();
    // A 1 halves HP, a 2 quarters it, and any other roll leaves an eighth. For example, with 37 HP
    // a roll of 2 gives 9.25 before truncated.
    const double factor = lastRoll == 1 ? 0.5 : lastRoll == 2 ? 0.25 : 0.125;
    // At 5 HP, an eighth is 0.625 before truncated. Whatever truncated makes of that, the check
    // below lifts anything under 1 to 1.
    playerHp = truncated(playerHp * factor);
    // Curiosities sting but never kill.
    if (playerHp < 1) playerHp = 1;
  }
  // Both branches end here with the jump to the hub.
  jumpToHub();
}
