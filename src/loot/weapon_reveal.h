#pragma once

#include <span>
#include <string>

// The offered weapon's picture in its rarity colour, with its jingle. The picture number is
// drawn once per offer and kept while the offer screen redraws itself.
void revealNewWeapon();

// The catalogue: how many pictures a weapon type has (0 for an unknown word), and the rows
// of one picture, numbered from 1.
int weaponPictureCount(const std::string& type);
std::span<const char* const> weaponPicture(const std::string& type, int number);
