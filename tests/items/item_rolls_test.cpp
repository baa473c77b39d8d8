#include "items/item_rolls.h"

#include <gtest/gtest.h>

#include "items/item_model.h"
#include "items/item_test_support.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/story.h"

namespace {

using ItemRolls = ItemTest;

TEST_F(ItemRolls, StatRollsFollowTheLevelAndStepTheEngineEightTimes) {
  playerLevel = 1;
  randomEngine.state = 12345;
  MinStdEngine expected = randomEngine;
  rollItemStats();
  EXPECT_EQ(itemStatRollLow, 1);
  EXPECT_EQ(itemStatRollMid, 1);
  EXPECT_EQ(itemStatRollHigh, 2);
  for (int i = 0; i < 8; ++i) expected.next();
  EXPECT_EQ(randomEngine.state, expected.state);

  // At level 40 the rolls read the engine's steps: low, wait, a and b, wait, a and b, wait.
  playerLevel = 40;
  MinStdEngine copy = randomEngine;
  const std::uint32_t low = copy.next() % 40 + 1;
  copy.next();
  const std::uint32_t midA = copy.next() % 40, midB = copy.next() % 40;
  copy.next();
  const std::uint32_t highA = copy.next() % 40, highB = copy.next() % 40;
  rollItemStats();
  EXPECT_EQ(itemStatRollLow, low);
  EXPECT_EQ(itemStatRollMid, (midA + 1) / 2 + midB + 1);
  EXPECT_EQ(itemStatRollHigh, (highA + 1) / 2 + 2 * highB + 2);

  // A level below 1 still divides by at least 1.
  playerLevel = 0;
  rollItemStats();
  EXPECT_EQ(itemStatRollLow, 1);
}

// A level from an edited file far past the 32-bit range: the rolls saturate at its top and
// never wrap (the sanitizer build stops at an overflow).
TEST_F(ItemRolls, AHugeLevelSaturatesTheRolls) {
  for (double level : {2.5e9, 1e308}) {
    playerLevel = level;
    for (std::uint32_t seed : {1u, 99u, 12345u, 777777u}) {
      randomEngine.state = seed;
      rollItemStats();
      EXPECT_GE(itemStatRollLow, 1) << level;
      EXPECT_GE(itemStatRollMid, 1) << level;
      EXPECT_GE(itemStatRollHigh, 2) << level;
      EXPECT_LE(itemStatRollHigh, 2147483647) << level;
    }
  }
}

TEST_F(ItemRolls, BonusTablesGiveTheirBandsValues) {
  itemStatRollLow = 1;
  itemStatRollMid = 1;
  itemStatRollHigh = 2;
  const struct {
    double zone;
    int face;
    double first;
  } firsts[] = {
      {1, 1, 2},  {1, 10, 2}, {1, 11, 3}, {1, 14, 3}, {1, 15, 4},   {1, 17, 4},   {1, 18, 5},
      {1, 19, 5}, {1, 20, 6}, {1, 21, 8}, {25, 1, 8}, {25, 19, 11}, {25, 20, 14}, {25, 21, 20},
  };
  for (const auto& c : firsts) {
    zoneTier = c.zone;
    EXPECT_EQ(firstBonusValueFor(c.face), c.first) << c.zone << " " << c.face;
  }
  const struct {
    int face;
    double second;
  } seconds[] = {{1, 2},   {100, 2}, {101, 3}, {149, 3}, {150, 4}, {169, 4},
                 {170, 5}, {189, 5}, {190, 6}, {199, 6}, {200, 8}, {210, 8}};
  zoneTier = 1;
  for (const auto& c : seconds) EXPECT_EQ(secondBonusValueFor(c.face), c.second) << c.face;
}

TEST_F(ItemRolls, StatWordsFollowTheD500AndTheSecondAlwaysDiffers) {
  const struct {
    int face;
    const char* word;
  } cases[] = {{1, "WIS"},   {99, "WIS"},  {100, "DEX"}, {199, "DEX"}, {200, "INT"},
               {299, "INT"}, {300, "STR"}, {399, "STR"}, {400, "VIT"}, {500, "VIT"}};
  for (const auto& c : cases) EXPECT_EQ(firstStatWordFor(c.face), c.word) << c.face;
  for (const char* first : {"VIT", "STR", "INT", "DEX", "WIS"}) {
    for (int i = 0; i < 50; ++i) EXPECT_NE(rollSecondStatWord(first), first);
  }
}

struct RarityCase {
  double quality;
  const char* word;
  double bonus;  // newItemBonus with R = 3 and tier 4
  double value;  // a bonus value of 7 afterwards
};

TEST_F(ItemRolls, QualityBandsGiveRarityAndBonus) {
  const RarityCase drop[] = {
      {1, "white", 0, 3},
      {9, "white", 0, 3},
      {10, "yellow", 8, 7},
      {14, "yellow", 8, 7},
      {15, "blue", 3 + 10 + 8, 7},
      {18, "blue", 21, 7},
      {19, "green", 3 + 10 + 12, 7},
      {20, "purple", 3 + 10 + 20, 7},
  };
  for (const RarityCase& c : drop) {
    lastRoll = 3;
    newItemBonus = 0;
    itemQualityRoll = c.quality;
    double first = 7, second = 7;
    EXPECT_EQ(rarityForQuality(kDropRarity, 4, first, second), c.word) << c.quality;
    EXPECT_EQ(newItemBonus, c.bonus) << c.quality;
    EXPECT_EQ(first, c.value);
    EXPECT_EQ(second, c.value);
  }
  // The shop weighs the grades by the level it is given, purple four times.
  lastRoll = 3;
  newItemBonus = 0;
  itemQualityRoll = 20;
  double first = 7, second = 7;
  EXPECT_EQ(rarityForQuality(kShopRarity, 4, first, second), "purple");
  EXPECT_EQ(newItemBonus, 3 + 10 + 16);
}

TEST_F(ItemRolls, SpecialFightsRaiseLowQualityRollsOnly) {
  fightId = 1003;
  double first = 4, second = 4;
  diceEngine.state = diceStateFor({{20, 10}, {10, 6}});
  rollItemRarity(kDropRarity, 1, first, second);
  EXPECT_EQ(itemQualityRoll, 16);

  diceEngine.state = diceStateFor({{20, 11}});
  rollItemRarity(kDropRarity, 1, first, second);
  EXPECT_EQ(itemQualityRoll, 11);

  // The shop never raises its roll; nor does an ordinary fight.
  diceEngine.state = diceStateFor({{20, 3}});
  rollItemRarity(kShopRarity, 1, first, second);
  EXPECT_EQ(itemQualityRoll, 3);
  fightId = 0;
  diceEngine.state = diceStateFor({{20, 3}});
  rollItemRarity(kDropRarity, 1, first, second);
  EXPECT_EQ(itemQualityRoll, 3);
}

TEST_F(ItemRolls, KeystoneAndCraftingUpgradesLiftTheirGrades) {
  // A white weapon in the keystone portals: the d2 of 2 makes it yellow with B = 2 + 5, and
  // the halved values double back (an odd value loses 1).
  inKeystonePortals = 1;
  lastRoll = 3;
  itemQualityRoll = 5;
  double first = 7, second = 8;
  diceEngine.state = diceStateFor({{2, 2}});
  EXPECT_EQ(rarityForQuality(kWeaponRarity, 1, first, second), "yellow");
  EXPECT_EQ(newItemBonus, 7);
  EXPECT_EQ(first, 6);
  EXPECT_EQ(second, 8);
  // A d2 of 1 leaves it white; armour knows no keystone upgrade.
  newItemBonus = 0;
  diceEngine.state = diceStateFor({{2, 1}});
  EXPECT_EQ(rarityForQuality(kWeaponRarity, 1, first, second), "white");
  EXPECT_EQ(rarityForQuality(kCraftableRarity, 1, first, second), "white");
  // A green weapon turns purple, without a further addition.
  itemQualityRoll = 19;
  newItemBonus = 0;
  lastRoll = 3;
  diceEngine.state = diceStateFor({{2, 2}});
  EXPECT_EQ(rarityForQuality(kWeaponRarity, 1, first, second), "purple");
  EXPECT_EQ(newItemBonus, 3 + 10 + 3);
  inKeystonePortals = 0;

  // Armour, shields and charms crafted with 100 soul shards or more.
  inCraftingMenu = 1;
  craftingSoulShards = 100;
  itemQualityRoll = 2;
  newItemBonus = 0;
  lastRoll = 4;
  first = 5;
  second = 4;
  EXPECT_EQ(rarityForQuality(kCraftableRarity, 1, first, second), "yellow");
  EXPECT_EQ(newItemBonus, 9);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 4);
  craftingSoulShards = 99;
  EXPECT_EQ(rarityForQuality(kCraftableRarity, 1, first, second), "white");
}

