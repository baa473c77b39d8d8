/*
 * Runs the daily refresh of the world. It fills the book, camp and blacksmith slots from a roll
 * pattern, titles the stocked books, decays a ranked rating, and rerolls portal and mission
 * offers. It also raises commodity base prices, moves their stock and picks a new hub background,
 * with the steps taken one after another in the fixed order of runDailyRefresh.
 */
#include <iterator>
#include <string>

#include "explore/backgrounds.h"
#include "runtime/random.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "town/market.h"
#include "town/tavern.h"

namespace {
// Slots restocked by a roll of 1 to 11 (bit 0 = slot 1); stocked slots stay stocked.
constexpr int kRestockPattern[11] = {0b001, 0b010, 0b100, 0b011, 0b110, 0b101,
                                     0b111, 0b011, 0b110, 0b101, 0b111};

// A roll of 4 reads pattern 0b011 and fills slots 1 and 2. A roll outside 1 to 11 changes nothing,
// and a slot is only ever set, never cleared.
void restock(int roll, double& slot1, double& slot2, double& slot3) {
  if (roll < 1 || roll > 11) return;
  const int slots = kRestockPattern[roll - 1];
  if (slots & 0b001) slot1 = 1;
  if (slots & 0b010) slot2 = 1;
  if (slots & 0b100) slot3 = 1;
}

// A ranked rating up to `upTo` (and above the band before) changes by `change` a day.
struct RankedDecayBand {
  double upTo;
  double change;
};
// Bands are checked from the lowest: a rating of 1400 first fits the 1450 band and loses 6, while
// a rating of 1250 or less keeps its value.
constexpr RankedDecayBand kRankedDecay[] = {
    {1250, 0},  {1300, -5},  {1450, -6},  {1600, -7},  {1750, -8},
    {1900, -9}, {2050, -10}, {2200, -11}, {2350, -12},
};

void decayRankedRating() {
  if (rankedGamesPlayed < 5) return;
  for (const RankedDecayBand& band : kRankedDecay) {
    if (rankedRating <= band.upTo) {
      rankedRating += band.change;
      return;
    }
  }
  // The top band starts at 2351: a rating between 2350 and 2351 keeps its value.
  if (rankedRating >= 2351) rankedRating -= 15;
}

// One commodity's daily stock move: a high stock sells one, a low one gets a delivery.
void moveStock(double& stock, double above, double delivery) {
  // With silver keys at 7, over a mark of 6, the stock drops to 6; at 6 it gains the delivery of 3
  // and becomes 9.
  stock += stock > above ? -1 : delivery;
}

void moveMarketStock() {
  // A d10 picks silver keys on 1 to 4, diamonds on 5 to 7, mithril on 8 or 9, and palladium on 10.
  const int commodity = rollDie(10);
  if (commodity <= 4) {
    moveStock(marketSilverKeyStock, 6, 3);
  } else if (commodity <= 7) {
    moveStock(marketDiamondStock, 5, 2);
  } else if (commodity <= 9) {
    moveStock(marketMithrilStock, 4, 2);
  } else {
    moveStock(marketPalladiumStock, 3, 1);
  }
  double* const deliveries[4] = {&marketSilverKeyStock, &marketDiamondStock, &marketMithrilStock,
                                 &marketPalladiumStock};
  *deliveries[rollDie(4) - 1] += 1;
  if (rollDie(100) >= 51) marketSilverKeyStock += 1;
}

void offerOnD2(double& offer) {
  // A value of 2 is kept; any other value is rerolled to 1 or 2.
  if (offer != 2) offer = rollDie(2);
}

constexpr const char* kBookOpenings[] = {
    "Journey of",  "Tale of",     "Story of",     "Legend of", "Fable of",  "History of",
    "The Life of", "Whispers of", "Lifestyle of", "Perks of",  "Trials of",
};
// Keeps the table at the 11 entries that uniformInt(diceEngine, 0, 10) can index.
static_assert(std::size(kBookOpenings) == 11);
}  // namespace

void runDailyRefresh() {
  restock(rollDie(11), bookSlot1Stocked, bookSlot2Stocked, bookSlot3Stocked);
  // Every stocked slot gets a new book, restocked today or not.
  if (bookSlot1Stocked == 1) bookTitle1 = makeBookTitle();
  if (bookSlot2Stocked == 1) bookTitle2 = makeBookTitle();
  if (bookSlot3Stocked == 1) bookTitle3 = makeBookTitle();
  restock(rollDie(11), campStock1, campStock2, campStock3);
  decayRankedRating();
  eventLock = 0;
  switch (rollDie(4)) {
    case 1:
      rerollPortalActivation1();
      break;
    case 2:
      rerollPortalActivation2();
      break;
    case 3:
      rerollPortalActivation3();
      break;
    default:
      rerollPortalActivation4();
      break;
  }
  rerollMissionActivation();
  restock(randomMod(11, 1), blacksmithStock1, blacksmithStock2, blacksmithStock3);
  // Growing by 10 a day, it adds 100 more to offerPriceFactor each day through the 10 * priceDrift
  // term.
  priceDrift += 10;
  const double rise = randomMod(10, 1) + playerLevel;
  silverKeyBasePrice += rise;
  diamondBasePrice += 0.75 * rise;
  mithrilBasePrice += 0.75 * rise;
  palladiumBasePrice += 0.75 * rise;
  moveMarketStock();
  rerollMarketPrices();
  rerollTavernBusiness();
  offerPriceFactor = randomMod(2000) + 100 * offerPriceSurcharge1 + 100 * offerPriceSurcharge2 +
                     priceSpread + 100 + 10 * priceDrift + 100 * highestZoneTier;
  rollNewBackground();
}

std::string makeBookTitle() {
  const int opening = uniformInt(diceEngine, 0, 10);
  lastRoll = opening;
  return std::string(kBookOpenings[opening]) + " " + pickPersonName();
}

void rerollMissionActivation() {
  offerOnD2(blacksmithQuestCounter);
}
void rerollPortalActivation1() {
  offerOnD2(portal1KeystoneHeld);
}
void rerollPortalActivation2() {
  offerOnD2(portal2KeystoneHeld);
}
void rerollPortalActivation3() {
  offerOnD2(portal3KeystoneHeld);
}
void rerollPortalActivation4() {
  offerOnD2(portal4KeystoneHeld);
}
