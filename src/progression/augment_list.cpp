/*
 * Shows the campground's augment menu. The menu has a fixed Old Potato row, then one row for each
 * of the six unlockable augments: the augment's own row when its flag is nonzero, otherwise a grey
 * "<Unknown>". showAugmentList redraws and reads a word in a loop. A digit naming an unlocked
 * augment equips it and returns, "w" opens the augments page, "a" returns, and any other input
 * simply redraws.
 */
#include "progression/augment_list.h"

#include <iterator>
#include <string>

#include "manual/manual_pages.h"
#include "progression/augment_rows.h"
#include "progression/character_header.h"
#include "progression/print_pieces.h"
#include "progression/status_panel.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/abilities.h"
#include "state/account.h"

namespace {

struct AugmentRow {
  // Points at the account's flag for the augment. Drawing treats any nonzero value as unlocked,
  // while selection requires exactly 1.
  const double* unlocked;
  void (*print)();
};

// Row i answers to key i + 2, matching the digits 2 to 7 that the row printers show.
const AugmentRow kRows[] = {
    {&augmentFieryCrossUnlocked, printFieryCrossAugment},
    {&augmentDivineRelicUnlocked, printDivineRelicAugment},
    {&augmentDarkEffigyUnlocked, printDarkEffigyAugment},
    {&augmentCrustedIdolUnlocked, printCrustedIdolAugment},
    {&augmentGustyTrophyUnlocked, printGustyTrophyAugment},
    {&augmentFrozenOrbUnlocked, printFrozenOrbAugment},
};
static_assert(std::size(kRows) == 6);

void drawAugmentList() {
  runConsoleCommand("CLS");
  printCharacterHeader();
  updateStatusPanel();
  printFrameLine();
  out() << " [";
  printIn(11, "1");
  printIn(15, "] Old Potato                                               ");
  printIn(15, "[");
  printIn(11, "W");
  printIn(15, "]hat is this?");
  out() << "\n";
  printFrameLine();
  for (int i = 0; i < 6; ++i) {
    if (*kRows[i].unlocked != 0) {
      kRows[i].print();
    } else {
      // The placeholder keeps the key number visible. For example, i = 0 prints "[2] <Unknown>" in
      // grey, and white is set again afterwards.
      printIn(7, " [" + std::to_string(i + 2) + "] <Unknown>");
      out() << "\n";
      setTextColor(15);
    }
  }
  printFrameLine();
  out() << ">";
}

// Number 1 is Old Potato. Numbers 2 to 7 map to kRows[number - 2], so 4 reads the Dark Effigy
// flag. The caller passes only 1 to 7.
bool augmentUnlocked(int number) {
  if (number == 1) return augmentOldPotatoUnlocked == 1;
  return *kRows[number - 2].unlocked == 1;
}

}  // namespace

void showAugmentList() {
  for (;;) {
    drawAugmentList();
    const std::string word = readFirstWord();
    // Only a single digit from 1 to 7 reaches the unlock check. A locked choice falls through and
    // the menu is redrawn.
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '7') {
      const int number = word[0] - '0';
      if (augmentUnlocked(number)) {
        playFlourishEffect();
        // Stores the chosen number, 1 to 7, as the equipped augment, then leaves the menu.
        equippedAugment = number;
        return;
      }
    } else if (word == "w" || word == "W") {
      showAugmentsPage();
    } else if (word == "a" || word == "A") {
      return;  // the campground shows itself again
    }
  }
}
