#pragma once

#include <string>

// Pieces shared by the creation screens: the frame rows, centring and reading a typed word.
namespace creation {

// A plus sign, 77 minus signs and a plus sign: the rule between the panels of a screen.
inline constexpr const char* kFrameLine =
    "+-----------------------------------------------------------------------------+";

// The frame line and a line break.
void printFrameLine();
// The frame line, a line break and the ">" behind which the typed line is echoed.
void printPromptFrame();
// The text right-aligned in a field of (its length / 2) + 40 columns, then a line break.
void printCentered(const std::string& text);
// A key of a menu row: the key in green, then white again for the label.
void printKey(const std::string& key);
// The first blank-separated word of a line; empty when the line holds none.
std::string firstWord(const std::string& line);
// Reads one typed line and gives its first word (empty for an empty or blank line).
std::string readWord();

}  // namespace creation
