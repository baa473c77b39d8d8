#pragma once

#include <cstdint>
#include <span>
#include <string>

// The die of the armour picture on show, kept with armourArtShown so that a redraw of the
// same offer shows the same picture whatever other roll was made in between.
extern std::int32_t armourArtVariant;

// The offered armour's picture by weight and a six-sided die, in its rarity colour.
void revealNewArmor();

// The 11 rows of one armour picture ("Light", "Medium" or "Heavy", die 1 to 6); empty for
// anything else.
std::span<const char* const> armourPicture(const std::string& weight, int die);
