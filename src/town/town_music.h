#pragma once

// 1 at the story points that darken the town: the dark town track plays.
extern double townDark;

// Starts the town's track, looped; a track already playing goes on.
void playTownMusic();
