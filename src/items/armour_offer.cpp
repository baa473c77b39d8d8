/*
 * Builds and offers a randomly rolled piece of armour. rollArmorDrop picks the weight and base
 * name. offerArmor then rolls bonuses, rarity and DEF into the newArmour globals and shows them
 * beside the worn armour. It either moves them onto the worn slot or salvages them for a material,
 * and saves both files either way. DEF is built in a fixed order: the zone and act base, the
 * doubling when mightOfChampions is 2, the division by weight, then the prefix.
 */
#include "items/armour_offer.h"

#include <iterator>

#include "activities/crafting_materials.h"
#include "items/equip.h"
#include "items/equip_screens.h"
#include "items/item_model.h"
#include "items/item_rolls.h"
#include "items/offer_screen.h"
#include "loot/armour_reveal.h"
#include "loot/item_drop_roll.h"
#include "manual/item_pages.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/main_save.h"
#include "state/story.h"

namespace {
// Rows are faces of the d15 name roll and columns are Light, Medium and Heavy; rollArmorDrop reads
// row lastRoll - 1 in the column of the weight index.
constexpr const char* kArmourNames[15][3] = {
    {"Quilted Armor", "Ring Mail", "Field Plate"},
    {"Leather Armor", "Scale Mail", "Plate Mail"},
    {"Reinforced Husk", "Chain Mail", "Gothic Plate"},
    {"Studded Leather", "Splint Mail", "Full Plate"},
    {"Ghost Armor", "Medium Plate", "Ancient Armor"},
    {"Demonhide Armor", "Tigulated Mail", "Sharktooth Armor"},
    {"Trellised Armor", "Mesh Armor", "Templar Coat"},
    {"Dusk Shroud", "Russet Armor", "Embossed Plate"},
    {"Wyrmhide", "Mage Plate", "Chaos Armor"},
    {"Scarab Husk", "Diamond Mail", "Ornate Armor"},
    {"Serpentskin Armor", "Loricated Mail", "Kraken Shell"},
    {"Wire Fleece", "Boneweave", "Hellforge Plate"},
    {"Breast Plate", "Balrog Skin", "Lacquered Plate"},
    {"Cuirass", "Archon Plate", "Shadow Plate"},
    {"Great Hauberk", "Linked Mail", "Sacred Armor"},
};

struct PrefixRow {
  const char* word;
  const char* description;
};
// The prefixes of armour and shields with their descriptions; faces 15 to 28 of the d28
// are "Normal".
constexpr PrefixRow kPrefixes[] = {
    {"Greater", "Bonus defense roll."},
    {"Lesser", "Reduced defense roll."},
    {"Blessed", "Bonus stat roll."},
    {"Mending", "Heals 1% of current HP per turn."},
    {"Deflecting", "Reduces incoming damage by 5%."},
    {"Enraging", "Increases RAGE meter by 1 per turn."},
    {"Marking", "25% chance to MARK enemy per turn."},
    {"Cloaking", "Reduces EXPOSED status by 1 per turn."},
    {"Marveling", "If HP is less than 25%, ATK is doubled."},
    {"Redeeming", "If MP is < 33%, Restore 5% Max MP per turn."},
    {"Meditative", "Regain 1% of current MP per turn."},
};
static_assert(std::size(kPrefixes) == 11);

// The word of a d28 face: Greater 1 and 4, Lesser 2 and 5, Blessed 3 and 6, then one face
// each for the eight battle prefixes.
const char* prefixForFace(int face) {
  // Example: face 5 gives (5 - 1) % 3 = 1, which is Lesser; face 9 gives index 5, which is
  // Enraging.
  if (face <= 6) return kPrefixes[(face - 1) % 3].word;
  if (face <= 14) return kPrefixes[face - 4].word;
  return "Normal";
}

void drawArmourOffer() {
  const ItemLine offered{"  New Armor: ",
                         nullptr,
                         newArmourPrefix,
                         15,
                         newArmourName,
                         rarityColor(newArmourRarity, false),
                         newArmourWeight,
                         " [DEF: ",
                         newArmourDefense,
                         newArmourDefense > armorDefense,
                         "",
                         newArmourBonus1,
                         newArmourStat2,
                         newArmourBonus2,
                         newArmourStat1};
  // Each line marks its DEF only when it is strictly higher than the other's, so equal DEF marks
  // neither line.
  const ItemLine worn{"  Old Armor: ",
                      nullptr,
                      armorPrefix,
                      15,
                      armorName,
                      rarityColor(armorColor, false),
                      armorWeight,
                      " [DEF: ",
                      armorDefense,
                      armorDefense > newArmourDefense,
                      "",
                      armorBonus1,
                      armorBonus1Kind,
                      armorBonus2,
                      armorBonus2Kind};
  printOfferHead(describeArmorPrefix, revealNewArmor, offered, worn);
  printEquipSalvageKeys();
}
}  // namespace

