/*
 * Defines the account-wide globals declared in state/account.h, each with its starting value. A
 * fresh account therefore begins with empty slot summaries, zeroed counters and trials, and
 * nothing unlocked. Every file that includes the header shares these exact objects. The backup and
 * deletion code uses currentSlot and lunaticModeUnlocked from here.
 */
#include "state/account.h"

// Slot summaries, one entry of five values per class and slot; the Battlemage's slot-2 entry has no
// lines in the main save.
double barbarianSlot1Level = 0;
std::string barbarianSlot1Name;
std::string barbarianSlot1ModeName = " ";
double barbarianSlot1Hours = 0;
double barbarianSlot1Minutes = 0;
double paladinSlot1Level = 0;
std::string paladinSlot1Name;
std::string paladinSlot1ModeName = " ";
double paladinSlot1Hours = 0;
double paladinSlot1Minutes = 0;
double assassinSlot1Level = 0;
std::string assassinSlot1Name;
std::string assassinSlot1ModeName = " ";
double assassinSlot1Hours = 0;
double assassinSlot1Minutes = 0;
double wizardSlot1Level = 0;
std::string wizardSlot1Name;
std::string wizardSlot1ModeName = " ";
double wizardSlot1Hours = 0;
double wizardSlot1Minutes = 0;
double druidSlot1Level = 0;
std::string druidSlot1Name;
std::string druidSlot1ModeName = " ";
double druidSlot1Hours = 0;
double druidSlot1Minutes = 0;
double rangerSlot1Level = 0;
std::string rangerSlot1Name;
std::string rangerSlot1ModeName = " ";
double rangerSlot1Hours = 0;
double rangerSlot1Minutes = 0;
// The Battlemage keeps summary entries like the six other classes, but the backup code leaves the
// Battlemage's character file out of its copies and out of archived deletion.
double battlemageSlot1Level = 0;
std::string battlemageSlot1Name;
std::string battlemageSlot1ModeName;
double battlemageSlot1Hours = 0;
double battlemageSlot1Minutes = 0;
double barbarianSlot2Level = 0;
std::string barbarianSlot2Name;
std::string barbarianSlot2ModeName = " ";
double barbarianSlot2Hours = 0;
double barbarianSlot2Minutes = 0;
double paladinSlot2Level = 0;
std::string paladinSlot2Name;
std::string paladinSlot2ModeName = " ";
double paladinSlot2Hours = 0;
double paladinSlot2Minutes = 0;
double assassinSlot2Level = 0;
std::string assassinSlot2Name;
std::string assassinSlot2ModeName = " ";
double assassinSlot2Hours = 0;
double assassinSlot2Minutes = 0;
double wizardSlot2Level = 0;
std::string wizardSlot2Name;
std::string wizardSlot2ModeName = " ";
double wizardSlot2Hours = 0;
double wizardSlot2Minutes = 0;
double druidSlot2Level = 0;
std::string druidSlot2Name;
std::string druidSlot2ModeName = " ";
double druidSlot2Hours = 0;
double druidSlot2Minutes = 0;
double rangerSlot2Level = 0;
std::string rangerSlot2Name;
std::string rangerSlot2ModeName = " ";
double rangerSlot2Hours = 0;
double rangerSlot2Minutes = 0;
double battlemageSlot2Level = 0;
std::string battlemageSlot2Name;
std::string battlemageSlot2ModeName = " ";
double battlemageSlot2Hours = 0;
double battlemageSlot2Minutes = 0;

// The character of the last write, kept for the record.
std::string lastClassName;
std::string lastGender = " ";

// Slot in use and saved-characters marker.
double currentSlot = 1;
double anyCharacterSaved = 0;

// Lifetime counters shown on the title screen.
double lifetimeExp = 0;
double lifetimeEnemiesSlain = 0;
double lifetimeItemsFound = 0;

// Trials and their progress counters.
double trialGreatUncleMidasDone = 0;
double trialNooksAndGranniesDone = 0;
double trialSteelToedPotatoDone = 0;
double trialIndisputableChampionDone = 0;
double trialMarkOfInfiniteDedicationDone = 0;
double trialEmptyNestSyndromeDone = 0;
double arenaOpponentsDefeated = 0;
double eventsExplored = 0;
double goldLootedTotal = 0;
double matronDefeatedClassic = 0;

// Shared stash.
double stashSilverKeys = 0;
double stashGiftBoxes = 0;

// Unlocks (2 = unlocked for the origins and modes, 1 for the augments).
double augmentOldPotatoUnlocked = 0;
double augmentFieryCrossUnlocked = 0;
double augmentDivineRelicUnlocked = 0;
double augmentDarkEffigyUnlocked = 0;
double augmentCrustedIdolUnlocked = 0;
double augmentGustyTrophyUnlocked = 0;
double augmentFrozenOrbUnlocked = 0;
double originPeneauUnlocked = 0;
double originTeipaasUnlocked = 0;
double originKaduUnlocked = 0;
double originGarazaUnlocked = 0;
// unlockLunaticMode sets this to 2 and saves the main file. When it already holds 2 it returns
// without saving, so repeated unlocks write the file only once.
double lunaticModeUnlocked = 0;
double survivalModeUnlocked = 0;
double survivalHighestStage = 0;

// One-time markers.
double startupNoticeShown = 0;
double firstRunMarker = 0;

// Spare values, read back and used nowhere else.
double spareSetting = 50;
double spareUnlockFlag = 0;
std::string spareText1 = " ";
std::string spareText2 = " ";
std::string spareText3 = " ";
std::string spareText4 = " ";
std::string spareText5 = " ";
std::string spareText6 = " ";
std::string spareText7 = " ";
std::string spareText8 = " ";
std::string spareText9 = " ";
std::string spareText10 = " ";
std::string spareText11 = " ";
std::string spareText12 = " ";
