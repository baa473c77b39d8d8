#include "combat/status_ticks.h"

#include <gtest/gtest.h>

#include "combat/battle_upkeep.h"
#include "combat/enemy_turn_steps.h"
#include "combat/player_battle_state.h"
#include "combat_fixture.h"

namespace {

using StatusTicks = CombatTest;

TEST_F(StatusTicks, EnemyStatusesTickAndEnd) {
  // Each row puts one status on the enemy, scripts the tick's d4, and checks what is left.
  struct Case {
    const char* what;
    double enraged, confuse, shock, stun, chargeDelay;
    std::initializer_list<int> faces;
    double enragedAfter, confuseAfter, shockAfter, stunAfter, attackAfter, charge, selfHit;
  };
  const Case cases[] = {
      {"ENRAGED ticks and grows the attack", 2, 0, 0, 0, 0, {1}, 1, 0, 0, 0, 101, 0, 0},
      {"ENRAGED arms a charge on a 3", 1, 0, 0, 0, 0, {3}, 0, 0, 0, 0, 101, 1, 0},
      {"no charge while it is delayed", 1, 0, 0, 0, 2, {}, 0, 0, 0, 0, 101, 0, 0},
      {"CONFUSE ticks", 0, 2, 0, 0, 0, {1}, 0, 1, 0, 0, 100, 0, 0},
      {"CONFUSE ends", 0, 1, 0, 0, 0, {2}, 0, 0, 0, 0, 100, 0, 0},
      {"a confused enemy hits itself on a 4", 0, 2, 0, 0, 0, {4}, 0, 1, 0, 0, 100, 0, 1},
      {"SHOCK holds on a miss", 0, 0, 2, 0, 0, {1}, 0, 0, 2, 0, 100, 0, 0},
      {"SHOCK grows on a 3", 0, 0, 2, 0, 0, {3}, 0, 0, 3, 0, 100, 0, 0},
      {"SHOCK 4 becomes STUN 4", 0, 0, 3, 0, 0, {3}, 0, 0, 0, 4, 100, 0, 0},
      {"a stunned enemy builds no SHOCK", 0, 0, 3, 2, 0, {}, 0, 0, 0, 2, 100, 0, 0},
  };
  for (const Case& c : cases) {
    freshExchange();
    enemyEnraged = c.enraged;
    enemyConfuse = c.confuse;
    enemyShock = c.shock;
    enemyStun = c.stun;
    enemyChargeDelay = c.chargeDelay;
    enemyWindupFlag = 1;
    dice(c.faces);
    applyStunClearsShock();
    tickStatusesAndMeters();
    EXPECT_EQ(enemyEnraged, c.enragedAfter) << c.what;
    EXPECT_EQ(enemyConfuse, c.confuseAfter) << c.what;
    EXPECT_EQ(enemyShock, c.shockAfter) << c.what;
    EXPECT_EQ(enemyStun, c.stunAfter) << c.what;
    EXPECT_EQ(enemyAttack, c.attackAfter) << c.what;
    EXPECT_EQ(enemyChargeFlag, c.charge) << c.what;
    EXPECT_EQ(enemySelfHit, c.selfHit) << c.what;
    // A stun or a new SHOCK calls off the wind-up.
    const bool interrupted = c.stun > 0 || c.shockAfter > c.shock || c.stunAfter > c.stun;
    EXPECT_EQ(enemyWindupFlag, interrupted ? 0 : 1) << c.what;
  }
}

TEST_F(StatusTicks, PoisonRisesHurtsAndStopsAtFour) {
  struct Case {
    double poison;
    int riseFace;
    const char* race;
    double poisonAfter, hpAfter;
  };
  const Case cases[] = {
      {1, 1, "None", 1, 970},   {2, 1, "None", 2, 940}, {3, 1, "None", 3, 850},
      {4, 1, "None", 4, 750},   {1, 3, "None", 2, 940}, {3, 3, "None", 4, 750},
      {4, 3, "None", 4, 1000},   // rose to 5: no damage, back to 4
      {4, 1, "Sonite", 4, 835},  // two thirds of the loss
  };
  for (const Case& c : cases) {
    freshExchange();
    raceName = c.race;
    playerPoison = c.poison;
    dice({c.riseFace});
    tickStatusesAndMeters();
    EXPECT_EQ(playerPoison, c.poisonAfter) << c.poison << " " << c.riseFace;
    EXPECT_DOUBLE_EQ(playerHp, c.hpAfter) << c.poison << " " << c.riseFace << " " << c.race;
  }
  // POISON does not stop at 1 HP.
  freshExchange();
  playerPoison = 4;
  playerHp = 200;
  dice({1});
  tickStatusesAndMeters();
  EXPECT_EQ(playerHp, 0);
}

TEST_F(StatusTicks, CursedDrainsRageAndMp) {
  playerCursed = 1;
  rageMeter = 14;
  playerMp = 5;
  tickStatusesAndMeters();
  EXPECT_EQ(rageMeter, 4);
  EXPECT_EQ(playerMp, 0);  // 5% of 200 is 10, not below 0
  tickStatusesAndMeters();
  EXPECT_EQ(rageMeter, 0);
}

TEST_F(StatusTicks, BurnAndBleedTakeAShareOfWhatIsLeft) {
  struct Case {
    double burn, bleed, mark;
    int ravage;
    const char* prefix;
    double hpAfter, burnAfter, bleedAfter;
  };
  const Case cases[] = {
      {3, 0, 0, 0, "Normal", 970, 2, 0},    {2, 0, 0, 0, "Normal", 980, 1, 0},
      {1, 0, 0, 0, "Normal", 990, 0, 0},    {0, 7, 0, 0, "Normal", 990, 0, 6},
      {0, 1, 1, 1, "Normal", 980.1, 0, 0},   // Ravage: a marked enemy bleeds twice
      {0, 1, 1, 0, "Normal", 990, 0, 0},     // ... only once it is learned
      {0, 1, 0, 0, "Gashing", 960.3, 0, 0},  // 3% then 1% of what is left
      {3, 1, 0, 0, "Normal", 960.3, 2, 0},   // the burn first, then the bleed
  };
  for (const Case& c : cases) {
    freshExchange();
    enemyBurn = c.burn;
    enemyBleed = c.bleed;
    enemyMark = c.mark;
    ravageUnlocked = c.ravage;
    weaponPrefix = c.prefix;
    tickBurnAndBleed();
    EXPECT_NEAR(enemyHp, c.hpAfter, 1e-9) << c.burn << " " << c.bleed << " " << c.prefix;
    EXPECT_EQ(enemyBurn, c.burnAfter);
    EXPECT_EQ(enemyBleed, c.bleedAfter);
  }
  ravageUnlocked = 0;
  // An enemy bled down to 1 HP is down.
  freshExchange();
  enemyHp = 1.01;
  enemyBleed = 3;
  tickBurnAndBleed();
  EXPECT_EQ(enemyHp, 0);
}

TEST_F(StatusTicks, SkeletonsAndRobotsDoNotBleed) {
  for (const char* kind : {"Skeleton", "Robot", "Giant Robot", "Beast"}) {
    freshExchange();
    monsterKind = kind;
    enemyBleed = 7;
    applyBleedImmunity();
    EXPECT_EQ(enemyBleed, std::string(kind) == "Beast" ? 7 : 0) << kind;
  }
}

TEST_F(StatusTicks, BossMetersFill) {
  // DIVINATION: five heals make it ready, whether or not the meter is on.
  divinationMeter = 5;
  fillDivinationAndLaceration();
  EXPECT_EQ(divinationTrigger, 1);
  divinationMeterOn = 1;
  enemyHp = 100;
  EXPECT_TRUE(tryBossMove());  // the boss heals half its maximum
  EXPECT_EQ(enemyHp, 600);
  EXPECT_EQ(divinationTrigger, 0);

  // LACERATION: one step for each fighter that bleeds, ready at 10, left for the enemy.
  freshExchange();
  lacerationMeterOn = 1;
  lacerationMeter = 7;
  playerBleed = 7;
  enemyBleed = 7;
  fillDivinationAndLaceration();
  EXPECT_EQ(lacerationMeter, 9);
  EXPECT_EQ(lacerationTrigger, 0);
  fillDivinationAndLaceration();
  EXPECT_EQ(lacerationMeter, 11);
  EXPECT_EQ(lacerationTrigger, 1);

  // DECIMATION: a d2 each pass; at 12 it fires and wraps to 0.
  freshExchange();
  decimationMeterOn = 1;
  decimationMeter = 9;
  dice({2});
  tickStatusesAndMeters();
  EXPECT_EQ(decimationMeter, 11);
  EXPECT_EQ(decimationTrigger, 0);
  dice({1});
  tickStatusesAndMeters();
  EXPECT_EQ(decimationMeter, 0);
  EXPECT_EQ(decimationTrigger, 1);
  // The enemy's next turn unleashes it: a trample for a share of the HP, with a status.
  dice({25, 2});  // 25 extra damage, [BLED]
  EXPECT_TRUE(tryBossMove());
  EXPECT_EQ(decimationTrigger, 0);
  EXPECT_EQ(playerHp, 1000 - 25 - 550);
  EXPECT_EQ(playerBleed, 7);

  // LOCK: a 3 in three up to 4, then one step a pass, ready at exactly 6.
  freshExchange();
  translocationMeterOn = 1;
  lockMeter = -2;
  const int faces[] = {1, 3, 2, 3, 3, 3, 1, 1};
  const double meter[] = {0, 1, 1, 2, 3, 4, 5, 6};
  for (std::size_t i = 0; i < std::size(faces); ++i) {
    dice({faces[i]});
    tickStatusesAndMeters();
    EXPECT_EQ(lockMeter, meter[i]) << i;
    EXPECT_EQ(translocationTrigger, meter[i] == 6 ? 1 : 0) << i;
  }
}

}  // namespace
