// The real window, tried as a player meets it: with no display, under Xvfb, and with the
// display lost under a running game. Tests that need Xvfb skip when it is not installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
  ~Xvfb() { stop(); }
  bool start() {
    const std::string binary = findOnPath("Xvfb");
    if (binary.empty()) return false;
    int fds[2];
    if (::pipe(fds) != 0) return false;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      const std::string fd = std::to_string(fds[1]);
      ::execl(binary.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24",
              "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && ::poll(&waiting, 1, 10000) > 0) {
      char buffer[16];
      const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      number.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (number.find('\n') == std::string::npos) {
      stop();
      return false;
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    return true;
  }
  void stop() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  const std::string& display() const { return display_; }

 private:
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

// The exit status once the process ends within the time, or nothing.
std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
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

// Whether the process's main thread sits in a blocking wait for input (poll), as it does at
// a key wait; the clock's naps and the drawing never do so for long.
bool blockedInPoll(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  std::string first;
  if (!(file >> first)) return false;
  return first == "7" || first == "271";  // poll, ppoll
}

// Waits until the game has sat in a key wait for a while; false when it ended or the time ran out.
bool reachesKeyWait(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
  int steady = 0;
  while (Clock::now() < end) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return false;
    steady = blockedInPoll(pid) ? steady + 1 : 0;
    if (steady >= 30) return true;  // 300 ms without a break
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(Window, WithoutADisplayTheGameSaysSoAndEnds) {
  TempDir dir;
  linkAssets(dir.path());
  const pid_t pid = startGame(dir.path(), "");
  const std::optional<int> status = waitForExit(pid, std::chrono::seconds(20));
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
    if (!xvfb.start()) GTEST_SKIP() << "Xvfb is not installed";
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
    const bool waiting = reachesKeyWait(pid, std::chrono::seconds(20));
    // On a busy machine the window can become viewable a little after the wait begins; one
    // that never shows is the fault.
    std::vector<long> shown = viewableWindowPids(xvfb.display());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (waiting && std::count(shown.begin(), shown.end(), static_cast<long>(pid)) == 0 &&
           std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      shown = viewableWindowPids(xvfb.display());
    }
    endProcess(pid);
    ASSERT_TRUE(waiting) << "start " << start << ": " << readFile(dir->path() / "out.txt");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), static_cast<long>(pid)), 1)
        << "start " << start << ": no window shown";
  }
}

// When the display goes away under a running game, the game ends at once.
TEST_F(WindowUnderXvfb, LosingTheDisplayEndsTheGame) {
  const pid_t pid = startGame(dir->path(), xvfb.display());
  ASSERT_TRUE(reachesKeyWait(pid, std::chrono::seconds(20))) << readFile(dir->path() / "out.txt");
  xvfb.stop();
  const std::optional<int> status = waitForExit(pid, std::chrono::seconds(5));
  if (!status) endProcess(pid);
  ASSERT_TRUE(status.has_value()) << "the game ran on without its display";
  EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
}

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
    const auto settle = [&] {
      for (int i = 0; i < 30; ++i) {
        window.pollKey();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      XSync(x, False);
    };
    window.present(*console);
    settle();
    int width = 0, height = 0;
    const std::vector<unsigned long> before = windowPixels(x, width, height);
    ASSERT_FALSE(before.empty());
    window.setFullscreen(true);
    settle();
    window.present(*console);
    window.setFullscreen(false);
    window.present(*console);
    settle();
    int widthAfter = 0, heightAfter = 0;
    const std::vector<unsigned long> after = windowPixels(x, widthAfter, heightAfter);
    EXPECT_EQ(widthAfter, width);
    EXPECT_EQ(heightAfter, height);
    EXPECT_TRUE(after == before) << "the picture changed after fullscreen on and off";
  }
  XCloseDisplay(x);
}

#endif

}  // namespace
