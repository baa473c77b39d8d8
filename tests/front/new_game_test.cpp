/*
 * Plays scripted key runs through the headless game and checks the new-game road, the slot list
 * and the saves behind it. Each test joins startupKeys with road or character keys, passes them to
 * playGame, then reads the screens in the returned GameRun along with the shared game globals such
 * as className, gold and the slot fields. Some tests set those globals by hand and call the save
 * or load functions directly. Before a load they reset the value under test, so only a value read
 * back from the file can pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/session.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;

// Searches every recorded screen, so the text counts wherever it appeared during the run, not only
// on the last screen.
bool screensShow(const GameRun& run, const std::string& text) {
  for (const auto& screen : run.screens) {
    if (screen.find(text) != std::string::npos) return true;
  }
  return false;
}

// The hub is recognised only by its "[C] Character" menu entry; any screen showing it counts as
// having reached the hub.
bool reachedHub(const GameRun& run) {
  return screensShow(run, "[C] Character");
}

// One class on the new-game road: digit is the class choice handed to roadKeys, and the other
// fields are the values the globals must hold afterwards.
struct ClassCase {
  int digit;
  const char* name;
  double attack;
  double maxHp;
  double bonusAttack;
  double mp;
};

class NewGameTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(NewGameTest, EachClassStartsWithItsValues) {
  TempDir dir;
  const ClassCase& c = GetParam();
  // Asserting the stranger's screen first stops the value checks when the road was not finished.
  const GameRun run = playGame(startupKeys(true) + roadKeys(c.digit, "Tester"));
  ASSERT_TRUE(screensShow(run, "Unknown Stranger"));
  EXPECT_EQ(className, c.name);
  EXPECT_EQ(characterName, "Tester");
  EXPECT_EQ(playerAttack, c.attack);
  EXPECT_EQ(playerMaxHp, c.maxHp);
  EXPECT_EQ(bonusAttack, c.bonusAttack);
  EXPECT_EQ(playerMaxMp, c.mp);
  EXPECT_EQ(masteryPoints, 3);
  EXPECT_EQ(gameModeCode, "1");
}

// The name generator uses the class name, so each case reports under its class, for example
// Classes/NewGameTest.EachClassStartsWithItsValues/Wizard.
INSTANTIATE_TEST_SUITE_P(Classes, NewGameTest,
                         ::testing::Values(ClassCase{1, "Barbarian", 45, 699, 20, 60},
                                           ClassCase{2, "Paladin", 6, 613, 54, 60},
                                           ClassCase{3, "Assassin", 6, 569, 56, 60},
                                           ClassCase{4, "Wizard", 6, 540, 59, 80},
                                           ClassCase{5, "Druid", 42, 790, 29, 60},
                                           ClassCase{6, "Ranger", 13, 512, 49, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NewGame, MuscularBarbarianKeepsItsExtraStrength) {
  TempDir dir;
  playGame(startupKeys(true) + roadKeys(1, "Brak", 4));
  EXPECT_EQ(strength, 31);
}

TEST(NewGame, HumanWizardHasTwentyMoreMp) {
  TempDir dir;
  playGame(startupKeys(true) + roadKeys(4, "Mira", 3, 1));
  EXPECT_EQ(playerMaxMp, 100);
}

// The hub marks the character as in play and saves on "s"; the list shows it after a restart.
TEST(NewGame, TheStrangerGivesGoldAndTheOpeningWeapon) {
  TempDir dir;
  const GameRun run = playGame(startupKeys(true) + newCharacterKeys(1, "Brak"));
  EXPECT_TRUE(reachedHub(run));
  // Gold is checked as a range, 3001 to 3100, rather than as one exact value.
  EXPECT_GE(gold, 3001);
  EXPECT_LE(gold, 3100);
  EXPECT_EQ(slotJustLoaded, 1);
  EXPECT_EQ(portal1KeystoneHeld, 2);
  EXPECT_EQ(weaponColor, "white");
  EXPECT_GE(weaponDamage, 1);
  // The opening weapon's screen saves the character.
  EXPECT_TRUE(fs::exists("Data/savefileb_korvane.dat"));
}

// Three runs in one directory: the first saves with "s", the second opens the slot list with "1"
// and reads its last screen, and the third enters "11", the load entry for that slot.
TEST(SlotList, ShowsASavedCharacterAndLoadsIt) {
  TempDir dir;
  playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "s\n");
  EXPECT_TRUE(fs::exists("Data/savefileb_korvane.dat"));
  const GameRun list = playGame(startupKeys(false) + "1\n");
  const std::string& page = list.screens.back();
  EXPECT_NE(page.find("Brak"), std::string::npos);
  const GameRun load = playGame(startupKeys(false) + "1\n11\n");
  EXPECT_TRUE(reachedHub(load));
  EXPECT_EQ(characterName, "Brak");
  EXPECT_EQ(className, "Barbarian");
}

// The first screen at or after `from` that shows the text, or -1.
int screenShowing(const GameRun& run, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(run.screens.size()); ++i) {
    if (run.screens[i].find(text) != std::string::npos) return i;
  }
  return -1;
}

TEST(SlotList, ALoadedCharacterStartsWithAnEmptyUltMeter) {
  TempDir dir;
  // The run saves the character; the globals set below are then written into its file with
  // saveCharacterFile, so the next run loads them.
  playGame(startupKeys(true) + newCharacterKeys(1, "Walker") + "s\n", 7);
  // The town open past the slime, and health enough for the fights.
  vitality = 400;
  blueSlimeDefeated = 1;
  townUnlocked = 1;
  ASSERT_TRUE(saveCharacterFile());
  // Load, unlock the ultimate, charge it in a fight ("cc") and win that fight; leave for the
  // title, load the same character and start the next fight.
  const GameRun run =
      playGame(startupKeys(false) + "1\n11\n\nkq\nunlockult\n1\n\ncc\nkill\n\n\ne\n\n" +
                   "0\n1\n\n1\n11\n1\n\n",
               7);
  const int charged = screenShowing(run, " [R] Crushing Blow    (--Ultimate)");
  ASSERT_GE(charged, 0);
  // Searching from the charged screen onwards, and then from the reload onwards, makes sure the
  // skill row checked belongs to the fight after the reload, not to the first fight where the
  // ultimate was charged.
  const int reloaded = screenShowing(run, "[11] Load Walker", charged);
  ASSERT_GT(reloaded, charged);
  const int nextFight = screenShowing(run, "\n [R] ", reloaded);  // the skill menu row
  ASSERT_GT(nextFight, reloaded);
  EXPECT_NE(run.screens[nextFight].find(" [R] -Not Ready-"), std::string::npos)
      << run.screens[nextFight];
}

TEST(SlotList, DeleteEmptiesTheSlotButKeepsTheFile) {
  TempDir dir;
  playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "s\n");
  playGame(startupKeys(false) + "1\ndel1\n");
  // Set to a nonzero value before loading, so a 0 afterwards can only come from the main save.
  barbarianSlot1Level = 7;
  loadMainFile();
  EXPECT_EQ(barbarianSlot1Level, 0);
  EXPECT_EQ(barbarianSlot1Name, "");
  EXPECT_TRUE(fs::exists("Data/savefileb_korvane.dat"));
}

TEST(SlotList, AMissingOrForeignFileRefusesTheLoad) {
  TempDir dir;
  playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "s\n");
  // Another class's file in its place: nothing is read and the hub is not entered.
  fs::copy_file("Data/savefileb_korvane.dat", "Data/keep.dat");
  {
    std::ifstream in("Data/keep.dat");
    std::ofstream out("Data/savefileb_korvane.dat", std::ios::trunc);
    std::string line;
    // n counts from 1, so only the file's third line is replaced with another class name and every
    // other line is copied unchanged.
    for (int n = 1; std::getline(in, line); ++n) out << (n == 3 ? "Wizard" : line) << "\n";
  }
  // A name that no save holds: if it is still there after the run, the refused file was never read
  // into the globals.
  characterName = "Someone";
  const GameRun foreign = playGame(startupKeys(false) + "1\n11\n");
  EXPECT_FALSE(reachedHub(foreign));
  bool refused = false;
  for (const auto& screen : foreign.screens)
    refused |= screen.find("cannot be read") != std::string::npos;
  EXPECT_TRUE(refused);
  EXPECT_EQ(characterName, "Someone");
  fs::remove("Data/savefileb_korvane.dat");
  const GameRun missing = playGame(startupKeys(false) + "1\n11\n");
  EXPECT_FALSE(reachedHub(missing));
}

TEST(SlotList, AbandonedOverwriteKeepsThePlayTime) {
  TempDir dir;
  playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "s\n");
  // Clearing characterInPlay before saveMainFile stores the slot as not in play; the following run
  // then starts from that state.
  barbarianSlot1Hours = 5;
  characterInPlay = 0;
  saveMainFile();
  // A new Barbarian over the old one, confirmed, then abandoned with the gender screen's back key.
  playGame(startupKeys(false) + "1\n1\n1\nx\n2\na\n");
  // Zeroed before loading, so reading 5 back proves the abandoned overwrite left the saved hours
  // alone.
  barbarianSlot1Hours = 0;
  loadMainFile();
  EXPECT_EQ(barbarianSlot1Hours, 5);
}

}  // namespace
