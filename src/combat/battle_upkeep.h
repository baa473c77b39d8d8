#pragma once

// The once-per-action pass of a fight: the per-turn effects, the countdowns, the distance,
// the preparation of the enemy's coming hit and the guard roll, then the enemy's battle
// line. Never waits for a key.
void runBattleUpkeep();

// Pieces of the pass, in the order it runs them.
void countDownBattleTimers();  // guard and charge delays and the follow-up charges
void applyTrainingDummy();     // the "Virtual Machine" cannot be beaten or hurt the player
void moveEnemyCloser();        // the distance drift and the EXPOSE it brings at close range
void rollEnemyGuard();
