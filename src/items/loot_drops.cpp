#include "items/loot_drops.h"

#include "items/armour_offer.h"
#include "items/charm_offer.h"
#include "items/shield_offer.h"
#include "items/weapon_drop.h"
#include "loot/material_drops.h"
#include "runtime/random.h"
#include "state/town.h"

namespace {
void rollSlotDrop(int kind) {
  switch (kind) {
    case 1:
      rollWeaponDrop();
      break;
    case 2:
      rollArmorDrop();
      break;
    case 3:
      rollCharmDrop();
      break;
    case 4:
      rollShieldDrop();
      break;
    default:
      rollCraftingMaterialDrop();
      break;
  }
}

int rollKind(int sides) {
  rollSides = sides;
  rollConfiguredDie();
  return static_cast<int>(lastRoll);
}
}  // namespace

void rollLootDrop() {
  rollSlotDrop(rollKind(5));
}

void rollBattleLootDrop() {
  rollSlotDrop(rollKind(4));
}

// Any reward closes an open delivery, the milestone's and the keystone chest's as much as the
// hand-in's: none is on offer again until the daily refresh.
void rollRewardDrop() {
  blacksmithQuestActive = 0;
  blacksmithQuestCounter = 1;
  rollSlotDrop(rollKind(4));
}
