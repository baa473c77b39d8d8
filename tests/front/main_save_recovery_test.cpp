// A damaged or missing main save, played through the runner: it is set aside untouched and
// said once, every character on disk is still offered and loads, and the account values come
// from a good backup copy or start from the defaults.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "state/main_save.h"
#include "state/session.h"
#include "state/state_test_support.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAside = "Data/mainsave_korvane.dat.damaged-1";
// Lines of the main save, counted from 1.
constexpr int kBarbarianName = 7, kWizardName = 10, kMusicVolume = 56, kBarbarianHours = 59,
              kLunaticUnlocked = 122;

enum class Damage {
  Missing,
  LineDeleted,
  LineAdded,
  NumberCutToItsSign,
  TextInANumberLine,
  Truncated,
  Empty,
  Binary,
  Directory,
  Pipe,
  DanglingLink,
  Huge,
  Value,            // one line holds a value the game never writes
  EveryNumberLine,  // every number line holds 2.5e9
};

enum class Backup { None, Good, Damaged };

struct Case {
  const char* name;
  Damage damage;
  Backup backup;
  int line = 0;  // for Damage::Value
  const char* value = "";
};

std::string withLine(std::vector<std::string> lines, int line, const std::string& value) {
  lines.at(line - 1) = value;
  return joinLines(lines);
}

int screensShowing(const RunResult& run, const std::string& text) {
  int count = 0;
  for (const auto& screen : run.screens) {
    for (const std::string& row : screen) {
      if (row.find(text) != std::string::npos) {
        ++count;
        break;
      }
    }
  }
  return count;
}

// A Barbarian in slot 1 and a Wizard in slot 1; the main save that names them has music at 55.
class MainSaveRecovery : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    dir = std::make_unique<TempDir>();
    playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "s\n");
    playGame(startupKeys(false) + newCharacterKeys(4, "Wyn") + "s\n");
    ASSERT_TRUE(fs::exists("Data/savefileb_korvane.dat"));
    ASSERT_TRUE(fs::exists("Data/savefilew_korvane.dat"));
    good = fileLines(kMainSavePath);
    ASSERT_EQ(good.at(kBarbarianName - 1), "Brak");
    ASSERT_EQ(good.at(kWizardName - 1), "Wyn");
    good.at(kMusicVolume - 1) = "55";
    writeFile(kMainSavePath, joinLines(good));
  }
  void TearDown() override {
    mainSaveFailed = characterSaveFailed = false;
    dir.reset();
  }

  // Turns the main save into the damaged thing; returns its bytes when it is a regular file.
  std::string damage(Damage kind, int line = 0, const std::string& value = "") {
    const std::string text = joinLines(good);
    std::string bytes;
    switch (kind) {
      case Damage::Missing:
        fs::remove(kMainSavePath);
        return "";
      case Damage::LineDeleted:
        bytes = text.substr(text.find('\n') + 1);
        break;
      case Damage::LineAdded:
        bytes = "7\n" + text;
        break;
      case Damage::NumberCutToItsSign:
        bytes = withLine(good, 39, "-");
        break;
      case Damage::TextInANumberLine:
        bytes = withLine(good, 42, "fifty");
        break;
      case Damage::Truncated:
        bytes = text.substr(0, text.size() / 2);
        break;
      case Damage::Empty:
        break;
      case Damage::Binary: {
        std::mt19937 engine(5);
        for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(engine() & 0xff);
        break;
      }
      case Damage::Directory:
        fs::remove(kMainSavePath);
        fs::create_directory(kMainSavePath);
        writeFile(std::string(kMainSavePath) + "/inside.txt", "kept\n");
        return "";
      case Damage::Pipe:
        fs::remove(kMainSavePath);
        EXPECT_EQ(::mkfifo(kMainSavePath, 0644), 0);
        return "";
      case Damage::DanglingLink:
        fs::remove(kMainSavePath);
        fs::create_symlink("nowhere.dat", kMainSavePath);
        return "";
      case Damage::Huge:
        while (bytes.size() < 20u << 20) bytes += text;
        break;
      case Damage::Value:
        bytes = withLine(good, line, value);
        break;
      case Damage::EveryNumberLine: {
        std::vector<std::string> lines = good;
        for (const SaveLine& row : mainSaveLines()) {
          if (row.kind == SaveLine::Kind::Number) lines.at(row.line - 1) = "2.5e9";
        }
        bytes = joinLines(lines);
        break;
      }
    }
    writeFile(kMainSavePath, bytes);
    return bytes;
  }

  void expectSetAsideAsItWas(Damage kind, const std::string& bytes) {
    switch (kind) {
      case Damage::Missing:
        EXPECT_FALSE(fs::exists(fs::symlink_status(kAside)));
        break;
      case Damage::Directory:
        EXPECT_TRUE(fs::is_directory(kAside));
        EXPECT_EQ(fileText(std::string(kAside) + "/inside.txt"), "kept\n");
        break;
      case Damage::Pipe:
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(kAside)));
        break;
      case Damage::DanglingLink:
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(kAside)));
        EXPECT_EQ(fs::read_symlink(kAside), "nowhere.dat");
        break;
      default:
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(kAside)));
        EXPECT_TRUE(fileText(kAside) == bytes);  // not printed: it may be 20 MB
        break;
    }
    EXPECT_FALSE(fs::exists("Data/mainsave_korvane.dat.damaged-2"));
  }

  std::vector<std::string> good;
  std::unique_ptr<TempDir> dir;
};

