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

// A volume as the sound channels take it: a whole number from 0 to 100, whatever the
// save held (a damaged save may hold any number).
int channelVolume(double volume);
// Holds both saved volumes within 0 to 100.
void clampVolumes();
