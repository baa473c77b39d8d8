/*
 * These are the saved story globals: act completion flags, boss and path flags, per-zone victory
 * counters, zone and difficulty values, quest states and victory tallies. Nearly all of them start
 * at 0, the value of a fresh story. highestZoneTier starts at 1, and so does the unsaved
 * currentAct. deriveCurrentAct reads the four act flags to set currentAct.
 */
#include "state/story.h"

// Act flags.
double act1Complete = 0;
double act2Complete = 0;
double act3Complete = 0;
// deriveCurrentAct counts an act as complete only when its flag is exactly 1; any other value, 2
// included, leaves the act open.
double act4Complete = 0;

// Act 1.
double blueSlimeDefeated = 0;
double terminalDefeated = 0;
double doctorDefeated = 0;
double reaperDefeated = 0;
double mysticGuardianFought = 0;
double fallenFought = 0;
double fallenDefeated = 0;
double townUnlocked = 0;
double guardianGateUnlocked = 0;
// The zone counters skip 5 and 6, so act 2 continues at 7.
double zone1Victories = 0;
double zone2Victories = 0;
double zone3Victories = 0;
double zone4Victories = 0;

// Act 2.
double adamDefeated = 0;
double seekerDefeated = 0;
double crusherDefeated = 0;
double machinistDefeated = 0;
double cynDefeated = 0;
double keeperDefeated = 0;
double zone7Victories = 0;
double zone8Victories = 0;
double zone9Victories = 0;
double zone10Victories = 0;
double zone11Victories = 0;
double zone12Victories = 0;

// Act 3.
double adam2Defeated = 0;
double penitentDefeated = 0;
double tribunalDefeated = 0;
double megalithDefeated = 0;
double revenantDefeated = 0;
double matronDefeated = 0;
double zone13Victories = 0;
double zone14Victories = 0;
double zone15Victories = 0;
double zone16Victories = 0;
double zone17Victories = 0;
double zone18Victories = 0;

// Act 4 and the end.
double darkPathCleared = 0;
double earthPathCleared = 0;
double waterPathCleared = 0;
double windPathCleared = 0;
double firePathCleared = 0;
double lightPathCleared = 0;
double finalBossDefeated = 0;
double fateChoicePending = 0;
double darkZoneEncounters = 0;
double zone19Victories = 0;
double zone20Victories = 0;
double zone21Victories = 0;
double zone22Victories = 0;
double zone23Victories = 0;
double zone24Victories = 0;

// Zones and difficulty.
double zoneLevel = 0;
double zoneTier = 0;
// This starts at 1, unlike the other zone and difficulty values, which start at 0.
double highestZoneTier = 1;
double difficultyTier = 0;
double infernoPlusOn = 0;
double infernoPlusPlusOn = 0;
double monsterPowerLevel = 0;
double bonusGoldPerKill = 0;
// These are std::string values, so a save table can hold them only as Text rows, which keep the
// whole line.
std::string zoneMenuRow1;
std::string zoneMenuRow2;
std::string zoneMenuRow3;
std::string zoneMenuRow4;
std::string zoneMenuRow5;
std::string zoneMenuRow6;

// Quests.
double lyssaQuestState = 0;
double strangerQuestState = 0;
double roseQuestState = 0;
// These three are 32-bit integers rather than doubles, so a save table holds them as Integer rows,
// which readSaveLines fills through toInt32.
std::int32_t lycanQuestState = 0;
std::int32_t wulfEssences = 0;
std::int32_t wulfRewardGranted = 0;
double baboshkaQuestTaken = 0;
double baboshkaFound = 0;
double garbunzoQuestTaken = 0;
double garbunzoFound = 0;
double cherubiiQuestTaken = 0;
double cherubiiFound = 0;

// Victory counters.
double victoryTally = 0;
double characterVictories = 0;
double fatigue = 0;

// Not saved: the act the story stands in, 1 to 5, derived from the act flags.
double currentAct = 1;
