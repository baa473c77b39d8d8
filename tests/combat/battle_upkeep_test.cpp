#include "combat/battle_upkeep.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "combat/enemy_battle_line.h"
#include "combat/player_battle_state.h"
#include "combat_fixture.h"
#include "front/build_info.h"
#include "state/settings.h"

namespace {

// The draws of a plain pass after the distance step: the damage roll (the attack total is
// 0), no dodge, no block, the charms' d20, the passive-tree d100, then the guard roll.
constexpr int kNoDodge = 10;
constexpr int kNoBlock = 100;
constexpr int kCharmD20 = 1;
constexpr int kNoPassiveProc = 100;

class Upkeep : public CombatTest {
 protected:
  void pass(int guardRoll = 1) {
    affixTurnPeriod = 1000000;  // the periodic affixes stay out of these passes
    dice({0, kNoDodge, kNoBlock, kCharmD20, kNoPassiveProc, guardRoll});
    runBattleUpkeep();
  }
  // `ticks`: the status ticks' draws, between the passive-tree d100 and the guard roll.
  void passWithDrift(int d3, int guardRoll = 1, std::initializer_list<int> ticks = {}) {
    affixTurnPeriod = 1000000;
    dice({d3, 0, kNoDodge, kNoBlock, kCharmD20, kNoPassiveProc});
    dice(ticks);
    dice({guardRoll});
    runBattleUpkeep();
  }
};

TEST_F(Upkeep, TheFirstPassesPlaceTheEnemyAndLaterOnesBringItCloser) {
  turnNumber = 0;
  distance = 2;
  pass();
  EXPECT_EQ(distance, 5);
  EXPECT_EQ(turnNumber, 1);
  EXPECT_EQ(inBattle, 1);
  pass();  // no drift on the second pass either
  EXPECT_EQ(distance, 5);
  passWithDrift(1);
  EXPECT_EQ(distance, 4);
  passWithDrift(3);
  EXPECT_EQ(distance, 4);
  EXPECT_EQ(playerExpose, 0);

  freshExchange();
  turnNumber = 0;
  closeRangeStart = 1;
  pass();
  EXPECT_EQ(distance, 0);
  pass();
  EXPECT_EQ(playerExpose, 0);
  for (int i = 0; i < 12; ++i) pass();  // at distance 0 nothing is drawn for the drift
  EXPECT_EQ(playerExpose, 9);
}

TEST_F(Upkeep, GuardStartsOnlyOnTheFourthStepOfItsCycle) {
  struct Case {
    double cycle;
    int roll;
    double bonus;
    const char* name;
    double shock, delay;
    double guarding;
  };
  const Case cases[] = {
      {2, 75, 0, "Goblin", 0, 0, 1},  {2, 74, 0, "Goblin", 0, 0, 0},
      {2, 65, 10, "Goblin", 0, 0, 1}, {1, 100, 0, "Goblin", 0, 0, 0},
      {3, 100, 0, "Goblin", 0, 0, 0}, {2, 100, 0, "Blue Slime", 0, 0, 0},
      {2, 100, 0, "Goblin", 1, 0, 0}, {2, 100, 0, "Goblin", 0, 2, 0},
      {2, 100, 0, "Goblin", 0, 1, 1},  // the delay runs out earlier in the same pass
  };
  for (const Case& c : cases) {
    freshExchange();
    guardCycle = c.cycle;
    guardRollBonus = c.bonus;
    enemyName = c.name;
    enemyShock = c.shock;
    enemyGuardDelay = c.delay;
    // A shocked enemy's SHOCK tick draws its d4 (no interrupt on a 1).
    if (c.shock > 0) {
      passWithDrift(2, c.roll, {1});
    } else {
      passWithDrift(2, c.roll);
    }
    EXPECT_EQ(enemyGuarding, c.guarding) << c.cycle << " " << c.roll << " " << c.name;
    EXPECT_EQ(guardCycle, c.guarding == 1 ? 0 : (c.cycle + 1 >= 4 ? 0 : c.cycle + 1));
  }
}

TEST_F(Upkeep, TimersCountDownAndTheHitIsPrepared) {
  grappleReady = 3;
  focusReady = 1;
  chargeReady = 0;
  hitConfirmCharges = 2;
  enemyChargeDelay = 2;
  lastEnemyHitDamage = 77;
  lastPlayerDamage = 40;
  enemyMark = 5;
  guardianEnergy = 12;
  enemyMp = -4;
  enemyHitBonus = 30;
  passWithDrift(2);
  EXPECT_EQ(grappleReady, 2);
  EXPECT_EQ(focusReady, 0);
  EXPECT_EQ(chargeReady, 0);
  EXPECT_EQ(hitConfirmCharges, 1);
  EXPECT_EQ(enemyChargeDelay, 1);
  EXPECT_EQ(previousEnemyHitDamage, 77);
  EXPECT_EQ(lastEnemyHitDamage, 0);
  EXPECT_EQ(lastPlayerDamage, 0);
  EXPECT_EQ(enemyMark, 3);
  EXPECT_EQ(guardianEnergy, 10);
  EXPECT_EQ(enemyMp, 0);
  EXPECT_EQ(enemyHitDamage, 100);  // the bonus was cleared before the hit was worked out
}

TEST_F(Upkeep, RefillsAndTheTrainingDummy) {
  playerHp = 10;
  godMode = 1;
  passWithDrift(2);
  godMode = 0;
  EXPECT_EQ(playerHp, 1000);

  freshExchange();
  enemyName = "Virtual Machine";
  playerHp = 10;
  enemyHp = 499;
  passWithDrift(2);
  EXPECT_EQ(playerHp, 1000);
  EXPECT_EQ(enemyAttack, 1);
  EXPECT_EQ(enemyHp, 1000);

  freshExchange();
  enemyStun = 1;
  enemyConfuse = 3;
  passWithDrift(2);
  EXPECT_EQ(enemyConfuse, 0);
}

TEST_F(Upkeep, ADownedEnemyIsDrawnAtZero) {
  enemyHp = 1;
  enemyGuarding = 1;
  enemyHpHidden = 1;
  passWithDrift(2);
  EXPECT_EQ(enemyDefeated, 1);
  EXPECT_EQ(enemyHp, 0);
  EXPECT_EQ(printed().front(), "  HP: 0 / 1000   ATK: 100 - 150");
  expectWordColor("0 / 1000", 12);
}

// The battle line alone, on an empty screen.
class BattleLine : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    inBattle = 1;
  }
  std::vector<std::string> draw() {
    terminal.clear();
    terminal.row = terminal.column = 0;
    chooseEnemyHpBar();
    printEnemyBattleLine();
    return printed();
  }
};

