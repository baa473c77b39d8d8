/*
 * Tests the per-zone battle set-ups and the reward bands they apply. RewardBands gives
 * applyZoneRewardBands a zone and a player level and checks the single factor that multiplies both
 * rewards, with tier 2 leaving them alone. ZoneBattles predicts each set-up's four randomEngine
 * draws from a copy, runs the set-up until the fight waits for a key that is not there, and checks
 * the stats, level, tier and screen it leaves. An Empowered outcome doubles the rewards and
 * changes the level, so several checks branch on the name prefix.
 */
#include "enemies/zone_battles.h"

#include <gtest/gtest.h>

#include <string>

#include "enemies/current_enemy.h"
#include "enemies/enemy_test_support.h"
#include "runtime/delays.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/resets.h"
#include "state/story.h"

namespace {

struct BandCase {
  int zone;
  double level;
  double factor;  // what both rewards are multiplied by
};

void PrintTo(const BandCase& c, std::ostream* os) {
  *os << "zone " << c.zone << " level " << c.level;
}

class RewardBands : public ::testing::TestWithParam<BandCase> {
 protected:
  void TearDown() override {
    difficultyTier = 0;
    playerLevel = 1;
  }
};

// The first band whose level condition holds sets the factor. In zone 1, level 3 halves, levels 4
// and 5 keep, levels 6 to 14 take a third and level 15 a tenth. Zones 5 and 12 have no band at
// level 1.
TEST_P(RewardBands, FirstHoldingBandApplies) {
  const BandCase& c = GetParam();
  for (double tier : {0.0, 2.0}) {
    difficultyTier = tier;
    playerLevel = c.level;
    enemyGoldReward = 300;
    enemyXpReward = 90;
    applyZoneRewardBands(c.zone);
    const double factor = tier == 2 ? 1 : c.factor;  // no band on INFERNO
    EXPECT_DOUBLE_EQ(enemyGoldReward, 300 * factor) << tier;
    EXPECT_DOUBLE_EQ(enemyXpReward, 90 * factor) << tier;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, RewardBands,
    ::testing::Values(BandCase{1, 3, 0.5}, BandCase{1, 4, 1}, BandCase{1, 5, 1},
                      BandCase{1, 6, 1.0 / 3}, BandCase{1, 14, 1.0 / 3}, BandCase{1, 15, 0.1},
                      BandCase{2, 5, 2}, BandCase{2, 10, 1}, BandCase{2, 11, 1.0 / 3},
                      BandCase{2, 20, 0.1}, BandCase{3, 10, 2}, BandCase{3, 15, 1},
                      BandCase{3, 16, 1.0 / 3}, BandCase{3, 25, 0.1}, BandCase{4, 15, 2},
                      BandCase{4, 20, 1}, BandCase{4, 21, 1.0 / 3}, BandCase{4, 60, 1.0 / 3},
                      BandCase{7, 29, 2}, BandCase{7, 30, 1}, BandCase{7, 36, 1.0 / 3},
                      BandCase{8, 35, 2}, BandCase{8, 41, 1.0 / 3}, BandCase{9, 40, 2},
                      BandCase{9, 46, 1.0 / 3}, BandCase{10, 45, 2}, BandCase{10, 50, 1},
                      BandCase{10, 56, 1.0 / 3}, BandCase{11, 56, 2}, BandCase{11, 57, 1},
                      BandCase{11, 60, 1.0 / 3}, BandCase{13, 65, 2}, BandCase{13, 71, 1.0 / 3},
                      BandCase{14, 70, 2}, BandCase{14, 76, 1.0 / 3}, BandCase{15, 75, 2},
                      BandCase{15, 81, 1.0 / 3}, BandCase{16, 80, 2}, BandCase{16, 86, 1.0 / 3},
                      BandCase{17, 85, 2}, BandCase{17, 88, 1}, BandCase{17, 91, 1.0 / 3},
                      BandCase{5, 1, 1}, BandCase{12, 1, 1}));

class ZoneBattles : public EnemyTest {
 protected:
  // The four stat draws the set-up is about to take.
  struct Draws {
    int hp, attack, gold, experience;
  };
  // Copies randomEngine and takes four steps, each modulo its range, in the order the set-up draws
  // them, so the real engine stays untouched for the set-up.
  Draws peek(int hpRange, int attackRange, int goldRange, int experienceRange) const {
    MinStdEngine copy = randomEngine;
    Draws d{};
    d.hp = static_cast<int>(copy.next() % hpRange);
    d.attack = static_cast<int>(copy.next() % attackRange);
    d.gold = static_cast<int>(copy.next() % goldRange);
    d.experience = static_cast<int>(copy.next() % experienceRange);
    return d;
  }
  // Empowered outcomes put this prefix at the start of the name.
  bool empowered() const { return enemyName.rfind("[Empowered] ", 0) == 0; }
  // The set-up with its encounter key; the fight then waits for its first command, where
  // the keys run out.
  void setUpFight(void (*start)()) {
    // The single space answers the encounter screen. Expecting the throw makes a set-up that stops
    // somewhere else fail instead of passing.
    keys(" ");
    EXPECT_THROW(start(), KeysExhausted);
  }
};

TEST_F(ZoneBattles, ZoneOneBelowLevelFiveHalvesTheAttackAndShowsItsScreen) {
  playerLevel = 4;
  zoneLevel = 15;
  enemyLevelBonus = 10;
  bonusGoldPerKill = 3;
  seedAllEngines(42);
  const Draws d = peek(800, 35, 150, 5);
  setUpFight(startZone1Battle);

  EXPECT_EQ(zoneId, 1);
  EXPECT_EQ(zoneTier, 1);
  EXPECT_EQ(enemyMaxMp, 30);  // left by the reset
  EXPECT_EQ(enemyMp, 30);
  // The enemy level is 9 plus zoneLevel plus enemyLevelBonus: 9 + 15 + 10 = 34.
  EXPECT_EQ(enemyLevel, 9 + 15 + 10);
  EXPECT_EQ(enemyBaseHp, 800 + d.hp);
  const double attack = static_cast<int>((70 + d.attack) * 0.5);
  EXPECT_EQ(enemyStartAttack, attack);
  EXPECT_EQ(enemyBaseAttack, attack);
  // The bounds follow from the halving: 70 * 0.5 = 35 and (70 + 34) * 0.5 = 52.
  EXPECT_GE(enemyStartAttack, 35);
  EXPECT_LE(enemyStartAttack, 52);
  // Cut to three quarters; level 4 is in no band; an Empowered outcome doubles.
  const double gold = static_cast<int>((100 + d.gold + 5 * 4 + 3) * 0.75);
  const double experience = static_cast<int>((25 + d.experience + 2 * 4 + 3) * 0.75);
  const double twice = empowered() ? 2 : 1;
  // The opening's status panel adds one to each reward.
  EXPECT_EQ(enemyGoldReward, gold * twice + 1);
  EXPECT_EQ(enemyXpReward, experience * twice + 1);
  // The encounter screen was shown and its key taken; the battle opened on a clear screen.
  EXPECT_EQ(device->keysLeft(), 0u);
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(inBattle, 1);
}

TEST_F(ZoneBattles, ZoneOneDropBonusAndAttackByLevel) {
  // From level 5 the attack is no longer halved. The 9 appears in the enemy level only at level 5,
  // and at level 6 the level is 0.
  for (double level : {5.0, 6.0}) {
    resetBattleState();
    playerLevel = level;
    const Draws d = peek(800, 35, 150, 5);
    setUpFight(startZone1Battle);
    EXPECT_EQ(enemyStartAttack, 70 + d.attack) << level;
    if (!empowered()) {
      EXPECT_EQ(enemyLevel, level == 5 ? 9 : 0) << level;
    }
  }
}

TEST_F(ZoneBattles, LaterZonesSetTheirMpAndAlwaysGetTheDropBonus) {
  playerLevel = 90;
  // Zone 7 with zoneLevel -5 gives level 16 even at player level 90. Zone 17 with -100 gives 2,
  // and each zone writes its own MP.
  zoneLevel = -5;
  setUpFight(startZone7Battle);
  EXPECT_EQ(zoneId, 7);
  EXPECT_EQ(enemyMaxMp, 60);
  EXPECT_EQ(enemyMp, 60);
  if (!empowered()) {
    EXPECT_EQ(enemyLevel, 16);
  }

  resetBattleState();
  zoneLevel = -100;  // only an edited save gets here
  setUpFight(startZone17Battle);
  EXPECT_EQ(enemyMaxMp, 110);
  if (!empowered()) {
    EXPECT_EQ(enemyLevel, 2);
  }
}

TEST_F(ZoneBattles, TierFollowsTheWorldDifficulty) {
  struct TierCase {
    double difficulty;
    double tier;
  };
  // On normal the tier is the zone number, tier 2 writes 38, and other difficulties leave the 7
  // already there.
  for (const TierCase& c : {TierCase{0, 14}, TierCase{2, 38}, TierCase{1, 7}}) {
    resetBattleState();
    zoneTier = 7;
    difficultyTier = c.difficulty;
    setUpFight(startZone14Battle);
    EXPECT_EQ(zoneTier, c.tier) << c.difficulty;
  }
}

// At tier 2 no band applies. HP gains trunc(hp + 75000.1) and the cut gold gains trunc(gold *
// 2.1), as in scaleEnemyStats, and zone 7 writes tier 31.
TEST_F(ZoneBattles, InfernoSkipsTheBandsButScalesTheStats) {
  difficultyTier = 2;
  enemyLevelBonus = 10;
  playerLevel = 300;
  const Draws d = peek(12000, 270, 350, 20);
  setUpFight(startZone7Battle);
  const double hp = 12000 + d.hp;
  EXPECT_EQ(enemyBaseHp, hp + static_cast<int>(hp + 75000.1));
  const double gold = static_cast<int>((350 + d.gold + 5 * 300) * 0.75);
  const double twice = empowered() ? 2 : 1;
  EXPECT_EQ(enemyGoldReward, (gold + static_cast<int>(gold * 2.1)) * twice + 1);
  EXPECT_EQ(zoneTier, 31);
}

// Eight seeds across all fourteen set-ups check what holds whatever the rolls. That is the zone
// id, a real kind and name, HP between 80% and full, positive attack, the key consumed, no
// repeated affix, and a hint replacing the "null" that SetUp wrote.
TEST_F(ZoneBattles, EveryZoneSetsUpAndEndsAtItsScreen) {
  void (*const setUps[])() = {
      startZone1Battle,  startZone2Battle,  startZone3Battle,  startZone4Battle,  startZone7Battle,
      startZone8Battle,  startZone9Battle,  startZone10Battle, startZone11Battle, startZone13Battle,
      startZone14Battle, startZone15Battle, startZone16Battle, startZone17Battle};
  const int zones[] = {1, 2, 3, 4, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};
  for (int seed = 1; seed <= 8; ++seed) {
    seedAllEngines(seed);
    for (int i = 0; i < 14; ++i) {
      resetBattleState();
      setUpFight(setUps[i]);
      SCOPED_TRACE(zones[i]);
      EXPECT_EQ(zoneId, zones[i]);
      EXPECT_NE(monsterKind, " ");
      EXPECT_FALSE(enemyName.empty());
      // Full but for what affixes and ticks took in the opening's upkeep.
      EXPECT_LE(enemyHp, static_cast<int>(enemyMaxHp));
      EXPECT_GT(enemyHp, 0.8 * enemyMaxHp);
      EXPECT_GT(enemyAttack, 0);
      EXPECT_EQ(device->keysLeft(), 0u);
      // No slot keeps a repeat of another.
      if (!enemyAffix2.empty()) {
        EXPECT_NE(enemyAffix2, enemyAffix1);
      }
      if (!enemyAffix3.empty()) {
        EXPECT_NE(enemyAffix3, enemyAffix1);
        EXPECT_NE(enemyAffix3, enemyAffix2);
      }
      EXPECT_NE(affixDescription, "null");
    }
  }
}

}  // namespace
