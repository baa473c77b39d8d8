/*
 * Tests the fixed pictures of PictureGenerator: the title skyline, the skyline with the X key cap,
 * the warrior picture and printIndent. Each case resets the PictureScreen fixture, draws, and
 * reads back rows, printed lengths and colours. Random engine states or step counts are compared
 * to show which pictures consume random numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "picture_test_support.h"
#include "pictures/picture_generator.h"

namespace {

using FixedPictureTest = PictureScreen;

TEST_F(FixedPictureTest, TitleSkylineIsFullOnlyForTheExactWordNormal) {
  // Only the exact word normal gives 11 rows; a change of case, an empty word or a trailing blank
  // gives the 7-row cropped form.
  const std::pair<const char*, int> cases[] = {
      {"normal", 11}, {"cropped", 7}, {"Normal", 7}, {"", 7}, {"normal ", 7}};
  for (const auto& [mode, rows] : cases) {
    reset();
    randomEngine.state = 321;
    pictureGenerator.drawTitleSkyline(mode);
    EXPECT_EQ(rowsPrinted(), rows) << mode;
    EXPECT_EQ(printedLength(0), 0) << "the first row is a lone newline";
    // None of these modes consumes a random number.
    EXPECT_EQ(randomEngine.state, 321u);
  }
  // The cropped rows keep the widths the settings screen lays out around.
  reset();
  pictureGenerator.drawTitleSkyline("cropped");
  const int widths[] = {79, 78, 78, 76, 79, 78};
  for (int row = 0; row < 6; ++row) EXPECT_EQ(printedLength(row + 1), widths[row]) << row;
}

TEST_F(FixedPictureTest, SkylineWithKeyCapSharesSevenRowsAndColoursTheKey) {
  reset();
  pictureGenerator.drawTitleSkyline("normal");
  const auto skyline = screenRows(11);

  reset();
  setTextColor(13);
  // Rows 3 to 9 repeat skyline rows 1 to 7, and row 10 differs. Row 12 prints [X] at column 28,
  // with the bracket in colour 13, X in 10 and the rest in 15. textColor is put back to 13, though
  // the terminal itself is left at 15.
  pictureGenerator.drawSkylineWithXKey();
  EXPECT_EQ(rowsPrinted(), 13);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(printedLength(row), 0);
  for (int row = 0; row < 7; ++row) EXPECT_EQ(printed(row + 3), skyline[row + 1]);
  EXPECT_NE(printed(10), skyline[8]);
  const std::string keyRow = printed(12);
  ASSERT_EQ(keyRow.substr(28, 3), "[X]");
  EXPECT_TRUE(hasColour(0, 12, 13));
  EXPECT_TRUE(hasColour(28, 12, 13));
  EXPECT_TRUE(hasColour(29, 12, 10));
  EXPECT_TRUE(hasColour(30, 12, 15));
  EXPECT_TRUE(hasColour(lastInk(12), 12, 15));
  EXPECT_TRUE(terminalColourIs(15));
  EXPECT_EQ(textColor, 13);
}

TEST_F(FixedPictureTest, WarriorIsPickedByTheValueModuloThreeInOneStep) {
  // Fields are preset so the test can show that the warrior draw leaves choice1, choice3 and
  // sceneryVariant as they were.
  pictureGenerator = PictureGenerator{7, 8, 9, 1, 'm', 2};
  std::vector<std::vector<std::string>> pictures;
  // Values 3, 4 and 5 give three different pictures in one step each; 6 % 3 equals 3 % 3, so the
  // fourth picture matches the first.
  for (const std::uint32_t value : {3u, 4u, 5u, 6u}) {
    engine::makeValue(value);
    const std::uint32_t before = randomEngine.state;
    reset();
    pictureGenerator.drawWarriorPicture();
    EXPECT_EQ(engine::stepsBetween(before, randomEngine.state), 1);
    EXPECT_EQ(rowsPrinted(), 18);
    pictures.push_back(screenRows(18));
  }
  EXPECT_EQ(std::set(pictures.begin(), pictures.begin() + 3).size(), 3u);
  EXPECT_EQ(pictures[3], pictures[0]);
  EXPECT_EQ(pictureGenerator.choice1, 7);
  EXPECT_EQ(pictureGenerator.choice3, 9);
  EXPECT_EQ(pictureGenerator.sceneryVariant, 2);
}

TEST_F(FixedPictureTest, PrintIndentPrintsOneBlankPerCount) {
  // Zero and negative counts print nothing, and no count prints a newline.
  for (const auto& [count, column] : {std::pair{0, 0}, {-3, 0}, {1, 1}, {8, 8}}) {
    reset();
    pictureGenerator.printIndent(count);
    EXPECT_EQ(terminal.column, column);
    EXPECT_EQ(printedLength(0), column);
    EXPECT_EQ(rowsPrinted(), 0);
  }
}

}  // namespace
