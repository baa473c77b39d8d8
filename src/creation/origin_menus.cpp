/*
 * Runs the origin menu and the race menus behind it. drawOriginMenu lists the seven rows of
 * kOrigins, showing a locked origin as its grey unlock line, and chooseOrigin matches the typed
 * word against the keys of open origins and calls that origin's race menu through its function
 * pointer. Every race menu goes through runRaceMenu, which redraws until "a" or "A" (false, so the
 * origin menu is drawn again) or "1" to "3", which plays a sound, stores the race name in raceName
 * and shows that race alone before returning true. Race entries are looked up by name with
 * findRace.
 */
#include "creation/origin_menus.h"

#include <iterator>
#include <string>

#include "creation/back_to_slots.h"
#include "creation/races.h"
#include "creation/screen_kit.h"
#include "progression/player_portrait.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/settings.h"

namespace {

// One row of the origin menu: the key the player types, the texts of an open row, a pointer to the
// progress value that gates it, the line shown in its place while locked, and the race menu it
// leads to.
struct Origin {
  const char* key;
  const char* nameText;
  const char* description;
  const double* unlock;  // nullptr for an origin that is always open
  const char* lockLine;
  bool (*raceMenu)();
};

// Rows are drawn and matched in this order, so the keys "1" to "7" also give the screen order.
const Origin kOrigins[] = {
    {"1", "] Northern Ariat : ", "[The ability to bend the mystical elements]", nullptr, "",
     &chooseAriatRace},
    {"2", "] Central Tyrial : ", "[The strength to take down enemies with force]", nullptr, "",
     &chooseTyrialRace},
    {"3", "] Southern Sirea : ", "[The endurance to withstand brutal attacks]", nullptr, "",
     &chooseSireaRace},
    {"4", "] Distant Peneau : ", "[The will of a thousand darkened soul stones]",
     &originPeneauUnlocked,
     " [4] Distant Peneau : Beat Act 1 in Classic or Lunatic mode to unlock!", &choosePeneauRace},
    {"5", "] Sunken Teipaas : ", "[The horrific indulgences of the artificer]",
     &originTeipaasUnlocked,
     " [5] Sunken Teipaas : Beat Act 2 in Classic or Lunatic mode to unlock!", &chooseTeipaasRace},
    {"6", "] Enigmatic Kadu : ", "[The vast mysteries of the lost soul wardens]",
     &originKaduUnlocked, " [6] Enigmatic Kadu : Beat Act 3 in Classic or Lunatic mode to unlock!",
     &chooseKaduRace},
    {"7", "] Nomadic Garaza : ", "[The freed followers of a vast holy order]",
     &originGarazaUnlocked,
     " [7] Nomadic Garaza : Beat Act 4 in Classic or Lunatic mode to unlock!", &chooseGarazaRace},
};
static_assert(std::size(kOrigins) == 7);

// Only exactly 2 opens a locked origin.
bool isOpen(const Origin& origin) {
  // The null check comes first, so the pointer is only read for a gated origin; a value of 1 or 3
  // still leaves it locked.
  return origin.unlock == nullptr || *origin.unlock == 2;
}

// An open row prints a white bracket, the key in green, the name in white and the description in
// grey. A locked row prints its whole lock line in grey. The colour is set back to white after
// each row, so the next row's bracket starts white.
void drawOriginMenu() {
  runConsoleCommand("CLS");
  creation::printFrameLine();
  drawPlayerPortrait();
  creation::printFrameLine();
  out() << "  Place Of Origin:"
        << "\n";
  creation::printFrameLine();
  for (const Origin& origin : kOrigins) {
    if (isOpen(origin)) {
      setTextColor(15);
      out() << " [";
      creation::printKey(origin.key);
      out() << origin.nameText;
      setTextColor(7);
      out() << origin.description << "\n";
    } else {
      setTextColor(7);
      out() << origin.lockLine << "\n";
    }
    setTextColor(15);
  }
  setTextColor(15);
  creation::printPromptFrame();
}

// The heading and the three race names behind keys "1" to "3". Each name must be one findRace
// finds, because its result is used without a check.
struct RaceMenu {
  const char* heading;
  const char* races[3];
};

void printBlankRows(int count) {
  for (int i = 0; i < count; ++i) out() << "\n";
}

void printRaceMenuTop(const RaceMenu& menu) {
  creation::printFrameLine();
  setTextColor(8);
  creation::printCentered(menu.heading);
  setTextColor(15);
  creation::printFrameLine();
}

// Each race entry takes four rows and is followed by one blank row, or two after the last. Entry i
// therefore starts 2 + 5 * i rows below the heading frame. showRaceConfirmation relies on that
// layout.
void drawRaceMenu(const RaceMenu& menu) {
  runConsoleCommand("CLS");
  printRaceMenuTop(menu);
  printBlankRows(2);
  for (int i = 0; i < 3; ++i) {
    findRace(menu.races[i])->print();
    printBlankRows(i < 2 ? 1 : 2);
  }
  setTextColor(15);
  out() << "   [A] Back"
        << "\n";
  out() << "\n";
  creation::printPromptFrame();
}

// The chosen entry alone, on the rows it had in the menu.
void showRaceConfirmation(const RaceMenu& menu, int index) {
  runConsoleCommand("CLS");
  printRaceMenuTop(menu);
  // The blank rows above place the entry on its menu row: index 1 gets 7 rows and index 2 gets 12.
  // The rows below shrink by the same amount, so the screen keeps a height of 20 rows under the
  // heading for every index.
  printBlankRows(2 + 5 * index);
  findRace(menu.races[index])->print();
  printBlankRows(14 - 5 * index);
  setTextColor(15);
  creation::printPromptFrame();
  pauseForKey();
  setTextColor(15);
}

// Any word other than the back keys and "1" to "3" simply redraws the menu.
bool runRaceMenu(const RaceMenu& menu) {
  for (;;) {
    drawRaceMenu(menu);
    const std::string word = creation::readWord();
    if (word == "a" || word == "A") return false;
    for (int i = 0; i < 3; ++i) {
      // The key for index i is built from '1' + i, so i = 2 matches only the exact word "3".
      if (word != std::string(1, static_cast<char>('1' + i))) continue;
      effectChannel.playEffect("GIBackpack", soundEffectsOff);
      // This sets the global raceName that the rest of creation reads.
      raceName = menu.races[i];
      showRaceConfirmation(menu, i);
      return true;
    }
  }
}

}  // namespace

