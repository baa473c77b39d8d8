/*
 * Tests for the story boss set-ups, run through the battle harness until the first key wait, the
 * way the hub would start them. Each test sets globals such as the win count, level, difficulty
 * tier or tutorial flag, plays one set-up, and then reads the kept screens, the terminal rows and
 * the enemy globals that the set-up filled in. Reward tests copy the random engine first and
 * replay its draws, so they can predict every value and confirm how many draws were taken. Further
 * tests call the title, meter, taunt, affix and defeat-line helpers directly, with fixed seeds.
 */
#include "bosses/story_boss_setup.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bosses/act1_bosses.h"
#include "bosses/boss_defeat_lines.h"
#include "bosses/boss_titles.h"
#include "combat/battle_play_support.h"
#include "runtime/print_stream.h"
#include "state/conversions.h"
#include "state/story.h"

namespace {

// The full-width border row: a plus, 77 dashes and a plus, 79 characters in all.
const std::string kFrame = "+" + std::string(77, '-') + "+";

// A boss set-up played until its first key wait, as the hub would start it.
class StoryBossTest : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    // Five zone 1 wins lets the terminal's gate through; the gate test lowers this to four.
    zone1Victories = 5;
  }
  // Splits one kept screen into its rows at the newlines, so index 0 is the top row; at() throws
  // if fewer screens were kept.
  std::vector<std::string> screen(int index) const {
    std::vector<std::string> rows;
    std::istringstream text(device->keptScreens().at(index));
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
  }
};

TEST_F(StoryBossTest, TheTerminalGateSendsFourWinsBackToTheHubUnseen) {
  zone1Victories = 4;
  // Below the gate the set-up returns to the hub at once, without drawing a screen or waiting for
  // a key.
  EXPECT_EQ(playBelowHub("", startTerminalBossBattle), FightEnd::Hub);
  EXPECT_TRUE(device->keptScreens().empty());
  for (int y = 0; y < 25; ++y) EXPECT_EQ(row(y), "");
}

TEST_F(StoryBossTest, TheTerminalShowsItsMeterScreenThenItsTaunt) {
  // Seeds lastRoll with a known value so that the final check can show that the taunt draw did not
  // overwrite it.
  const double rollBefore = lastRoll = 3;
  // The single key answers the meter screen's wait, and the taunt's wait then finds no keys left.
  EXPECT_EQ(playBelowHub("k", startTerminalBossBattle), FightEnd::KeysRanOut);
  ASSERT_GE(device->keptScreens().size(), 2u);
  const auto meter = screen(0);
  EXPECT_EQ(meter[0], kFrame);
  EXPECT_EQ(meter[1], std::string(31, ' ') + ">> The Terminal <<");
  EXPECT_EQ(meter[2], kFrame);
  EXPECT_EQ(meter[3], "");  // the monitor's first row is blank
  EXPECT_EQ(meter[18], kFrame);
  EXPECT_EQ(meter[19], "    [TRANSLOCATION METER] --> [LOCK]");
  EXPECT_EQ(meter[23], kFrame);
  EXPECT_EQ(meter[24], " Press any key to continue...");

  const auto intro = screen(1);
  EXPECT_EQ(intro[1], meter[1]);
  EXPECT_EQ(intro[21], kFrame);
  EXPECT_EQ(intro[22].rfind("  BOSS: ", 0), 0u);
  EXPECT_EQ(intro[23], kFrame);
  EXPECT_EQ(intro[24], " Press any key to continue...");

  EXPECT_EQ(enemyName, "The Terminal");
  EXPECT_EQ(monsterKind, "Robot");
  EXPECT_EQ(fightId, 1002);
  EXPECT_EQ(zoneId, 0);
  EXPECT_EQ(enemyAffix1, "<SHROUDED> ");
  EXPECT_EQ(enemyHpHidden, 1);
  EXPECT_EQ(translocationMeterOn, 1);
  EXPECT_EQ(decimationMeterOn + lacerationMeterOn + divinationMeterOn, 0);
  EXPECT_EQ(enemyTitle, "");
  // Either attack value is accepted, so the test does not depend on which way that draw falls.
  EXPECT_TRUE(enemyAttack == 20 || enemyAttack == 21) << enemyAttack;
  EXPECT_EQ(enemyHp, enemyMaxHp);
  EXPECT_EQ(enemyHp, 6000);
  EXPECT_EQ(lastRoll, rollBefore);  // the taunt draw leaves the dice's last roll
}

