#pragma once

#include <string>

// 1 once the Softcore penalty of the current death is paid (the save state's
// respawnConfirm; cleared by every battle-state reset).
extern double& deathPenaltyApplied;
// The adverb of the Softcore death line, drawn once per death.
extern std::string deathAdverb;
// The word typed on the Softcore death screen.
extern std::string deathScreenInput;
// The dead character's play time, copied from the account's counters.
extern double deathPlayHours;
extern double deathPlayMinutes;

// The one entry when the character's HP runs out: Softcore respawns in town after its
// penalty; Classic, Survival and Lunatic lose the character for good and go back to the
// title menu. Returns only for an unknown mode code.
void handlePlayerDeath();
// The Softcore death screen; ends with a jump to the hub once "1" is typed.
void respawnAfterDeath();
// The permadeath summary: graveyard record, files deleted, then ReturnToTitle.
void showPermadeath();
// Fills deathPlayHours and deathPlayMinutes for the class and slot in play.
void loadDeathPlayTime();
