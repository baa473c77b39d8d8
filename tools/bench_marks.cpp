// Loaded into a program by the benchmark (LD_PRELOAD): writes a time mark, in microseconds of
// the wall clock, to the file named by BENCH_MARKS whenever the program sets its window title
// and at its first blocking wait for input after each title. The game and the bare window are
// timed by the same marks, without a line of timing code in the game itself.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool waitedSinceTitle = true;  // no mark for waits before the first title

void mark(const char* what, const char* text) {
  const char* path = std::getenv("BENCH_MARKS");
  if (path == nullptr) return;
  const long long us = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  char line[512];
  const int n = std::snprintf(line, sizeof line, "%lld %s %s\n", us, what, text);
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (n > 0) {
    const ssize_t ignored =
        ::write(fd, line, static_cast<size_t>(n) < sizeof line ? n : sizeof line - 1);
    (void)ignored;
  }
  ::close(fd);
}

template <class Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {

void SDL_SetWindowTitle(SDL_Window* window, const char* title) {
  static const auto real = next<void (*)(SDL_Window*, const char*)>("SDL_SetWindowTitle");
  real(window, title);
  mark("title", title);
  waitedSinceTitle = false;
}

int SDL_WaitEvent(SDL_Event* event) {
  static const auto real = next<int (*)(SDL_Event*)>("SDL_WaitEvent");
  if (!waitedSinceTitle) {
    waitedSinceTitle = true;
    mark("wait", "");
  }
  return real(event);
}

}  // extern "C"
