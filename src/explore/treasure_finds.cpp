/*
 * Finds on the road. rollTreasureFind rolls one d30 and checks it against three quest items, a
 * coupon and a voucher; rollRoseFind rolls a separate d4 for the Rose. Every find ends in
 * saveAndLeave, which saves the character file and jumps to the hub without returning, so a roll
 * yields at most one find, and a miss returns normally.
 */
#include "explore/treasure_finds.h"

#include <string>

#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/story.h"

namespace {

// Ties a d30 value to an item's name and, by pointer, to its quest-taken and found flags.
struct QuestItem {
  int roll;
  const char* name;
  double* asked;
  double* found;
};

// The three items answer to rolls 5, 10 and 15.
const QuestItem kQuestItems[] = {
    {5, "Baboshka", &baboshkaQuestTaken, &baboshkaFound},
    {10, "Cherubii", &cherubiiQuestTaken, &cherubiiFound},
    {15, "Garbunzo", &garbunzoQuestTaken, &garbunzoFound},
};

[[noreturn]] void saveAndLeave() {
  saveCharacterFile();
  jumpToHub();
}

[[noreturn]] void findQuestItem(const QuestItem& item) {
  *item.found = 1;
  runConsoleCommand("CLS");
  printFrameLine();
  printCentered(std::string(">> ") + item.name + " <<");
  printFrameLine();
  setTextColor(10);
  printBanner();
  setTextColor(15);
  printFrameLine();
  out() << "  You have found a " << item.name << "!\n";
  printFrameLine();
  delay(500);
  pauseForKey();
  saveAndLeave();
}

}  // namespace

void rollTreasureFind() {
  const int roll = uniformInt(diceEngine, 1, 30);
  for (const QuestItem& item : kQuestItems) {
    // The item comes only while its quest is taken and it has not been found, so it is never given
    // twice.
    if (roll == item.roll && *item.asked == 1 && *item.found == 0) findQuestItem(item);
  }
  // The mode is compared as the string "3"; any other mode allows the coupon.
  if (roll == 13 && terminalDefeated == 1 && gameModeCode != "3") {
    showCommodityCouponNotice();
    saveAndLeave();
  }
  if (roll == 18 && lyssaQuestState == 1) {
    showMarketingVoucherNotice();
    saveAndLeave();
  }
}

void rollRoseFind() {
  if (roseQuestState != 1 || roses != 0) return;
  // One in four: only a 4 of a d4 continues.
  if (uniformInt(diceEngine, 1, 4) != 4) return;
  runConsoleCommand("CLS");
  printFrameLine();
  out() << std::string(34, ' ') << ">> Rose <<\n";
  printFrameLine();
  printBanner();
  printFrameLine();
  std::string line = "  You have obtained a Rose!";
  // Padded with spaces to 80 columns, the width of the frame.
  line.resize(80, ' ');
  out() << line << "\n";
  printFrameLine();
  delay(500);
  pauseForKey();
  roses = 1;
  saveAndLeave();
}
