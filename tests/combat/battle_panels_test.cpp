/*
 * Tests the battle panels drawn on the headless terminal from the combat fixture. Each test sets
 * shared battle globals, calls one drawing or prompt routine, and reads back the printed rows and
 * cell colours. Between draws within a test, the terminal and its cursor are reset so that
 * printed() holds only the newest output.
 */
#include "combat/battle_panels.h"

#include <gtest/gtest.h>

#include <string>

#include "combat_fixture.h"

namespace {

using BattlePanels = CombatTest;

// The frame is 79 characters wide: a plus, 77 dashes and a plus.
const std::string kFrame = "+" + std::string(77, '-') + "+";

TEST_F(BattlePanels, BannersLayTheirWordsOverTheMiddle) {
  showBlindingPoisonBanner();
  const std::vector<std::string> rows = printed();
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], kFrame);
  const std::string filler = " " + std::string(77, ':');
  EXPECT_EQ(rows[1], filler);
  // Each word row is 78 characters, for example 1 + 34 + 10 (" BLINDING ") + 33, with the word set
  // in the colon filler.
  EXPECT_EQ(rows[5], " " + std::string(34, ':') + " BLINDING " + std::string(33, ':'));
  EXPECT_EQ(rows[6], " " + std::string(35, ':') + " POISON " + std::string(34, ':'));
  EXPECT_EQ(rows[8], " " + std::string(34, ':') + " [4] Heal " + std::string(33, ':'));
  EXPECT_EQ(rows[11], kFrame);
  EXPECT_EQ(rows[12], ">");

  // Every other banner is drawn on a cleared screen and must fit in 79 columns; the last one
  // drawn, the Blinded banner, is checked at column 35 afterwards.
  for (void (*banner)() : {showDrunkBanner, showTemporarilyBlindedBanner, showBlindedBanner}) {
    terminal.clear();
    terminal.row = terminal.column = 0;
    banner();
    for (const std::string& row : printed()) EXPECT_LE(row.size(), 79u);
  }
  EXPECT_EQ(printed()[5].substr(35, 9), " BLINDED ");
}

TEST_F(BattlePanels, StatusTagsInOrder) {
  inBattle = 1;
  enemyEnraged = 2;
  enemyBleed = 14;
  enemyMark = 2;
  printEnemyStatusLine();
  EXPECT_EQ(printed().front(), "[ENRAGED(2)] [BLEED(14)][MARK(2)]");
  expectWordColor("ENRAGED", 12);
  expectWordColor("[MARK", 10);

  terminal.clear();
  terminal.row = terminal.column = 0;
  enemyName = "Blue Slime";
  printEnemyStatusLine();
  // Renaming the enemy to "Blue Slime" leaves only the ENRAGED tag, though bleed and mark are
  // still set.
  EXPECT_EQ(printed().front(), "[ENRAGED(2)]");

  terminal.clear();
  terminal.row = terminal.column = 0;
  enemyName = "Goblin";
  enemyEnraged = 0;
  enemyBleed = 99;
  printEnemyStatusLine();
  // A bleed of 99 prints as "[[BLEED]]" with no count.
  EXPECT_EQ(printed().front(), "[[BLEED]][MARK(2)]");

  terminal.clear();
  terminal.row = terminal.column = 0;
  inBattle = 0;
  printEnemyStatusLine();
  EXPECT_TRUE(printed().empty());
}

TEST_F(BattlePanels, TheResumeQuestionRepeatsUntilOne) {
  // A "2", "yes", an empty line and a padded "  1  " must all be consumed by the prompt.
  keys("2\nyes\n\n  1  \n");
  askResumeAfterWrongKeys();
  EXPECT_EQ(device->keysLeft(), 0u);
  EXPECT_EQ(row(21), kFrame);
  EXPECT_EQ(row(22), "  Uh oh! Would you like to resume the game?   [1] Yes");
  expectWordColor("1]", 10);
}

TEST_F(BattlePanels, TheTombstoneCross) {
  drawTombstone();
  const std::vector<std::string> rows = printed();
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0], kFrame);
  EXPECT_EQ(rows[1], std::string(40, ' ') + "_._");
  EXPECT_EQ(rows[4], std::string(35, ' ') + "|....:::....|");
  EXPECT_EQ(rows[10], std::string(41, ' ') + "'");
  EXPECT_EQ(rows[11], kFrame);
  expectWordColor("|....", 12);
}

}  // namespace
