/*
 * Tests the trials page and the check that runs on a hub pass and marks trials done. It covers the
 * page's layout, marks and colours, each trial's threshold, announcing one trial per pass, the
 * flag reaching the main save, and the title-menu route. It also draws the pages no command opens.
 * The fixture zeroes the six done flags and every counter the trials read, and sets the rating to
 * 1200, so each test starts with no trial met.
 */
#include "activities/trials.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "activities/unreached_pages.h"
#include "runtime/jumps.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/main_save.h"
#include "state/town.h"
#include "support/location_test.h"

namespace {

// The frame is 79 characters wide: a plus, 77 dashes and a plus, covering columns 0 to 78.
const std::string kFrame = "+" + std::string(77, '-') + "+";

// Pointers to the six done flags in page order, so the fixture can clear them and doneCount can
// tally them.
double* const kDoneFlags[] = {&trialEmptyNestSyndromeDone,    &trialGreatUncleMidasDone,
                              &trialNooksAndGranniesDone,     &trialSteelToedPotatoDone,
                              &trialIndisputableChampionDone, &trialMarkOfInfiniteDedicationDone};

class TrialsTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    for (double* flag : kDoneFlags) *flag = 0;
    matronDefeatedClassic = goldLootedTotal = eventsExplored = arenaOpponentsDefeated = 0;
    rankedRating = 1200;
    for (double* level :
         {&barbarianSlot1Level, &battlemageSlot1Level, &rangerSlot2Level, &battlemageSlot2Level}) {
      *level = 0;
    }
  }
  // Runs the hub-pass check; true when it announced a trial and left for the hub.
  bool check(const std::string& script = "  ") { return playLocation(checkTrials, script); }
  int doneCount() const {
    int count = 0;
    // Any non-zero flag counts as done.
    for (const double* flag : kDoneFlags) count += *flag != 0;
    return count;
  }
};

TEST_F(TrialsTest, ThePageListsEveryTrialWithItsMarkAndProgress) {
  trialGreatUncleMidasDone = 1;
  // Progress is shown truncated, so 1234.9 gold prints as (1234).
  goldLootedTotal = 1234.9;
  eventsExplored = 1;
  arenaOpponentsDefeated = 0;
  keys(" ");
  showTrialsList();
  EXPECT_EQ(device->keysLeft(), 0u);
  EXPECT_EQ(row(0), kFrame);
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(row(2), std::string(37, ' ') + "Trials");
  // Trial i takes three rows starting at row 4 + 3i: the name with its mark, then the goal, then a
  // blank row.
  const char* const expected[6][2] = {
      {"             [ ] Empty Nest Syndrome",
       "                   Defeat The Matron in Classic or Lunatic Mode."},
      {"             [X] Great Uncle Midas",
       "                   Pick up 500K gold from slain enemies. (1234)"},
      {"             [ ] Nooks and Grannies",
       "                   Explore 500 obscure background events. (1)"},
      {"             [ ] Steel-Toed Potato",
       "                   Defeat 500 opponents in Arena or Matchmaking."},
      {"             [ ] Indisputable Champion",
       "                   Reach Grandmaster rank in Matchmaking."},
      {"             [ ] Mark of Infinite Dedication",
       "                   Reach Level 300 with any character."},
  };
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(row(4 + 3 * i), expected[i][0]);
    EXPECT_EQ(row(5 + 3 * i), expected[i][1]);
    EXPECT_EQ(row(6 + 3 * i), "");
  }
  // Column 14 of each name row holds the mark.
  EXPECT_EQ(terminal.cell(14, 4).fg, colorOf(12));  // open: red
  EXPECT_EQ(terminal.cell(14, 7).fg, colorOf(10));  // done: green
  EXPECT_EQ(terminal.cell(20, 8).fg, colorOf(8));
  EXPECT_EQ(row(22), "");
  EXPECT_EQ(row(23), kFrame);
  EXPECT_NE(row(24).find("Press any key"), std::string::npos);
}

// Each case sets its counter just short of the bound and then onto it. The gold trial needs more
// than 500000, so 500000 fails and 500000.5 passes. Rating 3599.5 fails, 3600 passes, and level
// 300 passes where 299 fails.
TEST_F(TrialsTest, EachTrialIsMetJustPastItsBound) {
  struct Case {
    void (*below)();
    void (*at)();
    double* done;
  };
  const Case cases[] = {
      {[] { matronDefeatedClassic = 0; }, [] { matronDefeatedClassic = 1; },
       &trialEmptyNestSyndromeDone},
      {[] { goldLootedTotal = 500000; }, [] { goldLootedTotal = 500000.5; },
       &trialGreatUncleMidasDone},
      {[] { eventsExplored = 500; }, [] { eventsExplored = 501; }, &trialNooksAndGranniesDone},
      {[] { arenaOpponentsDefeated = 500; }, [] { arenaOpponentsDefeated = 501; },
       &trialSteelToedPotatoDone},
      {[] { rankedRating = 3599.5; }, [] { rankedRating = 3600; }, &trialIndisputableChampionDone},
      {[] { battlemageSlot2Level = 299; }, [] { battlemageSlot2Level = 300; },
       &trialMarkOfInfiniteDedicationDone},
  };
  for (const Case& c : cases) {
    c.below();
    // An empty script is enough when the pass announces nothing and stays put.
    EXPECT_FALSE(check(""));
    EXPECT_EQ(*c.done, 0);
    c.at();
    EXPECT_TRUE(check());
    EXPECT_EQ(*c.done, 1);
    // A done trial is never announced again.
    EXPECT_FALSE(check(""));
  }
  EXPECT_EQ(doneCount(), 6);
}

