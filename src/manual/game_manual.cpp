/*
 * Runs the game manual's topic menu. Each pass clears the screen, draws the fifteen topics from
 * kTopics, reads the player's choice and runs the pages of the topic whose key matches. Topics
 * that span several page functions get a small wrapper that calls those pages in reading order.
 * The loop ends only on "a" or "A"; any other unmatched answer just redraws the menu.
 */
#include "manual/game_manual.h"

#include <iterator>
#include <string>

#include "manual/item_pages.h"
#include "manual/manual_pages.h"
#include "manual/page_layout.h"
#include "manual/reference_pages.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"

namespace {

using Pages = void (*)();

// One menu entry covers four item pages. Each of them ends its own screens with a key prompt and a
// clear, so they can simply run back to back.
void showArmorsAndLoot() {
  showArmorsPage();
  showShieldsPage();
  showCharmsPage();
  showMitigationPage();
}

void showColosseumTopic() {
  showColosseumPage();
  showKeystonesPage();
}

struct Topic {
  char key;           // shown on the menu; a letter also answers to its lower case
  const char* label;  // padded as shown
  Pages pages;
};

// Order matters: drawMenu prints entries 0 to 9 as the digit block and 10 to 14 as the letter
// block, so digits must stay ahead of letters.
constexpr Topic kTopics[] = {
    {'1', "] Ult/Rage Meters  ", showUltRageMetersPage},
    {'2', "] Enemy Affixes    ", showAffixesPage},
    {'3', "] Status Effects   ", showStatusEffectsPage},
    {'4', "] Enemy Meters     ", showBossMetersPage},
    {'5', "] Rarities         ", showRaritiesPage},
    {'6', "] Weapons          ", showWeaponsPage},
    {'7', "] Armors & Loot    ", showArmorsAndLoot},
    {'8', "] Crafting         ", showCraftingInfoPage},
    {'9', "] Colosseum        ", showColosseumTopic},
    {'0', "] Miscellaneous    ", showMiscPage},
    {'Q', "] Distances", showDistancesPage},
    {'W', "] Combat Mechanics", showCombatPage},
    {'E', "] Factions", showFactionsPage},
    {'R', "] Body Types", showBodyTypesPage},
    {'T', "] Potatoes", showPotatoesPage},
};
static_assert(std::size(kTopics) == 15);

// Only a one-character answer can match. For example, "w" matches 'W' because 'w' equals 'W' - 'A'
// + 'a'. Digit keys match only themselves.
bool matches(const Topic& topic, const std::string& choice) {
  if (choice.size() != 1) return false;
  const char typed = choice[0];
  if (typed == topic.key) return true;
  return topic.key >= 'A' && topic.key <= 'Z' && typed == topic.key - 'A' + 'a';
}

void printTopicRow(const Topic& topic) {
  setTextColor(15);
  out() << "    [";
  setTextColor(10);
  out() << topic.key;
  setTextColor(15);
  out() << topic.label << "\n";
}

void drawMenu() {
  setTextColor(15);
  printFrameLine();
  out() << "\n";
  setTextColor(10);
  out() << std::string(35, ' ') << "Game Manual" << std::string(15, ' ') << "\n";
  setTextColor(15);
  out() << "\n";
  for (int i = 0; i < 10; ++i) printTopicRow(kTopics[i]);
  out() << "\n";
  for (int i = 10; i < 15; ++i) printTopicRow(kTopics[i]);
  out() << "\n";
  out() << "  [A] Back\n";
  out() << "\n";
  printFrameLine();
  out() << ">";
}

}  // namespace

void showGameManual() {
  for (;;) {
    runConsoleCommand("CLS");
    drawMenu();
    const std::string choice = firstWord(terminal.readLine());
    // The screen is cleared before dispatch because several pages draw from the cursor without
    // clearing first.
    runConsoleCommand("CLS");
    for (const Topic& topic : kTopics) {
      if (!matches(topic, choice)) continue;
      playSelectionEffect();
      topic.pages();
      break;
    }
    // This is checked after dispatch. No topic uses 'A' as its key, so Back never also opens a
    // page.
    if (choice == "a" || choice == "A") return;
  }
}
