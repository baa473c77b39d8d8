// The tavern's business, played below the hub's anchor: the daily re-roll, selling,
// restocking, upgrading, Marketing Vouchers, drinking, entertaining and bounties.
#include "town/tavern.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/audio.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/story.h"
#include "state/town.h"
#include "support/location_test.h"
#include "talk/talk_tree.h"
#include "town/location_screens.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

class TavernTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    seedAllEngines(11);
    resetBattleState();  // no location flag left from an earlier test in this process
    lyssaQuestState = 1;
    beerPrice = 150;
    beerRestockPrice = 40;
  }
  bool play(const std::string& script) { return playLocation(showTavern, script); }
  int keptScreensShowing(const std::string& text) const {
    int count = 0;
    for (const std::string& screen : device->keptScreens()) {
      count += screen.find(text) != std::string::npos;
    }
    return count;
  }
  // The row under the title row's frame, counted from 0.
  std::string menuRow(int n) const { return row(rowStarting("| ") + 2 + n); }
};

TEST_F(TavernTest, TheBusinessScreenShowsItsFiguresAndGreysWhatCannotBeDone) {
  patronsWaiting = 4;
  beerStock = 2;
  beerRestockAmount = 3;
  play("");
  EXPECT_EQ(inTavern, 1);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/206_Tavern.ogg");
  const int title = rowStarting("| TAVERN:");
  ASSERT_GT(title, 0);
  EXPECT_EQ(row(title - 1), kFrame);
  EXPECT_EQ(row(title),
            "| TAVERN:               [D] Drink   [R] Marketing   [Q] Bounty   [T] to Talk  |");
  EXPECT_EQ(menuRow(0), " [1] Sell Beer (4 patrons waiting) [+150g]");
  EXPECT_EQ(menuRow(1), " [2] Restock 3 Beers (120g) [2/5] <Z|X>");
  EXPECT_EQ(menuRow(2), " [3] Upgrade Tavern (250g) [Lvl 1]");
  EXPECT_EQ(menuRow(3), " [4] Shared Stash");
  EXPECT_EQ(menuRow(4), " [5] Entertain Patrons [Energy: <>>>>>>]");
  EXPECT_EQ(menuRow(5), " [A] Back");
  EXPECT_EQ(menuRow(6), kFrame);
  EXPECT_EQ(row(24), ">");
  // No voucher: "R" grey; beer in stock: "D" and "1" cyan.
  EXPECT_EQ(terminal.cell(static_cast<int>(row(title).find("R]")), title).fg, colorOf(7));
  EXPECT_EQ(terminal.cell(static_cast<int>(row(title).find("D]")), title).fg, colorOf(11));
  EXPECT_EQ(terminal.cell(2, title + 2).fg, colorOf(11));

  // No beer: the sale line turns grey; one patron: entertaining is grey.
  beerStock = 0;
  patronsWaiting = 1;
  alehouseLevel = 9;  // clamped to 5 on the way
  play("");
  EXPECT_EQ(alehouseLevel, 5);
  EXPECT_EQ(terminal.cell(2, title + 2).fg, colorOf(7));
  EXPECT_EQ(terminal.cell(6, title + 2).fg, colorOf(7));
  EXPECT_EQ(terminal.cell(6, title + 6).fg, colorOf(7));
  EXPECT_EQ(terminal.cell(static_cast<int>(menuRow(4).find('<')) + 1, title + 6).fg, colorOf(11))
      << "the energy bar stays cyan";

  patronsWaiting = 0;
  play("");
  EXPECT_EQ(menuRow(0), " [1] (No Patrons To Serve)");
}

TEST_F(TavernTest, TheHeaderWordFollowsTheLevel) {
  const struct {
    double level;
    const char* word;
  } cases[] = {{1, "TAVERN:"},
               {2, "TAVERN:"},
               {3, "GREATER TAVERN:"},
               {8, "DRINKERY:"},
               {9, "ALEHOUSE:"},
               {14, "GREATER ALEHOUSE:"},
               {29, "TABERNACLE:"},
               {30, "GREATER TABERNACLE:"},
               {99, "GREATER TABERNACLE:"}};
  for (const auto& c : cases) EXPECT_STREQ(tavernHeaderWord(c.level), c.word) << c.level;
  tavernLevel = 30;
  play("");
  EXPECT_EQ(row(rowStarting("| ")).substr(0, 26), "| GREATER TABERNACLE:   [D");
}

