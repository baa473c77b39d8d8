#pragma once

// Sound settings kept in the main save.
extern double musicOff;
extern double soundEffectsOff;
extern double musicVolume;
extern double soundEffectsVolume;
