/*
 * Runs the augment unlock chain. Six flags unlock in a fixed order, two at a time, and each pair
 * makes the die for later tries larger. rollAugmentUnlock makes up to four tries, and a roll of
 * 125 calls unlockRandomAugment. That function sets the first locked flag, saves, shows the notice
 * with the ship picture and sends the player back through the return table.
 */
#include "progression/augments.h"

#include <iterator>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/main_save.h"
#include "state/settings.h"
#include "state/story.h"
#include "town/return_rule.h"

namespace {

// The six unlockable augments in the order they unlock.
double* const kAugmentFlags[] = {&augmentFieryCrossUnlocked,  &augmentDivineRelicUnlocked,
                                 &augmentDarkEffigyUnlocked,  &augmentCrustedIdolUnlocked,
                                 &augmentGustyTrophyUnlocked, &augmentFrozenOrbUnlocked};
// Pairs are consecutive: flags 0 and 1, then 2 and 3, then 4 and 5. locked() relies on this order.
static_assert(std::size(kAugmentFlags) == 6);

constexpr const char* kShip[] = {
    "",
    "",
    "                                    |>",
    "                                    |",
    "                        |>         )_)        |>",
    "                        |         )___)       |",
    "                       )_)       )_____)     )_)",
    "                      )___)     )_______)   )___)",
    "                     )_____)   )_________) )_____)",
    "                    )_______)  )_________))_______)",
    "                          |        |           |",
    "           ______________|________|___________|______________",
    "           \\   o     o     o     o     o     o     o     o   /",
    "            \\______________________________________________/",
    "      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "         ~~~~     ~~~~~~      ~~~~~~~~     ~~~~~~      ~~~~     ~~~~",
    "    ~~        ~~~~       ~~~~~        ~~~~~~       ~~~~~      ~~~      ~~",
    "",
};
// Eighteen rows, including two blank rows on top and one at the bottom.
static_assert(std::size(kShip) == 18);

// From the stash, mining, the colosseum, the kit pages, the portals and the town's rooms the
// player goes back there; from anywhere else to the hub.
constexpr Location kAugmentReturn[] = {
    Location::Stash,   Location::Mining,  Location::Gift,    Location::Colosseum,
    Location::KitsOne, Location::KitsTwo, Location::Portals, Location::Tavern,
    Location::Camp,    Location::Library, Location::Temple,  Location::Market,
};

// True while either flag of the pair is still 0. Pair 0 is Fiery Cross and Divine Relic.
bool locked(int pair) {
  return *kAugmentFlags[2 * pair] == 0 || *kAugmentFlags[2 * pair + 1] == 0;
}

}  // namespace

// Checks pairs in unlock order. For example, with the first two unlocked and Dark Effigy locked,
// the die has 1000 sides.
int augmentDieSides() {
  if (locked(0)) return 250;
  if (locked(1)) return 1000;
  if (locked(2)) return 2000;
  return 0;
}

void rollAugmentUnlock() {
  // The first try is always made. The second needs difficulty tier 2, the third also needs Monster
  // Power 5, and the fourth needs level 300. Up to four tries can be made.
  const bool tries[] = {true, difficultyTier == 2, monsterPowerLevel == 5 && difficultyTier == 2,
                        playerLevel == 300};
  for (bool made : tries) {
    if (!made) continue;
    const int sides = augmentDieSides();
    // A die size of 0 means all six augments are unlocked, so the try is skipped without rolling.
    if (sides == 0) continue;
    // Only the single face 125 wins. The loop stops at the first win, so at most one augment
    // unlocks per call.
    if (rollDie(sides) == 125) {
      unlockRandomAugment();
      return;
    }
  }
}

void drawShipArt() {
  setTextColor(10);
  for (const char* row : kShip) out() << row << "\n";
  setTextColor(15);
}

void unlockRandomAugment() {
  // Takes the first zero flag in table order, so Fiery Cross always unlocks first and Frozen Orb
  // last.
  for (double* flag : kAugmentFlags) {
    if (*flag == 0) {
      *flag = 1;
      break;
    }
  }
  // Saved before the notice, so closing the game during it keeps the unlock.
  saveMainFile();
  runConsoleCommand("CLS");
  musicChannel.playMusic("Audio/805_ItemGetWow.ogg", false, musicOff);
  printFrameLine();
  setTextColor(10);
  printCentered("You've UNLOCKED a selectable Augment! Equip it in your local Campground!");
  setTextColor(15);
  printFrameLine();
  drawShipArt();
  printFrameLine();
  setTextColor(15);
  printCentered("We're not telling you which one though, you'll have to go check.");
  printFrameLine();
  // The one-second delay comes before waiting for a key, so a key already pressed is not read as
  // dismissing the notice at once.
  delay(1000);
  pauseForKey();
  // Uses the table to send the player back to the location they came from.
  returnToLocation(kAugmentReturn);
}
