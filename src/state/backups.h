#pragma once

// Copies the current character's file and the main save into "Backup/", when that folder
// exists (the game never creates it). Nothing reads the copies back. False when the folder
// is there but a copy could not be written (read-only, full).
bool copySaveFilesToBackup();
// The same, saying on the screen when a copy could not be written; the game goes on.
void backupSaveFiles();
void showBackupFailedNotice();
// On a death in Classic, Survival or Lunatic: keeps the level in levelAtDeath, records the
// slot as empty in both files, then removes the character's file.
void deletePermadeathSave();
// After the graveyard record: removes the character's file and its backup, records the slot
// as empty and refreshes the backups. Returns whether the backups could be written; the
// caller says so once its own screen has been read.
bool deleteArchivedCharacter();
// Makes Lunatic mode selectable, saving the main save the first time.
void unlockLunaticMode();
