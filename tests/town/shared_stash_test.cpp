// The shared stash behind the tavern: its screen, Silver Keys moved in and out with both
// files written, gifts placed and refused, and Gift Boxes opened.
#include "town/shared_stash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "loot/stash_gifts.h"
#include "runtime/audio.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/story.h"
#include "support/location_test.h"
#include "town/location_screens.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";
// The character file these tests' character saves to: the key tests read it back, and the
// empty-move test checks that it never appears.
const char* const kCharacterFile = "Data/savefileb_korvane.dat";

// Thrown from the betweenStashWrites hook to stop a deposit or withdrawal after its first file
// write.
struct Stopped {};

class StashTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    seedAllEngines(21);
    resetBattleState();  // no location flag left from an earlier test in this process
    // With lyssaQuestState at 0 the tavern's '4' does nothing, so the Back test needs 1 here to
    // reopen the stash from the tavern.
    lyssaQuestState = 1;
    stashSilverKeys = 0;
    stashGiftBoxes = 0;
  }
  void TearDown() override {
    // Cleared so that a throwing hook set by one test cannot fire in later ones.
    betweenStashWrites = nullptr;
    LocationTest::TearDown();
  }
  bool play(const std::string& script) { return playLocation(showSharedStash, script); }
  int keptScreensShowing(const std::string& text) const {
    int count = 0;
    for (const std::string& screen : device->keptScreens()) {
      count += screen.find(text) != std::string::npos;
    }
    return count;
  }
  // The keys on disk: the character's and the stash's, read back from both files.
  double keysOnDisk() {
    const double carried = silverKeys, stored = stashSilverKeys;
    // Memory is saved aside and overwritten with -100, so a field the files fail to load shows up
    // in the total. The saved values are put back afterwards, leaving the test's state as it was.
    silverKeys = stashSilverKeys = -100;
    loadMainFile();
    EXPECT_TRUE(loadCharacterFile(kCharacterFile));
    // The sum over both files must not change when a key moves between them.
    const double total = silverKeys + stashSilverKeys;
    silverKeys = carried;
    stashSilverKeys = stored;
    return total;
  }
};

TEST_F(StashTest, TheScreenShowsBothCountsAndGreysWhatCannotBeDone) {
  stashSilverKeys = 2;
  stashGiftBoxes = 6;
  silverKeys = 0;
  play("");
  EXPECT_EQ(inStash, 1);
  EXPECT_EQ(row(0), kFrame);
  EXPECT_EQ(row(2), std::string(35, ' ') + "Shared Stash");
  EXPECT_EQ(terminal.cell(35, 2).fg, colorOf(12));
  EXPECT_EQ(row(4), "    Silver Key  [2]");
  EXPECT_EQ(row(8), "    Gift Box    [6]");
  EXPECT_EQ(row(17), "  [1] Deposit Silver Key [0]");
  EXPECT_EQ(row(18), "  [2] Withdraw Silver Key");
  EXPECT_EQ(row(19), "  [3] Open Gift Box [6/6]");
  EXPECT_EQ(row(21), "  [A] Back");
  EXPECT_EQ(row(23), kFrame);
  // Colour 8 greys the deposit line because no key is carried, while withdraw and open stay white
  // as long as the stash holds keys and boxes.
  EXPECT_EQ(terminal.cell(2, 17).fg, colorOf(8));
  EXPECT_EQ(terminal.cell(2, 18).fg, colorOf(15));
  EXPECT_EQ(terminal.cell(2, 19).fg, colorOf(15));

  stashSilverKeys = 0;
  stashGiftBoxes = 0;
  play("");
  // The picture rows for an item at zero are left blank rather than showing [0].
  EXPECT_EQ(row(4), "");
  EXPECT_EQ(row(8), "");
  EXPECT_EQ(row(19), "  [3] Open Gift Box [0/6]");
  EXPECT_EQ(terminal.cell(2, 18).fg, colorOf(8));
  EXPECT_EQ(terminal.cell(2, 19).fg, colorOf(8));
}

