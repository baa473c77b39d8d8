/*
 * Checks the path fights that the hub starts for zones 19 to 24. Each start writes the zone into
 * zoneId and zoneTier, runs startPathBattle beneath the hub, and checks four things: the path's
 * affix tag in the first slot, a kind from the eleven, the encounter screen with the hub's tip as
 * its hint, and stats predicted from a copy of randomEngine.
 */
#include "enemies/path_battles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/battle_play_support.h"
#include "state/conversions.h"
#include "state/story.h"

namespace {

// The 79-character border line, with a plus at each end around 77 dashes.
const std::string kFrame = "+" + std::string(77, '-') + "+";

// A path fight as the hub starts it: zone id and tier written, the hub pass's tip chosen.
class PathBattleTest : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    difficultyTier = 0;
    zoneLevel = 0;
    enemyLevelBonus = 0;
    bonusGoldPerKill = 0;
    darkZoneEncounters = 0;
    affixDescription = "Make sure to write home to Mom every few months.";
  }
  void TearDown() override {
    difficultyTier = 0;
    BattlePlayTest::TearDown();
  }
  // Clears the last fight, restores the tip the reset may change, and runs the path set-up with no
  // keys queued.
  void startOn(int zone) {
    resetBattleState();
    affixDescription = "Make sure to write home to Mom every few months.";
    zoneId = zoneTier = zone;
    playBelowHub("", startPathBattle);
  }
};

TEST_F(PathBattleTest, EveryPathEnemyCarriesItsPathsAffixFirst) {
  struct Path {
    int zone;
    const char* tag;
  };
  const Path paths[] = {{19, "<CURSING> "}, {20, "<IRONCLAD> "}, {21, "<OBSTINATE> "},
                        {22, "<NIMBLE> "},  {23, "<MOLTEN> "},   {24, "<BLINDING> "}};
  const std::set<std::string> kinds = {"Dragon", "Slime",       "Insect", "Bird",  "Human", "Beast",
                                       "Robot",  "Giant Robot", "Bat",    "Demon", "Titan"};
  double started = 0;
  for (const Path& p : paths) {
    SCOPED_TRACE(p.zone);
    startOn(p.zone);
    started += 1;
    EXPECT_EQ(enemyAffix1, p.tag);
    // Each path start adds one to darkZoneEncounters, so the count follows the number of cases
    // run.
    EXPECT_EQ(darkZoneEncounters, started);
    EXPECT_EQ(zoneTier, p.zone);
    EXPECT_EQ(kinds.count(monsterKind), 1u) << monsterKind;
    EXPECT_FALSE(enemyName.empty());
    // The encounter screen: the tags and the name in the header, the hub's tip as the hint.
    EXPECT_EQ(row(0), kFrame);
    EXPECT_EQ(row(1).rfind(std::string("  ") + p.tag, 0), 0u) << row(1);
    EXPECT_NE(row(1).find(enemyName + " " + encounterSightedLine), std::string::npos);
    EXPECT_EQ(row(2), kFrame);
    const int hint = rowWith("  HINT: ");
    ASSERT_GT(hint, 3);
    EXPECT_EQ(row(hint), "  HINT: Make sure to write home to Mom every few months.");
    EXPECT_EQ(row(hint - 1), kFrame);
    EXPECT_EQ(row(hint + 1), kFrame);
  }
}

TEST_F(PathBattleTest, NumbersComeFromFourEngineStepsAndPayDoubleUpToLevel95) {
  for (double level : {95.0, 96.0}) {
    SCOPED_TRACE(level);
    playerLevel = level;
    // A copy of randomEngine predicts the set-up's draws without moving the real engine. The draws
    // come in the order HP, attack, gold, XP.
    MinStdEngine copy = randomEngine;
    const double hp = copy.next() % 200000 + 25000;
    const double attack = copy.next() % 2000 + 250;
    const double gold = copy.next() % 500 + 500 + 5 * level;
    const double xp = copy.next() % 100 + 500 + 2 * level;
    startOn(21);
    // Rewards are cut to three quarters and doubled only up to level 95. At 95, a gold draw of 0
    // gives 0 + 500 + 475 = 975, truncated to 731 and doubled to 1462.
    const double factor = level <= 95 ? 2 : 1;
    EXPECT_EQ(enemyBaseHp, hp);
    EXPECT_EQ(enemyStartAttack, attack);
    EXPECT_EQ(enemyGoldReward, truncated(gold * 0.75) * factor);
    EXPECT_EQ(enemyXpReward, truncated(xp * 0.75) * factor);
    EXPECT_EQ(enemyMaxMp, 200);
    EXPECT_EQ(enemyLevel, 21);
  }
  // The doubling comes after the Inferno factors too.
  difficultyTier = 2;
  infernoPlusOn = 0;
  playerLevel = 40;
  MinStdEngine copy = randomEngine;
  // Skipping the HP and attack draws leaves the gold draw next, and level 40 adds 5 * 40 = 200.
  copy.next();
  copy.next();
  double gold = truncated((copy.next() % 500 + 500 + 200) * 0.75);
  gold = gold + truncated(gold * 2.1);
  startOn(22);
  EXPECT_EQ(enemyGoldReward, gold * 2);
  EXPECT_EQ(zoneTier, 22);
}

TEST_F(PathBattleTest, ADeepNegativeDropBonusBecomesTwo) {
  // With zoneLevel at -40, path 19 still gives an enemy level of 2.
  zoneLevel = -40;
  startOn(19);
  EXPECT_EQ(enemyLevel, 2);
}

TEST_F(PathBattleTest, FromTheHubThePlayerMovesFirst) {
  resetBattleState();
  zoneId = zoneTier = 20;
  // With a key queued the battle gets past its opening. The ready line comes first, the enemy's
  // threat line follows, and the enemy is still at full HP.
  playBelowHub("k", startPathBattle);
  EXPECT_EQ(row(1), "> " + encounterReadyLine);
  EXPECT_NE(rowWith("> " + enemyName + " " + encounterThreatLine), -1);
  EXPECT_EQ(enemyHp, enemyMaxHp);
}

}  // namespace
