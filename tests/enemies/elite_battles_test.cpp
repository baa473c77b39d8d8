#include "enemies/elite_battles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/battle.h"
#include "combat/battle_play_support.h"
#include "enemies/current_enemy.h"
#include "state/battle_state.h"
#include "state/conversions.h"
#include "state/story.h"
#include "state/world_clock.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

bool isEliteTitle(const std::string& title) {
  return title == "[DOOMCASTER] " || title == "[CHARGELOT] " || title == "[THORNGUARD] " ||
         title == "[MANATHRESH] ";
}

// The three set-ups played up to their encounter screen's key wait.
class EliteSetUp : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    zoneLevel = 0;
    enemyLevelBonus = 0;
    isDaytime = 1;
  }
  // The set-up as the zone's walk would start it, up to the encounter's key wait.
  void meet(void (*setUp)()) {
    resetBattleState();
    zoneId = 7;
    EXPECT_EQ(playBelowHub("", setUp), FightEnd::KeysRanOut);
  }
};

TEST_F(EliteSetUp, AnEliteIsATitledSkeletonOfTheFirstZone) {
  meet(startEliteBattle);
  EXPECT_EQ(monsterKind, "Skeleton");
  EXPECT_TRUE(isEliteTitle(enemyTitle)) << enemyTitle;
  EXPECT_EQ(extraScalingOff, 1);
  EXPECT_EQ(zoneId, 1);
  EXPECT_EQ(enemyLevel, 2);
  EXPECT_EQ(enemyMaxMp, 0);
  EXPECT_EQ(alphaMinionFight, 0);
  EXPECT_EQ(decimationMeterOn + translocationMeterOn + lacerationMeterOn + divinationMeterOn, 0);
  // The encounter screen shows the title before the name and ends with the hint.
  EXPECT_EQ(row(0), kFrame);
  EXPECT_NE(row(1).find(enemyTitle + enemyName), std::string::npos) << row(1);
  EXPECT_GE(rowWith("  HINT: "), 0);
  // Nobody is hurt before the player has moved.
  EXPECT_EQ(playerHp, playerMaxHp);
}

