#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "runtime/headless_device.h"
#include "runtime/jumps.h"
#include "runtime/program.h"
#include "runtime/terminal.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

// Words the screens accept, typed whole; the rest of the stream is single keys.
const char* const kWords[] = {"1",  "2", "3", "4", "5",    "6",    "11",     "a",  "A", "q",
                              "s",  "c", "r", "x", "z",    "g",    "8",      "77", "f", "k",
                              "kq", "?", "y", "n", "del1", "mute", "unmute", "e",  "w", "d"};

std::string randomKeys(unsigned seed, int count) {
  std::mt19937 engine(seed);
  std::string keys;
  int pressed = 0;
  while (pressed < count) {
    const int pick = static_cast<int>(engine() % 100);
    if (pick < 55) {
      const std::string word = kWords[engine() % std::size(kWords)];
      keys += word + "\n";
      pressed += static_cast<int>(word.size()) + 1;
    } else if (pick < 75) {
      keys += "\n";
      ++pressed;
    } else if (pick < 80) {
      keys += "<BS>";
      ++pressed;
    } else {
      keys += static_cast<char>(' ' + engine() % 95);
      ++pressed;
    }
  }
  return keys;
}

// A new Barbarian through the whole road, so the random keys start in the hub.
const std::string kRoad = "\n\n\n\n\n1\n1\nx\n2\n1\n3\nRandy\n1\nf\n1\n2\n\n2\na\nkkkkkke\nk\n";

class RandomKeys : public ::testing::TestWithParam<unsigned> {};

// Thousands of keys never crash, hang or leave an unreadable save; a program that ends
// is started again with the keys that are left, as a player would.
TEST_P(RandomKeys, PlayWithoutFault) {
  TempDir dir;
  HeadlessDevice script;
  script.addScript(kRoad + randomKeys(GetParam(), 20000));
  int runs = 0;
  int keyWaits = 0;
  for (;;) {
    auto device = std::make_unique<HeadlessDevice>();
    script.moveKeysTo(*device);
    HeadlessDevice* headless = device.get();
    ProgramOptions options;
    options.audio = AudioMode::Silent;
    options.seed = GetParam() + runs;
    bool exhausted = false;
    try {
      EXPECT_EQ(runProgram(std::move(device), options), 0);
    } catch (const KeysExhausted&) {
      exhausted = true;
    }
    keyWaits += headless->keyWaits;
    headless->moveKeysTo(script);
    terminal.close();
    ++runs;
    if (exhausted || script.keysLeft() == 0) break;
    ASSERT_LT(runs, 5000);
  }
  EXPECT_GT(keyWaits, 1000);
  // Every save file left behind still reads.
  loadMainFile();
  for (const auto& entry : fs::directory_iterator("Data")) {
    std::ifstream file(entry.path());
    ASSERT_TRUE(file.good()) << entry.path();
    if (entry.path().filename().string().rfind("savefile", 0) == 0) {
      EXPECT_TRUE(loadCharacterFile(file)) << entry.path();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, ::testing::Values(11u, 23u, 37u));

}  // namespace
