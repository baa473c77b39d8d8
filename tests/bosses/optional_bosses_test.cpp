/*
 * Drives the mystery boss event and each optional boss set-up through playBelowHub, then checks
 * the screens, enemy state, colours and rewards they produce. The fixture clears the three story
 * flags on entry and exit, because tests set them and the reward ranges depend on them. kBosses
 * pairs each of the chooser's rolls with one set-up, so forcing the roll reaches every optional
 * boss. The remaining tests cover reward and stat ranges by story stage and level, the notice for
 * an impossible story, and a full won fight back to the hub.
 */
#include "bosses/optional_bosses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "combat/battle_play_support.h"
#include "enemies/current_enemy.h"
#include "enemies/enemy_test_support.h"
#include "runtime/audio.h"
#include "state/battle_state.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/story.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";
// The caption sits on row 22 after 33 spaces.
const std::string kCaption = std::string(33, ' ') + "BOSS ENCOUNTER";
const std::string kPrompt = " Press any key to continue...";

class OptionalBossTest : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    fallenDefeated = keeperDefeated = matronDefeated = 0;
  }
  void TearDown() override {
    fallenDefeated = keeperDefeated = matronDefeated = 0;
    BattlePlayTest::TearDown();
  }
  bool heard(const std::string& track) const {
    // Matches a track by substring anywhere in any logged audio line.
    for (const auto& line : audioLog())
      if (line.find(track) != std::string::npos) return true;
    return false;
  }
  // The colour of the first drawn character in the picture's rows.
  bool pictureIn(int colour) const {
    // Only the first row with any non-space character is checked; if every row is blank, the
    // result is false.
    for (int y = 3; y < 21; ++y) {
      const std::string text = terminal.cellRow(y);
      const auto x = text.find_first_not_of(' ');
      if (x != std::string::npos) return colorAt(static_cast<int>(x), y, colour);
    }
    return false;
  }
};

TEST_F(OptionalBossTest, TheMysteryScreenRedrawsUntilOneOrTwo) {
  // Letters, an empty line and "12" redraw; " 2" leaves for the hub.
  EXPECT_EQ(playBelowHub("x\n\n12\n 2\n", showMysteryBossEvent), FightEnd::Hub);
  EXPECT_EQ(screensShowing("> (BOSS ENCOUNTER)"), 4);
  EXPECT_EQ(fightId, 0);
  EXPECT_EQ(row(0), kFrame);
  // Row 1 is read as raw cells over 79 columns (37 + 6 + 36) rather than trimmed, so its padding
  // is checked too.
  EXPECT_EQ(terminal.cellRow(1).substr(0, 79),
            std::string(37, ' ') + "??????" + std::string(36, ' '));
  EXPECT_EQ(row(2), kFrame);
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(row(16), kFrame);
  EXPECT_EQ(row(17), "> (BOSS ENCOUNTER)");
  EXPECT_EQ(row(18), kFrame);
  EXPECT_EQ(row(19), " [1] Fight!");
  EXPECT_EQ(row(20).rfind(" [2] ", 0), 0u);
  EXPECT_EQ(row(20).substr(row(20).size() - 6), " away.");
  EXPECT_EQ(row(23), kFrame);
  EXPECT_EQ(row(24).rfind(">", 0), 0u);
}

TEST_F(OptionalBossTest, OneWithMoreWordsFightsAnOptionalBoss) {
  // The leading "1" chooses to fight and the rest of the line is ignored; 98 is the fight id for
  // an optional boss without a champion affix.
  EXPECT_EQ(playBelowHub("1 2\n", showMysteryBossEvent), FightEnd::KeysRanOut);
  EXPECT_EQ(fightId, 98);
  EXPECT_EQ(enemyLevel, 999);
  EXPECT_TRUE(heard("000_OptionalBoss"));
  EXPECT_EQ(row(22), kCaption);
  EXPECT_EQ(row(24), kPrompt);
}

// One optional boss's expected set-up; a colour of 0 skips the picture colour check.
struct BossCase {
  void (*setUp)();
  int roll;          // the chooser's roll for it
  const char* name;  // empty: one of the kind's names
  const char* kind;
  double mp;
  int colour;  // the picture's first ink; 0 for a random colour
};

