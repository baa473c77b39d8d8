/*
 * Drives the settings page from the title menu and checks its rows, its saved switches, its volume
 * steps and its two-press erase. Each run goes through the settings helper, which types the words
 * after opening the page, and the tests then read the last screen's rows by index together with
 * the shared globals and channel objects. Save contents are checked by zeroing the globals,
 * calling loadMainFile and comparing. channelVolume is checked by itself against extreme,
 * fractional and NaN saved values.
 */
#include "state/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "state/account.h"
#include "state/main_save.h"
#include "state/session.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

// Opens the settings from a fresh account, types the words, then goes back and exits.
GameRun settings(const std::string& words) {
  // Passes true to startupKeys only while no main save exists, so the same helper fits the first
  // run in a directory and every later one.
  return playGame(startupKeys(!fs::exists("Data/mainsave_korvane.dat")) + "2\n" + words);
}

TEST(Settings, ShowsEverySwitchAndTheVolumeMarks) {
  TempDir dir;
  const GameRun run = settings("");
  // rows(-1) is the last screen, split into its 25 rows; the row indices below follow that layout.
  const auto rows = run.rows(-1);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[11], "  SETTINGS:");
  EXPECT_EQ(rows[13], " [1] Tutorial             [ON]");
  EXPECT_EQ(rows[14], " [2] Detailed Char Stats  [OFF]");
  EXPECT_EQ(rows[15], " [3] Disable All Dialogue [OFF]");
  EXPECT_EQ(rows[16], " [4] Automatic Combat     [OFF]");
  EXPECT_EQ(rows[17], " [5] Music                [ON][90] <Z][X>");
  EXPECT_EQ(rows[18], " [6] Sound Effects        [ON][90] <C][V>");
  EXPECT_EQ(rows[19], " [7] Erase All Saved Data");
  EXPECT_EQ(rows[20], " [F] Fullscreen Toggle");
  EXPECT_EQ(rows[22], " [A] Back");
  EXPECT_EQ(rows[24], ">");
}

TEST(Settings, SwitchesFlipAndAreSaved) {
  TempDir dir;
  const GameRun run = settings("1\n2\n3\n4\n5\n6\nF\n");
  const auto rows = run.rows(-1);
  EXPECT_EQ(rows[13], " [1] Tutorial             [OFF]");
  EXPECT_EQ(rows[14], " [2] Detailed Char Stats  [ON]");
  EXPECT_EQ(rows[15], " [3] Disable All Dialogue [ON]");
  EXPECT_EQ(rows[16], " [4] Automatic Combat     [ON]");
  EXPECT_EQ(rows[17], " [5] Music                [OFF]");
  EXPECT_EQ(rows[18], " [6] Sound Effects        [OFF]");
  EXPECT_TRUE(run.fullscreen);
  // The save holds every switch but the tutorial, which belongs to a character.
  detailedCharStatsOn = dialogueDisabled = automaticCombatOn = musicOff = soundEffectsOff = 0;
  fullscreenOn = 0;
  loadMainFile();
  EXPECT_EQ(detailedCharStatsOn, 1);
  EXPECT_EQ(dialogueDisabled, 1);
  EXPECT_EQ(automaticCombatOn, 1);
  EXPECT_EQ(musicOff, 1);
  EXPECT_EQ(soundEffectsOff, 1);
  EXPECT_EQ(fullscreenOn, 1);
}

TEST(Settings, VolumesStepWithinTheirBounds) {
  TempDir dir;
  // Cleared first so the count below covers only the sounds from this run.
  audioLog().clear();
  const GameRun run = settings("z\nz\nz\nz\nz\nz\nz\nv\nv\n");
  const auto rows = run.rows(-1);
  EXPECT_EQ(rows[17], " [5] Music                [ON][MIN] <Z][X>");
  EXPECT_EQ(rows[18], " [6] Sound Effects        [ON][100] <C][V>");
  // The displayed marks and the stored volumes are checked separately, along with the channel each
  // volume feeds.
  EXPECT_EQ(musicVolume, 10);
  EXPECT_EQ(soundEffectsVolume, 90);
  EXPECT_EQ(musicChannel.volume, 10);
  EXPECT_EQ(menuEffectChannel.volume, 90);
  int selections = 0;
  for (const auto& line : audioLog()) selections += line.find("GISelection") != std::string::npos;
  EXPECT_EQ(selections, 7);  // six free steps down, one up; the held steps are silent
}

