/*
 * Draws the boxed encounter screen and sets up the Skeleton variant's name. Affix, title, name and
 * hint text are read from the battle globals. showEncounterScreen waits 250, then for a key,
 * before returning.
 */
#include "enemies/encounter_screen.h"

#include "enemies/current_enemy.h"
#include "enemies/enemy_names.h"
#include "enemies/monster_art.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"

void showEncounterScreen(const std::string& encounterLine, void (*setPictureColor)(),
                         void (*drawPicture)()) {
  runConsoleCommand("CLS");
  printFrameLine();
  // Tags keep their trailing blank, so they join directly, and an empty slot adds nothing.
  out() << "  " << enemyAffix1 << enemyAffix2 << enemyAffix3 << enemyTitle << enemyName << " "
        << encounterLine << "\n";
  printFrameLine();
  setPictureColor();
  drawPicture();
  setTextColor(15);
  printFrameLine();
  out() << "  HINT: " << affixDescription << "\n";
  printFrameLine();
  delay(250);
  pauseForKey();
}

void showSkeletonEncounter() {
  // Set before makeEnemyName, which then returns "Skeleton" for this kind.
  monsterKind = "Skeleton";
  enemyName = makeEnemyName();
  playMonsterAppearSound();
  showEncounterScreen(encounterSightedLine, setEncounterArtColor, drawRandomSkeletonFigure);
}
