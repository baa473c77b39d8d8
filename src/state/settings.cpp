#include "state/settings.h"

double musicOff = 0;
double soundEffectsOff = 0;
double musicVolume = 70;
double soundEffectsVolume = 80;
