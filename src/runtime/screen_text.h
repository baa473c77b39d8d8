#pragma once

#include <string>

// The 79-column frame line of nearly every screen: a plus, 77 dashes, a plus.
inline constexpr const char* kFrameLine =
    "+-----------------------------------------------------------------------------+";

// Prints the text right-aligned in a field of (its length / 2 + 40), which centres it on
// the 80 columns, then ends the line.
void printCentered(const std::string& text);
// The frame line and a line end.
void printFrameLine();
// n line ends.
void printBlankLines(int n);
