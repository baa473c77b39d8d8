/*
 * Decides what a dropped weapon is before its offer runs. A d10 picks one of ten kinds, a die with
 * as many faces as that kind's name table picks the base name, and a d3 picks the faction tag, all
 * written to the newWeapon globals. The same kind table answers weaponBaseNames lookups.
 * rollWeaponMainStat is passed by both the shop roll and the ordinary roll to rollBonusStats.
 */
#include "items/weapon_drop.h"

#include <iterator>

#include "items/item_model.h"
#include "items/shop_weapon_offer.h"
#include "items/weapon_offer.h"
#include "loot/item_drop_roll.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/equipment.h"

namespace {
constexpr const char* kAxeNames[] = {
    "Hatchet",  "Broad Axe", "Pickaxe",  "Battle Axe", "Francisca", "Parashu",  "Onos",
    "Cleaver",  "Hurlbat",   "Greataxe", "Adze",       "Bhuj",      "Masakari", "Palstave",
    "Tabarzin", "Tomahawk",  "Vechevor", "Labrys",     "Ono",       "Doloire",  "Potato"};
constexpr const char* kDaggerNames[] = {
    "Kris",     "Jambiya", "Poignard", "Damascus", "Cinquedea", "Katar",  "Pardagg",
    "Rampuri",  "Dirk",    "Kukri",    "Acinaces", "Pugio",     "Sica",   "Parazoni",
    "Baselard", "Corvo",   "Facon",    "Balisong", "Punyal",    "Billao", "Potato"};
constexpr const char* kMaulNames[] = {
    "Hammer",  "Warhammer", "Feral Maul",   "Ogre Maul", "Great Maul",  "Bonecrusher", "Short Maul",
    "Crusher", "Dark Maul", "Sledgehammer", "Post Maul", "Thundermaul", "Spikemaul",   "Split Maul",
    "Warmaul", "Bloodmaul", "Iron Maul",    "Crusher",   "Threshmaul",  "Bonemaul",    "Potato"};
constexpr const char* kPolearmNames[] = {
    "Sickle",   "Pike",    "Spear",   "Bardiche", "Voulge",   "Halberd",  "Thresher",
    "Partizan", "Trident", "Scythe",  "Lochaber", "Fauchard", "Guisarme", "Glaive",
    "Corseque", "Halberd", "Poleaxe", "Parzi",    "Partisan", "Spetum",   "Potato"};
constexpr const char* kBowNames[] = {
    "Short Bow",    "Flat Bow",    "Strong Bow", "Dark Bow", "Longbow", "Decurve Bow", "Deflex Bow",
    "Compound Bow", "Recurve Bow", "Yumi Bow",   "Flatbow",  "Daikyu",  "Potato"};
constexpr const char* kStaffNames[] = {"Walking Stick", "Bo Staff",     "Short Staff", "Long Staff",
                                       "Quarterstaff",  "Gothic Staff", "Elder Staff", "War Staff",
                                       "Daibo",         "Battle Staff", "Eku",         "Lathi",
                                       "Naboot",        "Shareeravadi", "Taiaha",      "Potato"};
constexpr const char* kWandNames[] = {"Chipped Wand", "Burnt Wand", "Bone Wand",    "Dark Wand",
                                      "Ghost Wand",   "Lich Wand",  "Grave Wand",   "Tomb Wand",
                                      "Yew Wand",     "Grim Wand",  "Ancient Wand", "Mystical Wand",
                                      "Potato"};
constexpr const char* kMaceNames[] = {
    "Spiked Club",  "Cudgel",      "Morning Star", "Flail", "War Club",   "Scourge", "Tyrant Mace",
    "Martel Flail", "Great Flail", "Giant Flail",  "Hanbo", "Shillelagh", "Yubi-bo", "Plancon",
    "Otsuchi",      "Mughal Mace", "Kotiate",      "Club",  "Great Club", "Scepter", "Potato"};
constexpr const char* kCrossbowNames[] = {"Lightbow", "Bolter",    "Ballista", "Warbow",
                                          "Siegebow", "Warcaster", "Scorpion", "Cranequin",
                                          "Stonebow", "Greatbow",  "Arbalest", "Chu-Ko-Nu",
                                          "Pelter",   "Lockbow",   "Potato"};
constexpr const char* kSwordNames[] = {
    "Saber",   "Shamshir",    "Flamberge", "Falchion", "Claymore", "Flamberge", "Greatsword",
    "Gladius", "Scimitar",    "Fellblade", "Estoc",    "Espada",   "Kaskara",   "Katzbalger",
    "Nandao",  "Executioner", "Karabela",  "Kodachi",  "Xiphos",   "Baselard",  "Potato"};
// The name die takes its size from each table's length, so these counts fix the number of sides
// rolled for every kind. Adding a name changes the odds of every other name of that kind.
static_assert(std::size(kAxeNames) == 21 && std::size(kDaggerNames) == 21);
static_assert(std::size(kMaulNames) == 21 && std::size(kPolearmNames) == 21);
static_assert(std::size(kBowNames) == 13 && std::size(kStaffNames) == 16);
static_assert(std::size(kWandNames) == 13 && std::size(kMaceNames) == 21);
static_assert(std::size(kCrossbowNames) == 15 && std::size(kSwordNames) == 21);

// Pairs a type word with its base names. The span views one of the static tables above, so it
// stays valid for the whole run.
struct WeaponKind {
  const char* type;
  std::span<const char* const> names;
};
// In the order of the type die.
const WeaponKind kKinds[] = {
    {"Axe", kAxeNames},         {"Dagger", kDaggerNames}, {"Maul", kMaulNames},
    {"Polearm", kPolearmNames}, {"Bow", kBowNames},       {"Staff", kStaffNames},
    {"Wand", kWandNames},       {"Mace", kMaceNames},     {"Crossbow", kCrossbowNames},
    {"Sword", kSwordNames},
};
// There is one kind per face of the d10 in rollWeaponDrop, and the face minus one indexes this
// table: face 1 is Axe, face 10 is Sword.
static_assert(std::size(kKinds) == 10);

// Indexed by a d3 face minus one.
constexpr const char* kFactionTags[] = {"[NEU]", "[RES]", "[BRO]"};
}  // namespace

