#pragma once

// The frame time in milliseconds of the footprint animations; each sets its own first.
extern double footstepsDelay;

// The quick walk into a town place: 70 ms frames, the footsteps sound, the music fading out.
void playFootstepsTransition();
// The nine right-pointing frames of the quick walk; the caller sets footstepsDelay first.
void playFootprintFrames();
// The first four footprint frames, each held, faded and cleared; the caller has just cleared.
void playFootprintOpening();
// Prints one frame of the right-pointing walk, 25 rows from the cursor: the first
// upperFeet upper prints and lowerFeet lower prints (0 to 4 each).
void printFootprintFrame(int upperFeet, int lowerFeet);
