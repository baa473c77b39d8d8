#pragma once

#include <string>

// Account-wide values kept in the main save: slot summaries, counters, trials, unlocks.

// Slot summaries, one entry of five values per class and slot; the Battlemage's slot-2 entry has no
// lines in the main save.
extern double barbarianSlot1Level;
extern std::string barbarianSlot1Name;
extern std::string barbarianSlot1ModeName;
extern double barbarianSlot1Hours;
extern double barbarianSlot1Minutes;
extern double paladinSlot1Level;
extern std::string paladinSlot1Name;
extern std::string paladinSlot1ModeName;
extern double paladinSlot1Hours;
extern double paladinSlot1Minutes;
extern double assassinSlot1Level;
extern std::string assassinSlot1Name;
extern std::string assassinSlot1ModeName;
extern double assassinSlot1Hours;
extern double assassinSlot1Minutes;
extern double wizardSlot1Level;
extern std::string wizardSlot1Name;
extern std::string wizardSlot1ModeName;
extern double wizardSlot1Hours;
extern double wizardSlot1Minutes;
extern double druidSlot1Level;
extern std::string druidSlot1Name;
extern std::string druidSlot1ModeName;
extern double druidSlot1Hours;
extern double druidSlot1Minutes;
extern double rangerSlot1Level;
extern std::string rangerSlot1Name;
extern std::string rangerSlot1ModeName;
extern double rangerSlot1Hours;
extern double rangerSlot1Minutes;
extern double battlemageSlot1Level;
extern std::string battlemageSlot1Name;
extern std::string battlemageSlot1ModeName;
extern double battlemageSlot1Hours;
extern double battlemageSlot1Minutes;
extern double barbarianSlot2Level;
extern std::string barbarianSlot2Name;
extern std::string barbarianSlot2ModeName;
extern double barbarianSlot2Hours;
extern double barbarianSlot2Minutes;
extern double paladinSlot2Level;
extern std::string paladinSlot2Name;
extern std::string paladinSlot2ModeName;
extern double paladinSlot2Hours;
extern double paladinSlot2Minutes;
extern double assassinSlot2Level;
extern std::string assassinSlot2Name;
extern std::string assassinSlot2ModeName;
extern double assassinSlot2Hours;
extern double assassinSlot2Minutes;
extern double wizardSlot2Level;
extern std::string wizardSlot2Name;
extern std::string wizardSlot2ModeName;
extern double wizardSlot2Hours;
extern double wizardSlot2Minutes;
extern double druidSlot2Level;
extern std::string druidSlot2Name;
extern std::string druidSlot2ModeName;
extern double druidSlot2Hours;
extern double druidSlot2Minutes;
extern double rangerSlot2Level;
extern std::string rangerSlot2Name;
extern std::string rangerSlot2ModeName;
extern double rangerSlot2Hours;
extern double rangerSlot2Minutes;
extern double battlemageSlot2Level;
extern std::string battlemageSlot2Name;
extern std::string battlemageSlot2ModeName;
extern double battlemageSlot2Hours;
extern double battlemageSlot2Minutes;

// The character of the last write, kept for the record.
extern std::string lastClassName;
extern std::string lastGender;

// Slot in use and saved-characters marker.
extern double currentSlot;
extern double
    anyCharacterSaved;  // the slot pages offer loading only while 1 (also in the character file)

// Lifetime counters shown on the title screen.
extern double lifetimeExp;
extern double lifetimeEnemiesSlain;
extern double lifetimeItemsFound;

// Trials and their progress counters.
extern double trialGreatUncleMidasDone;
extern double trialNooksAndGranniesDone;
extern double trialSteelToedPotatoDone;
extern double trialIndisputableChampionDone;
extern double trialMarkOfInfiniteDedicationDone;
extern double trialEmptyNestSyndromeDone;
extern double arenaOpponentsDefeated;
extern double eventsExplored;
extern double goldLootedTotal;
extern double matronDefeatedClassic;

// Shared stash.
extern double stashSilverKeys;
extern double stashGiftBoxes;

// Unlocks (2 = unlocked for the origins and modes, 1 for the augments).
extern double augmentOldPotatoUnlocked;
extern double augmentFieryCrossUnlocked;
extern double augmentDivineRelicUnlocked;
extern double augmentDarkEffigyUnlocked;
extern double augmentCrustedIdolUnlocked;
extern double augmentGustyTrophyUnlocked;
extern double augmentFrozenOrbUnlocked;
extern double originPeneauUnlocked;
extern double originTeipaasUnlocked;
extern double originKaduUnlocked;
extern double originGarazaUnlocked;
extern double lunaticModeUnlocked;
extern double survivalModeUnlocked;
extern double survivalHighestStage;

// One-time markers.
extern double startupNoticeShown;  // 4 once the one-time notice was shown
extern double firstRunMarker;      // 3 once the first-run defaults were applied

// Spare values, read back and used nowhere else.
extern double spareSetting;
extern double spareUnlockFlag;
extern std::string spareText1;
extern std::string spareText2;
extern std::string spareText3;
extern std::string spareText4;
extern std::string spareText5;
extern std::string spareText6;
extern std::string spareText7;
extern std::string spareText8;
extern std::string spareText9;
extern std::string spareText10;
extern std::string spareText11;
extern std::string spareText12;
