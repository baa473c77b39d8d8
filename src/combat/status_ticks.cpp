/*
 * Ticks the timed statuses on both fighters and fills the boss meters, all by reading and writing
 * the shared battle globals. Each public function is one pass, and the caller sets their order.
 * tickStatusesAndMeters runs its seven ticks in a fixed order. tickBurnAndBleed takes shares of
 * the enemy's current HP, so successive cuts shrink.
 */
#include "combat/status_ticks.h"

#include <iterator>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "combat/player_battle_state.h"
#include "combat/upkeep_helpers.h"
#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"

namespace {
// Share of the maximum HP that POISON 1..4 takes each pass.
const double kPoisonShare[] = {0.03, 0.06, 0.15, 0.25};
// Exactly four levels, matched against the 1-based POISON level.
static_assert(std::size(kPoisonShare) == 4);

void tickEnraged() {
  if (enemyEnraged <= 0) return;
  enemyEnraged -= 1;
  growEnemyAttack(0.01 * enemyAttack);
  // With no charge delay, a d4 face of 3 flags a charge (1 in 4).
  if (enemyChargeDelay == 0 && drawDiceUniform(1, 4) == 3) enemyChargeFlag = 1;
}

void tickConfuse() {
  if (enemyConfuse <= 0) return;
  if (drawDiceUniform(1, 4) == 4) enemySelfHit = 1;
  enemyConfuse -= 1;
}

void tickPoison() {
  if (playerPoison <= 0) return;
  // A 1 in 4 rise comes before the damage. At POISON 2 with 200 max HP, the loss is 12, or 7.92
  // for a Sonite.
  if (drawDiceUniform(1, 4) == 3) playerPoison += 1;
  double share = 0;  // a POISON that just rose past 4 does nothing this pass
  for (std::size_t level = 1; level <= std::size(kPoisonShare); ++level) {
    // Only whole levels match, so a fractional POISON such as 2.5 deals nothing.
    if (playerPoison == static_cast<double>(level)) share = kPoisonShare[level - 1];
  }
  double loss = share * playerMaxHp;
  if (raceName == "Sonite") loss *= 0.66;
  playerHp -= loss;
  // Anything under 1 HP becomes 0.
  if (playerHp < 1) playerHp = 0;
  if (playerPoison > 4) playerPoison = 4;
}

void tickShock() {
  if (!(enemyShock > 0 && enemyStun == 0)) return;
  if (rollCombatDie(4) == 3) applyShockInterrupt();
  // Four stacks turn into a 4-turn stun and reset SHOCK.
  if (enemyShock >= 4) {
    enemyStun = 4;
    enemyShock = 0;
  }
}

void fillDecimation() {
  if (decimationMeterOn != 1) return;
  decimationMeter += drawDiceUniform(1, 2);
  // Gains 1 or 2 per pass. It triggers at 12 and then restarts from 0.
  if (decimationMeter >= 12) {
    decimationTrigger = 1;
    decimationMeter = 0;
  }
}

void fillLock() {
  if (translocationMeterOn != 1) return;
  if (lockMeter < 0) lockMeter = 0;
  const int roll = drawDiceUniform(1, 3);
  // Slow up to 4, then one step a pass.
  if (lockMeter == 4 || lockMeter == 5 || roll == 3) lockMeter += 1;
  // Only sets the trigger; the meter is not reset here.
  if (lockMeter == 6) translocationTrigger = 1;
}

void tickCursed() {
  if (playerCursed <= 0) return;
  // Each cursed pass drains 10 RAGE and 5% of max MP, neither going below zero.
  takeFloored(rageMeter, 10);
  takeFloored(playerMp, 0.05 * playerMaxMp);
}

// The enemy HP - share of its current HP.
void bleedEnemy(double share) {
  enemyHp -= share * enemyHp;
}
}  // namespace

void applyBleedImmunity() {
  if (monsterKind == "Skeleton" || monsterKind == "Robot" || monsterKind == "Giant Robot") {
    enemyBleed = 0;
  }
}

void fillDivinationAndLaceration() {
  if (divinationMeter >= 5) divinationTrigger = 1;
  if (lacerationMeterOn == 1) {
    if (playerBleed > 0) lacerationMeter += 1;
    if (enemyBleed > 0) lacerationMeter += 1;
    // Gains up to 2 a pass when both fighters bleed. Here the trigger is only ever set, never
    // cleared.
    if (lacerationMeter >= 10) lacerationTrigger = 1;
  }
}

void applyStunClearsShock() {
  if (enemyStun <= 0) return;
  enemyShock = 0;
  cancelEnemyTelegraphs();
}

void tickStatusesAndMeters() {
  tickEnraged();
  tickConfuse();
  tickPoison();
  tickShock();
  fillDecimation();
  fillLock();
  tickCursed();
}

void tickBurnAndBleed() {
  if (enemyBurn > 0) {
    // Three passes of 3%, 2% and 1% of what is left.
    if (enemyBurn == 3) bleedEnemy(0.03);
    if (enemyBurn == 2) bleedEnemy(0.02);
    if (enemyBurn == 1) bleedEnemy(0.01);
    downEnemyAtOne();
    enemyBurn -= 1;
  }
  if (enemyBleed > 0) {
    // Each share is taken from what the previous cut left: up to 1%, 3% and 1% in turn.
    if (ravageUnlocked == 1 && enemyMark > 0) bleedEnemy(0.01);
    if (weaponPrefix == "Gashing") bleedEnemy(0.03);
    bleedEnemy(0.01);
    downEnemyAtOne();
    enemyBleed -= 1;
  }
}
