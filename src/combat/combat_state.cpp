/*
 * Defines the transient exchange values. The reference names are bound to existing battle-state
 * values, so both names read and write one storage; the others start at 0, false or empty.
 */
#include "combat/combat_state.h"

#include "state/abilities.h"
#include "state/battle_state.h"

double enemyHitBonus = 0;
double& lastHitTaken = lastEnemyDamage;
double& enemyActionRoll = enemyMoveRoll;
double playerHp25 = 0;
std::string killerKind;

// Writing enemyGuarding writes enemyEnraging too, and the other way round.
double& enemyGuarding = enemyEnraging;
double enemySelfHit = 0;
double enemyFrenzy = 0;
double chargeArmed = 0;
double chargeStage = 0;
double pummelArmed = 0;
double pummelStage = 0;
double windupCooldown = 0;
double ambushCount = 0;

double& doomTrigger = doomcasterCounter;
double& threshTrigger = manathreshCounter;
double& thornTrigger = thornguardCounter;
double divinationTrigger = 0;
double lacerationTrigger = 0;
double translocationTrigger = 0;
double decimationTrigger = 0;
double& divinationMeter = divinationCounter;
double& lacerationMeter = lacerationCounter;
double& translocationMeter = translocationCounter;
double& decimationMeter = decimationCounter;
bool lunaticBoostApplied = false;

double blockNextAttack = 0;
double avoidCancelRoll = 0;
double prefixProcRoll = 0;
double disciplineProcRoll = 0;
double rangerCritStreak = 0;
double assassinAvoidStreak = 0;
double& assassinAvoidBonus = classAttackBonus;
double& battleAttackBonus = buffAttackBonus;
double& avoidHealDivisor = humanHealFactor;
double assassinEchoReady = 0;
double& barrierTurns = barrierTurnsLeft;
double barrierReduction = 0;
double& freezeAmount = freezeTurns;
