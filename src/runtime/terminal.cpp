#include "runtime/terminal.h"

#include <libtcod/color.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <type_traits>
#include <vector>

#include "runtime/jumps.h"

double textColor = 15;
Terminal terminal;

namespace {
TCOD_ColorRGB rgb(TCOD_color_t c) {
  return TCOD_ColorRGB{c.r, c.g, c.b};
}
}  // namespace

ColorPair colorFor(int n) {
  static const TCOD_color_t table[] = {
      TCOD_darker_blue,    TCOD_darker_green,  TCOD_darker_cyan,  TCOD_darker_red,
      TCOD_darker_magenta, TCOD_darker_yellow, TCOD_lighter_grey, TCOD_lighter_grey,
      TCOD_blue,           TCOD_green,         TCOD_cyan,         TCOD_red,
      TCOD_magenta,        TCOD_yellow,        TCOD_white,        TCOD_orange,
      TCOD_violet,         TCOD_magenta,       TCOD_pink,         TCOD_light_sky,
      TCOD_light_red,      TCOD_white};
  static_assert(sizeof(table) / sizeof(table[0]) == 22);
  const TCOD_ColorRGB bg = n == 22 ? rgb(TCOD_white) : TCOD_ColorRGB{0, 0, 0};
  return {rgb(table[n - 1]), bg};
}

namespace {

constexpr TCOD_ColorRGBA kWhite{255, 255, 255, 255};
constexpr TCOD_ColorRGBA kBlack{0, 0, 0, 255};

// Whole consoles are compared and copied as one block of memory: cell by cell, with the
// library's bounds check on every cell, this was most of the time a screen took.
static_assert(std::has_unique_object_representations_v<TCOD_ConsoleTile>,
              "cells must compare equal exactly when their bytes do");
constexpr std::size_t kCells = static_cast<std::size_t>(Terminal::kColumns) * Terminal::kRows;

// Copied whole, which is several times faster than filling cell by cell: some screens clear
// more than once for every key they wait for.
void blank(TCOD_Console& console) {
  static const std::vector<TCOD_ConsoleTile> blankTiles(kCells,
                                                        TCOD_ConsoleTile{' ', kWhite, kBlack});
  std::memcpy(console.tiles, blankTiles.data(), kCells * sizeof(TCOD_ConsoleTile));
}

std::string rowText(const TCOD_Console& console, int y) {
  std::string text(Terminal::kColumns, ' ');
  const TCOD_ConsoleTile* tiles = console.tiles + static_cast<std::size_t>(y) * console.w;
  for (int x = 0; x < Terminal::kColumns; ++x) {
    const int ch = tiles[x].ch;
    if (ch > 0 && ch < 256) text[x] = static_cast<char>(ch);
  }
  return text;
}

constexpr int kFlushIntervalMs = 8;  // at most about 120 redraws a second

}  // namespace

Terminal::~Terminal() {
  close();
}

void Terminal::open(std::unique_ptr<TerminalDevice> device, const std::string& title) {
  device_ = std::move(device);
  row = column = 0;
  console_ = tcod::new_console(kColumns, kRows);
  shown_ = tcod::new_console(kColumns, kRows);
  blank(*console_);
  blank(*shown_);
  controlFg_ = {255, 255, 255};
  controlBg_ = {0, 0, 0};
  presentedOnce_ = false;
  nextScreenshot_ = 0;
  device_->setTitle(title);
}

void Terminal::close() {
  device_.reset();
  console_.reset();
  shown_.reset();
}

std::string Terminal::fontPathFor(int width, int /*height*/) {
  return width <= 1279 ? "Terminal/480p/terminal.png" : "Terminal/720p/terminal.png";
}

void Terminal::refresh() {
  bool changed = !presentedOnce_;
  constexpr std::size_t bytes = kCells * sizeof(TCOD_ConsoleTile);
  if (std::memcmp(shown_->tiles, console_->tiles, bytes) != 0) {
    std::memcpy(shown_->tiles, console_->tiles, bytes);
    changed = true;
  }
  // Drawing an unchanged window again would only cost time (every clear refreshes first).
  if (!changed) return;
  presentedOnce_ = true;
  if (!device_->isHeadless()) {
    const std::int64_t due = lastFlushMs_ + kFlushIntervalMs;
    for (std::int64_t now = device_->nowMs(); now < due; now = device_->nowMs())
      device_->rest(due - now);
    lastFlushMs_ = device_->nowMs();
  }
  device_->present(*shown_);
}

void Terminal::clear() {
  refresh();
  blank(*shown_);
  blank(*console_);
  presentedOnce_ = false;
  row = column = 0;
}

void Terminal::put(int x, int y, int ch) {
  // Callers keep (x, y) on the console.
  TCOD_ConsoleTile& tile = console_->tiles[y * kColumns + x];
  tile.ch = static_cast<unsigned char>(ch);
  tile.fg = kWhite;
}

