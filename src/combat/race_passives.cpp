#include "combat/race_passives.h"

#include <algorithm>

#include "combat/action_end.h"
#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "combat/upkeep_helpers.h"
#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/rules.h"

namespace {
void addRage(double amount) {
  addCapped(rageMeter, amount, 30);
}

void lodunia() {
  if (rollCombatDie(10) == 1) distance = 5;        // HOMEGUARD
  if (playerBleed > 0 && rollCombatDie(5) == 1) {  // BLOODSHIELD
    avoidNextAttack = 1;
    dodgeNextAttack = 1;
  }
}

void brauthir() {
  if (rollCombatDie(100) <= 3) {  // SATIATION
    playerHp = playerMaxHp;
    playerMp = playerMaxMp;
  }
  if (rollCombatDie(20) == 1) {  // AMPLE ROAST: whole roll, no clamp of its own
    rollPlayerDamage();
    enemyHp -= 8 * damageRoll;
  }
  if (rollCombatDie(20) == 5) {  // MOLTEN BREW
    applyShockInterrupt();
    enemyBurn = 3;
  }
}

void sestarne() {
  if (playerMp == playerMaxMp) comboCount += 1;                                // HOLY LIGHT
  if (playerHp25 > playerHp && rollCombatDie(2) == 1) playerMp = playerMaxMp;  // BLAST WARD
  if (playerCursed != 0) playerCursed = 0;                                     // MYTHIC HAZE
}

void grokarn() {
  if (rollCombatDie(20) == 1) {  // DIGEST BONE
    rollPlayerDamage();
    enemyHp -= truncated(3 * damageRoll);
  }
  if (playerHp < 0.33 * playerMaxHp) addRage(2);  // COPPER MEAL
}

void marselon() {
  if (distance > 2) return;
  if (rollCombatDie(10) == 1) applyShockInterrupt();  // SHOCK AURA
  if (rollCombatDie(10) == 2) freezeEnemy();          // FREEZE AURA
  if (rollCombatDie(10) == 3) enemyBurn = 3;          // FLAME AURA
}

void slavas() {
  if (playerCursed > 0) healPlayer(truncated(0.1 * playerMaxHp));  // BETTER WILL
}

void vassian() {
  // Each heal looks at the HP the one before it left.
  if (playerHp < 0.5 * playerMaxHp) healPlayer(truncated(0.01 * playerMaxHp));  // INVIGORATE
  if (distance <= 2) healPlayer(truncated(0.01 * playerMaxHp));                 // REGENERATE
  if (ultMeter >= 2) healPlayer(truncated(0.01 * playerMaxHp));                 // REVITALIZE
}

void slythin() {
  if (rollCombatDie(3) == 1) distance += 1;                          // CUNNING
  if (distance >= 3) restorePlayerMp(truncated(0.1 * playerMaxMp));  // PATIENCE
}

void kraste() {
  // NIGHTSHADE and SENESCENCE. The enemy is at 0 in the passes the kill runs, so they can
  // never drain again there.
  if (!(enemyMaxHp > 0 && enemyHp > 0.01 * enemyMaxHp && turnNumber > 0)) return;
  enemyHp -= intelligence + playerMp;
  if (enemyHp <= 1) checkEnemyDefeated();
}

void goern() {
  // EVASIVE TOE: one roll on every pass, whatever the HP.
  const int roll = drawDiceUniform(1, 20);
  bool evades = false;
  if (playerHp < 0.1 * playerMaxHp) {
    evades = roll >= 15;
  } else if (playerHp < 0.25 * playerMaxHp) {
    evades = roll >= 19;
  } else if (playerHp < 0.5 * playerMaxHp) {
    evades = roll == 20;
  }
  if (evades) avoidNextAttack = 1;
}

void jotunnar() {
  // PAINBRINGER: the bonus is set, not added, so repeated procs never stack.
  if (!(playerHp < 0.25 * playerMaxHp && drawDiceUniform(1, 10) == 5)) return;
  const double bonus = 0.1 * (vitality * healthPerVitality + bonusMaxHp);
  maxHpBonus = bonus;
  recomputeMaxHp();
  playerHp = std::min(playerHp + bonus, playerMaxHp);
}

void silian() {
  // OVERFLOW: each heal of the fight is weaker than the one before.
  if (ultMeter < 2) return;
  if (!(avoidHealDivisor > 0)) avoidHealDivisor = 1;
  playerHp = std::min(playerHp + vitality / avoidHealDivisor, playerMaxHp);
  avoidHealDivisor += 0.2;
}
}  // namespace

void applyRacePassivesA() {
  if (raceName == "Lodunia") lodunia();
  if (raceName == "Brauthir") brauthir();
  if (raceName == "Sestarne") sestarne();
}

void applyRacePassivesB() {
  if (raceName == "Grokarn") grokarn();
  if (raceName == "Marselon") marselon();
  if (raceName == "Slavas") slavas();
  if (raceName == "Vassian") vassian();
  if (raceName == "Slythin") slythin();
}

void applyRacePassivesC() {
  const bool huskian = raceName == "Huskian";
  if (huskian && enemyGuarding == 1 && drawRandomMod(3, 1) == 2) enemyGuarding = 0;  // GUARD CRUSH
  if (raceName == "Kraste") kraste();
  if (raceName == "Goern") goern();
  if (raceName == "Jotunnar") jotunnar();
  if (raceName == "Silian") silian();
  if (huskian && (playerBleed > 0 || enemyBleed > 0)) rageMeter += 1;      // BLOODSCENT
  if (raceName == "Human") rageMeter += 2;                                 // HOMEOSTASIS
  if (raceName == "Kraste" && drawDiceUniform(1, 20) == 5) freezeEnemy();  // ICY COMPLEX
  if (huskian && drawDiceUniform(1, 20) == 10) {                           // LIFELINK
    playerHp = std::min(playerMaxHp, playerHp + 0.25 * playerMaxHp);
  }
}
