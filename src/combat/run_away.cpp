#include "combat/run_away.h"

#include <iterator>

#include "activities/colosseum.h"
#include "activities/ranked_rating.h"
#include "activities/training_return.h"
#include "combat/action_end.h"
#include "combat/combat_dice.h"
#include "combat/exchange_rules.h"
#include "combat/skill_menu.h"
#include "enemies/current_enemy.h"
#include "progression/death.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/main_save.h"
#include "state/settings.h"
#include "state/story.h"
#include "town/walking.h"

double& blueSlimeRunRefused = runBlocked;
double& colosseumSavedHp = trainingReturnHp;

namespace {

constexpr const char* kSlimeTaunts[] = {
    " -- CRYING WILL NOT HELP AGAINST THE MIGHTY BLUE SLIME --",
    " -- YOUR TEARS ARE FUTILE AGAINST THE MIGHTY BLUE SLIME --",
    " -- THE MIGHTY BLUE SLIME COMPELS YOU TO STOP CRYING --",
    " -- YOUR TEARS DO NOT PENETRATE THE SLIME'S BLUE EXTERIOR --",
    " -- CRYING WILL NOT ASSIST YOU IN DEFEATING THE BLUE SLIME --",
};
static_assert(std::size(kSlimeTaunts) == 5);

void playEffect(const char* id) {
  effectChannel.playEffect(id, soundEffectsOff);
}

void printResult(const char* text) {
  out() << "\n>" << text << "\n\n";
}

void refuse(const char* text) {
  playEffect("GIncorrect");
  resetFightCounters();
  printResult(text);
}

void breakFree() {
  playEffect("GBreakFree");
  playerSnared = 0;
  resetFightCounters();
  out() << "\n>";
  setTextColor(15);
  out() << " You have ";
  setTextColor(11);
  out() << "FREED";
  setTextColor(15);
  out() << " yourself!"
        << "\n\n";
}

void refuseBlueSlime() {
  if (blueSlimeRunRefused == 0) {
    blueSlimeRunRefused = 1;
    refuse(" -- ABILITY HAS FAILED: CANNOT RUN FROM THE MIGHTY BLUE SLIME --");
  } else {
    refuse(kSlimeTaunts[rollCombatDie(5) - 1]);
  }
}

// Zone enemies, elites and minions (fight id 0) are easier to leave than anyone else.
bool escapeRollSucceeds() {
  const double bar = fightId == 0 ? 71 : 86;
  double roll = drawRandomMod(100, 0) + effectiveDexterity + 1;
  if (roll < bar && className == "Ranger" && rollCombatDie(20) == 5) roll = bar;
  return roll >= bar;
}

// The lines of a getaway, up to the key wait; the enemy takes one more turn of upkeep.
void showGetaway() {
  fatigue = 0;
  out() << "\n";
  out() << "> You have successfully ";
  setTextColor(11);
  out() << "ESCAPED";
  setTextColor(15);
  out() << "!"
        << "\n\n";
  checkEnemyDefeated();
  out() << "\n";
  out() << "> " << enemyName << " has lost sight of you!"
        << "\n\n";
  updateStatusPanel();
  showSkillMenu();
  delay(250);
  pauseForKey();
}

[[noreturn]] void escapeToHub() {
  showGetaway();
  if (fightId != 0) enemyHp = enemyMaxHp;
  if (rankedMatch == 1) loseRankedRating();
  if (playerHp < 1) playerHp = 1;
  playLeaveLocationTransition();
  jumpToHub();
}

[[noreturn]] void leaveTraining() {
  showGetaway();
  enemyHp = enemyMaxHp;
  if (rankedMatch == 1) loseRankedRating();
  inBattle = 0;
  playerHp = toInt32(colosseumSavedHp);
  // No escape leaves the player on 0 HP, not even a snapshot that was never taken.
  if (playerHp < 1) playerHp = 1;
  // Back to the running colosseum, unwinding the battle's calls.
  showColosseum();
  // The training fight is over: leaving the colosseum goes to the hub, not back to it.
  jumpToHub();
}

void saveBeforePermadeath() {
  if (gameModeCode == "2" || gameModeCode == "3" || gameModeCode == "4") {
    saveMainFile();
    saveCharacterFile();
  }
}

void endTurnWithoutEscape() {
  checkEnemyDefeated();
  if (playerHp < 1) {
    saveBeforePermadeath();
    handlePlayerDeath();
  }
}

}  // namespace

void tryRun() {
  if (raceName == "Jondas") {
    comboCount += 1;
  } else {
    resetFightCounters();
  }
  moveAwayFromEnemy();

  // An ensnared player always breaks free first, against any enemy and in any mode.
  if (playerSnared > 0) {
    breakFree();
  } else if (enemyName == "Blue Slime") {
    refuseBlueSlime();
  } else if (survivalModeActive == 1) {
    refuse(" -- ABILITY HAS FAILED: CANNOT RUN IN SURVIVAL MODE --");
  } else if (ultMeter >= 2) {
    playEffect("GIncorrect");
    resetFightCounters();
    setTextColor(15);
    printResult(" -- ABILITY HAS FAILED: CANNOT RUN WHILE ULT IS CHARGED --");
  } else if (playerWounded > 0) {
    refuse(" -- ABILITY HAS FAILED: CANNOT RUN WHILE WOUNDED --");
  } else if (enemyName == "Virtual Machine") {
    leaveTraining();
  } else {
    playEffect("GRun");
    if (escapeRollSucceeds()) escapeToHub();
    playEffect("GIncorrect");
    out() << "\n";
    out() << "> Your escape attempt has "
          << "FAILED"
          << "!"
          << "\n\n";
  }
  endTurnWithoutEscape();
}