// The reproduction and its kin: the game starts, says what it did once, offers both
// characters on the slot page, and loads one; the main save it then writes names both.
TEST_P(MainSaveRecovery, NoCharacterIsHiddenAndTheDamageIsKept) {
  const Case& c = GetParam();
  const bool goodBackup = c.backup == Backup::Good;
  std::string backup;
  if (c.backup != Backup::None) {
    fs::create_directory("Backup");
    std::vector<std::string> lines = good;
    lines.at(kMusicVolume - 1) = "37";
    lines.at(kLunaticUnlocked - 1) = "2";
    lines.at(kBarbarianHours - 1) = "5";
    if (c.backup == Backup::Damaged) lines.erase(lines.begin() + 30);
    backup = joinLines(lines);
    writeFile(kMainSaveBackupPath, backup);
  }
  const std::string bytes = damage(c.damage, c.line, c.value);

  // Blank lines cover the start-up screens (more of them when the defaults bring back the
  // first-run welcome); the title menu passes over the rest.
  const RunResult run = runHeadless(dir->path(), std::string(10, '\n') + "1\n11\n");

  const bool missing = c.damage == Damage::Missing;
  EXPECT_EQ(screensShowing(run, missing ? "The main save was missing."
                                        : "The main save could not be read. It was set aside"),
            1);
  EXPECT_EQ(screensShowing(run, "Characters found in their own save files: 2."), 1);
  EXPECT_EQ(screensShowing(
                run, goodBackup ? "come from the copy in Backup." : "start from their defaults."),
            1);
  EXPECT_EQ(screensShowing(run, "Data/mainsave_korvane.dat.damaged-1."), missing ? 0 : 1);
  expectSetAsideAsItWas(c.damage, bytes);

  EXPECT_GT(screensShowing(run, "[11] Load Brak"), 0);
  EXPECT_GT(screensShowing(run, "[44] Load Wyn"), 0);
  EXPECT_GT(screensShowing(run, "--Loaded--"), 0);

  const std::string written = fileText(kMainSavePath);
  ASSERT_TRUE(mainSaveTextFits(written));
  const std::vector<std::string> lines = fileLines(kMainSavePath);
  EXPECT_EQ(lines[kBarbarianName - 1], "Brak");
  EXPECT_EQ(lines[kWizardName - 1], "Wyn");
  EXPECT_EQ(lines[kMusicVolume - 1], goodBackup ? "37" : "70");
  EXPECT_EQ(lines[kLunaticUnlocked - 1], goodBackup ? "2" : "0");
  // Play time is not in the character file: the backup's is kept for the same character.
  EXPECT_EQ(lines[kBarbarianHours - 1], goodBackup ? "5" : "0");
  if (c.backup != Backup::None) {
    EXPECT_TRUE(fileText(kMainSaveBackupPath) == backup);
  }
}

