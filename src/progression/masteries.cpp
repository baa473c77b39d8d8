/*
 * Shows five weapon masteries as bars and lets mastery points be spent on them. Each mastery row
 * points at a global level from 0 to 40. assignMasteryPoints reads keys 1 to 5 until the points
 * run out, then checks for a level-up, saves both files and returns to the screen it came from.
 * "A" leaves at once without saving. retrainMasteries refunds every level into points before
 * reopening the screen.
 */
#include "progression/masteries.h"

#include <iterator>
#include <string>

#include "activities/colosseum.h"
#include "activities/keystone_portals.h"
#include "manual/game_manual.h"
#include "progression/character_header.h"
#include "progression/character_screen.h"
#include "progression/levels.h"
#include "progression/point_screens.h"
#include "progression/print_pieces.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/settings.h"

namespace {

// level points at the global that the row reads and raises.
struct Mastery {
  double* level;
  const char* name;
  const char* weapons;
};

// name and weapons together are 30 characters wide on every row, which keeps the bars in one
// column.
const Mastery kMasteries[] = {
    {&bluntMastery, "] Blunt Mastery ", "[Mace/Maul---]"},
    {&heavyMastery, "] Heavy Mastery", " [Axe/Polearm-]"},
    {&magicMastery, "] Magic Mastery ", "[Wand/Staff--]"},
    {&bladeMastery, "] Blade Mastery ", "[Sword/Dagger]"},
    {&rangeMastery, "] Range Mastery ", "[Bow/Crossbow]"},
};
static_assert(std::size(kMasteries) == 5);

// The highest level; masteryBarText builds one bar for each level from 0 up to this.
constexpr double kMasteryCap = 40;

void drawMasteryScreen() {
  printCharacterHeader();
  updateStatusPanel();
  out() << "\n";
  // The plural is used only above 1. Both endings have the same width, so the line length does not
  // change.
  printIn(12, "             You currently have " + numberText(masteryPoints) +
                  (masteryPoints > 1 ? " MASTERY POINTS left to assign.   "
                                     : " MASTERY POINT left to assign.    "));
  setTextColor(15);
  out() << "\n";
  printFrameLine();
  printWeaponMasteries();
  out() << std::string(61, ' ') << "[";
  printIn(15, "A");
  out() << "] Assign Later  \n";
  printFrameLine();
  out() << ">";
}

// The way back shared by both ends of the screen; the crafting menu is only reached by
// spending the last point, never by "A".
void goBack(bool toCraftingMenu) {
  // Checked in this order, so the character screen wins over any activity flag; the hub is the
  // fallback.
  if (cameFromCharacterScreen == 1) {
    returnToCharacterScreen();
  } else if (inKeystonePortals == 1) {
    showKeystonePortals();
  } else if (toCraftingMenu && inCraftingMenu == 1) {
    jumpToCraftingMenu();
  } else if (inColosseum == 1) {
    showColosseum();
  } else {
    jumpToHub();
  }
}

void finishMasteryScreen() {
  // After the points are spent this is the only place the screen raises the level.
  if (playerExp >= expForNextLevel) checkLevelUp();
  saveMainFile();
  saveCharacterFile();
  goBack(true);
}

}  // namespace

const char* masteryBarText(double level) {
  static std::string bars[41];
  // Built once: after the first call bars[0] holds 40 blanks and is no longer empty. Each bar is
  // 40 characters wide: level 3 is ">>>" and 37 blanks, and level 40 is "MASTERED" and 32 '>'. The
  // static strings keep the returned pointer valid.
  if (bars[0].empty()) {
    for (int l = 0; l < 40; ++l) bars[l] = std::string(l, '>') + std::string(40 - l, ' ');
    bars[40] = "MASTERED" + std::string(32, '>');
  }
  // A level that is negative, above 40 or not whole prints no bar.
  if (level < 0 || level > kMasteryCap || level != static_cast<double>(static_cast<int>(level)))
    return "";
  return bars[static_cast<int>(level)].c_str();
}

// 0 gives 15, 1 to 4 give 12, 5 to 14 give 14, 15 to 24 give 10, 25 to 39 give 11, and 40 gives
// 13.
int masteryBarColor(double level) {
  if (level == 40) return 13;
  if (level >= 25) return 11;
  if (level >= 15) return 10;
  if (level >= 5) return 14;
  if (level > 0) return 12;
  return 15;
}

void printWeaponMasteries() {
  for (int i = 0; i < 5; ++i) {
    const Mastery& m = kMasteries[i];
    out() << " [";
    printIn(10, std::to_string(i + 1));
    printIn(15, m.name);
    printIn(7, std::string(m.weapons) + " ");
    setTextColor(15);
    printIn(masteryBarColor(*m.level), masteryBarText(*m.level));
    setTextColor(15);
    out() << "\n";
  }
}

void assignMasteryPoints() {
  if (playerLevel == 2 && tutorialOn == 1 && gameModeCode != "3") {
    showNotice("This disembodied voice will now teach you about weapons!");
    runConsoleCommand("CLS");
    showMasteriesPage();
  }
  assignLaterChosen = 0;
  for (const Mastery& m : kMasteries) {
    // Negative levels are raised to 0 so that their bars print.
    if (*m.level < 0) *m.level = 0;
  }
  while (masteryPoints > 0 && assignLaterChosen == 0) {
    characterPageInput.clear();
    // An empty answer redraws the screen.
    while (characterPageInput.empty()) {
      drawMasteryScreen();
      characterPageInput = readFirstWord();
    }
    const std::string& word = characterPageInput;
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '5') {
      double& level = *kMasteries[word[0] - '1'].level;
      // A mastery already at 40 takes no point. Any other word, apart from "a" or "A", just
      // redraws the screen.
      if (level < kMasteryCap && masteryPoints > 0) {
        effectChannel.playEffect("GIUpgrade", soundEffectsOff);
        masteryPoints -= 1;
        level += 1;
      }
    } else if (word == "a" || word == "A") {
      // Leaving for later goes back at once and saves nothing.
      assignLaterChosen = 1;
      goBack(false);
      return;
    }
    runConsoleCommand("CLS");
  }
  finishMasteryScreen();
}

// For example, Blunt 12 and Blade 5 add 17 points, and every level drops to 0. The save happens
// before the new choice is made.
void retrainMasteries() {
  for (const Mastery& m : kMasteries) {
    masteryPoints += *m.level;
    *m.level = 0;
  }
  saveCharacterFile();
  assignMasteryPoints();
}
