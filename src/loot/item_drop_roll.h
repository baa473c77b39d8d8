#pragma once

// The short animation of a loot drop: the music stops, the find is counted, the Item Drop
// screen shows when nothing suppresses it, then 32 frames of the counting figure.
void playItemDropRoll();
