/*
 * Runs one enemy turn in fixed steps. Telegraphs broken by freeze, stun or distance are cancelled,
 * then start-of-turn effects apply. Next the first kActions row whose condition holds acts, and
 * last the avoid and dodge flags are cleared and the Barrier upkeep is paid. The ordinary turn
 * rolls enemyActionRoll from 1 to 1000, lets an open grapple, FREEZE or STUN use the turn, then
 * tries boss moves, the move table and finally a plain attack. An avoided attack resolves to one
 * of: grapple offer, frozen, ambush, dodge, block or daze.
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
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/rules.h"
#include "town/melee_weapon.h"

namespace {
// The actions of an enemy turn; the first whose condition holds is the one it takes.
struct ActionRow {
  bool (*applies)();
  void (*run)();
};

// Order is precedence: a Blue Slime always takes its own turn, and the last row always applies, so
// exactly one action runs.
const ActionRow kActions[] = {
    {[] { return enemyName == "Blue Slime"; }, runBlueSlimeTurn},
    {[] { return guardianActive == 1; }, runGuardianTrance},
    {[] { return grappleReady == 1; }, runMissedGrapple},
    {[] { return chargeArmed == 1; }, runChargeStage},
    {[] { return pummelArmed == 1; }, runPummelStage},
    {[] { return avoidNextAttack != 0; }, runAvoidedAttack},
    {[] { return enemySelfHit == 1; }, runEnemySelfHit},
    {[] { return true; }, runOrdinaryTurn},
};
static_assert(std::size(kActions) == 8);

void cancelCharge() {
  chargeArmed = 0;
  chargeStage = 0;
}

// The offer is open only at stage 2 and at distance 2 or less.
bool grappleOpen() {
  return grappleReady == 2 && distance <= 2;
}

// Parrying deals half a fresh damage roll. A Barbarian rolls twice: the first roll raises
// battleAttackBonus by 1% (a roll of 200 adds 2), and the second refreshes damageRoll with it. A
// Paladin deals whatever damageRoll holds after that.
void applyBlockRewards() {
  if (weaponPrefix == "Parrying") {
    rollPlayerDamage();
    enemyHp -= truncated(damageRoll * 0.5);
    clampEnemyHp();
  }
  if (rollCombatDie(10) == 5) enemyEnraged += 6;
  if (className == "Barbarian") {
    rollPlayerDamage();
    battleAttackBonus += damageRoll * 0.01;
    rollPlayerDamage();
  }
  if (className == "Paladin") {
    enemyHp -= damageRoll;
    clampEnemyHp();
  }
}

void printDazed() {
  printEnemyMessage(" is ", "DAZED", 11, "!");
}

void dazeEnemy() {
  // Assassin MP comes only when the avoid flag is exactly 1 and no block was set.
  threshTrigger = 0;
  rangerMissBonus();
  if (className == "Assassin" && avoidNextAttack == 1 && blockNextAttack == 0)
    gainPlayerMpCapped(30);
  printDazed();
}

const char* const kGrappleWords[] = {"FLOUNDERING", "BUMBLING", "TRIPPING", "FUMBLING"};
static_assert(std::size(kGrappleWords) == 4);

const char* const kOrdinaryVerbs[] = {"HIT", "SLASHED", "BASHED"};
static_assert(std::size(kOrdinaryVerbs) == 3);

const char* const kBodyParts[] = {"arm", "leg", "face", "crotch"};
static_assert(std::size(kBodyParts) == 4);

// Barrier damage reduction by stack count 0..6; other counts keep the last value.
const double kBarrierReduction[] = {0, 0.35, 0.43, 0.56, 0.67, 0.75, 0.82};
// Must stay at seven entries for the lookup in payBarrierUpkeep.
static_assert(std::size(kBarrierReduction) == 7);
}  // namespace

void runEnemyTurn() {
  cancelBrokenTelegraphs();
  applyStartOfTurnEffects();
  runEnemyAction();
  finishEnemyTurn();
}

void cancelBrokenTelegraphs() {
  if (enemyName == "The Terminal") cancelCharge();  // this boss never lands a charge
  if (enemyFreeze > 0 || enemyStun > 0) {
    cancelCharge();
    pummelArmed = 0;
    pummelStage = 0;
    grappleReady = 0;
  }
  // A stunned enemy also loses its SHOCK.
  if (enemyStun > 0) enemyShock = 0;
  // Distance 3 or more breaks only the PUMMEL; a CHARGE survives it.
  if (distance >= 3) {
    pummelArmed = 0;
    pummelStage = 0;
  }
}

void runEnemyAction() {
  for (const ActionRow& row : kActions) {
    if (row.applies()) {
      row.run();
      return;
    }
  }
}

void finishEnemyTurn() {
  // Cleared after the action so each avoid or dodge covers one enemy attack only.
  avoidNextAttack = 0;
  dodgeNextAttack = 0;
  payBarrierUpkeep();
}

void printGrappleOffer() {
  // Stage 2 is what grappleOpen and useGrapple both require.
  grappleReady = 2;
  const char* word = kGrappleWords[rollCombatDie(4) - 1];
  beginEnemyMessage();
  printWhite(" is ");
  printKeyWord(word, 10);
  printWhite(" around! Press [");
  printKeyWord("X", 10);
  printWhite("] to GRAPPLE!");
  endEnemyMessage();
}

void runAvoidedAttack() {
  cancelCharge();
  if (className == "Assassin") {
    assassinAvoidStreak += 1;
    // The bonus is 10% of the attack sum times the streak; a sum of 200 at streak 3 gives 60. The
    // ordinary turn resets the streak.
    assassinAvoidBonus =
        (bonusAttack + playerAttack + baseAttackTerm + weaponDamage + battleAttackBonus) * 0.1 *
        assassinAvoidStreak;
  }
  // A 1 in 20 chance of a weakening heal of a tenth of max HP.
  if (disciplineName == "Priest" && drawDiceUniform(1, 20) == 5) {
    healOnAvoid(playerMaxHp * 0.1);
  }
  decimationTrigger = 0;
  if (raceName == "Human") healOnAvoid(intelligence);

  // Only the first matching branch runs, so an open grapple hides a freeze, an ambush or a dodge.
  if (grappleOpen()) {
    printGrappleOffer();
  } else if (enemyFreeze > 0) {
    enemyFreeze -= 1;
    printEnemyMessage(" is ", "FROZEN", 11, "!");
  } else if (ambushCount > 0) {
    comboCount += 6;
    cancelCharge();
    ambushCount -= 1;
    beginEnemyMessage();
    printWhite(" has been ");
    printKeyWord("AMBUSHED", 10);
    printWhite("!");
    printKeyWord(" (+6 Combo)", 7);
    endEnemyMessage();
  } else if (dodgeNextAttack == 1 && avoidNextAttack == 1) {
    cancelCharge();
    if (raceName == "Jondas") comboCount += 1;
    if (className == "Assassin") gainPlayerMpCapped(30);
    printEnemyMessage("'s attack has been ", "DODGED", 11, "!");
  } else if (meleeWeapon == 1 && avoidNextAttack == 1 && blockNextAttack == 1) {
    applyBlockRewards();
    cancelCharge();
    blockNextAttack = 0;
    printEnemyMessage("'s attack has been ", "BLOCKED", 11, "!");
  } else {
    // A plain avoid, a ranged weapon with the block flag up, or an odd flag value.
    dazeEnemy();
  }
}

void runOrdinaryTurn() {
  if (className == "Assassin") assassinAvoidStreak = 0;
  // Procs need at least one Barrier stack. Sorcerer burn fires on 1 in 3, Frostborn freeze on 1 in
  // 20.
  if (disciplineName == "Sorcerer" && barrierStacks > 0 && rollCombatDie(3) == 1) enemyBurn = 3;
  if (disciplineName == "Frostborn" && barrierStacks > 0 && rollCombatDie(20) == 1) {
    enemyFreeze += freezeAmount;
  }
  // Drawn before the skip checks, so the roll is made even on a frozen or stunned turn.
  enemyActionRoll = drawDiceUniform(1, 1000);

  if (grappleOpen()) {
    printGrappleOffer();
    return;
  }
  if (enemyFreeze > 0) {
    printEnemyMessage(" is ", "FROZEN", 11, "!");
    enemyFreeze -= 1;
    return;
  }
  if (enemyStun > 0) {
    enemyGuarding = 0;
    printEnemyMessage(" is ", "STUNNED", 11, "!");
    enemyStun -= 1;
    return;
  }
  // The table covers rolls 1..420 only; when neither a boss move nor a row runs, the plain attack
  // follows.
  if (tryBossMove() || tryMoveTable()) return;
  runOrdinaryAttack();
}

void runOrdinaryAttack() {
  // On a critical the bonus is redrawn and enemyHitDamage recomputed; otherwise the damage
  // computed during upkeep is used.
  enemyHitBonus = 2 * playerLevel + drawRandomMod(20, 1);
  const int face = rollCombatDie(10);
  const bool exposed = playerExpose > 0;
  int verbColor = exposed ? 14 : 15;
  if (face == 5) {
    enemyHitBonus = 2 * playerLevel + drawRandomMod(20, 1);
    computeEnemyHitDamage();
    printWhite("\n> ");
    printKeyWord("CRITICAL", 14);
    printWhite("! " + enemyName + " has ");
    verbColor = 14;
  } else if ((face == 8 || (face == 9 && enemyConfuse > 0)) && distance <= 2) {
    printGrappleOffer();
    return;
  } else {
    beginEnemyMessage();
    printWhite(" has ");
  }
  printKeyWord(kOrdinaryVerbs[rollCombatDie(3) - 1], verbColor);

  // The bonus comes after mitigation, so armour never reduces it.
  double damage = 0;
  if (exposed) {
    const char* part = kBodyParts[rollCombatDie(4) - 1];
    // With hit damage 40 and mitigation 0.25, int(45) is 45 before the bonus is added.
    damage = truncated((1 - damageMitigation) * enemyHitDamage * 1.5) + enemyHitBonus;
    printWhite(std::string(" your exposed ") + part + " for " + wholeText(damage) + " damage.");
  } else {
    damage = truncated((1 - damageMitigation) * enemyHitDamage) + enemyHitBonus;
    printWhite(damageText(damage));
  }
  endEnemyMessage();
  landDamage(damage);
}

void payBarrierUpkeep() {
  // Each remaining turn costs 10 MP per stack, so 3 stacks cost 30. A Wizard below a third of max
  // HP pays nothing.
  if (barrierTurns <= 0) return;
  barrierTurns -= 1;
  // A Wizard close to death keeps the Barrier for free.
  if (!(className == "Wizard" && playerHp < 0.33 * playerMaxHp)) playerMp -= barrierStacks * 10;
  // Only exact whole counts from 0 to 6 match a table entry.
  for (std::size_t stacks = 0; stacks < std::size(kBarrierReduction); ++stacks) {
    if (barrierStacks == static_cast<double>(stacks)) barrierReduction = kBarrierReduction[stacks];
  }
  // Running out of MP ends the Barrier: its turns and stacks both go to 0.
  if (playerMp <= 0) {
    playerMp = 0;
    barrierTurns = 0;
    barrierStacks = 0;
  }
}
