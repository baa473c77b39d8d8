/*
 * Runs the campground screen. showCampground runs visits through a re-enterable screen, so that a
 * return from a digging find starts a fresh visit. Each visit starts the campground track and sets
 * the location flags, then draws the menu and reads one word per pass. The word is dispatched to
 * the crafting table, three dig holes, a housing upgrade, the wardrobe, augments, sleep, talking,
 * or leaving for the hub. houseLevel sets both the upgrade cost and the size of the digging die.
 */
#include "progression/campground.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "activities/crafting_materials.h"
#include "activities/crafting_menu.h"
#include "items/loot_drops.h"
#include "progression/augment_list.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "progression/wardrobe.h"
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
#include "state/inventory.h"
#include "state/rules.h"
#include "state/settings.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "talk/johanna.h"
#include "town/digging_lines.h"
#include "town/hub_loop.h"
#include "town/hub_screen.h"
#include "town/location_reentry.h"
#include "town/location_screens.h"
#include "town/walking.h"

namespace {

// A bigger residence narrows the digging die, so finds come more often.
struct DiggingDie {
  // Minimum house level at which this die applies.
  double fromLevel;
  std::int32_t sides;
};
// Ordered from the highest level to the lowest, so the first match is the best die reached. For
// example, level 12 skips 20 and 15 and gets 6 sides. Below level 5, diggingDieSides falls back to
// 8.
constexpr DiggingDie kDiggingDice[] = {{20, 4}, {15, 5}, {10, 6}, {5, 7}};
static_assert(std::size(kDiggingDice) == 4);

std::int32_t diggingDieSides() {
  for (const DiggingDie& die : kDiggingDice) {
    if (houseLevel >= die.fromLevel) return die.sides;
  }
  return 8;
}

// Restores white after the key, so the label that follows is printed in white.
void printKey(const char* key, int keyColor) {
  setTextColor(keyColor);
  out() << key;
  setTextColor(15);
}

void printTitleRow() {
  out() << "| ";
  printHouseTitle();
  out() << "         [";
  printKey("W", 11);
  out() << "] Wardrobe   [";
  printKey("E", 11);
  out() << "] Augments   [";
  // The Sleep key is grey by day, when sleepThroughNight has no effect.
  printKey("R", isDaytime == 1 ? 7 : 11);
  out() << "] Sleep   [";
  printKey("T", 11);
  out() << "] to talk  |\n";
}

void printCraftingRow() {
  // Shows one of three states: crafting when the table is built, a green build offer when a splint
  // is held, otherwise a grey build offer showing the missing splint.
  if (craftingTableBuilt == 1) {
    out() << " [";
    printKey("1", 11);
    out() << "] ";
    setTextColor(10);
    out() << "Craft Powerful Items!";
  } else if (woodSplints >= 1) {
    out() << " [";
    printKey("1", 11);
    out() << "] Build Epic Crafting Table ";
    setTextColor(10);
    out() << "[Requires: " << woodSplints << "/1 Wood Splint]";
  } else {
    setTextColor(7);
    out() << " [1] Build Epic Crafting Table [Requires: " << woodSplints << "/1 Wood Splint]";
  }
  out() << "\n";
  setTextColor(15);
}

// A stock of 1 means the hole is still undug, shown with a cyan "+ Dig Hole +". Any other value
// shows a green "-> Dig Deeper", which leads to mining.
void printHoleRow(char key, double stock) {
  const std::string digit(1, key);
  out() << " [";
  printKey(digit.c_str(), stock == 1 ? 11 : 10);
  out() << (stock == 1 ? "] + Dig Hole + " : "] -> Dig Deeper") << "\n";
}

// A bare newline when no table exists, so the menu keeps the same height. The cost is printed next
// to the splints held.
void printUpgradeRow(double cost) {
  if (craftingTableBuilt != 1) {
    out() << "\n";
    return;
  }
  if (woodSplints >= cost) {
    out() << " [";
    printKey("5", 11);
    out() << "] Upgrade Housing      ";
    setTextColor(10);
  } else {
    setTextColor(7);
    out() << " [5] Upgrade Housing      ";
  }
  out() << "[Requires: " << woodSplints << "/" << cost << " Wood Splint]\n";
  setTextColor(15);
}

void drawCampground(double upgradeCost) {
  printCharacterHeader();
  updateStatusPanel();
  printFrameLine();
  printTitleRow();
  printFrameLine();
  printCraftingRow();
  printHoleRow('2', campStock1);
  printHoleRow('3', campStock2);
  printHoleRow('4', campStock3);
  printUpgradeRow(upgradeCost);
  out() << " [A] Back                           \n";
  printFrameLine();
  out() << ">";
}

void enterCampground() {
  musicChannel.playMusic("Audio/105_Campground.ogg", true, musicOff);
  // Marks the player as in the campground and not mining. Other screens read these flags to decide
  // where to return.
  inCampground = 1;
  inMining = 0;
}

void useCraftingTable() {
  if (craftingTableBuilt == 1) {
    showCraftingMenu();
    enterCampground();  // back from the crafting menu: the campground's own track and flag
  } else if (woodSplints >= 1) {
    effectChannel.playEffect("GIHammerStrong", soundEffectsOff);
    woodSplints -= 1;
    craftingTableBuilt = 1;
    showNotice("Crafting Table has been built. You may now CRAFT items!");
  }
}

// Digging sets the stock to 0, so each hole yields one roll. A find needs a 1 on the die, then a
// coin flip between an item and a splint. With a 4-sided die, that is 1 in 8 for each.
void digHole(double& stock, std::int32_t dieSides) {
  if (stock != 1) {
    showMining();
    return;
  }
  effectChannel.playEffect("GIHammerStrong", soundEffectsOff);
  stock = 0;
  // Any face other than 1 only prints a digging line.
  if (rollDie(dieSides) != 1) {
    printDiggingLine();
  } else if (rollDie(2) == 1) {
    showNotice("You dig, finding an item in the yard!");
    rollLootDrop();
  } else {
    showNotice("Your shovel manages to hit some wood!");
    giveWoodSplint();
  }
}

void upgradeHousing(double cost) {
  // Repeats the menu's conditions, so pressing "5" without a table or enough splints does nothing.
  if (craftingTableBuilt != 1 || woodSplints < cost) return;
  effectChannel.playEffect("GIHammerStrong", soundEffectsOff);
  houseLevel += 1;
  woodSplints -= cost;
  showNotice("Residence UPGRADED! Item drop rate from digging INCREASED!");
}

// The hours are rolled by day too, though only a night's sleep counts.
void sleepThroughNight() {
  const int hours = uniformInt(diceEngine, 6, 10);
  // By day the function returns before anything changes, including drunkenness.
  if (isDaytime == 1) return;
  drunkenness = 0;
  effectChannel.playEffect("GIBackpack", soundEffectsOff);
  for (int hour = 0; hour < hours; ++hour) {
    // Each hour restores 5% of max HP, truncated, and clamps the result before the clock moves.
    // For example, max HP 250 gives 12 HP per hour.
    playerHp += std::trunc(0.05 * playerMaxHp);
    clampPlayerHp();
    advanceClock();
  }
  showNotice("You have slept for " + std::to_string(hours) + " hours!");
}

// One visit, from the entry until a pending "a" is seen (false); the loop has no other end.
bool visitCampground() {
  enterCampground();
  // Cleared on entry, so an "a" left from an earlier screen does not end the visit at once.
  locationInput = "";
  for (;;) {
    if (locationInput == "a" || locationInput == "A") return false;
    // Read before drawing, so the cost shown in the menu is the same one that upgradeHousing
    // charges.
    const double upgradeCost = houseLevel;
    const std::int32_t dieSides = diggingDieSides();
    drawCampground(upgradeCost);
    // Cleared before reading, so a failed read cannot leave the previous word in place.
    locationInput = "";
    locationInput = readFirstWord();
    const std::string& word = locationInput;
    if (word == "1") {
      useCraftingTable();
    } else if (word == "2") {
      digHole(campStock1, dieSides);
    } else if (word == "3") {
      digHole(campStock2, dieSides);
    } else if (word == "4") {
      digHole(campStock3, dieSides);
    } else if (word == "5") {
      upgradeHousing(upgradeCost);
    } else if (word == "w" || word == "W") {
      showWardrobe();
    } else if (word == "e" || word == "E") {
      showAugmentList();
    } else if (word == "r" || word == "R") {
      sleepThroughNight();
    } else if (word == "t" || word == "T") {
      talkToJohanna();
    } else if (word == "a" || word == "A") {
      // Plays the leaving transition and then jumps to the hub.
      playLeaveLocationTransition();
      jumpToHub();
    }
  }
}

// An item found by digging comes back here through the return to where the player was; the
// running campground takes it in with a fresh visit.
ReenterableScreen campgroundScreen;

}  // namespace

void showCampground() {
  // Each visit runs visitCampground until it returns.
  campgroundScreen.runVisits(visitCampground);
}
