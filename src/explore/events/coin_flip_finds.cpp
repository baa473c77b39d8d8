/*
 * Defines eleven road events as CoinFlipEvent tables and hands each one to runCoinFlipEvent. Each
 * table holds the event's roll in the dispatcher's kEventCases, its description row and how many
 * options it offers. It also holds the option labels and, for each option, two outcomes of text,
 * panel colour and effect. Only the beggar builds his own screen, because his first option shows
 * the pamphlets carried. He takes a pamphlet and resolves each answer through
 * resolveCoinFlipOption.
 */
#include "explore/events/coin_flip_finds.h"

#include <sstream>

#include "explore/event_dispatcher.h"
#include "explore/event_screens.h"
#include "explore/events/event_outcomes.h"
#include "state/inventory.h"

namespace {

// One-letter panel names and the Effect alias keep each outcome on one line.
constexpr Panel G = Panel::Good, N = Panel::Neutral, B = Panel::Bad;
using E = Effect;

// Shared by beggarScreen, which looks up the title and pad through eventCase, and by kBeggar, so
// both name dispatcher case 21.
constexpr int kBeggarRoll = 21;

// The first number is the event's roll in kEventCases, where 40 is Strange Hobo. The 3 matches the
// three labels and the three outcome pairs.
const CoinFlipEvent kStrangeHobo{
    40,
    "> (A strange hobo is in front of you.) ",
    3,
    {"Say hello.", "Stab her.", "Steal her weapon."},
    {{{{{"You say hello. She disappears, leaving you some raw hide.", G, E::RawHide},
        {"You say hello. She stabs you.", B, E::HpToOne}}},
      {{{"You stab her, and take her clothes.", G, E::Armour},
        {"You try to stab her, but she runs away.", N, E::None}}},
      {{{"You steal her weapon.", G, E::Weapon},
        {"Your attempt at stealing her weapon fails. She is amused.", N, E::None}}}}}};

// Option 1's row changes with the pamphlets carried, so the beggar builds his own screen.
const CoinFlipEvent kBeggar{
    kBeggarRoll,
    "> (A beggar who is begging for pamphlets.) ",
    2,
    {"Give pamphlet.", "Attack the beggar.", ""},
    {{{{{"The beggar thanks you and hands you a premium charm!", G, E::PremiumCharm},
        {"The beggar thanks you and hands you a premium armor!", G, E::PremiumArmour}}},
      {{{"You attack the beggar, killing him instantly!", N, E::None},
        {"The beggar leaps at you and slashes you.", B, E::HpThird}}},
      {}}}};

// A two-option event leaves its third label empty and its third outcome pair default-initialized.
const CoinFlipEvent kFruit{
    20,
    "> (Looks like a juicy piece of fruit.) ",
    2,
    {"Eat the fruit.", "Attack the fruit.", ""},
    {{{{{"You eat the fruit and feel refreshed!", G, E::FullHeal},
        {"A bat steals your gold before you can get the fruit.", B, E::GoldTheft}}},
      {{{"You split the fruit open, finding something inside.", G, E::Charm},
        {"A huge fruit falls on your head.", B, E::HpThird}}},
      {}}}};

const CoinFlipEvent kBundleOfFruits{
    45,
    "> (A small bundle of fruit is on the ground.) ",
    3,
    {"Pick it up.", "Kick it.", "Slice it up."},
    {{{{{"You pick up the fruit and gobble it up.", G, E::FullHeal},
        {"You pick up the fruit. You then carelessly drop the fruit.", N, E::None}}},
      {{{"You kick the fruit, revealing a weapon hiding underneath!", G, E::Weapon},
        {"You kick the fruit. It's a durian.", B, E::HpTwoThirds}}},
      {{{"You slice the fruit and eat it. Yum!", G, E::FullHeal},
        {"You slice the fruit. It slices you back.", B, E::HpTwoThirds}}}}}};

// Case 22. Its second option can cost HP but never gives anything, since its better outcome is
// Neutral with no effect.
const CoinFlipEvent kSkull{
    22,
    "> (A skull is on the floor.) ",
    2,
    {"Grab the skull and smash it.", "Eat the skull.", ""},
    {{{{{"You find a charm inside the skull!", G, E::Charm},
        {"You injure yourself trying to smash the skull with your face.", B, E::HpThird}}},
      {{{"You eat the skull, gaining some extra calcium.", N, E::None},
        {"You eat the skull, but choke on it slightly.", B, E::HpHalf}}},
      {}}}};

const CoinFlipEvent kLemon{
    42,
    "> (What appears to be a lemon is on the ground.) ",
    3,
    {"Jump on it.", "Kiss it.", "Smack it."},
    {{{{{"You jump on the lemon. What a leap!", N, E::None},
        {"You jump on the lemon. You squish it.", N, E::None}}},
      {{{"You kiss the lemon. Nice.", N, E::None},
        {"You kiss the lemon. Sour. Too sour. It burns.", B, E::HpHalf}}},
      {{{"You smack the lemon. It turns out to be a charm!", G, E::Charm},
        {"You smack the lemon and it squirts juice into your eye.", B, E::HpHalf}}}}}};

const CoinFlipEvent kCow{
    43,
    "> (A giant cow is blocking your path.) ",
    3,
    {"Jump on it.", "Kiss it.", "Smack it."},
    {{{{{"You jump on the cow. It moos.", N, E::None},
        {"You jump on the cow, it passes gas.", N, E::None}}},
      {{{"You kiss the cow. It licks you back, and poops out a charm.", G, E::Charm},
        {"You kiss the cow. It bites you.", B, E::HpHalf}}},
      {{{"You smack the cow, it doesn't move.", N, E::None},
        {"You smack the cow, and it tramples you.", B, E::HpHalf}}}}}};

const CoinFlipEvent kSeveredArm{
    44,
    "> (A severed arm is on the ground.) ",
    3,
    {"Pick it up.", "Kick it.", "Slice it in two."},
    {{{{{"You pick up the severed arm and skin it for a Raw Hide.", G, E::RawHide},
        {"You pick up the severed arm and examine it. Nothing special.", N, E::None}}},
      {{{"You kick the severed arm, revealing a charm underneath!", G, E::Charm},
        {"You kick the severed arm, stubbing your toe.", B, E::HpTwoThirds}}},
      {{{"You slice the arm in two, securing yourself some Raw Hide.", G, E::RawHide},
        {"While slicing the arm in two, you accidentally gash your toe.", B, E::HpTwoThirds}}}}}};

const CoinFlipEvent kGlowingCrystal{
    50,
    "> (A glowing crystal is ahead.) ",
    3,
    {"Smash it.", "Sing to it.", "Rub it."},
    {{{{{"You smash the crystal, revealing a few crafting materials!", G, E::ThreeMaterials},
        {"You smash the crystal, revealing nothing but shattered hopes.", N, E::None}}},
      {{{"You sing to the crystal. Nothing happens.", N, E::None},
        {"You sing to the crystal. It blinds you with light.", B, E::HpTwoThirds}}},
      {{{"You rub the crystal, and out pops a charm!", G, E::Charm},
        {"You rub the crystal the wrong way. It hurts you.", B, E::HpHalf}}}}}};

// Case 37. Here the third option neither gains nor loses: both of its outcomes are Neutral with no
// effect.
const CoinFlipEvent kCard{
    37,
    "> (A small metal card is on the ground.) ",
    3,
    {"Pick it up.", "Smack it.", "Eat it."},
    {{{{{"You pick up the card. it turns into a charm.", G, E::Charm},
        {"You pick up the card. It gives you a gruesome papercut!", B, E::HpToOne}}},
      {{{"You smack the card. It turns into armor.", G, E::Armour},
        {"You smack the card. It smacks you back. Hard.", B, E::HpToOne}}},
      {{{"You start eating the card, and feel melancholy.", N, E::None},
        {"You eat the card.", N, E::None}}}}}};

const CoinFlipEvent kHotSpring{
    23,
    "> (A hot spring is found inside.) ",
    2,
    {"Jump in.", "Start screaming loudly.", ""},
    {{{{{"You find an item inside the hot spring!", G, E::Loot},
        {"The hot spring is boiling hot, scaling you.", B, E::HpThird}}},
      {{{"A bat flies overhead, dropping a charm on you.", G, E::Charm},
        {"You injure your vocal cords. A bat then defecates on you.", B, E::HpThird}}},
      {}}}};

// Built each time the screen is shown, so the count is current: with 3 pamphlets the first row
// reads "Give pamphlet. [3 left]". Two options make the leave key "3", and noGapRow and promptless
// stay false.
EventScreen beggarScreen() {
  const EventCase& c = eventCase(kBeggarRoll);
  std::ostringstream give;
  give << kBeggar.options[0] << " [" << pamphlets << " left]";
  return {c.title, c.pad, kBeggar.description, {give.str(), kBeggar.options[1]}};
}

}  // namespace

