/*
 * Tests the skeleton picture drawn by drawSkeletonFigure. Out-of-range skull, jaw or gear
 * arguments are replaced by random picks, which are exposed as choice1..3. The lean argument also
 * decides how many random steps a draw takes. The gear value picks a band that indents the head
 * rows and chooses the body, while skull and jaw each pick their own shapes.
 */
#include <gtest/gtest.h>

#include "picture_test_support.h"
#include "pictures/picture_generator.h"

namespace {

class SkeletonFigureTest : public PictureScreen {
 protected:
  // Resets the screen, counts the random-engine steps the draw advanced via stepsBetween on the
  // engine state, and returns the top 18 rows.
  std::vector<std::string> draw(int skull, int jaw, int gear, int lean) {
    reset();
    const std::uint32_t before = randomEngine.state;
    pictureGenerator.drawSkeletonFigure(skull, jaw, gear, lean);
    steps = engine::stepsBetween(before, randomEngine.state);
    return screenRows(18);
  }
  static std::vector<std::string> part(const std::vector<std::string>& rows, int from, int to) {
    return {rows.begin() + from, rows.begin() + to};
  }
  int steps = 0;
};

struct GearBand {
  int first, last, indent;
};
// Inclusive gear ranges covering 1..100 in 21 bands; indent is how many spaces the head rows sit
// right of gear 93's head, whose band has indent 0. For example, gear 30 falls in {28, 34, 7} and
// is shifted seven spaces.
constexpr GearBand kBands[] = {
    {1, 20, 5},  {21, 27, 4}, {28, 34, 7}, {35, 40, 1}, {41, 47, 5}, {48, 54, 4}, {55, 60, 3},
    {61, 66, 7}, {67, 70, 6}, {71, 74, 2}, {75, 78, 3}, {79, 82, 5}, {83, 86, 3}, {87, 90, 3},
    {91, 92, 7}, {93, 94, 0}, {95, 96, 6}, {97, 97, 3}, {98, 98, 3}, {99, 99, 5}, {100, 100, 2},
};

TEST_F(SkeletonFigureTest, DrawsOnlyTheNumbersOutOfRange) {
  randomEngine.state = 1234;
  draw(22, 43, 97, 0);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(rowsPrinted(), 18);
  EXPECT_EQ(pictureGenerator.choice1, 22);
  EXPECT_EQ(pictureGenerator.choice2, 43);
  EXPECT_EQ(pictureGenerator.choice3, 97);

  // All three zero arguments are out of range and drawn. Lean 50 costs three engine steps, while
  // lean 0 or 100 costs six.
  for (const auto& [lean, expectedSteps] : {std::pair{50, 3}, {0, 6}, {100, 6}}) {
    randomEngine.state = 5678;
    draw(0, 0, 0, lean);
    EXPECT_EQ(steps, expectedSteps);
  }
  randomEngine.state = 5678;
  const auto drawn = draw(0, -1, 101, 50);
  // Redrawing with the recorded picks must reproduce the random figure, and since the picks are in
  // range the redraw takes no steps.
  EXPECT_EQ(draw(pictureGenerator.choice1, pictureGenerator.choice2, pictureGenerator.choice3, 50),
            drawn);
  EXPECT_EQ(steps, 0);
}

TEST_F(SkeletonFigureTest, HeadRowsAreIndentedByTheGearBand) {
  const auto reference = draw(1, 1, 93, 50);  // indent 0
  for (const GearBand& band : kBands) {
    for (const int gear : {band.first, band.last}) {
      const auto figure = draw(1, 1, gear, 50);
      for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(figure[row], std::string(band.indent, ' ') + reference[row]) << gear;
      }
    }
  }
}

TEST_F(SkeletonFigureTest, SkullAndJawBandsDifferBelowFortyThree) {
  const auto skullOf = [&](int skull) { return part(draw(skull, 1, 93, 50), 0, 4); };
  const auto jawOf = [&](int jaw) { return part(draw(1, jaw, 93, 50), 4, 7); };
  EXPECT_EQ(skullOf(1), skullOf(22));
  EXPECT_NE(skullOf(22), skullOf(23));
  EXPECT_EQ(jawOf(22), jawOf(25));
  EXPECT_NE(jawOf(25), jawOf(26));
  // Each edge is the last value of a band that skull and jaw share from 43 upward. Below that,
  // skull changes after 22 and jaw after 25.
  for (const int edge : {42, 60, 70, 80, 90, 94, 98}) {
    EXPECT_NE(skullOf(edge), skullOf(edge + 1)) << edge;
    EXPECT_NE(jawOf(edge), jawOf(edge + 1)) << edge;
  }
}

TEST_F(SkeletonFigureTest, EveryGearBandHasItsOwnBody) {
  std::vector<std::vector<std::string>> bodies;
  for (const GearBand& band : kBands) {
    const auto body = part(draw(1, 1, band.first, 50), 7, 18);
    EXPECT_EQ(part(draw(1, 1, band.last, 50), 7, 18), body);
    // A band's body, rows 7..17, must match at its first and last gear and differ from every
    // earlier band's body.
    for (const auto& other : bodies) EXPECT_NE(body, other) << band.first;
    bodies.push_back(body);
  }
}

}  // namespace
