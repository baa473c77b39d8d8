#pragma once

#include <cstdint>
#include <string>

// Story progress, zones and quests of the character in play (character file).

// Act flags.
extern double act1Complete;
extern double act2Complete;
extern double act3Complete;
extern double act4Complete;

// Act 1.
extern double blueSlimeDefeated;
extern double terminalDefeated;
extern double doctorDefeated;
extern double reaperDefeated;
extern double mysticGuardianFought;
extern double fallenFought;
extern double fallenDefeated;
extern double townUnlocked;
extern double guardianGateUnlocked;
extern double zone1Victories;
extern double zone2Victories;
extern double zone3Victories;
extern double zone4Victories;

// Act 2.
extern double adamDefeated;
extern double seekerDefeated;
extern double crusherDefeated;
extern double machinistDefeated;
extern double cynDefeated;
extern double keeperDefeated;
extern double zone7Victories;
extern double zone8Victories;
extern double zone9Victories;
extern double zone10Victories;
extern double zone11Victories;
extern double zone12Victories;

// Act 3.
extern double adam2Defeated;
extern double penitentDefeated;
extern double tribunalDefeated;
extern double megalithDefeated;
extern double revenantDefeated;
extern double matronDefeated;
extern double zone13Victories;
extern double zone14Victories;
extern double zone15Victories;
extern double zone16Victories;
extern double zone17Victories;
extern double zone18Victories;

// Act 4 and the end.
extern double darkPathCleared;
extern double earthPathCleared;
extern double waterPathCleared;
extern double windPathCleared;
extern double firePathCleared;
extern double lightPathCleared;
extern double finalBossDefeated;
extern double fateChoicePending;  // 1 while the hub must open the end-of-game choice
extern double darkZoneEncounters;
extern double zone19Victories;
extern double zone20Victories;
extern double zone21Victories;
extern double zone22Victories;
extern double zone23Victories;
extern double zone24Victories;

// Zones and difficulty.
extern double zoneLevel;
extern double zoneTier;
extern double highestZoneTier;
extern double difficultyTier;
extern double infernoPlusOn;
extern double infernoPlusPlusOn;
extern double monsterPowerLevel;
extern double bonusGoldPerKill;  // added to zone and boss rewards; 0 in play
extern std::string zoneMenuRow1;
extern std::string zoneMenuRow2;
extern std::string zoneMenuRow3;
extern std::string zoneMenuRow4;
extern std::string zoneMenuRow5;
extern std::string zoneMenuRow6;

// Quests.
extern double lyssaQuestState;
extern double strangerQuestState;
extern double roseQuestState;
extern std::int32_t lycanQuestState;
extern std::int32_t wulfEssences;
extern std::int32_t wulfRewardGranted;
extern double baboshkaQuestTaken;
extern double baboshkaFound;
extern double garbunzoQuestTaken;
extern double garbunzoFound;
extern double cherubiiQuestTaken;
extern double cherubiiFound;

// Victory counters.
extern double victoryTally;
extern double characterVictories;
extern double fatigue;

// Not saved: the act the story stands in, 1 to 5, derived from the act flags.
extern double currentAct;
