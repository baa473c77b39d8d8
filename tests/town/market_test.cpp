/*
 * Tests that drive the market with scripted keys and check the screen, gold, stocks, base prices,
 * effect requests, the random engine and whether the character file was written. The fixture makes
 * each item price equal its base price, uses a sell spread of 50 and fixes the engine state, so a
 * sale pays base minus 50. nextD10 reads a copy of the engine to learn the d10 that a buy or sell
 * will draw to move the base price, without changing the real sequence. Save checks only test
 * whether one fixed file under Data exists.
 */
#include "town/market.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"
#include "support/location_test.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

// The face of the next randomEngine d10, without drawing it.
int nextD10() {
  // Drawing from a copy leaves the real engine's state unchanged. The face is next() % 10 + 1, so
  // it ranges from 1 to 10.
  MinStdEngine copy = randomEngine;
  return static_cast<int>(copy.next() % 10) + 1;
}

class MarketTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    // Plain factors so that each price equals its base price unless a test says otherwise.
    silverKeyPrice = silverKeyBasePrice = 700;
    diamondPrice = diamondBasePrice = 2000;
    mithrilPrice = mithrilBasePrice = 3000;
    palladiumPrice = palladiumBasePrice = 4000;
    marketSellSpread = 50;
    // A fixed state lets nextD10 predict the draw, and lets the refusal test prove that no draw
    // happened.
    randomEngine.state = 12345;
  }
  // Plays the market below the hub's anchor until the keys run out; true when it left
  // for the hub.
  bool play(const std::string& script) { return playLocation(showMarket, script); }
  // Requests of exactly this effect id.
  int effects(const std::string& id) const { return LocationTest::effects(id + " "); }
  // This searches every kept screen, not only the latest play's. A test that plays twice sees
  // messages from both plays.
  bool keptScreenShows(const std::string& text) const {
    for (const std::string& screen : device->keptScreens()) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Only checks that the file exists. Once a test saves, this stays true for the rest of that
  // test.
  bool characterFileSaved() const { return std::filesystem::exists("Data/savefileb_korvane.dat"); }
};

TEST_F(MarketTest, ScreenListsPricesStocksAndWhatTheCharacterCanSell) {
  silverKeyPrice = 703 * 1.01;  // 710.03 shows as 710
  // The sell column appears only for an item the character carries. Here that is diamonds, with
  // two carried.
  diamonds = 2;
  diamondPrice = 2019.6;
  marketSellSpread = 119.7;  // 2019.6 - 119.7 = 1899.9 shows as 1899, not 2019 - 119
  // The stocks 3, 2, 1 and 0 come from the fixture's defaults, not from this test.
  EXPECT_FALSE(play(""));

  EXPECT_EQ(inMarket, 1);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/204_Shop.ogg");
  const int header = rowStarting("| MARKET:");
  ASSERT_GT(header, 0);
  EXPECT_EQ(row(header - 1), kFrame);
  EXPECT_EQ(row(header),
            "| MARKET:" + std::string(28, ' ') + "   [R] Coupon   [Q] Quest   [T] to Talk  |");
  EXPECT_EQ(row(header + 1), kFrame);
  EXPECT_EQ(row(header + 2), " [1] Buy Silver Key   (710g) [3]");
  EXPECT_EQ(row(header + 3),
            " [2] Buy Diamond     (2019g) [2]       [X] Sell Diamond    (1899g) [2 left]");
  EXPECT_EQ(row(header + 4), " [3] Buy Mithril     (3000g) [1]");
  EXPECT_EQ(row(header + 5), " [4] Buy Palladium   (4000g) [0]");
  EXPECT_EQ(row(header + 6), "");
  EXPECT_EQ(row(header + 7), " [A] Back");
  EXPECT_EQ(row(header + 8), kFrame);
  EXPECT_EQ(row(header + 9), ">");
}

// At 1000 the price gains a digit, so the label drops one blank to keep the later columns aligned.
TEST_F(MarketTest, SilverKeyLabelLosesABlankFromAThousandGold) {
  struct Case {
    double price;
    const char* row;
  };
  const Case cases[] = {{999.9, " [1] Buy Silver Key   (999g) [3]"},
                        {1000, " [1] Buy Silver Key  (1000g) [3]"}};
  for (const Case& c : cases) {
    silverKeyPrice = c.price;
    play("");
    EXPECT_EQ(row(rowStarting(" [1]")), c.row) << c.price;
  }
}

