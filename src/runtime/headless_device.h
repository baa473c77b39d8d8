#pragma once

#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/device.h"

// Thrown by the headless device when its script has no key left.
struct KeysExhausted {};

// No window: keys come from a script, time is virtual, screens can be written to a file.
class HeadlessDevice : public TerminalDevice {
 public:
  HeadlessDevice() = default;

  // Script syntax: each byte is one key; a newline is Enter; <BS>, <F12> and
  // <CLOSE> are Backspace, F12 and closing the window; <POLL> hands the next
  // key to the next poll (a key pressed during a delay) instead of a wait.
  void addScript(const std::string& script);
  void pushKey(const KeyEvent& key) { keys_.push_back({key, false}); }
  void pushPollKey(const KeyEvent& key) { keys_.push_back({key, true}); }
  std::size_t keysLeft() const { return keys_.size(); }
  // Hands the keys not yet pressed to another device (a restarted program).
  void moveKeysTo(HeadlessDevice& other) {
    for (const ScriptedKey& key : keys_) other.keys_.push_back(key);
    keys_.clear();
  }

  // Buffered, the file is complete only once the device ends (the runner's long runs);
  // otherwise each screen is in the file as soon as it is shown (tests read it while playing).
  void writeScreensTo(const std::string& path, bool buffered = false);
  void writeScreen(const TCOD_Console& shown);
  int screensWritten() const { return screenCount_; }
  // Keeps every screen in memory too (tests read them back).
  void keepScreens() { keep_ = true; }
  const std::vector<std::string>& keptScreens() const { return kept_; }

  void present(const TCOD_Console& console) override;
  KeyEvent waitKey(bool flush) override;
  std::optional<KeyEvent> pollKey() override;
  void onKeyWait(const TCOD_Console& shown) override;
  void setFullscreen(bool on) override { fullscreen = on; }
  void setTitle(const std::string& text) override { title = text; }
  bool saveScreenshot(const std::string& path, const TCOD_Console& shown) override;
  std::int64_t nowMs() override { return clockMs_; }
  void rest(std::int64_t ms) override { clockMs_ += ms > 0 ? ms : 1; }
  bool isHeadless() const override { return true; }

  bool fullscreen = false;
  std::string title;
  int presents = 0;
  int keyWaits = 0;
  std::string lastScreenshot;

 private:
  struct ScriptedKey {
    KeyEvent key;
    bool forPoll;
  };
  std::deque<ScriptedKey> keys_;
  std::int64_t clockMs_ = 0;
  std::unique_ptr<std::ofstream> screens_;
  bool screensBuffered_ = false;
  int screenCount_ = 0;
  bool keep_ = false;
  std::vector<std::string> kept_;
};

// The 25 rows of a console, trailing blanks trimmed, one per line.
std::string screenText(const TCOD_Console& console);
