#pragma once

// The five weapon masteries (Blunt, Heavy, Magic, Blade, Range), each 0 to 40.

// One row per mastery with its bar, at the cursor.
void printWeaponMasteries();
// The mastery-point screen; ends by going back to where the player was.
void assignMasteryPoints();
// Turns every mastery level back into a point and opens the mastery-point screen.
void retrainMasteries();

// A mastery bar of 40 characters, or the empty text for a level outside 0 to 40 or not whole.
const char* masteryBarText(double level);
// The colour of a bar by its level.
int masteryBarColor(double level);
