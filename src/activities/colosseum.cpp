#include "activities/colosseum.h"

// The colosseum's screen opens with the arena; until then a won arena fight goes to town.
void showColosseum() {}