TEST_F(BattleLine, BarWidthFollowsTheKindOfFightAndItsSteps) {
  struct Case {
    double fightId, maxHp, hp;
    int filled;
    std::size_t width;
  };
  const Case cases[] = {
      {0, 999, 999, 10, 10},   {0, 999, 989.01, 9, 10}, {0, 999, 9.99, 0, 10}, {0, 999, 10, 1, 10},
      {0, 1000, 1000, 20, 20}, {0, 1000, 990, 19, 20},  {0, 1000, 451, 9, 20}, {0, 1000, 10, 0, 20},
      {7, 1000, 1000, 40, 40}, {7, 1000, 451, 18, 40},  {7, 500, 4, 0, 40},
  };
  for (const Case& c : cases) {
    fightId = c.fightId;
    enemyMaxHp = c.maxHp;
    enemyHp = c.hp;
    chooseEnemyHpBar();
    EXPECT_EQ(enemyHpBar, std::string(c.filled, ':') + std::string(c.width - c.filled, ' '))
        << c.fightId << " " << c.maxHp << " " << c.hp;
  }
}

TEST_F(BattleLine, ShowsHpAttackDistanceBarHintAndTags) {
  enemyMaxHp = 1000;
  enemyHp = 501;  // above half: ten of twenty cells
  enemyAttack = 75;
  distance = 3;
  enemyAffix1 = "<FAST> ";
  enemyBleed = 4;
  const std::vector<std::string> rows = draw();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "  HP: 501 / 1000   ATK: 75 - 112  [BLEED(4)]");
  EXPECT_EQ(rows[1], " [,][::::::::::          ] [?] <FAST>");
  expectWordColor("501 /", 14);
  expectWordColor("::::", 14);
  expectWordColor("?", 16);

  // Two affixes take the hint away; a boss meter brings it back.
  enemyAffix2 = "<CURSING> ";
  EXPECT_EQ(draw()[1], " [,][::::::::::          ] <FAST> <CURSING>");
  bossMeterActive = true;
  decimationMeterOn = 1;
  decimationMeter = 11;
  EXPECT_EQ(draw()[1], " [,][::::::::::          ] [?] [>>>>>>>>>>] <FAST> <CURSING>");
}

TEST_F(BattleLine, GuardHiddenDistanceAndTitles) {
  enemyMaxHp = 500;
  enemyHp = 401;  // above 80%: eight of ten cells
  enemyGuarding = 1;
  distance = 9;
  EXPECT_EQ(draw()[0], "  HP: (GUARDING)   ATK: 100 - 150");
  EXPECT_EQ(draw()[1], " [ ][>>>>>>>>  ]");
  expectWordColor(">>>>", 11);
  EXPECT_EQ(distance, 5);

  enemyGuarding = 0;
  enemyHpHidden = 1;
  distance = -2;
  debugMode = 1;
  EXPECT_EQ(draw()[0], "  HP: (HIDDEN)   ATK: 100 - 150");
  EXPECT_EQ(draw()[1], " [0][::::::::  ]");
  debugMode = 0;

  enemyHpHidden = 0;
  chargelotEnemy = 1;
  enemyChargeFlag = 1;
  thornguardEnemy = 1;
  thornedArmorState = 0;
  thorningTag = "<THORNING> ";
  EXPECT_EQ(draw()[1], " [@][::::::::  ] <TRAMPLING>");
  expectWordColor("<TRAMPLING>", 12);
}

}  // namespace
