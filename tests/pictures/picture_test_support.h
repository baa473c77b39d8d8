#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/headless_device.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"

// A headless screen for picture tests. Before each drawing every cell holds a marker
// that no picture uses, so a row's printed length (blanks included) can be read back
// and a lone newline is told apart from a row of blanks.
class PictureScreen : public ::testing::Test {
 protected:
  static constexpr char kMarker = '\x01';

  void SetUp() override {
    terminal.open(std::make_unique<HeadlessDevice>(), "t");
    for (int n = 1; n <= 22; ++n) {
      terminal.setColor(n);
      terminal.printText(0, 24, "#");
      colours_.push_back(terminal.cell(0, 24).fg);
    }
    terminal.setColor(15);
    textColor = 15;
    reset();
  }
  void TearDown() override { terminal.close(); }

  // Clears the screen, fills it with markers and puts the cursor home.
  void reset() {
    runConsoleCommand("CLS");
    for (int y = 0; y < Terminal::kRows; ++y) {
      terminal.printText(0, y, std::string(Terminal::kColumns, kMarker));
    }
    terminal.row = 0;
    terminal.column = 0;
  }

  // Rows the last drawing went down (each picture row ends with a newline).
  static int rowsPrinted() { return terminal.row; }
  // Characters printed on a row: up to the last cell that is no longer a marker.
  static int printedLength(int y) {
    const std::string row = terminal.cellRow(y);
    const auto last = row.find_last_not_of(kMarker);
    return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
  }
  // The row as printed, with untouched cells cut off or shown as blanks.
  static std::string printed(int y) {
    std::string row = terminal.cellRow(y).substr(0, printedLength(y));
    for (char& ch : row) {
      if (ch == kMarker) ch = ' ';
    }
    return row;
  }
  // First and last column holding something other than a blank (-1 for none).
  static int firstInk(int y) {
    const auto at = printed(y).find_first_not_of(' ');
    return at == std::string::npos ? -1 : static_cast<int>(at);
  }
  static int lastInk(int y) {
    const auto at = printed(y).find_last_not_of(' ');
    return at == std::string::npos ? -1 : static_cast<int>(at);
  }
  static std::vector<std::string> screenRows(int count) {
    std::vector<std::string> rows;
    for (int y = 0; y < count; ++y) rows.push_back(printed(y));
    return rows;
  }
  bool hasColour(int x, int y, int n) const {
    const auto& fg = terminal.cell(x, y).fg;
    const auto& want = colours_[n - 1];
    return fg.r == want.r && fg.g == want.g && fg.b == want.b;
  }
  // The colour the terminal prints in now, read from a scratch cell on the last row.
  bool terminalColourIs(int n) {
    const int row = terminal.row;
    const int column = terminal.column;
    terminal.printText(79, 24, "#");
    terminal.row = row;
    terminal.column = column;
    return hasColour(79, 24, n);
  }

 private:
  std::vector<TCOD_ColorRGBA> colours_;
};

// Engine helpers: the minimal standard engine can be wound back, so a test can make
// the k-th next value of randomEngine whatever it needs.
namespace engine {

constexpr std::uint64_t kModulus = 2147483647;

inline std::uint64_t power(std::uint64_t base, std::uint64_t exponent) {
  std::uint64_t result = 1;
  base %= kModulus;
  while (exponent > 0) {
    if (exponent & 1) result = result * base % kModulus;
    base = base * base % kModulus;
    exponent >>= 1;
  }
  return result;
}

// Sets randomEngine so that its step-th next value (1 = the next one) is value.
inline void makeValue(std::uint32_t value, int step = 1) {
  const std::uint64_t inverse = power(16807, kModulus - 2);
  randomEngine.state = static_cast<std::uint32_t>(value * power(inverse, step) % kModulus);
}

// The values randomEngine would give next, without moving it.
inline std::vector<std::uint32_t> peek(int count) {
  MinStdEngine copy = randomEngine;
  std::vector<std::uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(copy.next());
  return values;
}

// Steps from one state to another (up to 20), or -1.
inline int stepsBetween(std::uint32_t from, std::uint32_t to) {
  MinStdEngine copy;
  copy.state = from;
  for (int steps = 0; steps <= 20; ++steps) {
    if (copy.state == to) return steps;
    copy.next();
  }
  return -1;
}

}  // namespace engine
