/*
 * Draws the crafting menu and acts on one typed word per pass. Each pass reruns the full entry
 * (music, stock recount, flag resets, level-up check), just as a jump back to the menu does.
 * Handcrafts come from a table: with enough material, a choice takes the cost, sets that kind's
 * flag and enters the hammering game, which does not return here. Kits open at level 25, and the
 * hammer upgrade costs 100000 gold per current level. showCraftingMenu wraps the loop in
 * runAnchored and clears inCraftingMenu after it.
 */
#include "activities/crafting_menu.h"

#include <string>

#include "activities/crafting_hammering.h"
#include "activities/crafting_kits.h"
#include "activities/crafting_state.h"
#include "manual/activity_pages.h"
#include "progression/character_header.h"
#include "progression/levels.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/town.h"

namespace {

// Both the look of the kits row and the "1" choice test playerLevel against this.
constexpr double kKitsLevel = 25;

// Again redraws the menu with a fresh entry; Leave ends the loop.
enum class MenuNext { Again, Leave };

// A handcraft: its key, the material and amount it takes, and the flag of its kind.
struct Handcraft {
  const char* key;
  const char* label;
  double* material;
  double cost;
  const char* need;  // "/3 Raw Hide]" and the like
  double* kind;
};

// Drawing and dispatch both loop over this table, so a row added here is shown and handled. The
// costs are 3 raw hide, 3 wood splints and 1 soul shard.
const Handcraft kHandcrafts[] = {
    {"2", "] Handcraft Armor ", &rawHide, 3, "/3 Raw Hide]", &craftingArmour},
    {"3", "] Handcraft Charm ", &woodSplints, 3, "/3 Wood Splint]", &craftingCharm},
    {"4", "] Handcraft Mats  ", &soulShards, 1, "/1 Soul Shard]", &craftingMats},
};

// Leaves the key's color set; each caller sets the color again afterwards.
void printKey(const char* key, int color) {
  setTextColor(15);
  out() << " [";
  setTextColor(color);
  out() << key;
}

void printBracketed(const char* name, double value) {
  setTextColor(7);
  out() << name;
  setTextColor(14);
  out() << value;
  setTextColor(7);
  out() << "]";
}

void printHeaderLine() {
  out() << "  CRAFTING:";
  printBracketed("  Hammer[", hammerLevel);
  printBracketed("  Skill[", itemStatMultiplier);
  printBracketed("  Stock[", craftingStock);
  printBracketed("  Buffer[", craftingBuffer);
  out() << "  ";
  setTextColor(8);
  out() << "[";
  setTextColor(11);
  out() << "W";
  setTextColor(8);
  out() << "]hat is this?";
  setTextColor(15);
  out() << "\n";
}

void printKitsRow() {
  if (playerLevel >= kKitsLevel) {
    printKey("1", 11);
    setTextColor(15);
    out() << "] Crafting Kits   ";
    setTextColor(10);
    out() << "[Requires: Commodities]";
  } else {
    setTextColor(8);
    out() << " [1] Crafting Kits   [Unlocked @ Level 25]";
  }
  setTextColor(15);
  out() << "\n";
}

void printHandcraftRow(const Handcraft& craft) {
  printKey(craft.key, 11);
  setTextColor(15);
  out() << craft.label;
  // Grey when short, green when enough. For example, 2 raw hide shows a grey "[Requires: 2/3 Raw
  // Hide]".
  setTextColor(*craft.material < craft.cost ? 8 : 10);
  out() << "[Requires: " << *craft.material << craft.need;
  setTextColor(15);
  out() << "\n";
}

void printUpgradeRow(double price) {
  // At the top level the row becomes a blank line.
  if (hammerLevel >= maxHammerLevel) {
    out() << "\n";
    return;
  }
  // The key is bright when the gold covers the price and grey otherwise. The price prints as a
  // whole number, e.g. "[Cost: 200000g]" at level 2.
  printKey("5", gold >= price ? 11 : 7);
  setTextColor(15);
  out() << "] Upgrade Hammer  ";
  setTextColor(7);
  out() << "[Cost: " << std::to_string(toInt32(price)) << "g]";
  setTextColor(15);
  out() << "\n";
}

void drawMenu(double price) {
  printCharacterHeader();
  updateStatusPanel();
  printFrameLine();
  printHeaderLine();
  printFrameLine();
  printKitsRow();
  for (const Handcraft& craft : kHandcrafts) printHandcraftRow(craft);
  printUpgradeRow(price);
  setTextColor(15);
  out() << " [A] Back\n";
  printFrameLine();
  out() << ">";
}

// The entry every showing of the menu runs, the first and each one after a jump.
void enterMenu() {
  musicChannel.playMusic("Audio/205_Craft.ogg", true, musicOff);
  craftingStock = computeCraftingStock();
  armourArtShown = 0;
  charmArtShown = 0;
  weaponArtShown = 0;
  weaponArtLocked = 0;
  weaponArtVariant = 0;
  // While this is set, giveRandomMaterial returns before its d20 bonus, so a harvest gives no
  // extra pieces.
  inCraftingMenu = 1;
  craftingKitPage = 0;
  // Clears all three kind flags so no earlier craft's kind carries over.
  craftingArmour = 0;
  craftingCharm = 0;
  craftingMats = 0;
  checkLevelUp();
  runConsoleCommand("CLS");
}

// The first handcraft ever shows the basics page and saves, so the page appears once. The caller
// has checked material >= cost. Exactly one kind flag is set before hammering starts.
[[noreturn]] void startHandcraft(const Handcraft& craft) {
  if (craftingIntroSeen == 0) {
    runConsoleCommand("CLS");
    showCraftingBasicsPage();
    craftingIntroSeen = 1;
    saveCharacterFile();
  }
  *craft.material -= craft.cost;
  newCraftPending = 1;
  craftingArmour = 0;
  craftingCharm = 0;
  craftingMats = 0;
  *craft.kind = 1;
  runHammering();
}

void upgradeHammer(double price) {
  // Does nothing at the top level or when gold is short. It charges the price the menu drew, which
  // was worked out before the level rises.
  if (hammerLevel >= maxHammerLevel || gold < price) return;
  effectChannel.playEffect("GITavernUpgrade", soundEffectsOff);
  hammerLevel += 1;
  if (hammerLevel > kHammerLevelCap) hammerLevel = kHammerLevelCap;
  gold -= price;
  saveCharacterFile();
}

MenuNext runMenuPass() {
  enterMenu();
  const double price = hammerUpgradePrice();
  drawMenu(price);
  const std::string word = readFirstWord();
  if (word == "1") {
    // Below level 25, "1" just redraws the menu.
    if (playerLevel < kKitsLevel) return MenuNext::Again;
    showCraftingKitsPageOne();
    return MenuNext::Leave;
  }
  for (const Handcraft& craft : kHandcrafts) {
    if (word != craft.key) continue;
    // startHandcraft does not return, so the refusal sound below plays only when the material is
    // short.
    if (*craft.material >= craft.cost) startHandcraft(craft);
    effectChannel.playEffect("GINo", soundEffectsOff);
    return MenuNext::Again;
  }
  if (word == "5") {
    upgradeHammer(price);
  } else if (word == "w" || word == "W") {
    showCraftingInfoPage();
  } else if (word == "a" || word == "A") {
    return MenuNext::Leave;
  }
  return MenuNext::Again;
}

}  // namespace

// For example, level 3 costs 300000.
double hammerUpgradePrice() {
  return 100000 * hammerLevel;
}

double computeCraftingStock() {
  // Truncated, e.g. 7+5+3+4 = 19 gives 1.9, then 1; the floor below keeps it from reading 0.
  const double stock = truncated((rawHide + scrapMetal + woodSplints + soulShards) / 10);
  return stock < 1 ? 1 : stock;
}

void showCraftingMenu() {
  runAnchored<CraftingJump>(craftingAnchorDepth, [] {
    // Showing the menu again runs its whole entry, as the jump back does.
    while (runMenuPass() == MenuNext::Again) {
    }
  });
  // Back at the campground: a later item screen there must not come back here.
  inCraftingMenu = 0;
}
