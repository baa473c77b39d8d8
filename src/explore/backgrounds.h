#pragma once

// The picture at the top of the hub screen, chosen by backgroundNumber: 1-6 a plain scenery,
// 7-8 a scenery with a waiting event, 9 one chest, 10 three chests. Drawing it arms the hub
// keys it offers.

// A new hub background, never the same as the one before; clears victoriesSinceRefresh.
void rollNewBackground();
// Draws the background for backgroundNumber at the cursor and sets the flags it offers.
void drawExploreBackground();
// The remembered scenery, else a new plain one (which closes the "x" key).
void drawPlainBackground();
// The remembered scenery, else a new event scenery (which opens the "x" key).
void drawEventBackground();
// Ten rows: one closed chest labelled "[8]"; leaves white set.
void drawSingleChestArt();
// Ten rows: three closed chests labelled "[77]", "[88]", "[99]"; leaves white set.
void drawThreeChestsArt();