TEST(Settings, EraseNeedsASavedCharacterAndASecondPress) {
  TempDir dir;
  settings("A\n");
  // The Backup and Graveyard files and the extra Data file are set up so the erase can be seen to
  // leave some files and remove others.
  fs::create_directories("Backup");
  fs::create_directories("Graveyard");
  std::ofstream("Backup/mainsave_korvane.dat") << "keep";
  std::ofstream("Graveyard/Someone.txt") << "keep";
  std::ofstream("Data/savefileb_korvane.dat") << "x";
  std::ofstream("Data/savefileba2_korvane.dat") << "x";
  // All slots are still empty here, so pressing 7 neither arms the erase nor removes any file.
  const GameRun none = settings("7\n");
  EXPECT_EQ(none.rows(-1)[19], " [7] Erase All Saved Data");  // grey, not armed
  EXPECT_TRUE(fs::exists("Data/savefileb_korvane.dat"));

  barbarianSlot1Level = 12;
  barbarianSlot1Name = "Brak";
  characterInPlay = 0;
  saveMainFile();
  // Pressing 2 between the two presses of 7 leaves the erase armed; only a second 7 erases.
  const GameRun armed = settings("7\n2\n");
  EXPECT_EQ(armed.rows(-1)[19], " [7] Erase All Saved Data [Press Again To Confirm]");
  EXPECT_TRUE(fs::exists("Data/savefileb_korvane.dat"));

  const GameRun erased = settings("7\n2\n7\n");
  EXPECT_EQ(erased.rows(-1)[19], " [7] Erase All Saved Data");
  EXPECT_FALSE(fs::exists("Data/savefileb_korvane.dat"));
  EXPECT_FALSE(fs::exists("Data/savefileba2_korvane.dat"));
  EXPECT_TRUE(fs::exists("Data/mainsave_korvane.dat"));
  EXPECT_TRUE(fs::exists("Backup/mainsave_korvane.dat"));
  EXPECT_TRUE(fs::exists("Graveyard/Someone.txt"));
  // Changed before loading, so a 0 afterwards shows the erase also cleared the slot in the main
  // save.
  barbarianSlot1Level = 5;
  loadMainFile();
  EXPECT_EQ(barbarianSlot1Level, 0);
  EXPECT_EQ(barbarianSlot1Name, "");
}

TEST(Settings, BackLeavesForTheTitleMenuWhichDisarmsTheErase) {
  TempDir dir;
  settings("A\n");
  barbarianSlot1Level = 3;
  characterInPlay = 0;
  saveMainFile();
  // 7 arms the erase, A goes back to the title, 2 reopens the settings and 7 arms it again instead
  // of erasing.
  const GameRun run = settings("7\nA\n2\n7\n");
  EXPECT_EQ(run.rows(-1)[19], " [7] Erase All Saved Data [Press Again To Confirm]");
  EXPECT_TRUE(fs::exists("Data/mainsave_korvane.dat"));
  loadMainFile();
  EXPECT_EQ(barbarianSlot1Level, 3);
}

// A damaged save may hold any volume: it is held within 0 to 100 and every step stays there.
TEST(Settings, AHugeSavedVolumeIsHeldWithinItsRange) {
  TempDir dir;
  settings("");
  std::vector<std::string> lines;
  {
    std::ifstream in("Data/mainsave_korvane.dat");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  // The line count is asserted so that indices 55 and 56 point at the volume fields before they
  // are overwritten.
  ASSERT_EQ(lines.size(), 124u);
  lines[55] = "1e300";   // music
  lines[56] = "-1e300";  // sound effects
  {
    std::ofstream out("Data/mainsave_korvane.dat", std::ios::trunc);
    for (const std::string& line : lines) out << line << "\n";
  }
  const GameRun run = settings("z\nc\n");
  EXPECT_EQ(musicVolume, 90);
  EXPECT_EQ(soundEffectsVolume, 20);
  EXPECT_EQ(musicChannel.volume, 90);
  EXPECT_EQ(effectChannel.volume, 20);
  EXPECT_EQ(run.rows(-1)[17], " [5] Music                [ON][110] <Z][X>");
}

TEST(Settings, ChannelVolumesAreWholeNumbersFromZeroToAHundred) {
  const struct {
    double saved;
    int channel;
  } cases[] = {{1e300, 100},
               {-1e300, 0},
               {100.5, 100},
               {55.9, 55},
               {-0.5, 0},
               {0, 0},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  // Each saved double maps to a whole-number channel volume from 0 to 100: fractions are cut down,
  // as with 55.9 giving 55, values outside the range are clamped, and NaN gives 0.
  for (const auto& c : cases) EXPECT_EQ(channelVolume(c.saved), c.channel) << c.saved;
  musicChannel.volume = 95;
  // Steps by the largest and smallest int still leave the volume clamped to 0 through 100 instead
  // of wrapping; lowering by the most negative amount raises it to 100.
  musicChannel.raiseVolume(std::numeric_limits<int>::max());
  EXPECT_EQ(musicChannel.volume, 100);
  musicChannel.lowerVolume(std::numeric_limits<int>::max());
  EXPECT_EQ(musicChannel.volume, 0);
  musicChannel.lowerVolume(std::numeric_limits<int>::min());
  EXPECT_EQ(musicChannel.volume, 100);
}

}  // namespace
