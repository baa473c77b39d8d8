/*
 * Printing helpers shared by screens: the frame line, centring, blank lines, spaces and coloured
 * runs.
 */
#include "runtime/layout.h"

#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "talk/guardian_portrait.h"

const char* const kFrameLine =
    "+-----------------------------------------------------------------------------+";

void printFrameLine() {
  out() << kFrameLine << "\n";
}

void printCentered(std::string text) {
  const int length = static_cast<int>(text.size());
  // The text ends at column length / 2 + 40, so its middle sits near column 40. The 28-character
  // title gets 26 blanks and ends at column 54. Text of 79 or more characters gets no blanks.
  const int field = length / 2 + 40;
  out() << std::string(field > length ? field - length : 0, ' ') << text << "\n";
}

void printChevronTitle(const std::string& name) {
  printCentered(">> " + name + " <<");
}

void printBlankLines(int count) {
  for (int i = 0; i < count; ++i) out() << "\n";
}

std::string printSpaces(int count) {
  // The blanks are printed by their own stream when this call returns, before any print the caller
  // is still building.
  if (count > 0) out() << std::string(count, ' ');
  return "";
}

void printBlankPage() {
  printBlankLines(20);
}

void setEncounterArtColor() {
  setTextColor(alphaMinionFight == 1 ? 12 : 7);
}

void printGuardianPanel() {
  printBlankLines(8);
  drawGuardianPortrait();
}

void printColoredPieces(const std::vector<ColoredPiece>& line) {
  for (const ColoredPiece& piece : line) {
    setTextColor(piece.color);
    out() << piece.text;
  }
  setTextColor(15);
}
