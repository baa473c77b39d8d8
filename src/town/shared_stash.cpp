/*
 * Runs the shared stash screen and moves Silver Keys and Gift Boxes between it and the character.
 * Each visit draws the counts, takes one word and does at most one action before returning for the
 * caller to enter again. A key move changes both counts in memory, then writes the two save files
 * in a fixed order through moveSilverKey, with betweenStashWrites called between them.
 */
#include "town/shared_stash.h"

#include <string>

#include "front/front_menus.h"
#include "items/loot_drops.h"
#include "loot/stash_gifts.h"
#include "runtime/audio.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/settings.h"
#include "town/location_screens.h"

void (*betweenStashWrites)() = nullptr;

namespace {

void printCount(const char* label, double count) {
  // A zero count leaves a blank line, so the rows below stay put.
  if (count != 0) {
    out() << label << count << "]\n";
  } else {
    out() << std::string(17, ' ') << "\n";
  }
}

void printOption(const std::string& text, bool usable) {
  setTextColor(usable ? 15 : 8);
  out() << text << "\n";
  setTextColor(15);
}

void drawStashPass() {
  runConsoleCommand("CLS");
  printFrameLine();
  out() << "\n";
  setTextColor(12);
  out() << std::string(35, ' ') << "Shared Stash" << std::string(32, ' ') << "\n";
  setTextColor(15);
  out() << "\n";
  printCount("    Silver Key  [", stashSilverKeys);
  printBlankLines(3);
  printCount("    Gift Box    [", stashGiftBoxes);
  printBlankLines(8);
  setTextColor(silverKeys > 0 ? 15 : 8);
  out() << "  [1] Deposit Silver Key [" << silverKeys << "]\n";
  setTextColor(15);
  printOption("  [2] Withdraw Silver Key", stashSilverKeys > 0);
  setTextColor(stashGiftBoxes > 0 ? 15 : 8);
  out() << "  [3] Open Gift Box [" << stashGiftBoxes << "/6]\n";
  setTextColor(15);
  out() << "\n";
  out() << "  [A] Back\n";
  out() << "\n";
  printFrameLine();
}

// Writes the file that gains the key, then the other. When the first write fails the move
// is undone, so memory and disk agree; any failure is said on the screen.
bool moveSilverKey(double& from, double& to, bool (*gainingWrite)(), bool (*losingWrite)(),
                   const char* effect) {
  // Written as a negation so a NaN count also moves nothing.
  if (!(from > 0)) return false;
  effectChannel.playEffect(effect, soundEffectsOff);
  from -= 1;
  to += 1;
  if (!gainingWrite()) {
    from += 1;
    to -= 1;
    showSaveFailedNotice();
    // Returns true whenever a move was tried, whether or not a write failed; the visit loop
    // ignores the result.
    return true;
  }
  if (betweenStashWrites != nullptr) betweenStashWrites();
  // A failed second write is only reported; the move stays in memory.
  if (!losingWrite()) showSaveFailedNotice();
  return true;
}

// These wrappers give the two saves the bool() shape moveSilverKey takes.
bool writeMainSave() {
  return saveMainFile();
}

bool writeCharacterFile() {
  return saveCharacterFile();
}

void openGiftBox() {
  effectChannel.playEffect("GIChestUnlock", soundEffectsOff);
  // The box is written as spent by the item offer's own save, together with the item, so
  // closing the window before the item is taken leaves the box in the stash.
  stashGiftBoxes -= 1;
  // Lets the return rule's Gift entry bring the player back to the stash after the offer.
  stashGiftOpened = 1;
  rollD4();
  // One face in four marks the drop as premium.
  premiumDrop = lastRoll == 1 ? 1 : 0;
  showGiftBoxOpened();
  rollLootDrop();
}

}  // namespace

bool depositSilverKey() {
  // The stash count lives in the main save, so depositing writes it first.
  return moveSilverKey(silverKeys, stashSilverKeys, writeMainSave, writeCharacterFile,
                       "GIKeyDeposit");
}

bool withdrawSilverKey() {
  return moveSilverKey(stashSilverKeys, silverKeys, writeCharacterFile, writeMainSave,
                       "GIKeyWithdraw");
}

void runSharedStashVisit() {
  musicChannel.playMusic("Audio/206_Tavern.ogg", true, musicOff);
  armourArtShown = 0;
  charmArtShown = 0;
  weaponArtShown = 0;
  inStash = 1;
  for (;;) {
    drawStashPass();
    const std::string word = readFirstWord();
    if (word == "1") {
      depositSilverKey();
      return;
    }
    if (word == "2") {
      withdrawSilverKey();
      return;
    }
    if (word == "3") {
      // With no box, 3 just ends the visit.
      if (stashGiftBoxes > 0) openGiftBox();
      return;
    }
    // If the tavern returns, the stash is drawn again.
    if (word == "a" || word == "A") showTavern();
  }
}
