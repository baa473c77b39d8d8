// Walks every picture routine, every variant, and checks that each one fits the
// console: its stated number of rows, rows of at most 79 characters, and the columns
// its Part gives it, so that art cannot overflow unnoticed.
#include <gtest/gtest.h>

#include <functional>

#include "picture_test_support.h"
#include "pictures/face_presets.h"
#include "pictures/picture_generator.h"
#include "pictures/placeholder_frames.h"
#include "talk/guardian_portrait.h"

namespace {

// The pictures counter lets a test confirm that its loops really reached every combination.
class PictureContentTest : public PictureScreen {
 protected:
  // Draws and checks the row count and the 79-column limit of every row.
  void drawAndCheck(const std::function<void()>& draw, int rows, const std::string& what) {
    reset();
    draw();
    // ASSERT returns from this helper only. A wrong height skips the width checks and the count,
    // but the test carries on with the next picture.
    ASSERT_EQ(rowsPrinted(), rows) << what;
    for (int y = 0; y < rows; ++y) EXPECT_LE(printedLength(y), 79) << what << " row " << y;
    ++pictures;
  }
  // Rows without ink are skipped. For the others, the first and last non-blank columns must lie
  // within from and to, inclusive.
  void expectInk(int y, int from, int to, const std::string& what) {
    if (firstInk(y) < 0) return;
    EXPECT_GE(firstInk(y), from) << what << " row " << y;
    EXPECT_LE(lastInk(y), to) << what << " row " << y;
  }
  int pictures = 0;
};

TEST_F(PictureContentTest, EveryPortraitIsTwelveRowsAroundTheMiddle) {
  for (int c1 = 1; c1 <= 19; ++c1) {
    for (int c2 = 1; c2 <= 15; ++c2) {
      for (int c3 = 1; c3 <= 48; ++c3) {
        for (const char gender : {'m', 'f'}) {
          // Men have 11, 15 and 19 pieces and women have 19, 9 and 48. Numbers beyond a gender's
          // counts are skipped, which yields the total checked at the end.
          if (gender == 'm' && (c1 > 11 || c3 > 19)) continue;
          if (gender == 'f' && c2 > 9) continue;
          const std::string what = std::string(1, gender) + " " + std::to_string(c1) + " " +
                                   std::to_string(c2) + " " + std::to_string(c3);
          drawAndCheck([&] { pictureGenerator.drawPortrait(gender, c1, c2, c3, 0); }, 12, what);
          for (int y = 0; y < 12; ++y) expectInk(y, 24, 54, what);
        }
      }
    }
  }
  // 11 * 15 * 19 = 3135 male faces plus 19 * 9 * 48 = 8208 female faces make 11343 drawings.
  EXPECT_EQ(pictures, 11 * 15 * 19 + 19 * 9 * 48);
}

TEST_F(PictureContentTest, EveryMonsterPictureIsEighteenRows) {
  for (const char* kind : {"Slime", "Insect", "Bird", "Beast", "Robot", "GiantRobot", "Bat",
                           "Demon", "Titan", "Dragon"}) {
    for (const std::uint32_t second : {3u, 4u, 5u}) {
      // Forcing the second value to 3, 4 and 5, then the first value to 9, 10 and 11, covers each
      // beast and both parities.
      engine::makeValue(second, 2);
      drawAndCheck([&] { pictureGenerator.drawMonsterKindPicture(kind); }, 18, kind);
      engine::makeValue(second + 6, 1);
      drawAndCheck([&] { pictureGenerator.drawMonsterKindPicture(kind); }, 18, kind);
    }
  }
}

TEST_F(PictureContentTest, FixedPicturesKeepTheirHeights) {
  drawAndCheck([] { pictureGenerator.drawTitleSkyline("normal"); }, 11, "skyline");
  drawAndCheck([] { pictureGenerator.drawTitleSkyline("cropped"); }, 7, "cropped skyline");
  drawAndCheck([] { pictureGenerator.drawSkylineWithXKey(); }, 13, "skyline with key");
  for (const std::uint32_t value : {3u, 4u, 5u}) {
    engine::makeValue(value);
    drawAndCheck([] { pictureGenerator.drawWarriorPicture(); }, 18, "warrior");
  }
  drawAndCheck([] { drawGuardianPortrait(); }, 12, "guardian");
  // The guardian's first three rows are blank, and each of the other nine rows has ink.
  for (int y = 0; y < 3; ++y) EXPECT_EQ(firstInk(y), -1);
  for (int y = 3; y < 12; ++y) EXPECT_NE(firstInk(y), -1);
}

TEST_F(PictureContentTest, EveryHumanFigureStaysInItsColumns) {
  for (const int build : {1, 2}) {
    for (int head = 1; head <= 100; ++head) {
      reset();
      // This drawing, with its fixed gear value, gives the baseline column for the head's top row.
      // Each gear's indent is measured against it.
      pictureGenerator.drawHumanFigure(build, head, build == 1 ? 24 : 65, 50);  // indent 0
      const int unindented = firstInk(0);
      for (int gear = 1; gear <= 100; ++gear) {
        const std::string what =
            std::to_string(build) + " " + std::to_string(head) + " " + std::to_string(gear);
        drawAndCheck([&] { pictureGenerator.drawHumanFigure(build, head, gear, 50); }, 18, what);
        // The indent is how far the top row moved against that baseline. It must stay from 0 to 8,
        // and the head rows' column limits move with it.
        const int indent = firstInk(0) - unindented;
        ASSERT_GE(indent, 0);
        ASSERT_LE(indent, 8);
        for (int y = 0; y < 8; ++y) {
          EXPECT_LE(printedLength(y), 59 + indent) << what;
          expectInk(y, 35 + indent, 54 + indent, what);
        }
        // Body rows 8 to 17 do not shift with the indent and must stay within columns 10 to 67.
        for (int y = 8; y < 18; ++y) expectInk(y, 10, 67, what);
      }
    }
  }
}

TEST_F(PictureContentTest, EverySkeletonFigureStaysInItsColumns) {
  // Nine skulls by nine jaws by 100 gears make 8100 checked drawings.
  const int skulls[] = {1, 23, 43, 61, 71, 81, 91, 95, 99};
  const int jaws[] = {1, 26, 43, 61, 71, 81, 91, 95, 99};
  for (const int skull : skulls) {
    for (const int jaw : jaws) {
      reset();
      pictureGenerator.drawSkeletonFigure(skull, jaw, 93, 50);  // indent 0
      std::vector<int> unindented;
      for (int y = 0; y < 7; ++y) unindented.push_back(firstInk(y));
      for (int gear = 1; gear <= 100; ++gear) {
        const std::string what =
            std::to_string(skull) + " " + std::to_string(jaw) + " " + std::to_string(gear);
        drawAndCheck([&] { pictureGenerator.drawSkeletonFigure(skull, jaw, gear, 50); }, 18, what);
        // The skeleton's head may shift by 0 to 7 columns, and its seven head rows move with it.
        const int indent = firstInk(0) - unindented[0];
        ASSERT_GE(indent, 0);
        ASSERT_LE(indent, 7);
        for (int y = 0; y < 7; ++y) {
          EXPECT_LE(printedLength(y), 43 + indent) << what;
          expectInk(y, 27 + indent, 36 + indent, what);
        }
        for (int y = 7; y < 18; ++y) expectInk(y, 12, 67, what);
      }
    }
  }
}

TEST_F(PictureContentTest, SceneryCharmsShieldsPresetsAndFramesFit) {
  for (int variant = 1; variant <= 6; ++variant) {
    for (int style = 1; style <= 2; ++style) {
      drawAndCheck([&] { pictureGenerator.drawScenery(variant, style, 50); }, 10, "scenery");
      // Variant 6 spans columns 1 to 78, the others the whole width.
      int first = 80, last = -1;
      for (int y = 0; y < 10; ++y) {
        // first starts at 80 and last at -1, so any ink replaces them. Blank rows are skipped for
        // first, and their lastInk of -1 never lowers last.
        if (firstInk(y) >= 0) first = std::min(first, firstInk(y));
        last = std::max(last, lastInk(y));
      }
      EXPECT_EQ(first, variant == 6 ? 1 : 0) << variant << " " << style;
      EXPECT_EQ(last, 78) << variant << " " << style;
    }
    // Charms and shields are checked for the same six variant numbers, at eleven rows each.
    drawAndCheck([&] { pictureGenerator.drawCharmPicture(variant, 50); }, 11, "charm");
    drawAndCheck([&] { pictureGenerator.drawShieldPicture(variant, 50); }, 11, "shield");
  }
  for (void (*preset)() : {drawRandomFaceA, drawRandomFaceB, drawDianeFace, drawStrangerFace}) {
    drawAndCheck(preset, 12, "preset");
  }
  const std::pair<void (*)(), int> frames[] = {
      {drawPlaceholder7Lines, 7},         {drawPlaceholder9Lines, 9},
      {drawPlaceholder10LinesNarrow, 10}, {drawPlaceholder10LinesWide, 10},
      {drawPlaceholder12Lines, 12},       {drawPlaceholder13Lines, 13},
      {drawPlaceholder14Lines, 14},       {drawPlaceholder15Lines, 15},
      {drawPlaceholder18Lines, 18},       {drawPlaceholder20Lines, 20},
      {drawPlaceholder22Lines, 22}};
  // Each frame must print exactly its own number of rows, each within 79 columns.
  for (const auto& [frame, rows] : frames) drawAndCheck(frame, rows, "frame");
}

}  // namespace
