/*
 * Runs the blacksmith's weapon sale. rollShopWeapon fills the shared newWeapon globals with
 * bonuses, rarity, damage and prefix, and draws a price factor when none is set. offerShopWeapon
 * then redraws the offer until the player buys, declines or asks for the weapons page. A purchase
 * and a decline both clear the shop slot named by blacksmithInput, save, and end at
 * showBlacksmith. A purchase takes the gold, then either wears the weapon after granting salvage
 * materials (premium) or equips it through the ordinary equip path.
 */
#include "items/shop_weapon_offer.h"

#include <string>

#include "activities/crafting_materials.h"
#include "items/equip_screens.h"
#include "items/item_model.h"
#include "items/item_rolls.h"
#include "items/offer_screen.h"
#include "items/weapon_drop.h"
#include "items/weapon_offer.h"
#include "items/weapon_prefixes.h"
#include "loot/merchant_pictures.h"
#include "manual/item_pages.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "story/blacksmith_remarks.h"
#include "town/location_screens.h"

namespace {
void drawShopOffer() {
  drawWeaponOfferHead();
  const double price = shopOfferPrice();
  // The purchase key and the gold readout share this colour: 12 when the price exceeds the gold
  // held, 11 otherwise. Both amounts are printed through toInt32.
  const int priceColor = price > gold ? 12 : 11;
  out() << "\n";
  setTextColor(15);
  out() << "    [";
  setTextColor(priceColor);
  out() << "1";
  setTextColor(15);
  out() << "] Purchase (" << toInt32(price) << "g) ";
  setTextColor(priceColor);
  out() << "[Current Gold: " << toInt32(gold) << "]";
  setTextColor(15);
  out() << "\n";
  out() << "    [";
  setTextColor(12);
  out() << "A";
  setTextColor(15);
  out() << "] No Thanks \n";
  printItemHelpHint();
  out() << kFrameLine << "\n>";
}

// The viewed slot is used up, whatever the player chose.
void emptyShopSlot() {
  // Either the single digit or its doubled form names the same slot. Any other input leaves all
  // three stocks untouched.
  if (blacksmithInput == "1" || blacksmithInput == "11") blacksmithStock1 = 0;
  if (blacksmithInput == "2" || blacksmithInput == "22") blacksmithStock2 = 0;
  if (blacksmithInput == "3" || blacksmithInput == "33") blacksmithStock3 = 0;
}

void backToForgeTwice() {
  showBlacksmith();
  saveMainFile();
  saveCharacterFile();
  showBlacksmith();
}

void notEnoughGold() {
  // The slot is emptied and saved before the message, so an item the player cannot afford is used
  // up, just as a declined one is.
  emptyShopSlot();
  saveCharacterFile();
  runConsoleCommand("CLS");
  printFrameLine();
  drawMerchantRingArt();
  printFrameLine();
  out() << "  Not enough gold.\n";
  printFrameLine();
  pauseForKey();
  printWeaponDeclinedLine();
  backToForgeTwice();
}

void purchase() {
  const double price = shopOfferPrice();
  // Only a strict shortfall fails, so gold exactly equal to the price is enough.
  if (gold < price) {
    notEnoughGold();
    return;
  }
  gold -= price;
  if (premiumShopOffer == 1) {
    // A premium weapon always pays for the salvage of the worn one, fists included.
    if (weaponPrefix == "Bountiful") {
      // A worn Bountiful weapon adds three materials here and one more below, four in all.
      for (int i = 0; i < 3; ++i) giveRandomMaterial();
    }
    giveRandomMaterial();
    wearOfferedWeapon();
  } else {
    // A plain sale lets equipOfferedWeapon decide the salvage through markOldItemSalvaged and show
    // its equip confirmation.
    equipOfferedWeapon();
  }
  emptyShopSlot();
  saveCharacterFile();
  runConsoleCommand("CLS");
  effectChannel.playEffect("GIItemBuy", soundEffectsOff);
  printFrameLine();
  drawMerchantWeaponArt();
  printFrameLine();
  setTextColor(10);
  out() << "  Item purchased.\n";
  setTextColor(15);
  printFrameLine();
  pauseForKey();
  saveMainFile();
  saveCharacterFile();
  showBlacksmith();
}

void noThanks() {
  printWeaponDeclinedLine();
  emptyShopSlot();
  saveCharacterFile();
  backToForgeTwice();
}
}  // namespace

double shopOfferPrice() {
  // Example: a factor of 1500 costs 1500 gold for a plain offer and 7500 for a premium one.
  return premiumShopOffer == 1 ? 5 * offerPriceFactor : offerPriceFactor;
}

void rollShopWeapon() {
  runConsoleCommand("CLS");
  rollBonusStats(newWeaponBonus1, newWeaponMainStat, newWeaponBonus2, newWeaponSecondStat,
                 rollWeaponMainStat);
  // The shop's rarity is rolled against playerLevel, while the ordinary offer uses zoneTier.
  newWeaponRarity = rollItemRarity(kShopRarity, playerLevel, newWeaponBonus1, newWeaponBonus2);
  newWeaponDamage = weaponDamageFormula();
  if (blacksmithWeaponBonus == 1) newWeaponDamage = truncated(newWeaponDamage * 1.25);
  // A quarter of the type's mastery is added through truncated. Example: mastery 10 adds 2.
  newWeaponDamage += truncated(0.25 * weaponMastery(newWeaponType));
  rollWeaponPrefix();
  raiseToOne(newWeaponBonus1);
  raiseToOne(newWeaponBonus2);
  raiseToOne(newWeaponDamage);
  // The premium 20% comes after the values are raised to one, so each is scaled from at least 1.
  // Example: damage 50 becomes 60.
  if (premiumShopOffer == 1) {
    newWeaponDamage = truncated(newWeaponDamage * 1.2);
    newWeaponBonus1 = truncated(newWeaponBonus1 * 1.2);
    newWeaponBonus2 = truncated(newWeaponBonus2 * 1.2);
  }
  // The factor is drawn only while it is below 1, so a factor already set carries into later
  // redraws. It grows by ten per priceDrift and a hundred per highestZoneTier on top of the random
  // part and priceSpread.
  if (offerPriceFactor < 1) {
    offerPriceFactor =
        randomMod(2000) + priceSpread + 100 + 10 * priceDrift + 100 * highestZoneTier;
  }
}

void offerShopWeapon() {
  rollShopWeapon();
  // Any word other than 1, a, A or ? simply redraws the offer. The ? key shows the weapons page
  // and loops back to the same rolled weapon, with no reroll.
  for (;;) {
    drawShopOffer();
    const std::string word = readFirstWord();
    if (word == "1") {
      purchase();
      return;
    }
    if (word == "a" || word == "A") {
      noThanks();
      return;
    }
    if (word == "?") {
      runConsoleCommand("CLS");
      showWeaponsPage();
    }
  }
}
