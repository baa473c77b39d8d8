#pragma once

#include <span>
#include <string>

// Draws the weapon's type, base name and faction tag, then runs the shop offer (at the
// blacksmith's shop) or the weapon offer as its last action.
void rollWeaponDrop();
// One weapon in five has its first bonus moved onto its type's own attribute.
void rollWeaponMainStat();

// The base names of a weapon type, by the face of its name die (empty for an unknown type).
std::span<const char* const> weaponBaseNames(const std::string& type);
