/*
 * Checks the boss picture tables and the routines that print them. kShapes records, for each
 * picture, its longest row, whether every row has that length, its blank top rows and its
 * outermost drawn columns, and the first test measures the 18 rows against these. A word scanner
 * checks that no picture holds text apart from two robot labels. The BossPictureScreen fixture
 * clears the screen, moves three rows down and sets colour 12 before each routine runs. Each
 * routine must then print its rows from screen row 3 in its own colour and finish in colour 15.
 * The meter boxes are checked the same way, starting at row 19.
 */
#include "bosses/boss_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "bosses/boss_meters.h"
#include "bosses/boss_picture_rows.h"
#include "bosses/matron_pictures.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "support/location_test.h"

namespace {

// How the rows before blankTop look: None means there are no such rows, Empty means they are
// zero-length strings, and Blank means they are non-empty but hold only spaces.
enum class Top { None, Empty, Blank };

// The characters that can start a token in wordsIn; a hyphen is added only when extending a token
// already started.
constexpr const char* kAlnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The expected measurements of one picture, checked over its first 18 rows by
// EveryPictureHasItsRowsColumnsAndBlankTop.
struct Shape {
  const char* name;
  const BossPictureRows* rows;
  int longest;
  bool everyRow;  // every row is as long as the longest
  Top top;
  // The number of leading rows with no drawn character; row blankTop itself must hold one, so
  // encounter's 2 means rows 0 and 1 are empty and row 2 is drawn.
  int blankTop;
  int first;  // first and last columns that hold a drawn character in any row
  int last;
};

// Each picture is listed once, even when kRoutines shows several routines drawing it, such as the
// monitor picture behind the terminal boss and both A.D.A.M. routines.
const Shape kShapes[] = {
    {"encounter", &kEncounterPicture, 79, false, Top::Empty, 2, 27, 52},
    {"slime", &kSlimePicture, 66, true, Top::None, 0, 16, 62},
    {"monitor", &kMonitorPicture, 58, true, Top::Blank, 1, 28, 49},
    {"Doctor", &kDoctorPicture, 79, false, Top::None, 0, 16, 62},
    {"Reaper", &kReaperPicture, 74, false, Top::None, 0, 18, 59},
    {"Mystic Guardian", &kMysticGuardianPicture, 79, false, Top::None, 0, 22, 64},
    {"Fallen", &kFallenPicture, 79, false, Top::None, 0, 0, 78},
    {"Seeker", &kSeekerPicture, 79, false, Top::None, 0, 10, 69},
    {"Crusher", &kCrusherPicture, 79, false, Top::None, 0, 10, 69},
    {"Machinist", &kMachinistPicture, 79, false, Top::None, 0, 20, 58},
    {"C.Y.N.", &kCynPicture, 79, false, Top::None, 0, 28, 51},
    {"Keeper", &kKeeperPicture, 79, false, Top::None, 0, 6, 73},
    {"Penitent", &kPenitentPicture, 79, false, Top::None, 0, 28, 51},
    {"Tribunal", &kTribunalPicture, 79, false, Top::None, 0, 10, 68},
    {"Megalith", &kMegalithPicture, 79, false, Top::None, 0, 14, 64},
    {"Revenant", &kRevenantPicture, 79, false, Top::Blank, 1, 5, 73},
    {"Legion Warrior", &kLegionWarriorPicture, 79, false, Top::Blank, 1, 13, 68},
    {"Matron encounter", &kMatronEncounterPicture, 79, true, Top::None, 0, 0, 78},
    {"Matron portrait", &kMatronPortraitPicture, 79, true, Top::None, 0, 2, 76},
    {"Matron fall", &kMatronFallPicture, 79, true, Top::None, 0, 4, 67},
};

// First and last drawn columns over rows [from, to).
std::pair<int, int> drawnColumns(const BossPictureRows& rows, int from, int to) {
  // first starts above any column and last below any column, so a range with no drawn character
  // returns {999, -1}, which matches no entry in kShapes.
  int first = 999, last = -1;
  for (int i = from; i < to; ++i) {
    // Copying the row into a std::string gives access to find_first_not_of and find_last_not_of.
    const std::string row = rows[i];
    const auto left = row.find_first_not_of(' ');
    // Empty or all-space rows leave the range unchanged.
    if (left == std::string::npos) continue;
    first = std::min(first, static_cast<int>(left));
    last = std::max(last, static_cast<int>(row.find_last_not_of(' ')));
  }
  return {first, last};
}

TEST(BossPictureRows, EveryPictureHasItsRowsColumnsAndBlankTop) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const BossPictureRows& rows = *shape.rows;
    int longest = 0;
    // Only the first 18 rows are measured, matching the 18 rows the full routines print.
    for (int i = 0; i < 18; ++i) {
      const int length = static_cast<int>(std::strlen(rows[i]));
      longest = std::max(longest, length);
      if (shape.everyRow) {
        EXPECT_EQ(length, shape.longest) << "row " << i;
      }
      // Each character must be printable ASCII, 32 through 126, so no tab, control byte or high
      // byte reaches the terminal.
      for (const char* c = rows[i]; *c; ++c) EXPECT_TRUE(*c >= 32 && *c < 127) << "row " << i;
    }
    EXPECT_EQ(longest, shape.longest);
    // The longest row stays below 80 columns, the width drawnColor scans.
    EXPECT_LE(longest, 79);
    // With Top::None, blankTop is 0 and this loop does not run.
    for (int i = 0; i < shape.blankTop; ++i) {
      const std::string row = rows[i];
      if (shape.top == Top::Empty) {
        EXPECT_TRUE(row.empty()) << "row " << i;
      }
      if (shape.top == Top::Blank) {
        EXPECT_FALSE(row.empty());
        EXPECT_EQ(row.find_first_not_of(' '), std::string::npos) << "row " << i;
      }
    }
    // A drawn character in row blankTop makes the count exact rather than just a lower bound.
    EXPECT_NE(std::string(rows[shape.blankTop]).find_first_not_of(' '), std::string::npos);
    // The columns are taken over all 18 rows, so one wide row sets first or last for the whole
    // picture.
    EXPECT_EQ(drawnColumns(rows, 0, 18), std::make_pair(shape.first, shape.last));
  }
}

