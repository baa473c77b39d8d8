// Stand-ins for services whose own code lands with their subsystems.
#include "activities/crafting_materials.h"
#include "items/loot_drop.h"
#include "state/hub_state.h"
#include "story/stranger_gift.h"

void rollLootDrop() {}
void showStrangerGift() { slotJustLoaded = 1; }
void giveRandomMaterial() {}
