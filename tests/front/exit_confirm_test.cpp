#include <gtest/gtest.h>

#include <filesystem>

#include "front/build_info.h"
#include "front/front_menus.h"
#include "state/character.h"
#include "state/inventory.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

bool shows(const GameRun& run, const std::string& text) {
  for (const auto& screen : run.screens) {
    if (screen.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(ExitConfirm, QuitSavesAndEndsWithCodeZero) {
  TempDir dir;
  const GameRun run = playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "p\nxyz\n1\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(shows(run, "  Are you sure you want to save and exit the game?   [1] Yes  [A] No"));
  EXPECT_TRUE(fs::exists("Data/savefileb_korvane.dat"));
  for (const auto& row : run.rows(-1)) EXPECT_EQ(row, "");  // the screen was cleared
}

TEST(ExitConfirm, NoGoesBackToTheHub) {
  TempDir dir;
  const GameRun run = playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "p\na\n");
  EXPECT_EQ(run.exitCode, -1);  // still playing when the keys ran out
  EXPECT_NE(run.screens.back().find("[C] Character"), std::string::npos);
}

TEST(ExitConfirm, ExitToTitleSkipsTheSplashAndAnEmptyLineRepeatsTheAnswer) {
  TempDir dir;
  // Out to the title (no splash this time: one key for the title animation), back in by
  // loading the hero, then out again with an empty line, which repeats the earlier "1".
  const GameRun run =
      playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "0\n1\n" + "\n1\n11\n" + "0\n\n");
  EXPECT_EQ(skipStudioSplash, 1);
  EXPECT_EQ(exitMode, 1);
  // The second exit ends at the title animation, which waits for its key.
  EXPECT_NE(run.screens.back().find("Korvane Edition"), std::string::npos);
  EXPECT_EQ(characterName, "Brak");
}

}  // namespace
