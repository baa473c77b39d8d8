#pragma once

// Up to four tries at unlocking a selectable augment, by difficulty, Monster Power and level.
void rollAugmentUnlock();
// Unlocks the next locked augment, saves the main save, shows the notice and returns the
// player to where they were (the hub when no location flag is set).
void unlockRandomAugment();
// The die of one try: 250 while Fiery Cross or Divine Relic is locked, then 1000 while Dark
// Effigy or Crusted Idol is, then 2000 while Gusty Trophy or Frozen Orb is; 0 (no roll) once
// all six are unlocked.
int augmentDieSides();
// The ship of the unlock notice: 18 rows in green; leaves white set.
void drawShipArt();
