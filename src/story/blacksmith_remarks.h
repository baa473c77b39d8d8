#pragma once

// The blacksmith's remark on a weapon the player turned down or could not pay for.
void printWeaponDeclinedLine();

// The decline line of a d20 face (1 to 20), without its "> ".
const char* weaponDeclinedLine(int face);
