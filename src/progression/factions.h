#pragma once

#include <string>

// The character's allegiance: a standing from -10 (The Resistance) to +10 (The Brotherhood).

// Pays the one-time reward of a standing of 3, 6, 10, -3, -6 or -10 the first time the
// standing lands on it: gold, then a premium item. At most one per call.
void grantFactionMilestones();
// The standing as a 31-character bar, after 24 blanks, on a row of its own in grey.
void printFactionBar();
// The bar of a whole standing from -10 to 10, or "" for any other value.
std::string factionBarText(double standing);
// "[RES]" below 0, "[BRO]" above, "[NEU]" at exactly 0.
const char* factionTagFor(double standing);
