/*
 * Holds the 21 race entries and prints them. kRaces groups three races per origin in the origin
 * menu's order. findRace gives the race menus an entry by name, and each printXRace function
 * prints the entry at one fixed index. printRaceEntry lays out four rows: a key line with the
 * padded name and the blurb, then one row per passive with a padded label and a green effect.
 */
#include "creation/races.h"

#include <iterator>
#include <string>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

// The key line's opening bracket keeps the caller's colour; names and labels stand in fixed
// columns so the blurbs and the effects line up.
void printRaceEntry(const RaceEntry& race) {
  // The bracket is written before the colour changes, so it keeps whatever colour the caller set.
  out() << "   [";
  setTextColor(10);
  out() << race.key;
  setTextColor(15);
  std::string name(race.name);
  // Pads the name to 10 columns. "Human" gets five spaces, so every blurb starts at column 17,
  // after 4 + 1 + 2 + 10 characters. A name longer than 10 would be cut. The longest names here,
  // such as "Marselon", have 8 letters.
  name.resize(10, ' ');
  out() << "] " << name << race.blurb << "\n";
  for (const RacialPassive& passive : race.passives) {
    // The label with its colon is padded to 13 columns after 17 spaces, so it starts under the
    // blurb and every effect starts at column 30. The longest labels, such as "PAINBRINGER:", are
    // 12 characters and keep at least one space.
    std::string label = std::string(passive.name) + ":";
    label.resize(13, ' ');
    out() << std::string(17, ' ') << label;
    setTextColor(10);
    out() << passive.effect << "\n";
    // Each passive ends by switching back to white, so the entry ends in white as races.h
    // promises.
    setTextColor(15);
  }
}

}  // namespace

