#pragma once

// The campground screen; sets inCampground and clears inMining on entry. Called while it
// runs, it unwinds to the running copy, which enters afresh.
void showCampground();
