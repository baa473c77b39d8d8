/*
 * Drives drawMonsterKindPicture for each monster name with chosen engine values and compares the
 * eighteen rows it prints. The fixture's draw helper forces either the first or the second next
 * value, resets the marker screen, draws, and records how many values were used. Every known kind
 * is expected to use two values, whether or not its picture depends on them. The tests pin down
 * which value picks the picture for each kind, and check that the generator's stored portrait and
 * scenery fields are left as they were.
 */
#include <gtest/gtest.h>

#include <set>

#include "picture_test_support.h"
#include "pictures/picture_generator.h"

namespace {

class MonsterKindTest : public PictureScreen {
 protected:
  // Draws with the engine's first value set, or (first = 0) its second value.
  std::vector<std::string> draw(const std::string& kind, std::uint32_t first,
                                std::uint32_t second) {
    // Only one of the two values is forced; the other follows from the engine. So a case that sets
    // the first value fixes nothing about the second.
    if (first != 0) {
      engine::makeValue(first, 1);
    } else {
      engine::makeValue(second, 2);
    }
    reset();
    const std::uint32_t before = randomEngine.state;
    pictureGenerator.drawMonsterKindPicture(kind);
    // Kept in the fixture so a test can read it after draw returns.
    steps = engine::stepsBetween(before, randomEngine.state);
    return screenRows(18);
  }
  int steps = 0;
};

TEST_F(MonsterKindTest, EveryKindPrintsEighteenRowsAndStepsTwiceLeavingTheRecordAlone) {
  // Every stored field gets a distinct value, so the checks at the end show whether any monster
  // drawing wrote over them.
  pictureGenerator = PictureGenerator{3, 4, 5, 2, 'f', 6};
  for (const char* kind : {"Slime", "Insect", "Bird", "Beast", "Robot", "GiantRobot", "Bat",
                           "Demon", "Titan", "Dragon"}) {
    for (const std::uint32_t first : {1000u, 1001u}) {
      draw(kind, first, 0);
      EXPECT_EQ(rowsPrinted(), 18) << kind;
      EXPECT_EQ(steps, 2) << kind;
    }
  }
  EXPECT_EQ(pictureGenerator.choice1, 3);
  EXPECT_EQ(pictureGenerator.choice2, 4);
  EXPECT_EQ(pictureGenerator.choice3, 5);
  EXPECT_EQ(pictureGenerator.sceneryStyle, 2);
  EXPECT_EQ(pictureGenerator.genderLetter, 'f');
  EXPECT_EQ(pictureGenerator.sceneryVariant, 6);
}

TEST_F(MonsterKindTest, TwoPictureKindsFollowTheParityOfTheFirstValue) {
  for (const char* kind : {"Insect", "Robot", "GiantRobot"}) {
    // 2000 and 4002 are even, and 2001 and 77777 are odd. Equal pictures within each pair, and
    // different ones across the pairs, show that only the parity matters.
    const auto even = draw(kind, 2000, 0);
    EXPECT_EQ(draw(kind, 4002, 0), even) << kind;
    const auto odd = draw(kind, 2001, 0);
    EXPECT_EQ(draw(kind, 77777, 0), odd) << kind;
    EXPECT_NE(even, odd) << kind;
  }
  // One-picture kinds ignore both values.
  for (const char* kind : {"Slime", "Bird", "Bat", "Demon", "Titan", "Dragon"}) {
    EXPECT_EQ(draw(kind, 2000, 0), draw(kind, 2001, 0)) << kind;
  }
}

TEST_F(MonsterKindTest, BeastPicksItsPictureByTheSecondValue) {
  // The second values 3, 4 and 5 leave remainders 0, 1 and 2 mod 3. The values 6, 3001 and 3002
  // leave the same remainders, so the beast's picture follows the second value mod 3.
  const auto heavy = draw("Beast", 0, 3);
  const auto longBodied = draw("Beast", 0, 4);
  const auto horned = draw("Beast", 0, 5);
  EXPECT_EQ(std::set({heavy, longBodied, horned}).size(), 3u);
  EXPECT_EQ(draw("Beast", 0, 6), heavy);
  EXPECT_EQ(draw("Beast", 0, 3001), longBodied);
  EXPECT_EQ(draw("Beast", 0, 3002), horned);
}

// Six one-picture kinds, two pictures for each of three parity kinds, and three beasts make 6 + 6
// + 3 = 15. A set of that size means no two pictures coincide.
TEST_F(MonsterKindTest, AllFifteenPicturesDiffer) {
  std::set<std::vector<std::string>> pictures;
  for (const char* kind : {"Slime", "Bird", "Bat", "Demon", "Titan", "Dragon"}) {
    pictures.insert(draw(kind, 0, 3));
  }
  for (const char* kind : {"Insect", "Robot", "GiantRobot"}) {
    pictures.insert(draw(kind, 10, 0));
    pictures.insert(draw(kind, 11, 0));
  }
  for (const std::uint32_t second : {3u, 4u, 5u}) pictures.insert(draw("Beast", 0, second));
  EXPECT_EQ(pictures.size(), 15u);
}

TEST_F(MonsterKindTest, UnknownWordsPrintOnlyTheErrorRow) {
  // Names must match exactly, so a trailing blank, lower case, an inner space or an empty name all
  // count as unknown. Even then two values are used, and the error row keeps the colour set before
  // the call.
  for (const char* kind : {"Dragon ", "slime", "Giant Robot", "", "Skeleton", "Human"}) {
    terminal.setColor(14);
    draw(kind, 5, 0);
    EXPECT_EQ(rowsPrinted(), 1) << kind;
    EXPECT_EQ(printed(0), " ERROR 0009, PLEASE REPORT!");
    EXPECT_TRUE(hasColour(1, 0, 14));
    EXPECT_EQ(steps, 2);
  }
}

}  // namespace
