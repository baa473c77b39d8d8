#pragma once

#include <string>

// The offered item of each slot: just rolled, shown on its offer screen, never saved, and
// overwritten by the slot's next roll. (The offered weapon's ATK, newWeaponDamage, and its
// faction tag, newWeaponFactionTag, live with the game state.)

// Offered weapon.
extern std::string newWeaponRarity;
extern std::string newWeaponPrefix;
extern std::string newWeaponName;
extern std::string newWeaponType;
extern double newWeaponBonus1;
extern std::string newWeaponMainStat;  // the word of bonus 1
extern double newWeaponBonus2;
extern std::string newWeaponSecondStat;  // the word of bonus 2

// Offered armour; its first bonus's word is newArmourStat2, the second's newArmourStat1.
extern std::string newArmourRarity;
extern std::string newArmourPrefix;
extern std::string newArmourName;
extern std::string newArmourWeight;
extern double newArmourDefense;
extern double newArmourBonus1;
extern std::string newArmourStat2;
extern double newArmourBonus2;
extern std::string newArmourStat1;

// Offered shield; BLOCK is a chance in percent.
extern std::string newShieldRarity;
extern std::string newShieldPrefix;
extern std::string newShieldName;
extern std::string newShieldWeight;
extern double newShieldBlock;
extern double newShieldBonus1;
extern std::string newShieldStat2;
extern double newShieldBonus2;
extern std::string newShieldStat1;

// Offered charm.
extern std::string newCharmRarity;
extern std::string newCharmPrefix;
extern std::string newCharmName;
extern std::string newCharmQuality;
extern double newCharmDefense;
extern double newCharmBonus1;
extern std::string newCharmStat2;
extern double newCharmBonus2;
extern std::string newCharmStat1;

// The three stat rolls of the item being rolled, read by the bonus-value tables.
extern double itemStatRollLow;
extern double itemStatRollMid;
extern double itemStatRollHigh;
