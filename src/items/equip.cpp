/*
 * Moves an offered item onto its worn slot and keeps the character's stats in step with it. Each
 * EquippedItem points at the globals of one worn slot and each OfferedItem at those of one offer,
 * so the same code serves all four item kinds. Wearing copies the display fields and takes the old
 * stat contributions off the character. It then rebuilds them from the offer's two stat words and
 * adds them back. Last, it recomputes attack and maximum HP and refills HP and MP.
 */
#include "items/equip.h"

#include "items/item_model.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/rules.h"

// The last field is the name an empty slot holds: Fists for the weapon and Slot for the others.
// markOldItemSalvaged compares against it.
const EquippedItem kWornWeapon{
    &weaponName,     &weaponDamage,       &weaponPrefix,     &weaponColor,      &weaponType,
    &weaponBonus1,   &weaponBonus2,       &weaponBonus1Kind, &weaponBonus2Kind, &weaponVitality,
    &weaponStrength, &weaponIntelligence, &weaponDexterity,  &weaponWisdom,     "Fists"};
const EquippedItem kWornArmour{&armorName,       &armorDefense,  &armorPrefix,   &armorColor,
                               &armorWeight,     &armorBonus1,   &armorBonus2,   &armorBonus1Kind,
                               &armorBonus2Kind, &armorVitality, &armorStrength, &armorIntelligence,
                               &armorDexterity,  &armorWisdom,   "Slot"};
const EquippedItem kWornShield{
    &shieldName,     &shieldBlock,        &shieldPrefix,     &shieldColor,      &shieldWeightLabel,
    &shieldBonus1,   &shieldBonus2,       &shieldBonus1Kind, &shieldBonus2Kind, &shieldVitality,
    &shieldStrength, &shieldIntelligence, &shieldDexterity,  &shieldWisdom,     "Slot"};
// The charm's rarity pointer is charmRarity, the same field its offer line takes its colour from.
const EquippedItem kWornCharm{&charmName,       &charmDefense,  &charmPrefix,   &charmRarity,
                              &charmType,       &charmBonus1,   &charmBonus2,   &charmBonus1Kind,
                              &charmBonus2Kind, &charmVitality, &charmStrength, &charmIntelligence,
                              &charmDexterity,  &charmWisdom,   "Slot"};

const OfferedItem kOfferedWeapon{&newWeaponName,     &newWeaponDamage, &newWeaponPrefix,
                                 &newWeaponRarity,   &newWeaponType,   &newWeaponBonus1,
                                 &newWeaponMainStat, &newWeaponBonus2, &newWeaponSecondStat};
const OfferedItem kOfferedArmour{&newArmourName,   &newArmourDefense, &newArmourPrefix,
                                 &newArmourRarity, &newArmourWeight,  &newArmourBonus1,
                                 &newArmourStat2,  &newArmourBonus2,  &newArmourStat1};
const OfferedItem kOfferedShield{&newShieldName,   &newShieldBlock,  &newShieldPrefix,
                                 &newShieldRarity, &newShieldWeight, &newShieldBonus1,
                                 &newShieldStat2,  &newShieldBonus2, &newShieldStat1};
const OfferedItem kOfferedCharm{&newCharmName,   &newCharmDefense, &newCharmPrefix,
                                &newCharmRarity, &newCharmQuality, &newCharmBonus1,
                                &newCharmStat2,  &newCharmBonus2,  &newCharmStat1};

namespace {
// The contribution field a stat word fills; a word outside the five fills none.
double* contributionFor(const EquippedItem& worn, const std::string& word) {
  if (word == "VIT") return worn.vitality;
  if (word == "STR") return worn.strength;
  if (word == "INT") return worn.intelligence;
  if (word == "DEX") return worn.dexterity;
  if (word == "WIS") return worn.wisdom;
  return nullptr;
}

// Adds (sign 1) or removes (sign -1) the worn item's contributions.
void applyContributions(const EquippedItem& worn, double sign) {
  vitality += sign * *worn.vitality;
  strength += sign * *worn.strength;
  intelligence += sign * *worn.intelligence;
  dexterity += sign * *worn.dexterity;
  wisdom += sign * *worn.wisdom;
  // INT also moves maximum MP, and MP is refilled on each call, so a swap ends with full MP.
  playerMaxMp += sign * *worn.intelligence;
  playerMp = playerMaxMp;
}
}  // namespace

void wearOfferedItem(const OfferedItem& offered, const EquippedItem& worn, void (*betweenSteps)()) {
  *worn.name = *offered.name;
  *worn.value = *offered.value;
  *worn.prefix = *offered.prefix;
  *worn.rarity = *offered.rarity;
  *worn.kind = *offered.kind;
  *worn.bonus1 = *offered.bonus1;
  *worn.bonus2 = *offered.bonus2;
  *worn.bonus1Kind = *offered.word1;
  *worn.bonus2Kind = *offered.word2;

  // The old contributions come off while the fields still hold them; zeroing first would leave the
  // character keeping the old stats.
  applyContributions(worn, -1);
  // betweenSteps, when given, runs after the old item's stats are removed and before the new ones
  // are added.
  if (betweenSteps != nullptr) betweenSteps();
  for (double* field :
       {worn.vitality, worn.strength, worn.intelligence, worn.dexterity, worn.wisdom})
    *field = 0;
  if (double* field = contributionFor(worn, *offered.word1)) *field = *offered.bonus1;
  // A word outside VIT, STR, INT, DEX and WIS adds nothing, and when both words name the same stat
  // the second bonus overwrites the first. Example: STR 8 and VIT 5 set strength 8 and vitality 5
  // on the slot.
  if (double* field = contributionFor(worn, *offered.word2)) *field = *offered.bonus2;
  applyContributions(worn, 1);

  // Attack and maximum HP derive from the new totals, and HP is refilled to the new maximum.
  playerAttack = truncated(strength * attackPerStrength);
  recomputeMaxHp();
  playerHp = playerMaxHp;
}

void markOldItemSalvaged(const EquippedItem& worn) {
  // Example: replacing Fists or an empty Slot gives 0, so no material is handed out for it.
  oldItemSalvaged = *worn.name != worn.emptyName ? 1 : 0;
}
