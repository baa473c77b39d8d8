#pragma once

#include <string>

#include "runtime/layout.h"
#include "runtime/typed_words.h"

// Pieces shared by the creation screens: the frame rows, centring and reading a typed word.
namespace creation {

using ::firstWord;
using ::kFrameLine;
using ::printCentered;
using ::printFrameLine;

// The frame line, a line break and the ">" behind which the typed line is echoed.
void printPromptFrame();
// A key of a menu row: the key in green, then white again for the label.
void printKey(const std::string& key);
// Reads one typed line and gives its first word (empty for an empty or blank line).
std::string readWord();

}  // namespace creation