// Over just the first kBossPictureTopRows rows, the Reaper's rightmost drawn column is 58, one
// less than the 59 its full 18 rows reach.
TEST(BossPictureRows, TheReaperTopPartIsOneColumnNarrower) {
  EXPECT_EQ(drawnColumns(kReaperPicture, 0, kBossPictureTopRows), std::make_pair(18, 58));
}

// A word: letters and digits (joined by hyphens) with two different letters, or a letter
// and a digit. A run of one letter ("OO", "vvvv") is drawing, not a word.
std::vector<std::string> wordsIn(const BossPictureRows& rows) {
  std::vector<std::string> words;
  // Each row is copied into a std::string so the search helpers can be used on it.
  for (const std::string row : rows) {
    std::size_t at = 0;
    // Each pass starts a token at the next letter or digit at or after at.
    while ((at = row.find_first_of(kAlnum, at)) != std::string::npos) {
      // The token runs on through letters, digits and hyphens, so "H-001" is read as one token.
      std::size_t end = row.find_first_not_of(std::string(kAlnum) + "-", at);
      if (end == std::string::npos) end = row.size();
      while (row[end - 1] == '-') --end;
      const std::string token = row.substr(at, end - at);
      // Scanning resumes after the token; the dropped hyphens are not in kAlnum and are skipped by
      // the next search.
      at = end;
      std::string letters;
      bool digit = false;
      for (const char c : token) {
        // letters collects distinct letters and is case-sensitive, so "Oo" counts two letters;
        // "vvvv" gives one letter and no digit, so it is not a word.
        if (std::isalpha(static_cast<unsigned char>(c)) && letters.find(c) == std::string::npos) {
          letters += c;
        }
        digit = digit || std::isdigit(static_cast<unsigned char>(c));
      }
      // "H-001" gives letters "H" and a digit, so it is kept as a word.
      if (letters.size() >= 2 || (letters.size() == 1 && digit)) words.push_back(token);
    }
  }
  return words;
}

