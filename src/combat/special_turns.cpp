/*
 * Plays out the enemy's special turns: the staged charge and pummel, the penalty for a missed
 * grapple, the Guardian's trance line, the Blue Slime's turn and a confused enemy hitting itself.
 * Charge and pummel carry over several turns in chargeStage and pummelStage, and each one clears
 * the other's stage and armed flag. Most damaging hits set enemyHitBonus, call
 * computeEnemyHitDamage, read mitigatedHit and pass the result to landDamage. The Slime's plain
 * hit writes enemyHitDamage directly, and a missed grapple's wound takes HP without these calls.
 * Message variants come from fixed tables indexed by combat die rolls, and each table's size is
 * asserted to match its die.
 */
#include <algorithm>
#include <iterator>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/enemy_hits.h"
#include "combat/enemy_messages.h"
#include "combat/enemy_turn_steps.h"
#include "combat/exchange_rules.h"
#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/rules.h"

namespace {
struct ChargeWords {
  const char* kind;
  const char* announce;
  const char* charging;
};

// The last row serves every other kind, and every kind below player level 5.
const ChargeWords kChargeWords[] = {
    {"Robot", "[ACCELERATE]", "[[ACCELERATING]]"},
    {"Human", "[DASH]", "[[DASHING]]"},
    {"Insect", "[ZOOM]", "[[ZOOMING]]"},
    {"", "[CHARGE]", "[[CHARGING]]"},
};
static_assert(std::size(kChargeWords) == 4);

// Below level 5, or for an unmatched kind, the last row with the empty kind is used.
const ChargeWords& chargeWords() {
  if (playerLevel >= 5) {
    for (const ChargeWords& row : kChargeWords) {
      if (monsterKind == row.kind) return row;
    }
  }
  return kChargeWords[std::size(kChargeWords) - 1];
}

// Indexed by rollCombatDie(5) - 1, one ending per face.
const char* const kChargeEndings[] = {" towards you!", " at you!", " in your direction!",
                                      " at your location!", " directly at you!"};
static_assert(std::size(kChargeEndings) == 5);

const char* const kPummelEndings[] = {" for a breathtaking PUMMEL!", " for a devastating PUMMEL!",
                                      " for an elaborate PUMMEL!", " for a bone crushing PUMMEL!",
                                      " for a extravagant PUMMEL!"};
static_assert(std::size(kPummelEndings) == 5);

const char* const kMissedGrapplePhrases[] = {"Grapple opportunity missed",
                                             "You should have grappled", "You didn't grapple",
                                             "You failed to grapple"};
static_assert(std::size(kMissedGrapplePhrases) == 4);

struct TranceLine {
  const char* word;
  const char* rest;
};
const TranceLine kTranceLines[] = {
    {"CAUGHT", " in the Guardian's dazzling trance!"},
    {"BEWILDERED", " by the Guardian's unorthodox gaze!"},
    {"MESMERIZED", " by the Guardian's hypnotic stare!"},
    {"DISTRACTED", " by the Guardian's huge potato!"},
    {"AWESTRUCK", " by the Guardian's massive potato!"},
    {"FLABBERGHASTED", " by the Guardian's gigantic potato!"},
};
static_assert(std::size(kTranceLines) == 6);

const char* const kSlimeHits[] = {" has HIT you for ", " has BOUNCED on you for ",
                                  " has GOOPED you for "};
static_assert(std::size(kSlimeHits) == 3);

const char* const kSelfHitEndings[] = {" due to confusion!", " due to hitting itself!",
                                       " due to tripping!", " due to punching themselves!",
                                       " due to being confused!"};
static_assert(std::size(kSelfHitEndings) == 5);

void printTrampled(const char* tag, double damage) {
  printEnemyMessage(" has ", tag, 13, damageText(damage));
}

void landTrample() {
  chargeStage = 0;
  chargeArmed = 0;
  playerWounded = 1;
  // Heavy armour divides the bonus by 3, Medium halves it and Light divides it by 1.1; other
  // armour changes nothing. A chargelot enemy then multiplies it by 1.5.
  double bonus = drawRandomMod(25, 25) + enemyAttack * (raceName == "Sonite" ? 3.5 : 4.5);
  if (armorWeight == "Heavy") {
    bonus /= 3;
  } else if (armorWeight == "Medium") {
    bonus *= 0.5;
  } else if (armorWeight == "Light") {
    bonus /= 1.1;
  }
  if (chargelotEnemy == 1) bonus *= 1.5;
  enemyHitBonus = bonus;
  computeEnemyHitDamage();
  double damage = mitigatedHit();
  // Capped at 75% of max HP, so with 400 max HP no trample exceeds 300.
  if (damage > 0.75 * playerMaxHp) damage = truncated(0.75 * playerMaxHp);
  printTrampled(chargelotEnemy == 1 ? "[HYPER TRAMPLED]" : "[TRAMPLED]", damage);
  landDamage(damage);
}

// Three stages with no skip for a slowed player, larger attack multipliers, smaller armour
// reductions and no Light reduction.
void runSlimeCharge() {
  chargeStage += 1;
  if (chargeStage == 1) {
    printEnemyMessage(" is preparing to ", "[CHARGE]", 14, "!");
  } else if (chargeStage == 2) {
    printEnemyMessage(" is ", "[CHARGING]", 14, " towards you!");
  } else {
    chargeStage = 0;
    chargeArmed = 0;
    playerWounded = 1;
    double bonus = drawRandomMod(25, 25) + enemyAttack * (raceName == "Sonite" ? 4 : 5);
    if (armorWeight == "Heavy") {
      bonus /= 2;
    } else if (armorWeight == "Medium") {
      bonus /= 1.5;
    }
    enemyHitBonus = bonus;
    computeEnemyHitDamage();
    const double damage = mitigatedHit();  // the slime's trample has no cap
    printTrampled("[TRAMPLED]", damage);
    landDamage(damage);
  }
}
}  // namespace

