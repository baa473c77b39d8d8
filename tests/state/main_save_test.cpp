/*
 * Tests the main save, the account-wide file at kMainSavePath, whose 124 lines mainSaveLines maps
 * to number or text globals: slot summaries per class, settings and counters. saveMainFile first
 * updates the summary of the character in play (level, name, mode and play time from
 * playTimeClock), then writes the file. loadMainFile returns a MainSaveRead that says whether the
 * file was read, or was set aside as damaged because it does not fit the table or holds values the
 * game never writes. mainSaveTextFits gives the same verdict on a text. PlayTime drives the clock
 * through a headless device, so play time advances by exactly what each test rests.
 */
#include "state/main_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include "runtime/headless_device.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/session.h"
#include "state/settings.h"
#include "state_test_support.h"

namespace {
// The lines of the slot levels: slot 1 of the six classes, the Battlemage's, then slot 2.
constexpr int kSlotLevelLines[] = {1, 2, 3, 4, 5, 6, 77, 79, 80, 81, 82, 83, 84};

// A value of its own for each number line: the line number and a quarter, where the game
// allows it. Slot levels are whole and the saved-characters marker is 0 or 1.
double distinctNumber(const SaveLine& row) {
  if (row.number == &anyCharacterSaved) return 1;
  // Slot levels stay whole and at most 84, inside the 0 to 300 range a level may have.
  if (std::ranges::find(kSlotLevelLines, row.line) != std::end(kSlotLevelLines)) return row.line;
  return row.line + 0.25;
}

// Gives every line its own value: numbers as above, texts a word.
void fillDistinct() {
  for (const SaveLine& row : mainSaveLines()) {
    if (row.number) *row.number = distinctNumber(row);
    if (row.text) *row.text = "text " + std::to_string(row.line);
  }
  className = "text 13";  // copied into line 13 by every write
  gender = "text 25";     // and into line 25
}

void clearAll() {
  // -1 is never filled in, so a value still at -1 shows its line was not read.
  for (const SaveLine& row : mainSaveLines()) {
    if (row.number) *row.number = -1;
    if (row.text) *row.text = "cleared";
  }
}

TEST(MainSaveTable, HoldsItsValuesAtTheirLines) {
  const auto lines = mainSaveLines();
  // Each spot checks both pointers, so the row at that line holds the listed number or text and
  // leaves the other pointer null.
  ASSERT_EQ(lines.size(), 124u);
  const struct {
    int line;
    const double* number;
    const std::string* text;
  } spots[] = {
      {1, &barbarianSlot1Level, nullptr},  {7, nullptr, &barbarianSlot1Name},
      {13, nullptr, &lastClassName},       {20, &anyCharacterSaved, nullptr},
      {25, nullptr, &lastGender},          {38, &musicOff, nullptr},
      {56, &musicVolume, nullptr},         {57, &soundEffectsVolume, nullptr},
      {74, nullptr, &battlemageSlot1Name}, {78, &battlemageSlot1Hours, nullptr},
      {96, nullptr, &rangerSlot2ModeName}, {114, &rangerSlot2Hours, nullptr},
      {115, &currentSlot, nullptr},        {121, &startupNoticeShown, nullptr},
      {124, &firstRunMarker, nullptr},
  };
  for (const auto& spot : spots) {
    EXPECT_EQ(lines[spot.line - 1].number, spot.number) << spot.line;
    EXPECT_EQ(lines[spot.line - 1].text, spot.text) << spot.line;
  }
}

TEST(MainSave, AMissingFileChangesNothing) {
  TempWorkDir dir;
  // A missing file leaves the values in play untouched.
  musicVolume = 55;
  barbarianSlot1Name = "Kept";
  loadMainFile();
  EXPECT_EQ(musicVolume, 55);
  EXPECT_EQ(barbarianSlot1Name, "Kept");
}

TEST(MainSave, SavedAugmentUnlocksReplaceTheDefaults) {
  TempWorkDir dir;
  // The defaults unlock augmentOldPotatoUnlocked but not augmentFrozenOrbUnlocked. After saving
  // and resetting to the defaults, the load brings the saved unlock back.
  setAugmentDefaults();
  EXPECT_EQ(augmentOldPotatoUnlocked, 1);
  EXPECT_EQ(augmentFrozenOrbUnlocked, 0);
  augmentFrozenOrbUnlocked = 1;
  saveMainFile();
  setAugmentDefaults();
  loadMainFile();
  EXPECT_EQ(augmentFrozenOrbUnlocked, 1);
  EXPECT_EQ(spareUnlockFlag, 1);
}

TEST(MainSave, EveryLineRoundTrips) {
  TempWorkDir dir;
  // With no character in play, saveMainFile updates no slot summary, so the filled values reach
  // the file unchanged.
  characterInPlay = 0;
  fillDistinct();
  ASSERT_TRUE(saveMainFile());
  const auto written = fileLines(kMainSavePath);
  ASSERT_EQ(written.size(), 124u);
  EXPECT_EQ(written[55], "56.25");
  EXPECT_EQ(written[6], "text 7");

  clearAll();
  loadMainFile();
  for (const SaveLine& row : mainSaveLines()) {
    if (row.number) {
      EXPECT_EQ(*row.number, distinctNumber(row)) << row.line;
    } else {
      EXPECT_EQ(*row.text, "text " + std::to_string(row.line)) << row.line;
    }
  }
}

TEST(MainSave, LargeCountersAreWrittenExactlyAndOldRoundedFilesStillRead) {
  TempWorkDir dir;
  lifetimeExp = 1234567;
  saveMainFile();
  EXPECT_EQ(fileLines(kMainSavePath)[38], "1234567");
  lifetimeExp = 0;
  loadMainFile();
  EXPECT_EQ(lifetimeExp, 1234567);

  auto lines = fileLines(kMainSavePath);
  lines[38] = "1.23457e+06";
  writeFile(kMainSavePath, joinLines(lines));
  loadMainFile();
  EXPECT_EQ(lifetimeExp, 1234570);
}

// A file that does not fit the line table is never read (its values would land on the wrong
// lines): it is set aside whole under a name of its own, and the values in play stay.
TEST(MainSave, AFileThatDoesNotFitIsSetAsideAndNotRead) {
  TempWorkDir dir;
  characterInPlay = 0;
  fillDistinct();
  saveMainFile();
  const std::vector<std::string> good = fileLines(kMainSavePath);
  const struct {
    const char* damage;
    std::vector<std::string> lines;
  } cases[] = {
      {"a number line blank",
       [&] {
         auto l = good;
         l[19] = "";
         return l;
       }()},
      {"text in a number line",
       [&] {
         auto l = good;
         l[41] = "7abc";
         return l;
       }()},
      {"short by 24 lines",
       [&] {
         auto l = good;
         l.resize(100);
         return l;
       }()},
      {"two lines too many",
       [&] {
         auto l = good;
         l.push_back("extra");
         l.push_back("5");
         return l;
       }()},
  };
  // Each damaged file is moved to a name ending in .damaged- and a count: 1 for the first case, 2
  // for the next, and so on.
  int setAside = 0;
  for (const auto& c : cases) {
    writeFile(kMainSavePath, joinLines(c.lines));
    clearAll();
    const MainSaveRead read = loadMainFile();
    EXPECT_EQ(read.state, MainSaveRead::State::Damaged) << c.damage;
    EXPECT_EQ(read.account, MainSaveRead::Account::Unchanged) << c.damage;
    EXPECT_EQ(fullscreenOn, -1) << c.damage;  // nothing read
    const std::string aside = "Data/mainsave_korvane.dat.damaged-" + std::to_string(++setAside);
    EXPECT_EQ(read.setAsideAs, aside) << c.damage;
    EXPECT_EQ(fileText(aside), joinLines(c.lines)) << c.damage;
    // The file is moved, not copied: nothing is left at kMainSavePath.
    EXPECT_FALSE(std::filesystem::exists(kMainSavePath)) << c.damage;
  }
  // The file as written still reads, with or without the last line feed.
  writeFile(kMainSavePath, joinLines(good).substr(0, joinLines(good).size() - 1));
  clearAll();
  EXPECT_EQ(loadMainFile().state, MainSaveRead::State::Read);
  EXPECT_EQ(fullscreenOn, 42.25);
}

// A file of the right shape whose values the game never writes is damaged too: read, it would
// hide characters and be written back as it is. The values the game does write still read.
TEST(MainSave, ValuesTheGameNeverWritesMakeTheFileDamaged) {
  TempWorkDir dir;
  characterInPlay = 0;
  fillDistinct();
  saveMainFile();
  const std::vector<std::string> good = fileLines(kMainSavePath);
  ASSERT_TRUE(mainSaveTextFits(joinLines(good)));
  // Applies edits, given by 1-based line, to a copy of the good file.
  const auto with = [&](std::vector<std::pair<int, std::string>> changes) {
    std::vector<std::string> lines = good;
    for (const auto& [line, value] : changes) lines.at(line - 1) = value;
    return joinLines(lines);
  };
  // Sets all 13 slot levels to 0.
  std::vector<std::pair<int, std::string>> allSlotsEmpty;
  for (int line : kSlotLevelLines) allSlotsEmpty.push_back({line, "0"});
  const auto plus = [](std::vector<std::pair<int, std::string>> changes, int line,
                       const std::string& value) {
    changes.push_back({line, value});
    return changes;
  };
  const struct {
    const char* what;
    std::string text;
    bool fits;
  } cases[] = {
      {"marker 0 beside a character", with({{20, "0"}}), false},
      {"marker 0 beside a slot-2 character", with(plus(allSlotsEmpty, 20, "0")), true},
      {"marker 0, only a slot-2 character", with(plus(plus(allSlotsEmpty, 20, "0"), 83, "7")),
       false},
      {"marker 2", with({{20, "2"}}), false},
      {"marker 0.5", with({{20, "0.5"}}), false},
      {"marker -1", with({{20, "-1"}}), false},
      {"marker 1 with every slot empty", with(allSlotsEmpty), true},
      {"level -1", with({{1, "-1"}}), false},
      {"level 1.5", with({{4, "1.5"}}), false},
      {"level 301", with({{84, "301"}}), false},
      {"level 1e308", with({{1, "1e308"}}), false},
      {"level 2.5e9 (Battlemage)", with({{77, "2.5e9"}}), false},
      {"level nan", with({{1, "nan"}}), false},
      {"level 300", with({{1, "300"}}), true},
      {"level -0", with({{2, "-0"}}), true},
      {"level written as +7.0e0", with({{3, "+7.0e0"}}), true},
      {"inf in a counter", with({{39, "inf"}}), false},
      {"-inf in a volume", with({{56, "-inf"}}), false},
      {"-nan in a trial", with({{46, "-nan"}}), false},
      {"a number past a double's range", with({{53, "1e999"}}), false},
      {"a huge but finite counter", with({{53, "1.5e308"}}), true},
      {"a carriage return after a level", with({{1, "1\r"}}), true},
      {"a negative counter", with({{40, "-12"}}), true},
  };
  for (const auto& c : cases) {
    // mainSaveTextFits and loadMainFile must agree on each text.
    EXPECT_EQ(mainSaveTextFits(c.text), c.fits) << c.what;
    writeFile(kMainSavePath, c.text);
    const MainSaveRead read = loadMainFile();
    EXPECT_EQ(read.state, c.fits ? MainSaveRead::State::Read : MainSaveRead::State::Damaged)
        << c.what;
    std::filesystem::remove(kMainSavePath);
  }
}

// An edited character file may hold any level and any marker; the slot shows a level a
// character can have, so the main save the game writes always reads back.
TEST(MainSave, AnEditedCharacterNeverMakesTheMainSaveUnreadable) {
  TempWorkDir dir;
  characterInPlay = 1;
  currentSlot = 2;
  className = "Ranger";
  characterName = "Odd";
  gameModeName = "Softcore";
  const struct {
    double level, marker, shown;
  } cases[] = {
      {2.5e9, 1, 300}, {1e308, 0, 300}, {-2.5e9, 2.5e9, 0}, {7.75, -3, 7}, {NAN, 0, 0}, {12, 0, 12},
  };
  // Levels are clamped to 0 to 300 and cut toward zero, so 7.75 shows 7 and NaN shows 0. Whatever
  // the marker, the written file fits.
  for (const auto& c : cases) {
    playerLevel = c.level;
    anyCharacterSaved = c.marker;
    ASSERT_TRUE(saveMainFile());
    EXPECT_EQ(rangerSlot2Level, c.shown) << c.level;
    EXPECT_TRUE(mainSaveTextFits(fileText(kMainSavePath))) << c.level << " " << c.marker;
  }
}

TEST(MainSave, AFailedWriteIsReportedButTheSummaryIsStillUpdated) {
  // In this directory the write fails, yet the Druid's slot-1 level and lastClassName are already
  // updated.
  TempWorkDir dir(false);
  characterInPlay = 1;
  currentSlot = 1;
  className = "Druid";
  playerLevel = 9;
  EXPECT_FALSE(saveMainFile());
  EXPECT_EQ(druidSlot1Level, 9);
  EXPECT_EQ(lastClassName, "Druid");
  EXPECT_FALSE(std::filesystem::exists(kMainSavePath));
}

// Play time runs on the headless device's virtual clock.
class PlayTime : public ::testing::Test {
 protected:
  void SetUp() override {
    // The headless device's clock only moves when play rests it, and playTimeClock restarts so
    // each test counts from its own start.
    auto device = std::make_unique<HeadlessDevice>();
    device_ = device.get();
    terminal.open(std::move(device), "t");
    playTimeClock.restart();
    slotBeingDeleted = 0;
    characterInPlay = 1;
    currentSlot = 1;
    className = "Barbarian";
    characterName = "Brom";
    gameModeName = "Classic";
    playerLevel = 4;
  }
  void TearDown() override { terminal.close(); }
  void play(long long ms) { device_->rest(ms); }

