/*
 * Declares the globals for the four equipped item slots, which equipment.cpp defines with their
 * starting values, so every file that includes this header shares the same objects. Numbers are
 * doubles and descriptive words are strings. A slot's whole state is therefore a set of parallel
 * globals rather than one item type.
 */
#pragma once

#include <string>

// The four equipped item slots (character file).

// Weapon.
extern std::string weaponName;
extern std::string weaponType;
extern std::string weaponPrefix;
extern std::string weaponColor;
// The weapon's main number; armour, shield and charm keep theirs in armorDefense, shieldBlock and
// charmDefense.
extern double weaponDamage;
extern double weaponValue;
extern double weaponStrength;
extern double weaponVitality;
extern double weaponDexterity;
extern double weaponIntelligence;
extern double weaponWisdom;
extern double weaponBonus1;
extern double weaponBonus2;
// Each bonus number has a kind word beside it, and the pairs are matched only by the 1 or 2 in
// their names.
extern std::string weaponBonus1Kind;
extern std::string weaponBonus2Kind;
extern std::string weaponFactionTag;
extern std::string newWeaponFactionTag;
extern double imbueCost;

// Armour.
extern std::string armorName;
extern std::string armorPrefix;
// A word, not a number, like the shield's weight label and the character's classArmorWeight.
extern std::string armorWeight;
extern std::string armorColor;
extern double armorDefense;
extern double armorStrength;
extern double armorVitality;
extern double armorDexterity;
extern double armorIntelligence;
extern double armorWisdom;
extern double armorBonus1;
extern double armorBonus2;
extern std::string armorBonus1Kind;
extern std::string armorBonus2Kind;

// Shield.
extern std::string shieldName;
extern std::string shieldPrefix;
extern std::string shieldWeightLabel;
extern std::string shieldColor;
extern double shieldBlock;
extern double shieldStrength;
extern double shieldVitality;
extern double shieldDexterity;
extern double shieldIntelligence;
extern double shieldWisdom;
extern double shieldBonus1;
extern double shieldBonus2;
extern std::string shieldBonus1Kind;
extern std::string shieldBonus2Kind;

// Charm; its rarity word is not saved.
extern std::string charmName;
extern std::string charmPrefix;
extern std::string charmType;
extern double charmDefense;
extern double charmStrength;
extern double charmVitality;
extern double charmDexterity;
extern double charmIntelligence;
extern double charmWisdom;
extern double charmBonus1;
extern double charmBonus2;
extern std::string charmBonus1Kind;
extern std::string charmBonus2Kind;

// Item rolls.
extern double itemStatMultiplier;

// Not saved.
extern std::string charmRarity;
