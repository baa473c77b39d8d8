/*
 * Prints the six unlockable augment rows. Each public printer passes its key digit, padded name
 * and effect text to printAugmentRow, which writes " [", the key in green, the name in white and
 * the effect in grey, then ends the line. The digits 2 to 7 match the numbers that the augment
 * menu accepts.
 */
#include "progression/augment_rows.h"

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

// Ends by setting white, so whatever is printed next starts in white.
void printAugmentRow(const char* key, const char* label, const char* effect) {
  out() << " [";
  setTextColor(10);
  out() << key;
  setTextColor(15);
  out() << label;
  setTextColor(7);
  out() << effect << "\n";
  setTextColor(15);
}

}  // namespace

void printFieryCrossAugment() {
  printAugmentRow(
      "2", "] Fiery Cross  : ", "If RAGE meter is maxed, critical attacks will bleed enemy.");
}
void printDivineRelicAugment() {
  printAugmentRow(
      "3", "] Divine Relic : ", "If ULT meter is maxed, RAGE meter increases by 2 per turn.");
}
void printDarkEffigyAugment() {
  printAugmentRow("4", "] Dark Effigy  : ", "If enemy is CONFUSED, Reposition restores FULL MP.");
}
void printCrustedIdolAugment() {
  printAugmentRow("5", "] Crusted Idol : ", "Non-critical attacks restore 1% of current HP.");
}
void printGustyTrophyAugment() {
  printAugmentRow("6", "] Gusty Trophy : ", "Gains 20% chance to confuse enemy during Reposition.");
}
void printFrozenOrbAugment() {
  printAugmentRow("7",
                  "] Frozen Orb   : ", "Freeze duration increased to THREE turns, up from TWO.");
}