TEST_F(EliteSetUp, EliteNumbersFollowTheLevelBeforeScaling) {
  enemyStatFactor = 1;
  // Level 1 and 5 fall under both floors and are re-rolled; level 10 keeps its own values.
  struct Case {
    double level;
    double hpLow, hpHigh, attackLow, attackHigh, xpBonus;
  };
  const Case cases[] = {
      {1, 300, 600, 20, 40, 0},
      {5, 340, 340, 20, 40, 10},
      {10, 838, 838, 15, 15, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    playerLevel = c.level;
    for (int seed = 1; seed <= 6; ++seed) {
      seedAllEngines(seed);
      meet(startEliteBattle);
      EXPECT_GE(enemyBaseHp, c.hpLow);
      EXPECT_LE(enemyBaseHp, c.hpHigh);
      EXPECT_EQ(enemyHp, enemyMaxHp);
      EXPECT_GE(enemyStartAttack, c.attackLow);
      EXPECT_LE(enemyStartAttack, c.attackHigh);
    }
    EXPECT_EQ(eliteExperienceBonus(c.level), c.xpBonus);
  }
}

TEST_F(EliteSetUp, TheExperienceBonusStepsWithTheLevel) {
  const double table[][2] = {{1, 0},   {4.9, 0}, {5, 10},  {19, 20}, {20, 30}, {39, 40}, {49, 50},
                             {50, 55}, {65, 60}, {70, 65}, {89, 70}, {90, 75}, {400, 75}};
  for (const auto& c : table) EXPECT_EQ(eliteExperienceBonus(c[0]), c[1]) << c[0];
}

TEST_F(EliteSetUp, AtNightTheEliteHitsHalfAgainAsHard) {
  playerLevel = 10;
  seedAllEngines(7);
  meet(startEliteBattle);
  const double byDay = enemyAttack;
  const std::string affix = enemyAffix1;
  isDaytime = 0;
  seedAllEngines(7);
  meet(startEliteBattle);
  ASSERT_EQ(enemyAffix1, affix);
  EXPECT_EQ(enemyAttack, truncated(1.5 * byDay));
}

TEST_F(EliteSetUp, TheMinionIsRedAndGrowsWithTheLevel) {
  playerLevel = 50;
  for (int seed = 1; seed <= 8; ++seed) {
    seedAllEngines(seed);
    meet(startAlphaMinionBattle);
    EXPECT_EQ(alphaMinionFight, 1);
    EXPECT_EQ(extraScalingOff, 1);
    EXPECT_TRUE(isEliteTitle(enemyTitle));
    EXPECT_GE(enemyBaseHp, 1600 * 0.75);  // the scaling's factors stay inside this span
    EXPECT_GE(enemyStartAttack, 383);
    EXPECT_LE(enemyStartAttack, 3565);
    // R1 and R2 come from one d10 each: HP (30 R1 + 2) x 50, attack 50^1.5 (11 - R2) + 30.
    bool hpMatches = false;
    for (int r = 1; r <= 10; ++r) hpMatches |= std::fabs(enemyMaxHp / ((30.0 * r + 2) * 50)) < 2;
    EXPECT_TRUE(hpMatches);
    bool attackMatches = false;
    for (int r = 1; r <= 10; ++r)
      attackMatches |= enemyStartAttack == truncated(std::pow(50, 1.5) * (11 - r) + 30);
    EXPECT_TRUE(attackMatches) << enemyStartAttack;
  }
  // The skeleton is drawn in red rather than grey.
  bool red = false;
  for (int y = 3; y < 22 && !red; ++y) {
    const std::string text = terminal.cellRow(y);
    const auto x = text.find_first_not_of(' ');
    if (x != std::string::npos && text[x] != '+') red = colorAt(static_cast<int>(x), y, 12);
  }
  EXPECT_TRUE(red);
}

TEST_F(EliteSetUp, SubAreaEnemiesCarryTwoAffixesAndSometimesAmbush) {
  playerLevel = 10;
  difficultyTier = 0;
  enemyStatFactor = 1;
  int ambushes = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    seedAllEngines(seed);
    meet(startSubAreaBattle);
    EXPECT_EQ(monsterKind, "Skeleton");
    EXPECT_EQ(enemyTitle, "");
    EXPECT_EQ(extraScalingOff, 0);
    EXPECT_EQ(zoneId, 7);  // the sub-area keeps the zone it lies in
    EXPECT_EQ(enemyLevel, 6);
    EXPECT_NE(enemyAffix1, "");
    EXPECT_GE(enemyStartAttack, 60);
    EXPECT_LE(enemyStartAttack, 159);
  }
  // Past the encounter's key, an ambush opens with the enemy's own line.
  for (int seed = 1; seed <= 12; ++seed) {
    seedAllEngines(seed);
    resetBattleState();
    const int before = screensShowing("> " + encounterAmbushedLine);
    playBelowHub(" ", startSubAreaBattle);
    ambushes += screensShowing("> " + encounterAmbushedLine) > before;
  }
  EXPECT_GT(ambushes, 0);
  EXPECT_LT(ambushes, 12);
}

TEST_F(EliteSetUp, SoftcoreLevelsFallBackToTwoOnlyBelowZero) {
  zoneLevel = -5;
  meet(startEliteBattle);
  EXPECT_EQ(enemyLevel, 2);  // -3 is below 0
  meet(startSubAreaBattle);
  EXPECT_EQ(enemyLevel, 1);
}

