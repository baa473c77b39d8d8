#include "story/boss_aftermath.h"

// The bosses' after-fight scenes come with the bosses; until then no fight has one.
void runBossAftermath() {}
