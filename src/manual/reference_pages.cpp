#include "manual/reference_pages.h"

#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

// The pages' full text comes with the manual; until then each shows its title.
namespace {
void showTitlePage(const char* title) {
  runConsoleCommand("CLS");
  setTextColor(15);
  out() << "\n  " << title << "\n\n";
  pauseForKey();
}
}  // namespace

void showAffixesPage() {
  showTitlePage("List of Affixes");
}

void showBossMetersPage() {
  showTitlePage("Boss Meters and Enemy Abilities");
}

void showStatusEffectsPage() {
  showTitlePage("Status Effects");
}
