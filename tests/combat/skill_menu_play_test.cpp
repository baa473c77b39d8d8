#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_play_support.h"

namespace {

const std::string kFrame =
    "+-----------------------------------------------------------------------------+";

// The level-1 Barbarian's panel after the first attack: it fills the bottom of the battle
// screen, its prompt on the last row, and key 1 has turned into the Reposition.
TEST_F(BattlePlayTest, ThePanelShowsUnderTheBattleScreen) {
  EXPECT_EQ(playZone1Fight(" 1\n"), FightEnd::KeysRanOut);
  const std::vector<std::string> screen = lastScreen();
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(screen[24], ">");
  EXPECT_EQ(screen[23], kFrame);
  EXPECT_EQ(screen[12], kFrame);
  EXPECT_EQ(screen[13], "  1  -Reposition-     -Restore MP-     (+40 MP)");
  EXPECT_EQ(screen[14].substr(0, 40), " >2< EX Whirlwind     (--Linker--)     (");
  EXPECT_EQ(screen[15], " [3] Frenzy           (Starter---)     (-10 MP,  20% ATK)");
  EXPECT_EQ(screen[16].substr(0, 24), " [4] Heal             (-");
  EXPECT_EQ(screen[19], " [ ] (Locked - 5)");
  EXPECT_EQ(screen[22].substr(0, 74), std::string(65, ' ') + "[5] Run (");
  EXPECT_NE(screen[9].find("HP:"), std::string::npos);  // the status panel sits above
  EXPECT_GE(screensShowing(" [1] Cleave           (Starter---)"), 1);  // before the attack
}

}  // namespace
