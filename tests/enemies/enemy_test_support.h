#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "runtime/headless_device.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "support/headless.h"

// One draw that a test wants the next engine steps to give: a value 1..sides.
struct Draw {
  int sides;
  int value;
};

// Puts diceEngine in the first state whose next uniform draws give the values asked for.
inline void forceDice(std::initializer_list<Draw> draws) {
  for (std::uint32_t state = 1;; ++state) {
    MinStdEngine probe;
    probe.state = state;
    bool match = true;
    for (const Draw& d : draws) {
      if (uniformInt(probe, 1, d.sides) != d.value) {
        match = false;
        break;
      }
    }
    if (match) {
      diceEngine.state = state;
      return;
    }
  }
}

// The same for randomEngine's own draw (one step, value mod sides plus 1).
inline void forceRandomEngine(std::initializer_list<Draw> draws) {
  for (std::uint32_t state = 1;; ++state) {
    MinStdEngine probe;
    probe.state = state;
    bool match = true;
    for (const Draw& d : draws) {
      if (static_cast<int>(probe.next() % static_cast<std::uint32_t>(d.sides)) + 1 != d.value) {
        match = false;
        break;
      }
    }
    if (match) {
      randomEngine.state = state;
      return;
    }
  }
}

// A headless terminal with the effect banks loaded, and the enemy and world values of a
// plain level-1 NORMAL game.
class EnemyTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Colour number to the foreground the terminal shows for it (probed on the last row).
  TCOD_ColorRGBA colourOf(int n);
  // The foreground of the first printed character in rows first..last, or of (0, first).
  TCOD_ColorRGBA firstInkIn(int first, int last);
};
