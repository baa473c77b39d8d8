/*
 * Prints RELEASE or DEBUG padded to 67 columns, the build number after it, and then the title
 * centred in green. It also stores the build's debug flag in debugMode.
 */
#include "runtime/build_line.h"

#include "front/build_info.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

void printBuildLine() {
  debugMode = buildInfo.getDebugFlag();
  setTextColor(7);
  std::string kind = debugMode == 0 ? " RELEASE" : " DEBUG";
  kind.resize(67, ' ');
  out() << kind;
  setTextColor(15);
  setTextColor(7);
  out() << "Build " << buildVersion << "\n";
  setTextColor(15);
  setTextColor(10);
  printCentered("VeduvaroZIV: Korvane Edition");
  setTextColor(15);
}

void printFramedBuildLine() {
  printFrameLine();
  printBuildLine();
}
