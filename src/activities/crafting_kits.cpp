#include "activities/crafting_kits.h"

#include "runtime/jumps.h"
#include "state/battle_state.h"

// Only the entry steps the return to a location relies on, until the kits are built.
void showCraftingKitsPageOne() {
  craftingKitPage = 1;
  inCraftingMenu = 0;
  armourArtShown = 0;
  jumpToHub();
}

void showCraftingKitsPageTwo() {
  craftingKitPage = 2;
  inCraftingMenu = 0;
  armourArtShown = 0;
  jumpToHub();
}
