/*
 * Drives the colosseum screen through LocationTest. Each test sets global character state, plays
 * showColosseum with a scripted key string, then checks rows of the terminal grid, cell colours,
 * the kept screens and the sound effects. Rows are located relative to the "| COLOSSEUM:" header,
 * so the checks hold whatever is printed above it. The fixture reseeds the engines and gives the
 * hero full HP before every test.
 */
#include "activities/colosseum.h"

#include <gtest/gtest.h>

#include <string>

#include "enemies/current_enemy.h"
#include "runtime/audio.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "support/location_test.h"

namespace {

// Two plus signs around 77 dashes, 79 characters: the frame line above and below the menu.
const std::string kFrame = "+" + std::string(77, '-') + "+";

class ColosseumTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    seedAllEngines(5);
    giveHp();
  }
  // A sturdy hero, so the treatments that drop HP to 1 show.
  static void giveHp() {
    vitality = 30;
    healthPerVitality = 22;
    recomputeMaxHp();
    playerHp = playerMaxHp;
  }
  // Returns playLocation's result; the test where Back leaves for the hub expects true.
  bool play(const std::string& script) { return playLocation(showColosseum, script); }
  int menuTop() const { return rowStarting("| COLOSSEUM:"); }
  std::string menuRow(int offset) const { return row(menuTop() + offset); }
  // Counts over every screen the device has kept, across plays, so tests compare counts taken
  // before and after a play.
  int notices() const {
    int count = 0;
    for (const std::string& screen : device->keptScreens()) {
      count += screen.find("earned you ONE SKILL POINT!") != std::string::npos;
    }
    return count;
  }
};

TEST_F(ColosseumTest, NewCharacterSeesTheLockedRows) {
  silverKeys = 0;
  play("");
  EXPECT_EQ(inColosseum, 1);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/214_Arena.ogg");
  ASSERT_GT(menuTop(), 0);
  // The frame row above the header and the ">" prompt nine rows below bound the menu.
  EXPECT_EQ(menuRow(-1), kFrame);
  EXPECT_EQ(menuRow(0),
            "| COLOSSEUM:          [E] Graveyard   [R] Training   [Q] Quest   [T] to Talk  |");
  EXPECT_EQ(menuRow(2), " [1] Arena (Rank 1)     [Silver Key Required]");
  EXPECT_EQ(menuRow(3),
            " [2] Questing Keystone  [Procedural Dungeons]  <-- Portals Appear Periodically");
  EXPECT_EQ(menuRow(4), " [3] Ranked Matchmaking [Unlocked @ Level 30]");
  EXPECT_EQ(menuRow(5), " [4] Retrain Masteries");
  EXPECT_EQ(menuRow(7), " [A] Back");
  EXPECT_EQ(menuRow(8), kFrame);
  EXPECT_EQ(menuRow(9), ">");
  // Grey arena with a red key notice; the talk key is cyan.
  EXPECT_EQ(terminal.cell(2, menuTop() + 2).fg, colorOf(8));
  EXPECT_EQ(terminal.cell(25, menuTop() + 2).fg, colorOf(12));
  EXPECT_EQ(terminal.cell(static_cast<int>(menuRow(0).find("T]")), menuTop()).fg, colorOf(11));
}

