/*
 * Automatic Combat writes this turn's command into battleInput. chooseAutoCombatMove checks its
 * fixed priorities first: the training dummy, then the follow-ups. It then falls to chooseByState,
 * which often ends in chooseComboKey for the next step of the Starter/Linker/Finisher chain. A
 * one-second wait follows. A key pressed in that second clears automaticCombatOn and sets
 * stoppedByKey, which the battle loop reads once through takeAutoCombatStopped.
 * autoChainInProgress lets an open chain go on past the rules that would otherwise force a
 * Starter.
 */
#include "combat/auto_combat.h"

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/settings.h"

double autoChainInProgress = 0;

namespace {

// Set only by the wait, and cleared only by takeAutoCombatStopped.
bool stoppedByKey = false;

bool aboveHalf() {
  return playerHp > 0.5 * playerMaxHp;
}

bool ultimateReady() {
  return ultMeter >= 2;
}

// The command, and the second the player has to see it coming. Any key pressed meanwhile
// hands the fight back to the player.
void waitWatchingForKeys(int milliseconds) {
  terminal.refresh();
  const GameClock clock;
  for (;;) {
    // A key does not end the wait early; the whole period always passes, and later keys are polled
    // as well.
    if (terminal.pollKey() != 0) {
      automaticCombatOn = 0;
      stoppedByKey = true;
    }
    const long long elapsed = clock.elapsedMs();
    if (elapsed > milliseconds) return;
    // Rests for the remaining time plus 1 ms, so the next elapsed check is past the deadline.
    terminal.device().rest(milliseconds - elapsed + 1);
  }
}

// Rules 5 to 9 of the choice; the training dummy and the follow-ups come first.
void chooseByState() {
  const bool chainOn = autoChainInProgress == 1;
  if (ultimateReady() && playerCursed == 0 && enemyImmune == 0) {
    // With rage 30 or more and HP above half, the ultimate is held back for the chain, except when
    // the die shows 3.
    if (rageMeter < 30 || !aboveHalf() || rollCombatDie(7) == 3) {
      battleInput = "r";
    } else {
      chooseComboKey();
    }
  } else if (playerSnared > 0) {
    battleInput = ultimateReady() && enemyImmune == 0 ? "r" : "5";
  } else if (playerWounded > 0 || playerPoison > 1) {
    if (playerMp >= 20) {
      battleInput = "4";
    } else if (rollCombatDie(2) == 1) {
      battleInput = "1";
    } else {
      chooseComboKey();
    }
  } else if (!aboveHalf() && playerMp >= 20) {
    if (guardianOwned == 1 && guardianEnergy == 10) {
      battleInput = "g";
    } else {
      battleInput = playerHp > 0.4 * playerMaxHp ? "1" : "4";
    }
    autoChainInProgress = 0;
  } else if ((playerMp <= 10 && !chainOn) || (enemyGuarding == 1 && !chainOn) ||
             (enemyChargeFlag == 1 && !chainOn) || playerExpose > 0) {
    battleInput = "1";
  } else {
    chooseComboKey();
  }
}

}  // namespace

void chooseComboKey() {
  // During a late enemy charge, "1" is chosen without opening a chain.
  if (enemyChargeStage > 1) {
    battleInput = "1";
    return;
  }
  const bool first = attackSkillset == 1;
  const double starter = first ? chainStarterUsed1 : chainStarterUsed2;
  const double linker = first ? chainLinkerUsed1 : chainLinkerUsed2;
  const double finisher = first ? chainFinisherUsed1 : chainFinisherUsed2;
  autoChainInProgress = 1;
  // The Finisher flag is checked first. After that the order is Starter, then Linker, and a chain
  // with both already used ends on "3".
  if (finisher == 1) {
    battleInput = "3";
    autoChainInProgress = 0;  // the Finisher ends the chain
  } else if (starter != 1) {
    battleInput = "1";
  } else if (linker != 1) {
    battleInput = "2";
  } else {
    battleInput = "3";
  }
}

void chooseAutoCombatMove() {
  // The Virtual Machine from turn 20 gets "5", the run command.
  if (enemyName == "Virtual Machine" && turnNumber >= 20) {
    battleInput = "5";
  } else if (hitConfirmCharges == 1 && aboveHalf()) {
    battleInput = "z";
  } else if (grappleReady == 2 && aboveHalf() && distance <= 2) {
    battleInput = "x";
  } else if (focusReady == 1 && aboveHalf()) {
    battleInput = "f";
  } else {
    chooseByState();
  }
  waitWatchingForKeys(1000);
}

bool takeAutoCombatStopped() {
  const bool stopped = stoppedByKey;
  stoppedByKey = false;
  return stopped;
}
