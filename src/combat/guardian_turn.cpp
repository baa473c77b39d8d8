/*
 * Runs the Guardian's side of battle. summonGuardian, on key "g", either arms the Guardian with a
 * full heal and three cleared states or prints a refusal. runGuardianTurn plays one turn in a
 * fixed order: it clears the screen, makes the Guardian's hit, announces a defeat once, runs
 * upkeep, the enemy's turn and the status panel, then draws the orb and pauses half a second.
 * attackWithGuardian lowers enemyHp directly and leaves the defeat check to its caller.
 */
#include "combat/guardian_turn.h"

#include <iterator>
#include <string>

#include "combat/action_end.h"
#include "combat/battle_upkeep.h"
#include "combat/combat_dice.h"
#include "combat/exchange_rules.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "enemies/monster_art.h"
#include "progression/status_panel.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"

namespace {

// clang-format off
// A blank row, then a crystal orb glowing at its upper left, on a stand of beads.
constexpr const char* kOrbRows[] = {
    "",
    R"(                                 .-~~~~~~~~-.)",
    R"(                              .'  * .  :     '.)",
    R"(                             /  *:o*. .        \)",
    R"(                            |  . *:*  .         |)",
    R"(                            |   .  '            |)",
    R"(                             \                 /)",
    R"(                              '.             .')",
    R"(                                '-._______.-')",
    R"(                  o=o=o=o=o=o=o=[===========]=o=o=o=o=o=o=o)",
};
// Ten rows: the blank lead row and nine rows of art.
static_assert(std::size(kOrbRows) == 10);
// clang-format on

// The orb's rows fill 78 columns, blanks included.
constexpr std::size_t kOrbWidth = 78;

}  // namespace

void attackWithGuardian() {
  const double k = drawRandomMod(6, 1);
  // Example: level 3 and a roll of 4 give 9 x (6 + 4) = 90, or 180 for a Druid.
  double damage = 9 * (truncated(2 * playerLevel) + k);
  if (className == "Druid") damage *= 2;
  playMonsterAttackSound();
  out() << "\n> Guardian has HIT " << enemyName << " for " << damage << " damage."
        << "\n\n";
  enemyHp -= damage;
}

void drawOrbArt() {
  out() << "\n";
  setTextColor(7);
  printFrameLine();
  setTextColor(15);
  // The frame lines stay in colour 7; only the orb gets the random colour.
  pickRandomTextColor();
  for (const char* row : kOrbRows) {
    std::string text = row;
    // Pads each row with blanks, or cuts it, to exactly 78 characters.
    text.resize(kOrbWidth, ' ');
    out() << text << "\n";
  }
  setTextColor(15);
  setTextColor(7);
  printFrameLine();
  setTextColor(15);
}

void runGuardianTurn() {
  runConsoleCommand("CLS");
  attackWithGuardian();
  // The flag limits the defeat announcement to one per fight, and the rest of the turn still runs
  // after it.
  if (enemyHp <= 1 && defeatAnnounced == 0) announceEnemyDefeat();
  runBattleUpkeep();
  runEnemyTurn();
  updateStatusPanel();
  drawOrbArt();
  delay(500);
}

void summonGuardian() {
  // Energy must be exactly 10. An owned Guardian with more energy matches neither branch and ends
  // in the refusal below.
  if (guardianOwned == 1 && guardianEnergy == 10) {
    playerHp = playerMaxHp;
    doomingState = thornedArmorState = threshingState = 0;
    guardianActive = 1;
    return;
  }
  if (guardianOwned == 1 && guardianEnergy < 10) {
    // Any leftover energy below 10 is wiped.
    guardianEnergy = 0;
    out() << "\n>";
    setTextColor(15);
    out() << " Your Guardian is currently out of ENERGY."
          << "\n\n";
    setTextColor(15);
    checkEnemyDefeated();
    return;
  }
  // Not counted: a player without a Guardian has not mistyped a battle key.
  resetFightCounters();
  out() << "\n>"
        << " -- ABILITY HAS FAILED: INCORRECT KEY --"
        << "\n\n";
  checkEnemyDefeated();
}
