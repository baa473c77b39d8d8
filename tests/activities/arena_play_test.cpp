#include <gtest/gtest.h>

#include <string>

#include "activities/arena.h"
#include "activities/colosseum.h"
#include "activities/training_return.h"
#include "combat/battle_play_support.h"
#include "state/hub_state.h"
#include "state/story.h"
#include "state/town.h"
#include "town/hub_loop.h"

namespace {

// The colosseum entered from the hub by a sturdy level-1 Barbarian with a Silver Key.
class ArenaPlay : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    silverKeys = 1;
    townUnlocked = 1;
    expForNextLevel = 1e9;  // no level-up screens in the way
  }
  void TearDown() override {
    enemyStatFactor = 1;
    BattlePlayTest::TearDown();
  }
};

TEST_F(ArenaPlay, AWonGladiatorRaisesTheRankAndComesBackToTheColosseum) {
  enemyStatFactor = 0.0001;  // the gladiator falls before it can act
  // The arena key, the intro, the rank notice, the shard, the result box, then "a" leaves.
  const FightEnd end = playBelowHub("1\n \n\n\n\n\n\n\n\na\n", showColosseum);
  EXPECT_EQ(end, FightEnd::Hub);
  EXPECT_EQ(silverKeys, 0);
  EXPECT_EQ(arenaRank, 2);
  EXPECT_EQ(soulShards, 1);  // rank 2 is even
  EXPECT_EQ(arenaOpponentsDefeated, 1);
  EXPECT_EQ(screensShowing("Your Arena Rank has been INCREASED to: 2"), 1);
  EXPECT_GE(screensShowing(" [1] Arena (Rank 2)     [Silver Key Required]"), 1);
  EXPECT_EQ(playerHp, playerMaxHp);
  EXPECT_EQ(zoneId, 0);  // the battle state was reset on the way back
}

TEST_F(ArenaPlay, TrainingEndsByRunningAndGivesTheHpBack) {
  playerHp = 300.6;
  // The training key, the simulation page, then run (5) twice over a few turns if needed.
  const FightEnd end = playBelowHub("r\n 5\n \n\n\na\n", showColosseum);
  EXPECT_EQ(end, FightEnd::Hub);
  EXPECT_EQ(trainingReturnHp, 300);
  EXPECT_EQ(screensShowing(">> Virtual Machine <<"), 1);
  EXPECT_EQ(screensShowing("You are now in a simulation. Run when you're done training."), 1);
  EXPECT_GE(screensShowing("Virtual Machine has lost sight of you!"), 1);
  EXPECT_EQ(playerHp, 300);
}

TEST(ArenaNumbers, GladiatorStrengthFollowsTheRank) {
  struct Case {
    double rank;
    double hpBase, attackBase;
  };
  // Rank 6 hits softer than rank 5: the square term is divided by 3 above rank 5.
  const Case cases[] = {{1, 500, 5}, {5, 12500, 125}, {6, 18000, 60}, {10, 50000, 500.0 / 3}};
  for (const Case& c : cases) {
    resetBattleState();
    gameModeCode = "1";
    monsterPowerLevel = 0;
    difficultyTier = 0;
    arenaRank = c.rank;
    seedAllEngines(3);
    rollArenaGladiatorStats();
    EXPECT_EQ(zoneId, 1336);
    EXPECT_EQ(fightId, 97);
    EXPECT_EQ(gladiatorFight, 1);
    EXPECT_EQ(enemyMaxMp, 2 * c.rank + 6);
    EXPECT_GE(enemyMaxHp, c.hpBase) << c.rank;
    EXPECT_LT(enemyMaxHp, c.hpBase + 1000) << c.rank;
    EXPECT_GE(enemyAttack, c.attackBase) << c.rank;
    EXPECT_LT(enemyAttack, c.attackBase + 10) << c.rank;
  }
}

TEST(ArenaNumbers, SurvivalFactorsScaleAttackAndHpOnly) {
  resetBattleState();
  arenaRank = 3;
  monsterPowerLevel = 0;
  gameModeCode = "1";
  seedAllEngines(9);
  rollArenaGladiatorStats();
  const double attack = enemyAttack;
  const double hp = enemyMaxHp;
  gameModeCode = "3";
  seedAllEngines(9);
  rollArenaGladiatorStats();
  gameModeCode = "1";
  const double attackFactor = enemyAttack / attack;
  const double hpFactor = enemyMaxHp / hp;
  EXPECT_GE(attackFactor, 1.55);
  EXPECT_LE(attackFactor, 2.6);
  EXPECT_GE(hpFactor, 1.19);
  EXPECT_LE(hpFactor, 2.0);
  EXPECT_EQ(enemyBaseAttack, attack);  // the base keeps the unscaled number
}

// A Survival character's hub is its arena: every pass starts the next gladiator.
TEST_F(ArenaPlay, SurvivalHubRunsOneGladiatorAfterAnother) {
  gameModeCode = "3";
  survivalModeActive = 1;
  slotJustLoaded = 1;  // a loaded character: no opening gift on the first pass
  enemyStatFactor = 0.0001;
  // The sheet, the intro, the stage notice, the result box, the drop banner, salvaging the
  // dropped item, then the next pass's sheet and intro.
  keys(" \n\n\n\ns\n \n");
  try {
    runHubLoop();
  } catch (const KeysExhausted&) {
  }
  EXPECT_GE(arenaRank, 2);
  EXPECT_GE(screensShowing("SURVIVAL STAGE"), 1);
  EXPECT_EQ(screensShowing("  HINT: "), 2);
  EXPECT_EQ(arenaOpponentsDefeated, 0);  // the Survival run does not count for the trial
  EXPECT_EQ(soulShards, 0);
  survivalModeActive = 0;
  gameModeCode = "1";
}

}  // namespace
