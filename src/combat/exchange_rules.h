#pragma once

// The rules of one exchange, in the order the battle loop calls them on every turn.

// 1. Before every battle command (typed or chosen by Automatic Combat).
void rollCritical();  // criticalHit 0 or 1; an Axe or Polearm critical cuts the enemy at once

// 2. The per-turn upkeep, before each enemy turn.
void computeHpThresholds();     // bossMeterActive, killerKind, playerHp25
void applyLunaticEnemyBoost();  // only while the enemy's HP is above 1; once per fight
void computeEnemyHitDamage();   // enemyHitDamage from enemyAttack and enemyHitBonus
void rollPlayerDamage();        // attackTotal and damageRoll
void rollDodge();               // the dodge, avoid and block flags for the coming hit

// 3. The enemy's turn: start-of-turn effects, one action, the Barrier upkeep. The caller
// draws the status panel next and then checks both HP values.
void runEnemyTurn();

// Shared by the player's actions and the rules above.
void computeComboMultiplier();
void resetFightCounters();   // ends the combo
void applyShockInterrupt();  // cancels the telegraphed moves and adds one SHOCK
void moveAwayFromEnemy();    // the step back of a Reposition (and a Jondas's Run)
void markEnemy();            // callers only call it while enemyMark is below 3
void consumeMarks();
void applyDruidPassives();
void addComboHit();
