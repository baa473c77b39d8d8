#pragma once

#include <cstdint>
#include <string>

// Hub screen and exploration markers of the character in play (character file).

// Hub background and its chests and events.
extern double backgroundNumber;
extern double eventMarkerShown;
extern double singleDoorChestShown;
extern double threeDoorChestShown;
extern double randomEventUnlocked;
extern double artDrawn;
extern std::int32_t artVariantA;
extern std::int32_t artVariantB;
extern double eventLock;

// Zone walks.
extern std::int32_t zoneWalkFlag1;
extern std::int32_t zoneWalkFlag2;
extern std::int32_t zoneWalkFlag3;
extern std::int32_t zoneWalkFlag4;
extern std::int32_t zoneWalkFlag5;
extern std::int32_t zoneWalkFlag6;
extern double subAreaWalk;

// Screen switches and one-time markers.
extern double hubBarToggle;
extern double characterScreenFlagA;
extern double characterScreenFlagB;
extern double slotJustLoaded;
extern double soulShardHintPending;
extern double maxMpRepairDone;
extern double devStockValue;

// Not saved.
extern double potatoFollower;
extern std::string eventMessage;
extern std::string disciplineInput;
extern std::string unlockInput;
