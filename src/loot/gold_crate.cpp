/*
 * Shows a new character's crate of gold as two full screens: first the shut crate, then the same
 * crate pried open. Each screen has the same loot line and waits for a key. Both pictures are
 * fixed twenty-row arrays printed in colour 10 inside frame lines. Nothing in the game state
 * changes.
 */
#include "loot/gold_crate.h"

#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

// A wooden crate, columns 26 to 54; rows 1-2 and 19-20 blank.
const char* const kClosedCrate[20] = {
    "",
    "",
    "                           ___________________________",
    "                          |===========================|",
    "                          |___________________________|",
    "                          |  |                     |  |",
    "                          |  |   \\             /   |  |",
    "                          |  |     \\         /     |  |",
    "                          |  |       \\     /       |  |",
    "                          |  |         \\ /         |  |",
    "                          |  |         (G)         |  |",
    "                          |  |         / \\         |  |",
    "                          |  |       /     \\       |  |",
    "                          |  |     /         \\     |  |",
    "                          |  |   /             \\   |  |",
    "                          |__|_____________________|__|",
    "                          |===========================|",
    "                          '---------------------------'",
    "",
    "",
};

// The same crate with its lid pried up (rows 4-6) and a bar leaning on its right (rows 10-15),
// columns 26 to 60.
const char* const kOpenedCrate[20] = {
    "",
    "",
    "                           ___________________________",
    "                             /===========================/",
    "                            /___________________________/ $",
    "                          |  | $  o  $  o  $  o  $ |  |  $",
    "                          |  |   \\             /   |  |",
    "                          |  |     \\         /     |  |",
    "                          |  |       \\     /       |  |",
    "                          |  |         \\ /         |  |    //",
    "                          |  |         (G)         |  |   //",
    "                          |  |         / \\         |  |  //",
    "                          |  |       /     \\       |  | //",
    "                          |  |     /         \\     |  |//",
    "                          |  |   /             \\   |  //",
    "                          |__|_____________________|__|",
    "                          |===========================|",
    "                          '---------------------------'",
    "",
    "",
};

// Takes a reference to an array of exactly twenty rows, so a picture of any other length fails to
// compile. It clears the console first, so each call fills its own page.
void showCratePage(const char* const (&rows)[20]) {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(10);
  for (const char* row : rows) out() << row << "\n";
  // Colour returns to 15 before the frame and text, so only the picture is in colour 10.
  setTextColor(15);
  printFrameLine();
  out() << "  LOOT: You have received a heavy crate of Gold Pieces!\n";
  printFrameLine();
  // The wait means the opened crate appears only after the player has dismissed the closed one.
  pauseForKey();
}

}  // namespace

// The order is fixed: the closed page, then the opened page, each ended by its own key press.
void showGoldCrate() {
  showCratePage(kClosedCrate);
  showCratePage(kOpenedCrate);
}
