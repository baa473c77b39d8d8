/*
 * Runs the mercenary roster screen: four slots, each a set of global fields reached through a
 * RosterSlot table, with mercenaryRosterState naming the one assisting in battle (0 for none).
 * Each loop pass redraws the roster from those globals, reads one word into locationInput and acts
 * on it. Picking sets or drops the assistant and passiveClassName together, and dismissal empties
 * every other slot. Back opens the forge and returns once it does.
 */
#include "town/mercenaries.h"

#include <array>
#include <string>

#include "manual/activity_pages.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/character.h"
#include "state/settings.h"
#include "state/town.h"
#include "town/hub_loop.h"
#include "town/location_screens.h"

namespace {

struct RosterSlot {
  double* used;
  std::string* name;
  std::string* mercenaryClass;
  double* level;
};

// Built on first use; slot 1 is index 0.
const std::array<RosterSlot, 4>& roster() {
  static const std::array<RosterSlot, 4> slots = {{
      {&mercenarySlot1Used, &mercenary1Name, &mercenary1Class, &mercenary1Level},
      {&mercenarySlot2Used, &mercenary2Name, &mercenary2Class, &mercenary2Level},
      {&mercenarySlot3Used, &mercenary3Name, &mercenary3Class, &mercenary3Level},
      {&mercenarySlot4Used, &mercenary4Name, &mercenary4Class, &mercenary4Level},
  }};
  return slots;
}

// number must be 1 to 4; callers pass only loop counters and checked digits.
const RosterSlot& slotAt(int number) {
  return roster()[static_cast<std::size_t>(number - 1)];
}

bool isUsed(const RosterSlot& slot) {
  // Only exactly 1 counts as hired.
  return *slot.used == 1;
}

bool anyUsed() {
  for (const RosterSlot& slot : roster()) {
    if (isUsed(slot)) return true;
  }
  return false;
}

void printColored(const std::string& text, int color) {
  setTextColor(color);
  out() << text;
}

void printHeaderLine() {
  printColored("| MERCENARIES:                      [", 15);
  // D is lit while any slot is filled, the assistant's included.
  printColored("D", anyUsed() ? 11 : 7);
  printColored("] Dismiss All Others   [", 15);
  printColored("W", 11);
  printColored("]hat is this?  |\n", 15);
}

void printSlotRow(int number) {
  const RosterSlot& slot = slotAt(number);
  const bool assisting = mercenaryRosterState == number;
  const std::string digit = std::to_string(number);
  printColored(" [", 15);
  if (isUsed(slot)) {
    printColored(digit, 11);
    printColored("] ", 15);
    // The assistant's line is green; its level is shown as the damage it adds.
    setTextColor(assisting ? 10 : 15);
    out() << *slot.name << ", the " << *slot.mercenaryClass << " - Will assist in battle with '"
          << *slot.level << "' damage.";
  } else {
    printColored(digit, 7);
    printColored("] ", 15);
    printColored("?????", assisting ? 10 : 7);
  }
  out() << "\n";
  setTextColor(15);
}

void drawRoster() {
  printCharacterHeader();
  updateStatusPanel();
  setTextColor(15);
  printFrameLine();
  printHeaderLine();
  printFrameLine();
  for (int number = 1; number <= 4; ++number) printSlotRow(number);
  out() << "\n [A] Back \n";
  printFrameLine();
  out() << ">";
}

void pickOrDrop(int number) {
  const RosterSlot& slot = slotAt(number);
  if (!isUsed(slot)) return;
  // Picking the current assistant again drops it, so each digit toggles; an empty slot is never
  // picked.
  if (mercenaryRosterState == number) {
    mercenaryRosterState = 0;
    passiveClassName = "null";
    return;
  }
  playFlourishEffect();
  mercenaryRosterState = number;
  passiveClassName = *slot.mercenaryClass;
}

// Names and levels stay behind in an emptied slot; only a new arrival overwrites them.
void dismissAllOthers() {
  for (int number = 1; number <= 4; ++number) {
    // With no assistant (state 0) all four slots are emptied.
    if (mercenaryRosterState == number) continue;
    *slotAt(number).used = 0;
    *slotAt(number).mercenaryClass = "";
  }
}

}  // namespace

void showMercenaries() {
  musicChannel.playMusic("Audio/203_Blacksmith.ogg", true, musicOff);
  locationInput = "";
  for (;;) {
    drawRoster();
    locationInput = readFirstWord();
    const std::string& word = locationInput;
    // Only a single digit 1 to 4 picks; any unknown word just redraws.
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '4') {
      pickOrDrop(word[0] - '0');
    } else if (word == "d" || word == "D") {
      dismissAllOthers();
    } else if (word == "w" || word == "W") {
      showMercenariesPage();
    } else if (word == "a" || word == "A") {
      showBlacksmith();
      return;
    }
  }
}
