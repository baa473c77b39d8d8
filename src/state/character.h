#pragma once

#include <cstdint>
#include <string>

// The character in play: who it is and its growth (character file).

// Identity.
extern std::string characterName;
extern std::string className;
extern std::string raceName;
extern std::string gender;
extern std::string bodyType;
extern std::string classArmorWeight;
extern std::string gameModeCode;
extern std::string gameModeName;
extern double survivalModeActive;  // 1 while the character plays Survival
extern std::string disciplineName;
extern std::string passiveClassName;

// Portrait.
extern std::string playerFaceGender;
extern std::int32_t playerFacePart1;
extern std::int32_t playerFacePart2;
extern std::int32_t playerFacePart3;

// Level and experience.
extern double playerLevel;
extern double playerExp;
extern double expForNextLevel;
extern double prevLevelExp;
extern double levelExpSpan;
extern double levelExpProgress;

// Attributes.
extern double vitality;
extern double strength;
extern double dexterity;
extern double intelligence;
extern double wisdom;
extern double
    effectiveDexterity;  // Dexterity after the armour-weight factor; rebuilt every hub pass
extern double creationAttributeBonus;  // added once to each attribute when a character is finished

// Health, mana and attack.
extern double playerHp;
extern double playerMaxHp;
extern double playerMp;
extern double playerMaxMp;
extern double healthPerVitality;
extern double bonusMaxHp;
extern double maxHpPenalty;
extern double playerAttack;
extern double attackPerStrength;
extern double bonusAttack;
extern double baseAttackTerm;  // changed only by loading a file
extern double attackTotal;

// Unspent points, passives and masteries.
extern double statPoints;
extern double passiveSkillPoints;
extern double pointsLevelMark;
extern double masteryPoints;
extern double passiveMaxHpPoints;
extern double passiveAttackPoints;
extern double passiveMaxMpPoints;
extern double passiveArmorPoints;
extern double passiveMaxHpRanks;
extern double passiveAttackRanks;
extern double passiveMaxMpRanks;
extern double passiveArmorRanks;
extern double passiveArmorBonus;
extern double bladeMastery;
extern double bluntMastery;
extern double magicMastery;
extern double heavyMastery;
extern double rangeMastery;
extern double retrainCount;

// Factions.
extern std::string factionTag;
extern double factionStanding;
extern double factionMilestone1;
extern double factionMilestone2;
extern double factionMilestone3;
extern double factionMilestone4;
extern double factionMilestone5;
extern double factionMilestone6;
