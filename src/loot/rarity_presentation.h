#pragma once

#include <string>

// The first step of every item reveal: the rarity word starts its item-get track and sets
// the text colour. Only the weapon reveal knows "orange"; other words change nothing.
void presentItemRarity(const std::string& rarity, bool knowsOrange);
