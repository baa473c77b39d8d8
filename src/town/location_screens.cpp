#include "town/location_screens.h"

#include "runtime/jumps.h"
#include "state/battle_state.h"
#include "state/town.h"

// Only the entry steps that the loot screens rely on live here until the town is built:
// each location raises its flag and is then left for the hub.

double premiumShopOffer = 0;
std::string blacksmithInput = " ";

void showBlacksmith() {
  inBlacksmith = 1;
  blacksmithWeaponBonus = 1;
  offerPriceFactor = 0;
  blacksmithShopOffer = 0;
  premiumShopOffer = 0;
  weaponArtShown = 0;
  weaponArtLocked = 0;
  weaponArtVariant = 0;
  armourArtShown = 0;
  if (blacksmithInput == "a" || blacksmithInput == "A") return;
  jumpToHub();
}

void showMining() {
  inMining = 1;
  inCampground = 0;
  jumpToHub();
}

void showSharedStash() {
  inStash = 1;
  armourArtShown = 0;
  jumpToHub();
}

void showTavern() {
  inTavern = 1;
  jumpToHub();
}

void showLibrary() {
  inLibrary = 1;
  jumpToHub();
}
