#include <gtest/gtest.h>

#include "picture_test_support.h"
#include "pictures/picture_generator.h"

namespace {

class HumanFigureTest : public PictureScreen {
 protected:
  std::vector<std::string> draw(int build, int head, int gear, int lean) {
    reset();
    const std::uint32_t before = randomEngine.state;
    pictureGenerator.drawHumanFigure(build, head, gear, lean);
    steps = engine::stepsBetween(before, randomEngine.state);
    return screenRows(18);
  }
  void expectStored(int build, int head, int gear) const {
    EXPECT_EQ(pictureGenerator.choice1, build);
    EXPECT_EQ(pictureGenerator.choice2, head);
    EXPECT_EQ(pictureGenerator.choice3, gear);
  }
  int steps = 0;
};

// First and last gear number of each band with its indent for build 1 and build 2.
struct GearBand {
  int first, last, indent1, indent2;
};
constexpr GearBand kBands[] = {
    {1, 12, 1, 1},  {13, 23, 5, 5}, {24, 33, 0, 4}, {34, 42, 8, 7},  {43, 50, 1, 4},
    {51, 57, 5, 5}, {58, 64, 0, 3}, {65, 71, 1, 0}, {72, 75, 5, 4},  {76, 81, 0, 3},
    {82, 86, 7, 6}, {87, 91, 0, 3}, {92, 96, 5, 4}, {97, 100, 0, 3},
};

TEST_F(HumanFigureTest, NumbersInRangeAreKeptWithoutADraw) {
  for (const auto& [build, head, gear] :
       {std::tuple{1, 100, 100}, {2, 34, 64}, {2, 34, 65}, {1, 1, 1}, {2, 100, 1}}) {
    randomEngine.state = 2024;
    draw(build, head, gear, 0);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(rowsPrinted(), 18);
    expectStored(build, head, gear);
  }
}

TEST_F(HumanFigureTest, OutOfRangeNumbersAreDrawnInOrderBuildHeadGear) {
  for (std::uint32_t seed = 1; seed < 80; ++seed) {
    randomEngine.seed(seed * 6364136223u);
    const auto values = engine::peek(3);
    draw(0, 0, 0, 50);
    EXPECT_EQ(steps, 3);
    const int part2 = std::max<int>(1, values[1] % 101);
    const int part3 = std::max<int>(1, values[2] % 101);
    expectStored(values[0] % 100 >= 66 ? 2 : 1, part2, part3);
  }
  // Out-of-range numbers are drawn, not wrapped or clamped: 3, -1, 101 act like 0.
  randomEngine.state = 31415;
  const auto fromZero = draw(0, 0, 0, 50);
  const PictureGenerator stored = pictureGenerator;
  randomEngine.state = 31415;
  EXPECT_EQ(draw(3, -5, 101, 50), fromZero);
  expectStored(stored.choice1, stored.choice2, stored.choice3);
  EXPECT_EQ(draw(stored.choice1, stored.choice2, stored.choice3, 50), fromZero);
  EXPECT_EQ(steps, 0);
}

TEST_F(HumanFigureTest, LeanDecidesTheBuildDraw) {
  for (std::uint32_t seed = 1; seed < 200; ++seed) {
    randomEngine.seed(seed * 2862933555777941757ull);
    const std::uint32_t x = engine::peek(1)[0];
    const std::uint32_t state = randomEngine.state;
    draw(0, 50, 50, 0);
    EXPECT_EQ(pictureGenerator.choice1, 1);
    randomEngine.state = state;
    draw(0, 50, 50, 100);
    EXPECT_EQ(pictureGenerator.choice1, x % 100 < 16 ? 1 : 2);
    EXPECT_EQ(steps, 1);
  }
  // With lean 0 the two numbers take two steps each after the build's one.
  randomEngine.state = 8;
  draw(0, 0, 0, 0);
  EXPECT_EQ(steps, 5);
}

// The head rows keep their shape and move right by the band's indent, which brings
// the neck onto the body's neck; the reference bands have indent 0.
TEST_F(HumanFigureTest, HeadRowsAreIndentedByTheGearBand) {
  for (const int build : {1, 2}) {
    for (const int head : {1, 40, 70, 100}) {
      const auto reference = draw(build, head, build == 1 ? 24 : 65, 50);
      for (const GearBand& band : kBands) {
        for (const int gear : {band.first, band.last}) {
          const auto figure = draw(build, head, gear, 50);
          const int indent = build == 1 ? band.indent1 : band.indent2;
          EXPECT_EQ(figure[0], std::string(indent, ' ') + reference[0])
              << build << " " << head << " " << gear;
          // Plain helmets differ from the plate form in rows 6 to 8 only.
          const int sharedRows = build == 2 && gear < 65 ? 5 : 8;
          for (int row = 1; row < sharedRows; ++row) {
            EXPECT_EQ(figure[row], std::string(indent, ' ') + reference[row]) << gear;
          }
        }
      }
    }
  }
}

TEST_F(HumanFigureTest, BandsChooseHeadsAndBodies) {
  // Build 1 has nine heads, build 2 four helmets, each band one piece.
  const int bareEdges[] = {16, 30, 42, 55, 67, 73, 83, 92};
  for (const int edge : bareEdges) {
    const auto low = draw(1, edge, 1, 50);
    EXPECT_NE(draw(1, edge + 1, 1, 50), low) << edge;
    EXPECT_EQ(draw(1, edge - (edge > 16 ? 1 : 15), 1, 50), low) << edge;
  }
  for (const int edge : {33, 65, 83}) {
    EXPECT_NE(draw(2, edge, 1, 50), draw(2, edge + 1, 1, 50)) << edge;
  }
  // The plate form of a helmet appears from gear 65: gear 64 and 65 differ in rows 6-8.
  const auto mail = draw(2, 34, 64, 50);
  const auto plate = draw(2, 34, 65, 50);
  for (int row = 0; row < 5; ++row) EXPECT_EQ(mail[row], "   " + plate[row]);
  for (int row = 5; row < 8; ++row) EXPECT_NE(mail[row], "   " + plate[row]);
  // Bodies: one per band and build, shared within the band.
  for (const int build : {1, 2}) {
    for (const GearBand& band : kBands) {
      const auto first = draw(build, 1, band.first, 50);
      const auto last = draw(build, 1, band.last, 50);
      EXPECT_EQ(std::vector(first.begin() + 8, first.end()),
                std::vector(last.begin() + 8, last.end()));
      if (band.last < 100) {
        const auto next = draw(build, 1, band.last + 1, 50);
        EXPECT_NE(std::vector(first.begin() + 8, first.end()),
                  std::vector(next.begin() + 8, next.end()));
      }
    }
  }
}

}  // namespace
