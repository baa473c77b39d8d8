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

std::int32_t atLeastOne(double value) {
  const std::int32_t whole = toInt32(value);
  return whole < 1 ? 1 : whole;
}
