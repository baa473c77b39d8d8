#pragma once

#include <string>

// The Blacksmith's page: his name, his portrait and one line of his between frame rows, then
// the usual pause. The forge and its shop show it around an exchange.
void showBlacksmithPage(const std::string& line);

// The Blacksmith hands over a weapon for the player's Scrap Metal: his page with one of ten
// lines (a d10, kept in lastRoll). Changes no state.
void printBlacksmithGiftLine();

// The thanks for a delivery: two pages, then one random crafting material per unit delivered.
void runBlacksmithQuestHandIn();

// The gift line of a d10 face (1 to 10), without its "> ".
const char* blacksmithGiftLine(int face);
