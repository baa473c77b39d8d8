#pragma once

#include <string>
#include <vector>

// The one frame line of the game: "+", 77 "-", "+".
extern const char* const kFrameLine;

void printFrameLine();
// Right-aligns text in a field of len / 2 + 40 columns, then a newline.
void printCentered(std::string text);
void printChevronTitle(const std::string& name);
void printBlankLines(int count);
// Prints count blanks at once and returns an empty string for the caller's line.
std::string printSpaces(int count);
void printBlankPage();
void setEncounterArtColor();
// Eight empty lines, then the Guardian's crystal ball: 20 rows.
void printGuardianPanel();

// A run of text in one colour. A line of them is printed piece by piece, and the text colour
// is white again after it (no newline).
struct ColoredPiece {
  std::string text;
  int color = 15;
};
void printColoredPieces(const std::vector<ColoredPiece>& line);
