#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "combat/battle_play_support.h"
#include "state/character_file.h"
#include "state/main_save.h"

namespace {

namespace fs = std::filesystem;

// Closes the window at the first key wait that shows the tombstone.
class CloseAtTombstone : public HeadlessDevice {
 public:
  void onKeyWait(const TCOD_Console& shown) override {
    HeadlessDevice::onKeyWait(shown);
    if (screenText(shown).find("|....:::....|") != std::string::npos) closeNow = true;
  }
  KeyEvent waitKey(bool flush) override {
    if (closeNow) return KeyEvent{0, false, true};
    return HeadlessDevice::waitKey(flush);
  }
  bool closeNow = false;
};

class TombstoneClose : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    auto owned = std::make_unique<CloseAtTombstone>();
    closer = owned.get();
    device = closer;
    terminal.open(std::move(owned), "test");
    enemyStatFactor = 50;
  }
  void TearDown() override {
    enemyStatFactor = 1;
    BattlePlayTest::TearDown();
  }
  CloseAtTombstone* closer = nullptr;
};

class FinalDeathClose : public TombstoneClose, public ::testing::WithParamInterface<const char*> {};

// A Classic, Survival or Lunatic character whose window is closed on the tombstone is gone:
// its file went before the pause, nothing wrote it back, and its slot shows as free.
TEST_P(FinalDeathClose, TheCharacterIsGoneAndStaysGone) {
  gameModeCode = GetParam();
  survivalModeActive = gameModeCode == "3" ? 1 : 0;
  playerLevel = 3;
  // Survival keeps no file of its own; one left over from before must still go.
  std::ofstream("Data/savefileb_korvane.dat") << "left over\n";
  saveCharacterFile();
  saveMainFile();
  keys(" ");
  for (int i = 0; i < 60; ++i) keys("1\n");
  EXPECT_THROW(playZone1Fight(""), ProgramExit);
  ASSERT_TRUE(closer->closeNow) << "the enemy never won";
  EXPECT_FALSE(fs::exists("Data/savefileb_korvane.dat"));
  // The saves that follow a death in battle write no character file either.
  saveMainFile();
  saveCharacterFile();
  EXPECT_FALSE(fs::exists("Data/savefileb_korvane.dat"));
  barbarianSlot1Level = 3;
  loadMainFile();
  EXPECT_EQ(barbarianSlot1Level, 0);
}

INSTANTIATE_TEST_SUITE_P(FinalModes, FinalDeathClose, ::testing::Values("2", "3", "4"));

TEST_F(TombstoneClose, ASoftcoreCharacterKeepsItsFile) {
  gameModeCode = "1";
  saveCharacterFile();
  keys(" ");
  for (int i = 0; i < 60; ++i) keys("1\n");
  EXPECT_THROW(playZone1Fight(""), ProgramExit);
  ASSERT_TRUE(closer->closeNow);
  EXPECT_TRUE(fs::exists("Data/savefileb_korvane.dat"));
}

}  // namespace
