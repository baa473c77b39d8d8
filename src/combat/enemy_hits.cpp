#include "combat/enemy_hits.h"

#include <algorithm>

#include "combat/combat_state.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"

double mitigatedHit() {
  return truncated((1 - damageMitigation) * enemyHitDamage);
}

void landDamage(double damage) {
  playerHp -= damage;
  lastHitTaken = damage;
}

double landMitigatedHit() {
  const double damage = mitigatedHit();
  landDamage(damage);
  return damage;
}

void healOnAvoid(double amount) {
  // The divisor is 1 from every fight's reset on; before the first reset it reads as 1 too,
  // never as a division by zero.
  if (avoidHealDivisor <= 0) avoidHealDivisor = 1;
  playerHp = std::min(playerMaxHp, playerHp + amount / avoidHealDivisor);
  avoidHealDivisor += 0.2;
}

void rangerMissBonus() {
  if (className == "Ranger" && rageMeter >= 30) gainPlayerMpCapped(5);
}

void gainPlayerMpCapped(double amount) {
  playerMp = std::min(playerMp + amount, playerMaxMp);
}
