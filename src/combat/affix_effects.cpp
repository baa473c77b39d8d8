/*
 * Applies the enemy's affix tags, affix levels and title states to the shared battle globals
 * during the upkeep pass. Each group runs at its own place in the pass. Tags are strings held in
 * the three affix slots and tested with affixSlotsHold. Group B keeps one period, affixTurnPeriod,
 * shared by all periodic tags. The period is set to 3 plus rollCombatDie(2) when it is 0. A pulse
 * falls on turns divisible by it, and after a pulse the period is reset to 0 so that it is rolled
 * again.
 */
#include "combat/affix_effects.h"

#include <algorithm>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "combat/player_battle_state.h"
#include "combat/upkeep_helpers.h"
#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/rules.h"

namespace {
// Halves the maximum HP for this fight through the fight's max-HP bonus, so any later
// recomputation keeps the halving and the battle-state reset undoes it.
void halveMaxHpForTheFight() {
  // Example: playerMaxHp 200 and vitality 50 give halved 100 and growth 1.1. maxHpBonus then falls
  // by 100/1.1. Whatever recomputeMaxHp yields, the last line sets playerMaxHp to exactly 100,
  // with 1 as the floor.
  const double halved = truncated(playerMaxHp * 0.5);
  const double growth = 1 + 0.002 * vitality;
  if (growth > 0) maxHpBonus += (halved - playerMaxHp) / growth;
  recomputeMaxHp();
  playerMaxHp = halved < 1 ? 1 : halved;
}

bool isPulse() {
  // With a period of 4, turn 8 pulses and turn 9 does not. A zero period never pulses, thanks to
  // the guard before the modulo.
  return affixTurnPeriod > 0 && turnNumber % affixTurnPeriod == 0;
}

// The enemy's last hit dealt to the player once more.
void repeatEnemyHit() {
  playerHp -= previousEnemyHitDamage;
  clampPlayerHp();
}

// The player's HP - amount, not below 0.
void drainPlayerHp(double amount) {
  playerHp -= amount;
  if (playerHp < 0) playerHp = 0;
}

// 1 or 2 for the plain or "+" form; anything else gives nothing.
double levelShare(double level, double plain, double strong) {
  if (level == 1) return plain;
  if (level == 2) return strong;
  return 0;
}
}  // namespace

void applyAffixesGroupA() {
  // Halving only on turn 0 keeps it to once per fight.
  if (affixSlotsHold("<CAUSTIC> ") && turnNumber == 0) halveMaxHpForTheFight();
  if (affixSlotsHold("<DANGEROUS> ") && distance == 0) playerWounded = 1;
  if (affixSlotsHold("<MASOCHIST> ") && lastPlayerDamage > 0) {
    // After every pass in which the player dealt damage, the enemy's attack grows by 1%; with
    // attack 300, for example, it grows by 3.
    growEnemyAttack(truncated(enemyAttack * 0.01));
  }
  if (affixSlotsHold("<MIRRORING> ")) {
    // Draws a fresh damageRoll each pass and grows the enemy's attack by 5% of it.
    rollPlayerDamage();
    growEnemyAttack(truncated(0.05 * damageRoll));
  }
  if (affixSlotsHold("<RANGED> ") && distance >= 3) addCapped(playerExpose, 1, 9);
}

void applyAffixesGroupB() {
  if (affixSlotsHold("<IMMUNE> ")) autoCombatAffixFlag = 1;
  if ((affixSlotsHold("<FAST> ") || affixSlotsHold("<FAST+> ")) && rollCombatDie(4) == 2) {
    playerSlowed = 1;
  }
  if (affixSlotsHold("<OBSTINATE> ") && enemyGuarding == 1) {
    enemyHp += 0.05 * enemyHp;
    clampEnemyHp();
  }
  if (affixSlotsHold("<WRANGLER> ") && rollCombatDie(6) == 2) playerSnared = 1;
  if (affixSlotsHold("<CURSING> ") && rollCombatDie(4) == 2) setCursedUnlessSestarne();
  if (affixSlotsHold("<NOXIOUS> ") && distance <= 2 && rollCombatDie(5) == 2) playerPoison += 1;
  if (affixSlotsHold("<PUNISHER> ") && playerHp < 0.5 * playerMaxHp) playerWounded = 1;
  if (affixSlotsHold("<IMPOSING> ") && turnNumber % 2 == 0) healCount += 1;
  if (affixSlotsHold("<IRONCLAD> ") && lastPlayerDamage > 0 && enemyHp > 1) {
    enemyHp += 0.5 * lastPlayerDamage;  // half of the hit is undone
    clampEnemyHp();
  }
  if (affixSlotsHold("<RESISTANT> ")) {
    for (double* status :
         {&enemyBleed, &enemyConfuse, &enemyFreeze, &enemyShock, &enemyStun, &enemyMark}) {
      *status = 0;
    }
  }
  if (affixSlotsHold("<NIMBLE> ")) finisherMissFlag = 1;

  // Each period of the periodic tags is rolled anew after its pulse.
  if (affixTurnPeriod == 0) affixTurnPeriod = 3 + rollCombatDie(2);
  // Pulse and standing are taken once, before the periodic tags. All the tags therefore agree, and
  // VENGEFUL zeroing the HP below does not change them.
  const bool pulse = isPulse();
  const bool standing = enemyHp >= 1;
  if (affixSlotsHold("<GIGANTIC> ") && enemyFreeze == 0 && enemyStun == 0 && pulse && standing) {
    playerHp -= 0.25 * playerMaxHp;
    clampPlayerHp();
  }
  if (affixSlotsHold("<UNSTABLE> ") && pulse && standing) {
    enemyBleed += 7;
    playerBleed += 7;
  }
  if (affixSlotsHold("<SMITER> ") && pulse && standing) {
    ultMeter = 0;
    rageMeter = 0;
    playerMp = 0;
  }
  if (affixSlotsHold("<SILENCER> ") && pulse && standing) {
    barrierStacks = 0;
    mantraTurns = 0;
  }
  // VENGEFUL takes a quarter of max HP once the enemy is at 1 HP or less. Example: max 200 and HP
  // 30 give 30 - 50 = -20, which is then raised to 1.
  if (affixSlotsHold("<VENGEFUL> ") && enemyHp <= 1) {
    enemyHp = 0;
    playerHp -= 0.25 * playerMaxHp;
    if (playerHp < 1) playerHp = 1;  // the dying blow never kills
  }
  if (affixSlotsHold("<CHAMPION> ") && pulse) enemyEnraged += 6;
  // CHAMPION+ adds 6 on a pulse, plus another 6 whenever the die shows 3, so both can land in the
  // same pass.
  if (affixSlotsHold("<CHAMPION+> ")) {
    if (pulse) enemyEnraged += 6;
    if (rollCombatDie(6) == 3) enemyEnraged += 6;
  }
  // Reset only after every pulse tag has read the period.
  if (pulse) affixTurnPeriod = 0;
}

