#pragma once

#include <string>

// The town locations that loot and offer screens send the player back to. Each screen
// raises its own location flag on entry and is left by a jump.

// 1 while the blacksmith's shop offer is a premium item; cleared on entering the forge.
extern double premiumShopOffer;
// The line last typed at the blacksmith; it names the viewed shop slot.
extern std::string blacksmithInput;

void showBlacksmith();
void showMining();
void showSharedStash();
void showTavern();
