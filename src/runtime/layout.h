#pragma once

// The colour of the encounter pictures: red (12) in the minion fight after an ALPHA enemy,
// grey (7) otherwise; stored in textColor as well.
void setEncounterArtColor();
