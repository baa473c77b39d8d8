#include "front/startup.h"

#include "front/build_info.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"

void runStartupSequence() {
  debugMode = buildInfo.getDebugFlag();
  runConsoleCommand("CLS");
  printFrameLine();
  printCentered("VeduvaroZIV: Korvane Edition");
  printFrameLine();
  out() << "\n  The title menu comes next.\n";
  pauseForKey();
}
