/*
 * Tests the chance finds of a road step: quest items, coupons and vouchers, the rose, mercenary
 * arrivals, townsfolk encounters, and the sub-area walk with its offer and six spots. Each test
 * steers the shared dice engine so that the roll under test lands on a chosen value. It queues
 * keys for the screens that wait, and checks through endsInHubJump that a find ends by jumping to
 * the hub. The game state it reads and sets is global. Recorded wait screens are split into rows,
 * so the banner on row 1 and the message on row 22 can be compared exactly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "explore/sub_area.h"
#include "explore/treasure_finds.h"
#include "explore/visitors.h"
#include "explore_test_support.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/story.h"
#include "state/town.h"
#include "talk/townsfolk_lines.h"
#include "town/hub_upkeep.h"
#include "town/zone_keys.h"

namespace {

class RoadFindsTest : public ExploreTest {
 protected:
  // Every test starts from a fresh level-10 hero at full health (100 of 100) in mode "1", so the
  // gates the tests flip are the only differences between runs.
  void SetUp() override {
    ExploreTest::SetUp();
    resetNewCharacter();
    characterName = "Tester";
    gameModeCode = "1";
    playerLevel = 10;
    playerHp = 100;
    playerMaxHp = 100;
  }
  // The predicate draws uniformInt(1, sides) and asks for value; for example, steerFirst(30, 5)
  // makes the find's d30 come up 5.
  void steerFirst(int sides, int value) {
    steerDice([=](MinStdEngine& e) { return uniformInt(e, 1, sides) == value; });
  }
};

TEST_F(RoadFindsTest, QuestItemsAreFoundOnceWhileAskedFor) {
  struct Case {
    int roll;
    double* asked;
    double* found;
    const char* title;
  };
  // Rolls 5, 10 and 15 of the d30 each belong to one quest item; the pointers name the flag that
  // says the item is asked for and the counter that records the find.
  for (const Case& c : {Case{5, &baboshkaQuestTaken, &baboshkaFound, "Baboshka"},
                        Case{10, &cherubiiQuestTaken, &cherubiiFound, "Cherubii"},
                        Case{15, &garbunzoQuestTaken, &garbunzoFound, "Garbunzo"}}) {
    SCOPED_TRACE(c.title);
    // Not asked for: the roll finds nothing and the step goes on.
    *c.asked = 0;
    steerFirst(30, c.roll);
    rollTreasureFind();
    EXPECT_EQ(*c.found, 0);

    *c.asked = 1;
    // Clearing the waits makes waits[0] this find's screen rather than an earlier one.
    device->waits.clear();
    steerFirst(30, c.roll);
    keys("x");
    EXPECT_TRUE(endsInHubJump(rollTreasureFind));
    EXPECT_EQ(*c.found, 1);
    ASSERT_EQ(device->waits.size(), 1u);
    const auto rows = splitRows(device->waits[0]);
    // Row 1 holds the ">> title <<" banner and row 22 the found line.
    EXPECT_NE(rows[1].find(std::string(">> ") + c.title + " <<"), std::string::npos);
    EXPECT_EQ(rows[22], std::string("  You have found a ") + c.title + "!");

    // Found already: nothing more.
    steerFirst(30, c.roll);
    rollTreasureFind();
  }
}

TEST_F(RoadFindsTest, CouponsNeedTheTerminalDownOutsideSurvivalAndVouchersLyssasQuest) {
  // Roll 13 gives nothing while the terminal is not defeated.
  steerFirst(30, 13);
  rollTreasureFind();
  EXPECT_EQ(commodityCoupons, 0);
  terminalDefeated = 1;
  // Mode "3" still withholds the coupon even with the terminal down; back in mode "1" the same
  // roll gives it.
  gameModeCode = "3";
  steerFirst(30, 13);
  rollTreasureFind();
  EXPECT_EQ(commodityCoupons, 0);
  gameModeCode = "1";
  steerFirst(30, 13);
  keys("x");
  EXPECT_TRUE(endsInHubJump(rollTreasureFind));
  EXPECT_EQ(commodityCoupons, 1);

  // Roll 18 gives a voucher only once lyssaQuestState is 1.
  steerFirst(30, 18);
  rollTreasureFind();
  EXPECT_EQ(marketingVouchers, 0);
  lyssaQuestState = 1;
  steerFirst(30, 18);
  keys("x");
  EXPECT_TRUE(endsInHubJump(rollTreasureFind));
  EXPECT_EQ(marketingVouchers, 1);
}

TEST_F(RoadFindsTest, TheRoseGrowsWhileItsQuestIsOpenAndNoneIsCarried) {
  // The rose uses a d4: only a 4 with the quest open grows one, and a 3 does nothing.
  steerFirst(4, 4);
  rollRoseFind();
  EXPECT_EQ(roses, 0) << "the quest is not open";
  roseQuestState = 1;
  steerFirst(4, 3);
  rollRoseFind();
  EXPECT_EQ(roses, 0);
  steerFirst(4, 4);
  keys("x");
  EXPECT_TRUE(endsInHubJump(rollRoseFind));
  EXPECT_EQ(roses, 1);
  const auto rows = splitRows(device->waits.back());
  // The title is pushed right by 34 spaces.
  EXPECT_EQ(rows[1], std::string(34, ' ') + ">> Rose <<");
  EXPECT_EQ(rows[22], "  You have obtained a Rose!");
  EXPECT_EQ(rows[23], kFrame);
  // While a rose is carried the find draws nothing, so an unchanged engine state shows that no
  // roll was made.
  const std::uint32_t before = diceEngine.state;
  rollRoseFind();
  EXPECT_EQ(diceEngine.state, before) << "one Rose at a time: no roll";
}

TEST_F(RoadFindsTest, MercenaryTakesAFreePlaceAtHubLevelPlusUpToItself) {
  // A d80 roll n offers place n. The level bounds checked here are hubLevel + 1 to 2 × hubLevel:
  // 11 to 20 at hub 10, and exactly 2 at hub 1.
  hubLevel = 10;
  mercenarySlot1Used = 1;
  mercenary1Name = "Kept";
  // Place 1 is taken: nobody comes.
  steerFirst(80, 1);
  rollMercenaryArrival();
  EXPECT_EQ(mercenary1Name, "Kept");
  EXPECT_EQ(lastRoll, 1);

  const std::set<std::string> classes = {"Barbarian", "Paladin", "Assassin",
                                         "Wizard",    "Druid",   "Ranger"};
  // Five passes, each with the arrival roll steered to 3. The predicate skips i draws, and the
  // same i draws are then burned from the real engine, so the arrival still sees 3 while the draws
  // after it (class, name, level) differ from pass to pass.
  for (int i = 0; i < 5; ++i) {
    // Place 3 is freed before each pass so it can be taken again.
    mercenarySlot3Used = 0;
    steerDice([i](MinStdEngine& e) {
      for (int k = 0; k < i; ++k) uniformInt(e, 1, 80);
      return uniformInt(e, 1, 80) == 3;
    });
    for (int k = 0; k < i; ++k) uniformInt(diceEngine, 1, 80);
    keys("x");
    EXPECT_TRUE(endsInHubJump(rollMercenaryArrival));
    EXPECT_EQ(mercenarySlot3Used, 1);
    EXPECT_FALSE(mercenary3Name.empty());
    EXPECT_EQ(classes.count(mercenary3Class), 1u) << mercenary3Class;
    EXPECT_GE(mercenary3Level, 11);
    EXPECT_LE(mercenary3Level, 20);
  }
  EXPECT_NE(splitRows(device->waits.back())[1].find("A MERCENARY has been spotted"),
            std::string::npos);
  // A level-1 hub makes level-2 mercenaries.
  hubLevel = 1;
  mercenarySlot4Used = 0;
  steerFirst(80, 4);
  keys("x");
  EXPECT_TRUE(endsInHubJump(rollMercenaryArrival));
  EXPECT_EQ(mercenary4Level, 2);
}

TEST_F(RoadFindsTest, TownsfolkGiveExperienceAndAMaterialOnAGiftLine) {
  bool sawGift = false, sawPlain = false;
  // Seeds 1 to 60 are tried until both a gift line and a plain line have been seen; each encounter
  // must add exactly 100 experience.
  for (int seed = 1; seed <= 60 && !(sawGift && sawPlain); ++seed) {
    // Setting the engine state directly picks the seed; townsfolkGift is cleared so that it shows
    // only this encounter's outcome.
    diceEngine.state = seed;
    townsfolkGift = 0;
    const double exp = playerExp;
    device->waits.clear();
    keys("xxxxxx");
    EXPECT_TRUE(endsInHubJump(runTownsfolkEncounter));
    EXPECT_EQ(playerExp, exp + 100);
    const auto rows = splitRows(device->waits[0]);
    EXPECT_EQ(rows[0], kFrame);
    // The line follows "> " on the row after the portrait's frame line.
    int line = 0;
    // The last row that starts with "> " is taken as the spoken line; the search starts past the
    // top frame row.
    for (std::size_t r = 3; r < rows.size(); ++r)
      if (rows[r].rfind("> ", 0) == 0) line = static_cast<int>(r);
    ASSERT_GT(line, 3);
    EXPECT_EQ(rows[line - 1], kFrame);
    EXPECT_EQ(rows[line + 1], kFrame);
    // The speech box is closed by a frame row six rows below the line.
    EXPECT_EQ(rows[line + 6], kFrame);
    if (townsfolkGift == 1) {
      sawGift = true;
      EXPECT_GT(device->waits.size(), 1u) << "the material's own screen";
    } else {
      sawPlain = true;
      EXPECT_EQ(device->waits.size(), 1u);
    }
    // The battle state is reset so that one encounter leaves nothing behind for the next seed.
    resetBattleState();
  }
  EXPECT_TRUE(sawGift);
  EXPECT_TRUE(sawPlain);
}

// Checks each list's count and gift count, every entry's length (20 to 71 characters), that all
// characters are printable ASCII, and that no entry repeats within its list.
TEST(TownsfolkLines, ListsHaveTheirShapeAndGiftEntries) {
  struct Case {
    const TownsfolkList& list;
    int count;
    int gifts;
  };
  const Case cases[] = {{matronThanksList(), 20, 4},
                        {keeperThanksList(), 20, 4},
                        {fallenThanksList(), 30, 6},
                        {everydayAfterMatronList(), 50, 9},
                        {everydayList(), 150, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(c.list.count, c.count);
    std::set<std::string> seen;
    int gifts = 0;
    // isGiftEntry takes a 1-based index, while entries is indexed from 0.
    for (int k = 1; k <= c.list.count; ++k) {
      const std::string text = c.list.entries[k - 1];
      EXPECT_GE(text.size(), 20u) << text;
      EXPECT_LE(text.size(), 71u) << text;
      for (char ch : text) EXPECT_TRUE(ch >= ' ' && ch <= '~') << text;
      EXPECT_TRUE(seen.insert(text).second) << "twice: " << text;
      gifts += isGiftEntry(c.list, k);
    }
    EXPECT_EQ(gifts, c.gifts);
  }
  // The two everyday lists share 50 entries but for the wording of 11 and 38.
  for (int k = 1; k <= 50; ++k) {
    const std::string a = everydayAfterMatronList().entries[k - 1];
    const std::string b = everydayList().entries[k - 1];
    EXPECT_EQ(a == b, k != 11 && k != 38) << k;
  }
  EXPECT_TRUE(isGiftEntry(everydayList(), 23));
  // Entry 23 of the everyday list is a gift and entry 51 is not.
  EXPECT_FALSE(isGiftEntry(everydayList(), 51));
  EXPECT_STREQ(matronThanksList().entries[8],
               "I was actually looking for you! I have a small gift to share... ");
  EXPECT_STREQ(everydayList().entries[149], "The Matron, she's coming after us...");
  // Entry 17 of the fallen list sits exactly at the 71-character limit.
  EXPECT_EQ(std::string(fallenThanksList().entries[16]).size(), 71u);
}

TEST_F(RoadFindsTest, SubAreaOfferTakesOnlyOneAOrCapitalA) {
  // Five answers are queued and five prompts are recorded before the walk is on; "A" alone is then
  // taken as no.
  keys("y\n2\n11\n\n 1 \n");
  EXPECT_TRUE(endsInHubJump(offerSubAreaExploration));
  EXPECT_EQ(subAreaWalk, 1);
  ASSERT_EQ(device->waits.size(), 5u);
  const auto rows = splitRows(device->waits[0]);
  EXPECT_NE(rows[1].find(" Exploration <<"), std::string::npos);
  // The choice row is pushed right by 29 spaces.
  EXPECT_EQ(rows[22], std::string(29, ' ') + "[1] Yes  -or-  [A] No");
  subAreaWalk = 0;
  keys("A\n");
  EXPECT_TRUE(endsInHubJump(offerSubAreaExploration));
  EXPECT_EQ(subAreaWalk, 0);
}

TEST_F(RoadFindsTest, SubAreaWalkLastsUntilAllSixSpotsAreExplored) {
  subAreaWalk = 1;
  playerLevel = 1;  // an event spot then meets only a curiosity
  // Spot 6 first: the walk goes on.
  for (int key : {6, 2, 2, 1, 3, 4, 5}) {
    SCOPED_TRACE(key);
    // The walk's d3, then the spot's d3: an EVENT spot whose dispatcher starts nothing.
    const double shown = backgroundNumber;
    steerDice([shown](MinStdEngine& e) {
      uniformInt(e, 1, 3);
      if (uniformInt(e, 1, 3) != 3) return false;
      int background;
      // The predicate has to draw in the same order as the code: a background d10 drawn again
      // while it equals the one shown, then a last d10 that must not be 5.
      do background = uniformInt(e, 1, 10);
      while (background == shown);
      return uniformInt(e, 1, 10) != 5;
    });
    keys("x");
    // A spot may end in a hub jump, which is caught so that the loop can go on.
    try {
      runSubAreaKey(key);
    } catch (const HubJump&) {
    }
    // The walk is ended here only once all six spot flags are set, and the flags are then cleared.
    endFinishedSubAreaWalk();
    if (key != 5) {
      EXPECT_EQ(subAreaWalk, 1);
    }
  }
  EXPECT_EQ(subAreaWalk, 0);
  EXPECT_EQ(
      zoneWalkFlag1 + zoneWalkFlag2 + zoneWalkFlag3 + zoneWalkFlag4 + zoneWalkFlag5 + zoneWalkFlag6,
      0);
  EXPECT_EQ(eventMarkerShown, 2) << "an event spot leaves the event waiting";
}

TEST_F(RoadFindsTest, AnExploredSpotDoesNothing) {
  subAreaWalk = 1;
  zoneWalkFlag2 = 1;
  // An explored spot must neither roll nor wait, so the engine state and the waits list are both
  // checked afterwards.
  const std::uint32_t before = diceEngine.state;
  runSubAreaKey(2);
  // The hub's zone key goes to the spot in every act, whatever the zone gates.
  for (double act1 : {0.0, 1.0}) {
    act1Complete = act1;
    runZoneKey(2);
  }
  EXPECT_EQ(diceEngine.state, before);
  EXPECT_TRUE(device->waits.empty());
}

TEST_F(RoadFindsTest, TheHubEndsTheWalkOnlyWhenEverySpotIsExplored) {
  // refreshHubTurn ends the walk only when all six flags are set, and it clears them as it does
  // so.
  subAreaWalk = 1;
  zoneWalkFlag6 = 1;
  refreshHubTurn();
  EXPECT_EQ(subAreaWalk, 1) << "spot 6 alone does not end it";
  zoneWalkFlag1 = zoneWalkFlag2 = zoneWalkFlag3 = zoneWalkFlag4 = 1;
  refreshHubTurn();
  EXPECT_EQ(subAreaWalk, 1);
  zoneWalkFlag5 = 1;
  refreshHubTurn();
  EXPECT_EQ(subAreaWalk, 0);
  EXPECT_EQ(
      zoneWalkFlag1 + zoneWalkFlag2 + zoneWalkFlag3 + zoneWalkFlag4 + zoneWalkFlag5 + zoneWalkFlag6,
      0);
}

}  // namespace
