/*
 * Tests the ranked league in several ways: league names from rating and games played, rating
 * changes by win tier and monster power, opponent rolls, and a five-game placement series played
 * through the victory screen. The rating tests set the ranked globals directly, call the rating
 * functions, and compare the change against the allowed draw ranges. Seeding every engine makes
 * the draws repeat from run to run. Fixtures and tests clear rankedMatch and monsterPowerLevel at
 * the end, so later tests start outside a ranked fight at no monster power.
 */
#include "activities/ranked.h"

#include <gtest/gtest.h>

#include <string>

#include "activities/colosseum.h"
#include "activities/ranked_rating.h"
#include "activities/ranked_win.h"
#include "combat/battle_play_support.h"
#include "combat/battle_victory.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/story.h"
#include "state/town.h"

namespace {

TEST(RankedLeague, TitlesFollowTheRatingBands) {
  struct Case {
    double rating, games;
    const char* title;
  };
  const Case cases[] = {
      {1200, 4, "Unranked"},     {1200, 5, "Wood III"},    {1199, 0, "Wood III"},
      {1200.25, 1, "Wood II"},   {1300, 5, "Wood II"},     {1300.5, 5, "Wood I"},
      {1400, 5, "Wood I"},       {1401, 5, "Copper III"},  {1700, 5, "Copper I"},
      {1800, 5, "Bronze III"},   {2000, 5, "Bronze I"},    {2100, 5, "Silver III"},
      {2300, 5, "Silver I"},     {2450, 5, "Gold II"},     {2600, 5, "Gold I"},
      {2601, 5, "Platinum III"}, {2900, 5, "Platinum I"},  {3000, 5, "Diamond III"},
      {3200, 5, "Diamond I"},    {3300, 5, "Master III"},  {3400, 5, "Master II"},
      {3500, 5, "Master I"},     {3550, 5, "Master I"},    {3599.9, 5, "Master I"},
      {3600, 5, "Grandmaster"},  {9000, 5, "Grandmaster"},
  };
  for (const Case& c : cases) {
    rankedRating = c.rating;
    rankedGamesPlayed = c.games;
    setRankedLeagueName();
    EXPECT_EQ(rankedLeagueName, c.title) << c.rating << " after " << c.games;
  }
}

// Starts every test at rating 1200 with no games, win tier 1 and a ranked match, with the engines
// seeded at 11.
class RankedRating : public ::testing::Test {
 protected:
  void SetUp() override {
    rankedRating = 1200;
    rankedGamesPlayed = 0;
    rankedWins = 1;
    rankedMatch = 1;
    monsterPowerLevel = 0;
    seedAllEngines(11);
  }
  void TearDown() override {
    rankedMatch = 0;
    monsterPowerLevel = 0;
  }
};

// A placement win adds 70 to 104, so five wins carry 1200 into 1550 to 1720. The win tier goes
// from 1 to 16, which is three per game.
TEST_F(RankedRating, FivePlacementWinsClimbTheTierByThree) {
  for (int game = 1; game <= 5; ++game) {
    const double before = rankedRating;
    gainRankedRating();
    EXPECT_GE(rankedRating - before, 70);
    EXPECT_LE(rankedRating - before, 104);
  }
  EXPECT_EQ(rankedGamesPlayed, 5);
  EXPECT_EQ(rankedWins, 16);
  EXPECT_GE(rankedRating, 1550);
  EXPECT_LE(rankedRating, 1720);
}

TEST_F(RankedRating, GainsAndLossesShrinkAndGrowWithTheTier) {
  struct Case {
    double tier;
    int gainLow, gainHigh, lossLow, lossHigh;
  };
  // Each row is a win tier with its allowed gain and loss at rating 2000 after ten games. As the
  // tier rises, the gain ceiling falls from 49 to 24 and the loss ceiling climbs from 24 to 49,
  // while both floors stay at 10.
  const Case cases[] = {{1, 10, 49, 10, 24},
                        {10, 10, 44, 10, 34},
                        {25, 10, 39, 10, 39},
                        {30, 10, 34, 10, 44},
                        {45, 10, 24, 10, 49}};
  for (const Case& c : cases) {
    // Sixty draws per tier sample the random range. The tier and rating are reset before each call
    // because both calls move them.
    for (int draw = 0; draw < 60; ++draw) {
      rankedGamesPlayed = 10;
      rankedWins = c.tier;
      rankedRating = 2000;
      gainRankedRating();
      EXPECT_GE(rankedRating - 2000, c.gainLow) << c.tier;
      EXPECT_LE(rankedRating - 2000, c.gainHigh) << c.tier;
      EXPECT_EQ(rankedWins, c.tier + 1);
      rankedWins = c.tier;
      rankedRating = 2000;
      loseRankedRating();
      EXPECT_GE(2000 - rankedRating, c.lossLow) << c.tier;
      EXPECT_LE(2000 - rankedRating, c.lossHigh) << c.tier;
      // A loss drops the win tier by one, but never below 1.
      EXPECT_EQ(rankedWins, c.tier > 1 ? c.tier - 1 : 1);
    }
  }
}

TEST_F(RankedRating, MonsterPowerMultipliesOnlyTheGain) {
  struct Case {
    double power, factor;
  };
  // Powers 0 and 1 leave the gain alone. From power 2, each level adds a quarter, so power 5
  // doubles it.
  for (const Case c :
       {Case{0, 1}, Case{1, 1}, Case{2, 1.25}, Case{3, 1.5}, Case{4, 1.75}, Case{5, 2}}) {
    monsterPowerLevel = c.power;
    for (int draw = 0; draw < 30; ++draw) {
      rankedGamesPlayed = 0;
      rankedRating = 1200;
      gainRankedRating();
      // Dividing out the factor recovers the placement draw. For example, a gain of 150 at power 5
      // gives a raw draw of 75.
      const double raw = (rankedRating - 1200) / c.factor;
      EXPECT_EQ(raw, static_cast<int>(raw)) << c.power;  // a whole draw times the factor
      EXPECT_GE(raw, 70);
      EXPECT_LE(raw, 104);
      rankedGamesPlayed = 0;
      rankedRating = 1200;
      loseRankedRating();  // a placement loss: 1 to 5, whatever the power
      EXPECT_GE(1200 - rankedRating, 1);
      EXPECT_LE(1200 - rankedRating, 5);
    }
  }
}

// Outside a ranked match neither call touches the rating or the game count. Once rankedMatch is 1,
// the loss counts the game and lowers the rating.
TEST_F(RankedRating, OnlyARankedFightChangesTheRating) {
  rankedMatch = 0;
  gainRankedRating();
  loseRankedRatingIfRanked();
  EXPECT_EQ(rankedRating, 1200);
  EXPECT_EQ(rankedGamesPlayed, 0);
  rankedMatch = 1;
  loseRankedRatingIfRanked();
  EXPECT_EQ(rankedGamesPlayed, 1);
  EXPECT_LT(rankedRating, 1200);
}

// Over 40 seeds per tier, the base HP stays in [5000 × tier, 5000 × tier + 5000) and the starting
// attack in [20 × tier, 20 × tier + 50). At tier 16 that means 80000 up to under 85000 HP and 320
// up to under 370 attack. Any second or third affix must differ from the ones before it.
TEST(RankedOpponent, StrengthFollowsTheWinTierAndTagsNeverRepeat) {
  for (const double tier : {1.0, 16.0}) {
    for (int seed = 1; seed <= 40; ++seed) {
      resetBattleState();
      monsterPowerLevel = 0;
      difficultyTier = 0;
      rankedWins = tier;
      seedAllEngines(static_cast<std::uint64_t>(seed));
      rollRankedOpponentStats();
      EXPECT_EQ(rankedMatch, 1);
      EXPECT_EQ(zoneId, 1337);
      EXPECT_EQ(enemyBaseHp >= 5000 * tier && enemyBaseHp < 5000 * tier + 5000, true)
          << enemyBaseHp;
      EXPECT_EQ(enemyStartAttack >= 20 * tier && enemyStartAttack < 20 * tier + 50, true);
      if (!enemyAffix2.empty()) {
        EXPECT_NE(enemyAffix2, enemyAffix1);
      }
      if (!enemyAffix3.empty()) {
        EXPECT_NE(enemyAffix3, enemyAffix1);
        EXPECT_NE(enemyAffix3, enemyAffix2);
      }
    }
  }
  // Rolling the opponent sets rankedMatch, so it is cleared here for the tests that follow.
  rankedMatch = 0;
}

// Ranked games played from the colosseum by a level-30 character, each won at once.
class RankedPlay : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    playerLevel = 30;
    // A threshold this large keeps the experience from five wins short of a level-up.
    expForNextLevel = 1e9;
    enemyStatFactor = 0.0001;  // every opponent falls before it acts
  }
  void TearDown() override {
    // The stat factor is global, so it goes back to 1 before the base fixture tears down.
    enemyStatFactor = 1;
    BattlePlayTest::TearDown();
  }
};

