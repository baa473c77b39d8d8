#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "runtime/delays.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/rules.h"

void rollPlayerDamage() {
  sumAttackTotal();
  // A negative total would put the low end above the high end; the draw then keeps the low.
  damageRoll = drawDiceUniform(toInt32(attackTotal * 0.9), toInt32(attackTotal * 1.1));
}

void computeEnemyHitDamage() {
  double hit = truncated(enemyAttack + enemyHitBonus);
  if (hit < 10) hit = 10;
  // The cap comes last, so it wins against a player too frail for the floor.
  if (hit > 0.9 * playerMaxHp) hit = 0.9 * playerMaxHp;
  enemyHitDamage = hit;
}

void computeHpThresholds() {
  if (translocationMeterOn != 0 || decimationMeterOn != 0 || lacerationMeterOn != 0 ||
      divinationMeterOn != 0) {
    bossMeterActive = true;
  }
  killerKind = monsterKind;
  playerHp25 = playerMaxHp * 0.25;
}

void applyLunaticEnemyBoost() {
  if (gameModeCode != "4" || lunaticBoostApplied || alphaMinionFight != 0) return;
  lunaticBoostApplied = true;
  enemyAttack *= 7;
  enemyMaxHp *= 1.5;
  enemyHp *= 1.5;
}

void computeComboMultiplier() {
  if (comboCount <= 0) {
    attackCounter = 0;
    comboMultiplier = 0.5;
  } else {
    comboMultiplier = 0.5 * comboCount + 0.5;
  }
}

void resetFightCounters() {
  assassinEchoReady = 0;
  comboCount = 0;
  attackCounter = 0;
  computeComboMultiplier();
}

void applyShockInterrupt() {
  chargeArmed = 0;
  chargeStage = 0;
  pummelArmed = 0;
  pummelStage = 0;
  enemyShock += 1;
}
