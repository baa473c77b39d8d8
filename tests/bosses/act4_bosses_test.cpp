/*
 * Tests the last act's boss set-ups, played up to the battle's first command. It covers the Legion
 * Warrior's stats from four engine draws and its ten taunts, then the final boss: its name by
 * difficulty, its music, its ten stone-voice taunts, and silence with music off. Tests copy the
 * random engine first and replay its draws on the copy to predict the stats. Comparing the engine
 * states afterwards confirms how many draws the set-up made. screen() splits a kept screen into
 * rows, and music() keeps only the 90x tracks.
 */
#include "bosses/act4_bosses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bosses/boss_defeat_lines.h"
#include "combat/battle_play_support.h"
#include "state/conversions.h"
#include "state/story.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

// The last act's set-ups played until the battle's first command, as the hub starts them.
class Act4BossTest : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    playerLevel = 70;
    bonusGoldPerKill = 3;
    difficultyTier = 0;
    musicOff = 0;
  }
  void TearDown() override {
    difficultyTier = 0;
    BattlePlayTest::TearDown();
  }
  std::vector<std::string> screen(int index) const {
    std::vector<std::string> rows;
    std::istringstream text(device->keptScreens().at(index));
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
  }
  std::vector<std::string> music() const {
    std::vector<std::string> tracks;
    for (const auto& line : audioLog()) {
      // The story text player's own track is not the boss's.
      if (line.rfind("music Audio/90", 0) == 0)
        tracks.push_back(line.substr(6, line.find(' ', 6) - 6));
    }
    return tracks;
  }
};

TEST_F(Act4BossTest, TheLegionWarriorKeepsTheHubsFightIdAndCastsDoomBesidesItsTitle) {
  for (double id : {4001.0, 4004.0, 4006.0}) {
    SCOPED_TRACE(id);
    resetBattleState();
    fightId = id;
    MinStdEngine copy = randomEngine;
    const double hp = copy.next() % 500000 + 1500000;
    const double attack = copy.next() % 500 + 1000;
    // Gold adds 5 per level plus the kill bonus, so level 70 with bonus 3 adds 353, and experience
    // likewise adds 283. Both rewards are then three quarters of the total, truncated.
    const double gold = copy.next() % 100 + 15000 + 5 * 70 + 3;
    const double xp = copy.next() % 100 + 25000 + 4 * 70 + 3;
    // Clearing lastRoll means the later range check can only see a roll the set-up made.
    lastRoll = 0;
    playBelowHub("", startLegionWarriorBattle);

    // Equal states after four draws on the copy show the set-up drew no fifth number.
    EXPECT_EQ(randomEngine.state, copy.state);  // four steps, no more
    EXPECT_EQ(fightId, id);
    EXPECT_EQ(zoneId, 1234);
    EXPECT_EQ(enemyName, "Legion Warrior");
    EXPECT_EQ(monsterKind, "Titan");
    EXPECT_EQ(enemyBaseHp, hp);
    EXPECT_EQ(enemyHp, enemyMaxHp);
    EXPECT_EQ(enemyAttack, attack);
    EXPECT_EQ(enemyGoldReward, truncated(gold * 0.75));
    EXPECT_EQ(enemyXpReward, truncated(xp * 0.75));
    EXPECT_EQ(enemyMaxMp, 2000);
    EXPECT_EQ(enemyMp, 2000);
    EXPECT_EQ(enrageRollBonus, 10);
    EXPECT_EQ(enemyLevel, 999);
    EXPECT_EQ(doomcasterEnemy, 1);
    // Exactly one of the three enemy kinds is set.
    EXPECT_EQ(chargelotEnemy + thornguardEnemy + manathreshEnemy, 1);
    EXPECT_FALSE(enemyTitle.empty());
    // Exactly one of the four meters is switched on.
    EXPECT_EQ(translocationMeterOn + decimationMeterOn + lacerationMeterOn + divinationMeterOn, 1);
    EXPECT_TRUE(lastRoll >= 1 && lastRoll <= 4);  // the meter roll, untouched by the taunt
    EXPECT_EQ(enemyAffix1 + enemyAffix2 + enemyAffix3, "");
  }
  // The intro screen: banner, picture, one taunt between frames, the key wait on row 24.
  const auto intro = screen(0);
  EXPECT_EQ(intro[0], kFrame);
  EXPECT_EQ(intro[1], std::string(30, ' ') + ">> Legion Warrior <<");
  EXPECT_EQ(intro[21], kFrame);
  EXPECT_EQ(intro[22].rfind("  BOSS: ", 0), 0u);
  EXPECT_EQ(intro[23], kFrame);
  EXPECT_EQ(intro[24], " Press any key to continue...");
  EXPECT_TRUE(music().empty());  // the hub's boss track plays on
}

