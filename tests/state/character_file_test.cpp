/*
 * Tests the character file, whose 471 lines characterFileLines maps to number, integer or text
 * globals. saveCharacterFile writes those globals line by line under a name built from class and
 * slot, and loadCharacterFile reads them back. The helpers fill every global with a value derived
 * from its line, clear them all, and snapshot them as text, so a whole save, clear and load cycle
 * can be compared at once. Several tests edit the written file and check that a load either reads
 * it as the format allows or refuses it, leaving memory and file alone. saveStatus shows 3 after
 * saving, 2 after loading, and stays put on a failed write or load.
 */
#include "state/character_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <set>
#include <vector>

#include "state/account.h"
#include "state/character.h"
#include "state/class_files.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/reserved.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "state_test_support.h"

namespace {
// Picks whichever pointer the row sets, number first, so rows that share a global yield the same
// key.
const void* target(const SaveLine& row) {
  if (row.number) return row.number;
  if (row.integer) return row.integer;
  return row.text;
}

// Each global gets a value of its own, taken from its first line.
void fillDistinct() {
  std::set<const void*> seen;
  for (const SaveLine& row : characterFileLines()) {
    if (!seen.insert(target(row)).second) continue;
    if (row.number) *row.number = row.line + 0.5;
    if (row.integer) *row.integer = -row.line;
    if (row.text) *row.text = "t" + std::to_string(row.line);
  }
}

// Zero and "cleared" differ from every filled value, so anything a load fails to set stays
// visible.
void clearAll() {
  for (const SaveLine& row : characterFileLines()) {
    if (row.number) *row.number = 0;
    if (row.integer) *row.integer = 0;
    if (row.text) *row.text = "cleared";
  }
}

// A missing file gives a stream that never opened, and loadCharacterFile refuses it, as
// AMissingFileChangesNothing checks.
bool load(const std::string& path) {
  std::ifstream in(path);
  return loadCharacterFile(in);
}

// A character in play whose file can be written.
class CharacterFile : public ::testing::Test {
 protected:
  // A Paladin in slot 1 in mode 1 saves to Data/savefilep_korvane.dat. Starting saveStatus at 1
  // lets each test see whether a save or load changed it.
  void SetUp() override {
    characterInPlay = 1;
    currentSlot = 1;
    className = "Paladin";
    gameModeCode = "1";
    saveStatus = 1;
  }
  TempWorkDir dir_;
};

TEST(CharacterFileTable, HoldsItsValuesAtTheirLines) {
  const auto lines = characterFileLines();
  // There are 471 rows but 454 distinct globals: each of the 17 globals in twice sits on two
  // lines, and 471 - 17 = 454.
  ASSERT_EQ(lines.size(), 471u);
  std::map<const void*, std::vector<int>> linesOf;
  for (const SaveLine& row : lines) linesOf[target(row)].push_back(row.line);
  EXPECT_EQ(linesOf.size(), 454u);

  const std::map<const void*, std::vector<int>> twice = {
      {&statPoints, {55, 140}},         {&charSpare121, {121, 124}},
      {&charmStrength, {201, 453}},     {&charmVitality, {202, 452}},
      {&charmDexterity, {203, 454}},    {&charmIntelligence, {204, 455}},
      {&charmWisdom, {205, 456}},       {&armorStrength, {212, 448}},
      {&armorVitality, {213, 447}},     {&armorDexterity, {214, 449}},
      {&armorIntelligence, {215, 450}}, {&armorWisdom, {216, 451}},
      {&shieldStrength, {310, 458}},    {&shieldVitality, {311, 457}},
      {&shieldDexterity, {312, 459}},   {&shieldIntelligence, {313, 460}},
      {&shieldWisdom, {314, 461}},
  };
  // Every global outside twice must appear on exactly one line, so a stray duplicate fails here.
  for (const auto& [value, at] : linesOf) {
    const auto expected = twice.find(value);
    EXPECT_EQ(at, expected == twice.end() ? std::vector<int>{at.front()} : expected->second)
        << "line " << at.front();
  }

  const struct {
    int line;
    const void* value;
  } spots[] = {
      {2, &characterName},     {3, &className},
      {7, &gameModeCode},      {9, &playerHp},
      {52, &tutorialOn},       {171, &raceName},
      {400, &attackTotal},     {403, &isDaytime},
      {414, &zoneWalkFlag1},   {437, &playerFaceGender},
      {440, &playerFacePart1}, {442, &weaponVitality},
      {446, &weaponWisdom},    {470, &randomEventUnlocked},
  };
  // Lines are 1-based and the vector is 0-based, hence spot.line - 1.
  for (const auto& spot : spots) EXPECT_EQ(target(lines[spot.line - 1]), spot.value) << spot.line;
}

TEST(CharacterFileNames, FollowClassLetterAndSlot) {
  const struct {
    const char *className, *first, *second;
  } cases[] = {
      {"Barbarian", "savefileb_korvane.dat", "savefileb2_korvane.dat"},
      {"Paladin", "savefilep_korvane.dat", "savefilep2_korvane.dat"},
      {"Assassin", "savefilea_korvane.dat", "savefilea2_korvane.dat"},
      {"Wizard", "savefilew_korvane.dat", "savefilew2_korvane.dat"},
      {"Druid", "savefiled_korvane.dat", "savefiled2_korvane.dat"},
      {"Ranger", "savefiler_korvane.dat", "savefiler2_korvane.dat"},
      {"Battlemage", "savefileba_korvane.dat", "savefileba2_korvane.dat"},
  };
  // Each class has its own letters, two for Battlemage, and the second slot adds a 2.
  for (const auto& c : cases) {
    EXPECT_EQ(characterFileName(c.className, false), c.first);
    EXPECT_EQ(characterFileName(c.className, true), c.second);
  }
  // Class names match exactly: lowercase "wizard" and an unknown name give no file name.
  EXPECT_FALSE(characterFileName("wizard", false));
  EXPECT_FALSE(characterFileName("null", true));
}

// Every global's value as its line shows it.
std::map<const void*, std::string> snapshot() {
  // Keyed by pointer, so a global on two lines appears once, formatted as formatSaveNumber would
  // write it.
  std::map<const void*, std::string> values;
  for (const SaveLine& row : characterFileLines()) {
    if (row.number) values[row.number] = formatSaveNumber(*row.number);
    if (row.integer) values[row.integer] = std::to_string(*row.integer);
    if (row.text) values[row.text] = *row.text;
  }
  return values;
}

TEST_F(CharacterFile, EveryLineRoundTrips) {
  fillDistinct();
  className = "Paladin";  // the file's name comes from these two
  gameModeCode = "1";
  // Taken after resetting the two name parts, so the expectation holds Paladin and 1 where the
  // filled texts would have been.
  const auto before = snapshot();
  ASSERT_TRUE(saveCharacterFile());
  EXPECT_EQ(saveStatus, 3);
  const auto written = fileLines("Data/savefilep_korvane.dat");
  ASSERT_EQ(written.size(), 471u);
  for (const SaveLine& row : characterFileLines()) {
    EXPECT_EQ(written[row.line - 1], before.at(target(row))) << row.line;
  }
  EXPECT_EQ(written[413], "-414");  // an integer line

  clearAll();
  ASSERT_TRUE(load("Data/savefilep_korvane.dat"));
  // A successful load sets saveStatus to 2 and restores every global, including both lines of each
  // shared one.
  EXPECT_EQ(saveStatus, 2);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(CharacterFile, SurvivalCharactersHaveNoFile) {
  // Mode 3 writes no file and leaves both saveStatus and anyCharacterSaved alone, even with a
  // Barbarian level of 5 on record.
  gameModeCode = "3";
  barbarianSlot1Level = 5;
  anyCharacterSaved = 0;
  EXPECT_FALSE(saveCharacterFile());
  EXPECT_FALSE(std::filesystem::exists("Data/savefilep_korvane.dat"));
  EXPECT_EQ(saveStatus, 1);
  EXPECT_EQ(anyCharacterSaved, 0);
}

TEST_F(CharacterFile, WithoutAFileToWriteTheSaveIsStillMarked) {
  const struct {
    double inPlay, slot;
    const char* className;
  } cases[] = {{0, 1, "Paladin"}, {1, 3, "Paladin"}, {1, 0, "Paladin"}, {1, 1, "Knight"}};
  // No character in play, slot 3, slot 0 and an unknown class all write nothing. Yet the save is
  // marked done, and anyCharacterSaved becomes 1 because a Ranger slot holds level 2.
  for (const auto& c : cases) {
    characterInPlay = c.inPlay;
    currentSlot = c.slot;
    className = c.className;
    saveStatus = 1;
    anyCharacterSaved = 0;
    rangerSlot1Level = 2;
    EXPECT_FALSE(saveCharacterFile());
    EXPECT_EQ(saveStatus, 3);
    EXPECT_EQ(anyCharacterSaved, 1);
    EXPECT_TRUE(std::filesystem::is_empty("Data"));
  }
  rangerSlot1Level = 0;
  battlemageSlot1Level = 3;  // only the six playable classes count
  anyCharacterSaved = 0;
  saveCharacterFile();
  EXPECT_EQ(anyCharacterSaved, 0);
}

TEST_F(CharacterFile, ABattlemageInSlotTwoGetsItsOwnFile) {
  className = "Battlemage";
  currentSlot = 2;
  EXPECT_TRUE(saveCharacterFile());
  EXPECT_TRUE(std::filesystem::exists("Data/savefileba2_korvane.dat"));
}

TEST_F(CharacterFile, AFailedWriteIsNotReportedAsSaved) {
  // With the Data directory removed the write fails, and saveStatus stays 1.
  std::filesystem::remove("Data");
  EXPECT_FALSE(saveCharacterFile());
  EXPECT_EQ(saveStatus, 1);
}

TEST_F(CharacterFile, HandEditedFilesReadAsTheFormatSays) {
  ASSERT_TRUE(saveCharacterFile());
  auto lines = fileLines("Data/savefilep_korvane.dat");
  lines[54] = "3";        // statPoints, first copy
  lines[139] = "8";       // statPoints, second copy: this one stays
  lines[200] = "4";       // charmStrength, first copy
  lines[452] = "6";       // charmStrength, second copy
  lines[7] = "Softcore";  // gameModeName
  // Integer lines keep the whole part toward zero: 2.9 gives 2, -1.5 gives -1, and 1e3 reads as
  // 1000.
  lines[413] = "2.9";
  lines[414] = "-1.5";
  lines[415] = "1e3";
  // Text lines keep their spaces, and for the doubled globals the later line wins: statPoints ends
  // at 8 and charmStrength at 6.
  lines[1] = "  Spaced  ";
  writeFile("Data/savefilep_korvane.dat", joinLines(lines));
  playerHp = 500;
  ASSERT_TRUE(load("Data/savefilep_korvane.dat"));
  EXPECT_EQ(statPoints, 8);
  EXPECT_EQ(charmStrength, 6);
  EXPECT_EQ(zoneWalkFlag1, 2);
  EXPECT_EQ(zoneWalkFlag2, -1);
  EXPECT_EQ(zoneWalkFlag3, 1000);
  EXPECT_EQ(characterName, "  Spaced  ");
}

// A file that does not fit the line table would load as a silently wrong character, and the
// next save would make that permanent: it is refused, memory and file stay as they were.
TEST_F(CharacterFile, ADamagedFileIsRefusedAndLeftAsItIs) {
  ASSERT_TRUE(saveCharacterFile());
  const std::vector<std::string> good = fileLines("Data/savefilep_korvane.dat");
  ASSERT_EQ(good.size(), 471u);
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"a line missing",
       [&] {
         auto lines = good;
         lines.erase(lines.begin() + 5);
         return lines;
       }()},
      {"a line added",
       [&] {
         auto lines = good;
         lines.insert(lines.begin() + 5, "7");
         return lines;
       }()},
      {"cut short",
       [&] {
         auto lines = good;
         lines.resize(100);
         return lines;
       }()},
      {"an empty number line",
       [&] {
         auto lines = good;
         lines[8] = "";
         return lines;
       }()},
      {"a word on a number line",
       [&] {
         auto lines = good;
         lines[415] = "abc";
         return lines;
       }()},
      {"a number with a tail",
       [&] {
         auto lines = good;
         lines[3] = "12abc";
         return lines;
       }()},
      {"nothing at all", {}},
  };
  for (const auto& c : cases) {
    const std::string text = c.lines.empty() ? "" : joinLines(c.lines);
    writeFile("Data/savefilep_korvane.dat", text);
    // These are marks a partial load would overwrite: gold, the cleared texts and saveStatus 1.
    clearAll();
    gold = 1234;
    saveStatus = 1;
    EXPECT_FALSE(load("Data/savefilep_korvane.dat")) << c.what;
    // Both the stream and the path overloads refuse the file, and the file keeps its exact text.
    EXPECT_FALSE(loadCharacterFile(std::string("Data/savefilep_korvane.dat"))) << c.what;
    EXPECT_EQ(gold, 1234) << c.what;
    EXPECT_EQ(characterName, "cleared") << c.what;
    EXPECT_EQ(saveStatus, 1) << c.what;
    EXPECT_EQ(fileText("Data/savefilep_korvane.dat"), text) << c.what;
  }
}