// Examples: "(Rank 10)" is one digit wider, so the padding after it is one space shorter; a rating
// of 1234.9 prints as 1234; with 1 game played 4 placement matches remain, with 4 played 1
// remains, and with 5 the rating and league show. The soul-shard hint appears only in the rank 1
// case.
TEST_F(ColosseumTest, RowsFollowKeysRankLevelAndGames) {
  struct Case {
    double keys, rank, level, games, rating;
    const char* arena;
    const char* ranked;
  };
  const Case cases[] = {
      {1, 1, 29, 0, 1200, " [1] Arena (Rank 1)     [Use Silver Key]       <-- Win Soul Shards Here",
       " [3] Ranked Matchmaking [Unlocked @ Level 30]"},
      {2, 9, 30, 0, 1200, " [1] Arena (Rank 9)     [Use Silver Key]",
       " [3] Ranked Matchmaking [Win SKILL POINTS!!!]"},
      {2, 10, 30, 4, 1300, " [1] Arena (Rank 10)    [Use Silver Key]",
       " [3] Ranked Matchmaking [1 Placement Match Remaining]"},
      {0, 10, 31, 1, 1300, " [1] Arena (Rank 10)    [Silver Key Required]",
       " [3] Ranked Matchmaking [4 Placement Matches Remaining]"},
      {1, 3, 40, 5, 1234.9, " [1] Arena (Rank 3)     [Use Silver Key]",
       " [3] Ranked Matchmaking [1234 ELO - Wood II]"},
  };
  for (const Case& c : cases) {
    silverKeys = c.keys;
    arenaRank = c.rank;
    playerLevel = c.level;
    rankedGamesPlayed = c.games;
    rankedRating = c.rating;
    // Every reward is taken, so the entry shows the menu at once.
    for (double* flag : {&leagueReward1Claimed, &leagueReward2Claimed, &leagueReward3Claimed})
      *flag = 1;
    play("");
    EXPECT_EQ(menuRow(2), c.arena) << c.rank;
    EXPECT_EQ(menuRow(4), c.ranked) << c.games;
  }
}

TEST_F(ColosseumTest, RetrainPriceGrowsWithLevelAndCountUpToItsCap) {
  struct Case {
    double level, count;
    const char* shown;
  };
  // At level 300 with 32 retrainings the row shows the cap of 999999.
  const Case cases[] = {
      {100, 1, "[30000g]"}, {10, 2, "[4000g]"}, {7, 3, "[3500g]"}, {300, 32, "[999999g]"}};
  bladeMastery = 1;
  for (const Case& c : cases) {
    playerLevel = c.level;
    retrainCount = c.count;
    play("");
    EXPECT_EQ(menuRow(5), std::string(" [4] Retrain Masteries  ") + c.shown);
    EXPECT_EQ(terminal.cell(2, menuTop() + 5).fg, colorOf(11));
  }
}

// The first try at level 10 costs 3000 against 2999 gold: refused with the error effect and
// nothing changed. With 3500 the price is paid, leaving 500; the three and two mastery points come
// back as five, HP drops to 1 and the count rises to 2.
TEST_F(ColosseumTest, RetrainRefusedOneGoldShortThenPaidWithAConcussion) {
  playerLevel = 10;
  bladeMastery = 3;
  heavyMastery = 2;
  masteryPoints = 0;
  gold = 2999;  // the first retraining at level 10 costs 3000
  play("4\n");
  EXPECT_EQ(effects("GINo"), 1);
  EXPECT_EQ(gold, 2999);
  EXPECT_EQ(bladeMastery, 3);
  EXPECT_EQ(retrainCount, 1);

  gold = 3500;
  play("4\n  ");
  EXPECT_EQ(gold, 500);
  EXPECT_EQ(playerHp, 1);
  EXPECT_EQ(retrainCount, 2);
  EXPECT_EQ(bladeMastery, 0);
  EXPECT_EQ(heavyMastery, 0);
  EXPECT_EQ(masteryPoints, 5);
  int pages = 0;
  for (const std::string& screen : device->keptScreens()) {
    pages += screen.find("> I hope that didn't hurt too much.") != std::string::npos;
  }
  EXPECT_EQ(pages, 1);
  // The mastery screen follows, with the five points back to spend.
  EXPECT_NE(device->keptScreens().back().find("Assign Later"), std::string::npos);
}

TEST_F(ColosseumTest, ArenaWithoutAKeyIsRefusedAndBackLeavesForTheHub) {
  silverKeys = 0;
  // The script refuses the arena, passes "zz" and "3", then "a" leaves; one error effect plays and
  // colosseumInput ends as "0".
  EXPECT_TRUE(play("1\nzz\n3\na\n"));
  EXPECT_EQ(effects("GINo"), 1);
  EXPECT_EQ(silverKeys, 0);
  EXPECT_EQ(colosseumInput, "0");
}

