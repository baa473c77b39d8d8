#pragma once

#include <gtest/gtest.h>
#include <libtcod/console.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/headless_device.h"
#include "runtime/jumps.h"
#include "support/headless.h"

// One console as the player saw it: its rows and the colour of every cell.
struct ShownScreen {
  std::vector<std::string> rows;                   // trailing blanks trimmed
  std::vector<std::vector<TCOD_ColorRGBA>> color;  // [row][column]
  const std::string& row(int y) const { return rows.at(y); }
};

// A headless device that keeps every screen shown at a key wait and every refresh.
class ItemRecordingDevice : public HeadlessDevice {
 public:
  void onKeyWait(const TCOD_Console& shown) override;
  void present(const TCOD_Console& console) override;
  std::vector<ShownScreen> waits;     // at each key wait or line input
  std::vector<ShownScreen> presents;  // at each refresh
};

ShownScreen captureScreen(const TCOD_Console& console);

// The item screens on a headless terminal in a fresh working folder, with a plain
// level-10 Paladin in slot 1 whose start is complete, silent audio and seeded engines.
// Silent channels with every effect loaded, white text, and a level-10 Paladin "Tester" in
// play in slot 1 (Softcore), engines seeded with 7.
void prepareTesterPaladin();

class ItemTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void keys(const std::string& script) { device->addScript(script); }
  // Throws away the keys a finished screen did not use.
  void dropKeys() {
    while (device->keysLeft() > 0) device->waitKey(false);
  }
  // Runs fn and tells which jump ended it: "hub", "crafting", or "" when it returned.
  template <class Fn>
  std::string runUntilJump(Fn&& fn);
  // The colour a console colour number gives a cell.
  static TCOD_ColorRGBA colorOf(int number);
  // The current console row, trailing blanks trimmed.
  std::string row(int y) const;
  // How many times the audio log asked for an effect.
  int effectCount(const std::string& id) const;
  double materials() const;

  ItemRecordingDevice* device = nullptr;
  std::unique_ptr<TempDir> dir;
};

template <class Fn>
std::string ItemTest::runUntilJump(Fn&& fn) {
  try {
    fn();
  } catch (const HubJump&) {
    return "hub";
  } catch (const CraftingJump&) {
    return "crafting";
  }
  return "";
}

// An engine state whose next draws give the wanted values: dice draws of 1..sides, and
// engine draws of value mod n + 1.
std::uint32_t diceStateFor(std::initializer_list<std::pair<int, int>> sidesAndValues);
std::uint32_t engineStateFor(std::initializer_list<std::pair<int, int>> modulusAndValues);

// Every location flag cleared.
void clearLocationFlags();