// Only the two robots carry a word: their chest labels. The Keeper's picture also stands
// under the last act's Guardian, so it names no one.
TEST(BossPictureRows, PicturesHoldNoWordsButTheRobotsLabels) {
  for (const Shape& shape : kShapes) {
    if (shape.rows == &kSlimePicture) continue;  // shaded with letters, not a line drawing
    SCOPED_TRACE(shape.name);
    std::vector<std::string> allowed;
    if (shape.rows == &kSeekerPicture) allowed = {"H-001"};
    if (shape.rows == &kCrusherPicture) allowed = {"H-002"};
    // The vectors are compared in order and by count, so a label that appears twice, or any extra
    // word, fails.
    EXPECT_EQ(wordsIn(*shape.rows), allowed);
  }
}

TEST(BossPictureRows, TheSlimeIsShadedWithLettersDigitsAndMarks) {
  for (const char* row : kSlimePicture) {
    for (const char* c = row; *c; ++c) {
      // The only marks allowed besides letters and digits are space, comma, period, colon and at
      // sign.
      const bool allowed = std::isalnum(static_cast<unsigned char>(*c)) || std::strchr(" ,.:@", *c);
      EXPECT_TRUE(allowed) << "'" << *c << "'";
    }
  }
}

class BossPictureScreen : public LocationTest {
 protected:
  // Draws at row 3 after a foreign colour; returns the rows printed.
  void drawFromRow3(void (*routine)()) {
    // Clearing and then printing three newlines leaves the cursor at row 3, column 0, where every
    // row check in kRoutines begins.
    runConsoleCommand("CLS");
    out() << "\n\n\n";
    // The foreign colour means the colour seen after drawing comes from the routine whenever its
    // listed colour differs from 12.
    setTextColor(12);
    routine();
  }
  // The colour of the first drawn character on screen rows 3..3+count.
  TCOD_ColorRGBA drawnColor(int count) const {
    // Rows are scanned top to bottom and left to right. Spaces and zero cells are skipped. If
    // nothing is drawn, the result is a value-initialised colour with every channel zero.
    for (int y = 3; y < 3 + count; ++y) {
      for (int x = 0; x < 80; ++x) {
        if (terminal.cell(x, y).ch != ' ' && terminal.cell(x, y).ch != 0) {
          return terminal.cell(x, y).fg;
        }
      }
    }
    return {};
  }
};

// One drawing routine, the picture it must reproduce, its colour code, and how many picture rows
// it prints (15 for the Top variants, 18 otherwise).
struct Routine {
  void (*draw)();
  const BossPictureRows* rows;
  int color;
  int rowCount;
};

