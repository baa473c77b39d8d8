/*
 * Tests rollCritical and rollDodge from the exchange rules. rollCritical draws a d100 against a
 * base chance that grows with dexterity. Weapon type, class, Discipline and race then decide
 * whether more dice follow, whether the base critical is cancelled, and whether an axe or polearm
 * critical cuts enemy hp. rollDodge draws a d10 against evasion. Depending on class with armour,
 * bow or crossbow, and shield, it then draws a d20, a d10 and a d100, and sets the dodge, avoid
 * and block flags for the next enemy attack. Each case scripts exact faces and checks that every
 * one was drawn, which pins the number and order of the draws.
 */
#include <gtest/gtest.h>

#include "combat/exchange_rules.h"
#include "combat_fixture.h"

namespace {

using CriticalRoll = CombatTest;
using DodgeRoll = CombatTest;

TEST_F(CriticalRoll, BaseChanceGrowsWithDexterity) {
  struct Case {
    double dex;
    int lastCritFace;  // the highest d100 face that still crits (0: none does)
  };
  // At dexterity 0 no face crits. Even 1e9 stops at 99, so a d100 of 100 never crits.
  const Case cases[] = {{0, 0}, {10, 5}, {50, 20}, {100, 33}, {200, 50}, {300, 60}, {1e9, 99}};
  for (const Case& c : cases) {
    dexterity = c.dex;
    if (c.lastCritFace > 0) {
      dice({c.lastCritFace});
      rollCritical();
      EXPECT_EQ(criticalHit, 1) << "DEX " << c.dex;
    }
    // One face past the last critting face must fail. At dexterity 0 this is a face of 1.
    dice({c.lastCritFace + 1});
    rollCritical();
    EXPECT_EQ(criticalHit, 0) << "DEX " << c.dex;
  }
}

TEST_F(CriticalRoll, WeaponClassAndRaceRulesInTheirOrder) {
  struct Case {
    const char* name;
    const char* cls;
    const char* discipline;
    const char* race;
    const char* weapon;
    double distanceToEnemy;
    std::initializer_list<int> faces;
    double crit;
  };
  // Mace and maul cancel even a d100 of 1. Lodunia gets a follow-up d10 only at a distance of 2 or
  // less: at 3 no roll is drawn.
  const Case cases[] = {
      {"ranger bow d10 of 1", "Ranger", "None", "None", "Bow", 5, {100, 1}, 1},
      {"ranger crossbow d10 of 2", "Ranger", "None", "None", "Crossbow", 5, {100, 2}, 0},
      {"bow without Ranger", "None", "None", "None", "Bow", 5, {100}, 0},
      {"duelist sword d2 of 1", "None", "Duelist", "None", "Sword", 5, {100, 1, 1}, 1},
      {"duelist dagger, no luck", "None", "Duelist", "None", "Dagger", 5, {100, 2, 4}, 0},
      {"any sword d10 of 5", "None", "None", "None", "Sword", 5, {100, 5}, 1},
      {"mace cancels the base crit", "None", "None", "None", "Mace", 5, {1}, 0},
      {"maul with huge DEX", "None", "None", "None", "Maul", 5, {1}, 0},
      {"lodunia close with a maul", "None", "None", "Lodunia", "Maul", 2, {1, 1}, 1},
      {"lodunia close, d10 of 2", "None", "None", "Lodunia", "Maul", 2, {1, 2}, 0},
      {"lodunia far: no roll", "None", "None", "Lodunia", "Maul", 3, {1}, 0},
  };
  for (const Case& c : cases) {
    className = c.cls;
    disciplineName = c.discipline;
    raceName = c.race;
    weaponType = c.weapon;
    distance = c.distanceToEnemy;
    dexterity = 1e9;  // any base crit comes from a d100 of 1 here
    dice(c.faces);
    rollCritical();
    EXPECT_EQ(criticalHit, c.crit) << c.name;
    // An empty queue shows the case drew exactly the listed faces, with no leftover faces.
    EXPECT_TRUE(combatDrawScript.faces.empty()) << c.name;
  }
}

TEST_F(CriticalRoll, SwordOfADuelistCritsOnEitherDie) {
  // 1 - (1/2 x 9/10) = 55 %: over every d2 and d10 pair exactly 11 of 20 crit.
  className = "None";
  disciplineName = "Duelist";
  weaponType = "Sword";
  int crits = 0;
  for (int d2 = 1; d2 <= 2; ++d2) {
    for (int d10 = 1; d10 <= 10; ++d10) {
      // The d100 of 100 rules out the base critical, so only the d2 and the d10 decide.
      dice({100, d2, d10});
      rollCritical();
      crits += criticalHit == 1;
    }
  }
  EXPECT_EQ(crits, 11);
}

// A critical with a heavy weapon cuts 4 times heavyMastery: 25 takes 1000 to 900, and 10 takes 41
// down to 1. A remainder of exactly 1 is set to 0. Without a critical, or with a mastery of 0,
// nothing is cut.
TEST_F(CriticalRoll, AxeCriticalCutsTheEnemyByHeavyMastery) {
  weaponType = "Axe";
  heavyMastery = 25;
  dexterity = 1e9;
  enemyHp = 1000;
  dice({1});
  rollCritical();
  EXPECT_EQ(criticalHit, 1);
  EXPECT_EQ(enemyHp, 900);

  dice({100});  // no critical, no cut
  rollCritical();
  EXPECT_EQ(enemyHp, 900);

  heavyMastery = 0;
  dice({1});
  rollCritical();
  EXPECT_EQ(enemyHp, 900);

  heavyMastery = 10;
  weaponType = "Polearm";
  enemyHp = 41;  // left at exactly 1: down
  dice({1});
  rollCritical();
  EXPECT_EQ(enemyHp, 0);
}

TEST_F(CriticalRoll, LoduniaCriticalBringsNoAxeBonus) {
  raceName = "Lodunia";
  weaponType = "Axe";
  heavyMastery = 40;
  distance = 1;
  dexterity = 0;
  // The d100 of 50 fails at dexterity 0, and the Lodunia d10 of 1 crits at distance 1, yet no axe
  // cut follows.
  dice({50, 1});
  rollCritical();
  EXPECT_EQ(criticalHit, 1);
  EXPECT_EQ(enemyHp, 1000);
}

TEST_F(DodgeRoll, EvasionGrowsWithDexterityAndShadow) {
  struct Case {
    double dex;
    const char* discipline;
    int lastDodgeFace;  // highest d10 face that dodges
  };
  // Shadow raises the highest dodging face. At 1e9, Shadow dodges on every face of the d10.
  const Case cases[] = {{0, "None", 0},     {60, "None", 1},    {100, "None", 1},
                        {200, "None", 3},   {300, "None", 3},   {1e9, "None", 8},
                        {60, "Shadow", 2},  {200, "Shadow", 4}, {300, "Shadow", 5},
                        {1e9, "Shadow", 10}};
  for (const Case& c : cases) {
    dexterity = c.dex;
    disciplineName = c.discipline;
    if (c.lastDodgeFace > 0) {
      dodgeNextAttack = avoidNextAttack = 0;
      // The 100 is the shield's d100, which fails because shieldBlock is 0.
      dice({c.lastDodgeFace, 100});
      rollDodge();
      EXPECT_EQ(dodgeNextAttack, 1) << c.dex << " " << c.discipline;
      EXPECT_EQ(avoidNextAttack, 1) << c.dex << " " << c.discipline;
    }
    if (c.lastDodgeFace < 10) {
      dodgeNextAttack = avoidNextAttack = 0;
      dice({c.lastDodgeFace + 1, 100});
      rollDodge();
      EXPECT_EQ(dodgeNextAttack, 0) << c.dex << " " << c.discipline;
      EXPECT_EQ(avoidNextAttack, 0) << c.dex << " " << c.discipline;
    }
  }
}

TEST_F(DodgeRoll, RulesByClassArmourWeaponAndShield) {
  struct Case {
    const char* name;
    const char* cls;
    const char* armour;
    const char* weapon;
    double block;
    std::initializer_list<int> faces;
    double dodge;
    double avoid;
    double blocked;
  };
  // A dodge also sets avoid. A block sets avoid and block but not dodge. The shield blocks when
  // its d100 is at most shieldBlock.
  const Case cases[] = {
      {"nothing at all", "None", "Heavy", "Sword", 0, {1, 1}, 0, 0, 0},
      {"assassin in light armour, d20 of 15",
       "Assassin",
       "Light",
       "Sword",
       0,
       {15, 10, 100},
       1,
       1,
       0},
      {"wizard in light armour, d20 of 14", "Wizard", "Light", "Staff", 0, {14, 10, 100}, 0, 0, 0},
      {"ranger in medium armour: no d20", "Ranger", "Medium", "Sword", 0, {10, 100}, 0, 0, 0},
      {"bow d10 of 5", "None", "Heavy", "Bow", 0, {10, 5, 100}, 1, 1, 0},
      {"crossbow d10 of 4", "None", "Heavy", "Crossbow", 0, {10, 4, 100}, 0, 0, 0},
      {"shield 30 blocks on 30", "None", "Heavy", "Sword", 30, {10, 30}, 0, 1, 1},
      {"shield 30 fails on 31", "None", "Heavy", "Sword", 30, {10, 31}, 0, 0, 0},
      {"shield 100 always blocks", "None", "Heavy", "Sword", 100, {10, 100}, 0, 1, 1},
  };
  for (const Case& c : cases) {
    className = c.cls;
    armorWeight = c.armour;
    weaponType = c.weapon;
    shieldBlock = c.block;
    dodgeNextAttack = avoidNextAttack = blockNextAttack = 0;
    dice(c.faces);
    rollDodge();
    EXPECT_EQ(dodgeNextAttack, c.dodge) << c.name;
    EXPECT_EQ(avoidNextAttack, c.avoid) << c.name;
    EXPECT_EQ(blockNextAttack, c.blocked) << c.name;
    EXPECT_TRUE(combatDrawScript.faces.empty()) << c.name;
  }
}

// A failed roll does not clear flags that were already set.
TEST_F(DodgeRoll, FlagsAlreadySetStaySet) {
  dodgeNextAttack = avoidNextAttack = blockNextAttack = 1;
  dice({10, 100});
  rollDodge();
  EXPECT_EQ(dodgeNextAttack + avoidNextAttack + blockNextAttack, 3);
}

TEST_F(DodgeRoll, BowAgainstAGuardingEnemyLosesTheAvoidButKeepsTheDodge) {
  weaponType = "Bow";
  shieldBlock = 100;
  enemyGuarding = 1;
  // Against a guarding enemy, the bow keeps its dodge but loses the avoid and the shield's block.
  dice({10, 5, 1});  // the bow dodges and the shield blocks
  rollDodge();
  EXPECT_EQ(dodgeNextAttack, 1);
  EXPECT_EQ(avoidNextAttack, 0);
  EXPECT_EQ(blockNextAttack, 0);

  // A sword keeps its block against the same guard.
  weaponType = "Sword";
  dodgeNextAttack = 0;
  // The sword has no bow d10, so only the evasion d10 and the shield d100 are drawn.
  dice({10, 1});
  rollDodge();
  EXPECT_EQ(avoidNextAttack, 1);
  EXPECT_EQ(blockNextAttack, 1);
}

}  // namespace
