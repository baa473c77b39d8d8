#pragma once

// The mercenary roster, opened from the forge: four slots, one mercenary at most assisting
// in battle, "D" dismisses all the others, "W" the manual's page. Back opens the forge.
void showMercenaries();

// Fills roster slot 1..4 with a new mercenary (a random name and base class, a damage of
// hubLevel + 1d(hubLevel)) when that slot is empty; true when it was filled.
bool admitMercenary(int slot);

// An exploration step's chance of an arrival: a d80, where 1 to 4 brings a mercenary into that
// slot if it is empty. True when one arrived; the caller then shows the spotted notice.
bool rollMercenaryVisit();

// The arrival as the exploration step runs it: the roll and, when a mercenary came, the notice
// "A MERCENARY has been spotted..." (which ends with the hub jump).
void offerMercenary();
