/*
 * Checks how the world clock advances hours and runs the daily refresh, through the globals both
 * change. The fixture opens the terminal on a HeadlessDevice, so a test can script keys and read
 * the text drawn on screen. It seeds every random engine with a fixed value, so random results
 * repeat from run to run, and random outcomes are checked by range. A Wizard in slot 1 is placed
 * in a temporary working folder, so the saves that night and day changes trigger land in its Data
 * folder.
 */
#include "state/world_clock.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/headless_device.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/session.h"
#include "state/story.h"
#include "state/town.h"
#include "state_test_support.h"

namespace {
class WorldClock : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<HeadlessDevice>();
    device_ = device.get();
    terminal.open(std::move(device), "t");
    seedAllEngines(11);
    characterInPlay = 1;
    currentSlot = 1;
    className = "Wizard";
    gameModeCode = "1";
  }
  void TearDown() override { terminal.close(); }

  // The terminal owns the device after open(); this pointer stays valid only until TearDown closes
  // the terminal.
  HeadlessDevice* device_ = nullptr;
  TempWorkDir dir_;
};

TEST_F(WorldClock, AnOrdinaryStepRaisesTheHourAndMiningEnergyBelowTen) {
  const struct { double energy, after; } cases[] = {{3, 4}, {9.5, 10.5}, {10, 10}, {12, 12}};
  for (const auto& c : cases) {
    hourOfDay = 5;
    miningEnergy = c.energy;
    advanceClock();
    EXPECT_EQ(hourOfDay, 6);
    EXPECT_EQ(miningEnergy, c.after) << c.energy;
  }
}

// Hour 12 wraps to 1 and day turns to night. On the first nightfall, templeEmbersUsed resets and
// the notice on row 17 waits for a key, which consumes the scripted "x".
TEST_F(WorldClock, TheFirstNightfallIsSavedAndAnnouncedOnce) {
  device_->addScript("x");
  hourOfDay = 12;
  isDaytime = 1;
  nightfallShown = 0;
  templeEmbersUsed = 1;
  advanceClock();
  EXPECT_EQ(hourOfDay, 1);
  EXPECT_EQ(isDaytime, 0);
  EXPECT_EQ(nightfallShown, 1);
  EXPECT_EQ(templeEmbersUsed, 0);
  EXPECT_NE(terminal.cellRow(17).find("Nightfall is upon us... the undead have grown stronger."),
            std::string::npos);
  EXPECT_EQ(device_->keysLeft(), 0u);
  // The file was written before night fell.
  const auto lines = fileLines("Data/savefilew_korvane.dat");
  // On disk isDaytime is still 1 but nightfallShown is already 1. The shown flag is set before the
  // save and the daytime flag changes after it.
  ASSERT_EQ(lines.size(), 471u);
  EXPECT_EQ(lines[402], "1");  // isDaytime
  EXPECT_EQ(lines[440], "1");  // nightfallShown

  // The next night passes without a notice (no key is left to wait for).
  hourOfDay = 12;
  isDaytime = 1;
  advanceClock();
  EXPECT_EQ(isDaytime, 0);
}

// At dawn, mining energy refills to 10, priceDrift rises by 10, the victory count clears, and the
// background is re-rolled to a different value from 1 to 10.
TEST_F(WorldClock, DawnRefillsMiningAndRefreshesTheTown) {
  hourOfDay = 12;
  isDaytime = 0;
  miningEnergy = 2;
  priceDrift = 30;
  victoriesSinceRefresh = 4;
  backgroundNumber = 3;
  advanceClock();
  EXPECT_EQ(hourOfDay, 1);
  EXPECT_EQ(isDaytime, 1);
  EXPECT_EQ(miningEnergy, 10);
  EXPECT_EQ(priceDrift, 40);
  EXPECT_EQ(victoriesSinceRefresh, 0);
  EXPECT_NE(backgroundNumber, 3);
  EXPECT_GE(backgroundNumber, 1);
  EXPECT_LE(backgroundNumber, 10);
}

