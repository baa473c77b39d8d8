#include "activities/colosseum.h"

#include "runtime/jumps.h"
#include "state/battle_state.h"

// Only the entry step the return to a location relies on, until the colosseum is built.
void showColosseum() {
  inColosseum = 1;
  jumpToHub();
}
