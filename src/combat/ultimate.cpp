/*
 * Carries out the ultimate move. useUltimate checks the unlock, then readiness: ULT meter at least
 * 2, enemy not IMMUNE, player neither cursed nor ensnared. Once ready, openUltimate pushes the
 * enemy back, applies race, class and Discipline side effects and clears all chain flags. Then
 * come the full-RAGE extras, the class effect, the combo multiplier and the hit, which leaves its
 * damage in lastPlayerDamage. Afterwards the ULT meter is zeroed on both the upkeep and victory
 * paths, a BARBED enemy costs half max HP, and the fight counters reset. playUltimateCue applies
 * the same readiness test to choose a class sound.
 */
#include "combat/ultimate.h"

#include <algorithm>
#include <string>

#include "combat/action_end.h"
#include "combat/battle_upkeep.h"
#include "combat/chain_attacks.h"
#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "progression/print_pieces.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/rules.h"
#include "state/settings.h"

namespace {

bool ultimateReady() {
  return ultMeter >= 2 && enemyImmune == 0 && playerCursed == 0 && playerSnared == 0;
}

// Every refusal ends the combo and still ends the action.
void refuse(const char* text) {
  // Counters reset before the message, then the defeat check still ends the action.
  resetFightCounters();
  out() << "\n>" << text << "\n\n";
  checkEnemyDefeated();
}

void refuseWhyNotReady() {
  // Reasons are checked in order: snare, curse, immunity (which also empties the meter), then an
  // uncharged meter.
  if (playerSnared > 0) return refuse(" -- ABILITY HAS FAILED: YOU ARE ENSNARED --");
  if (playerCursed > 0) return refuse(" -- ABILITY HAS FAILED: YOU ARE CURSED --");
  if (enemyImmune == 1) {
    ultMeter = 0;
    return refuse(" -- ABILITY HAS FAILED: ENEMY IS IMMUNE --");
  }
  refuse(" -- ABILITY HAS FAILED: ULTIMATE NOT READY --");
}

// A blow on the enemy's HP outside the hit itself; 1 HP or less fells it.
void settleEnemyHp() {
  if (enemyHp <= 1) enemyHp = 0;
}

// The push back and the side effects of race, class and Discipline; returns the 1..3 roll
// the Wizard's hit uses.
int openUltimate() {
  delayWithoutRefresh(1000);
  // Pushes the enemy back 3 steps.
  distance += 3;
  thornedArmorState = 0;
  if (disciplineName == "Hunter") {
    consumeMarks();
    enemyBleed += 7;
  }
  enemyChargeFlag = 0;
  enemyChargeStage = 0;
  // Not capped here: the hub's pass brings the energy back to 10.
  guardianEnergy += 1;
  attackedThisTurn = 1;
  if (divinationMeterOn == 1) divinationMeter = 0;
  if (className == "Druid" && enemyMark > 0) consumeMarks();
  if (className == "Wizard" && drawDiceUniform(1, 4) == 4) enemyFreeze += freezeAmount;
  if (raceName == "Jotunnar") {
    const double hp = enemyHp;
    // Takes a quarter of current HP scaled by (1 − safeRatio). With 400 HP and a ratio of 0.4,
    // that is 0.25 × 400 × 0.6 = 60, leaving 340.
    enemyHp = hp - 0.25 * hp * (1 - safeRatio(hp, enemyMaxHp));
    settleEnemyHp();
  }
  if (raceName == "Wyspera") {
    // At dexterity 20 and level 14: truncated(0.5 × 20 × 10) = 100.
    enemyHp -= truncated(0.5 * dexterity * (playerLevel / 1.4));
    settleEnemyHp();
  }
  if (raceName == "Flammkin") enemyBleed += 7;
  avoidNextAttack = 1;
  // Replaces the random part with 20% of attack, truncated: an attack of 57 gives 11.
  attackRandomPart = truncated(0.2 * playerAttack);
  finisherBonus = 0.2 * (playerAttack + bonusAttack + weaponDamage + attackRandomPart);
  for (double* flag : {&chainStarterUsed1, &chainLinkerUsed1, &chainFinisherUsed1,
                       &chainStarterUsed2, &chainLinkerUsed2, &chainFinisherUsed2}) {
    *flag = 0;
  }
  // Drawn last, and used only by the Wizard's class effect.
  return drawDiceUniform(1, 3);
}

void applyEmpoweredExtras() {
  enemyGuarding = 0;
  if (className == "Barbarian" || className == "Druid") attackBuff += 5;
  if (className == "Assassin" || className == "Ranger") {
    enemyHp -= truncated(10 * damageRoll);
    clampEnemyHp();
  }
  if (className == "Paladin" || className == "Wizard") mpBuff += 5;
  // Adding 999 and then capping fills MP to max.
  playerMp = std::min(playerMp + 999, playerMaxMp);
}

void applyClassEffect(int wizardRoll) {
  if (className == "Wizard") {
    // For example, intelligence 30 with a roll of 2 adds 60.
    attackRandomPart += intelligence * wizardRoll;
  } else if (className == "Barbarian") {
    // Heals 5% of current HP, capped at max.
    playerHp = std::min(playerHp * 1.05, playerMaxHp);
  } else if (className == "Paladin") {
    attackRandomPart += 3 * intelligence;
    playerMp = std::min(playerMp + 10, playerMaxMp);
  } else if (className == "Druid") {
    // The bonus replaces the last one, so ultimates do not pile up.
    maxHpBonus = 0.15 * (vitality * healthPerVitality + bonusMaxHp);
    recomputeMaxHp();
    playerHp = std::min(playerHp + maxHpBonus, playerMaxHp);
  }
}

void printPulverized(double damage) {
  out() << "\n"
        << "> You have PULVERIZED " << enemyName << " for " << wholeText(damage) << " damage."
        << "\n\n";
}

// The hit in its three forms; returns nothing, leaves the damage in lastPlayerDamage.
void strikeUltimate(bool empowered) {
  const double s = attackSum();
  const double c = comboMultiplier;
  if (empowered) {
    if (guardianOwned == 1) guardianEnergy = std::min(guardianEnergy + 2, 10.0);
    attackRandomPart += 3;
    const double t = s + attackRandomPart + finisherBonus;
    linkerBonus = linkerEmpowered == 1 ? 0.2 * t : 0;
    const double before = enemyHp;
    // Example: current HP 2000, t = 100, c = 0.5 and no linker give 200 + 650 = 850.
    const double damage = truncated(0.1 * before) + truncated((t + linkerBonus) * (6 + c));
    printPulverized(damage);
    enemyHp = before - damage;
    lastPlayerDamage = damage;
    rageMeter = 0;
  } else if (criticalHit == 1) {
    finisherBonus =
        0.2 * (playerAttack + bonusAttack + weaponDamage + attackRandomPart + finisherBonus);
    const double base = s + attackRandomPart + finisherBonus;
    // A critical's linker bonus is 1.2 × base, against 0.2 × t on the other forms.
    linkerBonus = linkerEmpowered == 1 ? 1.2 * base : 0;
    // Twice (3 + c) times the total, so a critical deals roughly double a normal hit.
    const double damage = 2 * truncated((base + linkerBonus) * (3 + c));
    out() << "\n> ";
    printIn(14, "CRITICAL");
    printIn(15, "! You have PULVERIZED " + enemyName + " for " + wholeText(damage) + " damage.");
    out() << "\n\n";
    // Left at 1 so that the next start-of-turn pass runs the critical effects.
    criticalHit = 1;
    enemyHp -= damage;
    lastPlayerDamage = damage;
  } else {
    attackRandomPart += 3;
    const double t = s + attackRandomPart + finisherBonus;
    linkerBonus = linkerEmpowered == 1 ? 0.2 * t : 0;
    const double damage = truncated((t + linkerBonus) * (3 + c));
    printPulverized(damage);
    enemyHp -= damage;
    lastPlayerDamage = damage;
  }
}

bool enemyHasBarbedAffix() {
  return enemyAffix1 == "<BARBED> " || enemyAffix2 == "<BARBED> " || enemyAffix3 == "<BARBED> ";
}

const char* ultimateCueBase() {
  if (className == "Barbarian") return "BUlt";
  if (className == "Paladin") return "PUlt";
  if (className == "Assassin") return "AUlt";
  if (className == "Wizard") return "WUlt";
  if (className == "Druid") return "DUlt";
  if (className == "Ranger") return "RUlt";
  return nullptr;
}

}  // namespace

