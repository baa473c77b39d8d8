#pragma once

// Settings the player changes from the menus; all but the tutorial switch live in the main save.

// Sound.
extern double musicOff;
extern double soundEffectsOff;
extern double musicVolume;
extern double soundEffectsVolume;

// Display and play.
extern double fullscreenOn;
extern double automaticCombatOn;
extern double dialogueDisabled;
extern double detailedCharStatsOn;
extern double townViewMode;  // 2 shows the character header in place of the hub background

// Tutorial: switched per character (character file); the main save keeps how it was last switched.
extern double tutorialOn;
extern double tutorialOffChoice;
