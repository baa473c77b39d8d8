#include "explore/backgrounds.h"

#include "runtime/random.h"
#include "state/hub_state.h"
#include "state/world_clock.h"

void rollNewBackground() {
  const double previous = backgroundNumber;
  do {
    victoriesSinceRefresh = 0;
    backgroundNumber = rollDie(10);
  } while (backgroundNumber == previous);
}
