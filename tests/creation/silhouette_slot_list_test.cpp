/*
 * Checks the body silhouettes and the slot list pages. Each silhouette is checked row by row: its
 * width, its centring on the console, and its head, chin and shoulder marks. Medium and Muscular
 * share the same head rows, and any word other than the five exact names draws nothing.
 * SlotListTest prints a page from a cleared screen in white for slot 1 with the tutorial off. It
 * checks the new-only rows, the saved-row format and colours, when a slot counts as saved, and
 * that page two reads only the slot-2 fields. The widest values must still fit in 79 columns.
 */
#include <string>
#include <vector>

#include "creation/body_silhouettes.h"
#include "creation/slot_list.h"
#include "creation_test_support.h"
#include "front/slot_page_lines.h"
#include "runtime/print_stream.h"
#include "state/account.h"
#include "state/character.h"
#include "state/settings.h"

namespace {

class SilhouetteTest : public CreationTest {};

struct SilhouetteCase {
  const char* bodyType;
  // Every body type has twelve widths, one per row, and widestStart is the first column of row 11.
  std::vector<int> widths;  // 0 for a blank row
  int widestStart;
};

TEST_F(SilhouetteTest, EachBodyTypeHasItsWidthsCentredOnTheConsole) {
  const SilhouetteCase cases[] = {
      {"Tiny", {0, 0, 6, 8, 10, 10, 10, 8, 6, 10, 18, 22}, 28},
      {"Thin", {8, 10, 12, 12, 12, 12, 12, 10, 8, 14, 22, 26}, 27},
      {"Medium", {10, 12, 14, 14, 14, 14, 14, 12, 10, 16, 24, 28}, 26},
      {"Muscular", {10, 12, 14, 14, 14, 14, 14, 12, 10, 20, 28, 32}, 24},
      {"Thick", {12, 14, 16, 16, 16, 16, 16, 14, 12, 22, 30, 34}, 23},
  };
  for (const SilhouetteCase& c : cases) {
    SCOPED_TRACE(c.bodyType);
    runConsoleCommand("CLS");
    bodyType = c.bodyType;
    drawBodySilhouette();
    out() << "after";
    // "after" lands on row 12, which shows the routine moved down twelve rows even past blank
    // rows.
    EXPECT_EQ(row(12), "after");  // twelve rows, blank ones included
    // Twice the row's start plus its width minus one gives twice its centre column. For Thick row
    // 11, 2 * 23 + 34 - 1 = 79, so every row centres on 39.5, while Tiny uses 77 and centres on
    // 38.5 (2 * 28 + 22 - 1).
    const int middleTimesTwo = std::string(c.bodyType) == "Tiny" ? 77 : 79;
    for (int y = 0; y < 12; ++y) {
      const std::string text = row(y);
      const std::size_t start = text.find_first_not_of(' ');
      if (c.widths[y] == 0) {
        EXPECT_EQ(start, std::string::npos);
        continue;
      }
      const int width = static_cast<int>(text.size() - start);
      EXPECT_EQ(width, c.widths[y]) << "row " << y;
      EXPECT_EQ(static_cast<int>(2 * start) + width - 1, middleTimesTwo) << "row " << y;
    }
    EXPECT_EQ(static_cast<int>(row(11).find_first_not_of(' ')), c.widestStart);
    // Top of the head, chin and shoulders in the picture's own characters.
    const std::string top = row(std::string(c.bodyType) == "Tiny" ? 2 : 0);
    EXPECT_EQ(top.substr(top.find_first_not_of(' '), 2), "_.");
    EXPECT_EQ(row(11).back(), '.');
    EXPECT_NE(row(9).find("_."), std::string::npos);
  }
}

TEST_F(SilhouetteTest, MediumAndMuscularShareTheHead) {
  for (int y = 0; y < 12; ++y) {
    const auto medium = findSilhouette("Medium")->rows[y];
    const auto muscular = findSilhouette("Muscular")->rows[y];
    // Rows 0 to 8 match exactly and rows 9 to 11 differ, which fits the widths table.
    if (y < 9) {
      EXPECT_EQ(medium, muscular) << y;
    } else {
      EXPECT_NE(medium, muscular) << y;
    }
  }
}

TEST_F(SilhouetteTest, UnknownWordsDrawNothingAndKeepTheColour) {
  // Matching is exact: an empty word, a lowercase name, a trailing space or an unknown word draws
  // nothing and leaves the cursor on row 0.
  for (const char* word : {"", "medium", "Medium ", "Huge"}) {
    runConsoleCommand("CLS");
    bodyType = word;
    drawBodySilhouette();
    out() << "x";
    EXPECT_EQ(row(0), "x") << word;
  }
  setTextColor(12);
  bodyType = "Thin";
  runConsoleCommand("CLS");
  drawBodySilhouette();
  // The silhouette is drawn in the caller's colour, and that colour is still set afterwards.
  EXPECT_EQ(colourAt(36, 0), 12);  // the caller's colour
  EXPECT_EQ(textColor, 12);
}

class SlotListTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    currentSlot = 1;
    tutorialOn = 0;
    tutorialLabel = "[Tutorial Off]";
    // anyCharacterSaved must be 1 for any slot row to show its saved form.
    anyCharacterSaved = 1;
  }
  // printPage clears and resets to white before each page, so its rows and colours are read from a
  // known start.
  void printPage(bool second) {
    runConsoleCommand("CLS");
    setTextColor(15);
    if (second) {
      printSlotListPageTwo();
    } else {
      printSlotListPageOne();
    }
  }
};

