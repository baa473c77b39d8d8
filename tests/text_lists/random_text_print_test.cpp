/*
 * Checks the RandomText printing helpers on a headless terminal: ten fantasy names printed one per
 * line from the cursor, names below the last row dropped while still drawn, centred printing, and
 * showing a number before waiting for a key. The fixture opens the global terminal on a fresh
 * HeadlessDevice and keeps a raw pointer for scripting keys. It seeds the engine with 4242, so the
 * expected names can be predicted by drawing from a copy of the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/headless_device.h"
#include "runtime/terminal.h"
#include "text_lists/random_text.h"
#include "text_lists/text_lists.h"

namespace {

std::string trimmed(std::string text) {
  // Only trailing blanks go; for an all-blank row find_last_not_of gives npos, and npos + 1 wraps
  // to 0, leaving the empty string.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class RandomTextPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<HeadlessDevice>();
    // The raw pointer is taken before the move, after which the terminal owns the device; it stays
    // usable until TearDown closes the terminal.
    device_ = device.get();
    terminal.open(std::move(device), "t");
    seedRandomTextEngine(4242u);
  }
  void TearDown() override { terminal.close(); }

  // The names the next ten draws will give, without touching the engine.
  static std::vector<std::string> nextTenNames() {
    MinStdEngine copy = randomTextEngine;
    std::vector<std::string> names;
    const auto list = fantasyNameList();
    // The range 0..200 matches the 201 entries of the fantasy list, so each copied draw names the
    // entry that the real print will pick.
    for (int i = 0; i < 10; ++i) names.emplace_back(list[uniformInt(copy, 0, 200)]);
    return names;
  }

  HeadlessDevice* device_ = nullptr;
};

TEST_F(RandomTextPrint, FantasyNamesOneALineFromTheCursor) {
  const auto names = nextTenNames();
  terminal.row = 3;
  terminal.column = 12;
  randomText.printFantasyNames();
  EXPECT_EQ(trimmed(terminal.cellRow(3)), std::string(12, ' ') + names[0]);
  for (int i = 1; i < 10; ++i) EXPECT_EQ(trimmed(terminal.cellRow(3 + i)), names[i]);
  EXPECT_EQ(terminal.row, 13);
  EXPECT_EQ(terminal.column, 0);
}

TEST_F(RandomTextPrint, FantasyNamesBelowTheLastRowAreDroppedButStillDrawn) {
  const auto names = nextTenNames();
  MinStdEngine afterTen = randomTextEngine;
  // Steps a second copy by ten draws, the state the engine must reach even when some names are not
  // shown.
  for (int i = 0; i < 10; ++i) uniformInt(afterTen, 0, 200);
  terminal.row = 20;
  terminal.column = 0;
  randomText.printFantasyNames();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(trimmed(terminal.cellRow(20 + i)), names[i]);
  EXPECT_EQ(randomTextEngine.state, afterTen.state);
}

TEST_F(RandomTextPrint, PrintCenteredPadsToHalfLengthPlusForty) {
  struct Case {
    std::string text;
    int blanks;
  };
  // The cases fit 40 blanks minus half the length rounded up: "" gives 40, "abc" and "abcd" both
  // give 38, and 79 characters give 0.
  const Case cases[] = {{"", 40}, {"abc", 38}, {"abcd", 38}, {std::string(79, 'x'), 0}};
  for (const Case& c : cases) {
    terminal.clear();
    randomText.printCentered(c.text);
    EXPECT_EQ(terminal.row, 1) << c.text;
    // The rest of the 80-column row must be blank after the text.
    EXPECT_EQ(terminal.cellRow(0),
              (std::string(c.blanks, ' ') + c.text).append(80 - c.blanks - c.text.size(), ' '))
        << c.text;
  }
}

TEST_F(RandomTextPrint, ShowNumberClearsPrintsAndWaits) {
  terminal.printText(0, 5, "left over");
  // The scripted key satisfies the wait; none left over shows that exactly one key was read.
  device_->addScript("x");
  randomText.showNumberAndPause(-42);
  // Row 5 coming back empty shows that the screen was cleared before the number was printed after
  // two blanks.
  EXPECT_EQ(trimmed(terminal.cellRow(0)), "  -42");
  EXPECT_EQ(trimmed(terminal.cellRow(5)), "");
  EXPECT_EQ(device_->keysLeft(), 0u);
}

}  // namespace