TEST_F(RankedPlay, ThreeOpensTheIntroAndTheFight) {
  // Full-strength stats keep this fight open at its first command instead of ending at once.
  enemyStatFactor = 1;
  playBelowHub("3\n ", showColosseum);
  EXPECT_EQ(rankedMatch, 1);
  EXPECT_EQ(zoneId, 1337);
  EXPECT_EQ(screensShowing("  HINT: "), 1);
  EXPECT_GE(screensShowing("[5] Run"), 1);  // the battle waits for the first move
}

TEST_F(RankedPlay, APlacementSeriesEndsWithALeagueAndItsRewards) {
  // Five won games, each from its set-up through the victory screen back to the colosseum,
  // left with "a". After the fifth the colosseum grants the league rewards first: each a
  // notice and the passive-point page, left with "a".
  for (int game = 1; game <= 5; ++game) {
    resetBattleState();
    rollRankedOpponentStats();
    // With the enemy at 0 HP inside a battle, runBattleVictory goes straight to the win.
    enemyHp = 0;
    inBattle = 1;
    std::string script = " ";
    if (game == 5) {
      for (int reward = 0; reward < 3; ++reward) script += " a\n";
    }
    script += "a\n";
    // FightEnd::Hub shows that play went through the colosseum and back up to the hub.
    EXPECT_EQ(playBelowHub(script, [] { runBattleVictory(); }), FightEnd::Hub) << game;
    EXPECT_EQ(rankedGamesPlayed, game);
    EXPECT_EQ(arenaOpponentsDefeated, game);
    EXPECT_EQ(rankedMatch, 0);  // the battle state was reset on the way back
  }
  EXPECT_EQ(rankedWins, 16);
  EXPECT_GE(rankedRating, 1550);
  EXPECT_LE(rankedRating, 1720);
  // Each countdown notice appears exactly once: four remaining after the first game, one remaining
  // after the fourth.
  EXPECT_EQ(screensShowing("[4 Placement Matches Remaining]"), 1);
  EXPECT_EQ(screensShowing("[1 Placement Match Remaining]"), 1);
  // 1550 to 1720 is a Copper league: the three lower-league rewards.
  EXPECT_EQ(rankedLeagueName.rfind("Copper", 0), 0u) << rankedLeagueName;
  // Exactly the three lower rewards are claimed, and the fourth stays unclaimed.
  EXPECT_EQ(leagueReward1Claimed + leagueReward2Claimed + leagueReward3Claimed, 3);
  EXPECT_EQ(leagueReward4Claimed, 0);
  EXPECT_EQ(screensShowing("earned you ONE SKILL POINT!"), 3);
  EXPECT_GE(screensShowing(" ELO - " + rankedLeagueName + "]"), 1);
}

}  // namespace
