#include "progression/campground.h"

#include "runtime/jumps.h"
#include "state/battle_state.h"

// Only the entry steps the return to a location relies on, until the campground is built.
void showCampground() {
  inCampground = 1;
  inMining = 0;
  jumpToHub();
}
