/*
 * Resets the combo and draws the player's damage within 90–110% of the summed attack total.
 */
#include "combat/fight_counters.h"

#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/rules.h"

void resetFightCounters() {
  comboCount = 0;
  attackCounter = 0;
  comboMultiplier = 0.5;
}

void rollPlayerDamage() {
  sumAttackTotal();
  // With an attack total of 100, the roll falls between 90 and 110 inclusive.
  damageRoll = uniformInt(diceEngine, toInt32(attackTotal * 0.9), toInt32(attackTotal * 1.1));
}
