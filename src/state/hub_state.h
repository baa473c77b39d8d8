#pragma once

#include <cstdint>
#include <string>

// Hub screen and exploration markers of the character in play (character file).

// Hub background and its chests and events.
extern double backgroundNumber;
extern double eventMarkerShown;
extern double singleDoorChestShown;
extern double threeDoorChestShown;
extern double randomEventUnlocked;  // 1 while the background offers an event (hub key "x")
extern double artDrawn;  // 1 while the remembered scenery (the two variants) is drawn again
extern std::int32_t artVariantA;
extern std::int32_t artVariantB;
extern double eventLock;  // 1 during an event; 9999 blocks events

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
extern double maxMpRepairDone;  // the hub rebuilds a maximum MP of 40 or less only while 0
extern double devStockValue;    // set by a developer command, read by nothing

// Not saved.
extern double potatoFollower;
extern std::string eventMessage;
extern std::string disciplineInput;
extern std::string unlockInput;
