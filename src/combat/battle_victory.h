#pragma once

// The battle-result screen of every won fight: counts the win, pays experience and gold,
// shows the result box, raises the long-running counters, then leaves for an act end, an
// item drop, a chained fight, the colosseum or portal screens, or the hub. Never returns.
[[noreturn]] void runBattleVictory();

// How a downed enemy reaches the victory screen. A fight chained from the victory screen
// runs below it, so its win goes back to that screen's top, which then plays for the
// chained enemy; any other win starts the screen. A jump to the screen therefore never
// happens while it is not on the stack.
[[noreturn]] void enterBattleVictory();

// The experience a victory pays: enemyXpReward with its multipliers (stored back, the
// AFFLUENT doubling of both rewards included), then the fatigue factor, truncated.
double computeVictoryExperience();