// The order is fixed. Indexes 0 to 2 are Ariat, 3 to 5 Tyrial, 6 to 8 Sirea, 9 to 11 Peneau, 12 to
// 14 Teipaas, 15 to 17 Kadu and 18 to 20 Garaza. The printXRace functions hard-code these indexes,
// so moving an entry changes what they print. The keys '1' to '3' repeat in each origin, so only
// names identify an entry.
const RaceEntry kRaces[kRaceCount] = {
    // Northern Ariat.
    {"Human",
     '1',
     "As typical as they come, in all shapes and sizes.",
     {{"UPPER-CLASS", "Start with an additional 20 EXTRA MP"},
      {"HOMEOSTASIS", "Generate +2 to RAGE meter per turn"},
      {"BOOTSTRAPS", "Heal self upon enemy MISS/STUNNED (INT)"}},
     &printHumanRace},
    {"Silian",
     '2',
     "Machine, robot, and biological; one of these they are not.",
     {{"DATA ROLL", "When using HEAL, grant 3% chance to fully heal"},
      {"OVERFLOW", "Regenerate HP when ULT meter is charged (VIT)"},
      {"AEGIS CHIP", "Heal self upon REPOSITIONING (INT)"}},
     &printSilianRace},
    {"Kraste",
     '3',
     "A nomadic race of ice people, they love to procreate often.",
     {{"ICY COMPLEX", "Grant 5% chance to FREEZE enemies per turn"},
      {"NIGHTSHADE", "Deal bonus damage per turn to enemy (INT)"},
      {"SENESCENCE", "Enemy takes damage equal to your MP per turn"}},
     &printKrasteRace},
    // Central Tyrial.
    {"Flammkin",
     '1',
     "Charred with hellfire, these firebreathers relish in blood.",
     {{"DRY HEAT", "When using HEAL, 20% chance to BLEED enemies"},
      {"BRICK OVEN", "On REPOSITION, 20% chance to BURN enemies"},
      {"DEADLY VIEW", "Using your ULTIMATE will BLEED enemies"}},
     &printFlammkinRace},
    {"Jotunnar",
     '2',
     "Dwarven inhabitants of Jotun, pain is their pleasure.",
     {{"IRON MAIDEN", "Enemies also take damage when you are BLEEDING"},
      {"FURY WHIP", "ULTIMATE deals bonus damage to weakened enemies"},
      {"PAINBRINGER", "When HP < 25%, 10% chance to +10% MAX HP (TEMP)"}},
     &printJotunnarRace},
    {"Wyspera",
     '3',
     "These dark shadow-creatures are truly one with nature.",
     {{"SHADOWRUN", "Dodge chance is passively increased by 5%"},
      {"DARKLING", "Deal bonus damage with your ULTIMATE (DEX)"},
      {"WALLFLOWER", "Regenerate 15% of MAX MP during REPOSITION"}},
     &printWysperaRace},
    // Southern Sirea.
    {"Goern",
     '1',
     "These tough amphibians reside on land, but love the water.",
     {{"IRON SCALES", "Grant 50% resistance against BLEEDING"},
      {"HARD SHELL", "Using HEAL will heal a bonus amount (DEX)"},
      {"EVASIVE TOE", "Dodge chance increases as your HP gets lower"}},
     &printGoernRace},
    {"Sonite",
     '2',
     "At a glance, their skin could be mistaken for soft stone.",
     {{"TENACITY", "Grant 33% resistance against POISON"},
      {"ABSORBANT", "Using HEAL temporarily increases MAX HP (VIT)"},
      {"CRUMPLE", "Reduce enemy CHARGE damage by 20%"}},
     &printSoniteRace},
    {"Huskian",
     '3',
     "Standing at over eight feet tall, these giants are unshakable.",
     {{"LIFELINK", "Grant 5% chance per turn to heal 25% of MAX HP"},
      {"BLOODSCENT", "Gain +1 RAGE if either you or enemy is BLEEDING"},
      {"GUARD CRUSH", "Has 33% chance to break enemy GUARD each turn"}},
     &printHuskianRace},
    // Distant Peneau.
    {"Slythin",
     '1',
     "These snake-like creatures inhabit the swamps of Tarsaris.",
     {{"PATIENCE", "If enemy is FAR, increase MP by 10% per turn"},
      {"DISCIPLINE", "If enemy is CLOSE, +20% to DODGE chance"},
      {"CUNNING", "33% Chance to MOVE away from enemy per turn"}},
     &printSlythinRace},
    {"Vassian",
     '2',
     "These slimy humanoids can easily regenerate limbs.",
     {{"REGENERATE", "If enemy is close, Heal 1% of MAX HP"},
      {"REVITALIZE", "If ULT is charged, Heal 1% of MAX HP"},
      {"INVIGORATE", "If HP is below 50%, Heal 1% of MAX HP"}},
     &printVassianRace},
    {"Krogg",
     '3',
     "Nothing lays on the hurt like a good old lumbering tree.",
     {{"LIMB SMASH", "Deal 2x damage when combo count is less than 5"},
      {"DEEP ROOTED", "Reposition does not increase distance from enemy"},
      {"NATURALIZE", "Repositioning reduces your current HP by 15%"}},
     &printKroggRace},
    // Sunken Teipaas.
    {"Guukin",
     '1',
     "These beasts dwell in underground huts.",
     {{"POWER DRILL", "Deal 33% more damage to BLEEDING enemies"},
      {"HYPER GRAB", "Using GRAPPLE will BLEED enemies"},
      {"POWER SLAM", "Deal 33% more damage if RAGE is maxed"}},
     &printGuukinRace},
    {"Slavas",
     '2',
     "Attempting to awaken them will probably get you mauled.",
     {{"HARDER SKIN", "Take 50% less damage from MEGA-PUMMELS"},
      {"BETTER WILL", "If CURSED, HEAL 10% of MAX HP per turn"},
      {"FASTER LEGS", "Reposition moves you TWICE as far away"}},
     &printSlavasRace},
    {"Marselon",
     '3',
     "These elementally-charged beasts roam vast caverns.",
     {{"SHOCK AURA", "If enemy is CLOSE, 10% chance to SHOCK"},
      {"FLAME AURA", "If enemy is CLOSE, 10% chance to BURN"},
      {"FREEZE AURA", "If enemy is CLOSE, 10% chance to FREEZE"}},
     &printMarselonRace},
    // Enigmatic Kadu.
    {"Jondas",
     '1',
     "These surly warriors prefer the darkest shadows.",
     {{"SILENT PREY", "Dodging attacks increases combo by 1"},
      {"LOST VOICES", "Attempting to run increases combo by 1"},
      {"OVERWHELM", "20% chance for DOUBLE damage on attack"}},
     &printJondasRace},
    {"Grokarn",
     '2',
     "Their stomach acid can corrode entire cities.",
     {{"CONSUME TIN", "10% Chance to HEAL for your damage per turn"},
      {"COPPER MEAL", "If HP is less than 33%, gain 2 rage per turn"},
      {"DIGEST BONE", "5% Chance to deal 300% ATK as damage each turn"}},
     &printGrokarnRace},
    {"Owambaku",
     '3',
     "These noble hunters disregard personal space.",
     {{"SUSTENANCE", "Focus attack trigger chance is doubled"},
      {"HYPER FOCUS", "Focus attacks deal 300% ATK as damage"},
      {"PALM STRIKE", "If enemy is CLOSE, Focus deals 600% ATK"}},
     &printOwambakuRace},
    // Nomadic Garaza.
    {"Lodunia",
     '1',
     "These humble folk defend the strongest of nobles.",
     {{"HOMEGUARD", "10% Chance to move FARTHEST per turn"},
      {"BLOODSHIELD", "If BLEEDING, gain 20% increased DODGE chance"},
      {"BLADESTORM", "Increase CRIT chance by 10% when CLOSE"}},
     &printLoduniaRace},
    {"Brauthir",
     '2',
     "Their penchant for strong beer is quite overt.",
     {{"SATIATION", "3% to fully restore HP and MP each turn"},
      {"AMPLE ROAST", "5% to deal 800% ATK as damage each turn"},
      {"MOLTEN BREW", "5% to SHOCK and BURN enemy each turn"}},
     &printBrauthirRace},
    {"Sestarne",
     '3',
     "Their whispers echo through dimensions unknown.",
     {{"HOLY LIGHT", "If MP is full, combo increases by ONE per turn"},
      {"BLAST WARD", "If HP < 25%, Gain 50% chance for FULL MP"},
      {"MYTHIC HAZE", "Immune to the CURSED status effect"}},
     &printSestarneRace},
};
static_assert(std::size(kRaces) == kRaceCount);

