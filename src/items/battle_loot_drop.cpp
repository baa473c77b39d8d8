#include "items/battle_loot_drop.h"

// The item screens come with the item generation; until then nothing drops.
void rollBattleLootDrop() {}
