#pragma once

// Six things on the ground that may hold loot; each ends with the jump to the hub, a loot
// screen that returns the player to where they were, or a fight.
void runItemDropEvent();
void runWoodenCrateEvent();
void runLockedChestEvent();
void runExplosiveMineEvent();
void runCraftingMaterialEvent();
void runPilesOfGoldEvent();
