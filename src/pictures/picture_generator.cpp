#include "pictures/picture_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/print_stream.h"
#include "runtime/random.h"

PictureGenerator talkPictureGenerator;
PictureGenerator pictureGenerator;

std::int32_t pickLeanedChoice(std::int32_t n, std::int32_t lean) {
  n = std::max<std::int32_t>(n, 1);
  double piece = static_cast<double>(randomEngine.next() % static_cast<std::uint32_t>(n)) + 1;
  const double w = lean / 100.0 * n;
  const double h = n / 2.0;
  // A lean just off 50 would leave a spread of 0; it is read as a spread of 1, so the
  // second step still happens and only the fixed bias moves the piece.
  const auto spreadOf = [](double gap) {
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::trunc(gap - 1)));
  };
  if (w < h) {
    const std::int64_t y = randomEngine.next();
    piece -= static_cast<double>(y % spreadOf(h - w)) + 0.3 * (h - w);
  } else if (w > h) {
    const std::int64_t y = randomEngine.next();
    piece += static_cast<double>(y % spreadOf(w - h)) + 0.3 * (w - h);
  }
  if (piece < 1) return 1;
  if (piece > n) return n;
  return static_cast<std::int32_t>(piece + 0.5);
}

void PictureGenerator::printIndent(std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) out() << " ";
}
