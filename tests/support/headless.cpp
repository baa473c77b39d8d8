/*
 * Test support for headless runs. TempDir gives each test its own working directory and restores
 * the old one afterwards. HeadlessTest opens the shared terminal on a HeadlessDevice with audio
 * silenced and closes it before the directory goes. runHeadless writes a key file, runs the
 * headless binary as a child process and parses the screen and audio files it writes. playGame
 * runs the program in this process with scripted keys. The remaining helpers split screens into
 * rows, count the screens that contain a text, and build key scripts for startup and for creating
 * a character.
 */
#include "support/headless.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/audio.h"
#include "runtime/terminal.h"

namespace fs = std::filesystem;

TempDir::TempDir(bool inMemory) {
  // The process id plus this per-process counter give every TempDir a distinct name, across tests
  // and across test processes.
  static std::atomic<int> counter{0};
  previous_ = fs::current_path();
  const std::string name =
      "korvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  std::error_code error;
  // The in-memory /dev/shm is tried first. Any failure there, reported through `error`, falls back
  // to the system temp directory.
  if (inMemory && fs::is_directory("/dev/shm", error)) {
    path_ = fs::path("/dev/shm") / name;
    // Clears anything left under the same name by an earlier process with the same id.
    fs::remove_all(path_, error);
    if (fs::create_directories(path_, error)) {
      fs::current_path(path_);
      return;
    }
  }
  path_ = fs::temp_directory_path() / name;
  // These forms throw on failure, so a test cannot run in a directory that is missing.
  fs::remove_all(path_);
  fs::create_directories(path_);
  fs::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The old directory is restored before removing this one, and errors are ignored so the
  // destructor never throws.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

void HeadlessTest::SetUp() {
  dir = std::make_unique<TempDir>();
  auto owned = std::make_unique<HeadlessDevice>();
  // The terminal takes ownership of the device; `device` is only a non-owning handle to it.
  device = owned.get();
  setAudioMode(AudioMode::Silent);
  terminal.open(std::move(owned), "test");
}

void HeadlessTest::TearDown() {
  // The terminal is closed first, then the handle that would now dangle is cleared, and only then
  // is the directory removed.
  terminal.close();
  device = nullptr;
  dir.reset();
}

std::string HeadlessTest::row(int y) const {
  std::string text = terminal.cellRow(y);
  // Trailing spaces are trimmed. A row of only spaces becomes "" because npos + 1 wraps to 0.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

RunResult runHeadless(const fs::path& folder, const std::string& keys, unsigned long long seed,
                      bool synced) {
  {
    // The inner scope closes the file, so the keys are flushed before the child process reads
    // them.
    std::ofstream file(folder / "keys.txt", std::ios::binary | std::ios::trunc);
    file << keys;
  }
  const std::string command =
      "cd '" + folder.string() +
      "' && '" KORVANE_HEADLESS_BIN
      "' --keys keys.txt --screens screens.txt --audio-log audio.txt --seed " +
      std::to_string(seed) + (synced ? "" : " --no-sync") + " > stdout.txt 2>&1";
  const int status = std::system(command.c_str());
  RunResult result;
  // -1 when the child did not exit normally, for example when a signal killed it.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream screens(readFile(folder / "screens.txt"));
  std::string line;
  while (std::getline(screens, line)) {
    // Each "=== screen " header opens a new screen, and lines before the first header are dropped.
    if (line.rfind("=== screen ", 0) == 0) {
      result.screens.emplace_back();
    } else if (!result.screens.empty()) {
      result.screens.back().push_back(line);
    }
  }
  std::istringstream audio(readFile(folder / "audio.txt"));
  while (std::getline(audio, line)) result.audio.push_back(line);
  return result;
}

#include "runtime/program.h"
#include "state/session.h"

std::vector<std::string> screenRows(const std::vector<std::string>& screens, int index) {
  // A negative index counts from the end, so -1 picks the last screen.
  const std::string& screen = screens.at(index < 0 ? screens.size() + index : index);
  std::vector<std::string> result;
  std::istringstream text(screen);
  std::string line;
  while (std::getline(text, line)) result.push_back(line);
  return result;
}

int countScreensShowing(const std::vector<std::string>& screens, const std::string& text) {
  int count = 0;
  // The bool from the comparison adds 1 for each screen that contains the text.
  for (const std::string& screen : screens) count += screen.find(text) != std::string::npos;
  return count;
}

std::vector<std::string> GameRun::rows(int index) const {
  return screenRows(screens, index);
}

GameRun playGame(const std::string& keys, unsigned long long seed) {
  // A second run in the same process starts with silent channels, as a new process would.
  for (AudioChannel* channel :
       {&musicChannel, &effectChannel, &menuEffectChannel, &monsterEffectChannel}) {
    channel->currentTrack.clear();
  }
  // No character is in play at the start, as in a fresh process.
  characterInPlay = 0;
  auto device = std::make_unique<HeadlessDevice>();
  device->addScript(keys);
  device->keepScreens();
  HeadlessDevice* headless = device.get();
  ProgramOptions options;
  options.audio = AudioMode::Silent;
  options.seed = seed;
  GameRun run;
  try {
    run.exitCode = runProgram(std::move(device), options);
  } catch (const KeysExhausted&) {
    // A script that runs out of keys is recorded as exit code -1 instead of failing the run.
    run.exitCode = -1;
  }
  // Writes the screen shown at exit, so the last state is among the kept screens.
  headless->writeScreen(terminal.shown());
  run.screens = headless->keptScreens();
  run.title = headless->title;
  run.fullscreen = headless->fullscreen;
  // Closing the terminal lets the next test or run open it again.
  terminal.close();
  return run;
}

std::string startupKeys(bool firstRun) {
  // A first run takes three extra Enters before the two that every start needs.
  return std::string(firstRun ? "\n\n\n" : "") + "\n\n";
}

std::string roadKeys(int classDigit, const std::string& name, int body, int race) {
  return "1\n" + std::to_string(classDigit) + "\nx\n2\n1\n" + std::to_string(body) + "\n" + name +
         "\n1\nf\n1\n" + std::to_string(race) + "\n\n2\na\nk";
}

std::string newCharacterKeys(int classDigit, const std::string& name, int body, int race) {
  // Extends roadKeys with the key presses that finish creating the character.
  return roadKeys(classDigit, name, body, race) + "kkkkke\nk\n";
}
