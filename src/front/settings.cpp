/*
 * Runs the settings screen as a loop: after a recognised word it reloads the main save, then it
 * draws the options, reads one word and applies it. Switches flip between 1 and 0 with a sound,
 * volume keys step within bounds and re-apply every audio channel, and most changes go to the main
 * save at once. Erasing takes two presses of 7 while a first-six-class slot holds a character. A
 * or a leaves after saving.
 */
#include "state/settings.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "front/front_menus.h"
#include "runtime/audio.h"
#include "runtime/build_line.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/class_files.h"
#include "state/main_save.h"
#include "state/resets.h"

// Set by the first press of 7 and, in this file, cleared only once the erase runs.
double eraseArmed = 0;

namespace {

// The main save and the fourteen character files, slot 1 then slot 2, in class order.
std::vector<std::string> filesToErase() {
  std::vector<std::string> files = {kMainSavePath};
  for (bool secondSlot : {false, true}) {
    for (const char* word : kClassNames)
      files.push_back("Data/" + *characterFileName(word, secondSlot));
  }
  return files;
}

// The six classes of the first release count; Battlemage slots are not looked at.
bool savedCharacterExists() {
  for (int c = 0; c < 6; ++c) {
    for (double slot : {1.0, 2.0}) {
      const SlotSummary* summary = findSlotSummary(kClassNames[c], slot);
      if (summary && *summary->level > 0) return true;
    }
  }
  return false;
}

// shown is the stored volume plus a fixed offset (music +20, effects +10), so both lowest
// settings, music 10 and effects 20, print [MIN]; music 50 prints [70].
std::string volumeMark(double shown) {
  if (shown == 30) return "[MIN]";
  std::ostringstream mark;
  mark << "[" << shown << "]";
  return mark.str();
}

// The extra text follows only the ON mark, so a volume and its keys are hidden while that sound is
// off.
void printOptionRow(const char* key, const char* label, bool on, const std::string& extra) {
  out() << " [";
  setTextColor(10);
  out() << key;
  setTextColor(15);
  out() << label;
  if (on) {
    setTextColor(10);
    out() << "[ON]" << extra;
  } else {
    setTextColor(8);
    out() << "[OFF]";
  }
  out() << "\n";
  setTextColor(15);
}

void drawSettings() {
  runConsoleCommand("CLS");
  printFrameLine();
  printBuildLine();
  drawTitleSkylineCropped();
  printFrameLine();
  out() << "  SETTINGS:\n";
  printFrameLine();
  printOptionRow("1", "] Tutorial             ", tutorialOn == 1, "");
  printOptionRow("2", "] Detailed Char Stats  ", detailedCharStatsOn == 1, "");
  printOptionRow("3", "] Disable All Dialogue ", dialogueDisabled == 1, "");
  printOptionRow("4", "] Automatic Combat     ", automaticCombatOn == 1, "");
  printOptionRow("5", "] Music                ", musicOff == 0,
                 volumeMark(musicVolume + 20) + " <Z][X>");
  printOptionRow("6", "] Sound Effects        ", soundEffectsOff == 0,
                 volumeMark(soundEffectsVolume + 10) + " <C][V>");
  out() << " [";
  setTextColor(10);
  out() << "7";
  setTextColor(15);
  if (eraseArmed == 1) {
    out() << "] Erase All Saved Data ";
    setTextColor(12);
    out() << "[Press Again To Confirm]";
  } else {
    out() << "] ";
    // Drawn in colour 8 instead of 15 when there is nothing to erase, the same test that makes
    // eraseAllSavedData do nothing.
    setTextColor(savedCharacterExists() ? 15 : 8);
    out() << "Erase All Saved Data";
  }
  out() << "\n";
  setTextColor(15);
  out() << " [";
  setTextColor(10);
  out() << "F";
  setTextColor(15);
  out() << "] Fullscreen Toggle\n";
  out() << "\n";
  out() << " [A] Back\n";
  out() << kFrameLine << "\n>";
}

// Flips a 1/0 switch, with the yes or no sound before the change.
void toggleSwitch(double& value) {
  // The sound follows the old value, GINo when turning off; any value other than 1 becomes 1.
  effectChannel.playEffect(value == 1 ? "GINo" : "GIYes", soundEffectsOff);
  value = value == 1 ? 0 : 1;
}

// Music takes musicVolume; the effect, monster and menu channels all take soundEffectsVolume, each
// through channelVolume.
void applyVolumes() {
  musicChannel.volume = channelVolume(musicVolume);
  musicChannel.applyVolume();
  for (AudioChannel* bank : {&effectChannel, &monsterEffectChannel, &menuEffectChannel}) {
    bank->volume = channelVolume(soundEffectsVolume);
    bank->applyVolume();
  }
}

// One volume step, held at its bound; the selection sound only when it moved freely.
void stepVolume(double& volume, double step, double low, double high) {
  // E.g. music at 10 stepping -10 reaches 0, below low, so it is held at 10 silently; at 70
  // stepping +10 it reaches 80, not above high, and moves with the sound.
  volume += step;
  bool held = false;
  if (step < 0 && volume < low) {
    volume = low;
    held = true;
  } else if (step > 0 && volume > high) {
    volume = high;
    held = true;
  }
  clampVolumes();
  if (!held) playSelectionEffect();
  applyVolumes();
  saveMainFile();
}

void eraseAllSavedData() {
  if (!savedCharacterExists()) return;
  if (eraseArmed != 1) {
    effectChannel.playEffect("GIYes", soundEffectsOff);
    eraseArmed = 1;
    return;
  }
  effectChannel.playEffect("GIPortal", soundEffectsOff);
  // std::remove's result is not checked, so a file already missing is passed over.
  for (const std::string& path : filesToErase()) std::remove(path.c_str());
  forgetCharacterOnDisk();
  eraseArmed = 0;
  playerLevel = 0;
  className = " ";
  characterName = "";
  // Summaries of all classes in both slots are emptied, not only the six that arm the erase.
  for (const char* word : kClassNames) {
    for (double slot : {1.0, 2.0}) {
      const SlotSummary* summary = findSlotSummary(word, slot);
      *summary->level = 0;
      *summary->minutes = 0;
      *summary->hours = 0;
      *summary->name = "";
    }
  }
  saveMainFile();
  resetNewCharacter();
  saveCharacterFile();
}

bool isSettingsWord(const std::string& word) {
  // Words outside this list only redraw the screen, skipping the save reload.
  for (const char* accepted : {"1", "2", "3", "4", "5", "6", "7", "a", "A", "f", "F", "z", "Z", "x",
                               "X", "c", "C", "v", "V"}) {
    if (word == accepted) return true;
  }
  return false;
}

}  // namespace

