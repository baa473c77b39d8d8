/*
 * Runs the two crafting-kit pages. Each pass resets the page's flags, draws the page from its
 * table entry and reads one word. The word runs a kit, flips to the other page or jumps back to
 * the crafting menu. A kit checks its materials, rerolls market prices, plays the progress bar,
 * spends the materials and rolls its item. An item screen that calls a page while one is already
 * running throws KitPageRestart, and the running loop catches it and shows that page again, so a
 * nested call never starts a second loop.
 */
#include "activities/crafting_kits.h"

#include <iterator>

#include "activities/crafting_state.h"
#include "items/armour_offer.h"
#include "items/charm_offer.h"
#include "items/shield_offer.h"
#include "loot/material_drops.h"
#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "town/market.h"

namespace {

// The item screens a kit opens come back by calling a page again. Rather than stacking a
// new page on the old one each time, the inner call unwinds to the page already running.
struct KitPageRestart {
  // The page number the running loop shows next, 1 or 2.
  int page;
};
// How many page loops are running. Above zero, showKitPage throws instead of starting another. The
// scope guard in showKitPage lowers it again when its loop is unwound.
int kitPageDepth = 0;

// Drawn above and below the row of kit names.
constexpr char kBorder[] =
    "    +-----------------------------+   +------------------------------------+";

// runKit calls these in a fixed order: ready tests the materials, spend takes them, then roll
// gives the item.
struct Kit {
  bool (*ready)();
  void (*spend)();
  bool premium;  // the item rolls treat the craft as a premium source
  void (*roll)();
};

struct KitPage {
  const char* leftName;
  const char* leftFiller;
  const char* rightName;
  const char* rightFiller;
  const char* leftOffer;   // after the "1"
  const char* rightOffer;  // after the "2"
  double* rightCount;      // what the right kit uses up, shown as left
  const char* thirdNeed;   // the left kit's third material row, up to its mark
  double* thirdMaterial;
  const char* otherPage;
  Kit left;
  Kit right;
};

// The part of the need that both left kits share: at least 2 silver keys (more than 1) and 1
// diamond. drawPage marks the rows with the same tests, so an X on all three rows means the left
// kit will run.
bool keysAndDiamond() {
  return silverKeys > 1 && diamonds > 0;
}

// Index 0 is page one (shield and charm kits) and index 1 is page two (armor and commodity kits).
// The filler strings pad each name out to its column of the border.
const KitPage kPages[] = {
    {"Shield Crafting Kit    ",
     "     |   | ",
     "Charm Crafting Kit   ",
     "              |",
     "] Instant-craft Shield    |     [",
     "] Use 2 Diamonds - [",
     &diamonds,
     "    |           1 Mithril     [",
     &mithril,
     "] Page TWO |",
     {[] { return keysAndDiamond() && mithril > 0; },
      [] {
        // Takes exactly what ready checked: 2 keys, 1 diamond and 1 mithril.
        silverKeys -= 2;
        diamonds -= 1;
        mithril -= 1;
      },
      true, rollShieldDrop},
     {[] { return diamonds >= 2; }, [] { diamonds -= 2; }, true, rollCharmDrop}},
    {"Armor Crafting Kit    ",
     "      |   | ",
     "Commodity Crafting Kit    ",
     "         |",
     "] Instant-craft Armor     |     [",
     "] Use 2 Scrap Metal - [",
     &scrapMetal,
     "    |           1 Palladium   [",
     &palladium,
     "] Page ONE |",
     {[] { return keysAndDiamond() && palladium > 0; },
      [] {
        silverKeys -= 2;
        diamonds -= 1;
        palladium -= 1;
      },
      true, rollArmorDrop},
     {[] { return scrapMetal >= 2; }, [] { scrapMetal -= 2; }, false, rollCraftingMaterialDrop}},
};
// runPagePass only ever picks index 0 or 1.
static_assert(std::size(kPages) == 2);

// Fills the [ ] of a need row: "X" when the material is there, a space when it is not.
const char* mark(bool met) {
  return met ? "X" : " ";
}

// Puts color 15 back afterwards, so the text that follows prints white.
void colored(int color, const char* text) {
  setTextColor(color);
  out() << text;
  setTextColor(15);
}

// Clears the screen, prints the header and status panel, then draws the boxed two-column page. It
// ends on the ">" prompt with no newline.
void drawPage(const KitPage& page) {
  runConsoleCommand("CLS");
  printCharacterHeader();
  updateStatusPanel();
  setTextColor(15);
  out() << kBorder << "\n";
  out() << "    | ";
  colored(10, page.leftName);
  out() << page.leftFiller;
  colored(10, page.rightName);
  out() << page.rightFiller << "\n";
  out() << kBorder << "\n";
  out() << "    | [";
  colored(11, "1");
  out() << page.leftOffer;
  colored(11, "2");
  // Reads the live count through the pointer, so a kit spent on the last pass shows here. For
  // example, 5 diamonds prints "5 left]".
  out() << page.rightOffer << *page.rightCount << " left]\n";
  out() << "    |     Need: 2 Silver Keys [" << mark(silverKeys > 1)
        << "] |   +------------------------------------+\n";
  out() << "    |           1 Diamond     [" << mark(diamonds > 0)
        << "] |   |                                    |\n";
  // thirdNeed already holds the row up to its "[", so the mark and "]" finish the row.
  out() << page.thirdNeed << mark(*page.thirdMaterial > 0)
        << "] |   |                                    |\n";
  out() << "    |                             |   +------------------------------------+\n";
  out() << "    | [A] Back                    |              | [";
  colored(16, "E");
  out() << page.otherPage << "\n";
  out() << "    +-----------------------------+              +--------------+      \n";
  out() << ">";
}

// Clears the shown-art flags, records the page in craftingKitPage and clears inCraftingMenu. Only
// page one also clears craftedItem and the hammering heat and overheat values.
void enterPage(int number) {
  musicChannel.playMusic("Audio/205_Craft.ogg", true, musicOff);
  armourArtShown = 0;
  charmArtShown = 0;
  weaponArtShown = 0;
  craftingKitPage = number;
  inCraftingMenu = 0;
  if (number == 1) {
    craftedItem = 0;
    hammeringHeat = 0;
    hammeringOverheated = 0;
  }
}

// When ready fails, nothing happens: no price reroll and no animation. Prices are rerolled and the
// bar played before anything is spent. premiumDrop is set before roll so the roll sees it.
void runKit(const Kit& kit) {
  if (!kit.ready()) return;
  rerollMarketPrices();
  playCraftProgressBar();
  kit.spend();
  if (kit.premium) premiumDrop = 1;
  kit.roll();
}

// One showing of a page; gives the page to show next.
int runPagePass(int number) {
  enterPage(number);
  // Any number other than 2 shows page one.
  const KitPage& page = kPages[number == 2 ? 1 : 0];
  drawPage(page);
  const std::string word = readFirstWord();
  if (word == "1") runKit(page.left);
  if (word == "2") runKit(page.right);
  // "E" flips the page: 1 gives 2, and any other number gives 1.
  if (word == "e" || word == "E") return number == 1 ? 2 : 1;
  if (word == "a" || word == "A") jumpToCraftingMenu();
  return number;
}

void showKitPage(int number) {
  // A call made while a loop runs (for example from an item screen reached through kit.roll)
  // unwinds to that loop with the page it asked for.
  if (kitPageDepth > 0) throw KitPageRestart{number};
  struct DepthGuard {
    DepthGuard() { ++kitPageDepth; }
    ~DepthGuard() { --kitPageDepth; }
  } guard;
  // Neither loop ends on its own. The inner loop feeds each pass's result into the next pass, and
  // the outer loop restarts it after a caught restart.
  for (;;) {
    try {
      for (;;) number = runPagePass(number);
    } catch (const KitPageRestart& restart) {
      // An item screen came back to a page: show it anew.
      number = restart.page;
    }
  }
}

}  // namespace

