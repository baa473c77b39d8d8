/*
 * Ends a battle action. Each failure path plays a sound, resets the combo counters (and, on a
 * miss, the chain flags) and prints a ">" line. Every path then funnels into checkEnemyDefeated.
 * That function either runs the per-turn upkeep and returns, or hands a downed enemy to
 * announceEnemyDefeat. Once defeatAnnounced is set, the kill line is never printed again; the
 * upkeep runs instead.
 */
#include "combat/action_end.h"

#include <stdexcept>

#include "combat/battle_panels.h"
#include "combat/battle_upkeep.h"
#include "combat/exchange_rules.h"
#include "combat/player_battle_state.h"
#include "combat/skill_menu.h"
#include "enemies/current_enemy.h"
#include "enemies/monster_art.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/settings.h"

namespace {
// A failure line: a line break and ">", the text, two line breaks.
void printFailure(const char* text) {
  out() << "\n>" << text << "\n\n";
}
}  // namespace

void announceEnemyDefeat() {
  enemyHp = 0;
  runBattleUpkeep();
  out() << "\n";
  out() << "> " << enemyName << " has been " << killWord << "!"
        << "\n\n";
  stopAndForgetMusic();
  playMonsterDeathSound();
  // Set before the skill menu is shown. The throw after showSkillMenu marks the return of that
  // call, with the enemy down, as a broken rule rather than letting the action go on.
  defeatAnnounced = 1;
  updateStatusPanel();
  showSkillMenu();
  throw std::logic_error("the move panel of a downed enemy leads to the victory");
}

void checkEnemyDefeated() {
  // HP 1 already counts as down. For example, enemyHp 1 leads to the kill line, while enemyHp 1.5
  // only gets the upkeep.
  if (enemyHp > 1 || defeatAnnounced == 1) {
    runBattleUpkeep();
    return;
  }
  // The enemy's charge and windup are cleared before the announcement, so no half-prepared move
  // outlives the enemy.
  enemyChargeFlag = 0;
  enemyChargeStage = 0;
  enemyWindupFlag = 0;
  enemyWindupStage = 0;
  announceEnemyDefeat();
}

void failNotEnoughMp() {
  effectChannel.playEffect("GIncorrect", soundEffectsOff);
  setTextColor(15);
  comboCount = 0;
  attackCounter = 0;
  printFailure(" -- ABILITY HAS FAILED: NOT ENOUGH MP --");
  checkEnemyDefeated();
}

void failAbility() {
  effectChannel.playEffect("GIncorrect", soundEffectsOff);
  comboCount = 0;
  attackCounter = 0;
  printFailure(" -- ABILITY HAS FAILED --");
  checkEnemyDefeated();
}

void missAttack() {
  resetFightCounters();
  for (double* flag : {&chainStarterUsed1, &chainLinkerUsed1, &chainFinisherUsed1,
                       &chainStarterUsed2, &chainLinkerUsed2, &chainFinisherUsed2}) {
    *flag = 0;
  }
  printFailure(" Your attack has MISSED!");
  checkEnemyDefeated();
}

void failIncorrectKey() {
  // Wrong keys are not counted while the Guardian fights. The counter must pass 6, so the seventh
  // wrong key asks to resume; resetting it to 0 means the next ask comes seven wrong keys later.
  if (guardianActive != 1) {
    wrongKeyCount += 1;
    if (wrongKeyCount > 6) {
      askResumeAfterWrongKeys();
      wrongKeyCount = 0;
    }
  }
  runConsoleCommand("CLS");
  resetFightCounters();
  printFailure(" -- ABILITY HAS FAILED: INCORRECT KEY --");
  checkEnemyDefeated();
}
