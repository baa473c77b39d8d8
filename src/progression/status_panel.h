#pragma once

#include <string>

// The Guardian energy field's five characters; kept when the energy is not a whole 0..10.
extern std::string guardianEnergyBar;

// Runs the per-refresh upkeep, then prints the two-row status panel at the cursor: the
// town form (gold and experience bar) out of battle, the battle form (MP, Guardian, HP and
// rage bars, buff and ailment tags) in battle. Leaves colour 15.
void updateStatusPanel();
