/*
 * Tests for the talents page: how it draws its rows and colours, how chooseTalent fills the two
 * slots, and how keys choose, reset and leave for the library. An unlock flag counts as unlocked
 * only at 2. SetUp zeroes all five flags and both slots, so every test starts with nothing
 * unlocked or chosen.
 */
#include "town/talents.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/terminal.h"
#include "state/abilities.h"
#include "support/location_test.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";
// The five talent rows exactly as the page prints them, in key order 1 to 5.
const char* const kRows[] = {
    " [1] Blood Spring : [If HP < 50%, +1% MAX HP per turn] [Need: 300 VIT]",
    " [2] Brute Force  : [Increase combat damage by 25%]    [Need: 300 STR]",
    " [3] Arcane Might : [If MP < 33%, +1% ATK per turn]    [Need: 300 INT]",
    " [4] Swift Hands  : [All attacks increase combo by 2]  [Need: 300 DEX]",
    " [5] Steady Will  : [Immune to statuses for 10 turns]  [Need: 300 WIS]",
};

class TalentsTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    for (double* flag : flags()) *flag = 0;
    talentSlot1 = talentSlot2 = 0;
  }
  // The five unlock flags in key order, so SetUp can clear them in one loop.
  static std::array<double*, 5> flags() {
    return {&talentBloodSpringUnlocked, &talentBruteForceUnlocked, &talentArcaneMightUnlocked,
            &talentSwiftHandsUnlocked, &talentSteadyWillUnlocked};
  }
  bool play(const std::string& script) { return playLocation(showTalents, script); }
  int locationRow() const { return rowStarting("| TALENTS: "); }
};

TEST_F(TalentsTest, ThePageShowsLabelRowsAndColours) {
  talentBruteForceUnlocked = 2;
  talentSwiftHandsUnlocked = 2;
  talentSteadyWillUnlocked = 1;  // anything but 2 is locked
  // Slot 1 holds talent 4, which leaves one of the two points unallocated, as the header shows.
  talentSlot1 = 4;
  play("");
  const int y = locationRow();
  ASSERT_GT(y, 0);
  EXPECT_EQ(row(y - 1), kFrame);
  EXPECT_EQ(row(y), "| TALENTS: 1 Point Unallocated " + std::string(36, ' ') + "[R] Reset  |");
  EXPECT_EQ(row(y).size(), 79u);
  EXPECT_EQ(terminal.cell(11, y).fg, colorOf(7));
  EXPECT_EQ(terminal.cell(68, y).fg, colorOf(11)) << "R is usable with a slot filled";
  EXPECT_EQ(row(y + 1), kFrame);
  // Locked talents are grey (7), the unlocked Brute Force is white (15), and Swift Hands, which
  // sits in slot 1, is green (10).
  const int rowColors[] = {7, 15, 7, 10, 7};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(row(y + 2 + i), kRows[i]);
    EXPECT_EQ(terminal.cell(2, y + 2 + i).fg, colorOf(11)) << "every key looks the same";
    EXPECT_EQ(terminal.cell(5, y + 2 + i).fg, colorOf(rowColors[i])) << "talent " << i + 1;
  }
  EXPECT_EQ(row(y + 7), " [A] Back");
  EXPECT_EQ(row(y + 8), kFrame);
  EXPECT_EQ(row(y + 9), ">");
}

TEST_F(TalentsTest, ChoosingFillsTheFirstFreeSlotOnly) {
  const struct {
    double slot1, slot2;
    int talent;
    double after1, after2;
  } cases[] = {
      {0, 0, 1, 1, 0}, {1, 0, 1, 1, 0}, {1, 0, 3, 1, 3},
      {1, 3, 5, 1, 3}, {0, 0, 2, 0, 0},  // locked
      {0, 3, 3, 3, 3},                   // an empty first slot is filled first, as the page has it
  };
  for (const auto& c : cases) {
    talentBloodSpringUnlocked = talentArcaneMightUnlocked = talentSteadyWillUnlocked = 2;
    talentBruteForceUnlocked = 0;
    talentSlot1 = c.slot1;
    talentSlot2 = c.slot2;
    chooseTalent(c.talent);
    EXPECT_EQ(talentSlot1, c.after1) << c.slot1 << "," << c.slot2 << " + " << c.talent;
    EXPECT_EQ(talentSlot2, c.after2) << c.slot1 << "," << c.slot2 << " + " << c.talent;
  }
}

TEST_F(TalentsTest, KeysChooseResetAndLeaveForTheLibrary) {
  talentBloodSpringUnlocked = 2;
  // The second '1' finds Blood Spring already in slot 1 and leaves slot 2 empty.
  play("1\n1\n");
  EXPECT_EQ(talentSlot1, 1);
  EXPECT_EQ(talentSlot2, 0);
  int y = locationRow();
  EXPECT_EQ(row(y).substr(0, 30), "| TALENTS: 1 Point Unallocated");
  EXPECT_EQ(terminal.cell(6, y + 2).fg, colorOf(10));

  talentSteadyWillUnlocked = 2;
  play("5\n");
  EXPECT_EQ(talentSlot2, 5);
  y = locationRow();
  // With both slots filled the point count is dropped, and 57 spaces keep [R] Reset in its column.
  EXPECT_EQ(row(y), "| TALENTS:" + std::string(57, ' ') + "[R] Reset  |");

  play("r\n");
  EXPECT_EQ(talentSlot1, 0);
  EXPECT_EQ(talentSlot2, 0);
  y = locationRow();
  EXPECT_EQ(row(y).substr(0, 30), "| TALENTS: 2 Points Unallocate");
  EXPECT_EQ(terminal.cell(68, y).fg, colorOf(7)) << "nothing to reset";
  // 'R' works in either case, and '9' is not a talent key, so both slots stay empty.
  play("R\n9\n");
  EXPECT_EQ(talentSlot1, 0);

  // Back ends the play with a false result and opens the library's screen.
  EXPECT_FALSE(play("A\n"));
  EXPECT_GT(rowStarting("| LIBRARY:"), 0);
}

}  // namespace
