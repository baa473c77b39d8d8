// The real window, tried as a player meets it: with no display, under Xvfb, and with the
// display lost under a running game. Tests that need Xvfb skip when it is not installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/headless.h"

#ifdef KORVANE_TEST_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <libtcod/console.h>

#include "runtime/window_device.h"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every wait here is for an event (a display number, a key wait, a mapped window, an exit).
// The limit only stops a wait that will never end: a busy machine can take many seconds.
constexpr std::chrono::minutes kPatience{3};

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const fs::path candidate = fs::path(folder) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return "";
}

// A private X server for one test, ended by its pid.
class Xvfb {
 public:
  enum class Start { Missing, Started, Failed };
  ~Xvfb() { stop(); }
  // On Failed, `seen` says what happened instead.
  Start start(std::string& seen) {
    const std::string binary = findOnPath("Xvfb");
    if (binary.empty()) return Start::Missing;
    int fds[2];
    if (::pipe(fds) != 0) {
      seen = "no pipe for Xvfb's display number";
      return Start::Failed;
    }
    std::FILE* output = std::tmpfile();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const int out = output ? ::fileno(output) : ::open("/dev/null", O_WRONLY);
      ::dup2(out, 1);
      ::dup2(out, 2);
      const std::string fd = std::to_string(fds[1]);
      ::execl(binary.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24",
              "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    // Xvfb writes its display number once it accepts clients; a busy machine may take long.
    std::string number;
    bool ended = false;
    const auto end = Clock::now() + kPatience;
    while (number.find('\n') == std::string::npos && !ended && Clock::now() < end) {
      pollfd waiting{fds[0], POLLIN, 0};
      const int ready = ::poll(&waiting, 1, 1000);
      if (ready < 0 && errno != EINTR) break;
      if (ready <= 0) continue;
      char buffer[16];
      const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ended = true;  // Xvfb closed its end: it gave up
      if (n > 0) number.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (number.find('\n') == std::string::npos) {
      const int status = stop();
      seen = std::string(ended ? "Xvfb ended" : "no display number from Xvfb within the limit") +
             " (status " + std::to_string(status) + "); it wrote: " + contents(output);
      if (output) std::fclose(output);
      return Start::Failed;
    }
    if (output) std::fclose(output);
    display_ = ":" + number.substr(0, number.find('\n'));
    return Start::Started;
  }
  // The server's wait status, or -1 when none was running.
  int stop() {
    int status = -1;
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    return status;
  }
  const std::string& display() const { return display_; }

 private:
  static std::string contents(std::FILE* file) {
    std::string text;
    if (!file) return text;
    std::rewind(file);
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      text.append(buffer, n);
    return text;
  }
  pid_t pid_ = -1;
  std::string display_;
};

// The game's folder: the assets linked in, saves kept in the temporary folder.
void linkAssets(const fs::path& folder) {
  const fs::path run = fs::path(KORVANE_HEADLESS_BIN).parent_path() / "run";
  fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal",
                               folder / "Terminal");
  if (fs::exists(run / "Audio")) fs::create_directory_symlink(run / "Audio", folder / "Audio");
}

// Starts the game in `folder` on `display` ("" for none); its output goes to out.txt.
pid_t startGame(const fs::path& folder, const std::string& display) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    const int out = ::open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    if (display.empty()) {
      ::unsetenv("DISPLAY");
    } else {
      ::setenv("DISPLAY", display.c_str(), 1);
    }
    ::setenv("ALSOFT_DRIVERS", "null", 1);  // a silent sound device, the same on every machine
    ::execl(KORVANE_GAME_BIN, "korvane", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

// The exit status once the process ends within the limit, or nothing.
std::optional<int> waitForExit(pid_t pid) {
  const auto end = Clock::now() + kPatience;
  while (Clock::now() < end) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

void endProcess(pid_t pid) {
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

// The system call the process's main thread is in ("running" when none).
std::string currentSyscall(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  std::string first;
  if (!(file >> first)) return "unknown";
  return first;
}

// Whether the process's main thread sits in a blocking wait for input (poll), as it does at
// a key wait; the clock's naps and the drawing never do so for long.
bool blockedInPoll(pid_t pid) {
  const std::string call = currentSyscall(pid);
  return call == "7" || call == "271";  // poll, ppoll
}

// Waits until the game has sat in a key wait for a while. Empty when it did; otherwise what
// was seen instead (the game ended, or the limit ran out).
std::string waitForKeyWait(pid_t pid) {
  const auto end = Clock::now() + kPatience;
  int steady = 0;
  while (Clock::now() < end) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      return "the game ended before its key wait (wait status " + std::to_string(status) + ")";
    }
    steady = blockedInPoll(pid) ? steady + 1 : 0;
    if (steady >= 30) return "";  // 30 looks in a row, 10 ms apart, all in the wait
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "no key wait within the limit; the game was last in system call " + currentSyscall(pid);
}

TEST(Window, WithoutADisplayTheGameSaysSoAndEnds) {
  TempDir dir;
  linkAssets(dir.path());
  const pid_t pid = startGame(dir.path(), "");
  const std::optional<int> status = waitForExit(pid);
  if (!status) endProcess(pid);
  ASSERT_TRUE(status.has_value()) << "the game did not end";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_NE(WEXITSTATUS(*status), 0);
  const std::string out = readFile(dir.path() / "out.txt");
  EXPECT_NE(out.find("no display found"), std::string::npos) << out;
  EXPECT_NE(out.find("korvane-headless"), std::string::npos) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_FALSE(fs::exists(dir.path() / "core"));
}

#ifdef KORVANE_TEST_X11

// The pids of the windows that are mapped on the display.
std::vector<long> viewableWindowPids(const std::string& display) {
  std::vector<long> pids;
  Display* x = XOpenDisplay(display.c_str());
  if (!x) return pids;
  const Atom pidAtom = XInternAtom(x, "_NET_WM_PID", True);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (pidAtom != None && XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      if (!XGetWindowAttributes(x, children[i], &attributes)) continue;
      if (attributes.map_state != IsViewable) continue;
      Atom type = None;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(x, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                             &items, &after, &data) == Success &&
          data != nullptr && items == 1) {
        pids.push_back(static_cast<long>(*reinterpret_cast<unsigned long*>(data)));
      }
      if (data) XFree(data);
    }
  }
  if (children) XFree(children);
  XCloseDisplay(x);
  return pids;
}

class WindowUnderXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string seen;
    const Xvfb::Start started = xvfb.start(seen);
    if (started == Xvfb::Start::Missing) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_EQ(started, Xvfb::Start::Started) << seen;
    dir = std::make_unique<TempDir>();
    linkAssets(dir->path());
  }
  Xvfb xvfb;
  std::unique_ptr<TempDir> dir;
};

