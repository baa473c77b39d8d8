/*
 * Runs the mining screen: mining spends one of up to ten energy points for iron ore, and 100 ore
 * assembles a weapon or shield offer. Each pass redraws from globals, with a padded status line
 * and the energy bar, reads one word into locationInput and acts on it. showMining runs the screen
 * through a ReenterableScreen. Opened from the campground, leaving throws BackToCampground to
 * unwind to showMining, which restores the campground flags for the campground beneath; otherwise
 * leaving shows the campground and jumps to the hub.
 */
#include "town/mining.h"

#include <string>

#include "items/shield_offer.h"
#include "items/weapon_drop.h"
#include "progression/campground.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/world_clock.h"
#include "town/hub_loop.h"
#include "town/location_reentry.h"
#include "town/location_screens.h"

std::string miningEnergyBar = "          ";

namespace {

constexpr std::size_t kStatusWidth = 36;

std::string statusMessage;
// True while the campground that opened this screen is still running below it.
bool openedFromCampground = false;

void setStatus(const std::string& text) {
  statusMessage = text;
  // Pads short messages to 36 so the header line keeps its width; longer ones are drawn as they
  // are.
  if (statusMessage.size() < kStatusWidth) statusMessage.resize(kStatusWidth, ' ');
}

void printColored(const std::string& text, int color) {
  setTextColor(color);
  out() << text;
}

void printAssembleLine(const char* key, const char* label) {
  const char* requirement = "[Requires: 100 Iron Ore]";
  // With enough ore the key and requirement are green, otherwise the whole line is grey.
  if (ironOre >= 100) {
    printColored(" [", 15);
    printColored(key, 10);
    printColored(std::string("] ") + label + " ", 15);
    printColored(requirement, 10);
  } else {
    printColored(std::string(" [") + key + "] " + label + " " + requirement, 7);
  }
  out() << "\n";
  setTextColor(15);
}

void drawMiningPass() {
  printCharacterHeader();
  updateStatusPanel();
  // Clamps miningEnergy before the bar and the Mine key's colour read it.
  updateMiningEnergyBar();
  setTextColor(15);
  printFrameLine();
  printColored("| MINING: ", 15);
  printColored(statusMessage, 10);
  printColored("          ENERGY: [", 15);
  printColored(miningEnergyBar, 10);
  printColored("]  |\n", 15);
  printFrameLine();
  if (miningEnergy > 0) {
    printColored(" [", 15);
    printColored("1", 10);
    printColored("] Mine Iron Ore   [", 15);
  } else {
    printColored(" [1] Mine Iron Ore   [", 7);
  }
  out() << ironOre << "]\n";
  setTextColor(15);
  printAssembleLine("2", "Assemble Weapon");
  printAssembleLine("3", "Assemble Shield");
  out() << "\n\n [A] Back\n";
  printFrameLine();
  out() << ">";
}

void mineIronOre() {
  if (miningEnergy < 1) {
    setStatus("You are out of mining energy!");
    return;
  }
  miningEnergy -= 1;
  rollD3();
  static const char* const kHammers[] = {"GIHammerLight", "GIHammerMid", "GIHammerStrong"};
  // lastRoll from the d3, taken as 1 to 3, picks a light, mid or strong hammer sound.
  effectChannel.playEffect(kHammers[static_cast<int>(lastRoll) - 1], soundEffectsOff);
  const int face = rollDie(10);
  // The extra 4 to 8 is drawn only on a 9 or 10; a 9 with extra 6 yields 15 ore, a 3 yields 1, a 7
  // yields 7.
  const int extra = face >= 9 ? uniformInt(diceEngine, 4, 8) : 0;
  const int ore = ironOreForRoll(face, extra);
  setStatus("You have mined " + std::to_string(ore) + " iron ores.");
  ironOre += ore;
}

void assemble(const char* what, void (*rollItem)()) {
  if (ironOre < 100) return;
  ironOre -= 100;
  setStatus(std::string("You have just assembled a ") + what + "!");
  // The offer ends with the return to where the player was, which opens mining afresh.
  rollItem();
}

void enterMining() {
  // Clearing inCampground leaves mining as the only one of the two flags set while here.
  inMining = 1;
  inCampground = 0;
  musicChannel.playMusic("Audio/105_Campground.ogg", true, musicOff);
  setStatus("You are ready to mine.");
  locationInput = "";
}

[[noreturn]] void leaveForCampground();

void runMiningPass() {
  drawMiningPass();
  locationInput = readFirstWord();
  const std::string& word = locationInput;
  if (word == "1") {
    mineIronOre();
  } else if (word == "2") {
    assemble("weapon", rollWeaponDrop);
  } else if (word == "3") {
    assemble("shield", rollShieldDrop);
  } else if (word == "a" || word == "A") {
    leaveForCampground();
  }
}

// Thrown to hand control back to the campground that opened this screen.
struct BackToCampground {};

void leaveForCampground() {
  if (openedFromCampground) throw BackToCampground{};
  showCampground();
  jumpToHub();  // the campground only ever leaves by the hub jump; this keeps it so
}

ReenterableScreen miningScreen;
bool miningRunning = false;

}  // namespace

void updateMiningEnergyBar() {
  if (miningEnergy < 0) miningEnergy = 0;
  if (miningEnergy > 10) miningEnergy = 10;
  const int whole = toInt32(miningEnergy);
  if (whole != miningEnergy) {
    miningEnergyBar = "ERROR";
    return;
  }
  // Energy 7 gives seven '>' and three blanks.
  miningEnergyBar = std::string(static_cast<std::size_t>(whole), '>') +
                    std::string(static_cast<std::size_t>(10 - whole), ' ');
}

int ironOreForRoll(int d10, int extra) {
  // Faces 2 to 4 give a single ore; faces 1 and 5 to 8 give their own number.
  if (d10 >= 2 && d10 <= 4) return 1;
  if (d10 >= 9) return d10 + extra;
  return d10;
}

void showMining() {
  if (miningRunning) miningScreen.run(enterMining, runMiningPass);  // unwinds to it
  // Read before run, because the entry step clears inCampground.
  openedFromCampground = inCampground == 1;
  // The guard clears miningRunning on any exit, the campground's throw included.
  struct RunningGuard {
    RunningGuard() { miningRunning = true; }
    ~RunningGuard() { miningRunning = false; }
  } guard;
  try {
    miningScreen.run(enterMining, runMiningPass);
  } catch (const BackToCampground&) {
    // The campground below draws itself again, with its own flag back.
    inCampground = 1;
    inMining = 0;
    locationInput = "";
  }
}
