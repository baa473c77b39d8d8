#pragma once

#include <deque>
#include <memory>
#include <string>

#include "runtime/device.h"

struct TCOD_Context;
struct TCOD_Tileset;

// Thrown when there is no display to open a window on.
struct NoDisplay {
  std::string reason;
};

// The real window: libtcod draws the console, SDL delivers the keys.
class WindowDevice : public TerminalDevice {
 public:
  WindowDevice();
  ~WindowDevice() override;

  void present(const TCOD_Console& console) override;
  KeyEvent waitKey(bool flush) override;
  std::optional<KeyEvent> pollKey() override;
  void setFullscreen(bool on) override;
  void setTitle(const std::string& title) override;
  bool saveScreenshot(const std::string& path, const TCOD_Console& shown) override;
  std::int64_t nowMs() override;
  void rest(std::int64_t ms) override;
  bool isHeadless() const override { return false; }

 private:
  void pump(bool block);

  bool videoStarted_ = false;
  int windowedWidth_ = 0;  // the window's size before fullscreen, given back after it
  int windowedHeight_ = 0;
  TCOD_Context* context_ = nullptr;
  TCOD_Tileset* tileset_ = nullptr;
  std::deque<KeyEvent> pending_;
  const TCOD_Console* lastShown_ = nullptr;
};
