/*
 * Draws fixed pictures row by row through out(): an exclamation mark in three sizes, and a paper
 * scroll made of a roll, rods and a second roll. Each picture is a fixed run of helper calls, so
 * its height never changes. The coloured variants set a text colour, draw, then set colour 15 so
 * that later text is not tinted.
 */
#include "runtime/banners.h"

#include <string>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

const std::string kBlankRow(79, ' ');

std::string marks(int firstColumn, int count) {
  return std::string(firstColumn, ' ') + std::string(count, '!');
}

// An exclamation mark: a stroke of narrow, wide..., narrow rows, an empty row, then the dot.
void printExclamation(int strokeRows, int dotRows, int narrowColumn, int narrowCount,
                      int wideColumn, int wideCount) {
  // End rows are narrow and the rows between are wide. With 13 rows, (37, 6) and (36, 8), rows 0
  // and 12 hold 6 marks from column 37, and rows 1-11 hold 8 marks from column 36, one column
  // wider on each side.
  auto column = [&](int rows) {
    for (int i = 0; i < rows; ++i) {
      const bool narrow = i == 0 || i == rows - 1;
      out() << (narrow ? marks(narrowColumn, narrowCount) : marks(wideColumn, wideCount)) << "\n";
    }
  };
  column(strokeRows);
  out() << kBlankRow << "\n";
  column(dotRows);
}

void printBlankRows(int count) {
  for (int i = 0; i < count; ++i) out() << kBlankRow << "\n";
}

void printEmptyLines(int count) {
  for (int i = 0; i < count; ++i) out() << "\n";
}

// A paper roll across columns 16-64: top edge, the curled ends with the sheet's edge, bottom edge.
void printRoll() {
  // Each row is 49 characters after the indent (1+47+1, 5+4+32+3+5, 1+47+1), so the ends of all
  // three rows line up.
  const std::string indent(16, ' ');
  out() << indent << " " << std::string(47, '_') << " "
        << "\n";
  out() << indent << "(@__/" << std::string(4, ' ') << std::string(32, '-') << std::string(3, ' ')
        << "\\__@)"
        << "\n";
  out() << indent << "`" << std::string(47, '~') << "'"
        << "\n";
}

void printRods(int rows) {
  const std::string inner(28, ' ');
  for (int i = 0; i < rows; ++i) {
    // End rows start one column earlier for their slant mark, so the bars stay in columns 25-26
    // and 55-56 on every row.
    if (i == 0) {
      out() << std::string(24, ' ') << "\\||" << inner << "||/"
            << "\n";
    } else if (i == rows - 1) {
      out() << std::string(24, ' ') << "/||" << inner << "||\\"
            << "\n";
    } else {
      out() << std::string(25, ' ') << "||" << inner << "||"
            << "\n";
    }
  }
}

}  // namespace

// This is 20 rows: a blank row, a 13-row stroke, a blank row, a 4-row dot and a blank row.
// printBanner is the same with an 11-row stroke, so it is 18 rows.
void printLargeBanner() {
  printBlankRows(1);
  printExclamation(13, 4, 37, 6, 36, 8);
  printBlankRows(1);
}

void printBanner() {
  printBlankRows(1);
  printExclamation(11, 4, 37, 6, 36, 8);
  printBlankRows(1);
}

void printSmallBanner() {
  printExclamation(7, 3, 38, 5, 37, 7);
}

void drawScrollBanner() {
  printEmptyLines(1);
  printBlankRows(1);
  printRoll();
  printRods(8);
  printRoll();
  printBlankRows(1);
  printEmptyLines(1);
}

void drawSmallScrollBanner() {
  printBlankRows(1);
  printRoll();
  printRods(6);
  printRoll();
  printBlankRows(1);
}

void printGreenBanner() {
  setTextColor(10);
  printLargeBanner();
  setTextColor(15);
}

void printRedBanner() {
  setTextColor(12);
  printLargeBanner();
  setTextColor(15);
}

void printWhiteBanner() {
  setTextColor(15);
  printBanner();
  setTextColor(15);
}

void printGreySmallBanner() {
  setTextColor(7);
  printSmallBanner();
  printEmptyLines(1);
  setTextColor(15);
}

void printOrangeSmallBanner() {
  setTextColor(16);
  printSmallBanner();
  printEmptyLines(1);
  setTextColor(15);
}

void printArenaRankBanner() {
  setTextColor(15);
  printEmptyLines(1);
  printBlankRows(3);
  printSmallBanner();
  printBlankRows(1);
  printEmptyLines(2);
  setTextColor(15);
}

void printSurvivalStageBanner() {
  printEmptyLines(2);
  printBlankRows(3);
  printSmallBanner();
  printEmptyLines(4);
}