  HeadlessDevice* device_ = nullptr;
  TempWorkDir dir_;
};

TEST_F(PlayTime, WholeSecondsAddToMinutesAndCarryIntoHours) {
  const struct {
    double minutes, hours;
    long long ms;
    double minutesAfter, hoursAfter;
  } cases[] = {
      {10.5, 3, 125900, 10.5 + 125.0 / 60, 3},
      {59, 0, 120000, 1, 1},
      {0, 5, 7260000, 1, 7},
  };
  // The cases share one clock, so each save counts only the time since the previous save. 125900
  // ms gives 125 whole seconds, so 10.5 + 125/60 minutes. 120 s on top of 59 minutes makes 61
  // minutes, which is 1 minute and one more hour. 7260 s is 121 minutes, which is 1 minute and 2
  // more hours.
  for (const auto& c : cases) {
    barbarianSlot1Minutes = c.minutes;
    barbarianSlot1Hours = c.hours;
    play(c.ms);
    saveMainFile();
    EXPECT_DOUBLE_EQ(barbarianSlot1Minutes, c.minutesAfter) << c.ms;
    EXPECT_EQ(barbarianSlot1Hours, c.hoursAfter) << c.ms;
  }
  // elapsedPlaySeconds holds only the last interval, 7260, not the 7505 of all three.
  EXPECT_EQ(elapsedPlaySeconds, 7260);
}

TEST_F(PlayTime, TheSummaryFollowsTheCharacterInPlay) {
  barbarianSlot1Minutes = 10.5;
  play(125900);
  saveMainFile();
  EXPECT_EQ(barbarianSlot1Level, 4);
  EXPECT_EQ(barbarianSlot1Name, "Brom");
  EXPECT_EQ(barbarianSlot1ModeName, "Classic");
  EXPECT_EQ(fileLines(kMainSavePath)[31], "12.5833");
  EXPECT_EQ(fileLines(kMainSavePath)[0], "4");
}

TEST_F(PlayTime, TimeWithoutACharacterCountsForNobody) {
  characterInPlay = 0;
  // The 100 s without a character are dropped, so the 60 s after make exactly 1 minute.
  play(100000);
  saveMainFile();
  EXPECT_EQ(barbarianSlot1Minutes, 0);
  EXPECT_EQ(barbarianSlot1Level, 0);
  characterInPlay = 1;
  play(60000);
  saveMainFile();
  EXPECT_EQ(barbarianSlot1Minutes, 1);
}

TEST_F(PlayTime, ARecordedDeletionStaysAndItsTimeCountsLater) {
  // While slotBeingDeleted is set, the summary is not refilled. The 120 s still count at the next
  // save, together with the 60 s after: 3 minutes.
  slotBeingDeleted = 1;
  barbarianSlot1Level = 0;
  barbarianSlot1Name = "";
  play(120000);
  saveMainFile();
  EXPECT_EQ(barbarianSlot1Level, 0);
  EXPECT_EQ(barbarianSlot1Name, "");
  EXPECT_EQ(fileLines(kMainSavePath)[0], "0");

  slotBeingDeleted = 0;
  play(60000);
  saveMainFile();
  EXPECT_EQ(barbarianSlot1Minutes, 3);
}

TEST_F(PlayTime, AnOddSlotOrClassUpdatesNoSummaryButStillWrites) {
  // Slot 3 and the class Knight match no summary, yet the file is still written.
  currentSlot = 3;
  play(60000);
  EXPECT_TRUE(saveMainFile());
  currentSlot = 2;
  className = "Knight";
  play(60000);
  EXPECT_TRUE(saveMainFile());
  EXPECT_EQ(barbarianSlot1Minutes, 0);
  EXPECT_EQ(barbarianSlot2Minutes, 0);
  EXPECT_EQ(barbarianSlot2Level, 0);
}

TEST_F(PlayTime, ABattlemageInSlotTwoLivesInMemoryOnly) {
  saveMainFile();
  const std::string before = fileText(kMainSavePath);
  className = "Battlemage";
  currentSlot = 2;
  // 90 s make 1.5 minutes in the Battlemage's slot-2 summary, which has no line in the file.
  play(90000);
  saveMainFile();
  EXPECT_EQ(battlemageSlot2Level, 4);
  EXPECT_EQ(battlemageSlot2Name, "Brom");
  EXPECT_EQ(battlemageSlot2Minutes, 1.5);
  auto after = fileLines(kMainSavePath);
  // Only the class copy and the slot in use differ.
  after[12] = "Barbarian";
  after[114] = "1";
  EXPECT_EQ(joinLines(after), before);
}
}  // namespace