const BossCase kBosses[] = {
    {startDragonRiderBattle, 1, "Dragon Rider", "Dragon", 102, 12},
    {startWildDragonBattle, 2, "Wild Dragon", "Dragon", 10, 0},
    {startMechanizedDragonBattle, 3, "Mechanized Dragon", "Dragon", 10, 0},
    {startDragonWhelpBattle, 4, "Dragon Whelp", "Dragon", 102, 12},
    {startDragonkinBattle, 5, "Dragonkin", "Dragon", 10, 0},
    {startTitanBossBattle, 6, "", "Titan", 10, 0},
    {startBeastBossBattle, 7, "", "Beast", 102, 12},
    {startBlightguardBattle, 8, "Blightguard", "Human", 10, 0},
    {startDeadfordBattle, 9, "Deadford", "Slime", 10, 11},
};

TEST_F(OptionalBossTest, EachSetUpShowsItsBossAndTheKeyPrompt) {
  const std::set<std::string> beasts = {"Raugh", "Hoath", "Lerg", "Murv", "Blote", "Crawn"};
  const std::set<std::string> titans = {"Loathing", "Deception", "Fear",
                                        "Hatred",   "Disgust",   "Pain"};
  for (const BossCase& c : kBosses) {
    SCOPED_TRACE(c.kind + std::string(" ") + c.name);
    // Straight through the chooser, its roll forced to this boss's row.
    resetBattleState();
    // Rolls 1 to 9 map one to one onto kBosses' rows, so each row reaches its own set-up through
    // the chooser.
    forceDice({{9, c.roll}});
    EXPECT_EQ(playBelowHub("", startOptionalBossBattle), FightEnd::KeysRanOut);
    // An empty name means the boss takes one name from its kind's pool, beasts or titans.
    if (*c.name != '\0') {
      EXPECT_EQ(enemyName, c.name);
    } else {
      const auto& names = std::string(c.kind) == "Beast" ? beasts : titans;
      EXPECT_EQ(names.count(enemyName), 1u) << enemyName;
    }
    EXPECT_EQ(monsterKind, c.kind);
    EXPECT_EQ(enemyMaxMp, c.mp);
    EXPECT_EQ(enemyMp, c.mp);
    EXPECT_NE(enemyAffix1, "");
    EXPECT_NE(enemyTitle, "");
    EXPECT_EQ(decimationMeterOn + translocationMeterOn + lacerationMeterOn + divinationMeterOn, 1);
    // Optional bosses switch off difficulty scaling and use enemy level 999.
    EXPECT_EQ(difficultyScalingOff, 1);
    EXPECT_EQ(enemyLevel, 999);
    EXPECT_EQ(enemyHp, enemyMaxHp);
    EXPECT_NE(fightId, 0);  // 98, or 111 under a champion affix

    // Frame, banner, frame, the 18-row picture, frame, caption, frame, the key prompt.
    EXPECT_EQ(row(0), kFrame);
    EXPECT_NE(row(1).find(">> " + enemyName + " <<"), std::string::npos);
    EXPECT_EQ(row(2), kFrame);
    EXPECT_EQ(row(21), kFrame);
    EXPECT_EQ(row(22), kCaption);
    // Column 33 of row 22 is the caption's first letter, drawn in colour 7.
    EXPECT_TRUE(colorAt(33, 22, 7));
    EXPECT_EQ(row(23), kFrame);
    EXPECT_EQ(row(24), kPrompt);
    if (c.colour != 0) {
      EXPECT_TRUE(pictureIn(c.colour));
    }
  }
}

TEST_F(OptionalBossTest, TheRandomInksChangeFromMeetingToMeeting) {
  std::set<std::string> inks;
  for (int seed = 1; seed <= 12; ++seed) {
    // Each seed gives another meeting with the Wild Dragon, whose picture ink is random (colour 0
    // in kBosses).
    seedAllEngines(seed);
    resetBattleState();
    playBelowHub("", startWildDragonBattle);
    for (int y = 3; y < 21; ++y) {
      const std::string text = terminal.cellRow(y);
      const auto x = text.find_first_not_of(' ');
      if (x == std::string::npos) continue;
      const auto fg = terminal.cell(static_cast<int>(x), y).fg;
      // Colours are keyed by their red, green and blue values, so at least three distinct keys
      // means at least three inks.
      inks.insert(std::to_string(fg.r) + "," + std::to_string(fg.g) + "," + std::to_string(fg.b));
      break;
    }
  }
  EXPECT_GE(inks.size(), 3u);
}

