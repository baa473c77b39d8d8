#pragma once

#include <array>

// The pamphlet met on the road: read one of fifteen letters line by line, or skip it; either
// way the pamphlet is kept and experience is gained. Ends with the jump to the hub.
void runPamphletEvent();
// The 18-row folded leaflet, at the cursor in the colour in force.
void drawPamphletArt();

// One letter: seven text lines, and a signature ("" for the unsigned sermons).
struct PamphletLetter {
  std::array<const char*, 7> lines;
  const char* signature;
};
constexpr int kPamphletLetterCount = 15;
const std::array<PamphletLetter, kPamphletLetterCount>& pamphletLetters();
