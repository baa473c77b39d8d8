#include "runtime/window_device.h"

#include <SDL.h>
#include <dlfcn.h>
#include <libtcod/console_types.h>
#include <libtcod/context.h>
#include <libtcod/context_init.h>
#include <libtcod/tileset.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "runtime/terminal.h"

namespace {
bool envSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Starts the video system on a real display. SDL would otherwise fall back to its invisible
// "offscreen" driver, and the game would wait for keys in a window nobody can see.
void startVideo() {
  const bool driverAsked = envSet("SDL_VIDEODRIVER");
  if (!driverAsked && !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY")) {
    throw NoDisplay{"neither DISPLAY nor WAYLAND_DISPLAY is set"};
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay{SDL_GetError()};
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (!driverAsked && (name == "offscreen" || name == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplay{"no display answered"};
  }
}

// Ends the program at once when the X server goes away: Xlib cannot go on without it, and
// its own ending runs the program's exit code against a dead display. Nothing is saved
// here; what the last save wrote stays as it was.
int onDisplayLost(void*) {
  static const char message[] = "korvane: the display was lost; the game has ended.\n";
  const ssize_t ignored = ::write(2, message, sizeof message - 1);
  (void)ignored;
  ::_exit(1);
}

// The X library is already loaded by SDL when its X11 driver runs; the handler is set
// through it, so the build needs no X headers of its own.
void watchForLostDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string(driver) != "x11") return;
  void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return;
  using IOErrorHandler = int (*)(void*);
  using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);
  if (void* symbol = ::dlsym(x11, "XSetIOErrorHandler")) {
    reinterpret_cast<SetIOErrorHandler>(symbol)(&onDisplayLost);
  }
  ::dlclose(x11);
}

std::int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

WindowDevice::WindowDevice() {
  // The display is asked for first, so a machine without one gets a clear message rather
  // than an abort inside a library.
  startVideo();
  videoStarted_ = true;
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
    desktop.w = 1280;
    desktop.h = 720;
  }
  const std::string font = Terminal::fontPathFor(desktop.w, desktop.h);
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
  watchForLostDisplay();
}

WindowDevice::~WindowDevice() {
  if (context_) TCOD_context_delete(context_);
  if (tileset_) TCOD_tileset_delete(tileset_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowDevice::present(const TCOD_Console& console) {
  lastShown_ = &console;
  TCOD_context_present(context_, &console, nullptr);
}

void WindowDevice::pump(bool block) {
  SDL_Event event;
  bool got = false;
  if (block) {
    got = SDL_WaitEvent(&event) != 0;
    // A wait that fails can never deliver a key: end as if the window were closed rather
    // than spin on it.
    if (!got) pending_.push_back(KeyEvent{0, false, true});
  } else {
    got = SDL_PollEvent(&event) != 0;
  }
  while (got) {
    switch (event.type) {
      case SDL_QUIT:
        pending_.push_back(KeyEvent{0, false, true});
        break;
      case SDL_WINDOWEVENT:
        // Drawn again whenever the window shows anew or takes a new size (fullscreen on or
        // off), so the picture is fitted to the window as it now is.
        if ((event.window.event == SDL_WINDOWEVENT_EXPOSED ||
             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
            lastShown_) {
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
  SDL_Window* window = TCOD_context_get_sdl_window(context_);
  const bool wasFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (on && !wasFullscreen) SDL_GetWindowSize(window, &windowedWidth_, &windowedHeight_);
  SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Without a window manager the window leaves fullscreen at the X server's old size while
  // SDL still counts the fullscreen one, so the picture is drawn stretched and cut off at
  // the top: give the window its size back, which brings SDL and the renderer along.
  if (!on && wasFullscreen && windowedWidth_ > 0) {
    SDL_SetWindowSize(window, windowedWidth_, windowedHeight_);
  }
  // Take the size events now (keys are kept for the next wait) and draw at the new size.
  pump(false);
  if (lastShown_) TCOD_context_present(context_, lastShown_, nullptr);
}

void WindowDevice::setTitle(const std::string& title) {
  SDL_SetWindowTitle(TCOD_context_get_sdl_window(context_), title.c_str());
}

bool WindowDevice::saveScreenshot(const std::string& path, const TCOD_Console& shown) {
  TCOD_context_present(context_, &shown, nullptr);
  return TCOD_context_save_screenshot(context_, path.c_str()) == TCOD_E_OK;
}

std::int64_t WindowDevice::nowMs() {
  return steadyMs();
}

void WindowDevice::rest(std::int64_t ms) {
  // Naps of up to 50 ms keep the window responsive (a close or a key is seen within one,
  // sooner than a person notices) and cost next to nothing in wake-ups; the last nap of a
  // delay is cut to what is left, so delays stay accurate to the millisecond.
  const std::int64_t nap = ms < 1 ? 1 : (ms > 50 ? 50 : ms);
  std::this_thread::sleep_for(std::chrono::milliseconds(nap));
}
