/*
 * Each shared rule is a void function that reads game-state globals and writes its result back
 * into others. It keeps no state of its own beyond one constant table. Three file-local helpers
 * carry the repeated parts: raising a value to a floor of 1, turning a weight label into
 * Reposition MP, and dividing without a zero denominator. A result is only as current as its
 * inputs were when it ran, so a caller runs the rule again after changing them.
 */
#include "state/rules.h"

#include <algorithm>

#include "runtime/delays.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/story.h"

namespace {
void floorOne(double& attribute) {
  if (attribute < 1) attribute = 1;
}

// Reposition MP of one worn piece: light gear moves freely, heavy gear not at all.
double repositionMpFor(const std::string& weight) {
  // Any label other than Light or Medium, whether Heavy or an empty string, gives 0.
  if (weight == "Light") return 20;
  if (weight == "Medium") return 10;
  return 0;
}

// A ratio whose denominator reaches 0 (only with negative defence or stacks) counts as none.
double safeRatio(double numerator, double denominator) {
  return denominator == 0 ? 0 : numerator / denominator;
}
}  // namespace

void floorAttributes() {
  floorOne(vitality);
  floorOne(strength);
  floorOne(intelligence);
  floorOne(dexterity);
  floorOne(wisdom);
}

void sumAttackTotal() {
  attackTotal = truncated(bonusAttack + playerAttack + baseAttackTerm + weaponDamage +
                          buffAttackBonus + classAttackBonus + garbAttackBonus + talentAttackBonus);
}

void computeMitigation() {
  double shieldTerm = 0;
  double shieldFactor = 1.0;
  // A shield label other than Heavy or Medium, including none, leaves the term at 0 and the factor
  // at 1.
  if (shieldWeightLabel == "Heavy") {
    shieldTerm = 10;
    shieldFactor = 1.1;
  } else if (shieldWeightLabel == "Medium") {
    shieldTerm = 5;
    shieldFactor = 1.05;
  }
  const double stepOne = shieldFactor * (shieldTerm + charmDefense + passiveArmorBonus);
  // For example, a Heavy shield with no charm or passive bonus gives stepOne 1.1 × 10 = 11 and
  // stepTwo 11 / 211 ≈ 0.052.
  const double stepTwo = safeRatio(stepOne, stepOne + 200);
  const double barrierPart = 1.5 * safeRatio(barrierStacks, barrierStacks + 5);
  // Each layer multiplies the share that gets through: with armorDefense 100, stepTwo 0.052 and no
  // Barrier, this is 0.75 × (1 − 0.5 × 0.948) ≈ 0.395.
  damageMitigation = 0.75 * (1 - (1 - armorDefense / 200) * (1 - stepTwo) * (1 - barrierPart));
  mitigationCap = 0.7;
  const bool heavyClass =
      className == "Druid" || className == "Barbarian" || className == "Paladin";
  // The 0.05 is added before the cap check, so it can never push mitigation past 0.75.
  if (heavyClass && armorWeight == "Heavy") {
    damageMitigation += 0.05;
    mitigationCap = 0.75;
  }
  if (damageMitigation > mitigationCap) damageMitigation = mitigationCap;
}

void clampMp() {
  if (playerMp < 0) playerMp = 0;
  playerMp = truncated(std::min(playerMp, playerMaxMp));
}

void clampPlayerHp() {
  // Any value under 1, such as 0.4, becomes 0, so a fraction of a point never keeps the player
  // standing.
  if (playerHp < 1) playerHp = 0;
  playerHp = truncated(std::min(playerHp, playerMaxHp));
}

void clampEnemyHp() {
  // Unlike the player, an enemy left on exactly 1 HP is down.
  if (enemyHp <= 1) enemyHp = 0;
  enemyHp = truncated(std::min(enemyHp, enemyMaxHp));
}

void recomputeMaxHp() {
  const double sum = vitality * healthPerVitality + bonusMaxHp + maxHpBonus;
  // The penalty comes off after truncation, so a fractional penalty leaves a fraction.
  const double maximum = truncated(sum * (1 + 0.002 * vitality)) - maxHpPenalty;
  // With vitality 10, healthPerVitality 10 and no bonuses, the sum of 100 becomes 102 before the
  // penalty. A penalty that reaches past that leaves the floor of 1.
  playerMaxHp = maximum < 1 ? 1 : maximum;
}

void gainExp(double amount) {
  playerExp += amount;
  levelExpProgress += amount;
  lifetimeExp += amount;
}

void grantBonusExp() {
  // A span of 100 grants 33.
  gainExp(truncated(levelExpSpan / 3));
}

void computeRepositionMpBonus() {
  armourRepositionMp = repositionMpFor(armorWeight);
  shieldRepositionMp = repositionMpFor(shieldWeightLabel);
}

void setCursedUnlessSestarne() {
  // This only ever sets the flag; a Sestarne character keeps whatever value it already had.
  if (raceName != "Sestarne") playerCursed = 1;
}

void deriveCurrentAct() {
  // The first flag that is not exactly 1 decides, so act 3 complete with act 2 open still gives
  // act 2.
  if (act1Complete != 1) {
    currentAct = 1;
  } else if (act2Complete != 1) {
    currentAct = 2;
  } else if (act3Complete != 1) {
    currentAct = 3;
  } else if (act4Complete != 1) {
    currentAct = 4;
  } else {
    currentAct = 5;
  }
}

void deriveGameModeName() {
  struct Mode {
    const char* code;
    const char* name;
  };
  static const Mode kModes[] = {
      {"1", "Softcore"}, {"2", "Classic"}, {"4", "Lunatic"}, {"3", "Survival"}};
  for (const Mode& mode : kModes) {
    if (gameModeCode == mode.code) {
      gameModeName = mode.name;
      return;
    }
  }
}
