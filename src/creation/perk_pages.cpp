/*
 * Prints a class's detailed perk page across two screens. The first screen holds the class's
 * starting perks and slots 3 to 7. The second holds slots 8 to 14. Each screen is framed, waits
 * for a key and then clears the console. Each public function pairs one class's starting-perk
 * printer with its slot table from perk_rows.h.
 */
#include "creation/class_texts.h"
#include "creation/perk_rows.h"
#include "creation/screen_kit.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

using creation::kPageSlots;
using creation::PerkRow;

// Slots 3 to 7 fill the first screen under the starting perks, slots 8 to 14 the second.
constexpr int kFirstScreenSlots = 5;

// Prints the quote in the current colour and the effect in grey, then a blank row, and leaves the
// colour white.
void printSlot(const PerkRow& slot) {
  out() << slot.quote << "\n";
  setTextColor(7);
  out() << slot.effect << "\n";
  setTextColor(15);
  out() << "\n";
}

// The array reference fixes the size at kPageSlots (12). The first loop prints indexes 0 to 4 and
// the second prints 5 to 11.
void printPerkPage(void (*startingPerks)(), const PerkRow (&slots)[kPageSlots]) {
  creation::printFrameLine();
  startingPerks();
  out() << "\n";
  for (int i = 0; i < kFirstScreenSlots; ++i) printSlot(slots[i]);
  creation::printFrameLine();
  pauseForKey();
  runConsoleCommand("CLS");

  creation::printFrameLine();
  out() << "\n";
  for (int i = kFirstScreenSlots; i < kPageSlots; ++i) printSlot(slots[i]);
  creation::printFrameLine();
  pauseForKey();
  // Clears the console so the caller starts on an empty screen.
  runConsoleCommand("CLS");
}

}  // namespace

void printBarbarianPerks() {
  printPerkPage(&printBarbarianStartingPerks, creation::kBarbarianPageSlots);
}
void printPaladinPerks() {
  printPerkPage(&printPaladinStartingPerks, creation::kPaladinPageSlots);
}
void printAssassinPerks() {
  printPerkPage(&printAssassinStartingPerks, creation::kAssassinPageSlots);
}
void printWizardPerks() {
  printPerkPage(&printWizardStartingPerks, creation::kWizardPageSlots);
}
void printDruidPerks() {
  printPerkPage(&printDruidStartingPerks, creation::kDruidPageSlots);
}
void printRangerPerks() {
  printPerkPage(&printRangerStartingPerks, creation::kRangerPageSlots);
}
void printBattlemagePerks() {
  printPerkPage(&printBattlemageStartingPerks, creation::kBattlemagePageSlots);
}
