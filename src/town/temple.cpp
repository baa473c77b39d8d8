/*
 * Runs the temple: each pass draws the status header, the location row, the pamphlet and Silver
 * Key options with their requirements and the Monster Power selector, then reads one word and acts
 * on it. Keys greyed out for lack of an item are refused silently, and the screen redraws. Monster
 * Power steps stay within 0..5. The screen runs through a ReenterableScreen, with enterTemple as
 * its entry step and runTemplePass as each pass.
 */
#include "town/temple.h"

#include <string>

#include "activities/crafting_materials.h"
#include "items/charm_offer.h"
#include "manual/monster_power_page.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"
#include "talk/brother_thomas.h"
#include "text_lists/random_text.h"
#include "town/hub_loop.h"
#include "town/location_reentry.h"
#include "town/walking.h"

namespace {

void printColored(const std::string& text, int color) {
  setTextColor(color);
  out() << text;
}

void printLocationLine() {
  printColored("| TEMPLE:                [", 15);
  // Grey once the mirror has been used, until the world clock frees it.
  printColored("Q", mirrorUsed != 1 ? 11 : 7);
  printColored("] Mirror   [", 15);
  printColored("E", potatoFollower == 1 ? 11 : 7);
  printColored("] Sacrifice   [", 15);
  printColored("R", 11);
  printColored("] Pray   [", 15);
  printColored("T", 11);
  printColored("] to Talk  |\n", 15);
}

// A numbered option with its requirement: in colour while it can be used, else all grey.
void printRequirementLine(char digit, const char* label, double count, const char* what) {
  // Any count of one or more shows the option in colour; the requirement always reads count/1.
  if (count >= 1) {
    printColored(" [", 15);
    printColored(std::string(1, digit), 11);
    printColored(std::string("] ") + label, 15);
    setTextColor(10);
  } else {
    printColored(std::string(" [") + digit + "] " + label, 7);
  }
  out() << "[Requires: " << count << "/1 " << what << "]\n";
  setTextColor(15);
}

void drawTemplePass() {
  printCharacterHeader();
  updateStatusPanel();
  setTextColor(15);
  printFrameLine();
  printLocationLine();
  printFrameLine();
  printRequirementLine('1', "Burn Pamphlet    ", pamphlets, "Pamphlet");
  printRequirementLine('2', "Smelt Silver Key ", silverKeys, "Silver Key");
  out() << std::string(36, ' ') << "\n";
  printMonsterPowerSelector();
  out() << std::string(36, ' ') << "\n";
  out() << " [A] Back" << std::string(27, ' ') << "\n";
  printFrameLine();
  out() << ">";
}

void burnPamphlet() {
  effectChannel.playEffect("GIItemSell", soundEffectsOff);
  pamphlets -= 1;
  rollD2();
  // A d2 of 1 gives a charm. Otherwise a d3 only picks which failure line is shown.
  if (lastRoll == 1) {
    showNotice("It's your lucky day... a small charm emerges from the embers!");
    rollCharmDrop();
    return;
  }
  rollD3();
  if (lastRoll == 1) {
    showNotice("Nothing emerges from the embers... better luck next time.");
  } else if (lastRoll == 2) {
    showNotice("Nothing emerges from the embers... maybe next time.");
  } else {
    showNotice("The flames burn wildly, but nothing happens this time.");
  }
}

void pray() {
  rollD3();
  if (lastRoll == 1) {
    showNotice("You kneel down and pray.");
  } else if (lastRoll == 2) {
    showNotice("You bend down and start praying.");
  } else {
    showNotice("You bend down on one knee and pray.");
  }
}

// One step of Monster Power; a step past either end is undone without a sound.
void stepMonsterPower(double step) {
  monsterPowerLevel += step;
  // For example, level 5 plus a step of 1 gives 6, which is set back to 5 with no selection sound.
  if (monsterPowerLevel < 0) {
    monsterPowerLevel = 0;
  } else if (monsterPowerLevel > 5) {
    monsterPowerLevel = 5;
  } else {
    playSelectionEffect();
  }
}

bool isOneOf(const std::string& word, const char* first, const char* second) {
  return word == first || word == second;
}

// Acts on one typed word; a refused or unknown word just draws the temple again.
void dispatchTempleWord(const std::string& word) {
  if (word == "1") {
    if (pamphlets >= 1) burnPamphlet();
  } else if (word == "2") {
    if (silverKeys >= 1) {
      effectChannel.playEffect("GIKeyWithdraw", soundEffectsOff);
      silverKeys -= 1;
      giveScrapMetal();
    }
  } else if (isOneOf(word, "e", "E")) {
    // The sacrifice needs the potato follower and gives raw hide in exchange.
    if (potatoFollower == 1) {
      showNotice("You have sacrificed the potato on the altar.");
      potatoFollower = 0;
      giveRawHide();
    }
  } else if (isOneOf(word, "q", "Q")) {
    // The mirror works once until it is freed; a repeat press does nothing.
    if (mirrorUsed != 1) {
      mirrorUsed = 1;
      const std::string label = randomText.pickAlignmentLabel();
      showNotice("You seem to be in a " + label + " mood today.");
    }
  } else if (isOneOf(word, "r", "R")) {
    pray();
  } else if (isOneOf(word, "t", "T")) {
    talkToBrotherThomas();
  } else if (isOneOf(word, "z", "Z")) {
    stepMonsterPower(-1);
  } else if (isOneOf(word, "x", "X")) {
    stepMonsterPower(1);
  } else if (isOneOf(word, "w", "W")) {
    showMonsterPowerPage();
  } else if (isOneOf(word, "a", "A")) {
    playLeaveLocationTransition();
    jumpToHub();
  }
}

}  // namespace

void printMonsterPowerSelector() {
  printColored("     Monster Power Lvl: <", 8);
  printColored("Z", 11);
  printColored("] ", 8);
  // Outside 0..5, for example a level from an edited file, the level marks are left out, and only
  // the Z and X keys show.
  if (monsterPowerLevel >= 0 && monsterPowerLevel <= 5) {
    for (int level = 0; level <= 5; ++level) {
      if (level > 0) printColored(" ", 8);
      // Colour 16 marks the current level and 8 the others. A level that is not a whole number
      // matches none.
      printColored("-" + std::to_string(level) + "-", monsterPowerLevel == level ? 16 : 8);
    }
  }
  printColored(" [", 8);
  printColored("X", 11);
  printColored(">    [", 8);
  printColored("W", 11);
  printColored("]hat is this?", 8);
  setTextColor(15);
  out() << "\n";
}

namespace {
void enterTemple() {
  inTemple = 1;
  musicChannel.playMusic("Audio/107_Temple.ogg", true, musicOff);
  // Cleared on entry, so no word left from the last screen is acted on.
  locationInput = "";
}

void runTemplePass() {
  drawTemplePass();
  locationInput = readFirstWord();
  dispatchTempleWord(locationInput);
}

ReenterableScreen templeScreen;
}  // namespace

void showTemple() {
  templeScreen.run(enterTemple, runTemplePass);
}
