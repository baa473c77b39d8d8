#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "runtime/audio.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessRunner, WritesScreensAndExitsThreeWhenKeysRunOut) {
  TempDir dir;
  const RunResult result = runHeadless(dir.path(), "");
  EXPECT_EQ(result.exitCode, 3);
  ASSERT_GE(result.screens.size(), 2u);  // the wait, then the end
  EXPECT_EQ(result.screens[0].size(), 25u);
}

TEST(HeadlessRunner, ClosingTheWindowExitsZero) {
  TempDir dir;
  const RunResult result = runHeadless(dir.path(), "<CLOSE>");
  EXPECT_EQ(result.exitCode, 0);
}

// F12 where no screenshot can be written says so on the bottom row, and the game goes on
// waiting; where it can, the picture is written and nothing is said.
TEST(HeadlessRunner, AScreenshotThatCannotBeSavedIsSaid) {
  namespace fs = std::filesystem;
  const std::string said = " The screenshot could not be saved.";
  struct Case {
    const char* what;
    void (*prepare)(const fs::path& folder);
    bool saved;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path&) {}, true},
      {"a regular file",
       [](const fs::path& folder) { std::ofstream(folder / "Screenshots") << "not a folder\n"; },
       false},
      {"a dangling link",
       [](const fs::path& folder) {
         fs::create_directory_symlink(folder / "gone", folder / "Screenshots");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    c.prepare(dir.path());
    const RunResult result = runHeadless(dir.path(), "<F12>");
    EXPECT_EQ(result.exitCode, 3);  // still waiting for a key
    ASSERT_GE(result.screens.size(), 2u);
    EXPECT_EQ(fs::exists(dir.path() / "Screenshots/Screenshot0.png"), c.saved);
    EXPECT_EQ(result.last().at(24) == said, !c.saved) << result.last().at(24);
    // The screen under the line is the one that was shown before the key.
    for (int y = 0; y < 24; ++y) EXPECT_EQ(result.last().at(y), result.screens[0].at(y)) << y;
  }
}

// Every file under the folder, by its path inside it, with its bytes.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
  }
  return files;
}

// Saves that do not wait for the disk are the same saves: a new character's road, which
// writes the main save and the character file, leaves the same files and screens either way.
TEST(HeadlessRunner, SavesWithoutWaitingForTheDiskWriteTheSameFiles) {
  const std::string keys = startupKeys(true) + newCharacterKeys(1, "Sync") + "x\n";
  TempDir synced;
  const RunResult waited = runHeadless(synced.path(), keys, 5, /*synced=*/true);
  TempDir quick;
  const RunResult skipped = runHeadless(quick.path(), keys, 5);
  EXPECT_EQ(waited.exitCode, 3);
  EXPECT_EQ(skipped.exitCode, 3);
  EXPECT_EQ(skipped.screens, waited.screens);
  EXPECT_EQ(skipped.audio, waited.audio);
  const auto files = filesUnder(quick.path() / "Data");
  ASSERT_EQ(files, filesUnder(synced.path() / "Data"));
  EXPECT_EQ(files.count("mainsave_korvane.dat"), 1u);
  EXPECT_GE(files.size(), 2u) << "no character file was written";
  for (const auto& [name, bytes] : files) {
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    EXPECT_FALSE(bytes.empty()) << name;
  }
}

// The runner keeps no request in memory and leaves each line to the file's buffer, yet its log
// file holds every request, the last ones too: the same lines the game records in memory.
TEST(HeadlessRunner, AudioLogFileHoldsEveryRequest) {
  const std::string keys = startupKeys(true) + roadKeys(1, "Tune");
  TempDir dir;
  const RunResult result = runHeadless(dir.path(), keys);
  TempDir inProcess;
  audioLog().clear();
  playGame(keys);
  ASSERT_GE(audioLog().size(), 3u);
  EXPECT_EQ(result.audio, audioLog());
}

}  // namespace
