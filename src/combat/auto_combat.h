#pragma once

// 1 while Automatic Combat plays out a Starter/Linker/Finisher chain; cleared by the
// battle-state reset.
extern double autoChainInProgress;

// Picks this turn's command by fixed rules and writes it into battleInput as if typed,
// then waits a second. A key pressed during that second switches Automatic Combat off
// (the chosen move still runs), so a fight that could last for ever can always be stopped.
void chooseAutoCombatMove();

// The next key of the active skillset's chain ("1" while the enemy's charge is under way).
void chooseComboKey();

// Whether the last chooseAutoCombatMove was stopped by a key; reading it clears it.
bool takeAutoCombatStopped();
