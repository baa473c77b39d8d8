/*
 * Checks each placeholder frame row by row against strings built from three numbers: its leading
 * blanks, its inner width and its padded length. It also checks the entries that draw nothing or
 * pass their argument back. Each frame is drawn on a reset marker screen after setting colour 12,
 * so its characters, trailing blanks and colour can all be read back.
 */
#include "pictures/placeholder_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_test_support.h"

namespace {

using PlaceholderFrameTest = PictureScreen;

// leading is the blanks before the left '+', inner is the dashes between the corners, and length
// is the full printed width including trailing blanks.
struct Frame {
  void (*draw)();
  int rows;
  const char* label;
  int leading, inner, length;
};

TEST_F(PlaceholderFrameTest, FramesHaveTheirHeightWidthLabelAndCorner) {
  const Frame frames[] = {
      {drawPlaceholder7Lines, 7, "7 Lines", 10, 59, 76},
      {drawPlaceholder9Lines, 9, "9 Lines", 30, 19, 66},
      {drawPlaceholder10LinesNarrow, 10, "10 Lines", 30, 19, 66},
      {drawPlaceholder10LinesWide, 10, "10 Lines", 10, 59, 76},
      {drawPlaceholder12Lines, 12, "12 Lines", 30, 19, 66},
      {drawPlaceholder13Lines, 13, "13 Lines", 30, 19, 66},
      {drawPlaceholder14Lines, 14, "14 Lines", 30, 19, 66},
      {drawPlaceholder15Lines, 15, "15 Lines", 30, 19, 66},
      {drawPlaceholder18Lines, 18, "18 Lines", 30, 19, 66},
      {drawPlaceholder20Lines, 20, "20 Lines", 25, 29, 59},
      {drawPlaceholder22Lines, 22, "22 Lines", 25, 29, 59},
  };
  for (const Frame& frame : frames) {
    reset();
    setTextColor(12);
    frame.draw();
    ASSERT_EQ(rowsPrinted(), frame.rows) << frame.label;
    const std::string lead(frame.leading, ' ');
    const std::string edge = lead + "+" + std::string(frame.inner, '-') + "+";
    // For the 7-line frame the edge is 10 + 1 + 59 + 1 = 71 characters, so the trail is 76 - 71 =
    // 5 blanks.
    const std::string trail(frame.length - edge.size(), ' ');
    EXPECT_EQ(printed(0), edge + trail);
    EXPECT_EQ(printed(frame.rows - 1), edge + trail);
    std::string label = "| " + std::string(frame.label);
    label.resize(frame.inner + 1, ' ');
    EXPECT_EQ(printed(1), lead + label + "|" + trail);
    // inner - 12 blanks plus the 13 characters of "PLACEHOLDER |" fill inner + 1 characters. That
    // is the same width as the resized label plus its closing bar.
    const std::string corner = std::string(frame.inner - 12, ' ') + "PLACEHOLDER |";
    EXPECT_EQ(printed(frame.rows - 2), lead + "|" + corner + trail);
    int blankInside = 0;
    for (int row = 0; row < frame.rows; ++row) {
      EXPECT_EQ(printedLength(row), frame.length) << frame.label << " row " << row;
      if (printed(row) == lead + "|" + std::string(frame.inner, ' ') + "|" + trail) ++blankInside;
    }
    // The top, label, corner and bottom rows are the four that are not blank inside.
    EXPECT_EQ(blankInside, frame.rows - 4) << frame.label;
    EXPECT_TRUE(hasColour(frame.leading, 0, 12));
  }
}

// drawPlaceholderTall must match the 18-line frame cell for cell. The two hooks must leave the
// cursor home and the first row untouched.
TEST_F(PlaceholderFrameTest, UncalledEntriesDrawTheTallFrameOrNothing) {
  drawPlaceholder18Lines();
  const std::vector<std::string> tall = screenRows(Terminal::kRows);
  reset();
  drawPlaceholderTall();
  EXPECT_EQ(screenRows(Terminal::kRows), tall);
  reset();
  placeholderHookA();
  placeholderHookB();
  EXPECT_EQ(rowsPrinted(), 0);
  EXPECT_EQ(printedLength(0), 0);
  // The pass-through must return its argument unchanged, including a negative or very large value.
  for (const double value : {0.0, -2.5, 1e300}) EXPECT_EQ(placeholderPassThrough(value), value);
}

}  // namespace