// With the gold and arena trials both met, one pass completes only the gold trial. The second pass
// completes the arena trial, and a third finds nothing left.
TEST_F(TrialsTest, TwoTrialsMetAtOnceAreAnnouncedOnePassAtATime) {
  goldLootedTotal = 600000;
  arenaOpponentsDefeated = 700;
  EXPECT_TRUE(check());
  EXPECT_EQ(trialGreatUncleMidasDone, 1);
  EXPECT_EQ(trialSteelToedPotatoDone, 0);
  bool announced = false;
  for (const std::string& screen : device->keptScreens()) {
    announced |= screen.find("Picked up 500K gold from slain enemies.") != std::string::npos &&
                 screen.find("Congratulations! You've completed a Trial!") != std::string::npos;
  }
  EXPECT_TRUE(announced);
  // The page followed, with the trial marked; the main save holds the flag.
  EXPECT_EQ(row(7), "             [X] Great Uncle Midas");
  // Clearing the flag in memory and then loading the main file proves the check saved it.
  trialGreatUncleMidasDone = 0;
  loadMainFile();
  EXPECT_EQ(trialGreatUncleMidasDone, 1);

  EXPECT_TRUE(check());
  EXPECT_EQ(trialSteelToedPotatoDone, 1);
  EXPECT_FALSE(check(""));
}

// From the title menu, 3 shows the trials page. The last screen no longer holds the page, so the
// title came back after the key.
TEST(TrialsFromTitle, ThreeShowsThePageAndTheTitleReturns) {
  TempDir dir;
  const GameRun run = playGame(startupKeys(true) + "3\n \n");
  bool page = false;
  for (const std::string& screen : run.screens) {
    page |= screen.find("[ ] Mark of Infinite Dedication") != std::string::npos;
  }
  EXPECT_TRUE(page);
  EXPECT_EQ(run.exitCode, -1);
  EXPECT_EQ(run.screens.back().find("[ ] Mark of Infinite Dedication"), std::string::npos);
}

// The pages that no command opens still draw within the console and change nothing.
class UnreachedPages : public LocationTest {};

// Walks every unreached page in one test. The resting banner and the pictures are drawn without a
// key press, so no keys are fed for them.
TEST_F(UnreachedPages, EachPageDrawsItsRowsAndWaitsWhereItShould) {
  keys(" ");
  showChallengesPlaceholder();
  EXPECT_EQ(row(0), "                      [Challenges - Not Implemented Yet]");
  EXPECT_NE(terminal.cellRow(2).find("[ ] The Last One Grinding"), std::string::npos);
  EXPECT_EQ(device->keysLeft(), 0u);

  keys(" ");
  showFeedbackPage();
  EXPECT_EQ(row(0), kFrame);
  EXPECT_EQ(row(16), kFrame);
  EXPECT_EQ(row(17),
            std::string("  Enjoying the game? We'd love to hear from you! ") + kSupportContact);
  EXPECT_EQ(terminal.cell(50, 17).fg, colorOf(10));
  EXPECT_EQ(row(23), kFrame);

  showRestingBanner();
  EXPECT_EQ(row(0), kFrame);
  EXPECT_EQ(row(24), kFrame);
  EXPECT_NE(row(9).find("######"), std::string::npos);

  keys(" ");
  EXPECT_TRUE(playLocation(showZoneLockedNotice, " "));
  bool locked = false;
  for (int y = 0; y < 25; ++y) locked |= row(y) == "  This zone is locked.";
  EXPECT_TRUE(locked);

  // Clearing the console first means terminal.row counts only the rows the drawing printed: 18 for
  // the picture, 12 for the blank block.
  runConsoleCommand("CLS");
  drawRobotPicture();
  EXPECT_EQ(terminal.row, 18);
  for (int y = 0; y < 18; ++y) EXPECT_LE(row(y).size(), 79u);
  runConsoleCommand("CLS");
  printBlankBlock();
  EXPECT_EQ(terminal.row, 12);
}

}  // namespace
