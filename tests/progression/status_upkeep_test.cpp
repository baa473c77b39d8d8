/*
 * Checks what one call of runStatusPanelUpkeep does to the shared globals: meter upkeep, enemy
 * reward growth, caps on HP, MP and gold, bleed ticks, in-battle class passives, the combo label,
 * the HP bar and the damage roll. Each test sets globals, calls the refresh and reads them back.
 * Bleed stacks, the heal divisor and the combo carry from one refresh to the next, so several
 * tests call it more than once.
 */
#include "progression/status_upkeep.h"

#include <gtest/gtest.h>

#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/resets.h"

namespace {
class StatusUpkeep : public ::testing::Test {
 protected:
  // A Human Ranger at full 1000 HP, out of battle. The enemy is kept above 0 HP because a downed
  // enemy holds back the bleed tick.
  void SetUp() override {
    resetBattleState();
    className = "Ranger";
    raceName = "Human";
    weaponPrefix = "Normal";
    playerMaxHp = 1000;
    playerHp = 1000;
    playerMaxMp = 60;
    playerMp = 60;
    enemyHp = 500;
    enemyMaxHp = 1000;
    inBattle = 0;
  }
};

TEST_F(StatusUpkeep, MetersFollowTheUltimateUnlock) {
  ultUnlocked = 0;
  rageMeter = 25;
  ultMeter = 2;
  runStatusPanelUpkeep();
  EXPECT_EQ(rageMeter, 0);
  EXPECT_EQ(ultMeter, 0);
  // Once the ultimate is unlocked, rage 34 is trimmed to 30 and the ultimate meter 5 to 3, and a
  // negative rage rises to 0.
  ultUnlocked = 1;
  rageMeter = 34;
  ultMeter = 5;
  runStatusPanelUpkeep();
  EXPECT_EQ(rageMeter, 30);
  EXPECT_EQ(ultMeter, 3);  // out of battle no rage charge
  rageMeter = -3;
  runStatusPanelUpkeep();
  EXPECT_EQ(rageMeter, 0);
}

TEST_F(StatusUpkeep, EveryRefreshGrowsTheEnemysRewards) {
  enemyGoldReward = 10;
  enemyXpReward = 20;
  runStatusPanelUpkeep();
  runStatusPanelUpkeep();
  EXPECT_EQ(enemyGoldReward, 12);
  EXPECT_EQ(enemyXpReward, 22);
}

// MP of 5 comes out at 999, the capped max. Negative gold is kept as it is, while negative MP is
// raised to 0.
TEST_F(StatusUpkeep, LimitsHpMpAndGold) {
  playerHp = 1500;
  playerMaxMp = 1200;
  playerMp = 5;
  gold = 12000000;
  runStatusPanelUpkeep();
  EXPECT_EQ(playerHp, 1000);
  EXPECT_EQ(playerMaxMp, 999);
  EXPECT_EQ(playerMp, 999);
  EXPECT_EQ(gold, 9999999);
  gold = -1;  // a mercenary's unpaid wage
  playerMp = -3;
  runStatusPanelUpkeep();
  EXPECT_EQ(gold, -1);
  EXPECT_EQ(playerMp, 0);
}

TEST_F(StatusUpkeep, BleedingTicksButNeverKills) {
  struct Case {
    double hp;
    double bleed;
    const char* affix;
    double hpAfter;
    double bleedAfter;
    const char* bar;
  };
  // A Human with a Normal weapon loses 50 per tick, and BLOODRUSH gives three ticks, capped by the
  // stacks. At 40 HP a tick would kill, so the stack is spent and HP stays. '<' marks a bleed
  // still running and ':' one that has ended.
  const Case cases[] = {
      {300, 2, "", 250, 1, "<<<<                "},
      // Three ticks a refresh, but a bleed of 2 has only two stacks to spend.
      {300, 2, "<BLOODRUSH> ", 200, 0, ":::                 "},
      {300, 5, "<BLOODRUSH> ", 150, 2, "<<                  "},
      {40, 5, "", 40, 4, "<                   "},
  };
  for (const Case& c : cases) {
    playerHp = c.hp;
    playerBleed = c.bleed;
    enemyAffix2 = c.affix;
    runStatusPanelUpkeep();
    EXPECT_EQ(playerHp, c.hpAfter) << c.hp << " " << c.affix;
    EXPECT_EQ(playerBleed, c.bleedAfter) << c.hp << " " << c.affix;
    EXPECT_EQ(playerHpBar, c.bar) << c.hp << " " << c.affix;
  }
}

TEST_F(StatusUpkeep, ABleedCountNeverGoesBelowZero) {
  playerBleed = 1;
  enemyAffix3 = "<BLOODRUSH> ";
  runStatusPanelUpkeep();
  EXPECT_EQ(playerBleed, 0);
  EXPECT_EQ(playerHp, 950);
  runStatusPanelUpkeep();
  EXPECT_EQ(playerBleed, 0);
  EXPECT_EQ(playerHp, 950);
}

// One tick per refresh. A Goern race or an Umbral weapon halves the 50, and both together give 12,
// not 12.5.
TEST_F(StatusUpkeep, BleedRateByRaceAndWeapon) {
  struct Case {
    const char* race;
    const char* prefix;
    double loss;
  };
  const Case cases[] = {{"Goern", "Umbral", 12},
                        {"Goern", "Normal", 25},
                        {"Human", "Umbral", 25},
                        {"Human", "Normal", 50}};
  for (const Case& c : cases) {
    raceName = c.race;
    weaponPrefix = c.prefix;
    playerHp = 1000;
    playerBleed = 3;
    runStatusPanelUpkeep();
    EXPECT_EQ(playerHp, 1000 - c.loss) << c.race << " " << c.prefix;
  }
}

// At 2000 max HP the tick is 100, and it also takes the enemy's 80 HP down to 0.
TEST_F(StatusUpkeep, AJotunnarsBleedingHurtsTheEnemy) {
  raceName = "Jotunnar";
  playerMaxHp = 2000;
  playerHp = 2000;
  playerBleed = 1;
  enemyHp = 80;
  runStatusPanelUpkeep();
  EXPECT_EQ(enemyHp, 0);
  EXPECT_EQ(playerHp, 1900);
}

TEST_F(StatusUpkeep, ABleedWaitsWhileTheEnemyIsDown) {
  playerBleed = 3;
  enemyHp = 0;
  playerHpBar = "keep";
  runStatusPanelUpkeep();
  EXPECT_EQ(playerHp, 1000);
  EXPECT_EQ(playerBleed, 3);
  EXPECT_EQ(playerHpBar, "keep");  // no fill applies
}

// Each heal raises passiveHealDivisor by 0.25, and the 50 HP heal is divided by it: +50, then
// +50/1.25 = 40, then +50/1.5. At 600 of 1000 HP no heal happens and the flag drops to 0.
TEST_F(StatusUpkeep, BarbarianHealsLessWithEveryHealOfAFight) {
  className = "Barbarian";
  inBattle = 1;
  playerHp = 400;
  runStatusPanelUpkeep();
  EXPECT_EQ(playerHp, 450);
  EXPECT_EQ(passiveHealDivisor, 1.25);
  EXPECT_EQ(classPassiveActive, 1);
  EXPECT_EQ(playerHpBar, ">>>>>>>>            ");
  runStatusPanelUpkeep();
  EXPECT_EQ(playerHp, 490);
  runStatusPanelUpkeep();
  EXPECT_NEAR(playerHp, 490 + 50 / 1.5, 1e-9);
  playerHp = 600;
  runStatusPanelUpkeep();
  EXPECT_EQ(classPassiveActive, 0);
  EXPECT_EQ(playerHp, 600);
}

TEST_F(StatusUpkeep, ClassPassivesActOnlyInBattle) {
  className = "Barbarian";
  playerHp = 400;
  runStatusPanelUpkeep();
  EXPECT_EQ(playerHp, 400);
  EXPECT_EQ(classPassiveActive, 0);
}

// The class changes inside one test, so HP, MP, meters and enemy state carry from block to block.
// The Assassin puts 7 stacks only on an enemy that is not already bleeding.
TEST_F(StatusUpkeep, OtherClassPassives) {
  inBattle = 1;
  className = "Wizard";
  playerMp = 20;
  runStatusPanelUpkeep();
  EXPECT_EQ(playerMp, 21);

  className = "Assassin";
  enemyHp = 400;
  enemyBleed = 3;
  runStatusPanelUpkeep();
  EXPECT_EQ(enemyBleed, 3);
  EXPECT_EQ(classPassiveActive, 1);
  enemyBleed = 0;
  runStatusPanelUpkeep();
  EXPECT_EQ(enemyBleed, 7);

  className = "Paladin";
  playerMp = 50;
  playerHp = 500;
  runStatusPanelUpkeep();
  EXPECT_EQ(playerHp, 525);

  className = "Ranger";
  ultUnlocked = 1;
  ultMeter = 2;
  runStatusPanelUpkeep();
  EXPECT_EQ(avoidNextAttack, 1);
  EXPECT_EQ(dodgeNextAttack, 1);

  className = "Druid";
  ultMeter = 2;
  rageMeter = 30;
  passiveHealDivisor = 1;
  playerHp = 500;
  enemyHp = 400;
  runStatusPanelUpkeep();
  EXPECT_EQ(playerHp, 530);
  EXPECT_EQ(enemyHp, 370);
  EXPECT_EQ(ultMeter, 2);  // charged by the full rage

  className = "Battlemage";
  runStatusPanelUpkeep();
  EXPECT_EQ(classPassiveActive, 0);
}

// Only in battle is a player under 1 HP beside a downed enemy raised to 1.
TEST_F(StatusUpkeep, APlayerWhoFallsWithTheEnemySurvives) {
  inBattle = 1;
  playerHp = 0.4;
  enemyHp = 0;
  runStatusPanelUpkeep();
  EXPECT_EQ(playerHp, 1);
  inBattle = 0;
  playerHp = 0.4;
  runStatusPanelUpkeep();
  EXPECT_EQ(playerHp, 0);
}

// On the refresh that clears the combo count, the label still shows <4>. Only the next refresh
// shows < >.
TEST_F(StatusUpkeep, ComboLabelAndTheEndOfAFight) {
  comboCount = 4;
  enemyHp = 300;
  runStatusPanelUpkeep();
  EXPECT_EQ(comboLabel, "<4>");
  EXPECT_EQ(comboCount, 4);
  enemyHp = 1;
  runStatusPanelUpkeep();
  EXPECT_EQ(comboLabel, "<4>");
  EXPECT_EQ(comboCount, 0);
  runStatusPanelUpkeep();
  EXPECT_EQ(comboLabel, "< >");
}

// Cells out of 20 at max 1000: 990 gives 19 but 991 gives 20, and 10 gives none but 11 gives one.
TEST_F(StatusUpkeep, HpBarSteps) {
  struct Case {
    double hp;
    int cells;
  };
  const Case cases[] = {{1000, 20}, {990, 19}, {991, 20}, {11, 1}, {10, 0}, {101, 2}, {60, 1}};
  for (const Case& c : cases) {
    playerHp = c.hp;
    runStatusPanelUpkeep();
    EXPECT_EQ(playerHpBar, std::string(c.cells, ':') + std::string(20 - c.cells, ' ')) << c.hp;
  }
  guardianActive = 1;
  guardianDuration = 3;
  playerHp = 1000;
  runStatusPanelUpkeep();
  EXPECT_EQ(playerHpBar, std::string(20, '>'));
}

// Twenty samples check that each roll stays within 10 percent of the 100 total.
TEST_F(StatusUpkeep, EveryRefreshDrawsADamageRoll) {
  playerAttack = 100;
  bonusAttack = 0;
  for (int i = 0; i < 20; ++i) {
    runStatusPanelUpkeep();
    EXPECT_EQ(attackTotal, 100);
    EXPECT_GE(damageRoll, 90);
    EXPECT_LE(damageRoll, 110);
  }
}
}  // namespace
