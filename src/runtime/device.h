#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TCOD_Console;

// One key press as the terminal sees it.
struct KeyEvent {
  int code = 0;         // the typed character; 8 Backspace, 13 Enter, 0 for keys without one
  bool f12 = false;     // the screenshot key
  bool closed = false;  // the window was closed
};

// Where the terminal's console is shown and its keys come from: a real window or a script.
class TerminalDevice {
 public:
  virtual ~TerminalDevice() = default;

  virtual void present(const TCOD_Console& console) = 0;
  // Blocks until the next key press. `flush` drops presses made before the call.
  virtual KeyEvent waitKey(bool flush) = 0;
  virtual std::optional<KeyEvent> pollKey() = 0;
  // Called once at the start of every key wait, pause and line input.
  virtual void onKeyWait(const TCOD_Console&) {}
  virtual void setFullscreen(bool on) = 0;
  virtual void setTitle(const std::string& title) = 0;
  // Whether the picture was written.
  virtual bool saveScreenshot(const std::string& path, const TCOD_Console& shown) = 0;
  // Milliseconds on the device's clock, and a rest that lets at most ms of it pass
  // (the window naps about a millisecond; the headless clock jumps ahead).
  virtual std::int64_t nowMs() = 0;
  virtual void rest(std::int64_t ms) = 0;
  virtual bool isHeadless() const = 0;
};
