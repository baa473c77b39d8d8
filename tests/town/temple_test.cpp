/*
 * Tests the temple screen through the LocationTest fixture: each test sets state globals, feeds a
 * key script to play, then checks the terminal's rows and cell colours, the effect counts in the
 * audio log, the kept screens and the state left behind. State carries over between play calls
 * within one test, so a later script starts from what the earlier one left, as the refusal checks
 * after smelting and sacrifice rely on. Fixed seeds make the random pamphlet outcomes repeat from
 * run to run.
 */
#include "town/temple.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/session.h"
#include "state/story.h"
#include "support/headless.h"
#include "support/location_test.h"

namespace {

// The frame row is 79 characters wide: a plus, 77 dashes and a plus.
const std::string kFrame = "+" + std::string(77, '-') + "+";
// The selector row as printed with every level mark present; tests find a level's column by
// searching this text, so it must match the screen character for character.
const std::string kSelector =
    "     Monster Power Lvl: <Z] -0- -1- -2- -3- -4- -5- [X>    [W]hat is this?";

class TempleTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    // A fixed seed for every engine, so a test that does not reseed still sees the same random
    // results each run.
    seedAllEngines(7);
  }
  // Plays the temple below the hub's anchor until the keys run out; true when it left
  // for the hub.
  bool play(const std::string& script) { return playLocation(showTemple, script); }
  // Counts every screen the device kept while the script ran, not just the final one, so passing
  // result screens can be checked after they are dismissed.
  int keptScreensShowing(const std::string& text) const {
    return countScreensShowing(device->keptScreens(), text);
  }
};

TEST_F(TempleTest, ScreenShowsOptionsInTheirColours) {
  pamphlets = 2;
  silverKeys = 0;
  monsterPowerLevel = 3;
  play("");

  EXPECT_EQ(inTemple, 1);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/107_Temple.ogg");
  // rowStarting gives a negative row when no row begins with the text; the assertion stops the
  // test before row(top - 1) and the rows below it are read.
  const int top = rowStarting("| TEMPLE:");
  ASSERT_GT(top, 0);
  EXPECT_EQ(row(top - 1), kFrame);
  EXPECT_EQ(row(top),
            "| TEMPLE:                [Q] Mirror   [E] Sacrifice   [R] Pray   [T] to Talk  |");
  EXPECT_EQ(row(top + 1), kFrame);
  EXPECT_EQ(row(top + 2), " [1] Burn Pamphlet    [Requires: 2/1 Pamphlet]");
  EXPECT_EQ(row(top + 3), " [2] Smelt Silver Key [Requires: 0/1 Silver Key]");
  EXPECT_EQ(row(top + 4), "");
  EXPECT_EQ(row(top + 5), kSelector);
  EXPECT_EQ(row(top + 7), " [A] Back");
  EXPECT_EQ(row(top + 8), kFrame);
  // The prompt row comes last, after the closing frame.
  EXPECT_EQ(row(top + 9), ">");

  // Unused mirror cyan, no potato grey.
  EXPECT_EQ(terminal.cell(static_cast<int>(row(top).find("Q]")), top).fg, colorOf(11));
  EXPECT_EQ(terminal.cell(static_cast<int>(row(top).find("E]")), top).fg, colorOf(7));
  // The burn line is usable: cyan digit, green requirement; the smelt line is all grey.
  EXPECT_EQ(terminal.cell(2, top + 2).fg, colorOf(11));
  EXPECT_EQ(terminal.cell(5, top + 2).fg, colorOf(15));
  EXPECT_EQ(terminal.cell(22, top + 2).fg, colorOf(10));
  for (int x : {1, 2, 5, 22}) EXPECT_EQ(terminal.cell(x, top + 3).fg, colorOf(7)) << x;
  // Only the current level's mark is orange.
  const int level3 = static_cast<int>(kSelector.find("-3-"));
  EXPECT_EQ(terminal.cell(level3, top + 5).fg, colorOf(16));
  EXPECT_EQ(terminal.cell(level3 - 4, top + 5).fg, colorOf(8));
  EXPECT_EQ(terminal.cell(static_cast<int>(kSelector.find('X')), top + 5).fg, colorOf(11));
}

