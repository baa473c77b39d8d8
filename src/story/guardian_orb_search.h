#pragma once

// After a won Mystic Guardian fight with fewer than four Chaos Orbs: the remains are searched,
// and four times in five an orb and 1000 experience are found. The fourth orb plays the
// Guardian's closing text; the first orb found while the Guardian companion is locked brings
// its introduction. Returns to the caller.
void searchRemainsForChaosOrb();
// The little Guardian introduces itself over ten pages, then its mode is chosen.
void runGuardianIntro();

// The Chaos Orb: 8 rows, drawn in the caller's colour.
inline constexpr int kChaosOrbRows = 8;
const char* chaosOrbRow(int index);
