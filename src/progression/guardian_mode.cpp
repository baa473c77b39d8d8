/*
 * Lets the player pick one of three Guardian modes and, outside Survival once the Guardian is
 * owned, talk to it. chooseGuardianMode redraws the screen until a key from 1 to 3 is typed,
 * stores it in guardianChoice and saves. On the first pass it also announces the Guardian, marks
 * it owned and saves again.
 */
#include "progression/guardian_mode.h"

#include <iterator>
#include <string>

#include "progression/print_pieces.h"
#include "progression/unlocks.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/abilities.h"
#include "state/character.h"
#include "state/character_file.h"
#include "talk/guardian_portrait.h"
#include "talk/guardian_talk.h"

namespace {

struct Mode {
  const char* label;
  const char* effect;
};

// Every label is 13 characters wide, so the effect text lines up on all three rows.
constexpr Mode kModes[] = {
    {"] Trueshield ", " : (ATTACK + HEAL + MARK  enemy for 20 turns.)"},
    {"] Dawnbringer", " : (ATTACK + HEAL + BLEED enemy for 20 turns.)"},
    {"] Redemption ", " : (ATTACK + HEAL + GAIN 1 RAGE for 20 turns.)"},
};
static_assert(std::size(kModes) == 3);

// Talk is offered only outside Survival and only after the Guardian is owned, so never on the
// first pass.
bool talkOffered() {
  return survivalModeActive == 0 && guardianOwned == 1;
}

void drawGuardianScreen() {
  runConsoleCommand("CLS");
  printFrameLine();
  out() << std::string(75, ' ') << "\n" << std::string(75, ' ') << "\n\n";
  if (talkOffered()) {
    out() << std::string(34, ' ') << "[";
    printIn(11, "T");
    printIn(15, "] to Talk" + std::string(30, ' '));
  }
  out() << "\n";
  drawGuardianPortrait();
  printFrameLine();
  // The heading reads "Toggle" outside Survival and "Select" inside it.
  out() << (survivalModeActive == 0 ? "  Toggle Guardian Mode: " : "  Select Guardian Mode: ")
        << "\n";
  printFrameLine();
  for (int i = 0; i < 3; ++i) {
    out() << " [";
    printIn(10, std::to_string(i + 1));
    printIn(15, kModes[i].label);
    printIn(7, kModes[i].effect);
    out() << "\n";
    setTextColor(15);
  }
  printFrameLine();
  out() << ">";  // the frame line ends its row: the prompt stands on the next
}

void showModeSwitched() {
  runConsoleCommand("CLS");
  printFrameLine();
  printBlankLines(8);
  drawGuardianPortrait();
  printFrameLine();
  out() << "> Mode switch complete.\n";
  printFrameLine();
  delay(250);
  pauseForKey();
}

}  // namespace

void chooseGuardianMode() {
  // A talk is taken only where it is offered, so the Guardian never comes without a mode.
  std::string answer = " ";
  for (;;) {
    drawGuardianScreen();
    answer = firstWordOr(terminal.readLine(), answer);
    if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '3') break;
    if ((answer == "t" || answer == "T") && talkOffered()) {
      talkToGuardian();
      // Resets the fallback word, so an empty line after the talk redraws the screen instead of
      // opening the talk again.
      answer = " ";
    }
  }
  playSelectionEffect();
  // Key '2' gives guardianChoice 2; the loop lets through only 1, 2 or 3.
  guardianChoice = answer[0] - '0';
  saveCharacterFile();
  // Mode code "3" skips the confirmation screen.
  if (gameModeCode != "3") showModeSwitched();
  if (guardianOwned == 0) {
    stopAndForgetMusic();
    showUnlockNotice("You have unlocked a new ability: Summon Guardian!",
                     "Never leave home again without your new friend and mecha-sidekick!", 1000);
    guardianOwned = 1;
    // A second save is needed because the owned flag is set after the first save.
    saveCharacterFile();
  }
}
