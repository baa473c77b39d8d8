/*
 * Builds and settles an ordinary weapon offer. rollOfferedWeapon fills the newWeapon globals from
 * the damage formula, the blacksmith and champion multipliers, mastery, the prefix, low-level
 * boosts, Survival bonuses and a legendary chance for purple items. drawWeaponOfferHead sets the
 * offer beside the worn weapon. offerWeapon asks whether to equip or salvage, saves, and then
 * either returns to a location or, for a new character's first weapon, completes the start and
 * jumps to the hub. The shop sale reuses the formula, the mastery lookup, the header and the equip
 * steps.
 */
#include "items/weapon_offer.h"

#include "activities/crafting_materials.h"
#include "enemies/encounter_hints.h"
#include "items/equip.h"
#include "items/equip_screens.h"
#include "items/item_model.h"
#include "items/item_price.h"
#include "items/item_rolls.h"
#include "items/legendary_weapons.h"
#include "items/offer_screen.h"
#include "items/weapon_drop.h"
#include "items/weapon_prefixes.h"
#include "loot/weapon_reveal.h"
#include "manual/item_pages.h"
#include "progression/guardian_mode.h"
#include "progression/levels.h"
#include "progression/mantra_heal_perks.h"
#include "runtime/jumps.h"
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
#include "state/resets.h"
#include "state/story.h"

namespace {
// Both bonus values as 2 x value + 2 (a young character's boost).
void boost(double& value) {
  // Example: a bonus of 3 becomes 8.
  value = 2 * value + 2;
}

void newWeaponPriceOnEquip() {
  rollItemPrice();
  weaponValue = 0;  // the new weapon is not imbued
}

void salvageOfferedWeapon() {
  showItemSalvaged();
  // Salvaging pays on the offered weapon's prefix, while equipping pays on the worn weapon's
  // prefix. Bountiful yields four materials either way.
  if (newWeaponPrefix == "Bountiful") {
    for (int i = 0; i < 3; ++i) giveRandomMaterial();
  }
  giveRandomMaterial();
}

// A Survival character's end of the screen: its first weapon brings every ability, then
// each weapon readies the next fight.
void survivalFinalSteps() {
  if (survivalModeActive != 1) return;
  // mantraUnlocked is one of the flags set to 1 here, so it marks that the one-time grant has
  // happened. Later weapons go straight to the per-fight reset.
  if (mantraUnlocked == 0) {
    for (double* flag : {&guardianOwned, &riposteUnlocked, &barrierUnlocked, &chronoCaptureUnlocked,
                         &mantraUnlocked, &sacrificeUnlocked, &manaEmbraceUnlocked,
                         &adrenalSmashUnlocked, &freezingSwapUnlocked, &ultUnlocked})
      *flag = 1;
    unlockMantra();
    chooseGuardianMode();
    unlockHealPerk();
  }
  resetBattleState();
  chooseEncounterHint();
  checkLevelUp();
  // The six chain-use flags go back to 0 after the level check, ready for the next fight.
  for (double* flag : {&chainStarterUsed1, &chainLinkerUsed1, &chainFinisherUsed1,
                       &chainStarterUsed2, &chainLinkerUsed2, &chainFinisherUsed2})
    *flag = 0;
}
}  // namespace

double weaponDamageFormula() {
  // Each act completed in order adds 20 before the halving, which is 10 after it.
  const double act = 20 * completedActsInOrder();
  const double level = playerLevel;
  // lastRoll is whichever die was last rolled before the call. Example: zoneTier 3, lastRoll 2, no
  // item bonus, one act and level 5 give (30+2+0+20)*0.5 = 26, plus 10, for 36. On tier 2 the
  // extra 100 adds 50 and the level counts four times: 76 + 20 = 96.
  if (difficultyTier == 2)
    return truncated((10 * zoneTier + lastRoll + newItemBonus + 100 + act) * 0.5) + 4 * level;
  return truncated((10 * zoneTier + lastRoll + newItemBonus + act) * 0.5) + 2 * level;
}

double weaponMastery(const std::string& type) {
  // A type outside the ten returns 0, so such a weapon gets no mastery bonus.
  if (type == "Sword" || type == "Dagger") return bladeMastery;
  if (type == "Staff" || type == "Wand") return magicMastery;
  if (type == "Mace" || type == "Maul") return bluntMastery;
  if (type == "Bow" || type == "Crossbow") return rangeMastery;
  if (type == "Axe" || type == "Polearm") return heavyMastery;
  return 0;
}

