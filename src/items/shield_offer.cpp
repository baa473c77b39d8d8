/*
 * Rolls a shield offer, shows it beside the worn shield and carries out the player's choice.
 * rollShieldDrop sets weight and name, then calls offerShield, which rolls bonuses, rarity, BLOCK
 * and prefix. offerShield then asks Equip or Salvage, moves the item and materials, and saves both
 * files. BLOCK comes from the zone tier, lastRoll, newItemBonus and the acts complete. It is
 * divided by a weight divisor and capped at 30 before the prefix changes it.
 */
#include "items/shield_offer.h"

#include <algorithm>
#include <iterator>

#include "activities/crafting_materials.h"
#include "items/armour_offer.h"
#include "items/equip.h"
#include "items/equip_screens.h"
#include "items/item_model.h"
#include "items/item_rolls.h"
#include "items/offer_screen.h"
#include "loot/charm_shield_reveal.h"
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
constexpr const char* kShieldNames[] = {
    "Buckler Shield", "Parma Shield",  "Guige Shield",    "Heater Shield", "Kite Shield",
    "Mantlet Shield", "Pavise Shield", "Rondache Shield", "Targe Shield",  "Umbo Shield"};
static_assert(std::size(kShieldNames) == 10);

// The BLOCK base by the acts complete: K inside the quarter, C after it.
struct BlockBase {
  double normalK, normalC, infernoK, infernoC;
};
constexpr BlockBase kBlockBases[5] = {
    {0, 0, 100, 24}, {20, 4, 120, 28}, {40, 8, 140, 32}, {60, 16, 160, 34}, {80, 20, 180, 38},
};

const char* prefixForFace(int face) {
  static constexpr const char* kWords[] = {
      "Greater",    "Lesser",   "Blessed", "Greater",  "Lesser",    "Blessed",   "Mending",
      "Deflecting", "Enraging", "Marking", "Cloaking", "Marveling", "Redeeming", "Meditative"};
  static_assert(std::size(kWords) == 14);
  // Faces 15 to 28, half of the d28, give Normal; Greater, Lesser and Blessed appear twice each,
  // so each comes up on 2 faces of 28.
  return face <= 14 ? kWords[face - 1] : "Normal";
}

void drawShieldOffer() {
  // With knowsOrange false, an "orange" rarity name prints white on both lines.
  const ItemLine offered{"  New Shield: ",
                         nullptr,
                         newShieldPrefix,
                         15,
                         newShieldName,
                         rarityColor(newShieldRarity, false),
                         newShieldWeight,
                         " [BLOCK: ",
                         newShieldBlock,
                         newShieldBlock > shieldBlock,
                         "%",
                         newShieldBonus1,
                         newShieldStat2,
                         newShieldBonus2,
                         newShieldStat1};
  const ItemLine worn{"  Old Shield: ",
                      nullptr,
                      shieldPrefix,
                      15,
                      shieldName,
                      rarityColor(shieldColor, false),
                      shieldWeightLabel,
                      " [BLOCK: ",
                      shieldBlock,
                      shieldBlock > newShieldBlock,
                      "%",
                      shieldBonus1,
                      shieldBonus1Kind,
                      shieldBonus2,
                      shieldBonus2Kind};
  printOfferHead(describeShieldPrefix, revealNewShield, offered, worn);
  printEquipSalvageKeys();
}
}  // namespace

void describeShieldPrefix() {
  setTextColor(7);
  printCentered(armourPrefixDescription(newShieldPrefix));
  setTextColor(15);
}

void rollShieldDrop() {
  if (inBlacksmith != 1 && inCraftingMenu != 1) playItemDropRoll();
  rollSides = 6;
  rollConfiguredDie();
  // Faces 1-3 are Light, 4-5 Medium and 6 Heavy.
  newShieldWeight = lastRoll <= 3 ? "Light" : lastRoll <= 5 ? "Medium" : "Heavy";
  rollSides = 10;
  rollConfiguredDie();
  newShieldName = kShieldNames[static_cast<int>(lastRoll) - 1];
  offerShield();
}

