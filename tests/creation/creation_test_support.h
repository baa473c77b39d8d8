#pragma once

#include <gtest/gtest.h>
#include <libtcod/color.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "support/headless.h"

// A headless terminal with silent audio whose banks know every effect id, so the effects a
// screen asks for can be read back from the audio log.
class CreationTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    loadAllEffects();
    audioLog().clear();
    seedAllEngines(7);
    setTextColor(15);
  }

  // Runs a screen until it waits for a key that the script no longer holds.
  void runUntilWaiting(const std::function<void()>& screen) {
    EXPECT_THROW(screen(), KeysExhausted);
  }

  // The colour number (of those the creation screens use) of one cell's text.
  int colourAt(int x, int y) const {
    const auto fg = terminal.cell(x, y).fg;
    struct Known {
      int number;
      TCOD_color_t color;
    };
    const Known known[] = {{15, TCOD_white}, {7, TCOD_lighter_grey}, {10, TCOD_green},
                           {11, TCOD_cyan},  {12, TCOD_red},         {16, TCOD_orange}};
    for (const Known& k : known) {
      if (fg.r == k.color.r && fg.g == k.color.g && fg.b == k.color.b) return k.number;
    }
    return -1;
  }

  // How many effects of the audio log have this id.
  int effectCount(const std::string& id) const {
    return static_cast<int>(std::count_if(
        audioLog().begin(), audioLog().end(),
        [&](const std::string& line) { return line.rfind("effect " + id + " ", 0) == 0; }));
  }
  int selectionSounds() const {
    return static_cast<int>(std::count_if(
        audioLog().begin(), audioLog().end(),
        [](const std::string& line) { return line.rfind("effect GISelection", 0) == 0; }));
  }

  // Every row of the console is at most 79 characters: column 79 stays blank.
  void expectRowsWithin79() const {
    for (int y = 0; y < Terminal::kRows; ++y) {
      EXPECT_EQ(terminal.cellRow(y)[79], ' ') << "row " << y << ": " << row(y);
    }
  }

  static std::string frame() {
    return "+-----------------------------------------------------------------------------+";
  }
};
