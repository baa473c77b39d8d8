#pragma once

// The steps of runEnemyTurn, in the order it runs them.
void cancelBrokenTelegraphs();   // FREEZE, STUN and distance break the wind-ups
void applyStartOfTurnEffects();  // the player's procs; may arm a CHARGE or a PUMMEL
void runEnemyAction();           // the first action of the precedence list
void finishEnemyTurn();          // the avoid and dodge flags are spent; the Barrier upkeep

// The start-of-turn effects, block by block.
void applyAttackAftermath();   // A: only after an attack
void applyPlainTurnEffects();  // B: without a critical
void applyCriticalEffects();   // C: with a critical
void applyEveryTurnEffects();  // D: always

// The actions, in their order of precedence.
void runBlueSlimeTurn();
void runGuardianTrance();
void runMissedGrapple();
void runChargeStage();
void runPummelStage();
void runAvoidedAttack();
void runEnemySelfHit();
void runOrdinaryTurn();

// Parts of the ordinary turn.
bool tryBossMove();   // true when a boss title or meter move ran
bool tryMoveTable();  // true when a row of the move table ran
void runOrdinaryAttack();
void printGrappleOffer();  // opens the grapple opportunity (grappleReady 2)

void payBarrierUpkeep();