// Start-up must reach its first key wait with the window on the screen, every time.
TEST_F(WindowUnderXvfb, EveryStartShowsTheWindowAndWaitsForAKey) {
  for (int start = 1; start <= 4; ++start) {
    const pid_t pid = startGame(dir->path(), xvfb.display());
    const std::string notWaiting = waitForKeyWait(pid);
    // The window can become viewable a little after the wait begins; one that never shows
    // is the fault.
    std::vector<long> shown = viewableWindowPids(xvfb.display());
    const auto end = Clock::now() + kPatience;
    while (notWaiting.empty() &&
           std::count(shown.begin(), shown.end(), static_cast<long>(pid)) == 0 &&
           Clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      shown = viewableWindowPids(xvfb.display());
    }
    endProcess(pid);
    ASSERT_EQ(notWaiting, "") << "start " << start << ": " << readFile(dir->path() / "out.txt");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), static_cast<long>(pid)), 1)
        << "start " << start << ": no window shown; " << shown.size() << " other windows";
  }
}

// When the display goes away under a running game, the game ends at once.
TEST_F(WindowUnderXvfb, LosingTheDisplayEndsTheGame) {
  const pid_t pid = startGame(dir->path(), xvfb.display());
  const std::string notWaiting = waitForKeyWait(pid);
  if (!notWaiting.empty()) endProcess(pid);
  ASSERT_EQ(notWaiting, "") << readFile(dir->path() / "out.txt");
  xvfb.stop();
  const std::optional<int> status = waitForExit(pid);
  if (!status) endProcess(pid);
  ASSERT_TRUE(status.has_value()) << "the game ran on without its display";
  EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
}

