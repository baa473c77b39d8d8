/*
 * Routes every combat draw through a script check first: while combatDrawScript is active, each
 * draw takes the next queued face if it fits the draw's range. Otherwise it notes a misfit and
 * falls back to its engine.
 */
#include "combat/combat_dice.h"

#include <optional>

#include "runtime/random.h"

CombatDrawScript combatDrawScript;

namespace {
// A queued face is popped even when it misfits, so one bad face shifts no later draw. Misfit notes
// name the draw, such as "die 1..6".
std::optional<int> scriptedFace(const char* kind, int low, int high) {
  if (!combatDrawScript.active) return std::nullopt;
  const std::string what =
      std::string(kind) + " " + std::to_string(low) + ".." + std::to_string(high);
  if (combatDrawScript.faces.empty()) {
    combatDrawScript.misfits.push_back("unscripted " + what);
    return std::nullopt;
  }
  const int face = combatDrawScript.faces.front();
  combatDrawScript.faces.pop_front();
  if (face < low || face > high) {
    combatDrawScript.misfits.push_back(std::to_string(face) + " for " + what);
    return std::nullopt;
  }
  return face;
}
}  // namespace

// Sides below 1 become 1. A scripted face is also stored in lastRoll, as the real die would be.
int rollCombatDie(int sides) {
  if (sides < 1) sides = 1;
  if (const auto face = scriptedFace("die", 1, sides)) {
    lastRoll = *face;
    return *face;
  }
  return rollDie(sides);
}

int drawDiceUniform(int low, int high) {
  if (high < low) high = low;
  if (const auto face = scriptedFace("uniform", low, high)) return *face;
  return uniformInt(diceEngine, low, high);
}

// The range checked is base..base+n-1, so n 8 with base 0 takes faces 0..7.
int drawRandomMod(int n, int base) {
  if (n < 1) n = 1;
  if (const auto face = scriptedFace("mod", base, base + n - 1)) return *face;
  return randomMod(n, base);
}