// Ratings at or below 1250 stay where they are, and the loss grows with the rating: 1251 loses 5,
// 1451 loses 7, 2200 loses 11, and 2351 and 3000 lose 15. With only 4 ranked games played, a 2000
// rating is left alone.
TEST_F(WorldClock, RankedRatingsDecayByBand) {
  const struct {
    double rating, after;
  } cases[] = {{1250, 1250}, {1251, 1246}, {1300, 1295},     {1450, 1444}, {1451, 1444},
               {2200, 2189}, {2350, 2338}, {2350.5, 2350.5}, {2351, 2336}, {3000, 2985}};
  for (const auto& c : cases) {
    rankedGamesPlayed = 5;
    rankedRating = c.rating;
    runDailyRefresh();
    EXPECT_EQ(rankedRating, c.after) << c.rating;
  }
  rankedGamesPlayed = 4;
  rankedRating = 2000;
  runDailyRefresh();
  EXPECT_EQ(rankedRating, 2000);
}

// A stocked book slot gets a new title every day. The held keystones and a nonzero blacksmith
// counter are untouched, while a counter at 0 is re-rolled to 1 or 2.
TEST_F(WorldClock, StockedBooksGetNewTitlesAndOffersStayUntilUsed) {
  portal2KeystoneHeld = 2;
  blacksmithQuestCounter = 2;
  for (int day = 0; day < 20; ++day) {
    bookSlot1Stocked = 1;
    bookTitle1 = "old";
    runDailyRefresh();
    EXPECT_NE(bookTitle1, "old");
    EXPECT_EQ(portal2KeystoneHeld, 2);
    EXPECT_EQ(blacksmithQuestCounter, 2);
  }
  blacksmithQuestCounter = 0;
  runDailyRefresh();
  EXPECT_TRUE(blacksmithQuestCounter == 1 || blacksmithQuestCounter == 2);
}

// Over 30 days, the silver key's base price rises by 4 to 13 each day and the diamond's by three
// quarters of that rise. The sale price stays within 15% of the base, patrons waiting run from 3
// to 6, and the beer prices keep to their bands.
TEST_F(WorldClock, RefreshMovesPricesWithinTheirBands) {
  tavernLevel = 1;
  priceDrift = 0;
  highestZoneTier = 1;
  playerLevel = 3;
  for (int day = 0; day < 30; ++day) {
    const double silverBefore = silverKeyBasePrice;
    const double diamondBefore = diamondBasePrice;
    patronsWaiting = 0;
    runDailyRefresh();
    const double rise = silverKeyBasePrice - silverBefore;
    EXPECT_GE(rise, 1 + 3);
    EXPECT_LE(rise, 10 + 3);
    EXPECT_DOUBLE_EQ(diamondBasePrice - diamondBefore, 0.75 * rise);
    EXPECT_GE(silverKeyPrice, 0.85 * silverKeyBasePrice - 1e-9);
    EXPECT_LE(silverKeyPrice, 1.15 * silverKeyBasePrice + 1e-9);
    EXPECT_GE(patronsWaiting, 3);
    EXPECT_LE(patronsWaiting, 6);
    EXPECT_GE(beerRestockPrice, 10);
    EXPECT_LE(beerRestockPrice, 194);
    EXPECT_GE(beerPrice, 110);
    EXPECT_LE(beerPrice, 209);
    // Spread 1..200, drift 10 per day, tier 1: the offer price stays in its window.
    EXPECT_GE(offerPriceFactor, 1 + 100 + 10 * priceDrift + 100);
    EXPECT_LE(offerPriceFactor, 1999 + 200 + 100 + 10 * priceDrift + 100);
  }
}

// Each title must begin with one of the listed openings and a space, with something after it.
TEST(BookTitles, StartWithAnOpeningAndEndWithAName) {
  seedAllEngines(3);
  const char* openings[] = {"Journey of",   "Tale of",    "Story of",    "Legend of",
                            "Fable of",     "History of", "The Life of", "Whispers of",
                            "Lifestyle of", "Perks of",   "Trials of"};
  for (int i = 0; i < 50; ++i) {
    const std::string title = makeBookTitle();
    bool opened = false;
    for (const char* opening : openings) {
      const std::string prefix = std::string(opening) + " ";
      if (title.rfind(prefix, 0) == 0 && title.size() > prefix.size()) opened = true;
    }
    EXPECT_TRUE(opened) << title;
  }
}
}  // namespace