void showSettings() {
  // Starts true so the first draw reflects the main save on disk.
  bool readSave = true;
  for (;;) {
    if (readSave) loadMainFileAndSay();
    if (musicOff == 1) stopAndForgetMusic();
    drawSettings();
    // Blank input gives "", which is not a settings word.
    const std::string word = firstWordOr(terminal.readLine(), "");
    readSave = isSettingsWord(word);
    if (!readSave) continue;
    if (word == "1") {
      toggleSwitch(tutorialOn);
    } else if (word == "2" || word == "3" || word == "4") {
      toggleSwitch(word == "2"   ? detailedCharStatsOn
                   : word == "3" ? dialogueDisabled
                                 : automaticCombatOn);
      saveMainFile();
    } else if (word == "5") {
      if (musicOff == 0) {
        musicOff = 1;
        stopAndForgetMusic();
      } else {
        musicOff = 0;
        musicChannel.playMusic("Audio/102_TitleScreen.ogg", true, 0);
      }
      saveMainFile();
    } else if (word == "6") {
      if (soundEffectsOff == 0) {
        soundEffectsOff = 1;
      } else {
        soundEffectsOff = 0;
        // Turning effects on plays a sample after the flag clears, so it is heard.
        effectChannel.playEffect("GBloodthrust", soundEffectsOff);
      }
      saveMainFile();
    } else if (word == "7") {
      eraseAllSavedData();
    } else if (word == "f" || word == "F") {
      fullscreenOn = fullscreenOn == 0 ? 1 : 0;
      terminal.setFullscreen(fullscreenOn == 1);
      saveMainFile();
    } else if (word == "z" || word == "Z") {
      // Music steps by 10 within 10-80, effects within 20-90.
      stepVolume(musicVolume, -10, 10, 80);
    } else if (word == "x" || word == "X") {
      stepVolume(musicVolume, 10, 10, 80);
    } else if (word == "c" || word == "C") {
      stepVolume(soundEffectsVolume, -10, 20, 90);
    } else if (word == "v" || word == "V") {
      stepVolume(soundEffectsVolume, 10, 20, 90);
    } else {
      playButtonBackEffect();
      saveMainFile();
      return;
    }
  }
}
