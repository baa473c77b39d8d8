// Stand-in until the crafting materials land: the count without the item screen.
#include "activities/crafting_materials.h"
#include "runtime/random.h"
#include "state/inventory.h"

void giveRawHide() {
  rollD6();
  rawHide += lastRoll == 3 ? 2 : 1;
}
