#pragma once

#include "town/return_rule.h"

// The table roll of the last crafting-material drop, 1 to 101.
extern double materialRoll;

inline constexpr Location kMaterialDropReturn[] = {
    Location::Stash,   Location::Forge,   Location::Mining,  Location::Gift,   Location::Colosseum,
    Location::KitsOne, Location::KitsTwo, Location::Portals, Location::Tavern, Location::Camp,
    Location::Library, Location::Temple,  Location::Market};

// The crafting-material chest: the drop animation, perhaps an augment, one table roll,
// both saves and the return to where the player was.
void rollCraftingMaterialDrop();
// Applies the table to materialRoll and shows the reward (on 101 an artifact piece).
void rollCraftingMaterial();
