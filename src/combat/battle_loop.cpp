/*
 * Runs a fight. runBattle prints the opening, runs the upkeep and possibly the enemy's free
 * action, then enters runBattleLoop, which repeats runBattlePass with no exit of its own. Each
 * pass takes its command from the tutorial panel, the Guardian, Automatic Combat or the keyboard.
 * It dispatches the command, regenerates the player, runs the enemy turn and then tests death
 * before victory. A fight leaves only through handlePlayerDeath or enterBattleVictory.
 */
#include "combat/battle_loop.h"

#include <algorithm>
#include <sstream>

#include "combat/auto_combat.h"
#include "combat/battle.h"
#include "combat/battle_panels.h"
#include "combat/battle_upkeep.h"
#include "combat/battle_victory.h"
#include "combat/exchange_rules.h"
#include "combat/guardian_turn.h"
#include "combat/player_battle_state.h"
#include "combat/skill_menu.h"
#include "combat/tutorial_coach.h"
#include "enemies/current_enemy.h"
#include "enemies/monster_art.h"
#include "progression/death.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/main_save.h"
#include "state/settings.h"
#include "state/town.h"

namespace {

// Classic, Survival and Lunatic keep the state the character died in.
void saveBeforePermadeath() {
  if (gameModeCode == "2" || gameModeCode == "3" || gameModeCode == "4") {
    saveMainFile();
    saveCharacterFile();
  }
}

[[noreturn]] void handOverVictory() {
  // A victory can begin at up to 1 HP, so the enemy is set exactly to 0.
  enemyHp = 0;
  stopAndForgetMusic();
  playMonsterDeathSound();
  enterBattleVictory();
}

void runDeathSequence() {
  stopAndForgetMusic();
  effectChannel.playEffect("GIDeath", soundEffectsOff);
  drawTombstone();
  delay(2000);
  runConsoleCommand("spause");
  runConsoleCommand("CLS");
  // Saving comes after the tombstone and the pause.
  saveBeforePermadeath();
  handlePlayerDeath();
}

bool hasBlindingAffix() {
  for (const std::string* slot : {&enemyAffix1, &enemyAffix2, &enemyAffix3}) {
    // The tag must match exactly, trailing space included.
    if (*slot == "<BLINDING> ") return true;
  }
  return false;
}

// The banners hide the moves from a player who cannot see them; the keys still work.
void showMovePanel() {
  // The first banner that applies wins; a drunk and blinded player, for example, sees the drunk
  // banner.
  if (drunkenness >= drunkTolerance) {
    showDrunkBanner();
  } else if (hasBlindingAffix() && turnNumber <= 9) {
    showTemporarilyBlindedBanner();
  } else if (playerBlinded == 1 && playerLevel >= 5) {
    showBlindedBanner();
  } else if (playerPoison == 4) {
    showBlindingPoisonBanner();
  } else {
    showSkillMenu();
  }
}

bool guardianFights() {
  return guardianActive == 1 && guardianOwned == 1 && guardianEnergy > 0;
}

void readBattleCommand() {
  // A line with no word leaves "\x0f", which matches no command row and becomes a wrong key. Only
  // the first word is kept, so "1 2" gives "1".
  battleInput = std::string(1, '\x0f');
  std::istringstream words(terminal.readLine());
  std::string word;
  if (words >> word) battleInput = word;
}

void runBattlePass() {
  previousBattleInput = battleInput;
  // A " " left by the Guardian or Automatic Combat matches no row in kCommands, so
  // dispatchBattleCommand ends in failIncorrectKey.
  battleInput.assign(1, ' ');  // a blank
  // Checked before any input, so a dead player gets no move.
  if (playerHp < 1) {
    saveBeforePermadeath();
    handlePlayerDeath();
  }
  // The Guardian's turn and Automatic Combat leave the command " " or their choice.
  if (tutorialOn == 1 && enemyName == "Blue Slime") {
    showTutorialChainPanel();
    readBattleCommand();
  } else if (guardianFights()) {
    runGuardianTurn();
  } else if (automaticCombatOn == 1) {
    showSkillMenu();
    chooseAutoCombatMove();
  } else {
    showMovePanel();
    readBattleCommand();
  }
  runConsoleCommand("CLS");
  setTextColor(15);
  rollCritical();
  if (takeAutoCombatStopped()) {
    out() << "\n"
          << "> Automatic Combat is now OFF: the next move is yours."
          << "\n";
  }
  dispatchBattleCommand(battleInput);

  // The order matters: regeneration, the enemy's turn, the status panel, and then the end checks.
  regeneratePlayer();
  runEnemyTurn();
  updateStatusPanel();
  // Death comes first: a player and an enemy who fall together end in the death handling.
  if (playerHp < 1) runDeathSequence();
  // The same 1 HP threshold as checkEnemyDefeated.
  if (enemyHp <= 1) handOverVictory();
}

}  // namespace

void runBattle(BattleOpening opening) {
  if (opening == BattleOpening::EnemyFirst) {
    out() << "\n> " << encounterAmbushedLine << "\n\n";
    runBattleUpkeep();
    runEnemyTurn();
  } else {
    out() << "\n> " << encounterReadyLine << "\n\n";
    runBattleUpkeep();
    out() << "\n";
    out() << "> " << enemyName << " " << encounterThreatLine << "\n\n";
  }
  updateStatusPanel();
  runBattleLoop();
}

void runBattleLoop() {
  // An enemy that is already down at the start goes straight to the victory.
  if (enemyHp <= 1) handOverVictory();
  // In the first three turns, HP of 1 or less is raised to 1; HP 0.5 on turn 2 becomes 1, while HP
  // 0.5 on turn 4 leads to the death handling.
  if (turnNumber <= 3 && playerHp <= 1) {
    playerHp = 1;  // no fight opens on a dead player
  } else if (playerHp < 1) {
    saveBeforePermadeath();
    handlePlayerDeath();
  }
  for (;;) runBattlePass();
}

void regeneratePlayer() {
  // No regeneration outside battle or against a dead enemy.
  if (inBattle != 1 || enemyHp <= 0) return;
  playerMp += 2;
  if (playerMp > playerMaxMp) playerMp = playerMaxMp;
  // Example: wisdom 40 with playerMaxMp 100 gives min(4, 33) = 4. A Wizard below half HP gains it
  // twice. MP is capped after each step, and HP grows by the full wisdom, up to max HP.
  const double wisdomPart = std::min(truncated(wisdom / 10), 0.33 * playerMaxMp);
  playerMp += wisdomPart;
  if (className == "Wizard" && playerHp < 0.5 * playerMaxHp) playerMp += wisdomPart;
  if (playerMp > playerMaxMp) playerMp = playerMaxMp;
  playerHp = std::min(playerHp + wisdom, playerMaxHp);
  // Wand and Staff users also gain magicMastery in MP each pass, capped at max MP.
  if (weaponType == "Wand" || weaponType == "Staff") {
    playerMp += magicMastery;
    if (playerMp > playerMaxMp) playerMp = playerMaxMp;
  }
}
