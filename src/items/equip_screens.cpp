/*
 * Draws the two confirmation screens that follow Equip and Salvage, and the help hint under an
 * offer screen's keys. Each confirmation plays its sound, clears the console, and prints a frame
 * line, a fixed 20-row picture and another frame. It then prints a coloured message and a last
 * frame, waits briefly and pauses for a key. Each function here that changes colour sets 15 again
 * before it returns, so later text starts white. showItemEquipped reads oldItemSalvaged, so
 * markOldItemSalvaged has to run before it for the note to match the slot.
 */
#include "items/equip_screens.h"

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/settings.h"

namespace {
// clang-format off
constexpr const char* kEquippedBox[20] = {
    "                                                                               ",
    "                                                                               ",
    "                                ___________________________",
    "                               /                          /|",
    "                              /                          / |",
    "                             /__________________________/  |",
    "                             |                          |  |",
    "                             |                          |  /",
    "                             |__________________________| /",
    "                            /XAXAXAXAXAXAXAXAXAXAXAXAXE/|",
    "                           /AXAXAXAXAXAXAXAXAXAXAXAXAE/ |",
    "                          /XAXAXAXAXAXAXAXAXAXAXAXAXE/  |",
    "                         /__________________________/   |",
    "                         |                          |   |",
    "                         |                          |   |",
    "                         |                          |  /",
    "                         |                          | /",
    "                         |__________________________|/",
    "                                                                               ",
    "                                                                               ",
};
// clang-format on
// clang-format off
constexpr const char* kSalvagedBlade[20] = {
    "                 \\\\",
    "                  \\\\",
    "                   \\\\              _",
    "                    \\\\            | |",
    "                     \\\\           | |",
    "                      \\\\          | |",
    "                       \\\\     ___| |___",
    "                        \\\\    |___   ___|",
    "                         \\\\       | |",
    "                          \\\\      |_|",
    "                           \\\\",
    "                            \\\\",
    "                             \\\\   XAXAXA",
    "                             XAXAXAXAXAXAXAX",
    "                           AXAXAXAXAXAXAXAXAXA",
    "                          XAXAXAXAXAXAXAXAXAXAXA",
    "                         AXAXAXAXAXAXAXAXAXAXAXAX",
    "                          .    '   .     `    .",
    "                        '    .   ,    .    '",
    "                             .      '     .",
};
// clang-format on

void printRows(const char* const (&rows)[20]) {
  // The parameter is a reference to an array of exactly 20 rows, so a picture of any other height
  // does not compile; each row is printed as it stands, followed by a newline.
  for (const char* row : rows) out() << row << "\n";
}
}  // namespace

void drawItemEquippedArt() {
  setTextColor(10);
  printRows(kEquippedBox);
  setTextColor(15);
}

void drawItemSalvagedArt() {
  setTextColor(7);
  printRows(kSalvagedBlade);
  setTextColor(15);
}

void showItemEquipped() {
  effectChannel.playEffect("GIItemEquip", soundEffectsOff);
  runConsoleCommand("CLS");
  printFrameLine();
  drawItemEquippedArt();
  printFrameLine();
  setTextColor(10);
  // The note is in a second colour, so this line is padded by hand instead of going through
  // printCentered; any value of oldItemSalvaged other than 1 gives the plain centred message.
  if (oldItemSalvaged == 1) {
    out() << "                      Item Equipped!";
    setTextColor(7);
    out() << " (Salvaging Old Item)\n";
  } else {
    printCentered("Item Equipped!");
  }
  setTextColor(15);
  printFrameLine();
  delay(250);
  pauseForKey();
}

void showItemSalvaged() {
  effectChannel.playEffect("GIItemSalvage", soundEffectsOff);
  runConsoleCommand("CLS");
  printFrameLine();
  drawItemSalvagedArt();
  printFrameLine();
  setTextColor(12);
  printCentered("Item Salvaged!");
  setTextColor(15);
  printFrameLine();
  delay(250);
  pauseForKey();
}

void printItemHelpHint() {
  setTextColor(7);
  // 69 spaces and the ten characters of "[?] Help  " make 79 columns before the newline, and only
  // the question mark takes colour 16.
  out() << std::string(69, ' ') << "[";
  setTextColor(16);
  out() << "?";
  setTextColor(7);
  out() << "] Help  \n";
  setTextColor(15);
}