// Starting from level 0, the script's six raise keys, lower and upper case alike, reach 5 after
// five steps; the sixth step at 5 changes nothing and plays no effect, hence five GISelection
// effects.
TEST_F(TempleTest, MonsterPowerMovesByOneWithinZeroToFive) {
  play("x\nX\nx\nx\nx\nx\n");
  EXPECT_EQ(monsterPowerLevel, 5);
  EXPECT_EQ(effects("GISelection"), 5) << "the sixth step is silent";
  EXPECT_EQ(terminal.cell(static_cast<int>(kSelector.find("-5-")), rowStarting("     Monster")).fg,
            colorOf(16));

  // Clearing the log restarts the effect count, so the lowering check counts only its own sounds:
  // from 1, z reaches 0 and Z at 0 is silent.
  audioLog().clear();
  monsterPowerLevel = 1;
  play("z\nZ\n");
  EXPECT_EQ(monsterPowerLevel, 0);
  EXPECT_EQ(effects("GISelection"), 1);
}

TEST_F(TempleTest, ALevelOutsideTheRangePrintsNoMarks) {
  monsterPowerLevel = 9;
  play("");
  // With the level outside 0 to 5 the arrows and the help hint remain, but the marks between them
  // are gone, leaving two spaces.
  EXPECT_EQ(row(rowStarting("     Monster")),
            "     Monster Power Lvl: <Z]  [X>    [W]hat is this?");
}

TEST_F(TempleTest, SmeltingAndSacrificeSpendTheirItemForMaterials) {
  silverKeys = 1;
  potatoFollower = 1;
  play("2\n ");
  EXPECT_EQ(silverKeys, 0);
  EXPECT_GE(scrapMetal, 1);
  EXPECT_EQ(effects("GIKeyWithdraw"), 1);

  play("e\n  ");
  EXPECT_EQ(potatoFollower, 0);
  EXPECT_GE(rawHide, 1);
  EXPECT_EQ(keptScreensShowing("You have sacrificed the potato on the altar."), 1);

  // Without a key or a potato both are refused silently.
  const double scrap = scrapMetal, hide = rawHide;
  play("2\ne\nE\n");
  EXPECT_EQ(scrapMetal, scrap);
  EXPECT_EQ(rawHide, hide);
  EXPECT_EQ(effects("GIKeyWithdraw"), 1);
}

TEST_F(TempleTest, TheMirrorWorksOncePerHalfDay) {
  mirrorUsed = 0;
  play("q\n Q\n ");
  EXPECT_EQ(mirrorUsed, 1);
  EXPECT_EQ(keptScreensShowing("You seem to be in a "), 1);
  // Column 26 of the title row is the Q of "[Q] Mirror": 9 characters of "| TEMPLE:", 16 spaces,
  // then the bracket at 25.
  EXPECT_EQ(terminal.cell(26, rowStarting("| TEMPLE:")).fg, colorOf(7));
}

TEST_F(TempleTest, BurningAPamphletWithoutLuckShowsOneOfThreeLines) {
  const char* lines[] = {"Nothing emerges from the embers... better luck next time.",
                         "Nothing emerges from the embers... maybe next time.",
                         "The flames burn wildly, but nothing happens this time."};
  pamphlets = 1;
  seedAllEngines(5);  // a seed whose d2 finds nothing in the embers
  play("1\n ");
  EXPECT_EQ(pamphlets, 0);
  EXPECT_EQ(effects("GIItemSell"), 1);
  int shown = 0;
  for (const char* line : lines) shown += keptScreensShowing(line);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(terminal.cell(2, rowStarting(" [1] Burn")).fg, colorOf(7)) << "the last one is gone";
}

TEST_F(TempleTest, ALuckyBurnOffersACharm) {
  pamphlets = 3;
  seedAllEngines(1);  // a seed whose d2 finds a charm
  play("1\n ");
  EXPECT_EQ(pamphlets, 2);
  EXPECT_EQ(keptScreensShowing("It's your lucky day... a small charm emerges from the embers!"), 1);
  // A negative row means the temple screen is not on display.
  EXPECT_LT(rowStarting("| TEMPLE:"), 0) << "the charm offer has the screen";
}

TEST_F(TempleTest, PrayingTalkingAndTheManualComeBackAndBackLeaves) {
  // The script ends while still in the temple, so play reports false; the x goes to the
  // conversation, not the level selector.
  EXPECT_FALSE(play("r\n t\nx\na\nw\n n\n"));
  EXPECT_EQ(keptScreensShowing("Brother Thomas"), 2);
  EXPECT_GE(keptScreensShowing("    Monster Power (Difficulty Adjustment)"), 1);
  EXPECT_GT(rowStarting("| TEMPLE:"), 0);
  EXPECT_EQ(monsterPowerLevel, 0) << "the x typed to Brother Thomas is his";
  EXPECT_TRUE(play("A\n"));
}

}  // namespace