// Matching is by exact string, so a word that differs only in case gets the empty span.
std::span<const char* const> weaponBaseNames(const std::string& type) {
  for (const WeaponKind& kind : kKinds) {
    if (type == kind.type) return kind.names;
  }
  return {};
}

void rollWeaponDrop() {
  // The drop-roll presentation plays only outside the blacksmith, so shop offers skip it.
  if (inBlacksmith != 1) playItemDropRoll();
  rollSides = 10;
  rollConfiguredDie();
  // The d10 face minus one selects the kind. Example: face 5 gives kKinds[4], Bow.
  const WeaponKind& kind = kKinds[static_cast<int>(lastRoll) - 1];
  newWeaponType = kind.type;
  // The name die is resized for the kind: a Bow rolls 1 to 13, a Staff 1 to 16, and an Axe 1 to
  // 21.
  rollSides = static_cast<std::int32_t>(kind.names.size());
  rollConfiguredDie();
  newWeaponName = kind.names[static_cast<int>(lastRoll) - 1];
  // The tag roll stays in lastRoll: the offer's rarity adds it.
  rollD3();
  newWeaponFactionTag = kFactionTags[static_cast<int>(lastRoll) - 1];
  // A sale needs both flags set to 1. A blacksmith drop without a shop offer goes to the ordinary
  // equip-or-salvage offer.
  if (inBlacksmith == 1 && blacksmithShopOffer == 1) {
    offerShopWeapon();
  } else {
    offerWeapon();
  }
}

void rollWeaponMainStat() {
  // Four draws in five return at once and leave newWeaponMainStat untouched.
  if (uniformInt(diceEngine, 1, 5) != 1) return;
  const std::string& type = newWeaponType;
  if (type == "Sword" || type == "Dagger" || type == "Bow" || type == "Crossbow") {
    newWeaponMainStat = "DEX";
  } else if (type == "Staff" || type == "Wand") {
    newWeaponMainStat = "INT";
  } else if (type == "Mace" || type == "Maul") {
    // Mace and Maul split evenly between STR and INT. A type outside the listed ten leaves the
    // stat as it was.
    newWeaponMainStat = uniformInt(diceEngine, 1, 2) == 1 ? "STR" : "INT";
  } else if (type == "Axe" || type == "Polearm") {
    newWeaponMainStat = "STR";
  }
}
