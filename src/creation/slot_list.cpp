/*
 * Draws one page of the slot screen, for save slot 1 or slot 2. The page shows a medium body
 * silhouette, the header, one row per class, the footer and then the prompt frame. Each class row
 * reads its slot's level, name, mode and play time through pointers to global character state. The
 * load option and those details appear only when the slot holds a saved character.
 */
#include "creation/slot_list.h"

#include <iterator>
#include <string>

#include "creation/body_silhouettes.h"
#include "creation/screen_kit.h"
#include "front/slot_page_lines.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/conversions.h"

namespace {

// Pointers to one save slot's globals. They are read each time a row is drawn, so the row always
// shows the current values.
struct SlotRecord {
  const double* level;
  const std::string* name;
  const std::string* modeName;
  const double* hours;
  const double* minutes;
};

// newKey starts a new character of the class, for example "1". loadKey, for example "11", loads
// the saved one. savedText ends in "[" so the load key follows it directly.
struct ClassRow {
  const char* newKey;
  const char* loadKey;
  const char* newText;
  const char* savedText;
  SlotRecord slot1;
  SlotRecord slot2;
};

// KORVANE_SLOT(barbarian, 1) pastes the names barbarianSlot1Level, barbarianSlot1Name,
// barbarianSlot1ModeName, barbarianSlot1Hours and barbarianSlot1Minutes. The macro is undefined
// right after the table.
#define KORVANE_SLOT(prefix, n)                                                  \
  SlotRecord {                                                                   \
    &prefix##Slot##n##Level, &prefix##Slot##n##Name, &prefix##Slot##n##ModeName, \
        &prefix##Slot##n##Hours, &prefix##Slot##n##Minutes                       \
  }

const ClassRow kClassRows[] = {
    {"1", "11", "] New Barbarian", "] New Barbarian  -or- [", KORVANE_SLOT(barbarian, 1),
     KORVANE_SLOT(barbarian, 2)},
    {"2", "22", "] New Paladin", "] New Paladin    -or- [", KORVANE_SLOT(paladin, 1),
     KORVANE_SLOT(paladin, 2)},
    {"3", "33", "] New Assassin", "] New Assassin   -or- [", KORVANE_SLOT(assassin, 1),
     KORVANE_SLOT(assassin, 2)},
    {"4", "44", "] New Wizard", "] New Wizard     -or- [", KORVANE_SLOT(wizard, 1),
     KORVANE_SLOT(wizard, 2)},
    {"5", "55", "] New Druid", "] New Druid      -or- [", KORVANE_SLOT(druid, 1),
     KORVANE_SLOT(druid, 2)},
    {"6", "66", "] New Ranger", "] New Ranger     -or- [", KORVANE_SLOT(ranger, 1),
     KORVANE_SLOT(ranger, 2)},
};
static_assert(std::size(kClassRows) == 6);
#undef KORVANE_SLOT

// A slot holds a loadable character only with a level, the saved marker and a living name.
bool showsSavedCharacter(const SlotRecord& slot) {
  // The name "Dead" marks an empty slot. While anyCharacterSaved is not 1, every row offers only a
  // new character.
  return *slot.level >= 1 && anyCharacterSaved == 1 && *slot.name != "Dead";
}

void printClassRow(const ClassRow& row, const SlotRecord& slot) {
  out() << " [";
  if (!showsSavedCharacter(slot)) {
    creation::printKey(row.newKey);
    out() << row.newText << "\n";
    return;
  }
  // A saved slot prints, for example, " [1] New Barbarian  -or- [11] Load" with the name, a cyan
  // level in grey brackets, the mode and the play time.
  creation::printKey(row.newKey);
  out() << row.savedText;
  creation::printKey(row.loadKey);
  out() << "] "
        << "Load " << *slot.name;
  setTextColor(7);
  out() << " [<";
  setTextColor(11);
  out() << *slot.level;
  setTextColor(7);
  out() << ">]";
  // The hours and minutes are converted with toInt32 so they print as whole numbers.
  out() << " <" << *slot.modeName << "> <" << toInt32(*slot.hours) << "h " << toInt32(*slot.minutes)
        << "m>\n";
  setTextColor(15);
}

void printSlotListPage(bool secondSlot) {
  // The global bodyType is overwritten with "Medium" every time the page is drawn.
  bodyType = "Medium";
  creation::printFrameLine();
  drawBodySilhouette();
  creation::printFrameLine();
  printSlotPageHeader();
  creation::printFrameLine();
  // Page two passes true, so every class row shows slot2 instead of slot1.
  for (const ClassRow& row : kClassRows) printClassRow(row, secondSlot ? row.slot2 : row.slot1);
  printSlotPageFooter();
  creation::printPromptFrame();
}

}  // namespace

void printSlotListPageOne() {
  printSlotListPage(false);
}

void printSlotListPageTwo() {
  printSlotListPage(true);
}
