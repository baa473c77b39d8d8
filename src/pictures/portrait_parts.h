#pragma once

#include <cstdint>

// Piece counts of the portraits and the two composers; choices are already in range.
inline constexpr std::int32_t kMaleTops = 11;
inline constexpr std::int32_t kMaleEyes = 15;
inline constexpr std::int32_t kMaleLowers = 19;
inline constexpr std::int32_t kFemaleTops = 19;
inline constexpr std::int32_t kFemaleEyes = 9;
inline constexpr std::int32_t kFemaleLowers = 48;

void printMalePortrait(std::int32_t top, std::int32_t eyes, std::int32_t lower);
void printFemalePortrait(std::int32_t top, std::int32_t eyes, std::int32_t lower);
