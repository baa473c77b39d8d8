#include "state/backups.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "runtime/notices.h"
#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/class_files.h"
#include "state/main_save.h"
#include "state/save_lines.h"
#include "state/session.h"

namespace {
// The file name of the character in play for backups and deletion: slot 1 only when the
// slot is exactly 1. Backups know the six classes a player can choose.
std::optional<std::string> characterFileNameForSlot(bool playableClassesOnly) {
  if (playableClassesOnly && className == "Battlemage") return std::nullopt;
  return characterFileName(className, currentSlot != 1);
}

void removeFile(const std::string& path) {
  std::remove(path.c_str());
}

// Replaces the copy only with a source that reads and holds something (and, when `fits` is
// given, is whole), so a backup is never traded for an empty or damaged file. False only
// when a copy was due and could not be written.
bool copyFile(const std::string& from, const std::string& to,
              bool (*fits)(const std::string&) = nullptr) {
  const std::optional<std::string> content = readRegularFile(from);
  if (!content || content->empty() || (fits && !fits(*content))) return true;
  return replaceFileContent(to, *content);
}
}  // namespace

bool copySaveFilesToBackup() {
  // Without the folder the player has not asked for backups: nothing is due.
  std::error_code error;
  if (!std::filesystem::is_directory("Backup", error)) return true;
  bool copied = true;
  if (const std::optional<std::string> name = characterFileNameForSlot(true)) {
    copied = copyFile("Data/" + *name, "Backup/" + *name);
  }
  // Tried even when the first copy failed: the two copies are independent.
  const bool mainCopied = copyFile(kMainSavePath, kMainSaveBackupPath, mainSaveTextFits);
  return copied && mainCopied;
}

void showBackupFailedNotice() {
  showNotice("The backup could not be written: the Backup folder may be full or read-only.");
}

void backupSaveFiles() {
  if (!copySaveFilesToBackup()) showBackupFailedNotice();
}

void deletePermadeathSave() {
  if (gameModeCode != "2" && gameModeCode != "3" && gameModeCode != "4") return;
  levelAtDeath = playerLevel;
  playerLevel = 0;
  saveCharacterFile();
  saveMainFile();
  if (const std::optional<std::string> name = characterFileNameForSlot(false)) {
    removeFile("Data/" + *name);
  }
  forgetCharacterOnDisk();
}

bool deleteArchivedCharacter() {
  if (const std::optional<std::string> name = characterFileNameForSlot(true)) {
    removeFile("Backup/" + *name);
    removeFile("Data/" + *name);
  }
  forgetCharacterOnDisk();
  playerLevel = 0;
  saveMainFile();
  return copySaveFilesToBackup();
}

void unlockLunaticMode() {
  if (lunaticModeUnlocked == 2) return;
  lunaticModeUnlocked = 2;
  saveMainFile();
}
