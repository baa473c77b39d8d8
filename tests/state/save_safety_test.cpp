// Saves against a failing or hostile disk: flushed before they take the old file's name,
// read only from regular files, and the slot summary kept to what the character file holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/save_lines.h"
#include "state/session.h"
#include "state/settings.h"
#include "state_test_support.h"

// The file calls of the program, seen in order while a test records them. These replace the
// C library's for the test program and pass every call on to the system unchanged.
namespace {
bool recording = false;
std::vector<std::string> fileCalls;
}  // namespace

extern "C" int fsync(int fd) {
  if (recording) fileCalls.push_back("fsync");
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) {
  if (recording) fileCalls.push_back(std::string("rename ") + to);
  return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace {

namespace fs = std::filesystem;

TEST(SaveWrite, TheFileReachesTheDiskBeforeItTakesTheOldName) {
  TempWorkDir dir;
  writeFile("Data/x.dat", "old\n");
  fileCalls.clear();
  recording = true;
  const bool written = replaceFileContent("Data/x.dat", "new\n");
  recording = false;
  ASSERT_TRUE(written);
  ASSERT_GE(fileCalls.size(), 2u);
  EXPECT_EQ(fileCalls[0], "fsync");
  EXPECT_EQ(fileCalls[1], "rename Data/x.dat");
  EXPECT_EQ(fileText("Data/x.dat"), "new\n");
  EXPECT_FALSE(fs::exists("Data/x.dat.tmp"));
}

// Each write waits for the disk: saving a game that has not changed since its last save
// leaves both files alone, and a change is written.
TEST(SaveWrite, AnUnchangedGameIsNotWrittenAgain) {
  TempWorkDir dir;
  characterInPlay = 1;
  currentSlot = 1;
  className = "Paladin";
  characterName = "Ann";
  gameModeCode = "1";
  playerLevel = 3;
  for (int i = 0; i < 2; ++i) {  // the first save marks the game as saved: a change of its own
    ASSERT_TRUE(saveCharacterFile());
    ASSERT_TRUE(saveMainFile());
  }
  fileCalls.clear();
  recording = true;
  const bool characterSaved = saveCharacterFile();
  const bool mainSaved = saveMainFile();
  recording = false;
  EXPECT_TRUE(characterSaved);
  EXPECT_TRUE(mainSaved);
  EXPECT_FALSE(lastSaveFailed());
  EXPECT_TRUE(fileCalls.empty());

  playerLevel = 4;
  recording = true;
  ASSERT_TRUE(saveCharacterFile());
  ASSERT_TRUE(saveMainFile());
  recording = false;
  EXPECT_EQ(std::count(fileCalls.begin(), fileCalls.end(), "fsync"),
            4);  // each file and its folder
  forgetCharacterOnDisk();
  characterInPlay = 0;
}

TEST(SaveWrite, AWriteThatCannotBeMadeLeavesTheOldFile) {
  TempWorkDir dir;
  writeFile("Data/x.dat", "old\n");
  fs::create_directory("Data/x.dat.tmp");  // nothing can be written at the temporary name
  EXPECT_FALSE(replaceFileContent("Data/x.dat", "new\n"));
  EXPECT_EQ(fileText("Data/x.dat"), "old\n");
  // A pipe left at the temporary name is replaced, never written into (that would block).
  fs::remove("Data/x.dat.tmp");
  ASSERT_EQ(::mkfifo("Data/x.dat.tmp", 0644), 0);
  EXPECT_TRUE(replaceFileContent("Data/x.dat", "new\n"));
  EXPECT_EQ(fileText("Data/x.dat"), "new\n");
}

TEST(SaveRead, OnlyRegularFilesAreRead) {
  TempWorkDir dir;
  writeFile("Data/file.dat", "1\n2\n");
  EXPECT_EQ(readRegularFile("Data/file.dat"), "1\n2\n");
  EXPECT_EQ(readRegularFile("Data/none.dat"), std::nullopt);
  ASSERT_EQ(::mkfifo("Data/pipe.dat", 0644), 0);
  EXPECT_EQ(readRegularFile("Data/pipe.dat"), std::nullopt);
  fs::create_directory("Data/folder.dat");
  EXPECT_EQ(readRegularFile("Data/folder.dat"), std::nullopt);
}

// A pipe in place of the main save: the start-up reads nothing from it and goes on.
TEST(SaveRead, APipeInPlaceOfTheMainSaveIsLeftAlone) {
  TempWorkDir dir;
  ASSERT_EQ(::mkfifo(kMainSavePath, 0644), 0);
  musicVolume = 33;
  loadMainFile();  // would block for ever on the pipe
  EXPECT_EQ(musicVolume, 33);
}

TEST(SaveLineCheck, NumberLinesAreWholeNumbersAsWritten) {
  for (const char* line : {"0", "12", "-3", "2.5", "+4", "1e+20", "1.5E-3", "7\r", "inf", "nan"}) {
    EXPECT_TRUE(isNumberLine(line)) << line;
  }
  for (const char* line : {"", " ", "abc", "12abc", "1 2", "--1", ".", "e5", "1e", "Brak"}) {
    EXPECT_FALSE(isNumberLine(line)) << line;
  }
}

// A character whose file could not be written: the slot keeps offering what the file holds.
class SlotOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    characterInPlay = 1;
    currentSlot = 1;
    className = "Paladin";
    characterName = "Ann";
    gameModeCode = "1";
    gameModeName = "Softcore";
    playerLevel = 3;
    forgetCharacterOnDisk();
    mainSaveFailed = characterSaveFailed = false;
  }
  void TearDown() override {
    forgetCharacterOnDisk();
    mainSaveFailed = characterSaveFailed = false;
  }
  double savedLevel() {
    paladinSlot1Level = -1;
    loadMainFile();
    return paladinSlot1Level;
  }
  TempWorkDir dir_;
};

TEST_F(SlotOnDisk, FollowsTheCharacterFileOnDisk) {
  ASSERT_TRUE(saveCharacterFile());
  ASSERT_TRUE(saveMainFile());
  EXPECT_EQ(savedLevel(), 3);

  playerLevel = 6;
  fs::create_directory("Data/savefilep_korvane.dat.tmp");
  EXPECT_FALSE(saveCharacterFile());
  EXPECT_TRUE(characterSaveFailed);
  EXPECT_TRUE(lastSaveFailed());
  ASSERT_TRUE(saveMainFile());
  EXPECT_EQ(savedLevel(), 3) << "the slot would offer a level its file does not hold";

  fs::remove("Data/savefilep_korvane.dat.tmp");
  ASSERT_TRUE(saveCharacterFile());
  ASSERT_TRUE(saveMainFile());
  EXPECT_FALSE(lastSaveFailed());
  EXPECT_EQ(savedLevel(), 6);
}

TEST_F(SlotOnDisk, AFailedMainSaveIsNotReportedAsSaved) {
  fs::create_directory("Data/mainsave_korvane.dat.tmp");
  saveStatus = 1;
  ASSERT_TRUE(saveCharacterFile());
  EXPECT_FALSE(saveMainFile());
  EXPECT_TRUE(mainSaveFailed);
  EXPECT_TRUE(lastSaveFailed());
  fs::remove("Data/mainsave_korvane.dat.tmp");
  EXPECT_TRUE(saveMainFile());
  EXPECT_FALSE(lastSaveFailed());
}

}  // namespace
