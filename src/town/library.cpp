/*
 * Runs the library screen: each pass draws the header, status panel and option list, reads one
 * word and acts on it. Book slots pair a stock flag with a title through shelf(), and reading,
 * binding and drawing all go through that table. Actions that open another screen return true, so
 * the pass calls enterLibrary again and restarts the music; leaving goes through the hub jump.
 * libraryScreen makes a nested showLibrary unwind to the running copy instead of stacking a second
 * one.
 */
#include "town/library.h"

#include <array>
#include <sstream>
#include <string>

#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/rules.h"
#include "state/settings.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "talk/octavius.h"
#include "town/guild_hall.h"
#include "town/hub_loop.h"
#include "town/hub_upkeep.h"
#include "town/location_reentry.h"
#include "town/talents.h"
#include "town/walking.h"

namespace {

struct ShelfSlot {
  double* stocked;
  std::string* title;
};

// The table is built once and points at the global flags and titles, so changes made through it
// reach the saved state.
const std::array<ShelfSlot, 3>& shelf() {
  static const std::array<ShelfSlot, 3> slots = {{
      {&bookSlot1Stocked, &bookTitle1},
      {&bookSlot2Stocked, &bookTitle2},
      {&bookSlot3Stocked, &bookTitle3},
  }};
  return slots;
}

constexpr std::array<const char*, 10> kBoredomLines = {
    "...finding nothing of relative importance.",
    "...finding nothing new so far.",
    "...finding yourself bored out of your mind.",
    "...finding nothing of value.",
    "...finding that you're completely bored.",
    "...finding that you're very bored.",
    "...finding nothing too insightful.",
    "...finding that you're miserable.",
    "...finding nothing new.",
    "...finding yourself unfulfilled.",
};
static_assert(kBoredomLines.size() == 10, "one line for each face of the d10");

// A count as the console prints it: a whole value has no decimal point.
std::string plain(double value) {
  // The default stream format prints 3.0 as "3" and 2.5 as "2.5".
  std::ostringstream text;
  text << value;
  return text.str();
}

void printColored(const std::string& text, int color) {
  setTextColor(color);
  out() << text;
}

void printLocationLine() {
  printColored("| LIBRARY:      [", 15);
  printColored("W", 11);
  printColored("] Inspect   [", 15);
  printColored("E", 11);
  printColored("] Learn Talents   [", 15);
  // R is highlighted only by day, matching the dispatch, which ignores research at night.
  printColored("R", isDaytime == 1 ? 11 : 7);
  printColored("] Research   [", 15);
  printColored("T", 11);
  printColored("] to Talk  |\n", 15);
}

// A key, its label and a green tail while usable; the whole line grey otherwise.
void printOption(char key, const std::string& label, const std::string& tail, bool usable) {
  if (usable) {
    printColored(" [", 15);
    printColored(std::string(1, key), 11);
    printColored("] " + label, 15);
    printColored(tail, 10);
  } else {
    // When an option is unusable, the whole line prints in colour 7 with no separate key colour.
    printColored(std::string(" [") + key + "] " + label + tail, 7);
  }
  out() << "\n";
  setTextColor(15);
}

void printBookLine(char key, const ShelfSlot& slot) {
  const bool stocked = *slot.stocked == 1;
  if (stocked) {
    printOption(key, "Read \"" + *slot.title + "\"", "", true);
  } else {
    printOption(key, "-Out Of Stock-", "", false);
  }
}

bool anyBookStocked() {
  for (const ShelfSlot& slot : shelf()) {
    if (*slot.stocked == 1) return true;
  }
  return false;
}

void drawLibraryPass() {
  printCharacterHeader();
  updateStatusPanel();
  setTextColor(15);
  printFrameLine();
  printLocationLine();
  printFrameLine();
  printOption('1', "Sell Pamphlet ", "[Requires: " + plain(pamphlets) + "/1 Pamphlet]",
              pamphlets >= 1);
  for (int i = 0; i < 3; ++i) printBookLine(static_cast<char>('2' + i), shelf()[i]);
  // Binding is offered only when every slot is empty and there is raw hide.
  printOption('5', "Bind Book(s) ", " [Requires: " + plain(rawHide) + "/1 Raw Hide]",
              !anyBookStocked() && rawHide >= 1);
  setTextColor(15);
  out() << " [A] Back" << std::string(27, ' ') << "\n";
  printFrameLine();
  out() << ">";
}

void sellPamphlet() {
  effectChannel.playEffect("GIItemBuy", soundEffectsOff);
  pamphlets -= 1;
  // The top of the price range grows with level: at hubLevel 10 the price falls between 500 and
  // 1500 gold.
  const int top = toInt32(1000.0 + 50.0 * hubLevel);
  const int price = uniformInt(diceEngine, 500, top);
  gold += price;
  showNotice("Pamphlet has been SOLD for " + std::to_string(price) + " gold!");
}

void readBook(const ShelfSlot& slot) {
  effectChannel.playEffect("GReposition", soundEffectsOff);
  *slot.stocked = 0;
  rollD3();
  if (lastRoll == 1) {
    showNotice("You've read " + *slot.title + ", but it puts you to sleep...");
    return;
  }
  // At level 4 the gain falls between 10 and 100 EXP.
  const int exp = uniformInt(diceEngine, 10, toInt32(25.0 * playerLevel));
  showNotice("You've read " + *slot.title + ", gaining " + std::to_string(exp) + " EXP!");
  gainExp(exp);
}

void bindBooks() {
  if (rawHide <= 0) return;
  if (anyBookStocked()) {
    showNotice("You must clear out all of these books first!");
    return;
  }
  rawHide -= 1;
  showNotice("You've bound some books with raw hide, adding them to the library!");
  bool anyBound = false;
  // Each slot gets its own d3 and is stocked when the roll equals its number, a one-in-three
  // chance for each slot.
  for (int i = 0; i < 3; ++i) {
    rollD3();
    if (lastRoll == i + 1) {
      *shelf()[i].stocked = 1;
      anyBound = true;
    }
  }
  // Raw hide is never spent for nothing: a binding yields at least one book.
  if (!anyBound) {
    rollD3();
    *shelf()[static_cast<int>(lastRoll) - 1].stocked = 1;
  }
  // A binding costs one clock step.
  advanceClock();
}

void research() {
  // Research takes 3 to 6 clock steps, each one advanced before the result is shown.
  const int hours = uniformInt(diceEngine, 3, 6);
  for (int i = 0; i < hours; ++i) advanceClock();
  showNotice("You have researched for " + std::to_string(hours) + " hours...");
  rollD20();
  if (lastRoll == 1) {
    showNotice("...finding a marketing voucher tucked within a book!");
    showMarketingVoucherNotice();
  } else if (lastRoll == 2) {
    showNotice("...finding a commodity coupon tucked within a book!");
    showCommodityCouponNotice();
  } else {
    rollD10();
    // The d10 gives 1 to 10, so the minus one picks one of the ten lines.
    showNotice(kBoredomLines[static_cast<int>(lastRoll) - 1]);
  }
}

void printPinPrompt() {
  runConsoleCommand("CLS");
  printBlankLines(21);
  setTextColor(15);
  printFrameLine();
  printColored("  Enter 4-Digit PIN -or- [", 15);
  printColored("A", 11);
  printColored("] Back: \n", 15);
  printFrameLine();
  out() << ">";
}

// True when the door opened (and the guild hall was shown), false for "a"/"A".
bool askForPin() {
  std::string entry;
  // The prompt repeats until the PIN or A is typed; any other entry redraws it.
  for (;;) {
    printPinPrompt();
    entry = firstWordOr(terminal.readLine(), entry);
    if (entry == kLibraryDoorPin) {
      libraryDoorOpen = 1;
      // The open door is saved, so later inspections go straight to the guild hall.
      saveCharacterFile();
      return true;
    }
    if (entry == "a" || entry == "A") return false;
  }
}

// True when a screen opened from here was left, so the library is entered afresh.
bool inspectBookcase() {
  if (libraryDoorOpen != 1) {
    showNotice("Inspecting the bookcase reveals a locked door.");
    // Backing out of the PIN still returns true, so the library is entered again and redrawn.
    if (!askForPin()) return true;
  }
  showGuildHall();
  return true;
}

bool isOneOf(const std::string& word, const char* first, const char* second) {
  return word == first || word == second;
}

// Acts on one typed word; true when the library should be entered afresh.
bool dispatchLibraryWord(const std::string& word) {
  if (word == "1") {
    if (pamphlets >= 1) sellPamphlet();
  } else if (word == "2" || word == "3" || word == "4") {
    // Words "2" to "4" map to slots 0 to 2; an empty slot does nothing.
    const ShelfSlot& slot = shelf()[word[0] - '2'];
    if (*slot.stocked == 1) readBook(slot);
  } else if (word == "5") {
    bindBooks();
  } else if (isOneOf(word, "w", "W")) {
    return inspectBookcase();
  } else if (isOneOf(word, "e", "E")) {
    showTalents();
    return true;
  } else if (isOneOf(word, "r", "R")) {
    // At night R does nothing.
    if (isDaytime == 1) research();
  } else if (isOneOf(word, "t", "T")) {
    talkToOctavius();
  } else if (isOneOf(word, "a", "A")) {
    playLeaveLocationTransition();
    // jumpToHub leaves the screen, so the return below is not reached on this path.
    jumpToHub();
  }
  // False keeps the current visit going, and the next pass simply redraws it.
  return false;
}

void enterLibrary() {
  inLibrary = 1;
  musicChannel.playMusic("Audio/106_Library.ogg", true, musicOff);
  // locationInput is cleared so a fresh visit starts with no word.
  locationInput = "";
}

void runLibraryPass() {
  drawLibraryPass();
  locationInput = readFirstWord();
  if (dispatchLibraryWord(locationInput)) enterLibrary();
}

ReenterableScreen libraryScreen;

}  // namespace

void showLibrary() {
  // enterLibrary runs on each fresh visit and runLibraryPass repeats until the hub jump; a nested
  // call restarts the visit that is already running.
  libraryScreen.run(enterLibrary, runLibraryPass);
}
