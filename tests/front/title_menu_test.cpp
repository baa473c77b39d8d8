/*
 * Plays the whole game headlessly in a fresh TempDir and checks the title menu: its rows and
 * window title, the centred lifetime totals, which typed words it accepts, the main save written
 * each time it is shown, and the "0" choice. Tests that need an existing account first run
 * startupKeys(true), which creates it, then change globals or files and start again with
 * startupKeys(false). Sound effects and music are checked through the audio log, which each test
 * clears before the run it measures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "front/build_info.h"
#include "runtime/audio.h"
#include "state/account.h"
#include "state/main_save.h"
#include "state/session.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;
// A 79-character border made of 77 dashes between two plus signs.
const std::string kFrame = "+" + std::string(77, '-') + "+";

// Counts the recorded screens that contain the text anywhere.
int countScreensWith(const GameRun& run, const std::string& text) {
  return static_cast<int>(std::count_if(run.screens.begin(), run.screens.end(), [&](const auto& s) {
    return s.find(text) != std::string::npos;
  }));
}

TEST(TitleMenu, ShowsItsRowsAndExitsWithX) {
  TempDir dir;
  const GameRun run = playGame(startupKeys(true) + "X\n");
  EXPECT_EQ(run.exitCode, 0);
  const auto rows = run.rows(-2);  // the title menu's wait; the last is the cleared screen
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], kFrame);
  EXPECT_EQ(rows[1], " RELEASE" + std::string(59, ' ') + "Build 2.3.1");
  EXPECT_EQ(rows[2], std::string(26, ' ') + "VeduvaroZIV: Korvane Edition");
  EXPECT_EQ(rows[15], "");  // no lifetime totals on a fresh account
  EXPECT_EQ(rows[16], kFrame);
  EXPECT_EQ(rows[17], " [1] Play");
  EXPECT_EQ(rows[20], " [4] Credits");
  EXPECT_EQ(rows[22], " [X] Exit");
  EXPECT_EQ(rows[23], kFrame);
  EXPECT_EQ(rows[24], ">");
  // After "X", the final screen is fully cleared.
  for (const auto& row : run.rows(-1)) EXPECT_EQ(row, "");
  EXPECT_EQ(run.title, "VeduvaroZIV: Korvane Edition 2.3.1");
}

TEST(TitleMenu, LifetimeTotalsAreCentredInSixDigitForm) {
  TempDir dir;
  playGame(startupKeys(true));  // creates the account
  lifetimeExp = 1234567;
  lifetimeEnemiesSlain = 0;
  lifetimeItemsFound = 12;
  characterInPlay = 0;
  saveMainFile();
  const GameRun run = playGame(startupKeys(false));
  // 1234567 is printed in six-significant-digit form. The line is 55 characters long, so it gets
  // 40 − 28 = 12 leading spaces.
  const std::string totals = "1.23457e+06 Exp Earned, 0 Enemies Slain, 12 Items Found";
  EXPECT_EQ(run.rows(-1)[15], std::string(40 - (totals.size() + 1) / 2, ' ') + totals);
}

TEST(TitleMenu, OnlyExactWordsAreAcceptedAndOthersRedrawSilently) {
  TempDir dir;
  playGame(startupKeys(true));
  // Rejected words redraw without a sound; "1 2" takes its first word.
  audioLog().clear();
  // "XX", "xX", an empty line, spaces only and "5" are all rejected. "1 2" is accepted as "1" and
  // opens the next menu.
  const GameRun run = playGame(startupKeys(false) + "XX\nxX\n\n   \n5\n1 2\n");
  EXPECT_GE(countScreensWith(run, " [1] New Barbarian"), 1);
  // The first showing plus one silent redraw for each of the five rejected inputs makes at least
  // six menu screens.
  EXPECT_GE(countScreensWith(run, " [X] Exit"), 6);
  const auto effects =
      std::count_if(audioLog().begin(), audioLog().end(),
                    [](const std::string& line) { return line.rfind("effect", 0) == 0; });
  EXPECT_EQ(effects, 1);  // only "1" sounded
}

TEST(TitleMenu, EveryShowingWritesTheMainSave) {
  TempDir dir;
  playGame(startupKeys(true));
  // With the save removed, showing the menu again must write it back.
  fs::remove("Data/mainsave_korvane.dat");
  playGame(startupKeys(false));
  EXPECT_TRUE(fs::exists("Data/mainsave_korvane.dat"));
}

TEST(TitleMenu, ZeroReplaysTheStartupAndKeepsTheTitleMusic) {
  TempDir dir;
  playGame(startupKeys(true));
  audioLog().clear();
  // "0" replays the startup sequence and then "x" exits; the title music must be started only once
  // in the log.
  const GameRun run = playGame(startupKeys(false) + "0\n" + startupKeys(false) + "x\n");
  EXPECT_EQ(run.exitCode, 0);
  const auto& log = audioLog();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) {
                            return line.rfind("music Audio/102_TitleScreen.ogg loop", 0) == 0;
                          }),
            1);
}

}  // namespace
