#include "combat/heal.h"

#include <algorithm>
#include <iterator>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "enemies/current_enemy.h"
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

double healRoll = 0;

namespace {

// Stage 1 is the highest pitch; any stage outside 1..5 plays the plain sound.
constexpr const char* kHealSounds[] = {"GHealPitchUp2", "GHealPitchUp", "GHeal", "GHealPitchDown",
                                       "GHealPitchDown2"};
static_assert(std::size(kHealSounds) == 5);

void playEffect(const char* id) {
  effectChannel.playEffect(id, soundEffectsOff);
}

void printResult(const char* text) {
  out() << "\n>" << text << "\n\n";
}

void clearChains() {
  for (double* flag : {&chainStarterUsed1, &chainLinkerUsed1, &chainFinisherUsed1,
                       &chainStarterUsed2, &chainLinkerUsed2, &chainFinisherUsed2}) {
    *flag = 0;
  }
}

// Bleed, wound, curse and slow go at once; POISON only eases by one step.
void cleanseAilments() {
  playerBleed = 0;
  playerWounded = 0;
  playerCursed = 0;
  playerSlowed = 0;
  playerPoison = std::max(playerPoison - 1, 0.0);
}

bool enemyHasAffix(const char* tag) {
  return enemyAffix1 == tag || enemyAffix2 == tag || enemyAffix3 == tag;
}

// A Silian's lucky heal is free and does not count towards the fight's heals.
void criticalHeal() {
  playEffect("GHeal");
  clearChains();
  cleanseAilments();
  avoidNextAttack = 1;
  printResult(" CRITICAL HEAL! You have been FULLY HEALED!");
  playerHp = playerMaxHp;
}

// The perk is spent only by the heal whose condition it finds met.
void applyHealPerk() {
  if (healPerkReady != 1) return;
  if (healPerk == "Innervate" && enemyMark > 0) {
    playerHp = playerMaxHp;
    enemyMark = 0;
    healPerkReady = 0;
  } else if (healPerk == "Blood Pact" && enemyBleed > 0) {
    enemyBleed *= 2;
    healPerkReady = 0;
  } else if (healPerk == "Aether Grasp" && playerHp < 0.5 * playerMaxHp) {
    playerMp = playerMaxMp;
    healPerkReady = 0;
  }
}

// Grows with level, INT and VIT; every heal already used in the fight weakens the next.
double healAmount() {
  const double h = healCount;
  double amount = ((0.5 * intelligence + 0.5 * vitality) / 100 + 1) * (25 * playerLevel + 500) *
                  (1 - h / (h + 20));
  if (className == "Paladin") amount *= 1.05;
  return truncated(amount);
}

void restoreHp() {
  const double amount = healAmount();
  out() << "\n> You have been HEALED for " << toInt32(amount) << " HP!"
        << "\n\n";
  playerHp += amount;
  lastHealAmount = amount;
  healCount += 1;
  playerMp = std::max(playerMp - 20, 0.0);
  clearChains();
}

}  // namespace

void playHealSound() {
  const bool known = healSoundStage >= 1 && healSoundStage <= 5;
  playEffect(known ? kHealSounds[healSoundStage - 1] : "GHeal");
  healSoundStage = healSoundStage == 5 ? 1 : healSoundStage + 1;
}

void useHeal() {
  wrongKeyCount = 0;
  resetFightCounters();
  healRoll = rollCombatDie(100);

  if (playerSnared > 0) {
    playEffect("GIncorrect");
    printResult(" -- ABILITY HAS FAILED: CANNOT HEAL WHILE ENSNARED --");
    return;
  }
  if (healRoll > 97 && playerMp > 0 && raceName == "Silian") {
    criticalHeal();
    return;
  }
  if (playerMp < 20) {
    playEffect("GIncorrect");
    resetFightCounters();
    printResult(" -- ABILITY HAS FAILED: NOT ENOUGH MP --");
    return;
  }

  playHealSound();
  if (charmPrefix == "Hopeful") {
    playerHp += 0.15 * playerHp;
    clampPlayerHp();
  }
  if (disciplineName == "Avenger" && rollCombatDie(3) == 1) applyShockInterrupt();
  if (className == "Ranger" && rollCombatDie(5) == 1) enemyConfuse += 2;
  applyHealPerk();
  if (disciplineName == "Priest") {
    playerMp += 20;
    clampMp();
    if (barrierTurns > 0) barrierTurns += 2;
  }

  setTextColor(15);
  cleanseAilments();
  playerMp = truncated(playerMp);
  if (raceName == "Slythin" && distance <= 2 && rollCombatDie(5) == 1) {
    dodgeNextAttack = 1;
    avoidNextAttack = 1;
  }
  if (disciplineName == "Templar") {
    avoidNextAttack = 1;
    blockNextAttack = 1;
  }
  // With the d3 above, an Avenger interrupts once or twice per heal.
  if (disciplineName == "Avenger") applyShockInterrupt();
  if (divinationMeterOn == 1) divinationMeter += 1;

  restoreHp();

  // A charging enemy cannot be slipped by healing.
  if ((className == "Assassin" || className == "Wizard" || className == "Ranger") &&
      chargeArmed == 0) {
    avoidNextAttack = 1;
  }
  if (enemyHasAffix("<RESILIENT> ")) {
    enemyHp += 0.5 * lastHealAmount;
    clampEnemyHp();
  }
  if (raceName == "Sonite") {
    maxHpBonus = vitality;  // the maximum grows for the rest of the fight
    recomputeMaxHp();
  }
  if (raceName == "Flammkin" && rollCombatDie(5) == 1) enemyBleed += 7;
  if (playerHp > playerMaxHp) playerHp = playerMaxHp;
}
