/*
 * Checks the class text printers: the blurb, the starting-perk panel with its colours, the
 * two-screen perk page for each class, and quirks in the perk slot tables. The printers write at
 * the cursor. The tests therefore read terminal.row and column to see how many rows each printer
 * used, and they check that names outside the exact spellings print nothing.
 */
#include "creation/class_texts.h"

#include <string>

#include "creation/perk_rows.h"
#include "creation_test_support.h"
#include "runtime/print_stream.h"
#include "state/character.h"

namespace {

class ClassTextsTest : public CreationTest {};

TEST_F(ClassTextsTest, BlurbIsSixRowsForTheSixClassesAndNothingElse) {
  className = "Wizard";
  printClassBlurb();
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(row(1), "  You are a Wizard, and enjoy copious amounts of INTELLIGENCE!");
  EXPECT_EQ(row(2), "  What you lack in brawn, you more than make up for in smarts.");
  EXPECT_EQ(row(5), "");
  // The cursor ends at row 6, the start of the row after the blurb.
  EXPECT_EQ(terminal.row, 6);
  // Only exact spellings match, so lower case, a trailing blank, an empty name and Battlemage
  // print nothing and leave the cursor at 0,0.
  for (const char* word : {"Battlemage", "wizard", "Wizard ", ""}) {
    runConsoleCommand("CLS");
    className = word;
    printClassBlurb();
    EXPECT_EQ(terminal.row, 0) << word;
    EXPECT_EQ(terminal.column, 0) << word;
  }
}

TEST_F(ClassTextsTest, StartingPanelIsSevenRowsWithGreyEffects) {
  className = "Barbarian";
  // The first quote keeps the caller's colour 12. Effects print in 7, the later quote in 15, and
  // 15 stays set at the end.
  setTextColor(12);
  printStartingPerks();
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(row(1), "  The more pain I'm in, the bigger my muscles get.");
  EXPECT_EQ(row(2), "    - Regenerate 5% of MAX HP per turn if health is below 50%");
  EXPECT_EQ(row(3), "");
  EXPECT_EQ(row(5), "    - 50% chance for Whirlwind [2] to GUARD BREAK");
  EXPECT_EQ(row(6), "");
  EXPECT_EQ(terminal.row, 7);
  EXPECT_EQ(terminal.column, 0);
  EXPECT_EQ(colourAt(2, 1), 12);  // first quote in the caller's colour
  EXPECT_EQ(colourAt(6, 2), 7);
  EXPECT_EQ(colourAt(2, 4), 15);
  EXPECT_EQ(textColor, 15);
}

TEST_F(ClassTextsTest, BattlemagePanelAndUnknownWords) {
  className = "Battlemage";
  printStartingPerks();
  EXPECT_EQ(row(1), "  BATTLEMAGE: enemies quick, and eliminate them even quicker.");
  EXPECT_EQ(row(2), "    - When ULT is fully charged, DODGE chance is increased THREEFOLD.");
  EXPECT_EQ(row(5), "    - Guided Arrow [1] will interrupt CHARGING enemies.");
  // An empty or misspelt name still uses one row but leaves the caller's colour 12 in place.
  for (const char* word : {"", "ranger", "Ranger "}) {
    runConsoleCommand("CLS");
    setTextColor(12);
    className = word;
    printStartingPerks();
    EXPECT_EQ(terminal.row, 1) << word;
    EXPECT_EQ(textColor, 12) << word;
  }
}

// Each case ties a class name to its page printer and the effect line expected on row 9.
struct PageCase {
  const char* name;
  void (*page)();
  const char* slot3Effect;
};

TEST_F(ClassTextsTest, EveryPerkPageFillsTwoScreensOf24RowsAndEndsCleared) {
  const PageCase pages[] = {
      {"Barbarian", &printBarbarianPerks, "    - Using Cleave [1] will remove ENSNARE effects"},
      {"Paladin", &printPaladinPerks, "    - Riposte will HEAL for 50% of damage dealt"},
      {"Assassin", &printAssassinPerks, "    - Gain 30 MP when DODGING enemy attacks"},
      {"Wizard", &printWizardPerks, "    - Gain 20 MP per turn when enemy is FROZEN or BURNED"},
      {"Druid", &printDruidPerks, "    - Gain 10 MP per turn per MARK currently on enemy"},
      {"Ranger", &printRangerPerks, "    - Gain 30 MP on all CRITICAL hits"},
      {"Battlemage", &printBattlemagePerks, "    - Gain 30 MP on all CRITICAL hits."},
  };
  for (const PageCase& c : pages) {
    SCOPED_TRACE(c.name);
    // First screen: waiting at its pause.
    runConsoleCommand("CLS");
    runUntilWaiting(c.page);
    EXPECT_EQ(row(0), frame());
    EXPECT_EQ(row(7), "");
    EXPECT_EQ(row(9), c.slot3Effect);
    EXPECT_EQ(row(23), frame());
    EXPECT_NE(row(24).find("Press any key to continue..."), std::string::npos);
    EXPECT_EQ(colourAt(6, 9), 7);
    expectRowsWithin79();
    // Second screen after one key.
    runConsoleCommand("CLS");
    // One key passes the first screen's pause and reaches the second screen.
    keys("x");
    runUntilWaiting(c.page);
    EXPECT_EQ(row(0), frame());
    EXPECT_EQ(row(1), "");
    EXPECT_EQ(row(23), frame());
    EXPECT_NE(row(24).find("Press any key to continue..."), std::string::npos);
    expectRowsWithin79();
    // Both keys: the page returns with the screen clear and white set.
    runConsoleCommand("CLS");
    setTextColor(12);
    // After both pauses the page clears the screen and sets colour 15, replacing the caller's 12.
    keys("xy");
    c.page();
    for (int y = 0; y < 25; ++y) EXPECT_EQ(row(y), "");
    EXPECT_EQ(terminal.row, 0);
    EXPECT_EQ(textColor, 15);
  }
}

TEST_F(ClassTextsTest, PerkRowsKeepTheirQuirks) {
  // These table quirks are checked as they stand: the Druid effect has two blanks after its dash,
  // the Wizard quote is exactly 79 long, and Battlemage slots 10 and 11 hold only blanks.
  EXPECT_STREQ(creation::kDruidPageSlots[4].effect,
               "    -  Damage dealt by Slash [1] increases over the course of combat");
  EXPECT_STREQ(creation::kBarbarianPageSlots[5].effect, "    - Adrenal smash has 100% CRIT chance");
  EXPECT_EQ(std::string(creation::kWizardPageSlots[3].quote).size(), 79u);
  EXPECT_STREQ(creation::kBattlemagePageSlots[10].quote, "  ");
  EXPECT_STREQ(creation::kBattlemagePageSlots[11].effect, "    ");
  // Every written quote is two blanks and the character's own words.
  for (const auto* slots :
       {creation::kBarbarianPageSlots, creation::kPaladinPageSlots, creation::kAssassinPageSlots,
        creation::kWizardPageSlots, creation::kDruidPageSlots}) {
    for (int i = 0; i < creation::kPageSlots; ++i) {
      const std::string quote = slots[i].quote;
      EXPECT_EQ(quote.substr(0, 2), "  ");
      EXPECT_NE(quote[2], ' ');
      EXPECT_LE(quote.size(), 79u);
      EXPECT_EQ(std::string(slots[i].effect).substr(0, 6), "    - ");
    }
  }
}

}  // namespace
