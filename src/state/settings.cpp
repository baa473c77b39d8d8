#include "state/settings.h"

#include <initializer_list>

#include "state/conversions.h"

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

int channelVolume(double volume) {
  if (!(volume > 0)) return 0;  // NaN too
  return volume >= 100 ? 100 : toInt32(volume);
}

void clampVolumes() {
  for (double* volume : {&musicVolume, &soundEffectsVolume}) {
    if (!(*volume >= 0)) *volume = 0;
    if (*volume > 100) *volume = 100;
  }
}
