#pragma once

// 1 while the story has darkened the town; the zone list raises it, every hub pass clears it.
extern double townDark;

// Starts the town's looping track: the dark track while the town is dark, else the theme's.
void playTownMusic();
