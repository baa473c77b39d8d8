/*
 * Tests that drive the library screen with scripted keys through LocationTest's playLocation, then
 * check the drawn rows, cell colours, kept screens and the globals the library changes. Each test
 * starts from a fixture with three fixed book titles, daytime at hour 1, and every random engine
 * seeded with 7, so a single run repeats exactly. Helpers note where each play's kept screens
 * begin, so text counts and regex captures see only the latest play. Random actions (selling,
 * reading, binding, research) run over several seeds and are checked against ranges rather than
 * exact values.
 */
#include "town/library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/session.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "support/headless.h"
#include "support/location_test.h"
#include "town/hub_loop.h"
#include "town/hub_upkeep.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";
const std::string kLocationLine =
    "| LIBRARY:      [W] Inspect   [E] Learn Talents   [R] Research   [T] to Talk  |";

// Fixture for the library tests. firstKept is shared by play, keptSincePlay and the helpers built
// on it, so those helpers only see screens from the most recent play.
class LibraryTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    bookTitle1 = "Tides of Amber";
    bookTitle2 = "The Ash Ledger";
    bookTitle3 = "Notes on Moss";
    // Daytime at hour 1 keeps Research usable, and the tests that take time check the clock
    // against this start.
    hourOfDay = 1;
    isDaytime = 1;
    // One fixed seed makes the single-seed tests repeat. The looping tests reseed on each pass.
    seedAllEngines(7);
  }
  // Plays the library below the hub's anchor until the keys run out; true when it left
  // for the hub.
  bool play(const std::string& script) {
    // Marking the count before playing keeps screens from earlier plays in the same test out of
    // the counts. Without it, a seed loop would see every previous pass's messages.
    firstKept = device->keptScreens().size();
    return playLocation(showLibrary, script);
  }
  // The screens kept since the last play began.
  std::vector<std::string> keptSincePlay() const {
    const auto& kept = device->keptScreens();
    // Slices from the mark to the end. This relies on the kept list only growing between play and
    // this call.
    return {kept.begin() + static_cast<std::ptrdiff_t>(firstKept), kept.end()};
  }
  // Clears all three stocked flags. This is the state in which binding is allowed.
  void emptyShelf() { bookSlot1Stocked = bookSlot2Stocked = bookSlot3Stocked = 0; }
  int keptScreensShowing(const std::string& text) const {
    return countScreensShowing(keptSincePlay(), text);
  }
  // The number captured by the first group of `pattern` on a kept screen, or -1.
  long long numberShown(const std::string& pattern) const {
    const std::regex re(pattern);
    for (const std::string& screen : keptSincePlay()) {
      std::smatch match;
      if (std::regex_search(screen, match, re)) return std::stoll(match[1].str());
    }
    return -1;
  }
  std::size_t firstKept = 0;
};

