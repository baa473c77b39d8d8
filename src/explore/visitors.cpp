/*
 * Chance visitors on the road. rollMercenaryArrival is a small roll for a mercenary to arrive.
 * runTownsfolkEncounter shows a name, a random face and a spoken line chosen by story progress,
 * then grants experience and possibly a material before the jump to the hub.
 */
#include "explore/visitors.h"

#include "activities/crafting_materials.h"
#include "pictures/face_presets.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/rules.h"
#include "state/story.h"
#include "talk/townsfolk_lines.h"
#include "town/mercenaries.h"

namespace {

void printEverydayLine() {
  // Once the matron is defeated, the everyday lines come from a different set.
  if (matronDefeated != 0) {
    printTownsfolkLineAfterMatron();
  } else {
    printTownsfolkLine();
  }
}

// The later the story, the more of the town thanks the player for the bosses felled.
void printStoryLine() {
  // Each later act widens the die. After act 2 only, a d3 of 3 gives the keeper's thanks, 2 the
  // fallen's, and 1 an everyday line.
  if (act3Complete == 1) {
    rollD4();
  } else if (act2Complete == 1) {
    rollD3();
  } else if (act1Complete == 1) {
    rollD2();
  } else {
    return printEverydayLine();
  }
  switch (static_cast<int>(lastRoll)) {
    case 2:
      return printFallenThanksLine();
    case 3:
      return printKeeperThanksLine();
    case 4:
      return printMatronThanksLine();
    default:
      return printEverydayLine();
  }
}

}  // namespace

void rollMercenaryArrival() {
  const int roll = uniformInt(diceEngine, 1, 80);
  lastRoll = roll;
  // Only rolls 1 to 4 of 80 go on, one in twenty; that roll goes to hireArrivingMercenary, and the
  // notice shows only when it returns true.
  if (roll > 4) return;
  if (!hireArrivingMercenary(roll)) return;
  showMercenarySpottedNotice();
}

void drawTownsfolkPortrait() {
  const int face = uniformInt(diceEngine, 1, 2);
  lastRoll = face;
  if (face == 1) {
    drawRandomFaceA();
  } else {
    drawRandomFaceB();
  }
}

void runTownsfolkEncounter() {
  runConsoleCommand("CLS");
  printFrameLine();
  printCentered(pickPersonName());
  printFrameLine();
  out() << "\n";
  drawTownsfolkPortrait();
  printFrameLine();
  out() << "> ";
  printStoryLine();
  printFrameLine();
  out() << "\n\n\n\n";
  printFrameLine();
  delay(500);
  pauseForKey();
  // Experience is ten per level, so a level 7 player gains 70.
  gainExp(10 * playerLevel);
  if (townsfolkGift == 1) giveRandomMaterial();
  jumpToHub();
}
