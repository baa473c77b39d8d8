/*
 * Runs the title screen. Each pass of the outer loop clears characterInPlay, starts the title
 * music, saves and reloads the main file, then redraws the menu until the typed word is one the
 * menu accepts. Play, Settings, Trials and Credits hand over to their screens and come back into
 * the loop. X leaves through clearScreenAndExit, and 0 throws ReturnToTitle for a caller to catch.
 * The skyline helpers draw the two variants of the title picture.
 */
#include "activities/trials.h"
#include "cinematics/credits.h"
#include "front/build_info.h"
#include "front/front_menus.h"
#include "front/slot_select.h"
#include "pictures/picture_generator.h"
#include "progression/graveyard.h"
#include "runtime/audio.h"
#include "runtime/build_line.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/main_save.h"
#include "state/session.h"
#include "state/settings.h"

namespace {

void printKeyRow(const char* key, const char* label) {
  out() << " [";
  setTextColor(10);
  out() << key;
  setTextColor(15);
  out() << label << "\n";
}

void drawTitleMenu() {
  runConsoleCommand("CLS");
  printFramedBuildLine();
  drawTitleSkylineNormal();
  out() << "\n";
  setTextColor(7);
  // The totals line appears only once some Exp has been earned; otherwise a near-blank line keeps
  // the menu at the same height.
  if (lifetimeExp > 0) {
    std::ostringstream totals;
    totals << lifetimeExp << " Exp Earned, " << lifetimeEnemiesSlain << " Enemies Slain, "
           << lifetimeItemsFound << " Items Found";
    printCentered(totals.str());
  } else {
    out() << "  "
          << "\n";
  }
  setTextColor(15);
  printFrameLine();
  printKeyRow("1", "] Play");
  printKeyRow("2", "] Settings");
  printKeyRow("3", "] Trials");
  printKeyRow("4", "] Credits");
  out() << "\n";
  out() << " [X] Exit\n";
  out() << kFrameLine << "\n>";
}

bool isTitleWord(const std::string& word) {
  for (const char* accepted : {"xx", "1", "2", "3", "4", "0", "x", "X"}) {
    if (word == accepted) return true;
  }
  return false;
}

}  // namespace

void showTitleMenu() {
  for (;;) {
    characterInPlay = 0;
    musicChannel.playMusic("Audio/102_TitleScreen.ogg", true, musicOff);
    saveMainFile();
    loadMainFileAndSay();
    std::string word = " ";
    eraseArmed = 0;
    for (;;) {
      drawTitleMenu();
      // The last word read is the fallback, and it starts as a blank that isTitleWord rejects, so
      // the menu redraws until an accepted word arrives.
      word = firstWordOr(terminal.readLine(), word);
      if (isTitleWord(word)) break;
    }
    if (word == "1") {
      playButtonForwardEffect();
      showSlotSelect();
    } else if (word == "2") {
      playButtonForwardEffect();
      showSettings();
    } else if (word == "3") {
      playButtonForwardEffect();
      showTrialsList();
    } else if (word == "4") {
      playButtonForwardEffect();
      playScreenTransition();
      showCredits();
    } else if (word == "x" || word == "X") {
      playButtonForwardEffect();
      clearScreenAndExit();
    } else if (word == "0") {
      playButtonForwardEffect();
      throw ReturnToTitle{true};
    } else if (word == "xx" && debugMode == 1) {
      showGraveyard();
    }
  }
}

void drawTitleSkylineNormal() {
  pictureGenerator.drawTitleSkyline("normal");
}
void drawTitleSkylineCropped() {
  pictureGenerator.drawTitleSkyline("cropped");
}
