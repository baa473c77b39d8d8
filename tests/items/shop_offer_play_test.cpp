/*
 * Plays the forge's shop weapon offer through scripted keys. The tests cover price rolling, buying
 * with exact gold, refusing an unaffordable premium item, the premium salvage, No Thanks, and
 * handing a drop roll to the sale screen. viewSlot puts the player at the forge with all three
 * stock slots filled and a chosen seed. priceFor rolls once to learn a seed's price. A test then
 * replays the same seed, so the offer it plays carries that price.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/item_model.h"
#include "items/item_test_support.h"
#include "items/shop_weapon_offer.h"
#include "items/weapon_drop.h"
#include "runtime/audio.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/story.h"
#include "state/town.h"
#include "town/location_screens.h"

namespace {

// Answers for the pauses, then the forge the offer ends at is left for the hub.
const std::string kManyKeys = std::string(30, 'k') + "\na\n";

// Each test configures the slot and seed with viewSlot before running an offer.
class ShopOfferPlay : public ItemTest {
 protected:
  // At the forge, viewing shop slot one.
  void viewSlot(const std::string& input, bool premium, int seed) {
    inBlacksmith = 1;
    blacksmithWeaponBonus = 1;
    blacksmithShopOffer = 1;
    premiumShopOffer = premium ? 1 : 0;
    // The input names the shop slot being viewed, and its value decides which stock slot the sale
    // empties.
    blacksmithInput = input;
    blacksmithStock1 = blacksmithStock2 = blacksmithStock3 = 1;
    inCraftingMenu = 1;  // keeps the salvage to one material
    // Seeding last makes the offer rolled after this call depend only on the seed.
    seedAllEngines(seed);
  }
  // The price this seed rolls.
  double priceFor(int seed, bool premium) {
    viewSlot("1", premium, seed);
    // Zeroing the factor forces a fresh roll. A nonzero factor is kept, as the price test below
    // shows.
    offerPriceFactor = 0;
    rollShopWeapon();
    return shopOfferPrice();
  }
};

TEST_F(ShopOfferPlay, PriceIsRolledOncePerVisitAndFiveTimesForPremium) {
  priceSpread = 50;
  priceDrift = 2;
  highestZoneTier = 3;
  viewSlot("1", false, 31);
  offerPriceFactor = 0;
  rollShopWeapon();
  // These settings put the factor at least 470 above zero, with the roll spreading it up to 1999
  // more.
  EXPECT_GE(offerPriceFactor, 50 + 100 + 20 + 300);
  EXPECT_LE(offerPriceFactor, 1999 + 50 + 100 + 20 + 300);
  const double price = offerPriceFactor;
  // The second roll keeps the factor because it is already nonzero.
  rollShopWeapon();
  EXPECT_EQ(offerPriceFactor, price) << "kept until the forge is entered again";
  premiumShopOffer = 1;
  EXPECT_EQ(shopOfferPrice(), 5 * price);
}

TEST_F(ShopOfferPlay, ShopWeaponsAreNeverRaisedOrLegendary) {
  fightId = 1003;
  // Two hundred seeds with a fixed fight and type look for any orange or Legendary roll.
  for (int seed = 1; seed <= 200; ++seed) {
    viewSlot("1", false, seed);
    newWeaponType = "Bow";
    rollShopWeapon();
    EXPECT_NE(newWeaponRarity, "orange");
    EXPECT_NE(newWeaponPrefix, "Legendary");
    EXPECT_GE(newWeaponDamage, 1);
  }
}

TEST_F(ShopOfferPlay, BuyingWithExactlyThePriceEquipsAndEmptiesTheSlot) {
  newWeaponType = "Mace";
  newWeaponName = "Club";
  const double price = priceFor(32, false);
  // Gold equal to the price checks the boundary: the purchase must still go through and leave
  // exactly 0.
  gold = price;
  // The slot-one premium input still empties blacksmithStock1 while the other slots stay stocked.
  viewSlot("11", false, 32);  // the premium key of slot one names the same slot
  premiumShopOffer = 0;
  offerPriceFactor = 0;
  keys("1 please\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerShopWeapon), "hub");
  EXPECT_EQ(gold, 0);
  EXPECT_EQ(blacksmithStock1, 0);
  EXPECT_EQ(blacksmithStock2, 1);
  EXPECT_EQ(weaponName, newWeaponName);
  EXPECT_EQ(effectCount("GIItemBuy"), 1);
  EXPECT_EQ(effectCount("GIItemGet"), 0) << "fists salvage for nothing";

  // The first key wait is the offer itself, since no drop animation runs at the forge.
  const ShownScreen& offer = device->waits.front();
  const std::string line = offer.row(20);
  EXPECT_EQ(line, "    [1] Purchase (" + std::to_string(static_cast<int>(price)) +
                      "g) [Current Gold: " + std::to_string(static_cast<int>(price)) + "]");
  // An affordable price shows in colour 11. The unaffordable premium test below expects colour 12
  // instead.
  EXPECT_EQ(offer.color[20][5], colorOf(11));
  EXPECT_EQ(offer.color[20][line.find("[Current")], colorOf(11));
  EXPECT_EQ(offer.row(21), "    [A] No Thanks");
  EXPECT_EQ(offer.color[21][5], colorOf(12));
  bool purchased = false;
  for (const ShownScreen& screen : device->waits) {
    if (screen.row(22) == "  Item purchased.") {
      purchased = true;
      EXPECT_EQ(screen.color[22][2], colorOf(10));
    }
  }
  EXPECT_TRUE(purchased);
}

TEST_F(ShopOfferPlay, APremiumWeaponThePlayerCannotPayForStillUsesUpTheSlot) {
  newWeaponType = "Axe";
  const double price = priceFor(33, true);
  // priceFor returned the premium price, five times the plain one, so this is one gold above the
  // plain price.
  gold = price / 5 + 1;  // enough for the plain price only
  viewSlot("2", true, 33);
  offerPriceFactor = 0;
  keys("1\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerShopWeapon), "hub");
  // A refused purchase keeps the gold untouched but still empties slot two.
  EXPECT_EQ(gold, price / 5 + 1);
  EXPECT_EQ(blacksmithStock2, 0);
  EXPECT_EQ(weaponName, "Fists");
  const ShownScreen& offer = device->waits.front();
  EXPECT_EQ(offer.color[20][5], colorOf(12));
  bool refused = false;
  for (const ShownScreen& screen : device->waits) {
    if (screen.row(22) == "  Not enough gold.") refused = true;
  }
  EXPECT_TRUE(refused);
}

TEST_F(ShopOfferPlay, APremiumPurchaseAlwaysSalvagesAndNoThanksEmptiesTheSlot) {
  newWeaponType = "Wand";
  const double price = priceFor(34, true);
  gold = price + 10;
  oldItemSalvaged = 0;
  viewSlot("3", true, 34);
  offerPriceFactor = 0;
  keys("1\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerShopWeapon), "hub");
  // The player started with the price plus 10 gold, so 10 remains after paying the premium price.
  EXPECT_EQ(gold, 10);
  EXPECT_EQ(effectCount("GIItemGet"), 1) << "one material even for fists";
  EXPECT_EQ(effectCount("GIItemEquip"), 0) << "no equip screen";
  EXPECT_EQ(blacksmithStock3, 0);

  dropKeys();
  viewSlot("1", false, 35);
  // "?" opens the weapons page, four k keys pass its screens, then A declines the offer.
  keys("?\nkkkk\nA\n" + kManyKeys);  // the weapons page runs four screens
  const std::string worn = weaponName;
  EXPECT_EQ(runUntilJump(offerShopWeapon), "hub");
  EXPECT_EQ(weaponName, worn);
  EXPECT_EQ(blacksmithStock1, 0);
}

TEST_F(ShopOfferPlay, TheWeaponRollHandsTheShopItsOffer) {
  // At the forge with a shop offer, no drop animation and the sale screen.
  viewSlot("1", false, 36);
  const double found = lifetimeItemsFound;
  keys("a\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(rollWeaponDrop), "hub");
  // The find counter is unchanged because a drop at the forge with a shop offer goes straight to
  // the sale.
  EXPECT_EQ(lifetimeItemsFound, found);
  EXPECT_NE(device->waits.front().row(20).find("Purchase"), std::string::npos);
}

}  // namespace
