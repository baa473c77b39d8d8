#include "creation/starting_augment.h"

#include <iterator>
#include <string>

#include "creation/body_silhouettes.h"
#include "creation/screen_kit.h"
#include "manual/manual_pages.h"
#include "progression/augment_rows.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/settings.h"

namespace {

// Prints the key, then the name in the current colour, then the description in grey (7);
// printEntry turns the text white again afterwards.
void printOldPotatoAugment() {
  out() << " [";
  creation::printKey("1");
  out() << "] Old Potato   : ";
  setTextColor(7);
  out() << "This spud doesn't do much of anything."
        << "\n";
}

// unlocked points at the global flag itself, so each redraw shows the current unlock state.
struct AugmentEntry {
  const char* key;
  const double* unlocked;
  void (*printRow)();
};

// A row's position decides the stored value: row i is stored as i + 1, so the key "4" stores 4.
const AugmentEntry kAugments[] = {
    {"1", &augmentOldPotatoUnlocked, &printOldPotatoAugment},
    {"2", &augmentFieryCrossUnlocked, &printFieryCrossAugment},
    {"3", &augmentDivineRelicUnlocked, &printDivineRelicAugment},
    {"4", &augmentDarkEffigyUnlocked, &printDarkEffigyAugment},
    {"5", &augmentCrustedIdolUnlocked, &printCrustedIdolAugment},
    {"6", &augmentGustyTrophyUnlocked, &printGustyTrophyAugment},
    {"7", &augmentFrozenOrbUnlocked, &printFrozenOrbAugment},
};
static_assert(std::size(kAugments) == 7);

// Appends blanks up to width and never truncates. "  Select Augment:" has 17 characters, so a
// width of 61 adds 44 blanks; text already at or past the width comes back unchanged.
std::string padded(const std::string& text, std::size_t width) {
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

void printTitleRow() {
  if (tutorialOn == 1) {
    out() << padded("  Select Augment:", 61);
    setTextColor(15);
    out() << "[";
    setTextColor(11);
    out() << "W";
    setTextColor(15);
    out() << "]hat is this?";
  } else {
    out() << padded("  Select Augment:", 62);
  }
  out() << "\n";
}

void printEntry(const AugmentEntry& entry, bool last) {
  if (*entry.unlocked == 0) {
    setTextColor(7);
    if (last) {
      // Only the final row pads with 58 blanks, still in grey, and turns white before its newline.
      out() << " [" << entry.key << "] ?????" << std::string(58, ' ');
      setTextColor(15);
      out() << "\n";
    } else {
      out() << " [" << entry.key << "] ?????"
            << "\n";
    }
  } else {
    entry.printRow();
  }
  setTextColor(15);
}

void drawAugmentScreen() {
  runConsoleCommand("CLS");
  creation::printFrameLine();
  drawBodySilhouette();
  creation::printFrameLine();
  printTitleRow();
  creation::printFrameLine();
  for (std::size_t i = 0; i < std::size(kAugments); ++i) {
    // i + 1 equals the table size only for the seventh row (i = 6), which marks it as last.
    printEntry(kAugments[i], i + 1 == std::size(kAugments));
  }
  creation::printFrameLine();
  out() << ">";
}

}  // namespace

// Never returns without a valid pick. Unknown words and locked keys just redraw the screen.
void chooseStartingAugment() {
  for (;;) {
    drawAugmentScreen();
    const std::string word = creation::readWord();
    if (word == "w" || word == "W") {
      showAugmentsPage();
      continue;
    }
    for (std::size_t i = 0; i < std::size(kAugments); ++i) {
      // A row is shown as unlocked when its flag is nonzero, but it can be chosen only when the
      // flag equals 1.
      if (word == kAugments[i].key && *kAugments[i].unlocked == 1) {
        playSelectionEffect();
        // Key "3" matches at i = 2 and stores 3.0.
        equippedAugment = static_cast<double>(i + 1);
        return;
      }
    }
  }
}
