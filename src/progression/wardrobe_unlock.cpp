/*
 * Unlocks one random locked wardrobe slot and shows a notice that does not name it. With no slot
 * locked it returns without a notice.
 */
#include "progression/wardrobe_unlock.h"

#include "runtime/audio.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/conversions.h"
#include "state/settings.h"

void unlockRandomWardrobe() {
  double* const slots[] = {&wardrobe1State, &wardrobe2State, &wardrobe3State, &wardrobe4State};
  bool anyLocked = false;
  for (double* slot : slots) anyLocked = anyLocked || *slot == -1;
  if (!anyLocked) return;
  // Rolls again until the die lands on a locked slot.
  for (;;) {
    rollD4();
    // A face outside 1 to 4, or one on an unlocked slot, rolls again. The check above makes sure a
    // locked slot exists for the loop to find.
    const int face = toInt32(lastRoll);
    if (face >= 1 && face <= 4 && *slots[face - 1] == -1) {
      *slots[face - 1] = 0;
      break;
    }
  }
  runConsoleCommand("CLS");
  musicChannel.playMusic("Audio/805_ItemGetWow.ogg", false, musicOff);
  printFrameLine();
  setTextColor(10);
  printCentered("You've unlocked a selectable Wardrobe for your current character!");
  setTextColor(15);
  printFrameLine();
  printBanner();
  printFrameLine();
  setTextColor(7);
  printCentered("We're not telling you which one though, go to your encampment to check.");
  setTextColor(15);
  printFrameLine();
  delay(1000);
  pauseForKey();
}
