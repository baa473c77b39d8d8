#include "manual/item_pages.h"

#include <string>

#include "runtime/print_stream.h"
#include "runtime/layout.h"
#include "runtime/terminal.h"

namespace {
// A titled page with a key wait; the manual's own text comes with the manual.
void showPage(const std::string& title) {
  runConsoleCommand("CLS");
  printFrameLine();
  printCentered(title);
  printFrameLine();
  runConsoleCommand("pause");
  runConsoleCommand("CLS");
}
}  // namespace

void showWeaponsPage() {
  showPage("Weapons");
}

void showArmorsPage() {
  showPage("Armors");
}

void showShieldsPage() {
  showPage("Shields");
}

void showCharmsPage() {
  showPage("Charms");
}
