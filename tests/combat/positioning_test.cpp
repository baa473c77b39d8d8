/*
 * Checks the step-back, mark, druid-passive and combo-hit rules of the combat exchange, all
 * through the CombatTest fixture's shared globals. Each test sets the fields a rule reads and
 * queues the die faces the rule will draw with dice(). It then calls one rule function and checks
 * the fields that rule changed. State carries over from one call to the next within a test, so the
 * table-driven tests reset, inside their loops, the fields an earlier case leaves behind. The four
 * aliases only give the same fixture separate suite names.
 */
#include <gtest/gtest.h>

#include "combat/exchange_rules.h"
#include "combat_fixture.h"

namespace {

using MoveAway = CombatTest;
using Marks = CombatTest;
using DruidPassives = CombatTest;
using ComboHits = CombatTest;

// Faces of a plain step back after the d2: the dodge roll (d10, d100) and the armour d100.
constexpr int kNoDodge = 10;
constexpr int kNoBlock = 100;
constexpr int kNoStepAvoid = 100;

// A d2 of 1 gains two steps and a d2 of 2 gains one; a Krogg gains one step less and a Slavas one
// more. For example, a Slavas rolling 1 goes from distance 1 to 4.
TEST_F(MoveAway, DistanceByRace) {
  struct Case {
    const char* race;
    int d2;
    double gained;
  };
  const Case cases[] = {{"None", 1, 2},  {"None", 2, 1},   {"Krogg", 2, 0},
                        {"Krogg", 1, 1}, {"Slavas", 1, 3}, {"Slavas", 2, 2}};
  for (const Case& c : cases) {
    raceName = c.race;
    // Each move raises repositionsInARow, and a second move in a row swaps the skillset, so every
    // case starts again from no earlier moves.
    distance = 1;
    repositionsInARow = 0;
    dice({c.d2, kNoDodge, kNoBlock, kNoStepAvoid});
    moveAwayFromEnemy();
    EXPECT_EQ(distance, 1 + c.gained) << c.race << " d2 " << c.d2;
  }
}

// The first move changes neither the skillset nor the combo. The second swaps skillset 1 to 2,
// zeroes the combo and sets the multiplier to 0.5. The third swaps the skillset back to 1.
TEST_F(MoveAway, SecondMoveInARowSwapsTheSkillsetAndEndsTheCombo) {
  attackSkillset = 1;
  comboCount = 5;
  dice({2, kNoDodge, kNoBlock, kNoStepAvoid});
  moveAwayFromEnemy();
  EXPECT_EQ(attackSkillset, 1);
  EXPECT_EQ(comboCount, 5);
  EXPECT_EQ(repositionsInARow, 1);

  dice({2, kNoDodge, kNoBlock, kNoStepAvoid});
  moveAwayFromEnemy();
  EXPECT_EQ(attackSkillset, 2);
  EXPECT_EQ(comboCount, 0);
  EXPECT_EQ(comboMultiplier, 0.5);
  EXPECT_EQ(repositionsInARow, 2);

  dice({2, kNoDodge, kNoBlock, kNoStepAvoid});
  moveAwayFromEnemy();
  EXPECT_EQ(attackSkillset, 1);
}

// An unwounded move clears every charge and pummel flag and stage, the enemy's guard and a pending
// dodge, on the d2 alone.
TEST_F(MoveAway, UnwoundedPlayerAlwaysDisengages) {
  chargeArmed = chargeStage = pummelArmed = pummelStage = 1;
  enemyGuarding = 1;
  dodgeNextAttack = 1;
  dice({2, kNoDodge, kNoBlock, kNoStepAvoid});
  moveAwayFromEnemy();
  EXPECT_EQ(chargeArmed + chargeStage + pummelArmed + pummelStage, 0);
  EXPECT_EQ(enemyGuarding, 0);
  EXPECT_EQ(dodgeNextAttack, 0);
}

// The second face is the wounded player's check. A 2 keeps the charge armed, a 3 clears it, and
// both cost 200 HP. From 800 the cost is still 200 rather than 20% of 800, so it is a share of the
// 1000 maximum.
TEST_F(MoveAway, WoundedPlayerDisengagesOnlyOnAThreeAndPaysTwentyPercent) {
  playerWounded = 1;
  chargeArmed = 1;
  dice({2, 2, kNoDodge, kNoBlock, kNoStepAvoid});
  moveAwayFromEnemy();
  EXPECT_EQ(chargeArmed, 1);
  EXPECT_EQ(playerHp, 800);

  dice({2, 3, kNoDodge, kNoBlock, kNoStepAvoid});
  moveAwayFromEnemy();
  EXPECT_EQ(chargeArmed, 0);
  EXPECT_EQ(playerHp, 600);
}

TEST_F(MoveAway, CripplingEnemyWoundsOnATwoAndTheWoundIsChargedAtOnce) {
  enemyAffix2 = "<CRIPPLING> ";
  playerHp = 150;  // 15 % of the maximum
  enemyGuarding = 1;
  // Faces in order: the d2, the crippling d4 of 2 that wounds, and the d3 of 1 that leaves the
  // guard up.
  dice({2, 2, 1, kNoDodge, kNoBlock, kNoStepAvoid});
  moveAwayFromEnemy();
  EXPECT_EQ(playerWounded, 1);
  EXPECT_EQ(enemyGuarding, 1) << "the d3 of 1 kept the guard up";
  // The 200-point wound cost takes 150 HP to 0 rather than to -50.
  EXPECT_EQ(playerHp, 0);

  // Any other d4: the ordinary rule for an unwounded player, who disengages.
  playerWounded = 0;
  playerHp = 1000;
  dice({2, 1, kNoDodge, kNoBlock, kNoStepAvoid});
  moveAwayFromEnemy();
  EXPECT_EQ(playerWounded, 0);
  EXPECT_EQ(enemyGuarding, 0);
  EXPECT_EQ(playerHp, 1000);
}

// A face below 25, 50 or 75 avoids for Light, Medium or Heavy armour; each threshold face itself
// does not. "N/A" armour never avoids, even on a 1.
TEST_F(MoveAway, SteppingBackAvoidsByArmourWeight) {
  struct Case {
    const char* armour;
    int face;
    double avoid;
  };
  const Case cases[] = {{"Light", 24, 1}, {"Light", 25, 0}, {"Medium", 49, 1}, {"Medium", 50, 0},
                        {"Heavy", 74, 1}, {"Heavy", 75, 0}, {"N/A", 1, 0}};
  for (const Case& c : cases) {
    armorWeight = c.armour;
    // Cleared each case, because a case that avoided would otherwise leave the flag set for the
    // next one.
    avoidNextAttack = 0;
    dice({2, kNoDodge, kNoBlock, c.face});
    moveAwayFromEnemy();
    EXPECT_EQ(avoidNextAttack, c.avoid) << c.armour << " " << c.face;
  }
}

TEST_F(MoveAway, RollsTheDodgeAndDrainsTheTranslocationMeter) {
  // A dexterity this large lets a dodge face of 1 succeed.
  dexterity = 1e9;
  translocationMeterOn = 1;
  translocationMeter = 5;
  dice({2, 1, kNoBlock, kNoStepAvoid, 1});
  moveAwayFromEnemy();
  EXPECT_EQ(dodgeNextAttack, 1);
  // With the dodge taken and a last face of 1, the meter loses 2. The second call, with neither,
  // loses 1.
  EXPECT_EQ(translocationMeter, 3);

  dice({2, kNoDodge, kNoBlock, kNoStepAvoid, 2});
  moveAwayFromEnemy();
  EXPECT_EQ(translocationMeter, 2);
}

// Marks stop at 3, but each call still takes 1% of the enemy's HP, truncated. 1000 goes to 990,
// then 990 minus 9.9 is 980.1, which truncates to 980.
TEST_F(Marks, MarkAddsUpToThreeAndTakesOnePercent) {
  enemyMark = 2;
  markEnemy();
  EXPECT_EQ(enemyMark, 3);
  EXPECT_EQ(enemyHp, 990);
  markEnemy();
  EXPECT_EQ(enemyMark, 3);
  EXPECT_EQ(enemyHp, 980) << "int(980.1)";
}

// A Ranger's heal is 5% of current HP, truncated. The Marksman's face of 1 clears the armed charge
// and shocks; a later face of 2 adds no further shock.
TEST_F(Marks, RangerHealsAndMarksmanShocks) {
  className = "Ranger";
  playerHp = 555;
  markEnemy();
  EXPECT_EQ(playerHp, 582) << "int(5 % of 555) = 27";

  className = "None";
  disciplineName = "Marksman";
  chargeArmed = 1;
  dice({1});
  markEnemy();
  EXPECT_EQ(chargeArmed, 0);
  EXPECT_EQ(enemyShock, 1);
  dice({2});
  markEnemy();
  EXPECT_EQ(enemyShock, 1);
}

// Consuming takes 3% even with no marks (1000 to 970). A Ranger's face of 2 stuns for 4, and 3% of
// 10 leaves 9.7, untruncated unlike markEnemy.
TEST_F(Marks, ConsumingMarksTakesThreePercentAndMayStun) {
  enemyMark = 0;
  consumeMarks();
  EXPECT_EQ(enemyHp, 970);
  EXPECT_EQ(enemyMark, 0);

  className = "Ranger";
  enemyMark = 3;
  enemyHp = 10;
  dice({2});
  consumeMarks();
  EXPECT_EQ(enemyStun, 4);
  EXPECT_DOUBLE_EQ(enemyHp, 9.7) << "no clamp here";
  EXPECT_EQ(enemyMark, 0);
}

// The class stays at the fixture's value, so a druid discipline name alone adds neither a mark nor
// a bleed.
TEST_F(DruidPassives, OnlyDruidsHaveThem) {
  disciplineName = "Ritualist";
  applyDruidPassives();
  EXPECT_EQ(enemyMark, 0);
  EXPECT_EQ(enemyBleed, 0);
}

TEST_F(DruidPassives, ByDisciplineBeforeAndAtThreeMarks) {
  struct Case {
    const char* discipline;
    double marksBefore;
    std::initializer_list<int> faces;
    double enemyBleedAfter;
    double enemyFreezeAfter;
    double playerHpAfter;
    double rageAfter;
    double avoidAfter;
  };
  // Player at 500 of 1000, damage roll 100, FREEZE amount 2.
  const Case cases[] = {
      {"Ravager", 0, {1}, 7, 2, 500, 0, 0},  {"Ravager", 0, {2}, 0, 0, 500, 0, 0},
      {"Ravager", 2, {2}, 7, 2, 500, 0, 0},  {"Ravager", 2, {1}, 14, 4, 500, 0, 0},
      {"Shaman", 0, {}, 0, 0, 550, 0, 0},    {"Shaman", 2, {}, 0, 0, 650, 0, 1},
      {"Ritualist", 0, {}, 7, 0, 500, 0, 0}, {"Ritualist", 2, {}, 7, 0, 600, 10, 0},
  };
  // Reading the table: a Ravager's face of 1 bleeds 7 and freezes 2, and reaching three marks
  // doubles that to 14 and 4. A Shaman heals 5% of the maximum, or 15% plus an avoid at three
  // marks. A Ritualist always bleeds 7, and at three marks heals 100 and gains 10 rage.
  for (const Case& c : cases) {
    className = "Druid";
    disciplineName = c.discipline;
    enemyMark = c.marksBefore;
    // The bleeds and freeze persist between calls, so each case starts from zero.
    enemyBleed = enemyFreeze = playerBleed = 0;
    playerHp = 500;
    damageRoll = 100;
    rageMeter = 0;
    avoidNextAttack = 0;
    dice(c.faces);
    applyDruidPassives();
    EXPECT_EQ(enemyMark, c.marksBefore + 1) << c.discipline;
    EXPECT_EQ(enemyBleed, c.enemyBleedAfter) << c.discipline << " " << c.marksBefore;
    EXPECT_EQ(enemyFreeze, c.enemyFreezeAfter) << c.discipline << " " << c.marksBefore;
    EXPECT_EQ(playerHp, c.playerHpAfter) << c.discipline << " " << c.marksBefore;
    EXPECT_EQ(rageMeter, c.rageAfter) << c.discipline << " " << c.marksBefore;
    EXPECT_EQ(avoidNextAttack, c.avoidAfter) << c.discipline << " " << c.marksBefore;
  }
}

// Marks stay capped at 3. Rage 25 plus 10 stops at 30, and HP 950 plus 100 stops at the 1000
// maximum. At three marks the Ritualist also bleeds itself for 7.
TEST_F(DruidPassives, RitualistAtThreeMarksBleedsTooAndRageStopsAtThirty) {
  className = "Druid";
  disciplineName = "Ritualist";
  enemyMark = 3;
  rageMeter = 25;
  playerHp = 950;
  damageRoll = 100;
  applyDruidPassives();
  EXPECT_EQ(enemyMark, 3);
  EXPECT_EQ(rageMeter, 30);
  EXPECT_EQ(playerHp, 1000);
  EXPECT_EQ(playerBleed, 7);
  EXPECT_EQ(enemyBleed, 7);
}

// A hit adds 1. An Assassin's face of 1 adds 1, Fists add 1, and a talent of 4 in either slot adds
// 1 only once. For example, an Assassin with Fists, a talent and a face of 1 gains 1+1+1+1 = 4.
TEST_F(ComboHits, OneHitAddsOneToFour) {
  struct Case {
    const char* cls;
    const char* weapon;
    double talent1;
    double talent2;
    std::initializer_list<int> faces;
    double gained;
  };
  const Case cases[] = {
      {"None", "Club", 0, 0, {}, 1},       {"Assassin", "Club", 0, 0, {1}, 2},
      {"Assassin", "Club", 0, 0, {2}, 1},  {"None", "Fists", 0, 0, {}, 2},
      {"None", "Club", 4, 0, {}, 2},       {"None", "Club", 0, 4, {}, 2},
      {"None", "Club", 4, 4, {}, 2},  // Swift Hands counts once
      {"Assassin", "Fists", 4, 0, {1}, 4}, {"Assassin", "Fists", 0, 4, {3}, 3},
  };
  for (const Case& c : cases) {
    className = c.cls;
    weaponName = c.weapon;
    talentSlot1 = c.talent1;
    talentSlot2 = c.talent2;
    // Reset each case so every gain is measured from the same start of 2.
    comboCount = 2;
    dice(c.faces);
    addComboHit();
    EXPECT_EQ(comboCount, 2 + c.gained)
        << c.cls << " " << c.weapon << " " << c.talent1 << c.talent2;
  }
}

}  // namespace
