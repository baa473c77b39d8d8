#include "activities/ranked_win.h"

#include "state/battle_state.h"

// Ranked matches open with the colosseum; until then no win is a ranked one.
void gainRankedRating() {
  if (rankedMatch != 1) return;
}