TEST_F(TavernTest, TheReRollAddsPatronsAndSetsPricesFromTheLevel) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    seedAllEngines(seed);
    tavernLevel = 1;
    patronsWaiting = 0;
    rerollTavernBusiness();
    EXPECT_GE(patronsWaiting, 3);
    EXPECT_LE(patronsWaiting, 6);
    EXPECT_GE(beerRestockPrice, 10);
    EXPECT_LE(beerRestockPrice, 194);
    EXPECT_GE(beerPrice, 110);
    EXPECT_LE(beerPrice, 209);
    // Level 40: sale price up by 10 a level, restock never below 10, patrons capped.
    tavernLevel = 40;
    patronsWaiting = 109;
    rerollTavernBusiness();
    EXPECT_EQ(patronsWaiting, 110);
    EXPECT_EQ(beerRestockPrice, 10) << "190 + 10 - 200 is at most 0";
    EXPECT_GE(beerPrice, 500);
    EXPECT_LE(beerPrice, 599);
  }
  // A level below 1 from a file counts as 1, and so does the die it sizes.
  for (double level : {0.0, -7.0, 0.5}) {
    tavernLevel = level;
    patronsWaiting = 0;
    rerollTavernBusiness();
    EXPECT_EQ(tavernLevel, 1) << level;
    EXPECT_LE(patronsWaiting, 6);
  }
  tavernLevel = 600;
  patronsWaiting = 5000;
  capTavernPatrons();
  EXPECT_EQ(patronsWaiting, 999);
}

// A level edited far past the 32-bit range sizes a die of 2^31 - 1 sides: the patrons it
// brings saturate and are capped, and the restock price stays at its floor.
TEST_F(TavernTest, TheReRollOfAHugeLevelCapsThePatrons) {
  const struct {
    double level;
    double waiting;
  } cases[] = {{2.5e9, 0}, {1e308, 0}, {2147483647, 2147483647}, {2.5e9, -2.5e9}};
  for (const auto& c : cases) {
    // Seeds spread over the engine's range: a small seed draws a small first patron roll.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      seedAllEngines(seed * 107374182);
      tavernLevel = c.level;
      patronsWaiting = c.waiting;
      rerollTavernBusiness();
      EXPECT_LE(patronsWaiting, 999) << c.level << " " << seed;
      EXPECT_GT(patronsWaiting, c.waiting < 0 ? c.waiting : 0) << c.level << " " << seed;
      EXPECT_EQ(beerRestockPrice, 10) << c.level;
      EXPECT_GE(beerPrice, 10 * c.level) << c.level;
    }
  }
}

TEST_F(TavernTest, UpgradesRaiseTheLevelAndThePriceUpToTheirTops) {
  EXPECT_EQ(nextTavernUpgradePrice(250, 10), 390);
  EXPECT_EQ(nextTavernUpgradePrice(250, 0), 375);
  EXPECT_EQ(nextTavernUpgradePrice(700000, 0), 999999);
  EXPECT_EQ(nextTavernUpgradePrice(999999, 40), 999999);

  priceDrift = 10;
  gold = 300;
  play("3\n3\n");
  EXPECT_EQ(tavernLevel, 2);
  EXPECT_EQ(gold, 50);
  EXPECT_EQ(tavernUpgradePrice, 390);
  EXPECT_EQ(effects("GITavernUpgrade"), 1) << "the second one cannot be paid";
  EXPECT_TRUE(std::filesystem::exists("Data/savefileb_korvane.dat")) << "an upgrade saves";

  // At the top level the upgrade is refused and said, and nothing is paid.
  tavernLevel = 99;
  gold = 5000000;
  const double price = tavernUpgradePrice;
  play("3\nk");
  EXPECT_EQ(tavernLevel, 99);
  EXPECT_EQ(gold, 5000000);
  EXPECT_EQ(tavernUpgradePrice, price);
  EXPECT_EQ(keptScreensShowing("cannot be upgraded past Lvl 99"), 1);
}