void rollOfferedShield() {
  runConsoleCommand("CLS");
  // The first word goes into newShieldStat2 and the second into newShieldStat1, the pairing
  // drawShieldOffer prints.
  rollBonusStats(newShieldBonus1, newShieldStat2, newShieldBonus2, newShieldStat1);
  newShieldRarity = rollItemRarity(kCraftableRarity, zoneTier, newShieldBonus1, newShieldBonus2);
  addPremiumItemBonus();
  // Must follow the rarity and premium steps, since it reads the lastRoll and newItemBonus they
  // leave.
  newShieldBlock = shieldBlockBeforeWeight();
  // The doubling comes before the divisor and the cap, so with mightOfChampions 2 the block still
  // stops at 30.
  if (mightOfChampions == 2) {
    newShieldBlock *= 2;
    newShieldBonus1 *= 2;
    newShieldBonus2 *= 2;
  }
  newShieldBlock = shieldBlockForWeight(newShieldBlock, newShieldWeight);
  // A halved white bonus of 3 becomes truncated(4.5) = 4.
  newShieldBonus1 = truncated(1.5 * newShieldBonus1);
  newShieldBonus2 = truncated(1.5 * newShieldBonus2);
  raiseToOne(newShieldBonus1);
  raiseToOne(newShieldBonus2);
  addSurvivalBonuses(newShieldBonus1, newShieldBonus2);
  // The prefix comes after the cap, so "Greater" can lift the BLOCK to 36.
  applyShieldPrefix(randomMod(28, 1));
}

double shieldBlockBeforeWeight() {
  const BlockBase& base = kBlockBases[completedActsInOrder()];
  const bool inferno = difficultyTier == 2;
  // Example: normal difficulty, one act complete, zoneTier 3, lastRoll 50 and newItemBonus 20 give
  // truncated((30 + 50 + 20 + 20) * 0.25) + 4 = 34; in Inferno the player level is added on top.
  double block = truncated((10 * zoneTier + lastRoll + newItemBonus +
                            (inferno ? base.infernoK : base.normalK)) *
                           0.25) +
                 (inferno ? base.infernoC : base.normalC);
  if (inferno) block += playerLevel;
  return block;
}

double shieldBlockForWeight(double block, const std::string& weight) {
  const double divisor = weight == "Light" ? 18 : weight == "Medium" ? 12 : 6;
  // A base of 34 gives 1 when Light, 2 when Medium and 5 when Heavy; a Heavy base needs 180 to
  // reach the cap.
  return std::min(truncated(block / divisor), 30.0);
}

void applyShieldPrefix(int face) {
  newShieldPrefix = prefixForFace(face);
  if (newShieldPrefix == "Greater") newShieldBlock = truncated(1.2 * newShieldBlock);
  if (newShieldPrefix == "Lesser") newShieldBlock = truncated(0.8 * newShieldBlock);
  if (newShieldPrefix == "Blessed") newShieldBonus1 = truncated(1.5 * newShieldBonus1);
  // A Lesser block of 1 drops to 0 and is raised back to 1; Blessed changes only the first bonus.
  raiseToOne(newShieldBlock);
}

void offerShield() {
  rollOfferedShield();
  if (askEquipOrSalvage(drawShieldOffer, showShieldsPage) == OfferChoice::Equip) {
    markOldItemSalvaged(kWornShield);
    showItemEquipped();
    // Equip gives a material only when the old slot held an item; Salvage always gives one.
    if (oldItemSalvaged == 1) giveRandomMaterial();
    wearOfferedItem(kOfferedShield, kWornShield);
  } else {
    showItemSalvaged();
    giveRandomMaterial();
  }
  saveMainFile();
  saveCharacterFile();
  if (slotJustLoaded == 1) returnToLocation(kShieldOfferReturn);
}
