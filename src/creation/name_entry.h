#pragma once

#include <string>

// The error text after the name prompt; the slot screen empties it each time it is entered.
extern std::string nameEntryError;

// The rule a name failed, as the prompt shows it; empty for a name that may be kept.
// A name must have 2 to 10 characters, each printable and none that a file name cannot hold
// (the graveyard names a file after it), and must not be "Dead", which marks an empty slot.
// While debugMode is 1 the length is not checked.
std::string characterNameError(const std::string& name);

// Asks for the name of the new character into characterName; "a" goes back to the slot
// screen. Returns once a name is kept.
void enterCharacterName();

// Asks before a new character replaces the one in its slot; returns only on "1", and "a" or
// "A" go back to the slot screen.
void confirmOverwrite();
