/*
 * Tests how a dead character's record is written to the Graveyard folder and listed. The fixture
 * sets a Lunatic Marauder who died at level 17. Its attributes include a fraction, a seven-digit
 * number and a quarter, to check how numbers are printed. makeRecords creates numbered files with
 * modification times one second apart, because the listing orders records by time rather than by
 * name. The screen tests have the headless device write its screens to a file and split it back up
 * by header.
 */
#include "progression/graveyard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "progression_test_support.h"
#include "state/character.h"
#include "state/session.h"

namespace {
namespace fs = std::filesystem;

std::vector<std::string> linesOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The screens the headless device wrote, each as its 25 rows.
std::vector<std::vector<std::string>> screensIn(const std::string& path) {
  std::vector<std::vector<std::string>> screens;
  for (const std::string& line : linesOf(path)) {
    if (line.rfind("=== screen ", 0) == 0) {
      screens.emplace_back();
    } else if (!screens.empty()) {
      screens.back().push_back(line);
    }
  }
  return screens;
}

class Graveyard : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    gameModeName = "Lunatic";
    levelAtDeath = 17;
    disciplineName = "Marauder";
    vitality = 12.5;
    strength = 40;
    intelligence = 1234567;
    dexterity = 3;
    wisdom = 0.25;
  }
  // Records named "rNN.txt", written one second apart, oldest first.
  void makeRecords(int count) {
    fs::create_directory("Graveyard");
    // Starting an hour in the past keeps every record's time earlier than now while keeping them
    // ordered.
    const auto start = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 1; i <= count; ++i) {
      const std::string name =
          "Graveyard/r" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".txt";
      std::ofstream(name) << "record\n";
      fs::last_write_time(name, start + std::chrono::seconds(i));
    }
  }
};

TEST_F(Graveyard, TheRecordHoldsTitleSummaryAndAttributes) {
  fs::create_directory("Graveyard");
  writeGraveyardRecord("line one", "line two", "line three");
  const std::string title = "Mira, the Lunatic Lvl 17 Thin Female Human Marauder";
  EXPECT_EQ(graveyardTitle(), title);
  // 1234567 prints as 1.23457e+06 under the stream's default six significant digits; 12.5 and 0.25
  // print as written.
  const std::vector<std::string> expected = {
      title,       "=====",   "line one",         "line two", "line three", "=====",
      "VIT: 12.5", "STR: 40", "INT: 1.23457e+06", "DEX: 3",   "WIS: 0.25",  "=====",
  };
  EXPECT_EQ(linesOf("Graveyard/" + title + ".txt"), expected);
  // The file ends with a newline after its last divider.
  EXPECT_EQ(readFile("Graveyard/" + title + ".txt").back(), '\n');
}

TEST_F(Graveyard, ALaterDeathWithTheSameTitleKeepsBothRecords) {
  fs::create_directory("Graveyard");
  // Drops the four characters of ".txt" so the numbered names can be built from the base.
  const std::string base = graveyardFilePath().substr(0, graveyardFilePath().size() - 4);
  EXPECT_EQ(writeGraveyardRecord("first", "a", "b"), base + ".txt");
  // A title already taken gets " 2", then " 3", so an earlier record is never overwritten.
  EXPECT_EQ(writeGraveyardRecord("second", "a", "b"), base + " 2.txt");
  EXPECT_EQ(writeGraveyardRecord("third", "a", "b"), base + " 3.txt");
  EXPECT_EQ(std::distance(fs::directory_iterator("Graveyard"), fs::directory_iterator()), 3);
  EXPECT_EQ(linesOf(base + ".txt")[2], "first");
  EXPECT_EQ(linesOf(base + " 2.txt")[2], "second");
  EXPECT_EQ(linesOf(base + " 3.txt")[2], "third");
}

TEST_F(Graveyard, TheFolderIsMadeWhenMissing) {
  ASSERT_FALSE(fs::exists("Graveyard"));
  EXPECT_EQ(writeGraveyardRecord("a", "b", "c"), graveyardFilePath());
  EXPECT_EQ(linesOf(graveyardFilePath())[2], "a");
}

TEST_F(Graveyard, ARecordThatCannotBeWrittenIsNotReportedAsWritten) {
  std::ofstream("Graveyard") << "a file where the folder should be\n";
  // When the folder cannot be made, no path is returned, and the file in the way is left as it
  // was.
  EXPECT_EQ(writeGraveyardRecord("a", "b", "c"), std::nullopt);
  EXPECT_TRUE(fs::is_regular_file("Graveyard"));
}

