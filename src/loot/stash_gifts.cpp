#include "loot/stash_gifts.h"

#include <iterator>
#include <string>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/main_save.h"
#include "state/settings.h"

namespace {

// Drawing rows 4 to 18 of the closed box, from column 26 (counted from 0): ink in 26 to 54.
// clang-format off
constexpr const char* kClosedBox[] = {
    "          __       __",
    "         /  \\     /  \\",
    "         \\   \\___/   /",
    "          \\__(___)__/",
    " ____________| |____________",
    "|____________| |____________|",
    " |           | |           |",
    " |           | |           |",
    " |           | |           |",
    " |           | |           |",
    " |===========| |===========|",
    " |           | |           |",
    " |           | |           |",
    " |           | |           |",
    " |___________|_|___________|",
};
static_assert(std::size(kClosedBox) == 15);

// Drawing rows 4 to 13 of the open box, from column 22: the lid raised above the box,
// wider than the box so that it spans columns 22 to 58; rows 14 to 18 are the closed box's.
constexpr const char* kOpenBoxTop[] = {
    " ___________________________________",
    "/________________| |________________\\",
    "|________________|_|________________|",
    "     .     *    \\ | /    *     .",
    "   *     .    -- (*) --    .     *",
    "        *    .  / | \\  .    *",
    "    _____________________________",
    "    |\\_________________________/|",
    "     | *  .   *  | |  *   .  * |",
    "     |           | |           |",
};
// clang-format on
static_assert(std::size(kOpenBoxTop) == 10);

constexpr int kClosedColumn = 26;  // blanks before the closed box
constexpr int kOpenColumn = 22;    // blanks before the open box

void printRow(int blanks, const char* row) {
  out() << std::string(static_cast<std::size_t>(blanks), ' ') << row << "\n";
}

}  // namespace

void drawClosedGiftBox() {
  printBlankLines(3);
  for (const char* row : kClosedBox) printRow(kClosedColumn, row);
  printBlankLines(2);
}

void drawOpenGiftBox() {
  printBlankLines(3);
  for (const char* row : kOpenBoxTop) printRow(kOpenColumn, row);
  for (std::size_t i = 10; i < std::size(kClosedBox); ++i) printRow(kClosedColumn, kClosedBox[i]);
  printBlankLines(2);
}

void receiveStashGift() {
  const bool placed = stashGiftBoxes < kStashGiftCapacity;
  if (placed) {
    stashGiftBoxes += 1;
    // The box lives in the account's file: written now, so closing the window on this page
    // cannot lose it.
    saveMainFile();
  }
  const int color = placed ? 10 : 12;
  runConsoleCommand("CLS");
  effectChannel.playEffect("GIItemGet", soundEffectsOff);
  printFrameLine();
  setTextColor(color);
  drawClosedGiftBox();
  setTextColor(15);
  printFrameLine();
  setTextColor(color);
  printCentered(placed ? "You have received a GIFT! It has been placed in your Shared Stash!"
                       : "You were going to receive a GIFT, but your Shared Stash is full!");
  setTextColor(15);
  printFrameLine();
  delayWithoutRefresh(500);
  pauseForKey();
}

void showGiftBoxOpened() {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(10);
  drawOpenGiftBox();
  setTextColor(15);
  printFrameLine();
  setTextColor(10);
  out() << "  Gift Box Opened!\n";
  setTextColor(15);
  printFrameLine();
  pauseForKey();
}
