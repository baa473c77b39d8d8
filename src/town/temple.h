#pragma once

#include "state/world_clock.h"

// The mirror's once-per-half-day use; the world clock frees it when hour 12 passes.
inline double& mirrorUsed = templeEmbersUsed;

// The temple: Monster Power, the mirror, the potato sacrifice, prayer, burning pamphlets,
// smelting Silver Keys and Brother Thomas. Leaves only by the hub jump.
void showTemple();
// The "Monster Power Lvl" bar, the current level's mark in orange.
void printMonsterPowerSelector();
