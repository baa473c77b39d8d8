/*
 * Tests the full-screen notices, which frame rows 0 and 23 and wait for a key on row 24. It also
 * checks the counters, ranks and unlock flags that some notices change. The fixture creates a Data
 * directory, and its TearDown resets the touched globals so later tests see their defaults. Keys
 * are queued one per notice.
 */
#include "runtime/notices.h"

#include <gtest/gtest.h>

#include "runtime/jumps.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

class NoticeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::filesystem::create_directory("Data");
  }
  void TearDown() override {
    survivalModeActive = 0;
    arenaRank = 1;
    gameModeCode = "null";
    lunaticModeUnlocked = survivalModeUnlocked = 0;
    wulfEssences = 0;
    lycanQuestState = 0;
    HeadlessTest::TearDown();
  }
  // Every notice fills the screen: frames on rows 0 and 23, the pause on row 24.
  void expectFramed() {
    EXPECT_EQ(row(0), kFrame);
    EXPECT_EQ(row(23), kFrame);
    EXPECT_EQ(row(24), " Press any key to continue...");
    EXPECT_EQ(textColor, 15);
  }
};

TEST_F(NoticeTest, GenericNoticeLayout) {
  keys("x");
  showNotice("Nightfall is upon us... the undead have grown stronger.");
  expectFramed();
  EXPECT_EQ(row(16), kFrame);
  EXPECT_EQ(row(17),
            std::string(12, ' ') + "Nightfall is upon us... the undead have grown stronger.");
  EXPECT_EQ(row(18), kFrame);
  EXPECT_NE(row(3).find('!'), std::string::npos);
  EXPECT_EQ(row(14), "");
}

TEST_F(NoticeTest, GreenNoticeColoursOnlyTheMessage) {
  keys("x");
  showGreenNotice("Careful!");
  expectFramed();
  // "Careful!" has 8 characters, so it starts at column 36, and its first cell is green with no
  // red.
  EXPECT_EQ(terminal.cell(36, 17).ch, 'C');
  EXPECT_GT(terminal.cell(36, 17).fg.g, 200);
  EXPECT_EQ(terminal.cell(36, 17).fg.r, 0);
}

TEST_F(NoticeTest, EventHeaderShowsTheMessageUncentred) {
  keys("x");
  eventMessage = "You found 20 gold.";
  showEventHeader();
  expectFramed();
  EXPECT_EQ(row(21), kFrame);
  EXPECT_EQ(row(22), "  You found 20 gold.");
  eventMessage = "";
  keys("x");
  showEventHeader();
  // With an empty message, row 22 keeps blank cells where the text would start.
  EXPECT_EQ(terminal.cellRow(22).substr(0, 3), "   ");
}

TEST_F(NoticeTest, AlertIsOrange) {
  keys("x");
  showAlertScreen();
  expectFramed();
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(row(22), "");
  EXPECT_EQ(terminal.cell(37, 3).ch, '!');
  EXPECT_EQ(terminal.cell(37, 3).fg.r, 255);
}

TEST_F(NoticeTest, FindNoticesCountBeforeShowing) {
  const double vouchers = marketingVouchers;
  keys("xy");
  showMarketingVoucherNotice();
  expectFramed();
  EXPECT_EQ(marketingVouchers, vouchers + 1);
  // ">> Marketing Voucher <<" is 23 characters, and (80 - 23) / 2 rounded down is 28.
  EXPECT_EQ(row(1), std::string(28, ' ') + ">> Marketing Voucher <<");
  EXPECT_EQ(row(22),
            "  You have found a Marketing Voucher, usable at the Tavern for more patrons!");
  const double coupons = commodityCoupons;
  showCommodityCouponNotice();
  EXPECT_EQ(commodityCoupons, coupons + 1);
  EXPECT_EQ(row(22), "  You have found a Commodity Coupon, redeemable at the Market for an item!");
}

TEST_F(NoticeTest, ArenaRankAlternatesTheSoulShardLine) {
  arenaRank = 1;
  keys("xy");
  showArenaRankNotice();
  expectFramed();
  // From rank 1 the notice shows rank 2 and awards the shard; the second call shows the promise
  // line instead.
  EXPECT_EQ(row(1), std::string(20, ' ') + "Your Arena Rank has been INCREASED to: 2");
  EXPECT_NE(row(22).find("Congratulations! You have won a SOUL SHARD!"), std::string::npos);
  showArenaRankNotice();
  EXPECT_NE(row(22).find("You will win a SOUL SHARD upon conquering your next arena battle."),
            std::string::npos);
}

TEST_F(NoticeTest, SurvivalStageWaitsWithoutDelay) {
  survivalModeActive = 1;
  arenaRank = 4;
  keys("x");
  const long long start = device->nowMs();
  showArenaRankNotice();
  // In survival mode, rank 4 shows stage 5, and the notice waits for a key with no time passing on
  // the device clock.
  EXPECT_EQ(device->nowMs(), start);
  EXPECT_EQ(row(1), std::string(32, ' ') + "SURVIVAL STAGE 5");
  EXPECT_EQ(row(23), kFrame);
}

TEST_F(NoticeTest, WulfEssenceJumpsToTheHubAndCompletesOnTheThird) {
  wulfEssences = 2;
  keys("xy");
  int passes = 0;
  runAnchored<HubJump>(hubAnchorDepth, [&] {
    // The third essence sets lycanQuestState to 3 and the notice jumps to the hub, so the anchor
    // runs its body a second time; both queued keys are used.
    if (++passes == 1) showWulfEssenceNotice();
  });
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(wulfEssences, 3);
  EXPECT_EQ(lycanQuestState, 3);
  EXPECT_EQ(row(17), "> Well done... report back to Lycan to complete the ritual. He's waiting.");
  EXPECT_EQ(device->keysLeft(), 0u);
}

TEST_F(NoticeTest, ModeUnlocksShowOncePerAccount) {
  struct Case {
    const char* mode;
    int notices;
  };
  for (const Case& c : {Case{"2", 2}, Case{"1", 1}, Case{"3", 0}, Case{"4", 0}}) {
    lunaticModeUnlocked = survivalModeUnlocked = 0;
    gameModeCode = c.mode;
    const int before = device->keyWaits;
    keys("xx");
    announceModeUnlocks();
    // Mode "2" shows two unlock notices, "1" shows one, and "3" and "4" show none; the second call
    // shows none because the flags are now set.
    EXPECT_EQ(device->keyWaits - before, c.notices) << c.mode;
    const int after = device->keyWaits;
    announceModeUnlocks();
    EXPECT_EQ(device->keyWaits, after);
    while (device->keysLeft() > 0) terminal.waitKey();
  }
}

}  // namespace