TEST_F(Graveyard, TheFileNameKeepsOnlySafeCharactersOfTheName) {
  fs::create_directory("Graveyard");
  // Slashes, backslashes and the characters :*?"<>| are dropped, as are control bytes and bytes
  // beyond ASCII; dots are kept, so "../../escape" becomes "....escape" and the third name leaves
  // nothing before ", the".
  const std::string names[] = {"../../escape", "a/b\\c:d*e?f\"g<h>i|j", "\x01\x7f\xc3\xa9"};
  for (const std::string& name : names) {
    characterName = name;
    writeGraveyardRecord("a", "b", "c");
  }
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator("Graveyard")) {
    files.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified, so both lists are sorted before comparing.
  std::sort(files.begin(), files.end());
  const std::string rest = ", the Lunatic Lvl 17 Thin Female Human Marauder.txt";
  const std::vector<std::string> expected = {"....escape" + rest, "abcdefghij" + rest, rest};
  std::vector<std::string> sortedExpected = expected;
  std::sort(sortedExpected.begin(), sortedExpected.end());
  EXPECT_EQ(files, sortedExpected);
  // Inside the record the title keeps the name exactly as given.
  EXPECT_EQ(linesOf("Graveyard/....escape" + rest)[0],
            "../../escape, the Lunatic Lvl 17 Thin Female Human Marauder");
}

TEST_F(Graveyard, TheListingTakesTheNewestTwentyNewestFirst) {
  makeRecords(25);
  const std::vector<std::string> names = listFolderEntries("Graveyard/");
  // Of 25 records only the 20 newest are listed, newest first: r25 down to r06.
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names.front(), "r25.txt");
  EXPECT_EQ(names.back(), "r06.txt");
  // A missing folder gives an empty list.
  EXPECT_TRUE(listFolderEntries("Missing/").empty());
}

TEST_F(Graveyard, TheScreenNumbersTheRecordsAndKeepsItsHeight) {
  makeRecords(3);
  std::ofstream("Graveyard/abc") << "";
  // Two hours old, abc is the oldest record and is listed last.
  fs::last_write_time("Graveyard/abc", fs::file_time_type::clock::now() - std::chrono::hours(2));
  device->writeScreensTo("screens.txt");
  keys("x");
  showGraveyard();
  const auto screens = screensIn("screens.txt");
  ASSERT_EQ(screens.size(), 1u);
  const std::vector<std::string>& screen = screens[0];
  const std::string frame = "+" + std::string(77, '-') + "+";
  EXPECT_EQ(screen[0], frame);
  EXPECT_EQ(screen[1], "");
  // Entries are numbered with two digits and shown without their ".txt".
  EXPECT_EQ(screen[2], "    01 >> r03");
  EXPECT_EQ(screen[3], "    02 >> r02");
  EXPECT_EQ(screen[4], "    03 >> r01");
  EXPECT_EQ(screen[5], "    04 >> abc");
  // Unused rows stay blank, so the frame closes on row 23 whatever the count.
  for (int y = 6; y <= 22; ++y) EXPECT_EQ(screen[y], "") << y;
  EXPECT_EQ(screen[23], frame);
  EXPECT_EQ(screen[24], " Press any key to continue...");
  EXPECT_EQ(row(0), "");  // cleared on the way out
}

TEST_F(Graveyard, TwentyFiveRecordsFillTheScreen) {
  makeRecords(25);
  device->writeScreensTo("screens.txt");
  keys("x");
  showGraveyard();
  const std::vector<std::string> screen = screensIn("screens.txt").at(0);
  EXPECT_EQ(screen[2], "    01 >> r25");
  EXPECT_EQ(screen[10], "    09 >> r17");
  EXPECT_EQ(screen[11], "    10 >> r16");
  // The twentieth entry fills row 21, leaving row 22 blank.
  EXPECT_EQ(screen[21], "    20 >> r06");
  EXPECT_EQ(screen[22], "");
  EXPECT_EQ(screen[23], "+" + std::string(77, '-') + "+");
}

TEST_F(Graveyard, AnEmptyGraveyardShowsTwentyEmptyRows) {
  device->writeScreensTo("screens.txt");
  keys("x");
  showGraveyard();
  const std::vector<std::string> screen = screensIn("screens.txt").at(0);
  // With no records every row between the frames is blank.
  for (int y = 1; y <= 22; ++y) EXPECT_EQ(screen[y], "") << y;
  EXPECT_EQ(screen[23], "+" + std::string(77, '-') + "+");
}
}  // namespace
