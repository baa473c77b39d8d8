#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "road/road_hero.h"
#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "runtime/jumps.h"
#include "runtime/program.h"
#include "runtime/terminal.h"
#include "soak/screen_families.h"
#include "state/abilities.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/save_lines.h"
#include "state/session.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "support/headless.h"
#include "support/small_stack.h"
#include "town/hub_loop.h"

namespace {

namespace fs = std::filesystem;

// For extending the family table: KORVANE_SOAK_UNKNOWN=FILE writes one sample of every kind of
// screen no family claims, KORVANE_SOAK_SHAPES=FILE the kinds of screen each family counted.
const char* const kUnknownFile = std::getenv("KORVANE_SOAK_UNKNOWN");
const char* const kShapesFile = std::getenv("KORVANE_SOAK_SHAPES");

// What one seed's player shares across the program's restarts.
struct SoakRun {
  explicit SoakRun(unsigned seed, int budget) : engine(seed), keysLeft(budget) {}
  std::mt19937 engine;
  int keysLeft;
  std::vector<int> counts = std::vector<int>(familyNames().size() + 1, 0);  // last: no family
  int screens = 0;
  bool hung = false;  // the game went on too long without asking for a key
  std::string lastScreen;
  std::map<std::string, int> shapes;   // family name + shape -> times seen
  std::map<std::string, int> unknown;  // shape of a screen no family claims -> times seen
  std::map<std::string, std::string> unknownSample;
  // What the first hub screen found (victories -1: no hub yet). The daily refresh brings the
  // victories since the last one back to 0, raises the price drift by 10 and caps the
  // tavern's patrons at 999.
  struct {
    double victories = -1;
    double priceDrift = 0;
    double patrons = 0;
  } firstHub;
};

// A player at random: it reads which family the screen belongs to, then presses keys drawn
// mostly from the words that family accepts and the keys the screen shows, the rest from
// anywhere on the keyboard.
class RandomPlayer : public HeadlessDevice {
 public:
  explicit RandomPlayer(SoakRun& run) : run_(run) {}

  void onKeyWait(const TCOD_Console& shown) override {
    HeadlessDevice::onKeyWait(shown);
    quietMs_ = 0;
    presentsSinceWait_ = 0;
    const std::string screen = screenText(shown);
    ++run_.screens;
    run_.lastScreen = screen;
    const int entry = classifyScreen(screen);
    entry_ = entry;
    shown_ = entry >= 0 && screenFamilies()[static_cast<std::size_t>(entry)].ownKeysOnly
                 ? std::vector<std::string>{}
                 : shownKeys(screen);
    if (entry >= 0) {
      const auto family = static_cast<std::size_t>(familyOf(entry));
      ++run_.counts[family];
      if (familyNames()[family] == "hub" && run_.firstHub.victories < 0) {
        run_.firstHub = {victoriesSinceRefresh, priceDrift, patronsWaiting};
      }
      if (kShapesFile) ++run_.shapes[familyNames()[family] + "\n" + screenShape(screen)];
    } else {
      ++run_.counts.back();
      if (kUnknownFile) {
        const std::string shape = screenShape(screen);
        if (run_.unknown[shape]++ == 0) run_.unknownSample[shape] = screen;
      }
    }
  }

  // Keys are chosen as they are needed: a line being typed asks for more without a new screen.
  KeyEvent waitKey(bool flush) override {
    if (keysLeft() == 0 && run_.keysLeft > 0) {
      const std::size_t before = keysLeft();
      addScript(pickKeys(entry_));
      run_.keysLeft -= static_cast<int>(keysLeft() - before);
    }
    return HeadlessDevice::waitKey(flush);
  }

  // Time and drawing are the player's only view of a game that never asks for a key again:
  // an hour of (virtual) waiting or a hundred thousand frames with no key asked ends the
  // run as a hang rather than leaving the test to its time-out.
  void rest(std::int64_t ms) override {
    HeadlessDevice::rest(ms);
    quietMs_ += ms > 0 ? ms : 1;
    if (quietMs_ > 3600 * 1000) hang();
  }
  void present(const TCOD_Console& console) override {
    HeadlessDevice::present(console);
    if (++presentsSinceWait_ > 100000) hang();
  }

 private:
  std::string pickKeys(int entry) {
    static const char* const kAnywhere[] = {"1", "2", "3", "4", "5", "6", "a", "q",
                                            "x", "y", "n", "c", "s", "0", "b", "kq"};
    std::mt19937& engine = run_.engine;
    const int pick = static_cast<int>(engine() % 100);
    if (entry >= 0 && pick < 45) {
      const auto& keys = screenFamilies()[static_cast<std::size_t>(entry)].keys;
      if (!keys.empty()) return keys[engine() % keys.size()];
    }
    if (pick < 70 && !shown_.empty()) return shown_[engine() % shown_.size()];
    if (pick < 82) return std::string(kAnywhere[engine() % std::size(kAnywhere)]) + "\n";
    if (pick < 90) return "\n";
    if (pick < 93) return "<BS>";
    return std::string(1, static_cast<char>(' ' + engine() % 95));
  }

