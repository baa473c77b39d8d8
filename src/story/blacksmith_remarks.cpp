#include "story/blacksmith_remarks.h"

#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"

// The framed blacksmith page; the portrait and the other nineteen remarks come with the
// blacksmith's story scenes.
void printWeaponDeclinedLine() {
  runConsoleCommand("CLS");
  printFrameLine();
  printCentered("Blacksmith");
  printFrameLine();
  uniformInt(diceEngine, 1, 20);
  out() << "> Back in the smelter it goes then.\n";
  printFrameLine();
  runConsoleCommand("pause");
}