TEST_F(TavernTest, SellingAndRestocking) {
  patronsWaiting = 3;
  beerStock = 2;
  playerLevel = 12;
  seedAllEngines(3);
  play("1\n");
  EXPECT_EQ(gold, 150);
  EXPECT_EQ(playerExp, 24);
  EXPECT_EQ(lifetimeExp, 24);
  EXPECT_EQ(patronsWaiting, 2);
  EXPECT_EQ(beerStock, 1);
  EXPECT_EQ(effects("GISellBeer"), 1);

  // Stock 2 of 5, 20 asked: buys the 3 that fit, and 20 stays chosen.
  gold = 1000;
  beerStock = 2;
  beerRestockAmount = 20;
  play("2\n");
  EXPECT_EQ(beerStock, 5);
  EXPECT_EQ(gold, 1000 - 3 * 40);
  EXPECT_EQ(beerRestockAmount, 20);

  // A full stock "restocks" nothing for nothing and still plays the effect.
  audioLog().clear();
  beerRestockAmount = 3;
  play("2\n");
  EXPECT_EQ(beerStock, 5);
  EXPECT_EQ(gold, 880);
  EXPECT_EQ(beerRestockAmount, 3);
  EXPECT_EQ(effects("GIRestock"), 1);

  // A stock above the capacity (from a file) is not bought back.
  beerStock = 12;
  play("2\n");
  EXPECT_EQ(beerStock, 12);
  EXPECT_EQ(gold, 880);

  // Not enough gold: nothing.
  beerStock = 0;
  gold = 39;
  beerRestockAmount = 1;
  play("2\n");
  EXPECT_EQ(beerStock, 0);

  // The amount keeps to 1..20.
  beerRestockAmount = 20;
  play("x\nX\n");
  EXPECT_EQ(beerRestockAmount, 20);
  beerRestockAmount = 1;
  play("z\nZ\n");
  EXPECT_EQ(beerRestockAmount, 1);
  play("x\nx\nz\n");
  EXPECT_EQ(beerRestockAmount, 2);
}

TEST_F(TavernTest, DrinkingFromSoberCountsUpToTwoPastTheTolerance) {
  beerStock = 9;
  drunkTolerance = 3;
  drunkenness = 0;
  alehouseLevel = 0;
  std::string script;
  for (int i = 0; i < 7; ++i) script += "d\nk";
  play(script);
  const char* lines[] = {
      "> You have drank a beer! Your entertainment ENERGY has increased! [1/4]",
      "> You have drank a beer! Your entertainment ENERGY has increased! [2/4]",
      "> You have drank a beer! Your entertainment ENERGY has increased! [3/4]",
      "> You have drank a beer! You are now completely drunk! [4/4]",
      "> You are way too drunk! You should probably stop drinking! [5/4]",
  };
  for (const char* line : lines) EXPECT_EQ(keptScreensShowing(line), 1) << line;
  EXPECT_EQ(keptScreensShowing("> You are way too drunk! You should probably stop drinking! [6/4]"),
            2)
      << "the seventh beer stays at 6";
  EXPECT_EQ(drunkTolerance, 4);
  EXPECT_EQ(drunkenness, 6);
  EXPECT_EQ(beerStock, 2) << "every drink uses a beer";
  EXPECT_EQ(alehouseLevel, 3);

  // The next bout, started drunk, leaves the tolerance alone; no beer, no drink.
  beerStock = 0;
  play("d\nD\n");
  EXPECT_EQ(drunkenness, 6);
  EXPECT_EQ(drunkTolerance, 4);
}

TEST_F(TavernTest, VouchersBringPatronsUntilTheTavernIsFull) {
  patronsWaiting = 32;
  marketingVouchers = 1;
  play("r\nk");
  EXPECT_EQ(marketingVouchers, 1);
  EXPECT_EQ(keptScreensShowing("The tavern has reached maximum occupancy!"), 1);

  patronsWaiting = 0;
  play("R\nk");
  EXPECT_EQ(marketingVouchers, 0);
  EXPECT_GE(patronsWaiting, 6);
  EXPECT_LE(patronsWaiting, 32);
  EXPECT_EQ(effects("GIQuestDone"), 1);

  play("r\nk");
  EXPECT_EQ(keptScreensShowing("> You do not have a Marketing Voucher to use."), 1);
}

