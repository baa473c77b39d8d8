/*
 * Runs the two save-and-exit prompts and the leaving path behind them. Each prompt redraws until
 * "1", which records the exit mode and calls saveAndExit, or "a"/"A", which jumps to the hub.
 * saveAndExit writes both files and asks before leaving when a write failed. It then either throws
 * ReturnToTitle for the start-up loop to catch (mode 1) or clears the screen and exits (mode 2).
 */
#include "front/build_info.h"
#include "front/front_menus.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/session.h"

// Starting as "null" means a blank first answer keeps a word matching no choice, so the prompt
// just redraws.
std::string exitPromptInput = "null";
std::string quitPromptInput = "null";

namespace {

// Shows the yes/no question until "1", "a" or "A"; the prompt word persists between visits.
void confirmExit(const char* question, std::string& promptWord, int mode) {
  for (;;) {
    stopAndForgetMusic();
    runConsoleCommand("CLS");
    for (int i = 0; i < 21; ++i) out() << "\n";
    out() << kFrameLine << "\n";
    out() << question;
    setTextColor(10);
    out() << "1";
    setTextColor(15);
    out() << "] Yes  [A] No "
          << "\n";
    out() << kFrameLine << "\n";
    out() << ">";
    promptWord = firstWordOr(terminal.readLine(), promptWord);
    if (promptWord == "1") {
      // Leaving for the title in this run means the start-up loop skips the studio splash.
      if (mode == 1) skipStudioSplash = 1;
      exitMode = mode;
      saveAndExit();
      return;
    }
    if (promptWord == "a" || promptWord == "A") jumpToHub();
  }
}

}  // namespace

void confirmExitToTitle() {
  confirmExit("  Are you sure you want to save and exit to main menu?   [", exitPromptInput, 1);
}

void confirmQuitGame() {
  confirmExit("  Are you sure you want to save and exit the game?   [", quitPromptInput, 2);
}

// Both files, the character's first, so the main save's slot follows what was written.
bool saveBothFiles() {
  saveCharacterFile();
  saveMainFile();
  return !lastSaveFailed();
}

// Asks before leaving a game that could not be saved; "A" goes back to the hub.
void confirmLeavingUnsaved() {
  for (;;) {
    runConsoleCommand("CLS");
    for (int i = 0; i < 21; ++i) out() << "\n";
    out() << kFrameLine << "\n";
    setTextColor(12);
    out() << "  The game could not be saved. Leave anyway and lose it?";
    setTextColor(15);
    out() << "   [";
    setTextColor(10);
    out() << "1";
    setTextColor(15);
    out() << "] Yes  [A] No\n";
    out() << kFrameLine << "\n";
    out() << ">";
    const std::string word = firstWord(terminal.readLine());
    if (word == "1") return;
    if (word == "a" || word == "A") jumpToHub();
  }
}

void showSaveFailedNotice() {
  showNotice("The game could not be saved: the disk may be full or the folder read-only.");
}

void saveAndExit() {
  // Any other mode returns without saving.
  if (exitMode != 1 && exitMode != 2) return;
  if (!saveBothFiles()) confirmLeavingUnsaved();
  // true makes the start-up loop replay its screens; only the title animation shows, as the splash
  // is skipped.
  if (exitMode == 1) throw ReturnToTitle{true};
  clearScreenAndExit();
}