// Some pictures are reused under other colours: the monitor picture appears in 11 for intros and 7
// for portraits, and the Keeper picture also serves the Infernal Guardian.
const Routine kRoutines[] = {
    {drawBossEncounterArt, &kEncounterPicture, 11, 18},
    {drawBlueSlimeIntroPortrait, &kSlimePicture, 11, 18},
    {drawBlueSlimePortrait, &kSlimePicture, 7, 18},
    {drawTerminalBossIntroPortrait, &kMonitorPicture, 11, 18},
    {drawTerminalBossIntroPortraitTop, &kMonitorPicture, 11, 15},
    {drawTerminalBossPortrait, &kMonitorPicture, 7, 18},
    {drawDoctorIntroPortrait, &kDoctorPicture, 16, 18},
    {drawDoctorIntroPortraitTop, &kDoctorPicture, 16, 15},
    {drawDoctorPortrait, &kDoctorPicture, 16, 18},
    {drawReaperIntroPortrait, &kReaperPicture, 16, 18},
    {drawReaperIntroPortraitTop, &kReaperPicture, 16, 15},
    {drawReaperPortrait, &kReaperPicture, 16, 18},
    {drawMysticGuardianIntroPortrait, &kMysticGuardianPicture, 16, 18},
    {drawMysticGuardianPortrait, &kMysticGuardianPicture, 16, 18},
    {drawFallenIntroPortrait, &kFallenPicture, 16, 18},
    {drawFallenIntroPortraitTop, &kFallenPicture, 16, 15},
    {drawFallenPortrait, &kFallenPicture, 16, 18},
    {drawAdamIntroPortrait, &kMonitorPicture, 11, 18},
    {drawAdamPortrait, &kMonitorPicture, 7, 18},
    {drawSeekerIntroPortrait, &kSeekerPicture, 16, 18},
    {drawSeekerPortrait, &kSeekerPicture, 16, 18},
    {drawCrusherIntroPortrait, &kCrusherPicture, 16, 18},
    {drawCrusherPortrait, &kCrusherPicture, 16, 18},
    {drawMachinistIntroPortrait, &kMachinistPicture, 16, 18},
    {drawMachinistPortrait, &kMachinistPicture, 16, 18},
    {drawCynIntroPortrait, &kCynPicture, 16, 18},
    {drawCynPortrait, &kCynPicture, 16, 18},
    {drawKeeperIntroPortrait, &kKeeperPicture, 16, 18},
    {drawKeeperPortrait, &kKeeperPicture, 16, 18},
    {drawAdam2IntroPortrait, &kMonitorPicture, 11, 18},
    {drawAdam2Portrait, &kMonitorPicture, 7, 18},
    {drawPenitentIntroPortrait, &kPenitentPicture, 16, 18},
    {drawPenitentPortrait, &kPenitentPicture, 16, 18},
    {drawTribunalIntroPortrait, &kTribunalPicture, 16, 18},
    {drawTribunalPortrait, &kTribunalPicture, 16, 18},
    {drawMegalithIntroPortrait, &kMegalithPicture, 16, 18},
    {drawMegalithPortrait, &kMegalithPicture, 16, 18},
    {drawRevenantIntroPortrait, &kRevenantPicture, 16, 18},
    {drawRevenantPortrait, &kRevenantPicture, 16, 18},
    {drawLegionWarriorIntroPortrait, &kLegionWarriorPicture, 16, 18},
    {drawLegionWarriorPortrait, &kLegionWarriorPicture, 16, 18},
    {drawInfernalGuardianIntroPortrait, &kKeeperPicture, 16, 18},
    {drawInfernalGuardianPortrait, &kKeeperPicture, 16, 18},
    {drawMatronPortrait, &kMatronPortraitPicture, 12, 18},
};

TEST_F(BossPictureScreen, EachRoutinePrintsItsRowsInItsColourAndLeavesWhite) {
  int index = 0;
  for (const Routine& routine : kRoutines) {
    SCOPED_TRACE("routine " + std::to_string(index++));
    drawFromRow3(routine.draw);
    for (int i = 0; i < routine.rowCount; ++i) {
      std::string expected = (*routine.rows)[i];
      // The screen row is compared without trailing spaces. An all-space row gives npos + 1 = 0,
      // so erase empties it and an empty screen row is expected.
      expected.erase(expected.find_last_not_of(' ') + 1);
      EXPECT_EQ(row(3 + i), expected) << "row " << i;
    }
    // The row after the picture is empty and the cursor sits at its column 0, so the routine ends
    // with one newline and adds no extra blank line.
    EXPECT_EQ(row(3 + routine.rowCount), "");
    EXPECT_EQ(terminal.row, 3 + routine.rowCount);
    EXPECT_EQ(terminal.column, 0);
    // The routine must hand back colour 15, so text printed after it is white.
    EXPECT_EQ(textColor, 15);
    const TCOD_ColorRGBA color = drawnColor(routine.rowCount);
    const TCOD_ColorRGBA want = colorOf(routine.color);
    // Only red, green and blue are compared; alpha is ignored.
    EXPECT_TRUE(color.r == want.r && color.g == want.g && color.b == want.b);
  }
}

