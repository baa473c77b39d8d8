/*
 * Checks scaleEnemyStats, which reads the difficulty and power globals and rewrites the base,
 * maximum and current HP, the attack and the two rewards in place. Each parameterised case writes
 * every global from a World, runs one scaling and compares against worked values, and TearDown
 * restores a normal world. The traces show the three-quarter reward cut comes before the Inferno
 * factors and the monster power multipliers act on the Inferno results, while enemyStatFactor
 * scales only HP and attack.
 */
#include "enemies/enemy_scaling.h"

#include <gtest/gtest.h>

#include <limits>

#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "state/battle_state.h"
#include "state/story.h"

namespace {

// The world each case writes into the globals. Fields are in aggregate order, so a case can give
// only a prefix: {2, 1} is tier 2 with Inferno Plus and everything else at its default.
struct World {
  double tier = 0;
  double plus = 0;
  double plusPlus = 0;
  double extraOff = 0;
  double difficultyOff = 0;
  double power = 0;
  double factor = 1;
};

struct Scaled {
  double hp;
  double attack;
  double gold;
  double experience;
};

struct ScalingCase {
  const char* name;
  World world;
  Scaled in;
  Scaled expected;
};

void PrintTo(const ScalingCase& c, std::ostream* os) {
  *os << c.name;
}

class ScaleEnemyStats : public ::testing::TestWithParam<ScalingCase> {
 protected:
  void TearDown() override {
    difficultyTier = infernoPlusOn = infernoPlusPlusOn = monsterPowerLevel = 0;
    extraScalingOff = difficultyScalingOff = 0;
    enemyStatFactor = 1;
  }
};

// Inferno trace from kBase: HP 1000 gains trunc(1000 + 75000.1) = 76000 to reach 77000, and gold
// is cut to 75 and then gains trunc(75 * 2.1) = 157 to reach 232. The fractional case applies the
// same steps to 10.5 and gets 10.5 + 75010.
TEST_P(ScaleEnemyStats, AppliesCutInfernoPowerAndFactorInOrder) {
  const ScalingCase& c = GetParam();
  difficultyTier = c.world.tier;
  infernoPlusOn = c.world.plus;
  infernoPlusPlusOn = c.world.plusPlus;
  extraScalingOff = c.world.extraOff;
  difficultyScalingOff = c.world.difficultyOff;
  monsterPowerLevel = c.world.power;
  enemyStatFactor = c.world.factor;
  enemyBaseHp = c.in.hp;
  enemyBaseAttack = c.in.attack;
  enemyGoldReward = c.in.gold;
  enemyXpReward = c.in.experience;
  enemyMaxHp = enemyHp = enemyAttack = -1;  // whatever a set-up left is replaced

  scaleEnemyStats();

  EXPECT_DOUBLE_EQ(enemyBaseHp, c.expected.hp);
  EXPECT_DOUBLE_EQ(enemyMaxHp, c.expected.hp);
  EXPECT_DOUBLE_EQ(enemyHp, c.expected.hp);
  EXPECT_DOUBLE_EQ(enemyBaseAttack, c.expected.attack);
  EXPECT_DOUBLE_EQ(enemyAttack, c.expected.attack);
  EXPECT_DOUBLE_EQ(enemyGoldReward, c.expected.gold);
  EXPECT_DOUBLE_EQ(enemyXpReward, c.expected.experience);
}

constexpr Scaled kBase{1000, 100, 100, 20};

// Inferno Plus doubles the Inferno HP, gold and XP and multiplies attack by five. Plus Plus
// triples them and multiplies attack by thirteen, but only when Plus is on and the tier is 2.
// extraScalingOff drops every difficulty factor but keeps the cut, and difficultyScalingOff keeps
// plain Inferno. A power of 6 changes nothing, and odd rewards lose their fraction (3 * 0.75 gives
// 2).
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ScaleEnemyStats,
    ::testing::Values(
        ScalingCase{"Normal", {}, kBase, {1000, 100, 75, 15}},
        ScalingCase{"Inferno", {2}, kBase, {77000, 1900, 232, 136}},
        ScalingCase{"InfernoPlus", {2, 1}, kBase, {154000, 9500, 464, 272}},
        ScalingCase{"InfernoPlusPlus", {2, 1, 1}, kBase, {231000, 24700, 696, 408}},
        ScalingCase{"EliteSkipsEveryDifficultyFactor", {2, 1, 1, 1}, kBase, {1000, 100, 75, 15}},
        ScalingCase{"ScalingOffKeepsOnlyInferno", {2, 1, 1, 0, 1}, kBase, {77000, 1900, 232, 136}},
        ScalingCase{"PlusPlusWithoutPlusIsPlainInferno", {2, 0, 1}, kBase, {77000, 1900, 232, 136}},
        ScalingCase{"OtherTierIsNormal", {1, 1, 1}, kBase, {1000, 100, 75, 15}},
        ScalingCase{"MonsterPower1", {0, 0, 0, 0, 0, 1}, kBase, {1250, 134, 93.75, 20.25}},
        ScalingCase{
            "MonsterPower5KeepsFractions", {0, 0, 0, 0, 0, 5}, kBase, {3700, 283, 198.75, 47.25}},
        ScalingCase{
            "MonsterPowerOutOfRangeDoesNothing", {0, 0, 0, 0, 0, 6}, kBase, {1000, 100, 75, 15}},
        ScalingCase{"PowerActsOnInfernoValues",
                    {2, 0, 0, 0, 0, 2},
                    kBase,
                    {77000 * 1.63, 1900 * 1.7, 232 * 1.5, 136 * 1.7}},
        ScalingCase{"StatFactorLeavesRewards", {0, 0, 0, 0, 0, 0, 1.5}, kBase, {1500, 150, 75, 15}},
        ScalingCase{"OddRewardsTruncate", {}, {1000, 100, 3, 1}, {1000, 100, 2, 0}},
        ScalingCase{"FractionalInputsTruncateOnInferno",
                    {2},
                    {10.5, 2.5, 10, 10},
                    {10.5 + 75010, 2.5 + 1507, 7 + 14, 7 + 56}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each truncated term is clamped at the largest int32 rather than wrapping. HP 3e9 gets 3e9 plus
// the clamped bonus, and gold 4e9 is cut to 3e9, which clamps.
TEST(ScaleEnemyStatsRange, HugeValuesSaturateInsteadOfOverflowing) {
  difficultyTier = 2;
  infernoPlusOn = infernoPlusPlusOn = 0;
  extraScalingOff = difficultyScalingOff = 0;
  monsterPowerLevel = 0;
  enemyStatFactor = 1;
  enemyBaseHp = 3e9;
  enemyBaseAttack = 1e9;
  enemyGoldReward = 4e9;
  enemyXpReward = 0;
  scaleEnemyStats();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_DOUBLE_EQ(enemyMaxHp, 3e9 + kMax);
  EXPECT_DOUBLE_EQ(enemyAttack, 1e9 + kMax);
  EXPECT_DOUBLE_EQ(enemyGoldReward, 2 * kMax);  // the cut saturates, then adds its own 2.1
  // Reset by hand because a plain TEST has no fixture TearDown.
  difficultyTier = 0;
}

}  // namespace
