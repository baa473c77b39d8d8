#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "explore/event_dispatcher.h"
#include "explore_test_support.h"
#include "front/build_info.h"
#include "state/character.h"
#include "state/hub_state.h"

namespace {

// The dispatcher's draws after its chance: the new background, the d10, then the d55.
struct Draws {
  int d10;
  int d55;
};

bool drawsAfterChance(MinStdEngine& e, double background, const Draws& want) {
  int number;
  do number = uniformInt(e, 1, 10);
  while (number == background);
  return uniformInt(e, 1, 10) == want.d10 && uniformInt(e, 1, 55) == want.d55;
}

class DispatcherTest : public ExploreTest {
 protected:
  void SetUp() override {
    ExploreTest::SetUp();
    eventLock = 0;
    eventMarkerShown = 0;
    playerLevel = 10;
    debugMode = 0;
    backgroundNumber = 4;
    artDrawn = 1;
    playerHp = 10;
    playerMaxHp = 100;
  }
  void TearDown() override {
    debugMode = 0;
    ExploreTest::TearDown();
  }
  // Steers the dice: at level 5 and above the chance comes first.
  void steer(int chance, const Draws& want) {
    const double background = backgroundNumber;
    const bool rolled = playerLevel >= 5;
    steerDice([&](MinStdEngine& e) {
      if (rolled && uniformInt(e, 1, 100) != chance) return false;
      return drawsAfterChance(e, background, want);
    });
  }
  bool eventStarted() const { return logged("effect GINewEvent"); }
};

TEST_F(DispatcherTest, ChanceOf98OrMoreStartsAnEventBelowItNothingHappens) {
  struct Case {
    int chance;
    bool forced;
    bool considered;
  };
  for (const Case& c : {Case{97, false, false}, Case{1, false, false}, Case{98, false, true},
                        Case{100, false, true}, Case{1, true, true}, Case{97, true, true}}) {
    SCOPED_TRACE(c.chance);
    backgroundNumber = 4;
    artDrawn = 1;
    eventMarkerShown = c.forced ? 2 : 0;
    steer(c.chance, {1, 20});  // the d55 of 20 starts nothing yet
    MinStdEngine copy = diceEngine;
    uniformInt(copy, 1, 100);
    lastRoll = -1;
    rollRandomEvent();
    EXPECT_EQ(backgroundNumber != 4, c.considered);
    EXPECT_EQ(artDrawn, c.considered ? 0 : 1);
    if (!c.considered) {
      EXPECT_EQ(diceEngine.state, copy.state) << "only the chance was drawn";
      EXPECT_EQ(lastRoll, -1) << "the chance leaves lastRoll alone";
    } else {
      EXPECT_EQ(lastRoll, 1) << "lastRoll holds the d10, not the d100 or the d55";
    }
    EXPECT_EQ(eventLock, 0);
    EXPECT_FALSE(eventStarted());
  }
}

TEST_F(DispatcherTest, BelowLevelFiveOnlyAForcedEventIsConsideredAndNothingIsDrawnOtherwise) {
  playerLevel = 4;
  const std::uint32_t before = diceEngine.state;
  rollRandomEvent();
  EXPECT_EQ(diceEngine.state, before);
  EXPECT_EQ(backgroundNumber, 4);

  eventMarkerShown = 2;
  steer(0, {1, 20});
  rollRandomEvent();
  EXPECT_NE(backgroundNumber, 4);
  EXPECT_EQ(artDrawn, 0);
}

TEST_F(DispatcherTest, LockOf9999BlocksEveryCaller) {
  eventLock = 9999;
  eventMarkerShown = 2;
  const std::uint32_t before = diceEngine.state;
  for (double level : {1.0, 4.0, 50.0}) {
    playerLevel = level;
    rollRandomEvent();
  }
  EXPECT_EQ(diceEngine.state, before);
  EXPECT_EQ(backgroundNumber, 4);
  EXPECT_EQ(artDrawn, 1);
  EXPECT_EQ(eventLock, 9999);
}

TEST_F(DispatcherTest, ARolledEventLocksShowsTheSplashAndEndsInTheHub) {
  steer(99, {3, 14});
  keys(
      "x"
      "1\n"
      "x");
  EXPECT_TRUE(endsInHubJump(rollRandomEvent));
  EXPECT_EQ(eventLock, 1);
  EXPECT_TRUE(eventStarted());
  EXPECT_EQ(playerHp, 100) << "the bread was eaten";
  EXPECT_EQ(device->keysLeft(), 0u);
}

TEST_F(DispatcherTest, LevelOneMeetsFixedEventsOnlyInDeveloperMode) {
  playerLevel = 1;
  eventMarkerShown = 2;
  steer(0, {7, 2});
  rollRandomEvent();
  EXPECT_FALSE(eventStarted());
  EXPECT_NE(backgroundNumber, 4) << "the background is chosen anew all the same";
  EXPECT_EQ(eventLock, 0);

  debugMode = 1;
  backgroundNumber = 4;
  steer(0, {7, 2});
  keys(
      "x"
      "1\n"
      "x");
  EXPECT_TRUE(endsInHubJump(rollRandomEvent));
  EXPECT_TRUE(logged("music Audio/211_Quest.ogg"));
  EXPECT_EQ(row(22).find("  You "), 0u) << "the potion's panel was shown";
  EXPECT_EQ(eventLock, 1);
}

TEST_F(DispatcherTest, RollsOfEventsNotInTheGameStartNothing) {
  struct Case {
    int d10;
    int d55;
  };
  // The curiosity d10, a boss screen, a pamphlet and a wayside event.
  for (const Case& c : {Case{5, 14}, Case{1, 10}, Case{2, 53}, Case{9, 24}}) {
    SCOPED_TRACE(c.d55);
    backgroundNumber = 4;
    steer(100, {c.d10, c.d55});
    rollRandomEvent();
    EXPECT_FALSE(eventStarted());
    EXPECT_EQ(eventLock, 0);
    EXPECT_NE(backgroundNumber, 4);
    EXPECT_EQ(lastRoll, c.d10);
  }
}

TEST_F(DispatcherTest, CaseTableHoldsEveryRollsTitleAndPad) {
  struct Case {
    int roll;
    const char* title;
    int pad;
    bool built;
  };
  const Case cases[] = {
      {1, "Item Drop", 33, false},
      {2, "Potion", 33, true},
      {3, "Syringe", 34, true},
      {9, "Arena Gladiator", 30, false},
      {10, "??????", 37, false},
      {11, "??????", 37, false},
      {12, "??????", 37, false},
      {14, "Bread", 35, true},
      {31, "Some Random Onions", 29, false},
      {42, "Lemon", 36, false},
      {50, "Glowing Crystal", 31, false},
      {51, "Pamphlet", 32, false},
      {55, "Pamphlet", 32, false},
      {0, "Item Drop", 33, false},
      {56, "Item Drop", 33, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_STREQ(eventCase(c.roll).title, c.title);
    EXPECT_EQ(eventCase(c.roll).pad, c.pad);
    EXPECT_EQ(eventCase(c.roll).run != nullptr, c.built);
  }
  // Every title row stands about the middle of the 80 columns (Bundle of Fruits the furthest).
  for (int roll = 1; roll <= kEventRollSides; ++roll) {
    const EventCase& event = eventCase(roll);
    const bool boss = std::strcmp(event.title, "??????") == 0;
    const double width = std::strlen(event.title) + (boss ? 0 : 6);
    EXPECT_LE(std::abs(event.pad + width / 2 - 40), 4) << roll;
  }
}

}  // namespace
