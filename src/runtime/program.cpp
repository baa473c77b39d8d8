#include "runtime/program.h"

#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "text_lists/random_text.h"

namespace {
// Builds the program's global objects in their fixed order.
void buildGlobals(std::unique_ptr<TerminalDevice> device, const ProgramOptions& options) {
  seedRandomTextEngine();
  terminal.open(std::move(device), "Orvandel RPG");
  setAudioMode(options.audio);
  seedGameEngines();
  if (options.seed) seedAllEngines(*options.seed);
}
}  // namespace

int runMain() {
  loadAllEffects();
  setTextColor(15);
  runConsoleCommand("CLS");
  out() << "VeduvaroZIV: Korvane Edition\n";
  pauseForKey();
  return 0;
}

int runProgram(std::unique_ptr<TerminalDevice> device, const ProgramOptions& options) {
  buildGlobals(std::move(device), options);
  int code = 0;
  try {
    code = runMain();
  } catch (const ProgramExit& exit) {
    code = exit.code;
  }
  return code;
}
