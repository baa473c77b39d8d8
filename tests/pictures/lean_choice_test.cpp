/*
 * Tests pickLeanedChoice and pickFigurePart by setting randomEngine's state directly, calling the
 * function, and comparing both the result and the number of engine values it used. The expected
 * results are computed here from values read with engine::peek or forced with engine::makeValue.
 * The helpers leanedChoice and figurePart do not restore the state, so every test sets it again
 * before each call. Lean 50 is expected to use one value. Any other lean uses a second value for
 * its spread, and extreme leans or non-positive counts must still land in range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "picture_test_support.h"
#include "pictures/picture_generator.h"

namespace {

// Returns the choice and the engine steps it took.
std::pair<int, int> leanedChoice(std::uint32_t state, int n, int lean) {
  // Overwriting the state makes the next values known. stepsBetween then counts how many values
  // the call used, giving -1 if it used more than 20.
  randomEngine.state = state;
  const int choice = pickLeanedChoice(n, lean);
  return {choice, engine::stepsBetween(state, randomEngine.state)};
}

// makeValue makes the value the very next draw. For example, n = 6 and value 17 expect 17 % 6 + 1
// = 6 after one step.
TEST(PickLeanedChoice, UnbiasedLeanTakesOneStepAndUsesTheValueModuloN) {
  for (const int n : {6, 9, 11, 15, 19, 48}) {
    for (const std::uint32_t value : {1u, 17u, 18u, 2147483646u, 123456789u}) {
      engine::makeValue(value);
      const auto [choice, steps] = leanedChoice(randomEngine.state, n, 50);
      EXPECT_EQ(choice, static_cast<int>(value % n) + 1) << n << " " << value;
      EXPECT_EQ(steps, 1);
    }
  }
}

// Worked case: first value 40 and second value 13 give p = (40 % 19) + 1 - (13 % 8) - 2.85 = 2 + 1
// - 5 - 2.85 = -4.85. That is below 1, so the expected choice is 1. A p of 4.5 would round to 5.
TEST(PickLeanedChoice, LeanZeroFollowsTheWorkedFormulaForNineteenPieces) {
  for (std::uint32_t seed = 1; seed < 400; ++seed) {
    randomEngine.seed(seed * 7919);
    const auto values = engine::peek(2);
    const double p = (values[0] % 19) + 1.0 - (values[1] % 8) - 2.85;
    const int expected = p < 1 ? 1 : static_cast<int>(p + 0.5);
    const auto [choice, steps] = leanedChoice(randomEngine.state, 19, 0);
    EXPECT_EQ(choice, expected);
    EXPECT_EQ(steps, 2);
  }
}

// The closed forms of the six-piece draw: e is the second value mod 2.
TEST(PickLeanedChoice, SixPieceLeansMatchTheirClosedForms) {
  // Worked case: first value 10 gives r = 5, and an odd second value gives e = 1. Lean 0 then
  // expects max(1, 5 - 1 - 1) = 3 and lean 100 expects min(6, 5 + 1 + 1) = 6. Leans 16 and 84
  // leave out e.
  for (std::uint32_t seed = 1; seed < 300; ++seed) {
    randomEngine.seed(seed * 104729);
    const auto values = engine::peek(2);
    const int r = static_cast<int>(values[0] % 6) + 1;
    const int e = static_cast<int>(values[1] % 2);
    // All four calls restart from this saved state, so each one is compared against the same r and
    // e.
    const std::uint32_t state = randomEngine.state;
    EXPECT_EQ(leanedChoice(state, 6, 0).first, std::max(1, r - 1 - e));
    EXPECT_EQ(leanedChoice(state, 6, 100).first, std::min(6, r + 1 + e));
    EXPECT_EQ(leanedChoice(state, 6, 16).first, std::max(1, r - 1));
    EXPECT_EQ(leanedChoice(state, 6, 84).first, std::min(6, r + 1));
    EXPECT_EQ(leanedChoice(state, 6, 84).second, 2);
  }
}

// Leans just off 50 would give a spread of 0 (a modulo by zero); they are read as a
// spread of 1, still take their second step and stay in range.
TEST(PickLeanedChoice, ZeroSpreadLeansAndBadCountsStayInRange) {
  // The list includes INT_MIN and INT_MAX. For these leans only the range and the two steps are
  // checked, not the exact piece.
  for (const int lean : {17, 30, 45, 49, 51, 60, 83, INT_MIN, INT_MAX}) {
    for (std::uint32_t seed = 1; seed < 50; ++seed) {
      const auto [choice, steps] = leanedChoice(seed * 65537, 6, lean);
      EXPECT_GE(choice, 1) << lean;
      EXPECT_LE(choice, 6) << lean;
      EXPECT_EQ(steps, 2) << lean;
    }
  }
  // Lean 45 over six pieces: only the fixed bias 0.3 x 0.3 moves the piece.
  engine::makeValue(4);
  // makeValue(4) makes the first value 4, so r = 4 % 6 + 1 = 5, and 5 is the result expected here.
  EXPECT_EQ(leanedChoice(randomEngine.state, 6, 45).first, 5);
  // A count of zero or a negative count is expected to give 1.
  EXPECT_EQ(leanedChoice(99, 0, 50).first, 1);
  EXPECT_EQ(leanedChoice(99, -4, 0).first, 1);
}

// Works like leanedChoice, but for pickFigurePart, which takes only a lean and is checked to
// return a part from 1 to 100.
std::pair<int, int> figurePart(std::uint32_t state, int lean) {
  randomEngine.state = state;
  const int part = pickFigurePart(lean);
  return {part, engine::stepsBetween(state, randomEngine.state)};
}

// The expected parts follow value % 101, with 0 lifted to 1. So 101 and 202 give 1, as do 1 and
// 102, which makes 1 twice as likely as any other part. 201 % 101 gives 100.
TEST(PickFigurePart, UnbiasedDrawMakesOneTwiceAsLikely) {
  for (const auto& [value, expected] :
       {std::pair{101u, 1}, {202u, 1}, {1u, 1}, {102u, 1}, {2u, 2}, {100u, 100}, {201u, 100}}) {
    engine::makeValue(value);
    const auto [part, steps] = figurePart(randomEngine.state, 50);
    EXPECT_EQ(part, expected) << value;
    EXPECT_EQ(steps, 1);
  }
}

// In the table below, spread is d + 1, where d is the lean's distance from 50. For example, lean
// 40 gives d = 10 and spread 11, and lean 53 gives d = 3, bias 0 and spread 4.
TEST(PickFigurePart, LeanedDrawsAddTheBiasAndSpread) {
  struct Case {
    int lean;
    int bias;
    int spread;
  };
  // The bias is the whole part of 0.3 d taken just below: d = 10 gives 2, not 3.
  const Case cases[] = {{60, 2, 11}, {40, -2, 11},  {53, 0, 4},  {47, 0, 4},
                        {54, 1, 5},  {100, 14, 51}, {0, -14, 51}};
  for (const Case& c : cases) {
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
      randomEngine.seed(seed * 31337);
      const auto values = engine::peek(2);
      // With the base taken % 101, a base of 0 plus bias 0 and spread 0 gives 0. The clamp below
      // raises that to 1.
      const long base = values[0] % 101;
      const long spread = values[1] % c.spread;
      // Worked case: lean 60 with base 95 and spread value 7 gives 95 + 2 + 7 = 104, which clamps
      // to 100. Below 50 the bias is negative and the spread is subtracted.
      long expected = c.lean > 50 ? base + c.bias + spread : base + c.bias - spread;
      expected = std::clamp(expected, 1L, 100L);
      const auto [part, steps] = figurePart(randomEngine.state, c.lean);
      EXPECT_EQ(part, expected) << c.lean;
      EXPECT_EQ(steps, 2);
    }
  }
}

// Leans far outside 0 to 100, down to INT_MIN, must still use two values and give a part from 1 to
// 100.
TEST(PickFigurePart, ExtremeLeansNeitherOverflowNorLeaveTheRange) {
  for (const int lean : {INT_MIN, INT_MIN + 1, -1000, 1000, INT_MAX}) {
    for (std::uint32_t seed = 1; seed < 50; ++seed) {
      const auto [part, steps] = figurePart(seed * 4099, lean);
      EXPECT_GE(part, 1);
      EXPECT_LE(part, 100);
      EXPECT_EQ(steps, 2);
    }
  }
}

}  // namespace