void rollOfferedWeapon() {
  // Reset first, so a Reinforced bonus added by an earlier offer's prefix does not enter this
  // damage formula.
  newItemBonus = 0;
  runConsoleCommand("CLS");
  rollBonusStats(newWeaponBonus1, newWeaponMainStat, newWeaponBonus2, newWeaponSecondStat,
                 rollWeaponMainStat);
  newWeaponRarity = rollItemRarity(kWeaponRarity, zoneTier, newWeaponBonus1, newWeaponBonus2);

  newWeaponDamage = weaponDamageFormula();
  if (blacksmithWeaponBonus == 1) newWeaponDamage = truncated(newWeaponDamage * 1.25);
  // Doubling comes before mastery and the prefix. The mastery quarter is therefore not doubled,
  // while a Greater or Lesser factor scales the doubled damage.
  if (mightOfChampions == 2) {
    newWeaponDamage *= 2;
    newWeaponBonus1 *= 2;
    newWeaponBonus2 *= 2;
  }
  newWeaponDamage += truncated(0.25 * weaponMastery(newWeaponType));
  rollWeaponPrefix();
  raiseToOne(newWeaponBonus1);
  raiseToOne(newWeaponBonus2);

  // Below level 6, a d6 decides the boost: face 1 boosts both bonuses, face 2 only the first, face
  // 3 only the second, and faces 4 to 6 neither.
  if (playerLevel < 6) {
    rollD6();
    if (lastRoll == 1 || lastRoll == 2) boost(newWeaponBonus1);
    if (lastRoll == 1 || lastRoll == 3) boost(newWeaponBonus2);
  }
  addSurvivalBonuses(newWeaponBonus1, newWeaponBonus2);
  if (newWeaponRarity == "purple") {
    // The one-in-three legendary chance is drawn before rollItemStats runs.
    const int chance = uniformInt(diceEngine, 1, 3);
    rollItemStats();
    if (chance == 3) makeOfferedWeaponLegendary();
  }
  // A slotJustLoaded of 0 marks a character who has no weapon yet. Example: a rolled damage of 36
  // becomes 9.
  if (slotJustLoaded == 0) {
    // The new character's starting weapon: a plain quarter of what was rolled.
    newWeaponDamage = truncated(0.25 * newWeaponDamage);
    newWeaponRarity = "white";
    newWeaponPrefix = "Normal";
    newWeaponBonus1 = 1;
    newWeaponBonus2 = 1;
  }
  // This runs last, after the quarter cut and every other scaling, so no later step can lower the
  // damage again.
  raiseToOne(newWeaponDamage);
}

void drawWeaponOfferHead() {
  // Each line's comparison is strict, so equal ATK marks neither line as the higher.
  const ItemLine offered{"  New Weapon: ",
                         &newWeaponFactionTag,
                         newWeaponPrefix,
                         weaponPrefixColor(newWeaponPrefix),
                         newWeaponName,
                         rarityColor(newWeaponRarity),
                         newWeaponType,
                         " [ATK: ",
                         newWeaponDamage,
                         newWeaponDamage > weaponDamage,
                         "",
                         newWeaponBonus1,
                         newWeaponMainStat,
                         newWeaponBonus2,
                         newWeaponSecondStat};
  const ItemLine worn{"  Old Weapon: ",
                      &weaponFactionTag,
                      weaponPrefix,
                      weaponPrefixColor(weaponPrefix),
                      weaponName,
                      rarityColor(weaponColor),
                      weaponType,
                      " [ATK: ",
                      weaponDamage,
                      weaponDamage > newWeaponDamage,
                      "",
                      weaponBonus1,
                      weaponBonus1Kind,
                      weaponBonus2,
                      weaponBonus2Kind};
  printOfferHead(describeWeaponPrefix, revealNewWeapon, offered, worn);
}

void wearOfferedWeapon() {
  weaponFactionTag = newWeaponFactionTag;
  wearOfferedItem(kOfferedWeapon, kWornWeapon, newWeaponPriceOnEquip);
}

void equipOfferedWeapon() {
  // The salvage decision and the Bountiful check read the worn weapon before wearOfferedWeapon
  // overwrites it. Moving the wear step earlier would pay on the new weapon's prefix.
  markOldItemSalvaged(kWornWeapon);
  showItemEquipped();
  if (oldItemSalvaged == 1) {
    if (weaponPrefix == "Bountiful") {
      for (int i = 0; i < 3; ++i) giveRandomMaterial();
    }
    giveRandomMaterial();
  }
  wearOfferedWeapon();
}

void offerWeapon() {
  rollOfferedWeapon();
  // The redraw lambda and the weapons page are both handed to askEquipOrSalvage, which calls them
  // as its prompt needs.
  const OfferChoice choice = askEquipOrSalvage(
      [] {
        drawWeaponOfferHead();
        printEquipSalvageKeys();
      },
      showWeaponsPage);
  if (choice == OfferChoice::Equip) {
    equipOfferedWeapon();
  } else {
    salvageOfferedWeapon();
  }
  saveMainFile();
  saveCharacterFile();
  // A character past its start goes to returnToLocation with the weapon return list and the
  // Survival steps, and the function ends there.
  if (slotJustLoaded == 1) {
    returnToLocation(kWeaponOfferReturn, survivalFinalSteps);
    return;
  }
  // The starting weapon completes the new character's start.
  slotJustLoaded = 1;
  // Saved again so that the flag set just above is stored.
  saveMainFile();
  saveCharacterFile();
  survivalFinalSteps();
  jumpToHub();
}