TEST_F(StashTest, KeysMoveOneAtATimeAndReachBothFiles) {
  silverKeys = 2;
  // There are three deposits but only two keys, so the third finds nothing and plays no effect.
  play("1\n1\n1\n");
  EXPECT_EQ(silverKeys, 0);
  EXPECT_EQ(stashSilverKeys, 2);
  EXPECT_EQ(effects("GIKeyDeposit"), 2);
  EXPECT_EQ(terminal.cell(2, 17).fg, colorOf(8)) << "the last key gone, the line is grey";
  EXPECT_EQ(keysOnDisk(), 2);
  // Reloading only the main file restores the stash count, which shows that the stash is held in
  // the main file.
  loadMainFile();
  EXPECT_EQ(stashSilverKeys, 2);

  play("2\n");
  EXPECT_EQ(silverKeys, 1);
  EXPECT_EQ(stashSilverKeys, 1);
  EXPECT_EQ(keysOnDisk(), 2);

  // Another character of the account finds the key the first one left.
  className = "Paladin";
  silverKeys = 0;
  play("2\n");
  EXPECT_EQ(silverKeys, 1);
  EXPECT_EQ(stashSilverKeys, 0);
}

TEST_F(StashTest, NothingToMoveWritesNothing) {
  silverKeys = 0;
  play("1\n2\n3\n");
  // With no key carried, none stored and no box, the three choices write neither save file and
  // play no GIKey effect.
  EXPECT_FALSE(std::filesystem::exists(kCharacterFile));
  EXPECT_FALSE(std::filesystem::exists(kMainSavePath));
  EXPECT_EQ(effects("GIKey"), 0);
}

TEST_F(StashTest, AStopBetweenTheTwoWritesNeverLosesAKey) {
  silverKeys = 3;
  stashSilverKeys = 3;
  // One deposit and one withdrawal leave 3 and 3, with both files written once.
  play("1\n2\n");  // both files written once
  ASSERT_EQ(keysOnDisk(), 6);
  // The hook runs between the two file writes, so throwing there leaves one file updated and the
  // other not.
  betweenStashWrites = [] { throw Stopped{}; };
  for (bool deposit : {true, false}) {
    EXPECT_THROW(deposit ? depositSilverKey() : withdrawSilverKey(), Stopped);
    // The check is at least 6, not exactly 6: a stop may leave a key counted in both files but
    // never in neither.
    EXPECT_GE(keysOnDisk(), 6) << (deposit ? "deposit" : "withdrawal");
    // The next complete save puts memory back on disk exactly.
    betweenStashWrites = nullptr;
    ASSERT_TRUE(saveMainFile() && saveCharacterFile());
    EXPECT_EQ(keysOnDisk(), 6);
    betweenStashWrites = [] { throw Stopped{}; };
  }
}

TEST_F(StashTest, GiftsFillTheStashUpToSix) {
  // Five boxes leave room for one more, and the 'kk' keys answer the gift's pages.
  stashGiftBoxes = 5;
  keys("kk");
  receiveStashGift();
  EXPECT_EQ(stashGiftBoxes, 6);
  EXPECT_NE(device->keptScreens().back().find(
                "You have received a GIFT! It has been placed in your Shared Stash!"),
            std::string::npos);
  // On the gift screen, cell (30, 12) is green for a placed gift and red when the stash is full.
  EXPECT_EQ(terminal.cell(30, 12).fg, colorOf(10));
  stashGiftBoxes = 0;
  loadMainFile();
  EXPECT_EQ(stashGiftBoxes, 6) << "a placed gift is written at once";

  // The stash now holds its limit of six, so this gift is refused and the count stays the same.
  receiveStashGift();
  EXPECT_EQ(stashGiftBoxes, 6);
  EXPECT_NE(device->keptScreens().back().find(
                "You were going to receive a GIFT, but your Shared Stash is full!"),
            std::string::npos);
  EXPECT_EQ(terminal.cell(30, 12).fg, colorOf(12)) << "the lost gift's box is red";
  EXPECT_EQ(effects("GIItemGet"), 2);
}