// A locked origin's key, or an unknown word, matches nothing and the menu is drawn again. When a
// race menu returns false, the break leaves the scan and the origin menu is redrawn.
void chooseOrigin() {
  for (;;) {
    drawOriginMenu();
    const std::string word = creation::readWord();
    if (word == "a" || word == "A") {
      // anyCharacterSaved is set to 1 before the slot screen is re-entered.
      anyCharacterSaved = 1;
      returnToSlotSelect();
    }
    for (const Origin& origin : kOrigins) {
      if (word != origin.key || !isOpen(origin)) continue;
      playSelectionEffect();
      if (origin.raceMenu()) return;
      break;
    }
  }
}

// Each wrapper builds a temporary RaceMenu holding its heading and three race names in key order,
// and returns runRaceMenu's answer to chooseOrigin.
bool chooseAriatRace() {
  return runRaceMenu({"Mystical Northerners of Ariat", {"Human", "Silian", "Kraste"}});
}
bool chooseTyrialRace() {
  return runRaceMenu({"Central Brutes of Tyrial", {"Flammkin", "Jotunnar", "Wyspera"}});
}
bool chooseSireaRace() {
  return runRaceMenu({"Steadfast Southerners of Sirea", {"Goern", "Sonite", "Huskian"}});
}
bool choosePeneauRace() {
  return runRaceMenu({"Distant Inhabitants of Peneau", {"Slythin", "Vassian", "Krogg"}});
}
bool chooseTeipaasRace() {
  return runRaceMenu({"Distant Cavern-Dwellers of Teipas", {"Guukin", "Slavas", "Marselon"}});
}
bool chooseKaduRace() {
  return runRaceMenu({"Illusive Soul Wardens of Kadu", {"Jondas", "Grokarn", "Owambaku"}});
}
bool chooseGarazaRace() {
  return runRaceMenu({"Nomadic Order of Garaza", {"Lodunia", "Brauthir", "Sestarne"}});
}
