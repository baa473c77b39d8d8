#pragma once

#include <string>

// Draws newWeaponPrefix (a d76 on the dice) and applies its immediate effect.
void rollWeaponPrefix();
// The prefix of a d76 face and its immediate effect on the offered weapon.
void applyWeaponPrefix(int face);
// Prints the description of newWeaponPrefix centred in grey; leaves colour 15.
void describeWeaponPrefix();
// The description of a weapon prefix word; empty for a word without one.
std::string weaponPrefixDescription(const std::string& word);
// The console colour of a weapon prefix on the offer lines.
int weaponPrefixColor(const std::string& word);