TEST_F(StoryBossTest, RewardsComeFromThreeStepsOfTheRandomEngine) {
  playerLevel = 1;
  MinStdEngine copy = randomEngine;
  // The copy replays the engine's next three draws in order: attack, gold and XP. For example, a
  // draw of 1234567 gives 1234567 % 5 = 2, so the attack is 82.
  const double attack = copy.next() % 5 + 80;
  const double gold = copy.next() % 100 + 1500 + 5;
  const double xp = copy.next() % 50 + 400 + 4;
  playBelowHub("", startDoctorBattle);
  // An equal engine state after the fight proves that the set-up took exactly these three draws.
  EXPECT_EQ(randomEngine.state, copy.state);
  EXPECT_EQ(enemyAttack, attack);
  // Rewards are scaled by 0.75 and then truncated. A gold roll of 1550 becomes 1162.5 and is
  // stored as 1162.
  EXPECT_EQ(enemyGoldReward, truncated(gold * 0.75));
  EXPECT_EQ(enemyXpReward, truncated(xp * 0.75));
  EXPECT_EQ(enemyLevel, 999);
  EXPECT_EQ(enemyMaxMp, 90);
  EXPECT_EQ(enrageRollBonus, 10);
  EXPECT_EQ(decimationMeterOn, 1);
  EXPECT_EQ(enemyAffix1 + enemyAffix2 + enemyAffix3, "");
}

// Each case pairs a set-up function with its banner, the meter line it must show on row 19, and
// the flag it must raise.
TEST_F(StoryBossTest, EachMeterBossExplainsItsOwnMeter) {
  struct Case {
    void (*setUp)();
    const char* banner;
    const char* title;
    double* meter;
  };
  const Case cases[] = {
      {startDoctorBattle, ">> The Doctor <<", "    [DECIMATION METER] --> [>>>>>>>>>>]",
       &decimationMeterOn},
      {startReaperBattle, ">> The Reaper <<", "    [LACERATION METER] --> [>>>>>>>>>>]",
       &lacerationMeterOn},
      {startFallenBattle, ">> The Fallen <<", "    [DIVINATION METER] --> [>>>>>]",
       &divinationMeterOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banner);
    // The reset clears the previous boss's meter flag; otherwise the sum check below would count
    // two flags.
    resetBattleState();
    playBelowHub("", c.setUp);
    EXPECT_NE(row(1).find(c.banner), std::string::npos);
    EXPECT_EQ(row(19), c.title);
    EXPECT_EQ(*c.meter, 1);
    EXPECT_EQ(translocationMeterOn + decimationMeterOn + lacerationMeterOn + divinationMeterOn, 1);
  }
  EXPECT_EQ(fallenFought, 1);
}

TEST_F(StoryBossTest, TheFallenSetsItsZoneTierByDifficulty) {
  // zoneTier is put back to 11 on every pass. Tier 0 must give 6 and tier 2 must give 30, while
  // tier 1 must leave the 11 as it was.
  for (double tier : {0.0, 2.0, 1.0}) {
    zoneTier = 11;
    difficultyTier = tier;
    resetBattleState();
    playBelowHub("", startFallenBattle);
    EXPECT_EQ(zoneTier, tier == 0 ? 6 : tier == 2 ? 30 : 11);
  }
}