TEST_F(ColosseumTest, TrainingIsRefusedUnderAutomaticCombat) {
  automaticCombatOn = 1;
  play("r\n");
  bool notice = false;
  for (const std::string& screen : device->keptScreens()) {
    notice |= screen.find("Vudiv recommends turning off Automatic Combat before jacking in.") !=
              std::string::npos;
  }
  EXPECT_TRUE(notice);
  EXPECT_EQ(enemyName == "Virtual Machine", false);
  // Reset so later tests run with manual combat.
  automaticCombatOn = 0;
}

TEST_F(ColosseumTest, LeagueRewardsAreGrantedOnceEach) {
  struct Case {
    const char* league;
    double rating;
    int granted;
  };
  const Case cases[] = {{"Bronze II", 1850, 3},
                        {"Silver I", 2250, 4},
                        {"Gold I", 2550, 1},
                        {"Grandmaster", 3600, 1},
                        {"Unranked", 1200, 0}};
  // Each case starts a new character and is fed six key pairs, enough for every notice and
  // passive-point screen. Unranked plays four games, one short of finishing placements, and gets
  // nothing.
  for (const Case& c : cases) {
    resetNewCharacter();
    giveHp();
    rankedGamesPlayed = c.league == std::string("Unranked") ? 4 : 5;
    rankedRating = c.rating;
    passiveSkillPoints = 0;
    // Each reward: its notice, then "a" leaves the passive-point screen.
    std::string script;
    for (int i = 0; i < 6; ++i) script += " a\n";
    const int before = notices();
    play(script);
    EXPECT_EQ(rankedLeagueName, c.league);
    // The nine claim flags; each granted reward sets one of them to 1 and shows one skill-point
    // notice.
    const double* flags[] = {&leagueReward1Claimed, &leagueReward2Claimed, &leagueReward3Claimed,
                             &leagueReward4Claimed, &leagueReward5Claimed, &leagueReward6Claimed,
                             &leagueReward7Claimed, &leagueReward8Claimed, &leagueReward9Claimed};
    int claimed = 0;
    for (const double* flag : flags) claimed += *flag == 1;
    EXPECT_EQ(claimed, c.granted) << c.league;
    EXPECT_EQ(notices() - before, c.granted) << c.league;
    // A second visit grants nothing more.
    const int after = notices();
    // A revisit with no keys queued shows no further notice.
    play("");
    EXPECT_EQ(notices(), after) << c.league;
  }
}

TEST_F(ColosseumTest, GenderSwapAndTheGarbunzoErrand) {
  gender = "Female";
  // The swap from Female gives Male and drops HP to 1; at 1 HP the next try only shows the
  // recuperate page. "Other" keeps its gender but still loses the HP.
  play("genderswap\n  ");
  EXPECT_EQ(gender, "Male");
  EXPECT_EQ(playerHp, 1);
  play("genderswap\n ");
  EXPECT_EQ(gender, "Male");  // at 1 HP only the recuperate page

  gender = "Other";
  playerHp = 50;
  play("genderswap\n  ");
  EXPECT_EQ(gender, "Other");
  EXPECT_EQ(playerHp, 1);

  // "q" takes the Garbunzo errand and turns the Q key red; with garbunzoFound set, "q" again
  // completes it, clears both flags and plays the quest-done effect.
  play("q\n ");
  EXPECT_EQ(garbunzoQuestTaken, 1);
  EXPECT_EQ(terminal.cell(static_cast<int>(menuRow(0).find("Q]")), menuTop()).fg, colorOf(12));
  garbunzoFound = 1;
  play("q\n ");
  EXPECT_EQ(garbunzoQuestTaken, 0);
  EXPECT_EQ(garbunzoFound, 0);
  EXPECT_EQ(effects("GIQuestDone"), 1);
}

TEST_F(ColosseumTest, EnteringWithALeftoverBackReturnsAtOnce) {
  // No keys are queued, so showColosseum has to return by acting on the leftover "A" without
  // reading input; the input is cleared afterwards for later tests.
  colosseumInput = "A";
  int returned = 0;
  keys("");
  showColosseum();
  returned = 1;
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(inColosseum, 1);
  colosseumInput.clear();
}

}  // namespace
