/*
 * Checks the rule functions that read and write the game's global state. Each test assigns the
 * globals a rule reads, calls the rule, then checks the globals it writes. Values stay in these
 * globals from one test to the next, so each test sets every input it depends on. Case tables run
 * in loops, and each failure message names the input that failed.
 */
#include "state/rules.h"

#include <gtest/gtest.h>

#include "runtime/delays.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/story.h"

namespace {
// toInt32 drops the fraction toward zero, pins values beyond the int32 range to its limits, and
// maps NaN to 0. atLeastOne truncates the same way but never returns less than 1, so 0.5 and -4
// both give 1 while 6.9 gives 6.
TEST(WholeNumbers, TruncateTowardZeroAndSaturate) {
  EXPECT_EQ(toInt32(57.8), 57);
  EXPECT_EQ(toInt32(-57.8), -57);
  EXPECT_EQ(toInt32(1e300), 2147483647);
  EXPECT_EQ(toInt32(-1e300), -2147483647 - 1);
  EXPECT_EQ(toInt32(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(atLeastOne(0.5), 1);
  EXPECT_EQ(atLeastOne(-4), 1);
  EXPECT_EQ(atLeastOne(6.9), 6);
}

// Each row gives the pinned sum and product. kMin * -1 would be kMax + 1, so the product pins to
// kMax. 2 * (kMax / 2 + 1) also overflows to kMax, while the sum of the same pair still fits
// exactly.
TEST(WholeNumbers, SumsAndProductsSaturate) {
  constexpr std::int32_t kMax = 2147483647;
  constexpr std::int32_t kMin = -kMax - 1;
  struct Case {
    std::int32_t a, b, sum, product;
  };
  const Case cases[] = {
      {3, -4, -1, -12},
      {kMax - 1, kMax - 1, kMax, kMax},  // the item roll's 2 * b with a huge level
      {kMin, -1, kMin, kMax},
      {kMin, kMin, kMin, kMax},
      {kMax, kMin, -1, kMin},
      {2, kMax / 2 + 1, kMax / 2 + 3, kMax},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(saturatingMul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

// Only attributes below 1 are raised, and only to exactly 1. The fractional 1.5 and the exact 1
// are left as they are.
TEST(AttributeFloor, RaisesOnlyValuesBelowOne) {
  vitality = 0.5;
  strength = 1.5;
  intelligence = -3;
  dexterity = 1;
  wisdom = 0;
  floorAttributes();
  EXPECT_EQ(vitality, 1);
  EXPECT_EQ(strength, 1.5);
  EXPECT_EQ(intelligence, 1);
  EXPECT_EQ(dexterity, 1);
  EXPECT_EQ(wisdom, 1);
}

// Player HP below 1 becomes 0 (0.9 gives 0), 1.0 survives, anything above the maximum pins to it,
// and fractions truncate (57.8 gives 57).
TEST(Clamps, KeepHpAndMpWholeAndInRange) {
  const struct {
    double hp, maxHp, expected;
  } player[] = {{0.9, 100, 0}, {1.0, 100, 1}, {57.8, 100, 57}, {150, 100, 100}, {-20, 100, 0}};
  for (const auto& c : player) {
    playerHp = c.hp;
    playerMaxHp = c.maxHp;
    clampPlayerHp();
    EXPECT_EQ(playerHp, c.expected) << c.hp;
  }
  // The enemy rule is stricter than the player's: 1.0 becomes 0 and only 1.5 survives (as 1). An
  // enemy therefore needs more than one HP to stay alive.
  const struct {
    double hp, maxHp, expected;
  } enemy[] = {{1.0, 500, 0}, {1.5, 500, 1}, {0.2, 500, 0}, {800.7, 500, 500}, {42.9, 500, 42}};
  for (const auto& c : enemy) {
    enemyHp = c.hp;
    enemyMaxHp = c.maxHp;
    clampEnemyHp();
    EXPECT_EQ(enemyHp, c.expected) << c.hp;
  }
  // Two clamps in a row take 1.5 to 1 and then 1 to 0. The result depends on how many times the
  // clamp runs.
  enemyHp = 1.5;
  clampEnemyHp();
  clampEnemyHp();
  EXPECT_EQ(enemyHp, 0);

  // Mana only truncates and clamps into 0..max, with no below-one rule: 30.9 gives 30 and -3 gives
  // 0.
  const struct {
    double mp, maxMp, expected;
  } mana[] = {{-3, 60, 0}, {70.6, 60, 60}, {30.9, 60, 30}};
  for (const auto& c : mana) {
    playerMp = c.mp;
    playerMaxMp = c.maxMp;
    clampMp();
    EXPECT_EQ(playerMp, c.expected) << c.mp;
  }
}

// Every mitigation test starts from a Wizard with no armour, shield, charm, passive bonus or
// barrier, so each test changes only the inputs it names.
class Mitigation : public ::testing::Test {
 protected:
  void SetUp() override {
    className = "Wizard";
    armorWeight = "N/A";
    shieldWeightLabel = "N/A";
    armorDefense = charmDefense = passiveArmorBonus = barrierStacks = 0;
  }
};

TEST_F(Mitigation, NothingWornAbsorbsNothing) {
  computeMitigation();
  EXPECT_EQ(damageMitigation, 0);
  EXPECT_EQ(mitigationCap, 0.7);
}

// Druid, Barbarian and Paladin in Heavy armour get a 0.75 cap, so the same input reaches 0.75 for
// them. A Barbarian in Medium armour falls back to 0.7, so both the class and the armour weight
// are required for the higher cap.
TEST_F(Mitigation, IsCappedAndHeavyClassesInHeavyArmourGetMore) {
  armorDefense = 200;
  armorWeight = "Heavy";
  computeMitigation();
  EXPECT_DOUBLE_EQ(damageMitigation, 0.7);  // 0.75 before the cap

  for (const char* heavyClass : {"Druid", "Barbarian", "Paladin"}) {
    className = heavyClass;
    computeMitigation();
    EXPECT_DOUBLE_EQ(damageMitigation, 0.75) << heavyClass;
    EXPECT_EQ(mitigationCap, 0.75);
  }
  className = "Barbarian";
  armorWeight = "Medium";
  computeMitigation();
  EXPECT_DOUBLE_EQ(damageMitigation, 0.7);
  EXPECT_EQ(mitigationCap, 0.7);
}

// The Medium shield follows the same shape as the Heavy one, with 5.25 in place of 11. A Light
// shield adds nothing, so mitigation stays 0.
TEST_F(Mitigation, ShieldsChargeTheSecondStep) {
  shieldWeightLabel = "Heavy";
  computeMitigation();
  EXPECT_NEAR(damageMitigation, 0.75 * (11.0 / 211.0), 1e-12);  // step one 11, step two 11/211
  shieldWeightLabel = "Medium";
  computeMitigation();
  EXPECT_NEAR(damageMitigation, 0.75 * (5.25 / 205.25), 1e-12);
  shieldWeightLabel = "Light";
  computeMitigation();
  EXPECT_EQ(damageMitigation, 0);
}

TEST_F(Mitigation, CombinesArmourCharmAndBarrier) {
  armorDefense = 40;
  charmDefense = 30;
  passiveArmorBonus = 20;
  barrierStacks = 2;
  computeMitigation();
  const double stepTwo = 50.0 / 250.0;
  const double barrier = 1.5 * 2 / 7;
  EXPECT_NEAR(damageMitigation, 0.75 * (1 - 0.8 * (1 - stepTwo) * (1 - barrier)), 1e-12);
}

// A charm of -200 and -5 barrier stacks drive the step-two and barrier denominators to zero. Those
// terms then count as no defence rather than being divided, so mitigation stays 0.
TEST_F(Mitigation, ZeroDenominatorsCountAsNoDefence) {
  charmDefense = -200;
  barrierStacks = -5;
  computeMitigation();
  EXPECT_EQ(damageMitigation, 0);
}

// Current HP of 77 is left unchanged when it is below the new maximum.
TEST(MaxHp, FollowsVitalityAndItsPenaltyComesOffAfterTruncation) {
  vitality = 10;
  healthPerVitality = 20;
  bonusMaxHp = maxHpBonus = maxHpPenalty = 0;
  playerHp = 77;
  recomputeMaxHp();
  EXPECT_EQ(playerMaxHp, 204);
  EXPECT_EQ(playerHp, 77);

  // The penalty is taken off after the whole-number step, so a penalty of 0.5 shows as 203.5
  // instead of being truncated away.
  maxHpPenalty = 0.5;
  recomputeMaxHp();
  EXPECT_EQ(playerMaxHp, 203.5);

  bonusMaxHp = 10;
  maxHpBonus = 5;
  maxHpPenalty = 0;
  recomputeMaxHp();
  EXPECT_EQ(playerMaxHp, 219);  // 215 x 1.02 = 219.3

  // A penalty larger than the whole maximum leaves max HP at 1, never 0 or below.
  maxHpPenalty = 1000;
  recomputeMaxHp();
  EXPECT_EQ(playerMaxHp, 1);
}

// The eight terms add to 106.1, which truncates to 106. Truncating each term first would give 105,
// so the truncation applies only to the total.
TEST(AttackTotal, SumsAllEightTermsTruncated) {
  bonusAttack = 1.5;
  playerAttack = 80.4;
  baseAttackTerm = 2;
  weaponDamage = 10;
  buffAttackBonus = 3;
  classAttackBonus = 4;
  garbAttackBonus = 5;
  talentAttackBonus = 0.2;
  sumAttackTotal();
  EXPECT_EQ(attackTotal, 106);
}

// After gainExp and grantBonusExp, the character's experience, the level progress and the lifetime
// counter all end at the same value of 58.
TEST(Experience, GainsReachCharacterLevelAndAccount) {
  playerExp = levelExpProgress = lifetimeExp = 0;
  gainExp(25);
  levelExpSpan = 100;
  grantBonusExp();
  EXPECT_EQ(playerExp, 58);
  EXPECT_EQ(levelExpProgress, 58);
  EXPECT_EQ(lifetimeExp, 58);
}

// Armour and shield are scored separately: Light gives 20, Medium 10, and Heavy or N/A give 0.
TEST(Reposition, LightGearRestoresMostMp) {
  const struct {
    const char *armour, *shield;
    double armourMp, shieldMp;
  } cases[] = {{"Light", "Medium", 20, 10}, {"Heavy", "N/A", 0, 0}, {"Medium", "Light", 10, 20}};
  for (const auto& c : cases) {
    armorWeight = c.armour;
    shieldWeightLabel = c.shield;
    computeRepositionMpBonus();
    EXPECT_EQ(armourRepositionMp, c.armourMp);
    EXPECT_EQ(shieldRepositionMp, c.shieldMp);
  }
}

// A Sestarne's curse flag is left as it was. Any other race has it set to exactly 1, which
// overwrites the earlier 4.
TEST(Curse, SparesOnlyTheSestarne) {
  raceName = "Sestarne";
  playerCursed = 0;
  setCursedUnlessSestarne();
  EXPECT_EQ(playerCursed, 0);
  raceName = "Human";
  playerCursed = 4;
  setCursedUnlessSestarne();
  EXPECT_EQ(playerCursed, 1);
}

// The stage is 1 plus the number of acts completed in order from act 1. Flags for later acts count
// only once every act before them is set, so (0,1,1,1) still gives stage 1.
TEST(StoryStage, FollowsTheActFlagsInOrder) {
  const struct {
    double act1, act2, act3, act4, stage;
  } cases[] = {{0, 0, 0, 0, 1}, {0, 1, 1, 1, 1}, {1, 0, 0, 0, 2},
               {1, 1, 0, 0, 3}, {1, 1, 1, 0, 4}, {1, 1, 1, 1, 5}};
  for (const auto& c : cases) {
    act1Complete = c.act1;
    act2Complete = c.act2;
    act3Complete = c.act3;
    act4Complete = c.act4;
    deriveCurrentAct();
    EXPECT_EQ(currentAct, c.stage);
  }
}
}  // namespace
