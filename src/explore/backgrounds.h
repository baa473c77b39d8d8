#pragma once

// A new hub background, never the same as the one before; clears victoriesSinceRefresh.
void rollNewBackground();
void drawExploreBackground();
