/*
 * Closes any of the four acts through one routine fed by a table row, so the acts differ only in
 * the flags they set and their closing text. Each public entry point hands its row to completeAct,
 * which never returns because it ends in the jump to the hub.
 */
#include "story/act_completion.h"

#include <string>

#include "cinematics/story_player.h"
#include "explore/scene_pictures.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/world_clock.h"

namespace {

// One row per act: what it records, what it unlocks and the text that closes it.
struct ActEnd {
  int number;
  double* actFlag;
  // A value of 2 marks that this origin set's notice was already shown. showOriginUnlock checks it
  // and writes it.
  double* originFlag;
  const char* storyFile;  // nullptr: no closing text
};

// Row N-1 belongs to act N, and completeActN indexes the table that way.
const ActEnd kActEnds[] = {
    {1, &act1Complete, &originPeneauUnlocked, "Terminal/Text/Act1/act1end.dat"},
    {2, &act2Complete, &originTeipaasUnlocked, "Terminal/Text/Act2/act2end.dat"},
    {3, &act3Complete, &originKaduUnlocked, nullptr},
    {4, &act4Complete, &originGarazaUnlocked, nullptr},
};

void printBlankRows(int count) {
  // Each blank row is 79 spaces, the width of a full page row.
  for (int i = 0; i < count; ++i) out() << std::string(79, ' ') << "\n";
}

void showOriginUnlock(double& originFlag) {
  // Only game modes "2" and "4" get the notice. Any other mode leaves the origin flag untouched.
  if (gameModeCode != "2" && gameModeCode != "4") return;
  if (originFlag == 2) return;
  stopAndForgetMusic();
  effectChannel.playEffect("GIItemGet", soundEffectsOff);
  showNotice("You have UNLOCKED a new set of character origins!");
  originFlag = 2;
}

void showOpenBookPage() {
  runConsoleCommand("CLS");
  musicChannel.playMusic("Audio/905_PostMatron.ogg", true, musicOff);
  printFrameLine();
  drawOpenBookArt();
  printFrameLine();
  delay(2000);
  pauseForKey();
}

void showActCompletePage(int number) {
  runConsoleCommand("CLS");
  printCharacterHeader();
  updateStatusPanel();
  printFrameLine();
  printBlankRows(3);
  setTextColor(10);
  // 33 spaces, the 16 characters of "(ACT 1 COMPLETE)" and 30 spaces make 79, a full row for a
  // one-digit act.
  out() << std::string(33, ' ') << "(ACT " << number << " COMPLETE)" << std::string(30, ' ')
        << "\n";
  setTextColor(15);
  printBlankRows(4);
  printFrameLine();
  delay(500);
  pauseForKey();
}

[[noreturn]] void completeAct(const ActEnd& act) {
  showOriginUnlock(*act.originFlag);
  *act.actFlag = 1;
  saveMainFile();
  saveCharacterFile();
  showOpenBookPage();
  showActCompletePage(act.number);
  if (act.storyFile != nullptr) playStoryText(act.storyFile);
  // Set just before the jump so the hub's next pass runs the daily refresh.
  victoriesSinceRefresh = 5;
  jumpToHub();
}

}  // namespace

void completeAct1() {
  completeAct(kActEnds[0]);
}

void completeAct2() {
  completeAct(kActEnds[1]);
}

void completeAct3() {
  completeAct(kActEnds[2]);
}

void completeAct4() {
  completeAct(kActEnds[3]);
}
