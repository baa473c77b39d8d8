#include "state/world_clock.h"

#include "runtime/notices.h"
#include "state/character_file.h"

// Clock.
double hourOfDay = 1;
double isDaytime = 1;
double nightfallShown = 0;
double miningEnergy = 0;
double victoriesSinceRefresh = 0;

// Not saved.
double templeEmbersUsed = 0;

void advanceClock() {
  if (miningEnergy < 10) miningEnergy += 1;
  hourOfDay += 1;
  if (hourOfDay <= 12) return;
  hourOfDay = 1;
  templeEmbersUsed = 0;
  if (isDaytime == 1) {
    if (nightfallShown == 0) {
      nightfallShown = 1;
      saveCharacterFile();  // still records the day: the file is written before dusk is set
      showNotice("Nightfall is upon us... the undead have grown stronger.");
    }
    isDaytime = 0;
  } else {
    miningEnergy = 10;
    runDailyRefresh();
    isDaytime = 1;
  }
}
