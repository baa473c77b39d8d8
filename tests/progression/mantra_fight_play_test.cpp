#include <gtest/gtest.h>

#include "combat/battle_play_support.h"
#include "progression/levels.h"
#include "progression/unlocks.h"

namespace {

std::string repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// A character reaching level 20 unlocks the Mantra on the next hub pass and activates it with
// [S] in the next fight.
class MantraFight : public BattlePlayTest {};

TEST_F(MantraFight, LevelTwentyUnlocksTheMantraAndTheFightUsesIt) {
  playerLevel = 19;
  expForNextLevel = 1000;
  playerExp = 1000;
  riposteUnlocked = barrierUnlocked = chronoCaptureUnlocked = 1;
  // Without the Mantra, [S] is refused in battle.
  EXPECT_EQ(mantraUnlocked, 0);

  // The level-up, every point page left for later; the mastery page then lands in the hub.
  keys("kA\nA\nA\n");
  hubAnchorDepth = 1;  // the level-up runs below the hub
  EXPECT_THROW(checkLevelUp(), HubJump);
  hubAnchorDepth = 0;
  ASSERT_EQ(playerLevel, 20);

  // The hub pass's unlocks: the Mantra's notice and its choice (Immolation), Freezing Swap.
  keys("k2\nk");
  checkUnlocks();
  EXPECT_EQ(mantraUnlocked, 1);
  EXPECT_EQ(mantraType, "Immolation");
  EXPECT_EQ(freezingSwapUnlocked, 1);
  EXPECT_EQ(device->keysLeft(), 0u);

  // The fight: the encounter key, then [S], then chains until the keys run out or it ends.
  playZone1Fight(" s\n" + repeat("1\n2\n3\n3\n\n ", 8));
  EXPECT_EQ(effects("GMantra"), 1);
  EXPECT_GE(screensShowing("Mantra of Immolation has been activated!"), 1);
}
}  // namespace
