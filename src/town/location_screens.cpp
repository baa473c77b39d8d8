#include "town/location_screens.h"

#include "runtime/jumps.h"
#include "state/battle_state.h"
#include "state/town.h"

// Only the entry steps that the loot screens rely on live here until the town is built:
// each location raises its flag and is then left for the hub.

double premiumShopOffer = 0;
std::string blacksmithInput = " ";

void showMining() {
  inMining = 1;
  inCampground = 0;
  jumpToHub();
}
