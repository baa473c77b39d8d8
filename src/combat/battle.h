#pragma once

// Who acts first once the encounter screen is gone.
enum class BattleOpening {
  EnemyFirst,   // "> " + encounterAmbushedLine, the upkeep, then the enemy's free action
  PlayerFirst,  // "> " + encounterReadyLine, the upkeep, then "> " + name + threat line
};

// Runs a set-up enemy's fight from its opening lines to its end. A set-up calls it last,
// after clearing its encounter screen. A fight ends only by leaving for the victory, the
// death handling or another screen, never by returning.
[[noreturn]] void runBattle(BattleOpening opening);