struct Picture {
  std::vector<unsigned long> pixels;
  int width = 0;
  int height = 0;
};

// The pixels of the first window of the display, as shown.
std::vector<unsigned long> windowPixels(Display* x, int& width, int& height) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<unsigned long> pixels;
  if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count) || count == 0) {
    return pixels;
  }
  for (unsigned int i = 0; i < count && pixels.empty(); ++i) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x, children[i], &attributes)) continue;
    if (attributes.map_state != IsViewable) continue;
    width = attributes.width;
    height = attributes.height;
    XImage* image = XGetImage(x, children[i], 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) continue;
    for (int y = 0; y < height; ++y) {
      for (int px = 0; px < width; ++px) pixels.push_back(XGetPixel(image, px, y));
    }
    XDestroyImage(image);
  }
  XFree(children);
  return pixels;
}

// Fullscreen on and off gives back the picture as it was, without a resize by hand.
TEST_F(WindowUnderXvfb, FullscreenOnAndOffRestoresThePicture) {
#if defined(__SANITIZE_ADDRESS__)
  // The display drivers this window loads leak from modules they unload again, which the
  // leak checker cannot name; the plain build runs this test.
  GTEST_SKIP() << "a window inside the sanitizer build's test process";
#endif
  ::setenv("DISPLAY", xvfb.display().c_str(), 1);
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
  auto console = tcod::new_console(80, 25);
  for (int y = 0; y < 25; ++y) {
    for (int px = 0; px < 80; ++px) {
      TCOD_ConsoleTile& tile = console->at(px, y);
      tile.ch = '0' + (px + y) % 10;
      tile.fg = TCOD_ColorRGBA{255, 255, 255, 255};
      tile.bg = TCOD_ColorRGBA{static_cast<uint8_t>(y * 10), 0, 0, 255};
    }
  }
  Display* x = XOpenDisplay(xvfb.display().c_str());
  ASSERT_NE(x, nullptr);
  {
    WindowDevice window;
    // The window's picture once `shown` holds for it (and the one before), handling the
    // window's events meanwhile; the last picture seen when the limit runs out.
    const auto waitForPicture = [&](const auto& shown) {
      Picture last;
      const auto end = Clock::now() + kPatience;
      do {
        window.pollKey();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        XSync(x, False);
        Picture now;
        now.pixels = windowPixels(x, now.width, now.height);
        if (shown(now, last)) return now;
        last = std::move(now);
      } while (Clock::now() < end);
      return last;
    };
    window.present(*console);
    // Drawn: the same picture, not a blank one, twice in a row.
    const Picture before = waitForPicture([](const Picture& now, const Picture& last) {
      const auto& p = now.pixels;
      return !p.empty() && p == last.pixels &&
             std::adjacent_find(p.begin(), p.end(), std::not_equal_to<>()) != p.end();
    });
    ASSERT_FALSE(before.pixels.empty());
    window.setFullscreen(true);
    // Fullscreen may keep the size (the window can already fill this small screen), so there
    // is nothing to wait for here: the events are handled for a moment, and only the picture
    // after fullscreen off must match.
    for (int i = 0; i < 30; ++i) {
      window.pollKey();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    window.present(*console);
    window.setFullscreen(false);
    window.present(*console);
    const Picture after = waitForPicture(
        [&](const Picture& now, const Picture&) { return now.pixels == before.pixels; });
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    EXPECT_TRUE(after.pixels == before.pixels) << "the picture changed after fullscreen on and off";
  }
  XCloseDisplay(x);
}

#endif

}  // namespace
