/*
 * Tests the charm and shield pictures drawn by PictureGenerator. Both methods take a variant and a
 * lean, print 11 rows and store the variant they used in choice1. The fixture resets the screen,
 * counts the random engine steps a draw takes and returns the rows, so tests can tell a kept
 * variant (no steps) from a drawn one. Layout tables fix each picture's blank top rows and its
 * first and last inked columns.
 */
#include <gtest/gtest.h>

#include <set>

#include "picture_test_support.h"
#include "pictures/picture_generator.h"

namespace {

class ItemPictureTest : public PictureScreen {
 protected:
  using Draw = void (PictureGenerator::*)(std::int32_t, std::int32_t);
  // lean defaults to 50. steps is the number of random draws between the engine states before and
  // after the call.
  std::vector<std::string> draw(Draw method, int variant, int lean = 50) {
    reset();
    const std::uint32_t before = randomEngine.state;
    (pictureGenerator.*method)(variant, lean);
    steps = engine::stepsBetween(before, randomEngine.state);
    return screenRows(11);
  }
  int steps = 0;
};

// EmptyLines top rows print nothing, while Blanks top rows print 79 spaces; neither holds ink.
enum class Top { EmptyLines, Blanks };

// The top rows above each drawing and the columns the drawing spans.
struct Layout {
  int variant;
  Top top;
  int topRows;
  int firstColumn, lastColumn;
};

// Example: charm 5 has two top rows of 79 blanks, then ink on every row from 2 to 10, spanning
// columns 29 to 48.
constexpr Layout kCharms[] = {
    {1, Top::EmptyLines, 1, 32, 44}, {2, Top::EmptyLines, 1, 30, 47}, {3, Top::Blanks, 1, 31, 48},
    {4, Top::Blanks, 1, 30, 49},     {5, Top::Blanks, 2, 29, 48},     {6, Top::Blanks, 0, 28, 51},
};
constexpr Layout kShields[] = {
    {1, Top::Blanks, 1, 31, 48},     {2, Top::EmptyLines, 1, 34, 44},
    {3, Top::Blanks, 1, 29, 48},     {4, Top::EmptyLines, 1, 31, 46},
    {5, Top::EmptyLines, 1, 33, 44}, {6, Top::EmptyLines, 1, 31, 46},
};

TEST_F(ItemPictureTest, PicturesKeepTheirTopRowsAndColumns) {
  const std::pair<Draw, const Layout*> kinds[] = {{&PictureGenerator::drawCharmPicture, kCharms},
                                                  {&PictureGenerator::drawShieldPicture, kShields}};
  for (const auto& [method, layouts] : kinds) {
    for (int i = 0; i < 6; ++i) {
      const Layout& layout = layouts[i];
      draw(method, layout.variant);
      EXPECT_EQ(rowsPrinted(), 11);
      for (int row = 0; row < layout.topRows; ++row) {
        // The top rows carry no ink, so only their printed length tells the two kinds apart.
        EXPECT_EQ(printedLength(row), layout.top == Top::Blanks ? 79 : 0) << layout.variant;
        EXPECT_EQ(firstInk(row), -1);
      }
      int first = 80, last = -1;
      for (int row = layout.topRows; row < 11; ++row) {
        EXPECT_NE(firstInk(row), -1) << layout.variant << " row " << row;
        EXPECT_LE(printedLength(row), 79);
        first = std::min(first, firstInk(row));
        last = std::max(last, lastInk(row));
      }
      EXPECT_EQ(first, layout.firstColumn) << layout.variant;
      EXPECT_EQ(last, layout.lastColumn) << layout.variant;
    }
  }
}

TEST_F(ItemPictureTest, VariantsWrapOrAreDrawnAndAreStored) {
  for (const Draw method :
       {&PictureGenerator::drawCharmPicture, &PictureGenerator::drawShieldPicture}) {
    std::set<std::vector<std::string>> pictures;
    for (int variant = 1; variant <= 6; ++variant) pictures.insert(draw(method, variant));
    // All six variants give different pictures.
    EXPECT_EQ(pictures.size(), 6u);

    const auto sixth = draw(method, 6);
    // 12 and 7 wrap to 6 and 1 without a draw, and choice1 stores the wrapped number.
    EXPECT_EQ(draw(method, 12), sixth);
    EXPECT_EQ(pictureGenerator.choice1, 6);
    EXPECT_EQ(steps, 0);
    const auto first = draw(method, 1);
    EXPECT_EQ(draw(method, 7), first);
    EXPECT_EQ(pictureGenerator.choice1, 1);

    // Variants 0 and -5 are drawn in one step as value % 6 + 1; for example, 1000003 % 6 is 1,
    // which gives variant 2. Redrawing with that stored number gives the same picture with no
    // step.
    for (const int variant : {0, -5}) {
      for (const std::uint32_t value : {1u, 6u, 11u, 1000003u}) {
        engine::makeValue(value);
        const auto drawn = draw(method, variant);
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(pictureGenerator.choice1, static_cast<int>(value % 6) + 1);
        EXPECT_EQ(draw(method, pictureGenerator.choice1), drawn);
        EXPECT_EQ(steps, 0);
      }
    }
    // With lean 0 and this engine state, the draw takes two steps and ends on a variant other than
    // 6.
    randomEngine.state = 42;
    draw(method, 0, 0);
    EXPECT_EQ(steps, 2);
    EXPECT_NE(pictureGenerator.choice1, 6);
  }
}

TEST_F(ItemPictureTest, PicturesTakeTheCurrentColourAndLeaveIt) {
  for (const Draw method :
       {&PictureGenerator::drawCharmPicture, &PictureGenerator::drawShieldPicture}) {
    for (int variant = 1; variant <= 6; ++variant) {
      setTextColor(13);
      const auto rows = draw(method, variant);
      for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
          if (rows[y][x] != ' ') {
            // Every non-blank cell takes the colour set before the draw; afterwards both the
            // terminal colour and textColor are still 13.
            ASSERT_TRUE(hasColour(x, y, 13)) << variant;
          }
        }
      }
      EXPECT_TRUE(terminalColourIs(13));
      EXPECT_EQ(textColor, 13);
    }
  }
}

}  // namespace
