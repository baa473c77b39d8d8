#pragma once

#include <libtcod/console.h>

#include <memory>
#include <string>
#include <string_view>

#include "runtime/device.h"

// The colour number last set; screens store it before calling Terminal::setColor.
extern double textColor;

// The colours of a colour number 1..22: the classic console numbering, then six extra hues and
// white on white.
struct ColorPair {
  TCOD_ColorRGB fg;
  TCOD_ColorRGB bg;
};
ColorPair colorFor(int n);

// The one emulated 80x25 console: all printing, clearing, key waits and line input.
class Terminal {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  Terminal() = default;
  ~Terminal();

  // Builds the console on a device; the device is chosen by the executable.
  void open(std::unique_ptr<TerminalDevice> device, const std::string& title);
  void close();
  bool isOpen() const { return device_ != nullptr; }
  TerminalDevice& device() { return *device_; }

  void refresh();
  void clear();
  void printText(int x, int y, std::string_view text);
  void printAtCursor(const std::string& text);
  void setColor(int n);
  void setFullscreen(bool on);
  void setTitle(const std::string& title);
  int waitKey();
  int pollKey();
  int pause();
  int pauseSilently();
  std::string readLine();
  void takeScreenshot();
  static std::string fontPathFor(int width, int height);

  int row = 0;
  int column = 0;

  // What the offscreen console holds and what the window last showed, row by row.
  std::string cellRow(int y) const;
  std::string shownRow(int y) const;
  const TCOD_ConsoleTile& cell(int x, int y) const { return console_->at(x, y); }
  const TCOD_Console& shown() const { return *shown_; }

 private:
  KeyEvent nextKey(bool flush);
  int handleKey(const KeyEvent& key);
  int waitKeyNoHook(bool flush);
  void put(int x, int y, int ch);
  // Shows one line over the bottom row until the next redraw; the console keeps its text.
  void showPassingLine(const std::string& text);

  std::unique_ptr<TerminalDevice> device_;
  tcod::ConsolePtr console_;
  tcod::ConsolePtr shown_;
  TCOD_ColorRGB controlFg_{255, 255, 255};
  TCOD_ColorRGB controlBg_{0, 0, 0};
  std::int64_t lastFlushMs_ = -1000;
  bool presentedOnce_ = false;  // false while the window may not show the shown console
  int nextScreenshot_ = 0;      // no screenshot file is free below this number
};

extern Terminal terminal;

// Stores the colour number in textColor and sets it on the terminal.
void setTextColor(int n);