// Each of these run functions passes its table to runCoinFlipEvent unchanged.
void runFruitEvent() {
  runCoinFlipEvent(kFruit);
}

void runBeggarEvent() {
  for (;;) {
    // askEventOption returns only 1 or 2 here, because the leave key jumps to the hub from inside
    // it.
    const int key = askEventOption(beggarScreen());
    // Without a pamphlet the gift is no choice at all: the screen shows again.
    if (key == 1 && pamphlets <= 0) continue;
    // The pamphlet is spent before the coin is flipped, so it is gone whichever outcome follows.
    // If resolveCoinFlipOption returns, the screen shows again with the lower count.
    if (key == 1) pamphlets -= 1;
    resolveCoinFlipOption(kBeggar, key);
  }
}

void runSkullEvent() {
  runCoinFlipEvent(kSkull);
}
void runHotSpringEvent() {
  runCoinFlipEvent(kHotSpring);
}
void runCardEvent() {
  runCoinFlipEvent(kCard);
}
void runStrangeHoboEvent() {
  runCoinFlipEvent(kStrangeHobo);
}
void runLemonEvent() {
  runCoinFlipEvent(kLemon);
}
void runCowEvent() {
  runCoinFlipEvent(kCow);
}
void runSeveredArmEvent() {
  runCoinFlipEvent(kSeveredArm);
}
void runBundleOfFruitsEvent() {
  runCoinFlipEvent(kBundleOfFruits);
}
// Case 50, the only table here with ThreeMaterials, which is the good outcome of its first option.
void runGlowingCrystalEvent() {
  runCoinFlipEvent(kGlowingCrystal);
}