  void hang() {
    run_.hung = true;
    run_.keysLeft = 0;
    throw KeysExhausted{};
  }

  SoakRun& run_;
  std::int64_t quietMs_ = 0;
  int presentsSinceWait_ = 0;
  int entry_ = -1;
  std::vector<std::string> shown_;
};

// Plays one seed until its keys are spent; a program that ends is started again with the
// player's keys still to come, as a player would. The first run starts with `opening`.
void playSeed(SoakRun& run, unsigned seed, const std::string& opening = "") {
  int runs = 0;
  for (;;) {
    auto device = std::make_unique<RandomPlayer>(run);
    if (runs == 0) device->addScript(opening);
    ProgramOptions options;
    options.audio = AudioMode::Silent;
    options.seed = seed + static_cast<unsigned>(runs);
    bool exhausted = false;
    try {
      EXPECT_EQ(runProgram(std::move(device), options), 0);
    } catch (const KeysExhausted&) {
      exhausted = true;
    }
    terminal.close();
    ++runs;
    if (exhausted || run.keysLeft <= 0) break;
    ASSERT_LT(runs, 5000);
  }
}

// A character well on its way, saved in slot 1 as the slot list would find it: the town and
// its places open, purses, keys and materials full, points to spend, so that a random player
// can reach the screens a new character earns only after hours of play. The strong one has
// also left acts 1 to 3 behind.
void prepareSave(bool strong) {
  startRoadHero("Soaker", strong ? 99 : 32, strong ? 4000 : 200, strong ? 400 : 60);
  blueSlimeDefeated = terminalDefeated = townUnlocked = ultUnlocked = 1;
  guardianOwned = 1;
  gold = 5000000;
  silverKeys = 20;
  diamonds = mithril = palladium = 5;
  soulShards = 10;
  scrapMetal = rawHide = woodSplints = ironOre = 50;
  craftingTableBuilt = 1;
  statPoints = 20;
  passiveSkillPoints = 10;
  masteryPoints = 5;
  pamphlets = 3;
  arenaRank = 3;
  zone1Victories = zone2Victories = 5;
  portal1KeystoneHeld = portal2KeystoneHeld = portal3KeystoneHeld = portal4KeystoneHeld = 2;
  // The barkeep's story told: the player runs the tavern, and its stash stands open.
  lyssaQuestState = 1;
  strangerQuestState = 2;
  if (strong) {
    // Acts 1 to 3 behind it: the road goes on along act 4's paths.
    doctorDefeated = reaperDefeated = mysticGuardianFought = fallenFought = fallenDefeated = 1;
    adamDefeated = seekerDefeated = crusherDefeated = machinistDefeated = cynDefeated = 1;
    keeperDefeated = adam2Defeated = penitentDefeated = tribunalDefeated = megalithDefeated = 1;
    revenantDefeated = matronDefeated = 1;
    act1Complete = act2Complete = act3Complete = 1;
    zone3Victories = zone4Victories = 5;
  }
  ASSERT_TRUE(saveCharacterFile());
  ASSERT_TRUE(saveMainFile());
}

void expectSavesRead() {
  loadMainFile();
  for (const auto& entry : fs::directory_iterator("Data")) {
    std::ifstream file(entry.path());
    ASSERT_TRUE(file.good()) << entry.path();
    if (entry.path().filename().string().rfind("savefile", 0) == 0) {
      EXPECT_TRUE(loadCharacterFile(file)) << entry.path();
    }
  }
}

// Thousands of random keys over three seeds never crash, hang, grow the stack or leave an
// unreadable save, and between them they show a screen of every family of the game.
TEST(RandomKeys, PlayEveryScreenFamilyWithoutFault) {
  struct Seed {
    unsigned seed;
    int prepared;  // 0: a first start with no save; 1, 2: a prepared character
  };
  std::vector<Seed> seeds = {{11u, 0}, {23u, 1}, {37u, 2}};
  // Thousands of saves need not wait for the disk, as in the runner's long runs.
  setSavesSynced(false);
  // KORVANE_SOAK_SEED=N plays the seeds N+1, N+2 and N+3 instead, to hunt with other keys.
  if (const char* base = std::getenv("KORVANE_SOAK_SEED")) {
    const auto first = static_cast<unsigned>(std::strtoul(base, nullptr, 10));
    for (std::size_t i = 0; i < seeds.size(); ++i)
      seeds[i].seed = first + 1 + static_cast<unsigned>(i);
  }
  std::vector<int> total(familyNames().size() + 1, 0);
  std::vector<std::string> labels;
  std::vector<std::vector<int>> perSeed;
  std::map<std::string, int> unknown;
  std::map<std::string, std::string> unknownSample;
  std::map<std::string, int> shapes;
  for (const auto& [seed, prepared] : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TempDir dir(/*inMemory=*/true);
    fs::create_directory("Data");
    fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal", "Terminal");
    resetNewCharacter();
    if (prepared > 0) prepareSave(prepared == 2);
    SoakRun run(seed, 20000);
    // On a small stack, so that places calling each other in a circle fail here at once.
    runOnSmallStack([&] { playSeed(run, seed); });
    EXPECT_FALSE(run.hung) << "no key asked for an hour after this screen:\n" << run.lastScreen;
    EXPECT_GT(run.screens, 1000);
    expectSavesRead();
    for (std::size_t i = 0; i < total.size(); ++i) total[i] += run.counts[i];
    labels.push_back((prepared == 0   ? "new#"
                      : prepared == 1 ? "mid#"
                                      : "late#") +
                     std::to_string(seed));
    perSeed.push_back(run.counts);
    for (const auto& [shape, times] : run.shapes) shapes[shape] += times;
    for (const auto& [shape, times] : run.unknown) {
      if (unknown[shape] == 0) unknownSample[shape] = run.unknownSample[shape];
      unknown[shape] += times;
    }
  }
  std::cout << formatFamilyCounts(labels, perSeed);
  if (kUnknownFile) {
    std::ofstream file(kUnknownFile);
    for (const auto& [shape, times] : unknown) {
      file << "=#=#=SOAK " << times << "x\n" << unknownSample[shape] << "\n";
    }
  }
  if (kShapesFile) {
    std::ofstream file(kShapesFile);
    for (const auto& [shape, times] : shapes)
      file << "=#=#=SOAK " << times << "x " << shape << "\n";
  }
  for (std::size_t i = 0; i < familyNames().size(); ++i) {
    EXPECT_GT(total[i], 0) << "no screen of the family " << familyNames()[i];
  }
}

// The file line (from 1) of the character file's row that holds `global`.
int characterFileLineOf(const void* global) {
  for (const SaveLine& row : characterFileLines()) {
    if (row.number == global || row.integer == global || row.text == global) return row.line;
  }
  return 0;
}

// A new program's slot list offers the prepared character, every number line of its file
// edited to `value` but for a few kept lines. The daily refresh is due, so that the first hub
// pass runs it on the edited values. The level and experience stay as prepared: a huge level
// makes every item roll wait for days, and experience past its threshold spends the keys on
// hundreds of level-ups before the hub.
void prepareEditedSave(const std::string& value) {
  fs::create_directory("Data");
  fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal", "Terminal");
  resetBattleState();  // no place left open by an earlier run in this process
  resetNewCharacter();
  prepareSave(false);
  anyCharacterSaved = 1;  // the slot page offers the character from the first start
  ASSERT_TRUE(saveMainFile());
  const std::string path = "Data/savefileb_korvane.dat";
  const int refreshLine = characterFileLineOf(&victoriesSinceRefresh);
  const int keptLines[] = {characterFileLineOf(&playerLevel), characterFileLineOf(&playerExp),
                           characterFileLineOf(&expForNextLevel)};
  std::string edited;
  std::istringstream lines(readFile(path));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (number == refreshLine) {
      edited += "5\n";
    } else if (std::find(std::begin(keptLines), std::end(keptLines), number) !=
               std::end(keptLines)) {
      edited += line + "\n";
    } else {
      edited += (isNumberLine(line) ? value : line) + "\n";
    }
  }
  std::ofstream(path, std::ios::trunc) << edited;
  resetNewCharacter();
  // As in a new program: a character still in play would be saved at the start, over the
  // edited file, before the slot list reads it; the developer words start closed.
  characterInPlay = 0;
  cheatMode = 0;
}

