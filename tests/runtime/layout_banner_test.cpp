/*
 * Tests the layout helpers and banners by the characters, colours and cursor position they leave
 * in the headless terminal's rows. Most tests clear the screen with the CLS command between cases,
 * so each drawing starts on row 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "runtime/banners.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "support/headless.h"

namespace {

using LayoutTest = HeadlessTest;

TEST_F(LayoutTest, CentringFollowsTheWorkedExamples) {
  struct Case {
    int length;
    int blanks;
  };
  // The blanks follow (80 - length) / 2 rounded down and never fall below 0: 3 gives 38, 23 gives
  // 28, 79 gives 0 and 85 gives 0.
  const Case cases[] = {{0, 40}, {3, 38}, {4, 38}, {22, 29}, {23, 28},
                        {65, 7}, {78, 1}, {79, 0}, {85, 0}};
  for (const Case& c : cases) {
    runConsoleCommand("CLS");
    printCentered(std::string(c.length, 'x'));
    const std::string text = terminal.cellRow(0);
    const auto first = text.find('x');
    // Empty text has no 'x' to find, so only the line advance is checked; every call ends its line
    // at row 1, column 0.
    if (c.length == 0) {
      EXPECT_EQ(terminal.row, 1);
      continue;
    }
    EXPECT_EQ(static_cast<int>(first), c.blanks) << c.length;
    EXPECT_EQ(terminal.row, 1);
    EXPECT_EQ(terminal.column, 0);
  }
}

TEST_F(LayoutTest, ChevronTitleAndFrame) {
  printChevronTitle("Bread");
  printFrameLine();
  // ">> Bread <<" is 11 characters, and (80 - 11) / 2 rounded down is 34.
  EXPECT_EQ(row(0), std::string(34, ' ') + ">> Bread <<");
  EXPECT_EQ(row(1), "+" + std::string(77, '-') + "+");
}

TEST_F(LayoutTest, BlankRunsIgnoreCountsBelowOne) {
  printBlankLines(0);
  printBlankLines(-3);
  // Counts of 0 or below print nothing and leave the cursor at the origin.
  EXPECT_EQ(printSpaces(-3), "");
  EXPECT_EQ(terminal.row, 0);
  EXPECT_EQ(terminal.column, 0);
  out() << printSpaces(4) << "name";
  EXPECT_EQ(row(0), "    name");
  printBlankLines(3);
  EXPECT_EQ(terminal.row, 3);
  printBlankPage();
  EXPECT_EQ(terminal.row, 23);
}

TEST_F(LayoutTest, EncounterArtIsRedOnlyForTheAlphaMinionFight) {
  for (double value : {0.0, 2.0, 0.5, 1.0}) {
    alphaMinionFight = value;
    setEncounterArtColor();
    // Only exactly 1 selects colour 12; 0, 2 and 0.5 all give 7.
    EXPECT_EQ(textColor, value == 1 ? 12 : 7);
  }
  alphaMinionFight = 0;
}

struct BannerCase {
  const char* name;
  std::function<void()> draw;
  int lines;
  int rowsWithMarks;
  int narrowFirst;
  int narrowWidth;
  int wideFirst;
  int wideWidth;
};

TEST_F(LayoutTest, ExclamationBannersHaveTheirSizes) {
  const BannerCase cases[] = {
      {"large", printLargeBanner, 20, 17, 37, 6, 36, 8},
      {"medium", printBanner, 18, 15, 37, 6, 36, 8},
      {"small", printSmallBanner, 11, 10, 38, 5, 37, 7},
  };
  for (const BannerCase& c : cases) {
    runConsoleCommand("CLS");
    c.draw();
    EXPECT_EQ(terminal.row, c.lines) << c.name;
    int marked = 0;
    for (int y = 0; y < c.lines; ++y) {
      const std::string text = row(y);
      if (text.empty()) continue;
      ++marked;
      // The width runs from the first '!' to the row's end, and each marked row must match either
      // the narrow or the wide shape of its banner.
      const auto first = static_cast<int>(text.find('!'));
      const int width = static_cast<int>(text.size()) - first;
      const bool narrow = first == c.narrowFirst && width == c.narrowWidth;
      const bool wide = first == c.wideFirst && width == c.wideWidth;
      EXPECT_TRUE(narrow || wide) << c.name << " row " << y << ": " << text;
    }
    EXPECT_EQ(marked, c.rowsWithMarks) << c.name;
  }
}

TEST_F(LayoutTest, ColourWrappersLeaveWhite) {
  const std::pair<std::function<void()>, int> cases[] = {
      {printGreySmallBanner, 12}, {printOrangeSmallBanner, 12}, {printGreenBanner, 20},
      {printRedBanner, 20},       {printWhiteBanner, 18},       {printArenaRankBanner, 18}};
  for (const auto& [draw, lines] : cases) {
    runConsoleCommand("CLS");
    setTextColor(11);
    draw();
    EXPECT_EQ(terminal.row, lines);
    // Each wrapper ends on colour 15 whatever was set before, while the survival stage banner
    // keeps the caller's 11.
    EXPECT_EQ(textColor, 15);
  }
  runConsoleCommand("CLS");
  setTextColor(11);
  printSurvivalStageBanner();
  EXPECT_EQ(terminal.row, 20);
  EXPECT_EQ(textColor, 11);
}

TEST_F(LayoutTest, ScrollsSpanTheirColumns) {
  drawScrollBanner();
  EXPECT_EQ(terminal.row, 18);
  int drawn = 0;
  for (int y = 0; y < 18; ++y) {
    const std::string text = row(y);
    if (text.empty()) continue;
    ++drawn;
    // Drawn rows stay within columns 16 to 64, and 4 of the 18 rows are empty.
    EXPECT_GE(text.find_first_not_of(' '), 16u);
    EXPECT_LE(text.size(), 65u);
  }
  EXPECT_EQ(drawn, 14);
  EXPECT_EQ(row(3).substr(16, 5), "(@__/");
  EXPECT_EQ(row(3).substr(60, 5), "\\__@)");
  EXPECT_EQ(row(3).substr(25, 32), std::string(32, '-'));
  EXPECT_EQ(row(5).substr(24, 34), "\\||" + std::string(28, ' ') + "||/");
  EXPECT_EQ(row(12).substr(24, 34), "/||" + std::string(28, ' ') + "||\\");
  runConsoleCommand("CLS");
  drawSmallScrollBanner();
  EXPECT_EQ(terminal.row, 14);
}

}  // namespace
