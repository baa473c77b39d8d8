/*
 * Eleven road encounters, written only as CoinFlipEvent tables; each runner hands its table to
 * runCoinFlipEvent. A table holds the event case roll, the description line, how many options are
 * live, three option labels, and for each option a pair of outcomes made of a text, a panel tone
 * and an Effect. Outcomes used in more than one place (dysentery, the stew splint, choking,
 * swallowing) are named constants that several tables reuse. All tables are namespace-scope
 * constants, built at static initialisation, before any runner can be called.
 */
#include "explore/events/wayside_events.h"

#include "explore/events/event_outcomes.h"

namespace {

// Short aliases for the panels and for Effect keep each table row on one readable line.
constexpr Panel G = Panel::Good, N = Panel::Neutral, B = Panel::Bad;
using E = Effect;

// Used as the second outcome of both the ford and the float options in kRiver.
constexpr Outcome kDysentery{"You have almost died of dysentry.", B, E::HpToOne};
// Roll 26, three options; the wait option's dysentery outcome has its own text, so only the first
// two options share kDysentery.
const CoinFlipEvent kRiver{
    26,
    "> (A sign ahead says \"Big Blue River Crossing\") ",
    3,
    {"Attempt to ford the river.", "Caulk wagon and float it across.",
     "Wait to see if conditions improve."},
    {{{{{"You have forded across the river. An item awaits!", G, E::Loot}, kDysentery}},
      {{{"You have floated across the river. An item is found!", G, E::Loot}, kDysentery}},
      {{{"While waiting, an item drops from the sky!", G, E::Loot},
        {"While waiting, you have almost died of dysentry.", B, E::HpToOne}}}}}};

// The first outcome of the stew option in both the turtle and the onion events; it grants a wood
// splint under the good panel.
constexpr Outcome kStewSplint{"You try to find a stew pot, but instead find a wood splint.", G,
                              E::WoodSplint};
// Roll 32; the eat option's bad side drops hit points to 1, and the pet option's bad side is only
// neutral text.
const CoinFlipEvent kGiantTurtle{
    32,
    "> (What appears to be the biggest turtle you have ever laid eyes on.) ",
    3,
    {"Eat it.", "Pet it.", "Stick it in a stew."},
    {{{{{"You attempt to eat it. It lets you bite off it's genitalia.", N, E::None},
        {"It tramples you with it's leg..", B, E::HpToOne}}},
      {{{"You pet it, and it vomits out an item.", G, E::Loot},
        {"You pet it. It stands there.", N, E::None}}},
      {{kStewSplint, {"You don't have a stew to put it in. You start crying.", N, E::None}}}}}};

// Roll 35; the same three labels and the same effects in the same slots as kWallOfWater, with only
// the texts changed.
const CoinFlipEvent kWallOfFire{
    35,
    "> (A wall of fire blocks your path.) ",
    3,
    {"Run through it.", "Attack it.", "Spray water on it."},
    {{{{{"You run through the fire, grab the loot, and get out.", G, E::Loot},
        {"You try to run through the fire but end up being badly burnt.", B, E::HpToOne}}},
      {{{"You attack the fire. Nothing happens.", N, E::None},
        {"You attack the fire and it attacks you back.", B, E::HpToOne}}},
      {{{"You put out the flames and obtain a metal scrap.", G, E::ScrapMetal},
        {"You fail to put out the flames with your own saliva.", N, E::None}}}}}};

// Roll 36; a copy of the fire layout, with the spray option giving one metal scrap on its good
// side.
const CoinFlipEvent kWallOfWater{
    36,
    "> (A wall of water blocks your path.) ",
    3,
    {"Run through it.", "Attack it.", "Spray water on it."},
    {{{{{"You run through the water, grab the loot, and get out.", G, E::Loot},
        {"You try to run through the water but end up being badly burnt.", B, E::HpToOne}}},
      {{{"You attack the water. Nothing happens.", N, E::None},
        {"You attack the water and it attacks you back.", B, E::HpToOne}}},
      {{{"You overwhelm the water and obtain a metal scrap.", G, E::ScrapMetal},
        {"You fail to do much of anything with your own saliva.", N, E::None}}}}}};

// Roll 38; both of the smile option's outcomes are neutral with Effect::None, so its coin changes
// only the text.
const CoinFlipEvent kRingingNoise{
    38,
    "> (A ringing noise is heard in the background.) ",
    3,
    {"Investigate slowly.", "Run towards it.", "Smile."},
    {{{{{"You investigate and find that a potato is making the noise.", N, E::None},
        {"You investigate, and a giant potato falls on your head.", B, E::HpToOne}}},
      {{{"Running towards it, you happen to find an item on the ground.", G, E::Loot},
        {"You trip and fall while running towards it.", B, E::HpHalf}}},
      {{{"You start smiling.", N, E::None}, {"Smiling makes your mouth hurt.", N, E::None}}}}}};

// kChoke and kSwallow make up the eat option's pair in both kBrokenWeapon and kBrokenArmor.
constexpr Outcome kChoke{"You eat it. You start choking and spit it out.", G, E::HpHalf};
constexpr Outcome kSwallow{"You swallow it. Not the brightest idea.", B, E::HpToOne};
// Roll 29; the bad pick-up uses the combined HpHalfThenWeapon effect, where the other bad outcomes
// use a single effect.
const CoinFlipEvent kBrokenWeapon{
    29,
    "> (A broken weapon is on the ground.) ",
    3,
    {"Eat it.", "Pick it up.", "Smash it."},
    {{{{kChoke, kSwallow}},
      {{{"You pick up the weapon.", G, E::Weapon},
        {"You pick up the weapon, but it cuts you slightly.", B, E::HpHalfThenWeapon}}},
      {{{"You smash the weapon into pieces and obtain a metal scrap.", G, E::ScrapMetal},
        {"You smash the weapon and injure yourself in the process.", B, E::HpHalf}}}}}};

// Roll 31; the mash option's bad side also uses HpHalfThenWeapon, and the stew option reuses
// kStewSplint.
const CoinFlipEvent kSomeRandomOnions{
    31,
    "> (What appears to be onions are on the floor.) ",
    3,
    {"Boil them.", "Mash them.", "Stick them in a stew."},
    {{{{{"You start boiling them. Nothing happens.", N, E::None},
        {"You start boiling them, but they turn out mushy. Yuck.", N, E::None}}},
      {{{"You mash the onions, and surprisingly get some raw hide.", G, E::RawHide},
        {"You mash the onions, and start crying.", B, E::HpHalfThenWeapon}}},
      {{kStewSplint, {"You don't have a stew to put them in.", N, E::None}}}}}};

// The option count is 2, and the third label and outcome pair are left empty only to fill the
// fixed third slot.
const CoinFlipEvent kSleepingMan{
    24,
    "> (A sleeping man is ahead.) ",
    2,
    {"Whack him in the face with a stick.", "Defecate on him.", ""},
    {{{{{"You whack him in the face. He gives you his clothes.", G, E::Armour},
        {"He kicks you in the shin and runs off.", B, E::HpThird}}},
      {{{"He continues sleeping.", N, E::None},
        {"Killer snails start biting your nether regions.", B, E::HpThird}}},
      {}}}};

// Same two-option layout as kSleepingMan: roll 25, with HpThird on the bad side of the look
// option.
const CoinFlipEvent kCircle{
    25,
    "> (A circular pattern is drawn on the ground.) ",
    2,
    {"Look at it.", "Start crying.", ""},
    {{{{{"You look at the circle. It looks back at you.", N, E::None},
        {"The circle starts smiling. You suddenly don't feel very well.", B, E::HpThird}}},
      {{{"Your tears materialize into a potato which gives you clothes.", G, E::Armour},
        {"Your cries are fruitless.", N, E::None}}},
      {}}}};

// Roll 30; smashing gives TwoScrapMetal, where the broken weapon gives a single scrap.
const CoinFlipEvent kBrokenArmor{
    30,
    "> (A broken armor is on the ground.) ",
    3,
    {"Eat it.", "Pick it up.", "Smash it."},
    {{{{kChoke, kSwallow}},
      {{{"You pick up the armor.", G, E::Armour},
        {"You pick up the armor, but injure your back doing so.", B, E::HpHalfThenArmour}}},
      {{{"You smash the armor into pieces and obtain two metal scraps.", G, E::TwoScrapMetal},
        {"You smash the armor and injure yourself in the process.", B, E::HpHalf}}}}}};

// Roll 39; the wave option has only neutral outcomes, while the stab option can cost half the hit
// points.
const CoinFlipEvent kStrangeWoman{
    39,
    "> (A strange woman is in front of you.) ",
    3,
    {"Say hello.", "Stab her.", "Wave."},
    {{{{{"You say hello. She hands you a weapon, then disappears.", G, E::Weapon},
        {"You say hello. She says goodbye.", N, E::None}}},
      {{{"You stab her, and take her clothes.", G, E::Armour},
        {"You try to stab her, but she wounds you and runs away.", B, E::HpHalf}}},
      {{{"You wave. She waves.", N, E::None}, {"You wave, she does not.", N, E::None}}}}}};

}  // namespace

// Each runner passes its table by reference; the tables are namespace-scope constants and outlive
// every call.
void runRiverEvent() {
  runCoinFlipEvent(kRiver);
}
void runGiantTurtleEvent() {
  runCoinFlipEvent(kGiantTurtle);
}
void runWallOfFireEvent() {
  runCoinFlipEvent(kWallOfFire);
}
void runWallOfWaterEvent() {
  runCoinFlipEvent(kWallOfWater);
}
void runRingingNoiseEvent() {
  runCoinFlipEvent(kRingingNoise);
}
void runBrokenWeaponEvent() {
  runCoinFlipEvent(kBrokenWeapon);
}
void runSomeRandomOnionsEvent() {
  runCoinFlipEvent(kSomeRandomOnions);
}
void runSleepingManEvent() {
  runCoinFlipEvent(kSleepingMan);
}
void runCircleEvent() {
  runCoinFlipEvent(kCircle);
}
void runBrokenArmorEvent() {
  runCoinFlipEvent(kBrokenArmor);
}
void runStrangeWomanEvent() {
  runCoinFlipEvent(kStrangeWoman);
}
