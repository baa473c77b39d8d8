/*
 * Plays the loot-drop animation. It stops the music, counts the find, may show a full-screen Item
 * Drop title, then redraws a figure made of digits thirty-two times while a roll sound plays.
 * kFigure says where each figure row starts and from which frame it appears. The figure fills in
 * over the frames while a bar of colons grows beneath it.
 */
#include "loot/item_drop_roll.h"

#include <iterator>
#include <string>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/layout.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/hub_state.h"
#include "state/settings.h"

namespace {
// The words Item Drop, rows 8 to 14 of their screen.
// clang-format off
constexpr const char* kItemDropLetters[] = {
    "           ___  _____  ____  __  __      ____   ____     ___   ____",
    "          |_ _||_   _|| ___||  \\/  |    |  _ \\ |  _ \\   / _ \\ |  _ \\",
    "           | |   | |  | |__ | |\\/| |    | | | || |_) | | | | || |_) |",
    "           | |   | |  |  __|| |  | |    | | | ||    /  | | | ||  __/",
    "           | |   | |  | |   | |  | |    | | | || |\\ \\  | | | || |",
    "           | |   | |  | |__ | |  | |    | |_| || | \\ \\ | |_| || |",
    "          |___|  |_|  |____||_|  |_|    |____/ |_|  \\_\\ \\___/ |_|",
};
// clang-format on
static_assert(std::size(kItemDropLetters) == 7);

// One row of the counting figure: where it starts, its cells ('#' a digit, ' ' a gap),
// and the first frame that shows it.
struct FigureRow {
  int column;
  const char* cells;
  // Frames run from 1 to 32. A row with 1 shows from the start, and the last row to appear has 21.
  int firstFrame;
};
// Rows 2 to 20 of the screen.
constexpr FigureRow kFigure[] = {
    {39, "#", 1},
    {37, "#####", 1},
    {33, "#############", 11},
    {31, "#################", 1},
    {30, "###################", 3},
    {30, "###################", 13},
    {30, "###################", 1},
    {31, "#################", 5},
    {29, "#######  ###  #######", 15},
    {27, "#######   #####   #######", 1},
    {26, "#######   #######   ######", 7},
    {26, "#######   #######   ######", 17},
    {27, "######   ######   ######", 1},
    {28, "#####  ########  #####", 9},
    {35, "###   ###", 19},
    {31, "######     ######", 1},
    {32, "#####     #####", 9},
    {37, "#####", 21},
    {39, "#", 1},
};
static_assert(std::size(kFigure) == 19);
constexpr int kFigureTop = 2;
constexpr int kFrames = 32;
// Before row 15 is shown whole, frames 1 and 2 show two of its cells.
constexpr int kPartialRow = 15;

void showItemDropScreen() {
  effectChannel.playEffect("GIItemGet", soundEffectsOff);
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(13);
  printBlankLines(7);
  for (const char* row : kItemDropLetters) out() << row << "\n";
  printBlankLines(8);
  setTextColor(15);
  printFrameLine();
  pauseForKey();
}

// Builds the row from column leading spaces, then one character per cell: the digit for '#' and a
// space otherwise. For example, column 39 with cells "#" and digit 3 gives 39 spaces then 3.
std::string figureRow(const FigureRow& row, char digit) {
  std::string text(row.column, ' ');
  for (const char* cell = row.cells; *cell != '\0'; ++cell) text += *cell == '#' ? digit : ' ';
  return text;
}

void drawFrame(int frame) {
  // The digit steps every two frames and cycles from 1 to 4. Frames 1-2 show 1, 3-4 show 2, 7-8
  // show 4, and 9-10 show 1 again.
  const char digit = static_cast<char>('1' + (frame - 1) / 2 % 4);
  runConsoleCommand("CLS");
  printBlankLines(2);
  for (int i = 0; i < static_cast<int>(std::size(kFigure)); ++i) {
    const FigureRow& row = kFigure[i];
    if (frame >= row.firstFrame) {
      out() << figureRow(row, digit) << "\n";
    } else if (kFigureTop + i == kPartialRow && frame <= 2) {
      out() << std::string(28, ' ') << digit << std::string(8, ' ') << digit << "\n";
    } else {
      out() << "\n";
    }
  }
  out() << "\n";
  // The colon bar starts at column 23 and is as long as the frame number, so it reaches 32 colons
  // on the last frame.
  out() << std::string(23, ' ') << std::string(frame, ':') << "\n";
}
}  // namespace

void playItemDropRoll() {
  stopAndForgetMusic();
  lifetimeItemsFound += 1;
  // The title screen shows only right after a slot load, and only when none of the crafting-kit
  // page, blacksmith, chest-loot or market flags is 1.
  if (slotJustLoaded == 1 && craftingKitPage != 1 && inBlacksmith != 1 && chestLoot != 1 &&
      inMarket != 1)
    showItemDropScreen();
  effectChannel.playEffect("GIItemRoll", soundEffectsOff);
  for (int frame = 1; frame <= kFrames; ++frame) {
    drawFrame(frame);
    // The first frame holds for 60; each later frame holds for 30.
    delay(frame == 1 ? 60 : 30);
  }
  playStopEffect();
}
