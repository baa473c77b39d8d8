#pragma once

#include <string>

// The upper-case verb of the defeat lines and the death screens, such as "SLAIN".
extern std::string killWord;

// Draws a new killWord: one randomEngine step picks one of thirty verbs.
void rollKillWord();
