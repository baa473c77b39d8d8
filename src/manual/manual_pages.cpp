#include "manual/manual_pages.h"

#include <iterator>
#include <string>

#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

void printBlankRows(int count) {
  for (int i = 0; i < count; ++i) out() << "\n";
}

// Every page ends on row 24 with the key wait, then leaves a clear screen in white.
void finishPage() {
  pauseForKey();
  runConsoleCommand("CLS");
}

constexpr const char* kBodyTypeRows[] = {
    "Tiny     : +1 Dexterity, -1 Strength.", "Thin     : +1 Dexterity, -1 Vitality.",
    "Medium   :  No changes to base stats.", "Muscular : +1 Strength, -1 Dexterity.",
    "Thick    : +1 Vitality, -1 Dexterity.",
};
static_assert(std::size(kBodyTypeRows) == 5);

}  // namespace

void showBodyTypesPage() {
  printBlankRows(2);
  setTextColor(10);
  printCentered("Body Types");
  setTextColor(15);
  printBlankRows(1);
  for (const char* row : kBodyTypeRows) printCentered(row);
  printBlankRows(15);
  finishPage();
}

void showAugmentsPage() {
  runConsoleCommand("CLS");
  printBlankRows(2);
  setTextColor(10);
  out() << "    Augments"
        << "\n";
  setTextColor(15);
  printBlankRows(1);
  out() << "     - Augments allow for advanced customization of your character."
        << "\n";
  out() << "     - They are very rare, and can ONLY be found in Classic or Lunatic mode."
        << "\n";
  printBlankRows(1);
  out() << "     - Your chances to find one will DOUBLE on Inferno Difficulty."
        << "\n";
  out() << "     - Your chances to find one will DOUBLE on Monster Power Level 5."
        << "\n";
  out() << "     - Your chances to find one will DOUBLE at Player Level 300."
        << "\n";
  printBlankRows(14);
  finishPage();
}
