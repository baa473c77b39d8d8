/*
 * Rerolls the day's market prices, the tavern's business, the hub background and the weapon imbue
 * cost, each by writing shared globals, and shows a full-screen notice. Each market price is its
 * base price times one of ten fixed factors, picked by a roll. The notice clears the screen, draws
 * framed rows around a banner, centres the message and waits for a key.
 */
#include "state/neighbour_services.h"

#include <algorithm>
#include <iterator>

#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/town.h"
#include "state/world_clock.h"

namespace {
// Price factors by a d10, one row per commodity: keys swing most, palladium least.
constexpr double kSilverKeyFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98,
                                          1.10, 1.15, 0.95, 0.90, 0.85};
// Diamond and mithril share the same ten factors, so both move between 0.90 and 1.10; keys reach
// 0.85 to 1.15.
constexpr double kDiamondFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98, 1.10, 1.10, 0.95, 0.90, 0.90};
constexpr double kMithrilFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98, 1.10, 1.10, 0.95, 0.90, 0.90};
constexpr double kPalladiumFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98,
                                          1.03, 1.04, 0.97, 0.96, 1.00};

// The roll minus one is the index, so randomMod(10, 1) must give 1 to 10. A roll of 6 picks
// factors[5], which is 1.10 for keys.
double drawFactor(const double (&factors)[10]) {
  return factors[randomMod(10, 1) - 1];
}

constexpr const char* kFrameLine =
    "+-----------------------------------------------------------------------------+";

// A small exclamation mark, the notice's own banner.
constexpr const char* kNoticeBanner[11] = {
    "",
    "                                     ###",
    "                                     ###",
    "                                     ###",
    "                                     ###",
    "                                     ###",
    "                                     ###",
    "",
    "                                     ###",
    "                                     ###",
    "",
};

// Pads the text so that its middle sits near column 40. A 20-character message gets a width of 50
// and so 30 spaces. Text of 79 characters or more gets no padding, because the width is then not
// above its length.
void printCentered(const std::string& text) {
  const std::size_t width = text.size() / 2 + 40;
  out() << std::string(width > text.size() ? width - text.size() : 0, ' ') << text << "\n";
}
}  // namespace

// Each price is the base price times the factor, never the previous price times the factor, so the
// swings do not compound from day to day. A key base of 700 gives a price from 595 to 805.
void rerollMarketPrices() {
  priceSpread = randomMod(200, 1);
  silverKeyPriceFactor = drawFactor(kSilverKeyFactors);
  diamondPriceFactor = drawFactor(kDiamondFactors);
  mithrilPriceFactor = drawFactor(kMithrilFactors);
  palladiumPriceFactor = drawFactor(kPalladiumFactors);
  marketSellSpread = randomMod(200, 1);
  silverKeyPrice = silverKeyBasePrice * silverKeyPriceFactor;
  diamondPrice = diamondBasePrice * diamondPriceFactor;
  mithrilPrice = mithrilBasePrice * mithrilPriceFactor;
  palladiumPrice = palladiumBasePrice * palladiumPriceFactor;
}

// A level of 0 is raised to 1 first. Patrons pile up across calls but stop at 2 × level + 30, and
// never above 999, so level 1 caps at 32. The restock price never drops below 10.
void rerollTavernBusiness() {
  if (tavernLevel == 0) tavernLevel = 1;
  const double level = tavernLevel;
  const int e1 = randomMod(atLeastOne(level));
  const int e2 = randomMod(190);
  const int e3 = randomMod(100);
  patronsWaiting += rollDie(4) + 2 * (e1 + 1);
  patronsWaiting = std::min({patronsWaiting, 2 * level + 30, 999.0});
  beerRestockPrice = std::max(truncated(e2 + 10 - 5 * level), 10.0);
  beerPrice = e3 + 100 + 10 * level;
}

void rollNewBackground() {
  const double previous = backgroundNumber;
  do {
    victoriesSinceRefresh = 0;
    backgroundNumber = rollDie(10);
  } while (backgroundNumber == previous);
}

void rollItemPrice() {
  rollD1000();
  imbueCost = lastRoll + 1000 + 100 * playerLevel;
}

void showNotice(const std::string& message) {
  runConsoleCommand("CLS");
  out() << kFrameLine << "\n";
  out() << "\n";
  out() << "\n";
  setTextColor(8);
  for (const char* row : kNoticeBanner) out() << row << "\n";
  setTextColor(15);
  out() << "\n";
  out() << "\n";
  out() << kFrameLine << "\n";
  printCentered(message);
  out() << kFrameLine << "\n";
  for (int i = 0; i < 4; ++i) out() << "\n";
  out() << kFrameLine << "\n";
  pauseForKey();
}
