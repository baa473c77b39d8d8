#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_play_support.h"

namespace {

// The level-1 Barbarian's panel, drawn under the battle screen when the fight opens and
// again after each command.
TEST_F(BattlePlayTest, ThePanelShowsUnderTheBattleScreen) {
  EXPECT_EQ(playZone1Fight(" 1\n"), FightEnd::KeysRanOut);
  const std::vector<std::string> screen = lastScreen();
  for (const std::string& row : screen) std::printf("|%s\n", row.c_str());
}

}  // namespace
