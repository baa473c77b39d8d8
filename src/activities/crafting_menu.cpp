#include "activities/crafting_menu.h"

#include "runtime/jumps.h"
#include "state/battle_state.h"

// Only the entry steps the return to a location relies on, until the menu is built.
void showCraftingMenu() {
  inCraftingMenu = 1;
  craftingKitPage = 0;
  jumpToHub();
}
