#include "combat/battle_victory.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/battle_play_support.h"
#include "combat/player_battle_state.h"
#include "state/account.h"
#include "state/story.h"
#include "state/town.h"

namespace {

struct ExperienceCase {
  double xp;
  const char* affix2;
  const char* affix3;
  const char* weapon;
  const char* prefix;
  double fatigue;
  bool lateElite;  // acts 1 to 3 complete and an elite or minion enemy
  double gained;
  double gold;
};

void PrintTo(const ExperienceCase& c, std::ostream* os) {
  *os << c.xp << " " << c.affix2 << c.affix3 << " " << c.weapon << " " << c.prefix << " fatigue "
      << c.fatigue << (c.lateElite ? " late elite" : "");
}

class VictoryExperience : public ::testing::TestWithParam<ExperienceCase> {
 protected:
  void TearDown() override {
    act1Complete = act2Complete = act3Complete = 0;
    extraScalingOff = 0;
    fatigue = 0;
  }
};

TEST_P(VictoryExperience, MultipliersInOrder) {
  const ExperienceCase& c = GetParam();
  enemyXpReward = c.xp;
  enemyGoldReward = 100;
  enemyAffix1 = "<FAST> ";
  enemyAffix2 = c.affix2;
  enemyAffix3 = c.affix3;
  weaponName = c.weapon;
  weaponPrefix = c.prefix;
  fatigue = c.fatigue;
  act1Complete = act2Complete = act3Complete = c.lateElite ? 1 : 0;
  extraScalingOff = c.lateElite ? 1 : 0;
  EXPECT_EQ(computeVictoryExperience(), c.gained);
  EXPECT_EQ(enemyGoldReward, c.gold);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VictoryExperience,
    ::testing::Values(ExperienceCase{10, "", "", "Club", "Normal", 0, false, 11, 100},
                      ExperienceCase{10, "<AFFLUENT> ", "", "Club", "Normal", 0, false, 22, 200},
                      ExperienceCase{10, "", "<AFFLUENT> ", "Club", "Normal", 0, false, 22, 200},
                      ExperienceCase{100, "", "", "Club", "Normal", 0.5, false, 113, 100},
                      ExperienceCase{100, "", "", "Club", "Normal", 1, false, 116, 100},
                      ExperienceCase{100, "", "", "Club", "Normal", 1.5, false, 121, 100},
                      ExperienceCase{100, "", "", "Club", "Normal", 4, false, 121, 100},
                      ExperienceCase{100, "", "", "Club", "Normal", 0.75, false, 110, 100},
                      ExperienceCase{100, "", "", "Potato", "Normal", 0, false, 115, 100},
                      ExperienceCase{100, "", "", "Club", "Legendary", 0, false, 115, 100},
                      ExperienceCase{100, "", "", "Club", "Ascendant", 0, false, 121, 100},
                      ExperienceCase{100, "", "", "Club", "Normal", 0, true, 165, 100}));

// The victory screen on its own, after a fight against a Goblin of zone 3.
class Victory : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    enemyName = "Goblin";
    monsterKind = "Beast";
    killWord = "SMASHED";
    zoneId = 3;
    enemyXpReward = 100;
    enemyGoldReward = 50.7;
    enemyMaxHp = 900;
    enemyHp = 0;
    inBattle = 1;
    enemyLevel = -1000;  // no item drop
  }
  FightEnd play() {
    return playBelowHub(" ", [] { runBattleVictory(); });
  }
};

