/*
 * Runs the market screen, where four commodities are bought and sold at prices that drift with
 * each trade and are redrawn by rerollMarketPrices. A table of Commodity records points each row
 * at its global carried count, stock, base price and current price, so drawing, buying and selling
 * walk the same four entries. showMarket gives an entry step and a per-pass step to a
 * ReenterableScreen; each pass draws the screen, reads one word and acts on it. Buying, selling,
 * redeeming a coupon and finishing the quest save the character file; leaving, redeeming and
 * finishing the quest call the hub jump.
 */
#include "town/market.h"

#include <iterator>

#include "items/loot_drops.h"
#include "loot/material_drops.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "talk/cynthia.h"
#include "town/location_reentry.h"
#include "town/walking.h"

std::string marketInput = "null";

namespace {
// Price factors by a d10, one row per commodity: keys swing most, palladium least.
constexpr double kSilverKeyFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98,
                                          1.10, 1.15, 0.95, 0.90, 0.85};
constexpr double kDiamondFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98, 1.10, 1.10, 0.95, 0.90, 0.90};
constexpr double kMithrilFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98, 1.10, 1.10, 0.95, 0.90, 0.90};
constexpr double kPalladiumFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98,
                                          1.03, 1.04, 0.97, 0.96, 1.00};

// Expects randomMod(10, 1) to give 1 to 10, so the index runs 0 to 9; a draw of 6 picks 1.10 for
// keys or 1.03 for palladium.
double drawFactor(const double (&factors)[10]) {
  return factors[randomMod(10, 1) - 1];
}

// Ties one commodity's keys and labels to its global counters; the fields point at shared state,
// so trades change the globals and not the table.
struct Commodity {
  double* carried;
  double* stock;
  double* basePrice;
  double* price;
  const char* buyKey;
  const char* sellKeys[2];
  const char* buyLabel;
  const char* sellLabel;
};

const Commodity kCommodities[] = {
    {&silverKeys,
     &marketSilverKeyStock,
     &silverKeyBasePrice,
     &silverKeyPrice,
     "1",
     {"z", "Z"},
     " [1] Buy Silver Key   (",
     "       [Z] Sell Silver Key ("},
    {&diamonds,
     &marketDiamondStock,
     &diamondBasePrice,
     &diamondPrice,
     "2",
     {"x", "X"},
     " [2] Buy Diamond     (",
     "       [X] Sell Diamond    ("},
    {&mithril,
     &marketMithrilStock,
     &mithrilBasePrice,
     &mithrilPrice,
     "3",
     {"c", "C"},
     " [3] Buy Mithril     (",
     "       [C] Sell Mithril    ("},
    {&palladium,
     &marketPalladiumStock,
     &palladiumBasePrice,
     &palladiumPrice,
     "4",
     {"v", "V"},
     " [4] Buy Palladium   (",
     "       [V] Sell Palladium  ("},
};
static_assert(std::size(kCommodities) == 4);

void playGeneralEffect(const char* id) {
  effectChannel.playEffect(id, soundEffectsOff);
}

void printKeyLetter(char letter, int color) {
  setTextColor(color);
  out() << letter;
  setTextColor(15);
}

void printHeaderLine() {
  out() << "| MARKET:" << std::string(28, ' ') << "   [";
  // R is lit only while a coupon is held; Q is red while the Cherubii quest is taken and still
  // unfound.
  printKeyLetter('R', commodityCoupons > 0 ? 11 : 7);
  out() << "] Coupon   [";
  printKeyLetter('Q', cherubiiQuestTaken == 1 && cherubiiFound == 0 ? 12 : 11);
  out() << "] Quest   [";
  printKeyLetter('T', 11);
  out() << "] to Talk  |\n";
}

void printCommodityRow(const Commodity& item) {
  std::string label = item.buyLabel;
  // A four-digit key price would push the row out of line with the others.
  if (item.price == &silverKeyPrice && *item.price >= 1000) label = " [1] Buy Silver Key  (";
  out() << label << toInt32(*item.price) << "g) [" << *item.stock << "]";
  // The sell half appears only with at least one carried, priced at the current price less the
  // shared sell spread; with price 550 and spread 40 it reads 510g.
  if (*item.carried > 0) {
    out() << item.sellLabel << toInt32(*item.price - marketSellSpread) << "g) [" << *item.carried
          << " left]";
  }
  out() << "\n";
}

void drawMarketPass() {
  // Raised on every pass so the return rule can send finished loot screens back here.
  inMarket = 1;
  printCharacterHeader();
  updateStatusPanel();
  setTextColor(15);
  printFrameLine();
  printHeaderLine();
  printFrameLine();
  for (const Commodity& item : kCommodities) printCommodityRow(item);
  out() << std::string(36, ' ') << "\n";
  out() << " [A] Back" << std::string(27, ' ') << "\n";
  printFrameLine();
  out() << ">";
}

// Refuses silently when gold is short or the stock is empty. The base price rises by randomMod(10,
// 1), but the shown price only follows at the next rerollMarketPrices; with gold 500 and a price
// of 300, gold drops to 200.
void buy(const Commodity& item) {
  if (*item.price > gold) return;
  if (*item.stock <= 0) return;
  playGeneralEffect("GIItemBuy");
  gold -= *item.price;
  *item.carried += 1;
  *item.stock -= 1;
  *item.basePrice += randomMod(10, 1);
  saveCharacterFile();
}

