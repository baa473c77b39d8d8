/*
 * Defines the equipped-item globals declared in equipment.h, with their starting values. Weapon,
 * armour, shield and charm each keep a name, a prefix, a main number, five attribute values and
 * two bonuses with a kind word each. The weapon also keeps faction tags and an imbue cost.
 */
#include "state/equipment.h"

// Weapon.
std::string weaponName;
std::string weaponType = " ";
std::string weaponPrefix;
std::string weaponColor = " ";
double weaponDamage = 0;
double weaponValue = 0;
double weaponStrength = 0;
double weaponVitality = 0;
double weaponDexterity = 0;
double weaponIntelligence = 0;
double weaponWisdom = 0;
double weaponBonus1 = 0;
double weaponBonus2 = 0;
std::string weaponBonus1Kind = " ";
std::string weaponBonus2Kind = " ";
// Both weapon tags start as "[NEU]", the same word the character's factionTag starts with.
std::string weaponFactionTag = "[NEU]";
std::string newWeaponFactionTag = "[NEU]";
double imbueCost = 0;

// Armour.
std::string armorName = " ";
std::string armorPrefix;
std::string armorWeight = " ";
std::string armorColor = " ";
double armorDefense = 0;
double armorStrength = 0;
double armorVitality = 0;
double armorDexterity = 0;
double armorIntelligence = 0;
double armorWisdom = 0;
double armorBonus1 = 0;
double armorBonus2 = 0;
std::string armorBonus1Kind = " ";
std::string armorBonus2Kind = " ";

// Shield.
std::string shieldName = " ";
std::string shieldPrefix;
std::string shieldWeightLabel = " ";
std::string shieldColor = " ";
double shieldBlock = 0;
double shieldStrength = 0;
double shieldVitality = 0;
double shieldDexterity = 0;
double shieldIntelligence = 0;
double shieldWisdom = 0;
double shieldBonus1 = 0;
double shieldBonus2 = 0;
std::string shieldBonus1Kind = " ";
std::string shieldBonus2Kind = " ";

// Charm; its rarity word is not saved.
std::string charmName = "null";
std::string charmPrefix;
std::string charmType = " ";
double charmDefense = 0;
double charmStrength = 0;
double charmVitality = 0;
double charmDexterity = 0;
double charmIntelligence = 0;
double charmWisdom = 0;
double charmBonus1 = 0;
double charmBonus2 = 0;
std::string charmBonus1Kind = " ";
std::string charmBonus2Kind = " ";

// Item rolls.
double itemStatMultiplier = 1;

// Not saved.
std::string charmRarity = " ";