TEST_F(MarketTest, HeaderKeyColoursFollowCouponsAndTheQuest) {
  struct Case {
    double coupons, taken, found;
    int rColor, qColor;
  };
  // Cases in order: no coupon, so R is grey, and no quest, so Q is cyan. Then a coupon and a
  // taken, unfound quest, so R is cyan and Q uses colour 12. Then a found Cherubii turns Q cyan
  // again. T is always cyan and column 0 is always white.
  const Case cases[] = {{0, 0, 0, 7, 11}, {1, 1, 0, 11, 12}, {2, 1, 1, 11, 11}};
  for (const Case& c : cases) {
    commodityCoupons = c.coupons;
    cherubiiQuestTaken = c.taken;
    cherubiiFound = c.found;
    play("");
    const int header = rowStarting("| MARKET:");
    const int r = static_cast<int>(row(header).find("R]"));
    const int q = static_cast<int>(row(header).find("Q]"));
    const int t = static_cast<int>(row(header).find("T]"));
    EXPECT_EQ(terminal.cell(r, header).fg, colorOf(c.rColor)) << c.coupons;
    EXPECT_EQ(terminal.cell(q, header).fg, colorOf(c.qColor)) << c.taken << c.found;
    EXPECT_EQ(terminal.cell(t, header).fg, colorOf(11));
    EXPECT_EQ(terminal.cell(0, header).fg, colorOf(15));
  }
}

TEST_F(MarketTest, BuyingPaysTheUnroundedPriceAndRaisesTheBasePrice) {
  silverKeyBasePrice = 703;
  silverKeyPrice = 703 * 1.01;
  // 710.03 gold is exactly the unrounded price. The buy must leave exactly 0, which shows the
  // charge is not the shown 710.
  gold = 703 * 1.01;  // exactly enough
  // Read before playing, because the buy draws this d10 to raise the base price.
  const int step = nextD10();
  play("1\n");

  EXPECT_DOUBLE_EQ(gold, 0);
  EXPECT_EQ(silverKeys, 1);
  EXPECT_EQ(marketSilverKeyStock, 2);
  EXPECT_EQ(silverKeyBasePrice, 703 + step);
  EXPECT_DOUBLE_EQ(silverKeyPrice, 703 * 1.01) << "the shown price waits for the hub pass";
  EXPECT_EQ(effects("GIItemBuy"), 1);
  EXPECT_TRUE(characterFileSaved());
  // The redrawn market now offers the key back.
  EXPECT_NE(row(rowStarting(" [1]")).find("[Z] Sell Silver Key (660g) [1 left]"),
            std::string::npos);
}

TEST_F(MarketTest, PurchasesAreRefusedSilentlyWithoutGoldOrStock) {
  struct Case {
    const char* key;
    double gold;
    double* stock;
    double* carried;
  };
  const Case cases[] = {
      {"1", 699.99, &marketSilverKeyStock, &silverKeys},  // a cent short
      {"4", 1e6, &marketPalladiumStock, &palladium},      // a new character's stock of 0
  };
  for (const Case& c : cases) {
    gold = c.gold;
    const double stock = *c.stock;
    const std::uint32_t engine = randomEngine.state;
    play(std::string(c.key) + "\n");
    EXPECT_EQ(gold, c.gold) << c.key;
    EXPECT_EQ(*c.stock, stock);
    EXPECT_EQ(*c.carried, 0);
    EXPECT_EQ(randomEngine.state, engine);
    EXPECT_EQ(effects("GIItemBuy"), 0);
    EXPECT_FALSE(characterFileSaved());
  }
}

TEST_F(MarketTest, SellingPaysThePriceLessTheSpreadAndLowersTheBasePrice) {
  struct Case {
    const char* key;
    double* carried;
    double* stock;
    double* basePrice;
  };
  const Case cases[] = {{"z", &silverKeys, &marketSilverKeyStock, &silverKeyBasePrice},
                        {"X", &diamonds, &marketDiamondStock, &diamondBasePrice},
                        {"c", &mithril, &marketMithrilStock, &mithrilBasePrice},
                        {"V", &palladium, &marketPalladiumStock, &palladiumBasePrice}};
  for (const Case& c : cases) {
    // Half a gold coin makes an exact check possible: the gain must be base minus 50, with nothing
    // rounded.
    gold = 0.5;
    *c.carried = 1;
    const double stock = *c.stock;
    const double base = *c.basePrice;
    const int step = nextD10();
    // Keys are checked in both cases. Each sale returns the item to stock and lowers the base
    // price by the predicted d10.
    play(std::string(c.key) + "\n");
    EXPECT_DOUBLE_EQ(gold, 0.5 + base - 50) << c.key;
    EXPECT_EQ(*c.carried, 0);
    EXPECT_EQ(*c.stock, stock + 1);
    EXPECT_EQ(*c.basePrice, base - step);
  }
  // One sell sound is requested per case, four in all.
  EXPECT_EQ(effects("GIItemSell"), 4);
  EXPECT_TRUE(characterFileSaved());
}

