/*
 * Draws the plain readouts used by the developer words: the clock state, a lone caption or a lone
 * number. Each is shown on a cleared screen and held until a key is pressed.
 */
#include "town/hub_readouts.h"

#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "state/town.h"
#include "state/world_clock.h"

void showClockReadout() {
  runConsoleCommand("CLS");
  printFrameLine();
  out() << "\n";
  // The day flag and hour are printed raw from the world clock, with no formatting.
  out() << "  DAYTIME:" << isDaytime << "\n";
  out() << "TIMEOFDAY:" << hourOfDay << "\n";
  out() << "HOUSELEVEL:" << houseLevel << "\n";
  out() << "\n";
  printFrameLine();
  pauseForKey();
}

void showCaptionCard(const std::string& caption) {
  runConsoleCommand("CLS");
  out() << "\n";
  out() << " " << caption << "\n";
  out() << "\n";
  pauseForKey();
}

void showNumberReadout(std::int32_t number) {
  runConsoleCommand("CLS");
  out() << number << "\n";
  pauseForKey();
}
