/*
 * Tests the turncoat quest step, run under a hub anchor with scripted keys and forced dice, by
 * checking the quest state, the kept screens, the audio log and the saved character file. The
 * fixture zeroes lycanQuestState and wulfEssences after each test. reload() sets both to -1 before
 * loading the saved file, so any later match must have come from disk. In these tests, states 0, 3
 * and 4 do nothing and state 1 briefs the hero and moves to 2. In state 2 the hunt meets a
 * turncoat only on a forced one, and the third won fight moves the quest to 3.
 */
#include "story/turncoat_quest.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/battle_play_support.h"
#include "enemies/current_enemy.h"
#include "enemies/enemy_test_support.h"
#include "state/battle_state.h"
#include "state/character_file.h"
#include "state/story.h"

namespace {

// The full-width frame row: a plus, 77 dashes and a plus, 79 characters in all.
const std::string kFrame = "+" + std::string(77, '-') + "+";

class TurncoatQuest : public BattlePlayTest {
 protected:
  void TearDown() override {
    lycanQuestState = 0;
    wulfEssences = 0;
    BattlePlayTest::TearDown();
  }
  // True when any line of the audio log contains `track` anywhere in it, not only at the start.
  bool heard(const std::string& track) const {
    for (const auto& line : audioLog())
      if (line.find(track) != std::string::npos) return true;
    return false;
  }
  // The character file as saved, read back.
  void reload() {
    // -1 is never a valid quest value, so a reload that fails to set these values makes the checks
    // that follow fail.
    lycanQuestState = -1;
    wulfEssences = -1;
    const auto path = currentCharacterFilePath();
    ASSERT_TRUE(path.has_value());
    ASSERT_TRUE(loadCharacterFile(*path));
  }
};

TEST_F(TurncoatQuest, OtherStatesShowNothingAndRollNothing) {
  for (std::int32_t state : {0, 3, 4}) {
    lycanQuestState = state;
    const auto dice = diceEngine.state;
    EXPECT_EQ(playBelowHub("",
                           [] {
                             advanceTurncoatQuest();
                             // Reaching this throw shows that the step returned without waiting
                             // for a key or jumping to the hub; playBelowHub then reports
                             // KeysRanOut.
                             throw KeysExhausted{};  // the step went on
                           }),
              FightEnd::KeysRanOut);
    // An unchanged engine state means these quest states draw no dice at all.
    EXPECT_EQ(diceEngine.state, dice);
    EXPECT_TRUE(device->keptScreens().empty());
    EXPECT_EQ(lycanQuestState, state);
  }
}

TEST_F(TurncoatQuest, TheStrangerBriefsOnceAndSaves) {
  lycanQuestState = 1;
  EXPECT_EQ(playBelowHub("k", advanceTurncoatQuest), FightEnd::Hub);
  EXPECT_EQ(lycanQuestState, 2);
  EXPECT_EQ(row(0), kFrame);
  EXPECT_NE(row(1).find(">> Stranger <<"), std::string::npos);
  EXPECT_EQ(
      screensShowing("> Report back to Lycan when you've disposed of the turncoats. We need this."),
      1);
  reload();
  EXPECT_EQ(lycanQuestState, 2);
}

TEST_F(TurncoatQuest, TheHuntMeetsATurncoatOnlyOnAOne) {
  lycanQuestState = 2;
  // The forced roll here is 4 rather than one, so the hunt goes on quietly and keeps no screen.
  forceDice({{10, 4}});
  EXPECT_EQ(playBelowHub("",
                         [] {
                           advanceTurncoatQuest();
                           throw KeysExhausted{};
                         }),
            FightEnd::KeysRanOut);
  EXPECT_TRUE(device->keptScreens().empty());

  // A one opens the encounter; "x" redraws it and "2" walks away, the hunt still on.
  forceDice({{10, 1}});
  EXPECT_EQ(playBelowHub("x\n2\n", advanceTurncoatQuest), FightEnd::Hub);
  // Two screens: the first drawing and the redraw that "x" asks for.
  EXPECT_EQ(screensShowing("> (BOSS ENCOUNTER - LYCAN QUEST)"), 2);
  EXPECT_EQ(lycanQuestState, 2);
  EXPECT_EQ(row(0), kFrame);
  EXPECT_EQ(row(1), std::string(36, ' ') + "Turncoat");
  EXPECT_EQ(row(17), "> (BOSS ENCOUNTER - LYCAN QUEST)");
  EXPECT_EQ(row(19), " [1] Fight!");
  EXPECT_EQ(row(20).rfind(" [2] ", 0), 0u);
  EXPECT_EQ(row(23), kFrame);
}

TEST_F(TurncoatQuest, FightingSetsUpTheTurncoatAsABoss) {
  lycanQuestState = 2;
  // After "1" the boss intro waits for another key that the script lacks, which is why the keys
  // run out.
  EXPECT_EQ(playBelowHub("1\n", showTurncoatEncounter), FightEnd::KeysRanOut);
  EXPECT_TRUE(heard("901_MiniBoss"));
  EXPECT_EQ(enemyName, "Turncoat");
  EXPECT_EQ(monsterKind, "Human");
  EXPECT_EQ(fightId, 10000);
  EXPECT_EQ(enemyMaxMp, 102);
  EXPECT_EQ(enemyLevel, 999);
  EXPECT_NE(enemyAffix1, "");  // rolled anew by the boss stats
  EXPECT_NE(row(1).find(">> Turncoat <<"), std::string::npos);
  EXPECT_EQ(row(21), kFrame);
  EXPECT_EQ(row(22), std::string(33, ' ') + "BOSS ENCOUNTER");
  EXPECT_EQ(row(24), " Press any key to continue...");
  EXPECT_GE(decimationMeterOn + translocationMeterOn + lacerationMeterOn + divinationMeterOn, 1);
}

TEST_F(TurncoatQuest, TheThirdWonFightEndsTheHunt) {
  // Attack values this large let each fight end within the scripted attack keys.
  playerAttack = 1e9;
  bonusAttack = 1e9;
  for (int essence = 1; essence <= 3; ++essence) {
    SCOPED_TRACE(essence);
    lycanQuestState = 2;
    resetBattleState();
    // The script has one "1" to fight and a space for the intro, then six attack choices, then
    // twelve Enter-and-space pairs for the pages after the fight.
    std::string script = "1\n ";  // fight, the intro screen
    for (int i = 0; i < 6; ++i) script += "1\n";
    for (int i = 0; i < 12; ++i) script += "\n ";
    EXPECT_EQ(playBelowHub(script, showTurncoatEncounter), FightEnd::Hub);
    EXPECT_EQ(wulfEssences, essence);
  }
  EXPECT_EQ(lycanQuestState, 3);
  EXPECT_GE(screensShowing("> Well done... report back to Lycan to complete the ritual."), 1);
  // Three wins, yet the victory tally stays at zero.
  EXPECT_EQ(victoryTally, 0);  // the essence takes the victory's place
  reload();
  EXPECT_EQ(wulfEssences, 3);
  EXPECT_EQ(lycanQuestState, 3);
}

}  // namespace