std::string armourPrefixDescription(const std::string& word) {
  for (const PrefixRow& row : kPrefixes) {
    if (word == row.word) return row.description;
  }
  // Normal and any word outside the table get an empty string, so describeArmorPrefix then prints
  // an empty line.
  return "";
}

void describeArmorPrefix() {
  setTextColor(7);
  printCentered(armourPrefixDescription(newArmourPrefix));
  setTextColor(15);
}

void rollArmorDrop() {
  if (inBlacksmith != 1 && inCraftingMenu != 1) playItemDropRoll();
  rollSides = 6;
  rollConfiguredDie();
  // The d6 sets the weight: faces 1 to 3 give Light, 4 and 5 give Medium, and 6 gives Heavy. The
  // same index picks the column of kArmourNames, so a 5 followed by a 3 gives Medium Chain Mail.
  const int weight = lastRoll <= 3 ? 0 : lastRoll <= 5 ? 1 : 2;
  newArmourWeight = weight == 0 ? "Light" : weight == 1 ? "Medium" : "Heavy";
  rollSides = 15;
  rollConfiguredDie();
  newArmourName = kArmourNames[static_cast<int>(lastRoll) - 1][weight];
  offerArmor();
}

void rollOfferedArmour() {
  runConsoleCommand("CLS");
  rollBonusStats(newArmourBonus1, newArmourStat2, newArmourBonus2, newArmourStat1);
  newArmourRarity = rollItemRarity(kCraftableRarity, zoneTier, newArmourBonus1, newArmourBonus2);
  rollItemBonus();
  addPremiumItemBonus();
  if (craftingArmour == 1) addCraftedShardBonus(newArmourBonus1);
  newArmourDefense = armourDefenseBeforeWeight();
  // Bonuses gain two per player level before the doubling, so at level 10 a bonus of 5 becomes 25,
  // and 50 when mightOfChampions is 2.
  newArmourBonus1 += 2 * playerLevel;
  newArmourBonus2 += 2 * playerLevel;
  if (mightOfChampions == 2) {
    newArmourDefense *= 2;
    newArmourBonus1 *= 2;
    newArmourBonus2 *= 2;
  }
  // The weight division comes after the doubling and before the prefix, so Greater and Lesser
  // scale the final weighted DEF.
  newArmourDefense = armourDefenseForWeight(newArmourDefense, newArmourWeight);
  // Bonuses are lifted to 1 before the survival bonuses are added, and the prefix comes last, so
  // Blessed scales the finished first bonus.
  raiseToOne(newArmourBonus1);
  raiseToOne(newArmourBonus2);
  addSurvivalBonuses(newArmourBonus1, newArmourBonus2);
  applyArmourPrefix(randomMod(28, 1));
}

double armourDefenseBeforeWeight() {
  const double act = 20 * completedActsInOrder();
  if (difficultyTier == 2)
    return truncated((10 * zoneTier + lastRoll + newItemBonus + 100 + act) * 0.25) + playerLevel;
  return truncated((10 * zoneTier + lastRoll + newItemBonus + act) * 0.25);
}

double armourDefenseForWeight(double defense, const std::string& weight) {
  // Example: a DEF of 20 becomes 4 when Light and 10 when Heavy; a weight word outside the three
  // leaves it undivided.
  if (weight == "Light") return truncated(defense / 5);
  if (weight == "Medium") return truncated(defense / 3);
  if (weight == "Heavy") return truncated(defense * 0.5);
  return defense;
}

void applyArmourPrefix(int face) {
  newArmourPrefix = prefixForFace(face);
  if (newArmourPrefix == "Greater") newArmourDefense = truncated(newArmourDefense * 1.2);
  if (newArmourPrefix == "Lesser") newArmourDefense = truncated(newArmourDefense * 0.8);
  if (newArmourPrefix == "Blessed") newArmourBonus1 = truncated(newArmourBonus1 * 1.5);
  // A Light item with a small base, such as 4 / 5 = 0.8, would otherwise reach the offer below 1.
  raiseToOne(newArmourDefense);
}

void offerArmor() {
  rollOfferedArmour();
  if (askEquipOrSalvage(drawArmourOffer, showArmorsPage) == OfferChoice::Equip) {
    // The salvage flag must be read before wearOfferedItem overwrites the worn name. Replacing an
    // empty slot earns no material, while salvaging the offer always gives one.
    markOldItemSalvaged(kWornArmour);
    showItemEquipped();
    if (oldItemSalvaged == 1) giveRandomMaterial();
    wearOfferedItem(kOfferedArmour, kWornArmour);
  } else {
    showItemSalvaged();
    giveRandomMaterial();
  }
  saveMainFile();
  saveCharacterFile();
  // Both files are saved whichever choice was made, and the player is returned only when
  // slotJustLoaded is 1.
  if (slotJustLoaded == 1) returnToLocation(kArmourOfferReturn);
}
