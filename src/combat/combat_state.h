#pragma once

#include <string>

// Transient values of the exchange rules: never saved, cleared by resetBattleState.
// Some are older names of state values and refer to them, so each value is kept once.

// The enemy's coming hit.
extern double enemyHitBonus;     // the random extra of the current hit
extern double& lastHitTaken;     // damage of the latest enemy turn (lastEnemyDamage)
extern double& enemyActionRoll;  // the turn's move roll, 1..1000 (enemyMoveRoll)
extern double playerHp25;        // a quarter of the player's maximum HP, each upkeep
extern std::string killerKind;   // the last enemy's kind, for the death screens

// What the enemy is doing.
extern double& enemyGuarding;  // 1 while the enemy is GUARDING (enemyEnraging)
extern double enemySelfHit;    // 1 when a confused enemy hurts itself this turn
extern double enemyFrenzy;     // VAMPIRIC counter kept by the upkeep
extern double chargeArmed;     // telegraphed CHARGE under way, and its stage
extern double chargeStage;
extern double pummelArmed;  // telegraphed PUMMEL under way, and its stage
extern double pummelStage;
extern double windupCooldown;  // turns before the enemy may wind up a charge again
extern double ambushCount;     // avoided attacks still to be turned into an AMBUSH

// Boss titles and meters: countdowns land at exactly 1, triggers at 1.
extern double& doomTrigger;    // doomcasterCounter
extern double& threshTrigger;  // manathreshCounter
extern double& thornTrigger;   // thornguardCounter
extern double divinationTrigger;
extern double lacerationTrigger;
extern double translocationTrigger;
extern double decimationTrigger;
extern double& divinationMeter;  // the meter counts (the state's *Counter values)
extern double& lacerationMeter;
extern double& translocationMeter;
extern double& decimationMeter;
extern bool lunaticBoostApplied;  // the Lunatic boost happens once per fight

// The player's side of the exchange.
extern double blockNextAttack;      // the coming attack is blocked by the shield
extern double avoidCancelRoll;      // the enemy's roll to shake off a pending avoid
extern double prefixProcRoll;       // d20 of the last attack
extern double disciplineProcRoll;   // d100 of the last attack
extern double rangerCritStreak;     // enemy turns in a row that began with a critical
extern double assassinAvoidStreak;  // an Assassin's run of avoided attacks
extern double& assassinAvoidBonus;  // attack term of both streaks (classAttackBonus)
extern double& battleAttackBonus;   // attack gathered in this fight (buffAttackBonus)
extern double& avoidHealDivisor;    // weakens the heals on avoiding (humanHealFactor)
extern double assassinEchoReady;    // the next upkeep repeats half the last damage
extern double& barrierTurns;        // Barrier turns left (barrierTurnsLeft)
extern double barrierReduction;     // damage reduction of the current Barrier stacks
extern double& freezeAmount;        // FREEZE turns per freezing effect (saved freezeTurns)