// Keys [2] to [4] read book slots 1 to 3, so the unstocked slot 2 appears at [3]. "2/1" is the
// count held over the count required. Binding shows grey here because slots 1 and 3 still hold
// books.
TEST_F(LibraryTest, ScreenShowsShelfAndOptionsInTheirColours) {
  pamphlets = 2;
  rawHide = 3;
  bookSlot2Stocked = 0;
  play("");

  EXPECT_EQ(inLibrary, 1);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/106_Library.ogg");
  const int top = rowStarting("| LIBRARY:");
  ASSERT_GT(top, 0);
  EXPECT_EQ(row(top - 1), kFrame);
  EXPECT_EQ(row(top), kLocationLine);
  EXPECT_EQ(row(top + 1), kFrame);
  EXPECT_EQ(row(top + 2), " [1] Sell Pamphlet [Requires: 2/1 Pamphlet]");
  EXPECT_EQ(row(top + 3), " [2] Read \"Tides of Amber\"");
  EXPECT_EQ(row(top + 4), " [3] -Out Of Stock-");
  EXPECT_EQ(row(top + 5), " [4] Read \"Notes on Moss\"");
  EXPECT_EQ(row(top + 6), " [5] Bind Book(s)  [Requires: 3/1 Raw Hide]");
  EXPECT_EQ(row(top + 7), " [A] Back");
  EXPECT_EQ(row(top + 8), kFrame);
  EXPECT_EQ(row(top + 9), ">");

  // By day every key letter of the location line is cyan, the rest white.
  for (char key : {'W', 'E', 'R', 'T'}) {
    // x is the column of the key letter, found by searching for the letter followed by "]". The
    // cell at x must be cyan and the bracket at x + 1 white.
    const int x = static_cast<int>(kLocationLine.find(std::string(1, key) + "]"));
    EXPECT_EQ(terminal.cell(x, top).fg, colorOf(11)) << key;
    EXPECT_EQ(terminal.cell(x + 1, top).fg, colorOf(15)) << key;
  }
  // Usable: cyan key, white label, green requirement. Out of stock, and binding while books
  // remain, are all grey.
  EXPECT_EQ(terminal.cell(2, top + 2).fg, colorOf(11));
  EXPECT_EQ(terminal.cell(5, top + 2).fg, colorOf(15));
  EXPECT_EQ(terminal.cell(20, top + 2).fg, colorOf(10));
  EXPECT_EQ(terminal.cell(2, top + 3).fg, colorOf(11));
  // Rows top+4 (out of stock) and top+6 (binding refused) are checked at the bracket, key, label
  // and requirement columns. Every one must be grey.
  for (int y : {top + 4, top + 6}) {
    for (int x : {1, 2, 5, 18}) EXPECT_EQ(terminal.cell(x, y).fg, colorOf(7)) << x << "," << y;
  }
}

TEST_F(LibraryTest, AtNightResearchIsGreyAndDoesNothing) {
  isDaytime = 0;
  hourOfDay = 4;
  // Both cases of the key are tried. Neither may advance the clock from 4 or print a research
  // result.
  play("r\nR\n");
  const int top = rowStarting("| LIBRARY:");
  ASSERT_GT(top, 0);
  EXPECT_EQ(terminal.cell(static_cast<int>(kLocationLine.find("R]")), top).fg, colorOf(7));
  EXPECT_EQ(hourOfDay, 4);
  EXPECT_EQ(keptScreensShowing("You have researched"), 0);
}

// With nothing held and an empty shelf, all five option keys must leave gold, stock and the clock
// untouched. effects("G") counts every requested effect whose id starts with G, so no sound of any
// such kind may be asked for.
TEST_F(LibraryTest, NothingToSellOrBindIsGreyAndRefusedSilently) {
  pamphlets = 0;
  rawHide = 0;
  emptyShelf();
  const double goldBefore = gold;
  play("1\n2\n3\n4\n5\n");
  EXPECT_EQ(gold, goldBefore);
  EXPECT_EQ(bookSlot1Stocked + bookSlot2Stocked + bookSlot3Stocked, 0);
  EXPECT_EQ(hourOfDay, 1);
  EXPECT_EQ(effects("G"), 0);
  const int top = rowStarting("| LIBRARY:");
  EXPECT_EQ(row(top + 2), " [1] Sell Pamphlet [Requires: 0/1 Pamphlet]");
  for (int y = top + 2; y <= top + 6; ++y) EXPECT_EQ(terminal.cell(2, y).fg, colorOf(7)) << y;
}

TEST_F(LibraryTest, SellingAPamphletPaysWithinTheLevelRange) {
  for (unsigned long long seed : {1ull, 2ull, 3ull, 4ull, 5ull, 6ull}) {
    SCOPED_TRACE(seed);
    seedAllEngines(seed);
    audioLog().clear();
    hubLevel = 3;
    pamphlets = 1;
    gold = 100;
    // The space answers the wait after the sale message. Gold, stock and effects are reset on each
    // pass, so the checks see only this sale.
    play("1\n ");
    EXPECT_EQ(pamphlets, 0);
    EXPECT_EQ(effects("GIItemBuy"), 1);
    const long long paid = numberShown("Pamphlet has been SOLD for (\\d+) gold!");
    EXPECT_GE(paid, 500);
    // The upper bound grows with hubLevel: with hubLevel 3 it is 1000 + 150 = 1150.
    EXPECT_LE(paid, 1000 + 50 * 3);
    EXPECT_EQ(gold, 100 + paid);
  }
}

