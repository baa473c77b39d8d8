#pragma once

#include <string>

// A pamphlet of The Brotherhood handed over on the road: its text, then agree or decline,
// which moves the faction standing one step. Ends with the jump to the hub.
void runGoodNewsPamphletEvent();
// The text file of pamphlet number 1 to 23.
std::string goodNewsPamphletPath(int number);
