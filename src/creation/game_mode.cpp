/*
 * Lets the player pick one of four game modes and applies it. kModes pairs each menu key with the
 * code stored in gameModeCode, the starting zoneLevel and the two printed rows. Survival, the
 * fourth entry, is shown greyed out and refused unless survivalModeUnlocked is 2.
 * unlockLunaticMode runs each time this step starts. Picking Survival also sets
 * survivalModeActive, doubles the player's max MP and refills MP to the new maximum.
 */
#include "creation/game_mode.h"

#include <iterator>
#include <string>

#include "creation/back_to_slots.h"
#include "creation/screen_kit.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/backups.h"
#include "state/character.h"
#include "state/story.h"

namespace {

// The menu lists the modes in another order than their codes.
struct GameModeOption {
  const char* key;
  const char* code;
  // Written to zoneLevel as chosen: -5 for Softcore, 15 for Classic, 25 for Lunatic and Survival.
  double zoneLevel;
  const char* ruleText;
  const char* explanation;
};

constexpr GameModeOption kModes[] = {
    {"1", "2", 15, "] Classic  : [No respawns. Death is permanent.] ",
     "     - The quintessential roguelike experience."},
    {"2", "1", -5, "] Softcore : [Death is just a MAJOR setback...] ",
     "     - A much more casual playthrough. Not recommended."},
    {"3", "4", 25, "] Lunatic  : [No respawns. Death is permanent.] ",
     "     - Experienced players only. You have been warned."},
    {"4", "3", 25, "] Survival : [...how many battles can you win?] ",
     "     - A fun little diversion from the main storyline."},
};
static_assert(std::size(kModes) == 4);

// Tags for the first three menu rows by position. The fourth row shows the Survival record
// instead, so there are only three tags.
constexpr const char* kModeTags[] = {"[ MAX Item Drop Rate]", "[-20% Item Drop Rate]",
                                     "[ MAX +10% Drop Rate]"};

bool survivalOpen() {
  return survivalModeUnlocked == 2;
}

void printOpenMode(const GameModeOption& mode, int index) {
  setTextColor(15);
  out() << " [";
  creation::printKey(mode.key);
  out() << mode.ruleText;
  setTextColor(7);
  // Only indexes 0 to 2 read kModeTags, which has exactly three entries.
  if (index < 3) {
    out() << kModeTags[index];
  } else {
    // One- and two-digit stages end in the same column.
    out() << (survivalHighestStage < 10 ? "[   Highest Stage: " : "[  Highest Stage: ")
          << survivalHighestStage << "]";
  }
  out() << "\n";
  out() << mode.explanation << "\n";
  setTextColor(15);
}

void printLockedSurvival() {
  setTextColor(8);
  out() << " [";
  out() << "4";
  out() << "] Survival : [Complete the game in Classic or Softcore mode to Unlock.] "
        << "\n";
  setTextColor(7);
  // Twelve blanks stand in for the explanation row, so the locked entry is two rows tall like the
  // others.
  out() << std::string(12, ' ') << "\n";
  setTextColor(15);
}

void drawGameModeScreen() {
  runConsoleCommand("CLS");
  creation::printFrameLine();
  out() << "\n";
  setTextColor(10);
  creation::printCentered("Choose Game Mode");
  setTextColor(15);
  out() << "\n";
  creation::printFrameLine();
  out() << "\n";
  out() << "\n";
  for (int i = 0; i < 4; ++i) {
    if (i == 3 && !survivalOpen()) {
      printLockedSurvival();
    } else {
      printOpenMode(kModes[i], i);
    }
    out() << "\n";
    out() << "\n";
  }
  creation::printPromptFrame();
}

}  // namespace

void chooseGameMode() {
  unlockLunaticMode();
  for (;;) {
    drawGameModeScreen();
    // A word of its own, so an empty line never takes a code left from an earlier character.
    const std::string word = creation::readWord();
    // Only lowercase "a" goes back; "A" matches no key and just redraws the menu.
    if (word == "a") {
      anyCharacterSaved = 1;
      returnToSlotSelect();
    }
    for (int i = 0; i < 4; ++i) {
      const GameModeOption& mode = kModes[i];
      // While Survival is locked, "4" is treated like any unknown word and the menu is redrawn.
      if (word != mode.key || (i == 3 && !survivalOpen())) continue;
      gameModeCode = mode.code;
      playSelectionEffect();
      zoneLevel = mode.zoneLevel;
      if (i == 3) {
        survivalModeActive = 1;
        // For example, a max MP of 30 becomes 60, and MP starts full at 60.
        playerMaxMp = 2 * playerMaxMp;
        playerMp = playerMaxMp;
      }
      return;
    }
  }
}
