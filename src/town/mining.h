#pragma once

#include <string>

// The energy bar of the mining screen: ">" per point of energy, blanks for the rest.
extern std::string miningEnergyBar;

// Clamps miningEnergy to 0..10 and rebuilds the bar; a fractional energy draws "ERROR".
void updateMiningEnergyBar();

// Iron Ore for one mine action, from the d10 rolled for it and the extra 4..8 drawn on a 9
// or 10 (unused on other faces).
int ironOreForRoll(int d10, int extra);

// The mining screen (showMining) is declared with the other locations the offers return to.