TEST_F(MarketTest, SellingThenBuyingBackCostsTheSpreadAndNothingToSellIsRefused) {
  gold = 100;
  // With no key carried, Z changes nothing.
  play("z\n");  // nothing carried
  EXPECT_EQ(gold, 100);
  EXPECT_EQ(effects("GIItemSell"), 0);

  silverKeys = 1;
  // The sale pays 700 - 50 = 650, and buying back costs 700, so gold goes from 100 to 750 to 50.
  // The stock goes from 3 to 4 and back to 3.
  play("z\n1\n");
  EXPECT_DOUBLE_EQ(gold, 100 - 50);
  EXPECT_EQ(silverKeys, 1);
  EXPECT_EQ(marketSilverKeyStock, 3);
}

TEST_F(MarketTest, CouponCounterWithoutACouponShowsItsMessage) {
  play("r\n");
  EXPECT_TRUE(keptScreenShows("> You do not have a Commodity Coupon to use."));
  EXPECT_TRUE(keptScreenShows("Press any key to continue..."));
  EXPECT_EQ(effects("GIQuestDone"), 0);
}

TEST_F(MarketTest, UsingACouponSpendsItAndSaves) {
  commodityCoupons = 2;
  // The coupon is spent and saved before the wait, so these checks hold even though the page is
  // never dismissed.
  play("r\n");  // the keys run out at the page's wait
  EXPECT_EQ(commodityCoupons, 1);
  EXPECT_TRUE(characterFileSaved());
  EXPECT_EQ(effects("GIQuestDone"), 1);
  EXPECT_TRUE(keptScreenShows("> You have used your Commodity Coupon!"));
}

TEST_F(MarketTest, CynthiasQuestIsTakenThenRewarded) {
  // "q" with no quest taken takes it. The 37 blanks put Cynthia's name where her talk screen shows
  // it.
  play("q\n ");
  EXPECT_EQ(cherubiiQuestTaken, 1);
  EXPECT_EQ(cherubiiFound, 0);
  EXPECT_TRUE(keptScreenShows(std::string(37, ' ') + "Cynthia"));
  EXPECT_TRUE(keptScreenShows("> I'm in need of a Cherubii. I can't seem to get enough of them!"));
  EXPECT_FALSE(characterFileSaved()) << "taking the quest waits for the next save";

  cherubiiFound = 1;
  // With the Cherubii found, Q clears both quest flags, requests one sound and saves at once.
  play("Q\n");  // the keys run out at the thanks page's wait
  EXPECT_EQ(cherubiiQuestTaken, 0);
  EXPECT_EQ(cherubiiFound, 0);
  EXPECT_EQ(effects("GIQuestDone"), 1);
  EXPECT_TRUE(characterFileSaved());
  EXPECT_TRUE(keptScreenShows("> Thank you so much for bringing me a Cherubii!"));
}

TEST_F(MarketTest, TheQuestRewardComesBackToTheMarketItLeft) {
  slotJustLoaded = 1;  // a character in play: the reward's screens return where they left
  for (int round = 0; round < 3; ++round) {
    cherubiiQuestTaken = 1;
    cherubiiFound = 1;
    // After the reward, the extra keys pass its pages. Three rounds check that each reward returns
    // to the market.
    std::string script = "Q\nk";
    for (int i = 0; i < 12; ++i) script += "s\n";
    play(script);
    EXPECT_EQ(inMarket, 1) << "round " << round;
    EXPECT_GT(rowStarting(" [1] Buy Silver Key"), 0) << "round " << round;
  }
  EXPECT_TRUE(play("a\n")) << "one back key leaves, however many rewards came before";
}

TEST_F(MarketTest, BackLeavesForTheHubAndOtherWordsRedraw) {
  fatigue = 4;
  // "b", "11" and "1x" are not options and only redraw, so no key is bought. The test also
  // requires fatigue to end at 0.
  EXPECT_FALSE(play("b\n11\n1x\n"));
  EXPECT_EQ(silverKeys, 0);
  EXPECT_EQ(fatigue, 0);
  EXPECT_TRUE(play("A\n"));
  // After leaving, marketInput reads "0".
  EXPECT_EQ(marketInput, "0");
}

TEST_F(MarketTest, TalkReturnsToTheMarket) {
  // "x" is typed inside the talk and "a" returns. The market header must be drawn again.
  play("t\nx\na\n");
  EXPECT_TRUE(keptScreenShows("Cynthia"));
  EXPECT_EQ(rowStarting("| MARKET:") > 0, true);
}

}  // namespace