TEST_F(Act4BossTest, EveryLegionTauntIsSpokenAndFitsTheRow) {
  std::set<std::string> taunts;
  seedAllEngines(11);
  // Stops once all ten taunts have shown up, or after 120 tries.
  for (int i = 0; i < 120 && taunts.size() < 10; ++i) {
    resetBattleState();
    fightId = 4002;
    const int before = static_cast<int>(device->keptScreens().size());
    playBelowHub("", startLegionWarriorBattle);
    // Row 22 of the intro screen holds the taunt.
    const std::string line = screen(before)[22];
    EXPECT_LE(line.size(), 79u);
    taunts.insert(line);
  }
  EXPECT_EQ(taunts.size(), 10u);
  EXPECT_EQ(taunts.count("  BOSS: Your head will look really nice in a jar."), 1u);
}

TEST_F(Act4BossTest, TheFinalBossIsNamedByTheDifficultyAndPlaysItsOwnTracks) {
  for (double tier : {0.0, 2.0}) {
    SCOPED_TRACE(tier);
    resetBattleState();
    audioLog().clear();
    const int before = static_cast<int>(device->keptScreens().size());
    difficultyTier = tier;
    fightId = 5001;
    MinStdEngine copy = randomEngine;
    // Attack is the first draw mod 5 plus 1000. Two more draws follow, but their results are not
    // checked here.
    const double attack = copy.next() % 5 + 1000;
    copy.next();
    copy.next();
    playBelowHub("", startInfernalGuardianBattle);  // up to the intro's key wait

    const std::string name = tier == 2 ? "Eternal Guardian" : "Infernal Guardian";
    EXPECT_EQ(enemyName, name);
    EXPECT_EQ(randomEngine.state, copy.state);  // three steps: no HP draw
    EXPECT_EQ(fightId, 5001);
    EXPECT_EQ(zoneId, 1234);
    EXPECT_EQ(doomcasterEnemy, 0);
    EXPECT_EQ(chargelotEnemy + thornguardEnemy + manathreshEnemy, 1);
    // The 10000000 HP and the predicted attack are checked only at tier 0.
    if (tier == 0) {
      EXPECT_EQ(enemyBaseHp, 10000000);
      EXPECT_EQ(enemyAttack, attack);
    }
    EXPECT_NE(screen(before)[1].find(">> " + name + " <<"), std::string::npos);

    // The intro track, once, then the fight's track in a loop after the intro's key wait.
    resetBattleState();
    audioLog().clear();
    fightId = 5001;
    // The "k" passes the intro's key wait, so the fight's track gets to start.
    playBelowHub("k", startInfernalGuardianBattle);
    EXPECT_EQ(music(), (std::vector<std::string>{"Audio/903_FinalBossIntro.ogg",
                                                 "Audio/904_FinalBossFight.ogg"}));
    const bool looped = std::any_of(audioLog().begin(), audioLog().end(), [](const auto& line) {
      return line.find("904_FinalBossFight.ogg loop") != std::string::npos;
    });
    EXPECT_TRUE(looped);
  }
  // The threat line of the battle names it too.
  bool threat = false;
  // The last loop pass ran at tier 2, so the threat line left on the console names the Eternal
  // Guardian.
  for (int y = 0; y < 25; ++y) threat |= row(y).rfind("> Eternal Guardian ", 0) == 0;
  EXPECT_TRUE(threat);
}

TEST_F(Act4BossTest, TheFinalBossTauntsWithTheStoneVoicesTenLines) {
  std::set<std::string> pool;
  for (const char* line : kRockOfAgesLines) pool.insert(std::string("  BOSS: ") + line);
  EXPECT_EQ(pool.count("  BOSS: 2,000 years can give you such a kink in the neck."), 1u);
  std::set<std::string> spoken;
  seedAllEngines(12);
  for (int i = 0; i < 150 && spoken.size() < 10; ++i) {
    resetBattleState();
    fightId = 5001;
    const int before = static_cast<int>(device->keptScreens().size());
    playBelowHub("", startInfernalGuardianBattle);
    spoken.insert(screen(before)[22]);
  }
  // The spoken set must equal the pool: all ten lines and nothing else.
  EXPECT_EQ(spoken, pool);
}

TEST_F(Act4BossTest, WithMusicOffTheFinalBossStartsInSilence) {
  musicOff = 1;
  fightId = 5001;
  playBelowHub("", startInfernalGuardianBattle);
  EXPECT_EQ(enemyName, "Infernal Guardian");
  // No audio line may name either final boss track.
  for (const auto& line : audioLog()) {
    EXPECT_EQ(line.find("FinalBoss"), std::string::npos) << line;
  }
  musicOff = 0;
}

}  // namespace
