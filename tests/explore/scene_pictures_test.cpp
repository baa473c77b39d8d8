/*
 * Checks the three scene pictures drawn on the terminal: the open book, the portal room and the
 * syringe. Row contents, column positions, characters at fixed cells and foreground colours are
 * all compared. Before every test the fixture closes each portal and sets every keystone flag to
 * 1; the portal test changes one of these per case. first gives the 1-based column of a row's
 * first non-blank cell and last gives its trimmed length, so first + last == 80 means a row is
 * centred on column 40.
 */
#include "explore/scene_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "explore_test_support.h"
#include "state/town.h"

namespace {

class ScenePictureTest : public ExploreTest {
 protected:
  void SetUp() override {
    ExploreTest::SetUp();
    closeAllPortals();
  }
  // An open portal is marked with 1 in an active flag; held flags are 1 here, and the portal test
  // sets one of them to 2 to draw a portal without a glow.
  static void closeAllPortals() {
    for (double* open : {&portal1Active, &portal2Active, &portal3Active, &portal4Active}) *open = 0;
    for (double* held :
         {&portal1KeystoneHeld, &portal2KeystoneHeld, &portal3KeystoneHeld, &portal4KeystoneHeld})
      *held = 1;
  }
  bool green(int x, int y) const {
    const auto& fg = terminal.cell(x, y).fg;
    return fg.g == 255 && fg.r == 0 && fg.b == 0;
  }
  int first(int y) const { return static_cast<int>(row(y).find_first_not_of(' ')) + 1; }
  int last(int y) const { return static_cast<int>(row(y).size()); }
};

TEST_F(ScenePictureTest, OpenBookWidensFromItsTopCornersToItsBase) {
  drawOpenBookArt();
  // After drawing, the cursor is left on row 20.
  EXPECT_EQ(terminal.row, 20);
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(first(2), 28);
  EXPECT_EQ(last(2), 52);
  for (int y = 17; y <= 19; ++y) {
    EXPECT_EQ(first(y), 7);
    EXPECT_EQ(last(y), 73);
  }
  for (int y = 3; y < 19; ++y) {
    EXPECT_LE(first(y), first(y - 1)) << "row " << y + 1 << " is at least as wide";
    EXPECT_EQ(first(y) + last(y), 80) << "the book is symmetric about column 40";
  }
  // Index 39 of a 0-based cell row is column 40, the book's axis.
  for (int y = 4; y <= 18; ++y) EXPECT_EQ(terminal.cellRow(y)[39], '|') << "the spine";
  const std::string base = row(19);
  EXPECT_EQ(base.find_first_not_of("= \\_/"), std::string::npos);
  EXPECT_EQ(base.substr(38, 3), "\\_/") << "the dip under the spine";
}

TEST_F(ScenePictureTest, PortalRoomShowsTheStateOfTheSlots) {
  struct Case {
    double* open;
    double* held;
    bool portal;
    bool glowing;
  };
  // An open portal (3 or 1) draws the portal and its glow; keystone 4 at 2 draws the portal
  // without a glow; with nothing set, the room is empty.
  const Case cases[] = {
      {&portal3Active, nullptr, true, true},
      {&portal1Active, nullptr, true, true},
      {nullptr, &portal4KeystoneHeld, true, false},
      {nullptr, nullptr, false, false},
  };
  for (const Case& c : cases) {
    closeAllPortals();
    if (c.open) *c.open = 1;
    if (c.held) *c.held = 2;
    // Colour 11 and a cleared screen before each draw let the colour checks tell whether the
    // drawing changed the colour in force.
    setTextColor(11);
    runConsoleCommand("CLS");
    drawPortalRoomArt();
    EXPECT_EQ(terminal.row, 10);
    EXPECT_EQ(row(0), "");
    EXPECT_EQ(row(1), "  " + std::string(75, '_'));
    for (int y = 2; y <= 9; ++y) {
      EXPECT_EQ(terminal.cellRow(y)[1], '|');
      EXPECT_EQ(terminal.cellRow(y)[77], '|');
    }
    if (c.portal) {
      EXPECT_EQ(row(5), " |" + std::string(35, ' ') + "___" + std::string(37, ' ') + "|");
      for (int y = 6; y <= 8; ++y)
        EXPECT_EQ(row(y), " |" + std::string(34, ' ') + "|:::|" + std::string(36, ' ') + "|");
      EXPECT_EQ(row(9), " |" + std::string(34, '_') + "|:::|" + std::string(36, '_') + "|");
    } else {
      for (int y = 2; y <= 8; ++y) EXPECT_EQ(row(y), " |" + std::string(75, ' ') + "|");
      EXPECT_EQ(row(9), " |" + std::string(75, '_') + "|");
    }
    // The glow is read at 0-based cells (38, 7) and (38, 9).
    EXPECT_EQ(green(38, 7), c.glowing);
    EXPECT_EQ(green(38, 9), c.glowing);
    EXPECT_FALSE(green(40, 7)) << "the bar after the light is not green";
    EXPECT_EQ(textColor, c.glowing ? 15 : 11) << "white is left set after the glow only";
    EXPECT_EQ(terminal.cell(1, 3).fg.r, 0) << "the rows before the light keep the colour";
  }
}

TEST_F(ScenePictureTest, SyringeLiesAcrossWithItsNeedleLeft) {
  setTextColor(12);
  drawSyringeArt();
  EXPECT_EQ(terminal.row, 12);
  for (int y : {0, 1, 2, 8, 9, 10, 11}) EXPECT_EQ(row(y), "");
  const std::string middle = row(5);
  EXPECT_EQ(first(5), 14) << "the needle's point";
  EXPECT_EQ(middle.substr(27, 3).find_first_of(" "), std::string::npos) << "the hub";
  EXPECT_EQ(middle[30], '|');
  EXPECT_EQ(middle[51], '|');
  EXPECT_EQ(middle[52], '|') << "the flange";
  EXPECT_EQ(middle.substr(53, 12).find(' '), std::string::npos) << "the plunger rod";
  EXPECT_EQ(last(5), 66) << "the thumb rest";
  // The barrel between the walls at indices 30 and 51 holds exactly four apostrophes.
  EXPECT_EQ(std::count(middle.begin() + 31, middle.begin() + 51, '\''), 4) << "scale marks";
  for (int y = 3; y <= 7; ++y) EXPECT_EQ(terminal.cellRow(y)[52], '|');
  for (int y = 4; y <= 6; ++y) EXPECT_EQ(terminal.cellRow(y)[65], '|');
  EXPECT_EQ(terminal.cell(20, 5).fg.r, 255) << "drawn in the colour in force";
  EXPECT_EQ(textColor, 12);
}

TEST_F(ScenePictureTest, EveryPictureFitsTheConsole) {
  // Each picture must fit in 79 columns on every row of the console.
  for (void (*draw)() : {drawOpenBookArt, drawPortalRoomArt, drawSyringeArt}) {
    runConsoleCommand("CLS");
    draw();
    for (int y = 0; y < Terminal::kRows; ++y) EXPECT_LE(row(y).size(), 79u);
  }
}

}  // namespace
