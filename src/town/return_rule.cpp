/*
 * Maps each Location to its flag, the value that counts as set and the screen that enters it, and
 * sends a finished screen back to the first flagged location of the caller's order. The table is
 * indexed by the enum's value, which a compile-time check holds to declaration order.
 */
#include "town/return_rule.h"

#include <iterator>

#include "activities/colosseum.h"
#include "activities/crafting_kits.h"
#include "activities/keystone_portals.h"
#include "progression/campground.h"
#include "runtime/jumps.h"
#include "state/battle_state.h"
#include "state/resets.h"
#include "town/library.h"
#include "town/location_screens.h"
#include "town/market.h"
#include "town/temple.h"

namespace {
struct LocationEntry {
  Location location;
  const double* flag;
  double value;
  void (*enter)();
};

// KitsOne and KitsTwo share craftingKitPage and differ only in the value they test.
constexpr LocationEntry kLocations[] = {
    {Location::Forge, &inBlacksmith, 1, &showBlacksmith},
    {Location::Stash, &inStash, 1, &showSharedStash},
    {Location::Gift, &stashGiftOpened, 1, &showSharedStash},
    {Location::Colosseum, &inColosseum, 1, &showColosseum},
    {Location::KitsOne, &craftingKitPage, 1, &showCraftingKitsPageOne},
    {Location::KitsTwo, &craftingKitPage, 2, &showCraftingKitsPageTwo},
    {Location::Portals, &inKeystonePortals, 1, &showKeystonePortals},
    {Location::Mining, &inMining, 1, &showMining},
    {Location::Crafting, &inCraftingMenu, 1, &jumpToCraftingMenu},
    {Location::Tavern, &inTavern, 1, &showTavern},
    {Location::Camp, &inCampground, 1, &showCampground},
    {Location::Library, &inLibrary, 1, &showLibrary},
    {Location::Temple, &inTemple, 1, &showTemple},
    {Location::Market, &inMarket, 1, &showMarket},
};
static_assert(std::size(kLocations) == 14);

constexpr bool inEnumOrder() {
  for (std::size_t i = 0; i < std::size(kLocations); ++i) {
    if (static_cast<std::size_t>(kLocations[i].location) != i) return false;
  }
  return true;
}
// A new Location needs its row at the same position, or this fails to compile.
static_assert(inEnumOrder());

const LocationEntry& entryFor(Location location) {
  return kLocations[static_cast<std::size_t>(location)];
}
}  // namespace

bool locationFlagSet(Location location) {
  const LocationEntry& entry = entryFor(location);
  return *entry.flag == entry.value;
}

void returnToLocation(ReturnOrder order, void (*beforeHubJump)()) {
  // With order {Market, Camp}, inMarket 0 and inCampground 1, the battle state is reset and the
  // campground entered; later entries are not checked.
  for (Location location : order) {
    if (!locationFlagSet(location)) continue;
    resetBattleState();
    entryFor(location).enter();
    return;
  }
  if (beforeHubJump != nullptr) beforeHubJump();
  jumpToHub();
}

void returnToCurrentLocation(ReturnOrder order) {
  returnToLocation(order);
}