TEST_F(ItemRolls, LevelAndPremiumBonuses) {
  playerLevel = 10;
  itemQualityRoll = 12;
  newItemBonus = 0;
  diceEngine.state = diceStateFor({{10, 7}});
  rollItemBonus();
  EXPECT_EQ(newItemBonus, 7);
  itemQualityRoll = 19;
  newItemBonus = 0;
  diceEngine.state = diceStateFor({{10, 7}});
  rollItemBonus();
  EXPECT_EQ(newItemBonus, 14);
  craftedItem = 1;
  newItemBonus = 0;
  rollItemBonus();
  EXPECT_EQ(newItemBonus, 0);

  // Premium: R + 10 + 5 x highest tier + 2.2 x level x (0.05 x multiplier + 2).
  craftedItem = 0;
  premiumDrop = 1;
  lastRoll = 3;
  highestZoneTier = 4;
  itemStatMultiplier = 2;
  addPremiumItemBonus();
  EXPECT_DOUBLE_EQ(newItemBonus, 3 + 10 + 20 + 2.2 * 10 * 2.1);
  craftedItem = 1;
  newItemBonus = 0;
  addPremiumItemBonus();
  EXPECT_EQ(newItemBonus, 0);
}

TEST_F(ItemRolls, ActsCountOnlyInStoryOrder) {
  const struct {
    double a1, a2, a3, a4;
    int acts;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {1, 0, 0, 0, 1},
      {1, 1, 0, 0, 2},
      {1, 1, 1, 0, 3},
      {1, 1, 1, 1, 4},
      // Out of order: only the leading completed acts count.
      {0, 1, 1, 1, 0},
      {1, 0, 1, 1, 1},
      {1, 1, 0, 1, 2},
      {2, 1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    act1Complete = c.a1;
    act2Complete = c.a2;
    act3Complete = c.a3;
    act4Complete = c.a4;
    EXPECT_EQ(completedActsInOrder(), c.acts) << c.a1 << c.a2 << c.a3 << c.a4;
  }
}

TEST(RarityColors, FollowTheRarityWords) {
  EXPECT_EQ(rarityColor("white"), 15);
  EXPECT_EQ(rarityColor("yellow"), 14);
  EXPECT_EQ(rarityColor("blue"), 11);
  EXPECT_EQ(rarityColor("green"), 10);
  EXPECT_EQ(rarityColor("purple"), 13);
  EXPECT_EQ(rarityColor("orange"), 16);
  EXPECT_EQ(rarityColor("orange", false), 15);
  EXPECT_EQ(rarityColor(" "), 15);
  EXPECT_EQ(rarityColor("Blue"), 15);
}

}  // namespace