TEST_F(Victory, PaysShowsTheBoxAndCounts) {
  playerHp = 0;
  playerPoison = 3;
  guardianActive = 1;
  guardianEnergy = 6;
  EXPECT_EQ(play(), FightEnd::Hub);
  EXPECT_EQ(device->keysLeft(), 0u);

  const int box = rowWith("  You have SMASHED the Goblin!    ");
  ASSERT_GE(box, 0);
  EXPECT_EQ(row(box), "  You have SMASHED the Goblin!    [ + 110 EXP ] [ + 50 GOLD ]");
  EXPECT_EQ(terminal.cellRow(box - 1).substr(0, 79), "+" + std::string(77, '-') + "+");
  EXPECT_TRUE(textInColor("110 EXP", 10));
  EXPECT_TRUE(textInColor("50 GOLD", 14));
  EXPECT_TRUE(colorAt(static_cast<int>(terminal.cellRow(box).find("] [")), box, 15));
  EXPECT_NE(killWord, "");  // a new word for the next victory

  EXPECT_EQ(playerExp, 110);
  EXPECT_EQ(gold, 50);
  EXPECT_DOUBLE_EQ(goldLootedTotal, 50.7);
  EXPECT_EQ(zone3Victories, 1);
  EXPECT_EQ(victoryTally, 1);
  EXPECT_EQ(fatigue, 0.5);
  // A Barbarian who won at 0 HP stands at 1 and a quarter of the maximum.
  EXPECT_EQ(playerHp, static_cast<int>(1 + 0.25 * playerMaxHp));
  EXPECT_EQ(playerPoison, 0);
  EXPECT_EQ(guardianEnergy, 1);  // emptied for the Guardian's fight, then one for the win
  EXPECT_EQ(enemyHp, 900);
  EXPECT_EQ(inBattle, 0);
}

TEST_F(Victory, ArenaAndKeystoneFightsHealAndTakeTheirRoads) {
  expForNextLevel = 1e9;  // the colosseum's entry would offer a level-up
  zoneId = 1336;
  playerHp = 10;
  // The result box, then "a" leaves the colosseum the arena win returns to.
  EXPECT_EQ(playBelowHub(" a\n", [] { runBattleVictory(); }), FightEnd::Hub);
  EXPECT_EQ(inColosseum, 1);
  EXPECT_EQ(arenaOpponentsDefeated, 1);
  EXPECT_EQ(playerHp, playerMaxHp);

  zoneId = 1336;
  gladiatorEvent = 1;  // the gladiator event is no arena win
  playerHp = 10;
  EXPECT_EQ(play(), FightEnd::Hub);
  EXPECT_EQ(arenaOpponentsDefeated, 1);

  zoneId = 2222;
  keystoneSlot = 3;
  portal3EnemiesLeft = 1;
  portal3Active = 1;
  portal2EnemiesLeft = 1;
  // The keystone win returns to the portals; their "a" leads to the colosseum, left by "a".
  EXPECT_EQ(playBelowHub(" a\na\n", [] { runBattleVictory(); }), FightEnd::Hub);
  EXPECT_EQ(inKeystonePortals, 1);
  EXPECT_EQ(keystoneGuardiansDefeated, 1);
  EXPECT_EQ(keystoneChestKeys, 1);
  EXPECT_EQ(portal3Active, 0);
  EXPECT_EQ(portal3KeystoneHeld, 1);
  EXPECT_EQ(portal2EnemiesLeft, 1);
}

TEST_F(Victory, AnActEndsOnceAndItsVictoryCountsNoBounty) {
  tavernJobActive = 1;
  tavernJobTarget = 5;
  fallenDefeated = 1;
  // The victory box, then the act's two pages.
  EXPECT_EQ(playBelowHub("   ", [] { runBattleVictory(); }), FightEnd::Hub);
  EXPECT_EQ(device->keysLeft(), 0u);
  EXPECT_EQ(act1Complete, 1);
  EXPECT_EQ(tavernJobKills, 0);

  EXPECT_EQ(play(), FightEnd::Hub);
  EXPECT_EQ(tavernJobKills, 1);
}

// A fight chained from the victory screen runs below it; its win goes back to the screen's
// top instead of stacking a second screen.
TEST(VictoryAnchor, AWinBelowTheScreenRestartsItFromTheTop) {
  int tops = 0;
  runAnchored<BattleResultJump>(battleResultAnchorDepth, [&] {
    ++tops;
    EXPECT_EQ(battleResultAnchorDepth, 1);
    if (tops == 1) enterBattleVictory();
  });
  EXPECT_EQ(tops, 2);
  EXPECT_EQ(battleResultAnchorDepth, 0);
}

}  // namespace
