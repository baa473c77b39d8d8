/*
 * Checks the game-mode screen: its rows and colours, how the menu keys map to mode codes and zone
 * levels, and survival's doubled mana. It also checks that locked, wrong or blank input only
 * redraws, and that entering the screen unlocks Lunatic and saves once. SetUp starts with survival
 * locked, the code "null", zone level 0 and 60 MP, so any change the tests see comes from the
 * screen itself. runUntilWaiting stops a test where the screen waits for more input, and the
 * layout is read back from the terminal rows.
 */
#include "creation/game_mode.h"

#include <filesystem>
#include <string>

#include "creation/back_to_slots.h"
#include "creation_test_support.h"
#include "state/account.h"
#include "state/character.h"
#include "state/story.h"

namespace {

class GameModeTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    std::filesystem::create_directory("Data");
    lunaticModeUnlocked = 2;
    survivalModeUnlocked = 0;
    survivalHighestStage = 0;
    survivalModeActive = 0;
    // "null" marks that no mode has been chosen, so a test can tell whether the screen wrote a
    // code.
    gameModeCode = "null";
    zoneLevel = 0;
    playerMaxMp = 60;
    playerMp = 60;
  }
};

TEST_F(GameModeTest, ScreenRows) {
  runUntilWaiting(chooseGameMode);
  EXPECT_EQ(row(0), frame());
  EXPECT_EQ(row(2), std::string(32, ' ') + "Choose Game Mode");
  EXPECT_EQ(colourAt(32, 2), 10);
  EXPECT_EQ(row(4), frame());
  EXPECT_EQ(row(7), " [1] Classic  : [No respawns. Death is permanent.] [ MAX Item Drop Rate]");
  EXPECT_EQ(row(8), "     - The quintessential roguelike experience.");
  EXPECT_EQ(row(11), " [2] Softcore : [Death is just a MAJOR setback...] [-20% Item Drop Rate]");
  EXPECT_EQ(row(15), " [3] Lunatic  : [No respawns. Death is permanent.] [ MAX +10% Drop Rate]");
  EXPECT_EQ(colourAt(2, 7), 10);
  EXPECT_EQ(colourAt(52, 7), 7);
  EXPECT_EQ(colourAt(6, 8), 7);
  EXPECT_EQ(row(19), " [4] Survival : [Complete the game in Classic or Softcore mode to Unlock.]");
  // With survival locked, row 20 holds no description line, so at least its first twelve columns
  // are blank.
  EXPECT_EQ(terminal.cellRow(20).substr(0, 12), std::string(12, ' '));
  EXPECT_EQ(row(23), frame());
  EXPECT_EQ(row(24), ">");
  expectRowsWithin79();
}

TEST_F(GameModeTest, SurvivalTagKeepsItsColumn) {
  survivalModeUnlocked = 2;
  // A one-digit stage and a two-digit stage must give the same 72-character row, so the tag is
  // padded to keep its closing bracket in the same column.
  for (double stage : {7.0, 12.0}) {
    survivalHighestStage = stage;
    runConsoleCommand("CLS");
    runUntilWaiting(chooseGameMode);
    EXPECT_EQ(row(19).size(), 72u) << stage;
    EXPECT_EQ(row(19).back(), ']');
    EXPECT_EQ(row(20), "     - A fun little diversion from the main storyline.");
  }
  // After the loop the row shows the last stage, 12, padded as "[  Highest Stage: 12]".
  EXPECT_EQ(row(19), " [4] Survival : [...how many battles can you win?] [  Highest Stage: 12]");
}

TEST_F(GameModeTest, MenuKeysMapToTheModeCodes) {
  survivalModeUnlocked = 2;
  const struct {
    const char* key;
    const char* code;
    double zoneLevel;
  } cases[] = {{"1", "2", 15}, {"2", "1", -5}, {"3", "4", 25}, {"4", "3", 25}};
  for (const auto& c : cases) {
    audioLog().clear();
    // Mana is reset for each case, because key 4 doubles it and the next case would otherwise
    // start from the doubled value.
    playerMaxMp = playerMp = 60;
    survivalModeActive = 0;
    keys(std::string(c.key) + "\n");
    chooseGameMode();
    EXPECT_EQ(gameModeCode, c.code) << c.key;
    EXPECT_EQ(zoneLevel, c.zoneLevel) << c.key;
    EXPECT_EQ(selectionSounds(), 1);
    EXPECT_EQ(survivalModeActive, std::string(c.key) == "4" ? 1 : 0);
  }
}

TEST_F(GameModeTest, SurvivalDoublesTheClassMana) {
  survivalModeUnlocked = 2;
  // Survival doubles the maximum, 80 becomes 160, and sets current MP to that maximum, even from
  // 35.
  playerMaxMp = 80;  // a Wizard
  playerMp = 35;
  keys("4\n");
  chooseGameMode();
  EXPECT_EQ(playerMaxMp, 160);
  EXPECT_EQ(playerMp, 160);
  EXPECT_EQ(survivalModeActive, 1);
}

TEST_F(GameModeTest, LockedSurvivalAndWrongWordsChangeNothing) {
  // Each line here is rejected: "4" while survival is locked, "A" because only lowercase "a" goes
  // back, and "5" because it is out of range. None of them plays a sound or changes any state.
  keys("4\nA\n5\n");
  runUntilWaiting(chooseGameMode);
  EXPECT_EQ(zoneLevel, 0);
  EXPECT_EQ(playerMaxMp, 60);
  EXPECT_EQ(survivalModeActive, 0);
  EXPECT_EQ(gameModeCode, "null");
  EXPECT_TRUE(audioLog().empty());
  keys("a\n");
  anyCharacterSaved = 0;
  // Lowercase "a" throws BackToSlotSelect and sets anyCharacterSaved to 1 on the way out.
  EXPECT_THROW(chooseGameMode(), BackToSlotSelect);
  EXPECT_EQ(anyCharacterSaved, 1);
}

// A code left by an earlier character in the same run is never taken as the answer.
TEST_F(GameModeTest, EmptyLineRedrawsEvenWithAStaleCode) {
  for (const char* stale : {"null", "2", "4"}) {
    gameModeCode = stale;
    // An empty line and a line of only spaces both redraw the prompt, so the stored code is never
    // taken as an answer.
    keys("\n   \n");
    runUntilWaiting(chooseGameMode);
    EXPECT_EQ(gameModeCode, stale);
    EXPECT_EQ(zoneLevel, 0);
    EXPECT_EQ(row(24), ">");
  }
}

TEST_F(GameModeTest, EntryUnlocksLunaticOnce) {
  lunaticModeUnlocked = 0;
  // Entering the screen raises lunaticModeUnlocked from 0 to 2 and writes the save file.
  runUntilWaiting(chooseGameMode);
  EXPECT_EQ(lunaticModeUnlocked, 2);
  EXPECT_TRUE(std::filesystem::exists("Data/mainsave_korvane.dat"));
  std::filesystem::remove("Data/mainsave_korvane.dat");
  // Lunatic is already 2 here, so this second entry writes no file. The wrong word "x" is redrawn,
  // and "3" picks code "4".
  keys("x\n3\n");
  chooseGameMode();
  EXPECT_FALSE(std::filesystem::exists("Data/mainsave_korvane.dat"));
  EXPECT_EQ(gameModeCode, "4");
}

}  // namespace
