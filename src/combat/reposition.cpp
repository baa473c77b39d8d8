#include "combat/reposition.h"

#include <algorithm>

#include "combat/action_end.h"
#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "progression/print_pieces.h"
#include "runtime/audio.h"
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

// The step back and what the player's race and class make of it.
void stepBack() {
  moveAwayFromEnemy();
  if (raceName == "Krogg") {
    playerHp -= truncated(0.15 * playerHp);
    clampPlayerHp();
  }
  if (raceName == "Flammkin" && rollCombatDie(5) == 1) enemyBurn = 3;
  if (className == "Assassin") {
    if (drawDiceUniform(1, 20) >= 17) enemyConfuse += 2;
    if (assassinEchoReady == 0) assassinEchoReady = 1;
  }
  if (disciplineName == "Shadow" && drawDiceUniform(1, 5) == 5) enemyConfuse += 2;
  if (raceName == "Wyspera") playerMp = std::min(playerMp + 0.15 * playerMaxMp, playerMaxMp);
  if (raceName == "Silian") {
    // A divisor never set up for this fight would divide by zero.
    if (avoidHealDivisor <= 0) avoidHealDivisor = 1;
    playerHp = std::min(playerHp + intelligence / avoidHealDivisor, playerMaxHp);
    avoidHealDivisor += 0.2;
  }
}

void failWhileEnsnared() {
  effectChannel.playEffect("GIncorrect", soundEffectsOff);
  setTextColor(15);
  resetFightCounters();
  out() << "\n>"
        << " -- ABILITY HAS FAILED: CANNOT REPOSITION WHILE ENSNARED --"
        << "\n\n";
  setTextColor(15);
}

void applyRepositionAugments() {
  if (equippedAugment == 4 && enemyConfuse > 0) playerMp = playerMaxMp;  // Dark Effigy
  if (equippedAugment == 6 && rollCombatDie(5) == 3) enemyConfuse += 2;  // Gusty Trophy
}

// The follow-up roll is harder to win the heavier the armour.
int followUpDieSides() {
  if (armorWeight == "Medium") return 10;
  if (armorWeight == "Heavy") return 20;
  return 5;
}

// A wound only lets the player shuffle aside for half the MP; returns the gain.
double stumbleAside(double fullGain) {
  const double gain = truncated(0.5 * fullGain);
  effectChannel.playEffect("GReposition", soundEffectsOff);
  setTextColor(15);
  out() << "\n> You have ";
  printIn(13, "SLIGHTLY REPOSITIONED");
  printIn(15, " due to your wounds, recharging ");
  out() << gain << " MP! "
        << "\n\n";
  return gain;
}

// A clean step: the enemy cools off and a follow-up may open; returns the gain.
double stepIntoPosition(double fullGain) {
  enemyGuardDelay = 2;
  enemyEnraged = std::max(enemyEnraged - 1, 0.0);
  playerExpose = std::max(playerExpose - (className == "Assassin" ? 2 : 1), 0.0);
  effectChannel.playEffect("GReposition", soundEffectsOff);
  const double gain = truncated(fullGain);

  setTextColor(15);
  if (rollCombatDie(followUpDieSides()) == 3) {
    hitConfirmCharges = 2;
    chargeReady = 2;
    out() << "\n> You are ";
    printIn(10, "IN POSITION");
    printIn(15, "! Press [");
    printIn(10, "Z");
    printIn(15, "] to HIT CONFIRM or [");
    printIn(10, "C");
    printIn(15, "] to CHARGE!");
    out() << "\n\n";
    return gain;
  }
  const int focusFace = rollCombatDie(10);
  if (focusFace == 5 || (focusFace == 6 && raceName == "Owambaku")) {
    focusReady = 2;
    out() << "\n> You are ";
    printIn(10, "IN POSITION");
    printIn(15, "! Press [");
    printIn(10, "F");
    printIn(15, "] to FOCUS and double your combo count!");
    out() << "\n\n";
    return gain;
  }
  out() << "\n> You have ";
  printIn(11, "REPOSITIONED");
  printIn(15, " yourself, recharging ");
  out() << gain << " MP! "
        << "\n\n";
  return gain;
}

}  // namespace

void useReposition() {
  if (playerSnared == 0) stepBack();

  double gain = 0;
  if (playerSnared > 0) {
    failWhileEnsnared();
  } else {
    applyRepositionAugments();
    const double fullGain = repositionMpBase + armourRepositionMp + shieldRepositionMp;
    gain = playerWounded > 0 ? stumbleAside(fullGain) : stepIntoPosition(fullGain);
  }
  playerMp += gain;
  if (playerMp > playerMaxMp) playerMp = playerMaxMp;

  checkEnemyDefeated();
  // The tutorial keeps the coach's fight about moves, not about running dry.
  if (tutorialOn == 1 && enemyName == "Blue Slime") playerMp = playerMaxMp;
}
