#include "state/conversions.h"

#include <cmath>
#include <limits>

std::int32_t toInt32(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (value <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (value >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);  // in range: the cast truncates toward zero
}

std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  return toInt32(static_cast<double>(a) + static_cast<double>(b));
}

std::int32_t saturatingMul(std::int32_t a, std::int32_t b) {
  // Exact in a double: each factor has at most 31 bits, the product at most 62.
  return toInt32(static_cast<double>(static_cast<std::int64_t>(a) * b));
}

std::int32_t atLeastOne(double value) {
  const std::int32_t whole = toInt32(value);
  return whole < 1 ? 1 : whole;
}
