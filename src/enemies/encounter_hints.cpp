#include "enemies/encounter_hints.h"

// The hint lists come with the encounter screens; there is nothing to choose from yet.
void chooseEncounterHint() {}