TEST_F(LibraryTest, ReadingUsesUpTheBookAndGivesExpOrSleep) {
  int slept = 0, learned = 0;
  for (unsigned long long seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    seedAllEngines(seed);
    bookSlot1Stocked = bookSlot2Stocked = bookSlot3Stocked = 1;
    playerLevel = 2;
    playerExp = 0;
    const double hour = hourOfDay;
    // Key 3 reads book slot 2, whose title is bookTitle2. Over twelve seeds, both outcomes must
    // occur at least once.
    play("3\n ");
    EXPECT_EQ(bookSlot2Stocked, 0);
    EXPECT_EQ(bookSlot1Stocked + bookSlot3Stocked, 2) << "only the chosen slot is read";
    EXPECT_EQ(hourOfDay, hour) << "reading takes no time";
    if (keptScreensShowing("You've read The Ash Ledger, but it puts you to sleep...") == 1) {
      ++slept;
      EXPECT_EQ(playerExp, 0);
    } else {
      ++learned;
      // If the sleep message was not shown, the gain message must be, and playerExp, starting from
      // 0, must equal the gain exactly.
      const long long gained = numberShown("You've read The Ash Ledger, gaining (\\d+) EXP!");
      EXPECT_GE(gained, 10);
      EXPECT_LE(gained, 50);
      EXPECT_EQ(playerExp, gained);
    }
  }
  EXPECT_GT(slept, 0);
  EXPECT_GT(learned, 0);
}

TEST_F(LibraryTest, OnlyTheFirstWordPicksTheBook) {
  // Only the first word counts, so "2" reads slot 1 and the rest of the line is ignored. Exactly
  // one reposition effect is requested.
  play("2 and more\n ");
  EXPECT_EQ(bookSlot1Stocked, 0);
  EXPECT_EQ(effects("GReposition"), 1);

  bookSlot1Stocked = 1;
  // The first word "x" matches no option, so all three slots stay stocked.
  play("x 2\n");
  EXPECT_EQ(bookSlot1Stocked + bookSlot2Stocked + bookSlot3Stocked, 3);
}

TEST_F(LibraryTest, BindingWhileBooksRemainIsRefused) {
  rawHide = 2;
  // Slot 3 still holds a book, so binding is refused. No hide is spent and no hour passes.
  bookSlot1Stocked = bookSlot2Stocked = 0;
  play("5\n ");
  EXPECT_EQ(rawHide, 2);
  EXPECT_EQ(keptScreensShowing("You must clear out all of these books first!"), 1);
  EXPECT_EQ(hourOfDay, 1);
}

TEST_F(LibraryTest, BindingRestocksAtLeastOneSlotInOneHour) {
  for (unsigned long long seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    seedAllEngines(seed);
    emptyShelf();
    rawHide = 1;  // the usable line asks for one, the key for any
    hourOfDay = 2;
    // Each pass starts at hour 2 with an empty shelf. Binding must spend one hide, reach hour 3
    // and restock at least one slot.
    play("5\n ");
    EXPECT_EQ(rawHide, 0);
    EXPECT_EQ(
        keptScreensShowing("You've bound some books with raw hide, adding them to the library!"),
        1);
    EXPECT_GE(bookSlot1Stocked + bookSlot2Stocked + bookSlot3Stocked, 1);
    EXPECT_EQ(hourOfDay, 3);
    EXPECT_EQ(bookTitle1, "Tides of Amber") << "binding keeps the titles";
  }
}

