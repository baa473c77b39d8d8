#pragma once

#include <string>

#include "state/story.h"

// The hub keys a player types to reach the next story fight, one function per stretch of the
// story, so that every road pilot walks the gates the same way.

// Act 1: the zone key of the next boss standing.
inline std::string act1GateKey() {
  if (terminalDefeated == 0) return "2\n";
  if (doctorDefeated == 0) return "3\n";
  if (reaperDefeated == 0) return "4\n";
  if (mysticGuardianFought == 0) return "5\n";
  return "6\n";
}

// Acts 2 and 3: the zone key of the next boss standing in the act under way.
inline std::string acts23GateKey() {
  double* const act2[] = {&adamDefeated,      &seekerDefeated, &crusherDefeated,
                          &machinistDefeated, &cynDefeated,    &keeperDefeated};
  double* const act3[] = {&adam2Defeated,    &penitentDefeated, &tribunalDefeated,
                          &megalithDefeated, &revenantDefeated, &matronDefeated};
  double* const* bosses = act2Complete == 1 ? act3 : act2;
  for (int k = 0; k < 6; ++k) {
    if (*bosses[k] == 0) return std::to_string(k + 1) + "\n";
  }
  return "6\n";
}

// Act 4: the first path not yet cleared; once all are, the first key leads to the last gate.
inline std::string act4PathKey() {
  const double* cleared[] = {&darkPathCleared, &earthPathCleared, &waterPathCleared,
                             &windPathCleared, &firePathCleared,  &lightPathCleared};
  for (int i = 0; i < 6; ++i) {
    if (*cleared[i] == 0) return std::to_string(i + 1) + "\n";
  }
  return "1\n";
}

// The key of the next story fight wherever the story stands.
inline std::string storyGateKey() {
  if (act1Complete == 0) return act1GateKey();
  if (act3Complete == 0) return acts23GateKey();
  return act4PathKey();
}
