/*
 * Tests start-up in two ways: `runHeadless` runs the game with a key script and reports its exit
 * code and screens, while the fixture below calls `runProgram` in this process so the globals it
 * sets can be read afterwards. In-process runs use a scripted `HeadlessDevice`, silent audio and a
 * fixed seed, and they stop when the script ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "runtime/program.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/main_save.h"
#include "state/settings.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

// A substring match in any row, so the text may sit anywhere on the screen.
bool screenHas(const std::vector<std::string>& screen, const std::string& text) {
  for (const std::string& line : screen) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(Startup, FirstRunShowsTheNoticeOnceAndWritesTheMainSave) {
  TempDir dir;
  const RunResult first = runHeadless(dir.path(), "abc");
  EXPECT_EQ(first.exitCode, 3);
  ASSERT_GE(first.screens.size(), 4u);
  EXPECT_TRUE(screenHas(first.screens[0], "NEWS FROM THE KORVANE WORKSHOP"));
  EXPECT_TRUE(fs::exists(dir.path() / "Data/mainsave_korvane.dat"));
  EXPECT_FALSE(fs::exists(dir.path() / "Backup"));

  // The second run uses the same folder, so it finds the main save that the first run wrote.
  const RunResult second = runHeadless(dir.path(), "");
  ASSERT_FALSE(second.screens.empty());
  for (const auto& screen : second.screens)
    EXPECT_FALSE(screenHas(screen, "NEWS FROM THE KORVANE WORKSHOP"));
}

TEST(Startup, ClosingTheWindowDuringTheNoticeExitsZeroWithoutSaving) {
  TempDir dir;
  const RunResult result = runHeadless(dir.path(), "<CLOSE>");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(fs::exists(dir.path() / "Data"));
  EXPECT_FALSE(fs::exists(dir.path() / "Data/mainsave_korvane.dat"));
}

// The entry flow in this process, to look at what it set.
class StartupInProcess : public ::testing::Test {
 protected:
  void run(const std::string& keys) {
    auto device = std::make_unique<HeadlessDevice>();
    device->addScript(keys);
    // The raw pointer is taken before `runProgram` receives ownership of the device, so tests can
    // still read the device's title and fullscreen flag.
    headless = device.get();
    ProgramOptions options;
    options.audio = AudioMode::Silent;
    options.seed = 7;
    try {
      runProgram(std::move(device), options);
    } catch (const KeysExhausted&) {
    }
  }
  void TearDown() override { terminal.close(); }

  TempDir dir;
  HeadlessDevice* headless = nullptr;
};

TEST_F(StartupInProcess, TitlesTheWindowAndAppliesFirstRunDefaults) {
  run("abc");
  EXPECT_EQ(headless->title, "VeduvaroZIV: Korvane Edition 2.3.1");
  EXPECT_EQ(tutorialOn, 1);
  EXPECT_EQ(startupNoticeShown, 4);
  EXPECT_EQ(firstRunMarker, 3);
}

// Values saved outside their range come back tamed on the next start: slot 3 becomes 1, volume
// 55.7 becomes 55, 1e12 becomes 100 on both effect channels, and -4 becomes 0.
TEST_F(StartupInProcess, DamagedSavedValuesAreTamed) {
  run("abc");
  currentSlot = 3;
  musicVolume = 55.7;
  soundEffectsVolume = 1e12;
  fullscreenOn = 1;
  saveMainFile();
  run("");
  EXPECT_EQ(currentSlot, 1);
  EXPECT_EQ(musicChannel.volume, 55);
  EXPECT_EQ(effectChannel.volume, 100);
  EXPECT_EQ(menuEffectChannel.volume, 100);
  EXPECT_TRUE(headless->fullscreen);
  musicVolume = -4;
  saveMainFile();
  run("");
  EXPECT_EQ(musicChannel.volume, 0);
}

}  // namespace
