#pragma once

#include <span>
#include <string>

// The green-framed picture of the equipped weapon's type, shown when the enemy falls.
void drawWeaponArt();
// The ten rows of a type's picture; empty for an unknown word.
std::span<const char* const> equippedWeaponPicture(const std::string& type);
