#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/battle_loop.h"
#include "combat/battle_play_support.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"

namespace {

// Keeps every frame the window would have shown, not only those at key waits: the
// Guardian's turns and Automatic Combat wait for no key.
class FrameKeepingDevice : public HeadlessDevice {
 public:
  void present(const TCOD_Console& console) override {
    HeadlessDevice::present(console);
    frames.push_back(screenText(console));
  }
  std::vector<std::string> frames;
};

class HandsOffPlay : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    terminal.close();
    auto owned = std::make_unique<FrameKeepingDevice>();
    frames = owned.get();
    device = owned.get();
    terminal.open(std::move(owned), "test");
    device->keepScreens();
  }
  void TearDown() override {
    automaticCombatOn = 0;
    godMode = 0;
    guardianOwned = guardianEnergy = 0;
    BattlePlayTest::TearDown();
  }
  int framesShowing(const std::string& text) const {
    int count = 0;
    for (const std::string& frame : frames->frames) count += frame.find(text) != std::string::npos;
    return count;
  }

  FrameKeepingDevice* frames = nullptr;
};

TEST_F(HandsOffPlay, AutomaticCombatPlaysAFightToItsEnd) {
  automaticCombatOn = 1;
  godMode = 1;  // the player cannot fall, so the fight can only end in a victory
  // Only the encounter screen's key: every command comes from Automatic Combat.
  EXPECT_EQ(playZone1Fight(" "), FightEnd::KeysRanOut);
  EXPECT_LE(enemyHp, 0);
  EXPECT_EQ(defeatAnnounced, 1);
  EXPECT_EQ(screensShowing("> " + enemyName + " has been "), 1);
  // Several turns went by, each showing the move panel while the choice was made.
  EXPECT_GT(turnNumber, 3);
  EXPECT_EQ(wrongKeyCount, 0);
  EXPECT_EQ(automaticCombatOn, 1);
}

TEST_F(HandsOffPlay, AnyKeyStopsAutomaticCombat) {
  automaticCombatOn = 1;
  godMode = 1;
  // A key pressed while the first move is being chosen; then the game waits for the player.
  EXPECT_EQ(playZone1Fight(" <POLL>k"), FightEnd::KeysRanOut);
  EXPECT_EQ(automaticCombatOn, 0);
  // The screen that waits for the player's own command says why.
  EXPECT_NE(
      device->keptScreens().back().find("> Automatic Combat is now OFF: the next move is yours."),
      std::string::npos);
  EXPECT_NE(device->keptScreens().back().find("[4] Heal"), std::string::npos);
  EXPECT_GT(enemyHp, 0);
}

TEST_F(HandsOffPlay, TheGuardianFightsWithItsOrbShown) {
  guardianOwned = 1;
  guardianEnergy = 10;
  playerLevel = 30;  // strong enough to outhit the enemy's heals
  godMode = 1;
  // The encounter key, then "g": the Guardian heals and takes every turn after it.
  EXPECT_EQ(playZone1Fight(" g\n"), FightEnd::KeysRanOut);
  EXPECT_EQ(guardianActive, 1);
  EXPECT_GT(framesShowing("> Guardian has HIT "), 0);
  EXPECT_GT(framesShowing("o=o=o=o=o=o=o=[===========]=o=o=o=o=o=o=o"), 0);
  EXPECT_EQ(wrongKeyCount, 0);
}

}  // namespace
