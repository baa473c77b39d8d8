#include "activities/ranked_win.h"

// Ranked matches open with the colosseum; until then no won fight is a ranked one.
void gainRankedRating() {}
