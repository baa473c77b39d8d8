#include "runtime/window_device.h"

#include <SDL.h>
#include <libtcod/console_types.h>
#include <libtcod/context.h>
#include <libtcod/context_init.h>
#include <libtcod/tileset.h>

#include <SFML/Window/VideoMode.hpp>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "runtime/terminal.h"

namespace {
std::int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

WindowDevice::WindowDevice() {
  const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
  const std::string font =
      Terminal::fontPathFor(static_cast<int>(desktop.width), static_cast<int>(desktop.height));
  // The font is a 16x16 grid laid out in character-code order.
  int charmap[256];
  for (int i = 0; i < 256; ++i) charmap[i] = i;
  tileset_ = TCOD_tileset_load(font.c_str(), 16, 16, 256, charmap);

  TCOD_ContextParams params{};
  params.tcod_version = TCOD_COMPILEDVERSION;
  params.columns = Terminal::kColumns;
  params.rows = Terminal::kRows;
  params.renderer_type = TCOD_RENDERER_SDL2;
  params.tileset = tileset_;
  params.vsync = 0;
  params.sdl_window_flags = SDL_WINDOW_RESIZABLE;
  params.window_title = "";
  if (TCOD_context_new(&params, &context_) < 0) {
    throw std::runtime_error(std::string("cannot open the window: ") + TCOD_get_error());
  }
  SDL_StartTextInput();
}

WindowDevice::~WindowDevice() {
  if (context_) TCOD_context_delete(context_);
  if (tileset_) TCOD_tileset_delete(tileset_);
}

void WindowDevice::present(const TCOD_Console& console) {
  lastShown_ = &console;
  TCOD_context_present(context_, &console, nullptr);
}

void WindowDevice::pump(bool block) {
  SDL_Event event;
  bool got = block ? SDL_WaitEvent(&event) != 0 : SDL_PollEvent(&event) != 0;
  while (got) {
    switch (event.type) {
      case SDL_QUIT:
        pending_.push_back(KeyEvent{0, false, true});
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED && lastShown_) {
          TCOD_context_present(context_, lastShown_, nullptr);
        }
        break;
      case SDL_TEXTINPUT:
        // Typed characters come from text events, so capitals and punctuation arrive as typed.
        for (const char* p = event.text.text; *p; ++p) {
          const unsigned char ch = static_cast<unsigned char>(*p);
          if (ch >= 32 && ch < 127) pending_.push_back(KeyEvent{ch, false, false});
        }
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode sym = event.key.keysym.sym;
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
          pending_.push_back(KeyEvent{13, false, false});
        } else if (sym == SDLK_BACKSPACE) {
          pending_.push_back(KeyEvent{8, false, false});
        } else if (sym == SDLK_TAB) {
          pending_.push_back(KeyEvent{9, false, false});
        } else if (sym == SDLK_ESCAPE) {
          pending_.push_back(KeyEvent{27, false, false});
        } else if (sym == SDLK_F12) {
          pending_.push_back(KeyEvent{0, true, false});
        } else if (sym < 32 || sym >= 127) {
          pending_.push_back(KeyEvent{0, false, false});  // a key without a character
        }
        break;
      }
      default:
        break;
    }
    got = SDL_PollEvent(&event) != 0;
  }
}

KeyEvent WindowDevice::waitKey(bool flush) {
  if (flush) {
    pump(false);
    // Earlier presses are dropped, but a closed window is never forgotten.
    bool closed = false;
    for (const KeyEvent& key : pending_) closed = closed || key.closed;
    pending_.clear();
    if (closed) return KeyEvent{0, false, true};
  }
  while (pending_.empty()) pump(true);
  const KeyEvent key = pending_.front();
  pending_.pop_front();
  return key;
}

std::optional<KeyEvent> WindowDevice::pollKey() {
  pump(false);
  if (pending_.empty()) return std::nullopt;
  const KeyEvent key = pending_.front();
  pending_.pop_front();
  return key;
}

void WindowDevice::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(TCOD_context_get_sdl_window(context_),
                          on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowDevice::setTitle(const std::string& title) {
  SDL_SetWindowTitle(TCOD_context_get_sdl_window(context_), title.c_str());
}

void WindowDevice::saveScreenshot(const std::string& path, const TCOD_Console& shown) {
  TCOD_context_present(context_, &shown, nullptr);
  TCOD_context_save_screenshot(context_, path.c_str());
}

std::int64_t WindowDevice::nowMs() {
  return steadyMs();
}

void WindowDevice::rest(std::int64_t ms) {
  // Naps of up to 10 ms keep the window responsive (a close is seen within one) and leave
  // the core nearly idle; the last nap of a delay is cut to what is left, so delays stay
  // accurate to the millisecond.
  const std::int64_t nap = ms < 1 ? 1 : (ms > 10 ? 10 : ms);
  std::this_thread::sleep_for(std::chrono::milliseconds(nap));
}