TEST_F(StoryBossTest, TheBlueSlimeIsShroudedOnlyWithoutTheTutorial) {
  for (double tutorial : {1.0, 0.0}) {
    tutorialOn = tutorial;
    resetBattleState();
    playerLevel = 1;
    MinStdEngine copy = randomEngine;
    // Only one draw is replayed here. The matching engine state below shows that the slime's gold
    // is the set-up's only draw.
    const double gold = copy.next() % 100 + 505;
    playBelowHub("", startBlueSlimeBattle);
    EXPECT_EQ(enemyAffix1, tutorial == 1 ? "" : "<SHROUDED> ");
    EXPECT_EQ(enemyHpHidden, 1);
    EXPECT_EQ(enemyGoldReward, truncated(gold * 0.75));
    EXPECT_EQ(randomEngine.state, copy.state);
    EXPECT_EQ(row(22), "  BOSS: A mighty Blue Slime is up ahead!");
  }
}

TEST_F(StoryBossTest, TheMysticGuardianRewardsFollowTheLevelBands) {
  struct Case {
    double level;
    double factor;
  };
  // Reward bands by level: level 20 doubles the rewards, 21 and 29 keep them, and 30 cuts them to
  // a third. The one-third factor is why the checks compare doubles rather than exact values.
  for (const Case c : {Case{20, 2}, Case{21, 1}, Case{29, 1}, Case{30, 1.0 / 3}}) {
    SCOPED_TRACE(c.level);
    resetBattleState();
    playerLevel = c.level;
    difficultyTier = 0;
    MinStdEngine copy = randomEngine;
    // Two draws come before gold and XP, so the copy skips them before rolling the rewards.
    copy.next();
    copy.next();
    const double gold = copy.next() % 350 + 350 + 5 * c.level;
    const double xp = copy.next() % 20 + 420 + 2 * c.level;
    playBelowHub("", startMysticGuardianBattle);
    EXPECT_DOUBLE_EQ(enemyGoldReward, truncated(gold * 0.75) * c.factor);
    EXPECT_DOUBLE_EQ(enemyXpReward, truncated(xp * 0.75) * c.factor);
    EXPECT_EQ(zoneTier, 5);
    EXPECT_EQ(mysticGuardianFought, 1);
    EXPECT_EQ(fightId, 1005);
    EXPECT_EQ(enemyName, "Mystic Guardian");
    EXPECT_EQ(monsterKind, " ");
    EXPECT_EQ(enrageRollBonus, 20);
  }
}

TEST_F(StoryBossTest, TheMysticGuardianOnInfernoHalvesItsAttack) {
  difficultyTier = 2;
  zoneLevel = -60;
  enemyLevelBonus = 0;
  playBelowHub("", startMysticGuardianBattle);
  // On difficulty tier 2 the attack is half the base attack, truncated; an odd base such as 41
  // gives 20.
  EXPECT_EQ(enemyAttack, truncated(enemyBaseAttack / 2));
  EXPECT_EQ(zoneTier, 29);
  EXPECT_EQ(enemyLevel, 2);
}

