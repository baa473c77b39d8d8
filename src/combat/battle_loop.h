#pragma once

#include <string>

// The turn loop of every fight: the move panel, one command, the player's regeneration,
// the enemy's turn, the status panel, then the death and victory checks. Never returns.
[[noreturn]] void runBattleLoop();

// Runs the handler of one battle command word; a word that is no usable command is a wrong
// key.
void dispatchBattleCommand(const std::string& word);

// After every command while the battle is on and the enemy stands: MP and HP regained.
void regeneratePlayer();
