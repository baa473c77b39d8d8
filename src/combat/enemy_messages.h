#pragma once

#include "progression/print_pieces.h"

#include <string>

// One enemy message block: a new line, "> ", the enemy's name, the pieces (the key word in
// its own colour, the rest in white) and two line feeds.
void beginEnemyMessage();
void printWhite(const std::string& text);
void printKeyWord(const std::string& word, int color);  // colour 15 again afterwards
void endEnemyMessage();
// The whole block for the common shape: text, key word, text.
void printEnemyMessage(const std::string& before, const std::string& word, int color,
                       const std::string& after);

// " you for " D " damage."
std::string damageText(double damage);
