#include <gtest/gtest.h>

#include <string>

#include "combat/battle_loop.h"
#include "combat/battle_play_support.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"

namespace {

// The zone-1 fight with an enemy that cannot end it, so the keys decide what is shown.
class RepositionPlay : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    godMode = 1;
  }
  void TearDown() override {
    godMode = 0;
    BattlePlayTest::TearDown();
  }
  // Screens that show one of the three lines a clean Reposition prints.
  int repositionScreens() const {
    return screensShowing("> You have REPOSITIONED yourself, recharging 40 MP!") +
           screensShowing("> You are IN POSITION! Press [");
  }
};

TEST_F(RepositionPlay, AUsedChainKeyRepositionsInsteadOfCountingAWrongKey) {
  // The encounter key, the Starter, the Linker, then the Linker and the Starter again.
  EXPECT_EQ(playZone1Fight(" 1\n2\n2\n1\n"), FightEnd::KeysRanOut);
  EXPECT_EQ(screensShowing("INCORRECT KEY"), 0);
  EXPECT_EQ(wrongKeyCount, 0);
  EXPECT_EQ(effects("GReposition"), 2);
  EXPECT_EQ(effects("GIncorrect"), 0);
  EXPECT_EQ(repositionScreens(), 2);
  // Two Repositions in a row: the second swapped the attack skillset.
  EXPECT_EQ(attackSkillset, 2);
}

TEST_F(RepositionPlay, ASecondRepositionInARowIsOneActionOnly) {
  // The second Reposition swaps the skillset; the key must not then also run the other
  // skillset's Starter.
  EXPECT_EQ(playZone1Fight(" 1\n2\n2\n1\n"), FightEnd::KeysRanOut);
  EXPECT_EQ(attackSkillset, 2);
  EXPECT_EQ(chainStarterUsed2, 0);
  EXPECT_EQ(effects("BAtk1b"), 0);
  EXPECT_EQ(screensShowing("> You have HIT "), 1);  // the Starter's hit only
}

TEST_F(RepositionPlay, AnEnsnaredPlayerIsToldSo) {
  // The Starter frees a Barbarian from a snare, so the snare comes after it.
  EXPECT_EQ(playZone1Fight(" 1\n"), FightEnd::KeysRanOut);
  playerSnared = 2;
  EXPECT_EQ(playBelowHub("1\n", runBattleLoop), FightEnd::KeysRanOut);
  EXPECT_EQ(screensShowing("> -- ABILITY HAS FAILED: CANNOT REPOSITION WHILE ENSNARED --"), 1);
  EXPECT_EQ(effects("GReposition"), 0);
  EXPECT_EQ(wrongKeyCount, 0);
}

}  // namespace
