#pragma once

#include <span>

// The armour pictures by weight, one per face of the die: 11 rows each, within columns 29
// to 50.
extern const std::span<const char* const> kLightArmourPictures[6];
extern const std::span<const char* const> kMediumArmourPictures[6];
extern const std::span<const char* const> kHeavyArmourPictures[6];
