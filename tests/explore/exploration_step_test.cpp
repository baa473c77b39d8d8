/*
 * Checks one exploration step: the walk animation and its holds, the per-step counters, the
 * dispatcher when an event marker waits, and the chance meetings decided by the step's d30. Each
 * test pins the dice with steerDice, following the order in which the step draws: the walk d3, the
 * treasure d30, the step d30, then any meeting's own draw. One engine state then gives the wanted
 * outcome.
 */
#include "explore/exploration_step.h"

#include <gtest/gtest.h>

#include "explore_test_support.h"
#include "front/build_info.h"
#include "state/abilities.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/story.h"
#include "state/town.h"
#include "town/walking.h"

namespace {

class StepTest : public ExploreTest {
 protected:
  void SetUp() override {
    ExploreTest::SetUp();
    // A level-1 character without a waiting event: the dispatcher draws nothing.
    playerLevel = 1;
    eventMarkerShown = 0;
    eventLock = 0;
    debugMode = 0;
    guardianEnergy = 3;
    drunkenness = 0;
    potatoFollower = 0;
    ultUnlocked = 0;
    subAreaWalk = 0;
    zone2Victories = 0;
    // Background 4 is the one the dispatcher's redraw must move away from, so any change proves
    // the dispatcher ran.
    backgroundNumber = 4;
    playerHp = 10;
    playerMaxHp = 100;
  }
  void TearDown() override {
    debugMode = 0;
    ExploreTest::TearDown();
  }
  // Steers the walk's d3 (roll 3, the shortest), the treasure roll (no quest is open, so it
  // finds nothing), the step's d30 and the potato's d3.
  void steerStep(int d30, int potatoD3 = 0) {
    steerDice([&](MinStdEngine& e) {
      // Only a roll of 3 is accepted, so every steered walk is the shortest one.
      if (uniformInt(e, 1, 3) != 3) return false;
      uniformInt(e, 1, 30);
      if (uniformInt(e, 1, 30) != d30) return false;
      // A potatoD3 of 0 leaves any further draw unsteered.
      return potatoD3 == 0 || uniformInt(e, 1, 3) == potatoD3;
    });
  }
};

TEST_F(StepTest, WalksCountsAndReturnsForTheFightWhenNothingHappens) {
  // Drunkenness starts above 0 so one step's sobering shows: 3 becomes 2.
  drunkenness = 3;
  steerStep(1);
  takeExplorationStep();
  EXPECT_EQ(footstepsDelay, 100) << "the full walking animation";
  EXPECT_EQ(device->holds.size(), 9u);
  EXPECT_EQ(guardianEnergy, 4);
  EXPECT_EQ(drunkenness, 2);
  EXPECT_EQ(lastRoll, 1) << "lastRoll holds the step's d30";
  EXPECT_EQ(potatoFollower, 0);

  steerStep(1);
  takeExplorationStep();
  steerStep(1);
  takeExplorationStep();
  EXPECT_EQ(drunkenness, 0) << "sobering stops at 0";
  EXPECT_EQ(guardianEnergy, 6) << "no cap on the road";
}

TEST_F(StepTest, AWaitingEventTakesTheQuickWalk) {
  eventMarkerShown = 2;
  // With an event waiting, the walk's d3 is not drawn. The treasure d30 comes first, then
  // backgrounds are redrawn until one differs from 4. A d10 of 5 is rejected, then come the d55
  // and the step's d30.
  steerDice([](MinStdEngine& e) {
    uniformInt(e, 1, 30);  // the treasure roll
    int background;
    do background = uniformInt(e, 1, 10);
    while (background == 4);
    if (uniformInt(e, 1, 10) == 5) return false;
    uniformInt(e, 1, 55);
    return uniformInt(e, 1, 30) == 1;
  });
  takeExplorationStep();
  EXPECT_EQ(footstepsDelay, 70);
  EXPECT_EQ(device->holds.size(), 9u);
  EXPECT_NE(backgroundNumber, 4) << "the dispatcher considered an event";
  EXPECT_EQ(eventLock, 0) << "but a level-1 character meets none";
}

TEST_F(StepTest, AnEventEndsTheStepAfterTheEnergyWasCounted) {
  eventMarkerShown = 2;
  // debugMode together with a d55 of 14 lets this level-1 character meet an event, unlike the case
  // above.
  debugMode = 1;
  steerDice([](MinStdEngine& e) {
    uniformInt(e, 1, 30);  // the treasure roll
    int background;
    do background = uniformInt(e, 1, 10);
    while (background == 4);
    return uniformInt(e, 1, 10) != 5 && uniformInt(e, 1, 55) == 14;
  });
  keys(
      "x"
      "1\n"
      "x");
  EXPECT_TRUE(endsInHubJump(takeExplorationStep));
  // Energy went from 3 to 4 before the event's jump to the hub cut the step short.
  EXPECT_EQ(guardianEnergy, 4);
  EXPECT_EQ(playerHp, 100);
  EXPECT_EQ(eventLock, 1);
}

TEST_F(StepTest, PotatoFollowsOnA28AndTheStepStillReturns) {
  const char* const sentences[] = {"A SMALL POTATO has decided to follow you around!",
                                   "A MEDIUM POTATO has decided to follow you around!",
                                   "A LARGE POTATO has decided to follow you around!"};
  for (int size = 1; size <= 3; ++size) {
    SCOPED_TRACE(size);
    potatoFollower = 0;
    device->waits.clear();
    // A 28 on the d30 opens the potato meeting, and its d3 picks the size named in the sentence on
    // row 17.
    steerStep(28, size);
    keys("x");
    takeExplorationStep();
    EXPECT_EQ(potatoFollower, 1);
    ASSERT_EQ(device->waits.size(), 1u);
    const std::string shown = splitRows(device->waits[0])[17];
    // Leading blanks are dropped because the sentence is centred.
    EXPECT_EQ(shown.substr(shown.find_first_not_of(' ')), sentences[size - 1]);
  }
}

TEST_F(StepTest, ChanceMeetingsWithClosedGatesDoNothing) {
  struct Case {
    int d30;
    double ult;
    double subArea;
    double potato;
  };
  // 26 without the Ultimate, 27 during a walk and 28 with a potato already along are closed.
  for (const Case& c : {Case{26, 0, 0, 0}, Case{27, 0, 1, 0}, Case{28, 0, 0, 1}}) {
    SCOPED_TRACE(c.d30);
    ultUnlocked = c.ult;
    subAreaWalk = c.subArea;
    potatoFollower = c.potato;
    device->waits.clear();
    steerStep(c.d30);
    takeExplorationStep();
    // No screen is shown at all, yet lastRoll still keeps the d30.
    EXPECT_TRUE(device->waits.empty());
    EXPECT_EQ(lastRoll, c.d30);
    EXPECT_EQ(potatoFollower, c.potato);
  }
}

}  // namespace