// Rewards before the 0.75 cut of the scaling, as ranges over the engine's draws.
struct RewardCase {
  double fallen, keeper, matron, level;
  double goldLow, goldHigh, xpLow, xpHigh;
};

TEST_F(OptionalBossTest, RewardsFollowTheStoryAndTheLevel) {
  const RewardCase cases[] = {
      {0, 0, 0, 9, 338, 349, 170, 181},        {0, 0, 0, 10, 1016, 1049, 513, 546},
      {1, 0, 0, 10, 2183, 2216, 2013, 2046},   {1, 1, 0, 30, 5050, 5083, 6706, 6739},
      {1, 1, 1, 40, 6733, 6766, 11720, 11753},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.level);
    for (int seed = 1; seed <= 5; ++seed) {
      seedAllEngines(seed);
      resetBattleState();
      fallenDefeated = c.fallen;
      keeperDefeated = c.keeper;
      matronDefeated = c.matron;
      playerLevel = c.level;
      // rollOptionalBossStats is called directly, skipping the screens, so only the stats and
      // rewards are checked.
      rollOptionalBossStats();
      EXPECT_GE(enemyGoldReward, truncated(c.goldLow * 0.75));
      EXPECT_LE(enemyGoldReward, truncated(c.goldHigh * 0.75));
      EXPECT_GE(enemyXpReward, truncated(c.xpLow * 0.75));
      EXPECT_LE(enemyXpReward, truncated(c.xpHigh * 0.75));
      // HP and attack trade through the d3 left in lastRoll.
      const double r = lastRoll;
      const double l = c.level;
      // The 1e-6 margin allows for floating-point rounding in the products.
      EXPECT_GE(enemyMaxHp, (75 * l * l * r + 2000) * 0.9 - 1e-6);
      EXPECT_LE(enemyMaxHp, (4999 + 75 * l * l * r + 2000) * 0.9 + 1e-6);
      EXPECT_GE(enemyAttack, (3 * std::pow(l, 1.4) * (4 - r) + 100) * 0.675 - 1e-6);
      EXPECT_LE(enemyAttack, (9 + 3 * std::pow(l, 1.4) * (4 - r) + 100) * 0.675 + 1e-6);
    }
  }
}

TEST_F(OptionalBossTest, AnImpossibleStoryShowsTheErrorNoticeAndPaysNothing) {
  keeperDefeated = 1;  // without The Fallen
  // The lambda adapts the call to playBelowHub's routine argument, and "k" dismisses the notice so
  // play returns to the hub.
  EXPECT_EQ(playBelowHub("k", [] { rollOptionalBossStats(); }), FightEnd::Hub);
  EXPECT_EQ(screensShowing("ERROR 0001. PLEASE REPORT TO "), 1);
  EXPECT_EQ(enemyGoldReward, 0);
  EXPECT_EQ(enemyXpReward, 0);
  EXPECT_EQ(enemyLevel, 999);
}

TEST_F(OptionalBossTest, AWonFightPaysMaterialsAndLandsAtTheHub) {
  // Huge attack values make each blow large, so the six "1" lines in the script are enough to end
  // the fight.
  playerAttack = 1e9;
  bonusAttack = 1e9;
  const double materials = scrapMetal + rawHide + woodSplints;
  std::string script = "1\n";                    // fight
  script += " ";                                 // the intro screen
  for (int i = 0; i < 6; ++i) script += "1\n";   // blows until it falls
  for (int i = 0; i < 30; ++i) script += "\n ";  // the victory's screens and the drop
  script += "s\n";                               // the sure drop is salvaged
  for (int i = 0; i < 10; ++i) script += "\n ";
  forceDice({{10, 1}, {9, 9}});  // the leave verb, then the chooser
  const FightEnd end = playBelowHub(script, showMysteryBossEvent);
  EXPECT_EQ(end, FightEnd::Hub);
  EXPECT_EQ(victoryTally, 1);
  // The chooser roll forced to 9 selects kBosses' last row, Deadford.
  EXPECT_EQ(enemyName, "Deadford");
  // A win must add at least three units across the three materials combined.
  EXPECT_GE(scrapMetal + rawHide + woodSplints, materials + 3);
  EXPECT_GE(screensShowing("You have "), 1);
}

}  // namespace
