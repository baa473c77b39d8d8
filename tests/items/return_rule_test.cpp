#include "town/return_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "activities/keystone_music.h"
#include "items/armour_offer.h"
#include "items/charm_offer.h"
#include "items/item_test_support.h"
#include "items/shield_offer.h"
#include "items/weapon_offer.h"
#include "loot/artifact_pieces.h"
#include "loot/material_drops.h"
#include "state/battle_state.h"

namespace {

struct FlagOf {
  Location location;
  double* flag;
  double value;
};
const FlagOf kFlags[] = {
    {Location::Forge, &inBlacksmith, 1},        {Location::Stash, &inStash, 1},
    {Location::Gift, &stashGiftOpened, 1},      {Location::Colosseum, &inColosseum, 1},
    {Location::KitsOne, &craftingKitPage, 1},   {Location::KitsTwo, &craftingKitPage, 2},
    {Location::Portals, &inKeystonePortals, 1}, {Location::Mining, &inMining, 1},
    {Location::Crafting, &inCraftingMenu, 1},   {Location::Tavern, &inTavern, 1},
    {Location::Camp, &inCampground, 1},         {Location::Library, &inLibrary, 1},
    {Location::Temple, &inTemple, 1},           {Location::Market, &inMarket, 1},
};

// The location screen the player stands in afterwards, by the flags it raised.
std::string standingIn() {
  std::string where;
  for (const FlagOf& f : kFlags) {
    // The stash is left through the tavern, which raises its own flag on the way out.
    // Likewise the portals through the colosseum.
    const bool leftThrough = (f.location == Location::Tavern && inStash == 1) ||
                             (f.location == Location::Colosseum && inKeystonePortals == 1);
    if (*f.flag == f.value && f.location != Location::Gift && !leftThrough)
      where += std::to_string(static_cast<int>(f.location)) + " ";
  }
  return where;
}

class ReturnRule : public ItemTest {
 protected:
  // Sets the flags of the listed locations, runs the rule and says where it ended:
  // the location entered, "crafting", or "hub".
  std::string returnFrom(std::span<const Location> order, std::vector<Location> set) {
    clearLocationFlags();
    for (Location location : set) {
      for (const FlagOf& f : kFlags) {
        if (f.location == location) *f.flag = f.value;
      }
    }
    premiumDrop = 0;
    craftedItem = 1;  // survives only when the rule does not reset
    dropKeys();
    currentKeystonePath = "Audio/212_Keystone.ogg";
    // A location that reads a word is left by its back key; the stash's leads to the tavern
    // and the portals' into the colosseum, each left by a second one.
    keys("a\na\n");
    const std::string jump = runUntilJump([&] { returnToLocation(order); });
    dropKeys();
    // A kit page is left by its back key for the crafting menu; it still stands in its flag.
    if (jump == "crafting" && craftingKitPage == 0)
      return craftedItem == 0 ? "crafting" : "crafting without reset";
    if (craftedItem == 1) return "hub";
    return "entered " + standingIn();
  }
  static std::string entered(Location location) {
    // Mining's back key leads to the campground, which the second back key leaves.
    if (location == Location::Mining) location = Location::Camp;
    return "entered " + std::to_string(static_cast<int>(location)) + " ";
  }
};

TEST_F(ReturnRule, FlagsCountOnlyAtTheirExactValue) {
  clearLocationFlags();
  inMarket = 2;
  EXPECT_FALSE(locationFlagSet(Location::Market));
  inMarket = 1;
  EXPECT_TRUE(locationFlagSet(Location::Market));
  craftingKitPage = 2;
  EXPECT_FALSE(locationFlagSet(Location::KitsOne));
  EXPECT_TRUE(locationFlagSet(Location::KitsTwo));
  craftingKitPage = 3;
  EXPECT_FALSE(locationFlagSet(Location::KitsTwo));
}

TEST_F(ReturnRule, EachOrderSendsASingleFlagToItsLocationOrTheHub) {
  const struct {
    const char* name;
    std::span<const Location> order;
  } orders[] = {
      {"weapon", kWeaponOfferReturn},     {"armour", kArmourOfferReturn},
      {"shield", kShieldOfferReturn},     {"charm", kCharmOfferReturn},
      {"artifact", kArtifactPieceReturn}, {"viewer", kArtifactViewerReturn},
      {"material", kMaterialDropReturn},
  };
  // Which orders hold which locations.
  const std::map<std::string, std::vector<Location>> missing = {
      {"weapon", {Location::Stash, Location::Crafting}},
      {"armour", {Location::Stash}},
      {"shield", {Location::Stash, Location::Market}},
      {"charm", {Location::Stash}},
      {"artifact", {Location::Stash}},
      {"viewer", {Location::Stash}},
      {"material", {Location::Crafting}},
  };
  for (const auto& o : orders) {
    for (const FlagOf& f : kFlags) {
      const auto& absent = missing.at(o.name);
      const bool held = std::find(absent.begin(), absent.end(), f.location) == absent.end();
      std::string expected = !held                              ? "hub"
                             : f.location == Location::Crafting ? "crafting"
                             : f.location == Location::Gift     ? entered(Location::Stash)
                                                                : entered(f.location);
      EXPECT_EQ(returnFrom(o.order, {f.location}), expected)
          << o.name << " location " << static_cast<int>(f.location);
    }
    EXPECT_EQ(returnFrom(o.order, {}), "hub") << o.name;
  }
}

TEST_F(ReturnRule, TheFirstFlagOfTheOrderWins) {
  // The forge before the market for a weapon; the stash's gift before the tavern.
  EXPECT_EQ(returnFrom(kWeaponOfferReturn, {Location::Forge, Location::Market}),
            entered(Location::Forge));
  EXPECT_EQ(returnFrom(kArmourOfferReturn, {Location::Tavern, Location::Stash}),
            entered(Location::Tavern));
  EXPECT_EQ(returnFrom(kArmourOfferReturn, {Location::Tavern, Location::Stash, Location::Gift}),
            entered(Location::Stash));
  EXPECT_EQ(returnFrom(kMaterialDropReturn, {Location::Tavern, Location::Stash}),
            entered(Location::Stash));
  // Kit page two from the campground returns to page two.
  for (auto order : {std::span<const Location>(kArmourOfferReturn),
                     std::span<const Location>(kMaterialDropReturn),
                     std::span<const Location>(kArtifactPieceReturn)})
    EXPECT_EQ(returnFrom(order, {Location::KitsTwo, Location::Camp}), entered(Location::KitsTwo));
  // The weapon looks at mining before the stash's gift; armour the other way round.
  EXPECT_EQ(returnFrom(kWeaponOfferReturn, {Location::Gift, Location::Mining}),
            entered(Location::Mining));
  EXPECT_EQ(returnFrom(kArmourOfferReturn, {Location::Gift, Location::Mining}),
            entered(Location::Stash));
  // The viewer looks at the portals first.
  EXPECT_EQ(returnFrom(kArtifactViewerReturn, {Location::Forge, Location::Portals}),
            entered(Location::Portals));
}

TEST_F(ReturnRule, TheHubFallBackRunsItsStepsFirstAndResetsNothing) {
  clearLocationFlags();
  int calls = 0;
  static int* counter = nullptr;
  counter = &calls;
  craftedItem = 1;
  EXPECT_EQ(runUntilJump([] { returnToLocation(kWeaponOfferReturn, [] { ++*counter; }); }), "hub");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(craftedItem, 1);
  inTemple = 1;
  keys("a\n");  // the temple's back key
  EXPECT_EQ(runUntilJump([] { returnToLocation(kWeaponOfferReturn, [] { ++*counter; }); }), "hub");
  EXPECT_EQ(calls, 1) << "a location was found";
  EXPECT_EQ(inTemple, 1) << "entered again by its own screen";
  EXPECT_EQ(craftedItem, 0);
}

}  // namespace