// One meter explanation: its routine, the title expected on screen row 19, the bar's text, the
// bar's first column and colour, and the rule expected on row 22.
struct Box {
  void (*explain)();
  const char* title;
  const char* bar;
  int barColumn;
  int barColor;
  const char* lastRule;
};

TEST_F(BossPictureScreen, MeterBoxesTakeFourRowsWithTheirBarsColours) {
  const Box boxes[] = {
      {explainTranslocationMeter, "    [TRANSLOCATION METER] --> [LOCK]", "LOCK", 31, 13,
       "     - If the boss LOCKS ON, a MISSILE will be launched at your face!"},
      {explainDivinationMeter, "    [DIVINATION METER] --> [>>>>>]", "[>>>>>]", 27, 14,
       "     - If the meter is FILLED, the boss will HEAL for a large amount!"},
      {explainDecimationMeter, "    [DECIMATION METER] --> [>>>>>>>>>>]", "[>>>>>>>>>>]", 27, 10,
       "     - If the bar is FILLED, the boss will TRAMPLE you!"},
      {explainLacerationMeter, "    [LACERATION METER] --> [>>>>>>>>>>]", "[>>>>>>>>>>]", 27, 12,
       "     - If you are bleeding when meter is FILLED, you take EXTRA damage!"},
  };
  for (const Box& box : boxes) {
    SCOPED_TRACE(box.title);
    runConsoleCommand("CLS");
    // Nineteen newlines put the cursor at row 19, column 0.
    out() << "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n";
    setTextColor(12);
    box.explain();
    EXPECT_EQ(row(19), box.title);
    EXPECT_EQ(row(22), box.lastRule);
    // The box fills rows 19 to 22, so the cursor must end at row 23, column 0.
    EXPECT_EQ(terminal.row, 23);
    EXPECT_EQ(terminal.column, 0);
    EXPECT_EQ(textColor, 15);
    const auto same = [](TCOD_ColorRGBA a, TCOD_ColorRGBA b) {
      return a.r == b.r && a.g == b.g && a.b == b.b;
    };
    // Column 4 is the opening bracket of the title, after its four leading spaces.
    EXPECT_TRUE(same(terminal.cell(4, 19).fg, colorOf(10)));
    EXPECT_TRUE(same(terminal.cell(box.barColumn, 19).fg, colorOf(box.barColor)));
    // end is the bar's last column. For example, "[>>>>>]" is 7 characters starting at 27, so it
    // ends at column 33.
    const int end = box.barColumn + static_cast<int>(std::strlen(box.bar)) - 1;
    EXPECT_TRUE(same(terminal.cell(end, 19).fg, colorOf(box.barColor)));
    // Column 5 of row 20 is checked to be white.
    EXPECT_TRUE(same(terminal.cell(5, 20).fg, colorOf(15)));
    // Only the word LOCK is coloured alone: its brackets stay white.
    if (box.explain == explainTranslocationMeter) {
      EXPECT_TRUE(same(terminal.cell(box.barColumn - 1, 19).fg, colorOf(15)));
      // For "LOCK" at column 31, column 30 holds "[" and column 35 holds "]".
      EXPECT_TRUE(same(terminal.cell(box.barColumn + 4, 19).fg, colorOf(15)));
    }
  }
}

}  // namespace