TEST_F(TavernTest, EntertainingSpendsEnergyAndNeverTakesTheLastHp) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    seedAllEngines(seed);
    patronsWaiting = 2;
    beerStock = 0;
    alehouseLevel = 1;
    playerHp = 1;
    play("5\nkkk");
    EXPECT_EQ(alehouseLevel, 0) << seed;
    EXPECT_GE(patronsWaiting, 0) << seed;
    EXPECT_EQ(beerStock, 0) << seed;
    EXPECT_EQ(playerHp, 1) << seed;
  }
  // Without energy, nothing.
  const std::size_t before = device->keptScreens().size();
  play("5\n");
  EXPECT_EQ(device->keptScreens().size(), before + 2) << "only the screen, and again";
}

TEST_F(TavernTest, BountiesAreTakenFollowedAndClaimed) {
  tavernJobsDone = 4;
  play("q\nk");
  EXPECT_EQ(tavernJobActive, 1);
  EXPECT_GE(tavernJobTarget, 6);
  EXPECT_LE(tavernJobTarget, 15);
  EXPECT_EQ(keptScreensShowing("> Apparently there's a reward for slaying "), 1);

  tavernJobTarget = 7;
  tavernJobKills = 6;
  play("Q\nk");
  EXPECT_EQ(keptScreensShowing("> Looks like I have to slay 1 more enemy."), 1);
  tavernJobKills = 5;
  play("Q\nk");
  EXPECT_EQ(keptScreensShowing("> Looks like I have to slay 2 more enemies."), 1);
  play("");
  EXPECT_EQ(
      terminal.cell(static_cast<int>(row(rowStarting("| ")).find("Q]")), rowStarting("| ")).fg,
      colorOf(12))
      << "an unfinished bounty shows red";

  // Claimed: an item for sure, gold on a d2's 2 (seeded for it here).
  tavernJobKills = 7;
  playerLevel = 10;
  priceDrift = 30;
  gold = 0;
  for (std::uint64_t seed = 1; gold == 0 && seed < 20; ++seed) {
    seedAllEngines(seed);
    tavernJobActive = 1;
    tavernJobTarget = 7;
    tavernJobKills = 7;
    tavernJobsDone = 4;
    play("q\n" + std::string(40, 'k') + "\na\n");
    EXPECT_EQ(tavernJobActive, 0);
    EXPECT_EQ(tavernJobsDone, 5);
  }
  EXPECT_GE(gold, 1530);
  EXPECT_LE(gold, 4529);
  EXPECT_GE(keptScreensShowing("  Bounty Complete: Item Rewarded!"), 1);
}

TEST_F(TavernTest, WhileLyssaKeepsTheBarOnlyHerStoryAndThePastimesWork) {
  lyssaQuestState = 0;
  strangerQuestState = 0;
  patronsWaiting = 5;
  beerStock = 1;
  gold = 1000;
  play("");
  const int title = rowStarting("| TAVERN:");
  EXPECT_EQ(row(title),
            "| TAVERN:                                           [Q] Bounty   [T] to Talk  |");
  for (int n = 0; n < 5; ++n) EXPECT_EQ(menuRow(n), "") << n;
  EXPECT_EQ(menuRow(5), " [A] Back");

  // Selling, restocking, upgrading and the stash do nothing; a drink still goes down.
  play("1\n2\n3\n4\nd\nk");
  EXPECT_EQ(gold, 1000);
  EXPECT_EQ(tavernLevel, 1);
  EXPECT_EQ(inStash, 0);
  EXPECT_EQ(beerStock, 0);
  EXPECT_EQ(drunkenness, 1);

  // "T" opens Lyssa's talk only while she is there.
  play("t\na\n");
  EXPECT_EQ(keptScreensShowing(lyssaTalkTree.questions[0]), 1);
  lyssaQuestState = 1;
  play("t\nk");
  EXPECT_EQ(keptScreensShowing(lyssaTalkTree.questions[0]), 1);
}

TEST_F(TavernTest, LeavingGoesBackToTheHub) {
  EXPECT_TRUE(play("a\n"));
  EXPECT_GE(effects("GIFootsteps"), 1);
  EXPECT_FALSE(play("nothing\n\n"));
}

}  // namespace
