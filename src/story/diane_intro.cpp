/*
 * Plays Diane's first meeting after the Blue Slime. runDianeIntroduction marks the slime beaten
 * and rolls a new background. Unless dialogue is off, it then shows a run of pages through
 * showDianePage, and the healing tutorial pages appear only while the tutorial is on.
 */
#include "story/diane_intro.h"

#include <string>
#include <vector>

#include "explore/backgrounds.h"
#include "pictures/face_presets.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/character.h"
#include "state/settings.h"
#include "state/story.h"
#include "talk/speech_tracks.h"

namespace {

void showDianePage(const std::vector<ColoredPiece>& line, bool first) {
  runConsoleCommand("CLS");
  printFrameLine();
  // Diane's name is hidden behind question marks on the first page only; every later page shows
  // "Diane".
  const std::string name = first ? "??????????" : "Diane";
  std::string nameRow(79, ' ');
  // Centres the name in a 79-column row. "Diane" starts at column (79-5)/2 = 37, and the ten
  // question marks start at (79-10)/2 = 34.
  nameRow.replace((79 - name.size()) / 2, name.size(), name);
  out() << nameRow << "\n";
  printFrameLine();
  out() << "\n";
  drawDianeFace();
  printFrameLine();
  printColoredPieces(line);
  out() << "\n";
  printFrameLine();
  out() << "\n\n\n\n";
  printFrameLine();
  // Only the first page holds for half a second before waiting for the key.
  if (first) delay(500);
  pauseForKey();
}

}  // namespace

void runDianeIntroduction() {
  blueSlimeDefeated = 1;
  rollNewBackground();
  // The flag and the new background are set before this check, so they take effect even with
  // dialogue off.
  if (dialogueDisabled != 0) return;
  playSpeechTrack();
  showDianePage({{"> Listen closely... my name is Diane."}}, true);
  if (tutorialOn == 1) {
    showDianePage({{"> Something tells me you're not quite ready for the journey ahead."}}, false);
    showDianePage({{"> You're going to take quite a beating, so press [R] in between battles. "}},
                  false);
    showDianePage(
        {{"> This will heal you, but will consume ONE of your three heal charges: [>>>]"}}, false);
    showDianePage({{"> Charges replenish ONLY upon leveling up, although you can purchase more."}},
                  false);
    showDianePage({{"> You'll get "},
                   {"BONUS EXP", 10},
                   {" for consecutive battles without healing or resting. "}},
                  false);
  }
  showDianePage({{"> Take the grassy road to the north. The Matron must be stopped at all costs."}},
                false);
  showDianePage({{"> Good luck, " + characterName + "."}}, false);
}