void showCraftingKitsPageOne() {
  showKitPage(1);
}

void showCraftingKitsPageTwo() {
  showKitPage(2);
}

// Builds 24 blank lines, then bars filling 0 to 10 (11 lines), two rounds of 9 down to 0 and 1 up
// to 10 (40 lines), 9 down to 1 (9 lines), then 2 blanks: 86 lines in all.
std::vector<std::string> craftProgressColumn() {
  // Because of the leading blanks, the first frame is empty except for the empty bar on its last
  // row, so the bars scroll up from the bottom.
  std::vector<std::string> column(24);
  auto bar = [&](int filled) {
    column.push_back(std::string(33, ' ') + "[" +
                     std::string(static_cast<std::size_t>(filled), '|') +
                     std::string(static_cast<std::size_t>(10 - filled), ' ') + "]");
  };
  // Each bar is 33 spaces and a 10-wide gauge. For example, bar(3) gives "[|||       ]".
  for (int n = 0; n <= 10; ++n) bar(n);
  for (int round = 0; round < 2; ++round) {
    for (int n = 9; n >= 0; --n) bar(n);
    for (int n = 1; n <= 10; ++n) bar(n);
  }
  for (int n = 9; n >= 1; --n) bar(n);
  column.resize(column.size() + 2);
  return column;
}

void playCraftProgressBar() {
  const std::vector<std::string> column = craftProgressColumn();
  // 61 frames: the last one leaves the bottom row empty.
  for (std::size_t top = 0; top + 26 <= column.size(); ++top) {
    runConsoleCommand("CLS");
    // Shows 25 lines starting at top, then waits 15 before the next frame.
    for (std::size_t line = top; line < top + 25; ++line) out() << column[line] << "\n";
    delay(15);
  }
}