TEST_F(LibraryTest, ResearchAdvancesTheClockAndShowsOneOutcome) {
  const char* boredom[] = {"...finding nothing of relative importance.",
                           "...finding nothing new so far.",
                           "...finding yourself bored out of your mind.",
                           "...finding nothing of value.",
                           "...finding that you're completely bored.",
                           "...finding that you're very bored.",
                           "...finding nothing too insightful.",
                           "...finding that you're miserable.",
                           "...finding nothing new.",
                           "...finding yourself unfulfilled."};
  int finds = 0;
  for (unsigned long long seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    seedAllEngines(seed);
    hourOfDay = 1;
    isDaytime = 1;
    const double vouchers = marketingVouchers, coupons = commodityCoupons;
    // The spaces after the key pass the waits that follow the research report.
    play("r\n  ");
    const long long hours = numberShown("You have researched for (\\d+) hours\\.\\.\\.");
    EXPECT_GE(hours, 3);
    EXPECT_LE(hours, 6);
    EXPECT_EQ(hourOfDay, 1 + hours);
    int outcomes = 0;
    // A bool adds 1 per line shown. Together with the voucher and coupon flags, exactly one
    // outcome must appear on each pass.
    for (const char* line : boredom) outcomes += keptScreensShowing(line) > 0;
    const bool voucher = keptScreensShowing("...finding a marketing voucher") > 0;
    const bool coupon = keptScreensShowing("...finding a commodity coupon") > 0;
    EXPECT_EQ(outcomes + voucher + coupon, 1);
    // Each find adds exactly one to its counter. The bool promotes to 0 or 1.
    EXPECT_EQ(marketingVouchers, vouchers + voucher);
    EXPECT_EQ(commodityCoupons, coupons + coupon);
    finds += voucher + coupon;
  }
  EXPECT_GT(finds, 0) << "forty seeds should turn up at least one find";
}

TEST_F(LibraryTest, TheDoorOpensWithThePinAndStaysOpenAfterReload) {
  // A wrong PIN asks again; an empty line keeps the last entry; "A" leaves the prompt.
  play("w\n 1234\n\na\n");
  EXPECT_EQ(libraryDoorOpen, 0);
  EXPECT_EQ(keptScreensShowing("Inspecting the bookcase reveals a locked door."), 1);
  EXPECT_GE(keptScreensShowing("  Enter 4-Digit PIN -or- [A] Back:"), 3);
  EXPECT_GT(rowStarting("| LIBRARY:"), 0);

  // The right PIN opens the door, enters the guild hall and writes the character file at once.
  play("W\n 2604\n");
  EXPECT_EQ(libraryDoorOpen, 1);
  EXPECT_GT(rowStarting("| GUILD HALL:"), 0) << "the right PIN leads into the guild hall";
  const auto path = currentCharacterFilePath();
  ASSERT_TRUE(path.has_value());
  ASSERT_TRUE(std::filesystem::exists(*path)) << "the open door is saved at once";

  // Clearing the flag before reloading proves the open door comes from the saved file.
  libraryDoorOpen = 0;
  std::ifstream file(*path);
  ASSERT_TRUE(loadCharacterFile(file));
  EXPECT_EQ(libraryDoorOpen, 1);
  // Once the door is open, W skips both the inspect message and the PIN prompt.
  play("w\n");
  EXPECT_EQ(keptScreensShowing("Inspecting the bookcase"), 0);
  EXPECT_GT(rowStarting("| GUILD HALL:"), 0) << "an open door leads straight in";
}

TEST_F(LibraryTest, PinPromptSitsOnTheBottomRows) {
  play("w\n ");
  EXPECT_EQ(row(21), kFrame);
  EXPECT_EQ(row(22), "  Enter 4-Digit PIN -or- [A] Back:");
  // Column 26 is the "A" inside "[A]", which must be cyan.
  EXPECT_EQ(terminal.cell(26, 22).fg, colorOf(11));
  EXPECT_EQ(row(23), kFrame);
  EXPECT_EQ(row(24), ">");
}

TEST_F(LibraryTest, TalentsAndTalkComeBackAndBackLeaves) {
  // The stale value shows that leaving overwrites locationInput.
  locationInput = "stale";
  // "e" opens talents and "a" returns. "t" opens the talk, where "r" and "a" go to Octavius rather
  // than the library. The keys run out inside the library, so play returns false.
  EXPECT_FALSE(play("e\n a\n t\nr\na\n"));
  EXPECT_EQ(keptScreensShowing("| TALENTS: 2 Points Unallocated"), 1);
  EXPECT_GE(keptScreensShowing("Octavius"), 2);
  EXPECT_EQ(hourOfDay, 1) << "the r typed to Octavius is his";
  EXPECT_GT(rowStarting("| LIBRARY:"), 0);
  // Back leaves for the hub, so play returns true and locationInput keeps "A".
  EXPECT_TRUE(play("A\n"));
  EXPECT_EQ(locationInput, "A");
}

}  // namespace
