/*
 * Sets imbueCost from one d1000; level 5 with a roll of 300 gives 1800.
 */
#include "items/item_price.h"

#include "runtime/random.h"
#include "state/character.h"
#include "state/equipment.h"

void rollItemPrice() {
  rollD1000();
  imbueCost = lastRoll + 1000 + 100 * playerLevel;
}
