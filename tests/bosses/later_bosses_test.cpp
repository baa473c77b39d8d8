/*
 * Starts the act 2 and act 3 boss fights and the Matron's fight through playBelowHub, then checks
 * the enemy state each set-up writes and the intro screen it draws. kRows gives one expected
 * record per boss. The first test copies the random engine and repeats the set-up's three draws on
 * the copy to get the expected attack, gold and XP. It then requires the real engine to end in the
 * copy's state, so the set-up must make the same number of draws. Other tests cover the zone-one
 * gate, the taunt pools across many seeds, and the Matron's doomcaster set-up and fight music.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bosses/act2_bosses.h"
#include "bosses/act3_bosses.h"
#include "bosses/boss_defeat_lines.h"
#include "combat/battle_play_support.h"
#include "runtime/print_stream.h"
#include "state/conversions.h"
#include "state/story.h"

namespace {

// 79 characters: a plus, 77 dashes and a plus.
const std::string kFrame = "+" + std::string(77, '-') + "+";

// The act 2 and 3 set-ups played as the hub starts them, by a level-1 hero on Normal.
class LaterBossTest : public BattlePlayTest {
 protected:
  // Five zone-one victories keep the gate open; the gate test lowers this to 4. The other values
  // are fixed so the reward and stat checks depend only on playerLevel.
  void SetUp() override {
    BattlePlayTest::SetUp();
    zone1Victories = 5;
    playerLevel = 1;
    bonusGoldPerKill = 0;
    difficultyTier = 0;
    monsterPowerLevel = 0;
    enemyStatFactor = 1;
  }
};

// The expected set-up results for one boss. gated marks the bosses that return to the hub unseen
// at 4 zone-one victories, and pictureColor is the colour of each picture row's first drawn
// character.
struct Row {
  void (*setUp)();
  const char* name;
  const char* kind;
  double zoneId;
  double fightId;
  double hp;
  double attack;
  double gold;
  double xp;
  double xpFactor;
  double mp;
  bool gated;
  int pictureColor;
};

const Row kRows[] = {
    {startAdamBattle, "A.D.A.M.", "Robot", 77, 2001, 20000, 200, 3500, 1500, 2, 60, false, 11},
    {startSeekerBattle, "The Seeker", "Giant Robot", 88, 2002, 100000, 300, 4000, 2000, 4, 60, true,
     16},
    {startCrusherBattle, "The Crusher", "Giant Robot", 99, 2003, 150000, 350, 4500, 3000, 4, 60,
     true, 16},
    {startMachinistBattle, "The Machinist", "Robot", 1010, 2004, 150000, 300, 5000, 4000, 4, 60,
     true, 16},
    {startCynBattle, "C.Y.N.", "Robot", 1111, 2005, 200000, 400, 5500, 5000, 4, 60, true, 16},
    {startKeeperBattle, "The Keeper", "Giant Robot", 1212, 2006, 300000, 250, 6500, 6000, 4, 60,
     false, 16},
    {startAdam2Battle, "A.D.A.M. 2.0", "Robot", 1313, 3001, 100000, 400, 7000, 7000, 4, 200, true,
     11},
    {startPenitentBattle, "The Penitent", "Demon", 1414, 3002, 350000, 800, 7500, 8000, 4, 200,
     true, 16},
    {startTribunalBattle, "The Tribunal", "Beast", 1515, 3003, 150000, 400, 8000, 9000, 4, 200,
     true, 16},
    {startMegalithBattle, "The Megalith", "Titan", 1616, 3004, 450000, 750, 8500, 10000, 4, 200,
     true, 16},
    {startRevenantBattle, "The Revenant", "Titan", 1717, 3005, 500000, 600, 10000, 15000, 4, 200,
     true, 16},
};

TEST_F(LaterBossTest, EachSetUpWritesItsRowAndShowsItsIntroScreen) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    resetBattleState();
    // playerLevel is set after the reset, so gold adds 5 × 7 = 35 and XP adds xpFactor × 7, such
    // as 2 × 7 = 14 for A.D.A.M.
    playerLevel = 7;
    MinStdEngine copy = randomEngine;
    // The first draw modulo 5 adds 0 to 4 to the base attack, so The Seeker's attack lands in 300
    // to 304.
    const double attack = copy.next() % 5 + r.attack;
    const double gold = copy.next() % 100 + r.gold + 5 * 7;
    const double xp = copy.next() % 100 + r.xp + r.xpFactor * 7;
    // With an empty key script, play stops at the intro's pause.
    EXPECT_EQ(playBelowHub("", r.setUp), FightEnd::KeysRanOut);

    EXPECT_EQ(enemyName, r.name);
    EXPECT_EQ(monsterKind, r.kind);
    EXPECT_EQ(zoneId, r.zoneId);
    EXPECT_EQ(fightId, r.fightId);
    EXPECT_EQ(enemyHp, r.hp);
    EXPECT_EQ(enemyMaxHp, r.hp);
    EXPECT_EQ(enemyAttack, attack);
    // For A.D.A.M., gold is 3500 + 35 + 0..99, giving 3535 to 3634; times 0.75 that is 2651.25 to
    // 2725.5, then truncated.
    EXPECT_EQ(enemyGoldReward, truncated(gold * 0.75));
    EXPECT_EQ(enemyXpReward, truncated(xp * 0.75));
    // Equal engine states mean the set-up drew exactly as many times as the three draws replayed
    // on the copy.
    EXPECT_EQ(randomEngine.state, copy.state);
    EXPECT_EQ(enemyMaxMp, r.mp);
    EXPECT_EQ(enemyMp, r.mp);
    EXPECT_EQ(enrageRollBonus, 10);
    EXPECT_EQ(enemyLevel, 999);
    EXPECT_EQ(enemyAffix1 + enemyAffix2 + enemyAffix3, "");
    EXPECT_NE(enemyTitle, "");
    // Each set-up gives exactly one of the three enemy traits and turns on exactly one meter.
    EXPECT_EQ(chargelotEnemy + thornguardEnemy + manathreshEnemy, 1);
    EXPECT_EQ(translocationMeterOn + decimationMeterOn + lacerationMeterOn + divinationMeterOn, 1);
    // The taunt draw leaves the meter's roll in the dice's last roll.
    const double meterRoll = translocationMeterOn ? 1
                             : decimationMeterOn  ? 2
                             : lacerationMeterOn  ? 3
                                                  : 4;
    EXPECT_EQ(lastRoll, meterRoll);

    // Banner, 18 picture rows in the boss's colour, the taunt between frames, the pause.
    EXPECT_EQ(row(0), kFrame);
    // The name is centred across 80 columns with ">> " and " <<" around it (6 characters).
    // "A.D.A.M." is 8 long, so it gets (80 − 14) / 2 = 33 spaces.
    EXPECT_EQ(row(1), std::string((80 - (6 + std::string(r.name).size())) / 2, ' ') + ">> " +
                          r.name + " <<");
    EXPECT_EQ(row(2), kFrame);
    int drawn = 0;
    // Rows 3 to 20 are the 18 picture rows. Empty rows are skipped, but at least 15 must be drawn,
    // each starting in the boss's colour.
    for (int y = 3; y <= 20; ++y) {
      const std::string line = row(y);
      EXPECT_LE(line.size(), 79u);
      if (line.empty()) continue;
      ++drawn;
      EXPECT_TRUE(colorAt(static_cast<int>(line.find_first_not_of(' ')), y, r.pictureColor)) << y;
    }
    EXPECT_GE(drawn, 15);
    EXPECT_EQ(row(21), kFrame);
    // rfind with position 0 checks for a prefix: the taunt line must start with "  BOSS: ".
    EXPECT_EQ(row(22).rfind("  BOSS: ", 0), 0u);
    // Column 2 is the "B" of "BOSS", which must be white.
    EXPECT_TRUE(colorAt(2, 22, 15));
    EXPECT_EQ(row(23), kFrame);
    EXPECT_EQ(row(24), " Press any key to continue...");
  }
}

TEST_F(LaterBossTest, TheSetUpGateOnZoneOneSendsTheMiddleBossesBackUnseen) {
  zone1Victories = 4;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    resetBattleState();
    runConsoleCommand("CLS");
    // If the count of kept screens is unchanged, nothing was shown; that must hold for exactly the
    // gated bosses.
    const std::size_t before = device->keptScreens().size();
    const FightEnd end = playBelowHub("", r.setUp);
    EXPECT_EQ(end, r.gated ? FightEnd::Hub : FightEnd::KeysRanOut);
    EXPECT_EQ(device->keptScreens().size() == before, r.gated);
    if (r.gated) {
      // The screen was cleared before the set-up, so an empty row 1 shows that no banner was
      // drawn.
      EXPECT_EQ(row(1), "");
    }
  }
  // The Matron has no such gate.
  resetBattleState();
  EXPECT_EQ(playBelowHub("", startMatronBattle), FightEnd::KeysRanOut);
  EXPECT_EQ(enemyName, "The Matron");
}

TEST_F(LaterBossTest, TauntsComeFromTheBossesOwnPools) {
  // Quoted lines of the pools, by the draw that picks them.
  const std::set<std::string> adam = {"  BOSS: Hello again, World.",
                                      "  BOSS: I compute, therefor I am."};
  std::set<std::string> megalith;
  for (const char* line : kRockOfAgesLines) megalith.insert(std::string("  BOSS: ") + line);
  std::set<std::string> adamSeen, megalithSeen;
  // Sixty seeds are used so each pool is expected to show all of its lines.
  for (int seed = 1; seed <= 60; ++seed) {
    seedAllEngines(static_cast<unsigned long long>(seed));
    resetBattleState();
    playBelowHub("", startAdamBattle);
    adamSeen.insert(row(22));
    resetBattleState();
    playBelowHub("", startMegalithBattle);
    megalithSeen.insert(row(22));
    // Every Megalith taunt must be one of kRockOfAgesLines with the "  BOSS: " prefix.
    EXPECT_TRUE(megalith.count(row(22))) << row(22);
  }
  // Exactly ten distinct taunts appear for each boss across the sixty seeds.
  EXPECT_EQ(adamSeen.size(), 10u);
  EXPECT_EQ(megalithSeen.size(), 10u);
  // The two listed A.D.A.M. lines must be among the ten seen.
  for (const std::string& line : adam) EXPECT_TRUE(adamSeen.count(line)) << line;
  for (const std::string& line : adamSeen) EXPECT_LE(line.size(), 79u);
}

TEST_F(LaterBossTest, TheMatronIsADoomcasterWithTheLockAndHerOwnRedPicture) {
  // Whatever an earlier fight left, her set-up starts from the hub pass's reset.
  resetBattleState();
  // At level 60, gold adds 5 × 60 = 300 and XP adds 4 × 60 = 240, as in the next two lines.
  playerLevel = 60;
  MinStdEngine copy = randomEngine;
  const double attack = copy.next() % 5 + 400;
  const double gold = copy.next() % 100 + 15000 + 300;
  const double xp = copy.next() % 100 + 20000 + 240;
  audioLog().clear();
  EXPECT_EQ(playBelowHub("", startMatronBattle), FightEnd::KeysRanOut);

  EXPECT_EQ(enemyName, "The Matron");
  EXPECT_EQ(monsterKind, "Demoness");
  EXPECT_EQ(zoneId, 1818);
  EXPECT_EQ(fightId, 3006);
  EXPECT_EQ(enemyTitle, "");
  EXPECT_EQ(doomcasterEnemy, 1);
  EXPECT_EQ(chargelotEnemy + thornguardEnemy + manathreshEnemy, 0);
  EXPECT_EQ(translocationMeterOn, 1);
  EXPECT_EQ(decimationMeterOn + lacerationMeterOn + divinationMeterOn, 0);
  EXPECT_EQ(enemyMaxMp, 2000);
  EXPECT_EQ(enemyHp, 250000);
  EXPECT_EQ(enemyAttack, attack);
  EXPECT_EQ(enemyGoldReward, truncated(gold * 0.75));
  EXPECT_EQ(enemyXpReward, truncated(xp * 0.75));
  EXPECT_EQ(enemyLevel, 999);
  EXPECT_EQ(enrageRollBonus, 10);

  // Her 18 rows from the first column, wide and red, under the banner.
  EXPECT_EQ(row(1).find(">> The Matron <<"), 32u);
  for (int y = 3; y <= 20; ++y) {
    const std::string line = row(y);
    // ASSERT stops the test at an empty row, before find_first_not_of would return npos and the
    // cast would give column −1.
    ASSERT_FALSE(line.empty()) << y;
    EXPECT_LE(line.size(), 79u);
    EXPECT_TRUE(colorAt(static_cast<int>(line.find_first_not_of(' ')), y, 12)) << y;
  }
  // At least 75 columns wide, so the picture uses almost the full width.
  EXPECT_GE(row(3).size(), 75u);
  EXPECT_EQ(row(21), kFrame);
  EXPECT_EQ(row(22).rfind("  BOSS: ", 0), 0u);
  EXPECT_TRUE(colorAt(2, 22, 15));
  // The fight track waits for the intro screen's key.
  for (const auto& line : audioLog()) EXPECT_EQ(line.find("904_FinalBossFight"), std::string::npos);

  resetBattleState();
  // "k" answers the intro's pause, so the fight begins and its music line is logged.
  playBelowHub("k", startMatronBattle);
  bool fightTrack = false;
  for (const auto& line : audioLog()) {
    // The line must start with the music command for the fight track, looped.
    fightTrack |= line.rfind("music Audio/904_FinalBossFight.ogg loop", 0) == 0;
  }
  EXPECT_TRUE(fightTrack);
}

TEST_F(LaterBossTest, WithMusicOffTheMatronStillFightsInSilence) {
  musicOff = 1;
  audioLog().clear();
  playBelowHub("k", startMatronBattle);
  // No logged line may start with a music command while musicOff is 1.
  for (const auto& line : audioLog()) EXPECT_NE(line.rfind("music Audio/", 0), 0u) << line;
  EXPECT_EQ(fightId, 3006);
  EXPECT_GE(screensShowing("The Matron"), 2);  // the intro and the battle screen
  // musicOff is reset here so later tests start with music on.
  musicOff = 0;
}

}  // namespace
