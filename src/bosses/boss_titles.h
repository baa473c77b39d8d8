#pragma once

// A story or optional boss's title: CHARGELOT, THORNGUARD or MANATHRESH by a d3 (lastRoll
// holds the draw). Called after the battle-state reset, so the other two flags are 0.
void rollBossTitle();
// One of the four boss meters by a d4 through the configured die; the other three are 0.
void rollBossMeter();
