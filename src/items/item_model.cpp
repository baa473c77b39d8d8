/*
 * Defines the offered-item globals of all four slots and the three stat rolls, with their starting
 * values. Names, rarities and kinds start as a single space, prefixes as empty, stat words as
 * "___" and every number as 0. An offer line printed before its slot's first roll therefore shows
 * blanks and zeros.
 */
#include "items/item_model.h"

std::string newWeaponRarity = " ";
std::string newWeaponPrefix = "";
std::string newWeaponName = " ";
std::string newWeaponType = " ";
double newWeaponBonus1 = 0;
std::string newWeaponMainStat = "___";
double newWeaponBonus2 = 0;
std::string newWeaponSecondStat = "___";

std::string newArmourRarity = " ";
std::string newArmourPrefix = "";
std::string newArmourName = " ";
std::string newArmourWeight = " ";
double newArmourDefense = 0;
double newArmourBonus1 = 0;
std::string newArmourStat2 = "___";
double newArmourBonus2 = 0;
std::string newArmourStat1 = "___";

std::string newShieldRarity = " ";
std::string newShieldPrefix = "";
std::string newShieldName = " ";
std::string newShieldWeight = " ";
double newShieldBlock = 0;
double newShieldBonus1 = 0;
std::string newShieldStat2 = "___";
double newShieldBonus2 = 0;
std::string newShieldStat1 = "___";

std::string newCharmRarity = " ";
std::string newCharmPrefix = "";
std::string newCharmName = " ";
std::string newCharmQuality = " ";
double newCharmDefense = 0;
double newCharmBonus1 = 0;
std::string newCharmStat2 = "___";
double newCharmBonus2 = 0;
std::string newCharmStat1 = "___";

double itemStatRollLow = 0;
double itemStatRollMid = 0;
double itemStatRollHigh = 0;
