#pragma once

// The place of origin and, through its race menu, the race of the new character. Returns once
// a race is confirmed into raceName; "a" or "A" go back to the slot screen.
void chooseOrigin();

// One origin's race menu, called from the origin menu only. True once a race is confirmed;
// false when its back key asks for the origin menu again.
bool chooseAriatRace();
bool chooseTyrialRace();
bool chooseSireaRace();
bool choosePeneauRace();
bool chooseTeipaasRace();
bool chooseKaduRace();
bool chooseGarazaRace();
