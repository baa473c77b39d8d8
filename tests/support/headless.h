#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/headless_device.h"

// A fresh temporary working folder for the life of the object. In memory (under /dev/shm,
// where the system has it) for runs that save thousands of times: every save is flushed.
class TempDir {
 public:
  explicit TempDir(bool inMemory = false);
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// The terminal opened on a headless device, inside a fresh working folder.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Queues keys in the runner's script syntax.
  void keys(const std::string& script) { device->addScript(script); }
  std::string row(int y) const;  // the offscreen console row, trailing blanks trimmed

  HeadlessDevice* device = nullptr;
  std::unique_ptr<TempDir> dir;
};

// Runs korvane-headless in `folder` and returns its exit code; screens and the
// audio log are read back from files in the folder. Saves do not wait for the disk
// unless `synced` (the window game's always do).
struct RunResult {
  int exitCode = -1;
  std::vector<std::vector<std::string>> screens;  // each screen: 25 rows
  std::vector<std::string> audio;
  const std::vector<std::string>& last() const { return screens.back(); }
};
RunResult runHeadless(const std::filesystem::path& folder, const std::string& keys,
                      unsigned long long seed = 1, bool synced = false);

std::string readFile(const std::filesystem::path& path);

// The program run in this process on a headless device, until its keys run out or it ends.
// The rows of one of the screens (negative counts from the last).
std::vector<std::string> screenRows(const std::vector<std::string>& screens, int index);
// How many of the screens show the text.
int countScreensShowing(const std::vector<std::string>& screens, const std::string& text);

struct GameRun {
  int exitCode = -1;  // -1 when the keys ran out
  std::vector<std::string> screens;
  std::string title;
  bool fullscreen = false;
  // Rows of a kept screen (negative counts from the last).
  std::vector<std::string> rows(int index) const;
};
GameRun playGame(const std::string& keys, unsigned long long seed = 1);
// Keys that answer the one-time welcome and the start-up screens.
std::string startupKeys(bool firstRun);

// Title "Play", the class digit, then the creation screens: no perk pages, male, the body
// type, the name, the Old Potato, the default look, Ariat and its race, Softcore, no intro,
// and the backstory's key. The first hub pass then opens with the Stranger's gift.
std::string roadKeys(int classDigit, const std::string& name, int body = 3, int race = 2);
// The whole road, then the Stranger's pages and the opening weapon equipped: in the hub.
std::string newCharacterKeys(int classDigit, const std::string& name, int body = 3, int race = 2);
