#pragma once

// Small pieces that several enemy actions share.

// D = int((1 - damageMitigation) x enemyHitDamage).
double mitigatedHit();
// The player loses the damage and it becomes the turn's damage (lastHitTaken).
void landDamage(double damage);
// The mitigated hit lands; returns it.
double landMitigatedHit();
// The small heal of a Human or a Priest when the enemy misses, weaker each time.
void healOnAvoid(double amount);
// A Ranger with a full RAGE meter catches 5 MP whenever the enemy misses.
void rangerMissBonus();
void gainPlayerMpCapped(double amount);
