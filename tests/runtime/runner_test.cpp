#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/headless.h"

namespace {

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

}  // namespace
