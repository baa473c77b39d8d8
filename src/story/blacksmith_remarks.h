#pragma once

// The blacksmith's remark on a weapon the player turned down or could not pay for.
void printWeaponDeclinedLine();