// A linear scan with an exact, case-sensitive comparison that returns the first match. "Human"
// finds index 0, while "human" or an empty word gives nullptr.
const RaceEntry* findRace(std::string_view name) {
  for (const RaceEntry& race : kRaces) {
    if (race.name == name) return &race;
  }
  return nullptr;
}

// Each of these functions prints the entry at one fixed index in kRaces. The entry's print field
// points back to the function for that same index.
void printHumanRace() {
  printRaceEntry(kRaces[0]);
}
void printSilianRace() {
  printRaceEntry(kRaces[1]);
}
void printKrasteRace() {
  printRaceEntry(kRaces[2]);
}
void printFlammkinRace() {
  printRaceEntry(kRaces[3]);
}
void printJotunnarRace() {
  printRaceEntry(kRaces[4]);
}
void printWysperaRace() {
  printRaceEntry(kRaces[5]);
}
void printGoernRace() {
  printRaceEntry(kRaces[6]);
}
void printSoniteRace() {
  printRaceEntry(kRaces[7]);
}
void printHuskianRace() {
  printRaceEntry(kRaces[8]);
}
void printSlythinRace() {
  printRaceEntry(kRaces[9]);
}
void printVassianRace() {
  printRaceEntry(kRaces[10]);
}
void printKroggRace() {
  printRaceEntry(kRaces[11]);
}
void printGuukinRace() {
  printRaceEntry(kRaces[12]);
}
void printSlavasRace() {
  printRaceEntry(kRaces[13]);
}
void printMarselonRace() {
  printRaceEntry(kRaces[14]);
}
void printJondasRace() {
  printRaceEntry(kRaces[15]);
}
void printGrokarnRace() {
  printRaceEntry(kRaces[16]);
}
void printOwambakuRace() {
  printRaceEntry(kRaces[17]);
}
void printLoduniaRace() {
  printRaceEntry(kRaces[18]);
}
void printBrauthirRace() {
  printRaceEntry(kRaces[19]);
}
void printSestarneRace() {
  printRaceEntry(kRaces[20]);
}
