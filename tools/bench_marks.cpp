// Loaded into a program by the benchmark (LD_PRELOAD): writes a time mark, in microseconds of
// the wall clock, to the file named by BENCH_MARKS when the program
//   - has presented a frame ("present", after the frame reached the display),
//   - sets its window title ("title"),
//   - blocks waiting for an event ("wait"),
//   - opens a music track and starts it playing ("music-open PATH", "music-play").
// The game and the bare window are timed and checked by the same marks, so neither carries a
// line of timing code of its own.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <libtcod/context.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void mark(const char* what, const char* text) {
  const char* path = std::getenv("BENCH_MARKS");
  if (path == nullptr) return;
  const long long us = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  char line[512];
  const int n = std::snprintf(line, sizeof line, "%lld %s %s\n", us, what, text);
  if (n <= 0) return;
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  // One write a line, so the reader never sees half of one from this writer.
  const ssize_t ignored =
      ::write(fd, line, static_cast<size_t>(n) < sizeof line ? n : sizeof line - 1);
  (void)ignored;
  ::close(fd);
}

template <class Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}  // namespace

// The audio library's own entry points, by their linker names (C++ members take the object
// as their first argument).
extern "C" bool benchMusicOpen(void* music, const std::string& path) __asm__(
    "_ZN2sf5Music12openFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
extern "C" void benchStreamPlay(void* stream) __asm__("_ZN2sf11SoundStream4playEv");

extern "C" {

TCOD_Error TCOD_context_present(TCOD_Context* context, const TCOD_Console* console,
                                const TCOD_ViewportOptions* viewport) {
  static const auto real =
      next<TCOD_Error (*)(TCOD_Context*, const TCOD_Console*, const TCOD_ViewportOptions*)>(
          "TCOD_context_present");
  const TCOD_Error result = real(context, console, viewport);
  mark("present", "");
  return result;
}

void SDL_SetWindowTitle(SDL_Window* window, const char* title) {
  static const auto real = next<void (*)(SDL_Window*, const char*)>("SDL_SetWindowTitle");
  real(window, title);
  mark("title", title);
}

int SDL_WaitEvent(SDL_Event* event) {
  static const auto real = next<int (*)(SDL_Event*)>("SDL_WaitEvent");
  mark("wait", "");
  return real(event);
}

bool benchMusicOpen(void* music, const std::string& path) {
  static const auto real = next<bool (*)(void*, const std::string&)>(
      "_ZN2sf5Music12openFromFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE");
  const bool opened = real(music, path);
  mark(opened ? "music-open" : "music-failed", path.c_str());
  return opened;
}

void benchStreamPlay(void* stream) {
  static const auto real = next<void (*)(void*)>("_ZN2sf11SoundStream4playEv");
  real(stream);
  mark("music-play", "");
}

}  // extern "C"
