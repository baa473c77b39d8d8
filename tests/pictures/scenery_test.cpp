/*
 * Tests drawScenery through a fixture that draws on the marker screen, keeps ten rows and counts
 * the values used. Given variants wrap into 1 to 6 and styles 1 and 2 are kept. Variants 0 and -4
 * and styles 0 and 5 are drawn instead, style first, and the lean steers a drawn variant. Further
 * tests check each landscape's colour, where style 2's key cap sits and how it is coloured, the
 * water's moved horizon, and the colour left behind afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "picture_test_support.h"
#include "pictures/picture_generator.h"

namespace {

class SceneryTest : public PictureScreen {
 protected:
  std::vector<std::string> draw(int variant, int style, int lean = 50) {
    reset();
    const std::uint32_t before = randomEngine.state;
    pictureGenerator.drawScenery(variant, style, lean);
    steps = engine::stepsBetween(before, randomEngine.state);
    return screenRows(10);
  }
  // True when every non-blank cell of the rows is in colour n.
  bool rowsInColour(int from, int to, int n) const {
    for (int y = from; y < to; ++y) {
      const std::string row = printed(y);
      for (int x = 0; x < static_cast<int>(row.size()); ++x) {
        if (row[x] != ' ' && !hasColour(x, y, n)) return false;
      }
    }
    return true;
  }
  int steps = 0;
};

TEST_F(SceneryTest, GivenStylesAndVariantsWrapAndTakeNoStep) {
  // Variant 7 wraps to 1, 12 to 6 and 13 to 1, so numbers past 6 wrap back into 1 to 6.
  const std::tuple<int, int, int> cases[] = {
      {7, 1, 1}, {12, 2, 6}, {6, 1, 6}, {1, 2, 1}, {13, 2, 1}};
  for (const auto& [variant, style, shown] : cases) {
    draw(variant, style);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(rowsPrinted(), 10);
    EXPECT_EQ(pictureGenerator.sceneryVariant, shown);
    EXPECT_EQ(pictureGenerator.sceneryStyle, style);
    EXPECT_EQ(draw(shown, style), draw(variant, style));
  }
}

TEST_F(SceneryTest, DrawnStyleComesBeforeDrawnVariant) {
  for (std::uint32_t seed = 1; seed < 60; ++seed) {
    randomEngine.seed(seed * 7777);
    const auto values = engine::peek(2);
    // Style 5 is not kept but drawn from the first value, with odd giving 2. The variant comes
    // from the second value mod 6. For example, values 9 and 20 give style 2 and variant 3.
    draw(0, 5);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(pictureGenerator.sceneryStyle, values[0] % 2 == 1 ? 2 : 1);
    EXPECT_EQ(pictureGenerator.sceneryVariant, static_cast<int>(values[1] % 6) + 1);
  }
  // With a given variant only the style is drawn. 9 is odd, so it gives style 2 in one step.
  engine::makeValue(9);
  draw(3, 0);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(pictureGenerator.sceneryStyle, 2);
  EXPECT_EQ(pictureGenerator.sceneryVariant, 3);
}

TEST_F(SceneryTest, LeanedVariantsAvoidTheFarEnd) {
  for (std::uint32_t seed = 1; seed < 300; ++seed) {
    randomEngine.seed(seed);
    // Over 299 seeds, lean 0 never gives variant 6 and lean 100 never gives variant 1. The
    // two-step count is checked for lean 0 only.
    draw(0, 1, 0);
    EXPECT_NE(pictureGenerator.sceneryVariant, 6);
    EXPECT_EQ(steps, 2);
    randomEngine.seed(seed);
    draw(-4, 1, 100);
    EXPECT_NE(pictureGenerator.sceneryVariant, 1);
  }
}

TEST_F(SceneryTest, BareLandscapesPrintInTheirOwnColourAndEndWhite) {
  // Each pair maps a variant to the colour all of its ink must have.
  const std::pair<int, int> colours[] = {{1, 10}, {2, 10}, {3, 12}, {4, 11}, {5, 10}};
  for (const auto& [variant, colour] : colours) {
    setTextColor(14);
    draw(variant, 1);
    EXPECT_TRUE(rowsInColour(0, 10, colour)) << variant;
    // The terminal is back in colour 15 after drawing, while textColor still holds the caller's
    // 14.
    EXPECT_TRUE(terminalColourIs(15));
    EXPECT_EQ(textColor, 14);
  }
  // The fortified wall keeps whatever colour the caller set.
  setTextColor(14);
  draw(6, 1);
  EXPECT_TRUE(rowsInColour(0, 10, 14));
  EXPECT_TRUE(terminalColourIs(14));
}

TEST_F(SceneryTest, KeyCapSitsWhereEachBuildingPutsIt) {
  // (variant, row, first column) of "[X]", rows counted from 1.
  const std::tuple<int, int, int> caps[] = {{1, 6, 55}, {2, 8, 18}, {3, 10, 28},
                                            {4, 3, 57}, {5, 8, 43}, {6, 9, 39}};
  for (const auto& [variant, row, column] : caps) {
    setTextColor(13);
    const auto rows = draw(variant, 2);
    for (int y = 0; y < 10; ++y) {
      // "[X]" must appear on its own row only, at the listed column.
      EXPECT_EQ(rows[y].find("[X]"), y == row - 1 ? column : std::string::npos) << variant;
    }
    const int y = row - 1;
    // The opening bracket takes the caller's colour, the X colour 10 and the closing bracket 15.
    // Every row above the key cap stays in the caller's colour.
    EXPECT_TRUE(hasColour(column, y, 13)) << variant;
    EXPECT_TRUE(hasColour(column + 1, y, 10)) << variant;
    EXPECT_TRUE(hasColour(column + 2, y, 15)) << variant;
    EXPECT_TRUE(rowsInColour(0, y, 13)) << variant;
    EXPECT_TRUE(terminalColourIs(15));
    EXPECT_EQ(textColor, 13);
    // The bare landscape carries no key cap.
    for (const auto& bare : draw(variant, 1)) EXPECT_EQ(bare.find("[X]"), std::string::npos);
  }
}

TEST_F(SceneryTest, WaterMovesItsHorizonForTheBeacon) {
  const auto bare = draw(4, 1);
  // The bare water has its horizon of 79 underscores on the third row, below a blank top row.
  EXPECT_EQ(bare[2], std::string(79, '_'));
  EXPECT_EQ(bare[0], std::string(79, ' '));

  setTextColor(13);
  const auto beacon = draw(4, 2);
  EXPECT_EQ(beacon[0], std::string(79, ' '));
  // With the beacon, the horizon drops to the sixth row. It breaks at columns 56 to 61, which
  // print in colour 15, while the water prints in colour 11.
  EXPECT_EQ(beacon[5].substr(0, 56), std::string(56, '_'));
  EXPECT_EQ(beacon[5].substr(62, 16), std::string(16, '_'));
  EXPECT_EQ(printedLength(5), 78);
  EXPECT_TRUE(hasColour(0, 5, 11));
  EXPECT_TRUE(hasColour(55, 5, 11));
  for (int x = 56; x < 62; ++x) EXPECT_TRUE(hasColour(x, 5, 15)) << x;
  EXPECT_TRUE(hasColour(62, 5, 11));
  EXPECT_TRUE(hasColour(77, 5, 11));
  EXPECT_TRUE(rowsInColour(6, 10, 11));
  EXPECT_TRUE(rowsInColour(3, 5, 15));
  EXPECT_TRUE(terminalColourIs(15));
  // The first four wave rows follow the new horizon.
  for (int row = 0; row < 4; ++row) {
    // Beacon rows 7 to 10 repeat the bare picture's rows 4 to 7 three rows lower, over their first
    // 50 columns.
    EXPECT_EQ(beacon[6 + row].substr(0, 50), bare[3 + row].substr(0, 50));
  }
}

TEST_F(SceneryTest, EveryPictureDiffersAndRedrawsIdentically) {
  std::set<std::vector<std::string>> pictures;
  for (int variant = 1; variant <= 6; ++variant) {
    for (int style = 1; style <= 2; ++style) {
      // Starting from state 99, draw(0, 0) draws both style and variant. Redrawing from the stored
      // pair must match and use no values.
      randomEngine.state = 99;
      const auto rows = draw(0, 0);
      const PictureGenerator stored = pictureGenerator;
      EXPECT_EQ(draw(stored.sceneryVariant, stored.sceneryStyle), rows);
      EXPECT_EQ(steps, 0);
      pictures.insert(draw(variant, style));
    }
  }
  // Six variants by two styles give 12 distinct pictures.
  EXPECT_EQ(pictures.size(), 12u);
}

}  // namespace
