#include "runtime/print_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "runtime/terminal.h"
#include "support/headless.h"

namespace {

std::string streamed(double value) {
  std::ostringstream stream;
  stream << value;
  return stream.str();
}

std::string appended(double value) {
  std::string text;
  appendNumber(text, value);
  return text;
}

// Screens and saves must read exactly as they did when every number went through a stream.
TEST(PrintedNumbers, ReadAsADefaultStreamWritesThem) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {0.0,
                           -0.0,
                           1,
                           -1,
                           7,
                           0.5,
                           2.5,
                           -0.125,
                           1.0 / 3,
                           -2.0 / 3,
                           100.0 / 7,
                           99999.95,
                           123456,
                           999999,
                           999999.5,
                           -999999.5,
                           1234565,  // a tie at the sixth digit
                           1234567,
                           1e6,
                           -1e6,
                           2147483647,
                           -2147483648.0,
                           4294967296.0,
                           1e15,
                           1e16,
                           1e21,
                           1e100,
                           std::numeric_limits<double>::max(),
                           1e-4,
                           1e-5,
                           1.5e-5,
                           0.0001234565,
                           0.00009999995,
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           inf,
                           -inf,
                           nan,
                           -nan};
  for (const double value : values) EXPECT_EQ(appended(value), streamed(value)) << value;

  // Many more, across every size a figure can take, rounded at every digit.
  std::mt19937_64 engine(47);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 22);
  int differences = 0;
  for (int i = 0; i < 20000; ++i) {
    const double value = mantissa(engine) * std::pow(10.0, exponent(engine));
    const double rounded = std::round(value * 1e3) / 1e3;  // near ties in the digits shown
    for (const double v : {value, rounded, std::trunc(value)}) {
      if (appended(v) != streamed(v) && ++differences <= 5)
        ADD_FAILURE() << appended(v) << " != " << streamed(v);
    }
  }
  EXPECT_EQ(differences, 0);
}

enum Plain { kPlainSeven = 7 };

using PrintStreamTest = HeadlessTest;

// Every kind of value a screen prints reads as a default stream would write it.
TEST_F(PrintStreamTest, EachKindOfValuePrintsAsAStreamWritesIt) {
  const std::string text = "text";
  const std::string_view view = "view";
  const char array[] = "array";
  auto both = [&](const auto& value) {
    runConsoleCommand("CLS");
    out() << value;
    std::ostringstream expected;
    expected << value;
    EXPECT_EQ(row(0), expected.str());
  };
  both(42);
  both(-7L);
  both(std::int64_t{-9007199254740993});
  both(std::numeric_limits<std::int32_t>::min());
  both(3000000000u);
  both(std::numeric_limits<std::uint64_t>::max());
  both(static_cast<short>(-12));
  both(true);
  both(false);
  both('c');
  both(static_cast<signed char>('s'));
  both(static_cast<unsigned char>('u'));
  both(2.5f);
  both(0.1f);
  both(1.0 / 3);
  both(text);
  both(view);
  both(array);
  both("literal");
  both(kPlainSeven);
}

// A print that is abandoned while a jump unwinds prints nothing, and the text it held is
// not carried into the next print.
TEST_F(PrintStreamTest, AnAbandonedPrintLeavesNothingForTheNext) {
  try {
    PrintStream pending(&terminal, -1, -1);
    pending << "never shown " << 12.5;
    throw 1;
  } catch (int) {
  }
  out() << "shown";
  EXPECT_EQ(row(0), "shown");
}

}  // namespace
