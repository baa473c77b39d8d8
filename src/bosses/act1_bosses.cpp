#include "bosses/act1_bosses.h"

#include "bosses/boss_pictures.h"
#include "combat/battle_loop.h"
#include "combat/battle_upkeep.h"
#include "enemies/current_enemy.h"
#include "enemies/enemy_scaling.h"
#include "progression/status_panel.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/settings.h"
#include "state/story.h"

void showEnemyBanner() {
  setTextColor(15);
  printCentered(">> " + enemyName + " <<");
}

void startBlueSlimeBattle() {
  enemyAffix1 = "";
  if (tutorialOn == 0) enemyAffix1 = "<SHROUDED> ";
  enemyHpHidden = 1;
  enemyMaxMp = enemyMp = 10;
  fightId = 99;
  enemyLevel = 999;
  enemyBaseHp = 5500;
  enemyBaseAttack = enemyAttack = 3;
  enemyGoldReward = randomMod(100) + 500 + 5 * playerLevel + bonusGoldPerKill;
  enemyXpReward = 60;
  scaleEnemyStats();
  runConsoleCommand("CLS");
  monsterKind = "Slime";
  enemyName = "Blue Slime";
  printFrameLine();
  showEnemyBanner();
  printFrameLine();
  drawBlueSlimeIntroPortrait();
  setTextColor(15);
  printFrameLine();
  out() << "  BOSS: A mighty " << enemyName << " is up ahead!\n";
  printFrameLine();
  delay(250);
  pauseForKey();
  runConsoleCommand("CLS");
  out() << "\n> A mighty " << enemyName << " is currently blocking your path.\n\n";
  runBattleUpkeep();
  out() << "\n";
  out() << "> " << enemyName << " " << encounterThreatLine << "\n\n";
  updateStatusPanel();
  runBattleLoop();
}
