/*
 * Runs the once-per-action battle pass: a fixed chain of rules that read and write the shared
 * battle, enemy and character globals, then prints the enemy's battle line and advances
 * turnNumber. Most rules live in other headers. This file holds the timer countdown, the
 * training-dummy rule, the distance drift and the guard roll. Because later rules read what
 * earlier ones wrote, the order of calls in runBattleUpkeep is part of the game's behaviour.
 */
#include "combat/battle_upkeep.h"

#include "combat/affix_effects.h"
#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/enemy_battle_line.h"
#include "combat/exchange_rules.h"
#include "combat/on_hit_effects.h"
#include "combat/player_battle_state.h"
#include "combat/player_turn_effects.h"
#include "combat/prefix_effects.h"
#include "combat/race_passives.h"
#include "combat/status_ticks.h"
#include "combat/tutorial_coach.h"
#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/rules.h"

namespace {
// A timer drops by one per pass while it is above zero. At zero it stays put.
void countDown(double& timer) {
  if (timer > 0) timer -= 1;
}
}  // namespace

// Many rules read what earlier rules of the same pass changed (HP, lastRoll, damageRoll, the
// bleed counters), so the order below is the order of the game.
void runBattleUpkeep() {
  inBattle = 1;
  computeHpThresholds();
  // An enemy at 1 HP or less is flagged as defeated before any other rule of this pass runs.
  if (enemyHp <= 1) enemyDefeated = 1;
  applyLunaticEnemyBoost();
  // A stunned or frozen enemy cannot stay confused.
  if (enemyStun > 0 || enemyFreeze > 0) enemyConfuse = 0;
  applyMercenaryPerks();
  applyUnstableAndOnusWeapon();
  applyRacePassivesA();
  applyCharmAndWeaponPrefixes();
  clampPlayerHp();
  clampEnemyHp();
  applyDelayedStrikes();
  applyAffixesGroupA();
  applyRacePassivesB();
  applyTalents();
  applyBleedImmunity();
  applyGarbs();
  countDownBattleTimers();
  applyCursedWeapon();
  applyTrainingDummy();
  computeComboMultiplier();
  moveEnemyCloser();
  // God mode refills HP after the rules above have changed it, but before the enemy's coming hit
  // is computed.
  if (godMode == 1) playerHp = playerMaxHp;
  applyDivineRelic();
  applyAffixesGroupB();
  applyClassPerks();
  applyBuffsAndAttackCounter();
  applyGuardianRefill();

  // The enemy's coming hit, the player's damage roll and the dodge flags for its turn.
  enemyHitBonus = 0;
  computeEnemyHitDamage();
  computeMitigation();
  rollPlayerDamage();
  rollDodge();

  applyAffixesGroupC();
  applyGuardianTurn();
  applyTitleMoves();
  if (attackedThisTurn == 1) applyOnHitEffects();
  // The finished turn's hit moves into previousEnemyHitDamage and the current slot starts empty.
  // This keeps exactly one turn of history.
  lastPlayerDamage = 0;
  previousEnemyHitDamage = lastEnemyHitDamage;
  lastEnemyHitDamage = 0;
  if (enemyName == "Blue Slime") blueSlimeFight = 1;
  applyPrefixesGroupB();
  // These caps hold every pass: MARK 3 at most, guardian energy 10 at most.
  if (enemyMark > 3) enemyMark = 3;
  if (guardianEnergy > 10) guardianEnergy = 10;
  applyHunterAndGuardianEnergy();
  applyPassiveTreeProcs();
  fillDivinationAndLaceration();
  applyStunClearsShock();
  rollPaladinBlock();
  tickStatusesAndMeters();
  applyRacePassivesC();
  tickBurnAndBleed();
  runTutorialCoach();
  if (enemyMp < 0) enemyMp = 0;
  applyAffixLevels();
  rollEnemyGuard();
  chooseEnemyHpBar();
  printEnemyBattleLine();
  // moveEnemyCloser reads this counter on the next pass. On 0 it sets the starting distance, on 1
  // it holds still.
  turnNumber += 1;
}

void countDownBattleTimers() {
  countDown(enemyGuardDelay);
  countDown(enemyChargeDelay);
  countDown(chargeReady);
  countDown(focusReady);
  countDown(hitConfirmCharges);
  countDown(grappleReady);
}

void applyTrainingDummy() {
  if (enemyName != "Virtual Machine") return;
  playerHp = playerMaxHp;
  enemyAttack = 1;
  if (enemyHp < 0.5 * enemyMaxHp) enemyHp = enemyMaxHp;
}

void moveEnemyCloser() {
  if (turnNumber == 0) {
    // The fight opens at distance 0 when closeRangeStart is 1, otherwise at 5.
    distance = closeRangeStart == 1 ? 0 : 5;
    return;
  }
  if (turnNumber == 1) return;
  // From the third pass on, a result of 1 from rollCombatDie(3) brings the enemy one step closer.
  // Distance never goes below 0 from here.
  if (distance > 0 && rollCombatDie(3) == 1) distance -= 1;
  if (distance <= 0) {
    // Every pass spent at distance 0 adds one EXPOSE, capped at 9. For example, five passes at
    // close range give EXPOSE 5.
    playerExpose += 1;
    if (playerExpose > 9) playerExpose = 9;
  }
}

void rollEnemyGuard() {
  // guardCycle goes 1, 2, 3, 0, …, so the guard can start only on the pass where it is 3: one pass
  // in four. A successful guard resets the cycle to 0, so the next chance is three passes later.
  guardCycle += 1;
  if (guardCycle >= 4) guardCycle = 0;
  // The roll plus guardRollBonus must reach 75. The enemy must not already be guarding, must not
  // be the tutorial slime, must have no shock, freeze or stun, and its guard delay must have run
  // out.
  const double roll = drawRandomMod(100, 1) + guardRollBonus;
  if (roll >= 75 && enemyGuarding == 0 && guardCycle > 2 && enemyName != "Blue Slime" &&
      enemyShock == 0 && enemyFreeze == 0 && enemyStun == 0 && enemyGuardDelay == 0) {
    enemyGuarding = 1;
    guardCycle = 0;
  }
}