// The dedup clears any later slot that repeats a tag already seen, and it never moves the
// survivors. So {FAST, "", FAST} becomes {FAST, "", ""} and not a packed list.
TEST(MysticGuardianAffixes, RepeatedTagsAreDropped) {
  struct Case {
    const char* in[3];
    const char* out[3];
  };
  const Case cases[] = {
      {{"<FAST> ", "<FAST> ", ""}, {"<FAST> ", "", ""}},
      {{"<FAST> ", "", "<FAST> "}, {"<FAST> ", "", ""}},
      {{"<FAST> ", "<SLOW> ", "<SLOW> "}, {"<FAST> ", "<SLOW> ", ""}},
      {{"<FAST> ", "<FAST> ", "<FAST> "}, {"<FAST> ", "", ""}},
      {{"<FAST> ", "<SLOW> ", "<HUGE> "}, {"<FAST> ", "<SLOW> ", "<HUGE> "}},
      {{"", "", ""}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    enemyAffix1 = c.in[0];
    enemyAffix2 = c.in[1];
    enemyAffix3 = c.in[2];
    dropRepeatedGuardianAffixes();
    EXPECT_EQ(enemyAffix1, c.out[0]);
    EXPECT_EQ(enemyAffix2, c.out[1]);
    EXPECT_EQ(enemyAffix3, c.out[2]);
  }
}

TEST(BossTitlesAndMeters, EveryTitleAndMeterOccursAndExactlyOneMeterIsSet) {
  seedAllEngines(7);
  std::set<std::string> titles;
  std::set<int> meters;
  // Seed 7 with 200 rolls must produce all three titles and all four meters.
  for (int i = 0; i < 200; ++i) {
    enemyTitle = "";
    chargelotEnemy = thornguardEnemy = manathreshEnemy = 0;
    // Every meter flag is set to 1 first, so the sum check only passes if rollBossMeter clears the
    // three it does not pick.
    translocationMeterOn = decimationMeterOn = lacerationMeterOn = divinationMeterOn = 1;
    rollBossTitle();
    rollBossMeter();
    titles.insert(enemyTitle);
    EXPECT_EQ(chargelotEnemy + thornguardEnemy + manathreshEnemy, 1);
    EXPECT_EQ(translocationMeterOn + decimationMeterOn + lacerationMeterOn + divinationMeterOn, 1);
    // After both rolls lastRoll holds the meter roll, from 1 to 4, and that value indexes the flag
    // that must stay set.
    const int roll = static_cast<int>(lastRoll);
    ASSERT_TRUE(roll >= 1 && roll <= 4);
    const double* flags[] = {&translocationMeterOn, &decimationMeterOn, &lacerationMeterOn,
                             &divinationMeterOn};
    EXPECT_EQ(*flags[roll - 1], 1);  // lastRoll holds the meter roll, not the title's
    meters.insert(roll);
  }
  EXPECT_EQ(titles, (std::set<std::string>{"[CHARGELOT] ", "[THORNGUARD] ", "[MANATHRESH] "}));
  EXPECT_EQ(meters.size(), 4u);
}

TEST(BossTaunts, EveryLineOfAPoolCanBeDrawnAndLastRollStays) {
  seedAllEngines(3);
  const char* const pool[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
  std::set<std::string> seen;
  lastRoll = 42;
  // All 400 draws from the 11-line pool must show every line, and lastRoll must keep the 42 set
  // above.
  for (int i = 0; i < 400; ++i) seen.insert(drawBossTaunt(pool));
  EXPECT_EQ(seen.size(), 11u);
  EXPECT_EQ(lastRoll, 42);
}

class DefeatLineTest : public HeadlessTest {};

// For each of the twelve defeat-line printers, the screen is cleared before every call, so the one
// line lands on row 0 and the cursor ends at row 1, column 0. Each line must start with the BOSS
// prefix, fit in 79 characters and leave lastRoll alone. Across 200 draws each pool must show
// exactly ten distinct lines.
TEST_F(DefeatLineTest, EachPoolPrintsOneBossLineFromTenWithoutTouchingLastRoll) {
  void (*const pools[])() = {
      printMysticGuardianDefeatLine, printCrusherDefeatLine,       printMachinistDefeatLine,
      printKeeperDefeatLine,         printAdam2DefeatLine,         printPenitentDefeatLine,
      printTribunalDefeatLine,       printMegalithDefeatLine,      printRevenantDefeatLine,
      printMatronDefeatLine,         printLegionWarriorDefeatLine, printInfernalGuardianDefeatLine};
  seedAllEngines(5);
  for (auto pool : pools) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
      runConsoleCommand("CLS");
      lastRoll = 17;
      pool();
      EXPECT_EQ(lastRoll, 17);
      EXPECT_EQ(terminal.row, 1);
      EXPECT_EQ(terminal.column, 0);
      const std::string line = row(0);
      ASSERT_EQ(line.rfind("  BOSS: ", 0), 0u);
      EXPECT_LE(line.size(), 79u);
      seen.insert(line);
    }
    EXPECT_EQ(seen.size(), 10u);
  }
  // This table is checked directly, since none of the printers above is tied to it.
  EXPECT_EQ(kRockOfAgesLines.size(), 10u);
}

}  // namespace
