#pragma once

#include <span>

// The places a finished loot, offer or notice screen can send the player back to. Each is
// a location flag (set while the player is there) and the screen that enters it.
enum class Location {
  Forge,      // inBlacksmith: the blacksmith's forge
  Stash,      // inStash: the shared stash
  Gift,       // stashGiftOpened: the shared stash, after a gift box
  Colosseum,  // inColosseum
  KitsOne,    // craftingKitPage 1
  KitsTwo,    // craftingKitPage 2
  Portals,    // inKeystonePortals
  Mining,     // inMining
  Crafting,   // inCraftingMenu: re-entered through its jump anchor
  Tavern,     // inTavern
  Camp,       // inCampground
  Library,    // inLibrary
  Temple,     // inTemple
  Market,     // inMarket
};

// The caller's fixed order of locations; the first whose flag is set wins.
using ReturnOrder = std::span<const Location>;

// Whether the location's flag is set (exactly 1, or exactly 1 or 2 for the kit pages).
bool locationFlagSet(Location location);

// The return to where the player was. At the first location of the order whose flag is
// set: reset the battle state (the flags are read before it clears them) and enter that
// location (a location already running is unwound to, never stacked again); when its screen
// returns, so does this. With no flag set: run beforeHubJump, if any, and jump to the hub
// without a reset (the hub pass resets).
void returnToLocation(ReturnOrder order, void (*beforeHubJump)() = nullptr);
// The same rule under the name the exploration screens use.
void returnToCurrentLocation(ReturnOrder order);
