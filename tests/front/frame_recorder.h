#pragma once

#include <libtcod/color.h>
#include <libtcod/console.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "runtime/terminal.h"
#include "support/headless.h"

// What the window showed at one refresh, and how long it stayed before the next one.
struct ShownFrame {
  std::vector<TCOD_ConsoleTile> tiles;
  long long shownAtMs = 0;
  long long heldMs = 0;

  std::string row(int y) const {
    std::string text;
    for (int x = 0; x < Terminal::kColumns; ++x) {
      const int ch = tiles[y * Terminal::kColumns + x].ch;
      text += static_cast<char>(ch > 0 && ch < 256 ? ch : ' ');
    }
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  TCOD_ColorRGBA fg(int x, int y) const { return tiles[y * Terminal::kColumns + x].fg; }
};

// A headless device that keeps every refresh, so animations can be read frame by frame.
class FrameRecorder : public HeadlessDevice {
 public:
  void present(const TCOD_Console& console) override {
    HeadlessDevice::present(console);
    events_.push_back({nowMs(), false, {console.tiles, console.tiles + console.w * console.h}});
  }
  void onKeyWait(const TCOD_Console& shown) override {
    HeadlessDevice::onKeyWait(shown);
    events_.push_back({nowMs(), true, {shown.tiles, shown.tiles + shown.w * shown.h}});
  }

  // The refreshes that stayed on screen for some time before the first key wait: the
  // frames of an animation, with their waits. Refreshes made by a clear or a pause
  // take no time on the virtual clock and are left out.
  std::vector<ShownFrame> framesBeforeFirstKeyWait() const {
    std::vector<ShownFrame> frames;
    for (std::size_t i = 0; i + 1 < events_.size() && !events_[i].keyWait; ++i) {
      const long long held = events_[i + 1].atMs - events_[i].atMs;
      if (held > 0) frames.push_back({events_[i].tiles, events_[i].atMs, held});
    }
    return frames;
  }
  // What the window showed when the first key wait began, and when that was.
  ShownFrame firstKeyWaitScreen() const {
    for (const Event& event : events_)
      if (event.keyWait) return {event.tiles, event.atMs, 0};
    return {std::vector<TCOD_ConsoleTile>(Terminal::kColumns * Terminal::kRows), -1, 0};
  }

 private:
  struct Event {
    long long atMs;
    bool keyWait;
    std::vector<TCOD_ConsoleTile> tiles;
  };
  std::vector<Event> events_;
};

// The terminal on a frame recorder, in a fresh working folder, with silent audio.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::make_unique<TempDir>();
    auto owned = std::make_unique<FrameRecorder>();
    recorder = owned.get();
    setAudioMode(AudioMode::Silent);
    audioLog().clear();
    terminal.open(std::move(owned), "test");
  }
  void TearDown() override {
    terminal.close();
    recorder = nullptr;
    dir.reset();
  }
  std::string row(int y) const {
    std::string text = terminal.cellRow(y);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  FrameRecorder* recorder = nullptr;
  std::unique_ptr<TempDir> dir;
};

inline bool sameColor(const TCOD_ColorRGBA& a, const TCOD_color_t& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}
