#include "manual/wall_of_text.h"

#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

void showWallOfTextNotice() {
  runConsoleCommand("CLS");
  out() << "\n\n";
  setTextColor(12);
  printCentered("Important: You are about to be shown a very important WALL OF TEXT.");
  setTextColor(15);
  printBlankLines(21);
  setTextColor(15);
  pauseForKey();
  setTextColor(15);
  out() << "\n";
  // The meters page itself belongs to the manual and follows here once the manual has it.
}
