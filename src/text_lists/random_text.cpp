#include "text_lists/random_text.h"

#include <cmath>
#include <ctime>

#include "runtime/print_stream.h"
#include "state/conversions.h"

MinStdEngine randomTextEngine;
RandomText randomText;

namespace {
// One uniform draw covers at most this many values.
constexpr std::int64_t kWidestSpan = 2147483645;
}  // namespace

void seedRandomTextEngine(std::uint32_t secondsSinceEpoch) {
  randomTextEngine.seed(secondsSinceEpoch);
}

void seedRandomTextEngine() {
  seedRandomTextEngine(static_cast<std::uint32_t>(std::time(nullptr)));
}

int RandomText::randomBetween(double low, double high) {
  const std::int64_t a = toInt32(low);
  std::int64_t b = toInt32(high);
  // A wider span would leave the draw nothing to accept; cut it at the top.
  if (b - a + 1 > kWidestSpan) b = a + kWidestSpan - 1;
  return uniformInt(randomTextEngine, static_cast<int>(a), static_cast<int>(b));
}

void RandomText::printCentered(const std::string& text) {
  const std::size_t field = text.size() / 2 + 40;
  const std::size_t blanks = text.size() < field ? field - text.size() : 0;
  out() << std::string(blanks, ' ') << text << "\n";
}

void RandomText::showNumberAndPause(std::int32_t n) {
  runConsoleCommand("CLS");
  out() << "  " << n << "\n";
  runConsoleCommand("pause");
}