// Needs one carried; the market's stock has no cap. The player gets the price less
// marketSellSpread, and the lowered base price only shows after the next reroll.
void sell(const Commodity& item) {
  if (*item.carried <= 0) return;
  playGeneralEffect("GIItemSell");
  *item.carried -= 1;
  *item.stock += 1;
  gold += *item.price - marketSellSpread;
  *item.basePrice -= randomMod(10, 1);
  saveCharacterFile();
}

// The one-message page of the coupon counter, then a key.
void showCouponPage(const char* message) {
  runConsoleCommand("CLS");
  printFrameLine();
  printBlankLines(2);
  printGreySmallBanner();
  out() << "\n";
  printFrameLine();
  out() << message << "\n";
  printFrameLine();
  printBlankLines(4);
  printFrameLine();
  pauseForKey();
}

void redeemCoupon() {
  if (commodityCoupons > 0) {
    // The coupon is spent and saved before the material drop is rolled.
    commodityCoupons -= 1;
    saveCharacterFile();
    playGeneralEffect("GIQuestDone");
    showCouponPage("> You have used your Commodity Coupon!");
    rollCraftingMaterialDrop();
    // The drop hands over to the return chain; should it come back, the hub takes over.
    jumpToHub();
  }
  showCouponPage("> You do not have a Commodity Coupon to use.");
}

void showCynthiaLine(const char* line) {
  printFrameLine();
  out() << std::string(37, ' ') << "Cynthia\n";
  printFrameLine();
  out() << "\n";
  drawCynthiaPortrait();
  setTextColor(15);
  printFrameLine();
  out() << line << "\n";
  printFrameLine();
  printBlankLines(4);
  printFrameLine();
  pauseForKey();
}

// Takes the quest, or repeats the request, while no Cherubii has been found; only with the quest
// taken and cherubiiFound exactly 1 are both flags cleared, saved and rewarded with a loot drop
// before the hub jump.
void askAboutQuest() {
  if (cherubiiQuestTaken == 0 || cherubiiFound == 0) {
    cherubiiQuestTaken = 1;
    runConsoleCommand("CLS");
    showCynthiaLine("> I'm in need of a Cherubii. I can't seem to get enough of them!");
    return;
  }
  if (cherubiiFound == 1) {
    cherubiiQuestTaken = 0;
    cherubiiFound = 0;
    saveCharacterFile();
    runConsoleCommand("CLS");
    playGeneralEffect("GIQuestDone");
    showCynthiaLine("> Thank you so much for bringing me a Cherubii!");
    rollLootDrop();
    jumpToHub();
  }
}

bool isOneOf(const std::string& word, const char* first, const char* second) {
  return word == first || word == second;
}

// Acts on one typed word; anything unknown just draws the market again.
void dispatchMarketWord(const std::string& word) {
  // Buy digits are tried first, then the coupon, the sell letters, leaving, talk and the quest;
  // the keys are all distinct, so the order decides nothing.
  for (const Commodity& item : kCommodities) {
    if (word == item.buyKey) return buy(item);
  }
  if (isOneOf(word, "r", "R")) return redeemCoupon();
  for (const Commodity& item : kCommodities) {
    if (isOneOf(word, item.sellKeys[0], item.sellKeys[1])) return sell(item);
  }
  if (isOneOf(word, "a", "A")) {
    marketInput = "0";
    playLeaveLocationTransition();
    jumpToHub();
  }
  if (isOneOf(word, "t", "T")) return talkToCynthia();
  if (isOneOf(word, "q", "Q")) return askAboutQuest();
}

}  // namespace

void rerollMarketPrices() {
  priceSpread = randomMod(200, 1);
  silverKeyPriceFactor = drawFactor(kSilverKeyFactors);
  diamondPriceFactor = drawFactor(kDiamondFactors);
  mithrilPriceFactor = drawFactor(kMithrilFactors);
  palladiumPriceFactor = drawFactor(kPalladiumFactors);
  marketSellSpread = randomMod(200, 1);
  // With a base price of 500 and a factor of 1.10 the price becomes 550; base prices carry the
  // trades' drift, these products only reveal it.
  silverKeyPrice = silverKeyBasePrice * silverKeyPriceFactor;
  diamondPrice = diamondBasePrice * diamondPriceFactor;
  mithrilPrice = mithrilBasePrice * mithrilPriceFactor;
  palladiumPrice = palladiumBasePrice * palladiumPriceFactor;
}

namespace {
// Entry step given to marketScreen: starts the shop music and clears fatigue.
void enterMarket() {
  musicChannel.playMusic("Audio/204_Shop.ogg", true, musicOff);
  fatigue = 0;
}

// One pass: draw, read the first typed word into marketInput, act on it.
void runMarketPass() {
  drawMarketPass();
  marketInput = readFirstWord();
  dispatchMarketWord(marketInput);
}

ReenterableScreen marketScreen;
}  // namespace

void showMarket() {
  marketScreen.run(enterMarket, runMarketPass);
}
