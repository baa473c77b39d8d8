/*
 * Tests rollRandomEvent. It checks eventLock, decides whether an event is considered, rerolls the
 * background, draws a d10 and a d55 from diceEngine, and runs what eventCase maps the roll to. At
 * level 5 and above a d100 chance is drawn first, and 98 or more, or a forced marker of 2, lets an
 * event go ahead. Below level 5 only the forced marker does, and no chance is drawn. steer and
 * drawsAfterChance replay this draw order so each test gets the rolls it needs. A started event
 * sets eventLock to 1 and shows a splash.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bosses/optional_bosses.h"
#include "explore/event_dispatcher.h"
#include "explore/events/coin_flip_finds.h"
#include "explore/events/loot_events.h"
#include "explore/events/pamphlet.h"
#include "explore/events/path_oddities.h"
#include "explore/events/risky_encounters.h"
#include "explore/events/wayside_events.h"
#include "explore/ground_item_events.h"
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

// The background reroll repeats while it equals the current number, so how many draws it takes
// varies. It must be replayed exactly before the d10 and d55 can be matched.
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
    // Below level 5 the dispatcher draws no chance, so the predicate must start at the background
    // roll, or every later draw would be off by one.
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
  // 97 and 1 fail unforced, while 98 and 100 pass. With the marker forced to 2, even 1 and 97 are
  // considered.
  for (const Case& c : {Case{97, false, false}, Case{1, false, false}, Case{98, false, true},
                        Case{100, false, true}, Case{1, true, true}, Case{97, true, true}}) {
    SCOPED_TRACE(c.chance);
    backgroundNumber = 4;
    artDrawn = 1;
    eventLock = 0;
    audioLog().clear();
    eventMarkerShown = c.forced ? 2 : 0;
    steer(c.chance, {1, 14});  // the bread, eaten
    // The copy advanced by one d100 is the state expected when nothing but the chance is drawn.
    MinStdEngine copy = diceEngine;
    uniformInt(copy, 1, 100);
    lastRoll = -1;
    if (c.considered) {
      // x passes the splash, 1 and Enter eat the bread, and x closes its panel.
      keys("x1\nx");
      EXPECT_TRUE(endsInHubJump(rollRandomEvent));
    } else {
      rollRandomEvent();
    }
    // A considered event changes the background and clears artDrawn so the next draw makes new
    // scenery.
    EXPECT_EQ(backgroundNumber != 4, c.considered);
    EXPECT_EQ(artDrawn, c.considered ? 0 : 1);
    if (!c.considered) {
      EXPECT_EQ(diceEngine.state, copy.state) << "only the chance was drawn";
      EXPECT_EQ(lastRoll, -1) << "the chance leaves lastRoll alone";
    }
    EXPECT_EQ(eventLock, c.considered ? 1 : 0);
    EXPECT_EQ(eventStarted(), c.considered);
  }
}

TEST_F(DispatcherTest, BelowLevelFiveOnlyAForcedEventIsConsideredAndNothingIsDrawnOtherwise) {
  playerLevel = 4;
  const std::uint32_t before = diceEngine.state;
  rollRandomEvent();
  EXPECT_EQ(diceEngine.state, before);
  EXPECT_EQ(backgroundNumber, 4);

  eventMarkerShown = 2;
  // Chance 0 is never drawn at level 4; only the background, d10 1 and d55 10 are steered.
  steer(0, {1, 10});
  keys("x2\n");
  EXPECT_TRUE(endsInHubJump(rollRandomEvent));
  EXPECT_NE(backgroundNumber, 4);
  EXPECT_EQ(artDrawn, 0);
}

TEST_F(DispatcherTest, LockOf9999BlocksEveryCaller) {
  eventLock = 9999;
  eventMarkerShown = 2;
  const std::uint32_t before = diceEngine.state;
  // The lock is checked before the level and the marker: at levels 1, 4 and 50, with a forced
  // marker, nothing is drawn and nothing changes.
  for (double level : {1.0, 4.0, 50.0}) {
    playerLevel = level;
    rollRandomEvent();
  }
  EXPECT_EQ(diceEngine.state, before);
  EXPECT_EQ(backgroundNumber, 4);
  EXPECT_EQ(artDrawn, 1);
  EXPECT_EQ(eventLock, 9999);
}

// Chance 99 passes, and d55 14 is the bread, which raises 10 HP to the maximum of 100.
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

  // With debugMode on, the same d10 7 and d55 2 run the Potion event, shown by its music and its
  // panel row, and the lock closes.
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

// d55 values 10, 11 and 12 all open one boss screen, whose title is the six question marks after
// 37 spaces.
TEST_F(DispatcherTest, TheBossRollsOpenTheMysteryBossScreen) {
  for (int d55 : {10, 11, 12}) {
    SCOPED_TRACE(d55);
    backgroundNumber = 4;
    eventLock = 0;
    audioLog().clear();
    steer(100, {2, d55});
    device->waits.clear();
    keys("x2\n");  // past the splash, then leave
    EXPECT_TRUE(endsInHubJump(rollRandomEvent));
    EXPECT_TRUE(eventStarted());
    EXPECT_EQ(eventLock, 1);
    ASSERT_FALSE(device->waits.empty());
    const std::string& shown = device->waits.back();
    EXPECT_NE(shown.find(std::string(37, ' ') + "??????"), std::string::npos) << shown;
    EXPECT_NE(shown.find("> (BOSS ENCOUNTER)"), std::string::npos) << shown;
  }
}

// Rolls 51 to 55 all map to the Pamphlet event, so the table has fewer distinct events than sides.
TEST_F(DispatcherTest, CaseTableMapsEveryRollToItsEvent) {
  struct Case {
    const char* title;
    int pad;
    void (*run)();
  };
  // Roll k is row k - 1; the three boss rolls are the one mystery boss screen.
  const Case cases[kEventRollSides] = {
      {"Item Drop", 33, runItemDropEvent},
      {"Potion", 33, runPotionEvent},
      {"Syringe", 34, runSyringeEvent},
      {"Wooden Crate", 32, runWoodenCrateEvent},
      {"Locked Chest", 31, runLockedChestEvent},
      {"Explosive Mine", 29, runExplosiveMineEvent},
      {"Unknown Stranger", 29, runUnknownStrangerEvent},
      {"Bottomless Pit", 29, runBottomlessPitEvent},
      {"Arena Gladiator", 30, runArenaGladiatorEvent},
      {"??????", 37, showMysteryBossEvent},
      {"??????", 37, showMysteryBossEvent},
      {"??????", 37, showMysteryBossEvent},
      {"Sticky Goo", 32, runStickyGooEvent},
      {"Bread", 35, runBreadEvent},
      {"Crafting Material", 29, runCraftingMaterialEvent},
      {"Mysterious Shrine", 29, runMysteriousShrineEvent},
      {"Glowing Orb", 32, runGlowingOrbEvent},
      {"Two Passages", 31, runTwoPassagesEvent},
      {"Piles of Gold", 31, runPilesOfGoldEvent},
      {"Fruit", 34, runFruitEvent},
      {"Beggar", 34, runBeggarEvent},
      {"Skull", 34, runSkullEvent},
      {"Hot Spring", 32, runHotSpringEvent},
      {"Sleeping Man", 32, runSleepingManEvent},
      {"Circle", 34, runCircleEvent},
      {"River", 35, runRiverEvent},
      {"Floating Ghost", 31, runFloatingGhostEvent},
      {"Flying Potato", 31, runFlyingPotatoEvent},
      {"Broken Weapon", 31, runBrokenWeaponEvent},
      {"Broken Armor", 31, runBrokenArmorEvent},
      {"Some Random Onions", 29, runSomeRandomOnionsEvent},
      {"A Giant Turtle", 31, runGiantTurtleEvent},
      {"Strange Sounds", 31, runStrangeSoundsEvent},
      {"Tangled Vines", 31, runTangledVinesEvent},
      {"Wall of Fire", 31, runWallOfFireEvent},
      {"Wall of Water", 31, runWallOfWaterEvent},
      {"Card", 35, runCardEvent},
      {"Ringing Noise", 31, runRingingNoiseEvent},
      {"Strange Woman", 31, runStrangeWomanEvent},
      {"Strange Hobo", 31, runStrangeHoboEvent},
      {"Strange Book", 31, runStrangeBookEvent},
      {"Lemon", 36, runLemonEvent},
      {"Cow", 36, runCowEvent},
      {"Severed Arm", 33, runSeveredArmEvent},
      {"Bundle of Fruits", 33, runBundleOfFruitsEvent},
      {"Metal Piece", 33, runMetalPieceEvent},
      {"A Banana", 34, runBananaEvent},
      {"Boulder", 35, runBoulderEvent},
      {"Bunny", 35, runBunnyEvent},
      {"Glowing Crystal", 31, runGlowingCrystalEvent},
      {"Pamphlet", 32, runPamphletEvent},
      {"Pamphlet", 32, runPamphletEvent},
      {"Pamphlet", 32, runPamphletEvent},
      {"Pamphlet", 32, runPamphletEvent},
      {"Pamphlet", 32, runPamphletEvent},
  };
  for (int roll = 1; roll <= kEventRollSides; ++roll) {
    SCOPED_TRACE(roll);
    const Case& c = cases[roll - 1];
    EXPECT_STREQ(eventCase(roll).title, c.title);
    EXPECT_EQ(eventCase(roll).pad, c.pad);
    EXPECT_EQ(eventCase(roll).run, c.run);
  }
  // Rolls 0 and 56 lie outside 1..kEventRollSides and get roll 1's entry.
  EXPECT_STREQ(eventCase(0).title, "Item Drop") << "a roll out of range falls back on the first";
  EXPECT_STREQ(eventCase(56).title, "Item Drop");
  // Every title row stands about the middle of the 80 columns (Bundle of Fruits the furthest).
  for (int roll = 1; roll <= kEventRollSides; ++roll) {
    const EventCase& event = eventCase(roll);
    const bool boss = std::strcmp(event.title, "??????") == 0;
    // A normal title is printed as ">> title <<", which adds 6 characters, while the boss title is
    // counted bare. River: 35 + (5 + 6) / 2 = 40.5, within 4 of column 40. Boss: 37 + 6 / 2 = 40.
    const double width = std::strlen(event.title) + (boss ? 0 : 6);
    EXPECT_LE(std::abs(event.pad + width / 2 - 40), 4) << roll;
  }
}

TEST_F(DispatcherTest, ACuriosityIsTheD10OfFiveAtAnyLevel) {
  playerLevel = 1;
  eventMarkerShown = 2;
  // At level 1 no chance is drawn, so the steering starts at the background, which must differ
  // from 4, and requires only a d10 of 5.
  steerDice([](MinStdEngine& e) {
    int background;
    do background = uniformInt(e, 1, 10);
    while (background == 4);
    return uniformInt(e, 1, 10) == 5;
  });
  keys("x4\n");
  EXPECT_TRUE(endsInHubJump(rollRandomEvent));
  EXPECT_TRUE(eventStarted());
  EXPECT_EQ(eventLock, 1);
  EXPECT_EQ(row(22), " [4] Walk Away.");
}

}  // namespace
