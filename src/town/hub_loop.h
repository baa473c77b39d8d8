#pragma once

#include <cstdint>
#include <string>

#include "runtime/jumps.h"
#include "state/battle_state.h"
#include "town/melee_weapon.h"

// The developer switch of the hub.
extern std::uint8_t cheatMode;
// The word typed at a town location screen.
extern std::string locationInput;
// Entries of the hub loop by a call.
inline int& hubEntryCount = hubCallCount;

// The main loop of the game; never returns.
[[noreturn]] void runHubLoop();
// One pass's dispatch of a command word.
void dispatchHubWord(const std::string& word);