// Every number line of the character file edited to a value far outside the 32-bit range:
// the slot list loads it, the daily refresh runs on its values at the first hub pass, and
// thousands of keys from the hub on never reach undefined behaviour. The sanitizer build
// stops at the first report.
TEST(RandomKeys, AnEditedFileOfOutOfRangeNumbersPlaysWithoutFault) {
  setSavesSynced(false);
  for (const char* value : {"2.5e9", "1e308", "-2.5e9"}) {
    SCOPED_TRACE(value);
    TempDir dir(/*inMemory=*/true);
    prepareEditedSave(value);
    // KORVANE_SOAK_SEED=N plays seed N+1 instead, to hunt with other keys.
    const char* base = std::getenv("KORVANE_SOAK_SEED");
    const unsigned seed = base ? static_cast<unsigned>(std::strtoul(base, nullptr, 10)) + 1 : 61;
    SoakRun run(seed, 6000);
    playSeed(run, seed, startupKeys(true) + "1\n11\n");
    EXPECT_FALSE(run.hung) << "no key asked for an hour after this screen:\n" << run.lastScreen;
    EXPECT_GT(run.screens, 500);
    // The first hub pass ran the daily refresh on the file's values, the tavern's included.
    EXPECT_EQ(run.firstHub.victories, 0);
    EXPECT_EQ(run.firstHub.priceDrift, std::stod(value) + 10);
    EXPECT_LE(run.firstHub.patrons, 999);
    // Whatever the character file held, the main save written from it reads back.
    EXPECT_TRUE(mainSaveTextFits(readFile(kMainSavePath)));
  }
}

}  // namespace
