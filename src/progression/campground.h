#pragma once

// The campground screen; sets inCampground and clears inMining on entry.
void showCampground();
