/*
 * Tests the explore-screen background. rollNewBackground picks a new number from diceEngine, and
 * drawExploreBackground turns backgroundNumber into event and chest flags, scenery art or chest
 * drawings on the terminal. The state involved is global and outlives each draw, so every test
 * sets backgroundNumber, the flags and artDrawn itself before drawing. Scenery tests rely on a
 * remembered picture being redrawn until artDrawn goes back to 0. Colour checks read the
 * foreground of single terminal cells, and text checks read whole rows.
 */
#include "explore/backgrounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "explore_test_support.h"
#include "pictures/picture_generator.h"
#include "state/hub_state.h"
#include "state/world_clock.h"

namespace {

class BackgroundTest : public ExploreTest {
 protected:
  void SetUp() override {
    ExploreTest::SetUp();
    // Clearing artDrawn makes the first draw of each test produce fresh scenery, and the variant
    // counters start from zero so a test can read which style was drawn.
    artDrawn = 0;
    artVariantA = artVariantB = 0;
  }
  // Only a bright pure green counts, such as (0, 255, 0); yellow (255, 255, 0) or cyan has red or
  // blue and fails.
  bool green(int x, int y) const {
    const auto& fg = terminal.cell(x, y).fg;
    return fg.g > 200 && fg.r == 0 && fg.b == 0;
  }
  // Column (0-based) of the first green character of row y, or -1.
  int firstGreen(int y) const {
    // Green spaces are skipped, so the column found is the first visible green glyph.
    for (int x = 0; x < Terminal::kColumns; ++x)
      if (green(x, y) && terminal.cell(x, y).ch != ' ') return x;
    return -1;
  }
};

// The test replays the engine on a copy, where the expected number is the first 1..10 draw that
// differs from the previous one. A previous of 0 accepts the very first draw, while a previous of
// 5 rerolls every 5. Matching engine states proves the roll draws nothing beyond these retries.
TEST_F(BackgroundTest, NewNumberNeverRepeatsAndFollowsTheDiceEngine) {
  for (int previous = 0; previous <= 10; ++previous) {
    for (int trial = 0; trial < 40; ++trial) {
      backgroundNumber = previous;
      victoriesSinceRefresh = 4;
      lastRoll = -7;
      MinStdEngine copy = diceEngine;
      int expected;
      do expected = uniformInt(copy, 1, 10);
      while (expected == previous);
      rollNewBackground();
      EXPECT_EQ(backgroundNumber, expected);
      EXPECT_NE(backgroundNumber, previous);
      EXPECT_EQ(diceEngine.state, copy.state);
      // Besides the number, the roll clears the victory counter that was set to 4 above.
      EXPECT_EQ(victoriesSinceRefresh, 0);
      EXPECT_EQ(lastRoll, -7) << "the background roll leaves lastRoll alone";
    }
  }
}

TEST_F(BackgroundTest, EachNumberArmsItsOwnFlags) {
  constexpr double kUntouched = 5;
  struct Case {
    double number;
    double forced;  // eventMarkerShown after the draw
    double single;
    double three;
    double unlocked;  // randomEventUnlocked after the draw (a new scenery)
    bool error;
  };
  // kUntouched (5) marks a flag the draw must not write. Numbers 1 to 6, 0 and negatives clear the
  // marker and the unlock. 7 and 8 set the marker to 2 and the unlock to 1, and 9 and 10 choose
  // between one chest and three. 11, a fraction and NaN only print the error line.
  const Case cases[] = {
      {0, 0, kUntouched, kUntouched, 0, false},
      {-3, 0, kUntouched, kUntouched, 0, false},
      {1, 0, kUntouched, kUntouched, 0, false},
      {6, 0, kUntouched, kUntouched, 0, false},
      {7, 2, kUntouched, kUntouched, 1, false},
      {8, 2, kUntouched, kUntouched, 1, false},
      {9, kUntouched, 1, 0, kUntouched, false},
      {10, kUntouched, 0, 1, kUntouched, false},
      {11, kUntouched, kUntouched, kUntouched, kUntouched, true},
      {7.5, kUntouched, kUntouched, kUntouched, kUntouched, true},
      {std::nan(""), kUntouched, kUntouched, kUntouched, kUntouched, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // CLS empties the terminal so row 0 holds this draw's output alone.
    runConsoleCommand("CLS");
    backgroundNumber = c.number;
    eventMarkerShown = singleDoorChestShown = threeDoorChestShown = kUntouched;
    randomEventUnlocked = kUntouched;
    // With artDrawn at 0 every case draws fresh scenery, so 7 and 8 unlock from their own style
    // rather than a remembered one.
    artDrawn = 0;
    drawExploreBackground();
    EXPECT_EQ(eventMarkerShown, c.forced);
    EXPECT_EQ(singleDoorChestShown, c.single);
    EXPECT_EQ(threeDoorChestShown, c.three);
    EXPECT_EQ(randomEventUnlocked, c.unlocked);
    EXPECT_EQ(row(0) == "BACKGROUND LOAD ERROR. PLEASE REPORT.", c.error);
    if (c.error) {
      EXPECT_EQ(row(1), "");
      EXPECT_EQ(artDrawn, 0);
    }
  }
}

TEST_F(BackgroundTest, NewSceneryIsRememberedAndDrawnAgainWhateverTheNumber) {
  backgroundNumber = 8;
  drawExploreBackground();
  EXPECT_EQ(artDrawn, 1);
  EXPECT_EQ(artVariantB, 2) << "an event background draws the event style";
  // The chosen variant is counted in artVariantA and also stored in pictureGenerator, which the
  // redraw below reuses.
  EXPECT_EQ(artVariantA, pictureGenerator.sceneryVariant);
  EXPECT_GE(artVariantA, 1);
  EXPECT_LE(artVariantA, 6);
  EXPECT_EQ(randomEventUnlocked, 1);
  const std::string eventPicture = terminal.cellRow(6);

  // A chest re-rolled the number to a plain one: the remembered event scenery stays, "X" and
  // all, and the "x" key stays open.
  runConsoleCommand("CLS");
  // artDrawn is still 1 here, so the remembered event picture is drawn again even though 3 is a
  // plain number.
  backgroundNumber = 3;
  drawExploreBackground();
  EXPECT_EQ(eventMarkerShown, 0);
  EXPECT_EQ(randomEventUnlocked, 1);
  EXPECT_EQ(pictureGenerator.sceneryStyle, 2);
  EXPECT_EQ(terminal.cellRow(6), eventPicture);

  // Once the dispatcher forgets it, a plain number draws a new plain scenery.
  runConsoleCommand("CLS");
  // Resetting artDrawn is what makes the plain number pick a new style 1 scenery and close the
  // unlock.
  artDrawn = 0;
  drawExploreBackground();
  EXPECT_EQ(artVariantB, 1);
  EXPECT_EQ(randomEventUnlocked, 0);
  EXPECT_EQ(artDrawn, 1);
}

TEST_F(BackgroundTest, PlainSceneryRememberedUnderAnEventNumberKeepsTheKeyClosed) {
  backgroundNumber = 2;
  drawExploreBackground();
  ASSERT_EQ(artVariantB, 1);
  // A plain style 1 scenery is remembered from number 2. Under event number 7 the marker still
  // goes to 2, but the unlock stays 0 because it follows the remembered style, not the number.
  backgroundNumber = 7;
  drawExploreBackground();
  EXPECT_EQ(eventMarkerShown, 2);
  EXPECT_EQ(randomEventUnlocked, 0);
  EXPECT_EQ(pictureGenerator.sceneryStyle, 1);
}

TEST_F(BackgroundTest, SingleChestStandsInTheMiddleWithAGreenEight) {
  setTextColor(11);
  backgroundNumber = 9;
  drawExploreBackground();
  EXPECT_EQ(row(0), "");
  // Row 1 is the lid: 28 spaces, then 26 underscores spanning the chest's columns.
  EXPECT_EQ(row(1), std::string(28, ' ') + std::string(26, '_'));
  for (int y = 2; y <= 9; ++y) {
    const std::string text = row(y);
    SCOPED_TRACE(y);
    EXPECT_EQ(text.size(), 55u) << "chest rows end in column 55";
    EXPECT_EQ(text.find_first_not_of(' '), 27u) << "chest rows start in column 28";
  }
  EXPECT_NE(row(5).find("[8]"), std::string::npos);
  // Only the 8 inside the label is green, and the closing bracket after it is not.
  const int eight = static_cast<int>(row(5).find('8'));
  EXPECT_EQ(firstGreen(5), eight);
  EXPECT_FALSE(green(eight + 1, 5));
  // Cell (30, 3) still has the colour set by setTextColor(11): no red and full blue. After the
  // drawing, textColor is left at 15.
  EXPECT_EQ(terminal.cell(30, 3).fg.r, 0) << "rows before the 8 keep the colour in force";
  EXPECT_EQ(terminal.cell(30, 3).fg.b, 255);
  EXPECT_EQ(textColor, 15);
  EXPECT_EQ(row(10), "");
}

TEST_F(BackgroundTest, ThreeChestsStandSideBySideWithGreenLabels) {
  backgroundNumber = 10;
  drawExploreBackground();
  EXPECT_EQ(row(0), "");
  for (int y = 2; y <= 9; ++y) {
    const std::string text = terminal.cellRow(y);
    SCOPED_TRACE(y);
    for (int left : {2, 28, 54}) {
      EXPECT_NE(text[left], ' ');
      EXPECT_NE(text[left + 23], ' ');
    }
    // Each chest is 24 columns wide, from left to left + 23. Chest one ends at 25 and chest two at
    // 51, so columns 26-27 and 52-53 are the two-space gaps, and the third chest ends at 77,
    // giving 78 characters.
    EXPECT_EQ(text.substr(26, 2), "  ");
    EXPECT_EQ(text.substr(52, 2), "  ");
    EXPECT_EQ(row(y).size(), 78u);
  }
  const std::string labels = row(5);
  for (const char* label : {"[77]", "[88]", "[99]"}) {
    const auto at = labels.find(label);
    ASSERT_NE(at, std::string::npos) << label;
    // In a label such as "[77]" at is the bracket, at + 1 and at + 2 are the green digits, and at
    // + 3 is the plain closing bracket.
    EXPECT_FALSE(green(static_cast<int>(at), 5));
    EXPECT_TRUE(green(static_cast<int>(at) + 1, 5));
    EXPECT_TRUE(green(static_cast<int>(at) + 2, 5));
    EXPECT_FALSE(green(static_cast<int>(at) + 3, 5));
  }
  EXPECT_EQ(textColor, 15);
}

TEST_F(BackgroundTest, EveryBackgroundIsTenRowsWithinTheWidth) {
  for (int number = 1; number <= 10; ++number) {
    SCOPED_TRACE(number);
    runConsoleCommand("CLS");
    artDrawn = 0;
    backgroundNumber = number;
    drawExploreBackground();
    // Every valid number, chests included, leaves the cursor on row 10 with no row longer than 79
    // characters.
    EXPECT_EQ(terminal.row, 10);
    for (int y = 0; y < 10; ++y) EXPECT_LE(row(y).size(), 79u);
  }
}

}  // namespace
