#pragma once

#include <string>

// The Blacksmith's forge: the shop, imbuing, the Scrap Metal trade and the Baboshka quest.
// It never returns: every way out is the hub jump or an item screen whose return to where
// the player was opens the forge again.
void showBlacksmith();
// The Blacksmith's page: his name and face above one line of his (no pause, no clearing).
void drawBlacksmithPage(const std::string& line);
