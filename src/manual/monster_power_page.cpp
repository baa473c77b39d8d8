/*
 * Prints the Monster Power help screen. It clears first, explains the level range, lists the six
 * levels with their Gold/Exp gain from kGains, then waits through the "pause" console command and
 * clears.
 */
#include "manual/monster_power_page.h"

#include <iterator>

#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

const char* const kGains[] = {"+00%", "+35%", "+70%", "+110%", "+160%", "+215%"};
static_assert(std::size(kGains) == 6);

}  // namespace

void showMonsterPowerPage() {
  runConsoleCommand("CLS");
  setTextColor(15);
  printFrameLine();
  out() << "    Monster Power (Difficulty Adjustment)\n";
  printFrameLine();
  out() << "\n";
  out() << "  Monster Power makes every enemy tougher: more HP and harder hits.\n";
  out() << "  In exchange, each level raises the Gold and Exp that enemies give.\n";
  out() << "  At the Temple, press [Z] or [X] to lower or raise the level (0 to 5).\n";
  out() << "\n";
  // level indexes kGains directly, so the table needs one entry for each level from 0 to 5.
  for (int level = 0; level < 6; ++level) {
    out() << "     Level " << level << ": Gold/Exp gain " << kGains[level] << "\n";
  }
  out() << "\n";
  printFrameLine();
  runConsoleCommand("pause");
  runConsoleCommand("CLS");
}
