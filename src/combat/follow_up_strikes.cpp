/*
 * Handles four follow-up commands: GRAPPLE, HIT CONFIRM, FOCUS and CHARGE. Each first checks its
 * readiness value and calls failIncorrectKey if the command is not available. Otherwise it deals a
 * multiple of damageRoll through strike, prints a green strike line, and calls checkEnemyDefeated.
 * GRAPPLE depends on the enemy turn's grapple offer setting grappleReady to 2. HIT CONFIRM sets
 * grappleReady to 3, which the upkeep lowers to that same stage.
 */
#include "combat/follow_up_strikes.h"

#include <algorithm>
#include <string>

#include "combat/action_end.h"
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
#include "state/rules.h"
#include "state/settings.h"

namespace {

void playEffect(const char* id) {
  effectChannel.playEffect(id, soundEffectsOff);
}

// "> You have " + the strike word in green + the rest in white.
void printStrike(const char* word, const std::string& rest) {
  out() << "\n>";
  printIn(15, " You have ");
  printIn(10, word);
  printIn(15, rest);
  out() << "\n\n";
}

// One of four words by a d4.
const char* verbByD4(const char* const (&verbs)[4]) {
  return verbs[rollCombatDie(4) - 1];
}

// A d2 picks one of two impact sounds.
void playImpact(const char* one, const char* two) {
  playEffect(rollCombatDie(2) == 1 ? one : two);
}

// Records the amount as lastPlayerDamage; the enemy's HP is not clamped here.
double strike(double damage) {
  enemyHp -= damage;
  lastPlayerDamage = damage;
  return damage;
}

}  // namespace

void useGrapple() {
  if (grappleReady != 2 || distance > 2) {
    failIncorrectKey();
    return;
  }
  addComboHit();
  if (className == "Assassin") comboCount += 1;
  if (raceName == "Guukin") enemyBleed += 7;
  playImpact("GAdrenalSmash", "BAtk3as");
  // Four times the current roll, truncated: a roll of 50 deals 200.
  const double damage = strike(truncated(4 * damageRoll));
  grappleReady = 0;
  static const char* const kVerbs[4] = {"SMASHED ", "THRASHED ", "TOSSED ", "THROWN "};
  const char* verb = verbByD4(kVerbs);
  printStrike("GRAPPLED",
              std::string(" and ") + verb + enemyName + " for " + numberText(damage) + " damage!");
  enemyGuarding = 0;
  thornedArmorState = 0;
  enemyChargeFlag = 0;
  enemyChargeStage = 0;
  // The enemy's next attack goes wide: a dodge, not a block.
  avoidNextAttack = 1;
  blockNextAttack = 0;
  checkEnemyDefeated();
}

void useHitConfirm() {
  if (hitConfirmCharges <= 0) {
    failIncorrectKey();
    return;
  }
  hitConfirmCharges -= 1;
  // The upkeep that ends this action lowers 3 to 2, so GRAPPLE opens for the next command.
  grappleReady = distance <= 2 ? 3 : 0;
  addComboHit();
  if (className == "Assassin") enemyBleed += 7;
  if (className == "Paladin") {
    // Heals a third of current HP, truncated: 90 HP gains 29, then the clamp applies.
    playerHp += truncated(0.33 * playerHp);
    clampPlayerHp();
  }
  if (className == "Wizard") applyShockInterrupt();
  playImpact("BAtk2b", "PAtk1a");
  // A Barbarian confirms for three times the roll, every other class for half.
  const double share = className == "Barbarian" ? 3 : 0.5;
  const double damage = strike(truncated(share * damageRoll));
  static const char* const kVerbs[4] = {"TAPPED ", "PLINKED ", "JABBED ", "NICKED "};
  const char* verb = verbByD4(kVerbs);
  printStrike("HIT CONFIRMED",
              std::string(" and ") + verb + enemyName + " for " + numberText(damage) + " damage!");
  enemyChargeFlag = 0;
  enemyChargeStage = 0;
  enemyWindupFlag = 0;
  enemyWindupStage = 0;
  enemyChargeDelay = 2;
  checkEnemyDefeated();
}

void useFocus() {
  if (focusReady <= 0) {
    failIncorrectKey();
    return;
  }
  focusReady = 0;
  // Doubling applies only to a positive combo.
  if (comboCount > 0) comboCount *= 2;
  playEffect("GSwapSkillset");
  if (raceName == "Owambaku") {
    rollPlayerDamage();
    const bool close = distance <= 2;
    // An Owambaku draws a fresh roll and deals six times it within distance 2, three times it
    // further out.
    strike(truncated((close ? 6 : 3) * damageRoll));
    printStrike("FOCUSED", std::string(close ? " and HYPER-SMASHED " : " and SMASHED ") +
                               enemyName + " while DOUBLING your combo count!");
  } else {
    printStrike("FOCUSED", " your energy, DOUBLING your combo count!");
  }
  checkEnemyDefeated();
}

void useCharge() {
  if (chargeReady <= 0) {
    failIncorrectKey();
    return;
  }
  chargeReady = 0;
  // The CHARGE closes 3 of the distance, never going below 0.
  distance = std::max(distance - 3, 0.0);

  // An Assassin lands on a d2 showing 1 and a Barbarian at full RAGE always lands. Other classes
  // need a d3 showing 1, unless the combo check passes.
  int classRoll = 1;
  if (className == "Assassin") {
    classRoll = rollCombatDie(2);
  } else if (!(className == "Barbarian" && rageMeter >= 30)) {
    classRoll = rollCombatDie(3);
  }
  const int d100 = drawDiceUniform(1, 100);
  grappleReady = 0;
  // The charge lands when the combo count reaches the d100 or the class roll is 1; a combo of 40
  // against a d100 of 35 lands. A miss resets the combo.
  if (!(comboCount >= d100 || classRoll == 1)) {
    resetFightCounters();
    out() << "\n>";
    printIn(15, " You have ");
    printIn(11, "MISSED");
    printIn(15, " your CHARGE, resetting your combo!");
    out() << "\n\n";
    checkEnemyDefeated();
    return;
  }
  addComboHit();
  playImpact("BAtk2b", "PAtk1a");
  double k = 4;
  if (className == "Barbarian") k = 6;
  if (className == "Druid" && enemyMark > 0) k = 8;
  // The distance term uses the distance after the step. A Barbarian with a roll of 50 at distance
  // 1 deals 300 + 100 = 400.
  const double damage = strike(truncated(k * damageRoll) + 2 * distance * damageRoll);
  static const char* const kVerbs[4] = {"TRAMPLED ", "CRUSHED ", "STRUCK ", "STOMPED ON "};
  const char* verb = verbByD4(kVerbs);
  printStrike("CHARGED",
              std::string(" and ") + verb + enemyName + " for " + numberText(damage) + " damage!");
  // The defeat check runs before the enemy's charge flags are cleared.
  checkEnemyDefeated();
  enemyChargeFlag = 0;
  enemyChargeStage = 0;
}
