#pragma once

// The Voice, the disembodied speaker of the story beats, drawn as an orb in three variants
// of 20 rows each (at most 79 columns).
inline constexpr int kVoiceRows = 20;

// Rolls 1..3 on the dice engine (lastRoll untouched) and prints that variant in cyan at the
// cursor; leaves white set.
void drawVoicePortrait();
// Prints rows firstRow..lastRow (counted from 1) of a variant in cyan; leaves white set.
void printVoicePortraitRows(int variant, int firstRow, int lastRow);
// One row of a variant (1 to 3, rows from 1), or "" outside the pictures.
const char* voicePortraitRow(int variant, int row);
