/*
 * Turns the faction standing into a tag and a text bar, and pays one-time rewards at six
 * standings. Each milestone pairs a standing with a global flag that holds 1 once paid.
 * grantFactionMilestones takes the first unpaid milestone that matches, marks it, shows two reward
 * screens, adds gold, saves, and then rolls a premium drop.
 */
#include "progression/factions.h"

#include <iterator>

#include "items/loot_drops.h"
#include "loot/chest_art.h"
#include "progression/print_pieces.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/town.h"

namespace {

// paid points at the global flag of one milestone; 1 means it was already rewarded.
struct Milestone {
  double standing;
  double* paid;
};

void showMilestoneScreen(const std::string& message) {
  runConsoleCommand("CLS");
  printFrameLine();
  drawOpenChestArt();
  printFrameLine();
  printIn(10, message);
  setTextColor(15);
  out() << "\n";
  printFrameLine();
  pauseForKey();
}

}  // namespace

const char* factionTagFor(double standing) {
  if (standing < 0) return "[RES]";
  if (standing > 0) return "[BRO]";
  return "[NEU]";
}

std::string factionBarText(double standing) {
  for (int s = -10; s <= 10; ++s) {
    if (standing != s) continue;
    // Only whole values from -10 to 10 get here. For -3: 7 blanks, 3 '<', the colon, then 10
    // blanks, giving 5 + 10 + 1 + 10 + 5 = 31 characters with the colon always in the middle.
    const int left = s < 0 ? -s : 0;
    const int right = s > 0 ? s : 0;
    return "[RES]" + std::string(10 - left, ' ') + std::string(left, '<') + ":" +
           std::string(right, '>') + std::string(10 - right, ' ') + "[BRO]";
  }
  return "";
}

void printFactionBar() {
  setTextColor(7);
  out() << std::string(24, ' ') << factionBarText(factionStanding) << "\n";
  setTextColor(15);
}

void grantFactionMilestones() {
  const Milestone kMilestones[] = {{3, &factionMilestone1},  {6, &factionMilestone2},
                                   {10, &factionMilestone3}, {-3, &factionMilestone4},
                                   {-6, &factionMilestone5}, {-10, &factionMilestone6}};
  static_assert(std::size(kMilestones) == 6);
  double* paid = nullptr;
  for (const Milestone& m : kMilestones) {
    // Exact equality, so a reward comes only when the standing lands on the value, not when it
    // jumps past it.
    if (factionStanding == m.standing && *m.paid != 1) {
      paid = m.paid;
      break;
    }
  }
  // The flag is set before any screen is shown, so a later call cannot pay the same milestone
  // again.
  if (paid == nullptr) return;
  *paid = 1;
  stopAndForgetMusic();
  effectChannel.playEffect("GIChestUnlock", soundEffectsOff);
  showMilestoneScreen("  Faction Milestone Reached: You have been rewarded by your faction!");
  // The level part grows the reward: at level 12 it adds 1200 to the rolled and drifted amount.
  const double amount = randomMod(3000, 3000) + priceDrift + 100 * playerLevel;
  showMilestoneScreen("  Faction Milestone Reached: " + numberText(amount) + " Gold received!");
  gold += amount;
  // The flag reaches the file together with its gold, so a reward is never lost half paid.
  saveCharacterFile();
  premiumDrop = 1;
  rollRewardDrop();
}
