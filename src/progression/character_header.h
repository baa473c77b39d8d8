#pragma once

// The twelve-row block at the top of every town and character screen: act and faction
// bonus, name line, the four worn items and the five attributes. Clears the screen first,
// recomputes the maximum HP, raises attributes below 1 to 1 and, while the character
// lives, keeps levelAtDeath at the current level. Leaves colour 15.
void printCharacterHeader();

// One attribute row each, without a line end: short ("[017]") or detailed ("[012] + [005]").
void printVitalityLine();
void printStrengthLine();
void printIntelligenceLine();
void printDexterityLine();
void printWisdomLine();

// The header and the status panel on their own, then a key.
void showCharacterSheet();
