#pragma once

// Fills the encounter hint text of the next fight.
void chooseEncounterHint();
