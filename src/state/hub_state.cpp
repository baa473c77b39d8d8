/*
 * Defines the hub and exploration globals declared in hub_state.h, each starting at zero or a
 * single space. runDailyRefresh sets eventLock back to 0 each day, which also lifts a 9999 block.
 */
#include "state/hub_state.h"

// Hub background and its chests and events.
double backgroundNumber = 0;
double eventMarkerShown = 0;
double singleDoorChestShown = 0;
double threeDoorChestShown = 0;
double randomEventUnlocked = 0;
double artDrawn = 0;
// The art variants and zone-walk flags are 32-bit integers, unlike the doubles around them.
std::int32_t artVariantA = 0;
std::int32_t artVariantB = 0;
double eventLock = 0;

// Zone walks.
std::int32_t zoneWalkFlag1 = 0;
std::int32_t zoneWalkFlag2 = 0;
std::int32_t zoneWalkFlag3 = 0;
std::int32_t zoneWalkFlag4 = 0;
std::int32_t zoneWalkFlag5 = 0;
std::int32_t zoneWalkFlag6 = 0;
double subAreaWalk = 0;

// Screen switches and one-time markers.
double hubBarToggle = 0;
double characterScreenFlagA = 0;
double characterScreenFlagB = 0;
double slotJustLoaded = 0;
double soulShardHintPending = 0;
double maxMpRepairDone = 0;
double devStockValue = 0;

// Not saved.
double potatoFollower = 0;
std::string eventMessage = " ";
std::string disciplineInput = " ";
std::string unlockInput = " ";
