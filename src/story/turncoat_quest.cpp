#include "story/turncoat_quest.h"

#include <string>

#include "bosses/act1_bosses.h"
#include "bosses/optional_bosses.h"
#include "combat/battle.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_text.h"
#include "explore/event_screens.h"
#include "pictures/face_presets.h"
#include "pictures/picture_generator.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/character_file.h"
#include "state/story.h"
#include "story/stranger_contract.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

// The Stranger confirms Lycan's task once, then the hunt is on.
[[noreturn]] void showStrangerBriefing() {
  lycanQuestState = 2;
  showStrangerSays("> Report back to Lycan when you've disposed of the turncoats. We need this.");
  saveCharacterFile();
  jumpToHub();
}

void drawTurncoatScreen() {
  setTextColor(15);
  runConsoleCommand("CLS");
  printFrameLine();
  printCentered("Turncoat");
  printFrameLine();
  out() << "\n";
  printOrangeSmallBanner();
  printFrameLine();
  out() << "> (BOSS ENCOUNTER - LYCAN QUEST)\n";
  printFrameLine();
  out() << " [1] Fight!\n";
  printLeaveOption("2");
  out() << "\n\n";
  out() << kFrame << "\n>";
}

}  // namespace

void advanceTurncoatQuest() {
  if (lycanQuestState == 2) {
    rollD10();
    if (lastRoll == 1) showTurncoatEncounter();
    return;
  }
  if (lycanQuestState == 1) showStrangerBriefing();
}

void showTurncoatEncounter() {
  std::string answer = "0";
  for (;;) {
    drawTurncoatScreen();
    // A key still held from the walk must not answer the screen.
    delay(500);
    answer = firstWordOr(terminal.readLine(), answer);
    if (answer == "1") {
      playMiniBossMusic();
      startTurncoatBattle();
    }
    if (answer == "2") jumpToHub();
  }
}

void startTurncoatBattle() {
  rollEnemyMeter();
  enemyAffix1.clear();
  enemyMaxMp = enemyMp = 102;
  // The aftermath hands out a Wulf Essence for this fight.
  fightId = 10000;
  rollOptionalBossStats();
  // A champion affix marks its fight 111; the turncoat must still be known as one, or its
  // defeat would yield no essence.
  fightId = 10000;
  monsterKind = "Human";
  enemyName = "Turncoat";

  runConsoleCommand("CLS");
  printFrameLine();
  showEnemyBanner();
  printFrameLine();
  setTextColor(12);
  pictureGenerator.drawHumanFigure(0, 0, 0, 50);
  setTextColor(15);
  finishBossEncounterScreen();
}