void runChargeStage() {
  pummelArmed = 0;
  pummelStage = 0;
  const bool slowed = playerSlowed > 0;
  // A slowed player makes a fresh charge start at stage 2, so it announces while charging and
  // lands on the next turn.
  chargeStage += slowed && chargeStage == 0 ? 2 : 1;
  const ChargeWords& words = chargeWords();
  if (chargeStage == 1) {
    printEnemyMessage(" is preparing to ", words.announce, 14, "!");
  } else if (chargeStage == 2) {
    distance -= 1;
    printEnemyMessage(" is ", words.charging, slowed ? 16 : 14,
                      kChargeEndings[rollCombatDie(5) - 1]);
  } else {
    landTrample();
  }
}

void runPummelStage() {
  chargeArmed = 0;
  chargeStage = 0;
  // The first stage only winds up; any later stage lands the hit. Every stage clears grappleReady.
  pummelStage += 1;
  grappleReady = 0;
  if (pummelStage == 1) {
    printEnemyMessage(" is ", "[[WINDING UP]]", 12, kPummelEndings[rollCombatDie(5) - 1]);
    return;
  }
  pummelArmed = 0;
  pummelStage = 0;
  // A die of 3 showing 1 wounds the player. Each exposure stack adds 0.25 to the bonus, and Slavas
  // halves the total.
  if (rollCombatDie(3) == 1) playerWounded = 1;
  double bonus = drawRandomMod(25, 25) + enemyAttack * 2;
  if (playerExpose > 0) bonus += playerExpose * 0.25;
  if (raceName == "Slavas") bonus = truncated(bonus / 2);
  enemyHitBonus = bonus;
  computeEnemyHitDamage();
  const double damage = mitigatedHit();
  printEnemyMessage(" has ", "[MEGA-PUMMELED]", 12, damageText(damage));
  landDamage(damage);
}

void runMissedGrapple() {
  // A die of 4 showing 2 takes 35% of max HP directly, 140 of 400, bypassing mitigation. Otherwise
  // exposure rises by 1, up to 9.
  const bool wounded = rollCombatDie(4) == 2;
  if (wounded) {
    playerWounded = 1;
    lastHitTaken = 0.35 * playerMaxHp;
    playerHp -= lastHitTaken;
    if (playerHp < 1) playerHp = 0;
  } else {
    playerExpose = std::min(playerExpose + 1, 9.0);
  }
  printWhite(std::string("\n> ") + kMissedGrapplePhrases[rollCombatDie(4) - 1] + "! " + enemyName +
             " has ");
  if (wounded) {
    printKeyWord("WOUNDED", 13);
  } else {
    printKeyWord("EXPOSED", 14);
  }
  printWhite(" you!");
  endEnemyMessage();
  // An Opportune weapon costs a further playerHp25.
  if (weaponPrefix == "Opportune") {
    playerHp -= playerHp25;
    clampPlayerHp();
  }
}

void runGuardianTrance() {
  const TranceLine& line = kTranceLines[rollCombatDie(6) - 1];
  printEnemyMessage(" is ", line.word, 11, line.rest);
}

void runBlueSlimeTurn() {
  // The face is drawn before the charge check but is used only to pick the plain hit's line.
  const int face = drawDiceUniform(1, 3);
  if (chargeArmed == 1) {
    runSlimeCharge();
    return;
  }
  // The plain hit is 2 × level plus a draw and skips computeEnemyHitDamage.
  enemyHitBonus = 2 * playerLevel + drawRandomMod(5, 1);
  enemyHitDamage = enemyHitBonus;  // no floor and no cap for the slime
  const double damage = mitigatedHit();
  beginEnemyMessage();
  printWhite(kSlimeHits[face - 1] + wholeText(damage) + " damage.");
  endEnemyMessage();
  landDamage(damage);
}

void runEnemySelfHit() {
  enemySelfHit = 0;
  printEnemyMessage(" has been ", "DAMAGED", 11, kSelfHitEndings[rollCombatDie(5) - 1]);
  // Takes 1% of current HP, so 500 becomes 495; an enemy left on 1 HP or less is felled.
  enemyHp -= 0.01 * enemyHp;
  if (enemyHp <= 1) enemyHp = 0;
}
