/*
 * Small shared mutators for the battle globals: capped additions, floored subtractions, HP and MP
 * changes followed by their clamps, ailment and telegraph clearing, and a guarded growth of enemy
 * attack.
 */
#include "combat/upkeep_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "runtime/delays.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/rules.h"

namespace {
// The largest 32-bit integer, held as a double, caps enemy attack.
constexpr double kLargestWhole = std::numeric_limits<std::int32_t>::max();
}  // namespace

bool affixSlotsHold(std::string_view tag) {
  return enemyAffix1 == tag || enemyAffix2 == tag || enemyAffix3 == tag;
}

void addCapped(double& value, double amount, double cap) {
  value = std::min(value + amount, cap);
}

// Never goes below zero: 3 minus 10 gives 0.
void takeFloored(double& value, double amount) {
  value = std::max(value - amount, 0.0);
}

void healPlayer(double amount) {
  playerHp += amount;
  clampPlayerHp();
}

void restorePlayerMp(double amount) {
  playerMp += amount;
  clampMp();
}

void hurtEnemy(double amount) {
  enemyHp -= amount;
  clampEnemyHp();
}

void downEnemyAtOne() {
  // Exactly 1.0 becomes 0; 1.2 stays.
  if (enemyHp <= 1) enemyHp = 0;
}

void cleansePlayerAilments() {
  for (double* ailment :
       {&playerBleed, &playerWounded, &playerCursed, &playerPoison, &playerSlowed, &playerExpose}) {
    *ailment = 0;
  }
}

void cancelEnemyTelegraphs() {
  enemyChargeFlag = 0;
  enemyChargeStage = 0;
  enemyWindupFlag = 0;
  enemyWindupStage = 0;
}

void growEnemyAttack(double amount) {
  const double grown = enemyAttack + amount;
  // A NaN sum leaves the attack unchanged; any other sum is capped at the 32-bit maximum.
  if (std::isnan(grown)) return;
  enemyAttack = std::min(grown, kLargestWhole);
}

void freezeEnemy() {
  enemyFreeze += freezeAmount;
}
