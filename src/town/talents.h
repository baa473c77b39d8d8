#pragma once

#include <string>

// The talents page of the library: two slots, filled free of charge from the talents the
// character's stats have unlocked, emptied together by the reset. Back opens the library.
void showTalents();

// The key label " [k] " of a talent row, the key in light cyan. The page prints the same
// label for an available talent and a locked one.
void printTalentKey(const std::string& key);
void printLockedTalentKey(const std::string& key);

// Puts talent k (1 to 5) into the first free slot when it is available and not already
// chosen; true when a slot changed.
bool chooseTalent(int talent);
