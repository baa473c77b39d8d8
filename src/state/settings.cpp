#include "state/settings.h"

// Sound.
double musicOff = 0;
double soundEffectsOff = 0;
double musicVolume = 70;
double soundEffectsVolume = 80;

// Display and play.
double fullscreenOn = 0;
double automaticCombatOn = 0;
double dialogueDisabled = 0;
double detailedCharStatsOn = 0;
double townViewMode = 0;

// Tutorial: switched per character (character file); the main save keeps how it was last switched.
double tutorialOn = 0;
double tutorialOffChoice = 0;
