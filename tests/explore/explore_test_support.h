#pragma once

#include <gtest/gtest.h>
#include <libtcod/console.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "runtime/jumps.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/settings.h"
#include "support/headless.h"

// A headless device that also keeps what was on screen at every timed hold and every key
// wait, with the music volume at that moment.
class ExploreRecordingDevice : public HeadlessDevice {
 public:
  struct Hold {
    std::string screen;
    int volume;
  };
  void present(const TCOD_Console& console) override {
    shown = screenText(console);
    HeadlessDevice::present(console);
  }
  void rest(std::int64_t ms) override {
    holds.push_back({shown, musicChannel.volume});
    HeadlessDevice::rest(ms);
  }
  void onKeyWait(const TCOD_Console& console) override {
    waits.push_back(screenText(console));
    if (onWait) onWait();
    HeadlessDevice::onKeyWait(console);
  }

  std::string shown;
  std::vector<Hold> holds;
  std::vector<std::string> waits;
  std::function<void()> onWait;
};

// The terminal on a recording device in a fresh folder, silent audio with every effect
// loaded, and the settings at their usual values.
class ExploreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::make_unique<TempDir>();
    std::filesystem::create_directory("Data");
    auto owned = std::make_unique<ExploreRecordingDevice>();
    device = owned.get();
    setAudioMode(AudioMode::Silent);
    terminal.open(std::move(owned), "test");
    for (AudioChannel* c :
         {&musicChannel, &effectChannel, &menuEffectChannel, &monsterEffectChannel}) {
      c->currentTrack.clear();
      c->volume = 80;
    }
    loadAllEffects();
    audioLog().clear();
    musicOff = soundEffectsOff = 0;
    musicVolume = 70;
    setTextColor(15);
  }
  void TearDown() override {
    terminal.close();
    device = nullptr;
    dir.reset();
  }
  void keys(const std::string& script) { device->addScript(script); }
  // The console row y (0-based), trailing blanks trimmed.
  std::string row(int y) const {
    std::string text = terminal.cellRow(y);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  bool logged(const std::string& prefix) const {
    for (const std::string& line : audioLog())
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }

  ExploreRecordingDevice* device = nullptr;
  std::unique_ptr<TempDir> dir;
};

// Runs body under a hub anchor; true when it ended with a jump to the hub.
inline bool endsInHubJump(const std::function<void()>& body) {
  int passes = 0;
  runAnchored<HubJump>(hubAnchorDepth, [&] {
    if (++passes == 1) body();
  });
  return passes == 2;
}

// Puts the dice engine in the first state whose coming draws satisfy `wants`, tried on a copy.
inline void steerDice(const std::function<bool(MinStdEngine&)>& wants) {
  for (std::uint32_t state = 1; state < 5000000; ++state) {
    MinStdEngine copy;
    copy.state = state;
    if (wants(copy)) {
      diceEngine.state = state;
      return;
    }
  }
  FAIL() << "no dice state gives the wanted draws";
}

// The rows of a kept screen text.
inline std::vector<std::string> splitRows(const std::string& screen) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = screen.find('\n', start)) != std::string::npos; start = end + 1)
    rows.push_back(screen.substr(start, end - start));
  return rows;
}

inline const std::string kFrame = "+" + std::string(77, '-') + "+";