// A file that cannot be moved aside (every name for it taken) is left exactly as it was: the
// game says so, never writes over it and says each save failed, while the characters still load.
TEST_F(MainSaveRecovery, ADamagedFileThatCannotBeMovedIsNeverWrittenOver) {
  for (int number = 1; number < 1000; ++number) {
    writeFile(std::string(kMainSavePath) + ".damaged-" + std::to_string(number), "");
  }
  const std::string bytes = damage(Damage::LineDeleted);
  const RunResult run = runHeadless(dir->path(), std::string(10, '\n') + "1\n11\ns\n");
  EXPECT_EQ(screensShowing(run, "The main save could not be read, nor moved aside."), 1);
  EXPECT_GT(screensShowing(run, "[C] Character"), 0);  // in the hub, as Brak
  EXPECT_GT(screensShowing(run, "!! NOT SAVED !!"), 0);
  EXPECT_TRUE(fileText(kMainSavePath) == bytes);
}

// Deleting a character empties its slot and keeps its file: that is no damage, and the
// character stays deleted.
TEST_F(MainSaveRecovery, ADeletedCharacterIsNotDamage) {
  playGame(startupKeys(false) + "1\ndel1\n");
  const RunResult run = runHeadless(dir->path(), std::string(10, '\n') + "1\n11\n");
  EXPECT_EQ(screensShowing(run, "The main save"), 0);
  EXPECT_EQ(screensShowing(run, "[11] Load Brak"), 0);
  EXPECT_GT(screensShowing(run, "[44] Load Wyn"), 0);
  EXPECT_FALSE(fs::exists(kAside));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, MainSaveRecovery,
    ::testing::Values(Case{"Missing", Damage::Missing, Backup::None},
                      Case{"MissingWithBackup", Damage::Missing, Backup::Good},
                      Case{"LineDeleted", Damage::LineDeleted, Backup::None},
                      Case{"LineDeletedWithBackup", Damage::LineDeleted, Backup::Good},
                      Case{"LineAdded", Damage::LineAdded, Backup::Good},
                      Case{"NumberCutToItsSign", Damage::NumberCutToItsSign, Backup::Damaged},
                      Case{"TextInANumberLine", Damage::TextInANumberLine, Backup::Good},
                      Case{"Truncated", Damage::Truncated, Backup::None},
                      Case{"Empty", Damage::Empty, Backup::Good},
                      Case{"Binary", Damage::Binary, Backup::Damaged},
                      Case{"Directory", Damage::Directory, Backup::Good},
                      Case{"Pipe", Damage::Pipe, Backup::None},
                      Case{"DanglingLink", Damage::DanglingLink, Backup::Good},
                      Case{"Huge", Damage::Huge, Backup::None},
                      // Well formed, with a value the game never writes.
                      Case{"MarkerUnset", Damage::Value, Backup::None, 20, "0"},
                      Case{"MarkerTwo", Damage::Value, Backup::Good, 20, "2"},
                      Case{"LevelNegative", Damage::Value, Backup::None, 1, "-1"},
                      Case{"LevelNan", Damage::Value, Backup::Good, 1, "nan"},
                      Case{"LevelHuge", Damage::Value, Backup::None, 1, "1e308"},
                      Case{"LevelFraction", Damage::Value, Backup::Damaged, 4, "1.5"},
                      Case{"LevelAboveTheCap", Damage::Value, Backup::None, 4, "301"},
                      Case{"InfinityInACounter", Damage::Value, Backup::Good, 39, "inf"},
                      Case{"NanInASetting", Damage::Value, Backup::None, 42, "-nan"},
                      Case{"EveryNumberLine", Damage::EveryNumberLine, Backup::Good}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
