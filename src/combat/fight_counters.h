#pragma once

// Ends the current combo: the combo count and the attack counter go back to 0.
void resetFightCounters();
// Sums the attack total and draws the next damage roll between 90% and 110% of it.
void rollPlayerDamage();
