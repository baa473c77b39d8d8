#pragma once

#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "state/save_lines.h"

// The file of the character in play: "Data/" and the name for its class and slot, when a
// character is in play in slot 1 or 2 and its class word is one of the seven.
std::optional<std::string> currentCharacterFilePath();

// Rewrites the whole file of the character in play; writes nothing in Survival mode.
// Returns whether a file was written.
bool saveCharacterFile();

// Reads a character file that the caller opened (the slot screen) and closes it. A stream
// whose file did not open changes nothing; returns whether a file was read.
bool loadCharacterFile(std::ifstream& stream);

// The 471 rows of the character file, in file order.
std::span<const SaveLine> characterFileLines();