// Records how deep the stack stands at every key wait.
class DepthProbe : public HeadlessDevice {
 public:
  KeyEvent waitKey(bool flush) override {
    volatile char mark = 0;
    const auto here = reinterpret_cast<std::uintptr_t>(&mark);
    lowest = lowest == 0 ? here : std::min(lowest, here);
    highest = std::max(highest, here);
    return HeadlessDevice::waitKey(flush);
  }
  std::uintptr_t lowest = 0;
  std::uintptr_t highest = 0;
};

// A weak ALPHA goblin: its defeat calls up the minion.
void startAlphaGoblin() {
  enemyName = "Goblin";
  monsterKind = "Human";
  enemyBaseHp = enemyMaxHp = enemyHp = 5;
  enemyBaseAttack = enemyAttack = 1;
  enemyAffix1 = "<ALPHA> ";
  enemyXpReward = enemyGoldReward = 10;
  enemyLevel = -1000;
  zoneId = 1;
  runBattle(BattleOpening::PlayerFirst);
}

using AlphaChain = BattlePlayTest;

TEST_F(AlphaChain, AnAlphaVictoryCallsUpItsMinionOnAFlatStack) {
  terminal.close();
  auto owned = std::make_unique<DepthProbe>();
  DepthProbe* probe = owned.get();
  device = probe;
  terminal.open(std::move(owned), "test");
  device->keepScreens();
  // One blow fells either foe.
  playerAttack = 1e7;
  bonusAttack = 1e7;
  playerLevel = 1;
  std::string script = "1\n\n ";                    // the goblin falls, Enter, the result box
  for (int i = 0; i < 4; ++i) script += " 1\n\n ";  // the minion's screen, blow, Enter, box
  const FightEnd end = playBelowHub(script, startAlphaGoblin);
  EXPECT_EQ(end, FightEnd::Hub);

  EXPECT_GE(screensShowing("You have "), 2);
  EXPECT_EQ(victoryTally, 2);  // the goblin, then the minion
  EXPECT_EQ(lifetimeEnemiesSlain, 2);
  EXPECT_EQ(screensShowing("  HINT: "), 1);  // one encounter screen: the minion's
  EXPECT_EQ(battleResultAnchorDepth, 0);
  EXPECT_EQ(alphaMinionFight, 0);  // the hub's reset
  EXPECT_LT(probe->highest - probe->lowest, 64u * 1024u);
}

// A plain goblin; a worn hero who fells it may meet an elite straight after.
void startPlainGoblin() {
  enemyName = "Goblin";
  monsterKind = "Human";
  enemyBaseHp = enemyMaxHp = enemyHp = 5;
  enemyBaseAttack = enemyAttack = 1;
  enemyXpReward = enemyGoldReward = 10;
  enemyLevel = -1000;
  zoneId = 1;
  runBattle(BattleOpening::PlayerFirst);
}

TEST_F(AlphaChain, AWornHeroSometimesMeetsAnEliteAfterAVictory) {
  className = disciplineName = "Knight";  // no Barbarian's heal after the win
  playerAttack = 1e7;
  bonusAttack = 1e7;
  int elites = 0;
  for (int seed = 1; seed <= 16; ++seed) {
    seedAllEngines(seed);
    resetBattleState();
    playerHp = truncated(0.8 * playerMaxHp);
    victoryTally = 0;
    const int hintsBefore = screensShowing("  HINT: ");
    std::string script = "1\n\n ";
    for (int i = 0; i < 8; ++i) script += " 1\n\n ";
    ASSERT_EQ(playBelowHub(script, startPlainGoblin), FightEnd::Hub);
    // Every chained elite showed its encounter screen and was won on its own victory screen;
    // a worn hero can meet several in a row.
    EXPECT_EQ(screensShowing("  HINT: ") - hintsBefore, victoryTally - 1);
    elites += victoryTally > 1;
    EXPECT_EQ(battleResultAnchorDepth, 0);
  }
  EXPECT_GT(elites, 0);
  EXPECT_LT(elites, 16);
}

}  // namespace
