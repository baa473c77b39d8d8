#pragma once

// The wait after each footprint frame, in milliseconds.
extern double footstepsDelay;

// Quick walk into a town location (70 ms frames).
void playFootstepsTransition();
// Slow, heavy walk before a boss fight (200 ms frames).
void playHeavyFootstepsTransition();
// Walk back out of a location, the feet pointing the other way (100 ms frames).
void playLeaveLocationTransition();
// The right-pointing walk of nine frames.
void playFootprintFrames();
// Its first four footprint frames; the exploration walk opens with them too.
void playFootprintOpening();
// Prints one frame of the right-pointing walk, 25 rows from the cursor: the first
// upperFeet upper prints and lowerFeet lower prints (0 to 4 each).
void printFootprintFrame(int upperFeet, int lowerFeet);
