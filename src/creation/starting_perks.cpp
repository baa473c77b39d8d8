/*
 * Prints the two starting perks of the current character's class. kStartingPerks pairs each class
 * name with its public print function and two quote/effect rows. Each public function prints its
 * own row by a fixed index through printBlockOf. printStartingPerks scans every row, calls print
 * for each row whose name equals className, then adds a blank line, so a class missing from the
 * table prints only that blank line.
 */
#include <iterator>

#include "creation/class_texts.h"
#include "creation/perk_rows.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/character.h"

namespace {

using creation::PerkRow;

// className is matched against the character's class, and print is the public wrapper for the same
// row, so the scan goes through the functions other callers use.
struct StartingPerks {
  const char* className;
  void (*print)();
  PerkRow first;
  PerkRow second;
};

// The first quote keeps the caller's colour; each effect line is grey, then white again.
void printBlock(const PerkRow& first, const PerkRow& second) {
  // The leading newline separates the block from earlier output, and a blank line also splits the
  // two perks. Each effect is grey and the text returns to white, so the next caller starts in
  // white.
  out() << "\n";
  out() << first.quote << "\n";
  setTextColor(7);
  out() << first.effect << "\n";
  setTextColor(15);
  out() << "\n";
  out() << second.quote << "\n";
  setTextColor(7);
  out() << second.effect << "\n";
  setTextColor(15);
}

// Row order fixes the indices 0 to 6 used by the wrappers below. Moving a row means changing its
// wrapper's index too, or a class prints another class's perks.
const StartingPerks kStartingPerks[] = {
    {"Barbarian",
     &printBarbarianStartingPerks,
     {"  The more pain I'm in, the bigger my muscles get.",
      "    - Regenerate 5% of MAX HP per turn if health is below 50%"},
     {"  Fear my spinning biceps with the hardness of diamonds! Spin to win!",
      "    - 50% chance for Whirlwind [2] to GUARD BREAK"}},
    {"Paladin",
     &printPaladinStartingPerks,
     {"  Good health and responsibility starts at conserving mana.",
      "    - When MP is above 50%, regenerate 5% of current health per turn"},
     {"  I like to smash objects with my face since I can't feel a thing!",
      "    - Health regeneration above is DOUBLED if RAGE meter is full"}},
    {"Assassin",
     &printAssassinStartingPerks,
     {"  First you take a knife, then you stab! It solves a lot of my problems.",
      "    - BLEEDS enemy when their health drops below 50%"},
     {"  It's time to run around and start stabbing things with knives!",
      "    - Reposition enables your next attack to deal 1.5x damage"}},
    {"Wizard",
     &printWizardStartingPerks,
     {"  If I ever get too low on mana, I can just dip into my trust fund.",
      "    - When MP is below 50%, gain 3% of MAX MP per turn"},
     {"  They say the best offense is a good defense. Just kidding, that's just me.",
      "    - Barrier stacks increase attack power by 10% per stack"}},
    {"Druid",
     &printDruidStartingPerks,
     {"  Harnessing my inner beast, I can survive the toughest of fights.",
      "    - When ULT is fully charged, regenerate 3% health per turn"},
     {"  My health pool is larger than my cousin, who happens to be a bear.",
      "    - After casting ULT, Max HP is increased by 15% until end of combat"}},
    {"Ranger",
     &printRangerStartingPerks,
     {"  I can track enemies quick, and eliminate them even quicker.",
      "    - When ULT is fully charged, DODGE chance is increased THREEFOLD"},
     {"  See that beast over there? He won't be moving for much longer.",
      "    - Guided Arrow [1] will interrupt CHARGING enemies"}},
    {"Battlemage",
     &printBattlemageStartingPerks,
     {"  BATTLEMAGE: enemies quick, and eliminate them even quicker.",
      "    - When ULT is fully charged, DODGE chance is increased THREEFOLD."},
     {"  See that beast over there? He won't be moving for much longer.",
      "    - Guided Arrow [1] will interrupt CHARGING enemies."}},
};
static_assert(std::size(kStartingPerks) == 7);

// The index is not checked; each caller passes a constant from 0 to 6.
void printBlockOf(int index) {
  printBlock(kStartingPerks[index].first, kStartingPerks[index].second);
}

}  // namespace

// Each wrapper prints the row at its fixed index; for example, Wizard is row 3.
void printBarbarianStartingPerks() {
  printBlockOf(0);
}
void printPaladinStartingPerks() {
  printBlockOf(1);
}
void printAssassinStartingPerks() {
  printBlockOf(2);
}
void printWizardStartingPerks() {
  printBlockOf(3);
}
void printDruidStartingPerks() {
  printBlockOf(4);
}
void printRangerStartingPerks() {
  printBlockOf(5);
}
void printBattlemageStartingPerks() {
  printBlockOf(6);
}

// Every row is compared, so a name that appears twice would print two blocks. For className
// "Druid", only row 4 matches, and printDruidStartingPerks calls printBlockOf(4).
void printStartingPerks() {
  for (const StartingPerks& perks : kStartingPerks) {
    if (className == perks.className) perks.print();
  }
  out() << "\n";
}
