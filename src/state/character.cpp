/*
 * Defines the character globals declared in character.h, with the values a session starts from.
 * Code anywhere reads and writes these shared objects directly. The character file's line table
 * reaches fields such as className, playerLevel, characterName and gameModeName by their address
 * when it writes or reads the file.
 */
#include "state/character.h"

// Identity.
std::string characterName;
// Starts as "null", which classIndex never matches, so currentCharacterFilePath yields nothing and
// saveCharacterFile writes no file until a real class word is set.
std::string className = "null";
std::string raceName = " ";
std::string gender = " ";
std::string bodyType = "Medium";
std::string classArmorWeight = "null";
std::string gameModeCode = "null";
std::string gameModeName = "null";
double survivalModeActive = 0;
std::string disciplineName = " ";
std::string passiveClassName = "null";

// Portrait.
std::string playerFaceGender = " ";
std::int32_t playerFacePart1 = 0;
std::int32_t playerFacePart2 = 0;
std::int32_t playerFacePart3 = 0;

// Level and experience.
double playerLevel = 1;
double playerExp = 0;
double expForNextLevel = 1;
double prevLevelExp = 0;
double levelExpSpan = 0;
double levelExpProgress = 0;

// Attributes.
double vitality = 0;
double strength = 0;
double dexterity = 0;
double intelligence = 0;
double wisdom = 0;
double effectiveDexterity = 0;
double creationAttributeBonus = 1;

// Health, mana and attack.
double playerHp = 1000;
double playerMaxHp = 1000;
double playerMp = 0;
double playerMaxMp = 0;
double healthPerVitality = 0;
double bonusMaxHp = 0;
double maxHpPenalty = 0;
double playerAttack = 80;
double attackPerStrength = 0;
double bonusAttack = 1;
double baseAttackTerm = 0;
double attackTotal = 0;

// Unspent points, passives and masteries.
double statPoints = 0;
double passiveSkillPoints = 0;
double pointsLevelMark = 0;
double masteryPoints = 0;
double passiveMaxHpPoints = 0;
double passiveAttackPoints = 0;
double passiveMaxMpPoints = 0;
double passiveArmorPoints = 0;
double passiveMaxHpRanks = 0;
double passiveAttackRanks = 0;
double passiveMaxMpRanks = 0;
double passiveArmorRanks = 0;
double passiveArmorBonus = 0;
double bladeMastery = 0;
double bluntMastery = 0;
double magicMastery = 0;
double heavyMastery = 0;
double rangeMastery = 0;
double retrainCount = 1;

// Factions.
std::string factionTag = "[NEU]";
double factionStanding = 0;
double factionMilestone1 = 0;
double factionMilestone2 = 0;
double factionMilestone3 = 0;
double factionMilestone4 = 0;
double factionMilestone5 = 0;
double factionMilestone6 = 0;
