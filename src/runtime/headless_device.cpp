#include "runtime/headless_device.h"

#include <libtcod/console.h>
#include <libtcod/image.h>

#include <algorithm>

namespace {
struct Token {
  const char* text;
  KeyEvent key;
};
const Token kTokens[] = {
    {"<BS>", KeyEvent{8, false, false}},
    {"<F12>", KeyEvent{0, true, false}},
    {"<CLOSE>", KeyEvent{0, false, true}},
};
}  // namespace

void HeadlessDevice::addScript(const std::string& script) {
  bool nextForPoll = false;
  for (std::size_t i = 0; i < script.size();) {
    if (script.compare(i, 6, "<POLL>") == 0) {
      nextForPoll = true;
      i += 6;
      continue;
    }
    KeyEvent key;
    bool matched = false;
    for (const Token& token : kTokens) {
      const std::string text = token.text;
      if (script.compare(i, text.size(), text) == 0) {
        key = token.key;
        i += text.size();
        matched = true;
        break;
      }
    }
    if (!matched) {
      const char ch = script[i++];
      if (ch == '\r' && i < script.size() && script[i] == '\n') continue;
      key.code = ch == '\n' || ch == '\r' ? 13 : static_cast<signed char>(ch);
    }
    keys_.push_back({key, nextForPoll});
    nextForPoll = false;
  }
}

void HeadlessDevice::writeScreensTo(const std::string& path, bool buffered) {
  screens_ = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  screensBuffered_ = buffered;
}

std::string screenText(const TCOD_Console& console) {
  std::string text(static_cast<std::size_t>(console.w + 1) * console.h, ' ');
  std::size_t end = 0;  // just after the text so far, trailing blanks of each row left out
  for (int y = 0; y < console.h; ++y) {
    const TCOD_ConsoleTile* tile = console.tiles + static_cast<std::ptrdiff_t>(y) * console.w;
    char* row = text.data() + end;
    // Every cell is copied, then the blanks at the end are dropped: no branch per cell.
    for (int x = 0; x < console.w; ++x) {
      const int ch = tile[x].ch;
      row[x] = ch > 0 && ch < 256 ? static_cast<char>(ch) : ' ';
    }
    int width = console.w;
    while (width > 0 && row[width - 1] == ' ') --width;
    row[width] = '\n';
    end += static_cast<std::size_t>(width) + 1;
  }
  text.resize(end);
  return text;
}

void HeadlessDevice::writeScreen(const TCOD_Console& shown) {
  ++screenCount_;
  if (!keep_ && !screens_) return;
  std::string text = screenText(shown);
  if (screens_) {
    // Written in pieces small enough for the stream to keep in its buffer (it writes larger
    // ones at once), so the file is written in blocks, not once for every screen.
    *screens_ << "=== screen " << screenCount_ << " ===\n";
    constexpr std::size_t kPiece = 512;
    for (std::size_t at = 0; at < text.size(); at += kPiece)
      screens_->write(text.data() + at,
                      static_cast<std::streamsize>(std::min(kPiece, text.size() - at)));
    if (!screensBuffered_) screens_->flush();
  }
  if (keep_) kept_.push_back(std::move(text));
}

void HeadlessDevice::present(const TCOD_Console&) {
  ++presents;
}

void HeadlessDevice::onKeyWait(const TCOD_Console& shown) {
  ++keyWaits;
  writeScreen(shown);
}

KeyEvent HeadlessDevice::waitKey(bool /*flush*/) {
  // Keys meant for a delay's poll are lost when a wait comes first, as pressed keys are.
  while (!keys_.empty() && keys_.front().forPoll) keys_.pop_front();
  if (keys_.empty()) throw KeysExhausted{};
  const KeyEvent key = keys_.front().key;
  keys_.pop_front();
  return key;
}

std::optional<KeyEvent> HeadlessDevice::pollKey() {
  if (keys_.empty() || !keys_.front().forPoll) return std::nullopt;
  const KeyEvent key = keys_.front().key;
  keys_.pop_front();
  return key;
}

bool HeadlessDevice::saveScreenshot(const std::string& path, const TCOD_Console& shown) {
  // No font is loaded headless: one pixel per cell, in the cell's colours.
  TCOD_Image* image = TCOD_image_new(shown.w * 2, shown.h * 2);
  for (int y = 0; y < shown.h; ++y) {
    for (int x = 0; x < shown.w; ++x) {
      const TCOD_ConsoleTile& tile = shown.tiles[y * shown.w + x];
      const bool ink = tile.ch != ' ' && tile.ch != 0;
      const TCOD_ColorRGBA c = ink ? tile.fg : tile.bg;
      for (int d = 0; d < 4; ++d) {
        TCOD_image_put_pixel(image, x * 2 + d % 2, y * 2 + d / 2, TCOD_color_t{c.r, c.g, c.b});
      }
    }
  }
  const bool saved = TCOD_image_save(image, path.c_str()) == TCOD_E_OK;
  TCOD_image_delete(image);
  if (saved) lastScreenshot = path;
  return saved;
}
