/*
 * Checks the shared text engine and randomBetween: the engine's output sequence from seed 1, how a
 * seconds value maps to a state, seeding from the clock, and how randomBetween treats fractional,
 * inverted and unusable bounds. randomBetween is also checked against uniformInt on an engine
 * copy, both in results and in the number of engine steps taken. The engine is global, so most
 * tests seed it before drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <set>

#include "text_lists/random_text.h"

namespace {

TEST(RandomTextEngine, KnownSequenceFromSeedOne) {
  seedRandomTextEngine(1u);
  const std::uint32_t expected[] = {16807,     282475249, 1622650073, 984943658,  1144108930,
                                    470211272, 101027544, 1457850878, 1458777923, 2007237709};
  for (std::uint32_t value : expected) EXPECT_EQ(randomTextEngine.next(), value);
  seedRandomTextEngine(1u);
  // 9999 steps here make the next call the 10000th output from seed 1.
  for (int i = 1; i < 10000; ++i) randomTextEngine.next();
  EXPECT_EQ(randomTextEngine.next(), 1043618065u);  // the generator's published check value
}

TEST(RandomTextEngine, SeedIsSecondsModuloWithOneForZero) {
  struct Case {
    std::uint32_t seconds;
    std::uint32_t state;
  };
  // Seconds are taken modulo 2147483647 and a zero result becomes 1: both 2147483647 and
  // 4294967294 reduce to 0 and so give 1, while 4294967295 reduces to 1.
  const Case cases[] = {
      {0u, 1u},          {1u, 1u},          {1700000000u, 1700000000u}, {2147483646u, 2147483646u},
      {2147483647u, 1u}, {2147483648u, 1u}, {4294967294u, 1u},  // twice the modulus
      {4294967295u, 1u}};
  for (const Case& c : cases) {
    // A state set beforehand would show up if seeding left it unchanged.
    randomTextEngine.state = 99;
    seedRandomTextEngine(c.seconds);
    EXPECT_EQ(randomTextEngine.state, c.state) << c.seconds;
  }
}

TEST(RandomTextEngine, SeedsFromTheClockInWholeSeconds) {
  // Bracketing the call between two clock readings makes the check hold even if the second ticks
  // over during the call.
  const auto before = static_cast<std::uint32_t>(std::time(nullptr)) % 2147483647u;
  seedRandomTextEngine();
  const auto after = static_cast<std::uint32_t>(std::time(nullptr)) % 2147483647u;
  // Any second from the one before to the one after: a busy machine may stall in between.
  EXPECT_TRUE(randomTextEngine.state >= before && randomTextEngine.state <= after)
      << randomTextEngine.state;
}

// Collects the distinct results of draws many draws, so a test can see the whole reachable range.
std::set<int> valuesBetween(double low, double high, int draws) {
  std::set<int> seen;
  for (int i = 0; i < draws; ++i) seen.insert(randomText.randomBetween(low, high));
  return seen;
}

TEST(RandomBetween, TruncatesBoundsTowardZero) {
  seedRandomTextEngine(7u);
  // Bounds truncate toward zero: 2.9..5.99 becomes 2..5, -1.5..1.5 becomes -1..1, and 3.7..3.2
  // becomes 3..3.
  EXPECT_EQ(valuesBetween(2.9, 5.99, 400), (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(valuesBetween(-1.5, 1.5, 400), (std::set<int>{-1, 0, 1}));
  EXPECT_EQ(valuesBetween(3.7, 3.2, 20), (std::set<int>{3}));
}

TEST(RandomBetween, IsTheSameDrawAsTheLists) {
  seedRandomTextEngine(12345u);
  MinStdEngine copy = randomTextEngine;
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(randomText.randomBetween(-20.0, 300.0), uniformInt(copy, -20, 300));
  // Equal states show that randomBetween took as many engine steps as uniformInt did.
  EXPECT_EQ(randomTextEngine.state, copy.state);
}

// Bounds that do not fit a whole number must neither misbehave nor hang.
TEST(RandomBetween, UnusableBoundsStayInRangeAndEnd) {
  seedRandomTextEngine(3u);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int value : valuesBetween(nan, 3.0, 50)) {
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 3);
  }
  const std::set<int> wide = valuesBetween(-1e300, 1e300, 50);
  EXPECT_GT(wide.size(), 1u);
  EXPECT_EQ(valuesBetween(5.0, 2.0, 10),
            (std::set<int>{5}));  // an inverted range gives its low end
}

}  // namespace
