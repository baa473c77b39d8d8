#include "front/build_info.h"
#include "front/front_menus.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/main_save.h"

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

void saveAndExit() {
  if (exitMode == 1) {
    saveMainFile();
    saveCharacterFile();
    throw ReturnToTitle{true};
  }
  if (exitMode == 2) {
    saveMainFile();
    saveCharacterFile();
    clearScreenAndExit();
  }
}
