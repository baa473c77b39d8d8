#pragma once

#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "state/save_lines.h"

// The file of the character in play: "Data/" and the name for its class and slot, when a
// character is in play in slot 1 or 2 and its class word is one of the seven.
std::optional<std::string> currentCharacterFilePath();

// What the file of the character in play holds, as far as the slot pages show it: kept when
// the file is written or read, so the main save's slot summary follows the disk and never
// offers a level the file does not hold.
struct CharacterOnDisk {
  std::string className;
  double slot = 0;
  double level = 0;
  std::string name;
  std::string modeName;
};
extern std::optional<CharacterOnDisk> characterOnDisk;
// Forgets it, when the file is removed.
void forgetCharacterOnDisk();

// True for a Classic, Survival or Lunatic character whose death cleared its level: its file
// is gone and is never written again.
bool characterLostForGood();

// Rewrites the whole file of the character in play; writes nothing in Survival mode.
// Returns whether a file was written.
bool saveCharacterFile();

// Reads a character file that the caller opened and closes it. A stream whose file did not
// open, or whose text does not fit the line table (a line missing or added, a number line
// that holds no number), changes nothing; returns whether the file was read.
bool loadCharacterFile(std::ifstream& stream);
// The same for a file by its path, read only when it is a regular file.
bool loadCharacterFile(const std::string& path);

// What a character file holds for the slot pages (its slot left at 0), read without touching
// the game: nothing when the file is missing, not regular, or does not fit the line table.
std::optional<CharacterOnDisk> peekCharacterFile(const std::string& path);

// The 471 rows of the character file, in file order.
std::span<const SaveLine> characterFileLines();