void Terminal::printText(int x, int y, std::string_view text) {
  if (x >= 0) column = x;
  if (y >= 0) row = y;
  if (row > kRows - 1) return;
  // Each newline starts the next row at the column where the text began; nothing wraps.
  const int startColumn = column;
  int drawRow = row;
  int drawColumn = startColumn;
  int newlines = 0;
  std::size_t afterLastNewline = 0;
  // Every character takes the colours current now; the cell is written whole.
  const TCOD_ConsoleTile colored{0, TCOD_ColorRGBA{controlFg_.r, controlFg_.g, controlFg_.b, 255},
                                 TCOD_ColorRGBA{controlBg_.r, controlBg_.g, controlBg_.b, 255}};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\n') {
      ++drawRow;
      ++newlines;
      drawColumn = startColumn;
      afterLastNewline = i + 1;
      continue;
    }
    if (drawRow < kRows && drawColumn >= 0 && drawColumn < kColumns) {
      TCOD_ConsoleTile& tile = console_->tiles[drawRow * kColumns + drawColumn];
      tile = colored;
      tile.ch = static_cast<unsigned char>(ch);
    }
    ++drawColumn;
  }
  column += static_cast<int>(text.size());
  if (newlines > 0) {
    row += newlines;
    column = static_cast<int>(text.size() - afterLastNewline);
  }
}

void Terminal::printAtCursor(const std::string& text) {
  if (column == 0) column = 1;
  if (row >= 0 && row < kRows) {
    int x = column;
    for (char ch : text) {
      if (x >= kColumns) break;
      if (x >= 0) put(x, row, ch);
      ++x;
    }
  }
  refresh();
}

void Terminal::setColor(int n) {
  if (n < 1 || n > 22) return;
  const ColorPair pair = colorFor(n);
  controlFg_ = pair.fg;
  controlBg_ = pair.bg;
}

void Terminal::setFullscreen(bool on) {
  device_->setFullscreen(on);
}

void Terminal::setTitle(const std::string& title) {
  device_->setTitle(title);
}

int Terminal::handleKey(const KeyEvent& key) {
  if (key.closed) throw ProgramExit{0};
  if (key.f12) {
    takeScreenshot();
    return 0;
  }
  return key.code;
}

int Terminal::waitKeyNoHook(bool flush) {
  return handleKey(device_->waitKey(flush));
}

int Terminal::waitKey() {
  device_->onKeyWait(*shown_);
  return waitKeyNoHook(true);
}

int Terminal::pollKey() {
  const auto key = device_->pollKey();
  return key ? handleKey(*key) : 0;
}

int Terminal::pause() {
  refresh();
  printAtCursor("Press any key to continue...");
  device_->onKeyWait(*shown_);
  int code = waitKeyNoHook(true);
  while (code == 0) code = waitKeyNoHook(true);
  return code;
}

int Terminal::pauseSilently() {
  refresh();
  device_->onKeyWait(*shown_);
  int code = waitKeyNoHook(true);
  while (code == 0) code = waitKeyNoHook(true);
  return code;
}

std::string Terminal::readLine() {
  refresh();
  device_->onKeyWait(*shown_);
  std::string line;
  bool first = true;
  for (;;) {
    // Only the first wait drops earlier presses, so fast typing keeps every character.
    const int c = waitKeyNoHook(first);
    first = false;
    if (c == 0) continue;
    if (c == 13) return line;
    if (c == 8) {
      if (!line.empty()) line.pop_back();
    } else if (c >= 0 && c < 32 && c != 9 && c != 27) {
      // Other control codes would corrupt save lines and act as colour codes.
      continue;
    } else {
      line += static_cast<char>(c);
    }
    std::string echo = line.substr(0, 78);
    echo.resize(78, ' ');
    printAtCursor(echo);
  }
}

void Terminal::takeScreenshot() {
  std::error_code ignored;
  std::filesystem::create_directory("Screenshots", ignored);
  // The search goes on from the number after the last screenshot: numbers below it were
  // taken when it was chosen, and a folder of many shots is not read from 0 each time.
  for (int i = nextScreenshot_;; ++i) {
    const std::string name = "Screenshots/Screenshot" + std::to_string(i) + ".png";
    std::error_code error;
    if (!std::filesystem::exists(name, error)) {
      // A folder that cannot take the file (read-only, full, or a file in its place) is
      // said on the screen; the number stays free for the next try.
      if (!std::filesystem::is_directory("Screenshots", error) ||
          !device_->saveScreenshot(name, *shown_)) {
        showPassingLine(" The screenshot could not be saved.");
        return;
      }
      nextScreenshot_ = i + 1;
      return;
    }
  }
}

void Terminal::showPassingLine(const std::string& text) {
  TCOD_ConsoleTile* tiles = shown_->tiles + static_cast<std::size_t>(kRows - 1) * kColumns;
  const TCOD_ColorRGB red = colorFor(12).fg;
  for (int x = 0; x < kColumns; ++x) {
    const char ch = x < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(x)] : ' ';
    tiles[x] = TCOD_ConsoleTile{static_cast<unsigned char>(ch), {red.r, red.g, red.b, 255}, kBlack};
  }
  // The console still holds the real row, so the next change of the screen redraws it.
  device_->present(*shown_);
}

std::string Terminal::cellRow(int y) const {
  return rowText(*console_, y);
}

std::string Terminal::shownRow(int y) const {
  return rowText(*shown_, y);
}

void setTextColor(int n) {
  textColor = n;
  terminal.setColor(n);
}
