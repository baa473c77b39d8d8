#pragma once

// The story beat after a won boss or gladiator fight, chosen by fightId; nothing for an
// ordinary fight. For a story boss: its flag, its parting screen, its closing story text and
// reward, then the scene that follows. Returns when the beat is done, except after the
// turncoat fight (to the hub) and the final boss (into the endgame).
void runBossAftermath();
// The parting line a story boss that keeps its own ten lines says for a 1-to-10 roll
// (empty for other fights or rolls).
const char* bossPartingLine(int fightId, int roll);
