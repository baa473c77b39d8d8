#pragma once

// The story beat after a won boss or gladiator fight, chosen by fightId; nothing for an
// ordinary fight. Returns when the beat is done.
void runBossAftermath();
