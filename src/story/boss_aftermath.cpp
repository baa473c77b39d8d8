#include "story/boss_aftermath.h"

#include "bosses/act1_bosses.h"
#include "bosses/boss_pictures.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "story/diane_intro.h"

namespace {

// The boss's parting screen: banner, portrait in grey, its last words.
void showPartingScreen(void (*portrait)(), const char* words) {
  runConsoleCommand("CLS");
  printFrameLine();
  showEnemyBanner();
  printFrameLine();
  setTextColor(7);
  portrait();
  setTextColor(15);
  printFrameLine();
  out() << words << "\n";
  printFrameLine();
  pauseForKey();
}

}  // namespace

// The other bosses' after-fight scenes come with their fights.
void runBossAftermath() {
  if (fightId == 99) {
    showPartingScreen(drawBlueSlimePortrait, "  BOSS: ... ");
    runDianeIntroduction();
  }
}
