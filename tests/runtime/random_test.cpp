/*
 * Tests the minimal standard engine and the uniformInt mapping built on it. It also covers the
 * dice that store their result in lastRoll or lastRoll2, the random text colour and the sorted
 * person-name list. Most checks seed an engine first so the expected draws are fixed.
 */
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "runtime/terminal.h"
#include "support/headless.h"

namespace {

TEST(MinStdEngine, KnownSequenceFromSeedOne) {
  MinStdEngine engine;
  engine.seed(1);
  // Each step multiplies by 16807 modulo 2147483647, so from 1 the first value is 16807.
  EXPECT_EQ(engine.next(), 16807u);
  EXPECT_EQ(engine.next(), 282475249u);
  EXPECT_EQ(engine.next(), 1622650073u);
  // The 10000th value of the minimal standard generator from 1.
  engine.seed(1);
  std::uint32_t value = 0;
  for (int i = 0; i < 10000; ++i) value = engine.next();
  EXPECT_EQ(value, 1043618065u);
}

TEST(MinStdEngine, SeedsAreReducedAndNeverZero) {
  MinStdEngine engine;
  engine.seed(0);
  // Seeds are reduced modulo 2147483647 and 0 becomes 1: 2147483647 reduces to 0 and becomes 1,
  // 2147483648 reduces to 1 and 2147483649 reduces to 2.
  EXPECT_EQ(engine.state, 1u);
  engine.seed(2147483647ull);
  EXPECT_EQ(engine.state, 1u);
  engine.seed(2147483648ull);
  EXPECT_EQ(engine.state, 1u);
  engine.seed(2147483649ull);
  EXPECT_EQ(engine.state, 2u);
}

TEST(UniformInt, DrawIsWrittenOutPortably) {
  // From state 1 the first step gives 16807: u = 16806; for 1..6 the scaling is 357913941.
  MinStdEngine engine;
  engine.seed(1);
  EXPECT_EQ(uniformInt(engine, 1, 6), 1);
  engine.seed(1);
  // For a span of 2147483646, matching the engine's count of outputs, the draw is 16807 - 1 =
  // 16806 unchanged.
  EXPECT_EQ(uniformInt(engine, 0, 2147483645), 16806);
}

TEST(UniformInt, StaysInBoundsAndCoversTheRange) {
  MinStdEngine engine;
  engine.seed(12345);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = uniformInt(engine, -3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST(UniformInt, InvertedRangeUsesTheLowEnd) {
  MinStdEngine engine;
  engine.seed(99);
  EXPECT_EQ(uniformInt(engine, 10, 3), 10);
}

struct DieCase {
  void (*roll)();
  int sides;
};

TEST(Dice, EachFixedDieRollsItsRangeIntoLastRoll) {
  const DieCase dice[] = {{rollD2, 2},     {rollD3, 3},     {rollD4, 4},      {rollD5, 5},
                          {rollD6, 6},     {rollD7, 7},     {rollD10, 10},    {rollD11, 11},
                          {rollD15, 15},   {rollD20, 20},   {rollD30, 30},    {rollD50, 50},
                          {rollD100, 100}, {rollD150, 150}, {rollD1000, 1000}};
  diceEngine.seed(777);
  for (const DieCase& die : dice) {
    std::set<int> seen;
    // Forty rolls per side are enough for every face to show up with this seed.
    for (int i = 0; i < die.sides * 40; ++i) {
      die.roll();
      ASSERT_GE(lastRoll, 1);
      ASSERT_LE(lastRoll, die.sides);
      seen.insert(static_cast<int>(lastRoll));
    }
    EXPECT_EQ(static_cast<int>(seen.size()), die.sides) << "d" << die.sides;
  }
}

TEST(Dice, DieWithoutSidesRollsOneAndStillAdvances) {
  for (int sides : {1, 0, -5}) {
    diceEngine.seed(5);
    EXPECT_EQ(rollDie(sides), 1);
    EXPECT_EQ(lastRoll, 1);
    // Sides of 1 or below return 1 but still advance the engine.
    EXPECT_NE(diceEngine.state, 5u);
  }
  rollSides = 0;
  rollConfiguredDie();
  EXPECT_EQ(lastRoll, 1);
}

TEST(Dice, ConfiguredDiceKeepTheirOwnResults) {
  diceEngine.seed(42);
  lastRoll = -1;
  rollSides2 = 20;
  // Each configured die writes only its own result: the second leaves lastRoll at -1, and the
  // first leaves lastRoll2 alone.
  rollConfiguredDie2();
  EXPECT_EQ(lastRoll, -1);
  EXPECT_GE(lastRoll2, 1);
  EXPECT_LE(lastRoll2, 20);
  const double second = lastRoll2;
  rollSides = 6;
  rollConfiguredDie();
  EXPECT_EQ(lastRoll2, second);
  EXPECT_GE(lastRoll, 1);
  EXPECT_LE(lastRoll, 6);
}

TEST(Dice, RandomModTakesOneEngineStep) {
  randomEngine.seed(1);
  // One step from 1 gives 16807, and 16807 % 20 = 7; adding the offset 1 gives 8.
  EXPECT_EQ(randomMod(20, 1), 16807 % 20 + 1);
  EXPECT_EQ(randomEngine.state, 16807u);
  EXPECT_EQ(randomMod(0), 0);  // a modulus below 1 counts as 1
}

using TextColourTest = HeadlessTest;

TEST_F(TextColourTest, RandomTextColourUsesItsThirteenRolls) {
  std::map<int, int> counts;
  diceEngine.seed(2024);
  for (int i = 0; i < 2600; ++i) {
    pickRandomTextColor();
    ++counts[static_cast<int>(textColor)];
  }
  // Over 2600 draws exactly 12 colours appear and the listed ones never do; 13 and 18 need only
  // show up once between them.
  for (int never : {1, 2, 3, 4, 5, 6, 7, 9, 17, 22}) EXPECT_EQ(counts.count(never), 0u) << never;
  EXPECT_EQ(counts.size(), 12u);
  EXPECT_GT(counts[15], counts[10] * 3 / 2);  // white and magenta have two rolls each
  EXPECT_GT(counts[13] + counts[18], 0);
}

TEST(PersonNames, TwoHundredSortedDistinctNames) {
  std::set<std::string> names(std::begin(kPersonNames), std::end(kPersonNames));
  EXPECT_EQ(names.size(), 200u);
  EXPECT_STREQ(kPersonNames[0], "Aegacthane");
  EXPECT_STREQ(kPersonNames[199], "Zesy");
  for (const char* name : {"Boro", "Dorax", "Kreus", "Nusy", "Ybomei"})
    EXPECT_EQ(names.count(name), 1u);
  for (int i = 0; i < 200; ++i) {
    const std::string name = kPersonNames[i];
    EXPECT_GE(name.size(), 4u);
    EXPECT_LE(name.size(), 11u);
    // Names are 4 to 11 characters and never start with Q or W, and each is greater than the one
    // before, so the list is strictly sorted.
    EXPECT_TRUE(name[0] != 'Q' && name[0] != 'W') << name;
    if (i > 0) {
      EXPECT_LT(std::string(kPersonNames[i - 1]), name);
    }
  }
}

TEST(PersonNames, PickLeavesTheIndexInLastRoll) {
  diceEngine.seed(3);
  for (int i = 0; i < 500; ++i) {
    const std::string name = pickPersonName();
    ASSERT_GE(lastRoll, 0);
    ASSERT_LE(lastRoll, 199);
    // lastRoll keeps the chosen index, 0 to 199, so the name can be found again from it.
    ASSERT_EQ(name, kPersonNames[static_cast<int>(lastRoll)]);
  }
}

}  // namespace

namespace {
TEST(UniformInt, SpanWiderThanTheEngineIsCutAtItsTop) {
  MinStdEngine engine;
  engine.seed(8);
  // The full int span is wider than the engine's 2147483646 outputs, so results stay below
  // INT32_MIN + 2147483645 and the top of the range is never reached.
  const int v = uniformInt(engine, INT32_MIN, INT32_MAX);
  EXPECT_GE(v, INT32_MIN);
  EXPECT_LT(static_cast<long long>(v), static_cast<long long>(INT32_MIN) + 2147483645ll);
}
}  // namespace
