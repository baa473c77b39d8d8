#include <string>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "runtime/delays.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/rules.h"

namespace {
bool wields(const char* first, const char* second) {
  return weaponType == first || weaponType == second;
}

// A zero denominator (only from an impossible negative attribute) gives no chance at all
// rather than a division by zero.
double ratio(double numerator, double denominator) {
  return denominator == 0 ? 0 : numerator / denominator;
}

void setDodge() {
  dodgeNextAttack = 1;
  avoidNextAttack = 1;
}
}  // namespace

void rollCritical() {
  const int face = rollCombatDie(100);
  const double half = dexterity * 0.5;
  criticalHit = face < ratio((half + 1) * 100, half + 100) ? 1 : 0;

  if (className == "Ranger" && wields("Bow", "Crossbow") && rollCombatDie(10) == 1) {
    criticalHit = 1;
  }
  if (disciplineName == "Duelist" && wields("Sword", "Dagger") && rollCombatDie(2) == 1) {
    criticalHit = 1;
  }
  if (wields("Sword", "Dagger") && rollCombatDie(10) == 5) criticalHit = 1;
  // Blunt weapons never crit by the rules above.
  if (wields("Mace", "Maul")) criticalHit = 0;
  if (wields("Axe", "Polearm") && criticalHit == 1) {
    enemyHp -= 4 * heavyMastery;
    clampEnemyHp();
  }
  // Last, so a Lodunia can crit with a blunt weapon, but without the Axe bonus.
  if (raceName == "Lodunia" && distance <= 2 && rollCombatDie(10) == 1) criticalHit = 1;
}

void rollDodge() {
  const bool nimbleClass =
      className == "Assassin" || className == "Ranger" || className == "Wizard";
  if (nimbleClass && armorWeight == "Light" && rollCombatDie(20) == 15) setDodge();

  const int face = rollCombatDie(10);
  double evasion = ratio((dexterity / 6 + 1) * 10, dexterity / 5 + 70);
  if (disciplineName == "Shadow") evasion *= 1.5;
  if (face < evasion) setDodge();

  if (wields("Bow", "Crossbow") && rollCombatDie(10) == 5) setDodge();

  if (rollCombatDie(100) <= shieldBlock) {
    blockNextAttack = 1;
    avoidNextAttack = 1;
  }

  // A guarding enemy cannot be kept off with a bow: the dodge stays, the avoid goes.
  if (wields("Bow", "Crossbow") && enemyGuarding == 1 && avoidNextAttack == 1) {
    blockNextAttack = 0;
    avoidNextAttack = 0;
  }
}