void applyAffixesGroupC() {
  if (affixSlotsHold("<INSIDIOUS> ")) insidiousLevel = 1;
  // Checked after the plain tag, so INSIDIOUS+ wins when both are present.
  if (affixSlotsHold("<INSIDIOUS+> ")) insidiousLevel = 2;
  if (affixSlotsHold("<IMMUNE> ")) enemyImmune = 1;
}

void applyTitleMoves() {
  // Titles start on turn 2. A state of 0.5 means getting ready and becomes 1 on the next pass. The
  // roll after the step can set the state back to 0.5 in that same pass. A larger die after turn 4
  // makes Doomcaster and Manathresh ready themselves less often. Thornguard uses die 3 before turn
  // 5 and die 7 from then on.
  if (turnNumber <= 1) return;
  if (doomcasterEnemy == 1) {
    if (doomingState == 0.5) doomingState = 1;
    if (rollCombatDie(turnNumber > 4 ? 7 : 3) == 3) doomingState = 0.5;
  }
  if (manathreshEnemy == 1) {
    // One step per pass: 0.5 to 0.75 to 1. The roll only starts the sequence from below 0.5, so a
    // sequence under way is never restarted.
    if (threshingState == 0.75) {
      threshingState = 1;
    } else if (threshingState == 0.5) {
      threshingState = 0.75;
    }
    if (rollCombatDie(turnNumber > 4 ? 6 : 3) == 3 && threshingState < 0.5) threshingState = 0.5;
  }
  if (thornguardEnemy == 1) {
    if (thornedArmorState == 0.5) thornedArmorState = 1;
    if (rollCombatDie(turnNumber < 5 ? 3 : 7) == 3) thornedArmorState = 0.5;
  }
}

void applyAffixesGroupD() {
  if (affixSlotsHold("<DEMONIC> ")) {
    repeatEnemyHit();
    // DEMONIC repeats the last hit and also costs the enemy 5% of its current HP.
    enemyHp -= truncated(0.05 * enemyHp);
    clampEnemyHp();
  }
  if (affixSlotsHold("<PUNISHING> ") && playerHp < 0.5 * playerMaxHp) repeatEnemyHit();
  if (affixSlotsHold("<OPPORTUNE> ") && playerBleed > 0) repeatEnemyHit();
}

void applyAffixLevels() {
  // levelShare gives 0 for a missing level, so without INSIDIOUS the attack grows by 0.
  growEnemyAttack(enemyAttack * levelShare(insidiousLevel, 0.01, 0.02));

  const double champion = levelShare(championLevel, 0.01, 0.02);
  if (champion > 0 && enemyHp > 0) playerHp -= champion * playerMaxHp;

  const double sapper = levelShare(sapperLevel, 0.05, 0.1);
  if (sapper > 0 && enemyHp > 0) {
    // SAPPER moves a share of the player's max MP. Example: level 2 with playerMaxMp 100 means the
    // enemy gains 10, up to its own max, and the player loses 10.
    enemyMp = std::min(enemyMp + sapper * playerMaxMp, enemyMaxMp);
    takeFloored(playerMp, sapper * playerMaxMp);
  }

  // The hit prepared earlier in the pass, after the player's armour.
  const double mitigatedHit = (1 - damageMitigation) * enemyHitDamage;
  // Example: enemyHitDamage 100 with mitigation 0.2 gives 80; level 1 MOLTEN then drains 20.
  const double molten = levelShare(moltenLevel, 0.25, 0.5);
  if (molten > 0 && enemyHp > 1) drainPlayerHp(truncated(mitigatedHit * molten));

  const double vampiric = levelShare(vampiricLevel, 0.12, 0.24);
  if (vampiric > 0 && enemyHp > 1) {
    const double drained = truncated(mitigatedHit * vampiric);
    drainPlayerHp(drained);
    // The enemy heals by the full drained amount, up to its max, even when the player had less HP
    // left to lose.
    enemyHp = std::min(enemyHp + drained, enemyMaxHp);
  }
}