void playUltimateCue() {
  if (!ultimateReady()) return;
  const char* base = ultimateCueBase();
  if (base == nullptr) return;
  // The cue id is the base plus "2" with full RAGE, for example "BUlt2".
  const std::string id = std::string(base) + (rageMeter >= 30 ? "2" : "");
  effectChannel.playEffect(id, soundEffectsOff);
}

void useUltimate() {
  if (ultUnlocked != 1) {
    resetFightCounters();
    failIncorrectKey();
    return;
  }
  if (!ultimateReady()) {
    refuseWhyNotReady();
    return;
  }
  const int wizardRoll = openUltimate();
  const bool empowered = rageMeter >= 30;
  if (empowered) applyEmpoweredExtras();
  applyClassEffect(wizardRoll);
  computeComboMultiplier();
  strikeUltimate(empowered);

  // Upkeep runs while the enemy stands above 1 HP or its defeat was already announced; otherwise
  // the victory is announced.
  if (enemyHp > 1 || defeatAnnounced == 1) {
    runBattleUpkeep();
    ultMeter = 0;
  } else {
    ultMeter = 0;
    announceEnemyDefeat();
  }
  // The BARBED cost applies on both paths, after the hit.
  if (enemyHasBarbedAffix()) {
    playerHp -= 0.5 * playerMaxHp;
    clampPlayerHp();
  }
  resetFightCounters();
}
