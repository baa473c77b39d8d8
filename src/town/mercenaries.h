#pragma once

// The mercenary roster, opened from the forge: four slots, one mercenary at most assisting
// in battle, "D" dismisses all the others, "W" the manual's page. Back opens the forge.
void showMercenaries();

// Fills roster place 1 to 4 with a newly arrived mercenary (a name, a class and a level
// from hubLevel + 1 to twice hubLevel) when the place is free; true when it was taken.
bool hireArrivingMercenary(int place);