TEST_F(StashTest, AnOpenedBoxGivesAnItemAndComesBackToTheStash) {
  stashGiftBoxes = 2;
  ASSERT_TRUE(saveMainFile());
  // The opened box, then the item screens answered "k" and salvaged with "s".
  play("3\n" + std::string(30, 'k') + "\ns\n" + std::string(10, 'k') + "\n");
  EXPECT_EQ(stashGiftBoxes, 1);
  EXPECT_EQ(effects("GIChestUnlock"), 1);
  EXPECT_EQ(keptScreensShowing("  Gift Box Opened!"), 1);
  EXPECT_EQ(inStash, 1) << "back in the stash";
  EXPECT_EQ(stashGiftOpened, 1);
  stashGiftBoxes = 0;
  loadMainFile();
  EXPECT_EQ(stashGiftBoxes, 1) << "written with the item";
}

TEST_F(StashTest, ClosingOnTheOpenedBoxKeepsTheBox) {
  stashGiftBoxes = 2;
  ASSERT_TRUE(saveMainFile());
  play("3\n");  // the keys run out on the opened box's page
  EXPECT_EQ(keptScreensShowing("  Gift Box Opened!"), 1);
  stashGiftBoxes = 0;
  loadMainFile();
  // The box count is written only together with the item, so quitting earlier leaves both boxes in
  // the file.
  EXPECT_EQ(stashGiftBoxes, 2);
}

TEST_F(StashTest, BackGoesToTheTavernWithItsEntrySteps) {
  fatigue = 7;
  play("a\n");
  EXPECT_EQ(inTavern, 1);
  // Walking back into the tavern runs its entry steps, which reset fatigue to 0.
  EXPECT_EQ(fatigue, 0);
  EXPECT_GT(rowStarting("| TAVERN:"), 0);
  // And the tavern's "4" opens the stash again, for as long as the player likes.
  std::string script;
  // Each entry plays GIChestUnlock once, so a count of 300 shows every round trip reached the
  // stash, and the tavern row must still be showing at the end.
  for (int i = 0; i < 300; ++i) script += "4\na\n";
  playLocation(showTavern, script);
  EXPECT_EQ(effects("GIChestUnlock"), 300);
  EXPECT_GT(rowStarting("| TAVERN:"), 0);
}

}  // namespace

namespace {

TEST_F(StashTest, TheGiftBoxPicturesKeepToTheirColumns) {
  struct Picture {
    void (*draw)();
    std::size_t first, last;  // the first and last drawn columns, counted from 0
  };
  // The closed box spans columns 26 to 54 and the open one 22 to 58.
  const Picture pictures[] = {{drawClosedGiftBox, 26, 54}, {drawOpenGiftBox, 22, 58}};
  std::vector<std::string> lower[2];
  for (int p = 0; p < 2; ++p) {
    // CLS clears the terminal so that each picture's rows are read alone.
    runConsoleCommand("CLS");
    pictures[p].draw();
    std::size_t first = 80, last = 0;
    for (int y = 0; y < 20; ++y) {
      const std::string text = row(y);
      // Each picture draws only rows 3 to 17 and leaves the other rows of the first 20 empty.
      const bool drawing = y >= 3 && y <= 17;
      EXPECT_EQ(text.empty(), !drawing) << p << " row " << y + 1;
      if (!drawing) continue;
      first = std::min(first, text.find_first_not_of(' '));
      last = std::max(last, text.size() - 1);
      // Rows 13 to 17 are kept so the two pictures' bases can be compared.
      if (y >= 13) lower[p].push_back(text);
    }
    EXPECT_EQ(first, pictures[p].first) << p;
    EXPECT_EQ(last, pictures[p].last) << p;
  }
  EXPECT_EQ(lower[0], lower[1]) << "the open box stands on the closed one's lower rows";
}

}  // namespace
