/*
 * Runs the backup and permadeath routines on real files. saveMainFile and saveCharacterFile write
 * the saves, and backupSaveFiles or copySaveFilesToBackup copy them into a Backup folder.
 * deletePermadeathSave, deleteArchivedCharacter and unlockLunaticMode change globals and rewrite
 * or remove files. Every test starts from the fixture's Wizard, and a save has to exist before it
 * can be backed up or deleted.
 */
#include "state/backups.h"

#include <gtest/gtest.h>

#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/session.h"
#include "state_test_support.h"

namespace {
namespace fs = std::filesystem;

class Backups : public ::testing::Test {
 protected:
  // The globals outlive each test, so every test starts from the same Wizard. Slot 1 and the class
  // give the file name Data/savefilew_korvane.dat, and mode code 2 is one of the codes 2, 3 and 4
  // that the permadeath test treats as fatal.
  void SetUp() override {
    characterInPlay = 1;
    currentSlot = 1;
    className = "Wizard";
    gameModeCode = "2";
    playerLevel = 12;
  }
  TempWorkDir dir_;
};

TEST_F(Backups, NothingHappensWithoutABackupFolder) {
  saveMainFile();
  saveCharacterFile();
  // Saving alone creates no folder: backupSaveFiles copies only into a Backup folder that already
  // exists.
  backupSaveFiles();
  EXPECT_FALSE(fs::exists("Backup"));
}

TEST_F(Backups, CopyTheCharacterFileAndTheMainSave) {
  fs::create_directory("Backup");
  saveMainFile();
  saveCharacterFile();
  backupSaveFiles();
  EXPECT_EQ(fileText("Backup/savefilew_korvane.dat"), fileText("Data/savefilew_korvane.dat"));
  EXPECT_EQ(fileText("Backup/mainsave_korvane.dat"), fileText(kMainSavePath));
}

// A copy that cannot be written is reported, and the other copy is still made.
TEST_F(Backups, ACopyThatCannotBeWrittenIsReportedAndTheOtherIsStillMade) {
  // In each case a directory sits at one destination's path, so that copy fails while the other
  // copy must still be made.
  const std::pair<const char*, const char*> cases[] = {
      {"Backup/mainsave_korvane.dat", "Backup/savefilew_korvane.dat"},
      {"Backup/savefilew_korvane.dat", "Backup/mainsave_korvane.dat"},
  };
  saveMainFile();
  saveCharacterFile();
  for (const auto& [blocked, other] : cases) {
    fs::remove_all("Backup");
    fs::create_directories(blocked);  // a folder where the copy goes
    EXPECT_FALSE(copySaveFilesToBackup()) << blocked;
    EXPECT_TRUE(fs::is_regular_file(other)) << other;
  }
  fs::remove_all("Backup");
  // With no Backup folder, or with a plain file of that name, no copy is due and the call reports
  // success.
  EXPECT_TRUE(copySaveFilesToBackup());  // no folder: nothing was due
  std::ofstream("Backup") << "a file, not a folder\n";
  EXPECT_TRUE(copySaveFilesToBackup());
}

TEST_F(Backups, AMissingOrEmptySourceNeverReplacesABackup) {
  fs::create_directory("Backup");
  saveMainFile();
  // No character file was saved, so only the main save is copied.
  backupSaveFiles();
  EXPECT_FALSE(fs::exists("Backup/savefilew_korvane.dat"));
  EXPECT_TRUE(fs::exists("Backup/mainsave_korvane.dat"));
  std::ofstream("Backup/savefilew_korvane.dat") << "older copy\n";
  std::ofstream("Data/savefilew_korvane.dat", std::ios::trunc).close();
  backupSaveFiles();
  EXPECT_EQ(fileText("Backup/savefilew_korvane.dat"), "older copy\n");
}

// A main save that does not fit its line table is never copied over a good backup.
TEST_F(Backups, ADamagedMainSaveNeverReplacesItsBackup) {
  fs::create_directory("Backup");
  saveMainFile();
  backupSaveFiles();
  const std::string good = fileText(kMainSaveBackupPath);
  // Dropping the first line shifts every value onto the wrong line, so the main save no longer
  // fits its table and the good backup must stay.
  std::vector<std::string> lines = fileLines(kMainSavePath);
  lines.erase(lines.begin());
  writeFile(kMainSavePath, joinLines(lines));
  backupSaveFiles();
  EXPECT_EQ(fileText(kMainSaveBackupPath), good);
}

TEST_F(Backups, AnySlotButOneUsesTheSecondSlotNames) {
  fs::create_directory("Backup");
  std::ofstream("Data/savefilew2_korvane.dat") << "second slot\n";
  std::ofstream("Data/savefilew_korvane.dat") << "first slot\n";
  // Slot 0 and slot 3 both resolve to the second-slot name savefilew2, so the first-slot file is
  // never copied.
  for (double slot : {0.0, 3.0}) {
    currentSlot = slot;
    backupSaveFiles();
  }
  EXPECT_TRUE(fs::exists("Backup/savefilew2_korvane.dat"));
  EXPECT_FALSE(fs::exists("Backup/savefilew_korvane.dat"));
}

TEST_F(Backups, ASoftcoreDeathKeepsEverything) {
  gameModeCode = "1";
  saveCharacterFile();
  deletePermadeathSave();
  EXPECT_EQ(playerLevel, 12);
  EXPECT_TRUE(fs::exists("Data/savefilew_korvane.dat"));
}

TEST_F(Backups, APermadeathEmptiesTheSlotAndRemovesTheFile) {
  // The save is made in mode 1 because mode 3 writes no character file; the mode that dies is set
  // only afterwards.
  for (const char* mode : {"2", "3", "4"}) {
    gameModeCode = "1";
    playerLevel = 12;
    saveCharacterFile();  // a file exists, whatever the mode that dies
    gameModeCode = mode;
    deletePermadeathSave();
    EXPECT_EQ(levelAtDeath, 12) << mode;
    EXPECT_EQ(playerLevel, 0);
    EXPECT_EQ(wizardSlot1Level, 0);
    EXPECT_EQ(fileLines(kMainSavePath)[3], "0");
    EXPECT_FALSE(fs::exists("Data/savefilew_korvane.dat")) << mode;
  }
}

TEST_F(Backups, ABattlemagePermadeathRemovesItsFile) {
  className = "Battlemage";
  currentSlot = 2;
  saveCharacterFile();
  ASSERT_TRUE(fs::exists("Data/savefileba2_korvane.dat"));
  deletePermadeathSave();
  EXPECT_FALSE(fs::exists("Data/savefileba2_korvane.dat"));
}

TEST_F(Backups, AnArchivedCharacterLeavesNoCharacterBackup) {
  fs::create_directory("Backup");
  saveCharacterFile();
  saveMainFile();
  backupSaveFiles();
  // The death removes the data file and rewrites the main save. After deleteArchivedCharacter the
  // character backup is gone, and the main-save backup matches the rewritten main save.
  deletePermadeathSave();
  deleteArchivedCharacter();
  EXPECT_FALSE(fs::exists("Data/savefilew_korvane.dat"));
  EXPECT_FALSE(fs::exists("Backup/savefilew_korvane.dat"));
  EXPECT_EQ(fileText("Backup/mainsave_korvane.dat"), fileText(kMainSavePath));
  EXPECT_EQ(wizardSlot1Level, 0);
}

TEST_F(Backups, LunaticModeIsUnlockedAndSavedOnce) {
  lunaticModeUnlocked = 1;
  // A value of 1 becomes 2 and is written at index 121. Once the value is 2, another call writes
  // nothing, so the removed file stays absent.
  unlockLunaticMode();
  EXPECT_EQ(lunaticModeUnlocked, 2);
  EXPECT_EQ(fileLines(kMainSavePath)[121], "2");
  fs::remove(kMainSavePath);
  unlockLunaticMode();
  EXPECT_FALSE(fs::exists(kMainSavePath));
}
}  // namespace
