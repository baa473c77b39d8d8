/*
 * Checks the arithmetic of single exchange rules on the `CombatTest` fixture: the player's damage
 * roll, the enemy's hit, HP thresholds, the lunatic boost, the combo multiplier, the counter reset
 * and the shock interrupt. Each test sets globals, calls one rule and reads globals back. Where no
 * faces are scripted with `dice`, the draws come from the real random engine, as the first test
 * relies on.
 */
#include <gtest/gtest.h>

#include "combat/exchange_rules.h"
#include "combat_fixture.h"
#include "runtime/delays.h"

namespace {

using BattleArithmetic = CombatTest;

// The attack total is truncated first and the roll then ranges from int(total x 0.9) to int(total
// x 1.1). For 57.9 the total is 57, giving 51 to 62; for 5 it gives 4 to 5.
TEST_F(BattleArithmetic, DamageRollStaysWithinTenPercentOfTheAttackTotal) {
  struct Case {
    double attack;
    double low;
    double high;
  };
  // The real engine here: every roll of many must land in the range, and both ends show up.
  const Case cases[] = {{0, 0, 0}, {5, 4, 5}, {100, 90, 110}, {57.9, 51, 62}};
  for (const Case& c : cases) {
    playerAttack = c.attack;
    bool sawLow = false;
    bool sawHigh = false;
    // 400 draws give both ends of each range a chance to appear.
    for (int i = 0; i < 400; ++i) {
      rollPlayerDamage();
      ASSERT_GE(damageRoll, c.low) << c.attack;
      ASSERT_LE(damageRoll, c.high) << c.attack;
      sawLow = sawLow || damageRoll == c.low;
      sawHigh = sawHigh || damageRoll == c.high;
    }
    EXPECT_TRUE(sawLow && sawHigh) << c.attack;
    EXPECT_EQ(attackTotal, static_cast<int>(c.attack));
  }
}

// The attack total adds the battle attack bonus and the assassin avoid bonus: 100 + 50 + 50 = 200.
// The scripted face of 200 lies inside 180 to 220.
TEST_F(BattleArithmetic, DamageRollCountsTheBattleTermsOfTheAttackTotal) {
  playerAttack = 100;
  battleAttackBonus = 50;
  assassinAvoidBonus = 50;
  dice({200});
  rollPlayerDamage();
  EXPECT_EQ(attackTotal, 200);
  EXPECT_EQ(damageRoll, 200);
}

TEST_F(BattleArithmetic, NegativeAttackTotalRollsTheLowEnd) {
  // int(-100 x 0.9) = -90 lies above int(-100 x 1.1) = -110: the draw keeps -90.
  playerAttack = -100;
  for (int i = 0; i < 50; ++i) {
    rollPlayerDamage();
    EXPECT_EQ(damageRoll, -90);
  }
  // A scripted face must fit the same one-value range.
  dice({-90});
  rollPlayerDamage();
  EXPECT_EQ(damageRoll, -90);
}

TEST_F(BattleArithmetic, HugeAttackTotalSaturatesInsteadOfOverflowing) {
  // 1e12 is far outside the range of an int, yet the roll must not come out negative.
  playerAttack = 1e12;
  rollPlayerDamage();
  EXPECT_GE(damageRoll, 0);
}

// The hit is int(attack + bonus), raised to at least 10 and then capped at 0.9 x maximum HP.
// Because the cap comes last, a 10 HP player takes 9.
TEST_F(BattleArithmetic, EnemyHitHasAFloorOfTenAndACapOfNineTenthsOfMaxHp) {
  struct Case {
    double attack;
    double bonus;
    double maxHp;
    double hit;
  };
  const Case cases[] = {
      {3, 0, 1000, 10},       // the floor
      {5000, 0, 1000, 900},   // the cap
      {100, 0, 10, 9},        // the cap beats the floor
      {5, 0, 5, 4.5},         // the cap is not truncated
      {20.6, 4.7, 1000, 25},  // int(25.3)
      {-50, -20, 1000, 10},   // a negative hit is floored too
      {100, 23, 1000, 123},
  };
  for (const Case& c : cases) {
    enemyAttack = c.attack;
    enemyHitBonus = c.bonus;
    playerMaxHp = c.maxHp;
    computeEnemyHitDamage();
    EXPECT_DOUBLE_EQ(enemyHitDamage, c.hit) << c.attack << " + " << c.bonus;
  }
}

// The kind is copied to `killerKind` and the 25% threshold is not truncated: 1001 / 4 = 250.25.
// Once the boss meter is on, it stays on.
TEST_F(BattleArithmetic, ThresholdsCopyTheKindAndLatchTheBossMeter) {
  monsterKind = "Robot";
  playerMaxHp = 1001;
  computeHpThresholds();
  EXPECT_EQ(killerKind, "Robot");
  EXPECT_DOUBLE_EQ(playerHp25, 250.25);
  EXPECT_FALSE(bossMeterActive);

  decimationMeterOn = 1;
  computeHpThresholds();
  EXPECT_TRUE(bossMeterActive);
  decimationMeterOn = 0;
  computeHpThresholds();
  EXPECT_TRUE(bossMeterActive) << "only the battle reset clears it";
}

// In mode "4" the attack is multiplied by 7 and both maximum HP and HP by 1.5, only on the first
// call of a fight. The second fight shows the current HP is scaled too: 400 becomes 600.
TEST_F(BattleArithmetic, LunaticBoostHappensOncePerFight) {
  gameModeCode = "4";
  enemyAttack = 100;
  enemyHp = enemyMaxHp = 1000;
  for (int upkeep = 0; upkeep < 5; ++upkeep) applyLunaticEnemyBoost();
  EXPECT_EQ(enemyAttack, 700);
  EXPECT_EQ(enemyMaxHp, 1500);
  EXPECT_EQ(enemyHp, 1500);

  // The next fight boosts again once the battle state is reset.
  lunaticBoostApplied = false;
  enemyAttack = 10;
  enemyHp = 400;
  enemyMaxHp = 800;
  applyLunaticEnemyBoost();
  EXPECT_EQ(enemyAttack, 70);
  EXPECT_EQ(enemyHp, 600);
  EXPECT_EQ(enemyMaxHp, 1200);
}

// Modes 1 to 3 and an alpha minion fight leave the enemy unchanged and the applied flag unset.
TEST_F(BattleArithmetic, LunaticBoostSkipsOtherModesAndTheAlphaMinion) {
  for (const char* mode : {"1", "2", "3"}) {
    gameModeCode = mode;
    applyLunaticEnemyBoost();
    EXPECT_EQ(enemyAttack, 100) << mode;
  }
  gameModeCode = "4";
  alphaMinionFight = 1;
  applyLunaticEnemyBoost();
  EXPECT_EQ(enemyAttack, 100);
  EXPECT_EQ(enemyHp, 1000);
  EXPECT_FALSE(lunaticBoostApplied);
}

TEST_F(BattleArithmetic, ComboMultiplierGrowsByHalfPerHit) {
  struct Case {
    double combo;
    double multiplier;
    double counterAfter;
  };
  const Case cases[] = {{-1, 0.5, 0}, {0, 0.5, 0},  {1, 1.0, 4},   {2, 1.5, 4},
                        {3, 2.0, 4},  {10, 5.5, 4}, {100, 50.5, 4}};
  for (const Case& c : cases) {
    comboCount = c.combo;
    attackCounter = 4;
    computeComboMultiplier();
    EXPECT_DOUBLE_EQ(comboMultiplier, c.multiplier) << c.combo;
    EXPECT_EQ(attackCounter, c.counterAfter) << c.combo;
  }
}

TEST_F(BattleArithmetic, ResetFightCountersEmptiesTheCombo) {
  comboCount = 7;
  attackCounter = 3;
  assassinEchoReady = 1;
  comboMultiplier = 4;
  resetFightCounters();
  EXPECT_EQ(comboCount, 0);
  EXPECT_EQ(attackCounter, 0);
  EXPECT_EQ(assassinEchoReady, 0);
  EXPECT_EQ(comboMultiplier, 0.5);
}

// Both the charge and the pummel telegraphs are cleared, and each call adds one shock even when
// nothing is armed.
TEST_F(BattleArithmetic, ShockCancelsBothTelegraphsAndAddsOneShock) {
  chargeArmed = 1;
  chargeStage = 2;
  pummelArmed = 1;
  pummelStage = 1;
  enemyShock = 2;
  applyShockInterrupt();
  EXPECT_EQ(chargeArmed + chargeStage + pummelArmed + pummelStage, 0);
  EXPECT_EQ(enemyShock, 3);
  applyShockInterrupt();
  EXPECT_EQ(enemyShock, 4);
}

}  // namespace
