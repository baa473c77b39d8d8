#pragma once

#include <cstdint>

// Whole-number conversion of game values: truncates toward zero and saturates at the
// 32-bit range, with NaN as 0, so no out-of-range double is ever cast directly.
std::int32_t toInt32(double value);

// The same conversion stored back as a double, as the game keeps its whole numbers.
inline double truncated(double value) {
  return toInt32(value);
}

// Sums and products of whole game values, saturated at the 32-bit range as toInt32 is, so a
// value from an edited file can never overflow.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b);
std::int32_t saturatingMul(std::int32_t a, std::int32_t b);

// A die's sides or a modulus taken from a game value: a whole number of at least 1.
std::int32_t atLeastOne(double value);
