#pragma once

#include <string>

// The hub's small commands; each ends the pass.
void runBackgroundEvent();
void openOneDoorChest();
void openThreeDoorChest(const std::string& door);
void healOrBuyCharge();
void saveFromHub();
void muteAll();
void unmuteAll();