TEST_F(SlotListTest, EmptyPageShowsNewRowsAndFillsTheConsole) {
  bodyType = "Thick";
  printPage(false);
  // Printing page one replaces bodyType with "Medium".
  EXPECT_EQ(bodyType, "Medium");
  EXPECT_EQ(row(0), frame());
  EXPECT_EQ(row(13), frame());
  // Between the page tag and the tutorial label there are 50 spaces, so the label ends in column
  // 77.
  EXPECT_EQ(row(14), "  [Page ONE] " + std::string(50, ' ') + "[Tutorial Off]");
  EXPECT_EQ(row(15), frame());
  const std::vector<std::string> expected = {" [1] New Barbarian", " [2] New Paladin",
                                             " [3] New Assassin",  " [4] New Wizard",
                                             " [5] New Druid",     " [6] New Ranger"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(row(16 + i), expected[i]);
  EXPECT_EQ(row(22), " [Q] Swap" + std::string(60, ' ') + "[A] Back");
  EXPECT_EQ(row(23), frame());
  EXPECT_EQ(row(24), ">");
  EXPECT_EQ(terminal.row, 24);
  EXPECT_EQ(colourAt(2, 16), 10);
  EXPECT_EQ(colourAt(4, 16), 15);
  EXPECT_EQ(colourAt(2, 14), 16);
}

TEST_F(SlotListTest, SavedRowShowsNameLevelModeAndTime) {
  barbarianSlot1Level = 12;
  barbarianSlot1Name = "Grimbold";
  barbarianSlot1ModeName = "Classic";
  barbarianSlot1Hours = 3;
  barbarianSlot1Minutes = 25.9;
  wizardSlot1Level = 300;
  wizardSlot1Name = "Zyx";
  wizardSlot1ModeName = "Survival";
  wizardSlot1Hours = 0;
  wizardSlot1Minutes = 59.99;
  printPage(false);
  const std::string barbarian = row(16);
  // The load key is the class digit written twice. Minutes are cut, not rounded, so 25.9 prints as
  // 25m.
  EXPECT_EQ(barbarian, " [1] New Barbarian  -or- [11] Load Grimbold [<12>] <Classic> <3h 25m>");
  EXPECT_EQ(barbarian.substr(20, 4), "-or-");
  EXPECT_EQ(barbarian.substr(26, 2), "11");
  EXPECT_EQ(barbarian.substr(35, 8), "Grimbold");
  EXPECT_EQ(colourAt(26, 16), 10);
  // The level is cyan while its angle brackets and the mode are grey.
  EXPECT_EQ(colourAt(46, 16), 11);  // the level
  EXPECT_EQ(colourAt(44, 16), 7);
  EXPECT_EQ(colourAt(52, 16), 7);
  // A three-digit level and 59.99 minutes give "<300>" and "59m".
  EXPECT_EQ(row(19), " [4] New Wizard     -or- [44] Load Zyx [<300>] <Survival> <0h 59m>");
  EXPECT_EQ(textColor, 15);
}

TEST_F(SlotListTest, RowRuleNeedsLevelMarkerAndALivingName) {
  struct Case {
    double level;
    double saved;
    const char* name;
    bool savedForm;
  };
  const Case cases[] = {
      {0, 1, "Bob", false}, {1, 1, "Bob", true},    {5, 0, "Bob", false},   {5, 1, "Dead", false},
      {5, 1, "dead", true}, {5, 1, "Deadly", true}, {0.5, 1, "Bob", false},
  };
  for (const Case& c : cases) {
    paladinSlot1Level = c.level;
    anyCharacterSaved = c.saved;
    paladinSlot1Name = c.name;
    paladinSlot1ModeName = "Softcore";
    printPage(false);
    EXPECT_EQ(row(17).find("-or-") != std::string::npos, c.savedForm)
        << c.level << " " << c.saved << " " << c.name;
  }
}

TEST_F(SlotListTest, EmptyNameLeavesLoadBeforeTheLevel) {
  druidSlot1Level = 4;
  druidSlot1Name = "";
  druidSlot1ModeName = "Lunatic";
  printPage(false);
  // An empty name leaves two spaces after "Load", and the unset time fields print as "0h 0m".
  EXPECT_EQ(row(20), " [5] New Druid      -or- [55] Load  [<4>] <Lunatic> <0h 0m>");
}

TEST_F(SlotListTest, PageTwoReadsOnlySlotTwo) {
  currentSlot = 2;
  barbarianSlot1Level = 3;
  barbarianSlot1Name = "One";
  rangerSlot2Level = 7;
  rangerSlot2Name = "Two";
  rangerSlot2ModeName = "Classic";
  printPage(true);
  EXPECT_EQ(row(14).substr(0, 13), "  [Page TWO] ");
  EXPECT_EQ(row(16), " [1] New Barbarian");
  // Page two shows only the slot-2 Ranger, and the Barbarian's slot-1 data is left off.
  EXPECT_EQ(row(21).substr(0, 43), " [6] New Ranger     -or- [66] Load Two [<7>");
  printPage(false);
  EXPECT_NE(row(16).find("Load One"), std::string::npos);
  EXPECT_EQ(row(21), " [6] New Ranger");
}

TEST_F(SlotListTest, LongestNamesAndTimesStayWithin79Columns) {
  // Every class gets the widest values at once: level 300, a ten-letter name and "Survival". The
  // Barbarian also gets 9999 hours, and the tutorial label is the "On" form.
  for (double* level : {&barbarianSlot1Level, &paladinSlot1Level, &assassinSlot1Level,
                        &wizardSlot1Level, &druidSlot1Level, &rangerSlot1Level}) {
    *level = 300;
  }
  for (std::string* name : {&barbarianSlot1Name, &paladinSlot1Name, &assassinSlot1Name,
                            &wizardSlot1Name, &druidSlot1Name, &rangerSlot1Name}) {
    *name = "Abcdefghij";
  }
  for (std::string* mode : {&barbarianSlot1ModeName, &paladinSlot1ModeName, &assassinSlot1ModeName,
                            &wizardSlot1ModeName, &druidSlot1ModeName, &rangerSlot1ModeName}) {
    *mode = "Survival";
  }
  barbarianSlot1Hours = 9999;
  barbarianSlot1Minutes = 59.9;
  tutorialOn = 1;
  tutorialLabel = "[Tutorial On] ";
  printPage(false);
  expectRowsWithin79();
  EXPECT_EQ(terminal.row, 24);
}

}  // namespace
