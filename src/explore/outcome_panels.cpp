/*
 * Outcome panels. The bad and neutral panels clear the screen and share one sword panel drawn in a
 * colour, and the bad one plays a sound first. The good panel hands off to the event header.
 */
#include "explore/outcome_panels.h"

#include <array>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/hub_state.h"
#include "state/settings.h"

namespace {

// Twenty rows: a sword pointing down, its blade in columns 40-42, on rows 5-16 of the picture.
constexpr std::array<const char*, 20> kSword = {
    "",
    "",
    "",
    "",
    "                                       _._",
    "                                       :::",
    "                                       :::",
    "                                       :::",
    "                                 |.....:::.....|",
    "                                 |:::::::::::::|",
    "                                       :::",
    "                                       :::",
    "                                       :::",
    "                                       :::",
    "                                       :::",
    "                                        '",
    "",
    "",
    "",
    "",
};

// Draws the sword in swordColor (12 for bad, 15 for neutral), switches back to 15 for the message,
// prints eventMessage between frame lines, then waits for a key.
void showSwordPanel(int swordColor) {
  printFrameLine();
  setTextColor(swordColor);
  for (const char* row : kSword) out() << row << "\n";
  setTextColor(15);
  printFrameLine();
  out() << "  " << eventMessage << "\n";
  printFrameLine();
  pauseForKey();
}

}  // namespace

void showGoodOutcome() {
  showEventHeader();
}

void showBadOutcome() {
  runConsoleCommand("CLS");
  effectChannel.playEffect("GIncorrect", soundEffectsOff);
  showSwordPanel(12);
}

void showNeutralOutcome() {
  runConsoleCommand("CLS");
  showSwordPanel(15);
}
