/*
 * Shows the detailed character sheet as four screens in a fixed order. The first is the overview
 * with faction bar, portrait and class blurb. The second covers build choices: weapon masteries,
 * passive tree, race, mantra, discipline and heal perk. The third covers what is worn: talents,
 * garb, augment and item prefixes, and the last is the class perk page. Choices stored as words
 * are matched against small word-to-printer tables and numeric choices select by index, with
 * unmatched ones shown as grey "---". The first three screens wait for a key; the perk page prints
 * and returns without one.
 */
#include "progression/detailed_page.h"

#include <iterator>
#include <string>

#include "creation/class_texts.h"
#include "creation/races.h"
#include "items/armour_offer.h"
#include "items/charm_offer.h"
#include "items/item_model.h"
#include "items/shield_offer.h"
#include "items/weapon_prefixes.h"
#include "progression/augment_rows.h"
#include "progression/disciplines.h"
#include "progression/factions.h"
#include "progression/mantra_heal_perks.h"
#include "progression/masteries.h"
#include "progression/player_portrait.h"
#include "progression/point_screens.h"
#include "progression/unlocks.h"
#include "progression/wardrobe.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/character.h"
#include "state/equipment.h"

namespace {

// Pairs a stored choice word with the function that describes it.
struct Printer {
  const char* word;
  void (*print)();
};

// Runs the printer whose word matches; false when none does.
template <std::size_t N>
bool printMatching(const Printer (&table)[N], const std::string& word) {
  for (const Printer& row : table) {
    if (word == row.word) {
      row.print();
      return true;
    }
  }
  return false;
}

// What the character does not have yet.
void printPlaceholder(int lines = 1) {
  setTextColor(7);
  for (int i = 0; i < lines; ++i) printCentered("---");
  setTextColor(15);
}

void printPageOne() {
  runConsoleCommand("CLS");
  printFrameLine();
  printWeaponMasteries();
  printFrameLine();
  printPassiveTree();
  printFrameLine();
  // An unknown race prints nothing at all between the frame lines, with no placeholder.
  if (const RaceEntry* race = findRace(raceName)) race->print();
  printFrameLine();

  static const Printer kMantras[] = {{"Reckoning", printReckoningMantraLine},
                                     {"Immolation", printImmolationMantraLine},
                                     {"Invigoration", printInvigorationMantraLine}};
  if (!printMatching(kMantras, mantraType)) printPlaceholder();
  printFrameLine();

  // The discipline entry fills two lines, so its placeholder is two "---" rows.
  if (!printDisciplineEntry(disciplineName)) printPlaceholder(2);
  printFrameLine();

  static const Printer kPerks[] = {{"Innervate", printInnervatePerkLine},
                                   {"Blood Pact", printBloodPactPerkLine},
                                   {"Aether Grasp", printAetherGraspPerkLine}};
  if (!printMatching(kPerks, healPerk)) printPlaceholder();
  printFrameLine();
  pauseForKey();
}

// Slot 0 shows the placeholder, and slots 1 to 5 pick the table entry at slot minus one, so slot 3
// prints the Arcane Might talent. Any other value, fractions included, prints nothing.
void printTalentSlot(double slot) {
  static void (*const kTalents[])() = {printBloodSpringTalent, printBruteForceTalent,
                                       printArcaneMightTalent, printSwiftHandsTalent,
                                       printSteadyWillTalent};
  static_assert(std::size(kTalents) == 5);
  if (slot == 0) {
    printPlaceholder();
    return;
  }
  for (int i = 0; i < 5; ++i) {
    if (slot == i + 1) {
      out() << " [TALENT] ";
      kTalents[i]();
    }
  }
}

// Checks the wardrobe flags in order: bear, turtle, panther, lizard. The first one exactly 1 is
// shown, and only that one.
void printWornGarb() {
  const struct {
    const double* state;
    void (*print)();
  } kGarbs[] = {{&wardrobe1State, printBearGarb},
                {&wardrobe2State, printTurtleGarb},
                {&wardrobe3State, printPantherGarb},
                {&wardrobe4State, printLizardGarb}};
  for (const auto& garb : kGarbs) {
    if (*garb.state == 1) {
      out() << "     ";
      garb.print();
      return;
    }
  }
  printPlaceholder();
}

void printAugment() {
  static void (*const kAugments[])() = {printFieryCrossAugment,  printDivineRelicAugment,
                                        printDarkEffigyAugment,  printCrustedIdolAugment,
                                        printGustyTrophyAugment, printFrozenOrbAugment};
  // Augment numbers 2 to 7 map to table index number minus 2, so 4 prints the Dark Effigy. Any
  // other value shows the placeholder.
  for (int number = 2; number <= 7; ++number) {
    if (equippedAugment == number) {
      kAugments[number - 2]();
      return;
    }
  }
  printPlaceholder();
}

// Each slot describes the prefix it holds through its offered-item prefix word, which the
// next offer of that slot sets afresh.
void printItemSlots() {
  const struct {
    const char* title;
    std::string* offered;
    const std::string* worn;
    void (*describe)();
  } kSlots[] = {{"WEAPON", &newWeaponPrefix, &weaponPrefix, describeWeaponPrefix},
                {"ARMOR", &newArmourPrefix, &armorPrefix, describeArmorPrefix},
                {"SHIELD", &newShieldPrefix, &shieldPrefix, describeShieldPrefix},
                {"CHARM", &newCharmPrefix, &charmPrefix, describeCharmPrefix}};
  for (const auto& slot : kSlots) {
    setTextColor(15);
    printCentered(slot.title);
    setTextColor(15);
    *slot.offered = *slot.worn;
    // "Normal" and "Empty" mean there is no prefix to describe.
    if (*slot.offered == "Normal" || *slot.offered == "Empty") {
      printPlaceholder();
    } else {
      slot.describe();
    }
    printFrameLine();
  }
}

void printPageTwo() {
  runConsoleCommand("CLS");
  printFrameLine();
  printTalentSlot(talentSlot1);
  printTalentSlot(talentSlot2);
  printFrameLine();
  printWornGarb();
  printFrameLine();
  printAugment();
  printFrameLine();
  printItemSlots();
  printPlaceholder(3);
  printFrameLine();
  pauseForKey();
}

void printClassPerkPage() {
  runConsoleCommand("CLS");
  static const Printer kPages[] = {
      {"Barbarian", printBarbarianPerks},  {"Paladin", printPaladinPerks},
      {"Assassin", printAssassinPerks},    {"Wizard", printWizardPerks},
      {"Druid", printDruidPerks},          {"Ranger", printRangerPerks},
      {"Battlemage", printBattlemagePerks}};
  // A class missing from the table leaves a cleared, empty screen.
  printMatching(kPages, className);
}

}  // namespace

void showCharacterOverview() {
  runConsoleCommand("CLS");
  printFrameLine();
  printFactionBar();
  printFrameLine();
  out() << "\n";
  drawPlayerPortrait();
  printFrameLine();
  printClassBlurb();
  printFrameLine();
  pauseForKey();
}

// Runs the four screens in order and then returns to the caller.
void showDetailedCharacterPage() {
  showCharacterOverview();
  printPageOne();
  printPageTwo();
  printClassPerkPage();
}