// Only the final line may be absent: this 470-line file loads, while the 100-line file above is
// refused.
TEST_F(CharacterFile, AFileFromBeforeTheCharmRarityLineStillLoads) {
  gold = 777;
  ASSERT_TRUE(saveCharacterFile());
  auto lines = fileLines("Data/savefilep_korvane.dat");
  lines.pop_back();
  writeFile("Data/savefilep_korvane.dat", joinLines(lines));
  gold = 0;
  ASSERT_TRUE(loadCharacterFile(std::string("Data/savefilep_korvane.dat")));
  EXPECT_EQ(gold, 777);
  EXPECT_EQ(saveStatus, 2);
}

TEST_F(CharacterFile, OnlyARegularFileIsRead) {
  // A FIFO and a directory at the path are both refused. Opening the FIFO for reading would wait
  // for a writer, so this test finishes only if the path is refused without a blocking open.
  ASSERT_EQ(::mkfifo("Data/savefilep_korvane.dat", 0644), 0);
  gold = 1234;
  EXPECT_FALSE(loadCharacterFile(std::string("Data/savefilep_korvane.dat")));
  std::filesystem::remove("Data/savefilep_korvane.dat");
  std::filesystem::create_directory("Data/savefilep_korvane.dat");
  EXPECT_FALSE(loadCharacterFile(std::string("Data/savefilep_korvane.dat")));
  EXPECT_EQ(gold, 1234);
}

TEST_F(CharacterFile, AMissingFileChangesNothing) {
  gold = 1234;
  std::ifstream in("Data/savefileb_korvane.dat");
  // The stream overload also refuses a stream that never opened, and gold and saveStatus stay as
  // they were.
  EXPECT_FALSE(loadCharacterFile(in));
  EXPECT_FALSE(in.is_open());
  EXPECT_EQ(gold, 1234);
  EXPECT_EQ(saveStatus, 1);
}
}  // namespace
