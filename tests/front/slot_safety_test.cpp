// The slot page and the saves around it, played: damaged and hidden character files, and
// saves that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/character.h"
#include "state/session.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

int screensShowing(const GameRun& run, const std::string& text) {
  return countScreensShowing(run.screens, text);
}

bool reachedHub(const GameRun& run) {
  return screensShowing(run, "[C] Character") > 0;
}

std::vector<std::string> linesOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::trunc);
  for (const std::string& line : lines) out << line << "\n";
}

class SlotSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::make_unique<TempDir>();
    playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "s\n");
    ASSERT_TRUE(fs::exists(kFile));
  }
  void TearDown() override {
    mainSaveFailed = characterSaveFailed = false;
    dir.reset();
  }
  const fs::path kFile = "Data/savefileb_korvane.dat";
  std::unique_ptr<TempDir> dir;
};

// A character file with a line missing would load as a wrong character and be saved so:
// the slot page refuses it with its notice, and the file stays as it was.
TEST_F(SlotSafety, ADamagedCharacterFileIsRefusedAndKept) {
  std::vector<std::string> lines = linesOf(kFile);
  lines.erase(lines.begin() + 8);  // the HP line
  writeLines(kFile, lines);
  const std::string before = readFile(kFile);
  characterName = "Someone";
  const GameRun run = playGame(startupKeys(false) + "1\n11\n");
  EXPECT_FALSE(reachedHub(run));
  EXPECT_GT(screensShowing(run, "cannot be read"), 0);
  EXPECT_EQ(characterName, "Someone");
  EXPECT_EQ(readFile(kFile), before);
}

// Without the main save the slot is rebuilt from the character's file: a new character of
// that class asks before it replaces it.
TEST_F(SlotSafety, ANewCharacterAsksBeforeReplacingAFileWithoutTheMainSave) {
  fs::remove("Data/mainsave_korvane.dat");
  const std::string before = readFile(kFile);
  const GameRun run = playGame(startupKeys(true) + "1\n1\na\n");
  EXPECT_EQ(screensShowing(run, "Overwrite previous character?"), 1);
  EXPECT_EQ(readFile(kFile), before);
}

// A Survival run keeps no character file, so its summary cannot be loaded: the load word
// says so plainly instead of calling the file damaged, and a file left in the slot by an
// earlier character is not taken for the run.
TEST_F(SlotSafety, ASurvivalSummaryIsNotLoadedAndSaysWhy) {
  std::vector<std::string> main = linesOf("Data/mainsave_korvane.dat");
  ASSERT_EQ(std::count(main.begin(), main.end(), "Softcore"), 1);
  *std::find(main.begin(), main.end(), "Softcore") = "Survival";
  writeLines("Data/mainsave_korvane.dat", main);
  for (bool fileLeft : {true, false}) {
    if (!fileLeft) fs::remove(kFile);
    const GameRun run = playGame(startupKeys(false) + "1\n11\nx");
    EXPECT_NE(screensShowing(run, "Load Brak [<1>] <Survival>"), 0);
    EXPECT_NE(run.rows(-1)[24].find(">"), std::string::npos);  // back on the slot page
    EXPECT_EQ(screensShowing(run, "A Survival run cannot be resumed"), 1) << fileLeft;
    EXPECT_EQ(screensShowing(run, "cannot be read"), 0);
    EXPECT_FALSE(reachedHub(run));
  }
}

// A pipe in place of the character file: the load is refused, nothing waits on it.
TEST_F(SlotSafety, APipeInPlaceOfTheCharacterFileIsRefused) {
  fs::remove(kFile);
  ASSERT_EQ(::mkfifo(kFile.c_str(), 0644), 0);
  const GameRun run = playGame(startupKeys(false) + "1\n11\n");
  EXPECT_FALSE(reachedHub(run));
  EXPECT_GT(screensShowing(run, "cannot be read"), 0);
}

// A save that fails says so: the hub never shows "--Saved--" for it, the save command tells
// the player, and leaving asks first.
TEST_F(SlotSafety, ASaveThatFailsIsSaidAndLeavingAsksFirst) {
  // A music volume out of range is set right on load, so the main save has a change to write;
  // and it cannot be written.
  std::vector<std::string> main = linesOf("Data/mainsave_korvane.dat");
  main.at(55) = "150";
  writeLines("Data/mainsave_korvane.dat", main);
  fs::create_directory("Data/mainsave_korvane.dat.tmp");
  const GameRun run = playGame(startupKeys(false) + "1\n11\ns\n \np\n1\na\np\n1\n1\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(screensShowing(run, "--Saved--"), 0);
  EXPECT_GT(screensShowing(run, "!! NOT SAVED !!"), 0);
  EXPECT_EQ(screensShowing(run, "The game could not be saved: the disk may be full"), 1);
  EXPECT_EQ(screensShowing(run, "The game could not be saved. Leave anyway and lose it?"), 2);
  const std::vector<std::string> last = run.rows(-2);  // the last key wait, before the exit
  EXPECT_EQ(last[22], "  The game could not be saved. Leave anyway and lose it?   [1] Yes  [A] No");
}

// With nothing changed since the last save, the save finds the file as it should be.
TEST_F(SlotSafety, ASaveThatWorksShowsSaved) {
  const GameRun run = playGame(startupKeys(false) + "1\n11\ns\n");
  EXPECT_GT(screensShowing(run, "--Saved--"), 0);
  EXPECT_EQ(screensShowing(run, "NOT SAVED"), 0);
}

}  // namespace
